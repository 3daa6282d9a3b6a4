#pragma once
// Plan points sorted by narrow columns (x) and, in each column, by y: the points within a small
// radius of a point lie in one or two columns, in a run of the sorted order found by a binary
// search. The sort keeps the searches of millions of points cache-friendly, where a hash would
// jump at random through memory. The radius must be below the column width.

#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

class cPuntiOrdinati {
public:
    // The plan positions of n points (their ids are their indices).
    cPuntiOrdinati(const cPoint3D* p, int n, double larghezza = 1e-6);

    // Calls f(id) for every point whose column and y lie within raggio of q.
    template <class F>
    void Vicini(cPointR q, double raggio, F&& f) const
    {
        const int64_t c0 = Colonna(q.x - raggio), c1 = Colonna(q.x + raggio);
        for (int64_t c = c0; c <= c1; ++c)
            for (size_t k = Primo(c, q.y - raggio); k < k_.size() && k_[k].c == c && k_[k].y <= q.y + raggio; ++k)
                f(k_[k].id);
    }
    // The pairs (i, j), i < j, whose squared plan distance is below d2 (d2 at most the square
    // of half the column width).
    std::vector<std::pair<int32_t, int32_t>> Coppie(double d2) const;

private:
    struct Chiave {
        int64_t c;
        double y;
        int32_t id;
    };
    double inv_;
    const cPoint3D* p_;
    std::vector<Chiave> k_;

    int64_t Colonna(double x) const
    {
        const double c = std::floor(x * inv_);
        if (!(c > -4e18))
            return static_cast<int64_t>(-4e18);
        if (!(c < 4e18))
            return static_cast<int64_t>(4e18);
        return static_cast<int64_t>(c);
    }
    // The first key of column c with y >= y.
    size_t Primo(int64_t c, double y) const;
};
