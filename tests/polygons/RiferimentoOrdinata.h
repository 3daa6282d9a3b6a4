#pragma once
// The ordinate lookups of a polyline as they are defined, every side scanned on every call: the
// reference that the tests and the benchmarks compare the polyline's own lookups with.

#include "geometry/U_Numerici.h"
#include "geometry/U_PointR.h"

#include <cmath>
#include <vector>

namespace riferimento {

struct Risposta {
    double y = 0;
    int lato = -77;
    double pendenza = -77;
};

inline Risposta OrdinataPiana(const std::vector<cPointR>& p, double x)
{
    Risposta r;
    const int n = static_cast<int>(p.size());
    int imin = 0, imax = 0;
    for (int i = 1; i < n; ++i) {
        if (p[i].x < p[imin].x) imin = i;
        if (p[i].x > p[imax].x) imax = i;
    }
    bool decr = false;
    for (int i = 0; i + 1 < n; ++i)
        if (roundint(p[i + 1].x, 10000) < roundint(p[i].x, 10000)) decr = true;
    const int basso = decr ? n - 2 : 0, alto = decr ? 0 : n - 2;
    auto vers = [&](int i) { return (p[i + 1] - p[i]).Vers(); };
    if (x <= p[imin].x) {
        const cPointR u = vers(basso);
        if (std::fabs(u.x) > 1e-8) {
            r.lato = basso;
            r.pendenza = u.y / u.x;
            r.y = p[imin].y + (x - p[imin].x) * u.y / u.x;
            return r;
        }
    }
    if (roundint(x, 10000) >= roundint(p[imax].x, 10000)) {
        if ((p[alto + 1] - p[alto]).Norm() < 1e-6) {
            r.pendenza = 0;
            r.y = p[alto].y;
            return r;
        }
        const cPointR u = vers(alto);
        if (std::fabs(u.x) > 1e-8) {
            r.lato = alto;
            r.pendenza = u.y / u.x;
            r.y = p[imax].y + (x - p[imax].x) * u.y / u.x;
            return r;
        }
    }
    for (int i = 0; i + 1 < n; ++i) {
        const double a = p[i].x, b = p[i + 1].x;
        if (decr ? (b <= x && x < a) : (a <= x && x < b)) {
            const cPointR u = vers(i);
            r.lato = i;
            r.pendenza = u.y / u.x;
            r.y = p[i].y + (x - p[i].x) * u.y / u.x;
            return r;
        }
    }
    r.lato = -1000;   // no side: the implementation's own choice, compared separately
    return r;
}

inline double OrdinataNewPiana(const std::vector<cPointR>& p, double px, int& inRange, std::vector<int>& lati)
{
    lati.clear();
    const int n = static_cast<int>(p.size());
    const int c = roundint(px, 1000);
    inRange = 1;
    if (c < roundint(p[0].x, 1000) || c > roundint(p[n - 1].x, 1000)) {
        inRange = 0;
        return -1e20;
    }
    int verticali = 0;
    double ultima = -1e20, massima = -1e20;
    bool trovato = false;
    for (int i = 0; i + 1 < n; ++i) {
        const cPointR d = p[i + 1] - p[i];
        if (d.Norm() < 1e-10) continue;
        const cPointR u = d.Vers();
        if (std::fabs(u.x) < 1e-4) {
            ++verticali;
            continue;
        }
        if (!(roundint(p[i].x, 1000) <= c && c <= roundint(p[i + 1].x, 1000))) continue;
        const double y = (u.y / u.x) * (px - p[i].x) + p[i].y;
        if (!trovato || y > massima) massima = y;
        ultima = y;
        trovato = true;
        lati.push_back(i);
    }
    if (!trovato) return -1e20;
    return verticali == 0 ? ultima : massima;
}

} // namespace riferimento
