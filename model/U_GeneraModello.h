#pragma once
// Generation of the terrain model of a 3D project, on the global terrain Profilo3D: the mesh
// nodes and the triangular elements with their neighbours, frames and materials, from a
// Delaunay triangulation of the spot heights and of the points of the contour and constraint
// lines, or from the active 3D faces; the outline of the mesh; the barrier bases draped on it;
// and contour lines cut from the mesh, automatically (21 levels) or at requested levels.
//
// Long loops show their progress on the main window's meter and let window events through at a
// bounded rate; they also honour the stop flag of the interrupt window, which the caller opens.
// A stopped generation leaves no mesh.
//
// Every search that the plain algorithm makes over all points, elements or segments (node
// matching, coincidence of points, neighbours, chaining of outline and contour segments, face
// blocks) goes through a hash or an incidence list here; the plain forms (…Semplice) are kept
// beside them and give the same results.

#include "geometry/U_Lista.h"
#include "geometry/U_LPointR.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_Segmento.h"
#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea.h"

#include <cstdint>
#include <vector>

class ProgressMeter;

enum class EsitoGenerazione {
    Generato,        // the mesh exists (the mesh flag is set)
    NonGenerato,     // nothing to do, or no triangle could be made (a message said why)
    Annullato,       // the user refused to drop the spot heights outside the extents
    Interrotto,      // stopped from the interrupt window: no mesh
};

class GeneraModello {
public:
    // Triangulates the points: 1 on success; 0 after a message when fewer than 3 nodes or no
    // triangle (all points on a line); -1 when stopped.
    int GeneraTriangoli();
    // The mesh from the active faces (inactive ones are deleted first): 1, or -1 when stopped.
    int GeneraTriangoliFacce();
    // The nodes of the points path: spot heights (of coinciding ones in plan the first only),
    // the points of the elaborated contour lines (densified with the model option) and the
    // points along the constraint lines between their crossings with the contour lines; a
    // point whose plan position is already there is skipped.
    Lista<cPoint3D> GetPuntiCurve();
    Lista<cPoint3D> GetPuntiCurveSemplice();
    // For each plan point, the first node with the same plan position (squared distance below
    // 1e-16), -1 when none.
    std::vector<int> CorrispondenzaNodi(const LPointR& punti, const Lista<cPoint3D>& nodi);
    std::vector<int> CorrispondenzaNodiSemplice(const LPointR& punti, const Lista<cPoint3D>& nodi);
    // The nodes of the faces path, into nodi, and the node of each face vertex (three per face):
    // a vertex within 1e-9 of a node collected before takes that node (the first met by a
    // search from both ends of the list), otherwise it becomes a new node.
    std::vector<int> NodiFacce(Lista<cPoint3D>& nodi);
    std::vector<int> NodiFacceSemplice(Lista<cPoint3D>& nodi);
    // Neighbours of every element: elements whose edges join the same two nodes in opposite
    // directions, each element taking its later partners in index order until all its edges
    // have one.
    void GetAdiacenze();
    void GetAdiacenzeSemplice();
    // The plan outline of the mesh: the boundary edges chained end to start.
    cPoligono CostruisciPoligonoTriangolazione();
    cPoligono CostruisciPoligonoTriangolazioneSemplice();
    // Blocks of elements connected through shared nodes, into Profilo3D.BlocchiFacce.
    void CostruisciBlocchi();
    void CostruisciBlocchiSemplice();

    // Contour lines at 21 levels from the lowest to the highest node, into the model's
    // generated list (replaced). Always 1.
    int GeneraCurveDiLivello();
    // Chains the segments of level z end to start into contour lines of the generated list.
    void SetCurva(double z, const std::vector<cSegmento>& segmenti);
    void SetCurvaSemplice(double z, const std::vector<cSegmento>& segmenti);

    // True when the last operation was stopped from the interrupt window.
    bool Interrotto() const { return interrotto_; }

private:
    bool interrotto_ = false;

    // Material, frame, ranges and visibility of every element; false when stopped.
    bool CaratteristicheElementi();
    // Outline and barrier bases; false when stopped.
    bool Completa();
};

// The plan points of the nodes sorted as the triangulator sorts them (x, then y), with room
// for 3 more points after them, and the node of each. Nodes distinct in plan (as collected)
// have one such order, so the node of a sorted point is the one CorrispondenzaNodi finds.
void PuntiInPianta(const Lista<cPoint3D>& nodi, std::vector<cPointR>& punti, std::vector<int32_t>& nodo);

// The "Genera modello" command: for a 3D project without a mesh that has spot heights, contour
// lines or faces, drops the spot heights outside the extents after asking, generates the mesh
// (and the contour lines when none were entered), sets the mesh flag and shows the element
// count. The caller opens the interrupt window and notifies the main window. Whoever points
// into the mesh is told before it is rebuilt (AvvisaSostituzione).
EsitoGenerazione GeneraTriangolazione();

// Drops the mesh when there is one: elements, outline, face blocks and barrier bases; nodes,
// spot heights, contour lines and faces stay. Clears the mesh flag and azzera_mesh. Whoever
// points into the mesh is told first.
void AzzeraTriangolazione();

// Contour lines of the mesh at the count levels start, start + step, ... appended to
// CurveLivPQ; meter (when given) becomes the main meter. Shows a message at the end.
void GeneraCurveLivello(double inizio, double passo, int n, ProgressMeter* meter);

// The 3D segments (elevation a, first two crossings per element) that GeneraCurveLivello
// chains, for every level in turn.
std::vector<std::pair<cPoint3D, cPoint3D>> SegmentiCurveLivello(double inizio, double passo, int n);
// Chains the segments into CurveLivPQ; the plain form rescans every segment at each step.
void ConcatenaCurveLivello(const std::vector<std::pair<cPoint3D, cPoint3D>>& segmenti);
void ConcatenaCurveLivelloSemplice(const std::vector<std::pair<cPoint3D, cPoint3D>>& segmenti);
