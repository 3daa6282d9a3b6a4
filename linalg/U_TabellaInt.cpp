/*
 * Stores int32 rows either all of one length (fixed mode, taken from columns) or each with its own
 * length kept in lunghezze (variable mode), where a row's storage may be larger than its length.
 * NValue gives a row's logical length and Lunghezza bounds it by the storage the row actually
 * holds, so searches, sorts, renumbering and printing read only values that exist. Rows grow
 * through SetRow, AddRow, AddRowGA and the AddToRow pair, each of which calls AssicuraRiga first
 * so that righe and lunghezze cover the index. Rialloca and Resize then trim spare places and drop
 * empty rows. SaveToFile writes the record that ReadFromFile rebuilds into a temporary, and the
 * table is replaced only when the whole record has been read.
 */
#include "linalg/U_TabellaInt.h"

#include "platform/U_BinIO.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_Testo.h"

#include <algorithm>

namespace {
// The largest dimension that no value of the record bounds by the bytes of the file: the rows
// or columns of a fixed table without values, the row capacity of a variable table.
constexpr int32_t kDimensioneSenzaValoriMax = 1 << 16;
} // namespace

// Negative dimensions become 0, and each of the nrows rows gets cols zeros. In variable mode those
// places are spare capacity while every length starts at 0: for example (3,4,1) gives three rows
// of four places, each with NValue 0.
cIntMatrix::cIntMatrix(int nrows, int cols, int variable)
{
    if (nrows < 0) nrows = 0;
    if (cols < 0) cols = 0;
    rows = nrows;
    columns = cols;
    variabile = variable ? 1 : 0;
    righe.assign(static_cast<size_t>(nrows), std::vector<int32_t>(static_cast<size_t>(cols), 0));
    if (variabile) lunghezze.assign(static_cast<size_t>(nrows), 0);
}

// Releases all storage and zeroes both counts but keeps variabile, so a freed variable table stays
// variable.
void cIntMatrix::Free()
{
    righe.clear();
    righe.shrink_to_fit();
    lunghezze.clear();
    lunghezze.shrink_to_fit();
    rows = 0;
    columns = 0;
}

// A table that is already variable keeps its lengths. Otherwise every row keeps its cells but gets
// logical length 0, so the old values are hidden from searches until lengths are set again.
void cIntMatrix::SetBandata()
{
    if (variabile) return;
    variabile = 1;
    lunghezze.assign(static_cast<size_t>(rows), 0);
}

void cIntMatrix::InitValue(int v)
{
    if (variabile) return;
    // Stops at the shorter of rows and righe, so it never indexes past the stored rows.
    for (int i = 0; i < rows && i < static_cast<int>(righe.size()); ++i)
        std::fill(righe[i].begin(), righe[i].end(), v);
}

// Growing adds absent rows, with length 0 in variable mode; shrinking drops the trailing rows
// together with their lengths.
void cIntMatrix::RiallocaRighe(int n)
{
    if (n < 0) n = 0;
    righe.resize(static_cast<size_t>(n));
    if (variabile) lunghezze.resize(static_cast<size_t>(n), 0);
    rows = n;
}

// Each non-empty row is cut or padded to its logical length, so a row built with 8 places that
// holds 3 values ends with exactly 3. A row of length 0 becomes empty, that is absent.
void cIntMatrix::Rialloca()
{
    if (!variabile) return;
    for (int i = 0; i < rows && i < static_cast<int>(righe.size()); ++i) {
        std::vector<int32_t>& r = righe[i];
        if (r.empty()) continue;
        r.resize(static_cast<size_t>(NValue(i)), 0);
        r.shrink_to_fit();
    }
}

void cIntMatrix::Resize()
{
    if (!variabile) return;
    Rialloca();
    // Runs from the last index down because DeleteRow shifts the later rows up; this keeps the
    // indices of the rows still to be checked valid.
    for (int i = rows - 1; i >= 0; --i)
        if (NValue(i) == 0) DeleteRow(i);
}

int32_t* cIntMatrix::operator[](int i)
{
    // An absent row gives null instead of data() of an empty vector, so callers must check the
    // pointer before reading.
    if (i < 0 || i >= static_cast<int>(righe.size()) || righe[i].empty()) return nullptr;
    return righe[i].data();
}

const int32_t* cIntMatrix::operator[](int i) const
{
    if (i < 0 || i >= static_cast<int>(righe.size()) || righe[i].empty()) return nullptr;
    return righe[i].data();
}

int32_t* cIntMatrix::GetRow(int i, int* n)
{
    // The length comes from NValue even for an absent row, so a fixed-mode row without storage
    // (for example one added by RiallocaRighe) reports columns while the pointer is null.
    if (n) *n = NValue(i);
    return (*this)[i];
}

int cIntMatrix::NValue(int i) const
{
    // Indices outside 0..rows-1 give 0. In variable mode a lunghezze shorter than rows also gives
    // 0 instead of reading past it.
    if (i < 0 || i >= rows) return 0;
    if (!variabile) return columns;
    return i < static_cast<int>(lunghezze.size()) ? lunghezze[i] : 0;
}

int cIntMatrix::NValueTot() const
{
    int s = 0;
    for (int i = 0; i < rows; ++i) s += NValue(i);
    return s;
}

// The values of row i that can be read: its length, bounded by what the row holds.
int cIntMatrix::Lunghezza(int i) const
{
    if (i < 0 || i >= rows || i >= static_cast<int>(righe.size())) return 0;
    return std::min(NValue(i), static_cast<int>(righe[i].size()));
}

void cIntMatrix::AssicuraRiga(int i)
{
    // Extends righe with absent rows and, in variable mode, lunghezze with zeros, so that index i
    // is valid. It never changes rows and never shrinks anything.
    if (static_cast<int>(righe.size()) <= i) righe.resize(static_cast<size_t>(i) + 1);
    if (variabile && static_cast<int>(lunghezze.size()) <= i) lunghezze.resize(static_cast<size_t>(i) + 1, 0);
}

// Writing past the end appends and raises rows to i+1, so any rows skipped in between become
// absent. a must hold n values. In fixed mode a short row is padded with zeros up to columns,
// while a longer one keeps all n values and NValue still reports columns.
void cIntMatrix::SetRow(int i, const int32_t* a, int n)
{
    if (i < 0) return;
    if (n < 0) n = 0;
    AssicuraRiga(i);
    std::vector<int32_t>& r = righe[i];
    r.assign(a, a + n);
    if (variabile) {
        lunghezze[i] = n;
    } else if (static_cast<int>(r.size()) < columns) {
        r.resize(static_cast<size_t>(columns), 0);
    }
    if (i >= rows) rows = i + 1;
}

void cIntMatrix::AddRow(const int32_t* a, int n)
{
    // Only a table that has never held rows (rows 0 and no storage) switches to variable mode. A
    // fixed table that has rows stays fixed, and its new row is padded to columns.
    if (rows == 0 && righe.empty()) {
        variabile = 1;
        lunghezze.clear();
    }
    SetRow(rows, a, n);
}

// Unlike SetRow, the row count grows by exactly one whatever i is, and the row keeps any places
// beyond n. For example, with rows 2, AddRowGA(5,...) fills row 5 and sets rows to 3.
void cIntMatrix::AddRowGA(int i, const int32_t* a, int n)
{
    if (i < 0) return;
    if (n < 0) n = 0;
    AssicuraRiga(i);
    std::vector<int32_t>& r = righe[i];
    if (static_cast<int>(r.size()) < n) r.resize(static_cast<size_t>(n), 0);
    std::copy(a, a + n, r.begin());
    if (variabile) lunghezze[i] = n;
    ++rows;
    // Keeps righe and lunghezze at least as long as the new row count.
    AssicuraRiga(rows - 1);
}

// Uses spare places first: a row with 4 places and length 2 stores v at place 2 without
// reallocating. Only a full row grows, and then by exactly one place.
void cIntMatrix::AddToRow(int i, int v)
{
    if (!variabile || i < 0 || i >= rows) return;
    AssicuraRiga(i);
    std::vector<int32_t>& r = righe[i];
    int32_t& len = lunghezze[i];
    if (static_cast<int>(r.size()) <= len) r.resize(static_cast<size_t>(len) + 1, 0);
    r[len] = v;
    ++len;
}

void cIntMatrix::AddToRowAlloc(int i, int v)
{
    if (!variabile || i < 0 || i >= rows) return;
    AssicuraRiga(i);
    std::vector<int32_t>& r = righe[i];
    int32_t& len = lunghezze[i];
    // Resizes to length+1 on every call, so any spare places past the length are discarded before
    // v is stored.
    r.resize(static_cast<size_t>(len) + 1, 0);
    r[len] = v;
    ++len;
}

// Makes row i absent with length 0 but keeps it counted in rows, unlike DeleteRow.
void cIntMatrix::AzzeraRow(int i)
{
    if (i < 0 || i >= static_cast<int>(righe.size())) return;
    righe[i].clear();
    righe[i].shrink_to_fit();
    if (variabile && i < static_cast<int>(lunghezze.size())) lunghezze[i] = 0;
}

void cIntMatrix::DeleteRow(int i)
{
    if (i < 0 || i >= rows) {
        VSDiagnostic("Errore riga");
        return;
    }
    // Removing the only row frees all storage, as Free does.
    if (rows == 1) {
        Free();
        return;
    }
    // Makes sure both arrays hold every row before erasing, so the same element is removed from
    // each and the two stay aligned.
    AssicuraRiga(rows - 1);
    righe.erase(righe.begin() + i);
    if (variabile) lunghezze.erase(lunghezze.begin() + i);
    --rows;
}

int cIntMatrix::EsisteInRow(int i, int key, int* pos) const
{
    if (pos) *pos = -1;
    const int n = Lunghezza(i);
    for (int k = 0; k < n; ++k) {
        if (righe[i][k] == key) {
            if (pos) *pos = k;
            return 1;
        }
    }
    return 0;
}

std::vector<int32_t> cIntMatrix::FindValue(int key, int& count) const
{
    std::vector<int32_t> out;
    for (int i = 0; i < rows; ++i) {
        const int n = Lunghezza(i);
        for (int k = 0; k < n; ++k)
            if (righe[i][k] == key) out.push_back(i);
    }
    count = static_cast<int>(out.size());
    return out;
}

// Without common, pairs are tried in r1 order, so the result is the earliest value of r1 that has
// any match. With common, every equal pair is stored, so a value that appears twice in r2 is
// stored twice. Collection stops at the shorter length: rows {1,2,2} and {2,2} store 2,2 and
// return 2. An absent row gives -1 without common and 0 with it.
int cIntMatrix::FindConnessione(int r1, int r2, std::vector<int32_t>* common) const
{
    const int n1 = Lunghezza(r1);
    const int n2 = Lunghezza(r2);
    const bool assente = (*this)[r1] == nullptr || (*this)[r2] == nullptr;
    if (!common) {
        if (assente) return -1;
        for (int i = 0; i < n1; ++i)
            for (int j = 0; j < n2; ++j)
                if (righe[r1][i] == righe[r2][j]) return righe[r1][i];
        return -1;
    }
    common->clear();
    if (assente) return 0;
    const int room = std::min(n1, n2);
    if (room == 0) return 0;
    int stored = 0;
    for (int i = 0; i < n1 && stored < room; ++i)
        for (int j = 0; j < n2 && stored < room; ++j)
            if (righe[r1][i] == righe[r2][j]) {
                common->push_back(righe[r1][i]);
                ++stored;
            }
    return stored;
}

int cIntMatrix::ValenzaMassima(int count, const int* idx, int* which) const
{
    if (!variabile || lunghezze.empty()) return -1;
    int best = -1;
    // The strict > test keeps the first row that reaches the maximum, and indices outside the rows
    // are skipped. If no row is tried, the result stays -1 and *which is left untouched.
    auto prova = [&](int r) {
        if (r < 0 || r >= rows) return;
        if (NValue(r) > best) {
            best = NValue(r);
            if (which) *which = r;
        }
    };
    if (!idx) {
        const int n = count < 0 ? rows : std::min(count, rows);
        for (int r = 0; r < n; ++r) prova(r);
    } else if (count < 0) {
        for (int k = 0; idx[k] != -1; ++k) prova(idx[k]);
    } else {
        for (int k = 0; k < count; ++k) prova(idx[k]);
    }
    return best;
}

void cIntMatrix::SortRows()
{
    for (int i = 0; i < rows; ++i) {
        const int n = Lunghezza(i);
        // Only the logical part of each row is sorted; spare places past the length stay where
        // they are.
        if (n > 0) std::sort(righe[i].begin(), righe[i].begin() + n);
    }
}

// Shifts every stored value at or above a by mode: Rinumera(5,1) turns 5 and 7 into 6 and 8 and
// leaves 4 as it is.
void cIntMatrix::Rinumera(int a, int mode)
{
    if (mode != 1 && mode != -1) return;
    for (int i = 0; i < rows; ++i) {
        const int n = Lunghezza(i);
        for (int k = 0; k < n; ++k)
            if (righe[i][k] >= a) righe[i][k] += mode;
    }
}

int cIntMatrix::DiffMaxRow(int* maxDiff, int* sum) const
{
    int best = -1;
    int bestDiff = 0;
    int total = 0;
    for (int i = 0; i < rows; ++i) {
        const int n = Lunghezza(i);
        if (n == 0) continue;
        // The spread is last minus first, which equals the range only for a row sorted by
        // SortRows. Empty rows are skipped, ties keep the first row, and total adds up every
        // spread.
        const int d = righe[i][n - 1] - righe[i][0];
        total += d;
        if (d > bestDiff) {
            bestDiff = d;
            best = i;
        }
    }
    if (maxDiff) *maxDiff = bestDiff;
    if (sum) *sum = total;
    return best;
}

// Writes NValue values for each row and pads with zeros where the row holds fewer, so the record
// always carries the counts ReadFromFile expects. The result comes from w.Ok() after all the
// writes.
int cIntMatrix::SaveToFile(FILE* f) const
{
    BinWriter w(f);
    w.I32(rows);
    w.I32(columns);
    w.I32(variabile);
    for (int i = 0; i < rows; ++i) {
        const int n = NValue(i);
        const int held = Lunghezza(i);
        if (variabile) w.I32(n);
        for (int k = 0; k < n; ++k) w.I32(k < held ? righe[i][k] : 0);
    }
    return w.Ok() ? 1 : 0;
}

int cIntMatrix::ReadFromFile(FILE* f)
{
    BinReader r(f);
    int32_t nr = 0, nc = 0, var = 0;
    if (!r.I32(nr) || !r.I32(nc) || !r.I32(var)) return 0;
    if (nr < 0 || nc < 0 || (var != 0 && var != 1)) return 0;
    if (var && nc > kDimensioneSenzaValoriMax && !r.Fits(nc, 4)) return 0;
    // Builds into a temporary, so any early return leaves *this as it was.
    cIntMatrix t;
    t.rows = nr;
    t.columns = nc;
    t.variabile = var;
    if (var) {
        // Every row holds at least its int32 length.
        if (!r.Fits(nr, 4)) return 0;
        t.lunghezze.assign(static_cast<size_t>(nr), 0);
        t.righe.resize(static_cast<size_t>(nr));
        for (int i = 0; i < nr; ++i) {
            int32_t len = 0;
            if (!r.Count(len, 4)) return 0;
            t.lunghezze[i] = len;
            // Each row is sized to its stored length only, so spare capacity from columns is not
            // rebuilt on reading.
            t.righe[i].resize(static_cast<size_t>(len));
            for (int k = 0; k < len; ++k)
                if (!r.I32(t.righe[i][k])) return 0;
        }
    } else {
        // The values bound both dimensions by the bytes left; a table without values has none
        // to bound them, and a fixed limit does.
        if (!r.Fits(static_cast<int64_t>(nr) * nc, 4)) return 0;
        // With a zero dimension nr*nc is 0 and bounds nothing, so the other dimension is held to
        // the fixed limit.
        if ((nr == 0 || nc == 0) && std::max(nr, nc) > kDimensioneSenzaValoriMax) return 0;
        t.righe.resize(static_cast<size_t>(nr));
        for (int i = 0; i < nr; ++i) {
            t.righe[i].resize(static_cast<size_t>(nc));
            for (int k = 0; k < nc; ++k)
                if (!r.I32(t.righe[i][k])) return 0;
        }
    }
    *this = std::move(t);
    return 1;
}

void cIntMatrix::Print(const LineSink& memo) const
{
    for (int i = 0; i < rows; ++i) {
        std::string s = FormatC("%4d)  ", i);
        const int n = Lunghezza(i);
        if (n > 0) {
            const int spread = righe[i][n - 1] - righe[i][0];
            // Shows the spread, the length, and the index minus the spread; row 7 holding 5,6,9
            // shows 4, 3 and 3.
            s += FormatC("   [%4d , %2d,  %2d]  ", spread, n, i - spread);
            for (int k = 0; k < n; ++k) s += FormatC("%4d  ", righe[i][k]);
        }
        memo(s);
    }
}
