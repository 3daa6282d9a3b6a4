// Transverse and axial sections, bisectors and projections of cPrisma.

#include "regions/U_Prisma.h"

#include "polygons/U_Poligono.h"

#include <cmath>

namespace {
// Sides of the prism that stands for a cylinder in a projection.
constexpr int kLatiProiezione = 32;

// Selection-sorts the points by increasing squared distance from s.
void OrdinaDa(Lista<cPoint3D>& l, const cPoint3D& s)
{
    for (int k = 0; k < l.count; ++k)
        for (int j = k + 1; j < l.count; ++j)
            if ((l[j] - s).Norm2() < (l[k] - s).Norm2()) std::swap(l[k], l[j]);
}
} // namespace

// For each edge from GetSpigoli(ne, 1), takes the point where its line meets the plane, so the
// section's vertices come out in edge order. An edge whose direction is within 1e-6 of lying in
// the plane is skipped, because its line has no single crossing point.
cPoligono3D cPrisma::GetSezioneTrasv(const cPiano& piano, int suSpigolo) const
{
    const cPoint3D nv = piano.Versore();
    int ne = 0;
    cPoligono3D r;
    for (const cSegmento3D& e : GetSpigoli(ne, 1)) {
        if (std::fabs(nv * e.Vers()) < 1e-6) continue;
        const cPoint3D X = piano.IntersezioneRetta(e.P1, e.P2);
        // With suSpigolo zero, a crossing is kept even when it lies beyond the edge's ends.
        // Otherwise only crossings for which e > X holds are kept.
        if (suSpigolo && !(e > X)) continue;
        r.Add(X, 1);
    }
    return r;
}

// Cuts the solid with the plane through p across Vers() and lays the section flat in that plane's
// 2D frame. If p matches a section vertex within 1e-8, returns in 3D the bisector of the two sides
// meeting at that vertex. Otherwise returns a default segment.
cSegmento3D cPrisma::Bisettrice(const cPoint3D& p) const
{
    const cPiano A(Vers(), p);
    const cPoligono3D S = GetSezioneTrasv(A, 0);
    cPoligono Q;
    for (int k = 0; k < S.NPoint(); ++k) Q.Add(A.ToCLocale(S[k]).P2(), 1);
    const double toll = 1e-8;
    int k = Q.PuntoEsiste(A.ToCLocale(p).P2(), &toll);
    if (k < 0) return cSegmento3D();
    const cSegmento s1 = Q.Lato(k);
    // Wraps around for the first vertex: with 4 points and k = 0, k becomes 4, so s0 is Lato(3),
    // the side that closes the polygon.
    if (k < 1) k = Q.NPoint();
    const cSegmento s0 = Q.Lato(k - 1);
    const cSegmento b = s1.Bisettrice(s0);
    return cSegmento3D(A.ToCGlobale(cPoint3D(b.P1, 0.0)), A.ToCGlobale(cPoint3D(b.P2, 0.0)));
}

// Points on face 0 and points on the last face go into two lists, and points on neither are
// dropped. Each list is sorted by distance from where the line through p along Vers() meets its
// face. The first list is written nearest first, then the second farthest first, so the result
// runs out along one base and back along the other.
void cPrisma::OrdinaPuntiIntersezione(Lista<cPoint3D>& punti, const cPoint3D& p) const
{
    const cPiano F0 = GetFaccia(0);
    const cPiano F1 = GetFaccia(nFacce - 1);
    Lista<cPoint3D> l1, l2;
    for (const cPoint3D& q : punti) {
        if (F0 > q) l1.AddCheckToll(q);
        else if (F1 > q) l2.AddCheckToll(q);
    }
    const cPoint3D v = Vers();
    OrdinaDa(l1, F0.IntersezioneRetta(p, p + v));
    OrdinaDa(l2, F1.IntersezioneRetta(p, p + v));
    punti.Delete();
    for (const cPoint3D& q : l1) punti.Add(q);
    for (int k = l2.count - 1; k >= 0; --k) punti.Add(l2[k]);
}

// Finds where the axis-parallel line through p meets the two tilted base planes. The ±1000 offsets
// only give the line two distinct points. The result starts with those two points, then adds the
// cylinder crossings of the segments from each one to its axis end, dropping any within 1e-8 of a
// point already present.
cPoligono3D cPrisma::Poligono3D(const cPoint3D& p) const
{
    const cPiano A(normale1, asse.P1);
    const cPiano B(normale2, asse.P2);
    const cPoint3D v = asse.Vers();
    const cPoint3D a = A.IntersezioneRetta(p - v * 1000.0, p + v * 1000.0);
    const cPoint3D b = B.IntersezioneRetta(p - v * 1000.0, p + v * 1000.0);
    cPoligono3D r;
    r.Add(b, 1);
    r.Add(a, 1);
    int nx = 0;
    for (const cPoint3D& X : IntersezioneCilindro(cSegmento3D(a, asse.P1), nx, 1)) r.AddPointCheck(X, 1e-8);
    for (const cPoint3D& X : IntersezioneCilindro(cSegmento3D(b, asse.P2), nx, 1)) r.AddPointCheck(X, 1e-8);
    return r;
}

// piano is taken by reference and may be replaced by a side face of the solid. The loop intersects
// piano with base F0 and looks for the chord of the base through x along that line. When no chord
// is found, it swaps the plane for the side face at p whose normal is most nearly perpendicular to
// the current plane's normal, and tries again. It gives up after nFacce swaps.
cPoligono3D cPrisma::Poligono3D(cPiano& piano, const cPoint3D& p) const
{
    if (cilindro) return Poligono3D(p);
    const cPoint3D v = Vers();
    cPoligono Q0;
    const cPiano F0 = GetFaccia(0, &Q0);
    const cPiano F1 = GetFaccia(nFacce - 1);
    const cPoint3D x = F0.IntersezioneRetta(p, p + v);
    // A coordinate above 1e10 is taken to mean the line along v never meets F0.
    if (x.x > 1e10) return cPoligono3D();
    cSegmento3D E;
    for (int sostituzioni = 0;; ++sostituzioni) {
        cPoint3D A, B;
        if (!piano.IntersezionePiani(F0, A, B)) return cPoligono3D();
        const cPoint3D u = (B - A).Vers();
        int nc = 0;
        const std::vector<cSegmento> corde =
            Q0.Corde(cSegmento(F0.ToCLocale(x).P2(), F0.ToCLocale(x + u).P2()), nc, 1);
        if (nc > 0) {
            bool trovata = false;
            for (const cSegmento& c : corde) {
                E = cSegmento3D(F0.ToCGlobale(cPoint3D(c.P1, 0.0)), F0.ToCGlobale(cPoint3D(c.P2, 0.0)));
                const double L = E.Norm();
                double t = E.AscissaLocale(x);
                // Ends within 1e-4 are snapped, so x on a chord endpoint still counts: with L = 2,
                // t = 2.00005 becomes 2 and is accepted.
                if (std::fabs(t) < 1e-4) t = 0.0;
                if (std::fabs(L - t) < 1e-4) t = L;
                if (t >= 0.0 && t <= L) {
                    trovata = true;
                    break;
                }
            }
            if (!trovata) return cPoligono3D();
            break;
        }
        // The line misses the first base: turn the plane to the side face at p most across it.
        if (sostituzioni == nFacce) return cPoligono3D();
        int nf = 0;
        const std::vector<int> facce = GetFaccieSpigolo(p, nf, 1);
        if (nf == 0) return cPoligono3D();
        const cPoint3D np = piano.Versore();
        double best = 1e30;
        int scelta = facce[0];
        for (const int f : facce) {
            const double d = std::fabs(GetFaccia(f).Versore() * np);
            if (d < best) {
                best = d;
                scelta = f;
            }
        }
        piano = GetFaccia(scelta);
    }
    cPoligono3D r;
    r.AddPointCheck(E.P1, 1e-8);
    r.AddPointCheck(E.P2, 1e-8);
    // The far-base points are added E.P2 first, then E.P1, so the four points go round the
    // quadrilateral instead of crossing it.
    for (const cPoint3D& e : {E.P2, E.P1}) {
        const cPoint3D y = F1.IntersezioneRetta(e, e + v);
        if (y.x > 1e10) return cPoligono3D();
        r.AddPointCheck(y, 1e-8);
    }
    return r;
}

// A cylinder is projected as its 32-sided prism. Each face's outward direction is -v for face 0, v
// for the last face, and the plane's third axis for side faces. Only faces whose outward direction
// has a positive dot product with w, the third axis of the target plane, are projected. Faces of
// the outer solid fill the result, and the end faces of interno fill buchi.
std::vector<cPoligono> cPrisma::GetPoligoniProiezione(const cPiano& piano, int& count, std::vector<cPoligono>& buchi,
                                                      int& nBuchi) const
{
    const cPoint3D v = Vers();
    cPoint3D w;
    piano.GetSistemaLocale(nullptr, nullptr, &w, nullptr);
    const cPrisma W = cilindro ? CilindroToPrisma(kLatiProiezione) : *this;
    count = nBuchi = 0;
    std::vector<cPoligono> r;
    buchi.clear();
    const int passi = interno ? 2 : 1;
    for (int passo = 0; passo < passi; ++passo) {
        const cPrisma& S = passo == 0 ? W : *interno;
        for (int j = 0; j < S.nFacce; ++j) {
            if (passo == 1 && j != 0 && j != W.nFacce - 1) continue;
            cPiano pf;
            const cPoligono3D f = S.GetPoligono3DFaccia(j, &pf);
            cPoint3D e3;
            pf.GetSistemaLocale(nullptr, nullptr, &e3, nullptr);
            const cPoint3D dir = j == 0 ? v * -1.0 : (j == S.nFacce - 1 ? v : e3);
            // Faces seen edge-on, with a dot product of exactly 0, are skipped as well.
            if (!(w * dir > 0.0)) continue;
            cPoligono q = f.Proiezione(piano);
            // Negative area means a clockwise polygon, so every output polygon ends up
            // counter-clockwise.
            if (q.Area() < 0.0) q.OrarioToAntiorario();
            (passo == 0 ? r : buchi).push_back(std::move(q));
        }
    }
    count = static_cast<int>(r.size());
    nBuchi = static_cast<int>(buchi.size());
    return r;
}

// Gives an empty polygon for i beyond the last face. Otherwise each vertex is mapped into the
// plane's local frame and its z is dropped, which projects the face orthogonally onto the plane.
cPoligono cPrisma::GetPoligonoFacciaSuPiano(const cPiano& piano, int i) const
{
    cPoligono r;
    if (i >= nFacce) return r;
    const cPoligono3D f = GetPoligono3DFaccia(i);
    for (int k = 0; k < f.NPoint(); ++k) r.Add(piano.ToCLocale(f[k]).P2(), 1);
    return r;
}

// Treats the points as a closed loop, so with 4 points side 3 runs from point 3 to point 0.
// Returns the indices of the sides whose midpoint Contiene rejects. An empty list gives an empty
// result, and the modulo is never reached.
std::vector<int> cPrisma::CheckLati(const Lista<cPoint3D>& punti) const
{
    std::vector<int> fuori;
    for (int i = 0; i < punti.count; ++i)
        if (!Contiene((punti[i] + punti[(i + 1) % punti.count]) * 0.5)) fuori.push_back(i);
    return fuori;
}
