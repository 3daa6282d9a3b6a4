#include "polygons/U_Polilinea.h"

#include "tests/polygons/Aiuti.h"

#include <gtest/gtest.h>

#include <vector>

using aiuti::AttesiPunti;
using aiuti::Da;

TEST(PolilineaUnione, KindOfJoin)
{
    const cPolilinea A = Da({{0, 0}, {1, 0}});
    const cPolilinea B = Da({{1, 0}, {2, 0}});
    const cPolilinea Binv = Da({{2, 0}, {1, 0}});
    EXPECT_EQ(A.Consecutive(B), 1);
    EXPECT_EQ(A.Consecutive(Binv), 2);
    EXPECT_EQ(B.Consecutive(A), 4);
    EXPECT_EQ(A.Consecutive(A), 3) << "an open polyline with itself: the first points coincide";
    const cPolilinea chiusa = Da({{0, 0}, {1, 0}, {1, 1}, {0, 0}});
    EXPECT_EQ(chiusa.Consecutive(chiusa), 4);
    EXPECT_EQ(A.Consecutive(Da({{5, 5}, {6, 6}})), 0);
    EXPECT_EQ(A.Consecutive(cPolilinea()), 0);
}

TEST(PolilineaUnione, JoiningTwoPolylines)
{
    struct Caso {
        cPolilinea a;
        cPolilinea b;
        int risultato;
        std::vector<cPointR> atteso;
    };
    const std::vector<Caso> casi = {
        {Da({{0, 0}, {1, 0}}), Da({{1, 0}, {2, 0}}), 3, {{0, 0}, {1, 0}, {2, 0}}},                 // 1
        {Da({{0, 0}, {1, 0}}), Da({{2, 0}, {1, 0}}), 3, {{0, 0}, {1, 0}, {2, 0}}},                 // 2
        {Da({{1, 0}, {2, 0}}), Da({{1, 0}, {0, 0}}), 3, {{0, 0}, {1, 0}, {2, 0}}},                 // 3
        {Da({{1, 0}, {2, 0}}), Da({{-1, 0}, {0, 0}, {1, 0}}), 4, {{-1, 0}, {0, 0}, {1, 0}, {2, 0}}},  // 4
        // A point of the other that is already in this polyline is dropped, not only the end.
        {Da({{0, 0}, {1, 0}, {1, 1}}), Da({{1, 1}, {0, 0}, {2, 2}}), 4, {{0, 0}, {1, 0}, {1, 1}, {2, 2}}},
        {Da({{0, 0}, {1, 0}}), Da({{5, 0}, {6, 0}}), 0, {{0, 0}, {1, 0}}},
    };
    for (const Caso& c : casi) {
        cPolilinea a = c.a;
        EXPECT_EQ(a.Unisci(c.b), c.risultato);
        ASSERT_EQ(a.NPoint(), static_cast<int>(c.atteso.size()));
        for (int i = 0; i < a.NPoint(); ++i)
            EXPECT_TRUE(a[i] == c.atteso[static_cast<size_t>(i)]) << "point " << i;
    }
}

TEST(PolilineaUnione, ChainOfAList)
{
    const std::vector<cPolilinea> pezzi = {Da({{1, 0}, {2, 0}}), Da({{0, 0}, {1, 0}}), Da({{3, 0}, {2, 0}})};
    int tutti = -1;
    const cPolilinea catena = Unisci(pezzi.data(), 3, &tutti);
    EXPECT_EQ(tutti, 1);
    AttesiPunti(catena, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    std::vector<cPolilinea> conIsola = pezzi;
    conIsola.push_back(Da({{9, 9}, {8, 8}}));
    EXPECT_EQ(Unisci(conIsola.data(), 4, &tutti).NPoint(), 4);
    EXPECT_EQ(tutti, 0);
    tutti = 7;
    EXPECT_EQ(Unisci(pezzi.data(), 0, &tutti).NPoint(), 0);
    EXPECT_EQ(tutti, 7) << "an empty list leaves the flag alone";
}

TEST(PolilineaUnione, SortingAList)
{
    std::vector<cPolilinea> l = {Da({{0, 0}, {1, 0}}), Da({{3, 0}, {2, 0}})};
    EXPECT_EQ(OrdinaPolilinee(2, l.data()), 0) << "a reversal alone is not a change of order";
    AttesiPunti(l[1], {{2, 0}, {3, 0}});
    std::vector<cPolilinea> m = {Da({{5, 0}, {6, 0}}), Da({{1, 1}, {0, 1}}), Da({{3, 0}, {4, 0}})};
    m[0].Selected(1);
    EXPECT_EQ(OrdinaPolilinee(3, m.data()), 1);
    EXPECT_EQ(m[0][0].x, 0.0);
    EXPECT_EQ(m[1][0].x, 3.0);
    EXPECT_EQ(m[2][0].x, 5.0);
    EXPECT_EQ(m[2].IsSelected(), 1) << "the selection travels with its polyline";
}

TEST(PolilineaUnione, UpdatingAList)
{
    std::vector<cPolilinea> l;
    cPolilinea p = Da({{2, 0}, {1, 0}, {0, 0}});
    EXPECT_EQ(AggiornaElencoPolilinee(0, l, p), 1);
    AttesiPunti(l[0], {{0, 0}, {2, 0}}) ;
    cPolilinea lungo = Da({{0, 0}, {1, 0}});
    EXPECT_EQ(AggiornaElencoPolilinee(1, l, lungo), 1) << "lies along the entry";
    cPolilinea coda = Da({{2, 0}, {3, 1}});
    EXPECT_EQ(AggiornaElencoPolilinee(1, l, coda), 1) << "extends the entry at its end";
    AttesiPunti(l[0], {{0, 0}, {2, 0}, {3, 1}});
    cPolilinea isola = Da({{7, 7}, {9, 9}});
    EXPECT_EQ(AggiornaElencoPolilinee(1, l, isola), 2);
    AttesiPunti(l[1], {{7, 7}, {9, 9}});
    cPolilinea punto = Da({{4, 4}, {4, 4}});
    EXPECT_EQ(AggiornaElencoPolilinee(2, l, punto), 2) << "fewer than two points";
}
