/*
 * Tests the axis-related queries of cPrisma on the unit cube and the cylinder built by the
 * aiutiprisma helpers: plane cross sections, the bisector at a side edge, sorting of intersection
 * points, axial sections, projections onto a plane and which points fall outside the side faces.
 * Each test builds its solids fresh, makes one call and checks counts, coordinates or areas
 * against hand-worked values, mostly within 1e-12.
 */
#include "regions/U_Prisma.h"

#include "polygons/U_Poligono.h"
#include "tests/regions/AiutiPrisma.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using aiutiprisma::AttesoPunto;
using aiutiprisma::Cilindro;
using aiutiprisma::Cubo;
using aiutiprisma::Scatola;

// Normalizes n before building the plane, so cases may pass any nonzero normal, such as (0, 0.2,
// 1) below.
cPiano Piano(cPoint3D n, cPoint3D p) { return cPiano(n.Vers(), p); }

TEST(cPrismaAssiali, SezioneTrasversale)
{
    const cPrisma c = Cubo();
    struct Caso {
        const char* nome;
        cPiano piano;
        int suSpigolo, punti;
    };
    // The last two rows use the same plane z = 3, above the cube's second base at z = 1; only the
    // flag differs, and the test expects 0 points with it set and 4 with it clear.
    const Caso casi[] = {
        {"parallelo all'asse", Piano({1, 0, 0}, {0.5, 0, 0}), 0, 0},
        {"a meta", Piano({0, 0.2, 1}, {0.5, 0.5, 0.5}), 1, 4},
        {"oltre la seconda base, sugli spigoli", Piano({0, 0, 1}, {0, 0, 3}), 1, 0},
        {"oltre la seconda base, sulle rette", Piano({0, 0, 1}, {0, 0, 3}), 0, 4},
    };
    for (const Caso& k : casi) {
        const cPoligono3D s = c.GetSezioneTrasv(k.piano, k.suSpigolo);
        ASSERT_EQ(s.NPoint(), k.punti) << k.nome;
        // Every returned vertex must lie on the cutting plane, whatever the case.
        for (int j = 0; j < s.NPoint(); ++j) EXPECT_NEAR(k.piano.DistanzaPunto(s[j]), 0.0, 1e-12) << k.nome;
    }
    // Pins the order of the returned vertices: the third is expected at (1, 1, 3).
    AttesoPunto(c.GetSezioneTrasv(Piano({0, 0, 1}, {0, 0, 3}), 0)[2], {1, 1, 3}, 1e-12);
}

TEST(cPrismaAssiali, Bisettrice)
{
    const cPrisma c = Cubo();
    // (1, 0, 0.5) lies on the side edge where the faces x = 1 and y = 0 meet, so the bisector is
    // horizontal with |x| = |y| = sqrt(0.5).
    const cSegmento3D b = c.Bisettrice(cPoint3D(1, 0, 0.5));
    AttesoPunto(b.P1, {1, 0, 0.5}, 1e-12);
    const cPoint3D d = b.Vers();
    EXPECT_NEAR(d.z, 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(d.x), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(std::fabs(d.y), std::sqrt(0.5), 1e-12);
    // (0.5, 0, 0.5) is mid-face, not on an edge, and gives a zero-length segment.
    EXPECT_EQ(c.Bisettrice(cPoint3D(0.5, 0, 0.5)).Norm(), 0.0);
}

TEST(cPrismaAssiali, OrdinaPuntiIntersezione)
{
    const cPrisma c = Cubo();
    Lista<cPoint3D> l;
    for (const cPoint3D& p : {cPoint3D(0.7, 0, 0), cPoint3D(0.2, 0, 0), cPoint3D(0.5, 0.5, 0.5), cPoint3D(0.3, 0, 1),
                              cPoint3D(0.9, 0, 1), cPoint3D(0.2, 0, 1e-12)})
        l.Add(p);
    c.OrdinaPuntiIntersezione(l, cPoint3D(0, 0, 0.5));
    // Of the six points, the centre and the copy of (0.2, 0, 0) raised by 1e-12 are expected to be
    // dropped; the rest come as first-base points by increasing x, then second-base points by
    // decreasing x.
    ASSERT_EQ(l.count, 4);
    AttesoPunto(l[0], {0.2, 0, 0});
    AttesoPunto(l[1], {0.7, 0, 0});
    AttesoPunto(l[2], {0.9, 0, 1});
    AttesoPunto(l[3], {0.3, 0, 1});
}

TEST(cPrismaAssiali, SezioniAssiali)
{
    const cPrisma c = Cubo();
    cPiano piano = Piano({1, 0, 0}, {0.5, 0, 0});
    // The plane x = 0.5 contains the cube's axis direction, so the section is a vertical
    // rectangle: two vertices on z = 0, then s[2] straight above s[1].
    const cPoligono3D s = c.Poligono3D(piano, cPoint3D(0.5, 0.5, 0.5));
    ASSERT_EQ(s.NPoint(), 4);
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(s[j].x, 0.5, 1e-12);
    EXPECT_NEAR(s[0].z, 0.0, 1e-12);
    EXPECT_NEAR(s[1].z, 0.0, 1e-12);
    EXPECT_NEAR(s[2].z, 1.0, 1e-12);
    AttesoPunto(s[2], {s[1].x, s[1].y, 1}, 1e-12);
    // A plane parallel to the first base has no line with it.
    cPiano orizzontale = Piano({0, 0, 1}, {0, 0, 0.5});
    EXPECT_EQ(c.Poligono3D(orizzontale, cPoint3D(0.5, 0.5, 0.5)).NPoint(), 0);

    // The cylinder: its axial section through the point starts at the point's feet on the
    // second and first bases and stays in the plane of the axis and the point.
    cPiano qualsiasi = orizzontale;
    // The horizontal plane, which gave nothing for the cube, is passed here, yet the cylinder's
    // section is still expected.
    const cPoligono3D k = Cilindro().Poligono3D(qualsiasi, cPoint3D(0.5, 0, 1));
    ASSERT_GE(k.NPoint(), 2);
    AttesoPunto(k[0], {0.5, 0, 2}, 1e-12);
    AttesoPunto(k[1], {0.5, 0, 0}, 1e-12);
    for (int j = 0; j < k.NPoint(); ++j) EXPECT_NEAR(k[j].y, 0.0, 1e-9);
}

TEST(cPrismaAssiali, Proiezioni)
{
    cPrisma c = Cubo();
    int n = 0, nb = 0;
    std::vector<cPoligono> buchi;
    // n returns the polygon count and nb the hole count written into buchi; from z = 5 looking
    // down only the unit top face shows.
    std::vector<cPoligono> r = c.GetPoligoniProiezione(Piano({0, 0, 1}, {0, 0, 5}), n, buchi, nb);
    ASSERT_EQ(n, 1);  // the second base only
    EXPECT_NEAR(r[0].Area(), 1.0, 1e-12);
    EXPECT_EQ(nb, 0);
    r = c.GetPoligoniProiezione(Piano({1, 0, 0}, {5, 0, 0}), n, buchi, nb);
    ASSERT_EQ(n, 1);  // the side x = 1
    EXPECT_NEAR(r[0].Area(), 1.0, 1e-12);
    // A normal along (1, 1, 1) sees three faces at once.
    r = c.GetPoligoniProiezione(Piano({1, 1, 1}, {5, 0, 0}), n, buchi, nb);
    EXPECT_EQ(n, 3);

    // A hollow box: the inner prism's base facing the plane is a hole.
    cPrisma cavo = Scatola(2, 2, 2);
    cPrisma dentro = Scatola(1, 1, 2);
    dentro += cPoint3D(0.5, 0.5, 0);
    // The inner 1 by 1 prism is centred in the 2 by 2 box by the shift of 0.5.
    cavo.interno = std::make_unique<cPrisma>(dentro);
    r = cavo.GetPoligoniProiezione(Piano({0, 0, 1}, {0, 0, 5}), n, buchi, nb);
    EXPECT_EQ(n, 1);
    ASSERT_EQ(nb, 1);
    EXPECT_NEAR(buchi[0].Area(), 1.0, 1e-12);

    // A cylinder is seen as its 32-sided prism.
    r = Cilindro().GetPoligoniProiezione(Piano({0, 0, 1}, {0, 0, 5}), n, buchi, nb);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(r[0].NPoint(), 32);

    // Face 5, projected onto z = 0, is a unit square; index 6 is past the cube's six faces and
    // gives an empty polygon.
    const cPoligono f = c.GetPoligonoFacciaSuPiano(Piano({0, 0, 1}, {0, 0, 0}), 5);
    EXPECT_EQ(f.NPoint(), 4);
    EXPECT_NEAR(std::fabs(f.Area()), 1.0, 1e-12);
    EXPECT_EQ(c.GetPoligonoFacciaSuPiano(Piano({0, 0, 1}, {0, 0, 0}), 6).NPoint(), 0);
}

TEST(cPrismaAssiali, LatiFuori)
{
    Lista<cPoint3D> l;
    for (const cPoint3D& p : {cPoint3D(0.2, 0.2, 0.5), cPoint3D(0.8, 0.2, 0.5), cPoint3D(3, 3, 0.5)}) l.Add(p);
    // Only the third point lies outside the unit square in x and y; the list {1, 2} is compared
    // exactly, order included.
    EXPECT_EQ(Cubo().CheckLati(l), (std::vector<int>{1, 2}));
}

} // namespace
