// Drawing members of the plain geometry types, on the drawing surface or a canvas.

#include "drawing/U_Dxf.h"
#include "geometry/U_LPointR.h"
#include "geometry/U_ListaSeg.h"
#include "geometry/U_Segmento.h"
#include "platform/U_Canvas.h"

#include <algorithm>

// A null surface draws nothing; the scale goes to the surface unchanged.
void cSegmento::Disegna(VS_Dxf* surface, double scale) const
{
    if (surface != nullptr) surface->Line(P1, P2, scale);
}

void LPointR::Disegna(TCanvas* c, double s, double r) const
{
    if (c == nullptr) return;
    for (int i = 0; i < count; ++i) {
        const cPointR& p = items[i];
        // One circle of radius r per point, centred on the scaled point.
        c->Ellipse(static_cast<int>(p.x * s - r), static_cast<int>(p.y * s + r), static_cast<int>(p.x * s + r),
                   static_cast<int>(p.y * s - r));
    }
}

void ListaSeg::Disegna(VS_Dxf* d, double scale, int marks) const
{
    if (d == nullptr)
        return;
    for (int i = 0; i < count; ++i)
        (*this)[i]->Disegna(d, scale);
    if (!marks || count == 0)
        return;
    // The end crosses are one tenth of the shortest segment, so they stay smaller than any
    // segment; a null segment makes them zero-sized.
    double minimo = 1e10;
    for (int i = 0; i < count; ++i)
        minimo = std::min(minimo, (*this)[i]->Norm());
    const double lato = 0.1 * minimo;
    for (int i = 0; i < count; ++i) {
        d->CrossDiagonal((*this)[i]->P1, lato, scale);
        d->CrossDiagonal((*this)[i]->P2, lato, scale);
    }
}
