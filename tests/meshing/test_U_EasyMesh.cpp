#include "meshing/U_EasyMesh.h"

#include "MeshTestUtil.h"
#include "geometry/U_ListaSeg.h"
#include "meshing/U_MeshRegione.h"
#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace meshtest;

namespace {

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
    ASSERT_EQ(g.m->Execute(1, 0, 0), EasyMesh::Completo);
    EXPECT_EQ(Invarianti(*g.m), "");
    RisultatoMeshDelaunay r = MeshDelaunayRegione(d);
    ASSERT_EQ(r.esito, EasyMesh::Completo);
    for (int e = 0; e < r.NElementi(); ++e) {
        cPointR c;
        for (int q = 0; q < 3; ++q)
            c += r.nodi[static_cast<size_t>(r.elementi[static_cast<size_t>(3 * e + q)])] * (1.0 / 3.0);
        EXPECT_FALSE(c.x > 3 && c.x < 7 && c.y > 3 && c.y < 7) << "element " << e << " inside the hole";
    }
    ControllaUscita(r, d);
}

namespace {

// Everything the caller reads of a mesh, for comparing two runs.
struct Impronta {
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
        EXPECT_GT(a.elementi.size(), 20u);
    }
}

TEST(EasyMesh, InsertionKeepsTheRecordsConsistentAndTheMeshDelaunay)
{
    for (auto metodo : {EasyMesh::Metodo::Semplice, EasyMesh::Metodo::Indicizzato}) {
        Generatore g(FormaL(0.5), metodo);
        g.Prepara();
        EasyMesh& m = *g.m;
        m.CaricaModello();
        ASSERT_EQ(Invarianti(m), "");
        ASSERT_EQ(Delaunay(m), "");
        m.erase();
        m.classify();
        int passi = 0;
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
        EXPECT_GT(passi, 10);
        // Boundary sides keep their marks through every swap: the outline is still there.
        int bordo = 0;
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
            const double t = 2.0 * M_PI * (i + 0.1 + 0.8 * u(rng)) / n;
            const double r = 4.0 + 2.0 * u(rng);
            d.contorno.push_back({r * std::cos(t), r * std::sin(t)});
        }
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
    EXPECT_GT(completi, 40);
}
