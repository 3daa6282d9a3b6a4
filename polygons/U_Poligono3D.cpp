// cPoligono3D: storage, construction, accessors, plane, areas and records.

#include "polygons/U_Poligono3D.h"

#include "polygons/U_Poligono.h"
#include "polygons/U_Punti3D.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kChiusura = 1e-6;    // a point this close to vertex 0 closes an outline
constexpr double kSulPiano = 1e-10;   // plane value of a point on the plane

} // namespace

// ================================================================ construction

cPoligono3D::cPoligono3D() = default;
cPoligono3D::cPoligono3D(const cPoligono3D& o) = default;
cPoligono3D::cPoligono3D(cPoligono3D&& o) noexcept = default;
cPoligono3D::~cPoligono3D() = default;

// Only punti is copied; the self check skips the vector assignment when a polygon is assigned to
// itself.
cPoligono3D& cPoligono3D::operator=(const cPoligono3D& o)
{
    if (this != &o)
        punti = o.punti;
    return *this;
}

cPoligono3D& cPoligono3D::operator=(cPoligono3D&& o) noexcept = default;

// A null array or a non-positive n leaves the polygon empty; the points are copied as given,
// without the closing rule of Add.
cPoligono3D::cPoligono3D(const cPoint3D* p, int n)
{
    if (p != nullptr && n > 0)
        punti.assign(p, p + n);
}

// Each 2D vertex becomes the local point (x, y, 0) and is carried to global coordinates by the
// plane. There is no closing rule, so a 2D outline that repeats vertex 0 keeps the repeat.
cPoligono3D::cPoligono3D(const cPoligono& p, const cPiano& piano)
{
    punti.reserve(static_cast<size_t>(p.NPoint()));
    for (int i = 0; i < p.NPoint(); ++i)
        punti.push_back(piano.ToCGlobale(cPoint3D(p[i], 0.0)));
}

// The whole outline moves by v * d: for example, v = (0, 0, 1) and d = 3 lay it at z = 3.
cPoligono3D::cPoligono3D(const cPoligono& p, cPoint3D v, double d)
{
    punti.reserve(static_cast<size_t>(p.NPoint()));
    for (int i = 0; i < p.NPoint(); ++i)
        punti.push_back(cPoint3D(p[i], 0.0) + v * d);
}

cPoligono3D::cPoligono3D(const cPoligono& p, double z)
{
    punti.reserve(static_cast<size_t>(p.NPoint()));
    for (int i = 0; i < p.NPoint(); ++i)
        punti.emplace_back(p[i], z);
}

// A null z leaves the polygon empty; otherwise z must hold at least NPoint() heights.
cPoligono3D::cPoligono3D(const cPoligono& p, const double* z)
{
    if (z == nullptr)
        return;
    punti.reserve(static_cast<size_t>(p.NPoint()));
    for (int i = 0; i < p.NPoint(); ++i)
        punti.emplace_back(p[i], z[i]);
}

// The entries of idx are used as indices into l without any range check.
cPoligono3D::cPoligono3D(const Lista<cPoint3D>& l, const int* idx, int n)
{
    if (idx == nullptr || n <= 0)
        return;
    punti.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        punti.push_back(l[idx[i]]);
}

// ================================================================ growing and resetting

void cPoligono3D::Delete()
{
    // Swapping with an empty temporary also releases the capacity, which clear() would keep.
    std::vector<cPoint3D>().swap(punti);
}

void cPoligono3D::Azzera()
{
    for (cPoint3D& v : punti)
        v = cPoint3D();
}

void cPoligono3D::InserisciVertice(int i, const cPoint3D& p)
{
    // The index i must lie in 0..n, because insert does not check it.
    punti.insert(punti.begin() + i, p);
}

int cPoligono3D::Add(cPoint3D p, int check)
{
    // Only vertex 0 is compared, not the last vertex. With vertex 0 at (0, 0, 0), p = (0, 0, 5e-7)
    // is dropped and 0 is returned. An empty polygon, or a check of 0, always appends.
    if (check && !punti.empty() && (p - punti.front()).Norm() < kChiusura)
        return 0;
    punti.push_back(p);
    return NPoint();
}

int cPoligono3D::SuPiano(const cPoligono& p, const cPiano& piano)
{
    // Each height comes from the given plane at the 2D point. Points are appended after any
    // existing vertices, and the closing test is made against the existing vertex 0. The returned
    // count is the 2D count, even when some points were dropped.
    for (int i = 0; i < p.NPoint(); ++i)
        Add(cPoint3D(p[i], piano.Ordinata(p[i])), 1);
    return p.NPoint();
}

cPoligono3D& cPoligono3D::operator+=(const cPoint3D& v)
{
    for (cPoint3D& p : punti)
        p += v;
    return *this;
}

cPoligono3D& cPoligono3D::operator-=(const cPoint3D& v)
{
    for (cPoint3D& p : punti)
        p -= v;
    return *this;
}

cPoligono3D& cPoligono3D::operator*=(const double& f)
{
    for (cPoint3D& p : punti)
        p *= f;
    return *this;
}

int cPoligono3D::operator==(const cPoligono3D& o) const
{
    if (o.NPoint() != NPoint())
        return 0;
    // The search is O(n^2). The matching is not one-to-one, so one vertex here may answer for
    // several vertices of o.
    for (const cPoint3D& q : o.punti) {
        const bool trovato = std::any_of(punti.begin(), punti.end(),
                                         [&](const cPoint3D& v) { return (v - q).Norm() < 1e-8; });
        if (!trovato)
            return 0;
    }
    return 1;
}

// ================================================================ accessors

Lista<cPoint3D> cPoligono3D::GetData() const
{
    Lista<cPoint3D> l;
    for (const cPoint3D& v : punti)
        l.Add(v);
    return l;
}

cPoint3D cPoligono3D::Pmin() const
{
    // Every coordinate starts at 1e20, so an empty polygon returns a Pmin above Pmax: this is the
    // inverted box.
    cPoint3D r(1e20, 1e20, 1e20);
    for (const cPoint3D& v : punti)
        r.Rmin(v);
    return r;
}

cPoint3D cPoligono3D::Pmax() const
{
    cPoint3D r(-1e20, -1e20, -1e20);
    for (const cPoint3D& v : punti)
        r.Rmax(v);
    return r;
}

cPoint3D cPoligono3D::Centro() const
{
    if (punti.empty())
        return cPoint3D();
    cPoint3D s;
    for (const cPoint3D& v : punti)
        s += v;
    return s / static_cast<double>(punti.size());
}

// ================================================================ plane

int cPoligono3D::PuntiPiano(int& i1, int& i2, int& i3) const
{
    i1 = 0;
    i2 = 1;
    i3 = -1;
    const int n = NPoint();
    // With fewer than three vertices, i3 stays -1 and the result is 0.
    if (n < 3)
        return 0;
    // Indices i1 = 0 and i2 = 1 are fixed. The first vertex not aligned with them, within 1e-8,
    // becomes i3.
    for (int k = 2; k < n; ++k) {
        if (!PuntiAllineati(punti[0], punti[1], punti[static_cast<size_t>(k)], 1e-8)) {
            i3 = k;
            break;
        }
    }
    if (i3 < 0)
        return 0;
    const cPiano p(punti[static_cast<size_t>(i1)], punti[static_cast<size_t>(i2)],
                   punti[static_cast<size_t>(i3)]);
    // A negative signed area means the polygon turns clockwise in this plane's frame. Swapping i2
    // and i3, for example (0, 1, 2) to (0, 2, 1), makes the plane built from them turn it
    // counter-clockwise.
    if (Proiezione(p).Area() < 0.0)
        std::swap(i2, i3);
    return 1;
}

cPiano cPoligono3D::Piano(int* ok) const
{
    int i1 = 0;
    int i2 = 0;
    int i3 = 0;
    if (!PuntiPiano(i1, i2, i3)) {
        if (ok != nullptr)
            *ok = 0;
        // Callers must read ok, because a default plane comes back when there is no plane.
        return cPiano();
    }
    if (ok != nullptr)
        *ok = 1;
    return cPiano(punti[static_cast<size_t>(i1)], punti[static_cast<size_t>(i2)],
                  punti[static_cast<size_t>(i3)]);
}

int cPoligono3D::EsistePiano(cPiano& piano) const
{
    int ok = 0;
    // On failure, piano is still overwritten, with the default plane.
    piano = Piano(&ok);
    return ok;
}

int cPoligono3D::SulPiano(const cPiano& piano) const
{
    for (const cPoint3D& v : punti)
        if (piano.FValue(v, kSulPiano) != 0.0)
            return 0;
    return 1;
}

int cPoligono3D::IsComplanare(cPiano* piano) const
{
    int ok = 0;
    const cPiano p = Piano(&ok);
    if (piano != nullptr)
        *piano = p;
    // *piano receives the computed plane even when the answer is 0.
    return ok && SulPiano(p) ? 1 : 0;
}

int cPoligono3D::IsVerticale() const
{
    int ok = 0;
    const cPiano p = Piano(&ok);
    if (!ok)
        return 1;
    // A polygon with no plane has already returned 1 above.
    return p.Verticale() != 0 ? 1 : 0;
}

int cPoligono3D::PosPiano(const cPiano& piano) const
{
    const int n = NPoint();
    int neg = 0;
    int pos = 0;
    int su = 0;
    std::vector<char> sulPiano(punti.size(), 0);
    for (size_t i = 0; i < punti.size(); ++i) {
        const double f = piano.FValue(punti[i], kSulPiano);
        if (f < 0.0) {
            ++neg;
        } else if (f > 0.0) {
            ++pos;
        } else {
            ++su;
            sulPiano[i] = 1;
        }
    }
    // Sides lying in the plane, the closing side included: the answer must not depend on
    // where the numbering starts.
    int lati = 0;
    // The n > 1 guard keeps a single vertex from counting as a side with itself. For the vertex
    // signs (-, 0, 0), the side from vertex 1 to vertex 2 gives lati = 1, so the result is -1000
    // and not -2.
    for (int i = 0; i < n && n > 1; ++i)
        if (sulPiano[static_cast<size_t>(i)] && sulPiano[static_cast<size_t>((i + 1) % n)])
            ++lati;
    // This test comes first, so an empty polygon (su = n = 0) gives 0.
    if (su == n)
        return 0;
    if (neg == n)
        return -1;
    if (pos == n)
        return 1;
    if (lati == 0 && neg + su == n)
        return -2;
    if (lati == 0 && pos + su == n)
        return 2;
    // A result of 3 needs every vertex off the plane on one side or the other.
    if (pos > 0 && neg > 0 && neg + pos == n)
        return 3;
    return -1000;
}

double cPoligono3D::Ordinata(cPoint3D p) const
{
    int ok = 0;
    const cPiano piano = Piano(&ok);
    if (!ok)
        return 1e20;
    // Only the plan position (x, y) of p is used; its z is ignored.
    return piano.Ordinata(cPointR(p.x, p.y));
}

int cPoligono3D::Contiene(cPoint3D p) const
{
    int ok = 0;
    const cPiano piano = Piano(&ok);
    if (!ok)
        return 0;
    if (piano.FValue(p, kSulPiano) != 0.0)
        return 0;
    // p is moved into the plane's local frame so it can be tested against that plane's own
    // projection.
    const cPoint3D l = piano.ToCLocale(p);
    return Proiezione(piano).Contiene(cPointR(l.x, l.y), 1);
}

// ================================================================ areas and projections

cPoligono cPoligono3D::Proiezione(const cPiano& piano) const
{
    cPoligono r;
    for (const cPoint3D& v : punti) {
        const cPoint3D l = piano.ToCLocale(v);
        // With check 1, a projected point near projected vertex 0 is dropped.
        r.Add(cPointR(l.x, l.y), 1);
    }
    return r;
}

cPoligono cPoligono3D::ToPoligono2D(cPoint3D* g, cPiano* piano) const
{
    // The plane's ok is not read, so a polygon with no plane is projected on the default plane.
    const cPiano p = Piano();
    cPoligono r = Proiezione(p);
    if (g != nullptr) {
        cPointR c;
        // The area itself is discarded; only the centroid c, lifted as local (cx, cy, 0), is kept.
        r.Area(&c);
        *g = p.ToCGlobale(cPoint3D(c, 0.0));
    }
    if (piano != nullptr)
        *piano = p;
    return r;
}

double cPoligono3D::Area(cPoint3D* g, cPiano* piano, cPointR* g2) const
{
    int ok = 0;
    const cPiano p = Piano(&ok);
    cPointR c;
    // Without a plane, a is 0 and c keeps its default value. g and piano are still filled, from
    // the default plane.
    const double a = ok ? Proiezione(p).Area(&c) : 0.0;
    if (g2 != nullptr)
        *g2 = c;
    if (g != nullptr)
        *g = p.ToCGlobale(cPoint3D(c, 0.0));
    if (piano != nullptr)
        *piano = p;
    return a;
}

double cPoligono3D::AreaXY(cPointR* g) const
{
    // The scope operator selects the free function Piano rather than this class's member.
    return Proiezione(::Piano(0.0)).Area(g);
}

double cPoligono3D::AreaXZ(cPointR* g) const
{
    return Proiezione(PianoVerticaleY(0.0)).Area(g);
}

double cPoligono3D::AreaYZ(cPointR* g) const
{
    return Proiezione(PianoVerticaleX(0.0)).Area(g);
}

cPoligono cPoligono3D::PolXY() const
{
    cPoligono r;
    for (const cPoint3D& v : punti)
        r.Add(cPointR(v.x, v.y), 1);
    return r;
}

void cPoligono3D::OrarioToAntiorario()
{
    // Vertex 0 stays first: A, B, C, D becomes A, D, C, B. Two or fewer vertices are left
    // unchanged.
    if (punti.size() > 2)
        std::reverse(punti.begin() + 1, punti.end());
}

// ================================================================ records

bool cPoligono3D::SaveToFile(BinWriter& w) const
{
    ScriviPunti3D(w, punti);
    // The writer's state is returned, so an earlier failure on the same writer also shows here.
    return w.Ok();
}

bool cPoligono3D::SaveToFile(FILE* f) const
{
    BinWriter w(f);
    return SaveToFile(w);
}

bool cPoligono3D::ReadFromFile(BinReader& r)
{
    std::vector<cPoint3D> p;
    // The points are read into a local vector first, so a failed read returns before the polygon
    // is touched.
    if (!LeggiPunti3D(r, p))
        return false;
    cPoligono3D t;
    // Rebuilding through Add(v, 1) drops a stored point that falls within 1e-6 of vertex 0. The
    // move then replaces the vertices only after the whole read has succeeded.
    for (const cPoint3D& v : p)
        t.Add(v, 1);
    *this = std::move(t);
    return true;
}

bool cPoligono3D::ReadFromFile(FILE* f)
{
    BinReader r(f);
    return ReadFromFile(r);
}
