#pragma once
// What the Qt services share: text at the widget boundary, and the mark of the windows that stay
// usable during a computation.

#include <QString>
#include <string>

QString ToQString(const std::string& utf8);
std::string FromQString(const QString& s);

// Windows that keep taking the user's input while a computation lets events through carry
// this property set to true.
inline constexpr const char* kAttivaDuranteCalcolo = "vsAttivaDuranteCalcolo";
