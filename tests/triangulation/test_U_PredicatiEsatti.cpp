#include "triangulation/U_PredicatiEsatti.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace {

// Coordinates base + k / 1024 are exact doubles for |k| < 2^32 and base = 2^20, and so are their
// differences: the reference determinants are computed on the integers k.
constexpr double kBase = 1048576.0;
cPointR Reticolo(int64_t kx, int64_t ky)
{
    return cPointR(kBase + static_cast<double>(kx) / 1024.0, kBase + static_cast<double>(ky) / 1024.0);
}

int SegnoI(__int128 v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

int OrientamentoIntero(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy)
{
    const __int128 v = static_cast<__int128>(ax - cx) * (by - cy) - static_cast<__int128>(ay - cy) * (bx - cx);
    return SegnoI(v);
}

int InCerchioIntero(const int64_t* a, const int64_t* b, const int64_t* c, const int64_t* d)
{
    const __int128 adx = a[0] - d[0], ady = a[1] - d[1];
    const __int128 bdx = b[0] - d[0], bdy = b[1] - d[1];
    const __int128 cdx = c[0] - d[0], cdy = c[1] - d[1];
    const __int128 v = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) +
                       (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
                       (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
    return SegnoI(v);
}

TEST(PredicatiEsatti, OrientamentoSemplice)
{
    struct Caso {
        cPointR a, b, c;
        int atteso;
    } casi[] = {
        {{0, 0}, {1, 0}, {0, 1}, 1},
        {{0, 0}, {0, 1}, {1, 0}, -1},
        {{0, 0}, {1, 1}, {2, 2}, 0},
        {{0.5, 0.5}, {12, 12}, {24, 24}, 0},
        {{0.1, 0.1}, {0.2, 0.2}, {0.3, 0.3}, 0},
        {{1e-17, 0.1}, {0.3, 0.1}, {0.7, 0.1 + 0x1p-56}, 1},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Orientamento(c.a, c.b, c.c), c.atteso) << c.c.x << " " << c.c.y;
}

// Near-degenerate inputs with inexact coordinate differences; the expected signs were computed
// with exact rational arithmetic, and a plain double evaluation gets each of them wrong.
TEST(PredicatiEsatti, DifferenzeInesatte)
{
    struct CasoO {
        cPointR a, b, c;
        int atteso;
    } orient[] = {
        {{-0x1.c5cb2d4b29960p-2, -0x1.5af20a06edc98p-3}, {-0x1.1867d61c4996fp-1, 0x1.d69ce6bfb9508p-4},
         {-0x1.f71e2a5d639b9p-1, 0x1.4c577772c2503p+0}, -1},
        {{-0x1.1110587e74b7cp-1, -0x1.ecbdc2b3d7400p-6}, {-0x1.de97edf0c2a5bp-2, -0x1.a527a787789d2p-3},
         {-0x1.8b0298ffd3b4ap-3, -0x1.df6d855d7e5cdp-1}, -1},
        {{0x1.68db96bd62888p-2, -0x1.c8b616458cb2ep-1}, {0x1.4bcdcfc04314dp-1, -0x1.5ea2ed83fcff8p-1},
         {0x1.e0ecfed4b1db9p+0, 0x1.6b74fe4f3aea8p-3}, -1},
        {{0x1.50bf76d89550ep-1, -0x1.5aafd63de8c02p-1}, {0x1.381de8701fdeep-2, -0x1.5fa288abe2085p-2},
         {-0x1.2a001246c86b4p+0, 0x1.0baf33875727bp+0}, -1},
    };
    for (const CasoO& c : orient)
        EXPECT_EQ(Orientamento(c.a, c.b, c.c), c.atteso);

    struct CasoC {
        cPointR a, b, c, d;
        int atteso;
    } cerchio[] = {
        {{0x1.1f7616c557d22p-1, 0x1.5afff877b9190p+0}, {0x1.0c8fe456da400p-6, 0x1.a3bce7fcc5308p+0},
         {-0x1.b1c10243754fep-1, -0x1.06ad2cf6ae2b0p-4}, {0x1.975216ea9ddb7p-1, 0x1.52f94e73edce7p-2}, 1},
        {{-0x1.121b45e1dc733p+0, 0x1.59c39dec98c08p-3}, {-0x1.3b3ed57f7e76cp-2, -0x1.ade8ff9f99d29p+0},
         {-0x1.28cd041b029e7p-2, 0x1.2385f4f4eef70p-3}, {-0x1.9539810c367acp+0, -0x1.4144be6a680fap+0}, -1},
        {{0x1.185980759b0ccp-2, 0x1.c639145823811p-3}, {-0x1.30051637d450ap+0, -0x1.c92d77f591d4fp-1},
         {-0x1.358f171a1c839p-1, -0x1.04942b75b31e2p+0}, {-0x1.97b49eb3f7786p+0, -0x1.dc233c798d470p-2}, 1},
        {{0x1.763eddec3bc00p-1, 0x1.62a1df9923dd8p-4}, {0x1.41ed28839e1cap-4, 0x1.f670e08397feep+0},
         {-0x1.d626dd439bc1ap-2, 0x1.a4cdcff0f41c7p+0}, {-0x1.8f26080a9bb74p-3, 0x1.d2ec1d0b6d080p-4}, 1},
        {{1, 0}, {0, 1}, {-1, 0}, {0.6, 0.8}, -1},
        {{1e-20, 0}, {1, 1e-20}, {0, 1}, {1, 1}, -1},
    };
    for (const CasoC& c : cerchio)
        EXPECT_EQ(InCerchio(c.a, c.b, c.c, c.d), c.atteso);
}

// Points near a line or a circle of the integer lattice, far from the origin, so that the double
// evaluation cancels: the signs must be those of the integer determinants.
TEST(PredicatiEsatti, ReticoloLontanoDallOrigine)
{
    std::mt19937_64 rng(11);
    auto piccolo = [&](int m) { return static_cast<int64_t>(rng() % static_cast<uint64_t>(2 * m + 1)) - m; };
    for (int prova = 0; prova < 2000; ++prova) {
        const int64_t px = piccolo(4000), py = piccolo(4000);
        const int64_t ax = piccolo(50), ay = piccolo(50);
        const int64_t bx = ax + px, by = ay + py;
        const int64_t cx = ax + 3 * px + piccolo(1), cy = ay + 3 * py + piccolo(1);
        EXPECT_EQ(Orientamento(Reticolo(ax, ay), Reticolo(bx, by), Reticolo(cx, cy)),
                  OrientamentoIntero(ax, ay, bx, by, cx, cy));
    }
    // Pythagorean points on a circle of radius 5 m (units of 1/1024), one nudged by a unit.
    const int64_t giro[8][2] = {{3, 4}, {4, 3}, {5, 0}, {0, 5}, {-3, 4}, {-4, -3}, {-5, 0}, {4, -3}};
    for (int prova = 0; prova < 2000; ++prova) {
        const int64_t m = 1 + static_cast<int64_t>(rng() % 200000);
        const int64_t ox = piccolo(1000), oy = piccolo(1000);
        int64_t q[4][2];
        for (int k = 0; k < 4; ++k) {
            const auto* g = giro[rng() % 8];
            q[k][0] = ox + g[0] * m;
            q[k][1] = oy + g[1] * m;
        }
        q[3][rng() % 2] += piccolo(1);
        const int atteso = InCerchioIntero(q[0], q[1], q[2], q[3]);
        EXPECT_EQ(InCerchio(Reticolo(q[0][0], q[0][1]), Reticolo(q[1][0], q[1][1]), Reticolo(q[2][0], q[2][1]),
                            Reticolo(q[3][0], q[3][1])),
                  atteso);
    }
}

// The corners of a square are co-circular: the ranked test picks one diagonal, and it is the one
// avoiding the corner of lowest rank, whichever triangle asks.
TEST(PredicatiEsatti, RangoDecideIlQuadrato)
{
    const cPointR A(0, 0), B(0, 1), C(1, 0), D(1, 1);   // ranks 0, 1, 2, 3 ((x, y) order)
    EXPECT_EQ(InCerchio(A, C, D, B), 0);
    // Diagonal B-C: triangles A, C, B and C, D, B. D is outside A C B, A outside C D B.
    EXPECT_EQ(InCerchioRango(A, C, B, D, 0, 2, 1, 3), -1);
    EXPECT_EQ(InCerchioRango(C, D, B, A, 2, 3, 1, 0), -1);
    // Diagonal A-D would need B inside A C D and C inside A D B: both refused.
    EXPECT_EQ(InCerchioRango(A, C, D, B, 0, 2, 3, 1), 1);
    EXPECT_EQ(InCerchioRango(A, D, B, C, 0, 3, 1, 2), 1);
    // Off the circle the ranks play no part.
    EXPECT_EQ(InCerchioRango(A, C, B, cPointR(0.5, 0.5), 0, 2, 1, 3), 1);
    EXPECT_EQ(InCerchioRango(A, C, B, cPointR(2, 2), 0, 2, 1, 3), -1);
}

} // namespace
