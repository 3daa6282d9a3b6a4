/*
 * Checks cRegione's section properties against closed-form values for squares and rectangles, some
 * with holes: area, centroid, first and second moments, the 3 x 3 section matrix, and pressures at
 * the vertices under an axial force and moments. Each region is built with AddPol, where the first
 * polygon is the outline and later ones act as holes unless a mode argument counts them as added
 * material.
 */
#include "geometry/U_GeoPunti.h"
#include "regions/U_Regione.h"

#include "linalg/U_Matrice.h"
#include "linalg/U_Vettore.h"
#include "tests/polygons/Aiuti.h"
#include "tests/regions/AiutiRegione.h"

#include <gtest/gtest.h>

namespace {

TEST(RegioneArea, OuterRingWithAHole)
{
    // A 4 x 4 square with a 2 x 2 hole in its middle; the region keeps every polygon
    // counter-clockwise, the hole still subtracts.
    cRegione r;
    r.AddPol(aiuti::Pol({{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
    r.AddPol(aiuti::Pol({{1, 1}, {3, 1}, {3, 3}, {1, 3}}));
    const cCaratteristicheSezione s = Area(r, 0);
    EXPECT_NEAR(s.area, 12.0, 1e-12);
    EXPECT_NEAR(s.baricentro.x, 2.0, 1e-12);
    EXPECT_NEAR(s.baricentro.y, 2.0, 1e-12);
    EXPECT_NEAR(s.Jxx, 4.0 * 64 / 12 - 2.0 * 8 / 12, 1e-9);   // 4^4/12 - 2^4/12
    // The first moment 24 is the area 12 times the centroid's y of 2.
    EXPECT_NEAR(s.Sx, 24.0, 1e-12);

    // The same section given as raw rings, the hole clockwise.
    const cPointR esterno[4] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const cPointR buco[4] = {{1, 1}, {1, 3}, {3, 3}, {3, 1}};
    const cPointR* anelli[2] = {esterno, buco};
    const int conti[2] = {4, 4};
    // The expectations use EXPECT_EQ with no tolerance, so the raw-ring overload must give
    // bit-identical sums to the region version.
    const cCaratteristicheSezione g = Area(2, anelli, conti);
    EXPECT_EQ(g.area, s.area);
    EXPECT_EQ(g.Jxx, s.Jxx);
    EXPECT_EQ(g.Jxy, s.Jxy);

    // An empty region gives zero area rather than failing.
    const cCaratteristicheSezione vuota = Area(cRegione(), 0);
    EXPECT_EQ(vuota.area, 0.0);
}

TEST(RegioneArea, RectangleWithACentredHole)
{
    // 2 x 1 with a centred 1 x 0.5 hole, placed away from the origin.
    const cRegione r = aiutiregione::ConFori(aiutiregione::Rett(3, 5, 5, 6), {{{3.5, 5.25, 4.5, 5.75}}});
    cPointR g;
    // In mode 0 the hole subtracts, giving 2 * 1 - 1 * 0.5 = 1.5. The hole is centred, so the
    // centroid stays at the outer rectangle's centre (4, 5.5).
    EXPECT_NEAR(r.Area(&g, 0), 1.5, 1e-12);
    EXPECT_NEAR(g.x, 4.0, 1e-12);
    EXPECT_NEAR(g.y, 5.5, 1e-12);
    // In mode 1 the hole's area is added: 2 + 0.5 = 2.5.
    EXPECT_NEAR(r.Area(nullptr, 1), 2.5, 1e-12);
    // AreaVuoti returns the hole's area alone; with no holes it is 0.
    EXPECT_NEAR(r.AreaVuoti(), 0.5, 1e-12);
    EXPECT_EQ(aiutiregione::ConFori(aiutiregione::Rett(0, 0, 1, 1), {}).AreaVuoti(), 0.0);

    // Second moments about the centroid: 2 * 1^3 / 12 - 1 * 0.5^3 / 12 about x.
    cPointR q;
    cPointR gg;
    // I.x sums squared x distances, 1 * 2^3 / 12 - 0.5 * 1^3 / 12 = 7.5 / 12. I.y sums squared y
    // distances. The product term I.z and the first moments q are zero about the centroid by
    // symmetry.
    const cPoint3D I = r.MomentiBaricentro(&gg, &q, nullptr, 1, 0);
    EXPECT_NEAR(I.x, 8.0 / 12.0 - 0.5 / 12.0, 1e-9);
    EXPECT_NEAR(I.y, 1.0 / 6.0 - 0.125 / 12.0, 1e-9);
    EXPECT_NEAR(I.z, 0.0, 1e-9);
    EXPECT_NEAR(q.x, 0.0, 1e-9);
    EXPECT_NEAR(q.y, 0.0, 1e-9);
    // About the origin (mode 0) the first moments are area times centroid.
    const cPointR o(100, 100);
    // The point o is passed, yet the expected 1.5 * 4 = 6 and 1.5 * 5.5 = 8.25 are taken about (0,
    // 0), so in mode 0 o does not shift them.
    r.MomentiBaricentro(nullptr, &q, &o, 0, 0);
    EXPECT_NEAR(q.x, 1.5 * 4.0, 1e-9);
    EXPECT_NEAR(q.y, 1.5 * 5.5, 1e-9);

    // A union counts overlapping polygons twice.
    cRegione doppio;
    doppio.AddPol(aiutiregione::Rett(0, 0, 1, 1));
    doppio.AddPol(aiutiregione::Rett(0, 0, 1, 1));
    EXPECT_NEAR(doppio.Area(nullptr, 1), 2.0, 1e-12);
    // In mode 0 the second copy is a hole, giving 1 - 1 = 0, whatever attributi holds.
    doppio.attributi = 1;
    EXPECT_NEAR(doppio.Area(nullptr, 0), 0.0, 1e-12) << "the flag is not read from the attributes";
}

TEST(RegioneArea, SectionMatrixOfARectangle)
{
    // Two placements show that K is taken about the centroid and does not depend on where the
    // rectangle sits.
    for (const cPointR o : {cPointR(0, 0), cPointR(-7, 12.5)}) {
        const double b = 3.0;
        const double h = 2.0;
        cRegione r;
        r.AddPol(aiutiregione::Rett(o.x, o.y, o.x + b, o.y + h));
        cPointR g;
        const Matrice K = r.MatriceRigidezza(g);
        EXPECT_NEAR(g.x, o.x + b / 2, 1e-12);
        EXPECT_NEAR(g.y, o.y + h / 2, 1e-12);
        // For b = 3 and h = 2 the diagonal is 6, 4.5 and 2.
        const double atteso[3][3] = {{b * h, 0, 0}, {0, h * b * b * b / 12, 0}, {0, 0, b * h * h * h / 12}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(K[i][j], atteso[i][j], 1e-9) << i << "," << j;
    }
}

TEST(RegioneArea, VertexPressures)
{
    const double b = 4.0;
    const double h = 2.0;
    const double N = 80.0;
    cRegione r;
    r.AddPol(aiutiregione::Rett(1, 1, 1 + b, 1 + h));
    cPointR linea[2] = {cPointR(9, 9), cPointR(9, 9)};
    // With no moments every vertex carries N / A = 80 / 8 = 10. The (9, 9) values in linea are
    // overwritten with (0, 0).
    const Vettore p = r.PressioniVertici(N, 0.0, 0.0, linea);
    ASSERT_EQ(p.Dim(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(p[i], N / (b * h), 1e-12);
    EXPECT_EQ(linea[0], cPointR(0, 0)) << "no neutral axis";
    EXPECT_EQ(linea[1], cPointR(0, 0));

    // M1 = N b / 6: zero at the two smallest-x vertices, 2N/(bh) at the others.
    const Vettore q = r.PressioniVertici(N, N * b / 6.0, 0.0, linea);
    EXPECT_NEAR(q[0], 0.0, 1e-12);
    EXPECT_NEAR(q[1], 2.0 * N / (b * h), 1e-12);
    EXPECT_NEAR(q[2], 2.0 * N / (b * h), 1e-12);
    EXPECT_NEAR(q[3], 0.0, 1e-12);
    EXPECT_NEAR(linea[0].x, 1.0, 1e-12);
    EXPECT_NEAR(linea[0].y, 1.0, 1e-12);
    EXPECT_NEAR(linea[1].x, 1.0, 1e-12);
    EXPECT_NEAR(linea[1].y, 3.0, 1e-12);

    // A degenerate region: every pressure 0.
    cRegione piatta;
    // Three collinear points enclose no area. The call also accepts nullptr for linea.
    piatta.AddPolF(aiuti::Pol({{0, 0}, {1, 0}, {2, 0}}));
    const Vettore z = piatta.PressioniVertici(N, 1.0, 1.0, nullptr);
    for (int i = 0; i < z.Dim(); ++i)
        EXPECT_EQ(z[i], 0.0);
}

}  // namespace
