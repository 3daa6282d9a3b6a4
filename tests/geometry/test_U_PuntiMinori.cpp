#include "geometry/U_PuntiMinori.h"

#include "geometry/U_LPointR.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

TEST(PuntiMinori, IntervalQueries)
{
    const VPoint v(cPointR(2, 5));
    EXPECT_TRUE(v > 2.0);
    EXPECT_TRUE(v > 5.0);
    EXPECT_FALSE(v > 5.000001);
    EXPECT_FALSE(v > 1.999999);
    EXPECT_DOUBLE_EQ(v.Xi(5), 1);
    EXPECT_DOUBLE_EQ(v.Xi(2), 0);
    EXPECT_DOUBLE_EQ(v.Xi05(3.5), 0);
    EXPECT_DOUBLE_EQ(v.Xi05(5), 0.5);
    EXPECT_DOUBLE_EQ(v.DX(3), 1);
    EXPECT_DOUBLE_EQ(v.Norm(), 3);
    EXPECT_DOUBLE_EQ(v.PMedio(), 3.5);

    const VPoint w(cPointR(-3, 2));
    EXPECT_DOUBLE_EQ(w.Vmax(), 3);
    EXPECT_DOUBLE_EQ(w.Vmaxsgn(), -3);
    EXPECT_DOUBLE_EQ(w.Vmin(), 2);
    EXPECT_DOUBLE_EQ(w.Vminsgn(), 2);
    EXPECT_FALSE(w.IsConcordi());
    EXPECT_TRUE(VPoint(cPointR(0, 4)).IsConcordi());
    EXPECT_TRUE(VPoint(cPointR(-1, 0)).IsConcordi());

    VPoint u;
    u = 1.5;
    u *= 2;
    EXPECT_EQ(u.ToPointR(), cPointR(3, 3));
    cPointR p;
    p = VPoint(cPointR(7, 8));
    EXPECT_EQ(p, cPointR(7, 8));
    EXPECT_EQ(VectorV(2).size(), 2u);
}

TEST(PuntiMinori, IndexTriples)
{
    TPOINT3D t(1, 2, 3);
    EXPECT_EQ(t[0], 1);
    EXPECT_EQ(t[2], 3);
    t[1] = 9;
    EXPECT_TRUE(t == TPOINT3D(1, 9, 3));
    EXPECT_TRUE(t && TPOINT3D(1, 9, 3));
    EXPECT_FALSE(t == TPOINT3D(1, 9, 4));
    const int raw[] = {4, 5, 6};
    EXPECT_TRUE(TPOINT3D(raw) == TPOINT3D(4, 5, 6));

    std::vector<TPOINT3D> v = {{0, 0, 1}, {0, 0, 5}, {0, 0, 3}, {1, 1, 5}};
    std::qsort(v.data(), v.size(), sizeof(TPOINT3D), sort_XYZinv);
    EXPECT_EQ(v[0].k, 5);
    EXPECT_EQ(v[1].k, 5);
    EXPECT_EQ(v[2].k, 3);
    EXPECT_EQ(v[3].k, 1);
    EXPECT_EQ(sort_XYZinv(&v[0], &v[1]), 0);
}

TEST(PuntiMinori, IndexedPoints)
{
    const cPointI a(cPointR(1, 2), 7);
    EXPECT_EQ(a.z, 0);
    EXPECT_EQ(a.index, 7);
    cPointI b(3, 1, 2, 3);
    EXPECT_EQ(b.index, 3);
    b = cPoint3D(4, 5, 6);
    EXPECT_EQ(b.index, -1);
    EXPECT_EQ(b.z, 6);
    b = cPointR(1, 1);
    EXPECT_EQ(b.z, 0);
    EXPECT_EQ(b.index, -1);
    b.SwapIndex(a);
    EXPECT_EQ(b.index, 7);
    EXPECT_TRUE(PointI(1, 2, 3).IsPrec(a));
    EXPECT_TRUE(a.IsSucc(PointI(1, 2, 3)));
    EXPECT_TRUE(a.IsEqual(b));
    cPointI c = PointI(cPoint3D(9, 9, 9), 1);
    Swap(b, c);
    EXPECT_EQ(b.index, 1);
    EXPECT_EQ(c.index, 7);
    EXPECT_EQ(cPointI().index, -1);
    EXPECT_EQ(a.name(), "cPointI");
}
