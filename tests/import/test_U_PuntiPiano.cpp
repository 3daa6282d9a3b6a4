#include "import/U_PuntiPiano.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Points drawn from a small set of plan positions (many coincide, some only within 1e-8, some
// straddle the cells of the bucket grid) with random elevations.
std::vector<cPoint3D> Casuali(std::mt19937& g, int n, cPointR origine)
{
    std::uniform_int_distribution<int> k(0, 40);
    std::uniform_real_distribution<double> z(0.0, 100.0);
    std::uniform_int_distribution<int> scarto(-2, 2);
    std::vector<cPoint3D> v;
    for (int i = 0; i < n; ++i) {
        // Positions on a 1e-6 lattice (the cell side) nudged by up to 2e-9: within the
        // coincidence distance of each other across cell borders.
        const double x = origine.x + k(g) * 1e-6 + scarto(g) * 1e-9;
        const double y = origine.y + k(g) * 0.5e-6 + scarto(g) * 1e-9;
        v.emplace_back(x, y, z(g));
    }
    return v;
}

TEST(PuntiPiano, BucketGridAgreesWithThePointByPointRule)
{
    std::mt19937 g(7);
    for (const cPointR origine : {cPointR(0, 0), cPointR(-3.5, 12.25), cPointR(512345.678, 4987654.321)}) {
        for (int prova = 0; prova < 20; ++prova) {
            // The list may already hold points, coinciding ones included.
            Lista<cPoint3D> veloce, semplice;
            for (const cPoint3D& p : Casuali(g, 30, origine)) {
                veloce.Add(p);
                semplice.Add(p);
            }
            const std::vector<cPoint3D> nuovi = Casuali(g, 400, origine);
            const int a = AggiungiPuntiPiano(veloce, nuovi);
            const int b = AggiungiPuntiPianoSemplice(semplice, nuovi);
            ASSERT_EQ(a, b);
            ASSERT_EQ(veloce.count, semplice.count);
            for (int i = 0; i < veloce.count; ++i)
                ASSERT_TRUE(veloce[i] == semplice[i]) << "point " << i;
        }
    }
}

TEST(PuntiPiano, FirstOfCoincidingPointsStays)
{
    Lista<cPoint3D> l;
    l.Add(cPoint3D(1, 1, 10));
    const int n = AggiungiPuntiPiano(l, {{1, 1, 20}, {2, 2, 30}, {2 + 5e-9, 2, 40}, {2 + 2e-8, 2, 50}});
    EXPECT_EQ(n, 2);
    ASSERT_EQ(l.count, 3);
    EXPECT_TRUE(l[0] == cPoint3D(1, 1, 10));
    EXPECT_TRUE(l[1] == cPoint3D(2, 2, 30));
    EXPECT_TRUE(l[2] == cPoint3D(2 + 2e-8, 2, 50));
}

} // namespace
