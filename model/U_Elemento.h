#pragma once
// cElemento: one triangle of the triangulated 3D terrain. The element refers to its vertices by
// index into the node list of the project's terrain model (Profilo3D) and to its neighbours by
// index into that model's element array; it keeps its material with the ground ranges copied
// from it, and the local frame of its plane (e1 down the steepest slope, e2 the upward normal,
// e3 = e2 x e1, horizontal in the plane). Vertex coordinates are read from the node list at
// the moment of each call. Edge k runs from vertex k to vertex (k + 1) mod count; neighbour k is
// the element across it (-1 on the boundary).
//
// Memory: a terrain may hold millions of elements, so the element stores only what cannot be
// derived. The bounding box is computed from the nodes when asked (it is exact: minima and
// maxima of the coordinates), and the three ranges copied from the material are kept once per
// distinct value in a table shared by all elements, each element holding the index of its
// entry. The ranges behave as the element's own copies: setting them never changes another
// element.

#include "geometry/U_Lista.h"
#include "geometry/U_LPointR.h"
#include "geometry/U_Piano.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "geometry/U_Segmento.h"
#include "platform/U_Canvas.h"
#include "polygons/U_Poligono.h"

#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

class BinReader;
class BinWriter;
class VS_Dxf;
class WOpenGL;

// Pick name of element i in the 3D view.
inline constexpr int kNomeElementoGL = 100000;

class cElemento {
public:
    int32_t NVertici = 0;            // 3 for every element the program builds
    int32_t Nodi[3] = {0, 0, 0};     // node indices, counter-clockwise in plan
    int32_t Adiacenti[3] = {0, 0, 0};
    int32_t Materiale = 0;           // index into the material table
    int8_t Selezionato = 0;          // drawn red
    int8_t Visibile = 1;             // shown and drawn

private:
    uint32_t range_ = 0;             // entry of the shared range table (here to pack the record)

public:
    cPoint3D e1, e2, e3;             // local frame

    // Material 0 with its ranges, everything else zero, visible.
    cElemento();

    // ------------------------------------------------------------------ material and ranges
    // Material m and copies of its ranges (a material outside the table keeps the ranges).
    void SetCaratteristicheMat(int m);
    // (min, max) of the normal and tangential restitution coefficients and of the friction
    // angle, degrees.
    cPointR Kn() const;
    cPointR Kt() const;
    cPointR Phi() const;
    void SetRange(cPointR kn, cPointR kt, cPointR phi);

    // ------------------------------------------------------------------ geometry and frame
    // Vertex k from the node list of Profilo3D.
    const cPoint3D& Vertice(int k) const;
    cPiano Piano() const;
    // The frame of the plane through the vertices; left unchanged when they define none.
    void SetGeometria();
    // Components along (e1, e3, e2), and back.
    cPoint3D ToLocal(const cPoint3D& v) const { return cPoint3D(v * e1, v * e3, v * e2); }
    cPoint3D ToGlobal(const cPoint3D& w) const { return e1 * w.x + e3 * w.y + e2 * w.z; }
    // Bounding box of the vertices, from (1e20, 1e20, 1e20) and (-1e20, -1e20, -1e20).
    cPoint3D BoxMin() const;
    cPoint3D BoxMax() const;
    void LimitiZ(double& zmin, double& zmax) const;
    // Plan length of the box diagonal.
    double Estensione() const;
    double ZMedia() const;
    cPoligono PoligonoPiano() const;
    // Centroid of the plan triangle ((0, 0) for a zero area).
    cPointR pG() const;
    cPoint3D DirLato(int i) const;
    cSegmento Lato(int i) const;
    int IsVertice(int nodo) const;
    int VerticeComune(const cElemento& o) const;
    int SulBordo() const;
    // The first edge i of this element and edge j of o that join the same two nodes in opposite
    // directions; (-1, -1) when none.
    std::pair<int32_t, int32_t> operator||(const cElemento& o) const;

    // ------------------------------------------------------------------ plan queries
    // P inside or on the plan triangle (cross products below 1e-16 count as 0); the second form
    // takes the vertices from the given node list.
    int Contiene(cPointR P) const;
    int Contiene(cPointR P, const Lista<cPoint3D>& nodi) const;
    // Crossings of the segment P1-P2 with the plan outline appended to out; their number.
    int Intersezione(cPointR P1, cPointR P2, LPointR& out) const;
    // The first crossing of P -> P + 100 dir with the outline and the side it lies on (lato);
    // (0, 0) and lato -1 when none.
    cPointR IntersezioneLato(cPointR P, cPointR dir, int& lato) const;
    // The crossings lifted onto the element's plane, appended unless the plan position is
    // already in out; returns the number of crossings found.
    int Intersezione3D(cPointR P1, cPointR P2, Lista<cPoint3D>& out) const;
    // The element entered by the straight path from P towards Q when it leaves this one, with
    // the exit point X; -1 when none.
    int Adiacente(cPointR P, cPointR Q, cPointR& X) const;
    // The element around vertex k that the path from P through Q crosses; -1 when none.
    int AdiacenteVertice(cPointR P, cPointR Q, int k) const;
    // The elements that touch this one through an edge or a vertex, in the order of the walk
    // around it (an element may come twice).
    std::vector<int> GetAdiacenti() const;
    // Where the horizontal plane at height z cuts the element, in plan.
    cSegmento GetSegmentoQuota(double z) const;
    // The plan polygon of the part between heights z1 and z2.
    cPoligono GetSubElemento(double z1, double z2) const;

    // ------------------------------------------------------------------ record
    // int32 n, Kn, Kt, friction (2 float64 each), int32 material, n node indices, n neighbour
    // indices (int32), e1, e2, e3, box minimum, box maximum (3 float64 each): 200 bytes for a
    // triangle. Reading sets visible (selected untouched); the stored box is not kept (it is
    // the nodes'). A vertex count outside 0..3 or a short record is refused, the element
    // unchanged.
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool SaveToFile(FILE* f) const;
    [[nodiscard]] bool ReadFromFile(FILE* f);

    // ------------------------------------------------------------------ drawing
    // The vertices in order into v (room for three); false, nothing written, for an element
    // that is not a triangle of the node list.
    bool Vertici(cPoint3D* v) const;
    // In plan on the drawing surface; pen and brush are put back afterwards, except by Numera
    // and DisegnaMassimaPendenza, which leave their pen. An element whose vertices are not in
    // the node list draws nothing.
    // Filled triangle: red when selected, else silver or (perMateriale) the material's colour.
    void Disegna(VS_Dxf* d, double s, int perMateriale) const;
    void DisegnaContorno(VS_Dxf* d, double s) const;
    // Filled with the colour (0xF0F0F0 when none), no outline.
    void DisegnaRisultato3D(VS_Dxf* d, double s, const TColor* colore) const;
    // A grey from 240 (mean height zmin) to 120 (zmax).
    void DisegnaSfumato(VS_Dxf* d, double s, double zmin, double zmax) const;
    // The face in the default perspective, vertices times s / 10.
    void Disegna3D(VS_Dxf* d, double s) const;
    // The number (index + 1) centred over the plan centroid, in the font (the surface's text
    // font when none).
    void Numera(VS_Dxf* d, double s, const TFont* font) const;
    // The steepest-slope line through the centroid, clipped to the triangle.
    void DisegnaMassimaPendenza(VS_Dxf* d, double s) const;
    // In the 3D view (drawing/gl), visible elements only, under the pick name
    // kNomeElementoGL + index. Filled when spessore is given, outlined when contorno is given (in
    // bordo when given, else in the fill colour); fill red when selected, else the colour, else
    // the material's.
    void Disegna(WOpenGL* gl, const TColor* colore, const int* contorno, const double* spessore,
                 const TColor* bordo) const;
    // The outline in the colour (red when none), never picked.
    void DisegnaContorno(WOpenGL* gl, const TColor* colore) const;
    // Filled in the result colour (0xB4B4B4 when none), outlined in it except in the rendered
    // style.
    void DisegnaRisultato3D(WOpenGL* gl, const TColor* colore) const;

private:
    // The element's index in Profilo3D's element array, -1 when it lives elsewhere.
    int Indice() const;
};

inline constexpr int kElementoBytes = 200;
