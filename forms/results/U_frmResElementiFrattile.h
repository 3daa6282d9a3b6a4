#pragma once
// "Risultati elementi (valori di progetto)": the design height, velocity and kinetic energy of
// every element at MEL or SEL, the largest design values, and the recorded heights or
// velocities of the current element in the design-values window.

#include "forms/results/U_TabellaElementi.h"

class TfrmResElementiFrattile : public TfrmTabellaElementi {
    Q_OBJECT
public:
    explicit TfrmResElementiFrattile(QWidget* owner);
    ~TfrmResElementiFrattile() override;
};

extern TfrmResElementiFrattile* frmResElementiFrattile;
