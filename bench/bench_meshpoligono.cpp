// Clean-up of raw quadrilateral-dominant meshes (ManipolaMesh), plain and indexed forms; the
// whole mesher by decomposition at growing sizes.
#include "meshing/U_MeshPoligono.h"
#include "tests/meshing/ContorniProva.h"
#include "tests/meshing/VerificaMesh.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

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

// ------------------------------------------------------------ meshing by decomposition
// The decomposition type (4, the region entry's) on three outlines, one with a hole, at about
// 10^3, 10^4 and 10^5 elements. Each mesh is checked valid before it is timed. Counters: the
// elements, the median and the smallest element quality; the last case of each outline gives
// the growth exponent of the time against the element count from 10^3 to 10^5 (1 is linear,
// about 1.1 is n log n over this range). At 10^3 the plain form must give the same mesh.
namespace {

constexpr int kPiuGrande = 100000;

struct Misura {
    double secondi = 0.0;
    int elementi = 0;
};
std::map<std::string, std::map<int, Misura>> misure;

const contorniprova::Contorno& Contorno(const std::string& nome)
{
    static const std::vector<contorniprova::Contorno> tutti = contorniprova::Contorni();
    for (const contorniprova::Contorno& c : tutti)
        if (c.nome == nome)
            return c;
    std::abort();
}

// The mesh of the outline at the element size dim, into *uscita when given; the result of Execute.
int Esegui(const cRegione& regione, double dim, verificamesh::Mesh* uscita, int indicizzato = 1)
{
    verificamesh::MesherRegione x(regione, 4, dim);
    x.m.SetIndicizzato(indicizzato);
    int ne = 0, nn = 0;
    const int esito = x.m.Execute(4, ne, nn);
    if (uscita != nullptr && esito)
        *uscita = x.Uscita();
    return esito;
}

// The element size giving about n elements: the count goes as the inverse square of the size,
// and a run at about 2000 elements gives the factor.
double Dimensione(const cRegione& regione, int n)
{
    const double d0 = std::sqrt(regione.Area() / 2000.0);
    verificamesh::Mesh prova;
    if (!Esegui(regione, d0, &prova))
        return std::sqrt(regione.Area() / n);
    return d0 * std::sqrt(static_cast<double>(prova.elementi.size()) / n);
}

void Scomposizione(benchmark::State& state, const std::string& nome, int n)
{
    const contorniprova::Contorno& c = Contorno(nome);
    const double dim = Dimensione(c.regione, n);
    auto esegui = [&](verificamesh::Mesh* uscita) { return Esegui(c.regione, dim, uscita); };
    verificamesh::Mesh mesh;
    const std::string errore = esegui(&mesh) ? verificamesh::Verifica(mesh, c.regione) : "failed";
    if (!errore.empty()) {
        state.SkipWithError((nome + ": " + errore).c_str());
        return;
    }
    // Where the plain form is quick enough, it gives the same mesh.
    if (n <= 1000) {
        verificamesh::Mesh semplice;
        Esegui(c.regione, dim, &semplice, 0);
        if (semplice.elementi != mesh.elementi || semplice.nodi.size() != mesh.nodi.size() ||
            !std::equal(semplice.nodi.begin(), semplice.nodi.end(), mesh.nodi.begin(),
                        [](const cPointR& a, const cPointR& b) { return a == b; })) {
            state.SkipWithError((nome + ": the plain form gives another mesh").c_str());
            return;
        }
    }
    // The growth is taken from the processor time, which other work on the machine disturbs less.
    const std::clock_t c0 = std::clock();
    for (auto _ : state)
        benchmark::DoNotOptimize(esegui(nullptr));
    const double secondi = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
    const verificamesh::Misure q = verificamesh::Qualita(mesh);
    const int elementi = static_cast<int>(mesh.elementi.size());
    state.counters["elementi"] = elementi;
    state.counters["qualita_mediana"] = q.mediana;
    state.counters["qualita_minima"] = q.minima;
    Misura& mi = misure[nome][n];
    mi.elementi = elementi;
    mi.secondi = secondi / static_cast<double>(state.iterations());
    // The largest size closes the outline's row: the growth exponent from the smallest size.
    const auto& riga = misure[nome];
    if (n == kPiuGrande && riga.size() >= 2) {
        const Misura& a = riga.begin()->second;
        const Misura& b = riga.rbegin()->second;
        state.counters["esponente_crescita"] =
            std::log(b.secondi / a.secondi) / std::log(static_cast<double>(b.elementi) / a.elementi);
    }
}

// The decomposition of outline nome at about n elements, as gruppo/nome/n.
void RegistraScomposizione(const std::string& gruppo, const std::string& nome, int n, int giri)
{
    const std::string titolo = gruppo + "/" + nome + "/" + std::to_string(n);
    benchmark::RegisterBenchmark(titolo.c_str(), [nome, n](benchmark::State& s) {
        Scomposizione(s, nome, n);
    })->Unit(benchmark::kMillisecond)->Iterations(giri);
}

// Three outlines: a rotated L, a concave outline of 30 vertices, a star-shaped one with a hole.
const bool scomposizioni = [] {
    for (const char* nome : {"L shape", "concave 30", "one hole"})
        for (const int n : {1000, 10000, kPiuGrande})
            RegistraScomposizione("Scomposizione", nome, n, n >= kPiuGrande ? 1 : 3);
    return true;
}();

}  // namespace

// Every outline of the seeded table at about 10^4 and 10^5 elements, each mesh checked valid:
// long, so it runs only when VS_BENCH_TABELLA is set.
namespace {
const bool tabella = [] {
    if (std::getenv("VS_BENCH_TABELLA") == nullptr)
        return true;
    for (const contorniprova::Contorno& c : contorniprova::Contorni())
        for (const int n : {10000, kPiuGrande})
            RegistraScomposizione("Tabella", c.nome, n, 1);
    return true;
}();
}  // namespace

// The three outlines that are slowest to mesh at sizes asked from 6*10^4 to 2*10^5 elements (the
// spiky star gives about two thirds of that), each mesh checked valid: runs only when
// VS_BENCH_VALIDITA is set.
namespace {
const bool validita = [] {
    if (std::getenv("VS_BENCH_VALIDITA") == nullptr)
        return true;
    for (const char* nome : {"star 300", "star 120 spiky", "concave 60 deep"})
        for (const int n : {60000, 72000, 84000, 96000, 108000, 120000, 132000, 140000, 160000, 180000, 200000})
            RegistraScomposizione("Validita", nome, n, 1);
    return true;
}();
}  // namespace

