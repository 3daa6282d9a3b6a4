#include "geometry/U_Numerici.h"

#include "platform/U_Diagnostica.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>

namespace {
// floor(v + 0.5) as an int, saturated to the 32-bit range (NaN gives 0).
int SaturatedInt(double r)
{
    if (std::isnan(r))
        return 0;
    if (r >= 2147483647.0)
        return INT32_MAX;
    if (r <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int>(r);
}
}  // namespace

double rmaxsgn(double a, double b) { return std::fabs(b) < std::fabs(a) ? a : b; }
double rminsgn(double a, double b) { return std::fabs(b) < std::fabs(a) ? b : a; }

double rminI(double a, double b, int i, int* index)
{
    if (a < b) {
        *index = i;
        return a;
    }
    return b;
}

double rmaxI(double a, double b, int i, int* index)
{
    if (a > b) {
        *index = i;
        return a;
    }
    return b;
}

int IsEq(double a, double b, double t) { return std::fabs(a - b) <= t ? 1 : 0; }
int IsEqF(double a, double b, double t) { return std::fabs(std::fabs(a) - std::fabs(b)) <= t ? 1 : 0; }
int IsZero(double x, double t) { return std::fabs(x) <= t ? 1 : 0; }
int Eqreal(double a, double b) { return roundint(a, 1000) == roundint(b, 1000) ? 1 : 0; }

int roundint(double x, double s)
{
    const double v = x * s;
    if (std::fabs(v) < 0.5)
        return 0;
    if (!(std::fabs(v) < 2147483647.0))
        VSDiagnostic("Overflow");
    return SaturatedInt(std::floor(v + 0.5));
}

int roundl(double x) { return SaturatedInt(std::floor(x + 0.5)); }

double roundl(double x, int d)
{
    const double p = std::pow(10.0, d);
    return std::floor(x * p + 0.5) / p;
}

double doubleround(double x)
{
    if (std::fabs(x) < 0.5)
        return 0.0;
    return std::floor(x + 0.5);
}

long double RoundDouble(long double x, int d)
{
    long double ip = 0.0L;
    const long double frac = std::modf(x, &ip);
    if (frac == 0.0L)
        return x;
    const long double p = std::pow(10.0L, static_cast<long double>(d));
    return ip + std::floor(frac * p + 0.5L) / p;
}

double CD::R(double v) const
{
    const double p = std::pow(10.0, decimals);
    return std::floor(v * p + 0.5) / p;
}
int CD::operator==(double x) const { return R(value) == R(x) ? 1 : 0; }
int CD::operator||(double x) const { return R(std::fabs(value - x)) == 0.0 ? 1 : 0; }
int CD::operator>(double x) const { return R(value) > R(x) ? 1 : 0; }
int CD::operator<(double x) const { return R(value) < R(x) ? 1 : 0; }
int CD::operator<<(double x) const { return std::fabs(R(value)) < std::fabs(R(x)) ? 1 : 0; }

void Swap(TPoint& a, TPoint& b) { std::swap(a, b); }
void Swap(double& a, double& b) { std::swap(a, b); }
void Swap(int& a, int& b) { std::swap(a, b); }
void Swap(void*& a, void*& b) { std::swap(a, b); }

int sort_double(const void* a, const void* b)
{
    return Confronta(*static_cast<const double*>(a), *static_cast<const double*>(b));
}
int sort_D(const void* a, const void* b) { return sort_double(a, b); }
int sort_doubleinv(const void* a, const void* b) { return sort_double(b, a); }
int sort_int(const void* a, const void* b)
{
    return Confronta(*static_cast<const int*>(a), *static_cast<const int*>(b));
}
int sort_intinv(const void* a, const void* b) { return sort_int(b, a); }

void QuickSort(double* v, int n, int lo, int hi)
{
    while (lo < hi) {
        const double pivot = v[(lo + hi) / 2];
        int i = lo;
        int j = hi;
        while (i <= j) {
            while (v[i] < pivot)
                ++i;
            while (pivot < v[j])
                --j;
            if (i <= j) {
                std::swap(v[i], v[j]);
                ++i;
                --j;
            }
        }
        if (lo < j)
            QuickSort(v, n, lo, j);
        lo = i;
    }
}

namespace {
inline unsigned int Mask(int k) { return (k >= 0 && k < 32) ? (1u << k) : 0u; }
inline unsigned int U(int w) { return static_cast<unsigned int>(w); }
inline int S(unsigned int w) { return static_cast<int>(w); }
}  // namespace

void SetBit(int& w, int k) { w = S(U(w) | Mask(k)); }
void SetBit(unsigned int& w, int k) { w |= Mask(k); }
void SetNotBit(int& w, int k) { w = S(U(w) & ~Mask(k)); }
void SetNotBit(unsigned int& w, int k) { w &= ~Mask(k); }

void SetValueBit(int& w, int k, int v)
{
    if (v == 0)
        SetNotBit(w, k);
    else if (v == 1)
        SetBit(w, k);
}

int GetParzialBit(int w, int start, int len)
{
    unsigned int r = 0;
    for (int c = 0; c < len; ++c)
        if (U(w) & Mask(start + c))
            r |= Mask(c);
    return S(r);
}

int SetVectorToBit(const int* v, int n, int start)
{
    unsigned int r = 0;
    for (int i = start; i < start + n; ++i)
        if (v[i] != 0)
            r |= Mask(i);
    return S(r);
}

std::vector<int> SetBitToVector(int w, int n, int& count)
{
    count = 0;
    std::vector<int> r(static_cast<size_t>(std::max(n, 0)), 0);
    for (int i = 0; i < n; ++i)
        if (U(w) & Mask(i)) {
            r[static_cast<size_t>(i)] = 1;
            ++count;
        }
    return r;
}

int GetBitSet(int w, int n, int& first, int& last)
{
    first = 10000;
    last = -10000;
    int c = 0;
    for (int i = 0; i < n; ++i)
        if (U(w) & Mask(i)) {
            ++c;
            first = std::min(first, i);
            last = std::max(last, i);
        }
    return c;
}

int SetMultiBit(int a, int b, int c, int d, int e, int f, int g, int h)
{
    const int list[8] = {a, b, c, d, e, f, g, h};
    unsigned int r = 0;
    for (int k : list) {
        if (k == -1)
            break;
        r |= Mask(k);
    }
    return S(r);
}

int VPrec(int& i, int n)
{
    if (n == 0)
        i = -1;
    else
        i = i <= 0 ? n - 1 : i - 1;
    return i;
}

int VSucc(int& i, int n)
{
    if (n == 0)
        i = -1;
    else
        i = (i + 1) % n;
    return i;
}

int Consecutivi(int a, int b, int n)
{
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    if (lo + 1 == hi)
        return 1;
    if (n != 0 && lo == (hi + 1) % n)
        return 1;
    return 0;
}

int ElementiUguali(const int* a, const int* b, int n)
{
    for (int i = 0; i < n; ++i) {
        bool found = false;
        for (int j = 0; j < n && !found; ++j)
            found = a[i] == b[j];
        if (!found)
            return 0;
    }
    return 1;
}

double AGetTime()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm lt{};
    localtime_r(&t, &lt);
    const auto cs = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
    const long long hund = lt.tm_hour * 360000LL + lt.tm_min * 6000LL + lt.tm_sec * 100LL + cs;
    return static_cast<double>(hund) * 0.01;
}

// ---------------------------------------------------------------- arrays

namespace {
size_t Count(int n) { return n > 0 ? static_cast<size_t>(n) : 0; }
}  // namespace

std::vector<double> Vector(int n, double v, const double* src)
{
    if (src != nullptr && n > 0)
        return std::vector<double>(src, src + n);
    return std::vector<double>(Count(n), v);
}

std::vector<int> IntVector(int n, int v, const int* src, int mode)
{
    if (src != nullptr && n > 0)
        return std::vector<int>(src, src + n);
    std::vector<int> r(Count(n), v);
    if (v == 0 && mode != -1)
        for (size_t i = 0; i < r.size(); ++i)
            r[i] = static_cast<int>(i);
    return r;
}

std::vector<unsigned int> UIntVector(int n, unsigned int v, const unsigned int* src, int mode)
{
    if (src != nullptr && n > 0)
        return std::vector<unsigned int>(src, src + n);
    std::vector<unsigned int> r(Count(n), v);
    if (v == 0 && mode != -1)
        for (size_t i = 0; i < r.size(); ++i)
            r[i] = static_cast<unsigned int>(i);
    return r;
}

std::vector<unsigned short> ShortIntVector(int n, int v, const unsigned short* src)
{
    if (src != nullptr && n > 0)
        return std::vector<unsigned short>(src, src + n);
    return std::vector<unsigned short>(Count(n), static_cast<unsigned short>(v));
}

std::vector<TPoint> TPVector(int n) { return std::vector<TPoint>(Count(n)); }

std::vector<TPoint> TPVector(int n, const int* xs, const int* ys)
{
    std::vector<TPoint> r(Count(n));
    for (size_t i = 0; i < r.size(); ++i) {
        if (xs != nullptr)
            r[i].x = xs[i];
        if (ys != nullptr)
            r[i].y = ys[i];
    }
    return r;
}

std::vector<TPoint> TPVector(int n, TPoint p) { return std::vector<TPoint>(Count(n), p); }

std::vector<TPoint> TPVector(int n, const TPoint* src)
{
    if (src == nullptr || n <= 0)
        return TPVector(n);
    return std::vector<TPoint>(src, src + n);
}

std::vector<std::vector<double>> Matrix(int rows, int cols)
{
    return std::vector<std::vector<double>>(Count(rows), std::vector<double>(Count(cols), 0.0));
}

std::vector<std::vector<int>> IntMatrix(int rows, int cols, const int* fill)
{
    const int v = fill != nullptr ? *fill : 0;
    return std::vector<std::vector<int>>(Count(rows), std::vector<int>(Count(cols), v));
}

void CopyV(double* dst, const double* src, int n)
{
    if (n > 0)
        std::memmove(dst, src, Count(n) * sizeof(double));
}
void CopyIntV(int* dst, const int* src, int n)
{
    if (n > 0)
        std::memmove(dst, src, Count(n) * sizeof(int));
}
void CopyUShortV(unsigned short* dst, const unsigned short* src, int n)
{
    if (n > 0)
        std::memmove(dst, src, Count(n) * sizeof(unsigned short));
}
void DoubleFill(int n, double* v, double x) { std::fill(v, v + Count(n), x); }
void IntFill(int n, int* v, int x) { std::fill(v, v + Count(n), x); }

void FillMatrixD(std::vector<std::vector<double>>& m, int rows, int cols, double x)
{
    for (size_t r = 0; r < std::min(Count(rows), m.size()); ++r)
        for (size_t c = 0; c < std::min(Count(cols), m[r].size()); ++c)
            m[r][c] = x;
}

void FillMatrix(std::vector<std::vector<int>>& m, int rows, int cols, int x)
{
    for (size_t r = 0; r < std::min(Count(rows), m.size()); ++r)
        for (size_t c = 0; c < std::min(Count(cols), m[r].size()); ++c)
            m[r][c] = x;
}

void AddIntVector(int n, int* a, const int* b)
{
    for (int i = 0; i < n; ++i)
        a[i] += b[i];
}

void RoundV(int n, double* v, double t)
{
    for (int i = 0; i < n; ++i)
        if (std::fabs(v[i]) < t)
            v[i] = 0.0;
}

namespace {
template <class T>
void ResizeArray(int n, std::vector<T>& p)
{
    if (n <= 0)
        std::vector<T>().swap(p);
    else
        p.resize(static_cast<size_t>(n), T{});
}
}  // namespace

void Realloc(int n, std::vector<double>& p, int) { ResizeArray(n, p); }
void IntRealloc(int n, std::vector<int>& p, int) { ResizeArray(n, p); }
void ShortIntRealloc(int n, std::vector<unsigned short>& p, int) { ResizeArray(n, p); }
void SwapVector(std::vector<double>& a, std::vector<double>& b) { a.swap(b); }
