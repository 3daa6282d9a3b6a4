#pragma once
// Counts the allocations made through operator new in this test program, so that a test can
// show that an operation allocates nothing.

namespace vstest {

// Allocations so far (every operator new of the program, on any thread).
long long Allocazioni();

}  // namespace vstest
