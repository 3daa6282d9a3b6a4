/*
 * Computes the summary and the cells of the profile-value and element tables straight from the
 * global RisCM, Des and Profilo3D records. Each cell function bounds its row by the counts present
 * in both the model and the results, giving 0 or an empty string outside them. cMappaElementi
 * keeps a snapshot of table rows to element indices, optionally only crossed elements, which
 * Imposta rebuilds.
 */
#include "forms/results/U_LogicaRisultati.h"

#include "model/U_Descrittore.h"
#include "model/U_Elemento.h"
#include "model/U_Globali.h"
#include "model/U_Profilo3D.h"
#include "simulation/U_Risultati.h"
#include "ui/U_UnitaMisura.h"

#include <algorithm>
#include <cstdio>

SintesiRisultati CalcolaSintesi()
{
    SintesiRisultati s;
    s.traiettorie = RisCM.NTraiettorieCalcolate();
    s.distMin = RisCM.DistMin;
    s.distMax = RisCM.DistMax;
    // A planar analysis takes the maxima stored with the section results. Otherwise the maxima
    // run, from 0, over elements with a positive NMassi.
    if (Des.IsAnalisiPiana()) {
        s.vMax = RisCM.RisSez.MaxV;
        s.hMax = RisCM.RisSez.MaxH;
        return s;
    }
    for (const cRisElemento& r : RisCM.RisEle) {
        if (r.NMassi <= 0) continue;
        s.vMax = std::max(s.vMax, r.Vmax);
        s.hMax = std::max(s.hMax, r.Hmax);
    }
    return s;
}

// ------------------------------------------------------------------------ values along the profile

int ColonneValNum(int vista) { return vista == 2 || vista == 3 || vista == 5 ? 4 : 2; }

std::string TitoloValNum(int vista, int col)
{
    switch (col) {
    case 1: return "n°";
    case 2: return "X ";
    case 3: return vista == 2 ? "Tmax [kJ]" : vista == 3 ? "Hmax " : "Vmax [m/s]";
    default: return vista == 2 ? "Td [kJ]" : vista == 3 ? "Hd " : "Vd [m/s]";
    }
}

int UnitaValNum(int vista, int col)
{
    // Position, and the height values of view 3, use the length unit; the rest use UDIM.
    if (col == 2 || (vista == 3 && col >= 3)) return LUNG1;
    return UDIM;
}

int RigheValNum()
{
    const cRisSezione& s = RisCM.RisSez;
    // A negative N counts as 0, and rows never exceed the stored positions: N = 12 with 10 X
    // values gives 10 rows.
    return static_cast<int>(std::min<size_t>(static_cast<size_t>(std::max(0, static_cast<int>(s.N))), s.X.size()));
}

double CellaValNum(int vista, int col, int row)
{
    const int i = row - 1;
    if (i < 0 || i >= RigheValNum()) return 0.0;
    const cRisSezione& s = RisCM.RisSez;
    const size_t k = static_cast<size_t>(i);
    // A value array shorter than X reads as 0 past its end.
    auto at = [k](const std::vector<double>& a) { return k < a.size() ? a[k] : 0.0; };
    if (col == 1) return row;
    if (col == 2) return s.X[k];
    if (ColonneValNum(vista) < 4) return 0.0;
    switch (vista) {
    case 2: return at(col == 3 ? s.Ecmax : s.EcdMEL);
    case 3: return at(col == 3 ? s.Hmax : s.HdMEL);
    default: return at(col == 3 ? s.Vmax : s.VdMEL);
    }
}

// ------------------------------------------------------------------------ elements

int NElementiRisultati()
{
    return std::min(Profilo3D.NElementi(), static_cast<int>(RisCM.RisEle.size()));
}

void cMappaElementi::Imposta(bool soloAttraversati)
{
    filtro_ = soloAttraversati;
    const int n = NElementiRisultati();
    mappa_.clear();
    mappa_.reserve(static_cast<size_t>(n));
    // Elements are pushed in ascending order, which RigaDi's binary search relies on.
    for (int e = 0; e < n; ++e)
        if (!soloAttraversati || RisCM.RisEle[static_cast<size_t>(e)].NPassaggi > 0) mappa_.push_back(e);
}

int cMappaElementi::Elemento(int r) const
{
    if (r < 1 || r > NRighe()) return -1;
    return mappa_[static_cast<size_t>(r - 1)];
}

int cMappaElementi::RigaDi(int e) const
{
    // With elements {2, 5, 9} listed, e = 5 gives row 2 and e = 6 gives 0.
    const auto it = std::lower_bound(mappa_.begin(), mappa_.end(), e);
    if (it == mappa_.end() || *it != e) return 0;
    return static_cast<int>(it - mappa_.begin()) + 1;
}

std::string TestoBaricentro(int e)
{
    if (e < 0 || e >= Profilo3D.NElementi()) return "";
    const cPointR g = Profilo3D.Elementi[e].pG();
    const double f = Converti(LUNG1);
    char b[96];
    std::snprintf(b, sizeof b, "x=%.2f;  y=%.2f", g.x / f, g.y / f);
    return b;
}

double CellaRisElemento(int col, int e)
{
    if (e < 0 || e >= NElementiRisultati()) return 0.0;
    const cRisElemento& r = RisCM.RisEle[static_cast<size_t>(e)];
    switch (col) {
    case 1: return e + 1;
    case 3: return r.NMassi;
    case 4: return r.Hmax;
    case 5: return r.Vmax;
    case 6: return r.Ecmax;
    case 7: return r.Etmax;
    default: return 0.0;
    }
}

double CellaElementoFrattile(int livello, int col, int e)
{
    if (e < 0 || e >= NElementiRisultati()) return 0.0;
    const cRisElemento& r = RisCM.RisEle[static_cast<size_t>(e)];
    switch (col) {
    case 1: return e + 1;
    case 3: return r.NMassi;
    case 4: return livello ? r.HdMEL : r.HdSEL;
    case 5: return livello ? r.VdMEL : r.VdSEL;
    case 6: return livello ? r.EcdMEL : r.EcdSEL;
    default: return 0.0;
    }
}

// Column 2 reads point 4, and columns 3 to 6 read points 0 to 3; any other column has no point.
int PuntoSintesi(int col)
{
    switch (col) {
    case 2: return 4;
    case 3: return 0;
    case 4: return 1;
    case 5: return 2;
    case 6: return 3;
    default: return -1;
    }
}

std::string TestoSintesi(const LPointR& lista, int punto, int unita, int decimali, bool valorePrima)
{
    if (punto < 0 || punto >= lista.count) return "";
    const cPointR& p = lista.items[punto];
    // The starting value of the search: no element holds a value.
    if (p.y <= -1e10) return "";
    // The point's x holds an element index from 0, shown from 1: x = 6 gives "(7) " before the
    // value text, or "(7)" after it when valorePrima is set.
    const std::string k = "(" + std::to_string(static_cast<int>(p.x) + 1) + ")";
    const std::string v = ToStrUM(p.y, unita, decimali);
    return valorePrima ? v + k : k + " " + v;
}
