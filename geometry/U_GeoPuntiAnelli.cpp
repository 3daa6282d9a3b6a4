// Closed rings of 2D points: area and section properties, orientation, reflex vertices and
// points on the outline.

#include "geometry/U_GeoPunti.h"

#include "geometry/U_Numerici.h"

#include <algorithm>
#include <cmath>

namespace {

// Second-moment sums of one ring about g (to be divided by 12, 12 and 24).
void SommeMomenti(const cPointR* p, int n, cPointR g, double& sxx, double& syy, double& sxy)
{
    // Coordinates are shifted by g first, so the sums give moments about g directly. Each side
    // adds its cross product c times a quadratic term. The sums are added to, not reset, so
    // callers must start them at zero. Example: the unit square about its centroid (0.5, 0.5)
    // gives sxx = 0.125 + 0.375 + 0.125 + 0.375 = 1, so Jxx = 1/12.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const cPointR qi = p[i] - g;
        const cPointR qj = p[j] - g;
        const double c = qi.x * qj.y - qj.x * qi.y;
        sxx += (qi.x * qi.x + qi.x * qj.x + qj.x * qj.x) * c;
        syy += (qi.y * qi.y + qi.y * qj.y + qj.y * qj.y) * c;
        sxy += (2.0 * qi.x * qi.y + qi.x * qj.y + qj.x * qi.y + 2.0 * qj.x * qj.y) * c;
    }
}

// Shoelace sums of one ring: twice the area and six times the first moments.
void SommeArea(const cPointR* p, int n, double& s, double& sx, double& sy)
{
    // cr is the cross product of consecutive vertices, so s sums to twice the signed area.
    // Example: the unit square (0,0),(1,0),(1,1),(0,1) gives cr = 0, 1, 1, 0, so s = 2 and sx = 2
    // + 1 = 3; Area then gives centroid x = 3 / 6 / 1 = 0.5.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double cr = p[i].x * p[j].y - p[j].x * p[i].y;
        s += cr;
        sx += (p[i].x + p[j].x) * cr;
        sy += (p[i].y + p[j].y) * cr;
    }
}

template <class T>
void InvertiTenendoPrimo(T* p, int n)
{
    // Reversing p[1..n-1] flips the direction while p[0] stays first, so (a,b,c,d) becomes
    // (a,d,c,b). Two points or fewer are left as they are.
    if (p != nullptr && n > 2)
        std::reverse(p + 1, p + n);
}

}  // namespace

// ================================================================ area and moments
double Area(const cPointR* p, int n, cPointR* c)
{
    // c is reset before the early return, so an empty or null ring still reports (0, 0).
    if (c != nullptr)
        *c = cPointR(0.0, 0.0);
    if (n <= 0 || p == nullptr)
        return 0.0;
    double s = 0.0, sx = 0.0, sy = 0.0;
    SommeArea(p, n, s, sx, sy);
    const double a = 0.5 * s;
    // The exact zero test avoids dividing by zero; a zero-area ring keeps the (0, 0) centroid.
    if (c != nullptr && a != 0.0)
        *c = cPointR(sx / 6.0 / a, sy / 6.0 / a);
    return a;
}

cPoint3D MomentiBaricentro(const cPointR* p, int n, cPointR* c, double* a)
{
    cPointR g;
    const double area = Area(p, n, &g);
    if (c != nullptr)
        *c = g;
    if (a != nullptr)
        *a = area;
    // The moments need the centroid g from Area first; an empty ring returns zeros about (0, 0).
    double sxx = 0.0, syy = 0.0, sxy = 0.0;
    if (n > 0 && p != nullptr)
        SommeMomenti(p, n, g, sxx, syy, sxy);
    return cPoint3D(sxx / 12.0, syy / 12.0, sxy / 24.0);
}

cCaratteristicheSezione Area(int nc, const cPointR* const* rings, const int* counts)
{
    cCaratteristicheSezione r;
    if (rings == nullptr || counts == nullptr)
        return r;
    // The same test filters both passes, so the area and the moments cover the same rings.
    const auto valido = [&](int k) { return counts[k] > 0 && rings[k] != nullptr; };
    double s = 0.0, sx = 0.0, sy = 0.0;
    // The rings are summed together, so a clockwise ring has a negative area and subtracts from a
    // counter-clockwise one, as a hole would.
    for (int k = 0; k < nc; ++k)
        if (valido(k))
            SommeArea(rings[k], counts[k], s, sx, sy);
    r.area = 0.5 * s;
    r.Sx = sx / 6.0;
    r.Sy = sy / 6.0;
    // At 1e-5 or less the centroid is left as constructed, and the second moments are then taken
    // about that point.
    if (std::fabs(r.area) > 1e-5)
        r.baricentro = cPointR(r.Sx / r.area, r.Sy / r.area);
    // The second pass needs the combined centroid, so it cannot be merged into the first.
    double sxx = 0.0, syy = 0.0, sxy = 0.0;
    for (int k = 0; k < nc; ++k)
        if (valido(k))
            SommeMomenti(rings[k], counts[k], r.baricentro, sxx, syy, sxy);
    r.Jxx = sxx / 12.0;
    r.Jyy = syy / 12.0;
    r.Jxy = sxy / 24.0;
    return r;
}

double GetCaratteristicheSezione(cPointR O, double deg, int nc, const cPointR* const* rings,
                                 const int* counts, cPointR* c, cPointR* s, double* ixy)
{
    const double t = GradiInRadianti(deg);
    // asse lies one unit from O along the angle, so GlobaleToLocale(O, asse, P) gives coordinates
    // in the turned frame. Example: with deg = 90, the point O + (0, 2) becomes (2, 0).
    const cPointR asse = O + cPointR(std::cos(t), std::sin(t));
    std::vector<std::vector<cPointR>> locali;
    std::vector<const cPointR*> puntatori;
    if (rings != nullptr && counts != nullptr && nc > 0) {
        // locali holds the converted rings while Area reads them through puntatori. Skipped rings
        // keep null pointers, which Area also skips.
        locali.resize(static_cast<size_t>(nc));
        puntatori.resize(static_cast<size_t>(nc), nullptr);
        for (int k = 0; k < nc; ++k) {
            if (counts[k] <= 0 || rings[k] == nullptr)
                continue;
            std::vector<cPointR>& loc = locali[static_cast<size_t>(k)];
            loc.reserve(static_cast<size_t>(counts[k]));
            for (int i = 0; i < counts[k]; ++i)
                loc.push_back(GlobaleToLocale(O, asse, rings[k][i]));
            puntatori[static_cast<size_t>(k)] = loc.data();
        }
    }
    // With no usable input, null rings are passed and Area returns all zeros.
    const cCaratteristicheSezione r =
        Area(nc, puntatori.empty() ? nullptr : puntatori.data(), counts);
    if (c != nullptr)
        *c = r.baricentro;
    if (s != nullptr)
        *s = cPointR(r.Sx, r.Sy);
    if (ixy != nullptr)
        *ixy = r.Jxy;
    return r.area;
}

// ================================================================ orientation and rotation
void OrarioToAntiorario(cPointR* p, int n) { InvertiTenendoPrimo(p, n); }
void OrarioToAntiorario(cPoint3D* p, int n) { InvertiTenendoPrimo(p, n); }
void OrarioToAntiorario(TPoint* p, int n) { InvertiTenendoPrimo(p, n); }

void OrarioToAntiorario(const cPointR* src, cPointR* dst, int n)
{
    if (n <= 0)
        return;
    // Copying in place would overwrite elements before reading them, so that case is reversed
    // directly. Unlike the in-place overload, here the first point does not stay first.
    if (src == dst) {
        std::reverse(dst, dst + n);
        return;
    }
    for (int i = 0; i < n; ++i)
        dst[i] = src[n - 1 - i];
}

void RuotaPoligono(int n, cPointR* p, double a, const cPointR* c)
{
    if (n <= 0 || p == nullptr)
        return;
    // The centre is copied before the loop, so a centre that points into p is not moved partway
    // through.
    const cPointR C = c != nullptr ? *c : p[0];
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    for (int i = 0; i < n; ++i) {
        const cPointR d = p[i] - C;
        // With a = pi/2 about the origin, (1, 0) goes to (0, -1): the turn is clockwise for
        // positive a.
        p[i] = cPointR(C.x + ca * d.x + sa * d.y, C.y - sa * d.x + ca * d.y);
    }
}

// ================================================================ shape tests
int GetConcavita(const cPointR* p, int n, int* idx)
{
    if (n < 1 || p == nullptr)
        return 0;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const int k = (i + 2) % n;
        // The turn between side i and side i+1 is tested at their shared vertex j, so idx lists
        // vertex 1 first and vertex 0 last.
        if (geopunti_detail::SvoltaOraria(p[j] - p[i], p[k] - p[j])) {
            if (idx != nullptr)
                idx[count] = j;
            ++count;
        }
    }
    return count;
}

bool PuntoConcavita(const cPointR* p, int n, int i)
{
    if (p == nullptr || n < 1 || i < 0 || i >= n)
        return false;
    const int prev = i == 0 ? n - 1 : i - 1;
    const cPointR u1 = (p[i] - p[prev]).Vers();
    // Using unit vectors makes the test depend on the angle only: a turn whose sine is below -5e-7
    // counts as reflex.
    const cPointR u2 = (p[(i + 1) % n] - p[i]).Vers();
    // |u1 ^ u2| <= 1: the scaled value always fits, as in roundint((u1 ^ u2) * 1e6, 1) < 0.
    return (u1 ^ u2) * 1e6 < -0.5;
}

bool IntersezioneLatiPoligono(const cPointR* p, int n)
{
    if (p == nullptr || n < 4)
        return false;
    for (int s = 0; s < n; ++s) {
        const int s1 = (s + 1) % n;
        for (int t = 0; t < n; ++t) {
            // The side itself and its two neighbours share a vertex with it and are skipped. Code
            // 3 means the crossing lies on both segments. Each pair is tested twice, once from
            // each side.
            if (t == s || t == (s + n - 1) % n || t == s1)
                continue;
            cPointR X;
            if (IntersezioneSegmenti(p[s], p[s1], p[t], p[(t + 1) % n], &X) == 3)
                return true;
        }
    }
    return false;
}

int LatoPoligonoMax(const cPointR* p, int n, double* longest, double* shortest)
{
    if (p == nullptr || n < 1) {
        if (longest != nullptr)
            *longest = -1.0;
        if (shortest != nullptr)
            *shortest = 1e10;
        return -1;
    }
    int best = -1;
    double lmax = -1.0;
    double lmin = 1e10;
    for (int i = 0; i < n; ++i) {
        const double len = (p[(i + 1) % n] - p[i]).Norm();
        // The strict comparison keeps the first longest side: lengths 3, 5, 5 give index 1.
        if (len > lmax) {
            lmax = len;
            best = i;
        }
        lmin = rmin(lmin, len);
    }
    if (longest != nullptr)
        *longest = lmax;
    if (shortest != nullptr)
        *shortest = lmin;
    return best;
}

// ================================================================ points on the outline
int PuntoContorno(cPointR P, const cPointR* p, int n, int* atVertex)
{
    // *atVertex is set to 1 first, so it reads 1 both for vertex hits and for -1 returns; only a
    // side hit sets it to 0.
    if (atVertex != nullptr)
        *atVertex = 1;
    if (p == nullptr)
        return -1;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        // The vertex tests come before the side test, so a point near a vertex reports that
        // vertex. The side test can then bound the abscissa exactly, since the ends were already
        // covered within 1e-5.
        if ((P - p[i]).Norm() < 1e-5)
            return i;
        if ((P - p[j]).Norm() < 1e-5)
            return j;
        const double len = (p[j] - p[i]).Norm();
        if (len == 0.0)
            continue;   // a side of no length holds only its vertex, tested above
        const cPointR l = GlobaleToLocale(p[i], p[j], P);
        if (l.x >= 0.0 && l.x <= len && std::fabs(l.y) < 1e-5) {
            if (atVertex != nullptr)
                *atVertex = 0;
            return i;
        }
    }
    return -1;
}

int AggiungiPuntoContorno(cPointR P, std::vector<cPointR>& p)
{
    const int n = static_cast<int>(p.size());
    int vertice = 1;
    const int k = PuntoContorno(P, p.data(), n, &vertice);
    if (k < 0 || vertice != 0)
        return n;
    // P goes between p[k] and p[k+1]. When k = n-1 it is appended at the end, which still lies on
    // the closing side before p[0].
    p.insert(p.begin() + k + 1, P);
    return n + 1;
}
