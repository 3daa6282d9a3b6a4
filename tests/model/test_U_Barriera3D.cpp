#include "model/U_Barriera3D.h"

#include "RecordTest.h"
#include "Terreno3DTest.h"
#include "model/U_GeneraModello.h"
#include "model/U_Normativa.h"
#include "platform/U_Messaggi.h"
#include "tests/project/StatoProgetto.h"

#include <gtest/gtest.h>

using namespace vstest;

namespace {

class Barriera3DTest : public Terreno3DTest {};

cBarriera3D Esempio()
{
    cBarriera3D b(Linea({{0, 0}, {3, 4}, {3, 10}}));
    b.Nome = "Vallo è alto";
    b.Inclinazione = {10, 20};
    b.Altezza = {4, 6};
    b.Rmel = {1000, 3000};
    b.Rsel = {300, 900};
    b.Kr = {0.1, 0.3};
    b.Riserva[0] = 1.5;
    b.RiservaInt[1] = 7;
    b.RiservaFlag = 3;
    b.Colore = 0x123456;
    return b;
}

} // namespace

TEST(Barriera3D, CampateDaLinea)
{
    cBarriera3D b(Linea({{0, 0}, {3, 4}, {3, 10}}));
    EXPECT_EQ(b.NTratti(), 2);
    EXPECT_EQ(b.Altezza, (std::vector<double>{5, 5}));
    EXPECT_EQ(b.Rmel, (std::vector<double>{0, 0}));
    EXPECT_EQ(b.Nome, "Barriera");
    EXPECT_EQ(b.Colore, 0xFF0000);
    EXPECT_EQ(b.HConst(), 1);
    EXPECT_EQ(b.CheckPolilinea(), 1);
    // A fourth post 3 m high: not constant any more, mean weighted by length (5, 6, 5 m).
    EXPECT_EQ(b.AddPunto(cPointR(6, 14), 0, 3, 0, 0, 0), 1);
    EXPECT_EQ(b.NTratti(), 3);
    EXPECT_EQ(b.HConst(), 0);
    EXPECT_NEAR(b.HMedia(), (5.0 * 5 + 5.0 * 6 + 3.0 * 5) / 16.0, 1e-12);
    // A post on an existing one is refused.
    EXPECT_EQ(b.AddPunto(cPointR(3, 4), 0, 1, 0, 0, 0), 0);
    EXPECT_EQ(b.NTratti(), 3);
    EXPECT_EQ(cBarriera3D(Linea({{1, 1}})).NTratti(), 0);
    EXPECT_EQ(cBarriera3D().CheckPolilinea(), 0);
}

TEST(Barriera3D, DelPuntoPos)
{
    cBarriera3D b(Linea({{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    b.Altezza = {1, 2, 3};
    b.DelPuntoPos(1);
    EXPECT_EQ(b.NPoint(), 3);
    EXPECT_EQ(b.Altezza, (std::vector<double>{2, 3}));
    b.DelPuntoPos(0);
    EXPECT_EQ(b.Altezza, (std::vector<double>{3}));
    b.DelPuntoPos(1);
    EXPECT_EQ(b.NPoint(), 1);
    EXPECT_EQ(b.NTratti(), 0);
    EXPECT_TRUE(b.Kr.empty());
    RecordingDiagnostics diag;
    b.DelPuntoPos(5);
    EXPECT_EQ(b.NPoint(), 1);
    EXPECT_EQ(diag.reports.size(), 1u);
    cBarriera3D c(Linea({{0, 0}, {1, 0}, {2, 0}}));
    c.Altezza = {7, 8};
    c.DelPunto(cPointR(2, 0));
    EXPECT_EQ(c.Altezza, (std::vector<double>{7}));
    c.DelPunto(cPointR(9, 9));
    EXPECT_EQ(c.NPoint(), 2);
}

TEST(Barriera3D, ValoriDiProgettoEMedie)
{
    const vsprog::StatoProgetto stato; // the project at its start values, and again after
    cBarriera3D b = Esempio();
    b.Rmel = {2000, 3000};
    EXPECT_NEAR(b.GetResistenzaTratto(1, 0), 1666.67, 0.005);
    EXPECT_EQ(b.GetResistenzaTratto(0, 1), 900.0);
    EXPECT_EQ(b.GetAltezzaTratto(1), 6.0);
    RecordingDiagnostics diag;
    EXPECT_EQ(b.GetAltezzaTratto(2), 0.0);
    EXPECT_EQ(diag.reports.size(), 1u);
    // Spans 5 m and 6 m long.
    EXPECT_NEAR(b.RMedia(1), (2000.0 * 5 + 3000.0 * 6) / 11.0, 1e-9);
    EXPECT_NEAR(b.RMedia(0), (300.0 * 5 + 900.0 * 6) / 11.0, 1e-9);
    EXPECT_NEAR(b.KrMedia(), (0.1 * 5 + 0.3 * 6) / 11.0, 1e-12);
    EXPECT_EQ(b.Rmin(1), 2000.0);
    EXPECT_EQ(b.Rmin(0), 300.0);
    EXPECT_EQ(cBarriera3D().Rmin(1), 1e10);
    EXPECT_EQ(b.RConst(1), 0);
    EXPECT_EQ(b.AlphaConst(), 0);
    b.Inclinazione = {10.001, 9.996};
    EXPECT_EQ(b.AlphaConst(), 1);
    EXPECT_EQ(b.KrConst(), 0);
    EXPECT_EQ(cBarriera3D().HMedia(), 0.0);
}

TEST(Barriera3D, CopiaEAssegnazione)
{
    cBarriera3D b = Esempio();
    b.Base.Add(cPoint3D(1, 2, 3));
    const cBarriera3D copia(b);
    EXPECT_TRUE(copia == b);
    EXPECT_EQ(copia.Nome, b.Nome);
    EXPECT_EQ(copia.Colore, b.Colore);
    EXPECT_EQ(copia.Riserva[0], 0.0);
    EXPECT_EQ(copia.RiservaInt[1], 0);
    EXPECT_EQ(copia.RiservaFlag, 0);
    EXPECT_EQ(copia.Base.count, 0);
    cBarriera3D a;
    a.RiservaFlag = 9;
    a.Base.Add(cPoint3D(5, 5, 5));
    a = b;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.Riserva[0], 1.5);
    EXPECT_EQ(a.RiservaInt[1], 7);
    EXPECT_EQ(a.RiservaFlag, 9);
    ASSERT_EQ(a.Base.count, 1);
    EXPECT_EQ(a.Base[0], cPoint3D(5, 5, 5));
    // Any span value differing by a bit makes two barriers different; name and colour do not.
    cBarriera3D c = b;
    c.Nome = "altro";
    c.Colore = 1;
    EXPECT_TRUE(c == b);
    c.Kr[1] = 0.30000000000000004;
    EXPECT_FALSE(c == b);
    // Assigning a line: spans follow the new count, defaults back.
    cBarriera3D d = b;
    d = Linea({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(d.NTratti(), 3);
    EXPECT_EQ(d.Altezza, (std::vector<double>{4, 6, 0}));
    EXPECT_EQ(d.Nome, "Barriera");
    EXPECT_EQ(d.Colore, 0xFF0000);
    EXPECT_EQ(d.Riserva[0], 0.0);
    const cPolilinea p = b.Polilinea();
    EXPECT_EQ(p.NPoint(), 3);
    b.DeleteBarriera();
    EXPECT_EQ(b.NPoint(), 0);
    EXPECT_EQ(b.NTratti(), 0);
    EXPECT_EQ(b.Base.count, 0);
    EXPECT_EQ(b.Nome, "Vallo è alto");
}

TEST(Barriera3D, RecordPerVersione)
{
    const cBarriera3D b = Esempio();
    const Bytes nuovo = Written(b);
    Fixture pali;
    pali.I32(3).F64(0).F64(0).F64(3).F64(4).F64(3).F64(10).Text("Vallo \xE8 alto", 64).I32(2);
    struct Caso {
        int32_t versione;
        Bytes record;
        double rsel;
        int32_t flag, colore;
    } casi[] = {
        {20220208, nuovo, 900, 3, 0x123456},
        {20211206, nuovo, 900, 3, 0x123456},
        {20211205,
         Fixture().Add(pali.bytes()).F64(10).F64(20).F64(4).F64(6).F64(1000).F64(3000).F64(0.1).F64(0.3)
             .F64(1.5).F64(0).I32(0).I32(7).I32(3).I32(0x123456).bytes(),
         0, 3, 0x123456},
        {20150214,
         Fixture().Add(pali.bytes()).F64(10).F64(20).F64(4).F64(6).F64(1000).F64(3000).F64(0.1).F64(0.3)
             .F64(1.5).F64(0).I32(0).I32(7).I32(3).I32(0x654321).bytes(),
         0, 3, 0x654321},
        {20150213,
         Fixture().Add(pali.bytes()).F64(10).F64(20).F64(4).F64(6).F64(1000).F64(3000).F64(0.1).F64(0.3)
             .F64(1.5).F64(0).I32(0).I32(7).I32(3).bytes(),
         0, 3, 0xFF0000},
        {20141022,
         Fixture().Add(pali.bytes()).F64(10).F64(20).F64(4).F64(6).F64(1000).F64(3000).F64(0.1).F64(0.3)
             .F64(1.5).F64(0).I32(0).I32(7).bytes(),
         0, 0, 0xFF0000},
    };
    EXPECT_EQ(nuovo.size(), casi[3].record.size() + 16);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.versione);
        Versione v(c.versione);
        cBarriera3D letta;
        Stream s(c.record);
        ASSERT_TRUE(letta.ReadFromFile(s.f()));
        EXPECT_EQ(s.Pos(), static_cast<long>(c.record.size()));
        EXPECT_EQ(letta.Nome, "Vallo è alto");
        EXPECT_EQ(letta.Rmel, (std::vector<double>{1000, 3000}));
        EXPECT_EQ(letta.Rsel[1], c.rsel);
        EXPECT_EQ(letta.Kr, (std::vector<double>{0.1, 0.3}));
        EXPECT_EQ(letta.RiservaInt[1], 7);
        EXPECT_EQ(letta.RiservaFlag, c.flag);
        EXPECT_EQ(letta.Colore, c.colore);
        EXPECT_TRUE(CortoRifiutato(cBarriera3D(Linea({{5, 5}, {6, 6}})), c.record));
        if (c.versione >= 20211206) {
            EXPECT_EQ(Written(letta), c.record);
        }
    }
}

TEST(Barriera3D, CampateIncoerentiRifiutate)
{
    cBarriera3D b = Esempio();
    Bytes r = Written(b);
    // Three spans on three posts.
    const Bytes rotto = Fixture()
                            .I32(3).F64(0).F64(0).F64(3).F64(4).F64(3).F64(10).Text("x", 64).I32(3)
                            .Zero(5 * 3 * 8 + 16 + 8 + 8)
                            .bytes();
    cBarriera3D letta = Esempio();
    Stream s(rotto);
    EXPECT_FALSE(letta.ReadFromFile(s.f()));
    EXPECT_EQ(Written(letta), r);
}

TEST_F(Barriera3DTest, BaseSulTerreno)
{
    // A plane z = 100 + 0.5 x over [0, 20] x [0, 20]: a 10 m post line gives 11 base points.
    Griglia(3, 3, 10.0, cPointR(0, 0), [](double x, double) { return 100.0 + 0.5 * x; });
    ScriptedMessageBoxes box;
    ASSERT_EQ(GeneraModello().GeneraTriangoli(), 1);
    cBarriera3D b(Linea({{2, 5}, {12, 5}}));
    b.CostruisciBase();
    ASSERT_EQ(b.Base.count, 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_NEAR(b.Base[i].x, 2.0 + i, 1e-12);
        EXPECT_NEAR(b.Base[i].z, 100.0 + 0.5 * (2.0 + i), 1e-9);
    }
    // Off the mesh the points are left out; the base grows without being emptied first.
    cBarriera3D fuori(Linea({{15, 5}, {25, 5}}));
    fuori.CostruisciBase();
    EXPECT_EQ(fuori.Base.count, 6);
    b.CostruisciBase();
    EXPECT_EQ(b.Base.count, 22);
}

TEST_F(Barriera3DTest, QuotaSenzaMesh)
{
    EXPECT_EQ(cBarriera3D::Zmin(cPointR(0, 0)), -1e20);
    CurveLivPQ.Delete();
    Profilo3D.AddCurvaLivello(Linea({{0, 0}, {10, 0}}), 50.0);
    Profilo3D.AddCurvaLivello(Linea({{0, 5}, {10, 5}}), 60.0);
    EXPECT_EQ(cBarriera3D::Zmin(cPointR(3, 4)), 60.0);
    Profilo3D.Punti.Add(cPoint3D(0, 0, 7));
    Profilo3D.Punti.Add(cPoint3D(5, 5, 8));
    EXPECT_EQ(cBarriera3D::Zmin(cPointR(4, 4)), 8.0);
    EXPECT_EQ(cBarriera3D::Zmin(cPointR(1, 0)), 7.0);
}
