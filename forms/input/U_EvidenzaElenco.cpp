/*
 * Marks the item of a table's current row on the open graphic input window by drawing it over the
 * window's picture through a per-item callback. EvidenziaVoce does the guarded draw. The grid
 * helpers turn 1-based rows into 0-based items and unmark the old item before marking the new one.
 * DisegnoElementoInput is the callback for mesh elements.
 */
#include "forms/input/U_EvidenzaElenco.h"

#include "drawing/U_Dxf.h"
#include "model/U_Elemento.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"
#include "ui/widgets/U_ServiziGrafici.h"
#include "ui/widgets/U_VSGrid.h"

void EvidenziaVoce(int indice, int selezionata, int n, const DisegnoVoce& disegna)
{
    ServiziInputGrafico* finestra = ServizioInputGrafico();
    if (finestra == nullptr || indice < 0 || indice >= n) return;
    const double s = status.Scala;
    finestra->Evidenzia([&](VS_Dxf* d) { disegna(d, s, indice, selezionata); });
}

void CollegaEvidenza(VSGrid* g, std::function<int()> conta, DisegnoVoce disegna, bool primaRiga)
{
    g->OnRowChanged = [conta, disegna](int vecchia, int nuova) {
        // Both rows at 0 or below means no item before or after. Otherwise row 0 gives index -1,
        // which EvidenziaVoce skips.
        if (vecchia <= 0 && nuova <= 0) return;
        // The count is read at each change, so items added after linking are reached.
        const int n = conta();
        EvidenziaVoce(vecchia - 1, 0, n, disegna);
        EvidenziaVoce(nuova - 1, 1, n, disegna);
    };
    if (primaRiga) EvidenziaVoce(0, 1, conta(), disegna);
}

void TogliEvidenza(VSGrid* g, int n, const DisegnoVoce& disegna)
{
    EvidenziaVoce(g->CurrentDataRow() - 1, 0, n, disegna);
}

void VaiARiga(VSGrid* g, int r, int n, const DisegnoVoce& disegna)
{
    EvidenziaVoce(g->CurrentDataRow() - 1, 0, n, disegna);
    g->SetCurrentDataRow(r);
    EvidenziaVoce(g->CurrentDataRow() - 1, 1, n, disegna);
}

void DisegnoElementoInput(VS_Dxf* d, double s, int i, int selezionato)
{
    // The drawing mode is off while the element draws and restored afterwards; the element's
    // Selezionato field keeps the new value.
    const int32_t modo = ModoGrafico;
    ModoGrafico = 0;
    cElemento& e = Profilo3D.Elementi[i];
    e.Selezionato = static_cast<int8_t>(selezionato);
    e.Disegna(d, s, OpzGInput.Filla);
    if (selezionato) e.Numera(d, s, nullptr);
    ModoGrafico = modo;
}

void EvidenziaElementoInput(int prima, int dopo)
{
    const int n = Profilo3D.NElementi();
    EvidenziaVoce(prima, 0, n, DisegnoElementoInput);
    EvidenziaVoce(dopo, 1, n, DisegnoElementoInput);
}
