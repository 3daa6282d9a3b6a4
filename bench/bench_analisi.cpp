// The analysis run as the program runs it (trajectories, replay file, elaboration) on one
// thread and on all the machine's threads.
//
// Example: the 3D example project (examples/Esempio3D.vsl, the valley side) with 100 000
// probabilistic launches: its release position keeps its box of start points and velocities,
// split into more launches.
//
// Anchor slope: the anchor slope of bench_engine3d (a 35-degree plane over 200 m, then level;
// about 99 600 elements) with 20 000 launches from the top.
//
// VS_LANCI changes the number of launches of both, VS_THREADS_TUTTI the threads of the all-threads
// case, VS_CARTELLA the folder of the scratch project (default /tmp; the replay file of
// 100 000 launches of the example takes about 2.7 GB); the counters give trajectories per second.
// Each case checks first that a short run on all threads leaves the one-thread run's results.

#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "project/U_FileDati.h"
#include "project/U_StatusFile.h"
#include "simulation/U_Analisi.h"
#include "simulation/U_Risultati.h"
#include "tests/model/RecordTest.h"
#include "tests/simulation/Terreno3DProva.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace {

int Lanci(int predefiniti) { return getenv("VS_LANCI") ? atoi(getenv("VS_LANCI")) : predefiniti; }

// The 3D example with its first position's grid split into nx x ny launches over the same box.
bool Esempio3D(int lanci)
{
    prova3d::AzzeraProgetto3D();
    const std::string marker = std::string(VS_SOURCE_DIR) + "/examples/Esempio3D.vsl";
    int vecchio = 0;
    if (StatFile.ReadFromFile(marker) != 1 || ReadData(marker, vecchio) != 1 || gPosMassi.Count() < 1)
        return false;
    cPosizione& p = gPosMassi[0];
    const int ny = 1000, nx = std::max(1, lanci / ny);
    p.Passi.x *= static_cast<double>(p.NPassi[0]) / std::max(1, nx - 1);
    p.Passi.y *= static_cast<double>(p.NPassi[1]) / (ny - 1);
    p.NPassi[0] = nx - 1;
    p.NPassi[1] = ny - 1;
    if (lanci < ny) {
        p.NPassi[0] = 0;
        p.NPassi[1] = lanci - 1;
    }
    return true;
}

// The anchor slope of bench_engine3d with `lanci` launches from the top (a multiple of 4): the
// same box of start points (x in [0.5, 2.5], y in [100, 300]) and speeds ([1, 3] m/s).
bool Pendio35(int lanci)
{
    static bool terreno = false;
    if (!terreno) {
        prova3d::AzzeraProgetto3D();
        const double pendenza = std::tan(35.0 * 3.141592653589793 / 180.0);
        ScriptedMessageBoxes box;
        if (!prova3d::Griglia(250, 201, 2.0, cPointR(0, 0), [&](double x, double) { return -pendenza * std::min(x, 200.0); }))
            return false;
        prova3d::Intervalli({0.4, 0.4}, {0.85, 0.85}, {30.0, 30.0});
        terreno = true;
    }
    const int ny = std::max(2, lanci / 4);
    cPosizione p;
    p.Punto = cPoint3D(0.5, 100.0, 1.0);
    p.NPassi[0] = 1;
    p.NPassi[1] = ny - 1;
    p.Passi = cPoint3D(2.0, 200.0 / (ny - 1), 0.0);
    p.Velocita = cPoint3D(1.0, 0.0, 0.0);
    p.NPassiV[0] = 1;
    p.PassiV = cPoint3D(2.0, 0.0, 0.0);
    p.Masso.Peso = 2000.0;
    gPosMassi.Delete();
    gPosMassi.Add(p);
    OpzAna.TipoAnalisi = 1;
    OpzAna.VarPosizione = 1;
    OpzAna.VarVelocita = 1;
    return true;
}

// One run on `thread` threads into a scratch project folder; the results' bytes when asked.
bool Esegui(int thread, vstest::Bytes* risultati = nullptr)
{
    setenv("VS_THREADS", std::to_string(thread).c_str(), 1);
    std::string modello = std::string(getenv("VS_CARTELLA") ? getenv("VS_CARTELLA") : "/tmp") + "/vs_bench_analisi_XXXXXX";
    const char* cartella = mkdtemp(modello.data());
    const bool ok = cartella != nullptr && EseguiAnalisi(cartella) == EsitoAnalisi::Eseguita;
    if (risultati != nullptr)
        *risultati = vstest::Written(RisCM);
    if (cartella != nullptr) {
        std::error_code ec;
        std::filesystem::remove_all(cartella, ec);
    }
    unsetenv("VS_THREADS");
    return ok;
}

// Times runs on state.range(0) threads (0: all) of the project prepared by prepara(lanci).
void Analisi(benchmark::State& state, const std::function<bool(int)>& prepara, int lanci)
{
    int thread = static_cast<int>(state.range(0));
    if (thread <= 0)
        thread = getenv("VS_THREADS_TUTTI") ? atoi(getenv("VS_THREADS_TUTTI"))
                                            : static_cast<int>(std::thread::hardware_concurrency());
    vstest::Bytes uno, molti;
    if (!prepara(std::min(lanci, 200)) || !Esegui(1, &uno) || !Esegui(thread, &molti) || uno != molti) {
        state.SkipWithError("the run on all threads differs from the one-thread run");
        return;
    }
    if (!prepara(lanci)) {
        state.SkipWithError("project not prepared");
        return;
    }
    int64_t traiettorie = 0;
    for (auto _ : state) {
        if (!Esegui(thread)) {
            state.SkipWithError("run failed");
            return;
        }
        traiettorie += RisCM.NTraiettorie();
    }
    state.counters["thread"] = thread;
    state.counters["traiettorie/s"] = benchmark::Counter(static_cast<double>(traiettorie), benchmark::Counter::kIsRate);
    RisCM.Azzera();
}

void BM_Esempio3D(benchmark::State& state) { Analisi(state, Esempio3D, Lanci(100000)); }
BENCHMARK(BM_Esempio3D)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_Pendio35(benchmark::State& state) { Analisi(state, Pendio35, Lanci(20000)); }
BENCHMARK(BM_Pendio35)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
