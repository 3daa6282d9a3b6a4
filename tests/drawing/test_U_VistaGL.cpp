#include "drawing/U_VistaGL.h"

#include "geometry/U_Numerici.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void AttesoPunto(const cPoint3D& p, const cPoint3D& q, double toll)
{
    EXPECT_NEAR(p.x, q.x, toll);
    EXPECT_NEAR(p.y, q.y, toll);
    EXPECT_NEAR(p.z, q.z, toll);
}

// A view of 200 x 100 pixels over the drawing limits x 0..10, y 0..10.
VistaGL VistaProva()
{
    VistaGL v;
    v.larghezzaVp = 200;
    v.altezzaVp = 100;
    v.aspect = 2.0;
    v.xMinDis = 0.0;
    v.xMaxDis = 10.0;
    v.yMinDis = 0.0;
    v.yMaxDis = 10.0;
    return v;
}

TEST(VistaGL, PresetERotazioni)
{
    struct Caso {
        TipoVista tipo;
        double rotX, rotZ;
    };
    const Caso casi[] = {
        {VistaPianta, 0.0, 0.0},
        {VistaFrontale, -90.0, 360.0},
        {VistaLaterale, -90.0, 270.0},
        {Vista3D, -51.05, 350.35},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        VistaGL v;
        v.SetView(c.tipo, 1);
        EXPECT_EQ(v.tipoVista, c.tipo);
        EXPECT_NEAR(v.rotX, c.rotX, 0.005);
        EXPECT_NEAR(v.rotZ, c.rotZ, 0.005);
    }
    // Without the second argument only the direction changes.
    VistaGL v;
    v.SetView(Vista3D, 0);
    EXPECT_EQ(v.rotX, 0.0);
    EXPECT_EQ(v.direzioneVista, cPoint3D(0.17, -1.0, 0.82));
    // An unknown type keeps the direction.
    v.SetView(static_cast<TipoVista>(7), 0);
    EXPECT_EQ(v.direzioneVista, cPoint3D(0.17, -1.0, 0.82));
}

TEST(VistaGL, DirezioneVerticaleNonGiraDi180)
{
    VistaGL v;
    for (const cPoint3D d : {cPoint3D(0, 0, 1), cPoint3D(0, 0, -3), cPoint3D(5e-8, -5e-8, 2)}) {
        v.direzioneVista = d;
        v.CalcolaRotazioni();
        EXPECT_EQ(v.rotZ, 0.0);
    }
    v.direzioneVista = cPoint3D(0, 0, -1);
    v.CalcolaRotazioni();
    EXPECT_NEAR(v.rotX, -180.0, 1e-9);
}

TEST(VistaGL, PianoDiLavoro)
{
    struct Caso {
        TipoVista tipo;
        int inversa;
        cPoint3D dir;
    };
    const Caso casi[] = {
        {VistaPianta, 0, {0, 0, 1}},    {VistaPianta, 1, {0, 0, -1}},  {VistaFrontale, 0, {0, -1, 0}},
        {VistaFrontale, 1, {0, 1, 0}},  {VistaLaterale, 0, {1, 0, 0}}, {VistaLaterale, 1, {-1, 0, 0}},
        {Vista3D, 0, {-1, -1, 1}},      {Vista3D, 1, {1, -1, 1}},
    };
    for (const Caso& c : casi) {
        VistaGL v;
        v.tipoVista = c.tipo;
        v.opzioni.vistaInversa = c.inversa;
        v.DirezionePianoLavoro();
        EXPECT_EQ(v.direzioneVista, c.dir) << c.tipo << " " << c.inversa;
    }
}

TEST(VistaGL, RotazioneEInversa)
{
    const double angoli[][2] = {{0, 0}, {-90, 360}, {-51.05, 350.35}, {-30, 45}, {17, -123}};
    const cPoint3D punti[] = {{1, 2, 3}, {-4, 0.5, 7}, {1e3, -2e3, 150}};
    for (const auto& a : angoli) {
        VistaGL v;
        v.rotX = a[0];
        v.rotZ = a[1];
        for (const cPoint3D& p : punti) {
            AttesoPunto(v.MatrixRotInv(v.MatrixRot(p)), p, 1e-9 * (1 + p.Norm()));
            // The view turns about Z first, then about X.
            AttesoPunto(v.MatrixRot(p), v.RuotaX(v.RuotaZ(p)), 1e-9 * (1 + p.Norm()));
        }
    }
    // A quarter turn about Z takes x to y.
    VistaGL v;
    v.rotZ = 90;
    AttesoPunto(v.RuotaZ(cPoint3D(1, 0, 0)), cPoint3D(0, 1, 0), 1e-15);
    v.rotX = 90;
    AttesoPunto(v.RuotaX(cPoint3D(0, 1, 0)), cPoint3D(0, 0, 1), 1e-15);
    EXPECT_EQ(VistaGL::Normale({0, 0, 0}, {2, 0, 0}, {0, 3, 0}), cPoint3D(0, 0, 6));
}

TEST(VistaGL, Adattamento)
{
    struct Caso {
        const char* nome;
        double yMax, aspect, semiAltezza;
    };
    // hw = hh = 5.75 for the square; hw = 5.75, hh = 0.2875 for the strip.
    const Caso casi[] = {
        {"finestra larga: adatta l'altezza", 10.0, 2.0, 5.75},
        {"finestra stretta: adatta la larghezza", 10.0, 0.5, 11.5},
        {"quadrata", 10.0, 1.0, 5.75},
        // A drawing lower than 1 is compared as hw / 1.
        {"striscia bassa, finestra non abbastanza larga", 0.5, 2.0, 2.875},
        {"striscia bassa, finestra molto larga", 0.5, 10.0, 0.2875},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        VistaGL v = VistaProva();
        v.yMaxDis = c.yMax;
        v.aspect = c.aspect;
        v.larghezzaVp = static_cast<int>(100 * c.aspect);
        v.fattoreZoom = 0.5;
        v.CalcolaVolume();
        EXPECT_NEAR(v.semiAltezzaAdatta, c.semiAltezza, 1e-12);
        EXPECT_NEAR(v.semiAltezza, 0.5 * c.semiAltezza, 1e-12);
        EXPECT_NEAR(v.semiLarghezza, c.aspect * v.semiAltezza, 1e-12);
        EXPECT_NEAR(v.unitaPixelY, 2 * v.semiAltezza / 100, 1e-12);
        EXPECT_NEAR(v.unitaPixelX, 2 * v.semiLarghezza / v.larghezzaVp, 1e-12);
        // Fitting everything resets the zoom and centres the drawing.
        v.centroVista = cPoint3D(-3, 8, 4);
        v.AdattaTutto();
        EXPECT_EQ(v.fattoreZoom, 1.0);
        EXPECT_NEAR(v.semiAltezza, c.semiAltezza, 1e-12);
        EXPECT_EQ(v.centroVista, cPoint3D(5, c.yMax / 2, 4));
    }
}

TEST(VistaGL, LimitiDisegnoRuotati)
{
    VistaGL v;
    v.limitiMin = cPoint3D(0, 0, 0);
    v.limitiMax = cPoint3D(10, 10, 5);
    v.opzioni.fattoreMargineX = v.opzioni.fattoreMargineY = 3.0;
    v.SetView(VistaPianta, 1);
    v.LimitiDisegno();
    EXPECT_NEAR(v.xMinDis, 0, 1e-12);
    EXPECT_NEAR(v.xMaxDis, 10, 1e-12);
    EXPECT_NEAR(v.yMinDis, 0, 1e-12);
    EXPECT_NEAR(v.yMaxDis, 10, 1e-12);
    EXPECT_NEAR(v.centroVista.x, 5, 1e-12);
    EXPECT_NEAR(v.centroVista.y, 5, 1e-12);
    EXPECT_EQ(v.opzioni.fattoreMargineX, 1.15);
    EXPECT_EQ(v.opzioni.fattoreMargineY, 1.15);
    // Seen from the front the height becomes the vertical of the drawing.
    v.SetView(VistaFrontale, 1);
    v.LimitiDisegno();
    EXPECT_NEAR(v.xMinDis, 0, 1e-9);
    EXPECT_NEAR(v.xMaxDis, 10, 1e-9);
    EXPECT_NEAR(v.yMinDis, 0, 1e-9);
    EXPECT_NEAR(v.yMaxDis, 5, 1e-9);
    // The 2D extent holds the rotated box in any view.
    v.SetView(Vista3D, 1);
    v.LimitiDisegno();
    const cPoint3D c = v.MatrixRot(cPoint3D(5, 5, 2.5));
    EXPECT_NEAR(v.centroVista.x, c.x, 1e-9);
    EXPECT_NEAR(v.centroVista.y, c.y, 1e-9);
    EXPECT_GT(v.xMaxDis - v.xMinDis, 10.0);
}

TEST(VistaGL, PixelNelPianoDellaVista)
{
    VistaGL v = VistaProva();
    v.AdattaTutto(); // 0.115 units per pixel, centre (5, 5), half sizes 11.5 x 5.75
    const cPointR p = v.DpToLpOpenGL(100, 50);
    EXPECT_NEAR(p.x, 5, 1e-12);
    EXPECT_NEAR(p.y, 5, 1e-12);
    const cPointR q = v.DpToLpOpenGL(0, 0);
    EXPECT_NEAR(q.x, 5 - 11.5, 1e-12);
    EXPECT_NEAR(q.y, 5 + 5.75, 1e-12);
    struct Caso {
        TipoVista tipo;
        cPoint3D atteso;
    };
    const double u = 20 * 0.115 - 11.5 + 5, w = 5.75 - 30 * 0.115 + 5;
    const Caso casi[] = {
        {VistaPianta, {u, w, 0}},
        {VistaFrontale, {u, 0, w}},
        {VistaLaterale, {0, u, w}},
        {Vista3D, {0, 0, 0}},
    };
    for (const Caso& c : casi) {
        v.tipoVista = c.tipo;
        AttesoPunto(v.DpToLpPiano(20, 30), c.atteso, 1e-12);
    }
}

TEST(VistaGL, FinestraDiZoomInOgniVerso)
{
    struct Caso {
        int x0, y0, x1, y1;
        double cx, cy, zoom;
    };
    // 0.115 units per pixel; the viewport centre is (100, 50).
    const Caso casi[] = {
        {50, 25, 150, 75, 5.0, 5.0, 0.5},
        {150, 75, 50, 25, 5.0, 5.0, 0.5},
        {150, 25, 50, 75, 5.0, 5.0, 0.5},
        {50, 75, 150, 25, 5.0, 5.0, 0.5},
        {0, 0, 100, 50, 5.0 - 5.75, 5.0 + 2.875, 0.5},
        {100, 50, 0, 0, 5.0 - 5.75, 5.0 + 2.875, 0.5},
        // Taller than the window: the height decides.
        {90, 0, 110, 100, 5.0, 5.0, 1.0},
        // A line: the width alone decides.
        {0, 50, 200, 50, 5.0, 5.0, 1.0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
        VistaGL v = VistaProva();
        v.AdattaTutto();
        v.comandoAttivo = 1;
        v.comando = ComandoZoomFinestra;
        v.InitZoomFinestra(c.x0, c.y0);
        EXPECT_EQ(v.zoomFinestraVisibile, 1);
        v.Effettua_Zoom_Finestra(c.x1, c.y1);
        EXPECT_NEAR(v.centroVista.x, c.cx, 1e-12);
        EXPECT_NEAR(v.centroVista.y, c.cy, 1e-12);
        EXPECT_NEAR(v.fattoreZoom, c.zoom, 1e-12);
        EXPECT_EQ(v.zoomFinestraVisibile, 0);
        EXPECT_EQ(v.trascinaZoomFinestra, 0);
        EXPECT_EQ(v.comando, 0);
        EXPECT_EQ(v.comandoAttivo, 0);
    }
}

TEST(VistaGL, FinestraDiZoomDiUnClicNonSvuotaLaVista)
{
    VistaGL v = VistaProva();
    v.AdattaTutto();
    v.InitZoomFinestra(40, 40);
    v.Effettua_Zoom_Finestra(40, 40);
    EXPECT_EQ(v.fattoreZoom, 1.0);
    EXPECT_EQ(v.centroVista, cPoint3D(5, 5, 0));
    v.CalcolaVolume();
    EXPECT_GT(v.semiAltezza, 0.0);
    EXPECT_EQ(v.zoomFinestraVisibile, 0);
}

TEST(VistaGL, FinestraDiZoomRilasciataAltrove)
{
    // The rectangle at release counts, even when the last drawing showed another one.
    VistaGL v = VistaProva();
    v.AdattaTutto();
    v.InitZoomFinestra(50, 25);
    v.zfFineX = 60;
    v.zfFineY = 30;
    v.CalcolaZoomFinestra();
    v.Effettua_Zoom_Finestra(150, 75);
    EXPECT_NEAR(v.fattoreZoom, 0.5, 1e-12);
}

TEST(VistaGL, ProspettivaSoloInVista3D)
{
    VistaGL v;
    for (const TipoVista t : {VistaPianta, VistaFrontale, VistaLaterale, Vista3D}) {
        v.tipoVista = t;
        v.opzioni.proiezione = 1;
        EXPECT_EQ(v.Prospettiva(), t == Vista3D);
        v.opzioni.proiezione = 0;
        EXPECT_FALSE(v.Prospettiva());
    }
}

TEST(VistaGL, ProspettivaDallaFinestraEDalModello)
{
    struct Caso {
        cPoint3D pmin, pmax;
        double aspect, zoom;
    };
    const Caso casi[] = {
        {{0, 0, 0}, {10, 10, 5}, 2.0, 1.0},
        {{500000, 4500000, 300}, {502000, 4503000, 1500}, 0.75, 1.0},
        {{0, 0, 0}, {10, 10, 5}, 1.6, 0.05}, // zoomed in: the eye goes inside the box
    };
    for (const Caso& c : casi) {
        VistaGL v;
        v.limitiMin = c.pmin;
        v.limitiMax = c.pmax;
        v.aspect = c.aspect;
        v.larghezzaVp = static_cast<int>(400 * c.aspect);
        v.altezzaVp = 400;
        v.SetView(Vista3D, 1);
        v.LimitiDisegno();
        v.AdattaTutto();
        v.fattoreZoom = c.zoom;
        v.CalcolaVolume();
        const ParametriProspettiva p = v.Prospettiva3D();
        EXPECT_EQ(p.aspect, c.aspect);
        EXPECT_GT(p.zNear, 0.0);
        EXPECT_LT(p.zNear, p.zFar);
        // The plane through the centre of the model shows the orthographic half-height.
        const double d = -(v.ZOcchioCentro() + p.spostamento);
        EXPECT_NEAR(d * std::tan(50.0 * kPi / 180.0), v.semiAltezza, 1e-9 * v.semiAltezza);
        // The far plane lies beyond the whole box.
        const double r = (c.pmax - c.pmin).Norm() / 2;
        EXPECT_GE(p.zFar, d + r - 1e-9);
        if (d > r) {
            EXPECT_LE(p.zNear, d - r + 1e-9);
        }
    }
}

} // namespace

namespace {

TEST(VistaGL, DisegnoSenzaEstensioneHaComunqueUnVolume)
{
    // Limits not set yet, or a model of one point: the volume must not be empty.
    VistaGL v;
    v.larghezzaVp = 0;
    v.altezzaVp = 0;
    v.AdattaTutto();
    EXPECT_EQ(v.semiAltezzaAdatta, 1.0);
    EXPECT_GT(v.semiAltezza, 0.0);
    EXPECT_GT(v.semiLarghezza, 0.0);
    EXPECT_TRUE(std::isfinite(v.unitaPixelX));
    EXPECT_TRUE(std::isfinite(v.unitaPixelY));
}

} // namespace
