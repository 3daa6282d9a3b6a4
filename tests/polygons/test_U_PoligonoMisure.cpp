#include "polygons/U_Poligono.h"
#include "geometry/U_Numerici.h"
#include "tests/polygons/Aiuti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using aiuti::Punti;
using aiuti::Pol;
using aiuti::Vertici;
using aiuti::kQuadrato10;
using aiuti::kL20;

void ExpectVicini(const cPointR& a, const cPointR& b, double toll = 1e-12)
{
    EXPECT_NEAR(a.x, b.x, toll);
    EXPECT_NEAR(a.y, b.y, toll);
}


} // namespace

// ================================================================ concavity and angles

TEST(PoligonoConcavita, SquareLShapeAndTriangles)
{
    const cPoligono q = Pol(kQuadrato10);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q.Angolo(i), kPi / 2, 1e-15);
        EXPECT_NEAR(q.Angolo(i, 1), 90.0, 1e-12);
    }
    EXPECT_EQ(q.IsConcavo(), 0);
    EXPECT_EQ(q.IsConvesso(), 1);

    const cPoligono l = Pol(kL20);
    int n = -1;
    const Lista<int> flag = l.ListaPuntiConcavi(&n);
    ASSERT_EQ(flag.count, 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(flag[i], i == 3 ? 1 : 0) << i;
    EXPECT_EQ(n, 1);
    EXPECT_EQ(l.ConcavoAt(3), 1);
    EXPECT_NEAR(l.Angolo(3), 1.5 * kPi, 1e-15);
    EXPECT_EQ(l.IsConcavo(), 1);
    const LPointR concavi = l.GetPuntiConcavi();
    ASSERT_EQ(concavi.count, 1);
    EXPECT_TRUE(concavi[0] == cPointR(10, 10));

    // Every vertex of a clockwise triangle turns right, yet a triangle is never concave.
    const cPoligono orario = Pol({{0, 0}, {0, 1}, {1, 0}});
    EXPECT_EQ(orario.ConcavoAt(0), 1);
    EXPECT_EQ(orario.IsConcavo(), 0);
    EXPECT_EQ(orario.GetPuntiConcavi().count, 0);
    EXPECT_EQ(cPoligono().IsConcavo(), 0);
}

TEST(PoligonoConcavita, RightTurnBelowTheResolutionIsNotConcave)
{
    // The middle vertex of the bottom side turns right by a cross product of 2 dy: 4e-8 stays
    // below the resolution of 1e-7, 6e-8 rounds to a right turn.
    for (const auto& [dy, concavo] : {std::pair{2e-8, 0}, std::pair{3e-8, 1}}) {
        const cPoligono p = Pol({{0, 0}, {1, dy}, {2, 0}, {2, 2}, {0, 2}});
        EXPECT_EQ(p.ConcavoAt(1), concavo) << dy;
    }
}

TEST(PoligonoAngoli, StraightVerticesAndExtremes)
{
    const cPoligono q = Pol({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(q.NumeroVertici(), 4);
    EXPECT_EQ(q.AngoliRetti(1e-6), 1);
    int i = -5;
    EXPECT_NEAR(q.MaxAngle(&i, 0), kPi / 2, 1e-15);
    EXPECT_EQ(i, 0);
    EXPECT_NEAR(q.MaxAngle(&i, 1), kPi, 1e-15);
    EXPECT_EQ(i, 1) << "the added vertex";
    EXPECT_NEAR(q.MinAngle(&i), kPi / 2, 1e-15);
    EXPECT_EQ(i, 0);

    const cPoligono t = Pol({{0, 0}, {4, 0}, {0, 3}});
    double minimo = 0;
    int iMax = -5;
    int iMin = -5;
    const double massimo = t.MinMaxAngle(minimo, 1, &iMax, &iMin);
    EXPECT_NEAR(massimo, 90.0, 1e-12);
    EXPECT_NEAR(minimo, std::atan2(3.0, 4.0) * 180.0 / kPi, 1e-12);
    EXPECT_EQ(iMax, 0);
    EXPECT_EQ(iMin, 1);
    EXPECT_EQ(t.AngoliRetti(1e-6), 0);

    const double vuoto = cPoligono().MinMaxAngle(minimo, 1, &iMax, &iMin);
    EXPECT_EQ(vuoto, 0.0);
    EXPECT_NEAR(minimo, 360.0, 1e-9);
    EXPECT_EQ(iMax, -1);
    EXPECT_EQ(iMin, -1);
    EXPECT_EQ(cPoligono().AngoliRetti(0.0), 1);
    EXPECT_EQ(Pol(kL20).AngoliRetti(1e-9), 1) << "a reflex right angle counts too";
}

TEST(PoligonoAngoli, BisectorsAndSideAxes)
{
    const cPoligono q = Pol(kQuadrato10);
    ExpectVicini(q.Bisettrice(0), cPointR(std::sqrt(0.5), std::sqrt(0.5)));
    ExpectVicini(q.VersAngolo(2), cPointR(-std::sqrt(0.5), -std::sqrt(0.5)));
    const cSegmento b = q.SegmentoBisettrice(1, std::sqrt(2.0));
    ExpectVicini(b.P2, cPointR(9, 1));
    const cSegmento a = q.Asse(0, 3.0);
    ExpectVicini(a.P1, cPointR(5, 0));
    ExpectVicini(a.P2, cPointR(5, 3));
    ExpectVicini(q.Asse(2, 1.0).P2, cPointR(5, 9));
    const cPoligono l = Pol(kL20);
    // At the reflex vertex the bisector points out of the polygon.
    ExpectVicini(l.Bisettrice(3), cPointR(std::sqrt(0.5), std::sqrt(0.5)));
}

// ================================================================ lengths

TEST(PoligonoLunghezze, SidesPerimeterAndDiameters)
{
    const cPoligono q = Pol(kQuadrato10);
    int i = -5;
    EXPECT_EQ(q.LMax(&i), 10.0);
    EXPECT_EQ(i, 3) << "the last of equal sides";
    EXPECT_EQ(q.LMin(&i), 10.0);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(q.Perimetro(0), 40.0);
    EXPECT_EQ(q.Perimetro(1), 30.0);
    EXPECT_EQ(q.Perimetro(4), 0.0);
    EXPECT_DOUBLE_EQ(q.Diagonale(), std::sqrt(200.0));
    EXPECT_EQ(q.DMax(), 10.0);
    EXPECT_DOUBLE_EQ(q.Dmassima(&i), std::sqrt(50.0));
    EXPECT_EQ(i, 0);

    const cPoligono t = Pol({{0, 0}, {4, 0}, {0, 3}});
    int iMin = -5;
    int iMax = -5;
    const cPointR mm = t.LMinMax(&iMin, &iMax);
    EXPECT_EQ(mm.x, 3.0);
    EXPECT_EQ(mm.y, 5.0);
    EXPECT_EQ(iMin, 2);
    EXPECT_EQ(iMax, 1);
    EXPECT_EQ(t.LenghtRif(), (std::vector<double>{4.0, 5.0, 5.0}));

    const cPoligono vuoto;
    EXPECT_EQ(vuoto.LMin(&i), 1e20);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(vuoto.LMax(&i), 0.0);
    iMin = iMax = 7;
    EXPECT_TRUE(vuoto.LMinMax(&iMin, &iMax) == cPointR(1e20, -1e20));
    EXPECT_EQ(iMin, 7);
    EXPECT_EQ(vuoto.Diagonale(), 0.0);
}

// ================================================================ centres and distances

TEST(PoligonoCentri, IncentreAndCircumcentreOfATriangle)
{
    const cPoligono t = Pol({{0, 0}, {4, 0}, {0, 3}});
    double r = 0;
    ExpectVicini(t.IntersezioniBisettrici(&r), cPointR(1, 1), 1e-12);
    EXPECT_NEAR(r, 1.0, 1e-12);
    int dentro = -1;
    ExpectVicini(t.IntersezioniAssi(&r, &dentro), cPointR(2, 1.5), 1e-12);
    EXPECT_NEAR(r, 2.5, 1e-12);
    EXPECT_EQ(dentro, 1) << "the midpoint of the hypotenuse lies on the outline";
}

TEST(PoligonoCentri, RadiusAndGapBetweenOutlines)
{
    const cPoligono q = Pol(kQuadrato10);
    double rmax = 0;
    EXPECT_DOUBLE_EQ(q.Raggio(cPointR(3, 4), &rmax), 3.0);
    EXPECT_DOUBLE_EQ(rmax, std::hypot(7.0, 6.0));
    EXPECT_DOUBLE_EQ(q.Raggio(cPointR(12, 5)), 5.0) << "the side with p on its right is left out";
    EXPECT_EQ(cPoligono().Raggio(cPointR(), &rmax), 0.0);
    EXPECT_EQ(rmax, 0.0);

    const cPoligono altro = Pol({{14, 2}, {20, 2}, {20, 8}, {14, 8}});
    EXPECT_NEAR(q.DistanzaContorni(altro), 4.0, 1e-12);
}

// ================================================================ rigid moves

TEST(PoligonoMovimenti, RotationAboutTheCentroidAndToTheOrigin)
{
    cPoligono q = Pol(kQuadrato10);
    q.Ruota(kPi / 2);
    const Punti atteso = {{10, 0}, {10, 10}, {0, 10}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        ExpectVicini(q[i], atteso[static_cast<size_t>(i)], 1e-12);

    cPoligono t = Pol({{5, 5}, {7, 5}, {5, 6}});
    const cPointR c(5, 5);
    t.Ruota(kPi, &c, 1);
    const Punti ruotato = {{2, 1}, {0, 1}, {2, 0}};
    for (int i = 0; i < 3; ++i)
        ExpectVicini(t[i], ruotato[static_cast<size_t>(i)], 1e-12);
}

TEST(PoligonoMovimenti, MirrorStaysCounterClockwise)
{
    cPoligono t = Pol({{1, 1}, {3, 1}, {1, 2}});
    t.RuotaIntorno(cPointR(0, 0), cPointR(1, 0));
    EXPECT_EQ(Vertici(t), (Punti{{1, -1}, {1, -2}, {3, -1}}));
    EXPECT_GT(t.Area(), 0.0);

    cPoligono s = Pol({{1, 1}, {3, 1}, {1, 2}});
    s.RuotaIntorno(cPointR(), cPointR(), 0, 1, 1);   // about its own side 0, then to the origin
    EXPECT_EQ(Vertici(s), (Punti{{0, 0}, {2, 1}, {0, 1}}));
}

TEST(PoligonoMovimenti, StartVertexByCorner)
{
    const Punti base = {{10, 0}, {10, 10}, {0, 10}, {0, 0}};
    struct Caso {
        int tipo;
        cPointR primo;
    };
    const Caso casi[] = {{0, {0, 0}}, {1, {10, 0}}, {2, {10, 10}}, {3, {0, 10}}, {4, {0, 0}}, {9, {10, 0}}};
    for (const Caso& c : casi) {
        cPoligono p = Pol(base);
        p.SetDatiVertici(1);
        for (int i = 0; i < 4; ++i)
            p.DatiVertice(i).punto = p[i];
        p.AggiustaPoligono(c.tipo);
        EXPECT_TRUE(p[0] == c.primo) << c.tipo;
        EXPECT_GT(p.Area(), 0.0);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(p.DatiVertice(i).punto == p[i]) << c.tipo;
    }
    // Within 1e-6 of the smallest x, the lowest vertex wins.
    cPoligono quasi = Pol({{0.0000004, 5}, {0, 8}, {-0.0000005, 9}, {0, 1}, {4, 0}});
    quasi.AggiustaPoligono(0);
    EXPECT_TRUE(quasi[0] == cPointR(0, 1));
}
