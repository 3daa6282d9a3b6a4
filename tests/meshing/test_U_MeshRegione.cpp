/*
 * Tests for the region meshers: a region with a hole is turned into Delaunay input and meshed, and
 * PolMesh and GetEasyMesh fill node lists and cell rows from a cRegione. Each test checks that the
 * returned cells are valid and that their areas add up to the region's area. They also check what
 * each entry point returns when it cannot finish (partial or failed), what it leaves in its
 * outputs then, and how many diagnostics a failure records.
 */
#include "meshing/U_MeshRegione.h"

#include "MeshTestUtil.h"
#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"
#include "regions/U_Regione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace meshtest;

TEST(MeshRegione, ARegionWithAHoleMeshesThroughTheAdapter)
{
    cRegione r;
    r.AddPol(cPoligono(cPointR(0, 0), cPointR(6, 4)));
    r.AddPol(cPoligono(cPointR(2, 1), cPointR(4, 3)));
    const DatiMeshDelaunay d = DatiDaRegione(r, 0.6);
    ASSERT_EQ(d.fori.size(), 1u);
    const RisultatoMeshDelaunay m = MeshDelaunayRegione(d);
    EXPECT_EQ(m.esito, EasyMesh::Completo);
    ControllaUscita(m, d);
    // The outer 6 by 4 rectangle has area 24, and the 2 by 2 hole takes 4 from it, leaving 20.
    EXPECT_NEAR(AreaRegione(d), 20.0, 1e-12);

    DatiMeshDelaunay vuoto;
    RecordingDiagnostics diag;
    EXPECT_EQ(MeshDelaunayRegione(vuoto).esito, EasyMesh::Fallito);
    EasyMesh nessuno(0, nullptr, nullptr, nullptr, 0, 3);
    EXPECT_EQ(nessuno.Execute(1, 0, 0), EasyMesh::Fallito);
    // Both failing calls above, the empty data and the generator with no points, together leave
    // exactly one report.
    EXPECT_EQ(diag.reports.size(), 1u);
}

// ------------------------------------------------------------ region entries

namespace {

// Builds a polygon from a point list so that non-rectangular outlines can be written inline.
cPoligono DaPunti(std::vector<cPointR> p)
{
    return cPoligono(p.data(), static_cast<int>(p.size()));
}

}  // namespace

TEST(MeshRegioneEntrate, PolMeshRettangoloEPoligonoInclinato)
{
    cRegione r;
    r.AddPol(cPoligono(cPointR(0, 0), cPointR(10, 10)));
    LPointR a, b;
    int na = 0, nb = 0;
    std::vector<std::array<int, 4>> ra;
    EXPECT_EQ(PolMesh(r, a, ra, na, -1, -1), EasyMesh::Completo);
    r.RettMesh(b, nb, -1, -1);
    // A 10 by 10 square meshed with the defaults (-1, -1) gives 100 cells, the same node count as
    // the rectangular grid.
    EXPECT_EQ(na, 100);   // right angles only: the rectangular grid
    EXPECT_EQ(a.count, b.count);

    cRegione s;
    s.AddPol(DaPunti({{0, 0}, {10, 2}, {11, 9}, {1, 10}}));
    s.AddPol(cPoligono(cPointR(4, 4), cPointR(6, 6)));
    LPointR nodi;
    // This placeholder must be gone once PolMesh runs, which shows the output list is replaced
    // rather than appended to.
    nodi.Add(cPointR(99, 99));   // replaced by the mesh nodes
    int n = 0;
    std::vector<std::array<int, 4>> righe;
    ASSERT_EQ(PolMesh(s, nodi, righe, n, 2, 2), EasyMesh::Completo);
    ASSERT_GT(n, 0);
    ASSERT_EQ(righe.size(), static_cast<size_t>(n));
    double area = 0;
    for (const auto& e : righe) {
        cPoligono q;
        // A negative index marks an unused slot, so a triangle stored in a four-slot row adds only
        // three points.
        for (int k : e)
            if (k >= 0)
                q.Add(nodi[k]);
        EXPECT_GE(q.NPoint(), 3);
        EXPECT_GT(q.Area(), 0.0);
        area += q.Area();
    }
    EXPECT_NEAR(area, s.Area(), 1e-9 * s.Area());
    EXPECT_LT(nodi.PuntoEsiste(cPointR(99, 99)), 0);
}

TEST(MeshRegioneEntrate, GetEasyMeshRigheDiTreOSei)
{
    cRegione r;
    r.AddPol(cPoligono(cPointR(0, 0), cPointR(10, 10)));
    r.AddPol(cPoligono(cPointR(4, 4), cPointR(6, 6)));
    LPointR fissi;
    fissi.Add(cPointR(2, 2));
    for (const auto& [tipo, larghezza] : {std::pair{0, 3}, std::pair{1, 6}}) {
        std::vector<cPointR> nodi;
        std::vector<std::vector<int>> righe;
        ASSERT_EQ(GetEasyMesh(r, nodi, righe, fissi, tipo, 0.1), EasyMesh::Completo);
        ASSERT_FALSE(nodi.empty());
        ASSERT_FALSE(righe.empty());
        double area = 0;
        for (const auto& e : righe) {
            ASSERT_EQ(e.size(), static_cast<size_t>(larghezza));
            cPoligono t;
            // Only the first three indices are read, so a six-wide row counts once as its corner
            // triangle.
            for (int k = 0; k < 3; ++k)
                t.Add(nodi[static_cast<size_t>(e[static_cast<size_t>(k)])]);
            area += std::fabs(t.Area());
        }
        // The 10 by 10 square less the 2 by 2 hole gives 100 − 4 = 96.
        EXPECT_NEAR(area, 96.0, 1e-6);
        bool fisso = false;
        for (const cPointR& p : nodi)
            fisso = fisso || (p - cPointR(2, 2)).Norm() < 1e-9;
        EXPECT_TRUE(fisso);
    }
}

TEST(MeshRegioneEntrate, EsitoDelGeneratoreAlChiamante)
{
    // A fixed point just inside the outline with a tiny spacing stalls every try: the mesh comes
    // back, and says it is partial.
    cRegione q;
    q.AddPol(cPoligono(cPointR(0, 0), cPointR(10, 10)));
    LPointR fissi;
    fissi.Add(cPointR(0.01, 5));
    const double passo = 1.0, passoFissi = 0.001;
    std::vector<cPointR> nodi;
    std::vector<std::vector<int>> righe;
    // A partial result still hands back a usable mesh.
    EXPECT_EQ(GetEasyMesh(q, nodi, righe, fissi, 0, 0.1, &passo, &passoFissi), EasyMesh::Parziale);
    EXPECT_FALSE(righe.empty());
    // No region: failed, nothing handed back.
    EXPECT_EQ(GetEasyMesh(cRegione(), nodi, righe, fissi, 0, 0.1), EasyMesh::Fallito);
    EXPECT_TRUE(nodi.empty());
    EXPECT_TRUE(righe.empty());

    // An outline that crosses itself: the quadrilateral mesher's mesh fails its own checks and
    // is not handed back.
    cRegione x;
    x.AddPol(DaPunti({{0, 0}, {8, 6}, {8, 0}, {0, 6}}));
    LPointR nodiX;
    nodiX.Add(cPointR(1, 1));
    std::vector<std::array<int, 4>> righeX{{0, 0, 0, 0}};
    int n = -1;
    RecordingDiagnostics diag;
    EXPECT_EQ(PolMesh(x, nodiX, righeX, n, -1, -1), EasyMesh::Fallito);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(righeX.empty());
    // The rejected mesh clears the rows and sets the count to zero, but the caller's node list
    // keeps its single entry.
    EXPECT_EQ(nodiX.count, 1);
}
