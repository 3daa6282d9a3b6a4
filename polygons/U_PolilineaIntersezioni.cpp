// Crossings of a polyline with other polylines, its own sides, polygon outlines, segments and
// lines; side and point comparisons between polylines; containment along a polyline.
//
// Every crossing goes through IntersezioneSegmenti, whose two segments are tested differently
// (the first by its abscissa at 1/1000, the second by the distances to its ends at a relative
// 1e-8): each operation passes its segments in a fixed order, noted where it matters.

#include "polygons/U_Polilinea.h"

#include "geometry/U_GeoPunti.h"
#include "polygons/U_Poligono.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

constexpr double kMancante = 1e20;
constexpr double kProlunga = 10000.0;      // a segment taken as a line is prolonged by this
constexpr double kTollLato = 1e-8;         // side ends matching given points (LatoEsiste)
constexpr double kTollAllineati = 1e-10;   // simplification of the containment tests
constexpr int kGiriMezzeria = 10;          // midpoint-insertion rounds of Contiene(cPolilinea)

// Both segments contain the crossing point.
constexpr int kSuEntrambi = 3;
// The crossing point lies on the second segment.
constexpr int kSulSecondo = 2;

// s lies within the side in either orientation: directions parallel within 1e-9 and both ends
// of s on the side.
bool LatoContieneSegmento(const cSegmento& lato, const cSegmento& s)
{
    const double c = lato.Vers() * s.Vers();
    if (!(std::fabs(std::fabs(c) - 1.0) <= 1e-9))
        return false;
    return (lato > s.P1) && (lato > s.P2);
}

// Some side of the (already simplified) polyline contains s.
bool SemplificataContiene(const cPolilinea& semplificata, const cSegmento& s)
{
    const int n = semplificata.NPoint();
    for (int i = 0; i + 1 < n; ++i)
        if (LatoContieneSegmento(semplificata.Lato(i), s))
            return true;
    return false;
}

// The crossings (code 3) of the sides of p, in order, with the sides of the m points q: an open
// chain, or with chiuso a ring (side j from q[j] to q[(j + 1) mod m]); repeated points removed.
LPointR Incroci(const cPolilinea& p, const cPointR* q, int m, bool chiuso)
{
    LPointR r;
    const int n = p.NPoint();
    const int lati = chiuso ? m : m - 1;
    for (int i = 0; i + 1 < n; ++i)
        for (int j = 0; j < lati; ++j) {
            cPointR x;
            if (IntersezioneSegmenti(p[i], p[i + 1], q[j], q[(j + 1) % m], &x) == kSuEntrambi)
                r.Add(x);
        }
    r.EliminaTerminiUguali();
    return r;
}

// The first side of p (in order) that the segment s meets with a crossing code of at least
// minimo; the segment is the first segment, the side the second.
int PrimoIncrocio(const cPolilinea& p, const cSegmento& s, int minimo, cPointR* x, int* side)
{
    if (side)
        *side = -1;
    cPointR locale;
    cPointR* out = x ? x : &locale;
    for (int i = 0; i + 1 < p.NPoint(); ++i)
        if (IntersezioneSegmenti(s.P1, s.P2, p[i], p[i + 1], out) >= minimo) {
            if (side)
                *side = i;
            return 1;
        }
    return 0;
}

// A copy of p without its selection flag, simplified for the containment tests.
cPolilinea Semplificata(const cPolilinea& p)
{
    cPolilinea c(p);
    c.Selected(0);
    c.EliminaPuntiLati(kTollAllineati);
    return c;
}

}   // namespace

// ============================================================ crossings with polylines

LPointR cPolilinea::Intersezione(const cPolilinea& o) const
{
    return Incroci(*this, o.Data(), o.NPoint(), false);
}

int cPolilinea::EsisteIntersezione(const cPolilinea& o) const
{
    const int n = NPoint();
    const int m = o.NPoint();
    for (int i = 0; i + 1 < n; ++i)
        for (int j = 0; j + 1 < m; ++j) {
            cPointR x;
            if (IntersezioneSegmenti(punti_[static_cast<size_t>(i)],
                                     punti_[static_cast<size_t>(i) + 1], o[j], o[j + 1],
                                     &x) == kSuEntrambi)
                return 1;
        }
    return 0;
}

int cPolilinea::AddPuntiIntersezione(cPolilinea& o, int mode)
{
    const LPointR x = Intersezione(o);
    for (const cPointR& p : x) {
        if (mode == 0 || mode == 1)
            AddPointLato(p, nullptr, nullptr, 1);
        if (mode == 0 || mode == 2)
            o.AddPointLato(p, nullptr, nullptr, 1);
    }
    return x.count;
}

LPointR cPolilinea::IntersezionePoligono(const cPoligono& pol) const
{
    return Incroci(*this, pol.Data(), pol.NPoint(), true);
}

// ============================================================ self-crossings

LPointR cPolilinea::IntersezioneLati(Lista<TPoint>* pairs) const
{
    LPointR r;
    const int lati = NPoint() - 1;
    // Adjacent sides share a point and are never tested against each other.
    for (int i = 0; i < lati; ++i)
        for (int j = i + 2; j < lati; ++j) {
            cPointR x;
            if (IntersezioneSegmenti(punti_[static_cast<size_t>(i)],
                                     punti_[static_cast<size_t>(i) + 1],
                                     punti_[static_cast<size_t>(j)],
                                     punti_[static_cast<size_t>(j) + 1], &x) == kSuEntrambi) {
                r.Add(x);
                if (pairs)
                    pairs->Add(TPoint(i, j));
            }
        }
    return r;
}

int cPolilinea::IntersecaSpezzaLati()
{
    Lista<TPoint> coppie;
    const LPointR x = IntersezioneLati(&coppie);
    if (x.count == 0)
        return 0;

    // The crossings of each side, in their order along it (abscissa from the side's start; equal
    // abscissae keep the order of discovery).
    struct Taglio {
        double ascissa;
        cPointR punto;
    };
    const int n = NPoint();
    std::vector<std::vector<Taglio>> tagli(static_cast<size_t>(n));
    auto aggiungi = [&](int lato, const cPointR& p) {
        const cPointR& a = punti_[static_cast<size_t>(lato)];
        const cPointR& b = punti_[static_cast<size_t>(lato) + 1];
        // A crossing at an end of the side is already a vertex of the path.
        if ((p && a) || (p && b))
            return;
        std::vector<Taglio>& t = tagli[static_cast<size_t>(lato)];
        for (const Taglio& g : t)
            if (g.punto && p)
                return;
        t.push_back({(b - a).Vers() * (p - a), p});
    };
    for (int k = 0; k < x.count; ++k) {
        aggiungi(coppie[k].x, x[k]);
        aggiungi(coppie[k].y, x[k]);
    }

    std::vector<cPointR> nuovi;
    nuovi.reserve(static_cast<size_t>(n) + 2 * static_cast<size_t>(x.count));
    for (int i = 0; i < n; ++i) {
        nuovi.push_back(punti_[static_cast<size_t>(i)]);
        std::vector<Taglio>& t = tagli[static_cast<size_t>(i)];
        std::stable_sort(t.begin(), t.end(),
                         [](const Taglio& a, const Taglio& b) { return a.ascissa < b.ascissa; });
        for (const Taglio& g : t)
            nuovi.push_back(g.punto);
    }
    punti_ = std::move(nuovi);
    Modificato();
    return 1;
}

// ============================================================ crossings with segments and lines

int cPolilinea::IntersezioneSegmento(cSegmento s, cPointR* x, int* side) const
{
    return PrimoIncrocio(*this, s, kSuEntrambi, x, side);
}

int cPolilinea::IntersezioneSegmentoSuPolilinea(cSegmento s, cPointR* x, int* side) const
{
    return PrimoIncrocio(*this, s, kSulSecondo, x, side);
}

LPointR cPolilinea::IntersezioniSegmento(const cSegmento& s, Lista<int>* sides) const
{
    LPointR r;
    const int n = NPoint();
    for (int i = 0; i + 1 < n; ++i) {
        cPointR x;
        if (IntersezioneSegmenti(s.P1, s.P2, punti_[static_cast<size_t>(i)],
                                 punti_[static_cast<size_t>(i) + 1], &x) == kSuEntrambi) {
            r.Add(x);
            if (sides)
                sides->Add(i);
        }
    }
    return r;
}

LPointR cPolilinea::IntersezioneRetta(cPointR p1, cPointR p2, int prolong,
                                      Lista<int>* sides) const
{
    // Two equal points give no direction to prolong along; unprolonged they meet nothing.
    if (prolong && !(p1 == p2)) {
        const cPointR u = (p2 - p1).Vers();
        p2 += u * kProlunga;
        p1 -= u * kProlunga;
    }
    return IntersezioniSegmento(cSegmento(p1, p2), sides);
}

int cPolilinea::IntersezioneSegmentoPolilinea(cSegmento s, cPointR* x, int* side, int mode) const
{
    cPointR a = s.P1;
    cPointR b = s.P2;
    // A segment of length 0 looks along +x.
    const cPointR u = s.Norm() == 0.0 ? cPointR(1.0, 0.0) : (b - a).Vers();
    b += u * kProlunga;
    if (mode == 0)
        a -= u * kProlunga;

    if (x)
        *x = cPointR(kMancante, kMancante);
    if (side)
        *side = -1;

    Lista<int> lati;
    const LPointR c = IntersezioneRetta(a, b, 0, &lati);
    if (c.count == 0)
        return 0;

    int scelto = -1;
    double lmin = 0.0;
    for (int k = 0; k < c.count; ++k) {
        // Abscissa along the given segment's direction, from its start.
        double l = u * (c[k] - s.P1);
        if (std::fabs(l) < 1e-10)
            l = 0.0;
        if (mode != 0 && l < 0.0)
            continue;
        if (scelto < 0 || l < lmin) {
            scelto = k;
            lmin = l;
        }
    }
    if (scelto < 0)
        return 0;
    if (x)
        *x = c[scelto];
    if (side)
        *side = lati[scelto];
    return 1;
}

// ============================================================ comparisons

int cPolilinea::LatoEsiste(cPointR a, cPointR b) const
{
    const int n = NPoint();
    for (int i = 0; i + 1 < n; ++i) {
        const cPointR& p = punti_[static_cast<size_t>(i)];
        const cPointR& q = punti_[static_cast<size_t>(i) + 1];
        if (((a - p).Norm() < kTollLato && (b - q).Norm() < kTollLato) ||
            ((b - p).Norm() < kTollLato && (a - q).Norm() < kTollLato))
            return i;
    }
    return -1;
}

int cPolilinea::LatoEsiste(cSegmento s) const
{
    return LatoEsiste(s.P1, s.P2);
}

int cPolilinea::LatiUguali(const cPolilinea& o, Lista<TPoint>* pairs) const
{
    int conta = 0;
    const int m = o.NPoint();
    for (int i = 0; i + 1 < m; ++i) {
        const int k = LatoEsiste(o[i], o[i + 1]);
        if (k >= 0) {
            if (pairs)
                pairs->Add(TPoint(k, i));
            ++conta;
        }
    }
    return conta;
}

cPolilinea cPolilinea::PuntiCoincidenti(const cPolilinea& o) const
{
    cPolilinea r;
    const int m = o.NPoint();
    for (int i = 0; i < m; ++i)
        if (PuntoEsiste(o[i]) >= 0)
            r.Add(o[i], 0);
    return r;
}

int cPolilinea::PuntiUguali(const cPolilinea& o) const
{
    const int m = std::min(NPoint(), o.NPoint());
    if (m == 0)
        return 0;
    for (int i = 0; i < m; ++i)
        if (PuntoEsiste(o[i]) < 0)
            return 0;
    return 1;
}

int cPolilinea::LatoContiene(cPointR p, int* vertex) const
{
    if (vertex)
        *vertex = -1;
    const int n = NPoint();
    for (int i = 0; i + 1 < n; ++i) {
        if (!(Lato(i) > p))
            continue;
        if (vertex) {
            if (p && punti_[static_cast<size_t>(i)])
                *vertex = i;
            if (p && punti_[static_cast<size_t>(i) + 1])
                *vertex = i + 1;
        }
        return i;
    }
    return -1;
}

// ============================================================ containment

int cPolilinea::Contiene(const cSegmento& s) const
{
    return SemplificataContiene(Semplificata(*this), s) ? 1 : 0;
}

int cPolilinea::Contiene(const cPolilinea& o) const
{
    const int n = NPoint();
    const int m = o.NPoint();

    // The same points in the same order.
    if (n == m) {
        bool uguali = true;
        for (int i = 0; i < n && uguali; ++i)
            uguali = punti_[static_cast<size_t>(i)] && o[i];
        if (uguali)
            return 1;
    }

    // Every point of the other on this polyline.
    for (int i = 0; i < m; ++i)
        if (!Contiene(o[i]))
            return 0;

    const cPolilinea a = Semplificata(*this);
    const double e = a.LMin();

    // The other polyline, without repeated consecutive points (a side of length 0 has no
    // direction to compare), its sides halved until they are shorter than the shortest of A.
    cPolilinea b;
    for (int i = 0; i < m; ++i)
        if (b.NPoint() == 0 || !(o[i] && *b.Last()))
            b.AddF(o[i]);
    for (int giro = 0; giro < kGiriMezzeria; ++giro) {
        b.InsertMidPoint();
        if (b.LMin() < e)
            break;
    }

    // Each side of B on a side of A; A as the segment test sees it (simplified once more).
    const cPolilinea aa = Semplificata(a);
    const int lati = b.NPoint() - 1;
    int contenuti = 0;
    for (int i = 0; i < lati; ++i) {
        if (!SemplificataContiene(aa, b.Lato(i)))
            return 0;
        ++contenuti;
    }
    return contenuti == lati ? 1 : 0;
}
