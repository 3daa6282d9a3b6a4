#pragma once
// A vertical section of the terrain along a plan segment: points (s, z), s the plan distance
// from the section's start and z the terrain elevation there, and the elements the section
// runs over in the order they are entered (entry j is the element under side j).

#include "polygons/U_Polilinea.h"

#include <cstdint>
#include <vector>

class cSezionePiano {
public:
    cPolilinea Sezione;            // (s, z) in order of increasing s
    std::vector<int32_t> Elementi;

    int NElementi() const { return static_cast<int>(Elementi.size()); }
    // Empties the points and the element list.
    void Delete();
    // 1 when element i is among the section's elements.
    int Contiene(int i) const;
};
