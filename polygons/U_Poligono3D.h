#pragma once
// cPoligono3D: the closed polygon in space (terrain elements and faces, barrier and prism faces,
// section tracts). A ring of 3D vertices, planar by use.
//
// Conventions:
// - The outline is implicitly closed: side i runs from vertex i to vertex (i+1) mod n and vertex 0
//   is not stored again at the end.
// - No orientation is imposed on the stored vertices. The plane returned by Piano runs through
//   three of them and is oriented so that the polygon turns counter-clockwise in the plane's
//   frame: its normal is the side from which the polygon is seen counter-clockwise.
// - Missing results: (1e20, 1e20, 1e20) for a point, -1 for an index, 1e20 for a distance or a
//   height; the bounding box of an empty polygon comes out inverted.
// - Indices are the caller's responsibility: accessors do not check them.
//
// Arrays a caller receives are returned as std::vector or Lista (they free themselves).

#include "geometry/U_Lista.h"
#include "geometry/U_Piano.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "geometry/U_Segmento3D.h"
#include "platform/U_BinIO.h"

#include <cstdint>
#include <cstdio>
#include <vector>

class cPoligono;
class cPolilinea3D;
class ListaPol3D;
class VS_Dxf;
struct TPen;
struct TBrush;

class cPoligono3D {
public:
    // ============================================================ storage and construction
    cPoligono3D();
    // Copies of the n points.
    cPoligono3D(const cPoint3D* p, int n);
    cPoligono3D(const cPoligono3D& o);
    cPoligono3D(cPoligono3D&& o) noexcept;
    // The 2D vertices taken as local coordinates (x, y, 0) of the plane.
    cPoligono3D(const cPoligono& p, const cPiano& piano);
    // The 2D polygon laid at z = 0 and moved by d along v.
    cPoligono3D(const cPoligono& p, cPoint3D v, double d);
    // The 2D polygon at height z.
    cPoligono3D(const cPoligono& p, double z);
    // Vertex i at (x, y, z[i]).
    cPoligono3D(const cPoligono& p, const double* z);
    // Vertex i = l[idx[i]], i < n.
    cPoligono3D(const Lista<cPoint3D>& l, const int* idx, int n);
    ~cPoligono3D();

    cPoligono3D& operator=(const cPoligono3D& o);
    cPoligono3D& operator=(cPoligono3D&& o) noexcept;

    void Delete();
    // Kept for the callers that reset a polygon: the same as Delete.
    void Init() { Delete(); }
    int Null() const { return punti.empty() ? 1 : 0; }
    // Every vertex set to (0, 0, 0), the count kept.
    void Azzera();
    // Appends p; with check non-zero a point within 1e-6 of vertex 0 closes the outline instead
    // (not stored, result 0, no reorientation). Otherwise the new vertex count.
    int Add(cPoint3D p, int check = 0);
    // Appends, for each 2D vertex, the point above it on the plane (closing rule on); returns the
    // 2D polygon's vertex count.
    int SuPiano(const cPoligono& p, const cPiano& piano);
    cPoligono3D& operator+=(const cPoint3D& v);
    cPoligono3D& operator-=(const cPoint3D& v);
    cPoligono3D& operator*=(const double& f);
    // Same count and every vertex of o within 1e-8 of some vertex of this polygon (order and
    // turning sense ignored).
    int operator==(const cPoligono3D& o) const;

    // ============================================================ accessors
    int NPoint() const { return static_cast<int>(punti.size()); }
    cPoint3D& operator[](int i) { return punti[static_cast<size_t>(i)]; }
    const cPoint3D& operator[](int i) const { return punti[static_cast<size_t>(i)]; }
    // The vertex array itself (borrowed; null when empty).
    cPoint3D* Data() { return punti.empty() ? nullptr : punti.data(); }
    const cPoint3D* Data() const { return punti.empty() ? nullptr : punti.data(); }
    Lista<cPoint3D> GetData() const;
    // Vertex 0 and vertex n-1; null when empty.
    cPoint3D* First() { return Data(); }
    const cPoint3D* First() const { return Data(); }
    cPoint3D* Last() { return punti.empty() ? nullptr : &punti.back(); }
    const cPoint3D* Last() const { return punti.empty() ? nullptr : &punti.back(); }
    // Vertex (i+1) mod n.
    cPoint3D& Succ(int i) { return punti[static_cast<size_t>((i + 1) % NPoint())]; }
    const cPoint3D& Succ(int i) const { return punti[static_cast<size_t>((i + 1) % NPoint())]; }
    // Vertex i-1, vertex n-1 for i <= 0.
    cPoint3D Prec(int i) const { return punti[static_cast<size_t>(i <= 0 ? NPoint() - 1 : i - 1)]; }
    cSegmento3D Lato(int i) const { return cSegmento3D(punti[static_cast<size_t>(i)], Succ(i)); }
    double LengthSide(int i) const { return (Succ(i) - punti[static_cast<size_t>(i)]).Norm(); }
    cPoint3D VersLato(int i) const { return (Succ(i) - punti[static_cast<size_t>(i)]).Vers(); }
    cPoint3D PuntoMedioLato(int i) const { return (punti[static_cast<size_t>(i)] + Succ(i)) * 0.5; }
    cPoint3D Pmin() const;
    cPoint3D Pmax() const;
    // Mean of the vertices (not the area centroid); (0, 0, 0) for an empty polygon.
    cPoint3D Centro() const;
    // The diagonal of the bounding box, Pmin to Pmax.
    cSegmento3D Estremi() const { return cSegmento3D(Pmin(), Pmax()); }

    // ============================================================ plane
    // Three vertex indices that define the plane, ordered so that the polygon turns
    // counter-clockwise about the plane's normal; 0 when the vertices are all aligned.
    int PuntiPiano(int& i1, int& i2, int& i3) const;
    // The plane through the chosen vertices; *ok 1, or 0 with the default plane.
    cPiano Piano(int* ok = nullptr) const;
    cPiano GetPiano(int* ok = nullptr) const { return Piano(ok); }
    int EsistePiano(cPiano& piano) const;
    // The polygon defines a plane and every vertex lies on it (plane value below 1e-10).
    int IsComplanare(cPiano* piano = nullptr) const;
    // Every vertex on the given plane; 1 for an empty polygon.
    int SulPiano(const cPiano& piano) const;
    // |c| of the plane at most 1e-6; a polygon without a plane counts as vertical.
    int IsVerticale() const;
    // 0 in the plane, -1 / 1 wholly on one side, -2 / 2 touching it at single vertices from one
    // side, 3 crossing it with no vertex on it, -1000 any other contact (through a vertex or
    // along a side).
    int PosPiano(const cPiano& piano) const;
    // Height of the polygon's plane above the plan position of p; 1e20 without a plane or over
    // a vertical one.
    double Ordinata(cPoint3D p) const;
    // p on the polygon's plane and inside or on the outline; 0 without a plane.
    int Contiene(cPoint3D p) const;

    // ============================================================ areas and projections
    // The local (x, y) of the vertices in the plane's frame, closing rule of cPoligono::Add.
    cPoligono Proiezione(const cPiano& piano) const;
    // Proiezione on the polygon's own plane; the area centroid in 3D and the plane when asked.
    cPoligono ToPoligono2D(cPoint3D* g = nullptr, cPiano* piano = nullptr) const;
    // Area in the polygon's own plane (0 without a plane); centroid in 3D, the plane and the
    // centroid in the plane's frame when asked.
    double Area(cPoint3D* g = nullptr, cPiano* piano = nullptr, cPointR* g2 = nullptr) const;
    // Signed areas of the projections on z = 0, y = 0 and x = 0 (centroid in that plane's frame).
    double AreaXY(cPointR* g = nullptr) const;
    double AreaXZ(cPointR* g = nullptr) const;
    double AreaYZ(cPointR* g = nullptr) const;
    // The plan polygon of the vertices (closing rule of cPoligono::Add).
    cPoligono PolXY() const;
    // Reverses the vertex order keeping vertex 0 first (whatever the current turning sense).
    void OrarioToAntiorario();
    // The plan projection as a closed filled polygon at scale s.
    void Disegna(VS_Dxf* d, double s, TPen* pen = nullptr, TBrush* brush = nullptr) const;

    // ============================================================ records
    // Binary record: int32 n, then n x (float64 x, float64 y, float64 z); no version field.
    [[nodiscard]] bool SaveToFile(FILE* f) const;
    bool SaveToFile(BinWriter& w) const; // the writer keeps a failure
    // The points are added back with the closing rule. A short or damaged record is refused
    // (false) and leaves the polygon unchanged.
    [[nodiscard]] bool ReadFromFile(FILE* f);
    [[nodiscard]] bool ReadFromFile(BinReader& r);

    // ============================================================ vertex search and editing
    // First vertex strictly closer than toll to p; -1.
    int PuntoEsiste(cPoint3D p, double toll) const;
    // Nearest vertex (ties keep the lower index); -1 and 1e20 when empty.
    int GetPunto(cPoint3D p, double* dist = nullptr) const;
    // The vertex after (before) the first vertex within 1e-8 of p; (1e20, 1e20, 1e20)
    // ((-1e20, -1e20, -1e20)) when none matches.
    cPoint3D PuntoSucc(cPoint3D p) const;
    cPoint3D PuntoPrec(cPoint3D p) const;
    // 0 when p lies within toll (inclusive) of vertex 0, else appended without the closing rule.
    int AddCheck(cPoint3D p, double toll);
    // 0 when p coincides with the last vertex, else Add(p, 1).
    int AddPoint(cPoint3D p);
    // 0 when some vertex is strictly closer than toll, else Add(p, 1).
    int AddPointCheck(cPoint3D p, double toll);
    // Inserts p at position k (0..n); returns the new count (0 for a bad position).
    int AddPos(int k, cPoint3D p);
    // Adds p to an outline drawn point by point; 1 when the outline is now closed (*flag 1: p
    // was refused or closed it; 2: the last side crossed the first, vertex 0 moved there).
    int Closed(cPoint3D p, double toll, int* flag = nullptr);
    // Removes vertex k; returns 1 (0 for a bad index).
    int DelPos(int k);
    // Removes the first vertex strictly within 1e-8 of p; 1, or 0 when none.
    int Delete(cPoint3D p);
    // Removes repeated vertices (the earlier copy goes); 1 when more than two remain.
    int IsValid();
    // At least four vertices and vertex k strictly inside the segment joining its neighbours.
    int IsPuntoEliminabile(int k) const;
    // Removes every vertex strictly inside the segment joining its neighbours; the new count.
    int EliminaPuntiLati();

    // ============================================================ sides
    // Nearest side among those onto whose span p projects; -1 (dist 1e20) when none.
    int GetLato(cPoint3D p, double* dist = nullptr) const;
    // Side holding p within 1e-6, or the vertex (vertice = 1) p coincides with; -1.
    int PuntoLato(cPoint3D p, int& vertice) const;
    // Side whose ends match the segment's within 1e-8 in either direction; -1.
    int LatoEsiste(const cSegmento3D& s) const;
    // Inserts the point at fraction t of side k as vertex k+1 when 0 < t < 1; returns the count.
    int InsertPointLato(int k, double t);
    // Inserts p into its nearest side when within toll of it (*indice the new vertex, else -1);
    // returns the count.
    int AddPointLato(cPoint3D p, double toll, int* indice = nullptr);
    // Inserts p into the side it lies on (not at a side end); the new count, or 0 (*indice -1).
    int AddPointToLato(cPoint3D p, int* indice = nullptr);
    // Crossings (at most 2) of the segment a-b, prolonged by 1 at both ends, with the sides; the
    // first goes to end 0 of *s, the second (when different) to end 1.
    int Limiti(const cPoint3D& a, const cPoint3D& b, cSegmento3D* s) const;
    // A new polygon whose sides are divided into pieces of about passo.
    cPoligono3D DividiLati(double passo) const;
    // (shortest side, longest side), from (1e20, -1e20).
    cPointR LMinMax() const;

    // ============================================================ shape queries and motion
    int Convesso() const;
    // Angle at vertex k between its two sides, in [0, pi].
    double Angolo(int k) const;
    // Plan direction of the lowest non-vertical side ((0, 0) when none); with normalizza it points
    // towards +x (or +y); the vertices at the two ends along it when asked.
    cPointR GetDirP(int normalizza, cPoint3D* pmin = nullptr, cPoint3D* pmax = nullptr) const;
    // 1 horizontal, 2 vertical (dir: its plan line), 0 otherwise.
    int DisposizionePunti(cPointR& dir) const;
    // Renumbers so that the chosen start side becomes side 0; 1 when renumbered.
    int RuotaOrdinePunti();
    // The vertices rotated by m and moved by t; its centroid and unit normal when asked.
    cPoligono3D RuotaTrasla(const cMatrix3D& m, cPoint3D t, cPoint3D* g = nullptr,
                            cPoint3D* normale = nullptr) const;
    // Planes that together hold every vertex; returns their number.
    int Piani(std::vector<cPiano>& piani) const;
    // Height at the plan position of p, interpolated bilinearly over a four-vertex polygon.
    double OrdinataBP(cPoint3D p) const;
    // The vertices as an open polyline closing back on vertex 0.
    cPolilinea3D ToPolilinea3D() const;

    // ============================================================ intersections and splitting
    // Crossing with the segment s: the point where it meets the plane (S), or, for a segment in
    // the plane, its chords inside the polygon (nc of them). Returns 1 when it meets the polygon.
    int Intersezione(const cSegmento3D& s, cPoint3D& S, std::vector<cSegmento3D>* corde,
                     int& dentro, int& nc) const;
    // Intersection with another polygon: points, segments and overlap polygons (each output
    // written only when it receives something) and their counts. 1 when anything was found.
    int Intersezione(const cPoligono3D& q, std::vector<cPoint3D>* punti3,
                     std::vector<cSegmento3D>* segmenti, std::vector<cPoligono3D>* poligoni,
                     int& np, int& ns, int& npol) const;
    Lista<cSegmento3D> Lati() const;
    // Sides of q whose two ends are both among the k listed vertex indices (ascending); used
    // entries of the list become -1 and rimasti counts the others.
    std::vector<cSegmento3D> GetSegmentiFromPoint(const cPoligono3D& q, int k, int* lista,
                                                  int& ns, int& rimasti) const;
    // Merges an adjacent polygon that shares sides with this one; 1 when merged.
    int SommaAdiacenti(const cPoligono3D& q);
    // Convex pieces (the polygon itself when convex); limite non-zero gives up once the pieces
    // reach the vertex count.
    std::vector<cPoligono3D> ScomponiPoligono(int& n, int limite) const;
    // Triangles of the polygon's own vertices, meshed in the frame of the given plane.
    std::vector<cPoligono3D> MeshPoligono(int& n, const cPiano& piano) const;
    // Triangles meshed in the polygon's own plane.
    ListaPol3D MeshPoligono() const;

private:
    std::vector<cPoint3D> punti;

    void InserisciVertice(int i, const cPoint3D& p);
};

// The parts of the n segments (lying in the plane) inside the 2D polygon given in the plane's
// frame; n becomes their number.
std::vector<cSegmento3D> GetSegmenti(int& n, const cSegmento3D* s, const cPiano& piano,
                                     const cPoligono& pol);
// The overlap of two 2D polygons of the plane's frame, lifted onto the plane; n grows by the
// number of pieces.
std::vector<cPoligono3D> GetPoligoni3D(const cPiano& piano, const cPoligono& a,
                                       const cPoligono& b, int& n);
