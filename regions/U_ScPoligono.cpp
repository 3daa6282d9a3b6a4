// cScPoligono: split steps towards a target size and convex pieces cut off at concave vertices.

#include "regions/U_ScPoligono.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "regions/U_GrigliaLati.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

constexpr double kPiSc = std::numbers::pi;

// Fallback chords tried, from the widest, before a polygon is left whole.
constexpr int kCordeProvate = 64;

// The least angle a fallback chord may leave at its ends, unless the polygon has a sharper corner.
constexpr double kAperturaMinimaRipiego = kPiSc / 180.0;

// Weights of the chord score.
double pesi[7] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};

} // namespace

void GetParms(double& c1, double& c2, double& c3, double& c4, double& c5, double& c6, double& c7)
{
    c1 = pesi[0];
    c2 = pesi[1];
    c3 = pesi[2];
    c4 = pesi[3];
    c5 = pesi[4];
    c6 = pesi[5];
    c7 = pesi[6];
}

void SetParms(double c1, double c2, double c3, double c4, double c5, double c6, double c7)
{
    pesi[0] = c1;
    pesi[1] = c2;
    pesi[2] = c3;
    pesi[3] = c4;
    pesi[4] = c5;
    pesi[5] = c6;
    pesi[6] = c7;
}

double vangle(double x)
{
    const double d90 = std::fabs(x - kPiSc / 2.0);
    const double d180 = std::fabs(x - kPiSc);
    return d180 > d90 ? d90 / (kPiSc / 2.0) : d180 / kPiSc;
}

cScPoligono::cScPoligono(double dim) : dimensione(dim) {}

cScPoligono::cScPoligono(const cPoligono& p) : cPoligono(p)
{
    Misure();
}

cScPoligono& cScPoligono::operator=(const cPoligono& p)
{
    if (static_cast<const cPoligono*>(this) == &p)
        return *this;
    Delete();
    cPoligono::operator=(p);
    Misure();
    return *this;
}

void cScPoligono::Misure()
{
    angoloMin = MinAngle();
    angoloMax = MaxAngle(nullptr, 0);
    baricentro = cPointR();
    area = Area(&baricentro);
    perimetro = Perimetro();
    angoliRetti = AngoliRetti(kPiSc / 180.0) ? 1.0 : 0.0;
}

// ================================================================ corners and sides

int cScPoligono::DefineLati(std::vector<int>& angoli) const
{
    angoli.clear();
    const int n = NPoint();
    if (n == 3) {
        angoli = {0, 1, 2};
        return 3;
    }
    double aMin = 1000.0;
    for (int i = 0; i < n; ++i) {
        const double a = Angolo(i);
        aMin = rmin(aMin, a);
        if (std::fabs(a - kPiSc) >= 40.0 * kPiSc / 180.0)
            angoli.push_back(i);
    }
    const int k = static_cast<int>(angoli.size());
    if (k != 3 && k != 4)
        return k;
    if (k == 4 && aMin < kPiSc / 4.0)
        return 0;
    return CheckLati(angoli, k) ? k : -k;
}

int cScPoligono::CheckLati(const std::vector<int>& angoli, int k) const
{
    if (k <= 0 || static_cast<int>(angoli.size()) < k)
        return 0;
    const double c40 = std::cos(40.0 * kPiSc / 180.0);
    const double c45 = std::cos(45.0 * kPiSc / 180.0);
    for (int m = 0; m < k; ++m) {
        const int a = angoli[static_cast<size_t>(m)];
        const int b = angoli[static_cast<size_t>((m + 1) % k)];
        const cPointR corda = (*this)[b] - (*this)[a];
        if (corda.Norm() < 0.001)
            return 0;
        const cPointR uc = corda.Vers();
        double totale = 0.0;
        bool primo = true;
        cPointR prec;
        for (int e = a; e != b; e = Dopo(e)) {
            const cPointR lato = (*this)[Dopo(e)] - (*this)[e];
            const double L = lato.Norm();
            totale += L;
            // A side of no length has no direction to test.
            if (!(L > 0.0))
                continue;
            const cPointR u = lato / L;
            if (k == 4 && u * uc < c40)
                return 0;
            if (!primo && u * prec < c45)
                return 0;
            prec = u;
            primo = false;
        }
        if (totale < 0.1)
            return 0;
    }
    return 1;
}

int cScPoligono::IsPoligonoSemplice(double* a, double* p) const
{
    std::vector<int> angoli;
    const int k = DefineLati(angoli);
    if ((k == 3 || k == 4) && a != nullptr && p != nullptr) {
        cPoligono c;
        for (int v : angoli)
            c.Add((*this)[v]);
        *a = c.Area();
        *p = c.Perimetro();
    }
    return k;
}

double cScPoligono::LengthTratto(int a, int b) const
{
    double L = 0.0;
    const int n = NPoint();
    if (n == 0)
        return 0.0;
    for (int e = a % n; e != b % n; e = Dopo(e))
        L += LengthSide(e);
    return L;
}

cPointR cScPoligono::PuntoTratto(int a, int b, double t) const
{
    if (a == b || t == 0.0)
        return (*this)[a];
    if (t == 1.0)
        return (*this)[b];
    const double meta = t * LengthTratto(a, b);
    double fatto = 0.0;
    int e = a;
    for (;;) {
        const double L = LengthSide(e);
        if (fatto + L > meta || Dopo(e) == b)
            break;
        fatto += L;
        e = Dopo(e);
    }
    return (*this)[e] + VersLato(e) * (meta - fatto);
}

// ================================================================ chords

double cScPoligono::FAngle(int i, int j) const
{
    return FAngle(i, j, Angolo(i), Angolo(j), ::Angolo((*this)[Prima(i)], (*this)[i], (*this)[j]),
                  ::Angolo((*this)[Prima(j)], (*this)[j], (*this)[i]));
}

double cScPoligono::FAngle(int, int, double ai, double aj, double pi, double pj) const
{
    // A polygon without a measured widest angle scores the chord by its angle parts alone.
    const double ri = angoloMax > 0.0 ? std::fabs(ai - angoloMax) / angoloMax : 0.0;
    const double rj = angoloMax > 0.0 ? std::fabs(aj - angoloMax) / angoloMax : 0.0;
    return 0.5 * ri + 0.5 * (vangle(pi) + vangle(ai - pi)) + 0.5 * rj +
           0.5 * (vangle(pj) + vangle(aj - pj));
}

double cScPoligono::FAngleBisettrice(int i, int j) const
{
    const double ai = Angolo(i);
    const double aj = Angolo(j);
    if (ai < kPiSc / 2.0 && aj < kPiSc / 2.0)
        return 1.0;
    const double pi = ::Angolo((*this)[Prima(i)], (*this)[i], (*this)[j]);
    const double pj = ::Angolo((*this)[Prima(j)], (*this)[j], (*this)[i]);
    const double f = (std::fabs(pi - (ai - pi)) + std::fabs(pj - (aj - pj))) / (ai + aj);
    if (ai > 2.0 * kPiSc / 3.0 && aj > 2.0 * kPiSc / 3.0)
        return f;
    auto peso = [](double a) {
        return (a >= kPiSc / 2.0 && a <= 2.0 * kPiSc / 3.0) ? (a - 2.0 * kPiSc / 3.0) / (kPiSc / 6.0)
                                                          : 1.0;
    };
    const double W = peso(ai) * peso(aj);
    return f * W + (1.0 - W);
}

double cScPoligono::QualitaScomposizione(int i, int j, int n1, const int* l1, int n2,
                                         const int* l2) const
{
    const double L = ((*this)[i] - (*this)[j]).Norm();
    const cScPoligono s1(cPoligono(Data(), l1, n1));
    const cScPoligono s2(cPoligono(Data(), l2, n2));
    const double A1 = s1.area;
    const double A2 = s2.area;
    if (A1 < 0.0 || A2 < 0.0 || std::fabs(A1) < 0.001 || std::fabs(A2) < 0.001)
        return 1e20;
    if (s1.angoloMin < kPiSc / 6.0 || s2.angoloMin < kPiSc / 6.0)
        return 1e20;
    const double d1 = OrdinataSulLato((*this)[i], (*this)[j], s1.baricentro);
    const double d2 = OrdinataSulLato((*this)[i], (*this)[j], s2.baricentro);
    double B = std::fabs(A1 - A2) / (A1 + A2);
    if (perimetro > 0.0)
        B += std::fabs(s1.perimetro - s2.perimetro) / perimetro;
    if (std::fabs(d1) + std::fabs(d2) > 0.0)
        B += std::fabs(std::fabs(d1) - std::fabs(d2)) / (std::fabs(d1) + std::fabs(d2));
    double bonus = 0.0;
    int N = 0;
    for (const cScPoligono* s : {&s1, &s2}) {
        double As = 0.0;
        double Ps = 0.0;
        const int k = s->IsPoligonoSemplice(&As, &Ps);
        double q = 0.0;
        if ((k == 3 || k == 4) && s->area > 0.0 && s->perimetro > 0.0)
            q = 0.5 * ((1.0 - std::fabs(As - s->area) / s->area) +
                       (1.0 - std::fabs(Ps - s->perimetro) / s->perimetro));
        const double w = k == 3 ? pesi[5] : (k == 4 ? pesi[6] : 0.0);
        bonus += w * q;
        if (s->angoliRetti == 0.0)
            ++N;
    }
    const double F = FAngle(i, j);
    return pesi[0] * L * L / rmin(A1, A2) + pesi[1] * L / rmin(s1.perimetro, s2.perimetro) +
           pesi[2] * F + pesi[3] * B + pesi[4] * N - bonus;
}

int cScPoligono::CheckPunti(int i, int j, double ai, double aj) const
{
    return CheckPunti(i, j, ai, aj, nullptr);
}

int cScPoligono::CheckPunti(int i, int j, double ai, double aj, const GrigliaLati* griglia) const
{
    const cPointR Pi = (*this)[i];
    const cPointR Pj = (*this)[j];
    const cPointR corda = Pj - Pi;
    if (corda.Norm() < 1e-6)
        return 0;
    const cPointR lato = (*this)[Dopo(i)] - Pi;
    if (lato.Norm() > 0.001 && corda.Norm() > 0.001 && lato.Vers() == corda.Vers())
        return 0;
    const double g = ::Angolo(Pi, Pj, (*this)[Dopo(j)]);
    if (g < kPiSc / 6.0 || aj - g < kPiSc / 6.0)
        return 0;
    const double m = ::Angolo((*this)[Prima(i)], Pi, Pj);
    if (m < kPiSc / 6.0 || ai - m < kPiSc / 6.0)
        return 0;
    // The crossing test last: it looks at every side, or at the sides near the chord.
    if (griglia != nullptr ? griglia->Attraversa(Pi, Pj) : !CheckIntersezione(Pi, Pj, 1))
        return 0;
    return 1;
}

void cScPoligono::InserisciRettaSuddivisione(int i, int j, cPoligono* p1, cPoligono* p2) const
{
    if (i > j)
        std::swap(i, j);
    const int n = NPoint();
    const cPointR Pi = (*this)[i];
    const cPointR Pj = (*this)[j];
    const double L = (Pj - Pi).Norm();
    const int F = j - i + 1;
    // No target size: the chord gets no points.
    const int m = dimensione > 0.0 && L / dimensione < 2e9 ? roundint(L / dimensione, 1.0) : 0;
    const int s = (m + F + 1) % 2 == 0 ? m : m + 1;
    const double passo = s > 0 ? L / s : 0.0;
    const cPointR u = L > 0.0 ? (Pj - Pi) / L : cPointR();
    // Both pieces get the very same chord points, so that they meet without a gap.
    std::vector<cPointR> corda;
    for (int t = 1; t < s; ++t)
        corda.push_back(Pi + u * (t * passo));
    for (int v = i; v <= j; ++v)
        p1->Add((*this)[v], 1);
    for (auto q = corda.rbegin(); q != corda.rend(); ++q)
        p1->Add(*q, 1);
    for (int v = 0; v <= i; ++v)
        p2->Add((*this)[v], 1);
    for (const cPointR& q : corda)
        p2->Add(q, 1);
    for (int v = j; v < n; ++v)
        p2->Add((*this)[v], 1);
}

namespace {

// Vertex lists of the two pieces of the cut i-j (i < j): i..j, and 0..i with j..n-1.
void ListePezzi(int n, int i, int j, std::vector<int>& l1, std::vector<int>& l2)
{
    l1.clear();
    l2.clear();
    for (int v = i; v <= j; ++v)
        l1.push_back(v);
    for (int v = 0; v <= i; ++v)
        l2.push_back(v);
    for (int v = j; v < n; ++v)
        l2.push_back(v);
}

} // namespace

TPoint cScPoligono::CercaCorda() const
{
    const TPoint c = CercaCordaIndicizzata();
    return c.x >= 0 ? c : CordaRipiego();
}

TPoint cScPoligono::CercaCordaAmmessa() const
{
    const int n = NPoint();
    std::vector<double> ang(static_cast<size_t>(n));
    for (int v = 0; v < n; ++v)
        ang[static_cast<size_t>(v)] = Angolo(v);
    double migliore = 1e30;
    TPoint coppia(-1, -1);
    std::vector<int> l1;
    std::vector<int> l2;
    for (int i = 0; i <= n - 3; ++i) {
        for (int j = i + 2; j < n; ++j) {
            const double aj = ang[static_cast<size_t>(j)];
            if (aj < kPiSc / 3.0 || !CheckPunti(i, j, ang[static_cast<size_t>(i)], aj))
                continue;
            ListePezzi(n, i, j, l1, l2);
            const double q = QualitaScomposizione(i, j, static_cast<int>(l1.size()), l1.data(),
                                                  static_cast<int>(l2.size()), l2.data());
            if (q < migliore) {
                migliore = q;
                coppia = TPoint(i, j);
            }
        }
    }
    return coppia;
}

namespace {

// Twice the signed area of the triangle a, b, c.
double Orienta(cPointR a, cPointR b, cPointR c) { return (b - a) ^ (c - a); }

// The closed segments ab and cd meet (a touch counts); eps is the orientation tolerance.
bool SiToccano(cPointR a, cPointR b, cPointR c, cPointR d, double eps)
{
    const double d1 = Orienta(a, b, c);
    const double d2 = Orienta(a, b, d);
    if ((d1 > eps && d2 > eps) || (d1 < -eps && d2 < -eps))
        return false;
    const double d3 = Orienta(c, d, a);
    const double d4 = Orienta(c, d, b);
    if ((d3 > eps && d4 > eps) || (d3 < -eps && d4 < -eps))
        return false;
    if (std::fabs(d1) <= eps && std::fabs(d2) <= eps && std::fabs(d3) <= eps && std::fabs(d4) <= eps) {
        // Collinear: they meet when their extents along the longer one overlap.
        const cPointR u = (b - a).Norm2() >= (d - c).Norm2() ? b - a : d - c;
        const double a0 = rmin(a * u, b * u);
        const double a1 = rmax(a * u, b * u);
        const double c0 = rmin(c * u, d * u);
        const double c1 = rmax(c * u, d * u);
        return a1 >= c0 && c1 >= a0;
    }
    return true;
}

// The angle in [0, 2 pi) of the direction of sine s and cosine c times any positive factor, to
// within 0.005 rad (a rational arctangent on each octant); NaN where it cannot tell (a null or
// not finite direction). It spares the exact angle of a pair far from the thresholds.
double AngoloStimato(double s, double c)
{
    const double as = std::fabs(s);
    const double ac = std::fabs(c);
    if (!(std::isfinite(as) && std::isfinite(ac)) || (as == 0.0 && ac == 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    const auto arco = [](double z) { return z / (1.0 + 0.28125 * z * z); };
    double a = as <= ac ? arco(as / ac) : kPiSc / 2.0 - arco(ac / as);
    if (c < 0.0)
        a = kPiSc - a;
    if (s < 0.0)
        a = 2.0 * kPiSc - a;
    return a;
}

// The end of a chord whose angle from the next side is about a (AngoloStimato) surely fails the
// test of CheckPunti at a vertex of angle ampiezza: closer than 30 degrees to either side, by
// more than four times the estimate's error.
bool FuoriDiCerto(double a, double ampiezza)
{
    constexpr double kMargine = 0.02;
    return a < kPiSc / 6.0 - kMargine || ampiezza - a < kPiSc / 6.0 - kMargine;
}

} // namespace

double cScPoligono::Scala() const
{
    double s = 0.0;
    for (int k = 0; k < NPoint(); ++k)
        s = rmax(s, rmax(std::fabs((*this)[k].x), std::fabs((*this)[k].y)));
    const cPointR lo = Pmin();
    const cPointR hi = Pmax();
    return rmax(rmax(hi.x - lo.x, hi.y - lo.y), 1e-6 * s);
}

double cScPoligono::AperturaCorda(int i, int j, double ai, double aj) const
{
    const double g = ::Angolo((*this)[i], (*this)[j], (*this)[Dopo(j)]);
    const double m = ::Angolo((*this)[Prima(i)], (*this)[i], (*this)[j]);
    return rmin(rmin(g, aj - g), rmin(m, ai - m));
}

int cScPoligono::CordaInterna(int i, int j, double ai, double aj) const
{
    const int n = NPoint();
    if (i == j || Dopo(i) == j || Dopo(j) == i)
        return 0;
    // Angles below this are taken for none: the chord would run along a side.
    constexpr double kAngoloMinimo = 1e-9;
    if (!(AperturaCorda(i, j, ai, aj) > kAngoloMinimo))
        return 0;
    const cPointR Pi = (*this)[i];
    const cPointR Pj = (*this)[j];
    const double L = (Pj - Pi).Norm();
    const double scala = Scala();
    if (!(L > 1e-12 * scala))
        return 0;
    const double eps = 1e-12 * scala * scala;
    for (int k = 0; k < n; ++k) {
        const cPointR A = (*this)[k];
        const cPointR B = (*this)[Dopo(k)];
        // A side that starts or ends where the chord does (its own sides, or the sides at the
        // other end of a bridge to a hole) meets it there: its far end and the chord's far end
        // must keep clear of each other.
        const bool daA = A == Pi || A == Pj;
        const bool daB = B == Pi || B == Pj;
        if (daA && daB)
            return 0;
        if (daA || daB) {
            const cPointR comune = daA ? A : B;
            const cPointR altro = daA ? B : A;
            const cPointR lontano = comune == Pi ? Pj : Pi;
            if (SiToccano(Pi, Pj, altro, altro, eps) || SiToccano(A, B, lontano, lontano, eps))
                return 0;
            continue;
        }
        if (SiToccano(Pi, Pj, A, B, eps))
            return 0;
    }
    return 1;
}

std::vector<TPoint> cScPoligono::CordeRipiego(int massimo) const
{
    std::vector<TPoint> r;
    const int n = NPoint();
    if (n < 4)
        return r;
    std::vector<double> ang(static_cast<size_t>(n));
    for (int v = 0; v < n; ++v)
        ang[static_cast<size_t>(v)] = Angolo(v);
    struct Candidato {
        double apertura;
        int i;
        int j;
    };
    std::vector<Candidato> candidati;
    for (int i = 0; i <= n - 3; ++i)
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            const double a = AperturaCorda(i, j, ang[static_cast<size_t>(i)], ang[static_cast<size_t>(j)]);
            if (a > 0.0)
                candidati.push_back({a, i, j});
        }
    std::stable_sort(candidati.begin(), candidati.end(),
                     [](const Candidato& x, const Candidato& y) { return x.apertura > y.apertura; });
    for (const Candidato& c : candidati) {
        if (static_cast<int>(r.size()) >= massimo)
            break;
        if (CordaInterna(c.i, c.j, ang[static_cast<size_t>(c.i)], ang[static_cast<size_t>(c.j)]))
            r.emplace_back(c.i, c.j);
    }
    return r;
}

TPoint cScPoligono::CordaRipiego() const
{
    const std::vector<TPoint> r = CordeRipiego(1);
    return r.empty() ? TPoint(-1, -1) : r.front();
}

TPoint cScPoligono::CercaCordaIndicizzata() const
{
    const int n = NPoint();
    // The bound holds for weights that are not negative; small polygons gain nothing.
    for (const double c : pesi)
        if (c < 0.0)
            return CercaCordaAmmessa();
    if (n < 8)
        return CercaCordaAmmessa();
    const auto z = [](int v) { return static_cast<size_t>(v); };
    std::vector<double> ang(z(n));
    for (int v = 0; v < n; ++v)
        ang[z(v)] = Angolo(v);
    auto retto = [](double a) {
        return std::fabs(a - kPiSc) <= kPiSc / 18000.0 || std::fabs(a - kPiSc / 2.0) <= kPiSc / 180.0 ||
               std::fabs(a - 1.5 * kPiSc) <= kPiSc / 180.0;
    };
    const double kAngolo40 = 40.0 * kPiSc / 180.0;
    // Prefix sums over the sides k -> k + 1: twice the signed area term, its first moments and
    // the length; and over the vertices: those that are neither right nor straight, and the
    // real corners.
    std::vector<double> sA(z(n + 1), 0.0);
    std::vector<double> sMx(z(n + 1), 0.0);
    std::vector<double> sMy(z(n + 1), 0.0);
    std::vector<double> sL(z(n + 1), 0.0);
    std::vector<int> sStorti(z(n + 1), 0);
    std::vector<int> sAngoli(z(n + 1), 0);
    double scala = 0.0;
    double coordinata = 0.0;
    for (int k = 0; k < n; ++k) {
        const cPointR a = (*this)[k];
        const cPointR b = (*this)[Dopo(k)];
        const double c = a.x * b.y - b.x * a.y;
        sA[z(k + 1)] = sA[z(k)] + c;
        sMx[z(k + 1)] = sMx[z(k)] + (a.x + b.x) * c;
        sMy[z(k + 1)] = sMy[z(k)] + (a.y + b.y) * c;
        sL[z(k + 1)] = sL[z(k)] + (b - a).Norm();
        const double ak = ang[z(k)];
        sStorti[z(k + 1)] = sStorti[z(k)] + (retto(ak) ? 0 : 1);
        sAngoli[z(k + 1)] = sAngoli[z(k)] + (std::fabs(ak - kPiSc) >= kAngolo40 ? 1 : 0);
        scala += (std::fabs(a.x) + std::fabs(a.y)) * (std::fabs(a.x) + std::fabs(a.y));
        coordinata = rmax(coordinata, std::fabs(a.x) + std::fabs(a.y));
    }
    // The smallest vertex angle over a run of vertices, from a sparse table.
    std::vector<std::vector<double>> minimi{ang};
    for (size_t w = 1; 2 * w <= z(n); w *= 2) {
        const std::vector<double>& prec = minimi.back();
        std::vector<double> r(z(n) - 2 * w + 1);
        for (size_t k = 0; k < r.size(); ++k)
            r[k] = rmin(prec[k], prec[k + w]);
        minimi.push_back(std::move(r));
    }
    auto minimoTratto = [&](int da, int a) {
        if (da > a)
            return 1e300;
        size_t livello = 0;
        while ((z(2) << livello) <= z(a - da + 1))
            ++livello;
        return rmin(minimi[livello][z(da)], minimi[livello][z(a) + 1 - (z(1) << livello)]);
    };
    // Room for the rounding of the sums here and in the pieces' own measures.
    const double eA = 1e-9 * scala + 1e-300;
    const double eP = 1e-9 * sL[z(n)] + 1e-300;
    const double eD = 1e-7 * coordinata + 1e-300;
    const double eAng = 1e-9;
    const double bonus3 = pesi[5];
    const double bonus4 = pesi[6];
    // The largest bonus a piece of nv vertices can earn: its real corners are the inner ones
    // counted plus those of its two chord ends that may be corners.
    // latiDritti: whether the piece's sides may pass the four-corner test (asked only then).
    auto bonusMax = [&](int nv, int interni, double e1, double e2, auto&& latiDritti) {
        int certi = interni;
        int forse = 0;
        for (const double e : {e1, e2}) {
            const double d = std::fabs(e - kPiSc);
            if (d >= kAngolo40 + eAng)
                ++certi;
            else if (d > kAngolo40 - eAng)
                ++forse;
        }
        const bool puo3 = nv == 3 || (certi <= 3 && certi + forse >= 3);
        const bool puo4 = nv != 3 && certi <= 4 && certi + forse >= 4 && latiDritti();
        return rmax(puo3 ? bonus3 : 0.0, puo4 ? bonus4 : 0.0);
    };
    // With four corners, CheckLati wants every side of a run between two corners within 40
    // degrees of the run's chord: the first and the last side of any stretch without a corner
    // inside are then at most 80 degrees apart. A stretch from vertex a to vertex b (in the
    // polygon's order, across its end when a > b) turns by the sum of the turns at the vertices
    // inside it; one that surely turns by more fails the test. The inner vertices of a piece
    // keep their angles and corners; with a side of no length, or an angle at the corner
    // threshold, inside a stretch nothing is told.
    std::vector<double> sGiro(z(n + 1), 0.0);
    std::vector<int> sDubbi(z(n + 1), 0);
    std::vector<int> vertAngoli;
    for (int k = 0; k < n; ++k) {
        const double ak = ang[z(k)];
        const double d = std::fabs(ak - kPiSc);
        const bool nullo = !(((*this)[Dopo(k)] - (*this)[k]).Norm() > 0.0);
        sGiro[z(k + 1)] = sGiro[z(k)] + (kPiSc - ak);
        sDubbi[z(k + 1)] = sDubbi[z(k)] + (nullo || std::fabs(d - kAngolo40) <= 1e-9 ? 1 : 0);
        if (d >= kAngolo40)
            vertAngoli.push_back(k);
    }
    auto troppoCurvo = [&](int a, int b) {
        double giro = 0.0;
        int dubbi = 0;
        if (a < b) {
            giro = sGiro[z(b)] - sGiro[z(a + 1)];
            dubbi = sDubbi[z(b)] - sDubbi[z(a)];
        } else {
            giro = sGiro[z(n)] - sGiro[z(a + 1)] + sGiro[z(b)];
            dubbi = sDubbi[z(n)] - sDubbi[z(a)] + sDubbi[z(b)];
        }
        const double g = std::fabs(giro);
        return dubbi == 0 && g > 81.0 * kPiSc / 180.0 && g < 279.0 * kPiSc / 180.0;
    };
    // The stretches from da to a through the corners vertAngoli[c0, c1) and then [c2, c3).
    auto dritti = [&](int da, int a, int c0, int c1, int c2, int c3) {
        int prec = da;
        for (const auto& [inizio, fine] : {std::pair{c0, c1}, std::pair{c2, c3}})
            for (int c = inizio; c < fine; ++c) {
                const int v = vertAngoli[z(c)];
                if (troppoCurvo(prec, v))
                    return false;
                prec = v;
            }
        return !troppoCurvo(prec, a);
    };
    // A chord end that is surely neither right nor straight.
    auto storto = [&](double a) {
        return std::fabs(a - kPiSc) > kPiSc / 18000.0 + eAng && std::fabs(a - kPiSc / 2.0) > kPiSc / 180.0 + eAng &&
               std::fabs(a - 1.5 * kPiSc) > kPiSc / 180.0 + eAng;
    };

    struct Candidato {
        double minimo;
        int i;
        int j;
        bool rifiutato;  // scores exactly 1e20
    };
    std::vector<Candidato> candidati;
    candidati.reserve(z(n) * z(n) / 4);
    for (int i = 0; i <= n - 3; ++i) {
        const cPointR Pi = (*this)[i];
        const double ai = ang[z(i)];
        const cPointR prima = (*this)[Prima(i)] - Pi;
        for (int j = i + 2; j < n; ++j) {
            const double aj = ang[z(j)];
            if (aj < kPiSc / 3.0)
                continue;
            const cPointR Pj = (*this)[j];
            // The angle tests of CheckPunti: the rest of it is left to the pairs scored.
            if ((Pj - Pi).Norm() < 1e-6)
                continue;
            // Most pairs fail them by far: their estimated angles tell without the exact ones.
            const cPointR dopo = (*this)[Dopo(j)] - Pj;
            const cPointR corda = Pj - Pi;
            if (FuoriDiCerto(AngoloStimato(corda.x * dopo.y - corda.y * dopo.x, -(corda * dopo)), aj) ||
                FuoriDiCerto(AngoloStimato(corda.x * prima.y - corda.y * prima.x, corda * prima), ai))
                continue;
            const double g = ::Angolo(Pi, Pj, (*this)[Dopo(j)]);
            if (g < kPiSc / 6.0 || aj - g < kPiSc / 6.0)
                continue;
            const double m = ::Angolo((*this)[Prima(i)], Pi, Pj);
            if (m < kPiSc / 6.0 || ai - m < kPiSc / 6.0)
                continue;
            const double L = (Pi - Pj).Norm();
            const double chiusura = Pj.x * Pi.y - Pi.x * Pj.y;
            const double A1 = 0.5 * (sA[z(j)] - sA[z(i)] + chiusura);
            const double A2 = 0.5 * (sA[z(n)] - (sA[z(j)] - sA[z(i)]) - chiusura);
            // The pieces' angles: the polygon's own inside them, the parts at the chord's ends
            // (the first piece runs from i to j, the second from j back to i).
            const double e1i = ai - m;
            const double e1j = aj - g;
            const double min1 = rmin(minimoTratto(i + 1, j - 1), rmin(e1i, e1j));
            const double min2 = rmin(rmin(minimoTratto(j + 1, n - 1), minimoTratto(0, i - 1)), rmin(m, g));
            const double soglia = kPiSc / 6.0;
            if (min1 < soglia - eAng || min2 < soglia - eAng || A1 < 0.001 - eA || A2 < 0.001 - eA) {
                // A piece of too small an area or with an angle below 30 degrees: rejected.
                candidati.push_back({1e20, i, j, true});
                continue;
            }
            double minimo = -1e300;
            if (A1 > eA && A2 > eA) {
                const double P1 = sL[z(j)] - sL[z(i)] + L;
                const double P2 = sL[z(n)] - (sL[z(j)] - sL[z(i)]) + L;
                double B = rmax(0.0, std::fabs(A1 - A2) - 2.0 * eA) / (A1 + A2 + 2.0 * eA);
                if (perimetro > 0.0)
                    B += rmax(0.0, std::fabs(P1 - P2) - 2.0 * eP) / perimetro;
                // The pieces' centroids from the first moments, their distances from the chord.
                const double mx1 = sMx[z(j)] - sMx[z(i)] + (Pj.x + Pi.x) * chiusura;
                const double my1 = sMy[z(j)] - sMy[z(i)] + (Pj.y + Pi.y) * chiusura;
                const double mx2 = sMx[z(n)] - (sMx[z(j)] - sMx[z(i)]) - (Pj.x + Pi.x) * chiusura;
                const double my2 = sMy[z(n)] - (sMy[z(j)] - sMy[z(i)]) - (Pj.y + Pi.y) * chiusura;
                const cPointR G1(mx1 / (6.0 * A1), my1 / (6.0 * A1));
                const cPointR G2(mx2 / (6.0 * A2), my2 / (6.0 * A2));
                const cPointR u = (Pj - Pi) / L;
                const double d1 = std::fabs(u ^ (G1 - Pi));
                const double d2 = std::fabs(u ^ (G2 - Pi));
                if (d1 + d2 > 4.0 * eD)
                    B += rmax(0.0, std::fabs(d1 - d2) - 4.0 * eD) / (d1 + d2 + 4.0 * eD);
                const int storti1 = sStorti[z(j)] - sStorti[z(i + 1)];
                const int storti2 = sStorti[z(n)] - sStorti[z(j + 1)] + sStorti[z(i)];
                const int N = (storti1 > 0 || storto(e1i) || storto(e1j) ? 1 : 0) +
                              (storti2 > 0 || storto(m) || storto(g) ? 1 : 0);
                const int angoli1 = sAngoli[z(j)] - sAngoli[z(i + 1)];
                const int angoli2 = sAngoli[z(n)] - sAngoli[z(j + 1)] + sAngoli[z(i)];
                const double bonus =
                    bonusMax(j - i + 1, angoli1, e1i, e1j,
                             [&] { return dritti(i, j, sAngoli[z(i + 1)], sAngoli[z(j)], 0, 0); }) +
                    bonusMax(n - j + i + 1, angoli2, m, g,
                             [&] { return dritti(j, i, sAngoli[z(j + 1)], sAngoli[z(n)], 0, sAngoli[z(i)]); });
                const double t1 = pesi[0] * L * L / (rmin(A1, A2) + eA);
                const double t2 = pesi[1] * L / (rmin(P1, P2) + eP);
                const double t3 = pesi[2] * FAngle(i, j, ai, aj, m, ::Angolo((*this)[Prima(j)], Pj, Pi));
                const double t4 = pesi[3] * B;
                const double t5 = pesi[4] * N;
                const double somma = t1 + t2 + t3 + t4 + t5;
                minimo = somma - bonus - 1e-9 * (somma + bonus) - 1e-12;
                // A rejected cut scores exactly 1e20.
                minimo = rmin(minimo, 1e20);
                if (std::isnan(minimo))
                    minimo = -1e300;
            }
            candidati.push_back({minimo, i, j, false});
        }
    }
    // Equal bounds stay in (i, j) order.
    std::stable_sort(candidati.begin(), candidati.end(),
                     [](const Candidato& a, const Candidato& b) { return a.minimo < b.minimo; });
    // The plain search keeps the first pair in (i, j) order with the lowest score; a pair
    // whose bound exceeds the best score so far cannot be it.
    double migliore = 1e30;
    TPoint coppia(-1, -1);
    std::vector<int> l1;
    std::vector<int> l2;
    const GrigliaLati griglia({this});
    for (const Candidato& c : candidati) {
        if (c.minimo > migliore)
            break;
        // Once the best scores 1e20, a later rejected pair (in (i, j) order) cannot replace it.
        if (c.rifiutato && migliore == 1e20 && (c.i > coppia.x || (c.i == coppia.x && c.j > coppia.y)))
            continue;
        if (!CheckPunti(c.i, c.j, ang[z(c.i)], ang[z(c.j)], &griglia))
            continue;
        double q = 1e20;
        if (!c.rifiutato) {
            ListePezzi(n, c.i, c.j, l1, l2);
            q = QualitaScomposizione(c.i, c.j, static_cast<int>(l1.size()), l1.data(),
                                     static_cast<int>(l2.size()), l2.data());
        }
        if (q < migliore ||
            (q == migliore && (c.i < coppia.x || (c.i == coppia.x && c.j < coppia.y)))) {
            migliore = q;
            coppia = TPoint(c.i, c.j);
        }
    }
    return coppia;
}

// ================================================================ split steps

int cScPoligono::ScomponiTriangolo(cPoligono* p1, cPoligono* p2, cPoligono* p3)
{
    cPointR G;
    area = Area(&G);
    cPoligono S(*this);
    std::vector<int> c;
    DefineLati(c);
    if (c.size() < 3)
        return 1;
    cPointR M[3];
    double Lmax = 0.0;
    // Three sides of no length: the first side stands in for the longest.
    int k = 0;
    for (int m = 0; m < 3; ++m) {
        const int a = c[static_cast<size_t>(m)];
        const int b = c[static_cast<size_t>((m + 1) % 3)];
        const double L = LengthTratto(a, b);
        M[m] = PuntoTratto(a, b, 0.5);
        S.AddPointLato(M[m]);
        if (L > Lmax) {
            Lmax = L;
            k = m;
        }
    }
    const int inizio = S.PuntoEsiste((*this)[c[static_cast<size_t>(k)]]);
    const int ns = S.NPoint();
    const cPointR Ma = M[(k + 1) % 3];
    const cPointR Mb = M[(k + 2) % 3];
    bool alPrimo = true;
    for (int t = 0; t < ns; ++t) {
        const cPointR v = S[(inizio + t) % ns];
        (alPrimo ? p1 : p2)->Add(v);
        if ((v - Ma).Norm() < 0.001) {
            if (alPrimo) {
                p2->Add(v);
                p1->Add(G);
                alPrimo = false;
            }
        } else if ((v - Mb).Norm() < 0.001) {
            if (!alPrimo) {
                p1->Add(v);
                p2->Add(G);
                alPrimo = true;
            }
        }
    }
    std::vector<cPoligono> parti = p1->Taglia(M[k], G, 1);
    if (parti.size() == 2) {
        *p1 = std::move(parti[0]);
        *p3 = std::move(parti[1]);
    }
    for (cPoligono* p : {p1, p2, p3})
        p->DividiLati(dimensione, 0, 1);
    return 1;
}

int cScPoligono::ScomponiQuadrilatero(cPoligono* p1, cPoligono* p2, cPoligono*,
                                      const std::vector<int>& angoli)
{
    if (angoli.size() < 4)
        return 1;
    int c[4];
    double L[4];
    double A[4];
    for (int m = 0; m < 4; ++m)
        c[m] = angoli[static_cast<size_t>(m)];
    for (int m = 0; m < 4; ++m) {
        L[m] = LengthTratto(c[m], c[(m + 1) % 4]);
        A[m] = Angolo(c[m]);
    }
    // Both pairs of opposite sides equal (a parallelogram) propose no side: side 0 then.
    int s = 0;
    double diff = 0.0;
    if (L[0] != L[2]) {
        s = L[0] <= L[2] ? 2 : 0;
        diff = std::fabs(L[0] - L[2]);
    }
    if (std::fabs(L[1] - L[3]) > diff) {
        s = L[1] <= L[3] ? 3 : 1;
        diff = std::fabs(L[1] - L[3]);
    }
    const int k = A[s] <= A[(s + 1) % 4] ? s : (s + 1) % 4;
    const int kp = k == 0 ? 3 : k - 1;
    const double D = L[s] - L[(s + 2) % 4];
    cPointR Q1;
    cPointR Q2;
    if (diff > 0.0 && L[s] > 0.0 && L[kp] > 0.0) {
        Q1 = PuntoTratto(c[k], c[(k + 1) % 4], rmin(0.75, D / L[s]));
        Q2 = PuntoTratto(c[kp], c[k], rmax(0.25, 1.0 - D / L[kp]));
    }
    // No excess length to cut off (a parallelogram), or a cut that would fall on the corner:
    // the quadrilateral is halved from the middle of side s to the middle of its opposite side.
    if (!(diff > 0.0) || (Q1 - (*this)[c[k]]).Norm() < 1e-6 || (Q2 - (*this)[c[k]]).Norm() < 1e-6) {
        Q1 = PuntoTratto(c[(s + 2) % 4], c[(s + 3) % 4], 0.5);
        Q2 = PuntoTratto(c[s], c[(s + 1) % 4], 0.5);
    }
    AddPointLato(Q1);
    AddPointLato(Q2);
    const int i1 = PuntoEsiste(Q1);
    const int i2 = PuntoEsiste(Q2);
    if (i1 < 0 || i2 < 0 || i1 == i2)
        return 1;
    std::vector<cPoligono> parti = SubPoligono(i2, i1);
    *p1 = std::move(parti[0]);
    *p2 = std::move(parti[1]);
    p1->DividiLati(dimensione, 0, 1);
    p2->DividiLati(dimensione, 0, 1);
    return 1;
}

namespace {

// Where a piece passes twice through one point, the loop between the two passes and the rest
// must make sense: both turning counter-clockwise (two parts touching at a point), or the loop
// turning clockwise inside the rest (a hole reached along a bridge). A clockwise loop outside
// the rest is a piece turned inside out there.
bool LobiValidi(const cPoligono& q)
{
    const int m = q.NPoint();
    std::vector<int> ordine(static_cast<size_t>(m));
    for (int k = 0; k < m; ++k)
        ordine[static_cast<size_t>(k)] = k;
    std::sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        return q[a].x < q[b].x || (q[a].x == q[b].x && (q[a].y < q[b].y || (q[a].y == q[b].y && a < b)));
    });
    for (size_t t = 0; t + 1 < ordine.size(); ++t) {
        const int i = ordine[t];
        const int j = ordine[t + 1];
        if (!(q[i] == q[j]))
            continue;
        cPoligono anello;
        cPoligono resto;
        for (int k = i; k < j; ++k)
            anello.Add(q[k], 0);
        for (int k = j; k != i; k = (k + 1) % m)
            resto.Add(q[k], 0);
        if (anello.NPoint() < 3 || resto.NPoint() < 3)
            continue;
        if (anello.Area() >= 0.0)
            continue;
        bool dentro = true;
        for (int k = 0; k < anello.NPoint() && dentro; ++k)
            if (!(anello[k] == q[i]))
                dentro = resto.Contiene(anello[k], 1) != 0;
        if (!dentro)
            return false;
    }
    return true;
}

} // namespace

int cScPoligono::PezzoInterno(const cPoligono& q) const
{
    const int n = NPoint();
    const int m = q.NPoint();
    if (m < 3 || !(q.Area() > 0.0) || !LobiValidi(q))
        return 0;
    const double scala = Scala();
    const double eps = 1e-12 * scala * scala;
    for (int a = 0; a < m; ++a) {
        const cPointR A = q[a];
        const cPointR B = q[(a + 1) % m];
        if (!Contiene(A, 1) || !Contiene((A + B) * 0.5, 1))
            return 0;
        // No angle of the piece closes to nothing.
        const cPointR C = q[(a + 2) % m];
        if (std::fabs(Orienta(A, B, C)) <= eps && (A - B) * (C - B) > 0.0)
            return 0;
        for (int k = 0; k < n; ++k) {
            const cPointR V = (*this)[k];
            const cPointR W = (*this)[Dopo(k)];
            // A side crossing the outline: the ends strictly on either side of each other.
            const double d1 = Orienta(A, B, V);
            const double d2 = Orienta(A, B, W);
            const double d3 = Orienta(V, W, A);
            const double d4 = Orienta(V, W, B);
            if (((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) &&
                ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps)))
                return 0;
        }
    }
    return 1;
}

int cScPoligono::Ricopre(const std::vector<const cPoligono*>& pezzi) const
{
    const double totale = Area();
    double somma = 0.0;
    int pieni = 0;
    for (const cPoligono* q : pezzi) {
        if (q->Null())
            continue;
        ++pieni;
        if (!PezzoInterno(*q))
            return 0;
        somma += q->Area();
    }
    return pieni >= 2 && std::fabs(somma - totale) <= 1e-10 * std::fabs(totale) ? 1 : 0;
}

std::vector<cPoligono> cScPoligono::Passaggi() const
{
    const int n = NPoint();
    std::vector<int> ordine(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        ordine[static_cast<size_t>(k)] = k;
    std::sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        const cPointR A = (*this)[a];
        const cPointR B = (*this)[b];
        return A.x < B.x || (A.x == B.x && (A.y < B.y || (A.y == B.y && a < b)));
    });
    for (size_t t = 0; t < ordine.size();) {
        size_t u = t + 1;
        while (u < ordine.size() && (*this)[ordine[u]] == (*this)[ordine[t]])
            ++u;
        std::vector<int> visite(ordine.begin() + static_cast<long>(t), ordine.begin() + static_cast<long>(u));
        t = u;
        if (visite.size() < 2)
            continue;
        std::sort(visite.begin(), visite.end());
        const size_t m = visite.size();
        const cPointR P = (*this)[visite[0]];
        // Arc a runs from visit a to the vertex before visit a + 1; it leaves P towards its
        // second vertex and comes back from its last one.
        std::vector<double> esce(m);
        std::vector<double> torna(m);
        bool degenere = false;
        for (size_t a = 0; a < m; ++a) {
            const cPointR fuori = (*this)[Dopo(visite[a])];
            const cPointR dentro = (*this)[Prima(visite[(a + 1) % m])];
            degenere = degenere || fuori == P || dentro == P;
            esce[a] = std::atan2(fuori.y - P.y, fuori.x - P.x);
            torna[a] = std::atan2(dentro.y - P.y, dentro.x - P.x);
        }
        if (degenere)
            continue;
        // After arc a comes the arc that leaves first turning clockwise from where a comes back:
        // the wedges of the visits then do not overlap.
        std::vector<size_t> dopo(m);
        for (size_t a = 0; a < m; ++a) {
            double minimo = 1e300;
            for (size_t b = 0; b < m; ++b) {
                double d = torna[a] - esce[b];
                while (d <= 0.0)
                    d += 2.0 * kPiSc;
                while (d > 2.0 * kPiSc)
                    d -= 2.0 * kPiSc;
                if (d < minimo) {
                    minimo = d;
                    dopo[a] = b;
                }
            }
        }
        bool uguale = true;
        for (size_t a = 0; a < m; ++a)
            uguale = uguale && dopo[a] == (a + 1) % m;
        if (uguale)
            continue;
        // The arcs in the new order, cycle by cycle: one cycle is this outline reordered, more
        // are parts that only touch at P.
        std::vector<cPoligono> parti;
        std::vector<char> usato(m, 0);
        for (size_t inizio = 0; inizio < m; ++inizio) {
            if (usato[inizio])
                continue;
            cPoligono q;
            for (size_t a = inizio; !usato[a]; a = dopo[a]) {
                usato[a] = 1;
                for (int k = visite[a]; k != visite[(a + 1) % m]; k = Dopo(k))
                    q.Add((*this)[k], 0);
            }
            parti.push_back(std::move(q));
        }
        double somma = 0.0;
        bool valide = true;
        for (const cPoligono& q : parti) {
            somma += q.Area();
            valide = valide && q.NPoint() >= 3 && q.Area() > 0.0;
        }
        if (valide && std::fabs(somma - Area()) <= 1e-10 * std::fabs(Area()))
            return parti;
    }
    return {};
}

int cScPoligono::Scomponi(double dim, cPoligono* p1, cPoligono* p2, cPoligono* p3)
{
    dimensione = dim;
    ultimaDivisione = Divisione::Nessuna;
    // An outline that passes more than once through a point, in an order that crosses itself
    // there: parts that only touch are taken apart, a hole touching the outline is visited in
    // its place.
    const std::vector<cPoligono> parti = riordinato ? std::vector<cPoligono>{} : Passaggi();
    if (parti.size() >= 2) {
        *p1 = parti[0];
        *p2 = cPoligono();
        for (size_t q = 1; q < parti.size(); ++q)
            for (int k = 0; k < parti[q].NPoint(); ++k)
                p2->Add(parti[q][k], 0);
        // More than two parts: the second piece still touches itself and comes apart next.
        ultimaDivisione = Divisione::Pizzico;
        return 1;
    }
    if (parti.size() == 1 && !riordinato) {
        cScPoligono copia(parti[0]);
        copia.riordinato = true;
        const int esito = copia.Scomponi(dim, p1, p2, p3);
        ultimaDivisione = copia.ultimaDivisione;
        return esito;
    }
    std::vector<int> angoli;
    DefineLati(angoli);
    const int k = IsPoligonoSemplice(nullptr, nullptr);
    if (k == 4 || k == 3) {
        // The corner splits insert points into this outline: the original is kept to check the
        // pieces against and to fall back on.
        const cScPoligono originale(*this);
        if (k == 4)
            ScomponiQuadrilatero(p1, p2, p3, angoli);
        else
            ScomponiTriangolo(p1, p2, p3);
        if (originale.Ricopre({p1, p2, p3})) {
            ultimaDivisione = k == 4 ? Divisione::Quadrilatero : Divisione::Triangolo;
            return 1;
        }
        // A reflex vertex between the corners can put the centroid or a cut outside the piece:
        // it is cut along a chord instead.
        *this = originale;
        *p1 = cPoligono();
        *p2 = cPoligono();
        *p3 = cPoligono();
    }
    auto taglia = [&](TPoint c) {
        *p1 = cPoligono();
        *p2 = cPoligono();
        InserisciRettaSuddivisione(c.x, c.y, p1, p2);
        // Duplicate vertices go, unless they are the two ends of a bridge to a hole (the piece
        // would then lose or gain the hole's area).
        for (cPoligono* q : {p1, p2}) {
            cPoligono r = *q;
            r.EliminaPuntiCoincidenti();
            if (std::fabs(r.Area() - q->Area()) <= 1e-12 * std::fabs(q->Area()))
                *q = std::move(r);
        }
    };
    const cScPoligono originale(*this);
    // The admissible chord, then the fallback chords from the widest on: the first whose pieces
    // cover the polygon (a chord through a vertex, or one that the removal of duplicate points
    // would spoil, gives way to the next).
    const TPoint c = CercaCordaIndicizzata();
    if (c.x >= 0) {
        taglia(c);
        if (originale.Ricopre({p1, p2})) {
            ultimaDivisione = Divisione::Corda;
            return 1;
        }
    }
    // A fallback chord that runs within a degree of a side cuts a thin strip off it, with a
    // corner sharper than any the polygon has: cut again, the strip only gives thinner ones. It
    // is not taken; the fallback chords come widest first, so none after it is taken either, and
    // the polygon stays whole.
    const double soglia = rmin(kAperturaMinimaRipiego, MinAngle());
    for (const TPoint r : CordeRipiego(kCordeProvate)) {
        if (AperturaCorda(r.x, r.y, Angolo(r.x), Angolo(r.y)) < soglia)
            break;
        taglia(r);
        if (originale.Ricopre({p1, p2})) {
            ultimaDivisione = Divisione::CordaRipiego;
            return 1;
        }
    }
    *p1 = cPoligono();
    *p2 = cPoligono();
    return 1;
}

void cScPoligono::ProiettaConcavita(double dim)
{
    dimensione = dim;
    const double m = 0.6 * dim;
    const int n = NPoint();
    std::vector<cPointR> piedi;
    for (int i = 0; i < n; ++i) {
        if (!(Angolo(i) > kPiSc))
            continue;
        for (int j = 0; j < n; ++j) {
            if (j == i || Dopo(j) == i)
                continue;
            const double L = LengthSide(j);
            if (!(L > m) || ((*this)[j] - (*this)[i]).Norm() < 0.001)
                continue;
            const cPointR u = VersLato(j);
            const double t = ((*this)[i] - (*this)[j]) * u;
            if (m < t && t < L - m)
                piedi.push_back((*this)[j] + u * t);
        }
    }
    for (const cPointR& p : piedi)
        AddPointLato(p);
}

// ================================================================ convex decomposition

namespace {

// The chord a-b lies inside p: it crosses no side (sides touching its ends aside) and its
// midpoint is inside or on the outline.
bool CordaNelPoligono(const cPoligono& p, cPointR a, cPointR b)
{
    return p.CheckIntersezione(a, b, 1) != 0 && p.Contiene((a + b) * 0.5, 1) != 0;
}

} // namespace

std::vector<cPoligono> cScPoligono::Scomponi() const
{
    std::vector<cPoligono> r;
    const int n = NPoint();
    if (n < 4 || IsConvesso())
        return r;
    // Concave vertices followed by a convex one first, then the other concave vertices: the
    // first that gives a split is used.
    std::vector<int> candidati;
    for (int i = 0; i < n; ++i)
        if (ConcavoAt(i) && !ConcavoAt((i + 1) % n))
            candidati.push_back(i);
    for (int i = 0; i < n; ++i)
        if (ConcavoAt(i) && ConcavoAt((i + 1) % n))
            candidati.push_back(i);
    for (const int v : candidati) {
        const cPointR V = (*this)[v];
        cPoligono primo;
        primo.Add(V, 1);
        primo.Add(Succ(v), 1);
        int x = (v + 2) % n;
        primo.Add((*this)[x], 1);
        if (CordaNelPoligono(*this, V, (*this)[x])) {
            // The piece grows while it stays convex and its closing chord stays inside.
            for (int y = (x + 1) % n; y != v; y = (y + 1) % n) {
                primo.Add((*this)[y], 1);
                if (primo.IsConcavo() || !CordaNelPoligono(*this, V, (*this)[y])) {
                    primo.DelPos(primo.NPoint() - 1);
                    break;
                }
                x = y;
            }
        } else {
            // The first chord leaves the polygon: the piece runs on to the first chord that
            // stays inside (it is split again later when it is concave).
            while (x != v && !CordaNelPoligono(*this, V, (*this)[x])) {
                x = (x + 1) % n;
                if (x != v)
                    primo.Add((*this)[x], 1);
            }
        }
        if (x == v || (x + 1) % n == v || primo.NPoint() < 3)
            continue;
        cPoligono secondo;
        secondo.Add(V, 1);
        for (int y = x; y != v; y = (y + 1) % n)
            secondo.Add((*this)[y], 1);
        if (secondo.NPoint() < 3)
            continue;
        r.push_back(std::move(primo));
        r.push_back(std::move(secondo));
        return r;
    }
    return r;
}

std::vector<cPoligono> cScPoligono::ScomposizioneConcavo(int& n, int limite) const
{
    n = 0;
    std::vector<cPoligono> pezzi = Scomponi();
    if (pezzi.empty())
        return pezzi;
    // Every split removes a concave vertex from its piece; the bound only stops a split that
    // would give back the piece it was given.
    const int limitePassi = 4 * NPoint() + 8;
    int passi = 0;
    for (size_t i = 0; i < pezzi.size();) {
        if (pezzi[i].Null() || pezzi[i].IsConvesso()) {
            ++i;
            continue;
        }
        std::vector<cPoligono> parti = cScPoligono(pezzi[i]).Scomponi();
        if (++passi > limitePassi)
            return {};
        if (parti.empty()) {
            ++i;
        } else {
            pezzi.erase(pezzi.begin() + static_cast<long>(i));
            for (cPoligono& p : parti)
                pezzi.push_back(std::move(p));
        }
        if (limite && static_cast<int>(pezzi.size()) >= NPoint())
            return {};
    }
    n = static_cast<int>(pezzi.size());
    return pezzi;
}
