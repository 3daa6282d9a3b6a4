// cPolilinea: joining polylines end to end, and the plain polyline arrays.

#include "polygons/U_Polilinea.h"

#include <algorithm>
#include <utility>

// ================================================================ joining

int cPolilinea::Consecutive(const cPolilinea& o) const
{
    // Returns which ends meet, tested in the order 4, 3, 2, 1 so that a pair touching at both ends
    // reports the first match: 4 is this front on o's back, 3 front on front, 2 back on back, 1
    // back on front; 0 for an empty polyline or no contact.
    if (punti_.empty() || o.punti_.empty())
        return 0;
    const cPointR& a0 = punti_.front();
    const cPointR& a1 = punti_.back();
    const cPointR& b0 = o.punti_.front();
    const cPointR& b1 = o.punti_.back();
    if (a0 && b1)
        return 4;
    if (a0 && b0)
        return 3;
    if (a1 && b1)
        return 2;
    if (a1 && b0)
        return 1;
    return 0;
}

int cPolilinea::Unisci(const cPolilinea& o)
{
    const int tipo = Consecutive(o);
    if (tipo == 0)
        return 0;
    // A copy: o may be this polyline.
    const std::vector<cPointR> altri = o.punti_;
    // Case 1 appends o in order and case 2 appends it reversed; cases 3 and 4 insert at the front,
    // skipping points already present so the shared end is not doubled, case 3 pushing each to
    // index 0 so o ends up reversed, case 4 keeping o's order through the running index k.
    switch (tipo) {
    case 1:
        for (const cPointR& p : altri)
            Add(p, 0);
        break;
    case 2:
        for (auto it = altri.rbegin(); it != altri.rend(); ++it)
            Add(*it, 0);
        break;
    case 3:
        for (const cPointR& p : altri)
            if (PuntoEsiste(p) < 0)
                AddPos(0, p);
        break;
    default: {
        int k = 0;
        for (const cPointR& p : altri)
            if (PuntoEsiste(p) < 0)
                AddPos(k++, p);
        break;
    }
    }
    return NPoint();
}

cPolilinea Unisci(const cPolilinea* lista, int n, int* tutti)
{
    cPolilinea r;
    if (lista == nullptr || n <= 0)
        return r;
    r = lista[0];
    std::vector<char> usato(static_cast<size_t>(n), 0);
    usato[0] = 1;
    // Each pass joins whatever touches the growing result, so pieces given in any order link up
    // within a few passes; the bound stops lists that never connect.
    const int passate = std::max(2 * n, 10);
    bool completo = false;
    for (int passata = 0; passata < passate && !completo; ++passata) {
        int giaUsati = 0;
        std::vector<int> uniti;
        for (int i = 0; i < n; ++i) {
            if (usato[static_cast<size_t>(i)]) {
                ++giaUsati;
                continue;
            }
            if (lista[i].NPoint() > 0 && r.Consecutive(lista[i]) != 0) {
                r.Unisci(lista[i]);
                uniti.push_back(i);
            }
        }
        // Entries joined in this pass count as used from the next one on.
        for (const int i : uniti)
            usato[static_cast<size_t>(i)] = 1;
        // Counted before this pass's joins are marked, so completion shows one pass after the last
        // join: with three pieces all joined in pass 0, pass 1 finds all three used.
        completo = giaUsati == n;
    }
    if (tutti != nullptr)
        *tutti = completo ? 1 : 0;
    return r;
}

int OrdinaPolilinee(int n, cPolilinea* lista)
{
    if (lista == nullptr || n < 2)
        return 0;
    // Each non-empty entry is first oriented left to right, so the sort below compares left ends.
    for (int i = 0; i < n; ++i)
        if (lista[i].NPoint() > 0 && lista[i].First()->x > lista[i].Last()->x)
            lista[i].Inverti();
    int scambi = 0;
    // Exchange sort on the x of the first point; the result is 1 when any swap happened.
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (lista[i].NPoint() == 0 || lista[j].NPoint() == 0)
                continue;
            if (lista[j].First()->x < lista[i].First()->x) {
                std::swap(lista[i], lista[j]);
                ++scambi;
            }
        }
    return scambi > 0 ? 1 : 0;
}

// ================================================================ polyline arrays

std::vector<cPolilinea> VectorPolilinea(int n)
{
    return std::vector<cPolilinea>(static_cast<size_t>(n > 0 ? n : 0));
}

void ReallocVectorPolilinea(std::vector<cPolilinea>& v, int n, int vecchio)
{
    (void)vecchio;   // new entries are always empty polylines
    if (n <= 0) {
        // Swapping with an empty vector releases the storage as well as the elements.
        std::vector<cPolilinea>().swap(v);
        return;
    }
    v.resize(static_cast<size_t>(n));
}

void FreeVPolilinee(std::vector<cPolilinea>& v, int n)
{
    (void)n;
    std::vector<cPolilinea>().swap(v);
}

int AggiornaElencoPolilinee(int n, std::vector<cPolilinea>& lista, cPolilinea& p)
{
    if (n < 0)
        n = 0;
    // Near-coincident points and sides go first; a polyline left with fewer than two points is not
    // stored and the count stays n.
    p.EliminaPuntiLati(1e-10);
    if (p.NPoint() < 2)
        return n;
    if (p.First()->x > p.Last()->x)
        p.Inverti();
    // Grown so that index n exists for the append at the end.
    if (lista.size() < static_cast<size_t>(n) + 1)
        lista.resize(static_cast<size_t>(n) + 1);
    if (n == 0) {
        lista[0] = p;
        return 1;
    }
    // p merges into the first entry that contains it, lies inside it or shares an end with it;
    // only when none does is it stored at index n and the count grows by one.
    for (int i = 0; i < n; ++i) {
        cPolilinea& e = lista[static_cast<size_t>(i)];
        if (e.Contiene(p))
            return n;
        if (p.Contiene(e)) {
            e = p;
            return n;
        }
        if (e.NPoint() > 0 && e.Consecutive(p) != 0) {
            e.Unisci(p);
            return n;
        }
    }
    lista[static_cast<size_t>(n)] = p;
    return n + 1;
}
