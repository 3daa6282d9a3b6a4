#pragma once
// Pseudo-random integers, identical on every machine (splitmix64 sequence, 31-bit results).
// The generator of the current thread is used by the free functions.

#include <cstdint>

class VSRandomGenerator {
public:
    explicit VSRandomGenerator(uint64_t seed = 1) : state_(seed) {}
    void Seed(uint64_t seed) { state_ = seed; }
    // A non-negative integer of 31 bits.
    int32_t Next();

private:
    uint64_t state_;
};

constexpr int32_t VS_RAND_MAX = 0x7FFFFFFF;

// Reseeds the generator of this thread.
void VSSrand(uint64_t seed);
// Next 31-bit non-negative integer of this thread's generator.
int32_t VSRand();
// A random fraction: (r mod 101) / 100, one of 101 evenly spaced values in [0, 1].
double VSRandFraction();
// Seed of one trajectory from the run seed, the release position and the launch index:
// a mixing hash, so that neighbouring positions and launches give unrelated streams.
uint64_t VSTrajectorySeed(uint64_t runSeed, int32_t position, int32_t launch);
