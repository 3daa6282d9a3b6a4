#pragma once
// "Risultati": the summary of an analysis (trajectories computed, shortest and longest stop
// distance, largest velocity and bounce height).

#include "forms/results/U_LogicaRisultati.h"

#include <QWidget>

class QLabel;
class QPushButton;

class TfrmRisultati : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRisultati(QWidget* owner);
    ~TfrmRisultati() override;

    QLabel* lbTraiettorie;
    QLabel* lbDistMin;
    QLabel* lbDistMax;
    QLabel* lbVmax;
    QLabel* lbHmax;
    QPushButton* btHelp;
};

extern TfrmRisultati* frmRisultati;
