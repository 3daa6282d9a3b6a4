// Drawing of the contour lines and 3D faces on the drawing surface.
#include "model/U_CurvaLivello.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "model/U_DisegnoModello.h"
#include "model/U_Faccia3D.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"

void cCurvaLivello::Disegna(VS_Dxf* d, double s, const TColor* colore) const
{
    if (d == nullptr)
        return;
    {
        OggettiSalvati salva(d);
        SetPen(d, Selezionata ? clRed : (colore ? *colore : clBlack), psSolid, 0, 1);
        DisegnaLinea(d, Curva, s, z);
    }
    OggettiSalvati salva(d);
    SetPen(d, Selezionata ? clRed : (colore ? *colore : kColoreCurvaEla), psSolid, 0, 1);
    DisegnaLinea(d, CurvaEla, s, z);
}

void cCurvaLivello::SegnaVertice(VS_Dxf* d, double s, int i, int flag)
{
    Curva.SegnaVertice(d, s, (Est.Max.x - Est.Min.x) * 0.005 * 0.5, i, flag, z);
}

void cFaccia3D::Disegna(VS_Dxf* d, double s, int filled) const
{
    if (d == nullptr)
        return;
    OggettiSalvati salva(d);
    if (filled) {
        SetPen(d, clBlack, psSolid, 0, 1);
        SetBrush(d, Selezionata ? clRed : clSilver, bsSolid, 1);
    } else {
        SetPen(d, clSilver, psSolid, 0, 1);
        SetBrush(d, clWhite, bsClear, 1);
    }
    d->Polygon(Vertici, 3, 1, s);
}
