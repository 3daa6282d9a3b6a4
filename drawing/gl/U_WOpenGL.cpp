/*
 * Implements the model-space half of the 3D engine: the limits and the symbol scale taken from
 * them, pixel and model conversions read back from GL, the grid, faces and lines under pick names,
 * and GL_SELECT picking. Picking runs in a fixed order. InitPicking replaces the projection with
 * the pick matrix times the volume and enters select mode. Drawing pushes names. ClosePicking
 * restores the projection and returns the hit count. Seleziona repeats this with larger buffers.
 * The primitives leave colour, width and normal as they set them.
 */
#include "drawing/gl/U_WOpenGL.h"

#include "polygons/U_Poligono.h"
#include "platform/U_Messaggi.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

namespace {
constexpr const char* kCaptionSelezione = "Selezione";

// Sets the current colour from a TColor with the given alpha.
void Colore(TColor c, float alfa)
{
    glColor4fv(GLfloat4(c, alfa).Data());
}
} // namespace

WOpenGL::WOpenGL()
{
    // Defaults that let a view be computed before SetLimiti is called.
    limitiMin = cPoint3D(0.0, 0.0, 0.0);
    limitiMax = cPoint3D(10.0, 10.0, 5.0);
    semiAltezzaAdatta = 1.0;
    unitaPixelX = unitaPixelY = 1.0;
    semiLarghezza = semiAltezza = 1.0;
}

WOpenGL::WOpenGL(const WOpenGL& o)
    : WOpenGL()
{
    opzDis = o.opzDis;
    scala = o.scala;
    picking = o.picking;
    alfaFaccia = o.alfaFaccia;
}

WOpenGL& WOpenGL::operator=(const WOpenGL& o)
{
    if (this == &o) return *this;
    // The own quadric is freed and made again on its next use; the view members are not touched.
    RilasciaQuadrica();
    opzDis = o.opzDis;
    scala = o.scala;
    picking = o.picking;
    alfaFaccia = o.alfaFaccia;
    return *this;
}

void WOpenGL::Delete()
{
    RilasciaQuadrica();
}

// ---------------------------------------------------------------- limits, view, coordinates

void WOpenGL::SetLimiti(cPoint3D pmin, cPoint3D pmax)
{
    limitiMin = pmin;
    limitiMax = pmax;
    // Limits (0,0,0)-(10,10,5) have a diagonal of 15, which gives scala 0.15, the default.
    scala = (pmax - pmin).Norm() / 100.0;
}

void WOpenGL::SetPianoLavoro()
{
    // The steps run in this order, so the final fit sees the new rotations and limits.
    DirezionePianoLavoro();
    CalcolaRotazioni();
    LimitiDisegno();
    ZoomTutto();
}

bool WOpenGL::DpToLpOpenGL(int x, int y, cPoint3D& p)
{
    GLdouble mv[16], pr[16];
    GLint vp[4];
    // The matrices and viewport are read at call time, so the call must use the ones the frame was
    // drawn with.
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    // The pixel row of y counted from the top of the viewport; its centre is unprojected.
    const int px = x;
    // With viewport (0,0,800,600), y 0 gives row 599 and y 599 gives row 0.
    const int py = vp[1] + vp[3] - 1 - y;
    if (px < vp[0] || px >= vp[0] + vp[2] || py < vp[1] || py >= vp[1] + vp[3]) return false;
    GLfloat d = 1.0f;
    glReadPixels(px, py, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &d);
    // A depth of 1.0 is the far plane: nothing was drawn there, or the read left the initial
    // value.
    if (d == 1.0f) return false;
    GLdouble X, Y, Z;
    // The half-pixel offset unprojects the centre of the pixel, not its corner.
    if (gluUnProject(px + 0.5, py + 0.5, d, mv, pr, vp, &X, &Y, &Z) != GL_TRUE) return false;
    p = cPoint3D(X, Y, Z);
    return true;
}

cPoint3D WOpenGL::DpToLpOpenGL(int x, int y)
{
    if (tipoVista == Vista3D) {
        cPoint3D p;
        // The result of the lookup is ignored, so on the background the default point is returned.
        DpToLpOpenGL(x, y, p);
        return p;
    }
    return DpToLpPiano(x, y);
}

cPoint3D WOpenGL::LpToDpOpenGL(const cPoint3D& p)
{
    GLdouble mv[16], pr[16];
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    GLdouble X = 0.0, Y = 0.0, Z = 0.0;
    // The result of gluProject is ignored; on failure the zeros set above are returned.
    gluProject(p.x, p.y, p.z, mv, pr, vp, &X, &Y, &Z);
    return cPoint3D(X, Y, Z);
}

void WOpenGL::DisegnaGriglia(int nxNeg, int nxPos, int nyNeg, int nyPos, double z, double dx, double dy)
{
    glColor4fv(opzioni.griglia.colore.Data());
    glLineWidth(opzioni.griglia.spessore);
    const float fz = static_cast<float>(z);
    const auto linea = [fz](double x0, double y0, double x1, double y1) {
        glBegin(GL_LINES);
        glVertex3f(static_cast<float>(x0), static_cast<float>(y0), fz);
        glVertex3f(static_cast<float>(x1), static_cast<float>(y1), fz);
        glEnd();
    };
    // nxNeg 2, nxPos 3, dx 1 gives vertical lines at x −2 to 3, each spanning y0 to y1; the
    // horizontal lines follow the same pattern.
    const double y0 = -nyNeg * dy, y1 = nyPos * dy;
    const double x0 = -nxNeg * dx, x1 = nxPos * dx;
    // The line at 0 belongs to the negative loop, so a negative count draws neither it nor any
    // negative line.
    if (nxNeg >= 0)
        for (int i = -nxNeg; i <= 0; ++i) linea(i * dx, y0, i * dx, y1);
    for (int k = 1; k <= nxPos; ++k) linea(k * dx, y0, k * dx, y1);
    if (nyNeg >= 0)
        for (int j = -nyNeg; j <= 0; ++j) linea(x0, j * dy, x1, j * dy);
    for (int k = 1; k <= nyPos; ++k) linea(x0, k * dy, x1, k * dy);
}

void WOpenGL::DisegnaAssi3D(const cPoint3D& p)
{
    glTranslatef(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
    DisegnaAssi(0.4);
}

// ---------------------------------------------------------------- lines and point faces

void WOpenGL::Faccia(const cPoint3D* p, int n, TColor colore, double alfa, int nome)
{
    // The normal is the product of (last − first) and (second − first) and is passed unnormalised.
    if (!p || n < 2) return;
    // With alfa −1 the face alpha is used when set, else 0.75.
    Colore(colore, alfa >= 0.0 ? static_cast<float>(alfa) : Alfa(0.75));
    const cPoint3D nrm = (p[n - 1] - p[0]) ^ (p[1] - p[0]);
    glNormal3f(static_cast<float>(nrm.x), static_cast<float>(nrm.y), static_cast<float>(nrm.z));
    // The name wraps the primitive so that a hit in select mode records it.
    glPushName(static_cast<GLuint>(nome));
    glBegin(GL_POLYGON);
    for (int i = 0; i < n; ++i) glVertex3d(p[i].x, p[i].y, p[i].z);
    glEnd();
    glPopName();
}

void WOpenGL::FacciaFilo(const cPoint3D* p, int n, TColor colore, int nome)
{
    if (!p || n < 2) return;
    Colore(colore, 1.0f);
    const cPoint3D nrm = (p[n - 1] - p[0]) ^ (p[1] - p[0]);
    glNormal3f(static_cast<float>(nrm.x), static_cast<float>(nrm.y), static_cast<float>(nrm.z));
    glPushName(static_cast<GLuint>(nome));
    // n points give n−1 separate segments, with no closing one.
    for (int i = 0; i + 1 < n; ++i) {
        glBegin(GL_LINES);
        glVertex3d(p[i].x, p[i].y, p[i].z);
        glVertex3d(p[i + 1].x, p[i + 1].y, p[i + 1].z);
        glEnd();
    }
    glPopName();
}

void WOpenGL::Linea(const cPoint3D& a, const cPoint3D& b, int nome, TColor colore, double spessore)
{
    Colore(colore, 1.0f);
    glLineWidth(static_cast<float>(spessore));
    glPushName(static_cast<GLuint>(nome));
    glBegin(GL_LINES);
    glVertex3d(a.x, a.y, a.z);
    glVertex3d(b.x, b.y, b.z);
    glEnd();
    glPopName();
}

void WOpenGL::Linea(const cSegmento3D& s, const double* spessore, const TColor* colore)
{
    // A null width keeps the current one; with no colour the contour colour is used with its own
    // alpha.
    if (spessore) glLineWidth(static_cast<float>(*spessore));
    if (colore)
        Colore(*colore, Alfa());
    else
        glColor4fv(opzDis.coloreContorno.Data());
    glBegin(GL_LINES);
    glVertex3d(s.P1.x, s.P1.y, s.P1.z);
    glVertex3d(s.P2.x, s.P2.y, s.P2.z);
    glEnd();
}

void WOpenGL::Contorno(const cPoint3D* p, int n, TColor colore, double spessore, double alfa, unsigned int modo)
{
    Colore(colore, static_cast<float>(alfa));
    glLineWidth(static_cast<float>(spessore));
    glBegin(modo);
    // A null p gives an empty begin/end pair.
    for (int i = 0; p && i < n; ++i) glVertex3d(p[i].x, p[i].y, p[i].z);
    glEnd();
}

void WOpenGL::Polilinea(const cPoint3D* p, int n, TColor colore, double spessore, double alfa)
{
    Contorno(p, n, colore, spessore, alfa, GL_LINE_LOOP);
}

void WOpenGL::Poligono(const cPoint3D* p, int n, TColor colore, double spessore, double alfa)
{
    Contorno(p, n, colore, spessore, alfa, GL_POLYGON);
}

void WOpenGL::DisegnaPoligonoSolido(const cPoligono& p, GLfloat4 colore)
{
    glColor4fv(colore.Data());
    glBegin(GL_POLYGON);
    // The reverse order flips the winding, and z is forced to 0.
    for (int i = p.NPoint() - 1; i >= 0; --i) glVertex3d(p[i].x, p[i].y, 0.0);
    glEnd();
}

// ---------------------------------------------------------------- picking

void WOpenGL::InitPicking(int x, int y, unsigned int* buffer, int n)
{
    std::fill(buffer, buffer + n, 0u);
    // Pending errors are drained, so ClosePicking sees only the errors of this selection.
    while (glGetError() != GL_NO_ERROR) {
    }
    selezioneFallita = 0;
    // Blending is off during the selection; ClosePicking turns it on again whatever it was before.
    glDisable(GL_BLEND);
    // GL needs the select buffer before select mode is entered.
    glSelectBuffer(n, buffer);
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glRenderMode(GL_SELECT);
    // A 2×2-pixel pick region around the point, with y flipped to GL's bottom-up rows; SettaVolume
    // then multiplies the view volume onto it.
    gluPickMatrix(x, vp[3] - y + vp[1], 2.0, 2.0, vp);
    picking = 1;
    SettaVolume();
}

int WOpenGL::ClosePicking(unsigned int* /*buffer*/, bool silenzioso)
{
    glFlush();
    picking = 0;
    // Leaving select mode returns the hit count.
    int hits = glRenderMode(GL_RENDER);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_BLEND);
    bool pilaPiena = false;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
        if (e == GL_STACK_OVERFLOW) pilaPiena = true;
    // A buffer too small for the hits gives a negative count: not a count of hits.
    if (hits < 0 || pilaPiena) {
        // 1 marks a full buffer, 2 a full name stack.
        selezioneFallita = pilaPiena ? 2 : 1;
        hits = -1;
        if (!silenzioso) VSShowMessage("abort", kCaptionSelezione);
    }
    return hits;
}

int WOpenGL::Seleziona(int x, int y, std::vector<unsigned int>& buffer, const std::function<void()>& disegna)
{
    // Growth by 4 from 1000 gives 4000, 16000 … 4096000, then the cap 4194304: at most 8 attempts.
    int n = std::max(kBufferSelezione, static_cast<int>(buffer.size()));
    for (;;) {
        buffer.assign(static_cast<size_t>(n), 0u);
        InitPicking(x, y, buffer.data(), n);
        glInitNames();
        // The scene is drawn again on each attempt, with the name stack reset first.
        if (disegna) disegna();
        const int hits = ClosePicking(buffer.data(), true);
        if (hits >= 0) return hits;
        // Only a larger buffer can help, and only up to the limit.
        if (selezioneFallita != 1 || n >= kBufferSelezioneMax) break;
        n = std::min(n * 4, kBufferSelezioneMax);
    }
    // The attempts themselves are silent, so the failure is reported only once here.
    VSShowMessage("abort", kCaptionSelezione);
    return -1;
}
