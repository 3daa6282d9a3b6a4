#pragma once
// Helpers shared by the 3D polygon and the 3D polyline over their point arrays: the nearest
// point and the point block of their records (int32 n, then n x (float64 x, y, z)).

#include "geometry/U_Point3D.h"
#include "platform/U_BinIO.h"

#include <cstdint>
#include <exception>
#include <vector>

// Index of the point nearest to p (the first on ties), its distance into *dist; -1 and 1e20
// when there is none.
inline int PuntoPiuVicino(const std::vector<cPoint3D>& v, const cPoint3D& p, double* dist)
{
    int best = -1;
    double dmin = 1e20;
    for (size_t i = 0; i < v.size(); ++i) {
        const double d = (v[i] - p).Norm();
        if (best < 0 || d < dmin) {
            best = static_cast<int>(i);
            dmin = d;
        }
    }
    if (dist != nullptr)
        *dist = dmin;
    return best;
}

inline void ScriviPunti3D(BinWriter& w, const std::vector<cPoint3D>& v)
{
    w.I32(static_cast<int32_t>(v.size()));
    for (const cPoint3D& p : v) {
        w.F64(p.x);
        w.F64(p.y);
        w.F64(p.z);
    }
}

// The points of a record; false for a short or damaged record (the count bounded by the bytes
// left).
inline bool LeggiPunti3D(BinReader& r, std::vector<cPoint3D>& v)
{
    int32_t n = 0;
    if (!r.Count(n, 24))
        return false;
    try {
        v.resize(static_cast<size_t>(n));
    } catch (const std::exception&) {
        return false;
    }
    for (cPoint3D& p : v)
        if (!r.F64(p.x) || !r.F64(p.y) || !r.F64(p.z))
            return false;
    return true;
}
