#pragma once
// VSOpenGL: the OpenGL view engine of a window. It holds the view (VistaGL: viewport, volume,
// rotations, presets, zoom) and hands it to GL: projection, frame start, zoom-window rectangle,
// axes, limits box, and the quadric wrappers on its own quadric.
//
// The context is the one of the window's QOpenGLWidget: Open takes it once the widget has
// created it, Close lets it go. A copy carries the view only: it is not open and owns no
// quadric, so nothing is ever released twice.

#include "drawing/U_VistaGL.h"

#include <QPointer>

class GLUquadric;
class QOpenGLContext;
class QOpenGLWidget;

class VSOpenGL : public VistaGL {
public:
    QPointer<QOpenGLWidget> finestra;     // window the context belongs to (not owned)
    QPointer<QOpenGLContext> contesto;    // its GL context (owned by the window)
    int32_t contestoProprio = 1;          // Close lets go of the context only when 1
    GLUquadric* quadrica = nullptr;       // quadric of the member wrappers (owned)

    VSOpenGL() = default;
    VSOpenGL(const VSOpenGL& o);
    VSOpenGL& operator=(const VSOpenGL& o);
    ~VSOpenGL();
    // Forgets the window, then Close.
    void Delete();

    // ------------------------------------------------------------ context
    // Takes the context of the window (created by the widget) and makes it current; 1 on
    // success, 0 with a message otherwise.
    int Open(QOpenGLWidget* w);
    // Lets go of the context (done current when it is current here).
    void Close();
    // Makes the context current; on failure a message, and the context stays as it was.
    bool SetCurrentContext();
    // The pixel format from the classic flags, set on the window before its context exists;
    // 0 when there is no window or its context already exists.
    int SetPixelFormatDescriptor(unsigned long flags);
    // The quadric of the member wrappers, created when missing.
    GLUquadric* CreaQuadrica();

    // ------------------------------------------------------------ projection and view
    // GL_PROJECTION identity, the volume, then GL_MODELVIEW identity.
    void SettaVista();
    // Multiplies the current matrix by the projection only.
    void SettaVolume();
    // Viewport and volume from the drawing limits, the margins and the zoom factor.
    void ResizeGlScene();
    // Zoom factor 1, the volume, view centre at the centre of the drawing limits.
    void ZoomTutto();
    void SettaRotazioni();
    void SetTelecamera();
    // Starts a frame: clear, lighting, the zoom window, the model transform.
    void InitGraficaGL();
    // The zoom-window corners in view units and its rectangle.
    void Disegna_Zoom_Finestra();

    // ------------------------------------------------------------ drawing
    void DisegnaAssi(double lunghezza);
    void DisegnaLimiti2D();
    void DisegnaLimiti3D();
    // Opaque red segment of width 1 (the third argument is not used).
    void GLLinea(cPoint3D a, cPoint3D b, double);
    void GLSfera(float raggio, int solido, int fette, int pile);
    void GLCilindro(float raggio, float altezza, int solido);
    void GLCono(float raggio, float altezza, int solido, int fette, int pile);
    void GLDisco(float raggio, int solido);
    void GLDiscoParziale(float interno, float esterno, float inizio, float ampiezza, int solido, int fette,
                         int anelli);

protected:
    // Draw style of the member quadric; false when it cannot be made.
    bool StileQuadrica(int solido);
    void RilasciaQuadrica();
};
