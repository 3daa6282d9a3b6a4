// Boundary discretisation: input tables, chains, graded boundary nodes inside the enclosing
// triangle, and the erasing of the elements outside the domain.

#include "meshing/U_EasyMesh.h"

#include <algorithm>
#include <cmath>

namespace {
// Euclidean distance between two nodes.
double Dist(const NODE& a, const NODE& b) { return std::hypot(b.x - a.x, b.y - a.y); }
} // namespace

int EasyMesh::PuntoEsiste(cPointR p, int n) const
{
    // Scans the first n input points from both ends at once in (n + 1) / 2 steps and returns the
    // first within 1e-4. For n = 5 it checks 0 and 4, then 1 and 3, then 2 twice; n = 0 gives -1.
    const int passi = (n + 1) / 2;
    for (int i = 0; i < passi; ++i) {
        const NODE& a = point[static_cast<size_t>(i)];
        if (std::hypot(a.x - p.x, a.y - p.y) < 1e-4)
            return i;
        const NODE& b = point[static_cast<size_t>(n - 1 - i)];
        if (std::hypot(b.x - p.x, b.y - p.y) < 1e-4)
            return n - 1 - i;
    }
    return -1;
}

int EasyMesh::SegmentoEsiste(int a, int b, int n) const
{
    // A segment matches in either direction; the scan also stops at the end of the table.
    for (int s = 0; s < n && s < static_cast<int>(segment.size()); ++s)
        if (segment[static_cast<size_t>(s)].Esiste(a, b))
            return 1;
    return 0;
}

void EasyMesh::CostruisciDati()
{
    // There is room for every ring point, every fixed point and two points per extra segment, and
    // for one segment per ring point, fixed point and extra segment, plus one slot for the end
    // marker that CaricaModello reads.
    int nPunti = nFissi_ + 2 * nExtra_;
    int nSeg = nFissi_ + nExtra_;
    for (int r = 0; r < nRing_; ++r) {
        nPunti += ringN_[r];
        nSeg += ringN_[r];
    }
    point.assign(static_cast<size_t>(nPunti), NODE{});
    segment.assign(static_cast<size_t>(nSeg + 1), SEGMENT{});
    chain.assign(static_cast<size_t>(nSeg + 1), CHAIN{});
    for (NODE& p : point)
        p.SetParent(this);
    // Every slot starts with n0 = 0 (the record default is -1); only the slot after the last
    // segment is set back to -1 below.
    for (SEGMENT& s : segment) {
        s.SetParent(this);
        s.n0 = 0;
    }
    for (CHAIN& c : chain)
        c.SetParent(this);

    NpIn = 0;
    for (int r = 0; r < nRing_; ++r) {
        for (int j = 0; j < ringN_[r]; ++j) {
            const cPointR p = ring_[r][j];
            // The spacing is scaled by this try's multiplier.
            const double F = ringF_[r][j] * M;
            const int k = PuntoEsiste(p, NpIn);
            // A ring point within 1e-4 of a stored one is merged into it, keeping the smaller
            // spacing and the first point's mark.
            if (k >= 0) {
                NODE& q = point[static_cast<size_t>(k)];
                q.F = std::min(q.F, F);
                continue;
            }
            NODE& q = point[static_cast<size_t>(NpIn++)];
            q = p;
            q.F = F;
            // r is always below nRing_, so the mark is the ring index plus one.
            q.mark = std::min(r, nRing_) + 1;
            q.count = 0;
            // Only new ring points widen the bounding box that sizes the enclosing triangle; fixed
            // points do not.
            xmax = std::max(xmax, p.x);
            xmin = std::min(xmin, p.x);
            ymax = std::max(ymax, p.y);
            ymin = std::min(ymin, p.y);
        }
    }

    NsIn = 0;
    for (int r = 0; r < nRing_; ++r) {
        const int n = ringN_[r];
        for (int j = 0; j < n; ++j) {
            // Ends are looked up by position, so merged points share one entry. A segment already
            // stored in either direction is skipped, so a stretch shared by two rings appears
            // once.
            const int a = PuntoEsiste(ring_[r][j], NpIn);
            const int b = PuntoEsiste(ring_[r][(j + 1) % n], NpIn);
            if (a < 0 || b < 0 || SegmentoEsiste(a, b, NsIn))
                continue;
            SEGMENT& s = segment[static_cast<size_t>(NsIn++)];
            s.n0 = a;
            s.n1 = b;
            // Rings past markCap_ all share the mark markCap_ + 1.
            s.mark = std::min(r, markCap_) + 1;
        }
    }

    // Each fixed point is stored without the duplicate check, with mark 1, and gets a segment from
    // itself to itself with mark 0, which forms a chain of its own.
    for (int f = 0; f < nFissi_; ++f) {
        NODE& q = point[static_cast<size_t>(NpIn)];
        q = fissi_[f];
        q.F = fissiF_[f] * M;
        q.mark = 1;
        q.count = 0;
        SEGMENT& s = segment[static_cast<size_t>(NsIn++)];
        s.n0 = s.n1 = NpIn;
        s.mark = 0;
        ++NpIn;
    }

    // The end marker's start of -1 matches no segment end, so CaricaModello closes the last chain
    // at the last real segment.
    segment[static_cast<size_t>(NsIn)].n0 = -1;
    segment[static_cast<size_t>(NsIn)].n1 = -1;
}

void EasyMesh::CaricaModello()
{
    CostruisciDati();

    // Chains: runs of segments, each starting where the previous one ends.
    Nc = 0;
    chain[0].s0 = 0;
    // A chain runs while each segment starts where the previous one ended. The end marker makes
    // the last segment always close one. count gets one per segment end, so a fixed point's own
    // segment gives it 2.
    for (int s = 0; s < NsIn; ++s) {
        SEGMENT& g = segment[static_cast<size_t>(s)];
        point[static_cast<size_t>(g.n0)].count++;
        point[static_cast<size_t>(g.n1)].count++;
        g.chain = Nc;
        if (g.n1 != segment[static_cast<size_t>(s + 1)].n0) {
            chain[static_cast<size_t>(Nc)].s1 = s;
            ++Nc;
            chain[static_cast<size_t>(Nc)].s0 = s + 1;
        }
    }

    // The end spacings of a short segment shrink to its length (not below 0.05).
    for (int s = 0; s < NsIn; ++s) {
        const SEGMENT& g = segment[static_cast<size_t>(s)];
        if (g.n0 == g.n1)
            continue;
        NODE& p = point[static_cast<size_t>(g.n0)];
        NODE& q = point[static_cast<size_t>(g.n1)];
        const double L = Dist(p, q);
        // Segments are handled in order on shared points, so a spacing shrunk here is what the
        // next segment sees. Example: ends of 2 and 3 on a segment of length 1.5 both become 1.5,
        // while a length of 0.03 leaves both unchanged.
        if (L < p.F + q.F) {
            if (std::min(p.F, L) >= 0.05)
                p.F = std::min(p.F, L);
            if (std::min(q.F, L) >= 0.05)
                q.F = std::min(q.F, L);
        }
    }

    for (int s = 0; s < NsIn; ++s) {
        SEGMENT& g = segment[static_cast<size_t>(s)];
        const NODE& p = point[static_cast<size_t>(g.n0)];
        const NODE& q = point[static_cast<size_t>(g.n1)];
        const double L = Dist(p, q);
        // A zero-length segment (a fixed point's) gets 0 divisions and one covered by its end
        // spacings gets 1. Otherwise the count is the length over the mean spacing, rounded up: L
        // = 10 with spacings 1 and 3 gives 5.
        if (L < 1e-8)
            g.N = 0;
        else if (L < p.F + q.F)
            g.N = 1;
        else
            g.N = static_cast<int>(std::ceil(L / (0.5 * (p.F + q.F))));
    }

    for (int c = 0; c < Nc; ++c) {
        CHAIN& ch = chain[static_cast<size_t>(c)];
        const int p = segment[static_cast<size_t>(ch.s0)].n0;
        const int q = segment[static_cast<size_t>(ch.s1)].n1;
        // A chain is closed when its last segment ends at its first segment's start, so a fixed
        // point's chain counts as closed. An open chain whose two ends touch no other segment gets
        // type 2.
        ch.type = p == q ? 0 : 1;
        if (p != q && point[static_cast<size_t>(p)].count == 1 && point[static_cast<size_t>(q)].count == 1)
            ch.type = 2;
    }

    // The enclosing triangle.
    const double xc = 0.5 * (xmax + xmin);
    const double yc = 0.5 * (ymax + ymin);
    const double D = std::max(xmax - xmin, ymax - ymin);
    // The vertices sit at (xc ∓ 2D, yc − 1.4D) and (xc, yc + 2.8D), so the centroid is the box
    // centre. The box lies well inside: its top corners sit at ±0.5D, while the sides at that
    // height sit at about ±1.1D.
    Nn = 3;
    node[0] = cPointR(xc - 2.0 * D, yc - 1.4 * D);
    node[1] = cPointR(xc + 2.0 * D, yc - 1.4 * D);
    node[2] = cPointR(xc, yc + 2.8 * D);
    // count 2 and the links 0 → 2 → 1 → 0 make the three corners a closed cycle.
    for (int i = 0; i < 3; ++i)
        node[static_cast<size_t>(i)].count = 2;
    node[0].next = 2;
    node[1].next = 0;
    node[2].next = 1;
    Ne = 1;
    // The single element lists its nodes counter-clockwise and has no neighbours. Side 0 runs 0 →
    // 1 with the element on its left, opposite node 2. Side 2 runs 0 → 2, so the element lies on
    // its right, opposite node 1.
    ELEMENT& E = elem[0];
    E.i = 0;
    E.j = 1;
    E.k = 2;
    E.ei = E.ej = E.ek = -1;
    E.si = 1;
    E.sj = 2;
    E.sk = 0;
    Ns = 3;
    side[0].c = 0, side[0].d = 1, side[0].ea = 0, side[0].a = 2, side[0].eb = -1, side[0].b = -1;
    side[1].c = 1, side[1].d = 2, side[1].ea = 0, side[1].a = 0, side[1].eb = -1, side[1].b = -1;
    side[2].c = 0, side[2].d = 2, side[2].ea = -1, side[2].a = -1, side[2].eb = 0, side[2].b = 1;
    ultimo_ = 0;

    // nuovo -1 marks an input point not yet in the mesh, so each shared point is inserted once.
    for (int p = 0; p < NpIn; ++p)
        point[static_cast<size_t>(p)].nuovo = -1;

    // Boundary nodes, chain by chain, graded along every segment.
    for (int c = 0; c < Nc; ++c) {
        const CHAIN ch = chain[static_cast<size_t>(c)];
        for (int s = ch.s0; s <= ch.s1; ++s) {
            const SEGMENT g = segment[static_cast<size_t>(s)];
            NODE& p = point[static_cast<size_t>(g.n0)];
            NODE& q = point[static_cast<size_t>(g.n1)];
            const int m = g.mark;
            // markPrec is the mark of the previous segment of the chain, -1 at its start.
            // nodoPrimo is the mesh node of the chain's first point, -1 until that point is
            // inserted.
            const int markPrec = s > ch.s0 ? segment[static_cast<size_t>(s - 1)].mark : -1;
            const int nodoPrimo = point[static_cast<size_t>(segment[static_cast<size_t>(ch.s0)].n0)].nuovo;
            // A failed insertion (e < 0) added no node and is left alone. Otherwise the node just
            // added, Nn - 1, gets its forward link, chain and spacing. Passing Nn links it to the
            // node the next insertion will create.
            auto fissa = [&](int e, int next, double F) {
                if (e < 0)
                    return -1;
                NODE& n = node[static_cast<size_t>(Nn - 1)];
                n.next = next;
                n.chain = c;
                n.F = F;
                return Nn - 1;
            };
            if (p.nuovo == -1) {
                int e;
                // The start point enters with the previous node and its segment's mark. On a
                // chain's last segment with no inner divisions, it also gets this segment's mark
                // and the chain's first node as its next neighbour.
                if (s == ch.s0)
                    e = insert_node(p.P(), -1, -1, -1, p.mark, -1, -1);
                else if (s == ch.s1 && g.N == 1)
                    e = insert_node(p.P(), -1, Nn - 1, markPrec, p.mark, m, nodoPrimo);
                else
                    e = insert_node(p.P(), -1, Nn - 1, markPrec, p.mark, -1, -1);
                const int n = fissa(e, Nn, p.F);
                if (n >= 0)
                    p.nuovo = n;
            }

            const double L = Dist(p, q);
            const double F0 = p.F;
            const double F1 = q.F;
            // Inner nodes grade the step linearly from about F0 to about F1 around a mean of h = L
            // / N. t counts down (up when F0 > F1) and skips 0 for even N, so the steps stay
            // symmetric about h. Example: L = 10, N = 5, F0 = 1, F1 = 3 give h = 2 and D2 = 0.5,
            // so the steps are 1, 1.5, 2, 2.5, leaving 3 to q.
            if (g.N != 0 && L >= F0 + F1 && g.N >= 2) {
                const int N = g.N;
                const double h = L / N;
                int t = N / 2;
                double D2;
                if (F0 > F1) {
                    t = -t;
                    D2 = (F1 - h) / t;
                } else {
                    D2 = (h - F0) / t;
                }
                const cPointR u = (q.P() - p.P()) * (1.0 / L);
                double sAsc = 0.0;
                for (int i = 1; i <= N - 1; ++i) {
                    sAsc += h - t * D2;
                    if (F0 > F1) {
                        ++t;
                        if (N % 2 == 0 && t == 0)
                            ++t;
                    } else {
                        --t;
                        if (N % 2 == 0 && t == 0)
                            --t;
                    }
                    // The first inner node links back to p's mesh node and later ones to the node
                    // before. The chain's last inner node links forward to q's mesh node, which is
                    // -1 while q is not in the mesh.
                    const int indietro = i == 1 ? p.nuovo : Nn - 1;
                    const bool ultimo = s == ch.s1 && i == N - 1;
                    const double Fprec = node[static_cast<size_t>(Nn - 1)].F;
                    const int e = insert_node(p.P() + u * sAsc, -1, indietro, m, m, m, ultimo ? q.nuovo : -1);
                    // The new node's spacing is the mean of the previous node's spacing and the
                    // next step: 0.5 × (1 + 1.5) = 1.25 for the first node in the example above.
                    fissa(e, Nn, 0.5 * (Fprec + h - t * D2));
                }
            }

            // Intermediate segment ends are inserted as the next segment's start. Only the chain's
            // last point is inserted here, and only when it is not already in; a closed chain's
            // last point is its first.
            if (q.nuovo == -1 && s == ch.s1) {
                const int e = insert_node(q.P(), -1, Nn - 1, m, q.mark, -1, -1);
                const int n = fissa(e, -1, q.F);
                if (n >= 0)
                    q.nuovo = n;
            }
            // The chain's last node links back to the first node of a closed chain and gets -1 on
            // an open one.
            if (s == ch.s1)
                node[static_cast<size_t>(Nn - 1)].next = ch.type == 0 ? nodoPrimo : -1;
        }
    }

    // The input segments are no longer needed once the boundary nodes exist; the next try rebuilds
    // them in CostruisciDati.
    segment.clear();
}

void EasyMesh::erase()
{
    // An element is erased only when its three nodes lie on one closed chain and either one of
    // them is an enclosing node or, taken in increasing index, they give a negative area. The
    // enclosing nodes keep chain 0, the first chain's number, so elements joining them to that
    // chain fall under the first test. Elements spanning two chains are kept.
    for (int e = 0; e < Ne; ++e) {
        ELEMENT& E = elem[static_cast<size_t>(e)];
        const NODE& a = node[static_cast<size_t>(E.i)];
        const NODE& b = node[static_cast<size_t>(E.j)];
        const NODE& c = node[static_cast<size_t>(E.k)];
        if (a.chain != b.chain || b.chain != c.chain)
            continue;
        if (a.chain < 0 || a.chain >= Nc || chain[static_cast<size_t>(a.chain)].type != 0)
            continue;
        int n[3] = {E.i, E.j, E.k};
        std::sort(n, n + 3);
        if (n[0] < 3 || area(&node[static_cast<size_t>(n[0])], &node[static_cast<size_t>(n[1])],
                             &node[static_cast<size_t>(n[2])]) < 0.0)
            E.mark = -1;
    }

    // Neighbour links into erased elements become -1, so kept elements see no neighbour across the
    // domain's edge.
    for (int e = 0; e < Ne; ++e) {
        ELEMENT& E = elem[static_cast<size_t>(e)];
        for (int* v : {&E.ei, &E.ej, &E.ek})
            if (*v != -1 && elem[static_cast<size_t>(*v)].mark == -1)
                *v = -1;
    }

    for (int s = 0; s < Ns; ++s) {
        SIDE& S = side[static_cast<size_t>(s)];
        // The enclosing triangle's three sides are always erased, and so is a side between two
        // erased elements. A side with one erased element drops that element and its opposite
        // node.
        if (s < 3) {
            S.mark = -1;
            continue;
        }
        const bool va = S.ea != -1 && elem[static_cast<size_t>(S.ea)].mark == -1;
        const bool vb = S.eb != -1 && elem[static_cast<size_t>(S.eb)].mark == -1;
        if (va && vb) {
            S.mark = -1;
            continue;
        }
        if (va)
            S.ea = S.a = -1;
        if (vb)
            S.eb = S.b = -1;
    }

    // The enclosing nodes are marked -1, so NumeraInOrdine skips them.
    for (int i = 0; i < 3 && i < Nn; ++i)
        node[static_cast<size_t>(i)].mark = -1;
}
