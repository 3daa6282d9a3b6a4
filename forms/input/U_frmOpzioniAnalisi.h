#pragma once
// "Opzioni analisi": deterministic or probabilistic analysis, the parameters drawn at random,
// the number of frequency classes and the barrier checks at SEL, edited in place.

#include <QDialog>

class QLabel;
class QPushButton;
class TRadioG;
class TVSCheck;
class TVSEdit;
class QGroupBox;

class TfrmOpzioniAnalisi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOpzioniAnalisi(QWidget* owner);

    // The random parameters only for a probabilistic analysis.
    void Aggiorna();

    TRadioG* RadioTipo;
    QGroupBox* GroupParametri;
    TVSCheck* ckPosizione;
    TVSCheck* ckVelocita;
    TVSCheck* ckKt;
    TVSCheck* ckKn;
    TVSCheck* ckPhi;
    QLabel* lbClassi;
    TVSEdit* edClassi;
    TVSCheck* ckSEL;
    QPushButton* btAccetta;
    QPushButton* btAnnulla;
    QPushButton* btHelp;

    void done(int r) override;
};
