#include "platform/U_Random.h"

namespace {
thread_local VSRandomGenerator g_rng;

uint64_t Mix64(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
} // namespace

int32_t VSRandomGenerator::Next()
{
    state_ += 0x9E3779B97F4A7C15ULL;
    return static_cast<int32_t>(Mix64(state_) >> 33);
}

void VSSrand(uint64_t seed) { g_rng.Seed(seed); }
int32_t VSRand() { return g_rng.Next(); }
double VSRandFraction() { return (VSRand() % 101) / 100.0; }

uint64_t VSTrajectorySeed(uint64_t runSeed, int32_t position, int32_t launch)
{
    uint64_t h = Mix64(runSeed + 0x9E3779B97F4A7C15ULL);
    h = Mix64(h ^ (static_cast<uint64_t>(static_cast<uint32_t>(position)) + 0x632BE59BD9B4E019ULL));
    h = Mix64(h ^ (static_cast<uint64_t>(static_cast<uint32_t>(launch)) + 0x8CB92BA72F3D8DD7ULL));
    return h;
}
