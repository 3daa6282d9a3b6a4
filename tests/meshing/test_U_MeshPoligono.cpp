// Tests of the quadrilateral-dominant mesher: element construction, topology, repair, removal,
// special points and segments, renumbering and the clean-up sequence.
#include "meshing/U_MeshPoligono.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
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
