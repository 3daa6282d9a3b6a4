// Vertices, single edges and extents of cPrisma.

#include "regions/U_Prisma.h"

#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// A point this close to an edge's line lies on it.
constexpr double kSuSpigolo = 1e-6;
} // namespace

namespace {
// An edge index outside the base is reported; the caller gets an empty segment.
bool IndiceValido(int i, int n)
{
    if (i >= 0 && i < n) return true;
    VSDiagnostic("Spigolo prisma: indice " + std::to_string(i) + " fuori dai " + std::to_string(n) + " vertici");
    return false;
}
} // namespace

cSegmento3D cPrisma::SpigoloLat(int i) const
{
    if (!IndiceValido(i, n)) return cSegmento3D();
    // Lateral edge i joins vertex i of the first base to vertex i of the second.
    return cSegmento3D(base1[static_cast<size_t>(i)], base2[static_cast<size_t>(i)]);
}

cSegmento3D cPrisma::SpigoloBase(int i, int secondaBase) const
{
    if (!IndiceValido(i, n)) return cSegmento3D();
    const std::vector<cPoint3D>& b = secondaBase ? base2 : base1;
    // The last base edge wraps around: for n = 4, edge 3 runs from vertex 3 to vertex 0.
    return cSegmento3D(b[static_cast<size_t>(i)], b[static_cast<size_t>((i + 1) % n)]);
}

cSegmento3D cPrisma::GetSpigoloVicino(const cPoint3D& p, int soloLaterali) const
{
    int ns = 0;
    const std::vector<cSegmento3D> s = GetSpigoli(ns, soloLaterali);
    double best = 1e30;
    cSegmento3D r;
    for (const cSegmento3D& e : s) {
        const cPointR q = e.ToLocale(p);
        // Edges whose span does not include p's foot are skipped.
        if (q.x < 0.0 || q.x > e.Norm()) continue;
        // The smallest local y wins; with no edge in span, an empty segment is returned.
        if (q.y < best) {
            best = q.y;
            r = e;
        }
    }
    return r;
}

int cPrisma::GetSpigolo(const cPoint3D& p, cSegmento3D* out, int entro, int soloLaterali) const
{
    int ns = 0;
    const std::vector<cSegmento3D> s = GetSpigoli(ns, soloLaterali);
    for (int k = 0; k < ns; ++k) {
        const cSegmento3D& e = s[static_cast<size_t>(k)];
        const cPointR q = e.ToLocale(p);
        if (entro && (q.x < 0.0 || q.x > e.Norm())) continue;
        // The first edge whose line passes within kSuSpigolo of p wins. When entro is set, p's
        // foot must also fall within the edge's length.
        if (!(std::fabs(q.y) < kSuSpigolo)) continue;
        if (out) *out = e;
        return k;
    }
    // -1 means no edge passes through p.
    return -1;
}

std::vector<cSegmento3D> cPrisma::GetSpigoliFaccia(int i, int& count, int tutti) const
{
    const cPoligono3D f = GetPoligono3DFaccia(i);
    const int m = f.NPoint();
    std::vector<cSegmento3D> r;
    if (tutti) {
        for (int k = 0; k < m; ++k) r.push_back(f.Lato(k));
    } else {
        // Sides 1 and 3; a side the polygon does not have stays a zero segment.
        r.resize(2);
        // r always has two entries, even when m is 0 or 1.
        if (m > 1) r[0] = f.Lato(1);
        if (m > 3) r[1] = f.Lato(3);
    }
    count = static_cast<int>(r.size());
    return r;
}

void cPrisma::GetVertexFaccia(int i, std::vector<int>& v1, int& n1, std::vector<int>& v2, int& n2) const
{
    n1 = n2 = 0;
    if (i == 0) {
        v1.resize(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) v1[static_cast<size_t>(k)] = k;
        n1 = n;
    } else if (i >= 1 && i <= n) {
        v1 = {i - 1, i % n};
        v2 = {i % n, i - 1};
        n1 = n2 = 2;
    } else {
        // Any other index is treated as the second base, so it fills v2 only.
        v2.resize(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) v2[static_cast<size_t>(k)] = k;
        n2 = n;
    }
}

int cPrisma::IsVertice(const cPoint3D& p, int* primaBase) const
{
    if (cilindro) return IsVerticeCil(p, primaBase);
    for (int i = 0; i < n; ++i) {
        // The first near-equal vertex wins, with base1 tried before base2 at each index;
        // *primaBase is set only on a match.
        if (p && base1[static_cast<size_t>(i)]) {
            if (primaBase) *primaBase = 1;
            return 1;
        }
        if (p && base2[static_cast<size_t>(i)]) {
            if (primaBase) *primaBase = 0;
            return 1;
        }
    }
    return 0;
}

int cPrisma::IsVerticeCil(const cPoint3D& p, int* trovato) const
{
    cPoint3D v = asse.Vers();
    v.Arrotonda(1e-12);
    for (int j = 0; j < 2; ++j) {
        const cPiano piano(v, asse[j]);
        // The local z is dropped, so the test is on the point's distance from the axis line,
        // matched to the radius within 1e-6.
        if (std::fabs(piano.ToCLocale(p).P2().Norm() - raggio) < 1e-6) {
            if (trovato) *trovato = 1;
            return 1;
        }
    }
    return 0;
}

cPoint3D cPrisma::VerticeVicino(const cPoint3D& p) const
{
    if (cilindro) return VerticeVicinoCil(p);
    cPoint3D r;
    double best = 1e30;
    for (int i = 0; i < n; ++i) {
        for (const cPoint3D& v : {base1[static_cast<size_t>(i)], base2[static_cast<size_t>(i)]}) {
            const double d = (v - p).Norm2();
            if (d < best) {
                best = d;
                r = v;
            }
        }
    }
    return r;
}

cPoint3D cPrisma::VerticeVicinoCil(const cPoint3D& p) const
{
    cPoint3D v = asse.Vers();
    v.Arrotonda(1e-12);
    cPoint3D r;
    double best = 1e30;
    for (int j = 0; j < 2; ++j) {
        const cPiano piano(v, asse[j]);
        // p is flattened onto each end plane, and the segment from that end's centre to it meets
        // the rim on p's side; the nearer of the two rim points is kept.
        cPoint3D q = piano.ToCLocale(p);
        q.z = 0.0;
        int nx = 0;
        const std::vector<cPoint3D> X = IntersezioneCilindro(cSegmento3D(asse[j], piano.ToCGlobale(q)), nx, 1);
        for (const cPoint3D& x : X) {
            const double d = (x - p).Norm2();
            if (d < best) {
                best = d;
                r = x;
            }
        }
    }
    return r;
}

namespace {
// The extreme of one coordinate over the axis ends of a cylinder or the vertices of a prism.
template <class Coord, class Meglio>
double Estremo(const cPrisma& s, Coord c, Meglio meglio, double inizio)
{
    // A cylinder is measured only at its axis ends, not at its rim.
    if (s.cilindro) return meglio(c(s.asse.P1), c(s.asse.P2)) ? c(s.asse.P1) : c(s.asse.P2);
    // inizio is returned when no vertex beats it; for example, Xmin of a prism without vertices is
    // 1e20.
    double r = inizio;
    for (const std::vector<cPoint3D>* b : {&s.base1, &s.base2})
        for (const cPoint3D& v : *b)
            if (meglio(c(v), r)) r = c(v);
    return r;
}
constexpr auto kX = [](const cPoint3D& p) { return p.x; };
constexpr auto kY = [](const cPoint3D& p) { return p.y; };
constexpr auto kZ = [](const cPoint3D& p) { return p.z; };
constexpr auto kMinore = [](double a, double b) { return a < b; };
constexpr auto kMaggiore = [](double a, double b) { return a > b; };
} // namespace

double cPrisma::Xmin() const { return Estremo(*this, kX, kMinore, 1e20); }
double cPrisma::Xmax() const { return Estremo(*this, kX, kMaggiore, -1e20); }
double cPrisma::Ymin() const { return Estremo(*this, kY, kMinore, 1e20); }
double cPrisma::Ymax() const { return Estremo(*this, kY, kMaggiore, -1e20); }
double cPrisma::Zmin() const { return Estremo(*this, kZ, kMinore, 1e20); }
double cPrisma::Zmax() const { return Estremo(*this, kZ, kMaggiore, -1e20); }

double cPrisma::Dim(cPoint3D& pmin, cPoint3D& pmax) const
{
    pmin = cPoint3D(Xmin(), Ymin(), Zmin());
    pmax = cPoint3D(Xmax(), Ymax(), Zmax());
    // Only the largest z is returned; the full extent is in pmin and pmax.
    return pmax.z;
}

cPoint3D EstremoVicino(const cSegmento3D& s, const cPoint3D& p)
{
    // A tie returns P1.
    return (s.P1 - p).Norm2() <= (s.P2 - p).Norm2() ? s.P1 : s.P2;
}
