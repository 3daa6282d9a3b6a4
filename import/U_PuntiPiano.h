#pragma once
// Spot heights added to a list so that no two share a plan position (squared plan distance below
// 1e-16, elevations ignored: the rule of Lista<cPoint3D>::AddCheckPiano). The imports add
// thousands to millions of points at once, so the search goes through a bucket grid of the plan
// positions; the point-by-point version is kept beside it and both give the same list.

#include "geometry/U_Lista.h"
#include "geometry/U_Point3D.h"

#include <vector>

// Appends, in order, every point of nuovi whose plan position no point of the list has (the
// points already there and those appended before it). Returns the number appended.
int AggiungiPuntiPiano(Lista<cPoint3D>& lista, const std::vector<cPoint3D>& nuovi);

// The same through AddCheckPiano, one point at a time (quadratic).
int AggiungiPuntiPianoSemplice(Lista<cPoint3D>& lista, const std::vector<cPoint3D>& nuovi);
