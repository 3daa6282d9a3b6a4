/*
 * Tests the intersection queries of cPoligono3D: a segment against a polygon's plane and interior,
 * and two polygons that cross, touch or share a plane. It also covers sides built from a vertex
 * list, merging an adjacent polygon and meshing into elements. Results come back through
 * out-parameters whose counts and vectors are checked. ExpectSegmento accepts either end order,
 * since only where the segment lies is under test.
 */
#include "polygons/U_Poligono3D.h"

#include "polygons/U_ListaPol.h"
#include "polygons/U_Poligono.h"
#include "tests/polygons/Aiuti3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using aiuti3d::ExpectPunto;
using aiuti3d::P3;
using aiuti3d::Punti3;

// The segment's ends, in either order.
void ExpectSegmento(const cSegmento3D& s, const cPoint3D& a, const cPoint3D& b)
{
    // Each end must be within 1e-9 of its expected point, in direct or swapped order.
    const bool diretto = (s.P1 - a).Norm() < 1e-9 && (s.P2 - b).Norm() < 1e-9;
    const bool inverso = (s.P1 - b).Norm() < 1e-9 && (s.P2 - a).Norm() < 1e-9;
    EXPECT_TRUE(diretto || inverso) << s.P1.x << "," << s.P1.y << "," << s.P1.z << " - " << s.P2.x
                                    << "," << s.P2.y << "," << s.P2.z;
}

const Punti3 kQuadrato = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

} // namespace

// ================================================================ with a segment

TEST(Poligono3DIntersezioni, SegmentAgainstAPolygon)
{
    const cPoligono3D q = P3(kQuadrato);
    // Each case holds the segment's ends, the expected return, the crossing point S with the
    // plane, and whether S lies inside the square.
    struct Caso {
        cPoint3D a, b;
        int risultato;
        cPoint3D S;
        int dentro;
    };
    const std::vector<Caso> casi = {
        {{0.5, 0.5, -1}, {0.5, 0.5, 1}, 1, {0.5, 0.5, 0}, 1},
        {{2, 0.5, -1}, {2, 0.5, 1}, 0, {2, 0.5, 0}, 0},   // the crossing is still returned
        {{0.5, 0.5, 0}, {0.5, 0.5, 3}, 1, {0.5, 0.5, 0}, 1},
        {{0.5, 0.5, 3}, {1, 0, 0}, 1, {1, 0, 0}, 1},       // an end on a vertex
    };
    // S starts at (9,9,9), so a case that failed to write it would show up; nc stays 0 for every
    // segment that crosses the plane.
    for (const Caso& c : casi) {
        cPoint3D S(9, 9, 9);
        int dentro = -1;
        int nc = -1;
        EXPECT_EQ(q.Intersezione(cSegmento3D(c.a, c.b), S, nullptr, dentro, nc), c.risultato);
        ExpectPunto(S, c.S);
        EXPECT_EQ(dentro, c.dentro);
        EXPECT_EQ(nc, 0);
    }
    // Both ends on one side: nothing is touched.
    cPoint3D S(9, 9, 9);
    int dentro = 7;
    int nc = 7;
    // Both ends have positive z, so the segment misses the plane: the call returns 0 and writes
    // neither S nor dentro.
    EXPECT_EQ(q.Intersezione(cSegmento3D(cPoint3D(0, 0, 1), cPoint3D(1, 1, 2)), S, nullptr, dentro, nc), 0);
    EXPECT_EQ(S, cPoint3D(9, 9, 9));
    EXPECT_EQ(dentro, 7);
    // A segment in the plane: its chord inside.
    std::vector<cSegmento3D> corde;
    // A segment lying in z = 0 is clipped to the square, giving the chord from x = 0 to x = 1 at y
    // = 0.5, with nc 1 and dentro 0.
    EXPECT_EQ(q.Intersezione(cSegmento3D(cPoint3D(-1, 0.5, 0), cPoint3D(2, 0.5, 0)), S, &corde, dentro, nc), 1);
    EXPECT_EQ(nc, 1);
    EXPECT_EQ(dentro, 0);
    ASSERT_EQ(corde.size(), 1u);
    ExpectSegmento(corde[0], cPoint3D(0, 0.5, 0), cPoint3D(1, 0.5, 0));
    EXPECT_EQ(q.Intersezione(cSegmento3D(cPoint3D(-1, 3, 0), cPoint3D(2, 3, 0)), S, &corde, dentro, nc), 0);
    EXPECT_EQ(corde.size(), 1u) << "an empty result leaves the output alone";
}

// ================================================================ with another polygon

TEST(Poligono3DIntersezioni, PolygonCrossingThePlane)
{
    const cPoligono3D p = P3(kQuadrato);
    std::vector<cSegmento3D> seg;
    int np = -1, ns = -1, npol = -1;
    // A vertical square in y = 0.5, spanning z from -0.5 to 0.5, cuts z = 0 along y = 0.5; clipped
    // by both outlines, the common segment runs x from 0 to 1.
    const cPoligono3D attraverso = P3({{0, 0.5, -0.5}, {1, 0.5, -0.5}, {1, 0.5, 0.5}, {0, 0.5, 0.5}});
    EXPECT_EQ(p.Intersezione(attraverso, nullptr, &seg, nullptr, np, ns, npol), 1);
    EXPECT_EQ(ns, 1);
    EXPECT_EQ(np, 0);
    ASSERT_EQ(seg.size(), 1u);
    ExpectSegmento(seg[0], cPoint3D(0, 0.5, 0), cPoint3D(1, 0.5, 0));

    // The common line crosses both polygons, but over x in [0, 1] and [2, 3]: nothing is common.
    const cPoligono3D accanto = P3({{2, 0.5, -0.5}, {3, 0.5, -0.5}, {3, 0.5, 0.5}, {2, 0.5, 0.5}});
    seg.clear();
    EXPECT_EQ(p.Intersezione(accanto, nullptr, &seg, nullptr, np, ns, npol), 0);
    EXPECT_EQ(ns, 0);
    EXPECT_TRUE(seg.empty());
    // Partly overlapping stretches: the common part.
    const cPoligono3D mezzo = P3({{0.5, 0.5, -0.5}, {3, 0.5, -0.5}, {3, 0.5, 0.5}, {0.5, 0.5, 0.5}});
    // On the common line mezzo covers x in [0.5, 3], so the overlap with [0, 1] is [0.5, 1].
    EXPECT_EQ(p.Intersezione(mezzo, nullptr, &seg, nullptr, np, ns, npol), 1);
    ASSERT_EQ(seg.size(), 1u);
    ExpectSegmento(seg[0], cPoint3D(0.5, 0.5, 0), cPoint3D(1, 0.5, 0));
    // Wholly above: nothing.
    EXPECT_EQ(p.Intersezione(P3({{0, 0, 1}, {1, 0, 1}, {0, 1, 2}}), nullptr, &seg, nullptr, np, ns, npol), 0);
}

TEST(Poligono3DIntersezioni, PolygonTouchingThePlane)
{
    const cPoligono3D p = P3(kQuadrato);
    std::vector<cPoint3D> punti;
    std::vector<cSegmento3D> seg;
    int np = -1, ns = -1, npol = -1;
    // Standing on the plane along its side 0 -> 1, inside p.
    const cPoligono3D lato01 = P3({{0.2, 0.5, 0}, {0.8, 0.5, 0}, {0.8, 0.5, 1}, {0.2, 0.5, 1}});
    // A side lying in p's plane is reported as one segment, not as its two end points, so np stays
    // 0.
    EXPECT_EQ(p.Intersezione(lato01, &punti, &seg, nullptr, np, ns, npol), 1);
    EXPECT_EQ(ns, 1);
    EXPECT_EQ(np, 0) << "no point reported";
    ExpectSegmento(seg.at(0), cPoint3D(0.2, 0.5, 0), cPoint3D(0.8, 0.5, 0));
    // Standing on its closing side 3 -> 0.
    const cPoligono3D lato30 = P3({{0.2, 0.5, 0}, {0.2, 0.5, 1}, {0.8, 0.5, 1}, {0.8, 0.5, 0}});
    seg.clear();
    // Here the in-plane side is the closing side from vertex 3 back to vertex 0, so it runs from
    // (0.8,0.5,0) to (0.2,0.5,0).
    EXPECT_EQ(p.Intersezione(lato30, &punti, &seg, nullptr, np, ns, npol), 1);
    EXPECT_EQ(ns, 1);
    ExpectSegmento(seg.at(0), cPoint3D(0.8, 0.5, 0), cPoint3D(0.2, 0.5, 0));
    // A side in the plane that sticks out of p: the part inside.
    const cPoligono3D lungo = P3({{-1, 0.5, 0}, {2, 0.5, 0}, {2, 0.5, 1}});
    seg.clear();
    EXPECT_EQ(p.Intersezione(lungo, &punti, &seg, nullptr, np, ns, npol), 1);
    ExpectSegmento(seg.at(0), cPoint3D(0, 0.5, 0), cPoint3D(1, 0.5, 0));
    // Two vertices on the plane, not joined by a side: reported as points.
    const cPoligono3D punte = P3({{0.2, 0.2, 0}, {0.5, 0.3, 1}, {0.8, 0.8, 0}, {0.3, 0.6, 1}});
    punti.clear();
    // Vertices 0 and 2 touch z = 0 inside p, and no side joins them in the plane, so each is
    // reported as a point, in vertex order.
    EXPECT_EQ(p.Intersezione(punte, &punti, &seg, nullptr, np, ns, npol), 1);
    EXPECT_EQ(np, 2);
    EXPECT_EQ(ns, 0);
    ASSERT_EQ(punti.size(), 2u);
    EXPECT_EQ(punti[1], cPoint3D(0.8, 0.8, 0));
    // One vertex on the plane, inside or outside p.
    punti.clear();
    EXPECT_EQ(p.Intersezione(P3({{0.5, 0.5, 0}, {1, 1, 1}, {0, 1, 1}}), &punti, &seg, nullptr, np, ns, npol), 1);
    EXPECT_EQ(np, 1);
    EXPECT_EQ(punti.at(0), cPoint3D(0.5, 0.5, 0));
    // A touching vertex outside p gives nothing, and np is reset to 0.
    EXPECT_EQ(p.Intersezione(P3({{5, 5, 0}, {6, 6, 1}, {5, 6, 1}}), &punti, &seg, nullptr, np, ns, npol), 0);
    EXPECT_EQ(np, 0);
}

TEST(Poligono3DIntersezioni, PolygonsInOnePlane)
{
    const cPoligono3D p = P3({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    std::vector<cPoligono3D> pol;
    int np = -1, ns = -1, npol = -1;
    const Punti3 sopra = {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}};
    // The coplanar squares overlap in the unit square from (1,1) to (2,2), which is returned as
    // one polygon of area 1.
    EXPECT_EQ(p.Intersezione(P3(sopra), nullptr, nullptr, &pol, np, ns, npol), 1);
    EXPECT_EQ(npol, 1);
    ASSERT_EQ(pol.size(), 1u);
    EXPECT_NEAR(pol[0].Area(), 1.0, 1e-12);
    // The same square wound the other way gives the same overlap.
    Punti3 inverso(sopra.rbegin(), sopra.rend());
    pol.clear();
    EXPECT_EQ(p.Intersezione(P3(inverso), nullptr, nullptr, &pol, np, ns, npol), 1);
    ASSERT_EQ(pol.size(), 1u);
    EXPECT_NEAR(pol[0].Area(), 1.0, 1e-12);
    EXPECT_EQ(p.Intersezione(P3({{5, 5, 0}, {6, 5, 0}, {6, 6, 0}}), nullptr, nullptr, &pol, np, ns, npol), 0);
    EXPECT_EQ(npol, 0);
}

TEST(Poligono3DIntersezioni, SidesOfTheOtherPolygonFromAVertexList)
{
    // With wrap-around, the list {0,1,3,4} forms the sides 0-1, 3-4 and 4-0, uses up every entry,
    // and the first entry is expected at -1 afterwards.
    const cPoligono3D q = P3({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 5}});
    int lista[] = {0, 1, 3, 4};
    int ns = 0, rimasti = 0;
    const std::vector<cSegmento3D> s = q.GetSegmentiFromPoint(q, 4, lista, ns, rimasti);
    EXPECT_EQ(ns, 3) << "0-1, 3-4 and the closing side 4-0";
    EXPECT_EQ(rimasti, 0);
    EXPECT_EQ(lista[0], -1);
    int sparsi[] = {0, 2};
    // Vertices 0 and 2 are not adjacent, so no side forms and both entries remain.
    EXPECT_TRUE(q.GetSegmentiFromPoint(q, 2, sparsi, ns, rimasti).empty());
    EXPECT_EQ(rimasti, 2);
    // Lati lists all five sides, the last one closing back to vertex 0.
    const Lista<cSegmento3D> lati = q.Lati();
    ASSERT_EQ(lati.count, 5);
    EXPECT_EQ(lati[4].P2, cPoint3D(0, 0, 0));
}

// ================================================================ merging

TEST(Poligono3DIntersezioni, MergingAnAdjacentPolygon)
{
    cPoligono3D a = P3({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    // Two unit squares sharing the side x = 1 merge into a six-vertex outline of area 2, and the
    // ends of the shared side remain as vertices.
    EXPECT_EQ(a.SommaAdiacenti(P3({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}})), 1);
    EXPECT_EQ(a.NPoint(), 6);
    EXPECT_NEAR(a.Area(), 2.0, 1e-12);
    EXPECT_GE(a.PuntoEsiste(cPoint3D(1, 0, 0), 1e-8), 0) << "the shared side's ends stay";

    // A neighbour whose side covers part of ours: the vertex is inserted first.
    cPoligono3D b = P3({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    // The neighbour's side from (2,0) to (2,1) covers only half of b's side x = 2; the merged area
    // is 4 + 1 = 5.
    EXPECT_EQ(b.SommaAdiacenti(P3({{2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}})), 1);
    EXPECT_NEAR(b.Area(), 5.0, 1e-12);

    // Wound the other way the free sides do not chain: nothing merged, and the call ends.
    cPoligono3D c = P3({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    EXPECT_EQ(c.SommaAdiacenti(P3({{1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}})), 0);
    EXPECT_EQ(c.NPoint(), 4);
    cPoligono3D d = P3(kQuadrato);
    EXPECT_EQ(d.SommaAdiacenti(P3({{5, 0, 0}, {6, 0, 0}, {6, 1, 0}})), 0) << "no shared side";
    // Merging a polygon with itself shares every side, so no free side is left and the call
    // returns 0.
    EXPECT_EQ(d.SommaAdiacenti(d), 0) << "every side shared";
}

// ================================================================ meshing

TEST(Poligono3DIntersezioni, Meshing)
{
    const cPoligono3D q = P3({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    int n = 0;
    // Meshed in z = 0, the unit square gives two triangles that use only its corners.
    const std::vector<cPoligono3D> t = q.MeshPoligono(n, Piano(0.0));
    ASSERT_EQ(n, 2);
    for (const cPoligono3D& e : t) {
        ASSERT_EQ(e.NPoint(), 3);
        for (int k = 0; k < 3; ++k)
            EXPECT_GE(q.PuntoEsiste(e[k], 1e-12), 0) << "the square's own vertices";
    }
    // A tilted L meshed in its own plane: the elements lie on it and cover it.
    const double s = std::sqrt(0.5);
    // This is the plan L of area 300 (a 20x20 square minus a 10x10 corner) turned 45° about the x
    // axis: each plan y becomes y·s in both y and z, which keeps lengths.
    const cPoligono3D elle = P3({{0, 0, 0}, {20, 0, 0}, {20, 10 * s, 10 * s}, {10, 10 * s, 10 * s},
                                 {10, 20 * s, 20 * s}, {0, 20 * s, 20 * s}});
    const ListaPol3D m = elle.MeshPoligono();
    ASSERT_GE(m.count, 4);
    cPiano piano;
    ASSERT_EQ(elle.IsComplanare(&piano), 1);
    double area = 0.0;
    // Every element vertex must satisfy the L's plane equation, and the element areas must add up
    // to 300.
    for (int i = 0; i < m.count; ++i) {
        for (int k = 0; k < m[i]->NPoint(); ++k)
            EXPECT_NEAR(piano.DValue((*m[i])[k], 0.0), 0.0, 1e-9);
        area += m[i]->Area();
    }
    EXPECT_NEAR(area, 300.0, 1e-9);
}
