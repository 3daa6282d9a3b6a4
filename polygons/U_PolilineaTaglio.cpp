// cPolilinea: cutting by a line, by a profile and across a corner, the region cut off at a
// corner, derived polygons, and the translation and removal of a side.

#include "polygons/U_Polilinea.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "polygons/U_Poligono.h"

#include <algorithm>
#include <cmath>

namespace {

// Position along the polyline of a point lying on side i: the side index plus the fraction of
// the side, so that positions compare in the polyline's order.
double Posizione(const cPolilinea& pl, int i, cPointR p)
{
    const cSegmento s = pl.Lato(i);
    const double L = s.Norm();
    return i + (L > 0.0 ? (p - s.P1).Norm() / L : 0.0);
}

} // namespace

// ================================================================ cutting

void cPolilinea::Taglia(cPointR p1, cPointR p2, int prolong)
{
    for (const cPointR& x : IntersezioneRetta(p1, p2, prolong))
        AddPointLato(x, nullptr, nullptr, 1);
    for (int i = NPoint() - 1; i >= 0; --i)
        if (OrdinataSulLato(p1, p2, punti_[static_cast<size_t>(i)]) > 0.0)
            DelPos(i);
}

void cPolilinea::Taglia(const cPolilinea& o)
{
    for (const cPointR& x : Intersezione(o))
        AddPointLato(x, nullptr, nullptr, 1);
    if (o.NPoint() < 2)
        return;
    // Ordinates at 1/1000, rounded in double: no overflow on projected coordinates.
    for (int i = NPoint() - 1; i >= 0; --i) {
        const cPointR& p = punti_[static_cast<size_t>(i)];
        if (doubleround(p.y * 1000.0) > doubleround(o.Ordinata(p.x) * 1000.0))
            DelPos(i);
    }
}

void cPolilinea::Taglia(const cPointR& P, int flag)
{
    (void)flag;   // a corner whose probes do not both meet the polyline is always left alone
    if (PuntoEsiste(P) >= 0 || NPoint() < 2)
        return;
    const cPointR d = Dim();
    Lista<int> latiL;
    Lista<int> latiU;
    const LPointR sx = IntersezioneRetta(P - cPointR(d.x, 0.0), P, 0, &latiL);
    const LPointR su = IntersezioneRetta(P, P + cPointR(0.0, d.y), 0, &latiU);
    // Both crossings are needed, and U must come after L along the polyline: otherwise the
    // stretch to replace is not defined and the polyline stays as it is.
    if (sx.count == 0 || su.count == 0)
        return;
    const cPointR L = sx[sx.count - 1];
    const cPointR U = su[0];
    if (!(Posizione(*this, latiU[0], U) > Posizione(*this, latiL[latiL.count - 1], L)))
        return;
    AddPointLato(U, nullptr, nullptr, 1);
    int k = -1;
    AddPointLato(L, &k, nullptr, 1);
    if (k < 0)
        k = PuntoEsiste(L);
    if (k < 0 || PuntoEsiste(U) <= k)
        return;
    while (k + 1 < NPoint() && !(punti_[static_cast<size_t>(k + 1)] && U))
        DelPos(k + 1);
    AddPos(k + 1, P);
}

cPoligono cPolilinea::GetVolumeTagliato(cPointR P) const
{
    cPoligono r;
    if (NPoint() < 2)
        return r;
    const LPointR sx = IntersezioneRetta(P - cPointR(100.0, 0.0), P, 0);
    const LPointR su = IntersezioneRetta(P, P + cPointR(0.0, 100.0), 0);
    const cPointR L = sx.count > 0 ? sx[sx.count - 1] : cPointR(punti_.front().x, P.y);
    // Without a crossing above P the corner closes on the horizontal through the last point,
    // as the left one closes on the vertical through the first point.
    const cPointR U = su.count > 0 ? su[0] : cPointR(P.x, punti_.back().y);
    const double a = GetXi(L, 1);
    const double b = GetXi(U, 1);
    r.Add(L, 1);
    r.Add(P, 1);
    r.Add(U, 1);
    for (int i = NPoint() - 1; i >= 0; --i) {
        const cPointR& p = punti_[static_cast<size_t>(i)];
        const double xi = GetXi(p, 1);
        if (xi > b)
            continue;
        if (xi < a)
            break;
        r.AddPoint(p, 0.0);
    }
    return r;
}

// ================================================================ derived polygons

cPoligono cPolilinea::ToPoligono(int ccw) const
{
    cPoligono r;
    for (const cPointR& p : punti_)
        r.AddPoint(p, 0.0);
    if (ccw && r.Area() < 0.0)
        r.OrarioToAntiorario();
    return r;
}

cPoligono cPolilinea::GetPoligono(const cPolilinea& o) const
{
    cPoligono r;
    const LPointR X = Intersezione(o);
    if (X.count < 2)
        return r;
    r.Add(X[0], 1);
    const double a = o.GetXi(X[0], 1);
    const double b = o.GetXi(X[1], 1);
    for (int i = 0; i < o.NPoint(); ++i) {
        const double xi = o.GetXi(o[i], 1);
        if (xi > a && xi < b)
            r.AddPoint(o[i], 0.0);
    }
    r.Add(X[1], 1);
    const double d = GetXi(X[0], 1);
    const double f = GetXi(X[1], 1);
    for (int i = NPoint() - 1; i >= 0; --i) {
        const cPointR& p = punti_[static_cast<size_t>(i)];
        const double xi = GetXi(p, 1);
        if (xi > d && xi < f)
            r.AddPointCheck(p);
    }
    if (r.Area() < 0.0)
        r.OrarioToAntiorario();
    return r;
}

// ================================================================ side translation and removal

int cPolilinea::TraslaLato(int i, double dx, double dy, const cPolilinea* limit)
{
    if (i < 0 || i + 1 >= NPoint())
        return NPoint();
    const cPointR v(dx, dy);
    cPointR P = punti_[static_cast<size_t>(i)] + v;
    cPointR Q = punti_[static_cast<size_t>(i) + 1] + v;
    if (limit != nullptr && limit->NPoint() >= 2) {
        const cPointR lmin = limit->Pmin();
        const cPointR lmax = limit->Pmax();
        const double xmin = lmin.x - 1.0;
        const double xmax = lmax.x + 1.0;
        // The segment grows by 1 per try; once it is longer than the distance from its ends to
        // the far corners of the limit's box it covers everything it could meet.
        const cPointR c = (lmin + lmax) * 0.5;
        const double lunghezza = (P - c).Norm() + (Q - c).Norm() + (lmax - lmin).Norm() + 2.0;
        const int tentativi = static_cast<int>(std::min(lunghezza, 1e7)) + 10;
        cSegmento s(P, Q);
        for (int t = 0; t < tentativi; ++t) {
            LPointR x = limit->IntersezioniSegmento(s);
            x.EliminaTerminiUguali();
            if (x.count == 2) {
                // In the side's own direction, whichever way the limit runs.
                const bool inverti = (x[1] - x[0]) * (Q - P) < 0.0;
                P = inverti ? x[1] : x[0];
                Q = inverti ? x[0] : x[1];
                break;
            }
            s.Prolunga(0.5, 0.5);
            // Done once the segment spans the limit's x range, whichever way it runs.
            if (std::min(s.P1.x, s.P2.x) < xmin && std::max(s.P1.x, s.P2.x) > xmax)
                break;
        }
    }
    AddPos(i + 1, P);
    AddPos(i + 2, Q);
    return NPoint();
}

int cPolilinea::EliminaLato(int i, const cSegmento* s, cPolilinea& rest)
{
    rest.Delete();
    const int n = NPoint();
    if (s != nullptr)
        i = LatoEsiste(*s);
    if (n < 2 || i < 0 || i > n - 2)
        return 0;
    if (i == 0 || i == n - 2) {
        DelPos(i == 0 ? 0 : n - 1);
        if (NPoint() <= 1)
            Delete();
        return 1;
    }
    for (int k = i + 1; k < n; ++k)
        rest.Add(punti_[static_cast<size_t>(k)], 0);
    punti_.resize(static_cast<size_t>(i) + 1);
    Modificato();
    return 2;
}
