// Drawing members of TVSRect, on a canvas or on the drawing surface.

#include "geometry/U_Rettangolo.h"

#include "drawing/U_Dxf.h"
#include "geometry/U_Numerici.h"
#include "platform/U_Canvas.h"

namespace {

// Draws the rectangle through the given rectangle and polygon calls.
template <class Rett, class Pol>
void Traccia(const TVSRect& r, double scale, Rett rettangolo, Pol poligono)
{
    if (r.Angle == 0) {
        rettangolo(roundint(r.TopLeft.x * scale, 1), roundint(r.TopLeft.y * scale, 1),
                   roundint(r.BottomRight.x * scale, 1), roundint(r.BottomRight.y * scale, 1));
        return;
    }
    cPointR c[4];
    r.GetPoligono(c);
    TPoint t[4];
    for (int k = 0; k < 4; ++k)
        t[k] = c[k].ToTPoint(scale);
    poligono(t, 4);
}

}  // namespace

void TVSRect::Disegna(TCanvas* c, double scale) const
{
    if (c == nullptr)
        return;
    Traccia(*this, scale, [c](int a, int b, int x, int y) { c->Rectangle(a, b, x, y); },
            [c](const TPoint* p, int n) { c->Polygon(p, n); });
}

void TVSRect::Disegna(VS_Dxf* d, double scale, int hollow) const
{
    if (d == nullptr)
        return;
    const bool vuoto = hollow != 0 && d->brush != nullptr;
    TBrushStyle stile = bsSolid;
    if (vuoto) {
        stile = d->brush->Style;
        d->brush->Style = bsClear;
    }
    Traccia(*this, scale, [d](int a, int b, int x, int y) { d->Rectangle(a, b, x, y); },
            [d](const TPoint* p, int n) { d->Polygon(p, n); });
    if (vuoto)
        d->brush->Style = stile;
}

void TVSRect::Bordo(VS_Dxf* d, double) const
{
    if (d == nullptr || d->pen == nullptr)
        return;
    const int spessore = d->pen->Width;
    d->pen->Color = clGray;
    d->pen->Width = 1;
    TVSRect cornice(*this);
    const double dx = (BottomRight.x - TopLeft.x) / 60.0;
    const double dy = (TopLeft.y - BottomRight.y) / 60.0;
    cornice.TopLeft.x -= dx;
    cornice.BottomRight.y -= dy;
    cornice.Aggiorna();
    cornice.Disegna(d, 1.0, 0);
    d->pen->Width = spessore;
}
