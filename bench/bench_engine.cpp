// The 2D engine on a probabilistic analysis: 10 000 launches over a 60-side profile with two
// barriers, and over the same slope drawn with 6 000 sides. Each case first checks that the side
// index gives the plain scan's trajectories bit for bit, then times the launches; the counters
// give trajectories and steps per second and the time per step.

#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Posizione.h"
#include "platform/U_Random.h"
#include "simulation/U_DinamicaPunto.h"
#include "tests/simulation/ProgettoProva.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int LANCI = 10000;
constexpr int LANCI_CONTROLLO = 40;

// A slope from 0 to 600 m: steep rock, a cliff band and a gentle toe, drawn with n sides; two
// barriers at the foot of the cliff band, the first low enough for some blocks to fly over it.
cProfilo Pendio(int n)
{
    std::vector<cPointR> punti;
    for (int i = 0; i <= n; i++) {
        const double x = 600.0 * i / n;
        double y = 0.0;
        if (x < 200)
            y = 380 - 1.2 * x;
        else if (x < 260)
            y = 140 - 1.8 * (x - 200);
        else
            y = 32 - 0.08 * (x - 260);
        // Relief that the coarse and the fine drawing share.
        y += 3.0 * std::sin(x / 17.0);
        punti.push_back({x, y});
    }
    cProfilo p = prova::Pendio(punti, prova::Ranges{{0.28, 0.38}, {0.75, 0.85}, {30, 35}});
    p.Barriere = {prova::Barriera(266.3, 1, 0.2), prova::Barriera(272.7, 5, 0.2)};
    return p;
}

cGestionePosizione Posizioni()
{
    cGestionePosizione gp;
    cPosizione p;
    p.Punto = cPoint3D(10, 0, 375);
    p.NPassi[0] = 20;
    p.Passi = cPoint3D(1, 0, 0);
    p.NPassi[2] = 4;
    p.Passi.z = 0.5;
    p.Velocita = cPoint3D(0.5, 0, 0);
    p.NPassiV[0] = 10;
    p.PassiV = cPoint3D(0.3, 0, 0.2);
    p.NPassiV[2] = 5;
    gp.Add(p);
    return gp;
}

// One launch of the run: reseeded, start drawn, trajectory computed.
cTraiettoria Lancio(cDinamicaPunto& m, int j)
{
    VSSrand(VSTrajectorySeed(0x56534C4950ULL, 0, j));
    const cPoint3D p = m.GetRandomPosition(0);
    const cPoint3D v = m.GetRandomVelocita(0);
    return m.Calcola({p.x, p.z}, {v.x, v.z}, {0, -GRAVITA}, 0);
}

void BM_Analisi(benchmark::State& state)
{
    const int lati = static_cast<int>(state.range(0));
    const bool indice = state.range(1) != 0;
    const int lanci = indice ? LANCI : LANCI_CONTROLLO;
    OpzAna = cOpzAnalisi();
    OpzAna.TipoAnalisi = 1;
    const cProfilo pr = Pendio(lati);
    const cGestionePosizione gp = Posizioni();
    cDinamicaPunto m(pr, gp, OpzAna);
    m.UsaIndiceLati = indice;

    // The index must give the plain scan's results.
    {
        cDinamicaPunto semplice(pr, gp, OpzAna);
        semplice.UsaIndiceLati = false;
        cDinamicaPunto veloce(pr, gp, OpzAna);
        for (int j = 0; j < LANCI_CONTROLLO; j++)
            if (!prova::StessiBit(Lancio(veloce, j), Lancio(semplice, j))) {
                state.SkipWithError("the side index differs from the plain scan");
                return;
            }
    }

    int64_t traiettorie = 0, passi = 0, barriera[2] = {0, 0};
    for (auto _ : state) {
        for (int j = 0; j < lanci; j++) {
            const cTraiettoria t = Lancio(m, j);
            passi += t.N2D();
            if (t.Barriera == 0 || t.Barriera == 1)
                barriera[t.Barriera]++;
            benchmark::DoNotOptimize(t.Tempo);
        }
        traiettorie += lanci;
    }
    state.counters["barriera1"] = static_cast<double>(barriera[0]);
    state.counters["barriera2"] = static_cast<double>(barriera[1]);
    state.counters["lati"] = m.NLati();
    state.counters["traiettorie/s"] = benchmark::Counter(static_cast<double>(traiettorie),
                                                         benchmark::Counter::kIsRate);
    state.counters["passi/s"] =
        benchmark::Counter(static_cast<double>(passi), benchmark::Counter::kIsRate);
    state.counters["passi/traiettoria"] =
        static_cast<double>(passi) / static_cast<double>(traiettorie);
    state.counters["s/passo"] = benchmark::Counter(
        static_cast<double>(passi), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

// Indexed run: 10 000 launches; plain scan: 40 launches for comparison.
BENCHMARK(BM_Analisi)
    ->ArgNames({"lati", "indice"})
    ->Args({60, 1})
    ->Args({6000, 1})
    ->Args({60, 0})
    ->Args({6000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
