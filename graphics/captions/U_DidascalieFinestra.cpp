#include "graphics/captions/U_DidascalieFinestra.h"

#include "drawing/U_Disegno.h"
#include "graphics/captions/U_frmDidascalia.h"
#include "graphics/captions/U_frmElencoDida.h"
#include "platform/U_Notifica.h"
#include "ui/widgets/U_Finestre.h"

std::string TestoDidascaliaFase(int fase, int numero)
{
    static const char* testi[] = {nullptr,         "Piano quotato", "Curve di livello", "Linee di vincolo",
                                  "Aree di distacco", "Barriere",   "Modello",          "Materiale",
                                  "Facce 3D",      "Curve di livello da piano quotato"};
    if (fase >= 1 && fase <= 9) return testi[fase];
    return "Disegno " + std::to_string(numero);
}

DIDASCALIA NuovaDidascalia(const Lista<DIDASCALIA>& lista, int vista, const LOGFONTA& fontDefault)
{
    DIDASCALIA d;
    d.Visibile = 1;
    for (int i = lista.count - 1; i >= 0; --i) {
        if (lista[i].Vista != vista) continue;
        d = lista[i];
        const double w = d.Cornice.Right - d.Cornice.Left, h = d.Cornice.Top - d.Cornice.Bottom;
        TraslaCornice(d.Cornice, w, -h);
        return d;
    }
    d.SetTestoUtf8(TestoDidascaliaFase(vista, lista.count + 1));
    d.Vista = vista;
    d.Font = fontDefault;
    d.Font.lfEscapement = 0;
    d.Font.lfOrientation = 0;
    d.Colore = 0;
    d.Angolo = 0;
    d.Indice = -1;
    d.Cornice = CorniceDidascalia();
    return d;
}

bool AggiungiDidascalia(Lista<DIDASCALIA>& lista, DIDASCALIA d)
{
    if (SetDidascalia(&d, 116, nullptr) != 1 || d.Testo[0] == '\0') return false;
    d.Cornice.Angle = d.Angolo;
    lista.Add(d);
    NotificaMain(NOTIFY_KEEP_ANALYSIS);
    if (frmElencoDida) frmElencoDida->Aggiorna();
    return true;
}

void TraslaCornice(CorniceDidascalia& f, double dx, double dy)
{
    f.Left += dx;
    f.Right += dx;
    f.Top += dy;
    f.Bottom += dy;
    f.TopLeft += cPointR(dx, dy);
    f.BottomRight += cPointR(dx, dy);
}

void TrascinaDidascalia::Cornice(TCanvas* c, const CorniceDidascalia& f)
{
    if (c == nullptr) return;
    const int rop = c->SetROP2(R2_NOT);
    const TBrushStyle b = c->Brush->Style;
    c->Brush->Style = bsClear;
    c->Rectangle(static_cast<int>(f.Left), static_cast<int>(f.Top), static_cast<int>(f.Right),
                 static_cast<int>(f.Bottom));
    c->Brush->Style = b;
    c->SetROP2(rop);
}

bool TrascinaDidascalia::Premi(TCanvas* c, Lista<DIDASCALIA>& lista, int vista, TPoint p, bool doppio,
                               bool& ridisegna)
{
    ridisegna = false;
    const int i = GetDidascalia(p, vista, lista, -1, 0);
    if (i < 0) return false;
    if (doppio) {
        int sel = i;
        ModificaDidascalia(&lista, sel, 116, -1);
        trascina_ = false;
        indice_ = -1;
        ridisegna = true;
        return true;
    }
    indice_ = i;
    trascina_ = true;
    riferimento_ = p;
    inizio_ = p;
    font_ = CreaFont(&lista[i].Font, lista[i].Colore);
    if (c != nullptr) VSSetFont(c, 0, font_.get());
    return true;
}

bool TrascinaDidascalia::Muovi(TCanvas* c, Lista<DIDASCALIA>& lista, TPoint p)
{
    if (!trascina_ || indice_ < 0 || indice_ >= lista.count) return false;
    CorniceDidascalia& f = lista[indice_].Cornice;
    Cornice(c, f);
    TraslaCornice(f, p.x - riferimento_.x, p.y - riferimento_.y);
    Cornice(c, f);
    riferimento_ = p;
    return true;
}

bool TrascinaDidascalia::Rilascia(Lista<DIDASCALIA>& lista, TPoint p)
{
    if (!trascina_) return false;
    font_.reset();
    if (indice_ >= 0 && indice_ < lista.count)
        TraslaCornice(lista[indice_].Cornice, p.x - riferimento_.x, p.y - riferimento_.y);
    const bool mosso = p.x != inizio_.x || p.y != inizio_.y;
    indice_ = -1;
    trascina_ = false;
    // A caption that moved changes the project: redraw and modified.
    if (mosso) NotificaMain(NOTIFY_KEEP_ANALYSIS);
    if (frmElencoDida) frmElencoDida->Aggiorna();
    return true;
}

int ModificaDidascalia(Lista<DIDASCALIA>* lista, int& selezionata, int help, int indice)
{
    if (lista == nullptr || selezionata < 0 || selezionata >= lista->count) {
        selezionata = -1;
        return 0;
    }
    DIDASCALIA& d = (*lista)[selezionata];
    const DIDASCALIA copia = d;
    int solo = d.Indice != -1 ? 1 : 0;
    int esito = 0;
    {
        TfrmDidascalia dlg(nullptr, &d, help, &solo);
        esito = EseguiModale(dlg);
    }
    if (esito != 1) d = copia;
    d.Cornice.Angle = d.Angolo;
    d.Indice = solo ? indice : -1;
    if (d.Testo[0] == '\0') lista->DelPos(selezionata);
    selezionata = -1;
    if (esito == 1) {
        if (frmElencoDida) frmElencoDida->Aggiorna();
        NotificaMain(NOTIFY_MODIFIED);
        return 1;
    }
    return 0;
}
