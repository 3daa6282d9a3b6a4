#pragma once
// Helpers of the GL tests: a shown GL window with its drawing engine, frames read back as
// images, and the primitives GL emits in feedback mode.

#include "drawing/gl/U_WOpenGL.h"
#include "drawing/gl/U_WidgetGL.h"

#include <QImage>

#include <functional>
#include <memory>
#include <vector>

// A GL window of the given size, shown, with its context created and the engine open on it.
// The frame drawn by grabFramebuffer is the hook `scena` inside the engine's frame start.
class FinestraGL {
public:
    explicit FinestraGL(int larghezza = 200, int altezza = 200);
    ~FinestraGL();

    std::unique_ptr<VSWidgetGL> widget;
    WOpenGL gl;
    std::function<void()> scena;
    int inizializzazioni = 0;

    // The GL state of the 3D view: depth test, blending, smooth shading, no lighting.
    void StatoGL();
    // Sizes the viewport to the widget, sets the limits and fits the view of the type.
    void Inquadra(TipoVista tipo, cPoint3D pmin, cPoint3D pmax);
    // Renders a frame and reads it back.
    QImage Fotografa();
    // Makes the context current for direct GL calls (the frame's matrices in place, the
    // buffers cleared).
    void Corrente();
    // Draws the frame with the context current and leaves it there (depth buffer included).
    void Ridisegna();
};

// What GL emitted in feedback mode, in window coordinates (y from the bottom).
struct FeedbackGL {
    struct Linea {
        cPoint3D a, b;
        float colore[4]; // of the first vertex
    };
    struct Triangolo {
        cPoint3D v[3];
        float colore[4];
    };
    std::vector<Linea> linee;
    std::vector<Triangolo> triangoli;
};

// Runs the drawing in feedback mode with the current matrices.
FeedbackGL Feedback(const std::function<void()>& disegno);

// Selection records: names of each hit, nearest depth first in the buffer order.
struct Colpo {
    unsigned int zmin = 0, zmax = 0;
    std::vector<unsigned int> nomi;
};
std::vector<Colpo> LeggiColpi(const unsigned int* buffer, int colpi);

// Pixels of the image that satisfy the test, as their bounding box (empty when none).
QRect Riquadro(const QImage& img, const std::function<bool(QRgb)>& test);
bool Rosso(QRgb c);
bool Nero(QRgb c);

// The pixel (y downwards) under a model point in the current frame.
QPoint Pixel(WOpenGL& gl, const cPoint3D& p);
// The 0x00BBGGRR colour of GL's RGBA floats.
TColor ColoreGL(const float* rgba);
// The names of every hit of a selection at the pixel of a model point, the drawing done by
// disegna.
std::vector<unsigned int> NomiSotto(FinestraGL& f, const cPoint3D& p, const std::function<void()>& disegna);
