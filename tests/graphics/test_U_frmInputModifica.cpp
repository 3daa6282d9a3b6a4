// Editing in the graphic input window through synthetic mouse clicks on empty projects: each
// kind of object inserted with its editor, moving, deleting, the delete-selection button and
// a whole 2D project drawn with the mouse, analysed and saved. With VS_SCREENSHOTS=<folder>
// the rubber band and every dialog opened are saved there as PNGs.

#include "drawing/U_World.h"
#include "Esempi.h"
#include "forms/input/U_frmCopiaTrasla.h"
#include "forms/input/U_frmElencoPunti.h"
#include "tests/gui/Schermate.h"
#include "ui/widgets/U_VSGrid.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/input/U_frmInputGrafico.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "project/U_FileDati.h"
#include "simulation/U_Analisi.h"
#include "tests/project/ProgettoFile.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_Finestre.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Saves nothing unless CartellaSchermate returns a folder.
void Fotografa(QWidget* w, const std::string& nome)
{
    if (const char* d = vstest::CartellaSchermate()) w->grab().save(QString("%1/%2.png").arg(d, nome.c_str()));
}

// Each test starts from an empty project, 100 m by 100 m, with settings that place every click
// exactly where it is aimed.
class InputModifica : public vsprog::ProgettoFileTest {
protected:
    void Apri(bool piana)
    {
        Est.Min = cPointR(0.0, 0.0);
        Est.Max = cPointR(100.0, 100.0);
        // TipoAnalisi 0 is the 2D analysis, 1 the spatial one.
        Des.TipoAnalisi = piana ? 0 : 1;
        Profilo = cProfilo(Est.Min, Est.Max);
        // Grid, snap and spline are off and the tolerance is fixed, so the inserted points are the
        // clicked ones and the hit tests do not depend on stored options.
        OpzGInput.Griglia = 0;
        OpzGInput.Snap = 0;
        OpzGInput.Tolleranza = 2.0;
        OpzMod.Spline = 0;
        // Every modal dialog is shown, its class name recorded, photographed and handed to
        // risposta if one is set, then accepted without blocking. The old executor is kept for
        // TearDown.
        vecchio_ = SetEsecutoreModale([this](QDialog& d) {
            d.show();
            QApplication::processEvents();
            dialoghi.push_back(d.metaObject()->className());
            Fotografa(&d, "dialogo_" + dialoghi.back());
            if (risposta) risposta(d);
            return QDialog::Accepted;
        });
        w = new TfrmInputGrafico(nullptr);
        w->resize(1000, 800);
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete w;
        // Restored only after the window is gone, so the window's teardown still uses the test's
        // executor.
        SetEsecutoreModale(vecchio_);
        vsprog::ProgettoFileTest::TearDown();
    }
    void Bottone(const char* bottone)
    {
        // Unlike Inserisci, it does not check that the action is enabled.
        w->Azione(bottone)->trigger();
        QApplication::processEvents();
    }
    void Inserisci()
    {
        QAction* a = w->Azione("btInserisci");
        ASSERT_TRUE(a->isEnabled());
        // Triggering a checked action would switch insert mode off, so it is triggered only when
        // unchecked; the insertion popup that may open is hidden.
        if (!a->isChecked()) a->trigger();
        if (QMenu* m = w->findChild<QMenu*>("PopupMenuInserimento")) m->hide();
        QApplication::processEvents();
    }
    QPoint Pixel(cPointR p)
    {
        TCanvas* c = w->Area()->Canvas();
        w->World().SetDim();
        w->World().SetDC(c);
        const TPoint d =
            c->LPtoDP(TPoint{static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100))});
        return QPoint(d.x, d.y);
    }
    // Press and release at the same pixel, followed by processEvents, so any dialog or redraw
    // completes before the test checks.
    void Clic(cPointR p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mousePress(w->Area(), b, m, Pixel(p));
        QTest::mouseRelease(w->Area(), b, m, Pixel(p));
        QApplication::processEvents();
    }
    void Muovi(cPointR p, Qt::MouseButtons tasti = Qt::NoButton)
    {
        const QPoint q = Pixel(p);
        QMouseEvent e(QEvent::MouseMove, q, w->Area()->mapToGlobal(q), Qt::NoButton, tasti, Qt::NoModifier);
        QApplication::sendEvent(w->Area(), &e);
        QApplication::processEvents();
    }
    void Trascina(cPointR a, cPointR b)
    {
        QTest::mousePress(w->Area(), Qt::LeftButton, Qt::NoModifier, Pixel(a));
        // The move halfway, with the button held, makes the tool see a drag rather than a click.
        Muovi((a + b) * 0.5, Qt::LeftButton);
        Muovi(b, Qt::LeftButton);
        QTest::mouseRelease(w->Area(), Qt::LeftButton, Qt::NoModifier, Pixel(b));
        QApplication::processEvents();
    }
    void DisegnaProfilo()
    {
        Inserisci();
        // The first and last clicks fall 2 m outside the extent; OggettiPianiInseritiColMouse
        // expects them to land at x = 0 and x = 100.
        for (cPointR p : {cPointR(-2, 90), cPointR(30, 70), cPointR(60, 40), cPointR(102, 20)}) Clic(p);
    }

    TfrmInputGrafico* w = nullptr;
    // The class names of the dialogs opened, in order; risposta, when set, handles each dialog
    // before it is accepted.
    std::vector<std::string> dialoghi;
    std::function<void(QDialog&)> risposta;
    EsecutoreModale vecchio_;
};

TEST_F(InputModifica, OggettiPianiInseritiColMouse)
{
    Apri(true);
    DisegnaProfilo();
    ASSERT_GE(Profilo.NPoint(), 4);
    EXPECT_DOUBLE_EQ(Profilo.Punti[0].x, 0.0);
    EXPECT_DOUBLE_EQ(Profilo.Punti[Profilo.NPoint() - 1].x, 100.0);
    EXPECT_FALSE(w->Azione("btInserisci")->isChecked()) << "the profile insertion ends the insert mode";
    EXPECT_FALSE(w->Azione("btInserisci")->isEnabled());

    Bottone("btBarriere");
    Inserisci();
    // The 0.2 tolerance allows for the rounding of the click to a pixel.
    Clic({45, 55});
    ASSERT_EQ(Profilo.NBarriere(), 1);
    EXPECT_NEAR(Profilo.Barriere[0].X, 45.0, 0.2);

    Bottone("btMasso");
    Inserisci();
    Clic({10, 85});
    ASSERT_EQ(gPosMassi.Count(), 1);
    EXPECT_NEAR(gPosMassi[0].Punto.x, 10.0, 0.2);
    // In a 2D project the y of the click becomes the block's z.
    EXPECT_NEAR(gPosMassi[0].Punto.z, 85.0, 0.2);
    // Switches the block insertion to an area: three vertices and a click on the first close it
    // into a position of Tipo 1.
    w->Poligono1Click();
    Clic({20, 90});
    Clic({30, 90});
    Clic({30, 95});
    Clic({20, 90}); // on the first point: closed
    ASSERT_EQ(gPosMassi.Count(), 2);
    EXPECT_EQ(gPosMassi[1].Tipo, 1);
    EXPECT_EQ(gPosMassi[1].Area.NPoint(), 3);
    // One editor per inserted object: the barrier and the two block positions.
    const std::vector<std::string> attesi = {"TfrmBarriera", "TfrmPosizioneMasso", "TfrmPosizioneMasso"};
    EXPECT_EQ(dialoghi, attesi);
}

TEST_F(InputModifica, OggettiSpazialiInseritiColMouse)
{
    Apri(false);
    Inserisci();
    // The 3D project opens on the spot heights, so each click adds one point and opens no dialog.
    Clic({10, 10});
    Clic({20, 10});
    ASSERT_EQ(Profilo3D.Punti.count, 2);
    EXPECT_NEAR(Profilo3D.Punti[1].x, 20.0, 0.2);

    Bottone("btCurveLivello");
    Inserisci();
    Clic({0, 50});
    Muovi({20, 55});
    Fotografa(w, "banda_elastica");
    Clic({40, 50});
    // The right button ends the contour line, stores it with its two points and empties the rubber
    // band.
    Clic({40, 50}, Qt::RightButton);
    ASSERT_EQ(Profilo3D.CurveLivello.count, 1);
    EXPECT_EQ(Profilo3D.CurveLivello[0].Curva.NPoint(), 2);
    EXPECT_EQ(w->Gomma().NPoint(), 0);

    Bottone("btLineeVincolo");
    Inserisci();
    for (cPointR p : {cPointR(0, 30), cPointR(20, 30), cPointR(40, 32)}) Clic(p);
    Clic({40, 32}, Qt::RightButton);
    ASSERT_EQ(Profilo3D.LineeVincolo.count, 1);
    EXPECT_EQ(Profilo3D.LineeVincolo[0].NPoint(), 3);

    Bottone("btBarriere");
    Inserisci();
    Clic({10, 70});
    Clic({30, 70});
    // A second click on the same point ends the barrier line, with two vertices.
    Clic({30, 70}); // a double click ends the line
    ASSERT_EQ(Profilo3D.Barriere.count, 1);
    EXPECT_EQ(Profilo3D.Barriere[0].NPoint(), 2);

    Bottone("btMateriali");
    Inserisci();
    // The fifth click, on the first corner, closes the material polygon, which keeps four
    // vertices.
    for (cPointR p : {cPointR(60, 60), cPointR(80, 60), cPointR(80, 80), cPointR(60, 80), cPointR(60, 60)}) Clic(p);
    ASSERT_EQ(PolMat.Count(), 1);
    EXPECT_EQ(PolMat.Poligoni[0].NPoint(), 4);

    Bottone("btMasso");
    Inserisci();
    Clic({12, 12});
    ASSERT_EQ(gPosMassi.Count(), 1);
    EXPECT_DOUBLE_EQ(gPosMassi[0].Punto.z, Profilo3D.Punti[1].z);
    // The spot heights open no dialog; the material polygon opens TfrmProprieta.
    const std::vector<std::string> attesi = {"TfrmPuntiCurvaLivello", "TfrmPuntiLineaVincolo", "TfrmBarriera3D",
                                             "TfrmProprieta", "TfrmPosizioneMasso"};
    EXPECT_EQ(dialoghi, attesi);
}

TEST_F(InputModifica, SpostaCancellaSpezzaColMouse)
{
    Apri(true);
    DisegnaProfilo();
    const int n = Profilo.NPoint();
    const cPointR v = Profilo.Punti[1];
    Bottone("btSposta");
    ASSERT_TRUE(w->Azione("btSposta")->isChecked());
    Trascina(v, v + cPointR(2, 3));
    EXPECT_NEAR(Profilo.Punti[1].x, v.x + 2, 0.2);
    EXPECT_NEAR(Profilo.Punti[1].y, v.y + 3, 0.2);
    // Past the next vertex: back where it was, the project unchanged.
    RecordingChanges note;
    const cPointR u = Profilo.Punti[1];
    // The target lies past the x of the next vertex: the vertex goes back and the project is not
    // marked modified.
    Trascina(u, cPointR(Profilo.Punti[2].x + 5, u.y));
    EXPECT_DOUBLE_EQ(Profilo.Punti[1].x, u.x);
    for (const auto& s : note.sent) EXPECT_EQ(s.flags & NOTIFY_MODIFIED, 0);

    Bottone("btSpezza");
    const cPointR a = Profilo.Punti[0], b = Profilo.Punti[1];
    // Splitting the first segment at its midpoint adds a vertex at index 1, which the delete tool
    // then removes, bringing the count back to n.
    Clic((a + b) * 0.5);
    EXPECT_EQ(Profilo.NPoint(), n + 1);
    w->Azione("btCancella")->trigger();
    ASSERT_TRUE(w->Azione("btCancella")->isChecked());
    Clic(Profilo.Punti[1]);
    EXPECT_EQ(Profilo.NPoint(), n);

    // With a selection the button deletes it after the question.
    ScriptedMessageBoxes risposte({VS_IDYES});
    w->Azione("btSelSingolo")->trigger();
    Clic(Profilo.Punti[1]);
    ASSERT_EQ(w->Stato.Selezione.count, 1);
    // With a selection, btCancella deletes it at once instead of only selecting the delete tool.
    w->Azione("btCancella")->trigger();
    EXPECT_EQ(Profilo.NPoint(), n - 1);
    EXPECT_EQ(w->Stato.Selezione.count, 0);
}

TEST_F(InputModifica, ProgettoDisegnatoAnalizzatoESalvato)
{
    Apri(true);
    Des.NMateriali = 1;
    // A single default material, so the drawn project can be analysed.
    InitMat();
    Mat[0] = MaterialeDefault(0, 8);
    DisegnaProfilo();
    ASSERT_GE(Profilo.NPoint(), 3);
    Profilo.AggiornaTratti();
    Bottone("btBarriere");
    Inserisci();
    // An empty handler: the barrier's dialog is accepted with its values as they are.
    risposta = [](QDialog&) {};
    Clic({70, 35});
    ASSERT_EQ(Profilo.NBarriere(), 1);
    // The barrier values are set directly, instead of being typed in its dialog.
    Profilo.Barriere[0].Rmel = 1000.0;
    Profilo.Barriere[0].Rsel = 300.0;
    Bottone("btMasso");
    Inserisci();
    Clic({5, 89});
    ASSERT_EQ(gPosMassi.Count(), 1);
    // The block as the user types it in the position's dialog.
    gPosMassi[0].Masso.Peso = 2500.0;
    gPosMassi[0].Masso.Diametro = 1.2;
    gPosMassi[0].Velocita = cPoint3D(1.0, 0.0, 0.0);
    ASSERT_EQ(EseguiAnalisi(), EsitoAnalisi::Eseguita);
    vsprog::CartellaTemporanea t;
    StatFile.Cartella = t.percorso;
    // SaveData(0) returns 1 on success and writes dati.dat into the folder set above.
    ASSERT_EQ(SaveData(0), 1);
    EXPECT_TRUE(std::filesystem::exists(t / "dati.dat"));
}

} // namespace

namespace {

TEST_F(InputModifica, CopiaETraslaDialogo)
{
    struct Caso {
        bool piana;
        int fase;
        bool y, z;
    };
    // The 2D barrier phase edits only X, the 2D block phase X and Z, the 3D barrier phase X, Y and
    // Z.
    for (const Caso& c : {Caso{true, 5, false, false}, Caso{true, 4, false, true}, Caso{false, 5, true, true}}) {
        SCOPED_TRACE(c.fase);
        cPoint3D v;
        int azione = 0, numero = 1;
        TfrmCopiaTrasla d(nullptr, &v, &azione, &numero, c.piana, c.fase);
        d.show();
        EXPECT_EQ(d.windowTitle(), "Copia e Trasla");
        EXPECT_TRUE(d.VSEdit1->isEnabled());
        EXPECT_EQ(d.VSEdit2->isEnabled(), c.y);
        EXPECT_EQ(d.VSEdit3->isEnabled(), c.z);
        EXPECT_TRUE(d.VSEdit4->isEnabled());
        // Item 1 (Trasla) disables the number of operations, and azione is written at once, not
        // only when the dialog closes.
        d.RadioG1->SetItemIndex(1);
        EXPECT_FALSE(d.VSEdit4->isEnabled()) << "Trasla takes no number of operations";
        EXPECT_EQ(azione, 1);
        if (c.fase == 5 && !c.piana) Fotografa(&d, "dialogo_TfrmCopiaTrasla");
    }
}

TEST_F(InputModifica, ModificaECopiaDaiBottoni)
{
    Apri(true);
    DisegnaProfilo();
    Bottone("btBarriere");
    Inserisci();
    Clic({40, 55});
    ASSERT_EQ(Profilo.NBarriere(), 1);
    // Insert mode is on after the barrier, so this trigger switches it off before the select-all.
    Bottone("btInserisci");
    Bottone("btSelAll");
    dialoghi.clear();
    w->btModificaClick();
    w->btCopiaClick();
    const std::vector<std::string> attesi = {"TfrmBarriera", "TfrmCopiaTrasla"};
    EXPECT_EQ(dialoghi, attesi);
    // The copy dialog is accepted with its vector left at zero, so no barrier is added.
    EXPECT_EQ(Profilo.NBarriere(), 1) << "a zero vector copies nothing";
    // Mirroring the profile takes the barrier along.
    const double x = Profilo.Barriere[0].X;
    QAction* specchia = w->Popup()->findChild<QAction*>("Specchiaprofilo1");
    ASSERT_TRUE(specchia->isEnabled());
    specchia->trigger();
    // Mirroring over the 0–100 extent maps x to 100 − x, and the barrier follows.
    EXPECT_NEAR(Profilo.Barriere[0].X, 100.0 - x, 1e-9);
}

TEST_F(InputModifica, PuntoDiDistaccoFuoriDalModelloRifiutato)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio3D"));
    // The test needs a mesh; without one it is skipped.
    if (Profilo3D.NElementi() == 0) GTEST_SKIP() << "the example carries no mesh";
    const int prima = gPosMassi.Count();
    Des.TipoAnalisi = 1;
    const cPointR fuori(Est.Max.x + 500.0, Est.Max.y + 500.0);
    Profilo3D.Punti.Delete();
    Profilo3D.DeleteCurveLivello();
    ScriptedMessageBoxes risposte;
    EditoriInput ed;
    std::string msg;
    ed.Messaggio = [&msg](const std::string& m) { msg = m; };
    // A point far outside the model is refused: the function returns 0, the message goes through
    // ed.Messaggio and no position is added.
    EXPECT_EQ(InserisciPosizioneMassoGriglia3D(fuori, ed), 0);
    EXPECT_EQ(msg, kMsgFuoriModello);
    EXPECT_EQ(gPosMassi.Count(), prima);
}

} // namespace

namespace {

TEST_F(InputModifica, ElencoApertoSegueLInserimento)
{
    Apri(false);
    // While the global frmElencoPunti is open, each spot height inserted with the mouse adds a row
    // to its grid.
    auto* elenco = frmElencoPunti = new TfrmElencoPunti(nullptr);
    ASSERT_EQ(frmElencoPunti, elenco);
    Inserisci();
    Clic({10, 10});
    Clic({20, 20});
    EXPECT_EQ(elenco->VSGrid1->DataRowCount(), 2);
    delete elenco;
}

} // namespace

namespace {

TEST_F(InputModifica, RilascioSullaGrigliaEVincoloOrtogonale)
{
    Apri(true);
    DisegnaProfilo();
    Bottone("btBarriere");
    Inserisci();
    Clic({40, 55});
    ASSERT_EQ(Profilo.NBarriere(), 1);
    Bottone("btInserisci");
    Bottone("btProfilo");
    OpzGInput.Snap = 1;
    // With a 5 m step, the drag by (2.2, −3.4) lands the vertex on a grid node, so both
    // coordinates are exact multiples of 5.
    OpzGInput.PassoX = OpzGInput.PassoY = 5.0;
    Bottone("btSposta");
    const cPointR v = Profilo.Punti[1];
    Trascina(v, v + cPointR(2.2, -3.4));
    EXPECT_DOUBLE_EQ(std::fmod(Profilo.Punti[1].x, 5.0), 0.0);
    EXPECT_DOUBLE_EQ(std::fmod(Profilo.Punti[1].y, 5.0), 0.0);
    // A barrier dragged with Shift moves along the profile when the motion is mostly horizontal.
    OpzGInput.Snap = 0;
    Bottone("btBarriere");
    // The phase change may have released the move tool; it is triggered only if unchecked, since a
    // trigger on the checked one would switch it off.
    if (!w->Azione("btSposta")->isChecked()) Bottone("btSposta");
    const double x = Profilo.Barriere[0].X;
    double y = 0.0;
    // Ordinata gives the profile's height at the barrier's x, so the press lands on the barrier.
    ASSERT_TRUE(Profilo.Ordinata(cPointR(x, 0), y));
    const cPointR a(x, y), b(x + 6.0, y + 1.0);
    // Shift with a motion of 6 m across and 1 m up, mostly horizontal, moves the barrier along the
    // profile by about 6 m.
    QTest::mousePress(w->Area(), Qt::LeftButton, Qt::ShiftModifier, Pixel(a));
    QTest::mouseRelease(w->Area(), Qt::LeftButton, Qt::ShiftModifier, Pixel(b));
    EXPECT_NEAR(Profilo.Barriere[0].X, x + 6.0, 0.2);
}

} // namespace
