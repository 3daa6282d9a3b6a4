/*
 * Exercises cPrisma, a solid that holds either a polygonal prism (two bases of n vertices, n+2
 * faces) or a cylinder (an axis, a radius and two base normals, 2 faces). The tests build solids
 * through several constructors and the Cubo and Scatola helpers. They then check the derived axis,
 * the faces and edges, the conversion of a cylinder to an 8-sided prism, copying, translation,
 * extension and the local frame. The last two tests write solids to a temporary binary record and
 * read them back: a second save must give identical bytes, and a damaged record must be refused
 * with the target left as it was.
 */
#include "regions/U_Prisma.h"

#include "geometry/U_Numerici.h"
#include "polygons/U_Poligono.h"
#include "tests/regions/AiutiPrisma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using aiutiprisma::AttesoPunto;
using aiutiprisma::Cubo;

TEST(cPrisma, CostruzioneEAsse)
{
    const cPrisma c = Cubo();
    EXPECT_EQ(c.n, 4);
    EXPECT_EQ(c.nFacce, 6);
    EXPECT_EQ(c.cilindro, 0);
    EXPECT_EQ(c.tag, -1);
    EXPECT_EQ(c.basiUguali, 1);
    // The axis joins the centroids of the two bases: for the unit cube, (0.5, 0.5, 0) to (0.5,
    // 0.5, 1).
    AttesoPunto(c.asse.P1, {0.5, 0.5, 0});
    AttesoPunto(c.asse.P2, {0.5, 0.5, 1});
    // Indices from n upward reach the second base, so c[4] is second[0].
    AttesoPunto(c[4], {0, 0, 1});
    // A second base scaled about its centroid: the areas differ.
    const cPoint3D b1[4] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    const cPoint3D b2[4] = {{0.5, 0.5, 3}, {1.5, 0.5, 3}, {1.5, 1.5, 3}, {0.5, 1.5, 3}};
    const cPrisma t(b1, b2, 4);
    EXPECT_EQ(t.basiUguali, 0);
    // The axis ends at the centroid of the smaller base, (1, 1, 3), even though the two bases
    // differ in area.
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
    // Face 1 is the first side face. Its plane and its 2D and 3D outlines are returned together.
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
    // Faces 0 and 5 are the bottom and top bases, and 1 to 4 are the sides. Index 9 is past the
    // last face yet yields the same first vertex as face 5.
    const Caso casi[] = {{0, 4, {0, 0, 0}}, {2, 4, {1, 0, 0}}, {4, 4, {0, 1, 0}}, {5, 4, {0, 0, 1}}, {9, 4, {0, 0, 1}}};
    for (const Caso& k : casi) {
        cPiano pf;
        const cPoligono3D f = c.GetPoligono3DFaccia(k.faccia, &pf);
        ASSERT_EQ(f.NPoint(), k.vertici) << k.faccia;
        AttesoPunto(f[0], k.primo);
        // Each returned vertex must lie on the returned plane, checked with the > operator of
        // cPiano.
        for (int i = 0; i < f.NPoint(); ++i) EXPECT_TRUE(pf > f[i]) << k.faccia;
    }
}

TEST(cPrisma, SpigoliDelCubo)
{
    const cPrisma c = Cubo();
    int n = 0;
    auto s = c.GetSpigoli(n, 0, 0);
    // Edge order is the bottom ring (0–3), then the side edges (4–7), then the top ring (8–11).
    ASSERT_EQ(n, 12);
    ASSERT_EQ(s.size(), 12u);
    AttesoPunto(s[0].P1, {0, 0, 0});
    AttesoPunto(s[3].P2, {0, 0, 0});   // the bottom ring closes
    AttesoPunto(s[4].P1, {0, 0, 0});   // first side edge: first[0] to second[0]
    AttesoPunto(s[4].P2, {0, 0, 1});
    AttesoPunto(s[8].P1, {0, 0, 1});
    AttesoPunto(s[8].P2, {1, 0, 1});
    // A first flag of 1 keeps only the side edges, each running from first[i] straight up to
    // second[i].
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
    // A cylinder counts only its two bases as faces, and its first normal follows the axis
    // direction.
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
        // remainder brings i·π/4 into the range returned by atan2, so i = 5..7 compare with
        // −3π/4..−π/4.
        EXPECT_NEAR(std::atan2(v.y, v.x), std::remainder(i * kPi / 4, 2 * kPi), 1e-9) << i;
        EXPECT_NEAR(std::hypot(v.x, v.y), 1.0, 1e-12);
    }
    // A prism is no cylinder.
    EXPECT_TRUE(Cubo().CilindroToPrisma(8).IsNull());

    int n = 0;
    // 24 edges is the 8-sided prism's 8 bottom, 8 top and 8 side edges.
    EXPECT_EQ(cil.GetSpigoli(n).size(), 24u);
    EXPECT_EQ(n, 24);
    cil.GetSpigoli(n, 1);
    EXPECT_EQ(n, 8);
    EXPECT_EQ(cil.GetPoligono3DFaccia(0).NPoint(), 8);
    EXPECT_EQ(cil.GetPoligono3DFaccia(9).NPoint(), 8);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(cil.GetPoligono3DFaccia(i).NPoint(), 4);
    // The face plane comes from the 8-sided prism; no 3D polygon is given back.
    cPoligono3D f3;
    // f3 is preloaded with one point so the test can see that GetFaccia leaves it unchanged for a
    // cylinder.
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
    // With normal (1,0,1)/√2 through the origin, the base plane is x + z = 0, so every rim vertex
    // must have z = −x.
    cil.normale1 = cPoint3D(1, 0, 1).Vers();
    const cPrisma p = cil.CilindroToPrisma(8);
    ASSERT_EQ(p.n, 8);
    for (const cPoint3D& v : p.base1) EXPECT_NEAR(v.z, -v.x, 1e-9);
    // A base plane along the axis has no meeting with the rim lines.
    cil.normale1 = cPoint3D(1, 0, 0);
    EXPECT_TRUE(cil.CilindroToPrisma(8).IsNull());
}

TEST(cPrisma, AltriCostruttori)
{
    // From lists, from a 2D polygon in a tilted plane.
    Lista<cPoint3D> a, b;
    for (const cPoint3D& p : {cPoint3D(0, 0, 0), cPoint3D(1, 0, 0), cPoint3D(0, 1, 0)}) {
        a.Add(p);
        b.Add(p + cPoint3D(0, 0, 2));
    }
    // The extra point in the second list does not count: n comes from the first list, giving 3
    // vertices and 5 faces.
    b.Add(cPoint3D(9, 9, 9));
    const cPrisma l(a, b);
    EXPECT_EQ(l.n, 3);
    EXPECT_EQ(l.nFacce, 5);
    AttesoPunto(l.asse.P2 - l.asse.P1, {0, 0, 2});
    // A second list shorter than the first is refused: the empty solid.
    a.Add(cPoint3D(5, 5, 0));
    b.Delete();
    EXPECT_TRUE(cPrisma(a, b).IsNull());

    const cPiano piano(cPoint3D(0, 0, 0), cPoint3D(1, 0, 0), cPoint3D(0, 1, 1));
    // A 2D polygon built from two corners is a rectangle of 4 vertices, mapped onto the tilted
    // plane.
    const cPoligono q(cPointR(0, 0), cPointR(2, 1));
    const cPrisma t(q, piano, 3.0);
    ASSERT_EQ(t.n, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(piano > t.base1[static_cast<size_t>(i)]);
        // Each top vertex is its base vertex moved 3 along the plane's unit normal.
        AttesoPunto(t.base2[static_cast<size_t>(i)] - t.base1[static_cast<size_t>(i)], piano.Versore() * 3.0);
    }
}

TEST(cPrisma, CopiaConfrontoESpostamento)
{
    cPrisma cil(cPoint3D(0, 0, 0), cPoint3D(0, 0, 2), 1.0);
    cil.normale1 = cPoint3D(1, 0, 1).Vers();
    const cPrisma copia(cil);
    AttesoPunto(copia.normale1, cil.normale1);
    EXPECT_TRUE(copia == cil);
    cPrisma assegnato;
    assegnato = cil;
    EXPECT_EQ(assegnato.nFacce, 2);
    EXPECT_TRUE(assegnato == cil);
    // Equal radius and direction in another place: equal; another radius or tag: not.
    cPrisma altrove(cPoint3D(5, 5, 0), cPoint3D(5, 5, 2), 1.0);
    altrove.normale1 = cil.normale1;
    // Equality ignores position but compares radius, direction and tag, so the shifted copy
    // matches until its tag differs.
    EXPECT_TRUE(altrove == cil);
    altrove.tag = 3;
    EXPECT_TRUE(altrove != cil);

    // The inner prism is deep-copied and freed with the solid.
    cPrisma cavo = Cubo();
    cavo.interno = std::make_unique<cPrisma>(aiutiprisma::Scatola(0.5, 0.5, 1));
    cPrisma c2 = cavo;
    ASSERT_TRUE(c2.interno);
    EXPECT_NE(c2.interno.get(), cavo.interno.get());
    EXPECT_TRUE(*c2.interno == *cavo.interno);
    // Self-assignment must keep the owned inner prism rather than free it.
    c2 = c2;
    ASSERT_TRUE(c2.interno);
    c2.Delete();
    EXPECT_FALSE(c2.interno);
    // Deleting the copy frees only its own inner prism, and the original keeps its own.
    EXPECT_TRUE(cavo.interno);

    // Translation moves the vertices and the axis of a prism, the axis of a cylinder.
    cPrisma c = Cubo();
    c += cPoint3D(1, 2, 3);
    AttesoPunto(c[0], {1, 2, 3});
    AttesoPunto(c.asse.P1, {1.5, 2.5, 3});
    cil += cPoint3D(0, 0, 1);
    AttesoPunto(cil.asse.P1, {0, 0, 1});
    AttesoPunto(cil.asse.P2, {0, 0, 3});

    c = Cubo();
    // Swapping the bases also reverses the axis, which now starts at the old top centroid.
    c.InvertiBasi();
    AttesoPunto(c[0], {0, 0, 1});
    AttesoPunto(c.asse.P1, {0.5, 0.5, 1});
    // Local abscissa is measured along the reversed axis from z = 1, so the point at z = 0.25
    // gives 1 − 0.25 = 0.75. Its x and y do not matter.
    EXPECT_NEAR(c.AscissaLocale(cPoint3D(7, 7, 0.25)), 0.75, 1e-12);
    AttesoPunto(c.PMed(), {0.5, 0.5, 0.5});
}

TEST(cPrisma, Estendi)
{
    struct Caso {
        int modo;
        cPoint3D inizio, fine;
        double zSotto, zSopra;
    };
    // Mode 0 lengthens by 1 below the first base, mode 1 above the second, and mode 2 at both
    // ends. Prisms move their vertices and cylinders their axis.
    const Caso casi[] = {
        {0, {0, 0, -1}, {0, 0, 2}, -1, 2},
        {1, {0, 0, 0}, {0, 0, 3}, 0, 3},
        {2, {0, 0, -1}, {0, 0, 3}, -1, 3},
    };
    const cPoint3D quadrato[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    for (const Caso& k : casi) {
        cPrisma p(quadrato, 4, cPoint3D(0, 0, 1), 2.0);
        AttesoPunto(p.asse.P2, {0, 0, 2});
        p.Estendi(1.0, k.modo);
        AttesoPunto(p.asse.P1, k.inizio);
        AttesoPunto(p.asse.P2, k.fine);
        EXPECT_EQ(p.base1[2].z, k.zSotto) << k.modo;
        EXPECT_EQ(p.base2[2].z, k.zSopra) << k.modo;
        cPrisma c(cPoint3D(0, 0, 0), cPoint3D(0, 0, 2), 1.0);
        c.Estendi(1.0, k.modo);
        AttesoPunto(c.asse.P1, k.inizio);
        AttesoPunto(c.asse.P2, k.fine);
    }
}

TEST(cPrisma, NelSistemaDellAsse)
{
    // A cylinder along x: in its frame the axis runs along z and a tilted base normal keeps its
    // angle with the axis.
    cPrisma c(cPoint3D(1, 1, 1), cPoint3D(4, 1, 1), 0.5);
    // The tilted normal makes 45° with the x axis, so in the local frame its z component must be
    // cos 45° = √0.5.
    c.normale2 = cPoint3D(1, 1, 0).Vers();
    const cPrisma l = c.ToLocale();
    AttesoPunto(l.asse.P1, {0, 0, 0});
    AttesoPunto(l.asse.P2, {0, 0, 3});
    AttesoPunto(l.normale1, {0, 0, 1});
    EXPECT_NEAR(l.normale2.Norm(), 1.0, 1e-12);
    EXPECT_NEAR(l.normale2.z, std::sqrt(0.5), 1e-12);
    // A prism: its vertices keep their distances from the axis.
    const cPrisma p = Cubo().ToLocale();
    for (const cPoint3D& v : p.base1) {
        EXPECT_NEAR(v.z, 0.0, 1e-12);
        // Each cube corner is √0.5 from the axis through (0.5, 0.5), and the local frame keeps
        // that distance.
        EXPECT_NEAR(std::hypot(v.x, v.y), std::sqrt(0.5), 1e-12);
    }
    AttesoPunto(p.asse.P2, {0, 0, 1});
}

// ---------------------------------------------------------------- record

TEST(cPrisma, RecordAndataERitorno)
{
    struct Caso {
        const char* nome;
        cPrisma solido;
        size_t byte;
    };
    // A cylinder with a non-default second normal and tag, so the round trip must carry every
    // cylinder field.
    cPrisma obliquo = cPrisma(cPoint3D(1, 2, 3), cPoint3D(4, 5, 9), 0.75);
    obliquo.normale2 = cPoint3D(0, 1, 1).Vers();
    obliquo.tag = 17;
    cPrisma vuoto = Cubo();
    vuoto.Delete();
    const Caso casi[] = {
        {"cilindro", obliquo, 124},
        {"cubo", Cubo(), 76 + 48 * 4},
        {"triangolo", cPrisma(std::vector<cPoint3D>{{0, 0, 0}, {2, 0, 0}, {0, 1, 0}}.data(), 3, cPoint3D(1, 1, 1), 2.5), 76 + 48 * 3},
        {"vuoto", vuoto, 76},
    };
    for (const Caso& k : casi) {
        FILE* f = std::tmpfile();
        ASSERT_TRUE(k.solido.SaveToFile(f)) << k.nome;
        const std::string scritto = aiutiprisma::Byte(f);
        EXPECT_EQ(scritto.size(), k.byte) << k.nome;
        // Rewinding is needed because Byte reads the stream that SaveToFile has just written.
        std::rewind(f);
        cPrisma letto;
        ASSERT_TRUE(letto.ReadFromFile(f)) << k.nome;
        std::fclose(f);
        EXPECT_TRUE(letto == k.solido) << k.nome;
        EXPECT_EQ(letto.nFacce, k.solido.nFacce) << k.nome;
        // Tolerance 0 demands bit-exact axis values after reading.
        AttesoPunto(letto.asse.P1, k.solido.asse.P1, 0);
        AttesoPunto(letto.asse.P2, k.solido.asse.P2, 0);
        FILE* g = std::tmpfile();
        ASSERT_TRUE(letto.SaveToFile(g));
        // Saving what was read must reproduce the first record byte for byte.
        EXPECT_EQ(aiutiprisma::Byte(g), scritto) << k.nome;
        std::fclose(g);
    }
}

TEST(cPrisma, RecordDannegiatoRifiutato)
{
    FILE* f = std::tmpfile();
    ASSERT_TRUE(Cubo().SaveToFile(f));
    const std::string cubo = aiutiprisma::Byte(f);
    std::fclose(f);
    f = std::tmpfile();
    ASSERT_TRUE(aiutiprisma::Cilindro().SaveToFile(f));
    const std::string cil = aiutiprisma::Byte(f);
    std::fclose(f);

    // The string is taken by value, so each case patches its own copy of the clean record. The
    // offsets follow the case names: n at 0, face count at 4, cylinder flag at 8, equal-bases flag
    // at 12, and the first double at 16.
    const auto i32 = [](std::string s, size_t at, int32_t v) {
        std::memcpy(s.data() + at, &v, 4);
        return s;
    };
    const auto f64 = [](std::string s, size_t at, double v) {
        std::memcpy(s.data() + at, &v, 8);
        return s;
    };
    struct Caso {
        const char* nome;
        std::string byte;
    };
    const Caso casi[] = {
        {"vuoto", ""},
        {"testa tagliata", cubo.substr(0, 20)},
        {"manca l'asse", cubo.substr(0, cubo.size() - 1)},
        {"cilindro corto", cil.substr(0, 100)},
        {"n negativo", i32(cubo, 0, -4)},
        {"n oltre il file", i32(i32(cubo, 0, 1000000), 4, 1000002)},
        {"n massimo", i32(i32(cubo, 0, std::numeric_limits<int32_t>::max()), 4, std::numeric_limits<int32_t>::min() + 1)},
        {"facce sbagliate", i32(cubo, 4, 7)},
        {"bandiera cilindro 2", i32(cubo, 8, 2)},
        {"cilindro con vertici", i32(i32(cil, 0, 1), 4, 3)},
        {"cilindro con tre facce", i32(cil, 4, 3)},
        {"basi uguali 5", i32(cubo, 12, 5)},
        {"raggio NaN", f64(cil, 16, std::numeric_limits<double>::quiet_NaN())},
        {"vertice infinito", f64(cubo, 28, std::numeric_limits<double>::infinity())},
    };
    for (const Caso& k : casi) {
        // A distinct tagged cylinder is the target, so any partial overwrite by a failed read
        // would break the equality check below.
        cPrisma p(cPoint3D(9, 9, 9), cPoint3D(9, 9, 10), 3.0);
        p.tag = 5;
        const cPrisma prima(p);
        FILE* g = aiutiprisma::Stream(k.byte);
        EXPECT_FALSE(p.ReadFromFile(g)) << k.nome;
        std::fclose(g);
        EXPECT_TRUE(p == prima) << k.nome;
        EXPECT_EQ(p.nFacce, prima.nFacce) << k.nome;
        AttesoPunto(p.asse.P1, prima.asse.P1, 0);
        AttesoPunto(p.asse.P2, prima.asse.P2, 0);
    }
}

} // namespace
