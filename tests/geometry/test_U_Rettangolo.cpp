#include "geometry/U_Rettangolo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void ExpectPoint(const cPointR& got, const cPointR& want, double tol = 1e-12)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

// The edge values always copy the corners.
void ExpectRett(const TVSRect& r, double l, double t, double ri, double b)
{
    ExpectPoint(r.TopLeft, {l, t});
    ExpectPoint(r.BottomRight, {ri, b});
    EXPECT_EQ(r.Left, r.TopLeft.x);
    EXPECT_EQ(r.Top, r.TopLeft.y);
    EXPECT_EQ(r.Right, r.BottomRight.x);
    EXPECT_EQ(r.Bottom, r.BottomRight.y);
}

TEST(Rettangolo, ConstructionNormalisesTheCorners)
{
    const TVSRect r(5, 1, 2, 4);
    ExpectRett(r, 2, 4, 5, 1);
    EXPECT_EQ(r.Width(), 3.0);
    EXPECT_EQ(r.Height(), 3.0);
    ExpectRett(TVSRect(cPointR(2, 1), cPointR(5, 4)), 2, 4, 5, 1);
    ExpectPoint(r.TopR(), {5, 4});
    ExpectPoint(r.BotL(), {2, 1});
    ExpectPoint(r.Center(), {3.5, 2.5});

    // A copy refreshes the edges from the corners and keeps the angle.
    TVSRect a(0, 0, 1, 1);
    a.Angle = 30;
    a.TopLeft = cPointR(-1, 2);
    const TVSRect b(a);
    ExpectRett(b, -1, 2, 1, 0);
    EXPECT_EQ(b.Angle, 30);
}

TEST(Rettangolo, Setters)
{
    TVSRect r(2, 4, 5, 1);
    r.SetLeft(10);
    ExpectRett(r, 10, 4, 13, 1);
    r.SetWidth(-1);
    ExpectRett(r, 9, 4, 10, 1);
    r.SetHeight(5);
    ExpectRett(r, 9, 4, 10, -1);
    r.SetHeight(-2);   // grows upwards from the old top
    ExpectRett(r, 9, 6, 10, 4);
    r.SetRigth(0);
    ExpectRett(r, -1, 6, 0, 4);
    r.SetTop(1);
    ExpectRett(r, -1, 1, 0, -1);
    r.SetBottom(0);
    ExpectRett(r, -1, 2, 0, 0);
    r.Trasla(1, 1);
    ExpectRett(r, 0, 3, 1, 1);
    r.Angle = 45;
    r.SetNewRect({4, 4}, {2, 3});
    ExpectRett(r, 2, 4, 4, 3);
    EXPECT_EQ(r.Angle, 45);
}

TEST(Rettangolo, ContainmentUnturnedAndTurned)
{
    const TVSRect r(5, 1, 2, 4);
    struct Caso {
        cPointR p;
        int dentro;
    };
    for (const Caso c : {Caso{{2, 1}, 1}, Caso{{5, 4}, 1}, Caso{{3.5, 2.5}, 1}, Caso{{1.999, 2}, 0}, Caso{{3, 4.001}, 0}})
        EXPECT_EQ(r.Contiene(c.p), c.dentro) << c.p.x << " " << c.p.y;
    EXPECT_EQ(r.Contiene(TPoint{3, 2}), 1);
    EXPECT_EQ(r.Contiene(6.0, 2.0), 0);

    // Turned by 90 degrees about the top-left corner (0, 1).
    TVSRect g(0, 0, 2, 1);
    g.Angle = 90;
    cPointR c[4];
    g.GetPoligono(c);
    const cPointR attesi[4] = {{0, 1}, {1, 1}, {1, 3}, {0, 3}};
    for (int k = 0; k < 4; ++k)
        ExpectPoint(c[k], attesi[k], 1e-12);
    EXPECT_EQ(g.Contiene(cPointR(0.5, 2)), 1);
    EXPECT_EQ(g.Contiene(cPointR(1.5, 0.5)), 0);
    EXPECT_EQ(g.Contiene(cPointR(1, 2)), 1);   // on the outline

    // A degenerate rectangle holds the points of its remaining segment.
    const TVSRect linea(0, 0, 4, 0);
    EXPECT_EQ(linea.Contiene(cPointR(2, 0)), 1);
    EXPECT_EQ(linea.Contiene(cPointR(2, 0.001)), 0);
}

TEST(Rettangolo, GridOfPoints)
{
    const TVSRect r(0, 0, 2, 1);
    const LPointR g = r.GetMatricePunti(2, 1);
    const std::vector<cPointR> attesi = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    ASSERT_EQ(g.count, 6);
    for (int i = 0; i < 6; ++i)
        ExpectPoint(g[i], attesi[static_cast<size_t>(i)]);
    EXPECT_EQ(r.GetMatricePunti(4, 0).count, 5);
    EXPECT_EQ(r.GetMatricePunti(3, 2).count, 12);
    EXPECT_EQ(r.GetMatricePunti(0, 3).count, 0);
}

}  // namespace
