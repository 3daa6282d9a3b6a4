#include "polygons/U_Poligono.h"
#include "tests/polygons/Aiuti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using aiuti::Punti;
using aiuti::Pol;
using aiuti::kQuadrato;

// The polygon turned counter-clockwise by a about the origin.
cPoligono Ruotato(const Punti& p, double a)
{
    cPoligono r = Pol(p);
    const cPointR o(0, 0);
    r.Ruota(a, &o, 0);
    return r;
}

void ExpectMomenti(const cPoint3D& m, double xx, double yy, double xy, double toll = 1e-12)
{
    EXPECT_NEAR(m.x, xx, toll);
    EXPECT_NEAR(m.y, yy, toll);
    EXPECT_NEAR(m.z, xy, toll);
}

} // namespace

TEST(PoligonoMomenti, UnitSquareAboutTheCentroidAnOriginAndTheAxes)
{
    const cPoligono q = Pol(kQuadrato);
    cPointR g;
    cPointR s;
    ExpectMomenti(q.MomentiBaricentro(&g, &s, nullptr, 1), 1.0 / 12, 1.0 / 12, 0.0);
    EXPECT_TRUE(g == cPointR(0.5, 0.5));
    EXPECT_NEAR(s.x, 0.0, 1e-15) << "first moments about the centroid";
    g = cPointR(9, 9);
    ExpectMomenti(q.MomentiBaricentro(&g, &s, nullptr, 0), 1.0 / 3, 1.0 / 3, 0.25);
    EXPECT_TRUE(g == cPointR(0.5, 0.5)) << "the centroid is written with flag 0 too";
    EXPECT_NEAR(s.x, 0.5, 1e-15);
    const cPointR o(2, 0);
    ExpectMomenti(q.MomentiBaricentro(nullptr, nullptr, &o, 1), 7.0 / 3, 1.0 / 3, -0.75);
    // Without the flag the origin given is not used.
    ExpectMomenti(q.MomentiBaricentro(nullptr, nullptr, &o, 0), 1.0 / 3, 1.0 / 3, 0.25);
    const cPoligono orario = Pol({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    ExpectMomenti(orario.MomentiBaricentro(&g, nullptr, nullptr, 1), -1.0 / 12, -1.0 / 12, 0.0);
}

TEST(PoligonoMomenti, CornerTreatmentIsMeasuredOnTheTreatedOutline)
{
    cPoligono q = Pol({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    q.SetSmusso(2, 0.5, 0);   // chamfers of 0.5: four corner triangles of area 1/8 removed
    cPointR g;
    const double a = q.Area(&g);
    EXPECT_NEAR(a, 4.0 - 0.5, 1e-12);
    const cPoint3D m = q.MomentiBaricentro(&g, nullptr, nullptr, 1);
    EXPECT_LT(m.x, 4.0 / 3.0);
    EXPECT_NEAR(m.x, q.PoligonoSmussato().MomentiBaricentro(&g, nullptr, nullptr, 1).x, 1e-15);
}

TEST(PoligonoAssi, PrincipalAxesOfAPlainAndATurnedRectangle)
{
    const Punti rettangolo = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    double i1 = 0;
    double i2 = 0;
    EXPECT_NEAR(Pol(rettangolo).AssiPrincipali(i1, i2), 0.0, 1e-15);
    EXPECT_NEAR(i1, 2.0 / 3, 1e-12);
    EXPECT_NEAR(i2, 1.0 / 6, 1e-12);

    const double a = std::numbers::pi / 6;
    EXPECT_NEAR(Ruotato(rettangolo, a).AssiPrincipali(i1, i2), a, 1e-12);
    EXPECT_NEAR(i1, 2.0 / 3, 1e-12);
    EXPECT_NEAR(i2, 1.0 / 6, 1e-12);
}

TEST(PoligonoAssi, AxesOfSymmetry)
{
    cSegmento assi[2];
    const cPoligono rettangolo = Pol({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    ASSERT_EQ(rettangolo.AsseSimmetria(assi), 2);
    EXPECT_TRUE(assi[0].P1 == cPointR(1, 0.5));
    EXPECT_TRUE(assi[0].P2 == cPointR(1, 1.5)) << "the vertical axis first";
    EXPECT_TRUE(assi[1].P2 == cPointR(2, 0.5));

    EXPECT_EQ(Pol({{0, 0}, {4, 0}, {1, 3}}).AsseSimmetria(assi), 0) << "scalene triangle";

    const Punti isoscele = {{0, 0}, {4, 0}, {2, 3}, {2, 3}};   // a repeated apex
    ASSERT_EQ(Pol(isoscele).AsseSimmetria(assi), 1);
    EXPECT_TRUE(assi[0].P2 - assi[0].P1 == cPointR(0, 1));

    // Turned, the axis is found along the principal direction through the apex.
    const double a = 0.5;
    const cPoligono girato = Ruotato({{0, 0}, {4, 0}, {2, 3}}, a);
    ASSERT_EQ(girato.AsseSimmetria(assi), 1);
    const cPointR asse = assi[0].P2 - assi[0].P1;
    const cPointR atteso(-std::sin(a), std::cos(a));
    EXPECT_NEAR(asse ^ atteso, 0.0, 1e-9);
    EXPECT_NEAR(asse.Norm(), 1.0, 1e-12);
}

TEST(PoligonoCoordinate, FrameOfASegmentBackAndForth)
{
    cPoligono p = Pol({{1, 1}, {3, 1}, {3, 2}});
    p.TrasformaCoordinate(cPointR(1, 1), cPointR(1, 5), 0);
    EXPECT_NEAR(p[1].x, 0.0, 1e-15);
    EXPECT_NEAR(p[1].y, -2.0, 1e-15);
    p.TrasformaCoordinate(cPointR(1, 1), cPointR(1, 5), 1);
    EXPECT_NEAR(p[2].x, 3.0, 1e-15);
    EXPECT_NEAR(p[2].y, 2.0, 1e-15);
    p.TrasformaCoordinate(cPointR(1, 1), cPointR(1, 5), 2);
    EXPECT_NEAR(p[2].x, 3.0, 1e-15) << "any other mode changes nothing";
}

TEST(PoligonoCoordinate, AreaCoordinatesInATriangle)
{
    const cPoligono t = Pol({{0, 0}, {3, 0}, {0, 3}});
    struct Caso {
        cPointR p;
        double w[3];
    };
    const Caso casi[] = {
        {{3, 0}, {0, 1, 0}},
        {{1, 1}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        {{1.5, 0}, {0.5, 0.5, 0}},
        {{3, 3}, {-1, 1, 1}},
    };
    for (const Caso& c : casi) {
        double w[3] = {9, 9, 9};
        t.CoordinateArea(c.p, w);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(w[k], c.w[k], 1e-12) << c.p.x << "," << c.p.y << " " << k;
    }
}

TEST(PoligonoCoordinate, NaturalCoordinatesInAQuadrilateral)
{
    const cPoligono r = Pol({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    double n[4] = {};
    cPointR c = r.CoordinateLocali(cPointR(2, 1), n);
    EXPECT_TRUE(c == cPointR(0, 0));
    EXPECT_DOUBLE_EQ(n[0], 0.25);
    c = r.CoordinateLocali(cPointR(4, 2), n);
    EXPECT_TRUE(c == cPointR(1, 1));
    EXPECT_DOUBLE_EQ(n[2], 1.0);

    // A trapezium: the point of natural coordinates (0.3, 0.4) is found back.
    const cPoligono t = Pol({{0, 0}, {4, 0}, {3, 2}, {1, 2}});
    c = t.CoordinateLocali(cPointR(2.39, 1.4), n);
    EXPECT_NEAR(c.x, 0.3, 1e-5);
    EXPECT_NEAR(c.y, 0.4, 1e-5);
    EXPECT_NEAR(n[0] + n[1] + n[2] + n[3], 1.0, 1e-12);
    c = t.CoordinateLocali(cPointR(0.5, 1), nullptr);
    EXPECT_EQ(c.x, -1.0) << "on the side V3-V0";
    EXPECT_NEAR(c.y, 0.0, 1e-5);
    c = t.CoordinateLocali(cPointR(2, 0), nullptr);
    EXPECT_EQ(c.y, -1.0) << "on the side V0-V1";
    EXPECT_NEAR(c.x, 0.0, 1e-5);
    // Outside the element the corners are widened first.
    c = t.CoordinateLocali(cPointR(2, 2.5), nullptr);
    EXPECT_GT(c.y, 1.0);
}

TEST(PoligonoCoordinate, NaturalCoordinatesEndOnADegenerateElement)
{
    // All four corners on one line: the bisection never meets its tolerance and must stop.
    const cPoligono d = Pol({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    const cPointR c = d.CoordinateLocali(cPointR(1.5, 1), nullptr);
    EXPECT_FALSE(std::isinf(c.x));
}
