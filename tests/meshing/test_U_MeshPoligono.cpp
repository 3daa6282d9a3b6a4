// Tests of the quadrilateral-dominant mesher: element construction, topology, repair, removal,
// special points and segments, renumbering and the clean-up sequence.
#include "meshing/U_MeshPoligono.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

cPoligono Rett(double x0, double y0, double x1, double y1)
{
    return cPoligono(cPointR(x0, y0), cPointR(x1, y1));
}

[[maybe_unused]] cPoligono DaPunti(std::vector<cPointR> p)
{
    return cPoligono(p.data(), static_cast<int>(p.size()));
}

// Raw mesh of nx x ny unit squares over [0, nx] x [0, ny] through AddElemento.
void Griglia(MeshPoligono& m, int nx, int ny)
{
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            cPoligono q = Rett(i, j, i + 1, j + 1);
            m.AddElemento(q);
        }
}

double AreaTotale(const MeshPoligono& m)
{
    double a = 0;
    for (int i = 0; i < m.nElementi(); ++i)
        a += m.Pol(i).Area();
    return a;
}

// Every element lists valid, distinct nodes; every node is used.
void VerificaMesh(const MeshPoligono& m)
{
    std::vector<int> uso(static_cast<size_t>(m.nNodi()), 0);
    for (int i = 0; i < m.nElementi(); ++i) {
        const MeshPoligono::ELEM& e = m.elementi[static_cast<size_t>(i)];
        ASSERT_GE(e.nNodi, 3);
        ASSERT_LE(e.nNodi, 4);
        for (int k = 0; k < e.nNodi; ++k) {
            ASSERT_GE(e.nodi[k], 0);
            ASSERT_LT(e.nodi[k], m.nNodi());
            ++uso[static_cast<size_t>(e.nodi[k])];
            for (int l = k + 1; l < e.nNodi; ++l)
                EXPECT_NE(e.nodi[k], e.nodi[l]);
        }
        EXPECT_GT(m.Pol(i).Area(), 0.0);
    }
    for (int u : uso)
        EXPECT_GT(u, 0);
}

} // namespace

// ================================================================ data model and storage

TEST(MeshPoligonoModello, DimensioneENodi)
{
    cPoligono p = Rett(0, 0, 10, 5);
    MeshPoligono m(p, 10);
    EXPECT_NEAR(m.dim, std::sqrt(1.25), 1e-12);
    EXPECT_NEAR(m.params.tolSpostamento, 0.3 * m.dim, 1e-12);
    // A point 5e-7 from node 0 and 2e-7 from the last node: node 0 is met first.
    MeshPoligono m2(p, 10);
    m2.AddNodo(cPointR(0, 0));
    m2.AddNodo(cPointR(3, 3));
    MeshPoligono::NODE v;
    v.punto = cPointR(7e-7, 0);
    m2.nodi.push_back(v);
    EXPECT_EQ(m2.NodoEsiste(cPointR(5e-7, 0)), 0);
    m2.SetIndicizzato(1);
    EXPECT_EQ(m2.NodoEsiste(cPointR(5e-7, 0)), 0);
    m2.SetIndicizzato(0);
    EXPECT_EQ(m2.AddNodo(cPointR(3 + 5e-7, 3)), 1);
    EXPECT_EQ(m2.nNodi(), 3);
    double d = 0;
    int k = 0;
    EXPECT_EQ(m2.NodoEsiste(cPointR(3.5, 3), &d, &k), -1);
    EXPECT_EQ(k, 1);
    EXPECT_NEAR(d, 0.5, 1e-12);
    MeshPoligono vuoto(p, 10);
    EXPECT_EQ(vuoto.NodoEsiste(cPointR(1, 1), &d, &k), -1);
    EXPECT_EQ(k, -1);
    EXPECT_NEAR(d, 1e10, 1.0);
}

TEST(MeshPoligonoModello, ExecuteTipiSconosciuti)
{
    cPoligono p = Rett(0, 0, 4, 4);
    for (int tipo : {3, 5, -1}) {
        MeshPoligono m(p, 4);
        int ne = -1, nn = -1;
        EXPECT_EQ(m.Execute(tipo, ne, nn, 0, 0), 0);
        EXPECT_EQ(ne, 0);
        EXPECT_EQ(nn, 0);
    }
}

TEST(MeshPoligonoModello, IncidenzeETipi)
{
    cPoligono p = Rett(0, 0, 4, 2);
    const double d = 1.0;
    MeshPoligono m(p, 4, &d);
    Griglia(m, 2, 2);
    cPoligono t1 = DaPunti({{2, 0}, {3, 0}, {3, 1}});
    cPoligono t2 = DaPunti({{2, 0}, {3, 1}, {2, 1}});
    cPoligono pent = DaPunti({{3, 0}, {4, 0}, {4, 1}, {3.5, 1.5}, {3, 1}});
    m.AddElemento(t1);
    m.AddElemento(t2);
    m.AddElemento(pent);
    int n3 = 0;
    EXPECT_EQ(m.NTipiElementi(n3), 5);
    EXPECT_EQ(n3, 2);
    int ne = 0;
    const auto righe = m.GetIncidenze(ne);
    ASSERT_EQ(ne, 7);
    // Each row is as long as its element: a triangle has 3 entries, a pentagon 5.
    EXPECT_EQ(righe[4].size(), 3u);
    EXPECT_EQ(righe[0].size(), 4u);
    EXPECT_EQ(righe[6].size(), 5u);
    // More than five vertices: refused, nothing written.
    cPoligono esa(6, 1.0, 0.0);
    EXPECT_EQ(m.AddElemento(esa), -1);
    EXPECT_EQ(m.nElementi(), 7);
}

TEST(MeshPoligonoModello, CheckPoligono)
{
    EXPECT_EQ(MeshPoligono(Rett(0, 0, 3, 2), 2).CheckPoligono(1.0), 1);
    cPoligono rombo = DaPunti({{2, 0}, {4, 2}, {2, 4}, {0, 2}});
    EXPECT_EQ(MeshPoligono(rombo, 2).CheckPoligono(1.0), 0);
}

// ================================================================ element construction

TEST(MeshPoligonoElementi, CreaElementoDaPoligoni)
{
    struct Caso {
        const char* nome;
        cPoligono poligono;
        std::vector<int> nodiElementi;   // node count of each element made
    };
    const std::vector<Caso> casi = {
        {"triangolo", DaPunti({{0, 0}, {1, 0}, {0, 1}}), {3}},
        {"quadrato", Rett(0, 0, 1, 1), {4}},
        {"pentagono", DaPunti({{0, 0}, {2, 0}, {3, 1}, {1, 2}, {-1, 1}}), {5}},
        {"esagono", cPoligono(6, 1.0, 0.0), {4, 4}},
        {"ottagono", cPoligono(8, 1.0, 0.0), {5, 5}},
        {"L concava", DaPunti({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}), {4, 4}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        cPoligono q = c.poligono;
        MeshPoligono m(q, 2);
        cPoligono lavoro = q;
        const int r = m.CreaElemento(lavoro);
        EXPECT_EQ(r, static_cast<int>(c.nodiElementi.size()));
        ASSERT_EQ(m.nElementi(), static_cast<int>(c.nodiElementi.size()));
        std::vector<int> conti;
        double a = 0;
        for (int i = 0; i < m.nElementi(); ++i) {
            conti.push_back(m.elementi[static_cast<size_t>(i)].nNodi);
            a += m.Pol(i).Area();
        }
        std::sort(conti.begin(), conti.end());
        EXPECT_EQ(conti, c.nodiElementi);
        EXPECT_NEAR(a, q.Area(), 1e-9);
    }
}

TEST(MeshPoligonoElementi, EsagonoTagliatoLungo03)
{
    cPoligono h(6, 1.0, 0.0);
    MeshPoligono m(h, 2);
    cPoligono lavoro = h;
    ASSERT_EQ(m.CreaElemento(lavoro), 2);
    // The kept half (3, 4, 5, 0) first, then the cut-off half (0, 1, 2, 3).
    const int attesi[2][4] = {{3, 4, 5, 0}, {0, 1, 2, 3}};
    for (int e = 0; e < 2; ++e)
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(m.GetNodo(m.elementi[static_cast<size_t>(e)].nodi[k]) && h[attesi[e][k]]) << e << " " << k;
}

TEST(MeshPoligonoElementi, SommaEleEAggiungiElemento)
{
    cPoligono p = Rett(0, 0, 1, 1);
    MeshPoligono m(p, 1);
    cPoligono a = DaPunti({{0, 0}, {1, 0}, {1, 1}});
    cPoligono b = DaPunti({{0, 0}, {1, 1}, {0, 1}});
    m.AddElemento(a);
    m.AddElemento(b);
    m.GetAdiacenze(0);
    MeshPoligono::ELEM u;
    ASSERT_EQ(m.SommaEle(0, 1, u), 1);
    ASSERT_EQ(u.nNodi, 4);
    // The first node is the first triangle's node after the shared side (side 2: node 2 -> 0).
    EXPECT_EQ(u.nodi[0], m.elementi[0].nodi[0]);
    EXPECT_NEAR(m.Pol(&u).Area(), 1.0, 1e-12);
    // pos -1 appends; mode 0 overwrites in place.
    const cPoligono q = DaPunti({{0, 0}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}});
    EXPECT_EQ(m.AggiungiElemento(q, -1, 0, nullptr), 2);
    EXPECT_EQ(m.nElementi(), 3);
    EXPECT_EQ(m.AggiungiElemento(q, 0, 0, nullptr), 0);
    EXPECT_EQ(m.nElementi(), 3);
    EXPECT_EQ(m.elementi[0].nNodi, 4);
    EXPECT_EQ(m.AggiungiElemento(q, 1, 1, nullptr), 1);
    EXPECT_EQ(m.nElementi(), 4);
    // Degenerate or outside: refused.
    EXPECT_EQ(m.AggiungiElemento(DaPunti({{0, 0}, {1e-3, 0}, {0, 1e-3}}), -1, 0, nullptr), -1);
    EXPECT_EQ(m.AggiungiElemento(Rett(5, 5, 6, 6), -1, 0, nullptr), -1);
}

TEST(MeshPoligonoElementi, Suddividi5DaElementoLatiDisuguali)
{
    cPoligono pent = DaPunti({{0, 0}, {2, 0}, {2, 1}, {1, 2}, {0, 1}});
    MeshPoligono m(pent, 1);
    cPoligono w = pent;
    m.AddElemento(w);
    cPoligono p = m.Pol(0);
    // Longest side 2, shortest sqrt(2)... ratio 2 / 1 = 2 > 1.5: nothing done.
    EXPECT_EQ(m.Suddividi5DaElemento(p, &m.elementi[0]), 0);
}

// ================================================================ topology

TEST(MeshPoligonoTopologia, DueQuadrilateri)
{
    cPoligono p = Rett(0, 0, 2, 1);
    MeshPoligono m(p, 2);
    Griglia(m, 2, 1);
    for (int ind : {0, 1}) {
        m.SetIndicizzato(ind);
        EXPECT_EQ(m.GetAdiacenze(1), 2);
        const MeshPoligono::ELEM& a = m.elementi[0];
        const MeshPoligono::ELEM& b = m.elementi[1];
        EXPECT_EQ(a.adiacenti[1], 1);
        EXPECT_EQ(b.adiacenti[3], 0);
        for (int k : {0, 2, 3})
            EXPECT_EQ(a.adiacenti[k], -1);
        for (const auto& n : m.nodi)
            EXPECT_TRUE(n.flag & 1);
        // Vertices of the polygon get bit 2.
        EXPECT_TRUE(m.nodi[0].flag & 2);
        const TPoint kl = a || b;
        EXPECT_EQ(kl.x, 1);
        EXPECT_EQ(kl.y, 3);
    }
    m.CostruisciIncidenze();
    const Lista<int> senza = m.NodiConnessi(1, 0, 0);
    EXPECT_EQ(senza.count, 5);
    const Lista<int> con = m.NodiConnessi(1, 1, 0);
    EXPECT_EQ(con.count, 6);
}

TEST(MeshPoligonoTopologia, NodiDistintiMaiConfrontati)
{
    // Two squares touching along x = 1 through distinct (coincident) nodes: no neighbours.
    cPoligono p = Rett(0, 0, 2, 1);
    MeshPoligono m(p, 2);
    cPoligono a = Rett(0, 0, 1, 1);
    m.AddElemento(a);
    MeshPoligono::NODE v;
    for (cPointR q : {cPointR(1, 0), cPointR(2, 0), cPointR(2, 1), cPointR(1, 1)}) {
        v.punto = q;
        m.nodi.push_back(v);
    }
    MeshPoligono::ELEM e;
    e.nNodi = e.nNodiIniziali = 4;
    for (int k = 0; k < 4; ++k)
        e.nodi[k] = 4 + k;
    m.AddElemento(e, -1);
    m.GetAdiacenze(0);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(m.elementi[0].adiacenti[k], -1);
}

// ================================================================ quality and repair

TEST(MeshPoligonoQualita, QuadratoETriangoloEquilatero)
{
    cPoligono p = Rett(0, 0, 2, 2);
    MeshPoligono m(p, 2);
    cPoligono q = Rett(0, 0, 1, 1);
    m.AddElemento(q);
    MeshPoligono::QUALITA Q;
    m.QualitaElemento(&m.elementi[0], Q);
    EXPECT_NEAR(Q.lMin, 1, 1e-12);
    EXPECT_NEAR(Q.lMax, 1, 1e-12);
    EXPECT_NEAR(Q.hMin, 1, 1e-12);
    EXPECT_NEAR(Q.hMax, 1, 1e-12);
    EXPECT_NEAR(Q.qualita, 1, 1e-12);
    EXPECT_EQ(Q.tipoQualita, 0);
    EXPECT_NEAR(Q.angMin, 90, 1e-9);
    EXPECT_NEAR(Q.angMax, 90, 1e-9);
    cPoligono t = DaPunti({{0, 0}, {1, 0}, {0.5, std::sqrt(3.0) / 2}});
    m.AddElemento(t);
    m.QualitaElemento(&m.elementi[1], Q);
    EXPECT_NEAR(Q.formaTriangolo, 1.0, 1e-9);
}

TEST(MeshPoligonoQualita, SistemaQuadrilateri)
{
    struct Caso {
        const char* nome;
        std::vector<cPointR> quad;
        int tagli;
        int elementiDopo;
    };
    const std::vector<Caso> casi = {
        {"rettangolo 4 x 1", {{0, 0}, {4, 0}, {4, 1}, {0, 1}}, 0, 1},
        // 175 degrees at (1, 0.0437): split into two triangles (far side shorter than dim).
        {"vertice a 175 gradi", {{0, 0}, {1, -0.0437}, {2, 0}, {1, 1}}, 1, 2},
        {"concavo", {{0, 0}, {2, 0}, {0.5, 0.5}, {0, 2}}, 1, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        cPoligono p = DaPunti(c.quad);
        const double d = 5.0;
        MeshPoligono m(Rett(-10, -10, 10, 10), 1, &d);
        cPoligono w = p;
        m.AddElemento(w);
        m.GetAdiacenze(1);
        EXPECT_EQ(m.SistemaQuadrilateri(), c.tagli);
        EXPECT_EQ(m.nElementi(), c.elementiDopo);
        double a = 0;
        for (int i = 0; i < m.nElementi(); ++i)
            a += m.Pol(i).Area();
        EXPECT_NEAR(a, p.Area(), 1e-9);
    }
}

TEST(MeshPoligonoQualita, VerticePiattoSulBordoDiventaTriangolo)
{
    const double d = 5.0;
    MeshPoligono m(Rett(-10, -10, 10, 10), 1, &d);
    cPoligono q = DaPunti({{0, 0}, {1, 0}, {2, 0}, {1, 1}});
    m.AddElemento(q);
    m.GetAdiacenze(1);
    EXPECT_EQ(m.SistemaQuadrilateri(), 0);
    ASSERT_EQ(m.nElementi(), 1);
    EXPECT_EQ(m.elementi[0].nNodi, 3);
    EXPECT_EQ(m.nNodi(), 3);
}

// ================================================================ removal

TEST(MeshPoligonoRimozione, CancellaNodoCondiviso)
{
    // Two triangles meeting only at node (1, 0), which is straight on both free sides of the
    // first: it stays because the second still uses it.
    const double d = 1.0;
    MeshPoligono m(Rett(-5, -5, 5, 5), 1, &d);
    cPoligono a = DaPunti({{0, 0}, {1, 0}, {2, 0}, {1, 1}});
    cPoligono b = DaPunti({{1, 0}, {1.5, -1}, {0.5, -1}});
    m.AddElemento(a);
    m.AddElemento(b);
    m.GetAdiacenze(1);
    const int nn = m.nNodi();
    EXPECT_EQ(m.CancellaNodo(1, &m.elementi[0]), 0);
    EXPECT_EQ(m.nNodi(), nn);
    EXPECT_EQ(m.elementi[0].nNodi, 4);
    // Without the second element the node goes.
    m.DeleteElemento(1);
    EXPECT_EQ(m.CancellaNodo(1, &m.elementi[0]), 1);
    EXPECT_EQ(m.elementi[0].nNodi, 3);
}

TEST(MeshPoligonoRimozione, NodiCoincidentiESliver)
{
    const double d = 1.0;
    MeshPoligono m(Rett(0, 0, 2, 1), 2, &d);
    Griglia(m, 1, 1);
    // Second square with its left nodes 5e-5 from the first's right nodes.
    cPoligono b = DaPunti({{1 + 5e-5, 0}, {2, 0}, {2, 1}, {1 + 5e-5, 1}});
    m.AddElemento(b);
    // A sliver on the bottom side.
    cPoligono s = DaPunti({{0.2, 0}, {0.8, 0}, {0.5, 5e-5}});
    m.AddElemento(s);
    EXPECT_EQ(m.nNodi(), 11);
    m.GetAdiacenze(1);
    m.CostruisciIncidenze();
    // Nodes 5e-5 apart merge even when both are fixed (polygon vertices are at x = 0 and 2 only;
    // these are boundary nodes).
    EXPECT_EQ(m.EliminaNodiCoincidenti(0.01), 2);
    EXPECT_EQ(m.nNodi(), 9);
    m.RimuoviNodiElementi();
    EXPECT_EQ(m.nElementi(), 2);
    EXPECT_EQ(m.nNodi(), 6);
    EXPECT_EQ(m.elementi[0].adiacenti[1] + m.elementi[1].adiacenti[3], 1);
}

TEST(MeshPoligonoRimozione, CheckIncidenzeElementi)
{
    const double d = 1.0;
    MeshPoligono m(Rett(0, 0, 10, 10), 1, &d);
    for (int i = 0; i < 10; ++i)
        m.AddNodo(cPointR(i, i * i * 0.1));
    MeshPoligono::ELEM e;
    e.nodi[0] = 4, e.nodi[1] = 7, e.nodi[2] = 7, e.nodi[3] = 9;
    e.nNodi = e.nNodiIniziali = 4;
    m.AddElemento(e, -1);
    EXPECT_EQ(m.CheckIncidenzeElementi(1), 1);
    EXPECT_EQ(m.elementi[0].nNodi, 3);
    EXPECT_EQ(m.elementi[0].nodi[0], 4);
    EXPECT_EQ(m.elementi[0].nodi[1], 7);
    EXPECT_EQ(m.elementi[0].nodi[2], 9);
    EXPECT_EQ(m.elementi[0].nodi[3], -1);
    // The area check is off while checkarea is 0.
    EXPECT_EQ(m.CheckArea(1), 1);
}

// ================================================================ renumbering

TEST(MeshPoligonoRinumerazione, NodiInutilizzatiInFondo)
{
    const double d = 1.0;
    MeshPoligono m(Rett(0, 0, 2, 1), 2, &d);
    m.AddNodo(cPointR(0.5, 0.5));   // used by no element
    Griglia(m, 2, 1);
    ASSERT_EQ(m.nNodi(), 7);
    for (int ind : {0, 1}) {
        m.SetIndicizzato(ind);
        ASSERT_EQ(m.RinumeraNodi(), 1);
        // Every number in range; the loose node last.
        for (int i = 0; i < m.nNodi(); ++i)
            EXPECT_EQ(m.nodi[static_cast<size_t>(i)].numero, i);
        EXPECT_TRUE(m.nodi[6].punto && cPointR(0.5, 0.5));
        // The first element's nodes keep its order.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(m.elementi[0].nodi[k], k);
    }
    m.params.rinumera = 0;
    EXPECT_EQ(m.RinumeraNodi(), 0);
}

TEST(MeshPoligonoRinumerazione, ElementiPerColonne)
{
    const double d = 1.0;
    for (int ind : {0, 1}) {
        MeshPoligono m(Rett(0, 0, 2, 2), 2, &d);
        m.SetIndicizzato(ind);
        Griglia(m, 2, 2);   // rows first
        m.RinumeraElementi();
        // Columns from left to right, bottom to top inside a column.
        const cPointR attesi[4] = {{0.5, 0.5}, {0.5, 1.5}, {1.5, 0.5}, {1.5, 1.5}};
        for (int i = 0; i < 4; ++i) {
            cPointR g;
            m.Pol(i).Area(&g);
            EXPECT_TRUE(g && attesi[i]) << i;
        }
    }
}

// ================================================================ special points

TEST(MeshPoligonoPuntiNotevoli, PuntoInQuadrilateroFisso)
{
    cPoligono p = Rett(0, 0, 2, 2);
    const double d = 2.0;
    MeshPoligono m(p, 1, &d);
    cPointR punti[1] = {cPointR(1, 1)};
    m.SetPuntiNotevoli(punti, 1, nullptr, 0, nullptr);
    cPoligono q = p;
    m.AddElemento(q);
    ASSERT_EQ(m.ManipolaMesh(), 1);
    ASSERT_EQ(m.nElementi(), 4);
    for (const auto& e : m.elementi)
        EXPECT_EQ(e.nNodi, 3);
    const int c = m.NodoEsiste(cPointR(1, 1));
    ASSERT_GE(c, 0);
    EXPECT_TRUE(m.nodi[static_cast<size_t>(c)].flag & 8);
    EXPECT_EQ(m.params.errPuntiNotevoli, 0);
}

TEST(MeshPoligonoPuntiNotevoli, PuntoSuNodoEPuntoSuLatoCondiviso)
{
    cPoligono p = Rett(0, 0, 2, 1);
    const double d = 1.0;
    MeshPoligono m(p, 2, &d);
    cPointR punti[1] = {cPointR(1, 0.5)};
    m.SetPuntiNotevoli(punti, 1, nullptr, 0, nullptr);
    Griglia(m, 2, 1);
    m.GetAdiacenze(1);
    m.CostruisciIncidenze();
    // The shared side's nodes are boundary nodes and may not leave the boundary: the point is
    // inserted and splits both elements.
    EXPECT_EQ(m.InserisciNodo(punti[0]), 1);
    EXPECT_EQ(m.nElementi(), 4);
    EXPECT_NEAR(AreaTotale(m), 2.0, 1e-12);
    const int n = m.NodoEsiste(punti[0]);
    ASSERT_GE(n, 0);
    EXPECT_TRUE(m.nodi[static_cast<size_t>(n)].flag & 8);
    // Now a node: verification passes without changes.
    EXPECT_EQ(m.CheckPuntiNotevoli(0), 1);
    MeshPoligono vuoto(p, 2, &d);
    EXPECT_EQ(vuoto.CheckPuntiNotevoli(1), 1);
}

// ================================================================ splitting and merge rules

TEST(MeshPoligonoDivisione, DividiElementoPerIMezzi)
{
    const double d = 1.0;
    MeshPoligono m(Rett(0, 0, 1, 1), 1, &d);
    Griglia(m, 1, 1);
    EXPECT_EQ(m.DividiElemento(0, 0, 2), 2);
    ASSERT_EQ(m.nElementi(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(m.Pol(i).Area(), 0.5, 1e-12);
        EXPECT_NEAR(m.Pol(i).Dim().x, 0.5, 1e-12);
    }
}

TEST(MeshPoligonoDivisione, RegoleDiUnione)
{
    const double d = 1.0;
    MeshPoligono m(Rett(0, 0, 4, 4), 1, &d);
    cSegmento seg[2] = {cSegmento(cPointR(0, 2), cPointR(2, 2)), cSegmento(cPointR(2, 2), cPointR(2, 4))};
    m.SetPuntiNotevoli(nullptr, 0, seg, 2, nullptr);
    const int f1 = m.AddNodo(cPointR(1, 1)), f2 = m.AddNodo(cPointR(1.01, 1));
    m.nodi[static_cast<size_t>(f1)].flag = 2;
    m.nodi[static_cast<size_t>(f2)].flag = 2;
    int a = f1, b = f2;
    EXPECT_EQ(m.SpostaCome(a, b, 0, 0), 0);
    // A fixed node at the joint takes a segment node of the other segment.
    const int x = m.AddNodo(cPointR(2, 2)), s = m.AddNodo(cPointR(2, 2.1));
    m.nodi[static_cast<size_t>(x)].flag = 2 | 16;
    m.nodi[static_cast<size_t>(s)].flag = 16;
    a = s, b = x;
    EXPECT_EQ(m.SpostaCome(a, b, 2, 0), 1);
    EXPECT_EQ(a, x);
    EXPECT_EQ(b, s);
    // A free node always gives way.
    const int l = m.AddNodo(cPointR(3, 3));
    a = f1, b = l;
    EXPECT_EQ(m.SpostaCome(a, b, 0, 1), 1);
    EXPECT_EQ(b, l);
}

TEST(MeshPoligonoDivisione, AggiustaElementiSenzaLatiLunghi)
{
    const double d = 1.0;
    MeshPoligono m(Rett(0, 0, 3, 3), 1, &d);
    Griglia(m, 3, 3);
    EXPECT_EQ(m.AggiustaElementi(), 0);
    EXPECT_EQ(m.nElementi(), 9);
}

// ================================================================ smoothing

TEST(MeshPoligonoSmoothing, SpentoENodiFissi)
{
    const double d = 1.0;
    MeshPoligono m(Rett(0, 0, 2, 2), 2, &d);
    Griglia(m, 2, 2);
    m.nodi[static_cast<size_t>(m.NodoEsiste(cPointR(1, 1)))].punto = cPointR(1.3, 1.2);
    EXPECT_EQ(m.Smoothing(), 0);
    m.params.smoothing = 1;
    m.GetAdiacenze(1);
    const int c = m.NodoEsiste(cPointR(1.3, 1.2));
    m.nodi[static_cast<size_t>(c)].flag = 8;
    EXPECT_EQ(m.Smoothing(), 1);
    EXPECT_TRUE(m.nodi[static_cast<size_t>(c)].punto && cPointR(1.3, 1.2));
    m.nodi[static_cast<size_t>(c)].flag = 0;
    m.Smoothing();
    EXPECT_NEAR(m.nodi[static_cast<size_t>(c)].punto.x, 1.0, 1e-6);
    EXPECT_NEAR(m.nodi[static_cast<size_t>(c)].punto.y, 1.0, 1e-6);
}

TEST(MeshPoligonoSmoothing, NodiDiBordoEquispaziati)
{
    const double d = 1.0;
    MeshPoligono m(Rett(0, 0, 4, 1), 1, &d);
    for (double x : {0.3, 1.9, 3.5}) {
        const int n = m.AddNodo(cPointR(x, 0));
        m.nodi[static_cast<size_t>(n)].flag = 1;
    }
    m.SmoothingElementiContorno();
    EXPECT_NEAR(m.nodi[0].punto.x, 1.0, 1e-12);
    EXPECT_NEAR(m.nodi[1].punto.x, 2.0, 1e-12);
    EXPECT_NEAR(m.nodi[2].punto.x, 3.0, 1e-12);
}

// ================================================================ clean-up sequence

TEST(MeshPoligonoPulizia, GrigliaGrezza)
{
    cPoligono p = Rett(0, 0, 4, 4);
    const double d = 1.0;
    MeshPoligono m(p, 4, &d);
    Griglia(m, 4, 4);
    EXPECT_EQ(m.nNodi(), 25);
    EXPECT_EQ(m.ManipolaMesh(), 1);
    VerificaMesh(m);
    EXPECT_NEAR(AreaTotale(m), 16.0, 1e-9);
    EXPECT_EQ(m.nElementi(), 16);
}

namespace {

// Raw mesh of 4 x 4 unit squares where the right half's nodes on x = 2 lie 1e-5 from the left
// half's, with a sliver on the bottom side; optionally a special segment across row 2 and a
// special point.
void MeshGrezza(MeshPoligono& m)
{
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            const double x0 = i == 2 ? 2 + 1e-5 : i, x1 = i + 1;
            cPoligono q = DaPunti({{x0, double(j)}, {x1, double(j)}, {x1, j + 1.0}, {x0, j + 1.0}});
            m.AddElemento(q);
        }
    cPoligono s = DaPunti({{0.2, 0}, {0.8, 0}, {0.5, 5e-6}});
    m.AddElemento(s);
}

void Confronta(const MeshPoligono& a, const MeshPoligono& b)
{
    ASSERT_EQ(a.nNodi(), b.nNodi());
    ASSERT_EQ(a.nElementi(), b.nElementi());
    for (int i = 0; i < a.nNodi(); ++i) {
        EXPECT_EQ(a.nodi[static_cast<size_t>(i)].punto.x, b.nodi[static_cast<size_t>(i)].punto.x);
        EXPECT_EQ(a.nodi[static_cast<size_t>(i)].punto.y, b.nodi[static_cast<size_t>(i)].punto.y);
        EXPECT_EQ(a.nodi[static_cast<size_t>(i)].flag, b.nodi[static_cast<size_t>(i)].flag);
    }
    for (int i = 0; i < a.nElementi(); ++i)
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(a.elementi[static_cast<size_t>(i)].nodi[k], b.elementi[static_cast<size_t>(i)].nodi[k]);
            EXPECT_EQ(a.elementi[static_cast<size_t>(i)].adiacenti[k], b.elementi[static_cast<size_t>(i)].adiacenti[k]);
        }
}

} // namespace

TEST(MeshPoligonoQualita, SistemaQuadrilateriFormaSempliceEIndicizzata)
{
    // Quadrilaterals side by side, each a case of the repair: a rectangle kept, corners of 175
    // degrees whose split leaves a quadrilateral (the far side is longer than dim) looked at
    // next, once split again, a concave one, a straight corner whose node goes (the whole mesh is read and
    // renumbered then), a straight corner whose node a triangle shares (split instead). The
    // indexed form, which builds the array once, gives the nodes and elements of the plain one.
    const std::vector<std::vector<cPointR>> forme = {
        {{0, 0}, {4, 0}, {4, 1}, {0, 1}},
        {{0, 0}, {4, -0.17}, {8, 0}, {4, 4}},
        {{0, 0}, {2, 0}, {0.5, 0.5}, {0, 2}},
        {{0, 0}, {4, -0.17}, {8, 0}, {7, 1}},
        {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
        {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
        {{0, 0}, {2, 0}, {0.5, 0.5}, {0, 2}},
    };
    const double d = 1.0;
    MeshPoligono a(Rett(-10, -10, 200, 10), 1, &d), b(Rett(-10, -10, 200, 10), 1, &d);
    b.SetIndicizzato(1);
    int tagli[2] = {0, 0};
    int i = 0;
    for (MeshPoligono* m : {&a, &b}) {
        for (size_t f = 0; f < forme.size(); ++f) {
            std::vector<cPointR> v = forme[f];
            for (cPointR& p : v)
                p.x += 12.0 * static_cast<double>(f);
            cPoligono q = DaPunti(v);
            m->AddElemento(q);
            // The triangle under the second straight corner shares its node.
            if (f == 5) {
                const double x = 12.0 * static_cast<double>(f);
                cPoligono t = DaPunti({{x + 1, 0}, {x + 1.5, -1}, {x + 0.5, -1}});
                m->AddElemento(t);
            }
        }
        m->GetAdiacenze(1);
        tagli[i++] = m->SistemaQuadrilateri();
    }
    EXPECT_EQ(tagli[0], tagli[1]);
    EXPECT_GE(tagli[0], 5);
    Confronta(a, b);
    EXPECT_NEAR(AreaTotale(b), AreaTotale(a), 1e-9);
}

TEST(MeshPoligonoPulizia, NodiCoincidentiSliverSegmentoEPunto)
{
    cPoligono p = Rett(0, 0, 4, 4);
    const double d = 1.0;
    cSegmento seg[1] = {cSegmento(cPointR(0, 2.5), cPointR(4, 2.5))};
    cPointR punti[1] = {cPointR(0.5, 0.5)};
    MeshPoligono m(p, 4, &d);
    m.SetPuntiNotevoli(punti, 1, seg, 1, nullptr);
    MeshGrezza(m);
    ASSERT_EQ(m.nElementi(), 17);
    ASSERT_EQ(m.ManipolaMesh(), 1);
    VerificaMesh(m);
    EXPECT_NEAR(AreaTotale(m), 16.0, 1e-4);
    // The point became a node and no element straddles the segment.
    const int n = m.NodoEsiste(punti[0]);
    ASSERT_GE(n, 0);
    EXPECT_TRUE(m.nodi[static_cast<size_t>(n)].flag & 8);
    EXPECT_EQ(m.params.errPuntiNotevoli, 0);
    for (int i = 0; i < m.nElementi(); ++i) {
        int su = 0;
        const cPoligono P = m.Pol(i);
        for (int k = 0; k < P.NPoint(); ++k)
            EXPECT_FALSE(P[k].y > 2.5 + 1e-9 && P.Succ(k).y < 2.5 - 1e-9) << i;
        (void)su;
    }
    for (double x : {0.0, 1.0, 2.0, 3.0, 4.0})
        EXPECT_GE(m.NodoEsiste(cPointR(x, 2.5)), 0) << x;
    // No node at the old near-coincident places beside x = 2.
    for (int i = 0; i < m.nNodi(); ++i) {
        const cPointR q = m.nodi[static_cast<size_t>(i)].punto;
        EXPECT_FALSE(std::fabs(q.x - 2) > 1e-9 && std::fabs(q.x - 2) < 1e-3);
        EXPECT_EQ(m.nodi[static_cast<size_t>(i)].numero, i);
    }
    // Renumbered: elements in columns left to right.
    double xPrec = -1;
    for (int i = 0; i < m.nElementi(); ++i) {
        cPointR lo, hi;
        m.Pol(i).Dim(&lo, &hi);
        const double xc = 0.5 * (lo.x + hi.x);
        EXPECT_GE(xc, xPrec - 0.2 * d) << i;
        xPrec = xc;
    }
}

TEST(MeshPoligonoPulizia, SemplificeEIndicizzataDannoLaStessaMesh)
{
    cPoligono p = Rett(0, 0, 4, 4);
    const double d = 1.0;
    cSegmento seg[2] = {cSegmento(cPointR(0, 2.5), cPointR(4, 2.5)), cSegmento(cPointR(0.3, 0), cPointR(3.1, 4))};
    cPointR punti[2] = {cPointR(0.5, 0.5), cPointR(3.3, 1.6)};
    MeshPoligono a(p, 4, &d), b(p, 4, &d);
    b.SetIndicizzato(1);
    for (MeshPoligono* m : {&a, &b}) {
        m->SetPuntiNotevoli(punti, 2, seg, 2, nullptr);
        MeshGrezza(*m);
    }
    const int ea = a.ManipolaMesh(), eb = b.ManipolaMesh();
    EXPECT_EQ(ea, eb);
    EXPECT_EQ(ea, 1);
    Confronta(a, b);
    VerificaMesh(b);
}

TEST(MeshPoligonoPulizia, EsitoFallitoRiportato)
{
    // An element outside the polygon's area makes the final check fail: reported, not hidden.
    cPoligono p = Rett(0, 0, 2, 1);
    const double d = 1.0;
    MeshPoligono m(p, 2, &d);
    m.params.mostraErrori = 1;
    Griglia(m, 1, 1);
    EXPECT_EQ(m.ManipolaMesh(), 0);
    EXPECT_EQ(m.params.errMesh, 1);
    EXPECT_EQ(m.params.errArea, 1);
}

// ================================================================ special segments

TEST(MeshPoligonoSegmenti, SpostamentoOTaglio)
{
    struct Caso {
        const char* nome;
        double y;              // height of the horizontal segment across a 3 x 3 grid
        int elementi;          // after DividiElementi
        bool nodiSpostati;     // interior nodes of row 1 pulled onto the segment
    };
    const std::vector<Caso> casi = {
        // The boundary nodes at x = 0 and 3 are pulled onto the segment too: no cut at all.
        {"10% della cella: nodi spostati", 1.1, 9, true},
        {"a meta' cella: celle tagliate", 1.5, 12, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const double d = 1.0;
        MeshPoligono m(Rett(0, 0, 3, 3), 3, &d);
        cSegmento seg[1] = {cSegmento(cPointR(0, c.y), cPointR(3, c.y))};
        m.SetPuntiNotevoli(nullptr, 0, seg, 1, nullptr);
        Griglia(m, 3, 3);
        m.GetAdiacenze(1);
        m.CostruisciIncidenze();
        m.GetPuntiNotevoli(0);
        m.DividiElementi();
        EXPECT_EQ(m.nElementi(), c.elementi);
        EXPECT_NEAR(AreaTotale(m), 9.0, 1e-9);
        for (int i = 0; i < m.nElementi(); ++i) {
            const cPoligono P = m.Pol(i);
            for (int k = 0; k < P.NPoint(); ++k)
                EXPECT_FALSE((P[k].y - c.y) * (P.Succ(k).y - c.y) < -1e-12) << i;
        }
        EXPECT_EQ(m.NodoEsiste(cPointR(1, 1)) < 0, c.nodiSpostati);
        const int n = m.NodoEsiste(cPointR(1, c.y));
        ASSERT_GE(n, 0);
        EXPECT_TRUE(m.nodi[static_cast<size_t>(n)].flag & 16);
    }
}

TEST(MeshPoligonoSegmenti, NodiTroppoViciniOLontani)
{
    // Offsets of 5e-6 (below 1e-5) and 0.35 dim (beyond tolSpostamento) leave the node alone.
    for (double off : {5e-6, 0.35}) {
        const double d = 1.0;
        MeshPoligono m(Rett(0, 0, 3, 3), 3, &d);
        cSegmento seg[1] = {cSegmento(cPointR(0, 1 + off), cPointR(3, 1 + off))};
        m.SetPuntiNotevoli(nullptr, 0, seg, 1, nullptr);
        Griglia(m, 3, 3);
        m.GetAdiacenze(1);
        m.CostruisciIncidenze();
        EXPECT_EQ(m.SpostaNodiSuSegmenti(), 0) << off;
    }
}

// ================================================================ triangles and checks

TEST(MeshPoligonoTriangoli, QuadratoInDueTriangoliResta)
{
    const double d = 1.0;
    MeshPoligono m(Rett(0, 0, 1, 1), 1, &d);
    cPoligono a = DaPunti({{0, 0}, {1, 0}, {1, 1}});
    cPoligono b = DaPunti({{0, 0}, {1, 1}, {0, 1}});
    m.AddElemento(a);
    m.AddElemento(b);
    m.GetAdiacenze(1);
    m.CostruisciIncidenze();
    EXPECT_EQ(m.RimuoviTriangoli(), 0);
    EXPECT_EQ(m.EliminaTriangoli(), 0);
    EXPECT_EQ(m.nElementi(), 2);
    // No border triangle with exactly one free side... both have two: nothing collapsed.
    EXPECT_EQ(m.Elimina3Bordo(), 0);
    EXPECT_EQ(m.CheckElementiRegione(), 1);
    EXPECT_EQ(m.CheckLatiVincolati(1), 0);
}

TEST(MeshPoligonoTriangoli, SliverAccantoATriangoloBuono)
{
    // A flat triangle (angles about 10, 10, 160) on the long side of a good one: merged or
    // re-cut into better elements.
    const double d = 1.0;
    cPoligono p = DaPunti({{0, 0}, {2, -0.176}, {4, 0}, {2, 3}});
    MeshPoligono m(p, 1, &d);
    cPoligono sliver = DaPunti({{0, 0}, {2, -0.176}, {4, 0}});
    cPoligono buono = DaPunti({{0, 0}, {4, 0}, {2, 3}});
    m.AddElemento(sliver);
    m.AddElemento(buono);
    m.GetAdiacenze(1);
    m.CostruisciIncidenze();
    EXPECT_EQ(m.EliminaTriangoli(), 1);
    // The quadrilateral would have a 160-degree corner: the pair is re-cut along the other
    // diagonal into two better triangles.
    ASSERT_EQ(m.nElementi(), 2);
    for (int i = 0; i < 2; ++i) {
        MeshPoligono::QUALITA Q;
        m.QualitaElemento(&m.elementi[static_cast<size_t>(i)], Q);
        EXPECT_GT(Q.rapportoAngoli, 0.1);
    }
    EXPECT_NEAR(AreaTotale(m), p.Area(), 1e-9);
}

TEST(MeshPoligonoTriangoli, UnioniFormaSempliceEIndicizzata)
{
    // A row of houses: a roof on a flat triangle under its base, the roofs joined by the
    // triangles between them (added last). The flat ones are merged with their roof (0.3 deep)
    // or re-cut with it (0.15 deep: the merge would leave a corner above 170 degrees). The
    // order of each pair varies, so that a merge drops the element being looked at (the plain
    // loop then steps over the next one, here the flat triangle of the next house) or one
    // further on. The indexed form, which drops merged elements only at the end, gives the
    // same elements, neighbours and count.
    const int nCase = 9;
    cPoligono contorno = DaPunti({{0, 0}, {4.0 * nCase, 0}, {4.0 * nCase, 3}, {0, 3}});
    const double d = 1.0;
    MeshPoligono a(contorno, 1, &d), b(contorno, 1, &d);
    b.SetIndicizzato(1);
    int cambi[2] = {0, 0};
    int i = 0;
    for (MeshPoligono* m : {&a, &b}) {
        for (int c = 0; c < nCase; ++c) {
            const double x = 4.0 * c;
            cPoligono tetto = DaPunti({{x, 0}, {x + 4, 0}, {x + 2, 1.6}});
            cPoligono piatto = DaPunti({{x, 0}, {x + 2, c % 4 == 3 ? -0.15 : -0.3}, {x + 4, 0}});
            if (c % 3 == 1) {
                m->AddElemento(piatto);
                m->AddElemento(tetto);
            } else {
                m->AddElemento(tetto);
                m->AddElemento(piatto);
            }
        }
        for (int c = 0; c + 1 < nCase; ++c) {
            const double x = 4.0 * c;
            cPoligono tra = DaPunti({{x + 2, 1.6}, {x + 4, 0}, {x + 6, 1.6}});
            m->AddElemento(tra);
        }
        m->GetAdiacenze(1);
        m->CostruisciIncidenze();
        cambi[i++] = m->EliminaTriangoli();
    }
    EXPECT_EQ(cambi[0], cambi[1]);
    // Not every flat triangle is reached: the plain loop steps over some.
    EXPECT_GE(cambi[0], nCase / 2);
    EXPECT_LT(cambi[0], nCase);
    Confronta(a, b);
    EXPECT_NEAR(AreaTotale(b), AreaTotale(a), 1e-9);
}

TEST(MeshPoligonoTriangoli, ModificaRifiutaNodiFissi)
{
    const double d = 1.0;
    cPoligono p = DaPunti({{0, 0}, {4, 0}, {2, 0.3}});
    MeshPoligono m(p, 1, &d);
    cPoligono t = p;
    m.AddElemento(t);
    m.GetAdiacenze(1);
    m.CostruisciIncidenze();
    std::vector<double> q(1, 0.0);
    EXPECT_EQ(m.ModificaElementoTriangolare(0, q), 0);
    EXPECT_TRUE(m.nodi[2].punto && cPointR(2, 0.3));
}

TEST(MeshPoligonoPulizia, GriglieDeformateConSegmentiEPunti)
{
    // Perturbed grids, some cells given as two triangles, random special segments and points:
    // the clean-up must end with a valid mesh of the polygon's area in both forms (boundary
    // nodes pulled off the outline used to lose area here).
    for (int seed = 0; seed < 150; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 g(static_cast<unsigned>(seed));
        std::uniform_real_distribution<double> U(0, 1);
        const int n = 3 + seed % 5;
        const double d = 1.0;
        const cPoligono p = Rett(0, 0, n, n);
        const int np = seed % 3, ns = (seed / 3) % 3;
        std::vector<cPointR> punti;
        std::vector<cSegmento> seg;
        for (int i = 0; i < np; ++i)
            punti.emplace_back(U(g) * n, U(g) * n);
        for (int i = 0; i < ns; ++i)
            seg.emplace_back(cPointR(U(g) * n, U(g) * n), cPointR(U(g) * n, U(g) * n));
        std::vector<cPointR> V(static_cast<size_t>((n + 1) * (n + 1)));
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                const bool interno = i > 0 && i < n && j > 0 && j < n;
                V[static_cast<size_t>(j * (n + 1) + i)] =
                    cPointR(i + (interno ? (U(g) - 0.5) * 0.5 : 0), j + (interno ? (U(g) - 0.5) * 0.5 : 0));
            }
        for (int ind : {0, 1}) {
            MeshPoligono m(p, n, &d);
            m.SetIndicizzato(ind);
            std::vector<cPointR> pc = punti;
            m.SetPuntiNotevoli(pc.empty() ? nullptr : pc.data(), np, seg.empty() ? nullptr : seg.data(), ns, nullptr);
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    const cPointR a = V[static_cast<size_t>(j * (n + 1) + i)], b = V[static_cast<size_t>(j * (n + 1) + i + 1)];
                    const cPointR c = V[static_cast<size_t>((j + 1) * (n + 1) + i + 1)], e = V[static_cast<size_t>((j + 1) * (n + 1) + i)];
                    if ((i + 2 * j + seed) % 4 == 0) {
                        cPoligono t1 = DaPunti({a, b, c}), t2 = DaPunti({a, c, e});
                        m.AddElemento(t1);
                        m.AddElemento(t2);
                    } else {
                        cPoligono q = DaPunti({a, b, c, e});
                        m.AddElemento(q);
                    }
                }
            EXPECT_EQ(m.ManipolaMesh(), 1) << ind;
            VerificaMesh(m);
            EXPECT_NEAR(AreaTotale(m), n * n, 1e-4 * n * n);
        }
    }
}
