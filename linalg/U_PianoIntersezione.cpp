#include "linalg/U_PianoIntersezione.h"

#include "linalg/U_Vettore.h"
#include "platform/U_Diagnostica.h"

#include <cmath>

Matrice cPiano::MatriceRotazione() const
{
    Matrice R(3, 3);
    const cPoint3D assi[3] = {e1, e2, e3};
    for (int i = 0; i < 3; ++i) {
        R[i][0] = assi[i].x;
        R[i][1] = assi[i].y;
        R[i][2] = assi[i].z;
    }
    return R;
}

int cPiano::IntersezionePiani(const cPiano& q, cPoint3D& A, cPoint3D& B) const
{
    A = B = cPoint3D(1e20, 1e20, 1e20);
    if (Parallelo(&q)) return 0;
    // The unit direction of the line (the cross product of the unit normals has length sin of
    // the angle between the planes, so it is normalised).
    const cPoint3D dir = (Versore() ^ q.Versore()).Vers();

    // The coefficient pairs (first, second unknown) of this plane and of q, in the order xy,
    // yz, xz.
    const double u1[3] = {a, b, a}, v1[3] = {b, c, c};
    const double u2[3] = {q.a, q.b, q.a}, v2[3] = {q.b, q.c, q.c};
    int coppia = -1;
    bool scambiata = false;
    for (int k = 0; k < 3 && coppia < 0; ++k) {
        const double D = u1[k] * v2[k] - v1[k] * u2[k];
        if (std::fabs(D) > 1e-10 && std::fabs(u1[k] * v2[k]) > 1e-10) coppia = k;
    }
    for (int k = 0; k < 3; ++k) {
        const double D = u1[k] * v2[k] - v1[k] * u2[k];
        if (std::fabs(D) > 1e-10 && std::fabs(v1[k] * u2[k]) > 1e-10) {
            coppia = k;
            scambiata = true;
            break;
        }
    }
    if (coppia < 0) {
        VSDiagnostic("errore intersezione piani");
        return 0;
    }

    // The 2 x 2 system; a choice of the second pass has its rows swapped, which puts the
    // non-zero products on the diagonal for the elimination without pivot search.
    Matrice M(2, 2);
    Vettore r(2);
    const int i1 = scambiata ? 1 : 0, i2 = scambiata ? 0 : 1;
    M[i1][0] = u1[coppia];
    M[i1][1] = v1[coppia];
    r[i1] = -d;
    M[i2][0] = u2[coppia];
    M[i2][1] = v2[coppia];
    r[i2] = -q.d;
    int ok = 0;
    const Matrice inv = M.Inversa(&ok);
    if (!ok) {
        VSDiagnostic("errore intersezione piani");
        return 0;
    }
    const Vettore s = inv * r;
    switch (coppia) {
    case 0: A = cPoint3D(s[0], s[1], 0.0); break;
    case 1: A = cPoint3D(0.0, s[0], s[1]); break;
    default: A = cPoint3D(s[0], 0.0, s[1]); break;
    }
    B = A + dir;
    return 1;
}
