#pragma once
// Reading of ASCII DXF drawings for the terrain import: the drawing's version, its layer names,
// and the entities of one layer in the ENTITIES section: LINE entities chained into polylines,
// POLYLINE (R12 readers) or LWPOLYLINE (readers of later versions, suffix _New), POINT and
// 3DFACE. Blocks are not expanded and entities of the BLOCKS section are not read.
//
// A file is read as pairs of lines, a group code and a value; every space of a line is dropped
// (so the layer MY LAYER reads as MYLAYER wherever it is named), a CR before the line feed is
// dropped, a text that is not valid UTF-8 is read as Windows-1252. Within an entity the values
// are taken by their group codes, whatever the order and whatever other groups lie between.
//
// Coordinates go through AtoF and are multiplied by the scale (metres per drawing unit). Points
// enter a polyline through cPolilinea::Add (point, 0): a point that coincides with one already
// in the polyline is dropped. The readers append to the lists they are given.
//
// The readers return false when the file cannot be opened or is damaged: a group code that is
// not a whole number, a file that ends before the end of its ENTITIES section, or an entity of
// the layer with a coordinate that, scaled, lies beyond the reach of any terrain
// (kCoordinataMassima). What they appended is then to be thrown away.

#include "geometry/U_Lista.h"
#include "geometry/U_Point3D.h"
#include "model/U_Faccia3D.h"
#include "polygons/U_Polilinea.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The version of R12 drawings; an empty version (no $ACADVER) is read as R12 too.
inline constexpr const char* kVersioneR12 = "AC1009";
// At most this many layer names are listed.
inline constexpr int kMaxLayer = 32;

// Reads one line: false when a line was read into out, true at the end of the file (out empty).
// With noBlanks set every space is dropped; a CR before the line feed is always dropped. A last
// line without a line feed is read like the others.
bool LeggiStringa(FILE* f, int noBlanks, std::string& out);

// The value of the header variable $ACADVER; empty when absent or unreadable.
std::string LeggiVersioneDxf(const std::string& file);
std::string LeggiVersioneDxf(FILE* f);
// True for the versions read with the R12 readers.
bool VersioneR12(const std::string& versione);

// The names of the LAYER table, in the order found, at most kMaxLayer; returns their number.
int LeggiLayer(const std::string& file, const std::string& versione, std::vector<std::string>& nomi);
int LeggiLayer(FILE* f, const std::string& versione, std::vector<std::string>& nomi);

// A DXF number: the number at the start of the text (C locale; 0 when none, and for a value
// that is not finite), cut after the second decimal digit (12.345 reads 12.34, 1.2345E+02 reads
// 123.45).
double AtoF(std::string_view testo);

// LINE entities of the layer chained: a line that starts within 0.1 m (after scaling) of the
// end of the previous one continues its polyline, whatever its direction; otherwise a new
// polyline starts. Each polyline takes the elevation of its first line. The last polyline is
// appended at the end even when it is empty.
bool ImportaLineeDXF(const std::string& file, const std::string& layer, double scala, Lista<cPolilinea>& linee, Lista<double>& quote);
bool ImportaLineeDXF_New(const std::string& file, const std::string& layer, double scala, Lista<cPolilinea>& linee, Lista<double>& quote);
bool ImportaLineeDXF(FILE* f, const std::string& layer, double scala, Lista<cPolilinea>& linee, Lista<double>& quote);

// R12 POLYLINE entities of the layer with their VERTEX entities up to SEQEND. The elevation of a
// 3D polyline is that of its last vertex; a 2D polyline has its own elevation.
bool ImportaPolilineeDXF(const std::string& file, const std::string& layer, double scala, Lista<cPolilinea>& linee, Lista<double>& quote);
bool ImportaPolilineeDXF(FILE* f, const std::string& layer, double scala, Lista<cPolilinea>& linee, Lista<double>& quote);
// LWPOLYLINE entities of the layer: the vertices in order (bulges and widths ignored) at the
// entity's elevation (0 without one).
bool ImportaPolilineeDXF_New(const std::string& file, const std::string& layer, double scala, Lista<cPolilinea>& linee, Lista<double>& quote);
bool ImportaPolilineeDXF_New(FILE* f, const std::string& layer, double scala, Lista<cPolilinea>& linee, Lista<double>& quote);

// POINT entities of the layer, without any duplicate check.
bool ImportaPuntiDXF(const std::string& file, const std::string& layer, double scala, Lista<cPoint3D>& punti);
bool ImportaPuntiDXF_New(const std::string& file, const std::string& layer, double scala, Lista<cPoint3D>& punti);
bool ImportaPuntiDXF(FILE* f, const std::string& layer, double scala, Lista<cPoint3D>& punti);

// 3DFACE entities of the layer: the triangle of the first three corners and, when the fourth
// corner differs from the third, the triangle of the first, third and fourth; each appended when
// cFaccia3D::IsValid accepts it (counter-clockwise).
bool ImportaFacce3DDXF(const std::string& file, const std::string& layer, double scala, Lista<cFaccia3D>& facce);
bool ImportaFacce3DDXF(FILE* f, const std::string& layer, double scala, Lista<cFaccia3D>& facce);
