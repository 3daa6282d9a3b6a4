#pragma once
// The logic of the release-position list and editor without their widgets: the list's cell
// texts, the activation menu, the editor's enabling rule and its closing checks.

#include "ui/U_GridColonne.h"

#include <array>
#include <string>

class cPosizione;

// Cell c (1 to 7) of row r of the list (position r - 1).
Variante CellaPosizione(int col, int riga);

// The activation menu of the list.
enum class Attivazione { Tutte, Nessuna, Corrente, StessoDiametro, StessoPeso };
// Sets the active flags from the position of the current row (1-based; ignored by Tutte and
// Nessuna). When a flag changed, the project is marked modified and the analysis discarded
// (sends 7). Returns the number of flags changed.
int AttivaPosizioni(Attivazione a, int riga);

// The editor's enabled fields: one per apply switch (29), in the switches' order.
inline constexpr int kCampiPosizione = 29;
using AbilitazionePosizione = std::array<bool, kCampiPosizione>;
// In a 2D project (piana) the y fields, the X-Y angles and H are off; with apply switches each
// field follows its switch.
AbilitazionePosizione AbilitaPosizione(bool piana, const int* flag);

// The closing checks of the editor for the extents' x range: the first failing message, or an
// empty text when the position passes.
std::string ControllaPosizione(const cPosizione& p, double xmin, double xmax);
