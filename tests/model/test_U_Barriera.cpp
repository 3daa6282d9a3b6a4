#include "model/U_Barriera.h"

#include "RecordTest.h"
#include "model/U_Globali.h"
#include "model/U_Normativa.h"
#include "tests/project/StatoProgetto.h"

#include <gtest/gtest.h>

using namespace vstest;

TEST(Barriera, Defaults)
{
    const cBarriera b(12.5);
    EXPECT_EQ(b.X, 12.5);
    EXPECT_EQ(b.Altezza, 3.0);
    EXPECT_EQ(b.Kr, 0.1);
    EXPECT_EQ(b.Tratto, -1);
    EXPECT_EQ(b.Colore, 0xFF0000);
}

TEST(Barriera, DesignResistanceDividesByTheEnergyFactor)
{
    const vsprog::StatoProgetto stato; // the project at its start values, and again after
    cBarriera b;
    b.Rmel = 1000.0;
    b.Rsel = 500.0;
    EXPECT_NEAR(b.GetResistenza(1), 833.33, 0.005);
    EXPECT_EQ(b.GetResistenza(0), 500.0);
    Norma.gE[1] = 1.25;
    EXPECT_EQ(b.GetResistenza(0), 400.0);
}

TEST(Barriera, RecordLayoutsByVersion)
{
    cBarriera b(4.0);
    b.Inclinazione = 10.0;
    b.Altezza = 2.0;
    b.QuotaBase = 7.0;
    b.Rmel = 300.0;
    b.Rsel = 100.0;
    b.Kr = 0.3;
    b.Riserva[1] = 6.0;
    b.RiservaInt[0] = 5;
    b.Tratto = 2;
    b.Colore = 0x00FF00;
    const Bytes b88 = Written(b);
    ASSERT_EQ(b88.size(), 88u);
    EXPECT_EQ(F64At(b88, 40), 100.0);
    EXPECT_EQ(F64At(b88, 48), 0.3);
    EXPECT_EQ(I32At(b88, 80), 2);
    EXPECT_EQ(I32At(b88, 84), 0x00FF00);
    {
        Versione v(20211206);
        Stream s(b88);
        cBarriera letto;
        ASSERT_TRUE(letto.ReadFromFile(s.f()));
        EXPECT_TRUE(letto.StessiValori(b));
    }
    // 76 bytes: no Rsel, no colour.
    const Bytes b76 = Fixture().F64(4).F64(10).F64(2).F64(7).F64(300).F64(0.3).F64(0).F64(6).I32(5).I32(0).I32(2).bytes();
    ASSERT_EQ(b76.size(), 76u);
    // 72 bytes: no spare int either.
    const Bytes b72 = Head(b76, 72);
    const struct {
        int32_t versione;
        Bytes bytes;
        int32_t tratto;
    } casi[] = {{20211205, b76, 2}, {20141023, b76, 2}, {20141022, b72, 0}};
    for (const auto& c : casi) {
        Versione v(c.versione);
        Stream s(c.bytes);
        cBarriera letto;
        letto.Rsel = 50.0;
        letto.Colore = 1;
        ASSERT_TRUE(letto.ReadFromFile(s.f())) << c.versione;
        EXPECT_EQ(s.Pos(), static_cast<long>(c.bytes.size())) << c.versione;
        EXPECT_EQ(s.Pos(), BarrieraBytes(c.versione));
        EXPECT_EQ(letto.Rsel, 0.0);
        EXPECT_EQ(letto.Colore, 0xFF0000);
        EXPECT_EQ(letto.Kr, 0.3);
        EXPECT_EQ(letto.Riserva[1], 6.0);
        EXPECT_EQ(letto.Tratto, c.tratto);
    }
    Versione v(20220208);
    EXPECT_TRUE(CortoRifiutato(cBarriera(77.0), b88));
}
