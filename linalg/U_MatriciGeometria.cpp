#include "linalg/U_MatriciGeometria.h"

Matrice cSegmento::MatriceRotazione(int n, int doubled) const
{
    const int ordine = n * (doubled != 0 ? 2 : 1);
    Matrice R(ordine, ordine);
    const cPointR u = Vers();
    const cPointR e2(-u.y, u.x);
    for (int b = 0; b < (doubled != 0 ? 2 : 1); ++b) {
        const int k = b * n;
        R[k][k] = u.x;
        R[k][k + 1] = u.y;
        R[k + 1][k] = e2.x;
        R[k + 1][k + 1] = e2.y;
        if (n == 3)
            R[k + 2][k + 2] = 1.0;
    }
    return R;
}
