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
//
// Sampling sections: on the anchor slope with 5 000 and 20 000 launches, the automatic sections
// along straight lines (2 m and 1 m subdivision and spacing) on 1 and 8 threads, against the
// engine's run without them: s_motore the run without sections, s_sezioni the elaboration of the
// sections alone, in seconds of wall time, and cpu_motore, cpu_sezioni the processor time of all
// the threads (which a busy machine does not stretch); semplice 1 times each section reading
// every trajectory again (the plain computation, which the grid of the sections' sides
// replaces). Each case checks first, on 300 launches, that the grid gives the plain
// computation's records.

#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "project/U_FileDati.h"
#include "project/U_StatusFile.h"
#include "simulation/U_Analisi.h"
#include "simulation/U_DinamicaPunto.h"
#include "simulation/U_Parallelo.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "simulation/U_SezCampionatura.h"
#include "tests/model/RecordTest.h"
#include "tests/simulation/Terreno3DProva.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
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

// The automatic sections of the last run, computed again the plain way: every section reads
// every trajectory (each section on a thread of its own, as before the grid). The seconds the
// plain way takes.
double SezioniSemplici()
{
    SezCamp.Delete(0);
    double alfa = 0.0;
    const cPoligono area = RisCM.AreaInteressata(&alfa);
    const cPointR c = gPosMassi.Baricentro(Des.TipoAnalisi);
    // The lines as GetRisSezRetta makes them: taken from a run of the grid, then computed again.
    cDinamicaPunto::GetRisSezRetta(c, area, alfa);
    std::vector<cSezCampionatura> sezioni;
    for (const cSezCampionatura& s : SezCamp.Sezioni)
        sezioni.emplace_back(s.Linea);
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<cPolilinea> piani;
    for (const cTraiettoria& t : RisCM.Traiettorie)
        piani.push_back(t.ToPolilinea());
    PerOgniInOrdine(
        static_cast<int>(sezioni.size()),
        [&](int i) { sezioni[static_cast<size_t>(i)].GetValoreCampionatura(RisCM.Traiettorie, piani, area); },
        [](int) {});
    const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    for (size_t i = 0; i < sezioni.size(); i++)
        SezCamp.Sezioni[i].Valori = std::move(sezioni[i].Valori);
    return secondi;
}

// Processor seconds of every thread of the process so far.
double SecondiCpu()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// The sections' records, for the check.
vstest::Bytes Sezioni()
{
    return vstest::Written(SezCamp);
}

// Args: launches, subdivision and spacing in decimetres, threads, semplice.
void BM_SezioniPendio35(benchmark::State& state)
{
    const int lanci = static_cast<int>(state.range(0));
    const double passo = static_cast<double>(state.range(1)) / 10.0;
    const int thread = static_cast<int>(state.range(2));
    const bool semplice = state.range(3) != 0;
    auto opzioni = [passo](int automatiche) {
        OpzCamp = cOpzCampionatura();
        OpzCamp.Automatiche = automatiche;
        OpzCamp.Forma = 1;
        OpzCamp.Suddivisione = OpzCamp.Distanza = passo;
    };
    // The check: the grid's records are the plain computation's.
    if (!Pendio35(300)) {
        state.SkipWithError("project not prepared");
        return;
    }
    opzioni(1);
    if (!Esegui(thread)) {
        state.SkipWithError("run failed");
        return;
    }
    const vstest::Bytes griglia = Sezioni();
    SezioniSemplici();
    if (Sezioni() != griglia || SezCamp.NPoint() == 0) {
        state.SkipWithError("the grid's sections differ from the plain computation's");
        return;
    }
    if (!Pendio35(lanci)) {
        state.SkipWithError("project not prepared");
        return;
    }
    double motore = 0.0, sezioni = 0.0, cpuMotore = 0.0, cpuSezioni = 0.0;
    int tratti = 0;
    for (auto _ : state) {
        opzioni(0);
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = SecondiCpu();
        if (!Esegui(thread)) {
            state.SkipWithError("run failed");
            return;
        }
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = SecondiCpu();
        opzioni(1);
        setenv("VS_THREADS", std::to_string(thread).c_str(), 1);
        if (semplice) {
            sezioni = SezioniSemplici();
        } else {
            cDinamicaPunto::GetRisultatiSezioni();
            sezioni = std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count();
        }
        unsetenv("VS_THREADS");
        motore = std::chrono::duration<double>(t1 - t0).count();
        cpuMotore = c1 - c0;
        cpuSezioni = SecondiCpu() - c1;
        state.SetIterationTime(motore + sezioni);
    }
    for (const cSezCampionatura& s : SezCamp.Sezioni)
        tratti += s.Linea.NPoint() - 1;
    state.counters["thread"] = thread;
    state.counters["s_motore"] = motore;
    state.counters["s_sezioni"] = sezioni;
    state.counters["cpu_motore"] = cpuMotore;
    state.counters["cpu_sezioni"] = cpuSezioni;
    state.counters["sezioni"] = SezCamp.NPoint();
    state.counters["tratti"] = tratti;
    SezCamp.Azzera();
    RisCM.Azzera();
}
BENCHMARK(BM_SezioniPendio35)
    ->ArgNames({"lanci", "passo_dm", "thread", "semplice"})
    ->Args({5000, 20, 1, 0})->Args({20000, 20, 1, 0})->Args({5000, 10, 1, 0})->Args({20000, 10, 1, 0})
    ->Args({5000, 20, 8, 0})->Args({20000, 20, 8, 0})->Args({5000, 10, 8, 0})->Args({20000, 10, 8, 0})
    ->Args({5000, 20, 1, 1})->Args({20000, 20, 8, 1})->Args({20000, 10, 8, 1})
    ->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

} // namespace
