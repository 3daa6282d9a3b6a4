#include "polygons/U_Polilinea3D.h"

#include "polygons/U_Polilinea.h"
#include "tests/polygons/Aiuti3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using aiuti3d::ExpectPunti;
using aiuti3d::ExpectPunto;
using aiuti3d::PL;
using aiuti3d::Punti3;

} // namespace

// ================================================================ measures and clean-up

TEST(Polilinea3DMisure, LengthReversalAndLinearDeformation)
{
    cPolilinea3D p = PL({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(p.Length(), 2.0);
    p.flag = 3;
    p.Trasla(cPoint3D(0, 0, 0), cPoint3D(0, 0, 1));
    ExpectPunti(p, {{0, 0, 0}, {1, 0, 0.5}, {2, 0, 1}});
    EXPECT_EQ(p.flag, 0);
    p.Trasla(cPoint3D(1, 0, 0), cPoint3D(1, 0, 0));
    ExpectPunti(p, {{1, 0, 0}, {2, 0, 0.5}, {3, 0, 1}});
    // Displacements that bring two points together keep one of them.
    cPolilinea3D q = PL({{0, 0, 0}, {1, 0, 0}});
    q.Trasla(cPoint3D(1, 0, 0), cPoint3D(0, 0, 0));
    EXPECT_EQ(q.NPoint(), 1);
    p.Inverti();
    EXPECT_EQ(p[0], cPoint3D(3, 0, 1));
    cPolilinea3D zero = PL({{1, 1, 1}, {1, 1, 1}});
    zero.Trasla(cPoint3D(5, 5, 5), cPoint3D(5, 5, 5));
    EXPECT_EQ(zero[0], cPoint3D(1, 1, 1)) << "zero length: nothing moves";
}

TEST(Polilinea3DMisure, RemovingStraightAndRepeatedPoints)
{
    cPolilinea3D p = PL({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}});
    p.EliminaPuntiLati();
    ExpectPunti(p, {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}});

    cPolilinea3D r = PL({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {2, 0, 0}, {1, 0, 5e-10}});
    EXPECT_EQ(r.EliminaPuntiCoincidenti(), 3);
    ExpectPunti(r, {{0, 0, 0}, {2, 0, 0}, {1, 0, 5e-10}});
}

TEST(Polilinea3DMisure, StraightnessPlanarityAndPlane)
{
    EXPECT_EQ(PL({{0, 0, 0}, {5, 5, 5}}).PuntiAllineati(), 1);
    EXPECT_EQ(PL({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}).PuntiAllineati(), 0);
    EXPECT_EQ(PL({{0, 0, 0}, {1, 1, 1}, {3, 3, 3}}).PuntiAllineati(), 1);

    EXPECT_EQ(PL({{0, 0, 0}, {1, 0, 0}, {0, 1, 7}}).IsComplanare(), 1);
    EXPECT_EQ(PL({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}).IsComplanare(), 0) << "a tetrahedron";
    EXPECT_EQ(PL({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}, {0, 2, 2}}).IsComplanare(), 1);

    const std::unique_ptr<cPiano> verticale = PL({{1, 2, 0}, {1, 2, 5}}).Piano();
    ASSERT_TRUE(verticale);
    EXPECT_EQ(verticale->FValue(cPoint3D(7, 2, -3), 1e-10), 0.0) << "the plane y = 2";
    EXPECT_NE(verticale->FValue(cPoint3D(7, 2.1, -3), 1e-10), 0.0);

    const std::unique_ptr<cPiano> dritta = PL({{0, 0, 0}, {1, 1, 3}, {3, 3, 9}}).Piano();
    ASSERT_TRUE(dritta) << "aligned points: the vertical plane of their plan line";
    EXPECT_EQ(dritta->FValue(cPoint3D(5, 5, -40), 1e-10), 0.0);

    const cPolilinea3D piana = PL({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}});
    cPiano piano;
    ASSERT_EQ(piana.GetPiano(piano), 1);
    EXPECT_EQ(piano.FValue(cPoint3D(4, 3, 3), 1e-10), 0.0) << "the plane z = y";
    EXPECT_FALSE(PL({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}).Piano());
    EXPECT_EQ(PL({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}).GetPiano(piano), 0);
    EXPECT_FALSE(cPolilinea3D().Piano());
}

TEST(Polilinea3DMisure, CrossingsWithAPlane)
{
    const cPiano z1 = Piano(1.0);
    Lista<int> lati;
    const Lista<cPoint3D> v = PL({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}).Intersezioni(z1, &lati);
    ASSERT_EQ(v.count, 2) << "a vertex on the plane for both its sides";
    EXPECT_EQ(v[0], cPoint3D(0, 0, 1));
    EXPECT_EQ(v[1], cPoint3D(0, 0, 1));
    EXPECT_EQ(lati[0], 0);
    EXPECT_EQ(lati[1], 1);

    const Lista<cPoint3D> w = PL({{0, 0, 0}, {2, 0, 4}, {4, 0, 0}}).Intersezioni(z1);
    ASSERT_EQ(w.count, 2);
    ExpectPunto(w[0], cPoint3D(0.5, 0, 1));
    ExpectPunto(w[1], cPoint3D(3.5, 0, 1));

    // A side lying in the plane gives its two ends, never a far sentinel.
    Lista<int> l2;
    const Lista<cPoint3D> s = PL({{0, 0, 0}, {1, 0, 1}, {3, 0, 1}, {4, 0, 3}}).Intersezioni(z1, &l2);
    ASSERT_EQ(s.count, 4);
    for (int i = 0; i < s.count; ++i)
        EXPECT_LT(std::fabs(s[i].x), 10.0) << "point " << i;
    EXPECT_EQ(s[1], cPoint3D(1, 0, 1));
    EXPECT_EQ(s[2], cPoint3D(3, 0, 1));
    EXPECT_EQ(l2[1], 1);
    EXPECT_EQ(l2[2], 1);
    EXPECT_EQ(PL({{0, 0, 2}, {1, 0, 3}}).Intersezioni(z1).count, 0);
}

// ================================================================ points along the polyline

TEST(Polilinea3DMisure, ContainmentAndAbscissae)
{
    const cPolilinea3D p = PL({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {6, 4, 0}});
    EXPECT_EQ(p.Contiene(cPoint3D(3, 0, 0), 0), 0);
    EXPECT_EQ(p.Contiene(cPoint3D(3, 0, 0), 1), -1) << "ends excluded";
    EXPECT_EQ(p.Contiene(cPoint3D(3, 2, 0), 1), 1);
    EXPECT_EQ(p.AscissaLocale(cPoint3D(3, 2, 0)), 5.0);
    EXPECT_EQ(p.AscissaLocale(cPoint3D(1, 1, 0)), -1.0);

    const cPolilinea3D dritta = PL({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    EXPECT_EQ(dritta.Contiene(cSegmento3D(cPoint3D(0.5, 0, 0), cPoint3D(1.5, 0, 0))), 1)
        << "a collinear run counts as one side";
    EXPECT_EQ(dritta.Contiene(cSegmento3D(cPoint3D(0.5, 0, 0), cPoint3D(2, 1, 0))), 0);
}

TEST(Polilinea3DMisure, PointsAtAnAbscissaAndAtAnX)
{
    const cPolilinea3D d = PL({{0, 0, 0}, {10, 0, 0}});
    struct Caso {
        double s;
        cPoint3D atteso;
    };
    for (const Caso& c : std::vector<Caso>{{-1, {-1, 0, 0}}, {0, {0, 0, 0}}, {4, {4, 0, 0}}, {12, {12, 0, 0}}})
        ExpectPunto(d.GetPointAt(c.s), c.atteso);
    const cPolilinea3D l = PL({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {6, 4, 0}});
    for (const Caso& c : std::vector<Caso>{{2, {2, 0, 0}}, {3, {3, 0, 0}}, {5, {3, 2, 0}}, {7, {3, 4, 0}},
                                           {9, {5, 4, 0}}, {11, {7, 4, 0}}})
        ExpectPunto(l.GetPointAt(c.s), c.atteso);

    const cPolilinea3D r = PL({{0, 0, 0}, {10, 0, 10}, {20, 0, 10}});
    struct CasoX {
        double x;
        cPoint3D atteso;
    };
    for (const CasoX& c : std::vector<CasoX>{{5, {5, 0, 5}}, {-3, {0, 0, 0}}, {10, {10, 0, 10}},
                                             {15, {15, 0, 10}}, {25, {25, 0, 10}}})
        ExpectPunto(r.GetPointAtX(c.x), c.atteso);
    // Beyond the end of a rising last side the rise continues.
    ExpectPunto(PL({{0, 0, 0}, {10, 0, 10}}).GetPointAtX(12), cPoint3D(12, 0, 12));
    EXPECT_EQ(cPolilinea3D().GetPointAtX(1).x, 1e20);
}

TEST(Polilinea3DMisure, NewLengthSplittingAndProlongation)
{
    cPolilinea3D a = PL({{0, 0, 0}, {10, 0, 0}});
    EXPECT_EQ(a.SetNewLength(15), 1);
    ExpectPunti(a, {{0, 0, 0}, {15, 0, 0}});
    cPolilinea3D b = PL({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}});
    EXPECT_EQ(b.SetNewLength(4), -1);
    ExpectPunti(b, {{0, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    EXPECT_EQ(b.SetNewLength(4.00004), 0);
    EXPECT_EQ(b.SetNewLength(2), -1);
    ExpectPunti(b, {{0, 0, 0}, {2, 0, 0}});

    cPolilinea3D c = PL({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 2, 0}});
    const cPolilinea3D resto = c.Spezza(cPoint3D(2, 0, 0));
    ExpectPunti(c, {{0, 0, 0}, {2, 0, 0}});
    ExpectPunti(resto, {{2, 0, 0}, {4, 0, 0}, {4, 2, 0}});
    cPolilinea3D e = PL({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}});
    const cPolilinea3D coda = e.Spezza(cPoint3D(1, 0.5, 0));
    ExpectPunti(e, {{0, 0, 0}, {1, 0, 0}});
    ExpectPunti(coda, {{1, 0, 0}, {4, 0, 0}, {4, 2, 0}});
    cPolilinea3D f = PL({{0, 0, 0}, {4, 0, 0}});
    EXPECT_TRUE(f.Spezza(cPoint3D(9, 9, 0)).Null());
    EXPECT_EQ(f.NPoint(), 2);

    cPolilinea3D g = PL({{0, 0, 0}, {1, 0, 1}, {2, 0, 1}, {3, 0, 2}});
    EXPECT_EQ(g.Prolunga(2, 1.0, 1), 1);
    const double r = std::sqrt(0.5);
    ExpectPunto(g[0], cPoint3D(-r, 0, 0));
    ExpectPunto(g[3], cPoint3D(3 + r, 0, 2));
    cPolilinea3D h = PL({{0, 0, 0}, {1, 0, 0}});
    h.Prolunga(1, 2.0, 0);
    EXPECT_EQ(h[1], cPoint3D(3, 0, 0));
}

TEST(Polilinea3DMisure, ProjectionsOnTheCoordinatePlanes)
{
    const cPolilinea3D p = PL({{1, 2, 3}, {1, 5, 3}, {4, 2, 6}});
    const cPolilinea xy = p.ToPolilineaXY(1);
    ASSERT_EQ(xy.NPoint(), 3);
    EXPECT_TRUE(xy[2] == cPointR(4, 2));
    EXPECT_EQ(p.ToPolilineaXZ(0).NPoint(), 2) << "(1, 3) twice: the repeat is dropped";
    EXPECT_EQ(p.ToPolilineaXZ(1).NPoint(), 3);
    const cPolilinea yz = p.ToPolilineaYZ(0);
    ASSERT_EQ(yz.NPoint(), 3);
    EXPECT_TRUE(yz[1] == cPointR(5, 3));
}
