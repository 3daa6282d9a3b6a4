#pragma once
// The project descriptor (kind of analysis, number of materials, state flags) and the
// work-area extents.

#include "geometry/U_PointR.h"
#include "platform/U_BinIO.h"

#include <cstdint>
#include <cstdio>

class cDescrittore {
public:
    int32_t TipoAnalisi = 0;      // 0 plane analysis on the 2D profile, otherwise 3D
    int32_t NMateriali = 8;       // entries of the material table
    int32_t NIntervalli = 100;    // intervals of the 2D result sections
    int32_t MeshGenerata = 0;     // the 3D terrain has been triangulated
    int32_t AnalisiEseguita = 0;  // results are held and stored
    int32_t NErrori = 0;          // analysis errors stored with the project

    // 1 for a plane (2D) analysis, else 0.
    int IsAnalisiPiana() const { return TipoAnalisi == 0 ? 1 : 0; }

    // 24 bytes; files of 20141022 or older hold a 36-byte block, from which the analysis
    // type is not taken. A short record, or negative counts, are refused.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
};

class cDimensioni {
public:
    cPointR Min{0.0, 0.0};    // lower-left corner
    cPointR Max{100.0, 50.0}; // upper-right corner

    cPointR Dim() const { return cPointR(Max.x - Min.x, Max.y - Min.y); }
    cPointR BRight() const { return cPointR(Max.x, Min.y); }
    cPointR TLeft() const { return cPointR(Min.x, Max.y); }

    // 32 bytes: min x, min y, max x, max y.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
};
