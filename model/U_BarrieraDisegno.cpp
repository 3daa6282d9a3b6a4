// Drawing of the 2D barriers.
#include "model/U_Barriera.h"

#include "drawing/U_Disegno.h"
#include "model/U_DisegnoModello.h"
#include "drawing/U_Dxf.h"
#include "model/U_Globali.h"
#include "model/U_Profilo.h"
#include "platform/U_Testo.h"
#include "polygons/U_Poligono.h"
#include "ui/U_UnitaMisura.h"

#include <cmath>

namespace {
constexpr double kGradi = 0.017453292519943295;
}

void cBarriera::Disegna(VS_Dxf* d, double s, int selezionata) const
{
    if (d == nullptr) return;
    OggettiSalvati salva(d);
    const int n = Profilo.NPoint();
    double y0 = QuotaBase;
    int k = n - 2;
    if (!Profilo.Ordinata(cPointR(X, 0.0), y0, &k, 0)) {
        y0 = QuotaBase;
        k = n - 2;
    }
    if (k > n - 2) k = n - 2;
    const cPointR dir = k >= 0 ? Profilo.Punti.VersLato(k) : cPointR(1.0, 0.0);
    const cPointR u(std::sin(Inclinazione * kGradi), std::cos(Inclinazione * kGradi));
    const cPointR p0(X, y0);
    cPoligono palo;
    palo.Add(p0);
    palo.Add(p0 + u * Altezza);
    palo.Add(p0 + dir * 0.2 + u * Altezza);
    palo.Add(p0 + dir * 0.2);
    SetBrush(d, selezionata ? clRed : Colore, bsSolid, 1);
    SetPen(d, clBlack, psSolid, 0, 1);
    palo.Disegna3D(d, s, 0.3);
}

void cBarriera::DisegnaCaratteristiche(VS_Dxf* d, double s) const
{
    if (d == nullptr || d->canvas == nullptr) return;
    const int h = d->canvas->TextHeight("M");
    const double a = Inclinazione * kGradi;
    const cPointR t = cPointR(X + Altezza * std::sin(a), QuotaBase + Altezza * std::cos(a)) * s;
    const long long numero = Profilo.IndiceBarriera(this) + 1;
    const int x = static_cast<int>(t.x + h);
    d->TextOutA(x, static_cast<int>(t.y), FormatC("Barriera n° %lld", numero));
    d->TextOutA(x, static_cast<int>(t.y - h),
                FormatC("Rmel=%.2f kJ - Rsel=%.2f kJ - Kr=%.2f", Rmel, Rsel, Kr));
    const std::string um = UMToStrNp(LUNG1);
    d->TextOutA(x, static_cast<int>(t.y - 2 * h),
                FormatC("X=%s %s - H=%s %s - A=%.2f °", ToStrUM(X, LUNG1, 2).c_str(), um.c_str(),
                        ToStrUM(Altezza, LUNG1, 2).c_str(), um.c_str(), Inclinazione));
}
