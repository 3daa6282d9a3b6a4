#pragma once
// "Valori numerici": the values of the quantity of the 2D results window along the profile
// (abscissa, maximum and MEL design value).

#include <QWidget>

class VSGrid;

class TfrmValNum : public QWidget {
    Q_OBJECT
public:
    TfrmValNum(QWidget* owner, int vista);
    ~TfrmValNum() override;

    int Vista() const { return vista_; }
    // The results changed: re-reads the row count.
    void Aggiorna();

    VSGrid* VSGrid1;

private:
    int vista_;
};

extern TfrmValNum* frmValNum;
