// Drawing members of Cerchio on the drawing surface: the circle or arc, a direction arrow and the
// dimension texts.

#include "geometry/U_Cerchio.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "geometry/U_Numerici.h"
#include "platform/U_Canvas.h"
#include "platform/U_Testo.h"

#include <cmath>

// The corners of the bounding square are passed to Arco or Ellipse; for an arc P1 and P2 are
// handed over as stored.
void Cerchio::Disegna(VS_Dxf* d, double scale) const
{
    if (d == nullptr)
        return;
    const cPointR c1 = centro + cPointR(-raggio, -raggio);
    const cPointR c2 = centro + cPointR(raggio, raggio);
    if (arco != 0)
        d->Arco(c1, c2, P1, P2, scale);
    else
        d->Ellipse(c1, c2, scale);
}

void Cerchio::DisegnaFreccia(VS_Dxf* d, double scale, cPointR a, cPointR b, bool allaFine) const
{
    if (d == nullptr)
        return;
    // a and b only set the arrowhead size, 5% of their distance. Example: |a - b| = 0.1 gives
    // 0.005, and nothing is drawn at all, not even the circle.
    const double lato = 0.05 * (a - b).Norm();
    if (lato < 0.01)
        return;
    Disegna(d, scale);
    // The 32-step sampling gives the last two points, whose difference sets the arrow's direction.
    const std::vector<cPointR> pts = PuntiPoligono(32);
    if (pts.size() < 2)
        return;
    // At the end of an arc the tip is its last point; a full circle closes on its first point.
    cPointR punta = pts[0];
    cPointR dietro = pts[1];
    // An arc's end uses its last two points. A full circle's end has its tip on the first point
    // and its back on the last, because the sampling does not repeat the start.
    if (allaFine) {
        punta = arco != 0 ? pts.back() : pts.front();
        dietro = arco != 0 ? pts[pts.size() - 2] : pts.back();
    }
    const cPointR u = (punta - dietro).Vers();
    const cPointR o = (punta - dietro).Ortho();
    const cPointR base = punta - u * lato;
    // The triangle is the tip plus two base corners, each lato/2 times o off the line, lato back
    // along u.
    const cPointR testa[3] = {punta, base + o * (lato / 2), base - o * (lato / 2)};
    // The selection pen is set before the triangle and restored right after.
    PennaSelezione(d, nullptr, nullptr, 0);
    d->Polygon(testa, 3, scale);
    RestoreObjs(d, 0, 1);
}

void Cerchio::DisegnaOrientato(VS_Dxf* d, double scale, cPointR a, cPointR b, int atStart) const
{
    // Any atStart other than 0 puts the arrow at the start.
    DisegnaFreccia(d, scale, a, b, atStart == 0);
}

void Cerchio::DisegnaOrientatoNew(VS_Dxf* d, double scale, cPointR a, cPointR b, int atEnd) const
{
    // Only the value 1 puts the arrow at the end; every other value puts it at the start.
    DisegnaFreccia(d, scale, a, b, atEnd == 1);
}

void Cerchio::Quota(VS_Dxf* d, double scale, int radiusText, int centreText, int startText, int endText) const
{
    if (d == nullptr || d->canvas == nullptr)
        return;
    TCanvas* c = d->canvas;
    // Alignment and font are saved first, because the branches below change both and the end
    // restores them.
    const int allineamento = c->GetTextAlign();
    const TFont carattere = *c->Font;
    if (centreText)
        d->TextOutA(centro.ToTPoint(scale), FormatC("C(%.2f,%.2f)", centro.x, centro.y), 0);
    if (arco != 0) {
        if (startText) {
            c->SetTextAlign(TA_RIGHT | TA_BOTTOM);
            d->TextOutA(P1.ToTPoint(scale), FormatC("(%.2f,%.2f)", P1.x, P1.y), 0);
        }
        if (endText) {
            c->SetTextAlign(TA_LEFT | TA_BOTTOM);
            d->TextOutA(P2.ToTPoint(scale), FormatC("(%.2f,%.2f)", P2.x, P2.y), 0);
        }
    }
    if (radiusText) {
        // The radius line runs along the arc's bisector, or at 45 degrees for a full circle.
        const double a = arco != 0 ? Angolo(P1) + Ampiezza() / 2.0 : 0.7853981633974483;
        const cPointR P = centro + cPointR(raggio * std::cos(a), raggio * std::sin(a));
        d->Line(centro, P, scale);
        // The font angle is -a in tenths of a degree. Example: a = pi/4 gives -450, and the text
        // goes at the midpoint of the radius line.
        VSSetFont(c, roundint(a * (-180.0) / kPi * 10.0, 1.0), &carattere);
        d->TextOutA(((centro + P) * 0.5).ToTPoint(scale), FormatC("R= %.2f", raggio), 0);
    }
    c->SetTextAlign(allineamento);
    *c->Font = carattere;
}
