// cSegmento3D: coplanarity, crossings of two segments and of two lines, the segment's frame with
// its transforms, trimming to planes and projection into a plane's frame.

#include "geometry/U_Segmento3D.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_Piano.h"

#include <cmath>

namespace {

// Sentinel for a missing point; Intersect recognises it by its x value being 1e20.
const cPoint3D kMancante(1e20, 1e20, 1e20);

// Dot products of v with each frame axis: the components of a global vector in the frame e1, e2,
// e3.
cPoint3D Righe(const cPoint3D& e1, const cPoint3D& e2, const cPoint3D& e3, const cPoint3D& v)
{
    return cPoint3D(e1.x * v.x + e1.y * v.y + e1.z * v.z, e2.x * v.x + e2.y * v.y + e2.z * v.z,
                    e3.x * v.x + e3.y * v.y + e3.z * v.z);
}

// The transpose of Righe, taking frame components back to global ones when the axes are
// orthonormal.
cPoint3D Trasposta(const cPoint3D& e1, const cPoint3D& e2, const cPoint3D& e3, const cPoint3D& v)
{
    return cPoint3D(e1.x * v.x + e2.x * v.y + e3.x * v.z, e1.y * v.x + e2.y * v.y + e3.y * v.z,
                    e1.z * v.x + e2.z * v.y + e3.z * v.z);
}

}  // namespace

int cSegmento3D::Complanare(const cSegmento3D& o, int* kind) const
{
    if (kind != nullptr)
        *kind = -1;
    cPoint3D Q = o.P1;
    cPoint3D R = o.P2;
    // If o.P1 lies on this segment, P1, P2 and o.P1 are collinear and make no plane, so o.P2
    // builds the plane and o.P1 is tested instead.
    if (*this > o.P1)
        std::swap(Q, R);
    const cPiano pi(P1, P2, Q);
    if (!(pi > R))
        return 0;
    if (kind != nullptr)
        *kind = pi.orizzontale ? 0 : (pi.Verticale() != 0 ? 1 : 2);
    return 1;
}

int cSegmento3D::Complanare(const cSegmento3D& o, cPoint3D& Q) const
{
    Q = o.P1;
    cPoint3D R = o.P2;
    // This overload tests o.P1 by its distance from the infinite line rather than by the
    // on-segment test before choosing the plane's third point.
    if (OrdinataLocale(o.P1) < 1e-5)
        std::swap(Q, R);
    const cPiano pi(P1, P2, Q);
    return (pi > R) ? 1 : 0;
}

cPoint3D cSegmento3D::operator*(const cSegmento3D& o) const
{
    cPoint3D Q;
    // Parallel or non-coplanar segments have no single crossing.
    if ((*this || o) != 0 || !Complanare(o, Q))
        return kMancante;
    cPiano pi(P1, P2, Q);
    // Fallback planes are tried when the plane through P1, P2 and Q is not valid.
    if (!pi.IsValid())
        pi = cPiano(P1, P2, o.P2);
    if (!pi.IsValid())
        pi = cPiano(o.P1, P2, o.P2);
    // The crossing is solved as a 2D line crossing in the plane's own coordinates and then taken
    // back to global coordinates.
    const cPoint3D a = pi.ToCLocale(P1), b = pi.ToCLocale(P2), c = pi.ToCLocale(o.P1), d = pi.ToCLocale(o.P2);
    cPointR p;
    if (IntersezioneRette(cPointR(a.x, a.y), cPointR(b.x, b.y), cPointR(c.x, c.y), cPointR(d.x, d.y), &p) == 0)
        return kMancante;
    return pi.ToCGlobale(cPoint3D(p.x, p.y, 0.0));
}

int cSegmento3D::Intersect(const cSegmento3D& o, cPoint3D* X) const
{
    const cPoint3D p = *this * o;
    if (X != nullptr)
        *X = p;
    if (p.x == 1e20)
        return 0;
    // 1 for on this segment plus 2 for on o, so 3 means on both.
    return ((*this > p) ? 1 : 0) + ((o > p) ? 2 : 0);
}

int cSegmento3D::Intersezione(const cSegmento3D& o, cPoint3D* X, cPoint3D* Y, cPoint3D* Z) const
{
    cPoint3D mancante = kMancante;
    cPoint3D& x = X != nullptr ? *X : mancante;
    x = kMancante;
    const cPoint3D u = Vers();
    const cPoint3D uo = o.Vers();
    if (std::fabs(std::fabs(u * uo) - 1.0) < 1e-9)
        return 0;
    const cPoint3D w = P1 - o.P1;
    int i = -1, j = -1;
    double det = 0.0;
    // Looks for a coordinate i with u[i] non-zero and a second j where the 2x2 determinant of the
    // two directions is non-zero, so P1 + u t = o.P1 + uo s can be solved in those two
    // coordinates.
    for (int a = 0; a < 3 && i < 0; ++a) {
        if (u[a] == 0.0)
            continue;
        for (int b = 0; b < 3; ++b) {
            if (b == a)
                continue;
            const double d = u[a] * uo[b] - u[b] * uo[a];
            if (std::fabs(d) > 1e-10) {
                i = a;
                j = b;
                det = d;
                break;
            }
        }
    }
    if (i < 0)
        return 0;
    // Solving the i and j equations of w + u t = uo s; e.g. this from (0,0,0) to (2,0,0) and o
    // from (1,-1,0) to (1,1,0) give i=0, j=1, det=1, s=1, t=1.
    const double s = (w[j] - u[j] * w[i] / u[i]) / (det / u[i]);
    const double t = -(w[i] - uo[i] * s) / u[i];
    const int k = 3 - i - j;
    const cPoint3D su = P1 + u * t;
    const cPoint3D so = o.P1 + uo * s;
    // The remaining coordinate k decides whether the lines really meet; in the example both sides
    // of k=2 are 0, so they cross at (1,0,0) and 3 is returned since t/2 and s/2 are 0.5.
    if (std::fabs(w[k] - (uo[k] * s - u[k] * t)) < 1e-10) {
        x = su;
        // t and s are lengths because the directions are unit vectors, so dividing by each
        // segment's length gives its fraction.
        return ((0.0 <= t && t / Norm() <= 1.0) ? 1 : 0) + ((0.0 <= s && s / o.Norm() <= 1.0) ? 2 : 0);
    }
    // The lines miss each other: X becomes the midpoint of the points on the two lines at the
    // parameters solved from coordinates i and j.
    x = (su + so) * 0.5;
    if (Y != nullptr)
        *Y = su;
    if (Z != nullptr)
        *Z = so;
    return 0;
}

void cSegmento3D::SistemaLocaleSubV(const cPoint3D& v, cPoint3D& e2, cPoint3D& e3) const
{
    // sigma makes e2 point the same way whether v goes up or down.
    const double sigma = v.z < 0.0 ? -1.0 : 1.0;
    if (std::fabs(v.x) + std::fabs(v.y) < 1e-12) {
        e2 = cPoint3D(0.0, sigma, 0.0);
    } else {
        const double l = std::sqrt(v.x * v.x + v.y * v.y);
        if (std::fabs(v.x) < 1e-12 || std::fabs(v.y) < 1e-12)
            e2 = cPoint3D(0.0, sigma, 0.0);
        else
            e2 = cPoint3D(sigma * v.x / l, sigma * std::fabs(v.y) / l, 0.0);
        // The height that makes e2 perpendicular to v.
        if (v.z != 0.0)
            e2.z = -(e2.x * v.x + e2.y * v.y) / v.z;
        e2 = e2.Vers();
    }
    // For v=(0,0,1) this gives e2=(0,1,0) and e3=(-1,0,0).
    e3 = v ^ e2;
}

void cSegmento3D::SistemaLocale(cPoint3D& e1, cPoint3D& e2, cPoint3D& e3, double angle) const
{
    e1 = Vers();
    e1.Arrotonda(1e-12);
    // A horizontal cosine below 0.01 means the segment is steeper than about 89.4 degrees, where
    // the horizontal-normal construction below loses precision.
    if (std::fabs(VersPV().x) < 0.01) {
        SistemaLocaleSubV(e1, e2, e3);
    } else {
        // e3 is the horizontal normal, and e3 × e1 gives an e2 in the vertical plane of the
        // segment.
        e3 = cPoint3D(e1.y, -e1.x, 0.0).Vers();
        e2 = (e3 ^ e1).Vers();
    }
    if (angle != 0.0) {
        const double a = angle * kPi / 180.0;
        double c = std::cos(a);
        double s = std::sin(a);
        // Snapping tiny cosines and sines to zero makes quarter-turn angles give exact axes.
        if (std::fabs(c) < 1e-12)
            c = 0.0;
        if (std::fabs(s) < 1e-12)
            s = 0.0;
        // Turns e2 and e3 by the angle about e1, keeping the frame orthonormal.
        const cPoint3D f2 = e2 * c + e3 * s;
        const cPoint3D f3 = e3 * c - e2 * s;
        e2 = f2;
        e3 = f3;
    }
}

std::vector<std::vector<double>> cSegmento3D::MatriceRotazione(double angle, int) const
{
    cPoint3D e1, e2, e3;
    SistemaLocale(e1, e2, e3, angle);
    return {{e1.x, e1.y, e1.z}, {e2.x, e2.y, e2.z}, {e3.x, e3.y, e3.z}};
}

cPoint3D cSegmento3D::ToCLocale(cPoint3D Q, double angle) const { return ToLocale(Q - P1, angle); }

cPoint3D cSegmento3D::ToCGlobale(cPoint3D q, double angle) const { return P1 + ToGlobale(q, angle); }

cPoint3D cSegmento3D::ToLocale(cPoint3D v, double angle) const
{
    cPoint3D e1, e2, e3;
    SistemaLocale(e1, e2, e3, angle);
    return Righe(e1, e2, e3, v);
}

cPoint3D cSegmento3D::ToGlobale(cPoint3D v, double angle) const
{
    cPoint3D e1, e2, e3;
    SistemaLocale(e1, e2, e3, angle);
    return Trasposta(e1, e2, e3, v);
}

cSegmento3D cSegmento3D::RuotaIntorno(double a) const
{
    const double L = Norm();
    // The local point lies in the e1–e2 plane at length L, so a=0 gives the original direction and
    // the new end keeps the segment's length.
    return cSegmento3D(P1, P1 + ToGlobale(cPoint3D(L * std::cos(a), -L * std::sin(a), 0.0), 0.0));
}

void cSegmento3D::Trim(const cPiano& primo, const cPiano& secondo)
{
    cPoint3D X1, X2;
    // Both crossings are computed on the original ends before either is moved, so trimming the
    // start does not change where the second plane is met.
    const int su1 = primo.IntersezioneSegmento(P1, P2, X1);
    const int su2 = secondo.IntersezioneSegmento(P1, P2, X2);
    if (su1)
        P1 = X1;
    if (su2)
        P2 = X2;
}

cSegmento cSegmento3D::ToPiano(const cPiano& piano) const
{
    const cPoint3D a = piano.ToCLocale(P1);
    const cPoint3D b = piano.ToCLocale(P2);
    // The local z, the distance from the plane, is dropped.
    return cSegmento(cPointR(a.x, a.y), cPointR(b.x, b.y));
}

cSegmento3D cSegmento3D::ToGlobale(const cPiano& piano) const
{
    return cSegmento3D(piano.ToCGlobale(P1), piano.ToCGlobale(P2));
}
