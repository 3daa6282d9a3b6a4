// cPoligono: point containment, crossings with segments, lines and polygons, chords.

#include "polygons/U_Poligono.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_TVSRegionR.h"
#include "geometry/U_Vettori.h"
#include "polygons/U_Polilinea.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The point-in-region object over its own copy of the vertices: it stays valid while the
// polygon's vertices are bitwise the same as the copy.
struct cPoligono::CacheRegione {
    std::vector<cPointR> copia;
    TVSRegionR regione;

    explicit CacheRegione(const std::vector<cPointR>& p)
        : copia(p), regione(copia.data(), static_cast<int>(copia.size()))
    {
    }
    CacheRegione(const CacheRegione&) = delete;
    CacheRegione& operator=(const CacheRegione&) = delete;

    bool Uguale(const std::vector<cPointR>& p) const
    {
        return p.size() == copia.size() &&
               (p.empty() || std::memcmp(p.data(), copia.data(), p.size() * sizeof(cPointR)) == 0);
    }
};

const cPoligono::CacheRegione& cPoligono::Regione() const
{
    // The vertices can change through operator[] and Data() without the polygon knowing, so the
    // copy is compared at every use: a linear pass, against the quadratic convexity check that a
    // new region pays.
    if (!cache || !cache->Uguale(punti))
        cache = std::make_shared<const CacheRegione>(punti);
    return *cache;
}

namespace {

// A coordinate at 1/1000 (roundint's rounding), in double so that no coordinate overflows.
double Millesimi(double v)
{
    return doubleround(v * 1000.0);
}

constexpr double kDoppio = 1e-5;   // crossings closer than this are one crossing

cPointR PuntoMedio(const cPointR& a, const cPointR& b)
{
    return (a + b) * 0.5;
}

// Merges points closer than 1e-5 (the later one of a pair survives).
void UnisciDoppi(std::vector<cPointR>& p)
{
    if (p.size() < 2)
        return;
    const int m = EliminaTerminiUguali(p.data(), static_cast<int>(p.size()), nullptr);
    p.resize(static_cast<size_t>(m));
}

} // namespace

// ================================================================ containment

int cPoligono::Contiene(cPointR p, int bordo, int* suBordo) const
{
    if (punti.empty())
        return 0;
    return Regione().regione.Contiene(p, bordo, suBordo) ? 1 : 0;
}

int cPoligono::ContieneSeg(cPointR p1, cPointR p2) const
{
    int n = 0;
    Corde(p1, p2, n, 0);
    return n > 0 ? 1 : 0;
}

int cPoligono::Contiene(const cSegmento& s) const
{
    return ContieneSeg(s.P1, s.P2);
}

int cPoligono::operator<=(const cPoligono& o) const
{
    for (const cPointR& v : punti)
        if (!o.Contiene(v, 1, nullptr))
            return 0;
    return 1;
}

int cPoligono::operator<(const cPoligono& o) const
{
    std::vector<cPointR> x;
    IntersezionePoligoni(o, &x, 0);
    UnisciDoppi(x);
    if (x.size() >= 2)
        return 0;
    return *this <= o;
}

namespace {

// Every crossing (code 3) of a side of a with a side of b, each outline without its last
// `aperti` sides, in order (sides of a outer); stops when fine(x) returns true.
template <class Fine>
bool PerOgniIncrocio(const cPoligono& a, const cPoligono& b, int aperti, Fine fine)
{
    const int n = a.NPoint();
    const int m = b.NPoint();
    for (int i = 0; i < n - aperti; ++i) {
        const cPointR& p = a[i];
        const cPointR& q = a[aperti == 0 ? (i + 1) % n : i + 1];
        for (int k = 0; k < m - aperti; ++k) {
            cPointR x;
            if (IntersezioneSegmenti(p, q, b[k], b[aperti == 0 ? (k + 1) % m : k + 1], &x) == 3 &&
                fine(x))
                return true;
        }
    }
    return false;
}

} // namespace

int cPoligono::IntersezionePoligoni(const cPoligono& o, std::vector<cPointR>* out, int aperti) const
{
    int conta = 0;
    PerOgniIncrocio(*this, o, aperti, [&](const cPointR& x) {
        ++conta;
        if (out != nullptr)
            out->push_back(x);
        return false;
    });
    return conta;
}

int cPoligono::IntersezioneSeg(const cPoligono& o, int aperti, int tutti) const
{
    return PerOgniIncrocio(*this, o, aperti, [&](const cPointR& x) {
        return tutti != 0 || (PuntoEsiste(x) < 0 && o.PuntoEsiste(x) < 0);
    }) ? 1 : 0;
}

int cPoligono::IntersezionePoli(const cPolilinea& pl, int aperti) const
{
    const int n = NPoint();
    const int m = pl.NPoint();
    if (m < 2)
        return 0;
    const cPointR* q = pl.Data();
    for (int i = 0; i < n - aperti; ++i) {
        const cPointR& a = punti[static_cast<size_t>(i)];
        const cPointR& b = punti[static_cast<size_t>(aperti == 0 ? (i + 1) % n : i + 1)];
        for (int k = 0; k + 1 < m; ++k) {
            cPointR x;
            if (IntersezioneSegmenti(a, b, q[k], q[k + 1], &x) == 3)
                return 1;
        }
    }
    return 0;
}

int CheckPuntiEstremi(const cSegmento& a, const cSegmento& b, int stretto, int modo)
{
    cPointR a0 = a.P1;
    cPointR a1 = a.P2;
    cPointR b0 = b.P1;
    cPointR b1 = b.P2;
    if (modo == 0 || stretto != 0) {
        for (cPointR* p : {&a0, &a1, &b0, &b1}) {
            p->x = Millesimi(p->x);
            p->y = Millesimi(p->y);
        }
    }
    bool sovrapposti;
    if (modo != 0)
        sovrapposti = a1.x > b0.x && b1.x > a0.x && a1.y > b0.y && b1.y > a0.y;
    else
        sovrapposti = a1.x >= b0.x && b1.x >= a0.x && a1.y >= b0.y && b1.y >= a0.y;
    return sovrapposti ? 0 : 1;
}

int cPoligono::Esterni(const cPoligono& o, int modo) const
{
    if (CheckPuntiEstremi(Estremi(), o.Estremi(), 1, modo))
        return 1;
    if (IntersezionePoligoni(o, nullptr, 0) > 0)
        return 0;
    for (const cPointR& v : punti)
        if (o.Contiene(v, 1, nullptr))
            return 0;
    for (const cPointR& v : o.punti)
        if (Contiene(v, 1, nullptr))
            return 0;
    return 1;
}

// ================================================================ crossings

int cPoligono::Intersezione(cPointR p1, cPointR p2, std::vector<cPointR>& out, int aperti) const
{
    out.clear();
    const int n = NPoint();
    for (int i = 0; i < n - aperti; ++i) {
        const cPointR& a = punti[static_cast<size_t>(i)];
        const cPointR& b = punti[static_cast<size_t>(aperti == 0 ? (i + 1) % n : i + 1)];
        if ((a - p2).Norm() < kDoppio || (a - p1).Norm() < kDoppio) {
            out.push_back(a);
        } else {
            cPointR x;
            if (IntersezioneSegmenti(p1, p2, a, b, &x) == 3)
                out.push_back(x);
        }
    }
    if (out.size() >= 2) {
        const int perY = std::fabs(p2.x - p1.x) >= std::fabs(p2.y - p1.y) ? 0 : 1;
        OrdinaPuntiXY(out.data(), static_cast<int>(out.size()), perY);
    }
    UnisciDoppi(out);
    if (out.size() >= 2 && (out[1] - out[0]).Vers() * (p2 - p1).Vers() < 0.0)
        std::reverse(out.begin(), out.end());
    return static_cast<int>(out.size());
}

LPointR cPoligono::IntersezioneRetta(cPointR p1, cPointR p2, int modo) const
{
    LPointR r;
    const int n = NPoint();
    for (int i = 0; i < n; ++i) {
        const cPointR& a = punti[static_cast<size_t>(i)];
        const cPointR& b = punti[static_cast<size_t>((i + 1) % n)];
        if ((a - p2).Norm() < kDoppio || (a - p1).Norm() < kDoppio) {
            r.Add(a);
        } else {
            cPointR x;
            const int d = IntersezioneSegmenti(p1, p2, a, b, &x);
            if (modo == 0 ? d != 0 : (d == modo || d == 3))
                r.Add(x);
        }
    }
    if (r.count != 1)
        r.OrdinaPuntiDir((p2 - p1).Vers());
    return r;
}

LPointR cPoligono::GetIntersezioneSegmenti(cPointR p1, cPointR p2, int modo, int estremi) const
{
    LPointR r;
    const int n = NPoint();
    for (int i = 0; i < n; ++i) {
        cPointR x;
        const int d = IntersezioneSegmenti(p1, p2, punti[static_cast<size_t>(i)],
                                           punti[static_cast<size_t>((i + 1) % n)], &x);
        if (d != 0 && (d == 3 || d == modo))
            r.Add(x);
    }
    if (!estremi) {
        r.DelPoint(p1);
        r.DelPoint(p2);
    }
    if (r.count > 1)
        r.OrdinaPuntiDir((p2 - p1).Vers());
    return r;
}

void cPoligono::ProlungaEstremiSegmento(cPointR& p1, cPointR& p2) const
{
    cPointR L;
    cPointR U;
    const cPointR D = Dim(&L, &U);
    const cPointR u = (p2 - p1).Vers();
    double b = D.Norm();
    b = rmax(b, (U - p1).Norm());
    b = rmax(b, (U - p2).Norm());
    b = rmax(b, (L - p1).Norm());
    b = rmax(b, (L - p2).Norm());
    b *= 2.0;
    p1 -= u * b;
    p2 += u * b;
}

int cPoligono::Limiti(cPointR p1, cPointR p2, cPointR& primo, cPointR& ultimo) const
{
    const double diag = Dim().Norm();
    const cPointR u = (p2 - p1).Vers();
    const cPointR a = p1 - u * (100.0 * diag);
    const cPointR b = p2 + u * (100.0 * diag);
    std::vector<cPointR> x;
    const int n = Intersezione(a, b, x, 0);
    if (n >= 1) {
        primo = x.front();
        ultimo = x.back();
    }
    return n;
}

int cPoligono::Limiti(int orizzontale, double v, double& lo, double& hi) const
{
    const cPointR a = orizzontale ? cPointR(0.0, v) : cPointR(v, 0.0);
    const cPointR b = orizzontale ? cPointR(1.0, v) : cPointR(v, 1.0);
    cPointR p;
    cPointR q;
    const int n = Limiti(a, b, p, q);
    if (n < 2)
        return 0;
    lo = orizzontale ? p.x : p.y;
    hi = orizzontale ? q.x : q.y;
    return n;
}

cPoligono cPoligono::AddProiezioneVertici(double a) const
{
    cPoligono r(*this);
    const cPointR dir(std::cos(a), std::sin(a));
    for (const cPointR& v : punti) {
        cPointR p;
        cPointR q;
        if (Limiti(v, v + dir, p, q) >= 2) {
            r.AddPointLato(p, nullptr, nullptr, 0);
            r.AddPointLato(q, nullptr, nullptr, 0);
        }
    }
    return r;
}

// ================================================================ chords

std::vector<cSegmento> cPoligono::Corde(cPointR p1, cPointR p2, int& n, int prolunga) const
{
    std::vector<cSegmento> corde;
    n = 0;
    if (prolunga)
        ProlungaEstremiSegmento(p1, p2);
    std::vector<cPointR> x;
    Intersezione(p1, p2, x, 0);
    if (!prolunga) {
        bool aggiunti = false;
        if (Contiene(p1, 1, nullptr)) {
            x.insert(x.begin(), p1);
            aggiunti = true;
        }
        if (Contiene(p2, 1, nullptr)) {
            x.push_back(p2);
            aggiunti = true;
        }
        if (aggiunti)
            UnisciDoppi(x);
    }
    for (size_t k = 0; k + 1 < x.size(); ++k)
        if (Contiene(PuntoMedio(x[k], x[k + 1]), 1, nullptr))
            corde.emplace_back(x[k], x[k + 1]);
    n = static_cast<int>(corde.size());
    return corde;
}

std::vector<cSegmento> cPoligono::Corde(const cSegmento& s, int& n, int prolunga) const
{
    return Corde(s.P1, s.P2, n, prolunga);
}

LPointR cPoligono::PmCorde(const cSegmento& s, int prolunga) const
{
    int n = 0;
    const std::vector<cSegmento> corde = Corde(s.P1, s.P2, n, prolunga);
    LPointR r;
    for (const cSegmento& c : corde)
        r.Add(PuntoMedio(c.P1, c.P2));
    return r;
}

std::vector<cSegmento> cPoligono::CordeEsterne(cPointR p1, cPointR p2, int& n) const
{
    std::vector<cSegmento> pezzi;
    std::vector<cPointR> x;
    Intersezione(p1, p2, x, 0);
    x.insert(x.begin(), p1);
    x.push_back(p2);
    OrdinaPuntiDir(x.data(), static_cast<int>(x.size()), (p2 - p1).Vers());
    UnisciDoppi(x);
    for (size_t k = 0; k + 1 < x.size(); ++k)
        if (!Contiene(PuntoMedio(x[k], x[k + 1]), 1, nullptr))
            pezzi.emplace_back(x[k], x[k + 1]);
    n = static_cast<int>(pezzi.size());
    return pezzi;
}

int cPoligono::GetCorda(cPointR p1, cPointR p2, cPointR p, cSegmento& corda, int modo) const
{
    int n = 0;
    std::vector<cSegmento> corde = Corde(p1, p2, n, 1);
    if (n == 0)
        return 0;
    if (modo == 0 || n == 1) {
        for (cSegmento& c : corde) {
            if (c > p) {
                corda = c;
                return 1;
            }
            if (modo != 0)
                break;
        }
        return 0;
    }
    for (cSegmento& c : corde) {
        if (!(c > p))
            continue;
        const bool interno = c >> p;
        const bool parte = modo == 1 && (c.P1 && p1);
        const bool arriva = modo == 2 && (c.P2 && p1);
        if (interno || parte || arriva) {
            corda = c;
            return 1;
        }
    }
    return 0;
}

int cPoligono::GetCorda(cPointR p1, cPointR p2, double ext, double rientro, cSegmento& corda,
                        int& inizioSuBordo, int& fineSuBordo, double& primaDiP1, double& oltreP2) const
{
    corda = cSegmento(p1, p2);
    const cSegmento dato = corda;
    inizioSuBordo = 0;
    fineSuBordo = 0;
    primaDiP1 = 0.0;
    oltreP2 = 0.0;
    corda.Prolunga(ext, ext);
    int n = 0;
    const std::vector<cSegmento> corde = Corde(corda.P1, corda.P2, n, 0);
    if (n == 0)
        return 0;
    const cSegmento* trovata = nullptr;
    for (const cSegmento& c : corde)
        if (ContieneSegmento(c, dato)) {
            trovata = &c;
            break;
        }
    if (trovata == nullptr)
        return 0;
    corda = *trovata;
    const cPointR u = (corda.P2 - corda.P1).Vers();
    int vertice = 0;
    if (PuntoLato(corda.P1, vertice) >= 0) {
        corda.P1 += u * rientro;
        inizioSuBordo = 1;
    }
    if (PuntoLato(corda.P2, vertice) >= 0) {
        corda.P2 -= u * rientro;
        fineSuBordo = 1;
    }
    const cPointR w = (p2 - p1).Vers();
    primaDiP1 = (p1 - corda.P1) * w;
    oltreP2 = (corda.P2 - p2) * w;
    return 1;
}

std::vector<int> cPoligono::Incidenze(const LPointR& l, int extra) const
{
    std::vector<int> r(punti.size() + static_cast<size_t>(extra > 0 ? extra : 0), -1);
    for (size_t i = 0; i < punti.size(); ++i)
        r[i] = l.PuntoEsiste(punti[i], 0.0);
    return r;
}
