#include "geometry/U_Segmento.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "platform/U_Diagnostica.h"

#include <cmath>
#include <utility>
#include <numbers>

namespace {


// Length, unit direction and the local coordinates (abscissa a, offset o) of p.
struct Locale {
    double L;
    double a;
    double o;
};

inline Locale Coordinate(const cPointR& P1, const cPointR& P2, const cPointR& p)
{
    const double dx = P2.x - P1.x;
    const double dy = P2.y - P1.y;
    const double L = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / L;
    const double uy = dy / L;
    const double wx = p.x - P1.x;
    const double wy = p.y - P1.y;
    return {L, ux * wx + uy * wy, ux * wy - uy * wx};
}

}  // namespace

cSegmento::cSegmento(cPointR p, double length, double angle)
    : P1(p), P2(p.x + length * std::cos(angle), p.y + length * std::sin(angle))
{
}

const cPointR& cSegmento::operator[](int i) const
{
    if (i == 1)
        return P2;
    if (i != 0)
        VSDiagnostic("Errore indici segmento");
    return P1;
}

cPointR& cSegmento::operator[](int i) { return const_cast<cPointR&>(std::as_const(*this)[i]); }

cPointR cSegmento::operator[](double t) const
{
    if (Norm() < 1e-10)
        return P1;
    return P1 + (P2 - P1) * t;
}

double cSegmento::Norm() const { return P1.NDP(P2); }

double cSegmento::Alpha() const
{
    const cPointR u = Vers();
    if (u.x == 0.0)
        return u.y > 0.0 ? kPi / 2.0 : 3.0 * kPi / 2.0;
    double a = std::atan2(u.y, u.x);
    if (std::fabs(a) < 1e-8)
        a = 0.0;
    if (a < 0.0)
        a += 2.0 * kPi;
    return a;
}

int cSegmento::EquazioneRetta(double& m, double& q) const
{
    const double dx = P2.x - P1.x;
    if (std::fabs(dx) > 1e-16) {
        m = (P2.y - P1.y) / dx;
        q = (P1.y * P2.x - P1.x * P2.y) / (P2.x - P1.x);
        return 1;
    }
    m = 1e99;
    q = P1.x;
    return 0;
}

double cSegmento::CoefficienteAngolare() const
{
    const double dx = dX();
    const double dy = dY();
    if (std::fabs(dx) > 1e-12)
        return dy / dx;
    return dy < 0.0 ? -1e20 : 1e20;
}

cSegmento& cSegmento::Trasla(double s)
{
    const cPointR sinistra = -Ortho();
    P1 += sinistra * s;
    P2 += sinistra * s;
    return *this;
}

cSegmento& cSegmento::Prolunga(double a, double b)
{
    const cPointR u = Vers();
    if (a != 0.0)
        P1 = P1 - u * a;
    if (b != 0.0)
        P2 = P2 + u * b;
    return *this;
}

cSegmento& cSegmento::Ruota(cPointR c, double deg)
{
    const double theta = deg * 0.017453292519943295;
    for (cPointR* e : {&P1, &P2}) {
        const cPointR v = *e - c;
        const double r = v.Norm();
        if (r == 0.0)
            continue;
        const double phi = std::atan2(v.y, v.x) + theta;
        *e = cPointR(c.x + r * std::cos(phi), c.y + r * std::sin(phi));
    }
    return *this;
}

int cSegmento::operator>(const cPointR& p) const
{
    const Locale l = Coordinate(P1, P2, p);
    if (l.L < 1e-6)
        return (p && P1) ? 1 : 0;
    if (std::fabs(l.o) > 1e-6)
        return 0;
    double a = l.a;
    if (std::fabs(a) < 1e-6)
        a = 0.0;
    else if (a < 0.0)
        return 0;
    if (std::fabs(a - l.L) < 1e-6)
        return 1;
    return a <= l.L ? 1 : 0;
}

int cSegmento::operator>>(const cPointR& p) const
{
    const Locale l = Coordinate(P1, P2, p);
    if (l.L < 1e-6)
        return 0;
    if (std::fabs(l.o) > 1e-6)
        return 0;
    double a = l.a;
    if (std::fabs(a) < 1e-8 || a <= 0.0)
        return 0;
    if (std::fabs(a - l.L) < 1e-10)
        a = l.L;
    return a < l.L ? 1 : 0;
}

int cSegmento::XCont(const cPointR& p) const
{
    const Locale l = Coordinate(P1, P2, p);
    if (l.L < 1e-12)
        return (p && P1) ? 1 : 0;
    double a = l.a;
    if (std::fabs(a) < 1e-4)
        a = 0.0;
    return (a >= 0.0 && a <= l.L + 1e-4) ? 1 : 0;
}

double cSegmento::dInt(cPointR p) const
{
    if (!XCont(p))
        return 1e30;
    return std::fabs(OrdinataSulLato(P1, P2, p));
}

double cSegmento::operator||(const cPointR& p) const { return OrdinataSulLato(P1, P2, p); }

cPointR cSegmento::operator|(const cPointR& p) const { return GlobaleToLocale(P1, P2, p); }

int cSegmento::InSegmento(const cPointR& p, double* offset, double tol) const
{
    if (Norm() < 1e-10)
        return (p && P1) ? 1 : 0;
    const cPointR lo = P1 << P2;
    const cPointR hi = P1 >> P2;
    const cPointR u = Vers();
    if (std::fabs(u.y) > std::fabs(u.x)) {
        if (offset != nullptr) {
            const cPointR q = PointAtY(p.y, 0);
            *offset = (p.x - q.x) * (u.y < 0.0 ? -1.0 : 1.0);
        }
        return (lo.y - tol <= p.y && p.y <= hi.y + tol) ? 1 : 0;
    }
    if (offset != nullptr) {
        const cPointR q = PointAtX(p.x, 0);
        *offset = (p.y - q.y) * (u.x < 0.0 ? -1.0 : 1.0);
    }
    return (lo.x - tol <= p.x && p.x <= hi.x + tol) ? 1 : 0;
}

int cSegmento::ContieneXY(double v, int axis) const
{
    const double a = axis == 1 ? P1.y : P1.x;
    const double b = axis == 1 ? P2.y : P2.x;
    const double lo = a < b ? a : b;
    const double hi = a < b ? b : a;
    return (v >= lo && v <= hi) ? 1 : 0;
}

cPointR cSegmento::Proiezione(cPointR p) const
{
    const cPointR u = Vers();
    return P1 + u * (u * (p - P1));
}

namespace {

// The point of the line P1 -> P2 whose coordinate k (0 x, 1 y) is v (or P1's plus v when
// relative); P1 when the line runs along the other axis (unit component below 1e-6).
cPointR PuntoAlValore(const cSegmento& s, int k, double v, int relative)
{
    const cPointR u = s.Vers();
    if (std::fabs(u[k]) < 1e-6)
        return s.P1;
    const double t = relative == 0 ? (v - s.P1[k]) / u[k] : v / u[k];
    return s.P1 + u * t;
}

}  // namespace

cPointR cSegmento::PointAtY(double y, int relative) const { return PuntoAlValore(*this, 1, y, relative); }

cPointR cSegmento::PointAtX(double x, int relative) const { return PuntoAlValore(*this, 0, x, relative); }

cPointR cSegmento::ProiettaDir(const cPointR& p, int* alongY) const
{
    const cPointR u = Vers();
    const bool ripido = std::fabs(u.y) > std::fabs(u.x);
    if (alongY != nullptr)
        *alongY = ripido ? 1 : 0;
    return ripido ? PointAtY(p.y, 0) : PointAtX(p.x, 0);
}

int cSegmento::Allineato(const cSegmento& s) const
{
    const cPointR u = Vers();
    const cPointR v = s.Vers();
    if (std::fabs(std::fabs(u * v) - 1.0) > 1e-8)
        return 0;
    return std::fabs(OrdinataSulLato(P1, P2, s.P1)) < 1e-8 ? 1 : 0;
}

cPointR cSegmento::operator*(const cSegmento& s) const
{
    cPointR X;
    if (IntersezioneRette(P1, P2, s.P1, s.P2, &X) == 0)
        return cPointR(1e20, 1e20);
    return X;
}

int cSegmento::Intersect(const cSegmento& s, cPointR* point) const
{
    cPointR X(0.0, 0.0);
    const int code = IntersezioneSegmenti(P1, P2, s.P1, s.P2, &X);
    if (point != nullptr)
        *point = X;
    return code;
}
