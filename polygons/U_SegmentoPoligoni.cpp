// The members of cSegmento that work with polylines and polygons: moving an end onto a polyline
// and the resultant of a load distributed along the segment.

#include "geometry/U_Segmento.h"

#include "geometry/U_GeoPunti.h"
#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea.h"

#include <cmath>
#include <limits>

int cSegmento::ToPolilinea(int atEnd, const cPolilinea* pl)
{
    if (pl == nullptr)
        return 0;
    cPointR& estremo = atEnd != 0 ? P2 : P1;
    const int lato = pl->GetLato(estremo);
    if (lato < 0)
        return 0;
    const cSegmento s = pl->Lato(lato);
    // The crossing is written only when the lines are not parallel.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    cPointR X(nan, nan);
    IntersezioneSegmenti(P1, P2, s.P1, s.P2, &X);
    if (std::isnan(X.x))
        return 0;
    estremo = X;
    return 1;
}

double cSegmento::Risultante(double qa, double qb, cPointR& at) const
{
    const cPointR e2(-Vers().y, Vers().x);
    cPoligono diagramma;
    diagramma.Add(P1, 1);
    diagramma.Add(P2, 1);
    diagramma.Add(P2 + e2 * qb, 1);
    diagramma.Add(P1 + e2 * qa, 1);
    cPointR g;
    const double area = diagramma.Area(&g, nullptr);
    const cPointR u = Vers();
    at = P1 + u * ((g - P1) * u);
    return area;
}
