#include "regions/U_Prisma.h"

#include "geometry/U_Numerici.h"
#include "polygons/U_Poligono.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void AttesoPunto(const cPoint3D& p, const cPoint3D& q, double toll = 1e-12)
{
    EXPECT_NEAR(p.x, q.x, toll);
    EXPECT_NEAR(p.y, q.y, toll);
    EXPECT_NEAR(p.z, q.z, toll);
}

// The unit cube: first base z = 0 counter-clockwise seen from above, second base z = 1.
cPrisma Cubo()
{
    const cPoint3D base[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    return cPrisma(base, 4, cPoint3D(0, 0, 1), 1.0);
}

TEST(cPrisma, CostruzioneEAsse)
{
    const cPrisma c = Cubo();
    EXPECT_EQ(c.n, 4);
    EXPECT_EQ(c.nFacce, 6);
    EXPECT_EQ(c.cilindro, 0);
    EXPECT_EQ(c.tag, -1);
    EXPECT_EQ(c.basiUguali, 1);
    AttesoPunto(c.asse.P1, {0.5, 0.5, 0});
    AttesoPunto(c.asse.P2, {0.5, 0.5, 1});
    AttesoPunto(c[4], {0, 0, 1});
    // A second base scaled about its centroid: the areas differ.
    const cPoint3D b1[4] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    const cPoint3D b2[4] = {{0.5, 0.5, 3}, {1.5, 0.5, 3}, {1.5, 1.5, 3}, {0.5, 1.5, 3}};
    const cPrisma t(b1, b2, 4);
    EXPECT_EQ(t.basiUguali, 0);
    AttesoPunto(t.asse.P2, {1, 1, 3});
    // A base without a plane gives the zero axis.
    const cPoint3D linea[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const cPrisma l(linea, 3, cPoint3D(0, 0, 1), 2.0);
    EXPECT_EQ(l.asse.P1, cPoint3D());
    EXPECT_EQ(l.asse.P2, cPoint3D());
}

TEST(cPrisma, VuotoENullo)
{
    EXPECT_TRUE(cPrisma().IsNull());
    EXPECT_TRUE(cPrisma(cPoint3D(0, 0, 0), cPoint3D(0, 0, 1), 0.0).IsNull());
    EXPECT_FALSE(cPrisma(cPoint3D(0, 0, 0), cPoint3D(0, 0, 1), 1.0).IsNull());
    cPrisma c = Cubo();
    EXPECT_FALSE(c.IsNull());
    c.Delete();
    EXPECT_TRUE(c.IsNull());
    EXPECT_EQ(c.nFacce, 0);
    int n = -1;
    EXPECT_TRUE(c.GetSpigoli(n).empty());
    EXPECT_EQ(n, 0);
}

TEST(cPrisma, FacceDelCubo)
{
    const cPrisma c = Cubo();
    cPoligono p2;
    cPoligono3D p3;
    const cPiano piano = c.GetFaccia(1, &p2, &p3);
    // Side 1 runs through first[0] and first[1]: the plane y = 0.
    EXPECT_TRUE(piano > cPoint3D(0, 0, 0));
    EXPECT_TRUE(piano > cPoint3D(1, 0, 0));
    EXPECT_TRUE(piano > cPoint3D(1, 0, 1));
    EXPECT_EQ(p2.NPoint(), 4);
    EXPECT_NEAR(p2.Area(), 1.0, 1e-12);
    ASSERT_EQ(p3.NPoint(), 4);
    AttesoPunto(p3[0], {0, 0, 0});
    AttesoPunto(p3[1], {1, 0, 0});
    AttesoPunto(p3[2], {1, 0, 1});
    AttesoPunto(p3[3], {0, 0, 1});

    struct Caso {
        int faccia;
        int vertici;
        cPoint3D primo;
    };
    const Caso casi[] = {{0, 4, {0, 0, 0}}, {2, 4, {1, 0, 0}}, {4, 4, {0, 1, 0}}, {5, 4, {0, 0, 1}}, {9, 4, {0, 0, 1}}};
    for (const Caso& k : casi) {
        cPiano pf;
        const cPoligono3D f = c.GetPoligono3DFaccia(k.faccia, &pf);
        ASSERT_EQ(f.NPoint(), k.vertici) << k.faccia;
        AttesoPunto(f[0], k.primo);
        for (int i = 0; i < f.NPoint(); ++i) EXPECT_TRUE(pf > f[i]) << k.faccia;
    }
}

TEST(cPrisma, SpigoliDelCubo)
{
    const cPrisma c = Cubo();
    int n = 0;
    auto s = c.GetSpigoli(n, 0, 0);
    ASSERT_EQ(n, 12);
    ASSERT_EQ(s.size(), 12u);
    AttesoPunto(s[0].P1, {0, 0, 0});
    AttesoPunto(s[3].P2, {0, 0, 0});   // the bottom ring closes
    AttesoPunto(s[4].P1, {0, 0, 0});   // first side edge: first[0] to second[0]
    AttesoPunto(s[4].P2, {0, 0, 1});
    AttesoPunto(s[8].P1, {0, 0, 1});
    AttesoPunto(s[8].P2, {1, 0, 1});
    s = c.GetSpigoli(n, 1, 0);
    ASSERT_EQ(n, 4);
    for (int i = 0; i < 4; ++i) AttesoPunto(s[i].P2 - s[i].P1, {0, 0, 1});
    // The top ring walked backwards: second[3] -> second[2] ... second[0] -> second[3].
    s = c.GetSpigoli(n, 0, 1);
    ASSERT_EQ(n, 12);
    AttesoPunto(s[8].P1, {0, 1, 1});
    AttesoPunto(s[8].P2, {1, 1, 1});
    AttesoPunto(s[11].P1, {0, 0, 1});
    AttesoPunto(s[11].P2, {0, 1, 1});
}

TEST(cPrisma, CilindroComePrismaDiOttoLati)
{
    const cPrisma cil(cPoint3D(0, 0, 0), cPoint3D(0, 0, 2), 1.0);
    EXPECT_EQ(cil.nFacce, 2);
    AttesoPunto(cil.normale1, {0, 0, 1});
    const cPrisma p = cil.CilindroToPrisma(8);
    EXPECT_EQ(p.n, 8);
    EXPECT_EQ(p.nFacce, 10);
    AttesoPunto(p.base1[0], {1, 0, 0}, 1e-9);
    AttesoPunto(p.base2[0], {1, 0, 2}, 1e-9);
    AttesoPunto(p.asse.P1, {0, 0, 0}, 1e-9);
    AttesoPunto(p.asse.P2, {0, 0, 2}, 1e-9);
    for (int i = 0; i < 8; ++i) {
        const cPoint3D& v = p.base1[static_cast<size_t>(i)];
        EXPECT_NEAR(std::atan2(v.y, v.x), std::remainder(i * kPi / 4, 2 * kPi), 1e-9) << i;
        EXPECT_NEAR(std::hypot(v.x, v.y), 1.0, 1e-12);
    }
    // A prism is no cylinder.
    EXPECT_TRUE(Cubo().CilindroToPrisma(8).IsNull());

    int n = 0;
    EXPECT_EQ(cil.GetSpigoli(n).size(), 24u);
    EXPECT_EQ(n, 24);
    cil.GetSpigoli(n, 1);
    EXPECT_EQ(n, 8);
    EXPECT_EQ(cil.GetPoligono3DFaccia(0).NPoint(), 8);
    EXPECT_EQ(cil.GetPoligono3DFaccia(9).NPoint(), 8);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(cil.GetPoligono3DFaccia(i).NPoint(), 4);
    // The face plane comes from the 8-sided prism; no 3D polygon is given back.
    cPoligono3D f3;
    f3.Add(cPoint3D(7, 7, 7));
    cPoligono f2;
    const cPiano piano = cil.GetFaccia(9, &f2, &f3);
    EXPECT_TRUE(piano > cPoint3D(0, 0, 2));
    EXPECT_EQ(f2.NPoint(), 8);
    EXPECT_EQ(f3.NPoint(), 1);
}

TEST(cPrisma, CilindroConBaseObliqua)
{
    // A base tilted 45 degrees about y: the rim meets it on an ellipse.
    cPrisma cil(cPoint3D(0, 0, 0), cPoint3D(0, 0, 4), 1.0);
    cil.normale1 = cPoint3D(1, 0, 1).Vers();
    const cPrisma p = cil.CilindroToPrisma(8);
    ASSERT_EQ(p.n, 8);
    for (const cPoint3D& v : p.base1) EXPECT_NEAR(v.z, -v.x, 1e-9);
    // A base plane along the axis has no meeting with the rim lines.
    cil.normale1 = cPoint3D(1, 0, 0);
    EXPECT_TRUE(cil.CilindroToPrisma(8).IsNull());
}

} // namespace
