// Storage, construction and the base virtual operations of Matrice.
#include "linalg/U_Matrice.h"

#include "geometry/U_Numerici.h"

#include <cmath>
#include <utility>

Matrice::Matrice(int n) : Matrice(n, n) {}

Matrice::Matrice(int r, int c)
{
    if (r < 0) r = 0;
    if (c < 0) c = 0;
    nr = r;
    nc = c;
    righe.assign(static_cast<size_t>(r), Vector(c));
}

Matrice::Matrice(const Matrice& m) = default;

Matrice::Matrice(Matrice&& m) noexcept
    : bandata(m.bandata), diagonale(m.diagonale), nr(m.nr), nc(m.nc), righe(std::move(m.righe))
{
    m.bandata = m.diagonale = m.nr = m.nc = 0;
    m.righe.clear();
}

Matrice::Matrice(const double* const* a, int r, int c) : Matrice(r, c)
{
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j) righe[i][j] = a[i][j];
}

Matrice::Matrice(const double* const* a, int r, int c, int) : Matrice(c, r)
{
    for (int k = 0; k < c; ++k)
        for (int i = 0; i < r; ++i) righe[k][i] = a[i][k];
}

Matrice::Matrice(int r, int c, double angle) : Matrice(r, c)
{
    if (nr < 2 || nc < 2) return;
    const double co = std::cos(angle), si = std::sin(angle);
    righe[0][0] = co;
    righe[0][1] = si;
    righe[1][0] = -si;
    righe[1][1] = co;
}

Matrice::Matrice(double a, double b, double c) : Matrice(3, 3)
{
    const double ca = std::cos(a), sa = std::sin(a);
    const double cb = std::cos(b), sb = std::sin(b);
    const double cc = std::cos(c), sc = std::sin(c);
    righe[0] = {cb * cc, sa * sb * cc - ca * sc, sa * sc + ca * sb * cc};
    righe[1] = {cb * sc, ca * cc + sa * sb * sc, ca * sb * sc - sa * cc};
    righe[2] = {-sb, sa * cb, ca * cb};
}

double Matrice::At(int i, int j) const
{
    if (i < 0 || i >= static_cast<int>(righe.size())) return 0.0;
    const std::vector<double>& r = righe[i];
    return j >= 0 && j < static_cast<int>(r.size()) ? r[j] : 0.0;
}

void Matrice::Rialloca(int r, int c)
{
    Free();
    if (r < 0) r = 0;
    if (c < 0) c = 0;
    nr = r;
    nc = c;
    righe.assign(static_cast<size_t>(r), Vector(c));
}

Matrice Matrice::NotBandata() const
{
    Matrice r(nr, nr);
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc && i + j < nr; ++j) {
            r.righe[i][i + j] = righe[i][j];
            r.righe[i + j][i] = righe[i][j];
        }
    return r;
}

int Matrice::BandDiagonal()
{
    for (int i = 0; i < nr; ++i)
        for (int j = 1; j < nc && j < static_cast<int>(righe[i].size()); ++j)
            if (righe[i][j] != 0.0) return 0;
    diagonale = 1;
    return 1;
}

int Matrice::Diagonale()
{
    if (bandata) return BandDiagonal();
    if (nr != nc) return 0;
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j)
            if (i != j && At(i, j) != 0.0) return 0;
    diagonale = 1;
    return 1;
}

void Matrice::AddToDiagonal(const Vettore& v)
{
    for (int i = 0; i < nr && i < v.Dim(); ++i) DiagRef(i) += v[i];
}

int Matrice::DiagonalPositiva() const
{
    int n = 0;
    for (int i = 0; i < nr; ++i)
        if (DiagVal(i) > 1e-5) ++n;
    return n == nr ? 1 : 0;
}

// ------------------------------------------------------------------------ virtual operations

void Matrice::Azzera(int first)
{
    if (first < 0) first = 0;
    for (int i = first; i < nr && i < static_cast<int>(righe.size()); ++i)
        for (double& x : righe[i]) x = 0.0;
}

int Matrice::ContaZeri(int& total) const
{
    total = nr * nc;
    int n = 0;
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j)
            if (At(i, j) != 0.0) ++n;
    return n;
}

int Matrice::EliminaZeri(double, int&, double&) { return 0; }

double Matrice::PercentualeZeri() const
{
    int total = 0;
    const int n = ContaZeri(total);
    return static_cast<double>(n) / static_cast<double>(total);
}

void Matrice::AddToDiagonal(double x, int i) { DiagRef(i) += x; }

void Matrice::MultiplyDiagonal(double x, int i) { DiagRef(i) *= x; }

double* Matrice::GetVDiagonal(int i) { return &DiagRef(i); }

Vettore Matrice::operator*(const Vettore& v) const
{
    if (diagonale) return DiagonalMultiply(v);
    if (bandata) return BandMultiply(v);
    Vettore r(nr);
    for (int i = 0; i < nr; ++i) {
        double s = 0.0;
        for (int j = 0; j < nc; ++j) s += righe[i][j] * v[j];
        r[i] = s;
    }
    return r;
}

void Matrice::Resize(int r, int c)
{
    if (r < 0) r = 0;
    if (c < 0) c = 0;
    if (r == nr && c == nc) return;
    if (r < nr) {
        for (int i = r; i < nr; ++i) std::vector<double>().swap(righe[i]);
    } else if (r > nr) {
        if (static_cast<int>(righe.size()) < r) righe.resize(static_cast<size_t>(r));
        for (int i = nr; i < r; ++i) righe[i] = Vector(nc);
    }
    nr = r;
    if (c != nc) {
        for (int i = 0; i < nr; ++i) righe[i].resize(static_cast<size_t>(c), 0.0);
        nc = c;
    }
}

void Matrice::SetSize(int r, int c)
{
    nr = r;
    nc = c;
}

void Matrice::Free()
{
    std::vector<std::vector<double>>().swap(righe);
    nr = nc = 0;
    bandata = diagonale = 0;
}

double Matrice::VMassimoDiag(int* index) const
{
    double m = 0.0;
    int k = -1;
    for (int i = 0; i < nr; ++i) {
        const double a = std::fabs(DiagVal(i));
        if (a > m) {
            m = a;
            k = i;
        }
    }
    if (index) *index = k;
    return m;
}

int Matrice::ReadFromOpenFile(FILE*) { return 0; }

Vettore Matrice::SumRows(int absolute) const
{
    if (bandata) return SumRowsBandata(absolute);
    Vettore r(nr);
    for (int i = 0; i < nr; ++i) {
        double s = 0.0;
        for (int j = 0; j < nc; ++j) s += absolute ? std::fabs(righe[i][j]) : righe[i][j];
        r[i] = s;
    }
    return r;
}

Vettore Matrice::Diagonal() const
{
    Vettore r(nr);
    for (int i = 0; i < nr; ++i) r[i] = DiagVal(i);
    return r;
}

int Matrice::DecomposizioneMatriceParziale(int) { return 1; }

int Matrice::Solve(Vettore& b, double* out)
{
    if (bandata) return Solve(b.Data(), out);
    return SolveNS(b, out) ? 1 : 0;
}
