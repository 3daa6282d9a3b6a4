// cPolilinea3D: measures, straightness and plane, crossings with a plane, points along it,
// length changes, splitting, prolongation and plane projections.

#include "polygons/U_Polilinea3D.h"

#include "geometry/U_Numerici.h"
#include "polygons/U_Polilinea.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The nearest integer of v at the resolution of the abscissae (1e-5), in double.
double I5(double v)
{
    // Values are compared at 1e-5: 1.000003 and 1.000001 both give 100000, so they count as equal.
    return doubleround(v * 100000.0);
}

} // namespace

// ================================================================ measures

double cPolilinea3D::Length() const
{
    double L = 0.0;
    for (int i = 0; i + 1 < NPoint(); ++i)
        L += LengthSide(i);
    return L;
}

void cPolilinea3D::Inverti()
{
    std::reverse(punti.begin(), punti.end());
}

void cPolilinea3D::Trasla(cPoint3D a, cPoint3D b)
{
    const double L = Length();
    // A polyline shorter than two points or of zero length is left unchanged.
    if (NPoint() < 2 || L == 0.0)
        return;
    cPolilinea3D r;
    double s = 0.0;
    for (int k = 0; k < NPoint(); ++k) {
        if (k > 0)
            s += LengthSide(k - 1);
        // The displacement grows with the fraction s / L of the length travelled: point k moves by
        // a plus that fraction of (b - a). Moved points that land on an earlier moved point are
        // dropped.
        const cPoint3D q = punti[static_cast<size_t>(k)] + a + (b - a) * (s / L);
        if (r.PuntoEsiste(q) < 0)
            r.punti.push_back(q);
    }
    punti = std::move(r.punti);
    flag = 0;
}

void cPolilinea3D::EliminaPuntiLati()
{
    for (int i = 0; i + 2 < NPoint();) {
        const cPoint3D& p = punti[static_cast<size_t>(i)];
        const cPoint3D u = (punti[static_cast<size_t>(i + 2)] - p).Vers();
        const cPoint3D v = (punti[static_cast<size_t>(i + 1)] - p).Vers();
        // Point i + 1 is removed when it lies on the ray from point i through point i + 2. i does
        // not advance after a removal, so the new triple starting at i is tested next.
        if (std::fabs(u * v - 1.0) < 1e-10)
            punti.erase(punti.begin() + i + 1);
        else
            ++i;
    }
}

int cPolilinea3D::EliminaPuntiCoincidenti()
{
    for (int a = NPoint(); a >= 1; --a) {
        const int k = a - 1;
        // Erasing earlier points shrinks the list, so k can now be past the end and is skipped.
        if (k >= NPoint())
            continue;
        for (int j = 0; j < NPoint(); ++j) {
            // At most one copy of point k is erased per pass. For A, B, A the first copy of A
            // goes, leaving B, A.
            if (j != k && (punti[static_cast<size_t>(j)] && punti[static_cast<size_t>(k)])) {
                punti.erase(punti.begin() + j);
                break;
            }
        }
    }
    return NPoint();
}

int cPolilinea3D::PuntiAllineati() const
{
    if (NPoint() <= 2)
        return 1;
    const cPoint3D u = (punti.back() - punti.front()).Vers();
    for (int i = 1; i + 1 < NPoint(); ++i) {
        const cPoint3D v = (punti[static_cast<size_t>(i)] - punti.front()).Vers();
        // The absolute value of the dot product is taken, so points behind the first point along
        // the line also count as aligned.
        if (std::fabs(std::fabs(u * v) - 1.0) > 1e-6)
            return 0;
    }
    return 1;
}

int cPolilinea3D::IsComplanare() const
{
    if (NPoint() < 4)
        return 1;
    // The test runs on a copy with duplicates removed, so repeated points cannot hide four
    // distinct points.
    cPolilinea3D c(*this);
    c.EliminaPuntiCoincidenti();
    if (c.NPoint() < 4 || c.PuntiAllineati())
        return 1;
    const cSegmento3D base(c[0], c[1]);
    int q = -1;
    // The first point off the line through c[0] and c[1] fixes the plane. Every later point must
    // then satisfy the plane's operator>.
    for (int i = 2; i < c.NPoint(); ++i)
        if (base.OrdinataLocale(c[i]) != 0.0) {
            q = i;
            break;
        }
    if (q < 0)
        return 1;
    const cPiano piano(c[0], c[1], c[q]);
    for (int i = 2; i < c.NPoint(); ++i)
        if (!(piano > c[i]))
            return 0;
    return 1;
}

std::unique_ptr<cPiano> cPolilinea3D::Piano() const
{
    if (punti.empty())
        return nullptr;
    cPolilinea3D c(*this);
    c.EliminaPuntiCoincidenti();
    // For aligned points the plane is built from their direction. When the line has no x or y
    // extent, a separate constructor call is used.
    if (c.PuntiAllineati()) {
        const cPoint3D D = *c.Last() - *c.First();
        if (D.x == 0.0 && D.y == 0.0)
            return std::make_unique<cPiano>(cPoint3D(0.0, -1.0, 0.0), *c.First());
        return std::make_unique<cPiano>(cPointR(c.First()->x, c.First()->y),
                                        cPointR(c.Last()->x, c.Last()->y));
    }
    const cSegmento3D base(c[0], c[1]);
    for (int i = 2; i < c.NPoint(); ++i) {
        // Piano needs a point more than 1e-4 off the base line, whereas IsComplanare takes any
        // non-zero offset.
        if (!(base.OrdinataLocale(c[i]) > 1e-4))
            continue;
        auto piano = std::make_unique<cPiano>(c[0], c[1], c[i]);
        for (int k = 2; k < c.NPoint(); ++k)
            if (!(*piano > c[k]))
                return nullptr;
        return piano;
    }
    return nullptr;
}

int cPolilinea3D::GetPiano(cPiano& piano) const
{
    const std::unique_ptr<cPiano> p = Piano();
    if (!p)
        return 0;
    piano = *p;
    return 1;
}

Lista<cPoint3D> cPolilinea3D::Intersezioni(const cPiano& piano, Lista<int>* lati) const
{
    Lista<cPoint3D> r;
    for (int i = 0; i + 1 < NPoint(); ++i) {
        const cPoint3D& a = punti[static_cast<size_t>(i)];
        const cPoint3D& b = punti[static_cast<size_t>(i + 1)];
        const double f0 = piano.FValue(a, 1e-10);
        const double f1 = piano.FValue(b, 1e-10);
        // A product above zero means both ends are strictly on the same side of the plane.
        if (f0 * f1 > 0.0)
            continue;
        if (f0 == 0.0 && f1 == 0.0) {
            // A side lying in the plane: its two ends (a line crossing would be undefined).
            r.Add(a);
            r.Add(b);
            if (lati != nullptr) {
                lati->Add(i);
                lati->Add(i);
            }
            continue;
        }
        // The point where the plane function vanishes along the side; an end on the plane is
        // taken as it is.
        const cPoint3D x = f0 == 0.0 ? a : (f1 == 0.0 ? b : a + (b - a) * (f0 / (f0 - f1)));
        r.Add(x);
        if (lati != nullptr)
            lati->Add(i);
    }
    return r;
}

// ================================================================ containment and abscissae

int cPolilinea3D::Contiene(cPoint3D p, int strict) const
{
    for (int i = 0; i + 1 < NPoint(); ++i) {
        const cSegmento3D s = Lato(i);
        if (strict ? (s >> p) : (s > p))
            return i;
    }
    return -1;
}

int cPolilinea3D::Contiene(const cSegmento3D& s) const
{
    // Straight runs are merged first, so a segment spanning several collinear sides is still
    // found.
    cPolilinea3D c(*this);
    c.EliminaPuntiLati();
    const int a = c.Contiene(s.P1, 0);
    return a >= 0 && c.Contiene(s.P2, 0) == a ? 1 : 0;
}

double cPolilinea3D::AscissaLocale(cPoint3D p) const
{
    const int k = Contiene(p, 0);
    if (k < 0)
        return -1.0;
    double s = 0.0;
    for (int i = 0; i < k; ++i)
        s += LengthSide(i);
    // The abscissa is the length of the sides before side k plus the distance from side k's start.
    return s + (p - punti[static_cast<size_t>(k)]).Norm();
}

cPoint3D cPolilinea3D::GetPointAt(double s) const
{
    const int n = NPoint();
    // At or before the start, the point is extrapolated backwards along the first side.
    if (I5(s) <= 0.0)
        return punti[0] + VersLato(0) * s;
    int lato = 0;
    double inizio = 0.0;
    if (n >= 3) {
        double c = 0.0;
        lato = n - 2;
        // The last side is never tested, so any s past the second-to-last side lands on it, beyond
        // the end too. With sides 3 and 4, s = 2 gives side 0 at 2, and s = 5 gives side 1 at 2
        // from its start.
        for (int j = 0; j <= n - 3; ++j) {
            const double fine = c + LengthSide(j);
            if (I5(fine) > I5(s)) {
                lato = j;
                break;
            }
            c = fine;
        }
        inizio = c;
    }
    return punti[static_cast<size_t>(lato)] + VersLato(lato) * (s - inizio);
}

cPoint3D cPolilinea3D::GetPointAtX(double x) const
{
    const int n = NPoint();
    if (n == 0)
        return cPoint3D(1e20, 1e20, 1e20);
    int i = -1;
    for (int k = 0; k < n; ++k)
        if (I5(punti[static_cast<size_t>(k)].x) >= I5(x)) {
            i = k;
            break;
        }
    // When the first point already reaches x, that point itself is returned.
    if (i == 0 || n == 1)
        return punti[0];
    // Beyond the last point: along the last side.
    if (i < 0)
        i = n - 1;
    const cPoint3D& a = punti[static_cast<size_t>(i - 1)];
    const cPoint3D& b = punti[static_cast<size_t>(i)];
    // A vertical step in x has no slope, so its far point is returned.
    if (b.x == a.x)
        return b;
    return a + (b - a) * ((x - a.x) / (b.x - a.x));
}

// ================================================================ length, splitting, prolongation

int cPolilinea3D::SetNewLength(double L)
{
    const double T = Length();
    // The lengths are compared at 1e-4. Nearly equal lengths count as unchanged.
    if (doubleround(T * 10000.0) == doubleround(L * 10000.0))
        return 0;
    if (L < T) {
        double c = 0.0;
        for (int e = 0; e + 1 < NPoint(); ++e) {
            c += LengthSide(e);
            // The side where the running length first passes L is cut back by the excess, and the
            // points after it are dropped. With sides 3 and 4 and L = 5, point 2 moves back by 2.
            if (c > L) {
                const cPoint3D u = VersLato(e);
                punti[static_cast<size_t>(e + 1)] -= u * (c - L);
                punti.resize(static_cast<size_t>(e + 2));
                return -1;
            }
        }
        return -1;
    }
    // Lengthening needs at least two points and moves only the last point along the last side.
    const cPoint3D u = VersLato(NPoint() - 2);
    punti.back() += u * (L - T);
    return 1;
}

cPolilinea3D cPolilinea3D::Spezza(cPoint3D p)
{
    cPolilinea3D r;
    int c = PuntoEsiste(p);
    // A p that is not a vertex is projected onto its nearest side, and the projection becomes a
    // new vertex. When p lies on no side, nothing changes and an empty polyline is returned.
    if (c < 0) {
        const int f = GetLato(p);
        if (f < 0)
            return r;
        const cPoint3D& a = punti[static_cast<size_t>(f)];
        const cPoint3D u = VersLato(f);
        punti.insert(punti.begin() + f + 1, a + u * ((p - a) * u));
        c = f + 1;
    }
    for (int k = c; k < NPoint(); ++k)
        r.Add(punti[static_cast<size_t>(k)], 0);
    // The split point ends both parts: this one keeps points 0 to c, and the result starts at c.
    punti.resize(static_cast<size_t>(c + 1));
    return r;
}

int cPolilinea3D::Prolunga(int estremo, double L, int keepZ)
{
    if (estremo == 0 || estremo == 2) {
        // Both ends need at least two points. The start moves against the direction of the first
        // side. With keepZ the height is restored, so a sloping side gains less than L
        // horizontally.
        const double z = punti.front().z;
        punti.front() -= VersLato(0) * L;
        if (keepZ)
            punti.front().z = z;
    }
    if (estremo == 1 || estremo == 2) {
        const double z = punti.back().z;
        punti.back() += VersLato(NPoint() - 2) * L;
        if (keepZ)
            punti.back().z = z;
    }
    return 1;
}

// ================================================================ plane projections

namespace {

template <class F>
cPolilinea Proietta(const std::vector<cPoint3D>& punti, int tutti, F coordinate)
{
    cPolilinea r;
    for (const cPoint3D& p : punti) {
        // A non-zero tutti keeps every projected point. Otherwise each one goes through the
        // checked Add with mode 0.
        if (tutti)
            r.AddF(coordinate(p));
        else
            r.Add(coordinate(p), 0);
    }
    return r;
}

} // namespace

cPolilinea cPolilinea3D::ToPolilineaXY(int tutti) const
{
    return Proietta(punti, tutti, [](const cPoint3D& p) { return cPointR(p.x, p.y); });
}

cPolilinea cPolilinea3D::ToPolilineaXZ(int tutti) const
{
    return Proietta(punti, tutti, [](const cPoint3D& p) { return cPointR(p.x, p.z); });
}

cPolilinea cPolilinea3D::ToPolilineaYZ(int tutti) const
{
    return Proietta(punti, tutti, [](const cPoint3D& p) { return cPointR(p.y, p.z); });
}
