// cPoligono3D: intersections with a segment and with another polygon, sides, merging of an
// adjacent polygon and meshing. Each problem is taken into the polygon's plane, solved with the
// 2D polygon operations and brought back to 3D.

#include "polygons/U_Poligono3D.h"

#include "linalg/U_PianoIntersezione.h"
#include "polygons/U_ListaPol.h"
#include "polygons/U_Poligono.h"

#include <utility>
#include <vector>

namespace {

// Finds where a 3D polygon meets a segment or another 3D polygon, by moving each problem into the
// polygon's plane, solving it with the 2D polygon operations and mapping the result back to 3D.
// Both Intersezione overloads first get the plane from Piano and sort the other figure's points by
// the sign of FValue. They then pick a case: a single crossing point, a figure lying in the plane,
// or a line common to two planes. The same file merges an adjacent polygon along shared sides and
// builds meshes of the polygon.
constexpr double kSulPiano = 1e-10;

// The local x and y of p in the plane's frame; the local z, the distance from the plane, is
// dropped.
cPointR Locale(const cPiano& piano, const cPoint3D& p)
{
    const cPoint3D l = piano.ToCLocale(p);
    return cPointR(l.x, l.y);
}

// The chords of the 2D segment inside pol, taken back to 3D with the plane, appended to out.
int CordeInterne(const cSegmento& s, const cPoligono& pol, const cPiano& piano,
                 std::vector<cSegmento3D>& out)
{
    int nc = 0;
    for (const cSegmento& c : pol.Corde(s, nc, 0))
        out.push_back(c.ToGlobale(piano));
    return nc;
}

} // namespace

// ================================================================ with a segment

int cPoligono3D::Intersezione(const cSegmento3D& s, cPoint3D& S, std::vector<cSegmento3D>* corde,
                              int& dentro, int& nc) const
{
    // Returns 0 when the plane cannot be built or both ends lie strictly on one side. On those
    // early returns dentro and nc keep the caller's values, because they are reset only after the
    // tests.
    int ok = 0;
    const cPiano piano = Piano(&ok);
    if (!ok)
        return 0;
    const double fa = piano.FValue(s.P1, kSulPiano);
    const double fb = piano.FValue(s.P2, kSulPiano);
    // Example: fa = 2 and fb = -3 give -6, so the segment crosses the plane. fa = 2 and fb = 3
    // give 6, so both ends are on one side and there is no contact.
    if (fa * fb > 0.0)
        return 0;
    dentro = 0;
    nc = 0;
    const cPoligono P2 = Proiezione(piano);
    // At least one end is off the plane, so there is at most one common point. An end already on
    // the plane is used as it is, to avoid a degenerate intersection.
    if (fa != 0.0 || fb != 0.0) {
        if (fa == 0.0) {
            S = s.P1;
        } else if (fb == 0.0) {
            S = s.P2;
        } else {
            cPoint3D X;
            piano.IntersezioneSegmento(s.P1, s.P2, X);
            S = X;
        }
        dentro = P2.Contiene(Locale(piano, S), 1);
        return dentro;
    }
    // Both ends are on the plane: the answer is the stretches of the segment inside the polygon.
    std::vector<cSegmento3D> r;
    nc = CordeInterne(s.ToPiano(piano), P2, piano, r);
    // When there are no chords, the caller's vector is left untouched.
    if (nc > 0 && corde != nullptr)
        *corde = std::move(r);
    return nc > 0 ? 1 : 0;
}

// ================================================================ with another polygon

int cPoligono3D::Intersezione(const cPoligono3D& q, std::vector<cPoint3D>* punti3,
                              std::vector<cSegmento3D>* segmenti, std::vector<cPoligono3D>* poligoni,
                              int& np, int& ns, int& npol) const
{
    // Unlike the segment overload, all counters are cleared before any early return.
    np = 0;
    ns = 0;
    npol = 0;
    int ok = 0;
    const cPiano piano = Piano(&ok);
    if (!ok)
        return 0;
    const int m = q.NPoint();
    std::vector<int> su;
    int pos = 0;
    int neg = 0;
    // su collects, in ascending order, the indices of q's vertices on the plane.
    // GetSegmentiFromPoint relies on that order to spot consecutive vertices.
    for (int i = 0; i < m; ++i) {
        const double f = piano.FValue(q[i], kSulPiano);
        if (f > 0.0)
            ++pos;
        else if (f < 0.0)
            ++neg;
        else
            su.push_back(i);
    }
    const int k = static_cast<int>(su.size());
    // Every vertex of q is strictly on one side, or q has no vertices: there is no contact.
    if (m == 0 || pos == m || neg == m)
        return 0;
    const cPoligono P2 = Proiezione(piano);
    if (k + pos == m || k + neg == m) {
        // q touches the plane from one side, or lies in it.
        if (k == 1) {
            const int dentro = P2.Contiene(Locale(piano, q[su[0]]), 1);
            if (dentro) {
                np = 1;
                if (punti3 != nullptr)
                    *punti3 = {q[su[0]]};
            }
            return dentro;
        }
        if (k == m) {
            cPoligono Q2 = q.Proiezione(piano);
            // The overlap does not depend on the turning sense; the boolean operation expects
            // both outlines counter-clockwise.
            if (Q2.Area() < 0.0)
                Q2.OrarioToAntiorario();
            std::vector<cPoligono3D> r = GetPoligoni3D(piano, P2, Q2, npol);
            if (npol > 0 && poligoni != nullptr)
                *poligoni = std::move(r);
            return npol > 0 ? 1 : 0;
        }
        // Some vertices are on the plane. Sides joining two consecutive on-plane vertices are
        // clipped by this polygon, and on-plane vertices that start or end no such side are
        // reported as points.
        int rimasti = 0;
        std::vector<cSegmento3D> lati = GetSegmentiFromPoint(q, k, su.data(), ns, rimasti);
        if (!lati.empty()) {
            int n = static_cast<int>(lati.size());
            std::vector<cSegmento3D> pezzi = GetSegmenti(n, lati.data(), piano, P2);
            ns = n;
            if (ns > 0 && segmenti != nullptr)
                *segmenti = std::move(pezzi);
        } else {
            ns = 0;
        }
        if (rimasti > 0) {
            std::vector<cPoint3D> r;
            // Entries set to -1 by GetSegmentiFromPoint already belong to a side and are skipped.
            for (const int i : su)
                if (i >= 0)
                    r.push_back(q[i]);
            np = rimasti;
            if (punti3 != nullptr)
                *punti3 = std::move(r);
        }
        return np + ns > 0 ? 1 : 0;
    }
    // q crosses the plane: the line common to both planes, clipped by both polygons.
    const cPiano pianoQ = q.Piano();
    cPoint3D b;
    cPoint3D c;
    piano.IntersezionePiani(pianoQ, b, c);
    cPointR A1;
    cPointR B1;
    // Limiti returns 0 when the common line misses this polygon, and likewise below for q.
    if (P2.Limiti(Locale(piano, b), Locale(piano, c), A1, B1) == 0)
        return 0;
    const cPoligono Q2 = q.Proiezione(pianoQ);
    cPointR A2;
    cPointR B2;
    if (Q2.Limiti(Locale(pianoQ, b), Locale(pianoQ, c), A2, B2) == 0)
        return 0;
    int nc = 0;
    std::vector<cSegmento3D> r;
    // Each chord of this polygon along the common line is moved into q's plane and clipped by q's
    // outline. ns adds up the pieces.
    for (const cSegmento& corda : P2.Corde(A1, B1, nc, 0))
        ns += CordeInterne(corda.ToGlobale(piano).ToPiano(pianoQ), Q2, pianoQ, r);
    if (ns > 0 && segmenti != nullptr)
        *segmenti = std::move(r);
    // Only a stretch inside both polygons counts: crossing intervals that do not overlap give
    // nothing.
    return ns > 0 ? 1 : 0;
}

// One side per vertex index, in vertex order.
Lista<cSegmento3D> cPoligono3D::Lati() const
{
    Lista<cSegmento3D> r;
    for (int i = 0; i < NPoint(); ++i)
        r.Add(Lato(i));
    return r;
}

// lista holds ascending indices of q's vertices and is changed in place: each entry that starts or
// ends a side becomes -1. Example with m = 5 and lista {0,1,4}: the pair 0,1 gives side q0-q1, and
// since lista starts at 0 and ends at 4 the closing side q4-q0 is added. All three entries are
// used, so rimasti = 0.
std::vector<cSegmento3D> cPoligono3D::GetSegmentiFromPoint(const cPoligono3D& q, int k, int* lista,
                                                           int& ns, int& rimasti) const
{
    std::vector<cSegmento3D> r;
    ns = 0;
    rimasti = k;
    if (lista == nullptr || k <= 0)
        return r;
    const int m = q.NPoint();
    std::vector<char> usato(static_cast<size_t>(k), 0);
    for (int j = 0; j + 1 < k; ++j)
        if (lista[j + 1] == lista[j] + 1) {
            r.emplace_back(q[lista[j]], q[lista[j + 1]]);
            usato[static_cast<size_t>(j)] = 1;
            usato[static_cast<size_t>(j) + 1] = 1;
        }
    if (k >= 2 && lista[0] == 0 && lista[k - 1] == m - 1) {
        r.emplace_back(q[m - 1], q[0]);
        usato[static_cast<size_t>(k) - 1] = 1;
        usato[0] = 1;
    }
    for (int j = 0; j < k; ++j)
        if (usato[static_cast<size_t>(j)]) {
            lista[j] = -1;
            --rimasti;
        }
    ns = static_cast<int>(r.size());
    return r;
}

// On entry n is the number of input segments. On exit it is the number of clipped pieces returned.
std::vector<cSegmento3D> GetSegmenti(int& n, const cSegmento3D* s, const cPiano& piano,
                                     const cPoligono& pol)
{
    std::vector<cSegmento3D> r;
    for (int i = 0; i < n && s != nullptr; ++i)
        CordeInterne(s[i].ToPiano(piano), pol, piano, r);
    n = static_cast<int>(r.size());
    return r;
}

// n is increased, not set, so the caller must zero it first; Intersezione does this through npol.
std::vector<cPoligono3D> GetPoligoni3D(const cPiano& piano, const cPoligono& a, const cPoligono& b,
                                       int& n)
{
    std::vector<cPoligono3D> r;
    for (const cPoligono& p : a * b)
        r.emplace_back(p, piano);
    n += static_cast<int>(r.size());
    return r;
}

// ================================================================ merging

int cPoligono3D::SommaAdiacenti(const cPoligono3D& q)
{
    // q's vertices are first inserted onto this polygon's sides so that shared sides match vertex
    // for vertex. These insertions stay even when the merge is refused.
    const int m = q.NPoint();
    for (int i = 0; i < m; ++i)
        AddPointToLato(q[i]);
    std::vector<char> latoP(static_cast<size_t>(NPoint()), 0);
    std::vector<char> latoQ(static_cast<size_t>(m), 0);
    int condivisi = 0;
    for (int i = 0; i < m; ++i) {
        // LatoEsiste matches a side in either direction and gives this polygon's side index.
        const int s = LatoEsiste(q.Lato(i));
        if (s >= 0) {
            latoP[static_cast<size_t>(s)] = 1;
            latoQ[static_cast<size_t>(i)] = 1;
            ++condivisi;
        }
    }
    // No shared side, or every side of q shared: nothing is merged. When the test passes, at least
    // one of q's sides is free, so liberi is never empty below.
    if (condivisi == 0 || condivisi == m)
        return 0;
    std::vector<cSegmento3D> liberi;
    for (int i = 0; i < NPoint(); ++i)
        if (!latoP[static_cast<size_t>(i)])
            liberi.push_back(Lato(i));
    for (int i = 0; i < m; ++i)
        if (!latoQ[static_cast<size_t>(i)])
            liberi.push_back(q.Lato(i));
    // The free sides chained end to start, each used once. When they do not chain into one
    // ring (opposite turning senses, sides that touch without matching) nothing is merged.
    std::vector<char> usato(liberi.size(), 0);
    std::vector<cSegmento3D> catena{liberi.front()};
    usato[0] = 1;
    while (catena.size() < liberi.size()) {
        size_t k = 0;
        // The next side is the first unused one whose start matches the end of the chain.
        while (k < liberi.size() && (usato[k] || !(liberi[k].P1 && catena.back().P2)))
            ++k;
        if (k == liberi.size())
            return 0;
        usato[k] = 1;
        catena.push_back(liberi[k]);
    }
    if (!(catena.back().P2 && catena.front().P1))
        return 0;
    // The polygon is rebuilt from the starts of the chained sides.
    Delete();
    for (const cSegmento3D& s : catena)
        Add(s.P1, 1);
    return 1;
}

// ================================================================ meshing

std::vector<cPoligono3D> cPoligono3D::MeshPoligono(int& n, const cPiano& piano) const
{
    // Mesh elements are mapped back by matching each element vertex to an original vertex. So
    // every output polygon uses only original 3D vertices, and element vertices with no match are
    // dropped.
    std::vector<cPoligono3D> r;
    std::vector<cPointR> ruotati;
    cPoligono p2;
    for (const cPoint3D& v : punti) {
        const cPoint3D l = piano.ToSistemaLocale(v);
        ruotati.emplace_back(l.x, l.y);
        p2.Add(ruotati.back(), 1);
    }
    const ListaPol m = p2.Mesh(1.0, 100.0, 0, 0);
    for (int e = 0; e < m.count; ++e) {
        const cPoligono& el = *m[e];
        cPoligono3D t;
        for (int k = 0; k < el.NPoint(); ++k)
            for (size_t i = 0; i < ruotati.size(); ++i)
                if (ruotati[i] && el[k]) {
                    t.Add(punti[i], 1);
                    break;
                }
        r.push_back(std::move(t));
    }
    n = static_cast<int>(r.size());
    return r;
}

// Unlike the overload above, every mesh vertex, including new ones, is mapped back to 3D with
// ToCGlobale in the polygon's own plane.
ListaPol3D cPoligono3D::MeshPoligono() const
{
    ListaPol3D r;
    const cPiano piano = Piano();
    const cPoligono p2 = Proiezione(piano);
    const ListaPol m = p2.Mesh(1.0, 100.0, 0, 0);
    for (int e = 0; e < m.count; ++e) {
        const cPoligono& el = *m[e];
        cPoligono3D t;
        for (int k = 0; k < el.NPoint(); ++k)
            t.Add(piano.ToCGlobale(cPoint3D(el[k], 0.0)), 1);
        r.Add(t);
    }
    return r;
}
