// The RTF math fragments: zones, fractions, case lists, letters and signs, balanced groups.

#include "report/U_Formula.h"
#include "tests/report/Relazione.h"

#include <gtest/gtest.h>

namespace {

// Values 0 to 3 of MMath's second argument add no break, a break before, a break after, or both; 7
// is outside that range and adds none.
TEST(Formula, ZoneEFrazioni)
{
    const std::string zona = "{\\mmath{\\*\\moMath" "x" "}{\\mmathPict}}";
    EXPECT_EQ(Formula::MMath("x", 0), zona);
    EXPECT_EQ(Formula::MMath("x", 1), "\\par " + zona);
    EXPECT_EQ(Formula::MMath("x", 2), zona + "\\par ");
    EXPECT_EQ(Formula::MMath("x", 3), "\\par " + zona + "\\par ");
    EXPECT_EQ(Formula::MMath("x", 7), zona);

    const std::string f = "{\\mf{\\mfPr{\\mctrlPr}{\\mtype bar}}{\\mnum{\\mr 1}}{\\mden{\\mr 2}}}";
    // Frazione's last argument 1 wraps the fraction in the same math zone that MMath builds.
    EXPECT_EQ(Formula::Frazione("1", "2", 0), f);
    EXPECT_EQ(Formula::Frazione("1", "2", 1), "{\\mmath{\\*\\moMath" + f + "}{\\mmathPict}}");
    EXPECT_EQ(Formula::Frazione(1.0, 2.0, 0, 0, 0), f);
    // A numeric denominator is printed with the given number of decimals: 2.5 with 2 gives "2.50".
    EXPECT_EQ(Formula::Frazione("1", 2.5, 2, 0), "{\\mf{\\mfPr{\\mctrlPr}{\\mtype bar}}{\\mnum{\\mr 1}}{\\mden{\\mr 2.50}}}");
    // The plain zone has no picture fallback.
    EXPECT_EQ(Formula::PediceApice("x", "i", "2", 1),
              "{\\mmath{\\*\\moMath{\\msSubSup{\\me{\\mr x}}{\\msub{\\mr i}}{\\msup{\\mr 2}}}}}");
    EXPECT_EQ(Formula::Radice("x", 3, 0), "{\\mrad{\\mdeg {\\mr 3}}{\\me x}}");
    EXPECT_EQ(Formula::Funzione("sin", "x", 0, "2", 0),
              "{\\mfunc{\\mfuncPr{\\mctrlPr }}{\\mfName {\\msSup{\\me{\\mr {\\mr sin}}}{\\msup{\\mr 2}}}}{\\me x}}");
}

TEST(Formula, CondizioniLettereESegni)
{
    // An empty entry is skipped: with c empty, d still follows b directly in the array.
    const std::string due = Formula::Condizioni("a", "b", "", "", 0);
    EXPECT_EQ(due, "{\\md{\\mdPr{\\mbegChr \\'7b}{\\mendChr }{\\mctrlPr }}{\\me {{\\meqArr{\\meqArrPr{\\mctrlPr }}"
                   "{\\me {\\mr\\mscr0\\msty2 a}}{\\me {\\mr\\mscr0\\msty2 b}}}}}}");
    EXPECT_NE(Formula::Condizioni("a", "b", "", "d", 0).find("{\\me {\\mr\\mscr0\\msty2 b}}{\\me {\\mr\\mscr0\\msty2 d}}}}}}"),
              std::string::npos);
    EXPECT_EQ(Formula::Symbol("a"), "{\\mr\\mscr0\\msty0 \\u945\\'3f}");
    EXPECT_EQ(Formula::Symbol("D"), "{\\mr\\mscr0\\msty0 \\u8710\\'3f}");
    EXPECT_EQ(Formula::Symbol("f"), "{\\mr\\mscr0\\msty0 \\u\\'3f}");
    EXPECT_EQ(Formula::Simbolo("<="), "{\\mr \\u8804\\'3d}");
    EXPECT_EQ(Formula::Simbolo("+-"), "{\\mr \\'b1}");
    EXPECT_EQ(Formula::Simbolo("?"), "{\\mr }");
}

TEST(Formula, OgniFrammentoHaGruppiBilanciati)
{
    const std::string frammenti[] = {
        Formula::Frazione("a", "b", 1),        Formula::Apice("a", "2", 1),
        Formula::Exp("x", 1),                  Formula::Pedice("v", "0", 1),
        Formula::PediceApice("a", "b", "c", 1), Formula::Radice("x", "3", 1),
        Formula::RadiceQ("x", 1),              Formula::Integrale("f", 1),
        Formula::Integrale("f", "0", "1", 1),  Formula::Sommatoria("i", "n", "x", 1),
        Formula::Parentesi("(", ")", "x", 1),  Formula::Funzione("ln", "x", 1, "2", 1),
        Formula::Condizioni("a", "b", "c", "d", 1), Formula::DerivataPar(),
        Formula::Symbol("p"),                  Formula::Simbolo("~~"),
        Formula::RadiceQ(2.0, 3, 1),           Formula::Exp(1.5, 1, 1),
    };
    // Each fragment is built inside its math zone where it takes a flag, and each must pass the
    // brace balance check.
    for (const std::string& f : frammenti) {
        SCOPED_TRACE(f);
        vsrel::ControllaGruppi(f);
    }
}

} // namespace
