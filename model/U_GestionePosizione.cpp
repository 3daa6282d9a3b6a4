/*
 * Keeps the list of rockfall starting positions in the vector Pos and edits it. Each position is
 * either a plan area or a start point with steps, velocities and a block. The indices that methods
 * take and return are positions in Pos, so appending or deleting changes which entry an index
 * names. Check, run before the analysis, narrows the active positions to those sharing the largest
 * block weight, then the largest diameter, after asking the user. Leggi replaces Pos only once
 * every record has been read; LeggiVecchia appends one position from the older layout.
 */
#include "model/U_GestionePosizione.h"

#include "geometry/U_Numerici.h"
#include "platform/U_BinIO.h"
#include "platform/U_Messaggi.h"
#include "polygons/U_Poligono.h"

#include <algorithm>
#include <functional>

namespace {

// Every method that takes indices passes them through this guard, so an out-of-range index is
// skipped without effect.
bool Valido(const std::vector<cPosizione>& v, int i) { return i >= 0 && i < static_cast<int>(v.size()); }

// Moves a position by d: an area by the plan vector of d, a grid's start point by d.
void Trasla(cPosizione& p, int t, const cPoint3D& d)
{
    if (p.IsArea())
        p.Area += cPosizione::Pianta(d, t);
    else
        p.Punto += d;
}

const char* const kTestoPeso =
    "Sono state definite diverse zone di distacco con massi di dimensioni diversi.\n"
    "L'analisi non può essere condotta usando tutte le zone di distacco definite perché non è "
    "possibile determinare i parametri di progetto.\n"
    "L'analisi verrà condotta con le sole zone di distacco che hanno il masso di peso maggiore.\n"
    "Tali zone verranno impostate automaticamente.\nVuoi continuare?";
const char* const kTestoDiametro =
    "Sono state definite diverse zone di distacco con massi di dimensioni diversi.\n"
    "L'analisi non può essere condotta usando tutte le zone di distacco definite perché non è "
    "possibile determinare i parametri di progetto.\n"
    "L'analisi verrà condotta con le sole zone di distacco che hanno il masso di diametro "
    "maggiore.\nTali zone verranno impostate automaticamente.\nVuoi continuare?";

// One pass of the block check over the quantity q (at two decimals). 0 when the user refuses.
int PassoControllo(std::vector<cPosizione>& pos, const std::function<double(const cPosizione&)>& q,
                   const char* testo)
{
    // The first active position gives the reference value v0; with no active position there is
    // nothing to compare, and the pass succeeds.
    int primo = -1;
    for (int i = 0; i < static_cast<int>(pos.size()); ++i)
        if (pos[static_cast<size_t>(i)].Attiva) {
            primo = i;
            break;
        }
    if (primo < 0) return 1;
    const int v0 = roundint(q(pos[static_cast<size_t>(primo)]), 100);
    bool diversi = false;
    int rif = v0;
    for (const cPosizione& p : pos) {
        if (!p.Attiva) continue;
        const int v = roundint(q(p), 100);
        if (v != v0) diversi = true;
        // rif ends as the largest rounded value among active positions; for example, weights
        // 1.234, 2.5 and 2.5 give 123, 250 and 250, so diversi is true and rif is 250.
        if (v > rif) rif = v;
    }
    if (!diversi) return 1;
    if (VSMessageBox(testo, VS_MB_YESNO) != VS_IDYES) return 0;
    // Every position, inactive ones included, is active afterwards exactly when its rounded value
    // equals rif. In the example the first is switched off and the two at 2.5 stay on; an inactive
    // position at 2.5 would be switched on too.
    for (cPosizione& p : pos) p.Attiva = roundint(q(p), 100) == rif ? 1 : 0;
    return 1;
}

} // namespace

int cGestionePosizione::Add(const cPosizione& p)
{
    Pos.push_back(p);
    // The returned count is also the index of the new position plus one.
    return Count();
}

int cGestionePosizione::Add(const cPolilinea& pl)
{
    cPosizione p = cPosizione::Vuota();
    p.Area = cPoligono(&pl, 1);
    p.Tipo = 1;
    Pos.push_back(std::move(p));
    return Count();
}

int cGestionePosizione::CopiaTraslaPosizioneMasso(int t, cPoint3D d, int move, int n,
                                                  Lista<int> indici)
{
    if (move) {
        for (int k = 0; k < indici.count; ++k)
            if (Valido(Pos, indici[k])) Trasla(Pos[static_cast<size_t>(indici[k])], t, d);
        // In move mode the result is the number of indices given, whether or not each one was
        // valid.
        return indici.count;
    }
    if (n <= 0) return 0;
    int fatte = 0;
    for (int k = 0; k < indici.count; ++k) {
        if (!Valido(Pos, indici[k])) continue;
        // The source is copied out before the push_back calls, because growing Pos can reallocate
        // it and invalidate a reference into it.
        const cPosizione sorgente = Pos[static_cast<size_t>(indici[k])];
        for (int c = 1; c <= n; ++c) {
            cPosizione copia = sorgente;
            // Copy c is shifted by c times d, so n = 3 and d = (1,0,0) gives copies at +1, +2 and
            // +3 along x.
            Trasla(copia, t, d * static_cast<double>(c));
            Pos.push_back(std::move(copia));
            ++fatte;
        }
    }
    return fatte;
}

void cGestionePosizione::DelPos(int i)
{
    if (Valido(Pos, i)) Pos.erase(Pos.begin() + i);
}

int cGestionePosizione::Delete(Lista<int> indici)
{
    std::vector<int> v(indici.begin(), indici.end());
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    // Indices are sorted, deduplicated and erased from the highest down, so no erase shifts an
    // index still to be removed; for example {2,5,2} erases 5, then 2.
    for (auto it = v.rbegin(); it != v.rend(); ++it) DelPos(*it);
    return 1;
}

int cGestionePosizione::Contiene(int t, cPointR p) const
{
    // Returns the first position, in index order, whose polygon in view t contains p.
    for (int i = 0; i < Count(); ++i)
        if (Pos[static_cast<size_t>(i)].Poligono(t).Contiene(p, 1)) return i;
    return -1;
}

int cGestionePosizione::PosizioneArea() const
{
    for (const cPosizione& p : Pos)
        if (p.IsArea()) return 1;
    return 0;
}

cPointR cGestionePosizione::Baricentro(int t) const
{
    cPointR somma;
    double peso = 0.0;
    for (const cPosizione& p : Pos) {
        if (!p.Attiva) continue;
        cPointR g;
        const double a = p.Poligono(t).Area(&g);
        somma += g * a;
        peso += a;
    }
    // The centroid is weighted by polygon area over the active positions. When their total area is
    // at most 1e-8 (none active, or only degenerate polygons), the default point is returned.
    if (peso <= 1e-8) return cPointR();
    return somma / peso;
}

void cGestionePosizione::SelPol(int t, const cPoligono* sel, Lista<int>* out) const
{
    if (sel == nullptr || out == nullptr) return;
    for (int i = 0; i < Count(); ++i) {
        const cPosizione& p = Pos[static_cast<size_t>(i)];
        bool dentro;
        if (p.IsArea()) {
            // An area with no points is never selected; a start point is tested by its plan
            // projection in view t.
            dentro = p.Area.NPoint() > 0 && p.Area <= *sel;
        } else {
            dentro = sel->Contiene(cPosizione::Pianta(p.Punto, t), 1);
        }
        if (dentro) out->Add(i);
    }
}

int cGestionePosizione::GetPunto(int t, cPointR p, double tol) const
{
    int migliore = -1;
    double dmin = 0.0;
    for (int i = 0; i < Count(); ++i) {
        const cPoligono pol = Pos[static_cast<size_t>(i)].Poligono(t);
        double d = 0.0;
        if (pol.GetPunto(p, &d) < 0 || d > tol) continue;
        // The strict comparison keeps the lower index when two positions are at the same distance.
        if (migliore < 0 || d < dmin) {
            migliore = i;
            dmin = d;
        }
    }
    return migliore;
}

void cGestionePosizione::ChangePosition(int t, cPointR d, Lista<int>* indici)
{
    if (indici == nullptr) return;
    for (int k = 0; k < indici->count; ++k)
        if (Valido(Pos, (*indici)[k])) Pos[static_cast<size_t>((*indici)[k])].ChangePosition(t, d);
}

int cGestionePosizione::SpezzaLatoArea(cPointR p, double tol)
{
    for (cPosizione& pos : Pos) {
        // Only the first area that contains p and has a side within tol of it gets p inserted as a
        // new vertex.
        if (!pos.IsArea() || !pos.Area.Contiene(p, 1)) continue;
        double d = 0.0;
        if (pos.Area.GetLato(p, &d) < 0 || d > tol) continue;
        pos.Area.InsertPoint(p);
        return 1;
    }
    return 0;
}

int cGestionePosizione::SetPosizioneMassi(const cPosizione& tmpl, Lista<int> indici, const int* sw)
{
    if (sw == nullptr) return 0;
    int cambi = 0;
    // Field v takes the template's value when switch s is on and they differ at two decimals.
    auto copia100 = [&](int s, auto& v, auto nuovo) {
        if (sw[s] && roundint(v, 100) != roundint(nuovo, 100)) {
            v = nuovo;
            ++cambi;
        }
    };
    for (int k = 0; k < indici.count; ++k) {
        if (!Valido(Pos, indici[k])) continue;
        cPosizione& p = Pos[static_cast<size_t>(indici[k])];
        copia100(0, p.Punto.x, tmpl.Punto.x);
        copia100(1, p.Punto.y, tmpl.Punto.y);
        copia100(2, p.Punto.z, tmpl.Punto.z);
        for (int c = 0; c < 3; ++c) copia100(3 + c, p.NPassi[c], tmpl.NPassi[c]);
        copia100(6, p.Passi.x, tmpl.Passi.x);
        copia100(7, p.Passi.y, tmpl.Passi.y);
        copia100(8, p.Passi.z, tmpl.Passi.z);
        copia100(9, p.Velocita.x, tmpl.Velocita.x);
        copia100(10, p.Velocita.y, tmpl.Velocita.y);
        copia100(11, p.Velocita.z, tmpl.Velocita.z);
        for (int c = 0; c < 3; ++c) copia100(12 + c, p.NPassiV[c], tmpl.NPassiV[c]);
        copia100(15, p.PassiV.x, tmpl.PassiV.x);
        copia100(16, p.PassiV.y, tmpl.PassiV.y);
        copia100(17, p.PassiV.z, tmpl.PassiV.z);
        copia100(18, p.RangeVelocita.x, tmpl.RangeVelocita.x);
        copia100(19, p.RangeVelocita.y, tmpl.RangeVelocita.y);
        copia100(20, p.RangeAzimut.x, tmpl.RangeAzimut.x);
        copia100(21, p.RangeAzimut.y, tmpl.RangeAzimut.y);
        copia100(22, p.RangeElevazione.x, tmpl.RangeElevazione.x);
        copia100(23, p.RangeElevazione.y, tmpl.RangeElevazione.y);
        // From here on, fields are compared exactly rather than at two decimals.
        if (sw[24] && p.NDistacchi != tmpl.NDistacchi) {
            p.NDistacchi = tmpl.NDistacchi;
            ++cambi;
        }
        if (sw[25] && !(p.H == tmpl.H)) {
            p.H = tmpl.H;
            ++cambi;
        }
        if (sw[26] && !(p.Area ^ tmpl.Area)) {
            p.Area = tmpl.Area;
            ++cambi;
        }
        if (sw[27] && !(p.Masso.Peso == tmpl.Masso.Peso)) {
            p.Masso.Peso = tmpl.Masso.Peso;
            ++cambi;
        }
        if (sw[28] && p.Attiva != tmpl.Attiva) {
            p.Attiva = tmpl.Attiva;
            ++cambi;
        }
    }
    return cambi;
}

int cGestionePosizione::Check()
{
    if (Pos.empty()) {
        VSMessageBox("Non è stata definita la posizione iniziale di caduta massi.\n"
                     "Impossibile avviare l'analisi",
                     VS_MB_OK);
        return 0;
    }
    // A single position cannot disagree with itself, so it needs no check.
    if (Pos.size() == 1) return 1;
    // The diameter pass sees only the positions the weight pass left active. If the user refuses
    // at the second question, the activation changes made by the first pass stay.
    if (!PassoControllo(Pos, [](const cPosizione& p) { return p.Masso.Peso; }, kTestoPeso))
        return 0;
    if (!PassoControllo(Pos, [](const cPosizione& p) { return p.Masso.Diametro; }, kTestoDiametro))
        return 0;
    return 1;
}

int cGestionePosizione::Check(int t, const cPoligono& contorno) const
{
    // View 0 needs no check against the outline.
    if (t == 0) return 1;
    for (const cPosizione& p : Pos)
        if (!p.Check(contorno)) return 0;
    return 1;
}

int cGestionePosizione::Indice(const cPosizione* p) const
{
    // A pointer outside the storage of Pos gives -1.
    if (Pos.empty() || p < Pos.data() || p >= Pos.data() + Pos.size()) return -1;
    return static_cast<int>(p - Pos.data());
}

bool cGestionePosizione::Leggi(BinReader& r, int full)
{
    int32_t n = 0;
    if (!r.I32(n) || n < 0) return false;
    std::vector<cPosizione> letti;
    if (n > 0) {
        // Before memory is reserved, the reader must hold room for n records of at least the short
        // size, so a corrupt count cannot cause a huge allocation.
        if (!r.Fits(n, kPosizioneCortaBytes)) return false;
        letti.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            cPosizione p = cPosizione::Vuota();
            if (!p.Leggi(r, full)) return false;
            letti.push_back(std::move(p));
        }
    }
    // On any failure above, Pos keeps its previous contents.
    Pos = std::move(letti);
    return true;
}

void cGestionePosizione::Scrivi(BinWriter& w) const
{
    w.I32(Count());
    for (const cPosizione& p : Pos) p.Scrivi(w);
}

bool cGestionePosizione::LeggiVecchia(BinReader& r)
{
    // The older layout holds one position followed by its rigid body. The type, detachment count
    // and ranges are reset, and the result is appended rather than replacing Pos.
    cPosizione p;
    if (!p.Leggi(r, 0)) return false;
    cCorpoRigido b;
    if (!b.Leggi(r)) return false;
    p.Masso = b;
    p.Tipo = 0;
    p.NDistacchi = 0;
    p.RangeVelocita = p.RangeAzimut = p.RangeElevazione = cPointR();
    Add(p);
    return true;
}
