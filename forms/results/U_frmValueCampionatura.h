#pragma once
// The statistics or design values of one sampling section, whole or tract by tract, with the
// recorded heights or velocities of the item shown in the design-values window. One instance,
// behind frmValueCampionatura.

#include "forms/results/U_LogicaSezioni.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QWidget;
class VSGrid;

class TfrmValueCampionatura : public QWidget {
    Q_OBJECT
public:
    TfrmValueCampionatura(QWidget* owner, const cSezCampionatura* sezione, int modo, const int* tratto);
    ~TfrmValueCampionatura() override;

    void AggiornaWindow(const cSezCampionatura* sezione, int modo, const int* tratto);
    void Aggiorna(int precedente);
    void sbprecClick();
    void sbsuccClick();
    void btDettagliHClick(int tipo);
    const cLogicaValueCampionatura& Logica() const { return logica_; }

    QLabel* lbNmassi;
    VSGrid* VSGrid1;
    QWidget* pnDettagli;
    QPushButton* btAltezze;
    QPushButton* btVelocita;
    QPushButton* sbprec;
    QPushButton* sbsucc;
    QLabel* lbElemento;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    cLogicaValueCampionatura logica_;
    int tipo_ = 3;
};

extern TfrmValueCampionatura* frmValueCampionatura;

// Shows a section in the open window, or opens it.
void MostraValueCampionatura(QWidget* owner, const cSezCampionatura* sezione, int modo, const int* tratto);
