#include "geometry/U_Segmento.h"

#include "geometry/U_Piano.h"
#include "geometry/U_Segmento3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using Punti = std::vector<cPointR>;

void ExpectPoint(const cPointR& got, const cPointR& want, double tol = 1e-9)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

void ExpectSeg(const cSegmento& got, const cSegmento& want, double tol = 1e-9)
{
    ExpectPoint(got.P1, want.P1, tol);
    ExpectPoint(got.P2, want.P2, tol);
}

cSegmento Seg(double x1, double y1, double x2, double y2) { return cSegmento(cPointR(x1, y1), cPointR(x2, y2)); }

const cSegmento kAsse = Seg(0, 0, 10, 0);

LPointR Lista(const Punti& p) { return LPointR(p.data(), static_cast<int>(p.size())); }

// ================================================================ derived segments
TEST(SegmentoDerivati, DerivedSegmentsOfATiltedSegment)
{
    const cSegmento s = Seg(1, 1, 4, 5);   // length 5, u = (0.6, 0.8)
    ExpectSeg(s.Inverso(), Seg(4, 5, 1, 1));
    ExpectSeg(s.SegProlungato(5, 0), Seg(-2, -3, 4, 5));
    ExpectSeg(s.VersIJ(), Seg(1, 1, 1.6, 1.8));
    ExpectSeg(s.VersJI(), Seg(3.4, 4.2, 4, 5));
    ExpectSeg(s.OrthoI(), Seg(1, 1, 1.8, 0.4));   // right-hand normal
    ExpectSeg(s.OrthoJ(), Seg(4, 5, 4.8, 4.4));
    ExpectSeg(s.Asse(), Seg(2.5, 3, 1.7, 3.6));    // towards the left
    ExpectSeg(s * 2.0, Seg(1, 1, 7, 9));
    ExpectSeg(s.Per(2.0), Seg(2, 2, 8, 10));
    ExpectSeg(s + Seg(0, 0, 1, 0), Seg(1, 1, 5, 5));
    ExpectSeg(s - Seg(0, 0, 1, 0), Seg(1, 1, 3, 5));
    cPointR hi;
    ExpectPoint(Seg(4, 1, 1, 5).Pmin(hi), {1, 1});
    ExpectPoint(hi, {4, 5});

    // The bisector of two crossing lines starts at their crossing.
    const cSegmento b = Seg(-1, 0, 1, 0).Bisettrice(Seg(0, -1, 0, 1));
    ExpectPoint(b.P1, {0, 0});
    ExpectPoint(b.P2, {0.5, 0.5});
}

TEST(SegmentoDerivati, DirectionClasses)
{
    struct Caso {
        cSegmento s;
        int verticale, dirV, orizzontale, dirO, subV, subO10;
    };
    const Caso casi[] = {
        {Seg(0, 0, 0, 5), 1, 1, 0, 0, 1, 0},
        {Seg(0, 0, 0, -5), 1, -1, 0, 0, 1, 0},
        {Seg(0, 0, -5, 0), 0, 0, 1, -1, 0, -1},
        {Seg(0, 0, -10, 1), 0, 0, 0, 0, 0, -1},
        {Seg(0, 0, 10, 3), 0, 0, 0, 0, 0, 0},   // 16.7 degrees: above the limit
        {Seg(0, 0, 1, 3), 0, 0, 0, 0, 1, 0},
    };
    for (const Caso& c : casi) {
        int dv = 9, dO = 9, ds = 9;
        EXPECT_EQ(c.s.IsVerticale(&dv), c.verticale);
        EXPECT_EQ(dv, c.dirV);
        EXPECT_EQ(c.s.IsOrizzontale(&dO), c.orizzontale);
        EXPECT_EQ(dO, c.dirO);
        EXPECT_EQ(c.s.IsSubVerticale(0.0, &ds), c.subV);
        EXPECT_EQ(c.s.IsSubOrizzontale(10), c.subO10);
    }
    EXPECT_NEAR(Seg(0, 0, 0, 1) ^ Seg(0, 0, 1, 0), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(Seg(0, 0, 1, 0) ^ Seg(0, 0, 0, 1), 1.5 * std::numbers::pi, 1e-12);
}

TEST(SegmentoDerivati, SnappingAndOrientation)
{
    cSegmento s = Seg(0, 0, 10, 0.05);
    EXPECT_EQ(s.Allinea(0.01), 1);
    ExpectSeg(s, Seg(0, 0, std::hypot(10.0, 0.05), 0));
    cSegmento t = Seg(0, 0, 3, 4);
    EXPECT_EQ(t.Allinea(0.01), 0);
    ExpectSeg(t, Seg(0, 0, 3, 4));
    cSegmento giaAsse = Seg(0, 0, 0, 3);
    EXPECT_EQ(giaAsse.Allinea(0.01), 0);

    cSegmento a = Seg(0, 0, -3, 1);
    EXPECT_EQ(a.ChangeDir(0), 1);
    ExpectSeg(a, Seg(-3, 1, 0, 0));
    cSegmento b = Seg(0, 0, 1, -1);   // tie: the x component decides
    EXPECT_EQ(b.ChangeDir(0), 0);
    cSegmento c = Seg(0, 0, 1, -1.004);   // equal at 1/100 when rounded
    EXPECT_EQ(c.ChangeDir(1), 0);
    EXPECT_EQ(c.ChangeDir(0), 1);
}

// ================================================================ frames
TEST(SegmentoDerivati, LocalFrameRoundTrips)
{
    const cSegmento s = Seg(1, 2, 4, 6);
    cPointR e1, e2;
    s.SistemaLocale(e1, e2);
    ExpectPoint(e1, {0.6, 0.8});
    ExpectPoint(e2, {-0.8, 0.6});
    ExpectPoint(s.ToLocale({3, 4}), {5, 0});
    ExpectPoint(s.ToGlobale(s.ToLocale({-2, 7})), {-2, 7});
    const cPointR q = s | cPointR(7, -3);
    ExpectPoint(s & q, {7, -3});

    // In a horizontal plane at height 2 the segment keeps its plan coordinates.
    const cSegmento3D g = s.ToGlobale(Piano(2.0));
    EXPECT_NEAR(g.P1.z, 2.0, 1e-12);
    EXPECT_NEAR(g.P2.z, 2.0, 1e-12);
    EXPECT_NEAR(g.Norm(), 5.0, 1e-12);
}

// ================================================================ division
TEST(SegmentoDerivati, DivisionIntoPoints)
{
    const cSegmento s = Seg(0, 0, 8, 0);
    const std::vector<cPointR> q = s / 4;
    ASSERT_EQ(q.size(), 5u);
    for (int i = 0; i <= 4; ++i)
        ExpectPoint(q[static_cast<size_t>(i)], {2.0 * i, 0});
    EXPECT_EQ((s / 3.0).size(), 4u);
    EXPECT_EQ((s / 100.0).size(), 2u);   // a step longer than the segment: one piece
    EXPECT_EQ((s / 0.0).size(), 2u);
    EXPECT_TRUE((s / 0).empty());
    EXPECT_EQ(s.Dividi(0, 2.0).count, 5);
    EXPECT_EQ(s.Dividi(2, 0.0).count, 3);

    // Points at given distances (close ones merge, the later kept), every gap refined to the
    // fewest equal parts no longer than the step.
    const LPointR d = s.Dividi(Lista({{3, 0}, {3.00001, 0}}), 2.0);
    const double g = 8.0 - 3.00001;
    const Punti attesi = {{0, 0}, {1.500005, 0}, {3.00001, 0}, {3.00001 + g / 3, 0}, {3.00001 + 2 * g / 3, 0}, {8, 0}};
    ASSERT_EQ(d.count, 6);
    for (int i = 0; i < 6; ++i)
        ExpectPoint(d[i], attesi[static_cast<size_t>(i)], 1e-9);
}

TEST(SegmentoDerivati, GrowingPieces)
{
    // Pieces from 1 to 3 filling 10: four pieces of 1, 1.67, 2.33, 3 fill exactly 8; five
    // pieces of 1, 1.5, 2, 2.5, 3 fill exactly 10.
    int n = 0;
    const std::vector<cPointR> p = Seg(0, 0, 10, 0).Divisione(1, 3, n);
    ASSERT_EQ(n, 6);
    ASSERT_EQ(p.size(), 6u);
    const double attesi[] = {0, 1, 2.5, 4.5, 7, 10};
    for (int i = 0; i < 6; ++i)
        ExpectPoint(p[static_cast<size_t>(i)], {attesi[i], 0}, 1e-12);

    // A segment shorter than the mean piece is one piece: its two ends.
    struct Corto {
        double L, a, b;
    };
    for (const Corto c : {Corto{1.0, 2.0, 3.0}, Corto{0.0, 1.0, 1.0}, Corto{5.0, 0.0, 0.0}}) {
        const cSegmento s = Seg(1, 1, 1 + c.L, 1);
        int m = -1;
        const std::vector<cPointR> q = s.Divisione(c.a, c.b, m);
        ASSERT_EQ(m, 2) << c.L;
        ASSERT_EQ(q.size(), 2u);
        ExpectPoint(q[0], s.P1);
        ExpectPoint(q[1], s.P2);
    }

    // Pieces growing from a length a fill the segment exactly.
    const LPointR g = Seg(0, 0, 10, 0).Dividi(1.0, 3.0);
    ASSERT_GE(g.count, 3);
    ExpectPoint(g[0], {0, 0});
    ExpectPoint(g[g.count - 1], {10, 0});
    EXPECT_NEAR(g[1].x, 1.0, 1e-12);
    for (int i = 1; i + 1 < g.count; ++i)
        EXPECT_GT(g[i + 1].x - g[i].x, g[i].x - g[i - 1].x);
    EXPECT_EQ(Seg(0, 0, 1, 0).Dividi(1.0, 1.2).count, 2);
}

TEST(SegmentoDerivati, SplittingAtPointsAndCrossings)
{
    struct Caso {
        cPointR p;
        std::vector<cSegmento> pezzi;
    };
    const Caso casi[] = {
        {{10, 0}, {kAsse}},
        {{4, 0}, {Seg(0, 0, 4, 0), Seg(4, 0, 10, 0)}},
        {{4, 1}, {}},
    };
    for (const Caso& c : casi) {
        int n = -1;
        const std::vector<cSegmento> r = kAsse.Dividi(c.p, n);
        ASSERT_EQ(n, static_cast<int>(c.pezzi.size()));
        ASSERT_EQ(r.size(), c.pezzi.size());
        for (size_t k = 0; k < r.size(); ++k)
            ExpectSeg(r[k], c.pezzi[k]);
    }

    int n = 0;
    const std::vector<cSegmento> sp = kAsse.Spezza(Lista({{5, 0}, {5.00005, 0}, {12, 0}, {3, 3}}), n);
    ASSERT_EQ(n, 2);
    ExpectSeg(sp[0], Seg(0, 0, 5.00005, 0));
    ExpectSeg(sp[1], Seg(5.00005, 0, 10, 0));

    cPointR x;
    const std::vector<cSegmento> sd = kAsse.Suddivisione(Seg(2, -1, 2, 1), n, &x);
    ASSERT_EQ(n, 4);
    ExpectPoint(x, {2, 0});
    ExpectSeg(sd[1], Seg(2, 0, 10, 0));
    ExpectSeg(sd[3], Seg(2, 0, 2, 1));
    EXPECT_TRUE(kAsse.Suddivisione(Seg(20, -1, 20, 1), n).empty());
    EXPECT_EQ(n, 0);

    const LPointR su = kAsse.Contiene(Lista({{7, 0}, {2, 0}, {7, 0}, {2, 2}}));
    ASSERT_EQ(su.count, 2);
    ExpectPoint(su[0], {2, 0});
    ExpectPoint(su[1], {7, 0});
    EXPECT_EQ(kAsse.SottoSegmenti(5).size(), 5u);
}

// ================================================================ relations
TEST(SegmentoDerivati, ConsecutiveAndCommonPoints)
{
    const cSegmento a = Seg(0, 0, 1, 0);
    struct Caso {
        cSegmento b;
        int consecutivi;
    };
    const Caso casi[] = {
        {Seg(1, 0, 2, 0), 1}, {Seg(2, 0, 0, 0), -1}, {Seg(0, 0, 0, 5), 2},
        {Seg(3, 3, 1, 0), -2}, {Seg(1, 0, 0, 0), 1}, {Seg(5, 5, 6, 6), 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(a.Consecutivi(c.b), c.consecutivi);

    int comune = -1;
    ExpectPoint(a.PuntoComune(Seg(1, 0, 1, 1), &comune), {1, 0});
    EXPECT_EQ(comune, 1);
    ExpectPoint(kAsse.PuntoComune(Seg(5, 0, 5, 5), &comune), {5, 0});
    EXPECT_EQ(comune, 0);
    ExpectPoint(kAsse.PuntoComune(Seg(5, 1, 5, 5), &comune), {1e20, 1e20});

    EXPECT_EQ(a == Seg(0, 0.0000005, 1, 0), 1);
    EXPECT_EQ(a == a.Inverso(), 0);
    EXPECT_EQ(a && a.Inverso(), 1);
    EXPECT_EQ(a.AllineatiConsecutivi(Seg(2, 0, 1, 0)), 1);
    EXPECT_EQ(a.AllineatiConsecutivi(Seg(1, 0, 2, 1)), 0);
}

TEST(SegmentoDerivati, ContainmentAndOverlap)
{
    EXPECT_EQ(kAsse > Seg(2, 0, 3, 0), 1);
    EXPECT_EQ(kAsse > Seg(3, 0, 2, 0), 0);   // opposite orientation
    EXPECT_EQ(kAsse >= Seg(3, 0, 2, 0), 1);
    EXPECT_EQ(kAsse > Seg(2, 0, 2, 0), 1);    // a null segment on it
    EXPECT_EQ(Seg(2, 0, 2, 0) > kAsse, 0);

    struct Caso {
        cSegmento b;
        cSegmento sovrapposto;
    };
    const Caso casi[] = {
        {Seg(5, 0, 20, 0), Seg(5, 0, 10, 0)},
        {Seg(20, 0, 5, 0), Seg(5, 0, 10, 0)},
        {Seg(11, 0, 20, 0), Seg(0, 0, 0, 0)},
        {Seg(5, 1, 20, 1), Seg(0, 0, 0, 0)},
        {Seg(-5, 0, 20, 0), kAsse},
    };
    for (const Caso& c : casi)
        ExpectSeg(kAsse.SegmentoSovrapposizione(c.b), c.sovrapposto);

    EXPECT_NEAR(Seg(2, 0, 3, 0).LunghezzaSovrapposizione(kAsse, 0.5), 1.0, 1e-12);
    EXPECT_NEAR(kAsse.LunghezzaSovrapposizione(Seg(8, 0, 12, 0), 0.1), 2.0, 1e-12);
    EXPECT_EQ(kAsse.LunghezzaSovrapposizione(Seg(8, 0, 12, 0), 0.5), 0.0);
    double len = 0;
    EXPECT_EQ(kAsse.Sovrapposti(Seg(12, 0, 8, 0), &len), 1);
    EXPECT_NEAR(len, 2.0, 1e-12);
    EXPECT_EQ(kAsse.Sovrapposti(Seg(10, 0, 12, 0), &len), 0);

    cSegmento u = Seg(2, 0, 4, 0);
    u.Unisci(Seg(6, 0, -1, 0));
    ExpectSeg(u, Seg(-1, 0, 6, 0));
}

TEST(SegmentoDerivati, JoiningParallelSegments)
{
    struct Caso {
        cSegmento a, b;
        int ok;
        cSegmento r;
    };
    const Caso casi[] = {
        {Seg(0, 0, 1, 0), Seg(1, 0, 3, 0), 1, Seg(0, 0, 3, 0)},
        {Seg(1, 0, 3, 0), Seg(0, 0, 1, 0), 1, Seg(0, 0, 3, 0)},
        {Seg(0, 0, 1, 0), Seg(1, 0, 1, 1), 0, Seg(0, 0, 1, 0)},
        {Seg(0, 0, 1, 0), Seg(3, 0, 1, 0), 1, Seg(0, 0, 3, 0)},
    };
    for (const Caso& c : casi) {
        int ok = -1;
        ExpectSeg(c.a.Somma(c.b, ok), c.r);
        EXPECT_EQ(ok, c.ok);
    }
}

// ================================================================ mirroring
TEST(SegmentoDerivati, MirroringAndFolding)
{
    ExpectPoint(kAsse.Specchia(cPointR(3, -2)), {3, 2});
    ExpectSeg(kAsse.Specchia(Seg(0, -1, 1, -2)), Seg(0, 1, 1, 2));

    std::optional<cPointR> extra;
    ExpectSeg(kAsse.SpecchiaToP(Seg(1, 1, 2, 0), extra), Seg(1, 1, 2, 0));
    EXPECT_FALSE(extra);
    ExpectSeg(kAsse.SpecchiaToP(Seg(1, -1, 2, -3), extra), Seg(1, 1, 2, 3));
    EXPECT_FALSE(extra);
    ExpectSeg(kAsse.SpecchiaToP(Seg(1, -1, 1, 3), extra), Seg(1, 3, 1, 0));
    ASSERT_TRUE(extra);
    ExpectPoint(*extra, {1, 1});

    EXPECT_EQ(kAsse.Simmetrici(Lista({{1, 1}, {1, -1}, {5, 0}})), 1);
    EXPECT_EQ(kAsse.Simmetrici(Lista({{1, 1}, {1, -1.1}})), 0);
}

// ================================================================ values along the segment
TEST(SegmentoDerivati, ValuesAlongTheSegment)
{
    EXPECT_NEAR(kAsse.Ascissa({3, 7}, 0), 3.0, 1e-12);
    EXPECT_NEAR(kAsse.Ascissa({3, 7}, 1), -2.0, 1e-12);
    EXPECT_NEAR(kAsse.AscissaLocale({2.5, 1}, 0), 0.25, 1e-12);
    EXPECT_NEAR(kAsse.AscissaLocale({0, 0}, 1), -1.0, 1e-12);
    EXPECT_EQ(kAsse.AscissaLocale({5, 0}, 1), 0.0);
    EXPECT_EQ(kAsse.IndexMin({4, 1}), 2);
    EXPECT_EQ(kAsse.IndexMin({9, 0}), 1);
    EXPECT_EQ(kAsse.IndexMin({-1, 0}), 0);
    EXPECT_NEAR(kAsse.ValueAt(2, 12, {2.5, 4}), 4.5, 1e-12);

    struct Zero {
        double va, vb;
        int r;
        cPointR p;
    };
    for (const Zero z : {Zero{2, -2, 1, {5, 0}}, Zero{1, 1, 0, {-7, -7}}, Zero{0, 3, 1, {0, 0}}, Zero{3, 0, 1, {10, 0}}}) {
        cPointR p(-7, -7);
        EXPECT_EQ(kAsse.PointY0(z.va, z.vb, p), z.r);
        ExpectPoint(p, z.p);
    }

    const std::string con = kAsse.Stringa(1.0, 2, 1);
    EXPECT_EQ(con.rfind("P1= (", 0), 0u);
    EXPECT_NE(con.find(")   P2= ("), std::string::npos);
    EXPECT_EQ(kAsse.Stringa(2.0, 1, 0), "(0.0;0.0) - (20.0;0.0)");
}

}  // namespace
