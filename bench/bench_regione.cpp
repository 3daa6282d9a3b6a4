// A region with a long wavy outer boundary and 20 small holes: joining the holes into one
// outline (the plain bridge search against the indexed one) and the section properties.
// Each case checks that the two searches give the same outline before it times.

#include "linalg/U_Matrice.h"
#include "regions/U_Regione.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// n outer vertices on a wavy circle of radius about 100, and a 5 x 4 grid of octagonal holes.
cRegione Regione(int n)
{
    const cPointR c(2000.0, 3000.0);
    cRegione r;
    cPoligono esterno;
    for (int i = 0; i < n; ++i) {
        const double t = 2.0 * kPi * i / n;
        const double raggio = 100.0 + 3.0 * std::sin(37.0 * t);
        esterno.Add(c + cPointR(raggio * std::cos(t), raggio * std::sin(t)), 0);
    }
    r.AddPol(esterno);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) {
            const cPointR o = c + cPointR(-48.0 + 24.0 * i, -36.0 + 24.0 * j);
            cPoligono foro;
            for (int k = 0; k < 8; ++k) {
                const double t = 2.0 * kPi * k / 8 + 0.1 * (i + j);
                foro.Add(o + cPointR(5.0 * std::cos(t), 5.0 * std::sin(t)), 0);
            }
            r.AddPol(foro);
        }
    return r;
}

bool Uguali(const cPoligono& a, const cPoligono& b)
{
    if (a.NPoint() != b.NPoint() || a.NPoint() == 0)
        return false;
    for (int i = 0; i < a.NPoint(); ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}

void BM_UnisciForiSemplice(benchmark::State& state)
{
    const cRegione r = Regione(static_cast<int>(state.range(0)));
    if (!Uguali(r.Poligono(), r.PoligonoIndicizzato())) {
        state.SkipWithError("the two bridge searches disagree");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(r.Poligono());
}
BENCHMARK(BM_UnisciForiSemplice)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_UnisciForiIndicizzato(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const cRegione r = Regione(n);
    int esito = 0;
    const cPoligono W = r.PoligonoIndicizzato(&esito);
    // The plain search takes minutes beyond a thousand vertices: there the outline is checked
    // for its area and for every hole vertex instead.
    if (n <= 1000 && !Uguali(r.Poligono(), W)) {
        state.SkipWithError("the two bridge searches disagree");
        return;
    }
    bool completo = esito == 1 && std::fabs(W.Area() - r.Area()) <= 1e-9 * r.Area();
    for (int h = 1; h < r.Npol() && completo; ++h)
        for (int k = 0; k < r[h].NPoint() && completo; ++k)
            completo = W.PuntoEsiste(r[h][k]) >= 0;
    if (!completo) {
        state.SkipWithError("the joined outline does not cover the region");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(r.PoligonoIndicizzato());
    state.counters["vertici"] = W.NPoint();
}
BENCHMARK(BM_UnisciForiIndicizzato)->Arg(250)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ProprietaSezione(benchmark::State& state)
{
    const cRegione r = Regione(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        cPointR g;
        const Matrice K = r.MatriceRigidezza(g);
        benchmark::DoNotOptimize(K[1][1]);
        benchmark::DoNotOptimize(r.MomentiBaricentro(&g, nullptr, nullptr, 1, 0));
    }
}
BENCHMARK(BM_ProprietaSezione)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
