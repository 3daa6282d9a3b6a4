#pragma once
// Small helpers of the 3D polygon and polyline tests: building from point lists, comparing
// points and reading the bytes of a record.

#include "polygons/U_Poligono3D.h"
#include "polygons/U_Polilinea3D.h"
#include "tests/geometry/FlussiProva.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace aiuti3d {

using Punti3 = std::vector<cPoint3D>;

inline cPoligono3D P3(const Punti3& p)
{
    return cPoligono3D(p.data(), static_cast<int>(p.size()));
}

inline cPolilinea3D PL(const Punti3& p)
{
    return cPolilinea3D(p.data(), static_cast<int>(p.size()));
}

// The points of a 3D polygon or polyline, in order.
template <class T>
Punti3 Punti(const T& p)
{
    return p.NPoint() == 0 ? Punti3() : Punti3(p.Data(), p.Data() + p.NPoint());
}

inline void ExpectPunto(const cPoint3D& a, const cPoint3D& b, double toll = 1e-12)
{
    EXPECT_NEAR(a.x, b.x, toll);
    EXPECT_NEAR(a.y, b.y, toll);
    EXPECT_NEAR(a.z, b.z, toll);
}

template <class T>
void ExpectPunti(const T& p, const Punti3& attesi, double toll = 1e-12)
{
    ASSERT_EQ(p.NPoint(), static_cast<int>(attesi.size()));
    for (int i = 0; i < p.NPoint(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        ExpectPunto(p[i], attesi[static_cast<size_t>(i)], toll);
    }
}

// The bytes the object's record holds.
template <class T>
std::vector<unsigned char> Record(const T& p)
{
    FILE* f = std::tmpfile();
    EXPECT_TRUE(p.SaveToFile(f));
    std::vector<unsigned char> b = vstest::Contents(f);
    std::fclose(f);
    return b;
}

} // namespace aiuti3d
