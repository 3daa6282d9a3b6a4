/*
 * Drives the 2D profile table and the project-wide edits over the globals. cLogicaProfilo has two
 * modes, set by AggiornaModo. While the model has no profile points, the rows edit the polyline
 * Poli being entered. Once ChiudiProfilo or Importa has built the profile, the rows edit Profilo's
 * points, and each accepted change is announced as a model change. Extents grow to hold new
 * points, and the notification carries NOTIFY_PARAM_REFIT when they moved.
 */
#include "forms/input/U_LogicaProfilo.h"

#include "drawing/U_Quote.h"
#include "import/U_ImportaTXT.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "simulation/U_Analisi.h"
#include "ui/U_UnitaMisura.h"

#include <algorithm>
#include <vector>

namespace {

LPointR PuntiDi(const cPolilinea& p)
{
    LPointR l;
    for (int i = 0; i < p.NPoint(); ++i)
        l.Add(p[i]);
    return l;
}

// The extents as they were: changed extents make the graphic windows re-fit their drawing,
// or the new part of the slope lies out of their view.
struct EstensioniPrima {
    cPointR min = Est.Min, max = Est.Max;
    // Compares all four coordinates exactly against the values copied at construction.
    int Rifai() const
    {
        const bool cambiate = Est.Min.x != min.x || Est.Min.y != min.y || Est.Max.x != max.x || Est.Max.y != max.y;
        return cambiate ? NOTIFY_PARAM_REFIT : 0;
    }
};

// Grows the extents to hold the line; the parameter of the notification that follows.
int EstendiA(const cPolilinea& p)
{
    if (p.NPoint() == 0) return 0;
    const EstensioniPrima prima;
    SetEstensioni(PuntiDi(p), Est.Min, Est.Max);
    return prima.Rifai();
}

// What a profile import replaces: restored when the file gives no profile. The table serves
// 2D projects, whose 3D terrain is empty.
struct CopiaProgetto {
    // Each member copies its global when the object is built, so the snapshot is the state before
    // FreeDati.
    cDimensioni est = Est;
    cDescrittore des = Des;
    cOpzModello mod = OpzMod;
    cOpzAnalisi ana = OpzAna;
    cOpzCampionatura camp = OpzCamp;
    cOpzGraficheInput gin = OpzGInput;
    cOpzGraficheOutput gout = OpzGOutput;
    cProfilo profilo = Profilo;
    std::vector<cMateriale> mat = Mat;
    cPoligoniMateriale polmat = PolMat;
    cGestionePosizione pos = gPosMassi;
    cStatoProgetto stato = status;
    int32_t mesh = azzera_mesh;

    void Ripristina() const
    {
        Est = est;
        Des = des;
        OpzMod = mod;
        OpzAna = ana;
        OpzCamp = camp;
        OpzGInput = gin;
        OpzGOutput = gout;
        Profilo = profilo;
        Mat = mat;
        PolMat = polmat;
        gPosMassi = pos;
        status = stato;
        azzera_mesh = mesh;
    }
};

std::string Maiuscolo(std::string s)
{
    // Only ASCII letters change.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

} // namespace

void cLogicaProfilo::AggiornaModo() { modifica_ = Profilo.NPoint() > 0 ? 1 : 0; }

int cLogicaProfilo::Righe() const { return modifica_ ? Profilo.NPoint() : Poli.NPoint(); }

double cLogicaProfilo::Valore(int col, int riga) const
{
    const cPolilinea& p = modifica_ ? Profilo.Punti : Poli;
    const int i = riga - 1;
    // Column 1 shows the row number even past the last point. Other columns give 0 there; column 2
    // gives x and any other column gives y.
    if (col == 1) return riga;
    if (i < 0 || i >= p.NPoint()) return 0.0;
    return col == 2 ? p[i].x : p[i].y;
}

void cLogicaProfilo::Aggiungi()
{
    if (modifica_) return;
    // The first point sits at the extents' left x and at half their height: with y from 100 to 140
    // it gets y = 20. Each later point is one unit to the right of the last.
    const cPointR p = Poli.NPoint() == 0 ? cPointR(Est.Min.x, 0.5 * (Est.Max.y - Est.Min.y))
                                         : Poli[Poli.NPoint() - 1] + cPointR(1.0, 0.0);
    Poli.Add(p, 1);
    AggiornaModo();
}

int cLogicaProfilo::Inserisci(int riga)
{
    // Rows 0 and 1 both mean index 0.
    const int i = riga <= 1 ? 0 : riga - 1;
    if (modifica_) {
        // In profile mode, the midpoint of points i - 1 and i goes in. Row 1 or below, or a row
        // past the last point, inserts nothing, and the result is always 0 in this mode.
        if (riga <= 1 || i >= Profilo.NPoint()) return 0;
        const cPointR m = (Profilo.Punti[i] + Profilo.Punti[i - 1]) * 0.5;
        Profilo.InserisciPunto(m, 1e10);
        NotificaMain(NOTIFY_MODEL_CHANGE, EstendiA(Profilo.Punti));
        return 0;
    }
    // In entry mode, the new point lies halfway between point i and the one before it, or the
    // origin when i is 0. Nothing is added at or after the last point. The row returned is riga,
    // or 1 for row 0 or below.
    if (i >= Poli.NPoint() - 1) return 0;
    const cPointR prima = i == 0 ? cPointR(0.0, 0.0) : Poli[i - 1];
    Poli.InsertPoint((Poli[i] + prima) * 0.5);
    return riga <= 0 ? 1 : riga;
}

void cLogicaProfilo::Elimina(int riga)
{
    if (riga <= 0) return;
    if (modifica_) {
        // Row 1 and the last point are refused, so the profile keeps its two ends.
        if (riga == 1 || riga >= Profilo.NPoint()) {
            VSShowMessage("Impossibile eliminare il punto selezionato!");
            return;
        }
        Profilo.DelPunto(riga - 1);
        AggiornaModo();
        NotificaMain(NOTIFY_MODEL_CHANGE);
        return;
    }
    if (riga > Poli.NPoint()) return;
    // Deleting an entered point only grows the extents; no notification is sent.
    Poli.DelPos(riga - 1);
    EstendiA(Poli);
}

void cLogicaProfilo::Modifica(int col, int riga, double valore)
{
    const int i = riga - 1;
    if (col != 2 && col != 3) return;
    if (modifica_) {
        if (i < 0 || i >= Profilo.NPoint()) return;
        const cPointR prima = Profilo.Punti[i];
        cPointR nuovo = prima;
        (col == 2 ? nuovo.x : nuovo.y) = valore;
        Profilo.Punti[i] = nuovo;
        // CheckPunto gets the earlier point; a 0 result sends no notification.
        if (Profilo.CheckPunto(i, prima) == 0) return;
        NotificaMain(NOTIFY_MODEL_CHANGE, EstendiA(Profilo.Punti));
        return;
    }
    if (i < 0 || i >= Poli.NPoint()) return;
    (col == 2 ? Poli[i].x : Poli[i].y) = valore;
}

int cLogicaProfilo::ChiudiProfilo()
{
    if (Poli.NPoint() < 2) {
        VSShowMessage("Occorre inserire almeno due punti!");
        return 0;
    }
    if (Poli.IsCrescente(0, 0) == 0) {
        VSMessageBox("Occorre inserire coordinate con ascisse crescenti!", VS_MB_ICONWARNING);
        return 0;
    }
    // Taken before the extents grow and their x range is set to the line's, so rifai covers both
    // steps.
    const EstensioniPrima prima;
    EstendiA(Poli);
    const cPointR pmin = Poli.Pmin();
    const cPointR pmax = Poli.Pmax();
    Est.Min.x = pmin.x;
    Est.Max.x = pmax.x;
    const int rifai = prima.Rifai();
    // Prolunga gets the line's x span, measured before it is called.
    Poli.Prolunga(pmax.x - pmin.x, false);
    int esito = Profilo.FineInserimento(Poli, 1);
    // On failure Poli keeps its points for another try; the mode is refreshed either way.
    if (esito) {
        Poli.Delete();
        NotificaMain(NOTIFY_MODEL_CHANGE, rifai);
    }
    AggiornaModo();
    return esito ? 1 : 0;
}

int cLogicaProfilo::Importa(const std::string& file)
{
    if (Profilo.NPoint() > 0 &&
        VSMessageBox("Nel modello sono già presenti i dati del profilo topografico.\nEliminarli?", VS_MB_YESNO) !=
            VS_IDYES)
        return 0;
    // Only the last four characters are checked, ignoring case: data.txt and DATA.TXT pass, while
    // a.csv or a name under four characters returns 0 with no message.
    const std::string estensione = file.size() >= 4 ? Maiuscolo(file.substr(file.size() - 4)) : std::string();
    if (estensione != ".TXT") return 0;
    // The file is read into a fresh project; the previous one comes back when it fails.
    const CopiaProgetto copia;
    FreeDati(1);
    InitDati();
    if (ImportaProfiloTXT(file) < 1) {
        FreeDati(1);
        copia.Ripristina();
        AggiornaModo();
        return 0;
    }
    // AzzeraAnalisi runs only after a successful read.
    AzzeraAnalisi();
    NotificaMain(NOTIFY_MODEL_CHANGE, NOTIFY_PARAM_REFIT);
    AggiornaModo();
    return 1;
}

bool cLogicaProfilo::PuoChiudere() const
{
    // The table may close freely when nothing was entered or the profile already exists.
    if (Poli.NPoint() == 0 || Profilo.NPoint() > 0) return true;
    return VSMessageBox("Non è stato cliccato il bottone <Chiudi profilo>,\ni punti inseriti non definiranno il "
                        "profilo.\nChiudere la tabella ?",
                        VS_MB_YESNO) == VS_IDYES;
}

int CambiaMaterialeTratto(int riga, int materiale)
{
    const int t = riga - 1;
    // Valid segments are 0 to NPoint - 2, and valid materials are indexes into Mat; an unchanged
    // material returns 0 without notification.
    if (t < 0 || t >= Profilo.NPoint() - 1 || materiale < 0 || materiale >= static_cast<int>(Mat.size())) return 0;
    if (Profilo.Materiali[static_cast<size_t>(t)] == materiale) return 0;
    Profilo.SetCaratteristicheTratto(materiale, t);
    NotificaMain(NOTIFY_MODEL_CHANGE);
    return 1;
}

std::string TestoPunto(double x, double y) { return ToStrUM(x, LUNG1, 2) + "; " + ToStrUM(y, LUNG1, 2); }

int ScalaProgetto(double f)
{
    // Scales only by f > 0 other than 1: an f of 0, a negative value, NaN or 1 returns 0 and
    // changes nothing.
    if (!(f > 0.0) || f == 1.0) return 0;
    auto scala2 = [f](cPointR& p) { p = p * f; };
    if (Des.IsAnalisiPiana()) {
        Profilo.Punti *= f;
        scala2(Profilo.Min);
        scala2(Profilo.Max);
        // Barriers and release positions keep their place on the ground.
        for (int b = 0; b < Profilo.NBarriere(); ++b) {
            cBarriera& x = Profilo.Barriere[static_cast<size_t>(b)];
            x.X *= f;
            double y = x.QuotaBase;
            // Example with f = 2: a barrier at X 10 moves to 20, and its base takes the profile's
            // elevation there, left as it was when Ordinata finds none.
            if (Profilo.Ordinata(cPointR(x.X, 0.0), y)) x.QuotaBase = y;
        }
        for (cPosizione& p : gPosMassi.Pos) {
            p.Punto.x *= f;
            p.Punto.z *= f;
            p.Passi.x *= f;
            p.Passi.z *= f;
            p.Area *= f;
        }
    } else {
        for (int i = 0; i < Profilo3D.Punti.count; ++i) {
            Profilo3D.Punti[i].x *= f;
            Profilo3D.Punti[i].y *= f;
        }
        for (int i = 0; i < Profilo3D.CurveLivello.count; ++i) {
            cCurvaLivello& c = Profilo3D.CurveLivello[i];
            c.Curva *= f;
            // The working curve is rebuilt from the scaled one, as a spline when OpzMod.Spline is
            // set.
            c.CurvaEla = OpzMod.Spline ? c.Curva.SpLine() : c.Curva;
        }
        for (int i = 0; i < Profilo3D.LineeVincolo.count; ++i)
            Profilo3D.LineeVincolo[i] *= f;
        for (int i = 0; i < Profilo3D.Barriere.count; ++i)
            Profilo3D.Barriere[i].Punti *= f;
        for (cPosizione& p : gPosMassi.Pos) {
            p.Punto.x *= f;
            p.Punto.y *= f;
            p.Passi.x *= f;
            p.Passi.y *= f;
            p.Area *= f;
        }
        for (cPoligono& p : PolMat.Poligoni)
            p *= f;
    }
    // Both modes scale the extents and ask the views to re-fit.
    scala2(Est.Min);
    scala2(Est.Max);
    NotificaMain(NOTIFY_MODEL_CHANGE, NOTIFY_PARAM_REFIT);
    return 1;
}
