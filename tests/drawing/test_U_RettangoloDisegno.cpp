#include "drawing/U_Dxf.h"
#include "geometry/U_Rettangolo.h"
#include "platform/U_RecordingCanvas.h"
#include "scena_prova.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RettangoloDisegnoTest : public ::testing::Test {
protected:
    void SetUp() override { AzzeraGlobaliDisegno(); }
};

TEST_F(RettangoloDisegnoTest, OnACanvas)
{
    TRecordingCanvas c;
    TVSRect(0.2, 1.3, 1.26, 0.1).Disegna(&c, 2.0);
    ASSERT_EQ(c.Count("Rectangle"), 1);
    EXPECT_EQ(c.Of("Rectangle")[0].pts, (std::vector<TPoint>{{0, 3}, {3, 0}}));

    // Turned by 90 degrees about the top-left corner: a polygon of the turned corners.
    TVSRect g(0, 0, 2, 1);
    g.Angle = 90;
    g.Disegna(&c, 10.0);
    ASSERT_EQ(c.Count("Polygon"), 1);
    EXPECT_EQ(c.Of("Polygon")[0].pts, (std::vector<TPoint>{{0, 10}, {10, 10}, {10, 30}, {0, 30}}));
}

TEST_F(RettangoloDisegnoTest, HollowOnTheSurfaceAndTheGreyFrame)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    *d.brush = TBrush{clYellow, bsSolid};
    const TVSRect r(0, 0, 6, 3);
    r.Disegna(&d, 10.0, 1);
    r.Disegna(&d, 10.0, 0);
    const auto rett = c.Of("Rectangle");
    ASSERT_EQ(rett.size(), 2u);
    EXPECT_EQ(rett[0].pts, (std::vector<TPoint>{{0, 30}, {60, 0}}));
    EXPECT_EQ(rett[0].brush.Style, bsClear);
    EXPECT_EQ(rett[1].brush.Style, bsSolid);
    EXPECT_EQ(d.brush->Style, bsSolid);

    c.Clear();
    *d.pen = TPen{clRed, 4, psDash};
    r.Bordo(&d, 123.0);
    const auto b = c.Of("Rectangle");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].pts, (std::vector<TPoint>{{0, 3}, {6, 0}}));   // unit scale, enlarged a sixtieth
    EXPECT_EQ(b[0].pen.Color, clGray);
    EXPECT_EQ(b[0].pen.Width, 1);
    EXPECT_EQ(d.pen->Width, 4);
    TVSRect grande(0, 0, 600, 300);
    grande.Bordo(&d, 1.0);
    EXPECT_EQ(c.Of("Rectangle")[1].pts, (std::vector<TPoint>{{-10, 300}, {600, -5}}));
    EXPECT_EQ(grande.Left, 0.0);   // the rectangle itself is not changed
    EXPECT_EQ(grande.BottomRight, cPointR(600, 0));
}

TEST_F(RettangoloDisegnoTest, InDxfAsClosedPolylines)
{
    const auto file = ScriviFileDxf([](VS_Dxf& d) {
        TVSRect(1, 2, 4, 6).Disegna(&d, 10.0, 0);
        TVSRect g(0, 0, 2, 1);
        g.Angle = 90;
        g.Disegna(&d, 10.0, 1);
    });
    // The writer closes each polyline by repeating its first vertex.
    const std::string letto = LettoreEzdxf(file.string());
    EXPECT_EQ(letto.rfind("AUDIT-ERRORS 0\n", 0), 0u);
    EXPECT_EQ(letto.substr(letto.find("POLYLINE")),
              "POLYLINE PRINCIPALE closed 5 10.00,20.00 40.00,20.00 40.00,60.00 10.00,60.00 10.00,20.00\n"
              "POLYLINE PRINCIPALE closed 5 0.00,10.00 10.00,10.00 10.00,30.00 0.00,30.00 0.00,10.00\n");
}

}  // namespace
