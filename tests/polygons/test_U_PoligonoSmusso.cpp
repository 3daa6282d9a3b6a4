#include "polygons/U_Poligono.h"
#include "tests/polygons/Aiuti.h"

#include "platform/U_Diagnostica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using aiuti::Punti;
using aiuti::Pol;
using aiuti::Vertici;
using aiuti::ExpectVertici;
using aiuti::kQuadrato10;
using aiuti::kL20;

} // namespace

// ================================================================ rounded and chamfered corners

TEST(PoligonoSmusso, RoundedSquareHasQuarterCirclesTangentToTheSides)
{
    cPoligono q = Pol(kQuadrato10);
    q.SetSmusso(1, 2.0, 0);
    const cPoligono t = q.PoligonoSmussato();
    ASSERT_EQ(t.NPoint(), 36);
    EXPECT_EQ(t.IsSmussato(), 0) << "the treated outline is not treated again";
    const Punti centri = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
    for (int i = 0; i < t.NPoint(); ++i) {
        double dmin = 1e20;
        for (const cPointR& c : centri)
            dmin = std::fmin(dmin, (t[i] - c).Norm());
        EXPECT_NEAR(dmin, 2.0, 1e-12) << "vertex " << i;
    }
    for (const cPointR& tangente : Punti{{2, 0}, {8, 0}, {10, 2}, {10, 8}, {8, 10}, {2, 10}, {0, 8}, {0, 2}})
        EXPECT_GE(t.PuntoEsiste(tangente), 0) << tangente.x << "," << tangente.y;
    EXPECT_EQ(t.Check(), 1);
    const double tonda = 100.0 - 4.0 * (4.0 - std::numbers::pi);
    EXPECT_LT(q.Area(), tonda) << "chords lie inside the arcs";
    EXPECT_NEAR(q.Area(), tonda, 0.1);
}

TEST(PoligonoSmusso, OnlyConcaveCornersWithKindOne)
{
    cPoligono q = Pol(kQuadrato10);
    q.SetSmusso(1, 2.0, 1);
    EXPECT_EQ(Vertici(q.PoligonoSmussato()), kQuadrato10);
    EXPECT_DOUBLE_EQ(q.Area(), 100.0);

    cPoligono l = Pol(kL20);
    l.SetSmusso(1, 2.0, 1);
    const cPoligono t = l.PoligonoSmussato();
    EXPECT_EQ(t.NPoint(), 6 - 1 + 9);
    // The fillet lies outside the sharp outline; its chords lie inside the circle, beyond the arc.
    EXPECT_GT(l.Area(), 300.0 + 4.0 - std::numbers::pi);
    EXPECT_NEAR(l.Area(), 300.0 + 4.0 - std::numbers::pi, 0.05);
}

TEST(PoligonoSmusso, ChamferedSquare)
{
    cPoligono q = Pol(kQuadrato10);
    q.SetSmusso(2, 2.0, 0);
    ExpectVertici(q.PoligonoSmussato(),
                  {{2, 0}, {8, 0}, {10, 2}, {10, 8}, {8, 10}, {2, 10}, {0, 8}, {0, 2}}, 1e-12);
    EXPECT_DOUBLE_EQ(q.Area(), 92.0);
    cPoligono uno = Pol(kQuadrato10);
    uno.SmussaSpigoli(2.0, 0, 2);
    ExpectVertici(uno, {{0, 0}, {10, 0}, {10, 8}, {8, 10}, {0, 10}}, 1e-12);
}

TEST(PoligonoSmusso, SidesExactlyAsLongAsTheSize)
{
    cPoligono l = Pol(kL20);
    l.ArrotondaSpigoli(10.0, 1, 9);
    EXPECT_EQ(l.NPoint(), 12) << "the arc ends are the neighbouring vertices";
    EXPECT_GE(l.PuntoEsiste(cPointR(20, 10)), 0);
    EXPECT_GE(l.PuntoEsiste(cPointR(10, 20)), 0);
    EXPECT_EQ(l.PuntoEsiste(cPointR(10, 10)), -1);
    cPoligono c = Pol(kL20);
    c.SmussaSpigoli(10.0, 1, -1);
    EXPECT_EQ(Vertici(c), kL20) << "a chamfer needs strictly longer sides";
}

TEST(PoligonoSmusso, SizeZeroAndStraightVerticesLeaveTheOutline)
{
    cPoligono q = Pol(kQuadrato10);
    q.SetSmusso(1, 0.0, 0);
    EXPECT_EQ(Vertici(q.PoligonoSmussato()), kQuadrato10);
    cPoligono r = Pol({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
    r.ArrotondaSpigoli(1.0, LPointR(Punti{{5, 0}}.data(), 1), 9);
    EXPECT_EQ(r.NPoint(), 5) << "a straight vertex has no centre and stays";
    r.ArrotondaSpigoli(1.0, LPointR(Punti{{3, 3}}.data(), 1), 9);
    EXPECT_EQ(r.NPoint(), 5) << "a point that is no vertex is skipped";
    r.ArrotondaSpigoli(1.0, LPointR(Punti{{10, 10}}.data(), 1), 9);
    EXPECT_EQ(r.NPoint(), 13);
}

TEST(PoligonoSmusso, ArcAtAnObliqueCornerMeetsBothSides)
{
    // Equilateral triangle: the arc tangent to both sides 2 from a 60 degree corner has its
    // centre on the bisector and the radius 2 tan(30 degrees).
    const double h = 10.0 * std::sqrt(3.0) / 2.0;
    cPoligono t = Pol({{0, 0}, {10, 0}, {5, h}});
    t.ArrotondaSpigoli(2.0, 0, 9);
    ASSERT_EQ(t.NPoint(), 27);
    for (const cPointR& tangente : Punti{{2, 0}, {1, std::sqrt(3.0)}, {8, 0}})
        EXPECT_GE(t.PuntoEsiste(tangente), 0) << tangente.x << "," << tangente.y;
    const double raggio = 2.0 / std::sqrt(3.0);
    const cPointR centro(2, raggio);
    int sullArco = 0;
    for (int i = 0; i < t.NPoint(); ++i)
        sullArco += std::fabs((t[i] - centro).Norm() - raggio) < 1e-9 ? 1 : 0;
    EXPECT_EQ(sullArco, 9);
    EXPECT_EQ(t.Check(), 1);
    EXPECT_GT(t.IsValid(), 0);
}

TEST(PoligonoSmusso, RecordsStayWithTheirVertices)
{
    cPoligono q = Pol(kQuadrato10);
    q.SetDatiVertici(1);
    for (int i = 0; i < 4; ++i)
        q.DatiVertice(i).punto = q[i];
    q.SmussaSpigoli(2.0, 0, 1);
    q.ArrotondaSpigoli(3.0, 0, 5);
    ASSERT_TRUE(q.HasDatiVertici());
    int conservati = 0;
    for (int i = 0; i < q.NPoint(); ++i) {
        const cPointR r = q.DatiVertice(i).punto;
        EXPECT_TRUE(r == q[i] || r == cPointR(0, 0)) << i;
        conservati += r == q[i] ? 1 : 0;
    }
    EXPECT_EQ(conservati, 0) << "every original corner was replaced";
}

// ================================================================ offsets

TEST(PoligonoOffset, SquareShrinksAndGrows)
{
    const cPoligono q = Pol(kQuadrato10);
    ExpectVertici(q || 1.0, {{1, 1}, {9, 1}, {9, 9}, {1, 9}}, 1e-12);
    ExpectVertici(q || -1.0, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}}, 1e-12);
    const double d[4] = {1, 0, 0, 0};
    ExpectVertici(q || d, {{0, 1}, {10, 1}, {10, 10}, {0, 10}}, 1e-12);
    const double zero[4] = {};
    ExpectVertici(q || zero, kQuadrato10, 1e-12);
}

TEST(PoligonoOffset, ParallelConsecutiveSidesJoinAtTheShiftedVertex)
{
    const cPoligono p = Pol({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
    ExpectVertici(p || 1.0, {{1, 1}, {5, 1}, {9, 1}, {9, 9}, {1, 9}}, 1e-12);
}

TEST(PoligonoOffset, ZeroGivesAnIdenticalCopyOtherDistancesAFreshPolygon)
{
    cPoligono q = Pol(kQuadrato10);
    q.SetSelected(1);
    q.SetSmusso(1, 0.5, 0);
    q.SetDatiVertici(1);
    const cPoligono zero = q || 0.0;
    EXPECT_EQ(zero.IsSelected(), 1);
    EXPECT_EQ(zero.HasDatiVertici(), 1);
    EXPECT_EQ(Vertici(zero), kQuadrato10);
    const cPoligono uno = q || 1.0;
    EXPECT_EQ(uno.IsSelected(), 0);
    EXPECT_EQ(uno.HasDatiVertici(), 0);
    EXPECT_EQ(uno.Smusso, 1);
    EXPECT_EQ(uno.DimSmusso, 0.5);
}

TEST(PoligonoOffset, MeanPolygonOfConcentricSquares)
{
    const cPoligono interno = Pol({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    const cPoligono esterno = Pol({{-3, -3}, {3, -3}, {3, 3}, {-3, 3}});
    ExpectVertici(interno.PoligonoMedio(esterno, 0.5), {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, 1e-12);
    ExpectVertici(interno.PoligonoMedio(esterno, 1.0), Vertici(esterno), 1e-12);

    // The other polygon has more vertices: its vertices lead the rays.
    const cPoligono ottagono(cPointR(-3, -3), cPointR(3, 3), 8, 0.0, 360.0, 0);
    const cPoligono m = interno.PoligonoMedio(ottagono, 0.0);
    ASSERT_EQ(m.NPoint(), 8);
    EXPECT_NEAR(m[0].x, 1.0, 1e-12);
    EXPECT_NEAR(m[0].y, 0.0, 1e-12);
}

TEST(PoligonoOffset, MeanPolygonReportsARayThatMissesAnOutline)
{
    const cPoligono lontano = Pol({{100, 0}, {110, 0}, {110, 10}, {100, 10}});
    cPoligono pentagono(5, 1.0, 0.0);
    pentagono += cPointR(5, 5);
    RecordingDiagnostics diagnostica;
    const cPoligono m = lontano.PoligonoMedio(pentagono, 1.0);
    EXPECT_EQ(diagnostica.reports, std::vector<std::string>(5, "err"));
    ASSERT_EQ(m.NPoint(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_GE(pentagono.PuntoEsiste(m[i], nullptr), 0) << i;
}
