#pragma once
// Random regions with holes for the mesher checks and the mesher benchmark: a star-shaped outline
// of 7 to 12 vertices at radius 7 to 10 and one or two regular holes of 3 to 5 vertices, one on
// each side of the centre.

#include "regions/U_Regione.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace regionicasuali {

inline cRegione Regione(std::mt19937& g)
{
    std::uniform_real_distribution<double> u(0, 1);
    const int n = 7 + static_cast<int>(u(g) * 6);
    std::vector<cPointR> esterno;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * std::numbers::pi * (i + 0.3 * u(g)) / n;
        const double r = 7 + 3 * u(g);
        esterno.emplace_back(r * std::cos(t), r * std::sin(t));
    }
    cRegione reg;
    reg.AddPol(cPoligono(esterno.data(), n));
    const int nf = 1 + static_cast<int>(u(g) * 2);
    for (int f = 0; f < nf; ++f) {
        const double cx = (f == 0 ? -2.5 : 2.5) + u(g), cy = -1 + 2 * u(g), s = 0.8 + u(g);
        const double a = u(g) * std::numbers::pi;
        const int k = 3 + static_cast<int>(u(g) * 3);
        std::vector<cPointR> foro;
        for (int i = 0; i < k; ++i) {
            const double t = a + 2 * std::numbers::pi * i / k;
            foro.emplace_back(cx + s * std::cos(t), cy + s * std::sin(t));
        }
        reg.AddPol(cPoligono(foro.data(), k));
    }
    return reg;
}

inline std::vector<cRegione> Regioni(int n, unsigned seme = 46)
{
    std::mt19937 g(seme);
    std::vector<cRegione> r;
    for (int i = 0; i < n; ++i)
        r.push_back(Regione(g));
    return r;
}

}  // namespace regionicasuali
