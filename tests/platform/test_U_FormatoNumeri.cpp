#include "platform/U_FormatoNumeri.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {
// Restores the decimal separator after each test.
class FormatoNumeri : public ::testing::Test {
protected:
    void TearDown() override { SetDecimalSeparator('.'); }
};

struct Case {
    double value;
    TFloatFormat format;
    int precision, digits;
    const char* expected;
};
}  // namespace

TEST_F(FormatoNumeri, FixedFormat)
{
    const Case cases[] = {
        {1.5, ffFixed, 15, 2, "1.50"},
        {150, ffFixed, 15, 0, "150"},
        {2.5, ffFixed, 15, 4, "2.5000"},
        {0, ffFixed, 15, 2, "0.00"},
        {-0.001, ffFixed, 15, 2, "0.00"},          // rounds to zero: no sign
        {-1.25, ffFixed, 15, 1, "-1.3"},           // half away from zero
        {0.125, ffFixed, 15, 2, "0.13"},
        {1.005, ffFixed, 15, 2, "1.00"},           // the double lies below 1.005
        {-2.5, ffFixed, 15, 0, "-3"},
        {0.5, ffFixed, 15, 0, "1"},
        {0.4, ffFixed, 15, 0, "0"},
        {99.999, ffFixed, 15, 2, "100.00"},
        {1234567.891, ffFixed, 15, 2, "1234567.89"},
        {1e-7, ffFixed, 15, 2, "0.00"},
        {0.0123, ffFixed, 15, 5, "0.01230"},
        {1.23456789, ffFixed, 3, 5, "1.23000"},    // precision limits the significant digits
        {123456, ffFixed, 3, 2, "1.23E5"},         // more integer digits than the precision
        {98068.0644, ffFixed, 15, 0, "98068"},
        {-7, ffFixed, 12, 1, "-7.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.expected) << c.value;
}

TEST_F(FormatoNumeri, GeneralFormat)
{
    const Case cases[] = {
        {1, ffGeneral, 5, 2, "1"},
        {1234.5678, ffGeneral, 5, 2, "1234.6"},
        {-0.5, ffGeneral, 5, 2, "-0.5"},
        {0, ffGeneral, 5, 2, "0"},
        {12345, ffGeneral, 5, 2, "12345"},
        {123456, ffGeneral, 5, 2, "1.2346E05"},
        {100000, ffGeneral, 5, 2, "1E05"},
        {99999.5, ffGeneral, 5, 0, "1E5"},         // rounding adds a digit
        // Fixed down to 0.0001, scientific below it (decided after rounding to the precision).
        {0.0001, ffGeneral, 5, 2, "0.0001"},
        {-0.00012345, ffGeneral, 3, 2, "-0.000123"},
        {0.00009999, ffGeneral, 5, 2, "9.999E-05"},
        {0.000099996, ffGeneral, 4, 2, "0.0001"},
        {0.00001, ffGeneral, 5, 2, "1E-05"},
        {-0.000012345, ffGeneral, 3, 0, "-1.23E-5"},
        {1.0 / 3, ffGeneral, 12, 4, "0.333333333333"},
        {2.0 / 3, ffGeneral, 15, 5, "0.666666666666667"},
        {1e20, ffGeneral, 15, 0, "1E20"},
        {0.1, ffGeneral, 15, 0, "0.1"},
        {1.5, ffGeneral, 0, 0, "2"},               // precision taken as at least 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.expected) << c.value;
}

TEST_F(FormatoNumeri, ExponentFormat)
{
    const Case cases[] = {
        {1234, ffExponent, 4, 2, "1.234E+03"},
        {0.000123, ffExponent, 3, 2, "1.23E-04"},
        {-1.5, ffExponent, 2, 0, "-1.5E+0"},
        {0, ffExponent, 3, 2, "0.00E+00"},
        {9.99, ffExponent, 2, 2, "1.0E+01"},
        {1e100, ffExponent, 3, 2, "1.00E+100"},
        {5, ffExponent, 1, 4, "5E+0000"},
        {5, ffExponent, 1, 9, "5E+0000"},          // at most four exponent digits asked
        {1500, ffExponent, 3, 2, "1.50E+03"},
        {-0.00098765, ffExponent, 3, 3, "-9.88E-004"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.expected) << c.value;
}

TEST_F(FormatoNumeri, SpecialValues)
{
    // A negative zero (-1 * 0.0) is shown as zero.
    EXPECT_EQ(FloatToStrF(-0.0, ffFixed, 15, 2), "0.00");
    EXPECT_EQ(FloatToStrF(-0.0, ffExponent, 3, 2), "0.00E+00");
    EXPECT_EQ(FloatToStrF(-0.0, ffGeneral, 15, 2), "0");
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FloatToStrF(std::nan(""), ffFixed, 15, 2), "NAN");
    EXPECT_EQ(FloatToStrF(inf, ffGeneral, 15, 2), "INF");
    EXPECT_EQ(FloatToStrF(-inf, ffExponent, 15, 2), "-INF");
}

TEST_F(FormatoNumeri, SystemDecimalSeparator)
{
    EXPECT_EQ(DecimalSeparator(), '.');
    SetDecimalSeparator(',');
    EXPECT_EQ(FloatToStrF(1.5, ffFixed, 15, 2), "1,50");
    EXPECT_EQ(FloatToStrF(1234, ffExponent, 4, 2), "1,234E+03");
    EXPECT_EQ(FloatToStrF(0.25, ffGeneral, 15, 2), "0,25");
    EXPECT_EQ(FloatToStrF(3, ffFixed, 15, 0), "3");

    double v = 0;
    EXPECT_TRUE(TextToFloat("1,5", v));
    EXPECT_EQ(v, 1.5);
    EXPECT_TRUE(TextToFloat(" -2.25 ", v));   // a point is always understood
    EXPECT_EQ(v, -2.25);
    v = 7;
    EXPECT_FALSE(TextToFloat("1,5,0", v));
    EXPECT_FALSE(TextToFloat("", v));
    EXPECT_FALSE(TextToFloat("abc", v));
    EXPECT_EQ(v, 7);
    SetDecimalSeparator('.');
    EXPECT_FALSE(TextToFloat("1,5", v));
    EXPECT_TRUE(TextToFloat("3e2", v));
    EXPECT_EQ(v, 300);
}
