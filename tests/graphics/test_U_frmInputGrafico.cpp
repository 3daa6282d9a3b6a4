// The graphic input window on the example projects, driven through its buttons, keys and
// mouse: the phases and bars, navigation, the option buttons, the grid dialog and the
// selection tools. With VS_SCREENSHOTS=<folder> every phase is also saved there as a PNG.

#include "Esempi.h"
#include "drawing/U_Disegno.h"
#include "drawing/U_World.h"
#include "forms/input/U_frmProfilo.h"
#include "forms/input/U_frmScalaProfilo.h"
#include "drawing/U_Didascalia.h"
#include "graphics/captions/U_frmDidascalia.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/input/U_RegistraInputGrafico.h"
#include "graphics/input/U_frmGriglia.h"
#include "graphics/input/U_frmInputGrafico.h"
#include "graphics/input/U_frmOpzVisualizzazione.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "tests/gui/Schermate.h"
#include "ui/widgets/U_PanelColor.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "tests/project/ProgettoFile.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

// Counts the non-white pixels, sampling every second row and column. A 1200×800 image therefore
// has at most 600 × 400 = 240000 samples, so the 100 used below is a cheap check that a phase drew
// something at all.
int PixelDisegnati(const QImage& img)
{
    // Pure white is taken as the empty background; any other colour counts as drawn.
    const QRgb fondo = qRgb(255, 255, 255);
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (img.pixel(x, y) != fondo) ++n;
    return n;
}

// Saves nothing unless CartellaSchermate returns a folder; the name becomes the PNG's file stem
// there.
void Fotografa(QWidget* w, const std::string& nome)
{
    if (const char* d = vstest::CartellaSchermate()) w->grab().save(QString("%1/%2.png").arg(d, nome.c_str()));
}

// Each test loads an example, builds the window and then drives it through its actions and through
// synthetic mouse and key events on the drawing area; TearDown deletes whatever window is left in
// w.
class FinestraInput : public vsprog::ProgettoFileTest {
protected:
    void Apri(const char* esempio)
    {
        ASSERT_TRUE(vsgraf::CaricaEsempio(esempio));
        // The grid is switched off before the window is built, so the first drawing has no grid
        // and btGRID later turns it on (Griglia 0 to 1).
        OpzGInput.Griglia = 0;
        // The window is created after the example is loaded, so it opens in the phase that fits
        // the project: the profile for a 2D one, the spot heights for a 3D one.
        w = new TfrmInputGrafico(nullptr);
        w->resize(1200, 800);
        w->show();
        // Lets the show and the first paint finish before any test reads the area's image.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete w;
        // Deleting the window must clear the global frmInputGrafico; a test that already deleted
        // the window and set w to nullptr reaches this with a no-op delete.
        EXPECT_EQ(frmInputGrafico, nullptr);
        vsprog::ProgettoFileTest::TearDown();
    }
    // Checks that the action exists and is enabled before triggering it, so a disabled button
    // fails the test with its name instead of being silently ignored by trigger().
    void Clic(const char* azione)
    {
        QAction* a = w->Azione(azione);
        ASSERT_NE(a, nullptr) << azione;
        ASSERT_TRUE(a->isEnabled()) << azione;
        a->trigger();
        QApplication::processEvents();
    }
    // The pixel of the drawing area over a world point (metres).
    QPoint Pixel(cPointR p)
    {
        TCanvas* c = w->Area()->Canvas();
        // SetDim and SetDC refresh the world-to-device mapping for the current size, pan and zoom,
        // so the pixel matches what was last drawn even after a zoom or a pan.
        w->World().SetDim();
        w->World().SetDC(c);
        // Metres become hundredths in logical units, then device pixels; for example, x = 10.5 m
        // becomes 1050.
        const TPoint d = c->LPtoDP(TPoint{static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100))});
        return QPoint(d.x, d.y);
    }
    void Premi(Qt::MouseButton b, QPoint p) { QTest::mousePress(w->Area(), b, Qt::NoModifier, p); }
    // A QMouseEvent is built by hand because the move has to carry the held buttons (tasti), and
    // the window tells a drag from a plain move by them.
    void Muovi(QPoint p, Qt::MouseButtons tasti = Qt::NoButton)
    {
        QMouseEvent e(QEvent::MouseMove, p, w->Area()->mapToGlobal(p), Qt::NoButton, tasti, Qt::NoModifier);
        QApplication::sendEvent(w->Area(), &e);
    }
    void Rilascia(Qt::MouseButton b, QPoint p) { QTest::mouseRelease(w->Area(), b, Qt::NoModifier, p); }
    void Tasto(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // The key goes to the drawing area, and processEvents lets the resulting redraw and state
        // change land before the test checks them.
        QTest::keyClick(w->Area(), static_cast<Qt::Key>(k), m);
        QApplication::processEvents();
    }
    // Owned by the fixture: set by Apri, deleted in TearDown or by a test that then sets it back
    // to nullptr.
    TfrmInputGrafico* w = nullptr;
};

// A 2D project opens in the profile phase, with the terrain toolbar and the 3D-only buttons hidden
// and no tool active.
TEST_F(FinestraInput, Progetto2DApreNellaFaseProfilo)
{
    Apri("Esempio2D");
    EXPECT_EQ(w->Stato.Fase, fiProfilo);
    EXPECT_TRUE(w->Azione("btProfilo")->isChecked());
    EXPECT_FALSE(w->findChild<QToolBar*>("ToolBarTerreno")->isVisible());
    EXPECT_FALSE(w->Azione("btGeneraModello")->isVisible());
    EXPECT_FALSE(w->Azione("btIntNodo")->isVisible());
    EXPECT_FALSE(w->Azione("btIntEle")->isVisible());
    EXPECT_EQ(w->windowTitle(), "Input grafico");
    EXPECT_EQ(w->Stato.Modo, miNessuno);
}

// A 3D project opens in the spot-height phase (fiPunti), with the terrain toolbar and the model
// generation shown.
TEST_F(FinestraInput, Progetto3DApreNellaFasePianoQuotato)
{
    Apri("Esempio3D");
    EXPECT_EQ(w->Stato.Fase, fiPunti);
    EXPECT_TRUE(w->Azione("btPunti")->isChecked());
    EXPECT_TRUE(w->findChild<QToolBar*>("ToolBarTerreno")->isVisible());
    EXPECT_TRUE(w->Azione("btGeneraModello")->isVisible());
    EXPECT_FALSE(w->Azione("btFacce")->isVisible());
}

TEST_F(FinestraInput, OgniFaseDisegnata)
{
    // Both examples run in one test: each pass builds its own window with Apri and deletes it at
    // the end.
    for (const char* esempio : {"Esempio2D", "Esempio3D"}) {
        Apri(esempio);
        const bool piana = Des.IsAnalisiPiana() != 0;
        struct Fase {
            const char* bottone;
            int fase;
        };
        // Each number is the phase that Stato.Fase must reach after the button. In a 3D project
        // btProfilo leads to phase 1, the spot heights, as EnablingSegueLaFase also checks.
        const std::vector<Fase> fasi =
            piana ? std::vector<Fase>{{"btMasso", 4}, {"btBarriere", 5}, {"btMateriali", 7}, {"btProfilo", 0}}
                  : std::vector<Fase>{{"btCurveLivello", 2}, {"btLineeVincolo", 3}, {"btPunti", 1},
                                      {"btCurveGenerate", 9}, {"btMasso", 4},       {"btBarriere", 5},
                                      {"btMateriali", 7},     {"btGeneraModello", 6}, {"btProfilo", 1}};
        std::set<QByteArray> immagini;
        for (const Fase& f : fasi) {
            // Phase 9, the generated curves, is tried only when a mesh has been generated.
            if (f.fase == 9 && !Des.MeshGenerata) continue;
            Clic(f.bottone);
            EXPECT_EQ(w->Stato.Fase, f.fase) << esempio << " " << f.bottone;
            // The closing btProfilo of the 3D list returns to the spot heights, which were already
            // drawn, so only its phase is checked; the image is not counted or saved again.
            if (f.fase == fiPunti && !immagini.empty() && std::string(f.bottone) == "btProfilo") continue;
            const QImage img = w->Area()->Immagine();
            EXPECT_GT(PixelDisegnati(img), 100) << esempio << " " << f.bottone;
            // The raw bytes act as a set key, so identical drawings collapse and the set's size
            // counts the distinct ones.
            immagini.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
            Fotografa(w, std::string(esempio) + "-fase" + std::to_string(f.fase));
        }
        // The 2D phases draw the same objects (they differ by the selection shown); the 3D
        // phases draw different layers.
        if (!piana) {
            // The 3D list yields at most eight images (nine entries, with the last one skipped);
            // at least five must differ.
            EXPECT_GE(immagini.size(), 5u) << esempio;
        }
        // Clearing w lets the next Apri start clean and turns the delete in TearDown into a no-op.
        delete w;
        w = nullptr;
    }
}

// Clicking the phase already active keeps the selection; moving to another phase clears it and
// moves the check mark.
TEST_F(FinestraInput, StessaFaseNonCambiaNulla)
{
    Apri("Esempio2D");
    w->Stato.Selezione.Add(1);
    Clic("btProfilo");
    EXPECT_EQ(w->Stato.Selezione.count, 1);
    Clic("btMasso");
    EXPECT_EQ(w->Stato.Selezione.count, 0);
    EXPECT_FALSE(w->Azione("btProfilo")->isChecked());
    EXPECT_TRUE(w->Azione("btMasso")->isChecked());
}

TEST_F(FinestraInput, EnablingSegueLaFase)
{
    Apri("Esempio3D");
    EXPECT_TRUE(w->Azione("btCurveLivello")->isEnabled());
    // In the block phase the four terrain buttons of a 3D project are disabled.
    Clic("btMasso");
    for (const char* b : {"btPunti", "btCurveLivello", "btLineeVincolo", "btCurveGenerate"})
        EXPECT_FALSE(w->Azione(b)->isEnabled()) << b;
    Clic("btProfilo"); // a 3D project: the spot heights
    EXPECT_EQ(w->Stato.Fase, fiPunti);
    EXPECT_TRUE(w->Azione("btPunti")->isEnabled());
    EXPECT_TRUE(w->Azione("btPunti")->isChecked());
}

// Each case starts from Home and compares only the sign of the change. The keypad + zooms in
// (smaller extent) and the keypad − zooms out. A plain + and the A key change nothing, so the
// keypad modifier is what selects the zoom.
TEST_F(FinestraInput, TastiDiNavigazione)
{
    Apri("Esempio2D");
    WORLD& m = w->World();
    const int estX = m.EstX;
    struct Caso {
        int tasto;
        Qt::KeyboardModifiers mod;
        int panX, panY; // sign of the pan change
        int est;        // sign of the extent change
    } casi[] = {
        {Qt::Key_Left, Qt::NoModifier, -1, 0, 0},     {Qt::Key_Right, Qt::NoModifier, 1, 0, 0},
        {Qt::Key_Up, Qt::NoModifier, 0, 1, 0},        {Qt::Key_Down, Qt::NoModifier, 0, -1, 0},
        {Qt::Key_Plus, Qt::KeypadModifier, 0, 0, -1}, {Qt::Key_Minus, Qt::KeypadModifier, 0, 0, 1},
        {Qt::Key_Plus, Qt::NoModifier, 0, 0, 0},      {Qt::Key_A, Qt::NoModifier, 0, 0, 0},
    };
    auto segno = [](int v) { return (v > 0) - (v < 0); };
    for (const Caso& c : casi) {
        // Home brings the pan back to 0,0 and the extent back to the opening one, so the cases
        // don't add up.
        Tasto(Qt::Key_Home);
        EXPECT_EQ(m.PanX, 0);
        EXPECT_EQ(m.PanY, 0);
        EXPECT_EQ(m.EstX, estX);
        const int px = m.PanX, py = m.PanY, ex = m.EstX;
        Tasto(c.tasto, c.mod);
        EXPECT_EQ(segno(m.PanX - px), c.panX) << c.tasto;
        EXPECT_EQ(segno(m.PanY - py), c.panY) << c.tasto;
        EXPECT_EQ(segno(m.EstX - ex), c.est) << c.tasto;
    }
}

TEST_F(FinestraInput, RotellaEPanConIlTastoCentrale)
{
    Apri("Esempio2D");
    WORLD& m = w->World();
    const int est = m.EstX;
    const QPoint c = w->Area()->rect().center();
    // A delta of −120 is one notch down, which zooms in.
    QWheelEvent giu(c, w->Area()->mapToGlobal(c), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->Area(), &giu);
    EXPECT_LT(m.EstX, est); // zoom in
    QWheelEvent su(c, w->Area()->mapToGlobal(c), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->Area(), &su);
    // Sent twice, so the net result is one notch out from the starting extent and the extent must
    // end larger than it began.
    QApplication::sendEvent(w->Area(), &su);
    EXPECT_GT(m.EstX, est);

    // A middle-button drag pans and never reaches the tool.
    Clic("btSelSingolo");
    const int pan = m.PanX;
    const QPoint vertice = Pixel(Profilo.Punti[1]);
    Premi(Qt::MiddleButton, vertice);
    Muovi(vertice + QPoint(80, 0), Qt::MiddleButton);
    Rilascia(Qt::MiddleButton, vertice + QPoint(80, 0));
    EXPECT_NE(m.PanX, pan);
    EXPECT_EQ(w->Stato.Selezione.count, 0);
}

TEST_F(FinestraInput, MenuContestuale)
{
    Apri("Esempio2D");
    const QPoint p = w->Area()->rect().center();
    // No tool: the right button opens the popup.
    Premi(Qt::RightButton, p);
    EXPECT_TRUE(w->Popup()->isVisible());
    // The popup is hidden by hand before the release, so the next press starts with it closed.
    w->Popup()->hide();
    Rilascia(Qt::RightButton, p);
    // In a selection tool too.
    Clic("btSelBox");
    Premi(Qt::RightButton, p);
    EXPECT_TRUE(w->Popup()->isVisible());
    w->Popup()->hide();
    Rilascia(Qt::RightButton, p);
    // A right press in the box tool opens the menu but starts no box.
    EXPECT_FALSE(w->SelezioneBoxAttiva());
    // Never in the insert mode: there the right button ends the line being entered (none here).
    ScriptedMessageBoxes risposte;
    // Selects the insert tool directly rather than through its button.
    w->Strumento(miInserisci, true);
    Premi(Qt::RightButton, p);
    EXPECT_FALSE(w->Popup()->isVisible());
    ASSERT_EQ(risposte.shown.size(), 1u);
    EXPECT_EQ(risposte.shown[0].text, "Profilo non definito correttamente.\nOccorre inserire almeno due punti!");
}

// The tool buttons act as a radio group, but clicking the checked one releases it and leaves no
// tool (miNessuno).
TEST_F(FinestraInput, BottoniStrumentoRadio)
{
    Apri("Esempio2D");
    Clic("btSelSingolo");
    EXPECT_EQ(w->Stato.Modo, miSelSingolo);
    Clic("btSelBox");
    EXPECT_EQ(w->Stato.Modo, miSelBox);
    EXPECT_FALSE(w->Azione("btSelSingolo")->isChecked());
    Clic("btSelBox"); // up: no tool
    EXPECT_EQ(w->Stato.Modo, miNessuno);
    EXPECT_FALSE(w->Azione("btSelBox")->isChecked());
}

TEST_F(FinestraInput, SelezioneSingolaConIlMouse)
{
    Apri("Esempio2D");
    ASSERT_GT(Profilo.NPoint(), 2);
    Clic("btSelSingolo");
    const QPoint v = Pixel(Profilo.Punti[1]);
    // The click lands on the pixel of vertex 1, so the single tool toggles it into the selection.
    QTest::mouseClick(w->Area(), Qt::LeftButton, Qt::NoModifier, v);
    EXPECT_EQ(w->Stato.Selezione.count, 1);
    EXPECT_EQ(w->Stato.Selezione[0], 1);
    // The second click deselects it.
    QTest::mouseClick(w->Area(), Qt::LeftButton, Qt::NoModifier, v);
    EXPECT_EQ(w->Stato.Selezione.count, 0);
    // A double click on a vertex counts as a click of the tool.
    QTest::mouseDClick(w->Area(), Qt::LeftButton, Qt::NoModifier, v);
    // Only an upper bound is checked: after the double click, at most vertex 1 is selected.
    EXPECT_LE(w->Stato.Selezione.count, 1);
}

TEST_F(FinestraInput, SelezioneBoxConElasticoInvertito)
{
    Apri("Esempio2D");
    const int n = Profilo.NPoint();
    ASSERT_GT(n, 2);
    Clic("btSelBox");
    const QImage prima = w->Area()->Immagine();
    // A box over the whole work area.
    const QPoint a = Pixel(cPointR(Est.Min.x - 1, Est.Max.y + 1));
    const QPoint b = Pixel(cPointR(Est.Max.x + 1, Est.Min.y - 1));
    Premi(Qt::LeftButton, a);
    EXPECT_TRUE(w->SelezioneBoxAttiva());
    // A move with the left button held draws the rubber band, so the image must differ from the
    // one without it.
    Muovi(a + QPoint(40, 40), Qt::LeftButton);
    const QImage elastico = w->Area()->Immagine();
    EXPECT_NE(elastico, prima);
    // Moving the corner back where it started erases the band: the image is as before.
    Muovi(a, Qt::LeftButton);
    Muovi(a + QPoint(40, 40), Qt::LeftButton);
    EXPECT_EQ(w->Area()->Immagine(), elastico);
    Muovi(b, Qt::LeftButton);
    Rilascia(Qt::LeftButton, b);
    EXPECT_FALSE(w->SelezioneBoxAttiva());
    // Every vertex is now selected: n entries.
    EXPECT_EQ(w->Stato.Selezione.count, n);
    // The same box again toggles every vertex off.
    Premi(Qt::LeftButton, a);
    Muovi(b, Qt::LeftButton);
    Rilascia(Qt::LeftButton, b);
    EXPECT_EQ(w->Stato.Selezione.count, 0);
}

TEST_F(FinestraInput, SelezionePoligonoEdEscape)
{
    Apri("Esempio2D");
    Clic("btSelPol");
    const cPointR a(Est.Min.x - 1, Est.Min.y - 1), b(Est.Max.x + 1, Est.Min.y - 1), c(Est.Max.x + 1, Est.Max.y + 1),
        d(Est.Min.x - 1, Est.Max.y + 1);
    // Escape half-way: the polygon goes, the list stays.
    w->Stato.Selezione.Add(0);
    for (cPointR p : {a, b, c}) QTest::mouseClick(w->Area(), Qt::LeftButton, Qt::NoModifier, Pixel(p));
    EXPECT_TRUE(w->SelezionePoligonoAttiva());
    Tasto(Qt::Key_Escape);
    EXPECT_FALSE(w->SelezionePoligonoAttiva());
    EXPECT_EQ(w->PoligonoSelezione().NPoint(), 0);
    EXPECT_EQ(w->Stato.Selezione.count, 1);
    // Four corners and the first again close it: every vertex toggled (vertex 0 off).
    for (cPointR p : {a, b, c, d}) QTest::mouseClick(w->Area(), Qt::LeftButton, Qt::NoModifier, Pixel(p));
    EXPECT_TRUE(w->SelezionePoligonoAttiva());
    QTest::mouseClick(w->Area(), Qt::LeftButton, Qt::NoModifier, Pixel(a));
    EXPECT_FALSE(w->SelezionePoligonoAttiva());
    // All but vertex 0: it was on and the polygon toggled it off, while every other vertex was
    // toggled on.
    EXPECT_EQ(w->Stato.Selezione.count, Profilo.NPoint() - 1);
}

TEST_F(FinestraInput, EscapeNegliAltriModiNonFaNulla)
{
    Apri("Esempio2D");
    Clic("btSelSingolo");
    w->Stato.Selezione.Add(2);
    // In a mode other than the polygon, Escape leaves both the selection and the tool as they
    // were.
    Tasto(Qt::Key_Escape);
    EXPECT_EQ(w->Stato.Selezione.count, 1);
    EXPECT_EQ(w->Stato.Modo, miSelSingolo);
}

TEST_F(FinestraInput, SelezionaTuttoEDeseleziona)
{
    Apri("Esempio2D");
    Clic("btMateriali");
    Clic("btSelAll");
    // In the materials phase, select-all yields NPoint() − 1 entries, and Oggetto becomes −2.
    EXPECT_EQ(w->Stato.Selezione.count, Profilo.NPoint() - 1);
    EXPECT_EQ(w->Stato.Oggetto, -2);
    Clic("btDeseleziona");
    EXPECT_EQ(w->Stato.Selezione.count, 0);
}

TEST_F(FinestraInput, BottoniOpzioneEDialogoGriglia)
{
    Apri("Esempio2D");
    // Snap is set directly, so the btSNAP click is a toggle from 1 to 0.
    OpzGInput.Snap = 1;
    Clic("btSNAP");
    EXPECT_EQ(OpzGInput.Snap, 0);
    EXPECT_FALSE(w->Azione("btSNAP")->isChecked());
    Clic("btGRID");
    EXPECT_EQ(OpzGInput.Griglia, 1);
    // The image with the grid but without numbering, kept to see that btNUM changes the drawing.
    const QImage senzaNumeri = w->Area()->Immagine();
    Clic("btNUM");
    EXPECT_EQ(OpzGInput.Numera, 1);
    EXPECT_NE(w->Area()->Immagine(), senzaNumeri);

    Clic("btGriglia");
    TfrmGriglia* g = w->Griglia();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->windowTitle(), "Griglia e snap");
    // The dialog's snap and grid check boxes move the window's buttons at once.
    g->VSCheck1->click();
    EXPECT_EQ(OpzGInput.Snap, 1);
    EXPECT_TRUE(w->Azione("btSNAP")->isChecked());
    g->VSCheck2->click();
    EXPECT_EQ(OpzGInput.Griglia, 0);
    EXPECT_FALSE(w->Azione("btGRID")->isChecked());
    // The steps accept only positive values.
    EXPECT_GT(g->VSEdit1->VMinimo(), 0.0);
    EXPECT_GT(g->VSEdit2->VMinimo(), 0.0);
    // Clicking the button again brings up the same dialog.
    Clic("btGriglia");
    EXPECT_EQ(w->Griglia(), g);
    Fotografa(g, "griglia");
}

TEST_F(FinestraInput, OpzioniDiVisualizzazione)
{
    Apri("Esempio3D");
    Clic("btCurveLivello");
    Clic("btFiltro");
    TfrmOpzVisualizzazione* o = w->OpzVisualizzazione();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), "Opzioni visualizzazione");
    // The display records of the input phases start at index 15 and are indexed by phase; the 2D
    // profile (phase 0) uses OpzFont[15], as OpzioniDiVisualizzazioneIn2D checks.
    EXPECT_EQ(o->Record(), &OpzFont[15 + fiCurveLivello]);
    EXPECT_TRUE(o->Mostra[0]->isVisible());
    EXPECT_FALSE(o->Mostra[6]->isVisible()); // "Facce 3D"
    Fotografa(o, "opzioni-visualizzazione");

    // The spot heights of another phase go with their show flag.
    const QImage conPunti = w->Area()->Immagine();
    {
        // Scoped so that it records only the notifications of the flag click: exactly one, a
        // redraw.
        RecordingChanges notifiche;
        o->Mostra[0]->click();
        EXPECT_EQ(OpzVis[0], 0);
        ASSERT_EQ(notifiche.sent.size(), 1u);
        EXPECT_EQ(notifiche.sent[0].flags, NOTIFY_REDRAW);
    }
    w->Aggiorna(1, 0);
    EXPECT_NE(w->Area()->Immagine(), conPunti);
    // Turning the flag back on and redrawing gives back exactly the first image, so the drawing
    // depends only on the flag.
    o->Mostra[0]->click();
    w->Aggiorna(1, 0);
    EXPECT_EQ(w->Area()->Immagine(), conPunti);

    // A font goes to the active phase's record only, or to every input phase with the same font.
    o->ScegliFont = [](TFont& f) {
        f.SetSize(31);
        return true;
    };
    // With false, only the record of the active phase (the contour lines) changes, and the
    // spot-height record keeps its size.
    o->FontClick(false);
    std::unique_ptr<TFont> f = CreaFont(&OpzFont[15 + fiCurveLivello].Testo, 0);
    EXPECT_EQ(f->Size(), 31);
    EXPECT_NE(CreaFont(&OpzFont[15 + fiPunti].Testo, 0)->Size(), 31);
    // After VSCheck9, FontClick(true) changes the Quote font of all ten input records, 15 to 24.
    o->VSCheck9->click();
    o->FontClick(true);
    for (int i = 15; i <= 24; ++i) EXPECT_EQ(CreaFont(&OpzFont[static_cast<size_t>(i)].Quote, 0)->Size(), 31) << i;
    // A phase change points the dialog at the new phase's record.
    Clic("btLineeVincolo");
    EXPECT_EQ(o->Record(), &OpzFont[15 + fiLineeVincolo]);

    // The background colour of the window.
    o->ScegliColore = [](TColor& c) {
        c = 0x00FFFF;
        return true;
    };
    o->SfondoClick();
    EXPECT_EQ(w->Sfondo(), static_cast<TColor>(0x00FFFF));
    EXPECT_EQ(w->Area()->Immagine().pixel(2, 2), qRgb(255, 255, 0));
    EXPECT_EQ(o->Shape1->Color(), static_cast<TColor>(0x00FFFF));
    // A second btFiltro brings back the same dialog.
    Clic("btFiltro");
    EXPECT_EQ(w->OpzVisualizzazione(), o);
}

TEST_F(FinestraInput, OpzioniDiVisualizzazioneIn2D)
{
    Apri("Esempio2D");
    Clic("btFiltro");
    ASSERT_NE(w->OpzVisualizzazione(), nullptr);
    // In a 2D project GroupBox1 is hidden, and the dialog edits the profile record, OpzFont[15].
    EXPECT_FALSE(w->OpzVisualizzazione()->findChild<QWidget*>("GroupBox1")->isVisible());
    EXPECT_EQ(w->OpzVisualizzazione()->Record(), &OpzFont[15]);
}

TEST_F(FinestraInput, SegnaVerticeDallaTabellaDelProfilo)
{
    Apri("Esempio2D");
    ASSERT_GT(Profilo.NPoint(), 4);
    const QImage prima = w->Area()->Immagine();
    // Reads the current image at the pixel of vertex i, so each call sees the latest marks.
    auto colore = [&](int i) { return w->Area()->Immagine().pixel(Pixel(Profilo.Punti[i])); };
    // Only vertex 3 turns red; its neighbour, vertex 2, keeps its colour from before.
    w->SegnaVertice(-1, 3, 0, 1);
    EXPECT_EQ(colore(3), qRgb(255, 0, 0));
    EXPECT_EQ(colore(2), prima.pixel(Pixel(Profilo.Punti[2])));
    // The profile table marks the vertex of its current row and unmarks the previous one.
    auto* tabella = new TfrmProfilo(nullptr);
    tabella->show();
    tabella->VSGrid1->SetCurrentDataRow(3);
    // The key goes to the grid's focus proxy when it has one, since that widget handles the row
    // navigation.
    QWidget* griglia = tabella->VSGrid1->focusProxy() != nullptr ? tabella->VSGrid1->focusProxy() : tabella->VSGrid1;
    QTest::keyClick(griglia, Qt::Key_Up); // row 3 to row 2: vertex 2 plain, vertex 1 marked
    EXPECT_EQ(colore(1), qRgb(255, 0, 0));
    EXPECT_EQ(colore(2), qRgb(0, 0, 0));
    delete tabella;
    // The next redraw drops the marks.
    w->Ridisegna();
    EXPECT_EQ(w->Area()->Immagine(), prima);
}

TEST_F(FinestraInput, ScalaProfiloDalMenu)
{
    Apri("Esempio2D");
    QAction* scala = w->findChild<QAction*>("Scalaprofilo1");
    ASSERT_NE(scala, nullptr);
    ASSERT_TRUE(scala->isEnabled());
    scala->trigger();
    ASSERT_NE(frmScalaProfilo, nullptr);
    TfrmScalaProfilo* f = frmScalaProfilo;
    scala->trigger();
    EXPECT_EQ(frmScalaProfilo, f); // brought up, not a second one
    delete f;
}

TEST_F(FinestraInput, ClicSuUnaDidascalia)
{
    Apri("Esempio2D");
    // Emptied so that the caption added below is LDida[0].
    LDida.Delete();
    DIDASCALIA dida;
    dida.SetTestoUtf8("Sezione A");
    dida.Vista = fiProfilo;
    dida.Indice = -1; // the captions of the input window carry no index
    // The frame is in hundredths of a metre, the same scale Pixel uses: it starts 10 m inside the
    // left edge and 5 m below the top.
    dida.Cornice.Left = (Est.Min.x + 10) * 100;
    dida.Cornice.Top = (Est.Max.y - 5) * 100;
    LDida.Add(dida);
    w->Ridisegna(); // the frame takes the measured text
    const CorniceDidascalia& c = LDida[0].Cornice;
    // The centre of the frame in metres: each sum of two edges is divided by 2 and by 100.
    const QPoint su = Pixel(cPointR((c.Left + c.Right) / 200.0, (c.Top + c.Bottom) / 200.0));
    int modali = 0;
    // Every modal dialog is counted and closed at once with result 2; the executor in place before
    // is restored at the end.
    const EsecutoreModale prima = SetEsecutoreModale([&](QDialog&) {
        ++modali;
        return 2;
    });
    Clic("btSelSingolo");
    // A click on the caption stays with the caption; a double click opens its dialog.
    QTest::mouseClick(w->Area(), Qt::LeftButton, Qt::NoModifier, su);
    EXPECT_EQ(modali, 0);
    QTest::mouseDClick(w->Area(), Qt::LeftButton, Qt::NoModifier, su);
    EXPECT_EQ(modali, 1);
    // With the captions off the click goes to the tool like any other.
    OpzGInput.Didascalie = 0;
    // With the captions off, the double click goes to the tool and opens no dialog.
    QTest::mouseDClick(w->Area(), Qt::LeftButton, Qt::NoModifier, su);
    EXPECT_EQ(modali, 1);
    // Another phase's captions are not hit.
    OpzGInput.Didascalie = 1;
    // The caption belongs to fiProfilo, so in the block phase the double click does not reach it.
    Clic("btMasso");
    QTest::mouseDClick(w->Area(), Qt::LeftButton, Qt::NoModifier, su);
    EXPECT_EQ(modali, 1);
    SetEsecutoreModale(prima);
    LDida.Delete();
}

TEST_F(FinestraInput, RegistrataPerInputGrafico)
{
    // Registering an empty factory leaves the window unregistered, so the test starts from a known
    // state.
    RegistraFinestra(IdFinestra::InputGrafico, {});
    EXPECT_FALSE(FinestraRegistrata(IdFinestra::InputGrafico));
    RegistraFinestreInputGrafico();
    ASSERT_TRUE(FinestraRegistrata(IdFinestra::InputGrafico));
    // The factory builds the window, which sets the global frmInputGrafico; deleting it clears the
    // global again.
    QWidget* f = FabbricaFinestra(IdFinestra::InputGrafico)(nullptr);
    ASSERT_NE(dynamic_cast<TfrmInputGrafico*>(f), nullptr);
    EXPECT_NE(dynamic_cast<FinestraGrafica*>(f), nullptr);
    EXPECT_EQ(frmInputGrafico, f);
    delete f;
    EXPECT_EQ(frmInputGrafico, nullptr);
}

} // namespace
