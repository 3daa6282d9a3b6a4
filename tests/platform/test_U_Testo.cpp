#include "platform/U_Testo.h"

#include <clocale>
#include <gtest/gtest.h>

TEST(Testo, Cp1252RoundTripOfItalianLettersAndEuro)
{
    // à è é ì ò ù À È É Ì Ò Ù, degree, superscripts and the euro sign.
    const std::string cp = "\xE0\xE8\xE9\xEC\xF2\xF9\xC0\xC8\xC9\xCC\xD2\xD9\xB0\xB2\xB3\x80";
    const std::string utf8 = "àèéìòùÀÈÉÌÒÙ°²³€";
    EXPECT_EQ(Cp1252ToUtf8(cp), utf8);
    EXPECT_EQ(Utf8ToCp1252(utf8), cp);
    EXPECT_EQ(Utf8ToCp1252("n°"), "n\xB0");
}

TEST(Testo, Cp1252UnmappableAndMalformed)
{
    EXPECT_EQ(Utf8ToCp1252("a\xE2\x88\x9E" "b"), "a?b"); // infinity sign: not in the code page
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");               // cut sequence
    EXPECT_EQ(Cp1252ToUtf8("\x81"), "\xEF\xBF\xBD");       // undefined byte
}

TEST(Testo, NumbersStayInTheCLocale)
{
    const char* it = std::setlocale(LC_NUMERIC, "it_IT.UTF-8");
    EXPECT_EQ(FormatC("%.3f|%d|%s", 1.5, 42, "x"), "1.500|42|x");
    EXPECT_EQ(FormatC("%lf  %lf\n", 1.0, -2.25), "1.000000  -2.250000\n");
    double v = 0;
    EXPECT_TRUE(ParseDouble(" 3.25 ", v));
    EXPECT_EQ(v, 3.25);
    if (it) std::setlocale(LC_NUMERIC, "C");
}

TEST(Testo, ParsingRefusesPartialText)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"1e3", true, 1000}, {"+2", true, 2}, {"-0.5", true, -0.5},
        {"1,5", false, 0},   {"", false, 0},  {"abc", false, 0}, {"2x", false, 0},
    };
    for (const auto& c : cases) {
        double v = 0;
        EXPECT_EQ(ParseDouble(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    int i = 0;
    EXPECT_TRUE(ParseInt("-17", i));
    EXPECT_EQ(i, -17);
    EXPECT_FALSE(ParseInt("3.5", i));
}

TEST(Testo, LongFormattedText)
{
    std::string s = FormatC("%0300d", 7);
    EXPECT_EQ(s.size(), 300u);
    EXPECT_EQ(s.back(), '7');
}
