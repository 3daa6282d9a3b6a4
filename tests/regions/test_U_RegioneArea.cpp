#include "geometry/U_GeoPunti.h"
#include "regions/U_Regione.h"

#include "tests/polygons/Aiuti.h"

#include <gtest/gtest.h>

namespace {

TEST(RegioneArea, OuterRingWithAHole)
{
    // A 4 x 4 square with a 2 x 2 hole in its middle; the region keeps every polygon
    // counter-clockwise, the hole still subtracts.
    cRegione r;
    r.AddPol(aiuti::Pol({{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
    r.AddPol(aiuti::Pol({{1, 1}, {3, 1}, {3, 3}, {1, 3}}));
    const cCaratteristicheSezione s = Area(r, 0);
    EXPECT_NEAR(s.area, 12.0, 1e-12);
    EXPECT_NEAR(s.baricentro.x, 2.0, 1e-12);
    EXPECT_NEAR(s.baricentro.y, 2.0, 1e-12);
    EXPECT_NEAR(s.Jxx, 4.0 * 64 / 12 - 2.0 * 8 / 12, 1e-9);   // 4^4/12 - 2^4/12
    EXPECT_NEAR(s.Sx, 24.0, 1e-12);

    // The same section given as raw rings, the hole clockwise.
    const cPointR esterno[4] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const cPointR buco[4] = {{1, 1}, {1, 3}, {3, 3}, {3, 1}};
    const cPointR* anelli[2] = {esterno, buco};
    const int conti[2] = {4, 4};
    const cCaratteristicheSezione g = Area(2, anelli, conti);
    EXPECT_EQ(g.area, s.area);
    EXPECT_EQ(g.Jxx, s.Jxx);
    EXPECT_EQ(g.Jxy, s.Jxy);

    const cCaratteristicheSezione vuota = Area(cRegione(), 0);
    EXPECT_EQ(vuota.area, 0.0);
}

}  // namespace
