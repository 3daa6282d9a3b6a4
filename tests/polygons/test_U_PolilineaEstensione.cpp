#include "polygons/U_Polilinea.h"
#include "tests/polygons/Aiuti.h"

#include "platform/U_Diagnostica.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using aiuti::Da;
using aiuti::AttesiPunti;

}   // namespace

TEST(PolilineaEstensione, FramesRoundTrip)
{
    cPolilinea p = Da({{2, 1}, {3, 1}, {3, 4}});
    const cPolilinea originale(p);
    p.GlobalToLocal(cPointR(2, 1), cPointR(2, 5));   // local x along +y
    AttesiPunti(p, {{0, 0}, {0, -1}, {3, -1}});
    p.LocalToGlobal(cPointR(2, 1), cPointR(2, 5));
    EXPECT_TRUE(p == originale);
}

TEST(PolilineaEstensione, Slopes)
{
    const cPolilinea p = Da({{0, 0}, {2, 1}, {2, 5}, {2, 3}});
    EXPECT_DOUBLE_EQ(p.Pendenza(0), 0.5);
    EXPECT_DOUBLE_EQ(p.Pendenza(1), 1e20) << "a vertical side";
    EXPECT_DOUBLE_EQ(p.Pendenza(2), -1e20);

    const double pi = 3.14159265358979323846;
    // Two points: the direction of the side, whatever A and B.
    EXPECT_DOUBLE_EQ(Da({{0, 0}, {1, 1}}).PendenzaMedia(cPointR(50, 0), cPointR(9, 9)), pi / 4);
    // From (5,0) on the flat side to (10,5) on the rising one: 5 m at 0 and 5 m at 45 degrees.
    const cPolilinea q = Da({{0, 0}, {10, 0}, {20, 10}});
    EXPECT_NEAR(q.PendenzaMedia(cPointR(5, 0), cPointR(10 + 5 / std::sqrt(2.0), 5 / std::sqrt(2.0))),
                pi / 8, 1e-12);
    // A off the polyline is moved to the start of its side.
    EXPECT_NEAR(q.PendenzaMedia(cPointR(5, 1), cPointR(10, 0)), 0.0, 1e-12);
    // B's side before A's: nothing to average.
    EXPECT_EQ(q.PendenzaMedia(cPointR(15, 5), cPointR(5, 0)), 0.0);
}

TEST(PolilineaEstensione, ProlongBothEnds)
{
    cPolilinea p = Da({{0, 0}, {3, 4}, {10, 4}});
    p.Prolunga(0.0, true);
    AttesiPunti(p, {{-3, -4}, {0, 0}, {3, 4}, {10, 4}, {15, 4}});

    // A 1000 m prolongation of a profile moves its ends without adding vertices.
    cPolilinea profilo = Da({{0, 0}, {10, 0}, {20, 10}});
    profilo.Prolunga(1000.0, false);
    AttesiPunti(profilo, {{-1000, 0}, {10, 0}, {20 + 1000 / std::sqrt(2.0), 10 + 1000 / std::sqrt(2.0)}},
                1e-9);
    EXPECT_NEAR(profilo.Ordinata(-500), 0.0, 1e-12) << "the lookups see the moved ends";

    cPolilinea due = Da({{0, 0}, {4, 0}});
    due.Prolunga(2.0, false);
    AttesiPunti(due, {{-2, 0}, {6, 0}});

    // With new points the end point goes in through Add, which refuses a coinciding point.
    cPolilinea ritorno = Da({{0, 0}, {5, 0}, {5, 5}, {5, 1}});
    ritorno.Prolunga(1.0, true);
    AttesiPunti(ritorno, {{-1, 0}, {0, 0}, {5, 0}, {5, 5}, {5, 1}});

    cPolilinea uno = Da({{1, 1}});
    uno.Prolunga(5.0, true);
    AttesiPunti(uno, {{1, 1}});
}

TEST(PolilineaEstensione, MoveOneEnd)
{
    cPolilinea p = Da({{0, 0}, {3, 4}, {10, 4}});
    p.Prolunga(0.0, -1);
    AttesiPunti(p, {{-3, -4}, {3, 4}, {10, 4}});
    p.Prolunga(1.0, 1);
    AttesiPunti(p, {{-3, -4}, {3, 4}, {11, 4}});

    // Estendi with 0: the end moves by the first side's length after the start has moved.
    cPolilinea e = Da({{0, 0}, {3, 4}, {10, 4}});
    e.Estendi(0.0);
    AttesiPunti(e, {{-3, -4}, {3, 4}, {20, 4}});
}

TEST(PolilineaEstensione, Shorten)
{
    cPolilinea a = Da({{0, 0}, {3, 0}, {6, 0}});
    a.Riduci(1.0, -1);
    AttesiPunti(a, {{1, 0}, {3, 0}, {6, 0}});
    cPolilinea b = Da({{0, 0}, {3, 0}, {6, 0}});
    b.Riduci(1.0, 1);
    AttesiPunti(b, {{0, 0}, {3, 0}, {5, 0}});
    // Onto a vertex: the vertex becomes the end.
    cPolilinea c = Da({{0, 0}, {3, 0}, {6, 0}});
    c.Riduci(3.0, -1);
    AttesiPunti(c, {{3, 0}, {6, 0}});
    cPolilinea d = Da({{0, 0}, {3, 0}, {3, 4}});
    d.Accorcia(1.0);
    AttesiPunti(d, {{1, 0}, {3, 0}, {3, 3}});
}

TEST(PolilineaEstensione, PointsAlongThePolyline)
{
    const cPolilinea p = Da({{0, 0}, {10, 0}});
    EXPECT_EQ(p.GetPointAt(-1, 0), cPointR(-1, 0));
    EXPECT_EQ(p.GetPointAt(15, 0), cPointR(15, 0));
    EXPECT_EQ(p.GetPointAt(0.5, 1), cPointR(5, 0));

    const cPolilinea q = Da({{0, 0}, {10, 0}, {10, 10}, {20, 10}});
    struct Caso {
        double s;
        int norm;
        cPointR atteso;
    };
    const Caso casi[] = {
        {10, 0, {10, 0}},  {20, 0, {10, 10}}, {15, 0, {10, 5}},   {25, 0, {15, 10}},
        {35, 0, {25, 10}}, {0.5, 1, {10, 5}},
        // Equal to the vertex's abscissa at 1e-5: the next side, walked back from its start.
        {9.999996, 0, {10, -0.000004}},
    };
    for (const Caso& c : casi) {
        const cPointR r = q.GetPointAt(c.s, c.norm);
        EXPECT_NEAR(r.x, c.atteso.x, 1e-9) << c.s;
        EXPECT_NEAR(r.y, c.atteso.y, 1e-9) << c.s;
    }

    // A line of tens of kilometres: its abscissae at 1e-5 lie far beyond the 32-bit range.
    RecordingDiagnostics diagnostica;
    const cPolilinea lunga = Da({{0, 0}, {21500, 0}, {21500, 3000}, {40000, 3000}});
    EXPECT_EQ(lunga.GetPointAt(22000, 0), cPointR(21500, 500));
    EXPECT_EQ(lunga.GetPointAt(30000, 0), cPointR(27000, 3000));
    EXPECT_TRUE(diagnostica.reports.empty());

    double s = 0;
    const cPointR r = q.IncrementaAscissa(cPointR(5, 0), 7.0, &s);
    EXPECT_DOUBLE_EQ(s, 12.0);
    EXPECT_EQ(r, cPointR(10, 2));

    double sa = 0, sb = 0;
    EXPECT_EQ(q.GetFirst(cPointR(5, 0), cPointR(5.00005, 0), &sa, &sb), 0);
    EXPECT_EQ(q.GetFirst(cPointR(5, 0), cPointR(10, 3), &sa, &sb), 1);
    EXPECT_DOUBLE_EQ(sb, 13.0);
    EXPECT_EQ(q.GetFirst(cPointR(10, 3), cPointR(5, 0)), 2);
}

TEST(PolilineaEstensione, DivideSides)
{
    struct Caso {
        const char* nome;
        std::vector<cPointR> punti;
        double passo;
        int arrotonda, minimo, tipo;
        double lunghezzaMinima;   // < 0: none
        std::vector<double> xs;   // expected abscissae (the y follow the sides)
    };
    const Caso casi[] = {
        {"ceiling", {{0, 0}, {2.4, 0}}, 1, 0, 0, 0, -1, {0, 0.8, 1.6, 2.4}},
        {"rounded", {{0, 0}, {2.4, 0}}, 1, 1, 0, 0, -1, {0, 1.2, 2.4}},
        {"shorter than the step", {{0, 0}, {0.7, 0}}, 1, 0, 0, 0, -1, {0, 0.7}},
        {"minimum pieces", {{0, 0}, {0.7, 0}}, 1, 0, 2, 0, -1, {0, 0.35, 0.7}},
        {"minimum length", {{0, 0}, {0.7, 0}}, 1, 0, 2, 0, 0.5, {0, 0.7}},
        {"horizontal kept", {{0, 0}, {2, 0}}, 1, 0, 0, 1, -1, {0, 2}},
        {"vertical kept", {{0, 0}, {0, 2}}, 1, 0, 0, 2, -1, {0, 0}},
        {"no usable step", {{0, 0}, {2, 0}}, 0, 0, 0, 0, -1, {0, 2}},
        {"closing point dropped", {{0, 0}, {1, 0}, {1, 1}, {0, 0}}, 5, 0, 0, 0, -1, {0, 1, 1}},
    };
    for (const Caso& c : casi) {
        cPolilinea p(c.punti.data(), static_cast<int>(c.punti.size()));
        p.Selected(1);
        const double lmin = c.lunghezzaMinima;
        p.DividiLati(c.passo, c.arrotonda, c.minimo, c.tipo, lmin < 0 ? nullptr : &lmin);
        EXPECT_EQ(p.IsSelected(), 0) << c.nome;
        ASSERT_EQ(p.NPoint(), static_cast<int>(c.xs.size())) << c.nome;
        for (size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_NEAR(p[static_cast<int>(i)].x, c.xs[i], 1e-12) << c.nome << " " << i;
    }
    RecordingDiagnostics diag;
    cPolilinea fine = Da({{0, 0}, {1, 0}});
    fine.DividiLati(1e-9);
    EXPECT_EQ(fine.NPoint(), 2) << "a step that asks for too many pieces is refused";
    EXPECT_EQ(diag.reports.size(), 1u);
}

TEST(PolilineaEstensione, Reverse)
{
    cPolilinea p = Da({{0, 0}, {1, 0}, {2, 5}});
    p.Inverti();
    AttesiPunti(p, {{2, 5}, {1, 0}, {0, 0}});
    EXPECT_DOUBLE_EQ(p.Ordinata(1.5), 2.5);
}

TEST(PolilineaEstensione, ParallelOffset)
{
    struct Caso {
        const char* nome;
        std::vector<cPointR> punti;
        double d;
        std::vector<cPointR> attesi;
    };
    const Caso casi[] = {
        {"mitre joint", {{0, 0}, {10, 0}, {10, 10}}, 1, {{0, 1}, {9, 1}, {9, 10}}},
        {"to the right", {{0, 0}, {10, 0}, {10, 10}}, -1, {{0, -1}, {11, -1}, {11, 10}}},
        {"collinear", {{0, 0}, {5, 0}, {10, 0}}, 2, {{0, 2}, {5, 2}, {10, 2}}},
        // The path turns straight back: the translated sides are parallel and the joint is the
        // translated end of the first, never the missing point.
        {"turning back", {{0, 0}, {10, 0}, {4, 0}}, 1, {{0, 1}, {10, 1}, {4, -1}}},
    };
    for (const Caso& c : casi) {
        const cPolilinea p(c.punti.data(), static_cast<int>(c.punti.size()));
        const cPolilinea r = p || c.d;
        ASSERT_EQ(r.NPoint(), static_cast<int>(c.attesi.size())) << c.nome;
        for (size_t i = 0; i < c.attesi.size(); ++i) {
            EXPECT_NEAR(r[static_cast<int>(i)].x, c.attesi[i].x, 1e-12) << c.nome << " " << i;
            EXPECT_NEAR(r[static_cast<int>(i)].y, c.attesi[i].y, 1e-12) << c.nome << " " << i;
        }
    }
    EXPECT_EQ((Da({{1, 1}}) || 1.0).NPoint(), 0);
}
