#include "model/U_Elemento.h"

#include "RecordTest.h"
#include "Terreno3DTest.h"
#include "model/U_GeneraModello.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <set>

using namespace vstest;

namespace {

class ElementoTest : public Terreno3DTest {};

bool Uguali(const cPoint3D& a, const cPoint3D& b, double t = 1e-12) { return (a - b).Norm() < t; }

} // namespace

TEST_F(ElementoTest, Contiene)
{
    Mesh({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}, {{0, 1, 2}});
    const cElemento& e = Profilo3D.Elementi[0];
    struct Caso {
        cPointR p;
        int atteso;
    } casi[] = {
        {{1, 1}, 1},
        {{2, 0}, 1},                 // on an edge
        {{0, 0}, 1},                 // on a vertex
        {{2, 2}, 1},                 // on the hypotenuse
        {{2.0, 2.0 + 1e-9}, 0},      // just beyond it
        {{2.0, -2.5e-11}, 0},        // cross product -1e-10
        {{2.0, -2e-17}, 1},          // below 1e-16: counts as on the edge
        {{5, 5}, 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(e.Contiene(c.p), c.atteso) << c.p.x << ", " << c.p.y;
    cElemento vuoto;
    EXPECT_EQ(vuoto.Contiene(cPointR(100, 100)), 1);
}

TEST_F(ElementoTest, LatiComuni)
{
    // Two counter-clockwise triangles on the edge 1-2, and one touching at node 2 only.
    Mesh({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}, {4, 4, 0}, {3, 5, 0}},
         {{0, 1, 2}, {1, 3, 2}, {3, 4, 5}});
    const Lista<cElemento>& el = Profilo3D.Elementi;
    EXPECT_EQ(el[0] || el[1], std::make_pair(1, 2));   // edge 1->2 of the first, 2->1 of the second
    EXPECT_EQ(el[1] || el[0], std::make_pair(2, 1));
    EXPECT_EQ(el[1] || el[2], std::make_pair(-1, -1));
    EXPECT_EQ(el[1].VerticeComune(el[2]), 1);
    EXPECT_EQ(el[0].VerticeComune(el[2]), 0);
    EXPECT_EQ(el[0].IsVertice(2), 1);
    EXPECT_EQ(el[0].IsVertice(3), 0);
}

TEST_F(ElementoTest, SegmentoQuota)
{
    // Vertex 0 at height 1, the others at 3 and 5.
    Mesh({{0, 0, 1}, {4, 0, 3}, {0, 4, 5}, {4, 4, 3}}, {{0, 1, 2}, {1, 3, 2}});
    const cElemento& e = Profilo3D.Elementi[0];
    struct Caso {
        double z;
        cPointR a, b;
    } casi[] = {
        {1.0, {0, 0}, {0, 0}},    // only vertex 0: a zero-length segment there
        {2.0, {2, 0}, {0, 1}},
        {3.0, {4, 0}, {4, 0}},    // vertex 1, found by both edges that meet there, ends the search
        {9.0, {0, 0}, {0, 0}},    // above the element
    };
    for (const Caso& c : casi) {
        const cSegmento s = e.GetSegmentoQuota(c.z);
        EXPECT_EQ(s.P1, c.a) << c.z;
        EXPECT_EQ(s.P2, c.b) << c.z;
    }
    // An edge lying at the height: the whole edge.
    const cSegmento s = Profilo3D.Elementi[1].GetSegmentoQuota(3.0);
    EXPECT_EQ(s.P1, cPointR(4, 0));
    EXPECT_EQ(s.P2, cPointR(4, 4));
}

TEST_F(ElementoTest, SistemaLocale)
{
    Mesh({{0, 0, 5}, {1, 0, 5}, {0, 1, 5}, {0, 0, 10}, {10, 0, 0}, {0, 10, 10}}, {{0, 1, 2}, {3, 4, 5}});
    const cElemento& piano = Profilo3D.Elementi[0];
    EXPECT_EQ(piano.e1, cPoint3D(1, 0, 0));
    EXPECT_EQ(piano.e2, cPoint3D(0, 0, 1));
    EXPECT_EQ(piano.e3, cPoint3D(0, 1, 0));
    // A plane falling towards +x.
    const cElemento& e = Profilo3D.Elementi[1];
    EXPECT_GT(e.e1.x, 0.0);
    EXPECT_LT(e.e1.z, 0.0);
    EXPECT_NEAR(e.e1.y, 0.0, 1e-12);
    EXPECT_GT(e.e2.z, 0.0);
    EXPECT_NEAR(e.e1 * e.e2, 0.0, 1e-12);
    EXPECT_TRUE(Uguali(e.e3, e.e2 ^ e.e1));
    for (const cPoint3D& v : {cPoint3D(1, 2, 3), cPoint3D(-4, 0.5, 7), cPoint3D(0, 0, -1)})
        EXPECT_TRUE(Uguali(e.ToGlobal(e.ToLocal(v)), v, 1e-12));
    // Local coordinates: along e1, e3, e2.
    EXPECT_TRUE(Uguali(e.ToLocal(e.e1), cPoint3D(1, 0, 0)));
    EXPECT_TRUE(Uguali(e.ToLocal(e.e3), cPoint3D(0, 1, 0)));
    EXPECT_TRUE(Uguali(e.ToLocal(e.e2), cPoint3D(0, 0, 1)));
    // Collinear vertices leave the frame as it was.
    Mesh({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, {{0, 1, 2}});
    EXPECT_EQ(Profilo3D.Elementi[0].e1, cPoint3D());
}

TEST_F(ElementoTest, MisureDelTriangolo)
{
    Mesh({{1, 1, 2}, {7, 1, 8}, {1, 4, 5}}, {{0, 1, 2}});
    const cElemento& e = Profilo3D.Elementi[0];
    EXPECT_EQ(e.BoxMin(), cPoint3D(1, 1, 2));
    EXPECT_EQ(e.BoxMax(), cPoint3D(7, 4, 8));
    double lo, hi;
    e.LimitiZ(lo, hi);
    EXPECT_EQ(lo, 2.0);
    EXPECT_EQ(hi, 8.0);
    EXPECT_NEAR(e.Estensione(), std::sqrt(36.0 + 9.0), 1e-12);
    EXPECT_EQ(e.ZMedia(), 5.0);
    EXPECT_TRUE(e.pG() && cPointR(3, 2));
    EXPECT_EQ(e.Lato(2).P1, cPointR(1, 4));
    EXPECT_EQ(e.Lato(2).P2, cPointR(1, 1));
    EXPECT_TRUE(Uguali(e.DirLato(0), cPoint3D(1, 0, 1).Vers()));
    EXPECT_EQ(e.SulBordo(), 1);
    // The band between two heights.
    EXPECT_EQ(e.GetSubElemento(10, 12).NPoint(), 0);
    EXPECT_EQ(e.GetSubElemento(0, 9).NPoint(), 3);
    const cPoligono banda = e.GetSubElemento(3, 4);
    // z = x + y on this triangle: the band is the part with 3 <= x + y <= 4.
    EXPECT_NEAR(banda.Area(), 1.5, 1e-12);
    ASSERT_EQ(banda.NPoint(), 4);
    EXPECT_EQ(banda[0], cPointR(1, 3));
    EXPECT_EQ(banda[3], cPointR(3, 1));
    // Crossings with the outline, lifted onto the plane.
    Lista<cPoint3D> x;
    EXPECT_EQ(e.Intersezione3D(cPointR(0, 2), cPointR(10, 2), x), 2);
    ASSERT_EQ(x.count, 2);
    EXPECT_TRUE(Uguali(x[0], cPoint3D(1, 2, 3)));
    EXPECT_TRUE(Uguali(x[1], cPoint3D(5, 2, 7)));
    EXPECT_EQ(e.Intersezione3D(cPointR(0, 2), cPointR(10, 2), x), 2);
    EXPECT_EQ(x.count, 2);
    int lato = 0;
    EXPECT_TRUE(e.IntersezioneLato(cPointR(2, 2), cPointR(1, 0), lato) && cPointR(5, 2));
    EXPECT_EQ(lato, 1);
    EXPECT_EQ(e.IntersezioneLato(cPointR(20, 20), cPointR(1, 0), lato), cPointR(0, 0));
    EXPECT_EQ(lato, -1);
}

TEST_F(ElementoTest, RangeProprieDiOgniElemento)
{
    Mat[0].Kn = cPointR(0.3, 0.5);
    Mat[2].Kn = cPointR(0.1, 0.2);
    Mat[2].Phi = cPointR(-0.0, 31.0);
    cElemento a, b;
    EXPECT_EQ(a.Kn(), cPointR(0.3, 0.5));
    b.SetCaratteristicheMat(2);
    EXPECT_EQ(b.Materiale, 2);
    EXPECT_EQ(b.Kn(), cPointR(0.1, 0.2));
    EXPECT_EQ(a.Kn(), cPointR(0.3, 0.5));
    // Changing the material table later leaves the copies as they were.
    Mat[2].Kn = cPointR(0.9, 0.9);
    EXPECT_EQ(b.Kn(), cPointR(0.1, 0.2));
    cElemento c = b;
    c.SetRange(cPointR(1, 2), cPointR(3, 4), cPointR(5, 6));
    EXPECT_EQ(b.Kt(), Mat[2].Kt);
    EXPECT_EQ(c.Phi(), cPointR(5, 6));
    // A material outside the table keeps the ranges.
    RecordingDiagnostics diag;
    c.SetCaratteristicheMat(99);
    EXPECT_EQ(c.Materiale, 99);
    EXPECT_EQ(c.Kn(), cPointR(1, 2));
    EXPECT_EQ(diag.reports.size(), 1u);
}

TEST_F(ElementoTest, Record)
{
    Mesh({{1, 1, 2}, {7, 1, 8}, {1, 4, 5}}, {{0, 1, 2}});
    cElemento e = Profilo3D.Elementi[0];
    e.Adiacenti[0] = 5;
    e.Materiale = 3;
    e.SetRange(cPointR(0.25, -0.0), cPointR(0.1, 0.7), cPointR(12.5, 33.25));
    e.Selezionato = 1;
    e.Visibile = 0;
    const Bytes b = Written(e);
    ASSERT_EQ(b.size(), static_cast<size_t>(kElementoBytes));
    EXPECT_EQ(I32At(b, 0), 3);
    EXPECT_EQ(F64At(b, 4), 0.25);
    EXPECT_TRUE(std::signbit(F64At(b, 12)));
    EXPECT_EQ(I32At(b, 52), 3);        // material
    EXPECT_EQ(I32At(b, 56 + 12), 5);   // first neighbour
    EXPECT_EQ(F64At(b, 152), 1.0);     // box minimum x
    EXPECT_EQ(F64At(b, 192), 8.0);     // box maximum z

    cElemento letto;
    letto.Selezionato = 1;
    letto.Visibile = 0;
    Stream s(b);
    ASSERT_TRUE(letto.ReadFromFile(s.f()));
    EXPECT_EQ(letto.Visibile, 1);
    EXPECT_EQ(letto.Selezionato, 1);
    EXPECT_EQ(Written(letto), b);
    EXPECT_TRUE(CortoRifiutato(Profilo3D.Elementi[0], b));

    // A vertex count outside 0..3 is refused.
    Bytes rotto = b;
    const int32_t quattro = 4;
    std::memcpy(rotto.data(), &quattro, 4);
    Stream r(rotto);
    cElemento x = Profilo3D.Elementi[0];
    EXPECT_FALSE(x.ReadFromFile(r.f()));
    EXPECT_EQ(Written(x), Written(Profilo3D.Elementi[0]));
}

// Around a node shared by many elements the neighbourhood lists all of them (it had room for 64).
TEST_F(ElementoTest, AdiacentiSenzaLimite)
{
    const int n = 100;
    Profilo3D.Nodi.Add(cPoint3D(0, 0, 0));
    for (int k = 0; k < n; ++k) {
        const double a = 2 * 3.141592653589793 * k / n;
        Profilo3D.Nodi.Add(cPoint3D(std::cos(a), std::sin(a), 1.0));
    }
    Profilo3D.Elementi.Resize(n);
    for (int k = 0; k < n; ++k) {
        cElemento& e = Profilo3D.Elementi[k];
        e.NVertici = 3;
        e.Nodi[0] = 0;
        e.Nodi[1] = 1 + k;
        e.Nodi[2] = 1 + (k + 1) % n;
        e.Adiacenti[0] = e.Adiacenti[1] = e.Adiacenti[2] = -1;
    }
    Profilo3D.SetLimiti();
    GeneraModello().GetAdiacenze();
    VerificaAdiacenze();
    const std::vector<int> vicini = Profilo3D.Elementi[0].GetAdiacenti();
    const std::set<int> distinti(vicini.begin(), vicini.end());
    EXPECT_EQ(static_cast<int>(distinti.size()), n - 1);
    EXPECT_EQ(distinti.count(0), 0u);
    // A path through the shared node crosses into the element opposite.
    cPointR X;
    const int e = Profilo3D.Elementi[0].Adiacente(Profilo3D.Elementi[0].pG(), cPointR(0, 0), X);
    EXPECT_TRUE(X && cPointR(0, 0));
    EXPECT_EQ(e, n / 2);
}
