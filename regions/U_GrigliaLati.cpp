/*
 * Answers segment crossing queries against many polygon sides by bucketing the sides into a
 * uniform grid. The constructor collects every side with the overall bounding box, sizes the grid
 * from the side count and lists each side in every cell that its margin-padded box overlaps.
 * Attraversa then scans only the cells of the segment's padded corridor, column by column, and
 * uses the visto and turno stamps so each side is tested at most once per query.
 */
#include "regions/U_GrigliaLati.h"

#include "geometry/U_GeoPunti.h"

#include <algorithm>
#include <cmath>

GrigliaLati::GrigliaLati(const std::vector<const cPoligono*>& contorni)
{
    cPointR lo(1e300, 1e300);
    cPointR hi(-1e300, -1e300);
    for (const cPoligono* p : contorni)
        for (int i = 0; i < p->NPoint(); ++i) {
            lati.push_back({(*p)[i], p->Succ(i)});
            lo = cPointR(std::fmin(lo.x, (*p)[i].x), std::fmin(lo.y, (*p)[i].y));
            hi = cPointR(std::fmax(hi.x, (*p)[i].x), std::fmax(hi.y, (*p)[i].y));
        }
    if (lati.empty())
        return;
    // The margin grows with the extent and the distance from the origin, so it stays above
    // rounding error for large coordinates.
    const double estensione = std::fmax(hi.x - lo.x, hi.y - lo.y);
    // The crossing test accepts a point up to half a thousandth beyond the segment's end.
    margine = 2e-3 + 1e-9 * (estensione + std::fabs(lo.x) + std::fabs(lo.y));
    origine = lo - cPointR(margine, margine);
    const double lx = hi.x - lo.x + 2.0 * margine;
    const double ly = hi.y - lo.y + 2.0 * margine;
    // The longer axis gets about sqrt(sides) + 1 cells. For example, 100 sides over a 10 x 5 box
    // give k = 10, nx = 11 and ny = 6.
    const double k = std::sqrt(static_cast<double>(lati.size()));
    nx = std::clamp(static_cast<int>(k * lx / std::fmax(lx, ly)) + 1, 1, 1024);
    ny = std::clamp(static_cast<int>(k * ly / std::fmax(lx, ly)) + 1, 1, 1024);
    cx = lx / nx;
    cy = ly / ny;
    celle.assign(static_cast<size_t>(nx) * static_cast<size_t>(ny), {});
    for (size_t s = 0; s < lati.size(); ++s) {
        const Lato& l = lati[s];
        const int i0 = Col(std::fmin(l.a.x, l.b.x) - margine);
        const int i1 = Col(std::fmax(l.a.x, l.b.x) + margine);
        const int j0 = Riga(std::fmin(l.a.y, l.b.y) - margine);
        const int j1 = Riga(std::fmax(l.a.y, l.b.y) + margine);
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j)
                celle[Cella(i, j)].push_back(static_cast<int>(s));
    }
    // Sized to the side count so that each side index in celle can be stamped.
    visto.assign(lati.size(), 0);
}

bool GrigliaLati::Attraversa(cPointR p, cPointR q) const
{
    if (lati.empty())
        return false;
    // A new stamp per query means stamps left by earlier queries read as unseen, so visto never
    // needs clearing.
    ++turno;
    const int i0 = Col(std::fmin(p.x, q.x) - margine);
    const int i1 = Col(std::fmax(p.x, q.x) + margine);
    for (int i = i0; i <= i1; ++i) {
        // The y range of the segment over the column, widened by the margin.
        const double x0 = origine.x + i * cx - margine;
        const double x1 = origine.x + (i + 1) * cx + margine;
        double ya = 0.0;
        double yb = 0.0;
        // A vertical segment has no slope, so its column corridor is its whole y range.
        if (std::fabs(q.x - p.x) < 1e-300) {
            ya = std::fmin(p.y, q.y);
            yb = std::fmax(p.y, q.y);
        } else {
            // Clamping t keeps the corridor within the segment's own ends, even where a column
            // reaches past them.
            const double t0 = std::clamp((x0 - p.x) / (q.x - p.x), 0.0, 1.0);
            const double t1 = std::clamp((x1 - p.x) / (q.x - p.x), 0.0, 1.0);
            const double y0 = p.y + (q.y - p.y) * t0;
            const double y1 = p.y + (q.y - p.y) * t1;
            ya = std::fmin(y0, y1);
            yb = std::fmax(y0, y1);
        }
        const int j0 = Riga(ya - margine);
        const int j1 = Riga(yb + margine);
        for (int j = j0; j <= j1; ++j)
            for (const int s : celle[Cella(i, j)]) {
                // A side stored in several cells of the corridor is tested only the first time it
                // is met.
                if (visto[static_cast<size_t>(s)] == turno)
                    continue;
                visto[static_cast<size_t>(s)] = turno;
                const Lato& l = lati[static_cast<size_t>(s)];
                // Sides sharing an exact end with the query are ignored, so segments between
                // outline vertices do not count their own neighbours.
                if (l.a == p || l.a == q || l.b == p || l.b == q)
                    continue;
                cPointR x;
                if (IntersezioneSegmenti(p, q, l.a, l.b, &x) == 3)
                    return true;
            }
    }
    return false;
}

int GrigliaLati::Indice(double v, int n)
{
    const double f = std::floor(v);
    // Negative values and NaN both fail this test and map to cell 0. Large values are clamped
    // before the cast, so an int conversion never overflows.
    if (!(f >= 0.0))
        return 0;
    return f >= n - 1 ? n - 1 : static_cast<int>(f);
}
