/*
 * Builds the terrain mesh of Profilo3D in one of two ways: a Delaunay triangulation of the spot
 * heights, contour vertices and constraint points, or one triangle per active 3D face with
 * coinciding vertices merged into shared nodes. Once the elements exist, the same chain runs on
 * both paths: neighbours through opposite edges, then material and geometry, then the boundary
 * polygon and the barrier bases; the face path also builds connected face blocks. Every step with
 * a progress meter sets interrotto_ when stopped, and the caller then discards all mesh products.
 * Several steps have a ...Semplice twin that does plain quadratic scans, and the indexed versions
 * break ties in the same order.
 */
#include "model/U_GeneraModello.h"

#include "platform/U_Avanzamento.h"
#include "model/U_AvvisoDati.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "geometry/U_HashPiano.h"
#include "model/U_Materiale.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"
#include "model/U_PuntiOrdinati.h"
#include "platform/U_Memoria.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Progresso.h"
#include "triangulation/U_MeshDelaunay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

// Squared plan distance below which two points are the same point.
constexpr double kCoincidenti = 1e-16;
// Side of the hash cells (larger than any coincidence tolerance used here).
constexpr double kCella = 1e-6;
// Most pieces a side is divided into by the densification.
constexpr double kMaxParti = 1e7;

// Compares x and y only; z is ignored. A squared distance under 1e-16 means a plan distance under
// 1e-8: (0, 0, 5) and (5e-9, 0, 0) give 2.5e-17 and count as the same point.
bool StessaPianta(const cPoint3D& a, const cPoint3D& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < kCoincidenti;
}

// The node list under construction with its coincidence test in plan: the plain scan of
// Lista::AddCheckPiano point by point, or all the candidates first and then the coinciding pairs
// from a sort (a point is kept unless it coincides with an earlier point that was kept, which
// is what adding them one by one with the test does). coincidenti counts the spot heights left
// out.
class PuntiLineari {
public:
    Lista<cPoint3D> R;
    int coincidenti = 0;
    // A zero return from AddCheckPiano is counted as a point left out. Only spot heights (quota
    // true) are counted; contour vertices and generated points that coincide are dropped silently.
    void Aggiungi(const cPoint3D& p, bool quota)
    {
        if (R.AddCheckPiano(p) == 0 && quota)
            ++coincidenti;
    }
    // Does nothing, because each point was already tested when it was added. It exists so that
    // RaccogliPunti can call Chiudi on either node list.
    void Chiudi() {}
};

class PuntiOrdinati {
public:
    Lista<cPoint3D> R;
    int coincidenti = 0;
    // The reservation covers only spot heights and contour vertices. Densified and constraint
    // points make the vectors grow past it.
    explicit PuntiOrdinati(size_t attesi)
    {
        c_.reserve(attesi);
        quota_.reserve(attesi);
    }
    // Only buffers the point and its kind; Chiudi does the coincidence test for all of them at
    // once.
    void Aggiungi(const cPoint3D& p, bool quota)
    {
        c_.push_back(p);
        quota_.push_back(quota ? 1 : 0);
    }
    void Chiudi()
    {
        const int n = static_cast<int>(c_.size());
        std::vector<std::pair<int32_t, int32_t>> coppie = cPuntiOrdinati(c_.data(), n).Coppie(kCoincidenti);
        // Ordering by second index, then first, settles the earlier points before the pairs that
        // use them. Chain example: 0~1 and 1~2, but 0 and 2 apart. Pair (0,1) drops 1. Pair (1,2)
        // is then skipped, because 1 was not kept, so 2 stays. Adding one by one gives the same
        // result, since 2 is tested only against the kept 0.
        std::sort(coppie.begin(), coppie.end(), [](const auto& a, const auto& b) {
            return a.second < b.second || (a.second == b.second && a.first < b.first);
        });
        std::vector<char> tenuto(static_cast<size_t>(n), 1);
        for (const auto& [i, j] : coppie)
            if (tenuto[static_cast<size_t>(i)])
                tenuto[static_cast<size_t>(j)] = 0;
        // Counts the kept points first so that R is sized with a single Resize.
        int m = 0;
        for (int i = 0; i < n; ++i)
            m += tenuto[static_cast<size_t>(i)];
        R.Resize(m);
        int k = 0;
        for (int i = 0; i < n; ++i) {
            if (tenuto[static_cast<size_t>(i)])
                R[k++] = c_[static_cast<size_t>(i)];
            else if (quota_[static_cast<size_t>(i)])
                ++coincidenti;
        }
        // Swapping with empty vectors releases the buffers, not just their contents.
        std::vector<cPoint3D>().swap(c_);
        std::vector<char>().swap(quota_);
    }

private:
    std::vector<cPoint3D> c_;
    std::vector<char> quota_;
};

// Node collection of the points path, over either node list. Returns false when stopped.
template <class Insieme>
bool RaccogliPunti(Insieme& s)
{
    // The collection order decides which point of a coinciding group survives. Spot heights come
    // first, then contour vertices, then densified contour points, then constraint points, so a
    // spot height wins over a contour vertex at the same plan position.
    cProfilo3D& t = Profilo3D;
    {
        cAvanzamento av(t.Punti.count, 64);
        for (int i = 0; i < t.Punti.count; ++i) {
            s.Aggiungi(t.Punti[i], true);
            // Passo returning true means the user stopped. The early return skips Chiudi, so a
            // PuntiOrdinati list stays empty.
            if (av.Passo(i))
                return false;
        }
    }
    cAvanzamento av(t.CurveLivello.count);
    for (int c = 0; c < t.CurveLivello.count; ++c) {
        cCurvaLivello& curva = t.CurveLivello[c];
        // Runs on the project's stored curve, not a copy, so the contour itself is changed before
        // its vertices are taken.
        curva.CurvaEla.EliminaPuntiLati(1e-10);
        const cPolilinea& pl = curva.CurvaEla;
        for (int i = 0; i < pl.NPoint(); ++i)
            s.Aggiungi(cPoint3D(pl[i], curva.z), false);
        if (av.Passo(c))
            return false;
    }
    const double a = OpzMod.Passo;
    const bool discretizza = OpzMod.Discretizza != 0 && a > 0.0;
    if (discretizza) {
        for (const cCurvaLivello& curva : t.CurveLivello) {
            const cPolilinea& pl = curva.CurvaEla;
            for (int i = 0; i + 1 < pl.NPoint(); ++i) {
                const cPointR P = pl[i], Q = pl[i + 1];
                const double d = (Q - P).Norm();
                if (d < a)
                    continue;
                // Example with d = 10 and a = 3: k = 4, and points are added at 2.5, 5 and 7.5
                // along the side. A side exactly a long gives k = 1 and no points. The cap keeps
                // the piece count at 1e7 or below.
                const double k = std::min(std::ceil(d / a), kMaxParti);
                const cPointR u = (Q - P).Vers();
                for (int j = 1; j < k; ++j)
                    s.Aggiungi(cPoint3D(P + u * (j * d / k), curva.z), false);
            }
        }
    }
    const std::vector<cPolilinea> vincoli = t.IntersezioneVincoliCurve();
    for (size_t v = 0; v < vincoli.size(); ++v) {
        const cPolilinea& pl = vincoli[v];
        for (int i = 0; i + 1 < pl.NPoint(); ++i) {
            const cPointR P = pl[i], Q = pl[i + 1];
            // Each end takes the z of the contour that GetCurvaLivello finds within 1e10. When
            // none is found (-1), that end gets z 0.
            const int cp = t.GetCurvaLivello(P, 1e10), cq = t.GetCurvaLivello(Q, 1e10);
            const cPoint3D P3(P, cp >= 0 ? t.CurveLivello[cp].z : 0.0);
            const cPoint3D Q3(Q, cq >= 0 ? t.CurveLivello[cq].z : 0.0);
            // h is the 3D length, so height difference lengthens it.
            const double h = (Q3 - P3).Norm();
            // Sets m pieces. With Discretizza off, m is 5. With Discretizza on but Passo not
            // positive, m is 1. Otherwise m is trunc(h / a), clamped to [1, 1e7]. Example with h =
            // 10 and a = 3: m = 3, giving points at fractions 0, 1/3, 2/3 and 1. Both ends are
            // included, and repeats at shared vertices are removed by the coincidence test.
            int m = 5;
            if (OpzMod.Discretizza != 0)
                m = discretizza ? static_cast<int>(std::clamp(std::trunc(h / a), 1.0, kMaxParti)) : 1;
            for (int j = 0; j <= m; ++j)
                s.Aggiungi(P3 + (Q3 - P3) * (static_cast<double>(j) / m), false);
        }
        // Reuses the contour meter, now stepping by constraint index.
        if (av.Passo(static_cast<int>(v)))
            return false;
    }
    s.Chiudi();
    return true;
}

// Elements incident to each node: elementi[inizio[n] .. inizio[n + 1]), increasing.
struct Incidenze {
    std::vector<int32_t> inizio;
    std::vector<int32_t> elementi;

    // Compressed incidence lists. Each node's count goes into inizio[node + 1], prefix sums turn
    // counts into starts, and pos acts as a fill cursor per node. Node indices outside [0,
    // Nodi.count) are skipped. Example with 4 nodes and elements (0,1,2) and (1,2,3): counts
    // [0,1,2,2,1], starts [0,1,3,5,6], and node 1 gets elements {0,1}.
    explicit Incidenze(const cProfilo3D& t)
    {
        inizio.assign(static_cast<size_t>(t.Nodi.count) + 1, 0);
        for (const cElemento& e : t.Elementi)
            for (int k = 0; k < e.NVertici; ++k)
                if (e.Nodi[k] >= 0 && e.Nodi[k] < t.Nodi.count)
                    ++inizio[static_cast<size_t>(e.Nodi[k]) + 1];
        for (size_t i = 1; i < inizio.size(); ++i)
            inizio[i] += inizio[i - 1];
        elementi.resize(static_cast<size_t>(inizio.back()));
        std::vector<int32_t> pos(inizio.begin(), inizio.end() - 1);
        // Filling in element order keeps each node's list increasing.
        for (int i = 0; i < t.Elementi.count; ++i) {
            const cElemento& e = t.Elementi[i];
            for (int k = 0; k < e.NVertici; ++k)
                if (e.Nodi[k] >= 0 && e.Nodi[k] < t.Nodi.count)
                    elementi[static_cast<size_t>(pos[static_cast<size_t>(e.Nodi[k])]++)] = i;
        }
    }
    template <class F>
    void PerOgni(int nodo, F&& f) const
    {
        for (int32_t k = inizio[static_cast<size_t>(nodo)]; k < inizio[static_cast<size_t>(nodo) + 1]; ++k)
            f(elementi[static_cast<size_t>(k)]);
    }
};

bool Completo(const cElemento& e)
{
    // An element is complete when none of its edges still has neighbour -1.
    for (int k = 0; k < e.NVertici; ++k)
        if (e.Adiacenti[k] == -1)
            return false;
    return true;
}

// Links i and j through the first pair of opposite edges.
void Collega(cElemento& ei, int i, cElemento& ej, int j)
{
    // A negative a from the operator|| result means no edge pair was found, and both elements stay
    // unchanged. Otherwise the link is written on both sides.
    const auto [a, b] = ei || ej;
    if (a < 0)
        return;
    ei.Adiacenti[a] = j;
    ej.Adiacenti[b] = i;
}

// The boundary edges of the mesh in element and edge order.
std::vector<cSegmento> LatiDiBordo(const cProfilo3D& t)
{
    std::vector<cSegmento> s;
    for (const cElemento& e : t.Elementi)
        for (int k = 0; k < e.NVertici; ++k)
            if (e.Adiacenti[k] == -1)
                s.push_back(e.Lato(k));
    return s;
}

cPoligono PoligonoDiLati(const std::vector<cSegmento>& s)
{
    cPoligono p;
    // Only each segment's start point goes into the polygon, so the segments must already be
    // chained end to start.
    for (const cSegmento& l : s)
        p.Add(l.P1, 1);
    return p;
}

// Uses the same 1e-16 squared tolerance as StessaPianta.
bool ConsecutiviPiano(const cPointR& a, const cPointR& b) { return (a - b).Norm2() < kCoincidenti; }

void MaterialeDaAree(cElemento& e)
{
    // Without area polygons, the element keeps its current material. It also keeps it when
    // GetPoligono returns a negative index.
    if (PolMat.Count() == 0)
        return;
    const int area = PolMat.GetPoligono(e.pG());
    if (area >= 0)
        e.Materiale = PolMat.Materiali[static_cast<size_t>(area)];
}

} // namespace

// ------------------------------------------------------------------------------ node collection

Lista<cPoint3D> GeneraModello::GetPuntiCurve()
{
    // Estimate for the reservation: spot heights plus contour vertices.
    size_t attesi = static_cast<size_t>(Profilo3D.Punti.count);
    for (const cCurvaLivello& c : Profilo3D.CurveLivello)
        attesi += static_cast<size_t>(c.CurvaEla.NPoint());
    PuntiOrdinati s(attesi);
    interrotto_ = !RaccogliPunti(s);
    // The warning appears only on a complete run; a stopped run returns the empty list silently.
    if (s.coincidenti > 0 && !interrotto_)
        VSMessageBox("Punti quotati coincidenti in pianta: " + std::to_string(s.coincidenti) +
                         ".\nDi ogni gruppo è stato usato il primo punto.",
                     VS_MB_ICONWARNING, "");
    return std::move(s.R);
}

Lista<cPoint3D> GeneraModello::GetPuntiCurveSemplice()
{
    PuntiLineari s;
    interrotto_ = !RaccogliPunti(s);
    return std::move(s.R);
}

std::vector<int> GeneraModello::CorrispondenzaNodi(const LPointR& punti, const Lista<cPoint3D>& nodi)
{
    // The search radius of 2e-8 is twice the 1e-8 coincidence distance. Among the matches, the
    // smallest node index is kept, which is the node that the first-match scan of
    // CorrispondenzaNodiSemplice finds. A point with no match stays -1.
    const cPuntiOrdinati indice(nodi.items, nodi.count);
    std::vector<int> r(static_cast<size_t>(punti.count), -1);
    for (int i = 0; i < punti.count; ++i) {
        const cPoint3D p(punti[i], 0.0);
        int primo = -1;
        indice.Vicini(punti[i], 2e-8, [&](int32_t id) {
            if (StessaPianta(nodi[id], p) && (primo < 0 || id < primo))
                primo = id;
        });
        r[static_cast<size_t>(i)] = primo;
    }
    return r;
}

std::vector<int> GeneraModello::CorrispondenzaNodiSemplice(const LPointR& punti, const Lista<cPoint3D>& nodi)
{
    std::vector<int> r(static_cast<size_t>(punti.count), -1);
    for (int i = 0; i < punti.count; ++i) {
        const cPoint3D p(punti[i], 0.0);
        for (int j = 0; j < nodi.count; ++j)
            if (StessaPianta(nodi[j], p)) {
                r[static_cast<size_t>(i)] = j;
                break;
            }
    }
    return r;
}

// ------------------------------------------------------------------------------ neighbours

void GeneraModello::GetAdiacenze()
{
    // Element i is linked here only to later elements j > i. Links to earlier elements were
    // already written on both sides when those elements were processed.
    cProfilo3D& t = Profilo3D;
    const Incidenze inc(t);
    std::vector<int> candidati;
    cAvanzamento av(t.Elementi.count, 64);
    for (int i = 0; i < t.Elementi.count; ++i) {
        if (av.Passo(i)) {
            interrotto_ = true;
            return;
        }
        cElemento& ei = t.Elementi[i];
        if (Completo(ei))
            continue;
        // The later elements with an edge opposite to one of this element's edges: those
        // around the edge's end node that have it.
        candidati.clear();
        for (int k = 0; k < ei.NVertici; ++k) {
            const int a = ei.Nodi[k];
            const int b = ei.Nodi[(k + 1) % ei.NVertici];
            // A neighbour across edge (a, b) has the edge as (b, a), so it is looked up among the
            // elements incident to b. An invalid b cannot be looked up and is skipped.
            if (b < 0 || b >= t.Nodi.count)
                continue;
            inc.PerOgni(b, [&](int j) {
                if (j <= i)
                    return;
                const cElemento& ej = t.Elementi[j];
                for (int h = 0; h < ej.NVertici; ++h)
                    if (ej.Nodi[h] == b && ej.Nodi[(h + 1) % ej.NVertici] == a) {
                        candidati.push_back(j);
                        return;
                    }
            });
        }
        // An element can match through more than one of its edges. Sorting and removing duplicates
        // gives each j once, tried in increasing order as in GetAdiacenzeSemplice.
        std::sort(candidati.begin(), candidati.end());
        candidati.erase(std::unique(candidati.begin(), candidati.end()), candidati.end());
        for (int j : candidati) {
            if (Completo(ei))
                break;
            Collega(ei, i, t.Elementi[j], j);
        }
    }
}

void GeneraModello::GetAdiacenzeSemplice()
{
    cProfilo3D& t = Profilo3D;
    for (int i = 0; i < t.Elementi.count; ++i) {
        cElemento& ei = t.Elementi[i];
        // Tries every later element in index order until ei has all its neighbours. Collega leaves
        // elements without an opposite edge unchanged.
        for (int j = i + 1; j < t.Elementi.count && !Completo(ei); ++j)
            Collega(ei, i, t.Elementi[j], j);
    }
}

// ------------------------------------------------------------------------------ outline

cPoligono GeneraModello::CostruisciPoligonoTriangolazione()
{
    std::vector<cSegmento> s = LatiDiBordo(Profilo3D);
    const int n = static_cast<int>(s.size());
    // Position of each segment (by its original index) and segment at each position; the
    // hash finds the segments that start at a point.
    std::vector<int> pos(static_cast<size_t>(n)), at(static_cast<size_t>(n));
    // Indexes the original segments by their start point. The segments themselves are then
    // reordered, while pos and at keep the permutation between original index and position.
    cHashPiano inizi(kCella);
    inizi.Riserva(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        pos[static_cast<size_t>(i)] = at[static_cast<size_t>(i)] = i;
        inizi.Aggiungi(s[static_cast<size_t>(i)].P1, i);
    }
    // The hash ids are original indices, so the start point is read from this unpermuted copy.
    std::vector<cSegmento> originali = s;
    for (int a = 0; a + 1 < n; ++a) {
        const cPointR fine = s[static_cast<size_t>(a)].P2;
        int migliore = -1;
        // Among the segments still unchained (position after a) that start where s[a] ends, the
        // one at the lowest position wins. This is the first one that the forward scan of the
        // Semplice version would meet.
        inizi.Cerca(fine, [&](int32_t id) {
            const int p = pos[static_cast<size_t>(id)];
            if (p > a && ConsecutiviPiano(originali[static_cast<size_t>(id)].P1, fine) &&
                (migliore < 0 || p < pos[static_cast<size_t>(migliore)]))
                migliore = id;
            return false;
        });
        // With no continuation the chain breaks, and the next segment stays where it is.
        if (migliore < 0)
            continue;
        const int j = pos[static_cast<size_t>(migliore)];
        const int altro = at[static_cast<size_t>(a + 1)];
        // Bookkeeping example: a = 0, the winner is original 5 at position 3, and at[1] = 1.
        // Swapping gives at[1] = 5 and at[3] = 1, then pos[5] = 1 and pos[1] = 3.
        std::swap(s[static_cast<size_t>(a + 1)], s[static_cast<size_t>(j)]);
        std::swap(at[static_cast<size_t>(a + 1)], at[static_cast<size_t>(j)]);
        pos[static_cast<size_t>(migliore)] = a + 1;
        pos[static_cast<size_t>(altro)] = j;
    }
    return PoligonoDiLati(s);
}

cPoligono GeneraModello::CostruisciPoligonoTriangolazioneSemplice()
{
    std::vector<cSegmento> s = LatiDiBordo(Profilo3D);
    const size_t n = s.size();
    // Moves the first later segment whose start coincides with the end of s[a] into position a +
    // 1. This takes quadratic time.
    for (size_t a = 0; a + 1 < n; ++a)
        for (size_t j = a + 1; j < n; ++j)
            if (ConsecutiviPiano(s[j].P1, s[a].P2)) {
                std::swap(s[a + 1], s[j]);
                break;
            }
    return PoligonoDiLati(s);
}

// ------------------------------------------------------------------------------ face blocks

void GeneraModello::CostruisciBlocchi()
{
    // Groups elements into blocks connected through shared nodes, seeding each block at the lowest
    // element not yet placed.
    cProfilo3D& t = Profilo3D;
    t.BlocchiFacce.Delete();
    const int n = t.Elementi.count;
    if (n == 0)
        return;
    const Incidenze inc(t);
    std::vector<char> nelBlocco(static_cast<size_t>(n), 0);
    std::vector<char> nodoNelBlocco(static_cast<size_t>(t.Nodi.count), 0);
    std::vector<int> nodiToccati;
    int primoLibero = 0;
    cAvanzamento av(n);
    int esaminati = 0;
    while (primoLibero < n) {
        Lista<int> blocco;
        // Elements outside the block that share a node with it, by index.
        std::set<int> candidati;
        // Adding an element marks its new nodes and queues every element around them that is not
        // yet in a block. nodiToccati records the marks so they can be cleared per block.
        auto entra = [&](int e) {
            blocco.Add(e);
            nelBlocco[static_cast<size_t>(e)] = 1;
            const cElemento& el = t.Elementi[e];
            for (int k = 0; k < el.NVertici; ++k) {
                const int nodo = el.Nodi[k];
                if (nodo < 0 || nodo >= t.Nodi.count || nodoNelBlocco[static_cast<size_t>(nodo)])
                    continue;
                nodoNelBlocco[static_cast<size_t>(nodo)] = 1;
                nodiToccati.push_back(nodo);
                inc.PerOgni(nodo, [&](int f) {
                    if (!nelBlocco[static_cast<size_t>(f)])
                        candidati.insert(f);
                });
            }
        };
        entra(primoLibero);
        candidati.erase(primoLibero);
        // Passes in index order: an element joins when it shares a node with the block as it is
        // at that moment; passes repeat while they add elements.
        int posizione = -1;
        bool aggiunto = false;
        for (;;) {
            // Taking the next candidate above the last one added reproduces one pass of
            // CostruisciBlocchiSemplice. Candidates found during a pass at higher indices join in
            // that same pass. Those at lower indices wait for a new pass, which starts from -1
            // only when the previous pass added something.
            auto it = candidati.upper_bound(posizione);
            if (it == candidati.end()) {
                if (!aggiunto)
                    break;
                posizione = -1;
                aggiunto = false;
                continue;
            }
            const int e = *it;
            candidati.erase(it);
            entra(e);
            posizione = e;
            aggiunto = true;
            // esaminati counts joined elements other than seeds. A stop leaves BlocchiFacce partly
            // built.
            if (av.Passo(++esaminati)) {
                interrotto_ = true;
                return;
            }
        }
        // Clears only the marked nodes, so the next block starts with clean flags without
        // rescanning every node.
        for (int nodo : nodiToccati)
            nodoNelBlocco[static_cast<size_t>(nodo)] = 0;
        nodiToccati.clear();
        t.BlocchiFacce.Add(blocco);
        while (primoLibero < n && nelBlocco[static_cast<size_t>(primoLibero)])
            ++primoLibero;
    }
}

void GeneraModello::CostruisciBlocchiSemplice()
{
    cProfilo3D& t = Profilo3D;
    t.BlocchiFacce.Delete();
    const int n = t.Elementi.count;
    std::vector<char> nelBlocco(static_cast<size_t>(n), 0);
    for (int primo = 0; primo < n; ++primo) {
        if (nelBlocco[static_cast<size_t>(primo)])
            continue;
        Lista<int> blocco, nodi;
        blocco.Add(primo);
        nelBlocco[static_cast<size_t>(primo)] = 1;
        nodi.AddPointsCheck(3, t.Elementi[primo].Nodi);
        bool aggiunto = true;
        // Each pass scans all elements and tests them against the node list as it grows, until a
        // pass adds nothing.
        while (aggiunto) {
            aggiunto = false;
            for (int e = 0; e < n; ++e) {
                if (nelBlocco[static_cast<size_t>(e)])
                    continue;
                const cElemento& el = t.Elementi[e];
                bool tocca = false;
                for (int k = 0; k < el.NVertici && !tocca; ++k)
                    for (int v : nodi)
                        if (v == el.Nodi[k]) {
                            tocca = true;
                            break;
                        }
                if (!tocca)
                    continue;
                blocco.Add(e);
                nelBlocco[static_cast<size_t>(e)] = 1;
                nodi.AddPointsCheck(el.NVertici, el.Nodi);
                aggiunto = true;
            }
        }
        t.BlocchiFacce.Add(blocco);
    }
}

// ------------------------------------------------------------------------------ generation

bool GeneraModello::CaratteristicheElementi()
{
    cProfilo3D& t = Profilo3D;
    cAvanzamento av(t.Elementi.count, 64);
    for (int i = 0; i < t.Elementi.count; ++i) {
        cElemento& e = t.Elementi[i];
        // The order is required: the material from the areas must be set before
        // SetCaratteristicheMat reads e.Materiale.
        MaterialeDaAree(e);
        e.SetGeometria();
        e.SetCaratteristicheMat(e.Materiale);
        e.Visibile = 1;
        if (av.Passo(i)) {
            interrotto_ = true;
            return false;
        }
    }
    return true;
}

bool GeneraModello::Completa()
{
    cProfilo3D& t = Profilo3D;
    // The outline is built from the neighbours, so it needs GetAdiacenze to have run first.
    t.Contorno = CostruisciPoligonoTriangolazione();
    t.InvalidaIndiceElementi();
    cAvanzamento av(t.Barriere.count);
    for (int b = 0; b < t.Barriere.count; ++b) {
        // Built afresh: a base made before the mesh (from the spot heights) must not stay.
        t.Barriere[b].Base.Delete();
        t.Barriere[b].CostruisciBase();
        if (av.Passo(b)) {
            interrotto_ = true;
            return false;
        }
    }
    return true;
}

void PuntiInPianta(const Lista<cPoint3D>& nodi, std::vector<cPointR>& punti, std::vector<int32_t>& nodo)
{
    const size_t n = static_cast<size_t>(nodi.count);
    // Sorts the plan positions by x, then y, and records each sorted position's node index in
    // nodo. punti holds n + 3 entries: the sorted points followed by three default points.
    VettoreGrande<std::pair<cPointR, int32_t>> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = {cPointR(nodi.items[i].x, nodi.items[i].y), static_cast<int32_t>(i)};
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
        return a.first.x < b.first.x || (a.first.x == b.first.x && a.first.y < b.first.y);
    });
    punti.assign(n + 3, cPointR());
    nodo.resize(n);
    for (size_t i = 0; i < n; ++i) {
        punti[i] = v[i].first;
        nodo[i] = v[i].second;
    }
}

int GeneraModello::GeneraTriangoli()
{
    // Returns -1 when stopped, and 0 when no mesh results (fewer than 3 nodes, no triangles, or a
    // failed Resize). Returns 1 when the elements are built.
    interrotto_ = false;
    cProfilo3D& t = Profilo3D;
    t.Elementi.Delete();
    t.Nodi = GetPuntiCurve();
    t.SetLimiti();
    if (interrotto_)
        return -1;
    const int n = t.Nodi.count;
    if (n <= 2) {
        VSShowMessage("Occorre definire almeno 3 punti non allineati");
        return 0;
    }

    std::vector<cPointR> punti;
    std::vector<int32_t> ordine;
    PuntiInPianta(t.Nodi, punti, ordine);
    cAvanzamento av(n);
    const MeshDelaunay::Avanzamento avanzamento = [&av](int inseriti, int) { return av.Passo(inseriti); };
    auto mesh = std::make_unique<MeshDelaunay>(n, punti.data(), 0, nullptr, 1.0, 1, 1, &avanzamento);
    if (mesh->Interrotta()) {
        interrotto_ = true;
        return -1;
    }
    const int ne = mesh->NTriangoli();
    if (ne == 0) {
        VSShowMessage("Occorre definire almeno 3 punti non allineati");
        return 0;
    }
    // GetMesh gives triangles by position in the sorted punti; ordine turns them back into node
    // indices.
    mesh->Ordina(0);
    // The triangles by node index; the triangulation and the points go before the elements
    // are made, so their memory is not held at once.
    std::vector<std::array<int32_t, 3>> triangoli = mesh->GetMesh();
    mesh.reset();
    {
        bool stessoOrdine = true;
        // When every sorted point still equals the plan position of its node, ordine maps
        // positions directly. Otherwise each position is mapped to the lowest-index node that
        // coincides in plan, or to -1 when none does.
        for (int i = 0; i < n && stessoOrdine; ++i) {
            const cPoint3D& q = t.Nodi[ordine[static_cast<size_t>(i)]];
            stessoOrdine = punti[static_cast<size_t>(i)] == cPointR(q.x, q.y);
        }
        if (!stessoOrdine) {
            const std::vector<int> mappa = CorrispondenzaNodi(LPointR(punti.data(), n), t.Nodi);
            std::copy(mappa.begin(), mappa.end(), ordine.begin());
        }
        std::vector<cPointR>().swap(punti);
        for (std::array<int32_t, 3>& tr : triangoli)
            for (int32_t& v : tr)
                v = ordine[static_cast<size_t>(v)];
        std::vector<int32_t>().swap(ordine);
    }
    if (!t.Elementi.Resize(ne))
        return 0;
    for (int k = 0; k < ne; ++k) {
        cElemento& e = t.Elementi[k];
        const std::array<int32_t, 3>& tr = triangoli[static_cast<size_t>(k)];
        e.NVertici = 3;
        e.Nodi[0] = tr[0];
        e.Nodi[1] = tr[1];
        e.Nodi[2] = tr[2];
        // No neighbours yet; GetAdiacenze fills them once all elements exist.
        e.Adiacenti[0] = e.Adiacenti[1] = e.Adiacenti[2] = -1;
    }
    std::vector<std::array<int32_t, 3>>().swap(triangoli);
    t.InvalidaIndiceElementi();
    GetAdiacenze();
    if (interrotto_ || !CaratteristicheElementi() || !Completa())
        return -1;
    return 1;
}

int GeneraModello::GeneraTriangoliFacce()
{
    interrotto_ = false;
    cProfilo3D& t = Profilo3D;
    {
        // Inactive faces are removed from the project for good, so element k matches face k from
        // here on.
        Lista<cFaccia3D> attive;
        for (const cFaccia3D& f : t.Facce)
            if (f.Attiva)
                attive.Add(f);
        if (attive.count != t.Facce.count)
            t.Facce = std::move(attive);
    }
    const int nf = t.Facce.count;
    t.Elementi.Delete();
    t.Nodi.Delete();
    // On a failed Resize, the function returns 0 with nodes and elements already cleared.
    if (!t.Elementi.Resize(nf))
        return 0;
    Lista<cPoint3D> nodi;
    // Three node indices per face, in face order. A vertex shared by several faces gets a single
    // node.
    const std::vector<int> indici = NodiFacce(nodi);
    if (interrotto_)
        return -1;
    for (int k = 0; k < nf; ++k) {
        cElemento& e = t.Elementi[k];
        e.NVertici = 3;
        for (int v = 0; v < 3; ++v) {
            e.Nodi[v] = indici[3 * static_cast<size_t>(k) + static_cast<size_t>(v)];
            e.Adiacenti[v] = -1;
        }
    }
    t.Nodi = std::move(nodi);
    t.SetLimiti();
    t.InvalidaIndiceElementi();
    GetAdiacenze();
    if (interrotto_ || !CaratteristicheElementi())
        return -1;
    CostruisciBlocchi();
    if (interrotto_ || !Completa())
        return -1;
    return 1;
}

std::vector<int> GeneraModello::NodiFacce(Lista<cPoint3D>& nodi)
{
    // Of the nodes within 1e-9 of a vertex, the one the two-ended search of the list (0, c - 1,
    // 1, c - 2, ...) meets first.
    const Lista<cFaccia3D>& facce = Profilo3D.Facce;
    const int nf = facce.count;
    std::vector<int> r(3 * static_cast<size_t>(nf));
    cHashPiano h(kCella);
    h.Riserva(3 * static_cast<size_t>(nf));
    std::vector<cPoint3D> tmp;
    tmp.reserve(3 * static_cast<size_t>(nf));
    cAvanzamento av(nf);
    for (int k = 0; k < nf; ++k) {
        for (int v = 0; v < 3; ++v) {
            const cPoint3D& p = facce[k].Vertici[v];
            const int c = static_cast<int>(tmp.size());
            int scelto = -1, rango = 0;
            h.Cerca(cPointR(p.x, p.y), [&](int32_t id) {
                if (!(tmp[static_cast<size_t>(id)] && p))
                    return false;
                // The rank turns the two-ended order into a number: positions from the start get
                // even ranks, positions from the end get odd ranks. Example with c = 5: ids 0, 1,
                // 2, 3, 4 get ranks 0, 2, 4, 3, 1, so the order is 0, 4, 1, 3, 2, matching
                // NodiFacceSemplice. c is the node count at that moment.
                const int q = id <= c - 1 - id ? 2 * id : 2 * (c - 1 - id) + 1;
                if (scelto < 0 || q < rango) {
                    scelto = id;
                    rango = q;
                }
                return false;
            });
            // A vertex with no close node becomes a new node at the end of the list, at index c.
            if (scelto < 0) {
                scelto = c;
                tmp.push_back(p);
                h.Aggiungi(cPointR(p.x, p.y), scelto);
            }
            r[3 * static_cast<size_t>(k) + static_cast<size_t>(v)] = scelto;
        }
        // After a stop, the indices of the remaining faces stay 0. The caller sees interrotto_ and
        // does not use them.
        if (av.Passo(k)) {
            interrotto_ = true;
            break;
        }
    }
    nodi.Delete();
    nodi.Resize(static_cast<int>(tmp.size()));
    std::copy(tmp.begin(), tmp.end(), nodi.begin());
    return r;
}

std::vector<int> GeneraModello::NodiFacceSemplice(Lista<cPoint3D>& nodi)
{
    const Lista<cFaccia3D>& facce = Profilo3D.Facce;
    std::vector<int> r;
    nodi.Delete();
    for (const cFaccia3D& f : facce)
        for (const cPoint3D& p : f.Vertici) {
            const int c = nodi.count;
            int scelto = -1;
            // Checks t and c - 1 - t alternately from both ends. With odd c, the middle node is
            // tested twice.
            for (int t = 0; t < (c + 1) / 2 && scelto < 0; ++t) {
                if (nodi[t] && p)
                    scelto = t;
                else if (nodi[c - 1 - t] && p)
                    scelto = c - 1 - t;
            }
            if (scelto < 0) {
                nodi.Add(p);
                scelto = c;
            }
            r.push_back(scelto);
        }
    return r;
}

// ------------------------------------------------------------------------------ commands

namespace {

// Leaves the model without mesh products after a stop.
void ScartaMesh()
{
    // Also removes the generated contour curves, because a stop during GeneraCurveDiLivello comes
    // after the mesh itself was built.
    cProfilo3D& t = Profilo3D;
    t.Elementi.Delete();
    t.Contorno.Delete();
    t.BlocchiFacce.Delete();
    t.CurveGenerate.Delete();
    for (cBarriera3D& b : t.Barriere)
        b.Base.Delete();
    t.InvalidaIndiceElementi();
}

} // namespace

EsitoGenerazione GeneraTriangolazione()
{
    cProfilo3D& t = Profilo3D;
    // Nothing is done when TipoAnalisi is 0, when a mesh already exists, or when there is no input
    // at all.
    if (Des.TipoAnalisi == 0 || Des.MeshGenerata != 0)
        return EsitoGenerazione::NonGenerato;
    if (t.Punti.count + t.CurveLivello.count + t.Facce.count == 0)
        return EsitoGenerazione::NonGenerato;

    if (t.Punti.count > 0) {
        // Points are checked against the rectangle from Est.Min to Est.Max. The meter counts up
        // while the scan runs from the last point back.
        const cPoligono rettangolo(Est.Min, Est.Max);
        std::vector<char> esterno(static_cast<size_t>(t.Punti.count), 0);
        int esterni = 0;
        cAvanzamento av(t.Punti.count, 64);
        for (int i = t.Punti.count - 1; i >= 0; --i) {
            if (!rettangolo.Contiene(cPointR(t.Punti[i].x, t.Punti[i].y), 1)) {
                esterno[static_cast<size_t>(i)] = 1;
                ++esterni;
            }
            if (av.Passo(t.Punti.count - 1 - i)) {
                CloseMMeter();
                return EsitoGenerazione::Interrotto;
            }
        }
        // Declining cancels the whole generation. Accepting removes the outer points from the
        // project, keeping the order of the rest.
        if (esterni > 0) {
            if (VSMessageBox("Esistono punti esterni all'ingombro definito.\nEliminare e generare la MESH?",
                             VS_MB_YESNO, "") != VS_IDYES) {
                CloseMMeter();
                VSMessageBox("Generazione MESH annullata.", VS_MB_ICONWARNING, "");
                return EsitoGenerazione::Annullato;
            }
            Lista<cPoint3D> interni;
            for (int i = 0; i < t.Punti.count; ++i)
                if (!esterno[static_cast<size_t>(i)])
                    interni.Add(t.Punti[i]);
            t.Punti = std::move(interni);
        }
    }

    // The nodes and elements are rebuilt: whoever points into them lets go first.
    AvvisaSostituzione(DatiSostituiti::Mesh);
    GeneraModello g;
    int esito = 0;
    // Faces take precedence over points and contours. Contours are generated from the points mesh
    // only when the project has none.
    if (t.Facce.count > 0) {
        esito = g.GeneraTriangoliFacce();
    } else {
        esito = g.GeneraTriangoli();
        if (esito >= 0 && t.CurveLivello.count == 0) {
            g.GeneraCurveDiLivello();
            if (g.Interrotto())
                esito = -1;
        }
    }
    CloseMMeter();
    // A stop on either path leaves the project with no mesh products and MeshGenerata at 0.
    if (esito < 0) {
        ScartaMesh();
        Des.MeshGenerata = 0;
        return EsitoGenerazione::Interrotto;
    }
    // esito is 0 or 1 here. The message shows the element count even when esito is 0, and only
    // esito 1 is reported as Generato.
    Des.MeshGenerata = esito;
    VSShowMessage("Generati " + std::to_string(t.NElementi()) + " elementi.");
    return esito == 1 ? EsitoGenerazione::Generato : EsitoGenerazione::NonGenerato;
}

void AzzeraTriangolazione()
{
    // Without a generated mesh there is nothing to clear and no notice is sent.
    if (Des.MeshGenerata == 0)
        return;
    AvvisaSostituzione(DatiSostituiti::Mesh);
    cProfilo3D& t = Profilo3D;
    Des.MeshGenerata = 0;
    // The nodes are left as they are; only the elements and the products derived from them are
    // cleared.
    t.Elementi.Delete();
    azzera_mesh = 0;
    t.Contorno.Delete();
    for (Lista<int>& b : t.BlocchiFacce)
        b.Delete();
    t.BlocchiFacce.Delete();
    for (cBarriera3D& b : t.Barriere)
        b.Base.Delete();
    t.InvalidaIndiceElementi();
}
