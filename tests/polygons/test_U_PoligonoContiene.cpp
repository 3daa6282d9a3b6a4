#include "polygons/U_Poligono.h"
#include "tests/polygons/Aiuti.h"

#include "geometry/U_TVSRegionR.h"
#include "polygons/U_Polilinea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using aiuti::Punti;
using aiuti::Pol;
using aiuti::kQuadrato;

void ExpectPunti(const Punti& p, const Punti& atteso, double toll = 1e-12)
{
    ASSERT_EQ(p.size(), atteso.size());
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_NEAR(p[i].x, atteso[i].x, toll) << "point " << i;
        EXPECT_NEAR(p[i].y, atteso[i].y, toll) << "point " << i;
    }
}

// Each expected chord as its two ends.
void ExpectCorde(const std::vector<cSegmento>& c, const std::vector<Punti>& atteso)
{
    ASSERT_EQ(c.size(), atteso.size());
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_NEAR(c[i].P1.x, atteso[i][0].x, 1e-9) << "chord " << i;
        EXPECT_NEAR(c[i].P1.y, atteso[i][0].y, 1e-9) << "chord " << i;
        EXPECT_NEAR(c[i].P2.x, atteso[i][1].x, 1e-9) << "chord " << i;
        EXPECT_NEAR(c[i].P2.y, atteso[i][1].y, 1e-9) << "chord " << i;
    }
}

// Counter-clockwise L: the reflex vertex is (1,1).
const Punti kL = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
// Counter-clockwise U open at the top: the slot runs from x = 1 to x = 2 above y = 1.
const Punti kU = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

} // namespace

// ================================================================ points

TEST(PoligonoContiene, BorderValueAndOnBorderFlag)
{
    const cPoligono q = Pol(kQuadrato);
    const cPoligono l = Pol(kL);
    struct Caso {
        const cPoligono* p;
        cPointR punto;
        int bordo;
        int risultato;
        int suBordo;
    };
    const Caso casi[] = {
        {&q, {0.5, 0.5}, 0, 1, 0},
        {&q, {1, 0.5}, 1, 1, 1},
        {&q, {1, 0.5}, 0, 0, 1},
        {&q, {0, 0}, 1, 1, 1},
        {&q, {1.0004, 0.5}, 1, 0, 0},   // inside the box at 1/1000, outside the square
        {&q, {3, 0.5}, 1, 0, 0},
        {&l, {0.5, 1.5}, 1, 1, 0},
        {&l, {1.5, 1.5}, 1, 0, 0},
        {&l, {1.5, 1}, 0, 0, 1},
        {&l, {1, 1}, 1, 1, 1},
    };
    for (const Caso& c : casi) {
        int flag = 7;
        EXPECT_EQ(c.p->Contiene(c.punto, c.bordo, &flag), c.risultato) << c.punto.x << "," << c.punto.y;
        EXPECT_EQ(flag, c.suBordo) << c.punto.x << "," << c.punto.y;
        EXPECT_EQ(c.p->Contiene(c.punto, c.bordo, nullptr), c.risultato);
    }
    int flag = 7;
    EXPECT_EQ(cPoligono().Contiene(cPointR(0, 0), 1, &flag), 0);
    EXPECT_EQ(flag, 7) << "an empty polygon leaves the flag alone";
}

TEST(PoligonoContiene, FollowsTheVerticesWhereverTheyAreChanged)
{
    cPoligono p = Pol(kQuadrato);
    const cPointR fuori(1.5, 0.5);
    EXPECT_EQ(p.Contiene(fuori, 0, nullptr), 0);
    p[1] = cPointR(2, 0);
    p[2] = cPointR(2, 1);
    EXPECT_EQ(p.Contiene(fuori, 0, nullptr), 1) << "changed through operator[]";
    p.Data()[1].x = 1.2;
    p.Data()[2].x = 1.2;
    EXPECT_EQ(p.Contiene(fuori, 0, nullptr), 0) << "changed through Data()";
    const cPoligono copia(p);
    p.Delete();
    p.Add(cPointR(0, 0), 0);
    p.Add(cPointR(4, 0), 0);
    p.Add(cPointR(0, 4), 0);
    EXPECT_EQ(p.Contiene(fuori, 0, nullptr), 1);
    EXPECT_EQ(copia.Contiene(fuori, 0, nullptr), 0) << "a copy keeps its own outline";
    cPoligono assegnato;
    assegnato = p;
    assegnato.OrarioToAntiorario();
    EXPECT_EQ(assegnato.Contiene(cPointR(1, 1), 0, nullptr), 1);
    EXPECT_EQ(assegnato.Contiene(cPointR(3, 3), 0, nullptr), 0);
}

TEST(PoligonoContiene, ProjectedCoordinatesAroundFiveMillionMetres)
{
    const cPointR o(512000.0, 5123000.0);
    cPoligono p;
    for (const cPointR& v : kL)
        p.Add(o + v * 10.0, 0);
    EXPECT_EQ(p.Contiene(o + cPointR(5, 15), 0, nullptr), 1);
    EXPECT_EQ(p.Contiene(o + cPointR(15, 15), 1, nullptr), 0);
    int flag = 0;
    EXPECT_EQ(p.Contiene(o + cPointR(15, 10), 0, &flag), 0);
    EXPECT_EQ(flag, 1);

    // Boxes far beyond the 32-bit range at 1/1000: apart, touching and overlapping.
    const cSegmento a(o, o + cPointR(10, 10));
    const cSegmento b(o + cPointR(20, 0), o + cPointR(30, 10));
    const cSegmento c(o + cPointR(10, 0), o + cPointR(30, 10));
    const cSegmento d(o + cPointR(5, 5), o + cPointR(30, 10));
    EXPECT_EQ(CheckPuntiEstremi(a, b, 1, 1), 1);
    EXPECT_EQ(CheckPuntiEstremi(a, c, 1, 1), 1) << "touching boxes do not overlap with area";
    EXPECT_EQ(CheckPuntiEstremi(a, c, 1, 0), 0) << "touching counts in box mode 0";
    EXPECT_EQ(CheckPuntiEstremi(a, d, 1, 1), 0);
    EXPECT_EQ(CheckPuntiEstremi(a, d, 0, 1), 0);
}

TEST(PoligonoContiene, BoxesComparedAtOneThousandth)
{
    const cSegmento a(cPointR(0, 0), cPointR(1, 1));
    const cSegmento b(cPointR(1.0004, 0), cPointR(2, 1));
    EXPECT_EQ(CheckPuntiEstremi(a, b, 1, 0), 0) << "equal at 1/1000: touching";
    EXPECT_EQ(CheckPuntiEstremi(a, b, 0, 0), 0);
    EXPECT_EQ(CheckPuntiEstremi(a, b, 0, 1), 1) << "unrounded: apart";
}

// ================================================================ crossings

TEST(PoligonoIntersezione, CrossingsAreOrderedFromTheFirstEndWithoutDuplicates)
{
    const cPoligono q = Pol(kQuadrato);
    std::vector<cPointR> x;
    EXPECT_EQ(q.Intersezione(cPointR(-1, -1), cPointR(2, 2), x), 2) << "through two vertices";
    ExpectPunti(x, {{0, 0}, {1, 1}});
    EXPECT_EQ(q.Intersezione(cPointR(2, 2), cPointR(-1, -1), x), 2);
    ExpectPunti(x, {{1, 1}, {0, 0}});
    EXPECT_EQ(q.Intersezione(cPointR(0.5, 2), cPointR(0.5, -1), x), 2);
    ExpectPunti(x, {{0.5, 1}, {0.5, 0}});
    EXPECT_EQ(q.Intersezione(cPointR(-1, 0.5), cPointR(1 + 4e-6, 0.5), x), 2);
    EXPECT_EQ(q.Intersezione(cPointR(5, 5), cPointR(6, 6), x), 0);
    EXPECT_TRUE(x.empty());

    const cPoligono u = Pol(kU);
    EXPECT_EQ(u.Intersezione(cPointR(-1, 2), cPointR(4, 2), x), 4);
    ExpectPunti(x, {{0, 2}, {1, 2}, {2, 2}, {3, 2}});
    // Without the closing side the outline is open at x = 0.
    EXPECT_EQ(u.Intersezione(cPointR(-1, 2), cPointR(4, 2), x, 1), 3);
    ExpectPunti(x, {{1, 2}, {2, 2}, {3, 2}});
}

TEST(PoligonoIntersezione, SegmentEndingNearAVertexGivesTheVertex)
{
    const cPoligono q = Pol(kQuadrato);
    std::vector<cPointR> x;
    EXPECT_EQ(q.Intersezione(cPointR(1 + 4e-6, 1 + 3e-6), cPointR(3, 3), x), 1);
    EXPECT_TRUE(x[0] == cPointR(1, 1));
}

TEST(PoligonoIntersezione, LinesAndSegmentsAsPointLists)
{
    const cPoligono q = Pol(kQuadrato);
    // The segment (0.5,0.5)-(0.5,0.8) meets no side, its line meets sides 0 and 2.
    LPointR retta = q.IntersezioneRetta(cPointR(0.5, 0.5), cPointR(0.5, 0.8), 2);
    ASSERT_EQ(retta.count, 2);
    EXPECT_TRUE(retta[0] == cPointR(0.5, 0));
    EXPECT_TRUE(retta[1] == cPointR(0.5, 1));
    EXPECT_EQ(q.IntersezioneRetta(cPointR(0.5, 0.5), cPointR(0.5, 0.8), 3).count, 0);
    EXPECT_EQ(q.IntersezioneRetta(cPointR(0.5, 0.5), cPointR(0.5, 2), 1).count, 1);

    LPointR s = q.GetIntersezioneSegmenti(cPointR(0.5, 1), cPointR(0.5, -1), 3, 0);
    ASSERT_EQ(s.count, 1) << "the end p1 is left out";
    EXPECT_TRUE(s[0] == cPointR(0.5, 0));
    EXPECT_EQ(q.GetIntersezioneSegmenti(cPointR(0.5, 1), cPointR(0.5, -1), 3, 1).count, 2);
    EXPECT_EQ(q.GetIntersezioneSegmenti(cPointR(-1, 0), cPointR(2, 0), 0, 1).count, 2)
        << "a side along the segment adds nothing, the sides at its ends do";
}

TEST(PoligonoIntersezione, LineLimitsAndProlongation)
{
    const cPoligono u = Pol(kU);
    cPointR a(9, 9);
    cPointR b(9, 9);
    EXPECT_EQ(u.Limiti(cPointR(1.5, 2), cPointR(1.6, 2), a, b), 4);
    EXPECT_TRUE(a == cPointR(0, 2));
    EXPECT_TRUE(b == cPointR(3, 2));
    EXPECT_EQ(u.Limiti(cPointR(0, 7), cPointR(1, 7), a, b), 0);
    EXPECT_TRUE(a == cPointR(0, 2)) << "a miss leaves the outputs";
    double lo = -1;
    double hi = -1;
    EXPECT_EQ(u.Limiti(0, 2.5, lo, hi), 2) << "vertical line x = 2.5";
    EXPECT_DOUBLE_EQ(lo, 0.0);
    EXPECT_DOUBLE_EQ(hi, 3.0);
    EXPECT_EQ(u.Limiti(1, 9.0, lo, hi), 0);
    EXPECT_DOUBLE_EQ(lo, 0.0);

    cPointR p1(1, 1.5);
    cPointR p2(2, 1.5);
    u.ProlungaEstremiSegmento(p1, p2);
    EXPECT_LT(p1.x, -3.0);
    EXPECT_GT(p2.x, 6.0);
    EXPECT_EQ(p1.y, 1.5);
}

TEST(PoligonoIntersezione, ProjectionsOfTheVerticesBecomeVertices)
{
    const cPoligono l = Pol(kL);
    const cPoligono r = l.AddProiezioneVertici(0.0);
    EXPECT_EQ(r.NPoint(), 7) << "the horizontal through (1,1) meets the side x = 0 at (0,1)";
    EXPECT_GE(r.PuntoEsiste(cPointR(0, 1)), 0);
}

// ================================================================ chords

TEST(PoligonoCorde, ConvexPolygonSegmentsAndLines)
{
    const cPoligono q = Pol(kQuadrato);
    int n = -1;
    ExpectCorde(q.Corde(cPointR(0.2, 0.5), cPointR(0.8, 0.5), n, 0), {{{0.2, 0.5}, {0.8, 0.5}}});
    EXPECT_EQ(n, 1);
    ExpectCorde(q.Corde(cPointR(0.2, 0.5), cPointR(0.8, 0.5), n, 1), {{{0, 0.5}, {1, 0.5}}});
    // Along a side.
    ExpectCorde(q.Corde(cPointR(-1, 0), cPointR(2, 0), n, 0), {{{0, 0}, {1, 0}}});
    EXPECT_TRUE(q.Corde(cPointR(-1, 2), cPointR(2, 2), n, 0).empty());
    EXPECT_EQ(n, 0);
    EXPECT_EQ(q.ContieneSeg(cPointR(-1, 2), cPointR(2, 2)), 0);
    EXPECT_EQ(q.Contiene(cSegmento(cPointR(-1, 0.5), cPointR(0.5, 0.5))), 1);
}

TEST(PoligonoCorde, ConcavePolygonInsideAndOutsidePieces)
{
    const cPoligono u = Pol(kU);
    int n = 0;
    ExpectCorde(u.Corde(cPointR(-1, 2), cPointR(4, 2), n, 0), {{{0, 2}, {1, 2}}, {{2, 2}, {3, 2}}});
    ExpectCorde(u.Corde(cPointR(4, 2), cPointR(-1, 2), n, 0), {{{3, 2}, {2, 2}}, {{1, 2}, {0, 2}}});
    ExpectCorde(u.CordeEsterne(cPointR(-1, 2), cPointR(4, 2), n),
                {{{-1, 2}, {0, 2}}, {{1, 2}, {2, 2}}, {{3, 2}, {4, 2}}});
    EXPECT_EQ(n, 3);
    LPointR medi = u.PmCorde(cSegmento(cPointR(1.5, 2), cPointR(1.6, 2)), 1);
    ASSERT_EQ(medi.count, 2);
    EXPECT_TRUE(medi[0] == cPointR(0.5, 2));
    EXPECT_TRUE(medi[1] == cPointR(2.5, 2));
}

TEST(PoligonoCorde, LineThroughAReflexVertexGivesTwoChordsMeetingThere)
{
    // A line through the reflex vertex (1,1) of the L that stays inside on both sides of it.
    const cPoligono l = Pol(kL);
    int n = 0;
    ExpectCorde(l.Corde(cPointR(0, 1.5), cPointR(1, 1), n, 1), {{{0, 1.5}, {1, 1}}, {{1, 1}, {2, 0.5}}});
}

TEST(PoligonoCorde, ChordHoldingAPointAndChordAroundASegment)
{
    const cPoligono u = Pol(kU);
    cSegmento c;
    EXPECT_EQ(u.GetCorda(cPointR(0, 2), cPointR(1, 2), cPointR(2.5, 2), c, 0), 1);
    EXPECT_TRUE((c.P1 && cPointR(2, 2)) && (c.P2 && cPointR(3, 2)));
    EXPECT_EQ(u.GetCorda(cPointR(0, 2), cPointR(1, 2), cPointR(1.5, 2), c, 0), 0);
    // At the vertex where two chords meet, mode 1 takes the chord that leaves it.
    const cPoligono l = Pol(kL);
    EXPECT_EQ(l.GetCorda(cPointR(1, 1), cPointR(2, 0.5), cPointR(1, 1), c, 1), 1);
    EXPECT_TRUE(c.P1 && cPointR(1, 1));
    EXPECT_EQ(l.GetCorda(cPointR(1, 1), cPointR(2, 0.5), cPointR(1, 1), c, 2), 1);
    EXPECT_TRUE(c.P2 && cPointR(1, 1));

    const cPoligono q = Pol({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    int s1 = -1, s2 = -1;
    double r1 = 0, r2 = 0;
    EXPECT_EQ(q.GetCorda(cPointR(4, 5), cPointR(6, 5), 20.0, 0.5, c, s1, s2, r1, r2), 1);
    EXPECT_TRUE(c.P1 == cPointR(0.5, 5));
    EXPECT_TRUE(c.P2 == cPointR(9.5, 5));
    EXPECT_EQ(s1, 1);
    EXPECT_EQ(s2, 1);
    EXPECT_DOUBLE_EQ(r1, 3.5);
    EXPECT_DOUBLE_EQ(r2, 3.5);
    EXPECT_EQ(q.GetCorda(cPointR(4, 5), cPointR(6, 5), 1.0, 0.5, c, s1, s2, r1, r2), 1);
    EXPECT_TRUE(c.P1 == cPointR(3, 5)) << "an end inside the polygon is not pulled in";
    EXPECT_EQ(s1, 0);
    EXPECT_DOUBLE_EQ(r1, 1.0);
    EXPECT_EQ(q.GetCorda(cPointR(14, 5), cPointR(16, 5), 1.0, 0.5, c, s1, s2, r1, r2), 0);
}

// ================================================================ polygon against polygon

TEST(PoligonoRelazioni, NestingCrossingAndSeparation)
{
    const cPoligono grande = Pol({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    const cPoligono dentro = Pol({{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    const cPoligono sporge = Pol({{3, 3}, {5, 3}, {5, 5}, {3, 5}});
    const cPoligono angolo = Pol({{4, 4}, {5, 4}, {5, 5}, {4, 5}});
    const cPoligono appoggiato = Pol({{0, 0}, {2, 0}, {2, 2}});

    EXPECT_EQ(dentro < grande, 1);
    EXPECT_EQ(dentro <= grande, 1);
    EXPECT_EQ(sporge < grande, 0);
    EXPECT_EQ(angolo < grande, 0) << "one shared vertex, the others outside";
    EXPECT_EQ(appoggiato < grande, 0) << "two distinct meeting points count as a crossing";
    EXPECT_EQ(appoggiato <= grande, 1);
    EXPECT_EQ(cPoligono() <= grande, 1);

    std::vector<cPointR> x;
    EXPECT_EQ(grande.IntersezionePoligoni(sporge, &x), 2);
    EXPECT_EQ(x.size(), 2u);
    EXPECT_EQ(grande.IntersezioneSeg(sporge, 0, 0), 1);
    EXPECT_EQ(grande.IntersezioneSeg(angolo, 0, 1), 1);
    EXPECT_EQ(grande.IntersezioneSeg(angolo, 0, 0), 0) << "outlines meeting at a vertex only";

    cPolilinea pl;
    pl.AddF(cPointR(-1, 2));
    pl.AddF(cPointR(1, 2));
    EXPECT_EQ(grande.IntersezionePoli(pl), 1);
    cPolilinea punto;
    punto.AddF(cPointR(-1, 2));
    EXPECT_EQ(grande.IntersezionePoli(punto), 0);
}

TEST(PoligonoRelazioni, SeparatePolygonsWhoseBoxesOverlap)
{
    const cPoligono l = Pol({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}});
    const cPoligono nella = Pol({{2, 2}, {3, 2}, {3, 3}, {2, 3}});
    EXPECT_EQ(l.Esterni(nella, 0), 1);
    EXPECT_EQ(nella.Esterni(l, 1), 1);
    const cPoligono tocca = Pol({{4, 0}, {5, 0}, {5, 1}, {4, 1}});
    EXPECT_EQ(l.Esterni(tocca, 1), 1) << "boxes touching only: apart at once";
    EXPECT_EQ(l.Esterni(tocca, 0), 0) << "the full test finds the shared side";
    EXPECT_EQ(l.Esterni(Pol({{0.2, 0.2}, {0.5, 0.2}, {0.5, 0.5}}), 0), 0);
}

TEST(PoligonoRelazioni, VertexIncidenceInAPointList)
{
    const cPoligono q = Pol(kQuadrato);
    LPointR l;
    l.Add(cPointR(1, 1));
    l.Add(cPointR(0, 0));
    EXPECT_EQ(q.Incidenze(l, 2), (std::vector<int>{1, -1, 0, -1, -1, -1}));
}

TEST(PoligonoContiene, ConcaveOutlinesAnswerAsTheRegionTest)
{
    // A star with spikes, points on a grid whose lines run through many vertices, the vertices
    // and the side midpoints: the polygon's own test gives the region's answers and flags.
    cPoligono stella;
    for (int i = 0; i < 40; ++i) {
        const double t = 2.0 * std::numbers::pi * i / 40;
        const double r = i % 2 == 0 ? 10.0 : 5.0;
        stella.Add(cPointR(std::round(r * std::cos(t)), std::round(r * std::sin(t))), 0);
    }
    // Clockwise, a 200-gon about the origin has no clean chord through its centre.
    cPoligono orario;
    for (int i = 0; i < 200; ++i) {
        const double t = -2.0 * std::numbers::pi * i / 200;
        orario.Add(cPointR(std::cos(t), std::sin(t)), 0);
    }
    const cPoligono u = Pol(kU);
    for (const cPoligono* p : std::vector<const cPoligono*>{&stella, &orario, &u}) {
        std::vector<cPointR> punti;
        for (int i = -22; i <= 22; ++i)
            for (int j = -22; j <= 22; ++j)
                punti.emplace_back(i * 0.5, j * 0.5);
        for (int i = 0; i < p->NPoint(); ++i) {
            punti.push_back((*p)[i]);
            punti.push_back(p->PuntoMedioLato(i));
        }
        punti.emplace_back(0, 0);
        const TVSRegionR regione(p->Data(), p->NPoint());
        for (const cPointR& q : punti)
            for (int bordo : {0, 1}) {
                int f1 = -1;
                int f2 = -1;
                const int atteso = regione.Contiene(q, bordo, &f2) ? 1 : 0;
                EXPECT_EQ(p->Contiene(q, bordo, &f1), atteso) << q.x << "," << q.y;
                EXPECT_EQ(f1, f2) << q.x << "," << q.y;
            }
    }
    EXPECT_EQ(orario.Contiene(cPointR(0, 0), 0, nullptr), 1);
}
