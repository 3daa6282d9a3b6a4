// cPoligono: position against directed lines and segments.

#include "polygons/U_Poligono.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr double kSuRetta = 1e-4;   // a vertex this close to a segment's line lies on it

// The first vertex whose measure beats (strictly) the bound and every earlier vertex; its index,
// or -1 when none does. *v (when given) receives the winning measure, or the bound.
template <class Meglio, class Misura>
int VerticeEstremo(const std::vector<cPointR>& punti, double limite, Meglio meglio, Misura misura, double* v)
{
    double migliore = limite;
    int k = -1;
    for (size_t i = 0; i < punti.size(); ++i) {
        const double m = misura(punti[i]);
        if (meglio(m, migliore)) {
            migliore = m;
            k = static_cast<int>(i);
        }
    }
    if (v != nullptr)
        *v = migliore;
    return k;
}

// The other coordinate of a vertex whose coordinate k (0 x, 1 y) is within 1e-6 of v; a vertex
// off that line measures not-a-number, which never beats anything.
auto SuRetta(int k, double v)
{
    return [k, v](const cPointR& q) {
        return std::fabs(q[k] - v) <= 1e-6 ? q[1 - k] : std::numeric_limits<double>::quiet_NaN();
    };
}

} // namespace

// ================================================================ extremes along a line

int cPoligono::Ymin(cPointR a, cPointR b, double* v) const
{
    return VerticeEstremo(punti, 1e20, std::less<>(), [&](const cPointR& q) { return OrdinataSulLato(a, b, q); }, v);
}

int cPoligono::Ymax(cPointR a, cPointR b, double* v) const
{
    return VerticeEstremo(punti, -1e20, std::greater<>(), [&](const cPointR& q) { return OrdinataSulLato(a, b, q); },
                          v);
}

int cPoligono::Xmin(cPointR a, cPointR b, double* v) const
{
    return VerticeEstremo(punti, 1e20, std::less<>(), [&](const cPointR& q) { return AscissaLocale(a, b, q); }, v);
}

int cPoligono::Xmax(cPointR a, cPointR b, double* v) const
{
    return VerticeEstremo(punti, -1e20, std::greater<>(), [&](const cPointR& q) { return AscissaLocale(a, b, q); },
                          v);
}

int cPoligono::YMaxMin(cPointR a, cPointR b, double& ymax, double& ymin) const
{
    Ymax(a, b, &ymax);
    Ymin(a, b, &ymin);
    if (ymax * ymin < 0.0)
        return 0;
    if (ymax >= 0.0 && ymin >= 0.0)
        return -1;
    return 0;
}

int cPoligono::Posizione(cPointR a, cPointR b) const
{
    if (punti.empty())
        return 1;
    double minimo = 0.0;
    double massimo = 0.0;
    for (size_t i = 0; i < punti.size(); ++i) {
        double o = OrdinataSulLato(a, b, punti[i]);
        if (std::fabs(o) < 1e-8)
            o = 0.0;
        if (i == 0) {
            minimo = massimo = o;
        } else {
            minimo = rmin(minimo, o);
            massimo = rmax(massimo, o);
            if (minimo * massimo < 0.0)
                return 0;
        }
    }
    if (minimo > 0.0)
        return 1;
    if (massimo > 0.0)
        return 1;
    if (minimo < 0.0 || massimo < 0.0)
        return -1;
    return -2;
}

// ================================================================ vertices on axis-parallel lines

double cPoligono::GetYmin(double x, int& i) const
{
    double y = 0.0;
    i = VerticeEstremo(punti, 1e20, std::less<>(), SuRetta(0, x), &y);
    return y;
}

double cPoligono::GetYmax(double x, int& i) const
{
    double y = 0.0;
    i = VerticeEstremo(punti, -1e20, std::greater<>(), SuRetta(0, x), &y);
    return y;
}

double cPoligono::GetXmin(double y, int& i) const
{
    double x = 0.0;
    i = VerticeEstremo(punti, 1e20, std::less<>(), SuRetta(1, y), &x);
    return x;
}

double cPoligono::GetXmax(double y, int& i) const
{
    double x = 0.0;
    i = VerticeEstremo(punti, -1e20, std::greater<>(), SuRetta(1, y), &x);
    return x;
}

Lista<double> cPoligono::GetY(double x) const
{
    Lista<double> r;
    for (const cPointR& v : punti)
        if (std::fabs(v.x - x) <= 1e-6)
            r.Add(v.y);
    return r;
}

// ================================================================ segments along the outline

bool cPoligono::ContieneSegmento(const cSegmento& a, const cSegmento& b)
{
    const cPointR ua = (a.P2 - a.P1).Vers();
    const cPointR ub = (b.P2 - b.P1).Vers();
    return std::fabs(ua * ub - 1.0) <= 1e-9 && (a > b.P1) && (a > b.P2);
}

int cPoligono::SegmentoContorno(cPointR p1, cPointR p2) const
{
    int v1 = 0;
    int v2 = 0;
    const int k1 = PuntoLato(p1, v1);
    const int k2 = PuntoLato(p2, v2);
    if (k1 < 0 || k2 < 0)
        return -1;
    if (k1 == k2)
        return k1;
    const int n = NPoint();
    if (v1 && v2 && (std::abs(k1 - k2) == 1 || std::abs(k1 - k2) == n - 1))
        return k1;
    cPoligono c(*this);
    c.EliminaPuntiLati(0, nullptr);
    const cSegmento s(p1, p2);
    for (int i = 0; i < c.NPoint(); ++i)
        if (ContieneSegmento(c.Lato(i), s))
            return i;
    return -1;
}

int cPoligono::SegContorno(cPointR p1, cPointR p2) const
{
    return SegmentoContorno(p1, p2) >= 0 ? 1 : 0;
}

int cPoligono::SegContornoP(const cSegmento& s, int* lato) const
{
    if (lato != nullptr)
        *lato = -1;
    cPoligono c(*this);
    c.EliminaPuntiLati(0, nullptr);
    for (int i = 0; i < c.NPoint(); ++i) {
        const cSegmento l = c.Lato(i);
        if (!l.Allineato(s))
            continue;
        if ((l > s.P1) || (l > s.P2) || (s > l.P1) || (s > l.P2)) {
            if (lato != nullptr)
                *lato = i;
            return 1;
        }
    }
    return 0;
}

std::vector<int> cPoligono::LatiContenuti(const cSegmento& s, int& n) const
{
    std::vector<int> r(punti.size(), 0);
    n = 0;
    for (int i = 0; i < NPoint(); ++i)
        if ((s > punti[static_cast<size_t>(i)]) && (s > Succ(i)))
            r[static_cast<size_t>(n++)] = i;
    return r;
}

// ================================================================ position codes

int cPoligono::PosToSegmento(const cSegmento& s, int& nSu, std::vector<int>* indici) const
{
    const int n = NPoint();
    int fuori = 0;
    int su = 0;
    int pos = 0;
    int neg = 0;
    std::vector<int> suIdx;
    for (int k = 0; k < n; ++k) {
        const cPointR& v = punti[static_cast<size_t>(k)];
        if (!s.XCont(v)) {
            ++fuori;
            continue;
        }
        const double o = s || v;
        if (std::fabs(o) < kSuRetta) {
            suIdx.push_back(k);
            ++su;
        } else if (o > 0.0) {
            ++pos;
        } else {
            ++neg;
        }
    }
    nSu = su;
    if (indici != nullptr) {
        indici->assign(static_cast<size_t>(n), 0);
        for (size_t i = 0; i < suIdx.size(); ++i)
            (*indici)[i] = suIdx[i];
    }
    const bool attraversa = n >= 4 && su >= 2 &&
                            LatoEsiste(punti[static_cast<size_t>(suIdx[0])],
                                       punti[static_cast<size_t>(suIdx[1])], -1) == -1;
    if (fuori == n)
        return 0;
    if (attraversa)
        return 13;
    if (su == 1 && pos == 0 && neg == 0)
        return 3;
    if (su > 0 && neg > 0 && pos == 0)
        return 2;
    if (su > 0 && pos > 0 && neg == 0)
        return 1;
    if (pos > 0 && neg > 0)
        return 13;
    if (neg == n)
        return 12;
    if (pos == n)
        return 11;
    return -1;
}

int cPoligono::PosToSegmentoNV(const cSegmento& s, int* nSu, std::vector<int>* indici) const
{
    const int n = NPoint();
    if (indici != nullptr)
        indici->assign(static_cast<size_t>(n), 0);
    int suSegmento = 0;
    for (const cPointR& v : punti)
        if (s > v)
            ++suSegmento;
    const double L = s.Norm();
    int fuori = 0, inizio = 0, fine = 0, su = 0, suFuori = 0;
    int posIn = 0, negIn = 0, posOut = 0, negOut = 0;
    for (int k = 0; k < n; ++k) {
        const cPointR& v = punti[static_cast<size_t>(k)];
        const cPointR uw = s | v;
        const bool inSpan = s.XCont(v) != 0;
        if (inSpan) {
            if (std::fabs(uw.x) < kSuRetta)
                ++inizio;
            else if (std::fabs(L - uw.x) < kSuRetta)
                ++fine;
        }
        if (std::fabs(uw.y) < kSuRetta) {
            if (inSpan) {
                if (indici != nullptr)
                    (*indici)[static_cast<size_t>(su)] = k;
                ++su;
            } else {
                ++suFuori;
            }
        } else if (inSpan) {
            ++(uw.y > 0.0 ? posIn : negIn);
        } else {
            ++(uw.y > 0.0 ? posOut : negOut);
        }
        if (!inSpan)
            ++fuori;
    }
    if (nSu != nullptr)
        *nSu = su;
    if (su == 0 && indici != nullptr)
        indici->clear();

    const int pos = posIn + posOut;
    const int neg = negIn + negOut;
    if (fuori == n)
        return 0;
    if (pos == n)
        return posOut == 0 ? 11 : 51;
    if (neg == n)
        return negOut == 0 ? 12 : 52;
    int code;
    if (su == 1 && posIn == 0 && negIn == 0)
        code = 3;
    else if (su > 0 && negIn > 0 && posIn == 0)
        code = 2;
    else if (su > 0 && posIn > 0 && negIn == 0)
        code = 1;
    else if (pos > 0 && neg > 0 && suSegmento > 0)
        code = 35;
    else
        code = -1;
    if (su >= 2) {
        if (su + negIn + negOut == n)
            code = 14;
        else if (su + posIn + posOut == n)
            code = 15;
        if (code == 14 || code == 15 || code == 35)
            return code;
    }
    if (su >= 1) {
        if (su + suFuori + neg == n)
            code = 4;
        else if (su + suFuori + pos == n)
            code = 5;
        if (code == 35)
            return code;
    }
    if (su != 1)
        return code;
    if (inizio + fuori != n && fine + fuori != n)
        return code;
    if (neg == 0 && pos > 0)
        code = 21;
    else if (neg > 0 && pos == 0)
        code = 22;
    else if (neg > 0 && pos > 0)
        code = 23;
    if ((code == 21 || code == 22 || code == 23) && fine + fuori == n)
        code += 10;
    return code;
}

int cPoligono::PossibileIntersezione(const cSegmento& s) const
{
    switch (PosToSegmentoNV(s, nullptr, nullptr)) {
    case 14:
    case 15:
        return 2;
    case 0:
    case 4:
    case 5:
    case 11:
    case 12:
    case 21:
    case 22:
    case 23:
    case 31:
    case 32:
    case 33:
    case 51:
    case 52:
        return 0;
    default:
        return 1;
    }
}

int cPoligono::IntersezioneSpigolo(const cPoligono& o, int k, cSegmento& s) const
{
    s = cSegmento(cPointR(), cPointR());
    const int n = NPoint();
    const int m = o.NPoint();
    if (n == 0 || k < 0 || k >= n)
        return 0;
    const cPointR& V = punti[static_cast<size_t>(k)];
    int conta1 = 0;
    int conta2 = 0;
    double best = -1e20;
    const cPointR dopo = Succ(k);
    for (int j = 0; j < m; ++j) {
        cPointR x;
        if (IntersezioneSegmenti(V, dopo, o[j], o.Succ(j), &x) == 3 && (x - V).Norm() > best) {
            best = (x - V).Norm();
            s.P2 = x;
            ++conta1;
        }
    }
    best = -1e20;
    const cPointR prima = Prec(k);
    for (int j = 0; j < m; ++j) {
        cPointR x;
        if (IntersezioneSegmenti(prima, V, o[j], o.Succ(j), &x) == 3 && (x - V).Norm() > best) {
            best = (x - V).Norm();
            s.P1 = x;
            ++conta2;
        }
    }
    return conta1 == 2 && conta2 == 2 ? 1 : 0;
}
