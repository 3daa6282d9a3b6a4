#include "geometry/U_Segmento3D.h"

#include "platform/U_Diagnostica.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectPoint(const cPoint3D& got, double x, double y, double z, double tol = 1e-12)
{
    EXPECT_NEAR(got.x, x, tol);
    EXPECT_NEAR(got.y, y, tol);
    EXPECT_NEAR(got.z, z, tol);
}

cSegmento3D S(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return cSegmento3D(cPoint3D(x1, y1, z1), cPoint3D(x2, y2, z2));
}

const cSegmento3D kAsse = S(0, 0, 0, 10, 0, 0);

// ================================================================ point tests
TEST(Segmento3D, PointsJustInsideAndJustOutsideTheEnds)
{
    struct Case {
        cPoint3D Q;
        int closed;
        int strict;
    };
    const Case cases[] = {
        {{10 + 4e-9, 0, 0}, 1, 0},    // ratio rounds to exactly 1
        {{10 + 6e-9, 0, 0}, 0, 0},
        {{10 + 5e-10, 0, 0}, 1, 0},   // the same point as the end
        {{5, 0, 0}, 1, 1},
        {{0, 0, 0}, 1, 0},
        {{12, 0, 0}, 0, 0},           // ratio above 1.1
        {{5, 0.01, 0}, 0, 0},         // off the direction
        {{-1e-8, 0, 0}, 0, 0},        // behind the start
        {{10 - 1e-8, 0, 0}, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kAsse > c.Q, c.closed) << c.Q.x << ", " << c.Q.y;
        EXPECT_EQ(kAsse >> c.Q, c.strict) << c.Q.x << ", " << c.Q.y;
    }
    const cSegmento3D nullo = S(1, 1, 1, 1, 1, 1);
    EXPECT_EQ(nullo > cPoint3D(1, 1, 1), 1);
    EXPECT_EQ(nullo > cPoint3D(2, 1, 1), 0);
}

TEST(Segmento3D, DistancesAndFeet)
{
    const cSegmento3D s = S(0, 0, 0, 0, 0, 4);
    const cPoint3D q(3, 0, 2);
    EXPECT_DOUBLE_EQ(s.AscissaLocale(q), 2.0);
    EXPECT_DOUBLE_EQ(s.OrdinataLocale(q), 3.0);
    EXPECT_EQ(s.OrdinataLocale(cPoint3D(0, 0, 0)), 0.0);
    EXPECT_DOUBLE_EQ(s.dInt(q), 3.0);
    EXPECT_EQ(s.dInt(cPoint3D(3, 0, 5)), 1e30);
    EXPECT_EQ(s.dInt(cPoint3D(0, 0, 4)), 0.0);

    EXPECT_EQ(s.XCont(cPoint3D(7, 0, 4 + 0.5e-5), 1e-5), 1);
    EXPECT_EQ(s.XCont(cPoint3D(7, 0, 4 + 2e-5), 1e-5), 0);
    EXPECT_EQ(s.XCont(cPoint3D(7, 0, -0.5e-5), 1e-5), 1);
    EXPECT_EQ(s.Contiene(cPoint3D(7, 0, 2), 1e-5), 0);
    EXPECT_EQ(s.Contiene(cPoint3D(0.5e-5, 0, 2), 1e-5), 1);

    EXPECT_EQ(s.PtInRange(cPoint3D(0, 0, 4), 1), 1);
    EXPECT_EQ(s.PtInRange(cPoint3D(0, 0, 4), 0), 0);
    EXPECT_EQ(S(0, 0, 0, 1, 1, 1).PtOutOfRange(cPoint3D(0.5, 0.5, 0.5), 0), 0);
}

TEST(Segmento3D, HeightAbovePlanPoint)
{
    const cSegmento3D s = S(0, 0, 1, 4, 2, 3);
    EXPECT_DOUBLE_EQ(s.Ordinata(cPointR(2, 1)), 2.0);
    EXPECT_DOUBLE_EQ(S(1, 0, 1, 1, 2, 5).Ordinata(cPointR(1, 1)), 3.0);   // along y only

    RecordingDiagnostics diag;
    EXPECT_EQ(S(1, 1, 0, 1, 1, 5).Ordinata(cPointR(1, 1)), 1e10);
    ASSERT_EQ(diag.reports.size(), 1u);
    EXPECT_EQ(diag.reports[0], "Errore ordinata segmento");
}

TEST(Segmento3D, IndexAccess)
{
    RecordingDiagnostics diag;
    cSegmento3D s = S(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(&s[1], &s.P2);
    EXPECT_EQ(&s[0], &s.P1);
    EXPECT_TRUE(diag.reports.empty());
    EXPECT_EQ(&s[2], &s.P1);
    EXPECT_EQ(&s[-1], &s.P1);
    ASSERT_EQ(diag.reports.size(), 2u);
    EXPECT_EQ(diag.reports[0], "Errore indici segmento 3");
    ExpectPoint(s[0.5], 2.5, 3.5, 4.5);
}

TEST(Segmento3D, SplittingAListOfPoints)
{
    Lista<cPoint3D> vuota, sopra, fuori;
    EXPECT_EQ(kAsse.PuntiContenuti(vuota, &sopra, &fuori), 0);
    EXPECT_EQ(sopra.count, 0);

    Lista<cPoint3D> pts;
    pts.Add(cPoint3D(1, 0, 0));
    pts.Add(cPoint3D(1, 1, 0));
    pts.Add(cPoint3D(10, 0, 0));
    EXPECT_EQ(kAsse.PuntiContenuti(pts, &sopra, &fuori), 2);
    EXPECT_EQ(sopra.count, 2);
    EXPECT_EQ(fuori.count, 1);
    Lista<cPoint3D> tutti;
    tutti.Add(cPoint3D(2, 0, 0));
    EXPECT_EQ(kAsse.PuntiContenuti(tutti, nullptr, nullptr), 1);
    Lista<cPoint3D> nessuno;
    nessuno.Add(cPoint3D(2, 3, 0));
    EXPECT_EQ(kAsse.PuntiContenuti(nessuno, nullptr, nullptr), 0);
}

// ================================================================ relations
TEST(Segmento3D, JoinedSegments)
{
    const cSegmento3D a = S(0, 0, 0, 1, 0, 0);
    struct Case {
        cSegmento3D o;
        int code;
    };
    const Case cases[] = {
        {S(1, 0, 0, 2, 0, 0), 1},    // continues
        {S(2, 0, 0, 1, 0, 0), -2},   // common end
        {S(1, 0, 0, 0, 0, 0), 0},    // runs back over it
        {S(-1, 0, 0, 0, 0, 0), -1},
        {S(0, 0, 0, 0, 1, 0), 2},    // common start at a right angle
        {S(1, 0, 0, 1, 1, 0), 1},
        {S(5, 0, 0, 6, 0, 0), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(a.Consecutivi(c.o), c.code) << c.o.P1.x << " " << c.o.P2.x;
    EXPECT_EQ(a.Esterni(S(1, 0, 0, 2, 0, 0)), 0);
    EXPECT_EQ(S(0, 0, 0, 1, 1, 1).Esterni(S(2, 2, 2, 3, 3, 3)), 1);
    EXPECT_EQ(S(0, 0, 0, 1, 1, 1).Esterni(S(2, 0.5, 2, 3, 3, 3)), 0);   // overlaps in y
}

TEST(Segmento3D, CommonPoint)
{
    cPoint3D X;
    EXPECT_EQ(S(0, 0, 0, 1, 0, 0).PuntoComune(S(1, 0, 0, 1, 1, 0), X), 1);
    ExpectPoint(X, 1, 0, 0);
    EXPECT_EQ(S(0, 0, 0, 2, 0, 0).PuntoComune(S(1, 0, 0, 1, 1, 0), X), 1);
    ExpectPoint(X, 1, 0, 0);
    EXPECT_EQ(S(1, 0, 0, 1, 1, 0).PuntoComune(S(0, 0, 0, 2, 0, 0), X), 1);   // this start on o
    ExpectPoint(X, 1, 0, 0);
    EXPECT_EQ(S(0, 0, 0, 1, 0, 0).PuntoComune(S(0, 1, 0, 1, 1, 0), X), 0);
    ExpectPoint(X, 1e20, 1e20, 1e20);
}

TEST(Segmento3D, EqualityParallelismAndAlignment)
{
    const cSegmento3D a = S(0, 0, 0, 3, 4, 0);
    EXPECT_TRUE(a == S(5e-7, 0, 0, 3, 4, 5e-7));
    EXPECT_FALSE(a == S(4, 3, 0, 0, 0, 0));
    EXPECT_EQ(a && S(3, 4, 0, 0, 0, 0), 1);
    EXPECT_EQ(a && S(3, 4, 0, 0, 0, 2e-6), 0);
    EXPECT_EQ(a || S(10, 0, 0, 13, 4, 0), 1);
    EXPECT_EQ(a || S(13, 4, 0, 10, 0, 0), -1);
    EXPECT_EQ(a || S(0, 0, 0, 4, 3, 0), 0);
    EXPECT_EQ(a.Allineato(S(6, 8, 0, 9, 12, 0)), 1);
    EXPECT_EQ(a.Allineato(S(0, 0, 0, -3, -4, 0)), 1);   // from the same start
    EXPECT_EQ(a.Allineato(S(1, 0, 0, 4, 4, 0)), 0);    // parallel, another line

    // Lists of 3D segments remove repeats with this equality.
    Lista<cSegmento3D> l;
    for (int i = 0; i < 4; ++i)
        l.Add(a);
    EXPECT_EQ(l.EliminaUguali(), 1);
}

TEST(Segmento3D, SegmentsOnSegments)
{
    EXPECT_EQ(kAsse > S(1, 0, 0, 10, 0, 0), 1);
    EXPECT_EQ(kAsse > S(1, 0, 0, 11, 0, 0), 2);
    EXPECT_EQ(kAsse > S(1, 1, 0, 11, 0, 0), 0);
    EXPECT_EQ(kAsse >> S(1, 0, 0, 9, 0, 0), 1);
    EXPECT_EQ(kAsse >> S(5, 0, 0, 12, 0, 0), 2);   // one end inside, parallel
    EXPECT_EQ(kAsse >> S(5, 0, 0, 6, 1, 0), 0);    // one end inside, not parallel
    EXPECT_EQ(kAsse.XCont(S(-5, 3, 0, 10.000005, 3, 0)), 1);
    EXPECT_EQ(kAsse.XCont(S(-5, 3, 0, 10.0001, 3, 0)), 0);
    EXPECT_EQ(S(2, 0, 0, 3, 0, 0).XContR(S(0, 1, 0, 10, 1, 0)), 1);
}

// ================================================================ edits and derived segments
TEST(Segmento3D, Division)
{
    int n = 0;
    const std::vector<cPoint3D> p = kAsse.Dividi(3.0, n);
    EXPECT_EQ(n, 3);
    ASSERT_EQ(p.size(), 4u);
    ExpectPoint(p[1], 10.0 / 3, 0, 0);
    ExpectPoint(p[3], 10, 0, 0, 0);
    const std::vector<cPoint3D> q = S(0, 0, 0, 1, 0, 0).Dividi(3.0, n);
    EXPECT_EQ(n, 2);
    ASSERT_EQ(q.size(), 3u);
    ExpectPoint(q[1], 0.5, 0, 0);
    EXPECT_TRUE(kAsse.Dividi(0).empty());
    EXPECT_EQ(kAsse.Dividi(1).size(), 1u);
    EXPECT_EQ(kAsse.Dividi(0.0, n).size(), 3u);
}

TEST(Segmento3D, MovesAlongTheLine)
{
    cSegmento3D s = S(0, 0, 0, 2, 4, 6);
    s.SetZ(3);
    ExpectPoint(s.P2, 1, 2, 3);
    s.SetX(4);
    ExpectPoint(s.P2, 4, 8, 12);
    s.SetPointR(cPointR(0.5, 1));
    ExpectPoint(s.P2, 0.5, 1, 1.5);
    cSegmento3D v = S(0, 0, 0, 0, 0, 5);
    v.SetX(3);   // the line keeps x: nothing changes
    ExpectPoint(v.P2, 0, 0, 5);
    v.Prolunga(1, 2);
    ExpectPoint(v.P1, 0, 0, -1);
    ExpectPoint(v.P2, 0, 0, 7);
    ExpectPoint(S(1, 2, 3, 4, 5, 6).Per(2).P2, 8, 10, 12);
    const cSegmento xz = S(1, 2, 3, 4, 5, 6).ToXZ();
    EXPECT_EQ(xz.P2.y, 6.0);
    EXPECT_EQ(S(1, 2, 3, 4, 5, 6).InPianta().P2.y, 5.0);
}

TEST(Segmento3D, DirectionsAndNormals)
{
    const cSegmento3D s = S(0, 0, 0, 3, 0, 4);
    const cPointR pv = s.VersPV();
    EXPECT_DOUBLE_EQ(pv.x, 0.6);
    EXPECT_DOUBLE_EQ(pv.y, 0.8);
    double alfa = 0, teta = 0;
    S(0, 0, 0, 0, 1, 1).GetAlfaTeta(alfa, teta);
    EXPECT_NEAR(alfa, 45.0, 1e-12);
    EXPECT_NEAR(teta, 90.0, 1e-12);
    ExpectPoint(s.OrthoPH(), 0, -1, 0);
    const cPoint3D pvn = s.OrthoPV();
    EXPECT_NEAR(pvn * s.Vers(), 0.0, 1e-15);
    EXPECT_NEAR(pvn.y, 0.0, 1e-15);
    EXPECT_NEAR(pvn.Norm(), 1.0, 1e-15);
    ExpectPoint(s.PMin(), 0, 0, 0);
    ExpectPoint(S(3, -1, 2, 0, 1, 4).PMax(), 3, 1, 4);
    cSegmento3D a = S(1, 1, 1, 2, 2, 2), b = S(5, 5, 5, 6, 6, 6);
    Swap(a, b);
    EXPECT_EQ(a.P1.x, 5.0);
    a.Swap();
    EXPECT_EQ(a.P1.x, 6.0);
}

}  // namespace
