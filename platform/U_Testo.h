#pragma once
// Text at the file boundary: Windows-1252 <-> UTF-8, and numbers in the C locale
// whatever the user's locale.

#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>

// Windows-1252 bytes to UTF-8. The five undefined bytes map to U+FFFD.
std::string Cp1252ToUtf8(std::string_view s);
// UTF-8 to Windows-1252. Characters the code page lacks, and malformed input, become '?'.
std::string Utf8ToCp1252(std::string_view s);
// UTF-16 bytes (after their byte-order mark) to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);
// True when the bytes are well-formed UTF-8 (ASCII included).
bool Utf8Valido(std::string_view s);

// printf-style formatting in the C locale (the decimal separator is always '.').
std::string FormatC(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string VFormatC(const char* fmt, va_list ap);
// fprintf in the C locale; returns false on a write error.
bool FprintfC(FILE* f, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Parses the whole text (blanks around it allowed) as a number in the C locale.
[[nodiscard]] bool ParseDouble(std::string_view s, double& v);
[[nodiscard]] bool ParseInt(std::string_view s, int& v);

// Blanks (space, tab, CR, LF) removed at both ends.
std::string_view Trim(std::string_view s);
