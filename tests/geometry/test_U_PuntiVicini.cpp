// Removal of near points: the grid form against the pairwise form, and the cases at the limit.

#include "geometry/U_PuntiVicini.h"

#include <gtest/gtest.h>

#include <random>

namespace {

Lista<cPoint3D> Punti(std::initializer_list<cPoint3D> l)
{
    Lista<cPoint3D> r;
    for (const cPoint3D& p : l) r.Add(p);
    return r;
}

TEST(PuntiVicini, CasesAtTheLimit)
{
    struct Caso {
        const char* nome;
        Lista<cPoint3D> punti;
        double d;
        int tolti;
        std::vector<double> xRestanti;
    };
    const Caso casi[] = {
        {"the third is 0.06 from the first", Punti({{0, 0, 0}, {0.03, 0, 0}, {0.06, 0, 0}}), 0.05, 1, {0, 0.06}},
        {"exactly at the distance both stay", Punti({{0, 0, 0}, {0.05, 0, 0}}), 0.05, 0, {0, 0.05}},
        {"distance 0 removes nothing", Punti({{1, 1, 0}, {1, 1, 5}}), 0.0, 0, {1, 1}},
        {"elevations ignored", Punti({{1, 1, 0}, {1, 1, 5}, {3, 1, 0}}), 0.5, 1, {1, 3}},
        {"negative coordinates across cells", Punti({{-0.01, -0.01, 0}, {0.01, 0.01, 0}}), 0.05, 1, {-0.01}},
        {"huge coordinates fall back", Punti({{1e300, 0, 0}, {1e300, 0, 1}}), 1e-300, 1, {1e300}},
    };
    for (const Caso& c : casi) {
        Lista<cPoint3D> a = c.punti;
        EXPECT_EQ(EliminaPuntiVicini(a, c.d), c.tolti) << c.nome;
        ASSERT_EQ(a.count, static_cast<int>(c.xRestanti.size())) << c.nome;
        for (int i = 0; i < a.count; ++i) EXPECT_DOUBLE_EQ(a[i].x, c.xRestanti[static_cast<size_t>(i)]) << c.nome;
    }
}

TEST(PuntiVicini, GridMatchesPairwiseOnRandomPoints)
{
    std::mt19937_64 g(12345);
    for (double d : {0.05, 0.5, 2.0}) {
        std::uniform_real_distribution<double> u(-30.0, 70.0);
        Lista<cPoint3D> a;
        for (int i = 0; i < 10000; ++i) a.Add(cPoint3D(u(g), u(g), u(g)));
        // Some exact and near duplicates.
        for (int i = 0; i < 500; ++i) a.Add(cPoint3D(a[i].x + d * 0.999, a[i].y, 0.0));
        Lista<cPoint3D> b = a;
        const int ta = EliminaPuntiVicini(a, d);
        const int tb = EliminaPuntiViciniSemplice(b, d);
        EXPECT_GT(tb, 0) << d;
        ASSERT_EQ(ta, tb) << d;
        ASSERT_EQ(a.count, b.count);
        for (int i = 0; i < a.count; ++i) {
            EXPECT_EQ(a[i].x, b[i].x);
            EXPECT_EQ(a[i].y, b[i].y);
            EXPECT_EQ(a[i].z, b[i].z);
        }
    }
}

} // namespace
