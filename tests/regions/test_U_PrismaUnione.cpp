#include "regions/U_Prisma.h"

#include "tests/regions/AiutiPrisma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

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

TEST(cPrismaUnione, HaIntersezioni)
{
    const cPrisma c = Cubo();
    struct Caso {
        const char* nome;
        cPrisma altro;
        int atteso;
    };
    const Caso casi[] = {
        {"faccia comune", Spostato(Cubo(), {1, 0, 0}), 1},
        {"dentro un cubo piu grande", Spostato(Scatola(3, 3, 3), {-1, -1, -1}), 0},
        {"lontani", Spostato(Cubo(), {3, 0, 0}), 0},
        {"sovrapposti", Spostato(Cubo(), {0.5, 0.5, 0.5}), 1},
        {"cilindro su uno spigolo", cPrisma(cPoint3D(0, 0, -1), cPoint3D(0, 0, 2), 0.3), 1},
        {"cilindro tutto dentro", cPrisma(cPoint3D(0.5, 0.5, 0.2), cPoint3D(0.5, 0.5, 0.5), 0.2), 0},
        {"cilindro lontano", cPrisma(cPoint3D(5, 5, -1), cPoint3D(5, 5, 0.5), 0.2), 0},
    };
    for (const Caso& k : casi) EXPECT_EQ(c.HaIntersezioni(k.altro), k.atteso) << k.nome;
}

TEST(cPrismaUnione, VerticiComuniEPianoDiContatto)
{
    const cPrisma a = Cubo();
    const cPrisma b = Spostato(Cubo(), {1, 0, 0});
    int n = 0;
    const std::vector<cPoint3D> v = a.GetVerticiComuni(b, n);
    ASSERT_EQ(n, 4);
    for (const cPoint3D& p : v) EXPECT_EQ(p.x, 1.0);
    const cPiano p = a.FacciaIntersezione1(b);
    ASSERT_TRUE(p.IsValid());
    EXPECT_NEAR(std::fabs(p.Versore().x), 1.0, 1e-12);
    EXPECT_NEAR(p.DistanzaPunto(cPoint3D(1, 0.3, 0.7)), 0.0, 1e-12);
    EXPECT_TRUE(a.FacciaIntersezione(b, 0.0, 0).IsValid());

    // One shared corner; the side edges avoiding it run along the other's side faces: no plane.
    const cPrisma c = Spostato(Cubo(), {1, 1, 1});
    EXPECT_EQ(a.GetVerticiComuni(c, n).size(), 1U);
    EXPECT_FALSE(a.FacciaIntersezione1(c).IsValid());
    EXPECT_FALSE(a.FacciaIntersezione1(Spostato(Cubo(), {3, 0, 0})).IsValid());

    int ne = 0;
    const cPoint3D angolo(1, 1, 0);
    const std::vector<cSegmento3D> altri = a.GetAltriSpigoli(&angolo, 1, ne);
    ASSERT_EQ(ne, 3);
    AttesoPunto(altri[2].P1, {0, 1, 0});
}

TEST(cPrismaUnione, PianoDiContattoSenzaVerticiComuni)
{
    // Side edges of this solid in two directions: three of them meet the other box's side
    // planes x = 5 and x = 6, the vertical one meets none and adds no point.
    const cPoint3D b1[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const cPoint3D b2[4] = {{1, 0, 1}, {2, 0, 1}, {1, 1, 1}, {0.5, 1, 1}};
    const cPrisma a(b1, b2, 4);
    const cPrisma b = Spostato(Scatola(1, 3, 1), {5, -1, 0});
    cPrisma w;
    a.FacciaIntersezione(b, 0.0, 0, &w);
    ASSERT_EQ(w.n, 3);
    AttesoPunto(w.base1[0], {5, 0, 5}, 1e-9);
    AttesoPunto(w.base1[1], {5, 0, 4}, 1e-9);
    AttesoPunto(w.base1[2], {5, 1, 10}, 1e-9);
    AttesoPunto(w.base2[1], {6, 0, 5}, 1e-9);

    // No side edge meets a side plane of the other: the plane of this box's second base, or of
    // its first with the fallback choice 1.
    const cPrisma c = Scatola(2, 1, 1);
    const cPrisma d = Spostato(Scatola(2, 1, 1), {1, 0, 0});
    const cPiano sopra = c.FacciaIntersezione(d, 0.0, 0);
    EXPECT_NEAR(sopra.DistanzaPunto(cPoint3D(7, 8, 1)), 0.0, 1e-12);
    const cPiano sotto = c.FacciaIntersezione(d, 0.0, 1);
    EXPECT_NEAR(sotto.DistanzaPunto(cPoint3D(7, 8, 0)), 0.0, 1e-12);
}

TEST(cPrismaUnione, Ingombro)
{
    const cPoint3D t[3] = {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}};
    const cPrisma tri(t, 3, cPoint3D(0, 0, 1), 1.0);
    const cPrisma r = tri.GetIngombro();
    ASSERT_EQ(r.n, 4);
    cPoint3D a, b;
    r.Dim(a, b);
    AttesoPunto(a, {0, 0, 0}, 1e-12);
    AttesoPunto(b, {2, 1, 1}, 1e-12);
    for (int k = 0; k < 4; ++k) AttesoPunto(r.base2[k], r.base1[k] + cPoint3D(0, 0, 1), 1e-12);
    const cPrisma s = Scatola(2, 3, 4);
    EXPECT_TRUE(s.GetIngombro() == s);
    // A cylinder: the square prism around it.
    const cPrisma q = Cilindro().GetIngombro();
    ASSERT_EQ(q.n, 4);
    EXPECT_NEAR((q.base1[1] - q.base1[0]).Norm(), 2.0, 1e-9);
    EXPECT_NEAR((q.base2[2] - q.base2[1]).Norm(), 2.0, 1e-9);
    EXPECT_EQ(q > Cilindro(), 1);
}

TEST(cPrismaUnione, Somma)
{
    struct Caso {
        const char* nome;
        cPrisma a, b;
        int ok;
        double z0, z1;   // extent of the result along z
    };
    const Caso casi[] = {
        {"sopra", Cubo(), Spostato(Cubo(), {0, 0, 1}), 1, 0, 2},
        {"sotto", Cubo(), Spostato(Cubo(), {0, 0, -1}), 1, -1, 1},
        {"sfalsato", Cubo(), Spostato(Cubo(), {0.5, 0, 1}), 0, 0, 1},
        {"lontano", Cubo(), Spostato(Cubo(), {0, 0, 3}), 0, 0, 1},
        {"di fianco", Cubo(), Spostato(Cubo(), {1, 0, 0}), 0, 0, 1},
        {"cilindri", Cilindro(), cPrisma(cPoint3D(0, 0, 2), cPoint3D(0, 0, 5), 1.0), 1, 0, 5},
        {"cilindri di raggi diversi", Cilindro(), cPrisma(cPoint3D(0, 0, 2), cPoint3D(0, 0, 5), 2.0), 0, 0, 2},
        {"cilindro e prisma", Cilindro(), Spostato(Cubo(), {0, 0, 2}), 0, 0, 2},
    };
    for (const Caso& k : casi) {
        int ok = -1;
        const cPrisma r = k.a.Somma(k.b, ok);
        EXPECT_EQ(ok, k.ok) << k.nome;
        EXPECT_NEAR(r.Zmin(), k.z0, 1e-12) << k.nome;
        EXPECT_NEAR(r.Zmax(), k.z1, 1e-12) << k.nome;
    }
}

TEST(cPrismaUnione, IntersezioneConLeFacce)
{
    const cPrisma c = Cubo();
    // A thin box along x from x = 0.5 to 3, through the cube's side x = 1.
    const cPoint3D q[4] = {{0.5, 0.4, 0.4}, {0.5, 0.6, 0.4}, {0.5, 0.6, 0.6}, {0.5, 0.4, 0.6}};
    const cPrisma t(q, 4, cPoint3D(1, 0, 0), 2.5);
    std::vector<int> conta;
    std::vector<std::vector<cPoint3D>> f = c.Intersezione(t, conta, 0);
    ASSERT_EQ(conta.size(), 6U);
    // The lines of the box's end sides at x = 0.5 also meet the other four faces.
    EXPECT_EQ(conta, (std::vector<int>{2, 2, 4, 2, 4, 2}));
    for (const cPoint3D& p : f[4]) EXPECT_EQ(p.x, 0.0);
    for (const cPoint3D& p : f[2]) EXPECT_EQ(p.x, 1.0);
    // On the edges only: the meetings at x = 0 lie beyond the box and go.
    f = c.Intersezione(t, conta, 1);
    EXPECT_EQ(conta, (std::vector<int>{0, 0, 4, 0, 0, 0}));
    EXPECT_EQ(f[4].size(), 0U);

    // A cylinder as this solid: one list for each face of its 8-sided prism.
    const cPrisma cil = Cilindro();
    const cPoint3D r[4] = {{-3, -0.1, 0.9}, {-3, 0.1, 0.9}, {-3, 0.1, 1.1}, {-3, -0.1, 1.1}};
    const cPrisma u(r, 4, cPoint3D(1, 0, 0), 6.0);
    f = cil.Intersezione(u, conta, 1);
    ASSERT_EQ(conta.size(), 10U);
    int tot = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        EXPECT_EQ(static_cast<int>(f[i].size()), conta[i]);
        tot += conta[i];
    }
    EXPECT_EQ(tot, 8);
}

// Volume of the prism whose bases are horizontal rectangles (its vertices' extents).
double VolumeScatola(const cPrisma& p) { return (p.Xmax() - p.Xmin()) * (p.Ymax() - p.Ymin()) * (p.Zmax() - p.Zmin()); }

TEST(cPrismaUnione, VolumeDellIntersezioneDiScatoleCasuali)
{
    // The intersection of two boxes built from their sections: the section of the first box by
    // each of the second's face planes, kept where it lies inside the second, and the faces'
    // meetings with the edges; its extents give the intersection, whose volume has the closed
    // form prod(max(0, min(b1, b2) - max(a1, a2))).
    std::mt19937 gen(4343);
    std::uniform_real_distribution<double> pos(0, 4), lato(0.5, 3);
    for (int k = 0; k < 200; ++k) {
        cPoint3D o1(pos(gen), pos(gen), pos(gen)), d1(lato(gen), lato(gen), lato(gen));
        cPoint3D o2(pos(gen), pos(gen), pos(gen)), d2(lato(gen), lato(gen), lato(gen));
        const cPrisma a = Spostato(Scatola(d1.x, d1.y, d1.z), o1);
        const cPrisma b = Spostato(Scatola(d2.x, d2.y, d2.z), o2);
        double atteso = 1.0;
        for (int j = 0; j < 3; ++j) {
            const double lo = std::max(j == 0 ? o1.x : j == 1 ? o1.y : o1.z, j == 0 ? o2.x : j == 1 ? o2.y : o2.z);
            const double hi = std::min(j == 0 ? o1.x + d1.x : j == 1 ? o1.y + d1.y : o1.z + d1.z,
                                       j == 0 ? o2.x + d2.x : j == 1 ? o2.y + d2.y : o2.z + d2.z);
            atteso *= std::max(0.0, hi - lo);
        }
        // The points of the intersection's outline: vertices of each box inside the other and
        // the meetings of each box's edges with the other's faces (on the edges).
        std::vector<cPoint3D> punti;
        for (const cPrisma* p : {&a, &b}) {
            const cPrisma& q = p == &a ? b : a;
            for (int i = 0; i < 8; ++i)
                if (q.Contiene((*p)[i])) punti.push_back((*p)[i]);
            std::vector<int> conta;
            for (const std::vector<cPoint3D>& f : q.Intersezione(*p, conta, 1))
                punti.insert(punti.end(), f.begin(), f.end());
        }
        double v = 0.0;
        if (!punti.empty()) {
            cPoint3D lo = punti[0], hi = punti[0];
            for (const cPoint3D& p : punti) {
                lo = cPoint3D(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
                hi = cPoint3D(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
            }
            const cPoint3D ang[4] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}};
            v = VolumeScatola(cPrisma(ang, 4, cPoint3D(0, 0, 1), hi.z - lo.z));
        }
        EXPECT_NEAR(v, atteso, 1e-9) << k;
        EXPECT_EQ(a.HaIntersezioni(b) || b.HaIntersezioni(a) || a > b || b > a, atteso > 0.0) << k;
    }
}

} // namespace
