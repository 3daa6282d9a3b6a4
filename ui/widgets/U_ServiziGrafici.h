#pragma once
// What the graphic windows offer to the other windows. A graphic window offers its services while
// it is open and withdraws them when it closes; the lists, forms and result windows ask the
// service, never the window, and include no graphic window's header. A request made while no
// window offers the service does nothing.

#include <functional>

class VS_Dxf;

// A drawing made over a window's picture with the window's mapping (a highlight, an outline); it
// lasts until the window's next redraw.
using DisegnoSopra = std::function<void(VS_Dxf* d)>;

// The graphic input window: the lists and the profile table mark their current item on it.
class ServiziInputGrafico {
public:
    virtual ~ServiziInputGrafico() = default;
    // Draws over the drawing of the active phase.
    virtual void Evidenzia(const DisegnoSopra& disegno) = 0;
    // Marks profile vertices a and b (negative: none) with signs segnoA and segnoB.
    virtual void SegnaVertice(int a, int b, int segnoA, int segnoB) = 0;
    // Draws the active phase again, as the model's selection flags now are.
    virtual void Rinfresca() = 0;
};

// The 2D results window: the element and section tables mark their rows on it.
class ServiziGrafica2D {
public:
    virtual ~ServiziGrafica2D() = default;
    // Draws over the picture while the window is shown; nothing while it is hidden.
    virtual void Evidenzia(const DisegnoSopra& disegno) = 0;
    // Redraws the picture while the window is shown (the highlights go).
    virtual void Rinfresca() = 0;
};

// Kind of an object picked or highlighted in the 3D view.
enum TipoOggetto : int {
    OggettoNessuno = -1,
    OggettoElemento = 0,
    OggettoArco = 1,
    OggettoBarriera = 3,
    OggettoSezione = 4,
};

// The 3D results window: the result tables highlight their object in the scene.
class ServiziGrafica3D {
public:
    virtual ~ServiziGrafica3D() = default;
    // The active document window.
    virtual bool Attiva() const = 0;
    // Highlights one object (a TipoOggetto and its index); index -1 removes the highlight.
    virtual void EvidenziaOggetto(int tipo, int indice) = 0;
    // Draws the model again (the selected elements in red) and repaints the scene.
    virtual void RidisegnaModello() = 0;
};

// Offers a window's services (replacing those offered before) and withdraws them; a withdrawal
// of services that are not the ones offered changes nothing.
void OffriServizi(ServiziInputGrafico* s);
void RitiraServizi(ServiziInputGrafico* s);
void OffriServizi(ServiziGrafica2D* s);
void RitiraServizi(ServiziGrafica2D* s);
void OffriServizi(ServiziGrafica3D* s);
void RitiraServizi(ServiziGrafica3D* s);

// The services offered, null while no window offers them.
ServiziInputGrafico* ServizioInputGrafico();
ServiziGrafica2D* ServizioGrafica2D();
ServiziGrafica3D* ServizioGrafica3D();
