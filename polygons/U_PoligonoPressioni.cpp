// cPoligono: the polygon as a contact area under a linearly varying pressure (moment matrix,
// vertex pressures, reacting part).

#include "polygons/U_Poligono.h"

#include "geometry/U_Segmento3D.h"
#include "linalg/U_Matrice.h"
#include "linalg/U_Vettore.h"

#include <cmath>
#include <vector>

namespace {

// The plan point of side a-b (values va, vb) where the linear interpolation of the value is v.
cPointR PuntoAlLivello(cPointR a, double va, cPointR b, double vb, double v)
{
    cSegmento3D s(cPoint3D(a, va), cPoint3D(b, vb));
    s.SetZ(v);
    return cPointR(s.P2.x, s.P2.y);
}

} // namespace

Matrice cPoligono::MatriceRigidezza(const cPointR& c, int ordine) const
{
    const double A = Area();
    cPointR S;
    const cPoint3D I = MomentiBaricentro(nullptr, &S, &c, 1);
    Matrice K(3, 3);
    if (ordine == 0) {
        K[0][0] = A;   K[0][1] = S.x; K[0][2] = S.y;
        K[1][0] = S.x; K[1][1] = I.x; K[1][2] = I.z;
        K[2][0] = S.y; K[2][1] = I.z; K[2][2] = I.y;
    } else {
        K[0][0] = A;   K[0][1] = S.y; K[0][2] = S.x;
        K[1][0] = S.y; K[1][1] = I.y; K[1][2] = I.z;
        K[2][0] = S.x; K[2][1] = I.z; K[2][2] = I.x;
    }
    return K;
}

Vettore cPoligono::PressioniVertici(double n, double mx, double my, cPointR* linea, int* ok) const
{
    cPointR G;
    Area(&G);
    const Matrice K = MatriceRigidezza(G, 0);
    int invertita = 0;
    const Matrice Ki = K.Inversa(&invertita);
    if (ok != nullptr)
        *ok = invertita ? 1 : 0;
    if (!invertita)
        return Vettore();
    Vettore b(3);
    b[0] = n;
    b[1] = mx;
    b[2] = my;
    const Vettore a = Ki * b;
    const int nv = NPoint();
    Vettore p(nv);
    for (int i = 0; i < nv; ++i) {
        const cPointR& v = punti[static_cast<size_t>(i)];
        p[i] = a[0] + a[1] * (v.x - G.x) + a[2] * (v.y - G.y);
    }
    if (linea != nullptr) {
        linea[0] = cPointR();
        linea[1] = cPointR();
        int liberi = 0;
        for (int i = 0; i < nv && liberi < 2; ++i) {
            const int j = (i + 1) % nv;
            if (!(std::fabs(p[i] - p[j]) > 1e-6))
                continue;
            linea[liberi++] = PuntoAlLivello(punti[static_cast<size_t>(i)], p[i],
                                             punti[static_cast<size_t>(j)], p[j], 0.0);
        }
    }
    return p;
}

Matrice cPoligono::MatricePoligonoReagente(const double* w, const double* l1, const double* l2,
                                           cPoligono* reagente) const
{
    cPointR G;
    Area(&G);
    if ((l1 == nullptr && l2 == nullptr) || w == nullptr) {
        if (reagente != nullptr)
            *reagente = *this;
        return MatriceRigidezza(G, 1);
    }
    const int n = NPoint();
    // P: the part where the values are at least l1, with the value at each of its vertices.
    cPoligono P;
    std::vector<double> v;
    if (l1 != nullptr) {
        const double L = *l1;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            if (w[i] >= L && P.Add(punti[static_cast<size_t>(i)], 1) > 0)
                v.push_back(w[i]);
            if ((w[i] - L) * (w[j] - L) < 0.0 &&
                P.Add(PuntoAlLivello(punti[static_cast<size_t>(i)], w[i], punti[static_cast<size_t>(j)], w[j], L), 1) > 0)
                v.push_back(L);
        }
    } else {
        P = *this;
        P.SetSmusso(0, 0.0, 1);
        v.assign(w, w + n);
    }
    if (l2 == nullptr) {
        if (reagente != nullptr)
            *reagente = P;
        return P.MatriceRigidezza(G, 1);
    }
    const double L = *l2;
    const int m = P.NPoint();
    std::vector<cPointR> raccolti;
    bool sotto = false;
    bool tuttiSopra = m > 0;
    for (int i = 0; i < m && raccolti.size() < 2; ++i) {
        const int j = (i + 1) % m;
        const double vi = v[static_cast<size_t>(i)];
        const double vj = v[static_cast<size_t>(j)];
        tuttiSopra = tuttiSopra && vi >= L;
        if (std::fabs(vi - L) < 1e-6) {
            raccolti.push_back(P[i]);
        } else if ((vi - L) * (vj - L) < 0.0) {
            raccolti.push_back(PuntoAlLivello(P[i], vi, P[j], vj, L));
            sotto = vi < L;
        }
    }
    cPoligono Q;
    if (raccolti.size() == 2) {
        if (sotto)
            std::swap(raccolti[0], raccolti[1]);
        P.Dividi(raccolti[0], raccolti[1], &Q);
    } else {
        // The level does not cut the part in two: it reacts whole when every value reaches the
        // level, and not at all when none does.
        for (int i = 0; i < m; ++i)
            tuttiSopra = tuttiSopra && v[static_cast<size_t>(i)] >= L;
        if (tuttiSopra)
            Q = P;
    }
    if (reagente != nullptr)
        *reagente = Q;
    return Q.MatriceRigidezza(G, 1);
}
