#pragma once
// What the graphic input window draws: the work-area frame, the input grid and the objects of
// the project as the active phase shows them, their numbering and the captions of the phase,
// on any drawing surface. Reads the project in place and changes nothing.

class VS_Dxf;
class cStatoInput;
class cOpzGraficheInput;
struct TFont;

// The drawing of the active phase; the surface carries the window's text and dimension fonts.
// scalaDidascalie: the page layout's scale for the captions (null: 100).
void DisegnaInput(VS_Dxf* d, const cStatoInput& st, const double* scalaDidascalie = nullptr);
// The grid over the work area: tipo 0 dotted lines (inner lines only), 1 a point at every node
// except those of the right and top edges. Nothing when it is off or a step is not positive.
void DisegnaGriglia(VS_Dxf* d, const cOpzGraficheInput& o, int tipo);
// Numbers or dimensions the objects of the active phase with the surface's fonts.
void QuotaInput(VS_Dxf* d, const cStatoInput& st);
// The marks of the selected profile vertices (2D phase 0) and segments (2D phase 7).
void SegnaVerticiSelezionati(VS_Dxf* d, const cStatoInput& st);
void SegnaTratto(VS_Dxf* d, const cStatoInput& st);
