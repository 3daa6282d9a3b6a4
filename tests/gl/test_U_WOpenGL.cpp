/*
 * Tests the WOpenGL drawing primitives and selection against what GL really does. The selection
 * tests drive Seleziona, or InitPicking and ClosePicking, and decode the hit records with
 * LeggiColpi. The pixel tests read the depth back through DpToLpOpenGL and return to the pixel
 * with LpToDpOpenGL. Most primitive tests draw inside Feedback, which captures the triangles and
 * lines GL emits, with their window positions and colours, so each drawing model can be checked by
 * counting them. The FinestraGL context must be current (Corrente) before direct GL calls. The
 * display-list tests check that a list is rebuilt from its builder for each new context and after
 * Invalida.
 */
#include "drawing/gl/U_WOpenGL.h"

#include "drawing/gl/U_FontGL.h"
#include "drawing/gl/U_PrimitiveGL.h"
#include "platform/U_Messaggi.h"
#include "polygons/U_Poligono3D.h"
#include "regions/U_Prisma.h"
#include "tests/gl/ProvaGL.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

namespace {

// An axis-parallel rectangle at height z, corners counter-clockwise seen from +z; for example
// Quadrato(10, 0, 19, 10, 0) is the second face of the Selezione fixture.
cPoligono3D Quadrato(double x0, double y0, double x1, double y1, double z)
{
    const cPoint3D p[4] = {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
    return cPoligono3D(p, 4);
}

// Three faces side by side in plan view, named 100000, 100001, 100002.
class Selezione : public testing::Test {
protected:
    void SetUp() override
    {
        // The frame spans x 0..30, so the three 9-wide faces with 1-unit gaps fill it side by
        // side.
        f.Inquadra(VistaPianta, cPoint3D(0, 0, 0), cPoint3D(30, 10, 1));
        f.scena = [this] { DisegnaFacce(); };
    }
    // Face i covers x 10i..10i+9 and y 0..10 and carries the name 100000 + i; passing both the
    // contour flag and the thickness draws it filled in green with a black outline.
    void DisegnaFacce()
    {
        const int contorno = 1;
        const double spessore = 1.0;
        const TColor verde = clGreen, nero = clBlack;
        for (int i = 0; i < 3; ++i)
            f.gl.Faccia(Quadrato(10 * i, 0, 10 * i + 9, 10, 0), 100000 + i, &contorno, &spessore, &verde, &nero);
    }
    FinestraGL f{200, 200};
};

// The 3D view's way of resolving a click: a selection pass over the drawing at the pixel.
class ClicSelezione : public QObject {
public:
    ClicSelezione(FinestraGL& f, std::function<void()> disegno) : f_(f), disegno_(std::move(disegno)) {}
    // -2 marks that no click has been handled yet, apart from 0 (no hit) and -1 (failure), which
    // Seleziona returns.
    int colpi = -2;
    std::vector<unsigned int> buffer;

protected:
    // The press arrives outside painting, so the context is made current before the selection
    // pass; returning true consumes the press.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonPress) return false;
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        f_.Corrente();
        colpi = f_.gl.Seleziona(p.x(), p.y(), buffer, disegno_);
        return true;
    }

private:
    FinestraGL& f_;
    std::function<void()> disegno_;
};

// sendEvent delivers synchronously, so colpi and buffer are set by the time Clic returns.
void Clic(QWidget* w, QPoint p)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(Selezione, UnClicSceglieLaFacciaPerNome)
{
    ScriptedMessageBoxes box;
    ClicSelezione clic(f, [this] { DisegnaFacce(); });
    f.widget->installEventFilter(&clic);
    f.Corrente();
    // Pixel maps model points to widget pixels; y = 20 lies above the faces, which end at y = 10,
    // so that click falls on the background.
    const QPoint sulla2 = Pixel(f.gl, cPoint3D(25, 5, 0));
    const QPoint sulla0 = Pixel(f.gl, cPoint3D(3, 7, 0));
    const QPoint fuori = Pixel(f.gl, cPoint3D(15, 20, 0));

    Clic(f.widget.get(), sulla2);
    ASSERT_EQ(clic.colpi, 1);
    auto colpi = LeggiColpi(clic.buffer.data(), clic.colpi);
    ASSERT_EQ(colpi[0].nomi.size(), 1u);
    EXPECT_EQ(colpi[0].nomi[0], 100002u);
    // picking is back to 0 once the selection pass has ended.
    EXPECT_EQ(f.gl.picking, 0);

    Clic(f.widget.get(), sulla0);
    ASSERT_EQ(clic.colpi, 1);
    EXPECT_EQ(LeggiColpi(clic.buffer.data(), 1)[0].nomi[0], 100000u);

    // The background gives no hit.
    Clic(f.widget.get(), fuori);
    EXPECT_EQ(clic.colpi, 0);
    EXPECT_TRUE(box.shown.empty());

    // The frame is drawn as before the selection.
    const QImage img = f.Fotografa();
    // Green face and white background, as in a frame that was never used for selection.
    EXPECT_EQ(img.pixel(sulla2), qRgb(0, 128, 0));
    EXPECT_EQ(img.pixel(fuori), qRgb(255, 255, 255));
}

TEST_F(Selezione, BufferTroppoPiccoloSegnalato)
{
    ScriptedMessageBoxes box;
    f.Corrente();
    const QPoint p = Pixel(f.gl, cPoint3D(5, 5, 0));
    // Each hit takes 4 entries: three faces under the pixel do not fit in 8.
    unsigned int buffer[8];
    f.gl.InitPicking(p.x(), p.y(), buffer, 8);
    glInitNames();
    const TColor c = clRed;
    const double w = 1.0;
    for (int i = 0; i < 3; ++i) f.gl.Faccia(Quadrato(0, 0, 10, 10, i), i, nullptr, &w, &c, nullptr);
    // Overflow is reported as -1 with selezioneFallita 1, an "abort" message under the caption
    // "Selezione", and picking reset.
    EXPECT_EQ(f.gl.ClosePicking(buffer), -1);
    EXPECT_EQ(f.gl.selezioneFallita, 1);
    EXPECT_EQ(f.gl.picking, 0);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "abort");
    EXPECT_EQ(box.shown[0].caption, "Selezione");
}

TEST_F(Selezione, SelezioneRipetutaConBufferPiuGrande)
{
    ScriptedMessageBoxes box;
    f.Corrente();
    const QPoint p = Pixel(f.gl, cPoint3D(5, 5, 0));
    // 400 faces under the pixel: 1600 entries, more than the 1000 of the first pass.
    const auto pila = [this] {
        const TColor c = clRed;
        const double w = 1.0;
        const cPoligono3D q = Quadrato(0, 0, 10, 10, 0);
        for (int i = 0; i < 400; ++i) f.gl.Faccia(q, 5000 + i, nullptr, &w, &c, nullptr);
    };
    std::vector<unsigned int> buffer;
    // All 400 hits come back although they cannot fit in the first pass, so Seleziona repeats the
    // pass with a larger buffer; the vector is left at least 1600 entries long.
    const int n = f.gl.Seleziona(p.x(), p.y(), buffer, pila);
    ASSERT_EQ(n, 400);
    EXPECT_GE(buffer.size(), 1600u);
    const auto colpi = LeggiColpi(buffer.data(), n);
    // Hits come in drawing order: the first face drawn (5000) first, the last (5399) last.
    EXPECT_EQ(colpi.front().nomi[0], 5000u);
    EXPECT_EQ(colpi.back().nomi[0], 5399u);
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(Selezione, PilaDeiNomiPienaSegnalata)
{
    ScriptedMessageBoxes box;
    f.Corrente();
    const QPoint p = Pixel(f.gl, cPoint3D(5, 5, 0));
    GLint profondita = 0;
    glGetIntegerv(GL_MAX_NAME_STACK_DEPTH, &profondita);
    std::vector<unsigned int> buffer;
    const int n = f.gl.Seleziona(p.x(), p.y(), buffer, [&] {
        // Pushing one name more than GL_MAX_NAME_STACK_DEPTH overflows the name stack. Seleziona
        // reports this as -1 with selezioneFallita 2, told apart from the buffer overflow's 1.
        for (int i = 0; i <= profondita; ++i) glPushName(static_cast<GLuint>(i));
        DisegnaFacce();
    });
    EXPECT_EQ(n, -1);
    EXPECT_EQ(f.gl.selezioneFallita, 2);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "abort");
}

// ---------------------------------------------------------------- pixels and model points

TEST(WOpenGL, PixelSulPianoNotoInPianta)
{
    FinestraGL f(200, 160);
    f.Inquadra(VistaPianta, cPoint3D(0, 0, 0), cPoint3D(20, 10, 4));
    f.scena = [&] {
        const TColor c = clBlue;
        const double w = 1.0;
        f.gl.Faccia(Quadrato(2, 1, 18, 9, 2.5), 1, nullptr, &w, &c, nullptr);
    };
    f.Ridisegna();
    // Three pixels inside the blue face, which covers x 2..18 and y 1..9 of the 20 x 10 frame.
    for (const QPoint px : {QPoint(100, 80), QPoint(40, 60), QPoint(150, 110)}) {
        cPoint3D p(-7, -7, -7);
        // The depth read at the pixel is unprojected, so the point lands on the face's plane z =
        // 2.5.
        ASSERT_TRUE(f.gl.DpToLpOpenGL(px.x(), px.y(), p)) << px.x() << "," << px.y();
        EXPECT_NEAR(p.z, 2.5, 0.01);
        // The same plan point as the view's own conversion (which takes the pixel's corner).
        const cPointR q = f.gl.VistaGL::DpToLpOpenGL(px.x(), px.y());
        // The view's own conversion gives the pixel's top-left corner, while this one uses its
        // centre. They differ by half a pixel: plus in x, and minus in y because rows grow
        // downward.
        EXPECT_NEAR(p.x, q.x + 0.5 * f.gl.unitaPixelX, 1e-3);
        EXPECT_NEAR(p.y, q.y - 0.5 * f.gl.unitaPixelY, 1e-3);
        // And back to the pixel's centre.
        const cPoint3D w = f.gl.LpToDpOpenGL(p);
        EXPECT_NEAR(w.x, px.x() + 0.5, 1e-3);
        // LpToDpOpenGL returns GL window coordinates, counted from the bottom: row 80 of 160 gives
        // 160 - 80 - 0.5 = 79.5.
        EXPECT_NEAR(w.y, 160 - px.y() - 0.5, 1e-3);
    }
    // The background: false, and the point untouched.
    cPoint3D p(-7, -7, -7);
    // (2, 2) shows only background, and (500, 2) lies beyond the 200-pixel width; both return
    // false.
    EXPECT_FALSE(f.gl.DpToLpOpenGL(2, 2, p));
    EXPECT_EQ(p, cPoint3D(-7, -7, -7));
    EXPECT_FALSE(f.gl.DpToLpOpenGL(500, 2, p));
}

TEST(WOpenGL, PixelSulPianoInclinatoInVista3D)
{
    FinestraGL f(240, 180);
    f.Inquadra(Vista3D, cPoint3D(0, 0, 0), cPoint3D(10, 10, 6));
    // The plane z = 0.5 x + 1.
    const cPoint3D q[4] = {{0, 0, 1}, {10, 0, 6}, {10, 10, 6}, {0, 10, 1}};
    f.scena = [&] { f.gl.Faccia(q, 4, clBlue, 1.0, 1); };
    f.Ridisegna();
    // The centre of the plane: (5, 5, 3.5) satisfies z = 0.5 x + 1.
    const QPoint c = Pixel(f.gl, cPoint3D(5, 5, 3.5));
    int trovati = 0;
    // A 5 x 5 grid of offsets up to 30 pixels across and 20 down; every one must hit the plane,
    // and each point found must satisfy its equation within 0.02.
    for (int dx = -30; dx <= 30; dx += 15)
        for (int dy = -20; dy <= 20; dy += 10) {
            cPoint3D p;
            if (!f.gl.DpToLpOpenGL(c.x() + dx, c.y() + dy, p)) continue;
            ++trovati;
            EXPECT_NEAR(p.z, 0.5 * p.x + 1.0, 0.02);
            EXPECT_GE(p.y, -1e-3);
            EXPECT_LE(p.y, 10 + 1e-3);
        }
    EXPECT_EQ(trovati, 25);
    // The plane of the view: the depth point in 3D, (0, 0, 0) on the background.
    const cPoint3D p = f.gl.DpToLpOpenGL(c.x(), c.y());
    EXPECT_NEAR(p.z, 0.5 * p.x + 1.0, 0.02);
    // The corner pixel misses the plane, and the overload that returns the point gives the origin
    // there.
    EXPECT_EQ(f.gl.DpToLpOpenGL(1, 1), cPoint3D());
}

TEST(WOpenGL, PixelNelPianoFrontale)
{
    FinestraGL f(200, 100);
    // The front view looks along y: the view's 2D point (x, y) becomes the model point (x, 0, z =
    // y).
    f.Inquadra(VistaFrontale, cPoint3D(0, 0, 0), cPoint3D(10, 10, 5));
    const cPoint3D p = f.gl.DpToLpOpenGL(30, 40);
    EXPECT_EQ(p.y, 0.0);
    const cPointR q = f.gl.VistaGL::DpToLpOpenGL(30, 40);
    EXPECT_EQ(p.x, q.x);
    EXPECT_EQ(p.z, q.y);
}

TEST(WOpenGL, LimitiEScala)
{
    WOpenGL g;
    // Defaults before any SetLimiti. After limits spanning 3 x 4 x 12, the scale becomes 0.13.
    EXPECT_EQ(g.limitiMax, cPoint3D(10, 10, 5));
    EXPECT_DOUBLE_EQ(g.scala, 0.15);
    EXPECT_EQ(g.semiAltezzaAdatta, 1.0);
    g.SetLimiti(cPoint3D(1, 2, 3), cPoint3D(4, 6, 15));
    EXPECT_DOUBLE_EQ(g.scala, 0.13);
    // A copy takes the drawing options, not the view.
    g.alfaFaccia = 0.3;
    g.fattoreZoom = 0.2;
    g.opzDis.tappi = 0;
    // Copy construction takes alfaFaccia and opzDis but not the view: the copy's zoom is 1 and its
    // limits are the defaults.
    const WOpenGL c(g);
    EXPECT_EQ(c.alfaFaccia, 0.3);
    EXPECT_EQ(c.opzDis.tappi, 0);
    EXPECT_EQ(c.fattoreZoom, 1.0);
    EXPECT_EQ(c.limitiMax, cPoint3D(10, 10, 5));
    WOpenGL d;
    d.fattoreZoom = 0.7;
    // Assignment also leaves the target's view alone, so d keeps its zoom of 0.7. Self-assignment
    // changes nothing.
    d = g;
    d = d;
    EXPECT_EQ(d.fattoreZoom, 0.7);
    EXPECT_EQ(d.alfaFaccia, 0.3);
}

// ---------------------------------------------------------------- faces and lines

class Primitive : public testing::Test {
protected:
    void SetUp() override
    {
        f.Inquadra(VistaPianta, cPoint3D(-2, -2, -2), cPoint3D(2, 2, 2));
    }
    FinestraGL f{200, 200};
};

TEST_F(Primitive, FacciaPrincipale)
{
    const cPoligono3D q = Quadrato(0, 0, 1, 1, 0);
    const TColor c = clRed, b = clBlack;
    const int sì = 1;
    const double w = 2.0;
    struct Caso {
        const int* contorno;
        const double* spessore;
        size_t triangoli, linee;
    };
    // Each case gives the expected triangles and lines. A thickness pointer yields the two fill
    // triangles, a contour pointer the four outline lines, and a null pointer drops that part.
    // Faccia still returns true in every case.
    const Caso casi[] = {{&sì, &w, 2, 4}, {nullptr, &w, 2, 0}, {&sì, nullptr, 0, 4}, {nullptr, nullptr, 0, 0}};
    for (const Caso& k : casi) {
        bool esiste = false;
        const FeedbackGL fb = Feedback([&] { esiste = f.gl.Faccia(q, 7, k.contorno, k.spessore, &c, &b); });
        EXPECT_TRUE(esiste);
        EXPECT_EQ(fb.triangoli.size(), k.triangoli);
        EXPECT_EQ(fb.linee.size(), k.linee);
    }
    // Without a plane nothing is drawn.
    const cPoint3D allineati[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    bool esiste = true;
    const FeedbackGL fb = Feedback([&] { esiste = f.gl.Faccia(cPoligono3D(allineati, 3), 7, &sì, &w, &c, &b); });
    EXPECT_FALSE(esiste);
    EXPECT_TRUE(fb.triangoli.empty() && fb.linee.empty());
}

TEST_F(Primitive, FacciaConAlfaNonImpostataEOpaca)
{
    const TColor c = clRed;
    const double w = 1.0;
    f.scena = [&] { f.gl.Faccia(Quadrato(-1, -1, 1, 1, 0), 1, nullptr, &w, &c, nullptr); };
    // -1 means the face alpha is unset, and the face is drawn opaque.
    ASSERT_EQ(f.gl.alfaFaccia, -1.0);
    EXPECT_EQ(f.Fotografa().pixel(100, 100), qRgb(255, 0, 0));
    // A face alpha that is set is honoured.
    f.gl.alfaFaccia = 0.5;
    const QRgb p = f.Fotografa().pixel(100, 100);
    EXPECT_EQ(qRed(p), 255);
    // Half-transparent red over the white background: red stays 255 and green becomes about 0.5 *
    // 255 = 128.
    EXPECT_NEAR(qGreen(p), 128, 2);
}

TEST_F(Primitive, FacciaInUnColoreConLati)
{
    const cPoint3D p[5] = {{0, 0, 0}, {1, 0, 0}, {1.5, 1, 0}, {0.5, 1.5, 0}, {-0.5, 1, 0}};
    const TColor c = clBlue;
    f.gl.alfaFaccia = 0.4;
    // The pentagon fills as 5 - 2 = 3 triangles, and the first triangle carries the 0.4 face
    // alpha. Afterwards this overload has reset alfaFaccia to 1.0.
    const FeedbackGL fb = Feedback([&] { f.gl.Faccia(cPoligono3D(p, 5), &c, nullptr, 3, 1); });
    EXPECT_EQ(fb.linee.size(), 4u); // every side but the closing one
    EXPECT_EQ(fb.triangoli.size(), 3u);
    EXPECT_NEAR(fb.triangoli[0].colore[3], 0.4, 1e-6);
    EXPECT_EQ(f.gl.alfaFaccia, 1.0);
    // Without a face alpha the given one, then 0.75.
    f.gl.alfaFaccia = -1;
    const double a = 0.3;
    EXPECT_NEAR(Feedback([&] { f.gl.Faccia(cPoligono3D(p, 5), &c, &a, 3, 0); }).triangoli[0].colore[3], 0.3, 1e-6);
    EXPECT_NEAR(Feedback([&] { f.gl.Faccia(cPoligono3D(p, 5), &c, nullptr, 3, 0); }).triangoli[0].colore[3], 0.75,
                1e-6);
}

TEST_F(Primitive, LineeEPoligoni)
{
    const cPoint3D p[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // The same four points give four segments when closed by Polilinea and three when left open by
    // FacciaFilo.
    EXPECT_EQ(Feedback([&] { f.gl.Polilinea(p, 4, clRed, 1.0, 1.0); }).linee.size(), 4u); // closed
    EXPECT_EQ(Feedback([&] { f.gl.FacciaFilo(p, 4, clRed, 2); }).linee.size(), 3u);      // open
    EXPECT_EQ(Feedback([&] { f.gl.Poligono(p, 4, clRed, 1.0, 1.0); }).triangoli.size(), 2u);
    EXPECT_EQ(Feedback([&] { f.gl.Linea(p[0], p[2], 3, clRed, 2.0); }).linee.size(), 1u);
    // A segment without colour takes the contour colour.
    f.gl.opzDis.coloreContorno = GLfloat4(0.2f, 0.4f, 0.6f, 1.0f);
    // The colour of a segment drawn with no colour shows in GL's current colour: the contour
    // colour's blue, 0.6.
    f.gl.Linea(cSegmento3D(p[0], p[1]), nullptr, nullptr);
    GLfloat c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_FLOAT_EQ(c[2], 0.6f);
    // A negative alpha here also falls back to 0.75.
    const FeedbackGL fb = Feedback([&] { f.gl.Faccia(p, 4, clRed, -1.0, 4); });
    ASSERT_EQ(fb.triangoli.size(), 2u);
    EXPECT_NEAR(fb.triangoli[0].colore[3], 0.75, 1e-6);
}

// ---------------------------------------------------------------- solids

TEST_F(Primitive, PrismaSuSezioneNelModelloSolido)
{
    const cPoint3D s[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    f.gl.opzioni.modello = ModelloSolido;
    const FeedbackGL fb = Feedback([&] { f.gl.Prisma(cPoint3D(0, 0, 0), cPoint3D(0, 0, 1), s, 5, 4, clRed); });
    EXPECT_EQ(fb.triangoli.size(), 12u); // 4 sides, bottom and top, two triangles each
    // Every model draws the box's 12 edges except Render, which draws fill only; Contorno draws
    // edges only. In Render the visibility array 1, 0, 1, 0 drops two sides: 12 - 2 * 2 = 8
    // triangles.
    EXPECT_EQ(fb.linee.size(), 12u);
    f.gl.opzioni.modello = ModelloContorno;
    const FeedbackGL c = Feedback([&] { f.gl.Prisma(cPoint3D(0, 0, 1), 2.0, s, 5, 4, clRed); });
    EXPECT_TRUE(c.triangoli.empty());
    EXPECT_EQ(c.linee.size(), 12u);
    // Rendered with only two sides visible.
    f.gl.opzioni.modello = ModelloRender;
    const int visibili[4] = {1, 0, 1, 0};
    const FeedbackGL r =
        Feedback([&] { f.gl.Prisma(cPoint3D(0, 0, 0), cPoint3D(0, 0, 1), s, 5, 4, clRed, visibili); });
    EXPECT_EQ(r.triangoli.size(), 8u);
    EXPECT_TRUE(r.linee.empty());
}

TEST_F(Primitive, PrismaFiloNonSpostaLaSezione)
{
    const cPoint3D s0[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    cPoint3D s[3] = {s0[0], s0[1], s0[2]};
    const cPoint3D a(0, 0, 0), b(0.4, 0.6, 1.0);
    FeedbackGL fb;
    // Drawn twice to show that the section is not left moved between calls: the array keeps its
    // values, and the second outline matches the first.
    for (int volta = 0; volta < 2; ++volta) fb = Feedback([&] { f.gl.PrismaFilo(a, b, s, 3); });
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s[i], s0[i]);
    // The outline stands halfway along the axis, the second time as the first.
    ASSERT_EQ(fb.linee.size(), 3u);
    // The outline is the section moved by half the axis, (0.2, 0.3, 0.5); its first line starts at
    // the window position of s0[0] moved that far.
    const cPoint3D atteso = f.gl.LpToDpOpenGL(s0[0] + (b - a) * 0.5);
    EXPECT_NEAR(fb.linee[0].a.x, atteso.x, 1e-3);
    EXPECT_NEAR(fb.linee[0].a.y, atteso.y, 1e-3);
}

TEST_F(Primitive, TesteDiFrecciaSuCopie)
{
    const cSegmento3D s(cPoint3D(-1, 0, 0), cPoint3D(0, 0, 0));
    cSegmento3D copia = s;
    // The last argument gives one head (6 triangles) or two (12); either way the segment passed in
    // keeps its end point.
    const FeedbackGL una = Feedback([&] { f.gl.Cono(copia, 0.1, 0.3, clRed, 0, 0, 0); });
    const FeedbackGL due = Feedback([&] { f.gl.Cono(copia, 0.1, 0.3, clRed, 0, 0, 1); });
    EXPECT_EQ(copia.P2, s.P2);
    EXPECT_EQ(una.triangoli.size(), 6u);  // base square and four sides
    EXPECT_EQ(due.triangoli.size(), 12u);
    // The apex of the first head is one height beyond the end.
    double xMax = -1e9;
    for (const auto& t : una.triangoli)
        for (const cPoint3D& v : t.v) xMax = std::max(xMax, v.x);
    // The end is at x = 0, so an apex one height (0.3) beyond it lies at x = 0.3.
    EXPECT_NEAR(xMax, f.gl.LpToDpOpenGL(cPoint3D(0.3, 0, 0)).x, 1e-3);
}

TEST_F(Primitive, FrecciaConSemilarghezzaNulla)
{
    const cSegmento3D s(cPoint3D(-1, 0, 0), cPoint3D(0, 0, 0));
    // With a half-width of zero, the shaft is a single line and the head still has its 6
    // triangles. Its window extent is converted back to model units through unitaPixelX.
    const FeedbackGL fb = Feedback([&] { f.gl.Freccia(s, 0.0, 5.0, 2.0, clRed, 0, 0, 0); });
    EXPECT_EQ(fb.linee.size(), 1u);
    ASSERT_EQ(fb.triangoli.size(), 6u);
    double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
    for (const auto& t : fb.triangoli)
        for (const cPoint3D& v : t.v) {
            xMin = std::min(xMin, v.x);
            xMax = std::max(xMax, v.x);
            yMin = std::min(yMin, v.y);
            yMax = std::max(yMax, v.y);
        }
    const double px = 1.0 / f.gl.unitaPixelX; // pixels per model unit
    EXPECT_NEAR((xMax - xMin) / px, 0.03, 1e-4);
    EXPECT_NEAR((yMax - yMin) / px, 0.02, 1e-4);
}

TEST_F(Primitive, CilindriSecondoIlModello)
{
    const cPoint3D a(0, 0, 0), b(0, 0, 1.5);
    struct Caso {
        TipoModelloGL modello;
        size_t linee;
        bool facce;
    };
    // The wire model draws the cylinder as its axis line; Solid and Render draw faces without
    // lines; Contorno draws neither.
    const Caso casi[] = {{ModelloFilo, 1, false}, {ModelloSolido, 0, true}, {ModelloRender, 0, true},
                         {ModelloContorno, 0, false}};
    for (const Caso& k : casi) {
        f.gl.opzioni.modello = k.modello;
        const FeedbackGL fb = Feedback([&] { f.gl.Cilindro(a, b, 0.5, 9, clRed); });
        EXPECT_EQ(fb.linee.size(), k.linee) << k.modello;
        EXPECT_EQ(!fb.triangoli.empty(), k.facce) << k.modello;
    }
    // A vertical axis: along +Z without rotation, seen from above a disk about the axis.
    f.gl.opzioni.modello = ModelloSolido;
    const FeedbackGL fb = Feedback([&] { f.gl.Cilindro(a, b, 0.5, 9, clRed); });
    const cPoint3D c = f.gl.LpToDpOpenGL(a);
    // r is the radius in pixels. Every vertex within that disk around the axis's pixel shows the
    // vertical cylinder was not tilted.
    const double r = 0.5 / f.gl.unitaPixelX;
    for (const auto& t : fb.triangoli)
        for (const cPoint3D& v : t.v) EXPECT_LE(std::hypot(v.x - c.x, v.y - c.y), r + 1e-3);
    // Along x: a long shape.
    const FeedbackGL x = Feedback([&] { f.gl.Cilindro(a, cPoint3D(1.5, 0, 0), 0.5, 9, clRed); });
    double xMax = -1e9;
    for (const auto& t : x.triangoli)
        for (const cPoint3D& v : t.v) xMax = std::max(xMax, v.x);
    // Along x the shape reaches 1.5 model units, 1.5 / unitaPixelX pixels, past a's pixel.
    EXPECT_NEAR(xMax - c.x, 1.5 / f.gl.unitaPixelX, 1e-2);
    // The wire cylinder puts the matrix back by the opposite moves.
    GLdouble prima[16], dopo[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, prima);
    // The modelview read before and after drawing must match, and the cylinder emits lines only.
    const FeedbackGL t = Feedback([&] { f.gl.CilindroTrasp(cPoint3D(0.2, -0.3, 0.1), cPoint3D(1, 1, 1), 0.3); });
    glGetDoublev(GL_MODELVIEW_MATRIX, dopo);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(dopo[i], prima[i], 1e-5);
    EXPECT_TRUE(t.triangoli.empty());
    EXPECT_FALSE(t.linee.empty());
}

TEST_F(Primitive, NodiEPicking)
{
    // With picking on, GLNodo emits twice the triangles, 24 against 12; GLNodoNC emits 24 as well.
    EXPECT_EQ(Feedback([&] { f.gl.GLNodo(cPoint3D(0, 0, 0), 4, clRed, 1.0); }).triangoli.size(), 12u);
    f.gl.picking = 1;
    EXPECT_EQ(Feedback([&] { f.gl.GLNodo(cPoint3D(0, 0, 0), 4, clRed, 1.0); }).triangoli.size(), 24u);
    EXPECT_EQ(Feedback([&] { f.gl.GLNodoNC(cPoint3D(0, 0, 0), 4, clRed, 1.0); }).triangoli.size(), 24u);
    f.gl.picking = 0;
}

TEST_F(Primitive, NodoGConDimensioneFissaSulloSchermo)
{
    // The node's width in window pixels, from the extremes of its triangles.
    const auto larghezza = [&] {
        const FeedbackGL fb = Feedback([&] { f.gl.GLNodoG(cPoint3D(0, 0, 0), clRed, 2.0, 1); });
        double a = 1e9, b = -1e9;
        for (const auto& t : fb.triangoli)
            for (const cPoint3D& v : t.v) {
                a = std::min(a, v.x);
                b = std::max(b, v.x);
            }
        return b - a;
    };
    const double w1 = larghezza();
    // Zooming by 0.25 and rebuilding the projection leaves the width unchanged, so the node's size
    // is fixed in pixels, not in model units.
    f.gl.fattoreZoom = 0.25;
    f.gl.ResizeGlScene();
    f.gl.InitGraficaGL();
    EXPECT_GT(w1, 1.0);
    EXPECT_NEAR(larghezza(), w1, 1e-3);
    EXPECT_EQ(f.gl.alfaFaccia, 1.0);
}

TEST_F(Primitive, CarichiSuFacciaESegmento)
{
    // A face with a side of 2 along x: the arrows run across it, in +y.
    const cPoint3D p[4] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
    const FeedbackGL fb = Feedback([&] { f.gl.LineaCarico(cPoligono3D(p, 4), 0, clBlue); });
    // The face (2 triangles, 3 sides), then one shaft and six triangles per arrow.
    const size_t frecce = fb.linee.size() - 3;
    EXPECT_GE(frecce, 9u);
    EXPECT_LE(frecce, 11u);
    EXPECT_EQ(fb.triangoli.size(), 2 + 6 * frecce);
    // The face is drawn half transparent, and alfaFaccia is 1.0 again afterwards.
    EXPECT_NEAR(fb.triangoli[0].colore[3], 0.5, 1e-6);
    // Every shaft runs towards +y, across the side that lies along x.
    for (size_t i = 3; i < fb.linee.size(); ++i) EXPECT_GT(fb.linee[i].b.y, fb.linee[i].a.y);
    EXPECT_EQ(f.gl.alfaFaccia, 1.0);

    const FeedbackGL m = Feedback([&] { f.gl.LineaCaricoMomento(cSegmento3D(cPoint3D(0, 0, 0), cPoint3D(1, 0, 0))); });
    // Along the unit segment: 11 shafts, each with 12 triangles.
    EXPECT_EQ(m.linee.size(), 11u);
    EXPECT_EQ(m.triangoli.size(), 11u * 12u);
}

TEST_F(Primitive, GrigliaEArco)
{
    f.gl.opzioni.griglia.colore = GLfloat4(1, 0, 0, 1);
    const FeedbackGL g = Feedback([&] { f.gl.DisegnaGriglia(2, 3, 1, 1, 0.0, 0.5, 0.5); });
    EXPECT_EQ(g.linee.size(), 3u + 3u + 2u + 1u);
    // An arc split into 4 steps emits 4 lines; with 0 steps it emits none and raises no GL error.
    const FeedbackGL a = Feedback([] { glArco(1.0f, 0.0f, 90.0f, 0.0f, 4); });
    EXPECT_EQ(a.linee.size(), 4u);
    EXPECT_TRUE(Feedback([] { glArco(1.0f, 0.0f, 90.0f, 0.0f, 0); }).linee.empty());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// ---------------------------------------------------------------- display lists

TEST(VSWidgetGL, ListeSopravvivonoAllaRicreazioneDelContesto)
{
    QWidget finestraA, finestraB;
    finestraA.resize(220, 220);
    finestraB.resize(220, 220);
    FinestraGL f(200, 200);
    f.Inquadra(VistaPianta, cPoint3D(0, 0, 0), cPoint3D(10, 10, 1));
    int compilazioni = 0;
    // The builder counts its own runs, so the test can tell how often the list was compiled.
    f.widget->liste.Definisci(1, [&] {
        ++compilazioni;
        const TColor c = clRed;
        const double w = 1.0;
        f.gl.Faccia(Quadrato(2, 2, 8, 8, 0), 1, nullptr, &w, &c, nullptr);
    });
    f.scena = [&] { f.widget->liste.Chiama(1); };
    const int inizializzazioni = f.inizializzazioni;

    // Moving the GL widget under another top-level window makes it create a new context, where the
    // list must be compiled again before it can be called.
    f.widget->setParent(&finestraA);
    finestraA.show();
    f.widget->show();
    EXPECT_TRUE(Rosso(f.Fotografa().pixel(100, 100)));
    f.widget->setParent(&finestraB);
    finestraB.show();
    f.widget->show();
    EXPECT_TRUE(Rosso(f.Fotografa().pixel(100, 100)));
    EXPECT_TRUE(Rosso(f.Fotografa().pixel(100, 100)));
    // Each new context compiled the list once, from the same builder.
    EXPECT_GT(f.inizializzazioni, inizializzazioni);
    // Exactly one compilation per new context: no more, no fewer.
    EXPECT_EQ(compilazioni, f.inizializzazioni - inizializzazioni);
    f.widget->setParent(nullptr);
}

TEST(VSWidgetGL, ListaInvalidataSiRicompila)
{
    FinestraGL f(100, 100);
    f.Inquadra(VistaPianta, cPoint3D(0, 0, 0), cPoint3D(10, 10, 1));
    TColor colore = clRed;
    f.widget->liste.Definisci(3, [&] {
        const double w = 1.0;
        f.gl.Faccia(Quadrato(0, 0, 10, 10, 0), 1, nullptr, &w, &colore, nullptr);
    });
    f.scena = [&] { f.widget->liste.Chiama(3); };
    EXPECT_TRUE(Rosso(f.Fotografa().pixel(50, 50)));
    colore = clBlue;
    // The compiled list still holds the red of its first compilation, so changing the variable
    // shows nothing until the list is invalidated.
    EXPECT_TRUE(Rosso(f.Fotografa().pixel(50, 50))); // the compiled list
    f.widget->liste.Invalida(3);
    EXPECT_EQ(f.Fotografa().pixel(50, 50), qRgb(0, 0, 255));
    f.Corrente();
    // Calling an id that was never defined returns false.
    EXPECT_FALSE(f.widget->liste.Chiama(99));
}

} // namespace

namespace {

// The test scene: a few terrain faces, a cylinder, a cone, a prism, arrows, the axes, the limits
// box and text, lit as the 3D view lights its model. The picture goes next to the test program
// (scena_gl.png) to be looked at.
TEST(ScenaGL, FacceSolidiAssiETesto)
{
    FinestraGL f(640, 480);
    f.gl.opzioni.assi = cTipoLinea(1, 2.0f, GLfloat4(1, 0, 0, 1));
    f.gl.opzioni.limiti = cTipoLinea(1, 1.0f, GLColor(glGrigio));
    f.Inquadra(Vista3D, cPoint3D(0, 0, 0), cPoint3D(10, 10, 5));
    cListFontGL testi;
    testi.AddFont();
    testi.SetCurrent(0);
    f.gl.opzioni.illuminazione = 1;
    const cGLLuce& luce = f.gl.opzioni.luce;
    f.scena = [&] {
        glLightfv(GL_LIGHT0, GL_AMBIENT, luce.luceAmbiente.Data());
        glLightfv(GL_LIGHT0, GL_DIFFUSE, luce.luceDiffusa.Data());
        glLightfv(GL_LIGHT0, GL_POSITION, luce.posizione.Data());
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_LIGHT0);
        glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
        // Terrain: a slope of triangles falling towards y = 0.
        const double z[3][3] = {{0.0, 0.4, 0.2}, {1.2, 1.6, 1.0}, {2.6, 2.2, 2.0}};
        const TColor verdi[2] = {0x3C9A3C, 0x58B058};
        const TColor nero = clBlack;
        const int contorno = 1;
        const double w = 1.0;
        f.gl.alfaFaccia = 1.0;
        int nome = 100000;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                const cPoint3D a(5.0 * i, 5.0 * j, z[j][i]), b(5.0 * (i + 1), 5.0 * j, z[j][i + 1]);
                const cPoint3D c(5.0 * (i + 1), 5.0 * (j + 1), z[j + 1][i + 1]), d(5.0 * i, 5.0 * (j + 1), z[j + 1][i]);
                const cPoint3D t1[3] = {a, b, c}, t2[3] = {a, c, d};
                f.gl.Faccia(cPoligono3D(t1, 3), nome++, &contorno, &w, &verdi[(i + j) % 2], &nero);
                f.gl.Faccia(cPoligono3D(t2, 3), nome++, &contorno, &w, &verdi[(i + j + 1) % 2], &nero);
            }
        // A barrier post, a cone and a block on the slope.
        f.gl.CilindroSolido(cPoint3D(7.5, 3, 0.5), cPoint3D(7.5, 3, 4.0), 0.45, GLfloat4(0.55f, 0.35f, 0.2f, 1));
        f.gl.Cono(cPoint3D(2.5, 7.5, 2.0), 0.0, 0.9, 2.5, 0xD02020, 24, 4); // blue (0x00BBGGRR)
        const cPoint3D sezione[4] = {{5.5, 6.5, 1.9}, {7.5, 6.5, 1.9}, {7.5, 8.0, 1.9}, {5.5, 8.0, 1.9}};
        f.gl.opzioni.modello = ModelloSolido;
        f.gl.Prisma(cPoint3D(0, 0, 0), cPoint3D(0, 0, 1.2), sezione, -1, 4, 0xC0A060);
        f.gl.Sfera(cPoint3D(3.5, 2.0, 1.2), 0.6, 0x808080, 24, 16);
        f.gl.Freccia(cSegmento3D(cPoint3D(1, 4, 4.5), cPoint3D(1, 1.5, 1.5)), 0.2, 0.6, 3.0, 0xFF00FF, 0, 0, 0);
        glDisable(GL_LIGHTING);
        f.gl.DisegnaLimiti3D();
        glPushMatrix();
        f.gl.DisegnaAssi(3.0);
        glPopMatrix();
        // A label lying on top of the block, then a caption upright on the screen.
        testi.fonts[0].colore = GLfloat4(0, 0, 0, 1);
        testi.TextOutGL(6.5f, 7.25f, 3.12f, "Blocco", 0.6f, 0.0f, 1);
        // From here on, a pixel projection of 640 x 480 with the origin at the bottom-left, so the
        // caption is placed in window pixels; depth testing is off so the text lies over the
        // scene.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 640, 0, 480, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        // This title is checked below to be centred on x = 320 within the top 60 rows.
        testi.TextOutGL(320, 440, 0, "Vista 3D \u2013 pendio di prova", 28, 0, 1);
        testi.TextOutGL(630, 12, 0, "scala 1:100", 18, 0, 2);
        glEnable(GL_DEPTH_TEST);
    };
    const QImage img = f.Fotografa();
    img.save(QCoreApplication::applicationDirPath() + "/scena_gl.png");
    // Some of everything shows: faces, the red axes, dark text, and the white background.
    EXPECT_FALSE(Riquadro(img, [](QRgb c) { return qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40; }).isEmpty());
    EXPECT_FALSE(Riquadro(img, Rosso).isEmpty());
    EXPECT_FALSE(Riquadro(img, [](QRgb c) { return qBlue(c) > qRed(c) + 80 && qBlue(c) > qGreen(c) + 80; }).isEmpty());
    const QRect titolo = Riquadro(img.copy(0, 0, 640, 60), Nero);
    EXPECT_NEAR(0.5 * (titolo.left() + titolo.right()), 320, 4);
    EXPECT_EQ(img.pixel(2, 300), qRgb(255, 255, 255));
}

} // namespace

namespace {

// A unit cube as a prism: a square base at z = 0, extruded 1 along +z.
cPrisma CuboUnitario()
{
    const cPoint3D base[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    return cPrisma(base, 4, cPoint3D(0, 0, 1), 1.0);
}

TEST_F(Primitive, SolidiDelleRegioni)
{
    const cPrisma cubo = CuboUnitario();
    struct Caso {
        const char* nome;
        int modello, basi, lati;
        size_t triangoli, linee;
    };
    // Removing the bases drops their 4 triangles (12 - 4 = 8). Lati 2 keeps only the non-vertical
    // sides, and the cube has none, so only the bases' 4 triangles remain. Render emits no lines,
    // Filo only the axis, and Contorno only the 12 edges.
    const Caso casi[] = {
        {"solido", ModelloSolido, 1, 1, 12, 12},
        {"solido, lati non verticali soltanto", ModelloSolido, 1, 2, 4, 12},
        {"solido senza basi", ModelloSolido, 0, 1, 8, 12},
        {"render", ModelloRender, 1, 1, 12, 0},
        {"filo: l'asse", ModelloFilo, 1, 1, 0, 1},
        {"contorno", ModelloContorno, 1, 1, 0, 12},
    };
    for (const Caso& k : casi) {
        const FeedbackGL fb = Feedback([&] { f.gl.Prisma(cubo, 3, clRed, k.modello, nullptr, k.basi, k.lati); });
        EXPECT_EQ(fb.triangoli.size(), k.triangoli) << k.nome;
        EXPECT_EQ(fb.linee.size(), k.linee) << k.nome;
    }
    // A cylinder is drawn as its 8-sided prism: 8 side quads, two octagons, 24 edges.
    const cPrisma cil(cPoint3D(0, 0, 0), cPoint3D(0, 0, 1), 0.8);
    const FeedbackGL fb = Feedback([&] { f.gl.Prisma(cil, 3, clRed, ModelloSolido, nullptr, 1, 1); });
    // The octagonal prism: 8 sides of 2 triangles, and each octagon fans into 8 - 2 = 6.
    EXPECT_EQ(fb.triangoli.size(), 16u + 6u + 6u);
    EXPECT_EQ(fb.linee.size(), 24u);
    // The alpha: the one given, else the face alpha, else opaque.
    const double a = 0.3;
    // The alpha passed in (0.3) is used; with none passed and the face alpha unset, the faces are
    // opaque.
    EXPECT_NEAR(Feedback([&] { f.gl.Prisma(cubo, 3, clRed, ModelloRender, &a, 1, 1); }).triangoli[0].colore[3], 0.3,
                1e-6);
    EXPECT_NEAR(Feedback([&] { f.gl.Prisma(cubo, 3, clRed, ModelloRender, nullptr, 1, 1); }).triangoli[0].colore[3],
                1.0, 1e-6);
}

TEST_F(Primitive, BaseConcavaInPezziConvessi)
{
    // An L seen from above: the notch must stay empty.
    const cPoint3D l[6] = {{-1.5, -1.5, 0}, {1.5, -1.5, 0}, {1.5, -0.5, 0}, {-0.5, -0.5, 0}, {-0.5, 1.5, 0}, {-1.5, 1.5, 0}};
    const cPrisma p(l, 6, cPoint3D(0, 0, 1), 1.0);
    f.scena = [&] { f.gl.Prisma(p, 1, clBlue, ModelloRender, nullptr, 1, 0); };
    const QImage img = f.Fotografa();
    f.Corrente();
    // Sampled at z = 1, the height of the top base seen from above.
    const auto pixel = [&](double x, double y) { return img.pixel(Pixel(f.gl, cPoint3D(x, y, 1))); };
    EXPECT_EQ(pixel(1.0, -1.0), qRgb(0, 0, 255));
    EXPECT_EQ(pixel(-1.0, 1.0), qRgb(0, 0, 255));
    EXPECT_EQ(pixel(-1.0, -1.0), qRgb(0, 0, 255));
    EXPECT_EQ(pixel(0.8, 0.8), qRgb(255, 255, 255));
}

TEST_F(Primitive, SolidiSfumatiECarichiSuUnPrisma)
{
    const cPrisma cubo = CuboUnitario();
    const double a = 1.0;
    // The sides fade from red below to blue above.
    const FeedbackGL s = Feedback([&] { f.gl.PrismaS(cubo, 2, clRed, clBlue, ModelloRender, &a); });
    ASSERT_EQ(s.triangoli.size(), 12u);
    // A side: its first two vertices in the lower colour, the others in the upper one.
    const auto& lato = s.triangoli[0];
    // Full red in the first triangle's recorded colour: the lower colour reaches the emitted
    // vertices.
    EXPECT_FLOAT_EQ(lato.colore[0], 1.0f);
    EXPECT_EQ(Feedback([&] { f.gl.PrismaS(cubo, 2, clRed, clBlue, ModelloSolido, &a); }).linee.size(), 12u);
    EXPECT_TRUE(Feedback([&] { f.gl.PrismaS(cubo, 2, clRed, clBlue, ModelloContorno, &a); }).triangoli.empty());

    const FeedbackGL c = Feedback([&] { f.gl.SuperficieCarico(cubo, 0, clGreen); });
    // Both bases half transparent, then each of the four sides with its arrows.
    ASSERT_GE(c.triangoli.size(), 4u);
    EXPECT_NEAR(c.triangoli[0].colore[3], 0.5, 1e-6);
    // Each of the four sides carries at least its 3 face lines plus 9 arrow shafts, and alfaFaccia
    // is 1.0 again afterwards.
    EXPECT_GE(c.linee.size(), 4u * (3u + 9u));
    EXPECT_EQ(f.gl.alfaFaccia, 1.0);
}

} // namespace

namespace {

// Each triangle that GL emitted, one face after the other, has its corners at the window
// positions of the vertices of the face the solid numbers so: faces primo, primo + 1, ...
void FacceNellOrdineDelSolido(WOpenGL& gl, const FeedbackGL& fb, const cPrisma& p, const std::vector<int>& facce)
{
    // t walks the emitted triangles, and each face of n points takes the next n - 2.
    size_t t = 0;
    for (const int i : facce) {
        const cPoligono3D f = p.GetPoligono3DFaccia(i);
        const size_t n = static_cast<size_t>(f.NPoint() - 2);
        ASSERT_LE(t + n, fb.triangoli.size()) << "face " << i;
        for (size_t k = t; k < t + n; ++k)
            for (const cPoint3D& v : fb.triangoli[k].v) {
                bool vertice = false;
                for (int j = 0; j < f.NPoint(); ++j) {
                    const cPoint3D w = gl.LpToDpOpenGL(f[j]);
                    // Within half a pixel in x and y of the window position of some vertex of the
                    // face.
                    vertice = vertice || (std::fabs(w.x - v.x) < 0.5 && std::fabs(w.y - v.y) < 0.5);
                }
                EXPECT_TRUE(vertice) << "face " << i << " triangle " << k;
            }
        t += n;
    }
    // Every triangle emitted belongs to a listed face, with none left over.
    EXPECT_EQ(t, fb.triangoli.size());
}

TEST_F(Primitive, FacceDiUnPrismaCostruitoDalSolido)
{
    // A convex piece of a sheared L-shaped prism, and the 8-sided prism of a cylinder: the sides
    // come out in face order 1 .. n, then the first base and the second.
    const cPoint3D l[6] = {{-1.5, -1.5, -1}, {1.5, -1.5, -1}, {1.5, -0.5, -1}, {-0.5, -0.5, -1}, {-0.5, 1.5, -1}, {-1.5, 1.5, -1}};
    int n = 0;
    // The L is concave, so ScomponiPrisma splits it into convex prisms and sets n to their number;
    // at least two are needed.
    const std::vector<cPrisma> pezzi = cPrisma(l, 6, cPoint3D(0.4, -0.3, 1), 1.5).ScomponiPrisma(n);
    ASSERT_GE(n, 2);
    cPrisma cil(cPoint3D(-0.5, 0, -1), cPoint3D(0.5, 0.3, 1), 0.7);
    // For each prism, the sides 1..n are drawn alone, then the bases alone, 0 followed by n + 1,
    // and the emitted triangles are checked face by face in that order.
    for (const cPrisma& p : {pezzi[0], pezzi[1], cil.CilindroToPrisma(8)}) {
        std::vector<int> laterali;
        for (int i = 1; i <= p.n; ++i) laterali.push_back(i);
        f.Corrente();
        FacceNellOrdineDelSolido(f.gl, Feedback([&] { f.gl.Prisma(p, 1, clRed, ModelloRender, nullptr, 0, 1); }), p,
                                 laterali);
        FacceNellOrdineDelSolido(f.gl, Feedback([&] { f.gl.Prisma(p, 1, clRed, ModelloRender, nullptr, 1, 0); }), p,
                                 {0, p.n + 1});
    }
    // The cylinder itself is drawn through that prism.
    const FeedbackGL fb = Feedback([&] { f.gl.Prisma(cil, 1, clRed, ModelloRender, nullptr, 0, 1); });
    FacceNellOrdineDelSolido(f.gl, fb, cil.CilindroToPrisma(8), {1, 2, 3, 4, 5, 6, 7, 8});
}

} // namespace
