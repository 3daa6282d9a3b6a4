/*
 * Builds and queries a list of 3D polygons: a constructor picks faces out of an index table, and
 * the queries flatten the list into points, sides, unshared sides and vertex-to-point incidences,
 * or pick, weigh and reorder polygons. With UsaIndici set, point lookups go through an
 * IndicePunti3D spatial index built afresh inside each call. The candidates it returns are ranked
 * or sorted to follow the same order as the linear scans used when UsaIndici is off.
 */
#include "polygons/U_ListaPol.h"

#include "geometry/U_IndiciSpaziali.h"
#include "platform/U_Diagnostica.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

namespace {

// Exactly equal points (as cPoint3D's operator==) share a key: -0 counts as 0.
struct ChiavePunto {
    // Mixes the three coordinate hashes as h(x)*31*31 + h(y)*31 + h(z), so points that compare
    // equal always land in the same bucket.
    size_t operator()(const cPoint3D& p) const
    {
        const auto h = [](double v) { return std::hash<double>()(v == 0.0 ? 0.0 : v); };
        return h(p.x) * 31 * 31 + h(p.y) * 31 + h(p.z);
    }
};

}  // namespace

ListaPol3D::ListaPol3D(int n, const Lista<cPoint3D>& punti, const std::vector<std::vector<int>>& indici, int size)
{
    // At most n faces are read, and never more than indici holds; a face for which IndiciPoligono
    // gives a negative count is left out, otherwise its first k indices into punti make the
    // polygon.
    const int m = std::min(n, static_cast<int>(indici.size()));
    for (int i = 0; i < m; ++i) {
        const int k = IndiciPoligono(indici[static_cast<size_t>(i)], size, punti.count, i);
        if (k >= 0)
            Add(cPoligono3D(punti, indici[static_cast<size_t>(i)].data(), k));
    }
}

Lista<cPoint3D> ListaPol3D::Punti(int check, int sort) const
{
    Lista<cPoint3D> out;
    // The exact-equality set keeps each distinct vertex once, in order of first appearance; with
    // check 0 or without UsaIndici any duplicate handling is left to AddPoints with the check
    // flag.
    if (check && UsaIndici) {
        std::unordered_set<cPoint3D, ChiavePunto> visti;
        for (const auto& p : v_)
            for (int j = 0; j < p->NPoint(); ++j)
                if (visti.insert((*p)[j]).second)
                    out.Add((*p)[j]);
    } else {
        for (const auto& p : v_)
            out.AddPoints(p->GetData(), check);
    }
    // Sorting is lexicographic through sort_xyz and runs after duplicates are removed.
    if (sort && out.count > 1)
        std::sort(out.begin(), out.end(), [](const cPoint3D& a, const cPoint3D& b) { return sort_xyz(&a, &b) < 0; });
    return out;
}

std::vector<std::vector<int>> ListaPol3D::IncidenzePoligoni(Lista<cPoint3D>& P) const
{
    // P starts as the exactly distinct vertices; the search below may still append points, because
    // matching uses the points' && operator rather than exact equality.
    P = Punti(1, 0);
    std::vector<std::vector<int>> liste;
    liste.reserve(v_.size());
    // The index a search alternately from the front and from the back meets first.
    auto cerca = [&P](const cPoint3D& q, const std::vector<int>* candidati) {
        const int c = P.count;
        int migliore = -1;
        long long rango = -1;
        auto prova = [&](int k) {
            if (!(P[k] && q))
                return;
            // Among the index's candidates the lowest PostoDaEstremi rank wins, so the pick
            // follows the order of the unindexed scan.
            const long long r = PostoDaEstremi(k, c);
            if (migliore < 0 || r < rango) {
                migliore = k;
                rango = r;
            }
        };
        if (candidati != nullptr) {
            for (int k : *candidati)
                prova(k);
        } else {
            // With c = 5 the probes run 0, 4, 1, 3, 2 and stop at the first match; for odd c the
            // middle index is probed twice, which changes nothing.
            for (int k = 0; k < (c + 1) / 2 && migliore < 0; ++k) {
                prova(k);
                if (migliore < 0)
                    prova(c - 1 - k);
            }
        }
        return migliore;
    };
    IndicePunti3D indice(2e-9);
    if (UsaIndici)
        for (int k = 0; k < P.count; ++k)
            indice.Aggiungi(P[k], k);
    std::vector<int> vicini;
    for (const auto& p : v_) {
        // One slot per vertex plus a trailing slot that stays -1 and ends the list.
        std::vector<int> l(static_cast<size_t>(p->NPoint()) + 1, -1);
        for (int j = 0; j < p->NPoint(); ++j) {
            const cPoint3D& q = (*p)[j];
            if (UsaIndici)
                indice.Vicini(q, vicini);
            int k = cerca(q, UsaIndici ? &vicini : nullptr);
            // A vertex that matches no known point becomes a new point of P and is indexed at
            // once, so later vertices near it reuse that index.
            if (k < 0) {
                P.Add(q);
                k = P.count - 1;
                if (UsaIndici)
                    indice.Aggiungi(q, k);
            }
            l[static_cast<size_t>(j)] = k;
        }
        liste.push_back(std::move(l));
    }
    return liste;
}

Lista<cSegmento3D> ListaPol3D::Segmenti() const
{
    Lista<cSegmento3D> out;
    for (const auto& p : v_) {
        const int n = p->NPoint();
        // Each polygon gives n closed sides including last-to-first; one with a single vertex or
        // none gives nothing, and two vertices give a side and its reverse.
        for (int i = 0; i < n && n > 1; ++i)
            out.Add(cSegmento3D((*p)[i], (*p)[(i + 1) % n]));
    }
    return out;
}

Lista<cSegmento3D> ListaPol3D::SegmentiEsterni() const
{
    const Lista<cSegmento3D> lati = Segmenti();
    const int n = lati.count;
    std::vector<char> vivo(static_cast<size_t>(n), 1);
    // Sides are indexed by start point only: a same-direction match starts near s.P1 and a
    // reversed one near s.P2, hence the two neighbour queries below.
    IndicePunti3D indice(2e-6);
    if (UsaIndici)
        for (int k = 0; k < n; ++k)
            indice.Aggiungi(lati[k].P1, k);
    std::vector<int> cand, altri;
    // Each side that has a match later in the list (either orientation) goes with that match.
    for (int i = 0; i < n; ++i) {
        if (!vivo[static_cast<size_t>(i)])
            continue;
        const cSegmento3D& s = lati[i];
        if (UsaIndici) {
            indice.Vicini(s.P1, cand);
            indice.Vicini(s.P2, altri);
            cand.insert(cand.end(), altri.begin(), altri.end());
            // Sorting makes the lowest later index the partner, as in the unindexed scan; a
            // candidate listed twice does no harm because a paired side is no longer vivo.
            std::sort(cand.begin(), cand.end());
        } else {
            cand.clear();
            for (int j = i + 1; j < n; ++j)
                cand.push_back(j);
        }
        for (int j : cand)
            if (j > i && vivo[static_cast<size_t>(j)] && (lati[j] && s)) {
                vivo[static_cast<size_t>(i)] = 0;
                vivo[static_cast<size_t>(j)] = 0;
                break;
            }
    }
    // What remains are the sides no other side shares; of three matching sides one survives, since
    // pairing is one to one.
    Lista<cSegmento3D> out;
    for (int k = 0; k < n; ++k)
        if (vivo[static_cast<size_t>(k)])
            out.Add(lati[k]);
    return out;
}

cPoligono3D ListaPol3D::GetPoligono(cPoint3D p) const
{
    // IndiceMinimo receives as filter the polygons whose Contiene test on p is non-zero and as key
    // the distance from p to each centroid; a negative index gives an empty polygon.
    const int i = IndiceMinimo([&](const cPoligono3D& q) { return q.Contiene(p) != 0; },
                               [&](const cPoligono3D& q) {
                                   cPoint3D g;
                                   q.Area(&g);
                                   return p.Dist(g, 1.0);
                               });
    return i >= 0 ? *v_[static_cast<size_t>(i)] : cPoligono3D();
}

double ListaPol3D::Area(cPoint3D* c) const
{
    return AreaPesata(c, [](const cPoligono3D& q, cPoint3D& g) { return q.Area(&g); });
}

void ListaPol3D::Ordina(int mode)
{
    // Modes outside 0..3 leave the order unchanged; the keys are the polygons' centroids from
    // Area, computed once before sorting.
    if (mode < 0 || mode > 3)
        return;
    std::vector<cPoint3D> c(v_.size());
    for (size_t i = 0; i < v_.size(); ++i)
        v_[i]->Area(&c[i]);
    OrdinaPerChiavi(c, [mode](const cPoint3D& a, const cPoint3D& b) {
        switch (mode) {
        case 0:
            // Descending order: mode 0 by x then y, mode 1 by y then x, mode 2 by z alone, mode 3
            // by distance from the origin; centroids with x = 1, 3, 2 in mode 0 come out 3, 2, 1.
            return a.x > b.x || (a.x == b.x && a.y > b.y);
        case 1:
            return a.y > b.y || (a.y == b.y && a.x > b.x);
        case 2:
            return a.z > b.z;
        default:
            return a.Norm() > b.Norm();
        }
    });
}
