// MeshPoligono: coincident nodes, merge rules, special points, smoothing, renumbering and the
// clean-up sequence with its checks.
#include "meshing/U_MeshPoligono.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_PuntiMinori.h"
#include "regions/U_Regione.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

// ================================================================ orders by columns

std::vector<int> OrdinePerColonne(const std::vector<cPointR>& p, double tol, bool indicizzato)
{
    const int n = static_cast<int>(p.size());
    std::vector<int> ord(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        ord[static_cast<size_t>(i)] = i;
    auto punto = [&](int i) { return p[static_cast<size_t>(i)]; };
    // The plain form sorts by bubble passes, the indexed one by a stable sort: the same result
    // for a strict order, first by x, then by column and y.
    auto ordina = [&](auto&& prima) {
        if (indicizzato) {
            std::stable_sort(ord.begin(), ord.end(), prima);
            return;
        }
        // The bubble form makes at most n passes and stops at the first pass without a swap. It
        // swaps only on a strict order, so equal keys keep their order as with stable_sort.
        for (int pass = 0; pass < n; ++pass) {
            bool scambi = false;
            for (int i = 0; i + 1 < n; ++i)
                if (prima(ord[static_cast<size_t>(i) + 1], ord[static_cast<size_t>(i)])) {
                    std::swap(ord[static_cast<size_t>(i)], ord[static_cast<size_t>(i) + 1]);
                    scambi = true;
                }
            if (!scambi)
                break;
        }
    };
    ordina([&](int a, int b) { return punto(a).x < punto(b).x; });
    std::vector<int> colonna(static_cast<size_t>(n), 0);
    // A new column starts when x reaches tol beyond the x where the current column began, not
    // beyond the previous point. Example: tol 1 and x = 0, 0.6, 1.2, 1.9 give columns 0, 0, 1, 1.
    double inizio = n > 0 ? punto(ord[0]).x : 0.0;
    int c = 0;
    for (const int i : ord) {
        if (punto(i).x - inizio >= tol) {
            ++c;
            inizio = punto(i).x;
        }
        colonna[static_cast<size_t>(i)] = c;
    }
    // Within a column the order is by ascending y, so points that differ slightly in x are read as
    // one column.
    ordina([&](int a, int b) {
        const int ca = colonna[static_cast<size_t>(a)], cb = colonna[static_cast<size_t>(b)];
        return ca < cb || (ca == cb && punto(a).y < punto(b).y);
    });
    return ord;
}

// ================================================================ coincident nodes

int MeshPoligono::EliminaNodiCoincidenti(double f, int prudente)
{
    // Nodes within r = f * dim are merge candidates, and banda = 3r bounds the x window scanned
    // from each node.
    const double r = f * dim;
    const double banda = 3.0 * r;
    // The inner loop's stop on dx relies on this list running by x. The incidences feed
    // AreaAttorno and the indexed bookkeeping.
    ListaNodiOrdinata(1e-8);
    CostruisciIncidenze();
    int c = 0;
    std::vector<int> tolti;
    // Indexed: a node leaves the sorted list by a mark, the loops step over the marked entries
    // (where taking them out would have moved the rest), and the list is closed once at the end.
    std::vector<int> salto;
    // salto[p] == p marks a position still kept, and a removed position points at the one after
    // it. Two spare slots let p + 1 of the last entry be looked up.
    if (indicizzato) {
        salto.resize(static_cast<size_t>(nodiOrdinati.count) + 2);
        for (size_t p = 0; p < salto.size(); ++p)
            salto[p] = static_cast<int>(p);
    }
    // Follows the links from p to the first kept position, then points every link on the way
    // straight at it. Example: with 3 and 4 removed, salto[3] = 4 and salto[4] = 5, so tenuto(3)
    // returns 5 and leaves salto[3] = 5.
    auto tenuto = [&](int p) {
        int q = p;
        while (salto[static_cast<size_t>(q)] != q)
            q = salto[static_cast<size_t>(q)];
        for (int t = p; salto[static_cast<size_t>(t)] != t;) {
            const int prossimo = salto[static_cast<size_t>(t)];
            salto[static_cast<size_t>(t)] = q;
            t = prossimo;
        }
        return q;
    };
    auto dopo = [&](int p) { return indicizzato ? tenuto(p + 1) : p + 1; };
    for (int i = 0; dopo(i) < nodiOrdinati.count; i = dopo(i)) {
        for (int j = dopo(i); j < nodiOrdinati.count;) {
            int a = nodiOrdinati[i], b = nodiOrdinati[j];
            const cPointR pa = nodi[static_cast<size_t>(a)].punto, pb = nodi[static_cast<size_t>(b)].punto;
            const double dx = pb.x - pa.x;
            // The list runs by x, so past banda no later node can be close enough.
            if (dx > banda)
                break;
            const double d = (pa - pb).Norm();
            // Entries more than banda to the left, and nodes further than r, are stepped over.
            if (dx < -banda || d > r) {
                j = dopo(j);
                continue;
            }
            int ka = TipoNodo(a), kb = TipoNodo(b);
            // Nodes within 1e-4 always qualify. Further apart, at least one must be of non-zero
            // kind, and in prudente mode exactly one of the two.
            bool puo = d <= 1e-4 || ka != 0 || kb != 0;
            if (prudente && d > 1e-4)
                puo = (ka == 0) != (kb == 0);
            if (!puo) {
                j = dopo(j);
                continue;
            }
            if (d > 1e-4) {
                // SpostaCome may swap a and b, so b is always the node that moves onto a and goes.
                // When no rule allows the merge, the pair is skipped.
                if (!SpostaCome(a, b, ka, kb)) {
                    j = dopo(j);
                    continue;
                }
                // b is moved onto a on trial. It is put back unless the move check passes, the
                // elements around b do not overlap, and the signed area around b changes by no
                // more than 1e-9 times the absolute area around it.
                const NODE salva = nodi[static_cast<size_t>(b)];
                const double prima = AreaAttorno(b, false);
                SetNodo(b, nodi[static_cast<size_t>(a)]);
                Lista<int> uno;
                uno.Add(b);
                // The elements around b must also cover what they covered: a node on the border
                // whose flag does not say so would otherwise leave the outline.
                if (!CheckSpostamentoNodo(b, 0) || !CheckSovrapposizioni(ElementiConnessi(uno)) ||
                    std::fabs(AreaAttorno(b, false) - prima) > 1e-9 * AreaAttorno(b)) {
                    SetNodo(b, salva);
                    j = dopo(j);
                    continue;
                }
            }
            // After a swap in SpostaCome, b may be the node at position i rather than j; posB is
            // the position it holds.
            const bool scambiati = b == nodiOrdinati[i];
            const int posB = scambiati ? i : j;
            if (indicizzato) {
                // The node goes from the list at once and from the arrays all together at the
                // end: the numbers of the others stay put meanwhile.
                const std::vector<int> usavano = b < static_cast<int>(incidenze.size()) ? incidenze[static_cast<size_t>(b)] : std::vector<int>{};
                SpostaNodoToNodo(b, a, 1);
                bool usato = false;
                // b leaves the list only when none of those elements still holds it; otherwise the
                // merge is counted but the node stays.
                for (const int ie : usavano) {
                    const ELEM& e = elementi[static_cast<size_t>(ie)];
                    usato = usato || std::find(e.nodi, e.nodi + e.nNodi, b) != e.nodi + e.nNodi;
                }
                if (!usato && posB >= 0 && posB < nodiOrdinati.count) {
                    // Marking posB makes it skip to posB + 1, and the running index moves to the
                    // next kept position.
                    salto[static_cast<size_t>(posB)] = posB + 1;
                    (scambiati ? i : j) = tenuto(posB);
                    tolti.push_back(b);
                }
            } else {
                SpostaNodoToNodo(b, a, 1);
                EliminaNodo(b, posB);
            }
            ++c;
            // When node i itself went, the scan restarts from the node after the new i.
            if (scambiati)
                j = dopo(i);
            if (dopo(i) >= nodiOrdinati.count)
                break;
        }
    }
    // Kept entries are packed to the front in order, and the list is cut to their count.
    if (indicizzato) {
        int k = 0;
        for (int p = 0; p < nodiOrdinati.count; ++p)
            if (salto[static_cast<size_t>(p)] == p)
                nodiOrdinati[k++] = nodiOrdinati[p];
        nodiOrdinati.Resize(k);
    }
    if (!tolti.empty())
        ChiudiNodi(tolti);
    // Returns the number of merges made, including those whose node stayed in the list.
    return c;
}

// ================================================================ merge rules

int MeshPoligono::SpostaCome(int& a, int& b, int ka, int kb) const
{
    // The node of kind 1 always ends up as b, the one that moves onto the other and is dropped.
    // With kb == 1 no swap is needed; with ka == 1 the two are swapped.
    if (kb == 1)
        return 1;
    if (ka == 1) {
        std::swap(a, b);
        return 1;
    }
    if ((ka == 0 && kb == 2) || (ka == 2 && kb == 0))
        return NodiSpostabiliSuSegmento(a, b, ka, kb);
    // Two nodes of kind 2 merge only when both lie on the same special segment.
    if (ka == 2 && kb == 2) {
        double d1 = 0, d2 = 0;
        const int s1 = GetSegmentoNotevole(nodi[static_cast<size_t>(a)].punto, d1);
        const int s2 = GetSegmentoNotevole(nodi[static_cast<size_t>(b)].punto, d2);
        return s1 >= 0 && s1 == s2 ? 1 : 0;
    }
    // Any other pair of kinds is refused.
    return 0;
}

int MeshPoligono::NodiSpostabiliSuSegmento(int& a, int& b, int ka, int kb) const
{
    double d = 0;
    // A segment is looked up only for a node with flag 16. b must have that flag, and an a without
    // it gets -1, which refuses the merge.
    const int sa = (nodi[static_cast<size_t>(a)].flag & 16) ? GetSegmentoNotevole(nodi[static_cast<size_t>(a)].punto, d) : -1;
    if (!(nodi[static_cast<size_t>(b)].flag & 16))
        return 0;
    const int sb = GetSegmentoNotevole(nodi[static_cast<size_t>(b)].punto, d);
    if (sa < 0 || sb < 0)
        return 0;
    // On one segment the pair is ordered so that b is always the kind-2 node: with ka == 2 and kb
    // == 0 they are swapped.
    if (sa == sb) {
        if (!(ka == 0 && kb == 2))
            std::swap(a, b);
        return 1;
    }
    const cSegmento& A = segmentiNotevoli[sa];
    const cSegmento& B = segmentiNotevoli[sb];
    // On two different segments the merge needs them consecutive and goes through their common
    // point X. Whichever kind-0 node passes the && test against X ends up as a, the one that
    // stays.
    if (!A.Consecutivi(B))
        return 0;
    const cPointR X = A.PuntoComune(B);
    if (ka == 0 && (nodi[static_cast<size_t>(a)].punto && X))
        return 1;
    if (kb == 0 && (nodi[static_cast<size_t>(b)].punto && X)) {
        std::swap(a, b);
        return 1;
    }
    return 0;
}

int MeshPoligono::Semplice(int nx, int ny) const
{
    // A grid counts as simple only for a right-angled pol with constrained segments and at least
    // two levels on each axis.
    if (!pol.AngoliRetti(0.001) || segmentiVincolati.count == 0 || nx < 2 || ny < 2)
        return 0;
    for (int i = 0; i < nSegmentiNotevoli && i < segmentiVincolati.count; ++i) {
        if (!segmentiVincolati[i])
            continue;
        for (int j = i + 1; j < nSegmentiNotevoli && j < segmentiVincolati.count; ++j) {
            if (!segmentiVincolati[j])
                continue;
            const cSegmento& si = segmentiNotevoli[i];
            const cSegmento& sj = segmentiNotevoli[j];
            // Only the first pair of constrained segments at right angles (dot product of
            // directions under 0.001) is checked, and its answer is final.
            if (std::fabs(si.Vers() * sj.Vers()) >= 0.001)
                continue;
            const bool iVerticale = std::fabs(si.Vers().x) < 0.001;
            const cSegmento& v = iVerticale ? si : sj;
            const cSegmento& o = iVerticale ? sj : si;
            // The segment with near-zero x direction is taken as vertical and divided into ny - 1
            // gaps, the other into nx - 1; both gaps must be at most 2 * dim. Example: a vertical
            // segment of 10 with ny = 6 gives py = 2, which passes for dim = 1.
            const double py = v.Norm() / (ny - 1), px = o.Norm() / (nx - 1);
            return py <= 2 * dim && px <= 2 * dim ? 1 : 0;
        }
    }
    return 0;
}

// ================================================================ element splitting

int MeshPoligono::DividiElemento(int ie, int s1, int s2)
{
    // e is a copy, since elementi[ie] is overwritten and the vector grows below.
    const ELEM e = elementi[static_cast<size_t>(ie)];
    // With one side index negative, the other side gets its midpoint as a new vertex and
    // Suddividi5 splits the result. P replaces element ie and the remainder r, if any, is added.
    // With both negative nothing changes.
    if (s1 < 0 || s2 < 0) {
        const int s = s1 < 0 ? s2 : s1;
        cPoligono P = Pol(&e);
        if (s < 0 || s >= P.NPoint())
            return 2;
        const cPointR m = P.PuntoMedioLato(s);
        P.AddPointLato(m);
        cPoligono r = Suddividi5(P, nullptr, 0, 0);
        if (P.NPoint())
            AggiungiElemento(P, ie, 0, nullptr);
        if (r.NPoint())
            AggiungiElemento(r, -1, 0, nullptr);
        return 2;
    }
    const int n = e.nNodi;
    // With two sides, each gets a midpoint node and the element becomes two quadrilaterals across
    // those midpoints. a keeps slot ie and b is appended, so no other element index shifts.
    // Example: s1 = 0 and s2 = 2 on nodes n0 to n3 give a = n3, n0, P, Q and b = P, n1, n2, Q.
    const int P = AddNodo(LatoE(&e, s1).PMedio(), 0);
    const int Q = AddNodo(LatoE(&e, s2).PMedio(), 0);
    ELEM a, b;
    a.nodi[0] = e.nodi[(s2 + 1) % n], a.nodi[1] = e.nodi[(s2 + 2) % n], a.nodi[2] = P, a.nodi[3] = Q;
    b.nodi[0] = P, b.nodi[1] = e.nodi[(s1 + 1) % n], b.nodi[2] = e.nodi[(s1 + 2) % n], b.nodi[3] = Q;
    a.nNodi = a.nNodiIniziali = b.nNodi = b.nNodiIniziali = 4;
    elementi[static_cast<size_t>(ie)] = a;
    elementi.push_back(b);
    // Always returns 2.
    return 2;
}

int MeshPoligono::AggiustaElementi()
{
    // Adjacency is rebuilt first, since every band step reads adiacenti.
    GetAdiacenze(0);
    Lista<TPOINT3D> banda;
    auto esiste = [&](const TPOINT3D& t) {
        for (int i = 0; i < banda.count; ++i)
            if (banda[i] == t)
                return true;
        return false;
    };
    auto latoCon = [&](int el, int altro) {
        const ELEM& x = elementi[static_cast<size_t>(el)];
        for (int k = 0; k < x.nNodi; ++k)
            if (x.adiacenti[k] == altro)
                return k;
        return -1;
    };
    // The band starts at the first element of more than three nodes whose longest side c (the y of
    // LMinMax) reaches 1.5 * dim; it is to be cut through sides c and c + 2. The neighbour across
    // c + 2 joins to be cut through the shared side alone, with -1 as its second side.
    for (int i = 0; i < nElementi(); ++i) {
        const ELEM& e = elementi[static_cast<size_t>(i)];
        if (e.nNodi == 3 || e.nNodi < 3)
            continue;
        int c = -1;
        const double L = Pol(&e).LMinMax(nullptr, &c).y;
        if (L < 1.5 * dim || c < 0)
            continue;
        const int s2 = (c + 2) % e.nNodi;
        banda.Add(TPOINT3D(i, c, s2));
        const int v = e.adiacenti[s2];
        if (v >= 0)
            banda.Add(TPOINT3D(v, latoCon(v, i), -1));
        break;
    }
    // The band grows while it is read. Each neighbour whose longest side is long enough joins with
    // its own pair of sides unless that triple is already there, so the band spreads over all such
    // elements reachable through one another.
    for (int i = 0; i < banda.count; ++i) {
        const int el = banda[i].i;
        for (int k = 0; k < elementi[static_cast<size_t>(el)].nNodi; ++k) {
            const int v = elementi[static_cast<size_t>(el)].adiacenti[k];
            if (v < 0)
                continue;
            const ELEM& x = elementi[static_cast<size_t>(v)];
            int g = -1;
            if (x.nNodi < 3 || Pol(&x).LMinMax(nullptr, &g).y < 1.5 * dim || g < 0)
                continue;
            const TPOINT3D t(v, g, (g + 2) % x.nNodi);
            if (!esiste(t))
                banda.Add(t);
        }
    }
    // With fewer than three entries the mesh is left unchanged and 0 is returned.
    if (banda.count < 3)
        return 0;
    // The neighbour across the last entry's second side is added with a single side too, as at the
    // start.
    const TPOINT3D ultimo = banda[banda.count - 1];
    if (ultimo.k >= 0) {
        const int v = elementi[static_cast<size_t>(ultimo.i)].adiacenti[ultimo.k];
        if (v >= 0)
            banda.Add(TPOINT3D(v, latoCon(v, ultimo.i), -1));
    }
    // Splits run in band order. DividiElemento only appends, so the indices stored in the band
    // stay valid.
    for (int i = 0; i < banda.count; ++i)
        DividiElemento(banda[i].i, banda[i].j, banda[i].k);
    return 1;
}

// ================================================================ special points

int MeshPoligono::GetNodoMesh(cPointR p, int soloLiberi, double* dist) const
{
    const int n = nNodi();
    double best = 1e20;
    int r = -1;
    // Nodes are visited from both ends inward (0, n-1, 1, n-2, ...). A squared distance under
    // 1e-12, that is within 1e-6, stops the search. soloLiberi skips every node with any flag set.
    for (int i = 0; i < (n + 1) / 2; ++i)
        for (int j : {i, n - 1 - i}) {
            if (soloLiberi && nodi[static_cast<size_t>(j)].flag != 0)
                continue;
            const double d = (nodi[static_cast<size_t>(j)].punto - p).Norm2();
            if (d < best) {
                best = d;
                r = j;
                if (d < 1e-12) {
                    if (dist != nullptr)
                        *dist = std::sqrt(d);
                    return r;
                }
            }
        }
    // With no node visited, r stays -1 and dist gets sqrt(1e20) = 1e10.
    if (dist != nullptr)
        *dist = std::sqrt(best);
    return r;
}

int MeshPoligono::GetElemento(cPointR p, int& lato) const
{
    lato = -1;
    const int n = nElementi();
    // Returns the first element, taken from both ends inward, whose polygon holds p counting its
    // boundary. Elements of fewer than three points are skipped.
    for (int i = 0; i < (n + 1) / 2; ++i)
        for (int j : {i, n - 1 - i}) {
            const cPoligono P = Pol(j);
            if (P.NPoint() < 3 || !P.Contiene(p, 1))
                continue;
            // The side only for a point on the outline; -1 strictly inside.
            int su = 0;
            P.Contiene(p, 1, &su);
            int v = 0;
            lato = su ? P.PuntoLato(p, v) : -1;
            return j;
        }
    return -1;
}

int MeshPoligono::InserisciNodo(cPointR p)
{
    int s = -1;
    const int e = GetElemento(p, s);
    // A point inside no element inserts nothing and returns 0.
    if (e < 0)
        return 0;
    const ELEM E = elementi[static_cast<size_t>(e)];
    const cPoligono P = Pol(&E);
    // Strictly inside, the element becomes a fan of triangles from p to each side. The first
    // triangle AggiungiElemento accepts takes slot e, and the rest are appended.
    if (s < 0) {
        bool primo = true;
        for (int k = 0; k < P.NPoint(); ++k) {
            cPoligono t;
            t.Add(p);
            t.Add(P[k]);
            t.Add(P.Succ(k));
            if (AggiungiElemento(t, primo ? e : -1, 0, nullptr) >= 0)
                primo = false;
        }
        const int n = NodoEsiste(p);
        // The node found at p is flagged 8, a flag that Smoothing and Elimina3Bordo never move.
        if (n >= 0)
            nodi[static_cast<size_t>(n)].flag |= 8;
        return 1;
    }
    // On side s, both e and its neighbour across s get p on that side; the neighbour is read from
    // the copy E before e changes. Each is split by Suddividi5, the polygon replacing the element
    // and any remainder appended.
    const int vicino = s < E.nNodi ? E.adiacenti[s] : -1;
    for (int el : {e, vicino}) {
        if (el < 0)
            continue;
        cPoligono Q = Pol(el);
        Q.AddPointLato(p);
        cPoligono r = Suddividi5(Q, nullptr, 0, 0);
        if (Q.NPoint())
            AggiungiElemento(Q, el, 0, nullptr);
        if (r.NPoint())
            AggiungiElemento(r, -1, 0, nullptr);
    }
    const int n = NodoEsiste(p);
    if (n >= 0)
        nodi[static_cast<size_t>(n)].flag |= 8;
    return 1;
}

int MeshPoligono::AggiustaPuntiNotevoli(const Lista<int>& mancanti)
{
    int c = 0;
    for (int i = 0; i < mancanti.count; ++i) {
        const cPointR p = puntiNotevoli[mancanti.items[i]];
        // The nearest node with no flag is first moved onto the missing point. The move stays,
        // flagged 8, only if the node check and the overlap check on the elements around its
        // neighbours both pass; otherwise the node is restored whole.
        const int g = GetNodoMesh(p, 1, nullptr);
        bool fatto = false;
        if (g >= 0) {
            const NODE salva = nodi[static_cast<size_t>(g)];
            SpostaPunto(g, p);
            if (CheckSpostamentoNodo(g, 1)) {
                const Lista<int> vicini = NodiConnessi(g, 1, 0);
                if (CheckSovrapposizioni(ElementiConnessi(vicini))) {
                    nodi[static_cast<size_t>(g)].flag |= 8;
                    ++c;
                    fatto = true;
                }
            }
            if (!fatto)
                SetNodo(g, salva);
        }
        // When no node can be moved, p is inserted into the element holding it. Adjacency and
        // incidences are rebuilt at once, since the next point's search and checks read them.
        if (!fatto && InserisciNodo(p)) {
            ++c;
            GetAdiacenze(0);
            CostruisciIncidenze();
        }
    }
    // Any change ends with GetAdiacenze(1).
    if (c)
        GetAdiacenze(1);
    // Returns how many points were placed.
    return c;
}

int MeshPoligono::CheckPuntiNotevoli(int ripara)
{
    Lista<int> mancanti;
    int trovati = 0;
    // Every special point is looked up as a node, and with ripara each one found is flagged 8.
    for (int i = 0; i < nPuntiNotevoli; ++i) {
        const int n = NodoEsiste(puntiNotevoli[i]);
        if (n >= 0) {
            ++trovati;
            if (ripara)
                nodi[static_cast<size_t>(n)].flag |= 8;
        } else {
            mancanti.Add(i);
        }
    }
    // Returns 1 when all are found; without ripara, any miss returns 0 at once.
    if (trovati == nPuntiNotevoli)
        return 1;
    if (!ripara)
        return 0;
    // Incidences are rebuilt only when their count does not match the node count.
    if (static_cast<int>(incidenze.size()) != nNodi())
        CostruisciIncidenze();
    // After repair, the result is 1 only when the points found and the points placed together
    // cover every special point.
    return trovati + AggiustaPuntiNotevoli(mancanti) == nPuntiNotevoli ? 1 : 0;
}

void MeshPoligono::SistemaPuntiNotevoli()
{
    CostruisciIncidenze();
    // Each special point gets its nearest node and that distance, with distances under 1e-4
    // counted as 0. The stable sort handles the nearest pairs first, ties in point order.
    std::vector<std::tuple<double, int, int>> terne;
    for (int i = 0; i < nPuntiNotevoli; ++i) {
        double d = 0;
        const int g = GetNodoMesh(puntiNotevoli[i], 0, &d);
        if (d < 0.0001)
            d = 0;
        terne.emplace_back(d, i, g);
    }
    std::stable_sort(terne.begin(), terne.end(), [](const auto& x, const auto& y) { return std::get<0>(x) < std::get<0>(y); });
    for (const auto& [d, i, g0] : terne) {
        int g = g0;
        if (g < 0)
            continue;
        const cPointR p = puntiNotevoli[i];
        const int e = puntiContorno.PuntoEsiste(p, 0.0);
        const int f = pol.PuntoEsiste(p);
        // When a point is already on a node and is found on the contour list or as a vertex of
        // pol, the node is only flagged 8.
        if ((e >= 0 || f >= 0) && d < 0.0001) {
            nodi[static_cast<size_t>(g)].flag |= 8;
            continue;
        }
        auto tipo = [&](int n) {
            const int fl = nodi[static_cast<size_t>(n)].flag;
            if (fl == 0)
                return 0;   // free
            if (fl & (2 | 4 | 8))
                return 1;   // fixed
            if (fl & (1 | 16))
                return 2;   // border
            return 3;
        };
        int k = tipo(g);
        // A fixed node more than 0.01 away, or a node with flag 1 for a point that is not a pol
        // vertex, is given up for the nearest node with no flag.
        if ((d > 0.01 && k == 1) || (f < 0 && (nodi[static_cast<size_t>(g)].flag & 1))) {
            g = GetNodoMesh(p, 1, nullptr);
            if (g < 0)
                continue;
            k = tipo(g);
            if (k == 1)
                continue;
        }
        // For a pol vertex, a border node is moved only when it lies on side f or on side f - 1
        // (the test s + 1 == f modulo the vertex count).
        if (f >= 0 && k == 2) {
            int v = 0;
            const int s = pol.PuntoLato(nodi[static_cast<size_t>(g)].punto, v);
            if (!(s == f || (s + 1) % pol.NPoint() == f))
                continue;
        }
        // The node is flagged 8 and moved, then put back whole, flag included, if the move check
        // fails.
        const NODE salva = nodi[static_cast<size_t>(g)];
        nodi[static_cast<size_t>(g)].flag |= 8;
        SpostaPunto(g, p);
        if (!CheckSpostamentoNodo(g, 0))
            SetNodo(g, salva);
    }
    // Points still missing are then repaired, and every node lying on its special segment (the >
    // test) gets flag 16.
    CheckPuntiNotevoli(1);
    for (int n = 0; n < nNodi(); ++n) {
        int quale = -1;
        GetSegNot(nodi[static_cast<size_t>(n)].punto, nullptr, &quale, 0);
        if (quale >= 0 && (segmentiNotevoli[quale] > nodi[static_cast<size_t>(n)].punto))
            nodi[static_cast<size_t>(n)].flag |= 16;
    }
}

// ================================================================ smoothing

std::vector<std::vector<int>> MeshPoligono::IncidenzeSegmenti(int ordina, Lista<int>* primo) const
{
    // Lists, for each special segment, the nodes lying on it. primo gets, per node in node order,
    // the first segment that node lies on, or -1.
    std::vector<std::vector<int>> t(static_cast<size_t>(nSegmentiNotevoli));
    if (primo != nullptr)
        primo->Delete();
    for (int n = 0; n < nNodi(); ++n) {
        const Lista<int> l = GetSegNot(nodi[static_cast<size_t>(n)].punto, nullptr, nullptr, 2);
        for (int i = 0; i < l.count; ++i)
            t[static_cast<size_t>(l.items[i])].push_back(n);
        if (primo != nullptr)
            primo->Add(l.count ? l.items[0] : -1);
    }
    // With ordina, each segment's nodes are sorted by their abscissa along it, so neighbours in a
    // row are neighbours on the segment.
    if (ordina)
        for (int s = 0; s < nSegmentiNotevoli; ++s)
            std::stable_sort(t[static_cast<size_t>(s)].begin(), t[static_cast<size_t>(s)].end(), [&](int a, int b) {
                return segmentiNotevoli[s].Ascissa(nodi[static_cast<size_t>(a)].punto, 0) <
                       segmentiNotevoli[s].Ascissa(nodi[static_cast<size_t>(b)].punto, 0);
            });
    return t;
}

int MeshPoligono::Smoothing()
{
    if (!params.smoothing)
        return 0;
    CostruisciIncidenze();
    ListaNodiOrdinata(1e-8);
    Lista<int> primo;
    // Rows sorted along each segment give each border node its two neighbours on that segment.
    const std::vector<std::vector<int>> righe = IncidenzeSegmenti(1, &primo);
    double soglia = 0;
    // Nodes move in list order, and each move is seen at once by the nodes after it; there are at
    // most 50 passes.
    for (int pass = 0; pass < 50; ++pass) {
        double tot = 0;
        for (int i = 0; i < nodiOrdinati.count; ++i) {
            const int n = nodiOrdinati[i];
            const int f = nodi[static_cast<size_t>(n)].flag;
            // Nodes with flag 2, 4 or 8 never move.
            if (f & (2 | 4 | 8))
                continue;
            cPointR nuovo = nodi[static_cast<size_t>(n)].punto;
            // A node with flag 1 or 16 moves to the midpoint of its neighbours along its first
            // segment. The first and last node of a row, and a node on no segment, stay.
            if (f & (1 | 16)) {
                const int s = primo.items[n];
                if (s < 0)
                    continue;
                const std::vector<int>& r = righe[static_cast<size_t>(s)];
                const auto it = std::find(r.begin(), r.end(), n);
                if (it == r.end() || it == r.begin() || it + 1 == r.end())
                    continue;
                nuovo = (nodi[static_cast<size_t>(*(it - 1))].punto + nodi[static_cast<size_t>(*(it + 1))].punto) * 0.5;
            } else {
                // A free node moves to the mean of the nodes connected to it.
                const Lista<int> v = NodiConnessi(n, 0, 0);
                if (v.count == 0)
                    continue;
                cPointR m;
                for (int k = 0; k < v.count; ++k)
                    m = m + nodi[static_cast<size_t>(v.items[k])].punto;
                nuovo = m * (1.0 / v.count);
            }
            tot += (nuovo - nodi[static_cast<size_t>(n)].punto).Norm();
            SpostaPunto(n, nuovo);
        }
        // The first pass's total movement sets the stop: later passes end the loop when they move
        // less than 0.1% of it. Example: 2.0 in pass 0 gives a threshold of 0.002.
        if (pass == 0)
            soglia = 0.001 * tot;
        else if (tot < soglia)
            break;
    }
    // Returns 1 whenever smoothing is enabled, 0 otherwise.
    return 1;
}

void MeshPoligono::SmoothingElementiContorno()
{
    const int np = pol.NPoint();
    for (int i = 0; i < np; ++i) {
        const cSegmento L = pol.Lato(i);
        bool scarta = false;
        // A side that overlaps another side, in either direction or reversed, is left alone.
        for (int j = 0; j < np && !scarta; ++j)
            if (j != i && ((L > pol.Lato(j)) || (pol.Lato(j) > L) || (L > pol.LatoInv(j)) || (pol.LatoInv(j) > L)))
                scarta = true;
        if (scarta)
            continue;
        // Nodes with flag 0 or 1 on the side are collected by distance from P1. A node within 1e-4
        // of a distance already taken is ignored.
        std::vector<std::pair<double, int>> su;
        for (int n = 0; n < nNodi(); ++n) {
            const int f = nodi[static_cast<size_t>(n)].flag;
            if ((f != 0 && f != 1) || !(L > nodi[static_cast<size_t>(n)].punto))
                continue;
            const double d = (nodi[static_cast<size_t>(n)].punto - L.P1).Norm();
            bool doppio = false;
            for (const auto& x : su)
                if (std::fabs(x.first - d) < 1e-4)
                    doppio = true;
            if (!doppio)
                su.emplace_back(d, n);
        }
        std::stable_sort(su.begin(), su.end());
        const double len = L.Norm();
        const cPointR u = L.Vers();
        // The collected nodes are spread evenly along the side in distance order: the r-th,
        // counting from 0, goes to (r + 1) * len / (m + 1) for m nodes. Example: three nodes on a
        // side of 8 go to 2, 4 and 6.
        for (size_t r = 0; r < su.size(); ++r)
            SpostaPunto(su[r].second, L.P1 + u * ((static_cast<double>(r) + 1) * len / (static_cast<double>(su.size()) + 1)));
    }
}

int MeshPoligono::SmoothingElementi()
{
    SmoothingElementiContorno();
    double soglia = 0;
    for (int pass = 0; pass < 50; ++pass) {
        const int p = pass % 2;
        double tot = 0;
        for (int n = 0; n < nNodi(); ++n) {
            // Only nodes with no flag move.
            if (nodi[static_cast<size_t>(n)].flag != 0)
                continue;
            cPointR m;
            int c = 0;
            // From each of the first four elements holding the node, one other node is averaged:
            // two positions ahead on even passes, one ahead on odd passes. For a quadrilateral
            // that is the opposite corner, then the next one.
            for (const ELEM& e : elementi) {
                if (c >= 4)
                    break;
                for (int l = 0; l < e.nNodi; ++l)
                    if (e.nodi[l] == n) {
                        // The double modulo keeps q within 0 to nNodi - 1. Example: l = 2, p = 0
                        // and 4 nodes give q = 0.
                        const int q = ((l + 2 - p) % e.nNodi + e.nNodi) % e.nNodi;
                        m = m + nodi[static_cast<size_t>(e.nodi[q])].punto;
                        ++c;
                        break;
                    }
            }
            if (c == 0)
                continue;
            const cPointR nuovo = m * (1.0 / c);
            tot += (nuovo - nodi[static_cast<size_t>(n)].punto).Norm();
            SpostaPunto(n, nuovo);
        }
        // The loop stops when a pass moves less than 1% of the first pass's total, or after 50
        // passes; the node count is returned.
        if (pass == 0)
            soglia = 0.01 * tot;
        else if (tot < soglia)
            break;
    }
    return nNodi();
}

// ================================================================ renumbering

int MeshPoligono::GetNextElementoRenum(int nEl, const NODE* wn, const ELEM* we) const
{
    // Picks, among elements with at least one unnumbered node, the one with the most numbered
    // nodes, then the least sum of their numbers, then the lowest index. Returns -1 when none is
    // left.
    int best = -1, bestN = -1;
    long long bestS = 0;
    for (int i = 0; i < nEl; ++i) {
        const ELEM& e = we[i];
        if (e.nNodi <= 0)
            continue;
        int num = 0;
        long long somma = 0;
        bool libero = false;
        for (int k = 0; k < e.nNodi; ++k) {
            const int v = wn[e.nodi[k]].numero;
            if (v >= 0) {
                ++num;
                somma += v;
            } else {
                libero = true;
            }
        }
        if (!libero)
            continue;
        if (num > bestN || (num == bestN && somma < bestS)) {
            best = i;
            bestN = num;
            bestS = somma;
        }
    }
    return best;
}

int MeshPoligono::RinumeraNodi()
{
    if (!params.rinumera)
        return 0;
    const int B = std::clamp(primoNodo, 0, nNodi());
    const int E0 = std::clamp(primoElemento, 0, nElementi());
    // Work copies indexed from 0: node n - B, element i - E0 (nodes before B keep their numbers).
    std::vector<NODE> wn(nodi.begin() + B, nodi.end());
    for (NODE& v : wn)
        v.numero = -1;
    // In the copy, element references to nodes before B become -1, and those nodes are never
    // renumbered.
    std::vector<ELEM> we(elementi.begin() + E0, elementi.end());
    for (ELEM& e : we)
        for (int k = 0; k < e.nNodi; ++k)
            e.nodi[k] = e.nodi[k] >= B ? e.nodi[k] - B : -1;
    const int nn = static_cast<int>(wn.size());
    int prossimo = 0;
    int giri = 0;
    // numera gives the next numbers to the element's unnumbered nodes in the element's own node
    // order and calls dopo for each one. Every 1024th call reports progress through MeterPos.
    auto numera = [&](const ELEM& e, auto&& dopo) {
        if ((++giri & 1023) == 0)
            MeterPos(giri % std::max(nn, 1), nn);
        for (int k = 0; k < e.nNodi; ++k) {
            const int v = e.nodi[k];
            if (v >= 0 && wn[static_cast<size_t>(v)].numero < 0) {
                wn[static_cast<size_t>(v)].numero = prossimo++;
                dopo(v);
            }
        }
    };
    // The indexed form makes the same choice as GetNextElementoRenum, using an ordered set keyed
    // by (minus numbered count, sum, index) so that begin() is the best element. All keys start at
    // (0, 0), so the first pick is the lowest index with an unnumbered node. aggiorna re-keys each
    // element using a newly numbered node and drops it once no unnumbered node is left.
    if (!we.empty() && indicizzato) {
        // Elements keyed by (-numbered nodes, sum of their numbers, index).
        std::vector<std::vector<int>> usi(static_cast<size_t>(nn));
        std::vector<int> num(we.size(), 0);
        std::vector<long long> somma(we.size(), 0);
        std::vector<int> liberi(we.size(), 0);
        std::set<std::tuple<int, long long, int>> coda;
        for (int i = 0; i < static_cast<int>(we.size()); ++i) {
            const ELEM& e = we[static_cast<size_t>(i)];
            for (int k = 0; k < e.nNodi; ++k)
                if (e.nodi[k] >= 0) {
                    usi[static_cast<size_t>(e.nodi[k])].push_back(i);
                    ++liberi[static_cast<size_t>(i)];
                }
            if (e.nNodi > 0 && liberi[static_cast<size_t>(i)] > 0)
                coda.emplace(0, 0, i);
        }
        auto aggiorna = [&](int v) {
            const long long numero = wn[static_cast<size_t>(v)].numero;
            for (int i : usi[static_cast<size_t>(v)]) {
                const size_t u = static_cast<size_t>(i);
                coda.erase({-num[u], somma[u], i});
                ++num[u];
                somma[u] += numero;
                --liberi[u];
                if (liberi[u] > 0)
                    coda.emplace(-num[u], somma[u], i);
            }
        };
        // Ends when every node is numbered or no element still has an unnumbered node.
        while (!coda.empty() && prossimo < nn) {
            const int i = std::get<2>(*coda.begin());
            numera(we[static_cast<size_t>(i)], aggiorna);
        }
    } else if (!we.empty()) {
        numera(we[0], [](int) {});
        // The plain form starts from the first element and then scans every element for each pick.
        while (prossimo < nn) {
            const int i = GetNextElementoRenum(static_cast<int>(we.size()), wn.data(), we.data());
            if (i < 0)
                break;
            numera(we[static_cast<size_t>(i)], [](int) {});
        }
    }
    // Nodes no element uses go last, in their old order.
    for (NODE& v : wn)
        if (v.numero < 0)
            v.numero = prossimo++;
    // The new numbers are distinct and cover 0 to nn - 1, so writing node i at position numero + B
    // moves every node from B on to its new place.
    for (int i = 0; i < nn; ++i) {
        NODE v = wn[static_cast<size_t>(i)];
        v.numero += B;
        nodi[static_cast<size_t>(v.numero)] = v;
    }
    // References from the elements from E0 on are rewritten to the new numbers.
    for (size_t i = static_cast<size_t>(E0); i < elementi.size(); ++i) {
        ELEM& e = elementi[i];
        for (int k = 0; k < e.nNodi; ++k)
            if (e.nodi[k] >= B)
                e.nodi[k] = wn[static_cast<size_t>(e.nodi[k] - B)].numero + B;
    }
    // Incidences and the hash refer to the old numbers, so both are dropped.
    incidenze.clear();
    HashInvalida();
    return 1;
}

void MeshPoligono::RinumeraElementi()
{
    const int ne = nElementi();
    std::vector<cPointR> rif(static_cast<size_t>(ne));
    for (int i = 0; i < ne; ++i) {
        const ELEM& e = elementi[static_cast<size_t>(i)];
        cPointR lo(1e20, 1e20), hi(-1e20, -1e20);
        for (int k = 0; k < e.nNodi; ++k) {
            const cPointR& p = nodi[static_cast<size_t>(e.nodi[k])].punto;
            lo = cPointR(std::min(lo.x, p.x), std::min(lo.y, p.y));
            hi = cPointR(std::max(hi.x, p.x), std::max(hi.y, p.y));
        }
        // Each element is placed by the centre of its bounding box, and an element with no nodes
        // sits at the origin.
        rif[static_cast<size_t>(i)] = e.nNodi > 0 ? lo + (hi - lo) * 0.5 : cPointR();
    }
    // Columns 0.2 * dim wide, then y within a column, give the new element order.
    const std::vector<int> ord = OrdinePerColonne(rif, 0.2 * dim, indicizzato != 0);
    std::vector<ELEM> nuovi;
    nuovi.reserve(elementi.size());
    for (int i : ord)
        nuovi.push_back(elementi[static_cast<size_t>(i)]);
    elementi.swap(nuovi);
}

void MeshPoligono::OrdinaNodiPerLista(const std::vector<int>& ordine)
{
    const int n = static_cast<int>(ordine.size());
    // posizione maps each old node number to its place in ordine; nodes absent from ordine keep
    // -1.
    std::vector<int> posizione(static_cast<size_t>(nNodi()), -1);
    if (indicizzato) {
        for (int i = 0; i < n; ++i)
            posizione[static_cast<size_t>(ordine[static_cast<size_t>(i)])] = i;
    } else {
        // Each node's position searched from both ends of the list.
        for (int v = 0; v < nNodi(); ++v)
            for (int k = 0; k < (n + 1) / 2; ++k) {
                if (ordine[static_cast<size_t>(k)] == v) {
                    posizione[static_cast<size_t>(v)] = k;
                    break;
                }
                if (ordine[static_cast<size_t>(n - 1 - k)] == v) {
                    posizione[static_cast<size_t>(v)] = n - 1 - k;
                    break;
                }
            }
    }
    // The node array becomes exactly the listed nodes in list order, so its size becomes ordine's.
    std::vector<NODE> nuovi(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        nuovi[static_cast<size_t>(i)] = nodi[static_cast<size_t>(ordine[static_cast<size_t>(i)])];
    nodi.swap(nuovi);
    // Element node references are renumbered through posizione.
    for (ELEM& e : elementi)
        for (int k = 0; k < e.nNodi; ++k)
            e.nodi[k] = posizione[static_cast<size_t>(e.nodi[k])];
    incidenze.clear();
    HashInvalida();
}

int MeshPoligono::RiordinaNodi()
{
    // The sorted node list built with a 0.4 * dim tolerance becomes the node order itself. It is
    // deleted afterwards because its entries hold the old numbers.
    ListaNodiOrdinata(0.4 * dim);
    OrdinaNodiPerLista(std::vector<int>(nodiOrdinati.begin(), nodiOrdinati.end()));
    nodiOrdinati.Delete();
    return 1;
}

int MeshPoligono::FindNodo(double x, int* uguali) const
{
    if (uguali != nullptr)
        *uguali = 0;
    if (nodiOrdinati.count == 0)
        return -1;
    // Bisection narrows lo and hi to neighbouring positions: probes below x move lo and the rest
    // move hi, and hi is returned. The two ends are never compared, so with two or more entries
    // position 0 is never returned. uguali counts probes within 1e-8 of x, not all equal nodes.
    int lo = 0, hi = nodiOrdinati.count - 1;
    while (hi - lo > 1) {
        const int m = (lo + hi) / 2;
        const double xm = nodi[static_cast<size_t>(nodiOrdinati[m])].punto.x;
        if (uguali != nullptr && std::fabs(xm - x) < 1e-8)
            ++*uguali;
        if (xm < x)
            lo = m;
        else
            hi = m;
    }
    return hi;
}

// ================================================================ clean-up checks

double MeshPoligono::AreaAttorno(int n, bool assoluta) const
{
    // Sums the signed or absolute areas of the elements listed in the node's incidences. A node
    // outside the incidence table gives 0, so incidences must be current.
    double a = 0.0;
    if (n >= 0 && n < static_cast<int>(incidenze.size()))
        for (const int ie : incidenze[static_cast<size_t>(n)])
            if (ie < nElementi()) {
                const double x = Pol(ie).Area();
                a += assoluta ? std::fabs(x) : x;
            }
    return a;
}

int MeshPoligono::Elimina3Bordo()
{
    CostruisciIncidenze();
    int c = 0;
    // Walks the triangles from the last, looking for those with exactly one side that has no
    // neighbour.
    for (int i = nElementi() - 1; i >= 0; --i) {
        const ELEM e = elementi[static_cast<size_t>(i)];
        if (e.nNodi != 3)
            continue;
        int liberi = 0, k = -1;
        for (int s = 0; s < 3; ++s)
            if (e.adiacenti[s] == -1) {
                ++liberi;
                k = s;
            }
        if (liberi != 1)
            continue;
        // The border side's nodes are k and k + 1, so node k + 2 is the apex; an apex with flag 2,
        // 4 or 8 is left alone.
        const int n = e.nodi[(k + 2) % 3];
        if (nodi[static_cast<size_t>(n)].flag & (2 | 4 | 8))
            continue;
        const int a = e.nodi[k], b = e.nodi[(k + 1) % 3];
        const cPointR p = nodi[static_cast<size_t>(n)].punto;
        // The apex moves onto the nearer of the other two nodes, with ties going to a, which
        // flattens the triangle.
        const int fine = (nodi[static_cast<size_t>(a)].punto - p).Norm() <= (nodi[static_cast<size_t>(b)].punto - p).Norm() ? a : b;
        const NODE salva = nodi[static_cast<size_t>(n)];
        const double prima = AreaAttorno(n);
        SetNodo(n, nodi[static_cast<size_t>(fine)]);
        // The move must also keep the area the elements around the node cover (a move that
        // folds an element over a concave stretch of the border would add some).
        if (CheckSpostamentoNodo(n, 0) && std::fabs(AreaAttorno(n) - prima) <= 1e-9 * std::fabs(prima))
            ++c;
        else
            SetNodo(n, salva);
    }
    // The collapsed node now coincides with its target, so a merge with a tiny radius and
    // RimuoviNodiElementi follow. The count of collapses is returned.
    EliminaNodiCoincidenti(1e-5);
    RimuoviNodiElementi();
    return c;
}

int MeshPoligono::CheckLatiVincolati(int correggi)
{
    if (segmentiVincolati.count == 0)
        return 0;
    // listaPunti is refilled with the special points and sorted for the PuntoEsiste lookups below.
    listaPunti.Delete();
    for (int i = 0; i < nPuntiNotevoli; ++i)
        listaPunti.AddCheck(puntiNotevoli[i], 0);
    listaPunti.OrdinaPuntiXY(0);
    CostruisciIncidenze();
    int c = 0;
    bool mosso = false;
    for (int n = nNodi() - 1; n >= 0; --n) {
        const NODE v = nodi[static_cast<size_t>(n)];
        // The count covers border nodes (flag 1) without flag 2 that are not special points and
        // lie on a constrained special segment. Without correggi, nothing is moved.
        if (!(v.flag & 1) || (v.flag & 2) || listaPunti.PuntoEsiste(v.punto, 0.0) >= 0)
            continue;
        double d = 0;
        const int s = GetSegmentoNotevole(v.punto, d);
        if (s < 0 || s >= segmentiVincolati.count || !segmentiVincolati[s])
            continue;
        ++c;
        if (!correggi)
            continue;
        const Lista<int> vicini = NodiConnessi(n, 0, 0);
        bool fatto = false;
        // The node is moved onto a connected node with flag 16 on the same segment or a
        // consecutive one. The strict check (1) is tried first, then the lax one (0); a failed try
        // restores the node.
        for (int stretto = 1; stretto >= 0 && !fatto; --stretto)
            for (int i = 0; i < vicini.count && !fatto; ++i) {
                const int m = vicini.items[i];
                if (!(nodi[static_cast<size_t>(m)].flag & 16))
                    continue;
                double dm = 0;
                const int sm = GetSegmentoNotevole(nodi[static_cast<size_t>(m)].punto, dm);
                if (sm < 0 || (sm != s && !segmentiNotevoli[sm].Consecutivi(segmentiNotevoli[s])))
                    continue;
                SetNodo(n, nodi[static_cast<size_t>(m)]);
                if (CheckSpostamentoNodo(n, stretto))
                    fatto = mosso = true;
                else
                    SetNodo(n, v);
            }
    }
    // Only when something moved are the now coinciding nodes merged, with radius 0.0001 * dim.
    if (mosso) {
        EliminaNodiCoincidenti(0.0001);
        RimuoviNodiElementi();
    }
    // Returns the count found, whether or not those nodes were moved.
    return c;
}

int MeshPoligono::CheckElementiRegione() const
{
    // Passes (1) when the check is off or there is no region.
    if (!checkregione || regione == nullptr)
        return 1;
    const int np = regione->Npol();
    std::vector<double> tot(static_cast<size_t>(std::max(np, 1)), 0.0);
    // Each element's area is added to every region polygon from index 1 on that holds its
    // centroid; polygon 0 is not checked.
    for (const ELEM& e : elementi) {
        cPointR g;
        const double a = Pol(&e).Area(&g);
        for (int j = np - 1; j >= 1; --j)
            if ((*regione)[j].Contiene(g, 1))
                tot[static_cast<size_t>(j)] += a;
    }
    // Returns 0 when any such polygon's covered area differs from its own area by more than 1e-5
    // relative; polygons of zero area are skipped.
    for (int j = 1; j < np; ++j) {
        const double A = (*regione)[j].Area();
        if (A != 0.0 && std::fabs((A - tot[static_cast<size_t>(j)]) / A) > 1e-5)
            return 0;
    }
    return 1;
}

int MeshPoligono::RimuoviElementiFuoriRegione()
{
    if (regione == nullptr)
        return nElementi();
    // Elements whose centroid lies outside the region are deleted from the last down, so the
    // indices still to visit do not shift. Adjacency, free nodes and incidences are then updated,
    // and the count of elements left is returned.
    for (int i = nElementi() - 1; i >= 0; --i) {
        cPointR g;
        Pol(i).Area(&g);
        if (!regione->Contiene(g, 0))
            DeleteElemento(i);
    }
    GetAdiacenze(1);
    RimuoviNodiLiberi();
    CostruisciIncidenze();
    return nElementi();
}

int MeshPoligono::CheckElementiSovrapposti()
{
    if (!params.controlloSovrapposizioni)
        return 1;
    const int ne = nElementi();
    std::vector<cPoligono> P(static_cast<size_t>(ne));
    std::vector<cPointR> g(static_cast<size_t>(ne)), lo(static_cast<size_t>(ne)), hi(static_cast<size_t>(ne));
    bool negativa = false, concavo = false, sovrapposti = false;
    for (int i = 0; i < ne; ++i) {
        const size_t u = static_cast<size_t>(i);
        P[u] = Pol(i);
        P[u].EliminaPuntiCoincidenti();
        double a = P[u].Area(&g[u]);
        // Areas under 1e-6 in size count as 0, which is neither negative nor concave.
        if (std::fabs(a) < 1e-6)
            a = 0;
        if (a < 0)
            negativa = true;
        else if (a != 0 && P[u].IsConcavo())
            concavo = true;
        P[u].Dim(&lo[u], &hi[u]);
    }
    if (indicizzato) {
        // Every element whose centroid falls in k's box, found through the centroids sorted by x.
        std::vector<int> ord(static_cast<size_t>(ne));
        for (int i = 0; i < ne; ++i)
            ord[static_cast<size_t>(i)] = i;
        std::sort(ord.begin(), ord.end(), [&](int a, int b) { return g[static_cast<size_t>(a)].x < g[static_cast<size_t>(b)].x; });
        // An overlap is declared when another element's centroid lies inside k's polygon. Only
        // elements of three or more points are tested as k.
        for (int k = 0; k < ne && !sovrapposti; ++k) {
            const size_t u = static_cast<size_t>(k);
            if (P[u].NPoint() < 3)
                continue;
            // The only candidates are centroids, taken in x order, from the left edge of k's box
            // to its right edge; their y is then checked against the box.
            auto it = std::lower_bound(ord.begin(), ord.end(), lo[u].x, [&](int a, double x) { return g[static_cast<size_t>(a)].x < x; });
            for (; it != ord.end() && g[static_cast<size_t>(*it)].x <= hi[u].x; ++it) {
                const size_t h = static_cast<size_t>(*it);
                if (*it == k || g[h].y < lo[u].y || g[h].y > hi[u].y)
                    continue;
                if (P[u].Contiene(g[h], 1)) {
                    sovrapposti = true;
                    break;
                }
            }
        }
    } else {
        for (int k = 0; k < ne && !sovrapposti; ++k) {
            const size_t u = static_cast<size_t>(k);
            if (P[u].NPoint() < 3)
                continue;
            // The plain scan stops checking k once it has met 50 elements whose boxes lie wholly
            // to the right of k's box.
            int aDestra = 0;
            for (int h = 0; h < ne; ++h) {
                if (h == k)
                    continue;
                const size_t v = static_cast<size_t>(h);
                if (hi[v].x < lo[u].x)
                    continue;
                if (lo[v].x > hi[u].x) {
                    if (++aDestra >= 50)
                        break;
                    continue;
                }
                if (hi[v].y >= lo[u].y && lo[v].y <= hi[u].y && P[u].Contiene(g[v], 1)) {
                    sovrapposti = true;
                    break;
                }
            }
        }
    }
    // The three results go to params, and the return is 0 when any of them is set.
    params.areaNegativa = negativa ? 1 : 0;
    params.esitoSovrapposizioni[0] = concavo ? 1 : 0;
    params.esitoSovrapposizioni[1] = sovrapposti ? 1 : 0;
    return negativa || concavo || sovrapposti ? 0 : 1;
}

// ================================================================ clean-up sequence

int MeshPoligono::ManipolaMesh()
{
    // checkarea stays 0 through the sequence and is 1 only for the final CheckArea.
    checkarea = 0;
    // rinumera is forced to 1 for the first ordering of elements and nodes and then given back its
    // value.
    const int rin = params.rinumera;
    params.rinumera = 1;
    RinumeraElementi();
    RiordinaNodi();
    params.rinumera = rin;
    // areaDaRegione stays 0 until the region step.
    params.areaDaRegione = 0;
    // 2. Checks, neighbours and incidences; then the mesh is made to follow the special
    // segments, before any step that relies on elements of at most four nodes.
    CheckArea(1);
    CheckElementiRegione();
    GetAdiacenze(1);
    CostruisciIncidenze();
    GetPuntiNotevoli(0);
    DividiElementi();
    // 3.
    Elimina3Bordo();
    CheckArea(0);
    // 4.
    GetPuntiNotevoli(0);
    SistemaPuntiNotevoli();
    CheckArea(0);
    // 5.
    EliminaNodiCoincidenti(0.4);
    // Each merge of coincident nodes is followed by RimuoviNodiElementi. The radius factor is 0.4
    // here, 0.01 after the quadrilateral and triangle steps, and 0.1 after AggiustaTriangoli.
    RimuoviNodiElementi();
    CheckLatiVincolati(0);
    CheckArea(0);
    // 6.
    CheckPuntiNotevoli(1);
    CheckArea(0);
    // 7.
    SistemaQuadrilateri();
    CheckElementiRegione();
    EliminaNodiCoincidenti(0.01);
    RimuoviNodiElementi();
    CheckPuntiNotevoli(0);
    CheckElementiRegione();
    CheckArea(1);
    // 8.
    if (regione != nullptr) {
        // With a region, elements outside it are removed and areaDaRegione is set.
        CheckElementiRegione();
        RimuoviElementiFuoriRegione();
        params.areaDaRegione = 1;
    }
    // 9.
    CheckArea(1);
    RimuoviTriangoli();
    CheckArea(0);
    CheckIncidenzeElementi(1);
    EliminaNodiCoincidenti(0.01);
    CheckArea(0);
    RimuoviNodiElementi();
    CheckArea(0);
    // 10.
    if (SistemaQuadrilateri()) {
        CheckArea(0);
        EliminaNodiCoincidenti(0.01);
        RimuoviNodiElementi();
    }
    CheckArea(0);
    // 11.
    AggiustaTriangoli();
    CheckArea(0);
    CostruisciIncidenze();
    EliminaNodiCoincidenti(0.1);
    RimuoviNodiElementi();
    CheckArea(0);
    // 12.
    params.controlloSovrapposizioni = 1;
    // From step 12, controlloSovrapposizioni is 1 until after the final check. A failed repair of
    // the special points is only recorded in errPuntiNotevoli; the sequence goes on.
    if (!CheckPuntiNotevoli(1))
        params.errPuntiNotevoli = 1;
    // 13.
    EliminaTriangoli();
    CheckArea(1);
    Smoothing();
    // No five-node or concave element may reach the output.
    if (Sistema5(0) + SistemaConcavi() > 0)
        RimuoviNodiElementi();
    GetAdiacenze(1);
    CostruisciIncidenze();
    CheckLatiVincolati(1);
    // 14.
    RinumeraElementi();
    // The final order is elements by columns, then node renumbering, then adjacency for the new
    // numbers.
    RinumeraNodi();
    GetAdiacenze(1);
    // 15.
    checkarea = 1;
    // The final area check gives the sequence's result, and incidences are dropped before
    // returning.
    const int esito = CheckArea(1);
    params.controlloSovrapposizioni = 0;
    checkarea = 0;
    incidenze.clear();
    return esito;
}
