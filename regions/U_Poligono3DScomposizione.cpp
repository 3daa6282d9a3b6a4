// cPoligono3D: convex pieces, split in the polygon's plane.

#include "polygons/U_Poligono3D.h"

#include "polygons/U_Poligono.h"
#include "regions/U_ScPoligono.h"

#include <utility>

// A convex polygon comes back whole. Otherwise it is projected onto its own plane, turned
// counter-clockwise, split by cScPoligono within limite, and each piece is mapped back through
// ToCGlobale at local z 0. The result is empty, with n 0, when Piano fails.
std::vector<cPoligono3D> cPoligono3D::ScomponiPoligono(int& n, int limite) const
{
    n = 0;
    std::vector<cPoligono3D> r;
    if (Convesso()) {
        r.push_back(*this);
        n = 1;
        return r;
    }
    int ok = 0;
    const cPiano piano = Piano(&ok);
    if (!ok)
        return r;
    cPoligono p2 = Proiezione(piano);
    // The splitter is handed a counter-clockwise outline.
    if (p2.Area() < 0.0)
        p2.OrarioToAntiorario();
    int c = 0;
    const std::vector<cPoligono> pezzi = cScPoligono(p2).ScomposizioneConcavo(c, limite);
    for (const cPoligono& p : pezzi) {
        cPoligono3D q;
        for (int i = 0; i < p.NPoint(); ++i)
            q.Add(piano.ToCGlobale(cPoint3D(p[i], 0.0)), 1);
        r.push_back(std::move(q));
    }
    n = static_cast<int>(r.size());
    return r;
}
