#include "linalg/U_Matrice.h"

#include "MatriciProva.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace linalgtest;

namespace {
Righe Valori(const Matrice& m) { return m.ToDoubleP(); }

// Counts agree with the storage.
void Coerente(const Matrice& m)
{
    ASSERT_GE(static_cast<int>(m.righe.size()), m.nr);
    for (int i = 0; i < m.nr; ++i) {
        if (!m.righe[i].empty()) {
            ASSERT_GE(static_cast<int>(m.righe[i].size()), m.nc) << "row " << i;
        }
    }
}
} // namespace

TEST(Matrice, EmptyAndRowlessMatrices)
{
    Matrice vuota(0, 0);
    EXPECT_EQ(vuota.Null(), 1);
    EXPECT_EQ(vuota.Diagonal().Dim(), 0);
    EXPECT_EQ((vuota * Vettore()).Dim(), 0);
    int k = 5;
    EXPECT_EQ(vuota.VMassimoDiag(&k), 0.0);
    EXPECT_EQ(k, -1);

    Matrice senzaColonne(3, 0);
    EXPECT_EQ(senzaColonne.Null(), 0);
    EXPECT_EQ(senzaColonne[1], nullptr);
    senzaColonne.Azzera(0);   // absent rows are skipped
    Coerente(senzaColonne);
}

TEST(Matrice, DiagonalQueriesAndZeroCounts)
{
    int k = 5;
    EXPECT_EQ(M({{0, 1}, {1, 0}}).VMassimoDiag(&k), 0.0);
    EXPECT_EQ(k, -1) << "an all-zero diagonal";
    EXPECT_EQ(M({{-3, 0, 0}, {0, 3, 0}, {0, 0, 1}}).VMassimoDiag(&k), 3.0);
    EXPECT_EQ(k, 0) << "ties keep the first";

    int total = 0;
    const Matrice z = M({{0, 2}, {0, 0}});
    EXPECT_EQ(z.ContaZeri(total), 1) << "counts the entries that are not 0";
    EXPECT_EQ(total, 4);
    EXPECT_DOUBLE_EQ(z.PercentualeZeri(), 0.25);

    Matrice d = M({{2, 0}, {0, 3}});
    EXPECT_EQ(d.Diagonale(), 1);
    EXPECT_EQ(d.IsDiagonale(), 1);
    EXPECT_EQ(M({{2, 1e-30}, {0, 3}}).Diagonale(), 0);
    EXPECT_EQ(M({{2, 0, 0}, {0, 3, 0}}).Diagonale(), 0) << "not square";
    EXPECT_EQ(M({{1e-5, 0}, {0, 1}}).DiagonalPositiva(), 0) << "the bound is strict";
    EXPECT_EQ(M({{2e-5, 0}, {0, 1}}).DiagonalPositiva(), 1);
}

TEST(Matrice, ResizeKeepsEveryValueInPlace)
{
    Matrice m = M({{1, 2}, {3, 4}, {5, 6}});
    m.Resize(2, 3);
    EXPECT_EQ(Valori(m), (Righe{{1, 2, 0}, {3, 4, 0}}));
    m.Resize(4, 3);
    EXPECT_EQ(Valori(m), (Righe{{1, 2, 0}, {3, 4, 0}, {0, 0, 0}, {0, 0, 0}}));
    Coerente(m);
    m.Resize(4, 1);
    EXPECT_EQ(Valori(m), (Righe{{1}, {3}, {0}, {0}}));
    Coerente(m);
}

TEST(Matrice, ProductsByStorageMode)
{
    Matrice piena = M({{1, 2}, {3, 4}});
    EXPECT_EQ((piena * V({1, 1})).val, (std::vector<double>{3, 7}));

    // Band storage of order 3 with two diagonals: rows (4, 1), (5, 2), (6, x).
    Matrice banda = M({{4, 1}, {5, 2}, {6, 1e300}});
    banda.SetBandata();
    EXPECT_EQ((banda * V({1, 1, 1})).val, (std::vector<double>{5, 8, 8})) << "x is never read";
    EXPECT_EQ(banda.SumRows(0).val, (std::vector<double>{5, 8, 8}));
    EXPECT_EQ(Valori(banda.NotBandata()), (Righe{{4, 1, 0}, {1, 5, 2}, {0, 2, 6}}));

    Matrice diag = M({{2, 9}, {9, 3}});
    diag.SetDiagonal(1);
    EXPECT_EQ((diag * V({1, 1, 5})).val, (std::vector<double>{2, 3, 5})) << "a copy of v scaled on the diagonal";
}

TEST(Matrice, RotationConstructors)
{
    const Matrice r(2, 2, M_PI / 2);
    EXPECT_NEAR(r[0][0], 0, 1e-15);
    EXPECT_NEAR(r[0][1], 1, 1e-15);
    EXPECT_NEAR(r[1][0], -1, 1e-15);
    EXPECT_NEAR(r[1][1], 0, 1e-15);

    // Rz(c) Ry(b) Rx(a) is orthonormal; with a = b = 0 it is the rotation about z.
    const Matrice z(0.0, 0.0, M_PI / 2);
    const Righe atteso = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(z[i][j], atteso[i][j], 1e-15) << i << "," << j;
    const Matrice g(0.3, -0.7, 1.1);
    const Matrice gtg = g ^ g;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(gtg[i][j], i == j ? 1.0 : 0.0, 1e-15);

    const double a0[] = {1, 2, 3}, a1[] = {4, 5, 6};
    const double* piana[] = {a0, a1};
    EXPECT_EQ(Valori(Matrice(piana, 2, 3)), (Righe{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(Valori(Matrice(piana, 2, 3, 0)), (Righe{{1, 4}, {2, 5}, {3, 6}}));
}
