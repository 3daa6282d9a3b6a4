#include "model/U_Descrittore.h"

#include "RecordTest.h"

#include <gtest/gtest.h>

using namespace vstest;

TEST(Descrittore, AnalysisTypeZeroIsThePlaneAnalysis)
{
    const struct {
        int32_t tipo;
        int piana;
    } casi[] = {{0, 1}, {1, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : casi) {
        cDescrittore d;
        d.TipoAnalisi = c.tipo;
        EXPECT_EQ(d.IsAnalisiPiana(), c.piana) << "type " << c.tipo;
    }
}

TEST(Descrittore, CurrentRecordIs24BytesAndRoundTrips)
{
    Versione v(20220208);
    EXPECT_EQ(Written(cDescrittore()), Fixture().I32(0).I32(8).I32(100).I32(0).I32(0).I32(0).bytes())
        << "2D, eight materials, 100 intervals, flags clear";
    cDescrittore d;
    d.TipoAnalisi = 1;
    d.NMateriali = 11;
    d.NIntervalli = 50;
    d.MeshGenerata = 1;
    d.AnalisiEseguita = 1;
    d.NErrori = 3;
    const Bytes b = Written(d);
    ASSERT_EQ(b.size(), 24u);
    EXPECT_EQ(b, Fixture().I32(1).I32(11).I32(50).I32(1).I32(1).I32(3).bytes());

    Stream s(b);
    cDescrittore letto;
    ASSERT_TRUE(letto.ReadFromFile(s.f()));
    EXPECT_EQ(Written(letto), b);
}

TEST(Descrittore, OldBlockOf36BytesMapsItsFieldsAndKeepsTheType)
{
    Versione v(20141022);
    // Field 5 at 8, field 4 at 12, field 2 at 20, field 1 at 24, field 3 at 32.
    Fixture f;
    f.I32(99).I32(98).I32(2).I32(1).I32(97).I32(40).I32(12).I32(96).I32(1);
    ASSERT_EQ(f.size(), 36u);
    Stream s(f.bytes());
    cDescrittore d;
    d.TipoAnalisi = 1;
    ASSERT_TRUE(d.ReadFromFile(s.f()));
    EXPECT_EQ(s.Pos(), 36);
    EXPECT_EQ(d.TipoAnalisi, 1) << "the data file sets the type from its own bytes";
    EXPECT_EQ(d.NMateriali, 12);
    EXPECT_EQ(d.NIntervalli, 40);
    EXPECT_EQ(d.MeshGenerata, 1);
    EXPECT_EQ(d.AnalisiEseguita, 1);
    EXPECT_EQ(d.NErrori, 2);
}

TEST(Descrittore, ShortOrDamagedRecordIsRefusedAndChangesNothing)
{
    const struct {
        int32_t versione;
        Bytes bytes;
    } casi[] = {
        {20220208, Fixture().I32(1).I32(8).I32(100).I32(0).I32(0).bytes()},          // 20 of 24
        {20141022, Fixture().Zero(35).bytes()},                                      // 35 of 36
        {20220208, Fixture().I32(0).I32(-3).I32(100).I32(0).I32(0).I32(0).bytes()},  // negative count
        {20220208, Fixture().I32(0).I32(8).I32(0).I32(0).I32(0).I32(0).bytes()},     // no intervals
    };
    for (const auto& c : casi) {
        Versione v(c.versione);
        Stream s(c.bytes);
        cDescrittore d;
        d.NMateriali = 5;
        EXPECT_FALSE(d.ReadFromFile(s.f()));
        EXPECT_EQ(d.NMateriali, 5);
        EXPECT_EQ(d.NIntervalli, 100);
    }
}

TEST(Dimensioni, DefaultsCornersAndRecord)
{
    cDimensioni e;
    EXPECT_EQ(e.Dim(), cPointR(100, 50));
    e.Min = cPointR(-10, 5);
    e.Max = cPointR(30, 25);
    EXPECT_EQ(e.Dim(), cPointR(40, 20));
    EXPECT_EQ(e.BRight(), cPointR(30, 5));
    EXPECT_EQ(e.TLeft(), cPointR(-10, 25));

    const Bytes b = Written(e);
    EXPECT_EQ(b, Fixture().F64(-10).F64(5).F64(30).F64(25).bytes());
    Stream s(b);
    cDimensioni letto;
    ASSERT_TRUE(letto.ReadFromFile(s.f()));
    EXPECT_EQ(letto.Min, e.Min);
    EXPECT_EQ(letto.Max, e.Max);

    cDimensioni altra;
    altra.Max = cPointR(7, 7);
    EXPECT_TRUE(CortoRifiutato(altra, b));
}
