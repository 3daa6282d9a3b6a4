// Output of the mesh: packing in the new numbering, rows of nodes, quadrilateral pairing.

#include "meshing/U_EasyMesh.h"

#include "geometry/U_ListaSeg.h"
#include "meshing/U_EasyMeshStato.h"
#include "geometry/U_Numerici.h"
#include "platform/U_Diagnostica.h"
#include "polygons/U_Poligono.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

namespace {

// Maps an old index through the table. A negative index stays -1, and an item whose table entry is
// -1 (dropped) also comes back as -1. So every reference to a dropped item turns into "none".
int Traduci(int v, const std::vector<int>& nuovo) { return v < 0 ? -1 : nuovo[static_cast<size_t>(v)]; }

} // namespace

// Compacts nodes, elements and sides into the numbering held in each item's nuovo field, rewrites
// every cross-reference, replaces the member arrays and then fills the caller's outputs. It
// returns the number of rows: the quadrilateral count when tipo is 4, otherwise the element count.
int EasyMesh::GetMesh(cPointR* nodi, int** righe, int** vicini, double scala, int baseNodi, int baseElementi)
{
    NnOut = NeOut = NsOut = 0;
    std::vector<NODE> nn;
    std::vector<ELEMENT> ne;
    std::vector<SIDE> ns;
    std::vector<int> numN, numE, numS;
    // All temporaries are allocated before any member is touched. On bad_alloc the counts are
    // already zero and the mesh is left as it was.
    try {
        nn.assign(static_cast<size_t>(Nn), NODE{});
        ne.assign(static_cast<size_t>(Ne), ELEMENT{});
        ns.assign(static_cast<size_t>(Ns), SIDE{});
        numN.assign(static_cast<size_t>(Nn), -1);
        numE.assign(static_cast<size_t>(Ne), -1);
        numS.assign(static_cast<size_t>(Ns), -1);
    } catch (const std::bad_alloc&) {
        VSDiagnostic("Memoria insufficiente");
        return 0;
    }
    for (int n = 0; n < Nn; ++n) {
        const NODE& q = node[static_cast<size_t>(n)];
        // A node or side is kept unless its mark is -1. An element is kept only with mark exactly
        // 0. A nuovo outside [0, count) also drops the item.
        if (q.mark != -1 && q.nuovo >= 0 && q.nuovo < Nn)
            numN[static_cast<size_t>(n)] = q.nuovo;
    }
    for (int e = 0; e < Ne; ++e) {
        const ELEMENT& E = elem[static_cast<size_t>(e)];
        if (E.mark == 0 && E.nuovo >= 0 && E.nuovo < Ne)
            numE[static_cast<size_t>(e)] = E.nuovo;
    }
    for (int s = 0; s < Ns; ++s) {
        const SIDE& S = side[static_cast<size_t>(s)];
        if (S.mark != -1 && S.nuovo >= 0 && S.nuovo < Ns)
            numS[static_cast<size_t>(s)] = S.nuovo;
    }

    // Each count ends one past the highest new number, not at the number of kept items. If two
    // items share a nuovo, the later one overwrites the slot. Unused slots keep default values.
    for (int n = 0; n < Nn; ++n) {
        const int q = numN[static_cast<size_t>(n)];
        if (q < 0)
            continue;
        nn[static_cast<size_t>(q)] = node[static_cast<size_t>(n)];
        nn[static_cast<size_t>(q)].nuovo = q;
        NnOut = std::max(NnOut, q + 1);
    }
    for (int e = 0; e < Ne; ++e) {
        const int q = numE[static_cast<size_t>(e)];
        if (q < 0)
            continue;
        ELEMENT E = elem[static_cast<size_t>(e)];
        E.i = Traduci(E.i, numN), E.j = Traduci(E.j, numN), E.k = Traduci(E.k, numN);
        // Midside nodes exist only for six-node elements, so only then are they translated.
        if (tipo == 6)
            E.Eij = Traduci(E.Eij, numN), E.Ejk = Traduci(E.Ejk, numN), E.Eki = Traduci(E.Eki, numN);
        E.si = Traduci(E.si, numS), E.sj = Traduci(E.sj, numS), E.sk = Traduci(E.sk, numS);
        // Neighbours go through the element table, so a neighbour that was dropped reads -1 and
        // looks like a boundary.
        E.ei = Traduci(E.ei, numE), E.ej = Traduci(E.ej, numE), E.ek = Traduci(E.ek, numE);
        E.nuovo = q;
        ne[static_cast<size_t>(q)] = E;
        NeOut = std::max(NeOut, q + 1);
    }
    for (int s = 0; s < Ns; ++s) {
        const int q = numS[static_cast<size_t>(s)];
        if (q < 0)
            continue;
        SIDE S = side[static_cast<size_t>(s)];
        S.c = Traduci(S.c, numN), S.d = Traduci(S.d, numN);
        // The guard tests the node a, not the element ea. When there is no node, both are forced
        // to -1 together.
        if (S.a >= 0)
            S.ea = Traduci(S.ea, numE), S.a = Traduci(S.a, numN);
        else
            S.ea = S.a = -1;
        if (S.b >= 0)
            S.eb = Traduci(S.eb, numE), S.b = Traduci(S.b, numN);
        else
            S.eb = S.b = -1;
        S.nuovo = q;
        ns[static_cast<size_t>(q)] = S;
        NsOut = std::max(NsOut, q + 1);
    }
    nn.resize(static_cast<size_t>(NnOut));
    ne.resize(static_cast<size_t>(NeOut));
    ns.resize(static_cast<size_t>(NsOut));
    node = std::move(nn);
    elem = std::move(ne);
    side = std::move(ns);
    Nn = NnOut;
    Ne = NeOut;
    Ns = NsOut;
    // Runs only after the arrays are replaced and the counts updated, so it sees only the new
    // numbering.
    SetParentObjs();
    toccati_.clear();
    cl_.reset();

    if (tipo == 4)
        Quadrilateri();

    // The null test is part of the loop condition, so a null nodi writes nothing. Coordinates are
    // multiplied by scala.
    for (int n = 0; n < Nn && nodi; ++n)
        nodi[n] = node[static_cast<size_t>(n)].P() * scala;

    // Adds the base offset but keeps -1 as -1. With base 1, index 4 becomes 5 and -1 stays -1.
    auto base = [](int v, int b) { return v < 0 ? -1 : v + b; };
    if (tipo == 4) {
        // quad and nQuad are emptied after copying, so a later call starts with no rows. A
        // triangle left unpaired has -1 as its fourth entry, which base keeps as -1.
        NeOut = nQuad;
        for (int q = 0; q < nQuad && righe; ++q)
            for (int c = 0; c < 4; ++c)
                righe[q][c] = base(quad[static_cast<size_t>(4 * q + c)], baseNodi);
        quad.clear();
        nQuad = 0;
        return NeOut;
    }
    for (int e = 0; e < Ne; ++e) {
        const ELEMENT& E = elem[static_cast<size_t>(e)];
        if (righe) {
            righe[e][0] = base(E.i, baseNodi);
            righe[e][1] = base(E.j, baseNodi);
            righe[e][2] = base(E.k, baseNodi);
            if (tipo == 6) {
                righe[e][3] = base(E.Eij, baseNodi);
                righe[e][4] = base(E.Ejk, baseNodi);
                righe[e][5] = base(E.Eki, baseNodi);
            }
        }
        if (vicini) {
            // Column 0 holds ek, column 1 ei and column 2 ej.
            vicini[e][0] = base(E.ek, baseElementi);
            vicini[e][1] = base(E.ei, baseElementi);
            vicini[e][2] = base(E.ej, baseElementi);
        }
    }
    return NeOut;
}

// Reads the current arrays without compacting. It takes only mark-0 elements, and each polygon
// repeats its first vertex to close it.
std::vector<cPoligono> EasyMesh::GetMesh(int& n) const
{
    std::vector<cPoligono> tri;
    for (int e = 0; e < Ne; ++e) {
        const ELEMENT& E = elem[static_cast<size_t>(e)];
        if (E.mark != 0)
            continue;
        cPoligono p;
        for (int v : {E.i, E.j, E.k, E.i})
            p.Add(node[static_cast<size_t>(v)].P(), 1);
        tri.push_back(std::move(p));
    }
    n = static_cast<int>(tri.size());
    return tri;
}

// ------------------------------------------------------------------ quadrilateral pairing

int EasyMesh::Quadrilatero(int s, int* nodi) const
{
    // Returns 0 for an index out of range or for a side with an element missing on one side.
    // Otherwise the order c, b, d, a puts the side's ends c and d opposite each other, so the side
    // becomes a diagonal.
    if (s < 0 || s >= Ns)
        return 0;
    const SIDE& S = side[static_cast<size_t>(s)];
    if (S.ea < 0 || S.eb < 0)
        return 0;
    nodi[0] = S.c;
    nodi[1] = S.b;
    nodi[2] = S.d;
    nodi[3] = S.a;
    return 1;
}

int EasyMesh::CheckSegmenti(const cPoligono& q) const
{
    if (segmenti_ == nullptr)
        return 1;
    for (int i = 0; i < segmenti_->count; ++i) {
        const cSegmento* s = (*segmenti_)[i];
        int nSu = 0;
        // A segment for which PosToSegmento gives 13 rejects the polygon; the count in nSu is not
        // used.
        if (s && q.PosToSegmento(*s, nSu) == 13)
            return 0;
    }
    return 1;
}

int EasyMesh::QualitaQuadrilatero(const cPoligono& q) const
{
    // The codes are -2 for a crossed segment and -1 for a polygon without 4 points or with any
    // corner where u^v is negative.
    if (segmenti_ != nullptr && segmenti_->count > 0 && !CheckSegmenti(q))
        return -2;
    const int n = q.NPoint();
    if (n != 4)
        return -1;
    double bonus = 0.0;
    double minimo = 1e10;
    double massimo = -1e10;
    for (int i = 0; i < 4; ++i) {
        const cPointR u = (q[i] - q[(i + 3) % 4]).Vers();
        const cPointR v = (q[(i + 1) % 4] - q[i]).Vers();
        const double sn = u ^ v;
        const double cs = u * v;
        if (sn < 0.0)
            return -1;
        double giro;
        // An exact right turn sets the bonus to 100; it is set, not summed. For a square every
        // turn is pi/2, min/max is 1, and the value is 100 * roundint(200, 1.0).
        if (sn == 1.0) {
            giro = std::numbers::pi / 2.0;
            bonus = 100.0;
        } else {
            giro = std::atan2(sn, cs);
        }
        minimo = std::min(minimo, giro);
        massimo = std::max(massimo, giro);
    }
    // The ratio of smallest to largest turn is scaled to 0..100. For turns of 60 and 120 degrees
    // the ratio is 0.5, giving 100 * roundint(50, 1.0).
    return 100 * roundint(bonus + 100.0 * std::fabs(minimo / massimo), 1.0);
}

bool sort_PointY(const QualitaLato& x, const QualitaLato& y)
{
    // Higher quality first, and lower side index first among equals. This gives a strict weak
    // order.
    return x.qualita != y.qualita ? x.qualita > y.qualita : x.lato < y.lato;
}

// Pairs triangles greedily. Each side gets a score: -1000000 when its mark is -1, -100000 when it
// has only one element, otherwise the quality of the quadrilateral its two elements form. The best
// side whose elements are both still free wins.
void EasyMesh::Quadrilateri()
{
    std::vector<QualitaLato> voci(static_cast<size_t>(Ns));
    for (int s = 0; s < Ns; ++s) {
        const SIDE& S = side[static_cast<size_t>(s)];
        int qualita;
        if (S.mark == -1) {
            qualita = -1000000;
        } else if (S.ea < 0 || S.eb < 0) {
            qualita = -100000;
        } else {
            cPoligono p;
            for (int v : {S.c, S.b, S.d, S.a, S.c})
                p.Add(node[static_cast<size_t>(v)].P(), 1);
            qualita = QualitaQuadrilatero(p);
        }
        voci[static_cast<size_t>(s)] = {s, qualita};
    }
    // Equal qualities by side index, so that the pairing is the same with every library.
    std::sort(voci.begin(), voci.end(), sort_PointY);
    std::vector<char> usato(static_cast<size_t>(Ne), 0);
    quad.clear();
    for (const QualitaLato& v : voci) {
        const SIDE& S = side[static_cast<size_t>(v.lato)];
        // The quality test comes first. This matters because the sides with one element (ea or eb
        // negative) all score below zero and are never used to index usato.
        if (v.qualita < 0 || usato[static_cast<size_t>(S.ea)] || usato[static_cast<size_t>(S.eb)])
            continue;
        usato[static_cast<size_t>(S.ea)] = usato[static_cast<size_t>(S.eb)] = 1;
        quad.insert(quad.end(), {S.c, S.b, S.d, S.a});
    }
    // Triangles that found no partner are appended after all pairs, as rows with -1 in the fourth
    // place.
    for (int e = 0; e < Ne; ++e)
        if (!usato[static_cast<size_t>(e)])
            quad.insert(quad.end(), {elem[static_cast<size_t>(e)].i, elem[static_cast<size_t>(e)].j,
                                     elem[static_cast<size_t>(e)].k, -1});
    nQuad = static_cast<int>(quad.size() / 4);
}
