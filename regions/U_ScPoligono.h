#pragma once
// cScPoligono: a polygon that splits itself into pieces. This is the convex decomposition the
// polygon code needs: one convex piece cut off at a concave vertex, repeated until every piece is
// convex. The polygon is expected counter-clockwise.

#include "polygons/U_Poligono.h"

#include <vector>

class cScPoligono : public cPoligono {
public:
    // Measures of the polygon as it was copied in.
    double angoloMin = 0.0;      // smallest interior angle
    double angoloMax = 0.0;      // largest interior angle, straight vertices left out
    double area = 0.0;           // signed area
    double perimetro = 0.0;
    double dimensione = 0.0;     // wanted side length of the pieces (0 here)
    double angoliRetti = 0.0;    // 1 when every vertex is a right angle within one degree
    cPointR baricentro;

    explicit cScPoligono(const cPoligono& p);

    // Two pieces: a convex one cut off at the first concave vertex followed by a convex one, and
    // the rest. Empty for a convex polygon or when no such vertex exists.
    std::vector<cPoligono> Scomponi() const;
    // Convex pieces of the polygon and their number. Empty (n = 0) for a convex polygon, when the
    // first split fails, or, with limite non-zero, once the pieces reach the vertex count.
    std::vector<cPoligono> ScomposizioneConcavo(int& n, int limite) const;
};
