#pragma once
// SkyMatrice: a symmetric matrix of order n stored by skyline (profile). Column i holds the
// entries (k, i) for k = profilo[i] ... i, the diagonal last; the entries above the profile are
// 0 and not stored. It overrides every virtual operation of Matrice, so that code written for a
// Matrice (decompose, solve, multiply, clear, store) works on it; its LDLT factorisation and its
// solution poll the stop flag (StopAna) so that a long solution can be stopped.
//
// Fields of Matrice as used here: nc is the order n, righe[i] is column i; nr (the "row count
// field") is not used by the skyline operations, is 0 after construction and is kept by copies
// and records. The flags stay 0.
//
// After the LDLT factorisation the diagonal place of column j holds d(j) and the place of (k, j),
// k < j, the multiplier l(k, j) of the unit upper factor.

#include "linalg/U_Listati.h"
#include "linalg/U_Matrice.h"
#include "linalg/U_Vettore.h"
#include "platform/U_TPoint.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class SkyMatrice : public Matrice {
public:
    // For every column, the row of its first stored entry (0 <= profilo[i] <= i).
    std::vector<int32_t> profilo;

    SkyMatrice() = default;
    // Order n; the profile is copied and every column gets its zero-filled array.
    SkyMatrice(int n, const int* profile);
    SkyMatrice(const SkyMatrice& s) = default;
    SkyMatrice(SkyMatrice&& s) noexcept = default;
    SkyMatrice& operator=(const SkyMatrice& s);
    SkyMatrice& operator=(SkyMatrice&& s) noexcept;
    ~SkyMatrice() override = default;

    int Ordine() const { return nc; }
    // Entry (a, b), 0 outside the profile.
    double ValueAt(int a, int b) const;
    // (place, column) of entry (a, b): column max(a, b), place min(a, b) - profilo[column].
    TPoint Index(int a, int b) const;
    // The largest column height i - profilo[i] + 1 (0 when empty).
    int Banda() const;
    int HMax() const { return Banda(); }
    // n - 1 when a >= n; else the highest column i (n - 1 down to a) with profilo[i] < a, or a - 1.
    int IndexMax(int, int a) const;
    // Bytes of the stored values.
    int Size() const;
    // New profile: changed columns are reallocated; every column is then set to 0.
    void Rialloca(const int* profile);
    // Fresh zero-filled arrays for the columns first ... min(last, n - 1).
    void AllocaBlock(int first, int last);
    // The full symmetric n x n matrix.
    Matrice ToMatrice() const;

    // ------------------------------------------------------------------ virtual operations
    void Azzera(int first = 0) override;
    int IsSkyLine() const override { return 1; }
    // total = stored values; returns how many have magnitude below 1e-24.
    int ContaZeri(int& total) const override;
    // Stored values with 0 < |v| < tol become 0 (returned count); leading zeros of a column are
    // dropped (its profile grows). total = stored values, mean = total / n.
    int EliminaZeri(double tol, int& total, double& mean) override;
    double PercentualeZeri() const override;
    void AddToDiagonal(double x, int i) override;
    void MultiplyDiagonal(double x, int i) override;
    double* GetVDiagonal(int i) override;
    // Symmetric product (result of v's length).
    Vettore operator*(const Vettore& v) const override;
    // Changes the order to c: shrinking frees the columns from c on; growing adds columns that
    // store only their diagonal (profile i, value 0). The first argument is not used.
    void Resize(int, int c) override;
    // Sets the order to c without touching the storage (work on the leading block).
    void SetSize(int, int c) override;
    void Free() override;
    double VMassimoDiag(int* index = nullptr) const override;
    // Record: int32 row count field, int32 n, n int32 profile values, then every column's
    // stored values (rows profilo[i] ... i). The int is not used. Returns 1, 0 on a write error.
    [[nodiscard]] int SaveToFile(FILE* f, int = 0) const override;
    // Reads the record; a short or damaged record (a profile outside 0 ... i, a row field
    // outside 0 ... order) is refused and changes nothing.
    [[nodiscard]] int ReadFromFile(FILE* f) override;
    // Reads every column's values of the record at the start of the stream into the existing
    // storage (the stream is rewound; the values start after the record's header, as written
    // by SaveToFile). Returns 1, or 0 (storage unchanged) on a short stream.
    int ReadFromOpenFile(FILE* f) override;
    // Per column, the sum of its stored values (magnitudes when absolute).
    Vettore SumRows(int absolute = 0) const override;
    Vettore Diagonal() const override;
    // LDLT from column first on, polling the stop flag after each column: 1 when complete,
    // 0 when stopped (the columns done stay factorised).
    int DecomposizioneMatrice(int first = 0) override;
    // The same without polling and without reducing entries that are exactly 0; returns 1.
    int DecomposizioneMatriceParziale(int first = 0) override;
    // Solution with the factors, b replaced by x, energy (when given) = b.x; one stop poll
    // first: 0 (b untouched) when stopped, else 1.
    int Solve(double* b, double* energy) override;
    int Solve(Vettore& b, double* energy) override;

    // ------------------------------------------------------------------ arithmetic (same layout)
    void AddTo(const SkyMatrice* A, double x);
    SkyMatrice& operator+=(const SkyMatrice& A);
    SkyMatrice& operator-=(const SkyMatrice& A);
    SkyMatrice& operator*=(const double& x);
    void AddToDiagonal(Matrice* D, double x);

    // ------------------------------------------------------------------ static condensation
    // Condenses away the unknowns 0 ... m - 1: Kbb - Kab^T Kaa^-1 Kab, (n - m) x (n - m); the
    // leading block is left factorised. An empty matrix when the factorisation was stopped.
    Matrice CondensazioneStatica(int m, double*);
    // fb - Kab^T Kaa^-1 fa (needs the factorised leading block); f's first m values become
    // Kaa^-1 fa. An empty vector when the solution was stopped.
    Vettore TermineNotoMatriceCondensata(int m, double* f);
    // xa = Kaa^-1 (fa - Kab xb) (an empty fa means 0); with append, xb follows xa. An empty
    // vector when the solution was stopped.
    Vettore SoluzioneMatriceCondensata(int m, const Vettore& xb, const Vettore& fa, int append);
    // The full matrix with the listed unknowns eliminated (not removed).
    Matrice CondensazioneStatica(int count, int* idx, double* f);

    // ------------------------------------------------------------------ block transfer
    // Writes the columns first ... last at their place in the record at the start of the stream
    // (8 + 4 n bytes of header, then the columns before first). Returns 1, 0 on a write error.
    [[nodiscard]] int SaveBlockToFile(FILE* f, int first, int last) const;
    // Frees the columns before first and reads the columns first ... min(last, n - 1) from their
    // place in the record. A short stream is refused (0) and changes nothing.
    [[nodiscard]] int ReadBlockFromFile(FILE* f, int first, int last);

    // ------------------------------------------------------------------ listings
    // One line per column: its stored values in exponent format (precision 15, 2 digits), each
    // followed by two blanks.
    void Print(const LineSink& memo, const std::string& title) const;
    // One line per column: "1" for a stored value different from 0, "0" for 0.
    void Mappa(const LineSink& memo) const;

private:
    int Altezza(int i) const { return i - profilo[static_cast<size_t>(i)] + 1; }
    double Diag(int i) const { return righe[static_cast<size_t>(i)][static_cast<size_t>(i - profilo[static_cast<size_t>(i)])]; }
    long PosizioneColonna(int first) const;
    int Fattorizza(int first, bool parziale);
};
