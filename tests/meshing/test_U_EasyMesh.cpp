/*
 * Tests EasyMesh on small regions in two ways. Some tests go through MeshDelaunayRegione and check
 * the returned rows with ControllaUscita. Others build a Generatore and drive the stages by hand:
 * Prepara, CaricaModello, erase, classify, then new_node and classify until ugly is -1, with
 * Invarianti and Delaunay run on the working records in between. ProgressoFinto records the log
 * lines and captions that Execute reports and can answer Stop from a chosen poll, which exercises
 * the retry and stop paths. Further tests cover the agreement of the two search methods, graded
 * boundary spacing, fixed points, six-node and quadrilateral rows, node renumbering, neighbour
 * output and smoothing.
 */
#include "meshing/U_EasyMesh.h"

#include "MeshTestUtil.h"
#include "geometry/U_ListaSeg.h"
#include "meshing/U_MeshRegione.h"
#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"

#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <random>
#include <set>

using namespace meshtest;

namespace {

// A 10 by 10 square with a centred 4 by 4 hole, region area 84.
DatiMeshDelaunay QuadratoForato(double passo)
{
    DatiMeshDelaunay d;
    d.contorno = Rettangolo(0, 0, 10, 10);
    d.fori.push_back(Rettangolo(3, 3, 7, 7));
    d.passo = passo;
    return d;
}

[[maybe_unused]] DatiMeshDelaunay FormaL(double passo)
{
    // A counter-clockwise L of area 6 * 2 + 2 * 3 = 18.
    DatiMeshDelaunay d;
    d.contorno = {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 5}, {0, 5}};
    d.passo = passo;
    return d;
}

// A fake progress receiver: records what the generator reports and asks to stop on demand.
struct ProgressoFinto : ProgressoMesh {
    std::vector<std::string> meter, caption, log;
    int stopChiesti = 0;
    int stopDa = -1;  // the stop poll (0-based) from which Stop answers true; -1 never
    void Meter(const std::string& t, int, int) override { meter.push_back(t); }
    void MeterCaption(const std::string& t) override { caption.push_back(t); }
    void CaptionInterrompi(const std::string&) override {}
    void Log(const std::string& r, bool) override { log.push_back(r); }
    void LogBlank(int) override {}
    // The counter only advances when stopping is enabled. With stopDa 2, polls 0 and 1 answer
    // false and poll 2 answers true.
    bool Stop() override { return stopDa >= 0 && stopChiesti++ >= stopDa; }
    void Chiudi() override {}
};

} // namespace

TEST(EasyMesh, SquareWithSquareHoleHasNoElementInTheHole)
{
    const DatiMeshDelaunay d = QuadratoForato(0.8);
    ProgressoFinto p;
    Generatore g(d, EasyMesh::Metodo::Indicizzato);
    g.m->SetProgresso(&p);
    // Execute checks the generator's own records. The row checks below come from a separate
    // MeshDelaunayRegione run on the same data.
    ASSERT_EQ(g.m->Execute(1, 0, 0), EasyMesh::Completo);
    EXPECT_EQ(Invarianti(*g.m), "");
    RisultatoMeshDelaunay r = MeshDelaunayRegione(d);
    ASSERT_EQ(r.esito, EasyMesh::Completo);
    for (int e = 0; e < r.NElementi(); ++e) {
        cPointR c;
        for (int q = 0; q < 3; ++q)
            c += r.nodi[static_cast<size_t>(r.elementi[static_cast<size_t>(3 * e + q)])] * (1.0 / 3.0);
        // A centroid strictly inside (3, 7) by (3, 7) means a triangle was kept inside the hole.
        EXPECT_FALSE(c.x > 3 && c.x < 7 && c.y > 3 && c.y < 7) << "element " << e << " inside the hole";
    }
    ControllaUscita(r, d);
}

namespace {

// Everything the caller reads of a mesh, for comparing two runs.
struct Impronta {
    // The outcome code, then the node coordinates, element rows and neighbour rows, copied from
    // the result.
    int esito = 0;
    std::vector<cPointR> nodi;
    std::vector<int> elementi, vicini;
};

Impronta Esegui(const DatiMeshDelaunay& d, EasyMesh::Metodo metodo)
{
    const RisultatoMeshDelaunay r = MeshDelaunayRegione(d, metodo);
    return {r.esito, r.nodi, r.elementi, r.vicini};
}

DatiMeshDelaunay Graduata()
{
    DatiMeshDelaunay d;
    d.contorno = Rettangolo(0, 0, 8, 4);
    // One spacing per outline vertex: 0.2 at (0, 0) and (0, 4), 1.0 at (8, 0) and (8, 4). The mesh
    // is fine on the left and coarse on the right, with a finer spot round the centre point.
    d.passiContorno = {0.2, 1.0, 1.0, 0.2};
    d.puntiFissi = {{4, 2}};
    d.passiFissi = {0.3};
    d.passo = 1.0;
    return d;
}

} // namespace

TEST(EasyMesh, PlainAndIndexedFormsGiveTheSameMesh)
{
    DatiMeshDelaunay sei = QuadratoForato(1.0);
    sei.tipo = 6;
    DatiMeshDelaunay quattro = FormaL(0.5);
    quattro.tipo = 4;
    const std::vector<std::pair<const char*, DatiMeshDelaunay>> casi = {
        {"square with a hole", QuadratoForato(0.7)},
        {"L shape", FormaL(0.4)},
        {"graded, fixed point", Graduata()},
        {"six-node", sei},
        {"quadrilaterals", quattro},
    };
    for (const auto& [nome, d] : casi) {
        SCOPED_TRACE(nome);
        const Impronta a = Esegui(d, EasyMesh::Metodo::Semplice);
        const Impronta b = Esegui(d, EasyMesh::Metodo::Indicizzato);
        EXPECT_EQ(a.esito, b.esito);
        ASSERT_EQ(a.nodi.size(), b.nodi.size());
        for (size_t i = 0; i < a.nodi.size(); ++i)
            EXPECT_TRUE(a.nodi[i] == b.nodi[i]) << "node " << i;
        EXPECT_EQ(a.elementi, b.elementi);
        EXPECT_EQ(a.vicini, b.vicini);
        // A floor on the row count, so that the equality is not met by trivially small meshes.
        EXPECT_GT(a.elementi.size(), 20u);
    }
}

TEST(EasyMesh, InsertionKeepsTheRecordsConsistentAndTheMeshDelaunay)
{
    for (auto metodo : {EasyMesh::Metodo::Semplice, EasyMesh::Metodo::Indicizzato}) {
        Generatore g(FormaL(0.5), metodo);
        g.Prepara();
        EasyMesh& m = *g.m;
        // The initial model must already be consistent and locally Delaunay, before any node is
        // inserted.
        m.CaricaModello();
        ASSERT_EQ(Invarianti(m), "");
        ASSERT_EQ(Delaunay(m), "");
        m.erase();
        m.classify();
        int passi = 0;
        // Refines one node at a time until classify leaves no ugly element. The loop also stops
        // when new_node adds nothing, and is capped at 5000 steps.
        while (m.ugly != -1 && passi < 5000) {
            const int nn = m.Nn;
            m.new_node();
            ASSERT_EQ(Invarianti(m), "") << "after node " << m.Nn;
            ASSERT_EQ(Delaunay(m), "") << "after node " << m.Nn;
            m.classify();
            if (m.Nn == nn)
                break;
            ++passi;
        }
        EXPECT_EQ(m.ugly, -1);
        // More than 10 insertions ensure the per-node checks actually ran.
        EXPECT_GT(passi, 10);
        // Boundary sides keep their marks through every swap: the outline is still there.
        int bordo = 0;
        // Sides with a positive mark are boundary sides; at least one must survive the swaps.
        for (int s = 0; s < m.Ns; ++s)
            if (m.side[static_cast<size_t>(s)].mark > 0)
                ++bordo;
        EXPECT_GT(bordo, 0);
    }
}

TEST(EasyMesh, RandomRegionsMeshIntoConformingCounterClockwiseElements)
{
    std::mt19937 rng(44);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    int completi = 0;
    for (int caso = 0; caso < 50; ++caso) {
        SCOPED_TRACE("region " + std::to_string(caso));
        DatiMeshDelaunay d;
        const int n = 5 + static_cast<int>(u(rng) * 8);
        for (int i = 0; i < n; ++i) {
            // Each vertex angle stays inside its own sector of 2π/n, so the outline is star-shaped
            // about the origin and counter-clockwise.
            const double t = 2.0 * M_PI * (i + 0.1 + 0.8 * u(rng)) / n;
            const double r = 4.0 + 2.0 * u(rng);
            d.contorno.push_back({r * std::cos(t), r * std::sin(t)});
        }
        // Even-numbered cases add a square hole of half-side 0.5 to 1.5, centred at (c, c) with c
        // between -0.25 and 0.25.
        if (caso % 2 == 0) {
            const double c = 0.5 * u(rng) - 0.25;
            const double l = 0.5 + u(rng);
            d.fori.push_back(Rettangolo(c - l, c - l, c + l, c + l));
        }
        d.passo = 0.4 + 0.6 * u(rng);
        const RisultatoMeshDelaunay r = MeshDelaunayRegione(d);
        ASSERT_NE(r.esito, EasyMesh::Fallito);
        completi += r.esito == EasyMesh::Completo;
        ControllaUscita(r, d);
    }
    // Partial meshes are allowed, but at most 9 of the 50.
    EXPECT_GT(completi, 40);
}

namespace {

// A fixed point just inside the outline with a tiny spacing: every try stalls.
DatiMeshDelaunay SempreBloccata()
{
    DatiMeshDelaunay d;
    d.contorno = Rettangolo(0, 0, 10, 10);
    d.puntiFissi = {{0.01, 5}};
    d.passiFissi = {0.001};
    d.passo = 1.0;
    return d;
}

struct GeneratoreFissi : Generatore {
    explicit GeneratoreFissi(const DatiMeshDelaunay& d) : Generatore(d, EasyMesh::Metodo::Indicizzato)
    {
        // The base constructor has already handed this array to AddFixedPoint, so the spacings
        // copied in here take effect only through that pointer.
        for (size_t i = 0; i < passiFissi.size() && i < d.passiFissi.size(); ++i)
            passiFissi[i] = d.passiFissi[i];
    }
};

} // namespace

TEST(EasyMesh, StalledTriesAreRetriedWithTheNextMultiplierUntilStopped)
{
    struct Caso {
        int stopDa;
        int esito;
        size_t tentativi;
    };
    // Never stopping gives 14 logged tries and Parziale. Stopping at poll 0 ends after the first
    // try, and stopping at poll 2 after the third, both as Fallito: one poll follows each stalled
    // try.
    for (const Caso& c : {Caso{-1, EasyMesh::Parziale, 14}, Caso{0, EasyMesh::Fallito, 1}, Caso{2, EasyMesh::Fallito, 3}}) {
        SCOPED_TRACE("stop from poll " + std::to_string(c.stopDa));
        ProgressoFinto p;
        p.stopDa = c.stopDa;
        GeneratoreFissi g(SempreBloccata());
        g.m->SetProgresso(&p);
        EXPECT_EQ(g.m->Execute(1, 0, 0), c.esito);
        ASSERT_EQ(p.log.size(), c.tentativi);
        // The multiplier alternates below and above 1, widening, and the fourteenth try is at 1
        // again. Each log line must start with its expected prefix.
        const char* attesi[] = {"M= 1 ", "M= 0.9 ", "M= 1.1 ", "M= 0.8 ", "M= 1.2 ", "M= 0.75 ", "M= 1.25 ",
                                "M= 0.7 ", "M= 1.3 ", "M= 0.6 ", "M= 1.5 ", "M= 0.5 ", "M= 2 ", "M= 1 "};
        for (size_t t = 0; t < p.log.size(); ++t)
            EXPECT_EQ(p.log[t].rfind(attesi[t], 0), 0u) << p.log[t];
        // Only a mesh that went on to smoothing is renamed "Smoothing".
        EXPECT_EQ(p.caption.size(), c.esito == EasyMesh::Fallito ? 0u : 1u);
    }
}

TEST(EasyMesh, DomainFinishedAtOnceGoesStraightToSmoothing)
{
    DatiMeshDelaunay d;
    d.contorno = Rettangolo(0, 0, 10, 10);
    // A spacing of 20 on a 10-wide square needs no interior node, so no try stalls and nothing is
    // logged.
    d.passo = 20.0;
    ProgressoFinto p;
    Generatore g(d, EasyMesh::Metodo::Indicizzato);
    g.m->SetProgresso(&p);
    ASSERT_EQ(g.m->Execute(1, 0, 0), EasyMesh::Completo);
    EXPECT_TRUE(p.log.empty());
    ASSERT_EQ(p.caption.size(), 1u);
    EXPECT_EQ(p.caption[0], "Smoothing");
    int interni = 0;
    for (int n = 0; n < g.m->Nn; ++n)
        interni += g.m->node[static_cast<size_t>(n)].mark == 0;
    // Every node keeps a nonzero mark: the mesh holds boundary nodes only.
    EXPECT_EQ(interni, 0);
}

TEST(EasyMesh, SingleTryStallIsAFailureOrAPartialMeshAsAsked)
{
    {
        ProgressoFinto p;
        GeneratoreFissi g(SempreBloccata());
        g.m->SetProgresso(&p);
        // With the second argument 1 the stall is logged once as a "[loop=" line, not with the
        // multiplier sequence, and the result is Fallito. A third argument of 1 turns the same
        // stall into Parziale.
        EXPECT_EQ(g.m->Execute(1, 1, 0), EasyMesh::Fallito);
        ASSERT_EQ(p.log.size(), 1u);
        EXPECT_EQ(p.log[0].rfind("   [loop=", 0), 0u);
    }
    ProgressoFinto p;
    GeneratoreFissi g(SempreBloccata());
    g.m->SetProgresso(&p);
    ASSERT_EQ(g.m->Execute(1, 1, 1), EasyMesh::Parziale);
    EXPECT_EQ(Invarianti(*g.m), "");
    std::vector<cPointR> nodi(static_cast<size_t>(g.m->Nn));
    std::vector<std::array<int, 3>> righe(static_cast<size_t>(g.m->Ne));
    std::vector<int*> pr;
    for (auto& r : righe)
        pr.push_back(r.data());
    // GetMesh writes into Nn node slots and Ne three-int rows. The neighbour output is null and
    // the scale is 1.0.
    EXPECT_GT(g.m->GetMesh(nodi.data(), pr.data(), nullptr, 1.0, 0, 0), 0);
}

TEST(EasyMesh, PartialMeshIsReportedAndStillCoversTheRegion)
{
    const DatiMeshDelaunay d = SempreBloccata();
    ProgressoFinto p;
    const RisultatoMeshDelaunay r = MeshDelaunayRegione(d, EasyMesh::Metodo::Indicizzato, &p);
    EXPECT_EQ(r.esito, EasyMesh::Parziale);
    // The partial mesh must still pass every row check, including the area and conformity checks.
    ControllaUscita(r, d);
}

TEST(EasyMesh, PointInNoElementIsReportedOutsideAndNotInserted)
{
    DatiMeshDelaunay d = QuadratoForato(1.0);
    for (auto metodo : {EasyMesh::Metodo::Semplice, EasyMesh::Metodo::Indicizzato}) {
        Generatore g(d, metodo);
        g.Prepara();
        EasyMesh& m = *g.m;
        m.CaricaModello();
        NODE lontano;
        lontano = cPointR(1e6, 1e6);
        // A point far outside the model lies in no element; insert_node then returns -1 and leaves
        // all three counts unchanged.
        EXPECT_EQ(m.in_elem(lontano), -1);
        const int nn = m.Nn, ne = m.Ne, ns = m.Ns;
        EXPECT_EQ(m.insert_node(lontano.P(), 0, -1, 0, 0, 0, -1), -1);
        EXPECT_EQ(m.Nn, nn);
        EXPECT_EQ(m.Ne, ne);
        EXPECT_EQ(m.Ns, ns);
        // After erase removes the elements inside the hole, its centre (5, 5) also finds no
        // element, while a point in the kept ring still does.
        m.erase();
        NODE nelForo;
        nelForo = cPointR(5, 5);
        EXPECT_EQ(m.in_elem(nelForo), -1);
        EXPECT_EQ(m.insert_node(nelForo.P(), 0, -1, 0, 0, 0, -1), -1);
        NODE dentro;
        dentro = cPointR(1.5, 1.5);
        EXPECT_GE(m.in_elem(dentro), 0);
        EXPECT_EQ(Invarianti(m), "");
    }
}

TEST(EasyMesh, InconsistentElementsGoToTheDiagnosticSink)
{
    RecordingDiagnostics diag;
    Generatore g(QuadratoForato(1.0), EasyMesh::Metodo::Indicizzato);
    ASSERT_EQ(g.m->Execute(1, 0, 0), EasyMesh::Completo);
    EXPECT_TRUE(diag.reports.empty());
    // On a finished mesh, an element index past Ne and an element whose side entry is -1 are each
    // handed to circles. Together they must produce exactly two reports, each non-empty.
    g.m->circles(g.m->Ne + 3);
    g.m->elem[0].sj = -1;
    g.m->circles(0);
    ASSERT_EQ(diag.reports.size(), 2u);
    for (const std::string& t : diag.reports)
        EXPECT_FALSE(t.empty());
}

TEST(EasyMesh, BoundaryIsDividedAtTheWantedGradedSpacing)
{
    struct Caso {
        const char* nome;
        double F0, F1;
    };
    for (const Caso& c : {Caso{"even", 1.0, 1.0}, Caso{"growing", 0.2, 1.0}, Caso{"shrinking", 1.0, 0.2}}) {
        SCOPED_TRACE(c.nome);
        DatiMeshDelaunay d;
        d.contorno = Rettangolo(0, 0, 8, 4);
        Generatore g(d, EasyMesh::Metodo::Indicizzato);
        // Spacings are written straight into the generator's per-vertex array: F0 at (0, 0) and
        // (0, 4), F1 at (8, 0) and (8, 4). pf[0] is refreshed in case the assignment gave passi[0]
        // a new buffer.
        g.passi[0] = {c.F0, c.F1, c.F1, c.F0};
        g.pf[0] = g.passi[0].data();
        g.Prepara();
        g.m->CaricaModello();
        // The nodes on the bottom side, in order along it.
        std::vector<double> x;
        // Nodes with y exactly 0 lie on the bottom side; sorting puts them in order along it.
        for (int n = 3; n < g.m->Nn; ++n)
            if (g.m->node[static_cast<size_t>(n)].y == 0.0)
                x.push_back(g.m->node[static_cast<size_t>(n)].x);
        std::sort(x.begin(), x.end());
        ASSERT_GE(x.size(), 5u);
        EXPECT_EQ(x.front(), 0.0);
        EXPECT_NEAR(x.back(), 8.0, 1e-12);
        for (size_t i = 1; i < x.size(); ++i) {
            const double pezzo = x[i] - x[i - 1];
            if (c.F0 == c.F1) {
                // An even spacing of 1.0 divides the 8 long side into 8 equal pieces, 9 nodes.
                EXPECT_NEAR(pezzo, 1.0, 1e-12);
            } else if (i >= 2) {
                EXPECT_EQ(pezzo > x[i - 1] - x[i - 2], c.F0 < c.F1) << "piece " << i;
            }
        }
        // The piece at the fine end must equal that end's spacing: the first piece when growing,
        // the last when shrinking.
        if (c.F0 < c.F1)
            EXPECT_NEAR(x[1] - x[0], c.F0, 1e-12);
        else
            EXPECT_NEAR(x[x.size() - 1] - x[x.size() - 2], c.F1, 1e-12);
    }
}

TEST(EasyMesh, FixedPointBecomesOneNodeThatMarksNoSide)
{
    DatiMeshDelaunay d;
    d.contorno = Rettangolo(0, 0, 4, 4);
    d.puntiFissi = {{2.0, 2.0}};
    Generatore g(d, EasyMesh::Metodo::Indicizzato);
    g.Prepara();
    g.m->CaricaModello();
    int trovati = 0;
    for (int n = 0; n < g.m->Nn; ++n) {
        const NODE& q = g.m->node[static_cast<size_t>(n)];
        // Exactly one node sits on the point, with mark 1, and every side touching it keeps mark
        // 0.
        if (q.x == 2.0 && q.y == 2.0) {
            ++trovati;
            EXPECT_EQ(q.mark, 1);
            for (int s = 0; s < g.m->Ns; ++s) {
                const SIDE& S = g.m->side[static_cast<size_t>(s)];
                if (S.c == n || S.d == n) {
                    EXPECT_EQ(S.mark, 0);
                }
            }
        }
    }
    EXPECT_EQ(trovati, 1);
}

TEST(EasyMesh, SixNodeRowsHaveTheirMidsideNodesAtTheMiddleOfTheSides)
{
    DatiMeshDelaunay d = FormaL(0.7);
    d.tipo = 6;
    const RisultatoMeshDelaunay r = MeshDelaunayRegione(d);
    ASSERT_EQ(r.esito, EasyMesh::Completo);
    ASSERT_EQ(r.larghezza, 6);
    std::vector<int> usati(r.nodi.size(), 0);
    std::set<std::pair<int, int>> spigoli;
    for (int e = 0; e < r.NElementi(); ++e) {
        const int* t = &r.elementi[static_cast<size_t>(6 * e)];
        for (int q = 0; q < 6; ++q) {
            ASSERT_GE(t[q], 0);
            ASSERT_LT(t[q], static_cast<int>(r.nodi.size()));
            usati[static_cast<size_t>(t[q])] = 1;
        }
        for (int q = 0; q < 3; ++q) {
            const cPointR a = r.nodi[static_cast<size_t>(t[q])];
            const cPointR b = r.nodi[static_cast<size_t>(t[(q + 1) % 3])];
            const cPointR m = r.nodi[static_cast<size_t>(t[3 + q])];
            // Slots 3, 4 and 5 hold the midpoints of corners 0-1, 1-2 and 2-0.
            EXPECT_NEAR((m - (a + b) * 0.5).Norm(), 0.0, 1e-12);
            spigoli.insert({std::min(t[q], t[(q + 1) % 3]), std::max(t[q], t[(q + 1) % 3])});
        }
    }
    // Every node is used, once per corner node and once per side.
    EXPECT_EQ(std::count(usati.begin(), usati.end(), 1), static_cast<long>(r.nodi.size()));
    std::set<int> angoli;
    for (int e = 0; e < r.NElementi(); ++e)
        for (int q = 0; q < 3; ++q)
            angoli.insert(r.elementi[static_cast<size_t>(6 * e + q)]);
    // The node count must equal the corner nodes plus one per distinct edge, so each edge has
    // exactly one midside node, shared by its two elements. A single triangle would give 3 + 3 =
    // 6.
    EXPECT_EQ(r.nodi.size(), angoli.size() + spigoli.size());
}

TEST(EasyMesh, QuadrilateralQualityScoresEvenTurnsAndRefusesBadOnes)
{
    // Turned by 0.25 rad, no corner has a sine of exactly 1.
    const double c = std::cos(0.25), s = std::sin(0.25);
    struct Caso {
        const char* nome;
        std::vector<cPointR> p;
        int qualita;
    };
    const std::vector<Caso> casi = {
        {"unit square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 20000},
        {"rectangle", {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 20000},
        {"turned square", {{0, 0}, {c, s}, {c - s, s + c}, {-s, c}}, 10000},
        {"trapezoid", {{0, 0}, {4, 0}, {3, 1}, {1, 1}}, 3300},
        {"reflex corner", {{0, 0}, {2, 1}, {0, 2}, {0.5, 1}}, -1},
    };
    // The scores come from a mesher built on QuadratoForato. The reflex quadrilateral is refused
    // with -1.
    Generatore g(QuadratoForato(1.0), EasyMesh::Metodo::Indicizzato);
    for (const Caso& k : casi) {
        cPoligono q;
        for (cPointR v : k.p)
            q.Add(v, 0);
        EXPECT_EQ(g.m->QualitaQuadrilatero(q), k.qualita) << k.nome;
    }
    ListaSeg vincoli;
    vincoli.Add(cSegmento(cPointR(-1, 0.5), cPointR(2, 0.5)));
    g.m->SetSegmenti(&vincoli);
    cPoligono q;
    for (cPointR v : casi[0].p)
        q.Add(v, 0);
    // A constraint at y = 0.5 crosses the unit square, which then scores -2 instead of 20000.
    EXPECT_EQ(g.m->QualitaQuadrilatero(q), -2);
    EXPECT_EQ(g.m->CheckSegmenti(q), 0);
}

TEST(EasyMesh, PairingBreaksEqualQualitiesBySideIndex)
{
    // Three triangles in a fan: the middle one can pair with either outer one, and both pairs
    // make the same parallelogram up to a mirror.
    for (int primoX : {1, 0}) {
        EasyMesh m(0, nullptr, nullptr, nullptr, 0, 4);
        m.node.assign(5, NODE{});
        const cPointR p[5] = {{0, 0}, {1, 0}, {0, 1}, {1, -1}, {-1, 1}};
        for (int i = 0; i < 5; ++i)
            m.node[static_cast<size_t>(i)] = p[i];
        m.elem.assign(3, ELEMENT{});
        auto tri = [&](int e, int i, int j, int k) {
            m.elem[static_cast<size_t>(e)].i = i, m.elem[static_cast<size_t>(e)].j = j, m.elem[static_cast<size_t>(e)].k = k;
        };
        // Element 1 is the middle triangle. Side X (0-1) joins it to element 0, side Y (0-2) to
        // element 2. Each stores ea as the element where c→d runs counter-clockwise, with a and b
        // the opposite corners.
        tri(0, 0, 3, 1);
        tri(1, 0, 1, 2);
        tri(2, 0, 2, 4);
        // Only the two interior sides are given; the fan's boundary sides are left out.
        m.side.assign(2, SIDE{});
        SIDE X{};
        X.c = 0, X.d = 1, X.ea = 1, X.a = 2, X.eb = 0, X.b = 3;
        SIDE Y{};
        Y.c = 0, Y.d = 2, Y.ea = 2, Y.a = 4, Y.eb = 1, Y.b = 1;
        // Only the storage order of X and Y changes between the two rounds.
        m.side[primoX ? 0 : 1] = X;
        m.side[primoX ? 1 : 0] = Y;
        m.Nn = 5, m.Ne = 3, m.Ns = 2;
        cPoligono qx, qy;
        for (int v : {0, 3, 1, 2})
            qx.Add(p[v], 0);
        for (int v : {0, 1, 2, 4})
            qy.Add(p[v], 0);
        ASSERT_EQ(m.QualitaQuadrilatero(qx), m.QualitaQuadrilatero(qy));
        ASSERT_GT(m.QualitaQuadrilatero(qx), 0);
        m.Quadrilateri();
        ASSERT_EQ(m.nQuad, 2);
        // The pair across the side stored first wins. The leftover triangle follows, padded with
        // -1 in the fourth slot, giving 2 output elements in 8 ints.
        const std::vector<int> atteso = primoX ? std::vector<int>{0, 3, 1, 2, 0, 2, 4, -1}
                                               : std::vector<int>{0, 1, 2, 4, 0, 3, 1, -1};
        EXPECT_EQ(m.quad, atteso);
    }
}

TEST(EasyMesh, QuadrilateralOutputHoldsEveryTriangleOnce)
{
    DatiMeshDelaunay d = QuadratoForato(0.8);
    const RisultatoMeshDelaunay tri = MeshDelaunayRegione(d);
    d.tipo = 4;
    const RisultatoMeshDelaunay quad = MeshDelaunayRegione(d);
    ASSERT_EQ(quad.esito, EasyMesh::Completo);
    ASSERT_EQ(quad.larghezza, 4);
    int quadrilateri = 0, triangoli = 0;
    double area = 0.0;
    for (int e = 0; e < quad.NElementi(); ++e) {
        const int* r = &quad.elementi[static_cast<size_t>(4 * e)];
        // A -1 in the fourth slot marks a triangle.
        const int n = r[3] == -1 ? 3 : 4;
        (n == 4 ? quadrilateri : triangoli)++;
        std::vector<cPointR> p;
        for (int q = 0; q < n; ++q)
            p.push_back(quad.nodi[static_cast<size_t>(r[q])]);
        for (int q = 0; q < n; ++q)
            EXPECT_GT((p[(q + 1) % n] - p[q]) ^ (p[(q + 2) % n] - p[(q + 1) % n]), 0.0) << "element " << e;
        area += 0.5 * AreaDoppia(p);
    }
    // Each quadrilateral merges two triangles of the plain mesh and each triangle left over is
    // one. This only balances if both runs produce the same triangulation.
    EXPECT_EQ(2 * quadrilateri + triangoli, tri.NElementi());
    EXPECT_GT(quadrilateri, triangoli);
    EXPECT_NEAR(area, AreaRegione(d), 1e-9);
}

TEST(EasyMesh, NeighbourRowsTakeTheElementBaseAndKeepMinusOne)
{
    Generatore g(FormaL(0.8), EasyMesh::Metodo::Indicizzato);
    ASSERT_EQ(g.m->Execute(1, 0, 0), EasyMesh::Completo);
    std::vector<cPointR> nodi(static_cast<size_t>(g.m->Nn));
    std::vector<std::array<int, 3>> righe(static_cast<size_t>(g.m->Ne)), vicini(righe.size());
    std::vector<int*> pr, pv;
    for (size_t i = 0; i < righe.size(); ++i) {
        pr.push_back(righe[i].data());
        pv.push_back(vicini[i].data());
    }
    // Asks for coordinates scaled by 2.0 and, through the two trailing 1s, numbering from 1.
    // Missing neighbours stay -1.
    const int ne = g.m->GetMesh(nodi.data(), pr.data(), pv.data(), 2.0, 1, 1);
    ASSERT_GT(ne, 0);
    int mancanti = 0;
    for (int e = 0; e < ne; ++e)
        for (int q = 0; q < 3; ++q) {
            const int v = vicini[static_cast<size_t>(e)][static_cast<size_t>(q)];
            if (v == -1) {
                ++mancanti;
                continue;
            }
            ASSERT_GE(v, 1);
            ASSERT_LE(v, ne);
            // The neighbour across i-j, j-k, k-i holds that edge (node numbers from 1).
            const auto& a = righe[static_cast<size_t>(e)];
            const auto& b = righe[static_cast<size_t>(v - 1)];
            // Neighbour q lies across corners q and q + 1 (i-j, j-k, k-i), unlike the working
            // records, where slot q is the side opposite corner q.
            const int u = a[static_cast<size_t>(q)], w = a[static_cast<size_t>((q + 1) % 3)];
            EXPECT_NE(std::find(b.begin(), b.end(), u), b.end());
            EXPECT_NE(std::find(b.begin(), b.end(), w), b.end());
            EXPECT_GE(u, 1);
        }
    EXPECT_GT(mancanti, 0);
    // Coordinates come out scaled.
    EXPECT_NEAR(std::max_element(nodi.begin(), nodi.begin() + g.m->NnOut, [](cPointR a, cPointR b) { return a.x < b.x; })->x,
                12.0, 1e-12);
}

TEST(EasyMesh, RenumberingStartsAtTheFirstElementAndReachesEveryNode)
{
    for (int tipo : {3, 6}) {
        SCOPED_TRACE("type " + std::to_string(tipo));
        DatiMeshDelaunay d = QuadratoForato(0.9);
        d.tipo = tipo;
        Generatore g(d, EasyMesh::Metodo::Indicizzato);
        ASSERT_EQ(g.m->Execute(1, 0, 0), EasyMesh::Completo);
        const EasyMesh& m = *g.m;
        int primo = 0;
        // The first element with mark 0 is the first one kept.
        while (m.elem[static_cast<size_t>(primo)].mark != 0)
            ++primo;
        EXPECT_EQ(m.node[static_cast<size_t>(m.elem[static_cast<size_t>(primo)].i)].nuovo, 0);
        EXPECT_EQ(m.node[static_cast<size_t>(m.elem[static_cast<size_t>(primo)].j)].nuovo, 1);
        std::set<int> numeri;
        int nodiUsati = 0;
        std::vector<char> usato(static_cast<size_t>(m.Nn), 0);
        for (int e = 0; e < m.Ne; ++e) {
            const ELEMENT& E = m.elem[static_cast<size_t>(e)];
            if (E.mark != 0)
                continue;
            EXPECT_GE(E.nuovo, 0);
            std::vector<int> nodi = {E.i, E.j, E.k};
            // Six-node meshes also number the midside nodes Eij, Ejk and Eki.
            if (tipo == 6)
                nodi.insert(nodi.end(), {E.Eij, E.Ejk, E.Eki});
            for (int v : nodi) {
                ASSERT_GE(v, 0);
                EXPECT_GE(m.node[static_cast<size_t>(v)].nuovo, 0);
                if (!usato[static_cast<size_t>(v)]) {
                    usato[static_cast<size_t>(v)] = 1;
                    ++nodiUsati;
                    numeri.insert(m.node[static_cast<size_t>(v)].nuovo);
                }
            }
        }
        // The numbers are 0 .. n - 1, each once.
        EXPECT_EQ(static_cast<int>(numeri.size()), nodiUsati);
        EXPECT_EQ(*numeri.rbegin(), nodiUsati - 1);
    }
}

TEST(EasyMesh, SmoothingMovesOnlyInteriorNodes)
{
    Generatore g(FormaL(0.5), EasyMesh::Metodo::Indicizzato);
    g.Prepara();
    EasyMesh& m = *g.m;
    m.CaricaModello();
    m.erase();
    m.classify();
    while (m.ugly != -1) {
        const int nn = m.Nn;
        m.new_node();
        m.classify();
        // Each pass must add a node, or the loop would never end.
        ASSERT_GT(m.Nn, nn);
    }
    m.Adiacenze();
    // The snapshot is taken after Adiacenze, and its mark and Nne decide which nodes must not
    // move.
    std::vector<NODE> prima(m.node.begin(), m.node.begin() + m.Nn);
    m.relax();
    EXPECT_EQ(Invarianti(m), "");
    m.Smoothing();
    EXPECT_EQ(Invarianti(m), "");
    int mossi = 0;
    for (int n = 0; n < m.Nn; ++n) {
        const NODE& a = prima[static_cast<size_t>(n)];
        const NODE& b = m.node[static_cast<size_t>(n)];
        // Boundary nodes, and nodes with no adjacent element, must keep their exact coordinates
        // through both relax and Smoothing.
        if (a.mark != 0 || a.Nne == 0)
            EXPECT_TRUE(a.x == b.x && a.y == b.y) << "node " << n;
        else
            mossi += a.x != b.x || a.y != b.y;
    }
    EXPECT_GT(mossi, 0);
}
