#pragma once
// The 3D example project of the benchmarks.

// Reads examples/Esempio3D.vsl with its results and splits the box of its first release
// position into `lanci` probabilistic launches (nx x 1000 over the same box; fewer than 1000 in
// one row); false when the example cannot be read.
bool Esempio3DBench(int lanci);
