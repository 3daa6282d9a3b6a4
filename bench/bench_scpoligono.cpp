// One general split step of a polygon of n vertices: the search for the best admissible chord,
// then the cut with points on the chord. The plain search checks every pair of vertices against
// the whole outline and scores it by building its two pieces (it grows as n³); the indexed search
// bounds each pair's score from prefix sums and scores in full only the pairs that can win.

#include "regions/U_ScPoligono.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

// A wavy closed outline of n vertices: no real corners, so the step cuts along a chord.
cPoligono Ondulato(int n)
{
    cPoligono p;
    for (int i = 0; i < n; ++i) {
        const double t = 2.0 * std::numbers::pi * i / n;
        const double r = 100.0 + 8.0 * std::sin(5.0 * t);
        p.Add(cPointR(r * std::cos(t), r * std::sin(t)), 0);
    }
    return p;
}

void BM_ScomponiCorda(benchmark::State& state)
{
    const cPoligono p = Ondulato(static_cast<int>(state.range(0)));
    // Check before timing: the step cuts along a chord into two pieces of the whole area.
    {
        cScPoligono s(p);
        cPoligono a;
        cPoligono b;
        cPoligono c;
        s.Scomponi(10.0, &a, &b, &c);
        if (a.Null() || b.Null() || !c.Null() ||
            std::fabs(a.Area() + b.Area() - p.Area()) > 1e-9 * p.Area()) {
            state.SkipWithError("the split does not cover the polygon");
            return;
        }
    }
    for (auto _ : state) {
        cScPoligono s(p);
        cPoligono a;
        cPoligono b;
        cPoligono c;
        s.Scomponi(10.0, &a, &b, &c);
        benchmark::DoNotOptimize(a.NPoint());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

// The two chord searches alone; both must choose the same chord.
template <bool indicizzata>
void BM_CercaCorda(benchmark::State& state)
{
    const cScPoligono s(Ondulato(static_cast<int>(state.range(0))));
    TPoint c;
    for (auto _ : state) {
        c = indicizzata ? s.CercaCordaIndicizzata() : s.CercaCordaAmmessa();
        benchmark::DoNotOptimize(c.x);
    }
    // The chord chosen, to compare the two searches.
    state.counters["i"] = c.x;
    state.counters["j"] = c.y;
    state.SetComplexityN(state.range(0));
}

void BM_CercaCordaPiana(benchmark::State& state)
{
    BM_CercaCorda<false>(state);
}

void BM_CercaCordaIndicizzata(benchmark::State& state)
{
    BM_CercaCorda<true>(state);
}

BENCHMARK(BM_ScomponiCorda)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_CercaCordaPiana)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity(benchmark::oNCubed);
BENCHMARK(BM_CercaCordaIndicizzata)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity();
