/*
 * Reads the sampling sections in SezCamp when asked and turns them into cell values and texts for
 * the section tables, the summary grid and the section detail window. The free functions index
 * sections from 0 and grid rows from 1, so each table function maps row r to section r-1. When
 * that section or its record is gone, they fall back to 0 or an empty text.
 * cLogicaValueCampionatura instead works on its own copy of one section, set by Imposta. Its
 * stepping moves an index over the tracts plus one extra position, n, which stands for the whole
 * section.
 */
#include "forms/results/U_LogicaSezioni.h"

#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "simulation/U_SezCampionatura.h"
#include "ui/U_UnitaMisura.h"

#include <algorithm>

int NSezioni() { return SezCamp.NPoint(); }

const cValSezCamp* RecordSezione(int s)
{
    // Rejects an index outside the current list; a section with no records also yields null
    // instead of reading index -1.
    if (s < 0 || s >= NSezioni()) return nullptr;
    const cSezCampionatura& x = SezCamp[s];
    if (x.NValori() == 0) return nullptr;
    // The last record is the whole-section one: with 4 records this returns &x[3].
    return &x[x.NValori() - 1];
}

std::string TestoEstremo(int s, bool ultimo)
{
    if (s < 0 || s >= NSezioni()) return "";
    const cPolilinea& l = SezCamp[s].Linea;
    if (l.NPoint() == 0) return "";
    // ultimo picks the last vertex, otherwise the first: a 3-point line gives l[2] or l[0].
    const cPointR& p = l[ultimo ? l.NPoint() - 1 : 0];
    return ToStrUM(p.x, LUNG1, 2) + "; " + ToStrUM(p.y, LUNG1, 2);
}

double CellaSezione(int col, int row)
{
    // Grid rows start at 1 and sections at 0, so row 1 reads section 0; a missing section or
    // record turns every column into 0.
    const cValSezCamp* r = RecordSezione(row - 1);
    if (r == nullptr) return 0.0;
    switch (col) {
    // Column 1 echoes the row number; columns 2, 3 and any column past 8 fall to 0.
    case 1: return row;
    case 4: return r->Nm;
    case 5: return r->Hmax;
    case 6: return r->Vmax;
    case 7: return r->Ecmax;
    case 8: return r->Etmax;
    default: return 0.0;
    }
}

double CellaSezioneFrattile(int livello, int col, int row)
{
    const cValSezCamp* r = RecordSezione(row - 1);
    if (r == nullptr) return 0.0;
    switch (col) {
    case 1: return row;
    case 4: return r->Nm;
    // Any non-zero livello picks the MEL value and 0 the SEL value, matching the level tabs, where
    // index 0 is SEL.
    case 5: return livello ? r->HdMEL : r->HdSEL;
    case 6: return livello ? r->VdMEL : r->VdSEL;
    case 7: return livello ? r->EcdMEL : r->EcdSEL;
    default: return 0.0;
    }
}

std::string TestoSintesiSez(const std::vector<cPoint3D>& lista, int punto, int unita, int decimali, int modo)
{
    // Out-of-range points, and points whose z is at or below -1e10 (no value stored), give an
    // empty text.
    if (punto < 0 || punto >= static_cast<int>(lista.size())) return "";
    const cPoint3D& p = lista[static_cast<size_t>(punto)];
    if (p.z <= -1e10) return "";
    // x and y hold 0-based section and tract indices and are shown from 1: x=2, y=0 gives "3/1".
    const std::string dove = std::to_string(static_cast<int>(p.x) + 1) + "/" + std::to_string(static_cast<int>(p.y) + 1);
    const std::string v = ToStrUM(p.z, unita, decimali);
    switch (modo) {
    case sintesiValore: return v;
    case sintesiPosizione: return dove;
    // Any other modo, sintesiDove included, gives both parts, for example "(3/1) " followed by the
    // value.
    default: return "(" + dove + ") " + v;
    }
}

int SezioneSintesi(const std::vector<cPoint3D>& lista, int punto)
{
    if (punto < 0 || punto >= static_cast<int>(lista.size())) return -1;
    const cPoint3D& p = lista[static_cast<size_t>(punto)];
    if (p.z <= -1e10) return -1;
    const int s = static_cast<int>(p.x);
    // The stored index may name a section removed since the list was built, so it is checked
    // against the current count.
    return s < NSezioni() ? s : -1;
}

// ------------------------------------------------------------------------ detail window

void cLogicaValueCampionatura::Imposta(const cSezCampionatura* s, int m, const int* tratto)
{
    // The copy into copia_ keeps the window off the live list; the self-check skips copying when
    // the window's own copy is passed back in.
    if (s != nullptr && s != &copia_) copia_ = *s;
    sezione = s != nullptr ? &copia_ : nullptr;
    modo = m;
    // A line of k points has k-1 tracts, so 5 points give n=4; max keeps n at 0 for an empty line.
    n = s != nullptr ? std::max(0, s->Linea.NPoint() - 1) : 0;
    // An absent or out-of-range tract shows the whole section at position n: tract 2 with n=4
    // stays 2, tract 7 becomes 4.
    corrente = tratto != nullptr && *tratto >= 0 && *tratto < n ? *tratto : n;
}

const cValSezCamp* cLogicaValueCampionatura::Record() const
{
    // corrente is also checked against the record count, so a position without a record gives
    // null.
    if (sezione == nullptr || corrente < 0 || corrente >= sezione->NValori()) return nullptr;
    return &(*sezione)[corrente];
}

std::string cLogicaValueCampionatura::Titolo() const
{
    // The number is the section's Automatica plus 1, or 0 when no section is set.
    return "Sezione n °" + std::to_string(sezione != nullptr ? sezione->Automatica + 1 : 0);
}

std::string cLogicaValueCampionatura::TestoPassaggi() const
{
    const cValSezCamp* r = Record();
    // Shows the passages of the shown item over all computed trajectories; without a record the
    // first number is 0.
    return ToStrUM(r != nullptr ? r->Nm : 0, UDIM, 0) + "/" + ToStrUM(RisCM.NTraiettorieCalcolate(), UDIM, 0);
}

std::string cLogicaValueCampionatura::TestoElemento() const
{
    // Position n, or anything beyond it, means the whole section.
    if (corrente >= n) return "Dati complessivi sezione";
    return "Tratto n° " + std::to_string(corrente + 1) + "/" + std::to_string(n);
}

std::string cLogicaValueCampionatura::Cella(int col, int row) const
{
    static const char* const nomi[4] = {"Altezza", "Velocità", "Energia cinetica", "Energia potenziale"};
    if (row < 1 || row > 4) return "";
    if (col == 1) return nomi[row - 1];
    // Column 2 holds units: the user length unit for heights, fixed texts for velocity and the two
    // energies.
    if (col == 2) return row == 1 ? UMToStr(LUNG1) : row == 2 ? "[m/s]" : "[kJ]";
    const cValSezCamp* r = Record();
    if (r == nullptr) return "";
    // Only the height row uses the length unit; the other rows are formatted with UDIM.
    const int unita = row == 1 ? LUNG1 : UDIM;
    double v = 0.0;
    switch (col) {
    case 3: v = row == 1 ? r->Hmax : row == 2 ? r->Vmax : row == 3 ? r->Ecmax : r->Etmax; break;
    case 4: v = row == 1 ? r->Hmed : row == 2 ? r->Vmed : row == 3 ? r->Ecmed : r->Etmed; break;
    case 5: v = row == 1 ? r->Hvar : row == 2 ? r->Vvar : row == 3 ? r->Ecvar : r->Etvar; break;
    case 6:
        // Potential energy has no design values, so columns 6 (MEL) and 7 (SEL) show "--" in row
        // 4.
        if (row == 4) return "--";
        v = row == 1 ? r->HdMEL : row == 2 ? r->VdMEL : r->EcdMEL;
        break;
    case 7:
        if (row == 4) return "--";
        v = row == 1 ? r->HdSEL : row == 2 ? r->VdSEL : r->EcdSEL;
        break;
    default: return "";
    }
    return ToStrUM(v, unita, 2);
}
