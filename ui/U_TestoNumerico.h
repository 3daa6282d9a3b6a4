#pragma once
// Numbers typed into the bound controls: which keys may make a number, lenient reading of a
// text that is still being typed, and the message for a value outside its limits.
// Texts are UTF-8; the decimal separator is the system's one (DecimalSeparator()).

#include <cstdint>
#include <string>
#include <string_view>

// Type of the variable behind a bound edit or a table column.
enum TipoEdit : int32_t {
    TDOUBLE = 0, // 64-bit floating point
    TINT = 1,    // signed 32-bit integer
    TFLOAT = 2,  // 32-bit floating point
    TSTRING = 3, // std::string
    TCHARP = 4,  // zero-terminated char array of a known capacity
};

inline bool TipoNumerico(TipoEdit t) { return t == TDOUBLE || t == TINT || t == TFLOAT; }

// "Valore fuori dai limiti ammessi [min..max]", each limit in fixed notation with precision 12
// and the given decimals, with the system's decimal separator.
std::string MessaggioFuoriLimiti(double vmin, double vmax, int decimals);

// True for the texts that mean "nothing typed yet": "" and "-" (blanks ignored).
bool TestoNonDigitato(std::string_view text);

// Reads a typed number: the system's separator or '.', an optional exponent, blanks around.
// False, and value untouched, for texts that are not a finite number, including the partial
// texts met while typing ("1E", "1E-", "-,", ","). Never throws.
[[nodiscard]] bool LeggiNumero(std::string_view text, double& value);
// The same for an integer (no separator, no exponent); false outside the int32 range.
[[nodiscard]] bool LeggiIntero(std::string_view text, int& value);

// Key filter of the bound edit. key: the typed character (8 = Backspace); text: the edit's text;
// selected: its selected text; vmin: the edit's minimum. Returns the character to insert (',' and
// '.' become the system's separator, 'e' becomes 'E'), or 0 when the key is refused.
char FiltraTastoEdit(char key, TipoEdit type, double vmin, std::string_view text, std::string_view selected);
