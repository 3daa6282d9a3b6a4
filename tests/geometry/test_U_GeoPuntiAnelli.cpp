#include "geometry/U_GeoPunti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

void ExpectPoint(const cPointR& got, double x, double y, double tol = 1e-12)
{
    EXPECT_NEAR(got.x, x, tol);
    EXPECT_NEAR(got.y, y, tol);
}

std::vector<cPointR> Scalato(std::vector<cPointR> p, double s)
{
    for (cPointR& q : p)
        q *= s;
    return p;
}

const std::vector<cPointR> kQuadrato = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const std::vector<cPointR> kElle = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

// ================================================================ area and moments
TEST(GeoPuntiAnelli, SquareAreaCentroidAndMoments)
{
    cPointR c;
    double a = 0;
    EXPECT_DOUBLE_EQ(Area(kQuadrato.data(), 4, &c), 1.0);
    ExpectPoint(c, 0.5, 0.5);
    const cPoint3D m = MomentiBaricentro(kQuadrato.data(), 4, &c, &a);
    EXPECT_DOUBLE_EQ(a, 1.0);
    EXPECT_NEAR(m.x, 1.0 / 12, 1e-15);
    EXPECT_NEAR(m.y, 1.0 / 12, 1e-15);
    EXPECT_NEAR(m.z, 0.0, 1e-15);

    std::vector<cPointR> orario = kQuadrato;
    OrarioToAntiorario(orario.data(), 4);
    EXPECT_DOUBLE_EQ(Area(orario.data(), 4, &c), -1.0);
    ExpectPoint(c, 0.5, 0.5);
    EXPECT_NEAR(MomentiBaricentro(orario.data(), 4, &c).x, -1.0 / 12, 1e-15);
}

TEST(GeoPuntiAnelli, RectangleProductMomentAboutItsCentroid)
{
    // A 4 x 2 rectangle away from the origin: Ixx = b h^3 / 12 style values about the centroid.
    const cPointR r[] = {{10, 5}, {14, 5}, {14, 7}, {10, 7}};
    cPointR c;
    const cPoint3D m = MomentiBaricentro(r, 4, &c);
    ExpectPoint(c, 12, 6);
    EXPECT_NEAR(m.x, 2.0 * 64 / 12, 1e-9);   // integral of x^2: h b^3 / 12
    EXPECT_NEAR(m.y, 4.0 * 8 / 12, 1e-9);
    EXPECT_NEAR(m.z, 0.0, 1e-9);
}

TEST(GeoPuntiAnelli, DegenerateRingsHaveNoArea)
{
    cPointR c(9, 9);
    const cPointR due[] = {{0, 0}, {3, 3}, {0, 0}};
    EXPECT_EQ(Area(due, 3, &c), 0.0);
    ExpectPoint(c, 0, 0);
    c = cPointR(9, 9);
    EXPECT_EQ(Area(due, 0, &c), 0.0);
    ExpectPoint(c, 0, 0);
}

TEST(GeoPuntiAnelli, SectionWithHole)
{
    const std::vector<cPointR> esterno = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const std::vector<cPointR> foroOrario = {{1, 1}, {1, 3}, {3, 3}, {3, 1}};
    const std::vector<cPointR> foroAntiorario = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    const int counts[] = {4, 4};

    const cPointR* anelli[] = {esterno.data(), foroOrario.data()};
    const cCaratteristicheSezione s = Area(2, anelli, counts);
    EXPECT_DOUBLE_EQ(s.area, 12.0);
    ExpectPoint(s.baricentro, 2, 2);
    EXPECT_NEAR(s.Jxx, 256.0 / 12 - 16.0 / 12, 1e-12);
    EXPECT_NEAR(s.Jyy, 20.0, 1e-12);
    EXPECT_NEAR(s.Jxy, 0.0, 1e-12);
    EXPECT_NEAR(s.Sx, 24.0, 1e-12);
    EXPECT_EQ(s.riservato1, 0.0);

    const cPointR* anelli2[] = {esterno.data(), foroAntiorario.data()};
    EXPECT_DOUBLE_EQ(Area(2, anelli2, counts).area, 20.0);

    // Rings with no points are skipped; no rings give the empty record.
    const int counts0[] = {4, 0};
    EXPECT_DOUBLE_EQ(Area(2, anelli, counts0).area, 16.0);
    EXPECT_EQ(Area(2, nullptr, counts).area, 0.0);
}

TEST(GeoPuntiAnelli, PropertiesInARotatedFrame)
{
    const std::vector<cPointR> r = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    const cPointR* anelli[] = {r.data()};
    const int counts[] = {4};
    cPointR c, s;
    double ixy = 1;
    // Frame at (1, 1) turned by 90 degrees: local x = global y - 1, local y = 1 - global x.
    const double a = GetCaratteristicheSezione(cPointR(1, 1), 90, 1, anelli, counts, &c, &s, &ixy);
    EXPECT_NEAR(a, 8.0, 1e-12);
    ExpectPoint(c, 0, -1, 1e-12);
    ExpectPoint(s, 0, -8, 1e-12);
    EXPECT_NEAR(ixy, 0.0, 1e-12);
    // Turned by 45 degrees the product moment of the 4 x 2 rectangle is (Iyy - Ixx) / 2.
    GetCaratteristicheSezione(cPointR(0, 0), 45, 1, anelli, counts, &c, &s, &ixy);
    EXPECT_NEAR(std::fabs(ixy), (2.0 * 64 / 12 - 4.0 * 8 / 12) / 2, 1e-9);
}

// ================================================================ orientation and rotation
TEST(GeoPuntiAnelli, Reversal)
{
    cPointR p[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    OrarioToAntiorario(p, 4);
    EXPECT_EQ(p[0].x, 0);
    EXPECT_EQ(p[1].x, 3);
    EXPECT_EQ(p[2].x, 2);
    EXPECT_EQ(p[3].x, 1);

    const cPointR src[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    cPointR dst[4];
    OrarioToAntiorario(src, dst, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dst[i].x, 3 - i);

    cPoint3D q[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
    OrarioToAntiorario(q, 3);
    EXPECT_EQ(q[1].z, 2);
    TPoint t[] = {{0, 0}, {1, 1}, {2, 2}};
    OrarioToAntiorario(t, 3);
    EXPECT_EQ(t[1], TPoint(2, 2));
}

TEST(GeoPuntiAnelli, RotationIsClockwise)
{
    std::vector<cPointR> p = {{1, 1}, {2, 1}, {1, 3}};
    RuotaPoligono(3, p.data(), std::numbers::pi / 2);   // about p[0]
    ExpectPoint(p[0], 1, 1);
    ExpectPoint(p[1], 1, 0);
    ExpectPoint(p[2], 3, 1);
    const cPointR centro(0, 0);
    std::vector<cPointR> q = {{1, 0}};
    RuotaPoligono(1, q.data(), std::numbers::pi / 2, &centro);
    ExpectPoint(q[0], 0, -1);
}

// ================================================================ shape tests
TEST(GeoPuntiAnelli, ReflexVertices)
{
    struct Case {
        const char* name;
        std::vector<cPointR> ring;
        std::vector<int> reflex;
    };
    const Case cases[] = {
        {"square", kQuadrato, {}},
        {"L", kElle, {3}},
        // Sides of 100 m and more: the unnormalised cross product times 1e6 no longer fits
        // a 32-bit int, yet the reflex vertex is still the only one found.
        {"L x100", Scalato(kElle, 100), {3}},
        {"L x1e4", Scalato(kElle, 1e4), {3}},
        // A small absolute threshold decides nearly straight vertices, as before.
        {"notch 4e-7", {{0, 0}, {1, 0}, {2, -4e-7}, {2, 1}, {0, 1}}, {}},
        {"notch 6e-7", {{0, 0}, {1, 0}, {2, -6e-7}, {2, 1}, {0, 1}}, {1}},
        // Sides of 100 km barely turning right: the cross product -1e-6 still counts.
        {"long notch", {{0, 0}, {1e5, 0}, {2e5, -1e-11}, {2e5, 1e5}, {0, 1e5}}, {1}},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.ring.size());
        std::vector<int> idx(static_cast<size_t>(n), -1);
        const int k = GetConcavita(c.ring.data(), n, idx.data());
        ASSERT_EQ(k, static_cast<int>(c.reflex.size())) << c.name;
        for (int i = 0; i < k; ++i)
            EXPECT_EQ(idx[static_cast<size_t>(i)], c.reflex[static_cast<size_t>(i)]) << c.name;
    }
    EXPECT_EQ(GetConcavita(nullptr, 0, nullptr), 0);
}

TEST(GeoPuntiAnelli, ReflexVertexByUnitVectors)
{
    EXPECT_TRUE(PuntoConcavita(kElle.data(), 6, 3));
    EXPECT_FALSE(PuntoConcavita(kElle.data(), 6, 2));
    EXPECT_FALSE(PuntoConcavita(kElle.data(), 6, 0));   // previous vertex is the last
    const std::vector<cPointR> big = Scalato(kElle, 1e4);
    EXPECT_TRUE(PuntoConcavita(big.data(), 6, 3));
}

TEST(GeoPuntiAnelli, CrossingSides)
{
    const cPointR farfalla[] = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    EXPECT_TRUE(IntersezioneLatiPoligono(farfalla, 4));
    EXPECT_FALSE(IntersezioneLatiPoligono(kQuadrato.data(), 4));
    EXPECT_FALSE(IntersezioneLatiPoligono(kElle.data(), 6));
    const cPointR triangolo[] = {{0, 0}, {2, 0}, {1, 1}};
    EXPECT_FALSE(IntersezioneLatiPoligono(triangolo, 3));
}

TEST(GeoPuntiAnelli, LongestSide)
{
    double lmax = 0, lmin = 0;
    const cPointR r[] = {{0, 0}, {3, 0}, {3, 4}, {0, 1}};
    EXPECT_EQ(LatoPoligonoMax(r, 4, &lmax, &lmin), 2);   // sides 3, 4, sqrt 18, 1
    EXPECT_DOUBLE_EQ(lmax, std::sqrt(18.0));
    EXPECT_DOUBLE_EQ(lmin, 1.0);
    const cPointR rombo[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_EQ(LatoPoligonoMax(rombo, 4, &lmax, nullptr), 0);
    EXPECT_EQ(LatoPoligonoMax(nullptr, 0, &lmax, &lmin), -1);
    EXPECT_EQ(lmax, -1.0);
    EXPECT_EQ(lmin, 1e10);
}

// ================================================================ points on the outline
TEST(GeoPuntiAnelli, PointsOnTheOutline)
{
    struct Case {
        cPointR P;
        int index;
        int atVertex;
    };
    const Case cases[] = {
        {{1.5, 1}, 2, 0},          // middle of side 2
        {{1, 1}, 3, 1},            // p[3], found as the end of side 2
        {{0, 0}, 0, 1},
        {{1, 1 + 9e-6}, 3, 1},     // within 1e-5 of the vertex
        {{1.5, 1 + 9e-6}, 2, 0},
        {{1.5, 1 + 2e-5}, -1, 1},
        {{0, 1}, 5, 0},            // on the closing side 5 -> 0
        {{5, 5}, -1, 1},
    };
    for (const Case& c : cases) {
        int v = -1;
        EXPECT_EQ(PuntoContorno(c.P, kElle.data(), 6, &v), c.index) << c.P.x << ", " << c.P.y;
        EXPECT_EQ(v, c.atVertex) << c.P.x << ", " << c.P.y;
    }
    // A repeated vertex (a side of no length) does not catch points elsewhere.
    const cPointR doppio[] = {{0, 0}, {2, 0}, {2, 0}, {2, 2}};
    int v = -1;
    EXPECT_EQ(PuntoContorno(cPointR(3, 0), doppio, 4, &v), -1);
    EXPECT_EQ(PuntoContorno(cPointR(2, 1), doppio, 4, &v), 2);
}

TEST(GeoPuntiAnelli, InsertingAPointOnTheOutline)
{
    std::vector<cPointR> r = kQuadrato;
    EXPECT_EQ(AggiungiPuntoContorno(cPointR(1, 1), r), 4);   // a vertex: unchanged
    EXPECT_EQ(AggiungiPuntoContorno(cPointR(2, 2), r), 4);   // off the outline
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(AggiungiPuntoContorno(cPointR(1, 0.5), r), 5);
    ASSERT_EQ(r.size(), 5u);
    ExpectPoint(r[2], 1, 0.5);
    ExpectPoint(r[3], 1, 1);
    EXPECT_EQ(AggiungiPuntoContorno(cPointR(0, 0.25), r), 6);   // closing side: appended
    ExpectPoint(r[5], 0, 0.25);
    EXPECT_DOUBLE_EQ(Area(r.data(), 6, nullptr), 1.0);
}

}  // namespace
