// The banded solve of the polyline spline system: linear in n. Each case first checks that it
// gives the values of the dense LU (DecomposeNS / SolveNS) on a system the dense solver can
// take, then times the banded solve alone.
#include "linalg/U_Matrice.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// The system of a natural cubic spline through n + 2 points with uneven spacing: diagonally
// dominant, as the smoothing of a contour line builds it.
struct Sistema {
    Vettore sotto, diag, sopra, b;
    explicit Sistema(int n) : sotto(n), diag(n), sopra(n), b(n)
    {
        for (int i = 0; i < n; ++i) {
            const double h0 = 1.0 + 0.5 * std::sin(0.37 * i), h1 = 1.0 + 0.5 * std::sin(0.37 * (i + 1));
            sotto[i] = i > 0 ? h0 : 0.0;
            sopra[i] = i + 1 < n ? h1 : 0.0;
            diag[i] = 2.0 * (h0 + h1);
            b[i] = 6.0 * std::cos(0.11 * i);
        }
    }
};

void VerificaControDenso(int n)
{
    const Sistema s(n);
    Matrice A(n, n);
    for (int i = 0; i < n; ++i) {
        A[i][i] = s.diag[i];
        if (i > 0) A[i][i - 1] = s.sotto[i];
        if (i + 1 < n) A[i][i + 1] = s.sopra[i];
    }
    Vettore denso = s.b, banda = s.b;
    const bool ok = A.DecomposeNS() == 1 && A.SolveNS(denso) && RisolviTridiagonale(s.sotto, s.diag, s.sopra, banda);
    if (!ok || !(banda == denso)) {
        std::fprintf(stderr, "banded solve differs from the dense LU at n = %d\n", n);
        std::abort();
    }
}

// Residual of the banded solution of the large system.
double Residuo(const Sistema& s, const Vettore& x)
{
    const int n = s.diag.Dim();
    double r = 0.0;
    for (int i = 0; i < n; ++i) {
        double ax = s.diag[i] * x[i];
        if (i > 0) ax += s.sotto[i] * x[i - 1];
        if (i + 1 < n) ax += s.sopra[i] * x[i + 1];
        r = std::fmax(r, std::fabs(ax - s.b[i]));
    }
    return r;
}

void BM_RisolviTridiagonale(benchmark::State& state)
{
    static bool verificato = false;
    if (!verificato) {
        VerificaControDenso(500);
        verificato = true;
    }
    const int n = static_cast<int>(state.range(0));
    const Sistema s(n);
    Vettore x = s.b;
    if (!RisolviTridiagonale(s.sotto, s.diag, s.sopra, x) || Residuo(s, x) > 1e-9) {
        state.SkipWithError("banded solve failed");
        return;
    }
    for (auto _ : state) {
        x = s.b;
        const bool ok = RisolviTridiagonale(s.sotto, s.diag, s.sopra, x);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(x.Data());
    }
    state.SetComplexityN(n);
}
} // namespace

BENCHMARK(BM_RisolviTridiagonale)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
