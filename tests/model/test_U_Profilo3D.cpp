/*
 * Exercises the Profilo3D terrain model through its editing, selection and persistence calls, each
 * test starting from the state the Terreno3DTest fixture provides. Completo builds one terrain
 * holding every kind of record data, and the persistence tests write it with Written, read it back
 * through Stream and compare the bytes. The record tests also cut or corrupt those bytes and
 * expect ReadFromFile to fail without changing the model, which they check by writing it again.
 * RecordPerVersione builds records by hand with Fixture under a scoped Versione, so each layout it
 * writes is the one the reader must follow for that date.
 */
#include "model/U_Profilo3D.h"

#include "RecordTest.h"
#include "Terreno3DTest.h"
#include "model/U_GeneraModello.h"
#include "platform/U_Messaggi.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using namespace vstest;

namespace {

class Profilo3DTest : public Terreno3DTest {
protected:
    // A small generated terrain with everything the record holds.
    static void Completo()
    {
        // Planar terrain on a 4 by 3 grid with 10 m spacing, so x spans 0-30 and y 0-20;
        // elevations run from 100 - 0.2·20 = 96 at (0, 20) to 100 + 0.3·30 = 109 at (30, 0), the
        // limits the round-trip test later expects.
        Griglia(4, 3, 10.0, cPointR(0, 0), [](double x, double y) { return 100.0 + 0.3 * x - 0.2 * y; });
        ScriptedMessageBoxes box;
        // Triangulation must report 1 before the contour lines are generated; on failure the
        // assertion returns from this helper and the test stops there.
        ASSERT_EQ(GeneraModello().GeneraTriangoli(), 1);
        GeneraModello().GeneraCurveDiLivello();
        cCurvaLivello c(Linea({{1, 1}, {5, 9}}), 101.0);
        // A distinct elaborated line gives the record a non-empty CurvaEla to carry through the
        // round trip.
        c.CurvaEla = Linea({{1, 1}, {3, 5}, {5, 9}});
        Profilo3D.AddCurvaLivello(c);
        Profilo3D.AddLineaVincolo(Linea({{0, 0}, {30, 20}}));
        cBarriera3D b(Linea({{2, 2}, {8, 2}, {8, 8}}));
        // Non-default Rsel and Colore make those barrier fields show up in the byte comparison.
        b.Rsel = {5, 6};
        b.Colore = 0x00FF00;
        Profilo3D.AddBarriera(b);
        cFaccia3D f;
        // Two vertices moved off the origin so the face's coordinates are not all zero.
        f.Vertici[1] = cPoint3D(1, 0, 0);
        f.Vertici[2] = cPoint3D(0, 1, 2);
        Profilo3D.Facce.Add(f);
        // Element 1 gets material 2 and explicit ranges; the round trip later expects its Phi to
        // read back as (20, 25).
        Profilo3D.Elementi[1].Materiale = 2;
        Profilo3D.Elementi[1].SetRange(cPointR(0.1, 0.2), cPointR(0.3, 0.4), cPointR(20, 25));
    }
};

} // namespace

TEST_F(Profilo3DTest, VuotoEDelete)
{
    // An empty model reports Null as 1, and its legend anchor x holds 1e20, the value
    // DisegnaLegenda treats as an unset anchor.
    EXPECT_EQ(Profilo3D.Null(), 1);
    EXPECT_EQ(Profilo3D.PosLegenda.x, 1e20);
    Profilo3D.LineeVincolo.Add(Linea({{0, 0}, {1, 1}}));
    Profilo3D.AddBarriera(Linea({{0, 0}, {1, 1}}));
    // Constraint lines and barriers alone leave the model null; adding a face is what makes Null
    // return 0.
    EXPECT_EQ(Profilo3D.Null(), 1);
    Profilo3D.Facce.Add(cFaccia3D());
    EXPECT_EQ(Profilo3D.Null(), 0);
    Completo();
    Profilo3D.Contorno = cPoligono(cPointR(0, 0), cPointR(1, 1));
    // Delete clears faces, elements, barriers and constraint lines but not the outline, which
    // keeps the 4 points of the rectangle set just before.
    Profilo3D.Delete();
    EXPECT_EQ(Profilo3D.Null(), 1);
    EXPECT_EQ(Profilo3D.Facce.count, 0);
    EXPECT_EQ(Profilo3D.NElementi(), 0);
    EXPECT_EQ(Profilo3D.Barriere.count, 0);
    EXPECT_EQ(Profilo3D.LineeVincolo.count, 0);
    EXPECT_EQ(Profilo3D.Contorno.NPoint(), 4);
}

TEST_F(Profilo3DTest, PuntiQuotati)
{
    Profilo3D.Punti.Add(cPoint3D(1.0, 2.0, 3.0));
    Profilo3D.Punti.Add(cPoint3D(5.0, 5.0, 5.0));
    // x 1.004 rounds to the same centimetre: nothing written; 1.006 is written.
    int sw[3] = {1, 0, 0};
    EXPECT_EQ(Profilo3D.SetPunto(cPoint3D(1.004, 0, 0), Indici({0}), sw), 0);
    EXPECT_EQ(Profilo3D.SetPunto(cPoint3D(1.006, 0, 0), Indici({0}), sw), 1);
    EXPECT_EQ(Profilo3D.Punti[0], cPoint3D(1.006, 2.0, 3.0));
    // With no flag array every coordinate is written; 6 matches three changed coordinates on each
    // of the two listed points.
    EXPECT_EQ(Profilo3D.SetPunto(cPoint3D(9, 9, 9), Indici({0, 1}), nullptr), 6);
    // Mode 1 moves the listed point instead of copying it, so the count stays at 2.
    EXPECT_NE(Profilo3D.CopiaTraslaPunti(Indici({0}), cPoint3D(1, 0, 0), 4, 1), 0);
    EXPECT_EQ(Profilo3D.Punti[0], cPoint3D(10, 9, 9));
    EXPECT_EQ(Profilo3D.Punti.count, 2);
    // Mode 0 appends three copies of point 1, each shifted once more than the last: the third is
    // (9, 9 + 3·1, 9 + 3·2) = (9, 12, 15).
    EXPECT_EQ(Profilo3D.CopiaTraslaPunti(Indici({1}), cPoint3D(0, 1, 2), 3, 0), 3);
    ASSERT_EQ(Profilo3D.Punti.count, 5);
    EXPECT_EQ(Profilo3D.Punti[4], cPoint3D(9, 12, 15));
    // ChangePositionPunti shifts only x and y, leaving the elevation at 15.
    Profilo3D.ChangePositionPunti(cPointR(1, 1), Indici({4}));
    EXPECT_EQ(Profilo3D.Punti[4], cPoint3D(10, 13, 15));
    RecordingDiagnostics diag;
    // Index 99 lies outside the five-point list: nothing is written, the call returns 0 and
    // exactly one diagnostic is recorded.
    EXPECT_EQ(Profilo3D.SetPunto(cPoint3D(0, 0, 0), Indici({99}), nullptr), 0);
    EXPECT_EQ(diag.reports.size(), 1u);
}

TEST_F(Profilo3DTest, CurveDiLivello)
{
    cCurvaLivello c(Linea({{0, 0}, {10, 0}}), 100.0);
    c.Selezionata = 1;
    // Adding returns 1; d differs only in its elaborated line and is still refused with 0, so
    // duplicates are judged without CurvaEla.
    EXPECT_EQ(Profilo3D.AddCurvaLivello(c), 1);
    cCurvaLivello d = c;
    d.CurvaEla = Linea({{0, 0}, {5, 1}, {10, 0}});
    EXPECT_EQ(Profilo3D.AddCurvaLivello(d), 0);
    // Copies in copy mode: 3 unselected lines at 105, 110, 115.
    EXPECT_EQ(Profilo3D.CopiaTraslaCurve(cPoint3D(0, 1, 5), 3, 0), 1);
    ASSERT_EQ(Profilo3D.CurveLivello.count, 4);
    // Copy k starts at (0, k), one offset step per copy.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(Profilo3D.CurveLivello[i].z, 100.0 + 5 * i);
        EXPECT_EQ(Profilo3D.CurveLivello[i].Selezionata, 0);
        EXPECT_EQ(Profilo3D.CurveLivello[i].Curva[0], cPointR(0, i));
    }
    // Move mode: the selected line itself ends at 115.
    EXPECT_EQ(Profilo3D.CopiaTraslaCurve(cPoint3D(0, 0, 5), 3, 1), 1);
    EXPECT_EQ(Profilo3D.CurveLivello[0].z, 115.0);
    Profilo3D.Selected(0, 2);
    // Here the move returns 0, so no line is moved after this selection call.
    EXPECT_EQ(Profilo3D.CopiaTraslaCurve(cPoint3D(0, 0, 5), 3, 1), 0);
    // Bulk edit of the elevation, then a whole replacement.
    int sw[1] = {1};
    EXPECT_EQ(Profilo3D.SetCurvaLivello(cCurvaLivello(cPolilinea(), 110.004), Indici({0, 1, 2}), sw), 2);
    EXPECT_EQ(Profilo3D.CurveLivello[2].z, 110.0);
    EXPECT_EQ(Profilo3D.SetCurvaLivello(c, Indici({3}), nullptr), 1);
    EXPECT_EQ(Profilo3D.CurveLivello[3].z, 100.0);
    // An empty index list changes nothing.
    EXPECT_EQ(Profilo3D.SetCurvaLivello(c, Indici({}), nullptr), 0);
    Profilo3D.ChangePositionCurveLivello(cPointR(1, 1), Indici({3}));
    EXPECT_EQ(Profilo3D.CurveLivello[3].Curva[0], cPointR(1, 1));
    // Splitting: the point joins the nearest line's side; the elaborated line follows.
    OpzMod.Spline = 0;
    Profilo3D.SpezzaCurvaLivello(cPointR(5, 1.2), 0.5);
    EXPECT_EQ(Profilo3D.CurveLivello[1].NPoint(), 3);
    EXPECT_EQ(Profilo3D.CurveLivello[1].CurvaEla.NPoint(), 3);
    // The overload taking a polyline and an elevation leaves the elaborated line empty.
    Profilo3D.AddCurvaLivello(Linea({{0, 50}, {5, 50}}), 1.0);
    EXPECT_EQ(Profilo3D.CurveLivello[4].CurvaEla.NPoint(), 0);
    Profilo3D.DelCurvaLivello(4);
    Profilo3D.DeleteCurveLivello();
    EXPECT_EQ(Profilo3D.CurveLivello.count, 0);
    // Deleting from an empty list must not fail.
    Profilo3D.DelCurvaLivello(0);
}

TEST_F(Profilo3DTest, LineeDiVincolo)
{
    EXPECT_EQ(Profilo3D.AddLineaVincolo(Linea({{0, 0}, {10, 0}})), 1);
    // An identical line is refused.
    EXPECT_EQ(Profilo3D.AddLineaVincolo(Linea({{0, 0}, {10, 0}})), 0);
    EXPECT_EQ(Profilo3D.AddLineaVincolo(Linea({{0, 10}, {10, 10}})), 1);
    // The nearest line at exactly the tolerance is not taken.
    EXPECT_EQ(Profilo3D.GetLineaVincolo(cPointR(5, 2), 2.0), -1);
    EXPECT_EQ(Profilo3D.GetLineaVincolo(cPointR(5, 2), 2.0001), 0);
    EXPECT_EQ(Profilo3D.GetLineaVincolo(cPointR(5, 5), 10.0), 0);   // equal distances: the first
    EXPECT_EQ(Profilo3D.SpezzaLineaVincolo(cPointR(5, 9.5), 1.0), 3);
    EXPECT_EQ(Profilo3D.LineeVincolo[1].NPoint(), 3);
    // -1 when no line lies within the tolerance.
    EXPECT_EQ(Profilo3D.SpezzaLineaVincolo(cPointR(5, 50), 1.0), -1);
    Profilo3D.LineeVincolo[0].Selected(1);
    EXPECT_EQ(Profilo3D.CopiaTraslaLVincolo(cPointR(0, 1), 2, 0), 1);
    ASSERT_EQ(Profilo3D.LineeVincolo.count, 4);
    EXPECT_EQ(Profilo3D.LineeVincolo[3][0], cPointR(0, 2));
    EXPECT_EQ(Profilo3D.LineeVincolo[3].IsSelected(), 0);
    EXPECT_EQ(Profilo3D.NumSelected(2), 1);
    EXPECT_EQ(Profilo3D.CopiaTraslaLVincolo(cPointR(0, 1), 2, 1), 1);
    EXPECT_EQ(Profilo3D.LineeVincolo[0][0], cPointR(0, 2));
    Profilo3D.ChangePositionLineeVincolo(cPointR(1, 0), Indici({0}));
    EXPECT_EQ(Profilo3D.LineeVincolo[0][0], cPointR(1, 2));
    Profilo3D.DelLineaVincolo(0);
    EXPECT_EQ(Profilo3D.LineeVincolo.count, 3);
    Profilo3D.DeleteLineeVincolo();
    EXPECT_EQ(Profilo3D.LineeVincolo.count, 0);
}

TEST_F(Profilo3DTest, Barriere)
{
    cBarriera3D b(Linea({{0, 0}, {10, 0}, {20, 0}, {30, 0}}));
    b.Altezza = {1, 2, 3};   // spans A, B, C
    b.Riserva[0] = 4.0;
    Profilo3D.AddBarriera(b);
    // AddBarriera keeps the reserve value of the barrier it is given.
    EXPECT_EQ(Profilo3D.Barriere[0].Riserva[0], 4.0);
    Profilo3D.AddBarriera(Linea({{0, 50}, {10, 50}}));
    // (15, 1) lies 1 from barrier 0, inside the tolerance of 2; (15, 25) is 25 from both barriers,
    // so -1.
    EXPECT_EQ(Profilo3D.GetBarriera(cPointR(15, 1), 2.0), 0);
    EXPECT_EQ(Profilo3D.GetBarriera(cPointR(15, 25), 2.0), -1);
    // A post on span B: spans A, B, B, C.
    Profilo3D.SpezzaBarriera(cPointR(15, 0.5), 1.0);
    // The new post adds a point and splits span B, whose height 2 both halves inherit.
    EXPECT_EQ(Profilo3D.Barriere[0].NPoint(), 5);
    EXPECT_EQ(Profilo3D.Barriere[0].Altezza, (std::vector<double>{1, 2, 2, 3}));
    EXPECT_EQ(Profilo3D.Barriere[0].NTratti(), 4);
    // Mode 0 with count 2: barrier 1 at y = 50 yields copies at 55 and 60, and the return is the
    // number of copies.
    EXPECT_EQ(Profilo3D.CopiaTraslaBarriera(cPointR(0, 5), 0, 2, Indici({1})), 2);
    ASSERT_EQ(Profilo3D.Barriere.count, 4);
    EXPECT_EQ(Profilo3D.Barriere[3].Punti[0], cPointR(0, 60));
    // Mode 1 moves the listed barriers rather than copying them, so the list keeps four entries;
    // the return is 2 for the two listed.
    EXPECT_EQ(Profilo3D.CopiaTraslaBarriera(cPointR(0, 5), 1, 2, Indici({1, 2})), 2);
    EXPECT_EQ(Profilo3D.Barriere[2].Punti[0], cPointR(0, 60));
    Profilo3D.ChangePositionBarriere(cPointR(1, 0), Indici({0}));
    EXPECT_EQ(Profilo3D.Barriere[0].Punti[0], cPointR(1, 0));
    Profilo3D.DelBarriera(3);
    EXPECT_EQ(Profilo3D.Barriere.count, 3);
}

TEST_F(Profilo3DTest, SelezioniEVisibilita)
{
    Completo();
    const cPoligono vuoto(cPointR(500, 500), cPointR(600, 600));
    Lista<int> sel;
    // A polygon far from the terrain selects nothing and leaves the list empty.
    Profilo3D.SelElementiPol(&vuoto, &sel);
    EXPECT_EQ(sel.count, 0);
    EXPECT_EQ(Profilo3D.NumSelected(0), 0);
    // Elements by centroid, toggled on a second pass.
    const cPoligono sinistra(cPointR(-1, -1), cPointR(10, 30));
    Profilo3D.SelElementiPol(&sinistra, &sel);
    // sel mirrors the elements selected after each call: n after the first pass, 0 after the
    // second.
    const int n = sel.count;
    EXPECT_GT(n, 0);
    EXPECT_EQ(Profilo3D.NumSelected(0), n);
    Profilo3D.SelElementiPol(&sinistra, &sel);
    EXPECT_EQ(sel.count, 0);
    EXPECT_EQ(Profilo3D.NumSelected(0), 0);
    // Contour lines wholly inside: selected, then deselected.
    Lista<int> curve;
    const cPoligono tutto(cPointR(-1, -1), cPointR(40, 40));
    // The single line added by Completo lies wholly inside and is selected; a second pass
    // deselects it.
    Profilo3D.SelCurveLivelloPol(&tutto, &curve);
    EXPECT_EQ(curve.count, 1);
    EXPECT_EQ(Profilo3D.NumSelected(1), 1);
    Profilo3D.SelCurveLivelloPol(&tutto, &curve);
    EXPECT_EQ(curve.count, 0);
    EXPECT_EQ(Profilo3D.NumSelected(1), 0);
    Lista<int> punti;
    Profilo3D.SelPuntiPol(&sinistra, &punti);
    EXPECT_EQ(punti.count, 6);
    Lista<int> barriere, vincoli;
    // The barrier lies inside the large polygon and is selected; the constraint line from (0, 0)
    // to (30, 20) leaves the left polygon, so none is selected.
    Profilo3D.SelBarrierePol(&tutto, &barriere);
    Profilo3D.SelLineeVincoloPol(&sinistra, &vincoli);
    EXPECT_EQ(Profilo3D.NumSelected(3), 1);
    EXPECT_EQ(Profilo3D.NumSelected(2), 0);
    // Kinds outside the table do nothing.
    Profilo3D.Selected(1, 4);
    EXPECT_EQ(Profilo3D.NumSelected(0), 0);
    EXPECT_EQ(Profilo3D.NumSelected(5), 0);
    // Kind -1 selects everything, including the face.
    Profilo3D.Selected(1, -1);
    EXPECT_EQ(Profilo3D.NumSelected(0), Profilo3D.NElementi());
    EXPECT_EQ(Profilo3D.Facce[0].Selezionata, 1);
    Profilo3D.Selected(0, 6);
    EXPECT_EQ(Profilo3D.NumSelected(0), 0);
    // Visibility by polygon.
    Profilo3D.SetVisible(&sinistra, 0);
    int visibili = 0;
    for (const cElemento& e : Profilo3D.Elementi)
        visibili += e.Visibile;
    EXPECT_EQ(visibili, Profilo3D.NElementi() - n);
    // A null polygon applies the visibility to every element.
    Profilo3D.SetVisible(nullptr, 1);
    for (const cElemento& e : Profilo3D.Elementi)
        EXPECT_EQ(e.Visibile, 1);
    // Materials of listed elements.
    int no[1] = {0};
    // A zero flag suppresses the material change and returns 0; without flags material 2 is
    // applied and the element's Kn then reads Mat[2].Kn.
    EXPECT_EQ(Profilo3D.SetCaratteristicheElemento(3, Indici({0, 1}), no), 0);
    EXPECT_EQ(Profilo3D.SetCaratteristicheElemento(2, Indici({0, 1})), 1);
    EXPECT_EQ(Profilo3D.Elementi[0].Materiale, 2);
    EXPECT_EQ(Profilo3D.Elementi[0].Kn(), Mat[2].Kn);
}

TEST_F(Profilo3DTest, RecordCompletoByteSuByte)
{
    Completo();
    // Reference bytes of the full model; the model is then emptied, outline included, so
    // everything checked afterwards must come from the read.
    const Bytes b = Written(Profilo3D);
    Profilo3D.Delete();
    Profilo3D.Contorno.Delete();
    Stream s(b);
    ASSERT_TRUE(Profilo3D.ReadFromFile(s.f()));
    // The reader must consume exactly the record.
    EXPECT_EQ(s.Pos(), static_cast<long>(b.size()));
    EXPECT_EQ(Written(Profilo3D), b);
    EXPECT_EQ(Profilo3D.Elementi[1].Materiale, 2);
    EXPECT_EQ(Profilo3D.Elementi[1].Phi(), cPointR(20, 25));
    // The limits in their order: upper first in the file.
    EXPECT_EQ(Profilo3D.LimiteSup, cPoint3D(30, 20, 109));
    // The lower limit takes the lowest elevation, 96 at the grid's (0, 20) corner, with x and y
    // from the grid's lower corner.
    EXPECT_EQ(Profilo3D.LimiteInf, cPoint3D(0, 0, 96));
    // The barrier's base lies on the terrain just read.
    EXPECT_GT(Profilo3D.Barriere[0].Base.count, 0);
    EXPECT_EQ(Profilo3D.Barriere[0].Colore, 0x00FF00);
    // Every cut of the record is refused and the model keeps what it had.
    for (size_t n = 0; n < b.size(); n += 7) {
        // Head keeps the first n bytes; steps of 7 keep the loop short while cutting inside many
        // different fields.
        Stream corto(Head(b, n));
        ASSERT_FALSE(Profilo3D.ReadFromFile(corto.f())) << n;
    }
    // After all the failed reads the model still writes the original bytes.
    EXPECT_EQ(Written(Profilo3D), b);
}

TEST_F(Profilo3DTest, IndiciFuoriDalleListeRifiutati)
{
    Completo();
    const Bytes b = Written(Profilo3D);
    // Element 0's first node index, after the nodes, spot heights, outline and limits.
    const size_t nodi = 4 + 24 * static_cast<size_t>(Profilo3D.Nodi.count);
    const size_t punti = 4 + 24 * static_cast<size_t>(Profilo3D.Punti.count);
    // The outline: a 4-byte count, two doubles per point, then three 2-byte fields and one double,
    // in the order the version fixture writes them.
    const size_t contorno = 4 + 16 * static_cast<size_t>(Profilo3D.Contorno.NPoint()) + 2 + 2 + 2 + 8;
    // Adding the six doubles of the upper and lower limits and the 4-byte element count reaches
    // element 0.
    const size_t elemento0 = nodi + punti + contorno + 48 + 4;
    // Each value lies outside the node list; the read must fail and the model must still write the
    // original bytes.
    for (const int32_t valore : {-1, 12, 1000000}) {
        Bytes rotto = b;
        std::memcpy(rotto.data() + elemento0 + 56, &valore, 4);
        Stream s(rotto);
        EXPECT_FALSE(Profilo3D.ReadFromFile(s.f())) << valore;
        EXPECT_EQ(Written(Profilo3D), b);
    }
    Bytes rotto = b;
    const int32_t troppi = 100000000;
    // The four bytes before element 0 hold the element count; a count far beyond the bytes that
    // follow must make the read fail.
    std::memcpy(rotto.data() + elemento0 - 4, &troppi, 4);
    Stream s(rotto);
    EXPECT_FALSE(Profilo3D.ReadFromFile(s.f()));
}

// Files up to 20141022 hold the points-only outline; files up to 20211205 old sampling sections
// and no faces; the barrier inside follows its own dates.
TEST_F(Profilo3DTest, RecordPerVersione)
{
    // Builds one minimal record: one node, one spot height, a three-point outline, the limits, no
    // elements or lines, one barrier, and a last block whose form depends on the version.
    auto modello = [](int32_t versione) {
        Fixture f;
        f.I32(1).F64(1).F64(2).F64(3);   // nodes
        f.I32(1).F64(4).F64(5).F64(6);   // spot heights
        // Outline: a count of three points, two doubles each.
        f.I32(3).F64(0).F64(0).F64(1).F64(0).F64(0).F64(1);
        // Three 2-byte fields and a double follow the outline points only after 20141022.
        if (versione > 20141022)
            f.I16(0).I16(1).I16(0).F64(0);
        f.F64(9).F64(9).F64(9).F64(-9).F64(-9).F64(-9);   // upper, lower
        f.I32(0).I32(0).I32(0).I32(0);                     // elements, generated, contour, constraint
        // The barrier: a count of 2, two points, a 64-byte name, then its numeric fields, from
        // which the checks expect height 5 and Kr 0.2.
        f.I32(1).I32(2).F64(0).F64(0).F64(4).F64(0).Text("b", 64).I32(1);
        f.F64(0).F64(5).F64(100);
        // Rsel, here 50, is present only from 20211206.
        if (versione >= 20211206)
            f.F64(50);
        f.F64(0.2).F64(0).F64(0).I32(0).I32(0);
        if (versione > 20141022)
            f.I32(1);
        // The colour field is present only after 20150213; without it the barrier reads 0xFF0000.
        if (versione > 20150213)
            f.I32(0xABCDEF);
        // Up to 20211205 the old sampling-section block with no faces; from 20211206 a face count
        // of 2 followed by zeroed face bytes.
        if (versione <= 20211205)
            f.I32(2).I32(2).F64(0).F64(0).F64(1).F64(1).I32(5).I32(6).Zero(12 * 2 * 8).I32(0).I32(0).I32(0);
        else
            f.I32(2).Zero(144);
        return f.bytes();
    };
    struct Caso {
        int32_t versione;
        int facce;
        double rsel;
        int32_t colore;
    } casi[] = {
        {20141022, 7, 0.0, 0xFF0000},
        {20141023, 7, 0.0, 0xFF0000},
        {20211205, 7, 0.0, 0xABCDEF},
        {20211206, 2, 50.0, 0xABCDEF},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.versione);
        const Bytes record = modello(c.versione);
        Svuota();
        // Seven faces are planted before each read, so an old record without faces must leave
        // them, while a new one replaces them with its 2.
        Profilo3D.Facce.Resize(7);
        // Versione sets the record date the reader follows for the rest of this iteration.
        Versione v(c.versione);
        Stream s(record);
        ASSERT_TRUE(Profilo3D.ReadFromFile(s.f()));
        EXPECT_EQ(s.Pos(), static_cast<long>(record.size()));
        EXPECT_EQ(Profilo3D.Nodi[0], cPoint3D(1, 2, 3));
        EXPECT_EQ(Profilo3D.Punti[0], cPoint3D(4, 5, 6));
        EXPECT_EQ(Profilo3D.Contorno.NPoint(), 3);
        EXPECT_EQ(Profilo3D.LimiteSup, cPoint3D(9, 9, 9));
        EXPECT_EQ(Profilo3D.LimiteInf, cPoint3D(-9, -9, -9));
        ASSERT_EQ(Profilo3D.Barriere.count, 1);
        EXPECT_EQ(Profilo3D.Barriere[0].Altezza[0], 5.0);
        EXPECT_EQ(Profilo3D.Barriere[0].Rsel[0], c.rsel);
        EXPECT_EQ(Profilo3D.Barriere[0].Kr[0], 0.2);
        EXPECT_EQ(Profilo3D.Barriere[0].Colore, c.colore);
        EXPECT_EQ(Profilo3D.Facce.count, c.facce);
        const Bytes prima = Written(Profilo3D);
        // Unlike the complete record, every prefix length is tried here.
        for (size_t n = 0; n < record.size(); ++n) {
            Stream corto(Head(record, n));
            ASSERT_FALSE(Profilo3D.ReadFromFile(corto.f())) << n;
        }
        EXPECT_EQ(Written(Profilo3D), prima);
    }
}

TEST_F(Profilo3DTest, FileDeiTriangoli)
{
    // Mesh builds a two-triangle model from four nodes.
    Mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}}, {{0, 1, 2}, {1, 3, 2}});
    const std::filesystem::path cartella = std::filesystem::temp_directory_path() / "vs_triangoli_prova";
    std::filesystem::create_directories(cartella);
    // The file name inside the folder comes from FILE_TRIANGOLI; the reader is given only the
    // folder.
    const std::string nome = (cartella / FILE_TRIANGOLI).string();
    std::vector<cTriangoloDisco> t;
    std::filesystem::remove(nome);
    // With no file present the read fails.
    EXPECT_FALSE(Profilo3D.LeggiTriangoliDaDisco(cartella.string(), t));
    Fixture f;
    // Two records of 21 doubles, triangle k holding 100k + v at slot v, so each value reveals its
    // slot.
    for (int k = 0; k < 2; ++k)
        for (int v = 0; v < 21; ++v)
            f.F64(100 * k + v);
    auto scrivi = [&](const Bytes& b) {
        FILE* out = std::fopen(nome.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(b.data(), 1, b.size(), out);
        std::fclose(out);
    };
    scrivi(f.bytes());
    ASSERT_TRUE(Profilo3D.LeggiTriangoliDaDisco(cartella.string(), t));
    ASSERT_EQ(t.size(), 2u);
    // Slots 0-8 are the vertices, so vertex 2 of triangle 1 is 106-108; the first colour starts at
    // slot 9 and the normal takes slots 18-20.
    EXPECT_EQ(t[1].Vertici[2], cPoint3D(106, 107, 108));
    EXPECT_EQ(t[1].Colori[0], cPoint3D(109, 110, 111));
    EXPECT_EQ(t[0].Normale, cPoint3D(18, 19, 20));
    // A file one byte short of whole triangles is refused and the output vector is left empty.
    scrivi(Head(f.bytes(), f.size() - 1));
    EXPECT_FALSE(Profilo3D.LeggiTriangoliDaDisco(cartella.string(), t));
    EXPECT_TRUE(t.empty());
    std::filesystem::remove_all(cartella);
}
