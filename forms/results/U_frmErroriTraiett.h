#pragma once
// The trajectory outcome list: every stored trajectory with its outcome in words; a row selects
// that trajectory in the results graphics that show the trajectories.

#include "ui/U_GridColonne.h"

#include <QWidget>

class VSGrid;

class TfrmErroriTraiett : public QWidget {
    Q_OBJECT
public:
    explicit TfrmErroriTraiett(QWidget* owner);
    ~TfrmErroriTraiett() override;

    // The row count from the stored trajectories, and the table drawn again.
    void Aggiorna();

    VSGrid* VSGrid1 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void VSGrid1CellLoaded(int col, int row, Variante& v);
    void VSGrid1RowChanged(int row);
    void Stacca();
};

// The open outcome list, null when none.
extern TfrmErroriTraiett* frmErroriTraiett;
