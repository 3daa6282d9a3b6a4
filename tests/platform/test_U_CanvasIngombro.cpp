#include "platform/U_CanvasIngombro.h"

#include "platform/U_RecordingCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Box(const TCanvasIngombro& c) { return {c.Min().x, c.Min().y, c.Max().x, c.Max().y}; }

// The box of a text at (100, 50): the recording canvas measures it 2.5 units wide per character
// at height 5 ("MMMM": 10 x 5), placed by its alignment in a space whose y grows upwards, and
// turned counter-clockwise by the escapement.
TEST(CanvasIngombro, TestiPerAllineamentoERotazione)
{
    struct Caso {
        const char* caso;
        int allinea;
        int escapement;
        std::vector<int> box; // xmin, ymin, xmax, ymax
    } casi[] = {
        {"left top: below and right of the point", TA_LEFT | TA_TOP, 0, {100, 45, 110, 50}},
        {"centre bottom: above, centred", TA_CENTER | TA_BOTTOM, 0, {95, 50, 105, 55}},
        {"right top", TA_RIGHT | TA_TOP, 0, {90, 45, 100, 50}},
        {"baseline: mostly above", TA_LEFT | TA_BASELINE, 0, {100, 48, 110, 54}},
        {"turned 90: reads upwards from the point", TA_LEFT | TA_TOP, 900, {100, 50, 105, 60}},
        {"turned -90: reads downwards", TA_CENTER | TA_BOTTOM, -900, {100, 45, 105, 55}},
    };
    for (const Caso& c : casi) {
        TRecordingCanvas misura;
        TCanvasIngombro k(&misura);
        k.Font->Height = -5;
        k.Font->Escapement = c.escapement;
        k.SetTextAlign(c.allinea);
        k.TextOut(100, 50, "MMMM");
        EXPECT_EQ(Box(k), c.box) << c.caso;
        EXPECT_EQ(misura.Font->Height, TFont().Height) << "the measuring canvas keeps its own font";
    }
}

TEST(CanvasIngombro, FigureEVuoto)
{
    TRecordingCanvas misura;
    TCanvasIngombro k(&misura);
    EXPECT_TRUE(k.Vuoto());
    k.MoveTo(-3, 4);
    EXPECT_TRUE(k.Vuoto()) << "a move draws nothing";
    k.TextOut(0, 0, "");
    EXPECT_TRUE(k.Vuoto()) << "nor does an empty text";
    k.LineTo(10, 2);
    EXPECT_EQ(Box(k), (std::vector<int>{-3, 2, 10, 4}));
    const TPoint p[] = {{0, -8}, {5, 0}, {12, 1}};
    k.Polygon(p, 3);
    k.Ellipse(-6, 0, -4, 3);
    k.Arc(20, 20, 30, 30, 0, 0, 0, 0);
    EXPECT_EQ(Box(k), (std::vector<int>{-6, -8, 30, 30}));
}

} // namespace
