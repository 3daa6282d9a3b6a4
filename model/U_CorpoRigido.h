#pragma once
// The boulder of a release position: diameter and weight, and the elliptical shape and motion
// state that the rigid-body rebound of the 2D engine works on.

#include "geometry/U_Numerici.h"
#include "platform/U_BinIO.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"

#include <cstdint>
#include <cstdio>

class VS_Dxf;
class cSegmento;

class cCorpoRigido {
public:
    cPoint3D Posizione;                 // current position (neither compared nor stored)
    double Massa = 100.0 / GRAVITA;     // weight / g (not stored)
    double A = 0.0;                     // first semi-axis of the ellipse, m (not stored)
    double B = 0.0;                     // second semi-axis, m (not stored)
    int32_t Riservato = 0;
    uint8_t Allineamento[4] = {0, 0, 0, 0};  // the four bytes after Riservato on file, kept as read
    double Diametro = 1.0;              // m
    double Peso = 100.0;                // kg-force
    double J = 0.0;                     // polar second moment of the elliptical section
    cPoint3D P0;                        // start of the current motion phase
    cPoint3D Rotazione;                 // y: rotation angle of the ellipse, radians
    cPoint3D V0;                        // start velocity
    cPoint3D VettoreRiservato;
    cPoint3D A0;                        // acceleration

    cCorpoRigido() = default;
    // A block at p of weight w: diameter 0.5 and an ellipse of the same area with axis ratio 2.
    cCorpoRigido(cPoint3D p, double w);

    // Equal mass, semi-axes, diameter, weight and J at two decimals, equal reserved int, and
    // near-equal vectors P0, rotation, V0, reserved vector and A0.
    bool operator==(const cCorpoRigido& o) const;
    bool operator!=(const cCorpoRigido& o) const { return !(*this == o); }

    void SetPosition(cPoint3D p) { Posizione = p; }
    void SetP0(cPointR p)
    {
        P0.x = p.x;
        P0.y = p.y;
    }
    void SetV0(cPoint3D v) { V0 = v; }
    void SetA0(cPoint3D a) { A0 = a; }

    // 148 bytes; the record ends with the low-order four bytes of A0.z. Reading overwrites
    // exactly the stored fields; a short record is refused and changes nothing.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }

    // The ellipse as a 32-point polygon in the plane of motion, with the current pen and brush.
    void Disegna(VS_Dxf& d, double s) const;

    // Contact of the ellipse with a profile side; defined with the 2D engine.
    int IntersezioneSegmento(cSegmento& seg, cPointR& C, cPointR& D, cPointR& E, double& ang);

    // A block with every field zero.
    static cCorpoRigido Vuoto();
};

// Record size on file.
inline constexpr int kCorpoRigidoBytes = 148;
