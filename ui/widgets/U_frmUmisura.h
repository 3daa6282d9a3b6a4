#pragma once
// The units dialog: one radio group per base quantity kind, bound to the fields of umis, so a
// click changes the unit at once. "Annulla" puts back the units the dialog opened with.

#include "ui/U_UnitaMisura.h"

#include <QDialog>

class QPushButton;
class QTabWidget;
class TRadioG;

class TfrmUmisura : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUmisura(QWidget* owner = nullptr);
    ~TfrmUmisura() override;

    // Closing with "Annulla" (or the window's close button) restores the units.
    void reject() override;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    TRadioG* RgL1;
    TRadioG* RgL2;
    TRadioG* RgL3;
    TRadioG* RgF1;
    TRadioG* RgF2;
    TRadioG* RgAng;
    TRadioG* RgP1;
    TRadioG* RgP2;
    QPushButton* Button1; // Accetta
    QPushButton* Button2; // Annulla
    QPushButton* Button3; // Help

private:
    U_MISURA iniziali_;
};

// The dialog while it exists.
extern TfrmUmisura* frmUmisura;
