#include "polygons/U_Poligono.h"

#include "linalg/U_Matrice.h"
#include "linalg/U_Vettore.h"
#include "tests/polygons/Aiuti.h"

#include <gtest/gtest.h>

#include <vector>

using aiuti::Pol;

namespace {

void ExpectMatrice(const Matrice& m, const std::vector<std::vector<double>>& a, double toll = 1e-12)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(m[i][j], a[static_cast<size_t>(i)][static_cast<size_t>(j)], toll) << i << "," << j;
}

const aiuti::Punti kQuadrato2 = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};

} // namespace

TEST(PoligonoPressioni, MomentMatrix)
{
    const cPoligono q = Pol(kQuadrato2);
    ExpectMatrice(q.MatriceRigidezza(cPointR(1, 1), 0), {{4, 0, 0}, {0, 4.0 / 3, 0}, {0, 0, 4.0 / 3}});
    ExpectMatrice(q.MatriceRigidezza(cPointR(0, 0), 0), {{4, 4, 4}, {4, 16.0 / 3, 4}, {4, 4, 16.0 / 3}});
    // A rectangle 4 by 2: order flag 1 exchanges the roles of x and y.
    const cPoligono r = Pol({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    ExpectMatrice(r.MatriceRigidezza(cPointR(0, 0), 0), {{8, 16, 8}, {16, 128.0 / 3, 16}, {8, 16, 32.0 / 3}});
    ExpectMatrice(r.MatriceRigidezza(cPointR(0, 0), 1), {{8, 8, 16}, {8, 32.0 / 3, 16}, {16, 16, 128.0 / 3}});
    cPoligono orario = Pol(kQuadrato2);
    orario.OrarioToAntiorario();
    ExpectMatrice(orario.MatriceRigidezza(cPointR(0, 0), 0), {{-4, -4, -4}, {-4, -16.0 / 3, -4}, {-4, -4, -16.0 / 3}});
}

TEST(PoligonoPressioni, VertexPressuresAndTheZeroLine)
{
    const cPoligono q = Pol(kQuadrato2);
    cPointR z[2] = {cPointR(9, 9), cPointR(9, 9)};
    int ok = -1;
    const Vettore p = q.PressioniVertici(8.0, 0.0, 0.0, z, &ok);
    EXPECT_EQ(ok, 1);
    ASSERT_EQ(p.Dim(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(p[i], 2.0, 1e-12);
    EXPECT_TRUE(z[0] == cPointR(0, 0) && z[1] == cPointR(0, 0)) << "uniform: no zero line";

    const Vettore t = q.PressioniVertici(4.0, 4.0 / 3.0, 0.0, z);
    EXPECT_NEAR(t[0], 0.0, 1e-12);
    EXPECT_NEAR(t[1], 2.0, 1e-12);
    EXPECT_NEAR(t[2], 2.0, 1e-12);
    EXPECT_NEAR(t[3], 0.0, 1e-12);
    EXPECT_NEAR(z[0].x, 0.0, 1e-12);
    EXPECT_NEAR(z[1].x, 0.0, 1e-12);
    EXPECT_NE(z[0].y, z[1].y) << "two points of the line x = 0";

    // A polygon without area: the moment matrix is singular and there are no pressures.
    const Vettore nulla = Pol({{0, 0}, {1, 1}, {2, 2}}).PressioniVertici(8.0, 0.0, 0.0, nullptr, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(nulla.Dim(), 0);
}

TEST(PoligonoPressioni, ReactingPart)
{
    const cPoligono q = Pol(kQuadrato2);
    cPoligono R;
    const Matrice tutto = q.MatricePoligonoReagente(nullptr, nullptr, nullptr, &R);
    EXPECT_EQ(R.NPoint(), 4);
    EXPECT_NEAR(tutto[0][0], 4.0, 1e-12);

    const double w[] = {-1, 1, 1, -1};
    const double zero = 0.0;
    const Matrice m = q.MatricePoligonoReagente(w, &zero, nullptr, &R);
    EXPECT_NEAR(R.Area(), 2.0, 1e-12);
    EXPECT_NEAR(R.Pmin().x, 1.0, 1e-12) << "the part x >= 1";
    // About the whole square's centroid (1, 1), unknowns constant, y, x.
    ExpectMatrice(m, {{2, 0, 1}, {0, 2.0 / 3, 0}, {1, 0, 2.0 / 3}});

    // A straight cut at the second level: values x over the square, level 1.
    const double x[] = {0, 2, 2, 0};
    const double uno = 1.0;
    q.MatricePoligonoReagente(x, nullptr, &uno, &R);
    EXPECT_NEAR(R.Area(), 2.0, 1e-12);
    EXPECT_NEAR(R.Pmin().x, 1.0, 1e-12);
    // Both levels: at least 0.5 by interpolation, then cut at 1.5.
    const double mezzo = 0.5;
    const double unoEmezzo = 1.5;
    q.MatricePoligonoReagente(x, &mezzo, &unoEmezzo, &R);
    EXPECT_NEAR(R.Area(), 1.0, 1e-12);
    // A level above every value: nothing reacts; below every value: everything.
    const double alto = 5.0;
    const Matrice nulla = q.MatricePoligonoReagente(x, nullptr, &alto, &R);
    EXPECT_TRUE(R.Null());
    EXPECT_EQ(nulla[0][0], 0.0);
    const double basso = -5.0;
    q.MatricePoligonoReagente(x, nullptr, &basso, &R);
    EXPECT_NEAR(R.Area(), 4.0, 1e-12);
}
