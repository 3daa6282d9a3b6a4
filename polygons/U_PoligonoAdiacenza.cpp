// cPoligono: sameness, shared sides, merging of polygons that lie against each other.

#include "polygons/U_Poligono.h"

#include <cstdlib>

namespace {

// Every vertex of a has a vertex of b within 1e-8.
bool VerticiInclusi(const cPoligono& a, const cPoligono& b)
{
    for (int i = 0; i < a.NPoint(); ++i)
        if (b.PuntoEsiste(a[i]) < 0)
            return false;
    return true;
}

} // namespace

int cPoligono::operator==(const cPoligono& o) const
{
    if (NPoint() != o.NPoint())
        return 0;
    return VerticiInclusi(o, *this) ? 1 : 0;
}

int cPoligono::operator^(const cPoligono& o) const
{
    cPoligono a(*this);
    cPoligono b(o);
    a.EliminaPuntiLati(0, nullptr);
    b.EliminaPuntiLati(0, nullptr);
    if (a.NPoint() != b.NPoint())
        return 0;
    return VerticiInclusi(a, b) ? 1 : 0;
}

int cPoligono::operator|=(const cPoligono& o) const
{
    for (int k = 0; k < o.NPoint(); ++k)
        if (LatoEsiste(o[k], o.Succ(k), -1) >= 0)
            return 1;
    return 0;
}

TPoint cPoligono::GetLatiAdiacenti(const cPoligono& o) const
{
    for (int y = 0; y < o.NPoint(); ++y) {
        const int x = LatoEsiste(o[y], o.Succ(y), -1);
        if (x >= 0)
            return TPoint(x, y);
    }
    return TPoint(-1, -1);
}

int cPoligono::VerticiAdiacenti(int a, int b) const
{
    const int d = std::abs(a - b);
    return d == 1 || d == NPoint() - 1 ? 1 : 0;
}

int cPoligono::Adiacente(const cPoligono& o, int dentro, int* lato) const
{
    if (lato != nullptr)
        *lato = -1;
    if (dentro)
        for (int k = 0; k < o.NPoint(); ++k)
            if (!Contiene(o[k], 1, nullptr))
                return 0;
    for (int k = 0; k < o.NPoint(); ++k)
        if (SegContornoP(o.Lato(k), nullptr)) {
            if (lato != nullptr)
                *lato = k;
            return 1;
        }
    return 0;
}

int cPoligono::Adiacente(const cPoligono& o, int* lato) const
{
    cPoligono A(o);
    cPoligono B(*this);
    A.AddPointLati(B);
    B.AddPointLati(A);
    for (int i = 0; i < A.NPoint(); ++i) {
        const int a = B.LatoEsiste(A[i], A.Succ(i), -1);
        if (a < 0)
            continue;
        if (lato != nullptr)
            *lato = o.GetLato(B.PuntoMedioLato(a), nullptr, 0);
        return 1;
    }
    return 0;
}

cPoligono cPoligono::SommaAdiacenti(const cPoligono& o) const
{
    cPoligono r;
    const int n = NPoint();
    if (n == 0)
        return r;
    int s = -1;
    for (int i = 0; i < n; ++i)
        if (o.LatoEsiste(punti[static_cast<size_t>(i)], Succ(i), -1) >= 0) {
            s = i;
            break;
        }
    if (s < 0)
        return r;
    int e = (s + 1) % n;
    // The whole shared run; a polygon whose every side is shared has no outline left.
    int passi = 0;
    for (;;) {
        int j = 0;
        const cPointR prima = Prec(s, &j);
        if (o.LatoEsiste(prima, punti[static_cast<size_t>(s)], -1) < 0)
            break;
        s = j;
        if (++passi > n)
            return cPoligono();
    }
    for (;;) {
        int j = 0;
        const cPointR dopo = Succ(e, &j);
        if (o.LatoEsiste(punti[static_cast<size_t>(e)], dopo, -1) < 0)
            break;
        e = j;
        if (++passi > n)
            return cPoligono();
    }
    const cPointR S = punti[static_cast<size_t>(s)];
    const cPointR E = punti[static_cast<size_t>(e)];
    // Along the other polygon from S to E; a walk that loses the outline gives no result.
    cPointR p = S;
    for (int k = 0;; ++k) {
        if (k > o.NPoint())
            return cPoligono();
        r.Add(p, 1);
        if (p && E)
            break;
        p = o.PuntoSucc(p);
    }
    // Back along this polygon from the vertex after E to S.
    p = Succ(e);
    for (int k = 0; !(p && S); ++k) {
        if (k > n)
            return cPoligono();
        r.Add(p, 1);
        p = PuntoSucc(p);
    }
    return r;
}

cPoligono cPoligono::SommaAdagiati(const cPoligono& o) const
{
    cPoligono A(o);
    cPoligono B(*this);
    A.AddPointLati(B);
    B.AddPointLati(A);
    return A.SommaAdiacenti(B);
}

cSegmento cPoligono::LatoPenetrato(const cPoligono* o, int k, int& lato1, int& lato2) const
{
    cSegmento s{cPointR(), cPointR()};
    lato1 = -1;
    lato2 = -1;
    const int n = NPoint();
    if (o == nullptr || n == 0 || k < 0 || k >= n)
        return s;
    int ip = 0;
    int in = 0;
    const cPointR V = punti[static_cast<size_t>(k)];
    const cPointR Pv = Prec(k, &ip);
    const cPointR Nx = Succ(k, &in);
    std::vector<cPointR> x;
    int vertice = 0;
    if (o->Intersezione(V, Pv, x, 0) > 0) {
        s.P1 = x.front();
        lato1 = o->PuntoLato(s.P1, vertice);
    }
    if (o->Intersezione(V, Nx, x, 0) > 0) {
        s.P2 = x.back();
        lato2 = o->PuntoLato(s.P2, vertice);
    }
    if (lato1 == -1 && o->Intersezione(Pv, Prec(ip), x, 0) > 0) {
        s.P1 = x.front();
        lato1 = o->PuntoLato(s.P1, vertice);
    }
    if (lato2 == -1 && o->Intersezione(Nx, Succ(in), x, 0) > 0) {
        s.P2 = x.front();
        lato2 = o->PuntoLato(s.P2, vertice);
    }
    // Two sides found on the same side of the other: the second is the one after it.
    if (lato1 >= 0 && lato1 == lato2)
        lato2 = (lato1 + 1) % o->NPoint();
    return s;
}
