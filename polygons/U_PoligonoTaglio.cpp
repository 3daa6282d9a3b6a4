// cPoligono: cutting and splitting (diagonals, triangles, a cut by a line, a segment, a
// half-plane or a polyline), spikes and outlines that run back along themselves, strips,
// quadrilaterals around the centre and the clip to a rectangle.

#include "polygons/U_Poligono.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_Rettangolo.h"
#include "polygons/U_ListaPol.h"
#include "polygons/U_Polilinea.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The signed distance from the directed line, 0 below 1e-8.
double Ordinata(cPointR a, cPointR b, cPointR p)
{
    const double d = OrdinataSulLato(a, b, p);
    return std::fabs(d) < 1e-8 ? 0.0 : d;
}

// The part of p on the left of (or on) the directed line a-b.
cPoligono ParteSinistra(const cPoligono& p, cPointR a, cPointR b)
{
    cPoligono r;
    const int n = p.NPoint();
    for (int j = 0; j < n; ++j) {
        const cPointR& pj = p[j];
        const cPointR& pk = p[(j + 1) % n];
        const double dj = Ordinata(a, b, pj);
        const double dk = Ordinata(a, b, pk);
        if (dj >= 0.0)
            r.Add(pj, 1);
        if (dj * dk < 0.0) {
            cPointR x;
            IntersezioneSegmenti(pj, pk, a, b, &x);
            r.Add(x, 1);
        }
    }
    return r;
}

} // namespace

// ================================================================ diagonals and triangles

std::vector<cPoligono> cPoligono::SubPoligono(int i, int j) const
{
    std::vector<cPoligono> r(2);
    const int n = NPoint();
    if (n == 0)
        return r;
    for (int k = i;; k = (k + 1) % n) {
        r[0].Add(punti[static_cast<size_t>(k)], 1);
        if (k == j)
            break;
    }
    for (int k = j;; k = (k + 1) % n) {
        r[1].Add(punti[static_cast<size_t>(k)], 1);
        if (k == i)
            break;
    }
    return r;
}

std::vector<cPoligono> cPoligono::Triangoli(int& n) const
{
    n = 0;
    std::vector<cPoligono> r;
    if (NPoint() < 3)
        return r;
    r.push_back(*this);
    for (size_t k = 0; k < r.size(); ++k) {
        if (r[k].NPoint() <= 3)
            continue;
        std::vector<cPoligono> parti = r[k].SubPoligono(0, 2);
        r[k] = std::move(parti[0]);
        r.push_back(std::move(parti[1]));
    }
    n = static_cast<int>(r.size());
    return r;
}

cPoligono cPoligono::DividiConcavo(cPoligono& secondo) const
{
    secondo.Delete();
    const int n = NPoint();
    int i = -1;
    for (int k = 0; k < n && i < 0; ++k)
        if (ConcavoAt(k))
            i = k;
    if (i < 0)
        return *this;
    double migliore = 1000.0;
    std::vector<cPoligono> scelta;
    for (int g = (i + 2) % n; g != i; g = (g + 1) % n) {
        std::vector<cPoligono> parti = SubPoligono(i, g);
        if (parti[0].IsConcavo() && parti[1].IsConcavo())
            continue;
        const double a0 = parti[0].Area();
        const double a1 = parti[1].Area();
        if (a0 < 1e-5 || a1 < 1e-5 || !parti[0].Check() || !parti[1].Check())
            continue;
        const double punteggio = 1.0 - rmin(a0, a1) / rmax(a0, a1);
        if (punteggio < migliore) {
            migliore = punteggio;
            scelta = std::move(parti);
        }
    }
    if (scelta.empty())
        return *this;
    secondo = std::move(scelta[1]);
    return std::move(scelta[0]);
}

// ================================================================ cuts by a line and a segment

std::vector<cPoligono> cPoligono::Taglia(cPointR p1, cPointR p2, int prolunga)
{
    int nc = 0;
    const std::vector<cSegmento> corde = Corde(p1, p2, nc, prolunga);
    if (nc == 0)
        return {};
    cSegmento corda = corde.front();
    if (nc >= 2) {
        const cSegmento taglio(p1, p2);
        for (const cSegmento& c : corde)
            if (c > taglio) {
                corda = c;
                break;
            }
    }
    AddPointLato(corda.P1, nullptr, nullptr, 0);
    AddPointLato(corda.P2, nullptr, nullptr, 0);
    const int ia = PuntoEsiste(corda.P1);
    const int ib = PuntoEsiste(corda.P2);
    if (ia < 0 || ib < 0)
        return {};
    return SubPoligono(ia, ib);
}

cPoligono cPoligono::Taglia(cPointR p1, cPointR p2, cPoligono& secondo)
{
    std::vector<cPointR> x;
    const int k = Intersezione(p1, p2, x, 0);
    if (k == 1) {
        cPoligono r(*this);
        r.AddPointLato(x.front(), nullptr, nullptr, 0);
        return r;
    }
    if (k >= 2) {
        std::vector<cPoligono> pezzi = Taglia(p1, p2, 0);
        if (pezzi.empty())
            return cPoligono();
        secondo = std::move(pezzi[1]);
        return std::move(pezzi[0]);
    }
    return cPoligono();
}

cPoligono cPoligono::Dividi(cPointR p1, cPointR p2, cPoligono* destra) const
{
    if (destra != nullptr)
        *destra = ParteSinistra(*this, p2, p1);
    return ParteSinistra(*this, p1, p2);
}

// ================================================================ cut along a polyline

ListaPol cPoligono::Dividi(LPointR& catena, int orienta, LPointR* taglio) const
{
    ListaPol r;
    cPoligono W(*this);
    const bool concavo = IsConcavo() != 0;
    // The crossings are searched along the chain; a chain of two points gets its midpoint.
    std::vector<cPointR> ricerca(catena.begin(), catena.end());
    if (ricerca.size() == 2)
        ricerca.insert(ricerca.begin() + 1, (ricerca[0] + ricerca[1]) * 0.5);
    LPointR x;
    const int n = NPoint();
    for (size_t s = 0; s + 1 < ricerca.size(); ++s) {
        for (int i = 0; i < n; ++i) {
            cPointR c;
            if (IntersezioneSegmenti(ricerca[s], ricerca[s + 1], punti[static_cast<size_t>(i)], Succ(i), &c) != 3)
                continue;
            x.AddCheck(c, 0);
            W.AddPointToLato(c, 100.0, 0, nullptr);
            if (!concavo && x.count == 2)
                break;
        }
    }
    if (x.count < 2)
        return r;
    cPointR X0 = x[0];
    cPointR X1 = x[1];
    if (orienta && catena.count >= 2 &&
        (X1 - X0).Vers() * (catena[catena.count - 1] - catena[0]).Vers() < 0.0)
        std::swap(X0, X1);
    cPolilinea L(catena);
    L.AddPointLato(X0);
    L.AddPointLato(X1);
    const int iA = L.PuntoEsiste(X0);
    const int iB = L.PuntoEsiste(X1);
    if (taglio != nullptr && iA >= 0 && iB >= 0)
        for (int k = std::min(iA, iB); k <= std::max(iA, iB); ++k)
            taglio->Add(L[k]);
    if (concavo && x.count > 2)
        return r;
    if (iA < 0 || iB < 0)
        return r;
    const int nW = W.NPoint();
    const int nL = L.NPoint();
    for (const bool avanti : {true, false}) {
        cPoligono P;
        const int i0 = W.PuntoEsiste(X0);
        if (i0 >= 0)
            P.Add(W[i0], 1);
        bool fatto = false;
        for (int passi = 0; passi < 2 * (nW + nL) && i0 >= 0; ++passi) {
            const int k = W.PuntoEsiste(P.Last());
            cPointR q = avanti ? cPointR(1e20, 1e20) : cPointR(-1e20, -1e20);
            if (k >= 0)
                q = avanti ? W.Succ(k) : W.Prec(k);
            P.Add(q, 1);
            if (q && X1) {
                const int passo = iB >= iA ? -1 : 1;
                for (int m = iB;; m += passo) {
                    if (P.PuntoEsiste(L[m]) < 0)
                        P.Add(L[m], 1);
                    if (m == iA)
                        break;
                }
                if (P.Area() < 0.0)
                    P.OrarioToAntiorario();
                r.Add(std::move(P));
                fatto = true;
                break;
            }
        }
        if (!fatto)
            r.Add(cPoligono());
    }
    return r;
}

// ================================================================ spikes and doubled sides

void cPoligono::EliminaRitorni()
{
    // Duplicate points: of a pair closer than 1e-5 the later copy stays.
    for (int i = 0; i < NPoint();) {
        bool doppio = false;
        for (int j = i + 1; j < NPoint() && !doppio; ++j)
            doppio = (punti[static_cast<size_t>(i)] - punti[static_cast<size_t>(j)]).Norm() < 1e-5;
        if (doppio)
            RimuoviVertice(i);
        else
            ++i;
    }
    if (NPoint() <= 2)
        return;
    // Spikes: the outline turning straight back at the vertex after the current one.
    for (int i = 0; i < NPoint() && NPoint() > 2; ++i) {
        const int n = NPoint();
        const int j = (i + 1) % n;
        const cPointR entra = (punti[static_cast<size_t>(j)] - punti[static_cast<size_t>(i)]).Vers();
        const cPointR esce = (punti[static_cast<size_t>((j + 1) % n)] - punti[static_cast<size_t>(j)]).Vers();
        if (entra * esce == -1.0)
            RimuoviVertice(j);
    }
}

std::unique_ptr<ListaPol> cPoligono::AggiustaRitorni() const
{
    const int n = NPoint();
    if (n < 4)
        return nullptr;
    int e = -1;
    int f = -1;
    for (int i = 0; i < n && e < 0; ++i) {
        const int k = LatoEsiste(punti[static_cast<size_t>(i)], Succ(i), i);
        if (k >= 0) {
            e = i;
            f = k;
        }
    }
    if (e < 0)
        return nullptr;
    std::vector<char> segnato(static_cast<size_t>(n), 0);
    cPoligono A;
    for (int k = (e + 1) % n;; k = (k + 1) % n) {
        const cPointR& v = punti[static_cast<size_t>(k)];
        if (A.Null() || !(v && A.Last()))
            A.Add(v, 1);
        segnato[static_cast<size_t>(k)] = 1;
        if (k == f)
            break;
    }
    cPoligono B;
    for (int k = 0; k < n; ++k) {
        if (segnato[static_cast<size_t>(k)])
            continue;
        const cPointR& v = punti[static_cast<size_t>(k)];
        if (B.Null() || !(v && B.Last()))
            B.Add(v, 1);
    }
    bool bInA = true;
    for (int k = 0; k < B.NPoint() && bInA; ++k)
        bInA = A.Contiene(B[k], 1) != 0;
    auto r = std::make_unique<ListaPol>();
    if (B.Null() || bInA) {
        r->Add(std::move(A));
        r->Add(std::move(B));
    } else {
        r->Add(std::move(B));
        r->Add(std::move(A));
    }
    return r;
}

// ================================================================ strips and quadrilaterals

cPoligono cPoligono::GetStriscia(cPointR p1, cPointR p2, double l) const
{
    cPoligono S = Dividi(p1, p2, nullptr);
    if (S.Null())
        return S;
    const cPointR u = (p2 - p1).Vers();
    const cPointR sinistra(-u.y, u.x);
    const cPointR q1 = p1 + sinistra * l;
    const cPointR q2 = p2 + sinistra * l;
    S = S.Dividi(q2, q1, nullptr);
    S.EliminaRitorni();
    if (S.NPoint() < 3)
        return cPoligono();
    return S;
}

ListaPol cPoligono::GetStrisce(int i, int j, cPointR dir) const
{
    ListaPol r;
    const int n = NPoint();
    if (n == 0)
        return r;
    std::vector<cPointR> vertici;
    for (int k = ((i % n) + n) % n;; k = (k + 1) % n) {
        vertici.push_back(punti[static_cast<size_t>(k)]);
        if (k == ((j % n) + n) % n || static_cast<int>(vertici.size()) >= n)
            break;
    }
    cPoligono R(*this);
    for (const cPointR& Q : vertici) {
        cPoligono destra;
        cPoligono sinistra = R.Dividi(Q, Q + dir, &destra);
        const double as = sinistra.Area();
        if (sinistra.NPoint() >= 3 && as >= 0.0 && std::fabs(as) > 1e-8)
            r.Add(std::move(sinistra));
        const double ad = destra.Area();
        if (destra.NPoint() < 3 || ad < 0.0 || !(std::fabs(ad) > 1e-8))
            break;
        R = std::move(destra);
    }
    return r;
}

std::vector<cPoligono> cPoligono::DividiTriangolo() const
{
    std::vector<cPoligono> r;
    const int n = NPoint();
    if (n == 0)
        return r;
    const cPointR C = MediaPunti();
    for (int i = 0; i < n; ++i) {
        const cPointR& v = punti[static_cast<size_t>(i)];
        cPoligono q;
        q.Add(v, 1);
        q.Add((v + Succ(i)) * 0.5, 1);
        q.Add(C, 1);
        q.Add((Prec(i) + v) * 0.5, 1);
        r.push_back(std::move(q));
    }
    return r;
}

cPoligono cPoligono::IntersezioneRettangolo(TVSRect* r, double areaMin) const
{
    if (r == nullptr)
        return cPoligono();
    cPoligono S = GetStriscia(r->BotL(), r->BotR(), r->Height());
    S = S.GetStriscia(r->BotR(), r->TopR(), r->Width());
    if (S.NPoint() < 3 || S.Area() < areaMin)
        return cPoligono();
    return S;
}
