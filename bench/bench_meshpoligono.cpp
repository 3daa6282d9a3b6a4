// Clean-up of raw quadrilateral-dominant meshes (ManipolaMesh), plain and indexed forms.
#include "meshing/U_MeshPoligono.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Raw mesh of n x n unit squares; every seventh square is given as two triangles and the nodes
// of one column are repeated 1e-5 away, so the clean-up has merges and triangles to handle.
void Grezza(MeshPoligono& m, int n)
{
    m.AllocaVarFem(n * n + n * n / 7, (n + 1) * (n + 2));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const double x0 = i == n / 2 ? i + 1e-5 : i, x1 = i + 1, y0 = j, y1 = j + 1;
            if ((i + j * n) % 7 == 3) {
                cPoligono a(3), b(3);
                a.Add(cPointR(x0, y0)), a.Add(cPointR(x1, y0)), a.Add(cPointR(x1, y1));
                b.Add(cPointR(x0, y0)), b.Add(cPointR(x1, y1)), b.Add(cPointR(x0, y1));
                m.AddElemento(a);
                m.AddElemento(b);
            } else {
                cPoligono q(4);
                q.Add(cPointR(x0, y0)), q.Add(cPointR(x1, y0)), q.Add(cPointR(x1, y1)), q.Add(cPointR(x0, y1));
                m.AddElemento(q);
            }
        }
}

void Pulizia(benchmark::State& state, int n, int indicizzato)
{
    const cPoligono p(cPointR(0, 0), cPointR(n, n));
    const double d = 1.0;
    int elementi = 0, esito = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MeshPoligono m(p, n, &d);
        m.SetIndicizzato(indicizzato);
        Grezza(m, n);
        elementi = m.nElementi();
        state.ResumeTiming();
        esito = m.ManipolaMesh();
        benchmark::DoNotOptimize(esito);
    }
    state.counters["elementi"] = elementi;
    state.counters["esito"] = esito;
}

// 93 x 93 squares with their triangles: about 10^4 elements; 295 x 295: about 10^5.
constexpr int N1e4 = 93;
constexpr int N1e5 = 295;

} // namespace

BENCHMARK_CAPTURE(Pulizia, semplice_1e4, N1e4, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Pulizia, indicizzato_1e4, N1e4, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pulizia, indicizzato_1e5, N1e5, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
// The plain form at 10^5 elements sorts by bubble passes and scans all nodes and elements per
// lookup: it runs only when VS_BENCH_LENTI is set.
namespace {
const bool registrato = [] {
    if (std::getenv("VS_BENCH_LENTI") != nullptr)
        benchmark::RegisterBenchmark("Pulizia/semplice_1e5", [](benchmark::State& s) {
            Pulizia(s, N1e5, 0);
        })->Unit(benchmark::kMillisecond)->Iterations(1);
    return true;
}();
} // namespace
