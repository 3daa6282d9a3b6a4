// Concave and hollow prisms: convex pieces, concavity and orientation of the bases, walls of a
// hollow prism.

#include "regions/U_Prisma.h"

#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"
#include "regions/U_ScPoligono.h"

#include <string>

namespace {
// The convex pieces of face i of the prism, counter-clockwise in the frame of the face plane.
std::vector<cPoligono> PezziBase(const cPrisma& p, int i, cPiano& piano)
{
    cPoligono f;
    piano = p.GetFaccia(i, &f);
    int k = 0;
    std::vector<cPoligono> pezzi = cScPoligono(f).ScomposizioneConcavo(k, 0);
    for (cPoligono& q : pezzi)
        if (q.Area() < 0.0) q.OrarioToAntiorario();
    return pezzi;
}

// A piece laid back into 3D on its base plane.
cPoligono3D InPiano(const cPoligono& q, const cPiano& piano)
{
    cPoligono3D r;
    for (int i = 0; i < q.NPoint(); ++i) r.AddPointCheck(piano.ToCGlobale(cPoint3D(q[i], 0.0)), 1e-8);
    return r;
}

// The base as a plane polygon in the frame of the plane.
cPoligono InFrame(const std::vector<cPoint3D>& base, const cPiano& piano)
{
    cPoligono p;
    for (const cPoint3D& v : base) p.AddPointCheck(piano.ToCLocale(v).P2());
    return p;
}
} // namespace

std::vector<cPrisma> cPrisma::ScomponiPrisma(int& count) const
{
    count = 0;
    std::vector<cPrisma> r;
    if (cilindro || n < 3) return r;
    cPiano piano1, piano2;
    const std::vector<cPoligono> pezzi1 = PezziBase(*this, 0, piano1);
    if (pezzi1.empty()) return r;
    const std::vector<cPoligono> pezzi2 = PezziBase(*this, nFacce - 1, piano2);
    if (pezzi2.empty()) return r;
    // Pieces are paired by index: bases that split differently cannot be paired.
    if (pezzi1.size() != pezzi2.size()) {
        VSDiagnostic("Scomposizione prisma: le basi danno " + std::to_string(pezzi1.size()) + " e " +
                     std::to_string(pezzi2.size()) + " pezzi");
        return r;
    }
    for (size_t k = 0; k < pezzi2.size(); ++k) r.emplace_back(InPiano(pezzi1[k], piano1), InPiano(pezzi2[k], piano2));
    count = static_cast<int>(r.size());
    return r;
}

int cPrisma::IsConcavo() const
{
    if (cilindro) return 0;
    const int a = InFrame(base1, GetFaccia(0)).IsConcavo();
    const int b = InFrame(base2, GetFaccia(nFacce - 1)).IsConcavo();
    return a || b ? 1 : 0;
}

int cPrisma::BasiAntiorarie() const
{
    const cPiano piano(Vers(), asse.P1);
    cPoligono p;
    for (const cPoint3D& v : base1) p.Add(piano.ToCLocale(v).P2(), 1);
    return p.Area() > 0.0 ? 1 : 0;
}

std::vector<cPrisma> cPrisma::GetPrismiCava(int& count) const
{
    std::vector<cPrisma> r;
    count = 0;
    if (!interno) {
        r.push_back(*this);
        count = 1;
        return r;
    }
    // The walls join vertex i of the hole to vertex i of the outside: both need n vertices.
    if (interno->n != n || interno->cilindro || cilindro) {
        VSDiagnostic("Prisma cavo: il prisma interno non ha gli stessi vertici del prisma esterno");
        return r;
    }
    for (int i = 0; i < n; ++i) {
        const size_t a = static_cast<size_t>(i);
        const size_t b = static_cast<size_t>((i + 1) % n);
        cPoligono3D p1, p2;
        for (const cPoint3D& v : {interno->base1[a], interno->base1[b], base1[b], base1[a]}) p1.Add(v, 1);
        for (const cPoint3D& v : {interno->base2[a], interno->base2[b], base2[b], base2[a]}) p2.Add(v, 1);
        r.emplace_back(p1, p2);
    }
    count = static_cast<int>(r.size());
    return r;
}
