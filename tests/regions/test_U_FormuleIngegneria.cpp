#include "regions/U_FormuleIngegneria.h"

#include "platform/U_Diagnostica.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

struct Integrali {
    double a, sx, sy, ixx, iyy, ixy, ix3, iy3, ixy2, ix2y;
};

Integrali Calcola(const std::vector<cPointR>& v)
{
    Integrali r{};
    r.a = Integrale(v.data(), static_cast<int>(v.size()), r.sx, r.sy, r.ixx, r.iyy, r.ixy, r.ix3,
                    r.iy3, r.ixy2, r.ix2y);
    return r;
}

void Uguali(const Integrali& r, const Integrali& e, double s)
{
    EXPECT_NEAR(r.a, s * e.a, 1e-12);
    EXPECT_NEAR(r.sx, s * e.sx, 1e-12);
    EXPECT_NEAR(r.sy, s * e.sy, 1e-12);
    EXPECT_NEAR(r.ixx, s * e.ixx, 1e-12);
    EXPECT_NEAR(r.iyy, s * e.iyy, 1e-12);
    EXPECT_NEAR(r.ixy, s * e.ixy, 1e-12);
    EXPECT_NEAR(r.ix3, s * e.ix3, 1e-12);
    EXPECT_NEAR(r.iy3, s * e.iy3, 1e-12);
    EXPECT_NEAR(r.ixy2, s * e.ixy2, 1e-12);
    EXPECT_NEAR(r.ix2y, s * e.ix2y, 1e-12);
}

} // namespace

TEST(FormuleIngegneria, IntegralsOfPolygons)
{
    const Integrali quadrato{1, 0.5, 0.5, 1.0 / 3, 1.0 / 3, 0.25, 0.25, 0.25, 1.0 / 6, 1.0 / 6};
    Uguali(Calcola({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), quadrato, 1.0);
    Uguali(Calcola({{0, 1}, {1, 1}, {1, 0}, {0, 0}}), quadrato, -1.0);
    // The right triangle (0,0), (2,0), (0,3): integrals from the closed forms of x^p y^q.
    Uguali(Calcola({{0, 0}, {2, 0}, {0, 3}}),
           {3, 2, 3, 2, 4.5, 1.5, 2.4, 8.1, 1.8, 1.2}, 1.0);
    Uguali(Calcola({}), {}, 1.0);
}

TEST(FormuleIngegneria, LinearLoad)
{
    struct Caso {
        double x1, x2, y1, y2, xl, area, mom;
    };
    const Caso casi[] = {
        {0, 2, 1, 1, 1, 1, 0.5},             // cut halfway
        {0, 2, 0, 2, 2, 2, 4.0 / 3.0},       // triangle, centroid at 4/3 from the cut
        {0, 2, 1, 1, 5, 2, 8},               // cut beyond the end: the whole interval
        {0, 2, 1, 1, -1, 0, 0},              // cut before the start
        {1, 1, 1, 3, 4, 0, 0},               // empty interval
        {0, 2, -1, 1, 2, 0, -2.0 / 3.0},     // the two parts cancel
    };
    for (const Caso& c : casi) {
        double m = -7;
        EXPECT_NEAR(IntegraFunzioneLineare(c.x1, c.x2, c.y1, c.y2, c.xl, m), c.area, 1e-12)
            << c.x1 << " " << c.x2 << " " << c.xl;
        EXPECT_NEAR(m, c.mom, 1e-12);
        EXPECT_FALSE(std::isnan(m));
    }
    cPoint3D mom;
    const cPoint3D a = IntegraFunzioneLineare(0, 2, cPoint3D(1, 0, 2), cPoint3D(1, 2, 2), 2, mom);
    EXPECT_NEAR(a.x, 2, 1e-12);
    EXPECT_NEAR(a.y, 2, 1e-12);
    EXPECT_NEAR(a.z, 4, 1e-12);
    EXPECT_NEAR(mom.y, 4.0 / 3.0, 1e-12);
    EXPECT_NEAR(mom.z, 4.0, 1e-12);
}

TEST(FormuleIngegneria, InvertInPlace)
{
    double d[3][3] = {{2, 0, 0}, {0, 4, 0}, {0, 0, 8}};
    Invert(d, 3);
    EXPECT_EQ(d[0][0], 0.5);
    EXPECT_EQ(d[1][1], 0.25);
    EXPECT_EQ(d[2][2], 0.125);
    double m[3][3] = {{4, 7, 0}, {2, 6, 0}, {0, 0, 1}};
    const double orig[3][3] = {{4, 7, 0}, {2, 6, 0}, {0, 0, 1}};
    Invert(m, 2);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            double s = 0;
            for (int k = 0; k < 2; ++k)
                s += orig[i][k] * m[k][j];
            EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-12);
        }
    // A zero pivot with a zero column leaves its step undone.
    double z[3][3] = {{2, 0, 0}, {0, 0, 0}, {0, 0, 4}};
    Invert(z, 3);
    EXPECT_EQ(z[0][0], 0.5);
    EXPECT_EQ(z[1][1], 0.0);
    EXPECT_EQ(z[2][2], 0.25);
}

TEST(FormuleIngegneria, SafetyFactor)
{
    const cPointR q[] = {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
    double o1 = -1, o2 = -1, o3 = -1, o4 = -1;
    EXPECT_NEAR(CoefficienteSicurezzaSLU(q, 4, 1, 1, &o1, &o2, &o3, &o4, 0), 2.0, 1e-9);
    EXPECT_NEAR(o1, 2, 1e-9);
    EXPECT_NEAR(o2, 2, 1e-9);
    EXPECT_NEAR(o3, -2, 1e-9);
    EXPECT_NEAR(o4, -2, 1e-9);
    EXPECT_EQ(CoefficienteSicurezzaSLU(q, 4, 0.005, 0.005, &o1, &o2, nullptr, nullptr, 0), 1000.0);
    // Mode 1: the first value scaled at a constant second value; |yd| <= 1 counts as 1.
    EXPECT_NEAR(CoefficienteSicurezzaSLU(q, 4, 0.5, 1, &o1, &o2, nullptr, nullptr, 1), 2.0, 1e-9);
    EXPECT_NEAR(o2, 1, 1e-9);
    EXPECT_NEAR(o1, 2, 1e-9);
    EXPECT_NEAR(CoefficienteSicurezzaSLU(q, 4, -1.5, 1, &o1, &o2, nullptr, nullptr, 1), 4.0 / 3.0,
                1e-9);
    EXPECT_NEAR(o1, -2, 1e-9);
    EXPECT_EQ(CoefficienteSicurezzaSLU(q, 4, 1.5, 5, &o1, &o2, nullptr, nullptr, 1), 0.0);
    EXPECT_EQ(o2, 5.0);
    // Two points: the boundary points themselves.
    const cPointR due[] = {{-3, -3}, {3, 3}};
    EXPECT_NEAR(CoefficienteSicurezzaSLU(due, 2, -1, -1, &o1, &o2, nullptr, nullptr, 0), 3.0, 1e-9);
    EXPECT_NEAR(o2, -3, 1e-12);
}

TEST(FormuleIngegneria, DiagramHelpers)
{
    const cPointR a[] = {{1, 2}, {3, 4}, {5, 6}};
    const cPointR b[] = {{7, 8}, {9, 10}};
    cPointR out[3];
    EXPECT_EQ(SommaDiagrammi(a, 3, b, 2, out), 0);
    EXPECT_TRUE(out[2] == cPointR(5, 6));
    double v1 = 11, v2 = 12;
    EXPECT_EQ(VDia(a, 3, 1.0, v1, v2), 0);
    EXPECT_EQ(v1, 11);
    WORK_MATERIALE w;
    SetDiagrammiMateriali(w, a, b);
    EXPECT_TRUE(w.diagramma[1] == cPointR(3, 4));
    EXPECT_TRUE(w.diagramma[2] == cPointR(7, 8));
}

TEST(FormuleIngegneria, BarsInCircularSection)
{
    const double uno = 1.0;
    EXPECT_EQ(NmaxFerriC(100, 26, 10, 5), 52);
    EXPECT_EQ(NmaxFerriC(100, 26, 10, 5, &uno), 14);
    // Bar circle smaller than two bar diameters.
    EXPECT_EQ(NmaxFerriC(12, 26, 10, 5), 0);
    // A huge section of thin bars: both limits lie beyond the int range and saturate instead of
    // wrapping round.
    EXPECT_EQ(NmaxFerriC(1e10, 0.01, 10, 5), 9999);
    EXPECT_EQ(NmaxFerriC(1e10, 0.01, 10, 5, &uno), INT_MAX);
    // Spacing wider than the bar circle's diameter: one bar, not a NaN count.
    EXPECT_EQ(NmaxFerriC(2 * (1.0 + 5 + 1 + 0.025), 0.5, 10, 5), 1);
}

TEST(FormuleIngegneria, BarCountForArea)
{
    struct Caso {
        double As, fi, fiAtteso;
    };
    const double Ab26 = std::numbers::pi * 2.6 * 2.6 / 4;
    const Caso casi[] = {
        {10 * Ab26 - 0.01, 26, 26},       // 10 bars of 26 suffice
        {1e6, 26, 32},                    // never above 32 mm
        {1e6, 31, 31},                    // an odd diameter does not pass 32 either
    };
    for (const Caso& c : casi) {
        double fi = c.fi;
        const int n = GetNumeroFerri(100, 5, c.As, fi, 10);
        EXPECT_EQ(fi, c.fiAtteso) << c.As;
        EXPECT_LE(fi, 32.0);
        EXPECT_GT(n, 0);
    }
    double fi = 26;
    EXPECT_EQ(GetNumeroFerri(100, 5, 10 * Ab26 - 0.01, fi, 10), 10);
    // A section where bars of 28 would fit fewer than 6 times keeps 26 however much is asked.
    fi = 26;
    EXPECT_EQ(GetNumeroFerri(25, 5, 1e6, fi, 10), 5);
    EXPECT_EQ(fi, 26);
    // No area asked: one bar, and the count never drops to zero.
    fi = 26;
    EXPECT_EQ(GetNumeroFerri(100, 5, -1.0, fi, 10), 1);
}

TEST(FormuleIngegneria, AddingBarsToPile)
{
    // Room for 2 more bars of 24.
    int n = 10;
    double fi = 24;
    EXPECT_EQ(IncrementaFerriPalo(100, n, fi, 10, 5, 2, 0), 1);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(fi, 24);
    // Sections where 10 bars of 24 fit but not 10 + dn: with the flag, bars of 26 in the count
    // floor(10 * 576 / 676 + 1) = 9, made even (10), as far as they fit.
    struct Caso {
        double D;
        int dn, fitti26, nAtteso;
    };
    for (const Caso& c : {Caso{34, 3, 10, 10}, Caso{33, 2, 9, 9}}) {
        ASSERT_EQ(NmaxFerriC(c.D, 26, 10, 5), c.fitti26);
        n = 10;
        fi = 24;
        EXPECT_EQ(IncrementaFerriPalo(c.D, n, fi, 10, 5, c.dn, 0), 0);
        EXPECT_EQ(n, 10);
        EXPECT_EQ(fi, 24);
        EXPECT_EQ(IncrementaFerriPalo(c.D, n, fi, 10, 5, c.dn, 1), 1);
        EXPECT_EQ(fi, 26);
        EXPECT_EQ(n, c.nAtteso) << c.D;
    }
    // Bars of 26 fitting fewer than 6 times: no change.
    n = 6;
    fi = 24;
    EXPECT_EQ(IncrementaFerriPalo(25, n, fi, 10, 5, 2, 1), 0);
    EXPECT_EQ(n, 6);
    EXPECT_EQ(fi, 24);
    // 32 mm is the largest bar.
    n = 1000;
    fi = 32;
    EXPECT_EQ(IncrementaFerriPalo(100, n, fi, 10, 5, 2, 1), 0);
    EXPECT_EQ(fi, 32);
}

TEST(FormuleIngegneria, BarsAlongSide)
{
    struct Caso {
        double L, fi, c, s;
        int flag, n;
    };
    const Caso casi[] = {
        {100, 20, 30, 25, 0, 21},   // 96.5 / 4.5 = 21.4
        {100, 26, 30, 25, 0, 18},   // spacing raised to 26: 96.6 / 5.2 = 18.6
        {100, 16, 30, 10, 0, 36},   // 95 / 2.6 = 36.5
        {100, 16, 30, 10, 1, 29},   // the flag raises the spacing to 16: 95.6 / 3.2 = 29.9
        {3, 20, 30, 25, 0, 0},      // shorter than the two covers: none, not a negative count
    };
    for (const Caso& c : casi)
        EXPECT_EQ(MaxFerriLato({0, 0}, {c.L, 0}, c.fi, c.c, c.s, c.flag), c.n) << c.L << " " << c.fi;
}

TEST(FormuleIngegneria, NearestSide)
{
    const cPointR q[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    double d = 0;
    EXPECT_EQ(GetLatoX(q, 4, {5, 2}, &d), 0);
    EXPECT_EQ(d, 2);
    EXPECT_EQ(GetLatoX(q, 4, {9, 5}, &d), 1);
    EXPECT_EQ(GetLatoX(q, 4, {5, 5}, &d), 0);   // a tie: the first side
    const cPointR seg[] = {{0, 0}, {1, 0}};
    EXPECT_EQ(GetLatoX(seg, 2, {5, 5}, &d), -1);
    EXPECT_EQ(d, 1e20);
}

TEST(FormuleIngegneria, QuadratureRules)
{
    // Gauss with n points integrates x^(2n-1) exactly; the weights always add to 2.
    for (int n = 1; n <= 7; ++n) {
        const LPointR g = PuntiGauss(n);
        ASSERT_EQ(g.count, n);
        double w = 0, m = 0;
        for (const cPointR& p : g) {
            w += p.y;
            m += p.y * std::pow(p.x, 2 * n - 2);
        }
        EXPECT_NEAR(w, 2.0, n == 4 ? 1e-9 : 1e-13) << n;
        EXPECT_NEAR(m, 2.0 / (2 * n - 1), n == 4 ? 1e-9 : 1e-13) << n;
    }
    double x4 = 0;
    for (const cPointR& p : PuntiGauss(3))
        x4 += p.y * std::pow(p.x, 4);
    EXPECT_NEAR(x4, 0.4, 1e-15);
    EXPECT_EQ(PuntiGauss(0).count, 0);
    EXPECT_EQ(PuntiGauss(8).count, 0);
    for (int n = 2; n <= 7; ++n) {
        double w = 0;
        for (const cPointR& p : PuntiLobatto(n))
            w += p.y;
        EXPECT_NEAR(w, 2.0, 1e-6) << n;
    }
    const LPointR l9 = PuntiLobatto(9);
    ASSERT_EQ(l9.count, 9);
    EXPECT_NEAR(l9[1].x - l9[0].x, 0.25, 1e-15);
    EXPECT_EQ(l9[0].y, 0.125);
    EXPECT_EQ(l9[4].y, 0.25);
    EXPECT_EQ(PuntiLobatto(1).count, 0);
    const LPointR nc = PuntiNewtonCotes(5);
    ASSERT_EQ(nc.count, 5);
    EXPECT_NEAR(nc[0].y, 14.0 / 90.0, 1e-15);
    EXPECT_NEAR(nc[2].y, 24.0 / 90.0, 1e-15);
    RecordingDiagnostics diag;
    EXPECT_EQ(PuntiNewtonCotes(6).count, 0);
    ASSERT_EQ(diag.reports.size(), 1u);
    EXPECT_EQ(diag.reports[0], "Integrazione di newton Cotes : numero punti integrazione non disponibili");
    const Vettore f = GetFGaussLato(5);
    EXPECT_NEAR(f[0] + f[1] + f[2] + f[3] + f[4], 1.0, 1e-15);
    const Vettore z = GetFGaussLato(4);
    ASSERT_EQ(z.Dim(), 4);
    EXPECT_EQ(z[0], 0.0);
}

TEST(FormuleIngegneria, Interpolation)
{
    LPointR p;
    p.Add(0, 1);
    p.Add(1, 2);
    p.Add(2, 5);
    int nu = 0;
    const Vettore c = PolinomioInterpolante(p, nu);
    ASSERT_EQ(c.Dim(), 3);
    EXPECT_NEAR(c[0], 1, 1e-12);
    EXPECT_NEAR(c[1], 0, 1e-12);
    EXPECT_NEAR(c[2], 1, 1e-12);
    EXPECT_NEAR(ValorePolinomio(c, 3), 10, 1e-12);
    EXPECT_NEAR(ValorePolinomio(p, 3), 10, 1e-12);
    EXPECT_EQ(ValorePolinomio(Vettore(), 3), 0.0);
    EXPECT_NEAR(ValoreLagrange(p, 3), 10, 1e-12);
    EXPECT_EQ(ValoreLagrange(p, 1), 2.0);
    // Two equal abscissas: the system is singular, every coefficient and basis value 0.
    LPointR d;
    d.Add(1, 1);
    d.Add(1, 2);
    d.Add(2, 3);
    const Vettore cd = PolinomioInterpolante(d, nu);
    for (int k = 0; k < cd.Dim(); ++k)
        EXPECT_EQ(cd[k], 0.0);
    EXPECT_EQ(ValoreLagrange(d, 3), 0.0);
}

TEST(FormuleIngegneria, UnitTexts)
{
    struct Caso {
        int scelta;
        double atteso;
        const char* testo;
    };
    const Caso portate[] = {{0, 2.5, " [cmc/sec]/cm"}, {1, 0.9, " [mc/h]/m"},
                            {2, 900, " [litri/h]/m"}, {3, 21.6, " [mc/giorno]/m"}, {7, 2.5, ""}};
    for (const Caso& c : portate) {
        std::string t = "x";
        EXPECT_NEAR(ConvertiPortate(2.5, c.scelta, &t), c.atteso, 1e-12);
        EXPECT_EQ(t, c.testo);
    }
    const Caso tempi[] = {{0, 1.0, "secondi"}, {1, 1 / 3600.0, "ore"}, {2, 1 / 86400.0, "giorni"},
                          {3, 1 / 2592000.0, "mesi"}};
    for (const Caso& c : tempi) {
        int codice = 0;
        std::string t;
        EXPECT_EQ(FScalaTempo(c.scelta, &codice, &t), c.atteso);
        EXPECT_EQ(codice, c.scelta + 1);
        EXPECT_EQ(t, c.testo);
    }
    EXPECT_EQ(FScalaTempo(2, nullptr, nullptr), 1 / 86400.0);
    int codice = 9;
    std::string t = "x";
    FScalaTempo(5, &codice, &t);
    EXPECT_EQ(codice, 9);
    EXPECT_EQ(t, "x");
}
