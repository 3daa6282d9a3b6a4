#include "geometry/U_ListaSeg.h"

#include "platform/U_Diagnostica.h"
#include "tests/model/RecordTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

using vstest::Fixture;
using vstest::Stream;

cSegmento Seg(double x1, double y1, double x2, double y2) { return cSegmento(cPointR(x1, y1), cPointR(x2, y2)); }

ListaSeg Di(const std::vector<cSegmento>& v)
{
    ListaSeg l;
    for (const cSegmento& s : v)
        l.Add(s);
    return l;
}

void ExpectSegmenti(const ListaSeg& l, const std::vector<cSegmento>& attesi, double tol = 1e-12)
{
    ASSERT_EQ(l.count, static_cast<int>(attesi.size()));
    for (int i = 0; i < l.count; ++i) {
        EXPECT_NEAR(l[i]->P1.x, attesi[static_cast<size_t>(i)].P1.x, tol) << "segment " << i;
        EXPECT_NEAR(l[i]->P1.y, attesi[static_cast<size_t>(i)].P1.y, tol) << "segment " << i;
        EXPECT_NEAR(l[i]->P2.x, attesi[static_cast<size_t>(i)].P2.x, tol) << "segment " << i;
        EXPECT_NEAR(l[i]->P2.y, attesi[static_cast<size_t>(i)].P2.y, tol) << "segment " << i;
    }
}

void ExpectPunti(const LPointR& l, const std::vector<cPointR>& attesi, double tol = 1e-12)
{
    ASSERT_EQ(l.count, static_cast<int>(attesi.size()));
    for (int i = 0; i < l.count; ++i) {
        EXPECT_NEAR(l[i].x, attesi[static_cast<size_t>(i)].x, tol) << "point " << i;
        EXPECT_NEAR(l[i].y, attesi[static_cast<size_t>(i)].y, tol) << "point " << i;
    }
}

std::vector<int> Interi(const Lista<int>& l) { return std::vector<int>(l.begin(), l.end()); }

// ================================================================ container
TEST(ListaSeg, InsertionCopiesAndLookups)
{
    ListaSeg l = Di({Seg(0, 0, 1, 0), Seg(1, 0, 2, 0), Seg(2, 0, 3, 0)});
    const cSegmento* ultimo = l.Last();
    EXPECT_EQ(l.AddPos(Seg(9, 9, 8, 8), l.count - 1), 4);
    ExpectSegmenti(l, {Seg(0, 0, 1, 0), Seg(1, 0, 2, 0), Seg(9, 9, 8, 8), Seg(2, 0, 3, 0)});
    EXPECT_EQ(l.Last(), ultimo);   // elements stay where they are
    EXPECT_EQ(l.AddPos(Seg(5, 5, 6, 6), l.count), 5);
    ExpectSegmenti(l, {Seg(0, 0, 1, 0), Seg(1, 0, 2, 0), Seg(9, 9, 8, 8), Seg(2, 0, 3, 0), Seg(5, 5, 6, 6)});

    {
        RecordingDiagnostics diag;
        EXPECT_EQ(l.AddPos(Seg(0, 0, 0, 1), 9), 5);
        EXPECT_EQ(l.Delete(7), 5);
        EXPECT_EQ(l[7], nullptr);
        EXPECT_EQ(l.IsSegNull(7), 1);
    }

    // Matching: either orientation by default, the same one with eitherWay 0.
    EXPECT_EQ(l.Esiste(Seg(2, 0, 1, 0)), 1);
    EXPECT_EQ(l.Esiste(Seg(1, 0, 2, 0), 2), -1);
    l.eitherWay = 0;
    EXPECT_EQ(l.Esiste(Seg(2, 0, 1, 0)), -1);
    l.eitherWay = 1;
    int indice = -2;
    EXPECT_EQ(l.AddCheck(Seg(8, 8, 9, 9), &indice), 0);
    EXPECT_EQ(indice, 2);
    EXPECT_EQ(l.AddCheck(Seg(7, 7, 9, 9), &indice), 6);
    EXPECT_EQ(indice, -1);
    EXPECT_EQ(l.EsisteX(Seg(9.000001, 100, 8, -100)), 2);
    EXPECT_EQ(l.ContienePunto({2.5, 0}), 3);
    EXPECT_EQ(Interi(l.GetSegmentiPunto({2, 0})), (std::vector<int>{1, 3}));

    // Copies are deep.
    const ListaSeg copia(l);
    l[0]->P1 = cPointR(-1, -1);
    EXPECT_EQ(copia[0]->P1, cPointR(0, 0));

    // AddLista with check drops duplicates, also those inside the other list.
    ListaSeg a = Di({Seg(0, 0, 1, 0)});
    EXPECT_EQ(a.AddLista(Di({Seg(1, 0, 0, 0), Seg(3, 3, 4, 4), Seg(4, 4, 3, 3)}), 1), 2);
    EXPECT_EQ(a.AddLista(a, 0), 4);
}

TEST(ListaSeg, DuplicatesAndNullSegments)
{
    ListaSeg l = Di({Seg(0, 0, 1, 0), Seg(1, 0, 0, 0), Seg(2, 0, 3, 0)});
    EXPECT_EQ(l.EliminaUguali(), 1);
    ExpectSegmenti(l, {Seg(2, 0, 3, 0)});
    ListaSeg tre = Di({Seg(0, 0, 1, 0), Seg(0, 0, 1, 0), Seg(2, 0, 3, 0), Seg(1, 0, 0, 0)});
    tre.EliminaUguali();
    ExpectSegmenti(tre, {Seg(2, 0, 3, 0), Seg(1, 0, 0, 0)});

    const cSegmento A = Seg(0, 0, 1, 0), B = Seg(5, 5, 6, 6), C = Seg(7, 0, 7, 1);
    ListaSeg d = Di({A, B, A, C});
    Lista<int> par;
    for (int v : {10, 11, 12, 13})
        par.Add(v);
    EXPECT_EQ(d.EliminaTerminiUguali(&par), 3);
    ExpectSegmenti(d, {A, B, C});
    EXPECT_EQ(Interi(par), (std::vector<int>{10, 11, 13}));

    ListaSeg n = Di({Seg(0, 0, 0, 0), A, Seg(1, 1, 1, 1.0000005)});
    EXPECT_EQ(n.EliminaSegmentiNulli(), 2);
    ExpectSegmenti(n, {A});
}

// ================================================================ points and crossings
TEST(ListaSeg, CrossingsAndDivisionPoints)
{
    // A '#' of four segments and a fifth leaving the first one's end.
    const ListaSeg g = Di({Seg(0, 1, 3, 1), Seg(0, 2, 3, 2), Seg(1, 0, 1, 3), Seg(2, 0, 2, 3), Seg(3, 1, 3, 0)});
    ExpectPunti(g.GetIntersezioni(0), {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}});
    ExpectPunti(g.GetIntersezioni(1), {{1, 1}, {2, 1}, {1, 2}, {2, 2}});
    ExpectPunti(g.Intersect(Seg(0, 0, 3, 3)), {{1, 1}, {2, 2}});
    ExpectPunti(Di({Seg(1, -1, 1, 5)}).GetIntersezioni(g), {{1, 1}, {1, 2}});

    ExpectPunti(g.Punti(1), {{0, 1}, {3, 1}, {0, 2}, {3, 2}, {1, 0}, {1, 3}, {2, 0}, {2, 3}, {3, 0}});
    EXPECT_EQ(g.Punti(0).count, 10);

    // The division points: crossings and ends, each once; with a step the gaps are refined.
    const LPointR p = g.GeneraPunti(0.0);
    EXPECT_EQ(p.count, 13);
    const LPointR fine = Di({Seg(0, 0, 4, 0)}).GeneraPunti(1.5);
    ExpectPunti(fine, {{0, 0}, {4.0 / 3, 0}, {8.0 / 3, 0}, {4, 0}});

    // Steps per segment: a shared point keeps the smaller step.
    const ListaSeg due = Di({Seg(0, 0, 4, 0), Seg(4, 0, 4, 3)});
    Lista<double> passi, passiPunti;
    passi.Add(2.0);
    passi.Add(1.0);
    const LPointR q = due.GeneraPunti(passi, passiPunti);
    ExpectPunti(q, {{0, 0}, {2, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}});
    EXPECT_EQ(std::vector<double>(passiPunti.begin(), passiPunti.end()), (std::vector<double>{2, 2, 1, 1, 1, 1}));
}

TEST(ListaSeg, NearestCrossedSegmentAndExtension)
{
    const ListaSeg l = Di({Seg(0, 0, 10, 0), Seg(0, 5, 10, 5), Seg(20, -1, 20, 1)});
    cPointR hit;
    int indice = -2;
    const cSegmento s = l.GetSegmento({3, 4}, {0, 1}, &hit, &indice);
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(hit, cPointR(3, 5));
    EXPECT_EQ(s == *l[1], 1);
    // Along each segment's normal (the ray is a whole line): the nearest crossing wins.
    l.GetSegmento({3, 1}, {0, 0}, &hit, &indice);
    EXPECT_EQ(indice, 0);
    EXPECT_EQ(hit, cPointR(3, 0));
    const cSegmento nessuno = l.GetSegmento({30, 30}, {1, 0}, &hit, &indice);
    EXPECT_EQ(indice, -1);
    EXPECT_EQ(hit, cPointR(1e20, 1e20));
    EXPECT_EQ(nessuno == Seg(0, 0, 0, 0), 1);

    const cSegmento e = l.ProlungaToIntersezione(Seg(3, 1, 3, 4), 2.0, 2.0);
    EXPECT_NEAR(e.P1.y, 0.0, 1e-12);
    EXPECT_NEAR(e.P2.y, 5.0, 1e-12);
    const cSegmento corto = l.ProlungaToIntersezione(Seg(3, 2, 3, 3), 1.0, 1.0);
    EXPECT_EQ(corto == Seg(3, 2, 3, 3), 1);
}

// ================================================================ order, chains, stars
TEST(ListaSeg, ConsecutiveOrderAndChains)
{
    ListaSeg c = Di({Seg(1, 0, 2, 0), Seg(0, 0, 1, 0), Seg(2, 0, 2, 1)});
    const Lista<int> inizi = c.SetCatene();
    EXPECT_EQ(Interi(inizi), (std::vector<int>{0}));
    ExpectSegmenti(c, {Seg(0, 0, 1, 0), Seg(1, 0, 2, 0), Seg(2, 0, 2, 1)});

    // Reversed pieces are turned; two separate chains start at 0 and 2; a loop is one chain.
    ListaSeg d = Di({Seg(1, 0, 0, 0), Seg(5, 5, 6, 5), Seg(2, 0, 1, 0), Seg(7, 5, 6, 5)});
    EXPECT_EQ(Interi(d.SetCatene()), (std::vector<int>{0, 2}));
    ExpectSegmenti(d, {Seg(0, 0, 1, 0), Seg(1, 0, 2, 0), Seg(5, 5, 6, 5), Seg(6, 5, 7, 5)});
    ListaSeg anello = Di({Seg(0, 0, 1, 0), Seg(0, 1, 0, 0), Seg(1, 0, 0, 1)});
    EXPECT_EQ(Interi(anello.SetCatene()), (std::vector<int>{0}));
    ExpectSegmenti(anello, {Seg(1, 0, 0, 0), Seg(0, 0, 0, 1), Seg(0, 1, 1, 0)});

    ListaSeg s = Di({Seg(0, 0, 1, 0), Seg(2, 0, 3, 0), Seg(1, 0, 2, 0)});
    EXPECT_EQ(s.SetConsecutivi(), 1);
    ExpectSegmenti(s, {Seg(0, 0, 1, 0), Seg(1, 0, 2, 0), Seg(2, 0, 3, 0)});
}

TEST(ListaSeg, StarsOfPoints)
{
    const ListaSeg l = Di({Seg(1, 0, 0, 0), Seg(0, 0, 0, 1), Seg(-1, 0, 0, 0)});
    ExpectSegmenti(l.GetStella({0, 0}, 0), {Seg(0, 0, 1, 0), Seg(0, 0, 0, 1), Seg(0, 0, -1, 0)});
    ExpectSegmenti(l.GetStella({0, 0}, 1), {Seg(-1, 0, 0, 0), Seg(1, 0, 0, 0), Seg(0, 1, 0, 0)});

    ExpectPunti(Di({Seg(0, 0, 1, 0), Seg(0, 0, 0, 1), Seg(-1, 0, 0, 0), Seg(0, 0, 0, -1)}).GetPuntiStella(), {{0, 0}});
    EXPECT_EQ(Di({Seg(0, 0, 1, 0), Seg(1, 0, 0, 1), Seg(0, 1, 0, 0)}).GetPuntiStella().count, 0);
}

// ================================================================ noding, cutting, folding
TEST(ListaSeg, NodingCutsAtEveryCrossingAndEnd)
{
    // Two crossing segments, one overlapping copy and a T touching the first one.
    const ListaSeg l = Di({Seg(0, 0, 4, 0), Seg(2, -1, 2, 1), Seg(4, 0, 0, 0), Seg(3, 0, 3, 2)});
    const ListaSeg n = l.Dividi();
    ExpectSegmenti(n, {Seg(0, 0, 2, 0), Seg(2, 0, 3, 0), Seg(3, 0, 4, 0), Seg(2, -1, 2, 0), Seg(2, 0, 2, 1),
                       Seg(3, 0, 3, 2)});

    // The same network, turned and moved to projected coordinates, is cut the same way.
    const cPointR o(512345.678, 5123456.789);
    ListaSeg lontana;
    for (int i = 0; i < l.count; ++i) {
        cSegmento s = *l[i];
        s.Ruota(cPointR(0, 0), 33.0);
        s += o;
        lontana.Add(s);
    }
    for (bool indici : {true, false}) {
        lontana.UsaIndici = indici;
        const ListaSeg m = lontana.Dividi();
        ASSERT_EQ(m.count, n.count);
        for (int i = 0; i < m.count; ++i) {
            cSegmento s = *n[i];
            s.Ruota(cPointR(0, 0), 33.0);
            s += o;
            EXPECT_NEAR(m[i]->P1.Dist(s.P1), 0.0, 1e-8) << i;
            EXPECT_NEAR(m[i]->P2.Dist(s.P2), 0.0, 1e-8) << i;
        }
    }
}

TEST(ListaSeg, CuttingAtPoints)
{
    ListaSeg l = Di({Seg(0, 0, 10, 0)});
    LPointR punti;
    for (cPointR p : {cPointR(4, 0), cPointR(10, 0), cPointR(5, 5)})
        punti.Add(p);
    EXPECT_EQ(Interi(l.Taglia(punti)), (std::vector<int>{3, 1, 0}));
    ExpectSegmenti(l, {Seg(0, 0, 4, 0), Seg(4, 0, 10, 0)});
    ListaSeg vuota;
    EXPECT_EQ(Interi(vuota.Taglia(punti)), (std::vector<int>{0, 0, 0}));
}

TEST(ListaSeg, FoldingAboutALine)
{
    const cSegmento r = Seg(0, 0, 1, 0);
    ListaSeg l = Di({Seg(0, -1, 1, -2), Seg(0, 1, 1, 1), Seg(0, -1, 0, 1), Seg(5, -1, 6, 1)});
    Lista<int> codici;
    l.Dividi(r, &codici);
    ExpectSegmenti(l, {Seg(0, 1, 1, 2), Seg(0, 1, 1, 1), Seg(0, 0, 0, 1), Seg(5.5, 0, 6, 1), Seg(5, 1, 5.5, 0)});
    EXPECT_EQ(Interi(codici), (std::vector<int>{1, 0, 2, 3, 0}));

    // The merging fold: a segment and its mirror image become one, with the smaller value.
    ListaSeg m = Di({Seg(0, 1, 1, 1), Seg(0, -1, 1, -1), Seg(3, -1, 3, 1)});
    Lista<double> v;
    for (double x : {5.0, 2.0, 7.0})
        v.Add(x);
    EXPECT_EQ(m.Dividi2(r, &v), 1);
    ExpectSegmenti(m, {Seg(0, 1, 1, 1), Seg(3, 0, 3, 1)});
    EXPECT_EQ(std::vector<double>(v.begin(), v.end()), (std::vector<double>{2.0, 7.0}));
    Lista<double> corta;
    corta.Add(1.0);
    RecordingDiagnostics diag;
    EXPECT_EQ(m.Dividi2(r, &corta), 0);

    // Folding into a new list collects, for each segment cut, the mirror image of its right end.
    LPointR piega;
    const ListaSeg t = Di({Seg(0, -1, 0, 1), Seg(2, -1, 2, -3)}).Taglia(r, piega, 1);
    ExpectSegmenti(t, {Seg(0, 1, 0, 0), Seg(2, 1, 2, 3)});
    ExpectPunti(piega, {{0, 1}});
}

TEST(ListaSeg, MergingPlacementRefusesAnIndexOutsideTheList)
{
    ListaSeg l = Di({Seg(0, 0, 1, 0), Seg(2, 0, 3, 0)});
    Lista<double> v;
    v.Add(4.0);
    v.Add(1.0);
    {
        RecordingDiagnostics diag;
        EXPECT_EQ(l.CheckDoppio(-1, Seg(0, 0, 1, 0), &v, 0), 0);
        EXPECT_EQ(l.CheckDoppio(2, Seg(0, 0, 1, 0), &v, 0), 0);
    }
    EXPECT_EQ(l.count, 2);
    // A piece equal to another segment merges into it, keeping the smaller value.
    EXPECT_EQ(l.CheckDoppio(1, Seg(1, 0, 0, 0), &v, 0), 1);
    ExpectSegmenti(l, {Seg(0, 0, 1, 0)});
    EXPECT_EQ(std::vector<double>(v.begin(), v.end()), (std::vector<double>{1.0}));
    // Appending a new piece carries the value along.
    EXPECT_EQ(l.CheckDoppio(0, Seg(5, 5, 6, 6), &v, 1), 0);
    EXPECT_EQ(l.count, 2);
    EXPECT_EQ(std::vector<double>(v.begin(), v.end()), (std::vector<double>{1.0, 1.0}));
}

// ================================================================ record
TEST(ListaSeg, RecordRoundTripsAndRefusesDamage)
{
    const ListaSeg l = Di({Seg(1, 2, 3, 4), Seg(-5.5, 6.25, 7, -8)});
    const vstest::Bytes b = vstest::Written(l);
    const vstest::Bytes attesi = Fixture().I32(2).F64(1).F64(2).F64(3).F64(4).F64(-5.5).F64(6.25).F64(7).F64(-8).bytes();
    EXPECT_EQ(b, attesi);
    EXPECT_EQ(b.size(), 68u);

    ListaSeg letta = Di({Seg(9, 9, 9, 9), Seg(8, 8, 8, 8), Seg(7, 7, 7, 7)});
    Stream s(b);
    ASSERT_TRUE(letta.ReadFromFile(s.f()));
    EXPECT_EQ(vstest::Written(letta), b);

    const auto leggi = [](ListaSeg& o, FILE* f) { return o.ReadFromFile(f); };
    EXPECT_TRUE(vstest::PrefissiRifiutati(Di({Seg(9, 9, 9, 9)}), b, leggi));
    EXPECT_TRUE(vstest::CorruzioniInnocue(Di({Seg(9, 9, 9, 9)}), b, leggi, 200, 7u));
    Stream enorme(Fixture().I32(1 << 30).F64(1).bytes());
    ListaSeg x;
    EXPECT_FALSE(x.ReadFromFile(enorme.f()));
    Stream negativo(Fixture().I32(-1).bytes());
    EXPECT_FALSE(x.ReadFromFile(negativo.f()));
}

// ================================================================ indexed searches
// Random networks on a coarse grid, so that ends coincide, segments overlap and repeat, and on
// projected coordinates; the indexed searches must give the plain scans' results exactly.
ListaSeg ReteCasuale(unsigned seme, int n, double origine, double passo, bool indici)
{
    std::mt19937 g(seme);
    std::uniform_int_distribution<int> cella(0, 40);
    std::uniform_int_distribution<int> lung(-6, 6);
    ListaSeg l;
    l.UsaIndici = indici;
    for (int k = 0; k < n; ++k) {
        const double x = cella(g), y = cella(g);
        double dx = lung(g), dy = lung(g);
        if (k % 7 == 0)
            dy = 0;
        const cPointR a(origine + x * passo, origine + y * passo);
        const cPointR b(origine + (x + dx) * passo, origine + (y + dy) * passo);
        l.Add(cSegmento(a, b));
        if (k % 11 == 0)
            l.Add(cSegmento(b, a));
    }
    return l;
}

void ExpectUguali(const LPointR& a, const LPointR& b)
{
    ASSERT_EQ(a.count, b.count);
    for (int i = 0; i < a.count; ++i)
        ASSERT_TRUE(a[i] == b[i]) << "point " << i;
}

void ExpectUguali(const ListaSeg& a, const ListaSeg& b)
{
    ASSERT_EQ(a.count, b.count);
    for (int i = 0; i < a.count; ++i)
        ASSERT_TRUE(a[i]->P1 == b[i]->P1 && a[i]->P2 == b[i]->P2) << "segment " << i;
}

TEST(ListaSeg, IndexedSearchesMatchThePlainScans)
{
    struct Rete {
        double origine, passo;
    };
    for (const Rete rete : {Rete{0.0, 0.25}, Rete{512000.0, 1.5}, Rete{-3.0, 0.001}}) {
        for (unsigned seme = 1; seme <= 6; ++seme) {
            SCOPED_TRACE(testing::Message() << "seed " << seme << " origin " << rete.origine);
            const ListaSeg veloce = ReteCasuale(seme, 150, rete.origine, rete.passo, true);
            const ListaSeg piano = ReteCasuale(seme, 150, rete.origine, rete.passo, false);
            const ListaSeg altra = ReteCasuale(seme + 100, 60, rete.origine, rete.passo, true);
            ExpectUguali(veloce.GetIntersezioni(0), piano.GetIntersezioni(0));
            ExpectUguali(veloce.GetIntersezioni(1), piano.GetIntersezioni(1));
            ExpectUguali(veloce.GetIntersezioni(altra), piano.GetIntersezioni(altra));
            ExpectUguali(veloce.Punti(1), piano.Punti(1));
            ExpectUguali(veloce.GetPuntiStella(), piano.GetPuntiStella());
            ExpectUguali(veloce.GeneraPunti(rete.passo * 2), piano.GeneraPunti(rete.passo * 2));
            const ListaSeg nodi = veloce.Dividi();
            ExpectUguali(nodi, piano.Dividi());
            EXPECT_GT(nodi.count, veloce.count / 2);

            Lista<double> passi, pv, pp;
            for (int k = 0; k < veloce.count; ++k)
                passi.Add(rete.passo * (1 + k % 3));
            ExpectUguali(veloce.GeneraPunti(passi, pv), piano.GeneraPunti(passi, pp));
            EXPECT_EQ(std::vector<double>(pv.begin(), pv.end()), std::vector<double>(pp.begin(), pp.end()));

            ListaSeg a = veloce, b = piano;
            a.EliminaUguali();
            b.EliminaUguali();
            ExpectUguali(a, b);
            a = veloce;
            b = piano;
            Lista<int> ta, tb;
            for (int k = 0; k < a.count; ++k) {
                ta.Add(k);
                tb.Add(k);
            }
            a.EliminaTerminiUguali(&ta);
            b.EliminaTerminiUguali(&tb);
            ExpectUguali(a, b);
            EXPECT_EQ(Interi(ta), Interi(tb));
            a = altra;
            b = altra;
            b.UsaIndici = false;
            a.AddLista(veloce, 1);
            b.AddLista(veloce, 1);
            ExpectUguali(a, b);
        }
    }
}

}  // namespace
