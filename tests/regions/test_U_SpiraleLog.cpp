#include "regions/U_SpiraleLog.h"

#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// The point at clockwise angle t and radius r about c.
cPointR Polare(cPointR c, double t, double r)
{
    return cPointR(c.x + r * std::cos(t), c.y - r * std::sin(t));
}

// The spiral about c through the start point at (ta, ra) with pitch a, ending at angle tb.
cSpiraleLog Esatta(cPointR c, double ta, double ra, double tb, double a)
{
    const double rb = ra * std::exp(std::tan(a) * (tb - ta));
    cSpiraleLog s;
    s.SetParams(c, Polare(c, tb, rb), Polare(c, ta, ra), a);
    return s;
}

const cPointR kCentro(10, 20);
const double kPitch = 0.3;

} // namespace

TEST(SpiraleLog, DerivedFieldsAndClosure)
{
    const cSpiraleLog s = Esatta(kCentro, 0.5, 4.0, 2.5, kPitch);
    EXPECT_NEAR(s.t1, 0.5, 1e-12);
    EXPECT_NEAR(s.t2, 2.5, 1e-12);
    EXPECT_NEAR(s.r1, 4.0, 1e-12);
    double e = 1;
    EXPECT_EQ(s.IsValid(1e-4, &e), 1);
    EXPECT_LT(std::fabs(e), 1e-9);
    EXPECT_EQ(s.CheckTangenti(), 1);
    EXPECT_NEAR(s.ValTeta(s.ValR(1.7)), 1.7, 1e-12);
    EXPECT_NEAR((s.CoordXYFromR(s.r2) - s.P1).Norm(), 0.0, 1e-9);
    EXPECT_NEAR(s.GetH(), s.P2.y - s.P1.y, 0);
    EXPECT_NEAR(s.GetB(), s.P2.x - s.P1.x, 0);
    // The angle of a point is read clockwise from +x within one turn.
    EXPECT_NEAR(s.AngoloPunto(kCentro + cPointR(0, -1)), kPi / 2, 1e-12);
    EXPECT_NEAR(s.AngoloPunto(kCentro + cPointR(0, 1)), 3 * kPi / 2, 1e-12);
    double res = 1;
    EXPECT_EQ(s.PuntoSpirale(s.CoordXY(1.2), 1e-6, &res), 1);
    EXPECT_EQ(s.PuntoSpirale(kCentro + (s.CoordXY(1.2) - kCentro) * 1.1, 1e-6, &res), 0);
    EXPECT_GT(res, 0);
    // A spiral of another pitch through the same points does not close.
    cSpiraleLog f = s;
    f.a = 0.5;
    EXPECT_EQ(f.IsValid(1e-4), 0);
}

TEST(SpiraleLog, QueriesLeaveTheObjectAlone)
{
    const cSpiraleLog s = Esatta(kCentro, 0.5, 4.0, 2.5, kPitch);
    cSpiraleLog c = s;
    const cSpiraleLog altra = Esatta(cPointR(0, 0), 1.0, 2.0, 3.0, 0.2);
    EXPECT_EQ(c.CheckSpirale(altra.O, altra.P1, altra.P2, 0.2), 1);
    EXPECT_EQ(c.CheckSpirale(altra.O, altra.P1, altra.P2, 0.25), 0);
    EXPECT_NEAR(c.GetPhi(altra.O, altra.P1, altra.P2), 0.2, 1e-12);
    EXPECT_TRUE(c == s);
}

TEST(SpiraleLog, UndefinedInversesAreGuarded)
{
    // A pitch of 0 is a circle: no angle follows from a radius.
    cSpiraleLog c = Esatta(kCentro, 0.5, 4.0, 2.5, 0.0);
    EXPECT_EQ(c.ValTeta(5.0), 0.5);
    EXPECT_FALSE(std::isnan(c.CoordXYFromR(5.0).x));
    // Two points at the same angle: the pitch is a right angle, or 0 for equal radii.
    const cSpiraleLog s;
    EXPECT_EQ(s.GetPhi(kCentro, kCentro + cPointR(6, 0), kCentro + cPointR(3, 0)), kPi / 2);
    EXPECT_EQ(s.GetPhi(kCentro, kCentro + cPointR(3, 0), kCentro + cPointR(6, 0)), -kPi / 2);
    EXPECT_EQ(s.GetPhi(kCentro, kCentro + cPointR(3, 0), kCentro + cPointR(3, 0)), 0.0);
    EXPECT_EQ(s.GetPhi(kCentro, kCentro, Polare(kCentro, 1.0, 3.0)), 0.0);
}

TEST(SpiraleLog, Sampling)
{
    const cSpiraleLog s = Esatta(kCentro, 0.5, 4.0, 2.5, kPitch);
    for (const int n : {1, 2, 5, 40}) {
        const cPolilinea pl = s.ToPolilinea(n, 0);
        ASSERT_EQ(pl.NPoint(), n < 2 ? 2 : n) << n;
        EXPECT_TRUE(pl[0] == s.P1) << n;
        EXPECT_TRUE(pl[pl.NPoint() - 1] == s.P2) << n;
        for (int i = 0; i < pl.NPoint(); ++i)
            EXPECT_FALSE(std::isnan(pl[i].x));
    }
    // The monotone pass keeps x increasing and the start point last (an arc through the
    // leftmost direction, where x turns back).
    const cSpiraleLog lunga = Esatta(kCentro, 0.5, 4.0, 4.5, kPitch);
    const cPolilinea m = lunga.ToPolilinea(40, 1);
    for (int i = 1; i < m.NPoint(); ++i)
        EXPECT_LE(m[i - 1].x, m[i].x);
    EXPECT_TRUE(m[m.NPoint() - 1] == lunga.P2);
    EXPECT_LT(m.NPoint(), 40);
}

TEST(SpiraleLog, EndPointsAndSplitting)
{
    const cSpiraleLog s = Esatta(kCentro, 0.5, 4.0, 2.5, kPitch);
    int quale = 0;
    EXPECT_EQ(s.IsPuntoEstremo(s.P1 + cPointR(5e-5, 0), &quale), 1);
    EXPECT_EQ(quale, 1);
    EXPECT_EQ(s.IsPuntoEstremo(s.P2, &quale), 1);
    EXPECT_EQ(quale, 2);
    quale = 7;
    EXPECT_EQ(s.IsPuntoEstremo(kCentro, &quale), 0);
    EXPECT_EQ(quale, 7);
    // A point near both ends counts as the end point.
    cSpiraleLog corta = s;
    corta.P2 = corta.P1 + cPointR(0, 5e-5);
    EXPECT_EQ(corta.IsPuntoEstremo(corta.P1 + cPointR(0, 2.5e-5), &quale), 1);
    EXPECT_EQ(quale, 1);

    const cPointR m = s.CoordXY(1.5);
    const cSpiraleLog a = s.Spezza(m, 1);
    const cSpiraleLog b = s.Spezza(m, 0);
    EXPECT_TRUE(a.P2 == s.P2);
    EXPECT_TRUE(a.P1 == m);
    EXPECT_TRUE(b.P1 == s.P1);
    EXPECT_TRUE(b.P2 == m);
    for (const cSpiraleLog* p : {&a, &b}) {
        EXPECT_TRUE(p->O == s.O);
        EXPECT_EQ(p->a, s.a);
        EXPECT_EQ(p->IsValid(1e-4), 1);
    }
}

TEST(SpiraleLog, CrossingsWithPolyline)
{
    const cSpiraleLog s = Esatta(kCentro, 0.5, 4.0, 2.5, kPitch);
    // A line through the centre crosses the arc once; a polyline vertex on the spiral is listed
    // once although two sides share it.
    const cPointR sulla = s.CoordXY(2.0);
    const cPointR pts[] = {kCentro, kCentro + (s.CoordXY(1.0) - kCentro) * 3.0, sulla,
                           kCentro + (sulla - kCentro) * 2.0};
    const cPolilinea pl(pts, 4);
    const LPointR x = s.Intersezione(pl, 0);
    ASSERT_EQ(x.count, 2);
    for (const cPointR& p : x)
        EXPECT_EQ(s.PuntoSpirale(p, 1e-4), 1);
    EXPECT_TRUE(x[1] == sulla);
    // The spiral's own ends are left out on request.
    const cPointR fine[] = {s.P1 - cPointR(1, 1), s.P1, s.P1 + (s.P1 - kCentro)};
    EXPECT_EQ(s.Intersezione(cPolilinea(fine, 3), 0).count, 1);
    EXPECT_EQ(s.Intersezione(cPolilinea(fine, 3), 1).count, 0);
}

TEST(SpiraleLog, RecordOf88Bytes)
{
    const cSpiraleLog s = Esatta(kCentro, 0.5, 4.0, 2.5, kPitch);
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(s.SaveToFile(f));
    EXPECT_EQ(std::ftell(f), cSpiraleLog::kDimensioneRecord);
    std::rewind(f);
    unsigned char b[88];
    ASSERT_EQ(std::fread(b, 1, 88, f), 88u);
    double v;
    std::memcpy(&v, b + 8, 8);
    EXPECT_EQ(v, kCentro.y);
    std::memcpy(&v, b + 48, 8);
    EXPECT_EQ(v, s.t1);
    std::memcpy(&v, b + 80, 8);
    EXPECT_EQ(v, kPitch);
    std::rewind(f);
    cSpiraleLog r;
    ASSERT_TRUE(r.ReadFromFile(f));
    EXPECT_EQ(std::memcmp(&r, &s, sizeof(cSpiraleLog)), 0);
    std::fclose(f);
    // A short record is refused and changes nothing.
    FILE* g = std::tmpfile();
    std::fwrite(b, 1, 80, g);
    std::rewind(g);
    cSpiraleLog vuota;
    EXPECT_FALSE(vuota.ReadFromFile(g));
    EXPECT_TRUE(vuota == cSpiraleLog());
    std::fclose(g);
}

TEST(SpiraleLog, FittingOperationsClose)
{
    const cSpiraleLog s = Esatta(kCentro, 0.5, 4.0, 2.5, kPitch);
    // Start point sought on a radial segment across the true start point.
    {
        cSpiraleLog f;
        const cPointR u = (s.P2 - kCentro).Vers();
        const cSegmento seg(s.P2 - u * 0.7, s.P2 + u * 0.5);
        ASSERT_EQ(f.GetSpirale(kCentro, s.P1, seg, kPitch, 0), 1);
        double e = 1;
        EXPECT_EQ(f.IsValid(1e-4, &e), 1);
        EXPECT_LT(std::fabs(e), 1e-4);
        EXPECT_NEAR((f.P2 - s.P2).Norm(), 0.0, 1e-3);
        // A segment that does not straddle the spiral fails.
        const cSegmento fuori(s.P2 + u * 0.2, s.P2 + u * 0.5);
        EXPECT_EQ(f.GetSpirale(kCentro, s.P1, fuori, kPitch, 0), 0);
    }
    // Centre sought along the direction fixed by the tangent at the start point.
    {
        const cPointR dc = kCentro - s.P2;
        const double gradi = std::atan2(dc.y, dc.x) * 180.0 / kPi;
        const double T = -180.0 - kPitch * 180.0 / kPi - gradi;
        cSpiraleLog f;
        ASSERT_EQ(f.GetSpiraleTang(s.P1, s.P2, kPitch, T), 1);
        EXPECT_EQ(f.IsValid(1e-4), 1);
        EXPECT_NEAR((f.O - kCentro).Norm(), 0.0, 1e-2);
        cSpiraleLog g;
        EXPECT_EQ(g.GetSpirale(s.P1, s.P2, kPitch, 1, T, 0), 1);
        EXPECT_EQ(g.IsValid(1e-4), 1);
    }
    // Free centre: the search finds a centre that closes, with the start angle not past the
    // end angle.
    {
        cSpiraleLog f;
        ASSERT_EQ(f.GetSpirale(s.P1, s.P2, kPitch, 0, 0.0, 0), 1);
        EXPECT_EQ(f.IsValid(1e-4), 1);
        EXPECT_LE(f.t1, f.t2);
    }
}

TEST(SpiraleLog, CentreOnRayByBisection)
{
    // End point right of the centre, start point above it: the centre lies up and to the left
    // of the end point, on the ray that the segment (turned by the pitch) is normal to.
    const cSpiraleLog s = Esatta(kCentro, 4.0, 4.0, 6.0, kPitch);
    const cPointR d = (kCentro - s.P1).Vers();
    cSegmento seg(s.P1, s.P1 + cPointR(d.y, -d.x));
    seg.Ruota(s.P1, kPitch * 180.0 / kPi);
    const cSegmento originale = seg;
    cSpiraleLog f;
    ASSERT_EQ(f.GetSpirale2Tang(s.P1, s.P2, seg, kPitch), 1);
    EXPECT_EQ(f.IsValid(1e-4), 1);
    EXPECT_NEAR((f.O - kCentro).Norm(), 0.0, 1e-2);
    EXPECT_FALSE(seg.P2 == originale.P2) << "the segment is turned in place";
    // A segment whose ray would point right is replaced by the upward ray: every centre tried
    // lies straight above the end point.
    cSegmento giu(s.P1, s.P1 - cPointR(0, 1));
    cSpiraleLog g;
    if (g.GetSpirale2Tang(s.P1, s.P2, giu, kPitch)) {
        EXPECT_EQ(g.IsValid(1e-4), 1);
    }
    EXPECT_EQ(g.O.x, s.P1.x);
    EXPECT_GT(g.O.y, s.P1.y);
}

TEST(SpiraleLog, PolygonAlongProfile)
{
    const cSpiraleLog s = Esatta(kCentro, 0.5, 4.0, 2.5, kPitch);
    const cPolilinea arco = s.ToPolilinea(10, 0);
    // A profile running from the end point to the start point below the arc.
    const cPointR pr[] = {s.P1 + cPointR(-1, 0), s.P1, s.P1 + (s.P2 - s.P1) * 0.5 + cPointR(0, -3),
                          s.P2, s.P2 + cPointR(1, 0)};
    const cPolilinea profilo(pr, 5);
    const cPoligono p = s.ToPoligono(10, profilo, 0);
    EXPECT_EQ(p.NPoint(), arco.NPoint() + 1);
    EXPECT_GE(p.PuntoEsiste(pr[2], nullptr), 0);
    EXPECT_GT(p.Area(), 0.0);
}
