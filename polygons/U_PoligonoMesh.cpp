// cPoligono: meshing into triangles (or quadrilaterals) through the Delaunay triangulation, and
// the interior points laid on vertical lines.

#include "polygons/U_Poligono.h"

#include "geometry/U_Numerici.h"
#include "geometry/U_TVSRegionR.h"
#include "polygons/U_ListaPol.h"
#include "triangulation/U_MeshDelaunay.h"

#include <utility>
#include <vector>

ListaPol cPoligono::Mesh(double s, double e, int interni, int dividi) const
{
    ListaPol r;
    cPoligono copia(*this);
    const double passo = dividi ? 2.0 * e : e;
    copia.DividiLati(passo, 0, 0);
    LPointR punti3 = interni ? copia.GeneraPuntiInterni(passo) : LPointR();
    for (int i = 0; i < copia.NPoint(); ++i)
        punti3.AddCheck(copia[i], 0);
    const int n = punti3.count;
    if (n < 3)
        return r;
    // Room for the corners of the enclosing triangle after the points.
    std::vector<cPointR> p(punti3.begin(), punti3.end());
    p.resize(static_cast<size_t>(n) + 3);
    const TVSRegionR regione(Data(), NPoint());
    const MeshDelaunay mesh(n, p.data(), 1, &regione, e, 1, 0);
    for (int t = 0; t < mesh.NTriangoli(); ++t) {
        cPointR v[3];
        mesh.GetTriangle(t, v);
        cPoligono tri;
        for (const cPointR& q : v)
            tri.Add(q, 0);
        if (tri.Area() < 0.0)
            tri.OrarioToAntiorario();
        tri *= s;
        if (!dividi) {
            r.Add(std::move(tri));
            continue;
        }
        for (cPoligono& q : tri.DividiTriangolo())
            r.Add(std::move(q));
    }
    return r;
}

LPointR cPoligono::GeneraPuntiInterni(double e) const
{
    LPointR r;
    const cPointR pmin = Pmin();
    const cPointR pmax = Pmax();
    const double W = pmax.x - pmin.x;
    if (!(e > 0.0) || !(W / e < 2e9))
        return r;
    const int nx = imax(1, roundint(W / e, 1.0));
    if (nx == 1)
        return r;
    const double dx = W / (nx - 1);
    const LPointR vertici = GetData();
    for (int l = 0; l < nx; ++l) {
        const double x = pmin.x + l * dx;
        int nc = 0;
        for (const cSegmento& corda : Corde(cPointR(x, pmin.y), cPointR(x, pmax.y), nc, 1)) {
            const std::vector<cPointR> divisi = corda / dx;
            for (size_t k = 1; k + 1 < divisi.size(); ++k) {
                const cPointR& q = divisi[k];
                int vertice = 0;
                if (vertici.PuntoEsiste(q, 0.9 * e) >= 0 || PuntoLato(q, vertice) >= 0)
                    continue;
                r.AddCheck(q, 0);
            }
        }
    }
    return r;
}
