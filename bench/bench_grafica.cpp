// One full redraw of the 2D results window on the 2D example analysed with 10 000 launches:
// the trajectories view (every trajectory) and the velocity diagram, each drawn whole into the
// window's retained image. The case first checks that the analysis holds the 10 000
// trajectories and that the redraw puts them on the image, then times the redraws.

#include "graphics/common/U_AreaImmagine.h"
#include "graphics/results2d/U_frmGrafica.h"
#include "model/U_Globali.h"
#include "model/U_Posizione.h"
#include "model/U_GestionePosizione.h"
#include "project/U_FileDati.h"
#include "simulation/U_Analisi.h"
#include "simulation/U_Risultati.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int TRAIETTORIE = 10000;

QApplication& Applicazione()
{
    static int argc = 1;
    static char nome[] = "bench_grafica";
    static char* argv[] = {nome, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(argc, argv);
    return app;
}

// The 2D example with its two release positions launching 5 000 boulders each, analysed.
bool Prepara()
{
    static bool pronto = false;
    if (pronto) return true;
    const std::string file = std::string(VS_SOURCE_DIR) + "/examples/Esempio2D/dati.dat";
    FILE* f = std::fopen(file.c_str(), "rb");
    if (f == nullptr) return false;
    const bool letto = LeggiProgetto(f);
    std::fclose(f);
    if (!letto || gPosMassi.Count() != 2) return false;
    for (int i = 0; i < gPosMassi.Count(); ++i) {
        cPosizione& p = gPosMassi[i];
        // Launches per position: the product of the step counts plus one; the velocity steps
        // along x are multiplied so that each position launches 5 000 boulders.
        const int n = p.NTraiettorie(0, 1);
        if (n <= 0 || (TRAIETTORIE / 2) % n != 0) return false;
        p.NPassiV[0] = (p.NPassiV[0] + 1) * (TRAIETTORIE / 2 / n) - 1;
    }
    pronto = EseguiAnalisi() == EsitoAnalisi::Eseguita && static_cast<int>(RisCM.Traiettorie.size()) == TRAIETTORIE;
    return pronto;
}

// Pixels that differ between two images of the same size.
int PixelDiversi(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

void Ridisegno(benchmark::State& state, int vista)
{
    Applicazione();
    if (!Prepara()) {
        state.SkipWithError("the 2D example could not be analysed with 10 000 launches");
        return;
    }
    auto w = std::make_unique<TfrmGrafica>(nullptr);
    w->resize(1400, 900);
    w->show();
    QApplication::processEvents();
    const QImage geometria = w->Area()->Immagine();
    w->CambiaVista(vista);
    if (vista == 1 && PixelDiversi(geometria, w->Area()->Immagine()) < 500) {
        state.SkipWithError("the trajectories are not on the image");
        return;
    }
    for (auto _ : state) {
        w->Area()->Ridisegna();
        benchmark::DoNotOptimize(w->Area()->Immagine().constBits());
    }
    state.counters["traiettorie"] = static_cast<double>(RisCM.Traiettorie.size());
}

void BM_RidisegnoTraiettorie(benchmark::State& state) { Ridisegno(state, 1); }
void BM_RidisegnoVelocita(benchmark::State& state) { Ridisegno(state, 5); }

BENCHMARK(BM_RidisegnoTraiettorie)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RidisegnoVelocita)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
