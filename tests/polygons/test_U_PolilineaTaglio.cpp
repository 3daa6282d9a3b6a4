#include "polygons/U_Polilinea.h"

#include "polygons/U_Poligono.h"
#include "tests/polygons/Aiuti.h"

#include <gtest/gtest.h>

#include <cmath>

using aiuti::AttesiPunti;
using aiuti::Da;

TEST(PolilineaTaglio, CutByAStraightLine)
{
    // The line y = 1 from (0, 1) to (10, 1): points on its left (above) go.
    cPolilinea p = Da({{0, 0}, {2, 2}, {4, 0}, {5, 1}, {6, 2}, {8, 0}});
    p.Taglia(cPointR(0, 1), cPointR(10, 1), 0);
    AttesiPunti(p, {{0, 0}, {1, 1}, {3, 1}, {4, 0}, {5, 1}, {7, 1}, {8, 0}});
    // Without prolonging, crossings outside the segment are not inserted but the whole line
    // still decides which points go.
    cPolilinea q = Da({{0, 0}, {2, 2}, {4, 0}});
    q.Taglia(cPointR(0, 1), cPointR(1.5, 1), 0);
    AttesiPunti(q, {{0, 0}, {1, 1}, {4, 0}});
    cPolilinea r = Da({{0, 0}, {2, 2}, {4, 0}});
    r.Taglia(cPointR(0, 1), cPointR(1.5, 1), 1);
    AttesiPunti(r, {{0, 0}, {1, 1}, {3, 1}, {4, 0}});
}

TEST(PolilineaTaglio, CutByAProfile)
{
    const cPolilinea profilo = Da({{0, 1}, {10, 1}});
    cPolilinea p = Da({{0, 0}, {2, 1.0004}, {4, 1.0006}, {6, 3}, {8, 0}});
    p.Taglia(profilo);
    ASSERT_EQ(p.NPoint(), 5);
    EXPECT_NEAR(p[1].y, 1.0, 1e-12) << "the crossing on the way up";
    EXPECT_EQ(p[2].y, 1.0004) << "within half a thousandth: kept";
    EXPECT_NEAR(p[3].x, 22.0 / 3.0, 1e-12) << "1.0006 and 3 above: gone, the crossing down stays";
    EXPECT_TRUE(p[4] == cPointR(8, 0));
}

TEST(PolilineaTaglio, CutAcrossACorner)
{
    // A contour line passing above and to the left of the corner (5, 5).
    const cPolilinea base = Da({{0, 2}, {3, 8}, {8, 9}, {9, 0}});
    cPolilinea p = base;
    p.Taglia(cPointR(5, 5), 1);
    ASSERT_EQ(p.NPoint(), 6);
    EXPECT_NEAR(p[1].x, 1.5, 1e-12) << "L, on the first side at y = 5";
    EXPECT_TRUE(p[2] == cPointR(5, 5)) << "(3, 8) between L and U replaced by the corner";
    EXPECT_NEAR(p[3].y, 8.4, 1e-12) << "U, on the second side at x = 5";
    EXPECT_TRUE(p[4] == cPointR(8, 9));

    // The corner on a vertex, below everything, or with U before L: nothing changes.
    for (const cPointR P : {cPointR(3, 8), cPointR(5, -3), cPointR(20, 5)}) {
        for (const int flag : {0, 1}) {
            cPolilinea q = base;
            q.Taglia(P, flag);
            EXPECT_EQ(q, base) << P.x << " " << P.y << " flag " << flag;
        }
    }
    cPolilinea indietro = Da({{9, 0}, {8, 9}, {3, 8}, {0, 2}});
    const cPolilinea copia = indietro;
    indietro.Taglia(cPointR(5, 5), 0);
    EXPECT_EQ(indietro, copia) << "U comes before L";
}

TEST(PolilineaTaglio, RegionCutOffAtACorner)
{
    const cPolilinea p = Da({{0, 2}, {3, 8}, {8, 9}, {9, 0}});
    const cPoligono v = p.GetVolumeTagliato(cPointR(5, 5));
    EXPECT_EQ(v.NPoint(), 4) << "L, P, U and the vertex (3, 8) between them";
    EXPECT_GT(v.Area(), 0.0);
    EXPECT_GE(v.PuntoEsiste(cPointR(3, 8)), 0);
    // No crossing above P: the outline closes on the horizontal through the last point.
    const cPolilinea bassa = Da({{0, 2}, {3, 8}, {4, 7}});
    const cPoligono w = bassa.GetVolumeTagliato(cPointR(5, 5));
    EXPECT_GE(w.PuntoEsiste(cPointR(5, 7)), 0);
    EXPECT_LT(w.Pmin().x, 5.0);
    EXPECT_GT(w.Pmin().x, -1.0) << "no vertex at the origin";
}

TEST(PolilineaTaglio, DerivedPolygons)
{
    const cPoligono q = Da({{0, 0}, {0, 1}, {1, 1}, {1, 0}}).ToPoligono(1);
    EXPECT_NEAR(q.Area(), 1.0, 1e-12);
    EXPECT_TRUE(q[0] == cPointR(0, 0));
    EXPECT_EQ(Da({{0, 0}, {1, 0}, {1, 1}, {0, 0}}).ToPoligono(0).NPoint(), 3) << "the last point closes";

    const cPolilinea a = Da({{0, 0}, {5, 5}, {10, 0}});
    const cPolilinea b = Da({{-1, 2}, {11, 2}});
    const cPoligono g = a.GetPoligono(b);
    // The triangle above y = 2 under the roof: base 6, height 3.
    EXPECT_NEAR(g.Area(), 9.0, 1e-12);
    EXPECT_TRUE(a.GetPoligono(Da({{-1, 2}, {3, 2}})).Null()) << "one crossing only";
}

TEST(PolilineaTaglio, TranslatingASide)
{
    cPolilinea p = Da({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(p.TraslaLato(1, 0, 2, nullptr), 6);
    AttesiPunti(p, {{0, 0}, {1, 0}, {1, 2}, {2, 2}, {2, 0}, {3, 0}});

    // With a limit the shifted side is stretched to its crossings with the limit.
    const cPolilinea limite = Da({{0, 0}, {2, 4}, {8, 4}, {10, 0}});
    cPolilinea q = Da({{0, 0}, {4, 0}, {6, 0}, {10, 0}});
    q.TraslaLato(1, 0, 2, &limite);
    EXPECT_NEAR(q[2].x, 1.0, 1e-9);
    EXPECT_NEAR(q[3].x, 9.0, 1e-9);
    // A side running towards smaller x ends its search too, and its copy keeps its direction.
    cPolilinea r = Da({{10, 0}, {6, 0}, {4, 0}, {0, 0}});
    r.TraslaLato(1, 0, 2, &limite);
    EXPECT_NEAR(r[2].x, 9.0, 1e-9);
    EXPECT_NEAR(r[3].x, 1.0, 1e-9);
    // So does a vertical side, which the limit never spans.
    cPolilinea s = Da({{5, -5}, {5, -3}});
    s.TraslaLato(0, 0, 0, &limite);
    EXPECT_EQ(s.NPoint(), 4);
}

TEST(PolilineaTaglio, RemovingASide)
{
    cPolilinea resto = Da({{9, 9}});
    cPolilinea p = Da({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    EXPECT_EQ(p.EliminaLato(1, nullptr, resto), 2);
    AttesiPunti(p, {{0, 0}, {1, 0}});
    AttesiPunti(resto, {{2, 0}, {3, 0}, {4, 0}});
    cPolilinea t = Da({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(t.EliminaLato(1, nullptr, resto), 1) << "the last side";
    AttesiPunti(t, {{0, 0}, {1, 0}});
    EXPECT_EQ(resto.NPoint(), 0);
    const cSegmento primo(cPointR(1, 0), cPointR(0, 0));
    EXPECT_EQ(t.EliminaLato(-1, &primo, resto), 1);
    EXPECT_EQ(t.NPoint(), 0) << "one point left: emptied";
    cPolilinea u = Da({{0, 0}, {1, 0}});
    const cSegmento altrove(cPointR(5, 5), cPointR(6, 6));
    EXPECT_EQ(u.EliminaLato(0, &altrove, resto), 0);
    EXPECT_EQ(u.EliminaLato(7, nullptr, resto), 0) << "a side that does not exist";
    EXPECT_EQ(u.NPoint(), 2);
}
