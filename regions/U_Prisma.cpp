#include "regions/U_Prisma.h"

#include "geometry/U_Numerici.h"
#include "polygons/U_Poligono.h"

#include <cmath>

namespace {
// Vertices closer than this count as one when a face is gathered.
constexpr double kVerticeFaccia = 1e-8;
// Sides of the prism that stands for a cylinder in face and edge queries.
constexpr int kLatiCilindro = 8;

// Appends p unless a vertex lies closer than toll; the closing check of Add applies.
void AggiungiSeNuovo(cPoligono3D& f, const cPoint3D& p, double toll)
{
    for (int i = 0; i < f.NPoint(); ++i)
        if ((p - f[i]).Norm() < toll) return;
    f.Add(p, 1);
}

// Area and centroid of a base in the frame of its own plane, and the centre taken back to 3D;
// false when the base has no plane.
bool CentroBase(const std::vector<cPoint3D>& base, double& area, cPointR& g, cPoint3D& centro)
{
    const cPoligono3D f(base.data(), static_cast<int>(base.size()));
    cPiano piano;
    if (!f.EsistePiano(piano)) return false;
    cPoligono p;
    for (const cPoint3D& v : base) p.AddPointCheck(piano.ToCLocale(v).P2());
    if (p.Area() < 0.0) p.OrarioToAntiorario();
    area = p.Area(&g);
    centro = piano.ToCGlobale(cPoint3D(g, 0.0));
    return true;
}
} // namespace

void cPrisma::Imposta(const cPoint3D* b1, const cPoint3D* b2, int nv)
{
    n = nv > 0 ? nv : 0;
    nFacce = n + 2;
    cilindro = 0;
    raggio = 0.0;
    tag = -1;
    basiUguali = 0;
    normale1 = normale2 = cPoint3D(0.0, 0.0, 1.0);
    base1.assign(b1, b1 + n);
    base2.assign(b2, b2 + n);
    asse = Seg();
}

cPrisma::cPrisma(const cPoint3D* p, int nv, cPoint3D d, double h)
{
    std::vector<cPoint3D> sopra(p, p + (nv > 0 ? nv : 0));
    for (cPoint3D& q : sopra) q += d * h;
    Imposta(p, sopra.data(), nv);
}

cPrisma::cPrisma(const cPoint3D* b1, const cPoint3D* b2, int nv)
{
    Imposta(b1, b2, nv);
}

cPrisma::cPrisma(const cPoligono3D& b, cPoint3D d, double h) : cPrisma(b.Data(), b.NPoint(), d, h) {}

cPrisma::cPrisma(const cPoligono3D& b1, const cPoligono3D& b2)
{
    Imposta(b1.Data(), b2.Data(), b1.NPoint());
}

cPrisma::cPrisma(const cPoint3D& a, const cPoint3D& b, double r)
    : nFacce(2), cilindro(1), raggio(r), asse(a, b)
{
    normale1 = normale2 = Vers();
}

void cPrisma::Delete()
{
    base1.clear();
    base2.clear();
    n = 0;
    nFacce = 0;
    cilindro = 0;
    raggio = 0.0;
}

cSegmento3D cPrisma::Seg()
{
    if (cilindro) return asse;
    double a0 = 0.0, a1 = 0.0;
    cPointR g0, g1;
    cPoint3D c0, c1;
    if (!CentroBase(base1, a0, g0, c0)) return cSegmento3D();
    if (!CentroBase(base2, a1, g1, c1)) return cSegmento3D();
    basiUguali = (std::fabs(a0 - a1) < 1e-6 && (g0 - g1).Norm2() < 1e-16) ? 1 : 0;
    return cSegmento3D(c0, c1);
}

cPoint3D cPrisma::Vers() const
{
    cPoint3D u = asse.Vers();
    u.Arrotonda(1e-12);
    return u;
}

cPrisma cPrisma::CilindroToPrisma(int k) const
{
    if (!cilindro || k <= 0) return cPrisma();
    const cPoint3D u = Vers();
    const cPiano telaio(u, asse[0.5]);
    const cPiano piano1(normale1, asse.P1);
    const cPiano piano2(normale2, asse.P2);
    cPoligono3D b1, b2;
    double t = 0.0;
    const double passo = 2.0 * kPi / k;
    for (int i = 0; i < k; ++i, t += passo) {
        const cPoint3D bordo = telaio.ToCGlobale(cPoint3D(raggio * std::cos(t), raggio * std::sin(t), 0.0));
        // The rim line meets each base plane once, unless the plane runs along the axis.
        const cPoint3D p1 = piano1.IntersezioneRetta(bordo, bordo + u);
        const cPoint3D p2 = piano2.IntersezioneRetta(bordo, bordo + u);
        if (p1.IsInfinito() || p2.IsInfinito()) return cPrisma();
        b1.Add(p1);
        b2.Add(p2);
    }
    return cPrisma(b1, b2);
}

std::vector<cPoint3D> cPrisma::VerticiFaccia(int i) const
{
    if (i == 0) return base1;
    if (i >= 1 && i <= n)
        return {base1[static_cast<size_t>(i - 1)], base1[static_cast<size_t>(i % n)],
                base2[static_cast<size_t>(i % n)], base2[static_cast<size_t>(i - 1)]};
    return base2;
}

cPiano cPrisma::GetFaccia(int i, cPoligono* p2, cPoligono3D* p3) const
{
    if (cilindro) return CilindroToPrisma(kLatiCilindro).GetFaccia(i, p2, nullptr);
    cPoligono3D f;
    for (const cPoint3D& v : VerticiFaccia(i)) AggiungiSeNuovo(f, v, kVerticeFaccia);
    cPiano piano;
    if (!f.EsistePiano(piano)) return piano;
    if (p2 && piano.IsValid()) {
        for (int k = 0; k < f.NPoint(); ++k) p2->AddPointCheck(piano.ToCLocale(f[k]).P2());
        if (p2->Area() < 0.0) p2->OrarioToAntiorario();
    }
    if (p3) *p3 = f;
    return piano;
}

cPoligono3D cPrisma::GetPoligono3DFaccia(int i, cPiano* piano) const
{
    if (cilindro) return CilindroToPrisma(kLatiCilindro).GetPoligono3DFaccia(i, piano);
    cPoligono3D f;
    for (const cPoint3D& v : VerticiFaccia(i)) f.Add(v, 1);
    if (piano) *piano = GetFaccia(i);
    return f;
}

std::vector<cSegmento3D> cPrisma::GetSpigoli(int& count, int soloLaterali, int invertiSopra) const
{
    if (cilindro) return CilindroToPrisma(kLatiCilindro).GetSpigoli(count, soloLaterali, invertiSopra);
    std::vector<cSegmento3D> s;
    const auto b1 = [this](int i) { return base1[static_cast<size_t>(i % n)]; };
    const auto b2 = [this](int i) { return base2[static_cast<size_t>(i % n)]; };
    if (soloLaterali) {
        for (int i = 0; i < n; ++i) s.emplace_back(b1(i), b2(i));
    } else {
        s.reserve(static_cast<size_t>(3 * n));
        for (int i = 0; i < n; ++i) s.emplace_back(b1(i), b1(i + 1));
        for (int i = 0; i < n; ++i) s.emplace_back(b1(i), b2(i));
        if (invertiSopra) {
            for (int i = n - 1; i >= 1; --i) s.emplace_back(b2(i), b2(i - 1));
            if (n > 0) s.emplace_back(b2(0), b2(n - 1));
        } else {
            for (int i = 0; i < n; ++i) s.emplace_back(b2(i), b2(i + 1));
        }
    }
    count = static_cast<int>(s.size());
    return s;
}
