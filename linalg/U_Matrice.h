#pragma once
// Matrice: the dense matrix of doubles of the linear-algebra layer, a value type with a table of
// virtual operations through which the skyline matrix (SkyMatrice) stands in for it.
//
// Storage modes:
// - full (bandata 0): entry (i, j) at row i, column j;
// - symmetric band (bandata 1): square of order n = nr; row i holds A(i, i + j) at column j for
//   j < nc, so column 0 is the main diagonal; places with i + j >= n are never read.
// - diagonal flag: only the diagonal is meaningful; entry i at (i, i), or (i, 0) in band storage
//   ("diagonal addressing").
//
// Every row is its own array (an empty array is an absent row) so that a row can be handed out,
// swapped or dropped without copying the others. Indices are not checked unless an operation
// says so. All loops run in increasing index order, which fixes the order of floating-point sums.

#include "geometry/U_Lista.h"
#include "linalg/U_Listati.h"
#include "linalg/U_Vettore.h"
#include "platform/U_TPoint.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class Matrice {
public:
    int32_t bandata = 0;   // 1: symmetric band storage
    int32_t diagonale = 0; // 1: only the diagonal is meaningful
    int32_t nr = 0;        // rows; the order in band storage
    int32_t nc = 0;        // stored columns per row; stored diagonals in band storage
    // The rows (at least nr of them); an empty row is absent.
    std::vector<std::vector<double>> righe;

    // ------------------------------------------------------------------ construction, storage
    Matrice() = default;
    explicit Matrice(int n);
    Matrice(int r, int c);
    Matrice(const Matrice& m);
    Matrice(Matrice&& m) noexcept;
    // r x c copy of the plain row arrays a[0] ... a[r - 1].
    Matrice(const double* const* a, int r, int c);
    // The c x r transpose of the r x c plain array a (the last argument is not used).
    Matrice(const double* const* a, int r, int c, int);
    // r x c zeros (r, c >= 2) whose top-left block is the plane rotation [cos a, sin a; -sin a, cos a].
    Matrice(int r, int c, double angle);
    // The 3 x 3 rotation Rz(c) Ry(b) Rx(a), angles in radians.
    Matrice(double a, double b, double c);
    virtual ~Matrice() = default;

    // Row i, for A[i][j] access (null for an absent row).
    double* operator[](int i) { return righe[static_cast<size_t>(i)].empty() ? nullptr : righe[static_cast<size_t>(i)].data(); }
    const double* operator[](int i) const { return righe[static_cast<size_t>(i)].empty() ? nullptr : righe[static_cast<size_t>(i)].data(); }

    void SetBandata() { bandata = 1; }
    int IfBandata() const { return bandata; }
    void SetDiagonal(int f) { diagonale = f; }
    int IsDiagonale() const { return diagonale; }
    int Null() const { return nr == 0 && nc == 0 ? 1 : 0; }
    // Free, then r zero-filled rows of c values.
    void Rialloca(int r, int c);
    // The full symmetric n x n matrix of a band-stored one.
    Matrice NotBandata() const;
    // Band storage: when every stored off-diagonal place is 0, sets the diagonal flag; returns 1.
    int BandDiagonal();
    // As BandDiagonal in band storage; in full storage 1 (and the flag) for a square diagonal matrix.
    int Diagonale();
    void AddToDiagonal(const Vettore& v);
    // 1 when every diagonal entry is above 1e-5.
    int DiagonalPositiva() const;

    // ------------------------------------------------------------------ virtual operations
    // Sets to 0 the rows from first on (absent rows are skipped).
    virtual void Azzera(int first = 0);
    virtual int IsSkyLine() const { return 0; }
    // total = stored places; returns the number of entries that are not exactly 0.
    virtual int ContaZeri(int& total) const;
    virtual int EliminaZeri(double tol, int& count, double& ratio);
    // ContaZeri's result divided by its total (a fraction).
    virtual double PercentualeZeri() const;
    virtual void AddToDiagonal(double x, int i);
    virtual void MultiplyDiagonal(double x, int i);
    virtual double* GetVDiagonal(int i);
    // Matrix times vector (diagonal, band or full storage).
    virtual Vettore operator*(const Vettore& v) const;
    // New counts keeping every value in its row and column; new places are 0.
    virtual void Resize(int r, int c);
    // Changes the counts alone (the caller keeps them consistent with the storage).
    virtual void SetSize(int r, int c);
    // Frees everything; counts and flags 0.
    virtual void Free();
    // Largest diagonal magnitude (from 0, index -1; ties keep the first).
    virtual double VMassimoDiag(int* index = nullptr) const;
    // Binary record: with valuesOnly 0 the 16-byte header (rows, columns, band flag, diagonal
    // flag), then rows x columns float64 row after row. Returns 1, 0 on a write error.
    [[nodiscard]] virtual int SaveToFile(FILE* f, int valuesOnly = 0) const;
    // Reads the record with its header. A short or damaged record is refused: 0 is returned
    // and the matrix is unchanged. The values bound both dimensions by the bytes left; a record
    // without values (no rows or no columns) may announce at most 2^16 of the other.
    [[nodiscard]] virtual int ReadFromFile(FILE* f);
    virtual int ReadFromOpenFile(FILE* f);
    // Row sums (magnitudes when absolute); in band storage each value also counts for its partner.
    virtual Vettore SumRows(int absolute = 0) const;
    virtual Vettore Diagonal() const;
    // Band LDLT factorisation in place (the argument is not used); returns 0.
    virtual int DecomposizioneMatrice(int first = 0);
    virtual int DecomposizioneMatriceParziale(int first = 0);
    // Solution with the band LDLT factors, b replaced by x; energy (when given) = b.x; returns 0.
    virtual int Solve(double* b, double* energy);
    // Band storage: Solve(double*, double*); full storage: SolveNS with the LU factors.
    virtual int Solve(Vettore& b, double* out);

    // ------------------------------------------------------------------ dense LU
    // LU factorisation in place without pivoting (Doolittle): U on and above the diagonal, the
    // multipliers of the unit lower factor below. Returns 0 at a pivot below 1e-16 in magnitude
    // (the last pivot is tested by SolveNS); det (when given) receives the product of U's diagonal.
    [[nodiscard]] int DecomposeNS(double* det = nullptr);
    // After DecomposeNS: b (the right-hand side) is replaced by the solution. Returns false at a
    // diagonal entry of U below 1e-20 in magnitude (b is then partly overwritten); out (when
    // given) receives the dot product of the right-hand side with the solution.
    [[nodiscard]] bool SolveNS(Vettore& b, double* out = nullptr) const;
    Matrice GetLower() const;
    Matrice GetUpper() const;
    // Product of the diagonal entries (0 for a matrix without rows).
    double ProdottoDiagonale() const;
    // 1 when a diagonal entry has magnitude below 1e-16.
    int Singolare() const;
    // Exchanges rows to clear diagonal entries of magnitude <= 1e-10; returns the exchanged pairs.
    Lista<TPoint> Pivot(int& ok, Vettore* b);
    // Gaussian elimination on the matrix itself (no pivot test); b is not changed.
    Vettore SolveGauss(const Vettore& b);

    // ------------------------------------------------------------------ arithmetic
    Matrice& operator=(const Matrice& m);
    Matrice& operator=(Matrice&& m) noexcept;
    int operator==(const Matrice& m) const;
    // Equal counts and every entry within 1e-12.
    int operator&&(const Matrice& m) const;
    // Copies m into this matrix without reallocation (m must fit).
    Matrice& operator|=(const Matrice& m);
    // Needs this matrix at least as large as B; otherwise reported, and a copy of this matrix.
    Matrice operator+(const Matrice& B) const;
    Matrice operator-(const Matrice& B) const;
    Matrice& operator+=(const Matrice& B);
    Matrice& operator-=(const Matrice& B);
    void SumTo(const Matrice& B);
    Matrice operator*(const double& x) const;
    Matrice& operator*=(const double& x);
    void Round(double tol);
    void SQRT();
    void Unita();
    Matrice operator*(const Matrice& B) const;   // A B
    Matrice operator^(const Matrice& B) const;   // At B
    Vettore operator||(const Vettore& v) const;  // At v
    Vettore BandMultiply(const Vettore& v) const;
    Vettore DiagonalMultiply(const Vettore& v) const;
    // x replaced by A x.
    void Mult(double* x) const;
    Matrice MatMultiply(const Matrice& B, const int* first, const int* last) const;
    Matrice SubMultiply(const Matrice& B, int r0, int c0, int leftB) const;
    Matrice SubMultiply3(const Matrice& B, int r0, int c0, int = 0) const;
    Vettore DividiDiagonali(const Matrice& B) const;
    Matrice Trasposta() const;
    int Simmetrica() const;
    Matrice ParteSimmetrica() const;
    Matrice ParteAntiSimmetrica() const;
    double Traccia() const;
    Matrice Sferica() const;
    Matrice Deviatorica() const;
    double VMassimo(int* row = nullptr, int* col = nullptr) const;
    double VMassimoSgn(int* row = nullptr, int* col = nullptr) const;
    double VMinimoDiag(int* index = nullptr) const;
    void VMaxMinCol(int col, double& max, double& min, int reset) const;
    void MaxMinColonne(int reset, Vettore* maxs, Vettore* mins) const;
    Vettore SumRowsBandata(int absolute) const;
    Vettore SumCols() const;
    int GetValoreRiga(int i, double tol) const;

    // ------------------------------------------------------------------ editing and assembly
    double* PRow(int i) { return (*this)[i]; }
    Vettore Row(int i) const;
    Vettore Col(int j) const;
    Matrice MatriceRiga(int i) const;
    Matrice Partizione(int r, int c, int r0, int c0) const;
    Matrice Minore(int i, int j) const;
    // A plain copy of the rows.
    std::vector<std::vector<double>> ToDoubleP() const;
    void ToVettore(Vettore& v) const;
    // Fills the matrix row after row from v's values.
    Matrice& operator<<(const Vettore& v);
    // Stores first at (0, 0) and the k-th following value at row k div rows, column k mod rows.
    template <class... R>
    void SetValue(int count, double first, R... rest)
    {
        const double vals[] = {first, static_cast<double>(rest)...};
        const int n = count < static_cast<int>(sizeof...(R)) + 1 ? count : static_cast<int>(sizeof...(R)) + 1;
        if (nr <= 0) return;
        for (int k = 0; k < n; ++k) {
            const int i = k / nr, j = k % nr;
            if (i < nr && j < nc) righe[static_cast<size_t>(i)][static_cast<size_t>(j)] = vals[k];
        }
    }
    void SetRowVal(int i, const Vettore& v);
    void SetRowVal(int i, const double* a);
    void SetRowVal(int i, double x);
    void SetColVal(int j, const double* a);
    void SetColVal(int j, double x);
    void AddCol(int j, const Vettore& v);
    void AddToRow(int i, const Vettore& v);
    void AddRow(int i, const Vettore& v);
    void InsertCol(int j, const Vettore* v);
    void AzzeraRighe(int count, const int* rows);
    void Set1Diagonal(int count, const int* idx, const double* values);
    // Bad indices are reported ("Matrix - Errore riga" / "Matrix - Errore colonna") and change nothing.
    void DeleteRow(int i);
    void DeleteCol(int j);
    void ToSubMatrix(int count, const int* idx);
    int EliminaRigheUguali(double tol);
    int EliminaRigheNulle(double tol);
    void SwapRow(int a, int b);
    void SwapCol(int a, int b);
    void RowMultiply(int i, double x);
    void ColMultiply(int j, double x);
    void RowColMultiply(int k, double x);
    void AddSubMatrix(int r0, int c0, const Matrice& E);
    // A block that does not fit is reported ("Errore Somma Matrici") and changes nothing.
    void AddFromSubMatrix(int r0, int c0, const Matrice& E);
    void SommaTrasposta(int r0, int c0, const Matrice& E);
    void AssemblaRett(const Matrice& E, const int* map);
    void AssemblaNotBandata(const Matrice& E, const int* map);
    void Assembla(const Matrice& E, const int* map, const int* active);

    // ------------------------------------------------------------------ inverse, determinant
    // b(i) /= d(i) where the diagonal entry is not 0; returns 1.
    int SolveDiagonal(double* b) const;
    int SolveDiagonal(Vettore& b) const;
    // Gauss-Jordan inverse without pivot search; a pivot below 1e-12 in magnitude gives a zero
    // matrix and *ok = 0.
    Matrice Inversa(int* ok = nullptr) const;
    // The same elimination with a relative pivot test: a pivot fails when its magnitude is not
    // above tolRel times the sum of the magnitudes of the terms that formed it (so the test
    // does not depend on the scale of rows and columns).
    Matrice InversaRelativa(double tolRel, int* ok) const;
    // Cofactor expansion: mode -1 with k -1 chooses the line, 0 along row k, 1 along column k.
    double Determinante(int mode = -1, int k = -1) const;
    int ContaZeriRigaColonna(int& isColumn) const;
    void CondensazioneStatica(int m);
    void CondensazioneStatica(int count, int* idx, double* f, int remove);
    Matrice CondensazioneStaticaCas(int m, const Vettore* f, Vettore* fc) const;

    // ------------------------------------------------------------------ eigen solvers
    Matrice Autovettori(const Matrice& M, Vettore& lambda, int order, Matrice* T = nullptr) const;
    Matrice AutovettoriJacobiNS(const Matrice& M, Vettore& lambda) const;
    // Inverse iteration with shift. When a pair does not converge in 1000 iterations the shift
    // is lowered by 10 and the pair computed again, at most 10 times; then the pair is left 0
    // and the failure is reported (VSDiagnostic).
    Matrice AutovettoriNS(const Matrice& M, Vettore& lambda, double shift) const;
    Matrice AutovettoriNSNew(const Matrice& M) const;
    void Ortogonalizzazione(const Matrice& Phi, const Matrice& M, Vettore& x, int k) const;
    void RiordinoAutovalori(Vettore& lambda, Matrice& Phi, int order) const;
    void Ruota(int p, int q, double a, double g);
    void SetMatriceRotazione(int p, int q, double a, double g);

    // ------------------------------------------------------------------ records and listings
    // Bytes of the record: rows x columns x 8, plus 16 with the header.
    int Size(int withHeader) const;
    void Print(const LineSink& memo, const std::string& title) const;
    void PrintE(const LineSink& memo, const std::string& title) const;
    void printf(FILE* f, const std::string& title, int exponent, int precision, int digits) const;

protected:
    double& DiagRef(int i) { return righe[static_cast<size_t>(i)][static_cast<size_t>(bandata ? 0 : i)]; }
    double DiagVal(int i) const { return righe[static_cast<size_t>(i)][static_cast<size_t>(bandata ? 0 : i)]; }
    // Entry (i, j) of a full-storage matrix, 0 for an absent row or a place beyond the row.
    double At(int i, int j) const;
};

// Solves the tridiagonal system A x = b in place, with A given by its three diagonals:
// sotto[i] = A(i, i - 1) (sotto[0] is not used), diag[i] = A(i, i), sopra[i] = A(i, i + 1)
// (sopra[n - 1] is not used), n = diag.Dim(). It performs exactly the arithmetic of
// DecomposeNS and SolveNS on the dense matrix (LU without pivoting), so the solution is the
// same, in O(n) time and memory.
// Returns false, b unchanged, when a pivot is too small (the tests of DecomposeNS and SolveNS)
// or when sotto, sopra or b are shorter than diag.
[[nodiscard]] bool RisolviTridiagonale(const Vettore& sotto, const Vettore& diag, const Vettore& sopra,
                                       Vettore& b);
