#include "geometry/U_TVSRegionR.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_Vettori.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// A coordinate compared at 1/1000 (roundint's rounding), kept in double so that projected
// coordinates cannot overflow an int.
inline double Millesimi(double v) { return doubleround(v * 1000.0); }

// Even-odd decision by the winding number of the ring about P (P not on the outline).
bool DentroPerAvvolgimento(const cPointR* v, int n, cPointR P)
{
    int wn = 0;
    for (int i = 0; i < n; ++i) {
        const cPointR& a = v[i];
        const cPointR& b = v[(i + 1) % n];
        const double lato = (b - a) ^ (P - a);
        if (a.y <= P.y) {
            if (b.y > P.y && lato > 0.0)
                ++wn;
        } else if (b.y <= P.y && lato < 0.0) {
            --wn;
        }
    }
    return wn % 2 != 0;
}

// The crossing of the segment AB with the side ab as IntersezioneLati counts it, in X.
bool IncrocioLato(cPointR A, cPointR B, const cPointR& a, const cPointR& b, int withEnds,
                  cPointR& X)
{
    if (withEnds == 0)
        return IntersezioneSegmenti(A, B, a, b, &X) == 3 && !(X && a) && !(X && b);
    if (B && a)
        X = a;
    else if (B && b)
        X = b;
    else if (A && a)
        X = a;
    else if (A && b)
        X = b;
    else
        return IntersezioneSegmenti(A, B, a, b, &X) == 3;
    return true;
}

// The chord search of SetRetta: the k crossings of the first clean chord of r through P go to
// out in the order of the sides, unsorted; lungoX tells whether they sort along x. 0 and -1 as
// SetRetta. Linear in the number of sides per chord: a crossing can lie within 1e-6 of a vertex
// only when that vertex lies near the chord's line, so only those vertices are compared with
// the crossings; and a side whose ends both lie clearly on one side of the line cannot reach it
// (the crossing of the two lines would lie beyond the side's ends by more than the crossing
// test accepts), so it is passed over.
int CordaPulita(const TVSRegionR& r, cPointR P, cPointR* out, bool& lungoX)
{
    const int n = r.npunti;
    const cPointR* punti = r.punti;
    thread_local std::vector<double> d;
    thread_local std::vector<cPointR> vicini;
    d.resize(static_cast<size_t>(n));
    const double R = 1.1 * (cPointR(r.xmin, r.ymin) - cPointR(r.xmax, r.ymax)).Norm();
    // Directions t and t + pi give the same line: 100 distinct chords, then give up.
    for (int passo = 0; passo < 100; ++passo) {
        const double t = passo * std::numbers::pi / 100.0;
        const cPointR u(std::cos(t), std::sin(t));
        const cPointR A = P - u * R;
        const cPointR B = P + u * R;
        // Offsets of the vertices from the chord's line.
        vicini.clear();
        for (int i = 0; i < n; ++i) {
            d[static_cast<size_t>(i)] = u ^ (punti[i] - P);
            if (std::fabs(d[static_cast<size_t>(i)]) < 2e-6)
                vicini.push_back(punti[i]);
        }
        int k = 0;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            const cPointR& a = punti[i];
            const cPointR& b = punti[j];
            const double da = d[static_cast<size_t>(i)];
            const double db = d[static_cast<size_t>(j)];
            const double toll = 1e-8 * (b - a).Norm() + 1e-6;
            if ((da > toll && db > toll) || (da < -toll && db < -toll))
                continue;
            cPointR X;
            if (IncrocioLato(A, B, a, b, 1, X))
                out[k++] = X;
        }
        if (k == 0)
            return 0;
        bool pulita = k % 2 == 0;
        for (int m = 0; m < k && pulita; ++m)
            for (const cPointR& w : vicini)
                if (w.NDP(out[m]) < 1e-6) {
                    pulita = false;
                    break;
                }
        if (!pulita)
            continue;
        lungoX = std::fabs(B.x - A.x) >= std::fabs(B.y - A.y);
        return k;
    }
    return -1;
}

}  // namespace

TVSRegionR::TVSRegionR(const cPointR* p, int n)
    : npunti(p != nullptr && n > 0 ? n : 0), punti(p)
{
    for (int i = 0; i < npunti; ++i) {
        xmax = rmax(xmax, p[i].x);
        xmin = rmin(xmin, p[i].x);
        ymax = rmax(ymax, p[i].y);
        ymin = rmin(ymin, p[i].y);
    }
    convessa = FiguraConvessa();
}

int TVSRegionR::FiguraConvessa() const
{
    const int n = npunti;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (punti[i] && punti[j])
            continue;
        for (int k = 0; k < n; ++k) {
            if (k == i || k == j)
                continue;
            if (OrdinataSulLato(punti[i], punti[j], punti[k]) < 0.0)
                return 0;
        }
    }
    return 1;
}

bool TVSRegionR::NelRiquadro(cPointR P) const
{
    constexpr double kLimite = 2147483647.0;
    const auto entra = [](double v) { return std::fabs(v * 1000.0) < kLimite; };
    if (entra(xmax) && entra(ymax) && entra(xmin) && entra(ymin) && entra(P.x) && entra(P.y)) {
        const double px = Millesimi(P.x);
        const double py = Millesimi(P.y);
        return !(px > Millesimi(xmax) || px < Millesimi(xmin) || py < Millesimi(ymin) ||
                 py > Millesimi(ymax));
    }
    const double px = P.x * 1000.0;
    const double py = P.y * 1000.0;
    return !(px > xmax * 1000.0 || px < xmin * 1000.0 || py < ymin * 1000.0 || py > ymax * 1000.0);
}

bool TVSRegionR::Contiene(cPointR P, int border, int* onBorder) const
{
    if (onBorder != nullptr)
        *onBorder = 0;
    if (!NelRiquadro(P))
        return false;
    return convessa == 1 ? ConvessaContiene(P, border, onBorder)
                         : ConcavaContiene(P, border, onBorder);
}

bool TVSRegionR::ConvessaContiene(cPointR P, int border, int* onBorder) const
{
    const int n = npunti;
    if (n <= 0)
        return true;
    for (int i = 0; i < n; ++i) {
        const cPointR& a = punti[i];
        const cPointR& b = punti[(i + 1) % n];
        if (a && b)
            continue;
        if (PuntoSuLato(a, b, P)) {
            if (onBorder != nullptr)
                *onBorder = 1;
            return border != 0;
        }
        if (OrdinataSulLato(a, b, P) < 0.0)
            return false;
    }
    return true;
}

bool TVSRegionR::ConcavaContiene(cPointR P, int border, int* onBorder) const
{
    const int n = npunti;
    for (int i = 0; i < n; ++i) {
        const cPointR& a = punti[i];
        const cPointR& b = punti[(i + 1) % n];
        if ((P && a) || (!(a && b) && PuntoSuLato(a, b, P))) {
            if (onBorder != nullptr)
                *onBorder = 1;
            return border != 0;
        }
    }
    if (n <= 0)
        return false;

    thread_local std::vector<cPointR> q;   // at most one crossing per side
    q.resize(static_cast<size_t>(n));
    bool lungoX = true;
    const int k = CordaPulita(*this, P, q.data(), lungoX);
    if (k == 0)
        return false;
    if (k < 0)
        return DentroPerAvvolgimento(punti, n, P);

    // The crossings are not sorted: the even-odd pairing along the chord only needs how many of
    // them lie before P.
    const auto coord = [lungoX](const cPointR& p) { return lungoX ? p.x : p.y; };
    const double pc = coord(P);
    double cmin = coord(q[0]);
    double cmax = cmin;
    for (int m = 1; m < k; ++m) {
        cmin = rmin(cmin, coord(q[static_cast<size_t>(m)]));
        cmax = rmax(cmax, coord(q[static_cast<size_t>(m)]));
    }
    if (cmin * 1000.0 > pc * 1000.0 || pc * 1000.0 > cmax * 1000.0)
        return false;
    if (k == 2)
        return true;
    // Sorted, the crossings at 1/1000 are: a of them before P, b - a level with P, the rest
    // after it. P lies in a stretch (q[m], q[m+1]) with m even exactly when such an m lies in
    // [a - 1, b - 1] and in [0, k - 2].
    const double rp = Millesimi(pc);
    int a = 0;
    int b = 0;
    for (int m = 0; m < k; ++m) {
        const double r = Millesimi(coord(q[static_cast<size_t>(m)]));
        a += r < rp ? 1 : 0;
        b += r <= rp ? 1 : 0;
    }
    int lo = a - 1 > 0 ? a - 1 : 0;
    const int hi = b - 1 < k - 2 ? b - 1 : k - 2;
    if (lo % 2 != 0)
        ++lo;
    return lo <= hi;
}

int TVSRegionR::SetRetta(cPointR P, cPointR* out, int& dir) const
{
    dir = -1;
    bool lungoX = true;
    const int k = CordaPulita(*this, P, out, lungoX);
    if (k <= 0)
        return k;
    OrdinaPunti(out, k, lungoX ? 0 : 1);
    dir = lungoX ? 1 : 2;
    return k;
}

int TVSRegionR::IntersezioneLati(cPointR A, cPointR B, const cPointR* v, int n, cPointR* out,
                                 int withEnds)
{
    int k = 0;
    for (int i = 0; i < n; ++i) {
        cPointR X;
        if (IncrocioLato(A, B, v[i], v[(i + 1) % n], withEnds, X))
            out[k++] = X;
    }
    return k;
}

bool TVSRegionR::ConcavaContiene2(cPointR P, int border, int* onBorder) const
{
    const auto suContorno = [&]() {
        if (onBorder != nullptr)
            *onBorder = 1;
        return border != 0;
    };
    const int n = npunti;
    int iv = -1;
    double dv = 1e20;
    for (int i = 0; i < n; ++i) {
        if (P && punti[i])
            return suContorno();
        const double d2 = (P - punti[i]).Norm2();
        if (d2 < dv) {
            dv = d2;
            iv = i;
        }
    }
    if (iv < 0)
        return false;

    double ymin = 1e20;
    double yLato = 0.0;
    for (int i = 0; i < n; ++i) {
        const cPointR& a = punti[i];
        const cPointR& b = punti[(i + 1) % n];
        if (a && b)
            continue;
        const cPointR l = GlobaleToLocale(a, b, P);
        const double x = std::fabs(l.x) < 1e-9 ? 0.0 : l.x;
        const double y = std::fabs(l.y) < 1e-9 ? 0.0 : l.y;
        if (x < 0.0 || Millesimi(x) > Millesimi((b - a).Norm()))
            continue;
        if (std::fabs(y) <= 1e-9)
            return suContorno();
        if (std::fabs(y) < ymin) {
            ymin = std::fabs(y);
            yLato = y;
        }
    }
    if (std::sqrt(dv) > ymin)
        return yLato > 0.0;
    const cPointR& V = punti[iv];
    const cPointR& U = punti[(iv + n - 1) % n];
    const cPointR& W = punti[(iv + 1) % n];
    return geopunti_detail::SvoltaOraria(V - U, W - V);
}

bool CheckPuntoRegione(cPointR P, int n, const TVSRegionR* r)
{
    if (n <= 0 || r == nullptr)
        return true;
    if (!r[0].Contiene(P, 1, nullptr))
        return false;
    for (int i = 1; i < n; ++i)
        if (r[i].Contiene(P, 1, nullptr))
            return false;
    return true;
}

bool PuntoInSezione(const cPointR* const* rings, int n, const int* counts, cPointR P, int skip)
{
    if (n <= 0 || rings == nullptr || counts == nullptr)
        return true;
    std::vector<cPointR> inverso;
    for (int i = 0; i < n; ++i) {
        if (i == skip)
            continue;
        const int m = counts[i] > 0 && rings[i] != nullptr ? counts[i] : 0;
        if (i == 0) {
            if (!TVSRegionR(rings[0], m).Contiene(P, 1, nullptr))
                return false;
            continue;
        }
        inverso.assign(rings[i], rings[i] + m);
        std::reverse(inverso.begin(), inverso.end());
        if (TVSRegionR(inverso.data(), m).Contiene(P, 1, nullptr))
            return false;
    }
    return true;
}
