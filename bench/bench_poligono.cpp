// Point-in-polygon tests against one material area, as model generation runs them for every
// terrain element: the polygon's cached region against a region built anew on every call.

#include "geometry/U_TVSRegionR.h"
#include "polygons/U_Poligono.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// A concave star of n vertices in projected coordinates (so that the chord test runs).
cPoligono Stella(int n)
{
    const cPointR centro(512000.0, 5123000.0);
    cPoligono p;
    for (int i = 0; i < n; ++i) {
        const double t = 2.0 * std::numbers::pi * i / n;
        const double r = (i % 2 == 0) ? 100.0 : 60.0 + 10.0 * std::sin(7.0 * t);
        p.Add(centro + cPointR(r * std::cos(t), r * std::sin(t)), 0);
    }
    return p;
}

// Query points on a grid over the star's bounding box, slightly off the grid lines.
std::vector<cPointR> Punti(const cPoligono& p, int lato)
{
    cPointR lo;
    cPointR hi;
    const cPointR d = p.Dim(&lo, &hi);
    std::vector<cPointR> q;
    for (int i = 0; i < lato; ++i)
        for (int j = 0; j < lato; ++j)
            q.emplace_back(lo.x + d.x * (i + 0.37) / lato, lo.y + d.y * (j + 0.61) / lato);
    return q;
}

// The plain algorithm: a region built over the vertices for this one point.
int ContieneSemplice(const cPoligono& p, const cPointR& q, int bordo, int* suBordo)
{
    const TVSRegionR r(p.Data(), p.NPoint());
    return r.Contiene(q, bordo, suBordo) ? 1 : 0;
}

// The grid points, the vertices and the side midpoints, with both border values.
bool Concordano(const cPoligono& p, const std::vector<cPointR>& q)
{
    std::vector<cPointR> tutti = q;
    for (int i = 0; i < p.NPoint(); ++i) {
        tutti.push_back(p[i]);
        tutti.push_back(p.PuntoMedioLato(i));
    }
    for (const cPointR& v : tutti)
        for (int bordo : {0, 1}) {
            int f1 = -1;
            int f2 = -1;
            if (p.Contiene(v, bordo, &f1) != ContieneSemplice(p, v, bordo, &f2) || f1 != f2)
                return false;
        }
    return true;
}

void BM_ContieneRegioneInCache(benchmark::State& state)
{
    const cPoligono p = Stella(static_cast<int>(state.range(0)));
    const std::vector<cPointR> q = Punti(p, 16);
    if (!Concordano(p, q)) {
        state.SkipWithError("the cached region disagrees with a region built for each point");
        return;
    }
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.Contiene(q[k], 1, nullptr));
        k = (k + 1) % q.size();
    }
    state.SetComplexityN(state.range(0));
}

void BM_ContieneRegioneNuova(benchmark::State& state)
{
    const cPoligono p = Stella(static_cast<int>(state.range(0)));
    const std::vector<cPointR> q = Punti(p, 16);
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ContieneSemplice(p, q[k], 1, nullptr));
        k = (k + 1) % q.size();
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_ContieneRegioneInCache)->Arg(250)->Arg(1000)->Arg(4000)->Complexity();
BENCHMARK(BM_ContieneRegioneNuova)->Arg(250)->Arg(1000)->Complexity();
