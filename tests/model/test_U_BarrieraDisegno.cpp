#include "model/U_Barriera.h"

#include "ProgettoTest.h"
#include "drawing/U_Dxf.h"
#include "platform/U_RecordingCanvas.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
class DisegnoBarriera : public ProgettoTest {
protected:
    TRecordingCanvas canvas;
    VS_Dxf dxf{&canvas};
};
} // namespace

TEST_F(DisegnoBarriera, PostAtTheLastPointStandsAlongTheLastSegment)
{
    Profilo = Crea({{0, 40}, {60, 10}, {100, 0}});
    cBarriera b(100);
    b.Altezza = 2;
    Profilo.AddBarriera(b);
    Profilo.DisegnaBarriere(&dxf, 1000.0, nullptr);
    ASSERT_EQ(canvas.Count("Polygon"), 1);
    const auto p = canvas.Of("Polygon")[0];
    ASSERT_EQ(p.pts.size(), 4u);
    EXPECT_EQ(p.pts[0], TPoint(100000, 0));
    EXPECT_EQ(p.pts[1], TPoint(100000, 2000));
    // 0.2 m along (40, -10) / |(40, -10)|.
    EXPECT_EQ(p.pts[3], TPoint(100000 + static_cast<int>(std::floor(200 * 40 / std::sqrt(1700.0) + 0.5)),
                               static_cast<int>(std::floor(-200 * 10 / std::sqrt(1700.0) + 0.5))));
    EXPECT_EQ(p.brush.Color, 0xFF0000);
    EXPECT_EQ(p.pen.Color, clBlack);

    canvas.Clear();
    Lista<int> sel;
    sel.Add(0);
    Profilo.DisegnaBarriere(&dxf, 1000.0, &sel);
    EXPECT_EQ(canvas.Of("Polygon")[0].brush.Color, clRed);
}

TEST_F(DisegnoBarriera, CharacteristicsBesideTheTop)
{
    Profilo = Crea({{0, 40}, {100, 0}});
    Profilo.AddBarriera(cBarriera(10));
    cBarriera b(50);
    b.Inclinazione = 30;
    b.Altezza = 2;
    b.QuotaBase = 10;
    b.Rmel = 1500;
    b.Rsel = 500;
    b.Kr = 0.25;
    Profilo.AddBarriera(b);
    Profilo.Barriere[1].DisegnaCaratteristiche(&dxf, 100.0);
    const auto t = canvas.Of("TextOut");
    ASSERT_EQ(t.size(), 3u);
    const int h = 13;  // the recording canvas's text height
    EXPECT_EQ(t[0].text, "Barriera n° 2");
    EXPECT_EQ(t[0].pts[0], TPoint(5100 + h, 1173)) << "top at (X + 1.0, base + 1.732)";
    EXPECT_EQ(t[1].text, "Rmel=1500.00 kJ - Rsel=500.00 kJ - Kr=0.25");
    EXPECT_EQ(t[1].pts[0].y, 1173 - h);
    EXPECT_EQ(t[2].text, "X=50.00 m - H=2.00 m - A=30.00 °");
}
