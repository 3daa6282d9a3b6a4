#include "polygons/U_Poligono.h"
#include "tests/polygons/Aiuti.h"

#include "geometry/U_Segmento.h"
#include "polygons/U_Polilinea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace {

using aiuti::Punti;
using aiuti::Pol;
using aiuti::Vertici;
using aiuti::ExpectVertici;
using aiuti::kQuadrato;
using vstest::Contents;
using vstest::StreamOf;

// Gives every vertex a record that names it (its point), so that tests can see the records
// travel with their vertices.
void MarcaRecord(cPoligono& p)
{
    p.SetDatiVertici(1);
    for (int i = 0; i < p.NPoint(); ++i) {
        cDatiVertice& d = p.DatiVertice(i);
        d.punto = p[i];
        for (int b = 0; b < 16; ++b)
            d.dati[b] = static_cast<uint8_t>(i * 16 + b);
    }
}

// The invariant of a marked polygon: each record still names its own vertex.
void ExpectRecordSeguonoVertici(const cPoligono& p)
{
    ASSERT_TRUE(p.HasDatiVertici());
    for (int i = 0; i < p.NPoint(); ++i)
        EXPECT_TRUE(p.DatiVertice(i).punto == p[i]) << "record of vertex " << i;
}

std::vector<unsigned char> Record(const cPoligono& p)
{
    FILE* f = std::tmpfile();
    EXPECT_TRUE(p.SaveToFile(f));
    std::vector<unsigned char> b = Contents(f);
    std::fclose(f);
    return b;
}

} // namespace

// ================================================================ closing rule and orientation

TEST(PoligonoChiusura, CounterClockwiseOutlineClosesOnItsFirstPoint)
{
    cPoligono p;
    std::vector<int> risultati;
    for (const cPointR& v : kQuadrato)
        risultati.push_back(p.Add(v, 1));
    risultati.push_back(p.Add(cPointR(0, 0), 1));
    EXPECT_EQ(risultati, (std::vector<int>{1, 2, 3, 4, 0}));
    ExpectVertici(p, kQuadrato);
    EXPECT_GT(p.Area(), 0.0);
}

TEST(PoligonoChiusura, ClockwiseOutlineIsReversedKeepingVertexZero)
{
    cPoligono p;
    for (const cPointR& v : Punti{{0, 0}, {0, 1}, {1, 1}, {1, 0}})
        p.Add(v, 1);
    EXPECT_EQ(p.Add(cPointR(5e-7, 0), 1), 0) << "closer than 1e-6 to vertex 0";
    ExpectVertici(p, kQuadrato);
}

TEST(PoligonoChiusura, PointAtTheClosingDistanceOrFartherIsStored)
{
    cPoligono p = Pol(kQuadrato);
    EXPECT_EQ(p.Add(cPointR(1e-6, 0), 1), 5);
    EXPECT_EQ(p.Add(cPointR(0, 0), 0), 6) << "no check: the first point is stored again";
}

TEST(PoligonoOrientamento, ReversalKeepsVertexZeroAndMovesRecords)
{
    cPoligono p = Pol({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    MarcaRecord(p);
    EXPECT_TRUE(p.IsOrario());
    p.OrarioToAntiorario();
    ExpectVertici(p, kQuadrato);
    ExpectRecordSeguonoVertici(p);
    EXPECT_FALSE(p.IsOrario());
}

TEST(PoligonoOrientamento, ConstructorsFromPointsMakeTheOutlineCounterClockwise)
{
    const Punti orario = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    ExpectVertici(cPoligono(orario.data(), 4), kQuadrato);
    LPointR l(orario.data(), 4);
    ExpectVertici(cPoligono(l), kQuadrato);
    const int idx[] = {3, 2, 1, 0};
    ExpectVertici(cPoligono(kQuadrato.data(), idx, 4), {{0, 1}, {0, 0}, {1, 0}, {1, 1}});

    cPolilinea pl;
    for (const cPointR& v : orario)
        pl.AddF(v);
    // Kept as it is without the flag.
    ExpectVertici(cPoligono(&pl, 0), orario);
    ExpectVertici(cPoligono(&pl, 1), kQuadrato);
}

// ================================================================ area

TEST(PoligonoArea, SquareLShapeAndDegenerateOutlines)
{
    struct Caso {
        const char* nome;
        Punti punti;
        double area;
        cPointR baricentro;
        cPointR momenti;
    };
    const Caso casi[] = {
        {"unit square", kQuadrato, 1.0, {0.5, 0.5}, {0.5, 0.5}},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, -1.0, {0.5, 0.5}, {-0.5, -0.5}},
        // Two unit squares side by side and one on top of the left one.
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0, {5.0 / 6, 5.0 / 6}, {2.5, 2.5}},
        {"one vertex", {{3, 4}}, 0.0, {0, 0}, {0, 0}},
        {"two vertices", {{3, 4}, {5, 6}}, 0.0, {0, 0}, {0, 0}},
        {"empty", {}, 0.0, {0, 0}, {0, 0}},
    };
    for (const Caso& c : casi) {
        const cPoligono p = Pol(c.punti);
        cPointR g(9, 9);
        cPointR q(9, 9);
        EXPECT_NEAR(p.Area(&g, &q), c.area, 1e-12) << c.nome;
        EXPECT_NEAR(g.x, c.baricentro.x, 1e-12) << c.nome;
        EXPECT_NEAR(g.y, c.baricentro.y, 1e-12) << c.nome;
        EXPECT_NEAR(q.x, c.momenti.x, 1e-12) << c.nome;
        EXPECT_NEAR(q.y, c.momenti.y, 1e-12) << c.nome;
    }
}

TEST(PoligonoArea, CornerTreatmentOfSizeZeroMeasuresTheSharpOutline)
{
    cPoligono p = Pol(kQuadrato);
    p.SetSmusso(1, 0.0, 0);
    EXPECT_DOUBLE_EQ(p.Area(), 1.0);
}

// ================================================================ constructors

TEST(PoligonoCostruttori, RectangleFromAnyTwoCorners)
{
    ExpectVertici(cPoligono(cPointR(3, 1), cPointR(0, 2)), {{0, 1}, {3, 1}, {3, 2}, {0, 2}});
}

TEST(PoligonoCostruttori, RegularPolygonIsShiftedToNonNegativeCoordinates)
{
    ExpectVertici(cPoligono(4, 1.0, std::numbers::pi / 2), {{1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1e-12);
    const cPoligono esagono(6, 2.0, 0.3);
    ASSERT_EQ(esagono.NPoint(), 6);
    EXPECT_NEAR(esagono.Area(), 1.5 * std::sqrt(3.0) * 4.0, 1e-9);
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(esagono[i].x, 0.0);
        EXPECT_GE(esagono[i].y, 0.0);
        EXPECT_NEAR(esagono.LengthSide(i), 2.0, 1e-12);
    }
}

TEST(PoligonoCostruttori, RegularPolygonOfFewerThanTwoVerticesIsEmpty)
{
    for (int n : {1, 0, -3})
        EXPECT_TRUE(cPoligono(n, 1.0, 0.0).Null()) << n;
    EXPECT_EQ(cPoligono(2, 1.0, 0.0).NPoint(), 2);
}

TEST(PoligonoCostruttori, StripsAroundAndBesideASegment)
{
    ExpectVertici(cPoligono(cPointR(0, 0), cPointR(4, 0), 2.0), {{0, -1}, {4, -1}, {4, 1}, {0, 1}}, 1e-15);
    const cSegmento s(cPointR(0, 0), cPointR(4, 0));
    ExpectVertici(cPoligono(s, 1.0, 1), {{4, 0}, {4, 1}, {0, 1}, {0, 0}}, 1e-15);
    ExpectVertici(cPoligono(s, 1.0, -1), {{0, 0}, {0, -1}, {4, -1}, {4, 0}}, 1e-15);
}

TEST(PoligonoCostruttori, EllipseArcAndSector)
{
    const cPoligono ellisse(cPointR(0, 0), cPointR(4, 2), 8, 0.0, 360.0, 0);
    ASSERT_EQ(ellisse.NPoint(), 8);
    for (int i = 0; i < 8; ++i) {
        const cPointR d = ellisse[i] - cPointR(2, 1);
        EXPECT_NEAR(d.x * d.x / 4 + d.y * d.y, 1.0, 1e-12);
    }
    EXPECT_GT(ellisse.Area(), 0.0);

    const cPoligono settore(cPointR(-1, -1), cPointR(1, 1), 8, 0.0, 90.0, 1);
    ASSERT_EQ(settore.NPoint(), 4) << "two divisions, three arc points and the centre";
    EXPECT_NEAR(settore[0].x, 1.0, 1e-12);
    EXPECT_NEAR(settore[2].y, 1.0, 1e-12);
    EXPECT_TRUE(settore[3] == cPointR(0, 0));

    const cPoligono corto(cPointR(-1, -1), cPointR(1, 1), 8, 0.0, 10.0, 1);
    // No division: the start point and the centre.
    ExpectVertici(corto, {{1, 0}, {0, 0}});
}

TEST(PoligonoCostruttori, TriangleIsAppendedAndMadeCounterClockwise)
{
    cPoligono p;
    p.SetTriangolo(cPointR(0, 0), cPointR(0, 1), cPointR(1, 0));
    ExpectVertici(p, {{0, 0}, {1, 0}, {0, 1}});
}

// ================================================================ copies and editing of storage

TEST(PoligonoCopie, CopiesAreDeepAndSelfAssignmentKeepsEverything)
{
    cPoligono a = Pol(kQuadrato);
    a.SetSmusso(1, 0.1, 0);
    a.SetSelected(1);
    MarcaRecord(a);
    cPoligono b(a);
    b[0] = cPointR(-5, -5);
    b.DatiVertice(1).punto = cPointR(7, 7);
    EXPECT_TRUE(a[0] == cPointR(0, 0));
    ExpectRecordSeguonoVertici(a);
    EXPECT_EQ(b.IsSmussato(), 1);
    EXPECT_EQ(b.IsSelected(), 1);

    cPoligono& alias = a;
    a = alias;
    ExpectVertici(a, kQuadrato);
    ExpectRecordSeguonoVertici(a);
    EXPECT_DOUBLE_EQ(a.DimSmusso, 0.1);
}

TEST(PoligonoCopie, RenumberingMovesRecordsWithTheirVertices)
{
    cPoligono p = Pol({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    MarcaRecord(p);
    p.RuotaIndici(2);
    ExpectVertici(p, {{1, 1}, {0, 1}, {0, 0}, {1, 0}});
    ExpectRecordSeguonoVertici(p);
}

TEST(PoligonoCopie, InsertionAndReallocationKeepOneRecordPerVertex)
{
    cPoligono p = Pol(kQuadrato);
    MarcaRecord(p);
    EXPECT_EQ(p.AddPos(2, cPointR(1, 0.5)), 5);
    EXPECT_TRUE(p.DatiVertice(2).punto == cPointR(0, 0)) << "a new vertex gets a zeroed record";
    EXPECT_TRUE(p.DatiVertice(3).punto == cPointR(1, 1));
    EXPECT_EQ(p.AddPos(9, cPointR(1, 1)), 0) << "position beyond the count is refused";
    EXPECT_EQ(p.NPoint(), 5);
    p.Rialloca(7);
    EXPECT_EQ(p.NPoint(), 7);
    EXPECT_TRUE(p[6] == cPointR(0, 0));
    EXPECT_TRUE(p.DatiVertice(6).punto == cPointR(0, 0));
    p.Delete();
    EXPECT_TRUE(p.Null());
    EXPECT_FALSE(p.HasDatiVertici());
}

TEST(PoligonoCopie, TranslationAndScaling)
{
    cPoligono p = Pol(kQuadrato);
    p += cPointR(2, 3);
    p *= 2.0;
    p -= cPointR(4, 6);
    ExpectVertici(p, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
}

// ================================================================ accessors

TEST(PoligonoAccessi, SidesNeighboursAndBoundingBox)
{
    const cPoligono p = Pol({{0, 0}, {4, 0}, {4, 3}});
    int j = -5;
    EXPECT_TRUE(p.Succ(2, &j) == cPointR(0, 0));
    EXPECT_EQ(j, 0);
    EXPECT_TRUE(p.Prec(0, &j) == cPointR(4, 3));
    EXPECT_EQ(j, 2);
    EXPECT_TRUE(p.LatoLast().P1 == cPointR(4, 3));
    EXPECT_TRUE(p.LatoPrec(0).P1 == cPointR(4, 3));
    EXPECT_TRUE(p.LatoInv(1).P1 == cPointR(4, 0));
    EXPECT_TRUE(p.LatoInv(1).P2 == cPointR(0, 0));
    EXPECT_DOUBLE_EQ(p.LengthSide(1), 3.0);
    EXPECT_TRUE(p.PuntoMedioLato(2) == cPointR(2, 1.5));
    int n = 0;
    EXPECT_EQ(p.Lati(n).size(), 3u);
    EXPECT_EQ(n, 3);
    cPointR lo;
    cPointR hi;
    EXPECT_TRUE(p.Dim(&lo, &hi) == cPointR(4, 3));
    EXPECT_TRUE(lo == cPointR(0, 0));
    EXPECT_TRUE(hi == cPointR(4, 3));
    EXPECT_TRUE(p.MediaPunti() == cPointR(8.0 / 3, 1));
    ExpectVertici(p.LimitiPol(), {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    const std::vector<TPoint> t = p.GetTPoint(10.0);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[2], TPoint(40, 30));
}

TEST(PoligonoAccessi, EmptyAndOneVertexPolygons)
{
    const cPoligono vuoto;
    EXPECT_TRUE(vuoto.Dim() == cPointR(-2e20, -2e20));
    EXPECT_TRUE(vuoto.Pmin() == cPointR(1e20, 1e20));
    EXPECT_TRUE(vuoto.MediaPunti() == cPointR(0, 0));
    int n = 7;
    EXPECT_TRUE(Pol({{1, 1}}).Lati(n).empty());
    EXPECT_EQ(n, 0);
}

TEST(PoligonoAccessi, ToPolylineSkipsRepeatedVerticesAndClosesOnRequest)
{
    const cPoligono p = Pol({{0, 0}, {1, 0}, {1, 0}, {1, 1}});
    cPolilinea pl;
    pl.AddF(cPointR(9, 9));
    p.ToPolilinea(&pl, 1);
    ASSERT_EQ(pl.NPoint(), 4);
    EXPECT_TRUE(pl[2] == cPointR(1, 1));
    EXPECT_TRUE(pl[3] == cPointR(0, 0));
}

TEST(PoligonoAccessi, PolylinesMadeFromAPolygon)
{
    cPoligono p = Pol({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    p.SetSelected(1);
    const cPolilinea tutta(p);
    ASSERT_EQ(tutta.NPoint(), 4) << "the first vertex is not repeated";
    EXPECT_TRUE(tutta[3] == cPointR(0, 1));
    EXPECT_EQ(tutta.IsSelected(), 0);
    const cPolilinea tratto(p, 1, 2);
    ASSERT_EQ(tratto.NPoint(), 2);
    EXPECT_TRUE(tratto[0] == cPointR(2, 0));
    EXPECT_EQ(cPolilinea(p, 3, 1).NPoint(), 0) << "no wrap-around";
    EXPECT_EQ(cPolilinea(p, 2, 9).NPoint(), 0);
    cPolilinea assegnata;
    assegnata.AddF(cPointR(9, 9));
    assegnata = p;
    EXPECT_EQ(assegnata.NPoint(), 4);
    EXPECT_TRUE(assegnata[0] == cPointR(0, 0));
    EXPECT_EQ(assegnata.IsSelected(), 1) << "assignment takes the selection";
}

// ================================================================ binary record

TEST(PoligonoRecord, LayoutAndBitExactRoundTrip)
{
    cPoligono p = Pol({{0, 0}, {2, 0}, {2, 1}});
    p.SetSmusso(1, 0.25, 3);
    p.SetSelected(1);
    const std::vector<unsigned char> b = Record(p);
    ASSERT_EQ(b.size(), 18u + 16u * 3);
    int32_t n = 0;
    std::memcpy(&n, b.data(), 4);
    EXPECT_EQ(n, 3);
    double x = 0;
    std::memcpy(&x, b.data() + 4 + 16, 8);
    EXPECT_EQ(x, 2.0);
    int16_t campi[3] = {};
    std::memcpy(campi, b.data() + 4 + 48, 6);
    EXPECT_EQ(campi[0], 1);
    EXPECT_EQ(campi[1], 3);
    EXPECT_EQ(campi[2], 0);
    double dim = 0;
    std::memcpy(&dim, b.data() + 10 + 48, 8);
    EXPECT_EQ(dim, 0.25);

    cPoligono letto;
    FILE* f = StreamOf(b);
    ASSERT_TRUE(letto.ReadFromFile(f));
    std::fclose(f);
    EXPECT_EQ(Record(letto), b);
    EXPECT_EQ(letto.IsSelected(), 0) << "the selection is not stored";
    EXPECT_EQ(letto.TipoSmusso, 3);
}

TEST(PoligonoRecord, VertexRecordsRoundTripWithTheirVertices)
{
    cPoligono p = Pol({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    MarcaRecord(p);
    const std::vector<unsigned char> b = Record(p);
    ASSERT_EQ(b.size(), 18u + 48u * 4);
    cPoligono letto;
    FILE* f = StreamOf(b);
    ASSERT_TRUE(letto.ReadFromFile(f));
    std::fclose(f);
    EXPECT_EQ(Record(letto), b);
    ExpectRecordSeguonoVertici(letto);
    EXPECT_EQ(letto.DatiVertice(3).dati[15], 3 * 16 + 15);
}

TEST(PoligonoRecord, ClosingPointOnReadDropsItsRecordAndConsumesTheWholeRecord)
{
    // A clockwise outline stored with its first point repeated at the end, followed by a marker.
    cPoligono p;
    p.SetDatiVertici(1);
    for (const cPointR& v : Punti{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}})
        p.Add(v, 0);
    for (int i = 0; i < p.NPoint(); ++i)
        p.DatiVertice(i).punto = p[i] + cPointR(100.0 * i, 0);
    FILE* f = std::tmpfile();
    ASSERT_TRUE(p.SaveToFile(f));
    BinWriter w(f);
    w.I32(4242);
    std::rewind(f);

    cPoligono letto;
    BinReader r(f);
    ASSERT_TRUE(letto.ReadFromFile(r));
    int32_t marcatore = 0;
    ASSERT_TRUE(r.I32(marcatore));
    EXPECT_EQ(marcatore, 4242);
    std::fclose(f);
    ExpectVertici(letto, kQuadrato);
    // Each kept vertex has the record that was stored with it.
    for (int i = 0; i < 4; ++i) {
        const cPointR d = letto.DatiVertice(i).punto - letto[i];
        EXPECT_EQ(d.y, 0.0);
        EXPECT_TRUE(d.x == 0.0 || d.x == 300.0 || d.x == 200.0 || d.x == 100.0);
    }
    EXPECT_TRUE(letto.DatiVertice(1).punto == cPointR(301, 0));
}

TEST(PoligonoRecord, TruncatedOrDamagedRecordIsRefusedAndChangesNothing)
{
    cPoligono p = Pol({{0, 0}, {2, 0}, {2, 1}});
    MarcaRecord(p);
    const std::vector<unsigned char> b = Record(p);
    const cPoligono prima = Pol({{5, 5}, {6, 5}, {6, 6}});
    for (size_t taglio = 0; taglio < b.size(); ++taglio) {
        cPoligono letto(prima);
        FILE* f = StreamOf(std::vector<unsigned char>(b.begin(), b.begin() + static_cast<long>(taglio)));
        EXPECT_FALSE(letto.ReadFromFile(f)) << "cut at " << taglio;
        std::fclose(f);
        EXPECT_EQ(Vertici(letto), Vertici(prima)) << "cut at " << taglio;
    }
    std::vector<unsigned char> enorme = b;
    const int32_t n = 0x7fffffff;
    std::memcpy(enorme.data(), &n, 4);
    cPoligono letto;
    FILE* f = StreamOf(enorme);
    EXPECT_FALSE(letto.ReadFromFile(f));
    std::fclose(f);
    const int32_t negativo = -1;
    std::memcpy(enorme.data(), &negativo, 4);
    f = StreamOf(enorme);
    EXPECT_FALSE(letto.ReadFromFile(f));
    std::fclose(f);
}

TEST(PoligonoRecord, OlderPointsOnlyFormAndItsDateGate)
{
    // int32 3, then three points: the older form of a material area.
    std::vector<unsigned char> vecchio(4 + 48);
    const int32_t n = 3;
    const double xy[6] = {0, 0, 0, 1, 1, 0};   // clockwise
    std::memcpy(vecchio.data(), &n, 4);
    std::memcpy(vecchio.data() + 4, xy, 48);

    cPoligono p = Pol(kQuadrato);
    p.SetSmusso(2, 0.5, 1);
    p.SetSelected(1);
    FILE* f = StreamOf(vecchio);
    ASSERT_TRUE(p.ReadPointFromFile(f));
    std::fclose(f);
    // Without a closing point the stored order stays.
    ExpectVertici(p, {{0, 0}, {0, 1}, {1, 0}});
    EXPECT_EQ(p.Smusso, 0);
    EXPECT_EQ(p.TipoSmusso, 0);
    EXPECT_EQ(p.DimSmusso, 0.0);
    EXPECT_EQ(p.IsSelected(), 1);

    f = StreamOf(std::vector<unsigned char>(vecchio.begin(), vecchio.end() - 1));
    EXPECT_FALSE(p.ReadPointFromFile(f)) << "a truncated older record is refused too";
    std::fclose(f);

    struct Caso {
        int32_t data;
        std::vector<unsigned char> record;
        int nPunti;
    };
    const std::vector<unsigned char> nuovo = Record(Pol({{0, 0}, {3, 0}, {3, 3}, {0, 3}}));
    const Caso casi[] = {{20141022, vecchio, 3}, {20100101, vecchio, 3}, {20141023, nuovo, 4}};
    for (const Caso& c : casi) {
        FILE* g = StreamOf(c.record);
        BinReader r(g);
        cPoligono q;
        EXPECT_TRUE(q.ReadFromFile(r, c.data)) << c.data;
        EXPECT_EQ(q.NPoint(), c.nPunti) << c.data;
        EXPECT_EQ(r.Left(), 0) << "the whole record is read, " << c.data;
        std::fclose(g);
    }
}

// ================================================================ text record

TEST(PoligonoTesto, WritesOneLineOfVerticesAndReadsItBack)
{
    cPoligono p = Pol({{0, 0}, {1.5, 0}, {1.5, 2}});
    FILE* f = std::tmpfile();
    ASSERT_TRUE(p.SaveToTextFile(f));
    const std::vector<unsigned char> b = Contents(f);
    EXPECT_EQ(std::string(b.begin(), b.end()),
              "3\n0.000000  0.000000  1.500000  0.000000  1.500000  2.000000  \n");
    std::rewind(f);
    cPoligono letto = Pol({{9, 9}});
    letto.SetSmusso(1, 0.5, 0);
    ASSERT_TRUE(letto.ReadFromTextFile(f));
    std::fclose(f);
    EXPECT_EQ(Vertici(letto), Vertici(p));
    EXPECT_EQ(letto.Smusso, 1) << "corner fields are not part of the text record";

    const std::string corto = "3\n0.0  0.0  1.0  ";
    FILE* g = StreamOf(std::vector<unsigned char>(corto.begin(), corto.end()));
    EXPECT_FALSE(letto.ReadFromTextFile(g));
    std::fclose(g);
    EXPECT_EQ(Vertici(letto), Vertici(p));
}
