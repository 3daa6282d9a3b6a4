// Tests of the generation types of the quadrilateral-dominant mesher and of the chains.
#include "meshing/U_Chain.h"
#include "meshing/U_MeshPoligono.h"
#include "meshing/U_MeshRegione.h"
#include "platform/U_Diagnostica.h"
#include "tests/meshing/ContorniProva.h"
#include "tests/meshing/RegioniCasuali.h"
#include "tests/meshing/VerificaMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

cPoligono Rett(double x0, double y0, double x1, double y1)
{
    return cPoligono(cPointR(x0, y0), cPointR(x1, y1));
}

cPoligono DaPunti(std::vector<cPointR> p)
{
    return cPoligono(p.data(), static_cast<int>(p.size()));
}

double AreaTotale(const MeshPoligono& m)
{
    double a = 0;
    for (int i = 0; i < m.nElementi(); ++i)
        a += m.Pol(i).Area();
    return a;
}

int Quadrati(const MeshPoligono& m, double lato)
{
    int n = 0;
    for (int i = 0; i < m.nElementi(); ++i) {
        const cPoligono p = m.Pol(i);
        if (p.NPoint() == 4 && std::fabs(p.Area() - lato * lato) < 1e-9)
            ++n;
    }
    return n;
}

// ------------------------------------------------------------ chains

TEST(Catena, AddOrdinaEScartaDoppioni)
{
    cChain c(0, 0.0);
    c.Add(cPointR(2, 0), 5);
    c.Add(cPointR(1, 0), 7);
    EXPECT_EQ(c.Add(cPointR(2, 5e-7), 9), 2);
    ASSERT_EQ(c.Count(), 2);
    EXPECT_EQ(c[0].x, 1.0);
    EXPECT_EQ(c.GetAttr(0), 7);
    EXPECT_EQ(c.GetAttr(1), 5);
}

TEST(Catena, ChiusuraDiCatenaVuota)
{
    cChain c(0, 5.0);
    c.Close(cPointR(0, 0), cPointR(10, 10));
    ASSERT_EQ(c.Count(), 2);
    EXPECT_EQ(c[0], cPointR(-1, 5));
    EXPECT_EQ(c[1], cPointR(11, 5));
}

TEST(Catena, ValoreEIntermedia)
{
    cChain a(0, 0.0), b(0, 2.0);
    a.Add(cPointR(0, 0));
    a.Add(cPointR(4, 0));
    b.Add(cPointR(0, 2));
    b.Add(cPointR(2, 4));
    b.Add(cPointR(4, 2));
    EXPECT_NEAR(b.Value(1).y, 3.0, 1e-12);
    EXPECT_NEAR(b.Value(-1).y, 1.0, 1e-12);   // from the prolongation
    const cChain m = a.Intermedia(b, 0.5);
    ASSERT_EQ(m.Count(), 3);
    EXPECT_NEAR(m[1].y, 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(m.livello, 1.0);
}

TEST(Catena, SuddivisioneECrocevia)
{
    cChain c(0, 0.0);
    c.Add(cPointR(0, 0));
    c.Add(cPointR(1, 0));
    c.Add(cPointR(2, 0));
    const std::vector<int> d = c.GetPointsSuddivisione(5);
    EXPECT_EQ(d[0], 2);
    EXPECT_EQ(d[1], 3);
    c.Divisione(5, 1);
    EXPECT_EQ(c.Count(), 6);
    cChain v(1, 2.1);
    v.Add(cPointR(2.1, -1));
    v.Add(cPointR(2.1, 1));
    // The crossing lies just beyond the end of c, within one mean segment length.
    const cPointR x = c * v;
    EXPECT_NEAR(x.x, 2.1, 1e-9);
    cChain p(0, 1.0);
    p.Add(cPointR(0, 1));
    p.Add(cPointR(2, 1));
    EXPECT_EQ(c * p, cPointR(1e10, 1e10));
}

TEST(Catena, ValiditaESostituzione)
{
    cChain c(0, 0.0);
    for (double x : {0.0, 1.0, 2.0, 3.0})
        c.Add(cPointR(x, 0));
    int k = 0;
    EXPECT_EQ(c.IsValid(k), 1);
    // The nearest inner point moves and takes the attribute; a move that bends the chain back
    // by more than 60 degrees is undone; the ends never move.
    EXPECT_EQ(c.SostituisciPunto(cPointR(1.1, 0.2), 3), 1);
    EXPECT_EQ(c.GetAttr(1), 3);
    EXPECT_EQ(c.SostituisciPunto(cPointR(1.0, 0.3), 3), -1);   // the nearest point is pinned
    EXPECT_EQ(c.SostituisciPunto(cPointR(2.1, 0.1), 1), 2);
    EXPECT_EQ(c.SostituisciPunto(cPointR(2.0, 5.0), 1), -1);
    EXPECT_EQ(c.SostituisciPunto(cPointR(-0.1, 0.0), 1), -1);
    cChain v(0, 0.0);
    v.AddPos(0, cPointR(0, 0));
    v.AddPos(1, cPointR(1, 0));
    v.AddPos(2, cPointR(0.5, 0.1));
    v.AddPos(3, cPointR(3, 0));
    EXPECT_EQ(v.IsValid(k), 0);
    EXPECT_EQ(k, 2);
}

TEST(Catena, AscisseRelativeELati)
{
    cChain c(0, 0.0);
    c.Add(cPointR(0, 0));
    c.Add(cPointR(3, 0));
    c.Add(cPointR(3, 4));   // sorted by x then y
    const double L = c.Length();
    EXPECT_DOUBLE_EQ(L, 7.0);
    for (double x : {0.2, 0.5, 0.9}) {
        const cPointR p = c.GetPointAt(x);
        EXPECT_NEAR(c.GetXi(p), x, 1e-9);
    }
    EXPECT_NEAR(c.GetXi(cPointR(-1, 0)), -1.0 / 7.0, 1e-12);
    EXPECT_EQ(c > cPointR(1, -1), 1);   // along x: the chain is above the point
    EXPECT_EQ(c > cPointR(1, 1), 0);
    cChain o(0, 0.0);
    o.Add(cPointR(0, 0));
    o.Add(cPointR(4, 0));
    EXPECT_EQ(o > cPointR(2, -1), 1);
    EXPECT_EQ(o < cPointR(2, 1), 1);
    cChain alto(0, 2.0);
    alto.Add(cPointR(0, 2));
    alto.Add(cPointR(4, 2));
    EXPECT_NEAR(o.Ascissa(alto, cPointR(1, 0.5)), 0.25, 1e-12);
    double s = 0;
    EXPECT_NEAR(o.Distanza(cPointR(1, 0.5), s), 0.5, 1e-12);
    EXPECT_EQ(o.Distanza(cPointR(9, 0.5), s), 1e10);
    EXPECT_EQ(o * cSegmento(cPointR(2, 1), cPointR(2, 3)), cPointR(2, 0));
    EXPECT_EQ(o * cSegmento(cPointR(0, 1), cPointR(1, 1)), cPointR(1e10, 1e10));
}

TEST(Catena, PuntiConPassoCrescente)
{
    cChain c(0, 0.0);
    c.Add(cPointR(0, 0));
    c.Add(cPointR(10, 0));
    // One segment: n elements whose sizes grow by a constant step.
    EXPECT_EQ(c.InserisciPunti(4, 1.0, 4.0, 1), 3);
    ASSERT_EQ(c.Count(), 5);
    const double d1 = c[1].x - c[0].x, d2 = c[2].x - c[1].x, d3 = c[3].x - c[2].x;
    EXPECT_NEAR(d2 - d1, d3 - d2, 1e-9);
    EXPECT_NEAR(d1, 1.0, 1e-9);
}

// ------------------------------------------------------------ grid-line values

TEST(Ascisse, CheckAscisseTieneIlPrimoValore)
{
    cPoligono r = Rett(0, 0, 10, 10);
    const double dim = 1.0;
    MeshPoligono m(r, 10, &dim);
    LPointR punti;
    punti.Add(cPointR(2.0, 5));
    punti.Add(cPointR(2.3, 1));
    punti.Add(cPointR(2.3, 2));
    std::vector<double> v{2.0, 2.3, 6.0};
    int n = 3;
    m.CheckAscisse(0, punti, v, n, 0.5);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(v[0], 2.0);
    EXPECT_EQ(v[1], 6.0);
}

TEST(Ascisse, ModificaEGetAscissa)
{
    std::vector<double> v{0.0, 0.2, 1.0, 3.0};
    int n = 4;
    MeshPoligono::ModificaAscisse(v, n, 1.0);
    ASSERT_EQ(n, 3);
    EXPECT_DOUBLE_EQ(v[0], 0.1);
    EXPECT_EQ(MeshPoligono::GetAscissa(cPointR(2.2, 0), 1, v, n), 2);
    EXPECT_EQ(MeshPoligono::GetAscissa(cPointR(2.2, 0), 1, v, 0), -1);
}

// ------------------------------------------------------------ type 0

TEST(MeshRettangolare, GrigliaDiSessantaQuadrati)
{
    cPoligono r = Rett(0, 0, 10, 6);
    const double dim = 1.0;
    MeshPoligono m(r, 10, &dim);
    std::vector<cPointR> angoli{{0, 0}, {10, 0}, {10, 6}, {0, 6}};
    m.SetPuntiNotevoli(angoli.data(), 4, nullptr, 0, nullptr);
    ASSERT_EQ(m.MeshRettangolare(), 1);
    EXPECT_EQ(m.nElementi(), 60);
    EXPECT_EQ(Quadrati(m, 1.0), 60);
    EXPECT_EQ(m.nNodi(), 77);
    int ne = 0, nn = 0;
    MeshPoligono m2(r, 10, &dim);
    m2.SetPuntiNotevoli(angoli.data(), 4, nullptr, 0, nullptr);
    EXPECT_NE(m2.Execute(0, ne, nn), 0);
    EXPECT_NEAR(AreaTotale(m2), 60.0, 1e-9);
}

TEST(MeshRettangolare, SenzaPuntiNessunaMesh)
{
    cPoligono r = Rett(0, 0, 10, 6);
    MeshPoligono m(r, 10);
    EXPECT_EQ(m.MeshRettangolare(), 1);
    EXPECT_EQ(m.nElementi(), 0);
    EXPECT_EQ(m.params.errMesh, 0);
}

TEST(MeshRettangolare, FormaAdLTagliaLeCelle)
{
    cPoligono l = DaPunti({{0, 0}, {4, 0}, {4, 1.5}, {1.5, 1.5}, {1.5, 4}, {0, 4}});
    const double dim = 1.0;
    MeshPoligono m(l, 10, &dim);
    std::vector<cPointR> p{{0, 0}, {4, 4}};
    m.SetPuntiNotevoli(p.data(), 2, nullptr, 0, nullptr);
    ASSERT_EQ(m.MeshRettangolare(), 1);
    EXPECT_NEAR(AreaTotale(m), l.Area(), 1e-9);
    for (int i = 0; i < m.nElementi(); ++i)
        EXPECT_TRUE(l.Contiene(m.Pol(i).MediaPunti(), 0));
}

// ------------------------------------------------------------ type 1

TEST(Mesh1, QuadratoUnitarioInSediciQuadrati)
{
    cPoligono r = Rett(0, 0, 1, 1);
    const double dim = 0.25;
    MeshPoligono m(r, 10, &dim);
    ASSERT_EQ(m.Mesh1(), 1);
    EXPECT_EQ(m.nElementi(), 16);
    EXPECT_EQ(Quadrati(m, 0.25), 16);
    EXPECT_EQ(m.nNodi(), 25);
}

TEST(Mesh1, PoligonoInclinatoCopreLArea)
{
    cPoligono p = DaPunti({{0, 0}, {5, 1}, {6, 4}, {1, 5}});
    MeshPoligono m(p, 8);
    ASSERT_EQ(m.Mesh1(), 1);
    EXPECT_NEAR(AreaTotale(m), p.Area(), 1e-6);
    int ne = 0, nn = 0;
    MeshPoligono m2(p, 8);
    m2.Execute(1, ne, nn);
    EXPECT_GT(ne, 0);
    EXPECT_NEAR(AreaTotale(m2), p.Area(), 1e-6);
}

}  // namespace

// ------------------------------------------------------------ types 2 and 4, structured patch

namespace {

struct Esito {
    int esito = 0;
    int ne = 0;
};

Esito Esegui(MeshPoligono& m, int tipo)
{
    Esito e;
    int nn = 0;
    e.esito = m.Execute(tipo, e.ne, nn);
    return e;
}

}  // namespace

TEST(Mesh2, QuadrilateroMappato)
{
    cPoligono p = DaPunti({{0, 0}, {5, 1}, {6, 4}, {1, 5}});
    const double dim = 0.5;
    MeshPoligono m(p, 10, &dim, 0);
    const Esito e = Esegui(m, 2);
    ASSERT_EQ(e.esito, 1);
    EXPECT_NEAR(AreaTotale(m), p.Area(), 1e-9);
    int n3 = 0;
    EXPECT_EQ(m.NTipiElementi(n3), e.ne);   // quadrilaterals only
    // A hexagon has no distinguished corners and no two runs of flat sides.
    std::vector<cPointR> sei;
    for (int k = 0; k < 6; ++k)
        sei.emplace_back(std::cos(k * 3.141592653589793 / 3), std::sin(k * 3.141592653589793 / 3));
    cPoligono esagono = DaPunti(sei);
    MeshPoligono h(esagono, 10);
    int c[4];
    EXPECT_EQ(h.DefineCatene(esagono, c), 0);
}

TEST(Mesh2, AngoliELatiDiBase)
{
    cPoligono r = Rett(0, 0, 4, 2);
    MeshPoligono m(r, 10);
    int c[4];
    ASSERT_EQ(m.DefineCatene(r, c), 1);
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(c[3], 3);
    // A side folding back by more than 40 degrees from its chord is refused.
    cPoligono z = DaPunti({{0, 0}, {2, 0}, {2.2, 1}, {4, 0}, {4, 3}, {0, 3}});
    const int a[4] = {0, 3, 4, 5};
    EXPECT_EQ(m.CheckBasi(z, a), 0);
}

TEST(MeshScomposizione, FormaAdLEPoligonoInclinato)
{
    const std::vector<std::vector<cPointR>> casi{
        {{0, 0}, {4, 0}, {4, 1.5}, {1.5, 1.5}, {1.5, 4}, {0, 4}},
        {{0, 0}, {5, 1}, {6, 4}, {1, 5}},
        {{0, 0}, {6, 0}, {7, 3}, {3, 5}, {-1, 3}},
    };
    for (const auto& v : casi) {
        cPoligono p = DaPunti(v);
        const double dim = 0.5;
        MeshPoligono m(p, 10, &dim, 0);
        const Esito e = Esegui(m, 4);
        ASSERT_EQ(e.esito, 1);
        EXPECT_NEAR(AreaTotale(m), p.Area(), 1e-6);
        for (int i = 0; i < m.nElementi(); ++i)
            EXPECT_GT(m.Pol(i).Area(), 0.0);
    }
}

namespace {

// Records the meter captions and answers the stop polls from the given one on (-1 never).
struct ProgressoRegistrato : ProgressoMesh {
    std::vector<std::string> meter;
    int poll = 0;
    int stopDa = -1;
    void Meter(const std::string& t, int, int) override
    {
        if (meter.empty() || meter.back() != t)
            meter.push_back(t);
    }
    void MeterCaption(const std::string&) override {}
    void CaptionInterrompi(const std::string&) override {}
    void Log(const std::string&, bool) override {}
    void LogBlank(int) override {}
    bool Stop() override { return poll++ >= stopDa && stopDa >= 0; }
    void Chiudi() override {}
};

}  // namespace

TEST(MeshScomposizione, AvanzamentoEArresto)
{
    cPoligono p = DaPunti({{0, 0}, {6, 0}, {7, 3}, {3, 5}, {-1, 3}});
    const double dim = 0.5;
    {
        ProgressoRegistrato prog;
        MeshPoligono m(p, 10, &dim, 0);
        m.SetProgresso(&prog);
        ASSERT_EQ(Esegui(m, 4).esito, 1);
        EXPECT_FALSE(m.Fermato());
        for (const char* t : {"Scomposizione poligono", "Lati", "Definizione catene"})
            EXPECT_NE(std::find(prog.meter.begin(), prog.meter.end(), t), prog.meter.end()) << t;
        EXPECT_GT(prog.poll, 0);
    }
    // A stop at the first poll or at a later one drops the mesh and says so.
    for (const int da : {0, 1}) {
        ProgressoRegistrato prog;
        prog.stopDa = da;
        MeshPoligono m(p, 10, &dim, 0);
        m.SetProgresso(&prog);
        const Esito e = Esegui(m, 4);
        EXPECT_EQ(e.esito, 0) << da;
        EXPECT_EQ(e.ne, 0) << da;
        EXPECT_TRUE(m.Fermato()) << da;
    }
}

TEST(MeshScomposizione, PezziConformiELati)
{
    // The right piece has an extra vertex on the shared side: after conformity both have it,
    // and the shared side is one record counted twice.
    std::vector<cPoligono> pezzi{Rett(0, 0, 1, 2), DaPunti({{1, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}})};
    MeshPoligono::SetCongruenzaPoligoni(pezzi);
    EXPECT_EQ(pezzi[0].NPoint(), 5);
    cPoligono r = Rett(0, 0, 2, 2);
    MeshPoligono m(r, 10);
    m.ElencoLati(pezzi);
    const int k = m.LatoEsiste(cSegmento(cPointR(1, 1), cPointR(1, 0)));
    ASSERT_GE(k, 0);
    EXPECT_EQ(m.lati[static_cast<size_t>(k)].nPoligoni, 2);
    EXPECT_EQ(m.CheckLati(), 0);
    // No piece of positive area: no start piece.
    std::vector<cPoligono> vuoti{cPoligono()};
    EXPECT_EQ(MeshPoligono::GetStartPol(vuoti), -1);
    // Equal fixed-side counts: the larger perimeter wins.
    std::vector<cPoligono> due{Rett(0, 0, 1, 1), Rett(5, 5, 7, 7)};
    m.lati.clear();
    EXPECT_EQ(m.GetLastPol({0, 0}, due), 1);
}

TEST(MeshScomposizione, PezziDelloScompositore)
{
    struct Caso {
        std::vector<cPointR> p;
        int minimo, massimo;
    };
    // A convex quadrilateral stays whole; a triangle becomes three quadrilaterals; an L shape is
    // cut into several four-sided pieces. The pieces always cover the polygon.
    const std::vector<Caso> casi{
        {{{0, 0}, {4, 0}, {5, 3}, {0, 3}}, 1, 1},
        {{{0, 0}, {4, 0}, {2, 3}}, 3, 3},
        {{{0, 0}, {4, 0}, {4, 1.5}, {1.5, 1.5}, {1.5, 4}, {0, 4}}, 2, 20},
    };
    for (const Caso& c : casi) {
        cPoligono p = DaPunti(c.p);
        const double dim = 10.0;
        MeshPoligono m(p, 10, &dim, 1);
        std::vector<cPoligono> pezzi;
        RecordingDiagnostics diag;
        const int n = m.ScomponiPoligono(pezzi, 1);
        EXPECT_GE(n, c.minimo);
        EXPECT_LE(n, c.massimo);
        double area = 0;
        for (const cPoligono& q : pezzi)
            area += q.Area();
        EXPECT_NEAR(area, p.Area(), 1e-6);
        // The progress of the verbose form goes to the diagnostics.
        ASSERT_FALSE(diag.reports.empty());
        EXPECT_EQ(diag.reports[0].rfind("scompongo 0/1", 0), 0u);
    }
}

TEST(MeshScomposizione, TaglioConSegmentiNotevoli)
{
    cPoligono r = Rett(0, 0, 4, 2);
    MeshPoligono m(r, 10);
    std::vector<cSegmento> seg{cSegmento(cPointR(2, -1), cPointR(2, 3)), cSegmento(cPointR(-1, 1), cPointR(5, 1))};
    m.SetPuntiNotevoli(nullptr, 0, seg.data(), 2, nullptr);
    std::vector<cPoligono> pezzi{r};
    EXPECT_EQ(m.TagliaPoligono(pezzi, 1.0), 4);
    double area = 0;
    for (const cPoligono& q : pezzi)
        area += q.Area();
    EXPECT_NEAR(area, 8.0, 1e-9);
}

TEST(MeshQuadrilatero, QuadratoEPuntoSulLato)
{
    struct Caso {
        std::vector<cPointR> notevoli;
        int forzate;
        int elementi;
    };
    const std::vector<Caso> casi{
        {{}, -1, 25},          // side 4 h: 5 divisions each way
        {{{4, 2}}, -1, 10},    // a special point in the middle of side 1: two rows
        {{}, 2, 10},           // two forced columns
    };
    for (const Caso& c : casi) {
        cPoligono q = Rett(0, 0, 4, 4);
        const double dim = 1.0;
        MeshPoligono m(q, 10, &dim);
        std::vector<cPointR> pn = c.notevoli;
        m.SetPuntiNotevoli(pn.data(), static_cast<int>(pn.size()), nullptr, 0, nullptr);
        m.nDivForzate[0] = c.forzate;
        ASSERT_EQ(m.MeshQuadrilatero(), 1);
        EXPECT_EQ(m.nElementi(), c.elementi);
        EXPECT_NEAR(AreaTotale(m), 16.0, 1e-9);
    }
    const double dim = 1.0;
    cPoligono t1 = DaPunti({{0, 0}, {1.5, 0}, {0.75, 1.2}});
    MeshPoligono a(t1, 10, &dim);
    EXPECT_EQ(a.MeshTriangolo(), 1);
    EXPECT_EQ(a.nElementi(), 1);
    cPoligono t2 = DaPunti({{0, 0}, {2, 0}, {1, 1}});
    MeshPoligono b(t2, 10, &dim);
    EXPECT_EQ(b.MeshTriangolo(), 0);
}

// ------------------------------------------------------------ conformity of the finished mesh

namespace {

// Sides of one element only that lie on no side of pol.
int LatiLiberi(const MeshPoligono& m)
{
    std::map<std::pair<int, int>, int> lati;
    for (const MeshPoligono::ELEM& e : m.elementi)
        for (int k = 0; k < e.nNodi; ++k)
            ++lati[{e.nodi[k], e.nodi[(k + 1) % e.nNodi]}];
    int liberi = 0;
    for (const auto& [l, n] : lati) {
        int v = 0;
        if (!lati.count({l.second, l.first}) && m.pol.PuntoLato((m.GetNodo(l.first) + m.GetNodo(l.second)) * 0.5, v) < 0)
            ++liberi;
    }
    return liberi;
}

}  // namespace

TEST(RendiConforme, NodiAppesiEFessure)
{
    struct Caso {
        const char* nome;
        cPoligono pol;
        std::vector<std::vector<cPointR>> elementi;
        int cambiati;   // elements cut plus slivers closed
        int nElementi;  // after
    };
    const std::vector<Caso> casi{
        // Two squares on the left, one tall cell on the right: the node (1, 1) hangs on its side.
        {"one hanging node", Rett(0, 0, 2, 2),
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 1}, {1, 1}, {1, 2}, {0, 2}}, {{1, 0}, {2, 0}, {2, 2}, {1, 2}}}, 1, 4},
        // Three cells on the left: two nodes hang on one side of the right cell.
        {"two hanging nodes on one side", Rett(0, 0, 2, 3),
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}},
          {{0, 1}, {1, 1}, {1, 2}, {0, 2}},
          {{0, 2}, {1, 2}, {1, 3}, {0, 3}},
          {{1, 0}, {2, 0}, {2, 3}, {1, 3}}}, 1, -1},
        // A hanging node on each of two sides of a triangle.
        {"triangle with two hanging nodes", Rett(0, 0, 2, 2),
         {{{0, 0}, {2, 0}, {0, 2}}, {{2, 0}, {2, 2}, {1, 1}}, {{1, 1}, {2, 2}, {0, 2}}}, 1, -1},
        // A conforming grid stays as it is.
        {"conforming", Rett(0, 0, 2, 2),
         {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 0}, {2, 0}, {2, 1}, {1, 1}},
          {{0, 1}, {1, 1}, {1, 2}, {0, 2}}, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}}, 0, 4},
        // The triangle (1, 0), (1.2, 0), (1.1, 0.1) against the bottom side is left uncovered.
        {"sliver against the outline", Rett(0, 0, 2, 1),
         {{{0, 0}, {1, 0}, {1.1, 0.1}, {0, 1}}, {{1.2, 0}, {2, 0}, {2, 1}, {1.1, 0.1}}, {{0, 1}, {1.1, 0.1}, {2, 1}}}, 1, 4},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const double dim = 1.0;
        MeshPoligono m(c.pol, 10, &dim);
        for (const auto& punti : c.elementi) {
            cPoligono p = DaPunti(punti);
            m.AddElemento(p);
        }
        std::vector<std::vector<int>> prima;
        for (const MeshPoligono::ELEM& e : m.elementi)
            prima.emplace_back(e.nodi, e.nodi + e.nNodi);
        EXPECT_EQ(m.RendiConforme(), c.cambiati);
        if (c.nElementi >= 0) {
            EXPECT_EQ(m.nElementi(), c.nElementi);
        }
        EXPECT_EQ(LatiLiberi(m), 0);
        EXPECT_NEAR(AreaTotale(m), c.pol.Area(), 1e-12);
        for (int i = 0; i < m.nElementi(); ++i) {
            const cPoligono p = m.Pol(i);
            EXPECT_LE(p.NPoint(), 4);
            EXPECT_FALSE(p.IsConcavo());
            for (int k = 0; k < p.NPoint(); ++k) {
                EXPECT_GT(p.Angolo(k, 1), 1.0) << "element " << i;
                EXPECT_LT(p.Angolo(k, 1), 179.0) << "element " << i;
            }
        }
        if (c.cambiati == 0) {
            ASSERT_EQ(static_cast<size_t>(m.nElementi()), prima.size());
            for (size_t i = 0; i < prima.size(); ++i)
                EXPECT_EQ(std::vector<int>(m.elementi[i].nodi, m.elementi[i].nodi + m.elementi[i].nNodi), prima[i]);
        }
        // A second pass finds nothing left to do.
        EXPECT_EQ(m.RendiConforme(), 0);
    }
}

// Two cells on the left, one tall cell on the right; the left cells' shared node is pulled
// left by d, leaving a triangular gap against the right cell. A real gap is filled by a
// triangle; a gap a hair wide is a node hanging on the right cell's side, left to the
// conformity pass (a flat triangle there would overlap the side once it is split).
TEST(ChiudiBuchi, VuotoTriangolareONodoAppeso)
{
    struct Caso {
        const char* nome;
        double d;
        int aggiunti;
    };
    const std::vector<Caso> casi{{"real gap", 0.4, 1}, {"hair-wide gap", 1e-9, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const double dim = 1.0;
        const cPoligono pol = Rett(0, 0, 2, 2);
        MeshPoligono m(pol, 10, &dim);
        const double x = 1.0 - c.d;
        for (const std::vector<cPointR>& punti : std::vector<std::vector<cPointR>>{
                 {{0, 0}, {1, 0}, {x, 1}, {0, 1}}, {{0, 1}, {x, 1}, {1, 2}, {0, 2}}, {{1, 0}, {2, 0}, {2, 2}, {1, 2}}}) {
            cPoligono p = DaPunti(punti);
            m.AddElemento(p);
        }
        EXPECT_EQ(m.ChiudiBuchi(), c.aggiunti);
        m.RendiConforme();
        EXPECT_EQ(LatiLiberi(m), 0);
        EXPECT_NEAR(AreaTotale(m), pol.Area(), 1e-12);
        std::map<std::pair<int, int>, int> lati;
        for (int i = 0; i < m.nElementi(); ++i) {
            const cPoligono p = m.Pol(i);
            for (int k = 0; k < p.NPoint(); ++k)
                EXPECT_GT(p.Angolo(k, 1), 1e-3) << "element " << i;
            const MeshPoligono::ELEM& e = m.elementi[static_cast<size_t>(i)];
            for (int k = 0; k < e.nNodi; ++k)
                EXPECT_EQ((++lati[{e.nodi[k], e.nodi[(k + 1) % e.nNodi]}]), 1);
        }
    }
}

// A crack from A into the mesh ends in a small notch B, C, D, with D 1.6e-4 element sizes
// below the side B-A and dx from B (the shape left where two pieces met with nearly the same
// node). Nodes nearer than 1e-2 sizes are made one; farther ones bound a gap that is filled
// by triangles of its own nodes, though D lies nearly on the side B-A (the gap was left open).
TEST(ChiudiBuchi, FessuraConNodiQuasiCoincidenti)
{
    struct Caso {
        double dx;
        int aggiunti;  // triangles added or nodes made one
    };
    const std::vector<Caso> casi{{0.005, 1}, {0.015, 2}, {0.03, 2}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.dx);
        const double dim = 1.0;
        const cPoligono pol = Rett(0, 0, 2, 2);
        MeshPoligono m(pol, 10, &dim);
        const cPointR A(1.3374, 1), B(1, 1), C(1.01074, 0.98041), D(1 + c.dx, 1 - 0.000161);
        for (const std::vector<cPointR>& punti : std::vector<std::vector<cPointR>>{
                 {{0, 1}, B, {1, 2}, {0, 2}}, {B, A, {1, 2}}, {A, {2, 1}, {2, 2}, {1, 2}}, {{0, 0}, {1, 0}, B, {0, 1}},
                 {{1, 0}, C, B}, {{1, 0}, {2, 0}, {2, 1}, A}, {C, {1, 0}, A}, {C, A, D}}) {
            cPoligono p = DaPunti(punti);
            m.AddElemento(p);
        }
        EXPECT_EQ(m.ChiudiBuchi(), c.aggiunti);
        EXPECT_EQ(m.VerificaFinale(), 1);
        EXPECT_NEAR(AreaTotale(m), pol.Area(), 1e-12);
    }
}

// A needle triangle with its third node N 1e-7 off its longest side: a node of no shape,
// whose centroid lies on the side of the element beyond. Against a side shared with another
// element (N lies on that element's side within the tolerance, but the side is shared, so
// cutting that element at N gave a second copy of the needle, every side of it used twice)
// the needle goes and N is taken into the element beyond; against the outline N is put on
// the outline. Either way no flat element is left, and a second pass finds nothing to do
// (the needle came back from the cut element's ears, pass after pass).
TEST(RendiConforme, AgoPiatto)
{
    struct Caso {
        const char* nome;
        std::vector<std::vector<cPointR>> elementi;
    };
    const cPointR P(0, 1), Q(2, 1), N(2 - 2e-4, 1 + 1e-7), M(1, 1e-7);
    const std::vector<Caso> casi{
        {"against a shared side", {{{0, 0}, {2, 0}, Q, P}, {P, Q, N}, {P, N, {2, 2}, {0, 2}}, {N, Q, {2, 2}}}},
        {"against the outline", {{{0, 0}, {2, 0}, M}, {{0, 0}, M, {1, 2}, {0, 2}}, {M, {2, 0}, {2, 2}, {1, 2}}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const double dim = 1.0;
        const cPoligono pol = Rett(0, 0, 2, 2);
        MeshPoligono m(pol, 10, &dim);
        for (const std::vector<cPointR>& punti : c.elementi) {
            cPoligono p = DaPunti(punti);
            m.AddElemento(p);
        }
        EXPECT_GT(m.RendiConforme(), 0);
        EXPECT_EQ(m.RendiConforme(), 0);
        EXPECT_EQ(m.VerificaFinale(), 1);
        EXPECT_NEAR(AreaTotale(m), pol.Area(), 1e-12);
        // No element is flat: its width across its longest side is well above the needle's.
        for (int i = 0; i < m.nElementi(); ++i) {
            const cPoligono p = m.Pol(i);
            double lungo = 0.0;
            for (int k = 0; k < p.NPoint(); ++k)
                lungo = std::max(lungo, p.Lato(k).Norm());
            EXPECT_GT(2.0 * p.Area() / lungo, 1e-5) << "element " << i;
        }
    }
}

// A triangle M, P, Q with M 0.01 above the middle of P-Q (a corner of 178.9 degrees) above
// the lower half of the square: cut again with the element beyond P-Q, as a fan from M, no
// corner is left above 170 degrees. Against the outline there is nothing beyond P-Q, and the
// mesh stays as it is.
TEST(RitagliaSottili, TriangoloQuasiPiattoEIlSuoVicino)
{
    struct Caso {
        const char* nome;
        double y;    // of P and Q
        int fatti;   // pairs cut again
    };
    const std::vector<Caso> casi{{"shared side", 1.0, 1}, {"on the outline", 0.0, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const double dim = 1.0;
        const cPoligono pol = Rett(0, 0, 2, 2);
        MeshPoligono m(pol, 10, &dim);
        const cPointR P(0, c.y), Q(2, c.y), M(1, c.y + 0.01);
        std::vector<std::vector<cPointR>> elementi{{M, P, Q}, {P, M, {1, 2}, {0, 2}}, {M, Q, {2, 2}, {1, 2}}};
        if (c.y > 0.0)
            elementi.push_back({{0, 0}, {2, 0}, Q, P});
        for (const std::vector<cPointR>& punti : elementi) {
            cPoligono p = DaPunti(punti);
            m.AddElemento(p);
        }
        const int prima = m.nElementi();
        EXPECT_EQ(m.RitagliaSottili(), c.fatti);
        EXPECT_EQ(m.VerificaFinale(), 1);
        EXPECT_NEAR(AreaTotale(m), pol.Area(), 1e-12);
        if (c.fatti == 0) {
            EXPECT_EQ(m.nElementi(), prima);
            continue;
        }
        for (int i = 0; i < m.nElementi(); ++i) {
            const cPoligono p = m.Pol(i);
            for (int k = 0; k < p.NPoint(); ++k)
                EXPECT_LT(p.Angolo(k, 1), 170.0) << "element " << i;
        }
    }
}

// The square cut along its diagonal: above, two triangles meeting at node M; below, the quad
// O, B, C, M. With M on the diagonal the quad is the triangle O, B, C with a node in a side
// (a straight corner), with M below it the quad turns in at M: either is cut in two across a
// diagonal, no new node and no new boundary. With M above the diagonal the quad is convex and
// stays.
TEST(TagliaAngoliPiatti, QuadrilateroConAngoloPiattoORientrante)
{
    struct Caso {
        const char* nome;
        cPointR M;
        int fatti;
    };
    const std::vector<Caso> casi{{"straight corner", {1, 1}, 1}, {"turned in", {1.2, 0.8}, 1}, {"convex", {0.8, 1.2}, 0}};
    const cPointR O(0, 0), B(2, 0), C(2, 2), D(0, 2);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const double dim = 1.0;
        const cPoligono pol = Rett(0, 0, 2, 2);
        MeshPoligono m(pol, 10, &dim);
        for (const std::vector<cPointR>& punti : std::vector<std::vector<cPointR>>{{O, B, C, c.M}, {O, c.M, D}, {c.M, C, D}}) {
            cPoligono p = DaPunti(punti);
            m.AddElemento(p);
        }
        const int nodi = m.nNodi();
        EXPECT_EQ(m.TagliaAngoliPiatti(), c.fatti);
        EXPECT_EQ(m.nElementi(), 3 + c.fatti);
        EXPECT_EQ(m.nNodi(), nodi);
        EXPECT_EQ(m.VerificaFinale(), 1);
        EXPECT_NEAR(AreaTotale(m), pol.Area(), 1e-12);
        // Every corner turns left, none at a straight angle.
        for (int i = 0; i < m.nElementi(); ++i) {
            const cPoligono p = m.Pol(i);
            for (int k = 0; k < p.NPoint(); ++k) {
                const cPointR a = p[k] - p[(k + p.NPoint() - 1) % p.NPoint()], b = p[(k + 1) % p.NPoint()] - p[k];
                EXPECT_GT(a ^ b, 1e-3) << "element " << i << " corner " << k;
            }
        }
    }
}

// Node X = (1, 1) made node Y = (1.008, 1), 0.008 away: the sliver triangle B, Y, X between
// them goes and the triangle A, B, X becomes A, B, Y. With a triangle N, Z, Y beside it whose
// node N lies outside A, B, X but inside A, B, Y, the merge would lay one element over the
// other (nothing turned over, no side used twice) and is refused.
TEST(UnisciNodi, SliverChiusoOSovrapposizioneRifiutata)
{
    struct Caso {
        const char* nome;
        bool conVicino;
        bool unito;
    };
    const std::vector<Caso> casi{{"sliver closed", false, true}, {"would overlap", true, false}};
    const cPointR A(0, 0), B(2, 0), X(1, 1), Y(1.008, 1), N(1.104, 0.9), Z(1.3, 1.3);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const double dim = 1.0;
        const cPoligono pol = Rett(0, 0, 2, 2);
        MeshPoligono m(pol, 10, &dim);
        std::vector<std::vector<cPointR>> elementi{{A, B, X}, {B, Y, X}};
        if (c.conVicino)
            elementi.push_back({N, Z, Y});
        for (const std::vector<cPointR>& punti : elementi) {
            cPoligono p = DaPunti(punti);
            m.AddElemento(p);
        }
        std::vector<std::vector<int>> prima;
        for (const MeshPoligono::ELEM& e : m.elementi)
            prima.emplace_back(e.nodi, e.nodi + e.nNodi);
        EXPECT_EQ(m.UnisciNodi(m.NodoEsiste(X), m.NodoEsiste(Y)), c.unito);
        if (c.unito) {
            ASSERT_EQ(m.nElementi(), 1);
            EXPECT_EQ(std::vector<int>(m.elementi[0].nodi, m.elementi[0].nodi + 3),
                      (std::vector<int>{m.NodoEsiste(A), m.NodoEsiste(B), m.NodoEsiste(Y)}));
        } else {
            ASSERT_EQ(static_cast<size_t>(m.nElementi()), prima.size());
            for (size_t i = 0; i < prima.size(); ++i)
                EXPECT_EQ(std::vector<int>(m.elementi[i].nodi, m.elementi[i].nodi + m.elementi[i].nNodi), prima[i]);
        }
    }
}

// ------------------------------------------------------------ random regions with holes

namespace {

// Every element counter-clockwise, areas adding up to the region's, no two elements
// overlapping, no node in a hole.
// Returns the number of free sides that lie on no outline (0 for a conforming mesh).
int VerificaSuRegione(const MeshPoligono& m, const cRegione& reg, const std::string& nome)
{
    SCOPED_TRACE(nome);
    double area = 0;
    std::vector<cPoligono> el;
    for (int i = 0; i < m.nElementi(); ++i) {
        el.push_back(m.Pol(i));
        EXPECT_GT(el.back().Area(), 0.0);
        area += el.back().Area();
    }
    EXPECT_NEAR(area, reg.Area(), 1e-6 * reg.Area());
    int liberi = 0;
    std::map<std::pair<int, int>, int> lati;
    for (int i = 0; i < m.nElementi(); ++i) {
        const MeshPoligono::ELEM& e = m.elementi[static_cast<size_t>(i)];
        for (int k = 0; k < e.nNodi; ++k)
            ++lati[{e.nodi[k], e.nodi[(k + 1) % e.nNodi]}];
    }
    for (const auto& [l, n] : lati) {
        EXPECT_EQ(n, 1);
        if (lati.count({l.second, l.first}))
            continue;
        const cPointR mezzo = (m.GetNodo(l.first) + m.GetNodo(l.second)) * 0.5;
        bool suContorno = false;
        for (int k = 0; k < reg.Npol() && !suContorno; ++k) {
            int v = 0;
            suContorno = reg[k].PuntoLato(mezzo, v) >= 0;
        }
        if (!suContorno)
            ++liberi;
    }
    // Within the node tolerance (1e-6) a node counts as on the hole's outline.
    for (int i = 0; i < m.nNodi(); ++i)
        for (int h = 1; h < reg.Npol(); ++h) {
            const cPointR p = m.GetNodo(i);
            double d = 1e300;
            for (int k = 0; k < reg[h].NPoint(); ++k)
                d = std::min({d, reg[h].Lato(k).dInt(p), (reg[h][k] - p).Norm()});
            EXPECT_FALSE(reg[h].Contiene(p, 0) && d > 1e-6) << p.x << ", " << p.y;
        }
    for (size_t i = 0; i < el.size(); ++i)
        for (size_t j = i + 1; j < el.size(); ++j) {
            if (el[i].Esterni(el[j], 1))
                continue;
            double comune = 0;
            for (const cPoligono& q : el[i] * el[j])
                comune += q.Area();
            EXPECT_LT(comune, 1e-9);
        }
    return liberi;
}

}  // namespace

TEST(MeshSuRegioni, RegioniCasualiConFori)
{
    const std::vector<cRegione> regioni = regionicasuali::Regioni(50);
    // Every successful mesh is conforming, with holes or without.
    struct Caso {
        int tipo;
        bool fori;
        int minimo;   // runs that must succeed
    };
    const std::vector<Caso> casi{{0, true, 45}, {1, true, 45}, {2, true, 0}, {4, true, 45},
                                 {0, false, 50}, {1, false, 50}, {4, false, 50}};
    // Success by (holes, type, region).
    std::map<std::tuple<bool, int, size_t>, bool> riuscito;
    for (const Caso& k : casi) {
        int riusciti = 0;
        for (size_t c = 0; c < regioni.size(); ++c) {
            cRegione reg;
            reg.AddPol(regioni[c][0]);
            for (int h = 1; k.fori && h < regioni[c].Npol(); ++h)
                reg.AddPol(regioni[c][h]);
            const cPointR wh = reg[0].Dim();
            verificamesh::MesherRegione x(reg, k.tipo, std::min(wh.x, wh.y) / 10.0);
            MeshPoligono& m = x.m;
            const Esito r = Esegui(m, k.tipo);
            riuscito[{k.fori, k.tipo, c}] = r.esito != 0;
            // A run that reports success has a valid mesh; a failed one says so.
            if (r.esito) {
                ++riusciti;
                EXPECT_EQ(VerificaSuRegione(m, reg, "type " + std::to_string(k.tipo) + " region " + std::to_string(c)), 0);
                // Nothing is left for the conformity pass.
                EXPECT_EQ(m.RendiConforme(), 0);
            }
        }
        const std::string nome = "type " + std::to_string(k.tipo) + (k.fori ? " with holes" : " without holes");
        SCOPED_TRACE(nome);
        EXPECT_GE(riusciti, k.minimo);
        RecordProperty(nome, riusciti);
    }
    // The decomposition meshes every region that the grid and the strips both mesh.
    for (const bool fori : {true, false})
        for (size_t c = 0; c < regioni.size(); ++c)
            if (riuscito[{fori, 0, c}] && riuscito[{fori, 1, c}]) {
                EXPECT_TRUE((riuscito[{fori, 4, c}])) << "region " << c << (fori ? " with holes" : "");
            }
}

// ------------------------------------------------------------ the seeded table of outlines

namespace {

// The outline meshed by a type of the quadrilateral-dominant mesher (0, 1, 2, 4) or, for -1, by
// the Delaunay generator, at an element size giving about n elements. Success, and the mesh.
std::pair<bool, verificamesh::Mesh> Mesha(const cRegione& regione, int tipo, double n, int indicizzato = 1)
{
    const double dim = std::sqrt(regione.Area() / n);
    if (tipo < 0) {
        const RisultatoMeshDelaunay r = MeshDelaunayRegione(DatiDaRegione(regione, 1.5 * dim));
        verificamesh::Mesh m;
        m.nodi = r.nodi;
        for (int e = 0; e < r.NElementi(); ++e)
            m.elementi.emplace_back(r.elementi.begin() + 3 * e, r.elementi.begin() + 3 * e + 3);
        return {r.esito == EasyMesh::Completo, m};
    }
    verificamesh::MesherRegione x(regione, tipo, dim);
    x.m.SetIndicizzato(indicizzato);
    int ne = 0, nn = 0;
    const bool esito = x.m.Execute(tipo, ne, nn) != 0;
    return {esito, x.Uscita()};
}

}  // namespace

TEST(MeshSuContorni, TabellaSeminata)
{
    // Concave outlines of tens of vertices, star-shaped ones of hundreds, thin and bent strips,
    // zero to three holes, nearly degenerate sides, a tiny outline; every mesher at two sizes.
    const std::vector<contorniprova::Contorno> contorni = contorniprova::Contorni();
    const int tipi[] = {0, 1, 2, 4, -1};
    const double dimensioni[] = {250.0, 800.0};
    std::map<std::pair<int, int>, int> riusciti;  // (type, size) -> successes
    for (size_t c = 0; c < contorni.size(); ++c)
        for (const double n : dimensioni) {
            std::map<int, bool> ok;
            for (const int tipo : tipi) {
                SCOPED_TRACE(contorni[c].nome + ", type " + std::to_string(tipo) + ", about " + std::to_string(static_cast<int>(n)) + " elements");
                const auto [esito, mesh] = Mesha(contorni[c].regione, tipo, n);
                ok[tipo] = esito;
                // A success is a valid mesh; a failure is reported as one.
                if (esito) {
                    ++riusciti[{tipo, static_cast<int>(n)}];
                    EXPECT_EQ(verificamesh::Verifica(mesh, contorni[c].regione), "");
                    // No element closes an angle to nothing or opens one to a straight angle.
                    EXPECT_GT(verificamesh::Qualita(mesh).minima, 0.0);
                }
            }
            // The decomposition meshes every outline that the grid and the strips both mesh.
            if (ok[0] && ok[1]) {
                EXPECT_TRUE(ok[4]) << contorni[c].nome << " at about " << n << " elements";
            }
        }
    for (const auto& [chiave, conto] : riusciti)
        RecordProperty("type " + std::to_string(chiave.first) + " at " + std::to_string(chiave.second), conto);
    // The decomposition meshes the whole table.
    for (const double n : dimensioni)
        EXPECT_EQ((riusciti[{4, static_cast<int>(n)}]), static_cast<int>(contorni.size())) << n;
}

TEST(MeshSuContorni, FormaSempliceEIndicizzataDannoLaStessaMesh)
{
    // Small enough for the quadratic plain form; outlines that use the fallbacks (holes, a
    // concave outline, a star).
    const std::vector<contorniprova::Contorno> contorni = contorniprova::Contorni();
    for (const contorniprova::Contorno& c : contorni) {
        if (c.nome != "concave 30" && c.nome != "two holes" && c.nome != "comb" && c.nome != "zigzag strip")
            continue;
        for (const int tipo : {0, 1, 4}) {
            SCOPED_TRACE(c.nome + ", type " + std::to_string(tipo));
            const auto semplice = Mesha(c.regione, tipo, 300, 0);
            const auto indicizzata = Mesha(c.regione, tipo, 300, 1);
            EXPECT_EQ(semplice.first, indicizzata.first);
            EXPECT_EQ(semplice.second.elementi, indicizzata.second.elementi);
            ASSERT_EQ(semplice.second.nodi.size(), indicizzata.second.nodi.size());
            for (size_t i = 0; i < semplice.second.nodi.size(); ++i)
                EXPECT_TRUE(semplice.second.nodi[i] == indicizzata.second.nodi[i]) << i;
        }
    }
}
