// Offsets, reduction, base moves and face projection of cPrisma.

#include "regions/U_Prisma.h"

#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"

#include <cmath>
#include <string>

namespace {
// One base moved parallel to the plane with normal v through o: its outline offset by the
// offset function; each vertex keeps its height along v unless sulPiano. False when the
// offset outline does not keep the vertex count.
template <class Offset>
bool BaseOffset(const std::vector<cPoint3D>& base, const cPoint3D& v, const cPoint3D& o, Offset offset,
                bool sulPiano, cPoligono3D& out)
{
    const cPiano piano(v, o);
    cPoligono p;
    std::vector<double> z;
    for (const cPoint3D& q : base) {
        const cPoint3D l = piano.ToCLocale(q);
        z.push_back(l.z);
        p.Add(l.P2(), 1);
    }
    const cPoligono r = offset(p);
    if (r.NPoint() != static_cast<int>(base.size())) return false;
    for (int i = 0; i < r.NPoint(); ++i)
        out.Add(piano.ToCGlobale(cPoint3D(r[i], sulPiano ? 0.0 : z[static_cast<size_t>(i)])), 1);
    return true;
}

// The prism of both bases offset; the empty solid, reported, when an outline loses vertices.
template <class Offset>
cPrisma PrismaOffset(const cPrisma& s, double spostamento, Offset offset, bool sulPiano)
{
    const cPoint3D v = s.asse.Vers();
    cPoligono3D b1, b2;
    if (!BaseOffset(s.base1, v, s.asse.P1 + v * spostamento, offset, sulPiano, b1) ||
        !BaseOffset(s.base2, v, s.asse.P2 - v * spostamento, offset, sulPiano, b2)) {
        VSDiagnostic("Offset prisma: il contorno spostato non ha piu " + std::to_string(s.n) + " vertici");
        return cPrisma();
    }
    cPrisma r(b1, b2);
    r.tag = s.tag;
    return r;
}

// A cylinder whose radius would not stay positive is refused.
cPrisma CilindroOffset(const cPrisma& s, double d)
{
    if (s.raggio - d < 0.0) {
        VSDiagnostic("Offset cilindro: la distanza supera il raggio");
        return cPrisma();
    }
    cPrisma r = s;
    r.interno.reset();
    r.raggio = s.raggio - d;
    return r;
}
} // namespace

cPrisma cPrisma::operator||(const double& d) const
{
    if (cilindro) return CilindroOffset(*this, d);
    return PrismaOffset(*this, d, [d](const cPoligono& p) { return p || d; }, false);
}

cPrisma cPrisma::operator||(const double* d) const
{
    if (cilindro) return CilindroOffset(*this, d[0]);
    return PrismaOffset(*this, d[0], [d](const cPoligono& p) { return p || d; }, false);
}

cPrisma cPrisma::Riduci(double x) const
{
    // Shortened by x at each end: beyond half the length the bases would cross.
    if (2.0 * x > asse.Norm()) {
        VSDiagnostic("Riduzione solido: la riduzione supera la meta della lunghezza");
        return cPrisma();
    }
    if (cilindro) {
        cPrisma r = CilindroOffset(*this, x);
        if (r.IsNull()) return r;
        cPoint3D v = Vers();
        v.Arrotonda(1e-12);
        r.asse = cSegmento3D(asse.P1 + v * x, asse.P2 - v * x);
        return r;
    }
    return PrismaOffset(*this, x, [x](const cPoligono& p) { return p || x; }, true);
}

int cPrisma::Sposta(int f1, cPoint3D v1, int f2, cPoint3D v2)
{
    if (f1 != -1)
        for (cPoint3D& p : base1) p = p + v1;
    if (f2 != -1)
        for (cPoint3D& p : base2) p = p + v2;
    asse = Seg();
    return 1;
}

cPrisma cPrisma::ProiezioneFaccia(int i, const cPiano& piano) const
{
    cPrisma w = *this;
    const auto proietta = [&piano](const cPoint3D& p) {
        cPoint3D l = piano.ToCLocale(p);
        l.z = 0.0;
        return piano.ToCGlobale(l);
    };
    if (cilindro) {
        if (i != 0 && i != 1) return w;
        const cPoint3D nv = piano.Versore();
        cPoint3D v = Vers();
        v.Arrotonda(1e-12);
        const double d = v * nv;
        if (std::fabs(d) < 1e-16) return w;
        (i == 0 ? w.normale1 : w.normale2) = nv * (d < 0.0 ? -1.0 : 1.0);
        w.asse[i] = proietta(asse[i]);
        return w;
    }
    if (i > 0 && i < n + 1) {
        std::vector<int> v1, v2;
        int n1 = 0, n2 = 0;
        GetVertexFaccia(i, v1, n1, v2, n2);
        for (int k = 0; k < n1; ++k) w.base1[static_cast<size_t>(v1[static_cast<size_t>(k)])] =
            proietta(base1[static_cast<size_t>(v1[static_cast<size_t>(k)])]);
        for (int k = 0; k < n2; ++k) w.base2[static_cast<size_t>(v2[static_cast<size_t>(k)])] =
            proietta(base2[static_cast<size_t>(v2[static_cast<size_t>(k)])]);
    } else {
        std::vector<cPoint3D>& b = i == 0 ? w.base1 : w.base2;
        for (int k = 0; k < n; ++k) {
            const cPoint3D X = piano.IntersezioneRetta(base1[static_cast<size_t>(k)], base2[static_cast<size_t>(k)]);
            if (X.Norm() > 1e10) return cPrisma();
            b[static_cast<size_t>(k)] = X;
        }
    }
    w.asse = w.Seg();
    return w;
}
