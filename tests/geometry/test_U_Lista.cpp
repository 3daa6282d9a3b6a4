#include "geometry/U_Lista.h"
#include "FlussiProva.h"

#include "platform/U_BinIO.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vstest::StreamOf;

// An element that reads its own 72-byte record, as the 3D face does.
struct Face {
    int32_t selected = 1;
    int32_t active = 0;
    cPoint3D v[3];
    bool ReadListItem(BinReader& r)
    {
        cPoint3D t[3];
        for (cPoint3D& p : t)
            if (!r.F64(p.x) || !r.F64(p.y) || !r.F64(p.z))
                return false;
        for (int i = 0; i < 3; ++i)
            v[i] = t[i];
        selected = 0;
        active = 1;
        return true;
    }
};


std::vector<unsigned char> FaceRecord(int32_t n, int faces)
{
    std::vector<unsigned char> b(4);
    std::memcpy(b.data(), &n, 4);   // the test machines are little-endian, as the record
    for (int k = 0; k < faces * 9; ++k) {
        const double d = k + 0.5;
        unsigned char raw[8];
        std::memcpy(raw, &d, 8);
        b.insert(b.end(), raw, raw + 8);
    }
    return b;
}

std::vector<int> Values(const Lista<int>& l) { return std::vector<int>(l.begin(), l.end()); }

}  // namespace

TEST(Lista, EmptyAddAndCopies)
{
    Lista<int> l;
    EXPECT_EQ(l.count, 0);
    EXPECT_EQ(l.items, nullptr);
    EXPECT_EQ(l.Add(4), 1);
    EXPECT_EQ(l.Add(5), 2);
    EXPECT_EQ(l[1], 5);

    Lista<int> copy(l);
    copy.items[0] = 40;
    EXPECT_EQ(l[0], 4);          // deep copy
    Lista<int> assigned;
    assigned.Add(9);
    assigned = l;
    EXPECT_EQ(Values(assigned), (std::vector<int>{4, 5}));
    assigned = assigned;
    EXPECT_EQ(Values(assigned), (std::vector<int>{4, 5}));

    Lista<int> moved(std::move(copy));
    EXPECT_EQ(Values(moved), (std::vector<int>{40, 5}));
    EXPECT_EQ(copy.count, 0);
    EXPECT_EQ(copy.items, nullptr);

    l.Delete();
    EXPECT_EQ(l.count, 0);
    EXPECT_EQ(l.items, nullptr);
    l.Delete();
}

TEST(Lista, BorrowedStorageIsSharedNeverFreedAndCopiedBeforeGrowing)
{
    int block[3] = {1, 2, 3};
    {
        Lista<int> view;
        view.Borrow(block, 3);
        Lista<int> copy(view);
        EXPECT_NE(copy.borrowed, 0);
        EXPECT_EQ(copy.items, block);
        copy.items[1] = 20;          // writes reach the owner's block
        EXPECT_EQ(block[1], 20);

        Lista<int> grown(view);
        EXPECT_EQ(grown.Add(4), 4);  // takes its own copy first
        EXPECT_EQ(grown.borrowed, 0);
        EXPECT_NE(grown.items, block);
        EXPECT_EQ(Values(grown), (std::vector<int>{1, 20, 3, 4}));

        view.Delete();               // the owner's block is left alone
        EXPECT_EQ(view.count, 0);
    }
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[2], 3);
}

TEST(Lista, ElementsOwningStorageAreCopiedAndReleased)
{
    Lista<std::string> s;
    s.Add(std::string(100, 'a'));
    Lista<std::string> t = s;
    t.items[0][0] = 'b';
    EXPECT_EQ(s[0][0], 'a');

    Lista<Lista<int>> lists;
    Lista<int> inner;
    inner.Add(1);
    lists.Add(inner);
    lists.Add(inner);
    Lista<Lista<int>> copy = lists;
    copy.items[1].Add(2);
    EXPECT_EQ(lists[1].count, 1);
    EXPECT_EQ(copy[1].count, 2);
}

TEST(Lista, EditingMembers)
{
    Lista<int> l;
    EXPECT_EQ(l.Inserisci(0, 7), 1);   // an empty list appends
    EXPECT_EQ(l.Inserisci(0, 6), 2);
    EXPECT_EQ(l.Inserisci(2, 8), 3);
    EXPECT_EQ(Values(l), (std::vector<int>{6, 7, 8}));
    {
        RecordingDiagnostics diag;
        EXPECT_EQ(l.Inserisci(5, 9), 0);
        EXPECT_EQ(l.DelPos(3), 3);
        EXPECT_EQ(diag.reports.size(), 2u);
    }
    EXPECT_EQ(l.DelPos(1), 2);
    EXPECT_EQ(Values(l), (std::vector<int>{6, 8}));
    EXPECT_TRUE(l.Resize(4));
    EXPECT_EQ(Values(l), (std::vector<int>{6, 8, 0, 0}));
    EXPECT_FALSE(l.Resize(-1));
    EXPECT_EQ(l.count, 4);
}

TEST(Lista, AddCheckTollUsesTheElementsNearEquality)
{
    Lista<cPointR> p;
    EXPECT_EQ(p.AddCheckToll(cPointR(0, 0)), 1);
    EXPECT_EQ(p.AddCheckToll(cPointR(0, 1e-9)), 0);
    EXPECT_EQ(p.AddCheckToll(cPointR(0, 1e-7)), 2);
    EXPECT_EQ(p.AddCheckToll(cPointR(5, 5)), 3);
    EXPECT_EQ(p.AddCheckToll(cPointR(0, 1.05e-7)), 0);   // found at the far end of the search

    Lista<cPoint3D> q;
    q.Add(cPoint3D(0, 0, 0));
    EXPECT_EQ(q.AddCheckToll(cPoint3D(0, 0, 0.5e-9)), 0);
    EXPECT_EQ(q.AddCheckToll(cPoint3D(0, 0, 2e-9)), 2);
    EXPECT_EQ(q.AddCheckPiano(cPoint3D(0, 0, 100)), 0);   // same plan position
    EXPECT_EQ(q.AddCheckPiano(cPoint3D(1, 0, 0)), 3);
}

TEST(Lista, BulkAppendsDropDuplicates)
{
    Lista<int> l;
    const int v[] = {5, 5, 6};
    EXPECT_EQ(l.AddPointsCheck(3, v), 1);
    EXPECT_EQ(Values(l), (std::vector<int>{5, 6}));
    const int w[] = {6, 7, 5, 7};
    EXPECT_EQ(l.AddPointsCheck(4, w), 1);
    EXPECT_EQ(Values(l), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(l.AddPointsCheck(0, w), 3);

    Lista<cPoint3D> a, b;
    a.Add(cPoint3D(1, 1, 1));
    b.Add(cPoint3D(1, 1, 1));
    b.Add(cPoint3D(2, 2, 2));
    b.Add(cPoint3D(2, 2, 2));
    b.Add(cPoint3D(1, 1, 1 + 1e-12));   // not exactly equal: kept
    Lista<cPoint3D> c = a;
    EXPECT_EQ(a.AddPoints(b, 1), 1);
    EXPECT_EQ(a.count, 3);
    EXPECT_EQ(c.AddPoints(b, 0), 1);
    EXPECT_EQ(c.count, 5);
    EXPECT_EQ(c.AddPoints(Lista<cPoint3D>(), 0), 5);
    EXPECT_EQ(c.AddPoints(c, 0), 1);    // appending itself doubles it
    EXPECT_EQ(c.count, 10);
}

TEST(Lista, EliminaUguali)
{
    Lista<int> l;
    for (int x : {3, 3, 3, 3})
        l.Add(x);
    EXPECT_EQ(l.EliminaUguali(), 1);
    Lista<int> m;
    for (int x : {1, 2, 1, 3, 2, 1})
        m.Add(x);
    int tags[] = {10, 20, 30, 40, 50, 60};
    EXPECT_EQ(m.EliminaUguali(tags), 3);
    EXPECT_EQ(Values(m), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tags[0], 10);
    EXPECT_EQ(tags[1], 20);
    EXPECT_EQ(tags[2], 40);
    EXPECT_EQ(Lista<int>().EliminaUguali(), 0);
}

TEST(Lista, PuntiAllineati)
{
    struct Case {
        std::vector<cPointR> pts;
        int expected;
        cPointR dir;
    } cases[] = {
        {{{0, 0}, {1, 0}, {2, 0}, {3, 1e-5}}, 1, {1, 0}},
        {{{0, 0}, {1, 0}, {0, 1}}, 0, {1, 0}},
        {{{2, 3}}, 1, {2, 3}},
        {{{0, 0}, {0, -2}}, 1, {0, -1}},
        {{{1, 1}, {1, 1}, {1, 1}}, 1, {9, 9}},    // all coincide: dir untouched
        {{{0, 0}, {0, 0}, {3, 4}, {6, 8}}, 1, {0.6, 0.8}},
    };
    for (const Case& c : cases) {
        Lista<cPointR> l;
        for (const cPointR& p : c.pts)
            l.Add(p);
        cPointR dir(9, 9);
        EXPECT_EQ(l.PuntiAllineati(&dir), c.expected);
        EXPECT_NEAR(dir.x, c.dir.x, 1e-12);
        EXPECT_NEAR(dir.y, c.dir.y, 1e-12);
    }
}

TEST(Lista, ExtentsOf3DPoints)
{
    Lista<cPoint3D> l;
    EXPECT_EQ(l.Pmin(), cPoint3D(1e20, 1e20, 1e20));
    EXPECT_EQ(l.Pmax(), cPoint3D(-1e20, -1e20, -1e20));
    l.Add(cPoint3D(1, -2, 3));
    l.Add(cPoint3D(-1, 5, 0));
    EXPECT_EQ(l.Pmin(), cPoint3D(-1, -2, 0));
    EXPECT_EQ(l.Pmax(), cPoint3D(1, 5, 3));
}

TEST(Lista, FaceRecordIsReadWholeOrRefused)
{
    Lista<Face> l;
    FILE* empty = StreamOf(FaceRecord(0, 0));
    EXPECT_EQ(l.ReadListaFromFile(empty), 1);
    EXPECT_EQ(l.count, 0);
    std::fclose(empty);

    FILE* two = StreamOf(FaceRecord(2, 2));
    ASSERT_EQ(l.ReadListaFromFile(two), 1);
    std::fclose(two);
    ASSERT_EQ(l.count, 2);
    EXPECT_EQ(l[0].selected, 0);
    EXPECT_EQ(l[0].active, 1);
    EXPECT_EQ(l[0].v[0], cPoint3D(0.5, 1.5, 2.5));
    EXPECT_EQ(l[1].v[2], cPoint3D(15.5, 16.5, 17.5));

    std::vector<unsigned char> truncated = FaceRecord(2, 2);
    truncated.pop_back();
    for (const std::vector<unsigned char>& bad :
         {truncated, FaceRecord(-1, 0), FaceRecord(3, 2), std::vector<unsigned char>{1, 0}}) {
        FILE* f = StreamOf(bad);
        EXPECT_EQ(l.ReadListaFromFile(f), 0);
        std::fclose(f);
        EXPECT_EQ(l.count, 2);                            // unchanged
        EXPECT_EQ(l[1].v[2], cPoint3D(15.5, 16.5, 17.5));
    }
}
