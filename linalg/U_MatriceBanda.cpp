// Band LDLT factorisation and solution, diagonal solution, Gauss-Jordan inverse, determinant
// by cofactor expansion and static condensation.
#include "linalg/U_Matrice.h"

#include <algorithm>
#include <cmath>
#include <functional>

// --------------------------------------------------------------------------------- band LDLT

int Matrice::DecomposizioneMatrice(int)
{
    const int n = nr, w = nc;
    for (int i = 0; i < n; ++i) {
        std::vector<double>& ri = righe[i];
        const double d = ri[0];
        if (d == 0.0) continue;
        for (int j = 1; j < w; ++j) {
            const double c = ri[j];
            if (c == 0.0) continue;
            const double m = c / d;
            if (i + j < n) {
                std::vector<double>& rj = righe[i + j];
                rj[0] -= c * m;
                for (int k = 1; k <= w - 1 - j; ++k) rj[k] -= ri[j + k] * m;
            }
            ri[j] = m;
        }
    }
    return 0;
}

int Matrice::Solve(double* b, double* energy)
{
    const int n = nr, w = nc;
    if (w >= 2)
        for (int i = 0; i < n; ++i) {
            const std::vector<double>& ri = righe[i];
            if (ri[0] == 0.0 || b[i] == 0.0) continue;
            for (int j = 1; j < w && i + j < n; ++j) b[i + j] -= b[i] * ri[j];
        }
    double e = 0.0;
    for (int i = n - 1; i >= 0; --i) {
        const std::vector<double>& ri = righe[i];
        if (ri[0] == 0.0) continue;
        const double y = b[i];
        double x = y / ri[0];
        e += y * x;
        for (int j = 1; j < w && i + j < n; ++j) x -= ri[j] * b[i + j];
        b[i] = x;
    }
    if (energy) *energy = e;
    return 0;
}

int Matrice::SolveDiagonal(double* b) const
{
    for (int i = 0; i < nr; ++i) {
        const double d = DiagVal(i);
        if (d != 0.0) b[i] = b[i] / d;
    }
    return 1;
}

int Matrice::SolveDiagonal(Vettore& b) const { return SolveDiagonal(b.Data()); }

// ----------------------------------------------------------------------------------- inverse

namespace {
// Gauss-Jordan elimination without pivot search on a copy of A. A pivot fails when its magnitude
// is below tolAss, or, with tolRel > 0, when it is not above tolRel times the sum of the
// magnitudes of the terms that formed it (S tracks that sum for every entry). On failure the
// result is the zero matrix and *ok = 0.
Matrice GaussJordan(const Matrice& A, double tolAss, double tolRel, int* ok)
{
    Matrice R(A);
    const int n = A.nr;
    const bool relativo = tolRel > 0.0;
    std::vector<std::vector<double>> S;
    if (relativo) {
        S.assign(static_cast<size_t>(n), std::vector<double>(static_cast<size_t>(n)));
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < n; ++k) S[i][k] = std::fabs(R.righe[i][k]);
    }
    if (ok) *ok = 1;
    for (int i = 0; i < n; ++i) {
        std::vector<double>& ri = R.righe[i];
        const double d = ri[i];
        if (std::fabs(d) < tolAss || (relativo && !(std::fabs(d) > tolRel * S[i][i]))) {
            if (ok) *ok = 0;
            for (int r = 0; r < R.nr; ++r)
                for (double& x : R.righe[r]) x = 0.0;
            return R;
        }
        ri[i] = 1.0;
        for (int k = 0; k < n; ++k) ri[k] /= d;
        if (relativo) {
            S[i][i] = 1.0;
            for (int k = 0; k < n; ++k) S[i][k] /= std::fabs(d);
        }
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            std::vector<double>& rj = R.righe[j];
            const double f = rj[i];
            rj[i] = 0.0;
            for (int k = 0; k < n; ++k) rj[k] -= ri[k] * f;
            if (relativo) {
                S[j][i] = 0.0;
                for (int k = 0; k < n; ++k) S[j][k] += S[i][k] * std::fabs(f);
            }
        }
    }
    return R;
}
} // namespace

Matrice Matrice::Inversa(int* ok) const { return GaussJordan(*this, 1e-12, 0.0, ok); }

Matrice Matrice::InversaRelativa(double tolRel, int* ok) const { return GaussJordan(*this, 0.0, tolRel, ok); }

// ------------------------------------------------------------------------------- determinant

int Matrice::ContaZeriRigaColonna(int& isColumn) const
{
    isColumn = 0;
    std::vector<int> perRiga(static_cast<size_t>(nr), 0), perColonna(static_cast<size_t>(nc), 0);
    int totale = 0;
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j)
            if (std::fabs(At(i, j)) < 1e-10) {
                ++perRiga[i];
                ++perColonna[j];
                ++totale;
            }
    if (totale == 0) return 0;
    int best = -1, linea = 0;
    for (int i = 0; i < nr; ++i)
        if (perRiga[i] > best) {
            best = perRiga[i];
            linea = i;
        }
    for (int j = 0; j < nc; ++j)
        if (perColonna[j] > best) {
            best = perColonna[j];
            linea = j;
            isColumn = 1;
        }
    return linea;
}

double Matrice::Determinante(int mode, int k) const
{
    if (nr != nc) return 0.0;
    const int n = nr;
    if (n == 0) return 1.0;
    if (n == 1) return At(0, 0);
    if (n == 2) return At(0, 0) * At(1, 1) - At(0, 1) * At(1, 0);
    int colonna = 0;
    if (mode == -1 && k == -1) {
        k = ContaZeriRigaColonna(colonna);
    } else if (mode == 0 || mode == -1) {
        colonna = 0;
    } else if (mode == 1) {
        colonna = 1;
    } else {
        return 0.0;
    }
    if (k < 0 || k >= n) return 0.0;
    double det = 0.0;
    for (int i = 0; i < n; ++i) {
        const int r = colonna ? i : k, c = colonna ? k : i;
        const double a = At(r, c);
        if (std::fabs(a) < 1e-10) continue;
        const double s = (r + c) % 2 == 0 ? 1.0 : -1.0;
        det += a * s * Minore(r, c).Determinante(0, 0);
    }
    return det;
}

// ------------------------------------------------------------------------ static condensation

void Matrice::CondensazioneStatica(int m)
{
    const int n = nr, c = nc;
    for (int p = m; p < n; ++p) {
        for (int k = 0; k < m && k < c; ++k) {
            const double f = righe[k][p] / righe[p][p];
            righe[k][k] -= righe[p][k] * f;
            for (int q = k + 1; q < c; ++q) {
                const double v = righe[k][q] - righe[p][q] * f;
                righe[k][q] = v;
                righe[q][k] = v;
            }
        }
    }
    for (int i = m; i < n; ++i) std::vector<double>().swap(righe[i]);
    nr = m;
    nc = m;
}

void Matrice::CondensazioneStatica(int count, int* idx, double* f, int remove)
{
    const int n = nr;
    for (int t = 0; t < count; ++t) {
        const int r = idx[t];
        const std::vector<double>& rr = righe[r];
        for (int j = 0; j < n; ++j) {
            if (j == r) continue;
            std::vector<double>& rj = righe[j];
            const double c = rj[r] / rr[r];
            if (std::fabs(c) < 1e-12) continue;
            for (int q = 0; q < nc; ++q) rj[q] -= c * rr[q];
            if (f) f[j] -= c * f[r];
        }
    }
    if (remove) {
        std::sort(idx, idx + count, std::greater<int>());
        for (int t = 0; t < count; ++t) DeleteRow(idx[t]);
        for (int t = 0; t < count; ++t) DeleteCol(idx[t]);
        if (f) {
            int len = n;
            for (int t = 0; t < count; ++t) {
                const int r = idx[t];
                if (r < 0 || r >= len) continue;
                for (int q = r; q + 1 < len; ++q) f[q] = f[q + 1];
                --len;
            }
        }
    } else {
        for (int t = 0; t < count; ++t) {
            const int r = idx[t];
            for (double& x : righe[r]) x = 0.0;
            if (f) f[r] = 0.0;
        }
        for (int t = 0; t < count; ++t)
            for (int i = 0; i < nr; ++i) righe[i][idx[t]] = 0.0;
    }
}

Matrice Matrice::CondensazioneStaticaCas(int m, const Vettore* f, Vettore* fc) const
{
    const int n = nr;
    const Matrice Kaa = Partizione(m, m, 0, 0);
    const Matrice Kab = Partizione(m, n - m, 0, m);
    const Matrice Kba = Partizione(n - m, m, m, 0);
    const Matrice Kbb = Partizione(n - m, n - m, m, m);
    const Matrice T = Kba * Kaa.Inversa(nullptr);
    const Matrice R = Kbb - T * Kab;
    if (f && fc) {
        Vettore fa(m), fb(n - m);
        for (int i = 0; i < m; ++i) fa[i] = (*f)[i];
        for (int i = m; i < n; ++i) fb[i - m] = (*f)[i];
        *fc = fb - T * fa;
    }
    return R;
}
