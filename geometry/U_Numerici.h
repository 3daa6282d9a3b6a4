#pragma once
// Numeric helpers and tolerances shared by the whole program (minimum and maximum, tolerant
// comparisons, the rounding rules, exchanges, sort comparators, bit masks, cyclic indices), and
// the helpers that create, fill, resize and release plain arrays.
//
// Arrays that are created here are returned as std::vector: the caller owns them and they free
// themselves. The helpers that only read or write elements take a pointer and a count.

#include "platform/U_TPoint.h"

#include <cstdint>
#include <numbers>
#include <vector>

// The default geometric tolerance of the point-array operations.
inline constexpr double ZERO = 1e-9;

// ---------------------------------------------------------------- constants
inline constexpr double kPi = std::numbers::pi;
// Standard gravity, m/s²: weights in kg or t become technical masses through it.
inline constexpr double GRAVITA = 9.80665;
// Angle conversions, in the order x·π/180 and x·180/π so that results stay bit for bit.
inline constexpr double GradiInRadianti(double gradi) { return gradi * kPi / 180.0; }
inline constexpr double RadiantiInGradi(double rad) { return rad * 180.0 / kPi; }

// ---------------------------------------------------------------- minimum and maximum
inline double rmin(double a, double b) { return b < a ? b : a; }
inline double rmax(double a, double b) { return a > b ? a : b; }
inline int imin(int a, int b) { return a > b ? b : a; }
inline int imax(int a, int b) { return a >= b ? a : b; }
inline int32_t lmin(int32_t a, int32_t b) { return a > b ? b : a; }
inline int32_t lmax(int32_t a, int32_t b) { return a >= b ? a : b; }
// The argument of larger (smaller) magnitude, with its sign.
double rmaxsgn(double a, double b);
double rminsgn(double a, double b);
// Running minimum / maximum: when a wins, i goes to *index and a is returned; otherwise b.
double rminI(double a, double b, int i, int* index);
double rmaxI(double a, double b, int i, int* index);
inline double sqr(double x) { return x * x; }
inline double cubo(double x) { return x * x * x; }

// ---------------------------------------------------------------- tolerant comparisons
// All return 1 or 0; the bound counts as equal.
int IsEq(double a, double b, double t);
int IsEqF(double a, double b, double t);   // magnitudes compared, signs ignored
int IsZero(double x, double t);
int Eqreal(double a, double b);            // equal at the third decimal (roundint at 1000)

// ---------------------------------------------------------------- rounding (half up)
// v = x * s; 0 when |v| < 0.5, else floor(v + 0.5). A scaled value beyond the 32-bit range is
// reported through VSDiagnostic and saturates to INT32_MIN / INT32_MAX.
int roundint(double x, double s);
// floor(x + 0.5) as an int, saturated to the 32-bit range.
int roundl(double x);
double roundl(double x, int d);
double doubleround(double x);
long double RoundDouble(long double x, int d);

// A value with a number of decimals, compared at that precision.
struct CD {
    double value = 0.0;
    int decimals = 0;
    CD() = default;
    CD(double v, int d) : value(v), decimals(d) {}
    // floor(v * 10^decimals + 0.5) / 10^decimals
    double R(double v) const;
    int operator==(double x) const;
    int operator||(double x) const;   // the difference vanishes at this precision
    int operator>(double x) const;
    int operator<(double x) const;
    int operator<<(double x) const;   // smaller in magnitude
};

// ---------------------------------------------------------------- exchanges
void Swap(TPoint& a, TPoint& b);
void Swap(double& a, double& b);
void Swap(int& a, int& b);   // also the 32-bit "long" of stored records
void Swap(void*& a, void*& b);

// ---------------------------------------------------------------- sorting
// -1, 0 or 1 as a lies below, level with or above b: the rule of every comparator.
template <class T>
inline int Confronta(T a, T b)
{
    return a > b ? 1 : (a < b ? -1 : 0);
}

// Comparators with the signature of qsort: -1, 0 (equal keys) or 1.
int sort_double(const void* a, const void* b);
int sort_D(const void* a, const void* b);
int sort_doubleinv(const void* a, const void* b);
int sort_int(const void* a, const void* b);
int sort_intinv(const void* a, const void* b);

// Sorts v[lo..hi] ascending in place; n is not used.
void QuickSort(double* v, int n, int lo, int hi);

// ---------------------------------------------------------------- bits (k from 0 to 31)
// Bit 31 is handled like every other bit.
void SetBit(int& w, int k);
void SetBit(unsigned int& w, int k);
void SetNotBit(int& w, int k);
void SetNotBit(unsigned int& w, int k);
// v = 0 clears bit k, v = 1 sets it, any other v leaves w unchanged.
void SetValueBit(int& w, int k, int v);
// The len bits of w from bit start, moved down to bit 0; 0 when len <= 0.
int GetParzialBit(int w, int start, int len);
// Bit i set for each i in start..start+n-1 with v[i] non-zero; 0 when n <= 0.
int SetVectorToBit(const int* v, int n, int start);
// n entries, entry i = 1 when bit i of w is set; count receives the number of set bits.
std::vector<int> SetBitToVector(int w, int n, int& count);
// Number of set bits among bits 0..n-1; lowest and highest in first and last
// (10000 and -10000 when none).
int GetBitSet(int w, int n, int& first, int& last);
// Mask of the listed bit positions, the list ending at the first -1.
int SetMultiBit(int a, int b = -1, int c = -1, int d = -1, int e = -1, int f = -1, int g = -1,
                int h = -1);

// ---------------------------------------------------------------- cyclic indices
int VPrec(int& i, int n);
int VSucc(int& i, int n);
int Consecutivi(int a, int b, int n);

// ---------------------------------------------------------------- other helpers
// 1 when every a[i] (i < n) occurs among b[0..n-1]; n <= 0 gives 1.
int ElementiUguali(const int* a, const int* b, int n);
// Local time of day in seconds, to the hundredth.
double AGetTime();

// ================================================================ array helpers
// Creation. A count of 0 (or less) gives an empty array.
std::vector<double> Vector(int n, double v = 0.0, const double* src = nullptr);
// src copied when given; else every entry v when v != 0; else i when mode != -1; else 0.
std::vector<int> IntVector(int n, int v = 0, const int* src = nullptr, int mode = -1);
std::vector<unsigned int> UIntVector(int n, unsigned int v = 0, const unsigned int* src = nullptr,
                                     int mode = -1);
std::vector<unsigned short> ShortIntVector(int n, int v = 0, const unsigned short* src = nullptr);
std::vector<TPoint> TPVector(int n);
std::vector<TPoint> TPVector(int n, const int* xs, const int* ys);
std::vector<TPoint> TPVector(int n, TPoint p);
std::vector<TPoint> TPVector(int n, const TPoint* src);
// rows rows of cols zeroed entries (rows stay empty when cols is 0).
std::vector<std::vector<double>> Matrix(int rows, int cols);
std::vector<std::vector<int>> IntMatrix(int rows, int cols, const int* fill = nullptr);

// Copy, fill and combine n elements (no allocation).
void CopyV(double* dst, const double* src, int n);
void CopyIntV(int* dst, const int* src, int n);
void CopyUShortV(unsigned short* dst, const unsigned short* src, int n);
void DoubleFill(int n, double* v, double x);
void IntFill(int n, int* v, int x);
void FillMatrixD(std::vector<std::vector<double>>& m, int rows, int cols, double x);
void FillMatrix(std::vector<std::vector<int>>& m, int rows, int cols, int x);
void AddIntVector(int n, int* a, const int* b);
void RoundV(int n, double* v, double t);

// Resize to n entries; n = 0 releases the storage. New entries are always zero (from, the old
// count, is accepted for the callers' sake: the tail is zeroed in any case).
void Realloc(int n, std::vector<double>& p, int from = -1);
void IntRealloc(int n, std::vector<int>& p, int from = -1);
void ShortIntRealloc(int n, std::vector<unsigned short>& p, int from = -1);
// Exchanges the contents of two arrays.
void SwapVector(std::vector<double>& a, std::vector<double>& b);

// Release: the array becomes empty and gives its storage back. Calling it twice is harmless.
template <class T>
void freevet(std::vector<T>& p)
{
    std::vector<T>().swap(p);
}
template <class T>
void freemat(std::vector<std::vector<T>>& p)
{
    std::vector<std::vector<T>>().swap(p);
}
