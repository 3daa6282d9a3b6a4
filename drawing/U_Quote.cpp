#include "drawing/U_Quote.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "geometry/U_LPointR.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_Testo.h"
#include "polygons/U_Polilinea.h"
#include "ui/U_UnitaMisura.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
constexpr int kLayerQuote = 4;
constexpr int kAllineamento = TA_CENTER | TA_BOTTOM; // 14

// How the piece lengths become texts.
struct FormatoQuota {
    double u = 1.0;   // unit factor of the coordinates
    double f = 1.0;   // one user unit in the internal unit
    int dec = 0;      // decimals shown
    double scala = 1.0;

    FormatoQuota(int tipo, int decimali, int unitaCoord, double s) : scala(s)
    {
        if (unitaCoord == 0) u = tipo == 0 ? 0.01 : 1.0;
        else u = tipo == 1 ? 0.1 : 1.0;
        f = Converti(tipo, &decimali, &dec);
        if (f == 0) f = 1.0;
    }
    std::string Testo(double v) const { return FormatC("%.*f", dec, u * v / f / scala); }
};

std::vector<cPointR> Copia(const cPointR* pts, int n, cPointR spost = cPointR())
{
    std::vector<cPointR> v;
    if (pts == nullptr || n <= 0) return v;
    v.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v.push_back(pts[i] + spost);
    return v;
}

TPoint Tronca(cPointR p) { return {static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)}; }
} // namespace

int QuotaLinea(VS_Dxf* d, const cPointR* pts, int n, int asse, int linea, int tipo, int decimali, const TFont* font,
               double dx, double dy, int lato, double scala, int unitaCoord, const cPointR* reali)
{
    if (d == nullptr || d->canvas == nullptr || pts == nullptr || n <= 0) return 0;
    TCanvas* c = d->canvas;
    const FormatoQuota fmt(tipo, decimali, unitaCoord, scala);
    const bool asseX = asse == 1;

    std::vector<cPointR> disegnati = Copia(pts, n, cPointR(dx, dy));
    std::vector<cPointR> misurati = Copia(reali != nullptr ? reali : pts, n);

    if (lato != 1 && lato != -1) VSDiagnostic("Errore : Quota linea");

    auto perAsse = [asseX](const cPointR& a, const cPointR& b) { return asseX ? a.x < b.x : a.y < b.y; };
    std::stable_sort(disegnati.begin(), disegnati.end(), perAsse);
    std::stable_sort(misurati.begin(), misurati.end(), perAsse);
    for (cPointR& p : disegnati) (asseX ? p.y : p.x) = linea;
    for (cPointR& p : misurati) (asseX ? p.y : p.x) = linea;

    const int hx = asseX ? 0 : 5;
    const int hy = asseX ? 5 : 0;
    const int angoloTesto = asseX ? 0 : lato * -900;
    VSSetFont(c, angoloTesto, font);
    c->SetTextAlign(kAllineamento);
    LayerCorrente = kLayerQuote;

    int testi = 0;
    for (int i = 0; i < n; ++i) {
        const cPointR& p = disegnati[static_cast<size_t>(i)];
        d->Line(static_cast<int>(p.x - hx), static_cast<int>(p.y - hy), static_cast<int>(p.x + hx),
                static_cast<int>(p.y + hy));
        if (i == n - 1) break;
        const cPointR& q = disegnati[static_cast<size_t>(i + 1)];
        d->Line(p.ToTPoint(1.0), q.ToTPoint(1.0));
        const cPointR& ma = misurati[static_cast<size_t>(i)];
        const cPointR& mb = misurati[static_cast<size_t>(i + 1)];
        const double v = (mb.x - ma.x) + (mb.y - ma.y);
        if (v < 0.001) continue;

        const std::string t = fmt.Testo(v);
        const TPoint m = Tronca(p | q);
        const TSize e = c->TextExtent(t);
        if (e.cx <= v) {
            if (asseX) d->TextOutA(m.x, m.y + e.cy / 10, t, 0);
            else d->TextOutA(m.x - e.cy / 10, m.y, t, 0);
        } else {
            if (asseX) {
                VSSetFont(c, lato * -900, font);
                c->SetTextAlign(TA_LEFT | TA_BOTTOM);
                d->TextOutA(m.x + e.cy / 2, m.y + e.cy / 10, t, 0);
            } else {
                VSSetFont(c, 0, font);
                c->SetTextAlign(TA_RIGHT | TA_BOTTOM);
                d->TextOutA(m.x - e.cy / 10, m.y - e.cy / 2, t, 0);
            }
            VSSetFont(c, angoloTesto, font);
            c->SetTextAlign(kAllineamento);
        }
        ++testi;
    }
    LayerCorrente = 0;
    return testi;
}

int QuotaLinea2(VS_Dxf* d, const cPointR* pts, int n, cPointR dir, double, int tipo, int decimali,
                const TFont* font, cPointR offset, double scala, int unitaCoord, const cPointR* reali)
{
    if (d == nullptr || d->canvas == nullptr || pts == nullptr || n <= 0) return 0;
    TCanvas* c = d->canvas;
    const FormatoQuota fmt(tipo, decimali, unitaCoord, scala);

    std::vector<cPointR> disegnati = Copia(pts, n, offset);
    std::vector<cPointR> misurati = Copia(reali != nullptr ? reali : pts, n);
    auto perDir = [dir](const cPointR& a, const cPointR& b) { return a * dir < b * dir; };
    std::stable_sort(disegnati.begin(), disegnati.end(), perDir);
    std::stable_sort(misurati.begin(), misurati.end(), perDir);

    double alfa = RadiantiInGradi(std::atan2(dir.y, dir.x));
    if (alfa < 0) alfa += 360.0;
    const int a10 = roundint(10 * alfa, 1.0);
    if (a10 >= 901 && a10 < 2701) alfa -= 180.0;
    const int angolo1 = static_cast<int>(-10 * std::fabs(alfa));
    const int angolo2 = static_cast<int>(-10 * std::fabs(alfa + 90));
    VSSetFont(c, angolo1, font);
    c->SetTextAlign(kAllineamento);
    LayerCorrente = kLayerQuote;

    int testi = 0;
    for (int i = 0; i < n; ++i) {
        const cPointR& p = disegnati[static_cast<size_t>(i)];
        const TPoint pt = Tronca(p);
        d->Line(pt.x, pt.y, pt.x, pt.y);
        if (i == n - 1) break;
        const cPointR& q = disegnati[static_cast<size_t>(i + 1)];
        d->Line(p.ToTPoint(1.0), q.ToTPoint(1.0));
        const double v = (misurati[static_cast<size_t>(i + 1)] - misurati[static_cast<size_t>(i)]).Norm();
        if (v < 0.001) continue;

        const std::string t = fmt.Testo(v);
        const TPoint m = Tronca(p | q);
        const TSize e = c->TextExtent(t);
        if (e.cx <= v) {
            d->TextOutA(m.x, m.y, t, 0);
        } else {
            VSSetFont(c, angolo2, font);
            c->SetTextAlign(TA_LEFT | TA_BOTTOM);
            d->TextOutA(m.x, m.y, t, 0);
            VSSetFont(c, angolo1, font);
            c->SetTextAlign(kAllineamento);
        }
        ++testi;
    }
    LayerCorrente = 0;
    return testi;
}

void QuotaAscisse(VS_Dxf* d, const LPointR& pts, const TFont* font, int passo, cPointR estMin, cPointR estMax,
                  double scala)
{
    if (d == nullptr || d->canvas == nullptr) return;
    TCanvas* c = d->canvas;
    c->SetBkMode(TRANSPARENT);
    VSSetFont(c, -900, font);
    c->SetTextAlign(kAllineamento);
    const int w = c->TextWidth("MM");
    const int h = c->TextHeight("MM") / 2;
    const double L = std::max(std::fabs(estMax.x - estMin.x), std::fabs(estMax.y - estMin.y)) / 100.0;
    const double s = scala;

    auto etichetta = [&](const cPointR& p) {
        d->TextOutA(static_cast<int>(p.x * s + h), static_cast<int>(s * estMin.y - 100 * L - w), ToStrUM(p.x, 0, 2),
                    0);
    };

    SetPen(d, clBlack, psSolid, 0, 0);
    const int n = pts.count;
    for (int i = 0; i < n; ++i) {
        const cPointR& p = pts[i];
        const cPointR base = cPointR(p.x, estMin.y) * s;
        if (passo != 0) {
            if (i % passo == 0) {
                d->Line(base, cPointR(p.x, estMin.y - L) * s, 1.0);
                etichetta(p);
            } else {
                d->Line(base, cPointR(p.x, estMin.y - L / 2) * s, 1.0);
            }
            continue;
        }
        d->Line(base, cPointR(p.x, estMin.y - L) * s, 1.0);
        etichetta(p);
        if (i > 0 && i < n - 1) {
            SetPen(d, clSilver, psSolid, 0, 0);
            d->Line(base, cPointR(p.x, p.y) * s, 1.0);
            SetPen(d, clBlack, psSolid, 0, 0);
        }
    }
}

void DisegnaRettangolo(VS_Dxf* d, cPointR estMin, cPointR estMax, double scala, TColor sfondo)
{
    if (d == nullptr) return;
    SetPen(d, clBlack, psSolid, 0, 1);
    SetBrush(d, sfondo, bsSolid, 1);
    d->Rectangle(cPoint3D(estMin.x, estMax.y, -0.9), cPoint3D(estMax.x, estMin.y, -0.9), scala);
    RestoreObjs(d, 1, 1);
}

void SetEstensioni(const LPointR& pts, cPointR& estMin, cPointR& estMax)
{
    estMin.Rmin(pts.Pmin(0));
    estMax.Rmax(pts.Pmax(0));
}

void SetEstensioni2(int tipo, const cPolilinea* pol, const cPoint3D* quote, int nQuote, cPointR& estMin,
                    cPointR& estMax)
{
    LPointR l;
    if ((tipo == 2 || tipo == 3) && pol != nullptr) {
        l = pol->ToLPointR();
    } else if (tipo == 1 && quote != nullptr) {
        for (int i = 0; i < nQuote; ++i) l.Add(cPointR(quote[i].x, quote[i].y));
    }
    SetEstensioni(l, estMin, estMax);
}

cPoint3D RuotaX(cPoint3D p, double angolo)
{
    const double a = GradiInRadianti(angolo);
    const double c = std::cos(a), s = std::sin(a);
    return cPoint3D(p.x, p.y * c - p.z * s, p.y * s + p.z * c);
}

cPoint3D RuotaZ(cPoint3D p, double angolo)
{
    const double a = GradiInRadianti(angolo);
    const double c = std::cos(a), s = std::sin(a);
    return cPoint3D(p.x * c - p.y * s, p.x * s + p.y * c, p.z);
}
