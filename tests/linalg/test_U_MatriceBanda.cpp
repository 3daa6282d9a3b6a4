#include "linalg/U_Matrice.h"

#include "MatriciProva.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace linalgtest;

namespace {
Matrice Banda(const Righe& r)
{
    Matrice m = M(r);
    m.SetBandata();
    return m;
}

} // namespace

TEST(MatriceBanda, LdltOfOrderTwo)
{
    Matrice a = Banda({{4, 2}, {3, 0}});
    a.DecomposizioneMatrice(0);
    EXPECT_EQ(a.ToDoubleP(), (Righe{{4, 0.5}, {2, 0}}));
    double b[] = {2, 1};
    double energia = -1;
    a.Solve(b, &energia);
    EXPECT_EQ(b[0], 0.5);
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(energia, 1);
}

TEST(MatriceBanda, ZeroPivotRowIsSkipped)
{
    Matrice a = Banda({{0, 1}, {2, 0}});
    a.DecomposizioneMatrice(0);
    EXPECT_EQ(a.ToDoubleP(), (Righe{{0, 1}, {2, 0}})) << "row 0 is left unreduced";
    double b[] = {7, 4};
    double energia = 0;
    a.Solve(b, &energia);
    EXPECT_EQ(b[0], 7) << "a zero pivot keeps its value";
    EXPECT_EQ(b[1], 2);
}

// The band LDLT solution agrees with the dense LU solution of the same symmetric matrix.
TEST(MatriceBanda, AgreesWithTheDenseSolver)
{
    std::mt19937 gen(77);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const int n = 9, w = 3;
    Matrice banda(n, w);
    banda.SetBandata();
    for (int i = 0; i < n; ++i) {
        banda[i][0] = 6 + u(gen);
        for (int j = 1; j < w; ++j) banda[i][j] = i + j < n ? u(gen) : 0.0;
    }
    Matrice densa = banda.NotBandata();
    Vettore b(n);
    for (int i = 0; i < n; ++i) b[i] = 5 * u(gen);

    Vettore xd = b;
    ASSERT_EQ(densa.DecomposeNS(), 1);
    ASSERT_TRUE(densa.SolveNS(xd));
    Vettore xb = b;
    banda.DecomposizioneMatrice(0);
    double energia = 0;
    banda.Solve(xb, &energia);   // band flag: the LDLT path
    for (int i = 0; i < n; ++i) EXPECT_NEAR(xb[i], xd[i], 1e-13) << i;
    EXPECT_NEAR(energia, b * xd, 1e-12) << "the energy is b.x";
}

TEST(MatriceBanda, InverseAndDiagonalSolution)
{
    int ok = -1;
    EXPECT_EQ(M({{2, 0}, {0, 4}}).Inversa(&ok).ToDoubleP(), (Righe{{0.5, 0}, {0, 0.25}}));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(M({{0, 1}, {1, 0}}).Inversa(&ok).ToDoubleP(), (Righe{{0, 0}, {0, 0}}));
    EXPECT_EQ(ok, 0);

    const Matrice a = M({{4, -2, 1}, {-2, 4, -2}, {1, -2, 4}});
    const Matrice p = a * a.Inversa(&ok);
    ASSERT_EQ(ok, 1);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(p[i][j], i == j ? 1 : 0, 1e-15);

    // The relative test judges a matrix like any of its scaled copies.
    struct Caso {
        const char* nome;
        Righe A;
        int assoluto, relativo;
    };
    const std::vector<Caso> casi = {
        {"tiny but regular", {{1e-14, 0}, {0, 1e-14}}, 0, 1},
        {"singular at the precision of the data", {{1e6, 1e6}, {1e6, 1e6 + 1e-6}}, 1, 0},
        {"regular", {{1e6, 1e6}, {1e6, 1e6 + 1}}, 1, 1},
        {"exactly singular", {{1, 2}, {2, 4}}, 0, 0},
        {"zero row", {{1, 2}, {0, 0}}, 0, 0},
    };
    for (const Caso& k : casi) {
        const Matrice a = M(k.A);
        a.Inversa(&ok);
        EXPECT_EQ(ok, k.assoluto) << k.nome;
        const Matrice r = a.InversaRelativa(1e-12, &ok);
        EXPECT_EQ(ok, k.relativo) << k.nome;
        if (ok) {
            const Matrice p = a * r;
            EXPECT_NEAR(p[0][0], 1, 1e-6) << k.nome;
            EXPECT_NEAR(p[1][0], 0, 1e-6) << k.nome;
        }
    }

    Matrice d = M({{2, 0}, {0, 0}});
    Vettore b = V({4, 5});
    d.SolveDiagonal(b);
    EXPECT_EQ(b.val, (std::vector<double>{2, 5})) << "a zero diagonal leaves its entry";
}

TEST(MatriceBanda, DeterminantLineChoice)
{
    struct Caso {
        const char* nome;
        Righe A;
        int linea, colonna;
        double det;
    };
    const std::vector<Caso> casi = {
        {"row with most zeros; column 0 only as many", {{1, 2, 3}, {0, 4, 5}, {0, 0, 6}}, 2, 0, 24},
        {"column with more zeros", {{0, 1, 2}, {0, 3, 4}, {5, 6, 7}}, 0, 1, -10},
        {"no zeros: row 0", {{2, 1, 1}, {1, 3, 2}, {1, 0.5, 4}}, 0, 0, 2 * 11 - 1 * 2 + 1 * (0.5 - 3)},
        {"4x4", {{1, 2, 0, 1}, {1, 3, 3, 1}, {2, 5, 5, 3}, {0, 3, 13, 6}}, 0, 0, 8},
    };
    for (const Caso& k : casi) {
        const Matrice a = M(k.A);
        int colonna = -1;
        if (k.A.size() == 3) {
            EXPECT_EQ(a.ContaZeriRigaColonna(colonna), k.linea) << k.nome;
            EXPECT_EQ(colonna, k.colonna) << k.nome;
        }
        EXPECT_DOUBLE_EQ(a.Determinante(-1, -1), k.det) << k.nome;
        for (int r = 0; r < a.nr; ++r) EXPECT_DOUBLE_EQ(a.Determinante(0, r), k.det) << k.nome << " row " << r;
        for (int c = 0; c < a.nr; ++c) EXPECT_DOUBLE_EQ(a.Determinante(1, c), k.det) << k.nome << " col " << c;
    }
    EXPECT_EQ(M({{1, 2}, {3, 4}}).Determinante(), -2);
    EXPECT_EQ(M({{5}}).Determinante(), 5);
    EXPECT_EQ(M({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}).Determinante(7, 0), 0) << "unknown mode";
}

TEST(MatriceBanda, StaticCondensation)
{
    // Partitioned: the unknowns from m on are kept.
    Vettore fc;
    const Vettore f = V({1, 1});
    const Matrice c = M({{2, 1}, {1, 2}}).CondensazioneStaticaCas(1, &f, &fc);
    EXPECT_EQ(c.ToDoubleP(), (Righe{{1.5}}));
    EXPECT_EQ(fc.val, (std::vector<double>{0.5}));

    // In place: the unknowns from m on are condensed away (Schur complement on the leading block).
    Matrice a = M({{4, 1, 2}, {1, 3, 1}, {2, 1, 5}});
    a.CondensazioneStatica(2);
    ASSERT_EQ(a.nr, 2);
    const Righe schur = {{3.2, 0.6}, {0.6, 2.8}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) EXPECT_NEAR(a[i][j], schur[i][j], 1e-15);

    // By elimination of listed unknowns, removed or zeroed.
    Matrice r = M({{4, 1, 2}, {1, 3, 1}, {2, 1, 5}});
    double carichi[] = {1, 2, 3};
    int lista[] = {2};
    r.CondensazioneStatica(1, lista, carichi, 1);
    ASSERT_EQ(r.nr, 2);
    ASSERT_EQ(r.nc, 2);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) EXPECT_NEAR(r[i][j], schur[i][j], 1e-15);
    EXPECT_NEAR(carichi[0], -0.2, 1e-15);
    EXPECT_NEAR(carichi[1], 1.4, 1e-15);

    Matrice z = M({{4, 1, 2}, {1, 3, 1}, {2, 1, 5}});
    double f2[] = {1, 2, 3};
    z.CondensazioneStatica(1, lista, f2, 0);
    EXPECT_EQ(z.nr, 3);
    EXPECT_EQ(z.Row(2).val, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(z.Col(2).val, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(f2[2], 0);
}
