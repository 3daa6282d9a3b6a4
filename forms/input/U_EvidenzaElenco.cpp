#include "forms/input/U_EvidenzaElenco.h"

#include "model/U_Globali.h"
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
        if (vecchia <= 0 && nuova <= 0) return;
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
