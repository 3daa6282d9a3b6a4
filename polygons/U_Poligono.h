#pragma once
// cPoligono: the closed 2D polygon (material areas, detachment areas, triangulation boundaries,
// element outlines, faces of barriers and prisms).
//
// Conventions:
// - The outline is implicitly closed: side i runs from vertex i to vertex (i+1) mod n and vertex 0
//   is not stored again at the end.
// - The signed area is positive for a counter-clockwise outline; the constructors from points
//   leave the polygon counter-clockwise (a reversal keeps vertex 0 in place).
// - Missing results: (1e20, 1e20) for a point, -1 for an index, 1e20 for a distance; the bounding
//   box of an empty polygon comes out inverted (minima 1e20, maxima -1e20).
// - Indices are the caller's responsibility: accessors do not check them.
//
// Storage: the vertices live in one contiguous array (Data() hands it out). A polygon may carry
// one 32-byte record per vertex for its owner; the records are kept parallel to the vertices by
// every operation that inserts, removes, reverses or renumbers vertices (an inserted vertex gets
// a zeroed record). The point-in-polygon test object is built once and rebuilt only when the
// vertices have changed, however they were changed; so Contiene, although const, updates the
// polygon's cache: one polygon is not to be tested from two threads at once.
//
// Arrays that a caller receives are returned as std::vector (they free themselves).

#include "geometry/U_LPointR.h"
#include "geometry/U_Lista.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "geometry/U_Segmento.h"
#include "platform/U_BinIO.h"
#include "platform/U_TPoint.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

class cPolilinea;
class cRegione;
class ListaPol;
class Matrice;
class Vettore;
class TVSRect;
class VS_Dxf;
struct TPen;
struct TBrush;

// Outcome of the named boolean operations.
enum EsitoBooleana : int {
    BooleanaOk = 0,        // a result, possibly empty (nothing in common, nothing left)
    BooleanaFallita = 1,   // an outline walk reached its step bound: no usable result
    BooleanaDegenere = 2,  // an operand with fewer than three distinct vertices, or all on one
                           // line: the neutral result
};

// Version date of the last project data files whose material areas and triangulation boundary
// hold the older points-only polygon record.
inline constexpr int32_t DataUltimoRecordPuntiPoligono = 20141022;

// The record an owner attaches to a vertex: 16 bytes the polygon never interprets, then a point.
struct cDatiVertice {
    uint8_t dati[16] = {};
    cPointR punto;
};

class cPoligono {
public:
    // Corner treatment (see SetSmusso): mode 0 none, 1 rounded corners, any other value chamfers;
    // kind 0 every vertex, any other value only concave vertices; size the distance from the
    // vertex at which a corner is cut.
    int16_t Smusso = 0;
    int16_t TipoSmusso = 1;
    double DimSmusso = 0.0;
    // Non-zero when the polygon is selected in a drawing (drawn with a red pen).
    int16_t Selezionato = 0;

    // ============================================================ storage and construction
    cPoligono();
    // Empty polygon with room for n vertices.
    explicit cPoligono(int n);
    cPoligono(const cPoligono& o);
    cPoligono(cPoligono&& o) noexcept;
    // Copies of the n points, made counter-clockwise.
    cPoligono(const cPointR* p, int n);
    // The points of the list, made counter-clockwise.
    explicit cPoligono(const LPointR& l);
    // The points of the polyline; made counter-clockwise only when ccw is non-zero.
    cPoligono(const cPolilinea* pl, int ccw);
    // Vertex i = p[idx[i]], i < n; made counter-clockwise.
    cPoligono(const cPointR* p, const int* idx, int n);
    // Regular polygon of n vertices and side L, first side from the origin in direction a
    // (radians), shifted so that no coordinate is negative. n < 2 gives an empty polygon.
    cPoligono(int n, double L, double a);
    // Axis-aligned rectangle spanned by two opposite corners, from the lower-left corner.
    cPoligono(cPointR a, cPointR b);
    // Strip of width w centred on the segment a-b.
    cPoligono(cPointR a, cPointR b, double w);
    // Strip of width d beside the segment: on its left, or on its right when lato is -1.
    cPoligono(const cSegmento& s, double d, int lato);
    // Ellipse, arc (a0..a1 degrees, n points per full turn) or sector (centro non-zero) inscribed
    // in the box a-b.
    cPoligono(cPointR a, cPointR b, int n, double a0, double a1, int centro);
    ~cPoligono();

    cPoligono& operator=(const cPoligono& o);
    cPoligono& operator=(cPoligono&& o) noexcept;

    // Appends p; with check non-zero a point within 1e-6 of vertex 0 closes the outline instead
    // (not stored, made counter-clockwise, result 0). Otherwise the new vertex count.
    int Add(cPointR p, int check = 0);
    // Inserts p at position i (0..n); returns the new count (0 for a bad position).
    int AddPos(int i, cPointR p);
    void SetTriangolo(cPointR a, cPointR b, cPointR c);
    // n vertices: the first ones kept, new ones (0, 0).
    void Rialloca(int n);
    // Frees vertices and records; corner fields and selection stay.
    void Delete();
    int Null() const { return punti.empty() ? 1 : 0; }
    void Azzera();
    // Old vertex k becomes vertex 0.
    void RuotaIndici(int k);
    cPoligono& operator+=(const cPointR& v);
    cPoligono& operator-=(const cPointR& v);
    cPoligono& operator*=(const double& f);

    // ============================================================ accessors
    int NPoint() const { return static_cast<int>(punti.size()); }
    cPointR& operator[](int i) { return punti[static_cast<size_t>(i)]; }
    const cPointR& operator[](int i) const { return punti[static_cast<size_t>(i)]; }
    // The vertex array itself (borrowed; null when empty).
    cPointR* Data() { return punti.empty() ? nullptr : punti.data(); }
    const cPointR* Data() const { return punti.empty() ? nullptr : punti.data(); }
    LPointR GetData() const;
    cPointR First() const { return punti.front(); }
    cPointR Last() const { return punti.back(); }
    cPointR Succ(int i, int* j = nullptr) const;
    cPointR Prec(int i, int* j = nullptr) const;
    cSegmento Lato(int i) const;
    cSegmento LatoPrec(int i) const;
    cSegmento LatoInv(int i) const;
    cSegmento LatoLast() const;
    cPointR VersLato(int i) const;
    double LengthSide(int i) const;
    cPointR PuntoMedioLato(int i) const;
    // Writes the n sides into the caller's array; returns n.
    int SegmentiLati(cSegmento* out) const;
    // All sides; empty (n = 0) for one vertex or none.
    std::vector<cSegmento> Lati(int& n) const;
    cPointR Pmin() const;
    cPointR Pmax() const;
    cSegmento Estremi() const;
    cPointR Dim(cPointR* pmin = nullptr, cPointR* pmax = nullptr) const;
    cPoligono LimitiPol() const;
    cPointR MediaPunti() const;
    std::vector<TPoint> GetTPoint(double s) const;
    void ToPolilinea(cPolilinea* pl, int chiudi) const;
    int IsSelected() const { return Selezionato; }
    void SetSelected(int s) { Selezionato = static_cast<int16_t>(s); }

    // Per-vertex records of the owner.
    int HasDatiVertici() const { return conDati; }
    // on non-zero: a zeroed record for every vertex (existing records kept); 0: no records.
    void SetDatiVertici(int on);
    cDatiVertice& DatiVertice(int i) { return dati[static_cast<size_t>(i)]; }
    const cDatiVertice& DatiVertice(int i) const { return dati[static_cast<size_t>(i)]; }

    // ============================================================ area and orientation
    // Signed area (positive counter-clockwise) of the corner-treated outline; centroid ((0, 0)
    // for a zero area) and first moments (integral of x, integral of y) when asked.
    double Area(cPointR* g = nullptr, cPointR* q = nullptr) const;
    int IsOrario() const;
    // Reverses the orientation keeping vertex 0.
    void OrarioToAntiorario();

    // ============================================================ records
    // Binary record: int32 n, n x (float64 x, y), int16 corner mode, int16 corner kind, int16
    // vertex-record flag, float64 corner size, then n 32-byte vertex records when the flag is set.
    [[nodiscard]] bool SaveToFile(FILE* f) const { BinWriter w(f); return SaveToFile(w); }
    bool SaveToFile(BinWriter& w) const; // the writer keeps a failure
    // The readers refuse a short or damaged record (false) and then leave the polygon unchanged.
    [[nodiscard]] bool ReadFromFile(FILE* f) { BinReader r(f); return ReadFromFile(r); }
    [[nodiscard]] bool ReadFromFile(BinReader& r);
    // Older record: int32 n and the points only.
    [[nodiscard]] bool ReadPointFromFile(FILE* f);
    [[nodiscard]] bool ReadPointFromFile(BinReader& r);
    // The record of a material area or triangulation boundary in a project file of the given
    // version date: the older form up to DataUltimoRecordPuntiPoligono, the full one after it.
    [[nodiscard]] bool ReadFromFile(BinReader& r, int32_t versioneFile);
    [[nodiscard]] bool SaveToTextFile(FILE* f) const;
    [[nodiscard]] bool ReadFromTextFile(FILE* f);

    // ============================================================ vertex editing and validity
    int PuntoEsiste(cPointR p, const double* toll = nullptr) const;
    int EsistePunto(cPointR p, int escluso, double toll) const;
    int GetPunto(cPointR p, double* dist = nullptr) const;
    cPointR PuntoPrec(cPointR p) const;
    cPointR PuntoSucc(cPointR p) const;
    int GetPuntoNotevole(cPointR p, cPointR* out = nullptr, const double* toll = nullptr) const;
    int GetLato(cPointR p, double* dist = nullptr, int aperti = 0) const;
    int PuntoLato(cPointR p, int& vertice) const;
    int LatoEsiste(cPointR a, cPointR b, int escluso = -1) const;
    int LatoEsiste(const cSegmento& s, int escluso = -1) const;
    int SegLato(cPointR p, cSegmento& s) const;
    cPointR ProiezioneSuLato(cPointR p) const;
    cPointR OrtoLato(int i) const;
    std::vector<int> GetLatiVers(cPointR v, int& n) const;

    int IsValid() const;
    int Check() const;
    int PoligonoOk() const;
    int CheckIntersezione(cPointR a, cPointR b, int saltaEstremi = 0) const;

    int AddPoint(cPointR p, double toll);
    int AddPointCheck(cPointR p);
    int Closed(cPointR p, double toll);
    int Closed();
    int AddPointLato(cPointR p, int* indice = nullptr, const double* toll = nullptr, int aperti = 0);
    int AddPointToLato(cPointR p, double toll, int aperti = 0, int* indice = nullptr);
    int AddPointsToLati(const LPointR& l, double toll, int aperti = 0);
    int AddPointLati(const cPoligono& o);
    void InsertMidLato(int i);
    void InsertPoint(cPointR p);
    void InsertMidPoint();

    int Delete(cPointR p);
    int DelPos(int i);
    int Clear();
    int Pulisci();
    void EliminaPuntiLati(int nTenuti = 0, const cPointR* tenuti = nullptr);
    int EliminaPuntiCoincidenti();
    void EliminaPuntiInutili();

    // ============================================================ containment and crossings
    // 1 inside, 0 outside; a point on the outline gives bordo != 0 and sets *suBordo to 1.
    int Contiene(cPointR p, int bordo = 1, int* suBordo = nullptr) const;
    int ContieneSeg(cPointR p1, cPointR p2) const;
    int Contiene(const cSegmento& s) const;
    int operator<=(const cPoligono& o) const;
    int operator<(const cPoligono& o) const;
    // Crossings of the two outlines (at most one per pair of sides), appended to out when given.
    int IntersezionePoligoni(const cPoligono& o, std::vector<cPointR>* out = nullptr,
                             int aperti = 0) const;
    int IntersezioneSeg(const cPoligono& o, int aperti = 0, int tutti = 1) const;
    int IntersezionePoli(const cPolilinea& pl, int aperti = 0) const;
    int Esterni(const cPoligono& o, int modo = 0) const;

    // Crossings of the segment p1-p2 with the outline, from p1 towards p2 without duplicates.
    int Intersezione(cPointR p1, cPointR p2, std::vector<cPointR>& out, int aperti = 0) const;
    LPointR IntersezioneRetta(cPointR p1, cPointR p2, int modo) const;
    LPointR GetIntersezioneSegmenti(cPointR p1, cPointR p2, int modo, int estremi = 0) const;
    void ProlungaEstremiSegmento(cPointR& p1, cPointR& p2) const;
    int Limiti(cPointR p1, cPointR p2, cPointR& primo, cPointR& ultimo) const;
    int Limiti(int orizzontale, double v, double& lo, double& hi) const;
    cPoligono AddProiezioneVertici(double a) const;

    std::vector<cSegmento> Corde(cPointR p1, cPointR p2, int& n, int prolunga = 0) const;
    std::vector<cSegmento> Corde(const cSegmento& s, int& n, int prolunga = 0) const;
    LPointR PmCorde(const cSegmento& s, int prolunga = 0) const;
    std::vector<cSegmento> CordeEsterne(cPointR p1, cPointR p2, int& n) const;
    int GetCorda(cPointR p1, cPointR p2, cPointR p, cSegmento& corda, int modo = 0) const;
    int GetCorda(cPointR p1, cPointR p2, double ext, double rientro, cSegmento& corda,
                 int& inizioSuBordo, int& fineSuBordo, double& primaDiP1, double& oltreP2) const;
    std::vector<int> Incidenze(const LPointR& l, int extra = 0) const;

    // ============================================================ shape measures
    int ConcavoAt(int i) const;
    int IsConcavo() const;
    int IsConvesso() const;
    LPointR GetPuntiConcavi() const;
    Lista<int> ListaPuntiConcavi(int* n = nullptr) const;
    double Angolo(int i, int gradi = 0) const;
    cPointR VersAngolo(int i) const;
    cPointR Bisettrice(int i) const;
    cSegmento SegmentoBisettrice(int i, double l) const;
    cSegmento Asse(int i, double l) const;
    double LMax(int* i = nullptr) const;
    double LMin(int* i = nullptr) const;
    cPointR LMinMax(int* iMin = nullptr, int* iMax = nullptr) const;
    std::vector<double> LenghtRif() const;
    double DMax() const;
    double Diagonale() const;
    double Dmassima(cPointR p, int* i = nullptr) const;
    double Dmassima(int* i = nullptr) const;
    double Perimetro(int k = 0) const;
    double MaxAngle(int* i = nullptr, int tutti = 0) const;
    double MinAngle(int* i = nullptr) const;
    double MinMaxAngle(double& minimo, int gradi = 0, int* iMax = nullptr,
                       int* iMin = nullptr) const;
    int AngoliRetti(double toll) const;
    int NumeroVertici() const;
    cPointR IntersezioniBisettrici(double* r = nullptr) const;
    cPointR IntersezioniAssi(double* r = nullptr, int* dentro = nullptr) const;
    double Raggio(cPointR p, double* rmax = nullptr) const;
    double DistanzaContorni(const cPoligono& o) const;
    void Ruota(double angolo, const cPointR* centro = nullptr, int inOrigine = 0);
    void RuotaIntorno(cPointR p1, cPointR p2, int lato = -1, int scambia = 0, int inOrigine = 0);
    void AggiustaPoligono(int tipo);

    // ============================================================ corners and offsets
    void SetSmusso(int modo, double dim, int tipo);
    int IsSmussato() const { return Smusso; }
    cPoligono PoligonoSmussato() const;
    void ArrotondaSpigoli(double dim, int tipo, int nPunti);
    void ArrotondaSpigoli(double dim, const LPointR& vertici, int nPunti);
    void SmussaSpigoli(double dim, int tipo, int vertice = -1);
    cPoligono operator||(double d) const;
    // One distance per side (d[k] for side k; the array holds NPoint() entries).
    cPoligono operator||(const double* d) const;
    cPoligono PoligonoMedio(const cPoligono& o, double t) const;

    // ============================================================ position against lines
    int Ymin(cPointR a, cPointR b, double* v = nullptr) const;
    int Ymax(cPointR a, cPointR b, double* v = nullptr) const;
    int Xmin(cPointR a, cPointR b, double* v = nullptr) const;
    int Xmax(cPointR a, cPointR b, double* v = nullptr) const;
    int YMaxMin(cPointR a, cPointR b, double& ymax, double& ymin) const;
    int Posizione(cPointR a, cPointR b) const;
    double GetYmin(double x, int& i) const;
    double GetYmax(double x, int& i) const;
    double GetXmin(double y, int& i) const;
    double GetXmax(double y, int& i) const;
    Lista<double> GetY(double x) const;
    int SegContorno(cPointR p1, cPointR p2) const;
    int SegmentoContorno(cPointR p1, cPointR p2) const;
    int SegContornoP(const cSegmento& s, int* lato = nullptr) const;
    // n entries: the first n of them the sides with both ends on the segment.
    std::vector<int> LatiContenuti(const cSegmento& s, int& n) const;
    int PosToSegmento(const cSegmento& s, int& nSu, std::vector<int>* indici = nullptr) const;
    int PosToSegmentoNV(const cSegmento& s, int* nSu = nullptr,
                        std::vector<int>* indici = nullptr) const;
    int PossibileIntersezione(const cSegmento& s) const;
    int IntersezioneSpigolo(const cPoligono& o, int k, cSegmento& s) const;

    // ============================================================ sameness and merging
    int operator==(const cPoligono& o) const;
    int operator^(const cPoligono& o) const;
    int operator|=(const cPoligono& o) const;
    TPoint GetLatiAdiacenti(const cPoligono& o) const;
    int VerticiAdiacenti(int a, int b) const;
    int Adiacente(const cPoligono& o, int dentro, int* lato) const;
    int Adiacente(const cPoligono& o, int* lato = nullptr) const;
    cPoligono SommaAdiacenti(const cPoligono& o) const;
    cPoligono SommaAdagiati(const cPoligono& o) const;
    cSegmento LatoPenetrato(const cPoligono* o, int k, int& lato1, int& lato2) const;

    // ============================================================ moments and local coordinates
    // (integral of x^2, integral of y^2, integral of xy) about the chosen origin.
    cPoint3D MomentiBaricentro(cPointR* g = nullptr, cPointR* q = nullptr,
                               const cPointR* origine = nullptr, int modo = 0) const;
    double AssiPrincipali(double& i1, double& i2) const;
    int AsseSimmetria(cSegmento* assi) const;
    void TrasformaCoordinate(cPointR a, cPointR b, int modo);
    void CoordinateArea(cPointR p, double* w) const;
    cPointR CoordinateLocali(cPointR p, double* n = nullptr) const;

    // ============================================================ drawing
    void Disegna(VS_Dxf* d, double s, cPointR o, TPen* pen = nullptr,
                 TBrush* brush = nullptr) const;
    void Disegna3D(VS_Dxf* d, double s, double z, TPen* pen = nullptr,
                   TBrush* brush = nullptr) const;
    void DisegnaA(VS_Dxf* d, double sx, double sy, cPointR o, TPen* pen = nullptr,
                  TBrush* brush = nullptr) const;
    void DisegnaC(VS_Dxf* d, double s) const;
    void DisegnaContorno(VS_Dxf* d, double s) const;
    void DisegnaVertici(VS_Dxf* d, double s, TPen* pen, TBrush* brush, double h) const;
    void DrawVertice(VS_Dxf* d, int i, double s) const;
    int NumeraVertici(VS_Dxf* d, double s, const int* numeri = nullptr, int base = 0) const;
    void NumeraLati(VS_Dxf* d, double s, double dist) const;
    void Quota(VS_Dxf* d, double s, double f, int tipo, int aperti = 0) const;
    void Griglia(VS_Dxf* d, double s, int modo, int n, cPointR o, TPen* pen = nullptr) const;
    void DisegnaGriglia(VS_Dxf* d, double s, int modo, int n, TPen* pen = nullptr) const;
    void DisegnaGriglia(VS_Dxf* d, double s, int modo, cPointR passo, double x0, double extra,
                        TPen* pen = nullptr) const;
    void FillaTratteggio(VS_Dxf* d, double s, double angolo, const double* passo = nullptr,
                         const int* nLinee = nullptr, double rotazione = 0.0) const;

    // ============================================================ boolean operations
    // Both operands counter-clockwise; neither is changed. A vertex repeated right after itself
    // (within 1e-8), or a last vertex equal to the first, is left out of the working copies: the
    // result is that of the outline without the repetition. The named forms report through
    // esito (when given) BooleanaOk; BooleanaFallita when an outline walk reached its step bound:
    // the pieces are then incomplete and are not returned; BooleanaDegenere when an operand is
    // left with fewer than three vertices or all of them on one line: the result is then the
    // neutral one (union: the other operand alone, or nothing when both are degenerate;
    // difference: this polygon when o is degenerate, nothing when this one is; intersection:
    // nothing).
    //
    // The start vertex of the next outline of a union (difference): the first vertex of p (pass
    // 0), else of q (pass 1), that is on no outline of r and whose outgoing side leaves the other
    // polygon; -1 (pass 1) when none.
    int GetStartPoint(cPoligono* p, cPoligono* q, cRegione* r, int& passo) const;
    // Union: the enclosing polygon when one lies inside the other, one outline when they merge
    // (the outer one first, then any outline around a hole), both polygons when they lie apart.
    cRegione operator+(const cPoligono& o) const;
    cRegione Unione(const cPoligono& o, int* esito = nullptr) const;
    // This polygon minus o: counter-clockwise pieces; when o lies inside this polygon without
    // touching it, this polygon followed by o clockwise (a piece of negative signed area is a
    // hole of the piece before it). Empty when nothing is left.
    std::vector<cPoligono> operator-(const cPoligono& o) const;
    std::vector<cPoligono> Differenza(const cPoligono& o, int* esito = nullptr) const;
    ListaPol Sottrazione(const cPoligono& o, int* esito = nullptr) const;
    // The common part as counter-clockwise pieces; empty when there is none.
    std::vector<cPoligono> operator*(const cPoligono& o) const;
    std::vector<cPoligono> Comune(const cPoligono& o, int* esito = nullptr) const;
    ListaPol Intersezione(const cPoligono& o, int* esito = nullptr) const;
    int EsisteIntersezione(const cPoligono& o) const;

    // ============================================================ cutting and splitting
    std::vector<cPoligono> SubPoligono(int i, int j) const;
    std::vector<cPoligono> Triangoli(int& n) const;
    cPoligono DividiConcavo(cPoligono& secondo) const;
    std::vector<cPoligono> Taglia(cPointR p1, cPointR p2, int prolunga);
    cPoligono Taglia(cPointR p1, cPointR p2, cPoligono& secondo);
    cPoligono Dividi(cPointR p1, cPointR p2, cPoligono* destra = nullptr) const;
    std::unique_ptr<cRegione> Dividi(const cPointR* p, int n) const;
    ListaPol Dividi(LPointR& catena, int orienta = 0, LPointR* taglio = nullptr) const;
    void EliminaRitorni();
    std::unique_ptr<ListaPol> AggiustaRitorni() const;
    cPoligono GetStriscia(cPointR p1, cPointR p2, double l) const;
    ListaPol GetStrisce(int i, int j, cPointR dir) const;
    std::vector<cPoligono> DividiTriangolo() const;
    cPoligono IntersezioneRettangolo(TVSRect* r, double areaMin) const;

    // ============================================================ meshing and contact pressures
    // Triangles of about size e inside the polygon (each split into three quadrilaterals with
    // dividi), their vertices scaled by s; with interni interior points are added on vertical
    // lines. Empty when the triangulation gives nothing.
    ListaPol Mesh(double s, double e, int interni, int dividi) const;
    // Points on vertical lines about e apart, inside the polygon and away from its outline.
    LPointR GeneraPuntiInterni(double e) const;
    // The 3 x 3 matrix of the area's moments about c: rows (A, Sx, Sy), (Sx, Ixx, Ixy),
    // (Sy, Ixy, Iyy), or with ordine non-zero the unknowns ordered constant, y, x.
    Matrice MatriceRigidezza(const cPointR& c, int ordine) const;
    // The pressure at every vertex of the linear field with resultant n and first moments mx, my
    // about the centroid; two points of its zero line into linea[0..1] when given. A degenerate
    // polygon (singular moment matrix) gives an empty vector and *ok 0; *ok is 1 otherwise.
    Vettore PressioniVertici(double n, double mx, double my, cPointR* linea = nullptr,
                             int* ok = nullptr) const;
    // The moment matrix (ordine 1, about the whole polygon's centroid) of the part where the
    // vertex values w are at least l1 and, by a straight cut, at least l2; that part into
    // *reagente when given.
    Matrice MatricePoligonoReagente(const double* w, const double* l1, const double* l2,
                                    cPoligono* reagente = nullptr) const;

    // ============================================================ side subdivision and patterns
    void SuddividiLati(double passo, const cSegmento* s = nullptr, const int* n = nullptr);
    void DividiLati(double passo, int aperti = 0, int pari = 0);
    int GetTPol() const;
    int GetVertex(std::vector<int>& angoli) const;
    void Coordinate(double* xs, double* ys, int& nx, int& ny, const cPointR* p1,
                    const cPointR* p2, int inizio, int fine) const;
    Lista<double> GetXY(int modo, int inizio, int fine, const cPointR* p1 = nullptr,
                        const cPointR* p2 = nullptr) const;
    cPoligono GetPolVertex(const double* offset = nullptr, const cPoligono* altro = nullptr) const;
    LPointR GetPuntiConcavieProlungati() const;

private:
    struct CacheRegione;

    std::vector<cPointR> punti;
    // One record per vertex when conDati is non-zero, none otherwise.
    std::vector<cDatiVertice> dati;
    int16_t conDati = 0;
    // The point-in-polygon test over a snapshot of the vertices it was built from.
    mutable std::shared_ptr<const CacheRegione> cache;

    // Vertex edits that keep the records parallel.
    void InserisciVertice(int i, cPointR p);
    void RimuoviVertice(int i);
    // Divides side i into n equal pieces, the new vertices after vertex i.
    void DividiLato(int i, int n);
    const CacheRegione& Regione() const;
    double AreaNetta(cPointR* g, cPointR* q) const;
    // b lies within a with the same orientation: directions within 1e-9, both ends of b on a.
    static bool ContieneSegmento(const cSegmento& a, const cSegmento& b);
    cPoint3D MomentiNetti(cPointR* g, cPointR* q, const cPointR* origine, int modo) const;
    void ArrotondaVertice(const cPoligono& copia, int k, double dim, int nPunti);
};

// 1 when the two boxes, each the segment from its lower-left to its upper-right corner, are apart.
int CheckPuntiEstremi(const cSegmento& a, const cSegmento& b, int stretto, int modo);
