/*
 * Every method turns entry (k, i) into place k - profilo[i] of column righe[i], after swapping the
 * indices so that k <= i. The LDLT factorisation overwrites the columns in place, and Solve, Diag
 * and the condensation routines read those factors, so they need DecomposizioneMatrice to have
 * run. SetSize narrows nc to a leading block without touching storage; condensation uses it to
 * factorise and solve only the first m unknowns, then restores n. The record written by SaveToFile
 * is reread column by column, at offsets from PosizioneColonna, by the block and open-file
 * routines.
 */
#include "linalg/U_Skyline.h"

#include "platform/U_BinIO.h"
#include "platform/U_FormatoNumeri.h"
#include "platform/U_Progresso.h"

#include <algorithm>
#include <cmath>
#include <utility>

SkyMatrice::SkyMatrice(int n, const int* profile)
{
    // A negative order is clamped to 0; Altezza sizes each column from the copied profile, so
    // profile must supply n values.
    if (n < 0) n = 0;
    nc = n;
    profilo.assign(profile, profile + n);
    righe.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) righe[i].assign(static_cast<size_t>(Altezza(i)), 0.0);
}

SkyMatrice& SkyMatrice::operator=(const SkyMatrice& s)
{
    if (this == &s) return *this;
    Free();
    nr = s.nr;
    nc = s.nc;
    righe = s.righe;
    profilo = s.profilo;
    return *this;
}

SkyMatrice& SkyMatrice::operator=(SkyMatrice&& s) noexcept
{
    if (this == &s) return *this;
    Free();
    nr = s.nr;
    nc = s.nc;
    righe = std::move(s.righe);
    profilo = std::move(s.profilo);
    s.nr = s.nc = 0;
    s.righe.clear();
    s.profilo.clear();
    return *this;
}

double SkyMatrice::ValueAt(int a, int b) const
{
    // Symmetric lookup: with profilo[5] = 3, entries (2, 5) and (5, 2) lie above the profile and
    // return 0, while (4, 5) reads righe[5][1].
    const int col = std::max(a, b), row = std::min(a, b);
    if (row < profilo[col]) return 0.0;
    return righe[col][row - profilo[col]];
}

TPoint SkyMatrice::Index(int a, int b) const
{
    const int col = std::max(a, b), row = std::min(a, b);
    return TPoint(row - profilo[col], col);
}

int SkyMatrice::Banda() const
{
    int h = 0;
    for (int i = 0; i < nc; ++i) h = std::max(h, Altezza(i));
    return h;
}

int SkyMatrice::IndexMax(int, int a) const
{
    // The first argument is ignored. Example: n = 6, a = 2, profilo = {0, 0, 1, 3, 2, 5}: columns
    // 5, 4 and 3 fail, and column 2 (profile 1 < 2) is returned.
    if (a >= nc) return nc - 1;
    for (int i = nc - 1; i >= a; --i)
        if (profilo[i] < a) return i;
    return a - 1;
}

int SkyMatrice::Size() const
{
    int s = 0;
    for (int i = 0; i < nc; ++i) s += Altezza(i) * 8;
    return s;
}

void SkyMatrice::Rialloca(const int* profile)
{
    for (int i = 0; i < nc; ++i) {
        profilo[i] = profile[i];
        righe[i].assign(static_cast<size_t>(Altezza(i)), 0.0);
    }
}

void SkyMatrice::AllocaBlock(int first, int last)
{
    for (int i = std::max(first, 0); i <= last && i < nc; ++i)
        righe[i].assign(static_cast<size_t>(Altezza(i)), 0.0);
}

Matrice SkyMatrice::ToMatrice() const
{
    Matrice M(nc, nc);
    for (int i = 0; i < nc; ++i)
        for (int k = profilo[i]; k <= i; ++k) {
            const double v = righe[i][k - profilo[i]];
            M.righe[k][i] = v;
            M.righe[i][k] = v;
        }
    return M;
}

// ------------------------------------------------------------------------ virtual operations

void SkyMatrice::Azzera(int first)
{
    for (int i = std::max(first, 0); i < nc; ++i)
        for (double& v : righe[i]) v = 0.0;
}

int SkyMatrice::ContaZeri(int& total) const
{
    total = 0;
    int zeri = 0;
    for (int i = 0; i < nc; ++i)
        for (double v : righe[i]) {
            ++total;
            if (std::fabs(v) < 1e-24) ++zeri;
        }
    return zeri;
}

int SkyMatrice::EliminaZeri(double tol, int& total, double& mean)
{
    int azzerati = 0;
    total = 0;
    for (int i = 0; i < nc; ++i) {
        std::vector<double>& c = righe[i];
        for (double& v : c)
            if (v != 0.0 && std::fabs(v) < tol) {
                v = 0.0;
                ++azzerati;
            }
        // Only a leading run of zeros can go, and raising the profile by its length keeps k -
        // profilo[i] valid: profilo 1 with {0, 0, 3, 5} becomes profilo 3 with {3, 5}. An all-zero
        // column keeps its length.
        const auto primo = std::find_if(c.begin(), c.end(), [](double v) { return v != 0.0; });
        if (primo != c.end() && primo != c.begin()) {
            const int tolti = static_cast<int>(primo - c.begin());
            c.erase(c.begin(), primo);
            c.shrink_to_fit();
            profilo[i] += tolti;
        }
        total += static_cast<int>(c.size());
    }
    mean = nc > 0 ? static_cast<double>(total) / nc : 0.0;
    return azzerati;
}

double SkyMatrice::PercentualeZeri() const
{
    int total = 0;
    const int n = ContaZeri(total);
    return static_cast<double>(n) / static_cast<double>(total);
}

void SkyMatrice::AddToDiagonal(double x, int i) { righe[i][i - profilo[i]] += x; }

void SkyMatrice::MultiplyDiagonal(double x, int i) { righe[i][i - profilo[i]] *= x; }

double* SkyMatrice::GetVDiagonal(int i) { return &righe[i][i - profilo[i]]; }

Vettore SkyMatrice::operator*(const Vettore& v) const
{
    Vettore r(v.Dim());
    for (int i = 0; i < nc; ++i) {
        const int p = profilo[i];
        // An off-diagonal (k, i) acts twice, as (k, i) on v[i] and mirrored as (i, k) on v[k]; the
        // diagonal acts only once.
        for (int k = p; k <= i; ++k) {
            const double a = righe[i][k - p];
            r[k] += a * v[i];
            if (k != i) r[i] += a * v[k];
        }
    }
    return r;
}

void SkyMatrice::Resize(int, int c)
{
    if (c < 0) c = 0;
    const int vecchio = static_cast<int>(profilo.size());
    profilo.resize(static_cast<size_t>(c));
    righe.resize(static_cast<size_t>(c));
    for (int i = vecchio; i < c; ++i) {
        profilo[i] = i;
        righe[i].assign(1, 0.0);
    }
    nc = c;
}

void SkyMatrice::SetSize(int, int c) { nc = c; }

void SkyMatrice::Free()
{
    Matrice::Free();
    std::vector<int32_t>().swap(profilo);
}

double SkyMatrice::VMassimoDiag(int* index) const
{
    double m = 0.0;
    int k = -1;
    for (int i = 0; i < nc; ++i) {
        const double a = std::fabs(Diag(i));
        if (a > m) {
            m = a;
            k = i;
        }
    }
    if (index) *index = k;
    return m;
}

int SkyMatrice::SaveToFile(FILE* f, int) const
{
    BinWriter w(f);
    w.I32(nr);
    w.I32(nc);
    // This is the layout PosizioneColonna relies on: both header fields, the n profile values,
    // then each column's values with no separators.
    for (int i = 0; i < nc; ++i) w.I32(profilo[i]);
    for (int i = 0; i < nc; ++i)
        for (double v : righe[i]) w.F64(v);
    return w.Ok() ? 1 : 0;
}

int SkyMatrice::ReadFromFile(FILE* f)
{
    BinReader r(f);
    int32_t campoRighe = 0, n = 0;
    // Every field is read into locals first; the matrix is replaced only after the whole record
    // has been read and checked.
    if (!r.I32(campoRighe) || !r.Count(n, 4)) return 0;
    if (campoRighe < 0 || campoRighe > n) return 0;
    std::vector<int32_t> prof(static_cast<size_t>(n));
    int64_t valori = 0;
    for (int i = 0; i < n; ++i) {
        if (!r.I32(prof[i])) return 0;
        if (prof[i] < 0 || prof[i] > i) return 0;
        valori += i - prof[i] + 1;
    }
    if (!r.Fits(valori, 8)) return 0;
    std::vector<std::vector<double>> colonne(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        colonne[i].resize(static_cast<size_t>(i - prof[i] + 1));
        for (double& v : colonne[i])
            if (!r.F64(v)) return 0;
    }
    Free();
    nr = campoRighe;
    nc = n;
    profilo = std::move(prof);
    righe = std::move(colonne);
    return 1;
}

int SkyMatrice::ReadFromOpenFile(FILE* f)
{
    if (!f) return 0;
    std::rewind(f);
    // The header is skipped, not reread: the record must have been written with the profile this
    // matrix holds now, since the column heights come from it.
    if (std::fseek(f, PosizioneColonna(0), SEEK_SET) != 0) return 0;
    BinReader r(f);
    int64_t valori = 0;
    for (int i = 0; i < nc; ++i) valori += Altezza(i);
    if (!r.Fits(valori, 8)) return 0;
    std::vector<std::vector<double>> colonne(static_cast<size_t>(nc));
    for (int i = 0; i < nc; ++i) {
        colonne[i].resize(static_cast<size_t>(Altezza(i)));
        for (double& v : colonne[i])
            if (!r.F64(v)) return 0;
    }
    for (int i = 0; i < nc; ++i) righe[i] = std::move(colonne[i]);
    return 1;
}

Vettore SkyMatrice::SumRows(int absolute) const
{
    Vettore r(nc);
    for (int i = 0; i < nc; ++i) {
        double s = 0.0;
        for (double v : righe[i]) s += absolute ? std::fabs(v) : v;
        r[i] = s;
    }
    return r;
}

Vettore SkyMatrice::Diagonal() const
{
    Vettore r(nc);
    for (int i = 0; i < nc; ++i) r[i] = Diag(i);
    return r;
}

// ----------------------------------------------------------------------- LDLT and solution

int SkyMatrice::Fattorizza(int first, bool parziale)
{
    const int n = nc;
    // Column-oriented LDLT: for each column j the entries are first reduced by the earlier
    // columns, then divided by their pivots, and the pivot of j is formed last. Example: [[4, 2],
    // [2, 3]]: column 1 has no reduction, l(0, 1) = 2 / 4 = 0.5, d(1) = 3 - 0.5 * 0.5 * 4 = 2.
    for (int j = std::max(first, 0); j < n; ++j) {
        const int p = profilo[j];
        std::vector<double>& cj = righe[j];
        // A column whose diagonal is exactly 0 is left unfactorised and its pivot stays 0; Solve
        // then skips its updates.
        if (cj[j - p] == 0.0) continue;
        // Reduction: g(i, j) = a(i, j) - sum of l(k, i) g(k, j).
        for (int i = p + 1; i < j; ++i) {
            double g = cj[i - p];
            if (parziale && g == 0.0) continue;
            const int pi = profilo[i];
            const std::vector<double>& ci = righe[i];
            // Entries above either profile are 0, so the sum runs only over the rows both columns
            // store.
            for (int k = std::max(pi, p); k < i; ++k) g -= ci[k - pi] * cj[k - p];
            cj[i - p] = g;
        }
        // Scaling by the pivots above (rows with a zero pivot keep g), then the pivot of j.
        for (int k = p; k < j; ++k) {
            const double dk = Diag(k);
            if (dk != 0.0) cj[k - p] = cj[k - p] / dk;
        }
        double dj = cj[j - p];
        // d(j) = a(j, j) - sum of l(k, j)^2 d(k), using the multipliers just scaled.
        for (int k = p; k < j; ++k) dj -= cj[k - p] * cj[k - p] * Diag(k);
        cj[j - p] = dj;
        if (!parziale && StopAna(nullptr)) return 0;
    }
    return 1;
}

int SkyMatrice::DecomposizioneMatrice(int first) { return Fattorizza(first, false); }

int SkyMatrice::DecomposizioneMatriceParziale(int first)
{
    Fattorizza(first, true);
    return 1;
}

int SkyMatrice::Solve(double* b, double* energy)
{
    if (StopAna(nullptr)) return 0;
    const int n = nc;
    double e = 0.0;
    // Forward pass with the unit factor: b(i) -= l(k, i) b(k). Column 0 stores no multipliers, so
    // the pass starts at 1.
    for (int i = 1; i < n; ++i) {
        const int p = profilo[i];
        // A column with a zero pivot skips its own update in each of the three passes.
        if (Diag(i) == 0.0 || p >= i) continue;
        const std::vector<double>& ci = righe[i];
        for (int k = p; k < i; ++k) b[i] -= ci[k - p] * b[k];
    }
    for (int i = 0; i < n; ++i) {
        const double d = Diag(i);
        // e accumulates z(i)^2 / d(i), which equals b.x. Example with [[4, 2], [2, 3]] factorised
        // as above and b = (2, 3): the forward pass gives (2, 2), the diagonal gives (0.5, 1) with
        // e = 3, the back pass gives x = (0, 1), and b.x = 3.
        if (d == 0.0 || b[i] == 0.0) continue;
        const double x = b[i] / d;
        e += b[i] * x;
        b[i] = x;
    }
    // Back pass column by column: once x(i) is final, its multipliers remove it from the rows
    // above.
    for (int i = n - 1; i >= 1; --i) {
        const int p = profilo[i];
        if (Diag(i) == 0.0 || b[i] == 0.0 || p >= i) continue;
        const std::vector<double>& ci = righe[i];
        for (int k = p; k < i; ++k) b[k] -= ci[k - p] * b[i];
    }
    if (energy) *energy = e;
    return 1;
}

int SkyMatrice::Solve(Vettore& b, double* energy) { return Solve(b.Data(), energy); }

// -------------------------------------------------------------------------------- arithmetic

void SkyMatrice::AddTo(const SkyMatrice* A, double x)
{
    // Only this matrix's stored places are visited and A's columns are read at the same places, so
    // A must have the same profile.
    for (int i = 0; i < nc; ++i)
        for (size_t k = 0; k < righe[i].size(); ++k) righe[i][k] += x * A->righe[i][k];
}

SkyMatrice& SkyMatrice::operator+=(const SkyMatrice& A)
{
    for (int i = 0; i < nc; ++i)
        for (size_t k = 0; k < righe[i].size(); ++k) righe[i][k] += A.righe[i][k];
    return *this;
}

SkyMatrice& SkyMatrice::operator-=(const SkyMatrice& A)
{
    for (int i = 0; i < nc; ++i)
        for (size_t k = 0; k < righe[i].size(); ++k) righe[i][k] -= A.righe[i][k];
    return *this;
}

SkyMatrice& SkyMatrice::operator*=(const double& x)
{
    for (int i = 0; i < nc; ++i)
        for (double& v : righe[i]) v *= x;
    return *this;
}

void SkyMatrice::AddToDiagonal(Matrice* D, double x)
{
    // A D for which IfBandata and BandDiagonal both hold is read at place 0 of each row; any other
    // D is read at this matrix's diagonal places.
    if (D->IfBandata() && D->BandDiagonal()) {
        for (int i = 0; i < nc; ++i) righe[i][i - profilo[i]] += x * D->righe[i][0];
        return;
    }
    for (int i = 0; i < nc; ++i) righe[i][i - profilo[i]] += x * D->righe[i][i - profilo[i]];
}

// ------------------------------------------------------------------------ static condensation

Matrice SkyMatrice::CondensazioneStatica(int m, double*)
{
    const int n = nc;
    if (m < 0 || m > n) return Matrice();
    // With nc = m the factorisation sees only Kaa; it starts at column 1 because column 0 has no
    // reduction and its pivot is already a(0, 0).
    SetSize(0, m);
    const bool completa = DecomposizioneMatrice(1) == 1;
    if (!completa) {
        SetSize(0, n);
        return Matrice();
    }
    const int nb = n - m;
    Matrice R(nb, nb);
    // Kbb, mirrored.
    for (int i = m; i < n; ++i)
        for (int k = std::max(profilo[i], m); k <= i; ++k) {
            const double v = righe[i][k - profilo[i]];
            R.righe[i - m][k - m] = v;
            R.righe[k - m][i - m] = v;
        }
    // Coupling vectors k_i (rows below m of the trailing columns) and Kaa^-1 k_i.
    std::vector<double> z(static_cast<size_t>(m));
    for (int ii = m; ii < n; ++ii) {
        const int pii = profilo[ii];
        // A column with no stored row above m does not couple to Kaa and contributes nothing.
        if (pii >= m) continue;
        std::fill(z.begin(), z.end(), 0.0);
        for (int k = pii; k < m; ++k) z[k] = righe[ii][k - pii];
        double energia = 0.0;
        // nc is still m here, so Solve uses only the factors of Kaa.
        if (Solve(z.data(), &energia) == 0) {
            SetSize(0, n);
            return Matrice();
        }
        // R(jj, ii) -= k_jj . Kaa^-1 k_ii, with jj from ii on and mirrored, so each symmetric pair
        // is computed once.
        for (int jj = ii; jj < n; ++jj) {
            const int pjj = profilo[jj];
            if (pjj >= m) continue;
            double s = 0.0;
            for (int k = pjj; k < m; ++k) s += righe[jj][k - pjj] * z[k];
            R.righe[jj - m][ii - m] -= s;
            if (jj != ii) R.righe[ii - m][jj - m] -= s;
        }
    }
    SetSize(0, n);
    return R;
}

Vettore SkyMatrice::TermineNotoMatriceCondensata(int m, double* f)
{
    const int n = nc;
    // Solve runs on the leading m unknowns only; the order is restored before the result is
    // checked.
    SetSize(0, m);
    double energia = 0.0;
    const int risolto = Solve(f, &energia);
    SetSize(0, n);
    if (!risolto) return Vettore();
    Vettore fc(n - m);
    for (int i = m; i < n; ++i) {
        double s = f[i];
        for (int k = profilo[i]; k < m; ++k) s -= righe[i][k - profilo[i]] * f[k];
        fc[i - m] = s;
    }
    return fc;
}

Vettore SkyMatrice::SoluzioneMatriceCondensata(int m, const Vettore& xb, const Vettore& fa, int append)
{
    const int n = nc;
    Vettore xa(m);
    for (int k = 0; k < m && k < fa.Dim(); ++k) xa[k] = fa[k];
    for (int i = m; i < n; ++i)
        for (int k = profilo[i]; k < m; ++k) xa[k] -= righe[i][k - profilo[i]] * xb[i - m];
    SetSize(0, m);
    double energia = 0.0;
    const int risolto = Solve(xa.Data(), &energia);
    SetSize(0, n);
    if (!risolto) return Vettore();
    if (append) xa << xb;
    return xa;
}

Matrice SkyMatrice::CondensazioneStatica(int count, int* idx, double* f)
{
    Matrice M = ToMatrice();
    M.Matrice::CondensazioneStatica(count, idx, f, 0);
    return M;
}

// ---------------------------------------------------------------------------- block transfer

long SkyMatrice::PosizioneColonna(int first) const
{
    // 8 bytes of header fields, 4 per profile value, 8 per stored value of the earlier columns.
    // Example: n = 3, profile {0, 0, 1}: column 2 starts at 8 + 12 + 8 * (1 + 2) = 44.
    long pos = 8 + 4L * nc;
    for (int i = 0; i < first && i < nc; ++i) pos += 8L * Altezza(i);
    return pos;
}

int SkyMatrice::SaveBlockToFile(FILE* f, int first, int last) const
{
    if (!f || first < 0) return 0;
    if (std::fseek(f, PosizioneColonna(first), SEEK_SET) != 0) return 0;
    BinWriter w(f);
    for (int i = first; i <= last && i < nc; ++i) {
        const std::vector<double>& c = righe[i];
        // Places missing from a freed or shorter column are written as 0, so the record keeps its
        // layout.
        for (int k = 0; k < Altezza(i); ++k) w.F64(k < static_cast<int>(c.size()) ? c[k] : 0.0);
    }
    return w.Ok() ? 1 : 0;
}

int SkyMatrice::ReadBlockFromFile(FILE* f, int first, int last)
{
    if (!f || first < 0) return 0;
    if (std::fseek(f, PosizioneColonna(first), SEEK_SET) != 0) return 0;
    BinReader r(f);
    const int ultimo = std::min(last, nc - 1);
    std::vector<std::vector<double>> colonne;
    for (int i = first; i <= ultimo; ++i) {
        // Columns are read into temporaries; nothing is freed or replaced unless the whole block
        // was read.
        std::vector<double> c(static_cast<size_t>(Altezza(i)));
        for (double& v : c)
            if (!r.F64(v)) return 0;
        colonne.push_back(std::move(c));
    }
    for (int i = 0; i < first && i < nc; ++i) std::vector<double>().swap(righe[i]);
    for (int i = first; i <= ultimo; ++i) righe[i] = std::move(colonne[i - first]);
    return 1;
}

// ---------------------------------------------------------------------------------- listings

void SkyMatrice::Print(const LineSink& memo, const std::string& title) const
{
    if (!title.empty()) memo(title);
    for (int i = 0; i < nc; ++i) {
        std::string s;
        for (double v : righe[i]) s += FloatToStrF(v, ffExponent, 15, 2) + "  ";
        memo(s);
    }
}

void SkyMatrice::Mappa(const LineSink& memo) const
{
    for (int i = 0; i < nc; ++i) {
        std::string s;
        // The test is exact: any value other than 0, however small, prints 1.
        for (double v : righe[i]) s += v != 0.0 ? '1' : '0';
        memo(s);
    }
}
