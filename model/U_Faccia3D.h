#pragma once
// A 3D face: a triangle in space imported from a drawing as terrain input. When a project has
// faces, model generation builds the mesh from the active ones instead of triangulating points.

#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"

#include <cstdint>
#include <cstdio>

class BinReader;
class BinWriter;
class VS_Dxf;

class cFaccia3D {
public:
    int32_t Selezionata = 0;   // filled red when selected
    int32_t Attiva = 1;        // 0: switched off by the user, model generation skips it
    cPoint3D Vertici[3];

    cFaccia3D& operator+=(const cPoint3D& v);
    // Every vertex of o equal (all three coordinates) to some vertex of this face; flags ignored.
    bool operator==(const cFaccia3D& o) const;
    // Vertex 0 for 0, vertex 1 for 1, vertex 2 for any other index.
    cPoint3D operator[](int i) const { return Vertici[i == 0 ? 0 : (i == 1 ? 1 : 2)]; }
    // Plan corners of the vertices, from (1e10, 1e10) and (-1e10, -1e10).
    cPointR Pmin() const;
    cPointR Pmax() const;
    // False, the face unchanged, when the vertices define no plane (two closer than 1e-5 or all
    // three on a line); otherwise orders them counter-clockwise in the frame of their plane (the
    // coordinates are kept exactly) and returns true.
    bool IsValid();
    // Area of the triangle in space.
    double Area() const;
    void Disattiva() { Attiva = 0; }

    // 72 bytes: the three vertices as float64 x, y, z. Reading sets selected 0 and active 1;
    // a short record is refused and leaves the face unchanged.
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool Leggi(BinReader& r);
    // The element reader of Lista<cFaccia3D>::ReadListaFromFile.
    [[nodiscard]] bool ReadListItem(BinReader& r) { return Leggi(r); }
    [[nodiscard]] bool SaveToFile(FILE* f) const;
    [[nodiscard]] bool ReadFromFile(FILE* f);

    // In plan: filled silver (red when selected) with a black outline, or with filled 0 a
    // silver outline only; pen and brush put back.
    void Disegna(VS_Dxf* d, double s, int filled) const;
};

inline constexpr int kFaccia3DBytes = 72;
