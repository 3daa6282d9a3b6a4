// Opening the result windows on large results: the element results of a terrain of about a
// million elements, the values along a profile of 100 000 abscissas and the design values of
// 100 000 trajectories. Each case first checks that the window shows what it reads (row count
// and a few cells against the results), then times the opening: construction, first layout and
// the first paint of the visible cells.

#include "forms/results/U_LogicaRisultati.h"
#include "forms/results/U_frmResElementi.h"
#include "forms/results/U_frmValNum.h"
#include "forms/results/U_frmValoriSez.h"
#include "model/U_Descrittore.h"
#include "model/U_Elemento.h"
#include "model/U_Globali.h"
#include "model/U_Normativa.h"
#include "model/U_Profilo3D.h"
#include "simulation/U_Risultati.h"
#include "ui/widgets/U_VSGrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

QApplication& Applicazione()
{
    static int argc = 1;
    static char nome[] = "bench_risultati";
    static char* argv[] = {nome, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(argc, argv);
    return app;
}

// Shows the window, lets it lay out and paints it once.
void Apri(QWidget* w)
{
    w->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(w->grab());
}

std::string Cella(VSGrid* g, int col, int row) { return g->Disegna(col, row, RettangoloCella{0, 0, 80, 18}).testo; }

// A square grid of n x n nodes, two triangles per cell (2 (n-1)^2 elements), every third
// element crossed by blocks.
bool Terreno(int n)
{
    static int fatto = 0;
    if (fatto == n) return true;
    Des.TipoAnalisi = 1;
    Profilo3D.Nodi.Delete();
    Profilo3D.Elementi.Delete();
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) Profilo3D.Nodi.Add(cPoint3D(i, j, 0.01 * (i + j)));
    cElemento e;
    e.NVertici = 3;
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            const int a = j * n + i, b = a + 1, c = a + n, d = c + 1;
            e.Nodi[0] = a, e.Nodi[1] = b, e.Nodi[2] = d;
            Profilo3D.Elementi.Add(e);
            e.Nodi[0] = a, e.Nodi[1] = d, e.Nodi[2] = c;
            Profilo3D.Elementi.Add(e);
        }
    RisCM.RisEle.assign(static_cast<size_t>(Profilo3D.NElementi()), cRisElemento());
    for (size_t k = 0; k < RisCM.RisEle.size(); k += 3) {
        cRisElemento& r = RisCM.RisEle[k];
        r.NMassi = r.NPassaggi = 1 + static_cast<int>(k % 7);
        r.Vmax = 0.001 * static_cast<double>(k % 10007);
        r.Hmax = 0.5 + 0.0001 * static_cast<double>(k % 1009);
    }
    fatto = n;
    return true;
}

void BM_AperturaRisultatiElementi(benchmark::State& state)
{
    Applicazione();
    const int n = static_cast<int>(state.range(0));
    Terreno(n);
    {
        TfrmResElementi f(nullptr);
        Apri(&f);
        const int ultimo = Profilo3D.NElementi();
        const cRisElemento& r = RisCM.RisEle[static_cast<size_t>(ultimo - 1)];
        if (f.VSGrid1->DataRowCount() != ultimo || Cella(f.VSGrid1, 5, ultimo) != ToStrUM(r.Vmax, UDIM, 2) ||
            Cella(f.VSGrid1, 1, ultimo) != std::to_string(ultimo)) {
            state.SkipWithError("the table does not show the element results");
            return;
        }
    }
    for (auto _ : state) {
        TfrmResElementi f(nullptr);
        Apri(&f);
    }
    state.counters["elementi"] = Profilo3D.NElementi();
}
// 708 x 708 nodes: 999 698 elements.
BENCHMARK(BM_AperturaRisultatiElementi)->Arg(708)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AperturaValoriProfilo(benchmark::State& state)
{
    Applicazione();
    const int n = static_cast<int>(state.range(0));
    Des.TipoAnalisi = 0;
    RisCM.RisSez.Delete();
    RisCM.RisSez.Alloca(n);
    for (int i = 0; i < n; ++i) {
        RisCM.RisSez.X[static_cast<size_t>(i)] = 0.01 * i;
        RisCM.RisSez.Vmax[static_cast<size_t>(i)] = 10.0 + 0.0001 * i;
        RisCM.RisSez.VdMEL[static_cast<size_t>(i)] = 12.0 + 0.0001 * i;
    }
    {
        TfrmValNum f(nullptr, 5);
        Apri(&f);
        if (f.VSGrid1->DataRowCount() != n || Cella(f.VSGrid1, 4, n) != ToStrUM(RisCM.RisSez.VdMEL.back(), UDIM, 2)) {
            state.SkipWithError("the table does not show the values along the profile");
            return;
        }
    }
    for (auto _ : state) {
        TfrmValNum f(nullptr, 5);
        Apri(&f);
    }
}
BENCHMARK(BM_AperturaValoriProfilo)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AperturaValoriProgetto(benchmark::State& state)
{
    Applicazione();
    const int n = static_cast<int>(state.range(0));
    Lista<double> v;
    unsigned s = 12345;
    for (int i = 0; i < n; ++i) {
        s = s * 1103515245u + 12345u;
        v.Add(20.0 * ((s >> 8) & 0xFFFF) / 65535.0);
    }
    {
        TfrmValoriSez f(nullptr, nullptr, nullptr, v, 5);
        Apri(&f);
        if (f.VSGrid1->DataRowCount() != n || f.Logica().xp != ParametriProgetto(v) ||
            Cella(f.VSGrid1, 2, n) != ToStrUM(v[n - 1], UDIM, 2)) {
            state.SkipWithError("the window does not show the design values of the list");
            return;
        }
    }
    for (auto _ : state) {
        TfrmValoriSez f(nullptr, nullptr, nullptr, v, 5);
        Apri(&f);
    }
}
BENCHMARK(BM_AperturaValoriProgetto)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
