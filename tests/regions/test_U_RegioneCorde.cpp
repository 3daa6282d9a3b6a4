#include "regions/U_Regione.h"

#include "tests/regions/AiutiRegione.h"

#include <gtest/gtest.h>

namespace {

using aiutiregione::ConFori;
using aiutiregione::Rett;

cRegione QuadratoConForo()
{
    return ConFori(Rett(0, 0, 10, 10), {{{4, 4, 6, 6}}});
}

TEST(RegioneCorde, ChordsAroundAHole)
{
    const cRegione r = QuadratoConForo();
    struct Caso {
        cPointR p1, p2;
        int prolunga;
        std::vector<cPointR> attese;   // chord ends, two by two
    };
    const Caso casi[] = {
        // horizontal line through the hole, prolonged: left and right of the hole, by x
        {{5, 5}, {6, 5}, 1, {{0, 5}, {4, 5}, {6, 5}, {10, 5}}},
        // the same line given right to left: still by x
        {{6, 5}, {5, 5}, 1, {{0, 5}, {4, 5}, {6, 5}, {10, 5}}},
        // vertical line: by y
        {{5, 9}, {5, 8}, 1, {{5, 0}, {5, 4}, {5, 6}, {5, 10}}},
        // a segment inside the material, not prolonged: the segment itself
        {{1, 1}, {2, 3}, 0, {{1, 1}, {2, 3}}},
        // a segment from the material into the hole
        {{1, 5}, {5, 5}, 0, {{1, 5}, {4, 5}}},
        // a line missing the hole
        {{0, 2}, {1, 2}, 1, {{0, 2}, {10, 2}}},
        // too short
        {{1, 1}, {1, 1 + 1e-9}, 0, {}},
        // a line touching a corner only
        {{-1, 1}, {1, -1}, 1, {}},
    };
    for (const Caso& c : casi) {
        int n = -1;
        const std::vector<cSegmento> corde = r.Corde(c.p1, c.p2, n, c.prolunga);
        ASSERT_EQ(n, static_cast<int>(c.attese.size() / 2)) << c.p1.x << "," << c.p1.y;
        ASSERT_EQ(corde.size(), c.attese.size() / 2);
        for (size_t i = 0; i < corde.size(); ++i) {
            EXPECT_NEAR((corde[i].P1 - c.attese[2 * i]).Norm(), 0.0, 1e-9) << i;
            EXPECT_NEAR((corde[i].P2 - c.attese[2 * i + 1]).Norm(), 0.0, 1e-9) << i;
        }
    }
    EXPECT_NEAR(r.GetAnima(cPointR(5, 5), cPointR(6, 5)), 8.0, 1e-9);
    EXPECT_EQ(r.GetAnima(cPointR(20, 0), cPointR(20, 1)), 0.0);
}

TEST(RegioneCorde, ChordCarryingAPoint)
{
    const cRegione r = QuadratoConForo();
    int n = -1;
    const cSegmento c = r.GetCorda(cPointR(0, 5), cPointR(1, 5), cPointR(8, 5), n, 1);
    EXPECT_EQ(n, 2);
    EXPECT_NEAR(c.P1.x, 6.0, 1e-9);
    EXPECT_NEAR(c.P2.x, 10.0, 1e-9);
    const cSegmento nulla = r.GetCorda(cPointR(0, 5), cPointR(1, 5), cPointR(5, 5), n, 1);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(nulla.P1, cPointR(0, 0));
    EXPECT_EQ(nulla.P2, cPointR(0, 0));
}

TEST(RegioneCorde, CrossingsOfASegment)
{
    const cRegione r = QuadratoConForo();
    std::vector<cPointR> x;
    ASSERT_EQ(r.Intersezione(cPointR(-1, 5), cPointR(11, 5), x), 4);
    EXPECT_NEAR(x[1].x, 4.0, 1e-9);
    ASSERT_EQ(r.Intersezione(cPointR(5, 11), cPointR(5, 5), x), 2);
    EXPECT_NEAR(x[0].y, 6.0, 1e-9) << "a vertical segment is sorted by y";
    EXPECT_EQ(r.Intersezione(cPointR(1, 1), cPointR(2, 2), x), 0);
    EXPECT_TRUE(x.empty());

    ASSERT_EQ(r.IntersezioniEstremi(cPointR(1, 1), cPointR(2, 3), x), 2);
    EXPECT_EQ(x[0], cPointR(1, 1));
    EXPECT_EQ(r.IntersezioniEstremi(cPointR(20, 1), cPointR(22, 3), x), 0);
    EXPECT_TRUE(x.empty());
    ASSERT_EQ(r.IntersezioniEstremi(cPointR(2, 5), cPointR(5, 5), x), 3);
    EXPECT_EQ(x[2], cPointR(5, 5));
}

TEST(RegioneCorde, PiecesInsideAPolygon)
{
    const cRegione r = QuadratoConForo();
    EXPECT_TRUE((r * Rett(20, 20, 21, 21)).empty());
    EXPECT_EQ(r.NPolIntersezioni(Rett(20, 20, 21, 21)), 0);
    const std::vector<cPoligono> uno = r * Rett(1, 1, 2, 2);
    ASSERT_EQ(uno.size(), 1u);
    EXPECT_NEAR(uno[0].Area(), 1.0, 1e-12);
    // A strip over the hole: the parts above and below it.
    std::vector<cPoligono> pezzi;
    EXPECT_EQ(r.NPolIntersezioni(Rett(4.5, -1, 5.5, 11), &pezzi), 2);
    double A = 0;
    for (const cPoligono& p : pezzi)
        A += p.Area();
    EXPECT_NEAR(A, 8.0, 1e-9);
    // Wholly inside the hole: nothing.
    EXPECT_TRUE((r * Rett(4.5, 4.5, 5.5, 5.5)).empty());
    // Around the hole: the piece with the hole as a clockwise polygon after it.
    const std::vector<cPoligono> attorno = r * Rett(3, 3, 7, 7);
    ASSERT_EQ(attorno.size(), 2u);
    EXPECT_NEAR(attorno[0].Area() + attorno[1].Area(), 12.0, 1e-9);

    std::vector<cPointR> v;
    EXPECT_EQ(r.GetPoligonoProprieta(v, Rett(0, 0, 10, 10)), 0);
    EXPECT_EQ(r.GetPoligonoProprieta(v, Rett(1, 1, 2, 2)), 4);
}

TEST(RegioneCorde, Strips)
{
    const cRegione r = QuadratoConForo();
    const cRegione s = r.GetStriscia(cPointR(0, 3), cPointR(10, 3), 4.0);
    ASSERT_GE(s.Npol(), 1);
    EXPECT_NEAR(s[0].Area(), 40.0, 1e-9);
    const cRegione lontana = r.GetStriscia(cPointR(0, 20), cPointR(10, 20), 1.0);
    EXPECT_EQ(lontana.Npol(), 0);
}

} // namespace
