#pragma once
// cSegmento: the straight segment between two 2D points, the side type of profiles, polylines
// and polygons and the working object of the 2D trajectory engine. A plain value type without
// invariant: P1 may equal P2 (a null segment).

#include "geometry/U_LPointR.h"
#include "geometry/U_PointR.h"
#include "platform/U_TPoint.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class Matrice;
class VS_Dxf;
class cPiano;
class cPolilinea;
class cSegmento3D;

// Limit angle (degrees) of the steep-side classification; kept for its callers, no member of the
// segment reads it.
extern double LIMITE_VERTICALITA;
void SetLimiteVerticalitaSegmenti(double v);

class cSegmento {
public:
    cPointR P1;   // start
    cPointR P2;   // end

    cSegmento() = default;
    cSegmento(cPointR a, cPointR b) : P1(a), P2(b) {}
    cSegmento(TPoint a, TPoint b) : P1(a), P2(b) {}
    // From p, length units along the direction angle (radians, counter-clockwise from +x).
    cSegmento(cPointR p, double length, double angle);

    // P1 for 0, P2 for 1; any other index is reported ("Errore indici segmento") and gives P1.
    cPointR& operator[](int i);
    const cPointR& operator[](int i) const;
    // P1 + t (P2 - P1), t not clamped; P1 for a segment shorter than 1e-10.
    cPointR operator[](double t) const;
    cPointR operator[](double t) { return std::as_const(*this)[t]; }
    cPointR PMedio() const { return (*this)[0.5]; }

    // ------------------------------------------------------------ measures
    double Norm() const;
    double Length() const { return Norm(); }
    double dX() const { return P2.x - P1.x; }
    double dY() const { return P2.y - P1.y; }
    cPointR Dim() const { return P2 - P1; }
    cPointR Vers() const { return Dim().Vers(); }
    // Unit right-hand normal (dy, -dx) / L.
    cPointR Ortho() const { return Dim().Ortho(); }
    int IsNull() const { return Norm() < 1e-6 ? 1 : 0; }
    // Direction angle in [0, 2 pi).
    double Alpha() const;
    // y = m x + q; returns 1, or 0 for a vertical segment (m = 1e99, q = the line's x).
    int EquazioneRetta(double& m, double& q) const;
    // dy / dx, or 1e20 with the sign of dy when |dx| <= 1e-12.
    double CoefficienteAngolare() const;

    // ------------------------------------------------------------ in-place moves
    // Shifts by s to the left of the direction (s < 0: to the right).
    cSegmento& Trasla(double s);
    // Moves P1 back by a and P2 forward by b along the direction (negative values shorten).
    cSegmento& Prolunga(double a, double b);
    // Rotates both ends about c by deg degrees, counter-clockwise.
    cSegmento& Ruota(cPointR c, double deg);

    // ------------------------------------------------------------ tests against a point
    // p on the closed segment: offset within 1e-6, abscissa in (-1e-6, L + 1e-6).
    int operator>(const cPointR& p) const;
    // p strictly inside: the ends (start within 1e-8, end within 1e-10) are excluded.
    int operator>>(const cPointR& p) const;
    // The foot of p falls on the segment (abscissa tolerance 1e-4), whatever p's distance.
    int XCont(const cPointR& p) const;
    // Distance of p from the line when XCont(p), else 1e30.
    double dInt(cPointR p) const;
    // Signed distance of p from the line, positive on the left (0 below 1e-9).
    double operator||(const cPointR& p) const;
    // Local coordinates of p: (abscissa from P1, signed offset positive on the left).
    cPointR operator|(const cPointR& p) const;
    // p within the extent along the dominant axis widened by tol; *offset (when given) the
    // offset of p across that axis.
    int InSegmento(const cPointR& p, double* offset, double tol) const;
    // v within the closed range of the ends' y (axis = 1) or x (any other axis).
    int ContieneXY(double v, int axis) const;

    // ------------------------------------------------------------ projection
    // Foot of the perpendicular from p on the line (not clamped).
    cPointR Proiezione(cPointR p) const;
    // Point of the line at ordinate y (or P1.y + y when relative); P1 when nearly horizontal.
    cPointR PointAtY(double y, int relative = 0) const;
    // Point of the line at abscissa x (or P1.x + x when relative); P1 when nearly vertical.
    cPointR PointAtX(double x, int relative = 0) const;
    // PointAtY(p.y) when steeper than 45 degrees (*alongY = 1), else PointAtX(p.x) (*alongY = 0).
    cPointR ProiettaDir(const cPointR& p, int* alongY = nullptr) const;

    // ------------------------------------------------------------ relations
    // s lies on the same line (either orientation).
    int Allineato(const cSegmento& s) const;
    // Crossing of the two lines; (1e20, 1e20) when parallel.
    cPointR operator*(const cSegmento& s) const;
    // The code of IntersezioneSegmenti (bit 1 on this segment, bit 2 on s, 0 parallel); the
    // crossing goes to *point when given ((0, 0) for parallel lines).
    int Intersect(const cSegmento& s, cPointR* point) const;

    // ------------------------------------------------------------ drawing
    void Disegna(VS_Dxf* surface, double scale) const;

    // ============================================================ derived segments
    // e2 below is the left-hand unit normal (-u.y, u.x) of the unit direction u.
    cSegmento Inverso() const { return cSegmento(P2, P1); }
    void Swap() { std::swap(P1, P2); }
    // A copy extended by a before P1 and by b beyond P2 (as Prolunga).
    cSegmento SegProlungato(double a, double b) const;
    // Unit segments: from P1 along u; ending at P2 along u; from P1 (P2) along Ortho().
    cSegmento VersIJ() const;
    cSegmento VersJI() const;
    cSegmento OrthoI() const;
    cSegmento OrthoJ() const;
    // Perpendicular bisector of unit length from the midpoint towards the left.
    cSegmento Asse() const;
    cSegmento AddTo(cPointR a, cPointR b) const { return cSegmento(P1 + a, P2 + b); }
    // Length scaled by k about P1.
    cSegmento operator*(double k) const;
    cSegmento& operator*=(double k);
    // Both ends scaled about the origin (Multiply in place, returning a copy).
    cSegmento Per(double k) const { return cSegmento(P1 * k, P2 * k); }
    cSegmento Multiply(double k);
    // The other segment's vector added to (subtracted from) the end.
    cSegmento operator+(const cSegmento& s) const { return cSegmento(P1, P2 + s.Dim()); }
    cSegmento& operator+=(const cSegmento& s);
    cSegmento& operator+=(cPointR v);
    cSegmento operator-(const cSegmento& s) const { return cSegmento(P1, P2 - s.Dim()); }
    cSegmento& operator-=(const cSegmento& s);
    // Bisector of the angle between the two lines, from their crossing (the (1e20, 1e20)
    // sentinel for parallel lines) to the midpoint of the two unit steps from it.
    cSegmento Bisettrice(const cSegmento& s) const;
    // (min x, min y) of the ends; (max x, max y) into pmax.
    cPointR Pmin(cPointR& pmax) const;

    // ============================================================ direction classes
    // |u.x| < 1e-5; *dir (when given) +1 upwards, -1 downwards, 0 when not vertical.
    int IsVerticale(int* dir = nullptr) const;
    // |u.y| < 1e-5; *dir +1 towards +x, -1 towards -x, 0 when not horizontal.
    int IsOrizzontale(int* dir = nullptr) const;
    // Steeper than 45 degrees; *dir as IsVerticale. The angle is not read.
    int IsSubVerticale(double, int* dir = nullptr) const;
    // Not steeper than 45 degrees and less inclined than lim degrees: +1 towards +x, -1 towards
    // -x; 0 otherwise.
    int IsSubOrizzontale(double lim) const;
    // Snaps a nearly axis-parallel segment onto the axis, keeping P1 and the length; 1 when P2
    // was recomputed.
    int Allinea(double tol);
    // Exchanges the ends when the dominant component of u is negative (compared at 1/100 with
    // rounded non-zero); 1 when exchanged.
    int ChangeDir(int rounded);
    // Sorts the ends along the segment's own direction (which keeps them in place).
    void Ordina();
    // Angle from s's direction to this one's, in [0, 2 pi).
    double operator^(const cSegmento& s) const;

    // ============================================================ local frame
    void SistemaLocale(cPointR& e1, cPointR& e2) const;
    // Rotation matrix of the frame: order n (2 or 3) times (doubled + 1); in linalg.
    Matrice MatriceRotazione(int n, int doubled) const;
    // Components of a vector in the frame and back.
    cPointR ToLocale(cPointR v) const;
    cPointR ToGlobale(cPointR v) const;
    // The point with local coordinates q = (abscissa, offset to the left).
    cPointR operator&(const cPointR& q) const;
    // The 3D segment of the ends read as in-plane coordinates of the plane.
    cSegmento3D ToGlobale(const cPiano& piano) const;

    // ============================================================ division into points
    // n + 1 points P1 + (i L / n) u, i = 0..n; empty for n < 1.
    std::vector<cPointR> operator/(int n) const;
    // As operator/(int) with n = max(round(L / step), 1) (one part for a step that is not
    // positive).
    std::vector<cPointR> operator/(double step) const;
    // The points of operator/(n), or of operator/(step) when n is 0.
    LPointR Dividi(int n, double step) const;
    // Points at the given points' distances from P1 and at both ends, refined so that no gap
    // exceeds the step.
    LPointR Dividi(const LPointR& pts, double step) const;
    // Points dividing the segment into pieces growing linearly from length a to length b; n the
    // number of points. A segment shorter than (a + b) / 2 is one piece: its two ends.
    std::vector<cPointR> Divisione(double a, double b, int& n) const;
    // Division points of pieces growing linearly from a, filling the segment exactly; the two
    // ends when only one piece fits.
    LPointR Dividi(double a, double b) const;

    // ============================================================ pieces and splitting
    // n consecutive pieces of length L / n (empty for n < 1).
    std::vector<cSegmento> SottoSegmenti(int n) const;
    // Split at p: none (n = 0) when p is off the segment, a copy (n = 1) when p is an end,
    // else the two pieces.
    std::vector<cSegmento> Dividi(cPointR p, int& n) const;
    // This segment's pieces, then s's, split at their crossing when it lies on both; x the
    // crossing when given. None (n = 0) otherwise.
    std::vector<cSegmento> Suddivisione(const cSegmento& s, int& n, cPointR* x = nullptr) const;
    // Split at the points of the list that lie on the segment (split points within 1e-4 of
    // each other or of an end merge, the later one kept).
    std::vector<cSegmento> Spezza(const LPointR& pts, int& n) const;
    // The points of the list on the segment, each once, sorted along the direction.
    LPointR Contiene(const LPointR& pts) const;
    // Moves P2 (atEnd non-zero) or P1 onto the polyline: the crossing of this line with the
    // polyline side nearest to that end. 1 when moved; 0 (unchanged) when no side spans the
    // end's projection or the lines are parallel. Defined with the polylines.
    int ToPolilinea(int atEnd, const cPolilinea* pl);

    // ============================================================ relations
    // Ends within 1e-6 in the same order; in either order.
    int operator==(const cSegmento& s) const;
    int operator&&(const cSegmento& s) const;
    // s starts where this ends; this starts where s ends.
    int operator>>(const cSegmento& s) const { return (P2 && s.P1) ? 1 : 0; }
    int operator<<(const cSegmento& s) const { return (P1 && s.P2) ? 1 : 0; }
    // 1 P2 = s.P1, -1 P1 = s.P2, 2 P1 = s.P1, -2 P2 = s.P2, else 0 (tested in this order).
    int Consecutivi(const cSegmento& s) const;
    // A shared end (*shared = 1), else an end of one lying on the other, else (1e20, 1e20).
    cPointR PuntoComune(const cSegmento& s, int* shared = nullptr) const;
    // A shared end and parallel directions (either orientation).
    int AllineatiConsecutivi(const cSegmento& s) const;
    // s lies within this segment with the same orientation.
    int operator>(const cSegmento& s) const;
    // s lies within this segment in either orientation.
    int operator>=(const cSegmento& s) const;
    // Collinear overlap longer than 1e-5; its length into *len when given.
    int Sovrapposti(const cSegmento& s, double* len = nullptr) const;
    // Overlap length of two collinear segments; 0 below minRatio of this length.
    double LunghezzaSovrapposizione(const cSegmento& s, double minRatio) const;
    // The overlap as a segment oriented like this one; the null segment when none.
    cSegmento SegmentoSovrapposizione(const cSegmento& s) const;
    // Extends this collinear segment to cover s.
    cSegmento& Unisci(const cSegmento& s);
    // Join of two parallel segments with a shared end (ok = 1), oriented like this one; a copy
    // of this segment (ok = 0) otherwise.
    cSegmento Somma(const cSegmento& s, int& ok) const;

    // ============================================================ mirroring
    cPointR Specchia(cPointR p) const;
    cSegmento Specchia(const cSegmento& s) const;
    // s folded onto the left side of the line: s itself, its mirror image, or (when s crosses
    // the line) its left part, the mirror image of its other end going to *extra.
    cSegmento SpecchiaToP(const cSegmento& s, std::optional<cPointR>& extra) const;
    // 1 when the point set is symmetric about the line.
    int Simmetrici(const LPointR& pts) const;

    // ============================================================ values along the segment
    // Abscissa of p from P1, or from the midpoint (fromMid non-zero).
    double Ascissa(cPointR p, int fromMid) const;
    // The same normalised: 0..1 from P1, or -1..1 about the midpoint.
    double AscissaLocale(cPointR p, int fromMid) const;
    // 2 midpoint, 1 end, 0 start: which is nearest to p.
    int IndexMin(const cPointR& p) const;
    // Linear interpolation of va at P1 and vb at P2 at p's abscissa (not clamped).
    double ValueAt(double va, double vb, cPointR p) const;
    // Zero of that linear function on the segment into out and 1; 0 when va vb > 0.
    int PointY0(double va, double vb, cPointR& out) const;
    // Resultant of a load of intensity qa at P1 and qb at P2 (drawn on the left when positive):
    // the area of the load diagram, its centroid projected on the line into at. Defined with
    // the polygons.
    double Risultante(double qa, double qb, cPointR& at) const;

    // "P1= (x;y)   P2= (x;y)" (labels) or "(x;y) - (x;y)", the ends times scale.
    std::string Stringa(double scale, int dec, int labels) const;
};

void Swap(cSegmento& a, cSegmento& b);
