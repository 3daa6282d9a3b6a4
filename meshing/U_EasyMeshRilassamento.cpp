// Relaxation, smoothing and renumbering of the finished mesh.

#include "meshing/U_EasyMesh.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

namespace {

// How often the numbering moves the meter.
constexpr int PassoMeter = 256;

using Coppia = std::pair<long long, int>;
using CodaMin = std::priority_queue<Coppia, std::vector<Coppia>, std::greater<Coppia>>;

} // namespace

void EasyMesh::relax()
{
    // Passes for T = 6 down to 3 swap an interior side cd when c.Nne + d.Nne - a.Nne - b.Nne
    // equals T, larger differences first. With c and d at 7 and a and b at 5 the difference is 4,
    // so the swap happens in the T = 4 pass and all four end at 6.
    for (int T = 6; T >= 3; --T) {
        for (int s = 0; s < Ns; ++s) {
            const SIDE& S = side[static_cast<size_t>(s)];
            // Marked sides, sides lacking an element or an opposite node, and sides touching a
            // marked node are left alone.
            if (S.mark != 0 || S.a < 0 || S.b < 0 || S.ea < 0 || S.eb < 0)
                continue;
            NODE& a = node[static_cast<size_t>(S.a)];
            NODE& b = node[static_cast<size_t>(S.b)];
            NODE& c = node[static_cast<size_t>(S.c)];
            NODE& d = node[static_cast<size_t>(S.d)];
            if (a.mark != 0 || b.mark != 0 || c.mark != 0 || d.mark != 0)
                continue;
            if (c.Nne + d.Nne - a.Nne - b.Nne != T)
                continue;
            // The other diagonal of a quadrilateral that is not convex would fold an element over.
            if (area(&a, &b, &d) <= 0.0 || area(&a, &c, &b) <= 0.0)
                continue;
            // swap_side does not touch Nne, so the counts are adjusted here; later sides in the
            // same pass read the new values.
            a.Nne++;
            b.Nne++;
            c.Nne--;
            d.Nne--;
            swap_side(s);
        }
    }
}

void EasyMesh::Smoothing()
{
    // Each of ten passes moves every free node to the sum of its neighbours' positions across
    // unmarked sides, divided by its Nne. All sums are gathered before any node moves, so a pass
    // reads the previous pass's positions.
    for (int passata = 0; passata < 10; ++passata) {
        for (int s = 0; s < Ns; ++s) {
            const SIDE& S = side[static_cast<size_t>(s)];
            if (S.mark != 0)
                continue;
            NODE& c = node[static_cast<size_t>(S.c)];
            NODE& d = node[static_cast<size_t>(S.d)];
            if (c.mark == 0) {
                c.sumx += d.x;
                c.sumy += d.y;
            }
            if (d.mark == 0) {
                d.sumx += c.x;
                d.sumy += c.y;
            }
        }
        for (int n = 0; n < Nn; ++n) {
            NODE& q = node[static_cast<size_t>(n)];
            // Marked nodes and nodes with Nne zero stay put; moved nodes have their sums reset for
            // the next pass.
            if (q.mark != 0 || q.Nne == 0)
                continue;
            q.x = q.sumx / q.Nne;
            q.y = q.sumy / q.Nne;
            q.sumx = q.sumy = 0.0;
        }
    }
    // Nodes have moved, so the circles of every kept element are recomputed.
    for (int e = 0; e < Ne; ++e)
        if (elem[static_cast<size_t>(e)].mark == 0)
            circles(e);
}

// ------------------------------------------------------------------ renumbering

void EasyMesh::Rinumera()
{
    if (metodo_ == Metodo::Semplice)
        RinumeraSemplice();
    else
        RinumeraIndicizzata();
}

void EasyMesh::renum6NODE()
{
    // All new numbers and the midside links Eij, Ejk and Eki are reset first.
    for (int n = 0; n < Nn; ++n)
        node[static_cast<size_t>(n)].nuovo = -1;
    for (int s = 0; s < Ns; ++s)
        side[static_cast<size_t>(s)].nuovo = -1;
    for (int e = 0; e < Ne; ++e) {
        ELEMENT& E = elem[static_cast<size_t>(e)];
        E.nuovo = -1;
        E.Eij = E.Ejk = E.Eki = -1;
    }
    for (int s = 0; s < Ns; ++s) {
        const SIDE S = side[static_cast<size_t>(s)];
        // One midpoint node is added per side that is not marked -1 and has an element. In both
        // elements of the side, Eij takes the node on sk, Ejk the one on si and Eki the one on sj.
        if (S.mark == -1 || (S.ea < 0 && S.eb < 0))
            continue;
        ++Nn;
        // CresciNodi may resize node, so the reference m is taken after it, and the midpoint reads
        // node by index.
        CresciNodi();
        NODE& m = node[static_cast<size_t>(Nn - 1)];
        m = NODE{};
        m.SetParent(this);
        m.x = 0.5 * (node[static_cast<size_t>(S.c)].x + node[static_cast<size_t>(S.d)].x);
        m.y = 0.5 * (node[static_cast<size_t>(S.c)].y + node[static_cast<size_t>(S.d)].y);
        m.mark = 0;
        m.nuovo = -1;
        for (int el : {S.ea, S.eb}) {
            if (el < 0)
                continue;
            ELEMENT& E = elem[static_cast<size_t>(el)];
            if (E.sk == s)
                E.Eij = Nn - 1;
            else if (E.si == s)
                E.Ejk = Nn - 1;
            else if (E.sj == s)
                E.Eki = Nn - 1;
        }
    }
    if (metodo_ == Metodo::Semplice)
        Renum6Semplice();
    else
        Renum6Indicizzata();
}

namespace {

int PrimoTenuto(const std::vector<ELEMENT>& elem, int Ne)
{
    for (int e = 0; e < Ne; ++e)
        if (elem[static_cast<size_t>(e)].mark == 0)
            return e;
    return -1;
}

} // namespace

void EasyMesh::RinumeraSemplice()
{
    for (int n = 0; n < Nn; ++n)
        node[static_cast<size_t>(n)].nuovo = -1;
    for (int e = 0; e < Ne; ++e)
        elem[static_cast<size_t>(e)].nuovo = -1;
    for (int s = 0; s < Ns; ++s)
        side[static_cast<size_t>(s)].nuovo = -1;
    // Numbering starts with the i and j corners of the first kept element as 0 and 1. With no kept
    // element, every number stays -1.
    const int primo = PrimoTenuto(elem, Ne);
    if (primo < 0)
        return;
    node[static_cast<size_t>(elem[static_cast<size_t>(primo)].i)].nuovo = 0;
    node[static_cast<size_t>(elem[static_cast<size_t>(primo)].j)].nuovo = 1;
    int numero = 2;

    Progresso().Meter("Rinumerazione nodi", Nn, 0);
    std::vector<char> visto(static_cast<size_t>(Ne), 0);
    // Each step takes the unvisited kept element with exactly one unnumbered corner and the
    // smallest sum of numbered corners below 2Nn, lowest index on ties. Its free corner gets the
    // next number. For a first element (7, 3, 9), 7 and 3 get 0 and 1; that element then has sum 1
    // at the lowest index, so 9 gets 2.
    for (int passo = 0;; ++passo) {
        int scelto = -1;
        int libero = -1;
        long long limite = 2LL * Nn;
        for (int e = 0; e < Ne; ++e) {
            const ELEMENT& E = elem[static_cast<size_t>(e)];
            if (E.mark != 0 || visto[static_cast<size_t>(e)])
                continue;
            int liberi = 0;
            int quale = -1;
            long long somma = 0;
            for (int v : {E.i, E.j, E.k}) {
                if (node[static_cast<size_t>(v)].nuovo == -1) {
                    ++liberi;
                    quale = v;
                } else {
                    somma += node[static_cast<size_t>(v)].nuovo;
                }
            }
            if (liberi == 1 && somma < limite) {
                limite = somma;
                scelto = e;
                libero = quale;
            }
        }
        // The loop ends when no element qualifies; nodes never reached keep -1.
        if (scelto < 0)
            break;
        node[static_cast<size_t>(libero)].nuovo = numero++;
        visto[static_cast<size_t>(scelto)] = 1;
        if (passo % PassoMeter == 0)
            Progresso().Meter("Rinumerazione nodi", Nn, passo % std::max(Nn, 1));
    }
    RinumeraElementiLati("Rinumerazione nodi ed elementi");
}

void EasyMesh::RinumeraElementiLati(const char* captionLati)
{
    // Elements, then sides, each by the smallest sum of its node numbers (the lower index first
    // among equal sums): the repeated search of the plain form is a stable sort.
    const bool semplice = metodo_ == Metodo::Semplice;
    Progresso().Meter("Rinumerazione elementi", Ne, 0);
    // The sums read the new node numbers, so nodes must be renumbered before this runs.
    auto sommaE = [&](int e) {
        const ELEMENT& E = elem[static_cast<size_t>(e)];
        return static_cast<long long>(node[static_cast<size_t>(E.i)].nuovo) + node[static_cast<size_t>(E.j)].nuovo +
               node[static_cast<size_t>(E.k)].nuovo;
    };
    auto sommaS = [&](int s) {
        const SIDE& S = side[static_cast<size_t>(s)];
        return static_cast<long long>(node[static_cast<size_t>(S.c)].nuovo) + node[static_cast<size_t>(S.d)].nuovo;
    };
    if (semplice) {
        for (int numero = 0;; ++numero) {
            int scelto = -1;
            // Each pick is the lowest sum below 3Nn, lowest index on ties. Picked elements are
            // then skipped through nuovo, so numbers follow sum order; sides below do the same
            // with 2Nn, skipping mark -1.
            long long limite = 3LL * Nn;
            for (int e = 0; e < Ne; ++e) {
                if (elem[static_cast<size_t>(e)].mark != 0 || elem[static_cast<size_t>(e)].nuovo != -1)
                    continue;
                const long long s = sommaE(e);
                if (s < limite) {
                    limite = s;
                    scelto = e;
                }
            }
            if (scelto < 0)
                break;
            elem[static_cast<size_t>(scelto)].nuovo = numero;
        }
        Progresso().Meter(captionLati, Ns, 0);
        for (int numero = 0;; ++numero) {
            int scelto = -1;
            long long limite = 2LL * Nn;
            for (int s = 0; s < Ns; ++s) {
                if (side[static_cast<size_t>(s)].mark == -1 || side[static_cast<size_t>(s)].nuovo != -1)
                    continue;
                const long long v = sommaS(s);
                if (v < limite) {
                    limite = v;
                    scelto = s;
                }
            }
            if (scelto < 0)
                break;
            side[static_cast<size_t>(scelto)].nuovo = numero;
        }
        return;
    }
    // The indexed form sorts (sum, index) pairs, which orders ties by index just as the repeated
    // search does, and uses the same bounds.
    std::vector<Coppia> ordine;
    for (int e = 0; e < Ne; ++e)
        if (elem[static_cast<size_t>(e)].mark == 0 && elem[static_cast<size_t>(e)].nuovo == -1 && sommaE(e) < 3LL * Nn)
            ordine.push_back({sommaE(e), e});
    std::sort(ordine.begin(), ordine.end());
    for (size_t q = 0; q < ordine.size(); ++q)
        elem[static_cast<size_t>(ordine[q].second)].nuovo = static_cast<int>(q);
    Progresso().Meter(captionLati, Ns, 0);
    ordine.clear();
    for (int s = 0; s < Ns; ++s)
        if (side[static_cast<size_t>(s)].mark != -1 && side[static_cast<size_t>(s)].nuovo == -1 && sommaS(s) < 2LL * Nn)
            ordine.push_back({sommaS(s), s});
    std::sort(ordine.begin(), ordine.end());
    for (size_t q = 0; q < ordine.size(); ++q)
        side[static_cast<size_t>(ordine[q].second)].nuovo = static_cast<int>(q);
}

namespace {

// The kept elements around every node (node -> elements), in index order.
struct Incidenza {
    std::vector<int> inizio;
    std::vector<int> elementi;
    Incidenza(const std::vector<ELEMENT>& elem, int Ne, int Nn)
    {
        // Counts per node go one slot up and are summed, so inizio[v] to inizio[v + 1] spans node
        // v's elements. With two elements at node 0 and one at node 1, inizio is 0, 2, 3. Filling
        // in increasing e keeps each span in index order.
        inizio.assign(static_cast<size_t>(Nn) + 1, 0);
        for (int e = 0; e < Ne; ++e) {
            const ELEMENT& E = elem[static_cast<size_t>(e)];
            if (E.mark != 0)
                continue;
            for (int v : {E.i, E.j, E.k})
                inizio[static_cast<size_t>(v) + 1]++;
        }
        for (size_t q = 1; q < inizio.size(); ++q)
            inizio[q] += inizio[q - 1];
        elementi.assign(static_cast<size_t>(inizio.back()), 0);
        std::vector<int> pos(inizio.begin(), inizio.end() - 1);
        for (int e = 0; e < Ne; ++e) {
            const ELEMENT& E = elem[static_cast<size_t>(e)];
            if (E.mark != 0)
                continue;
            for (int v : {E.i, E.j, E.k})
                elementi[static_cast<size_t>(pos[static_cast<size_t>(v)]++)] = e;
        }
    }
};

} // namespace

void EasyMesh::RinumeraIndicizzata()
{
    for (int n = 0; n < Nn; ++n)
        node[static_cast<size_t>(n)].nuovo = -1;
    for (int e = 0; e < Ne; ++e)
        elem[static_cast<size_t>(e)].nuovo = -1;
    for (int s = 0; s < Ns; ++s)
        side[static_cast<size_t>(s)].nuovo = -1;
    const int primo = PrimoTenuto(elem, Ne);
    if (primo < 0)
        return;
    node[static_cast<size_t>(elem[static_cast<size_t>(primo)].i)].nuovo = 0;
    node[static_cast<size_t>(elem[static_cast<size_t>(primo)].j)].nuovo = 1;
    int numero = 2;
    Progresso().Meter("Rinumerazione nodi", Nn, 0);

    const Incidenza inc(elem, Ne, Nn);
    std::vector<char> visto(static_cast<size_t>(Ne), 0);
    // Entries are (sum, element) pairs, taken smallest first with the lowest index on ties,
    // matching the plain scan's choice.
    CodaMin coda;
    // An element with exactly one unnumbered node keeps its sum until it is chosen or its last
    // node is numbered through another element.
    auto libero = [&](int e, long long& somma) {
        const ELEMENT& E = elem[static_cast<size_t>(e)];
        int liberi = 0;
        int quale = -1;
        somma = 0;
        for (int v : {E.i, E.j, E.k}) {
            if (node[static_cast<size_t>(v)].nuovo == -1) {
                ++liberi;
                quale = v;
            } else {
                somma += node[static_cast<size_t>(v)].nuovo;
            }
        }
        return liberi == 1 ? quale : -1;
    };
    // An element can be pushed more than once. The visto check and a fresh libero call on pop drop
    // entries that no longer qualify.
    auto proponi = [&](int e) {
        long long somma;
        if (elem[static_cast<size_t>(e)].mark == 0 && !visto[static_cast<size_t>(e)] && libero(e, somma) >= 0 &&
            somma < 2LL * Nn)
            coda.push({somma, e});
    };
    for (int e = 0; e < Ne; ++e)
        proponi(e);
    for (int passo = 0; !coda.empty();) {
        const int e = coda.top().second;
        coda.pop();
        long long somma;
        const int v = visto[static_cast<size_t>(e)] ? -1 : libero(e, somma);
        if (v < 0)
            continue;
        node[static_cast<size_t>(v)].nuovo = numero++;
        visto[static_cast<size_t>(e)] = 1;
        // Numbering v changes only the elements around v, so only those are proposed again.
        for (int q = inc.inizio[static_cast<size_t>(v)]; q < inc.inizio[static_cast<size_t>(v) + 1]; ++q)
            proponi(inc.elementi[static_cast<size_t>(q)]);
        if (passo++ % PassoMeter == 0)
            Progresso().Meter("Rinumerazione nodi", Nn, passo % std::max(Nn, 1));
    }
    RinumeraElementiLati("Rinumerazione nodi ed elementi");
}

namespace {

// Numbers the element's unnumbered nodes in the order i, j, k, i-j, j-k, k-i.
template <class F>
void NumeraElemento(const ELEMENT& E, std::vector<NODE>& node, int& numero, F&& numerato)
{
    for (int v : {E.i, E.j, E.k, E.Eij, E.Ejk, E.Eki})
        if (v >= 0 && node[static_cast<size_t>(v)].nuovo == -1) {
            node[static_cast<size_t>(v)].nuovo = numero++;
            numerato(v);
        }
}

bool AngoliNumerati(const ELEMENT& E, const std::vector<NODE>& node)
{
    return node[static_cast<size_t>(E.i)].nuovo != -1 && node[static_cast<size_t>(E.j)].nuovo != -1 &&
           node[static_cast<size_t>(E.k)].nuovo != -1;
}

bool MezziLiberi(const ELEMENT& E, const std::vector<NODE>& node)
{
    for (int v : {E.Eij, E.Ejk, E.Eki})
        if (v >= 0 && node[static_cast<size_t>(v)].nuovo == -1)
            return true;
    return false;
}

// With exactly one unnumbered corner: the sum of the other two; otherwise -1.
long long SommaUnLibero(const ELEMENT& E, const std::vector<NODE>& node)
{
    int liberi = 0;
    long long somma = 0;
    for (int v : {E.i, E.j, E.k}) {
        if (node[static_cast<size_t>(v)].nuovo == -1)
            ++liberi;
        else
            somma += node[static_cast<size_t>(v)].nuovo;
    }
    return liberi == 1 ? somma : -1;
}

} // namespace

void EasyMesh::Renum6Semplice()
{
    // Runs after renum6NODE has reset every number and appended the midside nodes.
    const int primo = PrimoTenuto(elem, Ne);
    if (primo < 0)
        return;
    node[static_cast<size_t>(elem[static_cast<size_t>(primo)].i)].nuovo = 0;
    node[static_cast<size_t>(elem[static_cast<size_t>(primo)].j)].nuovo = 1;
    int numero = 2;
    Progresso().Meter("Rinumerazione nodi", Nn, 0);
    for (int passo = 0;; ++passo) {
        int scelto = -1;
        long long limite = 2LL * Nn;
        for (int e = 0; e < Ne; ++e) {
            const ELEMENT& E = elem[static_cast<size_t>(e)];
            if (E.mark != 0)
                continue;
            // An element with all corners numbered and an unnumbered midside wins at once, the
            // first such in index order. Otherwise the smallest one-free-corner sum below 2Nn
            // wins, lowest index on ties.
            if (AngoliNumerati(E, node) && MezziLiberi(E, node)) {
                scelto = e;
                break;
            }
            const long long s = SommaUnLibero(E, node);
            if (s >= 0 && s < limite) {
                limite = s;
                scelto = e;
            }
        }
        if (scelto < 0)
            break;
        // Every unnumbered corner and midside of the chosen element gets the next numbers.
        NumeraElemento(elem[static_cast<size_t>(scelto)], node, numero, [](int) {});
        if (passo % PassoMeter == 0)
            Progresso().Meter("Rinumerazione nodi", Nn, passo % std::max(Nn, 1));
    }
    RinumeraElementiLati("Rinumerazione lati");
}

void EasyMesh::Renum6Indicizzata()
{
    const int primo = PrimoTenuto(elem, Ne);
    if (primo < 0)
        return;
    node[static_cast<size_t>(elem[static_cast<size_t>(primo)].i)].nuovo = 0;
    node[static_cast<size_t>(elem[static_cast<size_t>(primo)].j)].nuovo = 1;
    int numero = 2;
    Progresso().Meter("Rinumerazione nodi", Nn, 0);

    const Incidenza inc(elem, Ne, Nn);
    // pronti yields the lowest index first, matching the plain scan that stops at the first ready
    // element. coda matches its sum-ordered fallback.
    std::priority_queue<int, std::vector<int>, std::greater<int>> pronti;  // corners numbered, midside not
    CodaMin coda;                                                          // one corner left
    auto proponi = [&](int e) {
        const ELEMENT& E = elem[static_cast<size_t>(e)];
        if (E.mark != 0)
            return;
        if (AngoliNumerati(E, node) && MezziLiberi(E, node))
            pronti.push(e);
        const long long s = SommaUnLibero(E, node);
        if (s >= 0 && s < 2LL * Nn)
            coda.push({s, e});
    };
    for (int e = 0; e < Ne; ++e)
        proponi(e);
    auto numerato = [&](int v) {
        for (int q = inc.inizio[static_cast<size_t>(v)]; q < inc.inizio[static_cast<size_t>(v) + 1]; ++q)
            proponi(inc.elementi[static_cast<size_t>(q)]);
    };
    for (int passo = 0;; ++passo) {
        // Entries whose midsides have all been numbered since they were pushed are dropped.
        while (!pronti.empty() && !MezziLiberi(elem[static_cast<size_t>(pronti.top())], node))
            pronti.pop();
        int scelto = -1;
        if (!pronti.empty()) {
            scelto = pronti.top();
            pronti.pop();
        } else {
            // A coda entry is current only while its element still has exactly one free corner
            // with the stored sum; any other entry is dropped.
            while (!coda.empty() && SommaUnLibero(elem[static_cast<size_t>(coda.top().second)], node) != coda.top().first)
                coda.pop();
            if (coda.empty())
                break;
            scelto = coda.top().second;
            coda.pop();
        }
        // Each newly numbered node re-proposes the elements around it; the guard keeps v within
        // inizio.
        NumeraElemento(elem[static_cast<size_t>(scelto)], node, numero, [&](int v) {
            if (v < static_cast<int>(inc.inizio.size()) - 1)
                numerato(v);
        });
        if (passo % PassoMeter == 0)
            Progresso().Meter("Rinumerazione nodi", Nn, passo % std::max(Nn, 1));
    }
    RinumeraElementiLati("Rinumerazione lati");
}
