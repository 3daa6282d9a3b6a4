// Matrix editing: rows, columns and blocks read, written, inserted and deleted; assembly of
// element matrices through a map of global indices.
#include "linalg/U_Matrice.h"

#include "geometry/U_Numerici.h"
#include "platform/U_Diagnostica.h"

#include <algorithm>
#include <cmath>

// ------------------------------------------------------------------------------------ reading

Vettore Matrice::Row(int i) const
{
    Vettore v(nc);
    for (int j = 0; j < nc; ++j) v[j] = At(i, j);
    return v;
}

Vettore Matrice::Col(int j) const
{
    Vettore v(nr);
    for (int i = 0; i < nr; ++i) v[i] = At(i, j);
    return v;
}

Matrice Matrice::MatriceRiga(int i) const
{
    Matrice R(1, nc);
    for (int j = 0; j < nc; ++j) R.righe[0][j] = At(i, j);
    return R;
}

Matrice Matrice::Partizione(int r, int c, int r0, int c0) const
{
    Matrice R(r, c);
    for (int i = 0; i < R.nr; ++i)
        for (int j = 0; j < R.nc; ++j) R.righe[i][j] = At(r0 + i, c0 + j);
    return R;
}

Matrice Matrice::Minore(int i, int j) const
{
    Matrice R(nr > 0 ? nr - 1 : 0, nc > 0 ? nc - 1 : 0);
    for (int a = 0, ra = 0; a < nr; ++a) {
        if (a == i) continue;
        for (int b = 0, cb = 0; b < nc; ++b) {
            if (b == j) continue;
            if (ra < R.nr && cb < R.nc) R.righe[ra][cb] = At(a, b);
            ++cb;
        }
        ++ra;
    }
    return R;
}

std::vector<std::vector<double>> Matrice::ToDoubleP() const
{
    std::vector<std::vector<double>> out(static_cast<size_t>(nr), Vector(nc));
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j) out[i][j] = At(i, j);
    return out;
}

void Matrice::ToVettore(Vettore& v) const
{
    if (v.Dim() == 0) v = Vettore(nr * nc);
    for (int i = 0, k = 0; i < nr; ++i)
        for (int j = 0; j < nc && k < v.Dim(); ++j, ++k) v[k] = At(i, j);
}

// ------------------------------------------------------------------------------------ writing

Matrice& Matrice::operator<<(const Vettore& v)
{
    for (int i = 0, k = 0; i < nr; ++i)
        for (int j = 0; j < nc && k < v.Dim(); ++j, ++k) righe[i][j] = v[k];
    return *this;
}

void Matrice::SetRowVal(int i, const Vettore& v)
{
    std::vector<double>& r = righe[i];
    for (int j = 0; j < v.Dim() && j < static_cast<int>(r.size()); ++j) r[j] = v[j];
}

void Matrice::SetRowVal(int i, const double* a)
{
    std::vector<double>& r = righe[i];
    for (int j = 0; j < nc && j < static_cast<int>(r.size()); ++j) r[j] = a[j];
}

void Matrice::SetRowVal(int i, double x)
{
    for (double& v : righe[i]) v = x;
}

void Matrice::SetColVal(int j, const double* a)
{
    for (int i = 0; i < nr; ++i) righe[i][j] = a[i];
}

void Matrice::SetColVal(int j, double x)
{
    for (int i = 0; i < nr; ++i) righe[i][j] = x;
}

void Matrice::AddCol(int j, const Vettore& v)
{
    for (int i = 0; i < v.Dim() && i < nr; ++i) righe[i][j] = v[i];
}

void Matrice::AddToRow(int i, const Vettore& v)
{
    std::vector<double>& r = righe[i];
    if (r.empty()) r = Vector(nc);
    for (int j = 0; j < nc && j < v.Dim(); ++j) r[j] += v[j];
}

void Matrice::AddRow(int i, const Vettore& v)
{
    if (i < 0) return;
    if (i >= nr) {
        if (nr == 0 && nc == 0) nc = v.Dim();
        if (static_cast<int>(righe.size()) < i + 1) righe.resize(static_cast<size_t>(i) + 1);
        righe[i] = Vector(nc);
        nr = i + 1;
    }
    std::vector<double>& r = righe[i];
    for (int j = 0; j < v.Dim() && j < static_cast<int>(r.size()); ++j) r[j] = v[j];
}

void Matrice::InsertCol(int j, const Vettore* v)
{
    Resize(nr, nc + 1);
    for (int i = 0; i < nr; ++i) {
        std::vector<double>& r = righe[i];
        for (int k = nc - 1; k > j; --k) r[k] = r[k - 1];
        r[j] = v && i < v->Dim() ? (*v)[i] : 0.0;
    }
}

void Matrice::AzzeraRighe(int count, const int* rows)
{
    for (int k = 0; k < count; ++k)
        for (double& x : righe[rows[k]]) x = 0.0;
}

void Matrice::Set1Diagonal(int count, const int* idx, const double* values)
{
    for (int k = 0; k < count; ++k) {
        const int g = idx[k];
        for (double& x : righe[g]) x = 0.0;
        for (int i = 0; i < nr; ++i) righe[i][g] = 0.0;
        righe[g][g] = values ? values[g] : 1.0;
    }
}

// ---------------------------------------------------------------------- deleting and cleaning

void Matrice::DeleteRow(int i)
{
    if (i < 0 || i >= nr) {
        VSDiagnostic("Matrix - Errore riga");
        return;
    }
    righe.erase(righe.begin() + i);
    --nr;
    if (static_cast<int>(righe.size()) > nr) righe.resize(static_cast<size_t>(nr));
}

void Matrice::DeleteCol(int j)
{
    if (j < 0 || j >= nc) {
        VSDiagnostic("Matrix - Errore colonna");
        return;
    }
    for (int i = 0; i < nr; ++i) {
        std::vector<double>& r = righe[i];
        if (j < static_cast<int>(r.size())) r.erase(r.begin() + j);
    }
    --nc;
}

void Matrice::ToSubMatrix(int count, const int* idx)
{
    for (int k = count - 1; k >= 0; --k) DeleteRow(idx[k]);
    for (int k = count - 1; k >= 0; --k) DeleteCol(idx[k]);
}

int Matrice::EliminaRigheUguali(double tol)
{
    int tolte = 0;
    for (int i = 0; i < nr; ++i) {
        for (int j = nr - 1; j > i; --j) {
            bool uguale = true;
            for (int k = 0; k < nc && uguale; ++k)
                if (std::fabs(At(i, k) - At(j, k)) > tol) uguale = false;
            if (uguale) {
                DeleteRow(j);
                ++tolte;
            }
        }
    }
    return tolte;
}

int Matrice::EliminaRigheNulle(double tol)
{
    int tolte = 0;
    for (int i = nr - 1; i >= 0; --i) {
        bool nulla = true;
        for (int k = 0; k < nc && nulla; ++k)
            if (std::fabs(At(i, k)) > tol) nulla = false;
        if (nulla) {
            DeleteRow(i);
            ++tolte;
        }
    }
    return tolte;
}

// -------------------------------------------------------------------------- swapping, scaling

void Matrice::SwapRow(int a, int b) { std::swap(righe[a], righe[b]); }

void Matrice::SwapCol(int a, int b)
{
    for (int i = 0; i < nr; ++i) std::swap(righe[i][a], righe[i][b]);
}

void Matrice::RowMultiply(int i, double x)
{
    for (double& v : righe[i]) v *= x;
}

void Matrice::ColMultiply(int j, double x)
{
    for (int i = 0; i < nr; ++i) righe[i][j] *= x;
}

void Matrice::RowColMultiply(int k, double x)
{
    for (int j = 0; j < nc; ++j) righe[k][j] *= x;
    for (int i = 0; i < nr; ++i)
        if (i != k) righe[i][k] *= x;
}

// ------------------------------------------------------------------------ blocks and assembly

void Matrice::AddSubMatrix(int r0, int c0, const Matrice& E)
{
    for (int i = 0; i < E.nr; ++i)
        for (int j = 0; j < E.nc; ++j) righe[r0 + i][c0 + j] = E.At(i, j);
}

void Matrice::AddFromSubMatrix(int r0, int c0, const Matrice& E)
{
    if (r0 < 0 || c0 < 0 || r0 + E.nr > nr || c0 + E.nc > nc) {
        VSDiagnostic("Errore Somma Matrici");
        return;
    }
    for (int i = 0; i < E.nr; ++i)
        for (int j = 0; j < E.nc; ++j) righe[r0 + i][c0 + j] += E.At(i, j);
}

void Matrice::SommaTrasposta(int r0, int c0, const Matrice& E)
{
    for (int i = 0; i < E.nr; ++i)
        for (int j = 0; j < E.nc; ++j) righe[r0 + i][c0 + j] += E.At(j, i);
}

void Matrice::AssemblaRett(const Matrice& E, const int* map)
{
    for (int i = 0; i < E.nr; ++i) {
        if (map[i] == -1) continue;
        for (int j = 0; j < E.nc; ++j) righe[map[i]][j] += E.At(i, j);
    }
}

void Matrice::AssemblaNotBandata(const Matrice& E, const int* map)
{
    for (int i = 0; i < E.nr; ++i) {
        if (map[i] == -1) continue;
        for (int j = 0; j < E.nr; ++j) {
            if (map[j] == -1) continue;
            righe[map[i]][map[j]] += E.At(i, j);
        }
    }
}

void Matrice::Assembla(const Matrice& E, const int* map, const int* active)
{
    if (!bandata) {
        AssemblaNotBandata(E, map);
        return;
    }
    bandata = 1;
    for (int i = 0; i < E.nr; ++i) {
        const int g = map[i];
        if (g == -1 || (active && !active[g])) continue;
        for (int j = i; j < E.nr; ++j) {
            const int h = map[j];
            if (h == -1 || (active && !active[h])) continue;
            const int r = std::min(g, h), c = std::max(g, h) - r;
            if (r >= nr || c >= nc) {
                VSDiagnostic("Matrix - Errore banda");
                continue;
            }
            righe[r][c] += E.At(i, j);
        }
    }
}
