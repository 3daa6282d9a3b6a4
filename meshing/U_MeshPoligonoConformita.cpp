// Conformity of the finished mesh: a node lying inside another element's side (a hanging node
// left where the convex split of a cut cell met a neighbour that was not split the same way)
// becomes a node of that element, which is then cut into triangles and convex quadrilaterals;
// a sliver left uncovered between two free sides and an outline is closed by a triangle.
#include "meshing/U_MeshPoligono.h"

#include "regions/U_Regione.h"

#include <map>
#include <set>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Boundary nodes closer than this many element sizes to the outline are put on it.
constexpr double kAllineamento = 2e-6;

double Angolo(cPointR prima, cPointR v, cPointR dopo)
{
    const cPointR a = prima - v;
    const cPointR b = dopo - v;
    return std::atan2(std::fabs(a ^ b), a * b) * 180.0 / std::numbers::pi;
}

// Smallest and largest interior angle of the polygon of points q (counter-clockwise); false when
// a corner turns clockwise or is flat within tol.
bool Angoli(const std::vector<cPointR>& q, double tol, double& minimo, double& massimo)
{
    minimo = 180.0;
    massimo = 0.0;
    const size_t n = q.size();
    for (size_t k = 0; k < n; ++k) {
        const cPointR p = q[(k + n - 1) % n], v = q[k], d = q[(k + 1) % n];
        if (((v - p) ^ (d - v)) <= tol * (v - p).Norm() * (d - v).Norm())
            return false;
        const double a = Angolo(p, v, d);
        minimo = std::min(minimo, a);
        massimo = std::max(massimo, a);
    }
    return true;
}

// No two sides of the ring of nodes cross: strictly, so that a node a hair away from a side
// it does not touch (two nodes nearly at one place) does not count as a crossing.
bool AnelloSemplice(const MeshPoligono& m, const std::vector<int>& anello)
{
    const size_t n = anello.size();
    auto lato = [](cPointR a, cPointR b, cPointR p) {
        const double c = (b - a) ^ (p - a);
        return c > 0.0 ? 1 : c < 0.0 ? -1 : 0;
    };
    for (size_t i = 0; i < n; ++i)
        for (size_t k = i + 2; k < n; ++k) {
            if ((k + 1) % n == i)
                continue;
            const cPointR a = m.GetNodo(anello[i]), b = m.GetNodo(anello[(i + 1) % n]);
            const cPointR c = m.GetNodo(anello[k]), d = m.GetNodo(anello[(k + 1) % n]);
            if (lato(a, b, c) * lato(a, b, d) < 0 && lato(c, d, a) * lato(c, d, b) < 0)
                return false;
        }
    return true;
}

// A triangle with a corner above this many degrees is re-cut with the element beyond the
// side facing that corner, where the two elements' union cuts into better-shaped pieces.
constexpr double kAngoloSottile = 170.0;

// A node within this many element sizes (or side lengths, when longer) of a side counts as on
// it: the tolerance of the hanging nodes.
constexpr double kSulLato = 1e-6;

// Triangles of the ring of nodes (counter-clockwise), ear by ear, the best-shaped ear first;
// false when a part of it has no ear. Nodes are told apart by number, so two nodes at nearly
// the same place are two corners. No triangle is flat within the tolerance of the hanging
// nodes, and a node that near an ear's new side counts as inside the ear (which would leave
// a flat triangle behind).
bool Orecchie(const MeshPoligono& m, std::vector<int> resto, double dim, std::vector<std::vector<int>>& triangoli)
{
    auto piatto = [&](const std::vector<cPointR>& t) {
        double l = 0.0;
        for (int q = 0; q < 3; ++q)
            l = std::max(l, (t[static_cast<size_t>((q + 1) % 3)] - t[static_cast<size_t>(q)]).Norm());
        return !(l > 0.0) || ((t[1] - t[0]) ^ (t[2] - t[0])) / l <= kSulLato * std::max(l, dim);
    };
    triangoli.clear();
    while (resto.size() > 3) {
        const size_t n = resto.size();
        int migliore = -1;
        double qMigliore = -1.0;
        for (size_t k = 0; k < n; ++k) {
            const int p = resto[(k + n - 1) % n], v = resto[k], d = resto[(k + 1) % n];
            const std::vector<cPointR> t{m.GetNodo(p), m.GetNodo(v), m.GetNodo(d)};
            double mi = 0, ma = 0;
            if (!Angoli(t, 1e-9, mi, ma) || piatto(t))
                continue;
            bool vuoto = true;
            for (size_t j = 0; j < n && vuoto; ++j) {
                const int w = resto[j];
                if (w == p || w == v || w == d)
                    continue;
                const cPointR W = m.GetNodo(w);
                bool dentro = true;
                for (int q = 0; q < 3 && dentro; ++q) {
                    const cPointR A = t[static_cast<size_t>(q)], B = t[static_cast<size_t>((q + 1) % 3)];
                    const double l = (B - A).Norm();
                    dentro = ((B - A) ^ (W - A)) >= -kSulLato * std::max(l, dim) * l;
                }
                vuoto = !dentro;
            }
            if (vuoto && mi > qMigliore) {
                qMigliore = mi;
                migliore = static_cast<int>(k);
            }
        }
        if (migliore < 0)
            return false;
        const size_t k = static_cast<size_t>(migliore);
        triangoli.push_back({resto[(k + n - 1) % n], resto[k], resto[(k + 1) % n]});
        resto.erase(resto.begin() + migliore);
    }
    if (piatto({m.GetNodo(resto[0]), m.GetNodo(resto[1]), m.GetNodo(resto[2])}))
        return false;
    triangoli.push_back(resto);
    return true;
}

// Shape of a convex polygon: min(smallest angle / ideal, (180 - largest) / (180 - ideal)), the
// ideal 60 degrees for a triangle, 90 for a quadrilateral; 0 when a corner is flat or turns
// clockwise.
double Forma(const std::vector<cPointR>& q)
{
    double mi = 0, ma = 0;
    if (q.size() < 3 || !Angoli(q, 0.0, mi, ma))
        return 0.0;
    const double n = static_cast<double>(q.size());
    const double ideale = 180.0 * (n - 2.0) / n;
    return std::min(mi / ideale, (180.0 - ma) / (180.0 - ideale));
}

std::vector<cPointR> Punti(const MeshPoligono& m, const std::vector<int>& nodi)
{
    std::vector<cPointR> p;
    for (const int n : nodi)
        p.push_back(m.GetNodo(n));
    return p;
}

// Pairs of triangles across an inner diagonal become a quadrilateral where the union is convex
// and not flat at any corner; the best-shaped pair first. The pieces: quadrilaterals, then the
// triangles left.
std::vector<std::vector<int>> Pezzi(const MeshPoligono& m, const std::vector<std::vector<int>>& triangoli)
{
    std::vector<bool> usato(triangoli.size(), false);
    std::vector<std::vector<int>> pezzi;
    for (;;) {
        double qMigliore = -1.0;
        size_t ia = 0, ib = 0;
        std::vector<int> quad;
        for (size_t i = 0; i < triangoli.size(); ++i)
            for (size_t j = i + 1; j < triangoli.size(); ++j) {
                if (usato[i] || usato[j])
                    continue;
                const auto& T = triangoli[i];
                const auto& U = triangoli[j];
                for (int s = 0; s < 3; ++s) {
                    const int u = T[static_cast<size_t>(s)], v = T[static_cast<size_t>((s + 1) % 3)];
                    for (int r = 0; r < 3; ++r) {
                        if (U[static_cast<size_t>(r)] != v || U[static_cast<size_t>((r + 1) % 3)] != u)
                            continue;
                        const std::vector<int> q{T[static_cast<size_t>((s + 2) % 3)], u, U[static_cast<size_t>((r + 2) % 3)], v};
                        double mi = 0, ma = 0;
                        if (Angoli(Punti(m, q), 1e-9, mi, ma) && ma < 170.0 && mi > qMigliore) {
                            qMigliore = mi;
                            ia = i;
                            ib = j;
                            quad = q;
                        }
                    }
                }
            }
        if (quad.empty())
            break;
        usato[ia] = usato[ib] = true;
        pezzi.push_back(quad);
    }
    for (size_t i = 0; i < triangoli.size(); ++i)
        if (!usato[i])
            pezzi.push_back(triangoli[i]);
    return pezzi;
}

}  // namespace

int MeshPoligono::RendiConforme()
{
    const int nn = nNodi();
    if (nn == 0 || elementi.empty())
        return 0;
    // Nodes in the cells of a grid of about one node each, for the search along each side.
    cPointR lo = GetNodo(0), hi = GetNodo(0);
    for (int i = 1; i < nn; ++i) {
        const cPointR p = GetNodo(i);
        lo = cPointR(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = cPointR(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    const int lato = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(nn))));
    const double cx = std::max(hi.x - lo.x, 1e-300) / lato, cy = std::max(hi.y - lo.y, 1e-300) / lato;
    auto colonna = [&](double x) { return std::clamp(static_cast<int>(std::floor((x - lo.x) / cx)), 0, lato - 1); };
    auto riga = [&](double y) { return std::clamp(static_cast<int>(std::floor((y - lo.y) / cy)), 0, lato - 1); };
    std::vector<std::vector<int>> celle(static_cast<size_t>(lato) * static_cast<size_t>(lato));
    for (int i = 0; i < nn; ++i)
        celle[static_cast<size_t>(riga(GetNodo(i).y)) * static_cast<size_t>(lato) + static_cast<size_t>(colonna(GetNodo(i).x))].push_back(i);

    std::set<std::pair<int, int>> lati;
    for (const ELEM& e : elementi)
        for (int k = 0; k < e.nNodi; ++k)
            lati.insert({e.nodi[k], e.nodi[(k + 1) % e.nNodi]});
    int cambiati = 0;
    // A triangle flat within the tolerance below (its third node on its longest side, away
    // from the ends) goes where that side is shared: the third node then hangs on the side of
    // the element beyond and is taken into it below. Such a triangle has no shape, and its
    // centroid lies on the side of the element beyond. Where that side lies on the outline,
    // the third node is put on the outline.
    {
        std::vector<ELEM> tenuti;
        tenuti.reserve(elementi.size());
        for (const ELEM& e : elementi) {
            if (e.nNodi == 3) {
                int k = 0;
                double l = -1.0;
                for (int j = 0; j < 3; ++j) {
                    const double lj = (GetNodo(e.nodi[(j + 1) % 3]) - GetNodo(e.nodi[j])).Norm();
                    if (lj > l) {
                        l = lj;
                        k = j;
                    }
                }
                const int a = e.nodi[k], b = e.nodi[(k + 1) % 3], c = e.nodi[(k + 2) % 3];
                const cPointR A = GetNodo(a), AB = GetNodo(b) - A, AC = GetNodo(c) - A;
                const double tol = kSulLato * std::max(l, dim);
                const double t = (AC * AB) / (l * l);
                if (l > 0.0 && std::fabs(AB ^ AC) / l <= tol && t * l > tol && (1.0 - t) * l > tol) {
                    // Against the outline, the third node is put on it instead.
                    const bool condiviso = lati.count({b, a}) != 0;
                    if (condiviso || SuContornoEsatto(A, GetNodo(b))) {
                        if (!condiviso)
                            SpostaPunto(c, A + AB * t);
                        for (int j = 0; j < 3; ++j)
                            lati.erase({e.nodi[j], e.nodi[(j + 1) % 3]});
                        ++cambiati;
                        continue;
                    }
                }
            }
            tenuti.push_back(e);
        }
        if (cambiati)
            elementi.swap(tenuti);
    }
    std::vector<ELEM> nuovi;
    nuovi.reserve(elementi.size());
    for (const ELEM& e : elementi) {
        // The element's nodes with the hanging nodes inserted along each side.
        std::vector<int> anello;
        bool appesi = false;
        for (int k = 0; k < e.nNodi; ++k) {
            const int a = e.nodi[k], b = e.nodi[(k + 1) % e.nNodi];
            const cPointR A = GetNodo(a), B = GetNodo(b);
            const cPointR AB = B - A;
            const double l = AB.Norm();
            anello.push_back(a);
            // A side shared by two elements takes no hanging node: a node lying on it is a node
            // of some other element a hair away, which splitting both elements would overlap.
            if (l <= 0.0 || lati.count({b, a}))
                continue;
            const double tol = kSulLato * std::max(l, dim);
            std::vector<std::pair<double, int>> su;
            std::vector<int> vicini;
            const int i0 = colonna(std::min(A.x, B.x) - tol), i1 = colonna(std::max(A.x, B.x) + tol);
            const int j0 = riga(std::min(A.y, B.y) - tol), j1 = riga(std::max(A.y, B.y) + tol);
            for (int j = j0; j <= j1; ++j)
                for (int i = i0; i <= i1; ++i)
                    for (const int n : celle[static_cast<size_t>(j) * static_cast<size_t>(lato) + static_cast<size_t>(i)])
                        vicini.push_back(n);
            for (const int n : vicini) {
                if (n == a || n == b)
                    continue;
                const cPointR P = GetNodo(n);
                const double t = ((P - A) * AB) / (l * l);
                if (t * l <= tol || (1.0 - t) * l <= tol)
                    continue;
                if (std::fabs(AB ^ (P - A)) / l > tol)
                    continue;
                su.emplace_back(t, n);
            }
            std::sort(su.begin(), su.end());
            for (const auto& [t, n] : su)
                anello.push_back(n);
            appesi = appesi || !su.empty();
        }
        if (!appesi) {
            nuovi.push_back(e);
            continue;
        }
        // Ear by ear, the best-shaped ear first: triangles of the enlarged polygon.
        std::vector<std::vector<int>> triangoli;
        if (!Orecchie(*this, anello, dim, triangoli)) {
            nuovi.push_back(e);
            continue;
        }
        const std::vector<std::vector<int>> pezzi = Pezzi(*this, triangoli);
        for (const auto& p : pezzi) {
            ELEM x;
            x.nNodi = static_cast<int>(p.size());
            x.nNodiIniziali = x.nNodi;
            x.segmento = e.segmento;
            std::copy(p.begin(), p.end(), x.nodi);
            nuovi.push_back(x);
        }
        ++cambiati;
    }
    if (cambiati)
        elementi.swap(nuovi);
    cambiati += ChiudiFessure();
    cambiati += ChiudiBuchi();
    cambiati += RitagliaSottili();
    if (cambiati)
        GetAdiacenze(1);
    return cambiati;
}

int MeshPoligono::TagliaAngoliPiatti()
{
    int fatti = 0;
    std::vector<ELEM> nuoviTriangoli;
    // A quadrilateral with a corner at a straight angle (or turned in) is a triangle with a node
    // in a side: it is cut in two across that corner's diagonal, which the corner always sees.
    for (ELEM& e : elementi) {
        if (e.nNodi != 4)
            continue;
        const std::vector<int> nq(e.nodi, e.nodi + 4);
        double mi = 0, ma = 0;
        if (Angoli(Punti(*this, nq), 1e-9, mi, ma))
            continue;
        for (size_t k = 0; k < 4; ++k) {
            const std::vector<int> a{nq[k], nq[(k + 1) % 4], nq[(k + 2) % 4]}, b{nq[k], nq[(k + 2) % 4], nq[(k + 3) % 4]};
            if (!Angoli(Punti(*this, a), 1e-9, mi, ma) || !Angoli(Punti(*this, b), 1e-9, mi, ma))
                continue;
            ELEM t = e;
            t.nNodi = t.nNodiIniziali = 3;
            std::copy(b.begin(), b.end(), t.nodi);
            t.nodi[3] = -1;
            e.nNodi = e.nNodiIniziali = 3;
            std::copy(a.begin(), a.end(), e.nodi);
            e.nodi[3] = -1;
            nuoviTriangoli.push_back(t);
            ++fatti;
            break;
        }
    }
    elementi.insert(elementi.end(), nuoviTriangoli.begin(), nuoviTriangoli.end());
    if (fatti)
        GetAdiacenze(1);
    return fatti;
}

int MeshPoligono::RitagliaSottili()
{
    int fatti = 0;
    std::map<std::pair<int, int>, size_t> lati;  // side -> its element
    for (size_t i = 0; i < elementi.size(); ++i) {
        const ELEM& e = elementi[i];
        for (int k = 0; k < e.nNodi; ++k)
            lati[{e.nodi[k], e.nodi[(k + 1) % e.nNodi]}] = i;
    }
    std::vector<bool> tolto(elementi.size(), false);
    std::vector<ELEM> nuovi;
    for (size_t i = 0; i < elementi.size(); ++i) {
        const ELEM& t = elementi[i];
        if (tolto[i] || t.nNodi != 3)
            continue;
        const std::vector<int> nt(t.nodi, t.nodi + 3);
        double mi = 0, ma = 0;
        if (!Angoli(Punti(*this, nt), 0.0, mi, ma) || ma <= kAngoloSottile)
            continue;
        // m, the corner near a straight angle; p -> q, the side facing it.
        int km = 0;
        for (int k = 1; k < 3; ++k)
            if (Angolo(GetNodo(nt[static_cast<size_t>((k + 2) % 3)]), GetNodo(nt[static_cast<size_t>(k)]), GetNodo(nt[static_cast<size_t>((k + 1) % 3)])) >
                Angolo(GetNodo(nt[static_cast<size_t>((km + 2) % 3)]), GetNodo(nt[static_cast<size_t>(km)]), GetNodo(nt[static_cast<size_t>((km + 1) % 3)])))
                km = k;
        const int m = nt[static_cast<size_t>(km)], p = nt[static_cast<size_t>((km + 1) % 3)], q = nt[static_cast<size_t>((km + 2) % 3)];
        const auto it = lati.find({q, p});
        if (it == lati.end() || tolto[it->second])
            continue;
        const ELEM& v = elementi[it->second];
        // The two elements' union, cut as a fan from m over the element beyond (m lies nearly
        // on its side q -> p, so it sees every corner of it).
        int k0 = 0;
        while (k0 < v.nNodi && v.nodi[k0] != p)
            ++k0;
        std::vector<std::vector<int>> triangoli;
        bool buono = k0 < v.nNodi;
        for (int k = 0; buono && k + 1 < v.nNodi; ++k) {
            const std::vector<int> x{m, v.nodi[(k0 + k) % v.nNodi], v.nodi[(k0 + k + 1) % v.nNodi]};
            double a = 0, b = 0;
            buono = Angoli(Punti(*this, x), 1e-9, a, b);
            triangoli.push_back(x);
        }
        if (!buono)
            continue;
        const std::vector<std::vector<int>> pezzi = Pezzi(*this, triangoli);
        const double prima = std::min(Forma(Punti(*this, nt)), Forma(Punti(*this, std::vector<int>(v.nodi, v.nodi + v.nNodi))));
        double dopo = 1.0;
        for (const auto& x : pezzi)
            dopo = std::min(dopo, Forma(Punti(*this, x)));
        if (!(dopo > prima))
            continue;
        tolto[i] = tolto[it->second] = true;
        for (const auto& x : pezzi) {
            ELEM e;
            e.nNodi = e.nNodiIniziali = static_cast<int>(x.size());
            e.segmento = v.segmento;
            std::copy(x.begin(), x.end(), e.nodi);
            nuovi.push_back(e);
        }
        ++fatti;
    }
    if (fatti) {
        std::vector<ELEM> tenuti;
        tenuti.reserve(elementi.size() + nuovi.size());
        for (size_t i = 0; i < elementi.size(); ++i)
            if (!tolto[i])
                tenuti.push_back(elementi[i]);
        tenuti.insert(tenuti.end(), nuovi.begin(), nuovi.end());
        elementi.swap(tenuti);
    }
    return fatti;
}

bool MeshPoligono::SuContorno(cPointR a, cPointR b) const
{
    const cPointR m = (a + b) * 0.5;
    int v = 0;
    if (regione == nullptr)
        return pol.PuntoLato(m, v) >= 0;
    for (int k = 0; k < regione->Npol(); ++k)
        if ((*regione)[k].PuntoLato(m, v) >= 0)
            return true;
    return false;
}

bool MeshPoligono::SuContornoEsatto(cPointR a, cPointR b) const
{
    auto su = [&](const cPoligono& p) {
        const cPointR lo = p.Pmin(), hi = p.Pmax();
        const double tol = 1e-9 * std::max({hi.x - lo.x, hi.y - lo.y, dim});
        for (int i = 0; i < p.NPoint(); ++i) {
            const cPointR u = p[i], w = p[(i + 1) % p.NPoint()];
            const double L = (w - u).Norm();
            if (!(L > 0.0))
                continue;
            const cPointR d = (w - u) / L;
            auto sopra = [&](cPointR x) {
                const double t = (x - u) * d;
                return std::fabs((x - u) ^ d) <= tol && t >= -tol && t <= L + tol;
            };
            if (sopra(a) && sopra(b))
                return true;
        }
        return false;
    };
    if (regione == nullptr)
        return su(pol);
    for (int k = 0; k < regione->Npol(); ++k)
        if (su((*regione)[k]))
            return true;
    return false;
}

int MeshPoligono::AllineaContorno()
{
    std::map<std::pair<int, int>, int> lati;
    for (const ELEM& e : elementi)
        for (int k = 0; k < e.nNodi; ++k)
            ++lati[{e.nodi[k], e.nodi[(k + 1) % e.nNodi]}];
    std::set<int> bordo;
    for (const auto& [l, n] : lati)
        if (!lati.count({l.second, l.first})) {
            bordo.insert(l.first);
            bordo.insert(l.second);
        }
    std::vector<const cPoligono*> anelli;
    if (regione != nullptr)
        for (int k = 0; k < regione->Npol(); ++k)
            anelli.push_back(&(*regione)[k]);
    else
        anelli.push_back(&pol);
    const double tol = kAllineamento * dim;
    int spostati = 0;
    for (const int n : bordo) {
        const cPointR P = GetNodo(n);
        // The nearest vertex within the tolerance, else the nearest side.
        double dV = tol, dL = tol;
        cPointR V, L;
        bool suV = false, suL = false;
        for (const cPoligono* a : anelli)
            for (int i = 0; i < a->NPoint(); ++i) {
                const cPointR u = (*a)[i], w = (*a)[(i + 1) % a->NPoint()];
                const double du = (P - u).Norm();
                if (du < dV) {
                    dV = du;
                    V = u;
                    suV = true;
                }
                const double l = (w - u).Norm();
                if (!(l > 0.0))
                    continue;
                const cPointR d = (w - u) / l;
                const double t = (P - u) * d;
                const double h = std::fabs((P - u) ^ d);
                if (t > 0.0 && t < l && h < dL) {
                    dL = h;
                    L = u + d * t;
                    suL = true;
                }
            }
        const cPointR Q = suV ? V : L;
        if ((suV || suL) && !(Q == P)) {
            SpostaPunto(n, Q);
            ++spostati;
        }
    }
    return spostati;
}

int MeshPoligono::ChiudiBuchi()
{
    int aggiunti = 0;
    bool uniti = false;
    // Merges refused: their gaps are filled by triangles in the next pass.
    std::set<std::pair<int, int>> rifiutati;
    for (int giro = 0; giro < 8; ++giro) {
        std::map<int, int> unisci;  // node -> the node it becomes
        aggiunti += ChiudiBuchi(unisci, rifiutati);
        if (unisci.empty())
            break;
        // Two nodes of a gap nearly at the same place: the gap is a sliver between them, closed
        // by making them one node.
        for (const auto& [da, a] : unisci) {
            if (UnisciNodi(da, a)) {
                ++aggiunti;
                uniti = true;
            } else {
                rifiutati.insert({std::min(da, a), std::max(da, a)});
            }
        }
    }
    if (uniti)
        RimuoviNodiLiberi();
    return aggiunti;
}

bool MeshPoligono::UnisciNodi(int da, int a)
{
    // Only the elements with either node can change or meet a changed side.
    std::vector<size_t> vicini;
    for (size_t i = 0; i < elementi.size(); ++i) {
        const ELEM& e = elementi[i];
        if (std::find(e.nodi, e.nodi + e.nNodi, da) != e.nodi + e.nNodi ||
            std::find(e.nodi, e.nodi + e.nNodi, a) != e.nodi + e.nNodi)
            vicini.push_back(i);
    }
    std::vector<std::pair<size_t, ELEM>> cambiati;
    std::vector<size_t> piatti;
    std::set<std::pair<int, int>> lati;
    const double piatto = 1e-10 * dim * dim;
    for (const size_t i : vicini) {
        ELEM e = elementi[i];
        int n = 0;
        for (int k = 0; k < e.nNodi; ++k) {
            const int x = e.nodi[k] == da ? a : e.nodi[k];
            if (n == 0 || e.nodi[n - 1] != x)
                e.nodi[n++] = x;
        }
        while (n > 1 && e.nodi[n - 1] == e.nodi[0])
            --n;
        for (int k = n; k < e.nNodi; ++k)
            e.nodi[k] = -1;
        const bool toccato = n != e.nNodi || !std::equal(e.nodi, e.nodi + n, elementi[i].nodi);
        e.nNodi = n;
        if (toccato) {
            // An element the merge made flat goes: the nodes along its sides are then taken
            // into the sides of the elements beyond. One turned over or made concave refuses it.
            if (n < 3 || std::fabs(Pol(&e).Area()) <= piatto) {
                piatti.push_back(i);
                continue;
            }
            for (int k = 0; k < n; ++k) {
                const cPointR P = GetNodo(e.nodi[(k + n - 1) % n]), V = GetNodo(e.nodi[k]), D = GetNodo(e.nodi[(k + 1) % n]);
                if (!(((V - P) ^ (D - V)) > 0.0) || std::count(e.nodi, e.nodi + n, e.nodi[k]) > 1)
                    return false;
            }
            cambiati.emplace_back(i, e);
        }
        for (int k = 0; k < n; ++k)
            if (!lati.insert({e.nodi[k], e.nodi[(k + 1) % n]}).second)
                return false;
    }
    // No changed element may reach over an element around it: a node of one strictly inside
    // the other refuses the merge.
    std::set<int> intorno;
    for (const auto& [i, e] : cambiati)
        intorno.insert(e.nodi, e.nodi + e.nNodi);
    auto dentro = [&](const ELEM& e, int n) {
        if (std::find(e.nodi, e.nodi + e.nNodi, n) != e.nodi + e.nNodi)
            return false;
        const cPointR P = GetNodo(n);
        for (int k = 0; k < e.nNodi; ++k) {
            const cPointR A = GetNodo(e.nodi[k]), B = GetNodo(e.nodi[(k + 1) % e.nNodi]);
            const double l = (B - A).Norm();
            if (!(((B - A) ^ (P - A)) > kSulLato * dim * l))
                return false;
        }
        return true;
    };
    auto sopra = [&](const ELEM& e, const ELEM& f) {
        for (int k = 0; k < f.nNodi; ++k)
            if (dentro(e, f.nodi[k]))
                return true;
        for (int k = 0; k < e.nNodi; ++k)
            if (dentro(f, e.nodi[k]))
                return true;
        return false;
    };
    for (size_t c = 0; c < cambiati.size(); ++c)
        for (size_t d = c + 1; d < cambiati.size(); ++d)
            if (sopra(cambiati[c].second, cambiati[d].second))
                return false;
    for (size_t j = 0; j < elementi.size(); ++j) {
        const ELEM& f = elementi[j];
        if (std::none_of(f.nodi, f.nodi + f.nNodi, [&](int n) { return intorno.count(n) != 0; }) ||
            std::any_of(cambiati.begin(), cambiati.end(), [&](const auto& c) { return c.first == j; }) ||
            std::find(piatti.begin(), piatti.end(), j) != piatti.end())
            continue;
        for (const auto& [i, e] : cambiati)
            if (sopra(e, f))
                return false;
    }
    for (const auto& [i, e] : cambiati)
        elementi[i] = e;
    std::sort(piatti.begin(), piatti.end());
    for (auto it = piatti.rbegin(); it != piatti.rend(); ++it)
        elementi.erase(elementi.begin() + static_cast<std::ptrdiff_t>(*it));
    return true;
}

int MeshPoligono::ChiudiBuchi(std::map<int, int>& unisci, const std::set<std::pair<int, int>>& rifiutati)
{
    std::map<std::pair<int, int>, int> lati;
    for (const ELEM& e : elementi)
        for (int k = 0; k < e.nNodi; ++k)
            ++lati[{e.nodi[k], e.nodi[(k + 1) % e.nNodi]}];
    // Free sides off the outline, each turned round: the gap lies on their left.
    std::map<int, std::vector<int>> dopo;
    for (const auto& [l, n] : lati)
        if (!lati.count({l.second, l.first}) && !SuContornoEsatto(GetNodo(l.first), GetNodo(l.second)))
            dopo[l.second].push_back(l.first);
    std::set<std::pair<int, int>> usati;
    // From u -> v, the next side of the gap on the left: of the free sides leaving v, the first
    // turning clockwise from the way back to u (gaps that touch at a node are taken one by one).
    auto prossimo = [&](int u, int v) {
        const auto it = dopo.find(v);
        if (it == dopo.end())
            return -1;
        const cPointR V = GetNodo(v);
        const cPointR indietro = GetNodo(u) - V;
        const double a0 = std::atan2(indietro.y, indietro.x);
        int migliore = -1;
        double minimo = 1e300;
        for (const int w : it->second) {
            if (usati.count({v, w}))
                continue;
            const cPointR d = GetNodo(w) - V;
            double giro = a0 - std::atan2(d.y, d.x);
            while (giro <= 0.0)
                giro += 2.0 * std::numbers::pi;
            while (giro > 2.0 * std::numbers::pi)
                giro -= 2.0 * std::numbers::pi;
            if (giro < minimo) {
                minimo = giro;
                migliore = w;
            }
        }
        return migliore;
    };
    // A node joins one pair at most.
    auto libero = [&](int x) {
        for (const auto& [da, a] : unisci)
            if (da == x || a == x)
                return false;
        return true;
    };
    auto suContorno = [&](int x) { return SuContornoEsatto(GetNodo(x), GetNodo(x)); };
    const double vicino = 1e-2 * dim;
    int aggiunti = 0;
    for (const auto& [inizio, succ] : dopo)
        for (const int primo : succ) {
            if (usati.count({inizio, primo}))
                continue;
            usati.insert({inizio, primo});
            std::vector<int> traccia{inizio};
            int u = inizio, v = primo;
            bool chiuso = false;
            while (traccia.size() <= lati.size()) {
                if (v == inizio) {
                    chiuso = true;
                    break;
                }
                traccia.push_back(v);
                const int w = prossimo(u, v);
                if (w < 0)
                    break;
                usati.insert({v, w});
                u = v;
                v = w;
            }
            if (!chiuso)
                continue;
            // A trace through one node twice is gaps that touch there: each is taken alone.
            std::vector<std::vector<int>> anelli;
            std::vector<int> pila;
            for (const int n : traccia) {
                const auto it = std::find(pila.begin(), pila.end(), n);
                if (it != pila.end()) {
                    anelli.emplace_back(it, pila.end());
                    pila.erase(it + 1, pila.end());
                } else {
                    pila.push_back(n);
                }
            }
            anelli.push_back(pila);
            for (const std::vector<int>& anello : anelli) {
                if (anello.size() < 3)
                    continue;
                // Two nodes nearly at the same place: one goes into the other, a node on the
                // outline staying where it is. A gap where a merge was refused is filled by
                // triangles instead.
                bool ripiego = false;
                for (size_t i = 0; i < anello.size() && !ripiego; ++i)
                    for (size_t j = i + 1; j < anello.size() && !ripiego; ++j)
                        ripiego = rifiutati.count({std::min(anello[i], anello[j]), std::max(anello[i], anello[j])}) != 0;
                bool pari = false;
                for (size_t i = 0; i < anello.size() && !pari && !ripiego; ++i)
                    for (size_t j = i + 1; j < anello.size() && !pari; ++j) {
                        const int a = anello[i], b = anello[j];
                        if (a == b || !((GetNodo(a) - GetNodo(b)).Norm() < vicino) || !libero(a) || !libero(b))
                            continue;
                        const bool ca = suContorno(a), cb = suContorno(b);
                        if (ca && cb)
                            continue;
                        const int da = ca ? b : cb ? a : std::max(a, b);
                        unisci[da] = da == a ? b : a;
                        pari = true;
                    }
                if (pari)
                    continue;
                cPoligono buco;
                for (int n : anello)
                    buco.Add(GetNodo(n), 0);
                if (!(buco.Area() > 0.0) || !AnelloSemplice(*this, anello))
                    continue;
                // The triangles join the ring's own nodes (not nodes found by place, which two
                // nodes nearly at one place would confuse); none may give a side some element
                // already has the same way. Three nodes in a line give no triangle: that is a
                // node hanging in the middle of a side, not a gap, and the next conformity pass
                // takes it into that side (a flat triangle here would overlap the split side).
                std::vector<std::vector<int>> triangoli;
                if (!Orecchie(*this, anello, dim, triangoli))
                    continue;
                bool buono = true;
                for (const auto& t : triangoli)
                    for (size_t k = 0; k < 3 && buono; ++k)
                        buono = !lati.count({t[k], t[(k + 1) % 3]});
                if (!buono)
                    continue;
                for (const auto& t : triangoli) {
                    ELEM x;
                    x.nNodi = x.nNodiIniziali = 3;
                    std::copy(t.begin(), t.end(), x.nodi);
                    elementi.push_back(x);
                    for (size_t k = 0; k < 3; ++k)
                        ++lati[{t[k], t[(k + 1) % 3]}];
                }
                aggiunti += static_cast<int>(triangoli.size());
            }
        }
    return aggiunti;
}

int MeshPoligono::ChiudiFessure()
{
    auto suContorno = [&](cPointR a, cPointR b) { return SuContorno(a, b); };
    std::map<std::pair<int, int>, int> lati;
    for (const ELEM& e : elementi)
        for (int k = 0; k < e.nNodi; ++k)
            ++lati[{e.nodi[k], e.nodi[(k + 1) % e.nNodi]}];
    // Free sides off the outline, by their first and by their last node.
    std::map<int, std::vector<int>> uscenti, entranti;
    for (const auto& [l, n] : lati) {
        if (lati.count({l.second, l.first}) || suContorno(GetNodo(l.first), GetNodo(l.second)))
            continue;
        uscenti[l.first].push_back(l.second);
        entranti[l.second].push_back(l.first);
    }
    int aggiunti = 0;
    for (const auto& [b, da] : entranti) {
        const auto u = uscenti.find(b);
        if (da.size() != 1 || u == uscenti.end() || u->second.size() != 1)
            continue;
        // a -> b -> c free, c -> a on the outline: the triangle b, a, c is uncovered.
        const int a = da[0], c = u->second[0];
        const cPointR A = GetNodo(a), B = GetNodo(b), C = GetNodo(c);
        if (a == c || !suContorno(C, A))
            continue;
        if (((A - B) ^ (C - B)) <= 1e-9 * (A - B).Norm() * (C - B).Norm())
            continue;
        bool vuoto = true;
        for (int n = 0; n < nNodi() && vuoto; ++n) {
            if (n == a || n == b || n == c)
                continue;
            const cPointR P = GetNodo(n);
            vuoto = !(((A - B) ^ (P - B)) > 0 && ((C - A) ^ (P - A)) > 0 && ((B - C) ^ (P - C)) > 0);
        }
        if (!vuoto)
            continue;
        ELEM t;
        t.nNodi = t.nNodiIniziali = 3;
        t.nodi[0] = b;
        t.nodi[1] = a;
        t.nodi[2] = c;
        elementi.push_back(t);
        ++aggiunti;
    }
    return aggiunti;
}

int MeshPoligono::VerificaFinale()
{
    if (elementi.empty())
        return 0;
    double somma = 0.0;
    std::map<std::pair<int, int>, int> lati;
    for (const ELEM& e : elementi) {
        const double a = Pol(&e).Area();
        if (!(a > 0.0))
            return 0;
        somma += a;
        for (int k = 0; k < e.nNodi; ++k)
            if (++lati[{e.nodi[k], e.nodi[(k + 1) % e.nNodi]}] > 1)
                return 0;
    }
    const double rif = regione != nullptr ? regione->Area() : pol.Area();
    if (!(std::fabs(somma - rif) <= 1e-9 * std::fabs(rif)))
        return 0;
    for (const auto& [l, n] : lati)
        if (!lati.count({l.second, l.first}) && !SuContornoEsatto(GetNodo(l.first), GetNodo(l.second)))
            return 0;
    const int controllo = params.controlloSovrapposizioni;
    params.controlloSovrapposizioni = 1;
    const int esito = CheckElementiSovrapposti();
    params.controlloSovrapposizioni = controllo;
    return esito;
}
