/*
 * Shared helpers of the result windows: grid column setup, and highlight requests forwarded to the
 * 2D and 3D results windows when they are open. The 2D helpers pass Evidenzia a drawing callback.
 * The callback first redraws the previous item unselected and then the new one selected, so
 * callers must pass the index they last highlighted as prima. TabLivelli builds the SEL/MEL tabs
 * whose index the tables read as the level.
 */
#include "forms/results/U_ServiziRisultati.h"

#include "drawing/U_Dxf.h"
#include "model/U_Elemento.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_SezCampionatura.h"
#include "ui/widgets/U_ServiziGrafici.h"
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
    // Columns are disabled so their result cells cannot be edited.
    g->SetColEnabled(col, false);
}

void EvidenziaElemento2D(int prima, int dopo)
{
    ServiziGrafica2D* finestra = ServizioGrafica2D();
    // Without an open 2D results window there is nothing to draw on.
    if (finestra == nullptr) return;
    finestra->Evidenzia([prima, dopo](VS_Dxf* d) {
        // The element count is read when the callback draws, so indices that no longer exist are
        // skipped at that point.
        const int n = Profilo3D.NElementi();
        if (prima >= 0 && prima < n) {
            // Selezionato is set before Disegna, so the element is drawn in its unselected or
            // selected look.
            Profilo3D.Elementi[prima].Selezionato = 0;
            Profilo3D.Elementi[prima].Disegna(d, status.Scala, 0);
        }
        if (dopo >= 0 && dopo < n) {
            Profilo3D.Elementi[dopo].Selezionato = 1;
            Profilo3D.Elementi[dopo].Disegna(d, status.Scala, 0);
        }
    });
}

void EvidenziaSezione2D(int prima, int dopo)
{
    ServiziGrafica2D* finestra = ServizioGrafica2D();
    if (finestra == nullptr) return;
    finestra->Evidenzia([prima, dopo](VS_Dxf* d) {
        const int n = SezCamp.NPoint();
        if (prima >= 0 && prima < n) {
            SezCamp[prima].Selezionata = 0;
            SezCamp[prima].DisegnaContorno(d, status.Scala, nullptr);
        }
        if (dopo >= 0 && dopo < n) {
            SezCamp[dopo].Selezionata = 1;
            SezCamp[dopo].DisegnaContorno(d, status.Scala, nullptr);
        }
    });
}

void SegnaTratto2D(const cSezCampionatura& s, int prima, int dopo)
{
    // A line of k points has k-1 tracts; dopo must be one of them or nothing is drawn.
    const int n = s.Linea.NPoint() - 1;
    ServiziGrafica2D* finestra = ServizioGrafica2D();
    if (finestra == nullptr || dopo < 0 || dopo >= n) return;
    // s is captured by reference, so it must still exist whenever Evidenzia runs the callback.
    finestra->Evidenzia([&s, prima, dopo, n](VS_Dxf* d) {
        TColor teal = 0x808000;
        // The outline and the previous tract are redrawn with the teal colour first, then the new
        // tract with a null colour on top.
        s.DisegnaContorno(d, status.Scala, &teal);
        if (prima >= 0 && prima < n) s.DisegnaTratto(d, status.Scala, prima, &teal);
        s.DisegnaTratto(d, status.Scala, dopo, nullptr);
    });
}

void Evidenzia3D(int tipo, int indice)
{
    ServiziGrafica3D* finestra = ServizioGrafica3D();
    // A negative index, or a window that is not active, leaves the 3D view unchanged.
    if (finestra != nullptr && indice >= 0 && finestra->Attiva()) finestra->EvidenziaOggetto(tipo, indice);
}

void TogliEvidenza3D(bool soloAttiva)
{
    ServiziGrafica3D* finestra = ServizioGrafica3D();
    // OggettoNessuno with -1 clears the highlight; with soloAttiva an inactive window keeps its
    // highlight.
    if (finestra != nullptr && (!soloAttiva || finestra->Attiva())) finestra->EvidenziaOggetto(OggettoNessuno, -1);
}

void RidisegnaGrafica2D()
{
    if (ServiziGrafica2D* finestra = ServizioGrafica2D()) finestra->Rinfresca();
}

QTabBar* TabLivelli(QWidget* parent)
{
    auto* t = new QTabBar(parent);
    t->addTab("SEL");
    t->addTab("MEL");
    // The bar starts on MEL, index 1; SEL stays at index 0 even when hidden, so the tab indices
    // keep their level meaning.
    t->setCurrentIndex(1);
    t->setTabVisible(0, OpzAna.VerificaSEL != 0);
    return t;
}
