/*
 * Wraps GLU quadrics and a line strip as free drawing calls, and draws the mouse cursors of the 3D
 * view as small pictures. One global quadric, made on demand by CreaQuadratica and freed by
 * RilasciaQuadratica, is shared by every quadric wrapper. Each wrapper sets the draw style through
 * Stile first and draws nothing while that quadric is missing. InitCursori fills a function-local
 * map of cursors keyed by id, and CursoreGL reads it, so a lookup made before InitCursori gives
 * the arrow.
 */
#include "drawing/gl/U_PrimitiveGL.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <GL/gl.h>
#include <GL/glu.h>

#include <map>

GLUquadric* quadratica = nullptr;

GLUquadric* NuovaQuadrica()
{
    GLUquadric* q = gluNewQuadric();
    // Smooth normals are set only on a quadric GLU actually made, since gluNewQuadric returns null
    // when it cannot allocate one.
    if (q) gluQuadricNormals(q, GLU_SMOOTH);
    return q;
}

GLUquadric* CreaQuadratica()
{
    // Made on the first call and reused afterwards; a failed creation leaves it null, so the next
    // call tries again.
    if (!quadratica) quadratica = NuovaQuadrica();
    return quadratica;
}

void RilasciaQuadratica()
{
    if (quadratica) gluDeleteQuadric(quadratica);
    // Reset to null so that a later CreaQuadratica makes a new quadric instead of handing out the
    // deleted one.
    quadratica = nullptr;
}

namespace {
// The draw style stays on the quadric between calls, so each shape sets fill or lines again before
// drawing; false tells the wrapper there is no quadric to draw with.
bool Stile(int solido)
{
    if (!quadratica) return false;
    gluQuadricDrawStyle(quadratica, solido ? GLU_FILL : GLU_LINE);
    return true;
}
} // namespace

void glSfera(float raggio, int solido, int fette, int pile)
{
    if (Stile(solido)) gluSphere(quadratica, raggio, fette, pile);
}

void glCilindro(float raggio, float altezza, int solido, int fette, int pile)
{
    if (Stile(solido)) gluCylinder(quadratica, raggio, raggio, altezza, fette, pile);
}

void glCono(float raggio, float altezza, int solido, int fette, int pile)
{
    // A top radius of 0 closes the cylinder to a point at height altezza along z.
    if (Stile(solido)) gluCylinder(quadratica, raggio, 0.0, altezza, fette, pile);
}

void glDisco(float interno, float esterno, int solido, int fette, int anelli)
{
    if (Stile(solido)) gluDisk(quadratica, interno, esterno, fette, anelli);
}

void glDiscoParziale(float interno, float esterno, float inizio, float ampiezza, int solido, int fette,
                     int anelli)
{
    // GLU takes slices and loops before the start and sweep angles (degrees), so the arguments are
    // reordered here.
    if (Stile(solido)) gluPartialDisk(quadratica, interno, esterno, fette, anelli, inizio, ampiezza);
}

void glArco(float r, float a0, float a1, float z, int n)
{
    if (n == 0) return;
    glBegin(GL_LINE_STRIP);
    for (const cPoint3D& p : PuntiArco(r, a0, a1, z, n))
        glVertex3f(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
    glEnd();
}

// ---------------------------------------------------------------- cursors

namespace {
std::map<int, QCursor>& TabellaCursori()
{
    static std::map<int, QCursor> t;
    return t;
}

// A 32 x 32 picture drawn in black with a white halo so that it shows on any background.
template <class F>
QCursor Disegna(int hotX, int hotY, F&& disegno)
{
    // The callback draws the same shape twice: first with a 4-pixel white pen as the halo, then
    // with a 1.6-pixel black pen over it. The painter's block ends before the pixmap becomes a
    // cursor, so painting is finished by then.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        disegno(p, true);
        p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        disegno(p, false);
    }
    return QCursor(pm, hotX, hotY);
}

void Mano(QPainter& p, bool chiusa)
{
    // Palm and fingers: long rounded strokes when open, short knuckles when closed.
    const double lung = chiusa ? 4.0 : 10.0;
    // Four fingers at x = 9, 13.5, 18 and 22.5; the outer two end 2 pixels lower. Open hand: the
    // second finger runs from y 14 to 4 and the first to 6; closed, they stop at 10 and 12.
    for (int i = 0; i < 4; ++i) {
        const double x = 9.0 + i * 4.5;
        p.drawLine(QPointF(x, 14.0), QPointF(x, 14.0 - lung + (i == 0 || i == 3 ? 2.0 : 0.0)));
    }
    p.drawLine(QPointF(7.0, 16.0), QPointF(chiusa ? 5.0 : 3.0, chiusa ? 14.0 : 11.0)); // thumb
    p.drawRoundedRect(QRectF(7.0, 13.0, 16.0, 12.0), 4.0, 4.0);
}

void Lente(QPainter& p)
{
    p.drawEllipse(QPointF(12.0, 12.0), 8.0, 8.0);
    p.drawLine(QPointF(18.0, 18.0), QPointF(28.0, 28.0));
}
} // namespace

void InitCursori()
{
    auto& t = TabellaCursori();
    t[crManoChiusa] = Disegna(15, 16, [](QPainter& p, bool) { Mano(p, true); });
    t[crManoAperta] = Disegna(15, 16, [](QPainter& p, bool) { Mano(p, false); });
    t[crRotazione] = Disegna(16, 16, [](QPainter& p, bool) {
        // Arc angles are in sixteenths of a degree: the arc starts at 30° and sweeps 300°, leaving
        // a 60° gap.
        p.drawArc(QRectF(5.0, 5.0, 22.0, 22.0), 30 * 16, 300 * 16);
        QPainterPath punta;
        punta.moveTo(22.0, 3.0);
        punta.lineTo(26.5, 10.5);
        punta.lineTo(18.0, 10.0);
        p.drawPath(punta);
        p.drawPoint(QPointF(16.0, 16.0));
    });
    t[crZoomFinestra] = Disegna(12, 12, [](QPainter& p, bool) {
        Lente(p);
        p.drawRect(QRectF(8.0, 9.0, 8.0, 6.0));
    });
    t[crZoomDinamico] = Disegna(12, 12, [](QPainter& p, bool) {
        Lente(p);
        p.drawLine(QPointF(8.0, 12.0), QPointF(16.0, 12.0));
        p.drawLine(QPointF(12.0, 8.0), QPointF(12.0, 16.0));
    });
    t[crSelezione] = Disegna(16, 16, [](QPainter& p, bool) {
        p.drawLine(QPointF(16.0, 2.0), QPointF(16.0, 12.0));
        p.drawLine(QPointF(16.0, 20.0), QPointF(16.0, 30.0));
        p.drawLine(QPointF(2.0, 16.0), QPointF(12.0, 16.0));
        p.drawLine(QPointF(20.0, 16.0), QPointF(30.0, 16.0));
        p.drawRect(QRectF(13.0, 13.0, 6.0, 6.0));
    });
}

QCursor CursoreGL(int id)
{
    const auto& t = TabellaCursori();
    const auto it = t.find(id);
    // An id absent from the table, including crFreccia, gives the standard arrow.
    return it != t.end() ? it->second : QCursor(Qt::ArrowCursor);
}
