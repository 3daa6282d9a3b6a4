#pragma once
// The caption dialog ("Didascalia"), and a new caption shown in it for confirmation.

#include "drawing/U_Didascalia.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class TVSEdit;

// The rotation after the up-down button: plus or minus 5, then back within -360..360.
int PassoRotazione(int angolo, bool su);

class TfrmDidascalia : public QDialog {
    Q_OBJECT
public:
    // solo: the "Attiva solo in questa fase " flag (null: the check box is hidden).
    TfrmDidascalia(QWidget* owner, DIDASCALIA* didascalia, int help, int* solo);
    ~TfrmDidascalia() override;

    // Chooses a font and its colour (tests replace it).
    static std::function<bool(QWidget* parent, TFont& font)> ScegliFont;

    QLineEdit* Edit1 = nullptr;   // the text
    TVSEdit* Edit2 = nullptr;     // the rotation
    QCheckBox* CheckBox1 = nullptr;

    void Ruota(bool su);
    void CaratteriClick();
    // Closing by the window or Escape is "Annulla".
    void reject() override;

private:
    DIDASCALIA* d_;
    int* solo_;
    int angolo_ = 0;
    static constexpr double kMinimo = -360.0, kMassimo = 360.0; // limits of the rotation edit
};

// The open caption dialog, null when none.
extern TfrmDidascalia* frmDidascalia;

// Shows the dialog on a caption not yet in a list; returns 1 accepted, 2 cancelled.
int SetDidascalia(DIDASCALIA* didascalia, int help, int* solo);