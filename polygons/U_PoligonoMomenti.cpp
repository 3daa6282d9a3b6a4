// cPoligono: second moments, principal axes, axes of symmetry, frame changes and the local
// coordinates of a point in a triangle or a quadrilateral element.

#include "polygons/U_Poligono.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"

#include <cmath>
#include <numbers>

namespace {

// Halvings of the bisection in CoordinateLocali: far more than double precision needs, so a
// degenerate element cannot keep it running.
constexpr int kMaxDimezzamenti = 200;

double Segno(double v)
{
    return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0);
}

// Direction of the principal axes from the central second moments (x: integral of x^2,
// y: integral of y^2, z: integral of xy).
double AngoloPrincipale(const cPoint3D& I)
{
    const double d = I.y - I.x;
    if (std::fabs(d) > 1e-6)
        return 0.5 * std::atan(-2.0 * I.z / d);
    return -std::numbers::pi / 4.0 * Segno(I.z);
}

// A vertex of p closer than toll to q exists.
bool HaPartner(const cPoligono& p, const cPointR& q, double toll)
{
    return p.PuntoEsiste(q, &toll) >= 0;
}

cPointR SommaScarti(const cPoligono& p, const cPointR& g)
{
    cPointR s;
    for (int i = 0; i < p.NPoint(); ++i)
        s += p[i] - g;
    return s;
}

// Bisection of an element between two opposite sides, the rails a0-a1 and b0-b1: the chord
// between the rails' midpoints, directed from a to b (from b to a with inverti), moves towards
// p until p lies on it (within 1e-6); p on its left moves the rails' starts, else their ends.
// Returns the chord's end on rail a.
cPointR Bisezione(cPointR a0, cPointR a1, cPointR b0, cPointR b1, cPointR p, bool inverti)
{
    cPointR a = (a0 + a1) * 0.5;
    for (int it = 0; it < kMaxDimezzamenti; ++it) {
        a = (a0 + a1) * 0.5;
        const cPointR b = (b0 + b1) * 0.5;
        const double s = inverti ? OrdinataSulLato(b, a, p) : OrdinataSulLato(a, b, p);
        if (std::fabs(s) < 1e-6)
            break;
        if (s > 0.0) {
            a0 = a;
            b0 = b;
        } else {
            a1 = a;
            b1 = b;
        }
    }
    return a;
}

} // namespace

cPoint3D cPoligono::MomentiNetti(cPointR* g, cPointR* q, const cPointR* origine, int modo) const
{
    cPointR C;
    if (g != nullptr) {
        AreaNetta(g, nullptr);
        C = *g;
    } else if (modo != 0 && origine != nullptr) {
        C = *origine;
    }
    const cPointR sposta = C * static_cast<double>(modo);
    double ixx = 0.0;
    double iyy = 0.0;
    double ixy = 0.0;
    cPointR qq;
    const size_t n = punti.size();
    for (size_t i = 0; i < n; ++i) {
        const cPointR a = punti[i] - sposta;
        const cPointR b = punti[(i + 1) % n] - sposta;
        const double c = a.x * b.y - b.x * a.y;
        ixx += c * ((a.x + b.x) * (a.x + b.x) - a.x * b.x);
        iyy += c * ((a.y + b.y) * (a.y + b.y) - a.y * b.y);
        ixy += c * ((a.x + b.x) * (a.y + b.y) + a.x * a.y + b.x * b.y);
        qq.x += c * (a.x + b.x);
        qq.y += c * (a.y + b.y);
    }
    if (q != nullptr)
        *q = qq / 6.0;
    return cPoint3D(ixx / 12.0, iyy / 12.0, ixy / 24.0);
}

cPoint3D cPoligono::MomentiBaricentro(cPointR* g, cPointR* q, const cPointR* origine, int modo) const
{
    if (Smusso != 0 && DimSmusso != 0.0)
        return PoligonoSmussato().MomentiNetti(g, q, origine, modo);
    return MomentiNetti(g, q, origine, modo);
}

double cPoligono::AssiPrincipali(double& i1, double& i2) const
{
    cPointR G;
    const cPoint3D I = MomentiBaricentro(&G, nullptr, nullptr, 1);
    const double theta = AngoloPrincipale(I);
    cPoligono c(*this);
    c.TrasformaCoordinate(G, G + cPointR(std::cos(theta), std::sin(theta)) * 100.0, 0);
    cPointR G2;
    const cPoint3D J = c.MomentiBaricentro(&G2, nullptr, nullptr, 1);
    i1 = J.x;
    i2 = J.y;
    return theta;
}

int cPoligono::AsseSimmetria(cSegmento* assi) const
{
    cPoligono c(*this);
    c.EliminaPuntiLati(0, nullptr);
    if (c.NPoint() == 0 || assi == nullptr)
        return 0;
    cPointR G;
    const cPoint3D I = MomentiBaricentro(&G, nullptr, nullptr, 1);
    const cPointR S = SommaScarti(c, G);
    const bool ixyNullo = std::fabs(I.z) < 1e-8;
    int conta = 0;
    if (ixyNullo && (std::fabs(S.x) < 1e-8 || std::fabs(S.y) < 1e-8)) {
        bool verticale = true;
        bool orizzontale = true;
        for (int i = 0; i < c.NPoint() && (verticale || orizzontale); ++i) {
            const cPointR& v = c[i];
            if (verticale && !HaPartner(c, cPointR(2.0 * G.x - v.x, v.y), 1e-8))
                verticale = false;
            if (orizzontale && !HaPartner(c, cPointR(v.x, 2.0 * G.y - v.y), 1e-8))
                orizzontale = false;
        }
        if (verticale)
            assi[conta++] = cSegmento(G, G + cPointR(0.0, 1.0));
        if (orizzontale)
            assi[conta++] = cSegmento(G, G + cPointR(1.0, 0.0));
        if (conta > 0)
            return conta;
    }
    cPointR u;
    if (ixyNullo && std::fabs(S.x) < 1e-8 && std::fabs(S.y) < 1e-8) {
        const cPointR da = c.NPoint() % 2 == 1 ? c[0] : c.PuntoMedioLato(0);
        u = (G - da).Vers();
    } else {
        const double theta = AngoloPrincipale(I);
        u = cPointR(std::cos(theta), std::sin(theta));
    }
    if (u.Null())
        return 0;
    cPoligono k(c);
    k.TrasformaCoordinate(G, G + u, 0);
    cPointR G2;
    const cPoint3D J = k.MomentiBaricentro(&G2, nullptr, nullptr, 1);
    const cPointR S2 = SommaScarti(k, G2);
    if (std::fabs(J.z) >= 1e-8 || (std::fabs(S2.x) >= 1e-8 && std::fabs(S2.y) >= 1e-8))
        return 0;
    bool asseY = true;
    bool asseX = true;
    for (int i = 0; i < k.NPoint() && (asseY || asseX); ++i) {
        const cPointR& v = k[i];
        if (asseY && !HaPartner(k, cPointR(-v.x, v.y), 1e-6))
            asseY = false;
        if (asseX && !HaPartner(k, cPointR(v.x, -v.y), 1e-6))
            asseX = false;
    }
    if (asseY)
        assi[conta++] = cSegmento(G, G + u.Ortho());
    if (asseX)
        assi[conta++] = cSegmento(G, G + u);
    return conta;
}

void cPoligono::TrasformaCoordinate(cPointR a, cPointR b, int modo)
{
    if (modo != 0 && modo != 1)
        return;
    for (cPointR& v : punti)
        v = modo == 0 ? GlobaleToLocale(a, b, v) : LocaleToGlobale(a, b, v);
}

void cPoligono::CoordinateArea(cPointR p, double* w) const
{
    if (w == nullptr || NPoint() < 3)
        return;
    const double A = Area();
    const cPointR& v0 = punti[0];
    const cPointR& v1 = punti[1];
    const cPointR& v2 = punti[2];
    auto triangolo = [](cPointR a, cPointR b, cPointR c) {
        cPoligono t;
        t.Add(a, 1);
        t.Add(b, 1);
        t.Add(c, 1);
        return t.AreaNetta(nullptr, nullptr);
    };
    w[0] = triangolo(p, v1, v2) / A;
    w[1] = triangolo(p, v2, v0) / A;
    w[2] = triangolo(p, v0, v1) / A;
}

cPointR cPoligono::CoordinateLocali(cPointR p, double* nf) const
{
    if (NPoint() < 4)
        return cPointR();
    const cPointR V0 = punti[0];
    const cPointR V1 = punti[1];
    const cPointR V2 = punti[2];
    const cPointR V3 = punti[3];
    double xi;
    double eta;
    if (V0.x == V3.x && V1.x == V2.x && V0.y == V1.y && V2.y == V3.y) {
        const cPointR C = (V0 + V2) * 0.5;
        xi = (p.x - C.x) / ((V1.x - V0.x) / 2.0);
        eta = (p.y - C.y) / ((V2.y - V1.y) / 2.0);
    } else {
        // Working corners: the vertices, or, for a point outside, the corners of the element
        // widened until it holds the point.
        cPointR Q[4] = {V0, V1, V2, V3};
        if (!Contiene(p, 1, nullptr)) {
            double D = 0.0;
            for (int i = 0; i < 4; ++i)
                D = rmax(D, std::fabs(Lato(i) || p));
            const cPoligono largo = *this || -D;
            if (largo.NPoint() >= 4)
                for (int i = 0; i < 4; ++i)
                    Q[i] = largo[i];
        }
        if (std::fabs(OrdinataSulLato(V3, V0, p)) < 1e-7) {
            xi = -1.0;
        } else if (std::fabs(OrdinataSulLato(V1, V2, p)) < 1e-7) {
            xi = 1.0;
        } else {
            // Chords across the sides V0-V1 and V3-V2.
            const cPointR a = Bisezione(Q[0], Q[1], Q[3], Q[2], p, true);
            xi = 2.0 * (a - V0).Norm() / (V1 - V0).Norm() - 1.0;
        }
        if (std::fabs(OrdinataSulLato(V0, V1, p)) < 1e-7) {
            eta = -1.0;
        } else if (std::fabs(OrdinataSulLato(V2, V3, p)) < 1e-7) {
            eta = 1.0;
        } else {
            // Chords across the sides V0-V3 and V1-V2.
            const cPointR a = Bisezione(Q[0], Q[3], Q[1], Q[2], p, false);
            eta = 2.0 * (a - V0).Norm() / (V3 - V0).Norm() - 1.0;
        }
    }
    if (nf != nullptr)
        FunzioniFormaQ(cPointR(xi, eta), nf, 4, 0);
    return cPointR(xi, eta);
}
