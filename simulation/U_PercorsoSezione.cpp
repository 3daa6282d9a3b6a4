#include "simulation/U_PercorsoSezione.h"

#include "model/U_Profilo3D.h"

#include <algorithm>
#include <cmath>

cPercorsoSezione::cPercorsoSezione(const cProfilo3D& modello, cPointR a, cPointR b, int e0)
    : m_(modello), a_(a), u_((b - a).Vers()), da_(a), L_((b - a).Norm()), corrente_(e0)
{
    if (e0 < 0 || e0 >= modello.Elementi.count)
        fase_ = 3;
    else
        piano_ = Piano(e0);
}

cPiano cPercorsoSezione::Piano(int e) const
{
    const cElemento& E = m_.Elementi[e];
    return cPiano::SenzaSistema(m_.Nodi[E.Nodi[0]], m_.Nodi[E.Nodi[1]], m_.Nodi[E.Nodi[2]]);
}

bool cPercorsoSezione::Accetta(cPointR p)
{
    // The points follow in order of increasing s: only the last one can coincide.
    if (!primo_ && (p && ultimoPunto_))
        return false;
    primo_ = false;
    ultimoPunto_ = p;
    return true;
}

namespace {

// A path piece shorter than this (m) does not run over the element it crosses: the path only
// touches it at an edge or a vertex.
constexpr double TRATTO_NULLO = 1e-9;
// Steps the path may take without moving (round a vertex, across an edge it lies on).
constexpr int GIRI_FERMI = 8;

} // namespace

cPercorsoSezione::Uscita_ cPercorsoSezione::Uscita(int e, cPointR P) const
{
    Uscita_ r;
    const cElemento& E = m_.Elementi[e];
    const Lista<cPoint3D>& nodi = m_.Nodi;
    // The ray leaves the counter-clockwise triangle across the sides it heads out of; the
    // nearest of them is the exit (a start on a side it heads out of leaves at once).
    int lato = -1;
    double tmin = 0.0;
    double t[3] = {0.0, 0.0, 0.0};
    bool uscente[3] = {false, false, false};
    for (int k = 0; k < E.NVertici; k++) {
        const cPoint3D& A = nodi[E.Nodi[k]];
        const cPoint3D& B = nodi[E.Nodi[(k + 1) % E.NVertici]];
        const cPointR l(B.x - A.x, B.y - A.y);
        const double den = l ^ u_;
        if (!(den < 0.0))
            continue;
        uscente[k] = true;
        t[k] = std::max(0.0, (l ^ (P - cPointR(A.x, A.y))) / -den);
        if (lato < 0 || t[k] < tmin) {
            tmin = t[k];
            lato = k;
        }
    }
    if (lato < 0)
        return r;
    r.X = P + u_ * tmin;
    r.t = tmin;
    const cPoint3D& A = nodi[E.Nodi[lato]];
    const cPoint3D& B = nodi[E.Nodi[(lato + 1) % E.NVertici]];
    const double scala = std::max(std::fabs(B.x - A.x) + std::fabs(B.y - A.y), 1e-300);
    // Through a vertex: the two sides that meet there are both left at the same place (or the
    // path runs along the other one), and the next element is the one around the vertex that
    // the path enters.
    int v = -1;
    for (int k = 0; k < E.NVertici && v < 0; k++) {
        if (k == lato || !uscente[k])
            continue;
        if (std::fabs(t[k] - tmin) <= 1e-12 * scala)
            v = (k == (lato + 1) % E.NVertici) ? (lato + 1) % E.NVertici : lato;
    }
    if (v < 0) {
        const double tol = 1e-12 * scala;
        if ((r.X - cPointR(A.x, A.y)).Norm2() <= tol * tol)
            v = lato;
        else if ((r.X - cPointR(B.x, B.y)).Norm2() <= tol * tol)
            v = (lato + 1) % E.NVertici;
    }
    r.e = v >= 0 ? Ventaglio(e, E.Nodi[v], r.X + u_ * (1e-6 * scala)) : E.Adiacenti[lato];
    return r;
}

int cPercorsoSezione::Prosegue(int e, cPointR P)
{
    haProssima_ = false;
    for (int giri = 0; giri < GIRI_FERMI; giri++) {
        const Uscita_ x = Uscita(e, P);
        if (x.t > TRATTO_NULLO || x.e < 0 || x.e >= m_.Elementi.count) {
            prossima_ = x;
            haProssima_ = true;
            return e;
        }
        e = x.e;
    }
    return e;
}

int cPercorsoSezione::Ventaglio(int e0, int nodo, cPointR Q) const
{
    const Lista<cElemento>& el = m_.Elementi;
    auto incide = [nodo](const cElemento& E, int k) {
        return E.Nodi[k] == nodo || E.Nodi[(k + 1) % E.NVertici] == nodo;
    };
    // Round the vertex from e0 across each of its two sides there (the second turn matters when
    // the mesh's boundary stops the first). e0 itself is the element being left.
    const cElemento& E0 = el[e0];
    for (int k0 = 0; k0 < E0.NVertici; k0++) {
        if (!incide(E0, k0))
            continue;
        int prima = e0, e = E0.Adiacenti[k0];
        for (int giri = 0; giri < 64 && e >= 0 && e < el.count && e != e0; giri++) {
            const cElemento& E = el[e];
            if (E.Contiene(Q, m_.Nodi))
                return e;
            int dopo = -1;
            for (int k = 0; k < E.NVertici; k++)
                if (incide(E, k) && E.Adiacenti[k] != prima) {
                    dopo = E.Adiacenti[k];
                    break;
                }
            prima = e;
            e = dopo;
        }
    }
    return -1;
}

bool cPercorsoSezione::Prossimo(double& s, double& z, int32_t& codice)
{
    if (fase_ == 0) {
        fase_ = 1;
        const int e = Prosegue(corrente_, a_);
        if (e != corrente_) {
            corrente_ = e;
            piano_ = Piano(e);
        }
        const cPointR p(0.0, piano_.Ordinata(a_));
        Accetta(p);
        s = p.x;
        z = p.y;
        codice = corrente_;
        return true;
    }
    while (fase_ == 1) {
        // Every step moves forward along the path; the bound only guards against a mesh that
        // would send the walk round in a circle.
        if (passi_++ > m_.Elementi.count) {
            fase_ = 2;
            break;
        }
        const Uscita_ x = haProssima_ ? prossima_ : Uscita(corrente_, da_);
        haProssima_ = false;
        if (x.e != -2) {
            ultimo_ = x.X;
            uscita_ = true;
        }
        if (x.e < 0 || x.e >= m_.Elementi.count) {
            fase_ = 2;
            break;
        }
        const cPointR X = x.X;
        corrente_ = Prosegue(x.e, X);
        piano_ = Piano(corrente_);
        const cPointR p((X - a_).Norm(), piano_.Ordinata(X));
        const bool accettato = Accetta(p);
        da_ = X;
        if (p.x > L_) {
            // The crossing beyond the end is the last point; its element is not listed.
            fase_ = 3;
            if (!accettato)
                return false;
            s = p.x;
            z = p.y;
            codice = -1;
            return true;
        }
        if (accettato) {
            s = p.x;
            z = p.y;
            codice = corrente_;
            return true;
        }
    }
    if (fase_ == 2) {
        fase_ = 3;
        if (!uscita_)
            return false;
        const cPointR p((ultimo_ - a_).Norm(), piano_.Ordinata(ultimo_));
        if (!Accetta(p))
            return false;
        s = p.x;
        z = p.y;
        codice = -1;
        return true;
    }
    return false;
}
