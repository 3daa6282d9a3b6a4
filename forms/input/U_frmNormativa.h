#pragma once
// "Normativa": the technical standard, its partial factors at MEL and SEL, the minimum clearance
// of net barriers and the fractile, edited in place in the project's record.

#include <QDialog>

class QLabel;
class QPushButton;
class TRadioG;
class TVSEdit;

class TfrmNormativa : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNormativa(QWidget* owner);
    ~TfrmNormativa() override;

    // Shows the record's values in the eighteen edits.
    void Aggiorna();
    // The height factors follow the standard chosen.
    void AbilitaAltezza();

    TRadioG* RadioNormativa;
    // Rows 0 to 7 (MEL, SEL): velocity reliability, velocity discretisation, height reliability,
    // height discretisation, unit mass, block volume, protection, net-barrier energy.
    TVSEdit* Edit[8][2];
    QLabel* Descrizione[8];
    QLabel* Simbolo[8];
    TVSEdit* edFmin;
    QLabel* lbFmin;
    TVSEdit* edFrattile;
    QLabel* lbFrattile;
    QPushButton* btDefault;
    QPushButton* btAccetta;
    QPushButton* btAnnulla;
    QPushButton* btHelp;

    void done(int r) override;
};
