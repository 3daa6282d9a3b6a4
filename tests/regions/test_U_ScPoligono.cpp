#include "regions/U_ScPoligono.h"

#include "tests/polygons/Aiuti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

// Pieces convex, counter-clockwise, inside the polygon, and covering its area exactly.
void VerificaScomposizione(const cPoligono& p, const std::vector<cPoligono>& pezzi)
{
    double somma = 0.0;
    for (const cPoligono& q : pezzi) {
        EXPECT_EQ(q.IsConvesso(), 1);
        EXPECT_GT(q.Area(), 0.0);
        for (int k = 0; k < q.NPoint(); ++k)
            EXPECT_EQ(p.Contiene(q[k], 1), 1);
        somma += q.Area();
    }
    EXPECT_NEAR(somma, p.Area(), 1e-9 * p.Area());
}

} // namespace

TEST(ScPoligono, CachedMeasures)
{
    const cScPoligono s(aiuti::Pol(aiuti::kQuadrato10));
    EXPECT_EQ(s.area, 100.0);
    EXPECT_EQ(s.perimetro, 40.0);
    EXPECT_EQ(s.angoliRetti, 1.0);
    EXPECT_NEAR(s.angoloMin, std::numbers::pi / 2.0, 1e-12);
    EXPECT_TRUE(s.baricentro == cPointR(5, 5));
}

TEST(ScPoligono, ConvexPiecesOfHandShapes)
{
    int n = -1;
    EXPECT_TRUE(cScPoligono(aiuti::Pol(aiuti::kQuadrato10)).ScomposizioneConcavo(n, 0).empty());
    EXPECT_EQ(n, 0) << "a convex polygon gives nothing";

    const cPoligono L = aiuti::Pol(aiuti::kL20);
    const std::vector<cPoligono> pezzi = cScPoligono(L).ScomposizioneConcavo(n, 0);
    EXPECT_EQ(n, 2);
    ASSERT_EQ(pezzi.size(), 2u);
    VerificaScomposizione(L, pezzi);

    // A comb of three teeth: three concave vertices.
    const cPoligono pettine = aiuti::Pol({{0, 0}, {10, 0}, {10, 6}, {8, 6}, {8, 2}, {6, 2}, {6, 6},
                                          {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}});
    const std::vector<cPoligono> denti = cScPoligono(pettine).ScomposizioneConcavo(n, 0);
    EXPECT_GE(n, 4);
    VerificaScomposizione(pettine, denti);
}

TEST(ScPoligono, ManyConcaveVertices)
{
    // A five-pointed star: ten vertices, five of them concave.
    std::vector<cPointR> v;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 == 0 ? 10.0 : 3.0;
        const double t = std::numbers::pi / 2.0 + k * std::numbers::pi / 5.0;
        v.emplace_back(r * std::cos(t), r * std::sin(t));
    }
    const cPoligono stella(v.data(), 10);
    int n = 0;
    const std::vector<cPoligono> pezzi = cScPoligono(stella).ScomposizioneConcavo(n, 0);
    ASSERT_GT(n, 0);
    VerificaScomposizione(stella, pezzi);
    // A saw: seven notches along the bottom side.
    std::vector<cPointR> dente;
    for (int k = 0; k < 8; ++k) {
        dente.emplace_back(2.0 * k, 0.0);
        dente.emplace_back(2.0 * k + 1.0, 1.0);
    }
    dente.emplace_back(16.0, 0.0);
    dente.emplace_back(16.0, 5.0);
    dente.emplace_back(0.0, 5.0);
    const cPoligono sega(dente.data(), static_cast<int>(dente.size()));
    for (const int limite : {0, 1}) {
        const std::vector<cPoligono> denti = cScPoligono(sega).ScomposizioneConcavo(n, limite);
        ASSERT_GE(n, 8) << "one piece per notch at least";
        VerificaScomposizione(sega, denti);
    }
}

TEST(ScPoligono, RandomStarShapedPolygons)
{
    std::mt19937 g(4242);
    std::uniform_real_distribution<double> ang(0.0, 2.0 * std::numbers::pi);
    std::uniform_real_distribution<double> rag(0.5, 4.0);
    int provati = 0;
    for (int prova = 0; prova < 600; ++prova) {
        const int nv = 4 + prova % 20;
        std::vector<double> a(static_cast<size_t>(nv));
        for (double& t : a)
            t = ang(g);
        std::sort(a.begin(), a.end());
        std::vector<cPointR> p;
        for (const double t : a) {
            const double r = rag(g);
            p.emplace_back(r * std::cos(t), r * std::sin(t));
        }
        const cPoligono P(p.data(), nv);
        if (P.Check() == 0 || P.IsConvesso())
            continue;
        ++provati;
        int n = 0;
        const std::vector<cPoligono> pezzi = cScPoligono(P).ScomposizioneConcavo(n, 0);
        ASSERT_GT(n, 1) << "polygon " << prova;
        VerificaScomposizione(P, pezzi);
    }
    EXPECT_GT(provati, 400);
}
