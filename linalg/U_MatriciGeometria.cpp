/*
 * Fills fresh Matrice objects by index from the geometric types: 2D and 3D segment rotations and a
 * frame's axis matrix, whose rows are its three axes.
 */
#include "linalg/U_MatriciGeometria.h"

Matrice cSegmento::MatriceRotazione(int n, int doubled) const
{
    const int ordine = n * (doubled != 0 ? 2 : 1);
    Matrice R(ordine, ordine);
    const cPointR u = Vers();
    const cPointR e2(-u.y, u.x);
    // Each block has the unit direction and its perpendicular (turned by +90 degrees) as rows;
    // with doubled it repeats at offset n, so n = 3 gives a 6 x 6 matrix with blocks at rows 0 and
    // 3.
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

Matrice cSegmento3D::GetMatriceRotazione(double angle, int k) const
{
    const std::vector<std::vector<double>> m = MatriceRotazione(angle, k);
    Matrice R(3, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            R[i][j] = m[static_cast<size_t>(i)][static_cast<size_t>(j)];
    return R;
}

Matrice cSegmento3D::GetMatriceRotazione(const cSistemaRif* S, double angle) const
{
    cPoint3D e[3];
    SistemaLocale(e[0], e[1], e[2], angle);
    const cSistemaRif globale;
    // A null S falls back to a default-constructed frame; entry (i, j) is local axis i times axis
    // j of that frame.
    const cSistemaRif& f = S != nullptr ? *S : globale;
    Matrice R(3, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            R[i][j] = e[i] * f[j];
    return R;
}

Matrice cSistemaRif::GetMatrice() const
{
    Matrice R(3, 3);
    for (int i = 0; i < 3; ++i) {
        R[i][0] = (*this)[i].x;
        R[i][1] = (*this)[i].y;
        R[i][2] = (*this)[i].z;
    }
    return R;
}
