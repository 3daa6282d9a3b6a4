#include "polygons/U_Poligono.h"

#include "polygons/U_ListaPol.h"
#include "tests/polygons/Aiuti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using aiuti::Pol;

namespace {

// Elements counter-clockwise, inside the polygon, covering its area.
void VerificaMesh(const cPoligono& p, const ListaPol& m, double scala = 1.0)
{
    double area = 0.0;
    for (int i = 0; i < m.count; ++i) {
        const cPoligono& e = *m[i];
        EXPECT_GT(e.Area(), 0.0);
        area += e.Area();
        cPointR g;
        e.Area(&g);
        EXPECT_EQ(p.Contiene(g / scala, 1), 1) << "element " << i;
    }
    EXPECT_NEAR(area, p.Area() * scala * scala, 1e-9 * p.Area() * scala * scala);
}

} // namespace

TEST(PoligonoMesh, InteriorPointsOnVerticalLines)
{
    const LPointR p = Pol({{0, 0}, {4, 0}, {4, 4}, {0, 4}}).GeneraPuntiInterni(1.0);
    ASSERT_EQ(p.count, 4);
    for (const cPointR& q : p) {
        EXPECT_TRUE(std::fabs(q.x - 4.0 / 3.0) < 1e-12 || std::fabs(q.x - 8.0 / 3.0) < 1e-12);
        EXPECT_TRUE(std::fabs(q.y - 4.0 / 3.0) < 1e-12 || std::fabs(q.y - 8.0 / 3.0) < 1e-12);
    }
    EXPECT_EQ(Pol({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).GeneraPuntiInterni(2.0).count, 0) << "one column";
    // In an L the points stay inside, away from the reflex corner's sides.
    const cPoligono L = Pol(aiuti::kL20);
    const LPointR l = L.GeneraPuntiInterni(2.0);
    EXPECT_GT(l.count, 20);
    for (const cPointR& q : l) {
        int v = 0;
        EXPECT_EQ(L.Contiene(q, 0), 1);
        EXPECT_LT(L.PuntoLato(q, v), 0);
    }
}

TEST(PoligonoMesh, TrianglesAndQuadrilaterals)
{
    const cPoligono q = Pol({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const ListaPol t = q.Mesh(1.0, 100.0, 0, 0);
    ASSERT_EQ(t.count, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(t[i]->NPoint(), 3);
        for (int k = 0; k < 3; ++k)
            EXPECT_GE(q.PuntoEsiste((*t[i])[k]), 0) << "made of the square's vertices";
    }
    VerificaMesh(q, t);
    const ListaPol quad = q.Mesh(1.0, 100.0, 0, 1);
    ASSERT_EQ(quad.count, 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(quad[i]->NPoint(), 4);
    VerificaMesh(q, quad);
    VerificaMesh(q, q.Mesh(10.0, 100.0, 0, 0), 10.0);
}

TEST(PoligonoMesh, ConcavePolygonMeshedFinely)
{
    const cPoligono L = Pol(aiuti::kL20);
    for (const int interni : {0, 1}) {
        const ListaPol m = L.Mesh(1.0, 2.0, interni, 0);
        EXPECT_GT(m.count, interni ? 100 : 20);
        VerificaMesh(L, m);
    }
    const ListaPol q = L.Mesh(1.0, 2.0, 1, 1);
    for (int i = 0; i < q.count; ++i)
        EXPECT_EQ(q[i]->NPoint(), 4);
    VerificaMesh(L, q);
}
