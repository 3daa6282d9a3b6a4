#include "linalg/U_MatriciGeometria.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Rows orthonormal and the third the cross product of the first two.
void ExpectRotazione(const Matrice& R, double tol = 1e-12)
{
    ASSERT_EQ(R.nr, 3);
    ASSERT_EQ(R.nc, 3);
    const cPoint3D r0(R[0]), r1(R[1]), r2(R[2]);
    EXPECT_NEAR(r0.Norm(), 1.0, tol);
    EXPECT_NEAR(r1.Norm(), 1.0, tol);
    EXPECT_NEAR(r0 * r1, 0.0, tol);
    const cPoint3D c = r0 ^ r1;
    EXPECT_NEAR(c.x, r2.x, tol);
    EXPECT_NEAR(c.y, r2.y, tol);
    EXPECT_NEAR(c.z, r2.z, tol);
}

TEST(MatriciGeometria, SegmentFrameMatrix)
{
    const cSegmento s(cPointR(1, 1), cPointR(4, 5));
    const Matrice m2 = s.MatriceRotazione(2, 0);
    ASSERT_EQ(m2.nr, 2);
    EXPECT_NEAR(m2[0][0], 0.6, 1e-12);
    EXPECT_NEAR(m2[0][1], 0.8, 1e-12);
    EXPECT_NEAR(m2[1][0], -0.8, 1e-12);
    EXPECT_NEAR(m2[1][1], 0.6, 1e-12);
    ExpectRotazione(s.MatriceRotazione(3, 0));

    // Doubled: the same block again on the diagonal, zero elsewhere.
    const Matrice m6 = s.MatriceRotazione(3, 1);
    ASSERT_EQ(m6.nr, 6);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(m6[i + 3][j + 3], m6[i][j]);
            EXPECT_EQ(m6[i][j + 3], 0.0);
            EXPECT_EQ(m6[i + 3][j], 0.0);
        }
    EXPECT_EQ(m6[5][5], 1.0);
    EXPECT_EQ(s.MatriceRotazione(2, 1).nr, 4);
}

TEST(MatriciGeometria, ThreeDimensionalFrames)
{
    const cSegmento3D s(cPoint3D(0, 0, 0), cPoint3D(1, 2, 2));
    for (double a : {0.0, 30.0, 90.0, 200.0})
        ExpectRotazione(s.GetMatriceRotazione(a, 0));
    ExpectRotazione(cSegmento3D(cPoint3D(0, 0, 0), cPoint3D(0, 0, -3)).GetMatriceRotazione(0.0, 0));

    // Against the global frame the dot products are the segment's own axes.
    const cSistemaRif g;
    const Matrice a = s.GetMatriceRotazione(0.0, 0);
    const Matrice b = s.GetMatriceRotazione(&g);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(a[i][j], b[i][j], 1e-15);
    // Against the segment's own frame: the identity.
    const Matrice r = s.GetMatriceRotazione(0.0, 0);
    const cSistemaRif proprio{cPoint3D(r[0]), cPoint3D(r[1]), cPoint3D(r[2])};
    const Matrice id = s.GetMatriceRotazione(&proprio);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(id[i][j], i == j ? 1.0 : 0.0, 1e-15);

    const Matrice f = proprio.GetMatrice();
    EXPECT_EQ(f[2][1], r[2][1]);
}

}  // namespace
