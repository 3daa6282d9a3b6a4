/*
 * A non-modal table with one row per profile segment. Row r shows points r-1 and r and the
 * segment's material, and the material column is a combo listing the project materials by name. A
 * finished edit passes the row and the chosen index to CambiaMaterialeTratto. The row count is
 * synced again on show, and on activation whenever it differs. The segment of the current row is
 * highlighted in the drawing.
 */
#include "forms/input/U_frmCarTratti.h"

#include "drawing/U_Dxf.h"
#include "forms/input/U_EvidenzaElenco.h"
#include "forms/input/U_LogicaProfilo.h"
#include "forms/input/U_ServiziInput.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Profilo.h"
#include "platform/U_Aiuto.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "ui/widgets/U_VSGrid.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

TfrmCarTratti* frmCarTratti = nullptr;

namespace {
// Example: 5 profile points give 4 segments; an empty profile gives 0 rather than -1.
int Tratti() { return std::max(Profilo.NPoint() - 1, 0); }
} // namespace

TfrmCarTratti::TfrmCarTratti(QWidget* owner) : QWidget(owner, kFlagTabella)
{
    setWindowTitle("Caratteristiche tratti");
    VSGrid1 = new VSGrid(this);
    VSGrid1->SetWidthCol0(20);
    Colonna(VSGrid1, 1, TINT, UDIM, 2, 0, 100, "n°", taCenter, 40, false);
    Colonna(VSGrid1, 2, TSTRING, LUNG1, 2, 0, 0, "Pi ", taRight, 120, false);
    Colonna(VSGrid1, 3, TSTRING, LUNG1, 2, 0, 0, "Pf ", taRight, 120, false);
    Colonna(VSGrid1, 4, TINT, UDIM, 0, 0, 1e9, "Materiale", taLeft, 150, true);
    VSGrid1->SetTipoCol(4, ctCombo);
    FontTabella(VSGrid1);
    VSGrid1->OnCellLoaded = [](int col, int row, Variante& v) {
        // Rows count from 1, and t is the zero-based segment; rows beyond the current segment
        // count leave v untouched.
        const int t = row - 1;
        if (t < 0 || t >= Tratti()) return;
        switch (col) {
        case 1: v = row; break;
        case 2: v = TestoPunto(Profilo.Punti[t].x, Profilo.Punti[t].y); break;
        case 3: v = TestoPunto(Profilo.Punti[t + 1].x, Profilo.Punti[t + 1].y); break;
        // Column 4 holds the material index, which the combo displays as a name.
        default: v = static_cast<int>(Profilo.Materiali[static_cast<size_t>(t)]); break;
        }
    };
    // The drop-down gets one item per project material.
    VSGrid1->OnComboDropDown = [](int, int, Variante& n) { n = static_cast<int>(Mat.size()); };
    VSGrid1->OnComboCellLoaded = [](GridCombo&, int, int i, Variante& t) {
        // Item i shows material i-1; if GetMateriale returns null, the text is left unset.
        if (const cMateriale* m = GetMateriale(i - 1)) t = m->Nome;
    };
    VSGrid1->OnEndCellEdit = [this](int col, int row, const std::string&) {
        if (col != 4) return;
        // m starts at -1 before GetDataCol reads the chosen value from the edited cell.
        int m = -1;
        VSGrid1->GetDataCol(col, m);
        CambiaMaterialeTratto(row, m);
        // Reloaded after the change so the cell shows what was stored.
        VSGrid1->RefreshData();
    };
    btHelp = new QPushButton("Help", this);
    connect(btHelp, &QPushButton::clicked, this, [] { ApplicationHelpContext(45); });
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(VSGrid1, 1);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(btHelp);
    lay->addLayout(b);
    Aggiorna();
    // The width is the row header, the three fixed columns and the material column as Aggiorna
    // sized it, plus 60 of margin.
    resize(20 + 40 + 120 + 120 + VSGrid1->Colonna(4)->width + 60, 300);
    // The segment of the current row in red, drawn in plain mode.
    CollegaEvidenza(
        VSGrid1, [] { return Profilo.NPoint() - 1; },
        [](VS_Dxf* d, double s, int i, int sel) {
            // The global ModoGrafico is cleared only for this drawing and restored afterwards, so
            // other drawing is unaffected.
            const int32_t modo = ModoGrafico;
            ModoGrafico = 0;
            Profilo.DisegnaTratto(d, s, i, sel);
            ModoGrafico = modo;
        },
        false);
}

TfrmCarTratti::~TfrmCarTratti()
{
    if (frmCarTratti == this) frmCarTratti = nullptr;
}

void TfrmCarTratti::Aggiorna()
{
    // The material column is as wide as the longest name, so that none is cut.
    const QFontMetrics fm(VSGrid1->FontDi(cCarFont{"Arial", 8, clBlack, 0}));
    int larghezza = 150;
    for (const cMateriale& m : Mat)
        larghezza = std::max(larghezza, fm.horizontalAdvance(ToQString(m.Nome)) + 30);
    VSGrid1->SetWidthCol(4, larghezza);
    VSGrid1->SetDataRowCount(Tratti());
    VSGrid1->RefreshData();
}

void TfrmCarTratti::showEvent(QShowEvent* e)
{
    Aggiorna();
    QWidget::showEvent(e);
}

bool TfrmCarTratti::event(QEvent* e)
{
    // On activation, a re-read happens only when the row count no longer matches the segment
    // count.
    if (e->type() == QEvent::WindowActivate && VSGrid1->DataRowCount() != Tratti()) Aggiorna();
    return QWidget::event(e);
}
