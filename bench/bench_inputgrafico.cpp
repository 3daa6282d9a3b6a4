// One full redraw of the graphic input window on a 3D project of 100 000 terrain elements, in
// plan: the model phase (elements, elaborated contour lines, release positions, barriers, model
// outline), with and without the material fill, and the spot-height phase for comparison. The
// case first checks the element count and that the redraw puts the mesh on the image.

#include "graphics/common/U_AreaImmagine.h"
#include "graphics/input/U_frmInputGrafico.h"
#include "model/U_Descrittore.h"
#include "model/U_GeneraModello.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr int NX = 251, NY = 201; // 250 x 200 cells, two triangles each
constexpr int ELEMENTI = 2 * (NX - 1) * (NY - 1);

QApplication& Applicazione()
{
    static int argc = 1;
    static char nome[] = "bench_inputgrafico";
    static char* argv[] = {nome, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(argc, argv);
    return app;
}

// A 3D project: spot heights on a 2 m grid of a wavy slope, triangulated.
bool Prepara()
{
    static bool pronto = false;
    if (pronto) return true;
    InitDati();
    Des.TipoAnalisi = 1;
    Est.Min = cPointR(0, 0);
    Est.Max = cPointR((NX - 1) * 2.0, (NY - 1) * 2.0);
    for (int j = 0; j < NY; ++j)
        for (int i = 0; i < NX; ++i) {
            const double x = i * 2.0, y = j * 2.0;
            Profilo3D.Punti.Add(cPoint3D(x, y, 300.0 - 0.5 * y + 3.0 * std::sin(x / 25.0)));
        }
    GeneraModello g;
    if (g.GeneraTriangoli() != 1) return false;
    Des.MeshGenerata = 1;
    pronto = Profilo3D.NElementi() == ELEMENTI;
    return pronto;
}

void Ridisegno(benchmark::State& state, int fase, int filla)
{
    Applicazione();
    if (!Prepara()) {
        state.SkipWithError("the 3D project of 100 000 elements could not be built");
        return;
    }
    OpzGInput.Filla = filla;
    auto w = std::make_unique<TfrmInputGrafico>(nullptr);
    w->resize(1400, 900);
    w->show();
    QApplication::processEvents();
    const QImage punti = w->Area()->Immagine();
    w->Stato.Fase = fase;
    w->Ridisegna();
    if (fase == 6 && punti == w->Area()->Immagine()) {
        state.SkipWithError("the mesh is not on the image");
        return;
    }
    for (auto _ : state) {
        w->Area()->Ridisegna();
        benchmark::DoNotOptimize(w->Area()->Immagine().constBits());
    }
    state.counters["elementi"] = static_cast<double>(Profilo3D.NElementi());
}

void BM_RidisegnoModello(benchmark::State& state) { Ridisegno(state, 6, 0); }
void BM_RidisegnoModelloFill(benchmark::State& state) { Ridisegno(state, 6, 1); }
void BM_RidisegnoPianoQuotato(benchmark::State& state) { Ridisegno(state, 1, 0); }

BENCHMARK(BM_RidisegnoModello)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RidisegnoModelloFill)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RidisegnoPianoQuotato)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
