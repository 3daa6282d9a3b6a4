/*
 * These indexes narrow spatial searches to a short list of candidates. GrigliaRiquadri stores,
 * cell by cell in one flat array, the boxes each grid cell touches; a query visits each box once
 * by a stamp and keeps the true intersections, plus the non-finite boxes. IndicePunti3D hashes
 * points into cubes of side t_. InsiemePunti indexes its point list with a cHashPiano.
 */
#include "geometry/U_IndiciSpaziali.h"

#include <algorithm>
#include <cmath>
#include <limits>

Riquadro Riquadro::DiPunti(const cPointR& a, const cPointR& b, double margine)
{
    return {std::min(a.x, b.x) - margine, std::min(a.y, b.y) - margine, std::max(a.x, b.x) + margine,
            std::max(a.y, b.y) + margine};
}

namespace {

bool Finito(const Riquadro& r)
{
    return std::isfinite(r.xmin) && std::isfinite(r.ymin) && std::isfinite(r.xmax) && std::isfinite(r.ymax);
}

// Cell of coordinate v in a row of n cells of width d from v0, clamped to the row.
int IndiceCella(double v, double v0, double d, int n)
{
    // NaN or non-positive q gives 0, and anything past the row gives the last cell. For example,
    // with v0 = 0, d = 2 and n = 5, v = 7 gives 3, v = 50 gives 4 and v = -3 gives 0.
    const double q = std::floor((v - v0) / d);
    if (!(q > 0.0))
        return 0;
    if (q >= n - 1)
        return n - 1;
    return static_cast<int>(q);
}

}  // namespace

GrigliaRiquadri::GrigliaRiquadri(const std::vector<Riquadro>& riquadri) : riq_(riquadri)
{
    visto_.assign(riq_.size(), 0);
    double xmin = std::numeric_limits<double>::max();
    double ymin = xmin;
    double xmax = -xmin;
    double ymax = -xmin;
    int finiti = 0;
    for (const Riquadro& r : riq_) {
        if (!Finito(r))
            continue;
        ++finiti;
        xmin = std::min(xmin, r.xmin);
        ymin = std::min(ymin, r.ymin);
        xmax = std::max(xmax, r.xmax);
        ymax = std::max(ymax, r.ymax);
    }
    if (finiti > 0) {
        // About one cell per box, the cells as square as the extent allows.
        double W = xmax - xmin;
        double H = ymax - ymin;
        // This floor keeps boxes lying on one line from giving a zero extent. The cell side aims
        // at one cell per box: W = 100, H = 25 and 100 boxes give side 5, so 20 by 5 cells.
        const double minimo = (W + H) * 1e-3 + 1e-12;
        W = std::max(W, minimo);
        H = std::max(H, minimo);
        const double lato = std::sqrt(W * H / finiti);
        nx_ = static_cast<int>(std::clamp(std::ceil(W / lato), 1.0, 2048.0));
        ny_ = static_cast<int>(std::clamp(std::ceil(H / lato), 1.0, 2048.0));
        x0_ = xmin;
        y0_ = ymin;
        dx_ = W / nx_;
        dy_ = H / ny_;
        if (!(dx_ > 0.0) || !std::isfinite(dx_))
            dx_ = 1.0;
        if (!(dy_ > 0.0) || !std::isfinite(dy_))
            dy_ = 1.0;
    }
    // In the counting pass, cell c's count goes to inizio_[c + 1]. The prefix sum then makes
    // inizio_[c] the start of cell c's entries in voci_.
    const size_t celle = static_cast<size_t>(nx_) * static_cast<size_t>(ny_);
    inizio_.assign(celle + 1, 0);
    for (size_t k = 0; k < riq_.size(); ++k) {
        if (!Finito(riq_[k])) {
            sempre_.push_back(static_cast<int>(k));
            continue;
        }
        int i0, i1, j0, j1;
        Celle(riq_[k], i0, i1, j0, j1);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i)
                ++inizio_[static_cast<size_t>(j) * nx_ + i + 1];
    }
    for (size_t c = 0; c < celle; ++c)
        inizio_[c + 1] += inizio_[c];
    voci_.assign(static_cast<size_t>(inizio_[celle]), 0);
    // These are write cursors, one per cell, each starting at its cell's first entry.
    std::vector<int> pos(inizio_.begin(), inizio_.end() - 1);
    for (size_t k = 0; k < riq_.size(); ++k) {
        if (!Finito(riq_[k]))
            continue;
        int i0, i1, j0, j1;
        Celle(riq_[k], i0, i1, j0, j1);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i)
                voci_[static_cast<size_t>(pos[static_cast<size_t>(j) * nx_ + i]++)] = static_cast<int>(k);
    }
}

void GrigliaRiquadri::Celle(const Riquadro& b, int& i0, int& i1, int& j0, int& j1) const
{
    i0 = IndiceCella(b.xmin, x0_, dx_, nx_);
    i1 = IndiceCella(b.xmax, x0_, dx_, nx_);
    j0 = IndiceCella(b.ymin, y0_, dy_, ny_);
    j1 = IndiceCella(b.ymax, y0_, dy_, ny_);
}

void GrigliaRiquadri::Candidati(const Riquadro& b, std::vector<int>& out) const
{
    out.clear();
    // When the stamp counter wraps to 0, every mark is cleared, so an old mark never equals the
    // current stamp. This state changes inside a const method.
    if (++turno_ == 0) {
        std::fill(visto_.begin(), visto_.end(), 0u);
        turno_ = 1;
    }
    if (Finito(b)) {
        int i0, i1, j0, j1;
        Celle(b, i0, i1, j0, j1);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) {
                const size_t c = static_cast<size_t>(j) * nx_ + i;
                for (int v = inizio_[c]; v < inizio_[c + 1]; ++v) {
                    const int k = voci_[static_cast<size_t>(v)];
                    if (visto_[static_cast<size_t>(k)] == turno_)
                        continue;
                    visto_[static_cast<size_t>(k)] = turno_;
                    // Sharing a cell does not mean overlapping, so the exact test decides.
                    if (riq_[static_cast<size_t>(k)].Interseca(b))
                        out.push_back(k);
                }
            }
    } else {
        // A query without a finite extent meets every box.
        for (size_t k = 0; k < riq_.size(); ++k)
            if (Finito(riq_[k]))
                out.push_back(static_cast<int>(k));
    }
    out.insert(out.end(), sempre_.begin(), sempre_.end());
    std::sort(out.begin(), out.end());
}

// ---------------------------------------------------------------- points in space

namespace {

int64_t Cella3D(double v, double t)
{
    // NaN maps to the lowest int64 value, while infinite or huge values are clamped to ±4e18.
    const double q = std::floor(v / t);
    if (std::isnan(q))
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::clamp(q, -4e18, 4e18));
}

uint64_t Chiave3D(int64_t i, int64_t j, int64_t k)
{
    // Distinct cells may share a key; their lists then merge, which only adds candidates.
    return (static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull) ^ (static_cast<uint64_t>(j) * 0xC2B2AE3D27D4EB4Full) ^
           (static_cast<uint64_t>(k) + 0x165667B19E3779F9ull);
}

}  // namespace

void IndicePunti3D::Aggiungi(const cPoint3D& p, int indice)
{
    celle_[Chiave3D(Cella3D(p.x, t_), Cella3D(p.y, t_), Cella3D(p.z, t_))].push_back(indice);
}

void IndicePunti3D::Vicini(const cPoint3D& p, std::vector<int>& out) const
{
    out.clear();
    const int64_t ci = Cella3D(p.x, t_), cj = Cella3D(p.y, t_), ck = Cella3D(p.z, t_);
    // A point less than t_ from p in each coordinate lies in one of these 27 cells.
    for (int64_t di = -1; di <= 1; ++di)
        for (int64_t dj = -1; dj <= 1; ++dj)
            for (int64_t dk = -1; dk <= 1; ++dk) {
                const auto it = celle_.find(Chiave3D(ci + di, cj + dj, ck + dk));
                if (it != celle_.end())
                    out.insert(out.end(), it->second.begin(), it->second.end());
            }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// ---------------------------------------------------------------- point sets

int InsiemePunti::Trova(const cPointR& p) const
{
    indice_.Candidati(p, vicini_);
    const int c = punti.count;
    int migliore = -1;
    long long rango = -1;
    // Only candidates passing punti[k] && p count. The lowest PostoDaEstremi rank wins, and ties
    // keep the smaller index.
    for (int k : vicini_) {
        if (!(punti[k] && p))
            continue;
        const long long r = PostoDaEstremi(k, c);
        if (migliore < 0 || r < rango) {
            migliore = k;
            rango = r;
        }
    }
    return migliore;
}

int InsiemePunti::Add(const cPointR& p)
{
    const int n = punti.Add(p);
    // The returned n is taken as the new count, so the point is indexed under n - 1.
    if (n > 0)
        indice_.Aggiungi(p, n - 1);
    return n;
}

void InsiemePunti::AddPoints(const cPointR* v, int n)
{
    // Mode 0 of AddCheck skips points that match one already present, and a null v adds nothing.
    for (int i = 0; i < n && v != nullptr; ++i)
        AddCheck(v[i], 0);
}

int InsiemePunti::AddCheck(const cPointR& p, int mode, int* added)
{
    const int i = Trova(p);
    if (i >= 0) {
        if (added != nullptr)
            *added = 0;
        // For a point already present, mode 0 gives -1 and any other mode gives the index found.
        return mode != 0 ? i : -1;
    }
    if (Add(p) == 0) {
        if (added != nullptr)
            *added = 0;
        return -1;
    }
    if (added != nullptr)
        *added = 1;
    // For a new point, mode 1 gives its index and mode 0 the new count; growing from 4 to 5 points
    // gives 4 or 5.
    return punti.count - mode;
}
