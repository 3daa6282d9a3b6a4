#include "drawing/U_Didascalia.h"

#include "RecordDisegno.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace vstest;

TEST(Didascalia, RecordLayoutAndRoundTrip)
{
    Fixture f;
    f.Text("Scala _SCALA", 128).Add(LogFont(-20, "Times New Roman").bytes()).I32(0x0000FF);
    f.F64(100).F64(2500).F64(900).F64(2300).I32(30).Add({0xDE, 0xAD, 0xBE, 0xEF});
    f.F64(100).F64(2500).F64(900).F64(2300).I32(2).I32(1).I32(30).I32(-1);
    Bytes b = f.bytes();
    ASSERT_EQ(b.size(), static_cast<size_t>(kDidascaliaBytes));
    b[100] = 'r';  // text tail after the terminating zero

    DIDASCALIA d;
    ASSERT_TRUE(Letto(d, b));
    EXPECT_EQ(d.TestoUtf8(), "Scala _SCALA");
    EXPECT_STREQ(d.Font.lfFaceName, "Times New Roman");
    EXPECT_EQ(d.Colore, 0x0000FF);
    EXPECT_EQ(d.Cornice.Right, 900.0);
    EXPECT_EQ(d.Cornice.Angle, 30);
    EXPECT_EQ(d.Cornice.BottomRight, cPointR(900, 2300));
    EXPECT_EQ(d.Vista, 2);
    EXPECT_EQ(d.Visibile, 1);
    EXPECT_EQ(d.Angolo, 30);
    EXPECT_EQ(d.Indice, -1);
    EXPECT_EQ(Scritto(d), b) << "text tail and filler kept";

    DIDASCALIA intatta = d;
    EXPECT_FALSE(Letto(intatta, vstest::Head(b, b.size() - 1)));
    EXPECT_EQ(Scritto(intatta), b);
}

TEST(Didascalia, FreshRecordAndTextEdits)
{
    const DIDASCALIA d;
    EXPECT_EQ(d.TestoUtf8(), "");
    EXPECT_EQ(d.Vista, -1);
    EXPECT_EQ(d.Visibile, 1);
    EXPECT_EQ(d.Angolo, 0);
    EXPECT_EQ(d.Indice, 0);

    DIDASCALIA e;
    e.SetTestoUtf8("Sezione lunga");
    e.SetTestoUtf8("Pi\u00f9");
    EXPECT_EQ(e.TestoUtf8(), "Pi\u00f9");
    EXPECT_EQ(static_cast<unsigned char>(e.Testo[2]), 0xF9) << "Windows-1252 in the record";
    EXPECT_EQ(std::string(e.Testo + 4, 9), "one lunga") << "bytes after the new end stay";
    e.SetTestoUtf8(std::string(200, 'x'));
    EXPECT_EQ(e.TestoUtf8().size(), 126u);
}

} // namespace
