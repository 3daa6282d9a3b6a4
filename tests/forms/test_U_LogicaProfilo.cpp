/*
 * Tests cLogicaProfilo, the profile table's logic, along with the free functions for segment
 * materials, point text and scaling. In entry mode (Modifica() 0) rows edit the table's own
 * polyline Poli and announce nothing. ChiudiProfilo then writes Poli into the global Profilo,
 * updates Est, empties Poli and switches to edit mode (Modifica() 1). In edit mode rows act on
 * Profilo directly, and accepted changes send NOTIFY_MODEL_CHANGE. The fixture records
 * notifications in note and message boxes in boxes; Flag, Testi and Punti read them and the
 * profile's points.
 */
#include "forms/input/U_LogicaProfilo.h"

#include "model/U_Barriera.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "tests/project/ProgettoFile.h"
#include "tests/ui/UnitaProva.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class LogicaProfilo : public vsprog::ProgettoFileTest {
protected:
    // Lists the flags of each recorded notification in the order sent.
    std::vector<int> Flag() const
    {
        std::vector<int> f;
        for (const auto& s : note.sent) f.push_back(s.flags);
        return f;
    }
    // Lists the text of each message box shown, oldest first.
    std::vector<std::string> Testi() const
    {
        std::vector<std::string> t;
        for (const auto& s : boxes.shown) t.push_back(s.text);
        return t;
    }
    // Copies the first NPoint points of the global profile.
    std::vector<cPointR> Punti() const
    {
        std::vector<cPointR> v;
        for (int i = 0; i < Profilo.NPoint(); ++i) v.push_back(Profilo.Punti[i]);
        return v;
    }
    RecordingChanges note;
    ScriptedMessageBoxes boxes;
    vstest::UnitaProva unita;
};

// Asserts the count first so that v[i] stays in range, then compares each coordinate within 1e-9
// and streams the index.
void ExpectPunti(const std::vector<cPointR>& v, std::initializer_list<cPointR> attesi)
{
    ASSERT_EQ(v.size(), attesi.size());
    size_t i = 0;
    for (const cPointR& p : attesi) {
        EXPECT_NEAR(v[i].x, p.x, 1e-9) << i;
        EXPECT_NEAR(v[i].y, p.y, 1e-9) << i;
        ++i;
    }
}

TEST_F(LogicaProfilo, EntryModeAddsPointsAndClosesThemIntoTheProfile)
{
    cLogicaProfilo l;
    EXPECT_EQ(l.Modifica(), 0);
    EXPECT_EQ(l.Righe(), 0);
    EXPECT_TRUE(l.AggiungiAbilitato());
    EXPECT_FALSE(l.ChiudiAbilitato());
    // Three additions from empty give x 0, 1 and 2 at y 25. Column 2 is x and column 3 is y, so
    // row 3 reads 2.0 and 25.0.
    for (int i = 0; i < 3; ++i) l.Aggiungi();
    EXPECT_EQ(l.Righe(), 3);
    EXPECT_TRUE(l.ChiudiAbilitato());
    EXPECT_DOUBLE_EQ(l.Valore(2, 3), 2.0);
    EXPECT_DOUBLE_EQ(l.Valore(3, 3), 25.0);
    EXPECT_TRUE(note.sent.empty()) << "entry work announces nothing";

    // Returns 1 when the points become the profile.
    EXPECT_EQ(l.ChiudiProfilo(), 1);
    ExpectPunti(Punti(), {cPointR(0, 25), cPointR(1, 25), cPointR(2, 25)});
    EXPECT_DOUBLE_EQ(Est.Min.x, 0.0);
    EXPECT_DOUBLE_EQ(Est.Max.x, 2.0);
    EXPECT_EQ(l.Poli.NPoint(), 0);
    EXPECT_EQ(l.Modifica(), 1);
    EXPECT_FALSE(l.AggiungiAbilitato());
    // Closing is the only step here that sends a notification.
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_MODEL_CHANGE});
}

TEST_F(LogicaProfilo, TwoPointsGetTheirMidpoint)
{
    cLogicaProfilo l;
    l.Poli.AddF(cPointR(0, 30));
    l.Poli.AddF(cPointR(100, 10));
    ASSERT_EQ(l.ChiudiProfilo(), 1);
    // Two points get a midpoint added: (0,30) and (100,10) give (50,20) between them.
    ExpectPunti(Punti(), {cPointR(0, 30), cPointR(50, 20), cPointR(100, 10)});
}

TEST_F(LogicaProfilo, ClosingRefusals)
{
    struct Caso {
        std::vector<cPointR> punti;
        const char* testo;
        int flags;
    };
    // A single point and a decreasing x are each refused with one box of their own kind. The
    // profile stays empty, and nothing is sent.
    const Caso casi[] = {
        {{cPointR(10, 5)}, "Occorre inserire almeno due punti!", VS_MB_OK},
        {{cPointR(10, 5), cPointR(5, 4)}, "Occorre inserire coordinate con ascisse crescenti!", VS_MB_ICONWARNING},
    };
    for (const Caso& c : casi) {
        boxes.shown.clear();
        cLogicaProfilo l;
        for (const cPointR& p : c.punti) l.Poli.AddF(p);
        EXPECT_EQ(l.ChiudiProfilo(), 0);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.testo);
        EXPECT_EQ(boxes.shown[0].flags, c.flags);
        EXPECT_EQ(Profilo.NPoint(), 0);
    }
    EXPECT_TRUE(note.sent.empty());
}

TEST_F(LogicaProfilo, EntryModeInsertAndDelete)
{
    cLogicaProfilo l;
    for (const cPointR& p : {cPointR(0, 10), cPointR(4, 6), cPointR(8, 2)}) l.Poli.AddF(p);
    EXPECT_EQ(l.Inserisci(3), 0) << "the last row inserts nothing";
    EXPECT_EQ(l.Poli.NPoint(), 3);
    // Inserting at row 2 adds the midpoint of rows 1 and 2, so (0,10) and (4,6) give (2,8) at
    // index 1, and the call returns 2.
    EXPECT_EQ(l.Inserisci(2), 2);
    ASSERT_EQ(l.Poli.NPoint(), 4);
    EXPECT_DOUBLE_EQ(l.Poli[1].x, 2.0);
    EXPECT_DOUBLE_EQ(l.Poli[1].y, 8.0);
    l.Elimina(2);
    EXPECT_EQ(l.Poli.NPoint(), 3);
    // Column 3 is y, so this sets the first point's y to 12.
    l.Modifica(3, 1, 12.0);
    EXPECT_DOUBLE_EQ(l.Poli[0].y, 12.0);
    EXPECT_TRUE(note.sent.empty());
}

TEST_F(LogicaProfilo, EditModeKeepsTheEndsAndRestoresRefusedPoints)
{
    vsprog::CreaProgetto2D(false);
    cLogicaProfilo l;
    ASSERT_EQ(l.Modifica(), 1);
    const int n = Profilo.NPoint();
    // The first and last points cannot be deleted: each attempt shows a message and leaves the
    // count unchanged.
    for (const int r : {1, n}) {
        l.Elimina(r);
        EXPECT_EQ(Testi().back(), "Impossibile eliminare il punto selezionato!");
        EXPECT_EQ(Profilo.NPoint(), n);
    }
    EXPECT_EQ(l.Inserisci(1), 0);
    EXPECT_EQ(Profilo.NPoint(), n) << "row 1 inserts nothing";
    EXPECT_TRUE(note.sent.empty());

    // An x past the next point goes back silently.
    l.Modifica(2, 2, 60.0);
    // The refused x is restored to 25 with no new box; the two boxes are those of the refused
    // deletions.
    EXPECT_DOUBLE_EQ(Profilo.Punti[1].x, 25.0);
    EXPECT_TRUE(note.sent.empty());
    EXPECT_EQ(boxes.shown.size(), 2u);
    // An accepted elevation is announced.
    l.Modifica(3, 2, 55.0);
    // Row 2's y is accepted and sent.
    EXPECT_DOUBLE_EQ(Profilo.Punti[1].y, 55.0);
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_MODEL_CHANGE});

    l.Inserisci(3);
    ASSERT_EQ(Profilo.NPoint(), n + 1);
    // Row 2 is at x 25, so row 3 is at 50, and the new point lands at (25 + 50) / 2.
    EXPECT_DOUBLE_EQ(Profilo.Punti[2].x, 37.5) << "halfway between the points of rows 2 and 3";
    EXPECT_EQ(Profilo.Materiali[2], Profilo.Materiali[1]) << "the split segment keeps its material";
    l.Elimina(2);
    EXPECT_EQ(Profilo.NPoint(), n);
    // The elevation edit, the insertion and the deletion each sent one notification with the same
    // flags value.
    EXPECT_EQ(Flag(), (std::vector<int>{31, 31, 31}));
}

// A profile that grows the extents asks the graphic windows to re-fit their drawing (second
// parameter 1); one that stays inside them keeps the user's zoom (0).
TEST_F(LogicaProfilo, GrownExtentsRefitTheDrawings)
{
    std::vector<int> param;
    // Collects the second parameter of each notification.
    const auto Param = [&] {
        param.clear();
        for (const auto& s : note.sent) param.push_back(s.param);
        return param;
    };
    cLogicaProfilo l;
    const double alto = Est.Max.y;
    // The first point is 40 above the current top, so closing grows Est.Max.y.
    l.Poli.AddF(cPointR(Est.Min.x, alto + 40));
    l.Poli.AddF(cPointR(Est.Max.x, 10));
    ASSERT_EQ(l.ChiudiProfilo(), 1);
    EXPECT_DOUBLE_EQ(Est.Max.y, alto + 40);
    EXPECT_EQ(Param(), std::vector<int>{1});

    note.sent.clear();
    // Setting row 2's y to the old top stays inside the extents (0); 60 above it grows them again
    // (1).
    l.Modifica(3, 2, alto);
    EXPECT_EQ(Param(), std::vector<int>{0}) << "inside the extents";
    note.sent.clear();
    l.Modifica(3, 2, alto + 60);
    EXPECT_DOUBLE_EQ(Est.Max.y, alto + 60);
    EXPECT_EQ(Param(), std::vector<int>{1});
    note.sent.clear();
    // Inserting at row 2 adds a midpoint between rows 1 and 2.
    l.Inserisci(2);
    EXPECT_EQ(Param(), std::vector<int>{0}) << "a midpoint never leaves the extents";
}

TEST_F(LogicaProfilo, ClosingWithUnclosedPointsAsks)
{
    cLogicaProfilo l;
    // With nothing entered, closing is allowed without a question. After one added row it asks,
    // and the script answers No and then Yes.
    EXPECT_TRUE(l.PuoChiudere());
    EXPECT_TRUE(boxes.shown.empty()) << "nothing entered: no question";
    l.Aggiungi();
    boxes.script = {VS_IDNO, VS_IDYES};
    EXPECT_FALSE(l.PuoChiudere());
    EXPECT_TRUE(l.PuoChiudere());
    EXPECT_EQ(Testi().front(), "Non è stato cliccato il bottone <Chiudi profilo>,\ni punti inseriti non "
                               "definiranno il profilo.\nChiudere la tabella ?");
}

TEST_F(LogicaProfilo, ImportReplacesTheProjectOnlyOnSuccess)
{
    vsprog::CartellaTemporanea tmp;
    const std::string buono = tmp / "profilo.txt";
    const std::string guasto = tmp / "guasto.TXT";
    // The good file has three coordinate lines. The damaged one has a y that is not a number and
    // only two coordinate lines.
    std::ofstream(buono) << "3 M\n0 20\n10 15\n20 5\n";
    std::ofstream(guasto) << "3 M\n0 20\n10 quindici\n";
    vsprog::CreaProgetto2D(false);
    const int barriere = Profilo.NBarriere();
    cLogicaProfilo l;

    // No: nothing changes.
    boxes.script = {VS_IDNO};
    // The project already has a profile, so importing asks first; No returns 0 and changes
    // nothing.
    EXPECT_EQ(l.Importa(buono), 0);
    EXPECT_EQ(Testi().back(), "Nel modello sono già presenti i dati del profilo topografico.\nEliminarli?");
    EXPECT_EQ(Profilo.NBarriere(), barriere);

    // Yes, then a damaged file: the project stays as it was.
    const std::vector<cPointR> prima = Punti();
    boxes.script = {VS_IDYES};
    // A failed read leaves the points, barriers, positions and materials as they were, and sends
    // nothing.
    EXPECT_EQ(l.Importa(guasto), 0);
    EXPECT_EQ(Punti().size(), prima.size());
    EXPECT_EQ(Profilo.NBarriere(), barriere);
    EXPECT_EQ(gPosMassi.Count(), 2);
    EXPECT_EQ(Mat.size(), 3u);
    EXPECT_TRUE(note.sent.empty());

    // Yes, then a good file: a new project with the file's profile.
    boxes.script = {VS_IDYES};
    // A successful import gives a new project holding only the file's points, with no barriers or
    // positions and 8 materials. It sends one NOTIFY_MODEL_CHANGE with the refit parameter and
    // leaves the table in edit mode.
    EXPECT_EQ(l.Importa(buono), 1);
    ExpectPunti(Punti(), {cPointR(0, 20), cPointR(10, 15), cPointR(20, 5)});
    EXPECT_EQ(Profilo.NBarriere(), 0);
    EXPECT_EQ(gPosMassi.Count(), 0);
    EXPECT_EQ(Mat.size(), 8u);
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_MODEL_CHANGE});
    EXPECT_EQ(note.sent.back().param, NOTIFY_PARAM_REFIT) << "the drawings fit the imported profile";
    EXPECT_EQ(l.Modifica(), 1);
}

TEST_F(LogicaProfilo, SegmentMaterialCarriesItsRanges)
{
    vsprog::CreaProgetto2D(false);
    // Segment 1 is Materiali[0]. Re-setting its current material returns 0 and sends nothing,
    // while a new material copies its Kn and Kt into the segment.
    EXPECT_EQ(CambiaMaterialeTratto(1, 0), 0) << "the same material";
    EXPECT_TRUE(note.sent.empty());
    EXPECT_EQ(CambiaMaterialeTratto(1, 2), 1);
    EXPECT_EQ(Profilo.Materiali[0], 2);
    EXPECT_DOUBLE_EQ(Profilo.Kn[0].x, Mat[2].Kn.x);
    EXPECT_DOUBLE_EQ(Profilo.Kt[0].y, Mat[2].Kt.y);
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_MODEL_CHANGE});
    // A profile of NPoint points has NPoint - 1 segments, so segment NPoint does not exist;
    // material 9 is past the table.
    EXPECT_EQ(CambiaMaterialeTratto(Profilo.NPoint(), 1), 0) << "no such segment";
    EXPECT_EQ(CambiaMaterialeTratto(1, 9), 0) << "no such material";
    // Formats both coordinates with two decimals joined by "; ".
    EXPECT_EQ(TestoPunto(25, 52.5), "25.00; 52.50");
}

TEST_F(LogicaProfilo, ScaleMovesEveryPlanCoordinate)
{
    vsprog::CreaProgetto2D(false);
    // Factors 0 and 1 change nothing and return 0.
    EXPECT_EQ(ScalaProgetto(0.0), 0) << "the factor of a window just opened";
    EXPECT_EQ(ScalaProgetto(1.0), 0);
    EXPECT_TRUE(note.sent.empty());
    const cPointR p1 = Profilo.Punti[1];
    const double xb = Profilo.Barriere[0].X;
    const cPoint3D pos = gPosMassi[1].Punto;
    // Factor 2 doubles the profile points, the extents (to 240 by 160), the barrier x, the
    // positions' x and z, and the grid step of 1. The barrier's QuotaBase is re-read from the
    // scaled ground.
    ASSERT_EQ(ScalaProgetto(2.0), 1);
    EXPECT_DOUBLE_EQ(Profilo.Punti[1].x, 2 * p1.x);
    EXPECT_DOUBLE_EQ(Profilo.Punti[1].y, 2 * p1.y);
    EXPECT_DOUBLE_EQ(Est.Max.x, 240.0);
    EXPECT_DOUBLE_EQ(Est.Max.y, 160.0);
    EXPECT_DOUBLE_EQ(Profilo.Barriere[0].X, 2 * xb);
    double y = 0;
    ASSERT_TRUE(Profilo.Ordinata(cPointR(2 * xb, 0), y));
    EXPECT_DOUBLE_EQ(Profilo.Barriere[0].QuotaBase, y) << "the barrier stands on the ground";
    EXPECT_DOUBLE_EQ(gPosMassi[1].Punto.x, 2 * pos.x);
    EXPECT_DOUBLE_EQ(gPosMassi[1].Punto.z, 2 * pos.z);
    EXPECT_DOUBLE_EQ(gPosMassi[0].Passi.x, 2.0);
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_MODEL_CHANGE});

    // 3D: plan coordinates only.
    vsprog::AzzeraTutto();
    Des.TipoAnalisi = 1;
    Profilo3D.Punti.Add(cPoint3D(3, 4, 5));
    // In 3D, factor 0.5 turns (3,4,5) into (1.5,2,5): only x and y are scaled.
    ASSERT_EQ(ScalaProgetto(0.5), 1);
    EXPECT_DOUBLE_EQ(Profilo3D.Punti[0].x, 1.5);
    EXPECT_DOUBLE_EQ(Profilo3D.Punti[0].y, 2.0);
    EXPECT_DOUBLE_EQ(Profilo3D.Punti[0].z, 5.0);
}

} // namespace
