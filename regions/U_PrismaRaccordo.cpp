// Fitting a solid to another and joining two prisms.

#include "regions/U_Prisma.h"

#include "platform/U_Diagnostica.h"

#include <cmath>

namespace {
// Sides of the prism that stands for a cylinder.
constexpr int kLatiCilindro = 8;

// Among the points, the one nearest to (vicino) or farthest from q; the first on a tie.
cPoint3D Estremo(const Lista<cPoint3D>& l, const cPoint3D& q, bool vicino)
{
    // Callers here pass at least one point, because Raccorda returns before calling when the list
    // is empty; starting from the first point keeps a tie on the first one.
    cPoint3D r = l[0];
    double best = vicino ? 1e30 : -1e30;
    for (const cPoint3D& p : l) {
        // Squared distances rank points the same way as distances and avoid the square root.
        const double d = (p - q).Norm2();
        if (vicino ? d < best : d > best) {
            best = d;
            r = p;
        }
    }
    return r;
}

// The edges of s are cut or prolonged at their joint end (second end when bs is not 0) to
// the lateral face planes of f; the crossings are kept near base bf of filtro and base bs of s.
void Raccorda(cPrisma& s, int bs, const cPrisma& f, int bf, const cPrisma& filtroS, int bfs)
{
    // Edge t of the lateral edges writes vertex t of one base, so these edges must come in the
    // same order as the base vertices.
    int ne = 0;
    const std::vector<cSegmento3D> e = s.GetSpigoli(ne, 1);
    for (int t = 0; t < ne; ++t) {
        const cSegmento3D& lato = e[static_cast<size_t>(t)];
        // P2 is the edge's end on the second base, so bs picks which end is being moved.
        const cPoint3D giunto = bs != 0 ? lato.P2 : lato.P1;
        Lista<cPoint3D> X = f.IntersezioneFaccieLat(lato);
        // Both filters delete crossings in place: first those not near base bfs of filtroS, then
        // those not near base bf of f.
        filtroS.PuntiViciniBase(bfs, X);
        f.PuntiViciniBase(bf, X);
        // With no crossing left, this edge's vertex stays where it was.
        if (X.count == 0) continue;
        Lista<cPoint3D> su, fuori;
        const int r = lato.PuntiContenuti(X, &su, &fuori);
        // The code from PuntiContenuti picks the rule: 1 takes the crossing nearest the joint end,
        // 0 the farthest, and any other value the first point it put in fuori.
        const cPoint3D scelto = r == 1 ? Estremo(X, giunto, true) : (r == 0 ? Estremo(X, giunto, false) : fuori[0]);
        (bs != 0 ? s.base2 : s.base1)[static_cast<size_t>(t)] = scelto;
    }
    // The axis is rebuilt because the base vertices it depends on have just moved.
    s.asse = s.Seg();
}
} // namespace

cPrisma cPrisma::Ingombro(const cPrisma& o, int check, int soloLaterali) const
{
    cPrisma W = cilindro ? CilindroToPrisma(kLatiCilindro) : *this;
    int ne = 0;
    // With check set, a single lateral edge that misses o returns W unmoved, which for a cylinder
    // is its prism form.
    if (check) {
        for (const cSegmento3D& e : GetSpigoli(ne, 1))
            if (!o.HaIntersezioni(e)) return W;
    }
    const std::vector<cSegmento3D> spigoli = GetSpigoli(ne, soloLaterali);
    const int nn = W.n;
    for (int k = 0; k < ne; ++k) {
        const cSegmento3D& e = spigoli[static_cast<size_t>(k)];
        const double L = e.Norm();
        int nx = 0;
        std::vector<cPoint3D> X = o.cilindro ? o.IntersezioneCilindro(e, nx, 1) : o.IntersezioneCheck(e, nx);
        // Any edge without a crossing aborts and returns this solid unchanged.
        if (X.empty()) return *this;
        int in1 = 0, in2 = 0;
        o.ContieneSegmento(e, &in1, &in2);
        bool vicino = true;
        // When both ends are inside o, or both outside, the nearest crossing is kept if at least
        // one falls within the edge's length; otherwise the farthest. When exactly one end is
        // inside, only crossings for which e > x is false are kept.
        if ((in1 != 0) == (in2 != 0)) {
            int dentro = 0;
            for (const cPoint3D& x : X) {
                double a = e.AscissaLocale(x);
                if (std::fabs(a) < 1e-6) a = 0.0;
                if (a >= 0.0 && a <= L) ++dentro;
            }
            vicino = dentro != 0;
        } else {
            std::vector<cPoint3D> resto;
            for (const cPoint3D& x : X)
                if (!(e > x)) resto.push_back(x);
            X = resto;
        }
        if (X.empty()) continue;
        const double g = e.AscissaLocale(X[0]);
        // s picks the end on the first crossing's side of the midpoint; for example, with L = 10
        // and g = 7, s = 1 and distances are measured from P2.
        const int s = g >= L / 2.0 ? 1 : 0;
        const cPoint3D estremo = s ? e.P2 : e.P1;
        cPoint3D scelto = X[0];
        double best = vicino ? 1e30 : -1e30;
        for (const cPoint3D& x : X) {
            const double d = (x - estremo).Norm2();
            if (vicino ? d < best : d > best) {
                best = d;
                scelto = x;
            }
        }
        const auto v1 = [&W](int i) -> cPoint3D& { return W.base1[static_cast<size_t>(i)]; };
        const auto v2 = [&W](int i) -> cPoint3D& { return W.base2[static_cast<size_t>(i)]; };
        // Lateral edges move vertex k % nn of the base on g's side. For a base edge, s picks
        // vertex k or k + 1; for example, with nn = 4, k = 3 and s = 1, base1 vertex 0 moves.
        if (soloLaterali || (k >= nn && k < 2 * nn)) (g < L / 2.0 ? v1(k % nn) : v2(k % nn)) = scelto;
        else if (k < nn) v1((k + s) % nn) = scelto;
        else v2((k + s) % nn) = scelto;
    }
    if (cilindro) W = W.PrismaToCilindro();
    const cPiano p0 = W.GetPoligono3DFaccia(0).Piano();
    const cPiano p1 = W.GetPoligono3DFaccia(W.nFacce - 1).Piano();
    // If either end face no longer spans a valid plane, the moved solid is dropped and the
    // original is returned.
    if (!p0.IsValid() || !p1.IsValid()) return *this;
    W.asse = W.Seg();
    return W;
}

int cPrisma::CheckIngombro(const cPrisma& o) const
{
    int ne = 0;
    // The result is 1 only when every lateral edge meets o.
    for (const cSegmento3D& e : GetSpigoli(ne, 1))
        if (!o.HaIntersezioni(e)) return 0;
    return 1;
}

int cPrisma::RaccordaPrisma(const cPoint3D& p, cPrisma& o, int entrambi)
{
    // Only a prism's vertices can move.
    if (o.cilindro || (entrambi && cilindro)) {
        VSDiagnostic("Raccordo prismi: un cilindro non ha vertici da spostare");
        return 1;
    }
    // Each solid is fitted at its base nearest p.
    const int b = BaseVicina(p);
    const int bo = o.BaseVicina(p);
    Raccorda(o, bo, *this, b, o, bo);
    if (entrambi) {
        // A copy is fitted so that the filter still sees this solid's unmoved shape; the result
        // then replaces this solid.
        cPrisma c = *this;
        Raccorda(c, b, o, bo, *this, b);
        *this = c;
    }
    // This path returns 1 too, as does the refusal for a cylinder.
    return 1;
}

void cPrisma::PuntiViciniBase(int i, Lista<cPoint3D>& punti) const
{
    // For a cylinder the stored axis is used, otherwise the one through the base centres.
    const cSegmento3D A = cilindro ? asse : AsseBasi(nullptr);
    const double d = i != nFacce - 1 ? A.Norm() : 0.0;
    // Walking backwards lets DelPos remove a point without shifting the ones still to visit.
    for (int k = punti.count - 1; k >= 0; --k) {
        const double a = A.AscissaLocale(punti[k]);
        // A point survives only if its nearest base is i and its abscissa along A is at most the
        // axis length (i = 0) or at least 0 (last face). For any other i every point is deleted.
        const bool tieni = BaseVicina(punti[k]) == i && ((i == 0 && a <= d) || (i != 0 && i == nFacce - 1 && a >= 0.0));
        if (!tieni) punti.DelPos(k);
    }
}
