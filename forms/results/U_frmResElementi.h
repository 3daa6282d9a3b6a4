#pragma once
// "Risultati elementi": the element results of a 3D analysis (crossings, maxima of height,
// velocity, kinetic and total energy) with the largest maxima, means and SQMs over all
// elements; optionally only the elements crossed by blocks. The element of the current row is
// highlighted in the 2D results window.

#include "forms/results/U_LogicaRisultati.h"

#include <QWidget>

class QPushButton;
class TVSCheck;
class VSGrid;

class TfrmResElementi : public QWidget {
    Q_OBJECT
public:
    explicit TfrmResElementi(QWidget* owner);
    ~TfrmResElementi() override;

    void VSCheck1Click();
    // Makes the main table show the element of summary cell (col, row).
    void VSGrid2SelectCell(int col, int row);
    void Disegna(int prima, int dopo);
    const cMappaElementi& Mappa() const { return mappa_; }

    TVSCheck* VSCheck1;
    VSGrid* VSGrid1;
    VSGrid* VSGrid2;
    QPushButton* btHelp;
    int32_t filtro = 0;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    cMappaElementi mappa_;
    LPointR sintesi_[3];  // maxima, means, SQMs
};

extern TfrmResElementi* frmResElementi;
