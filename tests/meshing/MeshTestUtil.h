/*
 * Supplies the fixtures and checks that the mesher tests share. Rettangolo, AreaDoppia and
 * AreaRegione build rings and measure a DatiMeshDelaunay region. Generatore turns that region into
 * an EasyMesh and owns every array whose pointers it hands over, so it must outlive any use of its
 * mesher. Invarianti and Delaunay read the mesher's working node, side and element records at any
 * stage and return a message, empty when everything holds. ControllaUscita instead asserts through
 * gtest on the rows that a finished mesh returns.
 */
#pragma once
// Helpers of the mesher tests: regions, invariant checks of the working records and of the
// output rows.

#include "meshing/U_EasyMesh.h"
#include "meshing/U_MeshRegione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace meshtest {

inline std::vector<cPointR> Rettangolo(double x0, double y0, double x1, double y1)
{
    // Corners run counter-clockwise from (x0, y0) when x0 < x1 and y0 < y1, which is how
    // QuadratoForato and the tests call it.
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Shoelace sum of cross products, giving twice the signed area, positive for a counter-clockwise
// ring. Rettangolo(0, 0, 10, 10) gives 0 + 100 + 100 + 0 = 200. An empty ring gives 0.
inline double AreaDoppia(const std::vector<cPointR>& p)
{
    double a = 0.0;
    for (size_t i = 0; i < p.size(); ++i)
        a += p[i] ^ p[(i + 1) % p.size()];
    return a;
}

// Absolute values make ring orientation irrelevant. QuadratoForato gives 0.5 * (200 - 32) = 84.
inline double AreaRegione(const DatiMeshDelaunay& d)
{
    double a = std::fabs(AreaDoppia(d.contorno));
    for (const auto& h : d.fori)
        a -= std::fabs(AreaDoppia(h));
    return 0.5 * a;
}

// The generator built on a region's rings (outline counter-clockwise, holes clockwise), its
// arrays kept alive beside it.
struct Generatore {
    // Copies of the rings, outline first, reoriented below.
    std::vector<std::vector<cPointR>> anelli;
    // One spacing per ring vertex, all d.passo. pf points into these buffers.
    std::vector<std::vector<double>> passi;
    // pr, pf and pn are the per-ring pointer and count arrays that the EasyMesh constructor takes,
    // filled in ring order.
    std::vector<cPointR*> pr;
    std::vector<double*> pf;
    std::vector<int> pn;
    std::vector<cPointR> fissi;
    std::vector<double> passiFissi;
    std::unique_ptr<EasyMesh> m;

    Generatore(const DatiMeshDelaunay& d, EasyMesh::Metodo metodo)
    {
        anelli.push_back(d.contorno);
        // Reversing from the second vertex flips the orientation but keeps the first vertex first:
        // {A, B, C, D} becomes {A, D, C, B}. Outlines are made positive, holes negative.
        if (AreaDoppia(anelli.back()) < 0)
            std::reverse(anelli.back().begin() + 1, anelli.back().end());
        for (const auto& h : d.fori) {
            anelli.push_back(h);
            if (AreaDoppia(anelli.back()) > 0)
                std::reverse(anelli.back().begin() + 1, anelli.back().end());
        }
        for (auto& a : anelli) {
            // The per-ring pointers are taken right after each ring's spacings are created, so
            // each pf entry matches its pr entry.
            passi.emplace_back(a.size(), d.passo);
            pr.push_back(a.data());
            pf.push_back(passi.back().data());
            pn.push_back(static_cast<int>(a.size()));
        }
        const int n = static_cast<int>(anelli.size());
        m = std::make_unique<EasyMesh>(n, pr.data(), pf.data(), pn.data(), n, d.tipo);
        m->SetMetodo(metodo);
        fissi = d.puntiFissi;
        // Every fixed point gets the region spacing here, whatever d.passiFissi holds.
        // GeneratoreFissi overwrites these afterwards.
        passiFissi.assign(fissi.size(), d.passo);
        // AddFixedPoint is only called when there is at least one point.
        if (!fissi.empty())
            m->AddFixedPoint(static_cast<int>(fissi.size()), fissi.data(), passiFissi.data(), 0, nullptr, nullptr);
    }
    // Working arrays for driving the stages by hand.
    void Prepara()
    {
        // Tests that run CaricaModello and the later stages themselves, instead of Execute, call
        // this first: it gives 1000 default records to each array before SetParentObjs.
        m->node.assign(1000, NODE{});
        m->elem.assign(1000, ELEMENT{});
        m->side.assign(1000, SIDE{});
        m->SetParentObjs();
    }
};

// Position 0, 1 or 2 of node n among E's corners, or -1 when E does not use it.
inline int SlotDi(const ELEMENT& E, int n) { return E.i == n ? 0 : E.j == n ? 1 : E.k == n ? 2 : -1; }

// Sides and elements agree: each kept element's side and neighbour entries, each side's
// elements and opposite nodes. Returns the first disagreement, or "".
inline std::string Invarianti(const EasyMesh& m)
{
    for (int e = 0; e < m.Ne; ++e) {
        const ELEMENT& E = m.elem[static_cast<size_t>(e)];
        // Elements with a nonzero mark are skipped, so only kept elements are checked.
        if (E.mark != 0)
            continue;
        const int nodi[3] = {E.i, E.j, E.k};
        const int vic[3] = {E.ei, E.ej, E.ek};
        const int lati[3] = {E.si, E.sj, E.sk};
        // Slot q names the side opposite corner nodi[q], which joins the other two corners u and
        // v. For q = 0, u = E.j and v = E.k.
        for (int q = 0; q < 3; ++q) {
            const int u = nodi[(q + 1) % 3];
            const int v = nodi[(q + 2) % 3];
            const SIDE& S = m.side[static_cast<size_t>(lati[q])];
            const std::string dove = "element " + std::to_string(e) + " slot " + std::to_string(q);
            if (!((S.c == u && S.d == v) || (S.c == v && S.d == u)))
                return dove + ": side does not join its nodes";
            const bool sinistra = S.c == u;  // u->v runs counter-clockwise in E
            // A side stored as c→d = u→v has E on its a-side, with the opposite corner in a.
            // Stored the other way, E must be eb, with that corner in b.
            if (sinistra ? (S.ea != e || S.a != nodi[q]) : (S.eb != e || S.b != nodi[q]))
                return dove + ": side does not name the element";
            // The side's other element must equal the neighbour entry; on the boundary both are
            // -1.
            const int altro = sinistra ? S.eb : S.ea;
            if (altro != vic[q])
                return dove + ": neighbour differs from the side's other element";
            if (vic[q] >= 0) {
                const ELEMENT& V = m.elem[static_cast<size_t>(vic[q])];
                if (V.ei != e && V.ej != e && V.ek != e)
                    return dove + ": neighbour does not link back";
            }
        }
        const NODE& a = m.node[static_cast<size_t>(E.i)];
        const NODE& b = m.node[static_cast<size_t>(E.j)];
        const NODE& c = m.node[static_cast<size_t>(E.k)];
        // The cross product of the two edges from a is twice the area. A zero value, a degenerate
        // element, fails just like a clockwise one.
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0.0)
            return "element " + std::to_string(e) + " is not counter-clockwise";
    }
    return "";
}

// Every interior side is locally Delaunay: the far node of each side lies outside the
// circumcircle of the element across it.
inline std::string Delaunay(const EasyMesh& m)
{
    for (int s = 0; s < m.Ns; ++s) {
        const SIDE& S = m.side[static_cast<size_t>(s)];
        // Removed sides and boundary sides, which lack an element on one side, have no opposite
        // circle to test.
        if (S.mark != 0 || S.ea < 0 || S.eb < 0)
            continue;
        const ELEMENT& A = m.elem[static_cast<size_t>(S.ea)];
        const NODE& b = m.node[static_cast<size_t>(S.b)];
        // xv, yv and R are read as element ea's circumcircle, and the node b across the side must
        // not lie strictly inside it. The relative slack 1e-9 lets cocircular nodes, as on a
        // square's diagonal, pass.
        if (std::hypot(b.x - A.xv, b.y - A.yv) < A.R * (1.0 - 1e-9))
            return "side " + std::to_string(s) + " is not locally Delaunay";
    }
    return "";
}

// Checks of the output rows of a triangle mesh against its region: every element
// counter-clockwise, the areas adding up to the region's, no two elements overlapping, and the
// mesh conforming (each edge shared by exactly two elements in opposite directions, or lying on
// the region's boundary).
inline void ControllaUscita(const RisultatoMeshDelaunay& r, const DatiMeshDelaunay& d)
{
    // ASSERT_ failures return from this void function, so the later checks never index rows of
    // another width.
    ASSERT_EQ(r.larghezza, 3);
    const int ne = r.NElementi();
    ASSERT_GT(ne, 0);
    double area = 0.0;
    std::vector<cPointR> centri;
    std::map<std::pair<int, int>, int> spigoli;
    for (int e = 0; e < ne; ++e) {
        const int* t = &r.elementi[static_cast<size_t>(3 * e)];
        const cPointR a = r.nodi[static_cast<size_t>(t[0])];
        const cPointR b = r.nodi[static_cast<size_t>(t[1])];
        const cPointR c = r.nodi[static_cast<size_t>(t[2])];
        const double a2 = (b - a) ^ (c - a);
        EXPECT_GT(a2, 0.0) << "element " << e << " is not counter-clockwise";
        area += 0.5 * a2;
        centri.push_back((a + b + c) * (1.0 / 3.0));
        for (int q = 0; q < 3; ++q)
            spigoli[{t[q], t[(q + 1) % 3]}]++;
    }
    // The tolerance scales with the region's area.
    EXPECT_NEAR(area, AreaRegione(d), 1e-9 * AreaRegione(d));

    // Each centroid is strictly inside its own element, so a count of exactly 1 means no other
    // element covers it. The check compares every pair, so its cost grows with the square of the
    // element count.
    for (size_t q = 0; q < centri.size(); ++q) {
        int dentro = 0;
        for (int e = 0; e < ne; ++e) {
            const int* t = &r.elementi[static_cast<size_t>(3 * e)];
            const cPointR a = r.nodi[static_cast<size_t>(t[0])];
            const cPointR b = r.nodi[static_cast<size_t>(t[1])];
            const cPointR c = r.nodi[static_cast<size_t>(t[2])];
            const cPointR p = centri[q];
            if (((b - a) ^ (p - a)) > 0 && ((c - b) ^ (p - b)) > 0 && ((a - c) ^ (p - c)) > 0)
                ++dentro;
        }
        EXPECT_EQ(dentro, 1) << "the centre of element " << q << " lies in " << dentro << " elements";
    }

    std::vector<std::vector<cPointR>> anelli = d.fori;
    anelli.insert(anelli.begin(), d.contorno);
    auto sulBordo = [&](cPointR p, cPointR q) {
        for (const auto& a : anelli)
            for (size_t i = 0; i < a.size(); ++i) {
                const cPointR u = a[i];
                const cPointR v = a[(i + 1) % a.size()];
                const double l = (v - u).Norm();
                // The cross product with the unit length l removed is the distance from the ring
                // edge, so both points must lie within 1e-9 of its line. The dot products keep
                // their projections between u and v, with the same slack.
                if (std::fabs((v - u) ^ (p - u)) < 1e-9 * l && std::fabs((v - u) ^ (q - u)) < 1e-9 * l &&
                    (p - u) * (v - u) > -1e-9 * l && (p - v) * (u - v) > -1e-9 * l &&
                    (q - u) * (v - u) > -1e-9 * l && (q - v) * (u - v) > -1e-9 * l)
                    return true;
            }
        return false;
    };
    for (const auto& [k, n] : spigoli) {
        EXPECT_EQ(n, 1) << "edge " << k.first << "-" << k.second << " repeated";
        // An edge with no reverse has one element only, and must lie along an outline or hole
        // edge.
        if (spigoli.count({k.second, k.first}) == 0) {
            EXPECT_TRUE(sulBordo(r.nodi[static_cast<size_t>(k.first)], r.nodi[static_cast<size_t>(k.second)]))
                << "edge " << k.first << "-" << k.second << " has one element and is not on the boundary";
        }
    }
}

} // namespace meshtest
