// The cylinder of cPrisma: conversions to and from a prism, base planes and circles, and the
// point tests of the solid's surface.

#include "regions/U_Prisma.h"

#include "regions/U_PrismaAiuti.h"
#include "geometry/U_Numerici.h"
#include "polygons/U_Poligono.h"

#include <cmath>

namespace {
using prisma::Arrotonda4;
using prisma::kSuFaccia;
// p on the polygon of face i of the solid (plane and polygon from GetFaccia).
bool SuFaccia(const cPrisma& s, int i, const cPoint3D& p)
{
    cPoligono f;
    const cPiano piano = s.GetFaccia(i, &f);
    if (!piano.IsValid()) return false;
    const cPoint3D q = piano.ToCLocale(p);
    // The point counts when its height over the face plane is under kSuFaccia and its 2D image
    // lies in the face polygon.
    return std::fabs(q.z) < kSuFaccia && f.Contiene(q.P2(), 1);
}
} // namespace

// Places k vertices at even angles on a circle of radius raggio about the axis midpoint, across
// the axis, and slides each one along the axis onto the two base planes. For k = 4, passo is π/2,
// giving angles 0, π/2, π and 3π/2. A non-cylinder or k <= 0 gives an empty prism.
cPrisma cPrisma::CilindroToPrisma(int k) const
{
    if (!cilindro || k <= 0) return cPrisma();
    const cPoint3D u = Vers();
    const cPiano telaio(u, asse[0.5]);
    const cPiano piano1 = PianoBaseCilindro(0);
    const cPiano piano2 = PianoBaseCilindro(1);
    cPoligono3D b1, b2;
    double t = 0.0;
    const double passo = 2.0 * kPi / k;
    for (int i = 0; i < k; ++i, t += passo) {
        const cPoint3D bordo = telaio.ToCGlobale(cPoint3D(raggio * std::cos(t), raggio * std::sin(t), 0.0));
        // The rim line meets each base plane once, unless the plane runs along the axis: then
        // there is no inscribed prism and the result is empty.
        const cPoint3D p1 = piano1.IntersezioneRetta(bordo, bordo + u);
        const cPoint3D p2 = piano2.IntersezioneRetta(bordo, bordo + u);
        if (p1.IsInfinito() || p2.IsInfinito()) return cPrisma();
        b1.Add(p1);
        b2.Add(p2);
    }
    return cPrisma(b1, b2);
}

// The radius is the largest distance of any base vertex from the axis, so the cylinder encloses
// the prism. The base normals come from the planes fitted through each base. If either base has no
// such plane, the result is an empty prism.
cPrisma cPrisma::PrismaToCilindro() const
{
    const cPoint3D u = Vers();
    const cPiano F(u, asse.P1);
    double r = 0.0;
    for (const cPoint3D& v : base1) r = std::max(r, F.ToCLocale(v).P2().Norm());
    for (const cPoint3D& v : base2) r = std::max(r, F.ToCLocale(v).P2().Norm());
    cPrisma c(asse.P1, asse.P2, r);
    c.normale1 = c.normale2 = u;
    cPiano p1, p2;
    const bool ok1 = cPoligono3D(base1.data(), n).EsistePiano(p1);
    const bool ok2 = cPoligono3D(base2.data(), n).EsistePiano(p2);
    if (!ok1 || !ok2) return cPrisma();
    c.normale1 = p1.Versore();
    // Both normals are turned to point along u, so the two base planes give matching signs in the
    // f1 * f2 test of CilindroContiene.
    if (c.normale1 * u < 0.0) c.normale1 = -c.normale1;
    c.normale2 = p2.Versore();
    if (c.normale2 * u < 0.0) c.normale2 = -c.normale2;
    return c;
}

cPiano cPrisma::PianoBaseCilindro(int j) const
{
    return j == 0 ? cPiano(normale1, asse.P1) : cPiano(normale2, asse.P2);
}

// Unlike CilindroToPrisma, the circle lies in the plane across the axis at that axis end, not on a
// tilted base plane. j == 0 selects asse.P1, and any other j selects asse.P2.
std::vector<cPoint3D> cPrisma::BaseCilindro(int k, int j) const
{
    std::vector<cPoint3D> p;
    if (k <= 0) return p;
    const cPiano F(Vers(), j == 0 ? asse.P1 : asse.P2);
    double t = 0.0;
    const double passo = 2.0 * kPi / k;
    for (int i = 0; i < k; ++i, t += passo)
        p.push_back(F.ToCGlobale(cPoint3D(raggio * std::cos(t), raggio * std::sin(t), 0.0)));
    return p;
}

std::vector<cPoint3D> cPrisma::BasiCilindro(int k) const
{
    std::vector<cPoint3D> p = BaseCilindro(k, 0);
    const std::vector<cPoint3D> q = BaseCilindro(k, 1);
    p.insert(p.end(), q.begin(), q.end());
    return p;
}

// ================================================================ point tests

int cPrisma::CilindroContiene(const cPoint3D& p) const
{
    const double d = asse.OrdinataLocale(p);
    if (d > 2.0 * raggio) return 0;
    // Compared at four decimals, so a point just past the rim still counts: with raggio = 1 and d
    // = 1.00004, both sides round to 1.0.
    if (Arrotonda4(d) > Arrotonda4(raggio)) return 0;
    const double f1 = PianoBaseCilindro(0).FValue(p, 1e-6);
    const double f2 = PianoBaseCilindro(1).FValue(p, 1e-6);
    // The point is inside when it is not strictly on the same side of both base planes, which
    // means the product is zero or negative.
    return f1 * f2 > 0.0 ? 0 : 1;
}

int cPrisma::SuperficieContiene(const cPoint3D& p) const
{
    if (cilindro) {
        // The two base discs, then the lateral surface.
        for (int j = 0; j < 2; ++j)
            if (PianoBaseCilindro(j).FValue(p, kSuFaccia) == 0.0 && CilindroContiene(p)) return 1;
        return SuperficieCilindroContiene(p);
    }
    for (int i = 0; i < nFacce; ++i)
        if (SuFaccia(*this, i, p)) return 1;
    return 0;
}

int cPrisma::SuperficieCilindroContiene(const cPoint3D& p) const
{
    const cPoint3D v = Vers();
    const cPoint3D c = cPiano(v, p).IntersezioneRetta(asse.P1, asse.P2);
    // c is the foot on the axis of the plane through p across the axis. Only a distance from c
    // within 1e-12 of raggio is passed on to Contiene.
    if (std::fabs((p - c).Norm() - raggio) < 1e-12) return Contiene(p);
    return 0;
}

int cPrisma::SuperficieLateraleContiene(const cPoint3D& p) const
{
    if (cilindro) return SuperficieCilindroContiene(p);
    // Faces 0 and nFacce-1 are the bases, so the side faces are indices 1 to nFacce-2.
    if (nFacce < 3) return 0;
    for (int i = 1; i <= nFacce - 2; ++i)
        if (SuFaccia(*this, i, p)) return 1;
    return 0;
}

// Counts, from 0 to 2, the bases of o whose vertices all lie on this surface. A cylinder o is
// tested through its 8-sided prism.
int cPrisma::VerticiSuSuperficie(const cPrisma& o) const
{
    const cPrisma q = o.cilindro ? o.CilindroToPrisma(8) : o;
    int basi = 0;
    for (const std::vector<cPoint3D>* b : {&q.base1, &q.base2}) {
        bool tutti = true;
        for (const cPoint3D& v : *b)
            if (!SuperficieContiene(v)) {
                tutti = false;
                break;
            }
        if (tutti) ++basi;
    }
    return basi;
}

int cPrisma::ContieneSegmento(const cSegmento3D& s, int* in1, int* in2) const
{
    const int a = Contiene(s.P1);
    const int b = Contiene(s.P2);
    if (in1) *in1 = a;
    if (in2) *in2 = b;
    return a && b ? 1 : 0;
}

// Only the two axis ends of o are tested.
int cPrisma::Esterno(const cPrisma& o) const
{
    return !Contiene(o.asse.P1) && !Contiene(o.asse.P2) ? 1 : 0;
}

// Counts the points whose abscissa along s falls in [0, L]. Only values near zero are snapped: a =
// -5e-7 counts, while L = 5 with a = 5.00001 does not. A count below 1 or a null array gives 0.
int NumPuntiInterni(const cSegmento3D& s, const cPoint3D* p, int n)
{
    if (n < 1 || p == nullptr) return 0;
    const double L = s.Norm();
    int k = 0;
    for (int i = 0; i < n; ++i) {
        double a = s.AscissaLocale(p[i]);
        if (std::fabs(a) < 1e-6) a = 0.0;
        if (a >= 0.0 && a <= L) ++k;
    }
    return k;
}

int cPrisma::BaseEsterna(const cPrisma& o, int primo) const
{
    if (o.n < 1) return 0;
    int k = 0;
    for (const cPoint3D& v : primo ? o.base1 : o.base2)
        if (!Contiene(v)) ++k;
    return k;
}

// Crosses the whole line through s with each base plane. A crossing is kept only if it is finite,
// under a norm of 1e10, and lies in the base disc or base face polygon.
Lista<cPoint3D> cPrisma::IntersezioniBasi(const cSegmento3D& s) const
{
    Lista<cPoint3D> l;
    if (cilindro) {
        for (int j = 0; j < 2; ++j) {
            const cPoint3D X = PianoBaseCilindro(j).IntersezioneRetta(s.P1, s.P2);
            if (X.Norm() <= 1e10 && CilindroContiene(X)) l.Add(X);
        }
        return l;
    }
    for (const int i : {0, nFacce - 1}) {
        cPoligono f;
        const cPiano piano = GetFaccia(i, &f);
        const cPoint3D X = piano.IntersezioneRetta(s.P1, s.P2);
        if (X.Norm() <= 1e10 && f.Contiene(piano.ToCLocale(X).P2(), 1)) l.Add(X);
    }
    return l;
}
