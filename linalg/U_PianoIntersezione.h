#pragma once
// The members of cPiano that need the matrices: the rotation matrix of the plane's local frame
// (cPiano::MatriceRotazione) and the common line of two planes (cPiano::IntersezionePiani).
// Include this header to call them with the complete Matrice type.

#include "geometry/U_Piano.h"
#include "linalg/U_Matrice.h"
