#pragma once
// WORLD: the mapping of a 2D window's drawing onto its client area (isotropic, y upwards,
// centred on the current view, leaving out the bars docked on the window's sides), with pan
// and zoom, and the interactive navigation of the 2D windows (fit, step pans and zooms, zoom
// window, drag to pan, vertical drag to zoom).

#include "platform/U_Canvas.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class cPointR;

enum TAlign { alNone = 0, alTop = 1, alBottom = 2, alLeft = 3, alRight = 4, alClient = 5, alCustom = 6 };
enum TMouseButton { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

// One direct child control of a window, as the mapping sees it. Bars are the controls whose
// class name is "TToolBar", "TPanel" or "TCoolBar".
struct TControlloFinestra {
    std::string ClassName;
    TAlign Align = alNone;
    int Width = 0;
    int Height = 0;
};

// What the mapping needs of the window it maps; the window implements it.
class TForm {
public:
    virtual ~TForm() = default;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    virtual std::vector<TControlloFinestra> Controlli() const = 0;
    // The window's canvas (for conversions and rubber bands).
    virtual TCanvas* GetCanvas() = 0;
    // Asks for a repaint.
    virtual void Invalidate() = 0;
    // The default mouse cursor again.
    virtual void CursoreNormale() = 0;
    // True when the window paints into an off-screen image of its drawing area.
    virtual bool DoubleBuffered() const = 0;
};

// A further drawing object handed to the mapping to own.
class OggettoWorld {
public:
    virtual ~OggettoWorld() = default;
};

// The view of a fit: the world rectangle grown to take in the extent of what is drawn around it
// (axis labels, legends; none when ingombro is null or empty), and the window extents, which
// add the margins to that view.
struct VistaAdattata {
    TPoint Min{}, Max{};
    int EstX = 0, EstY = 0;
    friend bool operator==(const VistaAdattata&, const VistaAdattata&) = default;
};
VistaAdattata AdattaVista(TPoint wmin, TPoint wmax, int margineX, int margineY, const TRect* ingombro);

// Pan steps: 0 fit to the whole world, 1 pan x + extent/20, 2 pan x - extent/20,
// 3 pan y + extent/20, 4 pan y - extent/20.
using DirMiovi = int;
// 1 shows more of the world (extents times 1.1), 0 less (divided by 1.1).
using DirZoom = int;

class WORLD {
public:
    WORLD();
    ~WORLD();
    WORLD(const WORLD&) = delete;
    WORLD& operator=(const WORLD&) = delete;

    TForm* Form = nullptr;
    int BarreOrizzontali = 0; // total width of the bars docked left and right
    int BarreVerticali = 0;   // total height of the bars docked top and bottom
    int BarreSx = 0, BarreAlto = 0, BarreDx = 0, BarreBasso = 0;
    int ClientW = 0, ClientH = 0;
    TPoint OrigineViewport{};
    TPoint VisibileAltoSx{}, VisibileBassoDx{}; // logical corners of the drawing area
    int MargineX = 0, MargineY = 0;
    int EstX = 0, EstY = 0; // window extents
    int PanX = 0, PanY = 0;
    TPoint Banda1{}, Banda2{}; // zoom-window corners (logical)
    TPoint VistaMax{}, VistaMin{};
    TPoint PuntoTrascina{};    // device point of the last drag event
    int BandaAttiva = 0;
    int ModoTrascina = 0;      // 0 none, 1 panning, 2 dynamic zoom
    int BandaRichiesta = 0;
    int ModoPan = 0;
    int ModoZoom = 0;
    int Modo = 0;
    int TipoDisegno = 0;       // the owner's current view
    int WXmin = 0, WXmax = 0, WYmin = 0, WYmax = 0; // world rectangle, logical units
    // The extent of what the owner draws, also around the world rectangle (logical units: left
    // and right its x range, bottom and top its y range, top the larger); a fit shows it too.
    // Unknown while IngombroNoto is false.
    bool IngombroNoto = false;
    TRect Ingombro{};
    std::array<std::unique_ptr<OggettoWorld>, 5> Oggetti;
    std::unique_ptr<TFont> FontTesto;
    std::unique_ptr<TFont> FontQuote;

    // Clears the pan, the drag point and releases the owned objects and fonts.
    void Init();
    void SetFormA(TForm* f);
    void SetDim();
    void Resize();
    void SetModo(int m) { Modo = m; }
    TCanvas* GetCanvas() const;

    void SetWorldDim(cPointR pmin, cPointR pmax, double margine);
    // Fits the view to the world rectangle and the drawing's extent (AdattaVista).
    void SetWorld();
    void Move(DirMiovi dir);
    void Zoom(DirZoom dir);
    void SetDC(TCanvas* c = nullptr);
    void SetDCR(TRect r, TCanvas* c = nullptr);

    void InitZoomF(int x, int y);
    void ZoomFinestra(TPoint p);
    void EndZoomFinestra(TPoint p);
    void ImpostaVistaFinestra();

    void InitSpostamentoDinamico(int x, int y);
    void SpostamentoDinamico(int x, int y, TPoint p);
    int InitMoveZoom(TMouseButton b, int x, int y);
    int MoveZoom(int x, int y, TPoint p);
    int EndMoveZoom(bool mantieniPan, TPoint p);

private:
    void Ridisegna();
    void DisegnaBanda(TCanvas* c);
    void ScalaEstensioni(bool allarga);
    void Trascina(int x, int y, TPoint p);
};
