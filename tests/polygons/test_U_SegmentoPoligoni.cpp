#include "geometry/U_Segmento.h"

#include "Aiuti.h"

#include <gtest/gtest.h>

namespace {

cSegmento Seg(double x1, double y1, double x2, double y2) { return cSegmento(cPointR(x1, y1), cPointR(x2, y2)); }

TEST(SegmentoPoligoni, EndOntoAPolyline)
{
    const cPolilinea profilo = aiuti::Da({{0, 0}, {10, 0}, {20, 10}});
    struct Caso {
        const char* nome;
        cSegmento s;
        int fine;
        int mosso;
        cSegmento atteso;
    };
    const Caso casi[] = {
        {"end onto the first side", Seg(3, 5, 4, 1), 1, 1, Seg(3, 5, 4.25, 0)},
        {"start onto the second side", Seg(15, 2, 15, 9), 0, 1, Seg(15, 5, 15, 9)},
        // No side spans the end's projection: unchanged.
        {"beyond the polyline", Seg(30, -5, 30, 40), 1, 0, Seg(30, -5, 30, 40)},
        // The nearest side is parallel to the segment: unchanged.
        {"parallel to the side", Seg(2, 1, 6, 1), 1, 0, Seg(2, 1, 6, 1)},
    };
    for (const Caso& c : casi) {
        cSegmento s = c.s;
        EXPECT_EQ(s.ToPolilinea(c.fine, &profilo), c.mosso) << c.nome;
        EXPECT_NEAR(s.P1.x, c.atteso.P1.x, 1e-12) << c.nome;
        EXPECT_NEAR(s.P1.y, c.atteso.P1.y, 1e-12) << c.nome;
        EXPECT_NEAR(s.P2.x, c.atteso.P2.x, 1e-12) << c.nome;
        EXPECT_NEAR(s.P2.y, c.atteso.P2.y, 1e-12) << c.nome;
    }
    cSegmento s = Seg(1, 1, 2, 2);
    EXPECT_EQ(s.ToPolilinea(1, nullptr), 0);
}

TEST(SegmentoPoligoni, ResultantOfADistributedLoad)
{
    cPointR at;
    EXPECT_NEAR(Seg(0, 0, 4, 0).Risultante(1, 1, at), 4.0, 1e-12);
    EXPECT_NEAR(at.x, 2.0, 1e-12);
    EXPECT_NEAR(at.y, 0.0, 1e-12);
    // A triangular load from 0 to 3 over 6: area 9, resultant at two thirds.
    EXPECT_NEAR(Seg(0, 0, 6, 0).Risultante(0, 3, at), 9.0, 1e-12);
    EXPECT_NEAR(at.x, 4.0, 1e-12);
    // On a tilted segment the point lies on the segment's line.
    EXPECT_NEAR(Seg(0, 0, 3, 4).Risultante(2, 2, at), 10.0, 1e-12);
    EXPECT_NEAR(at.x, 1.5, 1e-12);
    EXPECT_NEAR(at.y, 2.0, 1e-12);
}

}  // namespace
