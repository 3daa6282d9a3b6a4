// The logic of the 3D terrain forms: the commands of the spot-height, contour-line,
// constraint-line, material-area and 3D-barrier tables, the imports with their questions and
// failures, and the texts of the query windows.

#include "forms/input/U_LogicaTerreno.h"

#include "import/U_ImportaDTM.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_GeneraModello.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "tests/project/ProgettoFile.h"
#include "tests/ui/UnitaProva.h"
#include "ui/U_UnitaMisura.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

namespace {

using vsprog::Bytes;
using vsprog::Record;

// The records of the 3D project as its data file holds them.
Bytes Progetto()
{
    // Progetto appends the serialized records of Profilo3D, Est, Des and PolMat in that order.
    // Comparing two results therefore catches a change in any of the four, including the extents
    // and the analysis flags.
    Bytes b = Record(Profilo3D);
    for (const Bytes& x : {Record(Est), Record(Des), Record(PolMat)}) b.insert(b.end(), x.begin(), x.end());
    return b;
}

// Linea adds the given points in order, passing 0 as the second argument of Add for each one.
cPolilinea Linea(std::initializer_list<cPointR> p)
{
    cPolilinea l;
    for (const cPointR& q : p) l.Add(q, 0);
    return l;
}

class LogicaTerreno : public vsprog::ProgettoFileTest {
protected:
    // The analysis type is set to 1, and azzera_mesh starts at 0, so a test can read the value its
    // commands leave there.
    void SetUp() override
    {
        ProgettoFileTest::SetUp();
        Des.TipoAnalisi = 1;
        azzera_mesh = 0;
    }
    // The grid-step chooser kept in prima_ is put back before the base teardown. A chooser
    // installed by one test therefore does not reach the next.
    void TearDown() override
    {
        SetSceltaPassoDTM(prima_);
        azzera_mesh = 0;
        ProgettoFileTest::TearDown();
    }
    // The stream is a temporary, so it is flushed and closed before the path is returned, and the
    // import functions read the whole text.
    std::string File(const std::string& nome, const std::string& testo)
    {
        const std::string p = cartella / nome;
        std::ofstream(p) << testo;
        return p;
    }
    // Flag gives the flags of every recorded notification in the order sent, so one comparison
    // checks the whole sequence.
    std::vector<int> Flag() const
    {
        std::vector<int> f;
        for (const auto& s : note.sent) f.push_back(s.flags);
        return f;
    }
    // A project with three spot heights, one contour line, an analysis and a mesh.
    void Terreno()
    {
        for (const cPoint3D& p : {cPoint3D(0, 0, 0), cPoint3D(2, 2, 2), cPoint3D(4, 4, 4)}) Profilo3D.Punti.Add(p);
        cCurvaLivello c(Linea({{0, 10}, {50, 10}}), 7.0);
        Profilo3D.AddCurvaLivello(c);
        Profilo3D.AddLineaVincolo(Linea({{0, 0}, {10, 10}}));
        // With both flags at 1, a test can see whether a command cleared them.
        Des.AnalisiEseguita = 1;
        Des.MeshGenerata = 1;
    }
    vsprog::CartellaTemporanea cartella;
    RecordingChanges note;
    ScriptedMessageBoxes boxes;
    vstest::UnitaProva unita;
    // SetSceltaPassoDTM({}) is called when the fixture is built, and its return is kept here for
    // TearDown to pass back.
    SceltaPassoDTM prima_ = SetSceltaPassoDTM({});
};

TEST_F(LogicaTerreno, SpotHeightCommands)
{
    // On an empty list Inserisci behaves like Aggiungi and returns the new count. AggiungiPunto
    // then places its point at (1,0,0), after the one at the origin.
    EXPECT_EQ(InserisciPunto(0), 1) << "on an empty list Inserisci adds";
    EXPECT_EQ(AggiungiPunto(), 2);
    EXPECT_EQ(Profilo3D.Punti[0], cPoint3D(0, 0, 0));
    EXPECT_EQ(Profilo3D.Punti[1], cPoint3D(1, 0, 0));
    EXPECT_EQ(Flag(), (std::vector<int>{NOTIFY_ADDITION, NOTIFY_ADDITION}));
    EXPECT_EQ(azzera_mesh, 1);

    Profilo3D.Punti.Delete();
    for (const cPoint3D& p : {cPoint3D(0, 0, 0), cPoint3D(2, 2, 2), cPoint3D(4, 4, 4)}) Profilo3D.Punti.Add(p);
    note.sent.clear();
    // Row 1 is refused and returns 0. Row 3 inserts before the last point, at the midpoint of
    // (2,2,2) and (4,4,4), which is (3,3,3); it returns 3, and (4,4,4) moves to index 3.
    EXPECT_EQ(InserisciPunto(1), 0);
    EXPECT_EQ(Profilo3D.Punti.count, 3);
    EXPECT_EQ(InserisciPunto(3), 3);
    ASSERT_EQ(Profilo3D.Punti.count, 4);
    EXPECT_EQ(Profilo3D.Punti[2], cPoint3D(3, 3, 3));
    EXPECT_EQ(Profilo3D.Punti[3], cPoint3D(4, 4, 4));

    note.sent.clear();
    // Arguments are column, row, value: column 3 of row 2 already holds 2, so nothing is sent.
    // Column 4 of row 2 sets z of index 1 to 9.
    EXPECT_EQ(ModificaPunto(3, 2, 2.0), 0) << "the same value";
    EXPECT_TRUE(note.sent.empty());
    EXPECT_EQ(ModificaPunto(4, 2, 9.0), 1);
    EXPECT_DOUBLE_EQ(Profilo3D.Punti[1].z, 9.0);
    // Row 1 exists and is deleted. Row 9 lies past the list and returns 0. Only the edit and the
    // deletion send NOTIFY_MODEL_CHANGE.
    EXPECT_EQ(EliminaPunto(1), 1);
    EXPECT_EQ(EliminaPunto(9), 0);
    EXPECT_EQ(Flag(), (std::vector<int>{NOTIFY_MODEL_CHANGE, NOTIFY_MODEL_CHANGE}));
    // After the deletion the first point is (2,2,9), so column 2 of row 1 reads its x, which is 2.
    // Row 4 lies past the three points and gives an empty cell.
    EXPECT_EQ(CellaPunto(2, 1).ComeDouble(), 2.0);
    EXPECT_TRUE(CellaPunto(2, 4).Vuoto());
}

TEST_F(LogicaTerreno, NearPointMessages)
{
    // The points lie at x 0, 0.03 and 0.06. At threshold 0 nothing is near and nothing is sent. At
    // 0.05 only the point at 0.03 goes, which leaves 0.06 second.
    for (const cPoint3D& p : {cPoint3D(0, 0, 0), cPoint3D(0.03, 0, 1), cPoint3D(0.06, 0, 0)}) Profilo3D.Punti.Add(p);
    EXPECT_EQ(EliminaPuntiViciniTerreno(0.0), 0);
    EXPECT_EQ(boxes.shown.back().text, "Non ci sono punti a distanza inferiore a 0.00");
    EXPECT_TRUE(note.sent.empty());
    EXPECT_EQ(EliminaPuntiViciniTerreno(0.05), 1);
    EXPECT_EQ(boxes.shown.back().text, "Sono stati eliminati 1 punti");
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_MODEL_CHANGE});
    EXPECT_EQ(azzera_mesh, 1);
    EXPECT_DOUBLE_EQ(Profilo3D.Punti[1].x, 0.06);
}

// Refused, cancelled and failed imports: the project stays byte for byte as it was.
TEST_F(LogicaTerreno, ImportsThatDoNotHappenChangeNothing)
{
    Terreno();
    const std::string asc = File("g.asc", "ncols 2\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 10\n"
                                          "NODATA_value -9999\n1 2\n3 4\n");
    // risposte are the answers given in order to the boxes that are shown, and importa is the
    // import function being run.
    struct Caso {
        const char* nome;
        std::string file;
        std::deque<int> risposte;
        int (*importa)(const std::string&);
        bool passo; // the grid dialog is shown and cancelled
    };
    const Caso casi[] = {
        {"yes to delete, no to the model", File("q.txt", "1 M 5 5 5"), {VS_IDYES, VS_IDNO}, ImportaPunti, false},
        {"grid step dialog cancelled", asc, {VS_IDYES, VS_IDYES}, ImportaPunti, true},
        {"bad token", File("b.txt", "2 M 1 1 1 x 2 2"), {VS_IDYES, VS_IDYES}, ImportaPunti, false},
        {"unknown unit", File("u.txt", "1 KM 5 5 5"), {VS_IDYES, VS_IDYES}, ImportaPunti, false},
        {"other extension", File("q.dat", "1 M 5 5 5"), {VS_IDYES, VS_IDYES}, ImportaPunti, false},
        {"contours bad token", File("c.txt", "1 M 2 100 0 0 1 x"), {VS_IDYES}, ImportaCurve, false},
        {"contours unknown unit", File("cu.txt", "1 PIEDI 2 100 0 0 1 1"), {VS_IDYES}, ImportaCurve, false},
        {"constraints bad token", File("v.txt", "1 M 2 0 0 x 1"), {VS_IDYES}, ImportaLinee, false},
    };
    for (const Caso& c : casi) {
        // The grid case installs a chooser that returns 2. Every other case installs an empty
        // chooser, so each case starts from a known chooser.
        SetSceltaPassoDTM(c.passo ? SceltaPassoDTM([](const cIntestazioneDTM&, int*) { return 2; }) : SceltaPassoDTM());
        // The snapshot is taken afresh before each case, so a change made by one case cannot hide
        // in the next comparison.
        const Bytes prima = Progetto();
        boxes.script = c.risposte;
        note.sent.clear();
        EXPECT_EQ(c.importa(c.file), 0) << c.nome;
        EXPECT_EQ(Progetto(), prima) << c.nome;
        EXPECT_TRUE(note.sent.empty()) << c.nome;
        EXPECT_EQ(Des.AnalisiEseguita, 1) << c.nome;
        EXPECT_EQ(Des.MeshGenerata, 1) << c.nome;
    }
    // The reader's own message, and no other; a grid that is not one is told, a cancel is not.
    struct Messaggio {
        std::string file;
        std::vector<std::string> testi;
    };
    // Each case answers No and then Yes; only the boxes from the third on are collected. The
    // unknown unit gives the unit message, and the header-less grid gives the failure. The valid
    // grid with the chooser returning 2 adds nothing.
    const Messaggio messaggi[] = {
        {File("u2.txt", "1 KM 5 5 5"), {"Errore nell'importazione delle unità di misura delle lunghezze."}},
        {File("g2.asc", "ncols 2\nnrows 2\n1 2 3 4\n"), {"Importazione DTM fallita"}},
        {asc, {}},
    };
    SetSceltaPassoDTM([](const cIntestazioneDTM&, int*) { return 2; });
    for (const Messaggio& m : messaggi) {
        boxes.shown.clear();
        boxes.script = {VS_IDNO, VS_IDYES};
        EXPECT_EQ(ImportaPunti(m.file), 0);
        std::vector<std::string> testi;
        for (size_t i = 2; i < boxes.shown.size(); ++i) testi.push_back(boxes.shown[i].text);
        EXPECT_EQ(testi, m.testi) << m.file;
    }
}

TEST_F(LogicaTerreno, ImportsThatSucceed)
{
    Terreno();
    boxes.script = {VS_IDYES, VS_IDYES};
    // The file holds 2 points in metres as x y z triples. Yes to both questions replaces Terreno's
    // three points, clears AnalisiEseguita and sends one model change.
    EXPECT_EQ(ImportaPunti(File("q.txt", "2 M 5 5 5 6 6 6")), 1);
    ASSERT_EQ(Profilo3D.Punti.count, 2);
    EXPECT_EQ(Profilo3D.Punti[0], cPoint3D(5, 5, 5));
    EXPECT_EQ(Des.AnalisiEseguita, 0);
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_MODEL_CHANGE});
    // Each import sets the extents anew: the graphic windows fit their drawing to them.
    const auto Rifatta = [&] { return !note.sent.empty() && note.sent.back().param == NOTIFY_PARAM_REFIT; };
    EXPECT_TRUE(Rifatta());

    // No to the deletion: the grid still replaces the spot heights (the reader's rule).
    boxes.script = {VS_IDNO};
    // The extension in capitals is still read as a grid, and the 2 by 1 grid gives the two points
    // counted.
    EXPECT_EQ(ImportaPunti(File("g.ASC", "ncols 2\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 10\n"
                                         "NODATA_value -9999\n1 2\n")),
              1);
    EXPECT_EQ(Profilo3D.Punti.count, 2);
    EXPECT_TRUE(Rifatta());

    // No keeps the contour lines and the import adds to them.
    boxes.script = {VS_IDNO};
    // The mixed-case extension is accepted, and the one line read joins Terreno's line, making 2.
    EXPECT_EQ(ImportaCurve(File("c.TxT", "1 M 2 100 0 0 10 0")), 1);
    EXPECT_EQ(Profilo3D.CurveLivello.count, 2);
    EXPECT_TRUE(Rifatta());
    boxes.script = {VS_IDYES};
    // Yes replaces Terreno's constraint line with the single line read, whose second vertex is
    // (5,5).
    EXPECT_EQ(ImportaLinee(File("v.txt", "1 M 2 0 5 5 5")), 1);
    ASSERT_EQ(Profilo3D.LineeVincolo.count, 1);
    EXPECT_EQ(Profilo3D.LineeVincolo[0][1], cPointR(5, 5));
    EXPECT_TRUE(Rifatta());
}

TEST_F(LogicaTerreno, ContourLinesAreCheckedAndBuiltWhenAdded)
{
    // A line with one vertex is refused with the message and is not added. With a second vertex it
    // is accepted, and CurvaEla is built on adding.
    cCurvaLivello c;
    c.z = 10.0;
    c.Add(cPointR(10, 10));
    EXPECT_EQ(AggiungiCurva(c), 0);
    EXPECT_EQ(boxes.shown.back().text, "Curva di livello non definita correttamente! Definire almeno due punti.");
    EXPECT_EQ(Profilo3D.CurveLivello.count, 0);
    c.Add(cPointR(20, 10));
    EXPECT_EQ(AggiungiCurva(c), 1);
    ASSERT_EQ(Profilo3D.CurveLivello.count, 1);
    EXPECT_GE(Profilo3D.CurveLivello[0].CurvaEla.NPoint(), 2) << "the elaborated polyline is built";
    // The same line is refused as a duplicate. At z 11 it is accepted, so the elevation takes part
    // in the comparison. Only the two accepted additions send NOTIFY_ADDITION.
    EXPECT_EQ(AggiungiCurva(c), 0);
    EXPECT_EQ(boxes.shown.back().text, "La curva di livello non è stata aggiunta:\nconcide con una già presente.");
    c.z = 11.0;
    EXPECT_EQ(AggiungiCurva(c), 1);
    EXPECT_EQ(Flag(), (std::vector<int>{NOTIFY_ADDITION, NOTIFY_ADDITION}));

    // After "Modifica": an invalid line is removed.
    cCurvaLivello& d = Profilo3D.CurveLivello[1];
    // Deleting row 1 leaves the second line with one vertex, so ConvalidaCurva(1) removes it and
    // returns 1. The first line is still valid, and ConvalidaCurva(0) returns 0.
    EliminaVertice(d.Curva, 1);
    EXPECT_EQ(ConvalidaCurva(1), 1);
    EXPECT_EQ(Profilo3D.CurveLivello.count, 1);
    EXPECT_EQ(ConvalidaCurva(0), 0);

    EXPECT_EQ(TitoloCurva(Profilo3D.CurveLivello[0]), "Curva di Livello z=10.00");
    // Row 1 is now the only line, at z 10. The same elevation returns 0, and 12 returns 1.
    EXPECT_EQ(ModificaQuotaCurva(1, 10.0), 0);
    EXPECT_EQ(ModificaQuotaCurva(1, 12.0), 1);
}

TEST_F(LogicaTerreno, LinePointEditors)
{
    // Each step runs one command on p and lists the x of every vertex expected after it. With step
    // 2, vertices go at 0, then 2, and an append goes at 4. Row 2 splits the side from 2 to 4 at
    // 3. Row 0 deletes nothing.
    cPolilinea p;
    struct Passo {
        const char* nome;
        std::function<int()> f;
        std::vector<double> x;
    };
    const Passo passi[] = {
        {"first at the origin", [&] { return AggiungiVertice(p, 2.0); }, {0}},
        {"then 2 m on", [&] { return AggiungiVertice(p, 2.0); }, {0, 2}},
        {"insert on the first row appends", [&] { return InserisciVertice(p, 1, 2.0); }, {0, 2, 4}},
        {"insert on a middle row splits", [&] { return InserisciVertice(p, 2, 2.0); }, {0, 2, 3, 4}},
        {"delete row 1", [&] { return EliminaVertice(p, 1); }, {2, 3, 4}},
        {"delete without row", [&] { return EliminaVertice(p, 0); }, {2, 3, 4}},
    };
    for (const Passo& s : passi) {
        s.f();
        ASSERT_EQ(p.NPoint(), static_cast<int>(s.x.size())) << s.nome;
        for (int i = 0; i < p.NPoint(); ++i) EXPECT_DOUBLE_EQ(p[i].x, s.x[static_cast<size_t>(i)]) << s.nome;
    }
    // Arguments are column and row. Column 4 holds the length of the side leaving a vertex: from x
    // 2 to 3 it is 1, and the third vertex is the last, so it has none.
    EXPECT_TRUE(CellaVerticeCurva(p, 4, 3).Vuoto()) << "no side after the last vertex";
    EXPECT_DOUBLE_EQ(CellaVerticeCurva(p, 4, 1).ComeDouble(), 1.0);
}

TEST_F(LogicaTerreno, ConstraintLines)
{
    // The second line added equals the first and is refused. After one vertex is added and
    // removed, ConvalidaLinea drops the empty line without sending any notification.
    EXPECT_EQ(AggiungiLinea(), 1);
    EXPECT_EQ(AggiungiLinea(), 0);
    EXPECT_EQ(boxes.shown.back().text, "La linea di vincolo non è stata aggiunta:\nconcide con una già presente.");
    AggiungiVertice(Profilo3D.LineeVincolo[0], 2.0);
    EXPECT_EQ(ConvalidaLinea(0), 0) << "a line of one vertex stays";
    EliminaVertice(Profilo3D.LineeVincolo[0], 1);
    note.sent.clear();
    EXPECT_EQ(ConvalidaLinea(0), 1);
    EXPECT_EQ(Profilo3D.LineeVincolo.count, 0);
    EXPECT_TRUE(note.sent.empty());
}

TEST_F(LogicaTerreno, MaterialAreasAndChooser)
{
    // Material 2 gets Kn and Phi ranges for the labels read at the end.
    Mat.resize(3);
    Mat[2].Kn = cPointR(0.3, 0.5);
    Mat[2].Phi = cPointR(30, 40);
    cPoligono p;
    // The chooser's vertex commands announce the change and drop the mesh.
    EXPECT_EQ(AggiungiVerticeArea(p), 1);
    EXPECT_EQ(azzera_mesh, 1);
    AggiungiVerticeArea(p);
    AggiungiVerticeArea(p);
    // Inserting on row 2 puts the new vertex third, at x 1.5. The six commands before the repeated
    // edit each send a model change, and the repeat sends nothing.
    EXPECT_EQ(InserisciVerticeArea(p, 2), 1);
    EXPECT_EQ(p.NPoint(), 4);
    EXPECT_DOUBLE_EQ(p[2].x, 1.5);
    EXPECT_EQ(EliminaVerticeArea(p, 4), 1);
    EXPECT_EQ(ModificaVerticeArea(p, 3, 3, 5.0), 1);
    EXPECT_EQ(ModificaVerticeArea(p, 3, 3, 5.0), 0);
    EXPECT_EQ(Flag(), std::vector<int>(6, NOTIFY_MODEL_CHANGE));

    AggiungiArea(p, 2);
    ASSERT_EQ(PolMat.Count(), 1);
    EXPECT_EQ(PolMat.Materiali[0], 2);
    EXPECT_DOUBLE_EQ(CellaArea(2, 1).ComeDouble(), 2.5);
    note.sent.clear();
    // Material 2 is already the area's material, so both calls return 0 and send nothing. Only
    // material 1 changes the area.
    EXPECT_EQ(CambiaMaterialeArea(1, 2), 0);
    EXPECT_EQ(ModificaArea(0, 2), 0);
    EXPECT_TRUE(note.sent.empty());
    EXPECT_EQ(ModificaArea(0, 1), 1);
    // The second argument picks the field: 0 gives Kn_min, 2 gives Phi_min and 5 gives Phi_max,
    // each with two decimals.
    EXPECT_EQ(EtichettaMateriale(2, 0), "Kn_min = 0.30");
    EXPECT_EQ(EtichettaMateriale(2, 5), "Phi_max = 40.00");
    EXPECT_EQ(EtichettaMateriale(2, 2), "Phi_min = 30.00");
}

TEST_F(LogicaTerreno, BarrierEditor)
{
    cBarriera3D b = NuovaBarriera3D();
    EXPECT_EQ(b.NPoint(), 2);
    EXPECT_EQ(b.Nome, "Barriera");
    ASSERT_EQ(b.NTratti(), 1);
    EXPECT_DOUBLE_EQ(b.Altezza[0], 5.0);
    // AggiungiPalo adds a third post at (6,1).
    AggiungiPalo(b);
    EXPECT_EQ(b.Punti[2], cPointR(6, 1));
    // Arguments are column, row, value: column 4 sets the first span's height to 3, and column 6
    // sets its Rmel to 500. Row 3 is the last post, which has no span, so 999 is ignored.
    ModificaPalo(b, 4, 1, 3.0);
    ModificaPalo(b, 6, 1, 500.0);
    ModificaPalo(b, 6, 3, 999.0); // the last post has no span
    // Inserisci on row 1 and on the last row appends; on a middle row it splits that span.
    EXPECT_EQ(InserisciPalo(b, 2), 1);
    ASSERT_EQ(b.NPoint(), 4);
    EXPECT_EQ(b.Punti[2], cPointR(5.5, 0.5));
    ASSERT_EQ(b.NTratti(), 3);
    ASSERT_EQ(b.Rmel.size(), 3u);
    EXPECT_EQ(b.Altezza, (std::vector<double>{3.0, 5.0, 5.0}));
    EXPECT_EQ(b.Rmel, (std::vector<double>{500.0, 0.0, 0.0}));
    // The append lands at (7,2), one unit past (6,1) in x and y. It is the fifth post, with no
    // span, so its column 5 cell is empty and CellaTrattoValida(b, 5) is false.
    InserisciPalo(b, 1);
    EXPECT_EQ(b.Punti[4], cPointR(7, 2));
    EXPECT_EQ(b.NTratti(), 4);
    EXPECT_TRUE(CellaPalo(b, 4, 5).Vuoto());
    EXPECT_FALSE(CellaTrattoValida(b, 5));

    // Constants: read from the first span, written into every span on closing.
    CostantiBarriera c = LeggiCostanti(b);
    // The first constant starts off and the second on. Switching the first on at 4 and closing
    // writes 4 into all four spans, and an empty string means the closing succeeded.
    EXPECT_EQ(c.attivo[0], 0);
    EXPECT_EQ(c.attivo[1], 1);
    c.attivo[0] = 1;
    c.valore[0] = 4.0;
    EXPECT_EQ(ChiudiBarriera3D(b, c), "");
    EXPECT_EQ(b.Altezza, std::vector<double>(4, 4.0));
    while (b.NPoint() > 1) EliminaPalo(b, 1);
    // With one post left, closing reports the polyline error.
    EXPECT_EQ(ChiudiBarriera3D(b, c), "Polilinea non definita correttamente!");

    // The list: the description alone sends 1, posts or spans 31.
    AggiungiBarriera3D(NuovaBarriera3D());
    cBarriera3D copia = Profilo3D.Barriere[0];
    copia.Nome = "Rete";
    note.sent.clear();
    // ModificaBarriera3D returns the flag it sends: NOTIFY_REDRAW for a name change alone, and
    // NOTIFY_MODEL_CHANGE once Rmel changes. Row 1 then shows Rmel in column 5 and the name in
    // column 2.
    EXPECT_EQ(ModificaBarriera3D(0, copia), NOTIFY_REDRAW);
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_REDRAW});
    copia.Rmel[0] = 1000.0;
    EXPECT_EQ(ModificaBarriera3D(0, copia), NOTIFY_MODEL_CHANGE);
    EXPECT_DOUBLE_EQ(CellaBarriera3D(5, 1).ComeDouble(), 1000.0);
    EXPECT_EQ(CellaBarriera3D(2, 1).ComeTesto(), "Rete");
    EXPECT_EQ(EliminaBarriera3D(1), 1);
    EXPECT_EQ(Profilo3D.Barriere.count, 0);
}

TEST_F(LogicaTerreno, BarrierEnteredOrMovedLiesOnTheTerrain)
{
    // A plane z = x / 2 meshed: the base of a barrier follows its posts on the terrain at once.
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j) Profilo3D.Punti.Add(cPoint3D(5.0 * i, 5.0 * j, 2.5 * i));
    // Both extents and the 5 m grid of points cover 0 to 20, so triangulation meshes the plane z =
    // x / 2.
    Est.Min = cPointR(0.0, 0.0);
    Est.Max = cPointR(20.0, 20.0);
    GeneraTriangolazione();
    ASSERT_GT(Profilo3D.NElementi(), 0);
    const auto SulTerreno = [](const cBarriera3D& b, double x0, double x1) {
        // The base holds one point per metre of x plus one. From x 2 to 12 that is 11 points, each
        // at z = x / 2.
        ASSERT_EQ(b.Base.count, static_cast<int>(std::lround(std::fabs(x1 - x0))) + 1);
        EXPECT_NEAR(b.Base[0].x, x0, 1e-9);
        EXPECT_NEAR(b.Base[b.Base.count - 1].x, x1, 1e-9);
        for (int i = 0; i < b.Base.count; ++i) EXPECT_NEAR(b.Base[i].z, b.Base[i].x / 2.0, 1e-9) << i;
    };
    cBarriera3D b = NuovaBarriera3D();
    b.Punti[0] = cPointR(2.0, 10.0);
    b.Punti[1] = cPointR(12.0, 10.0);
    AggiungiBarriera3D(b);
    SulTerreno(Profilo3D.Barriere[0], 2.0, 12.0);
    // Moved: the base follows; the old one does not stay.
    cBarriera3D copia = Profilo3D.Barriere[0];
    copia.Punti[1] = cPointR(18.0, 10.0);
    // Moving the second post to x 18 rebuilds the base with 17 points. The count shows the old
    // base was not kept.
    EXPECT_EQ(ModificaBarriera3D(0, copia), NOTIFY_MODEL_CHANGE);
    SulTerreno(Profilo3D.Barriere[0], 2.0, 18.0);
}

TEST_F(LogicaTerreno, BlocksElementsAndQueries)
{
    // Face i spans x i to i + 1. Block 1 holds faces 0 and 2, and block 2 holds face 1.
    for (int i = 0; i < 3; ++i) {
        cFaccia3D f;
        f.Vertici[0] = cPoint3D(i, 0, 0);
        f.Vertici[1] = cPoint3D(i + 1, 0, 0);
        f.Vertici[2] = cPoint3D(i, 2, 0);
        Profilo3D.Facce.Add(f);
    }
    Lista<int> a, b;
    a.Add(0);
    a.Add(2);
    b.Add(1);
    Profilo3D.BlocchiFacce.Add(a);
    Profilo3D.BlocchiFacce.Add(b);
    EXPECT_EQ(FacceBlocco(1), " - 0 - 2");
    EXPECT_DOUBLE_EQ(CellaBlocco(3, 1).ComeDouble(), 2.0);
    // Column 3 of row 2 is the second vertex of face 1, which is (2,0,0).
    EXPECT_EQ(CellaFaccia(3, 2).ComeTesto(), "2.00; 0.00; 0.00");
    // Keeping only block 2 deactivates face 0 and leaves face 1 active. Deleting that block
    // deactivates face 1. The three calls leave three model-change notifications in all.
    EliminaAltriBlocchi(2);
    ASSERT_EQ(Profilo3D.BlocchiFacce.count, 1);
    EXPECT_EQ(Profilo3D.Facce[0].Attiva, 0);
    EXPECT_EQ(Profilo3D.Facce[1].Attiva, 1);
    EliminaBlocco(1);
    EXPECT_EQ(Profilo3D.BlocchiFacce.count, 0);
    EXPECT_EQ(Profilo3D.Facce[1].Attiva, 0);
    EliminaBlocco(1);
    EXPECT_EQ(Flag(), std::vector<int>(3, NOTIFY_MODEL_CHANGE));

    // Unit vectors are dimensionless whatever the length unit.
    umis.lung1 = 1;
    EXPECT_EQ(TestoVersore(cPoint3D(0, 0.6, 0.8)), "(0.00; 0.60; 0.80) ");
}

} // namespace
