#include "geometry/U_Segmento.h"
#include "geometry/U_Numerici.h"

#include "platform/U_Diagnostica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {


void ExpectPoint(const cPointR& got, double x, double y, double tol = 1e-12)
{
    EXPECT_NEAR(got.x, x, tol);
    EXPECT_NEAR(got.y, y, tol);
}

const cSegmento kAsse(cPointR(0, 0), cPointR(10, 0));

// ================================================================ point tests
TEST(Segmento, ClosedAndStrictTestsAlongTheSegment)
{
    struct Case {
        cPointR p;
        int closed;   // operator>
        int strict;   // operator>>
    };
    const Case cases[] = {
        {{5, 0}, 1, 1},
        {{0, 0}, 1, 0},
        {{10, 0}, 1, 0},
        {{-0.0000005, 0}, 1, 0},
        {{10.0000005, 0}, 1, 0},
        {{-0.00001, 0}, 0, 0},
        {{10.00001, 0}, 0, 0},
        {{0.000000005, 0}, 1, 0},     // within 1e-8 of the start: not inside
        {{0.00000002, 0}, 1, 1},
        {{9.99999999995, 0}, 1, 0},   // within 1e-10 of the end: not inside
        {{9.9999999998, 0}, 1, 1},
        {{5, 1e-6}, 1, 1},            // an offset of exactly 1e-6 still passes
        {{5, -1e-6}, 1, 1},
        {{5, 1.1e-6}, 0, 0},
    };
    for (const Case& c : cases) {
        cPointR p = c.p;
        EXPECT_EQ(kAsse > p, c.closed) << p.x << ", " << p.y;
        EXPECT_EQ(kAsse >> p, c.strict) << p.x << ", " << p.y;
    }
}

TEST(Segmento, ShortSegmentsCountAsAPoint)
{
    const cSegmento corto(cPointR(1, 1), cPointR(1 + 5e-7, 1));
    const cPointR stesso(1 + 5e-9, 1);
    const cPointR fine(1 + 5e-7, 1);
    EXPECT_EQ(corto > stesso, 1);
    EXPECT_EQ(corto > fine, 0);   // the other end is not the same point as P1
    EXPECT_EQ(corto >> stesso, 0);
    EXPECT_EQ(corto.IsNull(), 1);
    EXPECT_EQ(kAsse.IsNull(), 0);
}

TEST(Segmento, FootOnTheSegment)
{
    struct Case {
        cPointR p;
        int xcont;
        double dint;
    };
    const Case cases[] = {
        {{-0.00005, 7}, 1, 7},   // the distance from the line does not count
        {{10.00005, -3}, 1, 3},
        {{-0.0002, 0}, 0, 1e30},
        {{10.0002, 0}, 0, 1e30},
        {{5, -3}, 1, 3},
        {{12, 0}, 0, 1e30},
    };
    for (const Case& c : cases) {
        cPointR p = c.p;
        EXPECT_EQ(kAsse.XCont(p), c.xcont) << p.x;
        EXPECT_NEAR(kAsse.dInt(p), c.dint, 1e-9) << p.x;
    }
    const cSegmento punto(cPointR(2, 2), cPointR(2, 2));
    cPointR p(2, 2);
    EXPECT_EQ(punto.XCont(p), 1);
    p = cPointR(2, 2.1);
    EXPECT_EQ(punto.XCont(p), 0);
}

TEST(Segmento, SideAndLocalCoordinates)
{
    const cSegmento s(cPointR(1, 1), cPointR(4, 5));
    cPointR p(-3, 4);
    EXPECT_NEAR(s || p, 5.0, 1e-12);
    ExpectPoint(s | p, 0, 5);
    p = cPointR(2.5, 3 + 1e-10);
    EXPECT_EQ(s || p, 0.0);   // snapped
    ExpectPoint(s.Proiezione(cPointR(-3, 4)), 1, 1);
    ExpectPoint(s.Proiezione(cPointR(8, 2)), 4, 5);
}

TEST(Segmento, ExtentAlongTheDominantAxis)
{
    // Mostly along x, running left: the offset is measured across x with the sign of u.x.
    const cSegmento s(cPointR(10, 0), cPointR(0, 5));
    double off = 0;
    cPointR p(4, 4);
    EXPECT_EQ(s.InSegmento(p, &off, 0.0), 1);
    EXPECT_NEAR(off, -(4 - 3), 1e-12);
    p = cPointR(10.5, 0);
    EXPECT_EQ(s.InSegmento(p, &off, 0.0), 0);
    EXPECT_EQ(s.InSegmento(p, &off, 0.5), 1);
    // Steep: the extent is along y.
    const cSegmento v(cPointR(0, 0), cPointR(1, 10));
    p = cPointR(100, 5);
    EXPECT_EQ(v.InSegmento(p, &off, 0.0), 1);
    EXPECT_NEAR(off, 99.5, 1e-12);
    p = cPointR(0, 10.2);
    EXPECT_EQ(v.InSegmento(p, nullptr, 0.1), 0);

    EXPECT_EQ(s.ContieneXY(0, 1), 1);
    EXPECT_EQ(s.ContieneXY(5, 1), 1);
    EXPECT_EQ(s.ContieneXY(5.0001, 1), 0);
    EXPECT_EQ(s.ContieneXY(10, 0), 1);
    EXPECT_EQ(s.ContieneXY(-1e-12, 0), 0);
}

// ================================================================ measures
TEST(Segmento, DirectionAngle)
{
    struct Case {
        cPointR to;
        double alpha;
    };
    const Case cases[] = {
        {{0, -1}, 3 * kPi / 2},
        {{0, 1}, kPi / 2},
        {{-1, 0}, kPi},
        {{1, 0}, 0},
        {{std::cos(-1e-9), std::sin(-1e-9)}, 0},   // not 2 pi - 1e-9
        {{1, -1}, 7 * kPi / 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(cSegmento(cPointR(0, 0), c.to).Alpha(), c.alpha, 1e-15) << c.to.x << ", " << c.to.y;
}

TEST(Segmento, LineEquationAndSlope)
{
    double m = 0, q = 0;
    EXPECT_EQ(cSegmento(cPointR(2, 1), cPointR(2, 5)).EquazioneRetta(m, q), 0);
    EXPECT_EQ(m, 1e99);
    EXPECT_EQ(q, 2.0);
    EXPECT_EQ(cSegmento(cPointR(0, 1), cPointR(2, 5)).EquazioneRetta(m, q), 1);
    EXPECT_DOUBLE_EQ(m, 2.0);
    EXPECT_DOUBLE_EQ(q, 1.0);
    EXPECT_DOUBLE_EQ(cSegmento(cPointR(0, 1), cPointR(2, 5)).CoefficienteAngolare(), 2.0);
    EXPECT_EQ(cSegmento(cPointR(2, 5), cPointR(2, 1)).CoefficienteAngolare(), -1e20);
    EXPECT_EQ(cSegmento(cPointR(2, 1), cPointR(2, 5)).CoefficienteAngolare(), 1e20);
}

TEST(Segmento, ConstructionAndAccess)
{
    const cSegmento s(cPointR(1, 2), 5.0, kPi / 2);
    ExpectPoint(s.P2, 1, 7);
    const cSegmento t(TPoint(3, -4), TPoint(0, 0));
    EXPECT_EQ(t.Norm(), 5.0);
    ExpectPoint(t[0.5], 1.5, -2);
    ExpectPoint(t[2.0], -3, 4);   // not clamped
    ExpectPoint(t.PMedio(), 1.5, -2);
    cSegmento m(cPointR(0, 0), cPointR(2, 2));
    ExpectPoint(m[0.25], 0.5, 0.5);
    const cSegmento nullo(cPointR(1, 1), cPointR(1, 1 + 5e-11));
    ExpectPoint(nullo[1.0], 1, 1);

    RecordingDiagnostics diag;
    cSegmento u(cPointR(1, 2), cPointR(3, 4));
    EXPECT_EQ(&u[1], &u.P2);
    EXPECT_TRUE(diag.reports.empty());
    EXPECT_EQ(&u[2], &u.P1);
    ASSERT_EQ(diag.reports.size(), 1u);
    EXPECT_EQ(diag.reports[0], "Errore indici segmento");
    EXPECT_EQ(&u[-1], &u.P1);
    EXPECT_EQ(diag.reports.size(), 2u);
}

// ================================================================ moves
TEST(Segmento, MovesInPlace)
{
    cSegmento s = kAsse;
    s.Trasla(1);
    ExpectPoint(s.P1, 0, 1);
    ExpectPoint(s.P2, 10, 1);
    s = kAsse;
    s.Trasla(-2);
    ExpectPoint(s.P1, 0, -2);
    s = kAsse;
    s.Prolunga(1, 0);
    ExpectPoint(s.P1, -1, 0);
    ExpectPoint(s.P2, 10, 0);
    s.Prolunga(0, -2);
    ExpectPoint(s.P2, 8, 0);
    s = cSegmento(cPointR(1, 0), cPointR(2, 0));
    s.Ruota(cPointR(0, 0), 90);
    ExpectPoint(s.P1, 0, 1);
    ExpectPoint(s.P2, 0, 2);
    s = cSegmento(cPointR(0, 0), cPointR(2, 0));
    s.Ruota(cPointR(0, 0), -90);   // the end at the centre stays
    ExpectPoint(s.P1, 0, 0);
    ExpectPoint(s.P2, 0, -2);
}

TEST(Segmento, PointsAtGivenOrdinateOrAbscissa)
{
    const cSegmento s(cPointR(1, 1), cPointR(3, 5));
    ExpectPoint(s.PointAtY(3), 2, 3);
    ExpectPoint(s.PointAtY(2, 1), 2, 3);   // relative to P1
    ExpectPoint(s.PointAtX(3), 3, 5);
    ExpectPoint(s.PointAtX(-1, 1), 0, -1);
    const cSegmento orizzontale(cPointR(1, 1), cPointR(5, 1 + 1e-7));
    ExpectPoint(orizzontale.PointAtY(7), 1, 1);
    int lungoY = -1;
    ExpectPoint(s.ProiettaDir(cPointR(0, 3), &lungoY), 2, 3);
    EXPECT_EQ(lungoY, 1);
    ExpectPoint(orizzontale.ProiettaDir(cPointR(3, 0), &lungoY), 3, 1 + 0.5e-7, 1e-15);
    EXPECT_EQ(lungoY, 0);
}

// ================================================================ relations
TEST(Segmento, AlignedSegments)
{
    EXPECT_EQ(kAsse.Allineato(cSegmento(cPointR(20, 0), cPointR(12, 0))), 1);   // opposite
    EXPECT_EQ(kAsse.Allineato(cSegmento(cPointR(20, 1e-9), cPointR(12, 1e-9))), 1);
    EXPECT_EQ(kAsse.Allineato(cSegmento(cPointR(20, 1e-7), cPointR(12, 1e-7))), 0);
    EXPECT_EQ(kAsse.Allineato(cSegmento(cPointR(20, 0), cPointR(12, 1))), 0);
}

TEST(Segmento, Intersections)
{
    const cSegmento a(cPointR(0, 0), cPointR(1, 0));
    const cSegmento parallelo(cPointR(0, 1), cPointR(1, 1));
    ExpectPoint(a * parallelo, 1e20, 1e20);
    cPointR p(7, 7);
    EXPECT_EQ(a.Intersect(parallelo, &p), 0);
    ExpectPoint(p, 0, 0);

    const cSegmento b(cPointR(2, -1), cPointR(2, 1));
    EXPECT_EQ(a.Intersect(b, &p), 2);
    ExpectPoint(p, 2, 0);
    EXPECT_EQ(b.Intersect(a, nullptr), 1);
    ExpectPoint(a * b, 2, 0);
    EXPECT_EQ(a.Intersect(cSegmento(cPointR(0.5, -1), cPointR(0.5, 1)), &p), 3);
}

}  // namespace
