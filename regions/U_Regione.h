#pragma once
// cRegione: a plane region described by closed polygons. Polygon 0 is the outer boundary and the
// others are holes, or, for a region used as a set of pieces, polygon 0 is the container and the
// others the pieces that tile it.
//
// Invariants:
// - AddPol (and every operation that builds a region polygon by polygon through it) stores a
//   polygon counter-clockwise, keeping its vertex 0: holes have the orientation of the outer
//   boundary. The constructors from polygons, AddPolF and the assignment store polygons as given.
// - Nothing enforces that the holes lie inside the outer boundary; CheckPosizionePunto tests it.
// - A non-zero attribute word makes the point containment test treat the polygons as a union.
// - Copies are deep.
//
// Indices are checked: a bad polygon index is reported through the diagnostic sink ("Errore
// regione"); operator[] then yields an empty polygon that belongs to no region.
//
// The code is split by theme: U_Regione.cpp (storage, lists, exports, record),
// U_RegioneQuery.cpp (containment and queries), U_RegioneArea.cpp (section properties),
// U_RegioneTrasforma.cpp (transforms, offsets, editing), U_RegioneCorde.cpp (intersections and
// chords), U_RegionePoligono.cpp (joining the holes), U_RegionePezzi.cpp (pieces),
// U_RegioneDisegno.cpp (drawing).

#include "geometry/U_LPointR.h"
#include "geometry/U_Lista.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "geometry/U_Segmento.h"
#include "platform/U_BinIO.h"
#include "platform/U_TPoint.h"
#include "polygons/U_Poligono.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

class Matrice;
class Vettore;
class VS_Dxf;
struct TPen;
struct TBrush;

class cRegione {
public:
    // Attribute bits; a non-zero word switches the point test to the union rule, the bits
    // themselves are free for the callers.
    int32_t attributi = 0;

    // ============================================================ construction and copies
    cRegione() = default;
    cRegione(const cRegione& o) = default;
    cRegione(cRegione&& o) noexcept = default;
    // The n polygons, copied as given.
    cRegione(const cPoligono* p, int n);
    // n polygons, polygon i made (counter-clockwise) from the conti[i] points of punti[i].
    cRegione(int n, const int* conti, const cPointR* const* punti);
    cRegione& operator=(const cRegione& o) = default;
    cRegione& operator=(cRegione&& o) noexcept = default;
    ~cRegione() = default;
    // Drops every polygon; the attribute bits stay.
    void Delete();

    // ============================================================ comparison
    // Same count and polygon i equal to polygon i (cPoligono::operator==) for every i.
    bool operator==(const cRegione& o) const;
    // Same count and the same shapes polygon by polygon (cPoligono::operator^).
    bool operator^(const cRegione& o) const;
    // Some polygon has the shape of p.
    bool operator^(const cPoligono& p) const;
    int PoligonoEsiste(const cPoligono& p) const;

    // ============================================================ the polygon list
    // Appends a copy made counter-clockwise; returns the new count.
    int AddPol(cPoligono p);
    // On an empty region AddPol; otherwise adds p only when it lies inside polygon 0. Returns
    // the count after the call.
    int AddPolCheck(const cPoligono& p);
    // Appends p as it is; returns the new count.
    int AddPolF(const cPoligono& p);
    // Removes polygon i: 1, or 0 (nothing changed) when i is not the index of a polygon.
    int DelPol(int i);
    // Removes every selected polygon; returns 1.
    int DelPolSel();
    // Polygon i. A bad index is reported ("Errore regione") and yields an empty polygon that
    // belongs to no region.
    cPoligono& operator[](int i);
    const cPoligono& operator[](int i) const;
    // Whether i is the index of a polygon.
    bool Indice(int i) const { return i >= 0 && i < Npol(); }

    // ============================================================ selection and counts
    void SetSelection(int flag);
    // Selects every polygon that lies inside p.
    void GetSelection(const cPoligono& p);
    int NPolSel() const;
    int Npol() const { return static_cast<int>(poligoni.size()); }
    int GetNpol() const { return Npol(); }
    int Null() const { return poligoni.empty() ? 1 : 0; }
    int IsValid() const;
    int NPoint() const;
    // The largest vertex count of a polygon (its first polygon into *i; untouched when 0).
    int NPointMax(int* i = nullptr) const;
    void SetAttrib(int bit, int flag);
    int GetAttrib(int bit) const;

    // ============================================================ exports
    // The vertices of every polygon in order; returns their number.
    int GetData(std::vector<cPointR>& out) const;
    LPointR GetData() const;
    // One vertex array per polygon. With grezzi 0 each copy loses repeated points (1e-5) and
    // every array after the first is reversed keeping its first point, so that the holes of a
    // region stored counter-clockwise come out clockwise. Returns the polygon count.
    int GetPunti(std::vector<int>& conti, std::vector<std::vector<cPointR>>& punti,
                 int grezzi) const;
    // Every side of every polygon, polygon 0 first; their number into n.
    std::vector<cSegmento> Segmenti(int& n) const;
    // Region-wide side number of side j of polygon k, and its inverse (a number beyond the
    // last side gives the last polygon and its last side).
    int IndiceLatoRegione(int k, int j) const;
    void LatoRegToPoligono(int numero, int& k, int& j) const;

    // ============================================================ records
    // int32 count, then each polygon's record. The attribute bits and selection flags are not
    // stored.
    [[nodiscard]] bool SaveToFile(FILE* f) const;
    bool SaveToFile(BinWriter& w) const;
    // Appends the polygons of a record (each made counter-clockwise). A short or damaged record
    // is refused (false) and leaves the region unchanged.
    [[nodiscard]] bool ReadFromFile(FILE* f);
    [[nodiscard]] bool ReadFromFile(BinReader& r);
    // The same for the older record, whose polygons hold their points only.
    [[nodiscard]] bool ReadPointFromFile(FILE* f);
    [[nodiscard]] bool ReadPointFromFile(BinReader& r);

    // ============================================================ drawing
    // Every polygon filled; the holes painted white over the outer boundary (the surface's brush
    // stays white afterwards).
    void Disegna(VS_Dxf* d, double s, cPointR o, TPen* pen = nullptr,
                 TBrush* brush = nullptr) const;
    void DisegnaVertici(VS_Dxf* d, double s, TPen* pen, TBrush* brush, double h) const;

    // ============================================================ containment
    // Outer boundary minus holes (a hole's outline belongs to the region); with a non-zero
    // attribute word the union of the polygons. An empty region contains every point under the
    // first rule and none under the second.
    int Contiene(cPointR p, int soloPrimo = 0) const;
    // Inside polygon 0 (outline counts) or strictly inside any other polygon.
    int ContieneNC(cPointR p, int soloPrimo = 0) const;
    // Inside polygon 0 and in no hole, the border counting as bordo says.
    int ContienePunto(cPointR p, int bordo) const;
    int Contiene(const cPoligono& p, int soloPrimo = 0) const;
    LPointR Contiene(const LPointR& l) const;
    // The last polygon that contains p (outline counting); -1 when none.
    int GetPol(cPointR p) const;
    int PoligonoInterno(int k) const;
    Lista<int> InternoContiene(int k) const;
    cRegione SottoRegione(int k, const Lista<int>& altri) const;

    // ============================================================ vertices and sides
    int GetPunto(cPointR p, int& pol, double* dist = nullptr) const;
    int PuntoEsiste(cPointR p, int& pol) const;
    int GetLato(cPointR p, int& pol, double* dist = nullptr) const;
    int SulContorno(cPointR p, int* vertice = nullptr, int* pol = nullptr) const;
    LPointR SulContorno(const LPointR& l) const;
    int SegmentoContorno(cPointR p1, cPointR p2, int* risposta = nullptr) const;

    // ============================================================ extents and checks
    cPointR Pmin() const;
    cPointR Pmax() const;
    cPointR dmin() const;
    cPointR dmax() const;
    cPointR Dim(cPointR* pmin = nullptr, cPointR* pmax = nullptr, int tutti = 0) const;
    cPointR LMinMax() const;
    int AngoliRetti(double toll) const;
    int IsConvessa() const;
    double DistanzaBordi() const;
    cPointR Direzione() const;
    int CheckPosizionePunto() const;
    int CheckPoligoni(int k);

    // ============================================================ section properties
    // Signed area, holes subtracted (added with unione); the centroid into *g.
    double Area(cPointR* g = nullptr, int unione = 0) const;
    double AreaVuoti() const;
    // (integral of x^2, of y^2, of xy) about modo * rif, or about the centroid when g is given.
    cPoint3D MomentiBaricentro(cPointR* g, cPointR* q, const cPointR* rif, int modo,
                               int unione = 0) const;
    Matrice MatriceRigidezza(cPointR& g) const;
    Vettore PressioniVertici(double n, double m1, double m2, cPointR* linea = nullptr) const;

    // ============================================================ transforms and editing
    cRegione& operator+=(const cPointR& v);
    cRegione& operator-=(const cPointR& v);
    cRegione& operator*=(double f);
    void Ruota(double angolo, const cPointR* centro = nullptr);
    void TrasformaCoordinate(cPointR a, cPointR b);
    cPoligono SpecchiaPoligono(int a, int k) const;
    cRegione SpecchiaRegione(int a) const;
    cRegione operator||(double d) const;
    cRegione GetRegioneVertex(const double* d) const;
    int AddPointToLato(cPointR p, double toll);
    void DividiLati(double passo, int soloEsterno = 0);
    void EliminaPuntiInutili();
    void EliminaPuntiLati();
    void EliminaPuntiCoincidenti();

    // ============================================================ intersections and chords
    // The pieces of the region inside p; empty when the outer boundary misses p.
    std::vector<cPoligono> operator*(const cPoligono& p) const;
    int NPolIntersezioni(const cPoligono& p, std::vector<cPoligono>* out = nullptr) const;
    int GetPoligonoProprieta(std::vector<cPointR>& out, const cPoligono& p) const;
    int Intersezione(cPointR p1, cPointR p2, std::vector<cPointR>& out) const;
    int IntersezioniEstremi(cPointR p1, cPointR p2, std::vector<cPointR>& out) const;
    std::vector<cSegmento> Corde(cPointR p1, cPointR p2, int& n, int prolunga = 0) const;
    std::vector<cSegmento> Corde(const cSegmento& s, int& n, int prolunga = 0) const;
    cSegmento GetCorda(cPointR p1, cPointR p2, cPointR q, int& n, int prolunga = 0) const;
    double GetAnima(cPointR p1, cPointR p2) const;
    cRegione GetStriscia(cPointR p1, cPointR p2, double l) const;

    // ============================================================ joining the holes
    // One outline covering the region, every hole joined by a bridge walked out and back. The
    // region is not changed. When some hole cannot be reached by a bridge free of every outline
    // the result is empty and *esito (when given) 0; otherwise *esito is 1.
    cPoligono Poligono(int* esito = nullptr) const;

    // ============================================================ meshing
    // Delaunay triangles of the region, each scaled by f; *verifica (when given) 1 when they
    // cover the region's area within 1e-4 relative. The region is unchanged.
    std::vector<cPoligono> Mesh(double f, int* verifica = nullptr);
    // Rectangular grid over the region through its vertices and the points of L inside the
    // outline, with nx x ny divisions (-1: automatic). L keeps its points and receives the new
    // grid nodes; every row holds 4 node numbers counter-clockwise from the lower left corner.
    std::vector<std::array<int, 4>> RettMesh(LPointR& L, int& n, int nx, int ny) const;
    // The same with the bridge search over a grid of the outlines' sides; the same outline.
    cPoligono PoligonoIndicizzato(int* esito = nullptr) const;
    // The best bridge from the working outline W to hole h; false (and the segment
    // (0,0)-(0,0)) when no pair of vertices is joined by a segment free of every outline.
    bool Congiungente2(int h, const cPoligono& W, cSegmento& ponte) const;
    cSegmento Congiungente(int h, const cPoligono& W) const;
    void InserisciPuntiPoligoniInterni();

    // ============================================================ pieces
    Lista<int> ListaAdiacenze(int k, int* contenitore = nullptr, int saltaContenitore = 0) const;
    Lista<int> PoligBordo() const;
    // Pieces lying side by side merged; *cambiato 1 when something was merged. Empty (and a
    // report) should an index go wrong.
    cRegione Semplifica(int* cambiato = nullptr) const;
    cPoligono DividiPol(LPointR& catena, int& indice) const;
    cPoligono ModificaRegioneAdiacenze(Lista<TPoint>& lati) const;

private:
    std::vector<cPoligono> poligoni;
    // What operator[] yields for a bad index.
    mutable cPoligono fuori;

    cPoligono Unisci(bool indicizzato, int* esito) const;
};

// Score of the bridge Q-P (lower is better): length over c, the angles of material at both ends
// against a and b, and how far the bridge is from square to the outlines at P and at Q.
double VAngolo(double a, double b, double c, cPointR P, cPointR Pp, cPointR Pn, cPointR Q,
               cPointR Qp, cPointR Qn);
// How far P->B is from a right angle counter-clockwise from P->A, plus how far B->P is from a
// right angle counter-clockwise from B->C, each over pi/2.
double VAngolo(cPointR P, cPointR A, cPointR B, cPointR C);
// Removes every pair whose x equals the x of a later pair; returns the new count.
int EliminaTerminiUgualiX(Lista<TPoint>& l);
