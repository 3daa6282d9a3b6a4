#pragma once
// cSegmento3D: the straight segment between two 3D points (contour-line pieces, sides of 3D
// polygons, axes of prisms). A plain value type without invariant: P1 may equal P2.

#include "geometry/U_Lista.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "geometry/U_Segmento.h"

#include <utility>
#include <vector>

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

private:
    int SuSegmento(const cPoint3D& Q, bool strict) const;
};

void Swap(cSegmento3D& a, cSegmento3D& b);
// n zeroed segments.
std::vector<cSegmento3D> VectorSeg3D(int n);
std::vector<cSegmento> VectorSeg(int n);
