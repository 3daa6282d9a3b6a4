#include "polygons/U_Polilinea.h"
#include "tests/polygons/Aiuti.h"

#include "linalg/U_Matrice.h"
#include "linalg/U_Vettore.h"
#include "platform/U_Diagnostica.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using aiuti::Da;

bool Passa(const cPolilinea& p, cPointR q, double tol = 1e-9)
{
    for (int i = 0; i < p.NPoint(); ++i)
        if ((p[i] - q).Norm() < tol)
            return true;
    return false;
}

// The natural cubic spline sampled ten times per side, its system solved with the dense
// matrix: the reference for the tridiagonal solve.
std::vector<cPointR> SplineDensa(const std::vector<cPointR>& p)
{
    const int n = static_cast<int>(p.size());
    Matrice A(n - 2, n - 2);
    Vettore r(n - 2);
    for (int i = 1; i <= n - 2; ++i) {
        const int k = i - 1;
        const double hp = p[i].x - p[i - 1].x, h = p[i + 1].x - p[i].x;
        if (i >= 2) A[k][k - 1] = hp;
        A[k][k] = 2 * (p[i + 1].x - p[i - 1].x);
        if (i <= n - 3) A[k][k + 1] = h;
        r[k] = 6 * (p[i + 1].y - p[i].y) / h - 6 * (p[i].y - p[i - 1].y) / hp;
    }
    if (A.DecomposeNS(nullptr)) {
        if (A.SolveNS(r, nullptr)) {
        }
    }
    r.Insert(0, 0.0);
    r.Resize(n);
    std::vector<cPointR> out;
    for (int i = 1; i < n; ++i) {
        const double h = p[i].x - p[i - 1].x;
        for (int j = 0; j <= 9; ++j) {
            const double t = p[i - 1].x + j * h / 9;
            const double a = p[i].x - t, c = t - p[i - 1].x;
            const double s = r[i - 1] * (a * a * a) / (6 * h) + r[i] * (c * c * c) / (6 * h)
                             + (p[i].y / h - r[i] * h / 6) * c + (p[i - 1].y / h - r[i - 1] * h / 6) * a;
            const cPointR q(t, s);
            bool doppio = false;
            for (const cPointR& e : out) doppio = doppio || (e && q);
            if (!doppio) out.push_back(q);
        }
    }
    return out;
}

// First and second derivatives at x of the polynomial through the samples i0..i0+m-1 (m = 3 or
// 4): exact for samples of one quadratic or cubic piece.
struct Derivate {
    double d1, d2;
};
Derivate DerivateIn(const cPolilinea& s, int i0, int m, double x)
{
    double xs[4], f[4];
    for (int k = 0; k < m; ++k) {
        xs[k] = s[i0 + k].x;
        f[k] = s[i0 + k].y;
    }
    // Divided differences in place: f[k] becomes f[x0..xk].
    for (int j = 1; j < m; ++j)
        for (int k = m - 1; k >= j; --k)
            f[k] = (f[k] - f[k - 1]) / (xs[k] - xs[k - j]);
    const double a = x - xs[0], b = x - xs[1];
    Derivate d{f[1] + f[2] * (a + b), 2 * f[2]};
    if (m == 4) {
        const double c = x - xs[2];
        d.d1 += f[3] * (b * c + a * c + a * b);
        d.d2 += f[3] * 2 * (a + b + c);
    }
    return d;
}

}   // namespace

TEST(PolilineaSpline, ThroughThreePointsWithXIncreasing)
{
    const cPolilinea s = Da({{0, 0}, {1, 1}, {2, 0}}).SpLine();
    ASSERT_EQ(s.NPoint(), 19);
    EXPECT_EQ(s[0], cPointR(0, 0));
    EXPECT_EQ(s[9], cPointR(1, 1));
    EXPECT_NEAR(s[18].x, 2, 1e-12);
    EXPECT_NEAR(s[18].y, 0, 1e-12);
    for (int i = 0; i + 1 < s.NPoint(); ++i)
        EXPECT_LT(s[i].x, s[i + 1].x);
    EXPECT_EQ(s.IsSelected(), 0);
}

TEST(PolilineaSpline, SplineInTheFrameWhereThePolylineIsAFunction)
{
    // x turns back but y increases: the frame with its axis along +y.
    const cPolilinea s = Da({{0, 0}, {1, 1}, {0, 2}}).SpLine();
    ASSERT_EQ(s.NPoint(), 19);
    EXPECT_TRUE(Passa(s, cPointR(0, 0)));
    EXPECT_TRUE(Passa(s, cPointR(1, 1)));
    EXPECT_TRUE(Passa(s, cPointR(0, 2)));
    for (int i = 0; i + 1 < s.NPoint(); ++i)
        EXPECT_LT(s[i].y, s[i + 1].y);

    // An arc of 150 degrees that turns back in x and in y: a rotated frame.
    std::vector<cPointR> arco;
    for (int k = 0; k <= 6; ++k) {
        const double a = 3.14159265358979323846 * (0.25 + 0.14 * k);
        arco.emplace_back(std::cos(a), std::sin(a));
    }
    const cPolilinea spirale(arco.data(), static_cast<int>(arco.size()));
    ASSERT_EQ(spirale.IsMonotona(0), 0);
    ASSERT_EQ(spirale.IsMonotona(1), 0);
    const cPolilinea ss = spirale.SpLine();
    EXPECT_EQ(ss.NPoint(), 9 * 6 + 1);
    for (const cPointR& q : arco)
        EXPECT_TRUE(Passa(ss, q, 1e-9)) << q.x << "," << q.y;
}

TEST(PolilineaSpline, WithoutAFunctionFrameTheSidesAreOnlySubdivided)
{
    // A loop that no frame makes a function.
    const cPolilinea anello = Da({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 1}});
    const cPolilinea s = anello.SpLine();
    const double decimo = anello.Length() / 10;
    ASSERT_GT(s.NPoint(), anello.NPoint());
    for (int i = 0; i + 1 < s.NPoint(); ++i)
        EXPECT_LE(s.LengthSide(i), decimo + 1e-12);
    for (int i = 0; i < anello.NPoint(); ++i)
        EXPECT_TRUE(Passa(s, anello[i]));

    const cPolilinea due = Da({{0, 0}, {10, 0}}).SpLine();
    ASSERT_EQ(due.NPoint(), 11);
    EXPECT_NEAR(due[3].x, 3, 1e-12);
    EXPECT_EQ(Da({{1, 1}}).SpLine().NPoint(), 0);
}

TEST(PolilineaSpline, CubicSplineSamplesAndContinuity)
{
    const cPolilinea p = Da({{0, 0}, {1, 2}, {3, 1}, {4, 3}});
    const cPolilinea s = p.SpLine3();
    ASSERT_EQ(s.NPoint(), 28);
    // Samples at x_{i-1} + j h / 9, through every point.
    EXPECT_DOUBLE_EQ(s[9 + 4].x, 1 + 4 * 2.0 / 9);
    for (int i = 0; i < p.NPoint(); ++i)
        EXPECT_TRUE(Passa(s, p[i], 1e-12));
    // Each side is one cubic: the derivatives of the pieces either side of an interior point
    // agree there (first and second), and the curvature vanishes at both ends.
    for (int k : {9, 18}) {
        const Derivate sinistra = DerivateIn(s, k - 3, 4, s[k].x);
        const Derivate destra = DerivateIn(s, k, 4, s[k].x);
        EXPECT_NEAR(sinistra.d1, destra.d1, 1e-8) << k;
        EXPECT_NEAR(sinistra.d2, destra.d2, 1e-7) << k;
    }
    EXPECT_NEAR(DerivateIn(s, 0, 4, 0.0).d2, 0.0, 1e-7);
    EXPECT_NEAR(DerivateIn(s, 24, 4, 4.0).d2, 0.0, 1e-7);
}

// The tridiagonal solve must give the same samples as the dense factorisation of the same
// system, bit for bit.
TEST(PolilineaSpline, SameSamplesAsTheDenseSolve)
{
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> passo(0.01, 5.0), quota(-10.0, 10.0);
    for (int prova = 0; prova < 30; ++prova) {
        std::vector<cPointR> p;
        double x = quota(gen);
        const int n = 2 + prova % 14;
        for (int i = 0; i < n; ++i) {
            x += passo(gen);
            p.emplace_back(x, prova % 5 == 0 ? 1.0 : quota(gen));
        }
        if (prova % 7 == 3)
            for (cPointR& q : p) q.x = -q.x;   // decreasing x
        const cPolilinea s = cPolilinea(p.data(), n).SpLine3();
        const std::vector<cPointR> atteso = SplineDensa(p);
        ASSERT_EQ(s.NPoint(), static_cast<int>(atteso.size())) << prova;
        for (size_t i = 0; i < atteso.size(); ++i) {
            ASSERT_EQ(s[static_cast<int>(i)].x, atteso[i].x) << prova << " " << i;
            ASSERT_EQ(s[static_cast<int>(i)].y, atteso[i].y) << prova << " " << i;
        }
    }
}

// Without x strictly monotone there is no spline in x: the points come back as they are
// (never samples that are not numbers).
TEST(PolilineaSpline, WithoutAFunctionOfXThePointsComeBack)
{
    const std::vector<std::vector<cPointR>> casi = {
        {{0, 0}, {1, 1}, {0, 2}},           // x turns back: the only pivot, 2 (x2 - x0), is 0
        {{0, 0}, {1, 1}, {1, 2}, {2, 0}},   // a repeated x inside
        {{0, 0}, {1, 1}, {2, 0}, {1, -1}},  // x turns back at the end
        {{3, 0}, {3, 1}},                   // two points of one abscissa
    };
    for (const std::vector<cPointR>& v : casi) {
        const cPolilinea p(v.data(), static_cast<int>(v.size()));
        const cPolilinea s = p.SpLine3();
        EXPECT_TRUE(s == p) << v.size() << " points from " << v[0].x;
    }
}

TEST(PolilineaSpline, ContourLineInProjectedCoordinatesUsesItsOwnX)
{
    RecordingDiagnostics diagnostica;
    const cPointR o(512000, 5123000);
    const cPolilinea p = Da({o, o + cPointR(10, 3), o + cPointR(20, 1)});
    const cPolilinea s = p.SpLine();
    ASSERT_EQ(s.NPoint(), 19);
    // Sampled at ninths of the sides along x itself, not in a turned frame.
    for (int i = 0; i < s.NPoint(); ++i)
        EXPECT_NEAR(s[i].x - o.x, i * 10.0 / 9, 1e-6) << i;
    EXPECT_TRUE(Passa(s, p[1], 1e-6));
    EXPECT_TRUE(diagnostica.reports.empty());
}

TEST(PolilineaSpline, QuadraticSmoothing)
{
    const cPolilinea p = Da({{0, 0}, {1, 1}, {3, 0}, {4, 2}});
    const cPolilinea s = p.SpLine2();
    ASSERT_EQ(s.NPoint(), 28);
    for (int i = 0; i < p.NPoint(); ++i)
        EXPECT_TRUE(Passa(s, p[i], 1e-12));
    // The first piece is straight.
    EXPECT_NEAR(s[4].y, s[4].x, 1e-12);
    // Each side is one parabola and the slopes match at the joints.
    for (int k : {9, 18})
        EXPECT_NEAR(DerivateIn(s, k - 2, 3, s[k].x).d1, DerivateIn(s, k, 3, s[k].x).d1, 1e-8) << k;
}

TEST(PolilineaSpline, ParabolaFit)
{
    cPolilinea p = Da({{0, 0}, {1, 1}, {2, 4}});
    p.Selected(1);
    p.ToParabola(0.5);
    EXPECT_EQ(p.IsSelected(), 0);
    // Chords of 1.41 and 3.16 cut into 3 and 7 pieces.
    ASSERT_EQ(p.NPoint(), 11);
    EXPECT_EQ(p[0], cPointR(0, 0));
    EXPECT_NEAR(p[10].x, 2, 1e-12);
    EXPECT_NEAR(p[10].y, 4, 1e-12);
    for (int i = 0; i < p.NPoint(); ++i)
        EXPECT_NEAR(p[i].y, p[i].x * p[i].x, 1e-12) << i;

    // Given abscissae, except those within a millimetre of the ends.
    cPolilinea q = Da({{0, 0}, {1, 1}, {2, 4}});
    const double xs[] = {0.0005, 1.5, 0.5};
    q.ToParabola(100.0, xs, 3);
    ASSERT_EQ(q.NPoint(), 4);
    EXPECT_DOUBLE_EQ(q[1].x, 1.5);
    EXPECT_NEAR(q[2].y, 0.25, 1e-12);

    cPolilinea singolare = Da({{0, 0}, {0, 1}, {2, 4}});
    singolare.ToParabola(0.5);
    EXPECT_EQ(singolare.NPoint(), 3) << "no parabola through two points of one abscissa";
}

TEST(PolilineaSpline, ArcFit)
{
    cPolilinea p = Da({{0, 5}, {3, 4}});
    p.ToCerchio(1.0);
    ASSERT_EQ(p.NPoint(), 4);
    EXPECT_NEAR(p[0].x, 0, 1e-12);
    EXPECT_NEAR(p[0].y, 5, 1e-12);
    EXPECT_NEAR(p[3].x, 3, 1e-12);
    EXPECT_NEAR(p[3].y, 4, 1e-12);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(p[i].Norm(), 5, 1e-12);

    cPolilinea q = Da({{0, 5}, {3, 4}});
    const double xs[] = {1.0, 3.0005};
    q.ToCerchio(10.0, xs, 2);
    ASSERT_EQ(q.NPoint(), 3);
    EXPECT_NEAR(q[1].y, std::sqrt(24.0), 1e-12);

    cPolilinea centro = Da({{0, 0}, {3, 4}});
    centro.ToCerchio(1.0);
    EXPECT_EQ(centro[0], cPointR(0, 0)) << "no circle through the centre: unchanged";
}

TEST(PolilineaSpline, ReflectionAndCoordinates)
{
    cPolilinea p = Da({{2, 3}, {1, -1}});
    p.RuotaIntorno(cPointR(0, 0), cPointR(1, 0));
    EXPECT_EQ(p[0], cPointR(2, -3));
    EXPECT_EQ(p[1], cPointR(1, 1));
    EXPECT_EQ(p.GetAscisse(0), (std::vector<double>{2, 1}));
    EXPECT_EQ(p.GetAscisse(1), (std::vector<double>{-3, 1}));
    const Lista<double> l = p.GetValueAscisse(1);
    ASSERT_EQ(l.count, 2);
    EXPECT_EQ(l[0], -3);
    EXPECT_TRUE(cPolilinea().GetAscisse(1).empty());
}
