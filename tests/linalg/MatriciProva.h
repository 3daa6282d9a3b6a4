#pragma once
// Helpers of the linear-algebra tests: matrices and vectors written as literals, and the bytes
// of temporary streams.

#include "linalg/U_Matrice.h"
#include "linalg/U_Vettore.h"

#include <cstdio>
#include <string>
#include <vector>

namespace linalgtest {

using Righe = std::vector<std::vector<double>>;

// A full matrix with the given rows (all of the first row's length) and diagonal flag.
inline Matrice M(const Righe& r, int diagonale = 0)
{
    Matrice m(static_cast<int>(r.size()), r.empty() ? 0 : static_cast<int>(r[0].size()));
    for (size_t i = 0; i < r.size(); ++i)
        for (size_t j = 0; j < r[i].size(); ++j) m[static_cast<int>(i)][j] = r[i][j];
    m.SetDiagonal(diagonale);
    return m;
}

inline Vettore V(std::vector<double> v) { return Vettore(static_cast<int>(v.size()), v.data()); }

// Every byte of the stream, from its start.
inline std::vector<unsigned char> Bytes(FILE* f)
{
    std::rewind(f);
    std::vector<unsigned char> out;
    int c;
    while ((c = std::fgetc(f)) != EOF) out.push_back(static_cast<unsigned char>(c));
    return out;
}

inline std::string Testo(FILE* f)
{
    const std::vector<unsigned char> b = Bytes(f);
    return std::string(b.begin(), b.end());
}

// A temporary stream holding the bytes, positioned at its start.
inline FILE* StreamOf(const std::vector<unsigned char>& bytes)
{
    FILE* f = std::tmpfile();
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

} // namespace linalgtest
