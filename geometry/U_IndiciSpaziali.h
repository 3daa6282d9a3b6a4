#pragma once
// Spatial indexes that let the segment and polygon lists find candidates without comparing every
// pair: a uniform grid over boxes (crossings, points on segments) and hashes of points by cells
// of a tolerance (coincident points, matching segment ends). They only narrow the search: every
// candidate is still tested with the same predicate as the plain scan, so the results are the
// plain scan's.

#include "geometry/U_HashPiano.h"
#include "geometry/U_LPointR.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct Riquadro {
    double xmin = 0.0;
    double ymin = 0.0;
    double xmax = 0.0;
    double ymax = 0.0;

    static Riquadro DiPunti(const cPointR& a, const cPointR& b, double margine);
    bool Interseca(const Riquadro& o) const
    {
        return !(o.xmin > xmax || o.xmax < xmin || o.ymin > ymax || o.ymax < ymin);
    }
};

// A uniform grid of about one cell per box over the extent of the boxes. Boxes that are not
// finite go to a list that every query returns.
class GrigliaRiquadri {
public:
    explicit GrigliaRiquadri(const std::vector<Riquadro>& riquadri);

    // Indices of the boxes that overlap b, ascending, each once (out is replaced).
    void Candidati(const Riquadro& b, std::vector<int>& out) const;

private:
    std::vector<Riquadro> riq_;
    double x0_ = 0.0;
    double y0_ = 0.0;
    double dx_ = 1.0;
    double dy_ = 1.0;
    int nx_ = 1;
    int ny_ = 1;
    std::vector<int> inizio_;    // per cell, the first entry in voci_ (nx_ * ny_ + 1 entries)
    std::vector<int> voci_;      // the box indices of every cell
    std::vector<int> sempre_;    // boxes without a finite extent
    mutable std::vector<uint32_t> visto_;
    mutable uint32_t turno_ = 0;

    void Celle(const Riquadro& b, int& i0, int& i1, int& j0, int& j1) const;
};

// 3D points hashed by cubic cells of side t (plan points: cHashPiano).
class IndicePunti3D {
public:
    explicit IndicePunti3D(double t) : t_(t) {}

    void Aggiungi(const cPoint3D& p, int indice);
    // The indices stored in the 27 cells around p, ascending, each once.
    void Vicini(const cPoint3D& p, std::vector<int>& out) const;

private:
    double t_;
    std::unordered_map<uint64_t, std::vector<int>> celle_;
};

// The place of index k in a search of c elements from both ends (0, c-1, 1, c-2, ...): the
// first match of such a search is the match of smallest place.
inline long long PostoDaEstremi(int k, int c)
{
    const int specchio = c - 1 - k;
    return k <= specchio ? 2LL * k : 2LL * specchio + 1;
}

// A point list that answers LPointR's near-equality search (squared distance below 1e-16, the
// match met first when the list is searched from both ends) through a hash.
class InsiemePunti {
public:
    LPointR punti;

    InsiemePunti() : indice_(2e-8, 2e-8) {}
    // The index LPointR::PuntoEsiste(p, 0) gives, or -1.
    int Trova(const cPointR& p) const;
    // As LPointR::AddCheck(p, mode, added).
    int AddCheck(const cPointR& p, int mode, int* added = nullptr);
    int Add(const cPointR& p);
    // AddCheck of each of the n points in turn.
    void AddPoints(const cPointR* v, int n);

private:
    cHashPiano indice_;
    mutable std::vector<int> vicini_;
};
