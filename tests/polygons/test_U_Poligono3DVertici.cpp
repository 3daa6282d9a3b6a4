#include "polygons/U_Poligono3D.h"

#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea3D.h"
#include "tests/polygons/Aiuti3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using aiuti3d::P3;
using aiuti3d::Punti3;

Punti3 Vertici3(const cPoligono3D& p)
{
    return aiuti3d::Punti(p);
}

void ExpectVertici3(const cPoligono3D& p, const Punti3& attesi, double toll = 1e-12)
{
    aiuti3d::ExpectPunti(p, attesi, toll);
}

const Punti3 kQuadrato10 = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
const Punti3 kQuadrato4 = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};

} // namespace

// ================================================================ vertex search and editing

TEST(Poligono3DVertici, SearchesAroundVertices)
{
    const cPoligono3D q = P3(kQuadrato10);
    EXPECT_EQ(q.PuntoEsiste(cPoint3D(10, 0, 0.5), 1.0), 1);
    EXPECT_EQ(q.PuntoEsiste(cPoint3D(10, 0, 1.0), 1.0), -1) << "strictly within the tolerance";
    double d = 0;
    EXPECT_EQ(q.GetPunto(cPoint3D(5, 5, 0), &d), 0) << "ties keep the lower index";
    EXPECT_NEAR(d, std::sqrt(50.0), 1e-12);
    EXPECT_EQ(cPoligono3D().GetPunto(cPoint3D(), &d), -1);
    EXPECT_EQ(d, 1e20);
    EXPECT_EQ(q.PuntoSucc(cPoint3D(0, 10, 0)), cPoint3D(0, 0, 0)) << "wraps to vertex 0";
    EXPECT_EQ(q.PuntoPrec(cPoint3D(0, 0, 0)), cPoint3D(0, 10, 0));
    EXPECT_EQ(q.PuntoSucc(cPoint3D(1, 1, 1)), cPoint3D(1e20, 1e20, 1e20));
    EXPECT_EQ(q.PuntoPrec(cPoint3D(1, 1, 1)), cPoint3D(-1e20, -1e20, -1e20));
}

TEST(Poligono3DVertici, AppendsWithTolerances)
{
    cPoligono3D p = P3({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(p.AddCheck(cPoint3D(0.1, 0, 0), 0.1), 0) << "at the tolerance of vertex 0";
    EXPECT_EQ(p.AddCheck(cPoint3D(5e-7, 0, 0), 0.0), 3) << "no closing rule";
    p.DelPos(2);
    EXPECT_EQ(p.AddPoint(cPoint3D(1, 0, 5e-10)), 0) << "equal to the last vertex";
    EXPECT_EQ(p.AddPoint(cPoint3D(0, 0, 5e-7)), 0) << "closes the outline";
    EXPECT_EQ(p.AddPointCheck(cPoint3D(1.05, 0, 0), 0.1), 0);
    EXPECT_EQ(p.AddPointCheck(cPoint3D(1, 1, 0), 0.1), 3);
    EXPECT_EQ(p.AddPos(1, cPoint3D(0.5, -1, 0)), 4);
    EXPECT_EQ(p.AddPos(9, cPoint3D(0.5, -1, 0)), 0);
    EXPECT_EQ(p.Delete(cPoint3D(0.5, -1, 5e-9)), 1);
    EXPECT_EQ(p.Delete(cPoint3D(0.5, -1, 0)), 0);
    ExpectVertici3(p, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
}

TEST(Poligono3DVertici, ClosingAnOutlineDrawnPointByPoint)
{
    {
        cPoligono3D p = P3(kQuadrato10);
        int flag = -1;
        EXPECT_EQ(p.Closed(cPoint3D(5, -5, 0), 1e-3, &flag), 1);
        EXPECT_EQ(flag, 2);
        ExpectVertici3(p, {{10.0 / 3.0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1e-9);
    }
    {
        cPoligono3D p = P3(kQuadrato10);
        int flag = -1;
        EXPECT_EQ(p.Closed(cPoint3D(10, 10, 0.0005), 1e-3, &flag), 1);
        EXPECT_EQ(flag, 1) << "near vertex 2: refused, the outline is closed";
        EXPECT_EQ(p.NPoint(), 4);
    }
    {
        cPoligono3D p = P3({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
        int flag = -1;
        EXPECT_EQ(p.Closed(cPoint3D(-5, 5, 0), 1e-3, &flag), 0);
        EXPECT_EQ(flag, 0);
        EXPECT_EQ(p.NPoint(), 4) << "appended, the sides do not cross";
    }
}

TEST(Poligono3DVertici, RepeatedAndRedundantVertices)
{
    const cPoint3D A(0, 0, 0), B(1, 0, 0), C(1, 1, 0);
    cPoligono3D p = P3({A, B, A, C});
    EXPECT_EQ(p.IsValid(), 1);
    EXPECT_EQ(Vertici3(p), (Punti3{B, A, C}));
    cPoligono3D q = P3({A, B, A});
    EXPECT_EQ(q.IsValid(), 0);
    EXPECT_EQ(Vertici3(q), (Punti3{B, A}));

    cPoligono3D r = P3({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    EXPECT_EQ(r.IsPuntoEliminabile(1), 1);
    EXPECT_EQ(r.IsPuntoEliminabile(2), 0);
    EXPECT_EQ(r.EliminaPuntiLati(), 4);
    EXPECT_EQ(Vertici3(r), (Punti3{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}));
    // A straight run of several vertices, the closing side included, shrinks to its two ends.
    cPoligono3D s = P3({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}, {0, 0, 0}});
    EXPECT_EQ(s.EliminaPuntiLati(), 4);
    EXPECT_EQ(P3({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}).IsPuntoEliminabile(1), 0) << "fewer than four";
}

// ================================================================ sides

TEST(Poligono3DLati, NearestSideAndPointsOnSides)
{
    const cPoligono3D q = P3(kQuadrato10);
    struct Caso {
        cPoint3D p;
        int lato;       // GetLato
        int suLato;     // PuntoLato
        int vertice;
    };
    const std::vector<Caso> casi = {
        {{5, 1, 0}, 0, -1, 0},
        {{5, 0, 0}, 0, 0, 0},
        {{10, 7, 0}, 1, 1, 0},
        {{0, 10.0000005, 0}, 2, 3, 1},   // 5e-7 from vertex 3
        {{0, 5e-7, 0}, 3, 0, 1},
        {{20, 20, 0}, -1, -1, 0},
    };
    for (const Caso& c : casi) {
        int v = -1;
        EXPECT_EQ(q.GetLato(c.p), c.lato) << c.p.x << " " << c.p.y;
        EXPECT_EQ(q.PuntoLato(c.p, v), c.suLato) << c.p.x << " " << c.p.y;
        EXPECT_EQ(v, c.vertice);
    }
    EXPECT_EQ(q.LatoEsiste(cSegmento3D(cPoint3D(10, 0, 0), cPoint3D(0, 0, 0))), 0);
    EXPECT_EQ(q.LatoEsiste(cSegmento3D(cPoint3D(0, 10, 0), cPoint3D(0, 0, 0))), 3);
    EXPECT_EQ(q.LatoEsiste(cSegmento3D(cPoint3D(0, 0, 0), cPoint3D(10, 10, 0))), -1);
    EXPECT_EQ(q.LatoEsiste(cSegmento3D(cPoint3D(0, 0, 0), cPoint3D(5, 0, 0))), -1);
    EXPECT_EQ(q.LMinMax().x, 10.0);
    EXPECT_EQ(cPoligono3D().LMinMax().x, 1e20);
}

TEST(Poligono3DLati, InsertingIntoSides)
{
    cPoligono3D q = P3(kQuadrato4);
    EXPECT_EQ(q.InsertPointLato(1, 1.0), 4);
    EXPECT_EQ(q.InsertPointLato(1, 0.0), 4);
    EXPECT_EQ(q.InsertPointLato(1, 0.25), 5);
    EXPECT_EQ(q[2], cPoint3D(4, 1, 0));

    cPoligono3D r = P3(kQuadrato4);
    int i = 9;
    EXPECT_EQ(r.AddPointLato(cPoint3D(2, 0.1, 0), 0.05, &i), 4);
    EXPECT_EQ(i, -1) << "beyond the tolerance";
    EXPECT_EQ(r.AddPointLato(cPoint3D(2, 0.1, 0), 0.1, &i), 5);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(r[1], cPoint3D(2, 0.1, 0)) << "the point itself goes in";

    cPoligono3D s = P3(kQuadrato4);
    EXPECT_EQ(s.AddPointToLato(cPoint3D(4, 3, 0), &i), 5);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(s.AddPointToLato(cPoint3D(4, 4, 0), &i), 0) << "a side end";
    EXPECT_EQ(i, -1);
    EXPECT_EQ(s.AddPointToLato(cPoint3D(2, 2, 0), &i), 0);
}

TEST(Poligono3DLati, CrossingsOfAProlongedSegmentAndSideDivision)
{
    const cPoligono3D q = P3(kQuadrato10);
    cSegmento3D s(cPoint3D(-7, -7, -7), cPoint3D(-7, -7, -7));
    EXPECT_EQ(q.Limiti(cPoint3D(1, 5, 0), cPoint3D(9, 5, 0), &s), 2) << "prolonged by 1 each way";
    EXPECT_EQ(s.P1, cPoint3D(10, 5, 0));
    EXPECT_EQ(s.P2, cPoint3D(0, 5, 0));
    cSegmento3D intatto(cPoint3D(-7, -7, -7), cPoint3D(-7, -7, -7));
    EXPECT_EQ(q.Limiti(cPoint3D(2, 5, 0), cPoint3D(8, 5, 0), &intatto), 0);
    EXPECT_EQ(intatto.P1, cPoint3D(-7, -7, -7)) << "untouched";
    EXPECT_EQ(q.Limiti(cPoint3D(0.5, 5, 0), cPoint3D(3, 5, 0), &s), 1);

    const cPoligono3D d = P3(kQuadrato4).DividiLati(1.0);
    EXPECT_EQ(d.NPoint(), 16);
    EXPECT_EQ(d[5], cPoint3D(4, 1, 0));
    EXPECT_EQ(P3({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}).DividiLati(5.0).NPoint(), 6) << "at least two parts";
}

// ================================================================ shape queries

TEST(Poligono3DForma, ConvexityAndAngles)
{
    const double r = std::sqrt(0.5);
    EXPECT_EQ(P3(kQuadrato10).Convesso(), 1);
    EXPECT_EQ(P3({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}).Convesso(), 1);
    // An L in a tilted plane, both turning senses.
    cPoligono3D elle = P3({{0, 0, 0}, {2, 0, 0}, {2, r, r}, {1, r, r}, {1, 2 * r, 2 * r}, {0, 2 * r, 2 * r}});
    EXPECT_EQ(elle.Convesso(), 0);
    elle.OrarioToAntiorario();
    EXPECT_EQ(elle.Convesso(), 0);
    EXPECT_EQ(P3({{0, 0, 0}, {1, 0, 0}}).Convesso(), 1);

    const cPoligono3D q = P3(kQuadrato10);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(q.Angolo(k), std::numbers::pi / 2.0, 1e-12);
    EXPECT_NEAR(P3({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {5, 5, 3}}).Angolo(1), std::numbers::pi, 1e-12);
    EXPECT_NEAR(P3({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}).Angolo(0), std::numbers::pi / 2.0, 1e-12);
    EXPECT_NEAR(P3({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}).Angolo(0), std::numbers::pi / 4.0, 1e-12);
}

TEST(Poligono3DForma, LowestSideAndLayout)
{
    // A tilted rectangle whose lowest side runs from (0, 0, 0) to (0, -5, 0).
    const cPoligono3D t = P3({{0, 0, 0}, {0, -5, 0}, {3, -5, 4}, {3, 0, 4}});
    cPoint3D a, b;
    const cPointR d = t.GetDirP(1, &a, &b);
    EXPECT_NEAR(d.x, 0.0, 1e-12);
    EXPECT_NEAR(d.y, 1.0, 1e-12);
    EXPECT_EQ(a, cPoint3D(0, -5, 0));
    EXPECT_EQ(b, cPoint3D(0, 0, 0));
    const cPointR grezza = t.GetDirP(0);
    EXPECT_NEAR(grezza.y, -1.0, 1e-12) << "without normalising";
    // Only vertical sides: no direction and the points stay.
    cPoint3D intatto(7, 7, 7);
    EXPECT_EQ(P3({{0, 0, 0}, {0, 0, 5}}).GetDirP(1, &intatto), cPointR());
    EXPECT_EQ(intatto, cPoint3D(7, 7, 7));

    cPointR dir(9, 9);
    EXPECT_EQ(P3({{0, 0, 1}, {1, 0, 1.000001}, {0, 1, 1}}).DisposizionePunti(dir), 1);
    EXPECT_EQ(P3({{1, 1, 0}, {0, 0, 0}, {0, 0, 1}, {1, 1, 1}}).DisposizionePunti(dir), 2);
    EXPECT_NEAR(dir.x, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(dir.y, std::sqrt(0.5), 1e-12);
    EXPECT_EQ(P3({{0, 0, 0}, {1, 0, 0}, {0, 1, 1}}).DisposizionePunti(dir), 0);
    EXPECT_EQ(P3({{2, 3, 0}, {2, 3, 1}, {2, 3, 2}}).DisposizionePunti(dir), 2);
    EXPECT_EQ(dir, cPointR()) << "a polygon over one plan point has no line direction";
}

TEST(Poligono3DForma, RenumberingFromTheChosenSide)
{
    cPoligono3D q = P3({{2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}});
    EXPECT_EQ(q.RuotaOrdinePunti(), 1);
    EXPECT_EQ(Vertici3(q), (Punti3{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}));
    EXPECT_EQ(q.RuotaOrdinePunti(), 0) << "side 0 already points towards +x";

    // A vertical face: the bottom side starts the outline.
    cPoligono3D f = P3({{0, 0, 5}, {0, 0, 0}, {4, 0, 0}, {4, 0, 5}});
    EXPECT_EQ(f.RuotaOrdinePunti(), 1);
    EXPECT_EQ(f[0], cPoint3D(0, 0, 0));
    // Every side steep: no start side, the order stays.
    cPoligono3D ripido = P3({{0, 0, 0}, {0, 0.1, 5}, {0, 0, 10}});
    EXPECT_EQ(ripido.RuotaOrdinePunti(), 0);
    EXPECT_EQ(ripido[0], cPoint3D(0, 0, 0));
}

TEST(Poligono3DForma, RigidMotionPlanesAndHeights)
{
    const cMatrix3D m = Matrix3D(cPoint3D(0, -1, 0), cPoint3D(1, 0, 0), cPoint3D(0, 0, 1));   // 90 deg about z
    cPoint3D g, n;
    const cPoligono3D r = P3(kQuadrato4).RuotaTrasla(m, cPoint3D(0, 0, 3), &g, &n);
    EXPECT_EQ(r[1], cPoint3D(0, 4, 3));
    EXPECT_NEAR(g.x, -2.0, 1e-12);
    EXPECT_NEAR(g.y, 2.0, 1e-12);
    EXPECT_NEAR(g.z, 3.0, 1e-12);
    EXPECT_NEAR(n.z, 1.0, 1e-12);

    std::vector<cPiano> piani;
    EXPECT_EQ(P3(kQuadrato4).Piani(piani), 1);
    // A roof of two slopes folded along x = 2: two planes hold all its vertices.
    const cPoligono3D tetto = P3({{0, 0, 0}, {2, 0, 2}, {4, 0, 0}, {4, 4, 0}, {2, 4, 2}, {0, 4, 0}});
    const int np = tetto.Piani(piani);
    EXPECT_GE(np, 2);
    for (int i = 0; i < tetto.NPoint(); ++i) {
        bool su = false;
        for (const cPiano& p : piani)
            su = su || (p > tetto[i]);
        EXPECT_TRUE(su) << "vertex " << i;
    }

    const cPoligono3D bp = P3({{0, 0, 0}, {2, 0, 2}, {2, 2, 4}, {0, 2, 2}});
    EXPECT_NEAR(bp.OrdinataBP(cPoint3D(1, 1, 0)), 2.0, 1e-9);
    EXPECT_NEAR(bp.OrdinataBP(cPoint3D(0.5, 1.5, 0)), 2.0, 1e-9);
    EXPECT_NEAR(P3({{0, 0, 0}, {2, 0, 0}, {2, 2, 4}, {0, 2, 0}}).OrdinataBP(cPoint3D(1, 1, 0)), 1.0, 1e-9)
        << "bilinear, not planar";
    EXPECT_EQ(P3({{0, 0, 0}, {2, 0, 0}, {2, 2, 4}}).OrdinataBP(cPoint3D(1, 1, 0)), 1e20);

    const cPolilinea3D pl = P3(kQuadrato4).ToPolilinea3D();
    ASSERT_EQ(pl.NPoint(), 5);
    EXPECT_EQ(pl[4], cPoint3D(0, 0, 0)) << "closes on vertex 0";
}
