// cScPoligono: convex pieces cut off at concave vertices.

#include "regions/U_ScPoligono.h"

#include <numbers>
#include <utility>

cScPoligono::cScPoligono(const cPoligono& p) : cPoligono(p)
{
    angoloMin = MinAngle();
    angoloMax = MaxAngle(nullptr, 0);
    area = Area(&baricentro);
    perimetro = Perimetro();
    angoliRetti = AngoliRetti(std::numbers::pi / 180.0) ? 1.0 : 0.0;
}

namespace {

// The chord a-b lies inside p: it crosses no side (sides touching its ends aside) and its
// midpoint is inside or on the outline.
bool CordaInterna(const cPoligono& p, cPointR a, cPointR b)
{
    return p.CheckIntersezione(a, b, 1) != 0 && p.Contiene((a + b) * 0.5, 1) != 0;
}

} // namespace

std::vector<cPoligono> cScPoligono::Scomponi() const
{
    std::vector<cPoligono> r;
    const int n = NPoint();
    if (n < 4 || IsConvesso())
        return r;
    // Concave vertices followed by a convex one first, then the other concave vertices: the
    // first that gives a split is used.
    std::vector<int> candidati;
    for (int i = 0; i < n; ++i)
        if (ConcavoAt(i) && !ConcavoAt((i + 1) % n))
            candidati.push_back(i);
    for (int i = 0; i < n; ++i)
        if (ConcavoAt(i) && ConcavoAt((i + 1) % n))
            candidati.push_back(i);
    for (const int v : candidati) {
        const cPointR V = (*this)[v];
        cPoligono primo;
        primo.Add(V, 1);
        primo.Add(Succ(v), 1);
        int x = (v + 2) % n;
        primo.Add((*this)[x], 1);
        if (CordaInterna(*this, V, (*this)[x])) {
            // The piece grows while it stays convex and its closing chord stays inside.
            for (int y = (x + 1) % n; y != v; y = (y + 1) % n) {
                primo.Add((*this)[y], 1);
                if (primo.IsConcavo() || !CordaInterna(*this, V, (*this)[y])) {
                    primo.DelPos(primo.NPoint() - 1);
                    break;
                }
                x = y;
            }
        } else {
            // The first chord leaves the polygon: the piece runs on to the first chord that
            // stays inside (it is split again later when it is concave).
            while (x != v && !CordaInterna(*this, V, (*this)[x])) {
                x = (x + 1) % n;
                if (x != v)
                    primo.Add((*this)[x], 1);
            }
        }
        if (x == v || (x + 1) % n == v || primo.NPoint() < 3)
            continue;
        cPoligono secondo;
        secondo.Add(V, 1);
        for (int y = x; y != v; y = (y + 1) % n)
            secondo.Add((*this)[y], 1);
        if (secondo.NPoint() < 3)
            continue;
        r.push_back(std::move(primo));
        r.push_back(std::move(secondo));
        return r;
    }
    return r;
}

std::vector<cPoligono> cScPoligono::ScomposizioneConcavo(int& n, int limite) const
{
    n = 0;
    std::vector<cPoligono> pezzi = Scomponi();
    if (pezzi.empty())
        return pezzi;
    // Every split removes a concave vertex from its piece; the bound only stops a split that
    // would give back the piece it was given.
    const int limitePassi = 4 * NPoint() + 8;
    int passi = 0;
    for (size_t i = 0; i < pezzi.size();) {
        if (pezzi[i].Null() || pezzi[i].IsConvesso()) {
            ++i;
            continue;
        }
        std::vector<cPoligono> parti = cScPoligono(pezzi[i]).Scomponi();
        if (++passi > limitePassi)
            return {};
        if (parti.empty()) {
            ++i;
        } else {
            pezzi.erase(pezzi.begin() + static_cast<long>(i));
            for (cPoligono& p : parti)
                pezzi.push_back(std::move(p));
        }
        if (limite && static_cast<int>(pezzi.size()) >= NPoint())
            return {};
    }
    n = static_cast<int>(pezzi.size());
    return pezzi;
}
