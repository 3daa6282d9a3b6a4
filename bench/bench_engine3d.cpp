// The 3D engine on a probabilistic analysis.
//
// Anchor slope: a 35-degree plane dropping 140 m over x = 0 ... 200 m, then level to x = 498 m,
// as a grid of 250 x 201 spot heights 2 m apart (about 99 600 elements), friction 30 degrees,
// Kn 0.4, Kt 0.85; 20 000 launches from the top (start point and speed drawn in a box; the
// velocity points down the slope). The launches run through the engine as the analysis run
// does, element results included; the counters give trajectories and steps per second.
//
// Scaling: the same short slope (35 degrees over 28 m, then level) meshed 2 m apart over a
// terrain of about 1 000 and about 1 000 000 elements; the blocks take the same paths, so the
// time per step shows what the size of the terrain costs.
//
// Memory: the element results (per-element sample lists) after 100 000 launches on the anchor.
//
// Every case first checks that the indexed engine gives the plain engine's trajectories bit for
// bit on a share of the launches.

#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Posizione.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Random.h"
#include "simulation/U_DinamicaPunto.h"
#include "simulation/U_Risultati.h"
#include "tests/simulation/Terreno3DProva.h"

#include "MemoriaHeap.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr uint64_t SEME = 0x56534C4950ULL;
const int LANCI_CONTROLLO = getenv("VS_CONTROLLO") ? atoi(getenv("VS_CONTROLLO")) : 200;

// The terrain: nx x ny spot heights 2 m apart, a 35-degree slope down to xPiede, level beyond.
void Terreno(int nx, int ny, double xPiede)
{
    prova3d::AzzeraProgetto3D();
    const double pendenza = std::tan(35.0 * 3.141592653589793 / 180.0);
    ScriptedMessageBoxes box;
    prova3d::Griglia(nx, ny, 2.0, cPointR(0, 0), [&](double x, double) { return -pendenza * std::min(x, xPiede); });
    prova3d::Intervalli({0.4, 0.4}, {0.85, 0.85}, {30.0, 30.0});
}

// Launches from the top: x in [0.5, 2.5], y in [y0, y0 + dy], 1 m above the crest's height,
// speed down the slope in [1, 3] m/s.
cGestionePosizione Posizioni(double y0, double dy)
{
    cGestionePosizione gp;
    cPosizione p;
    p.Punto = cPoint3D(0.5, y0, 1.0);
    p.NPassi[0] = 1;
    p.NPassi[1] = 1;
    p.Passi = cPoint3D(2.0, dy, 0.0);
    p.Velocita = cPoint3D(1.0, 0.0, 0.0);
    p.NPassiV[0] = 1;
    p.PassiV = cPoint3D(2.0, 0.0, 0.0);
    p.Masso.Peso = 2000.0;
    gp.Add(p);
    return gp;
}

cOpzAnalisi Probabilistica()
{
    cOpzAnalisi o;
    o.TipoAnalisi = 1;
    return o;
}

// Launch j through engine m, as the run does.
cTraiettoria Lancio(cDinamicaPunto& m, int j)
{
    VSSrand(VSTrajectorySeed(SEME, 0, j));
    const cPoint3D p = m.GetRandomPosition(0);
    const cPoint3D v = m.GetRandomVelocita(0);
    return m.Calcola3D(p, v, cPoint3D(0.0, 0.0, -GRAVITA), p, 0);
}

bool StessiBit(const cTraiettoria& a, const cTraiettoria& b)
{
    if (a.N3D() != b.N3D() || a.Esito != b.Esito || a.Tempo != b.Tempo || a.Xmax != b.Xmax)
        return false;
    for (int k = 0; k < a.N3D(); k++) {
        const cParabola3D& p = a.Parabole3D[static_cast<size_t>(k)];
        const cParabola3D& q = b.Parabole3D[static_cast<size_t>(k)];
        if (std::memcmp(&p.P0, &q.P0, sizeof p.P0) != 0 || std::memcmp(&p.P1, &q.P1, sizeof p.P1) != 0 ||
            std::memcmp(&p.V1, &q.V1, sizeof p.V1) != 0 || p.t1 != q.t1 || p.TipoMoto != q.TipoMoto)
            return false;
    }
    return true;
}

// The indexed engine agrees with the plain one on the first launches.
bool Verifica(const cGestionePosizione& gp, int lanci)
{
    cDinamicaPunto veloce(&Profilo3D, gp, Probabilistica());
    cDinamicaPunto semplice(&Profilo3D, gp, Probabilistica());
    semplice.UsaIndiceElementi = false;
    for (int j = 0; j < lanci; j++)
        if (!StessiBit(Lancio(veloce, j), Lancio(semplice, j)))
            return false;
    return true;
}

// Times the launches; counters per second of trajectories and of steps, time per step.
void Lanci(benchmark::State& state, const cGestionePosizione& gp, int lanci)
{
    int64_t passi = 0, traiettorie = 0, ok = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RisCM.Azzera();
        RisCM.RisEle.assign(static_cast<size_t>(Profilo3D.NElementi()), cRisElemento());
        cDinamicaPunto m(&Profilo3D, gp, Probabilistica());
        state.ResumeTiming();
        for (int j = 0; j < lanci; j++) {
            const cTraiettoria t = Lancio(m, j);
            passi += t.N3D();
            ok += t.Esito == ESITO_OK;
            traiettorie++;
        }
    }
    state.counters["traiettorie/s"] = benchmark::Counter(static_cast<double>(traiettorie), benchmark::Counter::kIsRate);
    state.counters["passi/s"] = benchmark::Counter(static_cast<double>(passi), benchmark::Counter::kIsRate);
    state.counters["s/passo"] =
        benchmark::Counter(static_cast<double>(passi), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["passi/traiettoria"] = static_cast<double>(passi) / static_cast<double>(traiettorie);
    state.counters["esito_ok"] = static_cast<double>(ok) / static_cast<double>(traiettorie);
    state.counters["elementi"] = Profilo3D.NElementi();
}

void BM_Pendio35(benchmark::State& state)
{
    Terreno(250, 201, 200.0);
    const cGestionePosizione gp = Posizioni(getenv("VS_Y0") ? atof(getenv("VS_Y0")) : 100.0, 200.0);
    if (!Verifica(gp, LANCI_CONTROLLO)) {
        state.SkipWithError("indexed and plain engines disagree");
        return;
    }
    Lanci(state, gp, getenv("VS_LANCI") ? atoi(getenv("VS_LANCI")) : 20000);
}
BENCHMARK(BM_Pendio35)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DimensioneTerreno(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Terreno(n, n, 28.0);
    const cGestionePosizione gp = Posizioni(20.0, 4.0);
    if (!Verifica(gp, n > 100 ? 3 : LANCI_CONTROLLO)) {
        state.SkipWithError("indexed and plain engines disagree");
        return;
    }
    Lanci(state, gp, 5000);
}
BENCHMARK(BM_DimensioneTerreno)->Arg(23)->Arg(708)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MemoriaRisultatiElementi(benchmark::State& state)
{
    Terreno(250, 201, 200.0);
    const cGestionePosizione gp = Posizioni(100.0, 200.0);
    double mb = 0.0, campioni = 0.0;
    for (auto _ : state) {
        RisCM.Azzera();
        const int64_t prima = HeapInUso();
        RisCM.RisEle.assign(static_cast<size_t>(Profilo3D.NElementi()), cRisElemento());
        cDinamicaPunto m(&Profilo3D, gp, Probabilistica());
        for (int j = 0; j < 100000; j++)
            (void)Lancio(m, j);
        mb = static_cast<double>(HeapInUso() - prima) / 1e6;
        campioni = 0.0;
        for (const cRisElemento& e : RisCM.RisEle)
            campioni += e.ListaV.count;
    }
    state.counters["MB_risultati_elementi"] = mb;
    state.counters["passaggi"] = campioni;
}
BENCHMARK(BM_MemoriaRisultatiElementi)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
