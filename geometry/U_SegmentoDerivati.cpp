// cSegmento: derived segments, direction classes, the local frame, division and splitting,
// relations between two segments, mirroring, values along the segment and the text form.

#include "geometry/U_Segmento.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_Piano.h"
#include "geometry/U_Segmento3D.h"
#include "geometry/U_Vettori.h"
#include "platform/U_Diagnostica.h"

#include <algorithm>
#include <cmath>
#include <set>

// Process-wide value with no locking: a change through SetLimiteVerticalitaSegmenti is seen by
// every later reader in any thread.
double LIMITE_VERTICALITA = 5.0;

void SetLimiteVerticalitaSegmenti(double v) { LIMITE_VERTICALITA = v; }

// Exchanges the two whole segments, both ends of each, unlike the member Swap that ChangeDir calls
// on one segment.
void Swap(cSegmento& a, cSegmento& b) { std::swap(a, b); }

namespace {

// The left-hand unit normal of the unit direction u.
inline cPointR Sinistra(const cPointR& u) { return cPointR(-u.y, u.x); }

// |u . v| within tol of 1: parallel in either orientation.
inline bool Paralleli(const cPointR& u, const cPointR& v, double tol)
{
    return std::fabs(std::fabs(u * v) - 1.0) <= tol;
}

inline double Segno(double v) { return v < 0.0 ? -1.0 : 1.0; }

// Points P1 + t u for the abscissas t.
std::vector<cPointR> PuntiAlleAscisse(const cSegmento& s, const std::vector<double>& t)
{
    // The abscissas are lengths measured from P1 along the unit direction, not fractions of the
    // segment: t = Norm() gives the end P2, up to rounding.
    const cPointR u = s.Vers();
    std::vector<cPointR> out;
    out.reserve(t.size());
    for (double a : t)
        out.push_back(s.P1 + u * a);
    return out;
}

}  // namespace

// ================================================================ derived segments

cSegmento cSegmento::SegProlungato(double a, double b) const
{
    // Works on a copy, so the segment it is called on keeps its ends.
    cSegmento s(*this);
    s.Prolunga(a, b);
    return s;
}

// Unit-length segments on the same line: VersIJ starts at P1 and points towards P2, and VersJI
// ends at P2.
cSegmento cSegmento::VersIJ() const { return cSegmento(P1, P1 + Vers()); }

cSegmento cSegmento::VersJI() const { return cSegmento(P2 - Vers(), P2); }

cSegmento cSegmento::OrthoI() const { return cSegmento(P1, P1 + Ortho()); }

cSegmento cSegmento::OrthoJ() const { return cSegmento(P2, P2 + Ortho()); }

// Unit-length segment from the midpoint along the left-hand normal, i.e. on the perpendicular
// through the midpoint.
cSegmento cSegmento::Asse() const
{
    const cPointR m = PMedio();
    return cSegmento(m, m + Sinistra(Vers()));
}

// P1 stays fixed and only P2 moves, so a negative k flips the segment about P1 and k = 0 collapses
// it onto P1.
cSegmento cSegmento::operator*(double k) const { return cSegmento(P1, P1 + Dim() * k); }

cSegmento& cSegmento::operator*=(double k)
{
    P2 = P1 + Dim() * k;
    return *this;
}

// Scales both ends about the coordinate origin, not about P1, and changes this segment as well as
// returning a copy of it.
cSegmento cSegmento::Multiply(double k)
{
    P1 *= k;
    P2 *= k;
    return *this;
}

// Only P2 moves, by the other segment's Dim, so the result is not a translation; the vector
// overload below moves both ends.
cSegmento& cSegmento::operator+=(const cSegmento& s)
{
    P2 += s.Dim();
    return *this;
}

cSegmento& cSegmento::operator+=(cPointR v)
{
    P1 += v;
    P2 += v;
    return *this;
}

cSegmento& cSegmento::operator-=(const cSegmento& s)
{
    P2 -= s.Dim();
    return *this;
}

cSegmento cSegmento::Bisettrice(const cSegmento& s) const
{
    // The second end is X + (u + v) / 2 for the two unit directions, so it lies on the bisector of
    // the two directions. Its length is |u + v| / 2, which is 1 only for equal directions and 0
    // for opposite ones.
    const cPointR X = *this * s;
    return cSegmento(X, ((X + Vers()) + (X + s.Vers())) * 0.5);
}

cPointR cSegmento::Pmin(cPointR& pmax) const
{
    pmax = P1 >> P2;
    return P1 << P2;
}

// ================================================================ direction classes

int cSegmento::IsVerticale(int* dir) const
{
    const cPointR u = Vers();
    // Fixed tolerance on the x component of the unit direction. dir is +1 for upward, -1 for
    // downward and 0 when the segment is not vertical.
    const int r = std::fabs(u.x) < 1e-5 ? 1 : 0;
    if (dir != nullptr)
        *dir = r ? (u.y > 0.0 ? 1 : -1) : 0;
    return r;
}

int cSegmento::IsOrizzontale(int* dir) const
{
    const cPointR u = Vers();
    const int r = std::fabs(u.y) < 1e-5 ? 1 : 0;
    if (dir != nullptr)
        *dir = r ? (u.x > 0.0 ? 1 : -1) : 0;
    return r;
}

int cSegmento::IsSubVerticale(double, int* dir) const
{
    const cPointR u = Vers();
    // Steeper than the diagonal: for u = (0.6, 0.8) the result is 1 with dir = 1, and at exactly
    // 45 degrees the result is 0.
    const int r = std::fabs(u.y) > std::fabs(u.x) ? 1 : 0;
    if (dir != nullptr)
        *dir = r ? (u.y > 0.0 ? 1 : -1) : 0;
    return r;
}

int cSegmento::IsSubOrizzontale(double lim) const
{
    const cPointR u = Vers();
    // Steep directions are rejected first, so atan2 only sees angles from 0 up to the diagonal.
    // The sign of the result then follows the x direction.
    if (std::fabs(u.y) > std::fabs(u.x))
        return 0;
    if (std::atan2(std::fabs(u.y), std::fabs(u.x)) < lim * 0.017453292519943295)
        return u.x > 0.0 ? 1 : -1;
    return 0;
}

int cSegmento::Allinea(double tol)
{
    cPointR u = Vers();
    // A direction already exactly on an axis, or far from both axes, is left alone and gives 0.
    if (u.x == 0.0 || u.y == 0.0)
        return 0;
    if (std::fabs(u.x) > tol && std::fabs(u.y) > tol)
        return 0;
    // With tol 0.01 and u = (0.004, 0.99999), u becomes (0, 1) and P2 = P1 + (0, L). P1 and the
    // length are kept. If tol is large enough for both tests to pass, the horizontal snap runs
    // second and wins.
    if (std::fabs(u.x) < tol)
        u = cPointR(0.0, Segno(u.y));
    if (std::fabs(u.y) < tol)
        u = cPointR(Segno(u.x), 0.0);
    P2 = P1 + u * Norm();
    return 1;
}

int cSegmento::ChangeDir(int rounded)
{
    const cPointR u = Vers();
    bool suX;
    // The dominant component decides; ties count as x. With rounded, the components are compared
    // after scaling by 100 and rounding with roundint, so near-diagonal directions can tie.
    if (rounded != 0)
        suX = roundint(std::fabs(u.x) * 100.0, 1) >= roundint(std::fabs(u.y) * 100.0, 1);
    else
        suX = std::fabs(u.x) >= std::fabs(u.y);
    // For u = (-0.8, 0.6), x dominates and is negative, so the ends are swapped and 1 is returned.
    if ((suX ? u.x : u.y) < 0.0) {
        Swap();
        return 1;
    }
    return 0;
}

void cSegmento::Ordina()
{
    LPointR l;
    l.Add(P1);
    l.Add(P2);
    l.OrdinaPuntiDir(Vers());
    P1 = l[0];
    P2 = l[1];
}

double cSegmento::operator^(const cSegmento& s) const
{
    // The order matters: a ^ b and b ^ a differ. A negative difference is raised by the constant
    // so that the result is not negative.
    double a = Alpha() - s.Alpha();
    if (a < 0.0)
        a += 6.283185307179586;
    return a;
}

// ================================================================ local frame

void cSegmento::SistemaLocale(cPointR& e1, cPointR& e2) const
{
    e1 = Vers();
    e2 = -Ortho();
}

cPointR cSegmento::ToLocale(cPointR v) const
{
    // The components of v along u and along its left normal, a rotation without translation.
    // ToGlobale below applies the transpose and undoes it. For a segment pointing along +y, v =
    // (1, 0) maps to (0, -1).
    const cPointR u = Vers();
    const cPointR e2 = Sinistra(u);
    return cPointR(u.x * v.x + u.y * v.y, e2.x * v.x + e2.y * v.y);
}

cPointR cSegmento::ToGlobale(cPointR v) const
{
    const cPointR u = Vers();
    const cPointR e2 = Sinistra(u);
    return cPointR(u.x * v.x + e2.x * v.y, u.y * v.x + e2.y * v.y);
}

cPointR cSegmento::operator&(const cPointR& q) const
{
    // Local point to global point: q.x is measured from P1 along the segment and q.y to its left.
    const cPointR u = Vers();
    return P1 + u * q.x + Sinistra(u) * q.y;
}

cSegmento3D cSegmento::ToGlobale(const cPiano& piano) const
{
    // Each end is lifted to z = 0 in the plane's own coordinates and then placed in global space.
    return cSegmento3D(piano.ToCGlobale(cPoint3D(P1, 0.0)), piano.ToCGlobale(cPoint3D(P2, 0.0)));
}

// ================================================================ division into points

std::vector<cPointR> cSegmento::operator/(int n) const
{
    // Returns n + 1 points for n equal pieces, ends included; n < 1 gives none. For (0,0)-(3,0) /
    // 3 the points are at x = 0, 1, 2 and 3. The last point is computed from P1, so it equals P2
    // only up to rounding.
    std::vector<cPointR> out;
    if (n < 1)
        return out;
    const cPointR u = Vers();
    const double L = Norm();
    out.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        out.push_back(P1 + u * (i * L / n));
    return out;
}

std::vector<cPointR> cSegmento::operator/(double step) const
{
    int n = 1;
    // A step that is zero or negative gives a single piece, i.e. the two ends.
    if (step > 0.0)
        n = std::max(roundint(Norm() / step, 1), 1);
    return *this / n;
}

LPointR cSegmento::Dividi(int n, double step) const
{
    // A nonzero n wins; n == 0 falls back to the step.
    const std::vector<cPointR> p = n != 0 ? *this / n : *this / step;
    return LPointR(p.data(), static_cast<int>(p.size()));
}

LPointR cSegmento::Dividi(const LPointR& pts, double step) const
{
    const double L = Norm();
    std::vector<double> t;
    t.reserve(static_cast<size_t>(pts.count) + 2);
    t.push_back(0.0);
    // Each point contributes its distance from P1 as an abscissa, so it is placed at that distance
    // along the segment rather than projected onto it.
    for (const cPointR& p : pts)
        t.push_back(p.Dist(P1, 1.0));
    t.push_back(L);
    std::sort(t.begin(), t.end());
    // The ends 0 and L are always in the list, and values within 1e-4 of each other are merged
    // before GeneraPunti fills in points by step.
    int n = EliminaAscisseCoincidenti(t.data(), static_cast<int>(t.size()), 1e-4);
    t.resize(static_cast<size_t>(n));
    n = GeneraPunti(t, step, n);
    t.resize(static_cast<size_t>(n));
    const std::vector<cPointR> p = PuntiAlleAscisse(*this, t);
    return LPointR(p.data(), static_cast<int>(p.size()));
}

std::vector<cPointR> cSegmento::Divisione(double a, double b, int& n) const
{
    const double L = Norm();
    const double meta = a + b;
    // Pieces growing evenly from a to b sum to count (a + b) / 2, so 2L / (a + b) estimates the
    // count. For L = 10, a = 1, b = 3 the estimate is trunc(20 / 4) = 5.
    const double conto = meta > 0.0 ? std::trunc(2.0 * L / meta) : 0.0;
    // A segment shorter than the mean piece (or pieces without a length) is one piece.
    if (!(conto >= 1.0)) {
        n = 2;
        return {P1, P2};
    }
    // Guards the search and the allocation below against a huge count when a + b is tiny.
    if (conto > 1e7) {
        VSDiagnostic("Divisione segmento: troppe parti");
        n = 0;
        return {};
    }
    int count = static_cast<int>(conto);
    double best = 1e20;
    int nBest = 0;
    double cBest = 0.0;
    std::set<int> provati;
    for (int i = 0; i < count; ++i) {
        // The common difference below divides by count - 1, so at least two pieces are needed.
        if (count < 2)
            count = 2;
        // The counts oscillate about the best one: a count met again adds nothing.
        if (!provati.insert(count).second)
            break;
        // Piece k is a + k c, first a and last b. With count 5 and a = 1, b = 3: c = 0.5, pieces
        // 1, 1.5, 2, 2.5, 3, total 10 = L, so the loop stops at once.
        const double c = (b - a) / (count - 1);
        double totale = 0.0;
        for (int k = 0; k < count; ++k)
            totale += a + k * c;
        if (std::fabs(totale - L) < best) {
            best = std::fabs(totale - L);
            nBest = count;
            cBest = c;
        }
        // Relative test; L is positive here because the count estimate reached 1.
        if (std::fabs(totale - L) / L < 1e-8)
            break;
        count += totale > L ? -1 : 1;
    }
    const cPointR u = Vers();
    std::vector<cPointR> out;
    out.reserve(static_cast<size_t>(nBest) + 1);
    cPointR p = P1;
    out.push_back(p);
    for (int k = 0; k < nBest; ++k) {
        // When no count matches L exactly, the nearest total is used, and the last point then
        // misses P2 by that difference. n counts points, pieces + 1.
        p = p + u * (a + k * cBest);
        out.push_back(p);
    }
    n = nBest + 1;
    return out;
}

LPointR cSegmento::Dividi(double a, double b) const
{
    // Equal lengths reduce to a division by fixed step a.
    if (IsEq(a, b, 1e-8))
        return Dividi(0, a);
    LPointR out;
    const double L = Norm();
    const double meta = (a + b) * 0.5;
    int count = 2;
    if (meta > 0.0)
        count = std::max(roundint(L / meta + 0.5, 1), 2);
    out.Add(P1);
    if (count > 2) {
        // The pieces a + k l for k = 0 to count - 1 sum to count a + l count (count - 1) / 2 = L.
        // With L = 10, a = 1, count 5: l = 0.5, pieces 1 to 3. The last piece equals b only when
        // count happens to fit.
        const double l = (L - count * a) / (count * (count - 1) / 2.0);
        const cPointR u = Vers();
        double t = 0.0;
        for (int k = 0; k + 1 < count; ++k) {
            t += a + k * l;
            out.Add(P1 + u * t);
        }
    }
    // P2 is added as stored instead of being computed, so the last point is exact.
    out.Add(P2);
    return out;
}

// ================================================================ pieces and splitting

std::vector<cSegmento> cSegmento::SottoSegmenti(int n) const
{
    std::vector<cSegmento> out;
    const std::vector<cPointR> p = *this / n;
    for (size_t i = 0; i + 1 < p.size(); ++i)
        out.emplace_back(p[i], p[i + 1]);
    return out;
}

std::vector<cSegmento> cSegmento::Dividi(cPointR p, int& n) const
{
    // n reports the outcome: 0 when p fails the segment's point test, 1 with the segment itself
    // when p coincides with an end, 2 with the two pieces meeting at p.
    if (!(*this > p)) {
        n = 0;
        return {};
    }
    if ((p && P1) || (p && P2)) {
        n = 1;
        return {*this};
    }
    n = 2;
    return {cSegmento(P1, p), cSegmento(p, P2)};
}

std::vector<cSegmento> cSegmento::Suddivisione(const cSegmento& s, int& n, cPointR* x) const
{
    n = 0;
    cPointR X(0.0, 0.0);
    // Only an intersection result of 3 splits anything; otherwise the list is empty and n is 0.
    if (IntersezioneSegmenti(P1, P2, s.P1, s.P2, &X) != 3)
        return {};
    int na = 0;
    int nb = 0;
    std::vector<cSegmento> out = Dividi(X, na);
    const std::vector<cSegmento> b = s.Dividi(X, nb);
    // The pieces of this segment come first, then those of s, up to four in all.
    out.insert(out.end(), b.begin(), b.end());
    n = static_cast<int>(out.size());
    if (x != nullptr)
        *x = X;
    return out;
}

std::vector<cSegmento> cSegmento::Spezza(const LPointR& pts, int& n) const
{
    std::vector<double> t;
    t.push_back(0.0);
    for (const cPointR& p : pts)
        if (*this > p)
            t.push_back(p.Dist(P1, 1.0));
    t.push_back(Norm());
    std::sort(t.begin(), t.end());
    // Merging at 1e-4 keeps cut points at an end or repeated points from making pieces that short.
    // With no usable points the result is one piece from P1 to the recomputed P2.
    t.resize(static_cast<size_t>(EliminaAscisseCoincidenti(t.data(), static_cast<int>(t.size()), 1e-4)));
    const std::vector<cPointR> p = PuntiAlleAscisse(*this, t);
    std::vector<cSegmento> out;
    for (size_t i = 0; i + 1 < p.size(); ++i)
        out.emplace_back(p[i], p[i + 1]);
    n = static_cast<int>(out.size());
    return out;
}

LPointR cSegmento::Contiene(const LPointR& pts) const
{
    LPointR out;
    for (const cPointR& p : pts)
        if (*this > p)
            out.AddCheck(p, 0);
    out.OrdinaPuntiDir(Vers());
    return out;
}

// ================================================================ relations

int cSegmento::operator==(const cSegmento& s) const
{
    // The ends are matched in order, so a reversed copy is not equal; && below also accepts the
    // reversed ends.
    return (P1.NDP(s.P1) < 1e-6 && P2.NDP(s.P2) < 1e-6) ? 1 : 0;
}

int cSegmento::operator&&(const cSegmento& s) const
{
    if (*this == s)
        return 1;
    return (P1.NDP(s.P2) < 1e-6 && P2.NDP(s.P1) < 1e-6) ? 1 : 0;
}

int cSegmento::Consecutivi(const cSegmento& s) const
{
    // Checks run in this order and the first match wins: 1 when this ends where s starts, -1 when
    // s ends where this starts, 2 for shared starts, -2 for shared ends.
    if (P2 && s.P1)
        return 1;
    if (P1 && s.P2)
        return -1;
    if (P1 && s.P1)
        return 2;
    if (P2 && s.P2)
        return -2;
    return 0;
}

cPointR cSegmento::PuntoComune(const cSegmento& s, int* shared) const
{
    if (shared != nullptr)
        *shared = 0;
    // A shared end sets shared and is preferred, P2 before P1. Otherwise the result is an end of
    // one segment that lies on the other, with shared left at 0; failing that, the far point
    // (1e20, 1e20).
    if ((P2 && s.P1) || (P2 && s.P2)) {
        if (shared != nullptr)
            *shared = 1;
        return P2;
    }
    if ((P1 && s.P2) || (P1 && s.P1)) {
        if (shared != nullptr)
            *shared = 1;
        return P1;
    }
    if (*this > s.P1)
        return s.P1;
    if (*this > s.P2)
        return s.P2;
    if (s > P1)
        return P1;
    if (s > P2)
        return P2;
    return cPointR(1e20, 1e20);
}

int cSegmento::AllineatiConsecutivi(const cSegmento& s) const
{
    const bool comune = (P1 && s.P1) || (P1 && s.P2) || (P2 && s.P1) || (P2 && s.P2);
    // A shared end and parallel directions in either orientation, within 1e-8 on |cos|.
    return (comune && Paralleli(Vers(), s.Vers(), 1e-8)) ? 1 : 0;
}

int cSegmento::operator>(const cSegmento& s) const
{
    // A segment shorter than 1e-6 cannot contain a longer one, but a short s is contained when its
    // first end lies on this segment.
    const bool corto = Norm() < 1e-6;
    const bool sCorto = s.Norm() < 1e-6;
    if (corto && !sCorto)
        return 0;
    if (sCorto && !corto)
        return (*this > s.P1) ? 1 : 0;
    const cPointR u = Vers();
    const cPointR v = s.Vers();
    // A null segment has no direction: only the end test decides.
    if (!u.Null() && !v.Null() && std::fabs(u * v - 1.0) > 1e-9)
        return 0;
    return ((*this > s.P1) && (*this > s.P2)) ? 1 : 0;
}

int cSegmento::operator>=(const cSegmento& s) const
{
    if (!Paralleli(Vers(), s.Vers(), 1e-9))
        return 0;
    return ((*this > s.P1) && (*this > s.P2)) ? 1 : 0;
}

int cSegmento::Sovrapposti(const cSegmento& s, double* len) const
{
    if (!Allineato(s))
        return 0;
    const double L = Norm();
    // The ends of s as fractions of this segment, clamped to [0, 1]. For this 0..10 and s 8..15:
    // 0.8 and 1, so the overlap is 2.
    const double t1 = std::clamp(Ascissa(s.P1, 0) / L, 0.0, 1.0);
    const double t2 = std::clamp(Ascissa(s.P2, 0) / L, 0.0, 1.0);
    const double sovr = (std::max(t1, t2) - std::min(t1, t2)) * L;
    if (len != nullptr)
        *len = sovr;
    return std::fabs(sovr) > 1e-5 ? 1 : 0;
}

double cSegmento::LunghezzaSovrapposizione(const cSegmento& s, double minRatio) const
{
    if (!Allineato(s))
        return 0.0;
    const double L = Norm();
    double sovr = 0.0;
    // Containment either way gives the shorter length. Otherwise the overlap runs from the end of
    // s that lies inside to the end of this segment on the side of the other end of s. For this
    // 0..10 and s 8..15 it is 2, a ratio of 0.2.
    if (*this >= s)
        sovr = s.Norm();
    else if (s >= *this)
        sovr = L;
    else if (*this > s.P1)
        sovr = s.P1.NDP(Ascissa(s.P2, 0) > 0.0 ? P2 : P1);
    else if (*this > s.P2)
        sovr = s.P2.NDP(Ascissa(s.P1, 0) > 0.0 ? P2 : P1);
    return sovr / L >= minRatio ? sovr : 0.0;
}

cSegmento cSegmento::SegmentoSovrapposizione(const cSegmento& s) const
{
    // A default segment means no overlap, whether the lines differ or the aligned segments are
    // disjoint.
    if (!Allineato(s))
        return cSegmento();
    if (*this >= s)
        return s;
    if (s >= *this)
        return *this;
    const double L = Norm();
    const double t1 = Ascissa(s.P1, 0) / L;
    const double t2 = Ascissa(s.P2, 0) / L;
    double lo = std::min(t1, t2);
    double hi = std::max(t1, t2);
    if (lo > 1.0 || hi < 0.0)
        return cSegmento();
    lo = std::max(lo, 0.0);
    hi = std::min(hi, 1.0);
    const cPointR d = Dim();
    return cSegmento(P1 + d * lo, P1 + d * hi);
}

cSegmento& cSegmento::Unisci(const cSegmento& s)
{
    const double L = Norm();
    const double t1 = Ascissa(s.P1, 0) / L;
    const double t2 = Ascissa(s.P2, 0) / L;
    // Extends this segment along its own direction to cover s: for this 0..10 and s 8..15 the
    // result is 0..15. A new end is taken from s as it is, not projected.
    const cPointR basso = t1 < t2 ? s.P1 : s.P2;
    const cPointR alto = t1 > t2 ? s.P1 : s.P2;
    const cPointR nuovoInizio = Ascissa(basso, 0) / L < 0.0 ? basso : P1;
    const cPointR nuovaFine = Ascissa(alto, 0) / L > 1.0 ? alto : P2;
    P1 = nuovoInizio;
    P2 = nuovaFine;
    return *this;
}

cSegmento cSegmento::Somma(const cSegmento& s, int& ok) const
{
    ok = 0;
    if (!Paralleli(Vers(), s.Vers(), 1e-8))
        return *this;
    int comune = 0;
    const cPointR X = PuntoComune(s, &comune);
    // PuntoComune can also return a point inside one segment with shared 0; only a shared end
    // joins.
    if (!comune)
        return *this;
    ok = 1;
    const bool daInizio = P1 && X;
    const cPointR A = daInizio ? P2 : P1;
    const cPointR B = (s.P1 && X) ? s.P2 : s.P1;
    // The result runs from the far end of one segment to the far end of the other, keeping this
    // segment's direction. (0,0)-(5,0) plus (5,0)-(8,0) gives (0,0)-(8,0) and ok = 1.
    return daInizio ? cSegmento(B, A) : cSegmento(A, B);
}

// ================================================================ mirroring

cPointR cSegmento::Specchia(cPointR p) const
{
    const cPointR l = *this | p;
    // The point is taken into the frame used by & and back with its left offset negated.
    return *this & cPointR(l.x, -l.y);
}

cSegmento cSegmento::Specchia(const cSegmento& s) const { return cSegmento(Specchia(s.P1), Specchia(s.P2)); }

cSegmento cSegmento::SpecchiaToP(const cSegmento& s, std::optional<cPointR>& extra) const
{
    extra.reset();
    const double o1 = (*this | s.P1).y;
    const double o2 = (*this | s.P2).y;
    // Offsets of both ends from the segment's line. An s lying wholly on the left or on the line
    // is returned as it is, and one wholly on the right is mirrored.
    if (o1 >= 0.0 && o2 >= 0.0)
        return s;
    if (o1 <= 0.0 && o2 <= 0.0)
        return Specchia(s);
    cPointR X(0.0, 0.0);
    IntersezioneSegmenti(s.P1, s.P2, P1, P2, &X);
    // Crossing case: the left part up to the crossing X is returned, and extra holds the mirror of
    // the right-hand end, so X to extra is the folded part.
    if (o1 > 0.0) {
        extra = Specchia(s.P2);
        return cSegmento(s.P1, X);
    }
    extra = Specchia(s.P1);
    return cSegmento(s.P2, X);
}

int cSegmento::Simmetrici(const LPointR& pts) const
{
    LPointR loc(pts);
    for (cPointR& p : loc)
        p = *this | p;
    int totale = 0;
    for (int i = loc.count - 1; i >= 0; --i) {
        const cPointR& p = loc[i];
        // A point on the line counts 1, a left point with its exact mirror present counts 2, and
        // right points count 0 because their partners already counted them. For the x axis and
        // (0,1), (0,-1), (5,0): 2 + 0 + 1 = 3 = count.
        if (std::fabs(p.y) < 1e-6)
            totale += 1;
        else if (p.y > 0.0 && loc.PuntoEsiste(cPointR(p.x, -p.y), 0.0, 0) >= 0)
            totale += 2;
    }
    return totale == pts.count ? 1 : 0;
}

// ================================================================ values along the segment

double cSegmento::Ascissa(cPointR p, int fromMid) const
{
    // Signed projection: negative before the start, greater than Norm() past the end. fromMid
    // measures from the midpoint, and a point coinciding with it gives exactly 0.
    if (fromMid == 0)
        return Vers() * (p - P1);
    const cPointR m = PMedio();
    if (p && m)
        return 0.0;
    return (p - m) * Vers();
}

double cSegmento::AscissaLocale(cPointR p, int fromMid) const
{
    const double L = Norm();
    // 0 at P1 and 1 at P2; from the midpoint, -1 at P1 and +1 at P2. For L = 10 and a point 7.5
    // from P1: 0.75, or 2.5 / 5 = 0.5.
    if (fromMid == 0)
        return Ascissa(p, 0) / L;
    if (p && PMedio())
        return 0.0;
    return Ascissa(p, 1) / (L * 0.5);
}

int cSegmento::IndexMin(const cPointR& p) const
{
    const double d1 = p.NDP(P1);
    const double d2 = p.NDP(P2);
    const double dm = p.NDP(PMedio());
    // 2 only when the midpoint is strictly nearest; between the ends a tie goes to P1 (0),
    // otherwise P2 gives 1.
    if (dm < d1 && dm < d2)
        return 2;
    return d1 > d2 ? 1 : 0;
}

double cSegmento::ValueAt(double va, double vb, cPointR p) const
{
    // Linear in the projected abscissa, so points outside the segment extrapolate.
    return va + (vb - va) * Ascissa(p, 0) / Norm();
}

int cSegmento::PointY0(double va, double vb, cPointR& out) const
{
    // Ends of the same strict sign have no zero between them. When both values are zero, P1 is
    // chosen.
    if (va * vb > 0.0)
        return 0;
    if (va == 0.0)
        out = P1;
    else if (vb == 0.0)
        out = P2;
    else
        out = P1 + Vers() * (Norm() * (0.0 - va) / (vb - va));
    return 1;
}

std::string cSegmento::Stringa(double scale, int dec, int labels) const
{
    // Both ends are scaled before formatting, with dec decimals and ';' between the coordinates.
    const std::string a = (P1 * scale).Stringa(dec, ';', 0);
    const std::string b = (P2 * scale).Stringa(dec, ';', 0);
    if (labels != 0)
        return "P1= (" + a + ")   P2= (" + b + ")";
    return "(" + a + ") - (" + b + ")";
}
