// Binary records and text listings of matrices and vectors.
#include "linalg/U_Matrice.h"

#include "platform/U_BinIO.h"
#include "platform/U_FormatoNumeri.h"
#include "platform/U_Testo.h"

#include <algorithm>
#include <cmath>

namespace {
const char* const kSeparatore = "----------------------------------------";

// The largest dimension of a record without values (a matrix of no rows or no columns): no
// value bounds it by the bytes of the file.
constexpr int32_t kDimensioneSenzaValoriMax = 1 << 16;

// A number of a text listing on a stream: the platform's format, always with '.'.
std::string NumeroFile(double v, int exponent, int precision, int digits)
{
    std::string s = FloatToStrF(v, exponent ? ffExponent : ffFixed, precision, digits);
    const char sep = DecimalSeparator();
    if (sep != '.')
        for (char& c : s)
            if (c == sep) c = '.';
    return s;
}

void Scrivi(FILE* f, const std::string& s)
{
    if (!s.empty()) std::fwrite(s.data(), 1, s.size(), f);
}
} // namespace

// ------------------------------------------------------------------------------------ Matrice

int Matrice::Size(int withHeader) const { return nr * nc * 8 + (withHeader ? 16 : 0); }

int Matrice::SaveToFile(FILE* f, int valuesOnly) const
{
    BinWriter w(f);
    if (!valuesOnly) {
        w.I32(nr);
        w.I32(nc);
        w.I32(bandata);
        w.I32(diagonale);
    }
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j) w.F64(At(i, j));
    return w.Ok() ? 1 : 0;
}

int Matrice::ReadFromFile(FILE* f)
{
    BinReader r(f);
    int32_t rows = 0, cols = 0, band = 0, diag = 0;
    if (!r.I32(rows) || !r.I32(cols) || !r.I32(band) || !r.I32(diag)) return 0;
    // The values bound both dimensions by the bytes left; a matrix without values has none to
    // bound them, and a fixed limit does.
    if (rows < 0 || cols < 0 || !r.Fits(static_cast<int64_t>(rows) * cols, 8)) return 0;
    if ((rows == 0 || cols == 0) && std::max(rows, cols) > kDimensioneSenzaValoriMax) return 0;
    std::vector<std::vector<double>> t(static_cast<size_t>(rows));
    for (auto& riga : t) {
        riga.resize(static_cast<size_t>(cols));
        for (double& v : riga)
            if (!r.F64(v)) return 0;
    }
    Free();
    nr = rows;
    nc = cols;
    bandata = band;
    diagonale = diag;
    righe = std::move(t);
    return 1;
}

void Matrice::Print(const LineSink& memo, const std::string& title) const
{
    if (!title.empty()) memo(title);
    for (int i = 0; i < nr; ++i) {
        std::string s;
        for (int j = 0; j < nc; ++j) s += FormatC("%10.6f   ", At(i, j));
        memo(s);
    }
}

void Matrice::PrintE(const LineSink& memo, const std::string& title) const
{
    if (!title.empty()) memo(title);
    memo(kSeparatore);
    const double m = VMassimo(nullptr, nullptr);
    memo(FormatC("%10.6f   ", m));
    memo(kSeparatore);
    for (int i = 0; i < nr; ++i) {
        std::string s;
        for (int j = 0; j < nc; ++j) s += FormatC("%10.6f   ", m < 1e-6 ? 0.0 : At(i, j) / m);
        memo(s);
    }
    memo(kSeparatore);
}

void Matrice::printf(FILE* f, const std::string& title, int exponent, int precision, int digits) const
{
    if (!title.empty()) Scrivi(f, Utf8ToCp1252(title) + "\n");
    for (int i = 0; i < nr; ++i) {
        std::string s;
        for (int j = 0; j < nc; ++j) s += NumeroFile(At(i, j), exponent, precision, digits) + "  ";
        Scrivi(f, s + "\n");
    }
}

// ------------------------------------------------------------------------------------ Vettore

int Vettore::SaveToFile(FILE* f) const
{
    BinWriter w(f);
    w.I32(Dim());
    for (double v : val) w.F64(v);
    return w.Ok() ? 4 + 8 * Dim() : 0;
}

int Vettore::ReadFromFile(FILE* f)
{
    BinReader r(f);
    int32_t n = 0;
    if (!r.Count(n, 8)) return 0;
    std::vector<double> t(static_cast<size_t>(n), 0.0);
    for (double& v : t)
        if (!r.F64(v)) return 0;
    val = std::move(t);
    return 1;
}

void Vettore::Print(const LineSink& memo, const std::string& title, int numbered) const
{
    if (!title.empty()) {
        memo(title);
        memo("");
    }
    for (int i = 0; i < Dim(); ++i) {
        std::string s = numbered ? FormatC("%3d) ", i + 1) : std::string();
        s += FormatC("%10.6f   ", val[i]);
        memo(s);
    }
}

void Vettore::printf(FILE* f, const std::string& title, int exponent, int precision, int digits) const
{
    if (!title.empty()) Scrivi(f, Utf8ToCp1252(title) + "\n");
    for (double v : val) Scrivi(f, NumeroFile(v, exponent, precision, digits) + "\n");
}
