// Two solids: meetings of edges and faces, planes of contact, bounding prism and union along
// a common axis.

#include "regions/U_Prisma.h"

#include "polygons/U_Poligono.h"

#include <cmath>

namespace {
// Sides of the prism that stands for a cylinder.
constexpr int kLatiCilindro = 8;

// The other solid's edges in the order lateral, first base, second base.
std::vector<cSegmento3D> SpigoliLatBasi(const cPrisma& o)
{
    // A cylinder becomes its 8-sided prism, so it yields 24 edges: 8 lateral and 8 on each base.
    const cPrisma p = o.cilindro ? o.CilindroToPrisma(kLatiCilindro) : o;
    std::vector<cSegmento3D> s;
    for (int i = 0; i < p.n; ++i) s.push_back(p.SpigoloLat(i));
    for (int i = 0; i < p.n; ++i) s.push_back(p.SpigoloBase(i, 0));
    for (int i = 0; i < p.n; ++i) s.push_back(p.SpigoloBase(i, 1));
    return s;
}

// The plane of face i with its unit normal through the face's first vertex.
cPiano PianoBase(const cPrisma& s, int i)
{
    cPiano piano;
    const cPoligono3D f = s.GetPoligono3DFaccia(i, &piano);
    // A face with no points returns the plane as GetPoligono3DFaccia left it.
    if (f.NPoint() == 0) return piano;
    return cPiano(piano.Versore(), f[0]);
}

// The face polygons hold the same vertices (near-equal, order free).
bool StessiVertici(const cPoligono3D& a, const cPoligono3D& b)
{
    if (a.NPoint() != b.NPoint()) return false;
    for (int i = 0; i < a.NPoint(); ++i) {
        bool c = false;
        // Each vertex of a needs a near-equal match in b. Counts must agree, but one vertex of b
        // may match several of a.
        for (int j = 0; j < b.NPoint() && !c; ++j) c = a[i] && b[j];
        if (!c) return false;
    }
    return true;
}
} // namespace

int cPrisma::HaIntersezioni(const cPrisma& o) const
{
    int ns = 0;
    const std::vector<cSegmento3D> s = GetSpigoli(ns);
    // Against a cylinder, any crossing for which e > X holds counts as a meeting.
    if (o.cilindro) {
        for (const cSegmento3D& e : s) {
            int nx = 0;
            for (const cPoint3D& X : o.IntersezioneCilindro(e, nx, 1))
                if (e > X) return 1;
        }
        return 0;
    }
    for (int f = 0; f < o.nFacce; ++f) {
        cPoligono pf;
        const cPiano piano = o.GetFaccia(f, &pf);
        if (!piano.IsValid()) continue;
        for (const cSegmento3D& e : s) {
            cPoint3D X;
            // Against a prism, a crossing counts only if its flattened point lies inside that
            // face's polygon; faces with an invalid plane are skipped.
            if (piano.IntersezioneSegmento(e, X) && pf.Contiene(piano.ToCLocale(X).P2(), 1)) return 1;
        }
    }
    return 0;
}

std::vector<std::vector<cPoint3D>> cPrisma::Intersezione(const cPrisma& o, std::vector<int>& conta,
                                                         int suSpigolo) const
{
    // One list per face this solid answers for (ten for a cylinder's 8-sided prism).
    const int facce = FacceQuery();
    std::vector<std::vector<cPoint3D>> r(static_cast<size_t>(facce));
    conta.assign(static_cast<size_t>(facce), 0);
    for (const cSegmento3D& e : SpigoliLatBasi(o)) {
        int nx = 0;
        for (const cPoint3D& X : IntersezioneCheck(e, nx)) {
            if (suSpigolo && !(e > X)) continue;
            // Each crossing goes to the face FacciaContiene reports; crossings with no face, or a
            // face beyond the list, are dropped, and conta keeps the per-face totals.
            const int f = FacciaContiene(X, nullptr);
            if (f < 0 || f >= facce) continue;
            r[static_cast<size_t>(f)].push_back(X);
            ++conta[static_cast<size_t>(f)];
        }
    }
    return r;
}

std::vector<cPoint3D> cPrisma::GetVerticiComuni(const cPrisma& o, int& count) const
{
    std::vector<cPoint3D> r;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < o.n; ++j) {
            const cPoint3D& a = base1[static_cast<size_t>(i)];
            const cPoint3D& b = base2[static_cast<size_t>(i)];
            const cPoint3D& p = o.base1[static_cast<size_t>(j)];
            const cPoint3D& q = o.base2[static_cast<size_t>(j)];
            // Both of this solid's vertices when both are shared.
            if ((a && p) || (a && q)) r.push_back(a);
            if ((b && p) || (b && q)) r.push_back(b);
        }
    }
    count = static_cast<int>(r.size());
    return r;
}

std::vector<cSegmento3D> cPrisma::GetAltriSpigoli(const cPoint3D* p, int np, int& count) const
{
    int ns = 0;
    std::vector<cSegmento3D> r;
    for (const cSegmento3D& e : GetSpigoli(ns, 1)) {
        bool libero = true;
        // An edge is kept when none of the np points satisfies e > p[k].
        for (int k = 0; k < np && libero; ++k) libero = !(e > p[k]);
        if (libero) r.push_back(e);
    }
    count = static_cast<int>(r.size());
    return r;
}

cPiano cPrisma::FacciaIntersezione1(const cPrisma& o) const
{
    int c = 0;
    std::vector<cPoint3D> C = GetVerticiComuni(o, c);
    if (c == 0) return cPiano();
    // Three or more shared vertices give the plane through the first three.
    if (c >= 3) return cPiano(C[0], C[1], C[2]);
    int ne = 0;
    for (const cSegmento3D& e : GetAltriSpigoli(C.data(), c, ne)) {
        for (int f = 1; f <= o.nFacce - 2; ++f) {
            cPoint3D X;
            if (!o.IntersezioneFaccia(e, f, X, 0, 0) || X.x > 1e10) continue;
            // A crossing is used only when this solid and o agree on containing it; each edge adds
            // at most its first usable crossing.
            if ((Contiene(X) != 0) != (o.Contiene(X) != 0)) continue;
            C.push_back(X);
            break;
        }
        if (C.size() == 3) return cPiano(C[0], C[1], C[2]);
    }
    // An invalid plane means no plane could be formed.
    return cPiano();
}

cPiano cPrisma::FacciaIntersezione(const cPrisma& o, double angolo, int base, cPrisma* w) const
{
    const cPiano P = FacciaIntersezione1(o);
    if (P.IsValid()) return P;
    const cPrisma A = GetIngombro();
    const cPrisma Bb = o.GetIngombro();
    int ne = 0;
    const std::vector<cSegmento3D> E = A.GetSpigoli(ne, 1);
    cPoint3D e1, e2, e3;
    asse.SistemaLocale(e1, e2, e3, angolo);
    const int ultima = nFacce - 1;

    // Each edge's nearest and farthest meeting with the lateral face planes of Bb, from its
    // midpoint; an edge that meets none contributes nothing.
    cPoligono3D Pn, Pf;
    bool incontri = false;
    for (const cSegmento3D& e : E) {
        const cPoint3D M = e.PMedio();
        double dn = 1e30, df = -1e30;
        cPoint3D vicino, lontano;
        bool trovato = false;
        for (int f = 1; f <= Bb.nFacce - 2; ++f) {
            cPoint3D X;
            if (!Bb.IntersezioneFaccia(e, f, X, 0, 0) || X.x > 1e10) continue;
            trovato = true;
            const double d = (X - M).Norm2();
            if (d < dn) {
                dn = d;
                vicino = X;
            }
            if (d > df) {
                df = d;
                lontano = X;
            }
        }
        if (!trovato) continue;
        incontri = true;
        Pn.Add(vicino, 1);
        Pf.Add(lontano, 1);
    }
    // With no meeting at all, the plane of the end face opposite to base is returned: the last
    // face for base 0.
    if (!incontri) return PianoBase(*this, base == 0 ? ultima : 0);

    const cPrisma W(Pn, Pf);
    if (w) *w = W;
    // Pn and Pf are emptied once W is built, and then reused to hold three-point candidates.
    Pn.Delete();
    Pf.Delete();
    const bool e2Verticale = 1.0 - std::fabs(cPoint3D(0, 0, 1) * e2) < 1e-6;
    for (int i = 0; i < W.n; ++i) {
        const cPoint3D d = W.SpigoloBase(i, 0).Vers();
        // If e2 is vertical, base edges parallel to it qualify; otherwise base edges at right
        // angles to it. The first qualifying edge fills Pn, the second Pf.
        const bool vale = e2Verticale ? 1.0 - std::fabs(d * e2) <= 1e-6 : std::fabs(d * e2) <= 1e-6;
        if (!vale) continue;
        cPoligono3D& t = Pn.NPoint() == 0 ? Pn : Pf;
        t.Add(W.base1[static_cast<size_t>(i)], 1);
        t.Add(W.base1[static_cast<size_t>((i + 1) % W.n)], 1);
        t.Add(W.base2[static_cast<size_t>((i + 2) % W.n)], 1);
        if (&t == &Pf) break;
    }
    int s = 0, t = 0;
    // s and t count candidate points inside both bounding prisms; t only looks at as many points
    // as Pf holds.
    for (int k = 0; k < Pf.NPoint(); ++k) {
        if (A.Contiene(Pf[k]) && Bb.Contiene(Pf[k])) ++s;
        if (k < Pn.NPoint() && A.Contiene(Pn[k]) && Bb.Contiene(Pn[k])) ++t;
    }
    if (s == 0 && t == 0) return GetFaccia(base == 0 ? ultima : 0);
    if ((Pn.NPoint() == 0 || Pf.NPoint() == 0) && !W.IsNull()) {
        cPoint3D v = W.asse.Vers();
        v.Arrotonda(1e-12);
        return cPiano(v, W.asse.PMedio());
    }
    cPiano r;
    (s > t ? Pf : Pn).EsistePiano(r);
    return r;
}

cPrisma cPrisma::GetIngombro() const
{
    if (cilindro) {
        // The square prism circumscribing the cylinder: the 4-sided prism inscribed in the
        // circle of radius r sqrt 2.
        cPrisma c = *this;
        // For example, r = 1 puts the 4 vertices on a circle of radius 1.414, which gives a square
        // of side 2 that encloses the circle.
        c.raggio = raggio * std::sqrt(2.0);
        return c.CilindroToPrisma(4);
    }
    // A 4-sided prism is already its own bounding prism.
    if (n == 4) return *this;
    cPoint3D b[2][4];
    for (int j = 0; j < 2; ++j) {
        cPoligono f;
        const cPiano piano = GetFaccia(j == 0 ? 0 : nFacce - 1, &f);
        // Each end face's bounding rectangle in its own plane is mapped back to 3D.
        const cPoligono rett(f.Pmin(), f.Pmax());
        for (int k = 0; k < 4; ++k) b[j][k] = piano.To3D(rett[k]);
    }
    return cPrisma(b[0], b[1], 4);
}

cPrisma cPrisma::Somma(const cPrisma& o, int& ok) const
{
    cPrisma R = *this;
    ok = 0;
    // Joining needs the same kind of solid and, for cylinders, exactly equal radii.
    if (cilindro != o.cilindro || (cilindro && raggio != o.raggio)) return R;
    const cPoint3D u = Vers();
    const cPoint3D uo = o.Vers();
    // The axes must be parallel, within 1e-6 on the dot product.
    if (1.0 - std::fabs(u * uo) > 1e-6) return R;
    const int v = o.FacciaContiene(asse.P1, &u);
    const int w = o.FacciaContiene(asse.P2, &u);
    if (v < 0 && w < 0) return R;
    cPrisma b = o;
    const cSegmento3D sb = b.Seg();
    if (v >= 0) {
        if (!cilindro && !StessiVertici(GetPoligono3DFaccia(0), o.GetPoligono3DFaccia(v))) return R;
        // The stretch reaches o's far axis end. For example, with this axis from 0 to 5 and o's
        // from 5 to 8, meeting at o's face 0 (the w branch), the stretch is 3 and the axis runs
        // from 0 to 8.
        R.Estendi((asse.P1 - (v == 0 ? sb.P2 : sb.P1)).Norm(), 0);
    } else {
        if (!cilindro && !StessiVertici(GetPoligono3DFaccia(nFacce - 1), o.GetPoligono3DFaccia(w))) return R;
        R.Estendi((asse.P2 - (w == 0 ? sb.P2 : sb.P1)).Norm(), 1);
    }
    // ok becomes 1 only here; every earlier return hands back an unchanged copy.
    ok = 1;
    return R;
}
