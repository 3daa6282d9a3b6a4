// cRegione: Delaunay triangles of a region and its rectangular grid mesh.
#include "regions/U_Regione.h"

#include "geometry/U_TVSRegionR.h"
#include "geometry/U_Vettori.h"
#include "triangulation/U_MeshDelaunay.h"

#include <algorithm>
#include <cmath>

std::vector<cPoligono> cRegione::Mesh(double f, int* verifica)
{
    // Sides are subdivided in place for the triangulation, and this copy is assigned back before
    // returning.
    const cRegione copia(*this);
    const cPointR lm = LMinMax();
    // Subdivision happens only when lm.y exceeds twice a positive lm.x, with step max(0.1 lm.y,
    // 0.5 lm.x): lm = (1, 5) gives step 0.5.
    if (lm.x > 0.0 && lm.y / lm.x > 2.0) {
        const double passo = std::max(0.1 * lm.y, 0.5 * lm.x);
        for (cPoligono& p : poligoni)
            p.DividiLati(passo, 0, 1);
    }
    std::vector<std::vector<cPointR>> vertici;
    std::vector<TVSRegionR> regioni;
    for (const cPoligono& p : poligoni) {
        std::vector<cPointR> v;
        for (int i = 0; i < p.NPoint(); ++i)
            v.push_back(p[i]);
        vertici.push_back(std::move(v));
    }
    for (const auto& v : vertici)
        regioni.emplace_back(v.data(), static_cast<int>(v.size()));
    std::vector<cPointR> punti;
    GetData(punti);
    const int n = static_cast<int>(punti.size());
    // The buffer is three points longer than the n vertices counted.
    punti.resize(punti.size() + 3);
    std::vector<cPoligono> r;
    double somma = 0.0;
    // Fewer than three vertices give no triangles, a sum of 0 and so *verifica 0.
    if (n >= 3) {
        MeshDelaunay md(n, punti.data(), static_cast<int>(regioni.size()), regioni.data(), 100.0, 1, 0);
        for (int i = 0; i < md.NTriangoli(); ++i) {
            cPointR t[3];
            md.GetTriangle(i, t);
            cPoligono p(t, 3);
            // Each triangle is made counter-clockwise so its area adds positively; the sum is
            // taken before scaling by f, so the check compares unscaled areas.
            if (p.IsOrario())
                p.OrarioToAntiorario();
            somma += p.Area();
            p *= f;
            r.push_back(std::move(p));
        }
    }
    if (verifica != nullptr) {
        // Outer area minus hole areas: 100 with a hole of 4 gives 96, and triangles summing 95.995
        // differ by 5e-5 relative, under 1e-4, so 1. A zero total gives 0.
        double totale = Npol() > 0 ? poligoni[0].Area() : 0.0;
        for (int k = 1; k < Npol(); ++k)
            totale -= poligoni[static_cast<size_t>(k)].Area();
        *verifica = totale != 0.0 && std::fabs(somma / totale - 1.0) < 1e-4 ? 1 : 0;
    }
    *this = copia;
    return r;
}

std::vector<std::array<int, 4>> cRegione::RettMesh(LPointR& L, int& n, int nx, int ny) const
{
    n = 0;
    std::vector<std::array<int, 4>> righe;
    if (Npol() == 0)
        return righe;
    const cPoligono& esterno = poligoni[0];
    std::vector<cPointR> q;
    GetData(q);
    // Grid lines pass through every region vertex and every point of L that the outer boundary's
    // Contiene(..., 1) accepts.
    for (int i = 0; i < L.count; ++i)
        if (esterno.Contiene(L[i], 1))
            q.push_back(L[i]);
    const cPointR wh = esterno.Dim();
    const double w = wh.x, h = wh.y;
    double sx = w, sy = h;
    // The default step is 0.1 of the shorter side, so 20 by 5 gives 0.5; when a side is zero or
    // one exceeds ten times the other, it is the whole width and height. A positive nx or ny
    // overrides it with w / nx or h / ny.
    if (h > 0.0 && w > 0.0 && !(w / h > 10.0) && !(h / w > 10.0))
        sx = sy = 0.1 * std::min(w, h);
    if (nx != -1 && nx > 0)
        sx = w / nx;
    if (ny != -1 && ny > 0)
        sy = h / ny;
    // Grid lines through every point, then refined so that no gap exceeds the step; the lists
    // grow as far as the region needs.
    auto linee = [&](int asse, double passo) {
        std::vector<double> v;
        for (const cPointR& p : q)
            v.push_back(p[asse]);
        std::sort(v.begin(), v.end());
        if (v.empty())
            return v;
        // Coordinates within 1e-4 merge, then GeneraPunti fills gaps wider than the step; its
        // count gives the final size.
        int m = EliminaAscisseCoincidenti(v.data(), static_cast<int>(v.size()), 1e-4);
        m = GeneraPunti(v, passo, m);
        v.resize(static_cast<size_t>(m));
        return v;
    };
    const std::vector<double> X = linee(0, sx);
    const std::vector<double> Y = linee(1, sy);
    for (size_t i = 0; i + 1 < Y.size(); ++i)
        for (size_t j = 0; j + 1 < X.size(); ++j) {
            const cPointR c[4] = {{X[j], Y[i]}, {X[j + 1], Y[i]}, {X[j + 1], Y[i + 1]}, {X[j], Y[i + 1]}};
            const cPointR centro = (c[0] + c[1] + c[2] + c[3]) * 0.25;
            // A cell is kept when its centre lies in the region, so a cell crossing the border
            // follows its centre.
            if (!Contiene(centro, 0))
                continue;
            std::array<int, 4> riga{};
            for (int k = 0; k < 4; ++k) {
                // Tolerance 0 reuses an L index only for an exact match; any other corner is
                // appended to L.
                int idx = L.PuntoEsiste(c[k], 0.0);
                if (idx < 0) {
                    L.Add(c[k]);
                    idx = L.count - 1;
                }
                riga[static_cast<size_t>(k)] = idx;
            }
            righe.push_back(riga);
        }
    n = static_cast<int>(righe.size());
    return righe;
}
