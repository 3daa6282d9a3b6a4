/*
 * Checks the GL drawing helpers: the quadric shapes (sphere, cylinder, cone, disc, partial disc),
 * which all draw through the one global quadric that CreaQuadratica creates and RilasciaQuadratica
 * frees, and the 3D view's cursors, which exist only after InitCursori. The quadric test releases
 * first, so it starts with no quadric, and releases again at the end, leaving the global null for
 * later tests.
 */
#include "drawing/gl/U_PrimitiveGL.h"

#include "tests/gl/ProvaGL.h"

#include <QCursor>
#include <QPixmap>
#include <gtest/gtest.h>

#include <GL/gl.h>

namespace {

TEST(PrimitiveGL, QuadricheSullaQuadricaGlobale)
{
    FinestraGL f(100, 100);
    f.Inquadra(VistaPianta, cPoint3D(-2, -2, -2), cPoint3D(2, 2, 2));
    RilasciaQuadratica();
    // Without the quadric nothing is drawn, and nothing breaks.
    EXPECT_TRUE(Feedback([] { glSfera(1.0f, 1, 8, 8); }).triangoli.empty());
    ASSERT_NE(CreaQuadratica(), nullptr);
    struct Caso {
        const char* nome;
        std::function<void()> disegno;
    };
    const Caso casi[] = {
        {"sfera", [] { glSfera(1.0f, 1, 8, 6); }},
        {"cilindro", [] { glCilindro(0.5f, 1.0f, 1, 8, 2); }},
        {"cono", [] { glCono(0.5f, 1.0f, 1, 8, 2); }},
        {"disco", [] { glDisco(0.2f, 1.0f, 1, 8, 2); }},
        {"disco parziale", [] { glDiscoParziale(0.2f, 1.0f, 0.0f, 90.0f, 1, 8, 2); }},
    };
    for (const Caso& c : casi) {
        // Solid: faces; not solid: lines only.
        const FeedbackGL pieno = Feedback(c.disegno);
        EXPECT_FALSE(pieno.triangoli.empty()) << c.nome;
    }
    // A fourth argument of 0 draws the sphere as wire, so only lines reach the feedback buffer.
    const FeedbackGL filo = Feedback([] { glSfera(1.0f, 0, 8, 6); });
    EXPECT_TRUE(filo.triangoli.empty());
    EXPECT_FALSE(filo.linee.empty());
    RilasciaQuadratica();
    EXPECT_EQ(quadratica, nullptr);
}

TEST(PrimitiveGL, CursoriDellaVista3D)
{
    EXPECT_EQ(CursoreGL(crRotazione).shape(), Qt::ArrowCursor); // not loaded yet
    InitCursori();
    // Every id from crManoChiusa to crSelezione must be a 32 x 32 bitmap cursor, while an unknown
    // id such as 99 falls back to the arrow.
    for (int id = crManoChiusa; id <= crSelezione; ++id) {
        const QCursor c = CursoreGL(id);
        EXPECT_EQ(c.shape(), Qt::BitmapCursor) << id;
        EXPECT_EQ(c.pixmap().size(), QSize(32, 32)) << id;
    }
    EXPECT_EQ(CursoreGL(99).shape(), Qt::ArrowCursor);
}

} // namespace
