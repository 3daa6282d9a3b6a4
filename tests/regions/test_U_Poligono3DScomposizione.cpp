#include "polygons/U_Poligono3D.h"

#include "tests/polygons/Aiuti3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using aiuti3d::P3;

TEST(Poligono3DScomposizione, ConvexPiecesStayOnThePlane)
{
    int n = -1;
    const cPoligono3D quadrato = P3({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    for (const int limite : {0, 1}) {
        const std::vector<cPoligono3D> uno = quadrato.ScomponiPoligono(n, limite);
        EXPECT_EQ(n, 1);
        ASSERT_EQ(uno.size(), 1u);
        EXPECT_EQ(uno[0] == quadrato, 1);
    }

    // An L in the tilted plane z = y, wound clockwise seen from above.
    const double s = std::sqrt(0.5);
    std::vector<cPoint3D> v = {{0, 0, 0}, {0, 20, 20}, {10, 20, 20}, {10, 10, 10}, {20, 10, 10}, {20, 0, 0}};
    const cPoligono3D elle = P3(v);
    const std::vector<cPoligono3D> pezzi = elle.ScomponiPoligono(n, 0);
    EXPECT_EQ(n, 2);
    ASSERT_EQ(pezzi.size(), 2u);
    cPiano piano;
    elle.IsComplanare(&piano);
    double area = 0.0;
    for (const cPoligono3D& p : pezzi) {
        EXPECT_EQ(p.Convesso(), 1);
        EXPECT_EQ(p.SulPiano(piano), 1);
        area += p.Area();
    }
    EXPECT_NEAR(area, elle.Area(), 1e-9);
    EXPECT_NEAR(area, 300.0 / s, 1e-9);

    // Concave, but vertices 0 and 1 within 1e-5 of each other: no plane, no pieces.
    v.insert(v.begin() + 1, cPoint3D(0, 5e-6, 5e-6));
    EXPECT_TRUE(P3(v).ScomponiPoligono(n, 0).empty());
    EXPECT_EQ(n, 0);
}
