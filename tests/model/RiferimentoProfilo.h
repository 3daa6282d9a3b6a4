#pragma once
// The elevation of a profile as it is defined: the polyline's lookup on a copy of the points
// whose last point, with the extension, is moved 1000 m along the last segment; the first
// spanning segment is the first of the list of them. The reference that the tests and the
// benchmarks compare cProfilo::Ordinata with.

#include "geometry/U_Lista.h"
#include "geometry/U_PointR.h"
#include "model/U_Profilo.h"
#include "polygons/U_Polilinea.h"

namespace riferimento {

inline int OrdinataSuCopia(const cProfilo& p, cPointR q, double& y, int* tratto, int estensione)
{
    const int n = p.NPoint();
    if (n == 0) return 0;
    cPolilinea pl = p.Punti;
    if (estensione && n >= 2) pl[n - 1] = pl[n - 1] + pl.VersLato(n - 2) * 1000.0;
    int dentro = 0;
    Lista<int> lati;
    const double v = pl.OrdinataNew(q, dentro, &lati);
    if (!dentro || lati.count == 0) return 0;
    y = v;
    if (tratto != nullptr) *tratto = lati[0];
    return 1;
}

} // namespace riferimento
