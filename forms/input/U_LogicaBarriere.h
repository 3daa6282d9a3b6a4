#pragma once
// The logic of the 2D barrier list and editor without their widgets.

#include "ui/U_GridColonne.h"

#include <string>

class cBarriera;

// Cell c (1 to 7) of row r of the list (barrier r - 1).
Variante CellaBarriera(int col, int riga);
// Closing the editor: the base ordinate becomes the profile's elevation at X; unless cancelled,
// the message of an abscissa outside the extents' x range (empty: the editor may close).
std::string ChiudiBarriera(cBarriera& b, bool annullato);
