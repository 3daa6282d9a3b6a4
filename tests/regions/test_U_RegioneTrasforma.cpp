/*
 * Tests of cRegione's transforms: translation, scaling, rotation, change of coordinates, mirroring
 * of polygons and whole regions, offsets, and the insertion or removal of outline vertices.
 * RecordingDiagnostics captures the messages reported when an input is refused, so a test can
 * check both the empty result and the exact text.
 */
#include "regions/U_Regione.h"

#include "platform/U_Diagnostica.h"
#include "tests/regions/AiutiRegione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using aiuti::Pol;
using aiutiregione::ConFori;
using aiutiregione::Rett;

TEST(RegioneTrasforma, MovesScalesAndRotations)
{
    const cRegione base = ConFori(Rett(0, 0, 4, 2), {{{1, 0.5, 2, 1.5}}});
    cRegione r = base;
    r += cPointR(10, 20);
    // Hole vertex 0, (1,0.5), moves by (10,20).
    EXPECT_EQ(r[1][0], cPointR(11, 20.5));
    r -= cPointR(10, 20);
    aiutiregione::ExpectUguali(r, base);
    // Scaling acts about the origin: the outer corner (4,2) goes to (8,4).
    r *= 2.0;
    EXPECT_EQ(r[0][2], cPointR(8, 4));

    cRegione g = base;
    cPointR prima;
    g.Area(&prima, 0);
    g.Ruota(1.0);
    cPointR dopo;
    g.Area(&dopo, 0);
    EXPECT_NEAR(dopo.x, prima.x, 1e-12) << "without a centre the centroid stays";
    EXPECT_NEAR(dopo.y, prima.y, 1e-12);

    cRegione giro = base;
    const cPointR c(-3, 7);
    // A full turn about a centre far from the region must return every vertex to within 1e-12.
    giro.Ruota(2.0 * std::numbers::pi, &c);
    for (int i = 0; i < giro.Npol(); ++i)
        aiuti::ExpectVertici(giro[i], aiuti::Vertici(base[i]), 1e-12);

    cRegione locale = base;
    // The second point sets the local x axis straight up from (4,0).
    locale.TrasformaCoordinate(cPointR(4, 0), cPointR(4, 5));
    EXPECT_NEAR(locale[0][2].x, 2.0, 1e-12) << "(4, 2) is 2 along the local x";
    EXPECT_NEAR(locale[0][2].y, 0.0, 1e-12);
}

TEST(RegioneTrasforma, MirrorOfPolygons)
{
    cRegione q;
    q.AddPol(Pol(aiuti::kQuadrato));
    // The square joined with its mirror image across side 1 gives a 2 by 1 outline whose six
    // vertices keep those on the shared side.
    aiuti::ExpectVertici(q.SpecchiaPoligono(1, 0), {{1, 1}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}}, 1e-12);

    cRegione t;
    t.AddPol(Pol({{0, 0}, {2, 0}, {1, 1}}));
    // About side 0: B, the apex, A and the mirrored apex.
    aiuti::ExpectVertici(t.SpecchiaPoligono(0, 0), {{2, 0}, {1, 1}, {0, 0}, {1, -1}}, 1e-12);

    // Mirroring a concave outline about a side whose line cuts it gives crossing sides.
    RecordingDiagnostics diag;
    cRegione c;
    c.AddPol(Pol({{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, -2}, {0, -2}}));
    // A refused mirror image comes back with no vertices and exactly one report.
    const cPoligono m = c.SpecchiaPoligono(0, 0);
    EXPECT_EQ(m.NPoint(), 0);
    ASSERT_EQ(diag.reports.size(), 1u);
    EXPECT_EQ(diag.reports[0], "Poligono con lati che si intersecano.\nIl poligono non sarà inserito");
}

TEST(RegioneTrasforma, MirrorOfARegion)
{
    // Hole away from the mirror line and hole touching it.
    const cRegione r = ConFori(Rett(0, 0, 4, 4), {{{1, 1, 2, 2}}, {{3, 1, 4, 2}}});
    const cRegione s = r.SpecchiaRegione(1);   // about x = 4
    // The mirrored outer square doubles 16 to 32.
    EXPECT_NEAR(s[0].Area(), 32.0, 1e-9);
    ASSERT_EQ(s.Npol(), 5) << "each hole followed by its mirror image";
    EXPECT_EQ(s[1].Pmin(), cPointR(1, 1));
    EXPECT_NEAR(s[2].Pmin().x, 6.0, 1e-12);
    EXPECT_EQ(s[3].Pmin(), cPointR(3, 1));
    EXPECT_NEAR(s[4].Pmin().x, 4.0, 1e-12) << "the hole touching the mirror line, mirrored";
    EXPECT_EQ(s.CheckPosizionePunto(), 1);
    aiutiregione::ExpectAntiorari(s);
}

TEST(RegioneTrasforma, Offsets)
{
    const cRegione r = ConFori(Rett(0, 0, 10, 10), {{{4, 4, 6, 6}}});
    const cRegione zero = r || 0.0;
    EXPECT_NEAR(zero.Area(nullptr, 0), r.Area(nullptr, 0), 1e-9);
    // Which way the polygon offset runs is the polygon's; the holes go the other way.
    const cRegione o = r || 1.0;
    const double dEsterno = o[0].Area() - r[0].Area();
    const double dForo = o[1].Area() - r[1].Area();
    EXPECT_NE(dEsterno, 0.0);
    EXPECT_LT(dEsterno * dForo, 0.0) << "the border moves as a whole";
    // The 2 by 2 hole becomes 4 by 4, so its area changes by 16 - 4 = 12.
    EXPECT_NEAR(std::fabs(dForo), 4.0 * 4.0 - 2.0 * 2.0, 1e-9);

    RecordingDiagnostics diag;
    // Offsetting an empty region returns no polygons and reports one error.
    EXPECT_EQ((cRegione() || 1.0).Npol(), 0);
    ASSERT_EQ(diag.reports.size(), 1u);
    EXPECT_EQ(diag.reports[0], "Errore regione");
}

TEST(RegioneTrasforma, OutlineEditing)
{
    cRegione r = ConFori(Rett(0, 0, 10, 10), {{{4, 4, 6, 6}}});
    // (5,4.01) lies within 0.1 of the hole's bottom side, so it is inserted and the hole gets five
    // vertices; (5,3) is a whole unit away and gives 0.
    EXPECT_EQ(r.AddPointToLato(cPointR(5, 4.01), 0.1), 5);
    EXPECT_EQ(r[1].NPoint(), 5);
    EXPECT_EQ(r.AddPointToLato(cPointR(5, 3), 0.1), 0);

    cRegione d = ConFori(Rett(0, 0, 10, 10), {{{4, 4, 6, 6}}});
    d.DividiLati(3.0, 1);
    EXPECT_EQ(d[0].NPoint() % 2, 0);
    EXPECT_GT(d[0].NPoint(), 4);
    EXPECT_EQ(d[1].NPoint(), 4) << "with the flag the holes are left alone";
    d.DividiLati(1.0, 0);
    EXPECT_GT(d[1].NPoint(), 4);
    // The vertices that DividiLati added lie on straight sides and are removed, so each polygon
    // returns to its four corners.
    d.EliminaPuntiInutili();
    EXPECT_EQ(d[0].NPoint(), 4);
    EXPECT_EQ(d[1].NPoint(), 4);

    cRegione c;
    c.AddPol(Pol({{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}}));
    // The repeated (1,0) goes first; EliminaPuntiLati then drops the remaining (1,0), which lies
    // in the middle of a straight side.
    c.EliminaPuntiCoincidenti();
    EXPECT_EQ(c[0].NPoint(), 4);
    c.EliminaPuntiLati();
    EXPECT_EQ(c[0].NPoint(), 3);
}

TEST(RegioneTrasforma, RegionWithExtraVertices)
{
    // An L with a hole: the vertices follow the offset outlines.
    cRegione r;
    r.AddPol(aiuti::Pol(aiuti::kL20));
    r.AddPol(Rett(2, 2, 4, 4));
    const double d = 0.5;
    const cRegione v = r.GetRegioneVertex(&d);
    ASSERT_EQ(v.Npol(), 2);
    aiutiregione::ExpectAntiorari(v);
    EXPECT_GT(v[0].NPoint(), 0);
    // Offsetting the 2 by 2 hole by 0.5 gives 3 by 3, so its area changes by 9 - 4 = 5.
    EXPECT_NEAR(std::fabs(v[1].Area() - 4.0), 4.0 * d * 2 + 4 * d * d, 1e-9) << "the hole offset by d";
}

} // namespace
