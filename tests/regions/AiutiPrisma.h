#pragma once
// Solids shared by the prism tests.

#include "regions/U_Prisma.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace aiutiprisma {

inline void AttesoPunto(const cPoint3D& p, const cPoint3D& q, double toll = 1e-12)
{
    EXPECT_NEAR(p.x, q.x, toll);
    EXPECT_NEAR(p.y, q.y, toll);
    EXPECT_NEAR(p.z, q.z, toll);
}

// The box [0, a] x [0, b] x [0, c]: first base z = 0 counter-clockwise from the origin seen
// from above, second base z = c.
inline cPrisma Scatola(double a, double b, double c)
{
    const cPoint3D base[4] = {{0, 0, 0}, {a, 0, 0}, {a, b, 0}, {0, b, 0}};
    return cPrisma(base, 4, cPoint3D(0, 0, 1), c);
}

inline cPrisma Cubo() { return Scatola(1, 1, 1); }

// Radius 1 on the axis (0,0,0)-(0,0,2).
inline cPrisma Cilindro() { return cPrisma(cPoint3D(0, 0, 0), cPoint3D(0, 0, 2), 1.0); }

// The bytes of a stream from its start.
inline std::string Byte(FILE* f)
{
    std::string s;
    std::rewind(f);
    int c = 0;
    while ((c = std::fgetc(f)) != EOF) s.push_back(static_cast<char>(c));
    return s;
}

// A stream holding the bytes, rewound.
inline FILE* Stream(const std::string& s)
{
    FILE* f = std::tmpfile();
    std::fwrite(s.data(), 1, s.size(), f);
    std::rewind(f);
    return f;
}

} // namespace aiutiprisma
