#include "model/U_Materiale.h"

#include "ProgettoTest.h"
#include "drawing/U_Dxf.h"
#include "platform/U_RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {
class DisegnoAree : public ProgettoTest {
protected:
    TRecordingCanvas canvas;
    VS_Dxf dxf{&canvas};
};
} // namespace

TEST_F(DisegnoAree, AreasInTheirMaterialColoursWithLabels)
{
    cPoligoniMateriale pm;
    pm.AddPol(cPoligono(cPointR(0, 0), cPointR(4, 2)));
    pm.AddPol(cPoligono(cPointR(10, 0), cPointR(12, 2)));
    pm.Materiali[1] = 3;
    canvas.Pen->Color = 0x445566;
    pm.Disegna(&dxf, 1.0, 0);
    const auto p = canvas.Of("Polygon");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].brush.Color, Mat[0].Colore);
    EXPECT_EQ(p[1].brush.Color, Mat[3].Colore);
    EXPECT_EQ(p[1].pen.Color, clBlack);
    EXPECT_EQ(canvas.Pen->Color, 0x445566);

    canvas.Clear();
    pm.Quota(&dxf, 10.0);
    std::vector<std::string> t;
    for (const auto& c : canvas.Of("TextOut")) t.push_back(c.text);
    ASSERT_GE(t.size(), 6u);
    EXPECT_EQ(t[0], "Area n° 1");
    EXPECT_EQ(canvas.Of("TextOut")[0].pts[0], TPoint(20, 10)) << "at the centroid";
    EXPECT_EQ(t[1], "Materiale: " + Mat[0].Nome);
}
