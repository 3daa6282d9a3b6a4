/*
 * Tests the cylinder form of cPrisma: conversion to and from a polygonal prism, points on the
 * bases, point-in-solid and on-surface checks with their tolerances, relations with another solid
 * and where a segment's line crosses the bases. As the expected values show, Cilindro has radius 1
 * about the z axis from z = 0 to z = 2, and Cubo is the unit cube.
 */
#include "regions/U_Prisma.h"

#include "tests/regions/AiutiPrisma.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using aiutiprisma::AttesoPunto;
using aiutiprisma::Cilindro;
using aiutiprisma::Cubo;

TEST(cPrismaCilindro, PrismaACilindroEBasi)
{
    // A round trip through an 8-sided prism must recover the flag, radius 1, both normals along z
    // and the axis end at z = 2.
    const cPrisma otto = Cilindro().CilindroToPrisma(8);
    const cPrisma c = otto.PrismaToCilindro();
    EXPECT_EQ(c.cilindro, 1);
    EXPECT_NEAR(c.raggio, 1.0, 1e-12);
    AttesoPunto(c.normale1, {0, 0, 1}, 1e-12);
    AttesoPunto(c.normale2, {0, 0, 1}, 1e-12);
    AttesoPunto(c.asse.P2, {0, 0, 2}, 1e-12);
    // A base turned the other way still gives a normal along the axis.
    cPrisma rov = Cubo();
    // Reversing the second base's vertex order flips its winding.
    std::reverse(rov.base2.begin(), rov.base2.end());
    AttesoPunto(rov.PrismaToCilindro().normale2, {0, 0, 1});

    // The cube is not a cylinder, so converting it gives a null prism; a second base of three
    // collinear points also fails.
    EXPECT_TRUE(Cubo().CilindroToPrisma(8).IsNull());
    const cPoint3D b1[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const cPoint3D b2[3] = {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}};
    EXPECT_TRUE(cPrisma(b1, b2, 3).PrismaToCilindro().IsNull());

    // Eight points per base, first base then second: p[0] at angle 0, p[8] the same angle at z =
    // 2, and p[2] two eighths on, a quarter turn counterclockwise about z, at (0, 1, 0).
    const std::vector<cPoint3D> p = Cilindro().BasiCilindro(8);
    ASSERT_EQ(p.size(), 16u);
    AttesoPunto(p[0], {1, 0, 0}, 1e-12);
    AttesoPunto(p[8], {1, 0, 2}, 1e-12);
    AttesoPunto(p[2], {0, 1, 0}, 1e-12);
    EXPECT_TRUE(Cilindro().BaseCilindro(0, 1).empty());
    const cPiano piano = Cilindro().PianoBaseCilindro(1);
    // (5, 5, 2) lies at z = 2 but far beyond radius 1, so the result concerns the unbounded plane
    // of the second base, not its disc.
    EXPECT_TRUE(piano > cPoint3D(5, 5, 2));
}

TEST(cPrismaCilindro, ContenimentoComeTabella)
{
    const cPrisma c = Cilindro();
    struct Caso {
        const char* nome;
        cPoint3D p;
        int dentro;
    };
    // The rows bracket the tolerances: radially 4e-5 beyond the mantle is inside but 1e-4 is not;
    // below the first base 5e-7 is inside but 1e-5 is not.
    const Caso casi[] = {
        {"asse", {0, 0, 1}, 1},
        {"sul mantello", {1, 0, 1}, 1},
        {"1.00004 dall'asse", {1.00004, 0, 1}, 1},
        {"1.0001 dall'asse", {1.0001, 0, 1}, 0},
        {"sulla base", {0.5, 0.5, 0}, 1},
        {"0.00001 sotto la base", {0.5, 0, -0.00001}, 0},
        {"0.0000005 sotto la base", {0.5, 0, -0.0000005}, 1},
        {"oltre la seconda base", {0, 0, 2.1}, 0},
        {"oltre due raggi", {2.5, 0, 1}, 0},
    };
    for (const Caso& k : casi) EXPECT_EQ(c.CilindroContiene(k.p), k.dentro) << k.nome;
    // A huge radius does not overflow the rounding.
    const cPrisma g(cPoint3D(0, 0, 0), cPoint3D(0, 0, 1), 1e9);
    EXPECT_EQ(g.CilindroContiene(cPoint3D(5e8, 0, 0.5)), 1);
    EXPECT_EQ(g.CilindroContiene(cPoint3D(1.5e9, 0, 0.5)), 0);
}

TEST(cPrismaCilindro, SuperficieComeTabella)
{
    const cPrisma c = Cilindro();
    const cPrisma q = Cubo();
    struct Caso {
        const char* nome;
        const cPrisma* s;
        cPoint3D p;
        int superficie, laterale;
    };
    // A cube edge is both surface and lateral, a base centre only surface; for the cylinder a
    // point on the mantle's line at z = 3, past the second base, is neither.
    const Caso casi[] = {
        {"cubo: spigolo", &q, {1, 0, 0.5}, 1, 1},
        {"cubo: centro della base", &q, {0.5, 0.5, 1}, 1, 0},
        {"cubo: appena fuori", &q, {0.5, 0.5, 1.00001}, 0, 0},
        {"cubo: dentro", &q, {0.5, 0.5, 0.5}, 0, 0},
        {"cilindro: mantello", &c, {0, 1, 1}, 1, 1},
        {"cilindro: prima base", &c, {0.9, 0, 0}, 1, 0},
        {"cilindro: seconda base", &c, {0, -0.9, 2}, 1, 0},
        {"cilindro: dentro", &c, {0, 0, 1}, 0, 0},
        {"cilindro: mantello oltre la base", &c, {1, 0, 3}, 0, 0},
    };
    for (const Caso& k : casi) {
        EXPECT_EQ(k.s->SuperficieContiene(k.p), k.superficie) << k.nome;
        EXPECT_EQ(k.s->SuperficieLateraleContiene(k.p), k.laterale) << k.nome;
    }
    // The radial distance must match within 1e-12.
    EXPECT_EQ(c.SuperficieCilindroContiene(cPoint3D(1 + 1e-9, 0, 1)), 0);
}

TEST(cPrismaCilindro, BasiEVerticiDiUnAltroSolido)
{
    const cPrisma c = Cubo();
    // A box of twice the cube's height, reaching past its second base, is the only case expected
    // to give 1.
    EXPECT_EQ(c.VerticiSuSuperficie(Cubo()), 2);
    EXPECT_EQ(c.VerticiSuSuperficie(aiutiprisma::Scatola(1, 1, 0.5)), 2);
    EXPECT_EQ(c.VerticiSuSuperficie(aiutiprisma::Scatola(1, 1, 2)), 1);
    EXPECT_EQ(c.VerticiSuSuperficie(cPrisma()), 2);
    EXPECT_EQ(Cilindro().VerticiSuSuperficie(Cilindro()), 2);

    int a = -1, b = -1;
    // From the centre to (2, 2, 2) the segment leaves the cube, so the result is 0, with a = 1 for
    // the inside start and b = 0 for the outside end.
    EXPECT_EQ(c.ContieneSegmento(cSegmento3D(cPoint3D(0.5, 0.5, 0.5), cPoint3D(2, 2, 2)), &a, &b), 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // A diagonal whose ends are cube corners counts as contained.
    EXPECT_EQ(c.ContieneSegmento(cSegmento3D(cPoint3D(0, 0, 0), cPoint3D(1, 1, 1))), 1);

    cPrisma via = Cubo();
    // Moved 3 along x, the copy is disjoint from the cube.
    via += cPoint3D(3, 0, 0);
    EXPECT_EQ(c.Esterno(via), 1);
    EXPECT_EQ(c.Esterno(aiutiprisma::Scatola(0.5, 0.5, 0.5)), 0);
    EXPECT_EQ(c.BaseEsterna(via, 1), 4);
    EXPECT_EQ(c.BaseEsterna(aiutiprisma::Scatola(1, 1, 2), 0), 4);
    EXPECT_EQ(c.BaseEsterna(aiutiprisma::Scatola(1, 1, 2), 1), 0);
    EXPECT_EQ(c.BaseEsterna(cPrisma(), 1), 0);

    const cSegmento3D s(cPoint3D(0, 0, 0), cPoint3D(2, 0, 0));
    // Two of four are counted: (2, 0, 0) at the end and (-0.0000005, 3, 0), which is 3 off the
    // line but projects within 5e-7 of the start; points 0.1 past either end are not. The count
    // goes by position along the segment, not distance from it.
    const cPoint3D p[4] = {{-0.0000005, 3, 0}, {2, 0, 0}, {-0.1, 0, 0}, {2.1, 0, 0}};
    EXPECT_EQ(NumPuntiInterni(s, p, 4), 2);
    EXPECT_EQ(NumPuntiInterni(s, p, 0), 0);
}

TEST(cPrismaCilindro, AttraversamentiDelleBasi)
{
    const cSegmento3D verticale(cPoint3D(0.5, 0.5, 5), cPoint3D(0.5, 0.5, 6));
    // The segment at z 5 to 6 lies wholly above the cube, yet both crossings, at z = 0 and z = 1,
    // are found: its line is used.
    Lista<cPoint3D> l = Cubo().IntersezioniBasi(verticale);
    ASSERT_EQ(l.count, 2);
    AttesoPunto(l[0], {0.5, 0.5, 0});
    AttesoPunto(l[1], {0.5, 0.5, 1});
    // A segment parallel to the bases crosses neither.
    EXPECT_EQ(Cubo().IntersezioniBasi(cSegmento3D(cPoint3D(0, 0, 0.5), cPoint3D(1, 0, 0.5))).count, 0);
    l = Cilindro().IntersezioniBasi(cSegmento3D(cPoint3D(0.2, 0, 1), cPoint3D(0.2, 0, 1.5)));
    ASSERT_EQ(l.count, 2);
    AttesoPunto(l[1], {0.2, 0, 2});
    // At x = 3 the line misses the radius-1 discs.
    EXPECT_EQ(Cilindro().IntersezioniBasi(cSegmento3D(cPoint3D(3, 0, 1), cPoint3D(3, 0, 1.5))).count, 0);
}

} // namespace
