// The polylines made from a polygon: its vertices in order, the first not repeated at the end.

#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea.h"

cPolilinea::cPolilinea(const cPoligono& pol) : cPolilinea(pol.Data(), pol.NPoint()) {}

cPolilinea::cPolilinea(const cPoligono& pol, int i, int j) : cPolilinea()
{
    // Vertices i to j without wrap-around; a range outside the polygon gives no point.
    if (i < 0 || j >= pol.NPoint() || i > j)
        return;
    for (int k = i; k <= j; ++k)
        AddF(pol[k]);
}

cPolilinea& cPolilinea::operator=(const cPoligono& pol)
{
    Delete();
    for (int k = 0; k < pol.NPoint(); ++k)
        AddF(pol[k]);
    Selected(pol.IsSelected());
    return *this;
}
