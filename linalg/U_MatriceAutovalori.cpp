// Eigen solvers for K phi = lambda M phi (this matrix is K) and plane rotations.
#include "linalg/U_Matrice.h"

#include "platform/U_Diagnostica.h"

#include <cmath>
#include <utility>

namespace {
Matrice Identita(int n)
{
    Matrice I(n);
    for (int i = 0; i < n; ++i) I.righe[i][i] = 1.0;
    return I;
}

void ScambiaColonne(Matrice& A, int a, int b)
{
    for (int i = 0; i < A.nr; ++i) std::swap(A.righe[i][a], A.righe[i][b]);
}

// Selection sort of the pairs (value, column of Phi), exchanging as soon as a later value
// should come first: ascending for order 1, descending otherwise.
void OrdinaCoppie(Vettore& lambda, Matrice& Phi, int order)
{
    for (int i = 0; i < lambda.Dim(); ++i)
        if (std::fabs(lambda[i]) < 1e-8) lambda[i] = 0.0;
    for (int j = 0; j < lambda.Dim(); ++j)
        for (int k = j + 1; k < lambda.Dim(); ++k) {
            const bool prima = order == 1 ? lambda[k] < lambda[j] : lambda[k] > lambda[j];
            if (!prima) continue;
            std::swap(lambda[j], lambda[k]);
            if (j < Phi.nc && k < Phi.nc) ScambiaColonne(Phi, j, k);
        }
}

// Retries of a pair of the inverse iteration before it is given up.
constexpr int kTentativiMassimi = 10;
} // namespace

void Matrice::Ruota(int p, int q, double a, double g)
{
    for (int i = 0; i < nr; ++i) {
        std::vector<double>& r = righe[i];
        const double vecchioP = r[p];
        r[p] += g * r[q];
        r[q] += a * vecchioP;
    }
    std::vector<double>& rp = righe[p];
    std::vector<double>& rq = righe[q];
    for (int j = 0; j < nc; ++j) {
        const double vecchioQ = rq[j];
        rq[j] += a * rp[j];
        rp[j] += g * vecchioQ;
    }
}

void Matrice::SetMatriceRotazione(int p, int q, double a, double g)
{
    Unita();
    righe[p][q] = a;
    righe[q][p] = g;
}

void Matrice::Ortogonalizzazione(const Matrice& Phi, const Matrice& M, Vettore& x, int k) const
{
    const Vettore Mx = M * x;
    Vettore correzione(nr);
    for (int i = 0; i < k; ++i) {
        const Vettore phi = Phi.Col(i);
        const double c = phi * Mx;
        for (int r = 0; r < correzione.Dim() && r < phi.Dim(); ++r) correzione[r] += c * phi[r];
    }
    x -= correzione;
}

void Matrice::RiordinoAutovalori(Vettore& lambda, Matrice& Phi, int order) const
{
    OrdinaCoppie(lambda, Phi, order);
}

Matrice Matrice::Autovettori(const Matrice& M, Vettore& lambda, int order, Matrice* T) const
{
    const int n = nr;
    Matrice K1(*this), M1(M);
    K1.bandata = K1.diagonale = 0;
    M1.bandata = M1.diagonale = 0;
    Matrice Phi = Identita(n);
    if (T) *T = Identita(n);
    for (int sweep = 0; sweep < 20; ++sweep) {
        bool ruotato = false;
        for (int p = 0; p < n; ++p)
            for (int q = p + 1; q < n; ++q) {
                const double kpq = K1.righe[p][q], mpq = M1.righe[p][q];
                if (std::fabs(kpq) < 1e-16 && std::fabs(mpq) < 1e-16) continue;
                const double kpp = K1.righe[p][p], kqq = K1.righe[q][q];
                const double mpp = M1.righe[p][p], mqq = M1.righe[q][q];
                const double a = kpp * mpq - kpq * mpp;
                const double b = kqq * mpq - kpq * mqq;
                const double c = kpp * mqq - mpp * kqq;
                const double r = std::sqrt(a * b + 0.25 * c * c);
                const double x1 = c / 2 + r, x2 = c / 2 - r;
                const double x = std::fabs(x2) > std::fabs(x1) ? x2 : x1;
                double gamma, alpha;
                if (x != 0.0) {
                    gamma = -a / x;
                    alpha = b / x;
                } else if (mqq != 0.0 || kqq != 0.0) {
                    // K and M proportional in the pair: the rotation that clears both (p, q)
                    // entries, taken from M unless its diagonal entry is 0.
                    gamma = mqq != 0.0 ? -mpq / mqq : -kpq / kqq;
                    alpha = 0.0;
                } else {
                    continue;
                }
                K1.Ruota(p, q, alpha, gamma);
                M1.Ruota(p, q, alpha, gamma);
                K1.righe[p][q] = K1.righe[q][p] = 0.0;
                M1.righe[p][q] = M1.righe[q][p] = 0.0;
                for (int i = 0; i < n; ++i) {
                    std::vector<double>& ri = Phi.righe[i];
                    const double vecchioP = ri[p];
                    ri[p] += gamma * ri[q];
                    ri[q] += alpha * vecchioP;
                }
                if (T) {
                    Matrice P = Identita(n);
                    P.righe[p][q] = alpha;
                    P.righe[q][p] = gamma;
                    *T = *T * P;
                }
                ruotato = true;
            }
        if (!ruotato) break;
    }
    lambda = Vettore(n);
    for (int j = 0; j < n; ++j) {
        const double mjj = M1.righe[j][j];
        if (mjj <= 1e-10) continue;
        lambda[j] = K1.righe[j][j] / mjj;
        const double s = std::sqrt(mjj);
        for (int i = 0; i < n; ++i) Phi.righe[i][j] /= s;
    }
    for (int j = n - 1; j >= 0; --j)
        if (M1.righe[j][j] <= 1e-10) {
            Phi.DeleteCol(j);
            lambda.DelPos(j);
        }
    if (order != 0) OrdinaCoppie(lambda, Phi, order);
    return Phi;
}

Matrice Matrice::AutovettoriJacobiNS(const Matrice& M, Vettore& lambda) const
{
    const int n = nr;
    Matrice A(*this);
    A.bandata = A.diagonale = 0;
    bool cambiato = true;
    for (int sweep = 0; sweep < 200 && cambiato; ++sweep) {
        cambiato = false;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                if (i == j || std::fabs(A.righe[i][j]) < 1e-10) continue;
                const double t = A.righe[i][j], u = A.righe[j][i];
                const double v = A.righe[i][i], w = A.righe[j][j];
                const double delta = u - t, alpha = v * delta, beta = (t + u) * delta;
                double d;
                if (std::fabs(alpha) > 1e-6) {
                    const double C = -4 * alpha * delta * w + beta * beta;
                    if (C < 0) {
                        cambiato = true;
                        continue;
                    }
                    const double r1 = (std::sqrt(C) - beta) / (2 * alpha);
                    const double r2 = (-beta - std::sqrt(C)) / (2 * alpha);
                    d = std::fabs(r2) < std::fabs(r1) ? r2 : r1;
                } else {
                    if (beta == 0.0) continue;
                    d = -(delta * w) / beta;
                }
                const double den = w + u * d;
                if (den == 0.0) continue;
                A.Ruota(i, j, d, -(v * d + t) / den);
                cambiato = true;
            }
    }
    lambda = Vettore(n);
    Matrice Phi = Identita(n);
    for (int k = 0; k < n; ++k) {
        lambda[k] = A.righe[k][k] / M.At(k, k);
        const double s = std::sqrt(M.At(k, k));
        for (int i = 0; i < n; ++i) Phi.righe[i][k] /= s;
    }
    return Phi;
}

Matrice Matrice::AutovettoriNS(const Matrice& M, Vettore& lambda, double shift) const
{
    const int n = nr;
    auto fattorizza = [&](double s) {
        Matrice Ks = s != 0.0 ? *this - M * s : Matrice(*this);
        // A singular shifted matrix stays partly factorised; the iteration goes on with it.
        (void)Ks.DecomposeNS(nullptr);
        return Ks;
    };
    Matrice K1 = fattorizza(shift);
    lambda = Vettore(n);
    Matrice Phi(n, n);
    for (int m = 0; m < n; ++m) {
        bool convergente = false;
        for (int tentativo = 0; tentativo <= kTentativiMassimi && !convergente; ++tentativo) {
            if (tentativo > 0) {
                shift -= 10.0;
                K1 = fattorizza(shift);
            }
            Vettore x(n, 1.0);
            Vettore y = M * x;
            double rho0 = 1.0;
            for (int it = 0; it < 1000; ++it) {
                const Vettore ybar = y;
                Vettore xbar = y;
                (void)K1.SolveNS(xbar, nullptr);
                if (m > 0) Ortogonalizzazione(Phi, M, xbar, m);
                y = M * xbar;
                const double s = xbar * y;
                const double rho = (xbar * ybar) / s;
                if (std::fabs((rho - rho0) / rho) < 1e-8) {
                    const double rs = std::sqrt(s);
                    for (int i = 0; i < n; ++i) Phi.righe[i][m] = xbar[i] / rs;
                    lambda[m] = rho + shift;
                    convergente = true;
                    break;
                }
                y /= std::sqrt(s);
                rho0 = rho;
            }
        }
        if (!convergente) VSDiagnostic("Autovettori: iterazione inversa non convergente");
    }
    return Phi;
}

Matrice Matrice::AutovettoriNSNew(const Matrice& M) const
{
    double g = Determinante(-1, -1);
    double lambda = 1.0, h = 1.0, e = 0.0;
    Matrice R;
    for (int it = 0; it < 50; ++it) {
        R = *this - M * lambda;
        const double t = R.Determinante(-1, -1);
        if (g * t < 0) {
            lambda = e;
            h /= 2;
        } else {
            e = lambda;
            g = t;
            lambda += h;
        }
    }
    return R;
}
