#include "model/U_Opzioni.h"

#include "RecordTest.h"

#include <gtest/gtest.h>

using namespace vstest;

namespace {
cOpzAnalisi AnalisiDiProva()
{
    cOpzAnalisi a;
    a.TipoAnalisi = 1;
    a.VarPosizione = 0;
    a.VarKt = 1;
    a.VarPhi = 0;
    a.Riserva5 = 7;
    a.Riserva6 = 4.5;
    a.RotolamentoVoloBreve = 0;
    a.VarKn = 1;
    a.VarVelocita = 0;
    a.Riserva10 = 2.5;
    a.NClassi = 35;
    a.Riserva12 = 90.0;
    a.VerificaSEL = 1;
    return a;
}
} // namespace

TEST(Opzioni, DefaultsAsStored)
{
    Versione v(20220208);
    const struct {
        const char* nome;
        Bytes scritti, attesi;
    } casi[] = {
        {"analysis", Written(cOpzAnalisi()),
         Fixture().I32(0).I32(1).I32(1).I32(1).I32(1).F64(3.0).I32(1).I32(1).I32(1).F64(1.5).I32(20)
             .F64(95.0).I32(0).bytes()},
        {"sampling sections", Written(cOpzCampionatura()),
         Fixture().I32(1).I32(1).F64(10.0).F64(2.0).F64(2.0).bytes()},
        {"model generation", Written(cOpzModello()), Fixture().I32(0).F64(5.0).I32(1).bytes()},
        {"input graphics", Written(cOpzGraficheInput()),
         Fixture().I32(1).I32(1).I32(0).I32(1).F64(1.0).F64(1.0).I32(0xC0C0C0).I32(0xC0C0C0).I32(0)
             .I32(0).F64(2.0).I32(1).bytes()},
        {"result graphics", Written(cOpzGraficheOutput()),
         Fixture().F64(25.0).F64(1.0).I32(0).I32(0).I32(1).I32(1).I32(1).I32(0).I32(0).I32(1)
             .I32(0xC8FF00).I32(0xFFC800).I32(0x4080FF).I32(0x6464FF).I32(0xFFFFC8).I32(0x007D00)
             .I32(0xFFFFFF).I32(0xFFFFFF).bytes()},
    };
    for (const auto& c : casi) EXPECT_EQ(c.scritti, c.attesi) << c.nome;
    EXPECT_EQ(cOpzGraficheInput().ColoreRiserva, 0) << "the spare colour is not the stored copy";
}

TEST(OpzAnalisi, Current64ByteRecordHasItsFieldsAtTheirOffsets)
{
    Versione v(20220208);
    const Bytes b = Written(AnalisiDiProva());
    ASSERT_EQ(b.size(), 64u);
    EXPECT_EQ(I32At(b, 0), 1);
    EXPECT_EQ(F64At(b, 20), 4.5);
    EXPECT_EQ(I32At(b, 32), 1);   // vary Kn
    EXPECT_EQ(I32At(b, 36), 0);   // vary the velocity
    EXPECT_EQ(F64At(b, 40), 2.5);
    EXPECT_EQ(I32At(b, 48), 35);  // classes
    EXPECT_EQ(F64At(b, 52), 90.0);
    EXPECT_EQ(I32At(b, 60), 1);   // SEL check
    Stream s(b);
    cOpzAnalisi letto;
    ASSERT_TRUE(letto.ReadFromFile(s.f()));
    EXPECT_EQ(Written(letto), b);
}

TEST(OpzAnalisi, Files20211205HoldOnly48BytesAndResetClassesAndSel)
{
    const Bytes b = Written(AnalisiDiProva());
    Versione v(20211205);
    Stream s(Head(b, 48));
    cOpzAnalisi a;
    a.NClassi = 50;
    a.VerificaSEL = 1;
    a.Riserva12 = 80.0;
    ASSERT_TRUE(a.ReadFromFile(s.f()));
    EXPECT_EQ(s.Pos(), 48);
    EXPECT_EQ(a.NClassi, 20);
    EXPECT_EQ(a.VerificaSEL, 0);
    EXPECT_EQ(a.Riserva12, 80.0) << "the fractile double keeps its value";
    EXPECT_EQ(a.Riserva10, 2.5);
    EXPECT_EQ(a.TipoAnalisi, 1);
}

TEST(OpzAnalisi, OldBlockOf20141022)
{
    Versione v(20141022);
    Fixture f;
    f.I32(1).I32(0).I32(1).I32(0).I32(9).I32(-1).F64(6.5).I32(0).I32(1).I32(0).I32(-1);
    ASSERT_EQ(f.size(), 48u);
    Stream s(f.bytes());
    cOpzAnalisi a;
    a.NClassi = 44;
    a.Riserva12 = 81.0;
    a.VerificaSEL = 1;
    ASSERT_TRUE(a.ReadFromFile(s.f()));
    EXPECT_EQ(a.TipoAnalisi, 1);
    EXPECT_EQ(a.VarPosizione, 0);
    EXPECT_EQ(a.Riserva5, 9);
    EXPECT_EQ(a.Riserva6, 6.5);
    EXPECT_EQ(a.RotolamentoVoloBreve, 0);
    EXPECT_EQ(a.VarKn, 1);
    EXPECT_EQ(a.VarVelocita, 0);
    EXPECT_EQ(a.Riserva10, 1.5);
    EXPECT_EQ(a.VerificaSEL, 0);
    EXPECT_EQ(a.NClassi, 44);
    EXPECT_EQ(a.Riserva12, 81.0);
}

TEST(OpzAnalisi, EqualityIgnoresClassesAndSel)
{
    const cOpzAnalisi base;
    cOpzAnalisi a = base;
    a.NClassi = 60;
    a.VerificaSEL = 1;
    a.Riserva10 = 9.0;
    a.Riserva12 = 50.0;
    EXPECT_TRUE(a == base) << "a change of the classes or the SEL switch keeps the analysis";
    a.VarKn = 0;
    EXPECT_FALSE(a == base);
    cOpzAnalisi b = base;
    b.Riserva6 = 3.0000001;
    EXPECT_FALSE(b == base);
}

TEST(OpzCampionatura, RecordAndOldBlock)
{
    cOpzCampionatura c;
    c.Automatiche = 0;
    c.Forma = 0;
    c.Raggio = 12.0;
    c.Suddivisione = 1.5;
    c.Distanza = 3.0;
    const Bytes b = Written(c);
    EXPECT_EQ(b, Fixture().I32(0).I32(0).F64(12.0).F64(1.5).F64(3.0).bytes());
    {
        Versione v(20220208);
        Stream s(b);
        cOpzCampionatura letto;
        ASSERT_TRUE(letto.ReadFromFile(s.f()));
        EXPECT_TRUE(letto == c);
    }
    {
        Versione v(20141022);
        Stream s(Fixture().I32(0).I32(77).I32(0).Zero(36).bytes());
        cOpzCampionatura letto;
        ASSERT_TRUE(letto.ReadFromFile(s.f()));
        EXPECT_EQ(s.Pos(), 48);
        EXPECT_EQ(letto.Automatiche, 0);
        EXPECT_EQ(letto.Forma, 0);
        EXPECT_EQ(letto.Raggio, 5.0) << "old files give radius 5, not the default 10";
        EXPECT_EQ(letto.Suddivisione, 2.0);
        EXPECT_EQ(letto.Distanza, 2.0);
    }
}

TEST(OpzModello, SixteenBytes)
{
    cOpzModello m;
    m.Discretizza = 1;
    m.Passo = 2.5;
    m.Spline = 0;
    const Bytes b = Written(m);
    EXPECT_EQ(b, Fixture().I32(1).F64(2.5).I32(0).bytes());
    Stream s(b);
    cOpzModello letto;
    ASSERT_TRUE(letto.ReadFromFile(s.f()));
    EXPECT_EQ(letto.Passo, 2.5);
    EXPECT_EQ(letto.Spline, 0);
}

TEST(OpzGraficheInput, GridColourIsWrittenTwiceAndReadIntoBoth)
{
    Versione v(20220208);
    cOpzGraficheInput g;
    g.ColoreGriglia = 0x123456;
    g.ColoreRiserva = 0x777777;
    g.Tolleranza = 3.5;
    g.Didascalie = 0;
    const Bytes b = Written(g);
    ASSERT_EQ(b.size(), 60u);
    EXPECT_EQ(I32At(b, 32), 0x123456);
    EXPECT_EQ(I32At(b, 36), 0x123456);
    EXPECT_EQ(F64At(b, 48), 3.5);
    EXPECT_EQ(I32At(b, 56), 0);
    Stream s(b);
    cOpzGraficheInput letto;
    TPoint conteggi(5, 5);
    ASSERT_TRUE(letto.ReadFromFile(s.f(), conteggi));
    EXPECT_EQ(letto.ColoreGriglia, 0x123456);
    EXPECT_EQ(letto.ColoreRiserva, 0x123456);
    EXPECT_EQ(conteggi, TPoint(0, 0));
}

TEST(OpzGraficheInput, OldBlockOf112BytesGivesTheCaptionCounts)
{
    Versione v(20141022);
    Fixture f;
    f.I32(4).I32(0).I32(6).I32(0)  // y count at 0, captions flag at 4, x count at 8
        .F64(2.5).F64(0.5)           // grid steps at 16 and 24
        .I32(0).I32(0)               // snap at 32, grid at 36
        .I32(0).I32(0xABCDEF)        // grid colour at 44
        .I32(1).I32(1).I32(1)        // numbering 48, fill 52, representation 56
        .Zero(52);
    ASSERT_EQ(f.size(), 112u);
    Stream s(f.bytes());
    cOpzGraficheInput g;
    g.Tolleranza = 7.0;
    g.Riserva2 = 9;
    TPoint conteggi;
    ASSERT_TRUE(g.ReadFromFile(s.f(), conteggi));
    EXPECT_EQ(s.Pos(), 112);
    EXPECT_EQ(conteggi, TPoint(6, 4));
    EXPECT_EQ(g.Didascalie, 0);
    EXPECT_EQ(g.PassoX, 2.5);
    EXPECT_EQ(g.PassoY, 0.5);
    EXPECT_EQ(g.Snap, 0);
    EXPECT_EQ(g.Griglia, 0);
    EXPECT_EQ(g.ColoreGriglia, 0xABCDEF);
    EXPECT_EQ(g.Numera, 1);
    EXPECT_EQ(g.Filla, 1);
    EXPECT_EQ(g.TipoGriglia, 1);
    EXPECT_EQ(g.ColoreRiserva, 32000);
    EXPECT_EQ(g.Tolleranza, 7.0);
    EXPECT_EQ(g.Riserva2, 9);
}

TEST(OpzGraficheOutput, RecordByVersion)
{
    cOpzGraficheOutput g;
    g.Intervallo = 40.0;
    g.Velocita = 4.0;
    g.Stile = 1;
    g.ColoreSfondo = 0x010203;
    const Bytes b = Written(g);
    ASSERT_EQ(b.size(), 80u);
    EXPECT_EQ(I32At(b, 16), 1);
    EXPECT_EQ(I32At(b, 76), 0x010203);

    const struct {
        int32_t versione;
        long letti;
        double intervallo;
        int32_t stile;
    } casi[] = {
        {20141022, 0, 25.0, 0},   // no record
        {20150215, 16, 40.0, 0},  // the two doubles only; flags and colours stay
        {20150216, 80, 40.0, 1},
    };
    for (const auto& c : casi) {
        Versione v(c.versione);
        Stream s(b);
        cOpzGraficheOutput letto;
        ASSERT_TRUE(letto.ReadFromFile(s.f())) << c.versione;
        EXPECT_EQ(s.Pos(), c.letti) << c.versione;
        EXPECT_EQ(letto.Intervallo, c.intervallo) << c.versione;
        EXPECT_EQ(letto.Stile, c.stile) << c.versione;
    }
}

TEST(OpzGraficheOutput, Intervals)
{
    cOpzGraficheOutput g;
    g.Intervallo = 25.0;
    g.Velocita = 2.0;
    EXPECT_DOUBLE_EQ(g.IntRappresentazione(), 12.5);
    EXPECT_DOUBLE_EQ(g.IntVisualizzazione(), 0.025);
}

TEST(Opzioni, ShortRecordsAreRefusedAndChangeNothing)
{
    Versione v(20220208);
    cOpzAnalisi a;
    a.VarKn = 0;
    a.NClassi = 33;
    EXPECT_TRUE(CortoRifiutato(a, Written(AnalisiDiProva())));
    cOpzCampionatura c;
    c.Raggio = 1.0;
    EXPECT_TRUE(CortoRifiutato(c, Written(cOpzCampionatura())));
    cOpzModello m;
    m.Passo = 1.0;
    EXPECT_TRUE(CortoRifiutato(m, Written(cOpzModello())));
    cOpzGraficheOutput o;
    o.Intervallo = 1.0;
    EXPECT_TRUE(CortoRifiutato(o, Written(cOpzGraficheOutput())));

    cOpzGraficheInput g;
    g.PassoX = 9.0;
    TPoint conteggi(3, 3);
    EXPECT_TRUE(CortoRifiutato(g, Written(cOpzGraficheInput()),
                               [&](cOpzGraficheInput& x, FILE* f) { return x.ReadFromFile(f, conteggi); }));
    EXPECT_EQ(conteggi, TPoint(3, 3));
}
