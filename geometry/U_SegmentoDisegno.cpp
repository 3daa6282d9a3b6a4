// Drawing members of the plain geometry types, on the drawing surface or a canvas.

#include "drawing/U_Dxf.h"
#include "geometry/U_LPointR.h"
#include "geometry/U_Segmento.h"
#include "platform/U_Canvas.h"

void cSegmento::Disegna(VS_Dxf* surface, double scale)
{
    if (surface != nullptr) surface->Line(P1, P2, scale);
}

void LPointR::Disegna(TCanvas* c, double s, double r) const
{
    if (c == nullptr) return;
    for (int i = 0; i < count; ++i) {
        const cPointR& p = items[i];
        c->Ellipse(static_cast<int>(p.x * s - r), static_cast<int>(p.y * s + r), static_cast<int>(p.x * s + r),
                   static_cast<int>(p.y * s - r));
    }
}
