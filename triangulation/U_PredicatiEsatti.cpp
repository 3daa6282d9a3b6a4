#include "triangulation/U_PredicatiEsatti.h"

#include <cmath>
#include <vector>

// An expansion is a sum of doubles, kept in increasing order of magnitude without overlapping
// bits and without zero terms, that holds a value exactly. Its sign is the sign of its last
// (largest) term. The building blocks are the error-free sum and product of two doubles; they
// rely on IEEE round-to-nearest double arithmetic with no fused multiply-add (the build turns
// contraction off).

namespace {

constexpr double kEps = 0.5 * 2.220446049250313e-16;   // half an ulp of 1.0: 2^-53
// Relative error bounds of the double evaluations below (Shewchuk, "Adaptive precision
// floating-point arithmetic and fast robust geometric predicates", 1997).
constexpr double kErrOrient = (3.0 + 16.0 * kEps) * kEps;
constexpr double kErrCerchio = (10.0 + 96.0 * kEps) * kEps;

// a + b = s + e exactly.
inline void SommaEsatta(double a, double b, double& s, double& e)
{
    s = a + b;
    const double bv = s - a;
    const double av = s - bv;
    e = (a - av) + (b - bv);
}

// a - b = s + e exactly.
inline void DifferenzaEsatta(double a, double b, double& s, double& e)
{
    s = a - b;
    const double bv = a - s;
    const double av = s + bv;
    e = (a - av) + (bv - b);
}

// a = hi + lo, each half holding at most 26 significant bits.
inline void Spezza(double a, double& hi, double& lo)
{
    const double c = 134217729.0 * a;   // 2^27 + 1
    const double grande = c - a;
    hi = c - grande;
    lo = a - hi;
}

// a * b = p + e exactly.
inline void ProdottoEsatto(double a, double b, double& p, double& e)
{
    p = a * b;
    double ah, al, bh, bl;
    Spezza(a, ah, al);
    Spezza(b, bh, bl);
    const double r1 = p - ah * bh;
    const double r2 = r1 - al * bh;
    const double r3 = r2 - ah * bl;
    e = al * bl - r3;
}

inline int Segno(double v) { return v > 0.0 ? 1 : (v < 0.0 ? -1 : 0); }

// Sign of an expansion of n terms.
inline int SegnoEspansione(int n, const double* e) { return n > 0 ? Segno(e[n - 1]) : 0; }

// h = e + f. h has room for ne + nf terms; returns the number of terms of h.
int Somma(int ne, const double* e, int nf, const double* f, double* h)
{
    int i = 0, j = 0, k = 0;
    const int tot = ne + nf;
    if (tot == 0)
        return 0;
    // The terms of both, merged by increasing magnitude, accumulated with exact sums.
    auto prossimo = [&]() -> double {
        if (j >= nf || (i < ne && std::fabs(e[i]) <= std::fabs(f[j])))
            return e[i++];
        return f[j++];
    };
    double q = prossimo();
    for (int t = 1; t < tot; ++t) {
        double s, err;
        SommaEsatta(q, prossimo(), s, err);
        if (err != 0.0)
            h[k++] = err;
        q = s;
    }
    if (q != 0.0 || k == 0)
        h[k++] = q;
    if (k == 1 && h[0] == 0.0)
        return 0;
    return k;
}

// h = e * b. h has room for 2 ne terms; returns the number of terms of h.
int Scala(int ne, const double* e, double b, double* h)
{
    if (ne == 0 || b == 0.0)
        return 0;
    int k = 0;
    double q, err;
    ProdottoEsatto(e[0], b, q, err);
    if (err != 0.0)
        h[k++] = err;
    for (int i = 1; i < ne; ++i) {
        double p, pe;
        ProdottoEsatto(e[i], b, p, pe);
        double s, se;
        SommaEsatta(q, pe, s, se);
        if (se != 0.0)
            h[k++] = se;
        SommaEsatta(p, s, q, err);
        if (err != 0.0)
            h[k++] = err;
    }
    if (q != 0.0 || k == 0)
        h[k++] = q;
    if (k == 1 && h[0] == 0.0)
        return 0;
    return k;
}

// Expansions of any length, for the rare inputs whose coordinate differences are not exact.
using Esp = std::vector<double>;

Esp SommaV(const Esp& e, const Esp& f)
{
    Esp h(e.size() + f.size() + 1);
    h.resize(static_cast<size_t>(Somma(static_cast<int>(e.size()), e.data(),
                                       static_cast<int>(f.size()), f.data(), h.data())));
    return h;
}

Esp Negata(Esp e)
{
    for (double& v : e)
        v = -v;
    return e;
}

Esp ProdottoV(const Esp& e, const Esp& f)
{
    Esp r;
    Esp parziale(2 * e.size() + 1);
    for (double b : f) {
        const int n = Scala(static_cast<int>(e.size()), e.data(), b, parziale.data());
        r = SommaV(r, Esp(parziale.begin(), parziale.begin() + n));
    }
    return r;
}

// a - b as an expansion of at most two terms.
Esp DifferenzaV(double a, double b)
{
    double s, e;
    DifferenzaEsatta(a, b, s, e);
    Esp r;
    if (e != 0.0)
        r.push_back(e);
    if (s != 0.0)
        r.push_back(s);
    return r;
}

int OrientamentoEsatto(const cPointR& a, const cPointR& b, const cPointR& c)
{
    double acx, acxt, bcx, bcxt, acy, acyt, bcy, bcyt;
    DifferenzaEsatta(a.x, c.x, acx, acxt);
    DifferenzaEsatta(b.x, c.x, bcx, bcxt);
    DifferenzaEsatta(a.y, c.y, acy, acyt);
    DifferenzaEsatta(b.y, c.y, bcy, bcyt);
    if (acxt == 0.0 && bcxt == 0.0 && acyt == 0.0 && bcyt == 0.0) {
        // Exact differences: acx * bcy - acy * bcx from two exact products.
        double l[2], r[2], h[4];
        ProdottoEsatto(acx, bcy, l[1], l[0]);
        ProdottoEsatto(acy, bcx, r[1], r[0]);
        r[0] = -r[0];
        r[1] = -r[1];
        // Each pair is an expansion (the error term is below half an ulp of the product).
        const int nl = l[0] != 0.0 ? 2 : 1;
        const int nr = r[0] != 0.0 ? 2 : 1;
        const int n = Somma(nl, l + (2 - nl), nr, r + (2 - nr), h);
        return SegnoEspansione(n, h);
    }
    const Esp d = SommaV(ProdottoV(DifferenzaV(a.x, c.x), DifferenzaV(b.y, c.y)),
                         Negata(ProdottoV(DifferenzaV(a.y, c.y), DifferenzaV(b.x, c.x))));
    return SegnoEspansione(static_cast<int>(d.size()), d.data());
}

// x * y - z * w for exact doubles, as an expansion of at most four terms in h.
int DifferenzaProdotti(double x, double y, double z, double w, double* h)
{
    double l[2], r[2];
    ProdottoEsatto(x, y, l[1], l[0]);
    ProdottoEsatto(z, w, r[1], r[0]);
    r[0] = -r[0];
    r[1] = -r[1];
    const int nl = l[0] != 0.0 ? 2 : (l[1] != 0.0 ? 1 : 0);
    const int nr = r[0] != 0.0 ? 2 : (r[1] != 0.0 ? 1 : 0);
    return Somma(nl, l + (2 - nl), nr, r + (2 - nr), h);
}

// lift(dx, dy) * det as dx * (dx * det) + dy * (dy * det); det has at most 4 terms, h room 32.
int TermineCerchio(int nd, const double* det, double dx, double dy, double* h)
{
    double t1[8], t2[16], t3[8], t4[16];
    const int n1 = Scala(nd, det, dx, t1);
    const int n2 = Scala(n1, t1, dx, t2);
    const int n3 = Scala(nd, det, dy, t3);
    const int n4 = Scala(n3, t3, dy, t4);
    return Somma(n2, t2, n4, t4, h);
}

int InCerchioEsatto(const cPointR& a, const cPointR& b, const cPointR& c, const cPointR& d)
{
    double adx, adxt, ady, adyt, bdx, bdxt, bdy, bdyt, cdx, cdxt, cdy, cdyt;
    DifferenzaEsatta(a.x, d.x, adx, adxt);
    DifferenzaEsatta(a.y, d.y, ady, adyt);
    DifferenzaEsatta(b.x, d.x, bdx, bdxt);
    DifferenzaEsatta(b.y, d.y, bdy, bdyt);
    DifferenzaEsatta(c.x, d.x, cdx, cdxt);
    DifferenzaEsatta(c.y, d.y, cdy, cdyt);
    if (adxt == 0.0 && adyt == 0.0 && bdxt == 0.0 && bdyt == 0.0 && cdxt == 0.0 && cdyt == 0.0) {
        double bc[4], ca[4], ab[4];
        const int nbc = DifferenzaProdotti(bdx, cdy, cdx, bdy, bc);
        const int nca = DifferenzaProdotti(cdx, ady, adx, cdy, ca);
        const int nab = DifferenzaProdotti(adx, bdy, bdx, ady, ab);
        double ta[32], tb[32], tc[32], tab[64], tot[96];
        const int na = TermineCerchio(nbc, bc, adx, ady, ta);
        const int nb = TermineCerchio(nca, ca, bdx, bdy, tb);
        const int nc = TermineCerchio(nab, ab, cdx, cdy, tc);
        const int n1 = Somma(na, ta, nb, tb, tab);
        const int n = Somma(n1, tab, nc, tc, tot);
        return SegnoEspansione(n, tot);
    }
    const Esp ADX = DifferenzaV(a.x, d.x), ADY = DifferenzaV(a.y, d.y);
    const Esp BDX = DifferenzaV(b.x, d.x), BDY = DifferenzaV(b.y, d.y);
    const Esp CDX = DifferenzaV(c.x, d.x), CDY = DifferenzaV(c.y, d.y);
    auto lift = [](const Esp& x, const Esp& y) { return SommaV(ProdottoV(x, x), ProdottoV(y, y)); };
    auto croce = [](const Esp& x1, const Esp& y1, const Esp& x2, const Esp& y2) {
        return SommaV(ProdottoV(x1, y2), Negata(ProdottoV(y1, x2)));
    };
    const Esp ta = ProdottoV(lift(ADX, ADY), croce(BDX, BDY, CDX, CDY));
    const Esp tb = ProdottoV(lift(BDX, BDY), croce(CDX, CDY, ADX, ADY));
    const Esp tc = ProdottoV(lift(CDX, CDY), croce(ADX, ADY, BDX, BDY));
    const Esp det = SommaV(SommaV(ta, tb), tc);
    return SegnoEspansione(static_cast<int>(det.size()), det.data());
}

} // namespace

int Orientamento(const cPointR& a, const cPointR& b, const cPointR& c)
{
    const double sx = (a.x - c.x) * (b.y - c.y);
    const double dx = (a.y - c.y) * (b.x - c.x);
    const double det = sx - dx;
    const double limite = kErrOrient * (std::fabs(sx) + std::fabs(dx));
    if (det > limite)
        return 1;
    if (-det > limite)
        return -1;
    return OrientamentoEsatto(a, b, c);
}

int InCerchio(const cPointR& a, const cPointR& b, const cPointR& c, const cPointR& d)
{
    const double adx = a.x - d.x, ady = a.y - d.y;
    const double bdx = b.x - d.x, bdy = b.y - d.y;
    const double cdx = c.x - d.x, cdy = c.y - d.y;
    const double bdxcdy = bdx * cdy, cdxbdy = cdx * bdy;
    const double cdxady = cdx * ady, adxcdy = adx * cdy;
    const double adxbdy = adx * bdy, bdxady = bdx * ady;
    const double alift = adx * adx + ady * ady;
    const double blift = bdx * bdx + bdy * bdy;
    const double clift = cdx * cdx + cdy * cdy;
    const double det = alift * (bdxcdy - cdxbdy) + blift * (cdxady - adxcdy) + clift * (adxbdy - bdxady);
    const double permanente = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * alift +
                              (std::fabs(cdxady) + std::fabs(adxcdy)) * blift +
                              (std::fabs(adxbdy) + std::fabs(bdxady)) * clift;
    const double limite = kErrCerchio * permanente;
    if (det > limite)
        return 1;
    if (-det > limite)
        return -1;
    return InCerchioEsatto(a, b, c, d);
}

int InCerchioRango(const cPointR& a, const cPointR& b, const cPointR& c, const cPointR& d,
                   int32_t ra, int32_t rb, int32_t rc, int32_t rd)
{
    const int s = InCerchio(a, b, c, d);
    if (s != 0)
        return s;
    // The determinant with rows (x, y, x^2 + y^2, 1) grows by the cofactor of the lift of each
    // point times its lift: the point of lowest rank decides, unless its cofactor vanishes.
    const cPointR* p[4] = {&a, &b, &c, &d};
    const int32_t r[4] = {ra, rb, rc, rd};
    int ordine[4] = {0, 1, 2, 3};
    for (int i = 1; i < 4; ++i)
        for (int j = i; j > 0 && r[ordine[j]] < r[ordine[j - 1]]; --j) {
            const int t = ordine[j];
            ordine[j] = ordine[j - 1];
            ordine[j - 1] = t;
        }
    for (int k = 0; k < 4; ++k) {
        int cof = 0;
        switch (ordine[k]) {
        case 0: cof = Orientamento(*p[1], *p[2], *p[3]); break;
        case 1: cof = -Orientamento(*p[0], *p[2], *p[3]); break;
        case 2: cof = Orientamento(*p[0], *p[1], *p[3]); break;
        default: cof = -Orientamento(*p[0], *p[1], *p[2]); break;
        }
        if (cof != 0)
            return cof;
    }
    return 0;
}
