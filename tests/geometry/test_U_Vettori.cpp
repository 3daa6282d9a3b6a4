#include "geometry/U_Vettori.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {
std::vector<cPointR> Head(const std::vector<cPointR>& v, int n) { return std::vector<cPointR>(v.begin(), v.begin() + n); }
std::vector<double> Head(const std::vector<double>& v, int n) { return std::vector<double>(v.begin(), v.begin() + n); }
}  // namespace

TEST(Vettori, InsertAndDeleteOneElement)
{
    std::vector<cPointR> arr;
    int n = 0;
    EXPECT_TRUE(InserimentoVettore(0, n, arr, cPointR(1, 1)));
    EXPECT_TRUE(InserimentoVettore(1, n, arr, cPointR(3, 3)));   // at n: appends
    EXPECT_TRUE(InserimentoVettore(1, n, arr, cPointR(2, 2)));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(arr, (std::vector<cPointR>{{1, 1}, {2, 2}, {3, 3}}));
    {
        RecordingDiagnostics diag;
        EXPECT_FALSE(InserimentoVettore(5, n, arr, cPointR()));
        EXPECT_FALSE(InserimentoVettore(-1, n, arr, cPointR()));
        EXPECT_EQ(diag.reports.size(), 2u);
    }
    EXPECT_EQ(n, 3);

    for (int bad : {-1, 3, 100})
        EXPECT_FALSE(CancellaVettore(bad, n, arr)) << bad;
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(CancellaVettore(0, n, arr));
    EXPECT_TRUE(CancellaVettore(1, n, arr));
    EXPECT_EQ(arr, (std::vector<cPointR>{{2, 2}}));
    EXPECT_TRUE(CancellaVettore(0, n, arr));   // the only element: storage released
    EXPECT_EQ(n, 0);
    EXPECT_EQ(arr.capacity(), 0u);
    EXPECT_FALSE(CancellaVettore(0, n, arr));
    EXPECT_FALSE(CancellaVettore(-1, n, arr));
}

TEST(Vettori, RemovingRepeatedPoints)
{
    std::vector<cPointR> p = {{0, 0}, {1, 0}, {0, 5e-6}};
    double v[] = {3, 1, 2};
    EXPECT_EQ(EliminaTerminiUguali(p.data(), 3, v), 2);
    EXPECT_EQ(Head(p, 2), (std::vector<cPointR>{{1, 0}, {0, 5e-6}}));
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    std::vector<cPointR> q = {{0, 0}, {0, 0}, {0, 0}};
    EXPECT_EQ(EliminaTerminiUguali(q.data(), 3), 1);

    std::vector<cPointR> c = {{0, 0}, {0, 5}, {1, 0}};
    int a[] = {10, 11, 12};
    EXPECT_EQ(EliminaPuntiCoincidenti(c.data(), 3, 0, 1e-6, a), 2);
    EXPECT_EQ(Head(c, 2), (std::vector<cPointR>{{0, 5}, {1, 0}}));
    EXPECT_EQ(a[0], 11);
    std::vector<cPointR> d = {{0, 1}, {5, 1}, {5, 1.5}, {5, 1.6}};
    EXPECT_EQ(EliminaPuntiCoincidenti(d.data(), 4, 1, 0.2, nullptr), 2);
    EXPECT_EQ(Head(d, 2), (std::vector<cPointR>{{5, 1}, {5, 1.6}}));
    std::vector<cPointR> e = {{0, 0}, {0.1, 0}, {0.3, 0}};
    EXPECT_EQ(EliminaPuntiCoincidenti(e.data(), 3, 2, 0.15, nullptr), 2);
    EXPECT_EQ(EliminaPuntiCoincidenti(e.data(), 2, 7, 10, nullptr), 2);

    std::vector<cPointR> f = {{1, 1}, {1, 1}, {1, 1}, {2, 2}, {1, 1}};
    int fa[] = {0, 1, 2, 3, 4};
    EXPECT_EQ(EliminaPunti(f.data(), fa, 5), 3);
    EXPECT_EQ(Head(f, 3), (std::vector<cPointR>{{1, 1}, {2, 2}, {1, 1}}));
    EXPECT_EQ(fa[0], 2);
    std::vector<cPointR> single = {{4, 4}};
    int sa[] = {0};
    EXPECT_EQ(EliminaPunti(single.data(), sa, 1), 1);   // a single point stays
    EXPECT_EQ(EliminaPunti(single.data(), sa, 0), 0);

    std::vector<cPointR> g = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    EXPECT_EQ(EliminaPuntiDaVettore(g.data(), 4, 2.5, 0.5, 0), 2);
    EXPECT_EQ(Head(g, 2), (std::vector<cPointR>{{0, 0}, {3, 0}}));
    EXPECT_EQ(EliminaPuntiDaVettore(g.data(), 2, 3, 3, 0), 2);     // a = b
    EXPECT_EQ(EliminaPuntiDaVettore(g.data(), 2, -1, 1, 1), 0);
}

TEST(Vettori, BlockAndOrderedInsertionOfPoints)
{
    struct Case {
        std::vector<cPointR> dst, src;
        std::vector<double> xs;
    } cases[] = {
        {{{5, 0}, {6, 0}}, {{1, 0}, {2, 0}}, {1, 2, 5, 6}},
        {{{1, 0}, {2, 0}}, {{5, 0}, {6, 0}}, {1, 2, 5, 6}},
        {{{1, 0}, {4, 0}, {6, 0}}, {{2, 0}, {5, 0}}, {1, 2, 5, 4, 6}},
        {{{3, 0}, {4, 0}}, {{2, 0}, {5, 0}}, {2, 5, 3, 4}},
        {{}, {{2, 0}}, {2}},
    };
    for (const Case& c : cases) {
        std::vector<cPointR> d = c.dst;
        d.resize(c.dst.size() + c.src.size());
        const int n = AggiungiPuntiAVettore(d.data(), static_cast<int>(c.dst.size()), c.src.data(),
                                            static_cast<int>(c.src.size()));
        ASSERT_EQ(n, static_cast<int>(c.xs.size()));
        std::vector<double> xs;
        for (const cPointR& p : d)
            xs.push_back(p.x);
        EXPECT_EQ(xs, c.xs);
    }

    std::vector<cPointR> p(5);
    int n = 0;
    const cPointR o(0, 0);
    EXPECT_EQ(InserimentoOrdinato(p.data(), n, cPointR(2, 0), o), 0);
    EXPECT_EQ(InserimentoOrdinato(p.data(), n, cPointR(0, 5), o), 1);
    EXPECT_EQ(InserimentoOrdinato(p.data(), n, cPointR(-3, 0), o), 1);
    EXPECT_EQ(InserimentoOrdinato(p.data(), n, cPointR(0, 3.00005), o), 1);   // same distance: not inserted
    EXPECT_EQ(n, 3);
    EXPECT_EQ(Head(p, 3), (std::vector<cPointR>{{2, 0}, {-3, 0}, {0, 5}}));
}

TEST(Vettori, ValueArrays)
{
    std::vector<double> v = {0, 0.0005, 0.0009, 1, 2, 2.0001};
    EXPECT_EQ(EliminaAscisseCoincidenti(v.data(), 6, 0.001), 3);
    EXPECT_EQ(Head(v, 3), (std::vector<double>{0.0009, 1, 2.0001}));

    std::vector<double> w = {0, 0.0005, 1, 1.0002};
    int par[] = {1, 2, 3, 4};
    int n = 4;
    EXPECT_EQ(EliminaTerminiUguali(w.data(), &n, 0.001, par), 2);
    EXPECT_EQ(Head(w, 2), (std::vector<double>{0.0005, 1.0002}));
    EXPECT_EQ(par[0], 2);
    EXPECT_EQ(par[1], 4);

    std::vector<double> s = {1, 2, 3, 0};
    EXPECT_EQ(InserimentoOrdinato(s.data(), 3, 2.0005, 0.001), 3);
    EXPECT_EQ(s, (std::vector<double>{1, 2, 3, 0}));
    EXPECT_EQ(InserimentoOrdinato(s.data(), 3, 2.5, 0.001), 4);
    EXPECT_EQ(s, (std::vector<double>{1, 2, 2.5, 3}));
    std::vector<double> t = {1, 0};
    EXPECT_EQ(InserimentoOrdinato(t.data(), 1, 7, 0.001), 2);
    EXPECT_EQ(t[1], 7);
}

TEST(Vettori, OrderedIntInsertion)
{
    struct Case {
        std::vector<int> v;
        int x, tol, result;
        std::vector<int> after;
    } cases[] = {
        {{10, 20, 30}, 40, 5, 3, {10, 20, 30, 40}},
        {{10, 20, 30}, 33, 5, -1, {10, 20, 30}},
        {{10, 20, 30}, 5, 5, -1, {10, 20, 30}},     // first - x <= tol
        {{10, 20, 30}, 4, 5, 0, {4, 10, 20, 30}},
        {{10, 20, 30}, 25, 5, 2, {10, 20, 25, 30}},
        {{10, 20, 30}, 24, 5, -1, {10, 20, 30}},
        {{10, 20, 30, 40}, 15, 5, 1, {10, 15, 20, 30, 40}},
        {{}, 7, 5, 0, {7}},
    };
    for (const Case& c : cases) {
        std::vector<int> v = c.v;
        v.resize(v.size() + 1);
        int n = static_cast<int>(c.v.size());
        EXPECT_EQ(InserimentoOrdinato(v.data(), &n, c.x, c.tol), c.result) << c.x;
        EXPECT_EQ(std::vector<int>(v.begin(), v.begin() + n), c.after) << c.x;
    }
}

TEST(Vettori, GeneraPuntiRefinesToTheStep)
{
    struct Case {
        std::vector<double> v;
        double step;
        std::vector<double> expected;
    } cases[] = {
        {{0, 1}, 0.4, {0, 1.0 / 3, 2.0 / 3, 1}},
        {{0, 1}, 0.5, {0, 0.5, 1}},
        {{0, 0.2, 2}, 1.0, {0, 0.2, 1.1, 2}},
        {{5}, 0.1, {5}},
    };
    for (const Case& c : cases) {
        std::vector<double> v = c.v;
        const int n = GeneraPunti(v, c.step, static_cast<int>(v.size()));
        ASSERT_EQ(n, static_cast<int>(c.expected.size()));
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(v[static_cast<size_t>(i)], c.expected[static_cast<size_t>(i)], 1e-15);
    }
    std::vector<double> tail = {0, 1, 99};
    EXPECT_EQ(GeneraPunti(tail, 0.5, 2), 3);
    EXPECT_EQ(tail, (std::vector<double>{0, 0.5, 1, 99}));   // values past n are kept after
}

TEST(Vettori, Sorting)
{
    std::vector<cPointR> p = {{2, 1}, {1, 3}, {1, 2}, {0, 9}};
    OrdinaPuntiXY(p.data(), 4, 0);
    EXPECT_EQ(p, (std::vector<cPointR>{{0, 9}, {1, 2}, {1, 3}, {2, 1}}));
    OrdinaPuntiXY(p.data(), 4, 1);
    EXPECT_EQ(p, (std::vector<cPointR>{{2, 1}, {1, 2}, {1, 3}, {0, 9}}));
    OrdinaPunti(p.data(), 4, 0);
    EXPECT_EQ(p.front(), cPointR(0, 9));
    OrdinaPuntiDir(p.data(), 4, cPointR(1, -1));
    EXPECT_EQ(p.front(), cPointR(0, 9));
    EXPECT_EQ(p.back(), cPointR(2, 1));

    std::vector<TPoint> t = {{3, 0}, {1, 5}, {2, -1}};
    OrdinaTPoint(t.data(), 3, 0);
    EXPECT_EQ(t, (std::vector<TPoint>{{1, 5}, {2, -1}, {3, 0}}));
    OrdinaTPoint(t.data(), 3, 1);
    EXPECT_EQ(t, (std::vector<TPoint>{{2, -1}, {3, 0}, {1, 5}}));
    EXPECT_EQ(sortPoint_X(&t[0], &t[0]), 0);
    EXPECT_EQ(sortPoint_Y(&t[2], &t[0]), 1);
}

TEST(Vettori, IntListsAndMasks)
{
    const int l[] = {3, 7, 9, -1};
    EXPECT_EQ(PosInLista(7, l, -1), 1);
    EXPECT_EQ(PosInLista(5, l, -1), -1);
    EXPECT_EQ(PosInLista(9, l, 2), -1);
    EXPECT_EQ(PosInLista(9, nullptr, 3), -1);
    EXPECT_EQ(NValueLista(l), 3);
    EXPECT_EQ(NValueLista(nullptr), 0);
    EXPECT_TRUE(InLista(3, l, -1));
    EXPECT_FALSE(InLista(-1, l, -1));
    EXPECT_FALSE(InLista(3, nullptr, 1));

    const int a[] = {1, 2, 3, 4};
    const int b[] = {4, 2, 8, -1};
    std::vector<int> common;
    EXPECT_EQ(ListeSovrapposte(4, a, -1, b, &common), 2);
    EXPECT_EQ(common, (std::vector<int>{2, 4, 0, 0}));
    EXPECT_EQ(ListeSovrapposte(4, a, 3, nullptr, &common), 0);
    EXPECT_EQ(common.size(), 4u);

    int A = 0, B = 0;
    void* v[] = {&A, &B, &A, &B, &A};
    int first = 9;
    EXPECT_EQ(NTerminiUguali(v, 5, first), 3);
    EXPECT_EQ(first, 0);
    void* w[] = {nullptr, &B, nullptr, &B};
    EXPECT_EQ(NTerminiUguali(w, 4, first), 2);
    EXPECT_EQ(first, 1);
    void* z[] = {nullptr, nullptr};
    EXPECT_EQ(NTerminiUguali(z, 2, first), 0);
    EXPECT_EQ(first, -1);

    struct Rec {
        int key;
        double payload;
    } recs[] = {{1, 0.5}, {2, 0.5}, {3, 1.5}};
    const int key = 3;
    EXPECT_EQ(PosElementoInVett(3, recs, sizeof(Rec), sizeof(int), &key), 2);
    const int missing = 4;
    EXPECT_EQ(PosElementoInVett(3, recs, sizeof(Rec), sizeof(int), &missing), -1);
    EXPECT_EQ(PosElementoInVett(3, nullptr, sizeof(Rec), sizeof(int), &key), -1);

    EXPECT_TRUE(GetBit(5, 2));
    EXPECT_FALSE(GetBit(5, 1));
    EXPECT_TRUE(GetBit(INT32_MIN, 31));   // bit 31 reads like the others
    EXPECT_FALSE(GetBit(INT32_MAX, 31));
}

TEST(Vettori, PointSearches)
{
    const cPointR p[] = {{0, 0}, {1, 1}, {1, 1}};
    EXPECT_EQ(IsVertice(3, p, cPointR(1, 1 + 5e-7)), 1);
    EXPECT_EQ(IsVertice(3, p, cPointR(1, 1 + 2e-6)), -1);
    EXPECT_EQ(PuntoPoligono(cPointR(0, 0), 3, p), 0);

    const cPointR d[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    EXPECT_EQ(GetAscissa(d, 4, 1.5, 0), 1);
    EXPECT_EQ(GetAscissa(d, 4, 1.5, 1), 2);
    EXPECT_EQ(GetAscissa(d, 4, 3.0, 0), 2);
    EXPECT_EQ(GetAscissa(d, 4, 3.0, 1), 3);
    EXPECT_EQ(GetAscissa(d, 0, 3.0, 1), -1);

    const cPointR diag[] = {{0, 1}, {1, 2}, {1, 5}, {2, 0}};
    double y1 = 0, y2 = 0;
    EXPECT_EQ(VRisultante(4, diag, 1, &y1, &y2), 2);
    EXPECT_EQ(y1, 2);
    EXPECT_EQ(y2, 5);
    EXPECT_EQ(VRisultante(4, diag, 2.0004, &y1, &y2), 1);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(VRisultante(4, diag, 0.5, &y1, &y2), 0);
}

TEST(Vettori, ValueSearchesAtTheMillimetre)
{
    const double v[] = {1, 2 + 0.0004, 3};
    EXPECT_EQ(GetIndex(v, 3, 2.0), 1);
    EXPECT_EQ(GetIndex(v, 3, 2.001), -1);
    EXPECT_EQ(GetIndex(v, 0, 2.0), -1);
    EXPECT_EQ(GetIndex(v, 3, 2.002, 2.9), 1);     // within 2 thousandths (tolerance truncated)
    EXPECT_EQ(GetIndex(v, 3, 2.003, 2.9), -1);
    const double tol = 0.5;
    EXPECT_EQ(GetIndex(v, 3, 2.45, &tol), 1);
    EXPECT_EQ(GetIndex(v, 3, 2.0012, static_cast<const double*>(nullptr)), 1);
    EXPECT_EQ(GetIndex(v, 3, 2.0025, static_cast<const double*>(nullptr)), -1);

    const double r[] = {1, 2, 1.0003, 5};
    const Lista<int> all = GetLIndex(r, 4, 1.0);
    EXPECT_EQ(std::vector<int>(all.begin(), all.end()), (std::vector<int>{0, 2}));
    EXPECT_EQ(GetLIndex(r, 4, 7.0).count, 0);

    EXPECT_EQ(PosInLista(2.05, r, 4, 0, 0.1), 1);
    EXPECT_EQ(PosInLista(2.05, r, 4, 2, 0.1), -1);
    EXPECT_EQ(PosInLista(2.05, r, 0, 0, 0.1), -1);
    EXPECT_EQ(GetAscissa(r, 4, 1.8, 0.5), 1);
    EXPECT_EQ(GetAscissa(r, 4, 1.00025, 0.5), 2);   // the nearest, not the first within reach
    EXPECT_EQ(GetAscissa(r, 4, 3.5, 0.5), -1);

    const double s[] = {0, 1, 2};
    struct Case {
        double x;
        int result, side;
    } cases[] = {{0.9, 0, 1}, {0.2, 0, -1}, {5, 1, 1}, {-1, 0, -1}, {0, 0, -1}, {1.6, 1, 1}, {1.4, 1, -1}};
    for (const Case& c : cases) {
        int side = 0;
        EXPECT_EQ(GetAscissa(s, 3, c.x, side), c.result) << c.x;
        EXPECT_EQ(side, c.side) << c.x;
    }

    const double g[] = {0, 1, 2, 3};
    int j = 0;
    EXPECT_EQ(GetIndexs(g, 4, -1, 1.5, j), 0);
    EXPECT_EQ(j, 2);
    EXPECT_EQ(GetIndexs(g, 4, 1.5, 3, j), 1);
    EXPECT_EQ(j, 3);
    EXPECT_EQ(GetIndexs(g, 4, 1, 2, j), 1);
    EXPECT_EQ(j, 2);
    EXPECT_EQ(GetIndexs(g, 4, 3, 5, j), -1);
    EXPECT_EQ(j, 3);
}
