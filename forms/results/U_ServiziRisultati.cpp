#include "forms/results/U_ServiziRisultati.h"

#include "drawing/U_Dxf.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/results2d/U_frmGrafica.h"
#include "model/U_Elemento.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"
#include "ui/widgets/U_VSGrid.h"

#include <QTabBar>

namespace {
constexpr TColor kMarrone = 0x000080;
} // namespace

void FontRisultati(VSGrid* g) { g->SetFont("Arial", 9, 8, kMarrone, clBlack); }

void ColonnaRisultati(VSGrid* g, int col, int tipo, int unita, int decimali, const std::string& titolo,
                      const std::string& hint, int allineamento, int larghezza)
{
    g->SetVarCol(col, tipo, unita, decimali, 0.0, 100.0);
    g->SetColHeader(col, titolo, hint, taCenter);
    g->SetColTextAlign(col, allineamento);
    g->SetWidthCol(col, larghezza);
    g->SetColEnabled(col, false);
}

void EvidenziaElemento2D(int prima, int dopo)
{
    if (frmGrafica == nullptr || !frmGrafica->isVisible()) return;
    const int n = Profilo3D.NElementi();
    TCanvas* c = frmGrafica->Area()->Canvas();
    frmGrafica->SetDC(c);
    VS_Dxf d(c);
    if (prima >= 0 && prima < n) {
        Profilo3D.Elementi[prima].Selezionato = 0;
        Profilo3D.Elementi[prima].Disegna(&d, status.Scala, 0);
    }
    if (dopo >= 0 && dopo < n) {
        Profilo3D.Elementi[dopo].Selezionato = 1;
        Profilo3D.Elementi[dopo].Disegna(&d, status.Scala, 0);
    }
    frmGrafica->Area()->update();
}

QTabBar* TabLivelli(QWidget* parent)
{
    auto* t = new QTabBar(parent);
    t->addTab("SEL");
    t->addTab("MEL");
    t->setCurrentIndex(1);
    t->setTabVisible(0, OpzAna.VerificaSEL != 0);
    return t;
}
