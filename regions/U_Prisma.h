#pragma once
// cPrisma: the solid of the geometry library. Either a prism, two polygonal bases of n vertices
// joined vertex by vertex by quadrilateral side faces, or a circular cylinder given by its axis,
// its radius and the normals of its two base planes. A cylinder answers face and edge queries
// through its inscribed 8-sided prism.
//
// Numbering:
// - vertices: k < n is vertex k of the first base, k >= n vertex k - n of the second;
// - faces: 0 the first base in stored order; i in 1..n the side first[i-1], first[i mod n],
//   second[i mod n], second[i-1]; any other index (normally n + 1) the second base;
// - edges: first[i]-first[i+1], then the n side edges first[i]-second[i], then
//   second[i]-second[i+1] (3n edges).
//
// The solid owns its base arrays; copies are deep.

#include "geometry/U_Piano.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_Segmento3D.h"
#include "polygons/U_Poligono3D.h"

#include <cstdint>
#include <vector>

class cPoligono;

class cPrisma {
public:
    int32_t n = 0;              // vertices per base; 0 for a cylinder
    int32_t nFacce = 0;         // n + 2 for a prism, 2 for a cylinder, 0 when empty
    int32_t cilindro = 0;       // 1 for a cylinder
    int32_t basiUguali = 0;     // the two bases have the same area and centroid (set by Seg)
    double raggio = 0.0;        // radius of a cylinder
    int32_t tag = -1;           // identifier carried along, -1 when none
    std::vector<cPoint3D> base1; // first base, n vertices
    std::vector<cPoint3D> base2; // second base; vertex i joined to vertex i of the first
    cPoint3D normale1{0.0, 0.0, 1.0}; // cylinder: unit normal of the first base plane, along the axis
    cPoint3D normale2{0.0, 0.0, 1.0}; // the same for the second base
    cSegmento3D asse;            // centre of the first base to centre of the second

    // The empty solid.
    cPrisma() = default;
    // First base the n points, second base each moved by d * h (d used as given).
    cPrisma(const cPoint3D* p, int n, cPoint3D d, double h);
    // Both bases copied from two arrays of n points.
    cPrisma(const cPoint3D* b1, const cPoint3D* b2, int n);
    // First base the polygon's vertices, second moved by d * h.
    cPrisma(const cPoligono3D& b, cPoint3D d, double h);
    // n = vertex count of the first polygon; the first n vertices of each.
    cPrisma(const cPoligono3D& b1, const cPoligono3D& b2);
    // A cylinder of radius r on the axis a -> b; base normals along the axis.
    cPrisma(const cPoint3D& a, const cPoint3D& b, double r);

    // Frees both bases: counts, cylinder flag and radius become 0; axis, normals, equal-bases
    // flag and tag stay.
    void Delete();
    // Cylinder: radius exactly 0; prism: no vertices.
    bool IsNull() const { return cilindro ? raggio == 0.0 : n == 0; }
    // Vertex k in the numbering above (no range check).
    cPoint3D& operator[](int k) { return k < n ? base1[static_cast<size_t>(k)] : base2[static_cast<size_t>(k - n)]; }
    const cPoint3D& operator[](int k) const
    {
        return k < n ? base1[static_cast<size_t>(k)] : base2[static_cast<size_t>(k - n)];
    }

    // The axis from the area centroids of the bases (sets the equal-bases flag); the zero
    // segment when a base has no plane. A cylinder returns its stored axis.
    cSegmento3D Seg();
    // Unit direction of the stored axis, components below 1e-12 set to 0.
    cPoint3D Vers() const;

    // The k-sided prism inscribed in a cylinder; the empty solid when this is not a cylinder.
    cPrisma CilindroToPrisma(int k) const;

    // The plane of face i; the face appended to the 2D polygon (in the plane's frame,
    // counter-clockwise) and copied into the 3D polygon when the pointers are given. A
    // cylinder answers on its 8-sided prism and leaves the 3D polygon as it was.
    cPiano GetFaccia(int i, cPoligono* p2 = nullptr, cPoligono3D* p3 = nullptr) const;
    // Face i as a 3D polygon (closing check on); its plane when asked.
    cPoligono3D GetPoligono3DFaccia(int i, cPiano* piano = nullptr) const;
    // The edges in the order above and their count; soloLaterali keeps the n side edges,
    // invertiSopra walks the second base backwards.
    std::vector<cSegmento3D> GetSpigoli(int& count, int soloLaterali = 0, int invertiSopra = 0) const;

private:
    void Imposta(const cPoint3D* b1, const cPoint3D* b2, int nv);
    // The vertices of face i in numbering order.
    std::vector<cPoint3D> VerticiFaccia(int i) const;
};
