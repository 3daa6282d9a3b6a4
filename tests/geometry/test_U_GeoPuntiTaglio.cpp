#include "geometry/U_GeoPunti.h"
#include "geometry/U_Rettangolo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Punti = std::vector<cPointR>;

const Punti kQuadrato = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

void ExpectPunti(const Punti& got, const Punti& want, double tol = 1e-12)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, tol) << "point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, tol) << "point " << i;
    }
}

int N(const Punti& p) { return static_cast<int>(p.size()); }

// ================================================================ cutting
TEST(GeoPuntiTaglio, CutsKeepTheLeftPart)
{
    struct Caso {
        const char* nome;
        Punti anello;
        cPointR A, B;
        Punti atteso;
    };
    const Caso casi[] = {
        {"upward line at x = 0.5", kQuadrato, {0.5, -1}, {0.5, 2}, {{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}}},
        {"downward line keeps x >= 0.5", kQuadrato, {0.5, 2}, {0.5, -1}, {{0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}}},
        {"diagonal through two vertices", kQuadrato, {0, 0}, {1, 1}, {{0, 0}, {1, 1}, {0, 1}}},
        {"ring wholly on the left", kQuadrato, {5, -1}, {5, 2}, kQuadrato},
        {"ring wholly on the right", kQuadrato, {-5, -1}, {-5, 2}, {}},
        {"concave ring cut twice", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},
         {-1, 2}, {4, 2},
         {{3, 2}, {3, 3}, {2, 3}, {2, 2}, {1, 2}, {1, 3}, {0, 3}, {0, 2}}},
    };
    for (const Caso& c : casi) {
        Punti out;
        EXPECT_EQ(DividiPoligono(N(c.anello), c.anello.data(), c.A, c.B, out), N(c.atteso)) << c.nome;
        ExpectPunti(out, c.atteso);
    }
}

TEST(GeoPuntiTaglio, CutWithTheCutAsClosingSide)
{
    Punti out;
    EXPECT_EQ(DividiPoligono2(4, kQuadrato.data(), {0.5, -1}, {0.5, 2}, out), 4);
    ExpectPunti(out, {{0.5, 1}, {0, 1}, {0, 0}, {0.5, 0}});
    // A vertex on the line is kept once.
    EXPECT_EQ(DividiPoligono2(4, kQuadrato.data(), {0, 0}, {1, 1}, out), 3);
    ExpectPunti(out, {{0, 0}, {1, 1}, {0, 1}});

    // Integer rings: a cut of n points can give up to 2n, all of which come back.
    const std::vector<TPoint> dente = {{0, 0}, {10, 0}, {10, 10}, {8, 10}, {8, 2}, {2, 2}, {2, 10}, {0, 10}};
    std::vector<TPoint> t;
    EXPECT_EQ(DividiPoligonoInt(8, dente.data(), {-1, 5}, {11, 5}, t), 8);
    const std::vector<TPoint> attesi = {{10, 5}, {10, 10}, {8, 10}, {8, 5}, {2, 5}, {2, 10}, {0, 10}, {0, 5}};
    EXPECT_EQ(t, attesi);
    std::vector<TPoint> sega;
    for (int i = 0; i < 20; ++i)
        sega.push_back({i, i % 2 == 0 ? 0 : 10});
    sega.push_back({19, -10});
    sega.push_back({0, -10});
    // 12 vertices below the line and 20 crossings: more than the 22 points of the ring.
    EXPECT_EQ(DividiPoligonoInt(22, sega.data(), {30, 5}, {-30, 5}, t), 32);
}

TEST(GeoPuntiTaglio, AreasOfCutsAndStrips)
{
    cPointR c;
    EXPECT_NEAR(GetAreaPoligono(4, kQuadrato.data(), {0.25, 2}, {0.25, -1}, &c), 0.75, 1e-12);
    EXPECT_NEAR(c.x, 0.625, 1e-12);

    Punti out;
    double a = 0;
    EXPECT_EQ(GetStrisciaPoligono(4, kQuadrato.data(), 0.25, 0.75, out, &a, &c), 4);
    EXPECT_NEAR(a, 0.5, 1e-12);
    EXPECT_NEAR(c.x, 0.5, 1e-12);
    EXPECT_NEAR(c.y, 0.5, 1e-12);
    EXPECT_EQ(GetStrisciaPoligonoH(4, kQuadrato.data(), 1.5, 3, out, &a), 0);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(GetStrisciaPoligonoH(4, kQuadrato.data(), 0.5, 3, out, &a), 4);
    EXPECT_NEAR(a, 0.5, 1e-12);

    // A saw-toothed lower edge crossing the strip's lower line at every tooth: the strip is the
    // full band less the tips of the four teeth above y = 0.25.
    Punti pettine;
    for (int k = 0; k < 5; ++k) {
        pettine.push_back({4.0 * k, 0});
        pettine.push_back({4.0 * k + 2, 0});
        pettine.push_back({4.0 * k + 2, 0.5});
    }
    pettine.back() = {18, 10};
    pettine.push_back({0, 10});
    const int n = GetStrisciaPoligonoH(N(pettine), pettine.data(), 0.25, 5, out, &a);
    EXPECT_EQ(n, N(out));
    EXPECT_NEAR(a, 18 * 4.75 - 4 * 0.125, 1e-9);

    const TVSRect r(0.25, 0.25, 2, 0.75);
    EXPECT_EQ(IntersezioneRettangoloPoligono(&r, 4, kQuadrato.data(), out), 4);
    EXPECT_NEAR(Area(out.data(), N(out)), 0.375, 1e-12);
    const TVSRect lontano(5, 5, 6, 6);
    EXPECT_EQ(IntersezioneRettangoloPoligono(&lontano, 4, kQuadrato.data(), out), 0);
}

TEST(GeoPuntiTaglio, CommonPartOfRectangles)
{
    const TVSRect a(0, 0, 4, 3), b(2, 1, 6, 5), c(5, 5, 7, 7);
    TVSRect r;
    EXPECT_TRUE(IntersezioneRettangoli(&a, &b, &r));
    EXPECT_EQ(r.TopLeft, cPointR(2, 3));
    EXPECT_EQ(r.BottomRight, cPointR(4, 1));
    EXPECT_EQ(r.Left, 2.0);
    EXPECT_FALSE(IntersezioneRettangoli(&a, &c, &r));
    const TVSRect tocca(4, 0, 5, 3);
    EXPECT_FALSE(IntersezioneRettangoli(&a, &tocca, &r));
}

// ================================================================ crossings
TEST(GeoPuntiTaglio, CrossingsOfALineWithARing)
{
    std::vector<cPointR> x;
    std::vector<int> lati;
    // As a line: both sides met; as a segment only the one it reaches.
    EXPECT_EQ(IntersezionePoligono({0.5, -1}, {0.5, 0.5}, kQuadrato.data(), 4, &x, &lati, 0), 2);
    ExpectPunti(x, {{0.5, 0}, {0.5, 1}});
    EXPECT_EQ(lati, (std::vector<int>{0, 2}));
    EXPECT_EQ(IntersezionePoligono({0.5, -1}, {0.5, 0.5}, kQuadrato.data(), 4, &x, &lati, 1), 1);
    // An end on a vertex is reported at that vertex, once per side that has it.
    EXPECT_EQ(IntersezionePoligono({-1, -1}, {1, 1}, kQuadrato.data(), 4, &x, &lati, 1), 4);
    ExpectPunti(x, {{0, 0}, {1, 1}, {1, 1}, {0, 0}});
    EXPECT_EQ(lati, (std::vector<int>{0, 2, 2, 3}));

    cPointR p;
    const Punti catena = {{0, 0}, {2, 0}, {2, 2}};
    EXPECT_EQ(IntersezionePolilinea({1, -1}, {1, 1}, catena.data(), 3, &p, 0), 1);
    EXPECT_EQ(p, cPointR(1, 0));
    EXPECT_EQ(IntersezionePolilinea({5, 5}, {6, 5}, catena.data(), 3, &p, 1), 1);
    EXPECT_EQ(p, cPointR(2, 5));   // the last side as a whole line
    EXPECT_EQ(IntersezionePolilinea({5, 5}, {6, 5}, catena.data(), 3, &p, 0), 0);
    EXPECT_EQ(IntersezionePolilinea({5, 5}, {6, 5}, catena.data(), 1, &p, 1), 0);
}

TEST(GeoPuntiTaglio, ClippingASegmentToAPolygon)
{
    const Punti q = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    struct Caso {
        const char* nome;
        cPointR A, B;
        bool dentro;
        cPointR a, b;
    };
    const Caso casi[] = {
        {"from inside out", {2, 2}, {6, 2}, true, {2, 2}, {4, 2}},
        {"from outside in", {-2, 2}, {2, 2}, true, {0, 2}, {2, 2}},
        {"through", {-2, 1}, {6, 1}, true, {0, 1}, {4, 1}},
        {"inside", {1, 1}, {3, 3}, true, {1, 1}, {3, 3}},
        {"missing the square", {-2, 6}, {6, 6}, false, {-2, 6}, {6, 6}},
        {"touching a corner", {-2, 2}, {2, 6}, false, {-2, 2}, {2, 6}},
        {"from the outline out", {4, 2}, {6, 2}, true, {4, 2}, {6, 2}},
    };
    for (const Caso& c : casi) {
        cPointR A = c.A, B = c.B;
        EXPECT_EQ(IntersezioneRettaPoligono(A, B, q.data(), 4), c.dentro) << c.nome;
        EXPECT_NEAR(A.x, c.a.x, 1e-12) << c.nome;
        EXPECT_NEAR(A.y, c.a.y, 1e-12) << c.nome;
        EXPECT_NEAR(B.x, c.b.x, 1e-12) << c.nome;
        EXPECT_NEAR(B.y, c.b.y, 1e-12) << c.nome;
    }
    // Across the gap of a concave ring, both ends inside: the part from A to the first exit.
    const Punti u = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    cPointR A(0.5, 2), B(2.5, 2);
    EXPECT_TRUE(IntersezioneRettaPoligono(A, B, u.data(), 8));
    EXPECT_EQ(A, cPointR(0.5, 2));
    EXPECT_EQ(B, cPointR(1, 2));
}

TEST(GeoPuntiTaglio, ChordsAlongALine)
{
    const Punti u = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    cPointR c1, c2;
    int s1 = 0, s2 = 0;
    ASSERT_TRUE(GetCorda({-1, 2}, {4, 2}, u.data(), 8, &c1, &c2, &s1, &s2, 0, 0));
    EXPECT_EQ(c1, cPointR(0, 2));
    EXPECT_EQ(c2, cPointR(1, 2));
    EXPECT_EQ(s1, 7);
    EXPECT_EQ(s2, 5);
    // As a segment: from the first to the last crossing.
    ASSERT_TRUE(GetCorda({-1, 2}, {4, 2}, u.data(), 8, &c1, &c2, &s1, &s2, 1, 0));
    EXPECT_EQ(c1, cPointR(0, 2));
    EXPECT_EQ(c2, cPointR(3, 2));
    EXPECT_EQ(s2, 1);
    EXPECT_FALSE(GetCorda({-1, 5}, {4, 5}, u.data(), 8, &c1, &c2, &s1, &s2, 0, 0));
    EXPECT_EQ(s1, -1);

    // Crossings closer than 0.001 merge into one.
    const Punti v = {{0, 0}, {2, 0}, {2, 2}, {1.0005, 2}, {1.0005, 1}, {1, 1}, {1, 2}, {0, 2}};
    ASSERT_TRUE(GetCorda({-1, 1.5}, {3, 1.5}, v.data(), 8, &c1, &c2, &s1, &s2, 0, 1));
    EXPECT_EQ(c1, cPointR(0, 1.5));
    EXPECT_NEAR(c2.x, 1.0005, 1e-12);
    EXPECT_EQ(c2.y, 1.5);
}

// ================================================================ two rings
TEST(GeoPuntiTaglio, MutualCrossingsAndSubtraction)
{
    Punti a = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    Punti b = {{2, -1}, {6, -1}, {6, 2}, {2, 2}};
    std::vector<double> va = {1, 2, 3, 4};
    std::vector<double> vb = {5, 6, 7, 8};
    int na = 4, nb = 4;
    EXPECT_EQ(IntersezionePoligoni(na, a, nb, b, &va, &vb), 2);
    ExpectPunti(a, {{0, 0}, {2, 0}, {4, 0}, {4, 2}, {4, 4}, {0, 4}});
    ExpectPunti(b, {{2, -1}, {6, -1}, {6, 2}, {4, 2}, {2, 2}, {2, 0}});
    EXPECT_EQ(na, 6);
    EXPECT_EQ(va, (std::vector<double>{1, 1, 2, 2, 3, 4}));
    EXPECT_EQ(vb, (std::vector<double>{5, 6, 7, 7, 8, 8}));

    a = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    b = {{2, -1}, {6, -1}, {6, 2}, {2, 2}};
    na = nb = 4;
    EXPECT_EQ(SottrazionePoligoni(na, a, nb, b), 6);
    ExpectPunti(a, {{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {0, 4}});
    EXPECT_NEAR(Area(a.data(), na), 12.0, 1e-12);

    // Rings sharing only one vertex: the first ring is kept.
    a = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    b = {{4, 4}, {6, 4}, {6, 6}};
    na = 4;
    nb = 3;
    EXPECT_EQ(SottrazionePoligoni(na, a, nb, b), 4);
    ExpectPunti(a, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
}

}  // namespace
