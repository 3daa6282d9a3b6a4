#include "platform/U_BinIO.h"

#include "tests/geometry/FlussiProva.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

using vstest::Contents;
using vstest::StreamOf;

TEST(BinIO, WritesLittleEndianFieldByField)
{
    FILE* f = std::tmpfile();
    BinWriter w(f);
    w.I32(0x01020304);
    w.F64(1.0);
    w.Text("ab", 4);
    ASSERT_TRUE(w.Ok());
    std::vector<unsigned char> expected = {4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 'a', 'b', 0, 0};
    EXPECT_EQ(Contents(f), expected);
    std::fclose(f);
}

TEST(BinIO, ReadsBackAndStopsAtTheEnd)
{
    FILE* f = StreamOf({4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 7});
    BinReader r(f);
    EXPECT_EQ(r.Left(), 13);
    int32_t i = 0;
    double d = 0;
    ASSERT_TRUE(r.I32(i));
    ASSERT_TRUE(r.F64(d));
    EXPECT_EQ(i, 0x01020304);
    EXPECT_EQ(d, 1.0);
    int32_t more = 0;
    EXPECT_FALSE(r.I32(more)) << "only one byte is left";
    EXPECT_FALSE(r.Ok());
    uint8_t b = 0;
    EXPECT_FALSE(r.U8(b)) << "a failed reader stays failed";
    std::fclose(f);
}

TEST(BinIO, CountIsBoundedByTheBytesLeft)
{
    struct Case {
        std::vector<unsigned char> bytes;
        size_t elem;
        bool accepted;
    } cases[] = {
        {{2, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, 4, true},
        {{3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, 4, false},
        {{0, 0, 0, 0}, 16, true},
        {{0xFF, 0xFF, 0xFF, 0xFF}, 1, false},           // negative
        {{0xFF, 0xFF, 0xFF, 0x7F, 1, 2}, 1u << 20, false}, // huge
    };
    for (const auto& c : cases) {
        FILE* f = StreamOf(c.bytes);
        BinReader r(f);
        int32_t n = -1;
        EXPECT_EQ(r.Count(n, c.elem), c.accepted);
        std::fclose(f);
    }
}

TEST(BinIO, TextEndsAtTheFirstZeroByte)
{
    FILE* f = StreamOf({'a', 'b', 0, 'x', 'c'});
    BinReader r(f);
    std::string s;
    ASSERT_TRUE(r.Text(s, 4));
    EXPECT_EQ(s, "ab");
    EXPECT_EQ(r.Left(), 1);
    std::fclose(f);
}
