// cPoligono: vertex lookups, insertion and removal, validity.

#include "polygons/U_Poligono.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"

#include <cmath>

namespace {

constexpr double kVertice = 1e-8;   // a point this close to a vertex is that vertex
constexpr double kSuLato = 1e-6;    // a point this close to a side lies on it

// The same segment in either orientation, ends within toll.
bool StessoSegmento(const cSegmento& a, const cSegmento& b, double toll)
{
    const bool diretto = (a.P1 - b.P1).Norm() < toll && (a.P2 - b.P2).Norm() < toll;
    const bool inverso = (a.P1 - b.P2).Norm() < toll && (a.P2 - b.P1).Norm() < toll;
    return diretto || inverso;
}

} // namespace

// ================================================================ lookups

int cPoligono::PuntoEsiste(cPointR p, const double* toll) const
{
    const double t = toll != nullptr ? *toll : kVertice;
    double best = 1e10;
    int k = -1;
    for (int i = 0; i < NPoint(); ++i) {
        const double d = (p - punti[static_cast<size_t>(i)]).Norm();
        if (d < t && d < best) {
            best = d;
            k = i;
        }
    }
    return k;
}

int cPoligono::EsistePunto(cPointR p, int escluso, double toll) const
{
    for (int i = 0; i < NPoint(); ++i)
        if (i != escluso && (p - punti[static_cast<size_t>(i)]).Norm() < toll)
            return i;
    return -1;
}

int cPoligono::GetPunto(cPointR p, double* dist) const
{
    double best = 1e20;
    int k = -1;
    for (int i = 0; i < NPoint(); ++i) {
        const double d = (p - punti[static_cast<size_t>(i)]).Norm();
        if (d < best) {
            best = d;
            k = i;
        }
    }
    if (dist != nullptr)
        *dist = best;
    return k;
}

cPointR cPoligono::PuntoPrec(cPointR p) const
{
    const int k = PuntoEsiste(p);
    if (k < 0)
        return cPointR(-1e20, -1e20);
    return Prec(k);
}

cPointR cPoligono::PuntoSucc(cPointR p) const
{
    const int k = PuntoEsiste(p);
    if (k < 0)
        return cPointR(1e20, 1e20);
    return Succ(k);
}

int cPoligono::GetPuntoNotevole(cPointR p, cPointR* out, const double* toll) const
{
    double best = toll != nullptr ? *toll : 1e20;
    int code = -1;
    cPointR trovato;
    const int n = NPoint();
    for (int i = 0; i < n; ++i) {
        const cPointR& v = punti[static_cast<size_t>(i)];
        const double d = (p - v).Norm();
        if (d < best) {
            best = d;
            code = i + 1;
            trovato = v;
        }
        const cPointR m = Lato(i).PMedio();
        const double dm = (p - m).Norm();
        if (dm < best) {
            best = dm;
            code = n + i + 1;
            trovato = m;
        }
    }
    cPointR g;
    Area(&g);
    if ((p - g).Norm() < best) {
        code = 0;
        trovato = g;
    }
    if (out != nullptr && code >= 0)
        *out = trovato;
    return code;
}

int cPoligono::GetLato(cPointR p, double* dist, int aperti) const
{
    const int n = NPoint();
    double best = 1e20;
    int s = -1;
    for (int i = 0; i < n - aperti; ++i) {
        const cPointR& a = punti[static_cast<size_t>(i)];
        const cPointR& b = punti[static_cast<size_t>((i + 1) % n)];
        const double L = (b - a).Norm();
        if (L == 0.0)
            continue;
        const cPointR loc = GlobaleToLocale(a, b, p);
        if (loc.x < 0.0 || loc.x > L)
            continue;
        if (std::fabs(loc.y) < best) {
            best = std::fabs(loc.y);
            s = i;
        }
    }
    if (dist != nullptr)
        *dist = best;
    return s;
}

int cPoligono::PuntoLato(cPointR p, int& vertice) const
{
    vertice = 0;
    const int n = NPoint();
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const cPointR& a = punti[static_cast<size_t>(i)];
        const cPointR& b = punti[static_cast<size_t>(j)];
        if ((p - a).Norm() < kSuLato) {
            vertice = 1;
            return i;
        }
        if ((p - b).Norm() < kSuLato) {
            vertice = 1;
            return j;
        }
        const double L = (b - a).Norm();
        if (L == 0.0)
            continue;
        const cPointR loc = GlobaleToLocale(a, b, p);
        if (loc.x >= 0.0 && loc.x <= L && std::fabs(loc.y) <= kSuLato)
            return i;
    }
    return -1;
}

int cPoligono::LatoEsiste(cPointR a, cPointR b, int escluso) const
{
    const cSegmento s(a, b);
    for (int i = 0; i < NPoint(); ++i)
        if (i != escluso && StessoSegmento(Lato(i), s, kVertice))
            return i;
    return -1;
}

int cPoligono::LatoEsiste(const cSegmento& s, int escluso) const
{
    return LatoEsiste(s.P1, s.P2, escluso);
}

int cPoligono::SegLato(cPointR p, cSegmento& s) const
{
    const int k = GetLato(p, nullptr, 0);
    if (k >= 0)
        s = Lato(k);
    return k;
}

cPointR cPoligono::ProiezioneSuLato(cPointR p) const
{
    const int k = GetLato(p, nullptr, 0);
    return k < 0 ? cPointR(1e20, 1e20) : Lato(k).Proiezione(p);
}

cPointR cPoligono::OrtoLato(int i) const
{
    return (Succ(i) - punti[static_cast<size_t>(i)]).Ortho();
}

std::vector<int> cPoligono::GetLatiVers(cPointR v, int& n) const
{
    std::vector<int> r;
    for (int i = 0; i < NPoint(); ++i) {
        const cPointR u = VersLato(i);
        if (std::fabs(std::fabs(u * v) - 1.0) <= 1e-9)
            r.push_back(i);
    }
    n = static_cast<int>(r.size());
    return r;
}

// ================================================================ validity

int cPoligono::IsValid() const
{
    return NPoint() >= 3 && Area() > 1e-8 ? 1 : 0;
}

int cPoligono::Check() const
{
    const int n = NPoint();
    for (int i = 0; i < n; ++i) {
        const int i1 = (i + 1) % n;
        for (int k = i + 1; k < n; ++k) {
            const int k1 = (k + 1) % n;
            if (i1 == k1 || i == k || i1 == k || i == k1)
                continue;
            cPointR x;
            if (IntersezioneSegmenti(punti[static_cast<size_t>(i)], punti[static_cast<size_t>(i1)],
                                     punti[static_cast<size_t>(k)], punti[static_cast<size_t>(k1)], &x) == 3)
                return 0;
        }
    }
    return 1;
}

int cPoligono::PoligonoOk() const
{
    const int valido = IsValid();
    const int semplice = Check();
    return valido && semplice ? 1 : 0;
}

int cPoligono::CheckIntersezione(cPointR a, cPointR b, int saltaEstremi) const
{
    const int n = NPoint();
    for (int i = 0; i < n; ++i) {
        const cPointR& v = punti[static_cast<size_t>(i)];
        const cPointR& w = punti[static_cast<size_t>((i + 1) % n)];
        if (saltaEstremi && (v == a || v == b || w == a || w == b))
            continue;
        cPointR x;
        if (IntersezioneSegmenti(a, b, v, w, &x) == 3)
            return 0;
    }
    return 1;
}

// ================================================================ insertion

int cPoligono::AddPoint(cPointR p, double toll)
{
    if (punti.empty())
        return Add(p, 1);
    if (toll == 0.0) {
        if (p && punti.back())
            return 0;
    } else if ((p - punti.back()).Norm() < toll || (p - punti.front()).Norm() < toll) {
        return 0;
    }
    return Add(p, 1);
}

int cPoligono::AddPointCheck(cPointR p)
{
    for (const cPointR& v : punti)
        if ((p - v).Norm() < kVertice)
            return 0;
    return Add(p, 1);
}

int cPoligono::Closed(cPointR p, double toll)
{
    if (AddPoint(p, toll) == 0) {
        if (AreaNetta(nullptr, nullptr) < 0.0)
            OrarioToAntiorario();
        return 1;
    }
    if (NPoint() < 3)
        return 0;
    if (toll >= punti.front().Dist(p, 1.0)) {
        // The point closes the outline: it is not kept, as when it falls within the tolerance.
        RimuoviVertice(NPoint() - 1);
        if (AreaNetta(nullptr, nullptr) < 0.0)
            OrarioToAntiorario();
        return 1;
    }
    if (NPoint() < 4)
        return 0;
    return Closed();
}

int cPoligono::Closed()
{
    const int n = NPoint();
    if (n < 2)
        return 0;
    const cPointR v0 = punti.front();
    const cPointR vn = punti.back();
    cSegmento primo(v0, PuntoSucc(v0));
    cSegmento ultimo(vn, PuntoPrec(vn));
    cPointR x;
    if (primo.Intersect(ultimo, &x) != 3)
        return 0;
    punti.front() = x;
    RimuoviVertice(n - 1);
    if (AreaNetta(nullptr, nullptr) < 0.0)
        OrarioToAntiorario();
    return 1;
}

int cPoligono::AddPointLato(cPointR p, int* indice, const double* toll, int aperti)
{
    if (indice != nullptr)
        *indice = -1;
    const int k = PuntoEsiste(p);
    if (k >= 0) {
        if (indice != nullptr)
            *indice = k;
        return 0;
    }
    const int s = GetLato(p, nullptr, aperti);
    if (s < 0)
        return 0;
    const int n = NPoint();
    if (toll != nullptr) {
        const double d0 = (p - punti[static_cast<size_t>(s)]).Norm();
        const double d1 = (p - punti[static_cast<size_t>((s + 1) % n)]).Norm();
        if (rmin(d0, d1) < *toll) {
            if (indice != nullptr)
                *indice = d1 > d0 ? s : (s + 1) % n;
            return 0;
        }
    }
    InserisciVertice(s + 1, p);
    if (indice != nullptr)
        *indice = s + 1;
    return NPoint();
}

int cPoligono::AddPointToLato(cPointR p, double toll, int aperti, int* indice)
{
    if (indice != nullptr)
        *indice = -1;
    const int k = PuntoEsiste(p);
    if (k >= 0) {
        if (indice != nullptr)
            *indice = k;
        return 0;
    }
    double d = 0.0;
    const int s = GetLato(p, &d, aperti);
    if (s < 0 || d > toll)
        return 0;
    const cPointR& v = punti[static_cast<size_t>(s)];
    const cPointR q = v + VersLato(s) * (p - v).Norm();
    InserisciVertice(s + 1, q);
    if (indice != nullptr)
        *indice = s + 1;
    return NPoint();
}

int cPoligono::AddPointsToLati(const LPointR& l, double toll, int aperti)
{
    for (int i = 0; i < l.count; ++i)
        AddPointToLato(l[i], toll, aperti, nullptr);
    return NPoint();
}

int cPoligono::AddPointLati(const cPoligono& o)
{
    // A copy, so that a polygon may take the points of itself.
    const std::vector<cPointR> altri = o.punti;
    int inseriti = 0;
    for (const cPointR& p : altri) {
        int vertice = 0;
        if (PuntoLato(p, vertice) >= 0 && vertice == 0 && AddPointLato(p, nullptr, nullptr, 0) > 0)
            ++inseriti;
    }
    return inseriti;
}

void cPoligono::InsertMidLato(int i)
{
    if (i < 0 || i >= NPoint())
        return;
    InserisciVertice(i + 1, PuntoMedioLato(i));
}

void cPoligono::InsertPoint(cPointR p)
{
    const int s = GetLato(p, nullptr, 0);
    if (s >= 0)
        InsertMidLato(s);
}

void cPoligono::InsertMidPoint()
{
    const int n = NPoint();
    std::vector<cPointR> nuovi;
    nuovi.reserve(2 * punti.size());
    for (int i = 0; i < n; ++i) {
        nuovi.push_back(punti[static_cast<size_t>(i)]);
        nuovi.push_back(PuntoMedioLato(i));
    }
    punti = std::move(nuovi);
    if (conDati) {
        std::vector<cDatiVertice> r(punti.size());
        for (int i = 0; i < n; ++i)
            r[static_cast<size_t>(2 * i)] = dati[static_cast<size_t>(i)];
        dati = std::move(r);
    }
}

// ================================================================ removal

int cPoligono::Delete(cPointR p)
{
    const int k = PuntoEsiste(p);
    if (k < 0)
        return 0;
    RimuoviVertice(k);
    return 1;
}

int cPoligono::DelPos(int i)
{
    if (i < 0 || i >= NPoint())
        return 0;
    RimuoviVertice(i);
    return 1;
}

int cPoligono::Clear()
{
    const int n = NPoint();
    if (n == 0)
        return 1;
    const cPointR ultimo = punti.back();
    int k = 0;
    while (k < n && (punti[static_cast<size_t>(k)] - ultimo).Norm2() >= 1e-12)
        ++k;
    if (k < n - 1) {
        punti.erase(punti.begin(), punti.begin() + k + 1);
        if (conDati)
            dati.erase(dati.begin(), dati.begin() + k + 1);
    }
    return 1;
}

int cPoligono::Pulisci()
{
    int doppi = 0;
    for (int i = 0; i < NPoint(); ++i) {
        for (int j = i + 1; j < NPoint(); ++j) {
            if (i >= NPoint())
                break;
            const cSegmento a = Lato(i);
            const cSegmento b = Lato(j);
            if (StessoSegmento(a, b, 1e-6)) {
                Delete(a.P1);
                Delete(a.P2);
                ++doppi;
            }
        }
    }
    return doppi;
}

void cPoligono::EliminaPuntiLati(int nTenuti, const cPointR* tenuti)
{
    int i = 0;
    while (i < NPoint()) {
        const int n = NPoint();
        // Fewer than three vertices make no spike and no straight run.
        if (n < 3)
            break;
        const int j = (i + 1) % n;
        const int k = (i + 2) % n;
        const cPointR& vi = punti[static_cast<size_t>(i)];
        const cPointR& vj = punti[static_cast<size_t>(j)];
        const cPointR& vk = punti[static_cast<size_t>(k)];
        const double L = (vi - vk).Norm();
        if (L < 1e-5) {
            RimuoviVertice(j);
            ++i;
            continue;
        }
        if (nTenuti > 0 && tenuti != nullptr && ::PuntoEsiste(vj, nTenuti, tenuti) >= 0) {
            ++i;
            continue;
        }
        const cPointR loc = GlobaleToLocale(vi, vk, vj);
        const double t = loc.x / L;
        if (t >= 0.0 && t <= 1.0 && loc.x >= 0.0 && std::fabs(loc.y) < 1e-6 &&
            roundint(t * 1000.0, 1.0) <= 1000)
            RimuoviVertice(j);
        else
            ++i;
    }
}

int cPoligono::EliminaPuntiCoincidenti()
{
    // Of the first pair closer than 1e-5 the earlier vertex goes; the search starts again.
    const int n0 = NPoint();
    bool tolto = true;
    while (tolto) {
        tolto = false;
        const int n = NPoint();
        for (int i = 0; i < n && !tolto; ++i)
            for (int j = i + 1; j < n; ++j)
                if ((punti[static_cast<size_t>(i)] - punti[static_cast<size_t>(j)]).Norm() < 1e-5) {
                    RimuoviVertice(i);
                    tolto = true;
                    break;
                }
    }
    return NPoint() != n0 ? 1 : 0;
}

void cPoligono::EliminaPuntiInutili()
{
    EliminaPuntiLati(0, nullptr);
    EliminaPuntiCoincidenti();
}
