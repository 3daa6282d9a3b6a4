#pragma once
// "Barriera": the modal editor of one 2D barrier, working on the copy it is given. With apply
// switches (several barriers edited together) each field has a check box and is editable only
// while it is ticked.

#include <QDialog>

class cBarriera;
class QLabel;
class QPushButton;
class TPanelColor;
class TVSCheck;
class TVSEdit;

class TfrmBarriera : public QDialog {
    Q_OBJECT
public:
    // flag: six apply switches, or null for a single barrier.
    TfrmBarriera(QWidget* owner, cBarriera& copia, int* flag);
    ~TfrmBarriera() override;

    // Enables the edits whose switches are set.
    void AggiornaCheck();

    TVSEdit* Edit[6];     // Ascissa, Inclinazione, Altezza, Resistenza MEL, Resistenza SEL, Kr
    QLabel* Label[7];
    TVSCheck* Check[6];   // in the order of the edits
    TPanelColor* PanelColore;
    QPushButton* btAccetta;
    QPushButton* btAnnulla;
    QPushButton* btHelp;

    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    cBarriera& b_;
    int* flag_;
};

extern TfrmBarriera* frmBarriera;
