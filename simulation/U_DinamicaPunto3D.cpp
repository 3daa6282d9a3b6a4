// The 3D engine: set-up on the terrain model, the element helpers, the vertical section of a
// flight with the barrier spikes in it, the element a barrier span offers to an impact, and the
// passages of the flights over the elements.

#include "simulation/U_DinamicaPunto.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_Piano.h"
#include "model/U_Barriera3D.h"
#include "model/U_Globali.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Diagnostica.h"
#include "simulation/U_Contatto.h"
#include "simulation/U_PercorsoSezione.h"
#include "simulation/U_Risultati.h"

#include <algorithm>
#include <cmath>

// ------------------------------------------------------------------------------- set-up

cDinamicaPunto::cDinamicaPunto(cProfilo3D* modello, const cGestionePosizione& posizioni)
    : Opzioni(OpzAna)
{
    Imposta3D(modello, posizioni);
}

cDinamicaPunto::cDinamicaPunto(cProfilo3D* modello, const cGestionePosizione& posizioni,
                               const cOpzAnalisi& opzioni)
    : Opzioni(opzioni)
{
    Imposta3D(modello, posizioni);
}

// Binds the engine to a terrain model and resets the per-run state; with a null model there are no
// elements and no barrier boxes, and ElementoSotto then returns -1.
void cDinamicaPunto::Imposta3D(cProfilo3D* modello, const cGestionePosizione& posizioni)
{
    Terreno = modello;
    Elementi = modello != nullptr ? modello->Elementi.items : nullptr;
    NElementi = modello != nullptr ? modello->Elementi.count : 0;
    Posizioni = posizioni;
    ElementoCorrente = -1;
    // One slot per element, compared with serie_ in SetResultElemento: an element counts as newly
    // reached when its slot differs from serie_, after which the slot is stamped with serie_.
    ElementiToccati.assign(static_cast<size_t>(NElementi), 0u);
    serie_ = 0;
    barMin_.clear();
    barMax_.clear();
    if (modello == nullptr)
        return;
    // Caches each barrier's plan bounding box in the same order as Barriere, so Spuntoni can skip
    // barriers far from a flight without walking their posts; a barrier with no points keeps the
    // inverted box (1e300 to -1e300), which no flight box overlaps.
    for (const cBarriera3D& b : modello->Barriere) {
        cPointR lo(1e300, 1e300), hi(-1e300, -1e300);
        for (int i = 0; i < b.Punti.NPoint(); i++) {
            lo = cPointR(std::min(lo.x, b.Punti[i].x), std::min(lo.y, b.Punti[i].y));
            hi = cPointR(std::max(hi.x, b.Punti[i].x), std::max(hi.y, b.Punti[i].y));
        }
        barMin_.push_back(lo);
        barMax_.push_back(hi);
    }
}

int cDinamicaPunto::ElementoSotto(cPointR p) const
{
    if (Terreno == nullptr)
        return -1;
    // UsaIndiceElementi chooses between the model's indexed lookup and its plain one; both work on
    // the plan point only.
    return UsaIndiceElementi ? Terreno->GetElemento(p) : Terreno->GetElementoSemplice(p);
}

double cDinamicaPunto::QuotaElemento(int e, cPointR p) const
{
    // No bounds check on e: callers must pass a valid index into Elementi.
    return QuotaSu(Elementi[e], p);
}

double cDinamicaPunto::QuotaSu(const cElemento& E, cPointR p) const
{
    const Lista<cPoint3D>& n = Terreno->Nodi;
    // The height comes from the plane through the element's first three nodes, so each element is
    // treated as flat.
    return cPiano::SenzaSistema(n[E.Nodi[0]], n[E.Nodi[1]], n[E.Nodi[2]]).Ordinata(p);
}

// Converts the current section to a plane profile: the points (s, z) in order and one code per
// side, so Elementi ends up one shorter than Sezione.
cSezionePiano cDinamicaPunto::SezioneVolo() const
{
    cSezionePiano r;
    for (size_t i = 0; i < sez_.s.size(); i++)
        r.Sezione.AddF(cPointR(sez_.s[i], sez_.z[i]));
    const int n = sez_.NLati();
    for (int i = 0; i < n; i++)
        r.Elementi.push_back(sez_.cod[static_cast<size_t>(i)]);
    return r;
}

// ------------------------------------------------------------------------------- barriers


void cDinamicaPunto::Spuntoni(cPointR O, cPointR u, double L, std::vector<Spuntone>& out) const
{
    // Spikes are where the flight's plan segment from O to O + u*L crosses a barrier span; s is
    // the plan distance from O, which matches the section abscissa when u is a unit vector.
    out.clear();
    if (Terreno == nullptr || Terreno->Barriere.count == 0)
        return;
    const cPointR F = O + u * L;
    const cPointR lo(std::min(O.x, F.x), std::min(O.y, F.y));
    const cPointR hi(std::max(O.x, F.x), std::max(O.y, F.y));
    for (int k = 0; k < Terreno->Barriere.count; k++) {
        const size_t kk = static_cast<size_t>(k);
        // Barriers without a cached box are not filtered here and are checked span by span.
        if (kk < barMin_.size() &&
            (barMax_[kk].x < lo.x || barMin_[kk].x > hi.x || barMax_[kk].y < lo.y || barMin_[kk].y > hi.y))
            continue;
        const cBarriera3D& b = Terreno->Barriere[k];
        // Spans are bounded by both the post count and NTratti, since Altezza is indexed by the
        // span.
        for (int h = 0; h + 1 < b.Punti.NPoint() && h < b.NTratti(); h++) {
            const cPointR A = b.Punti[h], B = b.Punti[h + 1];
            cPointR q;
            if (IntersezioneSegmenti(O, F, A, B, &q) != 3)
                continue;
            Spuntone sp;
            sp.s = (q - O).Norm();
            sp.barriera = k;
            sp.tratto = h;
            sp.altezza = b.Altezza[static_cast<size_t>(h)];
            sp.inclinazione = InclinazioneApparente(b, h, u);
            out.push_back(sp);
        }
    }
    // The stable sort keeps barrier-then-span order among spikes at equal distance; AggiungiLato
    // consumes them in this order through prossimo.
    std::stable_sort(out.begin(), out.end(), [](const Spuntone& a, const Spuntone& b) { return a.s < b.s; });
}

// Appends the side (s0,z0)-(s1,z1) with code cod to sez_, splitting it at each spike foot taken
// from spunt starting at prossimo; prossimo is advanced past the spikes used, so consecutive sides
// share it.
void cDinamicaPunto::AggiungiLato(double s0, double z0, double s1, double z1, int32_t cod,
                                  const std::vector<Spuntone>& spunt, size_t& prossimo, bool fine)
{
    // Only the first side lays the section's starting point; every later side starts from the end
    // already appended.
    if (sez_.s.empty())
        sez_.Aggiungi(s0, z0);
    const double ds = s1 - s0;
    // Linear ground height along the side, returning z1 exactly at s1 and z0 on a zero-length
    // side.
    auto quota = [&](double s) { return s == s1 ? z1 : (ds != 0.0 ? z0 + (s - s0) * (z1 - z0) / ds : z0); };
    // The spikes standing on this side: their feet in [s0, s1), or at its end when the side
    // ends the section. sa: how far along the side the section has come.
    double sa = s0;
    while (prossimo < spunt.size() && (spunt[prossimo].s < s1 || (fine && spunt[prossimo].s <= s1))) {
        const Spuntone& sp = spunt[prossimo++];
        if (sp.s < sa)
            continue; // its foot lies under the back of the spike before it
        // Example: side from (0, 10) to (4, 12) with a spike at s = 1 gives zb = 10.5, and a
        // ground side to (1, 10.5) coded cod comes before the spike.
        const double zb = quota(sp.s);
        if (sp.s > sa) {
            sez_.cod.push_back(cod);
            sez_.Aggiungi(sp.s, zb);
        }
        // The wall from the foot to the top, and its back down to the ground 1 cm further on
        // (or to the side's end when that is nearer), so that no side of the ground climbs to
        // the top of the spike.
        const double lam = GradiInRadianti(sp.inclinazione);
        const int32_t cb = IEleBar + sp.barriera;
        sez_.cod.push_back(cb);
        // The inclination is in degrees from the vertical: a 2 m spike at 30 degrees puts its top
        // 1 m further along and 1.732 m up.
        sez_.Aggiungi(sp.s + sp.altezza * std::sin(lam), zb + sp.altezza * std::cos(lam));
        sa = sp.s;
        // Example: a spike at 3.995 on a side ending at 4 drops its back to (4, z1), not 4.005; a
        // spike exactly at s1 on the last side gets no back, and sa stays at its foot.
        const double sc = std::min(sp.s + 0.01, s1);
        if (sc > sp.s) {
            sez_.cod.push_back(cb);
            sez_.Aggiungi(sc, quota(sc));
            sa = sc;
        }
    }
    // Closes the side with the ground code unless a spike's back already reached s1.
    if (s1 > sa) {
        sez_.cod.push_back(cod);
        sez_.Aggiungi(s1, z1);
    }
}

// Uses the section's last abscissa as the flight length and returns the number of spikes found;
// with fewer than two points or no spikes, sez_ is left untouched.
int cDinamicaPunto::InserisciBarriere(cPointR O, cPointR u)
{
    if (sez_.s.size() < 2)
        return 0;
    std::vector<Spuntone> spunt;
    Spuntoni(O, u, sez_.s.back(), spunt);
    if (spunt.empty())
        return 0;
    // The section rebuilt side by side with the spikes in place.
    const Sezione3D terra = sez_;
    sez_.Svuota();
    size_t prossimo = 0;
    const int n = terra.NLati();
    for (int i = 0; i < n; i++) {
        const size_t k = static_cast<size_t>(i);
        AggiungiLato(terra.s[k], terra.z[k], terra.s[k + 1], terra.z[k + 1], terra.cod[k], spunt,
                     prossimo, i == n - 1);
    }
    return static_cast<int>(spunt.size());
}

// Same rebuild as InserisciBarriere, but with one spike supplied by the caller; lambda is in
// degrees, since AggiungiLato converts it.
void cDinamicaPunto::InserisciBarriera(int k, double s, double H, double, double lambda)
{
    const int n = sez_.NLati();
    if (n <= 0)
        return;
    Spuntone sp;
    sp.s = s;
    sp.barriera = k;
    sp.altezza = H;
    sp.inclinazione = lambda;
    const std::vector<Spuntone> spunt{sp};
    const Sezione3D terra = sez_;
    sez_.Svuota();
    size_t prossimo = 0;
    for (int i = 0; i < n; i++) {
        const size_t j = static_cast<size_t>(i);
        AggiungiLato(terra.s[j], terra.z[j], terra.s[j + 1], terra.z[j + 1], terra.cod[j], spunt,
                     prossimo, i == n - 1);
    }
}

cElemento cDinamicaPunto::SetElementoBarriera(int k, cPoint3D P) const
{
    cElemento E;
    // An invalid barrier index or a barrier without spans yields a default-constructed element.
    if (Terreno == nullptr || k < 0 || k >= Terreno->Barriere.count)
        return E;
    const cBarriera3D& b = Terreno->Barriere[k];
    if (b.NTratti() == 0)
        return E;
    const cPointR p(P.x, P.y);
    int h = -1;
    for (int i = 0; i + 1 < b.Punti.NPoint() && h < 0; i++)
        if (b.Punti.Lato(i) > p)
            h = i;
    // A point off the posts' line by rounding (an impact found in the flight section) belongs
    // to the span nearest to it.
    if (h < 0)
        h = b.Punti.GetLato(p);
    if (h < 0) {
        VSDiagnostic("Nessuna intersezione con la barriera");
        const int v = b.Punti.GetPunto(p);
        // Last resort: the span ending at the nearest post, or span 0 when that post is the first
        // or none is found.
        h = v > 0 ? v - 1 : 0;
    }
    // Clamps to the last span that has a height and Kr entry.
    h = std::min(h, b.NTratti() - 1);
    const cPointR a = b.Punti[h], c = b.Punti[h + 1];
    // The plane through the foot of a, the top of a and the foot of c is the vertical plane of the
    // span, provided the height is non-zero.
    const cPiano piano(cPoint3D(a, 0.0), cPoint3D(a, b.Altezza[static_cast<size_t>(h)]), cPoint3D(c, 0.0));
    E.e1 = piano.DirMassimaPendenza();
    E.e2 = piano.Versore();
    E.e3 = E.e2 ^ E.e1;
    const double kr = b.Kr[static_cast<size_t>(h)];
    E.SetRange(cPointR(kr, kr), cPointR(0.0, 0.0), cPointR(0.1, 0.1));
    return E;
}

// ------------------------------------------------------------------------------- passages

void cDinamicaPunto::SetResultElemento(int lato, const cPoint3D& P, const cPoint3D& Pi,
                                       const cPoint3D& V, const cPoint3D& A)
{
    const double vh = std::sqrt(V.x * V.x + V.y * V.y);
    // Flights with almost no horizontal speed and out-of-range sides are not recorded.
    if (vh < 1e-8 || lato < 0 || lato >= sez_.NLati())
        return;
    const size_t j = static_cast<size_t>(lato);
    const int e = sez_.cod[j];
    // Side codes outside 0..NElementi-1 are skipped; without a Passaggi list the passage goes into
    // RisCM.RisEle, which must have one entry per element.
    if (e < 0 || e >= NElementi || (Passaggi == nullptr && static_cast<int>(RisCM.RisEle.size()) != NElementi))
        return;
    const double sm = (sez_.s[j] + sez_.s[j + 1]) / 2.0;
    // The sample point lies along the horizontal velocity at plan distance delta from P, never
    // beyond Pi and never beyond the side's mid-abscissa.
    const double delta = std::min(sm, std::sqrt((Pi.x - P.x) * (Pi.x - P.x) + (Pi.y - P.y) * (Pi.y - P.y)));
    const double t = delta / vh;
    // Constant-acceleration flight evaluated at t = delta / vh; p.h is then the height above the
    // element's plane at that point.
    const double zb = P.z + V.z * t + 0.5 * A.z * t * t;
    const cPointR dir(V.x / vh, V.y / vh);
    const double zg = QuotaElemento(e, cPointR(P.x, P.y) + dir * delta);
    PassaggioElemento p;
    p.elemento = e;
    p.h = zb - zg;
    p.v = (V + A * t).Norm();
    // Example with Massa 100, GRAVITA 9.81, v = 10, h = 2: ec = 0.5*100*100*9.81/1000 = 49.05 and
    // et = (100/19.62 + 2)*100*96.24/1000 ≈ 68.30, so et adds 19.25 for the height.
    p.ec = 0.5 * p.v * p.v * Massa * GRAVITA / 1000.0;
    p.et = (p.v * p.v / (2.0 * GRAVITA) + p.h) * Massa * GRAVITA * GRAVITA / 1000.0;
    // Flags the first passage over element e within the current serie_; later passages in the same
    // series count only in the totals.
    p.primo = ElementiToccati[static_cast<size_t>(e)] != serie_;
    ElementiToccati[static_cast<size_t>(e)] = serie_;
    if (Passaggi != nullptr)
        Passaggi->push_back(p);
    else
        AggiungiPassaggio(RisCM.RisEle[static_cast<size_t>(e)], p);
}

// Accumulates sums and sums of squares, so means and variances can be derived later from
// NPassaggi; NMassi counts first passages only.
void cDinamicaPunto::AggiungiPassaggio(cRisElemento& r, const PassaggioElemento& p)
{
    if (p.primo)
        r.NMassi++;
    r.NPassaggi++;
    r.Vmax = std::max(r.Vmax, p.v);
    r.Vmed += p.v;
    r.Vvar += p.v * p.v;
    r.Ecmax = std::max(r.Ecmax, p.ec);
    r.Ecmed += p.ec;
    r.Ecvar += p.ec * p.ec;
    r.Etmax = std::max(r.Etmax, p.et);
    r.Etmed += p.et;
    r.Etvar += p.et * p.et;
    r.Hmax = std::max(r.Hmax, p.h);
    r.Hmed += p.h;
    r.Hvar += p.h * p.h;
    r.ListaH.Add(p.h);
    r.ListaV.Add(p.v);
}
