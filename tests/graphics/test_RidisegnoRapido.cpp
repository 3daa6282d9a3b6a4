// The 2D results window paints the same pixels through the canvas's fast path and its plain
// one, in every view of the example projects.

#include "Esempi.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/results2d/U_frmGrafica.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "platform/qt/U_QtCanvas.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

class RidisegnoRapido : public ::testing::TestWithParam<const char*> {
protected:
    vsprog::StatoProgetto stato_;
};

TEST_P(RidisegnoRapido, OgniVistaUgualeAlPercorsoSemplice)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio(GetParam()));
    ASSERT_TRUE(Des.AnalisiEseguita);
    auto w = std::make_unique<TfrmGrafica>(nullptr);
    w->resize(1100, 750);
    w->show();
    QApplication::processEvents();
    const bool prima = TQtCanvas::Rapido();
    for (int v = 0; v < 8; ++v) {
        if (v == 6 && Des.IsAnalisiPiana()) continue; // no flow view for a plane analysis
        w->CambiaVista(v);
        QImage immagini[2];
        for (int rapido = 0; rapido < 2; ++rapido) {
            TQtCanvas::SetRapido(rapido != 0);
            w->Area()->Ridisegna();
            immagini[rapido] = w->Area()->Immagine();
        }
        EXPECT_TRUE(immagini[0] == immagini[1]) << "view " << v;
    }
    TQtCanvas::SetRapido(prima);
}

INSTANTIATE_TEST_SUITE_P(Esempi, RidisegnoRapido, ::testing::Values("Esempio2D", "Esempio3D"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
