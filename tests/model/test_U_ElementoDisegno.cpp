#include "model/U_Elemento.h"

#include "DisegnoTerrenoTest.h"
#include "drawing/U_Disegno.h"
#include "model/U_Materiale.h"

#include <gtest/gtest.h>

namespace {

class ElementoDisegno : public DisegnoTerrenoTest {
protected:
    const double s = 100.0;

    void SetUp() override
    {
        DisegnoTerrenoTest::SetUp();
        // A plane falling towards +x: (0, 0, 10), (6, 0, 4), (0, 6, 10); centroid (2, 2).
        Mesh({{0, 0, 10}, {6, 0, 4}, {0, 6, 10}}, {{0, 1, 2}});
        Profilo3D.Elementi[0].SetCaratteristicheMat(2);
    }
    const cElemento& E() const { return Profilo3D.Elementi[0]; }
};

} // namespace

TEST_F(ElementoDisegno, FilledTriangleColours)
{
    const struct {
        int selezionato, perMateriale;
        TColor penna, riempimento;
    } casi[] = {
        {0, 0, clBlack, clSilver},
        {1, 0, clRed, clRed},
        {0, 1, clBlack, Mat[2].Colore},
        {1, 1, clRed, Mat[2].Colore}, // the material's colour wins, the outline stays red
    };
    canvas.Pen->Color = 0x123456;
    canvas.Brush->Color = 0x654321;
    const TPen pen = *canvas.Pen;
    const TBrush brush = *canvas.Brush;
    for (const auto& c : casi) {
        canvas.Clear();
        Profilo3D.Elementi[0].Selezionato = static_cast<int8_t>(c.selezionato);
        E().Disegna(&dxf, s, c.perMateriale);
        ASSERT_EQ(canvas.Count("Polygon"), 1);
        const auto p = canvas.Of("Polygon")[0];
        EXPECT_EQ(p.pen.Color, c.penna) << c.selezionato << c.perMateriale;
        EXPECT_EQ(p.brush.Color, c.riempimento) << c.selezionato << c.perMateriale;
        EXPECT_EQ(p.pts, (std::vector<TPoint>{{0, 0}, {600, 0}, {0, 600}}));
        VerificaRipristino(pen, brush);
    }
}

TEST_F(ElementoDisegno, OutlineResultAndShade)
{
    E().DisegnaContorno(&dxf, s);
    const TColor rosa = 0x8080FF;
    E().DisegnaRisultato3D(&dxf, s, &rosa);
    E().DisegnaRisultato3D(&dxf, s, nullptr);
    const auto p = canvas.Of("Polygon");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].pen.Color, clBlack);
    EXPECT_EQ(p[0].brush.Style, bsClear);
    EXPECT_EQ(p[1].brush.Color, rosa);
    EXPECT_EQ(p[1].pen.Style, psClear) << "a result has no outline";
    EXPECT_EQ(p[2].brush.Color, 0xF0F0F0);
}

TEST_F(ElementoDisegno, ShadeOfTheMeanHeight)
{
    // Mean height 8.
    const struct {
        double zmin, zmax;
        int grigio;
    } casi[] = {
        {8.0, 18.0, 240},  // at the lowest: light
        {-2.0, 8.0, 120},  // at the highest of a whole range: dark
        {3.0, 13.0, 180},  // half way
        {7.5, 8.0, 180},   // a range below 1 m divides by 1
        {20.0, 30.0, 255}, // limits that miss the element: clamped, not wrapped round to dark
        {0.0, 1.5, 0},     // far below the element: black, not a wrapped grey
    };
    for (const auto& c : casi) {
        canvas.Clear();
        E().DisegnaSfumato(&dxf, s, c.zmin, c.zmax);
        ASSERT_EQ(canvas.Count("Polygon"), 1);
        EXPECT_EQ(canvas.Of("Polygon")[0].brush.Color, GetColor(c.grigio, c.grigio, c.grigio)) << c.zmin << " " << c.zmax;
    }
}

TEST_F(ElementoDisegno, NumberCentredOverTheCentroid)
{
    TFont piccolo;
    piccolo.Name = "Courier New";
    piccolo.Height = -8;
    const TFont prima = *canvas.Font;
    E().Numera(&dxf, s, &piccolo);
    TFont testo;
    testo.Name = "Times New Roman";
    dxf.FontTesto = &testo;
    E().Numera(&dxf, s, nullptr);
    const auto t = canvas.Of("TextOut");
    ASSERT_EQ(t.size(), 2u);
    for (const auto& c : t) {
        EXPECT_EQ(c.text, "1");
        EXPECT_EQ(c.pts[0], TPoint(200, 200));
        EXPECT_EQ(c.textAlign, TA_CENTER | TA_BOTTOM);
        EXPECT_EQ(c.bkMode, TRANSPARENT);
    }
    EXPECT_EQ(t[0].font.Name, "Courier New");
    EXPECT_EQ(t[1].font.Name, "Times New Roman") << "the surface's text font without one given";
    EXPECT_EQ(*canvas.Font, prima);
    EXPECT_EQ(canvas.GetTextAlign(), TA_LEFT | TA_TOP);
}

TEST_F(ElementoDisegno, SteepestSlopeClippedToTheTriangle)
{
    // Down the slope (+x) through the centroid (2, 2): from (0, 2) to the hypotenuse at (4, 2).
    E().DisegnaMassimaPendenza(&dxf, s);
    std::vector<TPoint> fatti;
    for (const auto& c : canvas.Of("LineTo")) {
        fatti.push_back(c.pts[0]);
        fatti.push_back(c.pts[1]);
        EXPECT_EQ(c.pen.Color, clGreen);
    }
    ASSERT_EQ(fatti.size(), 2u);
    std::sort(fatti.begin(), fatti.end(), [](TPoint a, TPoint b) { return a.x < b.x; });
    EXPECT_EQ(fatti[0], TPoint(0, 200));
    EXPECT_EQ(fatti[1], TPoint(400, 200));

    canvas.Clear();
    Profilo3D.Elementi[0].e1 = cPoint3D(0, 0, -1); // vertical: no plan direction
    E().DisegnaMassimaPendenza(&dxf, s);
    EXPECT_EQ(canvas.Count("LineTo"), 0);
}

TEST_F(ElementoDisegno, ElementOutsideTheNodeListDrawsNothing)
{
    Profilo3D.Elementi[0].Nodi[2] = 7;
    E().Disegna(&dxf, s, 0);
    E().DisegnaSfumato(&dxf, s, 0, 10);
    E().Numera(&dxf, s, nullptr);
    E().Disegna3D(&dxf, s);
    EXPECT_TRUE(canvas.calls.empty());
    cElemento vuoto;
    vuoto.DisegnaContorno(&dxf, s);
    EXPECT_TRUE(canvas.calls.empty());
}
