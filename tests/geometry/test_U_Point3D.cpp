#include "geometry/U_Point3D.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {
void ExpectNear(const cPoint3D& a, const cPoint3D& b, double tol = 1e-12)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(Point3D, SamePointBelowDistance1e9)
{
    const cPoint3D o;
    EXPECT_TRUE(o && cPoint3D(0, 0, 0.9e-9));
    EXPECT_FALSE(o && cPoint3D(0, 0, 1.1e-9));
    EXPECT_TRUE(o && cPoint3D(0.5e-9, 0.5e-9, 0.5e-9));    // distance 0.87e-9
    EXPECT_FALSE(o && cPoint3D(0.6e-9, 0.6e-9, 0.6e-9));   // distance 1.04e-9
}

TEST(Point3D, Operators)
{
    EXPECT_EQ(cPoint3D(1, 0, 0) ^ cPoint3D(0, 1, 0), cPoint3D(0, 0, 1));
    EXPECT_EQ(cPoint3D(1, 2, 3) * cPoint3D(4, 5, 6), 32.0);
    EXPECT_EQ(cPoint3D(1, 2, 3) || cPoint3D(4, 5, 6), cPoint3D(4, 10, 18));
    EXPECT_EQ(cPoint3D(1, 2, 3) | cPoint3D(3, 4, 5), cPoint3D(2, 3, 4));
    EXPECT_EQ(cPoint3D(1, 5, 3) << cPoint3D(2, 4, 3), cPoint3D(1, 4, 3));
    EXPECT_EQ(cPoint3D(1, 5, 3) >> cPoint3D(2, 4, 3), cPoint3D(2, 5, 3));
    EXPECT_TRUE(cPoint3D(0, 0, 2) > cPoint3D(1, 1, 1));
    cPoint3D p(7, 8, 9);
    p = cPointR(1, 2);
    EXPECT_EQ(p, cPoint3D(1, 2, 9));   // z kept
    EXPECT_EQ(PointRx(cPoint3D(1, 2, 3)), cPointR(1, 3));
    EXPECT_EQ(PointRy(cPoint3D(1, 2, 3)), cPointR(-3, 2));
    EXPECT_EQ(PointRyy(cPoint3D(1, 2, 3)), cPointR(2, 3));
    EXPECT_EQ(cPoint3D(1, 2, 3).P2(2), cPointR(2, 4));
    EXPECT_EQ(cPoint3D(5, cPointR(6, 7)), cPoint3D(5, 6, 7));

    double r0[] = {1, 2, 0}, r1[] = {0, 1, 0}, r2[] = {0, 0, 3};
    double* rows[] = {r0, r1, r2};
    EXPECT_EQ(rows * cPoint3D(1, 1, 1), cPoint3D(3, 1, 3));
    EXPECT_EQ(rows ^ cPoint3D(1, 1, 1), cPoint3D(1, 3, 3));
}

TEST(Point3D, CylindricalAndSphericalCoordinates)
{
    struct Case {
        cPoint3D p, cl;
    } cyl[] = {
        {{0, 2, 5}, {2, 90, 5}}, {{-3, 0, 1}, {3, 180, 1}}, {{1, -1, 0}, {std::sqrt(2.0), 315, 0}},
        {{0, -4, 0}, {4, 270, 0}}, {{0, 0, 8}, {0, 0, 8}},   {{2, 0, 0}, {2, 0, 0}},
    };
    for (const Case& c : cyl) {
        ExpectNear(c.p.ToCl(1), c.cl);
        ExpectNear(c.cl.ClToCart(1), c.p);
    }
    ExpectNear(cPoint3D(0, 2, 5).ToCl(0), cPoint3D(2, std::numbers::pi / 2, 5));

    ExpectNear(cPoint3D(0, 0, -2).ToSf(1), cPoint3D(2, 0, 180));
    ExpectNear(cPoint3D(0, 0, 2).ToSf(1), cPoint3D(2, 0, 0));
    ExpectNear(cPoint3D(2, 0, 90).SfToCart(1), cPoint3D(2, 0, 0));
    const cPoint3D p(1, -2, 3);
    ExpectNear(p.ToSf(1).SfToCart(1), p);
    ExpectNear(p.ToSf(0).SfToCart(0), p);
    ExpectNear(cPoint3D(0, -1, 1).ToSf(1), cPoint3D(std::sqrt(2.0), 270, 45));
}

TEST(Point3D, Perpendiculars)
{
    struct Case {
        cPoint3D p, orthoH, ortho;
    } cases[] = {
        {{0, 0, 1}, {1, 0, 0}, {1, 0, 0}},   {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
        {{3, 0, 1}, {0, 1, 0}, {0, 1, 0}},   {{0, -2, 1}, {1, 0, 0}, {1, 0, 0}},
        {{1, 1, 0}, {-1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0}, {0, 0, 1}},
        {{0, 0, -1}, {-1, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        ExpectNear(c.p.OrthoH(), c.orthoH);
        ExpectNear(c.p.Ortho(), c.ortho);
    }
    const cPoint3D v(1, 2, 2);
    EXPECT_NEAR(v.Ortho() * v, 0.0, 1e-15);
    ExpectNear(v.Ortho(), cPoint3D(-2.0 / 3, 1.0 / 3, 0));
}

TEST(Point3D, QuadrantAndPredicates)
{
    int k = 9, onPlane = 9;
    EXPECT_EQ(cPoint3D(1, 1, 0).Quadrante(k, onPlane), 0);
    EXPECT_EQ(onPlane, 1);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(cPoint3D(0, 0, 0).Quadrante(k, onPlane), -1);
    EXPECT_EQ(onPlane, 0);
    EXPECT_EQ(cPoint3D(-1, -1, 5).Quadrante(k, onPlane), 2);
    EXPECT_EQ(onPlane, 0);
    EXPECT_EQ(cPoint3D(0, 3, 0).Quadrante(k, onPlane), -1);
    EXPECT_EQ(onPlane, 1);

    EXPECT_TRUE(cPoint3D(0, 5, 1e-7).Mono());
    EXPECT_FALSE(cPoint3D(1, 1, 0).Mono());
    EXPECT_FALSE(cPoint3D(0, 0, 0).Mono());
    EXPECT_TRUE(cPoint3D(1e21, 1e21, 1e21).IsInfinito());
    cPoint3D inf;
    inf.Infinito();
    EXPECT_TRUE(inf.IsInfinito());
    EXPECT_TRUE(cPoint3D(1, 1, 1).IsMinore(cPoint3D(2, 2, 2)));
    EXPECT_FALSE(cPoint3D(1, 2, 1).IsMinore(cPoint3D(2, 2, 2)));
    EXPECT_TRUE(cPoint3D(1, 2, 1).IsMinoreE(cPoint3D(2, 2, 2)));
    EXPECT_TRUE(cPoint3D(3, 0, 0).IsMaggioreOr(cPoint3D(2, 2, 2)));
}

TEST(Point3D, RoundingExtremesAndSigns)
{
    const cPoint3D p(0.11, -0.19, 2);
    const cPoint3D r = p.Round(1);
    EXPECT_DOUBLE_EQ(r.x, 0.2);
    EXPECT_DOUBLE_EQ(r.y, -0.1);
    EXPECT_DOUBLE_EQ(r.z, 2);
    EXPECT_EQ(p, cPoint3D(0.11, -0.19, 2));

    cPoint3D a(1, -5, 3);
    a.Rmaxsgn(cPoint3D(-2, 5, 1));
    EXPECT_EQ(a, cPoint3D(-2, -5, 3));   // equal magnitudes keep this point's value
    cPoint3D b(1, -5, 3);
    b.Rminsgn(cPoint3D(-2, 4, 1));
    EXPECT_EQ(b, cPoint3D(1, 4, 1));
    EXPECT_DOUBLE_EQ(cPoint3D(1, -5, 3).MaxC(), 3);
    EXPECT_DOUBLE_EQ(cPoint3D(1, -5, 3).MinC(), -5);
    EXPECT_DOUBLE_EQ(cMax(cPoint3D(1, -5, 3)), 5);
    EXPECT_DOUBLE_EQ(cMin(cPoint3D(1, -5, 3)), 1);
    cPoint3D pos, neg;
    cPoint3D(1, -2, 0).AddSgn(pos, neg);
    EXPECT_EQ(pos, cPoint3D(1, 0, 0));
    EXPECT_EQ(neg, cPoint3D(0, -2, 0));
    EXPECT_EQ(cPoint3D(0, 0, 0).Vers(), cPoint3D());
    EXPECT_EQ(cPoint3D(3, 0, 4).VersPV(), cPointR(0.6, 0.8));
}

TEST(Point3D, Collinearity)
{
    const cPoint3D a(0, 0, 0), b(1, 1, 1);
    EXPECT_EQ(PuntiAllineati(a, b, cPoint3D(2, 2, 2), 1e-8), 1);
    EXPECT_EQ(PuntiAllineati(a, b, cPoint3D(2, 2, 2.1), 1e-8), 0);
    EXPECT_EQ(PuntiAllineati(a, b, cPoint3D(5e-6, 0, 0), 1e-8), 1);   // c close to a
}

TEST(Point3D, MatrixDeterminantAndInverse)
{
    const cMatrix3D id = Matrix3D(cPoint3D(1, 0, 0), cPoint3D(0, 1, 0), cPoint3D(0, 0, 1));
    EXPECT_EQ(id.Invert(), id);
    const cMatrix3D sing = Matrix3D(cPoint3D(1, 2, 3), cPoint3D(1, 2, 3), cPoint3D(0, 1, 0));
    EXPECT_EQ(sing.Det(), 0.0);
    EXPECT_EQ(sing.Invert(), cMatrix3D());

    const cMatrix3D m = Matrix3D(cPoint3D(2, 0, 1), cPoint3D(1, 3, 2), cPoint3D(1, 1, 2));
    EXPECT_DOUBLE_EQ(m.Det(), 6.0);
    const cMatrix3D inv = m.Invert();
    const cPoint3D p(1, -2, 0.5);
    ExpectNear(inv * (m * p), p);
    EXPECT_EQ(m * cPoint3D(1, 0, 0), cPoint3D(2, 1, 1));   // first column
    EXPECT_TRUE(m != id);
}

TEST(Point3D, Text)
{
    EXPECT_EQ(cPoint3D(1, 2.5, -3).Stringa(2, ';'), "1.00;2.50;-3.00");
}

TEST(Point3D, ComparatorsSortWithQsort)
{
    std::vector<cPoint3D> v = {{1, 2, 3}, {1, 1, 9}, {0, 5, 5}, {1, 1, 2}, {1, 1, 2}};
    std::qsort(v.data(), v.size(), sizeof(cPoint3D), sort_xyz);
    EXPECT_EQ(v, (std::vector<cPoint3D>{{0, 5, 5}, {1, 1, 2}, {1, 1, 2}, {1, 1, 9}, {1, 2, 3}}));
    EXPECT_EQ(sort_xyz(&v[1], &v[2]), 0);
    EXPECT_EQ(sort_xy(&v[1], &v[3]), 0);
    std::qsort(v.data(), v.size(), sizeof(cPoint3D), Lsort_Zinv);
    EXPECT_EQ(v.front().z, 9);
    EXPECT_EQ(v.back().z, 2);
}
