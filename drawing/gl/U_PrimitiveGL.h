#pragma once
// Free GL primitives of the 3D view: the quadric wrappers on the global quadric, the flat arc,
// and the six mouse cursors of the 3D view. Every call needs a current GL context.

#include "drawing/U_OpzioniGL.h"

class GLUquadric;
class QCursor;

// The quadric of the free wrappers; created by the 3D view when it sets up GL (CreaQuadratica).
extern GLUquadric* quadratica;

// A new quadric with smooth normals; null when GLU cannot make one.
GLUquadric* NuovaQuadrica();
// The global quadric, created when missing.
GLUquadric* CreaQuadratica();
// Releases the global quadric (nothing when there is none).
void RilasciaQuadratica();

// solid non-zero fills, 0 draws lines; all at the current matrix in the current colour.
// Nothing is drawn while the global quadric does not exist.
void glSfera(float raggio, int solido, int fette, int pile);
void glCilindro(float raggio, float altezza, int solido, int fette, int pile);
void glCono(float raggio, float altezza, int solido, int fette, int pile);
void glDisco(float interno, float esterno, int solido, int fette, int anelli);
void glDiscoParziale(float interno, float esterno, float inizio, float ampiezza, int solido, int fette,
                     int anelli);

// The arc of PuntiArco as one line strip (n < 0: an empty strip; n = 0: nothing).
void glArco(float r, float a0, float a1, float z, int n);

// Ids of the cursors of the 3D view (the arrow has no drawing of its own).
enum CursoreVista : int {
    crFreccia = 0,
    crManoChiusa = 100,
    crManoAperta = 101,
    crRotazione = 102,
    crZoomFinestra = 103,
    crZoomDinamico = 104,
    crSelezione = 105,
};
// Draws the six cursors and puts them in the cursor table.
void InitCursori();
// The cursor of an id; the arrow for an id that has none.
QCursor CursoreGL(int id);
