#pragma once
// The parabola y = a x^2 + b x + c through three points.

#include "geometry/U_PointR.h"

// Writes the coefficients of the parabola through the three points and returns 1. Returns 0,
// with a = b = c = 0, when the system is singular (two equal abscissas): a pivot of the
// elimination below 1e-12 times the largest magnitude of its column (never below 1e-12).
[[nodiscard]] int CoefficientiParabola(cPointR p1, cPointR p2, cPointR p3, double& a, double& b, double& c);
