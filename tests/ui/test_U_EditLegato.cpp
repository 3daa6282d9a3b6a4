/*
 * Exercises the bound edit without a window. The Edit helper plays the user: it feeds keys through
 * the key filter, reports each text change and commits on leave. The fixture resets units and
 * separator and records message boxes. The tests cover how a value is shown in the user's unit and
 * decimals, and how typed text is read, checked against limits and written back to double, int,
 * float, string or char array variables. They also cover when a commit counts as a change. Order
 * matters: bind, then Entrata before keys, then Uscita or Distruzione to commit.
 */
#include "ui/U_EditLegato.h"

#include "platform/U_Messaggi.h"
#include "tests/ui/UnitaProva.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// An edit with its text, driven as the user would: focus, keys at the end of the text, leave.
struct Edit {
    cEditLegato e;
    std::string text;

    void Bind(void* var, double* vmin = nullptr, double* vmax = nullptr, std::size_t cap = 0)
    {
        e.SetVar(var, vmin, vmax, NOTIFICA_MAIN, cap);
        Show();
    }
    void Show()
    {
        text = e.Testo();
        // The fresh text is reported with false as the second argument, whereas typed changes in
        // Retype use the default.
        e.CambioTesto(text, false);
    }
    // Replaces the whole text with the typed keys (the first key lands on a full selection).
    void Retype(const std::string& keys)
    {
        // Entrata leaves the whole text selected, so the first accepted key replaces it. Typing
        // "\b" on "1.00" clears the text and then deletes nothing, leaving it empty.
        e.Entrata();
        std::string sel = text;
        for (char k : keys) {
            // The filter drops a key by returning 0, or hands back the char to insert: ',' comes
            // back as '.' and 'e' as 'E', so "-," shows as "-." and "1e-5" as "1E-5". 8 is
            // backspace.
            const char c = e.FiltraTasto(k, text, sel);
            if (c == 0) continue;
            if (!sel.empty()) text.clear();
            sel.clear();
            if (c == 8) {
                if (!text.empty()) text.pop_back();
            } else {
                text += c;
            }
            e.CambioTesto(text);
        }
    }
    EsitoCommit Leave()
    {
        // Show then reloads the text from the stored value, so the text after Leave is the edit's
        // own formatting of what was kept.
        EsitoCommit r = e.Uscita(text);
        Show();
        return r;
    }
};

class EditLegato : public ::testing::Test {
protected:
    // units restores the unit choice and separator at the end of each test. boxes collects the
    // message boxes raised by commits, so their count and texts can be checked.
    vstest::UnitaProva units;
    ScriptedMessageBoxes boxes;
};

TEST_F(EditLegato, ShowsTheValueInTheUsersUnit)
{
    struct Caso {
        const char* nome;
        TipoUnita kind;
        int numDec;
        double value;
        int lung1, forza1, angoli;
        const char* shown;
    } casi[] = {
        {"metres", LUNG1, 2, 1.5, 0, 0, 0, "1.50"},
        {"centimetres: two decimals fewer", LUNG1, 2, 1.5, 1, 0, 0, "150"},
        {"millimetres never below 0 decimals", LUNG1, 2, 1.5, 2, 0, 0, "1500"},
        {"tonnes: three decimals more", FORZA1, 2, 2500, 0, 1, 0, "2.50000"},
        {"small value in exponent form", LUNG1, 2, 1.2e-05, 0, 0, 0, "1.2E-05"},
        {"zero stays fixed", LUNG1, 2, 0.0, 0, 0, 0, "0.00"},
        {"percent slope", ANGOLI, 2, 45, 0, 0, 2, "100.00"},
        {"radians keep the decimals", ANGOLI, 4, 180, 0, 0, 1, "3.1416"},
        {"dimensionless", UDIM, 3, 2.5, 1, 1, 1, "2.500"},
    };
    for (const Caso& c : casi) {
        // UnitaProva resets the units only once per test, so each case starts again from the
        // defaults before setting its own.
        umis.Init();
        umis.lung1 = c.lung1;
        umis.forza1 = c.forza1;
        umis.angoli = c.angoli;
        double v = c.value;
        Edit ed;
        ed.e.VUnita = c.kind;
        ed.e.VNumDec = c.numDec;
        ed.Bind(&v);
        EXPECT_EQ(ed.text, c.shown) << c.nome;
        ed.Bind(&v); // binding again adjusts from VNumDec again
        EXPECT_EQ(ed.text, c.shown) << c.nome << ", bound twice";
    }
}

TEST_F(EditLegato, OtherTypesShowAndCommit)
{
    int n = 7;
    Edit ei;
    ei.e.Vtype = TINT;
    ei.e.VUnita = UDIM;
    ei.Bind(&n);
    EXPECT_EQ(ei.text, "7");
    ei.Retype("42");
    EXPECT_TRUE(ei.Leave().cambiato);
    EXPECT_EQ(n, 42);

    float f = 0.5f;
    Edit ef;
    ef.e.Vtype = TFLOAT;
    ef.e.VUnita = LUNG1;
    umis.lung1 = 1; // cm
    ef.Bind(&f);
    EXPECT_EQ(ef.text, "50");
    ef.Retype("25");
    EXPECT_TRUE(ef.Leave().cambiato);
    EXPECT_FLOAT_EQ(f, 0.25f);

    std::string s = "uno";
    Edit es;
    es.e.Vtype = TSTRING;
    es.Bind(&s);
    EXPECT_EQ(es.text, "uno");
    es.Retype("due");
    EXPECT_EQ(s, "due") << "strings are written while typing";
    EXPECT_TRUE(es.Leave().cambiato);
    // The string was already written while typing, so Leave still reports the change. A second
    // commit of the same text has nothing new to announce.
    EXPECT_FALSE(es.e.Commit(es.text).cambiato) << "announced once";
}

TEST_F(EditLegato, CharArrayIsBounded)
{
    // guard follows buf in the struct, so a byte written past the four of buf would show up in it.
    struct {
        char buf[4];
        char guard[4];
    } mem = {{'a', 'b', 'c', 'd'}, {'G', 'G', 'G', '\0'}};
    Edit ec;
    ec.e.Vtype = TCHARP;
    ec.Bind(mem.buf, nullptr, nullptr, sizeof mem.buf);
    EXPECT_EQ(ec.text, "abcd") << "an unterminated array is read within its size";
    // With a capacity of 4 bytes, three characters plus the terminator fit, so "lunghissimo" is
    // cut to "lun".
    ec.Retype("lunghissimo");
    ec.Leave();
    EXPECT_STREQ(mem.buf, "lun");
    EXPECT_STREQ(mem.guard, "GGG");
    ec.Retype("\xC3\xA0\xC3\xA0"); // two two-byte characters: the second does not fit whole
    ec.Leave();
    EXPECT_STREQ(mem.buf, "\xC3\xA0");
    // The buffer is rebound with capacity 0, and SegnaDigitato marks the text as typed so the
    // commit is attempted; with no room, nothing reaches the buffer.
    ec.e.SetVar(mem.buf, nullptr, nullptr, NOTIFICA_MAIN, 0);
    ec.e.SegnaDigitato();
    ec.e.Commit("x");
    EXPECT_STREQ(mem.buf, "\xC3\xA0") << "no capacity, nothing written";
}

TEST_F(EditLegato, CommitInTheUsersUnit)
{
    umis.lung1 = 1; // cm
    double v = 1.5;
    Edit ed;
    ed.Bind(&v);
    // Typed in centimetres, 250 is stored as 2.5 m, and the text after the commit is again 250.
    ed.Retype("250");
    const EsitoCommit r = ed.Leave();
    EXPECT_TRUE(r.scritto && r.cambiato);
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_EQ(ed.text, "250");

    // Percent slopes are stored as degrees.
    umis.angoli = 2;
    double a = 10;
    Edit ea;
    ea.e.VUnita = ANGOLI;
    ea.Bind(&a);
    ea.Retype("50");
    ea.Leave();
    EXPECT_NEAR(a, std::atan(0.5) * 180.0 / M_PI, 1e-12);
}

TEST_F(EditLegato, CommitRules)
{
    struct Caso {
        const char* nome;
        const char* typed;
        bool written;
        double after;
        const char* shown;
        const char* message; // nullptr: none
    } casi[] = {
        {"a change", "2,5", true, 2.5, "2.50", nullptr},
        {"within the shown decimals", "1,004", false, 1.0, "1.00", nullptr},
        {"just beyond them", "1,02", true, 1.02, "1.02", nullptr},
        {"emptied text", "\b", false, 1.0, "1.00", nullptr},
        {"above the maximum", "150", false, 1.0, "1.00", "Valore fuori dai limiti ammessi [0.0..100.0]"},
        {"the maximum itself", "100", true, 100.0, "100.00", nullptr},
        {"unfinished exponent", "1e", false, 1.0, "1.00", "Valore fuori dai limiti ammessi [0.0..100.0]"},
        {"exponent", "2e1", true, 20.0, "20.00", nullptr},
        {"below the decimals: exponent form, not 0.00", "0,001", true, 0.001, "1.0E-03", nullptr},
    };
    // Each case binds 1.0 and the test sets no limits; the refusal message shows the range
    // 0.0..100.0 that then applies. "1,004" rounds to the shown 1.00 and is not written. "0,001"
    // would show as 0.00, so it is written and shown in exponent form.
    for (const Caso& c : casi) {
        boxes.shown.clear();
        double v = 1.0;
        Edit ed;
        ed.Bind(&v);
        ed.Retype(c.typed);
        const EsitoCommit r = ed.Leave();
        EXPECT_EQ(r.scritto, c.written) << c.nome;
        EXPECT_EQ(r.rifiutato, c.message != nullptr) << c.nome;
        EXPECT_DOUBLE_EQ(v, c.after) << c.nome;
        EXPECT_EQ(ed.text, c.shown) << c.nome;
        if (c.message) {
            ASSERT_EQ(boxes.shown.size(), 1u) << c.nome;
            EXPECT_EQ(boxes.shown[0].text, c.message) << c.nome;
        } else {
            EXPECT_TRUE(boxes.shown.empty()) << c.nome;
        }
    }
}

TEST_F(EditLegato, TextsThatPassTheKeysButAreNoNumber)
{
    // "-," passes the key filter with a negative minimum; it is refused at the commit.
    double v = 3.0;
    Edit ed;
    ed.e.VMinimo = -10;
    ed.Bind(&v);
    ed.Retype("-,");
    EXPECT_EQ(ed.text, "-.");
    EXPECT_DOUBLE_EQ(ed.e.ValoreMostrato(), 3.0) << "kept while typing";
    const EsitoCommit r = ed.Leave();
    EXPECT_TRUE(r.rifiutato);
    EXPECT_DOUBLE_EQ(v, 3.0);
    EXPECT_EQ(ed.text, "3.00");

    // While typing "1E-5", "1E" and "1E-" keep the last number read.
    ed.Retype("1e-5");
    EXPECT_EQ(ed.text, "1E-5");
    EXPECT_DOUBLE_EQ(ed.e.ValoreMostrato(), 1e-5);
    // "1e" holds no complete exponent, so the shown value stays the 1 read before the E.
    ed.Retype("1e");
    EXPECT_DOUBLE_EQ(ed.e.ValoreMostrato(), 1.0);

    // A lone minus writes nothing and says nothing.
    boxes.shown.clear();
    ed.Retype("-");
    EXPECT_FALSE(ed.Leave().scritto);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(EditLegato, LimitPointersAndProgramChanges)
{
    double v = 5, lo = 2, hi = 8;
    Edit ed;
    ed.Bind(&v, &lo, &hi);
    ed.Retype("9");
    EXPECT_TRUE(ed.Leave().rifiutato);
    EXPECT_EQ(boxes.shown.back().text, "Valore fuori dai limiti ammessi [2.0..8.0]");
    // The limits are read through the pointers at each commit, so raising hi lets the same 9
    // through.
    hi = 10;
    ed.Retype("9");
    ed.Leave();
    EXPECT_DOUBLE_EQ(v, 9);

    // The program changes the variable; the edit shows it and compares the next commit with it.
    v = 7;
    // Aggiorna makes the program's 7 the reference, so typing 9 counts as a change again.
    ed.e.Aggiorna();
    ed.Show();
    EXPECT_EQ(ed.text, "7.00");
    ed.Retype("9");
    EXPECT_TRUE(ed.Leave().cambiato);
    EXPECT_DOUBLE_EQ(v, 9);
}

TEST_F(EditLegato, CommitsWithoutTypingAndAtDestruction)
{
    double v = 4;
    Edit ed;
    ed.Bind(&v);
    // A commit of the shown text changes nothing and announces nothing.
    EsitoCommit r = ed.e.Commit(ed.text);
    EXPECT_FALSE(r.scritto || r.cambiato);
    // Leaving without typing commits nothing even when the text differs.
    ed.e.Entrata();
    ed.text = "9";
    // The text was set without passing keys through the edit, so it is not treated as typed and
    // Uscita writes nothing.
    EXPECT_FALSE(ed.e.Uscita(ed.text).scritto);
    EXPECT_DOUBLE_EQ(v, 4);
    ed.Show();

    // A value typed and never left reaches the variable when the edit goes.
    ed.Retype("12");
    r = ed.e.Distruzione();
    EXPECT_TRUE(r.cambiato);
    EXPECT_DOUBLE_EQ(v, 12);
}

TEST_F(EditLegato, UnboundEditFiltersKeysOnly)
{
    cEditLegato e;
    // With no variable bound, only the key filter works: digits pass and letters are dropped,
    // while commits and Distruzione write nothing.
    EXPECT_EQ(e.FiltraTasto('x', "", ""), 0);
    EXPECT_EQ(e.FiltraTasto('5', "", ""), '5');
    e.CambioTesto("5");
    EXPECT_FALSE(e.Commit("5").scritto);
    EXPECT_FALSE(e.Distruzione().scritto);
    EXPECT_EQ(e.Testo(), "");
}

} // namespace
