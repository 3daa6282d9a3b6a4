/*
 * Checks which faces and edges of a prism meet at a point, the face through a point, whether a
 * point lies on a face, opposite faces and their distance, diagonal planes and face equality. On
 * the unit cube face 0 is the bottom, 5 the top, and faces 1 to 4 are the sides y = 0, x = 1, y =
 * 1 and x = 0, as the expected sets show.
 */
#include "regions/U_Prisma.h"

#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"
#include "tests/regions/AiutiPrisma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using aiutiprisma::AttesoPunto;
using aiutiprisma::Cubo;

TEST(cPrismaFacce, FacceAllOrloDiUnPunto)
{
    const cPrisma c = Cubo();
    struct Caso {
        const char* nome;
        cPoint3D p;
        int laterali;
        std::vector<int> facce;
    };
    // A corner touches three faces and a side-edge point two. With the last flag set only side
    // faces are kept, so (1, 1, 1) loses the top face 5. A point inside a face gets none.
    const Caso casi[] = {
        {"spigolo del cubo", {0, 0, 0}, 0, {0, 1, 4}},
        {"spigolo laterale", {1, 0, 0.5}, 0, {1, 2}},
        {"spigolo laterale, solo laterali", {1, 0, 0.5}, 1, {1, 2}},
        {"spigolo in alto, solo laterali", {1, 1, 1}, 1, {2, 3}},
        {"dentro una faccia", {0.5, 0.5, 1}, 0, {}},
    };
    for (const Caso& k : casi) {
        int n = -1;
        std::vector<int> f = c.GetFaccieSpigolo(k.p, n, k.laterali);
        EXPECT_EQ(n, static_cast<int>(f.size())) << k.nome;
        std::sort(f.begin(), f.end());
        EXPECT_EQ(f, k.facce) << k.nome;
    }
    int n = 0;
    EXPECT_EQ(c.GetSpigoli(cPoint3D(0, 0, 0), n).size(), 3u);
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(c.GetSpigoli(cPoint3D(0.5, 0.5, 0.5), n).empty());
}

TEST(cPrismaFacce, FacciaDiUnPuntoEContenimento)
{
    const cPrisma c = Cubo();
    cPoligono f;
    // (1, 0.5, 0.5) lies inside face 2 (x = 1): the returned plane must pass the > test at two of
    // that face's corners, and f receives its four-vertex outline.
    const cPiano p = c.GetFaccia(cPoint3D(1, 0.5, 0.5), &f);
    EXPECT_TRUE(p > cPoint3D(1, 0, 0));
    EXPECT_TRUE(p > cPoint3D(1, 1, 1));
    EXPECT_EQ(f.NPoint(), 4);
    EXPECT_FALSE(c.GetFaccia(cPoint3D(3, 3, 3), &f).IsValid());
    EXPECT_EQ(f.NPoint(), 0);

    // Face 1 is y = 0: a point 0.00001 off it or past x = 1 is refused, but its corner (1, 0, 1)
    // still counts.
    EXPECT_EQ(c.FacciaContiene(cPoint3D(0.5, 0, 0.5), 1), 1);
    EXPECT_EQ(c.FacciaContiene(cPoint3D(0.5, 0.00001, 0.5), 1), 0);
    EXPECT_EQ(c.FacciaContiene(cPoint3D(1.5, 0, 0.5), 1), 0);
    EXPECT_EQ(c.FacciaContiene(cPoint3D(1, 0, 1), 1), 1);

    // The 2D polygon of a face lies in the plane's frame, counter-clockwise.
    const cPoligono q = c.GetPoligonoFaccia(2);
    EXPECT_EQ(q.NPoint(), 4);
    EXPECT_NEAR(std::fabs(q.Area()), 1.0, 1e-12);
    EXPECT_EQ(aiutiprisma::Cilindro().GetPoligonoFaccia(0).NPoint(), 0);
}

TEST(cPrismaFacce, FacciaOppostaEDistanza)
{
    const cPrisma c = aiutiprisma::Scatola(1, 2, 3);
    struct Caso {
        int faccia;
        cPoint3D p;
        int opposta;
    };
    // A base's opposite is the other base wherever the point is. A side face's opposite depends on
    // the point, and (5, 0, 1), beyond the box, gets -1.
    const Caso casi[] = {
        {0, {7, 7, 7}, 5}, {1, {0.5, 0, 1}, 3}, {2, {1, 1, 1}, 4}, {5, {0.5, 0.5, 3}, 0}, {1, {5, 0, 1}, -1},
    };
    for (const Caso& k : casi) {
        EXPECT_EQ(c.FacciaOpposta(k.faccia, k.p), k.opposta) << k.faccia;
    }
    EXPECT_NEAR(c.DistFacciaOpposta(cPoint3D(0.5, 0, 1), 1), 2.0, 1e-12);
    // No face across: the distance from the second base.
    EXPECT_NEAR(c.DistFacciaOpposta(cPoint3D(5, 0, 1), 1), 2.0, 1e-12);
    // On a cylinder of radius 2 the expected distance across is 4, the diameter.
    EXPECT_EQ(cPrisma(cPoint3D(0, 0, 0), cPoint3D(0, 0, 1), 2.0).DistFacciaOpposta(cPoint3D(), 1), 4.0);
}

TEST(cPrismaFacce, PianoDiagonale)
{
    const cPrisma c = Cubo();
    cPoligono3D v;
    const cPiano d = c.GetDiagonale(0, &v);
    // Through (0,0,0), (1,0,0) and (1,1,1): the plane y = z.
    EXPECT_TRUE(d > cPoint3D(0, 1, 1));
    ASSERT_EQ(v.NPoint(), 4);
    AttesoPunto(v[0], {0, 0, 0});
    AttesoPunto(v[1], {1, 0, 0});
    AttesoPunto(v[2], {0, 1, 1});
    AttesoPunto(v[3], {1, 1, 1});
    const cPiano e = c.GetDiagonale(1);
    EXPECT_TRUE(e > cPoint3D(0, 0, 1));
    EXPECT_TRUE(e > cPoint3D(1, 0, 1));

    // A base of three vertices has no vertex 3: refused and reported, nothing read.
    const cPoint3D tri[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const cPrisma t(tri, 3, cPoint3D(0, 0, 1), 1.0);
    // One pass runs on the triangle and one, through the null pointer, on a cylinder. The recorder
    // is created inside the loop, so each pass must report exactly once.
    for (const cPrisma* p : {&t, static_cast<const cPrisma*>(nullptr)}) {
        const cPrisma s = p ? *p : aiutiprisma::Cilindro();
        RecordingDiagnostics diag;
        cPoligono3D w;
        EXPECT_FALSE(s.GetDiagonale(1, &w).IsValid());
        EXPECT_EQ(w.NPoint(), 0);
        EXPECT_EQ(diag.reports.size(), 1u);
    }
}

TEST(cPrismaFacce, FacciaUguale)
{
    const cPrisma a = Cubo();
    cPrisma b = Cubo();
    b.InvertiBasi();
    // The bases swapped: face 0 of b is the top of a.
    EXPECT_EQ(a.FacciaUguale(Cubo(), 0), 1);
    EXPECT_EQ(a.FacciaUguale(b, 0), 0);
    // Side face 1 still matches after the swap. A box twice as tall shares the bottom face 0, but
    // not the top face 5, which lies at z = 2 there.
    EXPECT_EQ(a.FacciaUguale(b, 1), 1);
    EXPECT_EQ(a.FacciaUguale(aiutiprisma::Scatola(1, 1, 2), 0), 1);
    EXPECT_EQ(a.FacciaUguale(aiutiprisma::Scatola(1, 1, 2), 5), 0);
}

} // namespace
