#include "geometry/U_LPointR.h"
#include "FlussiProva.h"

#include "platform/U_Diagnostica.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vstest::Contents;
using vstest::StreamOf;

LPointR ListOf(const std::vector<cPointR>& pts) { return LPointR(pts.data(), static_cast<int>(pts.size())); }
std::vector<cPointR> PointsOf(const LPointR& l) { return std::vector<cPointR>(l.begin(), l.end()); }

// The binary record of (1, 2), (3, 4).
const std::vector<unsigned char> kRecord12_34 = {
    2, 0, 0, 0,                                      // n
    0, 0, 0, 0, 0, 0, 0xF0, 0x3F,                    // 1.0
    0, 0, 0, 0, 0, 0, 0x00, 0x40,                    // 2.0
    0, 0, 0, 0, 0, 0, 0x08, 0x40,                    // 3.0
    0, 0, 0, 0, 0, 0, 0x10, 0x40,                    // 4.0
};

}  // namespace

TEST(LPointR, BinaryRecordByteForByte)
{
    FILE* f = std::tmpfile();
    EXPECT_TRUE(ListOf({{1, 2}, {3, 4}}).SaveToFile(f));
    EXPECT_EQ(Contents(f), kRecord12_34);
    std::fclose(f);

    FILE* e = std::tmpfile();
    EXPECT_TRUE(LPointR().SaveToFile(e));
    EXPECT_EQ(Contents(e), (std::vector<unsigned char>{0, 0, 0, 0}));
    std::rewind(e);
    LPointR back = ListOf({{9, 9}});
    ASSERT_TRUE(back.ReadFromFile(e));
    EXPECT_TRUE(back.Null());
    std::fclose(e);

    FILE* g = StreamOf(kRecord12_34);
    LPointR read;
    ASSERT_TRUE(read.ReadFromFile(g));
    EXPECT_EQ(PointsOf(read), (std::vector<cPointR>{{1, 2}, {3, 4}}));
    std::fclose(g);
}

TEST(LPointR, DamagedRecordIsRefusedAndChangesNothing)
{
    std::vector<unsigned char> truncated(kRecord12_34.begin(), kRecord12_34.end() - 1);
    std::vector<unsigned char> negative = {0xFF, 0xFF, 0xFF, 0xFF};
    std::vector<unsigned char> huge = {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3};
    std::vector<unsigned char> shortCount = {2, 0};
    for (const auto& bytes : {truncated, negative, huge, shortCount}) {
        LPointR l = ListOf({{7, 8}});
        FILE* f = StreamOf(bytes);
        EXPECT_FALSE(l.ReadFromFile(f));
        std::fclose(f);
        EXPECT_EQ(PointsOf(l), (std::vector<cPointR>{{7, 8}}));
    }
}

TEST(LPointR, TextRecordRoundTrip)
{
    FILE* f = std::tmpfile();
    EXPECT_TRUE(ListOf({{1.5, -2}, {0, 3}}).SaveToTextFile(f));
    const std::vector<unsigned char> bytes = Contents(f);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "2\n1.500000  -2.000000\n0.000000  3.000000\n");
    std::rewind(f);
    LPointR l;
    ASSERT_TRUE(l.ReadFromTextFile(f));
    EXPECT_EQ(PointsOf(l), (std::vector<cPointR>{{1.5, -2}, {0, 3}}));
    std::fclose(f);

    FILE* bad = StreamOf({'3', '\n', '1', ' ', '2', '\n'});
    LPointR m = ListOf({{5, 5}});
    EXPECT_FALSE(m.ReadFromTextFile(bad));
    EXPECT_EQ(m.count, 1);
    std::fclose(bad);
}

TEST(LPointR, CopiesAreDeep)
{
    LPointR a = ListOf({{1, 1}, {2, 2}});
    LPointR b = a;
    b[0].x = 10;
    EXPECT_EQ(a[0].x, 1);
    LPointR c;
    c = a;
    EXPECT_TRUE(c == a);
    LPointR d(std::move(c));
    EXPECT_EQ(d.count, 2);
    EXPECT_EQ(c.count, 0);
    EXPECT_EQ(c.items, nullptr);
    EXPECT_EQ(LPointR(3).count, 3);
    EXPECT_EQ(LPointR(0).items, nullptr);
    const double xs[] = {1, 2}, ys[] = {3, 4};
    EXPECT_EQ(PointsOf(LPointR(xs, ys, 2)), (std::vector<cPointR>{{1, 3}, {2, 4}}));
    const cPoint3D p3[] = {{1, 2, 3}};
    EXPECT_EQ(PointsOf(LPointR(p3, 1)), (std::vector<cPointR>{{1, 2}}));
    EXPECT_EQ(a.Size(), 32);
}

TEST(LPointR, AppendingWithDuplicateTests)
{
    LPointR l = ListOf({{0, 0}});
    int added = 9;
    EXPECT_EQ(l.AddCheck(cPointR(0, 1e-9), 1, &added), 0);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(l.AddCheck(cPointR(0, 1e-9), 0, &added), -1);
    EXPECT_EQ(l.AddCheck(cPointR(1, 0), 1, &added), 1);   // index of the new point
    EXPECT_EQ(added, 1);
    EXPECT_EQ(l.AddCheck(cPointR(2, 0), 0, nullptr), 3);  // new count
    EXPECT_EQ(l.AddCheck(2, 1e-10), -1);
    EXPECT_EQ(l.AddCheckToll(cPointR(2.05, 0), 0.1), -1);
    EXPECT_EQ(l.AddCheckToll(cPointR(2.2, 0), 0.1), 4);

    LPointR m;
    const cPointR v[] = {{0, 0}, {1, 1}, {0, 0}, {1, 1 + 1e-9}};
    EXPECT_EQ(m.AddPoints(v, 4, 1), 2);
    EXPECT_EQ(m.AddPoints(v, 4, 0), 4);
    EXPECT_EQ(m.count, 6);
    EXPECT_EQ(m.AddPoints(v, 0, 0), 0);
    LPointR n;
    EXPECT_EQ(n.AddPoints(m, 1), 1);
    EXPECT_EQ(n.count, 2);
    EXPECT_EQ(n.AddPoints(LPointR(), 1), 2);
}

TEST(LPointR, OrderedInsertion)
{
    struct Case {
        std::vector<cPointR> pts;
        cPointR p;
        int mode;
        int result, pos;
        std::vector<double> keys;
    } cases[] = {
        {{{1, 0}, {3, 0}, {5, 0}}, {2, 0}, 0, 4, 1, {1, 2, 3, 5}},
        {{{2, 0}, {3, 0}}, {2, 9}, 0, 3, 0, {2, 2, 3}},        // equal to the first key: front
        {{{2, 0}, {3, 0}}, {4, 0}, 0, 3, 2, {2, 3, 4}},
        {{{0, 5}, {0, 3}, {0, 1}}, {0, 2}, -1, 4, 2, {5, 3, 2, 1}},
        {{{0, 1}, {0, 3}}, {0, 2}, 1, 3, 1, {1, 2, 3}},
        {{}, {7, 7}, 0, 1, 0, {7}},
        {{{1, 0}}, {2, 0}, 5, -1, -1, {1}},
    };
    for (const Case& c : cases) {
        LPointR l = ListOf(c.pts);
        int pos = 99;
        EXPECT_EQ(l.InserimentoOrdinato(c.p, c.mode, &pos), c.result);
        EXPECT_EQ(pos, c.pos);
        std::vector<double> keys;
        for (const cPointR& q : l)
            keys.push_back(c.mode == 0 || c.mode == 5 ? q.x : q.y);
        EXPECT_EQ(keys, c.keys);
    }
}

TEST(LPointR, Deleting)
{
    LPointR l = ListOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    {
        RecordingDiagnostics diag;
        EXPECT_EQ(l.DelPos(4), 4);
        EXPECT_EQ(l.DelPos(-1), 4);
        EXPECT_EQ(diag.reports.size(), 2u);
    }
    EXPECT_EQ(l.DelPos(0), 3);
    EXPECT_EQ(l.DelPoint(cPointR(2, 1e-10)), 2);
    EXPECT_EQ(l.DelPoint(cPointR(9, 9)), 2);
    EXPECT_EQ(PointsOf(l), (std::vector<cPointR>{{1, 0}, {3, 0}}));
    LPointR m = ListOf({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(m.EliminaPunti(1, 5), 2);
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(LPointR().DelPos(0), 0);

    LPointR e = ListOf({{0, 0}, {0.000001, 0}, {5, 5}});
    double vals[] = {3, 2, 7};
    EXPECT_EQ(e.EliminaTerminiUguali(vals), 2);
    EXPECT_EQ(PointsOf(e), (std::vector<cPointR>{{0.000001, 0}, {5, 5}}));
    EXPECT_EQ(vals[0], 2);
    EXPECT_EQ(vals[1], 7);

    const int idx[] = {2, 0, 7};
    RecordingDiagnostics diag;
    const LPointR sub = LPointR().SubElenco(ListOf({{0, 0}, {1, 1}, {2, 2}}), idx, 3);
    EXPECT_EQ(PointsOf(sub), (std::vector<cPointR>{{2, 2}, {0, 0}}));
    EXPECT_EQ(diag.reports.size(), 1u);
}

TEST(LPointR, Searches)
{
    const LPointR two = ListOf({{0, 0}, {0.4, 0}});
    EXPECT_EQ(two.PuntoEsiste(cPointR(0.3, 0), 0.5, 0), 1);
    EXPECT_EQ(two.PuntoEsiste(cPointR(0.3, 0), 0.05, 0), -1);
    EXPECT_EQ(two.PuntoEsiste(cPointR(0, 1e-9), 0, 0), 0);
    EXPECT_EQ(two.PuntoEsiste(cPointR(0, 1e-9), 0, 1), -1);   // searched from start
    EXPECT_EQ(LPointR().PuntoEsiste(cPointR(), 0, 0), -1);

    const LPointR xs = ListOf({{1, 0}, {3, 0}, {5, 0}, {7, 0}});
    EXPECT_EQ(xs.GetAscissa(4, 0), 1);
    EXPECT_EQ(xs.GetAscissa(4, 1), 2);
    EXPECT_EQ(xs.GetAscissa(3, 0), 1);
    EXPECT_EQ(LPointR().GetAscissa(4, 0), -1);
    EXPECT_EQ(xs.GetAscissa(4.0), 1);     // nearest, first on ties
    EXPECT_EQ(xs.GetAscissaD(4.0), 1);
    EXPECT_EQ(ListOf({{5, 0}, {3, 0}}).GetAscissaD(4.0), 1);   // later point below x wins the tie
    EXPECT_EQ(xs.GetAscissa(2e10), -1);
    EXPECT_EQ(xs.GetPunto(cPointR(6.2, 1)), 3);
    double maxd = 0.5;
    EXPECT_EQ(xs.GetPunto(cPointR(6.2, 1), &maxd), -1);
    EXPECT_EQ(ListOf({{0, 1}, {0, 4}}).GetOrdinata(3), 1);

    const LPointR g = ListOf({{4, 1}, {2, 1}, {3, 2}, {1, 1 + 1e-7}});
    int i = 0;
    EXPECT_EQ(g.GetXmin(1, i), 1);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(g.GetXmin(9, i), 1e20);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(g.GetYmin(3, i), 2);
    EXPECT_EQ(i, 2);
}

TEST(LPointR, ExtentsAndMoments)
{
    const LPointR one = ListOf({{2, 3}});
    cPointR lo, hi, centre;
    EXPECT_EQ(one.Limiti(&lo, &hi, &centre), cPointR(0, 0));
    EXPECT_EQ(lo, cPointR(2, 3));
    EXPECT_EQ(hi, cPointR(2, 3));
    EXPECT_EQ(centre, cPointR(2, 3));
    EXPECT_EQ(LPointR().Limiti(&lo, &hi), cPointR(-2e20, -2e20));
    EXPECT_EQ(lo, cPointR(1e20, 1e20));

    const LPointR sq = ListOf({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    EXPECT_EQ(sq.Dim(), cPointR(2, 2));
    EXPECT_EQ(sq.Pmin(1), cPointR(0, 0));
    EXPECT_EQ(sq.Xmax(3), 0);
    EXPECT_EQ(sq.Ymin(4), 1e20);
    EXPECT_EQ(sq.Sum(0), 4);
    const double w[] = {1, 1, 1, 5};
    EXPECT_EQ(sq.Area(centre, w), 8);
    EXPECT_EQ(centre, cPointR(0.5, 1.5));
    EXPECT_EQ(LPointR().Area(centre), 0);

    double n = 0;
    cPointR c, first(1, 1);
    EXPECT_EQ(sq.MomentiBaricentro(n, &c, nullptr, &first), cPoint3D(4, 4, 0));
    EXPECT_EQ(n, 4);
    EXPECT_EQ(c, cPointR(1, 1));
    EXPECT_EQ(first, cPointR(1, 1));   // first moments about the centroid vanish
    const cPointR origin(0, 0);
    EXPECT_EQ(sq.MomentiBaricentro(n, &c, nullptr, nullptr, &origin), cPoint3D(8, 8, 4));
}

TEST(LPointR, ChecksOfThePointSet)
{
    int a = 0, b = 0;
    EXPECT_EQ(ListOf({{0, 0}, {1, 0}, {0, 0}}).CheckPunti(a, b), 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    double mind = 0;
    EXPECT_EQ(ListOf({{0, 0}, {3, 0}, {1, 0}}).CheckPunti(a, b, 0, &mind), 1);
    EXPECT_EQ(mind, 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(ListOf({{0, 0}}).CheckPunti(a, b, 0, &mind), 1);
    EXPECT_EQ(mind, 1e20);
    EXPECT_EQ(a, -1);

    int nx = 0, ny = 0;
    ListOf({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {1, 1}}).Griglia(nx, ny);
    EXPECT_EQ(nx, 2);
    EXPECT_EQ(ny, 2);
    EXPECT_EQ(ListOf({{0, 3}, {1, 2}}).IsOrdinato(0), 1);
    EXPECT_EQ(ListOf({{0, 3}, {1, 2}}).IsOrdinato(1), 0);
    EXPECT_EQ(ListOf({{0, 3}, {1, 2}}).IsOrdinato(7), 1);
}

TEST(LPointR, TransformationsAndOrdering)
{
    LPointR l = ListOf({{3, 1}, {1, 2}, {2, 0}, {1, 1}});
    l.OrdinaPuntiXY(0);
    EXPECT_EQ(PointsOf(l), (std::vector<cPointR>{{1, 1}, {1, 2}, {2, 0}, {3, 1}}));
    l.OrdinaPuntiXY(1);
    EXPECT_EQ(PointsOf(l), (std::vector<cPointR>{{2, 0}, {1, 1}, {3, 1}, {1, 2}}));
    l.OrdinaPunti(0);
    EXPECT_EQ(l[3], cPointR(3, 1));
    l.OrdinaPuntiDir(cPointR(0, -1));
    EXPECT_EQ(l[0], cPointR(1, 2));
    EXPECT_EQ(l[3], cPointR(2, 0));
    l.OrdinaPuntiDist();
    EXPECT_EQ(l[0], cPointR(1, 1));
    l.Inverti();
    EXPECT_EQ(l[0], cPointR(3, 1));

    LPointR m = ListOf({{1, 2}});
    m += cPointR(1, 1);
    m *= 2.0;
    m *= cPointR(1, -1);
    m.TraslaPunti(0.5, 0);
    EXPECT_EQ(m[0], cPointR(4.5, -6));
    EXPECT_FALSE(m == ListOf({{4.5, -6}, {0, 0}}));
    EXPECT_TRUE(m == ListOf({{4.5, -6 + 1e-9}}));
    m.Realloc(3);
    EXPECT_EQ(PointsOf(m), (std::vector<cPointR>{{4.5, -6}, {0, 0}, {0, 0}}));
    const double ys[] = {1, 2, 3};
    m.SetY(ys);
    EXPECT_EQ(m[2], cPointR(0, 3));
    m.Azzera();
    EXPECT_EQ(m[0], cPointR(0, 0));
    EXPECT_FALSE(m.Init(2, cPointR(1, 1)));
    m.Delete();
    EXPECT_TRUE(m.Init(2, cPointR(1, 1)));
    EXPECT_EQ(*m.Last(), cPointR(1, 1));
    EXPECT_EQ(m.GetX(), (std::vector<double>{1, 1}));
}
