#include "linalg/U_Matrice.h"

#include "MatriciProva.h"

#include "platform/U_Diagnostica.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace linalgtest;

TEST(MatriceModifica, BadIndicesAreReportedAndChangeNothing)
{
    RecordingDiagnostics diag;
    Matrice a = M({{1, 2}, {3, 4}});
    a.DeleteRow(2);
    a.DeleteCol(-1);
    a.AddFromSubMatrix(1, 1, M({{1, 1}, {1, 1}}));
    EXPECT_EQ(diag.reports, (std::vector<std::string>{"Matrix - Errore riga", "Matrix - Errore colonna",
                                                       "Errore Somma Matrici"}));
    EXPECT_EQ(a.ToDoubleP(), (Righe{{1, 2}, {3, 4}}));
    a.AddFromSubMatrix(1, 1, M({{10}}));
    EXPECT_EQ(a.ToDoubleP(), (Righe{{1, 2}, {3, 14}}));
}

TEST(MatriceModifica, DeletingRowsAndColumns)
{
    Matrice a = M({{1, 2, 3}, {4, 5, 6}});
    a.DeleteCol(0);
    EXPECT_EQ(a.ToDoubleP(), (Righe{{2, 3}, {5, 6}}));
    EXPECT_EQ(a.nc, 2);

    Matrice b = M({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    const int idx[] = {0, 2};
    b.ToSubMatrix(2, idx);
    EXPECT_EQ(b.ToDoubleP(), (Righe{{5}}));

    Matrice uguali = M({{1, 2}, {3, 4}, {1, 2}, {1, 2.5}});
    EXPECT_EQ(uguali.EliminaRigheUguali(1e-9), 1);
    EXPECT_EQ(uguali.ToDoubleP(), (Righe{{1, 2}, {3, 4}, {1, 2.5}}));

    Matrice nulle = M({{0, 0}, {1, 0}, {0, 0}});
    EXPECT_EQ(nulle.EliminaRigheNulle(0), 2);
    EXPECT_EQ(nulle.ToDoubleP(), (Righe{{1, 0}}));

    Matrice tutte = M({{0, 0}});
    EXPECT_EQ(tutte.EliminaRigheNulle(0), 1);
    EXPECT_EQ(tutte.nr, 0);
    EXPECT_EQ(tutte.nc, 2) << "deleting every row keeps the column count";
}

TEST(MatriceModifica, WritingRowsColumnsAndBlocks)
{
    Matrice uni = M({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    const int g[] = {1};
    uni.Set1Diagonal(1, g, nullptr);
    EXPECT_EQ(uni.ToDoubleP(), (Righe{{1, 0, 1}, {0, 1, 0}, {1, 0, 1}}));

    Matrice ins = M({{1, 2}, {3, 4}});
    ins.InsertCol(1, nullptr);
    EXPECT_EQ(ins.ToDoubleP(), (Righe{{1, 0, 2}, {3, 0, 4}}));
    const Vettore col = V({8, 9});
    ins.InsertCol(3, &col);
    EXPECT_EQ(ins.ToDoubleP(), (Righe{{1, 0, 2, 8}, {3, 0, 4, 9}}));

    Matrice vuota;
    vuota.AddRow(4, V({1, 2, 3}));
    EXPECT_EQ(vuota.nr, 5);
    EXPECT_EQ(vuota.nc, 3);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(vuota[i], nullptr) << "row " << i << " stays absent";
    EXPECT_EQ(vuota.Row(4).val, (std::vector<double>{1, 2, 3}));
    vuota.AddToRow(1, V({5, 5, 5}));
    EXPECT_EQ(vuota.Row(1).val, (std::vector<double>{5, 5, 5})) << "an absent row is created first";

    Matrice blocco(3, 3);
    blocco.AddSubMatrix(1, 1, M({{1, 2}, {3, 4}}));
    blocco.SommaTrasposta(1, 1, M({{1, 2}, {3, 4}}));
    EXPECT_EQ(blocco.ToDoubleP(), (Righe{{0, 0, 0}, {0, 2, 5}, {0, 5, 8}}));

    const Matrice m = M({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    EXPECT_EQ(m.Partizione(2, 2, 1, 0).ToDoubleP(), (Righe{{4, 5}, {7, 8}}));
    EXPECT_EQ(m.Minore(1, 1).ToDoubleP(), (Righe{{1, 3}, {7, 9}}));
    EXPECT_EQ(m.Col(2).val, (std::vector<double>{3, 6, 9}));
    Vettore tutto;
    m.ToVettore(tutto);
    EXPECT_EQ(tutto.val, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    Matrice riempita(2, 2);
    riempita << V({1, 2, 3, 4, 5});
    EXPECT_EQ(riempita.ToDoubleP(), (Righe{{1, 2}, {3, 4}}));

    Matrice r = M({{1, 2}, {3, 4}});
    r.RowColMultiply(0, 10);
    EXPECT_EQ(r.ToDoubleP(), (Righe{{10, 20}, {30, 4}})) << "the corner is scaled once";
}

TEST(MatriceModifica, Assembly)
{
    const Matrice E = M({{1, 2}, {2, 3}});
    const int map[] = {5, 3};
    Matrice banda(6, 3);
    banda.SetBandata();
    banda.Assembla(E, map, nullptr);
    EXPECT_EQ(banda[5][0], 1);
    EXPECT_EQ(banda[3][2], 2);
    EXPECT_EQ(banda[3][0], 3);
    EXPECT_EQ(banda.NotBandata()[5][3], 2) << "the lower triangle follows by symmetry";

    int attivi[6] = {1, 1, 1, 1, 1, 0};
    Matrice parziale(6, 3);
    parziale.SetBandata();
    parziale.Assembla(E, map, attivi);
    EXPECT_EQ(parziale[3][0], 3);
    EXPECT_EQ(parziale[3][2], 0) << "global 5 is not active";
    EXPECT_EQ(parziale[5][0], 0);

    Matrice piena(6, 6);
    piena.Assembla(E, map, nullptr);
    EXPECT_EQ(piena[5][5], 1);
    EXPECT_EQ(piena[5][3], 2);
    EXPECT_EQ(piena[3][5], 2);
    EXPECT_EQ(piena[3][3], 3);

    const int conSalto[] = {-1, 0};
    Matrice rett(2, 2);
    rett.AssemblaRett(E, conSalto);
    EXPECT_EQ(rett.ToDoubleP(), (Righe{{2, 3}, {0, 0}}));

    RecordingDiagnostics diag;
    Matrice stretta(6, 2);
    stretta.SetBandata();
    stretta.Assembla(E, map, nullptr);
    EXPECT_EQ(diag.reports.size(), 1u) << "a place beyond the stored band is reported, not written";
    EXPECT_EQ(stretta[3][0], 3);
}
