// Removal of near spot heights at 10^4, 10^5 and 10^6 random points (a tenth of them within
// the distance of another).

#include "geometry/U_PuntiVicini.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

Lista<cPoint3D> Nuvola(int n)
{
    std::mt19937_64 g(7);
    const double lato = std::sqrt(static_cast<double>(n)) * 2.0; // about one point per 4 m2
    std::uniform_real_distribution<double> u(0.0, lato);
    Lista<cPoint3D> p;
    p.Resize(n);
    for (int i = 0; i < n; ++i) p[i] = cPoint3D(u(g), u(g), u(g) * 0.01);
    for (int i = 0; i < n / 10; ++i) p[n - 1 - i] = cPoint3D(p[i].x + 0.02, p[i].y, 0.0);
    return p;
}

void BM_EliminaPuntiVicini(benchmark::State& s)
{
    const Lista<cPoint3D> base = Nuvola(static_cast<int>(s.range(0)));
    for (auto _ : s) {
        s.PauseTiming();
        Lista<cPoint3D> p = base;
        s.ResumeTiming();
        benchmark::DoNotOptimize(EliminaPuntiVicini(p, 0.05));
    }
    s.SetComplexityN(s.range(0));
}
BENCHMARK(BM_EliminaPuntiVicini)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

void BM_EliminaPuntiViciniSemplice(benchmark::State& s)
{
    const Lista<cPoint3D> base = Nuvola(static_cast<int>(s.range(0)));
    for (auto _ : s) {
        s.PauseTiming();
        Lista<cPoint3D> p = base;
        s.ResumeTiming();
        benchmark::DoNotOptimize(EliminaPuntiViciniSemplice(p, 0.05));
    }
}
BENCHMARK(BM_EliminaPuntiViciniSemplice)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
