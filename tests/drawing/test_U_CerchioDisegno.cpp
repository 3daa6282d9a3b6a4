/*
 * Checks how Cerchio draws through VS_Dxf: a full circle as one Ellipse and a quarter arc as one
 * Arc scaled into canvas points, the direction arrows of the two drawing forms, the dimension
 * texts that must restore the canvas alignment and font, and the DXF output read back by ezdxf.
 * Each test resets the drawing globals in SetUp and inspects the calls recorded on a
 * TRecordingCanvas.
 */
#include "drawing/U_Dxf.h"
#include "geometry/U_Cerchio.h"
#include "platform/U_RecordingCanvas.h"
#include "scena_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

class CerchioDisegnoTest : public ::testing::Test {
protected:
    void SetUp() override { AzzeraGlobaliDisegno(); }
};

// Centre (10, 20), radius 5.
const Cerchio kPieno(cPointR(10, 20), 5.0);
// From (15, 20) to (10, 25) around (10, 20), also radius 5.
const Cerchio kArco(cPointR(15, 20), cPointR(10, 25), cPointR(10, 20), 0.0);   // a quarter, ccw

TEST_F(CerchioDisegnoTest, CircleAndArc)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    kPieno.Disegna(&d, 2.0);
    kArco.Disegna(&d, 2.0);
    ASSERT_EQ(c.Count("Ellipse"), 1);
    // At scale 2 the bounding box (5..15, 15..25) becomes (10, 30)–(30, 50).
    EXPECT_EQ(c.Of("Ellipse")[0].pts, (std::vector<TPoint>{{10, 30}, {30, 50}}));
    ASSERT_EQ(c.Count("Arc"), 1);
    // The start (15, 20) and end (10, 25) are scaled to (30, 40) and (20, 50).
    EXPECT_EQ(c.Of("Arc")[0].pts, (std::vector<TPoint>{{10, 30}, {30, 50}, {30, 40}, {20, 50}}));
}

// The arrowhead's tip: the first point of the recorded triangle, unscaled.
cPointR Punta(const TRecordingCanvas& c)
{
    const auto t = c.Of("Polygon");
    // The far-off sentinel point makes the NEAR checks fail unless exactly one triangle was drawn.
    if (t.size() != 1 || t[0].pts.size() != 3) return cPointR(1e20, 1e20);
    // Dividing by 100 undoes the scale that DirectionArrows draws with.
    return cPointR(t[0].pts[0].x / 100.0, t[0].pts[0].y / 100.0);
}

TEST_F(CerchioDisegnoTest, DirectionArrows)
{
    struct Caso {
        const char* nome;
        const Cerchio& cerchio;
        bool nuovo;
        int flag;
        cPointR punta;
    };
    const Caso casi[] = {
        {"arc, at the start", kArco, false, 1, {15, 20}},
        {"arc, at the end", kArco, false, 0, {10, 25}},
        {"arc, new form at the end", kArco, true, 1, {10, 25}},
        {"arc, new form at the start", kArco, true, 7, {15, 20}},
        {"circle, at the start", kPieno, false, 1, {15, 20}},
        // The circle closes on its first point: the arrow at the end points there too.
        {"circle, at the end", kPieno, false, 0, {15, 20}},
    };
    for (const Caso& k : casi) {
        TRecordingCanvas c;
        VS_Dxf d(&c);
        *d.pen = TPen{clNavy, 2, psSolid};
        if (k.nuovo)
            k.cerchio.DisegnaOrientatoNew(&d, 100.0, cPointR(0, 0), cPointR(10, 0), k.flag);
        else
            k.cerchio.DisegnaOrientato(&d, 100.0, cPointR(0, 0), cPointR(10, 0), k.flag);
        EXPECT_EQ(c.Count("Ellipse") + c.Count("Arc"), 1) << k.nome;
        const cPointR p = Punta(c);
        EXPECT_NEAR(p.x, k.punta.x, 0.011) << k.nome;
        EXPECT_NEAR(p.y, k.punta.y, 0.011) << k.nome;
        EXPECT_EQ(c.Of("Polygon")[0].pen, (TPen{clNavy, 2, psSolid})) << k.nome;
        EXPECT_EQ(*d.pen, (TPen{clNavy, 2, psSolid})) << k.nome;
    }
    // The arrow at the end of the arc points forwards (counter-clockwise, here towards -x).
    TRecordingCanvas c;
    VS_Dxf d(&c);
    kArco.DisegnaOrientato(&d, 100.0, cPointR(0, 0), cPointR(10, 0), 0);
    const auto t = c.Of("Polygon")[0].pts;
    // The tip lies left of the base's midpoint.
    EXPECT_LT(t[0].x, (t[1].x + t[2].x) / 2);
    // Too small an arrow: nothing at all.
    c.Clear();
    kArco.DisegnaOrientato(&d, 100.0, cPointR(0, 0), cPointR(0.19, 0), 1);
    // Not even the arc is drawn.
    EXPECT_TRUE(c.calls.empty());
}

TEST_F(CerchioDisegnoTest, DimensionTextsRestoreAlignmentAndFont)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    // Alignment and escapement are set beforehand so their restoration after Quota can be checked.
    c.SetTextAlign(TA_CENTER);
    c.Font->Escapement = 0;
    kArco.Quota(&d, 1.0, 1, 1, 1, 1);
    const auto t = c.Of("TextOut");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, "C(10.00,20.00)");
    EXPECT_EQ(t[0].textAlign, TA_CENTER);
    EXPECT_EQ(t[1].text, "(15.00,20.00)");
    EXPECT_EQ(t[1].textAlign, TA_RIGHT | TA_BOTTOM);
    EXPECT_EQ(t[2].text, "(10.00,25.00)");
    EXPECT_EQ(t[2].textAlign, TA_LEFT | TA_BOTTOM);
    EXPECT_EQ(t[3].text, "R= 5.00");
    // Escapement is in tenths of a degree: 45 degrees, the middle of the quarter arc.
    EXPECT_EQ(t[3].font.Escapement, -450);   // along the middle of the arc
    // m = 5·cos 45° ≈ 3.536, so the text anchor is (10 + 1.768, 20 + 1.768), rounded to (12, 22).
    const double m = 5 * std::cos(std::numbers::pi / 4);
    EXPECT_EQ(t[3].pts[0], (TPoint{static_cast<int>(std::floor(10 + m / 2 + 0.5)), static_cast<int>(std::floor(20 + m / 2 + 0.5))}));
    // A single line is drawn, the radius.
    ASSERT_EQ(c.Count("LineTo"), 1);
    EXPECT_EQ(c.GetTextAlign(), TA_CENTER);
    EXPECT_EQ(c.Font->Escapement, 0);

    // A full circle: no end texts, the radius at 45 degrees.
    c.Clear();
    kPieno.Quota(&d, 1.0, 1, 0, 1, 1);
    const auto p = c.Of("TextOut");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].text, "R= 5.00");
    EXPECT_EQ(p[0].font.Escapement, -450);
}

TEST_F(CerchioDisegnoTest, InDxfAsCircleAndArc)
{
    // Scale 10 with the default output mode 2.
    const auto file = ScriviFileDxf([](VS_Dxf& d) {
        kPieno.Disegna(&d, 10.0);
        kArco.Disegna(&d, 10.0);
    });
    const std::string letto = LettoreEzdxf(file.string());
    // The reader's output must begin with zero audit errors.
    EXPECT_EQ(letto.rfind("AUDIT-ERRORS 0\n", 0), 0u);
    // Scaled by 10: centre (100, 200), radius 50, and the arc running from 0 to 90 degrees.
    EXPECT_EQ(letto.substr(letto.find("CIRCLE")),
              "CIRCLE PRINCIPALE 100.00 200.00 50.00\nARC PRINCIPALE 100.00 200.00 50.00 0.00 90.00\n");
}

}  // namespace
