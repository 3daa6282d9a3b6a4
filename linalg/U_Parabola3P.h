#pragma once
// The parabola y = a x^2 + b x + c through three points.

#include "geometry/U_PointR.h"

// Writes the coefficients of the parabola through the three points and returns 1. Returns 0,
// with a = b = c = 0, when the system is singular: two abscissas equal, or so close that a
// pivot of the elimination falls below 1e-12 of the terms it was formed from (a test relative
// to the data, so that points far from the origin are judged like points near it).
[[nodiscard]] int CoefficientiParabola(cPointR p1, cPointR p2, cPointR p3, double& a, double& b, double& c);
