#pragma once
// Helpers of the linear-algebra tests: matrices and vectors written as literals, and the
// temporary streams of FlussiProva.h.

#include "linalg/U_Matrice.h"
#include "linalg/U_Vettore.h"
#include "tests/geometry/FlussiProva.h"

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

using vstest::Contents;
using vstest::StreamOf;
using vstest::TextOf;

} // namespace linalgtest
