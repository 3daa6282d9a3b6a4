// Building a polyline point by point with Add, and the ordinate lookups, on a 10 000-point
// profile and a 10 000-point contour line. Each case first checks that the polyline answers as
// the plain algorithm (every point or every side scanned), then times both.

#include "polygons/U_Polilinea.h"

#include "geometry/U_Numerici.h"
#include "tests/polygons/RiferimentoOrdinata.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int kPunti = 10000;

// A slope profile: x increasing, with a few vertical steps and repeated abscissae.
std::vector<cPointR> Profilo()
{
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> passo(0.05, 2.0), quota(-1.0, 0.8);
    std::vector<cPointR> p;
    double x = 0, y = 500;
    for (int i = 0; i < kPunti; ++i) {
        if (i % 97 != 0)
            x += passo(gen);
        y += quota(gen);
        p.emplace_back(x, y);
    }
    return p;
}

// A contour line: a wandering closed-ish path in projected coordinates, with repeated points.
std::vector<cPointR> Isoipsa()
{
    std::mt19937 gen(12);
    std::uniform_real_distribution<double> d(-0.5, 0.5);
    std::vector<cPointR> p;
    for (int i = 0; i < kPunti; ++i) {
        const double a = 6.283185307179586 * i / kPunti;
        p.emplace_back(500000.0 + 800 * std::cos(a) + d(gen), 5000000.0 + 600 * std::sin(a) + d(gen));
        if (i % 50 == 49)
            p.push_back(p[p.size() - 10]);
    }
    return p;
}

// ------------------------------------------------------------ plain algorithms

int AddPiano(std::vector<cPointR>& punti, const cPointR& p, int mode)
{
    if (!punti.empty()) {
        if (mode == 1 && roundint(p.x, 1000) < roundint(punti.back().x, 1000))
            return 0;
        for (const cPointR& q : punti)
            if (q && p)
                return 0;
    }
    punti.push_back(p);
    return static_cast<int>(punti.size());
}

std::vector<double> Ascisse(const std::vector<cPointR>& p)
{
    std::mt19937 gen(13);
    std::uniform_real_distribution<double> u(p.front().x - 5, p.back().x + 5);
    std::vector<double> xs;
    for (int i = 0; i < 1000; ++i)
        xs.push_back(i % 10 == 0 ? p[static_cast<size_t>(gen() % p.size())].x : u(gen));
    return xs;
}

// ------------------------------------------------------------ building with Add

bool StessaCostruzione(const std::vector<cPointR>& sorgente, int mode)
{
    cPolilinea p;
    std::vector<cPointR> piano;
    for (const cPointR& q : sorgente)
        if (p.Add(q, mode) != AddPiano(piano, q, mode))
            return false;
    return p.NPoint() == static_cast<int>(piano.size());
}

void BM_AddProfilo(benchmark::State& state)
{
    const std::vector<cPointR> s = Profilo();
    if (!StessaCostruzione(s, 1)) {
        state.SkipWithError("Add differs from the plain scan");
        return;
    }
    for (auto _ : state) {
        cPolilinea p;
        for (const cPointR& q : s)
            benchmark::DoNotOptimize(p.Add(q, 1));
    }
}
BENCHMARK(BM_AddProfilo)->Unit(benchmark::kMillisecond);

void BM_AddProfiloPiano(benchmark::State& state)
{
    const std::vector<cPointR> s = Profilo();
    for (auto _ : state) {
        std::vector<cPointR> p;
        for (const cPointR& q : s)
            benchmark::DoNotOptimize(AddPiano(p, q, 1));
    }
}
BENCHMARK(BM_AddProfiloPiano)->Unit(benchmark::kMillisecond);

void BM_AddIsoipsa(benchmark::State& state)
{
    const std::vector<cPointR> s = Isoipsa();
    if (!StessaCostruzione(s, 0)) {
        state.SkipWithError("Add differs from the plain scan");
        return;
    }
    for (auto _ : state) {
        cPolilinea p;
        for (const cPointR& q : s)
            benchmark::DoNotOptimize(p.Add(q, 0));
    }
}
BENCHMARK(BM_AddIsoipsa)->Unit(benchmark::kMillisecond);

void BM_AddIsoipsaPiano(benchmark::State& state)
{
    const std::vector<cPointR> s = Isoipsa();
    for (auto _ : state) {
        std::vector<cPointR> p;
        for (const cPointR& q : s)
            benchmark::DoNotOptimize(AddPiano(p, q, 0));
    }
}
BENCHMARK(BM_AddIsoipsaPiano)->Unit(benchmark::kMillisecond);

// ------------------------------------------------------------ ordinate lookups

void BM_Ordinata(benchmark::State& state)
{
    const std::vector<cPointR> s = Profilo();
    const cPolilinea p(s.data(), static_cast<int>(s.size()));
    const std::vector<double> xs = Ascisse(s);
    for (double x : xs) {
        int l1 = -1;
        double s1 = 0;
        const riferimento::Risposta r = riferimento::OrdinataPiana(s, x);
        if (p.Ordinata(x, &l1, &s1) != r.y || l1 != r.lato || s1 != r.pendenza) {
            state.SkipWithError("Ordinata differs from the plain scan");
            return;
        }
    }
    for (auto _ : state)
        for (double x : xs) {
            int lato = 0;
            double pend = 0;
            benchmark::DoNotOptimize(p.Ordinata(x, &lato, &pend));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(xs.size()));
}
BENCHMARK(BM_Ordinata);

void BM_OrdinataPiana(benchmark::State& state)
{
    const std::vector<cPointR> s = Profilo();
    const std::vector<double> xs = Ascisse(s);
    for (auto _ : state)
        for (double x : xs)
            benchmark::DoNotOptimize(riferimento::OrdinataPiana(s, x));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(xs.size()));
}
BENCHMARK(BM_OrdinataPiana);

void BM_OrdinataNew(benchmark::State& state)
{
    const std::vector<cPointR> s = Profilo();
    const cPolilinea p(s.data(), static_cast<int>(s.size()));
    const std::vector<double> xs = Ascisse(s);
    for (double x : xs) {
        int r1 = -1, r2 = -1;
        std::vector<int> lati;
        if (p.OrdinataNew(cPointR(x, 0), r1) != riferimento::OrdinataNewPiana(s, x, r2, lati) || r1 != r2) {
            state.SkipWithError("OrdinataNew differs from the plain scan");
            return;
        }
    }
    for (auto _ : state)
        for (double x : xs) {
            int dentro = 0;
            benchmark::DoNotOptimize(p.OrdinataNew(cPointR(x, 0), dentro));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(xs.size()));
}
BENCHMARK(BM_OrdinataNew);

void BM_OrdinataNewPiana(benchmark::State& state)
{
    const std::vector<cPointR> s = Profilo();
    const std::vector<double> xs = Ascisse(s);
    std::vector<int> lati;
    for (auto _ : state)
        for (double x : xs) {
            int dentro = 0;
            benchmark::DoNotOptimize(riferimento::OrdinataNewPiana(s, x, dentro, lati));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(xs.size()));
}
BENCHMARK(BM_OrdinataNewPiana);

}   // namespace
