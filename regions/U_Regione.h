#pragma once
// cRegione: a plane region described by closed polygons, the first the outer boundary and the
// others holes. This is the part of the region that the polygon code needs: building a region
// polygon by polygon and finding a vertex in it. Polygons added through AddPol are stored
// counter-clockwise (vertex 0 kept), holes included.

#include "polygons/U_Poligono.h"

#include <cstdint>
#include <vector>

class cRegione {
public:
    // Attribute bits; free for the callers.
    int32_t attributi = 0;

    cRegione() = default;
    cRegione(const cRegione& o) = default;
    cRegione(cRegione&& o) noexcept = default;
    cRegione& operator=(const cRegione& o) = default;
    cRegione& operator=(cRegione&& o) noexcept = default;
    ~cRegione() = default;

    // Appends a copy made counter-clockwise; returns the new count.
    int AddPol(cPoligono p);
    // The vertex index, in the first polygon that has one, of a vertex within 1e-8 of p (its
    // polygon into pol); -1 when no polygon has one.
    int PuntoEsiste(cPointR p, int& pol) const;

    int Npol() const { return static_cast<int>(poligoni.size()); }
    int GetNpol() const { return Npol(); }
    int Null() const { return poligoni.empty() ? 1 : 0; }
    // Polygon i, 0 <= i < Npol() (not checked).
    cPoligono& operator[](int i) { return poligoni[static_cast<size_t>(i)]; }
    const cPoligono& operator[](int i) const { return poligoni[static_cast<size_t>(i)]; }
    void Delete() { std::vector<cPoligono>().swap(poligoni); }

private:
    std::vector<cPoligono> poligoni;
};
