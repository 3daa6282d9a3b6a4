#pragma once
// Exact signs of the two plane predicates of a triangulation: the orientation of three points
// and the in-circle test of four. A double evaluation with a proven error bound decides almost
// every call; a nearly degenerate input is decided again with exact expansion arithmetic (a
// value held as a sum of doubles without rounding), so the answer never depends on rounding
// and is the same on every machine with IEEE double arithmetic.

#include "geometry/U_PointR.h"

#include <cstdint>

// +1 when a, b, c turn counter-clockwise, -1 clockwise, 0 when they lie on one line.
int Orientamento(const cPointR& a, const cPointR& b, const cPointR& c);

// +1 when d lies inside the circle through a, b, c (taken counter-clockwise), -1 outside, 0 on
// the circle. For a clockwise a, b, c the sign is reversed.
int InCerchio(const cPointR& a, const cPointR& b, const cPointR& c, const cPointR& d);

// The in-circle test with ties broken by a fixed rule, for a counter-clockwise a, b, c and four
// distinct points with the ranks ra, rb, rc, rd (distinct, the position of each point in its
// array). A point exactly on the circle is decided as if every point were lifted above the
// paraboloid z = x^2 + y^2 by a tiny amount that shrinks very fast with its rank: the point of
// lowest rank counts as lying outside the circle of the other three. Never 0 for such input.
int InCerchioRango(const cPointR& a, const cPointR& b, const cPointR& c, const cPointR& d,
                   int32_t ra, int32_t rb, int32_t rc, int32_t rd);
