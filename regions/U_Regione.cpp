// cRegione: building a region polygon by polygon.

#include "regions/U_Regione.h"

#include <utility>

int cRegione::AddPol(cPoligono p)
{
    if (p.Area() < 0.0)
        p.OrarioToAntiorario();
    poligoni.push_back(std::move(p));
    return Npol();
}

int cRegione::PuntoEsiste(cPointR p, int& pol) const
{
    for (int i = 0; i < Npol(); ++i) {
        const int k = poligoni[static_cast<size_t>(i)].PuntoEsiste(p);
        if (k >= 0) {
            pol = i;
            return k;
        }
    }
    return -1;
}
