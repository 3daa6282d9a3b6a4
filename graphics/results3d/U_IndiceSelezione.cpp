/*
 * Builds and queries a coarse index over the terrain's visible elements. Costruisci places each
 * element in a square grid of plan cells by its centroid and grows each cell's 3D box from the
 * element vertices. Candidati projects the eight corners of each box to window coordinates and
 * gathers the elements of every box near the point. Candidati reads only the groups, not the valid
 * flag, so callers check Valido themselves.
 */
#include "graphics/results3d/U_IndiceSelezione.h"

#include "model/U_Elemento.h"
#include "model/U_Profilo3D.h"

#include <algorithm>
#include <cmath>

void cIndiceSelezione::Costruisci(const cProfilo3D& terreno, int perGruppo)
{
    gruppi_.clear();
    valido_ = true;
    const int n = terreno.Elementi.count;
    std::vector<int> visibili;
    std::vector<cPoint3D> centro;
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int i = 0; i < n; ++i) {
        const cElemento& e = terreno.Elementi[i];
        cPoint3D v[3];
        // Hidden elements, and elements whose vertices cannot be obtained, take no part in either
        // the bounds or the grid.
        if (!e.Visibile || !e.Vertici(v)) continue;
        const cPoint3D g = (v[0] + v[1] + v[2]) * (1.0 / 3.0);
        visibili.push_back(i);
        centro.push_back(g);
        x0 = std::min(x0, g.x);
        y0 = std::min(y0, g.y);
        x1 = std::max(x1, g.x);
        y1 = std::max(y1, g.y);
    }
    // With no visible element the index is valid but empty, so Candidati returns nothing.
    if (visibili.empty()) return;
    // The grid side is ceil(sqrt(count / perGruppo)), with perGruppo below 1 taken as 1. For
    // example, 10000 elements at 256 per group give ceil(6.25) = 7, a 7 x 7 grid.
    const int lato = std::max(1, static_cast<int>(std::ceil(std::sqrt(visibili.size() / std::max(1.0, 1.0 * perGruppo)))));
    // The 1e-9 floor keeps a zero extent, such as centroids all on one line, from producing a
    // division by zero.
    const double dx = std::max(x1 - x0, 1e-9) / lato, dy = std::max(y1 - y0, 1e-9) / lato;
    gruppi_.resize(static_cast<size_t>(lato) * lato);
    for (size_t k = 0; k < visibili.size(); ++k) {
        // A centroid exactly on the maximum edge computes to lato and is clamped into the last
        // cell.
        const int cx = std::clamp(static_cast<int>((centro[k].x - x0) / dx), 0, lato - 1);
        const int cy = std::clamp(static_cast<int>((centro[k].y - y0) / dy), 0, lato - 1);
        Gruppo& g = gruppi_[static_cast<size_t>(cy) * lato + cx];
        cPoint3D v[3];
        terreno.Elementi[visibili[k]].Vertici(v);
        for (const cPoint3D& p : v) {
            // The box grows from the vertices, not the centroid, so it can reach past its cell
            // while still holding each element whole.
            g.lo = cPoint3D(std::min(g.lo.x, p.x), std::min(g.lo.y, p.y), std::min(g.lo.z, p.z));
            g.hi = cPoint3D(std::max(g.hi.x, p.x), std::max(g.hi.y, p.y), std::max(g.hi.z, p.z));
        }
        g.elementi.push_back(visibili[k]);
    }
    // Empty cells are dropped. Candidati sorts its result, so the order of the groups does not
    // matter.
    gruppi_.erase(std::remove_if(gruppi_.begin(), gruppi_.end(), [](const Gruppo& g) { return g.elementi.empty(); }),
                  gruppi_.end());
}

std::vector<int> cIndiceSelezione::Candidati(const double* m, const int* vp, double x, double y, double margine) const
{
    std::vector<int> r;
    for (const Gruppo& g : gruppi_) {
        double px0 = 1e300, py0 = 1e300, px1 = -1e300, py1 = -1e300;
        bool dietro = false;
        for (int c = 0; c < 8 && !dietro; ++c) {
            const double X = c & 1 ? g.hi.x : g.lo.x, Y = c & 2 ? g.hi.y : g.lo.y, Z = c & 4 ? g.hi.z : g.lo.z;
            const double cx = m[0] * X + m[4] * Y + m[8] * Z + m[12];
            const double cy = m[1] * X + m[5] * Y + m[9] * Z + m[13];
            const double w = m[3] * X + m[7] * Y + m[11] * Z + m[15];
            // A corner at or behind the eye (w not above 1e-12, NaN included) cannot be projected.
            if (!(w > 1e-12)) {
                dietro = true;
                break;
            }
            const double wx = vp[0] + (cx / w + 1.0) * 0.5 * vp[2];
            const double wy = vp[1] + (cy / w + 1.0) * 0.5 * vp[3];
            px0 = std::min(px0, wx);
            py0 = std::min(py0, wy);
            px1 = std::max(px1, wx);
            py1 = std::max(py1, wy);
        }
        if (dietro || (x >= px0 - margine && x <= px1 + margine && y >= py0 - margine && y <= py1 + margine))
            r.insert(r.end(), g.elementi.begin(), g.elementi.end());
    }
    std::sort(r.begin(), r.end());
    return r;
}
