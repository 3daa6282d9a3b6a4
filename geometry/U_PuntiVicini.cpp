#include "geometry/U_PuntiVicini.h"

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <utility>
#include <vector>

double DistanzaPiano(const cPoint3D& a, const cPoint3D& b) { return std::hypot(a.x - b.x, a.y - b.y); }

namespace {

// Keeps the first n entries of tieni in the list, in order.
int Compatta(Lista<cPoint3D>& punti, const std::vector<char>& tieni)
{
    int w = 0;
    for (int k = 0; k < punti.count; ++k)
        if (tieni[static_cast<size_t>(k)]) punti[w++] = punti[k];
    const int tolti = punti.count - w;
    if (tolti > 0) punti.Resize(w);
    return tolti;
}

// Cell coordinates far beyond what a 64-bit key holds: the grid cannot be used.
bool FuoriGriglia(const Lista<cPoint3D>& punti, double lato)
{
    for (const cPoint3D& p : punti)
        if (!(std::fabs(p.x / lato) < 1e15) || !(std::fabs(p.y / lato) < 1e15)) return true;
    return false;
}

} // namespace

int EliminaPuntiViciniSemplice(Lista<cPoint3D>& punti, double d)
{
    std::vector<char> tieni(static_cast<size_t>(punti.count), 1);
    for (int i = 0; i < punti.count; ++i) {
        if (!tieni[static_cast<size_t>(i)]) continue;
        for (int j = i + 1; j < punti.count; ++j)
            if (tieni[static_cast<size_t>(j)] && DistanzaPiano(punti[i], punti[j]) < d) tieni[static_cast<size_t>(j)] = 0;
    }
    return Compatta(punti, tieni);
}

int EliminaPuntiVicini(Lista<cPoint3D>& punti, double d, const std::function<void(int)>& avanzamento)
{
    if (!(d > 0.0) || punti.count < 2) return 0;
    // Slightly wider cells, so that two points nearer than d never lie two cells apart.
    const double lato = d * (1.0 + 1e-9);
    if (FuoriGriglia(punti, lato)) return EliminaPuntiViciniSemplice(punti, d);
    using Cella = std::pair<int64_t, int64_t>;
    const auto n = static_cast<size_t>(punti.count);
    std::vector<Cella> celle(n);
    for (size_t k = 0; k < n; ++k)
        celle[k] = {static_cast<int64_t>(std::floor(punti[static_cast<int>(k)].x / lato)),
                    static_cast<int64_t>(std::floor(punti[static_cast<int>(k)].y / lato))};
    std::vector<Cella> distinte = celle;
    std::sort(distinte.begin(), distinte.end());
    distinte.erase(std::unique(distinte.begin(), distinte.end()), distinte.end());
    // For each cell the last point kept in it, and for each kept point the one kept before it in
    // the same cell: few per cell, since kept points lie at least d apart.
    std::vector<int> ultimo(distinte.size(), -1);
    std::vector<int> prima(n, -1);
    std::vector<char> tieni(n, 0);
    for (size_t k = 0; k < n; ++k) {
        const cPoint3D& p = punti[static_cast<int>(k)];
        const Cella c = celle[k];
        bool vicino = false;
        for (int64_t a = c.first - 1; a <= c.first + 1 && !vicino; ++a) {
            // The three cells of a row are neighbours in the sorted list.
            auto it = std::lower_bound(distinte.begin(), distinte.end(), Cella{a, c.second - 1});
            for (; it != distinte.end() && it->first == a && it->second <= c.second + 1 && !vicino; ++it)
                for (int q = ultimo[static_cast<size_t>(it - distinte.begin())]; q >= 0; q = prima[static_cast<size_t>(q)])
                    if (DistanzaPiano(punti[q], p) < d) {
                        vicino = true;
                        break;
                    }
        }
        if (!vicino) {
            tieni[k] = 1;
            const auto id = static_cast<size_t>(std::lower_bound(distinte.begin(), distinte.end(), c) - distinte.begin());
            prima[k] = ultimo[id];
            ultimo[id] = static_cast<int>(k);
        }
        if (avanzamento && (k & 1023) == 0) avanzamento(static_cast<int>(k));
    }
    return Compatta(punti, tieni);
}
