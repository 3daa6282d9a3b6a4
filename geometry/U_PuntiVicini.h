#pragma once
// Removal of near points: in list order, a point is dropped when its plan distance to an
// earlier point that was kept is below d (strictly); elevations are ignored. The kept points
// stay in their order. A grid of cells of side d finds the kept neighbours, so the work grows
// with the number of points, not its square.

#include "geometry/U_Lista.h"
#include "geometry/U_Point3D.h"

#include <functional>

// Plan distance of two points, as both forms of the removal compare it.
double DistanzaPiano(const cPoint3D& a, const cPoint3D& b);

// Removes the near points of the list; returns how many were removed. avanzamento, when
// given, is called now and then with the number of points looked at.
int EliminaPuntiVicini(Lista<cPoint3D>& punti, double d, const std::function<void(int)>& avanzamento = {});
// The same by comparing every pair; for tests.
int EliminaPuntiViciniSemplice(Lista<cPoint3D>& punti, double d);
