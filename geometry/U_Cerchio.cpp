/*
 * Implements Cerchio's construction, tests, measures, point sampling, crossings and record. Each
 * constructor reduces its inputs to a centre, a radius, the two ends P1 and P2 and the arc flag.
 * Most measures rest on the polar angle from Angolo: Ampiezza turns the angles of P1 and P2 into a
 * sweep, and Length, Area and PuntiGenerati build on it. PuntiPoligono filters PuntiGenerati, and
 * the LPointR form of PuntiArco fills a buffer through the pointer form. The segment crossing
 * reuses the infinite-line crossing and then drops the points off the segment.
 */
#include "geometry/U_Cerchio.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"

#include <algorithm>
#include <cmath>

namespace {

// Two pi in double precision; it is both the sweep returned for a full circle and the limit at
// which a span stops being an arc.
constexpr double kDuePi = 6.283185307179586;

// Point at angle t (radians, counter-clockwise from +x) on the circle of radius r about c.
cPointR SuCerchio(const cPointR& c, double r, double t) { return cPointR(c.x + r * std::cos(t), c.y + r * std::sin(t)); }

}  // namespace

// ================================================================ construction

Cerchio::Cerchio(cPointR a, cPointR b, cPointR c, double) : arco(1), centro(c), P1(a), P2(b), raggio((a - c).Norm()) {}

// The degree factor is pi/180. Example: a1 = 90 and a2 = 0 in degrees are swapped to 0 and pi/2,
// so P1 = (c.x + r, c.y), P2 = (c.x, c.y + r) and arco = 1.
Cerchio::Cerchio(cPointR c, double r, double a1, double a2, int inRadians) : centro(c), raggio(r)
{
    const double k = inRadians != 0 ? 1.0 : 0.017453292519943295;
    a1 *= k;
    a2 *= k;
    if (a1 > a2)
        std::swap(a1, a2);
    P1 = SuCerchio(c, r, a1);
    P2 = SuCerchio(c, r, a2);
    // A span that reaches 2 pi or more leaves arco 0, a full circle, while P1 and P2 stay at the
    // two angles.
    arco = a2 - a1 < kDuePi ? 1 : 0;
}

Cerchio::Cerchio(cPointR a, cPointR b, cPointR c) : P1(a), P2(b)
{
    // The centre is the crossing, via cSegmento's operator*, of the Asse lines of ab and ac; arco
    // keeps its default 0, so the result is a full circle.
    centro = cSegmento(a, b).Asse() * cSegmento(a, c).Asse();
    raggio = (a - centro).Norm();
}

Cerchio::Cerchio(cPointR a, cPointR b, double angle) : P1(a), P2(b)
{
    const double h = std::sin(0.5 * angle);
    const double corda = (b - a).Norm();
    // The radius is chord / (2 sin(angle/2)), taken as an absolute value. Example: a = (0,0), b =
    // (2,0), angle pi/2 gives h = 0.7071 and raggio = 1.414; a zero angle falls back to half the
    // chord.
    raggio = h != 0.0 ? std::fabs(0.5 * corda / h) : 0.5 * corda;
    // The 1e-16 tolerance only catches an angle of pi to the last bit, and the centre is then the
    // midpoint of the chord.
    if (std::fabs(angle - kPi) < 1e-16) {
        centro = (a + b) * 0.5;
    } else {
        // Two long segments leave a and b at alfa + phi and alfa + pi - phi, and their crossing is
        // the centre. With alfa 0 and angle pi/2, phi is pi/4, so the segments leave (0,0) at 45
        // degrees and (2,0) at 135 degrees and meet at (1,1).
        const double phi = 0.5 * (kPi - angle);
        const double alfa = cSegmento(a, b).Alpha();
        centro = cSegmento(a, 1000000.0, alfa + phi) * cSegmento(b, 1000000.0, alfa + kPi - phi);
    }
    arco = std::fabs(angle) < kDuePi ? 1 : 0;
}

// arco keeps its default 0, so the segment's ends are stored only as P1 and P2 of a full circle.
Cerchio::Cerchio(const cSegmento& s) : centro(s[0.5]), P1(s.P1), P2(s.P2), raggio(s.Norm() * 0.5) {}

int Cerchio::Valido() const
{
    // The 1e19 bound rejects the (1e20, 1e20) placeholder centre, and any centre farther out, even
    // when it is finite.
    return std::isfinite(raggio) && std::isfinite(centro.x) && std::isfinite(centro.y) && std::fabs(centro.x) < 1e19 &&
                   std::fabs(centro.y) < 1e19
               ? 1
               : 0;
}

// ================================================================ moves and comparisons

Cerchio& Cerchio::operator+=(cPointR v)
{
    centro += v;
    P1 += v;
    P2 += v;
    return *this;
}

int Cerchio::operator==(const Cerchio& o) const
{
    // Centre and radius are compared exactly. Only this circle's arco decides whether the ends are
    // compared, so a full circle equals an arc with the same centre and radius.
    if (!(centro == o.centro) || raggio != o.raggio)
        return 0;
    if (arco == 0)
        return 1;
    return (P1 == o.P1 && P2 == o.P2) ? 1 : 0;
}

int Cerchio::operator>=(cPointR p) const
{
    const double d = (p - centro).Norm();
    // Points within 1e-9 of the circle count as inside, even when they lie slightly beyond it.
    return (d <= raggio || std::fabs(d - raggio) < 1e-9) ? 1 : 0;
}

int Cerchio::operator>(cPointR p) const
{
    double d = (p - centro).Norm();
    // Snapping d to the radius keeps points within 1e-9 of the circle from counting as strictly
    // inside.
    if (std::fabs(d - raggio) < 1e-9)
        d = raggio;
    return raggio > d ? 1 : 0;
}

int Cerchio::operator||(cPointR p) const { return std::fabs((p - centro).Norm() - raggio) < 1e-9 ? 1 : 0; }

// ================================================================ measures

double Cerchio::Angolo(cPointR p) const { return ::Angolo(p, centro, centro + cPointR(1.0, 0.0)); }

double Cerchio::Ampiezza() const
{
    if (arco == 0)
        return kDuePi;
    // The ends' polar angles are each in [0, 2 pi). A negative difference gets a full turn added
    // once it rounds below zero at 1e-5. Example: P1 at 350 degrees and P2 at 10 degrees give -340
    // degrees, then 20 degrees.
    double s = Angolo(P2) - Angolo(P1);
    if (roundint(100000.0 * s, 1.0) < 0)
        s += kDuePi;
    return s;
}

double Cerchio::Length() const { return arco == 0 ? kDuePi * raggio : Ampiezza() * raggio; }

double Cerchio::Area(cPointR* c, cPointR* m) const
{
    if (arco == 0) {
        const double a = kPi * raggio * raggio;
        if (c != nullptr)
            *c = centro;
        // The first moment is the centroid scaled by the area.
        if (m != nullptr)
            *m = centro * a;
        return a;
    }
    const double s = Ampiezza();
    // Sector area is s r^2 / 2. Example: s = pi/2, r = 1 gives area pi/4; with h = pi/4 the
    // centroid lies 2 sin(pi/4) / (3 pi/4) = 0.600 from the centre.
    const double a = 0.5 * s * raggio * raggio;
    // The sector's centroid lies on its bisector at 2 r sin(h) / (3 h), h the half sweep.
    const double h = 0.5 * s;
    // For a sweep near zero sin(h)/h tends to 1, so the limit 2r/3 replaces a 0/0.
    const double d = std::fabs(h) > 1e-12 ? 2.0 * raggio * std::sin(h) / (3.0 * h) : 2.0 * raggio / 3.0;
    // The bisector direction is P1's polar angle plus half the sweep.
    const cPointR g = SuCerchio(centro, d, Angolo(P1) + h);
    if (c != nullptr)
        *c = g;
    if (m != nullptr)
        *m = g * a;
    return a;
}

void Cerchio::OrdinaPunti(int n, cPointR* p) const
{
    if (p == nullptr || n < 2)
        return;
    // Exchange sort, quadratic in n, that recomputes both polar angles at every comparison.
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (Angolo(p[i]) > Angolo(p[j]))
                std::swap(p[i], p[j]);
}

// ================================================================ points

std::vector<cPointR> Cerchio::PuntiGenerati(int n) const
{
    double t = 0.0;
    double span = kDuePi;
    int punti = n;
    // An arc takes n steps across its sweep from P1's direction and yields n + 1 points, both ends
    // included. Example: a sweep of pi/2 with n = 4 gives points at 0, pi/8, pi/4, 3pi/8 and pi/2
    // from P1's angle. A full circle takes n points and does not repeat its start.
    if (arco != 0) {
        t = Angolo(P1);
        span = Ampiezza();
        punti = arco + n;
    }
    std::vector<cPointR> out;
    // n < 0 gives no points, and so does n = 0 for a full circle; n = 0 for an arc gives one point
    // at P1's direction because the step is 0.
    if (punti <= 0 || n < 0)
        return out;
    const double passo = n > 0 ? span / n : 0.0;
    out.reserve(static_cast<size_t>(punti));
    for (int k = 0; k < punti; ++k) {
        out.push_back(SuCerchio(centro, raggio, t));
        // The angle is accumulated by addition, so rounding error grows towards the last point.
        t += passo;
    }
    return out;
}

std::vector<cPointR> Cerchio::PuntiPoligono(int n) const
{
    std::vector<cPointR> out = PuntiGenerati(n);
    if (out.size() > 1) {
        const cPointR primo = out.front();
        // Every later point within 1e-6 of the first is removed. Example: an arc whose ends
        // coincide has sweep 0 and yields n + 1 equal points, which shrink to one.
        out.erase(std::remove_if(out.begin() + 1, out.end(), [&](const cPointR& q) { return (q - primo).Norm() < 1e-6; }),
                  out.end());
    }
    return out;
}

void Cerchio::PuntiArco(cPointR* out, int n, cPointR a, cPointR b) const
{
    const double aa = cSegmento(centro, a).Alpha();
    const double ab = cSegmento(centro, b).Alpha();
    // The difference of the Alpha values is not wrapped, so its sign decides whether the points
    // run counter-clockwise or clockwise.
    PuntiArco(out, n, a, b, ab - aa);
}

void Cerchio::PuntiArco(cPointR* out, int n, cPointR a, cPointR, double angle) const
{
    if (out == nullptr || n <= 0)
        return;
    // The angle is split into n + 1 steps, so neither end is produced, and b is not read here.
    // Example: n = 3 with angle pi/2 gives points pi/8, pi/4 and 3pi/8 beyond a's direction.
    const double passo = angle / (n + 1);
    double t = cSegmento(centro, a).Alpha();
    for (int i = 0; i < n; ++i) {
        t += passo;
        // The radius is raggio, not |a - centro|, so the points lie on the circle even when a does
        // not.
        out[i] = SuCerchio(centro, raggio, t);
    }
}

LPointR Cerchio::PuntiArco(int n, cPointR a, cPointR b, int innerOnly) const
{
    LPointR out;
    if (!innerOnly)
        out.Add(a);
    if (n > 0) {
        std::vector<cPointR> interni(static_cast<size_t>(n));
        PuntiArco(interni.data(), n, a, b);
        for (const cPointR& p : interni)
            out.Add(p);
    }
    if (!innerOnly)
        out.Add(b);
    return out;
}

// ================================================================ crossings

std::vector<cPointR> Cerchio::Intersezione(cPointR a, cPointR b, int& n) const
{
    n = 0;
    // The signed distance from the centre to the line decides early: beyond the radius n stays 0
    // and nothing is returned.
    const double d = OrdinataSulLato(a, b, centro);
    if (std::fabs(d) > raggio)
        return {};
    std::vector<cPointR> out(2);
    // A line within 1e-9 of vertical is solved for y, because its slope would be unbounded.
    if (std::fabs(a.x - b.x) < 1e-9) {
        const double dx = centro.x - a.x;
        // Clamping at 0 absorbs a rounding-negative value at tangency, which then yields two equal
        // points.
        const double h = std::sqrt(std::max(0.0, raggio * raggio - dx * dx));
        out[0] = cPointR(a.x, centro.y - h);
        out[1] = cPointR(a.x, centro.y + h);
    } else {
        // Substituting y = m x + q into the circle gives A x^2 + B x + C = 0. Example: centre
        // (0,0), r = 1 and the line y = 0 give A = 1, B = 0, C = -1, w = 2, so x = -1 and x = 1.
        const double m = (b.y - a.y) / (b.x - a.x);
        const double q = a.y - a.x * m;
        const double A = m * m + 1.0;
        const double B = 2.0 * (m * q - centro.x - centro.y * m);
        const double C = centro.y * centro.y + centro.x * centro.x + q * q - 2.0 * centro.y * q - raggio * raggio;
        const double w = std::sqrt(std::max(0.0, B * B - 4.0 * A * C));
        // A > 0 and w >= 0, so x0 <= x1 and the points come out in ascending x.
        const double x0 = (-B - w) / (2.0 * A);
        const double x1 = (w - B) / (2.0 * A);
        out[0] = cPointR(x0, m * x0 + q);
        out[1] = cPointR(x1, m * x1 + q);
    }
    n = 2;
    return out;
}

std::vector<cPointR> Cerchio::Intersezione(const cSegmento& s, int& n) const
{
    n = 0;
    // When both ends lie strictly inside the circle (after the 1e-9 snap) the segment cannot reach
    // it, and the line crossing is skipped.
    double d0 = (s.P1 - centro).Norm();
    if (std::fabs(d0 - raggio) < 1e-9)
        d0 = raggio;
    if (raggio > d0) {
        double d1 = (s.P2 - centro).Norm();
        if (std::fabs(d1 - raggio) < 1e-9)
            d1 = raggio;
        if (raggio > d1)
            return {};
    }
    std::vector<cPointR> out = Intersezione(s.P1, s.P2, n);
    // Walking backwards keeps each erase from shifting entries that have not been tested yet.
    for (int k = n - 1; k >= 0; --k)
        if (!(s > out[static_cast<size_t>(k)]))
            out.erase(out.begin() + k);
    // n is recounted after filtering; a tangent point on the segment stays as its coincident pair.
    n = static_cast<int>(out.size());
    return out;
}

// ================================================================ record

void Cerchio::Scrivi(BinWriter& w) const
{
    // The field order must match Leggi: the int32 arc flag, then seven float64 values.
    w.I32(arco);
    for (double v : {centro.x, centro.y, P1.x, P1.y, P2.x, P2.y, raggio})
        w.F64(v);
}

bool Cerchio::Leggi(BinReader& r)
{
    // Reading into a temporary leaves *this untouched when any field is short.
    Cerchio c;
    if (!r.I32(c.arco) || !r.F64(c.centro.x) || !r.F64(c.centro.y) || !r.F64(c.P1.x) || !r.F64(c.P1.y) ||
        !r.F64(c.P2.x) || !r.F64(c.P2.y) || !r.F64(c.raggio))
        return false;
    *this = c;
    return true;
}
