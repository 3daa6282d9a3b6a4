// What the menu commands change in the project: the extents applied to the profile, the data
// a change of analysis type discards, the contour lines rebuilt after the model options.

#include "app/U_OperazioniMenu.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Materiale.h"
#include "platform/U_Progresso.h"
#include "tests/project/ProgettoFile.h"

#include <gtest/gtest.h>

namespace {

using vsprog::AzzeraTutto;

// Each test below writes the project globals (Est, Profilo, Des, gPosMassi, Profilo3D, PolMat)
// directly, so any case that runs in a loop calls AzzeraTutto first to start every iteration from
// the same empty project.
class OperazioniMenu : public vsprog::ProgettoFileTest {};

// Builds a polyline from the points in the given order and assigns it to the global Profilo, so a
// case can draw its profile after the extents were set through cProfilo.
void Linea(std::initializer_list<cPointR> punti)
{
    cPolilinea linea;
    for (const cPointR& p : punti) linea.AddF(p);
    Profilo = linea;
}

TEST_F(OperazioniMenu, EstensioniAllunganoIlProfiloFinoAiNuoviBordi)
{
    // Each case draws a profile inside the old extents min0..max0, widens the extents to min..max
    // and gives the elevations the two lengthened ends must reach.
    struct {
        const char* caso;
        cPointR min0, max0;                 // extents the profile was drawn in
        std::initializer_list<cPointR> punti;
        cPointR min, max;                   // new extents
        // The expected elevations continue the end segments in a straight line. With negative
        // abscissas the slope of the first segment is (70-80)/50 = -0.2, so at x = -300 the
        // elevation is 80 + 0.2*100 = 100. The last segment has slope -10/80 = -0.125, so at x = 0
        // the elevation is 30 - 0.125*20 = 27.5. In the positive case the start does not move
        // (80), and the end gives 60 - 0.2*100 = 40.
        double yPrimo, yUltimo;             // elevations where the lengthened ends meet them
    } const casi[] = {
        // Negative abscissas: |xmax| - |xmin| would be -300 and shorten the profile.
        {"ascisse negative", {-200, 0}, {-20, 100},
         {{-200, 80}, {-150, 70}, {-100, 40}, {-20, 30}}, {-300, 0}, {0, 120}, 100.0, 27.5},
        {"ascisse positive", {0, 0}, {100, 100},
         {{0, 80}, {50, 70}, {100, 60}}, {0, 0}, {200, 120}, 80.0, 40.0},
    };
    for (const auto& k : casi) {
        AzzeraTutto();
        Est.Min = k.min0;
        Est.Max = k.max0;
        // The profile is first created on the old extents, and only then are Est.Min and Est.Max
        // moved, so ApplicaEstensioni sees a profile that is narrower than the new extents.
        Profilo = cProfilo(Est.Min, Est.Max);
        Linea(k.punti);
        Est.Min = k.min;
        Est.Max = k.max;
        ApplicaEstensioni();
        const cPolilinea& p = Profilo.Punti;
        // ASSERT rather than EXPECT, because reading the first and last point of a profile with
        // fewer than two points would go out of range.
        ASSERT_GE(p.NPoint(), 2) << k.caso;
        const cPointR primo = p[0];
        const cPointR ultimo = p[p.NPoint() - 1];
        EXPECT_NEAR(primo.x, k.min.x, 1e-6) << k.caso;
        EXPECT_NEAR(primo.y, k.yPrimo, 1e-6) << k.caso;
        EXPECT_NEAR(ultimo.x, k.max.x, 1e-6) << k.caso;
        EXPECT_NEAR(ultimo.y, k.yUltimo, 1e-6) << k.caso;
        // Besides the points, the profile's own bounding box must take the new extents.
        EXPECT_EQ(Profilo.Min, k.min) << k.caso;
        EXPECT_EQ(Profilo.Max, k.max) << k.caso;
    }
}

// This test does not reset the globals first. It relies on the fixture starting with an empty
// profile and a 2D type.
TEST_F(OperazioniMenu, EstensioniSuProfiloVuotoCreanoIlRettangolo)
{
    Est.Min = cPointR(-10, 5);
    Est.Max = cPointR(40, 60);
    ApplicaEstensioni();
    EXPECT_EQ(Profilo.NPoint(), 0);
    EXPECT_EQ(Profilo.Min, Est.Min);
    EXPECT_EQ(Profilo.Max, Est.Max);

    // A 3D project keeps its profile as it is.
    Linea({{0, 10}, {20, 5}});
    // Type 1 is the 3D analysis. The expectations require ApplicaEstensioni to leave both the two
    // points and Profilo.Max untouched, even though Est.Max has been widened to 400.
    Des.TipoAnalisi = 1;
    Est.Max = cPointR(400, 60);
    ApplicaEstensioni();
    EXPECT_EQ(Profilo.NPoint(), 2);
    EXPECT_NE(Profilo.Max, Est.Max);
}

TEST_F(OperazioniMenu, CambioDiTipoChiedeSoloConDatiDaPerdere)
{
    struct {
        const char* caso;
        std::function<void()> dati;
        bool perde;
    } const casi[] = {
        {"progetto vuoto", [] {}, false},
        {"profilo", [] { Linea({{0, 10}, {20, 5}}); }, true},
        {"solo posizioni di distacco", [] { gPosMassi.Add(cPosizione()); }, true},
        {"punti quotati", [] { Profilo3D.Punti.Add(cPoint3D(1, 2, 3)); }, true},
        {"solo linee di vincolo", [] { Profilo3D.LineeVincolo.Add(cPolilinea()); }, true},
        {"solo aree materiali", [] { PolMat.AddPol(cPoligono()); }, true},
    };
    for (const auto& k : casi) {
        // Every case is tried in both directions, starting from the other type (1 - nuovo). The
        // expected answer therefore has to be the same for 0 to 1 and for 1 to 0, and it must
        // depend only on whether any of the listed data exist.
        for (int nuovo : {0, 1}) {
            AzzeraTutto();
            Des.TipoAnalisi = 1 - nuovo;
            k.dati();
            EXPECT_EQ(CambioTipoPerdeDati(nuovo), k.perde) << k.caso << " verso " << nuovo;
        }
    }
}

TEST_F(OperazioniMenu, ReimpostaPerTipoSvuotaIlProgetto)
{
    // The project is filled by vsprog::CreaProgetto2D before the reset, so every emptiness check
    // below proves that data were actually discarded.
    vsprog::CreaProgetto2D(false);
    ReimpostaPerTipo(1);
    EXPECT_EQ(Des.TipoAnalisi, 1);
    EXPECT_EQ(Profilo.NPoint(), 0);
    EXPECT_EQ(Profilo.NBarriere(), 0);
    EXPECT_EQ(gPosMassi.Count(), 0);
    // After the reset the material list must be as long as the count the descriptor declares.
    EXPECT_EQ(static_cast<int>(Mat.size()), Des.NMateriali);
}

TEST_F(OperazioniMenu, CurveRicostruiteDallInput)
{
    cPolilinea ingresso;
    for (const cPointR& p : {cPointR(0, 0), cPointR(10, 4), cPointR(20, 5), cPointR(30, 12)}) ingresso.AddF(p);
    for (int spline : {0, 1}) {
        AzzeraTutto();
        cCurvaLivello c(ingresso, 100.0);
        // The elaborated curve is emptied first, so matching points afterwards can only come from
        // the rebuild.
        c.CurvaEla = cPolilinea(); // stale
        Profilo3D.CurveLivello.Add(c);
        // The same curve is added twice: the return value counts the rebuilt curves (2), and each
        // one is compared.
        Profilo3D.CurveLivello.Add(c);
        OpzMod.Spline = spline;
        RecordingMeter meter;
        // A recording meter is installed around the rebuild. The checks after EndMeter expect it
        // to be hidden again with an empty label.
        InitMeter(&meter);
        EXPECT_EQ(RicostruisciCurveLivello(), 2);
        EndMeter();
        // The Spline option picks the reference: the spline of the input when it is 1, the input
        // points unchanged when it is 0.
        const cPolilinea attesa = spline ? ingresso.SpLine() : ingresso;
        for (int i = 0; i < 2; ++i) {
            const cPolilinea& ela = Profilo3D.CurveLivello[i].CurvaEla;
            ASSERT_EQ(ela.NPoint(), attesa.NPoint()) << "spline " << spline;
            for (int k = 0; k < ela.NPoint(); ++k) EXPECT_EQ(ela[k], attesa[k]);
        }
        EXPECT_FALSE(meter.visible);
        EXPECT_EQ(meter.label, "");
    }
}

} // namespace
