#include "geometry/U_Cerchio.h"

#include "tests/model/RecordTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using vstest::Fixture;
using vstest::Stream;
constexpr double kPiG = std::numbers::pi;

void ExpectPoint(const cPointR& got, const cPointR& want, double tol = 1e-9)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

void ExpectPunti(const std::vector<cPointR>& got, const std::vector<cPointR>& want, double tol = 1e-9)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        ExpectPoint(got[i], want[i], tol);
}

const Cerchio kC5(cPointR(0, 0), 5.0);

TEST(Cerchio, ConstructionsAndTheirCentres)
{
    // An arc from two ends and a centre; the double is not read.
    const Cerchio q(cPointR(10, 0), cPointR(0, 10), cPointR(0, 0), 99.0);
    EXPECT_EQ(q.arco, 1);
    EXPECT_EQ(q.raggio, 10.0);
    EXPECT_NEAR(q.Length(), 10 * kPiG / 2, 1e-12);
    const Cerchio q3(cPointR(0, 10), cPointR(10, 0), cPointR(0, 0), 0.0);
    EXPECT_NEAR(q3.Ampiezza(), 1.5 * kPiG, 1e-12);
    EXPECT_NEAR(q3.Length(), 47.12388980384689, 1e-9);
    const Cerchio punto(cPointR(3, 4), cPointR(3, 4), cPointR(0, 0), 0.0);
    EXPECT_EQ(punto.Ampiezza(), 0.0);
    EXPECT_EQ(punto.Length(), 0.0);

    // Between two angles: degrees unless told, the smaller first, a full turn is a circle.
    struct Angoli {
        double a1, a2;
        int radianti;
        int arco;
        double inizio, fine;
    };
    for (const Angoli a : {Angoli{0, 360, 0, 0, 0, 0}, Angoli{0, 90, 0, 1, 0, kPiG / 2}, Angoli{3.0, 1.0, 1, 1, 1.0, 3.0}}) {
        const Cerchio c(cPointR(1, 1), 2.0, a.a1, a.a2, a.radianti);
        EXPECT_EQ(c.arco, a.arco);
        if (a.arco) {
            EXPECT_NEAR(c.Angolo(c.P1), a.inizio, 1e-12);
            EXPECT_NEAR(c.Angolo(c.P2), a.fine, 1e-12);
        }
    }

    // Through three points.
    const Cerchio t(cPointR(5, 0), cPointR(0, 5), cPointR(-5, 0));
    EXPECT_EQ(t.Valido(), 1);
    ExpectPoint(t.centro, {0, 0});
    EXPECT_NEAR(t.raggio, 5.0, 1e-12);
    EXPECT_EQ(t.arco, 0);

    // Two ends and the subtended angle: below pi the centre is on the left of a -> b.
    const Cerchio r(cPointR(5, 0), cPointR(0, 5), kPiG / 2);
    EXPECT_EQ(r.Valido(), 1);
    ExpectPoint(r.centro, {0, 0}, 1e-6);
    EXPECT_NEAR(r.raggio, 5.0, 1e-12);
    const Cerchio semi(cPointR(-2, 1), cPointR(2, 1), kPiG);
    ExpectPoint(semi.centro, {0, 1});

    const Cerchio d(cSegmento(cPointR(0, 0), cPointR(4, 0)));
    ExpectPoint(d.centro, {2, 0});
    EXPECT_EQ(d.raggio, 2.0);
}

TEST(Cerchio, ConstructionsWithoutACentreAreReported)
{
    // Three collinear points and a zero angle have no centre: the circle says so.
    EXPECT_EQ(Cerchio(cPointR(0, 0), cPointR(1, 1), cPointR(2, 2)).Valido(), 0);
    EXPECT_EQ(Cerchio(cPointR(0, 0), cPointR(4, 0), 0.0).Valido(), 0);
    EXPECT_EQ(Cerchio(cPointR(0, 0), cPointR(4, 0), 0.1).Valido(), 1);
    EXPECT_EQ(kC5.Valido(), 1);
}

TEST(Cerchio, PointTestsAndMeasures)
{
    EXPECT_EQ(kC5 >= cPointR(5 + 5e-10, 0), 1);
    EXPECT_EQ(kC5 >= cPointR(5.1, 0), 0);
    EXPECT_EQ(kC5 > cPointR(5 - 5e-10, 0), 0);
    EXPECT_EQ(kC5 > cPointR(4.9, 0), 1);
    EXPECT_EQ(kC5 || cPointR(3, 4), 1);
    EXPECT_EQ(kC5 || cPointR(3, 4.001), 0);

    EXPECT_NEAR(kC5.Angolo({0, -1}), 1.5 * kPiG, 1e-12);
    cPointR g, m;
    EXPECT_NEAR(kC5.Area(&g, &m), 25 * kPiG, 1e-12);
    ExpectPoint(g, {0, 0});
    // A quarter sector: centroid at 4 r sqrt(2) / (3 pi) along the bisector.
    const Cerchio quarto(cPointR(5, 0), cPointR(0, 5), cPointR(0, 0), 0.0);
    EXPECT_NEAR(quarto.Area(&g, &m), 25 * kPiG / 4, 1e-12);
    const double d = 4 * 5 * std::sqrt(2.0) / (3 * kPiG);
    ExpectPoint(g, {d / std::sqrt(2.0), d / std::sqrt(2.0)}, 1e-12);
    ExpectPoint(m, g * (25 * kPiG / 4), 1e-9);

    std::vector<cPointR> p = {{0, -1}, {1, 0}, {0, 1}};
    Cerchio(cPointR(0, 0), 1.0).OrdinaPunti(3, p.data());
    ExpectPunti(p, {{1, 0}, {0, 1}, {0, -1}});

    Cerchio c = kC5;
    c += cPointR(1, 1);
    ExpectPoint(c.centro, {1, 1});
    EXPECT_EQ(c == kC5, 0);
    c += cPointR(-1, -1);
    EXPECT_EQ(c == kC5, 1);
}

TEST(Cerchio, PointsOfTheCircleAndOfArcs)
{
    ExpectPunti(Cerchio(cPointR(0, 0), 1.0).PuntiPoligono(4), {{1, 0}, {0, 1}, {-1, 0}, {0, -1}});
    const std::vector<cPointR> a = Cerchio(cPointR(1, 0), cPointR(0, 1), cPointR(0, 0), 0.0).PuntiPoligono(4);
    ASSERT_EQ(a.size(), 5u);
    ExpectPoint(a.front(), {1, 0});
    ExpectPoint(a.back(), {0, 1});
    // An arc of sweep 0 keeps its first point only.
    EXPECT_EQ(Cerchio(cPointR(1, 0), cPointR(1, 0), cPointR(0, 0), 0.0).PuntiPoligono(8).size(), 1u);
    EXPECT_EQ(Cerchio(cPointR(1, 0), cPointR(0, 1), cPointR(0, 0), 0.0).PuntiPoligono(0).size(), 1u);

    cPointR out[2];
    kC5.PuntiArco(out, 2, {5, 0}, {0, 5});
    ExpectPoint(out[0], {5 * std::cos(kPiG / 6), 5 * std::sin(kPiG / 6)});
    ExpectPoint(out[1], {5 * std::cos(kPiG / 3), 5 * std::sin(kPiG / 3)});
    kC5.PuntiArco(out, 1, {5, 0}, {0, 0}, kPiG);
    ExpectPoint(out[0], {0, 5});
    const LPointR l = kC5.PuntiArco(1, {5, 0}, {-5, 0}, 0);
    ASSERT_EQ(l.count, 3);
    ExpectPoint(l[1], {0, 5});
    EXPECT_EQ(kC5.PuntiArco(1, {5, 0}, {-5, 0}, 1).count, 1);
}

TEST(Cerchio, CrossingsWithLinesAndSegments)
{
    struct Retta {
        cPointR a, b;
        std::vector<cPointR> punti;
    };
    const Retta rette[] = {
        {{-10, 3}, {10, 3}, {{-4, 3}, {4, 3}}},
        {{-10, 5}, {10, 5}, {{0, 5}, {0, 5}}},
        {{-10, 5.0000001}, {10, 5.0000001}, {}},
        {{3, -10}, {3, 10}, {{3, -4}, {3, 4}}},
        {{0, 0}, {1, 1}, {{-5 / std::sqrt(2.0), -5 / std::sqrt(2.0)}, {5 / std::sqrt(2.0), 5 / std::sqrt(2.0)}}},
    };
    for (const Retta& r : rette) {
        int n = -1;
        ExpectPunti(kC5.Intersezione(r.a, r.b, n), r.punti);
        EXPECT_EQ(n, static_cast<int>(r.punti.size()));
    }
    struct Seg {
        cSegmento s;
        std::vector<cPointR> punti;
    };
    const Seg segmenti[] = {
        {cSegmento(cPointR(0, 0), cPointR(1, 0)), {}},
        {cSegmento(cPointR(0, 0), cPointR(10, 0)), {{5, 0}}},
        {cSegmento(cPointR(-10, 0), cPointR(10, 0)), {{-5, 0}, {5, 0}}},
        {cSegmento(cPointR(6, -1), cPointR(6, 1)), {}},
        {cSegmento(cPointR(5, 0), cPointR(5, 3)), {{5, 0}, {5, 0}}},
    };
    for (const Seg& s : segmenti) {
        int n = -1;
        ExpectPunti(kC5.Intersezione(s.s, n), s.punti);
        EXPECT_EQ(n, static_cast<int>(s.punti.size()));
    }
}

TEST(Cerchio, RecordRoundTripsAndRefusesDamage)
{
    Cerchio c(cPointR(1.5, -2), 3.25, 10.0, 80.0, 0);
    const vstest::Bytes b = vstest::Written(c);
    EXPECT_EQ(b.size(), 60u);
    const vstest::Bytes atteso =
        Fixture().I32(1).F64(1.5).F64(-2).F64(c.P1.x).F64(c.P1.y).F64(c.P2.x).F64(c.P2.y).F64(3.25).bytes();
    EXPECT_EQ(b, atteso);
    Cerchio letto;
    Stream s(b);
    ASSERT_TRUE(letto.ReadFromFile(s.f()));
    EXPECT_EQ(vstest::Written(letto), b);
    EXPECT_EQ(letto == c, 1);
    const auto leggi = [](Cerchio& o, FILE* f) { return o.ReadFromFile(f); };
    EXPECT_TRUE(vstest::PrefissiRifiutati(Cerchio(cPointR(7, 7), 1.0), b, leggi));
}

}  // namespace
