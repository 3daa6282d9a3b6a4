#pragma once
// Display formats of numbers: the general, exponent and fixed formats that the controls, the
// units and the listings use, with the system's decimal separator. Files never use these
// (they use FormatC / ParseDouble of U_Testo.h, always with '.').

#include <string>
#include <string_view>

enum TFloatFormat { ffGeneral, ffExponent, ffFixed };

// The system's decimal separator: '.' until the desktop layer sets the user's one.
char DecimalSeparator();
void SetDecimalSeparator(char sep);

// value as text.
// ffGeneral: the shorter of fixed and scientific notation with precision significant digits,
//   trailing zeros removed; scientific when the integer part has more than precision digits or
//   the value, rounded to precision digits, is below 0.0001 in magnitude (as the platform's
//   format does; 0.0001 itself is fixed); digits = minimum exponent digits (0..4).
// ffExponent: "-d.dddE+dd" with precision significant digits and at least digits exponent
//   digits (0..4).
// ffFixed: "-ddd.ddd" with digits decimals (0..18), the value first rounded to precision
//   significant digits (missing decimals are zeros); scientific when the integer part has more
//   than precision digits.
// precision is taken in 1..18. Rounding is half away from zero on the decimal digits. A result
// that rounds to zero carries no minus sign. NaN and infinities give "NAN", "INF", "-INF".
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);

// Parses a number typed by the user: the system's decimal separator or '.', blanks around it
// allowed, the whole text. False when the text is not a number.
[[nodiscard]] bool TextToFloat(std::string_view text, double& value);
