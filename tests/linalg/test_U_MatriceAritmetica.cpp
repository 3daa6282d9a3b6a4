#include "linalg/U_Matrice.h"

#include "MatriciProva.h"

#include "platform/U_Diagnostica.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace linalgtest;

TEST(MatriceAritmetica, SumsAndDifferences)
{
    RecordingDiagnostics diag;
    const Matrice a = M({{1, 2}, {3, 4}});
    const Matrice uno = M({{10}});
    EXPECT_EQ((a + uno).ToDoubleP(), (Righe{{11, 2}, {3, 4}})) << "the smaller block goes top-left";
    EXPECT_TRUE(diag.reports.empty());
    EXPECT_EQ((uno + a).ToDoubleP(), (Righe{{10}})) << "a larger argument is refused";
    ASSERT_EQ(diag.reports.size(), 1u);
    EXPECT_EQ(diag.reports[0], "Matrici con dimensioni non compatibili\n Usare altro operatore");

    // Both diagonal: only the diagonal changes, the other places are those of the first operand.
    const Matrice s = M({{1, 5}, {5, 2}}, 1) + M({{3, 7}, {7, 4}}, 1);
    EXPECT_EQ(s.ToDoubleP(), (Righe{{4, 5}, {5, 6}}));
    EXPECT_EQ(s.IsDiagonale(), 1);

    const Matrice d = M({{2, 0}, {0, 3}}, 1) - M({{1, 1}, {1, 1}});
    EXPECT_EQ(d.ToDoubleP(), (Righe{{1, -1}, {-1, 2}}));
    EXPECT_EQ(d.IsDiagonale(), 0);

    Matrice vuota;
    vuota += a;
    EXPECT_EQ(vuota.ToDoubleP(), a.ToDoubleP()) << "an empty matrix becomes a copy";
    Matrice scalata = M({{2, 5}, {5, 3}}, 1) * 2.0;
    EXPECT_EQ(scalata.ToDoubleP(), (Righe{{4, 5}, {5, 6}})) << "a diagonal matrix scales its diagonal";
}

TEST(MatriceAritmetica, ComparisonsAndCopies)
{
    EXPECT_EQ(M({{0}}) && M({{1e-12}}), 1);
    EXPECT_EQ(M({{0}}) && M({{2e-12}}), 0);
    EXPECT_EQ(M({{1, 2}}) == M({{1, 2}}), 1);
    EXPECT_EQ(M({{1, 2}}) == M({{1}, {2}}), 0);

    Matrice a = M({{1, 2}, {3, 4}});
    Matrice b = a;
    b[0][0] = 9;
    EXPECT_EQ(a[0][0], 1) << "copies are deep";
    a = M({{7, 8, 9}});
    EXPECT_EQ(a.ToDoubleP(), (Righe{{7, 8, 9}})) << "assignment of another size";

    Matrice dentro(3, 3);
    dentro |= M({{1, 2}, {3, 4}});
    EXPECT_EQ(dentro.ToDoubleP(), (Righe{{1, 2, 0}, {3, 4, 0}, {0, 0, 0}}));
}

TEST(MatriceAritmetica, Products)
{
    const Matrice a = M({{1, 2}, {3, 4}});
    EXPECT_EQ((a * M({{5}, {6}})).ToDoubleP(), (Righe{{17}, {39}}));
    EXPECT_EQ((a ^ M({{1, 0}, {0, 1}})).ToDoubleP(), (Righe{{1, 3}, {2, 4}})) << "transposed product";
    EXPECT_EQ((a || V({1, 1})).val, (std::vector<double>{4, 6}));
    EXPECT_EQ(a.Trasposta().ToDoubleP(), (Righe{{1, 3}, {2, 4}}));

    EXPECT_EQ((V({1, 2}) ^ V({3, 4, 5})).ToDoubleP(), (Righe{{3, 4, 5}, {6, 8, 10}}));
    EXPECT_EQ(V({1, 2}).Derivata(V({0, 4})).ToDoubleP(), (Righe{{1e12, 0.25}, {1e12, 0.5}}));
    EXPECT_DOUBLE_EQ(V({1, 1}).Norm(M({{2, 0}, {0, 7}})), 3.0);

    const int first[] = {0, 1}, last[] = {0, 1};
    EXPECT_EQ(a.MatMultiply(M({{1, 1}, {1, 1}}), first, last).ToDoubleP(), (Righe{{1, 2}, {3, 4}}));

    const Matrice grande = M({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    EXPECT_EQ(grande.SubMultiply(M({{1, 0}, {0, 1}}), 1, 1, 0).ToDoubleP(), (Righe{{5, 6}, {8, 9}}));
    EXPECT_EQ(grande.SubMultiply(M({{0, 1}, {1, 0}}), 0, 0, 1).ToDoubleP(), (Righe{{4, 5}, {1, 2}}));
    double x[] = {1, 1, 1};
    grande.Mult(x);
    EXPECT_EQ(std::vector<double>(x, x + 3), (std::vector<double>{6, 15, 24}));
}

TEST(MatriceAritmetica, StructureAndSearches)
{
    EXPECT_EQ(M({{1, 1}, {1.000001, 1}}).Simmetrica(), 1);
    EXPECT_EQ(M({{0, 1}, {2, 3}}).Simmetrica(), 0);
    EXPECT_EQ(M({{1, 2, 3}}).Simmetrica(), 0) << "not square";

    const Matrice a = M({{1, 2}, {4, 3}});
    EXPECT_EQ(a.ParteSimmetrica().ToDoubleP(), (Righe{{1, 3}, {3, 3}}));
    EXPECT_EQ(a.ParteAntiSimmetrica().ToDoubleP(), (Righe{{0, -1}, {1, 0}}));
    EXPECT_EQ(a.Traccia(), 4);
    EXPECT_EQ(a.Deviatorica().ToDoubleP(), (Righe{{-1, 2}, {4, 1}}));
    EXPECT_EQ(a.Sferica().ToDoubleP(), (Righe{{2, 0}, {0, 2}}));

    int r = -5, c = -5;
    EXPECT_EQ(M({{-1, -2}}).VMassimoSgn(&r, &c), 0);
    EXPECT_EQ(r, -5) << "no positive entry: the place is not written";
    EXPECT_EQ(M({{1, -7}, {7, 2}}).VMassimo(&r, &c), 7);
    EXPECT_EQ(r, 0) << "ties keep the first in row order";
    EXPECT_EQ(c, 1);
    int k = 0;
    EXPECT_EQ(M({{3, 0}, {0, -1}}).VMinimoDiag(&k), 1);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(M({{1, 0, 1e-3}, {0, 1, 0}}).GetValoreRiga(0, 1e-6), 2) << "the diagonal is skipped";
    EXPECT_EQ(M({{1, 0, 0}, {0, 1, 0}}).GetValoreRiga(1, 1e-6), -1);
}
