#include "geometry/U_Segmento3D.h"

#include "geometry/U_Piano.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

void ExpectPoint(const cPoint3D& got, const cPoint3D& want, double tol = 1e-12)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

cSegmento3D S(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return cSegmento3D(cPoint3D(x1, y1, z1), cPoint3D(x2, y2, z2));
}

TEST(Segmento3DIntersezioni, Coplanarity)
{
    struct Caso {
        cSegmento3D a, b;
        int complanari, tipo;
    };
    const Caso casi[] = {
        {S(0, 0, 0, 2, 0, 0), S(1, -1, 0, 1, 1, 0), 1, 0},
        {S(0, 0, 0, 0, 2, 0), S(0, 1, -1, 0, 1, 1), 1, 1},
        {S(0, 0, 0, 1, 0, 1), S(0, 1, 0, 1, 2, 1), 1, 2},
        {S(0, 0, 0, 2, 0, 0), S(1, -1, 1, 1, 1, 1), 0, -1},
    };
    for (const Caso& c : casi) {
        int tipo = 9;
        EXPECT_EQ(c.a.Complanare(c.b, &tipo), c.complanari);
        EXPECT_EQ(tipo, c.tipo);
        cPoint3D Q;
        EXPECT_EQ(c.a.Complanare(c.b, Q), c.complanari);
    }
}

TEST(Segmento3DIntersezioni, CrossingsOfSegmentsAndLines)
{
    const cSegmento3D a = S(0, 0, 0, 2, 0, 0);
    cPoint3D X;
    EXPECT_EQ(a.Intersect(S(1, -1, 0, 1, 1, 0), &X), 3);
    ExpectPoint(X, {1, 0, 0});
    EXPECT_EQ(a.Intersect(S(1, -1, 1, 1, 1, 1), &X), 0);
    EXPECT_EQ(X.x, 1e20);
    EXPECT_EQ(a.Intersect(S(5, -1, 0, 5, 1, 0), &X), 2);   // on the other segment only
    ExpectPoint(X, {5, 0, 0});
    EXPECT_EQ(a.Intersect(S(0, 1, 0, 2, 1, 0), &X), 0);   // parallel

    cPoint3D Y, Z;
    EXPECT_EQ(a.Intersezione(S(1, -1, 0, 1, 1, 0), &X, &Y, &Z), 3);
    ExpectPoint(X, {1, 0, 0});
    EXPECT_EQ(a.Intersezione(S(1, -1, 1, 1, 1, 1), &X, &Y, &Z), 0);
    ExpectPoint(X, {1, 0, 0.5});
    ExpectPoint(Y, {1, 0, 0});
    ExpectPoint(Z, {1, 0, 1});
    EXPECT_EQ(a.Intersezione(S(5, -1, 3, 5, 1, 3), &X), 0);
    EXPECT_EQ(a.Intersezione(S(0, 0, 1, 1, 0, 1), &X), 0);
    EXPECT_EQ(X.x, 1e20);
    // Lines meeting beyond this segment but on the other one.
    EXPECT_EQ(S(0, 0, 0, 1, 1, 1).Intersezione(S(3, 3, 0, 3, 3, 6), &X), 2);
    ExpectPoint(X, {3, 3, 3});
}

// The frame is orthonormal and right-handed for any direction, turned or not.
void ExpectTerna(const cPoint3D& e1, const cPoint3D& e2, const cPoint3D& e3)
{
    EXPECT_NEAR(e1.Norm(), 1.0, 1e-12);
    EXPECT_NEAR(e2.Norm(), 1.0, 1e-12);
    EXPECT_NEAR(e1 * e2, 0.0, 1e-12);
    ExpectPoint(e1 ^ e2, e3, 1e-12);
}

TEST(Segmento3DIntersezioni, LocalFrames)
{
    cPoint3D e1, e2, e3;
    S(0, 0, 0, 1, 0, 0).SistemaLocale(e1, e2, e3, 0);
    ExpectPoint(e1, {1, 0, 0});
    ExpectPoint(e2, {0, 0, 1});
    ExpectPoint(e3, {0, -1, 0});
    S(0, 0, 0, 1, 0, 0).SistemaLocale(e1, e2, e3, 90);
    ExpectPoint(e2, {0, -1, 0});
    ExpectPoint(e3, {0, 0, -1});
    S(0, 0, 0, 0, 0, 1).SistemaLocale(e1, e2, e3, 0);
    ExpectPoint(e2, {0, 1, 0});
    ExpectPoint(e3, {-1, 0, 0});

    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int k = 0; k < 200; ++k) {
        const cPoint3D d(u(g), u(g), k % 4 == 0 ? 20 * u(g) : u(g));
        const cSegmento3D s(cPoint3D(1, 2, 3), cPoint3D(1, 2, 3) + d);
        s.SistemaLocale(e1, e2, e3, k % 3 == 0 ? 30.0 * k : 0.0);
        ExpectTerna(e1, e2, e3);
    }
    // Nearly vertical directions take the other branch.
    for (const cPoint3D d : {cPoint3D(0.001, 0, 1), cPoint3D(0, -0.002, -1), cPoint3D(0.003, 0.004, 1)}) {
        S(0, 0, 0, d.x, d.y, d.z).SistemaLocale(e1, e2, e3, 0);
        ExpectTerna(e1, e2, e3);
    }
}

TEST(Segmento3DIntersezioni, TransformsAndRotation)
{
    const cSegmento3D s = S(1, 1, 1, 4, 5, 1);
    const cPoint3D q(2, -3, 7);
    ExpectPoint(s.ToCGlobale(s.ToCLocale(q, 25), 25), q, 1e-12);
    ExpectPoint(s.ToCLocale(s.P2, 0), {5, 0, 0});
    ExpectPoint(s.ToGlobale(s.ToLocale(q, 0), 0), q);
    const std::vector<std::vector<double>> m = s.MatriceRotazione(0, 0);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_NEAR(m[0][0], 0.6, 1e-12);
    EXPECT_NEAR(m[0][1], 0.8, 1e-12);

    const cSegmento3D r = S(0, 0, 0, 1, 0, 0).RuotaIntorno(std::numbers::pi / 2);
    ExpectPoint(r.P1, {0, 0, 0});
    ExpectPoint(r.P2, {0, 0, -1});
}

TEST(Segmento3DIntersezioni, PlanesTrimAndProject)
{
    cSegmento3D s = S(0, 0, -5, 0, 0, 5);
    s.Trim(Piano(-1.0), Piano(2.0));
    ExpectPoint(s.P1, {0, 0, -1});
    ExpectPoint(s.P2, {0, 0, 2});
    // A plane the segment does not reach leaves that end.
    s.Trim(Piano(-10.0), Piano(1.0));
    ExpectPoint(s.P1, {0, 0, -1});
    ExpectPoint(s.P2, {0, 0, 1});

    const cPiano p = Piano(2.0);
    const cSegmento3D t = S(1, 2, 2, 4, 6, 2);
    const cSegmento piano = t.ToPiano(p);
    EXPECT_NEAR(piano.Norm(), 5.0, 1e-12);
    const cSegmento3D back = cSegmento3D(cPoint3D(piano.P1, 0), cPoint3D(piano.P2, 0)).ToGlobale(p);
    ExpectPoint(back.P1, t.P1);
    ExpectPoint(back.P2, t.P2);
}

}  // namespace
