#pragma once
// Plan points hashed by square cells of a given side, for searches within a radius no larger than
// the side: the candidates lie in the point's cell and in the neighbouring cells whose border is
// within the radius, so most searches visit one cell. The one cell index of plan points: it
// narrows the coincidence tests of the model, of the polylines and of the point and segment
// lists to a handful of candidates, for lists of millions of points: one open-addressing table of
// cells and one link per point. It only narrows a search: every point within the radius of the
// query is a candidate, and the caller tests each candidate with its own predicate.
//
// Points are known by ids 0, 1, 2 ... given by the caller (usually their list index), each added
// once.

#include "geometry/U_PointR.h"

#include <cmath>
#include <cstdint>
#include <vector>

class cHashPiano {
public:
    // raggio: the search radius, at most half the side.
    explicit cHashPiano(double lato = 1e-6, double raggio = 2e-8) : inv_(1.0 / lato), bordo_(raggio / lato) {}

    void Riserva(size_t punti);
    void Aggiungi(cPointR p, int32_t id);
    // Forgets every point; the side and the radius stay.
    void Svuota();
    // The ids of every candidate of p (those Cerca visits), ascending (out is replaced).
    void Candidati(cPointR p, std::vector<int>& out) const;
    // Calls f(id) for the points of the cells that may hold a point within the radius of p,
    // latest first in each cell, until f returns true; returns whether it did.
    template <class F>
    bool Cerca(cPointR p, F&& f) const
    {
        if (tab_.empty())
            return false;
        const double fx = p.x * inv_, fy = p.y * inv_;
        const int64_t i = Cella(fx), j = Cella(fy);
        // Neighbouring columns and rows only when p lies near their border (all of them where the
        // rounding of the scaled coordinate could exceed the radius, or for a bad coordinate).
        const bool tutte = !(std::fabs(fx) < 1e13 && std::fabs(fy) < 1e13);
        const double rx = fx - std::floor(fx), ry = fy - std::floor(fy);
        const int64_t i0 = tutte || rx < bordo_ ? i - 1 : i, i1 = tutte || rx > 1.0 - bordo_ ? i + 1 : i;
        const int64_t j0 = tutte || ry < bordo_ ? j - 1 : j, j1 = tutte || ry > 1.0 - bordo_ ? j + 1 : j;
        for (int64_t a = i0; a <= i1; ++a)
            for (int64_t b = j0; b <= j1; ++b) {
                const int32_t t = Testa(a, b);
                for (int32_t id = t; id >= 0; id = succ_[static_cast<size_t>(id)])
                    if (f(id))
                        return true;
            }
        return false;
    }

private:
    struct Voce {
        int64_t i = 0, j = 0;
        int32_t testa = -1;   // -1: empty slot
    };
    double inv_;
    double bordo_;   // the radius in cells
    std::vector<Voce> tab_;
    size_t usate_ = 0;
    std::vector<int32_t> succ_;

    // The cell of a coordinate already multiplied by inv_.
    static int64_t Cella(double scalato)
    {
        const double c = std::floor(scalato);
        // Far or invalid coordinates share the extreme cells: slower, never wrong.
        if (!(c > -4e18))
            return static_cast<int64_t>(-4e18);
        if (!(c < 4e18))
            return static_cast<int64_t>(4e18);
        return static_cast<int64_t>(c);
    }
    static size_t Mescola(int64_t i, int64_t j)
    {
        uint64_t h = static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ULL ^ static_cast<uint64_t>(j) * 0xC2B2AE3D27D4EB4FULL;
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 29;
        return static_cast<size_t>(h);
    }
    int32_t Testa(int64_t i, int64_t j) const;
    size_t Posto(int64_t i, int64_t j) const;
    void Cresci();
};
