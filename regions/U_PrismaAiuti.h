#pragma once
// Small helpers shared by the cPrisma source files.

#include <cmath>

namespace prisma {
// Points closer than this to a face plane lie on it.
inline constexpr double kSuFaccia = 1e-6;

// x to 1/10000, halves up, as roundint at scale 10000 does it, kept in doubles so that large
// values cannot overflow an int.
inline double Arrotonda4(double x)
{
    const double v = x * 10000.0;
    if (std::fabs(v) < 0.5) return 0.0;
    return std::floor(v + 0.5) / 10000.0;
}
} // namespace prisma
