/*
 * Checks the offset || with one distance or one per side, Riduci, Sposta and ProiezioneFaccia on
 * prisms and cylinders. Then checks the Check methods for bases, side edges, shape and adjacency.
 * A cylinder changes its radius rather than any vertices. Each refused request must give an empty
 * prism and one report to the recording diagnostics object.
 */
#include "regions/U_Prisma.h"

#include "platform/U_Diagnostica.h"
#include "tests/regions/AiutiPrisma.h"

#include <gtest/gtest.h>

namespace {

using aiutiprisma::AttesoPunto;
using aiutiprisma::Cilindro;
using aiutiprisma::Cubo;
using aiutiprisma::Scatola;

TEST(cPrismaOffset, OffsetDelPrisma)
{
    cPrisma c = Cubo();
    c.tag = 7;
    // The result of || keeps tag but not the inner prism, as checked after the 0.1 offset.
    c.interno = std::make_unique<cPrisma>(Scatola(0.5, 0.5, 0.5));
    const cPrisma z = c || 0.0;
    for (int k = 0; k < 8; ++k) AttesoPunto(z[k], c[k]);
    // An offset of 0.1 moves each vertex inward in x and y: (0, 0, 0) goes to (0.1, 0.1, 0) and
    // (1, 1, 1) to (0.9, 0.9, 1), with the height kept.
    const cPrisma r = c || 0.1;
    ASSERT_EQ(r.n, 4);
    AttesoPunto(r.base1[0], {0.1, 0.1, 0}, 1e-12);
    AttesoPunto(r.base2[2], {0.9, 0.9, 1}, 1e-12);
    EXPECT_EQ(r.tag, 7);
    EXPECT_EQ(r.interno, nullptr);

    // One distance per side face, in face order: the faces at y = 0 and y = 1 move 0.1, and those
    // at x = 1 and x = 0 move 0.2. So the origin goes to (0.2, 0.1, 0).
    const double d[4] = {0.1, 0.2, 0.1, 0.2};
    const cPrisma s = c || d;
    AttesoPunto(s.base1[0], {0.2, 0.1, 0}, 1e-12);
    AttesoPunto(s.base2[2], {0.8, 0.9, 1}, 1e-12);

    // An oblique first base: each vertex keeps its height along the axis.
    const cPoint3D b1[4] = {{0, 0, 0}, {2, 0, 0.4}, {2, 2, 0.4}, {0, 2, 0}};
    const cPoint3D b2[4] = {{0, 0, 3}, {2, 0, 3}, {2, 2, 3}, {0, 2, 3}};
    const cPrisma o(b1, b2, 4);
    const cPrisma oo = o || 0.25;
    ASSERT_EQ(oo.n, 4);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(oo.base1[k].z, b1[k].z, 1e-12);
    AttesoPunto(oo.base1[1], {1.75, 0.25, 0.4}, 1e-12);
}

TEST(cPrismaOffset, Riduzione)
{
    // Riduci(0.5) takes 0.5 off each face of the 2-cube, leaving 0.5 to 1.5 on every axis. The
    // axis through (1, 1) is shortened to match.
    const cPrisma r = Scatola(2, 2, 2).Riduci(0.5);
    ASSERT_EQ(r.n, 4);
    AttesoPunto(r.base1[0], {0.5, 0.5, 0.5}, 1e-12);
    AttesoPunto(r.base2[2], {1.5, 1.5, 1.5}, 1e-12);
    AttesoPunto(r.asse.P1, {1, 1, 0.5}, 1e-12);
    AttesoPunto(r.asse.P2, {1, 1, 1.5}, 1e-12);
}

TEST(cPrismaOffset, CilindriERifiuti)
{
    const cPrisma cil = Cilindro();
    // Radius 1 less 0.3 is 0.7, with the axis end kept. Riduci(0.25) also trims each end of the
    // axis, so 0..2 becomes 0.25..1.75.
    const cPrisma o = cil || 0.3;
    EXPECT_DOUBLE_EQ(o.raggio, 0.7);
    AttesoPunto(o.asse.P2, {0, 0, 2});
    const cPrisma r = cil.Riduci(0.25);
    EXPECT_DOUBLE_EQ(r.raggio, 0.75);
    AttesoPunto(r.asse.P1, {0, 0, 0.25});
    AttesoPunto(r.asse.P2, {0, 0, 1.75});

    // Beyond the radius, or shortened past half the length: refused, empty, reported.
    struct Caso {
        const char* nome;
        cPrisma risultato;
    };
    // The recorder is made before the cases, so it collects all five refusals: 1.5 beyond radius 1
    // (twice), 1.2 beyond the radius, 0.3 from each end of a 0.5 axis, and 0.6 from each face of a
    // unit cube.
    RecordingDiagnostics diag;
    const double troppo[1] = {1.5};
    const Caso casi[] = {
        {"offset oltre il raggio", cil || 1.5},
        {"offset per lato oltre il raggio", cil || troppo},
        {"riduzione oltre il raggio", cil.Riduci(1.2)},
        {"riduzione oltre la lunghezza", cPrisma(cPoint3D(0, 0, 0), cPoint3D(0, 0, 0.5), 1.0).Riduci(0.3)},
        {"prisma ridotto oltre la lunghezza", Cubo().Riduci(0.6)},
    };
    for (const Caso& k : casi) EXPECT_TRUE(k.risultato.IsNull()) << k.nome;
    EXPECT_EQ(diag.reports.size(), 5U);
}

TEST(cPrismaOffset, SpostaBasi)
{
    cPrisma c = Cubo();
    // Passing -1 for both faces is expected to return 1 and change nothing.
    EXPECT_EQ(c.Sposta(-1, cPoint3D(5, 5, 5), -1, cPoint3D(5, 5, 5)), 1);
    EXPECT_TRUE(c == Cubo());
    // Shifting by (0, 0, 1) with 0 as the second face raises the top to z = 2 and keeps the
    // bottom.
    c.Sposta(-1, cPoint3D(), 0, cPoint3D(0, 0, 1));
    EXPECT_EQ(c.Zmax(), 2.0);
    EXPECT_EQ(c.Zmin(), 0.0);
    AttesoPunto(c.asse.P2, {0.5, 0.5, 2}, 1e-12);
}

TEST(cPrismaOffset, ProiezioneFaccia)
{
    const cPrisma c = Cubo();
    // A normal of (-0.5, 0, 1) through (0, 0, -1) gives the plane z = 0.5x - 1. Base 0 drops to z
    // = -0.5 at x = 1 and to -1 at x = 0, while the top stays.
    const cPiano obliquo(cPoint3D(-0.5, 0, 1).Vers(), cPoint3D(0, 0, -1));
    const cPrisma a = c.ProiezioneFaccia(0, obliquo);
    AttesoPunto(a.base1[1], {1, 0, -0.5}, 1e-12);
    AttesoPunto(a.base1[3], {0, 1, -1}, 1e-12);
    AttesoPunto(a.base2[1], {1, 0, 1});
    // A side edge along the plane: the empty prism.
    EXPECT_TRUE(c.ProiezioneFaccia(5, cPiano(cPoint3D(1, 0, 0), cPoint3D(5, 0, 0))).IsNull());
    // Side face 2 (x = 1) onto x = 1.5.
    const cPrisma l = c.ProiezioneFaccia(2, cPiano(cPoint3D(1, 0, 0), cPoint3D(1.5, 0, 0)));
    // Only face 2's vertices move: base1[2] goes to x = 1.5, and base1[3], on x = 0, stays.
    EXPECT_EQ(l.Xmax(), 1.5);
    AttesoPunto(l.base1[2], {1.5, 1, 0}, 1e-12);
    AttesoPunto(l.base1[3], {0, 1, 0}, 1e-12);

    const cPrisma cil = Cilindro();
    // A cylinder's face 0 projected onto x = 5 is expected unchanged. Face 1 projected onto z = 3
    // moves the axis end there and gives normale2 (0, 0, 1).
    const cPrisma p = cil.ProiezioneFaccia(0, cPiano(cPoint3D(1, 0, 0), cPoint3D(5, 0, 0)));
    EXPECT_TRUE(p == cil);
    AttesoPunto(p.asse.P1, cil.asse.P1);
    const cPrisma q = cil.ProiezioneFaccia(1, cPiano(cPoint3D(0, 0, -1), cPoint3D(0, 0, 3)));
    AttesoPunto(q.normale2, {0, 0, 1});
    AttesoPunto(q.asse.P2, {0, 0, 3}, 1e-12);
}

TEST(cPrismaControlli, Prisma)
{
    const cPrisma c = Cubo();
    EXPECT_EQ(c.CheckBasi(), 1);
    cPrisma storto = Cubo();
    // Raising one bottom vertex by 0.001 leaves the base non-planar.
    storto.base1[2].z = 0.001;
    EXPECT_EQ(storto.CheckBasi(), 0);

    const cPoint3D q[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const cPrisma obliquo(q, 4, cPoint3D(0.5, 0.2, 1), 2.0);
    // Equal side edges pass on both the upright and the oblique prism. Raising a top vertex to 1.5
    // makes one edge 1.5 long against 1 for the others.
    EXPECT_EQ(c.CheckLunghezzeSpigoli(), 1);
    EXPECT_EQ(obliquo.CheckLunghezzeSpigoli(), 1);
    cPrisma tronco = Cubo();
    tronco.base2[1].z = 1.5;
    EXPECT_EQ(tronco.CheckLunghezzeSpigoli(), 0);

    EXPECT_EQ(c.CheckPrisma(0.01), 1);
    EXPECT_EQ(obliquo.CheckPrisma(0.01), 1);
    EXPECT_EQ(cPrisma().CheckPrisma(0.01), 0);
    // Bases shifted sideways in their own plane: two side faces lie flat, as the bases.
    EXPECT_EQ(cPrisma(q, 4, cPoint3D(1, 0, 0), 3.0).CheckPrisma(0.01), 0);
    cPrisma cil = Cilindro();
    EXPECT_EQ(cil.CheckPrisma(0.01), 1);
    cil.normale1 = cPoint3D(1, 0, 0);  // a base plane along the axis
    EXPECT_EQ(cil.CheckPrisma(0.01), 0);
}

TEST(cPrismaControlli, Adiacenze)
{
    const cPrisma c = Cubo();
    cPrisma sopra = Cubo();
    sopra += cPoint3D(0, 0, 1);
    cPrisma lontano = Cubo();
    lontano += cPoint3D(0, 0, 3);
    const cPoint3D t[3] = {{2, 2, 1}, {3, 2, 1.5}, {2, 3, 1.5}};
    const cPrisma punta(t, 3, cPoint3D(0, 0, 1), 1.0);
    // The expected codes are 2 for the cube stacked on top, 1 for the triangular prism at x, y ≥ 2
    // starting at z = 1, and 0 for a cube 3 units up. For the face pairs (0, 5), (1, 5) and (5, 5)
    // against the stacked cube, the expected codes are 2, 1 and 0.
    EXPECT_EQ(c.CheckAdiacenza(sopra), 2);
    EXPECT_EQ(c.CheckAdiacenza(punta), 1);
    EXPECT_EQ(c.CheckAdiacenza(lontano), 0);
    EXPECT_EQ(c.CheckAdiacenzaFaccia(sopra, 0, 5), 2);
    EXPECT_EQ(c.CheckAdiacenzaFaccia(sopra, 1, 5), 1);
    EXPECT_EQ(c.CheckAdiacenzaFaccia(sopra, 5, 5), 0);

    const cPoint3D q[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    cPrisma sotto = Cubo();
    sotto += cPoint3D(0, 0, -1);
    // The test expects 1 for a copy stacked directly above or below, and 0 for the cube itself and
    // for a triangular prism on part of its base.
    EXPECT_EQ(c.CheckPrismaProlungato(cPrisma(q, 3, cPoint3D(0, 0, 1), 1.0)), 0);
    EXPECT_EQ(c.CheckPrismaProlungato(c), 0);
    EXPECT_EQ(c.CheckPrismaProlungato(sopra), 1);
    EXPECT_EQ(c.CheckPrismaProlungato(sotto), 1);
}

} // namespace
