#pragma once
// "Opzioni Sezioni Campionatura": the automatic sampling sections of a 3D analysis.

#include <QDialog>

class QLabel;
class QPushButton;
class TRadioG;
class TVSCheck;
class TVSEdit;

class TfrmOpzSezCampionatura : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOpzSezCampionatura(QWidget* owner);

    // Shape, spacing, subdivision and radius follow the automatic sections and the shape.
    void Aggiorna();

    TVSCheck* ckAutomatiche;
    TRadioG* RadioForma;
    QLabel* lbDistanza;
    TVSEdit* edDistanza;
    QLabel* lbSuddivisione;
    TVSEdit* edSuddivisione;
    QLabel* lbRaggio;
    TVSEdit* edRaggio;
    QPushButton* btAccetta;
    QPushButton* btAnnulla;
    QPushButton* btHelp;

    void done(int r) override;
};
