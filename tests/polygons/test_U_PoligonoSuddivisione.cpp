#include "polygons/U_Poligono.h"

#include "tests/polygons/Aiuti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using aiuti::Pol;

namespace {

cPoligono Regolare(int n, double r)
{
    std::vector<cPointR> v;
    for (int k = 0; k < n; ++k) {
        const double t = 2.0 * std::numbers::pi * k / n;
        v.emplace_back(r * std::cos(t), r * std::sin(t));
    }
    return cPoligono(v.data(), n);
}

} // namespace

TEST(PoligonoSuddivisione, SidesToAStep)
{
    struct Caso {
        const char* nome;
        cPoligono p;
        double passo;
        int aperti;
        int pari;
        int vertici;
    };
    const cPoligono q = Pol(aiuti::kQuadrato10);
    const cPoligono t = Pol({{0, 0}, {4, 0}, {0, 3}});
    const std::vector<Caso> casi = {
        {"square, 2.5", q, 2.5, 0, 0, 16},
        {"square, 3, even", q, 3.0, 0, 1, 12},
        {"triangle", t, 2.0, 0, 0, 7},
        {"triangle, even", t, 2.0, 0, 1, 8},   // the side of length 3 gets the extra piece
        {"square, closing side left", q, 2.5, 1, 0, 13},
        {"nothing to divide, even", Pol({{0, 0}, {1, 0}, {0, 1}}), 5.0, 0, 1, 3},
        {"no side divided", q, 2.5, 4, 0, 4},
    };
    for (const Caso& c : casi) {
        cPoligono p = c.p;
        p.DividiLati(c.passo, c.aperti, c.pari);
        EXPECT_EQ(p.NPoint(), c.vertici) << c.nome;
        EXPECT_NEAR(p.Area(), c.p.Area(), 1e-12) << c.nome;
    }
    cPoligono tri = t;
    tri.DividiLati(2.0, 0, 1);
    EXPECT_TRUE(tri[6] == cPointR(0, 2)) << "three pieces on the side from (0, 3) to (0, 0)";
    cPoligono q1 = q;
    q1.DividiLati(2.5, 1, 0);
    EXPECT_TRUE(q1.Last() == cPointR(0, 10)) << "the closing side stays whole";
}

TEST(PoligonoSuddivisione, SidesIntoACount)
{
    cPoligono q = Pol(aiuti::kQuadrato10);
    q.SetDatiVertici(1);
    q.SuddividiLati(5.0);
    EXPECT_EQ(q.NPoint(), 8);
    EXPECT_TRUE(q[1] == cPointR(5, 0));
    cPoligono r = Pol(aiuti::kQuadrato10);
    const cSegmento sotto(cPointR(-1, 0), cPointR(11, 0));
    const int tre = 3;
    r.SuddividiLati(0.0, &sotto, &tre);
    EXPECT_EQ(r.NPoint(), 6) << "only the side lying on the segment";
    EXPECT_NEAR(r[2].x, 20.0 / 3.0, 1e-12);
    cPoligono s = Pol(aiuti::kQuadrato10);
    const cSegmento lontano(cPointR(50, 50), cPointR(60, 50));
    s.SuddividiLati(5.0, &lontano);
    EXPECT_EQ(s.NPoint(), 8) << "no side on the segment: every side";
    EXPECT_EQ(q.HasDatiVertici(), 1);
    // One vertex record per vertex after the insertions.
    FILE* f = std::tmpfile();
    ASSERT_TRUE(q.SaveToFile(f));
    std::rewind(f);
    cPoligono letto;
    ASSERT_TRUE(letto.ReadFromFile(f));
    std::fclose(f);
    EXPECT_EQ(letto.NPoint(), 8);
}

TEST(PoligonoSuddivisione, CornerPatterns)
{
    EXPECT_EQ(Pol({{0, 0}, {5, 0}, {10, 0}, {10, 4}, {0, 4}}).GetTPol(), 0) << "rectangle with a midpoint";
    EXPECT_EQ(Regolare(36, 10).GetTPol(), 2);
    EXPECT_EQ(Regolare(6, 10).GetTPol(), 1);
    EXPECT_EQ(cPoligono().GetTPol(), 0);

    std::vector<int> angoli;
    EXPECT_EQ(Pol({{0, 0}, {10, 0}, {10, 4}, {0, 4}}).GetVertex(angoli), 4);
    EXPECT_EQ(angoli, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Pol({{0, 0}, {5, 0}, {10, 0}, {10, 4}, {0, 4}}).GetVertex(angoli), 4);
    EXPECT_EQ(angoli, (std::vector<int>{0, 2, 3, 4})) << "the straight vertex is passed over";
    EXPECT_EQ(Regolare(5, 10).GetVertex(angoli), 0);
    EXPECT_TRUE(angoli.empty());
    EXPECT_EQ(Pol({{0, 0}, {4, 0}, {0, 3}}).GetVertex(angoli), 3);
    // Two corners of 45 degrees and one right angle with a straight vertex: triangle-like.
    EXPECT_EQ(Pol({{0, 0}, {10, 0}, {5, 5}, {0, 10}}).GetVertex(angoli), 3);
    EXPECT_EQ(angoli, (std::vector<int>{0, 1, 3}));
}

TEST(PoligonoSuddivisione, CoordinatesOfAVertexRange)
{
    const cPoligono q = Pol({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5 + 1e-6}, {0, 5}});
    std::vector<double> xs(8), ys(8);
    int nx = 0, ny = 0;
    q.Coordinate(xs.data(), ys.data(), nx, ny, nullptr, nullptr, -1, -1);
    EXPECT_EQ(nx, 2);
    EXPECT_EQ(ny, 3) << "5 and 5 + 1e-6 merged";
    EXPECT_EQ(xs[0], 0.0);
    EXPECT_EQ(xs[1], 10.0);
    // In the frame of the diagonal.
    const cPointR a(0, 0), b(10, 10);
    q.Coordinate(xs.data(), nullptr, nx, ny, &a, &b, 1, 3);
    EXPECT_EQ(nx, 2);
    EXPECT_NEAR(xs[1], std::sqrt(200.0), 1e-12);
    EXPECT_NEAR(xs[0], std::sqrt(50.0), 1e-12);
    // A range running past the last vertex: vertices 4, 5, 0 and 1.
    q.Coordinate(xs.data(), ys.data(), nx, ny, nullptr, nullptr, 4, 1);
    EXPECT_EQ(nx, 2);
    EXPECT_EQ(ny, 2);
    EXPECT_NEAR(ys[1], 5.0, 1e-5);

    const Lista<double> y = q.GetXY(1, -1, -1);
    ASSERT_EQ(y.count, 4) << "distinct values, not merged";
    EXPECT_EQ(y[1], 5.0);
    EXPECT_EQ(y[2], 5.0 + 1e-6);
    EXPECT_EQ(q.GetXY(2, -1, -1).count, 0);
}

TEST(PoligonoSuddivisione, ProlongedSidesAtConcaveVertices)
{
    const cPoligono L = Pol(aiuti::kL20);
    const cPoligono r = L.GetPolVertex(nullptr, nullptr);
    // The two sides at the reflex vertex (10, 10), prolonged, leave the L at (0, 10) and (10, 0).
    EXPECT_EQ(r.NPoint(), 8);
    EXPECT_GE(r.PuntoEsiste(cPointR(0, 10)), 0);
    EXPECT_GE(r.PuntoEsiste(cPointR(10, 0)), 0);
    EXPECT_NEAR(r.Area(), L.Area(), 1e-9);

    const LPointR c = L.GetPuntiConcavieProlungati();
    ASSERT_EQ(c.count, 3);
    EXPECT_TRUE(c[0] == cPointR(10, 10));

    const cPoligono conMedio = Pol({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(conMedio.GetPolVertex(nullptr, nullptr).NPoint(), 4) << "the midpoint is gone";
    EXPECT_EQ(conMedio.GetPuntiConcavieProlungati().count, 0);
    const double d = 1.0;
    const cPoligono ridotto = Pol(aiuti::kQuadrato10).GetPolVertex(&d, nullptr);
    EXPECT_NEAR(ridotto.Area(), 64.0, 1e-9) << "offset inwards by 1";
}
