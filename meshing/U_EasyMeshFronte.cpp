// Refinement front: classification of the elements and placing of the next node.

#include "meshing/U_EasyMesh.h"

#include "meshing/U_EasyMeshStato.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Values written into ELEMENT::state here: NonFinito and Finito by the classification, and
// Candidato on chosen elements. Every test below compares only against Finito, so Candidato reads
// as not finished.
constexpr int Finito = 4;
constexpr int NonFinito = 5;
constexpr int Candidato = 3;

// The element is small enough for the wanted spacing of its nodes.
bool Piccolo(const ELEMENT& E, const std::vector<NODE>& node)
{
    // The wanted spacing is the mean F of the three corner nodes, and the element passes when its
    // circumradius R is below 0.7 of that mean. Corners with F 1.0, 1.2 and 0.8 give a mean of
    // 1.0, so R = 0.69 passes and R = 0.71 does not.
    const double F = (node[static_cast<size_t>(E.i)].F + node[static_cast<size_t>(E.j)].F +
                      node[static_cast<size_t>(E.k)].F) / 3.0;
    return E.R < F * 0.7;
}

} // namespace

// Either form sets ugly to the chosen element or -1, sets nFiniti to the count finished by the
// first pass and rewrites the states. It returns the chosen element's R/r, or 1.0 when there is
// none.
double EasyMesh::classify()
{
    return metodo_ == Metodo::Semplice ? ClassificaSemplice() : ClassificaIndicizzata();
}

double EasyMesh::ClassificaSemplice()
{
    // The plain form rescans every element, so the list kept for the indexed form is dropped here.
    // insert_node and swap_side keep appending to it.
    toccati_.clear();
    ugly = -1;
    nFiniti = 0;
    for (int e = 0; e < Ne; ++e) {
        ELEMENT& E = elem[static_cast<size_t>(e)];
        if (E.mark != 0)
            continue;
        // Each kept element is first reset to NonFinito, which also clears a Candidato left by the
        // previous call. Erased elements (mark != 0) keep whatever state they had.
        E.state = NonFinito;
        bool finito = Piccolo(E, node);
        // A large element still counts as finished when all three neighbours are Finito.
        // Lower-indexed neighbours were already rewritten by this loop, while higher ones still
        // hold the previous call's final state, so the outcome depends on index order. An element
        // with a missing neighbour (-1) can only pass through Piccolo.
        if (!finito && E.ei != -1 && E.ej != -1 && E.ek != -1 && elem[static_cast<size_t>(E.ei)].state == Finito &&
            elem[static_cast<size_t>(E.ej)].state == Finito && elem[static_cast<size_t>(E.ek)].state == Finito)
            finito = true;
        if (finito) {
            E.state = Finito;
            ++nFiniti;
        }
    }

    // diamond can mark further elements Finito; these are not added to nFiniti, which counts only
    // the loop above.
    diamond();

    // First candidate set: kept, unfinished elements with a side whose mark is nonzero. Every
    // member gets Candidato, and the largest R/r wins; the strict comparison keeps the lowest
    // index on ties.
    double migliore = -1e30;
    for (int e = 0; e < Ne; ++e) {
        ELEMENT& E = elem[static_cast<size_t>(e)];
        if (E.mark != 0 || E.state == Finito)
            continue;
        if (side[static_cast<size_t>(E.si)].mark != 0 || side[static_cast<size_t>(E.sj)].mark != 0 ||
            side[static_cast<size_t>(E.sk)].mark != 0) {
            E.state = Candidato;
            if (E.R / E.r > migliore) {
                migliore = E.R / E.r;
                ugly = e;
            }
        }
    }
    // Only when the first set is empty: unfinished elements beside at least one Finito neighbour,
    // ranked the same way.
    if (ugly == -1) {
        for (int e = 0; e < Ne; ++e) {
            ELEMENT& E = elem[static_cast<size_t>(e)];
            if (E.mark != 0 || E.state == Finito)
                continue;
            bool accanto = false;
            for (int v : {E.ei, E.ej, E.ek})
                if (v != -1 && elem[static_cast<size_t>(v)].state == Finito)
                    accanto = true;
            if (!accanto)
                continue;
            E.state = Candidato;
            if (E.R / E.r > migliore) {
                migliore = E.R / E.r;
                ugly = e;
            }
        }
    }
    // With no candidate, ugly stays -1, which new_node treats as nothing to do.
    return ugly == -1 ? 1.0 : migliore;
}

void EasyMesh::diamond()
{
    for (int s = 0; s < Ns; ++s) {
        const SIDE& S = side[static_cast<size_t>(s)];
        // Sides with mark -1 take no part. For any other side, both adjacent elements become
        // Finito when every neighbour of each is already Finito, leaving out the two across this
        // side and missing neighbours.
        if (S.mark == -1)
            continue;
        bool tutti = true;
        auto guarda = [&](int el, int altro) {
            if (el < 0)
                return;
            const ELEMENT& E = elem[static_cast<size_t>(el)];
            for (int v : {E.ei, E.ej, E.ek})
                if (v != altro && v != -1 && elem[static_cast<size_t>(v)].state != Finito)
                    tutti = false;
        };
        guarda(S.ea, S.eb);
        guarda(S.eb, S.ea);
        if (!tutti)
            continue;
        // States written here are read by the sides that follow in index order, so one sweep can
        // spread Finito. A side with no element at either end leaves tutti true but writes
        // nothing.
        if (S.ea >= 0)
            elem[static_cast<size_t>(S.ea)].state = Finito;
        if (S.eb >= 0)
            elem[static_cast<size_t>(S.eb)].state = Finito;
    }
}

// The same classification, looking only at the elements and sides whose inputs changed since the
// last one: the first pass reads lower neighbours as this pass left them and higher ones as the
// last classification left them, and the diamond rule reads the states it set on lower sides, so
// each result is recomputed exactly when something it reads has changed.
double EasyMesh::ClassificaIndicizzata()
{
    // The state is created on first use and kept between calls. Its completa flag asks for a full
    // rebuild; after that, only what changed is queued.
    if (!cl_)
        cl_ = std::make_unique<StatoClassifica>();
    StatoClassifica& C = *cl_;
    C.Dimensiona(elem.size(), side.size());

    CodaIndici& codaE = C.codaE;
    CodaIndici& codaS = C.codaS;
    std::vector<int>& rivedi = C.rivedi;
    std::vector<int>& cambiati = C.cambiati;
    rivedi.clear();
    cambiati.clear();
    // Each flag keeps its index at most once in its queue or list. flagE and flagS are cleared on
    // pop, so an index can be queued again once processed; flagR is cleared when rivedi is read.
    auto spingiE = [&](int x) {
        if (x >= 0 && !C.flagE[static_cast<size_t>(x)]) {
            C.flagE[static_cast<size_t>(x)] = 1;
            codaE.push(x);
        }
    };
    auto spingiS = [&](int s) {
        if (s >= 0 && !C.flagS[static_cast<size_t>(s)]) {
            C.flagS[static_cast<size_t>(s)] = 1;
            codaS.push(s);
        }
    };
    auto spingiR = [&](int x) {
        if (x >= 0 && !C.flagR[static_cast<size_t>(x)]) {
            C.flagR[static_cast<size_t>(x)] = 1;
            rivedi.push_back(x);
        }
    };
    // vic and lat are set only once the compact copies are refreshed. latiDi dereferences lat, so
    // it must not run before then.
    const int* vic = nullptr;
    const int* lat = nullptr;
    auto latiDi = [&](int x) {
        if (x < 0)
            return;
        spingiS(lat[3 * x]);
        spingiS(lat[3 * x + 1]);
        spingiS(lat[3 * x + 2]);
    };
    // The compact copies of the links, refreshed for what changed.
    auto copia = [&](int x) {
        // Copies the element's three neighbours and three sides, and for each side its two
        // elements and mark. The element's side indices are used as indices, so all three must be
        // valid.
        const ELEMENT& E = elem[static_cast<size_t>(x)];
        int* v = &C.vic[3 * static_cast<size_t>(x)];
        int* l = &C.lat[3 * static_cast<size_t>(x)];
        v[0] = E.ei, v[1] = E.ej, v[2] = E.ek;
        l[0] = E.si, l[1] = E.sj, l[2] = E.sk;
        for (int q = 0; q < 3; ++q) {
            const SIDE& S = side[static_cast<size_t>(l[q])];
            C.sea[static_cast<size_t>(l[q])] = S.ea;
            C.seb[static_cast<size_t>(l[q])] = S.eb;
            C.smark[static_cast<size_t>(l[q])] = S.mark;
        }
    };
    // The lowest side of the element that passes the diamond rule (INT_MAX none).
    auto primo = [&](int x) {
        // For sides 7, 3 and 9 with the rule passing on 3 and 9, the cached value is 3. The
        // diamond sweep compares it with the side it is working on.
        int m = std::numeric_limits<int>::max();
        for (int q = 0; q < 3; ++q) {
            const int l = C.lat[3 * static_cast<size_t>(x) + static_cast<size_t>(q)];
            if (C.passa[static_cast<size_t>(l)] && l < m)
                m = l;
        }
        C.primoPassa[static_cast<size_t>(x)] = m;
    };

    // Full rebuild: every side and element is copied, stato4 is seeded from the states now in
    // elem, and every element, side and revisit entry is queued.
    if (C.completa) {
        for (int s = 0; s < Ns; ++s) {
            C.sea[static_cast<size_t>(s)] = side[static_cast<size_t>(s)].ea;
            C.seb[static_cast<size_t>(s)] = side[static_cast<size_t>(s)].eb;
            C.smark[static_cast<size_t>(s)] = side[static_cast<size_t>(s)].mark;
        }
        for (int x = 0; x < Ne; ++x) {
            copia(x);
            primo(x);
            C.stato4[static_cast<size_t>(x)] = elem[static_cast<size_t>(x)].state == Finito;
        }
        vic = C.vic.data();
        lat = C.lat.data();
        for (int x = 0; x < Ne; ++x) {
            spingiE(x);
            spingiR(x);
        }
        for (int s = 0; s < Ns; ++s)
            spingiS(s);
        C.completa = false;
    } else {
        // Otherwise only the elements listed in toccati_ are recopied; repeats in that list only
        // repeat the copy.
        for (int x : toccati_) {
            copia(x);
            primo(x);
            C.stato4[static_cast<size_t>(x)] = elem[static_cast<size_t>(x)].state == Finito;
        }
        vic = C.vic.data();
        lat = C.lat.data();
        // listaE holds neighbours of elements whose final state changed last call. Their neighbour
        // test read that state, so they are queued again, and sporcoE is cleared so they can be
        // listed anew.
        for (int x : C.listaE) {
            C.sporcoE[static_cast<size_t>(x)] = 0;
            spingiE(x);
        }
        // A change of shape or of links is read by the element itself in the first pass and in
        // the candidate sets, and by the diamond rule on its sides and on its neighbours' sides.
        for (int x : toccati_) {
            spingiE(x);
            spingiR(x);
            latiDi(x);
            for (int q = 0; q < 3; ++q)
                latiDi(vic[3 * x + q]);
        }
    }
    // Both lists are emptied only after queuing, so changes made after this call are collected for
    // the next one.
    C.listaE.clear();
    toccati_.clear();

    // First pass.
    while (!codaE.empty()) {
        const int x = codaE.top();
        codaE.pop();
        C.flagE[static_cast<size_t>(x)] = 0;
        const ELEMENT& E = elem[static_cast<size_t>(x)];
        if (E.mark != 0)
            continue;
        const int* v = &vic[3 * x];
        bool t = Piccolo(E, node);
        // The neighbour test reads t1 for a lower neighbour, which this pass has already decided,
        // and stato4 for a higher one, which is its last final state. This matches what the plain
        // loop reads.
        if (!t && v[0] != -1 && v[1] != -1 && v[2] != -1) {
            auto finito = [&](int w) {
                return w < x ? C.t1[static_cast<size_t>(w)] != 0 : C.stato4[static_cast<size_t>(w)] != 0;
            };
            t = finito(v[0]) && finito(v[1]) && finito(v[2]);
        }
        // An unchanged t1 changes nothing downstream, so propagation stops here.
        if (t == (C.t1[static_cast<size_t>(x)] != 0))
            continue;
        C.t1[static_cast<size_t>(x)] = t ? 1 : 0;
        C.finiti1 += t ? 1 : -1;
        // A changed t1 is read by this element's final state, by the first-pass test of higher
        // neighbours and by the diamond rule on every side of each neighbour. All of those are
        // queued.
        spingiR(x);
        for (int q = 0; q < 3; ++q) {
            if (v[q] > x)
                spingiE(v[q]);
            latiDi(v[q]);
        }
    }

    // Diamond rule.
    while (!codaS.empty()) {
        const int s = codaS.top();
        codaS.pop();
        C.flagS[static_cast<size_t>(s)] = 0;
        const int ea = C.sea[static_cast<size_t>(s)];
        const int eb = C.seb[static_cast<size_t>(s)];
        bool passa = false;
        if (C.smark[static_cast<size_t>(s)] != -1) {
            passa = true;
            // Finished by the first pass, or by a lower side earlier in this sweep.
            auto finito = [&](int w) {
                return C.t1[static_cast<size_t>(w)] || C.primoPassa[static_cast<size_t>(w)] < s;
            };
            for (int el : {ea, eb}) {
                if (el < 0)
                    continue;
                const int altro = el == ea ? eb : ea;
                for (int q = 0; q < 3 && passa; ++q) {
                    const int w = vic[3 * el + q];
                    if (w != altro && w != -1 && !finito(w))
                        passa = false;
                }
            }
        }
        // Only a change of passa is propagated.
        if (passa == (C.passa[static_cast<size_t>(s)] != 0))
            continue;
        // The change updates primoPassa and the final state of both elements. Only higher-indexed
        // sides of their neighbours are requeued, because a lower side compares primoPassa against
        // a smaller index and sees no difference.
        C.passa[static_cast<size_t>(s)] = passa ? 1 : 0;
        for (int el : {ea, eb}) {
            if (el < 0)
                continue;
            primo(el);
            spingiR(el);
            for (int q = 0; q < 3; ++q) {
                const int w = vic[3 * el + q];
                if (w < 0)
                    continue;
                for (int r = 0; r < 3; ++r)
                    if (lat[3 * w + r] > s)
                        spingiS(lat[3 * w + r]);
            }
        }
    }

    // Final states; a change is read by the neighbours in the next first pass and decides
    // whether they sit beside a finished element.
    for (int x : rivedi) {
        C.flagR[static_cast<size_t>(x)] = 0;
        ELEMENT& E = elem[static_cast<size_t>(x)];
        if (E.mark != 0)
            continue;
        const int* l = &lat[3 * x];
        // Every revisited kept element gets its state rewritten, which also clears a previous
        // Candidato.
        const bool fin = C.t1[static_cast<size_t>(x)] || C.passa[static_cast<size_t>(l[0])] ||
                         C.passa[static_cast<size_t>(l[1])] || C.passa[static_cast<size_t>(l[2])];
        if (fin != (C.stato4[static_cast<size_t>(x)] != 0)) {
            cambiati.push_back(x);
            C.stato4[static_cast<size_t>(x)] = fin ? 1 : 0;
        }
        E.state = fin ? Finito : NonFinito;
    }
    // Neighbours appended to rivedi here are still handled by the candidate loop below in this
    // same call.
    for (int x : cambiati) {
        for (int q = 0; q < 3; ++q) {
            const int w = vic[3 * x + q];
            if (w < 0)
                continue;
            spingiR(w);
            if (!C.sporcoE[static_cast<size_t>(w)]) {
                C.sporcoE[static_cast<size_t>(w)] = 1;
                C.listaE.push_back(w);
            }
        }
    }

    // Candidate sets.
    for (int x : rivedi) {
        C.flagR[static_cast<size_t>(x)] = 0;
        const ELEMENT& E = elem[static_cast<size_t>(x)];
        const size_t ix = static_cast<size_t>(x);
        const double rapporto = E.R / E.r;
        char inA = 0, inB = 0;
        // Set A needs a side with nonzero mark, and set B needs a finished neighbour. A NaN ratio,
        // as 0/0 gives, keeps the element out of both.
        if (E.mark == 0 && !C.stato4[ix] && !std::isnan(rapporto)) {
            const int* l = &lat[3 * x];
            inA = C.smark[static_cast<size_t>(l[0])] != 0 || C.smark[static_cast<size_t>(l[1])] != 0 ||
                  C.smark[static_cast<size_t>(l[2])] != 0;
            for (int q = 0; q < 3; ++q) {
                const int w = vic[3 * x + q];
                if (w != -1 && C.stato4[static_cast<size_t>(w)])
                    inB = 1;
            }
        }
        // The key is the negated ratio, and the final selection negates it back.
        const double chiave = -rapporto;
        // Nothing is touched when membership is unchanged and, for a member, the key is the same.
        if (inA == C.inA[ix] && inB == C.inB[ix] && (!(inA || inB) || chiave == C.chiave[ix]))
            continue;
        // Old entries are erased with the stored key before it is overwritten, since that key is
        // what locates them.
        if (C.inA[ix])
            C.A.erase({C.chiave[ix], x});
        if (C.inB[ix])
            C.B.erase({C.chiave[ix], x});
        C.inA[ix] = inA;
        C.inB[ix] = inB;
        C.chiave[ix] = chiave;
        if (inA)
            C.A.insert({chiave, x});
        if (inB)
            C.B.insert({chiave, x});
    }

    // Set B is consulted only when A is empty. Unlike the plain form, only the winner gets
    // Candidato.
    nFiniti = C.finiti1;
    ugly = -1;
    double migliore = 1.0;
    if (!C.A.empty()) {
        ugly = C.A.begin()->second;
        migliore = -C.A.begin()->first;
    } else if (!C.B.empty()) {
        ugly = C.B.begin()->second;
        migliore = -C.B.begin()->first;
    }
    if (ugly >= 0)
        elem[static_cast<size_t>(ugly)].state = Candidato;
    return migliore;
}

void EasyMesh::new_node()
{
    const int e = ugly;
    if (e < 0)
        return;
    const ELEMENT E = elem[static_cast<size_t>(e)];
    int s = -1;
    int n = -1;
    const int nodi[3] = {E.i, E.j, E.k};
    const int vicini[3] = {E.ei, E.ej, E.ek};
    const int lati[3] = {E.si, E.sj, E.sk};
    // Slot q holds a node, the neighbour across from it and the side between them, so n is always
    // the node opposite s. The side is the last one in slot order beside a Finito neighbour,
    // overridden by the last side with a positive mark.
    for (int q = 0; q < 3; ++q)
        if (vicini[q] != -1 && elem[static_cast<size_t>(vicini[q])].state == Finito) {
            s = lati[q];
            n = nodi[q];
        }
    for (int q = 0; q < 3; ++q)
        if (side[static_cast<size_t>(lati[q])].mark > 0) {
            s = lati[q];
            n = nodi[q];
        }
    if (s < 0)
        return;

    // The node goes on the ray from the side midpoint Mp toward the circumcentre V, at distance
    // rho. Example with p = 1, c.F + d.F = 4 and q = 2: rho = max(1.154, 1) = 1.154; the cap 0.5(1
    // + 4)/2 = 1.25 does not bite; adding sqrt(1.154^2 - 1) = 0.576 gives 1.73.
    const SIDE& S = side[static_cast<size_t>(s)];
    const NODE& c = node[static_cast<size_t>(S.c)];
    const NODE& d = node[static_cast<size_t>(S.d)];
    const cPointR Mp(0.5 * (c.x + d.x), 0.5 * (c.y + d.y));
    const double p = 0.5 * S.s;
    const cPointR V(E.xv, E.yv);
    const double q = (V - Mp).Norm();
    double rho = std::max(0.2885 * (c.F + d.F), p);
    // The cap is skipped when V is nearly at the midpoint, and for q at or below 1e-10 no node is
    // placed at all.
    if (q >= 1e-5)
        rho = std::min(rho, 0.5 * (p * p + q * q) / q);
    if (rho >= p)
        rho += std::sqrt(rho * rho - p * p);
    if (q <= 1e-10)
        return;
    const cPointR X = Mp + (V - Mp) * (rho / q);

    NODE nv;
    nv = V;
    // The node is inserted only when V and the node opposite the side lie on the same side of line
    // cd. ultimo_ starts the walk at the chosen element, and spacing flag 0 interpolates the new
    // F.
    const double lv = area(&c, &d, &nv);
    const double ln = area(&c, &d, &node[static_cast<size_t>(n)]);
    if (lv * ln > 0.0) {
        ultimo_ = e;
        insert_node(X, 0, -1, 0, 0, 0, -1);
    }
}

void EasyMesh::materials()
{
    // Kept elements start without material. Each point with count 0 then gives its mark to the
    // element that contains it; points outside every element are ignored.
    for (int e = 0; e < Ne; ++e)
        if (elem[static_cast<size_t>(e)].mark == 0)
            elem[static_cast<size_t>(e)].material = -1;
    for (const NODE& p : point) {
        if (p.count != 0)
            continue;
        const int e = in_elem(p);
        if (e >= 0)
            elem[static_cast<size_t>(e)].material = p.mark;
    }
    // Materials spread across sides with mark 0 until a sweep changes nothing. Within one element
    // the last neighbour in slot order wins, and elements reachable only across marked sides stay
    // at -1.
    bool cambiato = true;
    while (cambiato) {
        cambiato = false;
        for (int e = 0; e < Ne; ++e) {
            ELEMENT& E = elem[static_cast<size_t>(e)];
            if (E.mark != 0 || E.material != -1)
                continue;
            int preso = -1;
            const int vicini[3] = {E.ei, E.ej, E.ek};
            const int lati[3] = {E.si, E.sj, E.sk};
            for (int q = 0; q < 3; ++q)
                if (vicini[q] != -1 && side[static_cast<size_t>(lati[q])].mark == 0 &&
                    elem[static_cast<size_t>(vicini[q])].material != -1)
                    preso = elem[static_cast<size_t>(vicini[q])].material;
            if (preso != -1) {
                E.material = preso;
                cambiato = true;
            }
        }
    }
}
