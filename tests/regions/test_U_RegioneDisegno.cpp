/*
 * Draws a region with two holes through VS_Dxf onto a recording canvas. It checks that the outline
 * gets the caller's brush, that each hole is filled white, and that the white brush remains set
 * afterwards.
 */
#include "regions/U_Regione.h"

#include "drawing/U_Dxf.h"
#include "platform/U_RecordingCanvas.h"
#include "tests/regions/AiutiRegione.h"

#include <gtest/gtest.h>

namespace {

using aiutiregione::ConFori;
using aiutiregione::Rett;

TEST(RegioneDisegno, HolesArePaintedWhite)
{
    // Resets the drawing globals and the layers before drawing, so recorded calls do not depend on
    // earlier tests.
    Uscita = 0;
    LayerCorrente = 0;
    InitLAYER();
    TRecordingCanvas c;
    VS_Dxf d(&c);
    const cRegione r = ConFori(Rett(0, 0, 4, 4), {{{1, 1, 2, 2}}, {{2.5, 2.5, 3, 3}}});
    TBrush giallo{clYellow, bsSolid};
    r.Disegna(&d, 10.0, cPointR(), nullptr, &giallo);
    const std::vector<TRecordingCanvas::Call> p = c.Of("Polygon");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].brush, giallo);
    EXPECT_EQ(p[1].brush.Color, 0xFFFFFFu);
    EXPECT_EQ(p[2].brush.Color, 0xFFFFFFu);
    EXPECT_EQ(d.brush->Color, 0xFFFFFFu) << "the brush stays white";
    c.Clear();
    r.DisegnaVertici(&d, 10.0, nullptr, nullptr, 2.0);
    EXPECT_GT(c.calls.size(), 0u);
}

} // namespace
