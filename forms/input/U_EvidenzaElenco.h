#pragma once
// The list tables mark the item of their current row on the open graphic input window: the item
// of the old row is drawn plain, the new one highlighted, straight over the window's drawing.

#include <functional>

class VS_Dxf;
class VSGrid;

// Draws item `indice` at drawing scale `scala`, highlighted when `selezionata` is 1.
using DisegnoVoce = std::function<void(VS_Dxf* d, double scala, int indice, int selezionata)>;

// Draws item indice (0-based) on the open graphic input window; nothing when the window is
// closed or the index lies outside the n items.
void EvidenziaVoce(int indice, int selezionata, int n, const DisegnoVoce& disegna);

// Keeps the highlight on the current row of g: each row change unmarks the old row's item and
// marks the new one (rows 1-based, 0 none). Marks row 1 at once when primaRiga is set.
void CollegaEvidenza(VSGrid* g, std::function<int()> conta, DisegnoVoce disegna, bool primaRiga = true);

// Unmarks the item of g's current row (a table closing).
void TogliEvidenza(VSGrid* g, int n, const DisegnoVoce& disegna);

// Makes row r of g current and moves the mark onto its item (a row set by the program).
void VaiARiga(VSGrid* g, int r, int n, const DisegnoVoce& disegna);

// An element of the mesh as the element tables mark it on the graphic input window: plain, or
// selected in red with its number in the window's text font (the drawing mode off meanwhile).
void DisegnoElementoInput(VS_Dxf* d, double s, int i, int selezionato);

// Moves the mark from element prima to element dopo (-1 none) on the open graphic input window.
void EvidenziaElementoInput(int prima, int dopo);
