#include "model/U_Barriera3D.h"

#include "DisegnoTerrenoTest.h"
#include "platform/U_Testo.h"

#include <gtest/gtest.h>

namespace {

class Barriera3DDisegno : public DisegnoTerrenoTest {
protected:
    const double s = 100.0;
};

} // namespace

TEST_F(Barriera3DDisegno, BandBetweenThePostsAndTheirOffset)
{
    Profilo3D.AddBarriera(Linea({{0, 0}, {10, 0}, {10, 10}}));
    const cBarriera3D& b = Profilo3D.Barriere[0];
    const TPen pen = *canvas.Pen;
    const TBrush brush = *canvas.Brush;
    b.Disegna(&dxf, s, 0);
    ASSERT_EQ(canvas.Count("Polygon"), 1);
    const auto banda = canvas.Of("Polygon")[0];
    // The posts, then the line 0.5 m to their left walked backwards.
    EXPECT_EQ(banda.pts, (std::vector<TPoint>{{0, 0}, {1000, 0}, {1000, 1000}, {950, 1000}, {950, 50}, {0, 50}}));
    EXPECT_EQ(banda.brush.Color, 0xFF0000);
    EXPECT_EQ(banda.pen.Color, clBlack);
    EXPECT_EQ(canvas.Count("Rectangle"), 0);
    VerificaRipristino(pen, brush);

    canvas.Clear();
    Profilo3D.Barriere[0].Punti.Selected(1);
    b.Disegna(&dxf, s, 1);
    EXPECT_EQ(canvas.Of("Polygon")[0].brush.Color, clRed);
    EXPECT_EQ(canvas.Count("Rectangle"), 3) << "a mark at every vertex of the offset line";
    VerificaRipristino(pen, brush);

    canvas.Clear();
    cBarriera3D().Disegna(&dxf, s, 1);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(Barriera3DDisegno, LabelsAtTheRightEndOfThePosts)
{
    Profilo3D.AddBarriera(Linea({{0, 0}, {4, 3}}));
    Profilo3D.AddBarriera(Linea({{30, 5}, {20, 5}, {10, 0}})); // drawn right to left
    cBarriera3D& b = Profilo3D.Barriere[1];
    b.Nome = "Rete";
    b.Altezza = {4.0, 2.0};
    b.Rmel = {1000.0, 3000.0};
    b.Kr = {0.3, 0.3};
    b.Quota(&dxf, s);
    const auto t = canvas.Of("TextOut");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "2) Rete");
    EXPECT_EQ(t[0].pts[0], TPoint(3000, 500)) << "the first post has the larger x";
    // Means weighted by the span lengths 10 and sqrt(125).
    const double l1 = 10.0, l2 = std::sqrt(125.0);
    EXPECT_EQ(t[1].text, FormatC("H=%.2f m - R=%.2f kJ - kr=0.30", (4.0 * l1 + 2.0 * l2) / (l1 + l2),
                                 (1000.0 * l1 + 3000.0 * l2) / (l1 + l2)));
    EXPECT_EQ(t[1].pts[0], TPoint(3000, 500 - 13));
}
