/*
 * Wraps a std::vector<double> with element-wise arithmetic, norms, extremes, ordering, search and
 * indexed gather and scatter. Operations that pair two vectors work over the shorter length. Where
 * they return a new vector, it keeps the left operand's length, and the unmatched places are left
 * zero (+, -, ||, /) or copied from the left operand (MaxVett, MinVett). Index lists come as raw
 * int arrays or as Lista<int> through its items and count. Extract, AddToPos, AddTo, SetValPos and
 * AzzeraL skip negative indices. Methods that take a raw array read as many entries as their loop
 * needs, and the caller must supply them.
 */
#include "linalg/U_Vettore.h"

#include "geometry/U_Numerici.h"

#include <algorithm>
#include <cmath>

namespace {
// Full turn in radians, used by Angolo to map angles with a negative second component onto the
// lower half turn.
constexpr double kDuePi = 6.283185307179586;
} // namespace

Vettore::Vettore(int n) : val(static_cast<size_t>(n > 0 ? n : 0), 0.0) {}

Vettore::Vettore(int n, double v) : val(static_cast<size_t>(n > 0 ? n : 0), v) {}

// A null array gives n zeros; an n of 0 or less leaves the vector empty.
Vettore::Vettore(int n, const double* a)
{
    if (n <= 0) return;
    if (a)
        val.assign(a, a + n);
    else
        val.assign(static_cast<size_t>(n), 0.0);
}

void Vettore::Free()
{
    val.clear();
    val.shrink_to_fit();
}

// Discards all values: every place becomes 0. Resize, below, keeps the first min(old,n) values and
// fills any growth with zeros.
void Vettore::Rialloca(int n) { val.assign(static_cast<size_t>(n > 0 ? n : 0), 0.0); }

void Vettore::Resize(int n) { val.resize(static_cast<size_t>(n > 0 ? n : 0), 0.0); }

void Vettore::Insert(int i, double v)
{
    // The index is clamped, so -3 inserts at the front and anything past Dim appends.
    if (i < 0) i = 0;
    if (i > Dim()) i = Dim();
    val.insert(val.begin() + i, v);
}

int Vettore::DelPos(int i)
{
    // Returns the new size, or 0 for an index out of range. Removing the last remaining value also
    // returns 0.
    if (i < 0 || i >= Dim()) return 0;
    val.erase(val.begin() + i);
    return Dim();
}

Vettore& Vettore::operator=(const Vettore& w)
{
    if (this != &w) val = w.val;
    return *this;
}

Vettore& Vettore::operator=(const double* a)
{
    // Copies exactly Dim values from a and leaves the size unchanged; a null pointer changes
    // nothing.
    if (a) std::copy(a, a + Dim(), val.begin());
    return *this;
}

Vettore& Vettore::operator<<(const Vettore& w)
{
    val.insert(val.end(), w.val.begin(), w.val.end());
    return *this;
}

void Vettore::Accoda(const Vettore& w, int at)
{
    // Overwrites places from at onward without growing the vector, dropping values that would land
    // before 0 or past the end. For example, at=-1 with w={1,2,3} into 3 places writes 2 and 3 to
    // places 0 and 1.
    for (int k = 0; k < w.Dim() && at + k < Dim(); ++k)
        if (at + k >= 0) val[at + k] = w.val[k];
}

// ------------------------------------------------------------------ element-wise arithmetic

Vettore Vettore::operator+(const Vettore& w) const
{
    // The result has this vector's length, and places beyond w's length stay 0 rather than copying
    // this vector: {1,2,3}+{10} gives {11,0,0}.
    Vettore r(Dim());
    const int n = std::min(Dim(), w.Dim());
    for (int i = 0; i < n; ++i) r.val[i] = val[i] + w.val[i];
    return r;
}

Vettore Vettore::operator-(const Vettore& w) const
{
    Vettore r(Dim());
    const int n = std::min(Dim(), w.Dim());
    for (int i = 0; i < n; ++i) r.val[i] = val[i] - w.val[i];
    return r;
}

Vettore Vettore::operator+(double x) const
{
    Vettore r(*this);
    for (double& v : r.val) v += x;
    return r;
}

Vettore Vettore::operator*(const double& x) const
{
    Vettore r(*this);
    for (double& v : r.val) v *= x;
    return r;
}

Vettore Vettore::operator/(const double& x) const
{
    Vettore r(*this);
    for (double& v : r.val) v /= x;
    return r;
}

Vettore Vettore::operator||(const Vettore& w) const
{
    Vettore r(Dim());
    const int n = std::min(Dim(), w.Dim());
    for (int i = 0; i < n; ++i) r.val[i] = val[i] * w.val[i];
    return r;
}

Vettore Vettore::operator/(const Vettore& w) const
{
    Vettore r(Dim());
    const int n = std::min(Dim(), w.Dim());
    for (int i = 0; i < n; ++i) {
        // A divisor within 1e-10 of zero gives 1 when the dividend is also near zero, and ±1e30 by
        // the dividend's sign otherwise: {0,5,-5}/{0,0,0} gives {1,1e30,-1e30}.
        if (std::fabs(w.val[i]) > 1e-10)
            r.val[i] = val[i] / w.val[i];
        else if (std::fabs(val[i]) <= 1e-10)
            r.val[i] = 1.0;
        else
            r.val[i] = val[i] > 0 ? 1e30 : -1e30;
    }
    return r;
}

double Vettore::operator*(const Vettore& w) const
{
    double s = 0.0;
    const int n = std::min(Dim(), w.Dim());
    for (int i = 0; i < n; ++i) s += val[i] * w.val[i];
    return s;
}

double Vettore::operator*(const double* a) const
{
    double s = 0.0;
    // a must hold Dim values.
    for (int i = 0; i < Dim(); ++i) s += val[i] * a[i];
    return s;
}

Vettore& Vettore::operator+=(const Vettore& w)
{
    const int n = std::min(Dim(), w.Dim());
    for (int i = 0; i < n; ++i) val[i] += w.val[i];
    return *this;
}

Vettore& Vettore::operator-=(const Vettore& w)
{
    const int n = std::min(Dim(), w.Dim());
    for (int i = 0; i < n; ++i) val[i] -= w.val[i];
    return *this;
}

Vettore& Vettore::operator+=(const double* a)
{
    for (int i = 0; i < Dim(); ++i) val[i] += a[i];
    return *this;
}

Vettore& Vettore::operator-=(const double* a)
{
    for (int i = 0; i < Dim(); ++i) val[i] -= a[i];
    return *this;
}

Vettore& Vettore::operator*=(const double& x)
{
    for (double& v : val) v *= x;
    return *this;
}

Vettore& Vettore::operator/=(const double& x)
{
    for (double& v : val) v /= x;
    return *this;
}

Vettore& Vettore::operator/=(const Vettore& w)
{
    const int n = std::min(Dim(), w.Dim());
    for (int i = 0; i < n; ++i) val[i] /= w.val[i];
    return *this;
}

// True only when the sizes and every value match exactly, with no tolerance.
int Vettore::operator==(const Vettore& w) const { return val == w.val ? 1 : 0; }

void Vettore::Add(const Vettore& w, double x)
{
    const int n = std::min(Dim(), w.Dim());
    for (int i = 0; i < n; ++i) val[i] += w.val[i] * x;
}

void Vettore::Set(const Vettore& w, double x)
{
    const int n = std::min(Dim(), w.Dim());
    for (int i = 0; i < n; ++i) val[i] = w.val[i] * x;
}

void Vettore::SumTo(const Vettore& w)
{
    // An empty vector first takes w's size, so summing into a fresh accumulator copies w;
    // otherwise the shorter-length rule of += applies.
    if (val.empty()) val.assign(w.val.size(), 0.0);
    *this += w;
}

void Vettore::Meno(const Vettore& w, const int* keep)
{
    const int n = std::min(Dim(), w.Dim());
    // Places whose keep entry is 0 become 0, and the others get this minus w. keep must cover
    // min(Dim, w.Dim) entries.
    for (int i = 0; i < n; ++i) val[i] = keep[i] ? val[i] - w.val[i] : 0.0;
}

void Vettore::ParzMult(int count, double x)
{
    for (int i = 0; i < count && i < Dim(); ++i) val[i] *= x;
}

void Vettore::Reciproco()
{
    for (double& v : val) v = 1.0 / v;
}

Vettore Vettore::MaxVett(const Vettore& w) const
{
    Vettore r(*this);
    const int n = std::min(Dim(), w.Dim());
    // Places beyond w's length keep this vector's own value.
    for (int i = 0; i < n; ++i) r.val[i] = val[i] > w.val[i] ? val[i] : w.val[i];
    return r;
}

Vettore Vettore::MinVett(const Vettore& w) const
{
    Vettore r(*this);
    const int n = std::min(Dim(), w.Dim());
    for (int i = 0; i < n; ++i) r.val[i] = val[i] < w.val[i] ? val[i] : w.val[i];
    return r;
}

namespace {
template <class F>
Vettore Mappa(const Vettore& v, F f)
{
    Vettore r(v);
    for (double& x : r.val) x = f(x);
    return r;
}
} // namespace

Vettore Vettore::SIN() const { return Mappa(*this, [](double x) { return std::sin(x); }); }
Vettore Vettore::COS() const { return Mappa(*this, [](double x) { return std::cos(x); }); }
Vettore Vettore::SQR() const { return Mappa(*this, [](double x) { return x * x; }); }
Vettore Vettore::SQRT() const { return Mappa(*this, [](double x) { return std::sqrt(x); }); }
Vettore Vettore::FABS() const { return Mappa(*this, [](double x) { return std::fabs(x); }); }

// --------------------------------------------------------------------------- indexed access

Vettore Vettore::Extract(const int* idx, int count) const
{
    // Gathers val[idx[k]] into place k, and a negative index leaves 0 there: idx {2,-1,0} on
    // {5,6,7} gives {7,0,5}.
    Vettore r(count);
    for (int k = 0; k < count; ++k)
        if (idx[k] >= 0) r.val[k] = val[idx[k]];
    return r;
}

Vettore Vettore::Extract(const Lista<int>& idx) const { return Extract(idx.items, idx.count); }

void Vettore::AddToPos(const Vettore& w, const int* idx, int count)
{
    // A count below 0 means w's whole length. Duplicate indices accumulate, because each w[k] is
    // added to val[idx[k]].
    if (count < 0) count = w.Dim();
    for (int k = 0; k < count && k < w.Dim(); ++k)
        if (idx[k] >= 0) val[idx[k]] += w.val[k];
}

void Vettore::AddToPos(const Vettore& w, const Lista<int>& idx) { AddToPos(w, idx.items, idx.count); }

void Vettore::AddTo(const Vettore& w, const int* idx, const double& x)
{
    // idx must hold w.Dim entries, and each added value is scaled by x.
    for (int k = 0; k < w.Dim(); ++k)
        if (idx[k] >= 0) val[idx[k]] += w.val[k] * x;
}

void Vettore::SetValPos(const Vettore& w, const Lista<int>& idx)
{
    for (int k = 0; k < idx.count && k < w.Dim(); ++k)
        if (idx[k] >= 0) val[idx[k]] = w.val[k];
}

void Vettore::SetValPos(double x, int i)
{
    // Produces all zeros with x at place i; an i out of range leaves all zeros.
    std::fill(val.begin(), val.end(), 0.0);
    if (i >= 0 && i < Dim()) val[i] = x;
}

int Vettore::AzzeraL(const Lista<int>& idx)
{
    for (int k = 0; k < idx.count; ++k)
        if (idx[k] >= 0) val[idx[k]] = 0.0;
    // Returns the list size, negative entries included, not the number of places zeroed.
    return idx.count;
}

void Vettore::Azzera(const Lista<int>& flags)
{
    // Places whose flag is 0 are zeroed, and places beyond the flag list are left untouched.
    for (int i = 0; i < Dim() && i < flags.count; ++i)
        if (flags[i] == 0) val[i] = 0.0;
}

void Vettore::Azzera(const int* flags, int mode)
{
    // Null flags zero every place. A nonzero mode zeroes where the flag is 1, and mode 0 zeroes
    // where the flag is 0.
    for (int i = 0; i < Dim(); ++i) {
        if (!flags)
            val[i] = 0.0;
        else if (mode ? flags[i] == 1 : flags[i] == 0)
            val[i] = 0.0;
    }
}

int Vettore::Round(double tol)
{
    for (double& v : val)
        if (std::fabs(v) <= tol) v = 0.0;
    return Dim();
}

void Vettore::Arrotonda(int k)
{
    static const double fattori[5] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    if (k < 0 || k > 4) return;
    const double f = fattori[k];
    // Rounds down to k decimals for k in 0..4: with k=2, 1.239 becomes 1.23 and -1.231 becomes
    // -1.24. Any other k leaves the vector unchanged.
    for (double& v : val) v = std::floor(v * f) / f;
}

// ---------------------------------------------------------------------------- sums and norms

double Vettore::Sum() const
{
    double s = 0.0;
    for (double v : val) s += v;
    return s;
}

double Vettore::Sum2() const
{
    double s = 0.0;
    for (double v : val) s += v * v;
    return s;
}

double Vettore::Media() const { return Sum() / static_cast<double>(Dim()); }

double Vettore::Norm() const { return std::sqrt(Sum2()); }

double Vettore::NormV(const int* flags, int inverse) const
{
    double s = 0.0;
    for (int i = 0; i < Dim(); ++i) {
        // inverse selects the places whose flag is 0, otherwise the nonzero ones; flags must cover
        // Dim entries.
        const bool take = inverse ? flags[i] == 0 : flags[i] != 0;
        if (take) s += val[i] * val[i];
    }
    return std::sqrt(s);
}

double Vettore::NormS(const Lista<int>& idx, double* min, double* max) const
{
    // Only an empty vector returns early. An empty list gives norm 0, with min and max returned as
    // 1e20 and -1e20.
    if (val.empty()) {
        if (min) *min = 0.0;
        if (max) *max = 0.0;
        return 0.0;
    }
    double s = 0.0, lo = 1e20, hi = -1e20;
    for (int k = 0; k < idx.count; ++k) {
        const double v = val[idx[k]];
        s += v * v;
        if (v < lo) lo = v;
        if (v > hi) hi = v;
    }
    if (min) *min = lo;
    if (max) *max = hi;
    return std::sqrt(s);
}

int Vettore::Normalize()
{
    const double n = Norm();
    for (double& v : val) v /= n;
    return Dim();
}

// Scales so the largest magnitude becomes 1: {2,-4} becomes {0.5,-1}.
void Vettore::NormalizeU()
{
    double m = 0.0;
    for (double v : val) m = std::max(m, std::fabs(v));
    for (double& v : val) v /= m;
}

Vettore Vettore::Vers() const
{
    Vettore r(*this);
    const double n = Norm();
    // A zero vector is returned unchanged.
    if (n > 0) r /= n;
    return r;
}

double Vettore::Angle(const Vettore& w) const
{
    // Returns the cosine of the angle (dot product over the product of norms), or 1e10 when either
    // vector is near zero.
    const double nn = Norm() * w.Norm();
    if (nn < 1e-16) return 1e10;
    return (*this * w) / nn;
}

// Angle of the first two components in [0, 2π): acos of the unit vector's first value, clamped to
// [-1,1], becomes 2π−t when the second is negative. For example (1,-1) gives π/4 and then 7π/4.
// The unit vector uses all components, so extra ones shrink the first.
double Vettore::Angolo(int degrees) const
{
    if (Dim() < 2) return 0.0;
    const Vettore u = Vers();
    double c = u.val[0];
    if (c > 1.0) c = 1.0;
    if (c < -1.0) c = -1.0;
    double t = std::acos(c);
    if (u.val[1] < 0) t = kDuePi - t;
    return degrees == 1 ? RadiantiInGradi(t) : t;
}

cPointR Vettore::Risultante(const Lista<int>& a, const Lista<int>* b) const
{
    cPointR r;
    // x adds the values at a's indices, and y adds those at b's indices when b is given.
    for (int k = 0; k < a.count; ++k) r.x += val[a[k]];
    if (b)
        for (int k = 0; k < b->count; ++k) r.y += val[(*b)[k]];
    return r;
}

// Adds each value to its group's sum, ignoring groups outside 0..count-1, and returns the
// Euclidean norm of the sums. For example, values {3,4,1} in groups {0,1,0} give sums {4,4} and
// √32.
double Vettore::Risultante(const int* group, int count, double* sums) const
{
    for (int g = 0; g < count; ++g) sums[g] = 0.0;
    for (int i = 0; i < Dim(); ++i) {
        const int g = group[i];
        if (g >= 0 && g < count) sums[g] += val[i];
    }
    double s = 0.0;
    for (int g = 0; g < count; ++g) s += sums[g] * sums[g];
    return std::sqrt(s);
}

// ---------------------------------------------------------------------------------- extremes

double Vettore::VMinimo(int* index) const
{
    if (val.empty()) {
        if (index) *index = -1;
        return 0.0;
    }
    // The strict < test keeps the first index of the minimum; an empty vector gives 0 and index
    // -1.
    int k = 0;
    for (int i = 1; i < Dim(); ++i)
        if (val[i] < val[k]) k = i;
    if (index) *index = k;
    return val[k];
}

double Vettore::VMassimo(const int* flags) const
{
    if (val.empty()) return 0.0;
    // Starts from val[0] whatever its flag, then considers only the flagged places.
    double m = val[0];
    for (int i = 1; i < Dim(); ++i)
        if ((!flags || flags[i]) && val[i] > m) m = val[i];
    return m;
}

double Vettore::VMinimoAbs(int* index) const
{
    if (val.empty()) {
        if (index) *index = -1;
        return 0.0;
    }
    int k = 0;
    for (int i = 1; i < Dim(); ++i)
        if (std::fabs(val[i]) < std::fabs(val[k])) k = i;
    if (index) *index = k;
    return std::fabs(val[k]);
}

double Vettore::VMassimoAbs(int* index, Lista<int>* nonzero) const
{
    double m = 0.0;
    int k = -1;
    const int n = Dim();
    // With a list, every nonzero index is recorded and the first maximum in index order is kept.
    // Without one, the scan goes 0, n-1, 1, n-2 and so on, and the strict > test keeps the equal
    // magnitude met first, so {3,1,-3} picks index 0. For odd n the middle index is visited twice.
    // An empty vector gives 0 and index -1.
    if (nonzero) {
        for (int i = 0; i < n; ++i) {
            if (val[i] != 0.0) nonzero->Add(i);
            if (k < 0 || std::fabs(val[i]) > m) {
                m = std::fabs(val[i]);
                k = i;
            }
        }
    } else {
        for (int j = 0; j < (n + 1) / 2; ++j) {
            for (int i : {j, n - 1 - j}) {
                if (k < 0 || std::fabs(val[i]) > m) {
                    m = std::fabs(val[i]);
                    k = i;
                }
            }
        }
    }
    if (index) *index = k;
    return m;
}

int Vettore::VMinimoFrom(double x, double* dist) const
{
    // Returns the index nearest to x, the first on ties; an empty vector gives -1 with distance
    // 1e20.
    double best = 1e20;
    int k = -1;
    for (int i = 0; i < Dim(); ++i) {
        const double d = std::fabs(val[i] - x);
        if (d < best) {
            best = d;
            k = i;
        }
    }
    if (dist) *dist = best;
    return k;
}

void Vettore::VMaxMin(double& max, double& min, const Lista<int>* idx, int* iMin, int* iMax) const
{
    if (val.empty()) {
        max = 0.0;
        min = 0.0;
        return;
    }
    // A list with entries limits the scan to those indices, while a null or empty list scans every
    // place; ties keep the first index.
    const bool lista = idx && idx->count > 0;
    const int n = lista ? idx->count : Dim();
    int kmin = -1, kmax = -1;
    for (int k = 0; k < n; ++k) {
        const int i = lista ? (*idx)[k] : k;
        if (kmax < 0 || val[i] > val[kmax]) kmax = i;
        if (kmin < 0 || val[i] < val[kmin]) kmin = i;
    }
    max = val[kmax];
    min = val[kmin];
    if (iMin) *iMin = kmin;
    if (iMax) *iMax = kmax;
}

double Vettore::VMaxMinDir(double* maxs, double* mins, const int* group, int count, double* pos,
                           double* neg) const
{
    // A group with no members keeps its sentinels, max -1e6 and min 1e6. Zero counts as positive,
    // and the return is the norm of the values that have a valid group.
    for (int g = 0; g < count; ++g) {
        maxs[g] = -1e6;
        mins[g] = 1e6;
        if (pos) pos[g] = 0.0;
        if (neg) neg[g] = 0.0;
    }
    double s = 0.0;
    for (int i = 0; i < Dim(); ++i) {
        const int g = group[i];
        if (g == -1 || g < 0 || g >= count) continue;
        const double v = val[i];
        if (v > maxs[g]) maxs[g] = v;
        if (v < mins[g]) mins[g] = v;
        if (v >= 0) {
            if (pos) pos[g] += v;
        } else if (neg) {
            neg[g] += v;
        }
        s += v * v;
    }
    return std::sqrt(s);
}

int Vettore::VMaxMinDir(const Lista<int>& idx, const Lista<int>& group, int count, double* maxs,
                        double* mins, double* norm) const
{
    for (int g = 0; g < count; ++g) {
        maxs[g] = -1e20;
        mins[g] = 1e20;
    }
    double s = 0.0;
    for (int k = 0; k < idx.count; ++k) {
        const double v = val[idx[k]];
        s += v * v;
        // group[k] belongs to the k-th listed index, not to the vector index. Entries past group's
        // count have no group but still count in the norm.
        const int g = k < group.count ? group[k] : -1;
        if (g < 0 || g >= count) continue;
        if (v > maxs[g]) maxs[g] = v;
        if (v < mins[g]) mins[g] = v;
    }
    if (norm) *norm = std::sqrt(s);
    return idx.count;
}

// ----------------------------------------------------------------------- ordering and search

void Vettore::Qsort(int descending)
{
    if (descending)
        std::sort(val.begin(), val.end(), [](double a, double b) { return a > b; });
    else
        std::sort(val.begin(), val.end());
}

// Repeated minimum: each pass takes the smallest remaining value (the first on ties) and marks it
// 1e20, giving indices in ascending order of value: {3,1,2} gives {1,2,0}. The argument is
// ignored.
Lista<int> Vettore::GetOrdinamento(int) const
{
    Lista<int> out;
    std::vector<double> copia(val);
    for (int scan = 0; scan < Dim(); ++scan) {
        int k = -1;
        for (int i = 0; i < Dim(); ++i)
            if (k < 0 || copia[i] < copia[k]) k = i;
        out.Add(k);
        copia[k] = 1e20;
    }
    return out;
}

int Vettore::GetIndexValue(double x, int mode) const
{
    int i = -1;
    // Finds the first k with val[k] ≤ x < val[k+1], meant for ascending values. Mode 1 returns
    // that k, and any other mode returns the nearer end, with ties going to k. For {0,10,20} and
    // x=16 that is 1 in mode 1 and 2 otherwise. An x outside the range, or equal to the last
    // value, gives -1.
    for (int k = 0; k + 1 < Dim(); ++k)
        if (val[k] <= x && x < val[k + 1]) {
            i = k;
            break;
        }
    if (mode == 1 || i < 0) return i;
    return x - val[i] > val[i + 1] - x ? i + 1 : i;
}

int Vettore::GetIndexValue(double x, double tol) const
{
    const int n = Dim();
    double best = 1e20;
    int k = -1;
    // Scans from both ends inward, and the <= test lets a place met later in that order win a tie
    // within tol.
    for (int j = 0; j < (n + 1) / 2; ++j) {
        for (int i : {j, n - 1 - j}) {
            const double d = std::fabs(val[i] - x);
            if (d <= tol && d <= best) {
                best = d;
                k = i;
            }
        }
    }
    return k;
}

int Vettore::EliminaValoriCoincidenti(double tol)
{
    size_t i = 0;
    while (i + 1 < val.size()) {
        // Within a run of neighbours closer than tol, the earlier value is erased, so the last one
        // survives: {1, 1.05, 1.08, 2} with tol 0.1 gives {1.08, 2}.
        if (std::fabs(val[i + 1] - val[i]) <= tol)
            val.erase(val.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    val.shrink_to_fit();
    return Dim();
}

int Vettore::GeneraPunti(double step, double tol)
{
    // Keeps the original points and cuts each gap that differs from step by at least tol into
    // equal parts. For example, {0,10} with step 3 gives 4 parts: 0, 2.5, 5, 7.5, 10. It needs
    // step > 0 and at least two values.
    if (step <= 0 || val.size() < 2) return Dim();
    std::vector<double> out;
    out.push_back(val[0]);
    for (size_t i = 0; i + 1 < val.size(); ++i) {
        const double a = val[i], b = val[i + 1];
        const double gap = b - a;
        if (std::fabs(gap - step) >= tol) {
            // Parts no longer than step (a gap that is a whole multiple of step is cut into
            // exactly that many parts).
            const int parti = static_cast<int>(std::ceil(gap / step - 1e-9));
            for (int k = 1; k < parti; ++k) out.push_back(a + gap * k / parti);
        }
        out.push_back(b);
    }
    val = std::move(out);
    return Dim();
}
