// Faces and edges of cPrisma.

#include "regions/U_Prisma.h"

#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"

#include <cmath>

namespace {
// Vertices closer than this count as one when a face is gathered.
constexpr double kVerticeFaccia = 1e-8;
// Sides of the prism that stands for a cylinder in face and edge queries.
constexpr int kLatiCilindro = 8;
// Points closer than this to a face plane lie on it.
constexpr double kSuFaccia = 1e-6;
} // namespace

// Face 0 is base1, and faces 1 to n are lateral quads from vertex i-1 to vertex i%n. For example,
// with n=4 face 4 uses vertices 3 and 0. Any other index returns base2.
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
    if (cilindro) return GetFacciaCilindro(i, p2);
    cPoligono3D f;
    // Vertices closer than 1e-8 are merged before the plane is fitted.
    for (const cPoint3D& v : VerticiFaccia(i)) f.AddPointCheck(v, kVerticeFaccia);
    cPiano piano;
    // When no plane fits, the result goes back without filling p2 or p3.
    if (!f.EsistePiano(piano)) return piano;
    if (p2 && piano.IsValid()) {
        // Points are appended to p2, so p2 must arrive empty. It is turned counterclockwise so
        // that its area is positive.
        for (int k = 0; k < f.NPoint(); ++k) p2->AddPointCheck(piano.ToCLocale(f[k]).P2());
        if (p2->Area() < 0.0) p2->OrarioToAntiorario();
    }
    if (p3) *p3 = f;
    return piano;
}

cPiano cPrisma::GetFacciaCilindro(int i, cPoligono* p2) const
{
    return CilindroToPrisma(kLatiCilindro).GetFaccia(i, p2, nullptr);
}

cPoligono3D cPrisma::GetPoligono3DFaccia(int i, cPiano* piano) const
{
    if (cilindro) return GetPoligono3DFacciaCil(i, piano);
    cPoligono3D f;
    // Raw vertices are used here, without merging.
    for (const cPoint3D& v : VerticiFaccia(i)) f.Add(v, 1);
    if (piano) *piano = GetFaccia(i);
    return f;
}

cPoligono3D cPrisma::GetPoligono3DFacciaCil(int i, cPiano* piano) const
{
    return CilindroToPrisma(kLatiCilindro).GetPoligono3DFaccia(i, piano);
}

cPoligono cPrisma::GetPoligonoFaccia(int i) const
{
    cPoligono p;
    // A cylinder gets an empty polygon.
    if (cilindro) return p;
    const cPiano piano = GetFaccia(i);
    for (const cPoint3D& v : VerticiFaccia(i)) p.Add(piano.ToCLocale(v).P2(), 1);
    return p;
}

cPiano cPrisma::GetFaccia(const cPoint3D& p, cPoligono* p2) const
{
    const int facce = FacceQuery();
    for (int i = 0; i < facce; ++i) {
        // p2 is emptied before each face is tried, so on success it holds only the polygon of the
        // returned face.
        if (p2) p2->Delete();
        const cPiano piano = GetFaccia(i, p2);
        if (piano.IsValid() && piano > p) return piano;
    }
    if (p2) p2->Delete();
    return cPiano();
}

int cPrisma::FacciaContiene(const cPoint3D& p, int i) const
{
    cPoligono f;
    const cPiano piano = GetFaccia(i, &f);
    if (!piano.IsValid()) return 0;
    const cPoint3D q = piano.ToCLocale(p);
    // The point must lie within 1e-6 of the plane and inside or on the face polygon.
    return std::fabs(q.z) < kSuFaccia && f.Contiene(q.P2(), 1) ? 1 : 0;
}

int cPrisma::FacciaOpposta(int i, const cPoint3D& p) const
{
    // The opposite of face 0 is always the last face.
    if (i == 0) return FacceQuery() - 1;
    const cPoint3D ni = GetFaccia(i).Versore();
    const int facce = FacceQuery();
    int trovata = -1;
    double dmin = 1e30;
    for (int j = 0; j < facce; ++j) {
        if (j == i) continue;
        cPoligono f;
        const cPiano pj = GetFaccia(j, &f);
        // A face whose normal is perpendicular to ni cannot be met by the line through p along ni.
        if (std::fabs(pj.Versore() * ni) < 1e-6) continue;
        const cPoint3D X = pj.IntersezioneRetta(p, p + ni);
        // Among the faces whose polygon holds the hit point, the face with the nearest hit is
        // kept.
        if (X.x > 1e10) continue;
        if (!f.Contiene(pj.ToCLocale(X).P2(), 1)) continue;
        const double d = (p - X).Norm();
        if (d < dmin) {
            dmin = d;
            trovata = j;
        }
    }
    return trovata;
}

double cPrisma::DistFacciaOpposta(const cPoint3D& p, int i) const
{
    // A cylinder answers with its diameter.
    if (cilindro) return 2.0 * raggio;
    const int j = FacciaOpposta(i, p);
    // When no opposite face is found, the distance falls back to the last face.
    return GetFaccia(j < 0 ? nFacce - 1 : j).DistanzaPunto(p);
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
        // Edges come in this order: the sides of base1, then the lateral edges, then the sides of
        // base2.
        s.reserve(static_cast<size_t>(3 * n));
        for (int i = 0; i < n; ++i) s.emplace_back(b1(i), b1(i + 1));
        for (int i = 0; i < n; ++i) s.emplace_back(b1(i), b2(i));
        // The top sides are reversed. For example, with n=3 they are (2,1), (1,0) and (0,2).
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

std::vector<cSegmento3D> cPrisma::GetSpigoli(const cPoint3D& p, int& count, int soloLaterali) const
{
    int tutti = 0;
    std::vector<cSegmento3D> s;
    for (const cSegmento3D& e : GetSpigoli(tutti, soloLaterali, 0))
        if (e > p) s.push_back(e);
    count = static_cast<int>(s.size());
    return s;
}

std::vector<int> cPrisma::GetFaccieSpigolo(const cPoint3D& p, int& count, int laterali) const
{
    int ns = 0;
    const std::vector<cSegmento3D> spigoli = GetSpigoli(p, ns, laterali);
    std::vector<int> facce;
    const int s = laterali ? 1 : 0;
    const int nf = FacceQuery();
    for (const cSegmento3D& e : spigoli) {
        const cPoint3D m = e.PMedio();
        // With laterali set, only faces 1 to nf-2 are searched. A face is added once, when it
        // contains the midpoint of an edge through p.
        for (int f = s; f <= nf - 1 - s; ++f) {
            bool gia = false;
            for (int g : facce) gia = gia || g == f;
            if (!gia && FacciaContiene(m, f)) facce.push_back(f);
        }
    }
    count = static_cast<int>(facce.size());
    return facce;
}

cPiano cPrisma::GetDiagonale(int opzione, cPoligono3D* vertici) const
{
    // The plane reads vertices 0 to 3 of the bases: fewer are refused.
    if (cilindro || n < 4) {
        VSDiagnostic("Piano diagonale: il prisma ha meno di 4 vertici per base");
        return cPiano();
    }
    // Option 0 takes the plane through base1[0], base1[1] and base2[2]. Any other option takes the
    // plane through base1[3], base1[2] and base2[1].
    const cPiano piano = opzione == 0 ? cPiano(base1[0], base1[1], base2[2]) : cPiano(base1[3], base1[2], base2[1]);
    if (vertici) {
        // The vertices within 1e-6 of the plane are collected: those of base1 in order, then those
        // of base2 in reverse order.
        for (const cPoint3D& v : base1)
            if (std::fabs(piano.ToCLocale(v).z) < kSuFaccia) vertici->Add(v, 1);
        for (int i = n - 1; i >= 0; --i)
            if (std::fabs(piano.ToCLocale(base2[static_cast<size_t>(i)]).z) < kSuFaccia)
                vertici->Add(base2[static_cast<size_t>(i)], 1);
    }
    return piano;
}

// Face i of both prisms is compared. The vertex counts must match, and each vertex of a must match
// some vertex of b through `&&`, so the vertex order does not matter.
int cPrisma::FacciaUguale(const cPrisma& o, int i) const
{
    const cPoligono3D a = GetPoligono3DFaccia(i);
    const cPoligono3D b = o.GetPoligono3DFaccia(i);
    if (a.NPoint() != b.NPoint()) return 0;
    for (int k = 0; k < a.NPoint(); ++k) {
        bool trovato = false;
        for (int j = 0; j < b.NPoint() && !trovato; ++j) trovato = a[k] && b[j];
        if (!trovato) return 0;
    }
    return 1;
}
