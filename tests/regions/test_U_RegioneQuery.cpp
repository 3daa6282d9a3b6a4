/*
 * Tests of cRegione's read-only queries, mostly on regions that ConFori builds from an outer
 * rectangle and rectangular holes. They cover point, polygon and list containment under the
 * attribute word, the nearest vertex and side, outline membership, extents, layout checks, the
 * settling of an added polygon, and the dominant side direction. Several tests also pin the
 * sentinel results of an empty region.
 */
#include "regions/U_Regione.h"

#include "tests/regions/AiutiRegione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using aiuti::Pol;
using aiutiregione::ConFori;
using aiutiregione::Rett;

TEST(RegioneQuery, PointContainmentRules)
{
    // A 4 by 4 square with the hole 1..3: (2,2) is strictly in the hole, and (1,2) lies on the
    // hole's left side.
    cRegione r = ConFori(Rett(0, 0, 4, 4), {{{1, 1, 3, 3}}});
    struct Caso {
        cPointR p;
        int contiene;       // Contiene(p, 0), attribute word 0
        int soloPrimo;      // Contiene(p, 1)
        int unione;         // Contiene(p, 0), attribute word non-zero
        int bordo0;         // ContienePunto(p, 0)
        int bordo1;         // ContienePunto(p, 1)
        int nc;             // ContieneNC(p, 0)
    };
    const Caso casi[] = {
        {{0.5, 0.5}, 1, 1, 1, 1, 1, 1},   // material
        {{2, 2}, 0, 1, 1, 0, 0, 1},       // strictly inside the hole
        {{1, 2}, 1, 1, 1, 0, 1, 1},       // on the hole's outline
        {{0, 2}, 1, 1, 1, 0, 1, 1},       // on the outer boundary
        {{5, 5}, 0, 0, 0, 0, 0, 0},       // outside
    };
    for (const Caso& c : casi) {
        // Reset on every pass, because the SetAttrib call at the end of the previous pass leaves
        // the attribute word changed, and that changes what Contiene returns.
        r.attributi = 0;
        EXPECT_EQ(r.Contiene(c.p, 0), c.contiene) << c.p.x << "," << c.p.y;
        EXPECT_EQ(r.Contiene(c.p, 1), c.soloPrimo) << c.p.x << "," << c.p.y;
        EXPECT_EQ(r.ContienePunto(c.p, 0), c.bordo0) << c.p.x << "," << c.p.y;
        EXPECT_EQ(r.ContienePunto(c.p, 1), c.bordo1) << c.p.x << "," << c.p.y;
        EXPECT_EQ(r.ContieneNC(c.p, 0), c.nc) << c.p.x << "," << c.p.y;
        // With this attribute setting the hole point (2,2) counts as inside, while with word 0 it
        // does not: compare the contiene and unione columns.
        r.SetAttrib(2, 1);
        EXPECT_EQ(r.Contiene(c.p, 0), c.unione) << c.p.x << "," << c.p.y;
    }
    // Union rule: a point only on the outline of polygon 1, outside polygon 0, is outside.
    cRegione u = ConFori(Rett(0, 0, 4, 4), {{{3, 1, 6, 2}}});
    // (5,1) lies on the bottom side of polygon 1 and outside the outer square, so it is outside;
    // (5,1.5) is strictly inside polygon 1, so it counts.
    u.attributi = 1;
    EXPECT_EQ(u.Contiene(cPointR(5, 1), 0), 0);
    EXPECT_EQ(u.Contiene(cPointR(5, 1.5), 0), 1);

    // With no polygons, word 0 contains every point, GetPol finds no polygon, and Pmin returns its
    // 1e10 starting value; a non-zero word contains nothing.
    cRegione vuota;
    EXPECT_EQ(vuota.Contiene(cPointR(1, 1), 0), 1);
    EXPECT_EQ(vuota.GetPol(cPointR(1, 1)), -1);
    EXPECT_EQ(vuota.Pmin(), cPointR(1e10, 1e10));
    vuota.attributi = 4;
    EXPECT_EQ(vuota.Contiene(cPointR(1, 1), 0), 0);
}

TEST(RegioneQuery, PolygonsAndListsInsideTheRegion)
{
    const cRegione r = ConFori(Rett(0, 0, 10, 10), {{{2, 2, 4, 4}}, {{6, 6, 8, 8}}});
    EXPECT_EQ(r.Contiene(Rett(5, 1, 6, 2), 0), 1);
    EXPECT_EQ(r.Contiene(Rett(2.5, 2.5, 3, 3), 0), 0) << "inside a hole";
    EXPECT_EQ(r.Contiene(Rett(2.5, 2.5, 3, 3), 1), 1);
    // The rectangle 3..5 covers part of hole 2..4, yet with flag 0 it still counts as contained.
    EXPECT_EQ(r.Contiene(Rett(3, 3, 5, 5), 0), 1) << "overlapping a hole passes";
    EXPECT_EQ(r.Contiene(Rett(9, 9, 11, 11), 0), 0);

    // (3,3) lies in the first hole, and the second (1,1) repeats the first, so only (1,1) and
    // (5,5) are returned.
    LPointR l;
    l.Add(cPointR(1, 1));
    l.Add(cPointR(3, 3));
    l.Add(cPointR(1, 1));
    l.Add(cPointR(5, 5));
    const LPointR dentro = r.Contiene(l);
    ASSERT_EQ(dentro.count, 2);
    EXPECT_EQ(dentro[1], cPointR(5, 5));

    // Inside the first hole GetPol gives the hole's index 1; in the material it gives the outer
    // polygon 0.
    EXPECT_EQ(r.GetPol(cPointR(3, 3)), 1);
    EXPECT_EQ(r.GetPol(cPointR(5, 5)), 0);

    cRegione annidata = r;
    // The new polygon 3 sits inside hole 1. PoligonoInterno(3) reports its enclosing polygon 1,
    // hole 2 encloses nothing, and SottoRegione rebuilds hole 1 with polygon 3 as its only inner
    // polygon.
    annidata.AddPol(Rett(2.5, 2.5, 3, 3));
    EXPECT_EQ(annidata.PoligonoInterno(3), 1);
    EXPECT_EQ(annidata.PoligonoInterno(2), -1);
    const Lista<int> dentro1 = annidata.InternoContiene(1);
    ASSERT_EQ(dentro1.count, 1);
    EXPECT_EQ(dentro1[0], 3);
    const cRegione sotto = annidata.SottoRegione(1, dentro1);
    ASSERT_EQ(sotto.Npol(), 2);
    EXPECT_EQ(sotto[0].Pmin(), cPointR(2, 2));
}

TEST(RegioneQuery, NearestVerticesAndSides)
{
    const cRegione r = ConFori(Rett(0, 0, 10, 10), {{{2, 2, 4, 4}}});
    int pol = -1;
    double d = 0;
    // The nearest vertex is (4,4) of hole 1, 0.4 and 0.1 away on the two axes.
    EXPECT_EQ(r.GetPunto(cPointR(4.4, 4.1), pol, &d), 2);
    EXPECT_EQ(pol, 1);
    EXPECT_NEAR(d, std::hypot(0.4, 0.1), 1e-12);
    // Side 2 of the hole runs along y = 4, 0.3 below the point; the same side index on the outer
    // polygon is the top edge y = 10.
    EXPECT_EQ(r.GetLato(cPointR(3, 4.3), pol, &d), 2);
    EXPECT_EQ(pol, 1);
    EXPECT_NEAR(d, 0.3, 1e-12);
    EXPECT_EQ(r.GetLato(cPointR(3, 9.9), pol, &d), 2);
    EXPECT_EQ(pol, 0);
    int vert = -1;
    EXPECT_EQ(r.SulContorno(cPointR(4, 3), &vert, &pol), 1);
    EXPECT_EQ(vert, 0);
    EXPECT_EQ(pol, 1);
    EXPECT_EQ(r.SulContorno(cPointR(10, 10), &vert, &pol), 1);
    EXPECT_EQ(vert, 1);
    EXPECT_EQ(r.SulContorno(cPointR(5, 5)), 0);
    // A segment lying along the hole's left side x = 2 gives 1; a segment in the material touching
    // no outline gives -1.
    EXPECT_EQ(r.SegmentoContorno(cPointR(2, 3), cPointR(2, 3.5)), 1);
    EXPECT_EQ(r.SegmentoContorno(cPointR(5, 5), cPointR(6, 6)), -1);

    const cRegione vuota;
    pol = 9;
    // With no vertices, pol is left untouched and d keeps its 1e20 starting value.
    EXPECT_EQ(vuota.GetPunto(cPointR(), pol, &d), -1);
    EXPECT_EQ(pol, 9);
    EXPECT_EQ(d, 1e20);
}

TEST(RegioneQuery, Extents)
{
    const cRegione r = ConFori(Rett(0, 0, 10, 6), {{{2, 2, 3, 5}}});
    EXPECT_EQ(r.Pmin(), cPointR(0, 0));
    EXPECT_EQ(r.Pmax(), cPointR(10, 6));
    // dmin is the hole's 1 by 3 size and dmax the outer 10 by 6 size; LMinMax pairs the shortest
    // side (1, the hole's) with the longest (10).
    EXPECT_EQ(r.dmin(), cPointR(1, 3));
    EXPECT_EQ(r.dmax(), cPointR(10, 6));
    EXPECT_EQ(r.Dim(nullptr, nullptr, 1), cPointR(10, 6));
    EXPECT_EQ(r.LMinMax(), cPointR(1, 10));
    EXPECT_EQ(r.AngoliRetti(0.01), 1);
    EXPECT_EQ(r.IsConvessa(), 0);
    EXPECT_EQ(cRegione().LMinMax(), cPointR(1e20, -1e20));
}

TEST(RegioneQuery, CheckPosizionePunto)
{
    struct Caso {
        const char* nome;
        cRegione r;
        int atteso;
    };
    cRegione farfalla;
    // Its sides from (0,0) to (2,2) and from (2,0) to (0,2) cross each other.
    farfalla.AddPolF(Pol({{0, 0}, {2, 2}, {2, 0}, {0, 2}}));
    const Caso casi[] = {
        {"disjoint holes inside", ConFori(Rett(0, 0, 10, 10), {{{1, 1, 2, 2}}, {{5, 5, 6, 6}}}), 1},
        {"hole crossing the outer boundary", ConFori(Rett(0, 0, 10, 10), {{{8, 1, 12, 2}}}), 0},
        {"hole inside another hole", ConFori(Rett(0, 0, 10, 10), {{{1, 1, 5, 5}}, {{2, 2, 3, 3}}}), 0},
        {"self-crossing polygon", farfalla, 0},
        {"hole outside", ConFori(Rett(0, 0, 10, 10), {{{11, 1, 12, 2}}}), 0},
        {"empty", cRegione(), 1},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.r.CheckPosizionePunto(), c.atteso) << c.nome;
}

TEST(RegioneQuery, CheckPoligoniSettlesAnAddedPolygon)
{
    // A polygon over the right edge is carved into the outer boundary.
    cRegione r = ConFori(Rett(0, 0, 10, 10), {{{1, 1, 2, 2}}, {{8, 4, 12, 6}}});
    // The overlap from 8..10 by 4..6 measures 2 by 2, so the outer area drops from 100 to 96.
    EXPECT_EQ(r.CheckPoligoni(2), 1);
    ASSERT_EQ(r.Npol(), 2);
    EXPECT_NEAR(r[0].Area(), 100.0 - 4.0, 1e-9);
    EXPECT_EQ(r[0][0], cPointR(0, 0)) << "vertex 0 is the old vertex 0";

    // Two overlapping holes merge: the merged hole takes the settled polygon's place.
    cRegione h = ConFori(Rett(0, 0, 10, 10), {{{1, 1, 3, 3}}, {{6, 6, 7, 7}}, {{2, 2, 4, 4}}});
    // The holes 1..3 and 2..4 overlap in a 1 by 1 square, so the merged hole has area 4 + 4 - 1 =
    // 7.
    EXPECT_EQ(h.CheckPoligoni(3), 1);
    ASSERT_EQ(h.Npol(), 3);
    EXPECT_NEAR(h[2].Area(), 7.0, 1e-9);
    EXPECT_EQ(h[1].Pmin(), cPointR(6, 6));

    cRegione separati = ConFori(Rett(0, 0, 10, 10), {{{1, 1, 2, 2}}, {{5, 5, 6, 6}}});
    // Disjoint holes need no change: the call returns 0 and all three polygons stay.
    EXPECT_EQ(separati.CheckPoligoni(2), 0);
    EXPECT_EQ(separati.Npol(), 3);
}

TEST(RegioneQuery, Direzione)
{
    cRegione r;
    r.AddPol(aiuti::Pol(aiuti::kL20));
    EXPECT_EQ(r.Direzione(), cPointR(1, 0));
    // A small hole turned by 30 degrees: the L's sides still carry more length.
    cPoligono foro = Rett(2, 2, 4, 4);
    const cPointR c(3, 3);
    foro.Ruota(std::numbers::pi / 6.0, &c);
    r.AddPol(foro);
    const cPointR d = r.Direzione();
    EXPECT_NEAR(d.x, 1.0, 1e-12);
    EXPECT_NEAR(d.y, 0.0, 1e-12);
    // A parallelogram whose long sides run at 60 degrees: their class carries more length.
    cRegione g;
    const double c60 = 0.5;
    const double s60 = std::sqrt(3.0) / 2.0;
    // The short sides measure 10 along x and the long sides 100 at 60 degrees, so the result is
    // the unit vector (cos 60, sin 60).
    g.AddPol(Pol({{0, 0}, {10, 0}, {10 + 100 * c60, 100 * s60}, {100 * c60, 100 * s60}}));
    const cPointR dg = g.Direzione();
    EXPECT_NEAR(dg.x, c60, 1e-12);
    EXPECT_NEAR(dg.y, s60, 1e-12);
}

} // namespace
