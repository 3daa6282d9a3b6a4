// The 2D results window from the main window: its menu command and its tool button open it on
// both examples, and the change message refreshes it.

#include "graphics/results2d/U_RegistraRisultati2D.h"
#include "graphics/results2d/U_frmGrafica.h"
#include "graphics/common/U_AreaImmagine.h"
#include "tests/app/FinestraProva.h"

#include <QMdiSubWindow>

namespace {

using C = Comando;

class GraficaDalMain : public vsapp::MainProva {
protected:
    void SetUp() override
    {
        MainProva::SetUp();
        RegistraFinestreRisultati2D();
    }
    void TearDown() override
    {
        MainProva::TearDown();
        RegistraFinestra(IdFinestra::Grafica, {});
    }
    std::string CopiaEsempio3D()
    {
        namespace fs = std::filesystem;
        const std::string sorgente = std::string(VS_SOURCE_DIR) + "/examples/";
        fs::copy(sorgente + "Esempio3D.vsl", tmp / "Esempio3D.vsl");
        fs::copy(sorgente + "Esempio3D", tmp / "Esempio3D", fs::copy_options::recursive);
        return tmp / "Esempio3D.vsl";
    }
    void ApriEVerifica(const std::string& marker)
    {
        TfrmMain& m = Finestra();
        files.script = {marker};
        Clic(C::Apri1);
        ASSERT_EQ(Des.AnalisiEseguita, 1);
        // Close what the opening showed, then open it from the menu command.
        if (QWidget* aperta = m.Finestra(IdFinestra::Grafica)) aperta->parentWidget()->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(m.Azione(C::GraficaRisultati1)->isEnabled());
        Clic(C::GraficaRisultati1);
        auto* g = dynamic_cast<TfrmGrafica*>(m.Finestra(IdFinestra::Grafica));
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g, frmGrafica);
        QApplication::processEvents();
        EXPECT_TRUE(g->isVisible());
        EXPECT_EQ(g->windowTitle(), "Grafica");
        auto* sub = qobject_cast<QMdiSubWindow*>(g->parentWidget());
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sub->isMaximized());
        // The tool button shows the same window again.
        m.Bottone("btGrafica")->click();
        EXPECT_EQ(m.Finestra(IdFinestra::Grafica), g);
        g->CambiaVista(vgTraiettorie);
        g->btSuccClick();
        EXPECT_EQ(g->Stato.Selezionata, 0);
        // Discarding the analysis sends the window back to the geometry.
        Clic(C::Azzeraanalisi1);
        if (m.Finestra(IdFinestra::Grafica) == g) {
            EXPECT_EQ(g->Stato.Vista, vgGeometria);
            EXPECT_EQ(g->Stato.SezioneTraiettoria, 0);
            EXPECT_FALSE(g->Azione("btTraiettorie")->isEnabled());
        }
    }
};

TEST_F(GraficaDalMain, Esempio2D) { ApriEVerifica(CopiaEsempio()); }

TEST_F(GraficaDalMain, Esempio3D) { ApriEVerifica(CopiaEsempio3D()); }

} // namespace
