/*
 * Checks a prism against planes: PosPiano's position codes, GetSezione's sections in 3D and in the
 * plane's own 2D frame, cylinder sections, and PoligonoFromPoints, which chains loose points
 * together through the faces. Sections are checked by vertex order, by 2D area and by each
 * vertex's distance from the plane.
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

// Normalises the normal with Vers first, so the tables can give normals such as (1, 1, 0) as they
// are.
cPiano Piano(cPoint3D n, cPoint3D p) { return cPiano(n.Vers(), p); }

TEST(cPrismaPiano, CodiciDiPosizione)
{
    const cPrisma c = Cubo();
    struct Caso {
        const char* nome;
        cPiano piano;
        int codice;
    };
    // On the unit cube, 1 means the cube lies wholly on the normal's side, 5 a cut across the side
    // edges and 0 a vertical cut. 12 and 22 mean the plane lies on the first or second base, 2 on
    // a side face, 3 along an edge and 4 through a vertex. The sign turns negative when the cube
    // lies against the normal. A 0.000005 shift still counts as a base; a 0.00002 shift does not.
    const Caso casi[] = {
        {"sotto", Piano({0, 0, 1}, {0, 0, -1}), 1},
        {"sotto, normale in giu", Piano({0, 0, -1}, {0, 0, -1}), -1},
        {"taglio orizzontale", Piano({0, 0, 1}, {0, 0, 0.5}), 5},
        {"taglio obliquo dei quattro spigoli", Piano({0.1, 0.2, 1}, {0.5, 0.5, 0.5}), 5},
        {"taglio verticale", Piano({1, 0, 0}, {0.5, 0, 0}), 0},
        {"prima base", Piano({0, 0, 1}, {0, 0, 0}), 12},
        {"prima base, normale in giu", Piano({0, 0, -1}, {0, 0, 0}), -12},
        {"seconda base", Piano({0, 0, -1}, {0, 0, 1}), 22},
        {"seconda base, normale in su", Piano({0, 0, 1}, {0, 0, 1}), -22},
        {"faccia laterale", Piano({1, 0, 0}, {0, 0, 0}), 2},
        {"faccia laterale, normale fuori", Piano({-1, 0, 0}, {0, 0, 0}), -2},
        {"uno spigolo", Piano({1, 1, 0}, {0, 0, 0}), 3},
        {"uno spigolo, normale fuori", Piano({-1, -1, 0}, {0, 0, 0}), -3},
        {"un vertice", Piano({1, 1, 1}, {0, 0, 0}), 4},
        {"un vertice, normale fuori", Piano({-1, -1, -1}, {0, 0, 0}), -4},
        {"entro la tolleranza", Piano({0, 0, 1}, {0, 0, 0.000005}), 12},
        {"fuori tolleranza", Piano({0, 0, 1}, {0, 0, 0.00002}), 5},
    };
    for (const Caso& k : casi) EXPECT_EQ(c.PosPiano(k.piano), k.codice) << k.nome;
    // An empty prism gives 1. The cylinder's top plane, with its normal up, gives -22.
    EXPECT_EQ(cPrisma().PosPiano(Piano({0, 0, 1}, {0, 0, 0})), 1);
    EXPECT_EQ(Cilindro().PosPiano(Piano({0, 0, 1}, {0, 0, 2})), -22);
}

TEST(cPrismaPiano, SezioneObliqua)
{
    const cPrisma c = Cubo();
    // A gentle tilt through the centre crosses all four vertical edges, making one quadrilateral.
    const cPiano piano = Piano({0.1, 0.2, 1}, {0.5, 0.5, 0.5});
    int n = 0;
    std::vector<cPoligono> piani;
    const std::vector<cPoligono3D> s = c.GetSezione(piano, n, &piani);
    ASSERT_EQ(n, 1);
    ASSERT_EQ(s[0].NPoint(), 4);
    // The four crossings in side-edge order.
    const cPointR xy[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
        // This is the plane's height over (x, y); at the origin it is 0.5 + 0.05 + 0.1 = 0.65.
        const double z = 0.5 - 0.1 * (xy[k].x - 0.5) - 0.2 * (xy[k].y - 0.5);
        AttesoPunto(s[0][k], {xy[k].x, xy[k].y, z}, 1e-12);
    }
    ASSERT_EQ(piani.size(), 1U);
    // The section's true area: the unit square over the plane's slope.
    EXPECT_NEAR(piani[0].Area(), std::sqrt(1 + 0.01 + 0.04), 1e-9);
}

TEST(cPrismaPiano, Sezioni)
{
    const cPrisma c = Cubo();
    struct Caso {
        const char* nome;
        cPiano piano;
        int conta;      // sections
        int vertici;    // of the first
        double area;    // of the first plane polygon
    };
    // A plane on a base, on a side face or cutting across gives one section. A plane touching only
    // an edge or a vertex, or missing the cube, gives none. The diagonal x = y gives a 1 by √2
    // rectangle.
    const Caso casi[] = {
        {"prima base", Piano({0, 0, 1}, {0, 0, 0}), 1, 4, 1.0},
        {"faccia laterale", Piano({1, 0, 0}, {0, 0, 0}), 1, 4, 1.0},
        {"ortogonale all'asse", Piano({0, 0, 1}, {0, 0, 0.3}), 1, 4, 1.0},
        {"verticale diagonale", Piano({1, -1, 0}, {0.5, 0.5, 0}), 1, 4, std::sqrt(2.0)},
        {"verticale", Piano({1, 0, 0}, {0.25, 0, 0}), 1, 4, 1.0},
        {"uno spigolo", Piano({1, 1, 0}, {0, 0, 0}), 0, 0, 0},
        {"un vertice", Piano({1, 1, 1}, {0, 0, 0}), 0, 0, 0},
        {"oltre la base", Piano({0, 0, 1}, {0, 0, 2}), 0, 0, 0},
    };
    for (const Caso& k : casi) {
        int n = -1;
        std::vector<cPoligono> piani;
        const std::vector<cPoligono3D> s = c.GetSezione(k.piano, n, &piani);
        ASSERT_EQ(n, k.conta) << k.nome;
        ASSERT_EQ(static_cast<int>(s.size()), k.conta) << k.nome;
        // Only a found section has vertices, a 2D area and plane distances to check.
        if (n == 0) continue;
        EXPECT_EQ(s[0].NPoint(), k.vertici) << k.nome;
        EXPECT_NEAR(piani[0].Area(), k.area, 1e-9) << k.nome;
        for (int j = 0; j < s[0].NPoint(); ++j) EXPECT_LT(k.piano.DistanzaPunto(s[0][j]), 1e-9) << k.nome;
    }
    // The orthogonal section is the first base moved up the axis by the plane's distance.
    int n = 0;
    const std::vector<cPoligono3D> o = c.GetSezione(Piano({0, 0, 1}, {0, 0, 0.3}), n);
    ASSERT_EQ(n, 1);
    // The vertices keep the order of base1.
    for (int j = 0; j < 4; ++j) AttesoPunto(o[0][j], c.base1[j] + cPoint3D(0, 0, 0.3), 1e-12);
}

TEST(cPrismaPiano, SezioniDelCilindro)
{
    // A cylinder has no base vertices: its sections at a base or across the axis are its
    // circle, not an empty polygon.
    const cPrisma cil = Cilindro();
    // At both bases and in between, each section is a 32-point circle of radius 1 at height z.
    for (const double z : {0.0, 0.7, 2.0}) {
        int n = 0;
        const std::vector<cPoligono3D> s = cil.GetSezione(Piano({0, 0, 1}, {0, 0, z}), n);
        ASSERT_EQ(n, 1) << z;
        ASSERT_EQ(s[0].NPoint(), 32) << z;
        for (int j = 0; j < 32; ++j) {
            EXPECT_NEAR(s[0][j].z, z, 1e-9);
            EXPECT_NEAR(std::hypot(s[0][j].x, s[0][j].y), 1.0, 1e-9);
        }
    }
}

TEST(cPrismaPiano, PoligoniDaPunti)
{
    const cPrisma c = Cubo();
    // The corners of the section x = 0.5, shuffled: chained through the faces.
    Lista<cPoint3D> l;
    for (const cPoint3D& p : {cPoint3D(0.5, 0, 0), cPoint3D(0.5, 1, 1), cPoint3D(0.5, 1, 0), cPoint3D(0.5, 0, 1)})
        l.Add(p);
    int n = 0;
    // Chaining empties l. Points 1 and 2 come out as (0.5, 1, 0) and (0.5, 1, 1), neighbours on
    // the side y = 1.
    const std::vector<cPoligono3D> r = c.PoligonoFromPoints(l, n);
    ASSERT_EQ(n, 1);
    ASSERT_EQ(r[0].NPoint(), 4);
    AttesoPunto(r[0][1], {0.5, 1, 0});
    AttesoPunto(r[0][2], {0.5, 1, 1});
    EXPECT_EQ(l.count, 0);
    // Points no face joins: the chaining gives up, nothing is returned and the count is 0.
    Lista<cPoint3D> m;
    for (const cPoint3D& p : {cPoint3D(0.2, 0.5, 0.5), cPoint3D(0.8, 0.5, 0.5), cPoint3D(0.5, 0.2, 0.5)}) m.Add(p);
    EXPECT_TRUE(c.PoligonoFromPoints(m, n).empty());
    EXPECT_EQ(n, 0);
    // With a count of 0 and a null array, GetPoligoniPiani returns nothing.
    EXPECT_TRUE(cPrisma::GetPoligoniPiani(Piano({0, 0, 1}, {0, 0, 0}), 0, nullptr).empty());
}

} // namespace
