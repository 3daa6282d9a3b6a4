#pragma once
// A release position: where boulders start, how fast and in which direction, and which block
// is thrown. Either a grid of start points and velocities, or a detachment area with a number
// of launches and ranges of speed and direction.
//
// t is the analysis type: the plan point of a 3D point q is (q.x, q.y) in 3D (t != 0) and
// (q.x, q.z) on the 2D profile (t == 0).

#include "platform/U_BinIO.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "model/U_CorpoRigido.h"
#include "polygons/U_Poligono.h"

#include <cstdint>
#include <cstdio>

class VS_Dxf;
class WOpenGL;

class cPosizione {
public:
    cPoint3D Punto;             // grid base point P0, m
    cPoint3D Velocita;          // grid base velocity V0, m/s
    cPoint3D Riserva1;          // kept, compared and stored only
    cPoint3D Riserva2;
    int32_t NPassi[3] = {0, 0, 0};   // steps of the start point along x, y, z
    cPoint3D Passi;                  // step sizes of the start point, m
    int32_t NPassiV[3] = {0, 0, 0};  // steps of the start velocity
    cPoint3D PassiV;                 // step sizes of the start velocity, m/s
    int32_t Tipo = 0;                // 0 grid, 1 area
    int32_t NDistacchi = 0;          // launches of an area
    cPointR RangeVelocita;           // lowest and highest start speed of an area, m/s
    cPointR RangeAzimut;             // azimuth range, degrees from the x axis in plan
    cPointR RangeElevazione;         // elevation range, degrees above the horizontal
    cPoligono Area;                  // detachment area (plan, counter-clockwise)
    double H = 0.0;                  // height range of an area's start points above ground, m
    cCorpoRigido Masso;              // the block: diameter (m) and weight (kg-force)
    int32_t Attiva = 1;              // takes part in the analysis
    int32_t Colore = 128;            // fill colour of the position and its block

    cPosizione() = default;
    explicit cPosizione(cPoint3D p) : Punto(p) {}

    // Every field zero (inactive, no block, colour 0, empty area): the element an old list
    // allocated before filling it.
    static cPosizione Vuota();

    // Zeroes the vectors, step counts, kind, launches, H and ranges; active again. The area,
    // block and colour stay.
    void Reset();
    // Empties the detachment area.
    void Delete() { Area.Delete(); }

    bool IsArea() const { return Tipo == 1; }
    cPoint3D PosizioneIniziale() const;
    cPoint3D PosizioneFinale() const;
    cPoint3D VelocitaIniziale() const;
    cPoint3D VelocitaFinale() const;
    // The outline in plan: the area, or the grid rectangle widened by the block radius.
    cPoligono Poligono(int t) const;
    cPointR Baricentro(int t) const;
    // Outline vertex nearest to p; -1 beyond tol or for an empty outline.
    int GetPunto(int t, cPointR p, double tol) const;
    // Moves the position by the plan vector d.
    void ChangePosition(int t, cPointR d);
    // Number of trajectories; with perAnalisi set an area gives 0 unless the analysis varies
    // the start position.
    int NTraiettorie(int t, int perAnalisi) const;

    // Same kind, block, active flag, and the same area or grid (the colour is not compared).
    bool operator==(const cPosizione& o) const;
    bool operator!=(const cPosizione& o) const { return !(*this == o); }

    // Every start point must lie strictly inside the outline of the area of investigation;
    // shows the error message and returns 0 at the first one outside.
    int Check(const cPoligono& contorno) const;

    // Full record (SaveToFile always writes it). With full == 0 only the first 168 bytes
    // (the short record of old files). A short record is refused and changes nothing.
    [[nodiscard]] bool Leggi(BinReader& r, int full);
    [[nodiscard]] bool ReadFromFile(FILE* f, int full) { return LeggiRecord(*this, f, full); }
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }

    // Drawing (s: drawing scale).
    void Disegna(VS_Dxf* d, double s, int t, int evidenziata) const;
    void DisegnaContorno(VS_Dxf* d, double s, int t) const;
    void DisegnaMasso(VS_Dxf* d, double s, cPointR p) const;
    // The block as a sphere in the 3D view; defined with the OpenGL drawing.
    void DisegnaMasso(WOpenGL* gl, cPoint3D p) const;
    void Quota(VS_Dxf* d, double s, int t) const;

    // The plan point of q for the analysis type t.
    static cPointR Pianta(const cPoint3D& q, int t) { return t ? cPointR(q.x, q.y) : cPointR(q.x, q.z); }
    // The velocity of speed v, azimuth a and elevation b (degrees).
    static cPoint3D VelocitaDa(double v, double a, double b);
};

// Size of the short record of old project files.
inline constexpr int kPosizioneCortaBytes = 168;
