// The 3D results window under GL: the frame time of the kinetic-energy map on a generated
// terrain of 1000 x 1000 grid cells (2 000 000 triangular elements, each with element results),
// and the time of one query pick in it. Run it on a display with GL; with Mesa's software
// renderer: xvfb-run -a env LIBGL_ALWAYS_SOFTWARE=1 build/bench/bench_grafica3d
//
// The set-up compiles the display lists once (the first frame, reported apart); a frame then
// calls the lists of the view, as every repaint of the window does. Before timing, the frame is
// checked to show the map's colours and the pick to find the element under the centre.
// A frame draws only the map's triangles that cover a pixel centre, chosen again when the view
// changes: BM_FrameRuotata turns the view at each frame; BM_FrameTuttiITriangoli draws every
// triangle (the plain display list).

#include "drawing/gl/U_TriangoliGL.h"
#include "drawing/gl/U_WidgetGL.h"
#include "graphics/results3d/U_frmGraficaGL.h"
#include "model/U_Descrittore.h"
#include "model/U_Elemento.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Profilo3D.h"
#include "simulation/U_Risultati.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kCelle = 1000;

// A wavy slope of (n + 1)^2 nodes 1 m apart, two elements per cell, and results on every
// element: kinetic energy growing down the slope.
void Terreno(int n)
{
    Des.TipoAnalisi = 1;
    Des.NMateriali = 1;
    InitMat();
    Profilo3D.Delete();
    Profilo3D.Nodi.Delete();
    const int m = n + 1;
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < m; ++i)
            Profilo3D.Nodi.Add(cPoint3D(i, j, 0.5 * (n - i) + 3.0 * std::sin(i * 0.05) * std::cos(j * 0.05)));
    Profilo3D.Elementi.Resize(2 * n * n);
    int k = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * m + i, b = a + 1, c = a + m + 1, d = a + m;
            for (const auto& t : {std::array<int, 3>{a, b, c}, std::array<int, 3>{a, c, d}}) {
                cElemento& e = Profilo3D.Elementi[k++];
                e.NVertici = 3;
                for (int v = 0; v < 3; ++v) e.Nodi[v] = t[static_cast<size_t>(v)];
            }
        }
    Profilo3D.SetLimiti();
    RisCM = cRisultati();
    RisCM.RisEle.resize(static_cast<size_t>(Profilo3D.Elementi.count));
    double massimo = 0.0;
    for (int e = 0; e < Profilo3D.Elementi.count; ++e) {
        cRisElemento& r = RisCM.RisEle[static_cast<size_t>(e)];
        const int i = (e / 2) % n;
        r.NMassi = 1 + e % 7;
        r.NPassaggi = r.NMassi;
        r.Ecmax = 10.0 + i;
        r.Vmax = r.Hmax = r.Etmax = r.Ecmax;
        massimo = std::max(massimo, r.Ecmax);
    }
    for (double& v : RisCM.MaxMax) v = massimo;
    RisCM.MaxNPassaggi = 7;
    Des.AnalisiEseguita = 1;
}

struct Scena {
    std::unique_ptr<TfrmGraficaGL> w;
    double primoFrame = 0.0; // ms: the lists compiled and drawn
};

Scena& LaScena()
{
    static Scena s = [] {
        Scena s;
        Terreno(kCelle);
        s.w = std::make_unique<TfrmGraficaGL>(nullptr);
        s.w->resize(1024, 768);
        s.w->show();
        for (int i = 0; i < 200 && !s.w->Grafica->context(); ++i) QApplication::processEvents();
        s.w->CambiaVista(DisegnoEnergiaCinetica);
        QElapsedTimer t;
        t.start();
        s.w->Grafica->grabFramebuffer();
        s.primoFrame = t.nsecsElapsed() / 1e6;
        s.w->Grafica->makeCurrent();
        std::fprintf(stderr, "GL: %s, %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                     reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        return s;
    }();
    return s;
}

// One repaint of the view, finished.
void Frame(TfrmGraficaGL& w)
{
    w.Grafica->makeCurrent();
    w.Grafica->disegna();
    glFinish();
}

void BM_FrameMappaEnergia(benchmark::State& st)
{
    Scena& s = LaScena();
    TfrmGraficaGL& w = *s.w;
    // Check: the frame shows the map (no longer the grey of elements without results).
    const QImage img = w.Grafica->grabFramebuffer();
    int colorati = 0;
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4) {
            const QRgb c = img.pixel(x, y);
            if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c)) ++colorati;
        }
    if (colorati < 1000) {
        st.SkipWithError("the map is not drawn");
        return;
    }
    for (auto _ : st) Frame(w);
    st.counters["triangoli"] = Profilo3D.Elementi.count;
    st.counters["primo_frame_ms"] = s.primoFrame;
    if (const cTriangoliGL* t = w.Grafica->liste.Triangoli(ListaRisultati)) st.counters["disegnati"] = t->Disegnati();
}
BENCHMARK(BM_FrameMappaEnergia)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A frame after the view has turned by half a degree: the covering triangles chosen again.
void BM_FrameRuotata(benchmark::State& st)
{
    TfrmGraficaGL& w = *LaScena().w;
    const double rotZ = w.gl->rotZ;
    for (auto _ : st) {
        w.gl->rotZ += 0.5;
        Frame(w);
    }
    w.gl->rotZ = rotZ;
    if (const cTriangoliGL* t = w.Grafica->liste.Triangoli(ListaRisultati)) st.counters["disegnati"] = t->Disegnati();
}
BENCHMARK(BM_FrameRuotata)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The plain path: the display list holds every triangle.
void BM_FrameTuttiITriangoli(benchmark::State& st)
{
    TfrmGraficaGL& w = *LaScena().w;
    cTriangoliGL::attivo = false;
    w.Grafica->liste.InvalidaTutte();
    Frame(w);
    for (auto _ : st) Frame(w);
    cTriangoliGL::attivo = true;
    w.Grafica->liste.InvalidaTutte();
}
BENCHMARK(BM_FrameTuttiITriangoli)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_Pick(benchmark::State& st)
{
    TfrmGraficaGL& w = *LaScena().w;
    const int x = w.Grafica->width() / 2, y = w.Grafica->height() / 2;
    int indice = -1;
    if (w.ElaboraBuffer(x, y, &indice) != OggettoElemento || indice < 0) {
        st.SkipWithError("nothing picked at the centre");
        return;
    }
    for (auto _ : st) benchmark::DoNotOptimize(w.ElaboraBuffer(x, y, &indice));
    st.counters["elemento"] = indice;
}
BENCHMARK(BM_Pick)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    LaScena().w.reset();
    benchmark::Shutdown();
    return 0;
}
