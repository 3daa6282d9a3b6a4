#pragma once
// "Valori di progetto": the values recorded at one place (as received, sorted or as
// cumulative-frequency classes), the cumulative-frequency diagram with the fractile marker and
// the design values at MEL and SEL. One instance, behind frmValoriSez.

#include "forms/results/U_LogicaValoriSez.h"

#include <QWidget>

class QLabel;
class QPushButton;
class TGraficoLinee;
class TRadioG;
class TVSEdit;
class VSGrid;

class TfrmValoriSez : public QWidget {
    Q_OBJECT
public:
    TfrmValoriSez(QWidget* owner, const double* ascissa, const int* indice, const Lista<double>& valori, int tipo);
    ~TfrmValoriSez() override;

    void Aggiorna(const double* ascissa, const int* indice, const Lista<double>& valori, int tipo);
    void InitGriglia();
    void CostruisciClassiFrequenza();
    void RadioG1Click();
    void VSEdit1Exit();

    const cLogicaValoriSez& Logica() const { return logica_; }

    TRadioG* RadioG1;
    VSGrid* VSGrid1;
    TVSEdit* VSEdit1;
    QLabel* lbRiga1;
    QLabel* lbRiga2;
    // Label table: [row 0 heads, rows 1..3][name, MEL, SEL, unit].
    QLabel* lbTabella[4][4];
    TGraficoLinee* Chart1;
    QPushButton* btHelp;

private:
    void MostraEtichette();
    cLogicaValoriSez logica_;
};

extern TfrmValoriSez* frmValoriSez;

// Shows the values in the open window, or opens it with owner as its owner.
void MostraValoriSez(QWidget* owner, const double* ascissa, const int* indice, const Lista<double>& valori, int tipo);
// Closes the window when it is open.
void ChiudiValoriSez();
