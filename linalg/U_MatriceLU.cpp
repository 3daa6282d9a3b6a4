// Dense LU factorisation without pivoting and its solution; the banded (tridiagonal) solve with
// the same arithmetic.
#include "linalg/U_Matrice.h"

#include <cmath>

int Matrice::DecomposeNS(double* det)
{
    const int n = nr;
    for (int k = 0; k + 1 < n; ++k) {
        std::vector<double>& rk = righe[k];
        for (int i = k + 1; i < n; ++i) {
            if (std::fabs(rk[k]) < 1e-16) return 0;
            std::vector<double>& ri = righe[i];
            const double m = ri[k] / rk[k];
            ri[k] = m;
            for (int j = k + 1; j < n; ++j) ri[j] = ri[j] - rk[j] * m;
        }
    }
    if (det) {
        // The empty product of a matrix of order 0 is 1.
        double d = n > 0 ? righe[0][0] : 1.0;
        for (int i = 1; i < n; ++i) d = d * righe[i][i];
        *det = d;
    }
    return 1;
}

bool Matrice::SolveNS(Vettore& b, double* out) const
{
    const int n = nr;
    const int m = b.Dim();
    Vettore b0;
    if (out && m != 0) b0 = b;
    for (int i = 1; i < n; ++i) {
        const std::vector<double>& ri = righe[i];
        double a = b[i];
        for (int j = 0; j < i; ++j) a = a - ri[j] * b[j];
        b[i] = a;
    }
    for (int i = n - 1; i >= 0; --i) {
        const std::vector<double>& ri = righe[i];
        if (std::fabs(ri[i]) < 1e-20) return false;
        double s = 0.0;
        for (int j = i + 1; j < n; ++j) s = s + ri[j] * b[j];
        b[i] = (b[i] - s) / ri[i];
    }
    if (out) {
        double s = 0.0;
        for (int k = 0; k < m; ++k) s = s + b0[k] * b[k];
        *out = s;
    }
    return true;
}

Matrice Matrice::GetLower() const
{
    Matrice L(nr, nr);
    for (int i = 0; i < nr; ++i) {
        for (int j = 0; j < i; ++j) L.righe[i][j] = righe[i][j];
        L.righe[i][i] = 1.0;
    }
    return L;
}

Matrice Matrice::GetUpper() const
{
    Matrice U(nr, nr);
    for (int i = 0; i < nr; ++i)
        for (int j = i; j < nr; ++j) U.righe[i][j] = righe[i][j];
    return U;
}

double Matrice::ProdottoDiagonale() const
{
    if (nr == 0) return 0.0;
    double p = 1.0;
    for (int i = 0; i < nr; ++i) p = p * righe[i][i];
    return p;
}

int Matrice::Singolare() const
{
    for (int i = 0; i < nr; ++i)
        if (std::fabs(righe[i][i]) < 1e-16) return 1;
    return 0;
}

Lista<TPoint> Matrice::Pivot(int& ok, Vettore* b)
{
    ok = 1;
    Lista<TPoint> scambi;
    const int n = nr;
    for (int i = 0; i < n; ++i) {
        if (std::fabs(righe[i][i]) > 1e-10) continue;
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            if (std::fabs(righe[j][i]) > 1e-10 && std::fabs(righe[i][j]) > 1e-10) {
                std::swap(righe[i], righe[j]);
                scambi.Add(TPoint(i, j));
                break;
            }
        }
    }
    if (scambi.count > 0) {
        for (int i = 0; i < n; ++i)
            if (std::fabs(righe[i][i]) <= 1e-10) ok = 0;
        if (b)
            for (const TPoint& p : scambi) std::swap((*b)[p.x], (*b)[p.y]);
    }
    return scambi;
}

Vettore Matrice::SolveGauss(const Vettore& b)
{
    const int n = nr;
    Vettore x(b);
    for (int k = 0; k + 1 < n; ++k) {
        std::vector<double>& rk = righe[k];
        for (int i = k + 1; i < n; ++i) {
            std::vector<double>& ri = righe[i];
            const double m = ri[k] / rk[k];
            for (int j = k + 1; j < n; ++j) ri[j] = ri[j] - rk[j] * m;
            x[i] = x[i] - m * x[k];
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        const std::vector<double>& ri = righe[i];
        double s = 0.0;
        for (int j = i + 1; j < n; ++j) s = s + ri[j] * x[j];
        x[i] = (x[i] - s) / ri[i];
    }
    return x;
}

bool RisolviTridiagonale(const Vettore& sotto, const Vettore& diag, const Vettore& sopra, Vettore& b)
{
    const int n = diag.Dim();
    if (sotto.Dim() < n || sopra.Dim() < n || b.Dim() < n) return false;
    // Factorisation: the pivots d (diagonal of U) and the multipliers m (below the diagonal of
    // the unit lower factor); the entries above the diagonal are not changed by elimination.
    std::vector<double> d(static_cast<size_t>(n));
    std::vector<double> m(static_cast<size_t>(n), 0.0);
    if (n > 0) d[0] = diag[0];
    for (int k = 0; k + 1 < n; ++k) {
        if (std::fabs(d[k]) < 1e-16) return false;
        m[k + 1] = sotto[k + 1] / d[k];
        d[k + 1] = diag[k + 1] - sopra[k] * m[k + 1];
    }
    for (int i = 0; i < n; ++i)
        if (std::fabs(d[i]) < 1e-20) return false;
    // Forward substitution with the unit lower factor, then back substitution.
    for (int i = 1; i < n; ++i) b[i] = b[i] - m[i] * b[i - 1];
    if (n > 0) b[n - 1] = (b[n - 1] - 0.0) / d[n - 1];
    for (int i = n - 2; i >= 0; --i) {
        const double s = 0.0 + sopra[i] * b[i + 1];
        b[i] = (b[i] - s) / d[i];
    }
    return true;
}
