#include "platform/U_FormatoNumeri.h"

#include "platform/U_Testo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

char g_decimalSeparator = '.';

// Decimal digits of a value: value = 0.d1d2d3... x 10^exponent, digits without trailing zeros
// (empty for zero).
struct Decimal {
    bool negative = false;
    int exponent = 0;
    std::string digits;
};

constexpr int kMaxDigits = 18;

// The first 18 significant digits of |v|.
Decimal Digits(double v)
{
    Decimal d;
    if (v == 0.0)   // -0.0 too: zero carries no sign
        return d;
    d.negative = std::signbit(v);
    v = std::fabs(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", kMaxDigits - 1, v);
    // buf: d.ddddddddddddddddde[+-]xx
    const std::string s(buf);
    const size_t e = s.find('e');
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    d.exponent = std::atoi(s.c_str() + e + 1) + 1;
    return d;
}

// Keeps n significant digits, rounding half away from zero; trailing zeros removed. A value
// that rounds to nothing becomes zero without sign.
void RoundTo(Decimal& d, int n)
{
    if (d.digits.empty())
        return;
    if (n < 0) {
        d = Decimal();
        return;
    }
    if (static_cast<size_t>(n) < d.digits.size()) {
        const bool up = d.digits[static_cast<size_t>(n)] >= '5';
        d.digits.resize(static_cast<size_t>(n));
        if (up) {
            int i = n - 1;
            while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
                d.digits[static_cast<size_t>(i)] = '0';
                --i;
            }
            if (i >= 0) {
                ++d.digits[static_cast<size_t>(i)];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                ++d.exponent;
            }
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d = Decimal();
}

std::string Exponent(int e, int minDigits, bool plusSign)
{
    std::string s = std::to_string(std::abs(e));
    while (static_cast<int>(s.size()) < minDigits)
        s.insert(s.begin(), '0');
    if (e < 0)
        return "E-" + s;
    return plusSign ? "E+" + s : "E" + s;
}

// d.ddd E x: nDigits digits shown (padded with zeros when more than the value has).
std::string Scientific(const Decimal& d, int nDigits, int expDigits, bool plusSign)
{
    std::string m = d.digits.empty() ? "0" : d.digits;
    while (static_cast<int>(m.size()) < nDigits)
        m += '0';
    std::string s = d.negative ? "-" : "";
    s += m[0];
    if (m.size() > 1) {
        s += g_decimalSeparator;
        s += m.substr(1);
    }
    const int e = d.digits.empty() ? 0 : d.exponent - 1;
    return s + Exponent(e, expDigits, plusSign);
}

// Integer part and exactly `decimals` decimals.
std::string Fixed(const Decimal& d, int decimals)
{
    std::string s = d.negative ? "-" : "";
    const int e = d.exponent;
    if (e <= 0 || d.digits.empty()) {
        s += '0';
    } else {
        for (int i = 0; i < e; ++i)
            s += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
    }
    if (decimals > 0) {
        s += g_decimalSeparator;
        for (int i = 0; i < decimals; ++i) {
            const int k = e + i;  // index of the digit at decimal place i + 1
            s += (k >= 0 && k < static_cast<int>(d.digits.size())) ? d.digits[static_cast<size_t>(k)] : '0';
        }
    }
    return s;
}

std::string General(const Decimal& d, int precision, int expDigits)
{
    if (d.digits.empty())
        return "0";
    if (d.exponent > precision || d.exponent < -3)
        return Scientific(d, 0, expDigits, false);
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
    return Fixed(d, decimals);
}

}  // namespace

char DecimalSeparator() { return g_decimalSeparator; }
void SetDecimalSeparator(char sep) { g_decimalSeparator = sep; }

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    precision = std::clamp(precision, 1, kMaxDigits);
    Decimal d = Digits(value);
    switch (format) {
    case ffExponent:
        RoundTo(d, precision);
        return Scientific(d, precision, std::clamp(digits, 0, 4), true);
    case ffFixed: {
        digits = std::clamp(digits, 0, 18);
        if (d.exponent > precision) {
            RoundTo(d, precision);
            return General(d, precision, 0);
        }
        RoundTo(d, std::min(precision, d.exponent + digits));
        return Fixed(d, digits);
    }
    case ffGeneral:
    default:
        RoundTo(d, precision);
        return General(d, precision, std::clamp(digits, 0, 4));
    }
}

bool TextToFloat(std::string_view text, double& value)
{
    std::string s(Trim(text));
    if (g_decimalSeparator != '.')
        for (char& c : s)
            if (c == g_decimalSeparator)
                c = '.';
    return ParseDouble(s, value);
}
