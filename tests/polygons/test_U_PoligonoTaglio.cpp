#include "polygons/U_Poligono.h"

#include "geometry/U_Rettangolo.h"
#include "polygons/U_ListaPol.h"
#include "tests/polygons/Aiuti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using aiuti::ExpectVertici;
using aiuti::Pol;
using aiuti::Punti;

namespace {

const Punti kEsagono = {{2, 0}, {4, 0}, {5, 2}, {4, 4}, {2, 4}, {1, 2}};

double Somma(const std::vector<cPoligono>& v)
{
    double a = 0.0;
    for (const cPoligono& p : v)
        a += p.Area();
    return a;
}

} // namespace

// ================================================================ diagonals and triangles

TEST(PoligonoTaglio, DiagonalsAndTriangles)
{
    const std::vector<cPoligono> q = Pol(aiuti::kQuadrato10).SubPoligono(0, 2);
    ExpectVertici(q[0], {{0, 0}, {10, 0}, {10, 10}});
    ExpectVertici(q[1], {{10, 10}, {0, 10}, {0, 0}});
    const cPoligono penta = Pol({{0, 0}, {2, 0}, {3, 2}, {1, 3}, {-1, 2}});
    const std::vector<cPoligono> p = penta.SubPoligono(3, 1);
    ExpectVertici(p[0], {{1, 3}, {-1, 2}, {0, 0}, {2, 0}});
    ExpectVertici(p[1], {{2, 0}, {3, 2}, {1, 3}});
    EXPECT_EQ(penta.SubPoligono(2, 2)[0].NPoint(), 1);

    int n = 0;
    const std::vector<cPoligono> t = Pol(kEsagono).Triangoli(n);
    ASSERT_EQ(n, 4);
    const Punti& P = kEsagono;
    ExpectVertici(t[0], {P[0], P[1], P[2]});
    ExpectVertici(t[1], {P[2], P[3], P[4]});
    ExpectVertici(t[2], {P[4], P[5], P[0]});
    ExpectVertici(t[3], {P[0], P[2], P[4]});
    EXPECT_NEAR(Somma(t), Pol(kEsagono).Area(), 1e-12);
    EXPECT_TRUE(Pol({{0, 0}, {1, 0}}).Triangoli(n).empty());
    EXPECT_EQ(n, 0);
}

TEST(PoligonoTaglio, SplitAtTheFirstConcaveVertex)
{
    cPoligono secondo = Pol({{9, 9}, {8, 9}, {8, 8}});
    const cPoligono primo = Pol(aiuti::kL20).DividiConcavo(secondo);
    EXPECT_NEAR(primo.Area(), 150.0, 1e-12);
    EXPECT_NEAR(secondo.Area(), 150.0, 1e-12);
    ExpectVertici(primo, {{10, 10}, {10, 20}, {0, 20}, {0, 0}});
    const cPoligono convesso = Pol(aiuti::kQuadrato10).DividiConcavo(secondo);
    EXPECT_EQ(convesso.NPoint(), 4);
    EXPECT_TRUE(secondo.Null()) << "emptied, no split";
}

// ================================================================ cuts

TEST(PoligonoTaglio, CutByALineThroughTheChosenChord)
{
    // A U: the horizontal line crosses both arms; the segment picks the right arm's chord.
    const cPoligono U = Pol({{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}});
    cPoligono u = U;
    const std::vector<cPoligono> pezzi = u.Taglia(cPointR(22, 20), cPointR(28, 20), 1);
    ASSERT_EQ(pezzi.size(), 2u);
    EXPECT_NEAR(Somma(pezzi), U.Area(), 1e-9);
    EXPECT_NEAR(pezzi[1].Area(), 100.0, 1e-9) << "from the chord's end back to its start: the top of the right arm";
    EXPECT_EQ(u.NPoint(), 10) << "the chord ends are now vertices";
    cPoligono v = U;
    EXPECT_TRUE(v.Taglia(cPointR(40, 0), cPointR(40, 10), 1).empty());
    EXPECT_EQ(v.NPoint(), 8);
}

TEST(PoligonoTaglio, CutByASegment)
{
    const cPoligono q = Pol(aiuti::kQuadrato10);
    cPoligono a = q;
    cPoligono secondo;
    const cPoligono primo = a.Taglia(cPointR(4, -1), cPointR(4, 11), secondo);
    EXPECT_NEAR(primo.Area() + secondo.Area(), 100.0, 1e-12);
    EXPECT_NEAR(std::min(primo.Area(), secondo.Area()), 40.0, 1e-12);

    cPoligono b = q;
    cPoligono intatto = Pol({{1, 1}, {2, 1}, {2, 2}});
    const cPoligono uno = b.Taglia(cPointR(4, -1), cPointR(4, 5), intatto);
    EXPECT_EQ(uno.NPoint(), 5) << "one crossing: the polygon with that point";
    EXPECT_EQ(b.NPoint(), 4);
    EXPECT_EQ(intatto.NPoint(), 3);
    EXPECT_TRUE(b.Taglia(cPointR(20, 0), cPointR(30, 0), intatto).Null());
}

TEST(PoligonoTaglio, HalfPlaneSplit)
{
    const cPoligono q = Pol(aiuti::kQuadrato10);
    cPoligono destra;
    const cPoligono sinistra = q.Dividi(cPointR(5, -1), cPointR(5, 11), &destra);
    EXPECT_NEAR(sinistra.Area(), 50.0, 1e-12);
    EXPECT_NEAR(destra.Area(), 50.0, 1e-12);
    EXPECT_LT(sinistra.Pmax().x, 5.0 + 1e-12);
    EXPECT_GT(destra.Pmin().x, 5.0 - 1e-12);
    for (const cPoligono* p : {&sinistra, static_cast<const cPoligono*>(&destra)}) {
        EXPECT_GE(p->PuntoEsiste(cPointR(5, 0)), 0);
        EXPECT_GE(p->PuntoEsiste(cPointR(5, 10)), 0);
    }
    // A vertex on the line belongs to both halves.
    cPoligono d2;
    const cPoligono s2 = q.Dividi(cPointR(0, 0), cPointR(10, 10), &d2);
    EXPECT_GE(s2.PuntoEsiste(cPointR(0, 0)), 0);
    EXPECT_GE(d2.PuntoEsiste(cPointR(0, 0)), 0);
    EXPECT_NEAR(s2.Area() + d2.Area(), 100.0, 1e-12);
    EXPECT_TRUE(q.Dividi(cPointR(20, 10), cPointR(20, 0), nullptr).Null()) << "all on the right";
}

TEST(PoligonoTaglio, HalfPlaneAreasAddUpOnRandomLines)
{
    std::mt19937 g(99);
    std::uniform_real_distribution<double> c(-6.0, 6.0);
    std::uniform_real_distribution<double> ang(0.0, 2.0 * std::numbers::pi);
    for (int prova = 0; prova < 300; ++prova) {
        std::vector<double> a(7);
        for (double& t : a)
            t = ang(g);
        std::sort(a.begin(), a.end());
        Punti v;
        for (const double t : a)
            v.emplace_back(5.0 * std::cos(t), 5.0 * std::sin(t));
        const cPoligono p(v.data(), 7);
        const cPointR p1(c(g), c(g));
        const cPointR p2(c(g), c(g));
        cPoligono destra;
        const cPoligono sinistra = p.Dividi(p1, p2, &destra);
        EXPECT_NEAR(sinistra.Area() + destra.Area(), p.Area(), 1e-9) << prova;
    }
}

TEST(PoligonoTaglio, CutAlongAPolyline)
{
    const cPoligono q = Pol(aiuti::kQuadrato10);
    LPointR catena;
    catena.Add(cPointR(-2, 3));
    catena.Add(cPointR(5, 6));
    catena.Add(cPointR(12, 3));
    LPointR taglio;
    const ListaPol l = q.Dividi(catena, 1, &taglio);
    ASSERT_EQ(l.count, 2);
    EXPECT_NEAR(l[0]->Area() + l[1]->Area(), 100.0, 1e-9);
    // The part under the roof: x from 0 to 10, the roof 3 + 3/7 (x + 2) up to 6 at x = 5.
    const double sotto = 2.0 * (5.0 * (3.0 + 6.0 / 7.0 + 6.0) / 2.0);
    EXPECT_NEAR(std::min(l[0]->Area(), l[1]->Area()), sotto, 1e-9);
    ASSERT_EQ(taglio.count, 3) << "the inside part of the chain, in chain order";
    EXPECT_NEAR(taglio[0].x, 0.0, 1e-12);
    EXPECT_TRUE(taglio[1] == cPointR(5, 6));
    EXPECT_NEAR(taglio[2].x, 10.0, 1e-12);

    // A straight chain of two points.
    LPointR retta;
    retta.Add(cPointR(3, -5));
    retta.Add(cPointR(3, 15));
    const ListaPol due = q.Dividi(retta);
    ASSERT_EQ(due.count, 2);
    EXPECT_NEAR(due[0]->Area() + due[1]->Area(), 100.0, 1e-9);
    // A chain that enters and stops inside crosses once: no pieces.
    LPointR corta;
    corta.Add(cPointR(3, -5));
    corta.Add(cPointR(3, 5));
    EXPECT_EQ(q.Dividi(corta).count, 0);
    // A concave polygon crossed four times is not divided.
    LPointR lunga;
    lunga.Add(cPointR(-1, 15));
    lunga.Add(cPointR(21, 15));
    const cPoligono U = Pol({{0, 0}, {20, 0}, {20, 20}, {15, 20}, {15, 10}, {5, 10}, {5, 20}, {0, 20}});
    EXPECT_EQ(U.Dividi(lunga).count, 0);
}

TEST(PoligonoTaglio, SpikesAndDoubledSides)
{
    cPoligono s = Pol({{0, 0}, {10, 0}, {10, 10}, {10, 15}, {10, 10}, {0, 10}, {0, 10.000001}});
    s.EliminaRitorni();
    EXPECT_EQ(s.NPoint(), 4);
    EXPECT_NEAR(s.Area(), 100.0, 1e-4);

    // A keyhole: the outer square, a bridge walked in and out, an inner square.
    const cPoligono k = Pol({{0, 0}, {10, 0}, {10, 5}, {8, 5}, {8, 7}, {2, 7}, {2, 3}, {8, 3}, {8, 5},
                             {10, 5}, {10, 10}, {0, 10}});
    const std::unique_ptr<ListaPol> l = k.AggiustaRitorni();
    ASSERT_TRUE(l);
    ASSERT_EQ(l->count, 2);
    EXPECT_NEAR(std::fabs((*l)[0]->Area()), 100.0, 1e-9) << "the enclosing polygon first";
    EXPECT_NEAR(std::fabs((*l)[1]->Area()), 24.0, 1e-9);
    EXPECT_FALSE(Pol(aiuti::kQuadrato10).AggiustaRitorni());
}

TEST(PoligonoTaglio, StripsQuadrilateralsAndRectangleClip)
{
    const cPoligono q = Pol(aiuti::kQuadrato10);
    const cPoligono s = q.GetStriscia(cPointR(0, 2), cPointR(10, 2), 3.0);
    EXPECT_NEAR(s.Area(), 30.0, 1e-9);
    EXPECT_NEAR(q.GetStriscia(cPointR(0, 2), cPointR(10, 2), 50.0).Area(), 80.0, 1e-9)
        << "wider than the polygon: the whole left part";
    EXPECT_TRUE(q.GetStriscia(cPointR(0, 20), cPointR(10, 20), 3.0).Null()) << "all on the right";

    // Lines along +y through (0, 0) and (10, 0): nothing on the left of the first, the whole
    // square between the two.
    const ListaPol strisce = q.GetStrisce(0, 1, cPointR(0, 1));
    ASSERT_EQ(strisce.count, 1);
    EXPECT_NEAR(strisce[0]->Area(), 100.0, 1e-9);
    const cPoligono rombo = Pol({{5, 0}, {10, 5}, {5, 10}, {0, 5}});
    const ListaPol fette = rombo.GetStrisce(3, 1, cPointR(0, 1));
    ASSERT_EQ(fette.count, 2) << "lines through (0, 5), (5, 0) and (10, 5), pointing up";
    EXPECT_NEAR(fette[0]->Area(), 25.0, 1e-9);
    EXPECT_NEAR(fette[1]->Area(), 25.0, 1e-9);
    EXPECT_LT(fette[0]->Pmax().x, 5.0 + 1e-9) << "in the order of the vertices";

    const std::vector<cPoligono> quad = Pol({{0, 0}, {6, 0}, {0, 6}}).DividiTriangolo();
    ASSERT_EQ(quad.size(), 3u);
    EXPECT_NEAR(Somma(quad), 18.0, 1e-12);
    for (const cPoligono& p : quad) {
        EXPECT_EQ(p.NPoint(), 4);
        EXPECT_GE(p.PuntoEsiste(cPointR(2, 2)), 0) << "they meet at the centroid";
    }
    EXPECT_TRUE(cPoligono().DividiTriangolo().empty());

    TVSRect r(cPointR(2, 8), cPointR(12, 4));
    const cPoligono clip = q.IntersezioneRettangolo(&r, 0.0);
    EXPECT_NEAR(clip.Area(), 8.0 * 4.0, 1e-9);
    EXPECT_TRUE(q.IntersezioneRettangolo(&r, 33.0).Null()) << "below the least area";
}
