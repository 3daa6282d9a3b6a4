// Noding of a segment network and the incidence searches of a polygon list: the indexed searches
// against the plain pairwise scans. Each case first checks that both give the same result.

#include "geometry/U_ListaSeg.h"
#include "polygons/U_ListaPol.h"

#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <vector>

namespace {

// n random segments on projected coordinates, up to three spacings long, so that each crosses a
// few others; some chained end to start, some repeated reversed.
ListaSeg Rete(int n, bool indici)
{
    std::mt19937 g(11);
    const double lato = 10.0 * std::sqrt(static_cast<double>(n));
    std::uniform_real_distribution<double> pos(0.0, lato);
    std::uniform_real_distribution<double> dir(-30.0, 30.0);
    ListaSeg l;
    l.UsaIndici = indici;
    for (int k = 0; k < n; ++k) {
        cPointR a(512000.0 + pos(g), 5123000.0 + pos(g));
        if (k % 10 == 3 && l.count > 0)
            a = l.Last()->P2;   // chains of segments
        const cPointR b = a + cPointR(dir(g), dir(g));
        if (k % 50 == 7 && l.count > 0) {
            l.Add(l.Last()->Inverso());
            continue;
        }
        l.Add(cSegmento(a, b));
    }
    return l;
}

// A grid of side x side unit squares, every tenth split into two triangles.
ListaPol Maglie(int lato, bool indici)
{
    ListaPol l;
    l.UsaIndici = indici;
    for (int i = 0; i < lato; ++i)
        for (int j = 0; j < lato; ++j) {
            const double x = 512000.0 + i, y = 5123000.0 + j;
            cPoligono p;
            if ((i + j) % 10 == 0) {
                for (cPointR v : {cPointR(x, y), cPointR(x + 1, y), cPointR(x, y + 1)})
                    p.Add(v, 0);
                l.Add(p);
                cPoligono q;
                for (cPointR v : {cPointR(x + 1, y), cPointR(x + 1, y + 1), cPointR(x, y + 1)})
                    q.Add(v, 0);
                l.Add(q);
                continue;
            }
            for (cPointR v : {cPointR(x, y), cPointR(x + 1, y), cPointR(x + 1, y + 1), cPointR(x, y + 1)})
                p.Add(v, 0);
            l.Add(p);
        }
    return l;
}

bool Uguali(const ListaSeg& a, const ListaSeg& b)
{
    if (a.count != b.count)
        return false;
    for (int i = 0; i < a.count; ++i)
        if (!(a[i]->P1 == b[i]->P1) || !(a[i]->P2 == b[i]->P2))
            return false;
    return true;
}

// The plain noding of a network, computed once per size.
const ListaSeg& NodiSemplici(int n)
{
    static std::map<int, ListaSeg> cache;
    auto it = cache.find(n);
    if (it == cache.end())
        it = cache.emplace(n, Rete(n, false).Dividi()).first;
    return it->second;
}

void BM_NodiIndicizzati(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const ListaSeg rete = Rete(n, true);
    if (!Uguali(rete.Dividi(), NodiSemplici(n))) {
        state.SkipWithError("the indexed noding differs from the plain one");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(rete.Dividi());
    state.counters["pezzi"] = NodiSemplici(n).count;
    state.SetComplexityN(n);
}

void BM_NodiSemplici(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const ListaSeg rete = Rete(n, false);
    NodiSemplici(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(rete.Dividi());
    state.SetComplexityN(n);
}

void BM_IntersezioniIndicizzate(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const ListaSeg rete = Rete(n, true);
    const LPointR a = rete.GetIntersezioni(0), b = Rete(n, false).GetIntersezioni(0);
    if (!(a.count == b.count && std::equal(a.begin(), a.end(), b.begin()))) {
        state.SkipWithError("the indexed crossings differ from the plain ones");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(rete.GetIntersezioni(0));
    state.counters["incroci"] = a.count;
    state.SetComplexityN(n);
}

void BM_IntersezioniSemplici(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const ListaSeg rete = Rete(n, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(rete.GetIntersezioni(0));
    state.SetComplexityN(n);
}

// Incidences and the outer boundary of a mesh of polygons.
void Incidenze(benchmark::State& state, bool indici)
{
    const int lato = static_cast<int>(state.range(0));
    const ListaPol maglie = Maglie(lato, indici);
    if (indici) {
        const ListaPol piano = Maglie(lato, false);
        LPointR pv, pp;
        if (maglie.IncidenzePoligoni(pv) != piano.IncidenzePoligoni(pp) || pv.count != pp.count ||
            !Uguali(maglie.SegmentiEsterni(), piano.SegmentiEsterni())) {
            state.SkipWithError("the hashed incidences differ from the plain ones");
            return;
        }
    }
    for (auto _ : state) {
        LPointR P;
        benchmark::DoNotOptimize(maglie.IncidenzePoligoni(P));
        benchmark::DoNotOptimize(maglie.SegmentiEsterni());
    }
    state.counters["poligoni"] = maglie.count;
    state.SetComplexityN(maglie.count);
}

void BM_IncidenzeIndicizzate(benchmark::State& state) { Incidenze(state, true); }
void BM_IncidenzeSemplici(benchmark::State& state) { Incidenze(state, false); }

}  // namespace

BENCHMARK(BM_NodiIndicizzati)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodiSemplici)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IntersezioniIndicizzate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntersezioniSemplici)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IncidenzeIndicizzate)->Arg(30)->Arg(95)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IncidenzeSemplici)->Arg(30)->Arg(95)->Unit(benchmark::kMillisecond)->Iterations(1);
