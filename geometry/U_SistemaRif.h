#pragma once
// cSistemaRif: a reference frame of 3D space (three axes and an origin) with conversions of
// vectors and points between the frame, global coordinates and other frames, its coordinate
// planes, the octahedral plane and a 100-byte record. The axes are kept as given (neither
// normalised nor tested); the conversions assume them orthonormal.
//
// Record (little-endian, 100 bytes): int32 tipo, then e1, e2, e3 and origine as float64 x, y, z.

#include "geometry/U_Piano.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "platform/U_BinIO.h"

#include <cstdint>
#include <cstdio>

class Matrice;
class VS_Dxf;

// Kind of frame: stored and copied, never interpreted.
enum TipoSistema : int32_t { SistemaGenerico = 0 };

class cSistemaRif {
public:
    int32_t tipo = SistemaGenerico;
    cPoint3D e1{1.0, 0.0, 0.0};
    cPoint3D e2{0.0, 1.0, 0.0};
    cPoint3D e3{0.0, 0.0, 1.0};
    cPoint3D origine;

    // The global frame.
    cSistemaRif() = default;
    cSistemaRif(cPoint3D a, cPoint3D b, cPoint3D c) : e1(a), e2(b), e3(c) {}
    // e1 and e2 from two plan vectors, e3 = e1 x e2.
    cSistemaRif(cPointR a, cPointR b);
    // e1 from the plan vector, e2 its unit vector turned counter-clockwise, e3 = e1 x e2.
    explicit cSistemaRif(cPointR a);

    void SetOrigine(cPoint3D o) { origine = o; }
    void SetTipo(TipoSistema t) { tipo = t; }
    cSistemaRif& operator+=(cPoint3D v)
    {
        origine += v;
        return *this;
    }
    // e1, e2, e3 for 0, 1, 2; the origin for any other index.
    cPoint3D& operator[](int i);
    const cPoint3D& operator[](int i) const;
    // Each pair of axes within 0.001 of parallel (the origins are not compared).
    int operator==(const cSistemaRif& o) const;
    // The global axes (within 1e-9); withOrigin also asks for the origin (0, 0, 0).
    int IsGlobale(int withOrigin) const;
    // The 3 x 3 matrix of the rows e1, e2, e3 (defined with the matrices).
    Matrice GetMatrice() const;

    // Vectors and points into and out of the frame.
    cPoint3D ToLocale(cPoint3D v) const { return cPoint3D(e1 * v, e2 * v, e3 * v); }
    cPoint3D ToGlobale(cPoint3D v) const { return e1 * v.x + e2 * v.y + e3 * v.z; }
    cPoint3D ToCLocale(cPoint3D Q) const { return ToLocale(Q - origine); }
    cPoint3D ToCGlobale(cPoint3D q) const { return origine + ToGlobale(q); }
    // From this frame into R (vector when asVector, else point), and from R into this frame.
    cPoint3D ToNewSistema(cPoint3D v, const cSistemaRif& R, int asVector) const;
    cPoint3D FromSistema(cPoint3D v, const cSistemaRif& R, int asVector) const;

    // Coordinate plane i: 0 spanned by e2 and e3, 1 by e3 and e1, 2 by e1 and e2.
    cPiano Piano(int i) const;
    // The plane through origine + e1 d i, origine + e2 d j, origine + e3 d k; d <= 0 is
    // reported (the plane is built all the same).
    cPiano PianoOttaedrale(double d, int i, int j, int k) const;
    // A frame has no drawing of its own.
    void Disegna(VS_Dxf*, double) const {}

    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    // A short record is refused (false) and the frame left unchanged.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
};
