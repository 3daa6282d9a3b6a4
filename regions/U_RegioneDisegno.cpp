// cRegione: drawing on the drawing surface.

#include "regions/U_Regione.h"

#include "drawing/U_Dxf.h"
#include "platform/U_Canvas.h"

void cRegione::Disegna(VS_Dxf* d, double s, cPointR o, TPen* pen, TBrush* brush) const
{
    // Without a surface nothing is drawn; the outer boundary takes the caller's pen and brush.
    if (d == nullptr)
        return;
    TBrush bianco;
    bianco.Color = 0xFFFFFF;
    bianco.Style = bsSolid;
    for (size_t i = 0; i < poligoni.size(); ++i) {
        if (i == 0) {
            poligoni[i].Disegna(d, s, o, pen, brush);
            continue;
        }
        // Holes are painted white over the filled outer boundary.
        d->SetBrushObj(&bianco);
        // No brush is passed, so the white one set on the surface just before fills the hole.
        poligoni[i].Disegna(d, s, o, pen, nullptr);
    }
}

void cRegione::DisegnaVertici(VS_Dxf* d, double s, TPen* pen, TBrush* brush, double h) const
{
    if (d == nullptr)
        return;
    // Every polygon's vertices with the same pen, brush and size h.
    for (const cPoligono& p : poligoni)
        p.DisegnaVertici(d, s, pen, brush, h);
}
