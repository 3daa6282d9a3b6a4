#pragma once
// cSegmento3D: the straight segment between two 3D points (contour-line pieces, sides of 3D
// polygons, axes of prisms). A plain value type without invariant: P1 may equal P2.

#include "geometry/U_Lista.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "geometry/U_Segmento.h"

#include <utility>
#include <vector>

class Matrice;
class cPiano;
class cSistemaRif;

class cSegmento3D {
public:
    cPoint3D P1;   // start
    cPoint3D P2;   // end

    cSegmento3D() = default;
    cSegmento3D(cPoint3D a, cPoint3D b) : P1(a), P2(b) {}
    // From P, t units along the direction v (v need not be a unit vector).
    cSegmento3D(cPoint3D P, double t, cPoint3D v) : P1(P), P2(P + v * t) {}

    // P1 for 0, P2 for 1; any other index is reported ("Errore indici segmento 3") and gives P1.
    cPoint3D& operator[](int i);
    const cPoint3D& operator[](int i) const;
    // P1 + t (P2 - P1).
    cPoint3D operator[](double t) const { return P1 + (P2 - P1) * t; }
    cPoint3D operator[](double t) { return std::as_const(*this)[t]; }
    cPoint3D PMedio() const { return (*this)[0.5]; }
    void Swap();

    // ------------------------------------------------------------ measures and directions
    double Norm() const { return (P2 - P1).Norm(); }
    cPoint3D Vers() const { return (P2 - P1).Vers(); }
    // (horizontal length / L, dz / L): cosine and sine of the elevation.
    cPointR VersPV() const;
    double dX() const { return P2.x - P1.x; }
    double dY() const { return P2.y - P1.y; }
    double dZ() const { return P2.z - P1.z; }
    cPoint3D PMin() const { return P1 << P2; }
    cPoint3D PMax() const { return P1 >> P2; }
    int IsNull() const { return Norm() < 1e-6 ? 1 : 0; }
    // Angle from the +z axis and plan azimuth of the direction, in degrees.
    void GetAlfaTeta(double& alfa, double& teta) const;
    // Unit vector perpendicular to the segment in its vertical plane.
    cPoint3D OrthoPV() const;
    // Horizontal unit normal.
    cPoint3D OrthoPH() const;

    // ------------------------------------------------------------ point tests and distances
    // Q on the closed segment (ends included, about 5e-10 L beyond the end still on).
    int operator>(const cPoint3D& Q) const;
    // Q strictly inside.
    int operator>>(const cPoint3D& Q) const;
    // Abscissa of Q along the segment from P1, and distance of Q from the line.
    double AscissaLocale(const cPoint3D& Q) const;
    double OrdinataLocale(const cPoint3D& Q) const;
    cPointR ToLocale(const cPoint3D& Q) const { return cPointR(AscissaLocale(Q), OrdinataLocale(Q)); }
    // Distance from the line when the foot falls on the segment, 1e30 outside, 0 at an end.
    double dInt(const cPoint3D& Q) const;
    // The foot of Q falls on the segment within tol, whatever its distance.
    int XCont(const cPoint3D& Q, double tol) const;
    // XCont, and the distance from the line at most tol.
    int Contiene(const cPoint3D& Q, double tol) const;
    // Q inside the box of the ends (inclusive when incl is non-zero).
    int PtInRange(const cPoint3D& Q, int incl) const;
    int PtOutOfRange(const cPoint3D& Q, int incl) const { return PtInRange(Q, incl) ? 0 : 1; }
    // Height of the line above the plan point p; a segment without plan extent is reported
    // ("Errore ordinata segmento") and gives 1e10.
    double Ordinata(cPointR p) const;
    // Splits the points into those on the segment and the others (either list may be null);
    // 1 all on, 2 some, 0 none or empty.
    int PuntiContenuti(const Lista<cPoint3D>& pts, Lista<cPoint3D>* on, Lista<cPoint3D>* off) const;

    // ------------------------------------------------------------ relations
    // Starts and ends each within 1e-6.
    bool operator==(const cSegmento3D& o) const;
    // Ends within 1e-6 in the same or in reverse order.
    int operator&&(const cSegmento3D& o) const;
    // 0 not parallel; +1 same direction, -1 opposite.
    int operator||(const cSegmento3D& o) const;
    // Ends of o on this segment (closed test): 1 both, 2 one, 0 none.
    int operator>(const cSegmento3D& o) const;
    // Ends of o strictly inside: 1 both; one: 2 when parallel, else 0; none: 0.
    int operator>>(const cSegmento3D& o) const;
    // Either end of o has its foot on this segment (tolerance 1e-5).
    int XCont(const cSegmento3D& o, double = 0.0) const;
    // XCont either way round.
    int XContR(const cSegmento3D& o, double = 0.0) const;
    // How the two join: 1 o continues this, -1 this continues o, 2 common start, -2 common end,
    // 0 not joined (or running back over each other).
    int Consecutivi(const cSegmento3D& o) const;
    // 1 when not joined and one box lies wholly beyond the other in all three coordinates.
    int Esterni(const cSegmento3D& o) const;
    // The two lie on one line.
    int Allineato(const cSegmento3D& o) const;
    // A point shared by the two segments in X and 1; 0 with X = (1e20, 1e20, 1e20).
    int PuntoComune(const cSegmento3D& o, cPoint3D& X) const;

    // ------------------------------------------------------------ edits and derived segments
    // Move P2 along the line to the given x (y, z); nothing changes when the line keeps it.
    void SetX(double v);
    void SetY(double v);
    void SetZ(double v);
    // Move P2 along the line over the plan point p.
    void SetPointR(cPointR p);
    // Extends backwards by a and forwards by b.
    void Prolunga(double a, double b);
    cSegmento3D Per(double f) const { return cSegmento3D(P1 * f, P2 * f); }
    // n points equally spaced from P1 to P2 inclusive (n = 1: P1; n <= 0: none).
    std::vector<cPoint3D> Dividi(int n) const;
    // n = max(round(L / step), 2) pieces (in n); their n + 1 points.
    std::vector<cPoint3D> Dividi(double step, int& n) const;
    cSegmento ToSeg2D() const;
    cSegmento InPianta() const { return ToSeg2D(); }
    // The 2D segment of the points (x, z).
    cSegmento ToXZ() const;

    // ------------------------------------------------------------ planes, crossings and frames
    // The two segments lie in one plane; *kind (when given) 0 horizontal, 1 vertical, 2 other,
    // -1 when they do not.
    int Complanare(const cSegmento3D& o, int* kind) const;
    // The same; Q receives the third point of the common plane.
    int Complanare(const cSegmento3D& o, cPoint3D& Q) const;
    // Crossing of the two lines when coplanar and not parallel; (1e20, 1e20, 1e20) otherwise.
    cPoint3D operator*(const cSegmento3D& o) const;
    // operator*'s point into *X; 0 when missing, else 3 on both, 1 on this only, 2 on o only,
    // 0 on neither.
    int Intersect(const cSegmento3D& o, cPoint3D* X) const;
    // Where the two lines meet (*X) with 3 on both segments, 1 this only, 2 o only, 0 on their
    // lines only; for lines that miss each other 0, *X the midpoint of the two nearest points
    // found, which go to *Y (on this line) and *Z (on o's) when given; 0 for parallel lines.
    int Intersezione(const cSegmento3D& o, cPoint3D* X, cPoint3D* Y = nullptr, cPoint3D* Z = nullptr) const;
    // The segment's frame, turned by angle degrees about e1: e1 along the segment, e2 in its
    // vertical plane pointing up (for a nearly vertical segment see SistemaLocaleSubV), e3 =
    // e1 x e2.
    void SistemaLocale(cPoint3D& e1, cPoint3D& e2, cPoint3D& e3, double angle) const;
    // e2 and e3 for a nearly vertical unit direction v.
    void SistemaLocaleSubV(const cPoint3D& v, cPoint3D& e2, cPoint3D& e3) const;
    // The rows e1, e2, e3 of the frame at the angle, as a plain matrix and as a Matrice (the
    // latter defined with the matrices). The int is not read.
    std::vector<std::vector<double>> MatriceRotazione(double angle, int) const;
    Matrice GetMatriceRotazione(double angle, int) const;
    // The dot products of the segment's axes (angle 0 unless given) with the frame's axes.
    Matrice GetMatriceRotazione(const cSistemaRif* R, double angle = 0.0) const;
    // Points and vectors into and out of the segment's frame at the angle (origin P1).
    cPoint3D ToCLocale(cPoint3D Q, double angle) const;
    cPoint3D ToCGlobale(cPoint3D q, double angle) const;
    cPoint3D ToLocale(cPoint3D v, double angle) const;
    cPoint3D ToGlobale(cPoint3D v, double angle) const;
    // A segment from P1 of the same length turned by a radians in the plane of e1 and e2.
    cSegmento3D RuotaIntorno(double a) const;
    // The start moved to the crossing with the first plane and the end to the crossing with the
    // second, each only when it lies on the segment as it was.
    void Trim(const cPiano& primo, const cPiano& secondo);
    // The ends' in-plane coordinates as a 2D segment, and the ends read as in-plane coordinates.
    cSegmento ToPiano(const cPiano& piano) const;
    cSegmento3D ToGlobale(const cPiano& piano) const;

private:
    int SuSegmento(const cPoint3D& Q, bool strict) const;
};

void Swap(cSegmento3D& a, cSegmento3D& b);
// n zeroed segments.
std::vector<cSegmento3D> VectorSeg3D(int n);
std::vector<cSegmento> VectorSeg(int n);
