#pragma once
// Validity of a mesh of a region, for the mesher tests and the benchmarks that check before they
// time: every element a simple counter-clockwise polygon, the element areas adding up to the
// region's, every side either shared by two elements in opposite directions or lying on an
// outline of the region (conforming), the outline sides covered exactly, and no element
// overlapping another. Also the element quality used by the reports.

#include "meshing/U_MeshPoligono.h"
#include "regions/U_Regione.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace verificamesh {

struct Mesh {
    std::vector<cPointR> nodi;
    std::vector<std::vector<int>> elementi;  // node numbers, counter-clockwise
};

inline double AreaSegnata(const std::vector<cPointR>& p)
{
    double a = 0.0;
    for (size_t i = 0; i < p.size(); ++i)
        a += p[i] ^ p[(i + 1) % p.size()];
    return 0.5 * a;
}

inline std::vector<cPointR> Punti(const Mesh& m, const std::vector<int>& e)
{
    std::vector<cPointR> p;
    for (int k : e)
        p.push_back(m.nodi[static_cast<size_t>(k)]);
    return p;
}

// Quality of an element: 1 for an equilateral triangle or a square, towards 0 as its smallest
// angle closes or its largest opens: min(smallest / ideal, (180 - largest) / (180 - ideal)) with
// the ideal angle 60 degrees for a triangle, 90 for a quadrilateral.
inline double Qualita(const std::vector<cPointR>& p)
{
    const size_t n = p.size();
    if (n < 3)
        return 0.0;
    double amin = 1e9, amax = -1e9;
    for (size_t i = 0; i < n; ++i) {
        const cPointR a = p[(i + n - 1) % n] - p[i];
        const cPointR b = p[(i + 1) % n] - p[i];
        const double t = std::atan2(std::fabs(a ^ b), a * b) * 180.0 / 3.141592653589793;
        const double ang = ((b ^ a) >= 0.0) ? t : 360.0 - t;
        amin = std::min(amin, ang);
        amax = std::max(amax, ang);
    }
    const double ideale = 180.0 * static_cast<double>(n - 2) / static_cast<double>(n);
    return std::max(0.0, std::min(amin / ideale, (180.0 - amax) / (180.0 - ideale)));
}

namespace dettaglio {

inline bool Incrocio(cPointR a, cPointR b, cPointR c, cPointR d)
{
    const double d1 = (b - a) ^ (c - a), d2 = (b - a) ^ (d - a);
    const double d3 = (d - c) ^ (a - c), d4 = (d - c) ^ (b - c);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Strictly inside a counter-clockwise convex or simple polygon (even-odd rule, border out).
inline bool Dentro(const std::vector<cPointR>& p, cPointR x)
{
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        const cPointR a = p[i], b = p[j];
        if ((a.y > x.y) != (b.y > x.y) && x.x < a.x + (b.x - a.x) * (x.y - a.y) / (b.y - a.y))
            in = !in;
    }
    return in;
}

}  // namespace dettaglio

// "" when the mesh is a valid mesh of the region, else the first fault found.
inline std::string Verifica(const Mesh& m, const cRegione& reg, double tolArea = 1e-9)
{
    if (m.elementi.empty())
        return "no element";
    const int nn = static_cast<int>(m.nodi.size());
    double areaRegione = std::fabs(reg[0].Area());
    double perimetro = 0.0;
    for (int k = 0; k < reg.Npol(); ++k) {
        if (k > 0)
            areaRegione -= std::fabs(reg[k].Area());
        perimetro += reg[k].Perimetro();
    }
    cPointR lo = reg[0].Pmin(), hi = reg[0].Pmax();
    const double scala = std::max(hi.x - lo.x, hi.y - lo.y);
    const double tol = 1e-9 * scala;
    double area = 0.0;
    std::map<std::pair<int, int>, int> lati;
    for (size_t e = 0; e < m.elementi.size(); ++e) {
        const std::vector<int>& el = m.elementi[e];
        const std::string nome = "element " + std::to_string(e);
        if (el.size() < 3)
            return nome + " has fewer than three nodes";
        for (int k : el)
            if (k < 0 || k >= nn)
                return nome + " has a bad node number";
        const std::vector<cPointR> p = Punti(m, el);
        const double a = AreaSegnata(p);
        if (!(a > 0.0))
            return nome + " is not counter-clockwise (area " + std::to_string(a) + ")";
        for (size_t i = 0; i < p.size(); ++i)
            for (size_t j = i + 2; j < p.size(); ++j)
                if ((j + 1) % p.size() != i && dettaglio::Incrocio(p[i], p[(i + 1) % p.size()], p[j], p[(j + 1) % p.size()]))
                    return nome + " crosses itself";
        area += a;
        for (size_t i = 0; i < el.size(); ++i) {
            const std::pair<int, int> l{el[i], el[(i + 1) % el.size()]};
            if (l.first == l.second)
                return nome + " repeats a node";
            if (++lati[l] > 1)
                return "side " + std::to_string(l.first) + "-" + std::to_string(l.second) + " used twice in one direction";
        }
    }
    if (!(std::fabs(area - areaRegione) <= tolArea * areaRegione))
        return "element areas " + std::to_string(area) + " differ from the region's " + std::to_string(areaRegione);
    // Free sides lie on an outline; together they have the outline's length.
    double libero = 0.0;
    for (const auto& [l, n] : lati) {
        if (lati.count({l.second, l.first}))
            continue;
        const cPointR a = m.nodi[static_cast<size_t>(l.first)], b = m.nodi[static_cast<size_t>(l.second)];
        bool su = false;
        for (int k = 0; k < reg.Npol() && !su; ++k)
            for (int i = 0; i < reg[k].NPoint() && !su; ++i) {
                const cPointR u = reg[k][i], v = reg[k][(i + 1) % reg[k].NPoint()];
                const double L = (v - u).Norm();
                if (!(L > 0.0))
                    continue;
                const cPointR d = (v - u) / L;
                auto sopra = [&](cPointR x) {
                    const double t = (x - u) * d;
                    return std::fabs((x - u) ^ d) <= tol && t >= -tol && t <= L + tol;
                };
                su = sopra(a) && sopra(b);
            }
        if (!su)
            return "side " + std::to_string(l.first) + "-" + std::to_string(l.second) +
                   " has one element and lies on no outline (not conforming)";
        libero += (b - a).Norm();
    }
    if (!(std::fabs(libero - perimetro) <= 1e-9 * perimetro))
        return "the free sides' length " + std::to_string(libero) + " differs from the outlines' " + std::to_string(perimetro);
    // No overlap: the centre of every element lies in no other element.
    std::vector<cPointR> centro(m.elementi.size());
    std::vector<std::pair<cPointR, cPointR>> box(m.elementi.size());
    const int celle = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(m.elementi.size()))));
    std::vector<std::vector<int>> griglia(static_cast<size_t>(celle * celle));
    auto cella = [&](double v, double a, double b) {
        return std::clamp(static_cast<int>((v - a) / (b - a + 1e-300) * celle), 0, celle - 1);
    };
    for (size_t e = 0; e < m.elementi.size(); ++e) {
        const std::vector<cPointR> p = Punti(m, m.elementi[e]);
        cPointR c, a = p[0], b = p[0];
        for (const cPointR& q : p) {
            c = c + q;
            a = cPointR(std::min(a.x, q.x), std::min(a.y, q.y));
            b = cPointR(std::max(b.x, q.x), std::max(b.y, q.y));
        }
        centro[e] = c / static_cast<double>(p.size());
        box[e] = {a, b};
        for (int i = cella(a.x, lo.x, hi.x); i <= cella(b.x, lo.x, hi.x); ++i)
            for (int j = cella(a.y, lo.y, hi.y); j <= cella(b.y, lo.y, hi.y); ++j)
                griglia[static_cast<size_t>(i * celle + j)].push_back(static_cast<int>(e));
    }
    for (size_t e = 0; e < m.elementi.size(); ++e) {
        const cPointR x = centro[e];
        const auto& lista = griglia[static_cast<size_t>(cella(x.x, lo.x, hi.x) * celle + cella(x.y, lo.y, hi.y))];
        for (int h : lista) {
            if (static_cast<size_t>(h) == e)
                continue;
            const auto& b = box[static_cast<size_t>(h)];
            if (x.x < b.first.x || x.x > b.second.x || x.y < b.first.y || x.y > b.second.y)
                continue;
            if (dettaglio::Dentro(Punti(m, m.elementi[static_cast<size_t>(h)]), x))
                return "element " + std::to_string(e) + " overlaps element " + std::to_string(h);
        }
    }
    return "";
}

// The quadrilateral-dominant mesher set up on a region: its joined outline at the element size
// dim, kept to the region, with the region's vertices as special points for type 0.
struct MesherRegione {
    cRegione regione;
    cPoligono contorno;
    std::vector<cPointR> vertici;  // the special points, which the mesher keeps referring to
    MeshPoligono m;
    MesherRegione(const cRegione& r, int tipo, double dim)
        : regione(r), contorno(regione.Poligono()), m(contorno, 10, &dim, 0)
    {
        m.SetRegione(&regione);
        if (tipo == 0) {
            regione.GetData(vertici);
            m.SetPuntiNotevoli(vertici.data(), static_cast<int>(vertici.size()), nullptr, 0, nullptr);
        }
    }
    MesherRegione(const MesherRegione&) = delete;
    MesherRegione& operator=(const MesherRegione&) = delete;
    // The mesher's nodes and elements.
    Mesh Uscita() const
    {
        Mesh r;
        for (int i = 0; i < m.nNodi(); ++i)
            r.nodi.push_back(m.GetNodo(i));
        for (const MeshPoligono::ELEM& e : m.elementi)
            r.elementi.emplace_back(e.nodi, e.nodi + e.nNodi);
        return r;
    }
};

struct Misure {
    double mediana = 0.0;
    double minima = 0.0;
    int triangoli = 0;
    int quadrilateri = 0;
};

inline Misure Qualita(const Mesh& m)
{
    Misure r;
    std::vector<double> q;
    for (const auto& e : m.elementi) {
        q.push_back(Qualita(Punti(m, e)));
        r.triangoli += e.size() == 3 ? 1 : 0;
        r.quadrilateri += e.size() == 4 ? 1 : 0;
    }
    if (q.empty())
        return r;
    std::sort(q.begin(), q.end());
    r.mediana = q[q.size() / 2];
    r.minima = q.front();
    return r;
}

}  // namespace verificamesh
