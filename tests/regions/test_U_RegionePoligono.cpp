#include "regions/U_Regione.h"

#include "geometry/U_GeoPunti.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_Random.h"
#include "tests/regions/AiutiRegione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using aiutiregione::ConFori;
using aiutiregione::Rett;

constexpr double kPi = std::numbers::pi;

// No two sides of the ring cross, except where they share an end (the bridges are walked out
// and back, so the ring meets itself at their ends).
bool Semplice(const cPoligono& W)
{
    const int n = W.NPoint();
    for (int i = 0; i < n; ++i)
        for (int k = i + 1; k < n; ++k) {
            const cPointR a = W[i], b = W.Succ(i), c = W[k], d = W.Succ(k);
            if (a == c || a == d || b == c || b == d)
                continue;
            cPointR x;
            if (IntersezioneSegmenti(a, b, c, d, &x) == 3)
                return false;
        }
    return true;
}

// The sides of W that join a vertex on the outer boundary o to a vertex of the hole h.
std::vector<cSegmento> Ponti(const cPoligono& W, const cPoligono& o, const cPoligono& h)
{
    std::vector<cSegmento> s;
    for (int i = 0; i < W.NPoint(); ++i) {
        const cPointR a = W[i];
        const cPointR b = W.Succ(i);
        int v = 0;
        if (o.PuntoLato(a, v) >= 0 && h.PuntoEsiste(b) >= 0)
            s.emplace_back(a, b);
    }
    return s;
}

TEST(RegionePoligono, SquareHoleInASquare)
{
    const cRegione r = ConFori(Rett(0, 0, 10, 10), {{{4, 4, 6, 6}}});
    const cRegione prima = r;
    int esito = -1;
    const cPoligono W = r.Poligono(&esito);
    EXPECT_EQ(esito, 1);
    aiutiregione::ExpectUguali(r, prima);
    EXPECT_NEAR(W.Area(), 96.0, 1e-9);
    EXPECT_TRUE(Semplice(W));
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(W.PuntoEsiste(r[1][i]), 0) << "hole vertex " << i;
    // One bridge, out and back, continuing a side of the hole straight to the outer boundary.
    const std::vector<cSegmento> p = Ponti(W, r[0], r[1]);
    ASSERT_EQ(p.size(), 1u);
    const cPointR d = p[0].P2 - p[0].P1;
    EXPECT_TRUE(std::fabs(d.x) < 1e-12 || std::fabs(d.y) < 1e-12);
    EXPECT_NEAR(d.Norm(), 4.0, 1e-12);
    // The hole is walked clockwise: its vertices appear in W in reverse order.
    const int k = W.PuntoEsiste(p[0].P2);
    const int h = r[1].PuntoEsiste(p[0].P2);
    EXPECT_EQ(W.Succ(k), r[1].Prec(h));
}

TEST(RegionePoligono, OnePolygonOrNone)
{
    cRegione uno;
    uno.AddPol(Rett(0, 0, 10, 10));
    aiuti::ExpectVertici(uno.Poligono(), aiuti::Vertici(uno[0]));
    EXPECT_EQ(cRegione().Poligono().NPoint(), 0);
}

TEST(RegionePoligono, UnreachableHoleIsAFailure)
{
    // The first hole lies inside the second: every bridge from it crosses the second.
    RecordingDiagnostics diag;
    const cRegione r = ConFori(Rett(0, 0, 10, 10), {{{4, 4, 6, 6}}, {{1, 1, 9, 9}}});
    int esito = -1;
    EXPECT_EQ(r.Poligono(&esito).NPoint(), 0);
    EXPECT_EQ(esito, 0);
    EXPECT_EQ(r.PoligonoIndicizzato(&esito).NPoint(), 0);
    EXPECT_EQ(esito, 0);
    EXPECT_EQ(diag.reports.size(), 2u);
    cSegmento s;
    EXPECT_FALSE(r.Congiungente2(1, r[0], s));
    EXPECT_EQ(s.P1, cPointR(0, 0));
    EXPECT_EQ(s.P2, cPointR(0, 0));
}

TEST(RegionePoligono, BridgeScores)
{
    EXPECT_NEAR(VAngolo(cPointR(0, 0), cPointR(1, 0), cPointR(0, 1), cPointR(-1, 1)), 0.0, 1e-12);
    EXPECT_NEAR(VAngolo(cPointR(0, 0), cPointR(0, 2), cPointR(0, 1), cPointR(0, 3)), 2.0, 1e-12);
    // Sharp material corners at both ends.
    const double a = 2 * kPi;
    EXPECT_EQ(VAngolo(a, a, 10, cPointR(0, 0), cPointR(1, -0.1), cPointR(1, 0.1), cPointR(-1, 0),
                      cPointR(-2, -0.1), cPointR(-2, 0.1)),
              1000.0);
    // Straight vertices at both ends and a bridge square to both outlines.
    EXPECT_EQ(VAngolo(a, a, 10, cPointR(0, 0), cPointR(1, 0), cPointR(-1, 0), cPointR(0, -1),
                      cPointR(-1, -1), cPointR(1, -1)),
              0.0);
}

TEST(RegionePoligono, CandidatePointsOnTheOuterBoundary)
{
    cRegione r = ConFori(Rett(0, 0, 10, 10), {{{4, 4, 6, 6}}});
    r.InserisciPuntiPoligoniInterni();
    EXPECT_EQ(r[0].NPoint(), 12);
    for (const cPointR p : {cPointR(4, 0), cPointR(6, 0), cPointR(10, 4), cPointR(0, 6)})
        EXPECT_GE(r[0].PuntoEsiste(p), 0);
    // The alternative finder also continues a side of the hole.
    const cSegmento s = r.Congiungente(1, r[0]);
    const cPointR d = s.P2 - s.P1;
    EXPECT_TRUE(std::fabs(d.x) < 1e-12 || std::fabs(d.y) < 1e-12);
    EXPECT_NEAR(d.Norm(), 4.0, 1e-12);
    EXPECT_GE(r[1].PuntoEsiste(s.P2), 0);
}

// ---------------------------------------------------------------- random regions

double Caso(VSRandomGenerator& g, double lo, double hi)
{
    return lo + (hi - lo) * (g.Next() / static_cast<double>(VS_RAND_MAX));
}

// A star-shaped polygon round c: n vertices at radii between f and 1 times R.
cPoligono Stella(VSRandomGenerator& g, cPointR c, double R, int n, double f)
{
    cPoligono p;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * kPi * (i + Caso(g, 0.0, 0.6)) / n;
        const double r = R * Caso(g, f, 1.0);
        p.Add(c + cPointR(r * std::cos(t), r * std::sin(t)), 0);
    }
    return p;
}

// An outer star of radius 10 to 8 and up to three holes of radius at most 1.5, each in its own
// sector at distance 3.5 from the centre.
cRegione RegioneCasuale(VSRandomGenerator& g)
{
    const cPointR c(Caso(g, -50, 50), Caso(g, -50, 50));
    cRegione r;
    r.AddPol(Stella(g, c, 10.0, 6 + g.Next() % 30, 0.8));
    const int fori = g.Next() % 4;
    const double t0 = Caso(g, 0, 2 * kPi);
    for (int k = 0; k < fori; ++k) {
        const double t = t0 + 2 * kPi * k / 3;
        r.AddPol(Stella(g, c + cPointR(3.5 * std::cos(t), 3.5 * std::sin(t)), Caso(g, 0.5, 1.5),
                        3 + g.Next() % 6, 0.5));
    }
    return r;
}

// Area, centroid and central second moments summed over triangles fanned from each polygon's
// first vertex, holes subtracted.
struct Misure {
    double A = 0, gx = 0, gy = 0, ixx = 0, iyy = 0, ixy = 0;
};

Misure Indipendenti(const cRegione& r)
{
    long double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;
    for (int k = 0; k < r.Npol(); ++k) {
        const cPoligono& p = r[k];
        const long double s = k == 0 ? 1 : -1;
        for (int i = 1; i + 1 < p.NPoint(); ++i) {
            const long double x1 = p[0].x, y1 = p[0].y, x2 = p[i].x, y2 = p[i].y, x3 = p[i + 1].x,
                              y3 = p[i + 1].y;
            const long double a = s * ((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / 2;
            A += a;
            Sx += a * (x1 + x2 + x3) / 3;
            Sy += a * (y1 + y2 + y3) / 3;
            Ixx += a / 6 * (x1 * x1 + x2 * x2 + x3 * x3 + x1 * x2 + x2 * x3 + x3 * x1);
            Iyy += a / 6 * (y1 * y1 + y2 * y2 + y3 * y3 + y1 * y2 + y2 * y3 + y3 * y1);
            Ixy += a / 12 * (2 * (x1 * y1 + x2 * y2 + x3 * y3) + x1 * y2 + x2 * y1 + x1 * y3 + x3 * y1 +
                             x2 * y3 + x3 * y2);
        }
    }
    Misure m;
    m.A = static_cast<double>(A);
    m.gx = static_cast<double>(Sx / A);
    m.gy = static_cast<double>(Sy / A);
    m.ixx = static_cast<double>(Ixx - A * (Sx / A) * (Sx / A));
    m.iyy = static_cast<double>(Iyy - A * (Sy / A) * (Sy / A));
    m.ixy = static_cast<double>(Ixy - A * (Sx / A) * (Sy / A));
    return m;
}

TEST(RegionePoligono, RandomRegionsAgainstAnIndependentComputation)
{
    VSRandomGenerator g(20261212);
    for (int caso = 0; caso < 200; ++caso) {
        const cRegione r = RegioneCasuale(g);
        SCOPED_TRACE("case " + std::to_string(caso) + ", holes " + std::to_string(r.Npol() - 1));
        ASSERT_EQ(r.CheckPosizionePunto(), 1);
        const Misure m = Indipendenti(r);
        cPointR G;
        EXPECT_NEAR(r.Area(&G, 0), m.A, 1e-9 * m.A);
        EXPECT_NEAR(G.x, m.gx, 1e-9);
        EXPECT_NEAR(G.y, m.gy, 1e-9);
        cPointR G2;
        const cPoint3D I = r.MomentiBaricentro(&G2, nullptr, nullptr, 1, 0);
        const double scala = m.ixx + m.iyy;
        EXPECT_NEAR(I.x, m.ixx, 1e-9 * scala);
        EXPECT_NEAR(I.y, m.iyy, 1e-9 * scala);
        EXPECT_NEAR(I.z, m.ixy, 1e-9 * scala);

        int esito = -1;
        const cPoligono W = r.Poligono(&esito);
        ASSERT_EQ(esito, 1);
        EXPECT_TRUE(Semplice(W)) << "the joined outline does not cross itself";
        EXPECT_NEAR(W.Area(), m.A, 1e-9 * m.A);
        for (int h = 1; h < r.Npol(); ++h)
            EXPECT_GE(W.PuntoEsiste(r[h][0]) + W.PuntoEsiste(r[h][1]), -1) << "hole " << h << " is joined";
        const cPoligono Wi = r.PoligonoIndicizzato(&esito);
        ASSERT_EQ(esito, 1);
        aiuti::ExpectVertici(Wi, aiuti::Vertici(W));
    }
}

TEST(RegionePoligono, IndexedSearchAgreesOnALongOutline)
{
    // Enough outline vertices for the indexed search to sort its pairs in several blocks.
    const cPointR c(500, -300);
    cPoligono esterno;
    for (int i = 0; i < 300; ++i) {
        const double t = 2 * kPi * i / 300;
        const double r = 100 + 4 * std::sin(23 * t);
        esterno.Add(c + cPointR(r * std::cos(t), r * std::sin(t)), 0);
    }
    cRegione reg;
    reg.AddPol(esterno);
    for (int k = 0; k < 6; ++k) {
        const cPointR o = c + cPointR(-50 + 20 * k, 10 * (k % 2));
        cPoligono foro;
        for (int v = 0; v < 8; ++v)
            foro.Add(o + cPointR(6 * std::cos(2 * kPi * v / 8 + 0.2 * k), 6 * std::sin(2 * kPi * v / 8 + 0.2 * k)), 0);
        reg.AddPol(foro);
    }
    int e1 = 0;
    int e2 = 0;
    const cPoligono W = reg.Poligono(&e1);
    const cPoligono Wi = reg.PoligonoIndicizzato(&e2);
    EXPECT_EQ(e1, 1);
    EXPECT_EQ(e2, 1);
    aiuti::ExpectVertici(Wi, aiuti::Vertici(W));
    EXPECT_TRUE(Semplice(W));
    EXPECT_NEAR(W.Area(), reg.Area(), 1e-9 * reg.Area());
}

} // namespace
