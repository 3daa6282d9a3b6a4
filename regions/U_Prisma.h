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
// The solid owns its base arrays and its optional inner prism (a hole); copies are deep.
// Arrays the queries return are std::vector and free themselves.

#include "geometry/U_Lista.h"
#include "geometry/U_Piano.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_Segmento3D.h"
#include "platform/U_BinIO.h"
#include "polygons/U_Poligono3D.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

class cPoligono;
class cPolilinea3D;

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
    std::unique_ptr<cPrisma> interno; // the hole of a hollow prism, null when none

    // ============================================================ construction (U_Prisma.cpp)
    // The empty solid.
    cPrisma() = default;
    // First base the n points, second base each moved by d * h (d used as given).
    cPrisma(const cPoint3D* p, int n, cPoint3D d, double h);
    // Both bases copied from two arrays of n points.
    cPrisma(const cPoint3D* b1, const cPoint3D* b2, int n);
    // n = count of the first list; the first n points of each (the second holds at least n).
    cPrisma(const Lista<cPoint3D>& b1, const Lista<cPoint3D>& b2);
    // First base the polygon's vertices, second moved by d * h.
    cPrisma(const cPoligono3D& b, cPoint3D d, double h);
    // n = vertex count of the first polygon; the first n vertices of each.
    cPrisma(const cPoligono3D& b1, const cPoligono3D& b2);
    // First base the 2D polygon laid in the plane's frame; second moved by h along its normal.
    cPrisma(const cPoligono& p, const cPiano& piano, double h);
    // A cylinder of radius r on the axis a -> b; base normals along the axis.
    cPrisma(const cPoint3D& a, const cPoint3D& b, double r);
    cPrisma(const cPrisma& o);
    cPrisma(cPrisma&& o) noexcept = default;
    cPrisma& operator=(const cPrisma& o);
    cPrisma& operator=(cPrisma&& o) noexcept = default;
    ~cPrisma() = default;

    // Frees both bases and the inner prism: counts, cylinder flag and radius become 0; axis,
    // normals, equal-bases flag and tag stay.
    void Delete();
    // Cylinder: radius exactly 0; prism: no vertices.
    bool IsNull() const { return cilindro ? raggio == 0.0 : n == 0; }
    // Same vertices (1e-9), cylinder flag, radius, base normals and tag; the axis, face count,
    // equal-bases flag and inner prism are not compared.
    bool operator==(const cPrisma& o) const;
    bool operator!=(const cPrisma& o) const { return !(*this == o); }
    // Translation; a prism's axis is recomputed.
    cPrisma& operator+=(const cPoint3D& v);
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
    // Midpoint of the stored axis.
    cPoint3D PMed() const { return asse.PMedio(); }
    // Abscissa of p along the axis from its start.
    double AscissaLocale(const cPoint3D& p) const { return asse.AscissaLocale(p); }
    // Exchanges the two bases and the ends of the axis; the base normals stay.
    void InvertiBasi();
    void SwapBasi() { InvertiBasi(); }
    // Lengthens along the axis by d: mode 0 at the first base, 1 at the second, 2 at both.
    void Estendi(double d, int modo);
    // A copy expressed in the frame of the axis (start at the origin, axis along z).
    cPrisma ToLocale() const;

    // Binary record: int32 n, face count, cylinder flag, equal-bases flag; float64 radius;
    // int32 tag; a cylinder's two base normals or a prism's 2n vertices; the axis ends.
    // A cylinder takes 124 bytes, a prism 76 + 48 n.
    [[nodiscard]] bool SaveToFile(FILE* f) const;
    bool SaveToFile(BinWriter& w) const;
    // A short or damaged record is refused (false) and leaves the solid unchanged. A prism's
    // base normals and the inner prism are not stored and stay as they were.
    [[nodiscard]] bool ReadFromFile(FILE* f);
    [[nodiscard]] bool ReadFromFile(BinReader& r);

    // ============================================================ cylinder (U_PrismaCilindro.cpp)
    // The k-sided prism inscribed in a cylinder; the empty solid when this is not a cylinder.
    cPrisma CilindroToPrisma(int k) const;
    // The cylinder on the same axis circumscribing the prism; empty when a base has no plane.
    cPrisma PrismaToCilindro() const;
    // The plane of base j of a cylinder (normal j through axis end j).
    cPiano PianoBaseCilindro(int j) const;
    // k points of the circle about axis end j, perpendicular to the axis.
    std::vector<cPoint3D> BaseCilindro(int k, int j) const;
    // Both circles: 0..k-1 about the axis start, k..2k-1 about its end.
    std::vector<cPoint3D> BasiCilindro(int k) const;
    // p inside the cylinder or on its boundary (distances compared at 1/10000).
    int CilindroContiene(const cPoint3D& p) const;
    // p on a face or, for a cylinder, on its bases or lateral surface.
    int SuperficieContiene(const cPoint3D& p) const;
    // p at radius distance from the axis line (1e-12) and inside the solid.
    int SuperficieCilindroContiene(const cPoint3D& p) const;
    // p on the lateral surface.
    int SuperficieLateraleContiene(const cPoint3D& p) const;
    // How many bases of the other solid lie wholly on this surface (0, 1 or 2).
    int VerticiSuSuperficie(const cPrisma& o) const;
    // 1 when both ends are inside; each end's answer through its pointer when given.
    int ContieneSegmento(const cSegmento3D& s, int* in1 = nullptr, int* in2 = nullptr) const;
    // 1 when neither end of the other solid's axis is inside this one.
    int Esterno(const cPrisma& o) const;
    // Vertices of the other's first base (primo non-zero) or second base outside this solid.
    int BaseEsterna(const cPrisma& o, int primo) const;
    // Where the segment's line crosses the two bases (first base first).
    Lista<cPoint3D> IntersezioniBasi(const cSegmento3D& s) const;

    // ============================================================ faces and edges (U_PrismaFacce.cpp)
    // The plane of face i; the face appended to the 2D polygon (in the plane's frame,
    // counter-clockwise) and copied into the 3D polygon when the pointers are given. A
    // cylinder answers on its 8-sided prism and leaves the 3D polygon as it was.
    cPiano GetFaccia(int i, cPoligono* p2 = nullptr, cPoligono3D* p3 = nullptr) const;
    cPiano GetFacciaCilindro(int i, cPoligono* p2 = nullptr) const;
    // Face i as a 3D polygon (closing check on); its plane when asked.
    cPoligono3D GetPoligono3DFaccia(int i, cPiano* piano = nullptr) const;
    cPoligono3D GetPoligono3DFacciaCil(int i, cPiano* piano = nullptr) const;
    // Face i in the frame of its plane (empty for a cylinder).
    cPoligono GetPoligonoFaccia(int i) const;
    // The plane of the first face whose plane holds p; the face's 2D polygon into *p2.
    cPiano GetFaccia(const cPoint3D& p, cPoligono* p2 = nullptr) const;
    // p lies on face i (1e-6 off its plane, outline included).
    int FacciaContiene(const cPoint3D& p, int i) const;
    // The face met first along the normal of face i through p; -1 when none.
    int FacciaOpposta(int i, const cPoint3D& p) const;
    // Distance of p from the opposite face of face i (twice the radius for a cylinder).
    double DistFacciaOpposta(const cPoint3D& p, int i) const;
    // The edges in the order above and their count; soloLaterali keeps the n side edges,
    // invertiSopra walks the second base backwards.
    std::vector<cSegmento3D> GetSpigoli(int& count, int soloLaterali = 0, int invertiSopra = 0) const;
    // The edges through p and their count.
    std::vector<cSegmento3D> GetSpigoli(const cPoint3D& p, int& count, int soloLaterali = 0) const;
    // The faces holding the midpoints of the edges through p (lateral ones only with laterali).
    std::vector<int> GetFaccieSpigolo(const cPoint3D& p, int& count, int laterali = 0) const;
    // A diagonal plane of a prism of four or more vertices per base (opzione 0: first[0],
    // first[1], second[2]; else first[3], first[2], second[1]) and the vertices lying on it.
    // Fewer vertices, or a cylinder, are refused: the default plane, reported.
    cPiano GetDiagonale(int opzione, cPoligono3D* vertici = nullptr) const;
    // Face i of the two solids has the same vertices (order ignored).
    int FacciaUguale(const cPrisma& o, int i) const;

    // ============================================================ containment (U_PrismaContiene.cpp)
    // The dispatch: a cylinder by CilindroContiene, a prism by ContieneGen.
    int Contiene(const cPoint3D& p) const;
    // The first face holding p, skipping faces parallel to *dir when given; -1.
    int FacciaContiene(const cPoint3D& p, const cPoint3D* dir) const;
    // The section test: p inside or on the prism.
    int ContieneGen(const cPoint3D& p) const;
    // p on one side of every lateral face plane (bases not tested).
    int FastContiene(const cPoint3D& p) const;
    // The plane values of p for the two bases have the same sign.
    int FValueBasiConc(const cPoint3D& p) const;
    // FastContiene on the convex pieces.
    int ContieneConcavo(const cPoint3D& p) const;
    // This solid holds the cylinder's axis ends and its 16 base-circle points.
    int PrismaContieneCilindro(const cPrisma& c) const;
    // This solid holds the other (its vertices, or its cylinder points).
    int operator>(const cPrisma& o) const;

    // ============================================================ lines (U_PrismaIntersezioni.cpp)
    // Meetings of the line with every face plane; the face of each point into *facce.
    std::vector<cPoint3D> Intersezione(const cSegmento3D& s, int& count, std::vector<int>* facce = nullptr) const;
    // The same, kept only inside the faces.
    std::vector<cPoint3D> IntersezioneCheck(const cSegmento3D& s, int& count, std::vector<int>* facce = nullptr) const;
    // The meetings on the segment itself.
    std::vector<cPoint3D> IntersezioniSeg(const cSegmento3D& s, int& count) const;
    // A cylinder's meetings: base planes first, then the lateral surface.
    std::vector<cPoint3D> IntersezioneCilindro(const cSegmento3D& s, int& count, int check) const;
    // Meetings with a cylinder's lateral surface (at most two).
    std::vector<cPoint3D> IntersezioneSupericieCil(const cSegmento3D& s, int& count, int check) const;
    // Meetings with the lateral face planes.
    Lista<cPoint3D> IntersezioneFaccieLat(const cSegmento3D& s) const;
    // The line met with face i into X; the face and segment checks on request.
    int IntersezioneFaccia(const cSegmento3D& s, int i, cPoint3D& X, int inFaccia, int inSegmento) const;
    int HaIntersezioni(const cSegmento3D& s) const;
    int HaIntersezioni(const cPolilinea3D& p) const;
    // Nearest and farthest meeting of the line through P along d.
    int IntersVicina(const cPoint3D& P, const cPoint3D& d, cPoint3D& X, int check, int avanti) const;
    int IntersLontana(const cPoint3D& P, const cPoint3D& d, cPoint3D& X, int check, int avanti) const;

    // ============================================================ planes (U_PrismaSezioni.cpp)
    // Crossings of the plane with the edges, in edge order, repeats dropped.
    Lista<cPoint3D> Intersezione(const cPiano& piano, int soloLaterali = 0, int invertiSopra = 0) const;
    // A cylinder cut by a plane parallel to its axis; empty for any other plane.
    Lista<cPoint3D> IntersezioneCil(const cPiano& piano) const;
    Lista<cPoint3D> IntersezioneCilPiaPar(const cPiano& piano) const;
    // The rectangle cut from a cylinder by the plane through its axis midpoint with normal n.
    cPoligono3D GetPoligonoIntersezione(const cPoint3D& n) const;
    // The longitudinal view on a plane through the axis; the projected inner edges into
    // *segmenti, whose count is returned.
    int GetSezione(int k, double angolo, cPoligono3D& contorno, const cPiano* piano, const cPoint3D* punto,
                   std::vector<cSegmento3D>* segmenti) const;

    // ============================================================ concave and hollow (U_PrismaConcavo.cpp)
    // Convex prisms of a prism with concave bases; empty with count 0 when none was made.
    std::vector<cPrisma> ScomponiPrisma(int& count) const;
    int IsConcavo() const;
    int BasiAntiorarie() const;
    // One wall prism per side of a hollow prism, or one copy.
    std::vector<cPrisma> GetPrismiCava(int& count) const;

    // ============================================================ two solids (U_PrismaUnione.cpp)
    // 1 when an edge of this solid meets the surface of the other (only this solid's edges).
    int HaIntersezioni(const cPrisma& o) const;
    // Meetings of the other solid's edges (lateral, first base, second base) with this solid's
    // faces, one list per face (its count in conta); suSpigolo keeps those on the edges.
    std::vector<std::vector<cPoint3D>> Intersezione(const cPrisma& o, std::vector<int>& conta, int suSpigolo) const;
    // This solid's base vertices that are also vertices of the other.
    std::vector<cPoint3D> GetVerticiComuni(const cPrisma& o, int& count) const;
    // The lateral edges through none of the points.
    std::vector<cSegmento3D> GetAltriSpigoli(const cPoint3D* p, int np, int& count) const;
    // The plane through three points shared by the two solids; the default plane when none.
    cPiano FacciaIntersezione1(const cPrisma& o) const;
    // The plane of contact of the two solids; the prism between the near and far meetings into
    // *w when given.
    cPiano FacciaIntersezione(const cPrisma& o, double angolo, int base, cPrisma* w = nullptr) const;
    // The four-sided prism whose bases are the bounding rectangles of the bases in their planes.
    cPrisma GetIngombro() const;
    // This solid lengthened over the other when they continue each other along one axis.
    cPrisma Somma(const cPrisma& o, int& ok) const;

    // ============================================================ offsets (U_PrismaOffset.cpp)
    // The lateral surface offset by d (inwards for d > 0).
    cPrisma operator||(const double& d) const;
    // One offset per side of the bases.
    cPrisma operator||(const double* d) const;
    // Shrunk by x laterally and at both ends.
    cPrisma Riduci(double x) const;
    // Moves the first base by v1 (f1 != -1) and the second by v2 (f2 != -1); always 1.
    int Sposta(int f1, cPoint3D v1, int f2, cPoint3D v2);
    // A copy with face i projected onto the plane; empty when a side edge is parallel to it.
    cPrisma ProiezioneFaccia(int i, const cPiano& piano) const;

    // ============================================================ vertices and edges (U_PrismaVertici.cpp)
    cSegmento3D SpigoloLat(int i) const;
    // Side i of the first base (secondaBase 0) or of the second.
    cSegmento3D SpigoloBase(int i, int secondaBase) const;
    // The edge nearest to p among those p projects onto; an empty segment when none.
    cSegmento3D GetSpigoloVicino(const cPoint3D& p, int soloLaterali = 0) const;
    // Index of the first edge through p (1e-6), within its extent when asked; -1.
    int GetSpigolo(const cPoint3D& p, cSegmento3D* s, int entro, int soloLaterali = 0) const;
    // The sides of face i, or (tutti 0) its sides 1 and 3: a lateral face's side edges.
    std::vector<cSegmento3D> GetSpigoliFaccia(int i, int& count, int tutti) const;
    // The vertex indices of face i in each base.
    void GetVertexFaccia(int i, std::vector<int>& v1, int& n1, std::vector<int>& v2, int& n2) const;
    // p is a vertex; *primaBase 1 for the first base, 0 for the second.
    int IsVertice(const cPoint3D& p, int* primaBase = nullptr) const;
    // p at radius distance from the axis line.
    int IsVerticeCil(const cPoint3D& p, int* trovato = nullptr) const;
    cPoint3D VerticeVicino(const cPoint3D& p) const;
    // The nearest point of the base circles of a cylinder.
    cPoint3D VerticeVicinoCil(const cPoint3D& p) const;
    int IsBase(int i) const { return i == 0 || i == nFacce - 1 ? 1 : 0; }
    double Xmin() const;
    double Xmax() const;
    double Ymin() const;
    double Ymax() const;
    double Zmin() const;
    double Zmax() const;
    // Both corners of the extents; returns the maximum z.
    double Dim(cPoint3D& pmin, cPoint3D& pmax) const;

    // ============================================================ distances (U_PrismaDistanze.cpp)
    cPoint3D BaricentroFaccia(int i) const;
    // The nearest side face holding p; -1.
    int FacciaLateraleVicina(const cPoint3D& p) const;
    // 0 or the last face: the base whose plane is nearer; -1 for a solid without faces.
    int BaseVicina(const cPoint3D& p) const;
    // 0 or the other's last face: the other's base nearer to this solid's base (0 or last).
    int BaseVicina(const cPrisma& o, int base) const;
    double DistanzaFaccia(const cPoint3D& p, int i) const;
    // The farthest / nearest face opposite the faces at p.
    int FacciaOppostaDistMax(const cPoint3D& p) const;
    int FacciaOppostaDistMin(const cPoint3D& p) const;
    // The face with the nearest plane; its distance into *d (1e30 when none).
    int FacciaVicina(const cPoint3D& p, double* d = nullptr) const;
    // The nearest face holding p, skipping faces parallel to *dir; -1.
    int FacciaVicinaCheck(const cPoint3D& p, double* d = nullptr, const cPoint3D* dir = nullptr) const;
    cPoint3D PuntoSuFaccia(const cPoint3D& p, int i) const;
    // Faces 0 and 1 of a cylinder as PuntoSuFaccia; any other index the lateral surface.
    cPoint3D PuntoSuFacciaCil(const cPoint3D& p, int i, int vicino) const;
    int FacciaContieneProiezione(const cPoint3D& p, int i) const;
    // Distance of p from the solid (0 inside); trovato 0 when no face holds p.
    double DistanzaPunto(const cPoint3D& p, int& trovato, int* faccia = nullptr) const;
    // The faces parallel to the plane (1 - |n . ni| below *toll, 0.015 by default).
    Lista<int> GetFacceParalleleToll(const cPiano& piano, const double* toll = nullptr) const;

    // ============================================================ plane sections (U_PrismaPiano.cpp)
    // Position code against the plane.
    int PosPiano(const cPiano& piano) const;
    // The section polygons (empty with count 0 when none); their plane versions into *piani.
    std::vector<cPoligono3D> GetSezione(const cPiano& piano, int& count, std::vector<cPoligono>* piani = nullptr) const;
    cPoligono3D GetSezionePianoOrtogonale(const cPiano& piano) const;
    // The lateral faces lying in the plane.
    std::vector<cPoligono3D> GetPoligoniFacceTangenti(const cPiano& piano, int& count) const;
    // Closed polygons chained from the points through the faces; the points used are removed.
    std::vector<cPoligono3D> PoligonoFromPoints(Lista<cPoint3D>& punti, int& count) const;
    // The polygons in the plane's frame, counter-clockwise.
    static std::vector<cPoligono> GetPoligoniPiani(const cPiano& piano, int count, const cPoligono3D* p);

    // ============================================================ axial sections (U_PrismaAssiali.cpp)
    // Crossings of the plane with the lateral edges (on the edges when suSpigolo).
    cPoligono3D GetSezioneTrasv(const cPiano& piano, int suSpigolo) const;
    // Bisector of the transverse section's corner at p; an empty segment when p is no corner.
    cSegmento3D Bisettrice(const cPoint3D& p) const;
    // Keeps the points on the base planes: along the first base outwards, back along the second.
    void OrdinaPuntiIntersezione(Lista<cPoint3D>& punti, const cPoint3D& p) const;
    // The axial section of a cylinder through p.
    cPoligono3D Poligono3D(const cPoint3D& p) const;
    // The axial section of a prism in the plane through p (the plane may be replaced).
    cPoligono3D Poligono3D(cPiano& piano, const cPoint3D& p) const;
    // The faces seen from the plane's normal side, in its frame; the inner prism's bases as holes.
    std::vector<cPoligono> GetPoligoniProiezione(const cPiano& piano, int& count, std::vector<cPoligono>& buchi,
                                                 int& nBuchi) const;
    cPoligono GetPoligonoFacciaSuPiano(const cPiano& piano, int i) const;
    // The sides of the closed point list (point i to point i + 1) whose midpoint lies outside.
    std::vector<int> CheckLati(const Lista<cPoint3D>& punti) const;

    // ============================================================ fitting (U_PrismaRaccordo.cpp)
    // A copy moved vertex by vertex onto the other solid where its edges cross it.
    cPrisma Ingombro(const cPrisma& o, int check, int soloLaterali) const;
    int CheckIngombro(const cPrisma& o) const;
    // Joins the other prism to this one at the end near p; this one too when entrambi.
    int RaccordaPrisma(const cPoint3D& p, cPrisma& o, int entrambi);
    // Keeps the points nearer to base i (0 or the last face) and not beyond the other base.
    void PuntiViciniBase(int i, Lista<cPoint3D>& punti) const;

    // ============================================================ checks (U_PrismaControlli.cpp)
    int CheckBasi() const;
    int CheckLunghezzeSpigoli() const;
    int CheckPrisma(double toll) const;
    int CheckAdiacenzaFaccia(const cPrisma& o, int fo, int f) const;
    int CheckAdiacenza(const cPrisma& o) const;
    int CheckPrismaProlungato(const cPrisma& o) const;

private:
    void Imposta(const cPoint3D* b1, const cPoint3D* b2, int nv);
    // The faces the queries answer for: those of the 8-sided prism for a cylinder.
    int FacceQuery() const { return cilindro ? 10 : nFacce; }
    // The vertices of face i in numbering order.
    std::vector<cPoint3D> VerticiFaccia(int i) const;
    // The axis of the bases without touching the equal-bases flag; *uguali receives it.
    cSegmento3D AsseBasi(int* uguali) const;
};

// Deletes every solid of the list and empties it.
void CancellaPrismi(std::vector<cPrisma>& p);
// Points whose abscissa along the segment lies within it.
int NumPuntiInterni(const cSegmento3D& s, const cPoint3D* p, int n);
// The segment end nearer to p (the start on a tie).
cPoint3D EstremoVicino(const cSegmento3D& s, const cPoint3D& p);
// A copy of the prism whose nearest face holding p is nearest; the empty prism when none.
cPrisma GetPrismaVicino(const cPrisma* p, int n, const cPoint3D& q);
