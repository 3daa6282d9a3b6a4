// cRegione: section properties (area, centroid, moments, section matrix, vertex pressures), and
// the section function of geometry over a region's rings.

#include "regions/U_Regione.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Segmento3D.h"
#include "linalg/U_Matrice.h"
#include "linalg/U_Vettore.h"

#include <cmath>
#include <vector>

// The rings come raw (grezzi 1), so each hole keeps its stored orientation. An empty region gives
// a default cCaratteristicheSezione. The ring function gets one pointer and one count per ring,
// with a null pointer for a ring without points.
cCaratteristicheSezione Area(const cRegione& r, int)
{
    std::vector<int> conti;
    std::vector<std::vector<cPointR>> anelli;
    const int n = r.GetPunti(conti, anelli, 1);
    if (n == 0)
        return cCaratteristicheSezione();
    std::vector<const cPointR*> puntatori(static_cast<size_t>(n), nullptr);
    for (int i = 0; i < n; ++i) {
        std::vector<cPointR>& a = anelli[static_cast<size_t>(i)];
        // A hole stored counter-clockwise would add its area: it is taken the other way round.
        if (i > 0 && Area(a.data(), static_cast<int>(a.size())) > 0.0)
            OrarioToAntiorario(a.data(), static_cast<int>(a.size()));
        puntatori[static_cast<size_t>(i)] = a.empty() ? nullptr : a.data();
    }
    return Area(n, puntatori.data(), conti.data());
}

namespace {

// +1 for the outer boundary, -1 for a hole, +1 for every polygon in the union form.
double Fattore(int i, int unione)
{
    return i == 0 || unione ? 1.0 : -1.0;
}

} // namespace

// Each polygon's signed area, signed by Fattore, is summed, and the centroid is the area-weighted
// mean of the polygon centroids. Example: a 10 by 10 outer square (area 100, centroid 5,5) with a
// counter-clockwise 2 by 2 hole (area 4, centroid 1,1) gives A = 96 and S = (496, 496), so *g =
// (5.167, 5.167). With a zero total, *g receives S undivided.
double cRegione::Area(cPointR* g, int unione) const
{
    double A = 0.0;
    cPointR S;
    for (int i = 0; i < Npol(); ++i) {
        cPointR gi;
        const double a = poligoni[static_cast<size_t>(i)].Area(&gi) * Fattore(i, unione);
        A += a;
        S += gi * a;
    }
    if (g != nullptr)
        *g = A != 0.0 ? S / A : S;
    return A;
}

// Plain sum of the signed areas of polygons 1 onward, without the hole sign; 0 with fewer than two
// polygons.
double cRegione::AreaVuoti() const
{
    double A = 0.0;
    for (size_t i = 1; i < poligoni.size(); ++i)
        A += poligoni[i].Area();
    return A;
}

// The reference point is the centroid when g is given (also written to *g), else *rif, else a
// default cPointR. Each polygon's moments about it are added with its Fattore sign, and *q gets
// the first moments summed the same way.
cPoint3D cRegione::MomentiBaricentro(cPointR* g, cPointR* q, const cPointR* rif, int modo,
                                     int unione) const
{
    cPointR centro;
    if (g != nullptr) {
        Area(g, unione);
        centro = *g;
    } else if (rif != nullptr) {
        centro = *rif;
    }
    cPoint3D I;
    cPointR Q;
    for (int i = 0; i < Npol(); ++i) {
        const double f = Fattore(i, unione);
        cPointR qi;
        const cPoint3D Ii = poligoni[static_cast<size_t>(i)].MomentiBaricentro(nullptr, &qi, &centro, modo);
        I = I + Ii * f;
        Q += qi * f;
    }
    if (q != nullptr)
        *q = Q;
    return I;
}

// Symmetric matrix [A, Sx, Sy; Sx, Ixx, Ixy; Sy, Ixy, Iyy], with the centroid written to g first
// and then used as the reference with modo 1.
Matrice cRegione::MatriceRigidezza(cPointR& g) const
{
    const double A = Area(&g, 0);
    cPointR S;
    const cPoint3D I = MomentiBaricentro(nullptr, &S, &g, 1, 0);
    Matrice K(3, 3);
    K[0][0] = A;   K[0][1] = S.x; K[0][2] = S.y;
    K[1][0] = S.x; K[1][1] = I.x; K[1][2] = I.z;
    K[2][0] = S.y; K[2][1] = I.z; K[2][2] = I.y;
    return K;
}

// Solves K a = (n, m1, m2) through the inverse, then evaluates a0 + a1 (x - Gx) + a2 (y - Gy) at
// every vertex, polygon by polygon.
Vettore cRegione::PressioniVertici(double n, double m1, double m2, cPointR* linea) const
{
    cPointR G;
    const Matrice K = MatriceRigidezza(G);
    const Matrice Ki = K.Inversa();
    Vettore b(3);
    b[0] = n;
    b[1] = m1;
    b[2] = m2;
    const Vettore a = Ki * b;
    Vettore p(NPoint());
    int k = 0;
    for (const cPoligono& pol : poligoni)
        for (int i = 0; i < pol.NPoint(); ++i, ++k)
            p[k] = a[0] + a[1] * (pol[i].x - G.x) + a[2] * (pol[i].y - G.y);
    if (linea != nullptr) {
        linea[0] = cPointR();
        linea[1] = cPointR();
        // Entries 0 to nv-1 of p belong to polygon 0, as it comes first. The first two of its
        // sides whose end values differ by more than 1e-6 give the points written to linea, which
        // must hold two; otherwise linea keeps default points.
        if (!poligoni.empty()) {
            const cPoligono& P = poligoni.front();
            const int nv = P.NPoint();
            int trovati = 0;
            for (int i = 0; i < nv && trovati < 2; ++i) {
                const int j = (i + 1) % nv;
                if (!(std::fabs(p[i] - p[j]) > 1e-6))
                    continue;
                cSegmento3D s(cPoint3D(P[i], p[i]), cPoint3D(P[j], p[j]));
                s.SetZ(0.0);
                linea[trovati++] = cPointR(s.P2.x, s.P2.y);
            }
        }
    }
    return p;
}
