#pragma once
// "Opzioni modello": how the entered contour lines are prepared for the terrain mesh.

#include <QDialog>

class QLabel;
class QPushButton;
class TVSCheck;
class TVSEdit;

class TfrmOpzModello : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOpzModello(QWidget* owner);
    ~TfrmOpzModello() override;

    // The spacing only while contour lines are densified.
    void Aggiorna();

    TVSCheck* ckDiscretizza;
    QLabel* lbPasso;
    TVSEdit* edPasso;
    TVSCheck* ckSpline;
    QPushButton* btAccetta;
    QPushButton* btAnnulla;
    QPushButton* btHelp;

    void done(int r) override;
};

extern TfrmOpzModello* frmOpzModello;
