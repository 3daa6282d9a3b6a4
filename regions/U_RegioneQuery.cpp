// cRegione: containment, point and side queries, extents and validity checks.

#include "regions/U_Regione.h"

#include "geometry/U_GeoPunti.h"
#include "platform/U_Diagnostica.h"

#include <cmath>
#include <utility>

// ================================================================ containment

int cRegione::Contiene(cPointR p, int soloPrimo) const
{
    // With nonzero attributi, a point counts as inside when it lies in polygon 0 (flag 1) or in
    // any later polygon (flag 0). An empty region then contains nothing, and soloPrimo is ignored.
    if (attributi != 0) {
        if (poligoni.empty())
            return 0;
        if (poligoni.front().Contiene(p, 1))
            return 1;
        for (size_t i = 1; i < poligoni.size(); ++i)
            if (poligoni[i].Contiene(p, 0))
                return 1;
        return 0;
    }
    // In the default case an empty region contains every point. Otherwise the point must lie in
    // polygon 0 and, unless soloPrimo is set, in none of the later polygons.
    if (poligoni.empty())
        return 1;
    if (!poligoni.front().Contiene(p, 1))
        return 0;
    if (soloPrimo)
        return 1;
    for (size_t i = 1; i < poligoni.size(); ++i)
        if (poligoni[i].Contiene(p, 0))
            return 0;
    return 1;
}

// Returns 1 when the point is in polygon 0, or, when soloPrimo is 0, in any later polygon. An
// empty region gives 0.
int cRegione::ContieneNC(cPointR p, int soloPrimo) const
{
    if (poligoni.empty())
        return 0;
    if (poligoni.front().Contiene(p, 1))
        return 1;
    if (soloPrimo)
        return 0;
    for (size_t i = 1; i < poligoni.size(); ++i)
        if (poligoni[i].Contiene(p, 0))
            return 1;
    return 0;
}

// The flag is passed as given to polygon 0 and flipped (1 becomes 0, 0 becomes 1) for every later
// polygon.
int cRegione::ContienePunto(cPointR p, int bordo) const
{
    if (poligoni.empty() || !poligoni.front().Contiene(p, bordo))
        return 0;
    const int opposto = bordo ? 0 : 1;
    for (size_t i = 1; i < poligoni.size(); ++i)
        if (poligoni[i].Contiene(p, opposto))
            return 0;
    return 1;
}

// Uses the polygon operator<. p must be < polygon 0 and not < any later polygon. An empty region
// accepts any p.
int cRegione::Contiene(const cPoligono& p, int soloPrimo) const
{
    if (poligoni.empty())
        return 1;
    if (!(p < poligoni.front()))
        return 0;
    if (soloPrimo)
        return 1;
    for (size_t i = 1; i < poligoni.size(); ++i)
        if (p < poligoni[i])
            return 0;
    return 1;
}

// Keeps the points of l that pass Contiene(p, 0), adding each one through AddCheck.
LPointR cRegione::Contiene(const LPointR& l) const
{
    LPointR r;
    for (int i = 0; i < l.count; ++i)
        if (Contiene(l[i], 0))
            r.AddCheck(l[i], 0);
    return r;
}

// Scans from the last polygon down to 0, so a later polygon that contains p is reported before
// polygon 0. Returns -1 when no polygon contains p.
int cRegione::GetPol(cPointR p) const
{
    for (int i = Npol() - 1; i >= 0; --i)
        if (poligoni[static_cast<size_t>(i)].Contiene(p, 1))
            return i;
    return -1;
}

// Returns the first polygon i≥1 other than k for which polygon k < polygon i. Polygon 0 is never
// returned, and an invalid k gives -1.
int cRegione::PoligonoInterno(int k) const
{
    if (!Indice(k))
        return -1;
    for (int i = 1; i < Npol(); ++i)
        if (i != k && poligoni[static_cast<size_t>(k)] < poligoni[static_cast<size_t>(i)])
            return i;
    return -1;
}

// Lists every polygon i≥1 other than k with polygon i <= polygon k.
Lista<int> cRegione::InternoContiene(int k) const
{
    Lista<int> l;
    if (!Indice(k))
        return l;
    for (int i = 1; i < Npol(); ++i)
        if (i != k && poligoni[static_cast<size_t>(i)] <= poligoni[static_cast<size_t>(k)])
            l.Add(i);
    return l;
}

// The new region holds polygon k first, then the polygons of altri in their order. Invalid indices
// in altri are reported and skipped. The attributes are not copied.
cRegione cRegione::SottoRegione(int k, const Lista<int>& altri) const
{
    cRegione r;
    if (!Indice(k)) {
        VSDiagnostic("Errore regione");
        return r;
    }
    r.AddPol(poligoni[static_cast<size_t>(k)]);
    for (int i = 0; i < altri.count; ++i) {
        if (Indice(altri[i]))
            r.AddPol(poligoni[static_cast<size_t>(altri[i])]);
        else
            VSDiagnostic("Errore regione");
    }
    return r;
}

// ================================================================ vertices and sides

int cRegione::GetPunto(cPointR p, int& pol, double* dist) const
{
    // Finds the nearest vertex over all polygons. The strict < keeps the earliest polygon on a
    // tie. pol is written only when a vertex is found, and *dist stays 1e20 when none is.
    double best = 1e20;
    int k = -1;
    for (int i = 0; i < Npol(); ++i) {
        double d = 1e20;
        const int j = poligoni[static_cast<size_t>(i)].GetPunto(p, &d);
        if (j >= 0 && d < best) {
            best = d;
            k = j;
            pol = i;
        }
    }
    if (dist != nullptr)
        *dist = best;
    return k;
}

// Returns the vertex index in the first polygon that has p as a vertex. pol is left unchanged when
// no polygon has it.
int cRegione::PuntoEsiste(cPointR p, int& pol) const
{
    for (int i = 0; i < Npol(); ++i) {
        const int k = poligoni[static_cast<size_t>(i)].PuntoEsiste(p);
        if (k >= 0) {
            pol = i;
            return k;
        }
    }
    return -1;
}

// Works like GetPunto but on sides, and pol is reset to -1 first so that a failed search is
// visible.
int cRegione::GetLato(cPointR p, int& pol, double* dist) const
{
    double best = 1e20;
    int k = -1;
    pol = -1;
    for (int i = 0; i < Npol(); ++i) {
        double d = 1e20;
        const int j = poligoni[static_cast<size_t>(i)].GetLato(p, &d);
        if (j >= 0 && d < best) {
            best = d;
            k = j;
            pol = i;
        }
    }
    if (dist != nullptr)
        *dist = best;
    return k;
}

// Stops at the first polygon where PuntoLato finds p. *vertice and *pol come from that polygon.
int cRegione::SulContorno(cPointR p, int* vertice, int* pol) const
{
    for (int i = 0; i < Npol(); ++i) {
        int v = 0;
        if (poligoni[static_cast<size_t>(i)].PuntoLato(p, v) >= 0) {
            if (vertice != nullptr)
                *vertice = v;
            if (pol != nullptr)
                *pol = i;
            return 1;
        }
    }
    return 0;
}

LPointR cRegione::SulContorno(const LPointR& l) const
{
    LPointR r;
    for (int i = 0; i < l.count; ++i)
        if (SulContorno(l[i]))
            r.AddCheck(l[i], 0);
    return r;
}

// Returns the index of the first polygon that has p1-p2 on its outline, and the result from that
// polygon goes into *risposta.
int cRegione::SegmentoContorno(cPointR p1, cPointR p2, int* risposta) const
{
    for (int i = 0; i < Npol(); ++i) {
        const int s = poligoni[static_cast<size_t>(i)].SegmentoContorno(p1, p2);
        if (s >= 0) {
            if (risposta != nullptr)
                *risposta = s;
            return i;
        }
    }
    return -1;
}

// ================================================================ extents and measures

cPointR cRegione::Pmin() const
{
    // Starts from 1e10, so an empty region gives (1e10, 1e10) and the result never exceeds 1e10.
    cPointR m(1e10, 1e10);
    for (const cPoligono& p : poligoni) {
        const cPointR q = p.Pmin();
        m = cPointR(std::fmin(m.x, q.x), std::fmin(m.y, q.y));
    }
    return m;
}

cPointR cRegione::Pmax() const
{
    cPointR m(-1e10, -1e10);
    for (const cPoligono& p : poligoni) {
        const cPointR q = p.Pmax();
        m = cPointR(std::fmax(m.x, q.x), std::fmax(m.y, q.y));
    }
    return m;
}

// The smallest width and the smallest height are taken separately, so they can come from different
// polygons.
cPointR cRegione::dmin() const
{
    cPointR m(1e10, 1e10);
    for (const cPoligono& p : poligoni) {
        const cPointR d = p.Dim();
        m = cPointR(std::fmin(m.x, d.x), std::fmin(m.y, d.y));
    }
    return m;
}

cPointR cRegione::dmax() const
{
    cPointR m(-1e10, -1e10);
    for (const cPoligono& p : poligoni) {
        const cPointR d = p.Dim();
        m = cPointR(std::fmax(m.x, d.x), std::fmax(m.y, d.y));
    }
    return m;
}

// With tutti set, returns the span of all polygons and leaves pmin and pmax unwritten. Otherwise
// it returns polygon 0's Dim, which fills them.
cPointR cRegione::Dim(cPointR* pmin, cPointR* pmax, int tutti) const
{
    if (tutti)
        return Pmax() - Pmin();
    if (poligoni.empty()) {
        VSDiagnostic("Errore regione");
        return cPointR();
    }
    return poligoni.front().Dim(pmin, pmax);
}

// x takes the smallest of the polygons' x values and y the largest of their y values.
cPointR cRegione::LMinMax() const
{
    cPointR m(1e20, -1e20);
    for (const cPoligono& p : poligoni) {
        const cPointR l = p.LMinMax();
        m = cPointR(std::fmin(m.x, l.x), std::fmax(m.y, l.y));
    }
    return m;
}

// An empty region gives 1, because no polygon fails the test.
int cRegione::AngoliRetti(double toll) const
{
    for (const cPoligono& p : poligoni)
        if (!p.AngoliRetti(toll))
            return 0;
    return 1;
}

int cRegione::IsConvessa() const
{
    return Npol() == 1 && poligoni.front().IsConvesso() ? 1 : 0;
}

double cRegione::DistanzaBordi() const
{
    return 1e6;
}

// With all corners right, returns the direction of side 0 of polygon 0. Otherwise each side of
// nonzero length joins the first class whose direction is parallel or perpendicular to it, and the
// direction of the class with the largest total length wins. For example, sides of 4 along x and 3
// along y form one class totalling 7. The strict > keeps the earliest class on a tie.
cPointR cRegione::Direzione() const
{
    if (poligoni.empty())
        return cPointR();
    if (AngoliRetti(0.01))
        return poligoni.front().NPoint() > 1 ? poligoni.front().VersLato(0) : cPointR();
    std::vector<std::pair<cPointR, double>> classi;
    for (const cPoligono& p : poligoni) {
        for (int i = 0; i < p.NPoint(); ++i) {
            const double L = p.LengthSide(i);
            if (L == 0.0)
                continue;
            const cPointR v = p.VersLato(i);
            bool trovata = false;
            for (auto& c : classi) {
                const double d = std::fabs(v * c.first);
                // For unit vectors, a dot product near 0 means perpendicular and a magnitude near
                // 1 means parallel.
                if (d < 1e-4 || std::fabs(d - 1.0) < 1e-4) {
                    c.second += L;
                    trovata = true;
                    break;
                }
            }
            if (!trovata)
                classi.emplace_back(v, L);
        }
    }
    cPointR best;
    double totale = -1.0;
    for (const auto& c : classi)
        if (c.second > totale) {
            totale = c.second;
            best = c.first;
        }
    return best;
}

// ================================================================ checks

int cRegione::CheckPosizionePunto() const
{
    // Returns 0 at the first failure. The checks run in this order: sides crossing within a
    // polygon, sides of polygon j crossing polygons l≥j, one later polygon lying inside another,
    // and a later polygon not lying inside polygon 0.
    const int n = Npol();
    for (const cPoligono& p : poligoni)
        for (int i = 0; i < p.NPoint(); ++i)
            if (!p.CheckIntersezione(p[i], p.Succ(i), 1))
                return 0;
    for (int j = 0; j + 1 < n; ++j) {
        const cPoligono& p = poligoni[static_cast<size_t>(j)];
        for (int i = 0; i < p.NPoint(); ++i)
            for (int l = j; l < n; ++l)
                if (!poligoni[static_cast<size_t>(l)].CheckIntersezione(p[i], p.Succ(i), 1))
                    return 0;
    }
    for (int i = 1; i < n; ++i)
        for (int k = 1; k < n; ++k)
            if (i != k && poligoni[static_cast<size_t>(i)] < poligoni[static_cast<size_t>(k)])
                return 0;
    for (int i = 1; i < n; ++i)
        if (!(poligoni[static_cast<size_t>(i)] < poligoni.front()))
            return 0;
    return 1;
}

// If polygon k is not inside the container and subtracting it leaves exactly one piece, that piece
// replaces the container and k is deleted. Otherwise k is replaced by its union with the first
// other polygon that joins it into one, and that polygon is deleted. Returns 1 only when something
// changed.
int cRegione::CheckPoligoni(int k)
{
    if (k < 1 || k >= Npol()) {
        VSDiagnostic("Errore regione");
        return 0;
    }
    const cPointR v0 = poligoni.front().NPoint() > 0 ? poligoni.front()[0] : cPointR();
    if (!(poligoni[static_cast<size_t>(k)] < poligoni.front())) {
        std::vector<cPoligono> pezzi = poligoni.front() - poligoni[static_cast<size_t>(k)];
        if (pezzi.size() == 1) {
            cPoligono esterno = std::move(pezzi.front());
            // The rotation brings the container's old first vertex back to index 0. j==0 needs no
            // rotation.
            const int j = esterno.GetPunto(v0);
            if (j > 0)
                esterno.RuotaIndici(j);
            poligoni.front() = std::move(esterno);
            DelPol(k);
            return 1;
        }
    }
    for (int i = 1; i < Npol(); ++i) {
        if (i == k)
            continue;
        const cRegione u = poligoni[static_cast<size_t>(i)] + poligoni[static_cast<size_t>(k)];
        if (u.Npol() == 1) {
            poligoni[static_cast<size_t>(k)] = u.poligoni.front();
            DelPol(i);
            return 1;
        }
    }
    return 0;
}
