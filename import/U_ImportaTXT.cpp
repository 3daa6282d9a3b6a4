#include "import/U_ImportaTXT.h"

#include "import/U_PuntiPiano.h"
#include "import/U_TestoImportato.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_Faccia3D.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Testo.h"
#include "polygons/U_Polilinea.h"

#include <climits>
#include <cmath>

namespace {

const char* const kErroreUnita = "Errore nell'importazione delle unità di misura delle lunghezze.";

// The head of every file: the count and the unit word.
cFileTerreno::Esito LeggiTesta(cParole& parole, cFileTerreno& f)
{
    if (parole.Intero(f.dichiarati) != cParole::kLetto)
        return cFileTerreno::kIlleggibile;
    std::string_view unita;
    if (!parole.Prossima(unita))
        return cFileTerreno::kUnitaErrata;
    f.fattore = FCLunghezze(std::string(unita));
    return f.fattore > 0.0 ? cFileTerreno::kOk : cFileTerreno::kUnitaErrata;
}

// Reads k reals into v; kFine when the text ends before the first, kNonValido when it ends
// after it or a word is not a number.
cParole::Esito LeggiReali(cParole& parole, double* v, int k)
{
    for (int i = 0; i < k; ++i) {
        const cParole::Esito e = parole.Reale(v[i]);
        if (e == cParole::kLetto)
            continue;
        return e == cParole::kFine && i == 0 ? cParole::kFine : cParole::kNonValido;
    }
    return cParole::kLetto;
}

// Profile pairs or spot-height triples up to the end of the text.
cFileTerreno::Esito LeggiPunti(cParole& parole, cFileTerreno& f, int k)
{
    double v[3] = {0.0, 0.0, 0.0};
    for (;;) {
        const cParole::Esito e = LeggiReali(parole, v, k);
        if (e == cParole::kFine)
            return cFileTerreno::kOk;
        if (e != cParole::kLetto)
            return cFileTerreno::kIlleggibile;
        const cPoint3D p(v[0] * f.fattore, v[1] * f.fattore, v[2] * f.fattore);
        if (!CoordinataValida(p.x) || !CoordinataValida(p.y) || !CoordinataValida(p.z))
            return cFileTerreno::kIlleggibile;
        f.punti.push_back(p);
        ++f.letti;
    }
}

// Exactly the declared number of blocks, each with its points.
cFileTerreno::Esito LeggiLinee(cParole& parole, cFileTerreno& f, bool conQuota)
{
    if (f.dichiarati < 0)
        return cFileTerreno::kIlleggibile;
    for (int b = 0; b < f.dichiarati; ++b) {
        cLineaTerreno linea;
        int n = 0;
        if (parole.Intero(n) != cParole::kLetto)
            return cFileTerreno::kIlleggibile;
        if (conQuota) {
            if (parole.Reale(linea.z) != cParole::kLetto)
                return cFileTerreno::kIlleggibile;
            linea.z *= f.fattore;
            if (!CoordinataValida(linea.z))
                return cFileTerreno::kIlleggibile;
        }
        // n comes from the file: the points are taken one by one, never reserved.
        for (int i = 0; i < n; ++i) {
            double v[2];
            if (LeggiReali(parole, v, 2) != cParole::kLetto)
                return cFileTerreno::kIlleggibile;
            const cPointR p(v[0] * f.fattore, v[1] * f.fattore);
            if (!CoordinataValida(p.x) || !CoordinataValida(p.y))
                return cFileTerreno::kIlleggibile;
            linea.punti.push_back(p);
            ++f.letti;
        }
        f.linee.push_back(std::move(linea));
        ++f.letti;
    }
    return cFileTerreno::kOk;
}

// base + letti as an int result, kept within range.
int Risultato(int base, long long letti)
{
    const long long r = base + letti;
    return r > INT_MAX ? INT_MAX : static_cast<int>(r);
}

void Messaggio(const std::string& testo) { VSMessageBox(testo, VS_MB_OK, ""); }

// The common start of the readers: true with the file read and usable; otherwise false, the
// message shown and the reader's result in risultato (-(base + items read) for a file that
// cannot be read, unita for an unknown unit).
bool Letto(const std::string& file, TipoFileTerreno tipo, const char* fallita, int base, int unita, cFileTerreno& f,
           int& risultato)
{
    std::string testo;
    f = LeggiFileTesto(file, testo) ? LeggiFileTerreno(testo, tipo) : cFileTerreno();
    if (f.esito == cFileTerreno::kIlleggibile) {
        Messaggio(fallita);
        risultato = -Risultato(base, f.letti);
        return false;
    }
    if (f.esito == cFileTerreno::kUnitaErrata) {
        Messaggio(kErroreUnita);
        risultato = unita;
        return false;
    }
    return true;
}

// The count message: the first text when all the items declared were added, else the second
// with the number added and the number declared.
void MessaggioConteggio(int aggiunti, int dichiarati, const char* tutti, const char* alcuni)
{
    Messaggio(aggiunti == dichiarati ? FormatC(tutti, aggiunti) : FormatC(alcuni, aggiunti, dichiarati));
}

} // namespace

cFileTerreno LeggiFileTerreno(std::string_view testo, TipoFileTerreno tipo)
{
    cFileTerreno f;
    cParole parole(testo);
    f.esito = LeggiTesta(parole, f);
    if (f.esito != cFileTerreno::kOk)
        return f;
    switch (tipo) {
    case TipoFileTerreno::Profilo:
        f.esito = LeggiPunti(parole, f, 2);
        break;
    case TipoFileTerreno::PianoQuotato:
        f.esito = LeggiPunti(parole, f, 3);
        break;
    case TipoFileTerreno::CurveLivello:
        f.esito = LeggiLinee(parole, f, true);
        break;
    case TipoFileTerreno::LineeVincolo:
        f.esito = LeggiLinee(parole, f, false);
        break;
    }
    return f;
}

int ImportaProfiloTXT(const std::string& file)
{
    cFileTerreno f;
    int r = 0;
    if (!Letto(file, TipoFileTerreno::Profilo, "Importazione PROFILO da file TXT fallita.", 3, -2, f, r))
        return r;
    cPolilinea pl = Profilo.Punti;
    for (const cPoint3D& p : f.punti)
        pl.Add(cPointR(p.x, p.y), 0);
    Profilo.Punti = std::move(pl);
    Profilo.Materiali.assign(static_cast<size_t>(Profilo.NPoint()), 0);
    Profilo.AggiornaTratti();
    SetEstensioniImportazione(1);
    return Risultato(3, f.letti);
}

int ImportaPianoQuotatoTXT(const std::string& file)
{
    cFileTerreno f;
    int r = 0;
    if (!Letto(file, TipoFileTerreno::PianoQuotato, "Importazione PIANO QUOTATO da file TXT fallita.", 3, 0, f, r))
        return r;
    const int importati = AggiungiPuntiPiano(Profilo3D.Punti, f.punti);
    SetEstensioniImportazione(0);
    MessaggioConteggio(importati, f.dichiarati, "Sono stati importati %d punti.",
                       "Sono stati importati %d punti rispetto ai %d presenti nel file.\n"
                       "Alcuni punti si sovrappongono totalmente a punti già presenti.");
    return Risultato(3, f.letti);
}

int ImportaCurveLivelloTXT(const std::string& file)
{
    cFileTerreno f;
    int r = 0;
    if (!Letto(file, TipoFileTerreno::CurveLivello, "Importazione CURVE DI LIVELLO da file TXT fallita.", 2, 0, f, r))
        return r;
    int aggiunte = 0;
    for (const cLineaTerreno& l : f.linee) {
        cCurvaLivello c;
        c.SetZ(l.z);
        for (const cPointR& p : l.punti)
            c.Add(p);
        if (c.NPoint() > 0)
            aggiunte += Profilo3D.AddCurvaLivello(c);
    }
    MessaggioConteggio(aggiunte, f.dichiarati, "Sono state importate %d curve di livello.",
                       "Sono state importate %d curve di livello rispetto alle %d presenti nel file.\n"
                       "Alcune curve di livello si sovrappongono totalmente ad altre già presenti.");
    RicostruisciCurveElaborate();
    SetEstensioniImportazione(0);
    return Risultato(2, f.letti);
}

int ImportaLineeVincoloTXT(const std::string& file)
{
    cFileTerreno f;
    int r = 0;
    if (!Letto(file, TipoFileTerreno::LineeVincolo, "Importazione LINEE DI VINCOLO da file TXT fallita.", 2, 0, f, r))
        return r;
    int aggiunte = 0;
    for (const cLineaTerreno& l : f.linee) {
        cPolilinea pl;
        for (const cPointR& p : l.punti)
            pl.Add(p, 0);
        if (!pl.Null())
            aggiunte += Profilo3D.AddLineaVincolo(pl);
    }
    MessaggioConteggio(aggiunte, f.dichiarati, "Sono state importate %d linee di vincolo.",
                       "Sono state importate %d linee di vincolo rispetto alle %d presenti nel file.\n"
                       "Alcune linee di vincolo si sovrappongono totalmente ad altre già presenti.");
    return Risultato(2, f.letti);
}

void RicostruisciCurveElaborate()
{
    for (cCurvaLivello& c : Profilo3D.CurveLivello)
        c.CurvaEla = OpzMod.Spline ? c.Curva.SpLine() : c.Curva;
}

namespace {

// A grid step of a twentieth of the size: whole metres in 2D unless that gives no step at
// all; the previous step stays when the size is zero.
void Passo(double& passo, double dimensione, bool intero)
{
    double p = dimensione / 20.0;
    if (intero && std::floor(p) >= 1.0)
        p = std::floor(p);
    if (p > 0.0 && std::isfinite(p))
        passo = p;
}

void Allarga(cPointR& mn, cPointR& mx, cPointR a, cPointR b)
{
    mn.Rmin(a);
    mx.Rmax(b);
}

} // namespace

void SetEstensioniImportazione(int is2D)
{
    cPointR mn(1000.0, 1000.0), mx(-1000.0, -1000.0);
    if (is2D) {
        // Nothing imported: a box of no points would turn the extents inside out.
        if (Profilo.Punti.Null())
            return;
        Allarga(mn, mx, Profilo.Punti.Pmin(), Profilo.Punti.Pmax());
        mn.y -= 10.0;
        mx.y += 10.0;
        // A profile of one abscissa would leave the work area without width.
        if (!(mx.x > mn.x)) {
            mn.x -= 10.0;
            mx.x += 10.0;
        }
    } else {
        cPointR bmin(0.0, 0.0), bmax(0.0, 0.0);
        for (const cCurvaLivello& c : Profilo3D.CurveLivello) {
            const cPolilinea& pl = OpzMod.Spline ? c.CurvaEla : c.Curva;
            if (!pl.Null())
                Allarga(bmin, bmax, pl.Pmin(), pl.Pmax());
        }
        for (const cPoint3D& p : Profilo3D.Punti)
            Allarga(bmin, bmax, cPointR(p.x, p.y), cPointR(p.x, p.y));
        for (const cFaccia3D& f : Profilo3D.Facce)
            Allarga(bmin, bmax, f.Pmin(), f.Pmax());
        Allarga(mn, mx, bmin, bmax);
        mn -= cPointR(10.0, 10.0);
        mx += cPointR(10.0, 10.0);
    }
    Est.Min = mn;
    Est.Max = mx;
    Passo(OpzGInput.PassoX, mx.x - mn.x, is2D != 0);
    Passo(OpzGInput.PassoY, mx.y - mn.y, is2D != 0);
}
