/*
 * Draws the graphic input window's content on a VS_Dxf surface. DisegnaInput fills the work-area
 * rectangle with the section background and adds the grid. For a 2D profile it then draws the
 * profile objects through Disegna2D. For the 3D model it draws the layers that StratiFase3D lists
 * for the phase, each gated by its OpzVis flag. It ends with the numbering and the captions.
 * Coordinates are world units multiplied by the shared status scale, and every object is read from
 * the global project data.
 */
#include "graphics/input/U_DisegnoInput.h"

#include "drawing/U_Didascalia.h"
#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "drawing/U_Quote.h"
#include "graphics/input/U_StatoInput.h"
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

#include <cmath>

namespace {

constexpr TColor kRosso = 0x0000FF;
constexpr TColor kVerde = 0x008000;

double Scala() { return status.Scala; }

// A negative flag marks a layer with no visibility option, which is always drawn.
bool Mostra(int flag) { return flag < 0 || OpzVis[flag] != 0; }

void CurveGenerate(VS_Dxf* d, double s, const TColor* colore)
{
    for (int i = 0; i < CurveLivPQ.count; ++i) CurveLivPQ[i].Disegna(d, s, colore);
}

void Strato(VS_Dxf* d, const cStatoInput& st, StratoInput strato)
{
    const double s = Scala();
    const int t = Des.TipoAnalisi;
    // Vertex marks are drawn only in the moving, deleting and splitting modes.
    const bool vertici = st.Modo == miSposta || st.Modo == miCancella || st.Modo == miSpezza;
    // The selection is handed on as a mutable pointer because that is the type the draw calls
    // take; it is only passed through here.
    Lista<int>* sel = const_cast<Lista<int>*>(&st.Selezione);
    switch (strato) {
    case siAreeMateriale: PolMat.Disegna(d, s, 0); break;
    case siAreeMaterialeVertici: PolMat.Disegna(d, s, vertici ? 1 : 0); break;
    case siPuntiQuotati: Profilo3D.DisegnaPunti(d, s, nullptr, 0); break;
    case siPuntiQuotatiSel: Profilo3D.DisegnaPunti(d, s, sel, 1); break;
    case siCurveLivello: Profilo3D.DisegnaCurveLivello(d, s, 1); break;
    case siLineeVincolo: Profilo3D.DisegnaLineeVincolo(d, s); break;
    case siPosizioni: gPosMassi.Disegna(d, s, t, nullptr); break;
    case siPosizioniSel: gPosMassi.Disegna(d, s, t, sel); break;
    case siBarriere3D: Profilo3D.DisegnaBarriere(d, s, 0); break;
    case siBarriere3DVertici: Profilo3D.DisegnaBarriere(d, s, vertici ? 1 : 0); break;
    case siFacce3D: Profilo3D.DisegnaFacce3D(d, s, 1); break;
    case siElementi:
        // Elements exist only after the mesh has been generated.
        if (!Des.MeshGenerata) break;
        Profilo3D.DisegnaElementi(d, s, nullptr, OpzGInput.Filla);
        Profilo3D.DisegnaCurveLivelloEla(d, s);
        break;
    // This layer draws nothing itself: it sets the pen used by the layers that follow it in the
    // list.
    case siPennaRossa: SetPen(d, kRosso, psSolid, 0, 0); break;
    case siContornoModello:
        if (Des.MeshGenerata) Profilo3D.Contorno.DisegnaContorno(d, s);
        break;
    case siCurveGenerateDefault: CurveGenerate(d, s, nullptr); break;
    // The braces scope the local colour, whose address is valid only during the call.
    case siCurveGenerate: {
        const TColor verde = kVerde;
        CurveGenerate(d, s, &verde);
        break;
    }
    }
}

void Disegna2D(VS_Dxf* d, const cStatoInput& st)
{
    const double s = Scala();
    const int t = Des.TipoAnalisi;
    Lista<int>* sel = const_cast<Lista<int>*>(&st.Selezione);
    const int fill = OpzGInput.Filla;
    switch (st.Fase) {
    case fiProfilo:
        // When Oggetto is -2 (which CiSonoSelezionati counts as a selection), the profile is drawn
        // with mode 1 instead of 0.
        Profilo.Disegna(d, s, st.Oggetto == -2 ? 1 : 0, fill);
        gPosMassi.Disegna(d, s, t, nullptr);
        Profilo.DisegnaBarriere(d, s, nullptr);
        break;
    case fiMassi:
        Profilo.Disegna(d, s, 0, fill);
        gPosMassi.Disegna(d, s, t, sel);
        Profilo.DisegnaBarriere(d, s, nullptr);
        break;
    case fiBarriere:
        Profilo.Disegna(d, s, 0, fill);
        gPosMassi.Disegna(d, s, t, nullptr);
        Profilo.DisegnaBarriere(d, s, sel);
        break;
    case fiMateriali:
        Profilo.Disegna(d, s, 0, fill);
        gPosMassi.Disegna(d, s, t, nullptr);
        Profilo.DisegnaBarriere(d, s, nullptr);
        break;
    // The other phases draw no objects in the 2D view.
    default: break;
    }
}

} // namespace

void DisegnaGriglia(VS_Dxf* d, const cOpzGraficheInput& o, int tipo)
{
    if (d == nullptr || d->canvas == nullptr || !o.Griglia) return;
    // The negated tests also reject NaN steps.
    if (!(o.PassoX > 0.0) || !(o.PassoY > 0.0)) return;
    const double s = Scala();
    const cPointR dim = Est.Dim();
    // The number of steps across the area, for example a width of 100 with a step of 7.5 gives
    // 13.33, so nx is 13.
    const double fx = dim.x / o.PassoX, fy = dim.y / o.PassoY;
    // This guards the cast to long, which is undefined for infinite or NaN values.
    if (!std::isfinite(fx) || !std::isfinite(fy)) return;
    const long nx = static_cast<long>(fx), ny = static_cast<long>(fy);
    const double x0 = Est.Min.x, y0 = Est.Min.y;
    TCanvas* c = d->canvas;
    // Dot grid: nodes lie at Min plus i or k steps for i < nx and k < ny. With a width of 100 and
    // a step of 25, nx is 4 and the dots fall at 0, 25, 50 and 75 from the left, so the right and
    // top edges get none.
    if (tipo == 1) {
        if (nx < 1) return;
        // The pen colour is saved and restored so the dots leave the callers' pen as it was.
        const TColor penna = c->Pen->Color;
        c->Pen->Color = clBlack;
        for (long i = 0; i < nx; ++i)
            for (long k = 0; k < ny; ++k) {
                // Each dot is a one-pixel segment at the world point times the scale, drawn
                // straight on the canvas.
                const int x = static_cast<int>((x0 + static_cast<double>(i) * o.PassoX) * s);
                const int y = static_cast<int>((y0 + static_cast<double>(k) * o.PassoY) * s);
                c->MoveTo(x, y);
                c->LineTo(x + 1, y);
            }
        c->Pen->Color = penna;
        return;
    }
    // Line grid: the loops start at 1 and stop before nx, so with nx 4 only the three inner lines
    // at 25, 50 and 75 are drawn.
    SetPen(d, static_cast<TColor>(o.ColoreGriglia), psDot, 0, 0);
    SetBrush(d, clWhite, bsClear, 0);
    for (long i = 1; i < nx; ++i) {
        const double x = x0 + static_cast<double>(i) * o.PassoX;
        d->Line(cPointR(x, Est.Min.y), cPointR(x, Est.Max.y), s);
    }
    for (long k = 1; k < ny; ++k) {
        const double y = y0 + static_cast<double>(k) * o.PassoY;
        d->Line(cPointR(Est.Min.x, y), cPointR(Est.Max.x, y), s);
    }
    // The pen goes back to solid black for the drawing that follows.
    SetPen(d, clBlack, psSolid, 0, 0);
}

void QuotaInput(VS_Dxf* d, const cStatoInput& st)
{
    if (d == nullptr || d->canvas == nullptr) return;
    const double s = Scala();
    // Text is drawn with a transparent background so the numbers don't paint boxes over the
    // drawing.
    d->canvas->SetBkMode(TRANSPARENT);
    // Without a text font on the surface, the canvas keeps its current font.
    if (d->FontTesto != nullptr) *d->canvas->Font = *d->FontTesto;
    switch (st.Fase) {
    case fiProfilo: Profilo.Punti.QuotaVertici(d, s, 2, cPointR(0.0, 0.0)); break;
    case fiPunti: Profilo3D.NumeraPianoQuotato(d, s); break;
    case fiCurveLivello: Profilo3D.NumeraCurveLivello(d, s); break;
    case fiLineeVincolo: Profilo3D.NumeraLineeVincolo(d, s); break;
    case fiMassi: gPosMassi.Quota(d, s, Des.TipoAnalisi); break;
    case fiBarriere:
        // Piana selects the 2D profile's barriers; otherwise the 3D model's barriers are used.
        if (st.Piana) Profilo.QuotaBarriere(d, s);
        else Profilo3D.QuotaBarriere(d, s);
        break;
    case fiModello: Profilo3D.NumeraElementi(d, s, d->FontTesto); break;
    case fiMateriali:
        if (st.Piana) Profilo.QuotaMateriali(d, s);
        else PolMat.Quota(d, s);
        break;
    default: break;
    }
}

void SegnaVerticiSelezionati(VS_Dxf* d, const cStatoInput& st)
{
    // Marks are drawn only in the 2D profile phase.
    if (!st.Piana || st.Fase != fiProfilo) return;
    for (int k = 0; k < st.Selezione.count; ++k) {
        const int i = st.Selezione[k];
        // Indices outside the current profile are skipped.
        if (i >= 0 && i < Profilo.NPoint()) Profilo.DisegnaPunto(d, Scala(), i, 1);
    }
}

void SegnaTratto(VS_Dxf* d, const cStatoInput& st)
{
    if (!st.Piana || st.Fase != fiMateriali) return;
    SetPen(d, clBlack, psSolid, 0, 0);
    for (int k = 0; k < st.Selezione.count; ++k) {
        const int i = st.Selezione[k];
        // Segment i needs vertex i + 1, so the last vertex starts no segment.
        if (i >= 0 && i + 1 < Profilo.NPoint()) Profilo.DisegnaTratto(d, Scala(), i, 1);
    }
}

void DisegnaInput(VS_Dxf* d, const cStatoInput& st, const double* scalaDidascalie)
{
    if (d == nullptr) return;
    const double s = Scala();
    // The order is background, grid, objects, numbers, captions: each later layer draws over the
    // earlier ones.
    DisegnaRettangolo(d, Est.Min, Est.Max, s, OpzGOutput.ColoreSfondoSezione);
    DisegnaGriglia(d, OpzGInput, OpzGInput.TipoGriglia);
    if (st.Piana) {
        Disegna2D(d, st);
    } else {
        for (const LivelloInput& l : StratiFase3D(st.Fase))
            if (Mostra(l.flag)) Strato(d, st, l.strato);
    }
    if (OpzGInput.Numera) QuotaInput(d, st);
    // Captions are written only when there is a canvas.
    if (LDida.count > 0 && d->canvas != nullptr)
        ScriviDidascalie(d, LDida, st.Fase, -1, scalaDidascalie, -1, -1, -2, 0);
}
