// cPoligono: corner treatment (rounded and chamfered corners), parallel offsets, mean polygon.

#include "polygons/U_Poligono.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "platform/U_Diagnostica.h"

#include <cmath>

namespace {

constexpr int kPuntiArco = 9;   // points of a rounded corner of the stored treatment

cPointR NormaleSinistra(const cPointR& d)
{
    const cPointR u = d.Vers();
    return cPointR(-u.y, u.x);
}

} // namespace

void cPoligono::SetSmusso(int modo, double dim, int tipo)
{
    Smusso = static_cast<int16_t>(modo);
    TipoSmusso = static_cast<int16_t>(tipo);
    DimSmusso = dim;
}

cPoligono cPoligono::PoligonoSmussato() const
{
    cPoligono c(*this);
    if (Smusso == 0 || DimSmusso == 0.0)
        return c;
    c.Smusso = 0;
    c.DimSmusso = 0.0;
    if (Smusso == 1)
        c.ArrotondaSpigoli(DimSmusso, TipoSmusso, kPuntiArco);
    else
        c.SmussaSpigoli(DimSmusso, TipoSmusso, -1);
    return c;
}

void cPoligono::ArrotondaVertice(const cPoligono& copia, int k, double dim, int nPunti)
{
    const cPointR P = copia[k];
    const cPointR Pp = copia.Prec(k);
    const cPointR Pn = copia.Succ(k);
    if ((P - Pp).Norm() < dim || (Pn - P).Norm() < dim)
        return;
    const cPointR A = P - (P - Pp).Vers() * dim;
    const cPointR B = P + (Pn - P).Vers() * dim;
    if (nPunti >= 2) {
        // The centre: the normals to the two sides at the tangent points meet there. A straight
        // vertex has parallel normals and no centre: it is left as it is.
        cPointR C;
        if (IntersezioneRette(A, A + NormaleSinistra(P - A), B, B + NormaleSinistra(B - P), &C) == 0)
            return;
        // The arc is tangent to both sides at A and B: its radius is the distance of the centre
        // from them (the corner size itself at a right angle).
        const double raggio = (A - C).Norm();
        const cPointR uAB = (B - A).Vers();
        const double passo = (B - A).Norm() / (nPunti - 1);
        for (int j = 0; j < nPunti; ++j) {
            const cPointR Q = A + uAB * (j * passo);
            const cPointR R = C + (Q - C).Vers() * raggio;
            AddPointLato(R, nullptr, nullptr, 0);
        }
    }
    Delete(P);
}

void cPoligono::ArrotondaSpigoli(double dim, int tipo, int nPunti)
{
    const cPoligono copia(*this);
    for (int k = 0; k < copia.NPoint(); ++k) {
        if (tipo != 0 && !copia.ConcavoAt(k))
            continue;
        ArrotondaVertice(copia, k, dim, nPunti);
    }
}

void cPoligono::ArrotondaSpigoli(double dim, const LPointR& vertici, int nPunti)
{
    const cPoligono copia(*this);
    for (int i = 0; i < vertici.count; ++i) {
        const int k = copia.PuntoEsiste(vertici[i]);
        if (k >= 0)
            ArrotondaVertice(copia, k, dim, nPunti);
    }
}

void cPoligono::SmussaSpigoli(double dim, int tipo, int vertice)
{
    const cPoligono copia(*this);
    for (int k = 0; k < copia.NPoint(); ++k) {
        if (vertice != -1 && k != vertice)
            continue;
        if (tipo != 0 && !copia.ConcavoAt(k))
            continue;
        const cPointR P = copia[k];
        const cPointR Pp = copia.Prec(k);
        const cPointR Pn = copia.Succ(k);
        bool tagliatoB = false;
        if ((Pn - P).Norm() > dim) {
            AddPointLato(P + (Pn - P).Vers() * dim, nullptr, nullptr, 0);
            tagliatoB = true;
        }
        if ((P - Pp).Norm() > dim) {
            AddPointLato(P - (P - Pp).Vers() * dim, nullptr, nullptr, 0);
            if (tagliatoB)
                Delete(P);
        }
    }
}

namespace {

// The joint of two consecutive shifted sides; the end of the incoming side when they are
// parallel.
cPointR Giunto(const cSegmento& entrante, const cSegmento& uscente)
{
    const cPointR j = entrante * uscente;
    if (j.Norm() > 1e10)
        return entrante.P2;
    return j;
}

} // namespace

cPoligono cPoligono::operator||(double d) const
{
    if (d == 0.0)
        return *this;
    cPoligono r;
    const int n = NPoint();
    for (int i = 0; i < n; ++i) {
        cSegmento entrante = LatoPrec(i);
        cSegmento uscente = Lato(i);
        entrante.Trasla(d);
        uscente.Trasla(d);
        r.Add(Giunto(entrante, uscente), 1);
    }
    r.Smusso = Smusso;
    r.TipoSmusso = TipoSmusso;
    r.DimSmusso = DimSmusso;
    return r;
}

cPoligono cPoligono::operator||(const double* d) const
{
    cPoligono r;
    const int n = NPoint();
    if (d == nullptr)
        return r;
    for (int i = 0; i < n; ++i) {
        int j = 0;
        Prec(i, &j);
        cSegmento entrante = LatoPrec(i);
        cSegmento uscente = Lato(i);
        entrante.Trasla(d[j]);
        uscente.Trasla(d[i]);
        r.Add(Giunto(entrante, uscente), 1);
    }
    r.Smusso = Smusso;
    r.TipoSmusso = TipoSmusso;
    r.DimSmusso = DimSmusso;
    return r;
}

cPoligono cPoligono::PoligonoMedio(const cPoligono& o, double t) const
{
    cPoligono r;
    const double D = rmax(Dim().Norm(), o.Dim().Norm());
    cPointR O;
    const cPointR origine(0.0, 0.0);
    if (!(Contiene(origine, 1, nullptr) && o.Contiene(origine, 1, nullptr))) {
        cPointR g1;
        cPointR g2;
        const double a1 = Area(&g1);
        const double a2 = o.Area(&g2);
        if (a1 > 0.001 && a2 > 0.001)
            O = a1 < a2 ? g1 : g2;
        else if (a1 < 0.001)
            O = NPoint() > 0 ? punti.front() : origine;
        else
            O = o.NPoint() > 0 ? o.punti.front() : origine;
    }
    const cPoligono& sorgente = o.NPoint() > NPoint() ? o : *this;
    cPointR s1;
    cPointR s2;
    std::vector<cPointR> x;
    for (const cPointR& V : sorgente.punti) {
        const cPointR dir = V - O;
        // A vertex at the centre gives no ray: the crossings of the previous vertex serve.
        if (dir.Null()) {
            r.Add(s1 + (s2 - s1) * t, 1);
            continue;
        }
        const cPointR fine = V + dir.Vers() * (3.0 * D);
        if (Intersezione(O, fine, x, 0) > 0)
            s1 = x.front();
        else
            VSDiagnostic("err");
        if (o.Intersezione(O, fine, x, 0) > 0)
            s2 = x.front();
        else
            VSDiagnostic("err");
        r.Add(s1 + (s2 - s1) * t, 1);
    }
    return r;
}
