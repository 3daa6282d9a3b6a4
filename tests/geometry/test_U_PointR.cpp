#include "geometry/U_PointR.h"

#include "FlussiProva.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

using vstest::TextOf;

TEST(PointR, SamePointBelowSquaredDistance1e16)
{
    const cPointR o(0, 0);
    EXPECT_TRUE(o && cPointR(0.9e-8, 0));
    EXPECT_FALSE(o && cPointR(1.1e-8, 0));
    EXPECT_TRUE(cPointR(5, 5) && cPointR(5 + 0.6e-8, 5 - 0.6e-8));    // 0.72e-16
    EXPECT_FALSE(cPointR(5, 5) && cPointR(5 + 0.8e-8, 5 - 0.8e-8));   // 1.28e-16
    EXPECT_FALSE(cPointR(1, 2) == cPointR(1, 2 + 1e-12));
    EXPECT_TRUE(cPointR(1, 2) != cPointR(1, 2 + 1e-12));
}

TEST(PointR, ProductsAndComponentOperators)
{
    const cPointR a(1, 2), b(3, 4);
    EXPECT_EQ(a ^ b, -2.0);
    EXPECT_EQ(a * b, 11.0);
    EXPECT_EQ(a | b, cPointR(2, 3));
    EXPECT_EQ(a + b, cPointR(4, 6));
    EXPECT_EQ(a - b, cPointR(-2, -2));
    EXPECT_EQ(a * 2.0, cPointR(2, 4));
    EXPECT_EQ(cPointR(1, 5) << cPointR(3, 4), cPointR(1, 4));
    EXPECT_EQ(cPointR(1, 5) >> cPointR(3, 4), cPointR(3, 5));
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(cPointR(3, 4) == 5.0);
    EXPECT_TRUE(cPointR(3, 4) > 4.99);
    EXPECT_EQ(fabs(cPointR(-1, -2)), cPointR(1, 2));
    EXPECT_EQ(-a, cPointR(-1, -2));
    EXPECT_EQ(a, cPointR(1, 2));   // unary minus leaves its operand
}

TEST(PointR, DirectionRelations)
{
    EXPECT_TRUE(cPointR(2, 0) || cPointR(5, 0));
    EXPECT_FALSE(cPointR(2, 0) || cPointR(-5, 0));
    EXPECT_TRUE(cPointR(0, 2) % cPointR(0, -5));
    EXPECT_FALSE(cPointR(0, 2) % cPointR(1e-6, 1));
    EXPECT_TRUE(cPointR(1, 0) & cPointR(0, 3));
    EXPECT_FALSE(cPointR(1, 0) & cPointR(1e-10, 3));
}

TEST(PointR, AngleAndQuadrant)
{
    const double pi = std::numbers::pi;
    EXPECT_DOUBLE_EQ(cPointR(0, 0).Angle(), pi / 2);
    EXPECT_DOUBLE_EQ(cPointR(0, -1).Angle(), -pi / 2);
    EXPECT_DOUBLE_EQ(cPointR(-1, 0).Angle(), pi);
    EXPECT_DOUBLE_EQ(cPointR(1, 1).Angle(), pi / 4);

    struct Case {
        cPointR p;
        int result, axis;
    } cases[] = {
        {{0, 0}, -1, 0},   {{-3, 0}, -1, -1}, {{3, 0}, -1, 1},  {{0, 5}, -1, 2}, {{0, -5}, -1, -2},
        {{1, 1}, 0, 0},    {{-1, 1}, 1, 0},   {{-1, -1}, 2, 0}, {{1, -1}, 3, 0}, {{1e-9, 2e-9}, -1, 0},
    };
    for (const Case& c : cases) {
        int axis = 99;
        EXPECT_EQ(c.p.Quadrante(axis), c.result) << c.p.x << "," << c.p.y;
        EXPECT_EQ(axis, c.axis) << c.p.x << "," << c.p.y;
    }
    int axis = 0;
    const cPointR o(10, 10);
    EXPECT_EQ(cPointR(9, 11).Quadrante(axis, &o), 1);
}

TEST(PointR, RoundingAndUnitVectors)
{
    cPointR p(1.231, -1.239);
    p.Round(2);
    EXPECT_DOUBLE_EQ(p.x, 1.24);
    EXPECT_DOUBLE_EQ(p.y, -1.23);
    cPointR q(1e-7, -2);
    q.Arrotonda(1e-6);
    EXPECT_EQ(q, cPointR(0, -2));

    EXPECT_EQ(cPointR(1, 0).Ortho(), cPointR(0, -1));
    EXPECT_EQ(cPointR(0, 2).Ortho(), cPointR(1, 0));
    EXPECT_EQ(cPointR(3, 4).Vers(), cPointR(0.6, 0.8));
    EXPECT_EQ(cPointR(0, 0).Vers(), cPointR(0, 0));    // no NaN for the zero vector
    EXPECT_EQ(cPointR(0, 0).Ortho(), cPointR(0, 0));
    EXPECT_TRUE(cPointR(1e-7, -1e-7).IsNull(1e-6));
    EXPECT_FALSE(cPointR(1e-6, 0).IsNull(1e-6));        // strict
    EXPECT_DOUBLE_EQ(cPointR(-7, 3).Cmax(), 7);
    EXPECT_EQ(cPointR(5, -1).Cmaxmin(), cPointR(-1, 5));
}

TEST(PointR, LocalFrameRoundTrip)
{
    const cPointR axes[] = {{1, 0}, {0, 3}, {-2, 5}, {1e-3, -7}};
    const cPointR pts[] = {{0, 0}, {3, -4}, {-100.5, 2000.25}};
    const cPointR o(10, -3);
    for (const cPointR& d : axes)
        for (const cPointR& p : pts) {
            const cPointR back = d.ToGlobale(d.ToLocale(p, o), o);
            EXPECT_NEAR(back.x, p.x, 1e-9);
            EXPECT_NEAR(back.y, p.y, 1e-9);
        }
    // The second local axis is the first turned counter-clockwise.
    const cPointR l = cPointR(0, 2).ToLocale(cPointR(-1, 3), cPointR(0, 0));
    EXPECT_DOUBLE_EQ(l.x, 3);
    EXPECT_DOUBLE_EQ(l.y, 1);
}

TEST(PointR, ScreenPointAndText)
{
    EXPECT_EQ(cPointR(1.24, -1.26).ToTPoint(10), TPoint(12, -13));
    EXPECT_EQ(cPointR(0.5, -0.5).ToTPoint(1), TPoint(1, 0));
    EXPECT_EQ(cPointR(1e12, -1e12).ToTPoint(1), TPoint(INT32_MAX, INT32_MIN));
    EXPECT_EQ(cPointR(1.5, 2).Stringa(3, ';'), "1.500;2.000");
    EXPECT_EQ(cPointR(-1.25, 0.004).Stringa(0, ' '), "-1 0");
    EXPECT_EQ(cPointR(TPoint(3, -4)), cPointR(3, -4));
    const double v[] = {7, 8};
    EXPECT_EQ(PointR(v), cPointR(7, 8));
    EXPECT_EQ(PointR(2.5), cPointR(2.5, 2.5));
}

TEST(PointR, TextRecordRoundTrip)
{
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(cPointR(1.5, -2).SaveToTextFile(f, 1));
    EXPECT_TRUE(cPointR(3, 4).SaveToTextFile(f, 0));
    EXPECT_EQ(TextOf(f), "1.500000  -2.000000\n3.000000  4.000000  ");
    std::rewind(f);
    cPointR a, b, c;
    EXPECT_EQ(a.ReadFromTextFile(f, 1), 2);
    EXPECT_EQ(b.ReadFromTextFile(f, 0), 2);
    EXPECT_EQ(c.ReadFromTextFile(f, 1), 0);
    EXPECT_EQ(a, cPointR(1.5, -2));
    EXPECT_EQ(b, cPointR(3, 4));
    std::fclose(f);
}

TEST(PointR, ArrayHelpers)
{
    const cPointR src[] = {{0, 0}, {1, 1}, {2, 2.000000001}};
    EXPECT_EQ(PuntiAllineati(src[0], src[1], src[2]), 1);
    EXPECT_EQ(PuntiAllineati(src[0], src[1], cPointR(2, 2.1)), 0);
    EXPECT_EQ(PuntiAllineati(src[0], src[1], cPointR(0, 5e-7)), 1);   // c on a

    EXPECT_EQ(PuntoEsiste(cPointR(1, 1 + 5e-7), 3, src), 1);
    EXPECT_EQ(PuntoEsiste(cPointR(1, 1 + 2e-6), 3, src), -1);

    const std::vector<cPointR> scaled = VectorP(2, src + 1, 2.0);
    EXPECT_EQ(scaled, (std::vector<cPointR>{{2, 2}, {4, 4.000000002}}));
    EXPECT_TRUE(VectorP(0, src).empty());
    EXPECT_EQ(VectorP(2, nullptr, 3.0), (std::vector<cPointR>{{0, 0}, {0, 0}}));
    std::vector<cPointR> r = {{1, 1}};
    ReallocP(3, r, 1);
    EXPECT_EQ(r, (std::vector<cPointR>{{1, 1}, {0, 0}, {0, 0}}));
    EXPECT_EQ(MatrixP(2, 3)[1].size(), 3u);
}
