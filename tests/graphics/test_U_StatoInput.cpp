// The state of the graphic input window: phases, the enabling table, the layers of each phase,
// the snap rule and the selection (toggling, select all, polygons) on small projects.

#include "graphics/input/U_StatoInput.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Posizione.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "polygons/U_Poligono.h"
#include "tests/project/ProgettoFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Copies the list's elements in iteration order into a std::vector, so one EXPECT_EQ can compare
// the whole selection, order included, and print it on failure.
std::vector<int> Elenco(const Lista<int>& l) { return std::vector<int>(l.begin(), l.end()); }

// A 2D project: a profile of five vertices and two point release positions.
void Progetto2D()
{
    // Called before anything is set, so the profile and the positions below are built on the
    // cleared globals rather than on what an earlier test left.
    vsprog::AzzeraTutto();
    Des.TipoAnalisi = 0;
    cPolilinea p;
    // Five vertices falling from left to right give four segments: SelezionaTutto selects indices
    // 0..3 in fiMateriali (one per segment) and 0..4 in fiProfilo (one per vertex).
    for (cPointR v : {cPointR(0, 40), cPointR(20, 30), cPointR(40, 20), cPointR(60, 10), cPointR(80, 0)}) p.Add(v);
    Profilo = p;
    // The box test uses (0,30)-(20,40) and expects both of these positions, indices 0 and 1, to
    // fall inside it.
    gPosMassi.Add(cPosizione(cPoint3D(10, 0, 36)));
    gPosMassi.Add(cPosizione(cPoint3D(15, 0, 34)));
}

// A 3D project: three spot heights and two contour lines, no mesh.
void Progetto3D()
{
    vsprog::AzzeraTutto();
    Des.TipoAnalisi = 1;
    // Three spot heights: SelezionaTutto in fiPunti yields indices 0, 1 and 2.
    Profilo3D.Punti.Add(cPoint3D(10, 10, 5));
    Profilo3D.Punti.Add(cPoint3D(20, 10, 6));
    Profilo3D.Punti.Add(cPoint3D(60, 40, 7));
    // Two horizontal contour lines at y 20 and 30, each from x 5 to 50, so the box (0,15)-(60,35)
    // covers both and NumSelected(1) counts 2.
    for (double y : {20.0, 30.0}) {
        cPolilinea l;
        l.Add(cPointR(5, y));
        l.Add(cPointR(50, y));
        Profilo3D.AddCurvaLivello(l, y);
    }
}

// Sets Fase directly instead of calling CambiaFase, so Geometria keeps the value Inizia gave it
// for the geometry (1 for the plane case, 0 otherwise) and the selection is not touched.
cStatoInput Stato(bool piana, int fase)
{
    cStatoInput s;
    s.Inizia(piana);
    s.Fase = fase;
    return s;
}

// Inizia picks the opening phase from the geometry: fiProfilo with Geometria 1 for the plane case,
// fiPunti with Geometria 0 otherwise. A second call on the same object reinitialises it.
TEST(StatoInput, ApreNellaFaseGiusta)
{
    cStatoInput s;
    s.Inizia(true);
    EXPECT_EQ(s.Fase, fiProfilo);
    EXPECT_EQ(s.Geometria, 1);
    EXPECT_EQ(s.Modo, miNessuno);
    s.Inizia(false);
    EXPECT_EQ(s.Fase, fiPunti);
    EXPECT_EQ(s.Geometria, 0);
}

TEST(StatoInput, CambioDiFaseEGeometria)
{
    // Each row gives the geometry, the starting and requested phase, whether CambiaFase reports a
    // change, and the phase and Geometria afterwards. In 3D, phase 0 is taken as phase 1: from 2
    // it lands on 1, and from 1 it is no change at all.
    struct Caso {
        bool piana;
        int da, a;
        bool cambia;
        int fase, geometria;
    } casi[] = {
        {true, 0, 0, false, 0, 1},  {true, 0, 4, true, 4, 2},   {true, 0, 5, true, 5, 0},
        {true, 0, 7, true, 7, 0},   {false, 1, 0, false, 1, 0}, {false, 2, 0, true, 1, 0},
        {false, 1, 2, true, 2, 1},  {false, 1, 3, true, 3, 1},  {false, 1, 5, true, 5, 2},
        {false, 1, 7, true, 7, 2},  {false, 1, 9, true, 9, 1},  {false, 1, 6, true, 6, 0},
    };
    for (const Caso& c : casi) {
        cStatoInput s = Stato(c.piana, c.da);
        // A placeholder index in the selection shows whether the phase change cleared it.
        s.Selezione.Add(3);
        EXPECT_EQ(s.CambiaFase(c.a), c.cambia) << c.piana << " " << c.da << "->" << c.a;
        EXPECT_EQ(s.Fase, c.fase) << c.piana << " " << c.da << "->" << c.a;
        EXPECT_EQ(s.Geometria, c.geometria) << c.piana << " " << c.da << "->" << c.a;
        // The selection goes with a change and stays without one.
        EXPECT_EQ(s.Selezione.count, c.cambia ? 0 : 1) << c.piana << " " << c.da << "->" << c.a;
    }
}

TEST(StatoInput, CambioDiFaseAzzeraIFlagDelModello)
{
    // CambiaFase also clears the selection flags held in the model: the two contour lines marked
    // by SelezionaTutto drop from 2 to 0 after moving to fiLineeVincolo.
    Progetto3D();
    cStatoInput s = Stato(false, fiCurveLivello);
    s.SelezionaTutto();
    EXPECT_EQ(Profilo3D.NumSelected(1), 2);
    s.CambiaFase(fiLineeVincolo);
    EXPECT_EQ(Profilo3D.NumSelected(1), 0);
}

TEST(StatoInput, TabellaAbilitazioni)
{
    // Columns: the terrain phase buttons (spot heights, contour lines, faces, constraint lines),
    // the generated contour lines, insert, move and delete, edit, split, copy, the two queries.
    struct Caso {
        bool piana;
        int fase;
        bool mesh;
        int punti; // profile vertices
        // Eight characters, one per flag, in the order the loop below builds them.
        const char* atteso;
    } casi[] = {
        {true, 0, false, 0, "10111100"},  {true, 0, false, 5, "10011100"},  {true, 4, false, 5, "00111110"},
        {true, 5, false, 5, "00111010"},  {true, 7, false, 5, "00001000"},  {false, 1, false, 0, "10111110"},
        {false, 1, true, 0, "11111110"},  {false, 2, true, 0, "11111110"},  {false, 4, true, 0, "00111110"},
        {false, 5, true, 0, "00111110"},  {false, 6, true, 0, "00001001"},  {false, 7, true, 0, "00111110"},
        {false, 8, true, 0, "11000000"},  {false, 9, true, 0, "11100000"},
    };
    for (const Caso& c : casi) {
        const AbilitazioniInput a = Stato(c.piana, c.fase).Abilitazioni(c.mesh, c.punti);
        // The flags asserted equal here move together, so one character of atteso stands for each
        // group.
        EXPECT_EQ(a.Punti, a.CurveLivello);
        EXPECT_EQ(a.Punti, a.Facce);
        EXPECT_EQ(a.Punti, a.LineeVincolo);
        EXPECT_EQ(a.Sposta, a.Cancella);
        EXPECT_EQ(a.IntNodo, a.IntEle);
        // Specchia and Inverti follow only the geometry, whatever the phase.
        EXPECT_EQ(a.Specchia, c.piana);
        EXPECT_EQ(a.Inverti, c.piana);
        std::string r;
        // For example, 2D phase 0 with no vertices gives "10111100" and with five gives
        // "10011100": only Inserisci changes. In 3D phase 1, adding a mesh turns on CurveGenerate,
        // the second character.
        for (bool b : {a.Punti, a.CurveGenerate, a.Inserisci, a.Sposta, a.Modifica, a.Spezza, a.Copia, a.IntNodo})
            r += b ? '1' : '0';
        EXPECT_EQ(r, c.atteso) << (c.piana ? "2D" : "3D") << " phase " << c.fase;
    }
}

TEST(StatoInput, StratiDiOgniFase3D)
{
    struct Caso {
        int fase;
        const char* ordine;
    } casi[] = {
        {1, "aree+vertici[5] curve[1] vincoli[2] massi[3] barriere[4] facce[6] punti+sel generate-verdi[7]"},
        {2, "aree[5] punti[0] vincoli[2] massi[3] barriere[4] facce[6] curve generate-verdi[7]"},
        {3, "aree[5] punti[0] curve[1] massi[3] barriere[4] facce[6] vincoli generate-verdi[7]"},
        {4, "aree[5] punti[0] curve[1] vincoli[2] barriere[4] facce[6] rosso massi+sel generate-verdi[7]"},
        {5, "aree[5] punti[0] curve[1] vincoli[2] massi[3] facce[6] rosso generate barriere+vertici generate-verdi[7]"},
        {6, "elementi massi barriere rosso contorno generate-verdi[7]"},
        {7, "aree+vertici punti[0] curve[1] vincoli[2] massi[3] facce[6] rosso generate generate-verdi[7]"},
        {8, "aree[5] punti[0] curve[1] vincoli[2] massi[3] facce generate-verdi[7]"},
        {0, "generate-verdi[7]"},
        {9, "generate-verdi[7]"},
    };
    for (const Caso& c : casi) {
        std::string r;
        // Each layer is printed as its NomeStrato name and, when flag is 0 or more, the flag in
        // brackets. generate-verdi[7] closes every phase and is the only layer for phases 0 and 9.
        for (const LivelloInput& l : StratiFase3D(c.fase)) {
            if (!r.empty()) r += ' ';
            r += NomeStrato(l.strato);
            if (l.flag >= 0) r += "[" + std::to_string(l.flag) + "]";
        }
        EXPECT_EQ(r, c.ordine) << "phase " << c.fase;
    }
}

TEST(StatoInput, Snap)
{
    struct Caso {
        int snap;
        double passoX, passoY;
        cPointR origine, p, atteso;
    } casi[] = {
        {1, 1.0, 1.0, {0, 0}, {3.4, 7.6}, {3, 8}},
        {1, 1.0, 1.0, {0, 0}, {2.5, 2.5}, {3, 3}},
        {1, 1.0, 1.0, {0.5, 0}, {2.9, 0}, {2.5, 0}},
        {1, 1.0, 1.0, {0, 0}, {-2.5, -0.4}, {-2, 0}},
        {1, 5.0, 2.0, {0, 0}, {12.4, 4.9}, {10, 4}},
        {0, 1.0, 1.0, {0, 0}, {3.4, 7.6}, {3.4, 7.6}},
        // A step of zero or less leaves the coordinate: no division by zero, no NaN.
        {1, 0.0, 0.0, {0, 0}, {3.4, 7.6}, {3.4, 7.6}},
        {1, 0.0, 1.0, {0, 0}, {3.4, 7.6}, {3.4, 8}},
        {1, -1.0, 1.0, {0, 0}, {3.4, 7.6}, {3.4, 8}},
    };
    for (const Caso& c : casi) {
        cOpzGraficheInput o;
        o.Snap = c.snap;
        o.PassoX = c.passoX;
        o.PassoY = c.passoY;
        cPointR p = c.p;
        PuntoToSnap(p, o, c.origine);
        // Checked first, so a NaN from a zero step shows up as a clear failure of its own.
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_DOUBLE_EQ(p.x, c.atteso.x) << c.p.x << "," << c.p.y << " step " << c.passoX;
        EXPECT_DOUBLE_EQ(p.y, c.atteso.y) << c.p.x << "," << c.p.y << " step " << c.passoY;
    }
}

TEST(StatoInput, CommutaNonDuplica)
{
    Lista<int> l;
    // Commuta toggles: an index is added if absent and removed if present. Trace: 3 in, 5 in, 3
    // out, 7 in, 5 out, 5 in. That leaves {7, 5}, and a re-added index goes to the end.
    for (int i : {3, 5, 3, 7, 5, 5}) cStatoInput::Commuta(l, i);
    EXPECT_EQ(Elenco(l), (std::vector<int>{7, 5}));
    cStatoInput::Commuta(l, 7);
    cStatoInput::Commuta(l, 5);
    EXPECT_EQ(l.count, 0);
}

TEST(StatoInput, SelezioneSingolaCommuta)
{
    Progetto2D();
    // The global input options are reset to a default cOpzGraficheInput, so options left by other
    // tests cannot move the click.
    OpzGInput = cOpzGraficheInput();
    cStatoInput s = Stato(true, fiProfilo);
    // (20.5, 30.5) is about 0.71 from vertex 1 at (20, 30), well inside the tolerance of 2. The
    // return value is true when a selection changed.
    EXPECT_TRUE(s.SelezioneSingola(cPointR(20.5, 30.5), 2.0));
    EXPECT_EQ(Elenco(s.Selezione), (std::vector<int>{1}));
    // Twice: unselected.
    EXPECT_TRUE(s.SelezioneSingola(cPointR(19.5, 29.5), 2.0));
    EXPECT_EQ(s.Selezione.count, 0);
    // Empty ground beyond the tolerance: nothing changes.
    EXPECT_FALSE(s.SelezioneSingola(cPointR(30, 45), 2.0));
    EXPECT_EQ(s.Selezione.count, 0);
    // A segment in phase 7.
    s = Stato(true, fiMateriali);
    // In fiMateriali the pick is a segment: (30, 25) lies on segment 1, from (20, 30) to (40, 20).
    EXPECT_TRUE(s.SelezioneSingola(cPointR(30, 25), 2.0));
    EXPECT_EQ(Elenco(s.Selezione), (std::vector<int>{1}));
}

TEST(StatoInput, PosizioniDiDistaccoNonSelezionateDueVolte)
{
    Progetto2D();
    cStatoInput s = Stato(true, fiMassi);
    const cPoligono box(cPointR(0, 30), cPointR(20, 40));
    // SelezionaPoligono toggles every position inside the polygon, as Commuta does.
    s.SelezionaPoligono(box);
    EXPECT_EQ(Elenco(s.Selezione), (std::vector<int>{0, 1}));
    // The same box again deselects them: no duplicates for a later delete to trip on.
    s.SelezionaPoligono(box);
    EXPECT_EQ(s.Selezione.count, 0);
    // One picked by a click, then a box over both: the click's one goes, the other comes.
    s.Selezione.Add(0);
    // With 0 already in the list, the box removes 0 and adds 1.
    s.SelezionaPoligono(box);
    EXPECT_EQ(Elenco(s.Selezione), (std::vector<int>{1}));
}

TEST(StatoInput, BoxSuOggettiGiaSelezionatiLiDeseleziona)
{
    Progetto3D();
    cStatoInput s = Stato(false, fiCurveLivello);
    const cPoligono box(cPointR(0, 15), cPointR(60, 35));
    // In 3D the list is mirrored in the model's flags, so NumSelected(1) follows it: 2, then 0
    // after the second pass.
    s.SelezionaPoligono(box);
    EXPECT_EQ(Elenco(s.Selezione), (std::vector<int>{0, 1}));
    EXPECT_EQ(Profilo3D.NumSelected(1), 2);
    s.SelezionaPoligono(box);
    EXPECT_EQ(s.Selezione.count, 0);
    EXPECT_EQ(Profilo3D.NumSelected(1), 0);
    // Phase 6 without a mesh: nothing.
    s = Stato(false, fiModello);
    s.SelezionaPoligono(box);
    EXPECT_EQ(s.Selezione.count, 0);
}

TEST(StatoInput, SelezionaTuttoEDeseleziona)
{
    Progetto2D();
    cStatoInput s = Stato(true, fiMateriali);
    // Selecting everything sets Oggetto to -2; Deseleziona empties the list and sets it to -1.
    s.SelezionaTutto();
    EXPECT_EQ(Elenco(s.Selezione), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(s.Oggetto, -2);
    s.Deseleziona();
    EXPECT_EQ(s.Selezione.count, 0);
    EXPECT_EQ(s.Oggetto, -1);

    s = Stato(true, fiProfilo);
    s.SelezionaTutto();
    EXPECT_EQ(s.Selezione.count, 5);
    // A phase without objects of its own keeps the list.
    s = Stato(true, fiModello);
    s.Selezione.Add(9);
    s.SelezionaTutto();
    EXPECT_EQ(Elenco(s.Selezione), (std::vector<int>{9}));

    Progetto3D();
    s = Stato(false, fiCurveLivello);
    // Set beforehand, so the test can check that Deseleziona resets it to 0.
    s.Switch[3] = 1;
    s.SelezionaTutto();
    EXPECT_EQ(Profilo3D.NumSelected(1), 2);
    s.Deseleziona();
    EXPECT_EQ(Profilo3D.NumSelected(1), 0);
    EXPECT_EQ(s.Switch[3], 0);
    s = Stato(false, fiPunti);
    s.SelezionaTutto();
    EXPECT_EQ(Elenco(s.Selezione), (std::vector<int>{0, 1, 2}));
}

} // namespace
