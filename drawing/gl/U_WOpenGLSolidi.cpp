// Solids and load symbols of the 3D drawing engine: cylinders, prisms on a section, spheres,
// cones, arrows, node markers, the deformed beam and the loads on faces and segments.

#include "drawing/gl/U_WOpenGL.h"

#include "geometry/U_Piano.h"
#include "polygons/U_Poligono.h"
#include "polygons/U_Poligono3D.h"

#include <GL/gl.h>

#include <cmath>
#include <vector>

namespace {
void Vertice(const cPoint3D& p)
{
    glVertex3d(p.x, p.y, p.z);
}

void Segmento(const cPoint3D& a, const cPoint3D& b)
{
    glBegin(GL_LINES);
    Vertice(a);
    Vertice(b);
    glEnd();
}

void NormaleGL(const cPoint3D& n)
{
    // The vector goes to GL as given, without normalising, so cross products passed in keep their
    // length.
    glNormal3f(static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z));
}

void Traslazione(const cPoint3D& p, double s = 1.0)
{
    // Called again with s = -1.0 it undoes an earlier Traslazione(p); the callers pair them this
    // way instead of pushing the matrix.
    glTranslatef(static_cast<float>(p.x * s), static_cast<float>(p.y * s), static_cast<float>(p.z * s));
}
} // namespace

// Moves the origin to a and rotates by minus the azimuth about Z, then minus the tilt about X,
// taking both ArcTan results as degrees as glRotatef expects; the matrix stays changed, so callers
// pop or undo it. The return is |b - a|, e.g. a = (0,0,0), b = (3,4,0) gives 5, the length callers
// draw along local Z.
double WOpenGL::OrientaAsse(const cPoint3D& a, const cPoint3D& b, double* azimut, double* tilt)
{
    const cPoint3D d = b - a;
    const double az = ArcTan(d.x, d.y);
    const double ti = ArcTan(std::sqrt(d.x * d.x + d.y * d.y), d.z);
    Traslazione(a);
    glRotatef(static_cast<float>(-az), 0.0f, 0.0f, 1.0f);
    glRotatef(static_cast<float>(-ti), 1.0f, 0.0f, 0.0f);
    if (azimut) *azimut = az;
    if (tilt) *tilt = ti;
    return d.Norm();
}

// ---------------------------------------------------------------- cylinders

void WOpenGL::CilindroConTappi(float r, float L, int solido)
{
    GLCilindro(r, L, solido);
    glNormal3f(0.0f, 0.0f, -1.0f);
    // Caps are drawn only when opzDis.tappi is set; the normal is set before each so the bottom
    // faces -Z and the top +Z.
    if (opzDis.tappi) GLDisco(r, solido);
    // Leaves the matrix moved by L along Z; CilindroSolido pops it, CilindroTrasp translates back.
    glTranslatef(0.0f, 0.0f, L);
    glNormal3f(0.0f, 0.0f, 1.0f);
    if (opzDis.tappi) GLDisco(r, solido);
}

void WOpenGL::CilindroFilo(const cPoint3D& a, const cPoint3D& b, GLfloat4 colore)
{
    glColor4fv(colore.Data());
    Segmento(a, b);
}

void WOpenGL::CilindroSolido(const cPoint3D& a, const cPoint3D& b, double r, GLfloat4 colore)
{
    glColor4fv(colore.Data());
    glPushMatrix();
    // Push and pop keep both the orientation and the cap's translation out of the caller's matrix.
    CilindroConTappi(static_cast<float>(r), static_cast<float>(OrientaAsse(a, b)), 1);
    glPopMatrix();
}

void WOpenGL::CilindroRender(const cPoint3D& a, const cPoint3D& b, double r, GLfloat4 colore)
{
    // The render model draws exactly as the solid one.
    CilindroSolido(a, b, r, colore);
}

void WOpenGL::CilindroTrasp(const cPoint3D& a, const cPoint3D& b, double r)
{
    double az = 0.0, ti = 0.0;
    // No push here: every transform below is undone by hand in reverse order, -L, un-tilt,
    // un-azimuth, then -a, because rotations and translations do not commute and a changed order
    // would leave the matrix off.
    const float L = static_cast<float>(OrientaAsse(a, b, &az, &ti));
    CilindroConTappi(static_cast<float>(r), L, 0);
    glTranslatef(0.0f, 0.0f, -L);
    glRotatef(static_cast<float>(ti), 1.0f, 0.0f, 0.0f);
    glRotatef(static_cast<float>(az), 0.0f, 0.0f, 1.0f);
    Traslazione(a, -1.0);
}

void WOpenGL::Cilindro(const cPoint3D& a, const cPoint3D& b, double r, int nome, TColor colore)
{
    // The colour with default alpha is made current for every model; the solid and render paths
    // set the same value again.
    const GLfloat4 c(colore, Alfa());
    glColor4fv(c.Data());
    glPushName(static_cast<GLuint>(nome));
    switch (opzioni.modello) {
    // Only wire, solid and render draw; any other model just pushes and pops the name.
    case ModelloFilo: Segmento(a, b); break;
    case ModelloSolido: CilindroSolido(a, b, r, c); break;
    case ModelloRender: CilindroRender(a, b, r, c); break;
    default: break;
    }
    glPopName();
}

// ---------------------------------------------------------------- prisms on a section

void WOpenGL::PrismaFilo(const cPoint3D& a, const cPoint3D& b)
{
    Segmento(a, b);
}

void WOpenGL::PrismaFilo(const cPoint3D& a, const cPoint3D& b, const cPoint3D* s, int n)
{
    // A null or empty section draws nothing.
    if (!s || n <= 0) return;
    // The section halfway along the axis, on a copy.
    const cPoint3D meta = (b - a) * 0.5;
    glLineWidth(1.0f);
    glColor4fv(opzDis.coloreContorno.Data());
    // (j + 1) % n closes the outline back to s[0].
    for (int j = 0; j < n; ++j) Segmento(s[j] + meta, s[(j + 1) % n] + meta);
}

void WOpenGL::PrismaContorno(const cPoint3D& a, const cPoint3D& b, const cPoint3D* s, int n)
{
    if (!s || n <= 0) return;
    // The top section is s moved by b - a, so only the axis direction and length matter, not where
    // a lies.
    const cPoint3D d = b - a;
    glLineWidth(1.0f);
    glColor4fv(opzDis.coloreContorno.Data());
    for (int j = 0; j < n; ++j) {
        const int k = (j + 1) % n;
        Segmento(s[j], s[j] + d);
        Segmento(s[j] + d, s[k] + d);
        // Per vertex: the rising edge, the top side and the bottom side, which together cover
        // every edge of the prism once.
        Segmento(s[j], s[k]);
    }
}

void WOpenGL::FaccePrismaSezione(const cPoint3D& a, const cPoint3D& b, const cPoint3D* s, int n, const int* lati)
{
    // At least three points are needed, since the cap normals read s[1] and s[n-1].
    if (!s || n < 3) return;
    const cPoint3D d = b - a;
    std::vector<cPoint3D> sopra(s, s + n);
    for (cPoint3D& p : sopra) p += d;
    for (int j = 0; j < n; ++j) {
        // A null mask draws every side; otherwise lati must hold n entries and a zero in lati[j]
        // skips the side from s[j] to s[j+1].
        if (lati && !lati[j]) continue;
        const int k = (j + 1) % n;
        // Normal from the ^ product of the bottom edge and the rise from s[j].
        NormaleGL((s[k] - s[j]) ^ (sopra[static_cast<size_t>(j)] - s[j]));
        glBegin(GL_POLYGON);
        Vertice(s[j]);
        Vertice(s[k]);
        Vertice(sopra[static_cast<size_t>(k)]);
        Vertice(sopra[static_cast<size_t>(j)]);
        glEnd();
    }
    // The second vector is negated here and not for the top cap, so for the same outline the two
    // cap normals point opposite ways.
    NormaleGL((s[1] - s[0]) ^ ((s[n - 1] - s[0]) * -1.0));
    glBegin(GL_POLYGON);
    // Both caps list the vertices from n-1 down to 0.
    for (int i = n - 1; i >= 0; --i) Vertice(s[i]);
    glEnd();
    NormaleGL((sopra[1] - sopra[0]) ^ (sopra[static_cast<size_t>(n - 1)] - sopra[0]));
    glBegin(GL_POLYGON);
    for (int i = n - 1; i >= 0; --i) Vertice(sopra[static_cast<size_t>(i)]);
    glEnd();
}

void WOpenGL::PrismaSolido(const cPoint3D& a, const cPoint3D& b, const cPoint3D* s, int n)
{
    FaccePrismaSezione(a, b, s, n, nullptr);
    // Edges after faces leave the outline colour and width 1 current on return.
    PrismaContorno(a, b, s, n);
}

void WOpenGL::PrismaRender(const cPoint3D& a, const cPoint3D& b, const cPoint3D* s, int n, const int* latiVisibili)
{
    FaccePrismaSezione(a, b, s, n, latiVisibili);
}

void WOpenGL::Prisma(const cPoint3D& a, const cPoint3D& b, const cPoint3D* s, int nome, int n, TColor colore,
                     const int* latiVisibili)
{
    glColor4fv(GLfloat4(colore, Alfa()).Data());
    glPushName(static_cast<GLuint>(nome));
    switch (opzioni.modello) {
    // The wire model draws only the outline of the section halfway along the axis.
    case ModelloFilo: PrismaFilo(a, b, s, n); break;
    case ModelloSolido: PrismaSolido(a, b, s, n); break;
    case ModelloRender: PrismaRender(a, b, s, n, latiVisibili); break;
    case ModelloContorno: PrismaContorno(a, b, s, n); break;
    default: break;
    }
    glPopName();
}

void WOpenGL::Prisma(const cPoint3D& dir, double lunghezza, const cPoint3D* s, int nome, int n, TColor colore)
{
    if (!s || n <= 0) return;
    // The axis starts at s[0], so b - a = dir * lunghezza: dir (0,0,1) with lunghezza 3 lifts the
    // section by (0,0,3).
    const cPoint3D a = s[0];
    const cPoint3D b = s[0] + dir * lunghezza;
    Prisma(a, b, s, nome, n, colore, nullptr);
}

// ---------------------------------------------------------------- spheres, cones, disks

void WOpenGL::Sfera(const cPoint3D& c, double r, TColor colore, int fette, int pile)
{
    glColor4fv(GLfloat4(colore, Alfa()).Data());
    // The sphere is drawn at the origin of a frame moved to c, and the move is undone right after.
    Traslazione(c);
    GLSfera(static_cast<float>(r), 1, fette, pile);
    Traslazione(c, -1.0);
}

void WOpenGL::TestaFreccia(const cPoint3D& fine, const cPoint3D& u, double w, double h, TColor colore)
{
    const cPiano piano(u, fine);
    // The corners of the base are worked out in the plane's local coordinates around fine, at
    // local height 0, and mapped back to global ones.
    const cPoint3D o = piano.ToCLocale(fine);
    cPoint3D q[4] = {
        piano.ToCGlobale(cPoint3D(o.x - w, o.y - w, 0.0)),
        piano.ToCGlobale(cPoint3D(o.x + w, o.y - w, 0.0)),
        piano.ToCGlobale(cPoint3D(o.x + w, o.y + w, 0.0)),
        piano.ToCGlobale(cPoint3D(o.x - w, o.y + w, 0.0)),
    };
    // The square base of half-side w, then four triangles from its sides to the apex h along u
    // from fine.
    Faccia(q, 4, colore, -1.0, -1);
    const cPoint3D apice = fine + u * h;
    for (int i = 0; i < 4; ++i) {
        const cPoint3D t[3] = {q[i], q[(i + 1) % 4], apice};
        Faccia(t, 3, colore, -1.0, -1);
    }
}

void WOpenGL::Cono(const cSegmento3D& s, double semiLarghezza, double altezza, TColor colore, int, int, int doppia)
{
    const cPoint3D u = s.Vers();
    // The first head sits with its base at P2 and its apex altezza beyond it along the segment
    // direction.
    TestaFreccia(s.P2, u, semiLarghezza, altezza, colore);
    // The second head one height back; the caller's segment stays as it is.
    if (doppia) TestaFreccia(s.P2 - u * altezza, u, semiLarghezza, altezza, colore);
}

void WOpenGL::Cono(const cPoint3D& p, double angolo, double raggio, double altezza, TColor colore, int fette, int pile)
{
    glColor4fv(GLfloat4(colore, Alfa()).Data());
    Traslazione(p);
    // The angle tilts the cone about the X axis.
    glRotatef(static_cast<float>(angolo), 1.0f, 0.0f, 0.0f);
    GLCono(static_cast<float>(raggio), static_cast<float>(altezza), 1, fette, pile);
    // Rotation and translation are undone in reverse order of how they were applied.
    glRotatef(static_cast<float>(-angolo), 1.0f, 0.0f, 0.0f);
    Traslazione(p, -1.0);
}

void WOpenGL::DiscoParziale(const cPoint3D& c, const cSegmento3D& asse, double interno, double esterno, double inizio,
                            double ampiezza, TColor colore, int fette, int anelli)
{
    glColor4fv(GLfloat4(colore, Alfa()).Data());
    // The rotations repeat OrientaAsse's, inside a push and pop so the caller's matrix is kept.
    glPushMatrix();
    Traslazione(c);
    const cPoint3D d = asse.P2 - asse.P1;
    glRotatef(static_cast<float>(-ArcTan(d.x, d.y)), 0.0f, 0.0f, 1.0f);
    glRotatef(static_cast<float>(-ArcTan(std::sqrt(d.x * d.x + d.y * d.y), d.z)), 1.0f, 0.0f, 0.0f);
    GLDiscoParziale(static_cast<float>(interno), static_cast<float>(esterno), static_cast<float>(inizio),
                    static_cast<float>(ampiezza), 1, fette, anelli);
    glPopMatrix();
}

void WOpenGL::Freccia(const cSegmento3D& s, double semiLarghezza, double altezzaTesta, double spessore, TColor colore,
                      int i1, int i2, int doppia)
{
    double w = semiLarghezza, h = altezzaTesta;
    // Only an exactly zero half-width takes the fixed head: half-width 0.01 and height 0.03,
    // whatever altezzaTesta was.
    if (w == 0.0) {
        w = 0.01;
        h = 0.03;
    }
    // Shaft first at the given width and colour, then the head or heads at P2.
    Linea(s, &spessore, &colore);
    Cono(s, w, h, colore, i1, i2, doppia);
}

// ---------------------------------------------------------------- node markers

void WOpenGL::Cubo(const cPoint3D& p, double x0, double x1, double y0, double y1, double d)
{
    const cPoint3D q[4] = {{x0, y0, 0.0}, {x1, y0, 0.0}, {x1, y1, 0.0}, {x0, y1, 0.0}};
    // The box spans x0..x1 and y0..y1 and p.z ± d; p gives only its height, the x and y limits
    // come from the arguments.
    const double zb = p.z - d, zt = p.z + d;
    for (int m = 0; m < 4; ++m) {
        const cPoint3D& a = q[m];
        const cPoint3D& b = q[(m + 1) % 4];
        glBegin(GL_POLYGON);
        glVertex3d(a.x, a.y, zb);
        glVertex3d(b.x, b.y, zb);
        glVertex3d(b.x, b.y, zt);
        glVertex3d(a.x, a.y, zt);
        glEnd();
    }
    glBegin(GL_POLYGON);
    // The bottom face lists the corners in reverse order and the top face in forward order.
    for (int m = 3; m >= 0; --m) glVertex3d(q[m].x, q[m].y, zb);
    glEnd();
    glBegin(GL_POLYGON);
    for (int m = 0; m < 4; ++m) glVertex3d(q[m].x, q[m].y, zt);
    glEnd();
}

void WOpenGL::GLNodo(cPoint3D p, int nome, TColor colore, double dim)
{
    glPushName(static_cast<GLuint>(nome));
    // The visible cube is centred on p with half-size 0.1 * dim; dim 2 gives 0.2, and 2 for the
    // picking cube below.
    double d = 0.1 * dim;
    glColor4fv(GLfloat4(colore, 1.0f).Data());
    Cubo(p, p.x - d, p.x + d, p.y - d, p.y + d, d);
    if (picking) {
        // Invisible, yet hit by the selection from farther away.
        d = dim;
        glColor4fv(GLfloat4(colore, 0.0f).Data());
        Cubo(p, p.x - d, p.x + d, p.y - d, p.y + d, d);
    }
    glPopName();
}

void WOpenGL::GLNodoNC(cPoint3D p, int nome, TColor colore, double dim)
{
    // The name is pushed only when picking and popped inside the same block, so the pushes and
    // pops always balance.
    if (picking) glPushName(static_cast<GLuint>(nome));
    double d = 0.1 * dim;
    glColor4fv(GLfloat4(colore, 1.0f).Data());
    // Here one corner of the box sits at p and it extends by d in +x and +y, not centred.
    Cubo(p, p.x, p.x + d, p.y, p.y + d, d);
    if (picking) {
        d = dim;
        glColor4fv(GLfloat4(colore, 0.0f).Data());
        Cubo(p, p.x, p.x + d, p.y, p.y + d, d);
        glPopName();
    }
}

void WOpenGL::GLNodoG(cPoint3D p, TColor colore, double dim, int nome)
{
    // Full opacity is set before the sphere.
    alfaFaccia = 1.0;
    glColor4fv(GLfloat4(colore, 1.0f).Data());
    glPushName(static_cast<GLuint>(nome));
    Traslazione(p);
    // A size fixed on the screen whatever the zoom.
    GLSfera(static_cast<float>(scala * fattoreZoom * dim), 1, 4, 4);
    Traslazione(p, -1.0);
    glPopName();
}

void WOpenGL::DisegnaDeformataTrave(int n, const cPoint3D* p, const cPoint3D* spost, double fattore)
{
    // Red line strip through each point moved by its displacement times fattore; fattore 100 turns
    // a displacement of 0.01 into 1 unit.
    glColor4fv(GLColor(glRosso).Data());
    glBegin(GL_LINE_STRIP);
    // With a null array the loop runs no times and an empty begin-end pair is sent.
    for (int i = 0; p && spost && i < n; ++i) Vertice(p[i] + spost[i] * fattore);
    glEnd();
}

// ---------------------------------------------------------------- loads

void WOpenGL::LineaCarico(const cPoligono3D& f, int k, TColor colore)
{
    // The face is drawn half-transparent with its outline on (lati = 1) before the arrows.
    alfaFaccia = 0.5;
    Faccia(f, &colore, nullptr, -1, 1);
    cPiano piano;
    // The face is flattened to 2D; piano maps the 2D points back to 3D for the arrows.
    const cPoligono pol = f.ToPoligono2D(nullptr, &piano);
    if (pol.NPoint() < 3) return;
    // k non-zero takes side 2 (taken modulo the count, side 2 of a triangle too); k zero takes
    // side 0, reversed by the swap below.
    cSegmento base = k ? pol.Lato(2 % pol.NPoint()) : pol.Lato(0);
    if (!k) std::swap(base.P1, base.P2);
    const double L = base.Norm();
    // The negated test also rejects NaN, not only zero.
    if (!(L > 0.0)) return;
    // The perpendicular of the same length from the start, turned clockwise: across the face
    // for the reversed first side of a counter-clockwise outline.
    cSegmento perp(base.P1, base.P1 + base.Ortho() * L);
    alfaFaccia = 1.0;
    // 11 positions of perp, moved by 0.1 * L each time.
    for (int i = 0; i <= 10; ++i) {
        int nc = 0;
        const std::vector<cSegmento> corde = pol.Corde(perp, nc, 1);
        if (nc > 0 && !corde.empty()) {
            const cSegmento& c = corde.front();
            // Each arrow spans 90% of the first chord, and its head is sized on its own length:
            // 2.5% half-width, 10% height.
            const cPointR fine = c.P1 + (c.P2 - c.P1) * 0.9;
            const cSegmento3D s(piano.ToCGlobale(cPoint3D(c.P1, 0.0)), piano.ToCGlobale(cPoint3D(fine, 0.0)));
            const double l = s.Norm();
            Freccia(s, 0.025 * l, 0.1 * l, 2.0, clBlack, 0, 0, 0);
        }
        perp.Trasla(0.1 * L);
    }
}

void WOpenGL::LineaCaricoMomento(cSegmento3D s)
{
    const double L = s.Norm();
    // e.g. L = 10 gives a = 1: 11 double-headed arrows 0.5 long, centred on P1 and every unit
    // along u, the last centred on P2.
    const double a = 0.1 * L;
    const cPoint3D u = s.Vers();
    // Starting a quarter of a back puts the first small arrow's middle exactly on P1.
    const cPoint3D q = s.P1 - u * (0.25 * a);
    cSegmento3D piccolo(q, q + u * (0.5 * a));
    alfaFaccia = 1.0;
    for (int i = 0; i <= 10; ++i) {
        Freccia(piccolo, 0.025 * a, 0.1 * a, 2.0, clBlack, 0, 0, 1);
        piccolo.P1 += u * a;
        piccolo.P2 += u * a;
    }
}
