// cRegione as a container (polygon 0) tiled by pieces: adjacency, merging, shared vertices and
// splitting.

#include "regions/U_Regione.h"

#include "polygons/U_ListaPol.h"
#include "platform/U_Diagnostica.h"

#include <algorithm>
#include <utility>

// Lists every polygon adjacent to polygon k, tested with Adiacente, leaving out k itself. A
// nonzero saltaContenitore starts the scan at 1, so polygon 0 is never listed and *contenitore
// stays 0. Otherwise *contenitore becomes 1 only when polygon 0 is among the neighbours.
Lista<int> cRegione::ListaAdiacenze(int k, int* contenitore, int saltaContenitore) const
{
    Lista<int> l;
    if (contenitore != nullptr)
        *contenitore = 0;
    // An index that Indice rejects gives an empty list, and *contenitore has already been cleared
    // to 0.
    if (!Indice(k))
        return l;
    const cPoligono& P = poligoni[static_cast<size_t>(k)];
    for (int i = saltaContenitore ? 1 : 0; i < Npol(); ++i) {
        if (i == k || !P.Adiacente(poligoni[static_cast<size_t>(i)], 0, nullptr))
            continue;
        l.Add(i);
        if (i == 0 && contenitore != nullptr)
            *contenitore = 1;
    }
    return l;
}

// Collects the pieces (indices from 1) that are adjacent to polygon 0, in increasing index order.
Lista<int> cRegione::PoligBordo() const
{
    Lista<int> l;
    for (int i = 1; i < Npol(); ++i)
        if (poligoni[static_cast<size_t>(i)].Adiacente(poligoni.front(), 0, nullptr))
            l.Add(i);
    return l;
}

// Works on a copy and merges pieces until a full pass makes no merge. Polygon 0 never takes part
// in a merge. With fewer than 3 polygons there are at most the container and one piece, so the
// copy comes back unchanged.
cRegione cRegione::Semplifica(int* cambiato) const
{
    if (cambiato != nullptr)
        *cambiato = 0;
    cRegione W(*this);
    if (Npol() < 3)
        return W;
    bool unito = true;
    int unioni = 0;
    while (unito && W.Npol() > 1) {
        unito = false;
        // If the deletions of this pass have made m an invalid index, the pass stops and returns
        // an empty region that keeps only the attributes.
        for (int m = W.Npol() - 1; m >= 1; --m) {
            if (!W.Indice(m)) {
                VSDiagnostic("Errore regione");
                cRegione vuota;
                vuota.attributi = attributi;
                return vuota;
            }
            const cPoligono& Pm = W.poligoni[static_cast<size_t>(m)];
            int j = -1;
            // j is the lowest index from 1, other than m, whose polygon is adjacent to piece m.
            for (int i = 1; i < W.Npol() && j < 0; ++i)
                if (i != m && Pm.Adiacente(W.poligoni[static_cast<size_t>(i)], 0, nullptr))
                    j = i;
            if (j < 0)
                continue;
            cPoligono somma = Pm.SommaAdagiati(W.poligoni[static_cast<size_t>(j)]);
            // A merge that gives no outline leaves both pieces as they are.
            if (somma.Null())
                continue;
            // The larger index is deleted first so that the smaller one still names the right
            // polygon. With m=5 and j=2, deleting 2 first would shift piece 5 down to index 4.
            W.DelPol(std::max(m, j));
            W.DelPol(std::min(m, j));
            W.AddPol(std::move(somma));
            unito = true;
            ++unioni;
        }
    }
    // *cambiato is set only when at least one merge happened.
    if (cambiato != nullptr && unioni > 0)
        *cambiato = 1;
    return W;
}

// Tries to cut each polygon with catena using Dividi: the pieces first, then the container,
// because k==Npol maps to 0 (with Npol()=3 the order is 1, 2, 0). The first polygon that splits
// into at least two parts sets indice and gives its last part. Otherwise indice stays -1 and an
// empty polygon is returned.
cPoligono cRegione::DividiPol(LPointR& catena, int& indice) const
{
    indice = -1;
    for (int k = 1; k <= Npol(); ++k) {
        const int i = k < Npol() ? k : 0;
        if (!Indice(i))
            break;
        ListaPol pezzi = poligoni[static_cast<size_t>(i)].Dividi(catena, 0, nullptr);
        if (pezzi.count >= 2 && pezzi.Last() != nullptr) {
            indice = i;
            return *pezzi.Last();
        }
    }
    return cPoligono();
}

// Keeps only the last entry for each x value and preserves the order. For example, x values 3, 5,
// 3 keep the 5 and the second 3. The return value is the new count.
int EliminaTerminiUgualiX(Lista<TPoint>& l)
{
    Lista<TPoint> r;
    for (int i = 0; i < l.count; ++i) {
        bool dopo = false;
        for (int k = i + 1; k < l.count && !dopo; ++k)
            dopo = l[k].x == l[i].x;
        if (!dopo)
            r.Add(l[i]);
    }
    l = std::move(r);
    return l.count;
}

// Works on copies, so the region itself is left unchanged. Each piece first calls AddPointLati
// with every later piece, and these counts add up to interni. The container copy C then calls it
// with every piece, and those counts add up to esterni. The list lati is appended to and never
// cleared, and C is returned.
cPoligono cRegione::ModificaRegioneAdiacenze(Lista<TPoint>& lati) const
{
    if (poligoni.empty()) {
        VSDiagnostic("Errore regione");
        return cPoligono();
    }
    cPoligono C = poligoni.front();
    // When the region has no pieces, the container copy is returned and lati is left untouched.
    if (poligoni.size() < 2)
        return C;
    std::vector<cPoligono> W = poligoni;
    const int n = static_cast<int>(W.size());
    int interni = 0;
    for (int p = n - 1; p >= 1; --p)
        for (int k = p + 1; k < n; ++k)
            interni += W[static_cast<size_t>(p)].AddPointLati(W[static_cast<size_t>(k)]);
    int esterni = 0;
    for (int k = 1; k < n; ++k)
        esterni += C.AddPointLati(W[static_cast<size_t>(k)]);
    // For each piece side that LatoEsiste finds on C, a pair is recorded: x holds the index of
    // that side on C, and y holds the piece index.
    if (esterni > 0) {
        for (int l = 1; l < n; ++l) {
            const cPoligono& P = W[static_cast<size_t>(l)];
            for (int i = 0; i < P.NPoint(); ++i) {
                const int s = C.LatoEsiste(P[i], P.Succ(i), -1);
                if (s >= 0)
                    lati.Add(TPoint(s, l));
            }
        }
        // When the pieces also share points, only the last piece recorded for each side of C is
        // kept.
        if (interni > 0)
            EliminaTerminiUgualiX(lati);
    }
    return C;
}
