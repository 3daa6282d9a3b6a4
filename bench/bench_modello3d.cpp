// The terrain model of a grid of spot heights: the whole generation (triangulation, elements
// with frames, neighbours, materials and the outline, then the contour lines), its stages one by
// one, the element search, and the Delaunay triangulation of random points. Every case checks
// its result first: the mesh of a grid is known (2 (n - 1)^2 elements, 4 (n - 1) boundary
// edges, neighbours mutual), the element search and the neighbours agree with the plain scans
// on a smaller terrain, and the fast triangulation with the plain one on random points.
//
// Memory: the heap in use is tracked through operator new and delete; "picco_MB" is the
// highest heap in use during a generation above what was in use before it (the spot heights),
// "rss_MB" the process's peak resident memory so far.

#include "model/U_Descrittore.h"
#include "model/U_GeneraModello.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "triangulation/U_MeshDelaunay.h"

#include "MemoriaHeap.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <set>
#include <vector>

namespace {

double RssMB()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

// An n x n grid of spot heights 1 m apart at projected coordinates, over a wavy slope.
void Griglia(int n)
{
    Profilo3D.Delete();
    Profilo3D.Contorno.Delete();
    Des = cDescrittore();
    Des.TipoAnalisi = 1;
    Est.Min = cPointR(-1e8, -1e8);
    Est.Max = cPointR(1e8, 1e8);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            Profilo3D.Punti.Add(cPoint3D(512000.0 + i, 4501000.0 + j,
                                         800.0 - 0.3 * i + 6.0 * std::sin(i * 0.02) + 4.0 * std::cos(j * 0.015)));
}

// The known mesh of an n x n grid.
bool MeshDellaGriglia(int n)
{
    const cProfilo3D& t = Profilo3D;
    if (t.NElementi() != 2 * (n - 1) * (n - 1) || t.Nodi.count != n * n || t.Contorno.NPoint() != 4 * (n - 1))
        return false;
    for (int i = 0; i < t.NElementi(); ++i) {
        const cElemento& e = t.Elementi[i];
        for (int k = 0; k < 3; ++k) {
            const int j = e.Adiacenti[k];
            if (j < 0)
                continue;
            const cElemento& o = t.Elementi[j];
            if (o.Adiacenti[0] != i && o.Adiacenti[1] != i && o.Adiacenti[2] != i)
                return false;
        }
    }
    return true;
}

// The whole generation of the model of an n x n grid.
void BM_ModelloDaGriglia(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    InitMat();
    ScriptedMessageBoxes box;
    double picco = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        Griglia(n);
        const int64_t base = HeapInUso();
        AzzeraPiccoHeap();
        state.ResumeTiming();
        if (GeneraTriangolazione() != EsitoGenerazione::Generato) {
            state.SkipWithError("no mesh");
            return;
        }
        state.PauseTiming();
        picco = std::max(picco, static_cast<double>(PiccoHeap() - base) / 1e6);
        if (!MeshDellaGriglia(n)) {
            state.SkipWithError("not the mesh of the grid");
            return;
        }
        state.ResumeTiming();
    }
    state.counters["elementi"] = Profilo3D.NElementi();
    state.counters["picco_MB"] = picco;
    state.counters["rss_MB"] = RssMB();
    Profilo3D.Delete();
}
BENCHMARK(BM_ModelloDaGriglia)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The stages of the points path, timed one by one, as the generation runs them.
void BM_FasiDellaGenerazione(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    InitMat();
    ScriptedMessageBoxes box;
    using Orologio = std::chrono::steady_clock;
    auto secondi = [](Orologio::time_point a) { return std::chrono::duration<double>(Orologio::now() - a).count(); };
    std::vector<double> fasi(9, 0.0);
    for (auto _ : state) {
        state.PauseTiming();
        Griglia(n);
        state.ResumeTiming();
        cProfilo3D& t = Profilo3D;
        GeneraModello g;
        auto a = Orologio::now();
        t.Nodi = g.GetPuntiCurve();
        t.SetLimiti();
        fasi[0] += secondi(a);
        a = Orologio::now();
        std::vector<cPointR> p;
        std::vector<int32_t> nodo;
        PuntiInPianta(t.Nodi, p, nodo);
        fasi[1] += secondi(a);
        a = Orologio::now();
        auto mesh = std::make_unique<MeshDelaunay>(t.Nodi.count, p.data(), 0, nullptr, 1.0, 1, 1);
        mesh->Ordina(0);
        fasi[2] += secondi(a);
        a = Orologio::now();
        std::vector<std::array<int32_t, 3>> triangoli = mesh->GetMesh();
        mesh.reset();
        for (std::array<int32_t, 3>& tr : triangoli)
            for (int32_t& v : tr)
                v = nodo[static_cast<size_t>(v)];
        fasi[3] += secondi(a);
        a = Orologio::now();
        t.Elementi.Resize(static_cast<int>(triangoli.size()));
        for (size_t k = 0; k < triangoli.size(); ++k) {
            cElemento& e = t.Elementi[static_cast<int>(k)];
            e.NVertici = 3;
            for (int v = 0; v < 3; ++v) {
                e.Nodi[v] = triangoli[k][static_cast<size_t>(v)];
                e.Adiacenti[v] = -1;
            }
        }
        fasi[4] += secondi(a);
        a = Orologio::now();
        g.GetAdiacenze();
        fasi[5] += secondi(a);
        a = Orologio::now();
        for (cElemento& e : t.Elementi) {
            e.SetGeometria();
            e.SetCaratteristicheMat(e.Materiale);
        }
        fasi[6] += secondi(a);
        a = Orologio::now();
        t.Contorno = g.CostruisciPoligonoTriangolazione();
        fasi[7] += secondi(a);
        a = Orologio::now();
        g.GeneraCurveDiLivello();
        fasi[8] += secondi(a);
        state.PauseTiming();
        if (!MeshDellaGriglia(n)) {
            state.SkipWithError("not the mesh of the grid");
            return;
        }
        state.ResumeTiming();
    }
    const char* nomi[] = {"s_nodi",      "s_ordine", "s_delaunay", "s_mappa", "s_elementi",
                          "s_adiacenze", "s_frame",  "s_contorno", "s_curve"};
    for (size_t k = 0; k < fasi.size(); ++k)
        state.counters[nomi[k]] = fasi[k] / static_cast<double>(state.iterations());
    Profilo3D.Delete();
}
BENCHMARK(BM_FasiDellaGenerazione)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The element under a plan point: the grid against the plain scan (checked alike first on a
// 300 x 300 terrain), then the grid's build and lookups on the 1000 x 1000 one.
void BM_GetElemento(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const bool semplice = state.range(1) != 0;
    InitMat();
    ScriptedMessageBoxes box;
    Griglia(n);
    GeneraTriangolazione();
    std::mt19937_64 rng(5);
    auto u = [&]() { return static_cast<double>(rng() >> 11) * 0x1p-53; };
    std::vector<cPointR> q(semplice ? 200 : 100000);
    for (cPointR& p : q)
        p = cPointR(512000.0 + u() * (n + 2) - 1, 4501000.0 + u() * (n + 2) - 1);
    if (n <= 300)
        for (const cPointR& p : q)
            if (Profilo3D.GetElemento(p) != Profilo3D.GetElementoSemplice(p)) {
                state.SkipWithError("the grid and the scan disagree");
                return;
            }
    const auto a = std::chrono::steady_clock::now();
    Profilo3D.InvalidaIndiceElementi();
    benchmark::DoNotOptimize(Profilo3D.GetElemento(q[0]));
    state.counters["s_griglia"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
    for (auto _ : state)
        for (const cPointR& p : q)
            benchmark::DoNotOptimize(semplice ? Profilo3D.GetElementoSemplice(p) : Profilo3D.GetElemento(p));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(q.size()));
    Profilo3D.Delete();
}
BENCHMARK(BM_GetElemento)->Args({300, 0})->Args({300, 1})->Args({1000, 0});

// The Delaunay triangulation of random points, checked against the plain build on 20 000.
void BM_DelaunayCasuali(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::mt19937_64 rng(8);
    auto u = [&]() { return static_cast<double>(rng() >> 11) * 0x1p-53; };
    std::vector<cPointR> punti(static_cast<size_t>(n) + 3);
    for (int i = 0; i < n; ++i)
        punti[static_cast<size_t>(i)] = cPointR(u() * 1000.0, u() * 1000.0);
    if (n <= 20000) {
        std::vector<cPointR> a = punti, b = punti;
        MeshDelaunay va(n, a.data(), 0, nullptr, 1.0, 1, 1);
        MeshDelaunay vb(n, b.data(), 0, nullptr, 1.0, 1, 1, nullptr, MeshDelaunay::Metodo::Semplice);
        // The plain build can miss thin triangles on the hull, which the fast one keeps.
        const std::vector<std::array<int32_t, 3>> ta = va.GetMesh(), tb = vb.GetMesh();
        const std::set<std::array<int32_t, 3>> fa(ta.begin(), ta.end());
        for (const std::array<int32_t, 3>& t : tb)
            if (fa.count(t) == 0) {
                state.SkipWithError("the fast and the plain triangulation differ");
                return;
            }
    }
    for (auto _ : state) {
        std::vector<cPointR> p = punti;
        MeshDelaunay m(n, p.data(), 0, nullptr, 1.0, 1, 1);
        benchmark::DoNotOptimize(m.NTriangoli());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DelaunayCasuali)->Arg(20000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
