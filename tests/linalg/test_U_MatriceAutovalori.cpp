#include "linalg/U_Matrice.h"

#include "MatriciProva.h"

#include "platform/U_Diagnostica.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace linalgtest;

namespace {
void Vicine(const Matrice& a, const Righe& b, double tol)
{
    ASSERT_EQ(a.nr, static_cast<int>(b.size()));
    for (int i = 0; i < a.nr; ++i)
        for (int j = 0; j < a.nc; ++j) EXPECT_NEAR(a[i][j], b[i][j], tol) << i << "," << j;
}

// K phi = lambda M phi for every pair.
void Autocoppie(const Matrice& K, const Matrice& Mm, const Matrice& Phi, const Vettore& lambda, double tol)
{
    for (int j = 0; j < lambda.Dim(); ++j) {
        const Vettore phi = Phi.Col(j);
        const Vettore r = K * phi - (Mm * phi) * lambda[j];
        EXPECT_LT(r.Norm(), tol) << "pair " << j;
    }
}
} // namespace

TEST(Autovalori, JacobiOnDiagonalMatrices)
{
    const Matrice K = M({{2, 0}, {0, 8}}), I = M({{1, 0}, {0, 1}});
    Vettore lambda;
    Matrice phi = K.Autovettori(I, lambda, 0);
    EXPECT_EQ(lambda.val, (std::vector<double>{2, 8}));
    Vicine(phi, {{1, 0}, {0, 1}}, 0);

    phi = K.Autovettori(I, lambda, 2);
    EXPECT_EQ(lambda.val, (std::vector<double>{8, 2})) << "descending";
    Vicine(phi, {{0, 1}, {1, 0}}, 0);
}

TEST(Autovalori, JacobiOneRotation)
{
    const Matrice K = M({{2, 1}, {1, 2}}), I = M({{1, 0}, {0, 1}});
    Vettore lambda;
    Matrice T;
    const Matrice phi = K.Autovettori(I, lambda, 0, &T);
    EXPECT_NEAR(lambda[0], 3, 1e-15);
    EXPECT_NEAR(lambda[1], 1, 1e-15);
    const double s = 1 / std::sqrt(2.0);
    Vicine(phi, {{s, -s}, {s, s}}, 1e-15);
    Vicine(T, {{1, -1}, {1, 1}}, 0);
}

TEST(Autovalori, JacobiGeneralisedProblem)
{
    const Matrice K = M({{6, -2, 0}, {-2, 4, -1}, {0, -1, 3}});
    const Matrice Mm = M({{2, 0.5, 0}, {0.5, 2, 0.2}, {0, 0.2, 1}});
    Vettore lambda;
    const Matrice phi = K.Autovettori(Mm, lambda, 1);
    ASSERT_EQ(lambda.Dim(), 3);
    EXPECT_LT(lambda[0], lambda[1]);
    EXPECT_LT(lambda[1], lambda[2]);
    Autocoppie(K, Mm, phi, lambda, 1e-9);
    // The vectors are M-normalised.
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(phi.Col(j).Norm(Mm), 1.0, 1e-12);

    // Proportional K and M in a pair (every rotation coefficient 0) give no NaN, K = 0 included.
    struct Caso {
        const char* nome;
        Righe K;
        double lambda;
    };
    for (const Caso& k : {Caso{"K = M", {{2, 1}, {1, 2}}, 1.0}, Caso{"K = 0", {{0, 0}, {0, 0}}, 0.0}}) {
        const Matrice Kp = M(k.K), Mp = M({{2, 1}, {1, 2}});
        const Matrice phiP = Kp.Autovettori(Mp, lambda, 0);
        ASSERT_EQ(lambda.Dim(), 2) << k.nome;
        for (int j = 0; j < 2; ++j) {
            EXPECT_NEAR(lambda[j], k.lambda, 1e-12) << k.nome;
            EXPECT_NEAR(phiP.Col(j).Norm(Mp), 1.0, 1e-12) << k.nome << ": M-normalised";
        }
        Autocoppie(Kp, Mp, phiP, lambda, 1e-12);
    }
}

TEST(Autovalori, InverseIteration)
{
    const Matrice K = M({{6, -2, 0}, {-2, 4, -1}, {0, -1, 3}});
    const Matrice I = M({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    Vettore lambda;
    const Matrice phi = K.AutovettoriNS(I, lambda, 0);
    Vettore atteso;
    K.Autovettori(I, atteso, 1);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(lambda[j], atteso[j], 1e-6) << "smallest first";
    Autocoppie(K, I, phi, lambda, 1e-3);
}

TEST(Autovalori, InverseIterationRetriesWithALowerShift)
{
    // Eigenvalues 1 and -1: the iteration without shift never settles; a shift of -10 does.
    const Matrice K = M({{1, 0}, {0, -1}}), I = M({{1, 0}, {0, 1}});
    Vettore lambda;
    K.AutovettoriNS(I, lambda, 0);
    EXPECT_NEAR(lambda[0], -1, 1e-6);
    EXPECT_NEAR(lambda[1], 1, 1e-6);
}

TEST(Autovalori, InverseIterationGivesUpAfterBoundedRetries)
{
    RecordingDiagnostics diag;
    const Matrice K = M({{1, 0}, {0, 1}}), zero(2, 2);
    Vettore lambda;
    const Matrice phi = K.AutovettoriNS(zero, lambda, 0);
    EXPECT_EQ(diag.reports.size(), 2u) << "one report per pair that never converges";
    EXPECT_EQ(lambda.val, (std::vector<double>{0, 0}));
    Vicine(phi, {{0, 0}, {0, 0}}, 0);
}

TEST(Autovalori, HelpersAndRotations)
{
    Vettore lambda = V({5e-9, -1});
    Matrice phi = M({{1, 2}, {3, 4}});
    M({{0}}).RiordinoAutovalori(lambda, phi, 1);
    EXPECT_EQ(lambda.val, (std::vector<double>{-1, 0}));
    Vicine(phi, {{2, 1}, {4, 3}}, 0);

    const Matrice I = M({{1, 0}, {0, 1}});
    Vettore x = V({1, 2});
    I.Ortogonalizzazione(I, I, x, 1);
    EXPECT_EQ(x.val, (std::vector<double>{0, 2}));

    // Ruota gives P^T A P with P the identity with a at (p, q) and g at (q, p).
    Matrice A = M({{2, 1, 0}, {1, 3, 1}, {0, 1, 4}});
    Matrice P = M({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    P[0][2] = 0.5;
    P[2][0] = -0.25;
    const Matrice atteso = P.Trasposta() * A * P;
    A.Ruota(0, 2, 0.5, -0.25);
    EXPECT_EQ(A && atteso, 1);

    Matrice r(3, 3);
    r.SetMatriceRotazione(0, 2, 0.5, -0.25);
    EXPECT_EQ(r.IsDiagonale(), 1);
    EXPECT_EQ(r[0][2], 0.5);
    EXPECT_EQ(r[2][0], -0.25);
    EXPECT_EQ(r[1][1], 1);
}

TEST(Autovalori, DeterminantSearchStaysBelowTheFirstRoot)
{
    // det(K - lambda I) of diag(2.3, 5) changes sign at 2.3: the search closes in on it.
    const Matrice K = M({{2.3, 0, 0}, {0, 5, 0}, {0, 0, 9}});
    const Matrice I = M({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    const Matrice R = K.AutovettoriNSNew(I);
    EXPECT_NEAR(R[0][0], 0.0, 1e-5) << "K - lambda I at the last lambda: lambda near 2.3";
}
