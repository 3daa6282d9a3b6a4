#include "polygons/U_ListaPol.h"

#include "Aiuti.h"
#include "platform/U_Diagnostica.h"
#include "tests/model/RecordTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using aiuti::Punti;
using vstest::Stream;

cSegmento Seg(double x1, double y1, double x2, double y2) { return cSegmento(cPointR(x1, y1), cPointR(x2, y2)); }

using aiuti::ExpectLati;

using aiuti::ExpectPunti;

// ================================================================ polyline list
cPolilinea Linea(std::initializer_list<cPointR> p) { return aiuti::Da(p); }

TEST(ListaPolilinee, AddingJoinsAndCovers)
{
    ListaPolilinee l;
    cPolilinea a = Linea({{10, 0}, {0, 0}});
    EXPECT_EQ(l.AddCheck(a, 1), 1);
    aiuti::AttesiPunti(*l[0], {{0, 0}, {10, 0}});
    aiuti::AttesiPunti(a, {{0, 0}, {10, 0}});   // the argument itself is tidied
    cPolilinea b = Linea({{10, 0}, {20, 0}});
    EXPECT_EQ(l.AddCheck(b, 1), 1);
    aiuti::AttesiPunti(*l[0], {{0, 0}, {10, 0}, {20, 0}});
    cPolilinea c = Linea({{2, 0}, {5, 0}});
    EXPECT_EQ(l.AddCheck(c, 1), 1);
    cPolilinea d = Linea({{-5, 0}, {0, 0}, {10, 0}, {20, 0}, {30, 0}});
    EXPECT_EQ(l.AddCheck(d, 0), 1);   // covers the stored one: replaces it
    EXPECT_EQ(l[0]->NPoint(), 5);
    cPolilinea e = Linea({{0, 5}, {3, 7}});
    EXPECT_EQ(l.AddCheck(e, 1), 2);
    cPolilinea punto = Linea({{4, 4}, {4, 4}});
    EXPECT_EQ(l.AddCheck(punto, 1), 2);   // one point after tidying: not added

    EXPECT_EQ(l.Alloca(3), 3);
    EXPECT_EQ(l[0]->NPoint(), 0);
    l.AddGA(Linea({{1, 1}, {2, 2}}), 1);
    EXPECT_EQ(l[1]->NPoint(), 2);
    RecordingDiagnostics diag;
    l.AddGA(Linea({{1, 1}, {2, 2}}), 5);
    EXPECT_EQ(l.count, 3);
}

TEST(ListaPolilinee, OrderJoinPointsAndSides)
{
    ListaPolilinee l;
    for (double x : {5.0, 1.0, 3.0})
        l.Add(Linea({{x, 0}, {x + 1, 1}}));
    EXPECT_EQ(l.Ordina(), 1);
    EXPECT_EQ((*l[0])[0].x, 1.0);
    EXPECT_EQ((*l[1])[0].x, 3.0);
    EXPECT_EQ((*l[2])[0].x, 5.0);
    EXPECT_EQ(l.Ordina(), 0);

    ListaPolilinee u;
    u.Add(Linea({{0, 0}, {1, 0}}));
    u.Add(Linea({{5, 5}, {6, 6}}));
    u.Add(Linea({{2, 0}, {1, 0}}));
    u.Add(Linea({{2, 0}, {3, 1}}));
    EXPECT_EQ(u.Unisci(), 2);
    aiuti::AttesiPunti(*u[0], {{0, 0}, {1, 0}, {2, 0}, {3, 1}});
    ListaPolilinee una;
    una.Add(Linea({{0, 0}, {1, 0}}));
    una.Add(Linea({{1, 0}, {2, 0}}));
    EXPECT_EQ(una.Unisci(), 1);

    ListaPolilinee y;
    y.Add(Linea({{0, 0}, {2, 2}, {4, 0}}));
    y.Add(Linea({{0, 1}, {4, 1}}));
    y.Add(Linea({{1, -1}, {1, 5}}));
    ExpectPunti(y.Intersezioni(), {{1, 1}, {3, 1}});

    // The third polyline runs back along a side of the first.
    ListaPolilinee x;
    x.Add(Linea({{0, 0}, {2, 2}, {4, 0}}));
    x.Add(Linea({{0, 1}, {4, 1}}));
    x.Add(Linea({{4, 0}, {2, 2}}));
    ExpectPunti(x.Punti(1), {{0, 0}, {2, 2}, {4, 0}, {0, 1}, {4, 1}});
    EXPECT_EQ(x.Segmenti(0).count, 4);
    ExpectLati(x.Segmenti(1), {Seg(0, 0, 2, 2), Seg(2, 2, 4, 0), Seg(0, 1, 4, 1)});

    // The sides of one polyline.
    const ListaSeg s = Linea({{0, 0}, {1, 0}, {1, 1}}).Segmenti();
    ExpectLati(s, {Seg(0, 0, 1, 0), Seg(1, 0, 1, 1)});
    EXPECT_EQ(cPolilinea().Segmenti().count, 0);
}

TEST(ListaPolilinee, RecordRoundTripsAndRefusesDamage)
{
    ListaPolilinee l;
    l.Add(Linea({{1, 2}, {3, 4}}));
    l.Add(Linea({{5, 6}, {7, 8}, {9, 10}}));
    const vstest::Bytes b = vstest::Written(l);
    ASSERT_EQ(b.size(), 92u);
    EXPECT_EQ(vstest::I32At(b, 0), 2);
    EXPECT_EQ(vstest::I32At(b, 40), 3);

    ListaPolilinee letta;
    letta.Add(Linea({{0, 0}, {1, 1}}));
    letta.Add(Linea({{0, 0}, {1, 1}}));
    letta.Add(Linea({{0, 0}, {1, 1}}));
    Stream s(b);
    ASSERT_TRUE(letta.ReadFromFile(s.f()));
    EXPECT_EQ(letta.count, 2);
    EXPECT_EQ(vstest::Written(letta), b);
    ListaPolilinee altra;
    altra.Add(Linea({{-1, -1}, {0, 0}}));
    const auto leggi = [](ListaPolilinee& o, FILE* f) { return o.ReadFromFile(f); };
    EXPECT_TRUE(vstest::PrefissiRifiutati(altra, b, leggi));
    EXPECT_TRUE(vstest::CorruzioniInnocue(altra, b, leggi, 200, 11u));
    Stream enorme(vstest::Fixture().I32(1 << 30).I32(0).bytes());
    EXPECT_FALSE(letta.ReadFromFile(enorme.f()));
    EXPECT_EQ(letta.count, 2);
}

}  // namespace
