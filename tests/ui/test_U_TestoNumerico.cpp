#include "ui/U_TestoNumerico.h"

#include "platform/U_FormatoNumeri.h"

#include <gtest/gtest.h>

namespace {

// Sets the system's decimal separator for one test and restores it.
class Separatore {
public:
    explicit Separatore(char sep) : old_(DecimalSeparator()) { SetDecimalSeparator(sep); }
    ~Separatore() { SetDecimalSeparator(old_); }

private:
    char old_;
};

struct CasoTasto {
    const char* nome;
    char key;
    TipoEdit type;
    double vmin;
    const char* text;
    const char* selected;
    char expected; // 'S' stands for the system's separator
};

// The same table holds under a point and a comma separator.
const CasoTasto kTasti[] = {
    {"digit", '7', TDOUBLE, 0, "1", "", '7'},
    {"backspace", 8, TDOUBLE, 0, "1", "", 8},
    {"letter refused", 'a', TDOUBLE, 0, "1", "", 0},
    {"enter refused", 13, TDOUBLE, 0, "1", "", 0},
    {"paste shortcut refused", 0x16, TDOUBLE, 0, "1", "", 0},
    {"point after a digit", '.', TDOUBLE, 0, "1", "", 'S'},
    {"comma after a digit", ',', TDOUBLE, 0, "1", "", 'S'},
    {"point into an empty edit", '.', TDOUBLE, 0, "", "", 0},
    {"point over the whole selection", '.', TDOUBLE, 0, "12", "12", 0},
    {"second separator", '.', TDOUBLE, 0, "1S5", "", 0},
    {"separator after an exponent", '.', TDOUBLE, 0, "1E5", "", 0},
    {"separator in an int", '.', TINT, -10, "1", "", 0},
    {"comma in an int", ',', TINT, -10, "1", "", 0},
    {"e in an int", 'e', TINT, 0, "1", "", 0},
    {"e after a mantissa", 'e', TDOUBLE, 0, "1S2", "", 'E'},
    {"E in a float", 'E', TFLOAT, 0, "3", "", 'E'},
    {"e first", 'e', TDOUBLE, 0, "", "", 0},
    {"e over the whole selection", 'e', TDOUBLE, 0, "12", "12", 0},
    {"second exponent", 'E', TDOUBLE, 0, "1E2", "", 0},
    {"minus first with a negative minimum", '-', TDOUBLE, -5, "", "", '-'},
    {"minus over the whole selection", '-', TINT, -5, "12", "12", '-'},
    {"minus first with minimum 0", '-', TDOUBLE, 0, "", "", 0},
    {"minus inside the text", '-', TDOUBLE, -5, "12", "", 0},
    {"exponent sign with minimum 0", '-', TDOUBLE, 0, "1E", "", '-'},
    {"exponent sign in a float", '-', TFLOAT, 0, "2e", "", '-'},
    {"no exponent sign in an int", '-', TINT, 0, "1E", "", 0},
    {"strings take any key", 'x', TSTRING, 0, "", "", 'x'},
    {"char arrays take any key", '.', TCHARP, 0, "", "", '.'},
};

TEST(TestoNumerico, KeyRulesUnderBothSeparators)
{
    for (char sep : {'.', ','}) {
        Separatore s(sep);
        for (const CasoTasto& c : kTasti) {
            std::string text = c.text, sel = c.selected;
            for (char& ch : text)
                if (ch == 'S') ch = sep;
            const char expected = c.expected == 'S' ? sep : c.expected;
            EXPECT_EQ(FiltraTastoEdit(c.key, c.type, c.vmin, text, sel), expected)
                << c.nome << " with separator " << sep;
        }
    }
}

TEST(TestoNumerico, LenientReadingOfPartialTexts)
{
    Separatore s(',');
    struct Caso {
        const char* text;
        bool ok;
        double value;
    } casi[] = {
        {"1,5", true, 1.5},     {"1.5", true, 1.5}, {"-2,25", true, -2.25}, {"1,2E-05", true, 1.2e-05},
        {" 3 ", true, 3.0},     {"1E", false, 0},   {"1E-", false, 0},      {"-,", false, 0},
        {",", false, 0},        {"-", false, 0},    {"", false, 0},         {"1,2,3", false, 0},
        {"1E999", false, 0},    {"inf", false, 0},  {"nan", false, 0},      {"abc", false, 0},
    };
    for (const Caso& c : casi) {
        double v = -777;
        EXPECT_EQ(LeggiNumero(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : -777) << c.text << ": a failed read leaves the value alone";
    }
    int n = -1;
    EXPECT_TRUE(LeggiIntero("-42", n));
    EXPECT_EQ(n, -42);
    EXPECT_FALSE(LeggiIntero("99999999999", n));
    EXPECT_FALSE(LeggiIntero("1,5", n));
    EXPECT_EQ(n, -42);
}

TEST(TestoNumerico, NothingTypedAndRangeMessage)
{
    EXPECT_TRUE(TestoNonDigitato(""));
    EXPECT_TRUE(TestoNonDigitato("-"));
    EXPECT_TRUE(TestoNonDigitato(" - "));
    EXPECT_FALSE(TestoNonDigitato("-1"));
    EXPECT_FALSE(TestoNonDigitato("0"));

    EXPECT_EQ(MessaggioFuoriLimiti(0, 100, 1), "Valore fuori dai limiti ammessi [0.0..100.0]");
    EXPECT_EQ(MessaggioFuoriLimiti(0, 10, 2), "Valore fuori dai limiti ammessi [0.00..10.00]");
    Separatore s(',');
    EXPECT_EQ(MessaggioFuoriLimiti(-1.25, 1e20, 1),
              "Valore fuori dai limiti ammessi [-1,3..1E20]");
}

} // namespace
