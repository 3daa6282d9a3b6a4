/*
 * Checks the unit conversion helpers: the text of a value converted between two units of a page,
 * the raw factor between two unit indices, the slope text of an angle, and the unit counts and
 * labels of each page. Factors are compared within tolerances. The slope cases trace which angles
 * become a percentage and which become words.
 */
#include "ui/U_Conversione.h"

#include "platform/U_FormatoNumeri.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

double Numero(const std::string& s) { return std::stod(s); }

TEST(Conversione, DefaultPagesOfANewWindow)
{
    struct Caso {
        int page, from, to;
        const char* shown;
    } casi[] = {
        {CONV_FORZE, 1, 3, "9.80665"},      {CONV_PRESSIONI, 1, 5, "9.80665"}, {CONV_PESI, 3, 7, "9.80665"},
        {CONV_LUNGHEZZE, 2, 1, "100"},      {CONV_SUPERFICI, 2, 1, "10000"},   {CONV_VOLUMI, 2, 1, "1000000"},
        {CONV_ANGOLI, 0, 0, "1"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(TestoConversione(1.0, c.page, c.from, c.to), c.shown) << c.page;
    // Degrees to radians: 1 degree is pi/180, about 0.0174533. The slope of 1 degree is
    // tan(1°)·100, about 1.7455 percent.
    EXPECT_NEAR(Numero(TestoConversione(1.0, CONV_ANGOLI, 0, 2)), 0.0174533, 1e-7);
    EXPECT_NEAR(Numero(TestoPendenza(1.0, 0)), 1.7455, 1e-4);
}

TEST(Conversione, FactorsAreRatiosOfTheUnitSizes)
{
    EXPECT_NEAR(FattoreConversione(CONV_PRESSIONI, 17, 15), 1.4503e-09, 1e-13) << "dyn/m² to lb/in²";
    EXPECT_NEAR(FattoreConversione(CONV_PRESSIONI, 15, 17), 6.895e+08, 1e3);
    EXPECT_NEAR(FattoreConversione(CONV_PRESSIONI, 13, 0), 1.0332, 1e-4) << "atm to kg/cm²";
    EXPECT_NEAR(FattoreConversione(CONV_PRESSIONI, 13, 15), 14.696, 1e-3) << "atm to lb/in²";
    EXPECT_NEAR(FattoreConversione(CONV_PRESSIONI, 12, 15), 145.03, 0.03 / 100 * 145.03) << "MPa to lb/in²";
    EXPECT_NEAR(FattoreConversione(CONV_PESI, 11, 12), 3.6840, 0.03 / 100 * 3.684) << "MN/m³ to lb/in³";
    EXPECT_NEAR(FattoreConversione(CONV_ANGOLI, 2, 0), 57.29577951, 1e-8);
    // An index past the units of a page, or a page number past the table, gives 0.0 rather than a
    // factor.
    EXPECT_EQ(FattoreConversione(CONV_FORZE, 9, 0), 0.0) << "an index outside the page";
    EXPECT_EQ(FattoreConversione(99, 0, 0), 0.0);
    // Every table is consistent: there and back is the identity.
    for (int p = 0; p < CONV_PAGINE; ++p)
        for (int a = 0; a < NumUnitaConversione(p); ++a)
            for (int b = 0; b < NumUnitaConversione(p); ++b)
                EXPECT_NEAR(FattoreConversione(p, a, b) * FattoreConversione(p, b, a), 1.0, 1e-12);
}

TEST(Conversione, SlopeIsJudgedInDegrees)
{
    struct Caso {
        double value;
        int from; // 0 degrees, 1 gon, 2 rad
        const char* shown; // nullptr: a number, checked below
        double percent;
    } casi[] = {
        {45, 0, nullptr, 100.0},
        {90, 0, "Verticale", 0},
        {120, 0, "Impossibile", 0},
        {100, 1, "Verticale", 0},         // 100 gon is a right angle
        {95, 1, nullptr, 1.0 / std::tan(4.5 * M_PI / 180.0) * 100.0}, // 85.5 degrees, not "Impossibile"
        {90, 1, nullptr, 1.0 / std::tan(9.0 * M_PI / 180.0) * 100.0},
        {2, 2, "Impossibile", 0},         // 114.6 degrees
        {M_PI / 2, 2, "Verticale", 0},
        {M_PI / 4, 2, nullptr, 100.0},
    };
    for (const Caso& c : casi) {
        // Each angle is turned into degrees before it is judged: 90 degrees is "Verticale" and
        // more is "Impossibile". So 95 gon, which is 85.5 degrees, still gives tan(85.5°)·100 =
        // 100/tan(4.5°), while 2 rad, about 114.6 degrees, is refused.
        const std::string s = TestoPendenza(c.value, c.from);
        // The percent field is unused for the word cases. Numeric ones get a relative tolerance of
        // 1e-8 of the expected percentage.
        if (c.shown)
            EXPECT_EQ(s, c.shown) << c.value << " in unit " << c.from;
        else
            EXPECT_NEAR(Numero(s), c.percent, 1e-8 * c.percent) << c.value << " in unit " << c.from;
    }
}

TEST(Conversione, ItemTexts)
{
    EXPECT_EQ(NumUnitaConversione(CONV_FORZE), 9);
    EXPECT_EQ(NumUnitaConversione(CONV_PRESSIONI), 18);
    EXPECT_EQ(NumUnitaConversione(CONV_PESI), 14);
    EXPECT_EQ(NumUnitaConversione(CONV_ANGOLI), 3);
    // The from and to texts of one unit differ in padding, so each side is checked on its own.
    EXPECT_STREQ(UnitaDiConversione(CONV_LUNGHEZZE, 2).da, "metri        (m)");
    EXPECT_STREQ(UnitaDiConversione(CONV_LUNGHEZZE, 2).a, "metri         (m)");
    EXPECT_STREQ(UnitaDiConversione(CONV_ANGOLI, 1).a, "Centesiamli      (gon)");
}

} // namespace
