/*
 * Checks where segments, rays and polylines meet a prism: the crossing points with their faces,
 * with and without the check that a point lies within its face, crossings on the segment itself,
 * single faces, side planes, the nearest and farthest hits along a direction, and a cylinder's
 * lateral surface. Each count is compared with the returned size, so the out parameter and the
 * result must agree.
 */
#include "regions/U_Prisma.h"

#include "polygons/U_Polilinea3D.h"
#include "tests/regions/AiutiPrisma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using aiutiprisma::AttesoPunto;
using aiutiprisma::Cilindro;
using aiutiprisma::Cubo;

TEST(cPrismaIntersezioni, CuboERette)
{
    const cPrisma c = Cubo();
    int n = 0;
    std::vector<int> f;
    // The vertical through the centre, from z = -1 to 2, crosses face 0 at z = 0 and then face 5
    // at z = 1, in that order.
    std::vector<cPoint3D> p = c.Intersezione(cSegmento3D(cPoint3D(0.5, 0.5, -1), cPoint3D(0.5, 0.5, 2)), n, &f);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(f, (std::vector<int>{0, 5}));
    AttesoPunto(p[0], {0.5, 0.5, 0});
    AttesoPunto(p[1], {0.5, 0.5, 1});
    p = c.IntersezioneCheck(cSegmento3D(cPoint3D(0.5, 0.5, -1), cPoint3D(0.5, 0.5, 2)), n, &f);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(f, (std::vector<int>{0, 5}));
    // The line x = 3 misses the cube. Unchecked, it still counts two crossings of the base planes;
    // checked, it counts none.
    const cSegmento3D fuori(cPoint3D(3, 0.5, -1), cPoint3D(3, 0.5, 2));
    c.Intersezione(fuori, n);
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(c.IntersezioneCheck(fuori, n).empty());
    EXPECT_EQ(n, 0);
    // Starting inside at z = 0.5, only the top crossing lies on the segment.
    p = c.IntersezioniSeg(cSegmento3D(cPoint3D(0.5, 0.5, 0.5), cPoint3D(0.5, 0.5, 2)), n);
    ASSERT_EQ(n, 1);
    AttesoPunto(p[0], {0.5, 0.5, 1});

    // The test expects 1 for a segment wholly above the cube on the central vertical, and 0 for
    // the line x = 3.
    EXPECT_EQ(c.HaIntersezioni(cSegmento3D(cPoint3D(0.5, 0.5, 5), cPoint3D(0.5, 0.5, 6))), 1);
    EXPECT_EQ(c.HaIntersezioni(fuori), 0);
    // The two points left of x = 0 give 0. The third point, at the centre, makes the last segment
    // enter the cube.
    cPolilinea3D pl;
    pl.Add(cPoint3D(-1, 0.5, 0.5));
    pl.Add(cPoint3D(-0.5, 0.5, 0.5));
    EXPECT_EQ(c.HaIntersezioni(pl), 0);
    pl.Add(cPoint3D(0.5, 0.5, 0.5));
    EXPECT_EQ(c.HaIntersezioni(pl), 1);

    // Face 0 alone, with both flags off: the x = 3 line meets its plane at (3, 0.5, 0). The first
    // flag refuses that point because it is off the face. With the second flag also set, a segment
    // from z = 2 to 3 fails and one from 2 to -3 succeeds.
    cPoint3D X;
    EXPECT_EQ(c.IntersezioneFaccia(fuori, 0, X, 0, 0), 1);
    AttesoPunto(X, {3, 0.5, 0});
    EXPECT_EQ(c.IntersezioneFaccia(fuori, 0, X, 1, 0), 0);
    EXPECT_EQ(c.IntersezioneFaccia(cSegmento3D(cPoint3D(0.5, 0.5, 2), cPoint3D(0.5, 0.5, 3)), 0, X, 1, 1), 0);
    EXPECT_EQ(c.IntersezioneFaccia(cSegmento3D(cPoint3D(0.5, 0.5, 2), cPoint3D(0.5, 0.5, -3)), 0, X, 1, 1), 1);
    // The x = 3 line runs parallel to face 1's plane y = 0.
    EXPECT_EQ(c.IntersezioneFaccia(fuori, 1, X, 0, 0), 0);

    // The lateral planes: a line along x meets the planes x = 0 and x = 1 only.
    Lista<cPoint3D> l = c.IntersezioneFaccieLat(cSegmento3D(cPoint3D(-2, 0.5, 0.5), cPoint3D(2, 0.5, 0.5)));
    // Face 2's plane x = 1 comes before face 4's plane x = 0.
    ASSERT_EQ(l.count, 2);
    AttesoPunto(l[0], {1, 0.5, 0.5});
    AttesoPunto(l[1], {0, 0.5, 0.5});
    EXPECT_EQ(c.IntersezioneFaccieLat(cSegmento3D(cPoint3D(0, 0.5, 0.5), cPoint3D(5e-5, 0.5, 0.5))).count, 0);
}

TEST(cPrismaIntersezioni, VicinaELontana)
{
    const cPrisma c = Cubo();
    struct Caso {
        const char* nome;
        bool lontana;
        int check, avanti;
        cPoint3D atteso;
    };
    // Each ray starts at the centre and points up. With avanti 0 both directions count, so the two
    // bases tie at 0.5 for both nearest and farthest. With avanti 1 only the top, which lies
    // ahead, remains.
    const Caso casi[] = {
        {"vicina: a pari distanza vince la prima", false, 1, 0, {0.5, 0.5, 0}},
        {"vicina in avanti", false, 1, 1, {0.5, 0.5, 1}},
        {"lontana: a pari distanza vince la prima", true, 1, 0, {0.5, 0.5, 0}},
        {"lontana in avanti, piani", true, 0, 1, {0.5, 0.5, 1}},
    };
    for (const Caso& k : casi) {
        cPoint3D X(9, 9, 9);
        const int r = k.lontana ? c.IntersLontana(cPoint3D(0.5, 0.5, 0.5), cPoint3D(0, 0, 1), X, k.check, k.avanti)
                                : c.IntersVicina(cPoint3D(0.5, 0.5, 0.5), cPoint3D(0, 0, 1), X, k.check, k.avanti);
        EXPECT_EQ(r, 1) << k.nome;
        AttesoPunto(X, k.atteso);
    }
    cPoint3D X(9, 9, 9);
    EXPECT_EQ(c.IntersVicina(cPoint3D(5, 5, 0.5), cPoint3D(0, 0, 1), X, 1, 0), 0);
    AttesoPunto(X, {9, 9, 9});
    // From the axis at z = 1, a ray along x hits the surface at radius 1.
    EXPECT_EQ(Cilindro().IntersVicina(cPoint3D(0, 0, 1), cPoint3D(1, 0, 0), X, 1, 1), 1);
    AttesoPunto(X, {1, 0, 1}, 1e-9);
}

TEST(cPrismaIntersezioni, CilindroComeTabella)
{
    const cPrisma c = Cilindro();
    struct Caso {
        const char* nome;
        cPoint3D a, b;
        int check;
        std::vector<cPoint3D> punti;
    };
    // The cylinder has radius 1 and runs from z = 0 to 2; with check set, crossings beyond that
    // height are dropped. A tangent line gives its touching point twice, and an axis-parallel line
    // gives none.
    const Caso casi[] = {
        {"lungo x", {-5, 0, 1}, {5, 0, 1}, 1, {{1, 0, 1}, {-1, 0, 1}}},
        {"oltre la base, controllo", {-5, 0, 3}, {5, 0, 3}, 1, {}},
        {"oltre la base, senza controllo", {-5, 0, 3}, {5, 0, 3}, 0, {{1, 0, 3}, {-1, 0, 3}}},
        {"parallela all'asse", {0.5, 0, -1}, {0.5, 0, 3}, 0, {}},
        {"tangente lungo y", {1, -5, 1}, {1, 5, 1}, 1, {{1, 0, 1}, {1, 0, 1}}},
        {"obliqua in pianta", {-2, -2, 1}, {2, 2, 1}, 1, {{-std::sqrt(0.5), -std::sqrt(0.5), 1}, {std::sqrt(0.5), std::sqrt(0.5), 1}}},
        {"mancata", {-2, 3, 1}, {2, 3.5, 1}, 0, {}},
        {"per il punto ad angolo pi", {-1, 0, 1}, {0, 1, 1}, 1, {{0, 1, 1}, {-1, 0, 1}}},
    };
    for (const Caso& k : casi) {
        int n = -1;
        const std::vector<cPoint3D> p = c.IntersezioneSupericieCil(cSegmento3D(k.a, k.b), n, k.check);
        ASSERT_EQ(n, static_cast<int>(k.punti.size())) << k.nome;
        ASSERT_EQ(p.size(), k.punti.size()) << k.nome;
        for (size_t i = 0; i < p.size(); ++i) AttesoPunto(p[i], k.punti[i], 1e-9);
    }
    int n = 0;
    // IntersezioneCilindro adds the bases: a vertical segment inside the radius meets z = 0 and z
    // = 2. On the cube it returns nothing.
    const std::vector<cPoint3D> p = c.IntersezioneCilindro(cSegmento3D(cPoint3D(0.5, 0, -1), cPoint3D(0.5, 0, 3)), n, 1);
    ASSERT_EQ(n, 2);
    AttesoPunto(p[0], {0.5, 0, 0});
    AttesoPunto(p[1], {0.5, 0, 2});
    EXPECT_TRUE(Cubo().IntersezioneCilindro(cSegmento3D(cPoint3D(0.5, 0, -1), cPoint3D(0.5, 0, 3)), n, 1).empty());
    // A cylinder without radius has no lateral surface.
    EXPECT_TRUE(cPrisma(cPoint3D(0, 0, 0), cPoint3D(0, 0, 1), 0.0)
                    .IntersezioneSupericieCil(cSegmento3D(cPoint3D(-1, 0, 0.5), cPoint3D(1, 0, 0.5)), n, 0)
                    .empty());
    // The segment's own meetings: only the one on it.
    const std::vector<cPoint3D> s = c.IntersezioniSeg(cSegmento3D(cPoint3D(0, 0, 1), cPoint3D(3, 0, 1)), n);
    ASSERT_EQ(n, 1);
    AttesoPunto(s[0], {1, 0, 1}, 1e-9);
    EXPECT_EQ(c.HaIntersezioni(cSegmento3D(cPoint3D(5, 5, 1), cPoint3D(6, 5, 1))), 0);
    cPolilinea3D pl;
    pl.Add(cPoint3D(3, 0, 1));
    pl.Add(cPoint3D(2, 0, 1));
    // While the polyline stays at x ≥ 2 it gives 0; extending it to the axis crosses the surface.
    EXPECT_EQ(c.HaIntersezioni(pl), 0);
    pl.Add(cPoint3D(0, 0, 1));
    EXPECT_EQ(c.HaIntersezioni(pl), 1);
}

} // namespace
