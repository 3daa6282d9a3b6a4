// Tests of the region's Delaunay triangles and rectangular grid mesh.
#include "regions/U_Regione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Builds an axis-aligned rectangle from its two opposite corners.
cPoligono Rett(double x0, double y0, double x1, double y1)
{
    return cPoligono(cPointR(x0, y0), cPointR(x1, y1));
}

// The 2 x 2 square is added second, so it acts as a hole in the 10 x 10 one.
cRegione QuadratoConForo()
{
    cRegione r;
    r.AddPol(Rett(0, 0, 10, 10));
    r.AddPol(Rett(4, 4, 6, 6));
    return r;
}

TEST(RegioneMesh, TriangoliFuoriDalForo)
{
    cRegione r = QuadratoConForo();
    const cRegione prima(r);
    int verifica = 0;
    // The triangles cover 100 - 4 = 96 and none is centred in the hole. The region's vertex count
    // does not change.
    const std::vector<cPoligono> t = r.Mesh(1.0, &verifica);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(verifica, 1);
    double area = 0;
    for (const cPoligono& p : t) {
        EXPECT_GT(p.Area(), 0.0);
        EXPECT_FALSE(Rett(4, 4, 6, 6).Contiene(p.MediaPunti(), 0));
        area += p.Area();
    }
    EXPECT_NEAR(area, 96.0, 1e-9);
    EXPECT_EQ(r.NPoint(), prima.NPoint());
}

TEST(RegioneMesh, RettangoloAllungatoSuddivisoEScalato)
{
    cRegione q;
    q.AddPol(Rett(0, 0, 1, 1));
    cRegione a;
    a.AddPol(Rett(0, 0, 10, 1));
    int v = 0;
    // A unit square yields just its two triangles.
    EXPECT_EQ(q.Mesh(1.0, &v).size(), 2u);   // a square is not subdivided
    // Scale 2 doubles the lengths, so the 10 x 1 area becomes 10 * 2 * 2 = 40. The strip is split
    // into more than two triangles, yet keeps its 4 vertices.
    const std::vector<cPoligono> t = a.Mesh(2.0, &v);
    EXPECT_GT(t.size(), 2u);
    EXPECT_EQ(v, 1);
    double area = 0;
    for (const cPoligono& p : t)
        area += p.Area();
    EXPECT_NEAR(area, 40.0, 1e-9);   // scaled by 2
    EXPECT_EQ(a.NPoint(), 4);
}

TEST(RegioneMesh, RettMeshQuadrato)
{
    struct Caso {
        int nx, ny, elementi, nodi;
    };
    // With -1 the step works out to 1, giving 10 x 10 = 100 cells and 11 x 11 = 121 nodes. With 2
    // x 5 there are 10 cells and 3 x 6 = 18 nodes.
    for (const Caso c : {Caso{-1, -1, 100, 121}, Caso{2, 5, 10, 18}}) {
        cRegione r;
        r.AddPol(Rett(0, 0, 10, 10));
        LPointR L;
        int n = 0;
        const auto righe = r.RettMesh(L, n, c.nx, c.ny);
        EXPECT_EQ(n, c.elementi);
        EXPECT_EQ(L.count, c.nodi);
        ASSERT_EQ(righe.size(), static_cast<size_t>(n));
        for (const auto& e : righe) {
            cPoligono p;
            for (int k : e)
                p.Add(L[k]);
            // Each element's node indices run counter-clockwise.
            EXPECT_FALSE(p.IsOrario());
        }
        EXPECT_EQ(L[righe[0][0]], cPointR(0, 0));
    }
}

TEST(RegioneMesh, RettMeshOltreCentoLinee)
{
    // The default step of a 10 x 1 strip needs 101 x values.
    cRegione r;
    r.AddPol(Rett(0, 0, 10, 1));
    LPointR L;
    int n = 0;
    // 1000 cells and 101 x 11 nodes imply a step of 0.1 along both sides.
    r.RettMesh(L, n, -1, -1);
    EXPECT_EQ(n, 1000);
    EXPECT_EQ(L.count, 101 * 11);
}

TEST(RegioneMesh, RettMeshFormaAdLETenutiIPuntiDati)
{
    std::vector<cPointR> p{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    cRegione r;
    r.AddPol(cPoligono(p.data(), 6));
    LPointR L;
    L.Add(cPointR(1, 1));
    L.Add(cPointR(9, 9));   // outside: kept, but places no line
    int n = 0;
    // The points already in L stay at indices 0 and 1. The elements' mean points lie in the
    // region, and their areas sum to 16 - 4 = 12.
    const auto righe = r.RettMesh(L, n, 4, 4);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(L[0], cPointR(1, 1));
    EXPECT_EQ(L[1], cPointR(9, 9));
    double area = 0;
    for (const auto& e : righe) {
        cPoligono q;
        for (int k : e)
            q.Add(L[k]);
        area += q.Area();
        EXPECT_TRUE(r.Contiene(q.MediaPunti(), 0));
    }
    EXPECT_NEAR(area, 12.0, 1e-9);
}

}  // namespace
