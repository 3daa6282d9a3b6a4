/*
 * Backs the terrain windows of the 3D project: table cells, then adding, inserting, deleting and
 * editing spot heights, entered contour lines, constraint lines, material areas, 3D barriers and
 * their posts, plus faces, blocks and elements, and imports from files. Table functions take a
 * 1-based row, work on index row - 1, and return an empty Variante outside the list. Edits return
 * 1 when something changed and 0 otherwise. Most changes to data the mesh is built from go through
 * CambioMesh; barrier, generated-line and element edits send their message directly. Imports
 * snapshot the terrain in CopiaTerreno and put it back when reading fails.
 */
#include "forms/input/U_LogicaTerreno.h"

#include "geometry/U_PuntiVicini.h"
#include "import/U_ImportaDTM.h"
#include "import/U_ImportaTXT.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_GeneraModello.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Opzioni.h"
#include "model/U_Elemento.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "platform/U_Progresso.h"
#include "platform/U_Testo.h"
#include "simulation/U_Analisi.h"
#include "ui/U_UnitaMisura.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// The upper-cased extension of a file name, with its dot.
std::string Estensione(const std::string& file)
{
    // The dot must come after the last '/' or '\' separator. So "dir.v/file" gives an empty
    // string, while "a/b.txt" gives ".TXT".
    const auto punto = file.find_last_of('.');
    const auto barra = file.find_last_of("/\\");
    if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) return {};
    std::string e = file.substr(punto);
    for (char& c : e) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return e;
}

// A change of the data the mesh is built from.
void CambioMesh(int flag)
{
    // Raises the mesh-reset flag and sends the given message together. The barrier, generated-line
    // and element edits below call NotificaMain directly and leave the flag as it is.
    azzera_mesh = 1;
    NotificaMain(flag);
}

// Half-open range [0, n): n = 0 rejects everything, and callers pass riga - 1, so row 0 becomes -1
// and is refused.
bool InLista(int i, int n) { return i >= 0 && i < n; }

// What an import of terrain data replaces, put back when it fails.
struct CopiaTerreno {
    // The member initialisers read the globals when the object is built, so it must be constructed
    // before anything is deleted; both import paths build it before honouring the user's "delete"
    // answer.
    Lista<cPoint3D> punti = Profilo3D.Punti;
    Lista<cCurvaLivello> curve;
    Lista<cPolilinea> linee = Profilo3D.LineeVincolo;
    cDimensioni est = Est;
    cOpzGraficheInput opz = OpzGInput;
    CopiaTerreno()
    {
        // Assigned one by one: a copied list of contour lines would rebuild the elaborated lines.
        curve.Resize(Profilo3D.CurveLivello.count);
        for (int i = 0; i < curve.count; ++i) curve[i] = Profilo3D.CurveLivello[i];
    }
    // Mirrors the constructor: it resizes the contour list and assigns element by element, then
    // puts back points, constraint lines, extents and graphic options.
    void Ripristina() const
    {
        Profilo3D.Punti = punti;
        Profilo3D.CurveLivello.Resize(curve.count);
        for (int i = 0; i < curve.count; ++i) Profilo3D.CurveLivello[i] = curve[i];
        Profilo3D.LineeVincolo = linee;
        Est = est;
        OpzGInput = opz;
    }
};

// The question on the model and the results an import discards; true to go on.
bool ConfermaAzzeramento()
{
    // When neither an analysis nor a mesh exists, testo stays null: no question is asked and the
    // import goes on.
    const char* testo = nullptr;
    if (Des.AnalisiEseguita && Des.MeshGenerata)
        testo = "L'importazione azzera il modello e i risultati di analisi.\nContinuare?";
    else if (Des.AnalisiEseguita)
        testo = "L'importazione azzera i risultati di analisi.\nContinuare?";
    else if (Des.MeshGenerata)
        testo = "L'importazione azzera il modello.\nContinuare?";
    return !testo || VSMessageBox(testo, VS_MB_YESNO) == VS_IDYES;
}

} // namespace

// ================================================================ spot heights

Variante CellaPunto(int col, int riga)
{
    // Row 0 or a row past the last point gives an empty Variante, which the grid shows as a blank
    // cell.
    const int i = riga - 1;
    if (!InLista(i, Profilo3D.Punti.count)) return {};
    const cPoint3D& p = Profilo3D.Punti[i];
    switch (col) {
    case 1: return riga;
    case 2: return p.x;
    case 3: return p.y;
    case 4: return p.z;
    default: return {};
    }
}

int AggiungiPunto()
{
    Lista<cPoint3D>& l = Profilo3D.Punti;
    // The first point goes at the minimum corner of the extents with z = 0. Each later one is the
    // last point moved 1 in x, e.g. (10,5,3) gives (11,5,3).
    const cPoint3D p = l.count == 0 ? cPoint3D(Est.Min.x, Est.Min.y, 0.0) : l[l.count - 1] + cPoint3D(1.0, 0.0, 0.0);
    l.Add(p);
    CambioMesh(NOTIFY_ADDITION);
    return l.count;
}

int InserisciPunto(int riga)
{
    Lista<cPoint3D>& l = Profilo3D.Punti;
    // An empty list makes "Inserisci" behave as "Aggiungi", and the new row count is returned as
    // the current row.
    if (l.count == 0) return AggiungiPunto();
    // Row 1 has no previous point to average with, and rows past the end are refused, so both
    // return 0 and change nothing.
    if (riga <= 1 || riga > l.count) return 0;
    // Midpoint of the current row and the one above. For riga = 3 it averages l[2] and l[1] and is
    // inserted at index 2; riga is returned so the table selects that row.
    const cPoint3D m = (l[riga - 1] + l[riga - 2]) * 0.5;
    l.Inserisci(riga - 1, m);
    CambioMesh(NOTIFY_ADDITION);
    return riga;
}

int EliminaPunto(int riga)
{
    if (!InLista(riga - 1, Profilo3D.Punti.count)) return 0;
    Profilo3D.Punti.DelPos(riga - 1);
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

int ModificaPunto(int col, int riga, double valore)
{
    // Column 2 is x, 3 is y and 4 is z; any other column or row is refused.
    if (!InLista(riga - 1, Profilo3D.Punti.count) || col < 2 || col > 4) return 0;
    cPoint3D& p = Profilo3D.Punti[riga - 1];
    const cPoint3D prima = p;
    (col == 2 ? p.x : col == 3 ? p.y : p.z) = valore;
    if (p && prima) return 0;
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

namespace {
// An import of contour or constraint lines from a text file: the 'presenti' old ones deleted when
// the user says so, the file read, the terrain as it was when the reading fails.
int ImportaLineeTerreno(const std::string& file, int presenti, const char* domanda, void (*elimina)(),
                        int (*leggi)(const std::string&))
{
    // The answer is only recorded here; nothing is deleted until the extension passes and the
    // snapshot exists.
    const bool svuota = presenti > 0 && VSMessageBox(domanda, VS_MB_YESNO) == VS_IDYES;
    // Estensione upper-cases its result, so "linee.txt" and "LINEE.TXT" both pass.
    if (Estensione(file) != ".TXT") return 0;
    const CopiaTerreno copia;
    if (svuota) elimina();
    // A reader result below 1 counts as failure; restoring also brings back the lines elimina has
    // just removed.
    if (leggi(file) < 1) {
        copia.Ripristina();
        return 0;
    }
    azzera_mesh = 1;
    // The refit parameter goes with the change message because imported lines may lie outside the
    // current view.
    NotificaMain(NOTIFY_MODEL_CHANGE, NOTIFY_PARAM_REFIT);
    return 1;
}
} // namespace

int ImportaPunti(const std::string& file)
{
    // Questions come in this order: delete the old points, then confirm losing the model or
    // results, then the extension check. A "no" to the second question returns 0 before anything
    // has changed.
    const bool svuota = Profilo3D.Punti.count > 0 &&
                        VSMessageBox("Nel modello sono già presenti punti del piano quotato.\nEliminarli?",
                                     VS_MB_YESNO) == VS_IDYES;
    if (!ConfermaAzzeramento()) return 0;
    const std::string e = Estensione(file);
    // ".ASC" goes to the grid reader, ".TXT" to the spot-height text reader; other extensions
    // return 0.
    if (e != ".ASC" && e != ".TXT") return 0;
    const CopiaTerreno copia;
    if (svuota) Profilo3D.Punti.Delete();
    // The readers read the whole file before they change the project. The text reader shows its
    // own messages; the grid reader none, so its failure, not a cancelled step dialog, is told here.
    int r = 0;
    if (e == ".ASC") {
        bool annullato = false;
        // SetSceltaPassoDTM returns the callback it replaces. The installed one is taken out here
        // and wrapped, so the step dialog still runs while its result is observed.
        const SceltaPassoDTM scelta = SetSceltaPassoDTM({});
        SetSceltaPassoDTM([&](const cIntestazioneDTM& h, int* passo) {
            // Without an installed callback, the wrapper answers 1 on its own. A result of 2 marks
            // a cancelled dialog, which suppresses the failure message below.
            const int esito = scelta ? scelta(h, passo) : 1;
            annullato = esito == 2;
            return esito;
        });
        r = ImportaDTM(file);
        // The previous callback is put back before any return, so later DTM imports see the
        // original chooser.
        SetSceltaPassoDTM(scelta);
        if (r < 1 && !annullato) VSShowMessage("Importazione DTM fallita");
    } else {
        r = ImportaPianoQuotatoTXT(file);
    }
    if (r < 1) {
        copia.Ripristina();
        return 0;
    }
    // After a successful import, analysis and triangulation are reset by these calls rather than
    // through the azzera_mesh flag.
    AzzeraAnalisi();
    AzzeraTriangolazione();
    NotificaMain(NOTIFY_MODEL_CHANGE, NOTIFY_PARAM_REFIT);
    return 1;
}

int EliminaPuntiViciniTerreno(double d, ProgressMeter* meter)
{
    Lista<cPoint3D>& l = Profilo3D.Punti;
    const int n = l.count;
    // InitMeter and EndMeter run only with a given meter. The meter calls between them run either
    // way, sized to the starting point count n, and the callback moves the position to the index k
    // it reaches.
    if (meter) InitMeter(meter);
    MMeter(n, 0);
    const int tolti = EliminaPuntiVicini(l, d, [](int k) { SetPosMeterM(k, 0, 0); });
    SetPosMeterM(n, 0, 0);
    CloseMMeter();
    if (meter) EndMeter();
    if (tolti > 0) {
        // Returns the number of removed points; only a non-zero count counts as a mesh change.
        VSShowMessage("Sono stati eliminati " + std::to_string(tolti) + " punti", "");
        CambioMesh(NOTIFY_MODEL_CHANGE);
    } else {
        VSShowMessage("Non ci sono punti a distanza inferiore a " + ToStrUM(d, LUNG1, 2), "");
    }
    return tolti;
}

// ================================================================ entered contour lines

Variante CellaCurva(int col, int riga)
{
    if (!InLista(riga - 1, Profilo3D.CurveLivello.count)) return {};
    const cCurvaLivello& c = Profilo3D.CurveLivello[riga - 1];
    switch (col) {
    case 1: return riga;
    case 2: return c.z;
    case 3: return c.Curva.Length();
    default: return {};
    }
}

int ModificaQuotaCurva(int riga, double z)
{
    if (!InLista(riga - 1, Profilo3D.CurveLivello.count)) return 0;
    cCurvaLivello& c = Profilo3D.CurveLivello[riga - 1];
    // Exact comparison: typing the same height returns 0 and sends no message.
    if (c.z == z) return 0;
    c.z = z;
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

int AggiungiCurva(const cCurvaLivello& c)
{
    // Lines failing Check(1) are refused silently. SetCurva runs on a copy, so the caller's object
    // is left untouched.
    if (!c.Check(1)) return 0;
    cCurvaLivello nuova;
    nuova = c;
    nuova.SetCurva();
    // A false result from AddCurvaLivello is treated as a duplicate line, which the message
    // reports.
    if (!Profilo3D.AddCurvaLivello(nuova)) {
        VSMessageBox("La curva di livello non è stata aggiunta:\nconcide con una già presente.", VS_MB_OK);
        return 0;
    }
    CambioMesh(NOTIFY_ADDITION);
    return 1;
}

// Takes a 0-based index, not a row. A valid line is re-set and gives 0; an invalid one is removed
// and gives 1.
int ConvalidaCurva(int i)
{
    if (!InLista(i, Profilo3D.CurveLivello.count)) return 0;
    cCurvaLivello& c = Profilo3D.CurveLivello[i];
    if (c.Check(1)) {
        c.SetCurva();
        return 0;
    }
    Profilo3D.DelCurvaLivello(i);
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

int EliminaCurva(int riga)
{
    if (!InLista(riga - 1, Profilo3D.CurveLivello.count)) return 0;
    Profilo3D.DelCurvaLivello(riga - 1);
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

int ImportaCurve(const std::string& file)
{
    return ImportaLineeTerreno(file, Profilo3D.CurveLivello.count,
                               "Nel modello sono già presenti curve di livello.\nEliminarle?",
                               [] { Profilo3D.DeleteCurveLivello(); }, ImportaCurveLivelloTXT);
}

std::string TitoloCurva(const cCurvaLivello& c) { return "Curva di Livello z=" + ToStrUM(c.z, LUNG1, 2); }

Variante CellaVerticeCurva(const cPolilinea& p, int col, int riga)
{
    const int i = riga - 1;
    if (!InLista(i, p.NPoint())) return {};
    switch (col) {
    case 1: return riga;
    case 2: return p[i].x;
    case 3: return p[i].y;
    // Column 4 is the length of the side from vertex i to i + 1; the last vertex has no such side
    // and shows blank.
    case 4: return i + 1 < p.NPoint() ? Variante(p.LengthSide(i)) : Variante();
    default: return {};
    }
}

// ================================================================ point editors of lines

int AggiungiVertice(cPolilinea& p, double passo)
{
    // The first vertex goes at the origin, later ones passo further along x. A refused Add returns
    // 0 with no message.
    const cPointR v = p.NPoint() == 0 ? cPointR(0.0, 0.0) : p[p.NPoint() - 1] + cPointR(passo, 0.0);
    if (!p.Add(v, 0)) return 0;
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

int InserisciVertice(cPolilinea& p, int riga, double passo)
{
    // Row 1, the last row and rows past the end append instead. With 4 vertices, rows 2 and 3 pass
    // riga - 1 to InsertMidLato, and row 4 appends.
    if (riga <= 1 || riga >= p.NPoint()) return AggiungiVertice(p, passo);
    p.InsertMidLato(riga - 1);
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

int EliminaVertice(cPolilinea& p, int riga)
{
    if (!InLista(riga - 1, p.NPoint())) return 0;
    p.DelPos(riga - 1);
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

int ModificaVertice(cPolilinea& p, int col, int riga, double valore)
{
    if (!InLista(riga - 1, p.NPoint()) || (col != 2 && col != 3)) return 0;
    cPointR& v = p[riga - 1];
    // Writing a value equal to the current one is not a change and returns 0.
    if ((col == 2 ? v.x : v.y) == valore) return 0;
    (col == 2 ? v.x : v.y) = valore;
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

// ================================================================ generated contour lines

Variante CellaCurvaPQ(int col, int riga)
{
    if (!InLista(riga - 1, CurveLivPQ.count)) return {};
    const cCurvaLivello& c = CurveLivPQ[riga - 1];
    switch (col) {
    case 1: return riga;
    case 2: return c.NPoint();
    case 3: return c.z;
    case 4: return c.Curva.Length();
    default: return {};
    }
}

// An empty string means generation may proceed; otherwise the text is the message to show.
std::string ControllaGenerazione()
{
    if (Profilo3D.NElementi() == 0) return "Non è possibile costruire le curve di livello.\nGenerare prima il modello.";
    return {};
}

void GeneraCurvePQ(double minima, double passo, int n, ProgressMeter* meter)
{
    GeneraCurveLivello(minima, passo, n, meter);
    // Generated lines are not mesh input, so the message keeps the analysis and azzera_mesh is
    // left alone.
    NotificaMain(NOTIFY_KEEP_ANALYSIS);
}

void EliminaCurvaPQ(int riga)
{
    // The message is sent even when the row is out of range and nothing was removed.
    if (InLista(riga - 1, CurveLivPQ.count)) CurveLivPQ.DelPos(riga - 1);
    NotificaMain(NOTIFY_KEEP_ANALYSIS);
}

// ================================================================ constraint lines

Variante CellaLinea(int col, int riga)
{
    if (!InLista(riga - 1, Profilo3D.LineeVincolo.count)) return {};
    if (col == 1) return riga;
    if (col == 2) return Profilo3D.LineeVincolo[riga - 1].Length();
    return {};
}

int AggiungiLinea()
{
    // Each row starts as an empty polyline; a false result is reported as a duplicate of an
    // existing line.
    if (!Profilo3D.AddLineaVincolo(cPolilinea())) {
        VSMessageBox("La linea di vincolo non è stata aggiunta:\nconcide con una già presente.", VS_MB_OK);
        return 0;
    }
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

int ConvalidaLinea(int i)
{
    // Removes the line at 0-based index i only when Null() holds, and sends no change message.
    if (!InLista(i, Profilo3D.LineeVincolo.count) || !Profilo3D.LineeVincolo[i].Null()) return 0;
    Profilo3D.DelLineaVincolo(i);
    return 1;
}

int EliminaLinea(int riga)
{
    if (!InLista(riga - 1, Profilo3D.LineeVincolo.count)) return 0;
    Profilo3D.DelLineaVincolo(riga - 1);
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

int ImportaLinee(const std::string& file)
{
    return ImportaLineeTerreno(file, Profilo3D.LineeVincolo.count,
                               "Nel modello sono già presenti linee di vincolo.\nEliminarle?",
                               [] { Profilo3D.DeleteLineeVincolo(); }, ImportaLineeVincoloTXT);
}

// ================================================================ material areas

Variante CellaArea(int col, int riga)
{
    const int i = riga - 1;
    if (!InLista(i, PolMat.Count())) return {};
    switch (col) {
    case 1: return riga;
    // fabs keeps the shown area positive whatever sign Area() returns.
    case 2: return std::fabs(PolMat.Poligoni[static_cast<size_t>(i)].Area());
    case 3: return static_cast<int>(PolMat.Materiali[static_cast<size_t>(i)]);
    default: return {};
    }
}

int CambiaMaterialeArea(int riga, int materiale)
{
    const int i = riga - 1;
    // Both the row and the material index must be in range; the material must be an index into
    // Mat.
    if (!InLista(i, PolMat.Count()) || !InLista(materiale, static_cast<int>(Mat.size()))) return 0;
    if (PolMat.Materiali[static_cast<size_t>(i)] == materiale) return 0;
    PolMat.Materiali[static_cast<size_t>(i)] = materiale;
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

void AggiungiArea(const cPoligono& p, int materiale)
{
    PolMat.AddPol(p);
    // The material is written into the last entry of Materiali once AddPol has run.
    PolMat.Materiali.back() = materiale;
    CambioMesh(NOTIFY_MODEL_CHANGE);
}

int ModificaArea(int i, int materiale)
{
    if (!InLista(i, PolMat.Count())) return 0;
    Lista<int> l;
    l.Add(i);
    // SetMaterialePol takes a list of polygon indices; here the list holds only i. A zero result
    // means no change and no message.
    if (!PolMat.SetMaterialePol(materiale, l)) return 0;
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

int EliminaArea(int riga)
{
    if (!InLista(riga - 1, PolMat.Count())) return 0;
    PolMat.DelPol(riga - 1);
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

Variante CellaVerticeArea(const cPoligono& p, int col, int riga)
{
    const int i = riga - 1;
    if (!InLista(i, p.NPoint())) return {};
    switch (col) {
    case 1: return riga;
    case 2: return p[i].x;
    case 3: return p[i].y;
    default: return {};
    }
}

int AggiungiVerticeArea(cPoligono& p)
{
    const cPointR v = p.NPoint() == 0 ? cPointR(0.0, 0.0) : p[p.NPoint() - 1] + cPointR(1.0, 0.0);
    const int n = p.NPoint();
    p.Add(v, 1);
    // The result of Add is not used; an unchanged point count shows the vertex was refused.
    if (p.NPoint() == n) return 0;
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

int InserisciVerticeArea(cPoligono& p, int riga)
{
    // Same rule as InserisciVertice, with a fixed step of 1 for appended vertices.
    if (riga <= 1 || riga >= p.NPoint()) return AggiungiVerticeArea(p);
    p.InsertMidLato(riga - 1);
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

int EliminaVerticeArea(cPoligono& p, int riga)
{
    if (!InLista(riga - 1, p.NPoint())) return 0;
    p.DelPos(riga - 1);
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

int ModificaVerticeArea(cPoligono& p, int col, int riga, double valore)
{
    if (!InLista(riga - 1, p.NPoint()) || (col != 2 && col != 3)) return 0;
    cPointR& v = p[riga - 1];
    const cPointR prima = v;
    (col == 2 ? v.x : v.y) = valore;
    // The whole vertex is compared before and after, so retyping the same value gives 0.
    if (v == prima) return 0;
    CambioMesh(NOTIFY_MODEL_CHANGE);
    return 1;
}

std::string EtichettaMateriale(int m, int k)
{
    if (!InLista(m, static_cast<int>(Mat.size()))) return {};
    const cMateriale& x = Mat[static_cast<size_t>(m)];
    static const char* const kPrefisso[6] = {"Kn_min = ", "Kt_min = ", "Phi_min = ", "Kn_max = ", "Kt_max = ", "Phi_max = "};
    const cPointR* r[3] = {&x.Kn, &x.Kt, &x.Phi};
    // k from 0 to 2 reads the minimum (x) of Kn, Kt or Phi; k from 3 to 5 reads the maximum (y).
    // For example, k = 4 gives "Kt_max = " with Kt.y. k is not range-checked.
    const double v = k < 3 ? r[k]->x : r[k - 3]->y;
    return kPrefisso[k] + FormatC("%.2f", v);
}

// ================================================================ 3D barriers

Variante CellaBarriera3D(int col, int riga)
{
    if (!InLista(riga - 1, Profilo3D.Barriere.count)) return {};
    const cBarriera3D& b = Profilo3D.Barriere[riga - 1];
    switch (col) {
    case 1: return riga;
    case 2: return b.Nome;
    case 3: return b.NTratti();
    case 4: return b.Punti.Length();
    // Column 5 shows RMedia(1) and column 6 RMedia(0).
    case 5: return b.RMedia(1);
    case 6: return b.RMedia(0);
    default: return {};
    }
}

cBarriera3D NuovaBarriera3D()
{
    cPolilinea p;
    // A new barrier starts as one 5-unit span along x from the origin.
    p.Add(cPointR(0.0, 0.0), 0);
    p.Add(cPointR(5.0, 0.0), 0);
    return cBarriera3D(p);
}

namespace {
// The base of a barrier entered or changed, draped on the terrain as the model generation and
// the reader drape it: without it the 3D view would not draw the barrier, or draw it where it
// stood before the change.
void Drappa(cBarriera3D& b)
{
    // The old base is emptied before it is rebuilt, so no stale vertices stay behind.
    b.Base.Delete();
    b.CostruisciBase();
}
} // namespace

void AggiungiBarriera3D(const cBarriera3D& b)
{
    Profilo3D.AddBarriera(b);
    // AddBarriera appends, so the barrier to drape is the last one in the list.
    Drappa(Profilo3D.Barriere[Profilo3D.Barriere.count - 1]);
    NotificaMain(NOTIFY_ADDITION);
}

int ModificaBarriera3D(int i, const cBarriera3D& copia)
{
    if (!InLista(i, Profilo3D.Barriere.count)) return 0;
    cBarriera3D& b = Profilo3D.Barriere[i];
    int flag = 0;
    // A name or colour change is only redrawn. These two fields are copied before the full
    // comparison below runs.
    if (b.Nome != copia.Nome || b.Colore != copia.Colore) {
        b.Nome = copia.Nome;
        b.Colore = copia.Colore;
        NotificaMain(NOTIFY_REDRAW);
        flag = NOTIFY_REDRAW;
    }
    // Any other difference replaces the whole barrier and drapes it again. The returned flag is
    // the last message sent, so NOTIFY_MODEL_CHANGE wins over NOTIFY_REDRAW.
    if (!(b == copia)) {
        b = copia;
        Drappa(b);
        NotificaMain(NOTIFY_MODEL_CHANGE);
        flag = NOTIFY_MODEL_CHANGE;
    }
    return flag;
}

int EliminaBarriera3D(int riga)
{
    if (!InLista(riga - 1, Profilo3D.Barriere.count)) return 0;
    Profilo3D.DelBarriera(riga - 1);
    NotificaMain(NOTIFY_MODEL_CHANGE);
    return 1;
}

// Span rows run from 1 to NTratti; the span columns use this to blank rows with no span.
bool CellaTrattoValida(const cBarriera3D& b, int riga) { return riga >= 1 && riga <= b.NTratti(); }

Variante CellaPalo(const cBarriera3D& b, int col, int riga)
{
    const int i = riga - 1;
    if (!InLista(i, b.NPoint())) return {};
    // Columns 1 to 3 exist for every post. Columns 4 to 8 read the per-span vectors only for rows
    // that have a span.
    if (col == 1) return riga;
    if (col == 2) return b.Punti[i].x;
    if (col == 3) return b.Punti[i].y;
    if (!CellaTrattoValida(b, riga)) return {};
    const auto k = static_cast<size_t>(i);
    switch (col) {
    case 4: return b.Altezza[k];
    case 5: return b.Inclinazione[k];
    case 6: return b.Rmel[k];
    case 7: return b.Rsel[k];
    case 8: return b.Kr[k];
    default: return {};
    }
}

int AggiungiPalo(cBarriera3D& b)
{
    // The first post goes at the extents' minimum x and half of their y size. Later posts are the
    // last one moved (1,1).
    const cPointR p = b.NPoint() == 0 ? cPointR(Est.Min.x, 0.5 * (Est.Max.y - Est.Min.y))
                                      : b.Punti[b.NPoint() - 1] + cPointR(1.0, 1.0);
    return b.AddPunto(p, 0.0, 5.0, 0.0, 0.0, 0.0);
}

int InserisciPalo(cBarriera3D& b, int riga)
{
    if (riga <= 1 || riga >= b.NPoint()) return AggiungiPalo(b);
    // The posts are split with the same insertion as the other point editors.
    const int t = riga - 1; // the span split in two
    b.Punti.InsertMidLato(t);
    const auto k = static_cast<size_t>(t);
    for (std::vector<double>* v : {&b.Inclinazione, &b.Altezza, &b.Rmel, &b.Rsel, &b.Kr})
        if (k < v->size()) v->insert(v->begin() + static_cast<std::ptrdiff_t>(k), (*v)[k]);
    return 1;
}

int EliminaPalo(cBarriera3D& b, int riga)
{
    if (!InLista(riga - 1, b.NPoint())) return 0;
    b.DelPuntoPos(riga - 1);
    return 1;
}

void ModificaPalo(cBarriera3D& b, int col, int riga, double valore)
{
    const int i = riga - 1;
    if (!InLista(i, b.NPoint())) return;
    // x and y can be set on any post. Columns 4 to 8 map to v[col - 4] only when the row has a
    // span; for example, column 6 writes Rmel. Columns past 8 are ignored.
    if (col == 2) b.Punti[i].x = valore;
    if (col == 3) b.Punti[i].y = valore;
    if (col < 4 || !CellaTrattoValida(b, riga)) return;
    std::vector<double>* v[5] = {&b.Altezza, &b.Inclinazione, &b.Rmel, &b.Rsel, &b.Kr};
    if (col <= 8) (*v[col - 4])[static_cast<size_t>(i)] = valore;
}

CostantiBarriera LeggiCostanti(const cBarriera3D& b)
{
    CostantiBarriera c;
    // Values are taken from the first span only. Without spans, they keep CostantiBarriera's
    // defaults while the active flags are still read.
    if (b.NTratti() > 0) {
        c.valore[0] = b.Altezza[0];
        c.valore[1] = b.Inclinazione[0];
        c.valore[2] = b.Rmel[0];
        c.valore[3] = b.Rsel[0];
        c.valore[4] = b.Kr[0];
    }
    c.attivo[0] = b.HConst();
    c.attivo[1] = b.AlphaConst();
    c.attivo[2] = b.RConst(1);
    c.attivo[3] = b.RConst(0);
    c.attivo[4] = b.KrConst();
    return c;
}

void ApplicaCostante(cBarriera3D& b, const CostantiBarriera& c, int k)
{
    std::vector<double>* v[5] = {&b.Altezza, &b.Inclinazione, &b.Rmel, &b.Rsel, &b.Kr};
    // The chosen value overwrites every span of that one property; k outside 0–4 does nothing.
    if (k >= 0 && k < 5) std::fill(v[k]->begin(), v[k]->end(), c.valore[k]);
}

std::string ChiudiBarriera3D(cBarriera3D& b, const CostantiBarriera& c)
{
    // Active constants are applied before the polyline check. An empty result means the barrier is
    // accepted; otherwise the text is the message to show.
    for (int k = 0; k < 5; ++k)
        if (c.attivo[k]) ApplicaCostante(b, c, k);
    if (!b.CheckPolilinea()) return "Polilinea non definita correttamente!";
    return {};
}

// ================================================================ faces, blocks, elements

namespace {
std::string TestoPunto3D(const cPoint3D& p)
{
    // Each coordinate is in the user's length unit with two decimals, joined by "; ".
    return ToStrUM(p.x, LUNG1, 2) + "; " + ToStrUM(p.y, LUNG1, 2) + "; " + ToStrUM(p.z, LUNG1, 2);
}
} // namespace

Variante CellaFaccia(int col, int riga)
{
    if (!InLista(riga - 1, Profilo3D.Facce.count)) return {};
    if (col == 1) return riga;
    // Columns 2 to 4 show vertices 0 to 2 of the face.
    if (col >= 2 && col <= 4) return TestoPunto3D(Profilo3D.Facce[riga - 1].Vertici[col - 2]);
    return {};
}

Variante CellaBlocco(int col, int riga)
{
    if (!InLista(riga - 1, Profilo3D.BlocchiFacce.count)) return {};
    const Lista<int>& b = Profilo3D.BlocchiFacce[riga - 1];
    if (col == 1) return riga;
    if (col == 2) return b.count;
    if (col == 3) {
        double a = 0.0;
        // Face indices outside the face list are skipped in the area sum.
        for (int f : b)
            if (InLista(f, Profilo3D.Facce.count)) a += Profilo3D.Facce[f].Area();
        return a;
    }
    return {};
}

std::string FacceBlocco(int riga)
{
    std::string s;
    if (!InLista(riga - 1, Profilo3D.BlocchiFacce.count)) return s;
    // Faces 3 and 7 give " - 3 - 7".
    for (int f : Profilo3D.BlocchiFacce[riga - 1]) s += " - " + std::to_string(f);
    return s;
}

void EliminaBlocco(int riga)
{
    Lista<Lista<int>>& l = Profilo3D.BlocchiFacce;
    if (InLista(riga - 1, l.count)) {
        const Lista<int>& b = l[riga - 1];
        for (int k = b.count - 1; k >= 0; --k)
            if (InLista(b[k], Profilo3D.Facce.count)) Profilo3D.Facce[b[k]].Disattiva();
        l.DelPos(riga - 1);
    }
    NotificaMain(NOTIFY_MODEL_CHANGE);
}

void EliminaAltriBlocchi(int riga)
{
    Lista<Lista<int>>& l = Profilo3D.BlocchiFacce;
    for (int i = l.count - 1; i >= 0; --i) {
        // The first pass only empties the other blocks, keeping the list length, so index riga - 1
        // keeps pointing at the block being kept.
        if (i == riga - 1) continue;
        for (int k = l[i].count - 1; k >= 0; --k)
            if (InLista(l[i][k], Profilo3D.Facce.count)) Profilo3D.Facce[l[i][k]].Disattiva();
        l[i].Delete();
    }
    for (int i = l.count - 1; i >= 0; --i)
        if (l[i].count == 0) l.DelPos(i);
    NotificaMain(NOTIFY_MODEL_CHANGE);
}

Variante CellaElemento(int col, int riga)
{
    if (!InLista(riga - 1, Profilo3D.NElementi())) return {};
    const cElemento& e = Profilo3D.Elementi[riga - 1];
    switch (col) {
    case 1: return riga;
    case 2: return e.pG().x;
    case 3: return e.pG().y;
    // The element's material is shown as an int index, like the area table.
    case 4: return static_cast<int>(e.Materiale);
    default: return {};
    }
}

int CambiaMaterialeElemento(int riga, int materiale)
{
    if (!InLista(riga - 1, Profilo3D.NElementi()) || !InLista(materiale, static_cast<int>(Mat.size()))) return 0;
    cElemento& e = Profilo3D.Elementi[riga - 1];
    // An equal material returns 0; otherwise SetCaratteristicheMat applies the new one and the
    // model change is sent without setting azzera_mesh.
    if (e.Materiale == materiale) return 0;
    e.SetCaratteristicheMat(materiale);
    NotificaMain(NOTIFY_MODEL_CHANGE);
    return 1;
}

// ================================================================ query windows

std::string TestoVersore(const cPoint3D& v)
{
    // Components use two decimals with no unit conversion; the trailing space is part of the text.
    return "(" + FormatC("%.2f", v.x) + "; " + FormatC("%.2f", v.y) + "; " + FormatC("%.2f", v.z) + ") ";
}
