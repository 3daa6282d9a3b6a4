#include "regions/U_SpiraleLog.h"

#include "drawing/U_Dxf.h"
#include "platform/U_RecordingCanvas.h"
#include "scena_prova.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class SpiraleLogDisegnoTest : public ::testing::Test {
protected:
    void SetUp() override { AzzeraGlobaliDisegno(); }
};

cSpiraleLog Spirale()
{
    // Centre (10, 20); start at angle 0.5 and radius 4, pitch 0.3, end at angle 2.5.
    const cPointR c(10, 20);
    const double rb = 4.0 * std::exp(std::tan(0.3) * 2.0);
    cSpiraleLog s;
    s.SetParams(c, cPointR(c.x + rb * std::cos(2.5), c.y - rb * std::sin(2.5)),
                cPointR(c.x + 4.0 * std::cos(0.5), c.y - 4.0 * std::sin(0.5)), 0.3);
    return s;
}

} // namespace

TEST_F(SpiraleLogDisegnoTest, ArcAsOnePolylineFromEndToStart)
{
    const cSpiraleLog s = Spirale();
    TRecordingCanvas c;
    VS_Dxf d(&c);
    s.Disegna(&d, 10.0);
    ASSERT_EQ(c.Count("Polyline"), 1);
    const std::vector<TPoint> pts = c.Of("Polyline")[0].pts;
    EXPECT_EQ(pts.size(), static_cast<size_t>(s.ToPolilinea(20, 1).NPoint()));
    EXPECT_EQ(pts.back(), s.P2.ToTPoint(10.0));
}

TEST_F(SpiraleLogDisegnoTest, CentreLabelAndRadii)
{
    const cSpiraleLog s = Spirale();
    struct Caso {
        int linee, etichetta, fine, inizio, testi, righe;
    };
    for (const Caso& k : {Caso{1, 1, 1, 1, 1, 2}, Caso{0, 1, 1, 1, 1, 0}, Caso{1, 0, 0, 1, 0, 1},
                          Caso{1, 0, 0, 0, 0, 0}}) {
        TRecordingCanvas c;
        VS_Dxf d(&c);
        s.Quota(&d, 10.0, k.linee, k.etichetta, k.fine, k.inizio);
        ASSERT_EQ(c.Count("TextOut"), k.testi);
        if (k.testi) {
            EXPECT_EQ(c.Of("TextOut")[0].text, "C(10.00,20.00)");
        }
        EXPECT_EQ(c.Count("LineTo"), k.righe);
    }
}
