/*
 * Screen geometry and command logic of the print preview, over an IMPAGINATORE held by reference.
 * CalcolaPagina derives the page size W x H from the printable area and the layout scale, and each
 * scale step recomputes it. Avvia places the drawings once per preview. Cut, paste, delete and
 * page moves keep Selezionato and Tagliato as indices into the layout's drawing list and recount
 * the pages.
 */
#include "graphics/layout/U_LogicaPreview.h"

#include "geometry/U_Numerici.h"
#include "platform/U_FormatoNumeri.h"

#include <algorithm>
#include <cmath>

RettangoliFoglio DimFoglio(int clientW, int clientH, int barraAlta, int barraBassa, int margine,
                           const GeometriaFoglio& g)
{
    RettangoliFoglio r;
    // Kept at least 1 pixel even in a tiny client.
    const int disponibile = std::max(1, clientH - barraAlta - 2 * margine - barraBassa);
    const double cw = g.CartaW > 0 ? g.CartaW : 1.0, ch = g.CartaH > 0 ? g.CartaH : 1.0;
    int fw = 0, fh = 0, top = 0;
    // Portrait paper fills the available height; landscape paper fills the width, is shrunk when
    // it would be too tall, and is centred vertically. Example: 574 pixels available on 210 x 297
    // paper gives a sheet 405 pixels wide.
    if (ch > cw) {
        fh = disponibile;
        top = margine + barraAlta;
        fw = static_cast<int>(disponibile * cw / ch);
    } else {
        fw = clientW - 2 * margine;
        if (fw * ch / cw > disponibile) fw = static_cast<int>(disponibile * cw / ch);
        fh = static_cast<int>(fw * ch / cw);
        top = (clientH - fh) / 2;
    }
    const int left = (clientW - fw) / 2;
    r.Foglio = TRect(left, top, left + fw, top + fh);
    // The printable area keeps its share of the paper and is centred in the sheet: with 200 of 210
    // mm, 405 pixels become 385 and px is 10.
    const int pw = static_cast<int>(fw * g.w / cw), ph = static_cast<int>(fh * g.h / ch);
    const int px = (fw - pw) / 2, py = (fh - ph) / 2;
    r.Stampabile = TRect(px, py, px + pw, py + ph);
    return r;
}

void cLogicaPreview::CalcolaPagina()
{
    W = LatoPagina(g_.w, imp_.Scala);
    H = LatoPagina(g_.h, imp_.Scala);
}

void cLogicaPreview::Avvia()
{
    // Runs only once; later calls leave manual moves in place.
    if (Posizionato) return;
    Posizionato = true;
    CalcolaPagina();
    imp_.CostruisciMetafile(W, H);
    if (imp_.CentraVerticale)
        for (int p = 0; p < imp_.NPagine; ++p) imp_.CentraV(H, p);
}

void cLogicaPreview::Riposiziona()
{
    // Unlike Avvia, this does not centre vertically and ignores Posizionato.
    CalcolaPagina();
    imp_.CostruisciMetafile(W, H);
    imp_.ContaPagine();
}

bool cLogicaPreview::Taglia()
{
    if (Selezionato < 0 || Selezionato >= imp_.NDisegni()) return false;
    Tagliato = Selezionato;
    // The drawing stays in the list with page -1 until it is pasted.
    imp_.Disegni[static_cast<size_t>(Tagliato)].Pagina = -1;
    Selezionato = -1;
    imp_.ContaPagine();
    return true;
}

bool cLogicaPreview::Incolla(double x, double y)
{
    if (!PuoIncollare()) return false;
    DISEGNO_PAGINA& d = imp_.Disegni[static_cast<size_t>(Tagliato)];
    d.Pagina = Pagina;
    d.SetAltoSx(x, y);
    Tagliato = -1;
    imp_.ContaPagine();
    return true;
}

bool cLogicaPreview::Elimina(int i)
{
    if (i < 0 || i >= imp_.NDisegni()) return false;
    imp_.CancellaDisegno(i);
    // Indices after the deleted one shift down by one, so the cut index follows its drawing.
    if (Tagliato == i) Tagliato = -1;
    else if (Tagliato > i) --Tagliato;
    Selezionato = -1;
    imp_.ContaPagine();
    return true;
}

void cLogicaPreview::EliminaTutti()
{
    imp_.CancellaDisegni();
    Selezionato = -1;
    Tagliato = -1;
    imp_.ContaPagine();
}

bool cLogicaPreview::PaginaPrecedente()
{
    if (Pagina <= 0) return false;
    --Pagina;
    return true;
}

bool cLogicaPreview::PaginaSuccessiva()
{
    // Pagina may reach NPagine, one past the last used page, which gives an empty page to paste
    // onto.
    if (Pagina >= imp_.NPagine) return false;
    ++Pagina;
    return true;
}

bool cLogicaPreview::DecrementaScala()
{
    // Only indices up to 8 have a larger entry; the step is refused when a page side would exceed
    // 32500 units, e.g. 287 mm at 2000 gives 57400.
    if (idscala < 0 || idscala > 8) return false;
    const double s = Scala[static_cast<size_t>(idscala + 1)];
    if (LatoPagina(g_.w, s) > kMaxLatoPagina || LatoPagina(g_.h, s) > kMaxLatoPagina) return false;
    ++idscala;
    imp_.Scala = s;
    CalcolaPagina();
    return true;
}

bool cLogicaPreview::IncrementaScala()
{
    if (idscala < 1 || idscala > 9) return false;
    --idscala;
    imp_.Scala = Scala[static_cast<size_t>(idscala)];
    CalcolaPagina();
    return true;
}

std::string cLogicaPreview::TestoScala() const { return "Scala 1:" + FloatToStrF(imp_.Scala, ffGeneral, 15, 0); }

std::string cLogicaPreview::TestoConteggi() const
{
    return "N° disegni " + std::to_string(imp_.NDisegni()) + " * N° pagine " + std::to_string(imp_.NPagine);
}

std::string cLogicaPreview::Lettura(double x, double y) const
{
    const double s = imp_.Scala > 0 ? imp_.Scala : 1.0;
    // Y is negated because page y grows upwards while the read-out counts downwards.
    return "X= " + FloatToStrF(x / s, ffFixed, 5, 2) + "   Y= " + FloatToStrF(-y / s, ffFixed, 5, 2);
}

void cLogicaPreview::Sposta(int i, double dx, double dy)
{
    if (i < 0 || i >= imp_.NDisegni()) return;
    imp_.Disegni[static_cast<size_t>(i)].Posizione += cPointR(dx, dy);
}

void cLogicaPreview::FineSpostamento(int i)
{
    if (!Snap || !imp_.SnapAttivo || i < 0 || i >= imp_.NDisegni()) return;
    // The snap step is converted from cm of paper to page units, e.g. 0.5 at Scala 100 is 50.
    const double passo = imp_.SnapSpostamento * imp_.Scala;
    if (passo <= 0) return;
    DISEGNO_PAGINA& d = imp_.Disegni[static_cast<size_t>(i)];
    d.SetAltoSx(passo * roundint(d.SxPagina() / passo, 1), passo * roundint(d.AltoPagina() / passo, 1));
}
