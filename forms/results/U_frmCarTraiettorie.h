#pragma once
// The trajectory characteristics window: duration, reach, arcs, length, start velocity, angles
// and point of one stored trajectory, with the table of its arcs and "<<" / ">>" to step.

#include "ui/U_GridColonne.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;
class VSGrid;

class TfrmCarTraiettorie : public QWidget {
    Q_OBJECT
public:
    // Shows the trajectory whose index *indice holds (the value is read once).
    TfrmCarTraiettorie(QWidget* owner, const int* indice);
    ~TfrmCarTraiettorie() override;

    void Aggiorna(int n);
    void sbprecClick();
    void sbsuccClick();
    int Indice() const { return indice_; }

    VSGrid* VSGrid1 = nullptr;
    QLabel* caption[7] = {};
    QLabel* valore[7] = {};
    QToolButton* sbprec = nullptr;
    QToolButton* sbsucc = nullptr;
    QLabel* PC = nullptr;
    QPushButton* btHelp = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void VSGrid1CellLoaded(int col, int row, Variante& v);
    void VSGrid1RowChanged(int row);
    void Stacca();

    int indice_ = 0;   // stored trajectory shown
    int mostrata_ = -1; // trajectory whose arcs the table lists
};

// The open trajectory characteristics window, null when none.
extern TfrmCarTraiettorie* frmCarTraiettorie;
