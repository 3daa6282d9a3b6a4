#pragma once
// A fixture for the drawings of the 3D terrain and of its results: the 3D project of
// Terreno3DTest, the drawing globals as at start-up, and a surface over a recording canvas
// (text measured by the canvas's fixed rule: height 13, width 6.5 per character).

#include "Terreno3DTest.h"
#include "drawing/U_Dxf.h"
#include "platform/U_RecordingCanvas.h"
#include "tests/drawing/scena_prova.h"

#include <string>
#include <vector>

class DisegnoTerrenoTest : public Terreno3DTest {
public:
    TRecordingCanvas canvas;
    VS_Dxf dxf{&canvas};

    void SetUp() override
    {
        Terreno3DTest::SetUp();
        AzzeraGlobaliDisegno();
        Profilo3D.PosLegenda = cPointR(1e20, 0.0);
        Profilo3D.DimLegenda = cPointR();
    }
    void TearDown() override
    {
        AzzeraGlobaliDisegno();
        Terreno3DTest::TearDown();
    }

    // The texts written, in order.
    std::vector<std::string> Testi() const
    {
        std::vector<std::string> t;
        for (const auto& c : canvas.Of("TextOut"))
            t.push_back(c.text);
        return t;
    }

    // Pen, brush and text settings as they were before a drawing.
    void VerificaRipristino(const TPen& pen, const TBrush& brush) const
    {
        EXPECT_EQ(*canvas.Pen, pen) << "the pen is put back";
        EXPECT_EQ(*canvas.Brush, brush) << "the brush is put back";
        EXPECT_EQ(canvas.GetTextAlign(), TA_LEFT | TA_TOP) << "the alignment is put back";
        EXPECT_EQ(canvas.GetBkMode(), OPAQUE) << "the background mode is put back";
    }
};
