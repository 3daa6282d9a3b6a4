#include "model/U_Profilo3D.h"

#include "Terreno3DTest.h"
#include "model/U_GeneraModello.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_Messaggi.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

class Profilo3DRicercaTest : public Terreno3DTest {
protected:
    static void Genera()
    {
        ScriptedMessageBoxes box;
        ASSERT_EQ(GeneraModello().GeneraTriangoli(), 1);
    }
};

} // namespace

// A point on the edge shared by two elements belongs to the lower index; a vertex to the lowest
// element around it.
TEST_F(Profilo3DRicercaTest, BordiEVertici)
{
    Mesh({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}, {4, 0, 0}},
         {{1, 3, 2}, {3, 1, 4}, {0, 1, 2}});
    struct Caso {
        cPointR p;
        int atteso;
    } casi[] = {
        {{0.5, 0.5}, 2},
        {{1, 1}, 0},          // edge 1-2, elements 0 and 2
        {{2, 1}, 0},          // edge 1-3, elements 0 and 1
        {{2, 0}, 0},          // node 1, in all three
        {{0, 0}, 2},          // node 0
        {{4, 0}, 1},          // node 4, on the outline
        {{3, 0}, 1},          // on the outline
        {{3, 1.5}, -1},
        {{1e15, -1e15}, -1},  // far away: answered before any scaling
    };
    RecordingDiagnostics diag;
    for (const Caso& c : casi) {
        EXPECT_EQ(Profilo3D.GetElemento(c.p), c.atteso) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(Profilo3D.GetElementoSemplice(c.p), c.atteso) << c.p.x << ", " << c.p.y;
    }
    EXPECT_TRUE(diag.reports.empty());
    // Among the listed elements only, in list order.
    Lista<int> attivi;
    attivi.Add(2);
    attivi.Add(1);
    EXPECT_EQ(Profilo3D.GetElementoFromAttivi(cPointR(2, 0), attivi), 2);
    EXPECT_EQ(Profilo3D.GetElementoFromAttivi(cPointR(2, 1), attivi), 1);
    EXPECT_EQ(Profilo3D.GetElementoFromAttivi(cPointR(1.5, 1.2), attivi), -1);
    EXPECT_EQ(Profilo3D.GetElementoFromAttivi(cPointR(0.5, 0.5), Lista<int>()), -1);
}

// The grid search returns the element of the plain scan, on random meshes and points: inside,
// on edges (at their midpoints and anywhere along them), on vertices, outside.
TEST_F(Profilo3DRicercaTest, IndiceComeScansione)
{
    struct Caso {
        const char* nome;
        int punti;
        double lato;
        cPointR origine;
    } casi[] = {
        {"casuali", 800, 100.0, {0, 0}},
        {"coordinate di progetto", 500, 300.0, {512000.0, 4501000.0}},
        {"negative", 300, 5.0, {-2000.0, -7000.0}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Svuota();
        Est.Min = c.origine - cPointR(1e4, 1e4);
        Est.Max = c.origine + cPointR(1e4, 1e4);
        PuntiCasuali(c.punti, 17, c.lato, c.origine);
        Genera();
        std::mt19937_64 rng(3);
        auto u = [&]() { return static_cast<double>(rng() >> 11) * 0x1p-53; };
        std::vector<cPointR> prove;
        for (int i = 0; i < 3000; ++i)
            prove.push_back(c.origine + cPointR((u() * 1.2 - 0.1) * c.lato, (u() * 1.2 - 0.1) * c.lato));
        for (const cElemento& e : Profilo3D.Elementi)
            for (int k = 0; k < 3; ++k) {
                const cSegmento l = e.Lato(k);
                prove.push_back(l.P1);
                prove.push_back(l.PMedio());
                prove.push_back(l[u()]);
            }
        int trovati = 0;
        for (const cPointR& p : prove) {
            const int atteso = Profilo3D.GetElementoSemplice(p);
            ASSERT_EQ(Profilo3D.GetElemento(p), atteso) << p.x << ", " << p.y;
            trovati += atteso >= 0;
        }
        EXPECT_GT(trovati, static_cast<int>(prove.size()) / 2);
    }
}

// A new mesh at the same place in memory and of the same size must not be answered from the
// grid of the old one.
TEST_F(Profilo3DRicercaTest, IndiceRifattoConLaMesh)
{
    Mesh({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1, 2}});
    EXPECT_EQ(Profilo3D.GetElemento(cPointR(0.5, 0.5)), 0);
    Profilo3D.Nodi[1] = cPoint3D(-2, 0, 0);
    Profilo3D.Nodi[2] = cPoint3D(0, -2, 0);
    Profilo3D.SetLimiti();
    EXPECT_EQ(Profilo3D.GetElemento(cPointR(0.5, 0.5)), -1);
    EXPECT_EQ(Profilo3D.GetElemento(cPointR(-0.5, -0.5)), 0);
}

TEST_F(Profilo3DRicercaTest, QuoteEPicking)
{
    Griglia(3, 3, 10.0, cPointR(0, 0), [](double x, double y) { return 50.0 + 0.5 * x + 0.25 * y; });
    Genera();
    EXPECT_NEAR(Profilo3D.Ordinata(cPointR(3, 7)), 50.0 + 1.5 + 1.75, 1e-9);
    EXPECT_EQ(Profilo3D.Ordinata(cPointR(30, 7)), 1e20);
    // The nearest spot height at exactly the tolerance is found.
    EXPECT_EQ(Profilo3D.GetPunto(cPointR(13, 4), 5.0), 1);
    EXPECT_EQ(Profilo3D.GetPunto(cPointR(13, 4), 4.999), -1);
    EXPECT_EQ(Profilo3D.GetNodo(cPointR(19, 1)), Profilo3D.GetNodo(cPointR(20, 0)));
    EXPECT_EQ(Profilo3D.Nodi[Profilo3D.GetNodo(cPointR(19, 1))], cPoint3D(20, 0, 60));
    // The nearest contour line at exactly the tolerance is not.
    Profilo3D.AddCurvaLivello(Linea({{0, 0}, {10, 0}}), 1.0);
    Profilo3D.AddCurvaLivello(Linea({{0, 3}, {10, 3}}), 2.0);
    EXPECT_EQ(Profilo3D.GetCurvaLivello(cPointR(5, 1), 1.0), -1);
    EXPECT_EQ(Profilo3D.GetCurvaLivello(cPointR(5, 1), 1.01), 0);
    EXPECT_EQ(Profilo3D.GetCurvaLivello(cPointR(5, 1.5), 2.0), 0);
    Svuota();
    EXPECT_EQ(Profilo3D.GetPunto(cPointR(0, 0), 1e9), -1);
    EXPECT_EQ(Profilo3D.GetNodo(cPointR(0, 0)), -1);
    EXPECT_EQ(Profilo3D.Ordinata(cPointR(0, 0)), 1e20);
}

TEST_F(Profilo3DRicercaTest, Limiti)
{
    Profilo3D.LimiteInf = cPoint3D(7, 7, 7);
    Profilo3D.SetLimiti();
    EXPECT_EQ(Profilo3D.LimiteInf, cPoint3D(7, 7, 7));
    Profilo3D.AddCurvaLivello(Linea({{0, 5}, {10, -2}}), 30.0);
    Profilo3D.AddCurvaLivello(Linea({{3, 8}, {4, 9}}), 10.0);
    Profilo3D.SetLimiti();
    EXPECT_EQ(Profilo3D.LimiteInf, cPoint3D(0, -2, 10));
    EXPECT_EQ(Profilo3D.LimiteSup, cPoint3D(10, 9, 30));
    Profilo3D.Nodi.Add(cPoint3D(1, 2, 3));
    Profilo3D.Nodi.Add(cPoint3D(-1, 5, 0));
    Profilo3D.SetLimiti();
    EXPECT_EQ(Profilo3D.LimiteInf, cPoint3D(-1, 2, 0));
    EXPECT_EQ(Profilo3D.LimiteSup, cPoint3D(1, 5, 3));
}

TEST_F(Profilo3DRicercaTest, Check)
{
    Profilo3D.LineeVincolo.Add(Linea({{0, 0}, {1, 1}}));
    Profilo3D.AddBarriera(Linea({{0, 0}, {1, 1}}));
    {
        ScriptedMessageBoxes box;
        EXPECT_EQ(Profilo3D.Check(), 0);
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, "Non è stato definito il piano quotato.\nImpossibile avviare l'analisi");
    }
    Profilo3D.Punti.Add(cPoint3D(0, 0, 0));
    {
        ScriptedMessageBoxes box;
        EXPECT_EQ(Profilo3D.Check(), 1);
        EXPECT_TRUE(box.shown.empty());
    }
    // Posts 2 and 5 of the second barrier outside the extents (no mesh yet).
    Est.Min = cPointR(0, 0);
    Est.Max = cPointR(100, 100);
    Profilo3D.AddBarriera(Linea({{10, 10}, {200, 10}, {20, 20}, {30, 30}, {40, -5}}));
    {
        ScriptedMessageBoxes box;
        EXPECT_EQ(Profilo3D.Check(), 1);
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, "Alcuni vertici delle barriere sono esterni all'ingombro definito.\n"
                                     "- Barriera 2 - Vertice 2\n- Barriera 2 - Vertice 5");
    }
    // A long list is cut after twenty lines and says how many are left.
    cPolilinea lunga;
    for (int i = 0; i < 50; ++i)
        lunga.AddF(cPointR(-10 - i, 5));
    Profilo3D.AddBarriera(lunga);
    {
        ScriptedMessageBoxes box;
        EXPECT_EQ(Profilo3D.Check(), 1);
        ASSERT_EQ(box.shown.size(), 1u);
        const std::string& t = box.shown[0].text;
        EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 21);
        EXPECT_NE(t.find("- Barriera 3 - Vertice 18\n- ... altri 32 vertici"), std::string::npos);
    }
}

TEST_F(Profilo3DRicercaTest, Sezione)
{
    // A 10 x 10 grid of 1 m over a plane z = 0.5 x + 0.2 y.
    Griglia(11, 11, 1.0, cPointR(0, 0), [](double x, double y) { return 0.5 * x + 0.2 * y; });
    Genera();
    // From a point to another in the same element: its start and the exit beyond b.
    const cPointR a(0.2, 0.6);
    const int e = Profilo3D.GetElemento(a);
    const cSezionePiano corta = Profilo3D.Sezione(a, cPointR(0.25, 0.62), -1);
    ASSERT_EQ(corta.NElementi(), 1);
    EXPECT_EQ(corta.Elementi[0], e);
    ASSERT_EQ(corta.Sezione.NPoint(), 2);
    EXPECT_EQ(corta.Sezione[0].x, 0.0);
    EXPECT_GT(corta.Sezione[1].x, (cPointR(0.25, 0.62) - a).Norm());

    // Across many elements: one element per side, each under its side, the heights on the plane.
    const cPointR b(9.7, 4.3);
    const cSezionePiano s = Profilo3D.Sezione(a, b, e);
    ASSERT_GT(s.NElementi(), 15);
    ASSERT_EQ(s.Sezione.NPoint(), s.NElementi() + 1);
    const cPointR u = (b - a).Vers();
    for (int j = 0; j < s.Sezione.NPoint(); ++j) {
        const cPointR p = a + u * s.Sezione[j].x;
        EXPECT_NEAR(s.Sezione[j].y, 0.5 * p.x + 0.2 * p.y, 1e-9);
        if (j + 1 < s.Sezione.NPoint()) {
            const cPointR m = a + u * (0.5 * (s.Sezione[j].x + s.Sezione[j + 1].x));
            EXPECT_TRUE(Profilo3D.Elementi[s.Elementi[static_cast<size_t>(j)]].Contiene(m));
            EXPECT_LT(s.Sezione[j].x, s.Sezione[j + 1].x);
        }
    }
    EXPECT_GT(s.Sezione[s.Sezione.NPoint() - 1].x, (b - a).Norm());
    EXPECT_EQ(s.Contiene(e), 1);
    EXPECT_EQ(s.Contiene(-5), 0);

    // A path leaving the mesh ends at the boundary.
    const cSezionePiano fuori = Profilo3D.Sezione(cPointR(5, 5), cPointR(50, 5), -1);
    EXPECT_NEAR(fuori.Sezione[fuori.Sezione.NPoint() - 1].x, 5.0, 1e-9);
    EXPECT_NEAR(fuori.Sezione[fuori.Sezione.NPoint() - 1].y, 0.5 * 10 + 0.2 * 5, 1e-9);
    // Along grid lines and through vertices it still reaches the boundary.
    const cSezionePiano diagonale = Profilo3D.Sezione(cPointR(0, 0), cPointR(20, 20), -1);
    EXPECT_NEAR(diagonale.Sezione[diagonale.Sezione.NPoint() - 1].x, std::sqrt(200.0), 1e-9);
    // Off the mesh: nothing.
    const cSezionePiano nessuna = Profilo3D.Sezione(cPointR(-5, -5), cPointR(5, 5), -1);
    EXPECT_EQ(nessuna.Sezione.NPoint(), 0);
    EXPECT_EQ(nessuna.NElementi(), 0);
}

TEST_F(Profilo3DRicercaTest, IntersezioneVincoliCurve)
{
    EXPECT_TRUE(Profilo3D.IntersezioneVincoliCurve().empty());
    Profilo3D.AddLineaVincolo(Linea({{0, 0}, {10, 10}}));
    EXPECT_TRUE(Profilo3D.IntersezioneVincoliCurve().empty());
    for (double y : {8.0, 2.0, 5.0}) {
        cCurvaLivello c(Linea({{0, y}, {10, y}}), y * 10);
        c.CurvaEla = c.Curva;
        Profilo3D.AddCurvaLivello(c);
    }
    Profilo3D.AddLineaVincolo(Linea({{20, 0}, {30, 0}}));
    const std::vector<cPolilinea> x = Profilo3D.IntersezioneVincoliCurve();
    ASSERT_EQ(x.size(), 2u);
    ASSERT_EQ(x[0].NPoint(), 3);
    EXPECT_TRUE(x[0][0] && cPointR(2, 2));
    EXPECT_TRUE(x[0][1] && cPointR(5, 5));
    EXPECT_TRUE(x[0][2] && cPointR(8, 8));
    EXPECT_EQ(x[1].NPoint(), 0);
}
