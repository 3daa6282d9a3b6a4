#pragma once
// cPolilinea: the open 2D polyline (slope profile, contour lines, constraint and barrier lines,
// sections, rubber bands). An ordered list of points joined by straight sides; side i runs from
// point i to point i + 1 and there is no closing side.
//
// Conventions:
// - Two points are the same point when cPointR's operator&& holds (squared distance below 1e-16)
//   unless a member names another tolerance.
// - Missing results: (1e20, 1e20) for a point, -1 for an index, -1e20 for an ordinate outside the
//   polyline's range; the bounding box of an empty polyline comes out inverted.
// - Indices are the caller's responsibility: accessors and side queries do not check them.
// - Comparing at resolution 1/k compares roundint(a, k) with roundint(b, k).
//
// Storage: the points live in one contiguous array (Data() hands it out, null when empty).
// Copies are deep and do not carry the selection flag (assignment does); moves are cheap.
//
// Lookup caches: the ordinate lookups keep a small summary of the points (extremes, direction,
// whether x is monotonic) and Add keeps a spatial index for its coincidence test once a polyline
// grows by many appends. Both are dropped by every member that changes the points and by the
// non-const accessors (operator[], Data, First, Last). A pointer or reference obtained from a
// non-const accessor must not be written through after a later lookup: take it again after the
// lookup. The caches make const members unsafe to call from several threads at once.

#include "geometry/U_LPointR.h"
#include "geometry/U_Lista.h"
#include "geometry/U_PointR.h"
#include "geometry/U_Segmento.h"
#include "platform/U_BinIO.h"
#include "platform/U_Canvas.h"
#include "platform/U_TPoint.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

class cPoligono;
class ListaSeg;
class VS_Dxf;
struct TPen;
struct TBrush;

class cPolilinea {
public:
    // ============================================================ construction and lifetime
    // Every constructor leaves the polyline unselected.
    cPolilinea();
    // n points at (0, 0).
    explicit cPolilinea(int n);
    // Deep copy of the points; the copy is not selected.
    cPolilinea(const cPolilinea& o);
    cPolilinea(cPolilinea&& o) noexcept;
    // n points, point i = l[idx[i]].
    cPolilinea(int n, const int* idx, const LPointR& l);
    // Copy of n points.
    cPolilinea(const cPointR* v, int n);
    // n points (x[i], y[i]).
    cPolilinea(int n, const double* x, const double* y);
    explicit cPolilinea(const LPointR& l);
    // The segment's start and end.
    explicit cPolilinea(const cSegmento& s);
    // n >= 2 evenly spaced points from the segment's start to its end.
    cPolilinea(const cSegmento& s, int n);
    // The polygon's vertices in order, the first not repeated at the end.
    explicit cPolilinea(const cPoligono& pol);
    // Vertices i to j of the polygon (no wrap-around).
    cPolilinea(const cPoligono& pol, int i, int j);
    ~cPolilinea();

    // Deep copy of the points and of the selection flag; self-assignment leaves it unchanged.
    cPolilinea& operator=(const cPolilinea& o);
    cPolilinea& operator=(cPolilinea&& o) noexcept;
    // The polygon's vertices (first not repeated) and its selection flag.
    cPolilinea& operator=(const cPoligono& pol);

    // Frees the points (count 0); the selection flag stays.
    void Delete();
    // Resizes to m points: the first ones kept, new ones (0, 0); m = 0 frees the points.
    void Realloc(int m);
    // Every point set to (0, 0), the count kept.
    void Azzera();

    // ============================================================ accessors
    int NPoint() const { return static_cast<int>(punti_.size()); }
    cPointR* Data()
    {
        Modificato();
        return punti_.empty() ? nullptr : punti_.data();
    }
    const cPointR* Data() const { return punti_.empty() ? nullptr : punti_.data(); }
    cPointR& operator[](int i)
    {
        Modificato();
        return punti_[static_cast<size_t>(i)];
    }
    const cPointR& operator[](int i) const { return punti_[static_cast<size_t>(i)]; }
    // The first (last) point; null when empty.
    cPointR* First() { return Data(); }
    const cPointR* First() const { return Data(); }
    cPointR* Last()
    {
        Modificato();
        return punti_.empty() ? nullptr : &punti_.back();
    }
    const cPointR* Last() const { return punti_.empty() ? nullptr : &punti_.back(); }
    bool Null() const { return punti_.empty(); }
    bool IsOk() const { return !punti_.empty(); }
    bool IsValid() const { return punti_.size() > 1; }
    // At least 4 points and the last coinciding with the first.
    bool IsClosed() const;
    void Selected(int s) { selezionato_ = s; }
    int IsSelected() const { return selezionato_; }
    // which = 1 sets every y to v[i], which = 0 every x; other values do nothing.
    void SetXY(int which, const double* v);
    LPointR ToLPointR() const;
    // The sides in order as a segment list (defined with the polygon lists).
    ListaSeg Segmenti() const;
    // Appends p without any check; returns the new count.
    int AddF(cPointR p);

    // ============================================================ sides
    cSegmento Lato(int i) const;
    cSegmento LatoFirst() const;
    cSegmento LatoLast() const;
    cPointR VersLato(int i) const;
    // Unit normal of side i, its direction turned clockwise.
    cPointR OrtoLato(int i) const;
    // dy/dx of side i (no guard for a vertical side).
    double CoeffAngLato(int i) const;
    double LengthSide(int i) const;
    cPointR PMedio(int i) const;
    // Longest side (ties go to the last); index -1 and length 0 without points.
    double LMax(int* index = nullptr) const;
    // Shortest side (ties go to the first); 1e20 and index -1 with fewer than two points.
    double LMin(int* index = nullptr) const;
    // Counter-clockwise angle at vertex i from the next point's direction to the previous
    // point's, the points read as a ring; in [0, 2 pi).
    double Angolo(int i) const;

    // ============================================================ extents and extremes
    cPointR Pmin() const;
    cPointR Pmax() const;
    void Limiti(cPointR& pmin, cPointR& pmax) const;
    cPointR Dim() const;
    // With reset non-zero starts from ymin = 1e20, ymax = -1e20; returns ymax - ymin.
    double YMinMax(double& ymin, double& ymax, int reset) const;
    cPointR Left() const;
    cPointR Right() const;
    cPointR Bottom() const;
    cPointR Top() const;

    // ============================================================ point search
    // Index of a coinciding point, searched from both ends at once (0, n-1, 1, n-2, ...); -1.
    int PuntoEsiste(cPointR p) const;
    // The point after the one coinciding with p; (1e20, 1e20) when none coincides or it is the
    // last point.
    cPointR PuntoSucc(cPointR p) const;
    // Point (i + 1) mod n.
    cPointR Succ(int i) const;
    // Point i - 1, the last point for i < 1.
    cPointR Prec(int i) const;

    // ============================================================ whole-polyline arithmetic
    cPolilinea& operator+=(const cPointR& v);
    cPolilinea& operator-=(const cPointR& v);
    cPolilinea& operator*=(const cPointR& v);
    cPolilinea& operator*=(const double& f);
    cPolilinea& operator/=(const double& f);
    // Point i +/- the other's point i, for i below this count (the other has at least as many).
    cPolilinea& operator+=(const cPolilinea& o);
    cPolilinea& operator-=(const cPolilinea& o);
    void SommaY(const cPolilinea& o);
    void SommaX(const cPolilinea& o);
    // x times a, y times b; returns the count.
    int Multiply(double a, double b);
    bool operator==(const cPolilinea& o) const;
    bool operator!=(const cPolilinea& o) const { return !(*this == o); }

    // Whether the first and the last sides close the polyline on themselves; with apply set both
    // end points move onto the closing point. Returns 1 or 0.
    int CheckClosed(int apply);

    // ============================================================ records
    // Binary record: int32 n, then n x (float64 x, float64 y); 4 + 16 n bytes.
    [[nodiscard]] bool SaveToFile(FILE* f) const { BinWriter w(f); return SaveToFile(w); }
    bool SaveToFile(BinWriter& w) const; // the writer keeps a failure
    // A short or damaged record is refused (false) and the polyline is left unchanged.
    [[nodiscard]] bool ReadFromFile(FILE* f) { BinReader r(f); return ReadFromFile(r); }
    [[nodiscard]] bool ReadFromFile(BinReader& r);
    int SizeOf() const { return 16 * NPoint() + 4; }
    // Text record: "%d\n", then "%lf  %lf  " per point on one line, then "\n".
    [[nodiscard]] bool SaveToTextFile(FILE* f) const;
    [[nodiscard]] bool ReadFromTextFile(FILE* f);

    // ============================================================ appending and inserting
    // Appends p unless it coincides with a point; mode 1 also refuses p when its x is below the
    // last x at 1/1000. Returns the new count, or 0 when refused.
    int Add(cPointR p, int mode = 0);
    // 0 when p coincides with the last point, else Add(p, 0).
    int AddPoint(cPointR p);
    // 0 when p coincides with any point, else Add(p, 0).
    int AddPointCheck(cPointR p);
    // Replaces the last point by p when it lies within 1e-5 of the line from the second-last
    // point to p; else Add(p, 0). Returns the count.
    int AddCheckLato(cPointR p);
    // Inserts (x, Ordinata(x)) for each of the m abscissae into its side; returns the count.
    int AddAscisse(int m, const double* xs);
    // Inserts p at index i (0..count); returns the new count.
    int AddPos(int i, cPointR p);
    // 0 when the polyline is not empty and p coincides with point i; else AddPos.
    int AddPosCheck(int i, cPointR p);
    // Inserts p after point i; returns the new count.
    int AddPointLatoF(cPointR p, int i);
    // Inserts the midpoint of side i after point i.
    void InsertMidLato(int i);
    // Inserts the midpoint of every side (n points become 2n - 1).
    void InsertMidPoint();
    cPointR GetMidLato(int i) const;
    // With two points or more inserts the midpoint of the side nearest to p (GetLato); side gets
    // its index (-1: nothing inserted). Otherwise Add(p, 0), side = count - 1.
    void InsertPoint(cPointR p, int* side = nullptr);
    // Inserts p after the first point of the nearest side (GetLato) and returns the new count,
    // index receiving p's position. Nothing is inserted (result 0) when no side qualifies (index
    // -1), with check when p coincides with a point (index: that point), and with tol when p lies
    // closer than tol to an end of the side (index: the nearer end).
    int AddPointLato(cPointR p, int* index = nullptr, double* tol = nullptr, int check = 1);
    // As AddPointLato, the point inserted being p carried onto the side at p's distance from the
    // side's start.
    int AddPointToLato(cPointR p, int* index = nullptr, double* tol = nullptr, int check = 1);
    // As AddPointToLato with the coincidence check on, tol compared with p's distance from the
    // side (beyond it nothing is inserted and index receives the side).
    int AddPointToLatoToll(cPointR p, int* index = nullptr, double* tol = nullptr);

    // ============================================================ removing
    // Removes point i (the last point when i >= count - 1); returns the new count.
    int DelPos(int i);
    // Removes the point coinciding with p; 1, or 0 when none.
    int DelPunto(cPointR p);
    // dir = -1 removes the points before pos, any other value the points after pos.
    void EliminaPuntiPos(int pos, int dir);
    // Removes points closer than 1e-5 to another, the later copy kept.
    void EliminaPuntiCoincidenti();
    // EliminaPuntiCoincidenti, then the interior points where the direction does not change.
    void EliminaPuntiLati(double tol);

    // ============================================================ side and point lookup
    // The nearest side among those whose span holds p's projection; -1 (dist 1e20) when none.
    int GetLato(cPointR p, double* dist = nullptr, int* nearEnd = nullptr) const;
    // Projection of p on the side GetLato finds; (1e20, 1e20) when none.
    cPointR ProiezioneSuLato(cPointR p) const;
    // Index of the nearest point (-1 and 1e20 when empty).
    int GetPunto(cPointR p, double* dist = nullptr) const;
    // First point with |x - x_i| <= tol, or -1.
    int AscissaEsiste(double x, double tol) const;
    // Smallest distance from p to samples of the sides (1e10 with fewer than two points).
    double GetDMinima(cPointR p) const;
    double Length() const;
    // Curvilinear abscissa of p from the first point (divided by the length with normalise).
    double GetXi(cPointR p, int normalise) const;
    int Successivo(cPointR a, cPointR b) const;
    int Precedente(cPointR a, cPointR b) const;

    // ============================================================ ordinates
    // y at x on the side spanning x, extrapolated along the end sides; side index and slope
    // through the optional outputs. Needs at least two points.
    double Ordinata(double x, int* side = nullptr, double* slope = nullptr) const;
    // The ordinates at x of the side at or after x and of the vertices at x (1/1000).
    void Ordinata(double x, LPointR& out) const;
    // Largest y of the list form; -100000 when it is empty.
    double OrdinataMax(double x) const;
    // Ordinate at p.x over the non-vertical sides spanning it at 1/1000; -1e20 with inRange 0
    // outside the x-range of the first and last points.
    double OrdinataNew(const cPointR& p, int& inRange, Lista<int>* sides = nullptr) const;
    // x at ordinate y for a polyline whose y increases along it.
    double Ascissa(double y) const;
    double DX() const;
    double DY() const;

    // ============================================================ positions
    // 1 above, -1 below, 0 on the polyline at p.x (1/1000).
    int PosPunto(cPointR p, int useNew) const;
    int PosPolilinea(const cPolilinea& o) const;
    // 1 when p lies on a side of length at least 1e-4.
    int Contiene(cPointR p) const;
    int GetLatoProiezione(cPointR p, int axis, int* atStart = nullptr) const;
    cPointR PuntoToLato(cPointR p, cPointR dir) const;

    // ============================================================ monotonicity and shape
    int IsCrescente(int useY = 0, int allowEqual = 0) const;
    int IsDecrescente(int useY = 0, int allowEqual = 0) const;
    int IsMonotona(int useY = 0) const;
    int TrattiVerticali() const;
    int IsVerticale() const;
    int Concavita() const;
    int Allineata() const;

    // ============================================================ smoothing and curve fits
    cPolilinea SpLine() const;
    cPolilinea SpLine3() const;
    cPolilinea SpLine2() const;
    void ToParabola(double step, const double* xs = nullptr, int m = 0);
    void ToCerchio(double step, const double* xs = nullptr, int m = 0);
    // Reflects every point across the line through a and b.
    void RuotaIntorno(cPointR a, cPointR b);
    // The x of every point (the y with useY).
    std::vector<double> GetAscisse(int useY) const;
    Lista<double> GetValueAscisse(int useY) const;

    // ============================================================ extension and offsets
    void LocalToGlobal(cPointR o, cPointR a);
    void GlobalToLocal(cPointR o, cPointR a);
    double Pendenza(int i) const;
    double PendenzaMedia(cPointR a, cPointR b) const;
    // Both ends prolonged by L along the end sides (L = 0: the first side's length); with add
    // new end points, else the end points move.
    void Prolunga(double L, bool add);
    // which = -1 moves the first point outward, any other value the last.
    void Prolunga(double L, int which);
    void Estendi(double L);
    void Riduci(double L, int which);
    void Accorcia(double L);
    cPointR GetPointAt(double s, int normalised) const;
    cPointR IncrementaAscissa(const cPointR& p, double ds, double* s = nullptr) const;
    int GetFirst(cPointR a, cPointR b, double* sa = nullptr, double* sb = nullptr) const;
    void DividiLati(double step, int rounding = 0, int minPieces = 0, int type = 0,
                    const double* minLength = nullptr);
    void Inverti();
    // Parallel polyline at signed distance d (left of the direction of travel when positive).
    cPolilinea operator||(double d) const;

    // ============================================================ drawing
    void Disegna(VS_Dxf* s, double scale, TPen* pen = nullptr, TBrush* brush = nullptr);
    void Disegna(VS_Dxf* s, double sx, double sy, cPointR offset);
    void Disegna(VS_Dxf* s, double sx, double sy, cPointR offset, TPen* pen, TBrush* brush);
    void Disegna(VS_Dxf* s, double scale, double z, TPen* pen, TBrush* brush);
    void Disegna2(VS_Dxf* s, double scale);
    int DisegnaVertici(VS_Dxf* s, double scale, double half, int circles, TPen* pen = nullptr,
                       TBrush* brush = nullptr);
    void DisegnaVertici3D(VS_Dxf* s, double scale, double half, double z, TPen* pen = nullptr,
                          TBrush* brush = nullptr);
    void SegnaVertice(VS_Dxf* s, double scale, double half, int i, int red, double z,
                      TColor* colour = nullptr);
    void DrawVertice(VS_Dxf* s, int i, double scale);
    void NumeraLati(VS_Dxf* s, double scale, const int* labels = nullptr);
    void QuotaVertici(VS_Dxf* s, double scale, int mode, cPointR offset);

    // ============================================================ intersections and comparisons
    LPointR Intersezione(const cPolilinea& o) const;
    int EsisteIntersezione(const cPolilinea& o) const;
    int AddPuntiIntersezione(cPolilinea& o, int mode);
    LPointR IntersezionePoligono(const cPoligono& pol) const;
    LPointR IntersezioneLati(Lista<TPoint>* pairs = nullptr) const;
    int IntersecaSpezzaLati();
    int IntersezioneSegmento(cSegmento s, cPointR* x, int* side) const;
    int IntersezioneSegmentoSuPolilinea(cSegmento s, cPointR* x, int* side) const;
    LPointR IntersezioniSegmento(const cSegmento& s, Lista<int>* sides = nullptr) const;
    LPointR IntersezioneRetta(cPointR p1, cPointR p2, int prolong, Lista<int>* sides = nullptr) const;
    int IntersezioneSegmentoPolilinea(cSegmento s, cPointR* x, int* side, int mode) const;
    int LatoEsiste(cPointR a, cPointR b) const;
    int LatoEsiste(cSegmento s) const;
    int LatiUguali(const cPolilinea& o, Lista<TPoint>* pairs = nullptr) const;
    cPolilinea PuntiCoincidenti(const cPolilinea& o) const;
    int PuntiUguali(const cPolilinea& o) const;
    int LatoContiene(cPointR p, int* vertex = nullptr) const;
    int Contiene(const cSegmento& s) const;
    int Contiene(const cPolilinea& o) const;

    // ============================================================ cutting and derived polygons
    void Taglia(cPointR p1, cPointR p2, int prolong);
    void Taglia(const cPolilinea& o);
    void Taglia(const cPointR& p, int flag);
    cPoligono GetVolumeTagliato(cPointR p) const;
    cPoligono ToPoligono(int ccw) const;
    cPoligono GetPoligono(const cPolilinea& o) const;
    int TraslaLato(int i, double dx, double dy, const cPolilinea* limit = nullptr);
    int EliminaLato(int i, const cSegmento* s, cPolilinea& rest);

    // ============================================================ joining
    // 4 first-last, 3 first-first, 2 last-last, 1 last-first, 0 not joined.
    int Consecutive(const cPolilinea& o) const;
    int Unisci(const cPolilinea& o);

private:
    struct IndicePunti;

    // Summary of the points for the ordinate lookups.
    struct RiassuntoX {
        bool valido = false;
        bool decrescente = false;   // some side runs towards smaller x at 1/10000
        int8_t monotona = 0;        // 1 x never decreases, -1 never increases (exactly), 0 neither
        int32_t imin = 0;           // first point with the smallest x
        int32_t imax = 0;           // first point with the largest x
        int32_t verticali = 0;      // sides of length >= 1e-10 with |unit x| < 1e-4
    };

    std::vector<cPointR> punti_;
    int32_t selezionato_ = 0;
    mutable RiassuntoX riassunto_;
    std::unique_ptr<IndicePunti> indice_;
    int32_t appendiSenzaIndice_ = 0;   // Add scans since the index was last valid

    // Drops the lookup caches: every change of the points goes through here.
    void Modificato()
    {
        riassunto_.valido = false;
        appendiSenzaIndice_ = 0;
        IndiceNonValido();
    }
    void IndiceNonValido();
    // Appends without any check, keeping the coincidence index.
    void Appendi(const cPointR& p);
    // True when a point coincides with p (the result of a full scan).
    bool Coincide(const cPointR& p);
    const RiassuntoX& Riassunto() const;
    double OrdinataNewScansione(const cPointR& p, int lo, int hi, Lista<int>* sides) const;
    int InserisciSuLato(cPointR p, int* index, const double* tol, int check, bool carry);
};

// ================================================================ polyline arrays
// Arrays of polylines whose length the caller keeps; new entries are empty polylines.

// The chain grown from list[0] by joining every polyline of the n that meets it end to end;
// *tutti (when given) 1 when every polyline was joined. The list is not changed.
cPolilinea Unisci(const cPolilinea* lista, int n, int* tutti = nullptr);
// Every polyline made to run towards increasing x, then the list sorted by the x of the first
// points; 1 when the order changed.
int OrdinaPolilinee(int n, cPolilinea* lista);
std::vector<cPolilinea> VectorPolilinea(int n);
// Resizes to n entries (n = 0 empties the array); new entries are empty polylines.
void ReallocVectorPolilinea(std::vector<cPolilinea>& v, int n, int vecchio);
void FreeVPolilinee(std::vector<cPolilinea>& v, int n);
// Adds p (simplified and possibly reversed in place) to the first n entries: an entry that holds
// p keeps it, an entry that p holds becomes p, an entry that meets p at an end is joined to it,
// otherwise p becomes entry n (the array grows when needed). Returns the new count.
int AggiornaElencoPolilinee(int n, std::vector<cPolilinea>& lista, cPolilinea& p);
