#include "triangulation/U_MeshDelaunay.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_TVSRegionR.h"
#include "geometry/U_Vettori.h"
#include "platform/U_Memoria.h"
#include "triangulation/U_PredicatiEsatti.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

// Insertions between two calls of the progress callback.
constexpr int kPassoAvanzamento = 1024;

// Circle through A, B, C as the intersection of two perpendicular bisectors; false (outputs
// untouched) when it does not exist.
bool Circonferenza(cPointR A, cPointR B, cPointR C, cPointR& centro, double& r)
{
    const cPointR u = B - A;
    const cPointR v = C - B;
    if (std::fabs(u.y) < 1e-10 && std::fabs(v.y) < 1e-10)
        return false;
    const cPointR M1 = (A + B) * 0.5;
    const cPointR M2 = (B + C) * 0.5;
    cPointR c;
    if (std::fabs(u.y) < 1e-10) {
        c.x = M1.x;
        c.y = M2.y - (M1.x - M2.x) * (v.x / v.y);
    } else {
        const double s1 = -u.x / u.y;
        if (std::fabs(v.y) < 1e-10) {
            c.x = M2.x;
            c.y = s1 * (M2.x - M1.x) + M1.y;
        } else {
            const double s2 = -v.x / v.y;
            if (std::fabs(s1 - s2) <= 1e-10)
                return false;
            c.x = (s1 * M1.x - s2 * M2.x + M2.y - M1.y) / (s1 - s2);
            c.y = s1 * (c.x - M1.x) + M1.y;
        }
    }
    centro = c;
    r = (c - B).Norm();
    return true;
}

bool DentroCerchio(cPointR P, cPointR centro, double r, int strict)
{
    const double d = (P - centro).Norm();
    if (strict)
        return d < r;
    const double diff = d - r;
    if (diff > 10.0)
        return false;
    if (diff < -10.0)
        return true;
    return roundint(diff, 1e5) <= 0;
}

// Position along a Hilbert curve of order 16 of the cell (x, y), 0 <= x, y < 65536.
uint32_t IndiceHilbert(uint32_t x, uint32_t y)
{
    uint32_t d = 0;
    for (uint32_t s = 1u << 15; s > 0; s >>= 1) {
        const uint32_t rx = (x & s) ? 1u : 0u;
        const uint32_t ry = (y & s) ? 1u : 0u;
        d += s * s * ((3u * rx) ^ ry);
        // Bring the quadrant to the curve's standard orientation.
        if (ry == 0) {
            if (rx == 1) {
                x = s - 1 - (x & (s - 1));
                y = s - 1 - (y & (s - 1));
            }
            std::swap(x, y);
        }
        x &= s - 1;
        y &= s - 1;
    }
    return d;
}

// Puts the vertex of highest index last, keeping the counter-clockwise turn.
TRIANGLE Ruotato(int32_t a, int32_t b, int32_t c)
{
    TRIANGLE t;
    if (a > b && a > c) {
        t.p1 = b;
        t.p2 = c;
        t.p3 = a;
    } else if (b > a && b > c) {
        t.p1 = c;
        t.p2 = a;
        t.p3 = b;
    } else {
        t.p1 = a;
        t.p2 = b;
        t.p3 = c;
    }
    return t;
}

// Scales of the enclosing triangle: the first build, the growth between builds, the largest
// (the exact predicates stay far from overflow with coordinates up to 1e60 times the extent).
constexpr double kScalaIniziale = 20.0;
constexpr double kFattoreScala = 1e6;
constexpr double kScalaMassima = 1e60;

// Bound on the work of CompletaScafo (boundary edges times candidate points) beyond which a
// new build with the corners further out is cheaper.
constexpr double kLavoroCompletamento = 5e7;

// Fills the part of the hull beyond the triangles kept: bordo holds their outline edges (the
// triangles on the left), candidati every point that can be a corner of a missing triangle.
// Each open edge gets on its right the Delaunay triangle of the points: the apex on that side
// whose circle holds none of the others (ties broken by rank, as in the build); the new edges
// are open in turn until they meet an edge open the other way. An edge with no point on its
// right is a side of the hull.
void CompletaScafo(const cPointR* P, const std::vector<std::pair<int32_t, int32_t>>& bordo,
                   const std::vector<int32_t>& candidati, VettoreGrande<TRIANGLE>& triangoli)
{
    std::set<std::pair<int32_t, int32_t>> aperti(bordo.begin(), bordo.end());
    std::vector<std::pair<int32_t, int32_t>> coda(bordo.begin(), bordo.end());
    const auto apri = [&](int32_t x, int32_t y) {
        if (aperti.erase({y, x}) == 0) {
            aperti.insert({x, y});
            coda.emplace_back(x, y);
        }
    };
    while (!coda.empty()) {
        const auto [a, b] = coda.back();
        coda.pop_back();
        if (aperti.erase({a, b}) == 0)
            continue;
        int32_t r = -1;
        for (const int32_t c : candidati) {
            if (c == a || c == b || Orientamento(P[a], P[b], P[c]) >= 0)
                continue;
            if (r < 0 || InCerchioRango(P[b], P[a], P[r], P[c], b, a, r, c) > 0)
                r = c;
        }
        if (r < 0)
            continue;
        triangoli.push_back(Ruotato(b, a, r));
        apri(a, r);
        apri(r, b);
    }
}

} // namespace

MeshDelaunay::MeshDelaunay(int n, cPointR* punti, int nRegioni, const TVSRegionR* regioni,
                           double dimElemento, int sortXY, int strict, const Avanzamento* avanzamento,
                           Metodo metodo)
    : punti_(punti), n_(n > 0 ? n : 0), dimElemento_(dimElemento)
{
    if (n_ == 0 || punti_ == nullptr)
        return;
    if (sortXY)
        OrdinaPuntiXY(punti_, n_, 0);
    cPointR pmin, pmax;
    double w = 0.0, h = 0.0;
    EstremiVett(n_, punti_, &pmin, &pmax, &w, &h);
    const cPointR M = (pmin + pmax) * 0.5;
    const double D = std::max(w, h);
    // The enclosing triangle at scale s: its corners s * D from the centre of the points.
    const auto angoli = [&](double s) {
        punti_[n_] = cPointR(M.x - s * D, M.y - D);
        punti_[n_ + 1] = cPointR(M.x, M.y + s * D);
        punti_[n_ + 2] = cPointR(M.x + s * D, M.y - D);
    };
    angoli(kScalaIniziale);
    if (n_ < 3 || !(D > 0.0) || !std::isfinite(D))
        return;
    // A thin triangle on the hull can have a circle wide enough to hold a corner, and is then
    // lost with the corner's triangles. The fast build fills such gaps from the triangles it
    // kept (whose order it leaves as it is); should the hull still not be covered, the build is
    // made again with the corners further out. Where nothing was lost the first build stands as
    // it is. (The plain build, in double arithmetic, cannot take far corners: it keeps the
    // first enclosing triangle.)
    for (double scala = kScalaIniziale;; scala *= kFattoreScala) {
        angoli(scala);
        VettoreGrande<TRIANGLE>().swap(triangoli_);
        bool coperto = true;
        if (metodo == Metodo::Semplice)
            Semplice(strict, avanzamento);
        else
            coperto = Veloce(avanzamento);
        if (interrotta_) {
            VettoreGrande<TRIANGLE>().swap(triangoli_);
            return;
        }
        if (coperto || scala * kFattoreScala > kScalaMassima)
            break;
    }
    if (nRegioni != 0)
        RimuoviTriangoliEsterni(nRegioni, regioni);
}

bool MeshDelaunay::Veloce(const Avanzamento* avanzamento)
{
    const int32_t n = n_;
    const cPointR* P = punti_;

    // Insertion order: along a Hilbert curve over the points' bounding box.
    VettoreGrande<int32_t> ordine(static_cast<size_t>(n));
    {
        cPointR pmin, pmax;
        EstremiVett(n, P, &pmin, &pmax);
        const double sx = pmax.x > pmin.x ? 65535.0 / (pmax.x - pmin.x) : 0.0;
        const double sy = pmax.y > pmin.y ? 65535.0 / (pmax.y - pmin.y) : 0.0;
        VettoreGrande<std::pair<uint32_t, int32_t>> chiavi(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            const auto hx = static_cast<uint32_t>(std::clamp((P[i].x - pmin.x) * sx, 0.0, 65535.0));
            const auto hy = static_cast<uint32_t>(std::clamp((P[i].y - pmin.y) * sy, 0.0, 65535.0));
            chiavi[static_cast<size_t>(i)] = {IndiceHilbert(hx, hy), i};
        }
        std::sort(chiavi.begin(), chiavi.end());
        for (int32_t i = 0; i < n; ++i)
            ordine[static_cast<size_t>(i)] = chiavi[static_cast<size_t>(i)].second;
    }

    // Triangle t: vertices v counter-clockwise, a[k] the triangle across the edge from vertex k
    // to vertex k+1 (-1 on the enclosing triangle's outline); v[0] = -1 marks a free slot.
    // stato is 2s while in the cavity of insertion s and 2s + 1 once tested outside it.
    struct Tr {
        int32_t v[3];
        int32_t a[3];
        uint32_t stato;
    };
    VettoreGrande<Tr> T;
    T.reserve(2 * static_cast<size_t>(n) + 16);
    std::vector<int32_t> liberi;
    auto nuovo = [&]() -> int32_t {
        if (!liberi.empty()) {
            const int32_t t = liberi.back();
            liberi.pop_back();
            return t;
        }
        T.push_back(Tr{{0, 0, 0}, {-1, -1, -1}, 0});
        return static_cast<int32_t>(T.size() - 1);
    };
    T.push_back(Tr{{n, n + 2, n + 1}, {-1, -1, -1}, 0});

    struct Lato {
        int32_t a, b;     // the cavity's boundary edge, counter-clockwise around the cavity
        int32_t fuori;    // the triangle beyond it (-1: none)
        int32_t latoFuori;
    };
    std::vector<int32_t> cavita;
    std::vector<Lato> bordo;
    VettoreGrande<int32_t> inizio(static_cast<size_t>(n) + 3, -1);   // new triangle by its first vertex
    uint32_t passo = 0;
    int32_t ultimo = 0;
    std::vector<int32_t> copie;

    for (int32_t k = 0; k < n; ++k) {
        if (avanzamento != nullptr && *avanzamento && k % kPassoAvanzamento == 0 && (*avanzamento)(k, n)) {
            interrotta_ = true;
            return true;
        }
        const int32_t i = ordine[static_cast<size_t>(k)];
        const cPointR p = P[i];

        // Walk from the last new triangle towards p; p is never behind the edge just crossed.
        int32_t t = ultimo, da = -1;
        size_t passi = 0;
        for (;;) {
            const Tr& tr = T[static_cast<size_t>(t)];
            int32_t verso = -1;
            for (int e = 0; e < 3; ++e) {
                const int32_t o = tr.a[e];
                if (o == da && da >= 0)
                    continue;
                if (Orientamento(P[tr.v[e]], P[tr.v[e == 2 ? 0 : e + 1]], p) < 0) {
                    verso = o;
                    break;
                }
            }
            if (verso < 0)
                break;
            da = t;
            t = verso;
            if (++passi > T.size()) {
                // Not expected for a Delaunay mesh: search every triangle.
                for (size_t s = 0; s < T.size(); ++s) {
                    const Tr& c = T[s];
                    if (c.v[0] >= 0 && Orientamento(P[c.v[0]], P[c.v[1]], p) >= 0 &&
                        Orientamento(P[c.v[1]], P[c.v[2]], p) >= 0 && Orientamento(P[c.v[2]], P[c.v[0]], p) >= 0) {
                        t = static_cast<int32_t>(s);
                        break;
                    }
                }
                break;
            }
        }
        {
            const Tr& tr = T[static_cast<size_t>(t)];
            if (P[tr.v[0]] == p || P[tr.v[1]] == p || P[tr.v[2]] == p) {
                copie.push_back(i);
                continue;   // a copy of a point already inserted
            }
        }

        // The cavity: every triangle whose circle holds p, grown from the one that holds p.
        ++passo;
        const uint32_t dentro = 2 * passo, fuori = 2 * passo + 1;
        cavita.clear();
        bordo.clear();
        cavita.push_back(t);
        T[static_cast<size_t>(t)].stato = dentro;
        for (size_t c = 0; c < cavita.size(); ++c) {
            const int32_t ct = cavita[c];
            for (int e = 0; e < 3; ++e) {
                const Tr& tr = T[static_cast<size_t>(ct)];
                const int32_t o = tr.a[e];
                const int32_t va = tr.v[e];
                const int32_t vb = tr.v[e == 2 ? 0 : e + 1];
                int32_t lo = -1;
                if (o >= 0) {
                    Tr& to = T[static_cast<size_t>(o)];
                    if (to.stato == dentro)
                        continue;
                    if (to.stato != fuori) {
                        const int32_t x = to.v[0], y = to.v[1], z = to.v[2];
                        if (InCerchioRango(P[x], P[y], P[z], p, x, y, z, i) > 0) {
                            to.stato = dentro;
                            cavita.push_back(o);
                            continue;
                        }
                        to.stato = fuori;
                    }
                    lo = to.v[0] == vb ? 0 : (to.v[1] == vb ? 1 : 2);
                }
                bordo.push_back({va, vb, o, lo});
            }
        }

        // New triangles (a, b, p) on the boundary edges, in the cavity's slots first.
        for (size_t q = 0; q < bordo.size(); ++q) {
            const Lato& l = bordo[q];
            const int32_t nt = q < cavita.size() ? cavita[q] : nuovo();
            Tr& tr = T[static_cast<size_t>(nt)];
            tr.v[0] = l.a;
            tr.v[1] = l.b;
            tr.v[2] = i;
            tr.a[0] = l.fuori;
            if (l.fuori >= 0)
                T[static_cast<size_t>(l.fuori)].a[l.latoFuori] = nt;
            inizio[static_cast<size_t>(l.a)] = nt;
            ultimo = nt;
        }
        for (size_t q = bordo.size(); q < cavita.size(); ++q) {
            T[static_cast<size_t>(cavita[q])].v[0] = -1;
            liberi.push_back(cavita[q]);
        }
        for (const Lato& l : bordo) {
            const int32_t a = inizio[static_cast<size_t>(l.a)];
            const int32_t b = inizio[static_cast<size_t>(l.b)];
            T[static_cast<size_t>(a)].a[1] = b;
            T[static_cast<size_t>(b)].a[2] = a;
        }
    }

    VettoreGrande<int32_t>().swap(inizio);
    VettoreGrande<int32_t>().swap(ordine);
    const auto reale = [n](const Tr& tr) { return tr.v[0] >= 0 && tr.v[0] < n && tr.v[1] < n && tr.v[2] < n; };
    size_t vivi = 0;
    for (const Tr& tr : T)
        if (reale(tr))
            ++vivi;
    triangoli_.reserve(vivi);
    // 1 for a point of a triangle kept, 2 for a copy.
    std::vector<char> usato(static_cast<size_t>(n), 0);
    for (const Tr& tr : T)
        if (reale(tr)) {
            triangoli_.push_back(Ruotato(tr.v[0], tr.v[1], tr.v[2]));
            for (const int32_t v : tr.v)
                usato[static_cast<size_t>(v)] = 1;
        }
    for (const int32_t c : copie)
        usato[static_cast<size_t>(c)] = 2;
    if (triangoli_.empty()) {
        // Nothing kept: fine when the points lie on one line, a loss otherwise.
        int32_t j = 1;
        while (j < n && P[j] == P[0])
            ++j;
        for (int32_t k = j + 1; k < n; ++k)
            if (Orientamento(P[0], P[j], P[k]) != 0)
                return false;
        return true;
    }

    // The outline of the triangles kept: their edges next to a triangle of a corner, each with
    // the triangles kept on its left. They cover the hull when every point is in one of them
    // and the outline is one convex loop.
    std::vector<std::pair<int32_t, int32_t>> contorno;
    for (const Tr& tr : T) {
        if (tr.v[0] < 0 || reale(tr))
            continue;
        for (int e = 0; e < 3; ++e) {
            const int32_t o = tr.a[e];
            if (o >= 0 && reale(T[static_cast<size_t>(o)]))
                contorno.emplace_back(tr.v[e == 2 ? 0 : e + 1], tr.v[e]);
        }
    }
    VettoreGrande<Tr>().swap(T);
    bool coperto = std::find(usato.begin(), usato.end(), 0) == usato.end();
    if (coperto) {
        std::sort(contorno.begin(), contorno.end());
        const auto dopo = [&](int32_t a) -> int32_t {
            const auto it = std::lower_bound(contorno.begin(), contorno.end(), std::pair<int32_t, int32_t>(a, -1));
            if (it == contorno.end() || it->first != a || (it + 1 != contorno.end() && (it + 1)->first == a))
                return -1;   // none, or two: not one loop
            return it->second;
        };
        int32_t a = contorno.front().first, b = contorno.front().second;
        for (size_t k = 0; k < contorno.size() && coperto; ++k) {
            const int32_t c = dopo(b);
            coperto = c >= 0 && Orientamento(P[a], P[b], P[c]) >= 0 && (k + 1 < contorno.size()) == (b != contorno.front().first);
            a = b;
            b = c;
        }
    }
    if (coperto)
        return true;

    // Triangles were lost along the hull: the missing ones are built on the outline, from its
    // points and those of no triangle kept.
    std::vector<int32_t> candidati;
    for (const auto& l : contorno)
        candidati.push_back(l.first);
    for (int32_t i = 0; i < n; ++i)
        if (usato[static_cast<size_t>(i)] == 0)
            candidati.push_back(i);
    std::sort(candidati.begin(), candidati.end());
    candidati.erase(std::unique(candidati.begin(), candidati.end()), candidati.end());
    if (static_cast<double>(contorno.size()) * static_cast<double>(candidati.size()) > kLavoroCompletamento)
        return false;   // left to a build with the corners further out
    CompletaScafo(P, contorno, candidati, triangoli_);
    return true;
}

void MeshDelaunay::Semplice(int strict, const Avanzamento* avanzamento)
{
    const int32_t n = n_;
    const cPointR* P = punti_;
    VettoreGrande<TRIANGLE> T;
    std::vector<char> completo;
    T.reserve(4 * static_cast<size_t>(n));
    completo.reserve(4 * static_cast<size_t>(n));
    T.push_back(TRIANGLE{n, n + 2, n + 1, cPointR()});
    completo.push_back(0);
    std::vector<std::pair<int32_t, int32_t>> lati;
    for (int32_t i = 0; i < n; ++i) {
        if (avanzamento != nullptr && *avanzamento && i % kPassoAvanzamento == 0 && (*avanzamento)(i, n)) {
            interrotta_ = true;
            return;
        }
        const cPointR p = P[i];
        lati.clear();
        size_t j = 0;
        while (j < T.size()) {
            if (completo[j]) {
                ++j;
                continue;
            }
            cPointR centro;
            double r = 0.0;
            // A triangle without a circle (collinear corners) is neither complete nor open to p.
            if (!Circonferenza(P[T[j].p1], P[T[j].p2], P[T[j].p3], centro, r)) {
                ++j;
                continue;
            }
            if (p.x > centro.x + r)
                completo[j] = 1;
            if (DentroCerchio(p, centro, r, strict)) {
                lati.push_back({T[j].p1, T[j].p2});
                lati.push_back({T[j].p2, T[j].p3});
                lati.push_back({T[j].p3, T[j].p1});
                T[j] = T.back();
                completo[j] = completo.back();
                T.pop_back();
                completo.pop_back();
                continue;
            }
            ++j;
        }
        for (size_t a = 0; a < lati.size(); ++a)
            for (size_t b = a + 1; b < lati.size(); ++b)
                if (lati[a].first == lati[b].second && lati[a].second == lati[b].first) {
                    lati[a] = {-1, -1};
                    lati[b] = {-1, -1};
                }
        for (const auto& l : lati) {
            if (l.first < 0)
                continue;
            T.push_back(TRIANGLE{l.first, l.second, i, cPointR()});
            completo.push_back(0);
        }
    }
    size_t j = 0;
    while (j < T.size()) {
        if (T[j].p1 >= n || T[j].p2 >= n || T[j].p3 >= n) {
            T[j] = T.back();
            T.pop_back();
            continue;
        }
        ++j;
    }
    T.shrink_to_fit();
    triangoli_ = std::move(T);
}

int MeshDelaunay::CircumCircle(cPointR P, cPointR A, cPointR B, cPointR C, cPointR& centro, double& r,
                               int strict)
{
    if (!Circonferenza(A, B, C, centro, r))
        return 0;
    return DentroCerchio(P, centro, r, strict) ? 1 : 0;
}

int MeshDelaunay::RimuoviTriangoliEsterni(int nRegioni, const TVSRegionR* regioni)
{
    size_t k = 0;
    for (size_t i = 0; i < triangoli_.size(); ++i) {
        TRIANGLE t = triangoli_[i];
        const cPointR v[3] = {punti_[t.p1], punti_[t.p2], punti_[t.p3]};
        const double a = Area(v, 3, &t.centro);
        // The area-weighted centroid of a very thin triangle is lost to rounding (it can fall far
        // outside the triangle, or be left at the origin): the plain mean of the corners then.
        if (a == 0.0 || !(t.centro.x >= std::min({v[0].x, v[1].x, v[2].x}) && t.centro.x <= std::max({v[0].x, v[1].x, v[2].x}) &&
              t.centro.y >= std::min({v[0].y, v[1].y, v[2].y}) && t.centro.y <= std::max({v[0].y, v[1].y, v[2].y})))
            t.centro = (v[0] + v[1] + v[2]) / 3.0;
        if (CheckPuntoRegione(t.centro, nRegioni, regioni))
            triangoli_[k++] = t;
    }
    triangoli_.resize(k);
    return static_cast<int>(k);
}

void MeshDelaunay::Ordina(int modo)
{
    for (TRIANGLE& t : triangoli_) {
        const cPointR a = punti_[t.p1], b = punti_[t.p2], c = punti_[t.p3];
        if (modo == 2)
            t.centro = cPointR((std::min({a.x, b.x, c.x}) + std::max({a.x, b.x, c.x})) * 0.5,
                               (std::min({a.y, b.y, c.y}) + std::max({a.y, b.y, c.y})) * 0.5);
        else
            t.centro = (a + b + c) / 3.0;
    }
    std::sort(triangoli_.begin(), triangoli_.end(), [](const TRIANGLE& a, const TRIANGLE& b) {
        if (a.centro.x != b.centro.x)
            return a.centro.x < b.centro.x;
        if (a.centro.y != b.centro.y)
            return a.centro.y < b.centro.y;
        if (a.p1 != b.p1)
            return a.p1 < b.p1;
        if (a.p2 != b.p2)
            return a.p2 < b.p2;
        return a.p3 < b.p3;
    });
}

std::vector<std::array<int32_t, 3>> MeshDelaunay::GetMesh() const
{
    std::vector<std::array<int32_t, 3>> r;
    r.reserve(triangoli_.size());
    for (const TRIANGLE& t : triangoli_)
        if (t.p1 != -1)
            r.push_back({t.p1, t.p2, t.p3});
    return r;
}

int MeshDelaunay::GetTriangle(int i, cPointR* out) const
{
    const TRIANGLE& t = triangoli_[static_cast<size_t>(i)];
    out[0] = punti_[t.p1];
    out[1] = punti_[t.p2];
    out[2] = punti_[t.p3];
    return 1;
}
