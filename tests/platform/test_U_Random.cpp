#include "platform/U_Random.h"

#include <gtest/gtest.h>
#include <set>

TEST(Random, SameSeedSameSequenceOn31Bits)
{
    VSSrand(12345);
    int32_t a[5];
    for (auto& v : a) v = VSRand();
    VSSrand(12345);
    for (int32_t v : a) EXPECT_EQ(VSRand(), v);
    for (int i = 0; i < 10000; ++i) {
        int32_t r = VSRand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, VS_RAND_MAX);
    }
}

TEST(Random, KnownFirstValuesIdenticalOnEveryMachine)
{
    // splitmix64 from seed 0 gives 0xE220A8397B1DCDAF first; its top 31 bits are kept.
    // A change of the generator would change every stored result.
    VSRandomGenerator g(0);
    EXPECT_EQ(g.Next(), 1896895516);
    EXPECT_EQ(g.Next(), 926699317);
}

TEST(Random, FractionTakesTheHundredAndOneSteps)
{
    VSSrand(7);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        double f = VSRandFraction();
        int k = static_cast<int>(f * 100 + 0.5);
        ASSERT_NEAR(f, k / 100.0, 1e-15);
        seen.insert(k);
    }
    EXPECT_EQ(seen.size(), 101u);
    EXPECT_TRUE(seen.count(0) && seen.count(100));
}

TEST(Random, TrajectorySeedsDoNotCollideOnNeighbours)
{
    std::set<uint64_t> seeds;
    for (int p = 0; p < 50; ++p)
        for (int l = 0; l < 200; ++l) seeds.insert(VSTrajectorySeed(1, p, l));
    EXPECT_EQ(seeds.size(), 50u * 200u);
    EXPECT_NE(VSTrajectorySeed(1, 1, 2), VSTrajectorySeed(1, 2, 1));
}
