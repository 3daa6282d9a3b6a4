#pragma once
// Vettore: a counted vector of doubles with value semantics (right-hand sides, solutions,
// diagonals, row sums, eigenvalues, and a general numeric array).
//
// Sums, products and searches run in increasing place order, which fixes the floating-point
// result. Indices are not checked (the caller keeps them in range); operations between two
// vectors read the second one only within its length.

#include "geometry/U_Lista.h"
#include "geometry/U_PointR.h"
#include "linalg/U_Listati.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class Matrice;

class Vettore {
public:
    // The values; the length is val.size().
    std::vector<double> val;

    Vettore() = default;
    explicit Vettore(int n);
    Vettore(int n, double v);
    // n values copied from the plain array a (n zeros when a is null).
    Vettore(int n, const double* a);
    Vettore(const Vettore&) = default;
    Vettore(Vettore&&) noexcept = default;
    ~Vettore() = default;

    double& operator[](int i) { return val[static_cast<size_t>(i)]; }
    const double& operator[](int i) const { return val[static_cast<size_t>(i)]; }
    // Address of the last value (null for an empty vector).
    double* Last() { return val.empty() ? nullptr : &val.back(); }
    double* Data() { return val.empty() ? nullptr : val.data(); }
    const double* Data() const { return val.empty() ? nullptr : val.data(); }
    int Dim() const { return static_cast<int>(val.size()); }
    int Null() const { return val.empty() ? 1 : 0; }
    int NotNull() const { return val.empty() ? 0 : 1; }

    void Free();
    // Length n, every value 0.
    void Rialloca(int n);
    // Length n keeping the first min(old, n) values; new places are 0.
    void Resize(int n);
    // Grows by one: the values from i on move up one place and v is stored at i (0 <= i <= length).
    void Insert(int i, double v);
    // Removes value i and returns the new length; 0 (nothing changes) when i is not below the length.
    int DelPos(int i);
    // Stores first at 0 and the following values at 1, 2, ... until count values are stored
    // or a value equal to 0 is met (that 0 is not stored).
    template <class... R>
    void SetValue(int count, double first, R... rest)
    {
        const double vals[] = {first, static_cast<double>(rest)...};
        for (int k = 0; k < count && k < static_cast<int>(sizeof...(R)) + 1 && k < Dim(); ++k) {
            if (k > 0 && vals[k] == 0.0) break;
            val[static_cast<size_t>(k)] = vals[k];
        }
    }

    Vettore& operator=(const Vettore& w);
    Vettore& operator=(Vettore&& w) noexcept = default;
    // Copies length values from the plain array a.
    Vettore& operator=(const double* a);
    // Appends w's values.
    Vettore& operator<<(const Vettore& w);
    // Copies w's values into places at, at + 1, ... (no growth).
    void Accoda(const Vettore& w, int at);
    // Bytes of the binary record: 8 n, plus 4 with the length field.
    int Size(int withLength) const { return 8 * Dim() + (withLength ? 4 : 0); }

    // Element-wise arithmetic: binary operators return a new vector of this vector's length.
    Vettore operator+(const Vettore& w) const;   // places beyond w's length stay 0
    Vettore operator-(const Vettore& w) const;   // places beyond w's length stay 0
    Vettore operator+(double x) const;
    Vettore operator*(const double& x) const;
    Vettore operator/(const double& x) const;
    Vettore operator||(const Vettore& w) const;  // element-wise product
    // Guarded quotient: this / w where |w| > 1e-10; otherwise 1 when |this| <= 1e-10, else
    // the sign of this times 1e30.
    Vettore operator/(const Vettore& w) const;
    double operator*(const Vettore& w) const;    // dot product over this length
    double operator*(const double* a) const;
    Vettore& operator+=(const Vettore& w);
    Vettore& operator-=(const Vettore& w);
    Vettore& operator+=(const double* a);
    Vettore& operator-=(const double* a);
    Vettore& operator*=(const double& x);
    Vettore& operator/=(const double& x);
    Vettore& operator/=(const Vettore& w);
    int operator==(const Vettore& w) const;
    void Add(const Vettore& w, double x);        // this += w x
    void Set(const Vettore& w, double x);        // this = w x
    // this += w; an empty vector first becomes w's length of zeros.
    void SumTo(const Vettore& w);
    // this(i) = this(i) - w(i) where keep(i) is non-zero, else 0.
    void Meno(const Vettore& w, const int* keep);
    void ParzMult(int count, double x);
    void Reciproco();
    Vettore MaxVett(const Vettore& w) const;
    Vettore MinVett(const Vettore& w) const;
    Vettore SIN() const;
    Vettore COS() const;
    Vettore SQR() const;
    Vettore SQRT() const;
    Vettore FABS() const;

    // Indexed access (a negative index is skipped or gives 0).
    Vettore Extract(const int* idx, int count) const;
    Vettore Extract(const Lista<int>& idx) const;
    // this(idx(k)) += w(k) for k below count (-1: w's length).
    void AddToPos(const Vettore& w, const int* idx, int count);
    void AddToPos(const Vettore& w, const Lista<int>& idx);
    // this(idx(k)) += w(k) x for k below w's length.
    void AddTo(const Vettore& w, const int* idx, const double& x);
    void SetValPos(const Vettore& w, const Lista<int>& idx);
    // All values 0, then value i = x when i is below the length.
    void SetValPos(double x, int i);
    int AzzeraL(const Lista<int>& idx);
    // Value i = 0 where flags(i) is 0.
    void Azzera(const Lista<int>& flags);
    // No flags: all values 0; mode non-zero: 0 where flags(i) is 1; mode 0: where flags(i) is 0.
    void Azzera(const int* flags = nullptr, int mode = 0);

    // Values with |v| <= tol become 0; returns the length.
    int Round(double tol);
    // v = floor(v 10^k) / 10^k for k from 0 to 4.
    void Arrotonda(int k);

    double Sum() const;
    double Sum2() const;
    double Norm2() const { return Sum2(); }
    double Media() const;
    double Norm() const;
    double NormV(const int* flags, int inverse) const;
    double NormS(const Lista<int>& idx, double* min, double* max) const;
    int Normalize();
    void NormalizeU();
    Vettore Vers() const;
    // Cosine of the angle with w; 1e10 when the product of the norms is below 1e-16.
    double Angle(const Vettore& w) const;
    // Angle from the first axis in [0, 2 pi), in degrees when degrees is 1 (needs two values;
    // 0 for a shorter vector).
    double Angolo(int degrees) const;
    cPointR Risultante(const Lista<int>& a, const Lista<int>* b) const;
    double Risultante(const int* group, int count, double* sums) const;

    // Extremes: ties keep the first place met.
    double VMinimo(int* index) const;
    double VMassimo(const int* flags = nullptr) const;
    double VMinimoAbs(int* index) const;
    double VMassimoAbs(int* index, Lista<int>* nonzero = nullptr) const;
    int VMinimoFrom(double x, double* dist) const;
    void VMaxMin(double& max, double& min, const Lista<int>* idx = nullptr, int* iMin = nullptr,
                 int* iMax = nullptr) const;
    double VMaxMinDir(double* maxs, double* mins, const int* group, int count, double* pos,
                      double* neg) const;
    int VMaxMinDir(const Lista<int>& idx, const Lista<int>& group, int count, double* maxs,
                   double* mins, double* norm) const;

    // Sorts ascending (argument 0) or descending.
    void Qsort(int descending);
    void Ordina(int descending) { Qsort(descending); }
    // The places in ascending order of value (the first place on ties).
    Lista<int> GetOrdinamento(int = 0) const;
    // Interval search in an ascending vector: mode 1 the place i with v(i) <= x < v(i+1), other
    // modes the nearer end of that interval; -1 when x is in no interval.
    int GetIndexValue(double x, int mode) const;
    // Place of the value nearest to x within tol (searched from both ends), or -1.
    int GetIndexValue(double x, double tol) const;
    // Removes near-equal neighbours (the last of a run stays); returns the new length.
    int EliminaValoriCoincidenti(double tol);
    // Cuts every gap between neighbours of an ascending vector that differs from step by at
    // least tol into the fewest equal parts not longer than step; returns the new length.
    int GeneraPunti(double step, double tol);

    // Products with matrices (defined with the matrix arithmetic).
    Matrice operator^(const Vettore& w) const;   // outer product
    Matrice ToDiagonal() const;
    Matrice Derivata(const Vettore& x) const;
    double Norm(const Matrice& M) const;
    int Normalize(const Matrice& M);

    // Record: int32 length, then the values. Returns the bytes written (0 on a write error).
    [[nodiscard]] int SaveToFile(FILE* f) const;
    // A short or damaged record is refused: 0, vector unchanged; 1 on success.
    [[nodiscard]] int ReadFromFile(FILE* f);
    // Listing: the title and an empty line (when the title is given), then one line per value
    // "%10.6f   ", preceded by "%3d) " (place from 1) when numbered.
    void Print(const LineSink& memo, const std::string& title, int numbered) const;
    // Text listing on a stream: the title line, then one value per line in the platform's
    // exponent (exponent != 0) or fixed format.
    void printf(FILE* f, const std::string& title, int exponent, int precision, int digits) const;
};
