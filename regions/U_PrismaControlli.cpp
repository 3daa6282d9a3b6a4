// Validity and adjacency checks of cPrisma.

#include "regions/U_Prisma.h"

#include <algorithm>
#include <cmath>

// Returns 1 only when every vertex of base1 lies on the plane of face 0 and every vertex of base2
// lies on the plane of the last face, with the plane value under 1e-6 in magnitude. The negated
// comparison also rejects a NaN plane value.
int cPrisma::CheckBasi() const
{
    const cPiano p0 = GetFaccia(0);
    const cPiano p1 = GetFaccia(nFacce - 1);
    for (const cPoint3D& v : base1)
        if (!(std::fabs(p0.FValue(v, 1e-10)) < 1e-6)) return 0;
    for (const cPoint3D& v : base2)
        if (!(std::fabs(p1.FValue(v, 1e-10)) < 1e-6)) return 0;
    return 1;
}

int cPrisma::CheckLunghezzeSpigoli() const
{
    // The spread of the lateral edge lengths must stay under 1e-5. For example, lengths 10 and
    // 10.000002 pass with a spread of 2e-6. When n is 0 the loop does not run and 1 is returned.
    double lmin = 1e10, lmax = 0.0;
    for (int i = 0; i < n; ++i) {
        const double l = SpigoloLat(i).Norm();
        lmin = std::min(lmin, l);
        lmax = std::max(lmax, l);
    }
    return n == 0 || lmax - lmin < 1e-5 ? 1 : 0;
}

int cPrisma::CheckPrisma(double toll) const
{
    if (IsNull()) return 0;
    if (cilindro) {
        // The lateral surface runs along the axis: it is parallel to a base plane that holds
        // the axis direction.
        cPoint3D v = Vers();
        v.Arrotonda(1e-12);
        for (const cPoint3D& nb : {normale1, normale2})
            if (std::fabs(nb.Vers() * v) < toll) return 0;
        return 1;
    }
    const cPoint3D nA = GetFaccia(0).Versore();
    const cPoint3D nB = GetFaccia(nFacce - 1).Versore();
    // With fewer than three faces there is no lateral face to compare against the bases.
    if (nFacce < 3) return 1;
    cPoint3D ni;
    for (int i = 1; i <= nFacce - 2; ++i) {
        const cPiano p = GetFaccia(i);
        // An invalid lateral plane leaves ni holding the normal of the previous face it read.
        if (p.IsValid()) ni = p.Versore();
        // A lateral face nearly parallel to either base makes the prism invalid. With toll 1e-3, a
        // cosine of 0.9995 leaves 0.0005, which is below toll, so the prism is rejected.
        if (1.0 - std::fabs(nA * ni) < toll || 1.0 - std::fabs(nB * ni) < toll) return 0;
    }
    return 1;
}

// Counts how many vertices of face fo of o lie within 1e-6 of the plane of this face f. The result
// is 0 for none, 2 for all, and 1 for a partial touch such as 2 of 4 vertices.
int cPrisma::CheckAdiacenzaFaccia(const cPrisma& o, int fo, int f) const
{
    const cPoligono3D p = o.GetPoligono3DFaccia(fo);
    const cPiano piano = GetFaccia(f);
    int k = 0;
    for (int i = 0; i < p.NPoint(); ++i)
        if (piano.DistanzaPunto(p[i]) < 1e-6) ++k;
    if (k == 0) return 0;
    return k == p.NPoint() ? 2 : 1;
}

int cPrisma::CheckAdiacenza(const cPrisma& o) const
{
    int m0 = 0, m1 = 0;
    for (int i = 0; i < o.nFacce; ++i) {
        const int a = CheckAdiacenzaFaccia(o, i, 0);
        const int b = CheckAdiacenzaFaccia(o, i, nFacce - 1);
        // A full contact with either base ends the search at once. Otherwise the strongest partial
        // contact is kept over all faces of o.
        if (a == 2 || b == 2) return 2;
        m0 = std::max(m0, a);
        m1 = std::max(m1, b);
    }
    return std::max(m0, m1);
}

// Pairs the lateral edges by index. Returns 0 as soon as one edge of o starts at or past the start
// of its partner (local abscissa t0 >= 0, with values under 1e-5 snapped to 0) and ends within
// 1e-5 of the partner's length.
int cPrisma::CheckPrismaProlungato(const cPrisma& o) const
{
    if (n != o.n) return 0;
    int na = 0, nb = 0;
    const std::vector<cSegmento3D> a = GetSpigoli(na, 1);
    const std::vector<cSegmento3D> b = o.GetSpigoli(nb, 1);
    for (int i = 0; i < na && i < nb; ++i) {
        const cSegmento3D& e = a[static_cast<size_t>(i)];
        const cSegmento3D& f = b[static_cast<size_t>(i)];
        double t0 = e.AscissaLocale(f.P1);
        if (std::fabs(t0) < 1e-5) t0 = 0.0;
        const double t1 = e.AscissaLocale(f.P2);
        if (!(t0 < 0.0 || std::fabs(t1 - e.Norm()) > 1e-5)) return 0;
    }
    return 1;
}
