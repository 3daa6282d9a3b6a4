#pragma once
// cProfilo3D: the 3D terrain of a project (one global object, Profilo3D). It holds the terrain
// input (spot heights, entered contour lines, constraint lines, 3D faces), the 3D barriers, and
// the products of model generation: mesh nodes, triangular elements, contour lines generated
// from the mesh, the outline of the triangulation and the blocks of connected faces.
//
// The model is never copied. Indices used by selection lists and by the results are positions
// in its lists. Selection by polygon counts a point on the polygon's outline as inside.
//
// Element location: GetElemento answers through a grid over the elements' boxes, built on first
// use. Code that changes nodes, elements or limits calls InvalidaIndiceElementi (the members
// here and model generation do); the grid is also rebuilt when the lists' storage or counts
// change. GetElementoSemplice is the plain scan it must agree with.

#include "geometry/U_Lista.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Elemento.h"
#include "model/U_Faccia3D.h"
#include "model/U_SezionePiano.h"
#include "platform/U_Canvas.h"
#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class BinReader;
class BinWriter;
class VS_Dxf;
class WOpenGL;

// One record of the triangles file of the model folder: three vertices, their colours (red,
// green, blue in 0..1) and the normal.
struct cTriangoloDisco {
    cPoint3D Vertici[3];
    cPoint3D Colori[3];
    cPoint3D Normale;
};

class cProfilo3D {
public:
    Lista<cPoint3D> Nodi;                  // mesh nodes; the elements index into this list
    Lista<cPoint3D> Punti;                 // spot heights
    Lista<cElemento> Elementi;             // triangular elements
    cPoint3D LimiteInf;                    // lower corner of the model's box (SetLimiti)
    cPoint3D LimiteSup;                    // upper corner
    Lista<cCurvaLivello> CurveGenerate;    // contour lines generated from the mesh
    Lista<cFaccia3D> Facce;                // 3D faces
    Lista<cCurvaLivello> CurveLivello;     // entered contour lines
    Lista<cPolilinea> LineeVincolo;        // constraint lines
    Lista<cBarriera3D> Barriere;           // 3D barriers
    cPoligono Contorno;                    // outline of the triangulation
    cPointR PosLegenda{1e20, 0.0};         // legend anchor; x = 1e20: placed automatically
    cPointR DimLegenda;                    // size of the last legend drawn
    Lista<Lista<int>> BlocchiFacce;        // element indices of each block of connected faces

    cProfilo3D();
    ~cProfilo3D();
    cProfilo3D(const cProfilo3D&) = delete;
    cProfilo3D& operator=(const cProfilo3D&) = delete;

    int NElementi() const { return Elementi.count; }

    // ================================================================ life cycle
    // Empties input and products (nodes, spot heights, elements, contour lines, constraint
    // lines, barriers, faces, face blocks); outline, limits and legend stay.
    void Delete();
    // 1 when there are no spot heights, no entered contour lines and no faces.
    int Null() const;
    // Nothing to do; model generation calls it.
    void SetFasce() {}

    // ================================================================ spot heights
    // Bulk edit of the listed spot heights: each switched coordinate (all three without sw) is
    // written when it differs at centimetres; returns the number of values written.
    int SetPunto(cPoint3D p, Lista<int> indici, const int* sw = nullptr);
    // move: each listed spot height moved by v; otherwise n copies of each at v, 2v, ... nv are
    // appended. Non-zero when something was moved or added.
    int CopiaTraslaPunti(Lista<int> indici, cPoint3D v, int n, int move);
    void ChangePositionPunti(cPointR d, Lista<int> indici);

    // ================================================================ entered contour lines
    // 0 when a line of exactly the same elevation and equal input polyline exists; otherwise
    // appends a copy of every field and returns 1.
    int AddCurvaLivello(const cCurvaLivello& c);
    // Appends a line with this input polyline and elevation, without any check.
    void AddCurvaLivello(const cPolilinea& p, double z);
    void DelCurvaLivello(int i);
    void DeleteCurveLivello();
    // The line nearest to p within tol gets p as a point on its side; its elaborated polyline
    // becomes the input's spline (model option) or copy.
    void SpezzaCurvaLivello(cPointR p, double tol);
    // With sw: the elevation of each listed line that differs at centimetres (sw[0] on);
    // returns the count. Without: the first listed line replaced by c (1; 0 for an empty list).
    int SetCurvaLivello(const cCurvaLivello& c, Lista<int> indici, const int* sw = nullptr);
    // Selected lines: moved n times by v (move), or n copies at v, 2v, ... added (refused
    // duplicates skipped). 1 when a line was selected.
    int CopiaTraslaCurve(cPoint3D v, int n, int move);
    void ChangePositionCurveLivello(cPointR d, Lista<int> indici);

    // ================================================================ constraint lines
    int AddLineaVincolo(const cPolilinea& p);
    void DelLineaVincolo(int i);
    void DeleteLineeVincolo();
    // The line nearest to p within tol gets p on its side: AddPointLato's result, or -1.
    int SpezzaLineaVincolo(cPointR p, double tol);
    int GetLineaVincolo(cPointR p, double tol) const;
    int CopiaTraslaLVincolo(cPointR v, int n, int move);
    void ChangePositionLineeVincolo(cPointR d, Lista<int> indici);

    // ================================================================ 3D barriers
    void AddBarriera(const cBarriera3D& b);
    void AddBarriera(const cPolilinea& p);
    void DelBarriera(int i);
    // The barrier whose post line has the nearest side (among those spanning p's projection)
    // within tol; -1 when none.
    int GetBarriera(cPointR p, double tol) const;
    // That barrier gets p as a new post on its side; the split span's values are duplicated.
    void SpezzaBarriera(cPointR p, double tol);
    // move: the listed barriers moved by v once (result: their number); otherwise n copies of
    // each at v, 2v, ... appended (result: the copies appended).
    int CopiaTraslaBarriera(cPointR v, int move, int n, Lista<int> indici);
    void ChangePositionBarriere(cPointR d, Lista<int> indici);

    // ================================================================ faces and selection
    // The flag of every face of block blocco, and of the element of the same index.
    void SetSelectedFacce3D(int blocco, int valore);
    // Toggle in the list the objects inside the polygon (points inside; lines wholly inside;
    // elements by the centroid of their plan triangle) and set their flags to match.
    void SelPuntiPol(const cPoligono* pol, Lista<int>* sel);
    void SelCurveLivelloPol(const cPoligono* pol, Lista<int>* sel);
    void SelLineeVincoloPol(const cPoligono* pol, Lista<int>* sel);
    void SelBarrierePol(const cPoligono* pol, Lista<int>* sel);
    void SelElementiPol(const cPoligono* pol, Lista<int>* sel);
    // Flag of every object of a kind: 2 contour lines, 3 constraint lines, 5 barriers,
    // 6 elements, 8 faces, -1 all five.
    void Selected(int flag, int tipo);
    // Selected objects of a kind: 0 elements, 1 contour lines, 2 constraint lines, 3 barriers.
    int NumSelected(int tipo) const;

    // ================================================================ elements
    // Listed elements of another material take mat and its ranges; the number changed (0 when
    // sw[0] is 0).
    int SetCaratteristicheElemento(int mat, Lista<int> indici, const int* sw = nullptr);
    // With a polygon: visible v for the elements whose centroid is inside, 1 - v for the
    // others; without: every element v.
    void SetVisible(const cPoligono* pol, int v);

    // ================================================================ location and heights
    // The first element (lowest index) containing p in plan; -1 when none.
    int GetElemento(cPointR p) const;
    // The same by scanning every element.
    int GetElementoSemplice(cPointR p) const;
    // Drops the grid of GetElemento (rebuilt at the next search).
    void InvalidaIndiceElementi() const;
    // The same among the listed elements (the caller lists those with results), in list order.
    int GetElementoFromAttivi(cPointR p, const Lista<int>& attivi) const;
    // Terrain elevation at p; 1e20 off the mesh.
    double Ordinata(cPointR p) const;
    // Nearest spot height within tol (a spot height at exactly tol is found); -1 when none.
    int GetPunto(cPointR p, double tol) const;
    // Nearest mesh node; -1 without nodes.
    int GetNodo(cPointR p) const;
    // Entered contour line nearest to p, strictly nearer than tol; -1 when none.
    int GetCurvaLivello(cPointR p, double tol) const;
    // The model's box from the nodes, or without nodes from the entered contour lines.
    void SetLimiti();
    // 1 when the terrain input allows an analysis (with messages); barrier posts outside the
    // outline (or the extents) only warn.
    int Check() const;
    // The vertical section from a towards b (e0: the element under a, -1 to locate it).
    cSezionePiano Sezione(cPointR a, cPointR b, int e0) const;
    // For each constraint line, its crossings with the entered contour lines' elaborated
    // polylines, sorted along it.
    std::vector<cPolilinea> IntersezioneVincoliCurve() const;

    // ================================================================ drawing
    // In plan on the drawing surface (U_Profilo3DDisegno.cpp); an empty list draws nothing.
    // Spot height i as a small disc, red when highlighted, else azure.
    void DisegnaPunto(VS_Dxf* d, double s, int i, int evidenzia) const;
    // Every spot height, those listed in sel highlighted.
    void DisegnaPunti(VS_Dxf* d, double s, const Lista<int>* sel, int) const;
    void DisegnaPuntiSel(VS_Dxf* d, double s, Lista<int> lista) const;
    void DisegnaFacce3D(VS_Dxf* d, double s, int filled) const;
    // The entered contour lines (inserite non-zero) or the generated ones.
    void DisegnaCurveLivello(VS_Dxf* d, double s, int inserite) const;
    // The elaborated polylines of the entered contour lines.
    void DisegnaCurveLivelloEla(VS_Dxf* d, double s) const;
    void DisegnaLineeVincolo(VS_Dxf* d, double s) const;
    void DisegnaBarriere(VS_Dxf* d, double s, int vertici) const;
    // The colour table is not used.
    void DisegnaElementi(VS_Dxf* d, double s, const TColor* colori, int perMateriale) const;
    // Labels of the input objects: numbers of the spot heights, contour lines (with their
    // elevation), constraint lines and elements, and the barriers' characteristics.
    void NumeraPianoQuotato(VS_Dxf* d, double s) const;
    void NumeraCurveLivello(VS_Dxf* d, double s) const;
    void NumeraLineeVincolo(VS_Dxf* d, double s) const;
    void NumeraElementi(VS_Dxf* d, double s, const TFont* font) const;
    void QuotaBarriere(VS_Dxf* d, double s) const;
    // Legends of the result drawings, anchored at PosLegenda (set to the outline's upper-right
    // corner when it is placed automatically); each stores its size in DimLegenda. DisegnaLegenda:
    // five colour classes from vmax down to 0 for a view (2 kinetic energy, 3 height, 4 total
    // energy, 5 velocity, 6 and 7 blocks) and a statistic (0 maximum, 1 mean, 2 variance, 3 MEL,
    // 4 SEL). DisegnaLegenda2: the trajectory kinds (view 1) or the blocks of the active release
    // positions (view 7).
    void DisegnaLegenda(VS_Dxf* d, double s, int vista, double vmax, int statistica);
    void DisegnaLegenda2(VS_Dxf* d, double s, int vista);
    // In the 3D view (drawing/gl/U_TerrenoGL.cpp). DisegnaElementi draws opaque elements as the
    // view's element display mode asks (wire, solid, rendered, outlined in the colour table).
    void DisegnaElementi(WOpenGL* gl, const TColor* colori) const;
    void DisegnaCurveLivello(WOpenGL* gl) const;
    void DisegnaCurveLivelloEla(WOpenGL* gl) const;
    void DisegnaBarriere(WOpenGL* gl) const;
    // The box of the elements into lo and hi; both unchanged without elements.
    void Limiti(cPoint3D& lo, cPoint3D& hi) const;

    // ================================================================ files
    // The model's record (see U_Profilo3D.cpp). The version date is the data file's (IdFile).
    // A short or damaged record is refused and leaves the model unchanged.
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool SaveToFile(FILE* f) const;
    [[nodiscard]] bool ReadFromFile(FILE* f);
    // Reads "triangles.dat" of the model folder: one 168-byte record per element. False (out
    // empty) when the file is missing or does not hold a whole record per element.
    bool LeggiTriangoliDaDisco(const std::string& cartellaModelli, std::vector<cTriangoloDisco>& out) const;

    // The nearest-object search of the picking members: of the n objects, the first whose
    // distance (distanza(i); 1e20 or more to pass an object over) is below both tol and every
    // earlier distance; -1 when none.
    template <class Distanza>
    static int PiuVicino(int n, double tol, Distanza distanza)
    {
        int r = -1;
        double migliore = 1e20;
        for (int i = 0; i < n; ++i) {
            const double d = distanza(i);
            if (d < migliore && d < tol) {
                migliore = d;
                r = i;
            }
        }
        return r;
    }

private:
    class IndiceElementi;
    mutable std::unique_ptr<IndiceElementi> indice_;

    const IndiceElementi& Indice() const;
    // Element i passes the integer box test of the scan (p already scaled by k) and contains p.
    bool ContienePunto(int i, cPointR p, double px, double py, double k) const;
    // The scale of the integer box test, from the limits.
    double Scala() const;
};

// The name of the triangles file in the model folder.
inline constexpr const char* FILE_TRIANGOLI = "triangles.dat";
