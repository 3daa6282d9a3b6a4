#pragma once
// The errors window: the analysis error list as a table of messages, serious ones in red,
// with a Help button that opens the help topic of the selected error's code.

#include "ui/U_Errori.h"
#include "ui/U_GridColonne.h"

#include <QWidget>

class QPushButton;
class VSGrid;

class TfrmErrori : public QWidget, public FinestraErrori {
    Q_OBJECT
public:
    // topic -1: Help opens the topic of the selected error's code.
    TfrmErrori(QWidget* owner, int showHelp, int topic);
    ~TfrmErrori() override;

    // Row count from the list, and the table drawn again.
    void Aggiorna();
    void Button1Click();

    VSGrid* VSGrid1 = nullptr;
    QPushButton* Button1 = nullptr;

    // FinestraErrori: the list changed or emptied.
    void Aggiorna(int n) override;
    void Chiudi() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void VSGrid1CellLoaded(int col, int row, Variante& value);
    void Stacca();

    cCarFont font_;
    int topic_ = -1;
};

// The open errors window, null when none.
extern TfrmErrori* frmErrori;
