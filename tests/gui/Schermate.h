#pragma once
// The folder where the window tests save what they draw, to look at it: the one named by the
// variable VS_SCREENSHOTS; null when it is unset, and then nothing is saved.

#include <cstdlib>

namespace vstest {

inline const char* CartellaSchermate() { return std::getenv("VS_SCREENSHOTS"); }

} // namespace vstest
