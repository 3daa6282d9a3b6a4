#include "drawing/U_FontDisegno.h"

#include "RecordDisegno.h"

#include <gtest/gtest.h>

namespace {

using namespace vstest;

TEST(FontDisegno, RecordLayoutAndRoundTrip)
{
    Fixture f;
    f.Add(LogFont(-16, "Arial").bytes()).Add(LogFont(-11, "Tahoma").bytes()).I32(0x0000FF).I32(0x00FF00);
    Bytes b = f.bytes();
    ASSERT_EQ(b.size(), static_cast<size_t>(kFontDisegnoBytes));
    b[60 - 2] = 'z';  // after the face name's terminating zero
    FONT_DISEGNO font;
    ASSERT_TRUE(Letto(font, b));
    EXPECT_EQ(font.Testo.lfHeight, -16);
    EXPECT_EQ(font.Testo.lfWeight, 700);
    EXPECT_EQ(font.Testo.lfItalic, 1);
    EXPECT_EQ(font.Testo.lfPitchAndFamily, 2);
    EXPECT_STREQ(font.Testo.lfFaceName, "Arial");
    EXPECT_STREQ(font.Quote.lfFaceName, "Tahoma");
    EXPECT_EQ(font.ColoreQuote, 0x00FF00);
    EXPECT_TRUE(font.TestoImpostato());
    EXPECT_EQ(Scritto(font), b) << "every byte written back";
    EXPECT_FALSE(FONT_DISEGNO().TestoImpostato());

    FONT_DISEGNO intatto = font;
    EXPECT_FALSE(Letto(intatto, vstest::Head(b, b.size() - 1)));
    EXPECT_EQ(Scritto(intatto), b);
}

} // namespace
