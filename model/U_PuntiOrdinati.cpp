#include "model/U_PuntiOrdinati.h"

#include <algorithm>

cPuntiOrdinati::cPuntiOrdinati(const cPoint3D* p, int n, double larghezza) : inv_(1.0 / larghezza), p_(p)
{
    k_.resize(static_cast<size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i)
        k_[static_cast<size_t>(i)] = {Colonna(p[i].x), p[i].y, i};
    std::sort(k_.begin(), k_.end(), [](const Chiave& a, const Chiave& b) {
        if (a.c != b.c)
            return a.c < b.c;
        if (a.y != b.y)
            return a.y < b.y;
        return a.id < b.id;
    });
}

size_t cPuntiOrdinati::Primo(int64_t c, double y) const
{
    const auto it = std::lower_bound(k_.begin(), k_.end(), std::make_pair(c, y), [](const Chiave& k, const std::pair<int64_t, double>& v) {
        return k.c < v.first || (k.c == v.first && k.y < v.second);
    });
    return static_cast<size_t>(it - k_.begin());
}

std::vector<std::pair<int32_t, int32_t>> cPuntiOrdinati::Coppie(double d2) const
{
    std::vector<std::pair<int32_t, int32_t>> r;
    const double raggio = std::sqrt(d2) * (1.0 + 1e-9);
    auto vicino = [&](int32_t a, int32_t b) {
        const double dx = p_[a].x - p_[b].x, dy = p_[a].y - p_[b].y;
        if (dx * dx + dy * dy < d2)
            r.emplace_back(std::min(a, b), std::max(a, b));
    };
    for (size_t a = 0; a < k_.size(); ++a) {
        const Chiave& ka = k_[a];
        // Later points of the same column, then the next column when a lies by its border.
        for (size_t b = a + 1; b < k_.size() && k_[b].c == ka.c && k_[b].y - ka.y <= raggio; ++b)
            vicino(ka.id, k_[b].id);
        const double x = p_[ka.id].x;
        if (Colonna(x + raggio) != ka.c)
            for (size_t b = Primo(ka.c + 1, ka.y - raggio); b < k_.size() && k_[b].c == ka.c + 1 && k_[b].y <= ka.y + raggio; ++b)
                vicino(ka.id, k_[b].id);
    }
    return r;
}
