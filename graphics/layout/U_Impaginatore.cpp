/*
 * Holds the program's single page layout and the state it shares with the windows: the preview's
 * scale steps and, for each window kind (0 input, 1 results), a registered drawing source and a
 * list of view names. CostruisciMetafile stacks unplaced drawings down the pages, while CentraH
 * and CentraV adjust a single page. The counting and lookup helpers keep NPagine in step after
 * edits.
 */
#include "graphics/layout/U_Impaginatore.h"

#include "geometry/U_Numerici.h"
#include "platform/U_Messaggi.h"

#include <algorithm>
#include <cmath>

IMPAGINATORE Impaginatore;

// Ascending, so raising idscala moves to a larger scale.
const std::array<double, 10> Scala = {50, 100, 200, 250, 400, 500, 750, 800, 1000, 2000};
int idscala = 1;

namespace {
// One slot per window kind; the registry functions ignore kinds outside 0..1.
std::array<SorgenteImpaginazione*, 2> g_sorgenti = {nullptr, nullptr};
std::array<std::vector<std::string>, 2> g_nomi;
} // namespace

void DISEGNO_PAGINA::SetAltoSx(double x, double y)
{
    // Posizione is an offset added to Cornice, so placing the corner means subtracting Cornice's
    // left and top.
    Posizione.x = x - Cornice.Left;
    Posizione.y = y - Cornice.Top;
}

int LatoPagina(double mm, double s, double f)
{
    // mm * 0.1 is cm of paper, and times the scale gives world units: 200 mm at scale 100 is 2000
    // before rounding, and f = 100 leaves it unchanged.
    return static_cast<int>(std::trunc(roundint(mm * 0.1 * s, 1) * f / 100.0));
}

void IMPAGINATORE::CostruisciMetafile(int W, int H)
{
    // An empty layout still counts as one page.
    if (Disegni.empty()) {
        NPagine = 1;
        return;
    }
    int ultima = -1;
    for (const DISEGNO_PAGINA& d : Disegni) ultima = std::max(ultima, d.Pagina);
    int pagina = 0;
    // New drawings continue below the lowest drawing of the last used page; with nothing placed
    // they start 10 units below the top edge.
    double cursore = -10.0;
    if (ultima >= 0) {
        pagina = ultima;
        for (const DISEGNO_PAGINA& d : Disegni)
            if (d.Pagina == ultima) cursore = std::min(cursore, d.BassoPagina());
    }
    // A page that holds nothing yet takes the next drawing even when it does not fit, so that
    // no page is left empty.
    bool vuota = ultima < 0;
    for (DISEGNO_PAGINA& d : Disegni) {
        if (d.Pagina != -1) continue;
        double ty = cursore - d.Cornice.Top;
        // Example: with H 2870 and the cursor at -2500, a drawing 500 tall would end at -3000,
        // below -2870, so it opens the next page at its top.
        if (d.Cornice.Bottom + ty < -H && !vuota) {
            ++pagina;
            cursore = 0.0;
            ty = -d.Cornice.Top;
        }
        const double x = CentraOrizzontale ? (W - d.Larghezza()) * 0.5 - d.Cornice.Left : -d.Cornice.Left;
        d.Posizione = cPointR(x, ty);
        d.Pagina = pagina;
        vuota = false;
        // The gap is Distanza cm of paper in world units: 1 cm at Scala 100 is 100.
        cursore = cursore - d.Altezza() - Distanza * Scala;
    }
    NPagine = pagina + 1;
}

void IMPAGINATORE::CentraH(int W, int pagina)
{
    for (DISEGNO_PAGINA& d : Disegni)
        if (d.Pagina == pagina) d.Posizione.x = (W - d.Larghezza()) * 0.5 - d.Cornice.Left;
}

void IMPAGINATORE::CentraV(int H, int pagina)
{
    std::vector<DISEGNO_PAGINA*> sulla;
    double alto = -1e30, basso = 1e30, somma = 0.0;
    for (DISEGNO_PAGINA& d : Disegni) {
        if (d.Pagina != pagina) continue;
        sulla.push_back(&d);
        alto = std::max(alto, d.AltoPagina());
        basso = std::min(basso, d.BassoPagina());
        somma += d.Altezza();
    }
    const size_t n = sulla.size();
    if (n == 0) return;
    // m is the margin above the group once it is centred.
    const double m = (H - (alto - basso)) * 0.5;
    if (n == 1) {
        sulla[0]->Posizione.y = -m - sulla[0]->Cornice.Top;
        return;
    }
    std::stable_sort(sulla.begin(), sulla.end(),
                     [](const DISEGNO_PAGINA* a, const DISEGNO_PAGINA* b) { return a->AltoPagina() > b->AltoPagina(); });
    // The group keeps its overall span and its inner gaps are made equal: with H 2870, a span of
    // 1000 and heights 300 and 500, the gaps are 200, m is 935 and the tops are at -935 and -1435.
    const double spazio = (alto - basso - somma) / static_cast<double>(n - 1);
    double t = -m;
    for (DISEGNO_PAGINA* d : sulla) {
        d->Posizione.y = t - d->Cornice.Top;
        t = t - d->Altezza() - spazio;
    }
}

void IMPAGINATORE::CancellaDisegno(int i)
{
    if (i < 0 || i >= NDisegni()) return;
    Disegni.erase(Disegni.begin() + i);
}

void IMPAGINATORE::CancellaDisegni() { Disegni.clear(); }

void IMPAGINATORE::Delete()
{
    CancellaDisegni();
    Didascalie.Delete();
    NPagine = 0;
}

int IMPAGINATORE::DisegnoPresente(int tipo, int vista, int traiettoria) const
{
    for (int i = 0; i < NDisegni(); ++i) {
        const DISEGNO_PAGINA& d = Disegni[static_cast<size_t>(i)];
        // Only drawings with InUso set are matched.
        if (d.InUso && d.Tipo == tipo && d.Vista == vista && d.Traiettoria == traiettoria) return i;
    }
    return -1;
}

int IMPAGINATORE::ContaPagine()
{
    int ultima = -1;
    for (const DISEGNO_PAGINA& d : Disegni) ultima = std::max(ultima, d.Pagina);
    // Unplaced drawings (-1) do not count; with none placed NPagine becomes 0.
    NPagine = ultima + 1;
    return NPagine;
}

int IMPAGINATORE::GetDisegno(int pagina, double x, double y) const
{
    for (int i = 0; i < NDisegni(); ++i) {
        const DISEGNO_PAGINA& d = Disegni[static_cast<size_t>(i)];
        if (d.Pagina != pagina) continue;
        // y grows upwards, so the bottom edge is the lower bound; where drawings overlap, the
        // first one in list order wins.
        if (x >= d.SxPagina() && x <= d.DxPagina() && y >= d.BassoPagina() && y <= d.AltoPagina()) return i;
    }
    return -1;
}

bool ImpaginaDisegno(IMPAGINATORE& imp, int tipo, int vista, int traiettoria, const TVSRect& cornice)
{
    // Only mode 2 checks for a duplicate; modes 0 and 1 both append.
    if (imp.ModoInserimento == 2 && imp.DisegnoPresente(tipo, vista, traiettoria) >= 0) {
        VSShowMessage("Disegno già inserito");
        return false;
    }
    DISEGNO_PAGINA d;
    d.Tipo = tipo;
    d.Vista = vista;
    d.Traiettoria = traiettoria;
    d.Cornice = cornice;
    // Page -1 leaves the drawing for the next CostruisciMetafile to place.
    d.Pagina = -1;
    d.InUso = 1;
    imp.Disegni.push_back(d);
    return true;
}

void RegistraSorgenteImpaginazione(int tipo, SorgenteImpaginazione* s)
{
    if (tipo >= 0 && tipo < static_cast<int>(g_sorgenti.size())) g_sorgenti[static_cast<size_t>(tipo)] = s;
}

SorgenteImpaginazione* SorgenteImpaginata(int tipo)
{
    if (tipo < 0 || tipo >= static_cast<int>(g_sorgenti.size())) return nullptr;
    return g_sorgenti[static_cast<size_t>(tipo)];
}

void RimuoviSorgenteImpaginazione(SorgenteImpaginazione* s)
{
    // A window registered for several kinds is cleared from all of them.
    for (SorgenteImpaginazione*& p : g_sorgenti)
        if (p == s) p = nullptr;
}

void RegistraNomiViste(int tipo, const std::vector<std::string>& nomi)
{
    if (tipo >= 0 && tipo < static_cast<int>(g_nomi.size())) g_nomi[static_cast<size_t>(tipo)] = nomi;
}

const std::vector<std::string>& NomiViste(int tipo)
{
    // Out-of-range kinds get this shared empty list, so a reference can be returned in every case.
    static const std::vector<std::string> vuota;
    if (tipo < 0 || tipo >= static_cast<int>(g_nomi.size())) return vuota;
    return g_nomi[static_cast<size_t>(tipo)];
}
