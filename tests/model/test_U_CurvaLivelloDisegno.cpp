#include "model/U_CurvaLivello.h"

#include "DisegnoTerrenoTest.h"
#include "model/U_Faccia3D.h"

#include <gtest/gtest.h>

namespace {

class CurvaLivelloDisegno : public DisegnoTerrenoTest {
protected:
    const double s = 100.0;

    static cCurvaLivello Curva()
    {
        cCurvaLivello c(Linea({{0, 0}, {10, 0}}), 100.0);
        c.CurvaEla = Linea({{0, 1}, {5, 2}, {10, 1}});
        return c;
    }
};

} // namespace

TEST_F(CurvaLivelloDisegno, InputThenElaboratedPolyline)
{
    const TColor verde = 0x00A000;
    const struct {
        int selezionata;
        const TColor* colore;
        TColor ingresso, elaborata;
    } casi[] = {
        {0, nullptr, clBlack, kColoreCurvaEla},
        {0, &verde, verde, verde},
        {1, &verde, clRed, clRed},
    };
    const TPen pen = *canvas.Pen;
    for (const auto& c : casi) {
        canvas.Clear();
        cCurvaLivello curva = Curva();
        curva.Selezionata = c.selezionata;
        curva.Disegna(&dxf, s, c.colore);
        const auto linee = canvas.Of("Polyline");
        ASSERT_EQ(linee.size(), 2u);
        EXPECT_EQ(linee[0].pts, (std::vector<TPoint>{{0, 0}, {1000, 0}}));
        EXPECT_EQ(linee[0].pen.Color, c.ingresso);
        EXPECT_EQ(linee[1].pts.size(), 3u);
        EXPECT_EQ(linee[1].pen.Color, c.elaborata);
        EXPECT_EQ(*canvas.Pen, pen);
    }
}

TEST_F(CurvaLivelloDisegno, VertexMark)
{
    Est.Min = cPointR(0, 0);
    Est.Max = cPointR(200, 100);
    cCurvaLivello curva = Curva();
    curva.SegnaVertice(&dxf, s, 1, 1);
    curva.SegnaVertice(&dxf, s, 0, 0);
    curva.SegnaVertice(&dxf, s, 5, 1); // no such point
    const auto e = canvas.Of("Ellipse");
    ASSERT_EQ(e.size(), 2u);
    // Half-size 0.5 m: 0.005 x 0.5 of the 200 m work area.
    EXPECT_EQ(e[0].pts[0], TPoint(950, 50));
    EXPECT_EQ(e[0].pts[1], TPoint(1050, -50));
    EXPECT_EQ(e[0].brush.Color, clRed);
    EXPECT_EQ(e[1].brush.Color, clBlack);
}

TEST_F(CurvaLivelloDisegno, FaceFilledOrOutlined)
{
    cFaccia3D f = Faccia({0, 0, 1}, {4, 0, 2}, {0, 3, 3});
    const struct {
        int selezionata, filled;
        TColor penna, riempimento;
        TBrushStyle stile;
    } casi[] = {
        {0, 1, clBlack, clSilver, bsSolid},
        {1, 1, clBlack, clRed, bsSolid},
        {1, 0, clSilver, clWhite, bsClear},
    };
    for (const auto& c : casi) {
        canvas.Clear();
        f.Selezionata = c.selezionata;
        f.Disegna(&dxf, s, c.filled);
        ASSERT_EQ(canvas.Count("Polygon"), 1);
        const auto p = canvas.Of("Polygon")[0];
        EXPECT_EQ(p.pts, (std::vector<TPoint>{{0, 0}, {400, 0}, {0, 300}}));
        EXPECT_EQ(p.pen.Color, c.penna);
        EXPECT_EQ(p.brush.Color, c.riempimento);
        EXPECT_EQ(p.brush.Style, c.stile);
    }
}
