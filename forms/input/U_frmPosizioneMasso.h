#pragma once
// "Condizioni iniziali": the modal editor of one release position, a grid of start points and
// velocities ("Griglia") or a detachment area ("Poligono") with its vertex table. It edits the
// position it is given; with apply switches every field has a check box and is editable only
// while it is ticked.

#include "forms/input/U_LogicaPosizioni.h"

#include <QDialog>

class cPosizione;
class QLabel;
class QPushButton;
class QTabWidget;
class TPanelColor;
class TRadioG;
class TVSCheck;
class TVSEdit;
class VSGrid;

class TfrmPosizioneMasso : public QDialog {
    Q_OBJECT
public:
    // tipoModificabile: the type selector is enabled; flag: 29 apply switches or null.
    TfrmPosizioneMasso(QWidget* owner, cPosizione& p, int tipoModificabile, int* flag);
    ~TfrmPosizioneMasso() override;

    // Enabling by the project kind and the switches.
    void AggiornaCheck();

    // Fields in the order of the switches; 26 (the area) is the vertex table, 28 "Attiva".
    TVSEdit* Edit[kCampiPosizione] = {};
    QLabel* Label[kCampiPosizione] = {};
    TVSCheck* Check[kCampiPosizione] = {};
    TVSCheck* ckAttiva;
    TPanelColor* PanelColore;
    TRadioG* RadioTipo;
    TVSEdit* edDiametro;
    QLabel* lbDiametro;
    QTabWidget* Pagine;
    VSGrid* GridVertici;
    QPushButton* btAggiungi;
    QPushButton* btInserisci;
    QPushButton* btElimina;
    QPushButton* btAccetta;
    QPushButton* btAnnulla;
    QPushButton* btHelp;

    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void MostraPagina();
    cPosizione& p_;
    int* flag_;
};

extern TfrmPosizioneMasso* frmPosizioneMasso;
