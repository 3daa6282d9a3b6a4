// Node insertion and Delaunay maintenance: locating, splitting, circles, side swaps.

#include "meshing/U_EasyMesh.h"

#include "platform/U_Diagnostica.h"

#include <cmath>
#include <algorithm>
#include <string>

namespace {

// Twice the signed area of (p, a, b): positive when they turn counter-clockwise.
double Orienta(cPointR p, const NODE& a, const NODE& b)
{
    // For p = (0, 0), a = (1, 0) and b = (0, 1) the result is 1; zero means p lies on the line
    // through a and b.
    return (a.x - p.x) * (b.y - p.y) - (a.y - p.y) * (b.x - p.x);
}

// The slot (0 i, 1 j, 2 k) of a node in an element; -1 when absent.
int Slot(const ELEMENT& E, int n)
{
    return E.i == n ? 0 : E.j == n ? 1 : E.k == n ? 2 : -1;
}
// These return references, so callers can read or rewrite a slot's neighbour or side. Any slot
// other than 0 or 1 yields k.
int& Vicino(ELEMENT& E, int slot) { return slot == 0 ? E.ei : slot == 1 ? E.ej : E.ek; }
int& Lato(ELEMENT& E, int slot) { return slot == 0 ? E.si : slot == 1 ? E.sj : E.sk; }

} // namespace

// Half the same cross product Orienta takes, with a as pivot, so the sign is positive for
// counter-clockwise a, b, c.
double EasyMesh::area(const NODE* a, const NODE* b, const NODE* c) const
{
    return 0.5 * ((b->x - a->x) * (c->y - a->y) - (b->y - a->y) * (c->x - a->x));
}

double EasyMesh::dist(const NODE* a, const NODE* b) const
{
    const double dx = b->x - a->x, dy = b->y - a->y;
    return std::sqrt(dx * dx + dy * dy);
}

// ------------------------------------------------------------------ locating

int EasyMesh::LocalizzaScansione(cPointR p) const
{
    // Returns the lowest-indexed kept element whose three orientation values are all non-negative,
    // or -1. A point on a shared side or node therefore goes to the lower index.
    for (int e = 0; e < Ne; ++e) {
        const ELEMENT& E = elem[static_cast<size_t>(e)];
        // An erased element is outside the domain: a point there is outside.
        if (E.mark != 0)
            continue;
        const NODE& a = node[static_cast<size_t>(E.i)];
        const NODE& b = node[static_cast<size_t>(E.j)];
        const NODE& c = node[static_cast<size_t>(E.k)];
        if (Orienta(p, a, b) >= 0.0 && Orienta(p, b, c) >= 0.0 && Orienta(p, c, a) >= 0.0)
            return e;
    }
    return -1;
}

int EasyMesh::in_elem(const NODE& n) const { return Localizza(n.P()); }

int EasyMesh::Localizza(cPointR p) const
{
    if (metodo_ == Metodo::Semplice)
        return LocalizzaScansione(p);
    // Walk from the last element towards the point. A point strictly inside an element lies in
    // that element only; on a side, at a node, at a dead end or after too many steps the scan
    // decides, so that both forms pick the same element.
    int e = ultimo_;
    // The walk starts at ultimo_. An index out of range or an erased element falls back to the
    // scan.
    if (e < 0 || e >= Ne || elem[static_cast<size_t>(e)].mark != 0)
        return LocalizzaScansione(p);
    // The cap of Ne + 3 steps sends any cycling walk to the scan.
    for (int passo = 0; passo < Ne + 3; ++passo) {
        const ELEMENT& E = elem[static_cast<size_t>(e)];
        const NODE& a = node[static_cast<size_t>(E.i)];
        const NODE& b = node[static_cast<size_t>(E.j)];
        const NODE& c = node[static_cast<size_t>(E.k)];
        const double ai = Orienta(p, b, c);
        const double aj = Orienta(p, c, a);
        const double ak = Orienta(p, a, b);
        if (ai > 0.0 && aj > 0.0 && ak > 0.0)
            return e;
        int prossimo;
        // Cross the side opposite the first corner whose value is negative. ai tests side b-c,
        // which lies across from i, so the step goes to ei.
        if (ai < 0.0)
            prossimo = E.ei;
        else if (aj < 0.0)
            prossimo = E.ej;
        else if (ak < 0.0)
            prossimo = E.ek;
        else
            break;
        // The walk also stops at the boundary or at an erased element.
        if (prossimo < 0 || elem[static_cast<size_t>(prossimo)].mark != 0)
            break;
        e = prossimo;
    }
    return LocalizzaScansione(p);
}

// ------------------------------------------------------------------ geometry of an element

void EasyMesh::spacing(int e, int n)
{
    const ELEMENT& E = elem[static_cast<size_t>(e)];
    const NODE& a = node[static_cast<size_t>(E.i)];
    const NODE& b = node[static_cast<size_t>(E.j)];
    const NODE& c = node[static_cast<size_t>(E.k)];
    NODE& q = node[static_cast<size_t>(n)];
    // u and v are the barycentric weights of b and c, solved by Cramer's rule. A near-degenerate
    // element (|D| <= 1e-6) leaves both zero, so q takes a's F. At the midpoint of b-c, u = v =
    // 0.5 and F is the mean of b.F and c.F.
    const double D = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    double u = 0.0;
    double v = 0.0;
    if (std::fabs(D) > 1e-6) {
        u = ((c.y - a.y) * (q.x - a.x) - (c.x - a.x) * (q.y - a.y)) / D;
        v = ((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)) / D;
    }
    q.F = a.F + (b.F - a.F) * u + (c.F - a.F) * v;
}

void EasyMesh::circles(int e)
{
    if (e < 0 || e >= Ne) {
        VSDiagnostic("EasyMesh: elemento " + std::to_string(e) + " fuori dalla mesh");
        return;
    }
    ELEMENT& E = elem[static_cast<size_t>(e)];
    const NODE& a = node[static_cast<size_t>(E.i)];
    const NODE& b = node[static_cast<size_t>(E.j)];
    const NODE& c = node[static_cast<size_t>(E.k)];
    // h is twice the signed area. Only counter-clockwise elements get a new circumcentre and R;
    // otherwise the old values stay.
    const double h = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (h > 0.0) {
        const double xm = 0.5 * (b.x + c.x);
        const double ym = 0.5 * (b.y + c.y);
        // l runs from the midpoint of b-c along the normal to b-c until the point is equidistant
        // from a and b.
        const double l = ((b.y - a.y) * (0.5 * (a.y + b.y) - ym) + (b.x - a.x) * (0.5 * (a.x + b.x) - xm)) / h;
        E.xv = xm + (c.y - b.y) * l;
        E.yv = ym - (c.x - b.x) * l;
        const double dx = E.xv - a.x, dy = E.yv - a.y;
        E.R = std::sqrt(dx * dx + dy * dy);
    }
    // The incircle needs all three sides; the circumcircle above is already stored when this check
    // fails.
    if (E.si == -1 || E.sj == -1 || E.sk == -1) {
        VSDiagnostic("EasyMesh: elemento " + std::to_string(e) + " senza un lato");
        return;
    }
    // Det is twice the area, and the incentre weights each corner by the length of the side across
    // from it. r = Det / w is the inradius: for a = (0, 0), b = (3, 0), c = (0, 4), Det = 12, w =
    // 12 and r = 1.
    E.Det = (a.y - b.y) * c.x + (b.y - c.y) * a.x - (a.y - c.y) * b.x;
    const double si = side[static_cast<size_t>(E.si)].s;
    const double sj = side[static_cast<size_t>(E.sj)].s;
    const double sk = side[static_cast<size_t>(E.sk)].s;
    const double w = si + sj + sk;
    if (E.Det > 0.0 && w > 1e-6) {
        E.xin = (a.x * si + b.x * sj + c.x * sk) / w;
        E.yin = (a.y * si + b.y * sj + c.y * sk) / w;
        E.r = E.Det / w;
    }
}

// ------------------------------------------------------------------ insertion

void EasyMesh::CresciNodi()
{
    // Grows node by 200 once Nn reaches size - 1, so slot Nn - 1 exists after ++Nn. The added
    // nodes get their parent set.
    if (Nn >= static_cast<int>(node.size()) - 1) {
        node.resize(node.size() + 200);
        for (size_t i = node.size() - 200; i < node.size(); ++i)
            node[i].SetParent(this);
    }
}

int EasyMesh::insert_node(cPointR P, int spacingFlag, int prevN, int prevMark, int mark, int nextMark, int nextN)
{
    // A point outside every kept element leaves the mesh untouched and returns -1.
    const int e = Localizza(P);
    if (e < 0)
        return -1;

    ++Nn;
    CresciNodi();
    const int n = Nn - 1;
    node[static_cast<size_t>(n)] = P;
    node[static_cast<size_t>(n)].SetParent(this);
    node[static_cast<size_t>(n)].mark = mark;
    if (spacingFlag == 0)
        spacing(e, n);

    // The split adds two elements and three sides. All resizing happens before any reference into
    // elem or side is taken.
    Ne += 2;
    Ns += 3;
    if (Ne >= static_cast<int>(elem.size()) - 2) {
        elem.resize(elem.size() + 200);
        for (size_t i = elem.size() - 200; i < elem.size(); ++i)
            elem[i].SetParent(this);
    }
    if (Ns >= static_cast<int>(side.size()) - 3) {
        side.resize(side.size() + 200);
        for (size_t i = side.size() - 200; i < side.size(); ++i)
            side[i].SetParent(this);
    }

    // old is a copy because poni overwrites e first. The split gives e = (n, j, k), e1 = (n, k, i)
    // and e2 = (n, i, j), each keeping the outer neighbour and side of the old slot it replaces.
    const ELEMENT old = elem[static_cast<size_t>(e)];
    const int i = old.i, j = old.j, k = old.k;
    const int ei = old.ei, ej = old.ej, ek = old.ek;
    const int si = old.si, sj = old.sj, sk = old.sk;
    const int e1 = Ne - 2, e2 = Ne - 1;
    const int s1 = Ns - 3, s2 = Ns - 2, s3 = Ns - 1;

    auto poni = [&](int el, int a, int b, int c, int va, int vb, int vc, int la, int lb, int lc) {
        ELEMENT& E = elem[static_cast<size_t>(el)];
        E.i = a, E.j = b, E.k = c;
        E.ei = va, E.ej = vb, E.ek = vc;
        E.si = la, E.sj = lb, E.sk = lc;
    };
    poni(e, n, j, k, ei, e1, e2, si, s1, s3);
    poni(e1, n, k, i, ej, e2, e, sj, s2, s1);
    poni(e2, n, i, j, ek, e, e1, sk, s3, s2);

    auto lato = [&](int s, int c, int d, int ea, int a, int eb, int b) {
        SIDE& S = side[static_cast<size_t>(s)];
        S.c = c, S.d = d, S.ea = ea, S.a = a, S.eb = eb, S.b = b;
        S.s = dist(&node[static_cast<size_t>(c)], &node[static_cast<size_t>(d)]);
    };
    // New sides join k, i and j to n; for example, s1 has j opposite in e and i opposite in e1.
    lato(s1, k, n, e, j, e1, i);
    lato(s2, i, n, e1, k, e2, j);
    lato(s3, j, n, e2, i, e, k);

    auto ridireziona = [&](int s, int vecchio, int el) {
        SIDE& S = side[static_cast<size_t>(s)];
        if (S.a == vecchio) {
            S.a = n;
            S.ea = el;
        }
        if (S.b == vecchio) {
            S.b = n;
            S.eb = el;
        }
    };
    // Each outer side that faced an old corner now faces n, in the element that took its slot. ei
    // still points to e, so only ej and ek are relinked.
    ridireziona(si, i, e);
    ridireziona(sj, j, e1);
    ridireziona(sk, k, e2);
    auto collega = [&](int v, int el) {
        if (v < 0)
            return;
        ELEMENT& V = elem[static_cast<size_t>(v)];
        for (int* p : {&V.ei, &V.ej, &V.ek})
            if (*p == e)
                *p = el;
    };
    collega(ej, e1);
    collega(ek, e2);

    circles(e);
    circles(e1);
    circles(e2);
    // Every changed element and its outer neighbours are recorded for the next indexed
    // classification.
    for (int t : {e, e1, e2, ei, ej, ek})
        if (t >= 0)
            toccati_.push_back(t);

    // latiNuovi_ gathers the sides ending at n: the three new ones and each side bowyer swaps.
    // stella_ seeds the local form with the sides opposite n, and is reset afterwards so a later
    // bowyer call takes the plain form.
    latiNuovi_.assign({s1, s2, s3});
    stella_[0] = si;
    stella_[1] = sj;
    stella_[2] = sk;
    bowyer(n, 0);
    stella_[0] = stella_[1] = stella_[2] = -1;

    // Boundary marks of the sides that join the new node to its neighbours along the boundary.
    auto marca = [&](int s) {
        SIDE& S = side[static_cast<size_t>(s)];
        const bool conN = S.c == n || S.d == n;
        if (!conN)
            return;
        // When the far end equals both prevN and nextN, nextMark is the one kept.
        const int altro = S.c == n ? S.d : S.c;
        if (altro == prevN)
            S.mark = prevMark;
        if (altro == nextN)
            S.mark = nextMark;
    };
    // The plain form checks every side from index 3 on; the indexed form checks only latiNuovi_.
    if (metodo_ == Metodo::Semplice) {
        for (int s = 3; s < Ns; ++s)
            marca(s);
    } else {
        for (int s : latiNuovi_)
            marca(s);
    }
    ultimo_ = e;
    return e;
}

// ------------------------------------------------------------------ Delaunay maintenance

void EasyMesh::bowyer(int n, int)
{
    if (metodo_ == Metodo::Indicizzato && stella_[0] >= 0)
        BowyerLocale(n);
    else
        BowyerSemplice(n);
}

bool EasyMesh::DaScambiare(int s, int n) const
{
    const SIDE& S = side[static_cast<size_t>(s)];
    // A side is swapped when it is unmarked, n is opposite it in one element, and n lies strictly
    // inside the stored circumcircle of the other element. circles must therefore be current.
    if (S.mark != 0)
        return false;
    int lontano = -1;
    if (S.a == n)
        lontano = S.eb;
    else if (S.b == n)
        lontano = S.ea;
    if (lontano < 0)
        return false;
    const ELEMENT& E = elem[static_cast<size_t>(lontano)];
    const NODE& q = node[static_cast<size_t>(n)];
    const double dx = q.x - E.xv, dy = q.y - E.yv;
    return std::sqrt(dx * dx + dy * dy) < E.R;
}

void EasyMesh::BowyerSemplice(int n)
{
    // Sweeps over every side in index order, repeated until a sweep makes no swap.
    bool scambio = true;
    while (scambio) {
        scambio = false;
        for (int s = 0; s < Ns; ++s) {
            if (DaScambiare(s, n)) {
                swap_side(s);
                latiNuovi_.push_back(s);
                scambio = true;
            }
        }
    }
}

// The same swaps in the same order as the passes over every side: only the sides opposite the
// new node can be swapped, so the passes are followed over those alone, in index order.
void EasyMesh::BowyerLocale(int n)
{
    // The sides opposite the node, in index order (a handful).
    std::vector<int>& candidati = candidati_;
    // candidati stays sorted and free of duplicates. lower_bound from pos walks it the way a full
    // sweep walks all sides, and reaching the end restarts from 0 only if this sweep swapped.
    candidati.clear();
    auto aggiungi = [&](int s) {
        if (s < 0)
            return;
        auto it = std::lower_bound(candidati.begin(), candidati.end(), s);
        if (it == candidati.end() || *it != s)
            candidati.insert(it, s);
    };
    for (int s : stella_)
        aggiungi(s);
    int pos = 0;
    bool scambio = false;
    for (;;) {
        auto it = std::lower_bound(candidati.begin(), candidati.end(), pos);
        if (it == candidati.end()) {
            if (!scambio)
                break;
            scambio = false;
            pos = 0;
            continue;
        }
        const int s = *it;
        pos = s + 1;
        if (!DaScambiare(s, n))
            continue;
        swap_side(s);
        latiNuovi_.push_back(s);
        scambio = true;
        // A swapped side now ends at n and leaves the list. In each of its two elements, the side
        // opposite n joins the list: one at or above pos is met later in this sweep, one below it
        // in the next, as in the full sweep.
        candidati.erase(std::lower_bound(candidati.begin(), candidati.end(), s));
        for (int el : {side[static_cast<size_t>(s)].ea, side[static_cast<size_t>(s)].eb}) {
            if (el < 0)
                continue;
            ELEMENT& E = elem[static_cast<size_t>(el)];
            const int slot = Slot(E, n);
            if (slot >= 0)
                aggiungi(Lato(E, slot));
        }
    }
}

void EasyMesh::swap_side(int s)
{
    const SIDE S = side[static_cast<size_t>(s)];
    const int a = S.a, b = S.b, c = S.c, d = S.d, ea = S.ea, eb = S.eb;
    // Nothing changes on a boundary side, or when c or d is missing from either element.
    if (ea < 0 || eb < 0 || a < 0 || b < 0)
        return;
    ELEMENT& A = elem[static_cast<size_t>(ea)];
    ELEMENT& B = elem[static_cast<size_t>(eb)];
    const int Ac = Slot(A, c), Ad = Slot(A, d), Bc = Slot(B, c), Bd = Slot(B, d);
    if (Ac < 0 || Ad < 0 || Bc < 0 || Bd < 0)
        return;
    // Side cd, with a opposite in ea and b opposite in eb, is replaced by ab: ea becomes (a, b, d)
    // and eb becomes (a, c, b). The outer sides and neighbours are read first, from the slots
    // opposite c and d.
    const int sDA = Lato(A, Ac), vDA = Vicino(A, Ac);
    const int sAC = Lato(A, Ad), vAC = Vicino(A, Ad);
    const int sBD = Lato(B, Bc), vBD = Vicino(B, Bc);
    const int sCB = Lato(B, Bd), vCB = Vicino(B, Bd);

    A.i = a, A.j = b, A.k = d;
    A.ei = vBD, A.ej = vDA, A.ek = eb;
    A.si = sBD, A.sj = sDA, A.sk = s;
    B.i = a, B.j = c, B.k = b;
    B.ei = vCB, B.ej = ea, B.ek = vAC;
    B.si = sCB, B.sj = s, B.sk = sAC;

    auto collega = [&](int v, int da, int a2) {
        if (v < 0)
            return;
        ELEMENT& V = elem[static_cast<size_t>(v)];
        for (int* p : {&V.ei, &V.ej, &V.ek})
            if (*p == da)
                *p = a2;
    };
    // Only the outer neighbours that moved to the other element are relinked, while all four outer
    // sides get their new element and opposite node.
    collega(vAC, ea, eb);
    collega(vBD, eb, ea);

    auto ridireziona = [&](int l, int da, int el, int opposto) {
        if (l < 0)
            return;
        SIDE& L = side[static_cast<size_t>(l)];
        if (L.ea == da) {
            L.ea = el;
            L.a = opposto;
        } else if (L.eb == da) {
            L.eb = el;
            L.b = opposto;
        }
    };
    ridireziona(sDA, ea, ea, b);
    ridireziona(sAC, ea, eb, b);
    ridireziona(sBD, eb, ea, a);
    ridireziona(sCB, eb, eb, a);

    SIDE& T = side[static_cast<size_t>(s)];
    // c stays the lower endpoint, with the element and opposite node pairs swapped to match. For a
    // = 5, b = 2: c = 2, d = 5, ea = old eb, and T.a = old c.
    if (a < b) {
        T.c = a, T.d = b;
        T.ea = ea, T.a = d;
        T.eb = eb, T.b = c;
    } else {
        T.c = b, T.d = a;
        T.ea = eb, T.a = c;
        T.eb = ea, T.b = d;
    }
    T.s = dist(&node[static_cast<size_t>(a)], &node[static_cast<size_t>(b)]);
    circles(ea);
    circles(eb);
    for (int t : {ea, eb, vDA, vAC, vBD, vCB})
        if (t >= 0)
            toccati_.push_back(t);
}
