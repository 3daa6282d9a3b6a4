/*
 * Checks that Disegna draws a polygon's plan projection as a single filled polygon through the DXF
 * surface onto a recording canvas, with the caller's pen and brush, and that an empty polygon or a
 * null surface draws nothing. Points are scaled by the factor given and z is dropped, so (1,1,50)
 * at 2.0 becomes (2,2).
 */
#include "polygons/U_Poligono3D.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "platform/U_RecordingCanvas.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Poligono3DDisegno, PlanProjectionWithTheCallersPenThenThePenComesBack)
{
    Uscita = 0;
    InitLAYER();
    TRecordingCanvas c;
    VS_Dxf d(&c);
    *d.pen = TPen{clGreen, 3, psDash};
    const std::vector<cPoint3D> v = {{1, 1, 50}, {3, 1, 60}, {2, 4, 70}};
    const cPoligono3D p(v.data(), 3);

    // Before the call another object saved a different pen: the polygon must not bring it back.
    SetPen(&d, clFuchsia, psSolid, 7, 1);
    *d.pen = TPen{clGreen, 3, psDash};
    TPen blu{clBlue, 2, psSolid};
    TBrush giallo{clYellow, bsSolid};
    p.Disegna(&d, 2.0, &blu, &giallo);
    ASSERT_EQ(c.Count("Polygon"), 1);
    EXPECT_EQ(c.Of("Polygon")[0].pts, (std::vector<TPoint>{{2, 2}, {6, 2}, {4, 8}}));
    EXPECT_EQ(c.Of("Polygon")[0].pen, blu);
    EXPECT_EQ(c.Of("Polygon")[0].brush, giallo);
    // After the call the surface keeps the pen it was handed, not the green dash set before the
    // call.
    EXPECT_EQ(*d.pen, blu) << "a pen handed over becomes the surface's own";

    c.Clear();
    cPoligono3D().Disegna(&d, 2.0);
    p.Disegna(nullptr, 2.0);
    EXPECT_EQ(c.Count("Polygon"), 0) << "an empty polygon draws nothing";
}
