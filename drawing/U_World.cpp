/*
 * Maps a 2D drawing onto a window's client area and handles its navigation. SetFormA and SetDim
 * measure the client area and the bars docked on its sides, SetWorldDim and SetWorld set the world
 * rectangle, margins and window extents, and SetDC turns these and the pan into the canvas
 * mapping. Move, Zoom, the zoom window and the drag handlers change only the extents, the pan or
 * the view rectangle and then ask for a repaint, so they reach the canvas only through a later
 * SetDC or SetDCR.
 */
#include "drawing/U_World.h"

#include "geometry/U_Numerici.h"
#include "geometry/U_PointR.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
// One zoom step of an extent: times 1.1 or divided by 1.1, truncated, in exact integer
// arithmetic (1100 / 1.1 is 1000, not 999). Zooming out always grows an extent by at least
// one unit and zooming in never takes it below one, so that a small extent can still change.
int PassoZoom(int e, bool allarga)
{
    // Widening to long long keeps e * 11 from overflowing. For example 5 grown gives 55 / 10 = 5,
    // which is raised to 6, and 1 shrunk gives 10 / 11 = 0, which is raised to 1.
    const long long v = e;
    long long n = allarga ? v * 11 / 10 : v * 10 / 11;
    if (allarga && n <= v) n = v + 1;
    if (!allarga && n < 1) n = 1;
    return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}
} // namespace

WORLD::WORLD() = default;

WORLD::~WORLD()
{
    FontQuote.reset();
    FontTesto.reset();
    for (auto& o : Oggetti) o.reset();
}

void WORLD::Init()
{
    PanX = PanY = 0;
    PuntoTrascina = {};
    for (auto& o : Oggetti) o.reset();
    FontTesto.reset();
    FontQuote.reset();
}

void WORLD::SetFormA(TForm* f)
{
    Form = f;
    SetDim();
}

void WORLD::SetDim()
{
    if (Form == nullptr) return;
    ClientW = Form->ClientWidth();
    ClientH = Form->ClientHeight();
    BarreOrizzontali = BarreVerticali = 0;
    BarreSx = BarreAlto = BarreDx = BarreBasso = 0;
    // Only bars count. A bar's height adds to the top or bottom total and its width to the left or
    // right total; other alignments are ignored.
    for (const TControlloFinestra& c : Form->Controlli()) {
        if (c.ClassName != "TToolBar" && c.ClassName != "TPanel" && c.ClassName != "TCoolBar") continue;
        switch (c.Align) {
        case alTop:
            BarreAlto += c.Height;
            BarreVerticali += c.Height;
            break;
        case alBottom:
            BarreBasso += c.Height;
            BarreVerticali += c.Height;
            break;
        case alLeft:
            BarreSx += c.Width;
            BarreOrizzontali += c.Width;
            break;
        case alRight:
            BarreDx += c.Width;
            BarreOrizzontali += c.Width;
            break;
        default: break;
        }
    }
}

void WORLD::Resize()
{
    PanX = PanY = 0;
    SetDim();
    Ridisegna();
}

TCanvas* WORLD::GetCanvas() const { return Form != nullptr ? Form->GetCanvas() : nullptr; }

void WORLD::Ridisegna()
{
    if (Form != nullptr) Form->Invalidate();
}

void WORLD::SetWorldDim(cPointR pmin, cPointR pmax, double margine)
{
    // The world rectangle is rounded to integers and each margin is a fraction of its extent: x
    // from 0 to 1000 with margine 0.1 gives MargineX 100.
    WXmin = roundl(pmin.x);
    WYmin = roundl(pmin.y);
    WXmax = roundl(pmax.x);
    WYmax = roundl(pmax.y);
    MargineX = roundl((static_cast<double>(WXmax) - WXmin) * margine);
    MargineY = roundl((static_cast<double>(WYmax) - WYmin) * margine);
}

VistaAdattata AdattaVista(TPoint wmin, TPoint wmax, int margineX, int margineY, const TRect* ingombro)
{
    VistaAdattata v{wmin, wmax};
    // The extent is used only when ordered (left ≤ right, bottom ≤ top); the view then grows to
    // cover both rectangles.
    if (ingombro != nullptr && ingombro->left <= ingombro->right && ingombro->bottom <= ingombro->top) {
        v.Min = {std::min(wmin.x, ingombro->left), std::min(wmin.y, ingombro->bottom)};
        v.Max = {std::max(wmax.x, ingombro->right), std::max(wmax.y, ingombro->top)};
    }
    // The margin is added once to the whole span and the sum is clamped to int: x from 0 to 1000
    // with margin 100 gives EstX 1100.
    const auto estensione = [](long long a, long long b, long long m) {
        return static_cast<int>(std::clamp<long long>(b - a + m, INT_MIN, INT_MAX));
    };
    v.EstX = estensione(v.Min.x, v.Max.x, margineX);
    v.EstY = estensione(v.Min.y, v.Max.y, margineY);
    return v;
}

void WORLD::SetWorld()
{
    const VistaAdattata v = AdattaVista({WXmin, WYmin}, {WXmax, WYmax}, MargineX, MargineY,
                                        IngombroNoto ? &Ingombro : nullptr);
    EstX = v.EstX;
    EstY = v.EstY;
    VistaMin = v.Min;
    VistaMax = v.Max;
}

void WORLD::Move(DirMiovi dir)
{
    switch (dir) {
    case 0:
        SetWorld();
        PanX = PanY = 0;
        break;
    // Each step moves by a twentieth of the current extent, for example 55 for EstX 1100.
    case 1: PanX += EstX / 20; break;
    case 2: PanX -= EstX / 20; break;
    case 3: PanY += EstY / 20; break;
    case 4: PanY -= EstY / 20; break;
    default: break;
    }
    Ridisegna();
}

void WORLD::ScalaEstensioni(bool allarga)
{
    EstX = PassoZoom(EstX, allarga);
    EstY = PassoZoom(EstY, allarga);
}

void WORLD::Zoom(DirZoom dir)
{
    // 1 grows the extents, so more of the world is visible, and 0 shrinks them; any other value
    // only repaints.
    if (dir == 1) ScalaEstensioni(true);
    else if (dir == 0) ScalaEstensioni(false);
    Ridisegna();
}

void WORLD::SetDC(TCanvas* c)
{
    if (c == nullptr) c = GetCanvas();
    if (c == nullptr) return;
    const int W = ClientW, H = ClientH;
    // The isotropic mapping keeps one scale on both axes, and the negative vertical extent makes
    // logical y grow upwards.
    c->SetMapMode(MM_ISOTROPIC);
    c->SetWindowExtEx(EstX, EstY);
    c->SetViewportExtEx(W - BarreOrizzontali, -(H - BarreVerticali));

    TPoint br{W - BarreDx, H - BarreBasso};
    TPoint tl{BarreSx, BarreAlto};
    // With double buffering, the top left of the area is device (0, 0) rather than the bar corner.
    if (Form != nullptr && Form->DoubleBuffered()) tl = {0, 0};
    br = c->DPtoLP(br);
    tl = c->DPtoLP(tl);
    const TPoint centro{(tl.x + br.x) / 2, (tl.y + br.y) / 2};

    // The origin is chosen so that the logical point at the view centre minus the pan lands on the
    // centre of the drawing area. With pan 0, the middle of VistaMin..VistaMax is shown in the
    // middle.
    const TPoint o{centro.x + PanX - (VistaMin.x + VistaMax.x) / 2, centro.y + PanY - (VistaMin.y + VistaMax.y) / 2};
    OrigineViewport = c->LPtoDP(o);
    c->SetViewportOrgEx(OrigineViewport.x, OrigineViewport.y);

    VisibileAltoSx = c->DPtoLP(TPoint{BarreSx, BarreAlto});
    VisibileBassoDx = c->DPtoLP(TPoint{W - BarreDx, H - BarreBasso});
}

void WORLD::SetDCR(TRect r, TCanvas* c)
{
    if (c == nullptr) c = GetCanvas();
    if (c == nullptr) return;
    // Anisotropic: the extents fill r.right by r.bottom pixels with separate scales, and the
    // logical origin sits at r's left edge, half way down.
    c->SetMapMode(MM_ANISOTROPIC);
    c->SetWindowExtEx(EstX, EstY);
    c->SetViewportExtEx(r.right, -r.bottom);
    OrigineViewport = {r.left, (r.top + r.bottom) / 2};
    c->SetViewportOrgEx(OrigineViewport.x, OrigineViewport.y);
}

// ---------------------------------------------------------------------------------------------
// Zoom window

void WORLD::DisegnaBanda(TCanvas* c)
{
    // R2_NOT inverts pixels, so drawing the same rectangle twice restores the screen, and the
    // clear brush draws only the outline. The raster op and the brush style are put back
    // afterwards.
    const int rop = c->SetROP2(R2_NOT);
    const TBrushStyle stile = c->Brush->Style;
    c->Brush->Style = bsClear;
    c->Rectangle(Banda1.x, Banda1.y, Banda2.x, Banda2.y);
    c->Brush->Style = stile;
    c->SetROP2(rop);
}

void WORLD::InitZoomF(int x, int y)
{
    BandaAttiva = 1;
    TPoint p{x, y};
    // Without a canvas, the corner stays in device units.
    if (TCanvas* c = GetCanvas()) p = c->DPtoLP(p);
    Banda1 = Banda2 = p;
}

void WORLD::ZoomFinestra(TPoint p)
{
    TCanvas* c = GetCanvas();
    // Erases the band at the old corner, then draws it at the new one.
    if (c != nullptr) DisegnaBanda(c);
    Banda2 = p;
    if (c != nullptr) DisegnaBanda(c);
}

void WORLD::EndZoomFinestra(TPoint p)
{
    BandaRichiesta = 0;
    BandaAttiva = 0;
    if (Form != nullptr) Form->CursoreNormale();
    Banda2 = p;
    // Draws once more at the final corner, which removes the band when p is the last corner passed
    // to ZoomFinestra.
    if (TCanvas* c = GetCanvas()) DisegnaBanda(c);
    ImpostaVistaFinestra();
    Ridisegna();
}

void WORLD::ImpostaVistaFinestra()
{
    // Normalises the corners so that Banda1 is the minimum and Banda2 the maximum, whichever way
    // the drag went.
    const TPoint a{std::min(Banda1.x, Banda2.x), std::min(Banda1.y, Banda2.y)};
    const TPoint b{std::max(Banda1.x, Banda2.x), std::max(Banda1.y, Banda2.y)};
    Banda1 = a;
    Banda2 = b;
    VistaMax = b;
    VistaMin = a;
    // A band without area (a click) keeps a usable mapping.
    EstX = std::max(b.x - a.x, 1);
    EstY = std::max(b.y - a.y, 1);
    PanX = PanY = 0;
}

// ---------------------------------------------------------------------------------------------
// Drag navigation

void WORLD::Trascina(int x, int y, TPoint p)
{
    // The last drag point is kept in device units and converted with the mapping in force now. The
    // pan grows by the logical distance from it to p.
    TPoint d = PuntoTrascina;
    if (TCanvas* c = GetCanvas()) d = c->DPtoLP(d);
    PanX += p.x - d.x;
    PanY += p.y - d.y;
    PuntoTrascina = {x, y};
    Ridisegna();
}

void WORLD::InitSpostamentoDinamico(int x, int y)
{
    PuntoTrascina = {x, y};
    ModoTrascina = ModoPan ? 1 : 2;
}

void WORLD::SpostamentoDinamico(int x, int y, TPoint p) { Trascina(x, y, p); }

int WORLD::InitMoveZoom(TMouseButton b, int x, int y)
{
    // A middle-button press arms panning, which stays armed until EndMoveZoom runs without
    // mantieniPan. A requested zoom window takes precedence over drags. Returns 1 when the press
    // is handled.
    if (b == mbMiddle) ModoPan = 1;
    if (BandaRichiesta) {
        InitZoomF(x, y);
        return 1;
    }
    if (ModoPan || ModoZoom) {
        PuntoTrascina = {x, y};
        ModoTrascina = ModoPan ? 1 : 2;
        return 1;
    }
    return 0;
}

int WORLD::MoveZoom(int x, int y, TPoint p)
{
    if (BandaAttiva) {
        ZoomFinestra(p);
        return 1;
    }
    if (ModoTrascina == 2) {
        // Zoom moves in steps of 20 pixels of vertical drag: dragging down grows the extents and
        // dragging up shrinks them. A move from y 100 to 125 makes one step, and 125 becomes the
        // reference.
        if (std::abs(y - PuntoTrascina.y) >= 20) {
            ScalaEstensioni(y >= PuntoTrascina.y);
            Ridisegna();
            PuntoTrascina.y = y;
        }
        return 1;
    }
    if (ModoTrascina == 1) {
        Trascina(x, y, p);
        return 1;
    }
    return 0;
}

int WORLD::EndMoveZoom(bool mantieniPan, TPoint p)
{
    // Drags are ended before a zoom window. A dynamic zoom keeps ModoPan; a pan clears it unless
    // mantieniPan is set.
    if (ModoTrascina == 2) {
        ModoTrascina = 0;
        Ridisegna();
        return 1;
    }
    if (ModoTrascina == 1) {
        ModoTrascina = 0;
        if (!mantieniPan) ModoPan = 0;
        Ridisegna();
        return 1;
    }
    if (BandaAttiva) {
        EndZoomFinestra(p);
        return 1;
    }
    return 0;
}
