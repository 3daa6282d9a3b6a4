#pragma once
// Small regions shared by the region tests and an invariant check.

#include "regions/U_Regione.h"

#include "tests/polygons/Aiuti.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

namespace aiutiregione {

// Axis-aligned rectangle from (x0, y0) to (x1, y1), counter-clockwise from the lower-left corner.
inline cPoligono Rett(double x0, double y0, double x1, double y1)
{
    return aiuti::Pol({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// A rectangle with rectangular holes, each given as {x0, y0, x1, y1}.
inline cRegione ConFori(const cPoligono& esterno, std::initializer_list<std::array<double, 4>> fori)
{
    cRegione r;
    r.AddPol(esterno);
    for (const auto& f : fori)
        r.AddPol(Rett(f[0], f[1], f[2], f[3]));
    return r;
}

// Every polygon added through AddPol is counter-clockwise.
inline void ExpectAntiorari(const cRegione& r)
{
    for (int i = 0; i < r.Npol(); ++i)
        EXPECT_GE(r[i].Area(), 0.0) << "polygon " << i;
}

// Same polygons, vertex by vertex, exactly.
inline void ExpectUguali(const cRegione& a, const cRegione& b)
{
    ASSERT_EQ(a.Npol(), b.Npol());
    for (int i = 0; i < a.Npol(); ++i)
        aiuti::ExpectVertici(a[i], aiuti::Vertici(b[i]));
}

} // namespace aiutiregione
