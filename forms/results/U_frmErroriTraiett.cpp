/*
 * Lists each stored trajectory of RisCM with its outcome text, one 1-based row per trajectory,
 * with cells filled on demand by VSGrid1CellLoaded. Aggiorna sizes the table to
 * RisCM.NTraiettorie(), and event() repeats that when the window is shown or activated and the row
 * count no longer matches. Picking a row selects that trajectory in the active graphics whose
 * Vista() is 1, and it also passes the trajectory to the characteristics window when that window
 * is open.
 */
#include "forms/results/U_frmErroriTraiett.h"

#include "forms/results/U_GraficheRisultati.h"
#include "forms/results/U_LogicaTraiettorie.h"
#include "forms/results/U_frmCarTraiettorie.h"
#include "simulation/U_Risultati.h"
#include "ui/U_TestoNumerico.h"
#include "ui/U_UnitaMisura.h"
#include "ui/widgets/U_VSGrid.h"

#include <QCloseEvent>
#include <QVBoxLayout>

TfrmErroriTraiett* frmErroriTraiett = nullptr;

TfrmErroriTraiett::TfrmErroriTraiett(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Errori Traiettorie");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    VSGrid1 = new VSGrid(this);
    l->addWidget(VSGrid1);
    VSGrid1->SetVarCol(1, TINT, UDIM, 2, 0, 100);
    VSGrid1->SetColHeader(1, "n°", taCenter);
    VSGrid1->SetWidthCol(1, 40);
    VSGrid1->SetColTextAlign(1, taCenter);
    VSGrid1->SetVarCol(2, TSTRING, UDIM, 2, 0, 100);
    VSGrid1->SetColHeader(2, "Esito", taCenter);
    VSGrid1->SetWidthCol(2, 200);
    VSGrid1->SetColTextAlign(2, taLeft);
    VSGrid1->SetWidthCol0(0);
    VSGrid1->ReadOnly = true;
    VSGrid1->SetHeaderFont(cCarFont{"Arial", 8, clBlack, fsBold}, -1);
    VSGrid1->SetTxtFont(cCarFont{"Arial", 8, clBlack, 0}, -1);
    VSGrid1->OnCellLoaded = [this](int c, int r, Variante& v) { VSGrid1CellLoaded(c, r, v); };
    VSGrid1->OnRowChanged = [this](int, int r) { VSGrid1RowChanged(r); };
    Aggiorna();
    resize(280, 360);
}

TfrmErroriTraiett::~TfrmErroriTraiett() { Stacca(); }

void TfrmErroriTraiett::Stacca()
{
    // Clears the global only while it points at this window; both closeEvent and the destructor
    // call this, so the second call finds nothing to clear.
    if (frmErroriTraiett == this) frmErroriTraiett = nullptr;
}

void TfrmErroriTraiett::Aggiorna()
{
    VSGrid1->SetDataRowCount(RisCM.NTraiettorie());
    VSGrid1->RefreshData();
}

bool TfrmErroriTraiett::event(QEvent* e)
{
    // The list follows the stored trajectories: a new analysis since it opened changes them.
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) &&
        VSGrid1->DataRowCount() != RisCM.NTraiettorie())
        Aggiorna();
    return QWidget::event(e);
}

void TfrmErroriTraiett::VSGrid1CellLoaded(int col, int row, Variante& v)
{
    // Row 1 is trajectory 0; rows outside the stored range leave the cell untouched.
    const int i = row - 1;
    if (i < 0 || i >= RisCM.NTraiettorie()) return;
    if (col == 1)
        v = row;
    else
        v = TestoEsito(RisCM.Traiettorie[static_cast<size_t>(i)].Esito);
}

void TfrmErroriTraiett::VSGrid1RowChanged(int row)
{
    if (row < 1 || row > RisCM.NTraiettorie()) return;
    // The characteristics window is updated inside the loop, so it follows only when at least one
    // active graphic has Vista() 1, and once for each such graphic.
    for (GraficaRisultati* g : GraficheAttive())
        if (g->Vista() == 1) {
            g->SelezionaTraiettoria(row - 1);
            if (frmCarTraiettorie) frmCarTraiettorie->Aggiorna(row - 1);
        }
}

void TfrmErroriTraiett::closeEvent(QCloseEvent* e)
{
    Stacca();
    e->accept();
}
