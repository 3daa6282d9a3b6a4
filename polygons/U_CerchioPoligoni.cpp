// The members of Cerchio that build or cross polygons and polylines.

#include "geometry/U_Cerchio.h"

#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"
#include "polygons/U_Polilinea.h"

#include <algorithm>
#include <cmath>
#include <numeric>

cPoligono Cerchio::Poligono(int n) const
{
    cPoligono p;
    for (const cPointR& q : PuntiGenerati(n))
        p.Add(q, 1);
    return p;
}

cPoligono Cerchio::PoligonoMisto(const cPoligono& pol, int n) const
{
    if (arco == 0)
        return cPoligono();
    cPoligono r = Poligono(n);
    cPoligono contorno(pol);
    contorno.AddPointLato(P1);
    contorno.AddPointLato(P2);
    // The walk along the outline from P2 must meet P1 within one turn.
    cPointR p = P2;
    int passi = 0;
    while (!(p && P1)) {
        if (passi++ > contorno.NPoint() || std::fabs(p.x) >= 1e19) {
            VSDiagnostic("PoligonoMisto: l'arco non ha gli estremi sul contorno");
            return cPoligono();
        }
        r.AddPoint(p, 0.0);
        p = contorno.PuntoSucc(p);
    }
    if (r.NPoint() <= 2)
        r.Delete();
    return r;
}

namespace {

// Removes every point within 1e-6 of an earlier one (the sides, when given, in step), then
// sorts along the direction when one is given.
void Pulisci(std::vector<cPointR>& p, std::vector<int>* lati, const cPointR* dir)
{
    std::vector<cPointR> punti;
    std::vector<int> l;
    for (size_t k = 0; k < p.size(); ++k) {
        bool doppio = false;
        for (const cPointR& q : punti)
            if (q.NDP(p[k]) < 1e-6) {
                doppio = true;
                break;
            }
        if (doppio)
            continue;
        punti.push_back(p[k]);
        if (lati != nullptr)
            l.push_back((*lati)[k]);
    }
    if (dir != nullptr && punti.size() > 1) {
        // By x then y, or by y then x along a vertical direction (equal points keep their order,
        // sides in step).
        const int c0 = std::fabs(dir->x) <= 1e-6 ? 1 : 0;
        const int c1 = 1 - c0;
        std::vector<size_t> ordine(punti.size());
        std::iota(ordine.begin(), ordine.end(), size_t{0});
        std::sort(ordine.begin(), ordine.end(), [&](size_t a, size_t b) {
            if (punti[a][c0] != punti[b][c0])
                return punti[a][c0] < punti[b][c0];
            if (punti[a][c1] != punti[b][c1])
                return punti[a][c1] < punti[b][c1];
            return a < b;
        });
        std::vector<cPointR> pp;
        std::vector<int> ll;
        for (size_t k : ordine) {
            pp.push_back(punti[k]);
            if (lati != nullptr)
                ll.push_back(l[k]);
        }
        punti = std::move(pp);
        l = std::move(ll);
    }
    p = std::move(punti);
    if (lati != nullptr)
        *lati = std::move(l);
}

}  // namespace

std::vector<cPointR> Cerchio::Intersezione(const cPoligono& pol, int& n, const cPointR* dir, Lista<int>* sides) const
{
    std::vector<cPointR> out;
    std::vector<int> lati;
    for (int i = 0; i < pol.NPoint(); ++i) {
        const cSegmento lato = pol.Lato(i);
        int m = 0;
        for (const cPointR& x : Intersezione(lato.P1, lato.P2, m))
            if (lato > x) {
                out.push_back(x);
                lati.push_back(i);
            }
    }
    Pulisci(out, &lati, dir);
    if (sides != nullptr)
        for (int i : lati)
            sides->Add(i);
    n = static_cast<int>(out.size());
    return out;
}

std::vector<cPointR> Cerchio::Intersezione(const cPolilinea& pl, int& n, const cPointR* dir) const
{
    std::vector<cPointR> out;
    for (int i = 0; i + 1 < pl.NPoint(); ++i) {
        const cSegmento lato = pl.Lato(i);
        int m = 0;
        for (const cPointR& x : Intersezione(lato.P1, lato.P2, m))
            if (lato > x)
                out.push_back(x);
    }
    Pulisci(out, nullptr, dir);
    n = static_cast<int>(out.size());
    return out;
}
