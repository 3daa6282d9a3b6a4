/*
 * Tests for cGestionePosizione, a list of launch positions that are either points (Tipo 0) or
 * areas (Tipo 1). Small helpers build block positions, square areas and index lists. The tests
 * cover adding an area from a polyline, copying and moving, deleting, and bulk edits driven by
 * switches. They also cover the block check, which asks yes/no questions answered in order by
 * ScriptedMessageBoxes, queries over the outlines, splitting an area's side, and reading records
 * whose layout depends on the Versione set in scope.
 */
#include "model/U_GestionePosizione.h"

#include "RecordTest.h"
#include "platform/U_Messaggi.h"
#include "polygons/U_Polilinea.h"

#include <gtest/gtest.h>
#include <vector>

using namespace vstest;

namespace {

// Only weight, diameter and the active flag are set; every other field keeps cPosizione's
// defaults.
cPosizione Masso(double peso, double diametro, int attiva = 1)
{
    cPosizione p;
    p.Masso.Peso = peso;
    p.Masso.Diametro = diametro;
    p.Attiva = attiva;
    return p;
}

// Tipo 1 with a square outline from (x0, y0) to (x0 + lato, y0 + lato); for example, Area(10, 0,
// 4) spans x 10 to 14 and y 0 to 4.
cPosizione Area(double x0, double y0, double lato)
{
    cPosizione a;
    a.Tipo = 1;
    a.Area = cPoligono(cPointR(x0, y0), cPointR(x0 + lato, y0 + lato));
    return a;
}

// Builds the index lists that CopiaTraslaPosizioneMasso, Delete, SetPosizioneMassi and SelPol work
// on.
Lista<int> Indici(std::initializer_list<int> v)
{
    Lista<int> l;
    for (int i : v) l.Add(i);
    return l;
}

// Returns the active flags in list order, so the block checks can compare them as one vector.
std::vector<int> Attive(const cGestionePosizione& g)
{
    std::vector<int> v;
    for (int i = 0; i < g.Count(); ++i) v.push_back(g[i].Attiva);
    return v;
}

} // namespace

TEST(GestionePosizione, AreaFromAPolylineStartsInactiveAndEmpty)
{
    cPolilinea pl;
    pl.AddF(cPointR(0, 0));
    pl.AddF(cPointR(0, 4));
    pl.AddF(cPointR(4, 4));
    // The points are given clockwise; the test expects Add to store them counter-clockwise, which
    // makes the area positive.
    pl.AddF(cPointR(4, 0));  // clockwise
    cGestionePosizione g;
    EXPECT_EQ(g.Add(pl), 1);
    const cPosizione& a = g[0];
    EXPECT_EQ(a.Tipo, 1);
    EXPECT_EQ(a.Attiva, 0);
    EXPECT_EQ(a.Masso.Peso, 0.0);
    EXPECT_EQ(a.Masso.Diametro, 0.0);
    EXPECT_EQ(a.Colore, 0);
    EXPECT_GT(a.Area.Area(), 0.0) << "made counter-clockwise";
    g[0].NDistacchi = 5;
    // Launches count only for an active position: 0 while inactive, then NDistacchi (5) once
    // Attiva is 1.
    EXPECT_EQ(g[0].NTraiettorie(1, 0), 0);
    g[0].Attiva = 1;
    EXPECT_EQ(g[0].NTraiettorie(1, 0), 5);
}

TEST(GestionePosizione, CopyOrMoveListedPositions)
{
    cGestionePosizione g;
    g.Add(cPosizione(cPoint3D(1, 0, 2)));
    g.Add(Area(0, 0, 1));
    // Copy mode with 3 copies of position 0 appends them at indices 2 to 4, copy k shifted by k
    // times the vector, so x = 1 + 10k.
    EXPECT_EQ(g.CopiaTraslaPosizioneMasso(0, cPoint3D(10, 0, 0), 0, 3, Indici({0})), 3);
    ASSERT_EQ(g.Count(), 5);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(g[1 + k].Punto, cPoint3D(1 + 10.0 * k, 0, 2)) << k;
    // A copy count of 0 adds nothing and returns 0.
    EXPECT_EQ(g.CopiaTraslaPosizioneMasso(0, cPoint3D(10, 0, 0), 0, 0, Indici({0})), 0);

    // Moving: a grid by the whole vector, an area by its plan part ((x, z) in 2D).
    EXPECT_EQ(g.CopiaTraslaPosizioneMasso(0, cPoint3D(1, 2, 3), 1, 9, Indici({0, 1})), 2);
    // The point moves by the whole vector: (1, 0, 2) + (1, 2, 3) = (2, 2, 5).
    EXPECT_EQ(g[0].Punto, cPoint3D(2, 2, 5));
    // The area's corner (0, 0) moves by (x, z) = (1, 3).
    EXPECT_EQ(g[1].Area.Pmin(), cPointR(1, 3));
    // With first argument 1 the area moves by (x, y) instead: (1, 3) + (1, 2) = (2, 5).
    EXPECT_EQ(g.CopiaTraslaPosizioneMasso(1, cPoint3D(1, 2, 3), 1, 0, Indici({1})), 1);
    EXPECT_EQ(g[1].Area.Pmin(), cPointR(2, 5));
}

TEST(GestionePosizione, DeleteListedPositions)
{
    cGestionePosizione g;
    for (int i = 0; i < 5; ++i) g.Add(cPosizione(cPoint3D(i, 0, 0)));
    // The indices need not be sorted: removing 3 and 1 leaves x = 0, 2, 4.
    EXPECT_EQ(g.Delete(Indici({3, 1})), 1);
    ASSERT_EQ(g.Count(), 3);
    EXPECT_EQ(g[0].Punto.x, 0.0);
    EXPECT_EQ(g[1].Punto.x, 2.0);
    EXPECT_EQ(g[2].Punto.x, 4.0);
    // An index past the end leaves the list unchanged.
    g.DelPos(7);
    EXPECT_EQ(g.Count(), 3);
}

TEST(GestionePosizione, BulkEditComparesAtTwoDecimals)
{
    // Each entry switches one field of the bulk edit; only sw[0] is on, so only x is compared and
    // copied.
    int sw[kSwitchPosizione] = {};
    sw[0] = 1;
    cPosizione modello(cPoint3D(5.001, 0, 0));
    cGestionePosizione g;
    g.Add(cPosizione(cPoint3D(5.004, 1, 1)));
    g.Add(cPosizione(cPoint3D(5.006, 1, 1)));
    // At two decimals 5.004 and 5.001 both give 5.00, so nothing changes and 0 is returned; 5.006
    // gives 5.01, so it is set to 5.001 and counted.
    EXPECT_EQ(g.SetPosizioneMassi(modello, Indici({0}), sw), 0);
    EXPECT_EQ(g[0].Punto.x, 5.004);
    EXPECT_EQ(g.SetPosizioneMassi(modello, Indici({1}), sw), 1);
    EXPECT_EQ(g[1].Punto.x, 5.001);
    EXPECT_EQ(g[1].Punto.y, 1.0) << "switched off";

    // Exact fields, the area shape and the weight.
    int tutti[kSwitchPosizione];
    for (int& s : tutti) s = 1;
    cPosizione t = Area(0, 0, 2);
    t.NDistacchi = 4;
    t.H = 1.0;
    t.Masso.Peso = 100.001;
    t.Attiva = 0;
    t.Masso.Diametro = 9.0;
    t.Colore = 5;
    cGestionePosizione h;
    h.Add(Area(0, 0, 1));
    const int cambi = h.SetPosizioneMassi(t, Indici({0}), tutti);
    EXPECT_EQ(cambi, 5);  // launches, H, area, weight, active
    EXPECT_EQ(h[0].Masso.Peso, 100.001);
    EXPECT_EQ(h[0].Masso.Diametro, 1.0) << "no switch for the diameter";
    EXPECT_EQ(h[0].Colore, 128);
    EXPECT_EQ(h[0].Tipo, 1);
    EXPECT_TRUE(h[0].Area ^ t.Area);
    // A second identical edit finds every switched field equal and returns 0.
    EXPECT_EQ(h.SetPosizioneMassi(t, Indici({0}), tutti), 0);
}

TEST(GestionePosizione, BlockCheckKeepsTheHeaviest)
{
    cGestionePosizione g;
    g.Add(Masso(100, 1));
    g.Add(Masso(250, 1));
    // 250 and 250.004 both stay active after a yes, as the expected flags show; only the 100 block
    // is turned off.
    g.Add(Masso(250.004, 1));
    {
        cGestionePosizione no = g;
        // Answering no leaves all flags set and returns 0 after one yes/no question.
        ScriptedMessageBoxes boxes({VS_IDNO});
        EXPECT_EQ(no.Check(), 0);
        EXPECT_EQ(Attive(no), (std::vector<int>{1, 1, 1}));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.shown[0].text.find("masso di peso maggiore"), std::string::npos);
        EXPECT_EQ(boxes.shown[0].flags, VS_MB_YESNO);
    }
    ScriptedMessageBoxes boxes({VS_IDYES});
    EXPECT_EQ(g.Check(), 1);
    EXPECT_EQ(Attive(g), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(boxes.shown.size(), 1u) << "the diameters are equal: no second question";
}

TEST(GestionePosizione, BlockCheckReferenceIsAmongActivePositions)
{
    cGestionePosizione g;
    // The inactive 50 block is not the reference; the heaviest active block (300) is, so 120 is
    // turned off.
    g.Add(Masso(50, 1, 0));
    g.Add(Masso(300, 1));
    g.Add(Masso(120, 1));
    ScriptedMessageBoxes boxes({VS_IDYES});
    EXPECT_EQ(g.Check(), 1);
    EXPECT_EQ(Attive(g), (std::vector<int>{0, 1, 0}));
}

TEST(GestionePosizione, BlockCheckDiameterPass)
{
    cGestionePosizione g;
    g.Add(Masso(100, 1.0));
    g.Add(Masso(100, 1.5));
    // The weight pass turns off the 80 block; the diameter pass then compares 1.0 and 1.5 among
    // those left.
    g.Add(Masso(80, 2.0));
    {
        cGestionePosizione h = g;
        // Yes to the weight question and no to the diameter question returns 0 but keeps the
        // weight pass.
        ScriptedMessageBoxes boxes({VS_IDYES, VS_IDNO});
        EXPECT_EQ(h.Check(), 0);
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_NE(boxes.shown[1].text.find("masso di diametro maggiore"), std::string::npos);
        EXPECT_EQ(Attive(h), (std::vector<int>{1, 1, 0})) << "the weight pass stays";
    }
    ScriptedMessageBoxes boxes({VS_IDYES, VS_IDYES});
    EXPECT_EQ(g.Check(), 1);
    EXPECT_EQ(Attive(g), (std::vector<int>{0, 1, 0}));
}

TEST(GestionePosizione, BlockCheckTrivialCases)
{
    ScriptedMessageBoxes boxes;
    cGestionePosizione vuota;
    // An empty list shows the one message below and returns 0.
    EXPECT_EQ(vuota.Check(), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "Non è stata definita la posizione iniziale di caduta massi.\nImpossibile avviare l'analisi");
    cGestionePosizione una;
    una.Add(Masso(1, 1));
    // One block, or only inactive blocks, pass with 1 and raise no question.
    EXPECT_EQ(una.Check(), 1);
    cGestionePosizione spente;
    spente.Add(Masso(1, 1, 0));
    spente.Add(Masso(2, 2, 0));
    EXPECT_EQ(spente.Check(), 1);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST(GestionePosizione, QueriesOverTheOutlines)
{
    cGestionePosizione g;
    g.Add(Area(0, 0, 2));
    g.Add(Area(10, 0, 4));
    g.Add(cPosizione(cPoint3D(20, 0, 5)));
    EXPECT_EQ(g.PosizioneArea(), 1);
    // Contiene returns the index of the position holding the point, or -1; (2, 1) lies on area 0's
    // side and still counts.
    EXPECT_EQ(g.Contiene(1, cPointR(2, 1)), 0) << "the outline counts";
    EXPECT_EQ(g.Contiene(1, cPointR(12, 2)), 1);
    EXPECT_EQ(g.Contiene(0, cPointR(20.2, 5.2)), 2) << "a 2D grid is found at (x, z)";
    EXPECT_EQ(g.Contiene(1, cPointR(50, 50)), -1);

    // Area-weighted centroid of the active positions: (1, 1) weight 4, (12, 2) weight 16, and
    // the grid's square of side 1 at (20, 0) in 3D.
    const cPointR b = g.Baricentro(1);
    // The areas weigh 4 and 16 and the grid square weighs 1, so the total is 21.
    EXPECT_NEAR(b.x, (4 * 1 + 16 * 12 + 1 * 20) / 21.0, 1e-12);
    EXPECT_NEAR(b.y, (4 * 1 + 16 * 2 + 0) / 21.0, 1e-12);
    g[1].Attiva = 0;
    g[2].Attiva = 0;
    EXPECT_EQ(g.Baricentro(1), cPointR(1, 1));
    g[0].Attiva = 0;
    // With no active position the centroid is the origin.
    EXPECT_EQ(g.Baricentro(1), cPointR(0, 0));

    const cPoligono sel(cPointR(-1, -1), cPointR(11, 11));
    Lista<int> out;
    // Only area 0 lies inside the selection; area 1, which reaches x = 14, is not listed.
    g.SelPol(0, &sel, &out);
    ASSERT_EQ(out.count, 1);
    EXPECT_EQ(out[0], 0);
}

TEST(GestionePosizione, SplitTheSideOfAnArea)
{
    cGestionePosizione g;
    g.Add(cPosizione());
    g.Add(Area(0, 0, 4));
    // (1, 0.1) is 0.1 from the bottom side, so a tolerance of 0.05 finds no side, while 0.5 splits
    // it into a fifth vertex.
    EXPECT_EQ(g.SpezzaLatoArea(cPointR(1, 0.1), 0.05), 0) << "the side is farther than the tolerance";
    EXPECT_EQ(g.SpezzaLatoArea(cPointR(1, 0.1), 0.5), 1);
    EXPECT_EQ(g[1].Area.NPoint(), 5);
    EXPECT_GE(g[1].Area.PuntoEsiste(cPointR(2, 0)), 0) << "the midpoint of the side";
    // A point farther than the tolerance from every side splits nothing.
    EXPECT_EQ(g.SpezzaLatoArea(cPointR(9, 9), 5.0), 0);
}

TEST(GestionePosizione, RecordAndOldForm)
{
    Versione v(20220208);
    cGestionePosizione g;
    g.Add(Area(0, 0, 2));
    g.Add(Masso(300, 1.2));
    const Bytes b = Written(g);
    // The record begins with the position count as a 32-bit integer.
    EXPECT_EQ(I32At(b, 0), 2);
    Stream s(b);
    cGestionePosizione letto;
    ASSERT_TRUE(letto.ReadFromFile(s.f(), 1));
    ASSERT_EQ(letto.Count(), 2);
    EXPECT_TRUE(letto[0].Area ^ g[0].Area);
    EXPECT_EQ(letto[1].Masso.Peso, 300.0);
    EXPECT_EQ(letto[1].Masso.Massa, 0.0) << "the mass is not stored; elements start zero-filled";
    EXPECT_EQ(Written(letto), b);

    // A negative count marks a damaged file: refused, the list unchanged.
    Stream negativo(Fixture().I32(-3).bytes());
    EXPECT_FALSE(letto.ReadFromFile(negativo.f(), 1));
    EXPECT_EQ(letto.Count(), 2);
    Stream zero(Fixture().I32(0).bytes());
    ASSERT_TRUE(letto.ReadFromFile(zero.f(), 1));
    EXPECT_EQ(letto.Count(), 0);

    Bytes danno = b;
    // Overwriting the first byte sets the count to 50, more than the stream holds; the read fails
    // and the list keeps its 2 positions.
    danno[0] = 50;
    Stream s2(danno);
    cGestionePosizione intatta = g;
    EXPECT_FALSE(intatta.ReadFromFile(s2.f(), 1));
    EXPECT_EQ(intatta.Count(), 2);
    cGestionePosizione altra;
    altra.Add(Masso(10, 0.5));
    EXPECT_TRUE(CortoRifiutato(altra, b, [](cGestionePosizione& x, FILE* f) { return x.ReadFromFile(f, 1); }));
}

TEST(GestionePosizione, OldColourlessRecordsReadIntoZeroFilledElements)
{
    cGestionePosizione g;
    g.Add(Masso(300, 1.2));
    const Bytes b = Written(g);
    Versione v(20150212);
    // Under the earlier version the record is read without its last 4 bytes; the colour is not
    // read and stays 0.
    Stream s(Head(b, b.size() - 4));
    cGestionePosizione letto;
    ASSERT_TRUE(letto.ReadFromFile(s.f(), 1));
    ASSERT_EQ(letto.Count(), 1);
    EXPECT_EQ(letto[0].Colore, 0);
    EXPECT_EQ(letto[0].Masso.Massa, 0.0);
    EXPECT_EQ(letto[0].Masso.Peso, 300.0);
}

TEST(GestionePosizione, SinglePositionOfFilesUpTo20141022)
{
    cPosizione p(cPoint3D(3, 0, 9));
    p.NPassi[0] = 4;
    cCorpoRigido blocco;
    blocco.Peso = 777.0;
    blocco.Diametro = 2.0;
    // An old single-position file holds the first 168 bytes of a position record followed by a
    // block record; the read consumes 148 bytes of the block record.
    const Bytes b = Fixture().Add(Head(Written(p), 168)).Add(Written(blocco)).bytes();
    Versione v(20141022);
    Stream s(b);
    cGestionePosizione g;
    ASSERT_TRUE(g.ReadVecchiaFromFile(s.f()));
    EXPECT_EQ(s.Pos(), 168 + 148);
    ASSERT_EQ(g.Count(), 1);
    EXPECT_EQ(g[0].Punto, cPoint3D(3, 0, 9));
    EXPECT_EQ(g[0].NPassi[0], 4);
    EXPECT_EQ(g[0].Tipo, 0);
    EXPECT_EQ(g[0].Masso.Peso, 777.0);
    EXPECT_EQ(g[0].Masso.Diametro, 2.0);
    EXPECT_DOUBLE_EQ(g[0].Masso.Massa, 100.0 / 9.80665) << "a default block read over";
    EXPECT_EQ(g[0].Attiva, 1);
    // The read sets the defaults Attiva 1 and Colore 128 for the single position.
    EXPECT_EQ(g[0].Colore, 128);

    EXPECT_TRUE(CortoRifiutato(cGestionePosizione(), b,
                               [](cGestionePosizione& x, FILE* f) { return x.ReadVecchiaFromFile(f); }));
}
