#pragma once
// "Risultati elementi (valori di progetto)": the design height, velocity and kinetic energy of
// every element at MEL or SEL, the largest design values, and the recorded heights or
// velocities of the current element in the design-values window.

#include "forms/results/U_LogicaRisultati.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTabBar;
class TVSCheck;
class VSGrid;

class TfrmResElementiFrattile : public QWidget {
    Q_OBJECT
public:
    explicit TfrmResElementiFrattile(QWidget* owner);
    ~TfrmResElementiFrattile() override;

    void VSCheck1Click();
    void VSGrid2SelectCell(int col, int row);
    void PageControl1Change();
    void btDettagliVClick(int tipo);
    void AggiornaDiagramma();
    void Disegna(int prima, int dopo);
    const cMappaElementi& Mappa() const { return mappa_; }
    int Livello() const { return livello_; }

    TVSCheck* VSCheck1;
    QTabBar* PageControl1;
    VSGrid* VSGrid1;
    VSGrid* VSGrid2;
    QLabel* lbIstruzioni;
    QPushButton* btAltezze;
    QPushButton* btVelocita;
    QPushButton* btHelp;
    int32_t filtro = 0;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    const LPointR& Sintesi() const { return livello_ ? mel_ : sel_; }
    cMappaElementi mappa_;
    LPointR mel_, sel_;
    int livello_ = 1;
    int tipo_ = 3;
};

extern TfrmResElementiFrattile* frmResElementiFrattile;
