#include "regions/U_Prisma.h"

#include "platform/U_Diagnostica.h"
#include "tests/regions/AiutiPrisma.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using aiutiprisma::AttesoPunto;
using aiutiprisma::Cilindro;
using aiutiprisma::Cubo;
using aiutiprisma::Scatola;

cPrisma Spostato(cPrisma p, cPoint3D v)
{
    p += v;
    return p;
}

TEST(cPrismaRaccordo, Ingombro)
{
    // Each side edge enters the big box at z = 1 and ends inside it: the crossing on the edge
    // goes and the second-base vertex moves to the far side z = 3.
    const cPrisma c = Scatola(1, 1, 2);
    const cPrisma grande = Spostato(Scatola(3, 3, 2), {-1, -1, 1});
    const cPrisma r = c.Ingombro(grande, 0, 1);
    ASSERT_EQ(r.n, 4);
    for (int k = 0; k < 4; ++k) {
        AttesoPunto(r.base1[k], c.base1[k]);
        AttesoPunto(r.base2[k], c.base1[k] + cPoint3D(0, 0, 3), 1e-9);
    }
    AttesoPunto(r.asse.P2, {0.5, 0.5, 3}, 1e-9);
    EXPECT_EQ(c.CheckIngombro(grande), 1);

    // Two side edges miss the smaller box: with the check the solid comes back as it was.
    const cPrisma mezzo = Spostato(Scatola(1.5, 3, 2), {-1, -1, 1});
    EXPECT_EQ(c.CheckIngombro(mezzo), 0);
    EXPECT_TRUE(c.Ingombro(mezzo, 1, 1) == c);
    // All edges: the first-base edges at z = 0 cross nothing, the solid is unchanged.
    EXPECT_TRUE(c.Ingombro(grande, 0, 0) == c);
    // A cylinder that misses comes back as its 8-sided prism.
    const cPrisma cil(cPoint3D(0, 0, 0), cPoint3D(0, 0, 2), 0.3);
    const cPrisma w = cil.Ingombro(Spostato(Cubo(), {5, 0, 0}), 1, 1);
    EXPECT_EQ(w.cilindro, 0);
    EXPECT_EQ(w.n, 8);
}

TEST(cPrismaRaccordo, RaccordaDuePrismiAdAngoloRetto)
{
    // A column [0,1]^2 x [0,3] and a beam along x from inside it (x = 0.5) to x = 4 at its top.
    cPrisma colonna = Scatola(1, 1, 3);
    const cPoint3D q[4] = {{0.5, 0, 2}, {0.5, 1, 2}, {0.5, 1, 3}, {0.5, 0, 3}};
    const cPrisma trave0(q, 4, cPoint3D(1, 0, 0), 3.5);
    cPrisma trave = trave0;
    EXPECT_EQ(colonna.RaccordaPrisma(cPoint3D(0.5, 0.5, 2.5), trave, 0), 1);
    for (int k = 0; k < 4; ++k) {
        // The joint ends reach the plane x = 0 of the column's far side; the other ends stay.
        AttesoPunto(trave.base1[k], {0, q[k].y, q[k].z}, 1e-9);
        AttesoPunto(trave.base2[k], trave0.base2[k]);
    }
    EXPECT_NEAR(trave.asse.P1.x, 0.0, 1e-9);
    EXPECT_TRUE(colonna == Scatola(1, 1, 3));

    // Both ways: the column's top ends already lie on the beam's top face plane z = 3.
    cPrisma t2 = trave0;
    colonna.RaccordaPrisma(cPoint3D(0.5, 0.5, 2.5), t2, 1);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(colonna.base2[k].z, 3.0, 1e-9);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(t2.base1[k].x, 0.0, 1e-9);

    // A cylinder's vertices cannot move: refused, reported, nothing changes.
    RecordingDiagnostics diag;
    cPrisma cil = Cilindro();
    const cPrisma cil0 = cil;
    EXPECT_EQ(colonna.RaccordaPrisma(cPoint3D(0.5, 0.5, 2.5), cil, 0), 1);
    EXPECT_TRUE(cil == cil0);
    EXPECT_EQ(diag.reports.size(), 1U);
}

TEST(cPrismaRaccordo, PuntiViciniBase)
{
    const cPrisma c = Scatola(1, 1, 4);
    Lista<cPoint3D> l;
    for (const cPoint3D& p : {cPoint3D(0, 0, 0.5), cPoint3D(0, 0, 3.5), cPoint3D(0, 0, -2), cPoint3D(0, 0, 7), cPoint3D(0, 0, 1)})
        l.Add(p);
    Lista<cPoint3D> basso = l, alto = l, lato = l;
    c.PuntiViciniBase(0, basso);
    ASSERT_EQ(basso.count, 3);
    AttesoPunto(basso[0], {0, 0, 0.5});
    AttesoPunto(basso[1], {0, 0, -2});
    AttesoPunto(basso[2], {0, 0, 1});
    c.PuntiViciniBase(5, alto);
    ASSERT_EQ(alto.count, 2);
    AttesoPunto(alto[0], {0, 0, 3.5});
    AttesoPunto(alto[1], {0, 0, 7});
    c.PuntiViciniBase(2, lato);
    EXPECT_EQ(lato.count, 0);
}

} // namespace
