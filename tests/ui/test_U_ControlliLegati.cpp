/*
 * Checks the helpers behind bound check boxes and labels: how a check mark is read from and
 * written to an int, one bit of an int or one byte, which notification bits a message set gives,
 * and which unit text a label caption gets under the current units. Each test lists its cases in a
 * table and calls the helpers directly, with no window.
 */
#include "ui/U_ControlliLegati.h"

#include "tests/ui/UnitaProva.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(ControlliLegati, CheckBoxForms)
{
    struct Caso {
        const char* nome;
        TipoIng type;
        int bit;
        uint32_t before;
        bool checked;     // read from before
        bool write;       // then written
        uint32_t after;
    } casi[] = {
        {"int set", T_INT, -1, 5, true, false, 0},
        {"int clear", T_INT, -1, 0, false, true, 1},
        {"bit 3 of 0b1010, cleared", T_BIT, 3, 0b1010, true, false, 0b0010},
        {"bit 3 of 0b0010, set", T_BIT, 3, 0b0010, false, true, 0b1010},
        {"bit 31 of a negative int", T_BIT, 31, 0x80000001u, true, false, 0x00000001u},
        {"bit 31 set", T_BIT, 31, 0x7u, false, true, 0x80000007u},
        {"bit 0 cleared", T_BIT, 0, 0xFFFFFFFFu, true, false, 0xFFFFFFFEu},
        {"no bit chosen", T_BIT, -1, 0xFFFFFFFFu, false, false, 0xFFFFFFFFu},
        {"bit 32", T_BIT, 32, 0xFFFFFFFFu, false, true, 0xFFFFFFFFu},
    };
    for (const Caso& c : casi) {
        uint32_t u = c.before;
        int32_t v;
        // The cases are written as unsigned patterns, and memcpy moves the bits into the int32_t
        // unchanged, so 0x80000001 keeps its pattern instead of passing through a signed
        // conversion; the second memcpy brings it back for the comparison.
        std::memcpy(&v, &u, sizeof v);
        // For T_INT any nonzero value reads as checked and a set writes 1. With bit -1 or 32 the
        // read gives false and the write leaves all 32 bits as they were.
        EXPECT_EQ(LeggiSpunta(&v, c.type, c.bit), c.checked) << c.nome;
        ScriviSpunta(&v, c.type, c.bit, c.write);
        std::memcpy(&u, &v, sizeof u);
        EXPECT_EQ(u, c.after) << c.nome;
    }

    // The byte form touches one byte only.
    uint8_t bytes[2] = {0, 0x55};
    EXPECT_FALSE(LeggiSpunta(bytes, T_BOOL, -1));
    ScriviSpunta(bytes, T_BOOL, -1, true);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 0x55);
    bytes[0] = 7;
    EXPECT_TRUE(LeggiSpunta(bytes, T_BOOL, -1));
}

TEST(ControlliLegati, AnnouncedBits)
{
    EXPECT_EQ(BitsNotifica(MsgSet({})), 0);
    EXPECT_EQ(BitsNotifica(MsgSet({MSG_GRAPH})), 1);
    EXPECT_EQ(BitsNotifica(MsgSet({MSG_GRAPH, MSG_DATACNG})), 3);
    // Here 14 is the 2 of MSG_DATACNG, as in the line above, plus 12 from the other two messages
    // together.
    EXPECT_EQ(BitsNotifica(MsgSet({MSG_DATACNG, MSG_AZZERAANA, MSG_AZZERAARM})), 14);
    EXPECT_EQ(BitsNotifica(MsgSet({MSG_AZZERAMODELLO})), 0) << "the model bit is never sent";
}

TEST(ControlliLegati, UnitTextsOfLabels)
{
    vstest::UnitaProva u;
    // A caption such as "Xmin" gets the unit appended after a space, so UDIM leaves only the
    // space. "Label12" is replaced by the unit text alone.
    EXPECT_EQ(CaptionEtichettaUnita("Xmin", LUNG1), "Xmin [m]");
    EXPECT_EQ(CaptionEtichettaUnita("Xmin", UDIM), "Xmin ");
    EXPECT_EQ(CaptionEtichettaUnita("Label12", LUNG1), "[m]");

    struct Caso {
        int kind;
        const char* name; // nullptr: the caption is left alone
    } casi[] = {
        {LUNG1, "[m]"}, {LUNG2, "[cm]"}, {FORZA2, "[T]"},       {ANGOLI, "[°]"},     {QAREA, "[kg/mq]"},
        {AREA, "[mq]"}, {VOLUME, "[mc]"}, {INERZIA, "[cm^4]"}, {WRES, "[cm^3]"},    {UDIM, nullptr},
        {RIG_ASS, nullptr}, {RIG_ROT, nullptr}, {WINKLER, nullptr}, {AREA1, nullptr}, {99, nullptr},
    };
    for (const Caso& c : casi) {
        std::string n = "unchanged";
        EXPECT_EQ(NomeUnitaEtichetta(c.kind, false, n), c.name != nullptr) << c.kind;
        EXPECT_EQ(n, c.name ? c.name : "unchanged") << c.kind;
    }
    std::string bare;
    // The bare form drops the brackets, and the area name follows the length unit: with lung1 set
    // to centimetres "mq" becomes "cmq".
    ASSERT_TRUE(NomeUnitaEtichetta(AREA, true, bare));
    EXPECT_EQ(bare, "mq");
    umis.lung1 = 1; // cm
    ASSERT_TRUE(NomeUnitaEtichetta(AREA, true, bare));
    EXPECT_EQ(bare, "cmq");
}

} // namespace
