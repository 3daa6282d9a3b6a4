// The elevation of a 10 000-point slope profile at an abscissa, with the 1000 m extension past
// its downhill end, against the lookup on an extended copy of the points. The case first checks
// that both answer alike (result, elevation and first spanning segment), then times both.

#include "model/U_Profilo.h"

#include "tests/model/RiferimentoProfilo.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int kPunti = 10000;

// A slope profile: x increasing, with a few vertical steps.
cProfilo Pendio()
{
    std::mt19937 gen(21);
    std::uniform_real_distribution<double> passo(0.05, 2.0), quota(-1.0, 0.6);
    cPolilinea pl;
    double x = 0, y = 5000;
    for (int i = 0; i < kPunti; ++i) {
        if (i % 97 != 0) x += passo(gen);
        y += quota(gen);
        pl.AddF(cPointR(x, y));
    }
    cProfilo p;
    p.Punti = pl;
    return p;
}

// Abscissas over the profile and its extension, a few before its start.
std::vector<double> Ascisse(const cProfilo& p)
{
    std::mt19937 gen(22);
    const double x0 = p.Punti[0].x, x1 = p.Punti[p.NPoint() - 1].x;
    std::uniform_real_distribution<double> u(x0 - 5.0, x1 + 1100.0);
    std::vector<double> xs(2000);
    for (double& x : xs) x = u(gen);
    return xs;
}

void BM_OrdinataEstesa(benchmark::State& state)
{
    const cProfilo p = Pendio();
    const std::vector<double> xs = Ascisse(p);
    for (double x : xs) {
        const cPointR q(x, 0.0);
        double y1 = 0, y2 = 0, y3 = 0;
        int t1 = -1, t2 = -1;
        const int r1 = p.Ordinata(q, y1, nullptr, 1);
        const int r2 = p.Ordinata(q, y2, &t1, 1);
        const int r3 = riferimento::OrdinataSuCopia(p, q, y3, &t2, 1);
        if (r1 != r3 || r2 != r3 || (r3 && (y1 != y3 || y2 != y3 || t1 != t2))) {
            state.SkipWithError("Ordinata differs from the lookup on an extended copy");
            return;
        }
    }
    for (auto _ : state)
        for (double x : xs) {
            double y = 0;
            benchmark::DoNotOptimize(p.Ordinata(cPointR(x, 0.0), y, nullptr, 1));
            benchmark::DoNotOptimize(y);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(xs.size()));
}
BENCHMARK(BM_OrdinataEstesa);

void BM_OrdinataEstesaSuCopia(benchmark::State& state)
{
    const cProfilo p = Pendio();
    const std::vector<double> xs = Ascisse(p);
    for (auto _ : state)
        for (double x : xs) {
            double y = 0;
            benchmark::DoNotOptimize(riferimento::OrdinataSuCopia(p, cPointR(x, 0.0), y, nullptr, 1));
            benchmark::DoNotOptimize(y);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(xs.size()));
}
BENCHMARK(BM_OrdinataEstesaSuCopia);

} // namespace
