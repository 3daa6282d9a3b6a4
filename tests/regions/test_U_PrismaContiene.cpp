/*
 * Tests point and solid containment in cPrisma: ContieneGen and Contiene against the quicker
 * FastContiene on the unit cube, oblique and degenerate prisms, one solid inside another, the face
 * holding a point along a direction, the piecewise test for an L-shaped concave prism, and a
 * random check of convex oblique prisms against their own face planes. The random part uses a
 * fixed-seed std::mt19937, so each run sees the same 500 prisms and points.
 */
#include "regions/U_Prisma.h"

#include "geometry/U_Numerici.h"
#include "tests/regions/AiutiPrisma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using aiutiprisma::Cubo;

TEST(cPrismaContiene, CuboComeTabella)
{
    const cPrisma c = Cubo();
    struct Caso {
        cPoint3D p;
        int gen, fast;
    };
    // FastContiene still accepts points above or below the cube along z (z = 1.5, 7, -1e-5) and
    // rejects only the one beside it at x = 1.5; ContieneGen allows no 1e-5 below the base.
    const Caso casi[] = {
        {{0.5, 0.5, 0.5}, 1, 1}, {{0, 0, 0}, 1, 1},     {{1, 0.5, 0.5}, 1, 1},   {{0.5, 0.5, 1}, 1, 1},
        {{0.5, 0.5, 1.5}, 0, 1}, {{1.5, 0.5, 0.5}, 0, 0}, {{0.5, 0.5, 7}, 0, 1}, {{0.5, 0.5, -1e-5}, 0, 1},
    };
    for (const Caso& k : casi) {
        EXPECT_EQ(c.ContieneGen(k.p), k.gen) << k.p.x << " " << k.p.y << " " << k.p.z;
        EXPECT_EQ(c.Contiene(k.p), k.gen);
        EXPECT_EQ(c.FastContiene(k.p), k.fast) << k.p.x << " " << k.p.y << " " << k.p.z;
    }
    // For the cylinder FastContiene accepts even a point 50 from the axis.
    EXPECT_EQ(aiutiprisma::Cilindro().FastContiene(cPoint3D(50, 0, 0)), 1);
    // A default cPrisma contains nothing.
    EXPECT_EQ(cPrisma().ContieneGen(cPoint3D()), 0);
    EXPECT_EQ(c.FValueBasiConc(cPoint3D(0.5, 0.5, 0.5)), 0);
    EXPECT_EQ(c.FValueBasiConc(cPoint3D(0.5, 0.5, 2)), 1);
}

TEST(cPrismaContiene, PrismaObliquoESpigoloNullo)
{
    // Sheared by 2 in x over a height of 1: the side edges do not all span a point near x = 0.
    const cPoint3D base[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // The second base is the first moved by (2, 0, 1), so at height z the section spans x from 2z
    // to 2z + 1: at z = 0.1 it is [0.2, 1.2], holding x = 0.5; at z = 0.9 it is [1.8, 2.8],
    // holding 2.5 but not 0.5.
    const cPrisma p(base, 4, cPoint3D(2, 0, 1), 1.0);
    EXPECT_EQ(p.ContieneGen(cPoint3D(0.5, 0.5, 0.1)), 1);
    EXPECT_EQ(p.ContieneGen(cPoint3D(2.5, 0.5, 0.9)), 1);
    EXPECT_EQ(p.ContieneGen(cPoint3D(0.5, 0.5, 0.9)), 0);
    EXPECT_EQ(p.ContieneGen(cPoint3D(2.5, 0.5, 1.0001)), 0);
    // One side edge of zero length: the section never has four vertices.
    const cPoint3D sopra[4] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const cPrisma q(base, sopra, 4);
    EXPECT_EQ(q.ContieneGen(cPoint3D(0.9, 0.9, 0.5)), 0);
}

TEST(cPrismaContiene, SolidoInSolido)
{
    const cPrisma grande = aiutiprisma::Scatola(2, 2, 2);
    cPrisma piccolo = Cubo();
    piccolo += cPoint3D(0.5, 0.5, 0.5);
    // The cube shifted by 0.5 sits inside the 2 by 2 by 2 box; shifted a further 1.5 it reaches x
    // = 3 and sticks out.
    EXPECT_EQ(grande > piccolo, 1);
    piccolo += cPoint3D(1.5, 0, 0);
    EXPECT_EQ(grande > piccolo, 0);
    EXPECT_EQ(grande > cPrisma(), 1);
    const cPrisma c = Cubo();
    // A cylinder on the line x = y = 0.5 fits with radius 0.4 but not 0.6, since 0.5 + 0.6 > 1.
    EXPECT_EQ(c > cPrisma(cPoint3D(0.5, 0.5, 0.1), cPoint3D(0.5, 0.5, 0.9), 0.4), 1);
    EXPECT_EQ(c > cPrisma(cPoint3D(0.5, 0.5, 0.1), cPoint3D(0.5, 0.5, 0.9), 0.6), 0);
    // A cylinder inside a cylinder.
    EXPECT_EQ(aiutiprisma::Cilindro() > cPrisma(cPoint3D(0, 0, 0.5), cPoint3D(0, 0, 1.5), 0.5), 1);
}

TEST(cPrismaContiene, FacciaLungoUnaDirezione)
{
    const cPrisma c = Cubo();
    const cPoint3D z(0, 0, 1), x(1, 0, 0);
    // A point on the bottom edge of side 1 lies on faces 0 and 1.
    EXPECT_EQ(c.FacciaContiene(cPoint3D(0.5, 0, 0), nullptr), 0);
    EXPECT_EQ(c.FacciaContiene(cPoint3D(0.5, 0, 0), &z), 0);
    EXPECT_EQ(c.FacciaContiene(cPoint3D(0.5, 0, 0), &x), -1);
    EXPECT_EQ(c.FacciaContiene(cPoint3D(1, 0.5, 0.5), &x), 2);
    EXPECT_EQ(c.FacciaContiene(cPoint3D(1, 0.5, 0.5), &z), -1);
    EXPECT_EQ(c.FacciaContiene(cPoint3D(0.5, 0.5, 1), &z), 5);
}

TEST(cPrismaContiene, PrismaConcavoPezzoPerPezzo)
{
    const cPoint3D l[6] = {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};
    const cPrisma p(l, 6, cPoint3D(0, 0, 1), 2.0);
    // (2.5, 0.5) and (0.5, 2.5) lie in the two arms of the L; (2, 2) lies in its notch.
    EXPECT_EQ(p.ContieneConcavo(cPoint3D(2.5, 0.5, 1)), 1);
    EXPECT_EQ(p.ContieneConcavo(cPoint3D(0.5, 2.5, 1)), 1);
    EXPECT_EQ(p.ContieneConcavo(cPoint3D(2, 2, 1)), 0);
    // The bases are not tested.
    EXPECT_EQ(p.ContieneConcavo(cPoint3D(0.5, 0.5, 9)), 1);
    // For a convex prism the piecewise test answers 0 even at the centre.
    EXPECT_EQ(Cubo().ContieneConcavo(cPoint3D(0.5, 0.5, 0.5)), 0);
}

// A convex prism of k vertices in a random frame, its second base moved obliquely; and its
// faces as outward planes (point, unit normal) computed here from the vertices.
struct Casuale {
    // Built from the first base, the step d and height 1, so the second base is the first moved by
    // d.
    cPrisma prisma;
    // One (point on face, outward unit normal) pair per face: first base, second base, then each
    // side.
    std::vector<std::pair<cPoint3D, cPoint3D>> piani;
    // Bounding box of all 2k vertices, used to place sample points.
    cPoint3D pmin, pmax;
};

Casuale PrismaCasuale(std::mt19937& g)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    // u stays below 1, so k runs from 3 to 10.
    const int k = 3 + static_cast<int>(u(g) * 8);
    // A random frame.
    const cPoint3D e3 = cPoint3D(u(g) - 0.5, u(g) - 0.5, u(g) - 0.5 + 1e-3).Vers();
    const cPoint3D e1 = (e3 ^ cPoint3D(u(g) - 0.5, u(g) - 0.5, u(g) - 0.5)).Vers();
    // Already unit length, since e3 and e1 are orthogonal unit vectors.
    const cPoint3D e2 = e3 ^ e1;
    const cPoint3D c(10 * u(g) - 5, 10 * u(g) - 5, 10 * u(g) - 5);
    const double a = 0.5 + 3 * u(g), b = 0.5 + 3 * u(g);
    std::vector<cPoint3D> base;
    for (int i = 0; i < k; ++i) {
        // Vertex i takes an angle inside its own slice of the turn, kept 0.1/k of a turn from the
        // slice edges; points on an ellipse in increasing angle make a convex polygon.
        const double t = 2 * kPi * (i + 0.1 + 0.8 * u(g)) / k;
        base.push_back(c + e1 * (a * std::cos(t)) + e2 * (b * std::sin(t)));
    }
    // The step has 0.5 to 3.5 along the normal e3, so the second base leaves the first base's
    // plane, plus a shear of up to 1 along e1 and e2.
    const cPoint3D d = e3 * (0.5 + 3 * u(g)) + e1 * (2 * u(g) - 1) + e2 * (2 * u(g) - 1);
    Casuale r{cPrisma(base.data(), k, d, 1.0), {}, {}, {}};
    std::vector<cPoint3D> tutti = base;
    for (const cPoint3D& v : base) tutti.push_back(v + d);
    cPoint3D g0;
    for (const cPoint3D& v : tutti) g0 += v / static_cast<double>(tutti.size());
    const auto piano = [&](const cPoint3D& p0, const cPoint3D& p1, const cPoint3D& p2) {
        cPoint3D nn = ((p1 - p0) ^ (p2 - p0)).Vers();
        // The centroid lies inside the convex solid, so a normal pointing toward it is flipped
        // outward.
        if (nn * (g0 - p0) > 0) nn = -nn;
        r.piani.emplace_back(p0, nn);
    };
    piano(base[0], base[1], base[2]);
    piano(base[0] + d, base[1] + d, base[2] + d);
    for (int i = 0; i < k; ++i) piano(base[static_cast<size_t>(i)], base[static_cast<size_t>((i + 1) % k)], base[static_cast<size_t>(i)] + d);
    // Starts the box inverted so the first vertex sets both corners.
    r.pmin = cPoint3D(1e20, 1e20, 1e20);
    r.pmax = cPoint3D(-1e20, -1e20, -1e20);
    for (const cPoint3D& v : tutti) {
        r.pmin.Rmin(v);
        r.pmax.Rmax(v);
    }
    return r;
}

TEST(cPrismaContiene, PrismiConvessiCasualiControIPianiDelleFacce)
{
    // Fixed seed: failures reproduce exactly.
    std::mt19937 g(20261212);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    int dentro = 0, fuori = 0;
    for (int caso = 0; caso < 500; ++caso) {
        const Casuale c = PrismaCasuale(g);
        const cPoint3D lato = c.pmax - c.pmin;
        int errori = 0;
        for (int k = 0; k < 1000; ++k) {
            // Samples the bounding box grown by 20% of its size on every side, so both inside and
            // outside points occur.
            const cPoint3D p = c.pmin - lato * 0.2 + cPoint3D(lato.x * 1.4 * u(g), lato.y * 1.4 * u(g), lato.z * 1.4 * u(g));
            bool atteso = true, ambiguo = false;
            for (const auto& [q, nn] : c.piani) {
                const double s = (p - q) * nn;
                // Points within 1e-6 of a face plane are skipped, since the answer there rests on
                // tolerance.
                if (std::fabs(s) < 1e-6) ambiguo = true;
                if (s > 0) atteso = false;
            }
            if (ambiguo) continue;
            atteso ? ++dentro : ++fuori;
            // errori grows only on a mismatch, so at most three failures are reported per prism.
            if ((c.prisma.ContieneGen(p) == 1) != atteso && ++errori <= 3)
                ADD_FAILURE() << "prism " << caso << " point " << p.x << " " << p.y << " " << p.z << " expected "
                              << atteso;
        }
    }
    // Both answers occur often enough for the comparison to mean something.
    EXPECT_GT(dentro, 30000);
    EXPECT_GT(fuori, 50000);
}

} // namespace
