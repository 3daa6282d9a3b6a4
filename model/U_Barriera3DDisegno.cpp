// Drawing of the 3D barriers on the drawing surface.
#include "model/U_Barriera3D.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "model/U_DisegnoModello.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Testo.h"
#include "ui/U_UnitaMisura.h"

#include <functional>
#include <vector>

int cBarriera3D::Indice() const
{
    const cBarriera3D* a = Profilo3D.Barriere.items;
    const std::less<const cBarriera3D*> minore;
    if (a == nullptr || minore(this, a) || !minore(this, a + Profilo3D.Barriere.count))
        return -1;
    return static_cast<int>(this - a);
}

void cBarriera3D::Disegna(VS_Dxf* d, double s, int vertici) const
{
    const int n = Punti.NPoint();
    if (d == nullptr || n == 0)
        return;
    OggettiSalvati salva(d);
    SetPen(d, clBlack, psSolid, 0, 1);
    SetBrush(d, Punti.IsSelected() ? clRed : Colore, bsSolid, 1);
    cPolilinea parallela = Punti || 0.5;
    std::vector<cPointR> banda(Punti.Data(), Punti.Data() + n);
    for (int i = parallela.NPoint() - 1; i >= 0; --i)
        banda.push_back(parallela[i]);
    d->Polygon(banda.data(), static_cast<int>(banda.size()), s);
    if (vertici)
        parallela.DisegnaVertici(d, s, 0.2 * (Est.Max.x - Est.Min.x), 0);
}

void cBarriera3D::Quota(VS_Dxf* d, double s) const
{
    const int n = Punti.NPoint();
    if (d == nullptr || d->canvas == nullptr || n == 0)
        return;
    const int h = d->canvas->TextHeight("M");
    const cPointR a = (Punti[0].x > Punti[n - 1].x ? Punti[0] : Punti[n - 1]) * s;
    const int x = static_cast<int>(a.x);
    d->TextOutA(x, static_cast<int>(a.y), FormatC("%lld) %s", static_cast<long long>(Indice() + 1), Nome.c_str()));
    d->TextOutA(x, static_cast<int>(a.y - h),
                FormatC("H=%s %s - R=%.2f kJ - kr=%.2f", ToStrUM(HMedia(), LUNG1, 2).c_str(),
                        UMToStrNp(LUNG1).c_str(), RMedia(1), KrMedia()));
}
