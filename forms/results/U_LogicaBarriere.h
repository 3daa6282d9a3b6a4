#pragma once
// The cells of the barrier result tables, without the window: 2D barriers, 3D barriers (each
// at its governing span) and the spans of one 3D barrier, at an energy level (1 MEL, 0 SEL);
// the colour of a safety factor and the texts of the panel. Rows and columns from 1; a row
// outside the barriers or their results gives 0.

#include "platform/U_Canvas.h"

#include <string>

class cRisTrattoBarriera;

// Columns: 1 n°, 2 Vd, 3 Esd, 4 Eb, 5 FS, 6 Hd, 7 H, 8 FSh.
inline constexpr int kColonneBarriere = 8;

// Barriers with a result record (the smaller of the two counts).
int NBarriere2D();
int NBarriere3D();
// Spans of 3D barrier b (from 0) that have a result record.
int NTratti3D(int b);

double CellaBarriera2D(int livello, int col, int row);
double CellaBarriera3D(int livello, int col, int row);
double CellaTratto3D(int livello, int barriera, int col, int row);

// Red below 1, black otherwise (1.00 and the sentinel 100 are black).
TColor ColoreFS(double fs);
// Columns holding a safety factor.
inline bool ColonnaFS(int col) { return col == 5 || col == 8; }

// The results of 2D barrier i, of span t of 3D barrier b; null when there is none.
const cRisTrattoBarriera* RisultatoBarriera2D(int i);
const cRisTrattoBarriera* RisultatoTratto3D(int b, int t);

// Panel texts: "Vmax = ", "Vmed = ", "Nmi = ", "Nmp = " of a 2D barrier or a whole 3D barrier,
// and "Nm = " of a span.
struct PannelloBarriera {
    std::string vmax = "Vmax = ";
    std::string vmed = "Vmed = ";
    std::string nmi = "Nmi = ";
    std::string nmp = "Nmp = ";
};
PannelloBarriera Pannello2D(int i);
PannelloBarriera Pannello3D(int b);
std::string TestoNm(int b, int t);
