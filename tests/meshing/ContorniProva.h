#pragma once
// A seeded table of outlines for the mesher checks and the mesher benchmarks: concave outlines
// of tens of vertices, star-shaped ones of hundreds, long thin strips, outlines with one to
// three holes and outlines with nearly degenerate sides.

#include "regions/U_Regione.h"

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace contorniprova {

struct Contorno {
    std::string nome;
    cRegione regione;
};

inline cPoligono DaPunti(const std::vector<cPointR>& p)
{
    return cPoligono(p.data(), static_cast<int>(p.size()));
}

inline std::vector<cPointR> Ruota(std::vector<cPointR> p, double a, cPointR o = cPointR())
{
    const double c = std::cos(a), s = std::sin(a);
    for (cPointR& q : p)
        q = cPointR(o.x + c * q.x - s * q.y, o.y + s * q.x + c * q.y);
    return p;
}

// n vertices at increasing angles (each jittered within its sector), radii in [r0, r1].
inline std::vector<cPointR> Stella(std::mt19937& g, int n, double r0, double r1, cPointR c = cPointR())
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<cPointR> p;
    for (int i = 0; i < n; ++i) {
        const double t = 2.0 * std::numbers::pi * (i + 0.4 * u(g)) / n;
        const double r = r0 + (r1 - r0) * u(g);
        p.emplace_back(c.x + r * std::cos(t), c.y + r * std::sin(t));
    }
    return p;
}

// A regular polygon of k vertices, radius r, turned by a.
inline std::vector<cPointR> Regolare(int k, double r, cPointR c, double a)
{
    std::vector<cPointR> p;
    for (int i = 0; i < k; ++i) {
        const double t = a + 2.0 * std::numbers::pi * i / k;
        p.emplace_back(c.x + r * std::cos(t), c.y + r * std::sin(t));
    }
    return p;
}

// A comb: a base bar of height 2 with teeth of random width and height on it, turned by a
// random angle.
inline std::vector<cPointR> Pettine(std::mt19937& g, int denti)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<double> x0, w, h;
    double x = 0.0;
    for (int d = 0; d < denti; ++d) {
        x0.push_back(x);
        w.push_back(1.0 + u(g));
        h.push_back(3.0 + 4.0 * u(g));
        x += w.back() + 0.8 + u(g);
    }
    std::vector<cPointR> p{{0, 0}, {x0.back() + w.back(), 0}};
    for (int d = denti - 1; d >= 0; --d) {
        const size_t k = static_cast<size_t>(d);
        if (d < denti - 1)
            p.emplace_back(x0[k] + w[k], 2.0);
        p.emplace_back(x0[k] + w[k], 2.0 + h[k]);
        p.emplace_back(x0[k], 2.0 + h[k]);
        if (d > 0)
            p.emplace_back(x0[k], 2.0);
    }
    return Ruota(p, 0.3 + 0.5 * u(g));
}

// An annular sector (a C shape) of n points on each arc.
inline std::vector<cPointR> Settore(int n, double r0, double r1, double a0, double a1)
{
    std::vector<cPointR> p;
    for (int i = 0; i < n; ++i) {
        const double t = a0 + (a1 - a0) * i / (n - 1);
        p.emplace_back(r1 * std::cos(t), r1 * std::sin(t));
    }
    for (int i = n - 1; i >= 0; --i) {
        const double t = a0 + (a1 - a0) * i / (n - 1);
        p.emplace_back(r0 * std::cos(t), r0 * std::sin(t));
    }
    return p;
}

// A strip of width w along a zigzag of k legs of length l.
inline std::vector<cPointR> StrisciaZigzag(int k, double l, double w, double a)
{
    std::vector<cPointR> asse;
    for (int i = 0; i <= k; ++i)
        asse.emplace_back(i * l * std::cos(a), (i % 2) * l * std::sin(a));
    std::vector<cPointR> sotto, sopra;
    for (int i = 0; i <= k; ++i) {
        // Offsets along the bisector at the inner vertices, along the normal at the ends.
        cPointR n1, n2;
        if (i > 0) {
            const cPointR d = (asse[i] - asse[i - 1]).Vers();
            n1 = cPointR(-d.y, d.x);
        }
        if (i < k) {
            const cPointR d = (asse[i + 1] - asse[i]).Vers();
            n2 = cPointR(-d.y, d.x);
        }
        cPointR n = i == 0 ? n2 : i == k ? n1 : (n1 + n2);
        const double f = i == 0 || i == k ? 1.0 : 1.0 / (n * n1);
        n = i == 0 || i == k ? n : n * f;
        sotto.push_back(asse[i] - n * (0.5 * w));
        sopra.push_back(asse[i] + n * (0.5 * w));
    }
    std::vector<cPointR> p = sotto;
    for (auto it = sopra.rbegin(); it != sopra.rend(); ++it)
        p.push_back(*it);
    return p;
}

inline cRegione Regione(const std::vector<cPointR>& esterno, const std::vector<std::vector<cPointR>>& fori = {})
{
    cRegione r;
    r.AddPol(DaPunti(esterno));
    for (const auto& f : fori)
        r.AddPol(DaPunti(f));
    return r;
}

// The table: every kind of outline the meshers must handle, seeded.
inline std::vector<Contorno> Contorni(unsigned seme = 53)
{
    std::mt19937 g(seme);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<Contorno> t;
    t.push_back({"concave 30", Regione(Stella(g, 30, 5.0, 10.0))});
    t.push_back({"concave 60 deep", Regione(Stella(g, 60, 2.5, 10.0))});
    t.push_back({"star 300", Regione(Stella(g, 300, 8.0, 10.0))});
    t.push_back({"star 120 spiky", Regione(Stella(g, 120, 5.0, 10.0))});
    t.push_back({"comb", Regione(Pettine(g, 5))});
    t.push_back({"C shape", Regione(Ruota(Settore(16, 6.0, 10.0, 0.2, 5.2), 0.1))});
    t.push_back({"L shape", Regione(Ruota({{0, 0}, {12, 0}, {12, 4}, {4, 4}, {4, 10}, {0, 10}}, 0.35))});
    t.push_back({"thin strip", Regione(Ruota({{0, 0}, {50, 0}, {50, 1.2}, {0, 1.2}}, 0.3))});
    t.push_back({"zigzag strip", Regione(StrisciaZigzag(6, 8.0, 1.0, 0.6))});
    t.push_back({"one hole", Regione(Stella(g, 14, 8.0, 10.0), {Regolare(5, 2.5, cPointR(1, 0.5), 0.3)})});
    t.push_back({"two holes", Regione(Stella(g, 20, 8.5, 10.0),
                                      {Regolare(4, 2.0, cPointR(-3.5, 0), 0.2), Regolare(6, 2.0, cPointR(3.5, 0.5), 0.1)})});
    t.push_back({"three holes", Regione(Ruota({{0, 0}, {30, 0}, {32, 20}, {-2, 18}}, 0.2),
                                        {Ruota(Regolare(4, 2.5, cPointR(6, 6), 0.4), 0.2),
                                         Ruota(Regolare(3, 3.0, cPointR(16, 10), 0.0), 0.2),
                                         Ruota(Regolare(8, 2.5, cPointR(25, 7), 0.0), 0.2)})});
    // The same L a thousand times smaller: the mesher's absolute tolerances must not matter.
    t.push_back({"small L shape", Regione(Ruota({{0, 0}, {0.012, 0}, {0.012, 0.004}, {0.004, 0.004}, {0.004, 0.01}, {0, 0.01}}, 0.35))});
    // Nearly straight vertices, a very short side and a shallow notch.
    t.push_back({"nearly degenerate", Regione({{0, 0}, {6, 0.004}, {12, 0}, {12.002, 6}, {12, 12}, {7, 12},
                                               {6, 11.6}, {5, 12}, {0, 12}, {0.001, 6}})});
    return t;
}

}  // namespace contorniprova
