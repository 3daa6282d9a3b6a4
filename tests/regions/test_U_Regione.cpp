/*
 * Checks cRegione, a list of polygons whose first entry acts as the outer boundary and later ones
 * as holes inside it. AddPol stores a polygon counter-clockwise, while AddPolF and the array
 * constructor keep it as given. The tests also cover point and polygon lookup, bad indices
 * reported through RecordingDiagnostics, selection, attribute bits, counts and flat exports, and
 * side numbering. Saving and reading are checked through temporary files, the vstest byte helpers
 * Contents and StreamOf, short records and an older point-only record.
 */
#include "regions/U_Regione.h"

#include "geometry/U_GeoPunti.h"
#include "platform/U_Diagnostica.h"
#include "tests/geometry/FlussiProva.h"
#include "tests/regions/AiutiRegione.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

using aiuti::Pol;
using aiutiregione::Rett;

// A 4 x 4 square with a 2 x 2 hole from (1,1) to (3,3): 8 vertices in all, which the counts below
// rely on.
cRegione QuadratoConForo()
{
    return aiutiregione::ConFori(Rett(0, 0, 4, 4), {{{1, 1, 3, 3}}});
}

TEST(Regione, PolygonsAreStoredCounterClockwiseAndVerticesFound)
{
    cRegione r;
    EXPECT_EQ(r.Null(), 1);
    const cPoligono orario = Pol({{0, 0}, {0, 4}, {4, 4}, {4, 0}});
    // The clockwise input is stored counter-clockwise starting at (0,0); each add returns the new
    // polygon count.
    EXPECT_EQ(r.AddPol(orario), 1);
    aiuti::ExpectVertici(r[0], {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    EXPECT_EQ(r.AddPolF(orario), 2);
    EXPECT_LT(r[1].Area(), 0.0) << "AddPolF keeps the polygon as given";
    EXPECT_EQ(r.AddPol(Pol({{1, 1}, {2, 1}, {2, 2}})), 3);
    int pol = -1;
    // A point 5e-9 from vertex (2,1) still matches. The result is the vertex index within the
    // polygon (vertex 1 of the triangle, vertex 3 of the square) and pol gets the polygon index.
    EXPECT_EQ(r.PuntoEsiste(cPointR(2, 1 + 5e-9), pol), 1);
    EXPECT_EQ(pol, 2);
    EXPECT_EQ(r.PuntoEsiste(cPointR(0, 4), pol), 3);
    EXPECT_EQ(pol, 0);
    pol = 7;
    // On a miss the result is -1 and pol keeps its old value.
    EXPECT_EQ(r.PuntoEsiste(cPointR(3, 3), pol), -1);
    EXPECT_EQ(pol, 7);
    const cRegione copia(r);
    r.Delete();
    EXPECT_EQ(copia.Npol(), 3) << "copies are deep";
    EXPECT_EQ(r.GetNpol(), 0);
}

// A chamfer of negative size leaves this outline a negative area whichever way round it goes:
// it is kept as given, and a region written and read again holds it the same way.
TEST(Regione, OutlineNegativeBothWaysKeptAsGiven)
{
    cPoligono p = Pol({{3, 1}, {8, 6}, {0, 8}, {4, 7}});
    p.Smusso = 2;
    p.TipoSmusso = 0;
    p.DimSmusso = -1.0;
    cPoligono rovescio = p;
    rovescio.OrarioToAntiorario();
    ASSERT_LT(p.Area(), 0.0);
    ASSERT_LT(rovescio.Area(), 0.0);
    cRegione r;
    r.AddPol(p);
    aiuti::ExpectVertici(r[0], {{3, 1}, {8, 6}, {0, 8}, {4, 7}});
    r.AddPol(r[0]);
    aiuti::ExpectVertici(r[1], {{3, 1}, {8, 6}, {0, 8}, {4, 7}});

    // The outline stays as given after a write to a temporary file and a read back.
    FILE* f = std::tmpfile();
    ASSERT_TRUE(r.SaveToFile(f));
    std::rewind(f);
    cRegione letta;
    ASSERT_TRUE(letta.ReadFromFile(f));
    std::fclose(f);
    ASSERT_EQ(letta.Npol(), 2);
    aiuti::ExpectVertici(letta[0], {{3, 1}, {8, 6}, {0, 8}, {4, 7}});
}

TEST(Regione, EmptyRegion)
{
    const cRegione r;
    EXPECT_FALSE(r.IsValid());
    EXPECT_TRUE(r.Null());
    std::vector<cPointR> v{{1, 1}};
    EXPECT_EQ(r.GetData(v), 0);
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(r.NPoint(), 0);
    EXPECT_FALSE(r ^ Rett(0, 0, 1, 1));
    EXPECT_TRUE(r == cRegione());
    int i = 5;
    EXPECT_EQ(r.NPointMax(&i), 0);
    EXPECT_EQ(i, 5);
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(r.SaveToFile(f));
    // An empty region is saved as just a four-byte zero polygon count.
    EXPECT_EQ(vstest::Contents(f), (std::vector<unsigned char>{0, 0, 0, 0}));
    std::fclose(f);
}

TEST(Regione, BadIndexIsReportedAndChangesNothing)
{
    RecordingDiagnostics diag;
    cRegione r = QuadratoConForo();
    const cRegione prima = r;
    // Index 2 is one past the two polygons of the region; the empty polygon returned is not part
    // of the region, so adding to it changes nothing.
    cPoligono& fuori = r[2];
    EXPECT_EQ(fuori.NPoint(), 0) << "a bad index yields an empty polygon";
    fuori.Add(cPointR(9, 9));
    EXPECT_EQ(r[-1].NPoint(), 0) << "writing to it reaches no region";
    // Only r[2] and r[-1] report: the bad DelPol calls return 0 silently, as the count reaches 3
    // only after SottoRegione.
    ASSERT_EQ(diag.reports.size(), 2u);
    EXPECT_EQ(diag.reports[0], "Errore regione");
    EXPECT_EQ(r.DelPol(2), 0);
    EXPECT_EQ(r.DelPol(-1), 0);
    aiutiregione::ExpectUguali(r, prima);
    EXPECT_EQ(r.SottoRegione(2, Lista<int>()).Npol(), 0);
    EXPECT_EQ(diag.reports.size(), 3u);
    EXPECT_EQ(r.CheckPoligoni(0), 0) << "the outer boundary is not settled against itself";
    EXPECT_EQ(r.DelPol(1), 1);
    EXPECT_EQ(r.Npol(), 1);
}

TEST(Regione, AddPolCheckTakesOnlyPolygonsInsideTheOuterBoundary)
{
    struct Caso {
        const char* nome;
        cPoligono p;
        int conta;
    };
    // AddPolCheck returns the polygon count: a polygon crossing the boundary or outside it is
    // refused and the count stays 1, while one inside, even touching at a corner, is added.
    const Caso casi[] = {
        {"crosses the boundary", Rett(3, 1, 6, 2), 1},
        {"inside", Rett(1, 1, 2, 2), 2},
        {"inside, touching at one corner", Pol({{0, 0}, {2, 1}, {1, 2}}), 2},
        {"outside", Rett(5, 5, 6, 6), 1},
    };
    for (const Caso& c : casi) {
        cRegione r;
        EXPECT_EQ(r.AddPolCheck(Rett(0, 0, 4, 4)), 1);
        EXPECT_EQ(r.AddPolCheck(c.p), c.conta) << c.nome;
    }
}

TEST(Regione, ComparisonsAndSelection)
{
    cRegione a = QuadratoConForo();
    cRegione b;
    // Same vertices in another order; a straight vertex added to the hole.
    b.AddPol(Pol({{4, 4}, {0, 4}, {0, 0}, {4, 0}}));
    b.AddPol(Pol({{1, 1}, {2, 1}, {3, 1}, {3, 3}, {1, 3}}));
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a ^ b);
    EXPECT_TRUE(a ^ Rett(1, 1, 3, 3));
    // The hole is found, given from another start vertex, as polygon 1; an absent polygon gives
    // -1.
    EXPECT_EQ(a.PoligonoEsiste(Pol({{3, 3}, {1, 3}, {1, 1}, {3, 1}})), 1);
    EXPECT_EQ(a.PoligonoEsiste(Rett(0, 0, 1, 1)), -1);

    a.AddPol(Rett(10, 10, 11, 11));
    // Only polygons inside the frame are selected; DelPolSel then removes the hole, so the far
    // square moves to index 1.
    a.GetSelection(Rett(0.5, 0.5, 3.5, 3.5));
    EXPECT_EQ(a.NPolSel(), 1) << "only the hole lies inside the frame";
    EXPECT_EQ(a[1].IsSelected(), 1);
    a.DelPolSel();
    ASSERT_EQ(a.Npol(), 2);
    EXPECT_EQ(a[1].Pmin().x, 10.0);
    // After SetSelection(1) both polygons count as selected.
    a.SetSelection(1);
    EXPECT_EQ(a.NPolSel(), 2);
}

TEST(Regione, AttributesAndCounts)
{
    cRegione r = QuadratoConForo();
    r.AddPol(Pol({{1.5, 1.5}, {2.5, 1.5}, {2.5, 2.5}, {2, 2.8}, {1.5, 2.5}}));
    // Bit 3 set gives attributi 8, and clearing it gives 0.
    r.SetAttrib(3, 1);
    EXPECT_EQ(r.GetAttrib(3), 1);
    EXPECT_EQ(r.attributi, 8);
    r.SetAttrib(3, 0);
    EXPECT_EQ(r.attributi, 0);
    r.SetAttrib(31, 1);
    EXPECT_EQ(r.GetAttrib(31), 0) << "bit 31 always reads clear";
    // 4 + 4 + 5 vertices gives 13; NPointMax returns the largest count, 5, and sets i to its
    // polygon index, 2.
    EXPECT_EQ(r.NPoint(), 13);
    int i = -1;
    EXPECT_EQ(r.NPointMax(&i), 5);
    EXPECT_EQ(i, 2);
    EXPECT_TRUE(r.IsValid());
}

TEST(Regione, ExportsAndSideNumbers)
{
    const cRegione r = QuadratoConForo();
    std::vector<cPointR> v;
    // Vertices are flattened polygon by polygon, so the hole starts at index 4 with (1,1).
    ASSERT_EQ(r.GetData(v), 8);
    EXPECT_EQ(v[4], cPointR(1, 1));
    EXPECT_EQ(r.GetData().count, 8);
    int n = 0;
    // One segment per side; side 3 closes the outline from (0,4) back to (0,0).
    const std::vector<cSegmento> s = r.Segmenti(n);
    ASSERT_EQ(n, 8);
    EXPECT_EQ(s[3].P1, cPointR(0, 4));
    EXPECT_EQ(s[3].P2, cPointR(0, 0));
    // IndiceLatoRegione and LatoRegToPoligono undo each other for every side of every polygon.
    for (int k = 0; k < r.Npol(); ++k)
        for (int j = 0; j < r[k].NPoint(); ++j) {
            int kk = -1;
            int jj = -1;
            r.LatoRegToPoligono(r.IndiceLatoRegione(k, j), kk, jj);
            EXPECT_EQ(kk, k);
            EXPECT_EQ(jj, j);
        }
    int kk = -1;
    int jj = -1;
    // The number 99, beyond the 8 sides, gives polygon 1 side 3, the last side.
    r.LatoRegToPoligono(99, kk, jj);
    EXPECT_EQ(kk, 1);
    EXPECT_EQ(jj, 3);
}

TEST(Regione, GetPuntiTurnsTheHolesClockwise)
{
    cRegione r = QuadratoConForo();
    // Inserts a copy of (0,0) at position 1 of the outline.
    r[0].AddPos(1, cPointR(0, 0));   // a repeated point
    std::vector<int> conti;
    std::vector<std::vector<cPointR>> punti;
    // Mode 0 drops the repeated point, leaving 4, and returns the hole clockwise with a negative
    // area. Mode 1 returns raw copies with 5 points and the hole counter-clockwise.
    ASSERT_EQ(r.GetPunti(conti, punti, 0), 2);
    EXPECT_EQ(conti[0], 4);
    EXPECT_GT(Area(punti[0].data(), conti[0]), 0.0);
    EXPECT_LT(Area(punti[1].data(), conti[1]), 0.0);
    EXPECT_EQ(punti[1][0], cPointR(1, 1)) << "vertex 0 stays first";
    ASSERT_EQ(r.GetPunti(conti, punti, 1), 2);
    EXPECT_EQ(conti[0], 5) << "raw copies keep everything";
    EXPECT_GT(Area(punti[1].data(), conti[1]), 0.0);
}

TEST(Regione, ConstructorsFromPolygonsAndPoints)
{
    const cPoligono pol[2] = {Pol({{0, 0}, {0, 4}, {4, 4}, {4, 0}}), Rett(1, 1, 2, 2)};
    const cRegione a(pol, 2);
    // The array constructor keeps the clockwise outline, while the counts-and-points constructor
    // below turns it counter-clockwise and starts with attributi 0.
    EXPECT_LT(a[0].Area(), 0.0) << "polygons are copied as given";
    const cPointR q0[4] = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
    const cPointR q1[3] = {{1, 1}, {2, 1}, {2, 2}};
    const cPointR* q[2] = {q0, q1};
    const int conti[2] = {4, 3};
    const cRegione b(2, conti, q);
    ASSERT_EQ(b.Npol(), 2);
    EXPECT_GT(b[0].Area(), 0.0);
    EXPECT_EQ(b.attributi, 0);
    EXPECT_EQ(cRegione(pol, 0).Npol(), 0);
    cRegione c = b;
    // Assigning a region to itself leaves it equal to b.
    c = c;
    aiutiregione::ExpectUguali(c, b);
}

TEST(Regione, RecordRoundTrip)
{
    cRegione r = QuadratoConForo();
    r.attributi = 5;
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(r.SaveToFile(f));
    const std::vector<unsigned char> byte = vstest::Contents(f);
    // count, then two polygons of 4 + 4 * 16 + 2 + 2 + 2 + 8 bytes.
    EXPECT_EQ(byte.size(), 4u + 2u * 82u);

    std::rewind(f);
    cRegione letta;
    ASSERT_TRUE(letta.ReadFromFile(f));
    EXPECT_TRUE(letta == r);
    // attributi is not written, so it reads back 0 while == still holds, meaning == does not
    // compare it.
    EXPECT_EQ(letta.attributi, 0);

    std::rewind(f);
    ASSERT_TRUE(letta.ReadFromFile(f));
    ASSERT_EQ(letta.Npol(), 4) << "reading appends";
    aiuti::ExpectVertici(letta[2], aiuti::Vertici(r[0]));
    std::fclose(f);

    // A clockwise polygon in the file comes back counter-clockwise.
    cRegione oraria;
    // AddPolF keeps the polygon clockwise, so the file holds it that way.
    oraria.AddPolF(Pol({{0, 0}, {0, 4}, {4, 4}, {4, 0}}));
    FILE* g = std::tmpfile();
    ASSERT_TRUE(oraria.SaveToFile(g));
    std::rewind(g);
    cRegione l2;
    ASSERT_TRUE(l2.ReadFromFile(g));
    EXPECT_GT(l2[0].Area(), 0.0);
    std::fclose(g);
}

TEST(Regione, ShortOrOlderRecords)
{
    cRegione r = QuadratoConForo();
    FILE* f = std::tmpfile();
    ASSERT_TRUE(r.SaveToFile(f));
    std::vector<unsigned char> byte = vstest::Contents(f);
    std::fclose(f);
    // Dropping the last 3 bytes makes the record short. The read fails and leaves the polygon
    // already present.
    byte.resize(byte.size() - 3);
    FILE* corto = vstest::StreamOf(byte);
    cRegione letta;
    letta.AddPol(Rett(7, 7, 8, 8));
    EXPECT_FALSE(letta.ReadFromFile(corto));
    EXPECT_EQ(letta.Npol(), 1) << "a short record changes nothing";
    std::fclose(corto);

    // Older record: count 1, one polygon of three points given clockwise.
    std::vector<unsigned char> vecchio = {1, 0, 0, 0, 3, 0, 0, 0};
    // Appends a double's 8 bytes in host byte order, the layout the older record uses for each
    // coordinate.
    auto f64 = [&](double d) {
        unsigned char b[8];
        std::memcpy(b, &d, 8);
        vecchio.insert(vecchio.end(), b, b + 8);
    };
    for (const cPointR& p : {cPointR(0, 0), cPointR(0, 1), cPointR(1, 0)}) {
        f64(p.x);
        f64(p.y);
    }
    FILE* v = vstest::StreamOf(vecchio);
    cRegione lv;
    // The older record holds only the polygon count, then for each polygon its point count and x,
    // y doubles.
    ASSERT_TRUE(lv.ReadPointFromFile(v));
    ASSERT_EQ(lv.Npol(), 1);
    EXPECT_EQ(lv[0].NPoint(), 3);
    EXPECT_GT(lv[0].Area(), 0.0);
    std::fclose(v);
}

} // namespace
