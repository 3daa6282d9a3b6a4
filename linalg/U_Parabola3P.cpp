#include "linalg/U_Parabola3P.h"

#include "linalg/U_Matrice.h"
#include "linalg/U_Vettore.h"

#include <cmath>
#include <utility>

int CoefficientiParabola(cPointR p1, cPointR p2, cPointR p3, double& a, double& b, double& c)
{
    // Keeps a zero abscissa out of the first rows of the system (no pivot search follows).
    if (p1.x == 0.0) std::swap(p1, p3);
    if (p2.x == 0.0) std::swap(p2, p3);
    const cPointR p[3] = {p1, p2, p3};
    Matrice A(3, 3);
    Vettore y(3);
    for (int i = 0; i < 3; ++i) {
        A[i][0] = p[i].x * p[i].x;
        A[i][1] = p[i].x;
        A[i][2] = 1.0;
        y[i] = p[i].y;
    }
    // A pivot that cancellation has brought below 1e-12 of its terms means two abscissas that
    // coincide at the precision of the data, wherever the points lie.
    int ok = 0;
    const Matrice inv = A.InversaRelativa(1e-12, &ok);
    if (!ok) {
        a = b = c = 0.0;
        return 0;
    }
    const Vettore s = inv * y;
    a = s[0];
    b = s[1];
    c = s[2];
    return 1;
}
