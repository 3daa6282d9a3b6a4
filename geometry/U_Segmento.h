#pragma once
// cSegmento: the straight segment between two 2D points, the side type of profiles, polylines
// and polygons and the working object of the 2D trajectory engine. A plain value type without
// invariant: P1 may equal P2 (a null segment).

#include "geometry/U_PointR.h"
#include "platform/U_TPoint.h"

#include <utility>

class VS_Dxf;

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
    void Disegna(VS_Dxf* surface, double scale);
};
