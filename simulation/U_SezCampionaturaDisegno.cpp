// Drawing of the sampling sections on the 2D surface: the band of each tract, filled by the
// value of a statistic, with the largest value written at the end of the line.

#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_SezCampionatura.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "geometry/U_Segmento.h"
#include "model/U_DisegnoModello.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "platform/U_Testo.h"
#include "polygons/U_Poligono.h"
#include "ui/U_UnitaMisura.h"

#include <algorithm>

namespace {

// This is the outline colour of a band that is not highlighted, and the colour DisegnaSezioneSel
// uses for the tracts of the selected section.
constexpr TColor kTeal = 0x808000;
constexpr TColor kGrigioChiaro = 14474460;

} // namespace

cPoligono cSezCampionatura::QuadrilateroTratto(int k) const
{
    cPoligono q;
    if (k < 0 || k + 1 >= Linea.NPoint())
        return q;
    // Half the sampling spacing OpzCamp.Distanza goes to each side. Side k's band is built from
    // vertices k and k+1 of the two lines Linea || -w and Linea || w.
    const double w = 0.5 * OpzCamp.Distanza;
    const cPolilinea sinistra = Linea || -w;
    const cPolilinea destra = Linea || w;
    // A shifted line with too few vertices yields an empty polygon instead of being indexed past
    // its end.
    if (k + 1 >= sinistra.NPoint() || k + 1 >= destra.NPoint())
        return q;
    q.Add(sinistra[k], 1);
    q.Add(sinistra[k + 1], 1);
    q.Add(destra[k + 1], 1);
    q.Add(destra[k], 1);
    return q;
}

void cSezCampionatura::DisegnaContorno(VS_Dxf* d, double s, TColor*) const
{
    if (d == nullptr || Linea.NPoint() < 2)
        return;
    OggettiSalvati salva(d);
    SetPen(d, Selezionata ? clRed : kTeal, psSolid, 0, 0);
    SetBrush(d, clWhite, bsClear, 0);
    for (int k = 0; k + 1 < Linea.NPoint(); k++)
        QuadrilateroTratto(k).Disegna(d, s, cPointR(0.0, 0.0));
}

void cSezCampionatura::Disegna(VS_Dxf* d, double s, int q, double vmax, int tipo) const
{
    if (d == nullptr || Linea.NPoint() == 0)
        return;
    OggettiSalvati salva(d);
    SetPen(d, kGrigioChiaro, psSolid, 0, 0);
    cPolilinea linea = Linea;
    linea.Disegna(d, s);
    if (NValori() == 0)
        return;
    SetPen(d, clWhite, psClear, 0, 0);
    // massimo collects the largest unscaled value: when vmax is positive, r·vmax undoes
    // GetValueDis's scaling.
    double massimo = -1e10;
    // k stays below both the side count and the record count, so the last, whole-section record is
    // never drawn as a band.
    for (int k = 0; k + 1 < Linea.NPoint() && k < NValori(); k++) {
        TColor col = clWhite;
        const double r = GetValueDis(k, vmax, tipo, q, col);
        // A tract whose value is 0 or less keeps an empty brush and shows only as a gap.
        SetBrush(d, col, r > 0.0 ? bsSolid : bsClear, 0);
        QuadrilateroTratto(k).Disegna(d, s, cPointR(0.0, 0.0));
        massimo = std::max(massimo, vmax > 0.0 ? r * vmax : r);
    }
    std::string testo;
    // Only quantities 2 to 7 get a label; any other q leaves testo empty, and nothing is written.
    if (q == 3)
        testo = ToStrUM(massimo, LUNG1, 2);
    else if (q == 5)
        testo = FormatC("%.2f", massimo);
    else if (q == 2 || q == 4 || q == 6 || q == 7)
        testo = FormatC("%.0f", massimo);
    // A line of one point has no tract and no side to turn the label along.
    if (testo.empty() || d->canvas == nullptr || Linea.NPoint() < 2)
        return;
    TCanvas* c = d->canvas;
    TestoSalvato testoSalvato(c);
    c->SetBkMode(TRANSPARENT);
    c->SetTextAlign(TA_BOTTOM);
    const int n = Linea.NPoint();
    // The label is turned along the line's last side and written at its last point, scaled by s.
    const double alfa = cSegmento(Linea[n - 2], Linea[n - 1]).Alpha();
    VSSetFont(c, static_cast<int>(-alfa * 57.29577951308232 * 10.0), c->Font);
    d->TextOutA(Linea[n - 1] * s, testo);
}

void cSezCampionatura::DisegnaTratto(VS_Dxf* d, double s, int k, TColor* col) const
{
    if (d == nullptr || k < 0 || k + 1 >= Linea.NPoint())
        return;
    OggettiSalvati salva(d);
    SetPen(d, col != nullptr ? *col : clRed, psSolid, 0, 0);
    SetBrush(d, clWhite, bsClear, 0);
    QuadrilateroTratto(k).Disegna(d, s, cPointR(0.0, 0.0));
}

void cRisSezCampionatura::DisegnaSezioni(VS_Dxf* d, double s, int q, int tipo) const
{
    if (Sezioni.empty())
        return;
    double vmax = 0.0;
    GetMaxSezCamp(q, vmax, tipo);
    // A single vmax from GetMaxSezCamp scales every section, so colours can be compared across
    // sections.
    for (const cSezCampionatura& sez : Sezioni)
        sez.Disegna(d, s, q, vmax, tipo);
}

void cRisSezCampionatura::DisegnaSezioneSel(VS_Dxf* d, double s, int k) const
{
    if (k < 0 || k >= NPoint())
        return;
    // Every tract of the selected section is outlined in teal, not in the default red.
    TColor col = kTeal;
    const cSezCampionatura& sez = Sezioni[static_cast<size_t>(k)];
    for (int t = 0; t + 1 < sez.Linea.NPoint(); t++)
        sez.DisegnaTratto(d, s, t, &col);
}
