#pragma once
// Sample lists inside result records: int32 count, then count doubles.

#include "geometry/U_Lista.h"
#include "platform/U_BinIO.h"

#include <cstdint>

inline void ScriviListaDouble(BinWriter& w, const Lista<double>& l)
{
    w.I32(l.count);
    for (int i = 0; i < l.count; i++)
        w.F64(l[i]);
}

// Reads a list into l; a count larger than the bytes left, or a short list, is refused.
[[nodiscard]] inline bool LeggiListaDouble(BinReader& r, Lista<double>& l)
{
    int32_t n = 0;
    if (!r.Count(n, sizeof(double)))
        return false;
    Lista<double> tmp;
    if (!tmp.Resize(n))
        return false;
    for (int i = 0; i < n; i++)
        if (!r.F64(tmp[i]))
            return false;
    l = std::move(tmp);
    return true;
}
