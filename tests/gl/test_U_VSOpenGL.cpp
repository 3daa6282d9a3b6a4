/*
 * Checks the GL device wrapper against a real widget context. Opening with no widget, or before
 * the widget has a context, fails with one message box and leaves the context null. Opening after
 * the widget has rendered makes its context current, allows immediate-mode drawing and display
 * lists without a GL error, and may be repeated after Close. Copies keep view values but not the
 * context or quadric. The projection tests read the matrices and viewport back through
 * LeggiMatrici, then map model points to pixels with Proietta to check orthographic and
 * perspective framing, the axes and the zoom rectangle.
 */
#include "drawing/gl/U_VSOpenGL.h"

#include "platform/U_Messaggi.h"
#include "tests/gl/ProvaGL.h"

#include <QOpenGLContext>
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace {

// The three pieces of state gluProject needs, taken from whichever context is current, so the
// wanted context must be made current first.
struct Matrici {
    GLdouble mv[16], pr[16];
    GLint vp[4];
};

// The matrices come back in GL's column-major order, as doubles, though GL keeps them in float.
Matrici LeggiMatrici()
{
    Matrici m;
    glGetDoublev(GL_MODELVIEW_MATRIX, m.mv);
    glGetDoublev(GL_PROJECTION_MATRIX, m.pr);
    glGetIntegerv(GL_VIEWPORT, m.vp);
    return m;
}

// Window coordinates: x and y in pixels from the viewport's lower-left corner, z the depth, which
// lies in [0, 1] for points between the near and far planes.
cPoint3D Proietta(const Matrici& m, const cPoint3D& p)
{
    GLdouble x, y, z;
    gluProject(p.x, p.y, p.z, m.mv, m.pr, m.vp, &x, &y, &z);
    return cPoint3D(x, y, z);
}

TEST(VSOpenGL, AperturaSenzaFinestra)
{
    // box records each message shown, so the test can count them and compare the text.
    ScriptedMessageBoxes box;
    VSOpenGL v;
    EXPECT_EQ(v.Open(nullptr), 0);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Impossibile creare il GL Device Context");
    EXPECT_TRUE(v.contesto.isNull());
}

TEST(VSOpenGL, AperturaPrimaDelContestoEDopo)
{
    ScriptedMessageBoxes box;
    VSWidgetGL w;
    w.resize(120, 80);
    VSOpenGL v;
    // Not shown yet: the widget has no context.
    EXPECT_EQ(v.Open(&w), 0);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Impossibile creare il GL Rendering Context");
    EXPECT_TRUE(v.contesto.isNull());

    w.show();
    // Rendering once makes the widget create its context; before this, context() may still be
    // null.
    w.grabFramebuffer();
    ASSERT_NE(w.context(), nullptr);
    EXPECT_EQ(v.Open(&w), 1);
    EXPECT_EQ(QOpenGLContext::currentContext(), w.context());
    // A context for the GL 1.x drawing.
    EXPECT_NE(w.context()->format().profile(), QSurfaceFormat::CoreProfile);
    // Clears any earlier error, so the check below sees only the Begin/End pair and the list
    // calls.
    glGetError();
    glBegin(GL_LINES);
    glVertex3d(0, 0, 0);
    glVertex3d(1, 1, 1);
    glEnd();
    const GLuint lista = glGenLists(1);
    EXPECT_NE(lista, 0u);
    glDeleteLists(lista, 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    v.Close();
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    EXPECT_TRUE(v.contesto.isNull());
    // Closed, it may be opened again.
    EXPECT_EQ(v.Open(&w), 1);
    EXPECT_TRUE(v.SetCurrentContext());
    // Still the single message from the second failed open: the later opens showed nothing.
    EXPECT_EQ(box.shown.size(), 1u);
    // The pixel format can no longer change once the context exists.
    EXPECT_EQ(v.SetPixelFormatDescriptor(0x25), 0);
}

TEST(VSOpenGL, CopieSenzaContestoNeQuadrica)
{
    FinestraGL f;
    f.Corrente();
    f.gl.rotX = -30;
    f.gl.fattoreZoom = 0.25;
    ASSERT_NE(f.gl.CreaQuadrica(), nullptr);
    {
        VSOpenGL copia(f.gl);
        EXPECT_EQ(copia.rotX, -30);
        EXPECT_EQ(copia.fattoreZoom, 0.25);
        EXPECT_TRUE(copia.contesto.isNull());
        EXPECT_EQ(copia.quadrica, nullptr);
        VSOpenGL altra;
        altra = copia;
        altra = altra;
        EXPECT_EQ(altra.rotX, -30);
    }
    // The copies went without touching the original's context or quadric.
    EXPECT_EQ(QOpenGLContext::currentContext(), f.widget->context());
    EXPECT_FALSE(f.gl.contesto.isNull());
    EXPECT_NE(f.gl.quadrica, nullptr);
    f.gl.GLSfera(1.0f, 1, 8, 8);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(VSOpenGL, VolumeOrtograficoEFinestra)
{
    FinestraGL f(300, 150);
    f.Inquadra(VistaPianta, cPoint3D(0, 0, 0), cPoint3D(10, 10, 5));
    const Matrici m = LeggiMatrici();
    EXPECT_EQ(m.vp[2], 300);
    EXPECT_EQ(m.vp[3], 150);
    // The centre of the model at the centre of the viewport; its corners inside with the margin.
    const cPoint3D c = Proietta(m, cPoint3D(5, 5, 2.5));
    EXPECT_NEAR(c.x, 150.0, 1e-3);
    EXPECT_NEAR(c.y, 75.0, 1e-3);
    const cPoint3D a = Proietta(m, cPoint3D(5, 10, 0));
    // The point is 5 units above the centre, and the frame puts the model's half-height there at
    // 75 / 1.15 pixels of the 75 available, leaving a 15% margin.
    EXPECT_NEAR(a.y - 75.0, 75.0 / 1.15, 1e-3);
    // The projection is the orthographic volume.
    EXPECT_NEAR(m.pr[0] * f.gl.semiLarghezza, 1.0, 1e-6); // GL keeps floats
    EXPECT_NEAR(m.pr[5] * f.gl.semiAltezza, 1.0, 1e-6);
    // pr[11] is 0 for an orthographic matrix and -1 for a perspective one.
    EXPECT_EQ(m.pr[11], 0.0);
}

TEST(VSOpenGL, ProspettivaSoloNellaVista3D)
{
    FinestraGL f(320, 160);
    f.gl.opzioni.proiezione = 1;
    f.Inquadra(VistaPianta, cPoint3D(0, 0, 0), cPoint3D(10, 10, 5));
    EXPECT_EQ(LeggiMatrici().pr[11], 0.0); // still orthographic

    // Coordinates in the millions check that the perspective still centres the model and fits it
    // between the clipping planes.
    f.Inquadra(Vista3D, cPoint3D(500000, 4500000, 300), cPoint3D(502000, 4503000, 1500));
    const Matrici m = LeggiMatrici();
    EXPECT_EQ(m.pr[11], -1.0);
    // The centre of the model at the centre of the viewport, between the clipping planes.
    const cPoint3D c = Proietta(m, cPoint3D(501000, 4501500, 900));
    EXPECT_NEAR(c.x, 160.0, 0.05);
    EXPECT_NEAR(c.y, 80.0, 0.05);
    EXPECT_GT(c.z, 0.0);
    EXPECT_LT(c.z, 1.0);
}

TEST(VSOpenGL, AssiRimettonoLaMatrice)
{
    FinestraGL f;
    f.Inquadra(Vista3D, cPoint3D(0, 0, 0), cPoint3D(10, 10, 5));
    const Matrici prima = LeggiMatrici();
    f.gl.DisegnaAssi(3.0);
    const Matrici dopo = LeggiMatrici();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(dopo.mv[i], prima.mv[i], 1e-5) << i;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(VSOpenGL, RettangoloDelloZoom)
{
    FinestraGL f(200, 200);
    f.Inquadra(VistaPianta, cPoint3D(0, 0, 0), cPoint3D(10, 10, 5));
    f.gl.opzioni.coloreZoomFinestra = GLfloat4(1, 0, 0, 1);
    // The rectangle runs from the start corner (40, 60) to the end corner (160, 140) in image
    // pixels, and the red bounding box of the frame must match it within one pixel.
    f.gl.InitZoomFinestra(40, 60);
    f.gl.zfFineX = 160;
    f.gl.zfFineY = 140;
    const QImage img = f.Fotografa();
    const QRect r = Riquadro(img, Rosso);
    EXPECT_NEAR(r.left(), 40, 1);
    EXPECT_NEAR(r.right(), 160, 1);
    EXPECT_NEAR(r.top(), 60, 1);
    EXPECT_NEAR(r.bottom(), 140, 1);
}

} // namespace
