#include "simulation/U_DinamicaPunto.h"

#include "geometry/U_GeoPunti.h"
#include "simulation/U_Contatto.h"
#include "geometry/U_Numerici.h"
#include "model/U_Globali.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

// Sides of the index leaves.
constexpr int LATI_PER_FOGLIA = 4;

// Lowest index among equal values: (d, i) < (best, bestIndex).
inline bool Migliore(double d, int i, double best, int bestIndex)
{
    return d < best || (d == best && i < bestIndex);
}

// Index walk in the order of the abscissas.
constexpr auto DaSinistra = [](const auto&) { return true; };

// Distance of P from the box of an index node (0 inside it).
template <class Nodo>
double DistanzaRiquadro(const Nodo& nd, cPointR P)
{
    const double dx = std::max({nd.xmin - P.x, 0.0, P.x - nd.xmax});
    const double dy = std::max({nd.ymin - P.y, 0.0, P.y - nd.ymax});
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

// ------------------------------------------------------------------------------- set-up

cDinamicaPunto::cDinamicaPunto(const cProfilo& profilo, const cGestionePosizione& posizioni)
    : Opzioni(OpzAna)
{
    Imposta(profilo, posizioni);
}

cDinamicaPunto::cDinamicaPunto(const cProfilo& profilo, const cGestionePosizione& posizioni,
                               const cOpzAnalisi& opzioni)
    : Opzioni(opzioni)
{
    Imposta(profilo, posizioni);
}

cDinamicaPunto::~cDinamicaPunto()
{
    if (FileMoto != nullptr)
        std::fclose(FileMoto);
}

std::unique_ptr<cDinamicaPunto> cDinamicaPunto::Copia() const
{
    std::unique_ptr<cDinamicaPunto> c(new cDinamicaPunto(*this));
    c->FileMoto = nullptr;
    c->ErroreFileMoto = false;
    c->RecordMoto = nullptr;
    c->Passaggi = nullptr;
    return c;
}

void cDinamicaPunto::Imposta(const cProfilo& profilo, const cGestionePosizione& posizioni)
{
    ProfiloCalcolo = profilo;
    Posizioni = posizioni;
    cPolilinea& pl = ProfiloCalcolo.Punti;
    const int nLati = pl.NPoint() - 1;
    Kt.Delete();
    Kn.Delete();
    Phi.Delete();
    for (int i = 0; i < nLati; i++) {
        Kt.Add(i < profilo.Kt.count ? profilo.Kt[i] : cPointR());
        Kn.Add(i < profilo.Kn.count ? profilo.Kn[i] : cPointR());
        const cPointR phi = i < profilo.Phi.count ? profilo.Phi[i] : cPointR();
        Phi.Add(cPointR(phi.x * GRADI_RADIANTI, phi.y * GRADI_RADIANTI));
    }
    // The nearly straight vertices go first, so that the ends are lengthened along the sides
    // that replace them.
    SemplificaTerreno();
    if (pl.NPoint() >= 2)
        pl.Prolunga(1000.0, false);
    CodiciLati.assign(static_cast<size_t>(std::max(0, pl.NPoint() - 1)), -1);
    if (ProfiloCalcolo.NBarriere() > 0)
        SetBarriere();
    else
        CostruisciLati();
}

void cDinamicaPunto::SemplificaTerreno()
{
    cPolilinea& pl = ProfiloCalcolo.Punti;
    const int n = pl.NPoint();
    fusi_.assign(static_cast<size_t>(std::max(0, n - 1)), 0);
    if (n < 3)
        return;
    // A vertex stays where the material changes and at both ends of every side a barrier
    // stands on, so that the spikes rise from the drawn ground.
    std::vector<char> fissi(static_cast<size_t>(n), 0);
    for (int i = 1; i + 1 < n; i++)
        fissi[static_cast<size_t>(i)] = !(Kt[i - 1] == Kt[i] && Kn[i - 1] == Kn[i] && Phi[i - 1] == Phi[i]);
    for (const cBarriera& b : ProfiloCalcolo.Barriere)
        for (int i = 0; i + 1 < n; i++)
            if (b.X >= std::min(pl[i].x, pl[i + 1].x) - 0.001 && b.X <= std::max(pl[i].x, pl[i + 1].x) + 0.001)
                fissi[static_cast<size_t>(i)] = fissi[static_cast<size_t>(i + 1)] = 1;
    const std::vector<int> tenuti = VerticiDaTenere(pl, fissi);
    if (static_cast<int>(tenuti.size()) == n)
        return;

    // The kept vertices with the ranges of the sides they start; the profile's own per-point
    // lists follow, so that the copy stays consistent.
    const int m = static_cast<int>(tenuti.size());
    const cPolilinea disegnata = pl;
    const LPointR kt = Kt, kn = Kn, phi = Phi;
    cProfilo& pc = ProfiloCalcolo;
    const LPointR pKt = pc.Kt, pKn = pc.Kn, pPhi = pc.Phi;
    const std::vector<int32_t> materiali = pc.Materiali;
    std::vector<cPointR> punti;
    punti.reserve(static_cast<size_t>(m));
    for (int i : tenuti)
        punti.push_back(disegnata[i]);
    pl = cPolilinea(punti.data(), m);
    Kt.Delete();
    Kn.Delete();
    Phi.Delete();
    pc.Kt.Delete();
    pc.Kn.Delete();
    pc.Phi.Delete();
    pc.Materiali.clear();
    fusi_.assign(static_cast<size_t>(m - 1), 0);
    for (int k = 0; k < m; k++) {
        const int i = tenuti[static_cast<size_t>(k)];
        if (k + 1 < m) {
            Kt.Add(kt[i]);
            Kn.Add(kn[i]);
            Phi.Add(phi[i]);
            fusi_[static_cast<size_t>(k)] = tenuti[static_cast<size_t>(k + 1)] - i > 1;
        }
        if (i < pKt.count)
            pc.Kt.Add(pKt[i]);
        if (i < pKn.count)
            pc.Kn.Add(pKn[i]);
        if (i < pPhi.count)
            pc.Phi.Add(pPhi[i]);
        if (i < static_cast<int>(materiali.size()))
            pc.Materiali.push_back(materiali[static_cast<size_t>(i)]);
    }
}

void cDinamicaPunto::SetBarriere()
{
    cPolilinea& pl = ProfiloCalcolo.Punti;
    // The polyline and the ranges before the spikes.
    const cPolilinea originale = pl;
    const LPointR ktOrig = Kt, knOrig = Kn, phiOrig = Phi;
    std::vector<char> fusiOrig = fusi_;
    fusiOrig.resize(static_cast<size_t>(std::max(0, pl.NPoint() - 1)), 0);

    // The side of the polyline before the spikes that each side comes from (-1: a spike side).
    std::vector<int> origine(static_cast<size_t>(std::max(0, pl.NPoint() - 1)));
    std::iota(origine.begin(), origine.end(), 0);

    // Each barrier becomes a spike B, T, R: the wall B -> T, the back T -> R and a 0.02-m gap.
    for (int b = 0; b < ProfiloCalcolo.NBarriere(); b++) {
        const cBarriera& bar = ProfiloCalcolo.Barriere[static_cast<size_t>(b)];
        double y = 0.0;
        if (!ProfiloCalcolo.OrdinataBarriera(b, y, nullptr)) {
            VSDiagnostic("Barriera " + std::to_string(b + 1) + " fuori dal profilo di calcolo");
            continue;
        }
        const cPointR B(bar.X, y);
        // The side that holds the base; a base on an existing vertex goes after that vertex
        // (the side starting there), leaving a side of zero length before the spike.
        const cPolilinea& pc = pl;
        int s = -1, sFine = -1;
        for (int i = 0; i + 1 < pc.NPoint() && s < 0; i++) {
            const cSegmento lato = pc.Lato(i);
            if (!(lato > B))
                continue;
            if (!(lato.P2 && B))
                s = i;
            else if (sFine < 0)
                sFine = i;
        }
        if (s < 0)
            s = sFine;
        if (s < 0) {
            VSDiagnostic("Barriera " + std::to_string(b + 1) + " fuori dal profilo di calcolo");
            continue;
        }
        const cPointR u = pc.VersLato(s);
        const int o = origine[static_cast<size_t>(s)];
        pl.AddPos(s + 1, B);
        s++;
        const double teta = bar.Inclinazione * GRADI_RADIANTI;
        const cPointR T = B + u * 0.01 + cPointR(std::sin(teta), std::cos(teta)) * bar.Altezza;
        const cPointR R = B + u * 0.02;
        pl.AddPos(s + 1, T);
        pl.AddPos(s + 2, R);
        // Sides s - 1 and s + 2 keep the ground they come from; s and s + 1 are the spike.
        origine.insert(origine.begin() + s, {-1, -1, o});
    }

    const cPolilinea& pc = pl;
    const int nLati = pc.NPoint() - 1;
    Kt.Delete();
    Kn.Delete();
    Phi.Delete();
    CodiciLati.assign(nLati > 0 ? static_cast<size_t>(nLati) : 0, -1);
    fusi_.assign(nLati > 0 ? static_cast<size_t>(nLati) : 0, 0);
    for (int i = 0; i < nLati; i++) {
        const cPointR M = pc.GetMidLato(i);
        // The first side of the polyline before the spikes that holds M: ground. Only the side
        // this one comes from, and the one before it (M on their shared vertex), can hold it.
        int f = -1;
        const int c = i < static_cast<int>(origine.size()) ? origine[static_cast<size_t>(i)] : -1;
        if (c >= 0) {
            if (c >= 1 && originale.Lato(c - 1) > M)
                f = c - 1;
            else
                f = c;
        }
        if (f >= 0) {
            fusi_[static_cast<size_t>(i)] = fusiOrig[static_cast<size_t>(f)];
            Kt.Add(ktOrig[f]);
            Kn.Add(knOrig[f]);
            Phi.Add(phiOrig[f]);
            continue;
        }
        int g = ProfiloCalcolo.GetBarriera(M);
        if (g < 0) {
            // No foot within the profile's range: the nearest foot whatever its position.
            double best = 1e300;
            for (int k = 0; k < ProfiloCalcolo.NBarriere(); k++) {
                const cBarriera& bk = ProfiloCalcolo.Barriere[static_cast<size_t>(k)];
                const double d = (cPointR(bk.X, bk.QuotaBase) - M).Norm();
                if (d < best) {
                    best = d;
                    g = k;
                }
            }
        }
        const double kr = ProfiloCalcolo.Barriere[static_cast<size_t>(g)].Kr;
        CodiciLati[static_cast<size_t>(i)] = g;
        Kt.Add(cPointR(kr, kr));
        Kn.Add(cPointR(kr, kr));
        Phi.Add(cPointR(0.1, 0.1));
    }
    CostruisciLati();
}

int cDinamicaPunto::GetBarriera(int lato) const
{
    if (lato < 0 || lato >= static_cast<int>(CodiciLati.size()))
        return -1;
    return CodiciLati[static_cast<size_t>(lato)];
}

// ------------------------------------------------------------------------------- side index

void cDinamicaPunto::CostruisciLati()
{
    const cPolilinea& pl = ProfiloCalcolo.Punti;
    const int n = pl.NPoint() - 1;
    lati_.clear();
    versori_.clear();
    lunghezze_.clear();
    fusi_.resize(static_cast<size_t>(std::max(0, n)), 0);
    nodi_.clear();
    ordine_.clear();
    if (n <= 0)
        return;
    lati_.reserve(static_cast<size_t>(n));
    versori_.reserve(static_cast<size_t>(n));
    lunghezze_.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        lati_.push_back(pl.Lato(i));
        versori_.push_back(pl.VersLato(i));
        lunghezze_.push_back(lati_.back().Norm());
    }
    ordine_.resize(static_cast<size_t>(n));
    std::iota(ordine_.begin(), ordine_.end(), 0);
    // Sides ordered by the middle of their abscissa span (ties by index).
    std::stable_sort(ordine_.begin(), ordine_.end(), [this](int a, int b) {
        const cSegmento& sa = lati_[static_cast<size_t>(a)];
        const cSegmento& sb = lati_[static_cast<size_t>(b)];
        return (sa.P1.x + sa.P2.x) < (sb.P1.x + sb.P2.x);
    });
    nodi_.reserve(static_cast<size_t>(2 * (n / LATI_PER_FOGLIA + 1)));
    CostruisciNodo(0, n);
}

int cDinamicaPunto::CostruisciNodo(int primo, int n)
{
    const int indice = static_cast<int>(nodi_.size());
    nodi_.emplace_back(); // filled once the children have their places
    NodoLati box;
    box.primo = primo;
    box.n = n;
    for (int k = primo; k < primo + n; k++) {
        const cSegmento& s = lati_[static_cast<size_t>(ordine_[static_cast<size_t>(k)])];
        box.xmin = std::min({box.xmin, s.P1.x, s.P2.x});
        box.xmax = std::max({box.xmax, s.P1.x, s.P2.x});
        box.ymin = std::min({box.ymin, s.P1.y, s.P2.y});
        box.ymax = std::max({box.ymax, s.P1.y, s.P2.y});
    }
    box.tolX = 1e-5 + 1e-12 * std::max(std::fabs(box.xmin), std::fabs(box.xmax));
    box.xa = box.xmin - box.tolX;
    box.xb = box.xmax + box.tolX;
    box.x2 = std::max(box.xa * box.xa, box.xb * box.xb);
    box.radiceX2 = std::sqrt(box.x2);
    if (n > LATI_PER_FOGLIA) {
        const int meta = n / 2;
        box.sx = CostruisciNodo(primo, meta);
        box.dx = CostruisciNodo(primo + meta, n - meta);
    }
    nodi_[static_cast<size_t>(indice)] = box;
    return indice;
}

bool cDinamicaPunto::Degenere(int lato) const
{
    return lunghezze_[static_cast<size_t>(lato)] < 1e-9;
}

int cDinamicaPunto::LatoValido(int lato, int dir) const
{
    const int n = NLati();
    while (lato >= 0 && lato < n && Degenere(lato))
        lato += dir;
    return (lato >= 0 && lato < n) ? lato : -1;
}

template <class Salta, class Visita, class PrimaSinistra>
void cDinamicaPunto::VisitaIndice(Salta salta, Visita visita, PrimaSinistra primaSinistra) const
{
    if (nodi_.empty())
        return;
    int pila[PROFONDITA_PILA];
    int cima = 0;
    pila[cima++] = 0;
    while (cima > 0) {
        const NodoLati& nd = nodi_[static_cast<size_t>(pila[--cima])];
        if (salta(nd))
            continue;
        if (nd.sx >= 0) {
            // The child to visit first goes on top.
            const bool sinistra = primaSinistra(nd);
            pila[cima++] = sinistra ? nd.dx : nd.sx;
            pila[cima++] = sinistra ? nd.sx : nd.dx;
            continue;
        }
        for (int k = nd.primo; k < nd.primo + nd.n; k++)
            visita(ordine_[static_cast<size_t>(k)]);
    }
}

int cDinamicaPunto::VerticeDi(cPointR P, double toll) const
{
    const int n = NLati();
    if (n <= 0)
        return -1;
    // The vertex test: near-equality, or a distance within toll when one is given.
    auto coincide = [&](const cPointR& v) { return toll < 0.0 ? (v && P) : (v - P).Norm() <= toll; };
    if (!UsaIndiceLati) {
        for (int k = 0; k <= n; k++) {
            const cPointR& v = k < n ? lati_[static_cast<size_t>(k)].P1
                                     : lati_[static_cast<size_t>(n - 1)].P2;
            if (coincide(v))
                return k;
        }
        return -1;
    }
    int best = -1;
    const double tol = std::max(1e-7, 2.0 * toll);
    VisitaIndice(
        [&](const NodoLati& nd) {
            return P.x < nd.xmin - tol || P.x > nd.xmax + tol || P.y < nd.ymin - tol ||
                   P.y > nd.ymax + tol;
        },
        [&](int i) {
            const cSegmento& s = lati_[static_cast<size_t>(i)];
            if (coincide(s.P1) && (best < 0 || i < best))
                best = i;
            if (coincide(s.P2) && (best < 0 || i + 1 < best))
                best = i + 1;
        },
        DaSinistra);
    return best;
}

namespace {

// Distance of P from the line of the side when the foot falls on it (the rule of the
// polyline's side search), else a negative value.
inline double DistanzaLato(const cSegmento& s, cPointR P) { return DistanzaSulLato(s.P1, s.P2, P); }

// Elevation of a non-vertical side at x (compared at 1/1000 m) spanning x; false otherwise.
// The millimetres stay doubles: far coordinates do not overflow an int.
inline bool QuotaLato(const cSegmento& s, double x, double& y)
{
    const double ra = doubleround(s.P1.x * 1000.0);
    const double rb = doubleround(s.P2.x * 1000.0);
    if (ra == rb)
        return false;
    const double rx = doubleround(x * 1000.0);
    if (rx < std::min(ra, rb) || rx > std::max(ra, rb))
        return false;
    y = QuotaSuRetta(s.P1, s.P2, x);
    return true;
}

} // namespace

int cDinamicaPunto::LatoDi(cPointR P) const
{
    const int n = NLati();
    double best = 1e300;
    int lato = -1;
    if (!UsaIndiceLati) {
        for (int i = 0; i < n; i++) {
            const double d = DistanzaLato(lati_[static_cast<size_t>(i)], P);
            if (d >= 0.0 && d < best) {
                best = d;
                lato = i;
            }
        }
        return lato;
    }
    VisitaIndice(
        [&](const NodoLati& nd) { return DistanzaRiquadro(nd, P) > best * (1.0 + 1e-9) + 1e-9; },
        [&](int i) {
            const double d = DistanzaLato(lati_[static_cast<size_t>(i)], P);
            if (d >= 0.0 && Migliore(d, i, best, lato < 0 ? n : lato)) {
                best = d;
                lato = i;
            }
        },
        // The child nearer to P first: the side found there bounds the rest of the walk.
        [&](const NodoLati& nd) {
            return DistanzaRiquadro(nodi_[static_cast<size_t>(nd.sx)], P) <=
                   DistanzaRiquadro(nodi_[static_cast<size_t>(nd.dx)], P);
        });
    return lato;
}

int cDinamicaPunto::LatoSotto(double x, double& y) const
{
    const int n = NLati();
    double best = -1e300;
    int lato = -1;
    if (!UsaIndiceLati) {
        for (int i = 0; i < n; i++) {
            double q = 0.0;
            if (QuotaLato(lati_[static_cast<size_t>(i)], x, q) && q > best) {
                best = q;
                lato = i;
            }
        }
    } else {
        VisitaIndice(
            [&](const NodoLati& nd) { return x < nd.xmin - 0.001 || x > nd.xmax + 0.001; },
            [&](int i) {
                double q = 0.0;
                if (QuotaLato(lati_[static_cast<size_t>(i)], x, q) &&
                    (q > best || (q == best && i < lato))) {
                    best = q;
                    lato = i;
                }
            },
            DaSinistra);
    }
    if (lato >= 0)
        y = best;
    return lato;
}

// ------------------------------------------------------------------------------- flight

int cDinamicaPunto::CoefficientiParabola(cPointR P, cPointR V, cPointR A)
{
    const double r = V.y / V.x;
    a2 = 0.5 * A.y / (V.x * V.x);
    a1 = r - A.y * P.x / (V.x * V.x);
    a0 = P.y - r * P.x + 0.5 * A.y * (P.x / V.x) * (P.x / V.x);
    return 1;
}

namespace {

// Signed distance of Q from the line of the side, positive on its left (the open side of the
// profile, whose ground lies to the right of its direction of travel).
inline double Scostamento(const cSegmento& seg, cPointR t, cPointR Q) { return t ^ (Q - seg.P1); }

// Tolerance within which a start point counts as a vertex of a side.
constexpr double TOLL_VERTICE = 1e-9;

} // namespace

cPointR cDinamicaPunto::PuntoDopo(cPointR P, cPointR V) const
{
    // The flight one millisecond on; the curve's acceleration is 2 a2 Vx^2 (vertical).
    const double tau = 0.001;
    return cPointR(P.x + V.x * tau, P.y + V.y * tau + a2 * V.x * V.x * tau * tau);
}

bool cDinamicaPunto::EntraNelLato(cPointR P, cPointR V, const cSegmento& seg) const
{
    if (seg.Norm() < 1e-9)
        return false;
    if ((P - seg.P1).Norm2() <= TOLL_VERTICE * TOLL_VERTICE ||
        (P - seg.P2).Norm2() <= TOLL_VERTICE * TOLL_VERTICE)
        return false;
    return EntraDaDentro(P, V, seg, seg.Vers());
}

bool cDinamicaPunto::EntraDaDentro(cPointR P, cPointR V, const cSegmento& seg, cPointR t) const
{
    // A millisecond on the flight is right of the side's line, and P lies on the side (the
    // cheaper test first).
    return Scostamento(seg, t, PuntoDopo(P, V)) < 0.0 && (seg > P);
}

bool cDinamicaPunto::EntraNelLato(cPointR P, cPointR V, int lato) const
{
    const cSegmento& seg = lati_[static_cast<size_t>(lato)];
    if (Degenere(lato))
        return false;
    int vicino = -1;
    if ((P - seg.P1).Norm2() <= TOLL_VERTICE * TOLL_VERTICE)
        vicino = LatoValido(lato - 1, -1);
    else if ((P - seg.P2).Norm2() <= TOLL_VERTICE * TOLL_VERTICE)
        vicino = LatoValido(lato + 1, 1);
    else
        return EntraDaDentro(P, V, seg, versori_[static_cast<size_t>(lato)]);
    // At a vertex: the ground near it is what lies right of both sides at a convex corner,
    // right of either side at a concave one. The flight enters it at once when, a millisecond
    // on, it is in that ground and right of this side.
    const cPointR Q = PuntoDopo(P, V);
    const cPointR t = versori_[static_cast<size_t>(lato)];
    const double s = Scostamento(seg, t, Q);
    if (!(s < 0.0))
        return false;
    if (vicino < 0)
        return true;
    const cSegmento& altro = lati_[static_cast<size_t>(vicino)];
    const cPointR t2 = versori_[static_cast<size_t>(vicino)];
    const double s2 = Scostamento(altro, t2, Q);
    // The side arriving at the vertex and the side leaving it.
    const cPointR tA = vicino < lato ? t2 : t;
    const cPointR tB = vicino < lato ? t : t2;
    const bool convesso = (tA ^ tB) < 0.0;
    return convesso ? s2 < 0.0 : true;
}

int cDinamicaPunto::IntersezioneLatoTraiettoria(cPointR P, cPointR V, const cSegmento& seg,
                                                cPointR& X) const
{
    double m = 0.0, q = 0.0;
    // A flight that starts inside the side and runs into it meets it at once.
    if (seg.EquazioneRetta(m, q) && EntraNelLato(P, V, seg)) {
        X = cPointR(P.x, seg.P1.y + m * (P.x - seg.P1.x));
        return 1;
    }
    return RadiciLato(P, V, seg, seg.Vers(), X);
}

int cDinamicaPunto::RadiciLato(cPointR P, cPointR V, const cSegmento& seg, cPointR t,
                               cPointR& X) const
{
    double m = 0.0, q = 0.0;
    if (!seg.EquazioneRetta(m, q)) {
        const cPointR Q(q, a0 + a1 * q + a2 * q * q);
        X = Q;
        if (Q && P)
            return 0;
        return seg > Q ? 1 : 0;
    }
    const cPointR S = seg.P1;
    if (std::fabs(t ^ (P - S)) <= 1e-9) {
        // The flight starts on the side's line: one meeting is the start itself, the other
        // comes when the offset (V.n) tau + (A.n) tau^2 / 2 is back to 0. A velocity along
        // the line (within rounding) lifts off nowhere.
        const cPointR n(-t.y, t.x);
        const double vn = V * n;
        const double an = 2.0 * a2 * V.x * V.x * n.y;
        if (vn > 1e-9 * V.Norm() && an < 0.0) {
            const double x = P.x + V.x * (-2.0 * vn / an);
            const cPointR Q(x, S.y + m * (x - S.x));
            if (seg > Q) {
                X = Q;
                return 1;
            }
        }
        return 0;
    }
    double radici[2];
    if (!RadiciCurvaRetta(a0, a1, a2, m, q, radici[0], radici[1]))
        return 0;
    // A meeting ahead of P counts however soon it comes.
    for (double r : radici) {
        const double tau = (r - P.x) / V.x;
        if (tau > 0.0) {
            const cPointR Q(r, S.y + m * (r - S.x));
            if ((seg > Q) && !(Q && P)) {
                X = Q;
                return 1;
            }
        }
    }
    return 0;
}

int cDinamicaPunto::IntersezioneLato(int lato, cPointR P, cPointR V, cPointR& X) const
{
    const cSegmento& seg = lati_[static_cast<size_t>(lato)];
    if (EntraNelLato(P, V, lato)) {
        double m = 0.0, q = 0.0;
        const bool vertice = (P - seg.P1).Norm2() <= TOLL_VERTICE * TOLL_VERTICE ||
                             (P - seg.P2).Norm2() <= TOLL_VERTICE * TOLL_VERTICE;
        X = (!vertice && seg.EquazioneRetta(m, q)) ? cPointR(P.x, seg.P1.y + m * (P.x - seg.P1.x))
                                                    : P;
        return 1;
    }
    return RadiciLato(P, V, seg, versori_[static_cast<size_t>(lato)], X);
}

int cDinamicaPunto::IntersezioneProfiloSemplice(cPointR P, cPointR V, cPointR& X)
{
    double tmin = 1e20;
    int lato = -1;
    cPointR Q;
    for (int i = 0; i < NLati(); i++) {
        if (IntersezioneLato(i, P, V, Q)) {
            const double tau = (Q.x - P.x) / V.x;
            if (tau >= 0.0 && tau < tmin) {
                lato = i;
                X = Q;
                tmin = tau;
            }
        }
    }
    return lato;
}

int cDinamicaPunto::IntersezioneProfiloIndice(cPointR P, cPointR V, cPointR& X)
{
    const int n = NLati();
    if (n <= 0)
        return -1;
    const bool avanti = V.x > 0.0;
    double tmin = 1e20;
    int lato = -1;
    double xMeglio = avanti ? 1e300 : -1e300; // abscissa of the best meeting so far
    cPointR Q;
    // The abscissa of the curve's vertex and the sizes of its coefficients.
    const double xv = a2 != 0.0 ? -a1 / (2.0 * a2) : 0.0;
    const double c0 = std::fabs(a0), c1 = std::fabs(a1), c2 = std::fabs(a2);
    auto salta = [&](const NodoLati& nd) {
        const double tolX = nd.tolX;
        // Only what lies ahead of P and not beyond the best meeting can win.
        if (avanti ? (nd.xmax < P.x - tolX || nd.xmin > xMeglio + tolX)
                   : (nd.xmin > P.x + tolX || nd.xmax < xMeglio - tolX))
            return true;
        // The curve over the node's span: skip when it runs clearly above or below every side.
        const double xa = nd.xa, xb = nd.xb;
        const double ya = a0 + a1 * xa + a2 * xa * xa;
        const double yb = a0 + a1 * xb + a2 * xb * xb;
        double ymin = std::min(ya, yb), ymax = std::max(ya, yb);
        if (a2 != 0.0 && xv > xa && xv < xb) {
            const double yv = a0 + a1 * xv + a2 * xv * xv;
            ymin = std::min(ymin, yv);
            ymax = std::max(ymax, yv);
        }
        const double margine = 1e-4 + 1e-9 * (c0 + c1 * nd.radiceX2 + c2 * nd.x2);
        return ymin > nd.ymax + margine || ymax < nd.ymin - margine;
    };
    auto visita = [&](int i) {
        if (IntersezioneLato(i, P, V, Q)) {
            const double tau = (Q.x - P.x) / V.x;
            if (tau >= 0.0 && Migliore(tau, i, tmin, lato < 0 ? n : lato)) {
                lato = i;
                X = Q;
                tmin = tau;
                xMeglio = Q.x;
            }
        }
    };
    // The child nearer to P along the flight first.
    VisitaIndice(salta, visita, [avanti](const NodoLati&) { return avanti; });
    return lato;
}

int cDinamicaPunto::GetIntersezioneProfilo(cPointR P, cPointR V, cPointR A, cPointR& X)
{
    a0 = a1 = a2 = 0.0;
    if (V.x == 0.0 || TipoMoto != MOTO_VOLO) {
        if (TipoMoto == MOTO_VERTICE && latoVertice_ >= 0) {
            // At a vertex reached along a side: the side beyond it in the direction of motion.
            X = P;
            return latoVertice_;
        }
        if (V.x != 0.0) {
            X = P;
            const int k = VerticeDi(P);
            if (k < 0)
                return -1;
            return V.x > 0.0 ? LatoValido(k, 1) : LatoValido(k - 1, -1);
        }
        // Vertical fall.
        double y = P.y;
        const int s = LatoSotto(P.x, y);
        X = cPointR(P.x, y);
        return s;
    }
    CoefficientiParabola(P, V, A);
    return UsaIndiceLati ? IntersezioneProfiloIndice(P, V, X)
                         : IntersezioneProfiloSemplice(P, V, X);
}

double cDinamicaPunto::Estrai(double lo, double hi) { return lo + (hi - lo) * VSRandFraction(); }

double cDinamicaPunto::MotoRimbalzo(cPointR P, cPointR V, cPointR A, cPointR& Pi, cPointR& Vr,
                                    int, double* kt, double* kn, int replay)
{
    const bool volo = V.x != 0.0 && TipoMoto == MOTO_VOLO;
    cPointR X;
    const int s = GetIntersezioneProfilo(P, V, A, X);
    latoVertice_ = -1;
    if (s < 0) {
        RisTra2D = ESITO_NON_CALCOLATA;
        TipoMoto = MOTO_FINE;
        return 0.0;
    }
    const cPointR t = versori_[static_cast<size_t>(s)];
    const cPointR n(-t.y, t.x);
    // A fall from rest takes sqrt(2 dy / g); a block thrown straight up or down takes the
    // root of the uniformly accelerated motion instead.
    double tempo = 0.0;
    if (volo)
        tempo = (X.x - P.x) / V.x;
    else if (V.y == 0.0 || TipoMoto == MOTO_VERTICE)
        tempo = std::sqrt(std::fabs(2.0 * (X.y - P.y) / A.y));
    else
        tempo = GetTime(P, X, V, A);
    const cPointR Vi = (TipoMoto == MOTO_VERTICE) ? V : V + A * tempo;
    VImpatto = Vi;

    const cPointR rt = Kt[s], rn = Kn[s];
    double ct = rt.x, cn = rn.x;
    if (replay) {
        if (kt != nullptr)
            ct = *kt;
        if (kn != nullptr)
            cn = *kn;
    } else {
        if (Opzioni.TipoAnalisi == 1) {
            if (Opzioni.VarKt)
                ct = Estrai(rt.x, rt.y);
            if (Opzioni.VarKn)
                cn = Estrai(rn.x, rn.y);
        }
        if (kt != nullptr)
            *kt = ct;
        if (kn != nullptr)
            *kn = cn;
    }

    Vr = t * (ct * (Vi * t)) - n * (cn * (Vi * n));
    Pi = X;
    if (CodiciLati[static_cast<size_t>(s)] != -1 && IdBarriera == -1)
        IdBarriera = CodiciLati[static_cast<size_t>(s)];
    const bool corto = (Pi - P).Norm() < 0.5 && TipoMoto != MOTO_VERTICE;
    TipoMoto = MOTO_VOLO;
    const double vr = Vr.Norm();
    if (vr >= 0.01) {
        const double c = std::fabs(t * (Vr / vr));
        if (roundint(c, 10000) == 0 &&
            (vr < VELOCITA_ARRESTO || (Vr.y > 0.0 && std::fabs(Vr.x) <= 1e-6 * vr))) {
            // A rebound straight back along the normal, slower than a block at rest, or rising
            // straight up to fall back onto this point and repeat the rebound there (a vertical
            // fall on level ground): the block has stopped where it landed. Faster rebounds
            // along the normal fly on or go along the side like any other.
            Vr = cPointR(0.0, 0.0);
            Arresto = 1;
            TipoMoto = MOTO_ROTOLAMENTO;
            return tempo;
        }
        // A rebound that leaves the side flies on. One along the side goes on along it at
        // once: as a flight it would start on the side's line and land on it at once, taking
        // Kt a second time.
        const bool lungoLato = std::fabs(c - 1.0) < 1e-6;
        if (!lungoLato && !corto)
            return tempo;
        const double segno = (t * Vr) >= 0.0 ? 1.0 : -1.0;
        Vr = t * (vr * segno);
    }
    TipoMoto = MOTO_ROTOLAMENTO;
    return tempo;
}

// ------------------------------------------------------------------------------- rigid block

int cCorpoRigido::IntersezioneSegmento(cSegmento& seg, cPointR& C, cPointR& D, cPointR& E,
                                       double& ang)
{
    const cPointR O(Posizione.x, Posizione.z);
    const double psi = Rotazione.y;
    const cPointR asse = O + cPointR(std::cos(psi), std::sin(psi));
    const cPointR L1 = GlobaleToLocale(O, asse, seg.P1);
    const cPointR L2 = GlobaleToLocale(O, asse, seg.P2);
    const double a = A, b = B;
    cPointR G1, G2;
    if (std::fabs(L2.x - L1.x) <= 1e-16) {
        // The side is parallel to the block's second axis: x = c.
        const double c = L1.x;
        const double r = 1.0 - (c * c) / (a * a);
        if (a == 0.0 || r < 0.0)
            return 0;
        const double y = b * std::sqrt(r);
        G1 = LocaleToGlobale(O, asse, cPointR(c, -y));
        G2 = LocaleToGlobale(O, asse, cPointR(c, y));
    } else {
        const double m = (L2.y - L1.y) / (L2.x - L1.x);
        const double q = L1.y - m * L1.x;
        const double k = a * a * m * m + b * b;
        const double l = 2.0 * a * a * m * q;
        const double disc = l * l - 4.0 * k * a * a * (q * q - b * b);
        if (disc < 0.0 || k == 0.0)
            return 0;
        const double x1 = (-l - std::sqrt(disc)) / (2.0 * k);
        const double x2 = (-l + std::sqrt(disc)) / (2.0 * k);
        G1 = LocaleToGlobale(O, asse, cPointR(x1, m * x1 + q));
        G2 = LocaleToGlobale(O, asse, cPointR(x2, m * x2 + q));
    }
    if ((G1 - G2).Norm2() >= 1e-10)
        return 2;
    C = G1 | G2;
    const cPointR medio = GlobaleToLocale(O, asse, C);
    D = cPointR(-medio.x, -medio.y);
    E = cPointR(0.0, 0.0);
    ang = 0.0;
    if (D.x > 0.0) {
        E = cPointR(-D.x, D.y);
        ang = 2.0 * std::atan(std::fabs(D.y != 0.0 ? D.x / D.y : 1e300));
        const double r = (C - O).Norm();
        const cPointR nuovo = C + cPointR(std::cos(ang), std::sin(ang)) * r;
        Posizione.x = nuovo.x;
        Posizione.z = nuovo.y;
    }
    return 1;
}

double cDinamicaPunto::MotoRimbalzo(int pos)
{
    if (pos < 0 || pos >= Posizioni.Count())
        return 0.0;
    cCorpoRigido corpo = Posizioni[pos].Masso;
    const cPointR P(corpo.P0.x, corpo.P0.z);
    const cPointR V(corpo.V0.x, corpo.V0.z);
    const cPointR A(corpo.A0.x, corpo.A0.z);
    cPointR X;
    const int s = GetIntersezioneProfilo(P, V, A, X);
    if (s < 0 || V.x == 0.0)
        return 0.0;
    cSegmento lato = lati_[static_cast<size_t>(s)];
    double t = (X.x - P.x) / V.x;
    double passo = 0.1 * t;
    for (int iter = 0; iter < 200 && passo > 1e-12; iter++) {
        const cPointR Q = P + V * t + A * (0.5 * t * t);
        corpo.Posizione.x = Q.x;
        corpo.Posizione.z = Q.y;
        cPointR C, D, E;
        double ang = 0.0;
        const int r = corpo.IntersezioneSegmento(lato, C, D, E, ang);
        if (r == 1) {
            // Velocity after the rebound from the contact point, with the side's lower ends.
            const cPointR tv = versori_[static_cast<size_t>(s)];
            const cPointR nv(-tv.y, tv.x);
            const cPointR Vi = V + A * t;
            const cPointR Vr = tv * (Kt[s].x * (Vi * tv)) - nv * (Kn[s].x * (Vi * nv));
            corpo.SetV0(cPoint3D(Vr.x, 0.0, Vr.y));
            const double a = corpo.A, b = corpo.B;
            corpo.J = std::numbers::pi / 4.0 * a * b * (a * a + b * b);
            return t;
        }
        if (r == 2) {
            t -= passo;
        } else {
            passo *= 0.5;
            t += passo;
        }
    }
    return t;
}
