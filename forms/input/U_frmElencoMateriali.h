#pragma once
// "Elenco materiali pendio": the ground materials, edited in their cells; "Aggiungi" appends a
// default material. Materials are never deleted here.

#include <QWidget>

class QPushButton;
class VSGrid;

class TfrmElencoMateriali : public QWidget {
    Q_OBJECT
public:
    explicit TfrmElencoMateriali(QWidget* owner);
    ~TfrmElencoMateriali() override;

    void Aggiorna();

    VSGrid* VSGrid1;
    QPushButton* btAggiungi;
    QPushButton* btHelp;

private:
    int sfondo_ = 0; // background of the colour cell being drawn
};

extern TfrmElencoMateriali* frmElencoMateriali;
