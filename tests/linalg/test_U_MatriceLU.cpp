#include "linalg/U_Matrice.h"

#include "MatriciProva.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace linalgtest;

TEST(MatriceLU, KnownSystemsFactoriseAndSolve)
{
    struct Caso {
        const char* nome;
        Righe A;
        Righe L, U;
        double det;
        std::vector<double> b, x;
        double prodotto;
    };
    const std::vector<Caso> casi = {
        {"2x2", {{4, 1}, {1, 3}}, {{1, 0}, {0.25, 1}}, {{4, 1}, {0, 2.75}}, 11, {1, 2}, {1.0 / 11, 7.0 / 11}, 15.0 / 11},
        {"3x3",
         {{2, 1, 1}, {4, 3, 3}, {8, 7, 9}},
         {{1, 0, 0}, {2, 1, 0}, {4, 3, 1}},
         {{2, 1, 1}, {0, 1, 1}, {0, 0, 2}},
         4,
         {7, 19, 49},
         {1, 2, 3},
         192},
        {"4x4",
         {{1, 2, 0, 1}, {1, 3, 3, 1}, {2, 5, 5, 3}, {0, 3, 13, 6}},
         {{1, 0, 0, 0}, {1, 1, 0, 0}, {2, 1, 1, 0}, {0, 3, 2, 1}},
         {{1, 2, 0, 1}, {0, 1, 3, 0}, {0, 0, 2, 1}, {0, 0, 0, 4}},
         8,
         {-0.5, 4.5, 8.5, 26},
         {1, -1, 2, 0.5},
         -0.5 - 4.5 + 17 + 13},
    };
    for (const Caso& k : casi) {
        Matrice A = M(k.A);
        double det = 0;
        ASSERT_EQ(A.DecomposeNS(&det), 1) << k.nome;
        EXPECT_EQ(A.GetLower().ToDoubleP(), k.L) << k.nome;
        EXPECT_EQ(A.GetUpper().ToDoubleP(), k.U) << k.nome;
        EXPECT_DOUBLE_EQ(det, k.det) << k.nome;
        EXPECT_DOUBLE_EQ(A.ProdottoDiagonale(), k.det) << k.nome;
        Vettore b = V(k.b);
        double out = 0;
        ASSERT_TRUE(A.SolveNS(b, &out)) << k.nome;
        for (size_t i = 0; i < k.x.size(); ++i) EXPECT_DOUBLE_EQ(b[static_cast<int>(i)], k.x[i]) << k.nome << " x" << i;
        EXPECT_DOUBLE_EQ(out, k.prodotto) << k.nome;
        // The factors are not changed by a solution: a second right-hand side solves too.
        Vettore b2 = V(k.b);
        ASSERT_TRUE(A.SolveNS(b2));
        EXPECT_EQ(b2.val, b.val) << k.nome;
    }
}

TEST(MatriceLU, SmallPivots)
{
    // Zero first pivot: refused at once, the matrix unchanged.
    Matrice scambio = M({{0, 1}, {1, 0}});
    double det = -7;
    EXPECT_EQ(scambio.DecomposeNS(&det), 0);
    EXPECT_EQ(scambio.ToDoubleP(), (Righe{{0, 1}, {1, 0}}));
    EXPECT_EQ(det, -7) << "the determinant is not written on failure";

    // The last pivot is left to the solution, which refuses it without writing the product.
    Matrice singolare = M({{1, 2}, {2, 4}});
    ASSERT_EQ(singolare.DecomposeNS(), 1);
    Vettore b = V({1, 1});
    double out = -7;
    EXPECT_FALSE(singolare.SolveNS(b, &out));
    EXPECT_EQ(out, -7);
    EXPECT_EQ(singolare.Singolare(), 1);

    Matrice zero = M({{0}});
    ASSERT_EQ(zero.DecomposeNS(), 1) << "order 1: no pivot is tested";
    Vettore b1 = V({3});
    EXPECT_FALSE(zero.SolveNS(b1));
    EXPECT_EQ(b1[0], 3);

    Matrice quattro = M({{4}});
    ASSERT_EQ(quattro.DecomposeNS(), 1);
    Vettore b4 = V({2});
    ASSERT_TRUE(quattro.SolveNS(b4));
    EXPECT_EQ(b4[0], 0.5);

    // Order 0 (the spline of a two-point polyline).
    Matrice vuota(0, 0);
    double det0 = 0;
    EXPECT_EQ(vuota.DecomposeNS(&det0), 1);
    EXPECT_EQ(det0, 1.0);
    Vettore nulla;
    EXPECT_TRUE(vuota.SolveNS(nulla));
    EXPECT_EQ(nulla.Dim(), 0);
    EXPECT_EQ(vuota.ProdottoDiagonale(), 0.0);
}

TEST(MatriceLU, PivotExchangesRows)
{
    Matrice a = M({{0, 1}, {1, 0}});
    Vettore b = V({5, 6});
    int ok = -1;
    const Lista<TPoint> scambi = a.Pivot(ok, &b);
    ASSERT_EQ(scambi.count, 1);
    EXPECT_EQ(scambi[0], TPoint(0, 1));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(a.ToDoubleP(), (Righe{{1, 0}, {0, 1}}));
    EXPECT_EQ(b.val, (std::vector<double>{6, 5}));

    Matrice c = M({{0, 0}, {0, 1}});
    ok = -1;
    EXPECT_EQ(c.Pivot(ok, nullptr).count, 0);
    EXPECT_EQ(ok, 1) << "no exchange leaves ok at 1";
}

TEST(MatriceLU, SolveGaussLeavesTheRightHandSide)
{
    Matrice a = M({{2, 1, 1}, {4, 3, 3}, {8, 7, 9}});
    const Vettore b = V({7, 19, 49});
    const Vettore x = a.SolveGauss(b);
    EXPECT_EQ(x.val, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(b.val, (std::vector<double>{7, 19, 49}));
}

// The banded solve of the spline system must give the very values of the dense LU.
TEST(Tridiagonale, MatchesDenseLUOnRandomDominantSystems)
{
    std::mt19937 gen(20240611);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int n : {1, 2, 3, 4, 10, 57, 200}) {
        Vettore sotto(n), diag(n), sopra(n), b(n);
        Matrice A(n, n);
        for (int i = 0; i < n; ++i) {
            sotto[i] = i > 0 ? u(gen) : 0.0;
            sopra[i] = i + 1 < n ? u(gen) : 0.0;
            diag[i] = (2.5 + u(gen)) * (u(gen) < 0 ? -1 : 1);
            b[i] = 10 * u(gen);
            A[i][i] = diag[i];
            if (i > 0) A[i][i - 1] = sotto[i];
            if (i + 1 < n) A[i][i + 1] = sopra[i];
        }
        Vettore denso = b;
        ASSERT_EQ(A.DecomposeNS(), 1);
        ASSERT_TRUE(A.SolveNS(denso));
        Vettore banda = b;
        ASSERT_TRUE(RisolviTridiagonale(sotto, diag, sopra, banda)) << "n " << n;
        EXPECT_EQ(banda.val, denso.val) << "n " << n;
    }
}

TEST(Tridiagonale, ZeroPivotIsReportedAndLeavesB)
{
    struct Caso {
        const char* nome;
        std::vector<double> sotto, diag, sopra;
    };
    const std::vector<Caso> casi = {
        {"first pivot", {0, 1, 1}, {0, 2, 2}, {1, 1, 0}},
        {"middle pivot", {0, 1, 1}, {1, 1, 2}, {1, 1, 0}},
        {"last pivot", {0, 1}, {1, 1}, {1, 0}},
    };
    for (const Caso& k : casi) {
        const int n = static_cast<int>(k.diag.size());
        Matrice A(n, n);
        for (int i = 0; i < n; ++i) {
            A[i][i] = k.diag[i];
            if (i > 0) A[i][i - 1] = k.sotto[i];
            if (i + 1 < n) A[i][i + 1] = k.sopra[i];
        }
        Vettore denso(n, 1.0);
        const bool densoOk = A.DecomposeNS() == 1 && A.SolveNS(denso);
        EXPECT_FALSE(densoOk) << k.nome;
        Vettore b(n, 1.0);
        EXPECT_FALSE(RisolviTridiagonale(V(k.sotto), V(k.diag), V(k.sopra), b)) << k.nome;
        EXPECT_EQ(b.val, std::vector<double>(static_cast<size_t>(n), 1.0)) << k.nome;
    }
    Vettore corto(2, 1.0);
    EXPECT_FALSE(RisolviTridiagonale(V({0, 1, 1}), V({2, 2, 2}), V({1, 1, 0}), corto)) << "b shorter than the system";
    Vettore nulla;
    EXPECT_TRUE(RisolviTridiagonale(Vettore(), Vettore(), Vettore(), nulla)) << "order 0";
}
