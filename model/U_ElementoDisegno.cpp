// Drawing of the terrain elements on the drawing surface.
#include "model/U_Elemento.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "drawing/U_Solidi3D.h"
#include "model/U_DisegnoModello.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Testo.h"

#include <algorithm>
#include <cmath>

namespace {

// Silver for a material outside the table.
TColor ColoreMateriale(int m)
{
    const cMateriale* p = GetMateriale(m);
    return p ? p->Colore : clSilver;
}

} // namespace

// All node indices are checked before anything is written, so v is untouched when the call fails.
bool cElemento::Vertici(cPoint3D* v) const
{
    if (NVertici != 3)
        return false;
    for (int k = 0; k < 3; ++k)
        if (Nodi[k] < 0 || Nodi[k] >= Profilo3D.Nodi.count)
            return false;
    for (int k = 0; k < 3; ++k)
        v[k] = Vertice(k);
    return true;
}

void cElemento::Disegna(VS_Dxf* d, double s, int perMateriale) const
{
    cPoint3D v[3];
    if (d == nullptr || !Vertici(v))
        return;
    // The saved pen and brush are restored when the function returns.
    OggettiSalvati salva(d);
    SetPen(d, Selezionato ? clRed : clBlack, psSolid, 0, 1);
    // Coloured by material, the fill ignores the selection; the red pen still marks it.
    const TColor riempimento = perMateriale ? ColoreMateriale(Materiale) : (Selezionato ? clRed : clSilver);
    SetBrush(d, riempimento, bsSolid, 1);
    d->Polygon(v, 3, 0, s);
}

void cElemento::DisegnaContorno(VS_Dxf* d, double s) const
{
    cPoint3D v[3];
    if (d == nullptr || !Vertici(v))
        return;
    OggettiSalvati salva(d);
    SetPen(d, clBlack, psSolid, 0, 1);
    SetBrush(d, 0xEAEAD2, bsClear, 1);
    d->Polygon(v, 3, 0, s);
}

void cElemento::DisegnaRisultato3D(VS_Dxf* d, double s, const TColor* colore) const
{
    cPoint3D v[3];
    if (d == nullptr || !Vertici(v))
        return;
    OggettiSalvati salva(d);
    const TColor c = colore ? *colore : 0xF0F0F0;
    SetPen(d, c, psClear, 0, 1);
    SetBrush(d, c, bsSolid, 1);
    d->Polygon(v, 3, 0, s);
}

void cElemento::DisegnaSfumato(VS_Dxf* d, double s, double zmin, double zmax) const
{
    cPoint3D v[3];
    if (d == nullptr || !Vertici(v))
        return;
    OggettiSalvati salva(d);
    // Limits 100 to 160 with a mean height of 130 give 240 − 120 × 30 / 60 = 180. Holding the
    // range at 1 or more keeps equal limits from dividing by zero.
    const double campo = std::max(std::trunc(zmax - zmin), 1.0);
    // Limits that do not hold the element would wrap the byte round to another grey: the shade
    // stays within black and white instead.
    const double g = std::clamp(std::trunc(240.0 - 120.0 * (ZMedia() - zmin) / campo), 0.0, 255.0);
    // A NaN height falls back to the lightest grey, 240.
    const int grigio = std::isfinite(g) ? static_cast<int>(g) : 240;
    const TColor c = GetColor(grigio, grigio, grigio);
    SetPen(d, c, psClear, 0, 1);
    SetBrush(d, c, bsSolid, 1);
    d->Polygon(v, 3, 0, s);
}

void cElemento::Disegna3D(VS_Dxf* d, double s) const
{
    cPoint3D v[3];
    if (d == nullptr || !Vertici(v))
        return;
    for (cPoint3D& p : v)
        p = p * s / 10.0;
    const Disegno3D vista;
    vista.DisegnaSuperf3D(d, v, 3);
}

void cElemento::Numera(VS_Dxf* d, double s, const TFont* font) const
{
    cPoint3D v[3];
    if (d == nullptr || d->canvas == nullptr || !Vertici(v))
        return;
    TCanvas* c = d->canvas;
    // The font, background mode and alignment are restored on return; the black pen set below is
    // not.
    TestoSalvato testo(c);
    c->SetBkMode(TRANSPARENT);
    c->SetTextAlign(TA_CENTER | TA_BOTTOM);
    SetPen(d, clBlack, psSolid, 0, 0);
    VSSetFont(c, 0, font ? font : d->FontTesto);
    const cPointR g = pG();
    // An element outside the element array prints 0.
    d->TextOutA(static_cast<int>(g.x * s), static_cast<int>(g.y * s), FormatC("%i", Indice() + 1));
}

void cElemento::DisegnaMassimaPendenza(VS_Dxf* d, double s) const
{
    cPoint3D v[3];
    if (d == nullptr || !Vertici(v))
        return;
    // The pen is set before the early returns, so it stays green even when nothing is drawn.
    SetPen(d, clGreen, psSolid, 0, 0);
    const cPointR dir(e1.x, e1.y);
    // A vertical or unset frame has no plan direction.
    if (!(dir.Norm() > 0.0))
        return;
    const cPointR g = pG();
    cPointR a, b;
    // Limiti clips the infinite line through g along dir to the triangle; below one result,
    // nothing is drawn.
    if (PoligonoPiano().Limiti(g, g + dir, a, b) < 1)
        return;
    d->Line(a * s, b * s, 1.0);
}
