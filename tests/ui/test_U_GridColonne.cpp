/*
 * Tests how a TVSGridColumn turns values into text and back. ConvertDataToGrid shows a model value
 * in the user's unit with the column's decimals. ConvertGridToData turns typed text into model
 * text in the internal unit, or into an empty string when it is refused. CheckRange and
 * MessaggioLimitiColonna test and report the limits. TVSGridColumns owns copies of its columns.
 * Colonna takes factor and decimals from Converti when it is called, so each case sets umis before
 * building its column.
 */
#include "ui/U_GridColonne.h"

#include "tests/ui/UnitaProva.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A column as SetVarCol declares it: factor and decimals from the current units.
TVSGridColumn Colonna(int valueType, int unit, int decimals, double vmin = 0, double vmax = 100,
                      int exponent = 0)
{
    TVSGridColumn c;
    c.valueType = valueType;
    c.unit = unit;
    c.minimum = vmin;
    c.maximum = vmax;
    c.exponent = exponent;
    int dec = 0;
    // Converti gives the factor and writes the decimals adjusted for the unit into dec; for
    // centimetres 3 declared decimals become 1, so 1.25 m shows as "125.0".
    c.unitFactor = Converti(unit, &decimals, &dec);
    c.decimals = dec;
    return c;
}

TEST(GridColonne, ModelValuesShowInTheUsersUnit)
{
    struct Caso {
        const char* nome;
        int lung1;
        int angoli;
        int valueType;
        int unit;
        int decimals;
        int exponent;
        Variante value;
        const char* shown;
    } casi[] = {
        {"metres", 0, 0, TDOUBLE, LUNG1, 3, 0, 1.25, "1.250"},
        {"centimetres take two decimals off", 1, 0, TDOUBLE, LUNG1, 3, 0, 1.25, "125.0"},
        {"all the digits the format asks for", 0, 0, TDOUBLE, LUNG1, 3, 0, 4512345.678,
         "4512345.678"},
        {"exponent notation", 0, 0, TDOUBLE, LUNG1, 2, 1, 1.2e-5, "1.2E-05"},
        {"an int from the form in a double column", 0, 0, TDOUBLE, UDIM, 1, 0, 7, "7.0"},
        {"int column", 0, 0, TINT, UDIM, 0, 0, 5, "5"},
        {"text column", 0, 0, TSTRING, UDIM, 2, 0, "Roccia", "Roccia"},
        {"float column is shown as text", 0, 0, TFLOAT, UDIM, 2, 0, "1.5", "1.5"},
        {"empty value", 0, 0, TDOUBLE, LUNG1, 2, 0, Variante(), ""},
        {"radians", 0, 1, TDOUBLE, ANGOLI, 4, 0, 180.0, "3.1416"},
        {"percent slope", 0, 2, TDOUBLE, ANGOLI, 2, 0, 45.0, "100.00"},
    };
    for (const Caso& k : casi) {
        vstest::UnitaProva unita;
        umis.lung1 = k.lung1;
        umis.angoli = k.angoli;
        // The units are set first because the column reads them only here; for example 45 degrees
        // shows as "100.00" in percent slope and 180 degrees as "3.1416" in radians.
        const TVSGridColumn c = Colonna(k.valueType, k.unit, k.decimals, 0, 100, k.exponent);
        EXPECT_EQ(ConvertDataToGrid(c, k.value), k.shown) << k.nome;
    }
}

TEST(GridColonne, TypedTextsBecomeModelValues)
{
    struct Caso {
        const char* nome;
        int lung1;
        int angoli;
        int valueType;
        int unit;
        const char* typed;
        const char* model;
    } casi[] = {
        {"centimetres to metres", 1, 0, TDOUBLE, LUNG1, "250", "2.5000000000000000"},
        {"int", 0, 0, TINT, UDIM, "7", "7"},
        {"an int column takes no decimals", 0, 0, TINT, UDIM, "2.5", ""},
        {"not a number", 0, 0, TDOUBLE, LUNG1, "-.", ""},
        {"text as typed", 0, 0, TSTRING, UDIM, "Detrito fine", "Detrito fine"},
        {"percent slope to degrees", 0, 2, TDOUBLE, ANGOLI, "100", "45.0000000000000000"},
    };
    // The model text is written with 16 decimals ("2.5000000000000000" from 250 cm); a refused
    // input, such as "2.5" in an int column or "-.", gives "".
    for (const Caso& k : casi) {
        vstest::UnitaProva unita;
        umis.lung1 = k.lung1;
        umis.angoli = k.angoli;
        const TVSGridColumn c = Colonna(k.valueType, k.unit, 2);
        EXPECT_EQ(ConvertGridToData(c, k.typed), k.model) << k.nome;
    }
}

// Every digit of a typed value survives the trip through the model text.
TEST(GridColonne, ModelTextKeepsTheWholeDouble)
{
    vstest::UnitaProva unita;
    const TVSGridColumn m = Colonna(TDOUBLE, LUNG1, 3);
    // Each typed value and its model text must parse to the same double exactly, not merely to the
    // shown decimals.
    for (const char* typed : {"4512345.678", "0.123", "1e-12", "123456789012.25", "-0.1"}) {
        double expected = 0.0;
        ASSERT_TRUE(LeggiNumero(typed, expected));
        double back = -1.0;
        ASSERT_TRUE(LeggiNumero(ConvertGridToData(m, typed), back)) << typed;
        EXPECT_EQ(back, expected) << typed;
    }
    // With a comma as the separator too.
    vstest::UnitaProva virgola(',');
    // With a comma separator the model text carries no point, and LeggiNumero still reads it back
    // to the exact typed value.
    const std::string t = ConvertGridToData(m, "4512345,678");
    EXPECT_EQ(t.find('.'), std::string::npos) << t;
    double back = 0.0;
    ASSERT_TRUE(LeggiNumero(t, back));
    EXPECT_EQ(back, 4512345.678);
}

TEST(GridColonne, RangeCheck)
{
    vstest::UnitaProva unita;
    // The int limits 0.9 and 5.7 accept 0 to 5, so "0" passes and "6" and "2.5" fail. A text
    // column accepts anything, and a check column accepts 7 despite its 0..1 limits.
    TVSGridColumn intera = Colonna(TINT, UDIM, 0, 0.9, 5.7);
    TVSGridColumn reale = Colonna(TDOUBLE, LUNG1, 2, -1.5, 10);
    TVSGridColumn testo = Colonna(TSTRING, UDIM, 2, 0, 1);
    TVSGridColumn spunta = Colonna(TINT, UDIM, 0, 0, 1);
    spunta.kind = ctCheck;
    struct Caso {
        const TVSGridColumn* c;
        const char* value;
        bool ok;
    } casi[] = {
        {&intera, "-1", false}, {&intera, "0", true},    {&intera, "5", true},
        {&intera, "6", false},  {&intera, "2.5", false}, {&reale, "-1.5", true},
        {&reale, "-1.6", false}, {&reale, "10", true},   {&reale, "10.0000001", false},
        {&reale, "abc", false}, {&testo, "anything", true}, {&spunta, "7", true},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(CheckRange(*k.c, k.value), k.ok) << k.value;
}

TEST(GridColonne, OutOfRangeMessageInTheUsersUnit)
{
    vstest::UnitaProva unita;
    // The limits are shown in the user's unit with the column's decimals: 10 m is 1000.00 cm.
    EXPECT_EQ(MessaggioLimitiColonna(Colonna(TDOUBLE, LUNG1, 2, 0, 10)),
              "Valore fuori dai limiti ammessi [0.00..10.00]");
    umis.lung1 = 1;
    EXPECT_EQ(MessaggioLimitiColonna(Colonna(TDOUBLE, LUNG1, 2, 0, 10)),
              "Valore fuori dai limiti ammessi [0.00..1000.00]");
}

TEST(GridColonne, ColumnListOwnsDeepCopies)
{
    TVSGridColumns a;
    a.SetVarCol(1, "X", ctEdit, LUNG1, true, 60, clBlack, clWhite);
    a.SetVarCol(2, "Y", ctCheck, UDIM, false, 40, clRed, clWhite);
    // An existing column is updated, a new number appends.
    a.SetVarCol(2, "Z", ctCheck, UDIM, false, 40, clRed, clWhite);
    // Redeclaring column 2 replaced its header instead of appending a third column.
    ASSERT_EQ(a.Count(), 2);
    EXPECT_EQ(a[1]->header, "Z");

    // The copy is deep, so renaming b[0] leaves a[0] as it was.
    TVSGridColumns b = a;
    b[0]->header = "changed";
    EXPECT_EQ(a[0]->header, "X");
    EXPECT_EQ(b[1]->textColor, clRed);

    EXPECT_EQ(a.IndexOf(a[1]), 1);
    // IndexOf finds the column object itself; an equal copy from b gives -1.
    EXPECT_EQ(a.IndexOf(b[1]), -1);
    // Indices outside the list are ignored by Delete.
    a.Delete(5);
    a.Delete(-1);
    EXPECT_EQ(a.Count(), 2);
    a.Delete(a[0]);
    ASSERT_EQ(a.Count(), 1);
    EXPECT_EQ(a[0]->header, "Z");
    a.DeleteList();
    EXPECT_EQ(a.Count(), 0);
}

} // namespace
