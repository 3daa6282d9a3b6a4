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
