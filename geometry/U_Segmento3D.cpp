/*
 * Implements the cSegmento3D value type: indexing of its two ends, lengths and unit directions,
 * tests of a point against the segment, relations between two segments, and edits that move an end
 * along the segment's own line. Most tests use the unit direction Vers() and the abscissa along
 * it, and mix fixed tolerances of 1e-5, 1e-6 and 1e-9 with cPoint3D's && coincidence test on the
 * ends. The closed and strict point tests both go through the private SuSegmento. The
 * segment-to-segment relations are built from those point tests and from the dot product of the
 * two unit directions.
 */
#include "geometry/U_Segmento3D.h"

#include "geometry/U_Numerici.h"
#include "platform/U_Diagnostica.h"

#include <cmath>
#include <utility>

const cPoint3D& cSegmento3D::operator[](int i) const
{
    if (i == 1)
        return P2;
    if (i != 0)
        VSDiagnostic("Errore indici segmento 3");
    return P1;
}

// Routes through the const overload so both overloads share the same index check and diagnostic.
cPoint3D& cSegmento3D::operator[](int i) { return const_cast<cPoint3D&>(std::as_const(*this)[i]); }

void cSegmento3D::Swap() { std::swap(P1, P2); }

void Swap(cSegmento3D& a, cSegmento3D& b) { std::swap(a, b); }

std::vector<cSegmento3D> VectorSeg3D(int n)
{
    // A non-positive n gives an empty vector; casting a negative int to size_t would otherwise ask
    // for a huge size.
    return n > 0 ? std::vector<cSegmento3D>(static_cast<size_t>(n)) : std::vector<cSegmento3D>();
}

std::vector<cSegmento> VectorSeg(int n)
{
    return n > 0 ? std::vector<cSegmento>(static_cast<size_t>(n)) : std::vector<cSegmento>();
}

// ================================================================ measures and directions
cPointR cSegmento3D::VersPV() const
{
    const double L = Norm();
    const double dx = dX();
    const double dy = dY();
    // Both parts are divided by the full 3D length, so they are the cosine and sine of the
    // elevation, e.g. (3,0,4) gives (0.6, 0.8).
    return cPointR(std::sqrt(dx * dx + dy * dy) / L, dZ() / L);
}

void cSegmento3D::GetAlfaTeta(double& alfa, double& teta) const
{
    const cPoint3D s = (P2 - P1).ToSf(0);
    // The z and y components of ToSf(0) are read as the two angles in radians.
    alfa = RadiantiInGradi(s.z);
    teta = RadiantiInGradi(s.y);
}

cPoint3D cSegmento3D::OrthoPV() const
{
    cPoint3D u = Vers();
    u.Arrotonda(1e-12);
    const cPoint3D h = cPoint3D(u.y, -u.x, 0.0).Vers();
    // h is horizontal and perpendicular to the segment's vertical plane, so its cross product with
    // u lies in that plane and is perpendicular to u.
    return (h ^ u).Vers();
}

cPoint3D cSegmento3D::OrthoPH() const
{
    cPoint3D u = Vers();
    u.Arrotonda(1e-12);
    return cPoint3D(u.y, -u.x, 0.0).Vers();
}

// ================================================================ point tests
int cSegmento3D::SuSegmento(const cPoint3D& Q, bool strict) const
{
    // An end under cPoint3D's && test counts as on the closed segment but not as strictly inside.
    if ((Q && P1) || (Q && P2))
        return strict ? 0 : 1;
    const cPoint3D w = Q - P1;
    // The direction from P1 to Q must match the segment's direction to 1e-9; a point behind P1 has
    // the opposite direction and fails here.
    if (!(std::fabs(w.Vers() * Vers() - 1.0) < 1e-9))
        return 0;
    const double r = w.Norm() / Norm();
    // Besides rejecting far points early, this keeps r * 1e9 below the range of a 32-bit int,
    // which it would pass beyond r of about 2.147.
    if (r > 1.1)
        return 0;
    const int k = roundint(r * 1e9, 1);
    // The fraction r is scaled to units of 1e-9 of the length, so the strict test needs k below
    // 1e9 and the closed test allows one more unit at the far end.
    return strict ? (k < 1000000000 ? 1 : 0) : (k < 1000000001 ? 1 : 0);
}

int cSegmento3D::operator>(const cPoint3D& Q) const { return SuSegmento(Q, false); }

int cSegmento3D::operator>>(const cPoint3D& Q) const { return SuSegmento(Q, true); }

double cSegmento3D::AscissaLocale(const cPoint3D& Q) const { return (Q - P1) * Vers(); }

double cSegmento3D::OrdinataLocale(const cPoint3D& Q) const
{
    const cPoint3D w = Q - P1;
    // The length of w times the sine of its angle with the segment is the distance from the
    // infinite line.
    return w.Norm() * (w.Vers() ^ Vers()).Norm();
}

double cSegmento3D::dInt(const cPoint3D& Q) const
{
    if ((Q && P1) || (Q && P2))
        return 0.0;
    const double s = AscissaLocale(Q);
    if (s < 0.0 || s > Norm())
        return 1e30;
    return OrdinataLocale(Q);
}

int cSegmento3D::XCont(const cPoint3D& Q, double tol) const
{
    if ((Q && P1) || (Q && P2))
        return 1;
    const double L = Norm();
    double s = AscissaLocale(Q);
    // Snapping s to 0 or to L lets a foot just outside either end, by less than tol, still count.
    if (std::fabs(s) < tol)
        s = 0.0;
    else if (std::fabs(L - s) < tol)
        s = L;
    return (s >= 0.0 && s <= L) ? 1 : 0;
}

int cSegmento3D::Contiene(const cPoint3D& Q, double tol) const
{
    if (!XCont(Q, tol))
        return 0;
    return OrdinataLocale(Q) <= tol ? 1 : 0;
}

int cSegmento3D::PtInRange(const cPoint3D& Q, int incl) const
{
    const cPoint3D lo = PMin();
    const cPoint3D hi = PMax();
    if (incl)
        return (Q.IsMaggioreE(lo) && Q.IsMinoreE(hi)) ? 1 : 0;
    return (Q.IsMaggiore(lo) && Q.IsMinore(hi)) ? 1 : 0;
}

double cSegmento3D::Ordinata(cPointR p) const
{
    const cPoint3D u = Vers();
    double t;
    // The parameter comes from x, or from y when the line has no x extent; since u is a unit
    // vector, t is a length along the line, e.g. P1=(0,0,0), P2=(3,0,4), p.x=6 gives t=10 and
    // height 8.
    if (u.x != 0.0) {
        t = (p.x - P1.x) / u.x;
    } else if (u.y != 0.0) {
        t = (p.y - P1.y) / u.y;
    } else {
        VSDiagnostic("Errore ordinata segmento");
        return 1e10;
    }
    return P1.z + t * u.z;
}

int cSegmento3D::PuntiContenuti(const Lista<cPoint3D>& pts, Lista<cPoint3D>* on,
                                Lista<cPoint3D>* off) const
{
    if (pts.count == 0)
        return 0;
    int nOn = 0;
    for (const cPoint3D& q : pts) {
        if (*this > q) {
            ++nOn;
            if (on != nullptr)
                on->Add(q);
        } else if (off != nullptr) {
            off->Add(q);
        }
    }
    // Returns 1 when every point is on the segment, 2 when only some are, and 0 when none are.
    if (nOn == pts.count)
        return 1;
    return nOn > 0 ? 2 : 0;
}

// ================================================================ relations
bool cSegmento3D::operator==(const cSegmento3D& o) const
{
    return (P1 - o.P1).Norm() < 1e-6 && (P2 - o.P2).Norm() < 1e-6;
}

int cSegmento3D::operator&&(const cSegmento3D& o) const
{
    if (*this == o)
        return 1;
    // The reversed test makes && ignore orientation, unlike ==.
    return ((P1 - o.P2).Norm() < 1e-6 && (P2 - o.P1).Norm() < 1e-6) ? 1 : 0;
}

int cSegmento3D::operator||(const cSegmento3D& o) const
{
    const double v = Vers() * o.Vers();
    if (std::fabs(std::fabs(v) - 1.0) > 1e-9)
        return 0;
    // Near-parallel directions round to +1 or -1 as the sign of the dot product.
    return roundint(v, 1);
}

int cSegmento3D::operator>(const cSegmento3D& o) const
{
    const int n = (*this > o.P1) + (*this > o.P2);
    return n == 2 ? 1 : (n == 1 ? 2 : 0);
}

int cSegmento3D::operator>>(const cSegmento3D& o) const
{
    const int n = (*this >> o.P1) + (*this >> o.P2);
    if (n == 2)
        return 1;
    // With one end strictly inside, only a parallel o counts as overlapping.
    if (n == 1)
        return (*this || o) != 0 ? 2 : 0;
    return 0;
}

int cSegmento3D::XCont(const cSegmento3D& o, double) const
{
    // The tolerance parameter is ignored; each end of o is tested with 1e-5.
    return (XCont(o.P1, 1e-5) || XCont(o.P2, 1e-5)) ? 1 : 0;
}

int cSegmento3D::XContR(const cSegmento3D& o, double) const
{
    return (XCont(o) || o.XCont(*this)) ? 1 : 0;
}

int cSegmento3D::Consecutivi(const cSegmento3D& o) const
{
    double v = Vers() * o.Vers();
    // Snapping a near-unit dot product to exactly ±1 lets the comparisons below detect a segment
    // running back over the other.
    if (std::fabs(std::fabs(v) - 1.0) < 1e-5)
        v = v > 0.0 ? 1.0 : -1.0;
    // The checks run in this order, so two segments sharing both ends report the first case that
    // matches.
    if ((P2 && o.P1) && v != -1.0)
        return 1;
    if ((P1 && o.P2) && v != -1.0)
        return -1;
    if ((P1 && o.P1) && v != 1.0)
        return 2;
    if ((P2 && o.P2) && v != 1.0)
        return -2;
    return 0;
}

int cSegmento3D::Esterni(const cSegmento3D& o) const
{
    if (Consecutivi(o) != 0)
        return 0;
    return (PMin().IsMaggiore(o.PMax()) || o.PMin().IsMaggiore(PMax())) ? 1 : 0;
}

int cSegmento3D::Allineato(const cSegmento3D& o) const
{
    const cPoint3D u = Vers();
    if (std::fabs(std::fabs(u * o.Vers()) - 1.0) > 1e-8)
        return 0;
    // When o.P1 coincides with P1 the vector to P1 would be zero, so P2 is used as the point on
    // this line.
    const cPoint3D w = ((o.P1 && P1) ? o.P1 - P2 : o.P1 - P1).Vers();
    return std::fabs(std::fabs(w * u) - 1.0) <= 1e-8 ? 1 : 0;
}

int cSegmento3D::PuntoComune(const cSegmento3D& o, cPoint3D& X) const
{
    X = cPoint3D(1e20, 1e20, 1e20);
    const cPoint3D* trovato = nullptr;
    // Shared ends are preferred, P2 before P1, then ends of o on this segment, then ends of this
    // on o.
    if ((P2 && o.P1) || (P2 && o.P2))
        trovato = &P2;
    else if ((P1 && o.P2) || (P1 && o.P1))
        trovato = &P1;
    else if (*this > o.P1)
        trovato = &o.P1;
    else if (*this > o.P2)
        trovato = &o.P2;
    else if (o > P1)
        trovato = &P1;
    else if (o > P2)
        trovato = &P2;
    if (trovato == nullptr)
        return 0;
    X = *trovato;
    return 1;
}

// ================================================================ edits and derived segments
namespace {

void PortaP2(cSegmento3D& s, double v, int k)
{
    const cPoint3D u = s.Vers();
    if (u[k] == 0.0)
        return;
    // u is a unit vector, so dividing the coordinate gap by u[k] gives the length to move; e.g.
    // P1=(0,0,0), P2=(2,0,2), SetX(4) gives t≈5.657 and P2=(4,0,4).
    s.P2 = s.P1 + u * ((v - s.P1[k]) / u[k]);
}

}  // namespace

void cSegmento3D::SetX(double v) { PortaP2(*this, v, 0); }
void cSegmento3D::SetY(double v) { PortaP2(*this, v, 1); }
void cSegmento3D::SetZ(double v) { PortaP2(*this, v, 2); }

void cSegmento3D::SetPointR(cPointR p)
{
    const cPoint3D u = Vers();
    double t;
    if (u.x != 0.0)
        t = (p.x - P1.x) / u.x;
    else if (u.y != 0.0)
        t = (p.y - P1.y) / u.y;
    else
        return;
    P2 = P1 + u * t;
}

void cSegmento3D::Prolunga(double a, double b)
{
    const cPoint3D u = Vers();
    if (a != 0.0)
        P1 -= u * a;
    if (b != 0.0)
        P2 += u * b;
}

std::vector<cPoint3D> cSegmento3D::Dividi(int n) const
{
    std::vector<cPoint3D> r;
    if (n <= 0)
        return r;
    if (n == 1) {
        r.push_back(P1);
        return r;
    }
    r.resize(static_cast<size_t>(n));
    const cPoint3D u = Vers();
    const double L = Norm();
    for (int i = 0; i < n - 1; ++i)
        r[static_cast<size_t>(i)] = P1 + u * (i * L / (n - 1));
    // The last point is P2 itself rather than the accumulated sum, so it has no rounding drift.
    r[static_cast<size_t>(n - 1)] = P2;
    return r;
}

std::vector<cPoint3D> cSegmento3D::Dividi(double step, int& n) const
{
    // A step that is not positive cannot divide: the minimum of two pieces.
    n = step > 0.0 ? imax(roundint(Norm() / step, 1), 2) : 2;
    return Dividi(n + 1);
}

cSegmento cSegmento3D::ToSeg2D() const { return cSegmento(PointR(P1), PointR(P2)); }

cSegmento cSegmento3D::ToXZ() const { return cSegmento(PointRx(P1), PointRx(P2)); }
