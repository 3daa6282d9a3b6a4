/*
 * Prints the page layout, and supplies the page mapping, edge ticks and page drawing that the
 * preview reuses. Stampa runs the dialog on the application printer, then StampaImpaginatore
 * computes the page size W x H once. For each page it maps a fresh canvas with MappaPagina and
 * draws it with DisegnaPagina. DisegnaPagina switches the global Uscita to 1 for its duration and
 * restores the previous value afterwards.
 */
#include "graphics/layout/U_StampaImpaginatore.h"

#include "drawing/U_Dxf.h"
#include "platform/qt/U_QtCanvas.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>
#include <memory>

std::function<bool(QWidget* owner, QPrinter& stampante)> DialogoStampa;

QPrinter& StampanteApplicazione()
{
    // Created on the first call only, so the printer settings and paper chosen in dialogs persist
    // across later calls.
    static std::unique_ptr<QPrinter> p;
    if (!p) {
        p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setPageSize(QPageSize(QPageSize::A4));
    }
    return *p;
}

GeometriaFoglio GeometriaStampante(const QPrinter& p)
{
    const QPageLayout l = p.pageLayout();
    const QRectF area = l.paintRect(QPageLayout::Millimeter);
    const QRectF carta = l.fullRect(QPageLayout::Millimeter);
    GeometriaFoglio g;
    // The printable size is rounded down to whole millimetres, e.g. 199.6 gives 199, while the
    // paper size keeps its fractions.
    g.w = std::floor(area.width());
    g.h = std::floor(area.height());
    g.CartaW = carta.width();
    g.CartaH = carta.height();
    return g;
}

void MappaPagina(TCanvas* c, int W, int H, const TRect& area)
{
    c->SetMapMode(MM_ISOTROPIC);
    c->SetWindowOrgEx(0, 0);
    // max(1, …) keeps the extents nonzero for an empty page or area; the negative viewport height
    // makes logical y grow upwards, so page content lies at negative y below the origin at area's
    // top-left.
    c->SetWindowExtEx(std::max(1, W), std::max(1, H));
    c->SetViewportExtEx(std::max(1, area.Width()), -std::max(1, area.Height()));
    c->SetViewportOrgEx(area.left, area.top);
}

void TaccheFoglio(TCanvas* c, const IMPAGINATORE& imp, const GeometriaFoglio& g, int W, int H)
{
    c->Pen->Color = clBlack;
    c->Pen->Style = psSolid;
    c->Pen->Width = 0;
    const double s = imp.Scala;
    // Tick lengths scale with the page width, e.g. W = 2400 gives 20 for long ticks and 10 for
    // short ones.
    const int lunga = W / 120, corta = W / 240;
    const int nh = static_cast<int>(g.h) / 5, nw = static_cast<int>(g.w) / 5;
    for (int i = 0; i <= nh; ++i) {
        // Ticks are 0.5 * Scala logical units apart and alternate long and short; e.g. Scala 20
        // and i = 3 gives y = -30.
        const int y = -static_cast<int>(std::trunc(0.5 * s * i));
        const int l = i % 2 == 0 ? lunga : corta;
        c->MoveTo(0, y);
        c->LineTo(l, y);
        c->MoveTo(W, y);
        c->LineTo(W - l, y);
    }
    for (int i = 0; i <= nw; ++i) {
        const int x = static_cast<int>(std::trunc(0.5 * s * i));
        const int l = i % 2 == 0 ? lunga : corta;
        c->MoveTo(x, 0);
        c->LineTo(x, -l);
        c->MoveTo(x, -H);
        c->LineTo(x, -H + l);
    }
}

void DisegnaPagina(TCanvas* c, IMPAGINATORE& imp, int pagina, int W, int H)
{
    (void)W;
    (void)H;
    const int32_t prima = Uscita;
    Uscita = 1;
    // Each drawing gets the viewport origin moved to the device point of its position, so its
    // source draws about (0, 0); the original origin is restored before the next LPtoDP, which
    // must use the page mapping.
    const TPoint origine = c->GetViewportOrg();
    for (const DISEGNO_PAGINA& d : imp.Disegni) {
        if (d.Pagina != pagina || !d.InUso) continue;
        SorgenteImpaginazione* s = SorgenteImpaginata(d.Tipo);
        if (s == nullptr) continue;
        const TPoint p = c->LPtoDP(TPoint{static_cast<int>(std::trunc(d.Posizione.x)),
                                          static_cast<int>(std::trunc(d.Posizione.y))});
        c->SetViewportOrgEx(p.x, p.y);
        VS_Dxf dxf(c);
        s->DisegnaImpaginato(&dxf, d);
        c->SetViewportOrgEx(origine.x, origine.y);
    }
    // Captions are drawn after every drawing, so they lie on top.
    if (imp.Didascalie.count > 0) {
        VS_Dxf dxf(c);
        ScriviDidascalie(&dxf, imp.Didascalie, pagina, -1, &imp.Scala, 0, -1, -2, 0);
    }
    Uscita = prima;
}

bool StampaImpaginatore(IMPAGINATORE& imp, QPrinter& stampante)
{
    const GeometriaFoglio g = GeometriaStampante(stampante);
    const int W = LatoPagina(g.w, imp.Scala), H = LatoPagina(g.h, imp.Scala);
    const int pagine = imp.ContaPagine();
    // With no pages the painter is never begun, so no print job is started.
    if (pagine <= 0) return false;
    QPainter painter;
    if (!painter.begin(&stampante)) return false;
    // Device pixels per millimetre; e.g. at 600 dpi about 23.6, so 190 mm gives 4488 pixels.
    const double dpmm = stampante.resolution() / 25.4;
    const TRect area(0, 0, static_cast<int>(g.w * dpmm), static_cast<int>(g.h * dpmm));
    for (int p = 0; p < pagine; ++p) {
        // Every page but the first needs newPage; if it fails, the painter is ended before
        // returning false.
        if (p > 0 && !stampante.newPage()) {
            painter.end();
            return false;
        }
        TQtCanvas c(&painter);
        MappaPagina(&c, W, H, area);
        DisegnaPagina(&c, imp, p, W, H);
    }
    return painter.end();
}

bool Stampa(QWidget* owner, IMPAGINATORE* imp)
{
    if (imp == nullptr) return false;
    QPrinter& p = StampanteApplicazione();
    // A set hook replaces the Qt dialog; either one returning false cancels printing.
    if (DialogoStampa) {
        if (!DialogoStampa(owner, p)) return false;
    } else {
        QPrintDialog d(&p, owner);
        if (d.exec() != QDialog::Accepted) return false;
    }
    return StampaImpaginatore(*imp, p);
}
