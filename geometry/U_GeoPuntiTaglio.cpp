// Cutting, clipping and intersecting rings of 2D points.

#include "geometry/U_GeoPunti.h"

#include "geometry/U_TVSRegionR.h"
#include "geometry/U_Rettangolo.h"
#include "platform/U_Diagnostica.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The crossing of side P->Q with the line A->B for a side whose ends lie on opposite sides of
// the line (ordinates g and m): the lines' crossing, or the interpolated point when the side is
// too short for the line test.
cPointR Attraversamento(cPointR P, cPointR Q, cPointR A, cPointR B, double g, double m)
{
    const double nan = std::nan("");
    cPointR X(nan, nan);
    IntersezioneSegmenti(P, Q, A, B, &X);
    // X still NaN means IntersezioneSegmenti wrote no point, so the crossing is interpolated at t
    // = g / (g - m). For example, g = 2 and m = -1 give t = 2/3, two thirds of the way from P to
    // Q. Callers only come here when g and m have opposite signs, so g - m is never zero.
    if (std::isnan(X.x))
        X = P + (Q - P) * (g / (g - m));
    return X;
}

// Indices of the points sorted by their abscissa along A->B.
std::vector<size_t> OrdineLungo(cPointR A, cPointR B, const std::vector<cPointR>& v)
{
    std::vector<double> t(v.size());
    for (size_t k = 0; k < v.size(); ++k)
        t[k] = GlobaleToLocale(A, B, v[k]).x;
    std::vector<size_t> ordine(v.size());
    std::iota(ordine.begin(), ordine.end(), size_t{0});
    // Equal abscissas keep their order.
    std::sort(ordine.begin(), ordine.end(), [&](size_t a, size_t b) { return t[a] < t[b] || (t[a] == t[b] && a < b); });
    return ordine;
}

// The ring's first side index i with P on the side p[i] -> p[i + 1]; -1 when none.
int LatoDi(cPointR P, const cPointR* p, int n)
{
    for (int i = 0; i < n; ++i)
        if (PuntoSuSegmento(p[i], p[(i + 1) % n], P))
            return i;
    return -1;
}

// Area and centroid of a result into the optional outputs.
void Misura(const std::vector<cPointR>& r, double* a, cPointR* c)
{
    // The centroid is only filled together with the area: a null a skips Area and leaves c
    // untouched.
    if (a == nullptr)
        return;
    *a = Area(r.data(), static_cast<int>(r.size()), c);
}

}  // namespace

// ================================================================ cutting and clipping

int DividiPoligono(int n, const cPointR* p, cPointR A, cPointR B, std::vector<cPointR>& out)
{
    out.clear();
    if (p == nullptr || n <= 0)
        return 0;
    // Each side adds at most two points, so 2n is an upper bound on the result.
    out.reserve(2 * static_cast<size_t>(n));
    // This is one clipping pass: a vertex with a non-negative ordinate is kept, and a side whose
    // ends have strictly opposite signs adds its crossing. A vertex exactly on the line is kept
    // but adds no crossing. Example: ordinates 1, -2, 3 give p0, X01, X12, p2.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double g = OrdinataSulLato(A, B, p[i]);
        const double m = OrdinataSulLato(A, B, p[j]);
        if (g >= 0.0)
            out.push_back(p[i]);
        if (m * g < 0.0)
            out.push_back(Attraversamento(p[i], p[j], A, B, g, m));
    }
    return static_cast<int>(out.size());
}

int DividiPoligono2(int n, const cPointR* p, cPointR A, cPointR B, std::vector<cPointR>& out)
{
    out.clear();
    if (p == nullptr || n <= 0)
        return 0;
    std::vector<size_t> incroci;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double g = OrdinataSulLato(A, B, p[i]);
        if (g >= 0.0)
            out.push_back(p[i]);
        cPointR X;
        // A side is skipped when the lowest bit of the result is clear; unlike DividiPoligono,
        // there is no interpolated fallback here.
        if ((IntersezioneSegmenti(p[i], p[j], A, B, &X) & 1) == 0)
            continue;
        // A vertex on the line is a point of the result already (or the next one).
        if ((X && p[i]) || (X && p[j]))
            continue;
        incroci.push_back(out.size());
        out.push_back(X);
    }
    const size_t s = out.size();
    // This applies only with exactly two crossings sitting next to each other. For example, out =
    // p0, X1, X2, p3 (a = 1, b = 2) becomes X2, p3, p0, X1, so the cut runs along the closing side
    // from the last point back to the first.
    if (incroci.size() == 2 && s > 2) {
        const size_t a = incroci[0];
        const size_t b = incroci[1];
        // Two neighbours become the last and the first point: the turn brings b to the front.
        if (b == a + 1)
            std::rotate(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(b), out.end());
    }
    return static_cast<int>(out.size());
}

int DividiPoligonoInt(int n, const TPoint* p, cPointR A, cPointR B, std::vector<TPoint>& out)
{
    out.clear();
    if (p == nullptr || n <= 0)
        return 0;
    std::vector<cPointR> reali(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        reali[static_cast<size_t>(i)] = cPointR(p[i]);
    std::vector<cPointR> taglio;
    // The cut is done in real coordinates by DividiPoligono2, with its crossing and rotation
    // rules, and each point is then converted back by ToTPoint(1.0).
    DividiPoligono2(n, reali.data(), A, B, taglio);
    out.reserve(taglio.size());
    for (const cPointR& q : taglio)
        out.push_back(q.ToTPoint(1.0));
    return static_cast<int>(out.size());
}

double GetAreaPoligono(int n, const cPointR* p, cPointR A, cPointR B, cPointR* c)
{
    std::vector<cPointR> parte;
    // The area is taken over the part kept by DividiPoligono, the non-negative side of A->B.
    const int k = DividiPoligono(n, p, A, B, parte);
    return Area(parte.data(), k, c);
}

int GetStrisciaPoligono(int n, const cPointR* p, double x1, double x2, std::vector<cPointR>& out, double* a,
                        cPointR* c)
{
    std::vector<cPointR> primo;
    // The points at ordinates 100 and -100 only set each vertical cut's direction. The second cut
    // runs the opposite way, which flips the kept side, so the two kept half-planes face each
    // other and leave the strip between x1 and x2. Fewer than two points after the first cut give
    // an empty result.
    if (DividiPoligono(n, p, cPointR(x1, 100.0), cPointR(x1, -100.0), primo) < 2) {
        out.clear();
        Misura(out, a, c);
        return 0;
    }
    DividiPoligono(static_cast<int>(primo.size()), primo.data(), cPointR(x2, -100.0), cPointR(x2, 100.0), out);
    Misura(out, a, c);
    return static_cast<int>(out.size());
}

int GetStrisciaPoligonoH(int n, const cPointR* p, double y1, double y2, std::vector<cPointR>& out, double* a,
                         cPointR* c)
{
    std::vector<cPointR> primo;
    // These are the same two opposite cuts, made along the horizontal lines y = y1 and y = y2.
    if (DividiPoligono(n, p, cPointR(-100.0, y1), cPointR(100.0, y1), primo) < 2) {
        out.clear();
        Misura(out, a, c);
        return 0;
    }
    DividiPoligono(static_cast<int>(primo.size()), primo.data(), cPointR(100.0, y2), cPointR(-100.0, y2), out);
    Misura(out, a, c);
    return static_cast<int>(out.size());
}

int IntersezioneRettangoloPoligono(const TVSRect* r, int n, const cPointR* p, std::vector<cPointR>& out)
{
    out.clear();
    if (r == nullptr)
        return 0;
    std::vector<cPointR> striscia;
    // The vertical strip between the left and right edges comes first, then the horizontal strip
    // between the bottom and top edges of that result.
    const int k = GetStrisciaPoligono(n, p, r->TopLeft.x, r->BottomRight.x, striscia);
    if (k == 0)
        return 0;
    return GetStrisciaPoligonoH(k, striscia.data(), r->BottomRight.y, r->TopLeft.y, out);
}

bool IntersezioneRettangoli(const TVSRect* a, const TVSRect* b, TVSRect* out)
{
    if (a == nullptr || b == nullptr || out == nullptr)
        return false;
    // Top is the larger ordinate here, so the overlap takes the larger left and the smaller top.
    // For example, x ranges 0..4 and 2..6 give 2..4. out is written even without overlap, and the
    // result is true only for a positive Width() and Height().
    out->TopLeft = cPointR(std::max(a->TopLeft.x, b->TopLeft.x), std::min(a->TopLeft.y, b->TopLeft.y));
    out->BottomRight = cPointR(std::min(a->BottomRight.x, b->BottomRight.x), std::max(a->BottomRight.y, b->BottomRight.y));
    out->Left = out->TopLeft.x;
    out->Top = out->TopLeft.y;
    out->Right = out->BottomRight.x;
    out->Bottom = out->BottomRight.y;
    return out->Width() > 0.0 && out->Height() > 0.0;
}

// ================================================================ crossings

int IntersezionePoligono(cPointR A, cPointR B, const cPointR* p, int n, std::vector<cPointR>* out,
                         std::vector<int>* side, int mode)
{
    if (out != nullptr)
        out->clear();
    if (side != nullptr)
        side->clear();
    if (p == nullptr || n <= 0)
        return 0;
    int k = 0;
    auto aggiungi = [&](cPointR X, int i) {
        if (out != nullptr)
            out->push_back(X);
        if (side != nullptr)
            side->push_back(i);
        ++k;
    };
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        // A vertex with an NDP below 1e-5 from B, then from A, is recorded with its own index
        // rather than the side's. Both sides of such a vertex record it, so it appears twice.
        // Otherwise, mode 0 accepts a crossing with (r & 2) set, mode 1 only r == 3, and other
        // modes add only vertex hits.
        if (B.NDP(p[i]) < 1e-5)
            aggiungi(p[i], i);
        else if (B.NDP(p[j]) < 1e-5)
            aggiungi(p[j], j);
        else if (A.NDP(p[i]) < 1e-5)
            aggiungi(p[i], i);
        else if (A.NDP(p[j]) < 1e-5)
            aggiungi(p[j], j);
        else {
            cPointR X;
            const int r = IntersezioneSegmenti(A, B, p[i], p[j], &X);
            if ((mode == 0 && (r & 2) != 0) || (mode == 1 && r == 3))
                aggiungi(X, i);
        }
    }
    return k;
}

int IntersezionePolilinea(cPointR A, cPointR B, const cPointR* p, int n, cPointR* out, int extend)
{
    if (p == nullptr || extend >= n)
        return 0;
    // With extend set, the polyline is open: it has n - 1 sides, and the last side is tested as an
    // infinite line, so a hit beyond the last point counts. Otherwise, the ring is closed with n
    // sides. The first side hit wins.
    const int lati = extend != 0 ? n - 1 : n;
    for (int i = 0; i < lati; ++i) {
        const cPointR& P = p[i];
        const cPointR& Q = p[(i + 1) % n];
        cPointR X;
        if (extend != 0 && i == lati - 1) {
            if (IntersezioneRette(A, B, P, Q, &X) == 0)
                continue;
        } else if ((IntersezioneSegmenti(A, B, P, Q, &X) & 2) == 0) {
            continue;
        }
        if (out != nullptr)
            *out = X;
        return 1;
    }
    return 0;
}

bool IntersezioneRettaPoligono(cPointR& A, cPointR& B, const cPointR* p, int n)
{
    if (p == nullptr || n < 3)
        return false;
    std::vector<cPointR> work;
    for (int i = 0; i < n; ++i) {
        cPointR X;
        // Only crossings returning 3 are taken, and a crossing repeating the previous one within
        // 1e-5 is dropped, as happens at a vertex shared by two sides.
        if (IntersezioneSegmenti(p[i], p[(i + 1) % n], A, B, &X) != 3)
            continue;
        if (!work.empty() && work.back().NDP(X) < 1e-5)
            continue;
        work.push_back(X);
    }
    // Crossings at A or B are dropped, so the end tests below settle those cases; the rest are
    // sorted along A->B.
    work.erase(std::remove_if(work.begin(), work.end(), [&](const cPointR& X) { return X.NDP(A) < 1e-5 || X.NDP(B) < 1e-5; }),
               work.end());
    const std::vector<size_t> ordine = OrdineLungo(A, B, work);
    std::vector<cPointR> w;
    for (size_t k : ordine)
        w.push_back(work[k]);
    const size_t k = w.size();
    const TVSRegionR regione(p, n);
    const bool inA = regione.Contiene(A, 1, nullptr);
    const bool inB = regione.Contiene(B, 1, nullptr);
    // With A inside, B moves to the first crossing, where AB leaves. With no crossing and B also
    // inside, the midpoint decides. With no crossing and B outside, AB stays as it is.
    if (inA) {
        if (k > 0) {
            B = w[0];
            return true;
        }
        if (inB)
            return regione.Contiene((A + B) * 0.5, 1, nullptr);
        return true;
    }
    // With B inside and A outside, A moves to the last crossing, where AB enters.
    if (inB) {
        if (k > 0)
            A = w[k - 1];
        // Without a crossing away from the ends, AB enters the polygon at A itself.
        return true;
    }
    // With both ends outside, the first two crossings bound the first inside piece; for example,
    // crossings at abscissas 2 and 5 along AB become A and B.
    if (k >= 2) {
        A = w[0];
        B = w[1];
        return true;
    }
    // Both ends outside and at most one touching point: nothing lies inside.
    return false;
}

bool GetCorda(cPointR A, cPointR B, const cPointR* p, int n, cPointR* C1, cPointR* C2, int* s1, int* s2, int mode,
              int merge)
{
    if (s1 != nullptr)
        *s1 = -1;
    if (s2 != nullptr)
        *s2 = -1;
    std::vector<cPointR> x;
    std::vector<int> lati;
    if (IntersezionePoligono(A, B, p, n, &x, &lati, mode) < 2)
        return false;
    const std::vector<size_t> ordine = OrdineLungo(A, B, x);
    std::vector<cPointR> punti;
    std::vector<int> l;
    for (size_t k : ordine) {
        punti.push_back(x[k]);
        l.push_back(lati[k]);
    }
    // Hits closer than 0.001 are merged, keeping the later one; this removes the doubled vertex
    // hits that IntersezionePoligono records.
    if (merge != 0) {
        size_t k = 0;
        while (punti.size() > 1 && k + 1 < punti.size()) {
            if (punti[k].NDP(punti[k + 1]) < 0.001) {
                punti.erase(punti.begin() + static_cast<std::ptrdiff_t>(k));
                l.erase(l.begin() + static_cast<std::ptrdiff_t>(k));
            } else {
                ++k;
            }
        }
    }
    const TVSRegionR regione(p, n);
    size_t coppia = punti.size();
    // The chord is the first consecutive pair along A->B whose midpoint is inside. Mode 1 still
    // needs such a pair but returns the first and last hits.
    for (size_t k = 0; k + 1 < punti.size(); ++k)
        if (regione.Contiene((punti[k] + punti[k + 1]) * 0.5, 1, nullptr)) {
            coppia = k;
            break;
        }
    if (coppia == punti.size())
        return false;
    const cPointR a = mode == 1 ? punti.front() : punti[coppia];
    const cPointR b = mode == 1 ? punti.back() : punti[coppia + 1];
    if (C1 != nullptr)
        *C1 = a;
    if (C2 != nullptr)
        *C2 = b;
    // Each end gets the first side, in ring order, that PuntoSuSegmento places it on, or -1 if
    // there is none.
    if (s1 != nullptr)
        *s1 = LatoDi(a, p, n);
    if (s2 != nullptr)
        *s2 = LatoDi(b, p, n);
    return true;
}

int IntersezionePoligoni(int& na, std::vector<cPointR>& pa, int& nb, std::vector<cPointR>& pb, std::vector<double>* va,
                         std::vector<double>* vb)
{
    // The counts are clipped to the vectors' sizes, and a ring of fewer than two points gives 0.
    na = std::min(na, static_cast<int>(pa.size()));
    nb = std::min(nb, static_cast<int>(pb.size()));
    if (na < 2 || nb < 2)
        return 0;
    // X goes in after position dopo, so side dopo now ends at X. A value array with at least n
    // entries gets a copy of the value at dopo in the same place.
    auto inserisci = [](std::vector<cPointR>& r, std::vector<double>* v, int& n, int dopo, cPointR X) {
        r.insert(r.begin() + dopo + 1, X);
        if (v != nullptr && static_cast<int>(v->size()) >= n) {
            const double valore = (*v)[static_cast<size_t>(dopo)];
            v->insert(v->begin() + dopo + 1, valore);
        }
        ++n;
    };
    // Every insertion shortens a side; the bound only guards against rounding that could keep
    // finding the same crossing.
    const long long limite = 4LL * (na + nb) * (na + nb) + 100;
    // For example, na = nb = 4 allows 4 * 64 + 100 = 356 passes.
    long long passi = 0;
    int conta = 0;
    int i = 0;
    while (i < na) {
        bool fermo = false;
        bool inA = false;
        for (int k = 0; k < nb; ++k) {
            const cPointR s1 = pa[static_cast<size_t>(i)];
            const cPointR s2 = pa[static_cast<size_t>((i + 1) % na)];
            const cPointR t1 = pb[static_cast<size_t>(k)];
            const cPointR t2 = pb[static_cast<size_t>((k + 1) % nb)];
            cPointR X;
            if (IntersezioneSegmenti(s1, s2, t1, t2, &X) != 3)
                continue;
            // A crossing strictly inside A's side splits that side. One strictly inside B's side
            // splits B's side and ends the scan. A crossing at vertices of both rings adds
            // nothing, and the scan goes on.
            if (X.NDP(s1) >= 1e-6 && X.NDP(s2) >= 1e-6) {
                inserisci(pa, va, na, i, X);
                inA = true;
            }
            if (X.NDP(t1) >= 1e-6 && X.NDP(t2) >= 1e-6) {
                inserisci(pb, vb, nb, k, X);
                fermo = true;
                break;
            }
            if (inA) {
                fermo = true;
                break;
            }
        }
        if (fermo)
            ++conta;
        if (++passi > limite) {
            VSDiagnostic("IntersezionePoligoni: troppe intersezioni");
            break;
        }
        // After a split of A's side, i stays: the side now ends at X, so the next pass looks at
        // s1..X, where X itself sits at an end and is skipped. conta counts the passes that
        // inserted a point.
        if (!(fermo && inA))
            ++i;
    }
    return conta;
}

int SottrazionePoligoni(int& na, std::vector<cPointR>& pa, int& nb, std::vector<cPointR>& pb)
{
    // Inserting the crossings first makes every shared point a vertex of both rings.
    IntersezionePoligoni(na, pa, nb, pb, nullptr, nullptr);
    auto comune = [&](int i) {
        for (int j = 0; j < nb; ++j)
            if (pa[static_cast<size_t>(i)].NDP(pb[static_cast<size_t>(j)]) < 1e-6)
                return j;
        return -1;
    };
    // These are the first two vertices of A, ia < ib, that lie within 1e-6 of a vertex of B (ja,
    // jb).
    int ia = -1, ja = -1, ib = -1, jb = -1;
    for (int i = 0; i < na && ia < 0; ++i) {
        const int j = comune(i);
        if (j >= 0) {
            ia = i;
            ja = j;
        }
    }
    for (int i = ia + 1; ia >= 0 && i < na && ib < 0; ++i) {
        const int j = comune(i);
        if (j >= 0) {
            ib = i;
            jb = j;
        }
    }
    if (ib < 0)
        return na;
    // The result is A up to ia, then B walked backward from ja - 1 down to jb (excluded), then A
    // from ib. For example, with nb = 8, ia = 1, ib = 4, ja = 5 and jb = 2, this gives pa[0],
    // pa[1], pb[4], pb[3], pa[4]... The na + nb cap bounds the walk.
    std::vector<cPointR> r(pa.begin(), pa.begin() + ia + 1);
    for (int j = (ja - 1 + nb) % nb; j != jb && static_cast<int>(r.size()) < na + nb; j = (j - 1 + nb) % nb)
        r.push_back(pb[static_cast<size_t>(j)]);
    r.insert(r.end(), pa.begin() + ib, pa.begin() + na);
    pa = std::move(r);
    na = static_cast<int>(pa.size());
    return na;
}
