#pragma once
// TVSRegionR: is a point inside a closed ring of 2D points? Built over a vertex array that
// belongs to the caller (borrowed: never copied nor freed, shared by copies, and it must outlive
// the object); the bounding box and the convexity are computed once, at construction. A point
// on the outline is reported apart and counts as the caller's border value says.

#include "geometry/U_PointR.h"

#include <cstdint>

class TVSRegionR {
public:
    int32_t convessa = 0;   // 1: convex and counter-clockwise (the fast test applies)
    int32_t npunti = 0;
    double xmax = -1e20;
    double xmin = 1e20;
    double ymax = -1e20;
    double ymin = 1e20;
    const cPointR* punti = nullptr;   // borrowed; n points without a repeated closing point

    TVSRegionR() = default;
    TVSRegionR(const cPointR* p, int n);

    // P inside (or on the outline: then the result is border != 0). *onBorder, when given, is
    // set to 1 for a point on the outline and to 0 otherwise.
    bool Contiene(cPointR P, int border, int* onBorder = nullptr) const;
    // P within the bounding box at 1/1000 (the first step of Contiene).
    bool NelRiquadro(cPointR P) const;
    // 1 when no vertex lies to the right of any side.
    int FiguraConvessa() const;
    // The test for a convex counter-clockwise ring.
    bool ConvessaContiene(cPointR P, int border, int* onBorder = nullptr) const;
    // The test for any ring: a chord through P, even-odd rule along it.
    bool ConcavaContiene(cPointR P, int border, int* onBorder = nullptr) const;
    // A chord through P that crosses the outline cleanly: its k crossings go to out (room for
    // one point per side), sorted along x (dir = 1) or y (dir = 2). 0 when the chord meets
    // nothing; -1 (dir = -1) when none of the 100 distinct chords through P is clean.
    int SetRetta(cPointR P, cPointR* out, int& dir) const;
    // Crossings of the segment AB with the sides of the ring v (out: room for n points).
    static int IntersezioneLati(cPointR A, cPointR B, const cPointR* v, int n, cPointR* out,
                                int withEnds);
    // A second test for any ring, by the nearest side or vertex.
    bool ConcavaContiene2(cPointR P, int border, int* onBorder = nullptr) const;
};

// P inside or on r[0] and neither inside nor on r[1..n-1] (holes); true when n <= 0.
bool CheckPuntoRegione(cPointR P, int n, const TVSRegionR* r);
// The same over raw rings (ring i has counts[i] points); ring skip is left out (-1: none).
// Every ring after the first is tested in reverse order.
bool PuntoInSezione(const cPointR* const* rings, int n, const int* counts, cPointR P, int skip);
