/*
 * Implements the widget-free state of the graphic input window: the layer list and layer names of
 * each phase, grid snapping, phase changes with their insertion geometry, command enabling, and
 * the selection. The selection is kept in two places: the index list Selezione and, in 3D, the
 * selected flags on the model's own objects (contour lines, constraint lines, barriers, elements,
 * material polygons). Deseleziona and select-all therefore update both. A phase change always ends
 * with Deseleziona.
 */
#include "graphics/input/U_StatoInput.h"

#include "geometry/U_Numerici.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_Elemento.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "polygons/U_Poligono.h"

// ------------------------------------------------------------------------ layers

std::vector<LivelloInput> StratiFase3D(int fase)
{
    // Show flags: 0 spot heights, 1 contour lines, 2 constraint lines, 3 release positions,
    // 4 barriers, 5 material areas, 6 faces, 7 generated contour lines.
    switch (fase) {
    // Spot heights are the active layer here: they are drawn with their selection whatever the
    // show flags (-1), while material areas also show their vertices under show flag 5.
    case fiPunti:
        return {{siAreeMaterialeVertici, 5}, {siCurveLivello, 1}, {siLineeVincolo, 2}, {siPosizioni, 3},
                {siBarriere3D, 4},           {siFacce3D, 6},      {siPuntiQuotatiSel, -1}, {siCurveGenerate, 7}};
    case fiCurveLivello:
        return {{siAreeMateriale, 5}, {siPuntiQuotati, 0}, {siLineeVincolo, 2}, {siPosizioni, 3},
                {siBarriere3D, 4},    {siFacce3D, 6},      {siCurveLivello, -1}, {siCurveGenerate, 7}};
    case fiLineeVincolo:
        return {{siAreeMateriale, 5}, {siPuntiQuotati, 0}, {siCurveLivello, 1},  {siPosizioni, 3},
                {siBarriere3D, 4},    {siFacce3D, 6},      {siLineeVincolo, -1}, {siCurveGenerate, 7}};
    // The red pen entry comes just before the active release positions in drawing order, and both
    // are drawn unconditionally.
    case fiMassi:
        return {{siAreeMateriale, 5}, {siPuntiQuotati, 0}, {siCurveLivello, 1}, {siLineeVincolo, 2},
                {siBarriere3D, 4},    {siFacce3D, 6},      {siPennaRossa, -1},  {siPosizioniSel, -1},
                {siCurveGenerate, 7}};
    case fiBarriere:
        return {{siAreeMateriale, 5},        {siPuntiQuotati, 0},          {siCurveLivello, 1},
                {siLineeVincolo, 2},         {siPosizioni, 3},             {siFacce3D, 6},
                {siPennaRossa, -1},          {siCurveGenerateDefault, -1}, {siBarriere3DVertici, -1},
                {siCurveGenerate, 7}};
    // In the model phase everything except the generated contour lines ignores the show flags.
    case fiModello:
        return {{siElementi, -1},  {siPosizioni, -1},       {siBarriere3D, -1},
                {siPennaRossa, -1}, {siContornoModello, -1}, {siCurveGenerate, 7}};
    case fiMateriali:
        return {{siAreeMaterialeVertici, -1}, {siPuntiQuotati, 0}, {siCurveLivello, 1},
                {siLineeVincolo, 2},          {siPosizioni, 3},    {siFacce3D, 6},
                {siPennaRossa, -1},           {siCurveGenerateDefault, -1}, {siCurveGenerate, 7}};
    case fiFacce:
        return {{siAreeMateriale, 5}, {siPuntiQuotati, 0}, {siCurveLivello, 1}, {siLineeVincolo, 2},
                {siPosizioni, 3},     {siFacce3D, -1},     {siCurveGenerate, 7}};
    // Phases without a case, such as fiProfilo and fiCurveGenerate, draw only the generated
    // contour lines.
    default: return {{siCurveGenerate, 7}};
    }
}

const char* NomeStrato(StratoInput s)
{
    switch (s) {
    case siAreeMateriale: return "aree";
    case siAreeMaterialeVertici: return "aree+vertici";
    case siPuntiQuotati: return "punti";
    case siPuntiQuotatiSel: return "punti+sel";
    case siCurveLivello: return "curve";
    case siLineeVincolo: return "vincoli";
    case siPosizioni: return "massi";
    case siPosizioniSel: return "massi+sel";
    case siBarriere3D: return "barriere";
    case siBarriere3DVertici: return "barriere+vertici";
    case siFacce3D: return "facce";
    case siElementi: return "elementi";
    case siPennaRossa: return "rosso";
    case siContornoModello: return "contorno";
    case siCurveGenerateDefault: return "generate";
    case siCurveGenerate: return "generate-verdi";
    }
    // The switch has no default, so only a value outside the enum gets here.
    return "?";
}

// ------------------------------------------------------------------------ snap

void PuntoToSnap(cPointR& p, const cOpzGraficheInput& o, cPointR origine)
{
    if (!o.Snap) return;
    // A step of zero or less has no nodes: that coordinate stays.
    if (o.PassoX > 0.0) p.x = origine.x + o.PassoX * roundint((p.x - origine.x) / o.PassoX, 1.0);
    if (o.PassoY > 0.0) p.y = origine.y + o.PassoY * roundint((p.y - origine.y) / o.PassoY, 1.0);
}

// ------------------------------------------------------------------------ phases

void cStatoInput::Inizia(bool piana)
{
    Piana = piana;
    Fase = piana ? fiProfilo : fiPunti;
    // These match GeometriaFase for the starting phase: an open line for the 2D profile, single
    // points for 3D spot heights.
    Geometria = piana ? 1 : 0;
    Modo = miNessuno;
    Vertice = Oggetto = -1;
    InserimentoGriglia = 1;
    // The selection list and switches are emptied, but the model objects' own selected flags are
    // left as they are.
    Selezione.Delete();
    Switch.fill(0);
}

// Phases without a case (fiModello, or any other value) keep the current geometry.
int cStatoInput::GeometriaFase(int fase, bool piana, int attuale)
{
    switch (fase) {
    case fiProfilo: return piana ? 1 : 0;
    case fiPunti: return 0;
    case fiCurveLivello:
    case fiLineeVincolo:
    case fiCurveGenerate: return 1;
    case fiMassi: return 2;
    case fiBarriere:
    case fiMateriali:
    // In 2D a click in these phases enters a single point; in 3D it enters a closed line.
    case fiFacce: return piana ? 0 : 2;
    default: return attuale;
    }
}

bool cStatoInput::CambiaFase(int fase)
{
    // The profile button of a 3D project stands for the spot heights.
    if (fase == fiProfilo && !Piana) fase = fiPunti;
    // The profile-to-spot-height mapping happens before the same-phase test, so in a 3D project
    // pressing the profile button while in fiPunti returns false. An out-of-range phase also
    // changes nothing, not even the selection.
    if (fase < 0 || fase >= kNumeroFasi || fase == Fase) return false;
    Fase = fase;
    Geometria = GeometriaFase(fase, Piana, Geometria);
    // Only these phases drop the active tool; the other phases keep Modo.
    if (fase == fiMassi || fase == fiMateriali || fase == fiFacce) Modo = miNessuno;
    // The picked indices belong to the old phase's lists, so they are reset before anything is
    // selected again.
    Vertice = -1;
    Oggetto = -1;
    // Deseleziona sees the new Fase. In 3D it therefore clears PolMat's flags when the new phase
    // is fiMateriali and Profilo3D's flags otherwise.
    Deseleziona();
    return true;
}

AbilitazioniInput cStatoInput::Abilitazioni(bool mesh, int puntiProfilo) const
{
    AbilitazioniInput a;
    const int f = Fase;
    // The terrain buttons (points, contour lines, faces, constraint lines) are enabled outside the
    // release position, barrier, model and material phases. Generated contour lines also need a
    // mesh.
    const bool terreno = !(f == fiMassi || f == fiBarriere || f == fiModello || f == fiMateriali);
    a.Punti = a.CurveLivello = a.Facce = a.LineeVincolo = terreno;
    a.CurveGenerate = terreno && mesh;
    if (Piana) {
        // The 2D profile phase allows insertion only while the profile has no points: puntiProfilo
        // 0 gives true, 5 gives false.
        if (f == fiProfilo) a.Inserisci = puntiProfilo == 0;
        else a.Inserisci = f != fiMateriali && f != fiModello && f != fiFacce;
    } else {
        a.Inserisci = f != fiModello && f != fiFacce;
    }
    // Example: fiMateriali disables move and delete in 2D but enables them in 3D.
    a.Sposta = a.Cancella = !(f == fiModello || f == fiFacce || f == fiCurveGenerate || (Piana && f == fiMateriali));
    a.Modifica = f != fiFacce && f != fiCurveGenerate;
    a.Spezza = !(f == fiModello || f == fiFacce || f == fiCurveGenerate ||
                 (Piana && (f == fiBarriere || f == fiMateriali)));
    // Copying covers phases 1 to 5 (spot heights through barriers) in both geometries, and
    // materials only in 3D.
    a.Copia = (f >= fiPunti && f <= fiBarriere) || (!Piana && f == fiMateriali);
    a.IntNodo = a.IntEle = f == fiModello;
    a.Specchia = a.Inverti = Piana;
    return a;
}

// ------------------------------------------------------------------------ selection

bool cStatoInput::Contiene(const Lista<int>& l, int i)
{
    for (int k = 0; k < l.count; ++k)
        if (l[k] == i) return true;
    return false;
}

void cStatoInput::Commuta(Lista<int>& l, int i)
{
    // Only the first match is removed, so a list without duplicates stays without them.
    for (int k = 0; k < l.count; ++k)
        if (l[k] == i) {
            l.DelPos(k);
            return;
        }
    l.Add(i);
}

void cStatoInput::Deseleziona()
{
    Selezione.Delete();
    Switch.fill(0);
    // Only the select-all marker -2 is cleared; a picked object index of 0 or more survives.
    if (Oggetto == -2) Oggetto = -1;
    // The profile points' flags are cleared in both geometries; in 3D the phase then decides which
    // other model flags are cleared.
    Profilo.Punti.Selected(0);
    if (Piana) return;
    if (Fase == fiMateriali) PolMat.SetSelected(0);
    else Profilo3D.Selected(0, -1);
}

bool cStatoInput::SelezioneSingola(cPointR c, double tol)
{
    int i = -1;
    const int t = Des.TipoAnalisi;
    if (Piana) {
        switch (Fase) {
        case fiProfilo: {
            double d = 0.0;
            i = Profilo.Punti.GetPunto(c, &d);
            // A point is taken only when the distance GetPunto reports in d is within tol;
            // otherwise nothing is picked.
            if (i >= 0 && d > tol) i = -1;
            break;
        }
        case fiMassi: i = gPosMassi.Contiene(t, c); break;
        case fiBarriere: i = Profilo.GetBarriera(c, &tol); break;
        case fiMateriali: {
            double d = 0.0;
            // In the 2D material phase the picked object is a profile side, which matches the
            // NPoint-1 count in NumeroOggetti.
            i = Profilo.Punti.GetLato(c, &d);
            if (i >= 0 && d > tol) i = -1;
            break;
        }
        default: break;
        }
        if (i < 0) return false;
        // In 2D only the list is toggled; no model flag changes here.
        Commuta(Selezione, i);
        return true;
    }
    switch (Fase) {
    // Spot heights and release positions toggle only the list. The other 3D phases also flip the
    // object's own flag, so the two stay in step.
    case fiPunti: i = Profilo3D.GetPunto(c, tol); break;
    case fiCurveLivello:
        i = Profilo3D.GetCurvaLivello(c, tol);
        if (i >= 0) Profilo3D.CurveLivello[i].Selezionata = Profilo3D.CurveLivello[i].Selezionata ? 0 : 1;
        break;
    case fiLineeVincolo:
        i = Profilo3D.GetLineaVincolo(c, tol);
        if (i >= 0) Profilo3D.LineeVincolo[i].Selected(Profilo3D.LineeVincolo[i].IsSelected() ? 0 : 1);
        break;
    case fiMassi: i = gPosMassi.Contiene(t, c); break;
    case fiBarriere:
        i = Profilo3D.GetBarriera(c, tol);
        if (i >= 0) Profilo3D.Barriere[i].Punti.Selected(Profilo3D.Barriere[i].Punti.IsSelected() ? 0 : 1);
        break;
    case fiModello:
        i = Profilo3D.GetElemento(c);
        if (i >= 0) Profilo3D.Elementi[i].Selezionato = static_cast<int8_t>(Profilo3D.Elementi[i].Selezionato ? 0 : 1);
        break;
    case fiMateriali:
        i = PolMat.GetPoligono(c);
        if (i >= 0) PolMat.Poligoni[static_cast<size_t>(i)].SetSelected(PolMat.Poligoni[static_cast<size_t>(i)].IsSelected() ? 0 : 1);
        break;
    default: break;
    }
    // When nothing is hit, the selection is left untouched.
    if (i < 0) return false;
    Commuta(Selezione, i);
    return true;
}

void cStatoInput::SelezionaPoligono(const cPoligono& pol)
{
    if (Fase == fiMassi) {
        // The release positions inside are toggled one by one: one inside twice stays once.
        Lista<int> dentro;
        gPosMassi.SelPol(Des.TipoAnalisi, &pol, &dentro);
        for (int k = 0; k < dentro.count; ++k) Commuta(Selezione, dentro[k]);
        return;
    }
    // In 2D only the profile, barrier and material phases react; other phases ignore the polygon.
    if (Piana) {
        switch (Fase) {
        case fiProfilo: Profilo.SelPuntiPol(&pol, &Selezione); break;
        case fiBarriere: Profilo.SelBarrierePol(&pol, &Selezione); break;
        case fiMateriali: Profilo.SelMaterialePol(&pol, &Selezione); break;
        default: break;
        }
        return;
    }
    switch (Fase) {
    case fiPunti: Profilo3D.SelPuntiPol(&pol, &Selezione); break;
    case fiCurveLivello: Profilo3D.SelCurveLivelloPol(&pol, &Selezione); break;
    case fiLineeVincolo: Profilo3D.SelLineeVincoloPol(&pol, &Selezione); break;
    case fiBarriere: Profilo3D.SelBarrierePol(&pol, &Selezione); break;
    case fiModello:
        // Elements are selectable only once the mesh has been generated.
        if (Des.MeshGenerata) Profilo3D.SelElementiPol(&pol, &Selezione);
        break;
    case fiMateriali: PolMat.SelMaterialePol(&pol, &Selezione); break;
    default: break;
    }
}

int cStatoInput::NumeroOggetti() const
{
    // Release positions come from the same global list in 2D and 3D.
    if (Fase == fiMassi) return gPosMassi.Count();
    if (Piana) {
        switch (Fase) {
        case fiProfilo: return Profilo.NPoint();
        case fiBarriere: return Profilo.NBarriere();
        // Each side joins two consecutive points: 4 points give 3 sides, and 0 or 1 point give 0.
        case fiMateriali: return std::max(0, Profilo.NPoint() - 1);
        default: return -1;
        }
    }
    switch (Fase) {
    case fiPunti: return Profilo3D.Punti.count;
    case fiCurveLivello: return Profilo3D.CurveLivello.count;
    case fiLineeVincolo: return Profilo3D.LineeVincolo.count;
    case fiBarriere: return Profilo3D.Barriere.count;
    case fiModello: return Profilo3D.Elementi.count;
    case fiMateriali: return PolMat.Count();
    default: return -1;
    }
}

void cStatoInput::SelezionaTutto()
{
    const int n = NumeroOggetti();
    // A phase with no countable list (for example 2D fiPunti) leaves the current selection as it
    // is.
    if (n < 0) return;
    // The list is rebuilt rather than toggled, so after a partial selection each index appears
    // exactly once.
    Selezione.Delete();
    for (int i = 0; i < n; ++i) Selezione.Add(i);
    if (Piana) {
        if (Fase == fiMateriali) {
            Profilo.Punti.Selected(1);
            // Oggetto -2 records that every profile side is selected; Deseleziona resets it to -1.
            Oggetto = -2;
        }
        return;
    }
    switch (Fase) {
    // The codes 2, 3, 5 and 6 are the ones passed for contour lines, constraint lines, barriers
    // and elements. Spot heights get only the index list.
    case fiCurveLivello: Profilo3D.Selected(1, 2); break;
    case fiLineeVincolo: Profilo3D.Selected(1, 3); break;
    case fiBarriere: Profilo3D.Selected(1, 5); break;
    case fiModello: Profilo3D.Selected(1, 6); break;
    case fiMateriali: PolMat.SetSelected(1); break;
    default: break;
    }
}

std::vector<std::string> cStatoInput::NomiFasi()
{
    // Indices 0 to 7 follow the phases up to fiMateriali. Index 8 holds the caption-off view, not
    // fiFacce, and fiCurveGenerate has no entry.
    return {"PROFILO", "PIANO QUOTATO", "CURVE LIVELLO", "LINEE VINCOLO", "MASSI",
            "BARRIERE", "MODELLO", "MATERIALI", "Disattiva"};
}
