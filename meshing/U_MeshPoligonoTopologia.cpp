// MeshPoligono: neighbours, incidences, queries, removal of nodes and elements, area checks.
#include "meshing/U_MeshPoligono.h"

#include "regions/U_Regione.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// Linear scan of the first count items; an empty list gives false.
bool InLista(const Lista<int>& l, int v)
{
    for (int i = 0; i < l.count; ++i)
        if (l.items[i] == v)
            return true;
    return false;
}

// Keeps first-seen order. Each add is a full scan, so building a list of n values this way costs
// O(n²).
void AddUnico(Lista<int>& l, int v)
{
    if (!InLista(l, v))
        l.Add(v);
}

// With nNodi 0 the loop does not run, so mn stays 1<<30 and mx stays -1. That empty range fails
// every overlap test in the callers.
void MinMaxNodi(const MeshPoligono::ELEM& e, int& mn, int& mx)
{
    mn = 1 << 30;
    mx = -1;
    for (int k = 0; k < e.nNodi; ++k) {
        mn = std::min(mn, e.nodi[k]);
        mx = std::max(mx, e.nodi[k]);
    }
}

} // namespace

// Returns (k,l) for the first side k of this element, taken in this element's node order, that
// runs a→b while side l of o runs b→a. Consistently wound neighbours share a side in that reversed
// way. For example, with this = {1,2,3} and o = {3,2,5}, side 1 (2→3) meets o's side 0 (3→2),
// giving (1,0). The result is (-1,-1) when either element is empty or no side is shared.
TPoint MeshPoligono::ELEM::operator||(const ELEM& o) const
{
    if (nNodi <= 0 || o.nNodi <= 0)
        return TPoint(-1, -1);
    int mn1, mx1, mn2, mx2;
    MinMaxNodi(*this, mn1, mx1);
    MinMaxNodi(o, mn2, mx2);
    // If the node-index ranges do not overlap, no node can be shared, so the side scan is skipped.
    if (mx1 < mn2 || mx2 < mn1)
        return TPoint(-1, -1);
    for (int k = 0; k < nNodi; ++k) {
        const int a = nodi[k], b = nodi[(k + 1) % nNodi];
        for (int l = 0; l < o.nNodi; ++l)
            if (o.nodi[l] == b && o.nodi[(l + 1) % o.nNodi] == a)
                return TPoint(k, l);
    }
    return TPoint(-1, -1);
}

// ================================================================ neighbours

int MeshPoligono::GetAdiacenze(int conFlag)
{
    // Both branches first clear every adjacency slot, including those beyond nNodi. Then side k of
    // element i gets the index of the element across it, or keeps -1 if the side is free. With
    // conFlag 0 the result is 1; otherwise it is the number of elements with at least one free
    // side.
    const int ne = nElementi();
    for (ELEM& e : elementi)
        for (int& a : e.adiacenti)
            a = -1;
    if (indicizzato) {
        // Directed sides by their nodes, sorted: a side of i meets the reverse side of j.
        struct Lato {
            uint64_t chiave;
            int elemento;
            int lato;
        };
        // The first node goes in the high 32 bits and the second in the low 32, so keys sort by
        // first node, then second. The uint32 cast stops a negative index from sign-extending into
        // the high half.
        auto chiave = [](int a, int b) { return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b); };
        std::vector<Lato> lati;
        lati.reserve(static_cast<size_t>(ne) * 4);
        for (int i = 0; i < ne; ++i) {
            const ELEM& e = elementi[static_cast<size_t>(i)];
            for (int k = 0; k < e.nNodi; ++k)
                lati.push_back({chiave(e.nodi[k], e.nodi[(k + 1) % e.nNodi]), i, k});
        }
        // Sides of equal nodes stay in element order, as the plain form meets them.
        std::stable_sort(lati.begin(), lati.end(), [](const Lato& a, const Lato& b) { return a.chiave < b.chiave; });
        for (int i = 0; i < ne; ++i) {
            ELEM& e = elementi[static_cast<size_t>(i)];
            for (int k = 0; k < e.nNodi; ++k) {
                // The key looked up is the reversed side b→a, which is how a neighbour lists the
                // same side.
                const uint64_t c = chiave(e.nodi[(k + 1) % e.nNodi], e.nodi[k]);
                auto it = std::lower_bound(lati.begin(), lati.end(), c, [](const Lato& a, uint64_t v) { return a.chiave < v; });
                // Several elements can carry the same directed side, so every match is tried until
                // one is accepted.
                for (; it != lati.end() && it->chiave == c; ++it) {
                    if (it->elemento == i)
                        continue;
                    // Only the first side pair of two elements counts.
                    const TPoint primo = e || elementi[static_cast<size_t>(it->elemento)];
                    // A side is linked only when it is the first pair that || reports for the two
                    // elements. Two elements sharing more than one side are therefore linked on
                    // one side only, the same result the pairwise branch gives.
                    if (primo.x == k && primo.y == it->lato) {
                        e.adiacenti[k] = it->elemento;
                        break;
                    }
                }
            }
        }
    } else {
        // The pairwise branch is O(n²), trimmed by the node-range filter. trovati[i] counts the
        // sides of i already matched, including matches made while i was the later partner j.
        // Scanning for i stops once all of its sides are matched.
        std::vector<int> mn(static_cast<size_t>(ne)), mx(static_cast<size_t>(ne)), trovati(static_cast<size_t>(ne), 0);
        for (int i = 0; i < ne; ++i)
            MinMaxNodi(elementi[static_cast<size_t>(i)], mn[static_cast<size_t>(i)], mx[static_cast<size_t>(i)]);
        for (int i = 0; i + 1 < ne; ++i) {
            ELEM& a = elementi[static_cast<size_t>(i)];
            for (int j = i + 1; j < ne && trovati[static_cast<size_t>(i)] < a.nNodi; ++j) {
                if (!(mn[static_cast<size_t>(i)] <= mx[static_cast<size_t>(j)] && mn[static_cast<size_t>(j)] <= mx[static_cast<size_t>(i)]))
                    continue;
                ELEM& b = elementi[static_cast<size_t>(j)];
                // One call fills both directions: side kl.x of a and side kl.y of b.
                const TPoint kl = a || b;
                if (kl.x >= 0) {
                    a.adiacenti[kl.x] = j;
                    ++trovati[static_cast<size_t>(i)];
                }
                if (kl.y >= 0) {
                    b.adiacenti[kl.y] = i;
                    ++trovati[static_cast<size_t>(j)];
                }
            }
        }
    }
    if (!conFlag)
        return 1;
    // Only bits 1, 2 and 4 are reset; other node flags survive. After this, bit 1 marks a node on
    // a free side, bit 2 a node found at a polygon vertex, and bit 4 that vertex being concave.
    for (NODE& n : nodi)
        n.flag &= ~(1 | 2 | 4);
    // concavi is indexed by polygon vertex index; a nonzero item means the vertex is concave.
    const Lista<int> concavi = pol.ListaPuntiConcavi();
    // visto makes each node flagged once, even when it lies on several free sides.
    std::vector<char> visto(nodi.size(), 0);
    int conLibero = 0;
    for (const ELEM& e : elementi) {
        bool libero = false;
        for (int k = 0; k < e.nNodi; ++k) {
            if (e.adiacenti[k] != -1)
                continue;
            libero = true;
            for (int n : {e.nodi[k], e.nodi[(k + 1) % e.nNodi]}) {
                if (n < 0 || n >= nNodi() || visto[static_cast<size_t>(n)])
                    continue;
                NODE& v = nodi[static_cast<size_t>(n)];
                v.flag |= 1;
                // A negative result means the point is not a polygon vertex, so bits 2 and 4 stay
                // clear.
                const int iv = pol.PuntoEsiste(v.punto);
                if (iv >= 0) {
                    v.flag |= 2;
                    if (iv < concavi.count && concavi.items[iv])
                        v.flag |= 4;
                }
                visto[static_cast<size_t>(n)] = 1;
            }
        }
        if (libero)
            ++conLibero;
    }
    return conLibero;
}

// Opens or closes a session of deferred merges. inizio sets avanti to -1 for every element,
// meaning all are live. A later call compacts the elements: live ones keep their order and get new
// indices, and neighbours are first resolved through the forwarding chains and then renumbered.
// For example, avanti {-1,0,-1} gives nuovo {0,-1,1}, element 2 moves to slot 1 and c is 2.
void MeshPoligono::UnioniDifferite(bool inizio)
{
    if (inizio) {
        avanti.assign(elementi.size(), -1);
        return;
    }
    // No session is open, so there is nothing to compact.
    if (avanti.empty())
        return;
    std::vector<int> nuovo(elementi.size(), -1);
    int c = 0;
    for (size_t i = 0; i < elementi.size(); ++i)
        if (avanti[i] < 0)
            nuovo[i] = c++;
    for (size_t i = 0; i < elementi.size(); ++i) {
        if (avanti[i] >= 0)
            continue;
        RisolviAdiacenti(static_cast<int>(i));
        ELEM& e = elementi[i];
        // After RisolviAdiacenti every neighbour is live, so its nuovo entry is non-negative.
        for (int& a : e.adiacenti)
            if (a >= 0)
                a = nuovo[static_cast<size_t>(a)];
        // nuovo[i] ≤ i, so this write only lands on the slot being read or on one already moved or
        // dead.
        elementi[static_cast<size_t>(nuovo[i])] = e;
    }
    elementi.resize(static_cast<size_t>(c));
    avanti.clear();
    // Element indices have changed, so the incidence rows are rebuilt.
    CostruisciIncidenze();
}

// Follows avanti from e to the first element whose entry is negative; that element is the survivor
// r. The second loop then points every entry on the path straight at r. For example, with 3→1, 1→0
// and 0 live, the result is 0 and both avanti[3] and avanti[1] become 0. This needs an open
// session and chains without cycles.
int MeshPoligono::Destinazione(int e)
{
    int r = e;
    while (avanti[static_cast<size_t>(r)] >= 0)
        r = avanti[static_cast<size_t>(r)];
    // The chain is shortened for the next reads.
    while (avanti[static_cast<size_t>(e)] >= 0) {
        const int prossimo = avanti[static_cast<size_t>(e)];
        avanti[static_cast<size_t>(e)] = r;
        e = prossimo;
    }
    return r;
}

void MeshPoligono::RisolviAdiacenti(int e)
{
    // Outside a session, neighbour indices are already final.
    if (avanti.empty())
        return;
    for (int& a : elementi[static_cast<size_t>(e)].adiacenti)
        if (a >= 0)
            a = Destinazione(a);
}

// Returns false for an element merged into another. salta is a one-shot skip: when set, it is
// cleared and the live element is reported as not live once. Otherwise the element's neighbours
// are resolved before true is returned.
bool MeshPoligono::Vivo(int e, bool& salta)
{
    if (avanti[static_cast<size_t>(e)] >= 0)
        return false;
    if (salta) {
        salta = false;
        return false;
    }
    RisolviAdiacenti(e);
    return true;
}

void MeshPoligono::UnioneDifferita(int lo, int hi, const std::vector<int>& vicini)
{
    // hi now forwards to lo. hi's own data is left as it is until the session closes.
    avanti[static_cast<size_t>(hi)] = lo;
    // Only lo and the listed live neighbours are re-linked; -1, lo and hi are excluded.
    std::vector<int> toccati{lo};
    for (const int v : vicini)
        if (v >= 0 && v != lo && v != hi)
            toccati.push_back(v);
    AdiacenzeLocali(toccati);
}

// Taken by value, so the sort and deduplication do not touch the caller's vector.
void MeshPoligono::AdiacenzeLocali(std::vector<int> toccati)
{
    std::sort(toccati.begin(), toccati.end());
    toccati.erase(std::unique(toccati.begin(), toccati.end()), toccati.end());
    // With deferred merges the elements' neighbours point to live elements first.
    for (const int i : toccati)
        RisolviAdiacenti(i);
    // binary_search relies on the sort done above.
    auto dentro = [&](int a) { return std::binary_search(toccati.begin(), toccati.end(), a); };
    for (const int i : toccati) {
        ELEM& e = elementi[static_cast<size_t>(i)];
        for (int k = 0; k < e.nNodi; ++k) {
            // A neighbour outside the set is kept as it is. Free sides and sides pointing into the
            // set are searched again, but only among set members.
            if (e.adiacenti[k] >= 0 && !dentro(e.adiacenti[k]))
                continue;
            e.adiacenti[k] = -1;
            const int a = e.nodi[k], b = e.nodi[(k + 1) % e.nNodi];
            for (const int j : toccati) {
                if (j == i)
                    continue;
                const ELEM& o = elementi[static_cast<size_t>(j)];
                int l = -1;
                // Finds the first side of o that runs b→a, the reverse of side k.
                for (int q = 0; q < o.nNodi && l < 0; ++q)
                    if (o.nodi[q] == b && o.nodi[(q + 1) % o.nNodi] == a)
                        l = q;
                // Only the first side pair of two elements counts.
                const TPoint primo = e || o;
                // Same first-pair rule as in GetAdiacenze.
                if (l >= 0 && primo.x == k && primo.y == l) {
                    e.adiacenti[k] = j;
                    break;
                }
            }
        }
        // Slots from nNodi up to index 4 are cleared.
        for (int k = e.nNodi; k < 5; ++k)
            e.adiacenti[k] = -1;
    }
}

// Each node's row lists the elements using it in increasing element order; an element that lists a
// node twice appears twice. Node indices out of range are skipped. The result is always 1.
int MeshPoligono::CostruisciIncidenze()
{
    incidenze.assign(nodi.size(), {});
    for (int i = 0; i < nElementi(); ++i) {
        const ELEM& e = elementi[static_cast<size_t>(i)];
        for (int k = 0; k < e.nNodi; ++k)
            if (e.nodi[k] >= 0 && e.nodi[k] < nNodi())
                incidenze[static_cast<size_t>(e.nodi[k])].push_back(i);
    }
    return 1;
}

// Builds the union of the elements around the listed nodes, in first-seen order. Row entries at or
// above the current element count are skipped as stale.
Lista<int> MeshPoligono::ElementiConnessi(const Lista<int>& l) const
{
    Lista<int> r;
    for (int i = 0; i < l.count; ++i) {
        const int n = l.items[i];
        if (n < 0 || n >= static_cast<int>(incidenze.size()))
            continue;
        for (int e : incidenze[static_cast<size_t>(n)])
            if (e < nElementi())
                AddUnico(r, e);
    }
    return r;
}

// Collects the nodes of every element around n. conSe keeps n itself. soloSpeciali ≥ 1 keeps only
// nodes with flag bit 1 or bit 16. The result is empty if the incidence rows were not built.
Lista<int> MeshPoligono::NodiConnessi(int n, int conSe, int soloSpeciali) const
{
    Lista<int> r;
    if (n < 0 || n >= static_cast<int>(incidenze.size()))
        return r;
    for (int ie : incidenze[static_cast<size_t>(n)]) {
        if (ie >= nElementi())
            continue;
        const ELEM& e = elementi[static_cast<size_t>(ie)];
        for (int k = 0; k < e.nNodi; ++k) {
            const int m = e.nodi[k];
            if (m == n && !conSe)
                continue;
            if (soloSpeciali >= 1 && !(nodi[static_cast<size_t>(m)].flag & (1 | 16)))
                continue;
            AddUnico(r, m);
        }
    }
    return r;
}

// a's nodes are copied as listed, repeats included; b then adds only nodes not yet present. a must
// not be null.
Lista<int> MeshPoligono::GetListaIncidenze(const ELEM* a, const ELEM* b) const
{
    Lista<int> r;
    for (int k = 0; k < a->nNodi; ++k)
        r.Add(a->nodi[k]);
    if (b != nullptr)
        for (int k = 0; k < b->nNodi; ++k)
            AddUnico(r, b->nodi[k]);
    return r;
}

// Builds the union of the neighbour indices of a and b; either may be null.
Lista<int> MeshPoligono::GetListaAdiacenze(const ELEM* a, const ELEM* b) const
{
    Lista<int> r;
    for (const ELEM* e : {a, b})
        if (e != nullptr)
            for (int k = 0; k < e->nNodi; ++k)
                if (e->adiacenti[k] >= 0)
                    AddUnico(r, e->adiacenti[k]);
    return r;
}

// The second argument is ignored, so only direct neighbours are returned.
Lista<int> MeshPoligono::ElementiVicini(const ELEM* e, int /*secondoStrato*/) const
{
    return GetListaAdiacenze(e, nullptr);
}

// Among neighbouring triangles that have no node on a polygon vertex, picks the one with the
// smallest Area(). The strict comparison keeps the first on ties. The result is -1 if no triangle
// qualifies.
int MeshPoligono::GetTriangoloAdiacente(const ELEM& e) const
{
    int r = -1;
    double best = 1e20;
    for (int k = 0; k < e.nNodi; ++k) {
        const int t = e.adiacenti[k];
        if (t < 0 || elementi[static_cast<size_t>(t)].nNodi != 3)
            continue;
        const ELEM& T = elementi[static_cast<size_t>(t)];
        bool suVertice = false;
        for (int j = 0; j < 3; ++j)
            if (pol.PuntoEsiste(nodi[static_cast<size_t>(T.nodi[j])].punto) >= 0)
                suVertice = true;
        if (suVertice)
            continue;
        const double a = Pol(&T).Area();
        if (a < best) {
            best = a;
            r = t;
        }
    }
    return r;
}

// Counts the sides i→Succ(i) of the element's polygon that SegmentoContorno finds on polIniziale.
// When out is given, it receives those side indices and must hold one entry per side.
int MeshPoligono::LatiEsterni(const ELEM* e, int* out) const
{
    const cPoligono P = Pol(e);
    int c = 0;
    for (int i = 0; i < P.NPoint(); ++i)
        if (polIniziale.SegmentoContorno(P[i], P.Succ(i)) >= 0) {
            if (out != nullptr)
                out[c] = i;
            ++c;
        }
    return c;
}

// Checks index pairs from both ends inward: for n = 5 the order is 0,4,1,3,2,2, so the middle
// index is tested twice. Returns the first j that satisfies >=, or -1.
int MeshPoligono::EsisteSegmento(const cSegmento& s) const
{
    const int n = nSegmentiNotevoli;
    for (int k = 0; k < (n + 1) / 2; ++k)
        for (int j : {k, n - 1 - k})
            if (segmentiNotevoli[j] >= s)
                return j;
    return -1;
}

// ================================================================ sorted nodes

void MeshPoligono::ListaNodiOrdinata(double tol)
{
    std::vector<cPointR> p;
    p.reserve(nodi.size());
    for (const NODE& v : nodi)
        p.push_back(v.punto);
    // The permutation of node indices is stored in nodiOrdinati; ord must hold at least nNodi
    // entries.
    const std::vector<int> ord = OrdinePerColonne(p, tol, indicizzato != 0);
    nodiOrdinati.Delete();
    nodiOrdinati.Resize(nNodi());
    for (int i = 0; i < nNodi(); ++i)
        nodiOrdinati[i] = ord[static_cast<size_t>(i)];
}

// ================================================================ removal

void MeshPoligono::TogliNodoElemento(ELEM& e, int k)
{
    for (int i = k; i + 1 < e.nNodi; ++i)
        e.nodi[i] = e.nodi[i + 1];
    if (e.nNodi > 0) {
        e.nodi[e.nNodi - 1] = -1;
        e.adiacenti[e.nNodi - 1] = -1;
        --e.nNodi;
        --e.nNodiIniziali;
    }
}

// Every node index above n drops by one, and n's node and incidence row are erased. nodiOrdinati
// is not touched here, so the caller must adjust it.
void MeshPoligono::ChiudiNodo(int n)
{
    for (ELEM& e : elementi)
        for (int k = 0; k < e.nNodi; ++k)
            if (e.nodi[k] > n)
                --e.nodi[k];
    nodi.erase(nodi.begin() + n);
    if (n < static_cast<int>(incidenze.size()))
        incidenze.erase(incidenze.begin() + n);
    HashInvalida();
}

// Batch removal with a single renumbering pass. Duplicates and invalid indices are ignored.
// References to removed nodes become -1. For example, with 5 nodes, removing {1,3} gives nuovo
// {0,-1,1,-1,2}.
void MeshPoligono::ChiudiNodi(std::vector<int> tolti)
{
    std::sort(tolti.begin(), tolti.end());
    tolti.erase(std::unique(tolti.begin(), tolti.end()), tolti.end());
    std::vector<int> nuovo(nodi.size(), -1);
    std::vector<char> via(nodi.size(), 0);
    for (const int n : tolti)
        if (n >= 0 && n < nNodi())
            via[static_cast<size_t>(n)] = 1;
    int c = 0;
    for (size_t i = 0; i < nodi.size(); ++i)
        if (!via[i])
            nuovo[i] = c++;
    for (ELEM& e : elementi)
        for (int k = 0; k < e.nNodi; ++k)
            if (e.nodi[k] >= 0 && e.nodi[k] < nNodi())
                e.nodi[k] = nuovo[static_cast<size_t>(e.nodi[k])];
    for (int i = 0; i < nodiOrdinati.count; ++i)
        if (nodiOrdinati[i] >= 0 && nodiOrdinati[i] < nNodi())
            nodiOrdinati[i] = nuovo[static_cast<size_t>(nodiOrdinati[i])];
    std::vector<NODE> rimasti;
    std::vector<std::vector<int>> righe;
    rimasti.reserve(static_cast<size_t>(c));
    // Incidence rows move with their nodes only when the table matches the node count; otherwise
    // it is cleared.
    const bool conIncidenze = incidenze.size() == nodi.size();
    for (size_t i = 0; i < nodi.size(); ++i) {
        if (via[i])
            continue;
        rimasti.push_back(nodi[i]);
        if (conIncidenze)
            righe.push_back(std::move(incidenze[i]));
    }
    nodi.swap(rimasti);
    if (conIncidenze)
        incidenze.swap(righe);
    else
        incidenze.clear();
    HashInvalida();
}

// Only an unused node is removed. pos is its entry in nodiOrdinati, which is deleted there; higher
// indices in that list are then shifted down.
void MeshPoligono::EliminaNodo(int n, int pos)
{
    if (n < 0 || n >= nNodi())
        return;
    // A node still in use stays.
    for (const ELEM& e : elementi)
        for (int k = 0; k < e.nNodi; ++k)
            if (e.nodi[k] == n)
                return;
    if (pos >= 0 && pos < nodiOrdinati.count) {
        nodiOrdinati.DelPos(pos);
        for (int i = 0; i < nodiOrdinati.count; ++i)
            if (nodiOrdinati[i] > n)
                --nodiOrdinati[i];
    }
    ChiudiNodo(n);
}

// Removes corner k from e only when both sides meeting at k are free (side kp ends at k), the node
// has neither flag 2 nor flag 8, and no other element uses it. For k = 0, kp is the last side.
// Returns 1 if the corner was removed and 0 if refused.
int MeshPoligono::CancellaNodo(int k, ELEM* e)
{
    if (e == nullptr || k < 0 || k >= e->nNodi)
        return 0;
    const int n = e->nodi[k];
    const int kp = k == 0 ? e->nNodi - 1 : k - 1;
    if (e->adiacenti[k] != -1 || e->adiacenti[kp] != -1)
        return 0;
    if (nodi[static_cast<size_t>(n)].flag & (2 | 8))
        return 0;
    // A node that another element uses stays in the mesh: refused.
    for (const ELEM& o : elementi) {
        if (&o == e)
            continue;
        for (int j = 0; j < o.nNodi; ++j)
            if (o.nodi[j] == n)
                return 0;
    }
    TogliNodoElemento(*e, k);
    for (int j = 0; j < e->nNodi; ++j)
        if (e->nodi[j] == n)
            return 1;   // the node was listed twice: it stays
    ChiudiNodo(n);
    return 1;
}

// Counts how often each node is used, then renumbers the used nodes in order. If every node is
// used, nothing changes.
void MeshPoligono::RimuoviNodiLiberi()
{
    std::vector<int> uso(nodi.size(), 0);
    for (const ELEM& e : elementi)
        for (int k = 0; k < e.nNodi; ++k)
            if (e.nodi[k] >= 0 && e.nodi[k] < nNodi())
                ++uso[static_cast<size_t>(e.nodi[k])];
    // One pass: new numbers for the used nodes, in order.
    std::vector<int> nuovo(nodi.size(), -1);
    int c = 0;
    for (size_t i = 0; i < nodi.size(); ++i)
        if (uso[i])
            nuovo[i] = c++;
    if (c == nNodi())
        return;
    for (ELEM& e : elementi)
        for (int k = 0; k < e.nNodi; ++k)
            e.nodi[k] = nuovo[static_cast<size_t>(e.nodi[k])];
    std::vector<NODE> rimasti;
    rimasti.reserve(static_cast<size_t>(c));
    for (size_t i = 0; i < nodi.size(); ++i)
        if (uso[i])
            rimasti.push_back(nodi[i]);
    nodi.swap(rimasti);
    // Incidence rows and the sorted list are dropped and must be rebuilt by the caller.
    incidenze.clear();
    nodiOrdinati.Delete();
    HashInvalida();
}

int MeshPoligono::RimuoviNodiElementi()
{
    std::vector<ELEM> tenuti;
    tenuti.reserve(elementi.size());
    for (const ELEM& e : elementi) {
        cPointR g;
        const cPoligono P = Pol(&e);
        const double a = P.Area(&g);
        // An element is dropped if its area is at most 1e-4 or the point g returned by Area() is
        // not in pol.
        if (a <= 1e-4 || !pol.Contiene(g, 1))
            continue;
        tenuti.push_back(e);
    }
    elementi.swap(tenuti);
    // Order matters: nodes are compacted first, then adjacency with node flags, then incidences.
    RimuoviNodiLiberi();
    GetAdiacenze(1);
    CostruisciIncidenze();
    return nElementi();
}

// Counts the elements that repeat a node, one per element. With correggi, the repeat is removed
// only when the two copies are cyclically adjacent. For example, {4,7,7,9} has d = 1, so index 1
// is removed. A case like {7,8,7,9} is counted but kept.
int MeshPoligono::CheckIncidenzeElementi(int correggi)
{
    int c = 0;
    for (ELEM& e : elementi) {
        bool trovato = false;
        for (int i = 0; i < e.nNodi && !trovato; ++i)
            for (int j = i + 1; j < e.nNodi && !trovato; ++j)
                if (e.nodi[i] == e.nodi[j]) {
                    trovato = true;
                    ++c;
                    const int d = j - i;
                    if (correggi && (d == 1 || d == e.nNodi - 1))
                        TogliNodoElemento(e, i);
                }
    }
    return c;
}

void MeshPoligono::DeleteElemento(int i)
{
    // Out-of-range indices are ignored. Later elements shift down one place, so stored element
    // indices stay stale until rebuilt.
    if (i >= 0 && i < nElementi())
        elementi.erase(elementi.begin() + i);
}

int MeshPoligono::CheckArea(int conSovrapposizioni)
{
    // With the check turned off, success is returned without touching params.
    if (!checkarea)
        return 1;
    bool bad = false;
    double somma = 0.0;
    params.areaNegativa = 0;
    for (const ELEM& e : elementi) {
        const cPoligono P = Pol(&e);
        if (!P.Check())
            bad = true;
        const double a = P.Area();
        if (a < -0.001)
            params.areaNegativa = 1;
        somma += a;
    }
    const double rif = (params.areaDaRegione && regione != nullptr) ? regione->Area() : pol.Area();
    // Relative error against the reference area: rif 100 and somma 100.002 give 2e-5, which is
    // above 1e-5. With a zero reference, any nonzero sum counts as an error of 1.
    const double rel = rif != 0.0 ? std::fabs(somma - rif) / std::fabs(rif) : (somma != 0.0 ? 1.0 : 0.0);
    params.errArea = rel > 1e-5 ? 1 : 0;
    if (rel > 1e-5 || params.areaNegativa)
        bad = true;
    // Overlaps are checked only when asked; any failure makes the result 0 and sets errMesh to 1.
    if (conSovrapposizioni && !CheckElementiSovrapposti())
        bad = true;
    params.errMesh = bad ? 1 : 0;
    return bad ? 0 : 1;
}
