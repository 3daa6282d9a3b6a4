// The 3D terrain in the 3D view: elements, 3D barriers, contour lines and the release
// position's block, checked by picking, by what GL emits, and by the picture.

#include "drawing/gl/U_WOpenGL.h"

#include "model/U_Posizione.h"
#include "platform/U_Messaggi.h"
#include "tests/gl/TerrenoPiattoGL.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

namespace {

// Each test gets the flat terrain and the plan window from TerrenoPiattoGL's SetUp.
class TerrenoGL : public TerrenoPiattoGL {};

} // namespace

TEST_F(TerrenoGL, ElementsArePickedByTheirIndex)
{
    // Records any message box raised while drawing, so the test can end by checking that none was
    // shown.
    ScriptedMessageBoxes box;
    const auto elementi = [this] { Profilo3D.DisegnaElementi(&f.gl, nullptr); };
    // Points inside each triangle, near its centroid: element 0 is (0,0),(10,0),(10,10) with
    // centroid (6.67, 3.33), and element 3 is (10,0),(20,10),(10,10) with centroid (13.33, 6.67).
    // The expected pick name is 100000 plus the element index.
    const cPoint3D centri[4] = {{7, 3, 1}, {3, 7, 1}, {17, 3, 1}, {13, 7, 1}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(NomiSotto(f, centri[i], elementi), std::vector<unsigned int>{static_cast<unsigned>(100000 + i)}) << i;
    // A hidden element is neither drawn nor picked.
    Profilo3D.Elementi[2].Visibile = 0;
    EXPECT_TRUE(NomiSotto(f, centri[2], elementi).empty());
    EXPECT_EQ(f.gl.alfaFaccia, 1.0) << "the elements are drawn opaque";
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(TerrenoGL, ElementsAsTheDisplayModeAsks)
{
    Profilo3D.Elementi[1].Selezionato = 1;
    const TColor tabella = clBlue;
    const TColor materiale = Mat[0].Colore;
    ASSERT_NE(materiale, tabella);
    // Four triangles give 4 x 3 = 12 outline edges: wire and contour modes emit only edges, render
    // mode only faces, and solid mode both.
    const struct {
        TipoModelloGL modo;
        size_t triangoli, linee;
    } casi[] = {
        {ModelloFilo, 0, 12},
        {ModelloSolido, 4, 12},
        {ModelloRender, 4, 0},
        {ModelloContorno, 0, 12},
    };
    for (const auto& c : casi) {
        f.gl.opzioni.modello = c.modo;
        const FeedbackGL fb = Feedback([&] { Profilo3D.DisegnaElementi(&f.gl, &tabella); });
        EXPECT_EQ(fb.triangoli.size(), c.triangoli) << c.modo;
        ASSERT_EQ(fb.linee.size(), c.linee) << c.modo;
        // Edges come three per element in element order, so edge 3 is the first edge of element 1,
        // the selected one.
        if (c.linee > 0) {
            EXPECT_EQ(ColoreGL(fb.linee[0].colore), tabella) << c.modo;
            // The selected element's outline is red, except in the table's colour.
            EXPECT_EQ(ColoreGL(fb.linee[3].colore), c.modo == ModelloContorno ? tabella : clRed) << c.modo;
        }
        if (c.triangoli > 0) {
            EXPECT_EQ(ColoreGL(fb.triangoli[0].colore), tabella) << "the colour given for the fill";
            // Faces follow element order too, so face 1 is element 1, and its fill is red because
            // it is selected.
            EXPECT_EQ(ColoreGL(fb.triangoli[1].colore), clRed) << "selected";
            EXPECT_FLOAT_EQ(fb.triangoli[0].colore[3], 1.0f);
        }
    }
    // Without a colour the fill is the material's.
    f.gl.opzioni.modello = ModelloSolido;
    const FeedbackGL fb = Feedback([&] { Profilo3D.DisegnaElementi(&f.gl, nullptr); });
    ASSERT_EQ(fb.triangoli.size(), 4u);
    EXPECT_EQ(ColoreGL(fb.triangoli[0].colore), materiale);
    // With no elements left, the call must emit nothing and must not fail.
    Profilo3D.Elementi.Delete();
    EXPECT_TRUE(Feedback([&] { Profilo3D.DisegnaElementi(&f.gl, nullptr); }).triangoli.empty());
}

TEST_F(TerrenoGL, ResultFaceAndOutline)
{
    const cElemento& e = Profilo3D.Elementi[0];
    const TColor c = 0x00FFFF;
    f.gl.opzioni.modello = ModelloSolido;
    // One triangle for the element and its three edges.
    FeedbackGL fb = Feedback([&] { e.DisegnaRisultato3D(&f.gl, &c); });
    ASSERT_EQ(fb.triangoli.size(), 1u);
    EXPECT_EQ(ColoreGL(fb.triangoli[0].colore), c);
    EXPECT_EQ(fb.linee.size(), 3u);
    f.gl.opzioni.modello = ModelloRender;
    fb = Feedback([&] { e.DisegnaRisultato3D(&f.gl, nullptr); });
    // In render mode with no colour given, the face is grey 0xB4B4B4.
    EXPECT_EQ(ColoreGL(fb.triangoli[0].colore), 0xB4B4B4);
    EXPECT_TRUE(fb.linee.empty()) << "no outline in the rendered style";
    EXPECT_EQ(NomiSotto(f, cPoint3D(7, 3, 1), [&] { e.DisegnaRisultato3D(&f.gl, &c); }), std::vector<unsigned int>{100000u});

    // DisegnaContorno emits only the three edges, and with no colour given they are red.
    fb = Feedback([&] { e.DisegnaContorno(&f.gl, nullptr); });
    EXPECT_TRUE(fb.triangoli.empty());
    ASSERT_EQ(fb.linee.size(), 3u);
    EXPECT_EQ(ColoreGL(fb.linee[0].colore), clRed);
}

TEST_F(TerrenoGL, BarriersLeanAndArePickedByTheirIndex)
{
    ScriptedMessageBoxes box;
    Profilo3D.AddBarriera(Linea({{2, 2}, {8, 2}}));
    Profilo3D.AddBarriera(Linea({{12, 8}, {18, 8}}));
    for (int k = 0; k < 2; ++k) {
        cBarriera3D& b = Profilo3D.Barriere[k];
        b.Inclinazione = {60.0};
        b.Altezza = {4.0};
        b.Colore = k == 0 ? clLime : clFuchsia;
        b.CostruisciBase();
    }
    // The 6 m line from x = 2 to x = 8 gives base points at x = 2, 3, ..., 8, so 6 one-metre
    // segments. Each segment is one quadrilateral, drawn as 2 triangles with 4 edges, which gives
    // 12 triangles and 24 lines below.
    ASSERT_EQ(Profilo3D.Barriere[0].Base.count, 7) << "one base point a metre";
    // Leaning by 60 degrees the face covers 2 - 4 sin 60 .. 2 in y and rises 4 cos 60 = 2 m.
    f.gl.opzioni.modello = ModelloSolido;
    const auto barriere = [this] { Profilo3D.DisegnaBarriere(&f.gl); };
    // The first face spans y from 2 - 3.46 = -1.46 up to 2, so y = 0 hits it and y = 3 misses it.
    // The second face spans 4.54 to 8, so y = 6 hits it. The pick names are 11000000 plus the
    // barrier index.
    EXPECT_EQ(NomiSotto(f, cPoint3D(5.5, 0, 2), barriere), std::vector<unsigned int>{11000000u});
    EXPECT_EQ(NomiSotto(f, cPoint3D(15.5, 6, 2), barriere), std::vector<unsigned int>{11000001u});
    EXPECT_TRUE(NomiSotto(f, cPoint3D(5.5, 3, 2), barriere).empty());

    FeedbackGL fb = Feedback([&] { Profilo3D.Barriere[0].Disegna(&f.gl); });
    EXPECT_EQ(fb.triangoli.size(), 2u * 6) << "a quadrilateral per metre";
    EXPECT_EQ(fb.linee.size(), 4u * 6);
    EXPECT_EQ(ColoreGL(fb.triangoli[0].colore), clLime);
    f.gl.opzioni.modello = ModelloRender;
    fb = Feedback([&] { Profilo3D.Barriere[0].Disegna(&f.gl); });
    EXPECT_EQ(fb.triangoli.size(), 12u);
    EXPECT_TRUE(fb.linee.empty());
    for (TipoModelloGL m : {ModelloFilo, ModelloContorno}) {
        f.gl.opzioni.modello = m;
        fb = Feedback([&] { Profilo3D.Barriere[0].Disegna(&f.gl); });
        EXPECT_TRUE(fb.triangoli.empty()) << m;
        EXPECT_EQ(fb.linee.size(), 24u) << m;
    }
    // A barrier without base draws nothing.
    Profilo3D.Barriere[1].Base.Delete();
    EXPECT_TRUE(Feedback([&] { Profilo3D.Barriere[1].Disegna(&f.gl); }).linee.empty());
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(TerrenoGL, ContourLinesYellowAtTheirElevation)
{
    // Three points make two segments, and the one-point contour adds none, so two yellow lines in
    // all. The CurvaEla line is one segment, drawn at the contour's elevation of 1, starting over
    // (1, 2).
    cCurvaLivello c(Linea({{1, 1}, {5, 1}, {9, 4}}), 1.0);
    c.CurvaEla = Linea({{1, 2}, {9, 2}});
    Profilo3D.AddCurvaLivello(c);
    Profilo3D.AddCurvaLivello(Linea({{3, 3}}), 1.0); // one point: nothing
    FeedbackGL fb = Feedback([&] { Profilo3D.DisegnaCurveLivello(&f.gl); });
    ASSERT_EQ(fb.linee.size(), 2u);
    EXPECT_EQ(ColoreGL(fb.linee[0].colore), clYellow);
    fb = Feedback([&] { Profilo3D.DisegnaCurveLivelloEla(&f.gl); });
    ASSERT_EQ(fb.linee.size(), 1u);
    const cPoint3D a = f.gl.LpToDpOpenGL(cPoint3D(1, 2, 1));
    EXPECT_NEAR(fb.linee[0].a.x, a.x, 0.5);
    EXPECT_NEAR(fb.linee[0].a.y, a.y, 0.5);
    // The line width that DisegnaCurveLivelloEla leaves behind in the GL state.
    GLfloat larghezza = 0;
    glGetFloatv(GL_LINE_WIDTH, &larghezza);
    EXPECT_EQ(larghezza, 2.0f);
}

TEST_F(TerrenoGL, BlockOfAReleasePositionRestsOnItsPoint)
{
    cPosizione p;
    p.Colore = 0x2060C0;
    // A diameter of 4 gives a radius of 2, so the sphere resting on (10, 5, 1) has its top at z =
    // 3. Its colour 0x2060C0 reads red from the low byte, so the pixel is (0xC0, 0x60, 0x20). At y
    // = 7.5, 2.5 m from the centre, the pixel is background.
    p.Masso.Diametro = 4.0;
    f.scena = [&] { p.DisegnaMasso(&f.gl, cPoint3D(10, 5, 1)); };
    const QImage img = f.Fotografa();
    f.Corrente();
    EXPECT_EQ(img.pixel(Pixel(f.gl, cPoint3D(10, 5, 3))), qRgb(0xC0, 0x60, 0x20));
    EXPECT_EQ(img.pixel(Pixel(f.gl, cPoint3D(10, 7.5, 3))), qRgb(255, 255, 255)) << "radius 2";
    // The sphere's lowest point touches the given point: seen from the front, window y is z.
    f.Inquadra(VistaFrontale, cPoint3D(0, -5, 0), cPoint3D(20, 10, 10));
    f.Corrente();
    const FeedbackGL fronte = Feedback([&] { p.DisegnaMasso(&f.gl, cPoint3D(10, 5, 1)); });
    ASSERT_FALSE(fronte.triangoli.empty());
    // Lowest window y among all the sphere's vertices, starting above any possible value.
    double zmin = 1e9;
    for (const auto& t : fronte.triangoli)
        for (const cPoint3D& v : t.v)
            zmin = std::min(zmin, v.y);
    EXPECT_NEAR(zmin, f.gl.LpToDpOpenGL(cPoint3D(10, 5, 1)).y, 1.0);
}
