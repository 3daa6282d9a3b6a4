#pragma once
// EasyMesh: a Delaunay mesh generator with graded element size. The domain is bounded by closed
// point rings (the first the outer boundary, counter-clockwise; the others holes, clockwise)
// with a wanted element size at every ring point, plus optional fixed points. The boundary is
// divided into nodes at the wanted spacing, the nodes are triangulated by Delaunay insertion
// inside an enclosing triangle, the outside is erased, and new nodes are placed in front of the
// finished region until every element is small enough. The mesh is then relaxed, smoothed,
// renumbered and copied out as triangles, six-node triangles or quadrilaterals (paired
// triangles).
//
// Two forms of the same algorithm: the plain one scans every element to locate a node, repeats
// swap passes over every side and reclassifies every element after each insertion (quadratic);
// the indexed one walks from the last element, swaps only around the new node, reclassifies only
// the elements whose inputs changed and renumbers through priority queues. Both give the same
// mesh, record for record.
//
// Records refer to each other by index; -1 means none.

#include "geometry/U_PointR.h"
#include "meshing/U_ProgressoMesh.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cPoligono;
class ListaSeg;

class EasyMesh;

// A node of the mesh, also used for the input points.
struct NODE {
    double x = 0.0;
    double y = 0.0;
    EasyMesh* parent = nullptr;
    double F = 0.0;      // wanted element size at the node
    double sumx = 0.0;   // smoothing accumulators
    double sumy = 0.0;
    int Nne = 0;         // interior side count
    int mark = 0;        // 0 interior, ring + 1 on the boundary, -1 enclosing node once erased
    int next = 0;        // following boundary node along its chain, -1 at the end of an open one
    int chain = 0;
    int count = 0;       // input points: segments using the point
    int nuovo = 0;       // input point: its mesh node (-1 none); mesh node: its new number

    NODE& operator=(const cPointR& p)
    {
        x = p.x;
        y = p.y;
        return *this;
    }
    cPointR P() const { return cPointR(x, y); }
    void SetParent(EasyMesh* p) { parent = p; }
    EasyMesh* GetParent() const { return parent; }
};

// An input boundary segment.
struct SEGMENT {
    EasyMesh* parent = nullptr;
    int n0 = -1;   // start and end input points
    int n1 = 0;
    int N = 0;     // division count
    int chain = 0;
    int mark = 0;  // ring + 1; 0 for the segment of a fixed point

    int Esiste(int a, int b) const { return (n0 == a && n1 == b) || (n0 == b && n1 == a) ? 1 : 0; }
    // The generator's input point of end 0 or 1; null for another index.
    NODE* operator[](int i) const;
    void SetParent(EasyMesh* p) { parent = p; }
    EasyMesh* GetParent() const { return parent; }
};

// A maximal run of consecutive input segments.
struct CHAIN {
    EasyMesh* parent = nullptr;
    int s0 = 0;    // first and last segment
    int s1 = 0;
    int type = 0;  // 0 closed, 1 open, 2 open with both ends used by this run alone
    void SetParent(EasyMesh* p) { parent = p; }
    EasyMesh* GetParent() const { return parent; }
};

struct ELEMENT {
    EasyMesh* parent = nullptr;
    int i = 0, j = 0, k = 0;        // nodes, counter-clockwise
    int Eij = 0, Ejk = 0, Eki = 0;  // midside nodes (six-node output)
    int ei = 0, ej = 0, ek = 0;     // neighbours across the sides opposite i, j, k
    int si = 0, sj = 0, sk = 0;     // sides opposite i, j, k
    int mark = 0;                   // 0 kept, -1 erased
    int state = 0;                  // 5 not finished, 4 finished, 3 candidate for refinement
    int material = 0;
    double xv = 0.0, yv = 0.0;      // circumcentre
    double xin = 0.0, yin = 0.0;    // incentre
    double R = 0.0;                 // circumradius
    double r = 0.0;                 // inradius
    double Det = 0.0;               // twice the signed area
    int nuovo = 0;                  // new number

    void SetParent(EasyMesh* p) { parent = p; }
    EasyMesh* GetParent() const { return parent; }
};

struct SIDE {
    EasyMesh* parent = nullptr;
    int ea = 0, eb = 0;  // elements on the left and on the right of c->d
    int a = 0, b = 0;    // their nodes opposite the side
    int c = 0, d = 0;    // start and end node
    int mark = 0;        // 0 interior, ring + 1 on the boundary, -1 erased
    double s = 0.0;      // length
    int nuovo = 0;

    void SetParent(EasyMesh* p) { parent = p; }
    EasyMesh* GetParent() const { return parent; }
};

// A side and the quality of the quadrilateral around it, as the pairing sorts them.
struct QualitaLato {
    int lato = 0;
    int qualita = 0;
};
// Order of the pairing: the better quality first; equal qualities by side index.
bool sort_PointY(const QualitaLato& x, const QualitaLato& y);

class EasyMesh {
public:
    // Results of Execute.
    static constexpr int Fallito = 0;   // stopped, or failed in single-try mode
    static constexpr int Completo = 1;  // every element refined
    static constexpr int Parziale = 2;  // the last try stalled: the mesh is smoothed but incomplete

    enum class Metodo { Indicizzato, Semplice };

    // The multipliers of the wanted spacing, one per try.
    static constexpr int NTentativi = 14;
    static const double Moltiplicatori[NTentativi];

    // (ring count, rings, spacing at every ring point, point counts, mark cap, element type
    // 3, 4 or 6). The arrays are the caller's and are kept by pointer.
    EasyMesh(int nRing, cPointR** ring, double** ringF, int* ringN, int markCap, int tipo);
    ~EasyMesh();
    EasyMesh(const EasyMesh&) = delete;
    EasyMesh& operator=(const EasyMesh&) = delete;

    // (fixed point count, points, spacings, extra segment count, points, spacings); the extra
    // segments only enlarge the input tables.
    void AddFixedPoint(int nFissi, cPointR* fissi, double* fissiF, int nExtra, cPointR* extra, double* extraF);
    // Constraint segments of the quadrilateral pairing (borrowed).
    void SetSegmenti(ListaSeg* segmenti) { segmenti_ = segmenti; }
    void SetParentObjs();
    // The progress receiver (borrowed; null: the platform's).
    void SetProgresso(ProgressoMesh* p) { progresso_ = p; }
    void SetMetodo(Metodo m) { metodo_ = m; }
    Metodo GetMetodo() const { return metodo_; }

    // Generates the mesh: Completo, Parziale or Fallito.
    [[nodiscard]] int Execute(int renumber, int single, int keep);

    // Packs the mesh in its new numbering and copies it out: nodes (at least Nn entries), rows
    // of 3, 4 or 6 ints by element type, neighbour rows of 3 (or null). Returns the output
    // element count; 0 when the packing failed.
    int GetMesh(cPointR* nodi, int** elementi, int** vicini, double scala, int baseNodi, int baseElementi);
    // The kept elements as triangles, in index order.
    std::vector<cPoligono> GetMesh(int& n) const;

    // ---------------------------------------------------------------- stages
    // Boundary discretisation.
    void CostruisciDati();
    int PuntoEsiste(cPointR p, int n) const;
    int SegmentoEsiste(int a, int b, int n) const;
    void CaricaModello();
    void erase();
    // Insertion and Delaunay maintenance. insert_node returns the element that contained the
    // node, or -1 when the point lies in no kept element (nothing is then inserted).
    int insert_node(cPointR p, int spacingFlag, int prevN, int prevMark, int mark, int nextMark, int nextN);
    int in_elem(const NODE& n) const;
    void spacing(int e, int n);
    void circles(int e);
    void bowyer(int n, int unused);
    void swap_side(int s);
    double area(const NODE* a, const NODE* b, const NODE* c) const;
    double dist(const NODE* a, const NODE* b) const;
    // Refinement front.
    double classify();
    void diamond();
    void new_node();
    void materials();
    // Relaxation, smoothing, renumbering.
    void Adiacenze();
    void relax();
    void Smoothing();
    void Rinumera();
    void renum6NODE();
    // Output.
    void Quadrilateri();
    int QualitaQuadrilatero(const cPoligono& q) const;
    int Quadrilatero(int side, int* nodi) const;
    int CheckSegmenti(const cPoligono& q) const;

    // ---------------------------------------------------------------- state, read by callers and tests
    int Nn = 0, Ne = 0, Ns = 0;
    int NnOut = 0, NeOut = 0, NsOut = 0;
    int ugly = -1;        // element to refine next
    int nFiniti = 0;      // finished elements at the last classification
    double M = 1.0;       // spacing multiplier
    int tipo = 3;
    std::vector<NODE> node;
    std::vector<ELEMENT> elem;
    std::vector<SIDE> side;
    std::vector<NODE> point;      // input points
    std::vector<SEGMENT> segment;
    std::vector<CHAIN> chain;
    int Nc = 0;                   // chains
    int NpIn = 0, NsIn = 0;       // input points and segments
    std::vector<int> quad;        // type 4 list, 4 ints per entry
    int nQuad = 0;
    double xmax = -1e20, xmin = 1e20, ymax = -1e20, ymin = 1e20;

private:
    int nRing_ = 0;
    cPointR** ring_ = nullptr;
    double** ringF_ = nullptr;
    int* ringN_ = nullptr;
    int markCap_ = 0;
    int nFissi_ = 0;
    cPointR* fissi_ = nullptr;
    double* fissiF_ = nullptr;
    int nExtra_ = 0;
    ListaSeg* segmenti_ = nullptr;
    ProgressoMesh* progresso_ = nullptr;
    Metodo metodo_ = Metodo::Indicizzato;

    // Indexed form: the element where the next walk starts, and what the last changes touched.
    int ultimo_ = 0;
    std::vector<int> toccati_;      // elements changed since the last classification
    std::vector<int> latiNuovi_;    // sides that joined the new node during its insertion
    int stella_[3] = {-1, -1, -1};  // the sides opposite the node being inserted
    std::vector<int> candidati_;    // sides that the local swaps look at
    struct StatoClassifica;
    std::unique_ptr<StatoClassifica> cl_;

    ProgressoMesh& Progresso();
    void Azzera(int capElem, int capNodi, int capLati);
    void CresciNodi();
    int Localizza(cPointR p) const;
    int LocalizzaScansione(cPointR p) const;
    bool DaScambiare(int s, int n) const;
    void BowyerSemplice(int n);
    void BowyerLocale(int n);
    double ClassificaSemplice();
    double ClassificaIndicizzata();
    void RinumeraSemplice();
    void RinumeraIndicizzata();
    void Renum6Semplice();
    void Renum6Indicizzata();
    void RinumeraElementiLati(const char* captionLati);
    void NumeraInOrdine();
};
