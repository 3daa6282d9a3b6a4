#include "geometry/U_Numerici.h"

#include "platform/U_Diagnostica.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Random.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

TEST(Numerici, ToleranceBoundsCountAsEqual)
{
    struct Case {
        double a, b, t;
        int eq, eqf;
    } cases[] = {
        {1.0, 1.5, 0.5, 1, 1},     // bound included
        {1.0, 1.5000001, 0.5, 0, 0},
        {-3.0, 3.0, 0.0, 0, 1},    // magnitudes compared by IsEqF
        {2.0, 2.0, 0.0, 1, 1},
        {-1.0, 1.2, 0.1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsEq(c.a, c.b, c.t), c.eq) << c.a << " " << c.b;
        EXPECT_EQ(IsEqF(c.a, c.b, c.t), c.eqf) << c.a << " " << c.b;
    }
    EXPECT_EQ(IsZero(-0.5, 0.5), 1);
    EXPECT_EQ(IsZero(0.5, 0.5), 1);
    EXPECT_EQ(IsZero(0.50001, 0.5), 0);
}

TEST(Numerici, RoundintRoundsHalfUp)
{
    struct Case {
        double x, s;
        int expected;
    } cases[] = {
        {0.49999, 1, 0}, {0.5, 1, 1},     {-0.5, 1, 0},         {-2.5, 1, -2},
        {2.5, 1, 3},     {-1.5, 1, -1},   {-2.6, 1, -3},        {1.2346, 1000, 1235},
        {-0.0004, 1000, 0}, {2147483.646, 1000, 2147483646},
    };
    RecordingDiagnostics diag;
    for (const Case& c : cases)
        EXPECT_EQ(roundint(c.x, c.s), c.expected) << c.x << " x " << c.s;
    EXPECT_TRUE(diag.reports.empty());
}

TEST(Numerici, RoundintOutOfRangeSaturatesAndReportsWithoutABox)
{
    RecordingDiagnostics diag;
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(roundint(3e9, 1), INT32_MAX);
    EXPECT_EQ(roundint(-3e9, 1), INT32_MIN);
    EXPECT_EQ(roundint(2147483647.0, 1), INT32_MAX);   // exactly at the bound
    EXPECT_EQ(diag.reports.size(), 3u);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(Numerici, EqrealComparesAtTheThirdDecimal)
{
    EXPECT_EQ(Eqreal(1.0004, 1.0), 1);
    EXPECT_EQ(Eqreal(1.0005, 1.0), 0);
    EXPECT_EQ(Eqreal(-2.0001, -2.0), 1);
}

TEST(Numerici, OtherRoundingHelpers)
{
    EXPECT_EQ(roundl(2.5), 3);
    EXPECT_EQ(roundl(-2.5), -2);
    EXPECT_DOUBLE_EQ(roundl(1.2345, 3), 1.235);
    EXPECT_DOUBLE_EQ(roundl(-1.25, 1), -1.2);
    EXPECT_DOUBLE_EQ(doubleround(0.4999), 0.0);
    EXPECT_DOUBLE_EQ(doubleround(-0.5), 0.0);
    EXPECT_DOUBLE_EQ(doubleround(-1.5), -1.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(RoundDouble(-1.25L, 1)), -1.2);
    EXPECT_EQ(RoundDouble(7.0L, 3), 7.0L);
    // The integer part never passes through the scaling.
    EXPECT_EQ(RoundDouble(123456789012345.0L + 0.25L, 1), 123456789012345.0L + 0.3L);
}

TEST(Numerici, CDComparesAtItsDecimals)
{
    const CD c(2.341, 2);
    EXPECT_EQ(c == 2.344, 1);
    EXPECT_EQ(c == 2.346, 0);
    EXPECT_EQ(c || 2.343, 1);    // difference 0.002 vanishes at two decimals
    EXPECT_EQ(c || 2.351, 0);
    EXPECT_EQ(c > 2.33, 1);
    EXPECT_EQ(c > 2.344, 0);
    EXPECT_EQ(c < 2.346, 1);
    EXPECT_EQ(CD(-1.0, 1) << 2.0, 1);
    EXPECT_EQ(CD(-3.0, 1) << 2.0, 0);
}

TEST(Numerici, MinimumAndMaximumHelpers)
{
    EXPECT_DOUBLE_EQ(rmaxsgn(-3, 2), -3);
    EXPECT_DOUBLE_EQ(rminsgn(-3, 2), 2);
    EXPECT_DOUBLE_EQ(rmaxsgn(2, -2), -2);   // equal magnitudes: b
    EXPECT_DOUBLE_EQ(rminsgn(2, -2), 2);    // equal magnitudes: a
    int index = -1;
    EXPECT_DOUBLE_EQ(rminI(1, 2, 7, &index), 1);
    EXPECT_EQ(index, 7);
    EXPECT_DOUBLE_EQ(rminI(3, 2, 8, &index), 2);
    EXPECT_EQ(index, 7);
    EXPECT_DOUBLE_EQ(rmaxI(3, 2, 9, &index), 3);
    EXPECT_EQ(index, 9);
}

TEST(Numerici, ComparatorsAreConsistent)
{
    const double a = 1.0, b = 1.0, c = 2.0;
    EXPECT_EQ(sort_double(&a, &b), 0);
    EXPECT_EQ(sort_double(&a, &c), -1);
    EXPECT_EQ(sort_double(&c, &a), 1);
    EXPECT_EQ(sort_doubleinv(&a, &c), 1);
    const int i = 3, j = 5;
    EXPECT_EQ(sort_int(&i, &j), -1);
    EXPECT_EQ(sort_intinv(&i, &j), 1);
    EXPECT_EQ(sort_int(&i, &i), 0);

    std::vector<double> v = {3, 1, 2, 1, 3, -4, 0};
    std::qsort(v.data(), v.size(), sizeof(double), sort_double);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    std::qsort(v.data(), v.size(), sizeof(double), sort_doubleinv);
    EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend()));
}

TEST(Numerici, QuickSortAgreesWithTheLibrarySort)
{
    VSSrand(12345);
    for (int n : {1, 2, 3, 10, 257}) {
        std::vector<double> v(static_cast<size_t>(n));
        for (double& x : v)
            x = static_cast<double>(VSRand() % 17) - 8.0;   // many equal keys
        std::vector<double> expected = v;
        std::sort(expected.begin(), expected.end());
        QuickSort(v.data(), n, 0, n - 1);
        EXPECT_EQ(v, expected) << n;
    }
    std::vector<double> part = {5, 4, 3, 2, 1};
    QuickSort(part.data(), 5, 1, 3);
    EXPECT_EQ(part, (std::vector<double>{5, 2, 3, 4, 1}));
}

TEST(Numerici, BitHelpersTreatBit31LikeTheOthers)
{
    int w = 0;
    SetBit(w, 31);
    EXPECT_EQ(static_cast<unsigned int>(w), 0x80000000u);
    SetBit(w, 0);
    SetNotBit(w, 31);
    EXPECT_EQ(w, 1);
    unsigned int u = 0;
    SetBit(u, 31);
    EXPECT_EQ(u, 0x80000000u);
    SetNotBit(u, 31);
    EXPECT_EQ(u, 0u);

    w = 8;
    SetValueBit(w, 3, 2);
    EXPECT_EQ(w, 8);
    SetValueBit(w, 3, 0);
    EXPECT_EQ(w, 0);
    SetValueBit(w, 2, 1);
    EXPECT_EQ(w, 4);

    int first = 0, last = 0;
    EXPECT_EQ(GetBitSet(0, 8, first, last), 0);
    EXPECT_EQ(first, 10000);
    EXPECT_EQ(last, -10000);
    const int high = static_cast<int>(0x80000006u);
    EXPECT_EQ(GetBitSet(high, 32, first, last), 3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 31);
    EXPECT_EQ(GetBitSet(high, 8, first, last), 2);
    EXPECT_EQ(last, 2);

    int count = 0;
    const std::vector<int> bits = SetBitToVector(high, 32, count);
    EXPECT_EQ(count, 3);
    ASSERT_EQ(bits.size(), 32u);
    EXPECT_EQ(bits[1], 1);
    EXPECT_EQ(bits[31], 1);
    EXPECT_EQ(bits[0], 0);
    EXPECT_TRUE(SetBitToVector(5, 0, count).empty());
    EXPECT_EQ(count, 0);
}

TEST(Numerici, BitFieldsAndMasks)
{
    EXPECT_EQ(GetParzialBit(0b101100, 2, 3), 0b011);
    EXPECT_EQ(GetParzialBit(static_cast<int>(0xC0000000u), 30, 2), 3);
    EXPECT_EQ(GetParzialBit(0xFF, 0, 0), 0);
    const int v[] = {1, 0, 1, 1, 0};
    EXPECT_EQ(SetVectorToBit(v, 3, 2), 0b1100);   // entries 2, 3, 4: bits 2 and 3
    EXPECT_EQ(SetVectorToBit(v, 0, 0), 0);
    EXPECT_EQ(SetMultiBit(-1, 3), 0);
    EXPECT_EQ(SetMultiBit(0, 4, -1, 5), 0b10001);
    EXPECT_EQ(static_cast<unsigned int>(SetMultiBit(31, 1, 2, 3, 4, 5, 6, 7)), 0x800000FEu);
}

TEST(Numerici, CyclicIndices)
{
    struct Case {
        int i, n, prec, succ;
    } cases[] = {{0, 5, 4, 1}, {4, 5, 3, 0}, {2, 5, 1, 3}, {0, 0, -1, -1}};
    for (const Case& c : cases) {
        int i = c.i;
        EXPECT_EQ(VPrec(i, c.n), c.prec);
        EXPECT_EQ(i, c.prec);
        i = c.i;
        EXPECT_EQ(VSucc(i, c.n), c.succ);
        EXPECT_EQ(i, c.succ);
    }
    EXPECT_EQ(Consecutivi(0, 4, 5), 1);
    EXPECT_EQ(Consecutivi(4, 0, 5), 1);
    EXPECT_EQ(Consecutivi(2, 3, 5), 1);
    EXPECT_EQ(Consecutivi(1, 3, 5), 0);
}

TEST(Numerici, ElementiUgualiTestsInclusion)
{
    const int a[] = {1, 1, 2};
    const int b[] = {2, 1, 7};
    const int c[] = {1, 2, 3};
    EXPECT_EQ(ElementiUguali(a, b, 3), 1);
    EXPECT_EQ(ElementiUguali(c, b, 3), 0);
    EXPECT_EQ(ElementiUguali(c, b, 0), 1);
}

TEST(Numerici, ArrayCreation)
{
    EXPECT_EQ(IntVector(4, 0, nullptr, 0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(IntVector(4, 0, nullptr, -1), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(IntVector(4, 7, nullptr, 0), (std::vector<int>{7, 7, 7, 7}));
    const int src[] = {9, 8};
    EXPECT_EQ(IntVector(2, 7, src, 0), (std::vector<int>{9, 8}));
    EXPECT_TRUE(IntVector(0, 7, nullptr, 0).empty());
    EXPECT_EQ(UIntVector(3, 0, nullptr, 1), (std::vector<unsigned int>{0, 1, 2}));
    EXPECT_EQ(Vector(3, 0.0, nullptr), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(Vector(2, 1.5), (std::vector<double>{1.5, 1.5}));
    EXPECT_EQ(ShortIntVector(2, 0x12345), (std::vector<unsigned short>{0x2345, 0x2345}));

    const int xs[] = {1, 2};
    EXPECT_EQ(TPVector(2, xs, nullptr), (std::vector<TPoint>{TPoint(1, 0), TPoint(2, 0)}));
    EXPECT_EQ(TPVector(2, TPoint(3, 4)), (std::vector<TPoint>{TPoint(3, 4), TPoint(3, 4)}));
    const std::vector<std::vector<double>> m = Matrix(2, 3);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1], (std::vector<double>{0, 0, 0}));
    const int fill = 5;
    EXPECT_EQ(IntMatrix(2, 1, &fill), (std::vector<std::vector<int>>{{5}, {5}}));
}

TEST(Numerici, ArrayResizeSwapAndRelease)
{
    std::vector<double> p = {1, 2, 3};
    Realloc(5, p, 3);
    EXPECT_EQ(p, (std::vector<double>{1, 2, 3, 0, 0}));
    Realloc(2, p, 5);
    EXPECT_EQ(p, (std::vector<double>{1, 2}));
    Realloc(0, p, -1);
    EXPECT_TRUE(p.empty());

    std::vector<double> a;
    std::vector<double> b = {4, 5};
    SwapVector(a, b);
    EXPECT_EQ(a, (std::vector<double>{4, 5}));
    EXPECT_TRUE(b.empty());

    freevet(a);
    freevet(a);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(a.capacity(), 0u);
    std::vector<std::vector<int>> m = IntMatrix(3, 3);
    freemat(m);
    EXPECT_TRUE(m.empty());

    double v[] = {0.1, -0.05, 2};
    RoundV(3, v, 0.06);
    EXPECT_EQ(v[1], 0.0);
    EXPECT_EQ(v[0], 0.1);
    int x[] = {1, 2}, y[] = {10, 20};
    AddIntVector(2, x, y);
    EXPECT_EQ(x[1], 22);
}
