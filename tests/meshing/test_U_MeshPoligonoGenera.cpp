// Tests of the generation types of the quadrilateral-dominant mesher and of the chains.
#include "meshing/U_Chain.h"
#include "meshing/U_MeshPoligono.h"

#include <gtest/gtest.h>

#include <cmath>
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
