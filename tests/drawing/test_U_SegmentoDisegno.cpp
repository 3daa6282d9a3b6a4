#include "drawing/U_Dxf.h"
#include "geometry/U_ListaSeg.h"
#include "platform/U_RecordingCanvas.h"
#include "scena_prova.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SegmentoDisegnoTest : public ::testing::Test {
protected:
    void SetUp() override { AzzeraGlobaliDisegno(); }
};

TEST_F(SegmentoDisegnoTest, SegmentListWithEndMarks)
{
    ListaSeg l;
    l.Add(cSegmento(cPointR(0, 0), cPointR(2, 0)));
    l.Add(cSegmento(cPointR(0, 5), cPointR(10, 5)));
    TRecordingCanvas c;
    VS_Dxf d(&c);
    l.Disegna(&d, 10.0, 0);
    EXPECT_EQ(c.Count("LineTo"), 2);
    c.Clear();
    // Marks of 0.1 times the shortest segment (2): 0.2, two diagonals at each of four ends.
    l.Disegna(&d, 10.0, 1);
    const auto linee = c.Of("LineTo");
    ASSERT_EQ(linee.size(), 2u + 8u);
    EXPECT_EQ(linee[2].pts, (std::vector<TPoint>{{-1, 1}, {1, -1}}));
    EXPECT_EQ(linee[3].pts, (std::vector<TPoint>{{1, 1}, {-1, -1}}));
    c.Clear();
    ListaSeg().Disegna(&d, 10.0, 1);
    EXPECT_TRUE(c.calls.empty());
}

}  // namespace
