#pragma once
// "Risultati elementi": the element results of a 3D analysis (crossings, maxima of height,
// velocity, kinetic and total energy) with the largest maxima, means and SQMs over all
// elements; optionally only the elements crossed by blocks. The element of the current row is
// highlighted in the graphic windows.

#include "forms/results/U_TabellaElementi.h"

class TfrmResElementi : public TfrmTabellaElementi {
    Q_OBJECT
public:
    explicit TfrmResElementi(QWidget* owner);
    ~TfrmResElementi() override;
};

extern TfrmResElementi* frmResElementi;
