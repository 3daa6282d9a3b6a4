// cPolilinea3D: storage, construction, operators, point editing, side lookup and record.

#include "polygons/U_Polilinea3D.h"

#include "geometry/U_Numerici.h"
#include "polygons/U_Polilinea.h"
#include "polygons/U_Punti3D.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kEstremoLato = 0.01;   // an abscissa this close to a side's end is at the end

} // namespace

// ================================================================ construction and lifetime

cPolilinea3D::cPolilinea3D() = default;
cPolilinea3D::~cPolilinea3D() = default;

cPolilinea3D::cPolilinea3D(int n)
{
    // A count of zero or less leaves the polyline empty.
    if (n > 0)
        punti.assign(static_cast<size_t>(n), cPoint3D());
}

cPolilinea3D::cPolilinea3D(const cPolilinea3D& o) : punti(o.punti) {}

cPolilinea3D::cPolilinea3D(cPolilinea3D&& o) noexcept : punti(std::move(o.punti)) {}

// Each idx[k] must be a valid index into l. Repeated indices give repeated points, because nothing
// checks for duplicates here.
cPolilinea3D::cPolilinea3D(int n, const int* idx, const Lista<cPoint3D>& l)
{
    if (idx == nullptr || n <= 0)
        return;
    punti.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        punti.push_back(l[idx[k]]);
}

cPolilinea3D::cPolilinea3D(const cPoint3D* p, int n)
{
    if (p != nullptr && n > 0)
        punti.assign(p, p + n);
}

cPolilinea3D::cPolilinea3D(const Lista<cPoint3D>& l)
{
    if (l.count > 0)
        punti.assign(l.items, l.items + l.count);
}

cPolilinea3D::cPolilinea3D(const cPolilinea& p, double d)
{
    // The 2D x goes into the 3D y and the 2D y into the 3D z.
    punti.reserve(static_cast<size_t>(p.NPoint()));
    for (int k = 0; k < p.NPoint(); ++k)
        punti.emplace_back(d, p[k].x, p[k].y);
}

cPolilinea3D::cPolilinea3D(const cPolilinea& p)
{
    punti.reserve(static_cast<size_t>(p.NPoint()));
    for (int k = 0; k < p.NPoint(); ++k)
        punti.emplace_back(p[k].x, p[k].y, 0.0);
}

cPolilinea3D::cPolilinea3D(const cSegmento3D& s) : punti{s.P1, s.P2} {}

cPolilinea3D::cPolilinea3D(const cSegmento3D& s, int n)
{
    if (n <= 0)
        return;
    // Every slot starts as P1, so n == 1 gives just the start point. The last slot is set to P2
    // directly rather than computed, so rounding cannot move the end. With length 10 and n = 5 the
    // step is 2.5, and the interior points sit at 2.5, 5 and 7.5 from P1.
    punti.assign(static_cast<size_t>(n), s.P1);
    if (n == 1)
        return;
    const cPoint3D u = s.Vers();
    const double passo = s.Norm() / (n - 1);
    for (int k = 1; k < n - 1; ++k)
        punti[static_cast<size_t>(k)] = s.P1 + u * (passo * k);
    punti.back() = s.P2;
}

cPolilinea3D::cPolilinea3D(cPoint3D c, double r, double passo, int giri, double inizio, int guide)
{
    if (giri < 1)
        return;
    // The angle restarts at t0 on each turn because k runs from 0 again. The height follows the
    // running count indice instead, so it climbs by passo / 16 per point with no jump between
    // turns.
    constexpr double kPasso = kPi / 8.0;   // 16 points per turn
    const double t0 = GradiInRadianti(inizio);
    // The reserve matches the exact count: 16 points per turn, one closing point, and two lead
    // points at each end when guide is set.
    punti.reserve(static_cast<size_t>(16 * giri + 1 + (guide ? 4 : 0)));
    // The lead rises along the axis from r / 2 below c to c. The first coil point then sits at
    // radius r at c's height.
    if (guide) {
        punti.push_back(c - cPoint3D(0.0, 0.0, r / 2.0));
        punti.push_back(c);
    }
    int indice = 0;   // points laid since the start of the coil
    for (int g = 0; g < giri; ++g) {
        // The last turn gets a 17th point at angle t0 + 2π, which closes the coil. With giri = 2
        // there are 33 coil points, and the last one is 2 * passo above c.
        const int nPunti = g == giri - 1 ? 17 : 16;
        for (int k = 0; k < nPunti; ++k, ++indice) {
            const double t = t0 + k * kPasso;
            const double s = indice * kPasso;
            punti.push_back(c + cPoint3D(r * std::cos(t), r * std::sin(t), s * passo / (2.0 * kPi)));
        }
    }
    if (guide) {
        const double z = punti.back().z;
        punti.emplace_back(c.x, c.y, z);
        punti.emplace_back(c.x, c.y, z + r / 2.0);
    }
}

cPolilinea3D& cPolilinea3D::operator=(const cPolilinea3D& o)
{
    // Unlike the copy constructor, assignment carries the flag across. The self-check keeps a
    // polyline assigned to itself as it was.
    if (this != &o) {
        punti = o.punti;
        flag = o.flag;
    }
    return *this;
}

cPolilinea3D& cPolilinea3D::operator=(cPolilinea3D&& o) noexcept
{
    if (this != &o) {
        punti = std::move(o.punti);
        flag = o.flag;
    }
    return *this;
}

void cPolilinea3D::Delete()
{
    // Swapping with an empty vector also releases the capacity, which clear() would keep.
    std::vector<cPoint3D>().swap(punti);
}

// ================================================================ operators

void cPolilinea3D::Azzera()
{
    for (cPoint3D& p : punti)
        p = cPoint3D();
}

cPolilinea3D& cPolilinea3D::operator+=(const cPoint3D& v)
{
    for (cPoint3D& p : punti)
        p += v;
    return *this;
}

cPolilinea3D& cPolilinea3D::operator-=(const cPoint3D& v)
{
    for (cPoint3D& p : punti)
        p -= v;
    return *this;
}

cPolilinea3D& cPolilinea3D::operator+=(const cPolilinea3D& o)
{
    // Only the first min(count, other count) points are combined. Surplus points on either side
    // are ignored.
    const size_t n = std::min(punti.size(), o.punti.size());
    for (size_t k = 0; k < n; ++k)
        punti[k] += o.punti[k];
    return *this;
}

cPolilinea3D& cPolilinea3D::operator-=(const cPolilinea3D& o)
{
    const size_t n = std::min(punti.size(), o.punti.size());
    for (size_t k = 0; k < n; ++k)
        punti[k] -= o.punti[k];
    return *this;
}

cPolilinea3D& cPolilinea3D::operator*=(const double& f)
{
    for (cPoint3D& p : punti)
        p *= f;
    return *this;
}

cPolilinea3D& cPolilinea3D::operator/=(const double& f)
{
    for (cPoint3D& p : punti)
        p /= f;
    return *this;
}

cPolilinea3D& cPolilinea3D::operator*=(const cPoint3D& v)
{
    for (cPoint3D& p : punti)
        p = p || v;
    return *this;
}

bool cPolilinea3D::operator==(const cPolilinea3D& o) const
{
    // Points are compared pairwise in order with the 1e-9 tolerance. The same points in reverse
    // order therefore compare unequal.
    if (o.punti.size() != punti.size())
        return false;
    for (size_t k = 0; k < punti.size(); ++k)
        if (!(punti[k] && o.punti[k]))
            return false;
    return true;
}

cPoint3D cPolilinea3D::Pmin() const
{
    cPoint3D r;
    // The box starts inverted, so the first point sets both its corners.
    r.Infinito(1.0);
    for (const cPoint3D& p : punti)
        r.Rmin(p);
    return r;
}

cPoint3D cPolilinea3D::Pmax() const
{
    cPoint3D r;
    r.Infinito(-1.0);
    for (const cPoint3D& p : punti)
        r.Rmax(p);
    return r;
}

// ================================================================ point editing and lookup

bool cPolilinea3D::Coincide(const cPoint3D& p) const
{
    return std::any_of(punti.begin(), punti.end(), [&](const cPoint3D& q) { return q && p; });
}

int cPolilinea3D::AddF(cPoint3D p)
{
    punti.push_back(p);
    return NPoint();
}

int cPolilinea3D::Add(cPoint3D p, int mode)
{
    // Coincide scans every point, so each checked append costs time in proportion to the count.
    if (!punti.empty()) {
        if (Coincide(p))
            return 0;
        // Abscissae at 1/1000, rounded in double: no overflow on projected coordinates.
        if (mode == 1 && doubleround(p.x * 1000.0) < doubleround(punti.back().x * 1000.0))
            return 0;
    }
    return AddF(p);
}

int cPolilinea3D::AddPoint(cPoint3D p)
{
    if (!punti.empty() && (p && punti.back()))
        return 0;
    return Add(p, 0);
}

int cPolilinea3D::AddPointCheck(cPoint3D p)
{
    // Add refuses a point that coincides with any point already there.
    return Add(p, 0);
}

int cPolilinea3D::AddPointToll(cPoint3D p, double toll)
{
    // The tolerance test is inclusive. Add then also applies its own 1e-9 check.
    for (const cPoint3D& q : punti)
        if ((q - p).Norm() <= toll)
            return 0;
    return Add(p, 0);
}

int cPolilinea3D::AddPos(int i, cPoint3D p)
{
    // i equal to the count appends at the end.
    if (i < 0 || i > NPoint())
        return 0;
    punti.insert(punti.begin() + i, p);
    return NPoint();
}

int cPolilinea3D::AddPosCheck(int i, cPoint3D p)
{
    // p is compared only with the point it will push forward, the one now at i. At i equal to the
    // count there is nothing to compare with.
    if (i >= 0 && i < NPoint() && (p && punti[static_cast<size_t>(i)]))
        return 0;
    return AddPos(i, p);
}

int cPolilinea3D::DelPos(int i)
{
    // An out-of-range index leaves the points unchanged and reports the current count.
    if (i < 0 || i >= NPoint())
        return NPoint();
    punti.erase(punti.begin() + i);
    // Emptying the polyline also releases its storage.
    if (punti.empty())
        Delete();
    return NPoint();
}

int cPolilinea3D::DelPunto(cPoint3D p)
{
    const int i = PuntoEsiste(p);
    if (i < 0)
        return 0;
    DelPos(i);
    return 1;
}

int cPolilinea3D::PuntoEsiste(cPoint3D p, int salta) const
{
    // Passing salta lets a caller look for a second copy of point salta itself.
    for (int i = 0; i < NPoint(); ++i)
        if (i != salta && (punti[static_cast<size_t>(i)] && p))
            return i;
    return -1;
}

int cPolilinea3D::GetPunto(cPoint3D p, double* dist) const
{
    return PuntoPiuVicino(punti, p, dist);
}

int cPolilinea3D::GetLato(cPoint3D p, double* dist) const
{
    int best = -1;
    double hmin = 1e20;
    // Zero-length sides are skipped. Among the sides whose widened span holds the projection, the
    // one with the smallest local y wins. The comparison is strict, so the earlier side is kept on
    // a tie.
    for (int i = 0; i + 1 < NPoint(); ++i) {
        const cSegmento3D s = Lato(i);
        const double L = s.Norm();
        if (L == 0.0)
            continue;
        const cPointR loc = s.ToLocale(p);
        double a = loc.x;
        if (std::fabs(a) <= kEstremoLato)
            a = 0.0;
        else if (std::fabs(a - L) <= kEstremoLato)
            a = L;
        if (a < 0.0 || a > L)
            continue;
        if (best < 0 || loc.y < hmin) {
            best = i;
            hmin = loc.y;
        }
    }
    if (dist != nullptr)
        *dist = hmin;
    return best;
}

int cPolilinea3D::AddPointLato(cPoint3D p, int* indice, const double* toll)
{
    if (indice != nullptr)
        *indice = -1;
    // A point that is already present is not added, and indice reports where it is.
    const int i = PuntoEsiste(p);
    if (i >= 0) {
        if (indice != nullptr)
            *indice = i;
        return 0;
    }
    const int a = GetLato(p);
    if (a < 0)
        return 0;
    // With a tolerance given, a p close to either end of the found side reports that end through
    // indice instead of being inserted.
    if (toll != nullptr) {
        const double da = (p - punti[static_cast<size_t>(a)]).Norm();
        const double db = (p - punti[static_cast<size_t>(a + 1)]).Norm();
        if (std::min(da, db) < *toll) {
            if (indice != nullptr)
                *indice = da <= db ? a : (a + 1) % NPoint();
            return 0;
        }
    }
    // p itself is inserted after the side's start, not its projection onto the side.
    punti.insert(punti.begin() + a + 1, p);
    if (indice != nullptr)
        *indice = a + 1;
    return NPoint();
}

void cPolilinea3D::InsertMidLato(int i)
{
    const cPoint3D m = GetMidLato(i);
    // i must be a valid side index, from 0 to count - 2.
    punti.insert(punti.begin() + i + 1, m);
}

void cPolilinea3D::InsertMidPoint()
{
    if (punti.size() < 2)
        return;
    std::vector<cPoint3D> r;
    r.reserve(2 * punti.size() - 1);
    // Each side gets its midpoint after its start point, so 3 points become 5.
    for (size_t k = 0; k + 1 < punti.size(); ++k) {
        r.push_back(punti[k]);
        r.push_back((punti[k] + punti[k + 1]) * 0.5);
    }
    r.push_back(punti.back());
    punti = std::move(r);
}

int cPolilinea3D::InsertPoint(cPoint3D p)
{
    // With fewer than two points there is no side, so p is appended. The index of the last point
    // is returned even when Add refused p.
    if (NPoint() < 2) {
        Add(p, 0);
        return NPoint() - 1;
    }
    const int a = GetLato(p);
    if (a < 0)
        return -1;
    InsertMidLato(a);
    return a + 1;
}

int cPolilinea3D::Insert(cPoint3D p, int check)
{
    if (check && PuntoEsiste(p) >= 0)
        return -1;
    if (NPoint() < 2) {
        Add(p, 0);
        return NPoint() - 1;
    }
    const int b = GetLato(p);
    if (b < 0)
        return -1;
    const cPoint3D& a = punti[static_cast<size_t>(b)];
    const cPoint3D u = VersLato(b);
    // The projection is the side's start plus the side direction scaled by the dot product. For a
    // side along x from the origin, p = (2, 1, 0) gives q = (2, 0, 0).
    const cPoint3D q = a + u * ((p - a) * u);
    punti.insert(punti.begin() + b + 1, q);
    return b + 1;
}

// ================================================================ records

bool cPolilinea3D::SaveToFile(BinWriter& w) const
{
    ScriviPunti3D(w, punti);
    return w.Ok();
}

bool cPolilinea3D::SaveToFile(FILE* f) const
{
    BinWriter w(f);
    return SaveToFile(w);
}

bool cPolilinea3D::ReadFromFile(BinReader& r)
{
    // Points are read into a temporary, so a failed read leaves the current points untouched.
    std::vector<cPoint3D> p;
    if (!LeggiPunti3D(r, p))
        return false;
    // The points read replace the old ones, whatever the polyline held.
    punti = std::move(p);
    return true;
}

bool cPolilinea3D::ReadFromFile(FILE* f)
{
    BinReader r(f);
    return ReadFromFile(r);
}
