// Elevation grids: a 1000 x 1000 ESRI grid (about 10 MB of text) read into spot heights, and the
// removal of coinciding plan positions through the bucket grid against the point-by-point rule.

#include "import/U_ImportaDTM.h"
#include "import/U_PuntiPiano.h"
#include "model/U_Globali.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Testo.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The elevation of node (r, c): a smooth slope with a ripple, written with two decimals.
double Quota(int r, int c) { return 850.0 + 0.75 * r - 0.25 * c + 3.0 * std::sin(0.05 * r) * std::cos(0.07 * c); }

std::string Griglia(int n)
{
    std::string t = FormatC("ncols %d\nnrows %d\nxllcorner 512000.0\nyllcorner 4987000.0\ncellsize 2.0\n"
                            "NODATA_value -9999\n",
                            n, n);
    t.reserve(t.size() + static_cast<size_t>(n) * n * 8);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            t += FormatC("%.2f", Quota(r, c));
            t += c + 1 < n ? ' ' : '\n';
        }
    }
    return t;
}

// The grid read back gives every node at its place and elevation.
bool Verifica(const std::vector<cPoint3D>& p, int n)
{
    if (static_cast<int>(p.size()) != n * n)
        return false;
    for (int k : {0, n - 1, n * n / 2 + 7, n * n - 1}) {
        const int r = k / n, c = k % n;
        if (p[static_cast<size_t>(k)].x != c * 2.0 || p[static_cast<size_t>(k)].y != (n - r) * 2.0 ||
            std::fabs(p[static_cast<size_t>(k)].z - Quota(r, c)) > 0.0051)
            return false;
    }
    return true;
}

void BM_LetturaGrigliaDTM(benchmark::State& st)
{
    const int n = static_cast<int>(st.range(0));
    const std::string t = Griglia(n);
    cIntestazioneDTM h;
    std::vector<cPoint3D> p;
    if (!LeggiGrigliaDTM(t, 1, h, p) || !Verifica(p, n)) {
        st.SkipWithError("grid read wrongly");
        return;
    }
    for (auto _ : st) {
        const bool ok = LeggiGrigliaDTM(t, 1, h, p);
        benchmark::DoNotOptimize(ok);
    }
    st.counters["MB"] = static_cast<double>(t.size()) / 1e6;
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(t.size()));
}
BENCHMARK(BM_LetturaGrigliaDTM)->Arg(1000)->Unit(benchmark::kMillisecond);

// The whole import from the file: reading, the coincidence filter and the spot-height list.
void BM_ImportaDTM(benchmark::State& st)
{
    const int n = static_cast<int>(st.range(0));
    char nome[] = "/tmp/vs_bench_dtm_XXXXXX";
    const int fd = mkstemp(nome);
    if (fd < 0) {
        st.SkipWithError("no temporary file");
        return;
    }
    const std::string t = Griglia(n);
    const bool scritto = write(fd, t.data(), t.size()) == static_cast<ssize_t>(t.size());
    close(fd);
    ScriptedMessageBoxes box;
    if (!scritto || ImportaDTM(nome) != 1 ||
        !Verifica(std::vector<cPoint3D>(Profilo3D.Punti.begin(), Profilo3D.Punti.end()), n)) {
        st.SkipWithError("grid imported wrongly");
        unlink(nome);
        return;
    }
    for (auto _ : st)
        benchmark::DoNotOptimize(ImportaDTM(nome));
    unlink(nome);
    FreeDati(1);
}
BENCHMARK(BM_ImportaDTM)->Arg(1000)->Unit(benchmark::kMillisecond);

// n points with about one in five repeating an earlier plan position.
std::vector<cPoint3D> Rilievo(int n)
{
    std::mt19937 g(11);
    std::uniform_real_distribution<double> u(0.0, 1000.0);
    std::vector<cPoint3D> v;
    v.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (i > 0 && g() % 5 == 0) {
            cPoint3D p = v[g() % v.size()];
            p.z += 1.0;
            v.push_back(p);
        } else {
            v.emplace_back(512000.0 + u(g), 4987000.0 + u(g), u(g));
        }
    }
    return v;
}

void BM_PuntiPiano(benchmark::State& st, bool griglia)
{
    const std::vector<cPoint3D> v = Rilievo(static_cast<int>(st.range(0)));
    {
        // Both ways keep the same points before either is timed.
        const std::vector<cPoint3D> prova(v.begin(), v.begin() + std::min<size_t>(v.size(), 3000));
        Lista<cPoint3D> a, b;
        AggiungiPuntiPiano(a, prova);
        AggiungiPuntiPianoSemplice(b, prova);
        bool uguali = a.count == b.count;
        for (int i = 0; uguali && i < a.count; ++i)
            uguali = a[i] == b[i];
        if (!uguali) {
            st.SkipWithError("the bucket grid and the plain rule disagree");
            return;
        }
    }
    for (auto _ : st) {
        Lista<cPoint3D> l;
        benchmark::DoNotOptimize(griglia ? AggiungiPuntiPiano(l, v) : AggiungiPuntiPianoSemplice(l, v));
    }
    st.SetComplexityN(st.range(0));
}
BENCHMARK_CAPTURE(BM_PuntiPiano, griglia, true)->RangeMultiplier(4)->Range(4096, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_CAPTURE(BM_PuntiPiano, semplice, false)->RangeMultiplier(4)->Range(1024, 16384)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
