#pragma once
// Free functions on raw arrays of 2D points (a pointer and a count kept by the caller; nothing
// here takes ownership): the local frame of a directed side, distances, extents and extremes;
// lines, sides, segment crossings and vertex angles; closed rings (area, section properties,
// orientation, reflex vertices, points on the outline).
//
// A ring is n points without a repeated closing point; side i runs from p[i] to p[(i+1) mod n].
// y grows upwards, angles run counter-clockwise, "left" of a directed side is the positive
// local ordinate.

#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "platform/U_TPoint.h"

#include <cmath>
#include <vector>

class TVSRect;
class cRegione;

// ================================================================ local frame of a side
// Frame of the directed side A->B: origin A, x along A->B, y turned 90 degrees counter-clockwise.
// A zero-length side has no direction: its frame is the global axes moved to A (a translation),
// so both conversions stay defined and inverse to each other.
namespace geopunti_detail {
inline void Versore(const cPointR& A, const cPointR& B, double& ux, double& uy)
{
    const double ex = B.x - A.x;
    const double ey = B.y - A.y;
    const double len = std::sqrt(ex * ex + ey * ey);
    ux = len > 0.0 ? ex / len : 1.0;
    uy = len > 0.0 ? ey / len : 0.0;
}
// The turn from side vector a to side vector b is clockwise (a reflex vertex of a
// counter-clockwise ring): the cross product times 1e6 below -0.5, decided in double so that
// long sides cannot overflow; beyond the 32-bit range the cross product must also exceed a
// relative 1e-15 of |a| |b|.
bool SvoltaOraria(cPointR a, cPointR b);
}  // namespace geopunti_detail

// Local coordinates of P: (abscissa along A->B, ordinate positive to the left).
inline cPointR GlobaleToLocale(cPointR A, cPointR B, cPointR P)
{
    double ux, uy;
    geopunti_detail::Versore(A, B, ux, uy);
    const double dx = P.x - A.x;
    const double dy = P.y - A.y;
    return cPointR(dx * ux + dy * uy, ux * dy - uy * dx);
}

// The global point whose local coordinates in the frame of A->B are L.
inline cPointR LocaleToGlobale(cPointR A, cPointR B, cPointR L)
{
    double ux, uy;
    geopunti_detail::Versore(A, B, ux, uy);
    return cPointR(A.x + L.x * ux - L.y * uy, A.y + L.x * uy + L.y * ux);
}

// Integer forms: computed in doubles, each coordinate rounded half up. false (out untouched)
// when A and B are the same point.
bool GlobaleToLocale(TPoint A, TPoint B, TPoint P, TPoint* out);
bool LocaleToGlobale(TPoint A, TPoint B, TPoint L, TPoint* out);

// ================================================================ quadrilateral element
// Corners c[0..3] at the local corners (-1,-1), (1,-1), (1,1), (-1,1).
cPointR LocalToGlobal(const cPointR* c, double xi, double eta);
// Distance between the element's centre and its point at local (0, eta).
double Distanza(const cPointR* c, double eta);
// Shape functions of a 4-, 8- or 9-node quadrilateral at local p = (xi, eta), written to N
// (room for at least 8 values, 9 for nodes = 9). Bit k of mask (k = 4..8) marks node k absent.
void FunzioniFormaQ(cPointR p, double* N, int nodes, int mask);

// ================================================================ distances
double Dist(const cPointR* a, const cPointR* b);
// The distance rounded half up to an integer.
int iDist(TPoint a, TPoint b);
int iDist(const TPoint* a, const TPoint* b);

// ================================================================ bulk conversions
// The x (which = 0) or y (which != 0) coordinates of n integer points.
std::vector<int> IntTPoint(const TPoint* p, int n, int which);
void VRealToInt(int n, const cPointR* src, TPoint* dst, double scale);
void VIntToReal(int n, cPointR* dst, const TPoint* src);
void TraslaVettore(cPointR* p, int n, double dx, double dy);
void TraslaVettore(TPoint* p, int n, int dx, int dy);
void VectorMultiply(cPointR* p, int n, double s);

// Constant arrays (true when n <= 1); doubles within 1e-5 of the first value.
bool VCostante(const double* v, int n);
bool VCostante(const bool* v, int n);
bool VCostante(const int* v, int n);

// ================================================================ extremes and boxes
// Largest (smallest) x (which = 0) or y (which != 0); -1e20 (1e20) when n <= 0.
double MaxVett(const cPointR* p, int n, int which);
double MinVett(const cPointR* p, int n, int which);
// Size of the bounding box; (-2e20, -2e20) when n <= 0.
cPointR EstensioneVett(int n, const cPointR* p);
// Bounding box corners and size; every output may be null. n = 0 gives (0, 0) corners.
void EstremiVett(int n, const cPointR* p, cPointR* pmin, cPointR* pmax, double* w = nullptr,
                 double* h = nullptr);
double MaxDX(int n, const cPointR* p);
double MaxDY(int n, const cPointR* p);
void EstremiVett(int n, const TPoint* p, TPoint* pmin, TPoint* pmax, int* w = nullptr,
                 int* h = nullptr);
// Extremes in the frame of A->B: pmin and pmax the extreme projections on the line AB, ymin and
// ymax the extreme local ordinates. n = 0 gives zeros.
void EstremiVettLoc(int n, const cPointR* p, cPointR A, cPointR B, cPointR* pmin, cPointR* pmax,
                    double* ymin, double* ymax);
// Minimum and maximum of n ints (n <= 0 leaves lo and hi unchanged).
void MinMaxVett(int n, const int* v, int& lo, int& hi);
// Indices of the first minimum and first maximum; 0 when n <= 1; outputs may be null.
void IndexMinMaxVett(int n, const int* v, int* imin, int* imax);
// Minimum and maximum of n doubles with the indices of the first of each (outputs may be null);
// returns the index of the minimum, or -1 (nothing written) when n <= 0.
int MinMaxVettR(int n, const double* v, double& lo, double& hi, int* imin = nullptr,
                int* imax = nullptr);
// (minimum, maximum) of the double found offset bytes into each of n records stride bytes
// apart; (0, 0) when n = 0 or rec is null, (1e20, -1e20) when n < 0.
cPointR MinMaxVett(int n, const void* rec, int stride, int, int offset);

// Records that carry a cPointR at byte offset offset, n records stride bytes apart.
// Index of the record nearest to P (the first of equal distances); -1 when rec is null or n <= 0.
int GetEntita(cPointR P, const void* rec, int n, int stride, int offset);
// True when some record's point lies closer than 0.001 to P.
bool Esiste(cPointR P, const void* rec, int n, int stride, int offset);

// ================================================================ lines and sides
// Signed distance of P from the line A->B, positive on the left; 0 below ZERO.
double OrdinataSulLato(cPointR A, cPointR B, cPointR P);
// The same on integer points, without the snap; -1 when A equals B.
double OrdinataSulLato(TPoint A, TPoint B, TPoint P);
// Abscissa of the projection of P along A->B from A; -1 when A equals B.
double AscissaLocale(cPointR A, cPointR B, cPointR P);
// P on the segment AB, tolerance ZERO (a zero-length side holds only its own point).
bool PuntoSuLato(cPointR A, cPointR B, cPointR P);
// Distance of P from the line AB when the foot of P falls on AB (abscissa within [0, |AB|],
// ends snapped at 1e-10); -1 when it falls outside or A equals B.
double DistanzaSulLato(cPointR A, cPointR B, cPointR P);
// P on the segment AB: offset below 1e-6, abscissa within [0, |AB|] (ends snapped at 1e-10).
bool PuntoSuSegmento(cPointR A, cPointR B, cPointR P);
// Distance of P from the line AB; *within (when given): the foot falls on AB at 1/1000.
double DistanzaPuntoSegmento(cPointR P, cPointR A, cPointR B, bool* within);
// 1 when P is within 1e-6 of A, 2 when within 1e-6 of B, else 0.
int EstremoSegmento(cPointR A, cPointR B, cPointR P);
// Index of the side p[i]->p[i+1] of the open chain whose line is nearest to P (zero-length
// sides skipped); -1 when n < 2. *end (when given): 1 at p[i], 2 at p[i+1], else 0.
int GetLato(const cPointR* p, int n, cPointR P, int* end = nullptr);

// The side shifted by d to its left (d < 0: right).
void RettaParallela(cPointR A, cPointR B, double d, cPointR* A2, cPointR* B2);
// The perpendicular from P to the line AB: F its foot, G one unit to the left of F.
void RettaOrtogonale(cPointR A, cPointR B, cPointR P, cPointR* F, cPointR* G);
// 0 no direction, 1 horizontal (angle 0), 2 vertical (angle pi/2), 3 other (angle from atan).
int DirezioneLato(cPointR A, cPointR B, double* angle);
int DirezioneLato(TPoint A, TPoint B, double* angle);
// Point of the line AB at abscissa *x or ordinate *y (y wins); (0, 0) when parallel or neither.
cPointR VRetta(cPointR A, cPointR B, const double* x, const double* y);

// ================================================================ intersections
// Crossing of the lines AB and CD in *P and 1; 0 (P untouched) when |den| < 1e-6.
int IntersezioneRette(cPointR A, cPointR B, cPointR C, cPointR D, cPointR* P);
// The same with the parallel test |den| < ZERO.
int IntersezioneRette(const cPointR* A, const cPointR* B, const cPointR* C, const cPointR* D,
                      cPointR* P);
// Crossing of the lines in *P and a code: 0 parallel (P untouched) or on neither segment;
// bit 1 on AB (abscissa at 1/1000); bit 2 on CD (distances at a relative 5e-9); 3 on both.
int IntersezioneSegmenti(cPointR A, cPointR B, cPointR C, cPointR D, cPointR* P);

// ================================================================ angles and arrows
// Angle at B from B->C counter-clockwise to B->A, in [0, 2 pi).
double Angolo(cPointR A, cPointR B, cPointR C);
// Direction angle in [0, 2 pi) of the unit vector with sine s and cosine c.
double Angolo(double s, double c);
// Direction of A->B in tenths of a degree with the sign reversed, for text orientation.
int GetAngolo(cPointR A, cPointR B, int& along);
// Five points of an arrow of length len from S turned clockwise by a (out: room for 5).
void CostruisciFreccia(cPointR* out, cPointR S, double len, double a);
// Five integer points of an arrow from A to B (out: room for 5).
void CostruisciFreccia(TPoint A, TPoint B, TPoint* out);

// ================================================================ rings
// Section properties of one or more rings. Only area, the second moments about the centroid,
// the first moments about the origin and the centroid are computed; the other values stay 0.
struct cCaratteristicheSezione {
    double area = 0.0;
    double riservato1 = 0.0;
    double Jxx = 0.0;   // integral of x^2 dA about the centroid
    double Jyy = 0.0;   // integral of y^2 dA about the centroid
    double Jxy = 0.0;   // integral of xy dA about the centroid
    double riservati2[10] = {};
    double Sx = 0.0;    // integral of x dA about the origin
    double Sy = 0.0;    // integral of y dA about the origin
    double riservati3[8] = {};
    cPointR baricentro;
};

// Signed area (counter-clockwise positive); c (when given) the centroid, (0, 0) for area 0.
double Area(const cPointR* p, int n, cPointR* c = nullptr);
// Area and centroid as Area, then (Jxx, Jyy, Jxy) about the centroid; *a the area when given.
cPoint3D MomentiBaricentro(const cPointR* p, int n, cPointR* c, double* a = nullptr);
// Properties of nc rings together (ring k has counts[k] points; counts <= 0 skipped).
cCaratteristicheSezione Area(int nc, const cPointR* const* rings, const int* counts);
// Properties of a region's polygons taken together: the first as the outer ring, the others as
// holes, which count clockwise (subtracting) whatever their stored orientation. The int is not
// read. Defined with the regions.
cCaratteristicheSezione Area(const cRegione& r, int);
// The same properties in the frame with origin O and x axis at deg degrees: *c the centroid,
// *s the first moments, *ixy the product moment about the centroid; returns the area.
double GetCaratteristicheSezione(cPointR O, double deg, int nc, const cPointR* const* rings,
                                 const int* counts, cPointR* c, cPointR* s, double* ixy);

// Reverses a ring in place keeping the first point first.
void OrarioToAntiorario(cPointR* p, int n);
void OrarioToAntiorario(cPoint3D* p, int n);
void OrarioToAntiorario(TPoint* p, int n);
// Full reversal into another array: dst[i] = src[n-1-i].
void OrarioToAntiorario(const cPointR* src, cPointR* dst, int n);
// Turns every point clockwise by a radians about c (about p[0] when c is null).
void RuotaPoligono(int n, cPointR* p, double a, const cPointR* c = nullptr);

// Number of reflex vertices of a counter-clockwise ring; their indices go to idx (room for n).
int GetConcavita(const cPointR* p, int n, int* idx = nullptr);
// Vertex i of a counter-clockwise ring is reflex.
bool PuntoConcavita(const cPointR* p, int n, int i);
// Two sides that share no vertex cross each other.
bool IntersezioneLatiPoligono(const cPointR* p, int n);
// Index of the first longest side; its length in *longest (-1 when n < 1), the shortest side's
// in *shortest (1e10 when n < 1); -1 when n < 1.
int LatoPoligonoMax(const cPointR* p, int n, double* longest = nullptr,
                    double* shortest = nullptr);

// Where P lies on the outline: a vertex index (*atVertex = 1) or the index of the side that
// holds it (*atVertex = 0); -1 when on no side. Tolerance 1e-5.
int PuntoContorno(cPointR P, const cPointR* p, int n, int* atVertex = nullptr);
// Inserts P into the outline after the side that holds it; returns the new count (the old one
// when P is at a vertex or off the outline).
int AggiungiPuntoContorno(cPointR P, std::vector<cPointR>& p);

// ================================================================ cutting and clipping rings
// The cutting line through A and B is directed from A to B; "left" is its positive ordinate.
// The results are written into out (replaced, grown as needed: a cut of a ring of n points gives
// up to 2n points, a strip more) and their count is returned.

// The part of the ring on the left of the line A->B (vertices on the line kept); a side whose
// ends lie strictly on opposite sides adds its crossing.
int DividiPoligono(int n, const cPointR* p, cPointR A, cPointR B, std::vector<cPointR>& out);
// The same cut, a crossing being added where the line meets a side within the side (a vertex
// lying on the line is not added twice); with exactly two crossings next to each other in the
// result, it is turned so that they are its last and first points (the cut is the closing side).
int DividiPoligono2(int n, const cPointR* p, cPointR A, cPointR B, std::vector<cPointR>& out);
// DividiPoligono2 on integer points, written back rounded.
int DividiPoligonoInt(int n, const TPoint* p, cPointR A, cPointR B, std::vector<TPoint>& out);
// Signed area of the part kept by DividiPoligono; its centroid into *c when given.
double GetAreaPoligono(int n, const cPointR* p, cPointR A, cPointR B, cPointR* c = nullptr);
// The part of the ring in the vertical strip x1 <= x <= x2 (horizontal: y1 <= y <= y2); 0 when
// fewer than 2 points survive the first cut. With a, its area (and with c its centroid).
int GetStrisciaPoligono(int n, const cPointR* p, double x1, double x2, std::vector<cPointR>& out,
                        double* a = nullptr, cPointR* c = nullptr);
int GetStrisciaPoligonoH(int n, const cPointR* p, double y1, double y2, std::vector<cPointR>& out,
                         double* a = nullptr, cPointR* c = nullptr);
// The part of the ring inside the (unturned) rectangle.
int IntersezioneRettangoloPoligono(const TVSRect* r, int n, const cPointR* p, std::vector<cPointR>& out);
// The common part of two rectangles into out (corners and edges, not normalised); true when it
// has positive width and height.
bool IntersezioneRettangoli(const TVSRect* a, const TVSRect* b, TVSRect* out);

// Where AB meets the ring, at most one point per side, in side order: mode 0 AB as a whole
// line, 1 as a segment. out and side (the side, or vertex, index per point) may be null.
int IntersezionePoligono(cPointR A, cPointR B, const cPointR* p, int n, std::vector<cPointR>* out,
                         std::vector<int>* side, int mode);
// The first side of the chain that the line AB crosses within the side: *out and 1; 0 when
// none. extend 0: sides 0..n-1, the last closing the chain; extend 1: sides 0..n-2, the last of
// them taken as a whole line. 0 when extend >= n.
int IntersezionePolilinea(cPointR A, cPointR B, const cPointR* p, int n, cPointR* out, int extend);
// Clips the segment AB to the polygon (A and B replaced by the ends of the part inside); false
// when no part lies inside.
bool IntersezioneRettaPoligono(cPointR& A, cPointR& B, const cPointR* p, int n);
// The chord of the polygon along the line (mode 0) or segment (mode 1) AB: its ends and the
// sides on which they lie (-1 when none); merge joins crossings closer than 0.001. false when
// no stretch of AB lies inside.
bool GetCorda(cPointR A, cPointR B, const cPointR* p, int n, cPointR* C1, cPointR* C2, int* s1, int* s2,
              int mode, int merge);
// Inserts every crossing of a side of ring a with a side of ring b into both rings (the values
// va and vb, when given, one per vertex, grown in step: a new vertex takes the value of the
// vertex before it). Returns the number of crossings that changed a ring.
int IntersezionePoligoni(int& na, std::vector<cPointR>& pa, int& nb, std::vector<cPointR>& pb,
                         std::vector<double>* va = nullptr, std::vector<double>* vb = nullptr);
// Ring a minus ring b where they overlap along one stretch (both counter-clockwise); ring a
// unchanged when they share fewer than two vertices after the crossings are inserted. Returns
// the new na.
int SottrazionePoligoni(int& na, std::vector<cPointR>& pa, int& nb, std::vector<cPointR>& pb);
