#pragma once
// The problem-type dialog: "Piano" (2D profile) or "Spaziale" (3D terrain), written into the
// descriptor as it is chosen; the caller puts the previous type back on "Annulla" (result 2).

#include <QDialog>

class QPushButton;
class TRadioG;

class TfrmTipologia : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTipologia(QWidget* owner = nullptr);
    ~TfrmTipologia() override;

    TRadioG* RadioGroup1;
    QPushButton* btAccetta;
    QPushButton* btAnnulla;
    QPushButton* btHelp;

    void reject() override { done(2); }
};

// The dialog while it is shown, null otherwise.
extern TfrmTipologia* frmTipologia;
