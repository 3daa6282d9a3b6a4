#include "model/U_Posizione.h"

#include "ProgettoTest.h"
#include "drawing/U_Dxf.h"
#include "platform/U_RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {
class DisegnoPosizione : public ProgettoTest {
protected:
    TRecordingCanvas canvas;
    VS_Dxf dxf{&canvas};
};
} // namespace

TEST_F(DisegnoPosizione, GridCirclesInTheFillColour)
{
    cPosizione g(cPoint3D(10, 0, 20));
    g.NPassi[0] = 2;
    g.NPassi[2] = 1;
    g.Passi = cPoint3D(1, 0, 2);
    g.Colore = 0x00AA00;
    const struct {
        int attiva, evidenziata;
        TColor colore;
    } casi[] = {{1, 0, 0x00AA00}, {0, 0, clSilver}, {0, 1, clRed}};
    for (const auto& c : casi) {
        canvas.Clear();
        g.Attiva = c.attiva;
        g.Disegna(&dxf, 10.0, 0, c.evidenziata);
        const auto cerchi = canvas.Of("Ellipse");
        ASSERT_EQ(cerchi.size(), 6u) << "(Nx + 1) (Nz + 1) points in 2D";
        for (const auto& e : cerchi) EXPECT_EQ(e.brush.Color, c.colore);
        EXPECT_EQ(cerchi[0].pts[0], TPoint(95, 195));
        EXPECT_EQ(cerchi[5].pts[1], TPoint(125, 225));
        ASSERT_EQ(canvas.Count("Polygon"), 1);
        EXPECT_EQ(canvas.Of("Polygon")[0].brush.Style, bsClear);
        EXPECT_EQ(canvas.Of("Polygon")[0].pen.Color, clGray);
    }
}

TEST_F(DisegnoPosizione, AreaFilledAndBlockOnAPoint)
{
    cPosizione a;
    a.Tipo = 1;
    a.Area = cPoligono(cPointR(0, 0), cPointR(2, 2));
    a.Colore = 0x0000AA;
    a.Disegna(&dxf, 1.0, 1, 0);
    ASSERT_EQ(canvas.Count("Polygon"), 1);
    EXPECT_EQ(canvas.Of("Polygon")[0].brush.Color, 0x0000AA);
    EXPECT_EQ(canvas.Count("Ellipse"), 0);

    canvas.Clear();
    a.Masso.Diametro = 2.0;
    a.DisegnaMasso(&dxf, 10.0, cPointR(5, 5));
    ASSERT_EQ(canvas.Count("Ellipse"), 1);
    const auto e = canvas.Of("Ellipse")[0];
    EXPECT_EQ(e.pts[0], TPoint(40, 50)) << "the block rests on the point";
    EXPECT_EQ(e.pts[1], TPoint(60, 70));
    EXPECT_EQ(e.pen.Color, clMaroon);
}

TEST_F(DisegnoPosizione, LabelsCarryTheNumberInTheList)
{
    for (int i = 0; i < 3; ++i) {
        cPosizione p(cPoint3D(10.0 * i, 0, 5));
        p.Velocita = cPoint3D(1, 0, 2);
        gPosMassi.Add(p);
    }
    gPosMassi[1].Attiva = 0;
    gPosMassi.Quota(&dxf, 1.0, 0);
    std::vector<std::string> prime;
    for (const auto& c : canvas.Of("TextOut"))
        if (c.text.rfind("Posizione", 0) == 0) prime.push_back(c.text);
    EXPECT_EQ(prime, (std::vector<std::string>{"Posizione n° 1", "Posizione n° 3"}));
    bool trovata = false;
    for (const auto& c : canvas.Of("TextOut")) trovata |= c.text == "Vi=(1.00; 2.00) m/s - Vf=(1.00; 2.00) m/s";
    EXPECT_TRUE(trovata);
}

TEST_F(DisegnoPosizione, RigidBlockEllipse)
{
    cCorpoRigido c(cPoint3D(), 9.80665);
    c.P0 = cPoint3D(1, 99, 2);
    c.Disegna(dxf, 100.0);
    ASSERT_EQ(canvas.Count("Polygon"), 1);
    const auto p = canvas.Of("Polygon")[0];
    ASSERT_EQ(p.pts.size(), 32u);
    // Centred on (x, z) of P0; the first point at the end of the first semi-axis.
    EXPECT_EQ(p.pts[0], TPoint(100 + 35, 200));

    canvas.Clear();
    cCorpoRigido().Disegna(dxf, 100.0);
    EXPECT_TRUE(canvas.calls.empty()) << "no semi-axes, no ellipse";
}
