/*
 * Checks the material table's logic on a small project: TroncaUtf8 cutting names at UTF-8
 * boundaries, CellaMateriale reading cells, ModificaMateriale and ColoreMateriale returning the
 * notification flags they send, and AggiungiMateriale appending a default material. Fixture tests
 * record sent notifications in note, and Flag lists their flags so a test can compare what a call
 * returned with what it actually sent. Tests clear note.sent before a call they check, so earlier
 * calls do not mix into the list.
 */
#include "forms/input/U_LogicaMateriali.h"

#include "model/U_Descrittore.h"
#include "model/U_Elemento.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Notifica.h"
#include "tests/project/ProgettoFile.h"

#include <gtest/gtest.h>

namespace {

class LogicaMateriali : public vsprog::ProgettoFileTest {
protected:
    // Collects the flags of each recorded notification in the order sent; the list is empty when
    // nothing was sent.
    std::vector<int> Flag() const
    {
        std::vector<int> f;
        for (const auto& s : note.sent) f.push_back(s.flags);
        return f;
    }
    // Records each notification sent while the fixture lives; tests read and clear note.sent.
    RecordingChanges note;
};

TEST(TroncaUtf8, CutsAtACharacterBoundary)
{
    struct Caso {
        std::string testo;
        size_t n;
        std::string atteso;
    };
    const Caso casi[] = {
        {"Roccia", 63, "Roccia"},
        {"abc", 3, "abc"},
        {"abcd", 3, "abc"},
        {"ab\u00e8", 3, "ab"},           // a two-byte letter would be split
        {"a\u20ac", 2, "a"},             // a three-byte sign
        {"a\u20ac", 4, "a\u20ac"},
        {std::string(70, 'x'), 63, std::string(63, 'x')},
    };
    // Streaming the text names the failing case.
    for (const Caso& c : casi) EXPECT_EQ(TroncaUtf8(c.testo, c.n), c.atteso) << c.testo;
}

TEST_F(LogicaMateriali, CellsAndEditsAnnounceWhatChanged)
{
    // Builds the 2D project whose materials and segments the checks below rely on.
    vsprog::CreaProgetto2D(false);
    // Segments 2 and 3 use material 1; material 2 is used by segment 4 only.
    EXPECT_EQ(CellaMateriale(1, 2), Variante(2));
    // Rows are 1-based while Mat is 0-based: row 1 is Mat[0].
    EXPECT_EQ(CellaMateriale(2, 1), Variante(Mat[0].Nome));
    EXPECT_EQ(CellaMateriale(3, 2), Variante(0.30));
    // A row past the table gives an empty cell rather than failing.
    EXPECT_TRUE(CellaMateriale(3, 9).Vuoto());

    struct Caso {
        int col, riga;
        std::string nome;
        double valore;
        int inviati;
    };
    // Each case is column, row, new name, new value and expected flags. Repeating the same name
    // returns 0, so an edit that leaves a field unchanged announces nothing. A range change on a
    // material that segments use adds NOTIFY_MODEL_CHANGE.
    const Caso casi[] = {
        {2, 2, "Detrito", 0, NOTIFY_KEEP_ANALYSIS},                               // name only
        {2, 2, "Detrito", 0, 0},                                                  // unchanged
        {8, 2, "", 40.0, NOTIFY_KEEP_ANALYSIS | NOTIFY_MODEL_CHANGE},             // used by two segments
        {3, 8, "", 0.5, 0},                                                       // no such material
    };
    for (const Caso& c : casi) {
        note.sent.clear();
        EXPECT_EQ(ModificaMateriale(c.col, c.riga, c.nome, c.valore), c.inviati) << c.col << "," << c.riga;
    }
    // The first case's name landed in Mat[1], since it was row 2.
    EXPECT_EQ(Mat[1].Nome, "Detrito");
    EXPECT_EQ(Flag(), std::vector<int>{}) << "nothing for a material outside the table";
    // Column 8 of row 2 set the Phi y of material 1, and both segments on it took 40; segment 4
    // keeps material 2's value.
    for (int t : {2, 3}) EXPECT_DOUBLE_EQ(Profilo.Phi[t].y, 40.0) << t;
    EXPECT_DOUBLE_EQ(Profilo.Phi[4].y, Mat[2].Phi.y);

    // A range of a material nobody uses: 3 only.
    Des.NMateriali = 4;
    // NMateriali and Mat grow together, so row 4 is a real material that no segment uses.
    Mat.push_back(cMateriale());
    note.sent.clear();
    // With no segment on the material, a range edit returns only NOTIFY_KEEP_ANALYSIS, and Flag
    // shows it was sent once.
    EXPECT_EQ(ModificaMateriale(3, 4, "", 0.2), NOTIFY_KEEP_ANALYSIS);
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_KEEP_ANALYSIS});
}

TEST_F(LogicaMateriali, LongNamesAreCutAndTheColourAnnounced)
{
    // This is 62 one-byte letters followed by the two-byte letter at bytes 63 and 64. Cutting at
    // 63 bytes would split that letter, so the stored name keeps only the 62 bytes before it.
    const std::string lungo = std::string(62, 'a') + "\u00e8xyz";
    ModificaMateriale(2, 1, lungo, 0);
    EXPECT_EQ(Mat[0].Nome, std::string(62, 'a')) << "the letter astride byte 63 is dropped whole";

    note.sent.clear();
    // Setting the colour a material already has returns 0, and the Flag check below confirms
    // nothing was sent.
    EXPECT_EQ(ColoreMateriale(1, Mat[0].Colore), 0) << "the colour it already has";
    EXPECT_EQ(ColoreMateriale(1, 0x00FF00), NOTIFY_KEEP_ANALYSIS);
    EXPECT_EQ(Mat[0].Colore, 0x00FF00);
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_KEEP_ANALYSIS});
}

TEST_F(LogicaMateriali, ElementsOfTheMaterialTakeItsRanges)
{
    // Analysis type 1 is the 3D case, where elements carry their own ranges.
    Des.TipoAnalisi = 1;
    cElemento e;
    // One element uses material 1 and one uses material 0.
    e.SetCaratteristicheMat(1);
    Profilo3D.Elementi.Add(e);
    e.SetCaratteristicheMat(0);
    Profilo3D.Elementi.Add(e);
    // Column 4 of row 2 sets the Kn y of material 1 to 0.9. Only the element on that material
    // takes the new value.
    EXPECT_EQ(ModificaMateriale(4, 2, "", 0.9), NOTIFY_KEEP_ANALYSIS | NOTIFY_MODEL_CHANGE);
    EXPECT_DOUBLE_EQ(Profilo3D.Elementi[0].Kn().y, 0.9);
    EXPECT_DOUBLE_EQ(Profilo3D.Elementi[1].Kn().y, Mat[0].Kn.y);
}

TEST_F(LogicaMateriali, AddAppendsTheDefaultMaterialAndMarksTheProject)
{
    AggiungiMateriale();
    // The fixture project has 8 materials, so one more makes 9, and NMateriali follows.
    ASSERT_EQ(Mat.size(), 9u);
    EXPECT_EQ(Des.NMateriali, 9);
    const cMateriale& m = Mat.back();
    EXPECT_EQ(m.Nome, "Roccia");
    EXPECT_EQ(m.Colore, 128);
    EXPECT_EQ(m.Kn, cPointR(0.4, 0.4));
    EXPECT_EQ(m.Kt, cPointR(0.85, 0.85));
    EXPECT_EQ(m.Phi, cPointR(35, 35));
    // Adding a material announces only that the project was modified, not a model change.
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_MODIFIED});
}

} // namespace
