#pragma once
// cPiano: the plane a x + b y + c z + d = 0 with three of its points and an orthonormal local
// frame lying in it (e1 down the steepest slope, e3 the unit normal, e2 = e3 x e1). The normal
// (a, b, c) is not normalised, and the point-on-plane tolerance 1e-10 applies to the value of
// the plane function with these coefficients.
//
// The frame and norma are computed by the constructors only; changing fields directly does not
// refresh them.

#include "geometry/U_Lista.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

class cSegmento3D;
class cSistemaRif;
class Matrice;

class cPiano {
public:
    int32_t orizzontale = 1;   // 1 when the plane counts as horizontal
    int32_t tipoAssi = 0;      // 0: e1 down the steepest slope; other: e1 along P1 -> P2
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    double norma = 0.0;        // |(a, b, c)| at construction (updated by Normalize)
    cPoint3D P1, P2, P3;       // three points of the plane; P1 is the frame's origin
    cPoint3D e1, e2, e3;       // local frame

    // The default plane: everything 0, horizontal flag set. It stands for "no plane".
    cPiano() = default;
    // Through three points; the normal points up when they run counter-clockwise from above.
    cPiano(cPoint3D p1, cPoint3D p2, cPoint3D p3);
    // With normal n (not normalised) through the point P.
    cPiano(cPoint3D n, cPoint3D P);
    // The vertical plane through the plan line A -> B, normal on its right.
    cPiano(cPointR A, cPointR B);
    // From the coefficients.
    cPiano(double a, double b, double c, double d);
    // Through three points as the constructor does, without the local frame (the axes stay
    // zero): for heights (Ordinata) and the plane function, at a fraction of the cost.
    static cPiano SenzaSistema(cPoint3D p1, cPoint3D p2, cPoint3D p3);

    // ------------------------------------------------------------ queries
    cPoint3D Versore() const { return cPoint3D(a, b, c).Vers(); }
    // Height of the plane above the plan point p; 1e20 over a vertical plane (|c| <= 1e-6).
    double Ordinata(cPointR p) const
    {
        if (!(std::fabs(c) > 1e-6))
            return 1e20;
        if (OrigineSulPiano())   // about the origin point: no cancellation far from 0
            return P1.z - (a * (p.x - P1.x) + b * (p.y - P1.y)) / c;
        return (-d - a * p.x - b * p.y) / c;
    }
    // Signed distance of Q from the plane along the unit normal.
    double OrdinataSulPiano(cPoint3D Q) const { return Versore() * (Q - P1); }
    double DistanzaPunto(cPoint3D Q) const;
    // The plane function at Q, or 0 when its magnitude is below tol.
    double FValue(cPoint3D Q, double tol) const;
    // FValue divided by norma.
    double DValue(cPoint3D Q, double tol) const;
    int PuntoContenuto(cPoint3D Q, double tol) const { return std::fabs(Valore(Q)) < tol ? 1 : 0; }
    // Q on the plane: |F(Q)| < 1e-10.
    int operator>(cPoint3D Q) const { return std::fabs(Valore(Q)) < 1e-10 ? 1 : 0; }
    int Contiene(const cSegmento3D& s) const;
    int IsValid() const { return cPoint3D(a, b, c).Norm() > 1e-8 ? 1 : 0; }
    // Parallel or opposite unit normals within 1e-9 (0 for a null plane pointer).
    int Parallelo(const cPiano* q) const;
    int Ortogonale(const cPiano* q) const;
    // q parallel to this plane and its P1 on it.
    bool operator==(const cPiano& q) const;
    // The segment is perpendicular to the plane.
    int IsOrtogonale(const cSegmento3D& s) const;
    // 0 not vertical; 1 vertical; 2 x = constant; 3 y = constant; 4 no usable normal.
    int Verticale() const;
    // P1, P2, P3 for 0, 1, 2; any other index is reported ("Errore indice piano") and gives P1.
    cPoint3D& operator[](int i);
    const cPoint3D& operator[](int i) const;
    // Plan direction of the steepest slope: the unit vector of (a, b).
    cPointR RettaMassimaPendenza() const { return cPointR(a, b).Vers(); }
    // Unit 3D direction of the steepest slope (down when c > 0).
    cPoint3D DirMassimaPendenza() const;
    // Tangent of that direction's slope (negative downhill); 1000 for a vertical plane.
    double MassimaPendenza() const;
    // Factor of the normal form: -sign(d) / |n| (1 / |n| when |d| <= 1e-10).
    double FattoreNormalizzantePiano() const;
    cPiano EquazioneNormale() const;
    // Divides the coefficients by norma (points and frame unchanged); returns a copy.
    cPiano Normalize();

    // ------------------------------------------------------------ local frame and transforms
    // Computes the frame into the three references.
    void SistemaLocale(cPoint3D& E1, cPoint3D& E2, cPoint3D& E3) const;
    // The frame as a cSistemaRif (axes e1, e2, e3, origin P1).
    cSistemaRif GetSistemaRif() const;
    // Copies e1, e2, e3 and P1 to the pointers given; 1 when the frame is the global one.
    int GetSistemaLocale(cPoint3D* E1, cPoint3D* E2, cPoint3D* E3, cPoint3D* O) const;
    cPoint3D ToSistemaLocale(cPoint3D v) const { return cPoint3D(e1 * v, e2 * v, e3 * v); }
    cPoint3D ToSistemaGlobale(cPoint3D v) const { return e1 * v.x + e2 * v.y + e3 * v.z; }
    // In-plane coordinates x, y and height z above the plane.
    cPoint3D ToCLocale(cPoint3D Q) const { return ToSistemaLocale(Q - P1); }
    cPoint3D ToCGlobale(cPoint3D q) const { return P1 + ToSistemaGlobale(q); }
    cPoint3D To3D(cPointR p) const { return P1 + e1 * p.x + e2 * p.y; }
    // Foot of Q on the plane.
    cPoint3D ToPiano(cPoint3D Q) const;
    // Mirror image of Q.
    cPoint3D Specchia(cPoint3D Q) const;
    cSegmento3D Specchia(const cSegmento3D& s) const;
    // Moves the three points so that Q becomes the origin, when Q lies on the plane.
    int ChangeOrigine(cPoint3D Q);

    // ------------------------------------------------------------ moves and derived planes
    // Shifts the plane by t along its unit normal.
    cPiano& operator+=(double t);
    // Translates the plane by v.
    cPiano& operator+=(cPoint3D v);
    // The parallel plane through Q.
    cPiano PianoParallelo(cPoint3D Q) const;

    // ------------------------------------------------------------ intersections
    // Where the line through A and B meets the plane; (1e20, 1e20, 1e20) when parallel (or when
    // A equals B).
    cPoint3D IntersezioneRetta(cPoint3D A, cPoint3D B) const;
    cPoint3D IntersezioneRetta(const cSegmento3D& s) const;
    // 1 when the segment A-B crosses the plane within its closed extent; X the crossing of its
    // line ((0, 0, 0) when none); *meets (when given) 1 when the line meets the plane at all.
    int IntersezioneSegmento(cPoint3D A, cPoint3D B, cPoint3D& X, int* meets = nullptr) const;
    int IntersezioneSegmento(const cSegmento3D& s, cPoint3D& X, int* meets = nullptr) const;

    // intersections with other planes: linalg/U_PianoIntersezione.h
    // (defined with the matrix code, not in this file)
    Matrice MatriceRotazione() const;
    int IntersezionePiani(const cPiano& q, cPoint3D& A, cPoint3D& B) const;

private:
    // Points, coefficients, norma and the horizontal flag of the plane through three points.
    void Coefficienti(cPoint3D p1, cPoint3D p2, cPoint3D p3);
    // P1 lies on the plane, as every constructor places it: F(P1) below the point tolerance or
    // below the rounding of its own evaluation (coefficients rescaled by Normalize).
    bool OrigineSulPiano() const
    {
        const double ax = a * P1.x;
        const double by = b * P1.y;
        const double cz = c * P1.z;
        const double f1 = std::fabs(ax + by + cz + d);
        return f1 < 1e-10 ||
               f1 <= 8.0 * DBL_EPSILON * (std::fabs(ax) + std::fabs(by) + std::fabs(cz) + std::fabs(d));
    }
    // The plane function a x + b y + c z + d at Q. With P1 on the plane it is evaluated as
    // n . (Q - P1): projected coordinates (millions of metres) would otherwise lose to
    // cancellation against d far more than the point-on-plane tolerance.
    double Valore(const cPoint3D& Q) const
    {
        if (OrigineSulPiano())
            return a * (Q.x - P1.x) + b * (Q.y - P1.y) + c * (Q.z - P1.z);
        return a * Q.x + b * Q.y + c * Q.z + d;
    }
};

cPiano Piano(cPoint3D p1, cPoint3D p2, cPoint3D p3);
// The horizontal plane at height z (frame: the global axes).
cPiano Piano(double z);
cPiano PianoVerticaleX(double x);
cPiano PianoVerticaleY(double y);
// The plane that holds every point of the list, or the default plane.
cPiano EsistePiano(const Lista<cPoint3D>& L);
