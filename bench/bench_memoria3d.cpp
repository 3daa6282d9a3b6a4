// Peak memory of a 3D analysis run.
//
// The anchor slope of bench_engine3d (a 35-degree plane dropping 140 m over x = 0 ... 200 m,
// then level to x = 498 m, 250 x 201 spot heights 2 m apart, about 99 600 elements), analysed
// as the program does (EseguiAnalisi: every launch stored with its arcs, the element results,
// the elaboration with the default automatic sampling sections), with 20 000 and then 100 000
// probabilistic launches from the top. Counters: the peak of the heap in use during the run and
// the peak resident size of the process so far (getrusage; the runs go in increasing size, so
// each figure is that of its own run), both in MB, and the trajectories' arcs.

#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Posizione.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "simulation/U_Analisi.h"
#include "simulation/U_Risultati.h"
#include "tests/simulation/Terreno3DProva.h"

#include "MemoriaHeap.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>

namespace {

double PiccoResidenteMB()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}

// The terrain and one grid position at the top whose box of start points and speeds is that of
// bench_engine3d (x in [0.5, 2.5], y in [100, 300], 1 m above the crest, speed down the slope in
// [1, 3] m/s), split into nx x 200 launches.
void Progetto(int nx)
{
    prova3d::AzzeraProgetto3D();
    // The default sampling options: automatic sections along straight lines.
    OpzCamp = cOpzCampionatura();
    const double pendenza = std::tan(35.0 * 3.141592653589793 / 180.0);
    ScriptedMessageBoxes box;
    prova3d::Griglia(250, 201, 2.0, cPointR(0, 0), [&](double x, double) { return -pendenza * std::min(x, 200.0); });
    prova3d::Intervalli({0.4, 0.4}, {0.85, 0.85}, {30.0, 30.0});
    Est.Min = cPointR(-10.0, -10.0);
    Est.Max = cPointR(510.0, 410.0);
    cPosizione p;
    p.Punto = cPoint3D(0.5, 100.0, 1.0);
    p.NPassi[0] = nx - 1;
    p.NPassi[1] = 199;
    p.Passi = cPoint3D(2.0 / (nx - 1), 200.0 / 199.0, 0.0);
    p.Velocita = cPoint3D(1.0, 0.0, 0.0);
    p.NPassiV[0] = 1;
    p.PassiV = cPoint3D(2.0, 0.0, 0.0);
    p.Masso.Peso = 2000.0;
    gPosMassi.Add(p);
    OpzAna = cOpzAnalisi();
    OpzAna.TipoAnalisi = 1;
}

void BM_PiccoMemoriaAnalisi3D(benchmark::State& state)
{
    const int lanci = static_cast<int>(state.range(0));
    // Two start velocities per start point.
    Progetto(lanci / 400);
    double heap = 0.0, rss = 0.0, archi = 0.0;
    for (auto _ : state) {
        AzzeraPiccoHeap();
        const int64_t prima = HeapInUso();
        const EsitoAnalisi esito = EseguiAnalisi();
        heap = static_cast<double>(PiccoHeap() - prima) / 1e6;
        rss = PiccoResidenteMB();
        if (esito != EsitoAnalisi::Eseguita) {
            state.SkipWithError("the analysis did not run");
            return;
        }
        archi = 0.0;
        for (const cTraiettoria& t : RisCM.Traiettorie)
            archi += t.N3D();
    }
    state.counters["traiettorie"] = RisCM.NTraiettorie();
    state.counters["archi"] = archi;
    state.counters["MB_picco_heap"] = heap;
    state.counters["MB_picco_residente"] = rss;
    prova3d::AzzeraProgetto3D();
}
BENCHMARK(BM_PiccoMemoriaAnalisi3D)->Arg(20000)->Arg(100000)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
