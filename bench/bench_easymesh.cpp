// The Delaunay mesh generator on a 100 x 100 square with three square holes, at spacings that give
// about 10^4 and 10^5 elements: the indexed form against the plain one. Each case first checks
// that the two forms give the same mesh at 10^4 elements.

#include "meshing/U_MeshRegione.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

std::vector<cPointR> Quadrato(double x0, double y0, double l)
{
    return {{x0, y0}, {x0 + l, y0}, {x0 + l, y0 + l}, {x0, y0 + l}};
}

DatiMeshDelaunay Regione(double passo)
{
    DatiMeshDelaunay d;
    d.contorno = Quadrato(0, 0, 100);
    d.fori = {Quadrato(15, 15, 20), Quadrato(60, 20, 15), Quadrato(30, 65, 25)};
    d.passo = passo;
    return d;
}

// Spacings giving about 10^4 and 10^5 elements.
constexpr double Passo1e4 = 1.45;
constexpr double Passo1e5 = 0.453;

void Verifica()
{
    static bool fatto = false;
    if (fatto)
        return;
    fatto = true;
    const RisultatoMeshDelaunay a = MeshDelaunayRegione(Regione(Passo1e4), EasyMesh::Metodo::Semplice);
    const RisultatoMeshDelaunay b = MeshDelaunayRegione(Regione(Passo1e4), EasyMesh::Metodo::Indicizzato);
    bool uguali = a.esito == b.esito && a.elementi == b.elementi && a.vicini == b.vicini && a.nodi.size() == b.nodi.size();
    for (size_t i = 0; uguali && i < a.nodi.size(); ++i)
        uguali = a.nodi[i] == b.nodi[i];
    if (!uguali) {
        std::fprintf(stderr, "the plain and the indexed mesher disagree\n");
        std::abort();
    }
}

void Mesh(benchmark::State& state, double passo, EasyMesh::Metodo metodo)
{
    Verifica();
    int ne = 0;
    for (auto _ : state) {
        const RisultatoMeshDelaunay r = MeshDelaunayRegione(Regione(passo), metodo);
        ne = r.NElementi();
        benchmark::DoNotOptimize(ne);
    }
    state.counters["elementi"] = ne;
}

} // namespace

BENCHMARK_CAPTURE(Mesh, indicizzato_1e4, Passo1e4, EasyMesh::Metodo::Indicizzato)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mesh, semplice_1e4, Passo1e4, EasyMesh::Metodo::Semplice)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Mesh, indicizzato_1e5, Passo1e5, EasyMesh::Metodo::Indicizzato)->Unit(benchmark::kMillisecond);
// The plain form at 10^5 elements takes a quarter of an hour (it rescans the whole mesh at every
// node): it runs only when VS_BENCH_LENTI is set.
namespace {
const bool registrato = [] {
    if (std::getenv("VS_BENCH_LENTI") != nullptr)
        benchmark::RegisterBenchmark("Mesh/semplice_1e5", [](benchmark::State& s) {
            Mesh(s, Passo1e5, EasyMesh::Metodo::Semplice);
        })->Unit(benchmark::kMillisecond)->Iterations(1);
    return true;
}();
} // namespace
