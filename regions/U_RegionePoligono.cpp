// cRegione: joining the holes into one outline by bridges.
//
// The bridge search tries every pair (hole vertex, vertex of the working outline) and keeps the
// best-scoring pair whose segment crosses no outline. The plain search tests every side for
// every pair; the indexed one scores all pairs first, takes them best first, and tests only the
// sides stored in the grid cells that the segment passes through. Both give the same bridge: the
// lowest score, the first pair in loop order on a tie.

#include "regions/U_Regione.h"

#include "regions/U_GrigliaLati.h"

#include "geometry/U_GeoPunti.h"
#include "platform/U_Diagnostica.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMezzoPi = std::numbers::pi / 2.0;

// The back and front points of the prolonged side q-r among the crossings x (ordered from the
// back end): with two crossings the two of them, with more the nearest behind q and the nearest
// ahead of r. False when either is missing.
bool PuntiDietroAvanti(const std::vector<cPointR>& x, cPointR q, cPointR r, cPointR& dietro,
                       cPointR& avanti)
{
    if (x.size() < 2)
        return false;
    if (x.size() == 2) {
        dietro = x[0];
        avanti = x[1];
        return true;
    }
    const cPointR d = r - q;
    bool haDietro = false;
    bool haAvanti = false;
    for (const cPointR& p : x) {
        if ((p - q) * d < 0.0) {
            dietro = p;
            haDietro = true;
        }
        if (!haAvanti && (p - r) * d > 0.0) {
            avanti = p;
            haAvanti = true;
        }
    }
    return haDietro && haAvanti;
}

// The scoring constants of a bridge search for hole h and working outline W.
struct Costanti {
    double a;
    double b;
    double c;
};

Costanti CostantiPonte(const cPoligono& foro, const cPoligono& W)
{
    return {std::fmax(2.0 * kPi - foro.MinAngle(), 2.0 * kPi), std::fmax(W.MaxAngle(nullptr, 0), 2.0 * kPi),
            W.Dim().Norm()};
}

double Punteggio(const Costanti& k, const cPoligono& foro, int i, const cPoligono& W, int j)
{
    return VAngolo(k.a, k.b, k.c, foro[i], foro.Prec(i), foro.Succ(i), W[j], W.Prec(j), W.Succ(j));
}

// The indexed search. The length and corner terms of a score are a lower bound of it (the two
// squareness terms only add), so the pairs are taken in the order of that bound and scored one
// by one; a scored pair is tried against the grid once its score is below the bound of every
// pair not yet scored, best score first. Straight ends at both sides can score 0: their bound is 0.
bool PonteIndicizzato(const cRegione& R, int h, const cPoligono& W, cSegmento& ponte)
{
    ponte = cSegmento(cPointR(), cPointR());
    const cPoligono& foro = R[h];
    const Costanti k = CostantiPonte(foro, W);
    const int np = foro.NPoint();
    const int nw = W.NPoint();
    std::vector<double> alfa(static_cast<size_t>(np));
    for (int i = 0; i < np; ++i)
        alfa[static_cast<size_t>(i)] = 2.0 * kPi - Angolo(foro.Prec(i), foro[i], foro.Succ(i));
    std::vector<double> gamma(static_cast<size_t>(nw));
    for (int j = 0; j < nw; ++j)
        gamma[static_cast<size_t>(j)] = Angolo(W.Prec(j), W[j], W.Succ(j));
    struct Coppia {
        double t;
        int i;
        int j;
    };
    std::vector<Coppia> limiti;
    limiti.reserve(static_cast<size_t>(np) * static_cast<size_t>(nw));
    for (int i = 0; i < np; ++i)
        for (int j = 0; j < nw; ++j) {
            const double aP = alfa[static_cast<size_t>(i)];
            const double gQ = gamma[static_cast<size_t>(j)];
            double lb = (W[j] - foro[i]).Norm() / k.c + (1.0 - aP / k.a) + (1.0 - gQ / k.b);
            if ((aP == kPi && gQ == kPi) || std::isnan(lb))
                lb = -1e300;
            limiti.push_back({lb, i, j});
        }
    auto minore = [](const Coppia& x, const Coppia& y) { return x.t < y.t; };
    // Sorted a block at a time, ahead of the pair to be scored next.
    size_t ordinati = 0;
    size_t blocco = 1024;
    std::vector<const cPoligono*> contorni;
    for (int p = 0; p < R.Npol(); ++p)
        contorni.push_back(&R[p]);
    contorni.push_back(&W);
    const GrigliaLati griglia(contorni);
    // A min-heap of scored pairs by (score, hole vertex, outline vertex).
    auto dopo = [](const Coppia& x, const Coppia& y) {
        return x.t > y.t || (x.t == y.t && (x.i > y.i || (x.i == y.i && x.j > y.j)));
    };
    std::vector<Coppia> pronti;
    size_t prossimo = 0;
    for (;;) {
        if (prossimo < limiti.size() && prossimo == ordinati) {
            ordinati = std::min(limiti.size(), ordinati + blocco);
            std::partial_sort(limiti.begin() + static_cast<std::ptrdiff_t>(prossimo),
                              limiti.begin() + static_cast<std::ptrdiff_t>(ordinati), limiti.end(), minore);
            blocco *= 4;
        }
        while (!pronti.empty() && (prossimo == limiti.size() || pronti.front().t < limiti[prossimo].t)) {
            std::pop_heap(pronti.begin(), pronti.end(), dopo);
            const Coppia c = pronti.back();
            pronti.pop_back();
            const cPointR P = foro[c.i];
            const cPointR Q = W[c.j];
            if (!griglia.Attraversa(P, Q)) {
                ponte = cSegmento(Q, P);
                return true;
            }
        }
        if (prossimo == limiti.size())
            return false;
        const Coppia& l = limiti[prossimo++];
        const double t = Punteggio(k, foro, l.i, W, l.j);
        if (t < 1000.0) {
            pronti.push_back({t, l.i, l.j});
            std::push_heap(pronti.begin(), pronti.end(), dopo);
        }
    }
}

} // namespace

double VAngolo(double a, double b, double c, cPointR P, cPointR Pp, cPointR Pn, cPointR Q,
               cPointR Qp, cPointR Qn)
{
    const double alfaP = 2.0 * kPi - Angolo(Pp, P, Pn);
    const double gQ = Angolo(Qp, Q, Qn);
    if (alfaP < kPi / 3.0 && gQ < kPi / 3.0)
        return 1000.0;
    const double m = Angolo(Q, P, Pp);
    const double r = 2.0 * kPi - Angolo(Q, P, Pn);
    const double q = 2.0 * kPi - Angolo(P, Q, Qp);
    const double e = Angolo(P, Q, Qn);
    if (alfaP == kPi && gQ == kPi && m == r && q == e)
        return 0.0;
    return (Q - P).Norm() / c + (1.0 - alfaP / a) + (1.0 - gQ / b) +
           std::fmin(std::fabs(m - kMezzoPi), std::fabs(r - kMezzoPi)) / kMezzoPi +
           std::fmin(std::fabs(q - kMezzoPi), std::fabs(e - kMezzoPi)) / kMezzoPi;
}

double VAngolo(cPointR P, cPointR A, cPointR B, cPointR C)
{
    return std::fabs(Angolo(B, P, A) - kMezzoPi) / kMezzoPi +
           std::fabs(Angolo(P, B, C) - kMezzoPi) / kMezzoPi;
}

bool cRegione::Congiungente2(int h, const cPoligono& W, cSegmento& ponte) const
{
    ponte = cSegmento(cPointR(), cPointR());
    if (h < 1 || h >= Npol())
        return false;
    const cPoligono& foro = poligoni[static_cast<size_t>(h)];
    const Costanti k = CostantiPonte(foro, W);
    double best = 1000.0;
    bool trovato = false;
    for (int i = 0; i < foro.NPoint(); ++i) {
        const cPointR P = foro[i];
        for (int j = 0; j < W.NPoint(); ++j) {
            const cPointR Q = W[j];
            // The bridges already laid are part of W and are tested too.
            bool ammesso = W.CheckIntersezione(P, Q, 1) != 0;
            for (size_t p = 0; p < poligoni.size() && ammesso; ++p)
                ammesso = poligoni[p].CheckIntersezione(P, Q, 1) != 0;
            if (!ammesso)
                continue;
            const double t = Punteggio(k, foro, i, W, j);
            if (t < best) {
                best = t;
                ponte = cSegmento(Q, P);
                trovato = true;
            }
        }
    }
    return trovato;
}

cSegmento cRegione::Congiungente(int h, const cPoligono& W) const
{
    if (poligoni.empty() || h < 1 || h >= Npol())
        return cSegmento(cPointR(), cPointR());
    const cPointR dim = poligoni.front().Dim();
    const double d = std::fmax(dim.x, dim.y);
    cSegmento best(cPointR(-2.0 * d, -2.0 * d), cPointR(2.0 * d, 2.0 * d));
    double punteggio = 1000.0;
    const cPoligono& foro = poligoni[static_cast<size_t>(h)];
    // A candidate is scored when some other hole does not cross it (always with two polygons).
    auto valutabile = [&](cPointR a, cPointR b) {
        if (Npol() < 3)
            return true;
        for (int o = 1; o < Npol(); ++o)
            if (o != h && poligoni[static_cast<size_t>(o)].CheckIntersezione(a, b, 0))
                return true;
        return false;
    };
    std::vector<cPointR> x;
    for (int i = 0; i < foro.NPoint(); ++i) {
        const cPointR q = foro[i];
        const cPointR r = foro.Succ(i);
        const cPointR u = (r - q).Vers();
        if (W.Intersezione(q - u * (2.0 * d), r + u * (2.0 * d), x, 0) == 0)
            continue;
        cPointR p2;
        cPointR p3;
        if (!PuntiDietroAvanti(x, q, r, p2, p3))
            continue;
        const int D = W.GetLato(p2);
        const int E = W.GetLato(p3);
        if (D >= 0) {
            cPointR s = W.Succ(D);
            if (s == p2 || (s - p2).Norm() < 1e-8)
                s = W.PuntoSucc(s);
            const double t = std::fabs(Angolo(p2, q, r) - kMezzoPi) / kMezzoPi +
                             std::fabs(Angolo(q, p2, s) - kMezzoPi) / kMezzoPi;
            if (valutabile(p2, q) && t < punteggio) {
                punteggio = t;
                best = cSegmento(p2, q);
            }
        }
        if (E >= 0) {
            cPointR s = W.Succ(E);
            if (s == p3 || (s - p3).Norm() < 1e-8)
                s = W.PuntoSucc(s);
            const cPointR n = foro.PuntoSucc(r);
            const double t = std::fabs(Angolo(p3, r, n) - kMezzoPi) / kMezzoPi +
                             std::fabs(Angolo(r, p3, s) - kMezzoPi) / kMezzoPi;
            if (valutabile(p3, r) && t < punteggio) {
                punteggio = t;
                best = cSegmento(p3, r);
            }
        }
    }
    return best;
}

void cRegione::InserisciPuntiPoligoniInterni()
{
    if (poligoni.size() < 2)
        return;
    cPoligono& O = poligoni.front();
    std::vector<cPointR> x;
    for (size_t h = 1; h < poligoni.size(); ++h) {
        const cPoligono& foro = poligoni[h];
        for (int i = 0; i < foro.NPoint(); ++i) {
            const cPointR q = foro[i];
            const cPointR r = foro.Succ(i);
            if ((r - q).Norm() == 0.0)
                continue;
            const cPointR u = (r - q).Vers();
            O.Intersezione(q - u * 3000.0, r + u * 3000.0, x, 0);
            cPointR dietro;
            cPointR avanti;
            if (!PuntiDietroAvanti(x, q, r, dietro, avanti))
                continue;
            O.AddPointLato(dietro);
            O.AddPointLato(avanti);
        }
    }
}

cPoligono cRegione::Poligono(int* esito) const
{
    return Unisci(false, esito);
}

cPoligono cRegione::PoligonoIndicizzato(int* esito) const
{
    return Unisci(true, esito);
}

cPoligono cRegione::Unisci(bool indicizzato, int* esito) const
{
    if (esito != nullptr)
        *esito = 1;
    if (poligoni.empty())
        return cPoligono();
    if (poligoni.size() == 1)
        return poligoni.front();
    // The candidate points go into a copy: the region itself does not change.
    cRegione R(*this);
    const cPointR dim = R.poligoni.front().Dim();
    const double s = std::fmin(dim.x, dim.y);
    R.InserisciPuntiPoligoniInterni();
    R.poligoni.front().DividiLati(s / 20.0, 0, 1);
    cPoligono W = R.poligoni.front();
    std::vector<cPointR> estremi;
    for (int h = 1; h < R.Npol(); ++h) {
        cSegmento ponte;
        const bool ok = indicizzato ? PonteIndicizzato(R, h, W, ponte) : R.Congiungente2(h, W, ponte);
        const cPoligono& foro = R.poligoni[static_cast<size_t>(h)];
        const int b = ok ? foro.PuntoEsiste(ponte.P2) : -1;
        int k = -1;
        if (ok && b >= 0)
            W.AddPointLato(ponte.P1, &k);
        if (k < 0) {
            VSDiagnostic("Errore regione: foro " + std::to_string(h) + " non collegabile al contorno");
            if (esito != nullptr)
                *esito = 0;
            return cPoligono();
        }
        const int n = foro.NPoint();
        int pos = k + 1;
        W.AddPos(pos++, foro[b]);
        for (int passo = 1; passo <= n; ++passo)
            W.AddPos(pos++, foro[((b - passo) % n + n) % n]);
        W.AddPos(pos, ponte.P1);
        estremi.push_back(ponte.P1);
        estremi.push_back(ponte.P2);
    }
    // Bridge ends stay even where the outline runs straight through them: without them a
    // vertex of the ring would lie inside another side.
    W.EliminaPuntiLati(static_cast<int>(estremi.size()), estremi.data());
    return W;
}
