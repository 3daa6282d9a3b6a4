// Sections of a cPrisma by planes: crossings with the edges, the cut of a cylinder by a plane
// along its axis, and the longitudinal view.

#include "regions/U_Prisma.h"

#include "polygons/U_Poligono.h"

#include <cmath>
#include <utility>

Lista<cPoint3D> cPrisma::Intersezione(const cPiano& piano, int soloLaterali, int invertiSopra) const
{
    // A cylinder has no edges, so its section is computed separately.
    if (cilindro) return IntersezioneCil(piano);
    Lista<cPoint3D> l;
    int k = 0;
    for (const cSegmento3D& e : GetSpigoli(k, soloLaterali, invertiSopra)) {
        cPoint3D X;
        // Each edge that crosses the plane adds its crossing through AddCheckToll.
        if (piano.IntersezioneSegmento(e, X)) l.AddCheckToll(X);
    }
    return l;
}

Lista<cPoint3D> cPrisma::IntersezioneCil(const cPiano& piano) const
{
    // Only planes parallel to the axis are handled (normal at right angles to it, within 1e-9);
    // any other plane gives an empty list.
    if (std::fabs(piano.Versore() * Vers()) < 1e-9) return IntersezioneCilPiaPar(piano);
    return Lista<cPoint3D>();
}

Lista<cPoint3D> cPrisma::IntersezioneCilPiaPar(const cPiano& piano) const
{
    Lista<cPoint3D> l;
    // F has the axis as normal and passes through the first centre, so in its local frame the axis
    // is the z line and the cutting plane becomes a x + b y + d = 0.
    const cPiano F(Vers(), asse.P1);
    const cPiano q(F.ToCLocale(piano[0]), F.ToCLocale(piano[1]), F.ToCLocale(piano[2]));
    const cPrisma loc = ToLocale();
    const double r = raggio;
    // The trace a x + b y + d = 0 on the plane of the first centre, met with the circle.
    std::vector<cPointR> tracce;
    // With a about 0 the trace is y = t; for example, r = 2 and t = 1 give x = ±1.732.
    if (std::fabs(q.a) < 1e-16) {
        const double t = -q.d / q.b;
        if (r * r - t * t >= 0.0) {
            const double w = std::sqrt(r * r - t * t);
            tracce = {cPointR(-w, t), cPointR(w, t)};
        }
    } else if (std::fabs(q.b) < 1e-16) {
        const double v = -q.d / q.a;
        if (r * r - v * v >= 0.0) {
            const double w = std::sqrt(r * r - v * v);
            tracce = {cPointR(v, -w), cPointR(v, w)};
        }
    } else {
        const double a2b2 = q.a * q.a + q.b * q.b;
        // Putting x = -(d + b y) / a into x² + y² = r² gives (a² + b²) y² + 2 b d y + d² - a² r² =
        // 0, and D is its discriminant.
        const double D = (2.0 * q.b * q.d) * (2.0 * q.b * q.d) - 4.0 * a2b2 * (q.d * q.d - q.a * q.a * r * r);
        if (D >= 0.0) {
            for (const double y : {(-2.0 * q.b * q.d - std::sqrt(D)) / (2.0 * a2b2),
                                   (-2.0 * q.b * q.d + std::sqrt(D)) / (2.0 * a2b2)})
                tracce.emplace_back(-(q.d + q.b * y) / q.a, y);
        }
    }
    // Each trace point gives a line parallel to the local z axis, which is met with the cylinder
    // in local coordinates.
    for (const cPointR& t : tracce) {
        int k = 0;
        for (const cPoint3D& X : loc.IntersezioneCilindro(cSegmento3D(cPoint3D(t, 0.0), cPoint3D(t, 1.0)), k, 1)) {
            const cPoint3D G = F.ToCGlobale(X);
            bool presente = false;
            // A tangent plane gives two equal trace points, so exact repeats are skipped.
            for (const cPoint3D& e : l) presente = presente || e == G;
            if (!presente) l.Add(G);
        }
    }
    return l;
}

cPoligono3D cPrisma::GetPoligonoIntersezione(const cPoint3D& nv) const
{
    cPoligono3D r;
    // A normal not at right angles to the axis gives an empty polygon.
    if (std::fabs(Vers() * nv) > 1e-12) return r;
    const cPiano P(nv, PMed());
    cPoligono p;
    for (const cPoint3D& X : IntersezioneCilPiaPar(P)) p.Add(P.ToCLocale(X).P2(), 1);
    // The crossings are flattened into the plane, and the first two are swapped when the polygon
    // fails Check.
    if (p.NPoint() >= 2 && !p.Check()) std::swap(p[0], p[1]);
    for (int i = 0; i < p.NPoint(); ++i) r.Add(P.ToCGlobale(cPoint3D(p[i], 0.0)), 1);
    return r;
}

int cPrisma::GetSezione(int k, double angolo, cPoligono3D& contorno, const cPiano* piano, const cPoint3D* punto,
                        std::vector<cSegmento3D>* segmenti) const
{
    cPiano P;
    if (piano) {
        P = *piano;
    } else {
        cPoint3D e1, e2, e3;
        asse.SistemaLocale(e1, e2, e3, angolo);
        // Without a given plane, the section plane goes through punto or the middle point, with
        // normal e2 of the axis frame turned by angolo when k is nonzero, or e3 otherwise.
        P = cPiano(k ? e2 : e3, punto ? *punto : PMed());
    }
    const Lista<cPoint3D> x = Intersezione(P, 0, 1);
    // No crossing returns 0 and leaves contorno as it was.
    if (x.count == 0) return 0;
    cPoligono S;
    for (const cPoint3D& X : x) S.Add(P.ToCLocale(X).P2(), 1);
    S.EliminaPuntiInutili();
    if (S.NPoint() >= 2 && !S.Check()) std::swap(S[0], S[1]);
    // base marks where this section's points start in contorno, so allarga can update the matching
    // 3D point.
    const int base = contorno.NPoint();
    for (int i = 0; i < S.NPoint(); ++i) contorno.Add(P.ToCGlobale(cPoint3D(S[i], 0.0)), 1);
    // The outline grows to the projection of every edge; the edges that do not collapse to a
    // point are kept as projected segments.
    std::vector<cSegmento3D> segs;
    const auto allarga = [&](const cPointR& a, const cPoint3D& A) {
        // A projected vertex outside S replaces the point of S that GetPunto returns, and its 3D
        // twin in contorno, so the outline grows to take it in.
        if (S.Contiene(a, 1)) return;
        const int j = S.GetPunto(a);
        if (j < 0) return;
        S[j] = a;
        if (base + j < contorno.NPoint()) contorno[base + j] = A;
    };
    int ne = 0;
    for (const cSegmento3D& e : GetSpigoli(ne, 0, 0)) {
        const cPointR a = P.ToCLocale(e.P1).P2();
        const cPointR b = P.ToCLocale(e.P2).P2();
        const cPoint3D A = P.ToCGlobale(cPoint3D(a, 0.0));
        const cPoint3D B = P.ToCGlobale(cPoint3D(b, 0.0));
        allarga(a, A);
        // An edge seen end-on projects to a single point: it widens the outline once and gives no
        // segment.
        if ((a - b).Norm2() < 1e-16) continue;
        allarga(b, B);
        if (segmenti) segs.emplace_back(A, B);
    }
    // Without segmenti the result is 0 even though contorno was filled.
    if (!segmenti) return 0;
    // The later of two segments is dropped when && or a result of 1 from > between them reports a
    // match; walking j downwards keeps erase indices valid.
    for (size_t i = 0; i < segs.size(); ++i)
        for (size_t j = segs.size(); j-- > i + 1;)
            if ((segs[j] && segs[i]) || (segs[i] > segs[j]) == 1) segs.erase(segs.begin() + static_cast<long>(j));
    // A segment that a side of the outline matches through > is dropped as well.
    for (int l = 0; l < contorno.NPoint(); ++l) {
        const cSegmento3D lato = contorno.Lato(l);
        for (size_t j = segs.size(); j-- > 0;)
            if ((lato > segs[j]) == 1) segs.erase(segs.begin() + static_cast<long>(j));
    }
    *segmenti = segs;
    return static_cast<int>(segs.size());
}
