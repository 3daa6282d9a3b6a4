/*
 * Binds the view to the GL context of a QOpenGLWidget and turns the VistaGL state into GL calls:
 * the projection, the per-frame model transform, the zoom-window rectangle, the axes, the limits
 * box and the quadric primitives. Open must succeed before anything is drawn. Close acts only
 * while contestoProprio is 1. ResizeGlScene or ZoomTutto compute the viewport and volume and load
 * both matrices, and InitGraficaGL then starts each frame on that projection. All quadric wrappers
 * share one quadric, created on first use and freed by the destructor.
 */
#include "drawing/gl/U_VSOpenGL.h"

#include "drawing/gl/U_PrimitiveGL.h"
#include "platform/U_Messaggi.h"

#include <QOpenGLContext>
#include <QOpenGLWidget>

#include <GL/gl.h>
#include <GL/glu.h>

// finestra, contesto and quadrica are left at their defaults, so the copy is not open and cannot
// free the source's quadric.
VSOpenGL::VSOpenGL(const VSOpenGL& o) : VistaGL(o), contestoProprio(o.contestoProprio) {}

VSOpenGL& VSOpenGL::operator=(const VSOpenGL& o)
{
    if (this == &o) return *this;
    // The window is forgotten first, so Close calls doneCurrent on the context itself rather than
    // through the widget; the target keeps its own quadric.
    finestra = nullptr;
    Close();
    VistaGL::operator=(o);
    contestoProprio = o.contestoProprio;
    return *this;
}

VSOpenGL::~VSOpenGL()
{
    Delete();
    RilasciaQuadrica();
}

void VSOpenGL::Delete()
{
    finestra = nullptr;
    Close();
}

int VSOpenGL::Open(QOpenGLWidget* w)
{
    // The window is stored even when a check fails; every failure calls Close, which lets go of a
    // context taken by an earlier Open.
    finestra = w;
    if (!w) {
        Close();
        VSShowMessage("Impossibile creare il GL Device Context");
        return 0;
    }
    QOpenGLContext* c = w->context();
    if (!c || !c->isValid()) {
        Close();
        VSShowMessage("Impossibile creare il GL Rendering Context");
        return 0;
    }
    // The drawing is GL 1.x: a core-profile context cannot run it.
    if (c->format().profile() == QSurfaceFormat::CoreProfile) {
        Close();
        VSShowMessage("Impossibile scegliere il PixelFormat");
        return 0;
    }
    // makeCurrent alone does not report failure, so the current context is compared with the
    // widget's own.
    w->makeCurrent();
    if (QOpenGLContext::currentContext() != c) {
        Close();
        VSShowMessage("Impossibile attivare il GL Rendering Context");
        return 0;
    }
    // contesto is set only after every check has passed; on failure it stays as Close left it.
    contesto = c;
    return 1;
}

void VSOpenGL::Close()
{
    // With any other value Close does nothing, and contesto keeps pointing at the context.
    if (contestoProprio != 1) return;
    if (contesto && QOpenGLContext::currentContext() == contesto) {
        if (finestra)
            finestra->doneCurrent();
        else
            contesto->doneCurrent();
    }
    contesto = nullptr;
}

bool VSOpenGL::SetCurrentContext()
{
    // The comparison also fails when the window's context is no longer the one Open took.
    if (finestra && contesto) {
        finestra->makeCurrent();
        if (QOpenGLContext::currentContext() == contesto) return true;
    }
    VSShowMessage("Impossibile attivare il GL Rendering Context");
    return false;
}

int VSOpenGL::SetPixelFormatDescriptor(unsigned long flags)
{
    // A surface format takes effect only before the widget creates its context. Only bit 0x1 is
    // read: flags 0x1 gives double buffering, 0x0 single buffering.
    if (!finestra || finestra->context()) return 0;
    QSurfaceFormat f = finestra->format();
    f.setSwapBehavior((flags & 0x1) ? QSurfaceFormat::DoubleBuffer : QSurfaceFormat::SingleBuffer);
    finestra->setFormat(f);
    return 1;
}

GLUquadric* VSOpenGL::CreaQuadrica()
{
    // Created once and reused; if creation yields null, StileQuadrica returns false and the
    // wrappers draw nothing.
    if (!quadrica) quadrica = NuovaQuadrica();
    return quadrica;
}

void VSOpenGL::RilasciaQuadrica()
{
    if (quadrica) gluDeleteQuadric(quadrica);
    quadrica = nullptr;
}

bool VSOpenGL::StileQuadrica(int solido)
{
    if (!CreaQuadrica()) return false;
    // The style is set on each call because every wrapper shares this quadric: a nonzero solido
    // fills, 0 draws lines.
    gluQuadricDrawStyle(quadrica, solido ? GLU_FILL : GLU_LINE);
    return true;
}

// ---------------------------------------------------------------- projection and view

void VSOpenGL::SettaVista()
{
    // SettaVolume multiplies rather than loads, so it needs the identity loaded here first
    // (InitPicking loads the pick matrix in its place).
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    SettaVolume();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void VSOpenGL::SettaVolume()
{
    if (Prospettiva()) {
        const ParametriProspettiva p = Prospettiva3D();
        gluPerspective(p.fovy, p.aspect, p.zNear, p.zFar);
        // The translation sits in the projection matrix, so the modelview changes made while
        // drawing leave it in place.
        glTranslated(0.0, 0.0, p.spostamento);
    } else {
        glOrtho(-semiLarghezza, semiLarghezza, -semiAltezza, semiAltezza, zNear, zFar);
    }
}

void VSOpenGL::ResizeGlScene()
{
    // CalcolaVolume fills vpX, vpY, larghezzaVp, altezzaVp and the half sizes that the next two
    // lines read, so it must come first.
    CalcolaVolume();
    glViewport(vpX, vpY, larghezzaVp, altezzaVp);
    SettaVista();
}

void VSOpenGL::ZoomTutto()
{
    // Like ResizeGlScene, but AdattaTutto refits the view to the limits before the viewport and
    // projection are loaded.
    AdattaTutto();
    glViewport(vpX, vpY, larghezzaVp, altezzaVp);
    SettaVista();
}

void VSOpenGL::SettaRotazioni()
{
    // Post-multiplied, so each vertex turns about Z first and is then tilted about X.
    glRotatef(static_cast<float>(rotX), 1.0f, 0.0f, 0.0f);
    glRotatef(static_cast<float>(rotZ), 0.0f, 0.0f, 1.0f);
}

void VSOpenGL::SetTelecamera()
{
    // The eye sits at the target minus the direction; the look-at point takes the target's x and y
    // but z 0, with +Y up.
    const cPoint3D occhio = bersaglioTelecamera - direzioneTelecamera;
    gluLookAt(occhio.x, occhio.y, occhio.z, bersaglioTelecamera.x, bersaglioTelecamera.y, 0.0, 0.0, 1.0, 0.0);
}

void VSOpenGL::InitGraficaGL()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    if (opzioni.illuminazione)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);
    // The rectangle is drawn before any model transform, so its corners are in view units.
    if (zoomFinestraVisibile) Disegna_Zoom_Finestra();
    if (opzioni.rotazioneAutoZoom) {
        glTranslatef(static_cast<float>(-centroVista.x), static_cast<float>(-centroVista.y),
                     static_cast<float>(-centroVista.z));
        SettaRotazioni();
        return;
    }
    // The last translation moves the limits centre to the origin, so the rotations pivot on it.
    // With limits (0,0,0)-(10,10,5), c = (5,5,2.5). The first translation then places that centre
    // at the drawing-area centre in x and y and at c.z in z, each relative to centroVista.
    const cPoint3D c = (limitiMin + limitiMax) * 0.5;
    const double cx = (xMinDis + xMaxDis) * 0.5;
    const double cy = (yMinDis + yMaxDis) * 0.5;
    glTranslatef(static_cast<float>(cx - centroVista.x), static_cast<float>(cy - centroVista.y),
                 static_cast<float>(c.z - centroVista.z));
    SettaRotazioni();
    glTranslatef(static_cast<float>(-c.x), static_cast<float>(-c.y), static_cast<float>(-c.z));
}

void VSOpenGL::Disegna_Zoom_Finestra()
{
    CalcolaZoomFinestra();
    // In perspective the rectangle is drawn in the orthographic volume, where view units are
    // those of its corners.
    const bool prosp = Prospettiva();
    // The projection is pushed, replaced and popped below, so the perspective projection is
    // unchanged afterwards.
    if (prosp) {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(-semiLarghezza, semiLarghezza, -semiAltezza, semiAltezza, zNear, zFar);
        glMatrixMode(GL_MODELVIEW);
    }
    const float z = static_cast<float>(semiAltezzaAdatta - 0.01);
    glLineWidth(0.1f);
    glColor3fv(opzioni.coloreZoomFinestra.Data());
    glBegin(GL_LINE_LOOP);
    glVertex3f(static_cast<float>(zfX1), static_cast<float>(zfY1), z);
    glVertex3f(static_cast<float>(zfX2), static_cast<float>(zfY1), z);
    glVertex3f(static_cast<float>(zfX2), static_cast<float>(zfY2), z);
    glVertex3f(static_cast<float>(zfX1), static_cast<float>(zfY2), z);
    glEnd();
    if (prosp) {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
}

// ---------------------------------------------------------------- drawing

void VSOpenGL::DisegnaAssi(double lunghezza)
{
    // Sizes follow the zoom factor: lunghezza 0.4 at fattoreZoom 2 gives 0.8 long axes with heads
    // of radius 0.2 and height 1.2.
    const float d = static_cast<float>(lunghezza * fattoreZoom);
    const float r = static_cast<float>(0.1 * fattoreZoom);
    const float h = static_cast<float>(0.6 * fattoreZoom);
    glColor4fv(opzioni.assi.colore.Data());
    glLineWidth(opzioni.assi.spessore);
    glBegin(GL_LINES);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(d, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, d, 0.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, d);
    glEnd();
    // Without a quadric the axis lines stay but the heads are skipped.
    if (!StileQuadrica(1)) return;
    // A cone along +Z from the current origin, its base closed by a disk.
    const auto testa = [&] {
        gluCylinder(quadrica, r, 0.0, h, 20, 20);
        gluDisk(quadrica, 0.0, r, 10, 1);
    };
    // Each head is moved and turned into place and then undone in reverse order, so the modelview
    // ends where it began. Rotating 90° about Y takes +Z to +X; rotating −90° about X takes +Z to
    // +Y.
    glTranslatef(0.0f, 0.0f, d);
    testa();
    glTranslatef(0.0f, 0.0f, -d);
    glTranslatef(d, 0.0f, 0.0f);
    glRotatef(90.0f, 0.0f, 1.0f, 0.0f);
    testa();
    glRotatef(-90.0f, 0.0f, 1.0f, 0.0f);
    glTranslatef(-d, 0.0f, 0.0f);
    glTranslatef(0.0f, d, 0.0f);
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    testa();
    glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
    glTranslatef(0.0f, -d, 0.0f);
}

void VSOpenGL::DisegnaLimiti2D()
{
    if (!opzioni.limiti.visibile) return;
    glColor4fv(opzioni.limiti.colore.Data());
    glLineWidth(opzioni.limiti.spessore);
    // A single rectangle at the lower z of the limits.
    const cPoint3D& a = limitiMin;
    const cPoint3D& b = limitiMax;
    glBegin(GL_LINE_LOOP);
    glVertex3d(a.x, a.y, a.z);
    glVertex3d(b.x, a.y, a.z);
    glVertex3d(b.x, b.y, a.z);
    glVertex3d(a.x, b.y, a.z);
    glEnd();
}

void VSOpenGL::DisegnaLimiti3D()
{
    if (!opzioni.limiti.visibile) return;
    glColor4fv(opzioni.limiti.colore.Data());
    glLineWidth(opzioni.limiti.spessore);
    const cPoint3D& a = limitiMin;
    const cPoint3D& b = limitiMax;
    // The bottom and top rectangles, then the four vertical edges joining their corners.
    for (const double z : {a.z, b.z}) {
        glBegin(GL_LINE_LOOP);
        glVertex3d(a.x, a.y, z);
        glVertex3d(b.x, a.y, z);
        glVertex3d(b.x, b.y, z);
        glVertex3d(a.x, b.y, z);
        glEnd();
    }
    const double xy[4][2] = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
    for (const auto& p : xy) {
        glBegin(GL_LINES);
        glVertex3d(p[0], p[1], a.z);
        glVertex3d(p[0], p[1], b.z);
        glEnd();
    }
}

void VSOpenGL::GLLinea(cPoint3D a, cPoint3D b, double)
{
    glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    glLineWidth(1.0f);
    glBegin(GL_LINES);
    glVertex3d(a.x, a.y, a.z);
    glVertex3d(b.x, b.y, b.z);
    glEnd();
}

void VSOpenGL::GLSfera(float raggio, int solido, int fette, int pile)
{
    // Every wrapper draws only when the shared quadric exists, after setting its fill or line
    // style.
    if (StileQuadrica(solido)) gluSphere(quadrica, raggio, fette, pile);
}

void VSOpenGL::GLCilindro(float raggio, float altezza, int solido)
{
    // The cylinder and disk wrappers use fixed tessellations of 10 slices and 1 stack or loop.
    if (StileQuadrica(solido)) gluCylinder(quadrica, raggio, raggio, altezza, 10, 1);
}

void VSOpenGL::GLCono(float raggio, float altezza, int solido, int fette, int pile)
{
    if (StileQuadrica(solido)) gluCylinder(quadrica, raggio, 0.0, altezza, fette, pile);
}

void VSOpenGL::GLDisco(float raggio, int solido)
{
    if (StileQuadrica(solido)) gluDisk(quadrica, 0.0, raggio, 10, 1);
}

void VSOpenGL::GLDiscoParziale(float interno, float esterno, float inizio, float ampiezza, int solido, int fette,
                               int anelli)
{
    // GLU takes the start and sweep angles in degrees, after the slice and loop counts.
    if (StileQuadrica(solido)) gluPartialDisk(quadrica, interno, esterno, fette, anelli, inizio, ampiezza);
}
