// The 2D results window driven through its commands, keys and mouse on the example projects.
// With VS_SCREENSHOTS=<folder> every view is also saved there as a PNG.

#include "Esempi.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/results2d/U_frmGrafica.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "simulation/U_Risultati.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

// Pixels of the image that differ from its corner colour.
int PixelDisegnati(const QImage& img)
{
    const QRgb fondo = img.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (img.pixel(x, y) != fondo) ++n;
    return n;
}

void Fotografa(QWidget* w, const std::string& nome)
{
    if (const char* d = std::getenv("VS_SCREENSHOTS")) w->grab().save(QString("%1/%2.png").arg(d, nome.c_str()));
}

class FinestraGrafica2D : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vsgraf::CaricaEsempio(GetParam()));
        w = new TfrmGrafica(nullptr);
        w->resize(1200, 800);
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete w;
        EXPECT_EQ(frmGrafica, nullptr);
    }
    void Clic(const char* azione)
    {
        QAction* a = w->Azione(azione);
        ASSERT_NE(a, nullptr) << azione;
        ASSERT_TRUE(a->isEnabled()) << azione;
        a->trigger();
        QApplication::processEvents();
    }
    TfrmGrafica* w = nullptr;
};

TEST_P(FinestraGrafica2D, OgniVistaDisegnaQualcosaDiDiverso)
{
    ASSERT_TRUE(Des.AnalisiEseguita);
    const std::string nome = GetParam();
    const char* viste[] = {"btGeometria", "btTraiettorie", "btEnergiaCinetica", "btAltezzeMassime",
                           "btEnergiaTotale", "btVelocita", "btFlusso", "btPosMassi"};
    std::set<QByteArray> immagini;
    for (int v = 0; v < 8; ++v) {
        if (v == 6 && Des.IsAnalisiPiana()) {
            EXPECT_FALSE(w->Azione(viste[v])->isVisible());
            continue;
        }
        Clic(viste[v]);
        EXPECT_EQ(w->Stato.Vista, v);
        const QImage img = w->Area()->Immagine();
        EXPECT_GT(PixelDisegnati(img), 2000) << viste[v];
        immagini.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
        Fotografa(w, nome + "-" + viste[v]);
    }
    EXPECT_EQ(immagini.size(), Des.IsAnalisiPiana() ? 7u : 8u);
}

TEST_P(FinestraGrafica2D, StatisticheEMappeDisegnate)
{
    const std::string nome = GetParam();
    Clic("btVelocita");
    std::set<QByteArray> immagini;
    auto fissa = [&](const std::string& n) {
        const QImage img = w->Area()->Immagine();
        immagini.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
        Fotografa(w, nome + "-" + n);
    };
    if (Des.IsAnalisiPiana()) {
        fissa("max");
        Clic("btMEL2D");
        fissa("max-mel");
        Clic("max2D");
        fissa("mel");
        EXPECT_EQ(immagini.size(), 3u);
    } else {
        for (const char* s : {"btMAX", "btMED", "btSCARTO", "btMEL"}) {
            Clic(s);
            fissa(s);
        }
        Clic("btSezCamp");
        fissa("sezioni");
        EXPECT_EQ(w->Stato.TipoMappa, 1);
        EXPECT_EQ(immagini.size(), 5u);
    }
}

TEST_P(FinestraGrafica2D, TraiettorieSelezionateDaiComandi)
{
    Clic("btTraiettorie");
    const int n = static_cast<int>(RisCM.Traiettorie.size());
    ASSERT_GT(n, 1);
    Clic("btPrec");
    EXPECT_EQ(w->Stato.Selezionata, n - 1);
    EXPECT_FALSE(w->Azione("btAllTra")->isChecked());
    Clic("btSucc");
    EXPECT_EQ(w->Stato.Selezionata, 0);
    Fotografa(w, std::string(GetParam()) + "-traiettoria1");
    Clic("btAllTra");
    EXPECT_EQ(w->Stato.Selezionata, -1);
    EXPECT_TRUE(w->Azione("btAllTra")->isChecked());
    // The selector panel.
    w->ChiediTraiettoria = [](const std::string& def, std::string& r) {
        EXPECT_EQ(def, "0");
        r = "999";
        return true;
    };
    w->PCClick();
    EXPECT_EQ(w->Stato.Selezionata, n - 1);
}

TEST_P(FinestraGrafica2D, SezioneLungoLaTraiettoria)
{
    Clic("btTraiettorie");
    EXPECT_FALSE(w->Azione("btSezTra")->isEnabled());
    Clic("btSucc");
    if (Des.IsAnalisiPiana()) {
        EXPECT_FALSE(w->Azione("btSezTra")->isEnabled());
        return;
    }
    Clic("btSezTra");
    EXPECT_EQ(w->Stato.SezioneTraiettoria, 1);
    EXPECT_GT(w->Sezione().NPoint(), 2);
    EXPECT_FALSE(w->Azione("btGeometria")->isEnabled());
    EXPECT_GT(PixelDisegnati(w->Area()->Immagine()), 1000);
    Fotografa(w, std::string(GetParam()) + "-sezione");
    // The main window's command leaves the section.
    w->AzzeraSezioneTraiettoria();
    EXPECT_EQ(w->Stato.SezioneTraiettoria, 0);
    EXPECT_TRUE(w->Azione("btGeometria")->isEnabled());
}

TEST_P(FinestraGrafica2D, TastiEMouseNavigano)
{
    WORLD& m = w->World();
    const int est = m.EstX;
    QTest::keyClick(w, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_GT(m.EstX, est);
    QTest::keyClick(w, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(w, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_LT(m.EstX, est);
    QTest::keyClick(w, Qt::Key_Left);
    EXPECT_EQ(m.PanX, -(m.EstX / 20));
    QTest::keyClick(w, Qt::Key_Home);
    EXPECT_EQ(m.EstX, est);
    EXPECT_EQ(m.PanX, 0);
    // Panning with the middle button moves the view by the mouse's movement.
    const QImage prima = w->Area()->Immagine();
    QTest::mousePress(w->Area(), Qt::MiddleButton, {}, QPoint(300, 300));
    QMouseEvent mossa(QEvent::MouseMove, QPointF(400, 300), QPointF(400, 300), Qt::NoButton, Qt::MiddleButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w->Area(), &mossa);
    QTest::mouseRelease(w->Area(), Qt::MiddleButton, {}, QPoint(400, 300));
    EXPECT_GT(m.PanX, 0);
    EXPECT_NE(w->Area()->Immagine(), prima);
}

INSTANTIATE_TEST_SUITE_P(Esempi, FinestraGrafica2D, ::testing::Values("Esempio2D", "Esempio3D"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
