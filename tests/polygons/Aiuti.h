#pragma once
// Small helpers shared by the polygon and polyline tests: building from point lists, comparing
// vertices, and reading and writing record bytes through a temporary stream.

#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <vector>

namespace aiuti {

using Punti = std::vector<cPointR>;

// The points appended in order, without the closing rule and without reorientation.
inline cPoligono Pol(const Punti& p)
{
    cPoligono r;
    for (const cPointR& v : p)
        r.Add(v, 0);
    return r;
}

inline Punti Vertici(const cPoligono& p)
{
    return p.NPoint() == 0 ? Punti() : Punti(p.Data(), p.Data() + p.NPoint());
}

inline void ExpectVertici(const cPoligono& p, const Punti& atteso, double toll = 0.0)
{
    ASSERT_EQ(p.NPoint(), static_cast<int>(atteso.size()));
    for (int i = 0; i < p.NPoint(); ++i) {
        EXPECT_NEAR(p[i].x, atteso[static_cast<size_t>(i)].x, toll) << "vertex " << i;
        EXPECT_NEAR(p[i].y, atteso[static_cast<size_t>(i)].y, toll) << "vertex " << i;
    }
}

inline cPolilinea Da(std::initializer_list<cPointR> punti)
{
    const Punti v(punti);
    return cPolilinea(v.data(), static_cast<int>(v.size()));
}

inline void AttesiPunti(const cPolilinea& p, std::initializer_list<cPointR> attesi, double tol = 1e-12)
{
    ASSERT_EQ(p.NPoint(), static_cast<int>(attesi.size()));
    int i = 0;
    for (const cPointR& q : attesi) {
        EXPECT_NEAR(p[i].x, q.x, tol) << "point " << i;
        EXPECT_NEAR(p[i].y, q.y, tol) << "point " << i;
        ++i;
    }
}

// Every byte of the stream, from its start.
inline std::vector<unsigned char> Contenuto(FILE* f)
{
    std::rewind(f);
    std::vector<unsigned char> out;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        out.push_back(static_cast<unsigned char>(c));
    return out;
}

// A temporary stream holding the bytes, positioned at its start.
inline FILE* Flusso(const std::vector<unsigned char>& bytes)
{
    FILE* f = std::tmpfile();
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

} // namespace aiuti
