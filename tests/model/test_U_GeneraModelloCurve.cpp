#include "model/U_GeneraModello.h"

#include "Terreno3DTest.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Progresso.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

class CurveTest : public Terreno3DTest {};

// CurveLivPQ as (level, points) for comparisons.
std::vector<std::pair<double, std::vector<cPointR>>> Righe()
{
    std::vector<std::pair<double, std::vector<cPointR>>> r;
    for (const cCurvaLivello& c : CurveLivPQ)
        r.emplace_back(c.z, PuntiDi(c.Curva));
    return r;
}

} // namespace

TEST_F(CurveTest, MeshPiana)
{
    Griglia(3, 3, 1.0, cPointR(0, 0), [](double, double) { return 7.0; });
    ScriptedMessageBoxes box;
    ASSERT_EQ(GeneraModello().GeneraTriangoli(), 1);
    GeneraModello g;
    EXPECT_EQ(g.GeneraCurveDiLivello(), 1);
    ASSERT_GT(Profilo3D.CurveGenerate.count, 0);
    for (const cCurvaLivello& c : Profilo3D.CurveGenerate)
        EXPECT_EQ(c.z, 7.0);
    // Replaced, not added to, on every run; nothing without elements.
    const int n = Profilo3D.CurveGenerate.count;
    g.GeneraCurveDiLivello();
    EXPECT_EQ(Profilo3D.CurveGenerate.count, n);
    Profilo3D.Elementi.Delete();
    g.GeneraCurveDiLivello();
    EXPECT_EQ(Profilo3D.CurveGenerate.count, 0);
}

TEST_F(CurveTest, PiramideAutomatica)
{
    // A pyramid over a 9 x 9 grid: every point of the automatic lines lies on its level (the
    // pieces are joined end to start only, so a ring may come in several lines, and a level
    // through nodes gives one-point lines where it only touches).
    Griglia(9, 9, 1.0, cPointR(0, 0), [](double x, double y) { return 8.0 - std::fabs(x - 4) - std::fabs(y - 4); });
    ScriptedMessageBoxes box;
    ASSERT_EQ(GeneraModello().GeneraTriangoli(), 1);
    GeneraModello().GeneraCurveDiLivello();
    std::set<double> livelli;
    for (const cCurvaLivello& c : Profilo3D.CurveGenerate)
        livelli.insert(c.z);
    EXPECT_EQ(livelli.size(), 21u);
    for (const cCurvaLivello& c : Profilo3D.CurveGenerate) {
        if (c.z <= 0.0 || c.z >= 8.0)
            continue;
        for (int i = 0; i < c.NPoint(); ++i)
            EXPECT_NEAR(std::fabs(c.Curva[i].x - 4) + std::fabs(c.Curva[i].y - 4), 8.0 - c.z, 1e-9);
    }
}

TEST_F(CurveTest, LivelliRichiesti)
{
    // z = 100 x over [0, 1] x [0, 1]: requested levels 0, 20, 40, 60, 80 and not 100.
    Griglia(2, 2, 1.0, cPointR(0, 0), [](double x, double) { return 100.0 * x; });
    ScriptedMessageBoxes box;
    ASSERT_EQ(GeneraModello().GeneraTriangoli(), 1);
    const auto s = SegmentiCurveLivello(0.0, 20.0, 5);
    std::set<double> livelli;
    for (const auto& x : s)
        livelli.insert(x.first.z);
    EXPECT_EQ(livelli, (std::set<double>{0, 20, 40, 60, 80}));
    GeneraCurveLivello(0.0, 20.0, 5, nullptr);
    EXPECT_EQ(box.shown.back().text, "Costruzione curve di livello terminata.");
    // Two triangles cut by one level: one polyline of three points. Level 0 only touches the
    // mesh along its left side, which gives a single point: no line.
    ASSERT_EQ(CurveLivPQ.count, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(CurveLivPQ[i].z, 20.0 * (i + 1));
        ASSERT_EQ(CurveLivPQ[i].NPoint(), 3) << i;
        EXPECT_EQ(PuntiDi(CurveLivPQ[i].CurvaEla), PuntiDi(CurveLivPQ[i].Curva));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(CurveLivPQ[i].Curva[k].x, 0.2 * (i + 1), 1e-12);
    }
    // Running again doubles the lines.
    GeneraCurveLivello(0.0, 20.0, 5, nullptr);
    EXPECT_EQ(CurveLivPQ.count, 8);
    // No level for a step that does not move on.
    EXPECT_TRUE(SegmentiCurveLivello(1e20, 1.0, 5).size() <= 1u);
    EXPECT_TRUE(SegmentiCurveLivello(0.0, -5.0, 5).empty());
}

TEST_F(CurveTest, NodoSulLivello)
{
    // Node 1 (x = 1, y = 0) at 10 exactly; the others at 0, 20, 10 (node 3 on the level too).
    Mesh({{0, 0, 0}, {1, 0, 10}, {0, 1, 20}, {1, 1, 10}, {2, 0, 30}, {2, 1, 40}},
         {{0, 1, 2}, {1, 3, 2}, {1, 4, 5}});
    const auto s = SegmentiCurveLivello(10.0, 1.0, 1);
    // Element 0: the edge ending at node 1 and the edge 2-0 crossing: a proper segment.
    // Element 1: edge 1-3 on the level: a zero-length segment at node 1 (start of that edge).
    // Element 2: touches the level only at node 1: no segment.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].first, cPoint3D(1, 0, 10));
    EXPECT_EQ(s[0].second, cPoint3D(0, 0.5, 10));
    EXPECT_EQ(s[1].first, cPoint3D(1, 0, 10));
    EXPECT_EQ(s[1].second, cPoint3D(1, 0, 10));
}

TEST_F(CurveTest, CollinaChiusa)
{
    Griglia(5, 5, 1.0, cPointR(0, 0), [](double x, double y) { return (x == 2 && y == 2) ? 10.0 : 0.0; });
    ScriptedMessageBoxes box;
    ASSERT_EQ(GeneraModello().GeneraTriangoli(), 1);
    GeneraCurveLivello(5.0, 1.0, 1, nullptr);
    ASSERT_EQ(CurveLivPQ.count, 1);
    const cPolilinea& p = CurveLivPQ[0].Curva;
    ASSERT_GE(p.NPoint(), 5);
    EXPECT_EQ(p[0], p[p.NPoint() - 1]);
}

// The chaining through hashes joins the segments as the plain scans do, on random meshes and
// on random segment sets with shared, reversed and zero-length segments.
TEST_F(CurveTest, ConcatenazioneComeScansione)
{
    std::mt19937_64 rng(4);
    auto u = [&]() { return static_cast<double>(rng() >> 11) * 0x1p-53; };
    for (int prova = 0; prova < 5; ++prova) {
        SCOPED_TRACE(prova);
        Svuota();
        Griglia(12, 12, 1.0, cPointR(0, 0), [&](double x, double y) { return std::floor(4 * std::sin(x * 0.7 + prova) + 3 * std::cos(y * 0.5)) + (u() < 0.2 ? 0.5 : 0.0); });
        ScriptedMessageBoxes box;
        ASSERT_EQ(GeneraModello().GeneraTriangoli(), 1);
        const auto s = SegmentiCurveLivello(-8.0, 0.5, 34);
        ASSERT_GT(s.size(), 50u);
        ConcatenaCurveLivello(s);
        const auto veloce = Righe();
        CurveLivPQ.Delete();
        ConcatenaCurveLivelloSemplice(s);
        EXPECT_EQ(veloce, Righe());

        // The automatic chaining, on random segments among few points.
        std::vector<cPointR> v;
        for (int i = 0; i < 12; ++i)
            v.emplace_back(std::floor(u() * 4), std::floor(u() * 4));
        std::vector<cSegmento> seg;
        for (int i = 0; i < 60; ++i)
            seg.emplace_back(v[static_cast<size_t>(u() * 12)], v[static_cast<size_t>(u() * 12)]);
        GeneraModello g;
        Profilo3D.CurveGenerate.Delete();
        g.SetCurva(1.0, seg);
        std::vector<std::vector<cPointR>> a, b;
        for (const cCurvaLivello& c : Profilo3D.CurveGenerate)
            a.push_back(PuntiDi(c.Curva));
        Profilo3D.CurveGenerate.Delete();
        g.SetCurvaSemplice(1.0, seg);
        for (const cCurvaLivello& c : Profilo3D.CurveGenerate)
            b.push_back(PuntiDi(c.Curva));
        EXPECT_EQ(a, b);
        // Random requested segments as well.
        std::vector<std::pair<cPoint3D, cPoint3D>> r;
        for (int i = 0; i < 80; ++i)
            r.emplace_back(cPoint3D(v[static_cast<size_t>(u() * 12)], i % 3), cPoint3D(v[static_cast<size_t>(u() * 12)], i % 3));
        CurveLivPQ.Delete();
        ConcatenaCurveLivello(r);
        const auto rv = Righe();
        CurveLivPQ.Delete();
        ConcatenaCurveLivelloSemplice(r);
        EXPECT_EQ(rv, Righe());
    }
}
