/*
 * Exercises cPoligono3D through gtest: building outlines from plane polygons, heights, planes and
 * index lists, editing and comparing them, finding the supporting plane with its orientation,
 * computing areas and containment, and writing and reading its binary record. Most cases build
 * polygons with aiuti3d::P3 and read them back as point vectors through Vertici3, so expectations
 * compare plain coordinate lists. Table-driven tests loop over named cases with SCOPED_TRACE or
 * streamed messages, so a failure names its case. Record tests read from in-memory FILE streams
 * made by vstest::StreamOf, and check both the byte layout and that a refused read leaves the
 * target as it was.
 */
#include "polygons/U_Poligono3D.h"

#include "polygons/U_Poligono.h"
#include "tests/geometry/FlussiProva.h"
#include "tests/polygons/Aiuti.h"
#include "tests/polygons/Aiuti3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using aiuti3d::ExpectPunto;
using aiuti3d::P3;
using aiuti3d::Punti3;
using aiuti3d::Record;
using vstest::StreamOf;

// Flattens a polygon into a point vector, so whole outlines can be compared with EXPECT_EQ and
// printed on failure.
Punti3 Vertici3(const cPoligono3D& p)
{
    return aiuti3d::Punti(p);
}

// The square of side 2 in z = 0, counter-clockwise seen from above.
const Punti3 kQuadratoZ0 = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};

} // namespace

// ================================================================ storage and construction

TEST(Poligono3DCostruzione, FromPlanePolygonsAndLists)
{
    // The plan triangle (0,0),(2,0),(0,1) serves every constructor below: a single height sets
    // every z, while the array gives one z per vertex, in vertex order.
    const cPoligono base = aiuti::Pol({{0, 0}, {2, 0}, {0, 1}});
    const double z[] = {1, 2, 3};
    EXPECT_EQ(Vertici3(cPoligono3D(base, 5.0)), (Punti3{{0, 0, 5}, {2, 0, 5}, {0, 1, 5}}));
    EXPECT_EQ(Vertici3(cPoligono3D(base, z)), (Punti3{{0, 0, 1}, {2, 0, 2}, {0, 1, 3}}));
    // With a point and a scalar, the outline is expected to come out horizontal at z = 2 for this
    // input.
    EXPECT_EQ(Vertici3(cPoligono3D(base, cPoint3D(0, 0, 1), 2.0)),
              (Punti3{{0, 0, 2}, {2, 0, 2}, {0, 1, 2}}));

    // Local coordinates of a plane: the plane x = 3 has e1 = (0, 0, -1), e2 = e3 x e1.
    const cPiano verticale(cPoint3D(3, 0, 0), cPoint3D(3, 1, 0), cPoint3D(3, 1, 1));
    // Plan coordinates are used as the plane's local coordinates: each vertex must land at x = 3,
    // and ToCLocale must map it back to its plan x and y.
    const cPoligono3D sulPiano(base, verticale);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(sulPiano[i].x, 3.0, 1e-12);
        const cPoint3D l = verticale.ToCLocale(sulPiano[i]);
        EXPECT_NEAR(l.x, base[i].x, 1e-12);
        EXPECT_NEAR(l.y, base[i].y, 1e-12);
    }

    Lista<cPoint3D> l;
    for (const cPoint3D& p : kQuadratoZ0)
        l.Add(p);
    // The indices pick and reorder list entries, so {3,1,0} gives D, B, A of the square; a count
    // of zero gives an empty polygon.
    const int idx[] = {3, 1, 0};
    EXPECT_EQ(Vertici3(cPoligono3D(l, idx, 3)), (Punti3{{0, 2, 0}, {2, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(cPoligono3D(l, idx, 0).NPoint(), 0);
}

TEST(Poligono3DCostruzione, AddClosingRuleAndEditing)
{
    // Vertex 0 sits 5e-7 above (1,1,1), so adding (1,1,1) with the check on falls inside the 1e-6
    // closing tolerance: the call returns index 0 and stores nothing.
    cPoligono3D p = P3({{1, 1, 1 + 5e-7}, {3, 1, 1}, {3, 4, 1}});
    EXPECT_EQ(p.Add(cPoint3D(1, 1, 1), 1), 0) << "within 1e-6 of vertex 0 closes the outline";
    EXPECT_EQ(p.NPoint(), 3);
    EXPECT_EQ(p[1], cPoint3D(3, 1, 1)) << "no reorientation";
    // With the flag off, the same point is appended; the call returns 4 here, starting from three
    // vertices.
    EXPECT_EQ(p.Add(cPoint3D(1, 1, 1), 0), 4) << "without the check the point is stored";

    cPoligono3D s = P3(kQuadratoZ0);
    // The reversal keeps vertex 0 in place and reverses the order of the others.
    s.OrarioToAntiorario();
    EXPECT_EQ(Vertici3(s), (Punti3{{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}})) << "A B C D -> A D C B";
    // Trace: C = (2,2,0) becomes (3,3,1) after the shift and (6,6,2) after scaling by 2; A goes
    // (0,0,0) to (1,1,1) to (2,2,2), and subtracting (2,2,2) brings it back to the origin.
    s += cPoint3D(1, 1, 1);
    s *= 2.0;
    EXPECT_EQ(s[2], cPoint3D(6, 6, 2));
    s -= cPoint3D(2, 2, 2);
    EXPECT_EQ(s[0], cPoint3D(0, 0, 0));

    cPoligono3D copia(s);
    copia = copia;
    EXPECT_EQ(Vertici3(copia), Vertici3(s)) << "self-assignment";
    // Azzera zeroes every coordinate but keeps the four vertices, while Delete empties the
    // polygon. The empty polygon's Pmin is then expected at 1e20 on each axis.
    copia.Azzera();
    EXPECT_EQ(copia.NPoint(), 4);
    EXPECT_EQ(copia[3], cPoint3D());
    copia.Delete();
    EXPECT_EQ(copia.Null(), 1);
    EXPECT_EQ(copia.Pmin(), cPoint3D(1e20, 1e20, 1e20)) << "an empty box comes out inverted";
}

TEST(Poligono3DCostruzione, SuPianoLaysPlanVerticesOnTheirPlane)
{
    const cPiano inclinato(cPoint3D(0, 0, 0), cPoint3D(1, 0, 1), cPoint3D(0, 1, 0));   // z = x
    cPoligono3D p;
    // The plan outline repeats its first point. SuPiano is expected to return 4 while storing
    // three vertices, each lifted onto z = x.
    EXPECT_EQ(p.SuPiano(aiuti::Pol({{0, 0}, {4, 0}, {4, 2}, {0, 0}}), inclinato), 4);
    EXPECT_EQ(Vertici3(p), (Punti3{{0, 0, 0}, {4, 0, 4}, {4, 2, 4}})) << "the repeated first point closes";
}

TEST(Poligono3DCostruzione, SamenessIgnoresOrderAndTurningSense)
{
    const cPoligono3D a = P3(kQuadratoZ0);
    cPoligono3D b = a;
    // Equality ignores winding and start. A z shift of 5e-9 still compares equal, while a total of
    // 2.5e-8 does not, so the tolerance lies between the two.
    b.OrarioToAntiorario();
    EXPECT_EQ(a == b, 1);
    b[1].z += 5e-9;
    EXPECT_EQ(a == b, 1);
    b[1].z += 2e-8;
    EXPECT_EQ(a == b, 0);
    EXPECT_EQ(a == P3({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}), 0) << "counts differ";
}

TEST(Poligono3DAccessi, SidesCentreAndExtremes)
{
    const cPoligono3D q = P3(kQuadratoZ0);
    ExpectPunto(q.Centro(), cPoint3D(1, 1, 0));
    EXPECT_EQ(q.Estremi().P1, cPoint3D(0, 0, 0));
    EXPECT_EQ(q.Estremi().P2, cPoint3D(2, 2, 0));
    // Side i runs from vertex i to vertex i+1 and wraps, so side 3 goes back to vertex 0; Prec and
    // Succ wrap the same way.
    EXPECT_EQ(q.Lato(3).P1, cPoint3D(0, 2, 0));
    EXPECT_EQ(q.Lato(3).P2, cPoint3D(0, 0, 0)) << "the closing side";
    EXPECT_EQ(q.Prec(0), cPoint3D(0, 2, 0));
    EXPECT_EQ(q.Succ(3), cPoint3D(0, 0, 0));
    // VersLato(1) is the unit direction of side 1, from (2,0,0) to (2,2,0).
    EXPECT_EQ(q.VersLato(1), cPoint3D(0, 1, 0));
    EXPECT_EQ(q.PuntoMedioLato(3), cPoint3D(0, 1, 0));
    EXPECT_EQ(q.LengthSide(2), 2.0);
    EXPECT_EQ(*q.Last(), cPoint3D(0, 2, 0));
    const Lista<cPoint3D> dati = q.GetData();
    ASSERT_EQ(dati.count, 4);
    EXPECT_EQ(dati[2], cPoint3D(2, 2, 0));
    // An empty polygon's centre is the default point.
    EXPECT_EQ(cPoligono3D().Centro(), cPoint3D());
}

// ================================================================ plane and orientation

TEST(Poligono3DPiano, PlaneIsOrientedSoThatThePolygonRunsCounterClockwise)
{
    // Each case pairs an outline with the unit normal and the area expected from Piano and Area.
    struct Caso {
        const char* nome;
        Punti3 v;
        cPoint3D normale;   // unit normal expected
        double area;
    };
    const double r = std::sqrt(0.5);
    // Roof: the sides (2,0,0) and (0,1,1) give area 2·√2 and normal (0,-1,1)/√2. Projected case: z
    // rises 5 over 10 in y, so the normal runs along (0,-0.5,1) and the area is 10·hypot(10,5).
    const std::vector<Caso> casi = {
        {"ccw from above", kQuadratoZ0, {0, 0, 1}, 4.0},
        {"cw from above", {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}}, {0, 0, -1}, 4.0},
        {"vertical x = 1", {{1, 0, 0}, {1, 3, 0}, {1, 3, 2}, {1, 0, 2}}, {1, 0, 0}, 6.0},
        {"roof z = y", {{0, 0, 0}, {2, 0, 0}, {2, 1, 1}, {0, 1, 1}}, {0, -r, r}, 2.0 * std::sqrt(2.0)},
        // Aligned first three: the plane goes through vertices 0, 1 and 3.
        {"first three aligned", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, {0, 0, 1}, 1.0},
        {"projected coordinates", {{512000, 4500000, 900}, {512010, 4500000, 900},
                                   {512010, 4500010, 905}, {512000, 4500010, 905}},
         cPoint3D(0, -0.5, 1).Vers(), 10.0 * std::hypot(10.0, 5.0)},
    };
    // For every case the plane must exist, and its normal must make the outline counter-clockwise
    // in the plane's own frame. The centroid returned by Area must lie on the plane, with local
    // coordinates equal to the 2D centroid reported.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const cPoligono3D p = P3(c.v);
        int ok = 0;
        const cPiano piano = p.Piano(&ok);
        ASSERT_EQ(ok, 1);
        ExpectPunto(piano.Versore(), c.normale, 1e-9);
        cPoint3D g;
        cPiano pa;
        cPointR g2;
        // The tolerance is relative to the area, so the large-coordinate case is held to the same
        // relative precision.
        EXPECT_NEAR(p.Area(&g, &pa, &g2), c.area, 1e-6 * c.area);
        EXPECT_GT(p.ToPoligono2D().Area(), 0.0) << "counter-clockwise in the plane's frame";
        EXPECT_EQ(p.IsComplanare(), 1);
        // The centroid lies on the plane and its local coordinates are those reported.
        EXPECT_NEAR(piano.ToCLocale(g).z, 0.0, 1e-7);
        const cPoint3D l = piano.ToCLocale(g);
        EXPECT_NEAR(l.x, g2.x, 1e-7);
        EXPECT_NEAR(l.y, g2.y, 1e-7);
    }
    int i1 = 0, i2 = 0, i3 = 0;
    // Vertices 0, 1, 2 are aligned, so PuntiPiano moves on to the next vertex and reports 0, 1, 3.
    ASSERT_EQ(P3({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}}).PuntiPiano(i1, i2, i3), 1);
    EXPECT_EQ(i1, 0);
    EXPECT_EQ(i2, 1);
    EXPECT_EQ(i3, 3);
    // A notch at vertex 1: vertices 0, 1, 2 turn clockwise while the outline turns
    // counter-clockwise, so the second and the third index are exchanged.
    const cPoligono3D tacca = P3({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    ASSERT_EQ(tacca.PuntiPiano(i1, i2, i3), 1);
    EXPECT_EQ(i2, 2);
    EXPECT_EQ(i3, 1);
    // Even with the indices swapped, the plane points up, and the area is the 2x2 square's 4 minus
    // the notch triangle (0,0),(1,1),(2,0) of area 1.
    EXPECT_NEAR(tacca.Piano().Versore().z, 1.0, 1e-12);
    EXPECT_NEAR(tacca.Area(), 3.0, 1e-12);
}

TEST(Poligono3DPiano, PolygonsWithoutAPlane)
{
    // Empty, two-point, collinear and near-duplicate outlines all lack a plane.
    const std::vector<Punti3> casi = {
        {},
        {{0, 0, 0}, {1, 0, 0}},
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {5, 5, 5}},
        // Vertices 0 and 1 within 1e-5: every triple with them counts as aligned.
        {{0, 0, 0}, {5e-6, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
    };
    // Each case must report failure with a zero plane, then give the neutral answers: not
    // coplanar, counted as vertical, zero area, 1e20 for the height and no containment.
    for (const Punti3& v : casi) {
        const cPoligono3D p = P3(v);
        int ok = 1;
        const cPiano piano = p.Piano(&ok);
        EXPECT_EQ(ok, 0);
        EXPECT_EQ(piano.a, 0.0);
        cPiano esiste(cPoint3D(1, 2, 3), cPoint3D());
        EXPECT_EQ(p.EsistePiano(esiste), 0);
        EXPECT_EQ(p.IsComplanare(), 0);
        EXPECT_EQ(p.IsVerticale(), 1);
        EXPECT_EQ(p.Area(), 0.0);
        EXPECT_EQ(p.Ordinata(cPoint3D(0, 0, 0)), 1e20);
        EXPECT_EQ(p.Contiene(cPoint3D(0, 0, 0)), 0);
    }
}

TEST(Poligono3DPiano, ComplanarityVerticalityAndHeights)
{
    // A 1e-6 lift of one corner is enough to make IsComplanare fail, and SulPiano against the
    // plane it fills in also fails; an empty polygon counts as lying on any plane.
    cPoligono3D storto = P3({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 1e-6}});
    EXPECT_EQ(storto.IsComplanare(), 0);
    cPiano piano;
    storto.IsComplanare(&piano);
    EXPECT_EQ(storto.SulPiano(piano), 0);
    EXPECT_EQ(cPoligono3D().SulPiano(piano), 1);

    const cPoligono3D tetto = P3({{0, 0, 0}, {2, 0, 0}, {2, 1, 1}, {0, 1, 1}});
    // Ordinata ignores the query's z and returns the plane height over its plan position: on z =
    // y, y = 0.25 gives 0.25.
    EXPECT_NEAR(tetto.Ordinata(cPoint3D(7, 0.25, -50)), 0.25, 1e-12) << "z = y over any plan point";
    EXPECT_EQ(tetto.IsVerticale(), 0);
    const cPoligono3D parete = P3({{1, 0, 0}, {1, 3, 0}, {1, 3, 2}, {1, 0, 2}});
    EXPECT_EQ(parete.IsVerticale(), 1);
    EXPECT_EQ(parete.Ordinata(cPoint3D(1, 1, 1)), 1e20);
}

TEST(Poligono3DPiano, PositionAgainstAPlaneDoesNotDependOnTheNumbering)
{
    // Expected codes per case: 0 in the plane, -1 and 1 wholly below or above, -2 and 2 touching,
    // 3 crossing, and -1000 for the last two shapes.
    const cPiano z0 = Piano(0.0);
    struct Caso {
        const char* nome;
        Punti3 v;
        int atteso;
    };
    const std::vector<Caso> casi = {
        {"in the plane", kQuadratoZ0, 0},
        {"below", {{0, 0, -1}, {1, 0, -2}, {0, 1, -1}}, -1},
        {"above", {{0, 0, 1}, {1, 0, 2}, {0, 1, 1}}, 1},
        {"touching from below at a vertex", {{0, 0, 0}, {1, 0, -2}, {0, 1, -1}}, -2},
        {"touching from above at two opposite vertices",
         {{0, 0, 0}, {1, 0, 1}, {1, 1, 0}, {0, 1, 1}}, 2},
        {"crossing", {{0, 0, -1}, {1, 0, 1}, {0, 1, 1}}, 3},
        {"crossing through a vertex", {{0, 0, 0}, {1, 0, 1}, {0, 1, -1}}, -1000},
        {"side in the plane, third vertex above", {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}}, -1000},
    };
    for (const Caso& c : casi) {
        // Rotating the vertex order checks every starting vertex, so PosPiano must depend on the
        // shape alone.
        for (size_t inizio = 0; inizio < c.v.size(); ++inizio) {
            Punti3 v;
            for (size_t k = 0; k < c.v.size(); ++k)
                v.push_back(c.v[(inizio + k) % c.v.size()]);
            EXPECT_EQ(P3(v).PosPiano(z0), c.atteso) << c.nome << ", numbering from " << inizio;
        }
    }
    EXPECT_EQ(cPoligono3D().PosPiano(z0), 0);
}

TEST(Poligono3DPiano, ContainmentOnThePlaneAndOnTheOutline)
{
    // A point 1e-11 off the plane still counts as inside, 1e-3 off does not, and a point on side x
    // = 1 counts as inside.
    const cPoligono3D quadrato = P3({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const cPoligono3D tetto = P3({{0, 0, 0}, {2, 0, 0}, {2, 1, 1}, {0, 1, 1}});
    // At the middle of the far polygon, y lies halfway between 4500000 and 4500010, so the plane
    // height is 902.5, halfway from 900 to 905.
    const cPoligono3D lontano = P3({{512000, 4500000, 900}, {512010, 4500000, 900},
                                    {512010, 4500010, 905}, {512000, 4500010, 905}});
    struct Caso {
        const cPoligono3D* p;
        cPoint3D q;
        int atteso;
    };
    const std::vector<Caso> casi = {
        {&quadrato, {0.5, 0.5, 0}, 1},
        {&quadrato, {0.5, 0.5, 1e-11}, 1},
        {&quadrato, {0.5, 0.5, 1e-3}, 0},
        {&quadrato, {1.0, 0.5, 0}, 1},
        {&quadrato, {1.5, 0.5, 0}, 0},
        {&tetto, {1, 0.5, 0.5}, 1},
        {&tetto, {1, 0.5, 0.6}, 0},
        {&tetto, {3, 0.5, 0.5}, 0},
        {&lontano, {512005, 4500005, 902.5}, 1},
        {&lontano, {512005, 4500005, 902.6}, 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.p->Contiene(c.q), c.atteso) << c.q.x << " " << c.q.y << " " << c.q.z;
}

TEST(Poligono3DAree, ProjectionsOnTheCoordinatePlanes)
{
    // A triangle whose projections on the three coordinate planes have areas 2, 1 and 0.5.
    const cPoligono3D t = P3({{0, 0, 0}, {2, 0, 0}, {0, 2, 1}});
    // Projections: on XY the triangle is (0,0),(2,0),(0,2), with area 2 and centroid (2/3, 2/3);
    // on XZ it is (0,0),(2,0),(0,1), with area 1.
    cPointR g;
    EXPECT_NEAR(t.AreaXY(&g), 2.0, 1e-12);
    EXPECT_NEAR(g.x, 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(g.y, 2.0 / 3.0, 1e-12);
    // The sign follows the winding seen along each axis, so only magnitudes are compared.
    EXPECT_NEAR(std::fabs(t.AreaXZ()), 1.0, 1e-12);
    EXPECT_NEAR(std::fabs(t.AreaYZ()), 0.0, 1e-12);
    // The true area is the length of the vector sum of the three projections.
    EXPECT_NEAR(t.Area(), std::sqrt(2.0 * 2.0 + 1.0 * 1.0), 1e-12);
    const cPoligono xy = t.PolXY();
    aiuti::ExpectVertici(xy, {{0, 0}, {2, 0}, {0, 2}});
}

// ================================================================ records

TEST(Poligono3DRecord, LayoutAndBitExactRoundTrip)
{
    // Layout: a 32-bit vertex count, then three 8-byte doubles per vertex, so the y of vertex 1
    // starts at byte 4 + 24 + 8.
    const cPoligono3D p = P3({{0.1, 0.2, 0.3}, {1e6, -2.5, 7}, {3, 4, 5}});
    const std::vector<unsigned char> b = Record(p);
    ASSERT_EQ(b.size(), 4u + 24u * 3);
    int32_t n = 0;
    std::memcpy(&n, b.data(), 4);
    EXPECT_EQ(n, 3);
    double y = 0;
    std::memcpy(&y, b.data() + 4 + 24 + 8, 8);
    EXPECT_EQ(y, -2.5);

    // Reading replaces the one-point starting content, and writing the result again must give back
    // the same bytes.
    cPoligono3D letto = P3({{9, 9, 9}});
    FILE* f = StreamOf(b);
    ASSERT_TRUE(letto.ReadFromFile(f));
    std::fclose(f);
    EXPECT_EQ(Record(letto), b);

    // An empty polygon is stored as a bare zero count, and reading one empties the target.
    EXPECT_EQ(Record(cPoligono3D()), std::vector<unsigned char>(4, 0));
    f = StreamOf(std::vector<unsigned char>(4, 0));
    ASSERT_TRUE(letto.ReadFromFile(f));
    std::fclose(f);
    EXPECT_EQ(letto.NPoint(), 0);
}

TEST(Poligono3DRecord, StoredClosingPointIsDroppedOnRead)
{
    // A fifth vertex within 5e-7 of vertex 0 is stored with the check off. Reading drops it, yet
    // the marker written after the record must come next, so all five points are consumed.
    cPoligono3D p = P3(kQuadratoZ0);
    p.Add(cPoint3D(0, 0, 5e-7), 0);
    FILE* f = std::tmpfile();
    ASSERT_TRUE(p.SaveToFile(f));
    BinWriter w(f);
    w.I32(4242);
    std::rewind(f);
    cPoligono3D letto;
    BinReader r(f);
    ASSERT_TRUE(letto.ReadFromFile(r));
    int32_t marcatore = 0;
    ASSERT_TRUE(r.I32(marcatore));
    EXPECT_EQ(marcatore, 4242) << "the whole record is consumed";
    std::fclose(f);
    EXPECT_EQ(Vertici3(letto), kQuadratoZ0);
}

TEST(Poligono3DRecord, TruncatedOrDamagedRecordIsRefusedAndChangesNothing)
{
    const std::vector<unsigned char> b = Record(P3(kQuadratoZ0));
    const cPoligono3D prima = P3({{5, 5, 5}, {6, 5, 5}, {6, 6, 5}});
    // Every prefix shorter than the full record must be refused, leaving the target with its
    // earlier vertices.
    for (size_t taglio = 0; taglio < b.size(); ++taglio) {
        cPoligono3D letto(prima);
        FILE* f = StreamOf(std::vector<unsigned char>(b.begin(), b.begin() + static_cast<long>(taglio)));
        EXPECT_FALSE(letto.ReadFromFile(f)) << "cut at " << taglio;
        std::fclose(f);
        EXPECT_EQ(Vertici3(letto), Vertici3(prima)) << "cut at " << taglio;
    }
    // Counts that are negative, huge, or larger than the four points present are refused in the
    // same way, with no change to the target.
    for (const int32_t n : {-1, 0x7fffffff, 5}) {
        std::vector<unsigned char> danneggiato = b;
        std::memcpy(danneggiato.data(), &n, 4);
        cPoligono3D letto(prima);
        FILE* f = StreamOf(danneggiato);
        EXPECT_FALSE(letto.ReadFromFile(f)) << "count " << n;
        std::fclose(f);
        EXPECT_EQ(Vertici3(letto), Vertici3(prima));
    }
}
