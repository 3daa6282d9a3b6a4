// The results in the 3D view: the element map, the trajectories with their pick names, the
// arrival spheres, and a picture of a whole scene.

#include "drawing/gl/U_WOpenGL.h"

#include "model/U_Opzioni.h"
#include "model/U_Posizione.h"
#include "platform/U_Messaggi.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "tests/gl/TerrenoPiattoGL.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

namespace {

constexpr double g = 9.80665;

// A flight arc from p with velocity v during t seconds, its curve in the plan distance.
cParabola3D Volo(cPoint3D p, cPoint3D v, double t0, double t)
{
    cParabola3D a;
    a.P0 = p;
    a.V0 = v;
    a.t0 = t0;
    a.t1 = t0 + t;
    a.V1 = v + cPoint3D(0, 0, -g * t);
    a.P1 = p + v * t + cPoint3D(0, 0, -0.5 * g * t * t);
    const double vh = std::hypot(v.x, v.y);
    a.a0 = p.z;
    a.a1 = v.z / vh;
    a.a2 = -0.5 * g / (vh * vh);
    a.TipoMoto = 0;
    return a;
}

// A straight rolling arc from p to q during t seconds.
cParabola3D Rotola(cPoint3D p, cPoint3D q, double t0, double t)
{
    cParabola3D a;
    a.P0 = p;
    a.P1 = q;
    a.t0 = t0;
    a.t1 = t0 + t;
    a.V0 = (q - p) / t;
    a.V1 = a.V0;
    a.TipoMoto = 1;
    return a;
}

// The flat terrain and its results.
class RisultatiGL : public TerrenoPiattoGL {
protected:
    cRisultati ris;
};

} // namespace

TEST_F(RisultatiGL, ArcsOfTheTrajectoryShownAlonePickedByIndex)
{
    ScriptedMessageBoxes box;
    for (int j = 0; j < 2; ++j) {
        cTraiettoria t;
        for (int k = 0; k < 3; ++k)
            t.AddParabola(Rotola(cPoint3D(5.0 * k, 2.0 + 5 * j, 1), cPoint3D(5.0 * (k + 1), 2.0 + 5 * j, 1), k, 1.0));
        ris.AddTraiettoria(std::move(t));
    }
    const auto una = [this] { ris.DisegnaTraiettorie(&f.gl, 1); };
    EXPECT_EQ(NomiSotto(f, cPoint3D(2.5, 7, 1), una), std::vector<unsigned int>{10000000u});
    EXPECT_EQ(NomiSotto(f, cPoint3D(12.5, 7, 1), una), std::vector<unsigned int>{10000002u});
    EXPECT_TRUE(NomiSotto(f, cPoint3D(2.5, 2, 1), una).empty()) << "the other trajectory is not drawn";
    // All trajectories: never picked by a name of their own.
    const auto tutte = [this] { ris.DisegnaTraiettorie(&f.gl, -1); };
    EXPECT_EQ(NomiSotto(f, cPoint3D(7.5, 2, 1), tutte), std::vector<unsigned int>{0xFFFFFFFFu});
    EXPECT_TRUE(Feedback([&] { ris.DisegnaTraiettorie(&f.gl, 2); }).linee.empty());
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(RisultatiGL, ArcColoursAndSamples)
{
    const TColor evidenzia = clYellow;
    const cParabola3D volo = Volo(cPoint3D(1, 1, 6), cPoint3D(4, 2, 3), 0.0, 1.0);
    const struct {
        cParabola3D arco;
        const TColor* evidenzia;
        size_t linee;
        TColor colore;
    } casi[] = {
        {volo, nullptr, 10, clFuchsia},
        {Rotola(cPoint3D(1, 1, 1), cPoint3D(8, 3, 1), 0, 2), nullptr, 1, clLime},
        {volo, &evidenzia, 10, clRed},
        {Volo(cPoint3D(1, 1, 6), cPoint3D(4, 2, 3), 0.0, 0.0), nullptr, 0, 0},
        {Rotola(cPoint3D(1, 1, 1), cPoint3D(1, 1, 1), 0, 0), nullptr, 0, 0}, // no duration: nothing
    };
    for (const auto& c : casi) {
        const FeedbackGL fb = Feedback([&] { c.arco.Disegna(&f.gl, 5, const_cast<TColor*>(c.evidenzia)); });
        ASSERT_EQ(fb.linee.size(), c.linee);
        if (c.linee > 0) {
            EXPECT_EQ(ColoreGL(fb.linee[0].colore), c.colore);
            EXPECT_FLOAT_EQ(fb.linee[0].colore[3], 1.0f);
        }
    }
    // The flight's pieces follow the positions in time.
    const FeedbackGL fb = Feedback([&] { volo.Disegna(&f.gl, 5, nullptr); });
    const cPoint3D meta = f.gl.LpToDpOpenGL(volo.GetPosizione(0.5));
    EXPECT_NEAR(fb.linee[4].b.x, meta.x, 0.01);
    EXPECT_NEAR(fb.linee[4].b.y, meta.y, 0.01);
}

TEST_F(RisultatiGL, MapOfTheVisibleElements)
{
    ris.RisEle.assign(4, cRisElemento());
    ris.RisEle[1].NPassaggi = 3;
    ris.RisEle[1].Ecmax = 5.0;
    ris.RisEle[2].NPassaggi = 1;
    ris.RisEle[2].Ecmax = 10.0;
    ris.RisEle[3].NPassaggi = 2;
    ris.RisEle[3].Ecmax = 10.0;
    ris.RisEle[3].EcdMEL = 20.0;
    ris.SetMassimi3D();
    Profilo3D.Elementi[2].Visibile = 0;
    f.gl.opzioni.modello = ModelloSolido;
    const struct {
        int statistica;
        std::vector<TColor> colori;
    } casi[] = {
        // Maxima over the largest maximum; MEL values over the largest design value.
        {0, {0xB4B4B4, GetColor(0.5), GetColor(1.0)}},
        {3, {0xB4B4B4, GetColor(0.0), GetColor(1.0)}},
        {4, {0xB4B4B4, GetColor(0.0), GetColor(0.0)}},
    };
    for (const auto& c : casi) {
        const FeedbackGL fb = Feedback([&] { ris.DisegnaRisultatiInElementi(&f.gl, 2, c.statistica); });
        std::vector<TColor> colori;
        for (const auto& t : fb.triangoli)
            colori.push_back(ColoreGL(t.colore));
        EXPECT_EQ(colori, c.colori) << c.statistica;
        EXPECT_EQ(fb.linee.size(), 9u);
    }
    // Total energy has no design values: the crossed elements stay uncoloured.
    const FeedbackGL fb = Feedback([&] { ris.DisegnaRisultatiInElementi(&f.gl, 4, 3); });
    for (const auto& t : fb.triangoli)
        EXPECT_EQ(ColoreGL(t.colore), 0xB4B4B4);
    EXPECT_EQ(NomiSotto(f, cPoint3D(13, 7, 1), [&] { ris.DisegnaRisultatiInElementi(&f.gl, 2, 0); }),
              std::vector<unsigned int>{100003u});
}

TEST_F(RisultatiGL, ArrivalSpheresInThePositionColour)
{
    cPosizione a;
    a.Colore = 0x20A040;
    gPosMassi.Pos = {a};
    cTraiettoria t;
    t.AddParabola(Rotola(cPoint3D(2, 2, 1), cPoint3D(6, 4, 1), 0, 1));
    ris.AddTraiettoria(std::move(t));
    cTraiettoria altra;
    altra.AddParabola(Rotola(cPoint3D(12, 2, 1), cPoint3D(15, 7, 1), 0, 1));
    altra.Posizione = 4; // no longer in the list
    ris.AddTraiettoria(std::move(altra));
    ris.AddTraiettoria(cTraiettoria());
    f.scena = [&] { ris.DisegnaPosizioneArrivoMassi(&f.gl); };
    const QImage img = f.Fotografa();
    f.Corrente();
    EXPECT_EQ(img.pixel(Pixel(f.gl, cPoint3D(6, 4, 2))), qRgb(0x40, 0xA0, 0x20));
    EXPECT_EQ(img.pixel(Pixel(f.gl, cPoint3D(15, 7, 2))), qRgb(0x80, 0, 0)) << "a default position";
    EXPECT_EQ(img.pixel(Pixel(f.gl, cPoint3D(6, 5.5, 2))), qRgb(255, 255, 255)) << "radius 1";
}

TEST_F(RisultatiGL, SamplingTractsAboveTheTerrain)
{
    const cOpzCampionatura opz = OpzCamp;
    OpzCamp.Distanza = 4.0;
    cRisSezCampionatura lista;
    lista.Add(cSezCampionatura(Linea({{2, 5}, {8, 5}, {14, 5}})));
    FeedbackGL fb = Feedback([&] { lista[0].DisegnaTratto(&f.gl, 1, nullptr); });
    ASSERT_EQ(fb.triangoli.size(), 2u);
    EXPECT_EQ(fb.linee.size(), 4u);
    EXPECT_EQ(ColoreGL(fb.triangoli[0].colore), clRed);
    EXPECT_EQ(ColoreGL(fb.linee[0].colore), clRed);
    // The band of the second tract, 2 m to each side, 1 m above the terrain's top (z = 1).
    const cPoint3D a = f.gl.LpToDpOpenGL(cPoint3D(8, 3, 2)), b = f.gl.LpToDpOpenGL(cPoint3D(14, 7, 2));
    for (const auto& t : fb.triangoli)
        for (const cPoint3D& v : t.v) {
            EXPECT_NEAR(v.z, a.z, 1e-5);
            EXPECT_GE(v.x, a.x - 0.5);
            EXPECT_LE(v.x, b.x + 0.5);
        }
    GLfloat larghezza = 0;
    glGetFloatv(GL_LINE_WIDTH, &larghezza);
    EXPECT_EQ(larghezza, 2.0f);
    EXPECT_EQ(NomiSotto(f, cPoint3D(11, 5, 2), [&] { lista[0].DisegnaTratto(&f.gl, 1, nullptr); }),
              std::vector<unsigned int>{0xFFFFFFFFu})
        << "never picked";

    fb = Feedback([&] { lista.DisegnaSezioneSel(&f.gl, 0); });
    ASSERT_EQ(fb.triangoli.size(), 4u);
    EXPECT_EQ(ColoreGL(fb.triangoli[3].colore), 0x808000);
    EXPECT_TRUE(Feedback([&] {
                    lista.DisegnaSezioneSel(&f.gl, 1);
                    lista[0].DisegnaTratto(&f.gl, 2, nullptr);
                }).triangoli.empty());
    OpzCamp = opz;
}

// The picture: a slope of 400 triangles coloured by the kinetic energy of the blocks, five
// trajectories bouncing and rolling down to their arrival spheres, a barrier across the run-out
// and the release area's block. It goes next to the test program (scena_risultati_gl.png) to be
// looked at.
TEST_F(RisultatiGL, SceneOfTheResults)
{
    // z = 0.5 x + 2 sin(y / 8) on x 0..100, y 0..50, steps of 5 m: the slope falls towards x = 0.
    const auto quota = [](double x, double y) { return 0.5 * x + 2.0 * std::sin(y / 8.0); };
    Profilo3D.Nodi.Delete();
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 20; ++i)
            Profilo3D.Nodi.Add(cPoint3D(5.0 * i, 5.0 * j, quota(5.0 * i, 5.0 * j)));
    Profilo3D.Elementi.Delete();
    Profilo3D.Elementi.Resize(400);
    int k = 0;
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 20; ++i) {
            const int a = j * 21 + i, b = a + 1, c = a + 22, d = a + 21;
            const int tri[2][3] = {{a, b, c}, {a, c, d}};
            for (const auto& t : tri) {
                cElemento& e = Profilo3D.Elementi[k++];
                e.NVertici = 3;
                for (int v = 0; v < 3; ++v) {
                    e.Nodi[v] = t[v];
                    e.Adiacenti[v] = -1;
                }
                e.SetGeometria();
            }
        }
    Profilo3D.SetLimiti();

    // Five blocks from x = 95 down the slope; the crossed elements get their largest energy.
    cPosizione pos;
    pos.Colore = 0x3050C0;
    gPosMassi.Pos = {pos};
    ris.RisEle.assign(400, cRisElemento());
    for (int n = 0; n < 5; ++n) {
        cTraiettoria t;
        cPoint3D p(95.0, 12.5 + 6.0 * n, quota(95.0, 12.5 + 6.0 * n) + 0.5);
        cPoint3D v(-6.0, 0.3 * (n - 2), 2.0);
        double tempo = 0.0;
        while (p.x > 20.0) {
            // A hop until the block meets the ground again, then a short roll.
            double dt = 0.05;
            while (true) {
                const cPoint3D q = p + v * dt + cPoint3D(0, 0, -0.5 * g * dt * dt);
                if (q.z <= quota(q.x, q.y) + 0.05 || dt > 4.0) break;
                dt += 0.05;
            }
            cParabola3D volo = Volo(p, v, tempo, dt);
            volo.P1.z = quota(volo.P1.x, volo.P1.y);
            t.AddParabola(volo);
            tempo += dt;
            const cPoint3D fine = volo.P1 + cPoint3D(-4.0, 0.2 * (n - 2), 0);
            t.AddParabola(Rotola(volo.P1, cPoint3D(fine.x, fine.y, quota(fine.x, fine.y)), tempo, 0.6));
            tempo += 0.6;
            p = t.LastPoint();
            v = cPoint3D(v.x * 0.9 - 1.0, v.y, 3.5 - 0.3 * n);
        }
        // The elements under the path: energy grows down the slope and fades at the run-out.
        for (const cParabola3D& a : t.Parabole3D)
            for (int s = 0; s <= 50; ++s) {
                const cPoint3D q = a.P0 + (a.P1 - a.P0) * (s / 50.0);
                const int e = Profilo3D.GetElemento(cPointR(q.x, q.y));
                if (e < 0) continue;
                cRisElemento& r = ris.RisEle[static_cast<size_t>(e)];
                r.NPassaggi += 1;
                r.Ecmax = std::max(r.Ecmax, (100.0 - q.x) * (q.x - 10.0) * (1.0 + 0.1 * n));
            }
        ris.AddTraiettoria(std::move(t));
    }
    ris.SetMassimi3D();
    Profilo3D.AddBarriera(Linea({{25, 5}, {25, 45}}));
    cBarriera3D& b = Profilo3D.Barriere[0];
    b.Altezza = {4.0};
    b.Inclinazione = {15.0};
    b.Colore = 0x404040;
    b.CostruisciBase();

    FinestraGL vista(800, 560);
    vista.Inquadra(Vista3D, Profilo3D.LimiteInf, Profilo3D.LimiteSup);
    vista.gl.opzioni.modello = ModelloSolido;
    vista.scena = [&] {
        glDisable(GL_LIGHTING);
        // The faces pushed back a little, as a 3D window does, so that the rolls on the ground show.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.0f, 1.0f);
        ris.DisegnaRisultatiInElementi(&vista.gl, 2, 0);
        glDisable(GL_POLYGON_OFFSET_FILL);
        Profilo3D.DisegnaBarriere(&vista.gl);
        glLineWidth(2.0f);
        ris.DisegnaTraiettorie(&vista.gl, -1);
        ris.DisegnaPosizioneArrivoMassi(&vista.gl);
        gPosMassi.Pos[0].DisegnaMasso(&vista.gl, cPoint3D(95, 25, quota(95, 25)));
    };
    const QImage img = vista.Fotografa();
    img.save(QCoreApplication::applicationDirPath() + "/scena_risultati_gl.png");
    // The map's colours, the magenta flights and the release block show on white.
    const auto vicino = [](QRgb c, TColor t) {
        return std::abs(qRed(c) - (t & 0xFF)) < 12 && std::abs(qGreen(c) - ((t >> 8) & 0xFF)) < 12 &&
               std::abs(qBlue(c) - ((t >> 16) & 0xFF)) < 12;
    };
    EXPECT_FALSE(Riquadro(img, [&](QRgb c) { return vicino(c, 0xB4B4B4); }).isEmpty()) << "uncrossed elements";
    EXPECT_FALSE(Riquadro(img, [&](QRgb c) { return vicino(c, clFuchsia); }).isEmpty()) << "flights";
    EXPECT_FALSE(Riquadro(img, [&](QRgb c) { return vicino(c, 0x3050C0); }).isEmpty()) << "the release block";
    EXPECT_FALSE(Riquadro(img, Rosso).isEmpty()) << "the hottest elements";
    EXPECT_EQ(img.pixel(2, 2), qRgb(255, 255, 255));
}
