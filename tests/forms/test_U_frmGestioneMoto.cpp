// The motion control: start, stop, the pace buttons and the interval edit act on the active
// results graphic windows only; closing the control ends a running animation.

#include "forms/results/U_frmGestioneMoto.h"

#include "forms/results/U_AnimazioneMoto.h"
#include "forms/results/U_GraficheRisultati.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "ui/widgets/U_VSEdit.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A results window that records what the control asks of it.
class GraficaProva : public GraficaRisultati {
public:
    explicit GraficaProva(bool attiva) : attiva_(attiva) { RegistraGraficaRisultati(this); }
    ~GraficaProva() override { StaccaGraficaRisultati(this); }
    bool Attiva() const override { return attiva_; }
    int Vista() const override { return 1; }
    int TraiettoriaSelezionata() const override { return -1; }
    void SelezionaTraiettoria(int) override {}
    void EvidenziaArco(int) override {}
    cAnimazioneMoto& Animazione() override { return anim; }
    void AvviaMoto(double intervallo, double velocita) override
    {
        anim.attiva = true;
        periodo = PeriodoMoto(intervallo, velocita);
        passo = intervallo / 1000.0;
        ++avvii;
    }
    void ImpostaPasso(double intervallo, double velocita) override
    {
        periodo = PeriodoMoto(intervallo, velocita);
        passo = intervallo / 1000.0;
    }
    void ArrestaMoto() override { anim.stop = 1; }
    void FermaMoto() override
    {
        anim.Ferma();
        ++fermate;
    }
    void ControlloChiuso() override { ++chiusure; }

    cAnimazioneMoto anim;
    int periodo = 0, avvii = 0, fermate = 0, chiusure = 0;
    double passo = 0.0;

private:
    bool attiva_;
};

class GestioneMoto : public ::testing::Test {
protected:
    void SetUp() override { salvato_ = OpzGOutput; }
    void TearDown() override { OpzGOutput = salvato_; }
    cOpzGraficheOutput salvato_;
};

TEST_F(GestioneMoto, StartStopAndPaceReachTheActiveWindowOnly)
{
    OpzGOutput.Intervallo = 25.0;
    OpzGOutput.Velocita = 1.0;
    GraficaProva attiva(true), altra(false);
    auto* w = frmGestioneMoto = new TfrmGestioneMoto(nullptr);
    EXPECT_EQ(frmGestioneMoto, w);
    EXPECT_EQ(w->windowTitle(), "Gestione moto");
    QTest::mouseClick(w->btAvvia, Qt::LeftButton);
    EXPECT_EQ(attiva.avvii, 1);
    EXPECT_EQ(altra.avvii, 0);
    EXPECT_EQ(attiva.periodo, 25);
    EXPECT_DOUBLE_EQ(attiva.passo, 0.025);
    EXPECT_FALSE(w->VSEdit1->isEnabled());
    // ">>" twice: every 6 ms, still 0.025 s a tick.
    QTest::mouseClick(w->succ, Qt::LeftButton);
    QTest::mouseClick(w->succ, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(OpzGOutput.Velocita, 4.0);
    EXPECT_EQ(attiva.periodo, 6);
    EXPECT_DOUBLE_EQ(attiva.passo, 0.025);
    EXPECT_EQ(altra.periodo, 0);
    // ">>" refuses a period below 1 ms.
    OpzGOutput.Velocita = 16.0;
    QTest::mouseClick(w->succ, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(OpzGOutput.Velocita, 16.0);
    QTest::mouseClick(w->prec, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(OpzGOutput.Velocita, 8.0);
    EXPECT_EQ(attiva.periodo, 3);
    // An interval below one millisecond of period goes back to the previous one.
    OpzGOutput.Intervallo = 4.0;
    w->VSEdit1Exit();
    EXPECT_DOUBLE_EQ(OpzGOutput.Intervallo, 25.0);
    OpzGOutput.Intervallo = 40.0;
    w->VSEdit1Exit();
    EXPECT_DOUBLE_EQ(OpzGOutput.Intervallo, 40.0);
    EXPECT_EQ(attiva.periodo, 5);
    EXPECT_DOUBLE_EQ(attiva.passo, 0.04);
    QTest::mouseClick(w->btArresta, Qt::LeftButton);
    EXPECT_EQ(attiva.anim.stop, 1);
    EXPECT_EQ(altra.anim.stop, 0);
    EXPECT_TRUE(w->VSEdit1->isEnabled());
}

TEST_F(GestioneMoto, ClosingEndsARunningAnimation)
{
    GraficaProva attiva(true), ferma(false);
    auto* w = new TfrmGestioneMoto(nullptr);
    QTest::mouseClick(w->btAvvia, Qt::LeftButton);
    ASSERT_TRUE(attiva.anim.attiva);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmGestioneMoto, nullptr);
    EXPECT_EQ(attiva.fermate, 1);
    EXPECT_FALSE(attiva.anim.attiva);
    EXPECT_EQ(attiva.chiusure, 1);
    EXPECT_EQ(ferma.fermate, 0);
    EXPECT_EQ(ferma.chiusure, 0);
}

} // namespace
