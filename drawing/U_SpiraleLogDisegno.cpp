// cSpiraleLog on the drawing surface: the sampled arc and its centre label and radii.

#include "regions/U_SpiraleLog.h"

#include "drawing/U_Dxf.h"
#include "polygons/U_Polilinea.h"

#include <cstdio>

void cSpiraleLog::Disegna(VS_Dxf* d, double scala) const
{
    if (d == nullptr)
        return;
    cPolilinea pl = ToPolilinea(20, 1);
    pl.Disegna(d, scala, nullptr, nullptr);
}

void cSpiraleLog::Quota(VS_Dxf* d, double scala, int linee, int etichetta, int versoFine,
                        int versoInizio) const
{
    if (d == nullptr)
        return;
    if (etichetta) {
        char testo[80];
        std::snprintf(testo, sizeof testo, "C(%.2f,%.2f)", O.x, O.y);
        d->TextOutA(O.ToTPoint(scala), testo);
    }
    if (!linee)
        return;
    if (versoFine)
        d->Line(O, P1, scala);
    if (versoInizio)
        d->Line(O, P2, scala);
}
