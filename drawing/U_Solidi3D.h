#pragma once
// Disegno3D: a simple perspective drawing of 3D geometry on the 2D drawing surface, without
// OpenGL. Points are turned by three angles, shifted in front of the viewer and projected;
// faces are culled by their orientation and painted from the farthest to the nearest.

#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"

#include <array>
#include <vector>

class VS_Dxf;

// One face: its turned vertices, their projections and its drawing attributes.
struct FACCIA {
    int n = 0;
    std::vector<cPoint3D> vertici;
    std::vector<cPointR> proiezioni;
    cPoint3D centro;
    int visibile = 0; // 1 when the face turns towards the eye
    int colore = 0;
    int stilePenna = 0;
    int tag = 0;
};

// Rows of a 3x3 rotation matrix.
using MatriceRotazione = std::array<cPoint3D, 3>;

// The point against which faces are ordered (set to the eye before each sort).
extern cPoint3D PuntoOrdinamento;

// Orders two faces by their distance from PuntoOrdinamento along y: 1 when the second is
// farther, -1 when the first is, 0 when they are as far.
int sort_faccia(const FACCIA* a, const FACCIA* b);

class Disegno3D {
public:
    Disegno3D();
    ~Disegno3D() = default;

    cPoint3D Rotazione;   // degrees about x, y and z
    cPoint3D Spostamento; // added to every turned point
    cPoint3D Occhio;      // viewer; |Occhio.y| is also the picture-plane distance
    int ColoreFaccia = 0xC0C0C0;
    int StilePennaFaccia = 0;
    int TagFaccia = 0;
    MatriceRotazione Rx{}, Ry{}, Rz{};

    void Init3D();
    void ImpostaVista3D();
    void SetParametri(int colore, int stilePenna, int tag);
    void CostruisciMatriciRotazione();
    static MatriceRotazione RotMat(cPoint3D angoli);
    void Ruota3D(double ax, double ay, double az, int reset);
    void Sposta3D(double dx, double dy, double dz, int reset);
    cPointR To2D(cPoint3D p) const;
    // Turns the n points in place and adds the shift; the third argument has no effect.
    void MakeFaccia(int n, cPoint3D* pts, cPoint3D, cPoint3D spostamento) const;
    // Fills the face from n turned points; returns its visible flag.
    int CostruisciFaccia(FACCIA* f, int n, const cPoint3D* pts, const cPoint3D* occhio, int culling) const;
    static void PuntoMedioFaccia(FACCIA* f);
    static void FreeFaccia(std::vector<FACCIA>& facce);

    // The visible faces of the prism over the plan polygon base from z to z + h; the faces
    // replace the content of the vector; returns their count (0 for fewer than two points).
    int Prisma(int n, const cPointR* base, double z, double h, std::vector<FACCIA>& facce) const;
    int PrismaRett(cPointR c, double larghezza, double profondita, double z, double h,
                   std::vector<FACCIA>& facce) const;
    int Cilindro(cPointR c, double diametro, double z, double h, std::vector<FACCIA>& facce) const;

    void DisegnaPoligono3D(VS_Dxf* d, const cPoint3D* pts, int n, double s) const;
    void DisegnaPolilyne3D(VS_Dxf* d, const cPoint3D* pts, int n, double s) const;
    void Rectangle3D(VS_Dxf* d, cPointR a, cPointR b, double z, double s) const;
    // One face; the points are turned in place.
    void DisegnaSuperf3D(VS_Dxf* d, cPoint3D* pts, int n) const;
    // A volume of quadrilaterals (indices into pts) with a red marker cube and the axes.
    void DisegnaVolume(VS_Dxf* d, const cPoint3D* pts, const int* const* quads, int nQuads, cPoint3D marker,
                       int etichetteAssi) const;
    void DisegnaAssi3D(VS_Dxf* d, int etichetteAssi) const;
};
