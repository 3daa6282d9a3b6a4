#include "polygons/U_SezCampionaturaOld.h"

#include "tests/model/RecordTest.h"

#include <gtest/gtest.h>

namespace {

using vstest::Bytes;
using vstest::Fixture;
using vstest::Stream;

// A record of a line of n points, its values numbered so that a shifted read shows.
Bytes Record(int n, int32_t finale)
{
    Fixture f;
    f.I32(n);
    for (int i = 0; i < n; ++i)
        f.F64(10.0 * i).F64(-1.0 * i);
    for (int i = 0; i < n; ++i)
        f.I32(100 + i);
    for (int k = 0; k < 12; ++k)
        for (int i = 0; i < n; ++i)
            f.F64(k + 0.01 * i);
    f.I32(finale);
    return f.bytes();
}

TEST(SezCampionaturaOld, RecordSizes)
{
    EXPECT_EQ(Record(0, 7).size(), 8u);
    EXPECT_EQ(Record(2, 7).size(), 240u);

    cSezCampionaturaOld s;
    Stream f(Record(2, 7));
    ASSERT_TRUE(s.ReadFromFile(f.f()));
    EXPECT_EQ(f.Pos(), 240);
    EXPECT_EQ(s.linea.NPoint(), 2);
    EXPECT_EQ(s.codici, (std::vector<int32_t>{100, 101}));
    EXPECT_EQ(s.valori[11], (std::vector<double>{11.0, 11.01}));
    EXPECT_EQ(s.finale, 7);

    s.Azzera();
    EXPECT_EQ(s.linea.NPoint(), 0);
    EXPECT_TRUE(s.codici.empty());
    for (const std::vector<double>& v : s.valori)
        EXPECT_TRUE(v.empty());

    Stream vuota(Record(0, -3));
    ASSERT_TRUE(s.ReadFromFile(vuota.f()));
    EXPECT_EQ(s.finale, -3);
    EXPECT_EQ(vuota.Pos(), 8);
}

TEST(SezCampionaturaOld, DamagedRecordsAreRefused)
{
    // Every prefix is refused and leaves the section as it was; random damage is harmless.
    const Bytes r = Record(3, 1);
    for (size_t taglio = 0; taglio < r.size(); ++taglio) {
        cSezCampionaturaOld s;
        s.finale = 42;
        Stream f(vstest::Head(r, taglio));
        ASSERT_FALSE(s.ReadFromFile(f.f())) << taglio;
        EXPECT_EQ(s.finale, 42);
        EXPECT_EQ(s.linea.NPoint(), 0);
    }
    for (int k = 0; k < 200; ++k) {
        Bytes b = r;
        b[static_cast<size_t>(k * 37) % b.size()] ^= static_cast<unsigned char>(1 + k % 255);
        cSezCampionaturaOld s;
        Stream f(b);
        if (!s.ReadFromFile(f.f())) {
            EXPECT_EQ(s.linea.NPoint(), 0);
        }
    }
}

TEST(SezCampionaturaOld, TheOldBlockIsSteppedOverExactly)
{
    // Count, two sections, then the next record of the file.
    const Bytes blocco = Fixture().I32(2).Add(Record(2, 5)).Add(Record(0, 6)).I32(12345).bytes();
    Stream f(blocco);
    BinReader r(f.f());
    ASSERT_TRUE(cSezCampionaturaOld::SaltaBlocco(r));
    int32_t dopo = 0;
    ASSERT_TRUE(r.I32(dopo));
    EXPECT_EQ(dopo, 12345);

    Stream vuoto(Fixture().I32(0).I32(9).bytes());
    BinReader rv(vuoto.f());
    ASSERT_TRUE(cSezCampionaturaOld::SaltaBlocco(rv));
    ASSERT_TRUE(rv.I32(dopo));
    EXPECT_EQ(dopo, 9);

    Stream corto(vstest::Head(blocco, blocco.size() - 8));
    BinReader rc(corto.f());
    EXPECT_FALSE(cSezCampionaturaOld::SaltaBlocco(rc));
    Stream troppi(Fixture().I32(1000).Add(Record(1, 0)).bytes());
    BinReader rt(troppi.f());
    EXPECT_FALSE(cSezCampionaturaOld::SaltaBlocco(rt));
}

}  // namespace
