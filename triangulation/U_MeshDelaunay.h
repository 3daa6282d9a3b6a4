#pragma once
// MeshDelaunay: the Delaunay triangulation of a set of plan points. The points lie inside a
// large enclosing triangle whose three corners the constructor writes after the caller's n
// points; the result is the Delaunay triangulation of all n + 3 points without the triangles
// that touch a corner of the enclosing triangle. The fast build covers the convex hull of the
// points: where a corner fell inside the circle of a thin triangle on the hull (which was then
// lost), the missing Delaunay triangles are added after the others; when nothing was kept to
// build on, the build is made again with the corners further out (the corners written are the
// last ones). Every triangle runs counter-clockwise and lists last the vertex of highest index
// (the one whose insertion made it, for a triangle of the first build).
//
// Co-circular points (every regular grid) have more than one Delaunay triangulation; the
// choice is fixed: a point exactly on a circle is decided as if every point were raised above
// the paraboloid of lifting by a tiny amount that shrinks with its index, so the point of
// lower index counts as outside the circle of the others (in a grid cell, the diagonal that
// avoids the cell's lowest point in the (x, y) order). All tests are exact, so the result is the
// same on every machine.
//
// Two ways of building it give the same triangles for points in general position: the fast
// one inserts the points in the order of a Hilbert curve, finds each by walking from the last
// insertion and updates only the triangles whose circle holds the point; the plain one is the
// classic incremental scan in increasing x over every open triangle, with double arithmetic,
// kept to check the fast one.
//
// Duplicate points (equal coordinates) are inserted once; the copies take part in no triangle.

#include "geometry/U_PointR.h"
#include "platform/U_Memoria.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class ListaSeg;
class TVSRegionR;

struct TRIANGLE {
    int32_t p1 = 0;   // vertex indices into the point array, counter-clockwise
    int32_t p2 = 0;
    int32_t p3 = 0;
    cPointR centro;   // filled by Ordina and by the region filter
};

class MeshDelaunay {
public:
    enum class Metodo { Veloce, Semplice };
    // Called while the points are inserted with the number inserted and the total; returning
    // true stops the work (the mesh is then left without triangles).
    using Avanzamento = std::function<bool(int inseriti, int totale)>;

    // Triangulates the n points of punti, which must have room for n + 3 points: the corners
    // of the enclosing triangle go to positions n, n + 1 and n + 2. With sortXY the first n
    // points are first sorted in place by x, then y; the triangles refer to that order. With
    // regions (nRegioni > 0) the triangles whose centroid lies outside them are dropped
    // (RimuoviTriangoliEsterni). dimElemento is kept for the caller; the in-circle test is
    // exact whatever strict says (strict only matters to CircumCircle and the plain build).
    MeshDelaunay(int n, cPointR* punti, int nRegioni, const TVSRegionR* regioni, double dimElemento,
                 int sortXY, int strict, const Avanzamento* avanzamento = nullptr,
                 Metodo metodo = Metodo::Veloce);
    MeshDelaunay(const MeshDelaunay&) = delete;
    MeshDelaunay& operator=(const MeshDelaunay&) = delete;

    int NTriangoli() const { return static_cast<int>(triangoli_.size()); }
    const TRIANGLE& Triangolo(int i) const { return triangoli_[static_cast<size_t>(i)]; }
    // True when the progress callback stopped the work.
    bool Interrotta() const { return interrotta_; }
    double DimElemento() const { return dimElemento_; }

    // 1 when P lies inside the circumcircle of A, B, C (strict: d < r; otherwise d may exceed r
    // by less than 0.5e-5). The centre and radius are written only when the circle exists;
    // collinear A, B, C (or bisectors parallel within 1e-10) have none and give 0.
    static int CircumCircle(cPointR P, cPointR A, cPointR B, cPointR C, cPointR& centro, double& r,
                            int strict);

    // Drops the triangles whose centroid (also written to their centre) lies outside the first
    // region or inside another (CheckPuntoRegione); keeps the order of the others. Returns the
    // number left.
    int RimuoviTriangoliEsterni(int nRegioni, const TVSRegionR* regioni);

    // Each triangle's centre becomes its centroid (P1 + P2 + P3) / 3, or with mode 2 the centre
    // of its bounding box; the triangles are then sorted by centre x. Equal x values (a grid)
    // are ordered by centre y and then by the vertex indices, so the order is the same on every
    // machine; mode 0 and the other modes therefore give one order.
    void Ordina(int modo);

    // The three vertex indices of every triangle, in order.
    std::vector<std::array<int32_t, 3>> GetMesh() const;
    // The three vertices of triangle i written to out (room for 3); returns 1.
    int GetTriangle(int i, cPointR* out) const;
    // Stores the constraint segments (not owned); returns 1.
    int SetSegmenti(ListaSeg* segmenti)
    {
        segmenti_ = segmenti;
        return 1;
    }
    ListaSeg* Segmenti() const { return segmenti_; }

private:
    VettoreGrande<TRIANGLE> triangoli_;
    cPointR* punti_ = nullptr;      // the caller's points (borrowed)
    ListaSeg* segmenti_ = nullptr;  // constraint segments (borrowed)
    int32_t n_ = 0;
    double dimElemento_ = 1.0;
    bool interrotta_ = false;

    // False when the triangles do not cover the hull and the gaps were not filled.
    bool Veloce(const Avanzamento* avanzamento);
    void Semplice(int strict, const Avanzamento* avanzamento);
};
