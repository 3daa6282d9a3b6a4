// Engineering formulas: section integrals, loads, safety factor, bars, quadrature, unit texts.

#include "regions/U_FormuleIngegneria.h"

#include "geometry/U_Numerici.h"
#include "linalg/U_Matrice.h"
#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr double kPigreco = std::numbers::pi;

// floor(v) as an int, saturated to the int range (NaN gives 0).
int PianoSaturato(double v)
{
    // NaN is tested first because every comparison with NaN is false, so it would otherwise reach
    // the cast. Examples: 37.5 gives 37, -0.5 gives -1, 1e30 gives INT_MAX.
    if (std::isnan(v))
        return 0;
    const double f = std::floor(v);
    if (f >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (f <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(f);
}

double AreaFerro(double fi)
{
    // fi is scaled by 0.1 before squaring: fi 16 gives π·1.6²/4 ≈ 2.0106.
    return kPigreco * sqr(0.1 * fi) / 4.0;
}

int Segno(double v)
{
    // Zero gives 0, which matches neither 1 nor -1 in the sign comparison of
    // CoefficienteSicurezzaSLU.
    return v > 0.0 ? 1 : (v < 0.0 ? -1 : 0);
}

LPointR Tabella(std::initializer_list<std::pair<double, double>> punti)
{
    LPointR l;
    // Each pair becomes a point with the abscissa in x and the weight in y.
    for (const auto& [x, w] : punti)
        l.Add(x, w);
    return l;
}

} // namespace

// ================================================================ section integrals

double Integrale(const cPointR* v, int n, double& sx, double& sy, double& ixx, double& iyy,
                 double& ixy, double& ix3, double& iy3, double& ixy2, double& ix2y)
{
    // Integrates over the polygon of n vertices through the edge terms of Green's theorem; c is
    // twice the signed area of the triangle each edge forms with the origin. The results are the
    // integrals of x, y, x², y², xy, x³, y³, xy² and x²y over the region, in that order. All of
    // them, and the returned area, change sign for clockwise vertices. Example: the unit square
    // (0,0),(1,0),(1,1),(0,1) gives area 1, sx 0.5 and ixx 1/3.
    double a = 0.0;
    sx = sy = ixx = iyy = ixy = ix3 = iy3 = ixy2 = ix2y = 0.0;
    // The outputs are zeroed before this check, so an empty polygon returns all zeros.
    if (n <= 0 || v == nullptr)
        return 0.0;
    for (int i = 0; i < n; ++i) {
        const double x0 = v[i].x;
        const double y0 = v[i].y;
        // (i + 1) % n closes the polygon from the last vertex back to the first.
        const double x1 = v[(i + 1) % n].x;
        const double y1 = v[(i + 1) % n].y;
        const double c = x0 * y1 - x1 * y0;
        a += c;
        sx += c * (x0 + x1);
        sy += c * (y0 + y1);
        ixx += c * (x0 * x0 + x0 * x1 + x1 * x1);
        iyy += c * (y0 * y0 + y0 * y1 + y1 * y1);
        ixy += c * (x0 * y1 + 2.0 * x0 * y0 + 2.0 * x1 * y1 + x1 * y0);
        ix3 += c * (x0 + x1) * (x0 * x0 + x1 * x1);
        iy3 += c * (y0 + y1) * (y0 * y0 + y1 * y1);
        ixy2 += c * (2.0 * y0 * y1 * (x0 + x1) + (3.0 * x1 + x0) * y1 * y1 + (3.0 * x0 + x1) * y0 * y0);
        ix2y += c * (2.0 * x0 * x1 * (y0 + y1) + (3.0 * y1 + y0) * x1 * x1 + (3.0 * y0 + y1) * x0 * x0);
    }
    sx /= 6.0;
    sy /= 6.0;
    ixx /= 12.0;
    iyy /= 12.0;
    ixy /= 24.0;
    ix3 /= 20.0;
    iy3 /= 20.0;
    ixy2 /= 60.0;
    ix2y /= 60.0;
    return a / 2.0;
}

double IntegraFunzioneLineare(double x1, double x2, double y1, double y2, double xl, double& mom)
{
    // Integrates a load varying linearly from y1 at x1 to y2 at x2, over x1 up to the nearer of x2
    // and xl, and sets mom to its moment about xl. Example: x1 0, x2 4, y1 0, y2 2 and xl 2 give L
    // 2, slope 0.5, R 0, T 1, area 1, centroid 4/3 and mom 2/3.
    mom = 0.0;
    // A load that starts past xl adds nothing.
    if (x1 > xl)
        return 0.0;
    const double L = rmin(x2, xl) - x1;
    // An empty or reversed interval carries no load (and would divide by zero below).
    if (!(L > 0.0))
        return 0.0;
    const double m = (y2 - y1) / (x2 - x1);
    double area;
    double g;
    // A slope below 1e-5 in size is treated as the constant load y1, with its centroid at
    // mid-length.
    if (std::fabs(m) < 1e-5) {
        area = y1 * L;
        g = x1 + L / 2.0;
    } else {
        // R is the rectangle of height y1 and T the triangle of the slope, with their centroids at
        // L/2 and 2L/3 from x1.
        const double R = y1 * L;
        const double T = m * L * L / 2.0;
        area = R + T;
        // A load whose two parts cancel has no centroid; its moment is then that of the parts.
        if (area == 0.0) {
            mom = R * (xl - x1 - L / 2.0) + T * (xl - x1 - 2.0 * L / 3.0);
            return 0.0;
        }
        g = x1 + (L / 2.0 * R + 2.0 * L / 3.0 * T) / area;
    }
    mom = area * (xl - g);
    return area;
}

cPoint3D IntegraFunzioneLineare(double x1, double x2, const cPoint3D& y1, const cPoint3D& y2,
                                double xl, cPoint3D& mom)
{
    cPoint3D a;
    // Each component is integrated on its own, over the same interval and cut at xl.
    a.x = IntegraFunzioneLineare(x1, x2, y1.x, y2.x, xl, mom.x);
    a.y = IntegraFunzioneLineare(x1, x2, y1.y, y2.y, xl, mom.y);
    a.z = IntegraFunzioneLineare(x1, x2, y1.z, y2.z, xl, mom.z);
    return a;
}

void Invert(double (*a)[3], int n)
{
    // Inverts the top-left n×n block in place by Gauss–Jordan without row swaps. Each pivot row is
    // divided by p after its diagonal is set to 1, which leaves 1/p there. Example: [[2,0],[0,4]]
    // becomes [[0.5,0],[0,0.25]].
    n = std::clamp(n, 0, 3);
    for (int i = 0; i < n; ++i) {
        const double p = a[i][i];
        // A pivot below ZERO in size skips the elimination step for that column.
        if (std::fabs(p) < ZERO)
            continue;
        a[i][i] = 1.0;
        for (int j = 0; j < n; ++j)
            a[i][j] /= p;
        for (int k = 0; k < n; ++k) {
            if (k == i)
                continue;
            const double f = a[k][i];
            a[k][i] = 0.0;
            for (int j = 0; j < n; ++j)
                a[k][j] -= f * a[i][j];
        }
    }
}

double CoefficienteSicurezzaSLU(const cPointR* d, int n, double yd, double xd, double* o1,
                               double* o2, double* o3, double* o4, int modo)
{
    // In mode 1 a demand ordinate within ±1 becomes 1, so the distance from O = (xd,0) to S is at
    // least 1.
    if (modo == 1 && std::fabs(yd) <= 1.0)
        yd = 1.0;
    const cPointR S(xd, yd);
    // Mode 0 measures from the origin; mode 1 measures from (xd,0), along the vertical through the
    // demand.
    const cPointR O = modo == 1 ? cPointR(xd, 0.0) : cPointR(0.0, 0.0);
    if (o1)
        *o1 = 0.0;
    if (o2)
        *o2 = 0.0;
    // A demand within 0.01 of the origin returns 1000 without searching the domain.
    if (S.Norm() <= 0.01)
        return 1000.0;
    cPointR P;
    cPointR Q;
    // With two points, they are taken directly as the two capacity points.
    if (n == 2) {
        P = d[0];
        Q = d[1];
    } else {
        if (n < 3 || d == nullptr)
            return 0.0;
        const cPoligono dominio(d, n);
        // The ray needs a direction; a missed domain leaves no capacity point.
        if ((S - O).Norm() <= 0.0 || dominio.Limiti(O, S, P, Q) < 1) {
            if (modo == 1 && o2)
                *o2 = xd;
            return 0.0;
        }
    }
    bool primo;
    // Mode 0 keeps the point with positive S * P; mode 1 keeps the point whose ordinate has the
    // sign of yd.
    if (modo == 0)
        primo = (S * P) > 0.0;
    else
        primo = Segno(P.y) == Segno(yd);
    const cPointR R = primo ? P : Q;
    const cPointR R2 = primo ? Q : P;
    if (o2)
        *o2 = R.x;
    if (o1)
        *o1 = R.y;
    if (o4)
        *o4 = R2.x;
    if (o3)
        *o3 = R2.y;
    // The factor is the distance from O to R over the distance from O to S; example in mode 0: S
    // (10,0) and R (25,0) give 2.5. o1 and o2 receive R, o3 and o4 the other point.
    const double den = (S - O).Norm();
    return den > 0.0 ? (R - O).Norm() / den : 0.0;
}

int SommaDiagrammi(const cPointR* d1, int n1, const cPointR*, int, cPointR* out)
{
    for (int i = 0; i < n1; ++i)
        out[i] = d1[i];
    return 0;
}

int VDia(const cPointR*, int, double, double&, double&)
{
    return 0;
}

void SetDiagrammiMateriali(WORK_MATERIALE& w, const cPointR* d1, const cPointR* d2)
{
    // The first two points of each diagram fill slots 0–1 and 2–3.
    w.diagramma[0] = d1[0];
    w.diagramma[1] = d1[1];
    w.diagramma[2] = d2[0];
    w.diagramma[3] = d2[1];
}

// ================================================================ reinforcing bars

int NmaxFerriC(double D, double fi, double fis, double c, const double* rho)
{
    // The count is the least of three limits. f is the number of bars whose total area stays
    // within 6% of the circle's area. e applies only when rho is given: the bars at rho percent of
    // that area, never fewer than 6. F is the number of bars that fit around the circle of bar
    // centres of radius r at centre spacing t. Example: D 40, fi 16, fis 8 and c 3 give f 37, r
    // 15.4, t 3.6 and F 27, so 27.
    const double A = kPigreco * sqr(D / 2.0);
    const double Ab = AreaFerro(fi);
    const double q = 0.06 * A / Ab;
    // A ratio below one allows no bar from this limit.
    const int f = q < 1.0 ? 0 : PianoSaturato(q);
    int e = 9999;
    if (rho)
        e = std::max(6, PianoSaturato(*rho / 100.0 * A / Ab));
    const double r = D / 2.0 - c - 0.1 * fis - 0.05 * fi;
    // The ring of centres must be wider than a fifth of fi, and positive, or no bar fits.
    if (0.2 * fi > r || !(r > 0.0))
        return 0;
    const double t = rmax(2.0, 0.1 * fi) + 0.1 * fi;
    // Bars farther apart than the circle's diameter: only one fits.
    const int F = t >= 2.0 * r ? 1 : PianoSaturato(std::ceil(kPigreco / std::asin(t / (2.0 * r))));
    return std::min({f, F, e});
}

int GetNumeroFerri(double D, double c, double As, double& fi, double fis)
{
    // fi is in and out: it grows in steps of 2 while the current count cannot cover As, the next
    // size stays within 32 and still fits at least 6 bars. Then n drops while one bar fewer still
    // covers As. Example: D 40, fi 16, fis 8, c 3 and As 20 keep fi 16, start from 27 bars of
    // 2.0106 and end at 10, since 9 bars give only 18.1.
    int n = NmaxFerriC(D, fi, fis, c);
    while (As >= n * AreaFerro(fi)) {
        if (fi + 2.0 > 32.0)
            break;
        if (NmaxFerriC(D, fi + 2.0, fis, c) < 6)
            break;
        fi += 2.0;
        n = NmaxFerriC(D, fi, fis, c);
    }
    while (n > 1 && As <= (n - 1) * AreaFerro(fi))
        --n;
    return n;
}

int IncrementaFerriPalo(double D, int& n, double& fi, double fis, double c, int dn,
                        int nuovoDiametro)
{
    // First, dn more bars of the same size are tried.
    if (NmaxFerriC(D, fi, fis, c) >= n + dn) {
        n += dn;
        return 1;
    }
    if (!nuovoDiametro)
        return 0;
    // The next size must fit more than 5 bars, and the current size, rounded, must not exceed 31.
    const int m = NmaxFerriC(D, fi + 2.0, fis, c);
    if (m <= 5)
        return 0;
    if (std::floor(fi + 0.5) > 31.0)
        return 0;
    const double vecchio = fi;
    fi += 2.0;
    // The new count keeps about the same steel area, adds one, is made even and is capped at what
    // fits. Example: n 20 going from 16 to 18 gives 20·256/324 + 1 = 16.8, so 16.
    int k = PianoSaturato(n * sqr(vecchio) / sqr(fi) + 1.0);
    if (k % 2 != 0)
        ++k;
    n = std::min(k, m);
    return 1;
}

int MaxFerriLato(cPointR a, cPointR b, double fi, double c, double s, int minimoDiametro)
{
    const double L = (b - a).Norm();
    double s1 = s;
    // The spacing rises to fi when fi is over 20, or whenever minimoDiametro is set.
    if (fi > 20.0)
        s1 = rmax(s, fi);
    if (minimoDiametro)
        s1 = rmax(s1, fi);
    const double den = 0.1 * fi + 0.1 * s1;
    if (!(den > 0.0))
        return 0;
    // n bars with n-1 gaps must fit in L less the two covers. Example: L 30, c 3, fi 16 and s 2
    // give (30 − 0.6 + 0.2)/1.8 = 16.4, so 16 bars.
    const double v = (L - 0.2 * c + 0.1 * s1) / den;
    return v > 0.0 ? PianoSaturato(v) : 0;
}

int GetLatoX(const cPointR* v, int n, cPointR p, double* dist)
{
    // Only sides whose span holds the projection of p count, with t between 0 and L. Among them
    // the smallest |u ^ (p - a)| wins, and zero-length sides are skipped. With no side left, -1 is
    // returned and dist gets 1e20.
    int best = -1;
    double dmin = 1e20;
    for (int i = 0; i < n; ++i) {
        const cPointR a = v[i];
        const cPointR b = v[(i + 1) % n];
        const double L = (b - a).Norm();
        if (!(L > 0.0))
            continue;
        const cPointR u = (b - a) / L;
        const double t = (p - a) * u;
        if (t < 0.0 || t > L)
            continue;
        const double d = std::fabs(u ^ (p - a));
        if (d < dmin) {
            dmin = d;
            best = i;
        }
    }
    if (dist)
        *dist = dmin;
    return best;
}

// ================================================================ quadrature

LPointR PuntiGauss(int n)
{
    // Gauss–Legendre abscissae and weights on [-1,1]; the weights of each row sum to 2. Any other
    // count returns an empty list.
    switch (n) {
    case 1:
        return Tabella({{0.0, 2.0}});
    case 2:
        return Tabella({{-0.5773502691896258, 1.0}, {0.5773502691896258, 1.0}});
    case 3:
        return Tabella({{-0.7745966692414834, 5.0 / 9.0}, {0.0, 8.0 / 9.0},
                        {0.7745966692414834, 5.0 / 9.0}});
    case 4:
        return Tabella({{-0.8611363116, 0.3478548451}, {-0.3399810435, 0.6521451548},
                        {0.3399810435, 0.6521451548}, {0.8611363116, 0.3478548451}});
    case 5:
        return Tabella({{-0.906179845938664, 0.236926885056189},
                        {-0.538469310105683, 0.478628670499366},
                        {0.0, 0.568888888888889},
                        {0.538469310105683, 0.478628670499366},
                        {0.906179845938664, 0.236926885056189}});
    case 6:
        return Tabella({{-0.932469514203152, 0.171324492379170},
                        {-0.661209386466265, 0.360761573048139},
                        {-0.238619186083197, 0.467913934572691},
                        {0.238619186083197, 0.467913934572691},
                        {0.661209386466265, 0.360761573048139},
                        {0.932469514203152, 0.171324492379170}});
    case 7:
        return Tabella({{-0.949107912342759, 0.129484966168870},
                        {-0.741531185599394, 0.279705391489277},
                        {-0.405845151377397, 0.381830050505119},
                        {0.0, 0.417959183673469},
                        {0.405845151377397, 0.381830050505119},
                        {0.741531185599394, 0.279705391489277},
                        {0.949107912342759, 0.129484966168870}});
    default:
        return LPointR();
    }
}

LPointR PuntiLobatto(int n)
{
    // Each row starts and ends at ±1, and its weights sum to 2.
    switch (n) {
    case 2:
        return Tabella({{-1.0, 1.0}, {1.0, 1.0}});
    case 3:
        return Tabella({{-1.0, 1.0 / 3.0}, {0.0, 4.0 / 3.0}, {1.0, 1.0 / 3.0}});
    case 4:
        return Tabella({{-1.0, 1.0 / 6.0}, {-0.4472136, 0.8333333333333334},
                        {0.4472136, 0.8333333333333334}, {1.0, 1.0 / 6.0}});
    case 5:
        return Tabella({{-1.0, 0.1}, {-0.65465367, 0.544444444444444}, {0.0, 0.711111111111111},
                        {0.65465367, 0.544444444444444}, {1.0, 0.1}});
    case 6:
        return Tabella({{-1.0, 0.066666666666667}, {-0.76505532, 0.37847496},
                        {-0.28523152, 0.55485838}, {0.28523152, 0.55485838},
                        {0.76505532, 0.37847496}, {1.0, 0.066666666666667}});
    case 7:
        return Tabella({{-1.0, 0.04761904}, {-0.8302239, 0.27682604},
                        {-0.46884879, 0.43174538}, {0.0, 0.48761904},
                        {0.46884879, 0.43174538}, {0.8302239, 0.27682604},
                        {1.0, 0.04761904}});
    default:
        break;
    }
    // Under 2 points the list is empty. Above 7, the points are equally spaced with trapezoid
    // weights: n 9 gives h 0.25, with 0.125 at each end.
    LPointR l;
    if (n < 2)
        return l;
    const double h = 2.0 / (n - 1);
    for (int i = 0; i < n; ++i)
        l.Add(-1.0 + 2.0 * i / (n - 1), (i == 0 || i == n - 1) ? h / 2.0 : h);
    return l;
}

LPointR PuntiNewtonCotes(int n)
{
    LPointR l;
    switch (n) {
    case 2:
        l = Tabella({{-1.0, 1.0 / 2.0}, {1.0, 1.0 / 2.0}});
        break;
    case 3:
        l = Tabella({{-1.0, 1.0 / 6.0}, {0.0, 2.0 / 3.0}, {1.0, 1.0 / 6.0}});
        break;
    case 4:
        l = Tabella({{-1.0, 1.0 / 8.0}, {-1.0 / 3.0, 3.0 / 8.0}, {1.0 / 3.0, 3.0 / 8.0},
                     {1.0, 1.0 / 8.0}});
        break;
    case 5:
        l = Tabella({{-1.0, 7.0 / 90.0}, {-0.5, 32.0 / 90.0}, {0.0, 12.0 / 90.0},
                     {0.5, 32.0 / 90.0}, {1.0, 7.0 / 90.0}});
        break;
    default:
        VSDiagnostic("Integrazione di newton Cotes : numero punti integrazione non disponibili");
        return l;
    }
    // The table weights sum to 1; doubling makes them sum to 2, the length of [-1,1], as in the
    // other rules.
    for (cPointR& p : l)
        p.y *= 2.0;
    return l;
}

Vettore GetFGaussLato(int n)
{
    // The same weights for 2, 3 and 5 points, summing to 1 and not doubled. Any other n gives n
    // zeros.
    Vettore v(n > 0 ? n : 0);
    if (n == 2) {
        v[0] = v[1] = 0.5;
    } else if (n == 3) {
        v[0] = v[2] = 1.0 / 6.0;
        v[1] = 2.0 / 3.0;
    } else if (n == 5) {
        v[0] = v[4] = 7.0 / 90.0;
        v[1] = v[3] = 32.0 / 90.0;
        v[2] = 12.0 / 90.0;
    }
    return v;
}

// ================================================================ interpolation

Vettore PolinomioInterpolante(const LPointR& p, int&)
{
    // Solves the Vandermonde system for the coefficients, highest power first; the int& argument
    // is not used. Rows are first sorted by |x| descending, and swapping rows leaves the solution
    // unchanged. Example: (0,1), (1,3), (2,7) give 1, 1, 1, that is x² + x + 1.
    const int n = p.count;
    if (n <= 0)
        return Vettore();
    std::vector<cPointR> q(p.begin(), p.end());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (std::fabs(q[static_cast<size_t>(j)].x) > std::fabs(q[static_cast<size_t>(i)].x))
                std::swap(q[static_cast<size_t>(i)], q[static_cast<size_t>(j)]);
    Matrice V(n, n);
    Vettore b(n);
    for (int i = 0; i < n; ++i) {
        const double x = q[static_cast<size_t>(i)].x;
        // Column k holds x^(n-1-k); a zero abscissa keeps only the constant term.
        double pot = 1.0;
        for (int k = n - 1; k >= 0; --k) {
            V[i][k] = (k == n - 1) ? 1.0 : (x == 0.0 ? 0.0 : pot);
            pot = (k == n - 1) ? x : pot * x;
        }
        b[i] = q[static_cast<size_t>(i)].y;
    }
    return V.Inversa() * b;
}

double ValorePolinomio(const Vettore& c, double x)
{
    const int n = c.Dim();
    double s = 0.0;
    for (int k = 0; k < n; ++k) {
        const int pot = n - 1 - k;
        // The coefficients are taken highest power first, as PolinomioInterpolante returns them.
        // For a zero x only c[n-1] is added. Example: c (1,1,1) at 2 gives 7.
        if (pot > 0 && x == 0.0)
            continue;
        s += c[k] * std::pow(x, pot);
    }
    return s;
}

double ValorePolinomio(const LPointR& p, double x)
{
    int nonUsato = 0;
    return ValorePolinomio(PolinomioInterpolante(p, nonUsato), x);
}

Vettore PolinomioLagrange(int n, const double* xs, double x)
{
    Vettore L(n > 0 ? n : 0);
    // Duplicate abscissae return all zeros.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (xs[i] == xs[j])
                return L;
    for (int i = 0; i < n; ++i) {
        double v = 1.0;
        for (int j = 0; j < n; ++j)
            if (j != i)
                v *= (xs[j] - x) / (xs[j] - xs[i]);
        L[i] = v;
    }
    return L;
}

double ValoreLagrange(const LPointR& p, double x)
{
    const int n = p.count;
    std::vector<double> xs(static_cast<size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i)
        xs[static_cast<size_t>(i)] = p[i].x;
    // The weighted sum of the ordinates is the value of the interpolating polynomial; duplicate
    // abscissae make it 0.
    const Vettore L = PolinomioLagrange(n, xs.data(), x);
    double s = 0.0;
    for (int i = 0; i < n; ++i)
        s += L[i] * p[i].y;
    return s;
}

// ================================================================ unit texts

double ConvertiPortate(double v, int scelta, std::string* testo)
{
    double f = 1.0;
    const char* t = "";
    // Choice 0, factor 1, is the unit of the input. Example: 10 with choice 2 gives 3600. An
    // unknown choice returns the value unchanged with an empty text.
    switch (scelta) {
    case 0: f = 1.0; t = " [cmc/sec]/cm"; break;
    case 1: f = 0.36; t = " [mc/h]/m"; break;
    case 2: f = 360.0; t = " [litri/h]/m"; break;
    case 3: f = 8.64; t = " [mc/giorno]/m"; break;
    default: break;
    }
    if (testo)
        *testo = t;
    return v * f;
}

double FScalaTempo(int scelta, int* codice, std::string* testo)
{
    double f;
    const char* t;
    switch (scelta) {
    case 0: f = 1.0; t = "secondi"; break;
    case 1: f = 1.0 / 3600.0; t = "ore"; break;
    case 2: f = 1.0 / 86400.0; t = "giorni"; break;
    // A month counts 30 days: 2592000 = 30·86400. Any other choice returns 1 without setting
    // codice or testo.
    case 3: f = 1.0 / 2592000.0; t = "mesi"; break;
    default: return 1.0;
    }
    if (codice)
        *codice = scelta + 1;
    if (testo)
        *testo = t;
    return f;
}
