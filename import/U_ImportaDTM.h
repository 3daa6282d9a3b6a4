#pragma once
// Elevation grids in the ESRI ASCII layout (".ASC") imported as the spot heights of a 3D
// project. The file holds six header lines of a keyword and a value (columns, rows, x and y of
// the lower-left corner, cell size, the no-data value; the keywords are not compared, only their
// order counts), then rows x columns values, the northernmost row first, each row west to east.
//
// The node of row r and column c becomes the spot height (c * cellsize, (rows - r) * cellsize,
// value): the grid's lower-left corner goes to the origin and the corner of the header is only
// shown. A reading step s keeps the nodes with r and c multiples of s; a node whose value equals
// the no-data value at hundredths is skipped.

#include "geometry/U_Lista.h"
#include "geometry/U_Point3D.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class cParole;

struct cIntestazioneDTM {
    long long NColonne = 0;
    long long NRighe = 0;
    double XOrigine = 0.0;   // the lower-left corner as written (corner or centre)
    double YOrigine = 0.0;
    double Passo = 0.0;      // cell size, m
    double NoData = 0.0;
};

// The six header lines. False when they do not match the layout: a keyword that is missing or
// is itself a number, a value that is not a number (whole for the counts), a cell size that is
// not positive, a grid wider than the reach of any terrain (kCoordinataMassima).
[[nodiscard]] bool LeggiIntestazioneDTM(cParole& parole, cIntestazioneDTM& h);

// Reads all rows x columns values after the header and returns, in reading order, the nodes
// kept at the step. False (punti empty) when the text holds fewer values than the header
// declares, a word that is not a number among them, or a value other than the no-data value
// beyond the reach of any terrain; values after the last are not read.
[[nodiscard]] bool LeggiNodiDTM(cParole& parole, const cIntestazioneDTM& h, int passo, std::vector<cPoint3D>& punti);

// The spot heights of a whole grid file (header and nodes); false when the text is not a grid.
[[nodiscard]] bool LeggiGrigliaDTM(std::string_view testo, int passo, cIntestazioneDTM& h, std::vector<cPoint3D>& punti);

// A node value counts as missing data: equal to the no-data value once both are rounded to
// hundredths.
bool NodoSenzaDati(double valore, double nodata);

// The step dialog: shown with the header, it sets the reading step and returns 1 to go on or
// 2 to cancel. The Qt dialog installs itself; without one the grid is read at step 1.
using SceltaPassoDTM = std::function<int(const cIntestazioneDTM& h, int* passo)>;
// Installs the dialog (an empty function: none); returns the previous one.
SceltaPassoDTM SetSceltaPassoDTM(SceltaPassoDTM scelta);

// Imports the grid file: 1 after an import (the spot heights of the terrain replaced by the
// grid's nodes, the extents fitted, the number of points shown), 0 when nothing was imported (a
// file that cannot be read or is not a whole grid, or the dialog cancelled); the project is
// then unchanged.
int ImportaDTM(const std::string& file);
