// The 2D results window with the trajectory windows and the motion control on the example
// projects: "Caratteristiche traiettoria" opens the characteristics of the selected trajectory
// and both follow each other, a row of the arc table draws its arc over the drawing, the motion
// control animates the boulder in the motion view, the 3D window's projection shows the section
// of a trajectory, and discarding the analysis or closing the window closes what it opened.
// With VS_SCREENSHOTS=<folder> the windows are also saved there as PNG pictures.

#include "Esempi.h"
#include "forms/results/U_GraficheRisultati.h"
#include "forms/results/U_frmCarTraiettorie.h"
#include "forms/results/U_frmErroriTraiett.h"
#include "forms/results/U_frmGestioneMoto.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/results2d/U_frmGrafica.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "platform/U_Messaggi.h"
#include "simulation/U_Risultati.h"
#include "simulation/U_Traiettoria.h"
#include "tests/gui/Schermate.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace {

// Pixels that differ between two pictures of the same size.
int Diversi(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

// Pixels of dopo in a colour that prima does not have.
int ColoriNuovi(const QImage& prima, const QImage& dopo)
{
    std::set<QRgb> colori;
    for (int y = 0; y < prima.height(); ++y)
        for (int x = 0; x < prima.width(); ++x) colori.insert(prima.pixel(x, y));
    int n = 0;
    for (int y = 0; y < dopo.height(); ++y)
        for (int x = 0; x < dopo.width(); ++x)
            if (colori.count(dopo.pixel(x, y)) == 0) ++n;
    return n;
}

// Pure red pixels: the highlight.
int Rossi(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == 0xFF0000) ++n;
    return n;
}

void Fotografa(QWidget* w, const std::string& nome)
{
    if (const char* d = vstest::CartellaSchermate()) {
        QApplication::processEvents();
        w->grab().save(QString("%1/%2.png").arg(d, nome.c_str()));
    }
}

void Elimina()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

class Traiettorie2D : public ::testing::TestWithParam<const char*> {
protected:
    vsprog::StatoProgetto stato_;
    void SetUp() override
    {
        ASSERT_TRUE(vsgraf::CaricaEsempio(GetParam()));
        n = static_cast<int>(RisCM.Traiettorie.size());
        ASSERT_GT(n, 2);
        w = frmGrafica = new TfrmGrafica(nullptr);
        w->resize(1200, 800);
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (frmGrafica) frmGrafica->close();
        Elimina();
        EXPECT_EQ(frmCarTraiettorie, nullptr);
        EXPECT_EQ(frmGestioneMoto, nullptr);
        EXPECT_TRUE(GraficheRisultati().empty());
    }
    void Clic(const char* azione)
    {
        QAction* a = w->Azione(azione);
        ASSERT_NE(a, nullptr) << azione;
        ASSERT_TRUE(a->isEnabled()) << azione;
        a->trigger();
        QApplication::processEvents();
    }
    std::string Nome(const char* cosa) const { return std::string(GetParam()) + "-" + cosa; }

    TfrmGrafica* w = nullptr;
    int n = 0;
};

TEST_P(Traiettorie2D, CaratteristicheSeguonoLaTraiettoriaSelezionata)
{
    ASSERT_EQ(GraficheRisultati().size(), 1u);
    EXPECT_EQ(GraficheRisultati()[0], static_cast<GraficaRisultati*>(w));
    Clic("btTraiettorie");
    // With all trajectories the command does nothing.
    Clic("btCarTra");
    EXPECT_EQ(frmCarTraiettorie, nullptr);
    Clic("btSucc");
    Clic("btSucc");
    ASSERT_EQ(w->Stato.Selezionata, 1);
    Clic("btCarTra");
    ASSERT_NE(frmCarTraiettorie, nullptr);
    EXPECT_EQ(frmCarTraiettorie->Indice(), 1);
    EXPECT_EQ(frmCarTraiettorie->windowTitle(), "Caratteristiche traiettoria n°2");
    Fotografa(frmCarTraiettorie, Nome("caratteristiche"));

    // The window's stepping refreshes the characteristics, and theirs selects in the window.
    Clic("btSucc");
    EXPECT_EQ(frmCarTraiettorie->Indice(), 2);
    frmCarTraiettorie->sbsuccClick();
    EXPECT_EQ(w->Stato.Selezionata, 3);
    EXPECT_EQ(w->findChild<QPushButton*>("PC")->text(), QString("4 / %1").arg(n));
    frmCarTraiettorie->sbprecClick();
    frmCarTraiettorie->sbprecClick();
    EXPECT_EQ(w->Stato.Selezionata, 1);

    // "Tutte le traiettorie" closes them; the command toggles them.
    Clic("btAllTra");
    Elimina();
    EXPECT_EQ(frmCarTraiettorie, nullptr);
    Clic("btSucc");
    Clic("btCarTra");
    ASSERT_NE(frmCarTraiettorie, nullptr);
    Clic("btCarTra");
    Elimina();
    EXPECT_EQ(frmCarTraiettorie, nullptr);
}

TEST_P(Traiettorie2D, UnaRigaDisegnaIlSuoArco)
{
    // In a 2D project the arc is drawn in its own colours over itself: no colour is added and
    // hardly a pixel changes (anti-aliasing may touch one or two); in a 3D project in red over
    // the plan, where it shows.
    const bool piana = Des.IsAnalisiPiana() != 0;
    Clic("btTraiettorie");
    // The trajectory with the most arcs that ended normally.
    auto archi = [piana](const cTraiettoria& t) { return piana ? t.N2D() : t.N3D(); };
    int sel = -1;
    for (int i = 0; i < n; ++i) {
        const cTraiettoria& t = RisCM.Traiettorie[static_cast<size_t>(i)];
        if (t.Esito == 0 && archi(t) > 2 && (sel < 0 || archi(t) > archi(RisCM.Traiettorie[static_cast<size_t>(sel)])))
            sel = i;
    }
    ASSERT_GE(sel, 0);
    w->SelezionaTraiettoria(sel);
    ASSERT_EQ(w->Stato.Selezionata, sel);
    w->Ridisegna();
    const QImage semplice = w->Area()->Immagine().copy();
    const int prima = Rossi(semplice);
    w->btCarTraClick();
    ASSERT_NE(frmCarTraiettorie, nullptr);
    // The first arc is drawn over the drawing when the window opens.
    const QImage primo = w->Area()->Immagine().copy();
    if (piana) {
        EXPECT_EQ(ColoriNuovi(semplice, primo), 0);
        EXPECT_LT(Diversi(semplice, primo), 5);
    } else {
        EXPECT_GT(Rossi(primo), prima);
    }
    // A click on the third row draws the third arc.
    VSGrid* g = frmCarTraiettorie->VSGrid1;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->CellRect(2, 3).center());
    ASSERT_EQ(g->CurrentDataRow(), 3);
    if (piana) {
        EXPECT_EQ(ColoriNuovi(semplice, w->Area()->Immagine()), 0);
        EXPECT_LT(Diversi(semplice, w->Area()->Immagine()), 5);
    } else {
        EXPECT_GT(Diversi(primo, w->Area()->Immagine()), 0);
    }
    Fotografa(w, Nome("arco-evidenziato"));
    // Closing them repaints the window without the arcs.
    frmCarTraiettorie->close();
    Elimina();
    EXPECT_EQ(Rossi(w->Area()->Immagine()), prima);
}

TEST_P(Traiettorie2D, IlMassoPercorreLaTraiettoriaFinoAlMessaggio)
{
    ScriptedMessageBoxes messaggi;
    Clic("btTraiettorie");
    Clic("btSucc");
    ASSERT_EQ(w->Stato.Selezionata, 0);
    Clic("btVisMoto");
    ASSERT_NE(frmGestioneMoto, nullptr);
    EXPECT_EQ(frmGestioneMoto->parentWidget(), w);
    frmGestioneMoto->btAvviaClick();
    EXPECT_EQ(w->Stato.Vista, vgMoto);
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->Timer1->interval(), static_cast<int>(OpzGOutput.Intervallo / OpzGOutput.Velocita));
    EXPECT_EQ(w->findChild<QPushButton*>("PC")->text(), QString("1 / %1").arg(n));
    EXPECT_FALSE(frmGestioneMoto->VSEdit1->isEnabled());
    // The ticks are driven here; the marks trace the path over the motion view.
    w->Timer1->stop();
    const QImage prima = w->Area()->Immagine().copy();
    const cTraiettoria& t = RisCM.Traiettorie[0];
    const double passo = OpzGOutput.Intervallo / 1000.0;
    for (int i = 0; i < 10; ++i) w->Timer1Timer();
    EXPECT_GT(Diversi(prima, w->Area()->Immagine()), 20);
    if (Des.IsAnalisiPiana()) {
        const cPointR atteso = t.GetPosizione2D(9 * passo);
        EXPECT_NEAR(w->PosizioneMasso().x, atteso.x, 1e-9);
        EXPECT_NEAR(w->PosizioneMasso().y, atteso.y, 1e-9);
    } else {
        const cPoint3D atteso = t.GetPosizione(9 * passo);
        EXPECT_NEAR(w->PosizioneMasso().x, atteso.x, 1e-9);
        EXPECT_NEAR(w->PosizioneMasso().y, atteso.y, 1e-9);
    }
    Fotografa(w, Nome("moto"));
    int ticks = 10;
    while (w->animazione.attiva && ticks < 1000000) {
        w->Timer1Timer();
        ++ticks;
    }
    EXPECT_EQ(ticks, std::max(1, static_cast<int>(std::floor(t.Tempo / passo))));
    ASSERT_EQ(messaggi.shown.size(), 1u);
    EXPECT_EQ(messaggi.shown[0].text, "Visualizzazione moto terminata.");
    EXPECT_EQ(w->Stato.Vista, vgTraiettorie);
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_TRUE(frmGestioneMoto->VSEdit1->isEnabled());

    // "Arresta moto" ends it at the next tick with the same message.
    frmGestioneMoto->btAvviaClick();
    ASSERT_TRUE(w->animazione.attiva);
    frmGestioneMoto->btArrestaClick();
    w->Timer1Timer();
    EXPECT_FALSE(w->animazione.attiva);
    EXPECT_EQ(messaggi.shown.size(), 2u);
    EXPECT_EQ(w->Stato.Vista, vgTraiettorie);

    // All trajectories: the next one starts where the first ends.
    Clic("btAllTra");
    frmGestioneMoto->btAvviaClick();
    w->Timer1->stop();
    while (w->animazione.attiva && w->animazione.indice == 0) w->Timer1Timer();
    EXPECT_EQ(w->animazione.indice, 1);
    EXPECT_EQ(w->findChild<QPushButton*>("PC")->text(), QString("2 / %1").arg(n));

    // Closing the control ends the animation without a message and leaves the trajectories view.
    frmGestioneMoto->close();
    Elimina();
    EXPECT_EQ(frmGestioneMoto, nullptr);
    EXPECT_FALSE(w->animazione.attiva);
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(messaggi.shown.size(), 2u);
    EXPECT_EQ(w->Stato.Vista, vgTraiettorie);
}

TEST_P(Traiettorie2D, LaListaEsitiSelezionaNellaVistaTraiettorie)
{
    auto* e = new TfrmErroriTraiett(nullptr);
    e->show();
    QApplication::processEvents();
    VSGrid* g = e->VSGrid1;
    // Not in the trajectory view: nothing changes.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->CellRect(2, 3).center());
    EXPECT_EQ(w->Stato.Selezionata, -1);
    Clic("btTraiettorie");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->CellRect(2, 2).center());
    EXPECT_EQ(w->Stato.Selezionata, 1);
    EXPECT_EQ(w->findChild<QPushButton*>("PC")->text(), QString("2 / %1").arg(n));
    e->close();
    Elimina();
}

TEST_P(Traiettorie2D, LaProiezioneMostraLaSezioneDellaTraiettoria)
{
    w->ProiettaTraiettoria(2);
    if (Des.IsAnalisiPiana()) {
        // A 2D project has no section to show.
        EXPECT_EQ(w->Stato.Selezionata, -1);
        EXPECT_EQ(w->Stato.SezioneTraiettoria, 0);
        return;
    }
    EXPECT_EQ(w->Stato.Selezionata, 2);
    EXPECT_EQ(w->Stato.Vista, vgTraiettorie);
    EXPECT_EQ(w->Stato.SezioneTraiettoria, 1);
    EXPECT_TRUE(w->Azione("btSezTra")->isChecked());
    EXPECT_FALSE(w->Azione("btAllTra")->isChecked());
    EXPECT_EQ(w->findChild<QPushButton*>("PC")->text(), QString("3 / %1").arg(n));
    const int punti = w->Sezione().NPoint();
    EXPECT_GT(punti, 2);
    Fotografa(w, Nome("proiezione"));
    // A second projection keeps the section on and follows the new trajectory.
    w->ProiettaTraiettoria(0);
    EXPECT_EQ(w->Stato.Selezionata, 0);
    EXPECT_EQ(w->Stato.SezioneTraiettoria, 1);
}

TEST_P(Traiettorie2D, SenzaAnalisiSiChiudeTutto)
{
    ScriptedMessageBoxes messaggi;
    Clic("btTraiettorie");
    Clic("btSucc");
    Clic("btCarTra");
    Clic("btVisMoto");
    frmGestioneMoto->btAvviaClick();
    ASSERT_TRUE(w->animazione.attiva);
    ASSERT_NE(frmCarTraiettorie, nullptr);
    Des.AnalisiEseguita = 0;
    RisCM = cRisultati();
    w->Aggiorna(1, 0);
    Elimina();
    EXPECT_FALSE(w->animazione.attiva);
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(frmCarTraiettorie, nullptr);
    EXPECT_EQ(w->Stato.Vista, vgGeometria);
    EXPECT_TRUE(messaggi.shown.empty());
    // A tick left in the queue reads nothing.
    w->Timer1Timer();
    // Closing the window closes the motion control it opened.
    ASSERT_NE(frmGestioneMoto, nullptr);
    w->close();
    Elimina();
    EXPECT_EQ(frmGestioneMoto, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Esempi, Traiettorie2D, ::testing::Values("Esempio2D", "Esempio3D"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
