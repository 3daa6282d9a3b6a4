#pragma once
// Dimension lines and drawing utilities: chained dimensions along a row of points, the
// abscissa dimensioning under the work area, the work-area frame, the growth of the work-area
// extents, and two rotations of 3D points.
//
// The work-area extents, the drawing scale, the frame colour and the spot heights belong to the
// project: the caller passes them (the model's globals are not visible from here).

#include "platform/U_Canvas.h"

class VS_Dxf;
class cPointR;
class cPoint3D;
class LPointR;
class cPolilinea;

// Chained dimension parallel to x (asse 1) or to y (any other value) on the line x or y =
// linea. Returns the number of dimension texts written.
int QuotaLinea(VS_Dxf* d, const cPointR* pts, int n, int asse, int linea, int tipo, int decimali, const TFont* font,
               double dx, double dy, int lato, double scala, int unitaCoord, const cPointR* reali);
// Chained dimension along the direction dir; the fifth argument has no effect.
int QuotaLinea2(VS_Dxf* d, const cPointR* pts, int n, cPointR dir, double, int tipo, int decimali,
                const TFont* font, cPointR offset, double scala, int unitaCoord, const cPointR* reali);
// Dimensions the abscissas of the points under the work area (estMin, estMax) at the drawing
// scale; with a step, only every step-th point is labelled.
void QuotaAscisse(VS_Dxf* d, const LPointR& pts, const TFont* font, int passo, cPointR estMin, cPointR estMax,
                  double scala);
// The work-area frame filled with the background colour.
void DisegnaRettangolo(VS_Dxf* d, cPointR estMin, cPointR estMax, double scala, TColor sfondo);
// Widens the extents to contain the points.
void SetEstensioni(const LPointR& pts, cPointR& estMin, cPointR& estMax);
// Widens the extents by the polyline's points (tipo 2 or 3) or by the plan positions of the
// spot heights (tipo 1); any other kind changes nothing.
void SetEstensioni2(int tipo, const cPolilinea* pol, const cPoint3D* quote, int nQuote, cPointR& estMin,
                    cPointR& estMax);
// Rotations by an angle in degrees, counter-clockwise seen from +x and from +z.
cPoint3D RuotaX(cPoint3D p, double angolo);
cPoint3D RuotaZ(cPoint3D p, double angolo);
