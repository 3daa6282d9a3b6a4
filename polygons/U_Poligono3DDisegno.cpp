// cPoligono3D: plan drawing on the drawing surface.

#include "polygons/U_Poligono3D.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"

void cPoligono3D::Disegna(VS_Dxf* d, double s, TPen* pen, TBrush* brush) const
{
    if (d == nullptr || punti.empty())
        return;
    // The caller's pen and brush become the surface's; the pen is saved first so that the
    // restore below gives back exactly the pen in use before the call.
    PennaSelezione(d, pen, brush, 0);
    d->Polygon(punti.data(), NPoint(), s, 1, nullptr, nullptr);
    RestoreObjs(d, 0, 1);
}
