/*
 * Plane point helpers: polar angles in [0, 2 pi), integer forms of the frame conversions, shape
 * functions of the quadrilateral element, distances, conversions over whole arrays, bounding
 * boxes, minima and maxima over arrays and strided records, point-to-side relations, line
 * crossings and arrows. Many of them go through GlobaleToLocale and LocaleToGlobale, whose frame,
 * as the shown uses imply, has its origin at A and its x along A->B. Tolerances differ from
 * function to function (ZERO, 1e-9, 1e-6, thousandths via Millesimi), so results near a boundary
 * depend on which helper is called. No state is shared between calls.
 */
#include "geometry/U_GeoPunti.h"

#include "geometry/U_Numerici.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace {


// A length compared at 1/1000 (roundint's rounding), kept in double so that no scaled value can
// overflow an int.
inline double Millesimi(double v) { return doubleround(v * 1000.0); }

// Reads x and y as two consecutive doubles at byte offset into record i of stride bytes; memcpy
// works at any alignment the offset gives.
inline cPointR LeggiPunto(const void* rec, int i, int stride, int offset)
{
    cPointR p;
    const unsigned char* base = static_cast<const unsigned char*>(rec) +
                                static_cast<std::ptrdiff_t>(i) * stride + offset;
    std::memcpy(&p.x, base, sizeof(double));
    std::memcpy(&p.y, base + sizeof(double), sizeof(double));
    return p;
}

// Angle in [0, 2 pi) of the direction with sine y and cosine x.
double AngoloSinCos(double y, double x)
{
    // Exact axis directions return exact angles: y = 0 with x within 1e-4 of 1 gives 0, and x
    // exactly -1 gives pi.
    if (y == 0.0) {
        if (std::fabs(x - 1.0) < 1e-4)
            return 0.0;
        if (x == -1.0)
            return kPi;
    }
    // With x = 0, y near 1 gives pi/2 and anything else 3pi/2, so the zero vector (0, 0) also
    // yields 3pi/2.
    if (x == 0.0)
        return std::fabs(y - 1.0) < 1e-4 ? kPi / 2.0 : 3.0 * kPi / 2.0;
    const double a = std::atan2(y, x);
    // atan2 gives (-pi, pi]; negatives get a full turn. Example: atan2(-1, -1) = -3pi/4 becomes
    // 5pi/4.
    return a < 0.0 ? a + 2.0 * kPi : a;
}

}  // namespace

bool geopunti_detail::SvoltaOraria(cPointR a, cPointR b)
{
    // The cross product a ^ b, scaled by 1e6, must fall below -0.5 for a clockwise turn. Example:
    // -1e-6 gives -1, true; -4e-7 gives -0.4, false; NaN is false.
    const double cr = a ^ b;
    const double v = cr * 1e6;
    if (!(v < -0.5))
        return false;
    if (v > -2147483647.0)
        return true;   // within the 32-bit range: the answer of rounding v to an int
    // Beyond the 32-bit range the sign is judged against the product of the norms instead.
    return cr < -1e-15 * a.Norm() * b.Norm();
}

// ================================================================ local frame, integer forms
namespace {

// An integer point taken through the real-valued conversion of the frame of A->B, each
// coordinate rounded half up; false (out untouched) when A and B are the same point.
template <class Conversione>
bool ConvertiIntero(TPoint A, TPoint B, TPoint Q, TPoint* out, Conversione conv)
{
    // Equal A and B have no direction, so the output is left as it is and false is returned.
    if (A == B)
        return false;
    const cPointR r = conv(cPointR(A), cPointR(B), cPointR(Q));
    if (out != nullptr)
        *out = TPoint(roundint(r.x, 1), roundint(r.y, 1));
    return true;
}

}  // namespace

bool GlobaleToLocale(TPoint A, TPoint B, TPoint P, TPoint* out)
{
    return ConvertiIntero(A, B, P, out,
                          [](cPointR a, cPointR b, cPointR q) { return GlobaleToLocale(a, b, q); });
}

bool LocaleToGlobale(TPoint A, TPoint B, TPoint L, TPoint* out)
{
    return ConvertiIntero(A, B, L, out,
                          [](cPointR a, cPointR b, cPointR q) { return LocaleToGlobale(a, b, q); });
}

// ================================================================ quadrilateral element
cPointR LocalToGlobal(const cPointR* c, double xi, double eta)
{
    // Bilinear shape functions with corners c[0..3] at (xi, eta) = (-1,-1), (1,-1), (1,1), (-1,1).
    // Example: xi = eta = 0 gives 0.25 for each corner, the corners' average.
    const double n0 = 0.25 * (1.0 - xi) * (1.0 - eta);
    const double n1 = 0.25 * (1.0 + xi) * (1.0 - eta);
    const double n2 = 0.25 * (1.0 + xi) * (1.0 + eta);
    const double n3 = 0.25 * (1.0 - xi) * (1.0 + eta);
    return cPointR(n0 * c[0].x + n1 * c[1].x + n2 * c[2].x + n3 * c[3].x,
                   n0 * c[0].y + n1 * c[1].y + n2 * c[2].y + n3 * c[3].y);
}

double Distanza(const cPointR* c, double eta)
{
    const cPointR centro = (c[0] + c[1] + c[2] + c[3]) / 4.0;
    // At eta = 0 the mapped point equals the corners' average, so the distance is 0.
    return centro.NDP(LocalToGlobal(c, 0.0, eta));
}

void FunzioniFormaQ(cPointR p, double* N, int nodes, int mask)
{
    // Mid-side nodes 4 to 7 lie on eta = -1, xi = 1, eta = 1 and xi = -1, and node 8 is the
    // centre; bit k of mask set marks node k absent.
    const double xi = p.x;
    const double eta = p.y;
    const auto assente = [mask](int k) { return ((static_cast<unsigned>(mask) >> k) & 1u) != 0; };
    double c = 0.0;
    if (nodes == 9) {
        // The centre bubble is used only with 9 nodes; an absent centre leaves c = 0, the 8-node
        // form. Example: at xi = eta = 0 with all nodes present every other function is 0 and N[8]
        // is 1.
        c = assente(8) ? 0.0 : (1.0 - eta * eta) * (1.0 - xi * xi);
        N[8] = c;
    }
    N[0] = 0.25 * (1.0 - xi) * (1.0 - eta) - 0.25 * c;
    N[1] = 0.25 * (1.0 + xi) * (1.0 - eta) - 0.25 * c;
    N[2] = 0.25 * (1.0 + xi) * (1.0 + eta) - 0.25 * c;
    N[3] = 0.25 * (1.0 - xi) * (1.0 + eta) - 0.25 * c;
    if (nodes == 4)
        return;
    N[4] = 0.5 * ((1.0 - eta) * (1.0 - xi * xi) - c);
    N[5] = 0.5 * ((1.0 + xi) * (1.0 - eta * eta) - c);
    N[6] = 0.5 * ((1.0 - xi * xi) * (1.0 + eta) - c);
    N[7] = 0.5 * ((1.0 - xi) * (1.0 - eta * eta) - c);
    // Absent mid-side nodes are zeroed before the corner correction below, so the corners keep the
    // linear share there.
    for (int k = 4; k < nodes && k <= 8; ++k)
        if (assente(k))
            N[k] = 0.0;
    // Each corner loses half of its two neighbouring mid-side values. Example: at corner (-1,-1)
    // both N[4] and N[7] are 0, so N[0] stays 1.
    N[0] -= 0.5 * (N[4] + N[7]);
    N[1] -= 0.5 * (N[4] + N[5]);
    N[2] -= 0.5 * (N[5] + N[6]);
    N[3] -= 0.5 * (N[7] + N[6]);
}

// ================================================================ distances
double Dist(const cPointR* a, const cPointR* b) { return a->NDP(*b); }

int iDist(TPoint a, TPoint b)
{
    // The differences are taken in double, so the extremes of int cannot overflow them.
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return roundint(std::sqrt(dx * dx + dy * dy), 1);
}

int iDist(const TPoint* a, const TPoint* b) { return iDist(*a, *b); }

// ================================================================ bulk conversions
std::vector<int> IntTPoint(const TPoint* p, int n, int which)
{
    std::vector<int> r;
    if (n <= 0 || p == nullptr)
        return r;
    r.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        r[static_cast<size_t>(i)] = which == 0 ? p[i].x : p[i].y;
    return r;
}

void VRealToInt(int n, const cPointR* src, TPoint* dst, double scale)
{
    for (int i = 0; i < n; ++i)
        dst[i] = src[i].ToTPoint(scale);
}

void VIntToReal(int n, cPointR* dst, const TPoint* src)
{
    for (int i = 0; i < n; ++i)
        dst[i] = cPointR(src[i]);
}

void TraslaVettore(cPointR* p, int n, double dx, double dy)
{
    for (int i = 0; i < n; ++i) {
        p[i].x += dx;
        p[i].y += dy;
    }
}

void TraslaVettore(TPoint* p, int n, int dx, int dy)
{
    for (int i = 0; i < n; ++i) {
        p[i].x += dx;
        p[i].y += dy;
    }
}

void VectorMultiply(cPointR* p, int n, double s)
{
    for (int i = 0; i < n; ++i)
        p[i] *= s;
}

bool VCostante(const double* v, int n)
{
    // Each value is compared with v[0] only, within 1e-5, so values may drift up to 2e-5 apart; n
    // <= 1 is constant.
    for (int i = 1; i < n; ++i)
        if (std::fabs(v[i] - v[0]) > 1e-5)
            return false;
    return true;
}

bool VCostante(const bool* v, int n)
{
    for (int i = 1; i < n; ++i)
        if (v[i] != v[0])
            return false;
    return true;
}

bool VCostante(const int* v, int n)
{
    for (int i = 1; i < n; ++i)
        if (v[i] != v[0])
            return false;
    return true;
}

// ================================================================ extremes and boxes
double MaxVett(const cPointR* p, int n, int which)
{
    // An empty array returns the -1e20 start; MinVett returns 1e20, so EstensioneVett of nothing
    // gives (-2e20, -2e20).
    double m = -1e20;
    for (int i = 0; i < n; ++i)
        m = rmax(m, which == 0 ? p[i].x : p[i].y);
    return m;
}

double MinVett(const cPointR* p, int n, int which)
{
    double m = 1e20;
    for (int i = 0; i < n; ++i)
        m = rmin(m, which == 0 ? p[i].x : p[i].y);
    return m;
}

cPointR EstensioneVett(int n, const cPointR* p)
{
    return cPointR(MaxVett(p, n, 0) - MinVett(p, n, 0), MaxVett(p, n, 1) - MinVett(p, n, 1));
}

namespace {

// Bounding box of n points from the start corners lo and hi; both corners (0, 0) when n <= 0.
template <class Punto>
void Box(int n, const Punto* p, Punto& lo, Punto& hi)
{
    // For n <= 0 both corners become (0, 0); otherwise the caller's start corners are widened
    // point by point.
    if (n <= 0) {
        lo = Punto(0, 0);
        hi = Punto(0, 0);
    }
    for (int i = 0; i < n; ++i) {   // as rmin and rmax
        lo.x = p[i].x < lo.x ? p[i].x : lo.x;
        lo.y = p[i].y < lo.y ? p[i].y : lo.y;
        hi.x = hi.x > p[i].x ? hi.x : p[i].x;
        hi.y = hi.y > p[i].y ? hi.y : p[i].y;
    }
}

}  // namespace

void EstremiVett(int n, const cPointR* p, cPointR* pmin, cPointR* pmax, double* w, double* h)
{
    // The sentinels are replaced by the first point's coordinates; with no points Box zeroes them,
    // so w and h come out 0.
    cPointR lo(1e20, 1e20);
    cPointR hi(-1e20, -1e20);
    Box(n, p, lo, hi);
    if (pmin != nullptr)
        *pmin = lo;
    if (pmax != nullptr)
        *pmax = hi;
    if (w != nullptr)
        *w = hi.x - lo.x;
    if (h != nullptr)
        *h = hi.y - lo.y;
}

double MaxDX(int n, const cPointR* p)
{
    double w = 0.0;
    EstremiVett(n, p, nullptr, nullptr, &w, nullptr);
    return w;
}

double MaxDY(int n, const cPointR* p)
{
    double h = 0.0;
    EstremiVett(n, p, nullptr, nullptr, nullptr, &h);
    return h;
}

void EstremiVett(int n, const TPoint* p, TPoint* pmin, TPoint* pmax, int* w, int* h)
{
    // The low sentinel is -2147483647, one above INT32_MIN.
    TPoint lo(2147483647, 2147483647);
    TPoint hi(-2147483647, -2147483647);
    Box(n, p, lo, hi);
    if (pmin != nullptr)
        *pmin = lo;
    if (pmax != nullptr)
        *pmax = hi;
    // The size of a box that spans the whole 32-bit range saturates instead of wrapping.
    const auto differenza = [](int32_t a, int32_t b) {
        // The difference is taken in 64 bits. Example: lo -2147483647 and hi 2147483647 give
        // 4294967294, which is clamped to INT32_MAX.
        const int64_t d = static_cast<int64_t>(a) - b;
        return static_cast<int>(d > INT32_MAX ? INT32_MAX : d);
    };
    if (w != nullptr)
        *w = differenza(hi.x, lo.x);
    if (h != nullptr)
        *h = differenza(hi.y, lo.y);
}

void EstremiVettLoc(int n, const cPointR* p, cPointR A, cPointR B, cPointR* pmin, cPointR* pmax,
                    double* ymin, double* ymax)
{
    // All four outputs are written without a null test, so each must be given.
    if (n <= 0) {
        *pmin = cPointR(0.0, 0.0);
        *pmax = cPointR(0.0, 0.0);
        *ymin = 0.0;
        *ymax = 0.0;
        return;
    }
    double x0 = 1e20, x1 = -1e20, y0 = 1e20, y1 = -1e20;
    for (int i = 0; i < n; ++i) {
        const cPointR l = GlobaleToLocale(A, B, p[i]);
        x0 = rmin(x0, l.x);
        x1 = rmax(x1, l.x);
        y0 = rmin(y0, l.y);
        y1 = rmax(y1, l.y);
    }
    *pmin = LocaleToGlobale(A, B, cPointR(x0, 0.0));
    *pmax = LocaleToGlobale(A, B, cPointR(x1, 0.0));
    *ymin = y0;
    *ymax = y1;
}

void MinMaxVett(int n, const int* v, int& lo, int& hi)
{
    // An empty or null array leaves lo and hi as they were.
    if (n <= 0 || v == nullptr)
        return;
    lo = v[0];
    hi = v[0];
    for (int i = 1; i < n; ++i) {
        lo = imin(lo, v[i]);
        hi = imax(hi, v[i]);
    }
}

void IndexMinMaxVett(int n, const int* v, int* imin, int* imax)
{
    int a = 0;
    int b = 0;
    // Strict comparisons keep the first index of the minimum and of the maximum; for n <= 0 both
    // indices are 0 and v is not read.
    for (int i = 1; i < n; ++i) {
        if (v[i] < v[a])
            a = i;
        if (v[i] > v[b])
            b = i;
    }
    if (imin != nullptr)
        *imin = a;
    if (imax != nullptr)
        *imax = b;
}

int MinMaxVettR(int n, const double* v, double& lo, double& hi, int* imin, int* imax)
{
    // Returns the index of the minimum, or -1 with lo and hi untouched when the array is empty or
    // null.
    if (n <= 0 || v == nullptr)
        return -1;
    int a = 0;
    int b = 0;
    for (int i = 1; i < n; ++i) {
        if (v[i] < v[a])
            a = i;
        if (v[i] > v[b])
            b = i;
    }
    lo = v[a];
    hi = v[b];
    if (imin != nullptr)
        *imin = a;
    if (imax != nullptr)
        *imax = b;
    return a;
}

cPointR MinMaxVett(int n, const void* rec, int stride, int, int offset)
{
    if (n == 0 || rec == nullptr)
        return cPointR(0.0, 0.0);
    // One double per record, at offset; x collects the minimum and y the maximum. n == 0 gives (0,
    // 0), but a negative n gives (1e20, -1e20). The fourth parameter is not read.
    cPointR r(1e20, -1e20);
    const unsigned char* base = static_cast<const unsigned char*>(rec);
    for (int i = 0; i < n; ++i) {
        double v;
        std::memcpy(&v, base + static_cast<std::ptrdiff_t>(i) * stride + offset, sizeof(double));
        r.x = rmin(r.x, v);
        r.y = rmax(r.y, v);
    }
    return r;
}

int GetEntita(cPointR P, const void* rec, int n, int stride, int offset)
{
    if (rec == nullptr || n <= 0)
        return -1;
    int best = -1;
    double bestD2 = 0.0;
    for (int i = 0; i < n; ++i) {
        const double d2 = (LeggiPunto(rec, i, stride, offset) - P).Norm2();
        // Squared distances order the points as distances do; ties keep the first index.
        if (best < 0 || d2 < bestD2) {
            best = i;
            bestD2 = d2;
        }
    }
    return best;
}

bool Esiste(cPointR P, const void* rec, int n, int stride, int offset)
{
    if (rec == nullptr)
        return false;
    // True as soon as a record lies within 0.001 of P.
    for (int i = 0; i < n; ++i)
        if (LeggiPunto(rec, i, stride, offset).NDP(P) < 0.001)
            return true;
    return false;
}

// ================================================================ lines and sides
double OrdinataSulLato(cPointR A, cPointR B, cPointR P)
{
    double ux, uy;
    geopunti_detail::Versore(A, B, ux, uy);
    // Cross product of the direction from Versore and P - A: positive on the left of A->B. Values
    // below ZERO snap to 0.
    const double v = (P.y - A.y) * ux - (P.x - A.x) * uy;
    return std::fabs(v) < ZERO ? 0.0 : v;
}

double OrdinataSulLato(TPoint A, TPoint B, TPoint P)
{
    // Coincident ends return -1, the same value as a point 1 to the right, and there is no ZERO
    // snap here.
    if (A == B)
        return -1.0;
    double ux, uy;
    geopunti_detail::Versore(cPointR(A), cPointR(B), ux, uy);
    return (static_cast<double>(P.y) - A.y) * ux - (static_cast<double>(P.x) - A.x) * uy;
}

double AscissaLocale(cPointR A, cPointR B, cPointR P)
{
    const double len = A.NDP(B);
    // Coincident ends return -1, a value a point behind A can also yield. Example: A (0,0), B
    // (2,0), P (1,5) gives 1.
    if (len == 0.0)
        return -1.0;
    return ((P - A) * (B - A)) / len;
}

bool PuntoSuLato(cPointR A, cPointR B, cPointR P)
{
    const cPointR l = GlobaleToLocale(A, B, P);
    if (std::fabs(l.y) > ZERO)
        return false;
    // A point within ZERO of A's abscissa is on the side without the length test.
    if (std::fabs(l.x) < ZERO)
        return true;
    const double len = A.NDP(B);
    // The abscissa is accepted from -len*ZERO to len*(1 + ZERO).
    if (l.x > (1.0 + ZERO) * len)
        return false;
    return l.x >= -(len * ZERO);
}

double DistanzaSulLato(cPointR A, cPointR B, cPointR P)
{
    const double len = A.NDP(B);
    if (len == 0.0)
        return -1.0;
    const cPointR l = GlobaleToLocale(A, B, P);
    double x = l.x;
    // Abscissas within 1e-10 of either end snap onto it, so rounding at an end does not give -1.
    if (std::fabs(x) < 1e-10)
        x = 0.0;
    else if (std::fabs(x - len) < 1e-10)
        x = len;
    if (x < 0.0 || x > len)
        return -1.0;
    return std::fabs(l.y);
}

bool PuntoSuSegmento(cPointR A, cPointR B, cPointR P)
{
    const double d = DistanzaSulLato(A, B, P);
    return d >= 0.0 && d < 1e-6;
}

double DistanzaPuntoSegmento(cPointR P, cPointR A, cPointR B, bool* within)
{
    const cPointR l = GlobaleToLocale(A, B, P);
    if (within != nullptr) {
        // The line distance is always returned; within compares the abscissa and the length in
        // thousandths. Example: length 2 and abscissa 2.0004 both become 2000, so within is true.
        const double rx = Millesimi(l.x);
        *within = rx < 0.0 ? false : Millesimi(A.NDP(B)) >= rx;
    }
    return std::fabs(l.y);
}

int EstremoSegmento(cPointR A, cPointR B, cPointR P)
{
    // A is tested first, so when A and B coincide the result is 1.
    if (P.NDP(A) < 1e-6)
        return 1;
    if (P.NDP(B) < 1e-6)
        return 2;
    return 0;
}

int GetLato(const cPointR* p, int n, cPointR P, int* end)
{
    if (n < 2)
        return -1;
    int best = -1;
    double bestD = 0.0;
    // The distance is to each side's infinite line, not its segment; ties keep the first side, and
    // -1 means n < 2 or only zero-length sides.
    for (int i = 0; i + 1 < n; ++i) {
        if (p[i] == p[i + 1])
            continue;   // a side of no length has no line
        const double d = std::fabs(OrdinataSulLato(p[i], p[i + 1], P));
        if (best < 0 || d < bestD) {
            best = i;
            bestD = d;
            if (end != nullptr)
                *end = EstremoSegmento(p[i], p[i + 1], P);
        }
    }
    return best;
}

// A2 and B2 are A and B moved d sideways in AB's frame, with the length kept.
void RettaParallela(cPointR A, cPointR B, double d, cPointR* A2, cPointR* B2)
{
    *A2 = LocaleToGlobale(A, B, cPointR(0.0, d));
    *B2 = LocaleToGlobale(A, B, cPointR(A.NDP(B), d));
}

// F is the foot of P on AB, and G lies one unit from F along the perpendicular.
void RettaOrtogonale(cPointR A, cPointR B, cPointR P, cPointR* F, cPointR* G)
{
    const double x = GlobaleToLocale(A, B, P).x;
    *F = LocaleToGlobale(A, B, cPointR(x, 0.0));
    *G = LocaleToGlobale(A, B, cPointR(x, 1.0));
}

namespace {

// The direction code of a side (dx, dy) whose components count as nothing when nx (ny) is set.
int Direzione(double dx, double dy, bool nx, bool ny, double* angle)
{
    if (angle != nullptr)
        *angle = 0.0;
    // Code 0 means no direction, 1 horizontal, 2 vertical (pi/2), 3 anything else. For code 3 atan
    // keeps the angle within (-pi/2, pi/2), so (1,1) and (-1,-1) both give pi/4.
    if (nx && ny)
        return 0;
    if (ny)
        return 1;
    if (nx) {
        if (angle != nullptr)
            *angle = kPi / 2.0;
        return 2;
    }
    if (angle != nullptr)
        *angle = std::atan(dy / dx);
    return 3;
}

}  // namespace

int DirezioneLato(cPointR A, cPointR B, double* angle)
{
    const double dx = B.x - A.x;
    const double dy = B.y - A.y;
    // Real components below 1e-8 count as zero, while the integer overload needs exact equality.
    return Direzione(dx, dy, std::fabs(dx) < 1e-8, std::fabs(dy) < 1e-8, angle);
}

int DirezioneLato(TPoint A, TPoint B, double* angle)
{
    const double dx = static_cast<double>(B.x) - A.x;
    const double dy = static_cast<double>(B.y) - A.y;
    return Direzione(dx, dy, A.x == B.x, A.y == B.y, angle);
}

cPointR VRetta(cPointR A, cPointR B, const double* x, const double* y)
{
    // A given y takes precedence and yields the horizontal line y; otherwise the vertical line x.
    // The ±100 ends only fix the line, since the crossing is of infinite lines.
    cPointR C, D;
    if (y != nullptr) {
        C = cPointR(-100.0, *y);
        D = cPointR(100.0, *y);
    } else if (x != nullptr) {
        C = cPointR(*x, -100.0);
        D = cPointR(*x, 100.0);
    } else {
        return cPointR(0.0, 0.0);
    }
    cPointR P(0.0, 0.0);
    // No line or parallel lines return (0, 0), the same as a real crossing at the origin.
    if (IntersezioneRette(A, B, C, D, &P) == 0)
        return cPointR(0.0, 0.0);
    return P;
}

// ================================================================ intersections
namespace {

// Crossing of the lines AB and CD; false when |den| < limit. Far from the origin A becomes the
// origin first (each coordinate beyond 512; nearer data is left as it is, and with it the
// arithmetic): the products of whole projected coordinates (millions of metres) would lose the
// crossing to cancellation by micrometres.
inline bool IncrocioRette(const cPointR& A, const cPointR& B, const cPointR& C, const cPointR& D,
                          double limit, cPointR& P)
{
    // The unshifted denominator is used only for the parallel test, against an absolute limit.
    const double den = (B.y - A.y) * (C.x - D.x) - (A.x - B.x) * (D.y - C.y);
    if (std::fabs(den) < limit)
        return false;
    // Example: A = (600000, 5000000) becomes the origin, so the products below work on small
    // differences.
    const cPointR O(std::fabs(A.x) < 512.0 ? 0.0 : A.x, std::fabs(A.y) < 512.0 ? 0.0 : A.y);
    const cPointR a = A - O, b = B - O, c = C - O, d = D - O;
    const double den0 = (b.y - a.y) * (c.x - d.x) - (a.x - b.x) * (d.y - c.y);
    // r1 and r2 are the cross products of each line's two points in the shifted frame.
    const double r1 = a.y * b.x - a.x * b.y;
    const double r2 = c.y * d.x - c.x * d.y;
    P.x = O.x + ((a.x - b.x) * r2 - (c.x - d.x) * r1) / den0;
    P.y = O.y + (r1 * (d.y - c.y) - (b.y - a.y) * r2) / den0;
    return true;
}

}  // namespace

int IntersezioneRette(cPointR A, cPointR B, cPointR C, cPointR D, cPointR* P)
{
    cPointR X;
    // This overload rejects at 1e-6, while the pointer overload rejects at ZERO.
    if (!IncrocioRette(A, B, C, D, 1e-6, X))
        return 0;
    if (P != nullptr)
        *P = X;
    return 1;
}

int IntersezioneRette(const cPointR* A, const cPointR* B, const cPointR* C, const cPointR* D,
                      cPointR* P)
{
    cPointR X;
    if (!IncrocioRette(*A, *B, *C, *D, ZERO, X))
        return 0;
    if (P != nullptr)
        *P = X;
    return 1;
}

int IntersezioneSegmenti(cPointR A, cPointR B, cPointR C, cPointR D, cPointR* P)
{
    cPointR X;
    // Bit 1 means the crossing lies on AB and bit 2 on CD; 0 means parallel. P is written even
    // when neither bit is set.
    if (!IncrocioRette(A, B, C, D, 1e-6, X))
        return 0;
    if (P != nullptr)
        *P = X;

    int code = 0;
    // On AB: the abscissa of the crossing, compared with the length at 1/1000.
    const double L = A.NDP(B);
    // A crossing farther than AB's length from both ends cannot lie on AB, so the finer test is
    // skipped.
    if (L > A.NDP(X) || L > B.NDP(X)) {
        double x = GlobaleToLocale(A, B, X).x;
        if (std::fabs(x) < ZERO)
            x = 0.0;
        if (x >= 0.0 && Millesimi(x) <= Millesimi(L))
            code |= 1;
    }
    // On CD: the two distances add up to the length at a relative 5e-9.
    const double M = C.NDP(D);
    const double dc = C.NDP(X);
    const double dd = D.NDP(X);
    // s is (dc + dd) / M in units of 1e-8, and rounding it to at most 1e8 allows a relative excess
    // of 5e-9. Example: a crossing at CD's midpoint gives exactly 1e8.
    if (!(dc / M > 2.0 || dd / M > 2.0)) {
        const double s = (dc + dd) * 1e8 / M;
        if (std::floor(s + 0.5) <= 100000000.0)
            code |= 2;
    }
    return code;
}

// ================================================================ angles and arrows
double Angolo(cPointR A, cPointR B, cPointR C)
{
    const cPointR uc = (C - B).Vers();
    const cPointR ua = (A - B).Vers();
    // Counter-clockwise angle at B from BC to BA. Example: A (0,1), B the origin and C (1,0) give
    // sine 1 and cosine 0, so pi/2.
    return AngoloSinCos(uc.x * ua.y - uc.y * ua.x, uc * ua);
}

double Angolo(double s, double c) { return AngoloSinCos(s, c); }

int GetAngolo(cPointR A, cPointR B, int& along)
{
    const cPointR d = B - A;
    const int rx = roundint(d.x, 1);
    const int ry = roundint(d.y, 1);
    along = 0;
    // Components are rounded to integers first, so a |dx| below 0.5 counts as vertical. along is 1
    // when the direction points to +y or +x.
    if (rx == 0 && ry == 0)
        return 0;
    if (rx == 0) {
        along = d.y > 0.0 ? 1 : 0;
        return -900;
    }
    if (ry == 0) {
        along = d.x > 0.0 ? 1 : 0;
        return 0;
    }
    // The angle is in tenths of a degree, negated. Example: d = (10,10) gives 450, so -450.
    return -roundint(std::atan(d.y / d.x) * 1800.0 / kPi, 1);
}

void CostruisciFreccia(cPointR* out, cPointR S, double len, double a)
{
    const double w = len / 20.0;
    // Five points: the shaft start, the tip, two head corners and the tip again. The head is 2w =
    // len/10 long and half as wide, and the shape is turned by -a.
    const cPointR rel[5] = {cPointR(0.0, 0.0), cPointR(len, 0.0), cPointR(len - 2.0 * w, w),
                            cPointR(len - 2.0 * w, -w), cPointR(len, 0.0)};
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    for (int i = 0; i < 5; ++i)
        out[i] = cPointR(S.x + ca * rel[i].x + sa * rel[i].y, S.y - sa * rel[i].x + ca * rel[i].y);
}

void CostruisciFreccia(TPoint A, TPoint B, TPoint* out)
{
    const int L = iDist(A, B);
    const int u = roundint(0.9 * L, 1);
    // The head base lies at 90% of the length and its half-width is half of L/10, with integer
    // division. Example: L = 100 gives corners at local (90, -5) and (90, 5).
    const int w = roundint(0.5 * (L / 10), 1);
    out[0] = A;
    out[1] = B;
    out[4] = B;
    // An arrow of no length collapses onto its point.
    if (!LocaleToGlobale(A, B, TPoint(u, -w), &out[2]))
        out[2] = A;
    if (!LocaleToGlobale(A, B, TPoint(u, w), &out[3]))
        out[3] = A;
}
