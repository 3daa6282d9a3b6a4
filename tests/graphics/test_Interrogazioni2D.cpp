// The clicks of the 2D results window that open the detail windows, the sampling sections
// drawn by hand and the commands that open the result tables, on both examples.

#include "Esempi.h"
#include "forms/results/U_frmResElementi.h"
#include "forms/results/U_frmSezCampionatura.h"
#include "forms/results/U_frmValNum.h"
#include "forms/results/U_frmValoriSez.h"
#include "forms/results/U_frmValueCampionatura.h"
#include "forms/results/U_frmValueDia.h"
#include "drawing/U_Didascalia.h"
#include "drawing/U_FontDisegno.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/results2d/U_frmGrafica.h"
#include "model/U_Descrittore.h"
#include "model/U_Elemento.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Normativa.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "tests/project/ProgettoFile.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_VSGrid.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the 2D results window with simulated clicks and commands on the example projects, and
// checks the detail windows, sampling sections, result tables, messages and change notices it
// produces. Each test calls Apri, which loads an example and shows a fresh TfrmGrafica. Clic turns
// a world point into a pixel through the area's current canvas mapping, so it lands where the
// drawing put that point. The fixture's messaggi and note record message boxes and change notices
// for the tests to inspect. TearDown deletes the window and flushes deferred deletions before the
// project fixture tears down.
class Interrogazioni2D : public vsprog::ProgettoFileTest {
protected:
    void Apri(const char* esempio)
    {
        ASSERT_TRUE(vsgraf::CaricaEsempio(esempio));
        w = new TfrmGrafica(nullptr);
        w->resize(1200, 800);
        w->show();
        // Pending show and resize events are handled here, before any click maps coordinates onto
        // the area.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete w;
        QApplication::processEvents();
        // processEvents does not deliver DeferredDelete, so windows scheduled with deleteLater are
        // destroyed explicitly before the project fixture clears the model.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgettoFileTest::TearDown();
    }
    // The pixel of the area over world point p.
    QPoint Pixel(cPointR p)
    {
        TCanvas* c = w->Area()->Canvas();
        // SetDC applies the window's mapping to the canvas; without it LPtoDP would use whatever
        // mapping the canvas last had.
        w->SetDC(c);
        // World coordinates become logical units by multiplying by status.Scala and truncating,
        // e.g. x = 12.57 with Scala 100 gives 1257.
        const TPoint d = c->LPtoDP(TPoint{static_cast<int>(p.x * status.Scala), static_cast<int>(p.y * status.Scala)});
        return QPoint(d.x, d.y);
    }
    void Clic(cPointR p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(w->Area(), b, {}, Pixel(p)); }
    TfrmGrafica* w = nullptr;
    ScriptedMessageBoxes messaggi;
    RecordingChanges note;
};

TEST_F(Interrogazioni2D, ProfileClickOpensTheValuesAndTheDesignQuery)
{
    Apri("Esempio2D");
    w->CambiaVista(vgVelocita);
    const cRisSezione& s = RisCM.RisSez;
    // The abscissa most trajectories cross.
    size_t k = 0;
    // The last list is skipped so that s.X[k + 1] below stays in range; with the strict
    // comparison, ties keep the earliest abscissa.
    for (size_t j = 0; j + 1 < s.ListeV.size(); ++j)
        if (s.ListeV[j].count > s.ListeV[k].count) k = j;
    // The middle of its interval, so that a pixel's rounding stays inside it.
    const double x = 0.5 * (s.X[k] + s.X[k + 1]);
    Clic(cPointR(x, 0.0));
    ASSERT_NE(frmValueDia, nullptr);
    const cValueSezione atteso = RisCM.GetValueDiagrammi(x);
    EXPECT_EQ(frmValueDia->Valori().P.x, atteso.P.x);
    EXPECT_EQ(frmValueDia->Valori().Vmax, atteso.Vmax);
    // The text the grid paints at cell (3, 2) must be Vmax formatted in UDIM with two decimals.
    EXPECT_EQ(frmValueDia->VSGrid1->Disegna(3, 2, {0, 0, 80, 18}).testo, ToStrUM(atteso.Vmax, UDIM, 2));

    // The design-value query: one sample per trajectory crossing the abscissa.
    w->Azione("btInterroga")->trigger();
    // With query mode on, the same click opens the design-value window instead of the values
    // window.
    Clic(cPointR(x, 0.0));
    ASSERT_NE(frmValoriSez, nullptr);
    const Lista<double> campioni = RisCM.GetValoriSezione(atteso.P.x, vgVelocita);
    // At least two crossings are required, so the count and parameter checks compare more than a
    // single sample.
    ASSERT_GT(campioni.count, 1);
    EXPECT_EQ(frmValoriSez->Logica().valori.count, campioni.count);
    EXPECT_EQ(frmValoriSez->Logica().xp, ParametriProgetto(campioni));
    EXPECT_EQ(frmValoriSez->Logica().riga1, "X = " + ToStrUM(atteso.P.x, LUNG1, 2) + " m");
    // Kinetic energy: refused with the message.
    w->CambiaVista(vgEnergiaCinetica);
    Clic(cPointR(x, 0.0));
    // Exactly one message means the earlier clicks raised none.
    ASSERT_EQ(messaggi.shown.size(), 1u);
    EXPECT_EQ(messaggi.shown[0].text, "Funzione attiva nelle viste Altezza e Velocità");

    // "Valori numerici" of the view shown.
    w->CambiaVista(vgAltezza);
    w->Azione("ToolButton8")->trigger();
    ASSERT_NE(frmValNum, nullptr);
    EXPECT_EQ(frmValNum->Vista(), vgAltezza);
    // The numeric table has one data row per abscissa of the section results.
    EXPECT_EQ(frmValNum->VSGrid1->DataRowCount(), s.N);
}

TEST_F(Interrogazioni2D, ElementAndSectionQueriesIn3D)
{
    Apri("Esempio3D");
    w->CambiaVista(vgVelocita);
    w->Azione("btInterroga")->trigger();
    ASSERT_EQ(w->Stato.ModoStrumento, 13);
    // An element crossed by blocks.
    int e = 0;
    while (RisCM.RisEle[static_cast<size_t>(e)].NPassaggi == 0) ++e;
    // The element's point pG is the click target, and GetValue3D with that same point gives the
    // expected values.
    const cPointR g = Profilo3D.Elementi[e].pG();
    Clic(g);
    ASSERT_NE(frmValueDia, nullptr);
    const cValueSezione atteso = RisCM.GetValue3D(g, 1);
    EXPECT_EQ(frmValueDia->Valori().Indice, atteso.Indice);
    EXPECT_EQ(frmValueDia->windowTitle().toStdString(), "Elemento n° " + std::to_string(atteso.Indice + 1));
    EXPECT_EQ(frmValueDia->Valori().Vmax, RisCM.RisEle[static_cast<size_t>(atteso.Indice)].Vmax);

    // Sections: with none, a query does nothing.
    w->Stato.TipoMappa = 1;
    // The sections are copied, emptied and restored, so the empty case is checked without losing
    // the project's sections.
    cRisSezCampionatura tenute = SezCamp;
    SezCamp.Azzera();
    Clic(g);
    EXPECT_EQ(frmValueCampionatura, nullptr);
    SezCamp = tenute;
    const cPolilinea& l = SezCamp[0].Linea;
    // The midpoint of section 0's first tract keeps the click on that tract, which is why corrente
    // must be 0.
    const cPointR m = (l[0] + l[1]) * 0.5;
    Clic(m);
    ASSERT_NE(frmValueCampionatura, nullptr);
    EXPECT_EQ(frmValueCampionatura->Logica().corrente, 0) << "the clicked tract";
    EXPECT_EQ(frmValueCampionatura->Logica().Cella(3, 2), ToStrUM(SezCamp[0][0].Vmax, UDIM, 2));

    // "Elenco": the element table while mapping elements, the section table while mapping sections.
    w->Azione("btElencoSezCamp")->trigger();
    EXPECT_NE(frmSezCampionatura, nullptr);
    // With TipoMappa back at 0, the same command opens the element table instead of the section
    // table.
    w->Stato.TipoMappa = 0;
    w->Azione("btElencoSezCamp")->trigger();
    EXPECT_NE(frmResElementi, nullptr);
}

TEST_F(Interrogazioni2D, SectionsDrawnAndDeletedByHand)
{
    Apri("Esempio3D");
    const int n = SezCamp.NPoint();
    w->Azione("btSezCamp")->trigger();
    ASSERT_EQ(w->Stato.TipoMappa, 1);
    w->Azione("btInsSezCamp")->trigger();
    ASSERT_EQ(w->Stato.StrumentoSezione, 0);
    // A right click with no entry under way opens the popup and stores nothing.
    const cPolilinea& l = SezCamp[0].Linea;
    // The first and last points of section 0 become the ends of the new section.
    const cPointR a = l[0], b = l[l.NPoint() - 1];
    Clic(a);
    EXPECT_EQ(w->SezioneInCorso().NPoint(), 1) << "the first click starts the entry";
    Clic(b);
    EXPECT_EQ(w->SezioneInCorso().NPoint(), 2);
    // The right click after two points ends the entry: it stores the section, clears the points
    // under way and opens the new section's values window.
    Clic(b, Qt::RightButton);
    EXPECT_EQ(w->SezioneInCorso().NPoint(), 0);
    ASSERT_EQ(SezCamp.NPoint(), n + 1);
    ASSERT_NE(frmValueCampionatura, nullptr);
    EXPECT_EQ(frmValueCampionatura->windowTitle(), "Sezione n °0");
    ASSERT_FALSE(note.sent.empty());
    EXPECT_EQ(note.sent.back().flags, NOTIFY_REDRAW | NOTIFY_MODIFIED);

    w->Azione("btDelSezCamp")->trigger();
    // Section n is the one just added; clicking its first point in delete mode removes it.
    Clic(SezCamp[n].Linea[0]);
    EXPECT_EQ(SezCamp.NPoint(), n);
}

TEST_F(Interrogazioni2D, UniqueTrajectoryAddsOnePositionPerUse)
{
    Apri("Esempio2D");
    w->CambiaVista(vgTraiettorie);
    // Moving to the next trajectory sets Selezionata, which the position command below uses.
    w->btSuccClick();
    const int i = w->Stato.Selezionata;
    ASSERT_GE(i, 0);
    const cTraiettoria& t = RisCM.Traiettorie[static_cast<size_t>(i)];
    const size_t n = gPosMassi.Pos.size();
    // It is called twice to show that each use appends its own position, and each use shows a
    // message.
    w->Impostacomeunicatraiettoriadicalcolo1Click();
    w->Impostacomeunicatraiettoriadicalcolo1Click();
    ASSERT_EQ(gPosMassi.Pos.size(), n + 2);
    const cPosizione& c = gPosMassi.Pos.back();
    EXPECT_EQ(c.Tipo, 0);
    EXPECT_EQ(c.Attiva, 1);
    // The position starts at the first parabola's P0, with the parabola's y stored as the point's
    // third coordinate.
    EXPECT_EQ(c.Punto, cPoint3D(t.Parabole.front().P0.x, 0.0, t.Parabole.front().P0.y));
    EXPECT_EQ(c.Velocita, t.FirstVelocita(0));
    EXPECT_EQ(gPosMassi[t.Posizione].Attiva, 0);
    ASSERT_EQ(messaggi.shown.size(), 2u);
    EXPECT_EQ(messaggi.shown[0].text, "Per analizzare la sola traiettoria selezionata, occorre azzerare e rieseguire il calcolo.");
}

TEST_F(Interrogazioni2D, DiscardedAnalysisClosesTheDetailWindows)
{
    Apri("Esempio2D");
    w->CambiaVista(vgAltezza);
    w->Azione("btInterroga")->trigger();
    Clic(cPointR(RisCM.RisSez.X[10], 0.0));
    ASSERT_NE(frmValoriSez, nullptr);
    w->Azione("ToolButton8")->trigger();
    ASSERT_NE(frmValNum, nullptr);
    // The flag and the results are cleared before Aggiorna, so the refresh sees a discarded
    // analysis.
    Des.AnalisiEseguita = 0;
    RisCM.Azzera();
    w->Aggiorna(1, 0);
    // The windows close through deferred deletion; delivering it here lets their global pointers
    // read null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmValoriSez, nullptr);
    EXPECT_EQ(frmValNum, nullptr);
}

TEST_F(Interrogazioni2D, CaptionDragMovesItAndAnnouncesTheChange)
{
    Apri("Esempio2D");
    w->CambiaVista(vgTraiettorie);
    DIDASCALIA d;
    d.SetTestoUtf8("Traiettorie di prova");
    d.Indice = -1;
    d.Vista = vgTraiettorie;
    d.Font = OpzFont[vgTraiettorie].Testo;
    const cRisSezione& s = RisCM.RisSez;
    // Frame coordinates are logical units, so the middle abscissa is scaled by status.Scala.
    d.Cornice.Left = s.X[s.N / 2] * status.Scala;
    d.Cornice.Top = 0.0;
    LDidascalia.Add(d);
    w->Ridisegna();  // the drawing measures the frame
    const CorniceDidascalia prima = LDidascalia[0].Cornice;
    ASSERT_GT(prima.Right, prima.Left);
    // Every redraw draws on a canvas of its own: the mapping is taken from the current one.
    const auto mappato = [this] {
        TCanvas* k = w->Area()->Canvas();
        w->SetDC(k);
        return k;
    };
    TCanvas* c = mappato();
    const TPoint centro{static_cast<int>((prima.Left + prima.Right) / 2), static_cast<int>((prima.Top + prima.Bottom) / 2)};
    const TPoint dp = c->LPtoDP(centro);
    // The drag target is 40 pixels right and 20 down from the caption's centre.
    const QPoint da(dp.x, dp.y), a(dp.x + 40, dp.y + 20);
    QTest::mousePress(w->Area(), Qt::LeftButton, {}, da);
    ASSERT_EQ(w->DidascaliaTrascinata(), 0);
    // The move carries the left button in its held buttons, as during a real drag, which the area
    // needs to move the caption.
    QMouseEvent mossa(QEvent::MouseMove, QPointF(a), QPointF(w->Area()->mapToGlobal(a)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w->Area(), &mossa);
    QTest::mouseRelease(w->Area(), Qt::LeftButton, {}, a);
    EXPECT_EQ(w->DidascaliaTrascinata(), -1);
    c = mappato();  // the drag redrew the scene
    // Converting both pixels back through the redrawn mapping gives the expected logical shift;
    // the 2-unit tolerance absorbs integer rounding.
    const TPoint l0 = c->DPtoLP(TPoint{da.x(), da.y()}), l1 = c->DPtoLP(TPoint{a.x(), a.y()});
    EXPECT_NEAR(LDidascalia[0].Cornice.Left - prima.Left, l1.x - l0.x, 2.0);
    EXPECT_NEAR(LDidascalia[0].Cornice.Top - prima.Top, l1.y - l0.y, 2.0);
    ASSERT_FALSE(note.sent.empty());
    EXPECT_EQ(note.sent.back().flags, NOTIFY_REDRAW | NOTIFY_MODIFIED) << "the move is announced";
    EXPECT_EQ(frmValueDia, nullptr) << "a press on a caption queries nothing";

    // A double click on the caption opens its editor (cancelled here) and queries nothing.
    int aperti = 0;
    // The modal executor is swapped for one that counts openings and returns 0 without blocking;
    // the previous one is restored after the double click.
    const EsecutoreModale vecchio = SetEsecutoreModale([&aperti](QDialog&) {
        ++aperti;
        return 0;
    });
    // The frame has moved, so the scene is redrawn and the mapping taken anew before locating the
    // caption's centre.
    w->Ridisegna();
    c = mappato();
    const CorniceDidascalia ora = LDidascalia[0].Cornice;
    const TPoint qui = c->LPtoDP(TPoint{static_cast<int>((ora.Left + ora.Right) / 2), static_cast<int>((ora.Top + ora.Bottom) / 2)});
    QTest::mouseDClick(w->Area(), Qt::LeftButton, {}, QPoint(qui.x, qui.y));
    SetEsecutoreModale(vecchio);
    EXPECT_EQ(aperti, 1);
    EXPECT_EQ(LDidascalia.count, 1);
    EXPECT_EQ(frmValueDia, nullptr);
}

} // namespace
