// cRegione: moves, rotations, mirroring, offsets and outline editing.

#include "regions/U_Regione.h"

#include "platform/U_Diagnostica.h"

#include <utility>

// ================================================================ rigid and affine changes

cRegione& cRegione::operator+=(const cPointR& v)
{
    // Moves every polygon by v.
    for (cPoligono& p : poligoni)
        p += v;
    return *this;
}

cRegione& cRegione::operator-=(const cPointR& v)
{
    for (cPoligono& p : poligoni)
        p -= v;
    return *this;
}

cRegione& cRegione::operator*=(double f)
{
    for (cPoligono& p : poligoni)
        p *= f;
    return *this;
}

// Without a centre, the point that Area writes into c is used. All polygons turn about the same
// point.
void cRegione::Ruota(double angolo, const cPointR* centro)
{
    cPointR c;
    if (centro != nullptr)
        c = *centro;
    else
        Area(&c, 0);
    for (int i = Npol() - 1; i >= 0; --i)
        poligoni[static_cast<size_t>(i)].Ruota(angolo, &c, 0);
}

void cRegione::TrasformaCoordinate(cPointR a, cPointR b)
{
    for (cPoligono& p : poligoni)
        p.TrasformaCoordinate(a, b, 0);
}

// ================================================================ mirroring

cPoligono cRegione::SpecchiaPoligono(int a, int k) const
{
    if (!Indice(k) || poligoni[static_cast<size_t>(k)].NPoint() < 2) {
        VSDiagnostic("Errore regione");
        return cPoligono();
    }
    const cPoligono& Q = poligoni[static_cast<size_t>(k)];
    const int n = Q.NPoint();
    a = ((a % n) + n) % n;
    const cPointR A = Q[a];
    const cPointR B = Q[(a + 1) % n];
    cPoligono P(Q);
    P.RuotaIntorno(A, B, -1, 1, 0);
    const int f = P.PuntoEsiste(A);
    cPoligono R;
    for (int i = 1; i < n; ++i)
        R.Add(Q[(a + i) % n], 1);
    if (f >= 0)
        for (int i = 0; i < n - 1; ++i)
            R.Add(P[(f + i) % n], 1);
    // An invalid or self-crossing result is reported and gives an empty polygon.
    if (!R.IsValid()) {
        VSDiagnostic("Poligono non corretto.");
        return cPoligono();
    }
    if (!R.Check()) {
        VSDiagnostic("Poligono con lati che si intersecano.\nIl poligono non sarà inserito");
        return cPoligono();
    }
    return R;
}

cRegione cRegione::SpecchiaRegione(int a) const
{
    cRegione r;
    r.attributi = attributi;
    if (poligoni.empty())
        return r;
    // When the mirroring fails, the result is a copy of the polygons with the same attributes.
    cPoligono S = SpecchiaPoligono(a, 0);
    if (S.Null()) {
        r.poligoni = poligoni;
        return r;
    }
    const cPoligono& O = poligoni.front();
    const int n = O.NPoint();
    // The side index is wrapped the same way SpecchiaPoligono does, so each polygon's mirror uses
    // the same axis A-B.
    const int i = ((a % n) + n) % n;
    const cPointR A = O[i];
    const cPointR B = O[(i + 1) % n];
    r.AddPol(std::move(S));
    for (size_t h = 1; h < poligoni.size(); ++h) {
        r.AddPol(poligoni[h]);
        cPoligono m(poligoni[h]);
        m.RuotaIntorno(A, B, -1, 1, 0);
        // A reflection reverses the vertex order, so the mirror's orientation is flipped back.
        m.OrarioToAntiorario();
        r.AddPolCheck(m);
    }
    return r;
}

// ================================================================ offsets

cRegione cRegione::operator||(double d) const
{
    cRegione r;
    r.attributi = attributi;
    if (poligoni.empty()) {
        VSDiagnostic("Errore regione");
        return r;
    }
    r.AddPol(poligoni.front() || d);
    for (size_t i = 1; i < poligoni.size(); ++i)
        r.AddPol(poligoni[i] || -d);
    return r;
}

// The vertices of each later polygon from index 1 on, taken from GetPolVertex with -d and Q, are
// added to Q's sides within 0.01. Those polygons are then cleaned and offset by -dist. Without d,
// dist is 0.
cRegione cRegione::GetRegioneVertex(const double* d) const
{
    cRegione r;
    if (poligoni.empty()) {
        VSDiagnostic("Errore regione");
        return r;
    }
    const double dist = d != nullptr ? *d : 0.0;
    const double meno = -dist;
    cPoligono Q = poligoni.front().GetPolVertex(d, nullptr);
    for (size_t i = 1; i < poligoni.size(); ++i) {
        const cPoligono H = poligoni[i].GetPolVertex(d != nullptr ? &meno : nullptr, &Q);
        for (int j = 1; j < H.NPoint(); ++j)
            Q.AddPointToLato(H[j], 0.01, 0, nullptr);
    }
    r.AddPol(std::move(Q));
    for (size_t i = 1; i < poligoni.size(); ++i) {
        cPoligono h(poligoni[i]);
        h.EliminaPuntiInutili();
        r.AddPol(h || meno);
    }
    return r;
}

// ================================================================ outline editing

int cRegione::AddPointToLato(cPointR p, double toll)
{
    int pol = -1;
    double d = 1e20;
    const int lato = GetLato(p, pol, &d);
    if (lato < 0 || d > toll)
        return 0;
    return poligoni[static_cast<size_t>(pol)].AddPointToLato(p, toll, 0, nullptr);
}

// With soloEsterno set, only polygon 0 is divided.
void cRegione::DividiLati(double passo, int soloEsterno)
{
    for (size_t i = 0; i < poligoni.size(); ++i) {
        if (soloEsterno && i > 0)
            break;
        poligoni[i].DividiLati(passo, 0, 1);
    }
}

void cRegione::EliminaPuntiInutili()
{
    for (cPoligono& p : poligoni) {
        // EliminaPuntiLati is called with no points to keep, and then coincident points are
        // removed.
        p.EliminaPuntiLati(0, nullptr);
        p.EliminaPuntiCoincidenti();
    }
}

void cRegione::EliminaPuntiLati()
{
    for (cPoligono& p : poligoni)
        p.EliminaPuntiLati(0, nullptr);
}

void cRegione::EliminaPuntiCoincidenti()
{
    for (cPoligono& p : poligoni)
        p.EliminaPuntiCoincidenti();
}
