#include "linalg/U_Parabola3P.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

TEST(Parabola3P, ThroughThreePoints)
{
    struct Caso {
        const char* nome;
        cPointR p1, p2, p3;
        double a, b, c;
        double tol = 1e-9;   // on the curve and on the scaled coefficients
    };
    const std::vector<Caso> casi = {
        {"worked example", {0, 1}, {1, 2}, {2, 5}, 1, 0, 1},
        {"zero abscissa in the middle", {-1, 4}, {0, 1}, {2, 1}, 1, -2, 1},
        {"zero abscissa first", {0, 3}, {1, 2}, {-2, 11}, 1, -2, 3},
        {"straight line", {1, 1}, {2, 2}, {3, 3}, 0, 1, 0},
        {"far from the origin", {1000, 0}, {1001, 1}, {1002, 4}, 1, -2000, 1000000},
        // Project coordinates: large abscissas, ordinary spacing. The monomial form loses about
        // ten digits here, but the system is regular.
        {"project coordinates", {500000, 0}, {500010, 100}, {500020, 400}, 1, -1000000, 250000000000, 1e-3},
        // Tiny abscissa: a first pivot of 1e-14 is small, not singular.
        {"tiny abscissa", {1e-7, 1e-14}, {1, 1}, {2, 4}, 1, 0, 0},
    };
    for (const Caso& k : casi) {
        double a = -9, b = -9, c = -9;
        ASSERT_EQ(CoefficientiParabola(k.p1, k.p2, k.p3, a, b, c), 1) << k.nome;
        // The curve passes through the points; the coefficients are compared scaled.
        for (const cPointR& p : {k.p1, k.p2, k.p3}) EXPECT_NEAR(a * p.x * p.x + b * p.x + c, p.y, k.tol) << k.nome;
        EXPECT_NEAR(a, k.a, k.tol) << k.nome;
        EXPECT_NEAR(b / (std::fabs(k.b) + 1), k.b / (std::fabs(k.b) + 1), k.tol) << k.nome;
        EXPECT_NEAR(c / (std::fabs(k.c) + 1), k.c / (std::fabs(k.c) + 1), k.tol) << k.nome;
    }
}

TEST(Parabola3P, SingularSystemsAreReported)
{
    struct Caso {
        const char* nome;
        cPointR p1, p2, p3;
    };
    const std::vector<Caso> casi = {
        {"two equal abscissas", {1, 1}, {1, 2}, {3, 5}},
        {"two zero abscissas", {0, 1}, {0, 2}, {3, 5}},
        {"all equal", {2, 1}, {2, 1}, {2, 1}},
        // Equal to one part in 1e13 far from the origin: no absolute pivot test sees it.
        {"nearly equal, far away", {1e6, 1}, {1e6 + 1e-7, 2}, {2e6, 3}},
    };
    for (const Caso& k : casi) {
        double a = -9, b = -9, c = -9;
        EXPECT_EQ(CoefficientiParabola(k.p1, k.p2, k.p3, a, b, c), 0) << k.nome;
        EXPECT_EQ(a, 0) << k.nome;
        EXPECT_EQ(b, 0) << k.nome;
        EXPECT_EQ(c, 0) << k.nome;
    }
}
