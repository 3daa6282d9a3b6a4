#include "linalg/U_Vettore.h"

#include "MatriciProva.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace linalgtest;

namespace {
Lista<int> L(std::vector<int> v)
{
    Lista<int> l;
    for (int x : v) l.Add(x);
    return l;
}
} // namespace

TEST(Vettore, StorageAndTheSplinePath)
{
    Vettore v(0);
    EXPECT_EQ(v.Data(), nullptr);
    EXPECT_EQ(v.Null(), 1);
    v.Insert(0, 0);
    EXPECT_EQ(v.val, (std::vector<double>{0}));
    v.Resize(2);
    EXPECT_EQ(v.val, (std::vector<double>{0, 0}));

    struct Caso {
        std::vector<double> iniziale;
        int dove;
        std::vector<double> atteso;
    };
    for (const Caso& k : {Caso{{1, 2, 3}, 3, {1, 2, 3, 7}}, Caso{{1, 2, 3}, 0, {7, 1, 2, 3}},
                          Caso{{1, 2, 3}, 1, {1, 7, 2, 3}}}) {
        Vettore w = V(k.iniziale);
        w.Insert(k.dove, 7);
        EXPECT_EQ(w.val, k.atteso) << "Insert at " << k.dove;
    }

    Vettore r = V({1, 2, 3});
    r.Resize(2);
    EXPECT_EQ(r.val, (std::vector<double>{1, 2}));
    r.Resize(4);
    EXPECT_EQ(r.val, (std::vector<double>{1, 2, 0, 0}));

    Vettore d = V({1, 2, 3});
    EXPECT_EQ(d.DelPos(5), 0);
    EXPECT_EQ(d.Dim(), 3);
    EXPECT_EQ(d.DelPos(1), 2);
    EXPECT_EQ(d.val, (std::vector<double>{1, 3}));

    Vettore s(4, 5.0);
    s.SetValue(4, 1.0, 2.0, 0.0, 9.0);
    EXPECT_EQ(s.val, (std::vector<double>{1, 2, 5, 5})) << "a 0 ends the list";

    Vettore a = V({1, 2});
    a << V({3});
    EXPECT_EQ(a.val, (std::vector<double>{1, 2, 3}));
    Vettore copia = a;
    copia[0] = 99;
    EXPECT_EQ(a[0], 1) << "copies are deep";
}

TEST(Vettore, Arithmetic)
{
    const Vettore u = V({1, 2, 3});
    EXPECT_EQ((u + V({10, 20})).val, (std::vector<double>{11, 22, 0})) << "places beyond w stay 0";
    EXPECT_EQ((u - V({1, 1, 1})).val, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ((u || V({2, 0, -1})).val, (std::vector<double>{2, 0, -3}));
    EXPECT_DOUBLE_EQ(u * V({4, 5, 6}), 32.0);
    EXPECT_EQ((V({1, 0, -3}) / V({0, 0, 0})).val, (std::vector<double>{1e30, 1, -1e30}));
    EXPECT_EQ((V({6, 1e-11}) / V({3, 0})).val, (std::vector<double>{2, 1}));

    Vettore m = V({5, 5, 5});
    const int keep[] = {1, 0, 1};
    m.Meno(V({1, 2, 3}), keep);
    EXPECT_EQ(m.val, (std::vector<double>{4, 0, 2}));

    Vettore vuoto;
    vuoto.SumTo(V({1, 2}));
    EXPECT_EQ(vuoto.val, (std::vector<double>{1, 2}));
}

TEST(Vettore, RoundingAndAngles)
{
    Vettore r = V({-1.234, 1.239, 0.5});
    r.Arrotonda(2);
    EXPECT_DOUBLE_EQ(r[0], -1.24) << "truncation towards minus infinity";
    EXPECT_DOUBLE_EQ(r[1], 1.23);

    struct Caso {
        std::vector<double> v;
        double gradi;
    };
    for (const Caso& k : {Caso{{1, 0}, 0}, Caso{{0, 1}, 90}, Caso{{-1, 0}, 180}, Caso{{0, -1}, 270}, Caso{{1, -1}, 315}})
        EXPECT_NEAR(V(k.v).Angolo(1), k.gradi, 1e-12) << k.v[0] << ", " << k.v[1];
    EXPECT_DOUBLE_EQ(V({0, 0}).Angle(V({1, 0})), 1e10);
}

TEST(Vettore, Searches)
{
    const Vettore u = V({1, 2, 3});
    struct Caso {
        double x;
        int mode;
        int atteso;
    };
    for (const Caso& k : {Caso{2.6, 0, 2}, Caso{2.4, 0, 1}, Caso{2.5, 0, 1}, Caso{2.6, 1, 1}, Caso{3, 1, -1},
                          Caso{0.5, 0, -1}, Caso{1, 1, 0}})
        EXPECT_EQ(u.GetIndexValue(k.x, k.mode), k.atteso) << "x " << k.x << " mode " << k.mode;

    // Equal distances: the later candidate of the two-ended search wins.
    EXPECT_EQ(V({1, 3, 5, 3}).GetIndexValue(3.0, 0.1), 1);
    EXPECT_EQ(V({1, 2}).GetIndexValue(9.0, 0.1), -1);

    Vettore e = V({1, 1.005, 2});
    EXPECT_EQ(e.EliminaValoriCoincidenti(0.01), 2);
    EXPECT_EQ(e.val, (std::vector<double>{1.005, 2}));

    const Lista<int> ord = V({3, 1, 2, 1}).GetOrdinamento();
    EXPECT_EQ(std::vector<int>(ord.begin(), ord.end()), (std::vector<int>{1, 3, 2, 0}));

    int k = -1;
    EXPECT_EQ(V({4, -7, 7}).VMassimoAbs(&k), 7);
    EXPECT_EQ(k, 2) << "both ends first: place 2 is met before place 1";
    Lista<int> nonzero;
    EXPECT_EQ(V({0, -7, 7}).VMassimoAbs(&k, &nonzero), 7);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(std::vector<int>(nonzero.begin(), nonzero.end()), (std::vector<int>{1, 2}));

    double mx = 1, mn = 1;
    int iMin = -5, iMax = -5;
    Vettore().VMaxMin(mx, mn, nullptr, &iMin, &iMax);
    EXPECT_EQ(mx, 0);
    EXPECT_EQ(mn, 0);
    EXPECT_EQ(iMin, -5) << "no place is written for an empty vector";
    const Lista<int> sel = L({0, 2});
    V({5, -9, 1}).VMaxMin(mx, mn, &sel, &iMin, &iMax);
    EXPECT_EQ(mx, 5);
    EXPECT_EQ(mn, 1);
    EXPECT_EQ(iMin, 2);

    Vettore q = V({3, 1, 2});
    q.Qsort(1);
    EXPECT_EQ(q.val, (std::vector<double>{3, 2, 1}));
}

TEST(Vettore, IndexedAccessAndGroups)
{
    const Vettore u = V({10, 20, 30});
    const int idx[] = {2, -1, 0};
    EXPECT_EQ(u.Extract(idx, 3).val, (std::vector<double>{30, 0, 10}));

    Vettore t(3);
    t.AddToPos(V({1, 2, 3}), idx, -1);
    EXPECT_EQ(t.val, (std::vector<double>{3, 0, 1})) << "count -1 takes w's length; -1 places skipped";

    const int gruppi[] = {0, 1, 0, -1};
    double somme[2];
    EXPECT_DOUBLE_EQ(V({1, 2, 3, 100}).Risultante(gruppi, 2, somme), 2 * std::sqrt(5.0));
    EXPECT_EQ(somme[0], 4);
    EXPECT_EQ(somme[1], 2);

    // Extremes and signed sums per group; every output starts afresh, whichever are given.
    double mx[2], mn[2], pos[2] = {99, 99}, neg[2] = {99, 99};
    const int g2[] = {0, 1, 0, -1, 1};
    EXPECT_DOUBLE_EQ(V({3, -4, -1, 50, 2}).VMaxMinDir(mx, mn, g2, 2, pos, neg), std::sqrt(30.0));
    EXPECT_EQ(mx[0], 3);
    EXPECT_EQ(mn[0], -1);
    EXPECT_EQ(mx[1], 2);
    EXPECT_EQ(mn[1], -4);
    EXPECT_EQ(pos[0], 3);
    EXPECT_EQ(neg[0], -1);
    EXPECT_EQ(pos[1], 2);
    EXPECT_EQ(neg[1], -4);
    double soloNeg[2] = {99, 99};
    V({3, -4, -1, 50, 2}).VMaxMinDir(mx, mn, g2, 2, nullptr, soloNeg);
    EXPECT_EQ(soloNeg[0], -1) << "the negative sums start at 0 without the positive ones";
    EXPECT_EQ(soloNeg[1], -4);

    const cPointR p = V({1, 2, 3}).Risultante(L({0, 2}), nullptr);
    EXPECT_EQ(p.x, 4);
    EXPECT_EQ(p.y, 0);
}

TEST(Vettore, GeneraPuntiCutsWideGaps)
{
    Vettore g = V({0, 1, 4});
    EXPECT_EQ(g.GeneraPunti(1.0, 0.1), 5);
    EXPECT_EQ(g.val, (std::vector<double>{0, 1, 2, 3, 4}));
    Vettore h = V({0, 2.5});
    EXPECT_EQ(h.GeneraPunti(1.0, 0.1), 4);
    EXPECT_NEAR(h[1], 2.5 / 3, 1e-15);
}
