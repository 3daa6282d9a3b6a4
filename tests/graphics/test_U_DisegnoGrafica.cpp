// What the 2D results window draws, recorded on a canvas: the views of a 2D project, the
// vertical section along a 3D trajectory and the barriers in it.

#include "Esempi.h"
#include "drawing/U_Didascalia.h"
#include "drawing/U_Dxf.h"
#include "graphics/results2d/U_DisegnoGrafica.h"
#include "graphics/results2d/U_StatoGrafica.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Profilo3D.h"
#include "platform/U_RecordingCanvas.h"
#include "simulation/U_Risultati.h"
#include "tests/project/ProgettoFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class DisegnoGrafica : public vsprog::ProgettoFileTest {};

cStatoGrafica StatoVista(int vista)
{
    cStatoGrafica s;
    s.AnalisiEseguita = Des.AnalisiEseguita != 0;
    s.NTraiettorie = static_cast<int>(RisCM.Traiettorie.size());
    s.Inizia(Des.IsAnalisiPiana() != 0);
    s.Vista = vista;
    return s;
}

std::unique_ptr<TRecordingCanvas> RegistraP(const cStatoGrafica& s, const cPolilinea& sezione = cPolilinea())
{
    auto c = std::make_unique<TRecordingCanvas>();
    VS_Dxf d(c.get());
    TFont testo, quote;
    DisegnaGrafica(&d, s, sezione, {&testo, &quote});
    return c;
}

size_t MassimoPunti(const TRecordingCanvas& c)
{
    size_t m = 0;
    for (const auto& k : c.calls) m = std::max(m, k.pts.size());
    return m;
}

TEST_F(DisegnoGrafica, VisteDiUnProgetto2D)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio2D"));
    // The flow view is not a 2D view: only the frame and the barriers.
    const auto flusso = RegistraP(StatoVista(vgFlusso));
    EXPECT_EQ(flusso->Count("Rectangle"), 1);
    EXPECT_EQ(flusso->Count("TextOut"), 0);
    EXPECT_LT(MassimoPunti(*flusso), 9u); // no profile line
    EXPECT_GT(flusso->calls.size(), 1u);
    // Geometry: the profile and its dimensions.
    const auto geo = RegistraP(StatoVista(vgGeometria));
    EXPECT_GE(MassimoPunti(*geo), 9u);
    EXPECT_GT(geo->Count("TextOut"), 5);
    // A result view with no curve button down: dimensions and profile, no bars.
    cStatoGrafica s = StatoVista(vgVelocita);
    s.Max2D = s.MEL2D = s.SEL2D = false;
    const auto nessuna = RegistraP(s);
    s.Max2D = true;
    const auto massimi = RegistraP(s);
    EXPECT_GT(massimi->calls.size(), nessuna->calls.size() + 20);
    EXPECT_GE(MassimoPunti(*nessuna), 9u);
    EXPECT_EQ(LayerCorrente, 0);
}

TEST_F(DisegnoGrafica, DidascalieDellaVistaCorrente)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio2D"));
    DIDASCALIA d;
    d.SetTestoUtf8("Scala _SCALA");
    d.Font.lfHeight = -200;
    d.Vista = vgArrivoMassi;
    LDidascalia.Add(d);
    d.SetTestoUtf8("Altrove");
    d.Vista = vgGeometria;
    LDidascalia.Add(d);
    const auto c = RegistraP(StatoVista(vgArrivoMassi));
    const auto testi = c->Of("TextOut");
    EXPECT_TRUE(std::any_of(testi.begin(), testi.end(), [](const auto& k) { return k.text == "Scala 1:100"; }));
    EXPECT_FALSE(std::any_of(testi.begin(), testi.end(), [](const auto& k) { return k.text == "Altrove"; }));
}

// The section of the 3D example's trajectory i, the trajectory extended by a roll that leaves
// the terrain far beyond its edge.
TEST_F(DisegnoGrafica, SezioneSaltaICampioniFuoriDalModello)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio3D"));
    ASSERT_FALSE(RisCM.Traiettorie.empty());
    const cPolilinea prima = CreaSezioneTraiettoria(0);
    ASSERT_GT(prima.NPoint(), 5);
    cTraiettoria& T = RisCM.Traiettorie[0];
    const cParabola3D ultimo = T.Parabole3D.back();
    cParabola3D fuga;
    fuga.P0 = ultimo.P1;
    fuga.P1 = ultimo.P1 + cPoint3D(4000.0, 0.0, 0.0);
    fuga.t0 = ultimo.t1;
    fuga.t1 = ultimo.t1 + 4.0;
    fuga.V0 = fuga.V1 = cPoint3D(1000.0, 0.0, 0.0);
    fuga.TipoMoto = 1;
    T.Parabole3D.push_back(fuga);
    T.Tempo = fuga.t1;
    const cPolilinea dopo = CreaSezioneTraiettoria(0);
    // The samples beyond the mesh add nothing; those before it are the same.
    ASSERT_GE(dopo.NPoint(), prima.NPoint());
    EXPECT_LE(dopo.NPoint(), prima.NPoint() + 10); // of the 80 samples of the roll
    for (int k = 0; k < prima.NPoint(); ++k) EXPECT_TRUE(dopo[k] && prima[k]) << k;
    double zmin = 1e20, zmax = -1e20;
    for (int k = 0; k < Profilo3D.Nodi.count; ++k) {
        zmin = std::min(zmin, Profilo3D.Nodi[k].z);
        zmax = std::max(zmax, Profilo3D.Nodi[k].z);
    }
    for (int k = 0; k < dopo.NPoint(); ++k) {
        EXPECT_GE(dopo[k].y, zmin - 1e-6);
        EXPECT_LE(dopo[k].y, zmax + 1e-6);
    }
    // Out-of-range indexes and a too short trajectory give an empty section.
    EXPECT_EQ(CreaSezioneTraiettoria(-1).NPoint(), 0);
    EXPECT_EQ(CreaSezioneTraiettoria(static_cast<int>(RisCM.Traiettorie.size())).NPoint(), 0);
    T.Tempo = 0.04;
    EXPECT_EQ(CreaSezioneTraiettoria(0).NPoint(), 0);
}

TEST_F(DisegnoGrafica, VistaInSezione)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio3D"));
    cStatoGrafica s = StatoVista(vgTraiettorie);
    s.SezioneTraiettoria = 1;
    s.Selezionata = 0;
    const cPolilinea sez = CreaSezioneTraiettoria(0);
    const auto c = RegistraP(s, sez);
    // The guides and their labels, one per section point; no frame.
    EXPECT_EQ(c->Count("TextOut"), sez.NPoint());
    EXPECT_EQ(c->Count("Rectangle"), 0);
    // With all trajectories selected only the ground line and its guides are drawn.
    s.Selezionata = -1;
    const auto tutte = RegistraP(s, sez);
    EXPECT_LT(tutte->calls.size(), c->calls.size());
    EXPECT_EQ(tutte->Count("TextOut"), sez.NPoint());
    // The world of the section mode is the section's box.
    double x0, y0, x1, y1;
    s.Piana = false;
    AngoliMondo(s, sez, 100.0, x0, y0, x1, y1);
    EXPECT_DOUBLE_EQ(x1, sez.Pmax().x * 100.0);
    EXPECT_DOUBLE_EQ(y0, sez.Pmin().y * 100.0);
}

TEST_F(DisegnoGrafica, BarrieraNelPianoDellaTraiettoria)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio3D"));
    ASSERT_GT(Profilo3D.Barriere.count, 0);
    // A trajectory that crosses the barrier shows one segment in the barrier's colour; the
    // count of crossings decides.
    int conBarriera = -1;
    for (int i = 0; i < static_cast<int>(RisCM.Traiettorie.size()) && conBarriera < 0; ++i) {
        const cPolilinea pali = Profilo3D.Barriere[0].Polilinea();
        if (RisCM.Traiettorie[static_cast<size_t>(i)].IntersezioniBarriera(pali).count > 0) conBarriera = i;
    }
    ASSERT_GE(conBarriera, 0);
    const cBarriera3D& B = Profilo3D.Barriere[0];
    for (double inclinazione : {0.0, 70.0}) {
        std::fill(Profilo3D.Barriere[0].Inclinazione.begin(), Profilo3D.Barriere[0].Inclinazione.end(), inclinazione);
        TRecordingCanvas c;
        VS_Dxf d(&c);
        DisegnaBarrieraPianoTraiettoria(&d, conBarriera);
        const auto linee = c.Of("Polyline");
        std::vector<TRecordingCanvas::Call> segmenti;
        for (const auto& k : c.calls)
            if (k.pen.Color == B.Colore && (k.op == "Polyline" || k.op == "LineTo")) segmenti.push_back(k);
        ASSERT_EQ(segmenti.size(), 1u) << inclinazione;
        const auto& p = segmenti[0].pts;
        ASSERT_GE(p.size(), 1u);
        if (inclinazione == 0.0 && p.size() == 2) {
            EXPECT_EQ(p[0].x, p[1].x); // vertical
        }
    }
    TRecordingCanvas vuoto;
    VS_Dxf d(&vuoto);
    DisegnaBarrieraPianoTraiettoria(&d, -1);
    EXPECT_TRUE(vuoto.calls.empty());
}

} // namespace
