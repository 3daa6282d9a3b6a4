/*
 * Tests the two error stores and how they are shown. AddErrore puts fixed records into the global
 * errori array, counted by NUMERO_ERRORI. AddError puts entries with element and combination lists
 * into lerrori. StringaErrore and Stringa turn either into a text and a colour. Removal tells a
 * FinestraErrori installed with SetFinestraErrori. SalvaErrori and LeggiErrori move records
 * through BinWriter and BinReader. Both stores are global, so every test starts and ends with
 * FreeError. SetErrorVersion(1) sends AddErrore into the list store until it is set back to 0.
 */
#include "ui/U_Errori.h"

#include "platform/U_BinIO.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

class ErroriTest : public ::testing::Test {
protected:
    // Clearing both before and after keeps records left by one test out of the next, since the
    // stores outlive any single test.
    void SetUp() override { FreeError(); }
    void TearDown() override { FreeError(); }
};

struct FinestraFinta : FinestraErrori {
    void Aggiorna(int n) override { righe.push_back(n); }
    void Chiudi() override { chiusa = true; }
    std::vector<int> righe;
    bool chiusa = false;
};

TEST_F(ErroriTest, FormattedTextsAndColours)
{
    struct Caso {
        ERRORE e;
        const char* testo;
        int32_t colore;
    } casi[] = {
        {{1106, 1, 0, 7, -1, -1, -1}, "Traiettoria 7 non calcolata", 0},
        {{1110, 3, 0, 2, -1, -1, -1},
         "Verifica di resistenza barriera MEL non soddisfatta [Barriera n\u00b0 2]", 255},
        {{1112, 2, 0, 4, -1, -1, -1}, "Verifica altezza barriera non soddisfatta [Barriera n\u00b0 4]",
         255},
        {{1108, 1, 0, -1, -1, -1, -1},
         "Non ci sono traiettorie da analizzare. Controllare le posizioni di distacco e/o opzioni "
         "analisi",
         0},
        // No number given: the format is shown as typed.
        {{1106, 1, 0, -1, -1, -1, -1}, "Traiettoria %d non calcolata", 0},
        // A later parameter decides how many numbers are passed; extra ones are ignored.
        {{1107, 1, 0, 3, -1, 9, -1},
         "L'analisi dei cinematismi dalla posizione di distacco n\u00b0 3 non eseguita", 0},
        {{1000, 3, 0, 1, -1, -1, -1}, "Errore sconosciuto", 0},
        {{1250, 1, 0, 1, -1, -1, -1}, "Errore sconosciuto", 0},
        {{1150, 1, 0, 1, -1, -1, -1}, " ", 0},
        {{1195, 1, 0, 1, -1, -1, -1}, "", 0},
    };
    // Records are added in table order, so StringaErrore(i) has to match casi[i].
    for (const Caso& c : casi)
        AddErrore(c.e.codice, c.e.tipo, c.e.riservato, c.e.p1, c.e.p2, c.e.p3, c.e.p4);
    ASSERT_EQ(NUMERO_ERRORI, static_cast<int>(std::size(casi)));
    for (size_t i = 0; i < std::size(casi); i++) {
        // The colour starts at -5, so each check also shows that StringaErrore writes a colour
        // even for unknown codes.
        int32_t colore = -5;
        EXPECT_EQ(StringaErrore(static_cast<int>(i), colore), casi[i].testo) << i;
        EXPECT_EQ(colore, casi[i].colore) << i;
    }
}

TEST_F(ErroriTest, RemovalKeepsOrderAndTellsTheWindow)
{
    FinestraFinta finestra;
    // The previous window is kept and put back at the end, so no later test calls this local
    // object after it is gone.
    FinestraErrori* prima = SetFinestraErrori(&finestra);
    AddErrore(1110, 1, 0, 1, -1, -1, -1);
    AddErrore(1106, 1, 0, 5, -1, -1, -1);
    AddErrore(1110, 1, 0, 2, -1, -1, -1);
    AddErrore(1111, 1, 0, 2, -1, -1, -1);

    // With only a code, every record with that code goes (two of four here), the rest keep their
    // order, and the window is told the remaining count, 2, once.
    EliminaErrore(1110);
    ASSERT_EQ(NUMERO_ERRORI, 2);
    EXPECT_EQ(errori[0].codice, 1106);
    EXPECT_EQ(errori[1].codice, 1111);
    EXPECT_EQ(finestra.righe, std::vector<int>{2});

    EliminaErrore(1111, 1, 0, 3, -1, -1, -1); // no record equal in every field
    EXPECT_EQ(NUMERO_ERRORI, 2);
    EliminaErrore(1111, 1, 0, 2, -1, -1, -1);
    EXPECT_EQ(NUMERO_ERRORI, 1);
    EXPECT_FALSE(finestra.chiusa);

    // Removing the last record closes the window instead of updating it.
    EliminaErrore(1106);
    EXPECT_EQ(NUMERO_ERRORI, 0);
    EXPECT_TRUE(finestra.chiusa);

    // An empty list leaves the window alone.
    finestra.chiusa = false;
    EliminaErrore(1106);
    EXPECT_FALSE(finestra.chiusa);
    SetFinestraErrori(prima);
}

TEST_F(ErroriTest, CheckAndFree)
{
    // A record equal to a stored one is skipped: the second call adds nothing, while the third
    // differs in kind and is added, giving 2.
    AddErroreCheck(1106, 1, 0, 1, -1, -1, -1);
    AddErroreCheck(1106, 1, 0, 1, -1, -1, -1);
    AddErroreCheck(1106, 3, 0, 1, -1, -1, -1);
    EXPECT_EQ(NUMERO_ERRORI, 2);
    // Kinds 1 and 3 give 0; once a kind 2 record is present CheckErrori gives 1.
    EXPECT_EQ(CheckErrori(), 0);
    AddErrore(1110, 2, 0, 1, -1, -1, -1);
    EXPECT_EQ(CheckErrori(), 1);
    FreeError();
    EXPECT_EQ(NUMERO_ERRORI, 0);
    EXPECT_TRUE(errori.empty());
}

TEST_F(ErroriTest, RecordsRoundTripAndShortFileIsRefused)
{
    AddErrore(1106, 1, 0, 3, -1, -1, -1);
    AddErrore(1110, 3, 7, 2, 4, -1, -1);
    // A real temporary FILE lets ftell measure what SalvaErrori wrote: two records of ERRORE_BYTES
    // each.
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    BinWriter w(f);
    ASSERT_TRUE(SalvaErrori(w));
    EXPECT_EQ(std::ftell(f), 2 * ERRORE_BYTES);
    const std::vector<ERRORE> scritti = errori;

    // Byte layout of the second record: seven little-endian int32.
    unsigned char b[ERRORE_BYTES];
    // The bytes of the second record are read back and compared, byte by byte, with the expected
    // layout.
    std::fseek(f, ERRORE_BYTES, SEEK_SET);
    ASSERT_EQ(std::fread(b, 1, ERRORE_BYTES, f), size_t(ERRORE_BYTES));
    const unsigned char atteso[ERRORE_BYTES] = {0x56, 0x04, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0, 2, 0,
                                                0,    0,    4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                                0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(0, std::memcmp(b, atteso, ERRORE_BYTES));

    FreeError();
    std::rewind(f);
    {
        BinReader r(f);
        // Reading two records from the start restores a list equal, field by field, to the one
        // written.
        ASSERT_TRUE(LeggiErrori(r, 2));
    }
    EXPECT_EQ(errori, scritti);
    EXPECT_EQ(NUMERO_ERRORI, 2);

    // Three records asked of a file holding two: refused, list unchanged.
    std::rewind(f);
    {
        BinReader r(f);
        EXPECT_FALSE(LeggiErrori(r, 3));
    }
    EXPECT_EQ(errori, scritti);
    std::fclose(f);
}

} // namespace

namespace {

// Builds a Lista<int> with Add, in the order of the initializer list.
Lista<int> Valori(std::initializer_list<int> v)
{
    Lista<int> l;
    for (int x : v) l.Add(x);
    return l;
}

// Copies through begin and end, so gtest can compare and print the list.
std::vector<int> Vettore(const Lista<int>& l) { return std::vector<int>(l.begin(), l.end()); }

class ListaErroriTest : public ErroriTest {
protected:
    // The version goes back to 0 before the base TearDown, so a test that made the list store
    // active cannot leave AddErrore routed there.
    void TearDown() override
    {
        SetErrorVersion(0);
        ErroriTest::TearDown();
    }
};

TEST_F(ListaErroriTest, EntriesAndTheirTexts)
{
    const Lista<int> elementi = Valori({2, 2, 5, 2});
    const Lista<int> una = Valori({0});
    const Lista<int> due = Valori({0, 2, 0});
    AddError(1106, 1, 0, &elementi, &una);
    AddError(1110, 2, 0, &elementi, &due);
    AddError(0, 4, 0, nullptr, nullptr);
    AddError(1250, 5, 0, &una, nullptr);
    ASSERT_EQ(lerrori.count, 4);
    // Elementi keeps each value once, in first-seen order: {2, 2, 5, 2} becomes {2, 5}, and the
    // combinations {0, 2, 0} become {0, 2}.
    EXPECT_EQ(Vettore(lerrori[0].Elementi), (std::vector<int>{2, 5})) << "repeated values go";
    EXPECT_EQ(Vettore(lerrori[1].Combinazioni), (std::vector<int>{0, 2}));
    EXPECT_EQ(NUMERO_ERRORI, 0) << "the record array is another store";

    // Stringa leaves the %d format unfilled and appends each element plus one, so {2, 5} reads "3
    // 6", then the combinations plus one; code 0 gives "---".
    const struct {
        const char* testo;
        int32_t colore;
    } attesi[] = {
        {"Traiettoria %d non calcolata3  6  --  Combinazione n\u00b0 1", 0},
        {"Verifica di resistenza barriera MEL non soddisfatta [Barriera n\u00b0 %d]3  6  --  Combinazioni n\u00b0 1  3  ",
         255},
        {"---", 16711680},
        {"Errore sconosciuto1  ", 128},
    };
    for (int i = 0; i < 4; ++i) {
        int32_t colore = -1;
        EXPECT_EQ(lerrori[i].Stringa(colore), attesi[i].testo) << i;
        EXPECT_EQ(colore, attesi[i].colore) << i;
    }
    EXPECT_EQ(CheckErroriInput(), 1);
    EXPECT_EQ(CheckErrori(), 1) << "kind 2 in the list store";
    // EsisteErrore(1106) is 0 although 1106 is in the list store, because the record array is
    // empty.
    EXPECT_EQ(EsisteErrore(1106), 0);
}

TEST_F(ListaErroriTest, CheckedAdditionAndRemoval)
{
    const Lista<int> a = Valori({1, 4});
    const Lista<int> b = Valori({4, 1, 4});
    const Lista<int> c = Valori({1, 4, 6});
    // Element lists are compared as sets, so {4, 1, 4} matches {1, 4} and is not added again.
    AddErrorCheck(1107, 1, 0, &a, nullptr);
    AddErrorCheck(1107, 1, 0, &b, nullptr);  // the same values in another order
    EXPECT_EQ(lerrori.count, 1);
    AddErrorCheck(1107, 1, 0, &c, nullptr);
    AddErrorCheck(1107, 3, 0, &a, nullptr);
    EXPECT_EQ(lerrori.count, 3);
    const Lista<int> comb = Valori({0});
    AddErrorCheck(1107, 1, 0, &a, &comb);  // the combinations differ
    EXPECT_EQ(lerrori.count, 4);

    AddErrore(1107, 1, 0, 2, -1, -1, -1);
    EliminaErrore(1107, 3, 0, 9, -1, -1, -1);  // code, kind and reserved value match
    EXPECT_EQ(lerrori.count, 3);
    EXPECT_EQ(NUMERO_ERRORI, 1) << "no record equal in every field";
    // A code alone removes matching entries from both stores.
    EliminaErrore(1107);
    EXPECT_EQ(lerrori.count, 0);
    EXPECT_EQ(NUMERO_ERRORI, 0);

    AddError(1108, 1, 0, nullptr, nullptr);
    AddErrore(1108, 1, 0, -1, -1, -1, -1);
    FreeError();
    EXPECT_EQ(lerrori.count, 0);
    EXPECT_EQ(NUMERO_ERRORI, 0);
}

TEST_F(ListaErroriTest, TheListStoreCanBeMadeActive)
{
    // With version 1, p1 = 7 becomes element 6, the one-less form that Stringa shows as 7. The
    // checked duplicate is dropped, and p1 = -1 gives an empty Elementi.
    SetErrorVersion(1);
    AddErrore(1106, 1, 0, 7, -1, -1, -1);
    AddErroreCheck(1106, 1, 0, 7, -1, -1, -1);
    AddErrore(1108, 1, 0, -1, 3, -1, -1);
    EXPECT_EQ(NUMERO_ERRORI, 0);
    ASSERT_EQ(lerrori.count, 2);
    EXPECT_EQ(Vettore(lerrori[0].Elementi), std::vector<int>{6});
    EXPECT_EQ(lerrori[1].Elementi.count, 0);
    SetErrorVersion(0);
    AddErrore(1106, 1, 0, 7, -1, -1, -1);
    EXPECT_EQ(NUMERO_ERRORI, 1);
}

} // namespace
