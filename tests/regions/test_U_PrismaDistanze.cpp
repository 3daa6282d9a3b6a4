#include "regions/U_Prisma.h"

#include "tests/regions/AiutiPrisma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using aiutiprisma::AttesoPunto;
using aiutiprisma::Cilindro;
using aiutiprisma::Cubo;
using aiutiprisma::Scatola;

TEST(cPrismaDistanze, BaricentriEBasi)
{
    const cPrisma c = Scatola(2, 1, 1);
    AttesoPunto(c.BaricentroFaccia(0), {1, 0.5, 0}, 1e-12);
    AttesoPunto(c.BaricentroFaccia(2), {2, 0.5, 0.5}, 1e-12);
    AttesoPunto(c.BaricentroFaccia(5), {1, 0.5, 1}, 1e-12);
    EXPECT_EQ(c.BaseVicina(cPoint3D(0.3, 0.3, 0.5)), 0);  // halfway: the first base
    EXPECT_EQ(c.BaseVicina(cPoint3D(0.3, 0.3, 0.9)), 5);
    EXPECT_EQ(cPrisma().BaseVicina(cPoint3D(0, 0, 0)), -1);

    // The other box above, its bases swapped: its last face lies on this box's top.
    cPrisma b = Scatola(2, 1, 1);
    b += cPoint3D(0, 0, 1);
    b.InvertiBasi();
    EXPECT_EQ(c.BaseVicina(b, 1), 5);
    EXPECT_EQ(c.BaseVicina(b, 0), 5);
    b.InvertiBasi();
    EXPECT_EQ(c.BaseVicina(b, 1), 0);
}

TEST(cPrismaDistanze, FacceVicine)
{
    const cPrisma c = Cubo();
    struct Caso {
        cPoint3D p;
        int laterale, vicina;
    };
    const Caso casi[] = {
        {{0.5, -0.2, 0.5}, 1, 1},
        {{1.3, 0.5, 0.4}, 2, 2},
        {{0.5, 0.5, 0.9}, 1, 5},   // nearest plane the top; nearest side face the first on a tie
        {{3, 3, 0.5}, -1, 0},       // its projection lies on no side face; the bases are nearer
    };
    for (const Caso& k : casi) {
        EXPECT_EQ(c.FacciaLateraleVicina(k.p), k.laterale) << k.p.x;
        EXPECT_EQ(c.FacciaVicina(k.p), k.vicina) << k.p.x;
    }
    EXPECT_EQ(Cilindro().FacciaLateraleVicina(cPoint3D(0.5, 0, 1)), -1);
    double d = 0.0;
    EXPECT_EQ(cPrisma().FacciaVicina(cPoint3D(), &d), -1);
    EXPECT_EQ(d, 1e30);

    // A direction along every side face: only the bases are candidates.
    const cPoint3D z(0, 0, 1);
    EXPECT_EQ(c.FacciaVicinaCheck(cPoint3D(0.5, 0.1, 0.3), &d), 1);
    EXPECT_NEAR(d, 0.1, 1e-12);
    EXPECT_EQ(c.FacciaVicinaCheck(cPoint3D(0.5, 0.1, 0.3), &d, &z), 0);
    EXPECT_NEAR(d, 0.3, 1e-12);
    EXPECT_EQ(c.FacciaVicinaCheck(cPoint3D(5, 5, 5), &d), -1);
    EXPECT_EQ(d, 1e30);
}

TEST(cPrismaDistanze, FacceOpposte)
{
    // The corner edge at the origin touches faces 1 (y = 0) and 4 (x = 0); their opposite
    // faces are 3 (y = 1, at 1) and 2 (x = 2, at 2).
    const cPrisma c = Scatola(2, 1, 1);
    const cPoint3D p(0, 0, 0.5);
    EXPECT_EQ(c.FacciaOppostaDistMin(p), 3);
    EXPECT_EQ(c.FacciaOppostaDistMax(p), 2);
    // Not on a side edge: the face opposite the nearest side face.
    EXPECT_EQ(c.FacciaOppostaDistMin(cPoint3D(1, 0.1, 0.5)), 3);
}

TEST(cPrismaDistanze, PuntiSulleFacce)
{
    const cPrisma c = Cubo();
    AttesoPunto(c.PuntoSuFaccia(cPoint3D(0.3, 0.4, 3), 5), {0.3, 0.4, 1}, 1e-12);
    AttesoPunto(c.PuntoSuFaccia(cPoint3D(7, 0.4, 0.2), 4), {0, 0.4, 0.2}, 1e-12);
    EXPECT_EQ(c.FacciaContieneProiezione(cPoint3D(0.3, 0.4, 3), 5), 1);
    EXPECT_EQ(c.FacciaContieneProiezione(cPoint3D(1.3, 0.4, 3), 5), 0);

    const cPrisma cil = Cilindro();
    AttesoPunto(cil.PuntoSuFacciaCil(cPoint3D(0.2, 0.1, 3), 0, 0), {0.2, 0.1, 0}, 1e-9);
    AttesoPunto(cil.PuntoSuFacciaCil(cPoint3D(3, 0, 1), 2, 0), {1, 0, 1}, 1e-9);  // outside: nearest
    AttesoPunto(cil.PuntoSuFacciaCil(cPoint3D(0.5, 0, 1), 2, 0), {-1, 0, 1}, 1e-9);
    AttesoPunto(cil.PuntoSuFacciaCil(cPoint3D(0.5, 0, 1), 2, 1), {1, 0, 1}, 1e-9);
}

TEST(cPrismaDistanze, DistanzaDelCilindro)
{
    const cPrisma cil = Cilindro();
    struct Caso {
        cPoint3D p;
        int trovato, faccia;
        double d;
    };
    const Caso casi[] = {
        {{0.2, 0.2, 1}, 1, 7, 0.0},   // inside: the face is not written
        {{0.5, 0, 3}, 1, 1, 1.0},     // beyond the second base, within the radius
        {{0.5, 0, -0.5}, 1, 0, 0.5},  // beyond the first base
        {{2, 0, 3}, 0, 7, 0.0},       // beyond a base and outside the radius
        {{3, 0, 1}, 1, -1, 2.0},      // beside the lateral surface: its distance
    };
    for (const Caso& k : casi) {
        int t = -5, f = 7;
        EXPECT_NEAR(cil.DistanzaPunto(k.p, t, &f), k.d, 1e-12) << k.p.x << " " << k.p.z;
        EXPECT_EQ(t, k.trovato);
        EXPECT_EQ(f, k.faccia);
    }
}

TEST(cPrismaDistanze, PrismaVicinoEFacceParallele)
{
    cPrisma v[3] = {Cubo(), Cubo(), Cubo()};
    v[1] += cPoint3D(3, 0, 0);
    v[2] += cPoint3D(0, 0, 5);
    const cPrisma r = GetPrismaVicino(v, 3, cPoint3D(0.5, 0.5, 3.8));
    EXPECT_EQ(r.Zmin(), 5.0);
    EXPECT_TRUE(GetPrismaVicino(v, 3, cPoint3D(10, 10, 1)).IsNull());

    const cPrisma c = Cubo();
    const cPiano orizzontale(cPoint3D(0, 0, 1), cPoint3D(0, 0, 7));
    const Lista<int> l = c.GetFacceParalleleToll(orizzontale);
    ASSERT_EQ(l.count, 2);
    EXPECT_EQ(l[0], 0);
    EXPECT_EQ(l[1], 5);
    const double zero = 0.0;
    EXPECT_EQ(c.GetFacceParalleleToll(orizzontale, &zero).count, 0);
}

// Independent distance of a point from a convex prism with planar faces: 0 inside; otherwise
// the smallest distance to the plane of a face whose outline holds the point's projection.
struct Faccia {
    std::vector<cPoint3D> v;
    cPoint3D n;  // unit normal
};

std::vector<Faccia> Facce(const cPrisma& s)
{
    std::vector<std::vector<cPoint3D>> f{s.base1};
    for (int i = 0; i < s.n; ++i) {
        const int j = (i + 1) % s.n;
        f.push_back({s.base1[i], s.base1[j], s.base2[j], s.base2[i]});
    }
    f.push_back(s.base2);
    std::vector<Faccia> r;
    for (const std::vector<cPoint3D>& v : f) {
        cPoint3D nw;  // Newell's normal
        for (size_t k = 0; k < v.size(); ++k) {
            const cPoint3D& a = v[k];
            const cPoint3D& b = v[(k + 1) % v.size()];
            nw = nw + cPoint3D((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
        }
        r.push_back({v, nw.Vers()});
    }
    return r;
}

double Riferimento(const std::vector<Faccia>& facce, const cPoint3D& g, const cPoint3D& p, int& trovato)
{
    bool dentro = true;
    for (const Faccia& f : facce) {
        const double sp = f.n * (p - f.v[0]);
        const double sg = f.n * (g - f.v[0]);
        if (sp * sg < 0.0) dentro = false;
    }
    trovato = 0;
    if (dentro) {
        trovato = 1;
        return 0.0;
    }
    double best = 1e30;
    for (const Faccia& f : facce) {
        const double h = f.n * (p - f.v[0]);
        const cPoint3D q = p - f.n * h;
        bool tiene = true;
        double verso = 0.0;
        for (size_t k = 0; k < f.v.size() && tiene; ++k) {
            const cPoint3D e = f.v[(k + 1) % f.v.size()] - f.v[k];
            const cPoint3D w = q - f.v[k];
            const double c = f.n * cPoint3D(e.y * w.z - e.z * w.y, e.z * w.x - e.x * w.z, e.x * w.y - e.y * w.x);
            if (verso == 0.0) verso = c;
            else if (c * verso < 0.0) tiene = false;
        }
        if (!tiene) continue;
        trovato = 1;
        best = std::min(best, std::fabs(h));
    }
    return trovato ? best : 0.0;
}

TEST(cPrismaDistanze, DistanzeCasualiComeFacciaPerFaccia)
{
    // An oblique prism on a convex pentagon.
    const cPoint3D b[5] = {{0, 0, 0}, {2, -0.5, 0}, {3, 1, 0}, {1.5, 2.5, 0}, {-0.5, 1.5, 0}};
    const cPrisma s(b, 5, cPoint3D(0.3, 0.2, 1), 2.0);
    const std::vector<Faccia> facce = Facce(s);
    cPoint3D g;
    for (const cPoint3D& v : s.base1) g = g + v * 0.1;
    for (const cPoint3D& v : s.base2) g = g + v * 0.1;
    std::mt19937 gen(43);
    std::uniform_real_distribution<double> x(-2, 5), z(-2, 4);
    int dentro = 0, fuori = 0, lontani = 0;
    for (int k = 0; k < 1000; ++k) {
        const cPoint3D p(x(gen), x(gen) - 1.0, z(gen));
        int t = -1, tr = -1;
        const double d = s.DistanzaPunto(p, t);
        const double r = Riferimento(facce, g, p, tr);
        EXPECT_EQ(t, tr) << p.x << " " << p.y << " " << p.z;
        EXPECT_NEAR(d, r, 1e-9) << p.x << " " << p.y << " " << p.z;
        if (r == 0.0 && tr) ++dentro;
        else if (tr) ++fuori;
        else ++lontani;
    }
    // The sample reaches all three kinds of point.
    EXPECT_GT(dentro, 0);
    EXPECT_GT(fuori, 0);
    EXPECT_GT(lontani, 0);
}

} // namespace
