// cPoligono: concavity, angles, lengths and extents, centres and distances, rigid moves.

#include "polygons/U_Poligono.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kGradi = 57.29577951308232;

} // namespace

// ================================================================ concavity

int cPoligono::ConcavoAt(int i) const
{
    const cPointR& p = punti[static_cast<size_t>(i)];
    const cPointR u = (p - Prec(i)).Vers();
    const cPointR w = (Succ(i) - p).Vers();
    return roundint((u ^ w) * 1e7, 1.0) < 0 ? 1 : 0;
}

int cPoligono::IsConcavo() const
{
    const int n = NPoint();
    if (n == 0 || n == 3)
        return 0;
    for (int i = 0; i < n; ++i)
        if (ConcavoAt(i))
            return 1;
    return 0;
}

int cPoligono::IsConvesso() const
{
    return IsConcavo() ? 0 : 1;
}

LPointR cPoligono::GetPuntiConcavi() const
{
    LPointR r;
    if (!IsConcavo())
        return r;
    for (int i = 0; i < NPoint(); ++i)
        if (ConcavoAt(i))
            r.Add(punti[static_cast<size_t>(i)]);
    return r;
}

Lista<int> cPoligono::ListaPuntiConcavi(int* n) const
{
    Lista<int> r;
    int conta = 0;
    for (int i = 0; i < NPoint(); ++i) {
        const int c = ConcavoAt(i);
        r.Add(c);
        conta += c;
    }
    if (n != nullptr)
        *n = conta;
    return r;
}

// ================================================================ vertex geometry

double cPoligono::Angolo(int i, int gradi) const
{
    const cPointR& p = punti[static_cast<size_t>(i)];
    const cPointR a = (Succ(i) - p).Vers();
    const cPointR b = (Prec(i) - p).Vers();
    const double ang = ::Angolo(a ^ b, a * b);
    return gradi ? ang * kGradi : ang;
}

cPointR cPoligono::VersAngolo(int i) const
{
    const cPointR& p = punti[static_cast<size_t>(i)];
    return ((Succ(i) - p) + (Prec(i) - p)).Vers();
}

cPointR cPoligono::Bisettrice(int i) const
{
    const cPointR& p = punti[static_cast<size_t>(i)];
    const cPointR a = (Succ(i) - p).Vers();
    const cPointR b = (Prec(i) - p).Vers();
    const cPointR m = ((p + a) + (p + b)) * 0.5;
    return (m - p).Vers();
}

cSegmento cPoligono::SegmentoBisettrice(int i, double l) const
{
    const cPointR& p = punti[static_cast<size_t>(i)];
    return cSegmento(p, p + Bisettrice(i) * l);
}

cSegmento cPoligono::Asse(int i, double l) const
{
    const cSegmento lato = Lato(i);
    const cPointR m = lato.PMedio();
    const cPointR u = lato.Vers();
    const cPointR sinistra(-u.y, u.x);
    if (std::fabs(l - 1.0) <= 1e-8)
        return cSegmento(m, m + sinistra);
    return cSegmento(m, m + sinistra * l);
}

// ================================================================ lengths and extents

double cPoligono::LMax(int* i) const
{
    double best = 0.0;
    int k = -1;
    for (int j = 0; j < NPoint(); ++j) {
        const double l = LengthSide(j);
        if (l >= best) {
            best = l;
            k = j;
        }
    }
    if (i != nullptr)
        *i = k;
    return best;
}

double cPoligono::LMin(int* i) const
{
    double best = 1e20;
    int k = -1;
    for (int j = 0; j < NPoint(); ++j) {
        const double l = LengthSide(j);
        if (l < best) {
            best = l;
            k = j;
        }
    }
    if (i != nullptr)
        *i = k;
    return best;
}

cPointR cPoligono::LMinMax(int* iMin, int* iMax) const
{
    cPointR r(1e20, -1e20);
    for (int j = 0; j < NPoint(); ++j) {
        const double l = LengthSide(j);
        if (l < r.x) {
            r.x = l;
            if (iMin != nullptr)
                *iMin = j;
        }
        if (l > r.y) {
            r.y = l;
            if (iMax != nullptr)
                *iMax = j;
        }
    }
    return r;
}

std::vector<double> cPoligono::LenghtRif() const
{
    const int n = NPoint();
    std::vector<double> r(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        int j = 0;
        Prec(i, &j);
        r[static_cast<size_t>(i)] = rmax(LengthSide(j), LengthSide(i));
    }
    return r;
}

double cPoligono::DMax() const
{
    const cPointR d = Dim();
    return rmax(d.x, d.y);
}

double cPoligono::Diagonale() const
{
    double best = 0.0;
    for (size_t i = 0; i < punti.size(); ++i)
        for (size_t j = i + 1; j < punti.size(); ++j)
            best = rmax(best, (punti[i] - punti[j]).Norm());
    return best;
}

double cPoligono::Dmassima(cPointR p, int* i) const
{
    double best = 0.0;
    for (int j = 0; j < NPoint(); ++j) {
        const double d = (p - punti[static_cast<size_t>(j)]).Norm();
        if (d > best) {
            best = d;
            if (i != nullptr)
                *i = j;
        }
    }
    return best;
}

double cPoligono::Dmassima(int* i) const
{
    cPointR g;
    Area(&g);
    return Dmassima(g, i);
}

double cPoligono::Perimetro(int k) const
{
    const int n = NPoint();
    double s = 0.0;
    for (int i = 0; i < n - k; ++i)
        s += LengthSide(i);
    return s;
}

// ================================================================ angles

double cPoligono::MaxAngle(int* i, int tutti) const
{
    double best = 0.0;
    int k = -1;
    for (int j = 0; j < NPoint(); ++j) {
        const double a = Angolo(j, 0);
        if (!tutti && std::fabs(a - std::numbers::pi) < 1e-5)
            continue;
        if (a > best) {
            best = a;
            k = j;
        }
    }
    if (i != nullptr)
        *i = k;
    return best;
}

double cPoligono::MinAngle(int* i) const
{
    double best = 2.0 * std::numbers::pi;
    int k = -1;
    for (int j = 0; j < NPoint(); ++j) {
        const double a = Angolo(j, 0);
        if (a < best) {
            best = a;
            k = j;
        }
    }
    if (i != nullptr)
        *i = k;
    return best;
}

double cPoligono::MinMaxAngle(double& minimo, int gradi, int* iMax, int* iMin) const
{
    int kMax = -1;
    int kMin = -1;
    const double massimo = MaxAngle(&kMax, 1);
    minimo = MinAngle(&kMin);
    if (iMax != nullptr)
        *iMax = kMax;
    if (iMin != nullptr)
        *iMin = kMin;
    if (gradi == 1) {
        minimo *= kGradi;
        return massimo * kGradi;
    }
    return massimo;
}

int cPoligono::AngoliRetti(double toll) const
{
    const double pi = std::numbers::pi;
    for (int j = 0; j < NPoint(); ++j) {
        const double a = Angolo(j, 0);
        if (std::fabs(a - pi) <= pi / 18000.0)
            continue;
        if (std::fabs(a - pi / 2.0) <= toll || std::fabs(a - 1.5 * pi) <= toll)
            continue;
        return 0;
    }
    return 1;
}

int cPoligono::NumeroVertici() const
{
    cPoligono c(*this);
    c.EliminaPuntiLati(0, nullptr);
    return c.NPoint();
}

// ================================================================ centres and distances

namespace {

// The mean of the crossings of the lines that segmento(i) gives at consecutive vertices
// (n >= 1).
template <class Segmento>
cPointR MediaIncroci(int n, Segmento segmento)
{
    cPointR somma;
    for (int i = 0; i < n; ++i) {
        const cSegmento a = segmento(i);
        const cSegmento b = segmento((i + 1) % n);
        cPointR x;
        a.Intersect(b, &x);
        somma += x;
    }
    return somma / static_cast<double>(n);
}

} // namespace

cPointR cPoligono::IntersezioniBisettrici(double* r) const
{
    const int n = NPoint();
    if (n == 0) {
        if (r != nullptr)
            *r = 1e30;
        return cPointR();
    }
    const double L = 2.0 * DMax();
    const cPointR c = MediaIncroci(n, [&](int i) { return SegmentoBisettrice(i, L); });
    if (r != nullptr)
        *r = Lato(0).dInt(c);
    return c;
}

cPointR cPoligono::IntersezioniAssi(double* r, int* dentro) const
{
    const int n = NPoint();
    if (n == 0) {
        if (r != nullptr)
            *r = 0.0;
        if (dentro != nullptr)
            *dentro = 0;
        return cPointR();
    }
    const double L = 2.0 * DMax();
    const cPointR c = MediaIncroci(n, [&](int i) { return Asse(i, L); });
    if (r != nullptr)
        *r = (c - punti.front()).Norm();
    if (dentro != nullptr)
        *dentro = Contiene(c, 1, nullptr);
    return c;
}

double cPoligono::Raggio(cPointR p, double* rmaxOut) const
{
    const int n = NPoint();
    if (n == 0) {
        if (rmaxOut != nullptr)
            *rmaxOut = 0.0;
        return 0.0;
    }
    double minimo = 1e20;
    double massimo = 0.0;
    for (const cPointR& v : punti) {
        const double d = (p - v).Norm();
        minimo = rmin(minimo, d);
        massimo = rmax(massimo, d);
    }
    for (int i = 0; i < n; ++i) {
        const double o = OrdinataSulLato(punti[static_cast<size_t>(i)], Succ(i), p);
        if (o < 0.0)
            continue;
        minimo = rmin(minimo, o);
        massimo = rmax(massimo, o);
    }
    if (rmaxOut != nullptr)
        *rmaxOut = massimo;
    return minimo;
}

double cPoligono::DistanzaContorni(const cPoligono& o) const
{
    cPointR c1;
    cPointR c2;
    Area(&c1);
    o.Area(&c2);
    const cPointR u = (c2 - c1).Vers();
    const cPointR lontano(1e20, 1e20);
    cPointR a1 = lontano;
    cPointR b1 = lontano;
    cPointR a2 = lontano;
    cPointR b2 = lontano;
    Limiti(c1, c1 + u, a1, b1);
    o.Limiti(c2, c2 + u, a2, b2);
    const cSegmento s(c1, c2);
    const cPointR q1 = (s > a1) ? a1 : ((s > b1) ? b1 : c1);
    const cPointR q2 = (s > a2) ? a2 : ((s > b2) ? b2 : c2);
    return (q1 - q2).Norm();
}

// ================================================================ rigid moves

void cPoligono::Ruota(double angolo, const cPointR* centro, int inOrigine)
{
    cPointR c;
    if (centro != nullptr)
        c = *centro;
    else
        Area(&c);
    const double co = std::cos(angolo);
    const double si = std::sin(angolo);
    for (cPointR& v : punti) {
        const cPointR d = v - c;
        v = cPointR(c.x + d.x * co - d.y * si, c.y + d.x * si + d.y * co);
    }
    if (inOrigine)
        *this -= Pmin();   // smallest x and smallest y become 0
}

void cPoligono::RuotaIntorno(cPointR p1, cPointR p2, int lato, int scambia, int inOrigine)
{
    const int n = NPoint();
    if (lato >= 0 && lato < n) {
        p1 = punti[static_cast<size_t>(lato)];
        p2 = Succ(lato);
    }
    if (scambia)
        std::swap(p1, p2);
    for (cPointR& v : punti) {
        cPointR l = GlobaleToLocale(p1, p2, v);
        l.y = -l.y;
        v = LocaleToGlobale(p1, p2, l);
    }
    OrarioToAntiorario();
    if (inOrigine) {
        *this -= Pmin();
        AggiustaPoligono(4);
    }
}

void cPoligono::AggiustaPoligono(int tipo)
{
    if (tipo < 0 || tipo > 4 || punti.empty())
        return;
    // First coordinate and its sense, then the second coordinate and its sense.
    const int primo = tipo == 4 ? 1 : 0;
    const bool primoMin = tipo == 0 || tipo == 3 || tipo == 4;
    const bool secondoMin = tipo == 0 || tipo == 1 || tipo == 4;
    double estremo = primoMin ? 1e20 : -1e20;
    for (const cPointR& v : punti)
        estremo = primoMin ? rmin(estremo, v[primo]) : rmax(estremo, v[primo]);
    int k = -1;
    double best = secondoMin ? 1e20 : -1e20;
    for (int i = 0; i < NPoint(); ++i) {
        const cPointR& v = punti[static_cast<size_t>(i)];
        if (std::fabs(v[primo] - estremo) > 1e-6)
            continue;
        const double s = v[1 - primo];
        if (secondoMin ? s < best : s > best) {
            best = s;
            k = i;
        }
    }
    if (k > 0)
        RuotaIndici(k);
}
