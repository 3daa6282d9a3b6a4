// Matrix arithmetic: assignment and comparison, sums, scaling, products, structural parts and
// searches; the vector products that build or take matrices.
#include "linalg/U_Matrice.h"

#include "geometry/U_Numerici.h"
#include "platform/U_Diagnostica.h"

#include <cmath>
#include <utility>

// ------------------------------------------------------------------ assignment and comparison

Matrice& Matrice::operator=(const Matrice& m)
{
    if (this == &m) return *this;
    if (nr != m.nr || nc != m.nc) {
        if (!Null()) Free();
        nr = m.nr;
        nc = m.nc;
        righe.assign(static_cast<size_t>(nr), Vector(nc));
    } else if (static_cast<int>(righe.size()) < nr) {
        righe.resize(static_cast<size_t>(nr));
    }
    bandata = m.bandata;
    diagonale = m.diagonale;
    if (!m.diagonale) {
        for (int i = 0; i < nr && i < static_cast<int>(m.righe.size()); ++i)
            if (!m.righe[i].empty()) righe[i] = m.righe[i];
    } else {
        for (int i = 0; i < nr; ++i) {
            const int j = bandata ? 0 : i;
            if (j >= nc || j >= static_cast<int>(m.righe[i].size())) continue;
            if (static_cast<int>(righe[i].size()) <= j) righe[i].resize(static_cast<size_t>(nc), 0.0);
            righe[i][j] = m.righe[i][j];
        }
    }
    return *this;
}

Matrice& Matrice::operator=(Matrice&& m) noexcept
{
    if (this == &m) return *this;
    bool intera = !m.diagonale && static_cast<int>(m.righe.size()) >= m.nr;
    for (int i = 0; intera && i < m.nr; ++i)
        if (static_cast<int>(m.righe[i].size()) < m.nc) intera = false;
    if (!intera) return *this = static_cast<const Matrice&>(m);
    if ((nr != m.nr || nc != m.nc) && !Null()) Free();
    bandata = m.bandata;
    diagonale = m.diagonale;
    nr = m.nr;
    nc = m.nc;
    righe = std::move(m.righe);
    m.righe.clear();
    m.bandata = m.diagonale = m.nr = m.nc = 0;
    return *this;
}

int Matrice::operator==(const Matrice& m) const
{
    if (nr != m.nr || nc != m.nc) return 0;
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j)
            if (At(i, j) != m.At(i, j)) return 0;
    return 1;
}

int Matrice::operator&&(const Matrice& m) const
{
    if (nr != m.nr || nc != m.nc) return 0;
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j)
            if (std::fabs(At(i, j) - m.At(i, j)) > 1e-12) return 0;
    return 1;
}

Matrice& Matrice::operator|=(const Matrice& m)
{
    for (int i = 0; i < nr; ++i) {
        std::vector<double>& r = righe[i];
        if (static_cast<int>(r.size()) < nc) r.resize(static_cast<size_t>(nc), 0.0);
        for (int j = 0; j < nc; ++j) r[j] = 0.0;
        if (i < m.nr)
            for (int j = 0; j < m.nc && j < nc; ++j) r[j] = m.At(i, j);
    }
    bandata = m.bandata;
    diagonale = m.diagonale;
    return *this;
}

// ---------------------------------------------------------------------- sums and differences

Matrice Matrice::operator+(const Matrice& B) const
{
    Matrice R(*this);
    if (nr < B.nr || nc < B.nc) {
        VSDiagnostic("Matrici con dimensioni non compatibili\n Usare altro operatore");
        return R;
    }
    if (diagonale && B.diagonale) {
        for (int i = 0; i < B.nr; ++i) R.DiagRef(i) += B.DiagVal(i);
        R.diagonale = 1;
        return R;
    }
    for (int i = 0; i < B.nr; ++i)
        for (int j = 0; j < B.nc; ++j) R.righe[i][j] += B.At(i, j);
    R.bandata = bandata && B.bandata ? 1 : 0;
    R.diagonale = 0;
    return R;
}

Matrice Matrice::operator-(const Matrice& B) const
{
    Matrice R(*this);
    if (diagonale && B.diagonale) {
        for (int i = 0; i < nr && i < B.nr; ++i) R.DiagRef(i) -= B.DiagVal(i);
        R.diagonale = 1;
        return R;
    }
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j) R.righe[i][j] -= B.At(i, j);
    R.diagonale = 0;
    return R;
}

Matrice& Matrice::operator+=(const Matrice& B)
{
    if (nr == 0 && nc == 0) return *this = B;
    if (diagonale && B.diagonale) {
        for (int i = 0; i < nr && i < B.nr; ++i) DiagRef(i) += B.DiagVal(i);
        return *this;
    }
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j) righe[i][j] += B.At(i, j);
    diagonale = 0;
    return *this;
}

Matrice& Matrice::operator-=(const Matrice& B)
{
    if (diagonale && B.diagonale) {
        for (int i = 0; i < nr && i < B.nr; ++i) DiagRef(i) -= B.DiagVal(i);
        return *this;
    }
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j) righe[i][j] -= B.At(i, j);
    diagonale = 0;
    return *this;
}

void Matrice::SumTo(const Matrice& B)
{
    for (int i = 0; i < B.nr; ++i)
        for (int j = 0; j < B.nc; ++j) righe[i][j] += B.At(i, j);
}

// ---------------------------------------------------------------------------------- scaling

Matrice Matrice::operator*(const double& x) const
{
    Matrice R(*this);
    R *= x;
    return R;
}

Matrice& Matrice::operator*=(const double& x)
{
    if (diagonale) {
        for (int i = 0; i < nr; ++i) DiagRef(i) *= x;
        return *this;
    }
    for (int i = 0; i < nr; ++i)
        for (double& v : righe[i]) v *= x;
    return *this;
}

void Matrice::Round(double tol)
{
    for (int i = 0; i < nr; ++i)
        for (double& v : righe[i])
            if (std::fabs(v) < tol) v = 0.0;
}

void Matrice::SQRT()
{
    for (int i = 0; i < nr; ++i)
        for (double& v : righe[i]) v = std::sqrt(v);
}

void Matrice::Unita()
{
    for (int i = 0; i < nr; ++i) {
        std::vector<double>& r = righe[i];
        if (static_cast<int>(r.size()) < nc) r.resize(static_cast<size_t>(nc), 0.0);
        for (double& v : r) v = 0.0;
        if ((bandata ? 0 : i) < nc) DiagRef(i) = 1.0;
    }
    diagonale = 1;
}

// ---------------------------------------------------------------------------------- products

Matrice Matrice::operator*(const Matrice& B) const
{
    Matrice R(nr, B.nc);
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < B.nc; ++j) {
            double s = 0.0;
            for (int k = 0; k < nc; ++k) s += righe[i][k] * B.righe[k][j];
            R.righe[i][j] = s;
        }
    return R;
}

Matrice Matrice::operator^(const Matrice& B) const
{
    Matrice R(nc, B.nc);
    for (int i = 0; i < nc; ++i)
        for (int j = 0; j < B.nc; ++j) {
            double s = 0.0;
            for (int k = 0; k < nr; ++k) s += righe[k][i] * B.righe[k][j];
            R.righe[i][j] = s;
        }
    return R;
}

Vettore Matrice::operator||(const Vettore& v) const
{
    Vettore r(nc);
    for (int i = 0; i < nc; ++i) {
        double s = 0.0;
        for (int j = 0; j < nr; ++j) s += righe[j][i] * v[j];
        r[i] = s;
    }
    return r;
}

Vettore Matrice::BandMultiply(const Vettore& v) const
{
    const int n = nr;
    Vettore r(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < nc && i + j < n; ++j) {
            const double a = righe[i][j];
            r[i] += a * v[i + j];
            if (j > 0) r[i + j] += a * v[i];
        }
    return r;
}

Vettore Matrice::DiagonalMultiply(const Vettore& v) const
{
    Vettore r(v);
    for (int i = 0; i < nr && i < r.Dim(); ++i) r[i] *= DiagVal(i);
    return r;
}

void Matrice::Mult(double* x) const
{
    const Vettore v(nc, x);
    const Vettore r = *this * v;
    for (int i = 0; i < nr && i < r.Dim(); ++i) x[i] = r[i];
}

Matrice Matrice::MatMultiply(const Matrice& B, const int* first, const int* last) const
{
    Matrice R(nr, nc);
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j) {
            double s = 0.0;
            for (int k = first[j]; k <= last[j]; ++k) s += righe[i][k] * B.righe[k][j];
            R.righe[i][j] = s;
        }
    return R;
}

Matrice Matrice::SubMultiply(const Matrice& B, int r0, int c0, int leftB) const
{
    Matrice R(B.nr, B.nc);
    for (int i = 0; i < B.nr; ++i)
        for (int j = 0; j < B.nc; ++j) {
            double s = 0.0;
            if (leftB)
                for (int k = 0; k < B.nc; ++k) s += B.righe[i][k] * righe[k][j];
            else
                for (int k = 0; k < B.nc; ++k) s += righe[r0 + i][c0 + k] * B.righe[k][j];
            R.righe[i][j] = s;
        }
    return R;
}

Matrice Matrice::SubMultiply3(const Matrice& B, int r0, int c0, int) const
{
    Matrice R(B.nr, B.nc);
    for (int i = 0; i < B.nr; ++i)
        for (int j = 0; j < B.nc; ++j) {
            const std::vector<double>& a = righe[r0 + i];
            R.righe[i][j] = a[c0] * B.righe[0][j] + a[c0 + 1] * B.righe[1][j] + a[c0 + 2] * B.righe[2][j];
        }
    return R;
}

Vettore Matrice::DividiDiagonali(const Matrice& B) const
{
    Vettore r(nr);
    for (int i = 0; i < nr; ++i) r[i] = DiagVal(i) / B.DiagVal(i);
    return r;
}

// ------------------------------------------------------------------ vector products to matrices

Matrice Vettore::operator^(const Vettore& w) const
{
    Matrice R(Dim(), w.Dim());
    for (int i = 0; i < Dim(); ++i)
        for (int j = 0; j < w.Dim(); ++j) R.righe[i][j] = val[i] * w.val[j];
    return R;
}

Matrice Vettore::ToDiagonal() const
{
    Matrice R(Dim());
    for (int i = 0; i < Dim(); ++i) R.righe[i][i] = val[i];
    return R;
}

Matrice Vettore::Derivata(const Vettore& x) const
{
    Matrice R(Dim(), x.Dim());
    for (int i = 0; i < Dim(); ++i)
        for (int j = 0; j < x.Dim(); ++j)
            R.righe[i][j] = std::fabs(x.val[j]) > 1e-12 ? val[i] / x.val[j] : 1e12;
    return R;
}

double Vettore::Norm(const Matrice& M) const
{
    const Vettore Mu = M * *this;
    double s = 0.0;
    for (int i = 0; i < Dim() && i < Mu.Dim(); ++i) s += val[i] * Mu.val[i];
    return std::sqrt(s);
}

int Vettore::Normalize(const Matrice& M)
{
    const double n = Norm(M);
    for (double& v : val) v /= n;
    return Dim();
}

// ----------------------------------------------------------------------------------- structure

Matrice Matrice::Trasposta() const
{
    Matrice R(nc, nr);
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j) R.righe[j][i] = At(i, j);
    return R;
}

int Matrice::Simmetrica() const
{
    if (nr != nc) return 0;
    double a = 0.0, b = 1e20;
    for (int i = 0; i < nr; ++i)
        for (int j = i + 1; j < nr; ++j) {
            a = std::max(a, std::fabs(righe[i][j] - righe[j][i]));
            b = std::min(b, std::fabs(righe[i][i]));
        }
    return a / b <= 1e-5 ? 1 : 0;
}

Matrice Matrice::ParteSimmetrica() const
{
    Matrice R(nr, nr);
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nr; ++j) R.righe[i][j] = (At(i, j) + At(j, i)) * 0.5;
    R.bandata = bandata;
    R.diagonale = diagonale;
    return R;
}

Matrice Matrice::ParteAntiSimmetrica() const
{
    Matrice R(nr, nr);
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nr; ++j) R.righe[i][j] = (At(i, j) - At(j, i)) * 0.5;
    R.bandata = bandata;
    R.diagonale = diagonale;
    return R;
}

double Matrice::Traccia() const
{
    double s = 0.0;
    for (int i = 0; i < nr; ++i) s += At(i, i);
    return s;
}

Matrice Matrice::Sferica() const
{
    Matrice R(nr, nc);
    const double t = Traccia() / nr;
    for (int i = 0; i < nr && i < nc; ++i) R.righe[i][i] = t;
    return R;
}

Matrice Matrice::Deviatorica() const
{
    Matrice R(*this);
    const double t = Traccia() / nr;
    for (int i = 0; i < nr && i < nc; ++i) R.righe[i][i] -= t;
    return R;
}

// ------------------------------------------------------------------------------------ searches

double Matrice::VMassimo(int* row, int* col) const
{
    double m = 0.0;
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j) {
            const double a = std::fabs(At(i, j));
            if (a > m) {
                m = a;
                if (row) *row = i;
                if (col) *col = j;
            }
        }
    return m;
}

double Matrice::VMassimoSgn(int* row, int* col) const
{
    double m = 0.0;
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j) {
            const double a = At(i, j);
            if (a > m) {
                m = a;
                if (row) *row = i;
                if (col) *col = j;
            }
        }
    return m;
}

double Matrice::VMinimoDiag(int* index) const
{
    double m = 1e20;
    int k = -1;
    for (int i = 0; i < nr; ++i) {
        const double a = std::fabs(DiagVal(i));
        if (a < m) {
            m = a;
            k = i;
        }
    }
    if (index) *index = k;
    return m;
}

void Matrice::VMaxMinCol(int col, double& max, double& min, int reset) const
{
    if (reset) {
        max = -1e20;
        min = 1e20;
    }
    for (int i = 0; i < nr; ++i) {
        const double v = At(i, col);
        if (v > max) max = v;
        if (v < min) min = v;
    }
}

void Matrice::MaxMinColonne(int reset, Vettore* maxs, Vettore* mins) const
{
    if (reset) {
        if (maxs) *maxs = Vettore(nc, -1e20);
        if (mins) *mins = Vettore(nc, 1e20);
    }
    for (int j = 0; j < nc; ++j)
        for (int i = 0; i < nr; ++i) {
            const double v = At(i, j);
            if (maxs && j < maxs->Dim() && v > (*maxs)[j]) (*maxs)[j] = v;
            if (mins && j < mins->Dim() && v < (*mins)[j]) (*mins)[j] = v;
        }
}

Vettore Matrice::SumRowsBandata(int absolute) const
{
    const int n = nr;
    Vettore r(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < nc && i + j < n; ++j) {
            const double a = absolute ? std::fabs(righe[i][j]) : righe[i][j];
            r[i] += a;
            if (j > 0) r[i + j] += a;
        }
    return r;
}

Vettore Matrice::SumCols() const
{
    Vettore r(nc);
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j) r[j] += At(i, j);
    return r;
}

int Matrice::GetValoreRiga(int i, double tol) const
{
    for (int j = bandata ? 1 : 0; j < nc; ++j) {
        if (!bandata && j == i) continue;
        if (std::fabs(At(i, j)) > tol) return j;
    }
    return -1;
}
