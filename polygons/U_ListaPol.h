#pragma once
// Owning lists of polygons (ListaPol), of polylines (ListaPolilinee) and of 3D polygons
// (ListaPol3D): the pieces that the
// polygon, region and meshing code produces, and polylines gathered and joined end to end. Both
// answer questions about the whole set: all vertices, the vertex numbering of every polygon
// (incidences), all sides, the outer boundary, the polygon containing a point, the total area and
// centroid, an ordering by centroid.
//
// Elements are separate heap objects (see ListaOggetti): the members taking a reference append a
// copy, those taking a unique_ptr adopt the element. Element equality is the element's own
// operator== (polygons: same vertex count and every vertex within 1e-8 of some vertex of the
// other; polylines: the same points in the same order).
//
// The searches over all vertices and sides go through hashes unless UsaIndici is false, which
// selects the plain pairwise scans; both give the same results in the same order.
//
// Binary record of ListaPolilinee (little-endian): int32 n, then n polyline records.

#include "geometry/U_IndiciSpaziali.h"
#include "geometry/U_LPointR.h"
#include "geometry/U_Lista.h"
#include "geometry/U_ListaOggetti.h"
#include "geometry/U_ListaSeg.h"
#include "geometry/U_PointR.h"
#include "platform/U_BinIO.h"
#include "geometry/U_Segmento3D.h"
#include "polygons/U_Poligono.h"
#include "polygons/U_Poligono3D.h"
#include "polygons/U_Polilinea.h"

#include <cstdio>
#include <vector>

// The number of indices of list i that a polygon takes: size, or with size -1 those before the
// list's first -1; -1 (reported) when one of them names a point outside 0..npunti-1.
int IndiciPoligono(const std::vector<int>& l, int size, int npunti, int i);

// Every point of the elements (polygons or polylines) in order; with check each point once,
// found through a hash unless indici is false.
template <class L>
LPointR PuntiDiLista(const L& l, int check, bool indici)
{
    if (check && indici) {
        InsiemePunti out;
        for (int i = 0; i < l.count; ++i)
            out.AddPoints(l[i]->Data(), l[i]->NPoint());
        return std::move(out.punti);
    }
    LPointR out;
    for (int i = 0; i < l.count; ++i)
        out.AddPoints(l[i]->Data(), l[i]->NPoint(), check);
    return out;
}

class ListaPol : public ListaOggetti<cPoligono> {
public:
    bool UsaIndici = true;   // false: the plain pairwise scans

    ListaPol() = default;
    // n polygons, polygon i of the points at the indices of list i: size indices each, or with
    // size -1 those before the list's first -1. A list that names a point outside the point list
    // is reported and its polygon left out.
    ListaPol(int n, const LPointR& punti, const std::vector<std::vector<int>>& indici, int size);

    using ListaOggetti<cPoligono>::Delete;

    // Every vertex of every polygon in order; with check each point once.
    LPointR Punti(int check) const;
    // Replaces P by the distinct vertices and numbers every polygon's vertices in it: list i holds
    // the indices of polygon i's vertices followed by -1.
    std::vector<std::vector<int>> IncidenzePoligoni(LPointR& P) const;
    // The sides of all polygons in order; with check each side once (either orientation).
    ListaSeg Segmenti(int check) const;
    // The outer boundary: the sides that belong to one polygon only.
    ListaSeg SegmentiEsterni() const;
    // 1 when s lies along a side of some polygon's outline (that side's index into *lato).
    int SegmentoEsiste(const cSegmento& s, int* lato = nullptr) const;
    // A copy of the polygon containing p (outline included) whose centroid is nearest to p; an
    // empty polygon when none contains it.
    cPoligono GetPoligono(cPointR p) const;
    // Total signed area; the area-weighted centroid into *c ((0, 0) when the total is 0).
    double Area(cPointR* c = nullptr) const;
    // Sorts by centroid: mode 0 by x then y, 1 by y then x, 2 by distance from the origin.
    void Ordina(int mode);
    // Inserts into each polygon the points lying on its sides; returns the vertices added.
    int AddPointsToLati(const LPointR& punti, double tol);
    // Places every point on the side of the first polygon that takes it (its index into placed);
    // returns the points that lie on no side and no vertex (their indices into outside).
    LPointR AddPoints(const LPointR& punti, double tol, Lista<int>* placed = nullptr,
                      Lista<int>* outside = nullptr);
};

class ListaPolilinee : public ListaOggetti<cPolilinea> {
public:
    bool UsaIndici = true;   // false: the plain pairwise scans

    ListaPolilinee() = default;

    using ListaOggetti<cPolilinea>::Delete;

    // Replaces the list by n empty polylines; returns n (0 for a negative n).
    int Alloca(int n);
    // Replaces the polyline at i by a copy.
    void AddGA(const cPolilinea& pl, int i);
    // Adds pl unless a polyline covers it: a polyline it covers is replaced by it, one it
    // continues is joined to it. With tidy pl is first cleaned of repeated and collinear points
    // and made to run towards increasing x (pl itself is changed). Returns the new count.
    int AddCheck(cPolilinea& pl, int tidy);
    // The points of all polylines in order; with check each point once.
    LPointR Punti(int check) const;
    // The sides of all polylines; with check each side once (either orientation).
    ListaSeg Segmenti(int check) const;
    // The crossings of every pair of polylines, each point once.
    LPointR Intersezioni() const;
    // Sorts by the x of the first point; 1 when anything moved.
    int Ordina();
    // Joins polylines that continue each other; returns the final count.
    int Unisci();

    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    // A short or damaged record is refused (false) and the list is left unchanged.
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
};

class ListaPol3D : public ListaOggetti<cPoligono3D> {
public:
    bool UsaIndici = true;   // false: the plain pairwise scans

    ListaPol3D() = default;
    // As the ListaPol constructor, over a list of 3D points.
    ListaPol3D(int n, const Lista<cPoint3D>& punti, const std::vector<std::vector<int>>& indici, int size);

    using ListaOggetti<cPoligono3D>::Delete;

    // Every vertex in order; with check each exactly equal point once; with sort ordered by x,
    // then y, then z.
    Lista<cPoint3D> Punti(int check, int sort) const;
    // As ListaPol::IncidenzePoligoni, vertices being the same within 1e-9.
    std::vector<std::vector<int>> IncidenzePoligoni(Lista<cPoint3D>& P) const;
    // All sides of all faces in order (vertex i to vertex i + 1, wrapping), shared ones included.
    Lista<cSegmento3D> Segmenti() const;
    // The outer boundary: the sides that belong to one face only (a side shared by two faces,
    // run either way, goes with both copies).
    Lista<cSegmento3D> SegmentiEsterni() const;
    // A copy of the polygon containing p whose centroid is nearest to p; empty when none.
    cPoligono3D GetPoligono(cPoint3D p) const;
    // Total area; the area-weighted centroid into *c ((0, 0, 0) when the total is 0).
    double Area(cPoint3D* c = nullptr) const;
    // Sorts by centroid: mode 0 by x then y, 1 by y then x, 2 by z, 3 by distance from the
    // origin.
    void Ordina(int mode);
};
