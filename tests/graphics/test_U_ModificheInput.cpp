// The edit operations of the graphic input window on small fixtures, with the dialogs replaced:
// insertion of each kind, moving, deleting, splitting, the bulk edit, copying and the profile
// transformations.

#include "graphics/input/U_ModificheInput.h"
#include "graphics/input/U_StatoInput.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Notifica.h"
#include "tests/project/ProgettoFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Passes each point to AddF in list order, so the fixtures read as the vertices in drawing order;
// an empty list gives an empty polyline.
cPolilinea Linea(std::initializer_list<cPointR> pts)
{
    cPolilinea l;
    for (const cPointR& p : pts) l.AddF(p);
    return l;
}

// Each test starts from the project reset by ProgettoFileTest, with a 100 by 100 extent and every
// dialog replaced by a lambda. The lambdas answer with accetta and record what the operation
// passed them.
class ModificheInput : public vsprog::ProgettoFileTest {
protected:
    void SetUp() override
    {
        vsprog::ProgettoFileTest::SetUp();
        // The plan profile tests expect the finished profile clipped to this extent: a profile
        // drawn from x = -5 to x = 105 ends up running from x = 0 to x = 100.
        Est.Min = cPointR(0.0, 0.0);
        Est.Max = cPointR(100.0, 100.0);
        // Cleared so that a test can tell whether the operation under test set the mesh reset flag
        // to 1.
        azzera_mesh = 0;
        OpzMod.Spline = 0;
        // Collects every text the operations show, so tests compare the exact message.
        ed.Messaggio = [this](const std::string& m) { messaggi.push_back(m); };
        // Always confirms; CancellaSelezioneUnaVoltaPerOggetto swaps in a refusing version to
        // check that nothing is deleted.
        ed.Conferma = [](const std::string&) { return true; };
        // Keeps the switch array received: a single-object edit is expected to pass nullptr, a
        // multi-object edit a real array.
        ed.Posizione = [this](cPosizione&, int* sw) {
            switchPassati = sw;
            return accetta;
        };
        ed.Barriera = [this](cBarriera& b, int* sw) {
            switchPassati = sw;
            // A value the operation does not choose, so OggettiPianiInseriti can see the editor's
            // fields survive the insertion.
            b.Altezza = 4.0;
            return accetta;
        };
        ed.Barriera3D = [this](cBarriera3D&) { return accetta; };
        ed.CurvaLivello = [this](cCurvaLivello& c, int*) {
            // Checked after the loop in LineeSpazialiPerFase as the z of the inserted contour
            // line.
            c.z = 250.0;
            return accetta;
        };
        ed.LineaVincolo = [this](cPolilinea&) { return accetta; };
        ed.Proprieta = [this](int& m, cPoligono*, int*) {
            // Becomes the material of the inserted material polygon, checked as
            // PolMat.Materiali[0].
            m = 2;
            return accetta;
        };
    }
    // Sets the analysis type on the global descriptor and restarts the input state for plan or
    // spatial work. Tests that switch mode halfway call these again.
    void Piano() { Des.TipoAnalisi = 0; st.Inizia(true); }
    void Spaziale() { Des.TipoAnalisi = 1; st.Inizia(false); }
    // A profile from (0, 50) to (100, 10) through (50, 30).
    void ProfiloSemplice()
    {
        Profilo = Linea({{0.0, 50.0}, {50.0, 30.0}, {100.0, 10.0}});
    }
    // Counts only notifications whose flags equal NOTIFY_MODEL_CHANGE; other kinds such as
    // NOTIFY_ADDITION are not counted here.
    int Messaggi31() const
    {
        int n = 0;
        for (const auto& s : note.sent) n += s.flags == NOTIFY_MODEL_CHANGE;
        return n;
    }

    // The input state shared by all the operations: current phase, selection, picked vertex and
    // the switches of the bulk edit.
    cStatoInput st;
    EditoriInput ed;
    RecordingChanges note;
    std::vector<std::string> messaggi;
    // Answer of every replaced dialog; set to false to test a cancelled editor.
    bool accetta = true;
    int* switchPassati = nullptr;
};

// ------------------------------------------------------------------------ insertion

TEST_F(ModificheInput, ProfiloCompletatoQuandoAttraversaIlContorno)
{
    Piano();
    cPolilinea l;
    // The first point lies left of the extent and is accepted with 0, meaning the profile is still
    // open.
    EXPECT_EQ(InserisciPuntoProfilo(l, {-5.0, 60.0}, false, ed), 0);
    EXPECT_EQ(InserisciPuntoProfilo(l, {-6.0, 60.0}, false, ed), -1) << "a point going back is ignored";
    EXPECT_EQ(InserisciPuntoProfilo(l, {50.0, 40.0}, false, ed), 0);
    // Crossing the right edge completes the profile with 2. The working line is emptied and the
    // profile is clipped to x 0..100.
    EXPECT_EQ(InserisciPuntoProfilo(l, {105.0, 20.0}, false, ed), 2);
    EXPECT_EQ(l.NPoint(), 0);
    ASSERT_GE(Profilo.NPoint(), 3);
    EXPECT_DOUBLE_EQ(Profilo.Punti[0].x, 0.0);
    EXPECT_DOUBLE_EQ(Profilo.Punti[Profilo.NPoint() - 1].x, 100.0);
    EXPECT_EQ(Messaggi31(), 1);
}

TEST_F(ModificheInput, ProfiloInternoAllungatoColTastoDestro)
{
    Piano();
    cPolilinea l;
    // A single point followed by a right click is not enough, so only the two-point message is
    // shown and 0 returned.
    EXPECT_EQ(InserisciPuntoProfilo(l, {20.0, 60.0}, false, ed), 0);
    EXPECT_EQ(InserisciPuntoProfilo(l, {20.0, 60.0}, true, ed), 0);
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0], "Profilo non definito correttamente.\nOccorre inserire almeno due punti!");
    EXPECT_EQ(InserisciPuntoProfilo(l, {80.0, 30.0}, false, ed), 0);
    // With two points inside the extent, the right click completes the profile; the next check
    // shows it is extended back to x = 0.
    EXPECT_EQ(InserisciPuntoProfilo(l, {80.0, 30.0}, true, ed), 2);
    ASSERT_GE(Profilo.NPoint(), 2);
    EXPECT_DOUBLE_EQ(Profilo.Punti[0].x, 0.0);
}

TEST_F(ModificheInput, OggettiPianiInseriti)
{
    Piano();
    // Without a profile the barrier is refused and the user is told why.
    EXPECT_EQ(InserisciBarriera({30.0, 0.0}, ed), 0);
    EXPECT_EQ(messaggi.back(), "Occorre definire prima il profilo!");
    ProfiloSemplice();
    // The barrier takes X from the click. The editor, called for one object, gets no switch array.
    EXPECT_EQ(InserisciBarriera({30.0, 0.0}, ed), 1);
    ASSERT_EQ(Profilo.NBarriere(), 1);
    EXPECT_DOUBLE_EQ(Profilo.Barriere[0].X, 30.0);
    EXPECT_DOUBLE_EQ(Profilo.Barriere[0].Altezza, 4.0) << "the editor's values are kept";
    EXPECT_EQ(switchPassati, nullptr);
    // For the plan profile the click's x and y are stored as Punto.x and Punto.z.
    EXPECT_EQ(InserisciPosizioneMassoGriglia({10.0, 48.0}, ed), 1);
    ASSERT_EQ(gPosMassi.Count(), 1);
    EXPECT_DOUBLE_EQ(gPosMassi[0].Punto.x, 10.0);
    EXPECT_DOUBLE_EQ(gPosMassi[0].Punto.z, 48.0);
    // With the editor cancelled, both insertions return 0 and add nothing. The model-change count
    // stays at the two accepted insertions.
    accetta = false;
    EXPECT_EQ(InserisciBarriera({40.0, 0.0}, ed), 0);
    EXPECT_EQ(InserisciPosizioneMassoGriglia({12.0, 48.0}, ed), 0);
    EXPECT_EQ(Profilo.NBarriere(), 1);
    EXPECT_EQ(gPosMassi.Count(), 1);
    EXPECT_EQ(Messaggi31(), 2) << "a cancelled editor sends nothing";
}

TEST_F(ModificheInput, LineeSpazialiPerFase)
{
    Spaziale();
    const cPolilinea tre = Linea({{0, 0}, {10, 0}, {10, 10}});
    const cPolilinea uno = Linea({{5, 5}});
    struct Caso {
        int fase;
        const char* messaggio;
        std::function<int()> conta;
    };
    // One row per phase: the refusal text for a one-point line and how to count the objects of
    // that phase.
    const Caso casi[] = {
        {fiCurveLivello, "Curva di livello non definita correttamente!\nOccorre inserire almeno due punti!",
         [] { return Profilo3D.CurveLivello.count; }},
        {fiLineeVincolo, "Linea di vincolo non definita correttamente!\nOccorre inserire almeno due punti!",
         [] { return Profilo3D.LineeVincolo.count; }},
        {fiMassi, "Poligono area distacco massi non definito correttamente!\nOccorre inserire almeno tre punti!",
         [] { return gPosMassi.Count(); }},
        {fiBarriere, "Barriera non definita correttamente!\nOccorre inserire almeno due punti!",
         [] { return Profilo3D.Barriere.count; }},
        {fiMateriali, "Poligono area materiale non definito correttamente!", [] { return PolMat.Count(); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.fase);
        st.CambiaFase(c.fase);
        messaggi.clear();
        // One point is too few in every phase, so the phase's own message is the only one shown.
        EXPECT_EQ(TerminaLinea(st, uno, ed), 0);
        ASSERT_EQ(messaggi.size(), 1u);
        EXPECT_EQ(messaggi[0], c.messaggio);
        // Cleared per case so that the next check reflects only this insertion; the rock-release
        // area is expected not to set it.
        azzera_mesh = 0;
        EXPECT_EQ(TerminaLinea(st, tre, ed), 1);
        EXPECT_EQ(c.conta(), 1);
        EXPECT_EQ(azzera_mesh, c.fase == fiMassi ? 0 : 1);
        accetta = false;
        EXPECT_EQ(TerminaLinea(st, tre, ed), 0);
        EXPECT_EQ(c.conta(), 1);
        // Restored so that the next case's accepted insertion still goes through.
        accetta = true;
    }
    // The values set by the dialog lambdas and by the three-point line reach the stored objects. A
    // rock-release polygon gets Tipo 1 and a three-vertex area.
    EXPECT_DOUBLE_EQ(Profilo3D.CurveLivello[0].z, 250.0);
    EXPECT_EQ(gPosMassi[0].Tipo, 1);
    EXPECT_EQ(gPosMassi[0].Area.NPoint(), 3);
    EXPECT_EQ(Profilo3D.Barriere[0].NPoint(), 3);
    EXPECT_EQ(PolMat.Materiali[0], 2);
    st.CambiaFase(fiCurveGenerate);
    // Lines ending in the generated-curves phase are dropped with 0.
    EXPECT_EQ(TerminaLinea(st, tre, ed), 0) << "a line in phase 9 is discarded";
}

TEST_F(ModificheInput, PuntiQuotatiPrendonoLaQuotaDellUltimo)
{
    Spaziale();
    // With no earlier spot height, the first point gets z 0.
    InserisciPuntoPianoQuotato({1, 1});
    EXPECT_DOUBLE_EQ(Profilo3D.Punti[0].z, 0.0);
    Profilo3D.Punti[0].z = 120.0;
    // The second point copies the z of the last point (120). Clicking the same plan position again
    // adds nothing.
    InserisciPuntoPianoQuotato({5, 1});
    InserisciPuntoPianoQuotato({5, 1});
    ASSERT_EQ(Profilo3D.Punti.count, 2) << "the same plan position is not added twice";
    EXPECT_DOUBLE_EQ(Profilo3D.Punti[1].z, 120.0);
    EXPECT_EQ(azzera_mesh, 1);
    // Three notifications are expected over the three calls, the last being an addition.
    ASSERT_EQ(note.sent.size(), 3u);
    EXPECT_EQ(note.sent[2].flags, NOTIFY_ADDITION);
}

TEST_F(ModificheInput, QuotaDelPuntoDiDistacco3D)
{
    Spaziale();
    // With no contour lines and no spot heights, the elevation is 0.
    EXPECT_DOUBLE_EQ(QuotaPosizione3D({0, 0}), 0.0);
    Profilo3D.AddCurvaLivello(Linea({{0, 0}, {10, 0}}), 75.0);
    EXPECT_DOUBLE_EQ(QuotaPosizione3D({5, 3}), 75.0) << "the nearest contour line";
    Profilo3D.Punti.Add(cPoint3D(50, 50, 90.0));
    Profilo3D.Punti.Add(cPoint3D(6, 4, 80.0));
    // (6, 4) is about 1.4 from the click and (50, 50) about 65, so 80 is taken rather than 90 or
    // the contour's 75.
    EXPECT_DOUBLE_EQ(QuotaPosizione3D({5, 3}), 80.0) << "spot heights come first";
    // Inserting a grid position stores that same elevation as Punto.z.
    EXPECT_EQ(InserisciPosizioneMassoGriglia3D({5, 3}, ed), 1);
    EXPECT_DOUBLE_EQ(gPosMassi[0].Punto.z, 80.0);
}

// ------------------------------------------------------------------------ moving

TEST_F(ModificheInput, SpostaVerticeDelProfilo)
{
    Piano();
    ProfiloSemplice();
    // The click is about 1.4 from vertex (50, 30), inside the tolerance of 2. The picked vertex
    // index goes to st.Vertice and the click is snapped onto it.
    cPointR c(49.0, 31.0);
    ASSERT_TRUE(PrendiOggetto(st, c, 2.0));
    EXPECT_EQ(st.Vertice, 1);
    EXPECT_DOUBLE_EQ(c.x, 50.0) << "the click jumps to the vertex";
    const cPointR prima = c;
    SpostaOggetto(st, {5.0, 2.0});
    // The drag offset and the final offset add up: x 50 + 5 + 1 = 56 and y 30 + 2 + 0 = 32.
    EXPECT_EQ(FineSpostamento(st, {1.0, 0.0}, prima), 1);
    EXPECT_DOUBLE_EQ(Profilo.Punti[1].x, 56.0);
    EXPECT_DOUBLE_EQ(Profilo.Punti[1].y, 32.0);
    EXPECT_EQ(Messaggi31(), 1);
}

TEST_F(ModificheInput, SpostamentoNonValidoAnnullatoSenzaModifiche)
{
    Piano();
    ProfiloSemplice();
    cPointR c(50.0, 30.0);
    ASSERT_TRUE(PrendiOggetto(st, c, 2.0));
    // Vertex 1 would land at x 110, beyond vertex 2 at x 100, so the move ends with 0. The vertex
    // is restored, nothing is reported and the pick is cleared.
    SpostaOggetto(st, {60.0, 0.0}); // past the next vertex
    EXPECT_EQ(FineSpostamento(st, {0.0, 0.0}, c), 0);
    EXPECT_DOUBLE_EQ(Profilo.Punti[1].x, 50.0);
    EXPECT_DOUBLE_EQ(Profilo.Punti[1].y, 30.0);
    EXPECT_EQ(Messaggi31(), 0) << "the project stays unmodified";
    EXPECT_EQ(st.Vertice, -1);
}

TEST_F(ModificheInput, SpostaPerFase)
{
    struct Caso {
        const char* nome;
        bool piana;
        int fase;
        cPointR presa;
        std::function<void()> prepara;
        std::function<cPointR()> posizione;
    };
    // Each row names the kind, the plan flag, the phase, a click within 2 of the object, how to
    // build the object and how to read its position back.
    const Caso casi[] = {
        {"barriera 2D", true, fiBarriere, {30, 40},
         [] { Profilo = Linea({{0, 50}, {100, 10}}); Profilo.AddBarriera(cBarriera(30.0)); },
         [] { return cPointR(Profilo.Barriere[0].X, 0.0); }},
        {"punto quotato", false, fiPunti, {10.5, 10}, [] { Profilo3D.Punti.Add(cPoint3D(10, 10, 5)); },
         [] { return cPointR(Profilo3D.Punti[0].x, Profilo3D.Punti[0].y); }},
        {"vertice di curva", false, fiCurveLivello, {10, 0.5},
         [] { Profilo3D.AddCurvaLivello(Linea({{0, 0}, {10, 0}, {20, 0}}), 5.0); },
         [] { return static_cast<const cPolilinea&>(Profilo3D.CurveLivello[0].Curva)[1]; }},
        {"vertice di vincolo", false, fiLineeVincolo, {10, 0.5},
         [] { Profilo3D.AddLineaVincolo(Linea({{0, 0}, {10, 0}, {20, 0}})); },
         [] { return static_cast<const cPolilinea&>(Profilo3D.LineeVincolo[0])[1]; }},
        {"palo di barriera", false, fiBarriere, {10, 0.5},
         [] { Profilo3D.AddBarriera(Linea({{0, 0}, {10, 0}, {20, 0}})); },
         [] { return static_cast<const cPolilinea&>(Profilo3D.Barriere[0].Punti)[1]; }},
        {"posizione a griglia", false, fiMassi, {10, 10},
         [] { gPosMassi.Add(cPosizione(cPoint3D(10, 10, 0))); },
         [] { return cPointR(gPosMassi[0].Punto.x, gPosMassi[0].Punto.y); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The globals are reset between rows, so the extent is set again before the mode is
        // chosen.
        vsprog::AzzeraTutto();
        Est.Min = cPointR(0, 0);
        Est.Max = cPointR(100, 100);
        if (c.piana) Piano();
        else Spaziale();
        st.CambiaFase(c.fase);
        c.prepara();
        const cPointR prima = c.posizione();
        cPointR p = c.presa;
        ASSERT_TRUE(PrendiOggetto(st, p, 2.0));
        SpostaOggetto(st, {2.0, 1.0});
        // Drag (2, 1) plus final (1, 1) is expected to shift x by 3 and, in space, y by 2. A plan
        // barrier has only X along the profile, so y is not compared there.
        EXPECT_EQ(FineSpostamento(st, {1.0, 1.0}, p), 1);
        const cPointR dopo = c.posizione();
        EXPECT_DOUBLE_EQ(dopo.x, prima.x + 3.0);
        if (!c.piana) {
            EXPECT_DOUBLE_EQ(dopo.y, prima.y + 2.0);
        }
    }
}

TEST_F(ModificheInput, SpostaSelezioneDiBarriere)
{
    Piano();
    ProfiloSemplice();
    Profilo.AddBarriera(cBarriera(20.0));
    Profilo.AddBarriera(cBarriera(40.0));
    Profilo.AddBarriera(cBarriera(60.0));
    st.CambiaFase(fiBarriere);
    // With a selection in the barrier phase, the grab at (0, 0) is expected to move the selected
    // barriers. The final offset's x, 5, shifts barriers 0 and 2 while barrier 1 stays at 40.
    st.Selezione.Add(0);
    st.Selezione.Add(2);
    cPointR c(0, 0);
    ASSERT_TRUE(PrendiOggetto(st, c, 2.0));
    EXPECT_EQ(FineSpostamento(st, {5.0, 3.0}, c), 1);
    EXPECT_DOUBLE_EQ(Profilo.Barriere[0].X, 25.0);
    EXPECT_DOUBLE_EQ(Profilo.Barriere[1].X, 40.0);
    EXPECT_DOUBLE_EQ(Profilo.Barriere[2].X, 65.0);
}

// ------------------------------------------------------------------------ deleting, splitting

TEST_F(ModificheInput, CancellaAlClic)
{
    Piano();
    ProfiloSemplice();
    // The first profile vertex is never deleted; the middle one is, leaving two points. The last
    // point of a two-point profile is refused.
    EXPECT_EQ(CancellaClick(st, {0.5, 50.0}, 2.0), 0) << "the first vertex stays";
    EXPECT_EQ(CancellaClick(st, {50.5, 30.0}, 2.0), 1);
    EXPECT_EQ(Profilo.NPoint(), 2);
    EXPECT_EQ(CancellaClick(st, {100.0, 10.0}, 2.0), 0);

    Spaziale();
    st.CambiaFase(fiCurveLivello);
    Profilo3D.AddCurvaLivello(Linea({{0, 0}, {10, 0}}), 5.0);
    // A contour line of two points cannot lose a vertex.
    EXPECT_EQ(CancellaClick(st, {10, 0.5}, 2.0), 0) << "a two-point line is left";
    st.CambiaFase(fiMateriali);
    cPolilinea q = Linea({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    PolMat.AddPol(q.ToPoligono(1));
    // The square loses the corner (10, 10) and becomes a triangle; a triangle refuses further
    // deletion.
    EXPECT_EQ(CancellaClick(st, {9.5, 9.5}, 2.0), 1);
    EXPECT_EQ(PolMat.Poligoni[0].NPoint(), 3);
    EXPECT_EQ(CancellaClick(st, {9.5, 0.5}, 2.0), 0) << "a triangle is left";
}

TEST_F(ModificheInput, CancellaSelezioneUnaVoltaPerOggetto)
{
    Spaziale();
    for (int i = 0; i < 7; ++i) Profilo3D.Punti.Add(cPoint3D(i, 0, i));
    st.Selezione.Add(5);
    st.Selezione.Add(2);
    st.Selezione.Add(5); // a duplicate entry
    // The duplicate 5 counts once, so two points go. The z values show indices 2 and 5 were
    // removed without shifting the wrong items, and the selection is emptied.
    EXPECT_EQ(CancellaSelezione(st, ed), 2);
    ASSERT_EQ(Profilo3D.Punti.count, 5);
    const double resto[] = {0, 1, 3, 4, 6};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(Profilo3D.Punti[i].z, resto[i]);
    EXPECT_EQ(st.Selezione.count, 0);

    Piano();
    ProfiloSemplice();
    Profilo.AddBarriera(cBarriera(20.0));
    Profilo.AddBarriera(cBarriera(40.0));
    Profilo.AddBarriera(cBarriera(60.0));
    st.CambiaFase(fiBarriere);
    st.Selezione.Add(1);
    st.Selezione.Add(1);
    // A barrier selected twice is deleted once; 20 and 60 remain.
    EXPECT_EQ(CancellaSelezione(st, ed), 1);
    ASSERT_EQ(Profilo.NBarriere(), 2);
    EXPECT_DOUBLE_EQ(Profilo.Barriere[1].X, 60.0);

    st.Selezione.Add(0);
    ed.Conferma = [](const std::string&) { return false; };
    // When confirmation is refused, nothing is deleted and 0 is returned.
    EXPECT_EQ(CancellaSelezione(st, ed), 0);
    EXPECT_EQ(Profilo.NBarriere(), 2);
}

TEST_F(ModificheInput, CancellaCurveSelezionate)
{
    Spaziale();
    st.CambiaFase(fiCurveLivello);
    for (int i = 0; i < 3; ++i) Profilo3D.AddCurvaLivello(Linea({{0, double(i)}, {10, double(i)}}), i);
    // Contour lines are selected through their own Selezionata flag, not through st.Selezione;
    // that flag alone is enough for CiSonoSelezionati.
    Profilo3D.CurveLivello[0].Selezionata = 1;
    Profilo3D.CurveLivello[2].Selezionata = 1;
    EXPECT_TRUE(CiSonoSelezionati(st));
    EXPECT_EQ(CancellaSelezione(st, ed), 2);
    ASSERT_EQ(Profilo3D.CurveLivello.count, 1);
    EXPECT_DOUBLE_EQ(Profilo3D.CurveLivello[0].z, 1.0);
    EXPECT_FALSE(CiSonoSelezionati(st));
}

TEST_F(ModificheInput, SpezzaPerFase)
{
    Piano();
    ProfiloSemplice();
    // A click near a segment adds one vertex there: the profile goes from 3 to 4 points. The same
    // holds for the constraint line, the 3D barrier and the material polygon below.
    SpezzaClick(st, {25.0, 40.0}, 2.0);
    EXPECT_EQ(Profilo.NPoint(), 4);
    Spaziale();
    Profilo3D.AddLineaVincolo(Linea({{0, 0}, {10, 0}}));
    Profilo3D.AddBarriera(Linea({{0, 20}, {10, 20}}));
    cPolilinea q = Linea({{0, 40}, {10, 40}, {10, 50}, {0, 50}});
    PolMat.AddPol(q.ToPoligono(1));
    st.CambiaFase(fiLineeVincolo);
    SpezzaClick(st, {5, 0.5}, 2.0);
    st.CambiaFase(fiBarriere);
    SpezzaClick(st, {5, 20.5}, 2.0);
    st.CambiaFase(fiMateriali);
    SpezzaClick(st, {5, 41}, 2.0);
    EXPECT_EQ(Profilo3D.LineeVincolo[0].NPoint(), 3);
    EXPECT_EQ(Profilo3D.Barriere[0].NPoint(), 3);
    EXPECT_EQ(PolMat.Poligoni[0].NPoint(), 5);
    const int prima = Messaggi31();
    st.CambiaFase(fiModello);
    SpezzaClick(st, {5, 41}, 2.0);
    // In the model phase no geometry changes, yet one model-change notification is still sent.
    EXPECT_EQ(Messaggi31(), prima + 1) << "a split in phase 6 changes nothing but still reports";
}

// ------------------------------------------------------------------------ editing

TEST_F(ModificheInput, ModificaSoloICampiAttivati)
{
    Piano();
    ProfiloSemplice();
    st.CambiaFase(fiBarriere);
    // An empty barrier list is refused with a message.
    EXPECT_EQ(ModificaSelezione(st, ed), 0);
    EXPECT_EQ(messaggi.back(), "Non ci sono oggetti da modificare.");
    for (double x : {20.0, 40.0, 60.0}) {
        cBarriera b(x);
        b.Rmel = 100.0;
        Profilo.AddBarriera(b);
    }
    // One barrier: every field applies.
    st.Selezione.Add(1);
    ed.Barriera = [this](cBarriera& b, int* sw) {
        switchPassati = sw;
        b.Altezza = 6.0;
        b.Rmel = 500.0;
        return true;
    };
    // With one selected object the editor gets nullptr, and every field it sets is copied back:
    // height and Rmel both change.
    EXPECT_GT(ModificaSelezione(st, ed), 0);
    EXPECT_EQ(switchPassati, nullptr);
    EXPECT_DOUBLE_EQ(Profilo.Barriere[1].Altezza, 6.0);
    EXPECT_DOUBLE_EQ(Profilo.Barriere[1].Rmel, 500.0);
    // Three: only the ticked field (the height, switch 2) applies.
    st.Selezione.Add(0);
    st.Selezione.Add(2);
    // The selection is now 1, 0 and 2. The editor gets a zeroed array of at least 30 switches and
    // ticks only index 2.
    ed.Barriera = [this](cBarriera& b, int* sw) {
        switchPassati = sw;
        EXPECT_EQ(std::count(sw, sw + 30, 0), 30) << "a multi-object edit starts with every switch off";
        b.Altezza = 8.0;
        b.Rmel = 900.0;
        sw[2] = 1;
        return true;
    };
    EXPECT_GT(ModificaSelezione(st, ed), 0);
    ASSERT_NE(switchPassati, nullptr);
    // All three take the new height. Rmel keeps its old value: 500 on barrier 1 from the earlier
    // edit, 100 on the others.
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(Profilo.Barriere[i].Altezza, 8.0) << i;
        EXPECT_DOUBLE_EQ(Profilo.Barriere[i].Rmel, i == 1 ? 500.0 : 100.0) << i;
    }
    EXPECT_EQ(std::count(st.Switch.begin(), st.Switch.end(), 0), 30) << "the switches are zeroed after";
}

TEST_F(ModificheInput, ModificaPosizioniDelloStessoTipo)
{
    Spaziale();
    st.CambiaFase(fiMassi);
    gPosMassi.Add(cPosizione(cPoint3D(1, 1, 1)));
    cPosizione area;
    area.Tipo = 1;
    area.Area = Linea({{0, 0}, {5, 0}, {5, 5}}).ToPoligono(1);
    gPosMassi.Add(area);
    st.Selezione.Add(0);
    st.Selezione.Add(1);
    // A point position and an area position (Tipo 1) cannot be edited together.
    EXPECT_EQ(ModificaSelezione(st, ed), 0);
    EXPECT_EQ(messaggi.back(),
              "I criteri di definizione delle posizioni di distacco devono essere dello stesso tipo.");
}

TEST_F(ModificheInput, CopiaETraslaTabella)
{
    struct Caso {
        const char* nome;
        int azione;
        int numero;
        cPoint3D v;
        std::vector<double> xAttese;
    };
    // Action 0 adds numero copies at 1, 2 and 3 times v: 5 gives 15, 25 and 35. Action 1 moves
    // once, whatever numero is. A 0.004 vector counts as null and leaves only the original.
    const Caso casi[] = {
        {"tre copie", 0, 3, {10, 0, 0}, {5, 15, 25, 35}},
        {"trasla ignora il numero", 1, 3, {10, 0, 0}, {15}},
        {"vettore nullo", 0, 3, {0.004, 0, 0}, {5}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        vsprog::AzzeraTutto();
        Spaziale();
        Profilo3D.Punti.Add(cPoint3D(5, 5, 1));
        st.Selezione.Add(0);
        // The dialog is expected to open with action 0 and one copy before the test fills in its
        // row.
        ed.CopiaTrasla = [&c](cPoint3D& v, int& azione, int& numero) {
            EXPECT_EQ(azione, 0);
            EXPECT_EQ(numero, 1);
            v = c.v;
            azione = c.azione;
            numero = c.numero;
            return true;
        };
        CopiaTraslaSelezione(st, ed);
        ASSERT_EQ(Profilo3D.Punti.count, static_cast<int>(c.xAttese.size()));
        for (int i = 0; i < Profilo3D.Punti.count; ++i) EXPECT_DOUBLE_EQ(Profilo3D.Punti[i].x, c.xAttese[size_t(i)]);
    }
    st.Selezione.Delete();
    // An empty selection is refused with a message and 0.
    EXPECT_EQ(CopiaTraslaSelezione(st, ed), 0);
    EXPECT_EQ(messaggi.back(), "Selezionare gli oggetti da copiare e/o spostare.");
}

TEST_F(ModificheInput, CopiaBarriere2D)
{
    Piano();
    ProfiloSemplice();
    Profilo.AddBarriera(cBarriera(20.0));
    st.CambiaFase(fiBarriere);
    st.Selezione.Add(0);
    ed.CopiaTrasla = [](cPoint3D& v, int&, int& numero) {
        v = cPoint3D(10, 0, 0);
        numero = 3;
        return true;
    };
    // Three copies of the barrier at 20 step by 10 along x; the last is at 50. The return value is
    // the number of copies.
    EXPECT_EQ(CopiaTraslaSelezione(st, ed), 3);
    ASSERT_EQ(Profilo.NBarriere(), 4);
    EXPECT_DOUBLE_EQ(Profilo.Barriere[3].X, 50.0);
}

// ------------------------------------------------------------------------ transformations

TEST_F(ModificheInput, SpecchiaEInverti)
{
    struct Caso {
        double x0;
        double x1;
        double attesoMin;
        double attesoMax;
    };
    // The second row expects x' = 100 - x with the point order reversed: 110 goes first as -10,
    // and 10 goes last as 90. The y values follow their points, so the first becomes 10 and the
    // last 50.
    for (const Caso& c : {Caso{0, 100, 0, 100}, Caso{10, 110, -10, 90}}) {
        vsprog::AzzeraTutto();
        Piano();
        Profilo = Linea({{c.x0, 50}, {c.x0 + 30, 40}, {c.x1, 10}});
        Profilo.Materiali = {1, 2, 0};
        EXPECT_EQ(SpecchiaProfilo(), 1);
        EXPECT_DOUBLE_EQ(Profilo.Punti[0].x, c.attesoMin);
        EXPECT_DOUBLE_EQ(Profilo.Punti[0].y, 10.0);
        EXPECT_DOUBLE_EQ(Profilo.Punti[2].x, c.attesoMax);
        EXPECT_DOUBLE_EQ(Profilo.Punti[2].y, 50.0);
        // The segment materials are reversed too, so {1, 2} becomes {2, 1}.
        EXPECT_EQ(Profilo.Materiali[0], 2);
        EXPECT_EQ(Profilo.Materiali[1], 1);
    }
    vsprog::AzzeraTutto();
    Piano();
    Profilo = Linea({{0, 50}, {30, 40}, {100, 10}});
    Profilo.Materiali = {1, 2, 0};
    // Reversing keeps the x values but runs them from 100 down to 0. It reverses the materials the
    // same way.
    EXPECT_EQ(InvertiProfilo(), 1);
    EXPECT_DOUBLE_EQ(Profilo.Punti[0].x, 100.0);
    EXPECT_DOUBLE_EQ(Profilo.Punti[2].x, 0.0);
    EXPECT_EQ(Profilo.Materiali[0], 2);
}

TEST_F(ModificheInput, SpecchiaPortaBarriereEPosizioni)
{
    Piano();
    Profilo = Linea({{0, 50}, {100, 10}});
    cBarriera b(30.0);
    b.Inclinazione = 10.0;
    Profilo.AddBarriera(b);
    cPosizione p(cPoint3D(10.0, 0.0, 46.0));
    p.NPassi[0] = 2;
    p.Passi.x = 1.0;
    p.Velocita.x = 2.0;
    gPosMassi.Add(p);
    const double fine = gPosMassi[0].PosizioneFinale().x;
    SpecchiaProfilo();
    // The barrier moves to 100 - 30 = 70 and its inclination changes sign.
    EXPECT_DOUBLE_EQ(Profilo.Barriere[0].X, 70.0);
    EXPECT_DOUBLE_EQ(Profilo.Barriere[0].Inclinazione, -10.0);
    // Start and end of the path swap: the new end is 100 - 10 = 90, the new start is 100 minus the
    // old end, and the starting velocity in x becomes negative.
    EXPECT_DOUBLE_EQ(gPosMassi[0].PosizioneFinale().x, 100.0 - 10.0);
    EXPECT_DOUBLE_EQ(gPosMassi[0].Punto.x, 100.0 - fine);
    EXPECT_LT(gPosMassi[0].Velocita.x, 0.0) << "the start velocity points downhill again";
}

} // namespace

namespace {

TEST_F(ModificheInput, ModificaPosizioniUnaOTutteLeVoci)
{
    Spaziale();
    st.CambiaFase(fiMassi);
    for (int i = 0; i < 3; ++i) gPosMassi.Add(cPosizione(cPoint3D(i, 0, 0)));
    ed.Posizione = [this](cPosizione& p, int* sw) {
        switchPassati = sw;
        p.Masso.Peso = 777.0;
        p.Masso.Diametro = 2.0;
        // Ticks only switch 0 when an array is passed; for a single object it leaves nothing to
        // tick.
        if (sw != nullptr) sw[0] = 1; // only the first field ticked
        return true;
    };
    st.Selezione.Add(1);
    EXPECT_GT(ModificaSelezione(st, ed), 0);
    EXPECT_EQ(switchPassati, nullptr);
    EXPECT_DOUBLE_EQ(gPosMassi[1].Masso.Peso, 777.0);
    EXPECT_DOUBLE_EQ(gPosMassi[1].Masso.Diametro, 2.0);
    st.Selezione.Add(0);
    st.Selezione.Add(2);
    // The selection is 1, 0 and 2. With only switch 0 ticked, the first selected position (x = 1)
    // gives its Punto.x to the others, and the switches are zeroed afterwards.
    ModificaSelezione(st, ed);
    ASSERT_NE(switchPassati, nullptr);
    EXPECT_EQ(std::count(st.Switch.begin(), st.Switch.end(), 0), 30);
    EXPECT_DOUBLE_EQ(gPosMassi[0].Punto.x, 1.0) << "the ticked field from the first selected";
    EXPECT_DOUBLE_EQ(gPosMassi[2].Punto.x, 1.0);
    // The untouched fields of the other two stay as they were.
    EXPECT_NE(gPosMassi[0].Masso.Peso, 777.0);
    EXPECT_NE(gPosMassi[2].Masso.Diametro, 2.0);
}

} // namespace
