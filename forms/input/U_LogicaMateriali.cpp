/*
 * Edits the materials table over the global Mat vector: rows are 1-based, and columns 3 to 8 are
 * the x and y bounds of Kn, Kt and Phi. ModificaMateriale writes one value and carries the new
 * ranges into every profile segment and 3D element that uses that material. Each change is
 * announced through NotificaMain, and the flags sent are returned.
 */
#include "forms/input/U_LogicaMateriali.h"

#include "model/U_Descrittore.h"
#include "model/U_Elemento.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Notifica.h"

std::string TroncaUtf8(const std::string& s, std::size_t n)
{
    if (s.size() <= n) return s;
    // Example: "caffè" is 6 bytes, with è taking two. With n = 5, k lands on è's second byte
    // (10xxxxxx), so it steps back to 4 and "caff" is returned. With n = 4, k starts on è's first
    // byte and also gives "caff".
    std::size_t k = n;
    // Back over continuation bytes to the start of the character that would be cut.
    while (k > 0 && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80)
        --k;
    return s.substr(0, k);
}

namespace {

cMateriale* Materiale(int riga)
{
    const int m = riga - 1;
    if (m < 0 || m >= static_cast<int>(Mat.size())) return nullptr;
    return &Mat[static_cast<size_t>(m)];
}

double* Limite(cMateriale& m, int col)
{
    switch (col) {
    case 3: return &m.Kn.x;
    case 4: return &m.Kn.y;
    case 5: return &m.Kt.x;
    case 6: return &m.Kt.y;
    case 7: return &m.Phi.x;
    case 8: return &m.Phi.y;
    default: return nullptr;
    }
}

} // namespace

Variante CellaMateriale(int col, int riga)
{
    const cMateriale* m = Materiale(riga);
    if (!m) return {};
    if (col == 1) return riga;
    if (col == 2) return m->Nome;
    if (col == 9) return std::string();
    // The cast only lets Limite be shared; the value is only read here.
    double* v = Limite(const_cast<cMateriale&>(*m), col);
    return v ? Variante(*v) : Variante();
}

int ModificaMateriale(int col, int riga, const std::string& nome, double valore)
{
    cMateriale* m = Materiale(riga);
    if (!m) return 0;
    const cMateriale prima = *m;
    if (col == 2) {
        m->Nome = TroncaUtf8(nome, kNomeMaterialeMax);
    } else if (double* v = Limite(*m, col)) {
        *v = valore;
    } else {
        return 0;
    }
    int inviati = 0;
    // Decided by cMateriale's && test of the new and old values, apart from the equality test
    // below, which alone gates copying into segments and elements.
    if (!(*m && prima)) {
        NotificaMain(NOTIFY_KEEP_ANALYSIS);
        inviati |= NOTIFY_KEEP_ANALYSIS;
    }
    if (*m == prima) return inviati;
    const int indice = riga - 1;
    int aggiornati = 0;
    for (int t = 0; t < Profilo.NPoint() - 1; ++t) {
        if (Profilo.Materiali[static_cast<size_t>(t)] != indice) continue;
        Profilo.Kn[t] = m->Kn;
        Profilo.Kt[t] = m->Kt;
        Profilo.Phi[t] = m->Phi;
        ++aggiornati;
    }
    for (int e = 0; e < Profilo3D.Elementi.count; ++e) {
        cElemento& el = Profilo3D.Elementi[e];
        if (el.Materiale != indice) continue;
        el.SetRange(m->Kn, m->Kt, m->Phi);
        ++aggiornati;
    }
    // MODEL_CHANGE is sent only when some segment or element took the ranges; an unused material
    // changes only itself.
    if (aggiornati > 0) {
        NotificaMain(NOTIFY_MODEL_CHANGE);
        inviati |= NOTIFY_MODEL_CHANGE;
    }
    return inviati;
}

int ColoreMateriale(int riga, TColor colore)
{
    cMateriale* m = Materiale(riga);
    if (!m || m->Colore == colore) return 0;
    m->Colore = colore;
    NotificaMain(NOTIFY_KEEP_ANALYSIS);
    return NOTIFY_KEEP_ANALYSIS;
}

void AggiungiMateriale()
{
    // Des.NMateriali follows the size of Mat.
    Mat.push_back(cMateriale());
    Des.NMateriali = static_cast<int32_t>(Mat.size());
    NotificaMain(NOTIFY_MODIFIED);
}
