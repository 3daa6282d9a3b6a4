// cPoligono3D: vertex search and editing, sides, shape queries and rigid motion.

#include "polygons/U_Poligono3D.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea3D.h"
#include "polygons/U_Punti3D.h"

#include <algorithm>
#include <cmath>

namespace {

// Maintains and queries the vertex vector punti of a 3D polygon. Vertices are found by distance
// tolerance, inserted on or removed from sides, and the sides are searched and divided. Shape
// tests (convexity, corner angles, layout in plan, supporting planes, plan interpolation of z) and
// a rigid rotation and translation work on copies or on punti directly. Sides and neighbours come
// from Lato, Succ and Prec, which wrap around the vertex ring.
constexpr double kVertice = 1e-8;   // a point this close to a vertex is at the vertex
constexpr double kSuLato = 1e-6;    // a point this close to a side lies on it

// A plan direction made to point towards +x, or towards +y when it is nearly along y.
cPointR Normalizza(cPointR d)
{
    // Example: (-0.6, 0.8) becomes (0.6, -0.8). (0.00005, -1) has |x| under 1e-4 and negative y,
    // so it becomes (-0.00005, 1).
    if (d.x < 0.0 || (std::fabs(d.x) <= 1e-4 && d.y < 0.0))
        return cPointR(-d.x, -d.y);
    return d;
}

} // namespace

// ================================================================ vertex search

int cPoligono3D::PuntoEsiste(cPoint3D p, double toll) const
{
    // The lowest index within a strict distance toll, or -1 when none is.
    for (int i = 0; i < NPoint(); ++i)
        if ((punti[static_cast<size_t>(i)] - p).Norm() < toll)
            return i;
    return -1;
}

int cPoligono3D::GetPunto(cPoint3D p, double* dist) const
{
    return PuntoPiuVicino(punti, p, dist);
}

cPoint3D cPoligono3D::PuntoSucc(cPoint3D p) const
{
    // When p is not a vertex, a far sentinel point is returned: +1e20 on each axis here and -1e20
    // in PuntoPrec.
    const int i = PuntoEsiste(p, kVertice);
    return i < 0 ? cPoint3D(1e20, 1e20, 1e20) : Succ(i);
}

cPoint3D cPoligono3D::PuntoPrec(cPoint3D p) const
{
    const int i = PuntoEsiste(p, kVertice);
    return i < 0 ? cPoint3D(-1e20, -1e20, -1e20) : Prec(i);
}

// ================================================================ adding and removing

int cPoligono3D::AddCheck(cPoint3D p, double toll)
{
    // Only the first vertex is compared, so a point closing back on the start is refused.
    if (!punti.empty() && (p - punti.front()).Norm() <= toll)
        return 0;
    return Add(p, 0);
}

int cPoligono3D::AddPoint(cPoint3D p)
{
    // Only the last vertex is compared, so only an immediate repeat is skipped.
    if (!punti.empty() && (p && punti.back()))
        return 0;
    return Add(p, 1);
}

int cPoligono3D::AddPointCheck(cPoint3D p, double toll)
{
    if (PuntoEsiste(p, toll) >= 0)
        return 0;
    return Add(p, 1);
}

int cPoligono3D::AddPos(int k, cPoint3D p)
{
    // k equal to NPoint appends at the end.
    if (k < 0 || k > NPoint())
        return 0;
    InserisciVertice(k, p);
    return NPoint();
}

int cPoligono3D::Closed(cPoint3D p, double toll, int* flag)
{
    if (flag != nullptr)
        *flag = 0;
    // p is near an existing vertex: flag 1. Otherwise AddPointCheck has already appended p, and it
    // stays appended even when 0 is returned below.
    if (AddPointCheck(p, toll) == 0) {
        if (flag != nullptr)
            *flag = 1;
        return 1;
    }
    if (NPoint() < 4)
        return 0;
    // The first side is met with the last one (p back to its predecessor). If they cross, the
    // first vertex moves to the crossing and p is dropped: flag 2.
    const cSegmento3D primo(punti.front(), PuntoSucc(punti.front()));
    const cSegmento3D ultimo(punti.back(), PuntoPrec(punti.back()));
    cPoint3D X;
    if (primo.Intersect(ultimo, &X) != 3)
        return 0;
    punti.front() = X;
    punti.pop_back();
    if (flag != nullptr)
        *flag = 2;
    return 1;
}

int cPoligono3D::DelPos(int k)
{
    if (k < 0 || k >= NPoint())
        return 0;
    punti.erase(punti.begin() + k);
    // Once the last vertex is removed, Delete is called on the empty polygon.
    if (punti.empty())
        Delete();
    return 1;
}

int cPoligono3D::Delete(cPoint3D p)
{
    const int i = PuntoEsiste(p, kVertice);
    if (i < 0)
        return 0;
    return DelPos(i);
}

int cPoligono3D::IsValid()
{
    if (NPoint() < 3)
        return 0;
    // The earlier copy of a duplicate is removed and index i is retested. Example A,B,A,C: the
    // first A is deleted, giving B,A,C.
    for (int i = 0; i < NPoint();) {
        bool doppio = false;
        for (int j = i + 1; j < NPoint(); ++j)
            if (punti[static_cast<size_t>(j)] && punti[static_cast<size_t>(i)]) {
                doppio = true;
                break;
            }
        if (doppio)
            DelPos(i);
        else
            ++i;
    }
    return NPoint() > 2 ? 1 : 0;
}

int cPoligono3D::IsPuntoEliminabile(int k) const
{
    // With fewer than four vertices nothing is removable, so a triangle is kept. Otherwise vertex
    // k is removable when the >> test between the segment from its neighbours and the vertex
    // succeeds.
    if (NPoint() < 4)
        return 0;
    const cSegmento3D s(Prec(k), Succ(k));
    return (s >> punti[static_cast<size_t>(k)]) ? 1 : 0;
}

int cPoligono3D::EliminaPuntiLati()
{
    // Each pass tests the vertex between i and i+2, using indices modulo n so that the closing
    // corners are covered. After a deletion the same i is retested, and the loop stops below three
    // vertices.
    for (int i = 0; NPoint() >= 3 && i < NPoint();) {
        const int n = NPoint();
        const int j = (i + 1) % n;
        const cSegmento3D s(punti[static_cast<size_t>(i)], punti[static_cast<size_t>((i + 2) % n)]);
        if (s >> punti[static_cast<size_t>(j)])
            DelPos(j);
        else
            ++i;
    }
    return NPoint();
}

// ================================================================ sides

int cPoligono3D::GetLato(cPoint3D p, double* dist) const
{
    // Sides shorter than 1e-8, and sides whose foot of p falls outside 0..L along them, are
    // skipped. The side with the smallest local y wins. When none qualifies, the result is -1 and
    // dist is 1e20.
    int best = -1;
    double dmin = 1e20;
    for (int i = 0; i < NPoint(); ++i) {
        const cSegmento3D s = Lato(i);
        const double L = s.Norm();
        if (L < 1e-8)
            continue;
        const cPointR l = s.ToLocale(p);
        if (l.x < 0.0 || l.x > L)
            continue;
        if (best < 0 || l.y < dmin) {
            best = i;
            dmin = l.y;
        }
    }
    if (dist != nullptr)
        *dist = dmin;
    return best;
}

int cPoligono3D::PuntoLato(cPoint3D p, int& vertice) const
{
    // Vertices are checked before the side between them. A hit sets vertice = 1 and returns the
    // vertex index, otherwise the side index.
    vertice = 0;
    const int n = NPoint();
    for (int i = 0; i < n; ++i) {
        if ((p - punti[static_cast<size_t>(i)]).Norm() < kSuLato) {
            vertice = 1;
            return i;
        }
        if ((p - Succ(i)).Norm() < kSuLato) {
            vertice = 1;
            return (i + 1) % n;
        }
        const cSegmento3D s = Lato(i);
        const double L = s.Norm();
        if (L == 0.0)
            continue;
        const cPointR l = s.ToLocale(p);
        if (l.x >= 0.0 && l.x <= L && l.y <= kSuLato)
            return i;
    }
    return -1;
}

int cPoligono3D::LatoEsiste(const cSegmento3D& s) const
{
    // Either direction matches. Example with n = 4, P1 at vertex 3 and P2 at vertex 0: a = 0 =
    // (3+1)%4, so side 3 is returned.
    const int b = PuntoEsiste(s.P1, kVertice);
    const int a = PuntoEsiste(s.P2, kVertice);
    if (a < 0 || b < 0)
        return -1;
    const int n = NPoint();
    if (a == (b + 1) % n)
        return b;
    if (b == (a + 1) % n)
        return a;
    return -1;
}

int cPoligono3D::InsertPointLato(int k, double t)
{
    // Only t strictly between 0 and 1 inserts. t = 0.5 puts the midpoint of side k after vertex k.
    if (t <= 0.0 || t >= 1.0)
        return NPoint();
    const cPoint3D q = punti[static_cast<size_t>(k)] + (Succ(k) - punti[static_cast<size_t>(k)]) * t;
    InserisciVertice(k + 1, q);
    return NPoint();
}

int cPoligono3D::AddPointLato(cPoint3D p, double toll, int* indice)
{
    // Inserts only when the nearest side lies within toll. NPoint is returned in both cases, so
    // only indice shows whether p was added.
    double d = 1e20;
    const int s = GetLato(p, &d);
    if (s >= 0 && d <= toll) {
        InserisciVertice(s + 1, p);
        if (indice != nullptr)
            *indice = s + 1;
    } else if (indice != nullptr) {
        *indice = -1;
    }
    return NPoint();
}

int cPoligono3D::AddPointToLato(cPoint3D p, int* indice)
{
    int vertice = 0;
    const int s = PuntoLato(p, vertice);
    // Returns 0 without inserting when p is on a vertex or on no side.
    if (s < 0 || vertice) {
        if (indice != nullptr)
            *indice = -1;
        return 0;
    }
    InserisciVertice(s + 1, p);
    if (indice != nullptr)
        *indice = s + 1;
    return NPoint();
}

int cPoligono3D::Limiti(const cPoint3D& a, const cPoint3D& b, cSegmento3D* s) const
{
    // The segment is lengthened with Prolunga and the first two distinct hits with the sides are
    // kept. A second hit matching the first, such as at a corner shared by two sides, is ignored.
    cSegmento3D lungo(a, b);
    lungo.Prolunga(1.0, 1.0);
    int trovati = 0;
    cPoint3D primo;
    for (int i = 0; i < NPoint() && trovati < 2; ++i) {
        cPoint3D X;
        if (Lato(i).Intersect(lungo, &X) != 3)
            continue;
        if (trovati == 0) {
            primo = X;
            if (s != nullptr)
                s->P1 = X;
            trovati = 1;
        } else if (!(X && primo)) {
            if (s != nullptr)
                s->P2 = X;
            trovati = 2;
        }
    }
    return trovati;
}

cPoligono3D cPoligono3D::DividiLati(double passo) const
{
    cPoligono3D r;
    for (int i = 0; i < NPoint(); ++i) {
        int n = 0;
        // A division point matching the last stored point, such as the shared end of consecutive
        // sides, is skipped.
        for (const cPoint3D& q : Lato(i).Dividi(passo, n)) {
            if (!r.punti.empty() && (q && r.punti.back()))
                continue;
            r.Add(q, 1);
        }
    }
    return r;
}

cPointR cPoligono3D::LMinMax() const
{
    // x is the shortest side and y the longest. An empty polygon gives (1e20, -1e20).
    cPointR r(1e20, -1e20);
    for (int i = 0; i < NPoint(); ++i) {
        const double L = LengthSide(i);
        r.x = rmin(r.x, L);
        r.y = rmax(r.y, L);
    }
    return r;
}

// ================================================================ shape queries

int cPoligono3D::Convesso() const
{
    // Works on a copy without the vertices EliminaPuntiLati removes. The polygon is convex when
    // the turn vectors at the corners all agree in direction: every pair has a positive dot
    // product, or none does.
    cPoligono3D c(*this);
    c.EliminaPuntiLati();
    const int d = c.NPoint();
    if (d < 2)
        return 1;
    std::vector<cPoint3D> svolte;
    svolte.reserve(static_cast<size_t>(d));
    for (int k = 0; k < d; ++k) {
        const cPoint3D entra = (c[k] - c.Prec(k)).Vers();
        const cPoint3D esce = (c.Succ(k) - c[k]).Vers();
        svolte.push_back(entra ^ esce);
    }
    long positivi = 0;
    long coppie = 0;
    for (int k = 0; k < d; ++k)
        for (int m = 0; m < d; ++m) {
            if (k == m)
                continue;
            ++coppie;
            if (svolte[static_cast<size_t>(k)] * svolte[static_cast<size_t>(m)] > 0.0)
                ++positivi;
        }
    return positivi == 0 || positivi == coppie ? 1 : 0;
}

double cPoligono3D::Angolo(int k) const
{
    // The cosine comes from the unit vectors to the next and previous vertices. The sine is the
    // local z of their cross product, taken in the plane through the vertex and its two
    // neighbours.
    const cPoint3D& v = punti[static_cast<size_t>(k)];
    const cPoint3D prec = Prec(k);
    const cPoint3D u = (Succ(k) - v).Vers();
    const cPoint3D w = (prec - v).Vers();
    const double coseno = u * w;
    const cPiano piano = ::Piano(v, Succ(k), prec);
    const double seno = piano.ToSistemaLocale(u ^ w).z;
    return ::Angolo(seno, coseno);
}

// Uses the plan direction of the side with the lowest midpoint, skipping sides whose plan
// projection is under 1e-5. pmax is filled only when pmin is also given, because both come from
// the same scan.
cPointR cPoligono3D::GetDirP(int normalizza, cPoint3D* pmin, cPoint3D* pmax) const
{
    cPointR dir;
    double zmin = 1e20;
    bool trovato = false;
    for (int i = 0; i < NPoint(); ++i) {
        const cPoint3D u = VersLato(i);
        const cPointR p(u.x, u.y);
        if (p.Norm() < 1e-5)
            continue;
        const double z = PuntoMedioLato(i).z;
        if (z < zmin) {
            zmin = z;
            dir = p.Vers();
            trovato = true;
        }
    }
    if (!trovato)
        return cPointR();
    if (normalizza)
        dir = Normalizza(dir);
    if (pmin != nullptr) {
        double amin = 1e10;
        double amax = -1e10;
        for (const cPoint3D& v : punti) {
            const double a = cPointR(v.x, v.y) * dir;
            if (a < amin) {
                amin = a;
                *pmin = v;
            }
            if (a > amax) {
                amax = a;
                if (pmax != nullptr)
                    *pmax = v;
            }
        }
    }
    return dir;
}

int cPoligono3D::DisposizionePunti(cPointR& dir) const
{
    // Returns 0 when empty or when the plan points are not aligned, 1 when every vertex has the
    // same z, and 2 for a vertical polygon with dir along its plan line.
    if (punti.empty())
        return 0;
    const double z0 = punti.front().z;
    if (std::all_of(punti.begin(), punti.end(), [&](const cPoint3D& v) { return std::fabs(v.z - z0) < 1e-5; }))
        return 1;
    Lista<cPointR> pianta;
    for (const cPoint3D& v : punti)
        pianta.AddCheckToll(cPointR(v.x, v.y));
    if (pianta.count < 2) {
        // Every vertex over one plan point: a vertical polygon without a plan line.
        dir = cPointR();
        return 2;
    }
    cPointR d;
    if (!pianta.PuntiAllineati(&d))
        return 0;
    dir = Normalizza(d);
    return 2;
}

int cPoligono3D::RuotaOrdinePunti()
{
    const int n = NPoint();
    if (n < 2)
        return 0;
    int latoA = -1;
    double uxMax = -1e10;
    int latoB = -1;
    double zMin = 1e10;
    bool tuttiOrizzontali = true;
    for (int i = 0; i < n; ++i) {
        const cPoint3D u = VersLato(i);
        if (!(std::fabs(u.z) < 1e-8))
            tuttiOrizzontali = false;
        if (u.x > uxMax) {
            uxMax = u.x;
            latoA = i;
        }
        if (std::fabs(std::fabs(u.z) - 1.0) < 0.2)
            continue;
        const double z = PuntoMedioLato(i).z;
        if (z < zMin) {
            zMin = z;
            latoB = i;
        }
    }
    const int s = tuttiOrizzontali ? latoA : latoB;
    // No start side (every side steep): the order stays.
    if (s <= 0)
        return 0;
    std::rotate(punti.begin(), punti.begin() + s, punti.end());
    return 1;
}

cPoligono3D cPoligono3D::RuotaTrasla(const cMatrix3D& m, cPoint3D t, cPoint3D* g,
                                     cPoint3D* normale) const
{
    // The centroid and normal come from Area on the moved polygon. The normal is written only when
    // g is given too.
    cPoligono3D r;
    for (const cPoint3D& v : punti)
        r.Add(m * v + t, 1);
    if (g != nullptr) {
        cPiano piano;
        r.Area(g, &piano);
        if (normale != nullptr)
            *normale = piano.Versore();
    }
    return r;
}

int cPoligono3D::Piani(std::vector<cPiano>& piani) const
{
    // Not coplanar: each vertex on no plane so far opens a plane through it and its two
    // neighbours.
    cPiano p0;
    const int complanare = IsComplanare(&p0);
    piani.assign(1, p0);
    if (complanare)
        return 1;
    const int n = NPoint();
    std::vector<int> conta(static_cast<size_t>(n), 0);
    // A vertex that opens a plane lies on it at the next pass: two passes are enough, the bound
    // only guards against a plane function that does not vanish at its own points.
    for (int passo = 0; passo <= n + 1; ++passo) {
        if (std::all_of(conta.begin(), conta.end(), [](int c) { return c != 0; }))
            break;
        for (int i = 0; i < n; ++i) {
            const cPoint3D& v = punti[static_cast<size_t>(i)];
            const bool su = std::any_of(piani.begin(), piani.end(), [&](const cPiano& p) { return (p > v) != 0; });
            if (su)
                ++conta[static_cast<size_t>(i)];
            else
                piani.push_back(::Piano(v, Succ(i), Prec(i)));
        }
    }
    return static_cast<int>(piani.size());
}

double cPoligono3D::OrdinataBP(cPoint3D p) const
{
    // Only four-vertex polygons with a four-vertex plan are accepted, otherwise 1e20. The first
    // four weights from CoordinateLocali interpolate the vertex z at p's plan position.
    if (NPoint() != 4)
        return 1e20;
    const cPoligono pianta = PolXY();
    if (pianta.NPoint() != 4)
        return 1e20;
    double w[9] = {};   // the shape-function helper writes up to nine values
    pianta.CoordinateLocali(cPointR(p.x, p.y), w);
    double z = 0.0;
    for (int i = 0; i < 4; ++i)
        z += w[i] * punti[static_cast<size_t>(i)].z;
    return z;
}

cPolilinea3D cPoligono3D::ToPolilinea3D() const
{
    // The first vertex is repeated at the end with AddF so the polyline closes.
    cPolilinea3D r;
    for (const cPoint3D& v : punti)
        r.Add(v, 0);
    if (!punti.empty())
        r.AddF(punti.front());
    return r;
}
