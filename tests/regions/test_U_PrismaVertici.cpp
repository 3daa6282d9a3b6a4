/*
 * Checks cPrisma's edge and vertex queries on the shared unit cube, a box, a triangular prism and
 * the shared cylinder. The queries covered are single edges by index, the edge nearest a point,
 * the edge holding a point, a face's edges and vertex indices, vertex tests, nearest vertices and
 * extents. Cases that pass bad indices install RecordingDiagnostics so the reports can be counted.
 * In GetSpigolo's numbering the four first-base edges come before the side edges.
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

// A right triangle with legs 2 along x and 1 along y, raised 1 along z: a base with only three
// sides.
cPrisma Triangolare()
{
    const cPoint3D b[3] = {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}};
    return cPrisma(b, 3, cPoint3D(0, 0, 1), 1.0);
}

TEST(cPrismaVertici, SpigoliSingoli)
{
    const cPrisma c = Cubo();
    const cSegmento3D l = c.SpigoloLat(2);
    AttesoPunto(l.P1, {1, 1, 0});
    AttesoPunto(l.P2, {1, 1, 1});
    // Edge 3 of the second base wraps from vertex 3 back to vertex 0, so it runs from (0,1,1) to
    // (0,0,1).
    const cSegmento3D u = c.SpigoloBase(3, 1);
    AttesoPunto(u.P1, {0, 1, 1});
    AttesoPunto(u.P2, {0, 0, 1});
    // An index outside the base, or a solid without vertices: an empty segment, reported.
    RecordingDiagnostics diag;
    // Each of the three bad calls reports once: index 4 is one past the cube's 4 base vertices, -1
    // is below 0, and the cylinder has no base vertices.
    EXPECT_EQ(c.SpigoloLat(4).Norm(), 0.0);
    EXPECT_EQ(c.SpigoloBase(-1, 0).Norm(), 0.0);
    EXPECT_EQ(Cilindro().SpigoloBase(0, 1).Norm(), 0.0);
    EXPECT_EQ(diag.reports.size(), 3U);
}

TEST(cPrismaVertici, SpigoloVicino)
{
    const cPrisma c = Cubo();
    // The point lies 0.1 off in y and 0.05 off in z from the bottom edge along x, closer to it
    // than to any other edge.
    const cSegmento3D s = c.GetSpigoloVicino(cPoint3D(0.5, -0.1, 0.05));
    AttesoPunto(s.P1, {0, 0, 0});
    AttesoPunto(s.P2, {1, 0, 0});
    // Only the side edges: the nearest is the one at (0, 0).
    const cSegmento3D l = c.GetSpigoloVicino(cPoint3D(0.2, -0.1, 0.5), 1);
    AttesoPunto(l.P1, {0, 0, 0});
    AttesoPunto(l.P2, {0, 0, 1});
    // Beyond the ends of every edge: no edge, although edges lie near.
    const cSegmento3D n = c.GetSpigoloVicino(cPoint3D(1.1, 1.1, 1.1));
    // A zero-length segment is how "no edge found" comes back.
    EXPECT_EQ(n.Norm(), 0.0);
}

TEST(cPrismaVertici, SpigoloPerUnPunto)
{
    const cPrisma c = Cubo();
    struct Caso {
        cPoint3D p;
        int entro;
        int atteso;
    };
    // With entro 0 a point on an edge's prolongation counts, with entro 1 it must lie within the
    // edge; the result is the edge number, or -1 when none holds the point.
    const Caso casi[] = {
        {{1.5, 1e-7, 0}, 0, 0},    // on the prolongation of edge 0
        {{1.5, 1e-7, 0}, 1, -1},   // beyond its end
        {{0, 0, 0}, 1, 0},         // a vertex: the first edge through it
        {{1, 1, 0.5}, 1, 6},       // side edge 2 comes after the 4 first-base edges
        {{0.5, 0.5, 0.5}, 0, -1},  // inside
    };
    for (const Caso& k : casi) {
        cSegmento3D s;
        EXPECT_EQ(c.GetSpigolo(k.p, &s, k.entro), k.atteso) << k.p.x << " " << k.entro;
    }
    // With the fourth argument 1 the same point gives 2, the side edge's own number, instead of 6;
    // a null segment pointer is accepted.
    EXPECT_EQ(c.GetSpigolo(cPoint3D(1, 1, 0.5), nullptr, 1, 1), 2);
}

TEST(cPrismaVertici, SpigoliEVerticiDiFaccia)
{
    const cPrisma c = Cubo();
    int n = 0;
    // The last argument 1 returns all 4 edges of side face 1, while 0 returns only its 2 side
    // edges, listed going round the face.
    const std::vector<cSegmento3D> tutti = c.GetSpigoliFaccia(1, n, 1);
    EXPECT_EQ(n, 4);
    const std::vector<cSegmento3D> lat = c.GetSpigoliFaccia(1, n, 0);
    ASSERT_EQ(n, 2);
    AttesoPunto(lat[0].P1, {1, 0, 0});
    AttesoPunto(lat[0].P2, {1, 0, 1});
    AttesoPunto(lat[1].P1, {0, 0, 1});
    AttesoPunto(lat[1].P2, {0, 0, 0});
    // A triangle has no side 3: a zero segment.
    const std::vector<cSegmento3D> t = Triangolare().GetSpigoliFaccia(0, n, 0);
    ASSERT_EQ(n, 2);
    AttesoPunto(t[0].P1, {2, 0, 0});
    AttesoPunto(t[1].P1, {0, 0, 0});
    AttesoPunto(t[1].P2, {0, 0, 0});

    struct Caso {
        int faccia;
        std::vector<int> v1, v2;
    };
    // Face 0 is the first base and face 5 the second; side face k uses base vertices k-1 and k, so
    // face 4 wraps to {3, 0}, and the second-base pair comes reversed.
    const Caso casi[] = {
        {0, {0, 1, 2, 3}, {}},
        {1, {0, 1}, {1, 0}},
        {4, {3, 0}, {0, 3}},
        {5, {}, {0, 1, 2, 3}},
    };
    for (const Caso& k : casi) {
        std::vector<int> v1, v2;
        int n1 = -1, n2 = -1;
        c.GetVertexFaccia(k.faccia, v1, n1, v2, n2);
        EXPECT_EQ(n1, static_cast<int>(k.v1.size()));
        EXPECT_EQ(n2, static_cast<int>(k.v2.size()));
        // Only the first n1 and n2 entries are compared, since the vectors may be longer than the
        // counts.
        EXPECT_EQ(std::vector<int>(v1.begin(), v1.begin() + n1), k.v1);
        EXPECT_EQ(std::vector<int>(v2.begin(), v2.begin() + n2), k.v2);
    }
    EXPECT_EQ(c.IsBase(0), 1);
    EXPECT_EQ(c.IsBase(5), 1);
    EXPECT_EQ(c.IsBase(3), 0);
    EXPECT_EQ(Cilindro().IsBase(1), 1);
}

TEST(cPrismaVertici, Vertici)
{
    const cPrisma c = Cubo();
    int base = -1;
    // The flag is 0 for a vertex of the second base (z = 1) and 1 for one of the first base (z =
    // 0).
    EXPECT_EQ(c.IsVertice(cPoint3D(1, 1, 1), &base), 1);
    EXPECT_EQ(base, 0);
    EXPECT_EQ(c.IsVertice(cPoint3D(1, 1, 0), &base), 1);
    EXPECT_EQ(base, 1);
    EXPECT_EQ(c.IsVertice(cPoint3D(1, 1, 0.5)), 0);
    // A flat prism: both bases hold the point; the first base is reported.
    const cPrisma piatto = Scatola(1, 1, 0);
    EXPECT_EQ(piatto.IsVertice(cPoint3D(1, 0, 0), &base), 1);
    EXPECT_EQ(base, 1);

    AttesoPunto(c.VerticeVicino(cPoint3D(0.9, 0.1, 0.2)), {1, 0, 0});
    AttesoPunto(c.VerticeVicino(cPoint3D(0.1, 0.9, 0.8)), {0, 1, 1});
    // A prism with no vertices gives the origin.
    AttesoPunto(cPrisma().VerticeVicino(cPoint3D(3, 3, 3)), {0, 0, 0});

    const cPrisma cil = Cilindro();
    int f = 0;
    // IsVerticeCil also accepts a point on the lateral surface, which IsVertice does not.
    EXPECT_EQ(cil.IsVerticeCil(cPoint3D(0, 1, 1), &f), 1);  // halfway up the lateral surface
    EXPECT_EQ(f, 1);
    EXPECT_EQ(cil.IsVertice(cPoint3D(0.5, 0, 1)), 0);
    AttesoPunto(cil.VerticeVicino(cPoint3D(2, 0, -1)), {1, 0, 0}, 1e-9);
    AttesoPunto(cil.VerticeVicinoCil(cPoint3D(0, -3, 2.5)), {0, -1, 2}, 1e-9);
}

TEST(cPrismaVertici, Estensioni)
{
    cPoint3D a, b;
    cPrisma s = Scatola(2, 3, 4);
    s += cPoint3D(1, -1, 0.5);
    // The returned value equals the top z after the shift, 0.5 + 4.
    EXPECT_DOUBLE_EQ(s.Dim(a, b), 4.5);
    AttesoPunto(a, {1, -1, 0.5});
    AttesoPunto(b, {3, 2, 4.5});
    // A cylinder along x: its axis ends only, the radius is not added.
    const cPrisma cil(cPoint3D(0, 2, 3), cPoint3D(5, 2, 3), 1.0);
    EXPECT_EQ(cil.Ymin(), cil.Ymax());
    EXPECT_EQ(cil.Zmin(), 3.0);
    EXPECT_EQ(cil.Zmax(), 3.0);
    EXPECT_EQ(cil.Xmax(), 5.0);
    const cPrisma vuoto;
    // With no vertices the extents keep their start values, the minimum at 1e20 and the maximum at
    // -1e20.
    EXPECT_EQ(vuoto.Xmin(), 1e20);
    EXPECT_EQ(vuoto.Zmax(), -1e20);
    // The point at x = 1 is equally far from both ends and the first end wins; at x = 1.1 the
    // second end is nearer.
    AttesoPunto(EstremoVicino(cSegmento3D(cPoint3D(0, 0, 0), cPoint3D(2, 0, 0)), cPoint3D(1, 5, 0)), {0, 0, 0});
    AttesoPunto(EstremoVicino(cSegmento3D(cPoint3D(0, 0, 0), cPoint3D(2, 0, 0)), cPoint3D(1.1, 5, 0)), {2, 0, 0});
}

} // namespace
