// Drawing of the material areas.
#include "model/U_Materiale.h"

#include "drawing/U_Disegno.h"
#include "model/U_DisegnoModello.h"
#include "drawing/U_Dxf.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "platform/U_Testo.h"

void cPoligoniMateriale::Disegna(VS_Dxf* d, double s, int vertici) const
{
    if (d == nullptr) return;
    OggettiSalvati salva(d);
    SetPen(d, clBlack, psSolid, 0, 1);
    const double mezzo = 0.2 * (Est.Max.x - Est.Min.x);
    for (int i = 0; i < Count(); ++i) {
        const cMateriale* m = GetMateriale(Materiali[static_cast<size_t>(i)]);
        SetBrush(d, m ? m->Colore : clSilver, bsSolid, 0);
        const cPoligono& p = Poligoni[static_cast<size_t>(i)];
        p.Disegna(d, s, cPointR(0.0, 0.0));
        SetBrush(d, clSilver, bsSolid, 0);
        if (vertici) p.DisegnaVertici(d, s, nullptr, nullptr, mezzo);
    }
}

void cPoligoniMateriale::Quota(VS_Dxf* d, double s) const
{
    if (d == nullptr || d->canvas == nullptr) return;
    const int h = d->canvas->TextHeight("M");
    for (int i = 0; i < Count(); ++i) {
        cPointR g;
        Poligoni[static_cast<size_t>(i)].Area(&g);
        const cPointR c = g * s;
        const int x = static_cast<int>(c.x);
        const cMateriale* m = GetMateriale(Materiali[static_cast<size_t>(i)]);
        const cMateriale vuoto;
        const cMateriale& mat = m ? *m : vuoto;
        Testo(d, x, static_cast<int>(c.y), FormatC("Area n° %d", i + 1), 0);
        Testo(d, x, static_cast<int>(c.y - h), "Materiale: " + mat.Nome, 0);
        Testo(d, x, static_cast<int>(c.y - 2 * h),
              FormatC("Kn=%.2f - %.2f;  Kt=%.2f - %.2f;  __S f__S=%.2f° - %.2f°", mat.Kn.x, mat.Kn.y,
                      mat.Kt.x, mat.Kt.y, mat.Phi.x, mat.Phi.y),
              0);
    }
}
