#include "geometry/U_GeoPunti.h"
#include "geometry/U_Segmento.h"
#include "geometry/U_Numerici.h"
#include "ContaAllocazioni.h"

#include "platform/U_Diagnostica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace {


void ExpectPoint(const cPointR& got, double x, double y, double tol = 1e-12)
{
    EXPECT_NEAR(got.x, x, tol);
    EXPECT_NEAR(got.y, y, tol);
}

// ================================================================ local frame of a side
TEST(GeoPuntiFrame, LocalCoordinatesAndBack)
{
    struct Case {
        cPointR A, B, P;
        double x, y;
    };
    const Case cases[] = {
        {{0, 0}, {2, 0}, {1, 1}, 1, 1},        // left of a side along +x
        {{0, 0}, {0, 2}, {1, 1}, 1, -1},       // right of a side along +y
        {{0, 0}, {2, 0}, {-3, 0}, -3, 0},      // behind A: negative abscissa
        {{0, 0}, {2, 0}, {5, -1}, 5, -1},      // beyond B: abscissa above |AB|
        {{1, 1}, {4, 5}, {4, 5}, 5, 0},        // B itself: abscissa |AB|
        {{1, 1}, {4, 5}, {-3, 4}, 0, 5},       // perpendicular through A, to the left
    };
    for (const Case& c : cases) {
        const cPointR l = GlobaleToLocale(c.A, c.B, c.P);
        ExpectPoint(l, c.x, c.y);
        ExpectPoint(LocaleToGlobale(c.A, c.B, l), c.P.x, c.P.y);
    }
}

TEST(GeoPuntiFrame, ZeroLengthSideIsATranslation)
{
    const cPointR A(3, 4);
    const cPointR l = GlobaleToLocale(A, A, cPointR(5, 1));
    ExpectPoint(l, 2, -3);
    ExpectPoint(LocaleToGlobale(A, A, l), 5, 1);
}

// The engine takes points to and from the frame of a side at every step: nothing is allocated.
TEST(GeoPuntiFrame, ConversionsAllocateNothing)
{
    static void* volatile blocco = nullptr;
    const long long controllo = vstest::Allocazioni();
    blocco = ::operator new(16);
    ::operator delete(blocco);
    ASSERT_GT(vstest::Allocazioni(), controllo);   // the counter sees allocations

    const cPointR A(512000, 4512000), B(512010, 4512004);
    cPointR P(512003, 4512007);
    const long long prima = vstest::Allocazioni();
    for (int i = 0; i < 1000; ++i)
        P = LocaleToGlobale(A, B, GlobaleToLocale(A, B, P) + cPointR(1e-3, 0));
    const long long dopo = vstest::Allocazioni();
    EXPECT_EQ(dopo, prima);
    EXPECT_NEAR(GlobaleToLocale(A, B, P).x, GlobaleToLocale(A, B, cPointR(512003, 4512007)).x + 1.0, 1e-6);
}

TEST(GeoPuntiFrame, IntegerFormsRoundAndRefuseEqualEnds)
{
    TPoint out(77, 88);
    EXPECT_FALSE(GlobaleToLocale(TPoint(5, 5), TPoint(5, 5), TPoint(9, 9), &out));
    EXPECT_FALSE(LocaleToGlobale(TPoint(5, 5), TPoint(5, 5), TPoint(9, 9), &out));
    EXPECT_EQ(out, TPoint(77, 88));

    // 45 degrees: (10, 0) lies at abscissa and ordinate 10 / sqrt 2 = 7.07 in magnitude.
    ASSERT_TRUE(GlobaleToLocale(TPoint(0, 0), TPoint(10, 10), TPoint(10, 0), &out));
    EXPECT_EQ(out, TPoint(7, -7));
    ASSERT_TRUE(LocaleToGlobale(TPoint(0, 0), TPoint(10, 10), TPoint(7, -7), &out));
    EXPECT_EQ(out, TPoint(10, 0));
}

// ================================================================ quadrilateral element
TEST(GeoPuntiElemento, ShapeFunctionsAreNodalAndSumToOne)
{
    const double corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const double mids[5][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, 0}};
    for (int nodes : {4, 8, 9}) {
        double N[9];
        for (int k = 0; k < nodes; ++k) {
            const double* at = k < 4 ? corners[k] : mids[k - 4];
            FunzioniFormaQ(cPointR(at[0], at[1]), N, nodes, 0);
            for (int j = 0; j < nodes; ++j)
                EXPECT_NEAR(N[j], j == k ? 1.0 : 0.0, 1e-15) << nodes << " nodes, node " << k << ", N" << j;
        }
        for (const cPointR p : {cPointR(0.3, -0.7), cPointR(-0.55, 0.2), cPointR(0.9, 0.9)}) {
            FunzioniFormaQ(p, N, nodes, 0);
            double s = 0;
            for (int j = 0; j < nodes; ++j)
                s += N[j];
            EXPECT_NEAR(s, 1.0, 1e-14) << nodes << " nodes";
        }
    }
}

TEST(GeoPuntiElemento, MaskedNodeIsAbsentAndCornersTakeItsShare)
{
    double N[9];
    const int mask = 1 << 5;   // node 5, mid-side (1, 0), absent
    FunzioniFormaQ(cPointR(1, 0), N, 8, mask);
    EXPECT_EQ(N[5], 0.0);
    // With node 5 absent the side x = 1 is linear between corners 1 and 2.
    EXPECT_NEAR(N[1], 0.5, 1e-15);
    EXPECT_NEAR(N[2], 0.5, 1e-15);
}

TEST(GeoPuntiElemento, BilinearMapAndCentreDistance)
{
    const cPointR c[4] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    ExpectPoint(LocalToGlobal(c, 0, 0), 2, 1);
    ExpectPoint(LocalToGlobal(c, 1, -1), 4, 0);
    ExpectPoint(LocalToGlobal(c, -0.5, 0.5), 1, 1.5);
    EXPECT_NEAR(Distanza(c, 1.0), 1.0, 1e-15);
}

// ================================================================ extremes and boxes
TEST(GeoPuntiEstremi, EmptyArraysGiveTheirSentinels)
{
    cPointR lo(9, 9), hi(9, 9);
    double w = 9, h = 9;
    EstremiVett(0, nullptr, &lo, &hi, &w, &h);
    ExpectPoint(lo, 0, 0);
    ExpectPoint(hi, 0, 0);
    EXPECT_EQ(w, 0.0);
    EXPECT_EQ(h, 0.0);
    ExpectPoint(EstensioneVett(0, nullptr), -2e20, -2e20);
    EXPECT_EQ(MaxVett(nullptr, 0, 0), -1e20);
    EXPECT_EQ(MinVett(nullptr, 0, 1), 1e20);

    int lo_i = 5, hi_i = 6;
    MinMaxVett(0, nullptr, lo_i, hi_i);
    EXPECT_EQ(lo_i, 5);
    EXPECT_EQ(hi_i, 6);
    double lo_d = 5, hi_d = 6;
    EXPECT_EQ(MinMaxVettR(0, nullptr, lo_d, hi_d), -1);
}

TEST(GeoPuntiEstremi, BoxesAndLocalExtremes)
{
    const cPointR p[] = {{1, 5}, {-2, 3}, {4, -1}};
    cPointR lo, hi;
    double w, h;
    EstremiVett(3, p, &lo, &hi, &w, &h);
    ExpectPoint(lo, -2, -1);
    ExpectPoint(hi, 4, 5);
    EXPECT_EQ(w, 6.0);
    EXPECT_EQ(h, 6.0);
    EXPECT_EQ(MaxDX(3, p), 6.0);
    double wOnly = 0;
    EstremiVett(3, p, nullptr, nullptr, &wOnly, nullptr);   // the size needs no corner output
    EXPECT_EQ(wOnly, 6.0);

    const TPoint t[] = {{3, -4}, {-7, 2}};
    TPoint tlo, thi;
    int tw, th;
    EstremiVett(2, t, &tlo, &thi, &tw, &th);
    EXPECT_EQ(tlo, TPoint(-7, -4));
    EXPECT_EQ(thi, TPoint(3, 2));
    EXPECT_EQ(tw, 10);
    EXPECT_EQ(th, 6);

    // Local extremes along the line y = x.
    cPointR pmin, pmax;
    double ymin, ymax;
    const cPointR q[] = {{0, 2}, {3, 3}, {2, 0}};
    EstremiVettLoc(3, q, cPointR(0, 0), cPointR(1, 1), &pmin, &pmax, &ymin, &ymax);
    ExpectPoint(pmin, 1, 1);
    ExpectPoint(pmax, 3, 3);
    EXPECT_NEAR(ymin, -std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(ymax, std::sqrt(2.0), 1e-12);
}

TEST(GeoPuntiEstremi, FirstIndicesOfMinimumAndMaximum)
{
    const int v[] = {3, 1, 1, 5, 5};
    int imin = -1, imax = -1;
    IndexMinMaxVett(5, v, &imin, &imax);
    EXPECT_EQ(imin, 1);
    EXPECT_EQ(imax, 3);
    IndexMinMaxVett(1, v, &imin, &imax);
    EXPECT_EQ(imin, 0);
    EXPECT_EQ(imax, 0);

    const double d[] = {2.5, -1.0, 7.0, -1.0, 7.0};
    double lo, hi;
    int a, b;
    EXPECT_EQ(MinMaxVettR(5, d, lo, hi, &a, &b), 1);
    EXPECT_EQ(lo, -1.0);
    EXPECT_EQ(hi, 7.0);
    EXPECT_EQ(b, 2);
}

struct Record {
    int tag;
    double value;
    cPointR where;
};

TEST(GeoPuntiEstremi, RecordsScannedByOffset)
{
    const Record r[] = {{0, 4.0, {10, 0}}, {1, -2.0, {0, 3}}, {2, 9.0, {0, -3}}};
    const int stride = sizeof(Record);
    ExpectPoint(MinMaxVett(3, r, stride, 0, offsetof(Record, value)), -2.0, 9.0);
    ExpectPoint(MinMaxVett(0, r, stride, 0, offsetof(Record, value)), 0, 0);
    ExpectPoint(MinMaxVett(-1, r, stride, 0, offsetof(Record, value)), 1e20, -1e20);

    const int off = offsetof(Record, where);
    EXPECT_EQ(GetEntita(cPointR(0, 0), r, 3, stride, off), 1);   // equal distances: the first
    EXPECT_EQ(GetEntita(cPointR(0, -2), r, 3, stride, off), 2);
    EXPECT_EQ(GetEntita(cPointR(0, 0), nullptr, 3, stride, off), -1);
    EXPECT_TRUE(Esiste(cPointR(10.0009, 0), r, 3, stride, off));
    EXPECT_FALSE(Esiste(cPointR(10.0011, 0), r, 3, stride, off));
}

TEST(GeoPuntiEstremi, ConstantArrays)
{
    const double d[] = {1.0, 1.0 + 0.9e-5, 1.0 - 0.9e-5};
    EXPECT_TRUE(VCostante(d, 3));
    const double e[] = {1.0, 1.0 + 1.2e-5};
    EXPECT_FALSE(VCostante(e, 2));
    const int i[] = {4, 4, 5};
    EXPECT_FALSE(VCostante(i, 3));
    EXPECT_TRUE(VCostante(i, 2));
}

// ================================================================ sides
TEST(GeoPuntiLati, SignedDistanceSnapsBelowZero)
{
    EXPECT_EQ(OrdinataSulLato(cPointR(0, 0), cPointR(1, 0), cPointR(0.5, 1e-10)), 0.0);
    EXPECT_DOUBLE_EQ(OrdinataSulLato(cPointR(0, 0), cPointR(1, 0), cPointR(0.5, -2)), -2.0);
    EXPECT_DOUBLE_EQ(OrdinataSulLato(TPoint(0, 0), TPoint(0, 4), TPoint(-3, 1)), 3.0);
    EXPECT_EQ(OrdinataSulLato(TPoint(2, 2), TPoint(2, 2), TPoint(0, 0)), -1.0);
    EXPECT_DOUBLE_EQ(AscissaLocale(cPointR(0, 0), cPointR(3, 4), cPointR(3, 4)), 5.0);
    EXPECT_EQ(AscissaLocale(cPointR(1, 1), cPointR(1, 1), cPointR(3, 4)), -1.0);
}

TEST(GeoPuntiLati, PointOnSideTolerances)
{
    struct Case {
        cPointR P;
        bool lato;       // PuntoSuLato
        bool segmento;   // PuntoSuSegmento
    };
    const cPointR A(0, 0), B(10, 0);
    const Case cases[] = {
        {{0, 0}, true, true},
        {{10, 0}, true, true},
        {{5, 1e-10}, true, true},
        {{5, 2e-9}, false, true},       // beyond ZERO, within 1e-6
        {{5, 9e-7}, false, true},
        {{5, 1.1e-6}, false, false},
        {{10.001, 0}, false, false},
        {{10 + 5e-11, 0}, true, true},   // snapped to the end
        {{-5e-11, 0}, true, true},       // snapped to the start
        {{-2e-8, 0}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PuntoSuLato(A, B, c.P), c.lato) << c.P.x << ", " << c.P.y;
        EXPECT_EQ(PuntoSuSegmento(A, B, c.P), c.segmento) << c.P.x << ", " << c.P.y;
    }
    EXPECT_FALSE(PuntoSuSegmento(A, A, A));
    EXPECT_TRUE(PuntoSuLato(A, A, A));
    EXPECT_FALSE(PuntoSuLato(A, A, cPointR(0, 1)));
}

TEST(GeoPuntiLati, DistanceFromSegmentAndItsFoot)
{
    bool within = false;
    EXPECT_DOUBLE_EQ(DistanzaPuntoSegmento(cPointR(5, -3), cPointR(0, 0), cPointR(10, 0), &within), 3.0);
    EXPECT_TRUE(within);
    DistanzaPuntoSegmento(cPointR(10.0004, 1), cPointR(0, 0), cPointR(10, 0), &within);
    EXPECT_TRUE(within);   // same millimetre as the end
    DistanzaPuntoSegmento(cPointR(10.0006, 1), cPointR(0, 0), cPointR(10, 0), &within);
    EXPECT_FALSE(within);
    DistanzaPuntoSegmento(cPointR(-0.0006, 1), cPointR(0, 0), cPointR(10, 0), &within);
    EXPECT_FALSE(within);
}

TEST(GeoPuntiLati, EndsAndNearestSide)
{
    EXPECT_EQ(EstremoSegmento(cPointR(1, 1), cPointR(1, 1), cPointR(1, 1)), 1);
    EXPECT_EQ(EstremoSegmento(cPointR(0, 0), cPointR(1, 1), cPointR(1, 1 + 9e-7)), 2);
    EXPECT_EQ(EstremoSegmento(cPointR(0, 0), cPointR(1, 1), cPointR(0.5, 0.5)), 0);

    // Chain with a repeated point: the side of no length is never the nearest one.
    const cPointR chain[] = {{0, 0}, {4, 0}, {4, 0}, {4, 4}, {0, 4}};
    int end = -1;
    EXPECT_EQ(GetLato(chain, 5, cPointR(2, 0.5), &end), 0);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(GetLato(chain, 5, cPointR(4, 4), &end), 2);
    EXPECT_EQ(end, 2);
    EXPECT_EQ(GetLato(chain, 5, cPointR(3.5, 3), &end), 2);
    EXPECT_EQ(GetLato(chain, 1, cPointR(0, 0), &end), -1);
}

TEST(GeoPuntiLati, Directions)
{
    struct Case {
        cPointR A, B;
        int code;
        double angle;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}, 0, 0},
        {{0, 0}, {5, 0}, 1, 0},
        {{0, 0}, {-5, 5e-9}, 1, 0},
        {{0, 0}, {0, 5}, 2, kPi / 2},
        {{0, 0}, {-1, 1}, 3, -kPi / 4},
    };
    for (const Case& c : cases) {
        double angle = 99;
        EXPECT_EQ(DirezioneLato(c.A, c.B, &angle), c.code);
        EXPECT_NEAR(angle, c.angle, 1e-15);
    }
    double angle = 99;
    EXPECT_EQ(DirezioneLato(TPoint(0, 0), TPoint(0, -3), &angle), 2);
    EXPECT_EQ(DirezioneLato(TPoint(1, 1), TPoint(1, 1), &angle), 0);
    EXPECT_EQ(angle, 0.0);
}

TEST(GeoPuntiLati, DerivedLines)
{
    cPointR A2, B2;
    RettaParallela(cPointR(0, 0), cPointR(4, 0), 2, &A2, &B2);
    ExpectPoint(A2, 0, 2);
    ExpectPoint(B2, 4, 2);
    RettaParallela(cPointR(0, 0), cPointR(0, 3), 1, &A2, &B2);   // left of +y is -x
    ExpectPoint(A2, -1, 0);
    ExpectPoint(B2, -1, 3);

    cPointR F, G;
    RettaOrtogonale(cPointR(0, 0), cPointR(4, 4), cPointR(4, 0), &F, &G);
    ExpectPoint(F, 2, 2);
    ExpectPoint(G, 2 - std::sqrt(0.5), 2 + std::sqrt(0.5));

    const double x = 3, y = 5;
    ExpectPoint(VRetta(cPointR(0, 1), cPointR(1, 3), &x, nullptr), 3, 7);
    ExpectPoint(VRetta(cPointR(0, 1), cPointR(1, 3), &x, &y), 2, 5);   // y wins
    ExpectPoint(VRetta(cPointR(0, 1), cPointR(1, 1), nullptr, &y), 0, 0);   // parallel
    ExpectPoint(VRetta(cPointR(0, 1), cPointR(1, 3), nullptr, nullptr), 0, 0);
}

// ================================================================ intersections
TEST(GeoPuntiIntersezioni, LineCrossingParallelThresholds)
{
    // den = 5e-7: parallel for the by-value form (1e-6), not for the pointer form (ZERO).
    const cPointR A(0, 0), B(1, 0), C(0, 1), D(1, 1 + 5e-7);
    cPointR P(-7, -7);
    EXPECT_EQ(IntersezioneRette(A, B, C, D, &P), 0);
    ExpectPoint(P, -7, -7);
    EXPECT_EQ(IntersezioneRette(&A, &B, &C, &D, &P), 1);
    EXPECT_NEAR(P.y, 0.0, 1e-6);
    EXPECT_NEAR(P.x, -2e6, 1.0);

    EXPECT_EQ(IntersezioneRette(cPointR(0, 0), cPointR(2, 2), cPointR(0, 2), cPointR(2, 0), &P), 1);
    ExpectPoint(P, 1, 1);
}

TEST(GeoPuntiIntersezioni, SegmentCrossingCodes)
{
    struct Case {
        cPointR A, B, C, D;
        int code;
        double x, y;
    };
    const Case cases[] = {
        {{0, 0}, {2, 0}, {1, -1}, {1, 1}, 3, 1, 0},
        {{0, 0}, {2, 0}, {3, -1}, {3, 1}, 2, 3, 0},
        {{0, 0}, {2, 0}, {1, 1}, {1, 3}, 1, 1, 0},
        {{0, 0}, {2, 0}, {5, 1}, {5, 3}, 0, 5, 0},
        {{0, 0}, {2, 0}, {-1, -1}, {-1, 1}, 2, -1, 0},   // behind A
        {{0, 0}, {2, 0}, {2, -1}, {2, 1}, 3, 2, 0},     // at B and in the middle of CD
        // AB by its abscissa at 1/1000: 0.4 thousandths beyond B counts, 0.6 does not.
        {{0, 0}, {2, 0}, {2.0004, -1}, {2.0004, 1}, 3, 2.0004, 0},
        {{0, 0}, {2, 0}, {2.0006, -1}, {2.0006, 1}, 2, 2.0006, 0},
        // CD by its distances at a relative 5e-9: 4e-9 beyond D counts (length 2), 6e-9 not.
        {{2 + 4e-9, -1}, {2 + 4e-9, 1}, {0, 0}, {2, 0}, 3, 2 + 4e-9, 0},
        {{2 + 6e-9, -1}, {2 + 6e-9, 1}, {0, 0}, {2, 0}, 1, 2 + 6e-9, 0},
        // The same crossing with the segments exchanged: 0.4 thousandths beyond is far for CD.
        {{2.0004, -1}, {2.0004, 1}, {0, 0}, {2, 0}, 1, 2.0004, 0},
    };
    for (const Case& c : cases) {
        cPointR P(-9, -9);
        EXPECT_EQ(IntersezioneSegmenti(c.A, c.B, c.C, c.D, &P), c.code) << c.C.x << ", " << c.C.y;
        ExpectPoint(P, c.x, c.y, 1e-12);
    }
}

TEST(GeoPuntiIntersezioni, ParallelSegmentsLeaveThePointAlone)
{
    cPointR P(-9, -9);
    EXPECT_EQ(IntersezioneSegmenti(cPointR(0, 0), cPointR(2, 0), cPointR(0, 1), cPointR(2, 1), &P), 0);
    ExpectPoint(P, -9, -9);
    // Collinear and overlapping: still parallel.
    EXPECT_EQ(IntersezioneSegmenti(cPointR(0, 0), cPointR(2, 0), cPointR(1, 0), cPointR(3, 0), &P), 0);
    // Far from the origin the crossing keeps its precision.
    EXPECT_EQ(IntersezioneSegmenti(cPointR(512000, 4512000), cPointR(512010, 4512000),
                                   cPointR(512005, 4511995), cPointR(512005, 4512005), &P),
              3);
    ExpectPoint(P, 512005, 4512000, 1e-6);
}

TEST(GeoPuntiIntersezioni, CrossingsAtProjectedCoordinatesLieOnBothSegments)
{
    // Oblique segments a few metres long about (512000, 5123000): the crossing, reckoned in
    // long double from the segments' own coordinates, must come back to well under the 1e-6
    // of the on-segment tests (whole-coordinate products missed it by about 2e-6).
    struct Case {
        cPointR A, B, C, D;
    };
    const cPointR o(512345.678, 5123456.789);
    const Case cases[] = {
        {o + cPointR(0.1, 0.2), o + cPointR(25.3, 19.7), o + cPointR(3.3, 17.9), o + cPointR(21.1, -2.3)},
        {o + cPointR(-7.77, 1.01), o + cPointR(13.13, 3.03), o + cPointR(0.5, -9.5), o + cPointR(1.5, 19.5)},
        {o + cPointR(0, 0), o + cPointR(1e-3, 2e-3), o + cPointR(1e-3, 0), o + cPointR(0, 2.5e-3)},
    };
    for (const Case& c : cases) {
        cPointR P;
        ASSERT_EQ(IntersezioneSegmenti(c.A, c.B, c.C, c.D, &P), 3);
        const long double bx = (long double)c.B.x - c.A.x, by = (long double)c.B.y - c.A.y;
        const long double dx = (long double)c.D.x - c.C.x, dy = (long double)c.D.y - c.C.y;
        const long double wx = (long double)c.C.x - c.A.x, wy = (long double)c.C.y - c.A.y;
        const long double t = (wx * dy - wy * dx) / (bx * dy - by * dx);
        EXPECT_NEAR(P.x, (double)(c.A.x + bx * t), 1e-8);
        EXPECT_NEAR(P.y, (double)(c.A.y + by * t), 1e-8);
        EXPECT_EQ(cSegmento(c.A, c.B) > P, 1);
        EXPECT_EQ(cSegmento(c.C, c.D) > P, 1);
    }
}

// ================================================================ angles and arrows
TEST(GeoPuntiAngoli, VertexAngles)
{
    struct Case {
        cPointR A, B, C;
        double angle;
    };
    const Case cases[] = {
        {{1, 0}, {0, 0}, {0, 1}, 3 * kPi / 2},
        {{0, 1}, {0, 0}, {1, 0}, kPi / 2},
        {{2, 0}, {0, 0}, {5, 0}, 0},
        {{-2, 0}, {0, 0}, {5, 0}, kPi},
        {{-1, 1}, {0, 0}, {1, 0}, 3 * kPi / 4},
        {{1, -1}, {0, 0}, {1, 0}, 7 * kPi / 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Angolo(c.A, c.B, c.C), c.angle, 1e-15) << c.A.x << ", " << c.A.y;
    EXPECT_EQ(Angolo(0.0, -1.0), kPi);
    EXPECT_EQ(Angolo(-1.0, 0.0), 3 * kPi / 2);
    EXPECT_NEAR(Angolo(-std::sqrt(0.5), std::sqrt(0.5)), 7 * kPi / 4, 1e-15);
}

TEST(GeoPuntiAngoli, TextAngles)
{
    struct Case {
        cPointR B;
        int tenths;
        int along;
    };
    const Case cases[] = {
        {{0, 5}, -900, 1}, {{0, -5}, -900, 0}, {{10, 10}, -450, 0}, {{-3, 0}, 0, 0},
        {{3, 0}, 0, 1},    {{0.2, 0.3}, 0, 0}, {{10, -10}, 450, 0},
    };
    for (const Case& c : cases) {
        int along = -1;
        EXPECT_EQ(GetAngolo(cPointR(0, 0), c.B, along), c.tenths) << c.B.x << ", " << c.B.y;
        EXPECT_EQ(along, c.along);
    }
}

TEST(GeoPuntiAngoli, Arrows)
{
    cPointR out[5];
    CostruisciFreccia(out, cPointR(1, 1), 20, 0);
    ExpectPoint(out[0], 1, 1);
    ExpectPoint(out[1], 21, 1);
    ExpectPoint(out[2], 19, 2);
    ExpectPoint(out[3], 19, 0);
    ExpectPoint(out[4], 21, 1);
    CostruisciFreccia(out, cPointR(0, 0), 20, kPi / 2);   // turned clockwise: points down
    ExpectPoint(out[1], 0, -20);
    ExpectPoint(out[2], 1, -18);

    TPoint t[5];
    CostruisciFreccia(TPoint(0, 0), TPoint(100, 0), t);
    EXPECT_EQ(t[1], TPoint(100, 0));
    EXPECT_EQ(t[2], TPoint(90, -5));
    EXPECT_EQ(t[3], TPoint(90, 5));
    EXPECT_EQ(t[4], TPoint(100, 0));
    CostruisciFreccia(TPoint(3, 3), TPoint(3, 3), t);
    EXPECT_EQ(t[2], TPoint(3, 3));
}

TEST(GeoPuntiConversioni, BulkOperations)
{
    const TPoint t[] = {{1, -2}, {3, 4}};
    EXPECT_EQ(IntTPoint(t, 2, 0), (std::vector<int>{1, 3}));
    EXPECT_EQ(IntTPoint(t, 2, 1), (std::vector<int>{-2, 4}));
    EXPECT_TRUE(IntTPoint(t, 0, 0).empty());

    cPointR p[] = {{1.26, -0.74}, {2, 3}};
    TPoint q[2];
    VRealToInt(2, p, q, 10);
    EXPECT_EQ(q[0], TPoint(13, -7));
    TraslaVettore(p, 2, 1, -1);
    VectorMultiply(p, 2, 2);
    ExpectPoint(p[1], 6, 4);
    EXPECT_EQ(iDist(TPoint(0, 0), TPoint(3, 4)), 5);
    EXPECT_EQ(iDist(TPoint(0, 0), TPoint(1, 1)), 1);
}

}  // namespace
