#pragma once
// Small helpers shared by the polygon and polyline tests: building from point lists and
// comparing vertices. Record bytes go through the temporary streams of FlussiProva.h.

#include "geometry/U_ListaSeg.h"
#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea.h"
#include "tests/geometry/FlussiProva.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace aiuti {

using Punti = std::vector<cPointR>;

// Outlines shared by the tests, counter-clockwise from the origin: the unit square, the square
// of side 10, and an L 20 by 20 with arms 10 wide.
inline const Punti kQuadrato = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
inline const Punti kQuadrato10 = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
inline const Punti kL20 = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};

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

// The list's segments match the given ones in order (either orientation, ends within 1e-6).
inline void ExpectLati(const ListaSeg& l, const std::vector<cSegmento>& attesi)
{
    ASSERT_EQ(l.count, static_cast<int>(attesi.size()));
    for (int i = 0; i < l.count; ++i)
        EXPECT_EQ(*l[i] && attesi[static_cast<size_t>(i)], 1) << "side " << i;
}

// The list holds exactly the given points, in order.
inline void ExpectPunti(const LPointR& l, const Punti& attesi)
{
    ASSERT_EQ(l.count, static_cast<int>(attesi.size()));
    for (int i = 0; i < l.count; ++i)
        EXPECT_EQ(l[i], attesi[static_cast<size_t>(i)]) << "point " << i;
}

} // namespace aiuti
