#pragma once
// What the 2D results window draws: the current view of its state on any drawing surface
// (screen, image, metafile, DXF), and the vertical section along one trajectory of a 3D
// analysis. Reads the project and the results in place and changes neither.

#include "polygons/U_Polilinea.h"

class VS_Dxf;
class cStatoGrafica;
struct TFont;
struct DIDASCALIA;
template <typename T> class Lista;

// The fonts and the captions of the drawing, given by the window.
struct FontGrafica {
    TFont* Testo = nullptr;
    TFont* Quote = nullptr;
    const double* ScalaDidascalie = nullptr; // the page layout's scale for "_SCALA" (null: 100)
};

// Draws the current view. sezione: the section polyline of the trajectory-section mode.
void DisegnaGrafica(VS_Dxf* d, const cStatoGrafica& stato, const cPolilinea& sezione, FontGrafica font);

// The section under trajectory i of the results, sampled every 1/20 s: (distance along the
// path, terrain elevation). Samples outside the terrain are skipped. Empty for a bad index.
cPolilinea CreaSezioneTraiettoria(int i);

// The ground line of the section with its elevation guides and labels.
void DisegnaSezione(VS_Dxf* d, const cPolilinea& sezione, const TFont* testo);
// The 3D barriers crossed by trajectory i, as segments in the section plane.
void DisegnaBarrieraPianoTraiettoria(VS_Dxf* d, int i);

// The corners of the world of the window (logical units): the section polyline's box in
// section mode, else the work area.
void AngoliMondo(const cStatoGrafica& stato, const cPolilinea& sezione, double scala, double& xmin, double& ymin,
                 double& xmax, double& ymax);
