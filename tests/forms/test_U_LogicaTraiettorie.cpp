// The trajectory windows: outcome texts, stepping, the header and the arc table of the
// characteristics window, and the outcome list following the stored trajectories.

#include "forms/results/U_LogicaTraiettorie.h"
#include "forms/results/U_frmCarTraiettorie.h"
#include "forms/results/U_frmErroriTraiett.h"

#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "simulation/U_Risultati.h"
#include "tests/project/StatoProgetto.h"
#include "tests/ui/UnitaProva.h"
#include "ui/widgets/U_VSGrid.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Traiettoria makes one arc per motion code. The first arc starts at (1,2,30), and each arc ends
// 3, 4 and -1 further on and lasts 0.5 s. Arc 1 therefore ends at (4,6,29) at 0.5 s.
cTraiettoria Traiettoria(int esito, std::vector<int> moti)
{
    cTraiettoria t;
    t.Esito = esito;
    t.Tempo = 1.5;
    t.Xmax = 42.0;
    double tt = 0.0;
    cPoint3D p(1.0, 2.0, 30.0);
    for (int m : moti) {
        cParabola3D a;
        a.P0 = p;
        p = p + cPoint3D(3.0, 4.0, -1.0);
        a.P1 = p;
        a.t0 = tt;
        tt += 0.5;
        a.t1 = tt;
        a.V0 = cPoint3D(1.0, 2.0, -0.5);
        a.V1 = cPoint3D(1.5, 2.5, -1.25);
        a.TipoMoto = m;
        t.AddParabola(a);
    }
    return t;
}

TEST(LogicaTraiettorie, OutcomeTextsAreBounded)
{
    // Codes 0 to 5 have texts. Anything outside them, negative or very large, gives an empty
    // string.
    EXPECT_EQ(TestoEsito(0), "Ok");
    EXPECT_EQ(TestoEsito(3), "No Get Elemento");
    EXPECT_EQ(TestoEsito(5), "Non calcolata");
    EXPECT_EQ(TestoEsito(6), "");
    EXPECT_EQ(TestoEsito(-1), "");
    EXPECT_EQ(TestoEsito(1000000), "");
}

TEST(LogicaTraiettorie, Stepping)
{
    // Stepping wraps: from 0 back to n - 1, and from n - 1 on to 0. A negative index goes to the
    // last or the first. With n = 0 both give -1.
    struct Caso {
        int i, n, prec, succ;
    } casi[] = {{0, 5, 4, 1}, {4, 5, 3, 0}, {2, 5, 1, 3}, {-1, 5, 4, 0}, {0, 1, 0, 0}, {0, 0, -1, -1}, {-1, 0, -1, -1}};
    for (const Caso& c : casi) {
        EXPECT_EQ(TraiettoriaPrecedente(c.i, c.n), c.prec) << c.i << "/" << c.n;
        EXPECT_EQ(TraiettoriaSuccessiva(c.i, c.n), c.succ) << c.i << "/" << c.n;
    }
}

TEST(LogicaTraiettorie, HeaderAndArcTable)
{
    vstest::UnitaProva unita;
    const cTraiettoria t = Traiettoria(0, {0, 1, 2});
    // The title shows the index plus one, so 6 gives n°7. The point is the first arc's start.
    const IntestazioneTraiettoria h = Intestazione(t, 6, 1);
    EXPECT_TRUE(h.ok);
    EXPECT_EQ(h.titolo, "Caratteristiche traiettoria n°7");
    EXPECT_EQ(h.durata, "1.50");
    EXPECT_EQ(h.curve, "3");
    EXPECT_EQ(h.righe, 3);
    EXPECT_EQ(h.punto, "1.00; 2.00; 30.00");
    EXPECT_EQ(h.captionXmax, "Xmax raggiunta [m]");
    // Arguments after the trajectory are: a 1, column, row. Column 1 gives the row number. Columns
    // 5 and 6 give the row's t0 and t1, and column 7 names the motion: codes 0 and 2 give
    // Rimbalzo, 1 gives Rotolamento.
    EXPECT_EQ(CellaArco(t, 1, 1, 2), "2");
    // The end point of the arc, not its start.
    EXPECT_EQ(CellaArco(t, 1, 2, 1), "4.000; 6.000; 29.000");
    EXPECT_EQ(CellaArco(t, 1, 3, 1), "1.000; 2.000; -0.500");
    EXPECT_EQ(CellaArco(t, 1, 4, 1), "1.500; 2.500; -1.250");
    EXPECT_EQ(CellaArco(t, 1, 5, 2), "0.50");
    EXPECT_EQ(CellaArco(t, 1, 6, 2), "1.00");
    EXPECT_EQ(CellaArco(t, 1, 7, 1), "Rimbalzo");
    EXPECT_EQ(CellaArco(t, 1, 7, 2), "Rotolamento");
    EXPECT_EQ(CellaArco(t, 1, 7, 3), "Rimbalzo");
    // Row 4 lies past the three arcs and row 0 before them, so both are empty.
    EXPECT_EQ(CellaArco(t, 1, 2, 4), "");
    EXPECT_EQ(CellaArco(t, 1, 2, 0), "");

    // With outcome 2 the header is not ok. It has no rows and "--" texts, and its arc cells are
    // empty even though arcs exist.
    const cTraiettoria ko = Traiettoria(2, {0, 1});
    const IntestazioneTraiettoria k = Intestazione(ko, 0, 1);
    EXPECT_FALSE(k.ok);
    EXPECT_EQ(k.titolo, "Caratteristiche traiettoria n°1");
    EXPECT_EQ(k.righe, 0);
    EXPECT_EQ(k.durata, "-- [m]");
    EXPECT_EQ(k.angolo, "-- [m]");
    EXPECT_EQ(k.punto, "");
    EXPECT_EQ(CellaArco(ko, 1, 2, 1), "");
}

class FinestreTraiettorie : public ::testing::Test {
protected:
    void SetUp() override { Des.TipoAnalisi = 1; }
    vsprog::StatoProgetto stato_;
    vstest::UnitaProva unita;
};

TEST_F(FinestreTraiettorie, OutcomeListFollowsTheStoredTrajectories)
{
    // Code 7 lies outside the texts. Building the window stores it in frmErroriTraiett, and
    // closing it and running the deferred deletes resets that global to nullptr.
    RisCM.Traiettorie = {Traiettoria(0, {0}), Traiettoria(7, {0})};
    auto* w = frmErroriTraiett = new TfrmErroriTraiett(nullptr);
    EXPECT_EQ(frmErroriTraiett, w);
    EXPECT_EQ(w->VSGrid1->DataRowCount(), 2);
    Variante v;
    w->VSGrid1->CellLoaded(2, 1, v);
    EXPECT_EQ(v.ComeTesto(), "Ok");
    // A code outside the table has no text.
    w->VSGrid1->CellLoaded(2, 2, v);
    EXPECT_EQ(v.ComeTesto(), "");
    // A new analysis: the list follows when it is shown.
    RisCM.Traiettorie = {Traiettoria(0, {0}), Traiettoria(5, {0}), Traiettoria(4, {0})};
    w->show();
    EXPECT_EQ(w->VSGrid1->DataRowCount(), 3);
    w->VSGrid1->CellLoaded(2, 2, v);
    EXPECT_EQ(v.ComeTesto(), "Non calcolata");
    RisCM.Traiettorie.clear();
    w->Aggiorna();
    EXPECT_EQ(w->VSGrid1->DataRowCount(), 0);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmErroriTraiett, nullptr);
}

TEST_F(FinestreTraiettorie, CharacteristicsStepAndWrap)
{
    // The window opens on trajectory 0. "<<" wraps to index 2, which has three arcs, and ">>"
    // wraps back to 0.
    RisCM.Traiettorie = {Traiettoria(0, {0, 1}), Traiettoria(3, {0}), Traiettoria(0, {2, 2, 1})};
    const int zero = 0;
    auto* w = new TfrmCarTraiettorie(nullptr, &zero);
    EXPECT_EQ(w->windowTitle(), "Caratteristiche traiettoria n°1");
    EXPECT_EQ(w->VSGrid1->DataRowCount(), 2);
    EXPECT_EQ(w->PC->text(), "1 / 3");
    QTest::mouseClick(w->sbprec, Qt::LeftButton);
    EXPECT_EQ(w->Indice(), 2);
    EXPECT_EQ(w->VSGrid1->DataRowCount(), 3);
    EXPECT_EQ(w->PC->text(), "3 / 3");
    QTest::mouseClick(w->sbsucc, Qt::LeftButton);
    EXPECT_EQ(w->Indice(), 0);
    // A trajectory that did not end normally: empty table, "--" values, the caption named.
    w->Aggiorna(1);
    EXPECT_EQ(w->windowTitle(), "Caratteristiche traiettoria n°2");
    EXPECT_EQ(w->VSGrid1->DataRowCount(), 0);
    EXPECT_EQ(w->valore[0]->text(), "-- [m]");
    // With no trajectory stored "<<" and ">>" do nothing.
    RisCM.Traiettorie.clear();
    // With the list empty neither button moves the index. Closing resets frmCarTraiettorie once
    // the deferred deletes run.
    QTest::mouseClick(w->sbprec, Qt::LeftButton);
    QTest::mouseClick(w->sbsucc, Qt::LeftButton);
    EXPECT_EQ(w->Indice(), 0);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmCarTraiettorie, nullptr);
}

} // namespace
