/*
 * Shows a read-only numeric table whose column count, units and titles depend on the vista index
 * fixed at construction. Cells are fetched on demand from CellaValNum for that vista. Aggiorna
 * re-reads the row count from RigheValNum and reloads the grid.
 */
#include "forms/results/U_frmValNum.h"

#include "forms/results/U_LogicaRisultati.h"
#include "forms/results/U_ServiziRisultati.h"
#include "ui/widgets/U_VSGrid.h"

#include <QVBoxLayout>

TfrmValNum* frmValNum = nullptr;

TfrmValNum::TfrmValNum(QWidget* owner, int vista)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinMaxButtonsHint),
      vista_(vista)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Valori numerici");
    VSGrid1 = new VSGrid(this);
    VSGrid1->ReadOnly = true;
    VSGrid1->SetWidthCol0(12);
    // Column 1 is a centred integer row number; the remaining columns are right-aligned doubles
    // with two decimals.
    for (int c = 1; c <= ColonneValNum(vista); ++c)
        ColonnaRisultati(VSGrid1, c, c == 1 ? TINT : TDOUBLE, UnitaValNum(vista, c), c == 1 ? 0 : 2,
                         TitoloValNum(vista, c), "", c == 1 ? taCenter : taRight, c == 1 ? 40 : 80);
    FontRisultati(VSGrid1);
    VSGrid1->OnCellLoaded = [this](int col, int row, Variante& v) {
        const double x = CellaValNum(vista_, col, row);
        v = col == 1 ? Variante(static_cast<int>(x)) : Variante(x);
    };
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(VSGrid1);
    resize(332, 299);
    Aggiorna();
}

TfrmValNum::~TfrmValNum()
{
    if (frmValNum == this) frmValNum = nullptr;
}

void TfrmValNum::Aggiorna()
{
    VSGrid1->SetDataRowCount(RigheValNum());
    VSGrid1->RefreshData();
}
