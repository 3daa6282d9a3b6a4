// MeshPoligono: element quality and repair, special segments, triangle steps.
#include "meshing/U_MeshPoligono.h"

#include "regions/U_Regione.h"

#include <algorithm>
#include <cmath>
#include <limits>

// ================================================================ quality

void MeshPoligono::QualitaElemento(const ELEM* e, QUALITA& q) const
{
    // Fills q from scratch, so a polygon with fewer than three points returns the default values.
    // Otherwise it gathers the side extremes, the angle extremes, one height for each side and,
    // for triangles only, a shape ratio, then takes the worse of two ratios as the overall
    // quality.
    q = QUALITA();
    const cPoligono P = Pol(e);
    const int n = P.NPoint();
    if (n < 3)
        return;
    const cPointR mm = P.LMinMax(&q.latoMin, &q.latoMax);
    q.lMin = mm.x;
    q.lMax = mm.y;
    q.angMax = P.MinMaxAngle(q.angMin, 1, &q.verticeAngMax, &q.verticeAngMin);
    // Ratio of the smallest angle to the largest, 1 for an equilateral triangle; a zero largest
    // angle gives 0 instead of a division.
    q.rapportoAngoli = q.angMax != 0.0 ? q.angMin / q.angMax : 0.0;
    for (int k = 0; k < n; ++k) {
        const cSegmento s = P.Lato(k);
        const double L = s.Norm();
        // Sides shorter than 1e-4 are skipped, so repeated points cannot give a near-zero height
        // that would then decide hMin.
        if (L < 1e-4)
            continue;
        // The measured vertex is the one two places after side k, and the index wraps: with n = 4
        // and k = 3 it is vertex 1.
        const int j = (k + 2) % n;
        const double d = s || P[j];
        if (d < q.hMin) {
            q.hMin = d;
            q.verticeHMin = j;
            // One value can update both extremes, which matters while hMin and hMax still hold
            // their starting values.
            if (d > q.hMax) {
                q.hMax = d;
                q.verticeHMax = j;
            }
        } else if (d > q.hMax) {
            q.hMax = d;
            q.verticeHMax = j;
        }
        if (n == 3) {
            // t is the height of the equilateral triangle on a side of length L, and r compares d
            // with it as a ratio never above 1. With L = 2, t ≈ 1.732, so d = 1 gives r ≈ 0.577,
            // and d ≈ 3.0 gives the same.
            const double t = L * std::sqrt(3.0) / 2.0;
            const double r = d <= t ? d / t : t / d;
            if (r < q.formaTriangolo) {
                q.formaTriangolo = r;
                q.verticeTriangolo = j;
            }
        }
    }
    // The overall quality is the side ratio unless the height ratio is lower. For sides from 1 to
    // 2 (0.5) and heights from 0.3 to 0.9 (0.333) it becomes 0.333 with tipoQualita 1, which makes
    // ModificaElementoTriangolare move the lowest vertex instead of stretching the shortest side.
    q.qualita = q.lMax > 0.0 ? q.lMin / q.lMax : 0.0;
    q.tipoQualita = 0;
    if (q.hMax != 0.0 && q.hMin / q.hMax < q.qualita) {
        q.qualita = q.hMin / q.hMax;
        q.tipoQualita = 1;
    }
}

// ================================================================ repair

int MeshPoligono::SuddividiQuadrilatero(const ELEM* q, int k, int modo, ELEM* out1, ELEM* out2)
{
    const ELEM Q = *q;
    // The diagonal runs from A, the vertex at k, to C: out1 is triangle A B C and out2 is triangle
    // A C D, and both keep the segment tag of the quadrilateral. The function always returns 2.
    const int A = Q.nodi[k % 4], B = Q.nodi[(k + 1) % 4], C = Q.nodi[(k + 2) % 4], D = Q.nodi[(k + 3) % 4];
    *out1 = ELEM();
    *out2 = ELEM();
    out1->segmento = out2->segmento = Q.segmento;
    out1->nodi[0] = A, out1->nodi[1] = B, out1->nodi[2] = C;
    out2->nodi[0] = A, out2->nodi[1] = C, out2->nodi[2] = D;
    out1->nNodi = out1->nNodiIniziali = out2->nNodi = out2->nNodiIniziali = 3;
    const int lato = (k + 1) % 4;
    // In mode 0, when the side indexed (k + 1) % 4 has no neighbour and B–C is at least dim long,
    // a node M at the midpoint of B and C gets flag 1. The parts then become triangle A B M and
    // quadrilateral A M C D, so the long border side is halved.
    if (modo == 0 && Q.adiacenti[lato] == -1) {
        const cPointR pb = nodi[static_cast<size_t>(B)].punto, pc = nodi[static_cast<size_t>(C)].punto;
        if ((pc - pb).Norm() >= dim) {
            const int M = AddNodo((pb + pc) * 0.5, 0);
            nodi[static_cast<size_t>(M)].flag |= 1;
            out1->nodi[2] = M;
            out2->nodi[0] = A, out2->nodi[1] = M, out2->nodi[2] = C, out2->nodi[3] = D;
            out2->nNodi = out2->nNodiIniziali = 4;
        }
    }
    return 2;
}

int MeshPoligono::SistemaQuadrilateri()
{
    // A quadrilateral split in two leaves its first part in its place and the second right
    // after it, looked at next. The indexed form builds the array once instead of inserting:
    // elementi[0, base) are final, elementi[base, i) spent, fatti the final ones since, and the
    // second part takes the slot of the element looked at. A node removal reads the whole
    // mesh: it is put together first.
    const bool differito = indicizzato != 0;
    int c = 0;
    size_t i = 0;
    size_t base = 0;
    std::vector<ELEM> fatti;
    // Drops the spent range [base, i), puts the finished elements in its place and restarts i at
    // the new base. The element that was at i now sits at base, so &elementi[i] taken afterwards
    // still names the element being examined.
    auto ricomponi = [&]() {
        const auto b = elementi.begin() + static_cast<std::ptrdiff_t>(base);
        elementi.erase(b, elementi.begin() + static_cast<std::ptrdiff_t>(i));
        elementi.insert(elementi.begin() + static_cast<std::ptrdiff_t>(base), fatti.begin(), fatti.end());
        base += fatti.size();
        i = base;
        fatti.clear();
    };
    // Keeps the current element as it is: the indexed form copies it to fatti, the plain form
    // already has it in place.
    auto tieni = [&]() {
        if (differito)
            fatti.push_back(elementi[i]);
        ++i;
    };
    while (i < elementi.size()) {
        if (elementi[i].nNodi != 4) {
            tieni();
            continue;
        }
        const cPoligono Q = Pol(static_cast<int>(i));
        if (Q.NPoint() != 4) {
            tieni();
            continue;
        }
        // A concave corner is split first, from the first such vertex, in mode 1, so no midpoint
        // node is added.
        int k = -1, modo = 1;
        for (int v = 0; v < 4 && k < 0; ++v)
            if (Q.ConcavoAt(v))
                k = v;
        if (k < 0) {
            if (params.soloQuadConcavi) {
                tieni();
                continue;
            }
            double a = 0;
            int kMax = -1;
            const double A = Q.MinMaxAngle(a, 1, &kMax);
            // A convex quadrilateral is repaired only when it is badly shaped: its smallest angle
            // is not positive, its largest is over 170 degrees, or largest over smallest is above
            // 3.5. With 150 and 40 degrees the ratio is 3.75, which triggers a split at the widest
            // corner kMax.
            if (!(a <= 0 || A > 170 || A / a > 3.5) || kMax < 0) {
                tieni();
                continue;
            }
            // A corner within 0.001 of 180 degrees is first offered to CancellaNodo; when that
            // returns non-zero the element is kept without a split. The mesh is put together
            // beforehand because the removal reads all of it.
            if (std::fabs(A - 180.0) < 0.001) {
                if (differito)
                    ricomponi();
                if (CancellaNodo(kMax, &elementi[i])) {
                    tieni();
                    continue;
                }
            }
            // Otherwise the split starts at the widest corner in mode 0, which may halve a long
            // border side and leave a quadrilateral as the second part.
            k = kMax;
            modo = 0;
        }
        ELEM o1, o2;
        SuddividiQuadrilatero(&elementi[i], k, modo, &o1, &o2);
        // Indexed form: the first part is final and the second stays in slot i without advancing,
        // so the loop examines it next and can split it again. Plain form: the first part replaces
        // slot i, the second is inserted after it, and i moves onto the second part.
        if (differito) {
            fatti.push_back(o1);
            elementi[i] = o2;
        } else {
            elementi[i] = o1;
            elementi.insert(elementi.begin() + static_cast<std::ptrdiff_t>(i) + 1, o2);
            ++i;
        }
        ++c;
    }
    if (differito)
        ricomponi();
    return c;
}

int MeshPoligono::Sistema5(int conSegmento)
{
    // Splits every element of five or more nodes into a piece P and a remainder r with Suddividi5.
    // The loop reads nElementi() on every turn, so pieces added during the loop are examined too.
    // c counts elements found with five or more nodes, even when nothing was added.
    int c = 0;
    for (int i = 0; i < nElementi(); ++i) {
        ELEM e = elementi[static_cast<size_t>(i)];
        if (e.nNodi < 5)
            continue;
        ++c;
        // With conSegmento set, the element's own special segment, if its tag is in range, is
        // passed to the added pieces and later used to recheck their tags.
        const cSegmento* s = (conSegmento && e.segmento >= 0 && e.segmento < nSegmentiNotevoli)
                                 ? &segmentiNotevoli[e.segmento] : nullptr;
        cPoligono P = Pol(&e);
        cPoligono r = Suddividi5(P, conSegmento ? &e : nullptr, 0, 1);
        if (P.NPoint() == 0 && r.NPoint() == 0)
            continue;
        const int i1 = P.NPoint() ? AggiungiElemento(P, i, 0, s) : -1;
        // The remainder is added, at i + 1 in mode 1, only when the first piece was added.
        const int i2 = (i1 >= 0 && r.NPoint()) ? AggiungiElemento(r, i + 1, 1, s) : -1;
        if (s != nullptr)
            for (int j : {i1, i2}) {
                if (j < 0)
                    continue;
                int nSu = 0;
                const int code = Pol(j).PosToSegmento(*s, nSu);
                // Only a piece for which PosToSegmento answers 1 or 2 takes back the tag of the
                // original element.
                if (code == 1 || code == 2)
                    elementi[static_cast<size_t>(j)].segmento = e.segmento;
            }
    }
    return c;
}

int MeshPoligono::SistemaConcavi()
{
    int c = 0;
    // ne is fixed before the loop, so pieces added here are not revisited. Coincident points are
    // removed before the concavity test. Adjacencies and incidences are rebuilt only when
    // something was split, because later steps read them.
    const int ne = nElementi();
    for (int i = 0; i < ne; ++i) {
        cPoligono P = Pol(i);
        P.EliminaPuntiCoincidenti();
        if (P.NPoint() < 4 || !P.IsConcavo())
            continue;
        cPoligono r = Suddividi5(P, nullptr, 0, 1);
        if (P.NPoint())
            AggiungiElemento(P, i, 0, nullptr);
        if (r.NPoint())
            AggiungiElemento(r, -1, 0, nullptr);
        ++c;
    }
    if (c) {
        GetAdiacenze(1);
        CostruisciIncidenze();
    }
    return c;
}

int MeshPoligono::DividiQuadrilateri()
{
    // Each quadrilateral present at the start becomes four. A centre node o sits at the mean of
    // its points and is appended straight to nodi; one node per side midpoint comes through
    // AddNodo. ne is fixed first, so the new quadrilaterals are not split again. Returns the new
    // element count: 10 elements including 4 quadrilaterals give 22.
    const int ne = nElementi();
    for (int i = 0; i < ne; ++i) {
        if (elementi[static_cast<size_t>(i)].nNodi != 4)
            continue;
        const ELEM e = elementi[static_cast<size_t>(i)];
        cPoligono P = Pol(&e);
        const cPointR O = P.MediaPunti();
        NODE vo;
        vo.punto = O;
        nodi.push_back(vo);
        HashAggiorna(nNodi() - 1);
        const int o = nNodi() - 1;
        int m[4];
        for (int k = 0; k < 4; ++k)
            m[k] = AddNodo(P.PuntoMedioLato(k), 0);
        const int A = e.nodi[0], B = e.nodi[1], C = e.nodi[2], D = e.nodi[3];
        auto quad = [](int a, int b, int cc, int d) {
            ELEM q;
            q.nodi[0] = a, q.nodi[1] = b, q.nodi[2] = cc, q.nodi[3] = d;
            q.nNodi = q.nNodiIniziali = 4;
            return q;
        };
        // The quadrilateral at corner A takes slot i; those at corners B, D and C are appended.
        // Each one is made of an old corner, two midpoints and o.
        elementi[static_cast<size_t>(i)] = quad(A, m[0], o, m[3]);
        elementi.push_back(quad(m[0], B, m[1], o));
        elementi.push_back(quad(m[3], o, m[2], D));
        elementi.push_back(quad(o, m[1], C, m[2]));
    }
    return nElementi();
}

// ================================================================ special segments

int MeshPoligono::CheckSpostamentoNodo(int n, int stretto) const
{
    // Returns 1 only when n is a valid node with an incidence row, lies in the region, and every
    // element around it has non-negative area (positive in strict mode), passes Check and is not
    // concave. Any failure returns 0 at once.
    if (n < 0 || n >= nNodi() || n >= static_cast<int>(incidenze.size()))
        return 0;
    const cPointR p = nodi[static_cast<size_t>(n)].punto;
    if (!PuntoInRegione(p))
        return 0;
    // A boundary node moves only along its side of the outline: elsewhere the mesh would gain
    // or lose area.
    if (n == ultimoSpostato && (flagPrima & 1) && !StessoLato(puntoPrima, p))
        return 0;
    for (int ie : incidenze[static_cast<size_t>(n)]) {
        if (ie >= nElementi())
            continue;
        cPoligono P = Pol(ie);
        P.EliminaPuntiCoincidenti();
        double a = P.Area();
        // Areas below 0.01 in size count as zero. Lax mode accepts them and strict mode rejects
        // them, so with stretto an element of area 0.004 blocks the move.
        if (std::fabs(a) < 0.01)
            a = 0;
        if (stretto ? a <= 0 : a < 0)
            return 0;
        if (!P.Check())
            return 0;
        if (P.NPoint() > 2 && P.IsConcavo())
            return 0;
    }
    return 1;
}

int MeshPoligono::CheckSovrapposizioni(const Lista<int>& l) const
{
    // Each polygon's centroid comes from Area's output argument. The list fails when any polygon
    // with at least three points contains another one's centroid. Every ordered pair is tested, so
    // the cost grows with the square of the list length.
    std::vector<cPoligono> P(static_cast<size_t>(l.count));
    std::vector<cPointR> g(static_cast<size_t>(l.count));
    for (int i = 0; i < l.count; ++i) {
        P[static_cast<size_t>(i)] = Pol(l.items[i]);
        P[static_cast<size_t>(i)].EliminaPuntiCoincidenti();
        P[static_cast<size_t>(i)].Area(&g[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < l.count; ++i)
        for (int j = 0; j < l.count; ++j)
            if (i != j && P[static_cast<size_t>(i)].NPoint() >= 3 && P[static_cast<size_t>(i)].Contiene(g[static_cast<size_t>(j)], 1))
                return 0;
    return 1;
}

Lista<int> MeshPoligono::GetSegNot(cPointR p, Lista<double>* offsets, int* quale, int modo) const
{
    // offsets and quale are reset first, so a p that lies on no special segment yields an empty
    // list and -1.
    Lista<int> r;
    if (offsets != nullptr)
        offsets->Delete();
    if (quale != nullptr)
        *quale = -1;
    const int n = nSegmentiNotevoli;
    // Segments are visited in pairs from both ends toward the middle: with n = 4 the order is 0,
    // 3, 1, 2.
    for (int k = 0; k < (n + 1) / 2; ++k)
        for (int j : {k, n - 1 - k}) {
            double off = 0;
            if (!segmentiNotevoli[j].InSegmento(p, &off, 1.0))
                continue;
            // Mode 2 keeps only the segments whose offset is below 1e-6, and records no offsets.
            if (modo == 2) {
                if (std::fabs(off) < 1e-6)
                    r.Add(j);
                continue;
            }
            r.Add(j);
            if (offsets != nullptr)
                offsets->Add(off);
            // An offset below 1e-6 counts as lying on the segment, and quale takes that index.
            // Mode 0 returns at once with that segment as the last entry; other modes keep
            // collecting, so quale ends at the last such segment.
            if (std::fabs(off) < 1e-6) {
                if (quale != nullptr)
                    *quale = j;
                if (modo == 0)
                    return r;
            }
        }
    return r;
}

int MeshPoligono::GetSegmentoNotevole(cPointR p, double& dist) const
{
    // Picks the segment with the smallest absolute offset among those GetSegNot returns in mode 0.
    // With none it returns -1 and dist stays 1e20.
    dist = 1e20;
    Lista<double> off;
    const Lista<int> l = GetSegNot(p, &off, nullptr, 0);
    int r = -1;
    for (int i = 0; i < l.count && i < off.count; ++i)
        if (std::fabs(off.items[i]) < dist) {
            dist = std::fabs(off.items[i]);
            r = l.items[i];
        }
    return r;
}

int MeshPoligono::SpostaNodoToNodo(int a, int b, int elimina)
{
    // Merges node a into node b in the elements incident to a and returns how many elements
    // changed. Invalid or equal indices return 0 with nothing touched. Incidences are rebuilt
    // first when their row count differs from the node count.
    if (a < 0 || b < 0 || a >= nNodi() || b >= nNodi() || a == b)
        return 0;
    if (static_cast<int>(incidenze.size()) != nNodi())
        CostruisciIncidenze();
    // The row is copied because a's row is cleared below, while it is still needed to update b's
    // row.
    const std::vector<int> riga = incidenze[static_cast<size_t>(a)];
    int c = 0;
    for (int ie : riga) {
        if (ie >= nElementi())
            continue;
        ELEM& e = elementi[static_cast<size_t>(ie)];
        int pa = -1, pb = -1;
        for (int k = 0; k < e.nNodi; ++k) {
            if (e.nodi[k] == a && pa < 0)
                pa = k;
            else if (e.nodi[k] == b && pb < 0)
                pb = k;
        }
        if (pa < 0)
            continue;
        ++c;
        e.nodi[pa] = b;
        // If b already sat next to a in the element, the element would now list b twice in a row,
        // so the other copy is dropped. d equal to nNodi - 1 covers the wrap, such as positions 0
        // and 3 of a quadrilateral.
        if (pb >= 0) {
            const int d = std::abs(pa - pb);
            if (d == 1 || d == e.nNodi - 1)
                TogliNodoElemento(e, pb);
        }
    }
    // b takes a's elements without duplicates, and also a's flag bits 1 to 16, so a boundary or
    // segment mark is not lost.
    auto& rb = incidenze[static_cast<size_t>(b)];
    for (int ie : riga)
        if (std::find(rb.begin(), rb.end(), ie) == rb.end())
            rb.push_back(ie);
    incidenze[static_cast<size_t>(a)].clear();
    (void)elimina;   // the row is deleted with the node (EliminaNodo)
    nodi[static_cast<size_t>(b)].flag |= nodi[static_cast<size_t>(a)].flag & (1 | 2 | 4 | 8 | 16);
    return c;
}

int MeshPoligono::SpostaNodo(const cSegmento& seg, int n, int s, cPointR Q, int s0, double d)
{
    // When the node belongs to another segment s0, C is the common point of seg and that segment.
    // Unless Q && C holds, a Q in the same direction from C as the node is refused, and a Q within
    // 2% of dim from C is snapped to C.
    if (s0 != s && s0 >= 0 && s0 < nSegmentiNotevoli) {
        const cPointR C = seg.PuntoComune(segmentiNotevoli[s0]);
        if (!(Q && C)) {
            const cPointR u = (Q - C).Vers(), v = (nodi[static_cast<size_t>(n)].punto - C).Vers();
            if (std::fabs(u * v - 1.0) < 0.01)
                return 0;
            if ((Q - C).Norm() < 0.02 * dim)
                Q = C;
        }
    }
    double dm = 0;
    int m = -1;
    // NodoEsiste reports whether a node already sits at Q (hit), plus the nearest node m and its
    // distance dm. salva keeps n so that any failed check can restore it.
    const int hit = NodoEsiste(Q, &dm, &m);
    const NODE salva = nodi[static_cast<size_t>(n)];
    if (hit < 0) {
        // With no node at Q, n moves only along its own segment and only if that segment is not
        // constrained. A different node within d of Q counts as success without a move, so the
        // caller's count still rises.
        const bool vincolato = segmentiVincolati.count > 0 && s < segmentiVincolati.count && segmentiVincolati[s];
        if (s0 != s || vincolato)
            return 0;
        if (m != n && m >= 0 && dm <= d)
            return 1;
        // Flag 16 marks the node as placed on a special segment. The move is undone when
        // CheckSpostamentoNodo finds a bad element around n.
        SpostaPunto(n, Q);
        nodi[static_cast<size_t>(n)].flag |= 16;
        if (!CheckSpostamentoNodo(n, 0)) {
            SetNodo(n, salva);
            return 0;
        }
        return 1;
    }
    m = hit;
    // A node already at Q is a merge target only if it differs from n and carries flag 16.
    if (m == n || !(nodi[static_cast<size_t>(m)].flag & 16))
        return 0;
    double dk = 0;
    const int k = GetSegmentoNotevole(nodi[static_cast<size_t>(m)].punto, dk);
    // If the target lies on another segment k, that segment must be consecutive with seg, and the
    // test on their common point and the target's point must hold.
    if (k >= 0 && k != s) {
        if (!segmentiNotevoli[k].Consecutivi(seg))
            return 0;
        if (!(segmentiNotevoli[k].PuntoComune(seg) && nodi[static_cast<size_t>(m)].punto))
            return 0;
    }
    // A node with flag 1 merges only into another node with flag 1.
    if ((salva.flag & 1) && !(nodi[static_cast<size_t>(m)].flag & 1))
        return 0;
    // n first takes m's data, so the check sees the elements in their merged shape. Only after the
    // check passes are n's elements rewired to m.
    SetNodo(n, nodi[static_cast<size_t>(m)]);
    if (!CheckSpostamentoNodo(n, 0)) {
        SetNodo(n, salva);
        return 0;
    }
    SpostaNodoToNodo(n, m, 0);
    return 1;
}

int MeshPoligono::SpostaNodiSuSegmenti()
{
    // Tests every special segment against every node of non-zero type. A node is considered when
    // InSegmento accepts it within 2% of dim and its distance from the line is above 1e-5 and
    // below tolSpostamento. Nodes already on the line, and nodes too far from it, are left alone.
    ListaNodiOrdinata(1e-8);
    int c = 0;
    for (int s = 0; s < nSegmentiNotevoli; ++s) {
        const cSegmento& seg = segmentiNotevoli[s];
        for (int n = 0; n < nNodi(); ++n) {
            const int tipo = TipoNodo(n);
            if (tipo == 0)
                continue;
            const cPointR p = nodi[static_cast<size_t>(n)].punto;
            if (!seg.InSegmento(p, nullptr, 0.02 * dim))
                continue;
            const double off = std::fabs(seg || p);
            if (!(off > 1e-5 && off < params.tolSpostamento))
                continue;
            // Nodes at a point of listaPunti stay where they are.
            bool chiave = false;
            for (int i = 0; i < listaPunti.count && !chiave; ++i)
                chiave = listaPunti[i] == p;
            if (chiave)
                continue;
            int s0 = s;
            if (tipo == 2) {
                double d0 = 0;
                s0 = GetSegmentoNotevole(p, d0);
                // A boundary node on no special segment is not pulled.
                if (s0 < 0)
                    continue;
                // A type 2 node whose nearest segment is a different one is pulled onto seg only
                // when the two segments are consecutive.
                if (s0 != s && !segmentiNotevoli[s0].Consecutivi(seg))
                    continue;
            }
            // The target is the projection of p onto seg, taken with ProiettaDir when
            // proiezioneAssiale is set. The return adds up the SpostaNodo results.
            const cPointR Q = params.proiezioneAssiale ? seg.ProiettaDir(p) : seg.Proiezione(p);
            c += SpostaNodo(seg, n, s, Q, s0, params.tolVicino);
        }
    }
    return c;
}

int MeshPoligono::SpostaNodo(const cPoligono& pezzo, int s, ELEM* e)
{
    // Moves onto seg the vertices of a cut piece that lie more than 1e-4 off it, either by sliding
    // the matching node or by merging it into a node at or near the projection. The return counts
    // successes and subtracts one for each vertex with no matching node in e, so it can be
    // negative.
    const cSegmento& seg = segmentiNotevoli[s];
    const bool vincolato = segmentiVincolati.count > 0 && s < segmentiVincolati.count && segmentiVincolati[s];
    int c = 0;
    for (int v = 0; v < pezzo.NPoint(); ++v) {
        const cPointR p = pezzo[v];
        if (std::fabs(seg || p) <= 1e-4)
            continue;
        int pos = -1;
        const int n = IndexNodo(e, p, pos);
        if (n < 0) {
            --c;
            continue;
        }
        const int f = nodi[static_cast<size_t>(n)].flag;
        // Nodes with any of flags 1, 2, 4 or 8 are fixed. A node already on another segment (flag
        // 16) moves only if that segment is aligned and consecutive with seg.
        if (f & (1 | 2 | 4 | 8))
            continue;
        if (f & 16) {
            double dk = 0;
            const int k = GetSegmentoNotevole(p, dk);
            if (k >= 0 && k != s && !segmentiNotevoli[k].AllineatiConsecutivi(seg))
                continue;
        }
        const cPointR Q = params.proiezioneAssiale ? seg.ProiettaDir(p) : seg.Proiezione(p);
        double dm = 0;
        int m = -1;
        const int hit = NodoEsiste(Q, &dm, &m);
        const NODE salva = nodi[static_cast<size_t>(n)];
        bool unisci = false;
        // Merge when a different node sits exactly at Q, or when the nearest node is within
        // tolNodo and is already on a segment. Otherwise slide n, unless seg is constrained or n
        // itself is at Q.
        if (hit >= 0 && hit != n) {
            m = hit;
            unisci = true;
        } else if (m >= 0 && m != n && dm < params.tolNodo && (nodi[static_cast<size_t>(m)].flag & 16)) {
            unisci = true;
        }
        if (unisci) {
            SetNodo(n, nodi[static_cast<size_t>(m)]);
        } else {
            if (vincolato || hit == n)
                continue;
            SpostaPunto(n, Q);
            nodi[static_cast<size_t>(n)].flag |= 16;
        }
        if (!CheckSpostamentoNodo(n, 0)) {
            SetNodo(n, salva);
            continue;
        }
        // A merge is also refused if any element connected to the two nodes would then contain
        // another element's centroid.
        if (unisci) {
            Lista<int> due;
            due.Add(n);
            due.Add(m);
            if (!CheckSovrapposizioni(ElementiConnessi(due))) {
                SetNodo(n, salva);
                continue;
            }
            SpostaNodoToNodo(n, m, 0);
        }
        ++c;
    }
    return c;
}

int MeshPoligono::DividiElementi()
{
    // Runs the cutting steps in order: split elements of five or more nodes, optionally pull
    // nearby nodes onto special segments, split concave elements, then cut each element crossed by
    // a special segment. Adjacencies and incidences are rebuilt after each step that changed
    // elements.
    CheckArea(1);
    if (Sistema5(0)) {
        GetAdiacenze(1);
        CostruisciIncidenze();
    }
    CheckArea(1);
    if (params.nodiSuSegmenti) {
        CostruisciIncidenze();
        const int mossi = SpostaNodiSuSegmenti();
        CheckArea(1);
        if (mossi) {
            EliminaNodiCoincidenti(0.01);
            RimuoviNodiElementi();
            CheckArea(0);
        }
    }
    SistemaConcavi();
    // Pass 0, run only with spostaPrimaDiTagliare, moves the nodes of thin slivers onto the
    // segment instead of cutting; pass 1 cuts. Incidences are rebuilt before each pass because
    // pass 0 moves nodes.
    for (int pass = params.spostaPrimaDiTagliare ? 0 : 1; pass <= 1; ++pass) {
        CostruisciIncidenze();
        for (int s = 0; s < nSegmentiNotevoli; ++s) {
            const cSegmento& seg = segmentiNotevoli[s];
            for (int i = 0; i < nElementi(); ++i) {
                cPoligono P = Pol(i);
                if (P.NPoint() < 3)
                    continue;
                const double A = P.Area();
                const int c = P.PossibileIntersezione(seg);
                // Answer 2 tags the element with the segment if it had no tag, and sets flag 16 on
                // its nodes for which seg > point holds, without cutting. Only answer 1 leads to a
                // cut.
                if (c == 2) {
                    ELEM& e = elementi[static_cast<size_t>(i)];
                    if (e.segmento == -1)
                        e.segmento = s;
                    for (int k = 0; k < e.nNodi; ++k)
                        if (seg > nodi[static_cast<size_t>(e.nodi[k])].punto)
                            nodi[static_cast<size_t>(e.nodi[k])].flag |= 16;
                    continue;
                }
                if (c != 1)
                    continue;
                cPoligono P2;
                cPoligono P1 = P.Taglia(seg.P1, seg.P2, P2);
                const double a1 = P1.Area(), a2 = P2.Area();
                if (!(a1 >= 0 && a2 >= 0))
                    continue;
                bool taglia = false;
                // A cut that leaves a piece with area below 0.001 is made only in pass 1, and only
                // when P1 has positive area and a point count different from P's.
                if (std::fabs(a1) < 0.001 || std::fabs(a2) < 0.001) {
                    taglia = pass == 1 && a1 > 0 && P1.NPoint() != P.NPoint();
                } else if (pass == 0) {
                    // With rapportoArea 0.2, A = 10 and a1 = 1.5, a1 / A = 0.15, so P1's
                    // off-segment vertices are moved onto the segment instead of the element being
                    // cut.
                    if (A > 0 && a1 / A < params.rapportoArea)
                        SpostaNodo(P1, s, &elementi[static_cast<size_t>(i)]);
                    if (A > 0 && a2 / A < params.rapportoArea)
                        SpostaNodo(P2, s, &elementi[static_cast<size_t>(i)]);
                } else {
                    taglia = true;
                }
                if (!taglia)
                    continue;
                cPoligono R1, R2;
                // Pieces with more than four points are split once more, giving up to four parts.
                const bool grande1 = P1.NPoint() > 4, grande2 = P2.NPoint() > 4;
                if (grande1)
                    R1 = Suddividi5(P1, nullptr, 0, 1);
                if (grande2)
                    R2 = Suddividi5(P2, nullptr, 0, 1);
                int pos = i;
                bool memorizzato = false;
                // The first part added takes mode 0 at position i; each later part takes mode 1 at
                // the slot after the previous one, and every part is tagged with s. nElementi() is
                // read again on each turn, so the parts are still checked against this and the
                // following segments.
                for (cPoligono* q : {&P1, &R1, &P2, &R2}) {
                    if (q->NPoint() == 0)
                        continue;
                    const int j = AggiungiElemento(*q, pos, memorizzato ? 1 : 0, &seg);
                    if (j < 0)
                        continue;
                    elementi[static_cast<size_t>(j)].segmento = s;
                    memorizzato = true;
                    pos = j + 1;
                }
            }
        }
        CheckArea(1);
    }
    GetAdiacenze(0);
    CostruisciIncidenze();
    if (Sistema5(1)) {
        GetAdiacenze(1);
        CostruisciIncidenze();
        CheckArea(1);
    }
    return nElementi();
}

// ================================================================ triangles

int MeshPoligono::AccorpaTriangoli(int t)
{
    // Tries each side k of triangle t whose neighbour m is also a triangle and which does not lie
    // on a special segment. After points on sides are dropped, the union must have 4 or 5 points
    // and pass the same angle test as quadrilateral repair. On success t holds the union, m is
    // emptied to nNodi 0 and returned for deletion; -1 means no merge.
    const ELEM et = elementi[static_cast<size_t>(t)];
    const cPoligono T = Pol(&et);
    for (int k = 0; k < 3; ++k) {
        const int m = et.adiacenti[k];
        if (m < 0 || m >= nElementi() || elementi[static_cast<size_t>(m)].nNodi != 3)
            continue;
        if (EsisteSegmento(LatoE(&et, k)) >= 0)
            continue;
        const ELEM em = elementi[static_cast<size_t>(m)];
        const cPoligono M = Pol(&em);
        cPoligono U = T.SommaAdiacenti(M);
        U.EliminaPuntiLati();
        if (U.NPoint() <= 3 || U.NPoint() > 5)
            continue;
        double a = 0;
        const double A = U.MinMaxAngle(a, 1);
        if (A > 170 || a <= 0 || A / a > 3.5)
            continue;
        // Each distinct segment tag of the pair is checked. It must be a valid index, so an
        // untagged triangle is never merged here. Both triangles must also give the same
        // PosToSegmento answer for it, which keeps the union on one side.
        std::vector<const ELEM*> prove = {&et};
        if (et.segmento != em.segmento)
            prove.push_back(&em);
        bool ok = true;
        int ultimo = -1;
        for (const ELEM* pe : prove) {
            const int s = pe->segmento;
            if (s < 0 || s >= nSegmentiNotevoli) {
                ok = false;
                break;
            }
            int n1 = 0, n2 = 0;
            if (T.PosToSegmento(segmentiNotevoli[s], n1) != M.PosToSegmento(segmentiNotevoli[s], n2)) {
                ok = false;
                break;
            }
            ultimo = s;
        }
        if (!ok)
            continue;
        if (AggiungiElemento(U, t, 0, ultimo >= 0 ? &segmentiNotevoli[ultimo] : nullptr) < 0)
            continue;
        elementi[static_cast<size_t>(t)].segmento = ultimo;
        elementi[static_cast<size_t>(m)].nNodi = 0;
        return m;
    }
    return -1;
}

int MeshPoligono::RimuoviTriangoli()
{
    // Merges only triangles that have exactly two triangle neighbours and not two open sides.
    // Emptied elements are deduplicated and deleted from the highest index down, so lower indices
    // stay valid during the deletions. Returns the number of deleted elements.
    if (!params.accorpaTriangoli)
        return 0;
    std::vector<int> via;
    for (int t = 0; t < nElementi(); ++t) {
        const ELEM& e = elementi[static_cast<size_t>(t)];
        if (e.nNodi != 3)
            continue;
        int c3 = 0, c0 = 0;
        for (int k = 0; k < 3; ++k) {
            const int a = e.adiacenti[k];
            if (a < 0)
                ++c0;
            else if (elementi[static_cast<size_t>(a)].nNodi == 3)
                ++c3;
        }
        if (c3 == 2 && c0 != 2) {
            const int m = AccorpaTriangoli(t);
            if (m >= 0)
                via.push_back(m);
        }
    }
    std::sort(via.begin(), via.end());
    via.erase(std::unique(via.begin(), via.end()), via.end());
    for (auto it = via.rbegin(); it != via.rend(); ++it)
        DeleteElemento(*it);
    return static_cast<int>(via.size());
}

int MeshPoligono::EliminaTriangoli()
{
    // For each triangle with an angle ratio of at most 0.3, takes the neighbour across the side
    // after the triangle's worst-shaped vertex. The pair is merged into a better quadrilateral, or
    // re-cut in two when that raises their quality; c counts the changes.
    int c = 0;
    // Indexed: a merged element leaves the array at the end (see UnioniDifferite).
    const bool differite = indicizzato != 0;
    if (differite)
        UnioniDifferite(true);
    bool salta = false;
    for (int t = 0; t < nElementi(); ++t) {
        if (differite && !Vivo(t, salta))
            continue;
        if (elementi[static_cast<size_t>(t)].nNodi != 3)
            continue;
        QUALITA Qt;
        QualitaElemento(&elementi[static_cast<size_t>(t)], Qt);
        if (Qt.rapportoAngoli > 0.3 || Qt.verticeTriangolo < 0)
            continue;
        const int k = (Qt.verticeTriangolo + 1) % 3;
        const int n = elementi[static_cast<size_t>(t)].adiacenti[k];
        if (n < 0 || n >= nElementi())
            continue;
        if (differite)
            RisolviAdiacenti(n);
        // A side that lies on a special segment is never removed.
        if (EsisteSegmento(LatoE(&elementi[static_cast<size_t>(t)], k)) >= 0)
            continue;
        ELEM U;
        if (!SommaEle(t, n, U))
            continue;
        QUALITA Qn;
        QualitaElemento(&elementi[static_cast<size_t>(n)], Qn);
        const Lista<int> cand = GetListaIncidenze(&elementi[static_cast<size_t>(t)], &elementi[static_cast<size_t>(n)]);
        cPoligono P = Pol(&U);
        bool ricuci = true;
        if (P.NPoint() == 4) {
            if (P.IsConcavo())
                continue;
            const ELEM E = CostruisciElemento(P, cand);
            if (E.nNodi == 4) {
                QUALITA Qe;
                QualitaElemento(&E, Qe);
                // A merge that leaves a nearly straight corner would make a quadrilateral the
                // repair of quadrilaterals calls bad, and no repair follows: the pair is re-cut.
                if (Qe.angMax <= 170 &&
                    Qe.rapportoAngoli > 0.5 * (Qt.rapportoAngoli + Qn.rapportoAngoli)) {
                    // With Qt 0.2 and Qn 0.5 the quadrilateral must exceed 0.35. The merged
                    // element keeps the lower index and the higher one goes, so positions below it
                    // stay the same.
                    const int lo = std::min(t, n), hi = std::max(t, n);
                    std::vector<int> vicini;
                    for (const int x : {t, n})
                        for (int k2 = 0; k2 < elementi[static_cast<size_t>(x)].nNodi; ++k2)
                            vicini.push_back(elementi[static_cast<size_t>(x)].adiacenti[k2]);
                    elementi[static_cast<size_t>(lo)] = E;
                    if (differite) {
                        UnioneDifferita(lo, hi, vicini);
                        // The plain loop steps over the element that took hi's place.
                        salta = hi == t;
                    } else {
                        DeleteElemento(hi);
                        GetAdiacenze(0);
                    }
                    ++c;
                    ricuci = false;
                }
            }
        }
        if (!ricuci)
            continue;
        // The re-cut splits the union in two with Suddividi5 in mode 1; cand is used when both
        // parts are built back into elements.
        cPoligono R = Suddividi5(P, nullptr, 1, 1);
        if (P.NPoint() == 0 || R.NPoint() == 0)
            continue;
        const ELEM A = CostruisciElemento(P, cand), B = CostruisciElemento(R, cand);
        // Both parts must be elements of existing nodes with at most four of them.
        if (A.nNodi < 3 || B.nNodi < 3 || A.nNodi > 4 || B.nNodi > 4)
            continue;
        QUALITA Qa, Qb;
        QualitaElemento(&A, Qa);
        QualitaElemento(&B, Qb);
        // Accepted when it lifts a triangle below 0.2 so that both parts exceed 0.2, or when the
        // sum of ratios does not drop. Qt 0.15 and Qn 0.6 against 0.25 and 0.3 pass on the first
        // clause, even though the sum falls from 0.75 to 0.55.
        if ((Qt.rapportoAngoli < 0.2 && Qa.rapportoAngoli > 0.2 && Qb.rapportoAngoli > 0.2) ||
            Qt.rapportoAngoli + Qn.rapportoAngoli <= Qa.rapportoAngoli + Qb.rapportoAngoli) {
            // vicini lists the pair and their neighbours, so that the indexed form recomputes only
            // those adjacencies once -1 entries are removed.
            std::vector<int> vicini{t, n};
            for (const int x : {t, n}) {
                const ELEM& ex = elementi[static_cast<size_t>(x)];
                vicini.insert(vicini.end(), ex.adiacenti, ex.adiacenti + ex.nNodi);
            }
            elementi[static_cast<size_t>(t)] = A;
            elementi[static_cast<size_t>(n)] = B;
            if (differite) {
                // The node-to-element rows are built again at the end.
                vicini.erase(std::remove(vicini.begin(), vicini.end(), -1), vicini.end());
                AdiacenzeLocali(vicini);
            } else {
                GetAdiacenze(0);
                CostruisciIncidenze();
            }
            ++c;
        }
    }
    if (differite)
        UnioniDifferite(false);
    return c;
}

int MeshPoligono::VerificaQualitaElementi(int n, std::vector<double>& q, double& delta)
{
    // Judges a move of node n that has already been made. The node must pass the strict check, and
    // no connected element may contain another one's centroid. Each incident element's new quality
    // then replaces its entry in q, and delta sums the changes. The move is rejected if a worsened
    // element fell below 0.3 or more elements got worse than better; q and delta are then
    // restored, while the caller restores the node.
    delta = 0;
    if (n < 0 || n >= static_cast<int>(incidenze.size()))
        return 0;
    const std::vector<int>& riga = incidenze[static_cast<size_t>(n)];
    // A node with no elements passes at once.
    if (riga.empty())
        return 1;
    for (int e : riga)
        if (e >= nElementi() || e >= static_cast<int>(q.size()))
            return 0;
    if (!CheckSpostamentoNodo(n, 1))
        return 0;
    Lista<int> uno;
    uno.Add(n);
    if (!CheckSovrapposizioni(ElementiConnessi(uno)))
        return 0;
    std::vector<double> vecchi;
    int peggio = 0, meglio = 0;
    bool rifiuta = false;
    for (int e : riga) {
        QUALITA Q;
        QualitaElemento(&elementi[static_cast<size_t>(e)], Q);
        const double vecchio = q[static_cast<size_t>(e)];
        vecchi.push_back(vecchio);
        if (vecchio > Q.qualita) {
            ++peggio;
            if (Q.qualita < 0.3)
                rifiuta = true;
        } else if (vecchio < Q.qualita) {
            ++meglio;
        }
        delta += Q.qualita - vecchio;
        q[static_cast<size_t>(e)] = Q.qualita;
    }
    if (rifiuta || meglio < peggio) {
        for (size_t i = 0; i < riga.size(); ++i)
            q[static_cast<size_t>(riga[i])] = vecchi[i];
        delta = 0;
        return 0;
    }
    return 1;
}

int MeshPoligono::ModificaElementoTriangolare(int t, std::vector<double>& q)
{
    const ELEM e = elementi[static_cast<size_t>(t)];
    int tipi[5];
    // tipi holds one code per node from NodiSpostabiliEle: 0 or -1 blocks the node, 1 lets it move
    // in any direction, 2 only along its special segment. Nothing is done if no node may move.
    if (NodiSpostabiliEle(&e, tipi) == 0)
        return 0;
    QUALITA Q;
    QualitaElemento(&e, Q);
    auto segmentoDi = [&](int n, cPointR& w) {
        int quale = -1;
        GetSegNot(nodi[static_cast<size_t>(n)].punto, nullptr, &quale, 0);
        if (quale < 0)
            return false;
        w = segmentiNotevoli[quale].Vers();
        return true;
    };
    double delta = 0;
    // A triangle limited by its heights pushes its lowest vertex along the normal of the opposite
    // side. A segment node instead uses the segment direction, turned to agree with that normal,
    // and is refused when that direction is nearly perpendicular to the normal.
    if (Q.tipoQualita == 1) {
        const int v = Q.verticeHMin;
        if (v < 0 || tipi[v] == 0 || tipi[v] == -1)
            return 0;
        const int n = e.nodi[v];
        const cSegmento opp(nodi[static_cast<size_t>(e.nodi[(v + 1) % 3])].punto, nodi[static_cast<size_t>(e.nodi[(v + 2) % 3])].punto);
        const cPointR normale = opp.Ortho() * -1.0;
        cPointR dir = normale;
        if (tipi[v] == 2) {
            cPointR w;
            if (!segmentoDi(n, w) || std::fabs(w * dir) < 0.01)
                return 0;
            dir = (w * normale) > 0 ? w : w * -1.0;
        }
        const NODE salva = nodi[static_cast<size_t>(n)];
        // Six tries with shrinking steps, each measured from the saved point: with hMax 1 and hMin
        // 0.2 the moves are 0.6, 0.5, 0.4, 0.3, 0.2 and 0.1. The first move
        // VerificaQualitaElementi accepts stays; if none is accepted, the node is restored.
        for (int m = 0; m <= 5; ++m) {
            SpostaPunto(n, salva.punto + dir * ((0.8 - 0.1 * m) * Q.hMax - Q.hMin));
            if (VerificaQualitaElementi(n, q, delta))
                return 1;
        }
        SetNodo(n, salva);
        return 0;
    }
    // Otherwise the shortest side, from vertex latoMin to the next one, is lengthened by moving
    // one end away from the other. It gives 0 when both ends are fixed or both lie on segments.
    if (Q.latoMin < 0)
        return 0;
    const int ia = Q.latoMin, ib = (Q.latoMin + 1) % 3;
    const int a = e.nodi[ia], b = e.nodi[ib];
    if ((tipi[ia] == 0 && tipi[ib] == 0) || (tipi[ia] == 2 && tipi[ib] == 2))
        return 0;
    cPointR dir = (nodi[static_cast<size_t>(b)].punto - nodi[static_cast<size_t>(a)].punto).Vers();
    int n = -1;
    double scala = 1.0;
    // A free end moves along the side direction, away from the other end. When neither end is
    // free, an end on a segment moves along its segment.
    if (tipi[ia] == 1) {
        n = a;
        dir = dir * -1.0;
    } else if (tipi[ib] == 1) {
        n = b;
    } else {
        cPointR w;
        if (tipi[ia] == 2 && segmentoDi(a, w))
            n = a;
        else if (tipi[ib] == 2 && segmentoDi(b, w))
            n = b;
        if (n < 0)
            return 0;
        dir = w;
        const int altro = n == a ? b : a;
        const cPointR p0 = nodi[static_cast<size_t>(n)].punto;
        // For a segment node, a unit step along w changes the side length from lMin to L; if the
        // side would get shorter, w is flipped. scala divides by that change, so a change of 0.5
        // doubles the step and the side grows by roughly the wanted amount.
        double L = (p0 + dir - nodi[static_cast<size_t>(altro)].punto).Norm();
        if (L < Q.lMin) {
            dir = dir * -1.0;
            L = (p0 + dir - nodi[static_cast<size_t>(altro)].punto).Norm();
        }
        const double dl = std::fabs(L - Q.lMin);
        scala = dl > 0 ? 1.0 / dl : 1.0;
    }
    const NODE salva = nodi[static_cast<size_t>(n)];
    // Aims at 0.6, 0.5 and just under 0.4 of lMax; with lMax 1 and lMin 0.2 a free node moves 0.4,
    // 0.3 and just under 0.2.
    for (double f : {0.6, 0.5, std::nextafter(0.4, 0.0)}) {
        SpostaPunto(n, salva.punto + dir * ((f * Q.lMax - Q.lMin) * scala));
        if (VerificaQualitaElementi(n, q, delta))
            return 1;
    }
    SetNodo(n, salva);
    return 0;
}

int MeshPoligono::AggiustaTriangoli()
{
    // Incidences are rebuilt first because the checks read them. q holds each element's quality by
    // index and is updated by accepted moves, so later triangles are judged against current
    // values. Only triangles at quality 0.6 or below are tried, and none at all when no element is
    // below 0.6. Returns the number of accepted moves.
    CostruisciIncidenze();
    std::vector<double> q(elementi.size());
    int bassi = 0;
    for (size_t i = 0; i < elementi.size(); ++i) {
        QUALITA Q;
        QualitaElemento(&elementi[i], Q);
        q[i] = Q.qualita;
        if (Q.qualita < 0.6)
            ++bassi;
    }
    int c = 0;
    if (bassi)
        for (int i = 0; i < nElementi(); ++i)
            if (elementi[static_cast<size_t>(i)].nNodi == 3 && q[static_cast<size_t>(i)] <= 0.6)
                c += ModificaElementoTriangolare(i, q);
    return c;
}
