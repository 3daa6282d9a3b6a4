#pragma once
// cSezCampionaturaOld: a sampling section in the layout of project files dated 20211205 or
// earlier, kept only so that the terrain reader can step over the block of such sections at the
// end of the 3D terrain data. Nothing creates, changes or writes these records.
//
// Record (little-endian) for a section line of n points: the polyline record (int32 n, n x
// (float64 x, y)), n int32 codes, twelve blocks of n float64 values, an int32 final value.

#include "platform/U_BinIO.h"
#include "polygons/U_Polilinea.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

// Version date of the last project files that hold the old block of sampling sections.
inline constexpr int32_t DataUltimeSezioniOld = 20211205;

class cSezCampionaturaOld {
public:
    cPolilinea linea;
    std::vector<int32_t> codici;                 // one per point
    std::array<std::vector<double>, 12> valori;  // twelve values per point
    int32_t finale = 0;

    // The thirteen arrays zero-filled for n points.
    void Alloca(int n);
    // Reads one record; a short or damaged record is refused (false) and the section is left
    // unchanged.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
    // Empties the line and releases the arrays.
    void Azzera();

    // Steps over a block of old sections (int32 count, then the records), reading and dropping
    // each; false when the block is damaged.
    [[nodiscard]] static bool SaltaBlocco(BinReader& r);
};
