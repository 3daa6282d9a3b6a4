#include "geometry/U_Cerchio.h"

#include "Aiuti.h"
#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using aiuti::Pol;
using aiuti::Punti;

void ExpectPunti(const std::vector<cPointR>& got, const Punti& want, double tol = 1e-9)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, tol) << "point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, tol) << "point " << i;
    }
}

const Cerchio kC5(cPointR(0, 0), 5.0);

TEST(CerchioPoligoni, PolygonsOfCirclesAndArcs)
{
    aiuti::ExpectVertici(Cerchio(cPointR(0, 0), 1.0).Poligono(4), {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 1e-12);
    const cPoligono arco = Cerchio(cPointR(1, 0), cPointR(0, 1), cPointR(0, 0), 0.0).Poligono(4);
    ASSERT_EQ(arco.NPoint(), 5);
    for (int k = 0; k < 5; ++k) {
        const double t = k * std::numbers::pi / 8;
        EXPECT_NEAR(arco[k].x, std::cos(t), 1e-12);
        EXPECT_NEAR(arco[k].y, std::sin(t), 1e-12);
    }
    EXPECT_EQ(Cerchio(cPointR(3, 4), cPointR(3, 4), cPointR(0, 0), 0.0).Poligono(6).NPoint(), 1);
    EXPECT_EQ(Cerchio(cPointR(0, 0), 1.0).Poligono(0).NPoint(), 0);
    // The polygon keeps the same points as the drawing's arrow uses.
    const Cerchio q(cPointR(2, 0), cPointR(-2, 0), cPointR(0, 0), 0.0);
    aiuti::ExpectVertici(q.Poligono(32), q.PuntiPoligono(32), 0.0);
}

TEST(CerchioPoligoni, CrossingsWithAPolygonAreEachFoundOnce)
{
    // The triangle meets the circle at two of its vertices, each found on both sides that meet
    // there: two crossings, each with the side that found it first.
    const cPoligono tri = Pol({{0, 0}, {5, 0}, {0, 5}});
    int n = -1;
    Lista<int> lati;
    ExpectPunti(kC5.Intersezione(tri, n, nullptr, &lati), {{5, 0}, {0, 5}});
    EXPECT_EQ(n, 2);
    EXPECT_EQ(std::vector<int>(lati.begin(), lati.end()), (std::vector<int>{0, 1}));

    // A square across the circle, sorted along a direction; sides in step with the points.
    const cPoligono q = Pol({{-3, -6}, {3, -6}, {3, 6}, {-3, 6}});
    const cPointR vert(0, 1), oriz(1, 0);
    Lista<int> l2;
    ExpectPunti(kC5.Intersezione(q, n, &oriz, &l2), {{-3, -4}, {-3, 4}, {3, -4}, {3, 4}});
    EXPECT_EQ(std::vector<int>(l2.begin(), l2.end()), (std::vector<int>{3, 3, 1, 1}));
    ExpectPunti(kC5.Intersezione(q, n, &vert), {{-3, -4}, {3, -4}, {-3, 4}, {3, 4}});
    EXPECT_TRUE(kC5.Intersezione(Pol({{10, 10}, {11, 10}, {11, 11}}), n).empty());
    EXPECT_EQ(n, 0);

    // A polyline through a vertex on the circle.
    const cPolilinea pl = aiuti::Da({{0, 0}, {5, 0}, {5, 5}});
    ExpectPunti(kC5.Intersezione(pl, n), {{5, 0}});
    EXPECT_TRUE(kC5.Intersezione(aiuti::Da({{0, 0}}), n).empty());
}

TEST(CerchioPoligoni, RegionOfAnArcAndAPolygon)
{
    // A quarter arc of radius 5 and a square that holds the arc's ends on its sides.
    const Cerchio arco(cPointR(5, 0), cPointR(0, 5), cPointR(0, 0), 0.0);
    const cPoligono quadro = Pol({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const cPoligono r = arco.PoligonoMisto(quadro, 8);
    // The arc's 9 points, then the square's outline from (0, 5) on, in its own order, back to
    // (5, 0): only the corner (0, 0). The region is the sector of eight chords.
    ASSERT_EQ(r.NPoint(), 10);
    EXPECT_NEAR(r[9].x, 0.0, 1e-12);
    EXPECT_NEAR(r[9].y, 0.0, 1e-12);
    EXPECT_NEAR(r.Area(), 0.5 * 25 * 8 * std::sin(std::numbers::pi / 16), 1e-9);

    EXPECT_EQ(Cerchio(cPointR(0, 0), 5.0).PoligonoMisto(quadro, 8).NPoint(), 0);
    // An arc whose ends do not lie on any side: the walk is bounded and reported.
    RecordingDiagnostics diag;
    const Cerchio lontano(cPointR(105, 100), cPointR(100, 105), cPointR(100, 100), 0.0);
    EXPECT_EQ(lontano.PoligonoMisto(Pol({{0, 0}, {1, 0}, {0, 1}}), 8).NPoint(), 0);
    EXPECT_EQ(diag.reports.size(), 1u);
}

}  // namespace
