#pragma once
// Terrain text files: a 2D profile, spot heights, contour lines and constraint lines. A file is
// a sequence of words separated by blanks and line ends: a count, a length-unit word (M, CM,
// MM, YRD, FT, INCH in any letter case), then
//   profile            pairs x y up to the end of the file (the count is not used);
//   spot heights       triples x y z up to the end of the file;
//   contour lines      count blocks: n z, then n pairs x y;
//   constraint lines   count blocks: n, then n pairs x y.
// Numbers use a decimal point (C locale, exponents allowed); coordinates are multiplied by the
// unit's factor, so the project receives metres.
//
// The readers read the whole file before they change the project: a file that cannot be read,
// or holds something that is not a number where a number belongs, leaves the project as it was.
// Each reader shows its own messages and returns the result its calling window expects (a
// result below 1 is a failed import):
//
//   reader                   success                  unknown unit   unreadable data
//   ImportaProfiloTXT        3 + pairs                -2             -(3 + pairs read)
//   ImportaPianoQuotatoTXT   3 + triples              0              -(3 + triples read)
//   ImportaCurveLivelloTXT   2 + blocks + points      0              -(2 + blocks + points read)
//   ImportaLineeVincoloTXT   2 + blocks + points      0              -(2 + blocks + points read)
//
// A file that cannot be opened is unreadable data with nothing read.

#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"

#include <string>
#include <string_view>
#include <vector>

enum class TipoFileTerreno { Profilo, PianoQuotato, CurveLivello, LineeVincolo };

// One line of a contour-line or constraint-line file, in metres.
struct cLineaTerreno {
    double z = 0.0;
    std::vector<cPointR> punti;
};

// What a terrain text file holds.
struct cFileTerreno {
    enum Esito { kOk, kUnitaErrata, kIlleggibile };
    Esito esito = kIlleggibile;
    int dichiarati = 0;             // the count at the head of the file
    double fattore = 0.0;           // metres per unit of the file
    std::vector<cPoint3D> punti;    // profile points (z 0) or spot heights, in metres
    std::vector<cLineaTerreno> linee;
    // Items read (up to the failure for unreadable data): pairs, triples, or blocks + points.
    long long letti = 0;
};

// Reads the text of a file of the given kind; changes nothing of the project.
cFileTerreno LeggiFileTerreno(std::string_view testo, TipoFileTerreno tipo);

// The readers. The profile reader appends to the profile (its window empties it first) and
// gives every segment material 0; the spot-height reader adds the points whose plan position is
// new; the contour-line and constraint-line readers add the lines that are not already there,
// and the contour-line reader rebuilds every contour line's elaborated polyline.
int ImportaProfiloTXT(const std::string& file);
int ImportaPianoQuotatoTXT(const std::string& file);
int ImportaCurveLivelloTXT(const std::string& file);
int ImportaLineeVincoloTXT(const std::string& file);

// Fits the work-area extents and the grid steps of the input graphics to the imported data:
// is2D non-zero after a profile import (the profile's box with 10 m above and below, whole grid
// steps), zero after a 3D import (the box of contour lines, spot heights and 3D faces together
// with the origin, 10 m around, grid steps of a twentieth). The extents always reach at least
// from 1000 down and from -1000 up in each coordinate.
void SetEstensioniImportazione(int is2D);

// Every contour line's elaborated polyline rebuilt from its input polyline: the spline with the
// model's spline option, else a copy.
void RicostruisciCurveElaborate();
