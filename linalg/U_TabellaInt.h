#pragma once
// cIntMatrix: a table of int32 rows, all of one length (fixed mode) or each with its own length
// (variable mode). Used as a connectivity list: for each node the nodes or elements joined to it.

#include "linalg/U_Listati.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class cIntMatrix {
public:
    int32_t rows = 0;     // number of rows
    int32_t columns = 0;  // fixed mode: row length; variable mode: initial capacity of each row
    int32_t variabile = 0; // 0 fixed mode, 1 variable mode
    // Variable mode: the length of every row (empty in fixed mode).
    std::vector<int32_t> lunghezze;
    // One array per row; an empty array is an absent row. In variable mode a row may hold more
    // places than its length (spare capacity given at construction).
    std::vector<std::vector<int32_t>> righe;

    cIntMatrix() = default;
    // rows x cols zero-filled rows (absent when cols is 0); with variable != 0 every length is 0.
    cIntMatrix(int nrows, int cols, int variable);

    void Free();
    // Fixed table -> variable mode with every length 0 (rows keep their storage).
    void SetBandata();
    int IsBandata() const { return variabile; }
    // Fixed mode: every value becomes v. Variable mode: nothing.
    void InitValue(int v);
    // Frees the rows from n on; the row count becomes n.
    void RiallocaRighe(int n);
    // Variable mode: every row keeps exactly its length; a row of length 0 becomes absent.
    void Rialloca();
    // Variable mode: Rialloca, then the rows of length 0 are deleted (from the last to the first).
    void Resize();

    // Row i, or null when the table has no rows or the row is absent.
    int32_t* operator[](int i);
    const int32_t* operator[](int i) const;
    int32_t* GetRow(int i, int* n);
    int IsOut(int i) const { return i >= rows ? 1 : 0; }
    // Length of row i: its length in variable mode, the column count in fixed mode.
    int NValue(int i) const;
    int NValueTot() const;
    // Variable mode: the lengths (null in fixed mode).
    const int32_t* GetValenze() const { return lunghezze.empty() ? nullptr : lunghezze.data(); }

    void SetRow(int i, const int32_t* a, int n);
    // Appends a row of n values; a table without rows is switched to variable mode first.
    void AddRow(const int32_t* a, int n);
    // Fills row i (grown to the rows in use) with n values and increments the row count.
    void AddRowGA(int i, const int32_t* a, int n);
    // Variable mode: stores v at place length(i) of row i (the row grows when it is full).
    void AddToRow(int i, int v);
    // Variable mode: grows row i by one place (creating it when absent) and appends v.
    void AddToRowAlloc(int i, int v);
    void AzzeraRow(int i);
    // Deletes row i; an index outside the rows is reported ("Errore riga") and changes nothing.
    void DeleteRow(int i);

    // 1 when key occurs in row i; *pos receives its first place, or -1.
    int EsisteInRow(int i, int key, int* pos) const;
    // The row of every occurrence of key, in row order (twice for a row holding it twice).
    std::vector<int32_t> FindValue(int key, int& count) const;
    // Without common: the first value of r1 that also occurs in r2, or -1. With common: the
    // values the two rows share (each equal pair, at most the shorter row's length of them);
    // returns how many.
    int FindConnessione(int r1, int r2, std::vector<int32_t>* common) const;
    // Largest row length over the listed rows (all rows when count is -1 and idx is null; a
    // negative count with a list reads it up to a -1 terminator); *which gets the first row
    // with it. -1 in fixed mode.
    int ValenzaMassima(int count, const int* idx, int* which) const;
    void SortRows();
    // mode 1: values >= a grow by 1; mode -1: values >= a shrink by 1; other modes: nothing.
    void Rinumera(int a, int mode);
    // Row with the largest spread last - first (-1 when none is above 0).
    int DiffMaxRow(int* maxDiff, int* sum) const;

    // Record: int32 rows, columns, variable flag, then the rows (variable mode: int32 length
    // and the values; fixed mode: columns values per row).
    [[nodiscard]] int SaveToFile(FILE* f) const;
    // Reads the record; a short or damaged record is refused (returns 0, table unchanged). The
    // values bound the dimensions by the bytes left; a fixed table without values may announce
    // at most 2^16 rows or columns, a variable table a row capacity of 2^16 or as many int32 as
    // are left.
    [[nodiscard]] int ReadFromFile(FILE* f);
    void Print(const LineSink& memo) const;

private:
    int Lunghezza(int i) const;
    void AssicuraRiga(int i);
};
