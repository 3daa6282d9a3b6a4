/*
 * Supplies the barrier table cells and panel texts from the global profile and result records.
 * Each lookup goes through NBarriere2D, NBarriere3D or NTratti3D, each the smaller of the model's
 * and the results' count. A row past either count therefore gives 0, or a null record that the
 * panel functions turn into bare labels. A 3D barrier row shows one of its spans, chosen by the
 * safety-factor calls.
 */
#include "forms/results/U_LogicaBarriere.h"

#include "model/U_Barriera.h"
#include "model/U_Barriera3D.h"
#include "model/U_Globali.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "simulation/U_RisBarriera.h"
#include "ui/U_UnitaMisura.h"

#include <algorithm>

int NBarriere2D() { return std::min(Profilo.NBarriere(), static_cast<int>(RisBarriere.count)); }

int NBarriere3D() { return std::min(static_cast<int>(Profilo3D.Barriere.count), static_cast<int>(RisBarriere3D.count)); }

int NTratti3D(int b)
{
    // The barrier check also keeps NTratti3D's indexing of both records in range.
    if (b < 0 || b >= NBarriere3D()) return 0;
    return std::min(Profilo3D.Barriere[b].NTratti(), static_cast<int>(RisBarriere3D[b].Tratti.count));
}

const cRisTrattoBarriera* RisultatoBarriera2D(int i)
{
    if (i < 0 || i >= NBarriere2D()) return nullptr;
    return &RisBarriere[i].Tratto;
}

const cRisTrattoBarriera* RisultatoTratto3D(int b, int t)
{
    if (t < 0 || t >= NTratti3D(b)) return nullptr;
    return &RisBarriere3D[b].Tratti[t];
}

namespace {
// One row of values from a span's results, its capacity and its height.
double Valore(const cRisTrattoBarriera& r, int livello, int col, double eb, double h)
{
    // Column 2 picks the MEL or SEL design velocity by livello. Columns 5 and 8 set the span's
    // values against the capacity eb and height h passed in. Column 1 is answered by the callers.
    switch (col) {
    case 2: return livello ? r.VdMEL : r.VdSEL;
    case 3: return r.GetEnergiaCinetica(livello);
    case 4: return eb;
    case 5: return r.GetFSResistenza(livello, eb);
    case 6: return r.GetAltezzaTotale(livello);
    case 7: return h;
    case 8: return r.GetFSAltezza(livello, h);
    default: return 0.0;
    }
}
} // namespace

double CellaBarriera2D(int livello, int col, int row)
{
    const cRisTrattoBarriera* r = RisultatoBarriera2D(row - 1);
    if (r == nullptr) return 0.0;
    if (col == 1) return row;
    const cBarriera& b = Profilo.Barriere[static_cast<size_t>(row - 1)];
    return Valore(*r, livello, col, b.GetResistenza(livello), b.Altezza);
}

double CellaTratto3D(int livello, int barriera, int col, int row)
{
    const cRisTrattoBarriera* r = RisultatoTratto3D(barriera, row - 1);
    if (r == nullptr) return 0.0;
    if (col == 1) return row;
    const cBarriera3D& b = Profilo3D.Barriere[barriera];
    const int t = row - 1;
    return Valore(*r, livello, col, b.GetResistenzaTratto(livello, t), b.Altezza[static_cast<size_t>(t)]);
}

double CellaBarriera3D(int livello, int col, int row)
{
    const int b = row - 1;
    if (b < 0 || b >= NBarriere3D() || NTratti3D(b) == 0) return 0.0;
    if (col == 1) return row;
    // The governing spans, among the spans that have results.
    int s1 = 0, s2 = 0;
    // Each call writes the index of its governing span into s1 or s2, which start at 0.
    RisBarriere3D[b].GetFSResistenza(livello, &s1);
    RisBarriere3D[b].GetFSAltezza(livello, &s2);
    const int n = NTratti3D(b);
    // Indices are clamped into the spans that have results, so with n = 3 a reported span 5 reads
    // span 2, which is row 3.
    s1 = std::clamp(s1, 0, n - 1);
    s2 = std::clamp(s2, 0, n - 1);
    // Columns up to 5 follow the resistance span and columns 6 to 8 the height span. The +1 turns
    // the span index into the row CellaTratto3D expects.
    return CellaTratto3D(livello, b, col, (col <= 5 ? s1 : s2) + 1);
}

TColor ColoreFS(double fs) { return fs < 1.0 ? TColor(255) : clBlack; }

PannelloBarriera Pannello2D(int i)
{
    PannelloBarriera p;
    const cRisTrattoBarriera* r = RisultatoBarriera2D(i);
    if (r == nullptr) return p;
    p.vmax += ToStrUM(r->Vmax, UDIM, 2) + " m/s";
    p.vmed += ToStrUM(r->Vmed, UDIM, 2) + " m/s";
    p.nmi += ToStrUM(r->Nmi, UDIM, 0);
    p.nmp += ToStrUM(r->Nmp, UDIM, 0);
    return p;
}

PannelloBarriera Pannello3D(int b)
{
    PannelloBarriera p;
    if (b < 0 || b >= NBarriere3D()) return p;
    const cRisBarriera3D& r = RisBarriere3D[b];
    p.vmax += ToStrUM(r.Vmax(), UDIM, 2) + " m/s";
    p.vmed += ToStrUM(r.Vmed(), UDIM, 2) + " m/s";
    p.nmi += ToStrUM(r.Nmi(), UDIM, 0);
    p.nmp += ToStrUM(r.Nmp(), UDIM, 0);
    return p;
}

std::string TestoNm(int b, int t)
{
    const cRisTrattoBarriera* r = RisultatoTratto3D(b, t);
    return "Nm = " + ToStrUM(r != nullptr ? r->ListaH.count : 0, UDIM, 0);
}
