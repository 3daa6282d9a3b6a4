#include "ui/U_UnitaMisura.h"

#include "geometry/U_Point3D.h"
#include "platform/U_FormatoNumeri.h"
#include "tests/geometry/FlussiProva.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every test starts from the default units and the '.' separator, and leaves them so.
class UnitaMisura : public ::testing::Test {
protected:
    void SetUp() override { umis.Init(); }
    void TearDown() override
    {
        umis.Init();
        SetDecimalSeparator('.');
    }
};

using vstest::Contents;
using vstest::StreamOf;

// A units choice; fields not listed keep their defaults.
struct Choice {
    int lung1 = 0, lung2 = 1, forza1 = 0, press1 = 0, angoli = 0;
    void Apply() const
    {
        umis.Init();
        umis.lung1 = lung1;
        umis.lung2 = lung2;
        umis.forza1 = forza1;
        umis.press1 = press1;
        umis.angoli = angoli;
    }
};

}  // namespace

TEST_F(UnitaMisura, ValuesInTheUsersUnits)
{
    struct Case {
        Choice choice;
        double value;
        int kind, decimals;
        const char* expected;
    } cases[] = {
        {{}, 1.5, LUNG1, 2, "1.50"},
        {{.lung1 = 1}, 1.5, LUNG1, 2, "150"},             // cm: two decimals fewer
        {{.lung1 = 2}, 1.5, LUNG1, 2, "1500"},
        {{.lung1 = 4}, 1.5, LUNG1, 2, "4.9"},              // ft: 0.3048 rounds to a tenth
        {{.forza1 = 1}, 2500, FORZA1, 1, "2.5000"},       // T: three more
        {{.forza1 = 2}, 2500, FORZA1, 1, "24.517"},       // kN: two more
        {{.forza1 = 3}, 2500, FORZA1, 1, "24517"},        // N: one fewer, never negative
        {{.press1 = 5}, 1, PRESS1, 2, "98068"},           // Pa: 0 decimals, not -3
        {{}, 12.375, UDIM, 2, "12.38"},
        {{}, 12.375, 99, 1, "12.4"},                       // unknown kind: as UDIM
        {{.lung2 = 0}, 25000, AREA, 0, "2.5000"},          // m for lung2: area /10000, four decimals more
        {{.lung1 = 1, .forza1 = 1}, 3000, MOMENTO, 2, "300.000"},
        {{.angoli = 2}, 45, ANGOLI, 2, "100.00"},          // percent slope
        {{.angoli = 1}, 180, ANGOLI, 4, "3.1416"},         // radians, decimals not adjusted
        {{.angoli = 0}, 30, ANGOLI, 1, "30.0"},
        {{}, -0.004, LUNG1, 2, "0.00"},
    };
    for (const Case& c : cases) {
        c.choice.Apply();
        EXPECT_EQ(ToStrUM(c.value, c.kind, c.decimals), c.expected) << c.value << " kind " << c.kind;
    }
    umis.Init();
    EXPECT_EQ(GetStrUM(2, LUNG1, 2), "2.00 m");
    EXPECT_EQ(GetStrUM(2, UDIM, 1), "2.0 ");
    EXPECT_EQ(ToStrUMExp(1500, LUNG1, 3, 2), "1.50E+03");
    umis.lung1 = 1;
    EXPECT_EQ(ToStrUMExp(1.5, LUNG1, 4, 2), "1.5E+02");   // precision 4 - 2
    umis.angoli = 1;
    EXPECT_EQ(ToStrUMExp(180, ANGOLI, 3, 1), "3.14E+0");
    SetDecimalSeparator(',');
    umis.Init();
    EXPECT_EQ(ToStrUM(1.5, LUNG1, 2), "1,50");
}

TEST_F(UnitaMisura, FactorsAndDecimals)
{
    struct Case {
        Choice choice;
        int kind;
        double factor;
        int decimals;   // for 6 decimals in the internal unit
    } cases[] = {
        {{.lung1 = 1}, LUNG1, 0.01, 4},
        {{.forza1 = 1}, FORZA1, 1000, 9},
        {{.forza1 = 2}, FORZA1, 101.97, 8},
        {{.forza1 = 3}, FORZA1, 0.10197, 5},
        {{.press1 = 5}, PRESS1, 1.0197e-05, 1},
        {{.lung2 = 0}, AREA, 10000, 10},
        {{.lung1 = 1, .forza1 = 2}, QAREA, 101.97 / (0.01 * 0.01), 12},
        {{}, QAREA, 1, 6},
        {{}, ANGOLI, 1, 6},
        {{}, UDIM, 1, 6},
        {{}, -5, 1, 6},
        {{.lung1 = 4, .forza1 = 5}, PESO, 0.45359243 / (0.3048 * 0.3048 * 0.3048), 7},
        {{.lung2 = 5}, INERZIA, 2.54 * 2.54 * 2.54 * 2.54, 8},
        {{.lung2 = 2}, WRES, 0.001, 3},
        {{.lung2 = 2, .forza1 = 2}, RIG_ASS, 101.97 / 0.1, 9},
        {{.lung1 = 1, .forza1 = 1, .angoli = 1}, RIG_ROT, 0.01 * 1000 * 0.017453292519943295, 5},
        {{.lung2 = 0, .press1 = 7}, WINKLER, 10.197 / 100, 5},
        {{.lung1 = 2}, VOLUME, 1e-9, 0},
        {{.lung1 = 2}, AREA1, 1e-6, 0},
        {{.lung1 = 3, .forza1 = 6}, QLINEARE, 453.59243 / 0.9144, 9},
    };
    for (const Case& c : cases) {
        c.choice.Apply();
        const int given = 6;
        int dec = -99;
        EXPECT_DOUBLE_EQ(Converti(c.kind, &given, &dec), c.factor) << "kind " << c.kind;
        EXPECT_EQ(dec, c.decimals) << "kind " << c.kind;
    }
}

TEST_F(UnitaMisura, Labels)
{
    struct Case {
        Choice choice;
        int kind;
        const char* label;
    } cases[] = {
        {{}, LUNG1, "[m]"},
        {{}, LUNG2, "[cm]"},
        {{}, LUNG3, "[mm]"},
        {{}, FORZA1, "[kg]"},
        {{}, FORZA2, "[T]"},
        {{}, PRESS1, "[kg/cmq]"},
        {{}, PRESS2, "[kg/mq]"},
        {{}, ANGOLI, "[\u00B0]"},
        {{}, QLINEARE, "[kg/m]"},
        {{}, QAREA, "[kg/mq]"},
        {{}, MOMENTO, "[kgm]"},
        {{}, PESO, "[kg/mc]"},
        {{}, AREA, "[cmq]"},
        {{}, VOLUME, "[mc]"},
        {{}, INERZIA, "[cm^4]"},
        {{}, WRES, "[cm^3]"},
        {{}, RIG_ASS, "[kg/cm]"},
        {{}, RIG_ROT, "[kgm/\u00B0]"},
        {{}, WINKLER, "[kg/cmq/cm]"},
        {{}, AREA1, "[mq]"},
        {{}, UDIM, ""},
        {{}, 21, ""},
        {{}, -1, ""},
        {{.lung1 = 4, .forza1 = 2}, QLINEARE, "[kN/ft]"},
        {{.lung1 = 4, .forza1 = 2}, MOMENTO, "[kNft]"},
        {{.lung1 = 4}, VOLUME, "[ftc]"},
        {{.lung2 = 5}, AREA, "[inchq]"},
        {{.lung2 = 2, .press1 = 7}, WINKLER, "[MPa/mm]"},
        {{.lung1 = 3, .forza1 = 6, .angoli = 1}, RIG_ROT, "[KipsYrd/rad]"},
        {{.angoli = 2}, ANGOLI, "[%]"},
    };
    for (const Case& c : cases) {
        c.choice.Apply();
        const std::string label = c.label;
        EXPECT_EQ(UMToStr(c.kind), label) << "kind " << c.kind;
        EXPECT_EQ(UMToStrNp(c.kind), label.empty() ? "" : label.substr(1, label.size() - 2)) << "kind " << c.kind;
    }
}

TEST_F(UnitaMisura, TypedValues)
{
    double v = 0;
    ASSERT_TRUE(ConvUM("-3", RIG_ASS, v));
    EXPECT_DOUBLE_EQ(v, 3);
    umis.forza1 = 2;   // kN
    ASSERT_TRUE(ConvUM("-3", RIG_ASS, v));
    EXPECT_DOUBLE_EQ(v, 3 * 101.97);
    ASSERT_TRUE(ConvUM("-2", FORZA1, v));
    EXPECT_DOUBLE_EQ(v, -2 * 101.97);
    umis.angoli = 2;
    ASSERT_TRUE(ConvUM("50", ANGOLI, v));
    EXPECT_NEAR(v, 26.56505117707799, 1e-12);
    umis.angoli = 1;
    ASSERT_TRUE(ConvUM("-3.141592653589793", ANGOLI, v));
    EXPECT_NEAR(v, -180, 1e-12);                    // angles keep their sign
    SetDecimalSeparator(',');
    umis.Init();
    umis.lung1 = 1;
    ASSERT_TRUE(ConvUM("150,5", LUNG1, v));
    EXPECT_DOUBLE_EQ(v, 1.505);
    v = 42;
    EXPECT_FALSE(ConvUM("1,5x", LUNG1, v));
    EXPECT_EQ(v, 42);

    double a = 45;
    umis.angoli = 2;
    EXPECT_NEAR(ConvertiAngolo(&a, 1), 100, 1e-12);
    EXPECT_NEAR(ConvertiAngolo(&a, 0), 45, 1e-12);
    EXPECT_NEAR(a, 45, 1e-12);
}

TEST_F(UnitaMisura, RecordOf32Bytes)
{
    umis.lung1 = 1;
    umis.lung2 = 5;
    umis.forza1 = 2;
    umis.press2 = 9;
    umis.angoli = 2;
    FILE* f = std::tmpfile();
    ASSERT_TRUE(umis.SaveToFile(f));
    const std::vector<unsigned char> expected = {1, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0,
                                                 1, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(Contents(f), expected);
    std::rewind(f);
    U_MISURA back;
    ASSERT_TRUE(back.ReadFromFile(f));
    std::fclose(f);
    EXPECT_EQ(back.lung1, 1);
    EXPECT_EQ(back.lung2, 5);
    EXPECT_EQ(back.forza1, 2);
    EXPECT_EQ(back.press2, 9);
    EXPECT_EQ(back.angoli, 2);

    // Out-of-table choices fall back to each field's default.
    const std::vector<unsigned char> wild = {6, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 9, 0, 0, 0, 7, 0, 0, 0,
                                             0, 0, 0, 0x80, 10, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0};
    FILE* w = StreamOf(wild);
    ASSERT_TRUE(back.ReadFromFile(w));
    std::fclose(w);
    EXPECT_EQ(back.lung1, 0);
    EXPECT_EQ(back.lung2, 1);
    EXPECT_EQ(back.lung3, 2);
    EXPECT_EQ(back.forza1, 0);
    EXPECT_EQ(back.forza2, 1);
    EXPECT_EQ(back.press1, 0);
    EXPECT_EQ(back.press2, 3);
    EXPECT_EQ(back.angoli, 0);

    // A short record is refused and changes nothing.
    std::vector<unsigned char> shortRec(expected.begin(), expected.end() - 1);
    FILE* s = StreamOf(shortRec);
    U_MISURA kept;
    kept.lung1 = 3;
    EXPECT_FALSE(kept.ReadFromFile(s));
    std::fclose(s);
    EXPECT_EQ(kept.lung1, 3);
    EXPECT_EQ(kept.lung2, 1);
}

TEST_F(UnitaMisura, OutOfRangeChoiceInMemoryUsesTheDefault)
{
    umis.lung1 = 17;
    umis.angoli = -4;
    EXPECT_EQ(UMToStr(LUNG1), "[m]");
    EXPECT_EQ(ToStrUM(1.5, LUNG1, 2), "1.50");
    EXPECT_EQ(UMToStr(ANGOLI), "[\u00B0]");
}

TEST_F(UnitaMisura, PointText)
{
    EXPECT_EQ(GetString(cPoint3D(1, 2, 3), -1), "( 1, 2, 3 )");
    EXPECT_EQ(GetString(cPoint3D(1.234567, -0.5, 100000), -1), "( 1.2346, -0.5, 1E05 )");
    EXPECT_EQ(GetString(cPoint3D(0.00005, 0, -0.0001), -1), "( 5E-05, 0, -0.0001 )");
    EXPECT_EQ(GetString(cPoint3D(1, 2.5, -3), LUNG1), "( 1.00, 2.50, -3.00 )");
    umis.lung1 = 1;   // cm
    EXPECT_EQ(GetString(cPoint3D(1, 2.5, -3), LUNG1), "( 100, 250, -300 )");
}
