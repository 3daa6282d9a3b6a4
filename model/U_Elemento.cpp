/*
 * Implements the terrain triangle. Its vertices are read from the node list of Profilo3D at each
 * call, so moving a node moves every element that uses it. Its three ranges live in a process-wide
 * table that stores each distinct value once and only grows; an element keeps just the index of
 * its entry. The plan queries let a path be walked across the terrain: Adiacente finds the exit
 * edge, and it passes a crossing through a vertex to AdiacenteVertice, which searches the ring
 * built by GetAdiacenti. Reading a record fills a copy and assigns it only on success.
 */
#include "model/U_Elemento.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Profilo3D.h"
#include "model/U_Record.h"
#include "platform/U_BinIO.h"
#include "platform/U_Diagnostica.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

// The element takes 34 bytes of counts and flags, padded to 36; the 4-byte range index fills the
// gap up to 40, and the three 24-byte frame vectors make 112. Placed after the frame instead, the
// index would grow the element to 120 bytes.
static_assert(sizeof(cElemento) == 112, "the element layout grows the memory of large terrains");

namespace {

// The ranges of the elements, one entry per distinct value (compared bit for bit, so a value
// read from a file is written back unchanged). Entries are never removed or changed, and live in
// blocks that never move: the engines of a parallel run read them while a barrier impact on
// another thread adds one (additions are serialised; a reader needs no lock).
struct TabellaRange {
    // One table entry: the (min, max) pairs of the normal and tangential coefficients and of the
    // friction angle.
    struct Voce {
        cPointR kn, kt, phi;
    };
    static constexpr size_t BLOCCO = 4096;
    // With 4096 entries per block, 32768 blocks give room for 134,217,728 entries. A block is
    // allocated on first use and never moved afterwards.
    static constexpr size_t MAX_BLOCCHI = size_t{1} << 15;
    std::unique_ptr<Voce[]> blocchi[MAX_BLOCCHI];
    // Number of published entries: written with release after the entry is filled, and read with
    // acquire by readers that hold no lock.
    std::atomic<size_t> n{0};
    std::mutex mutex;
    std::map<std::array<uint64_t, 6>, uint32_t> indice;
    // The entry returned last, checked before the map so that runs of elements with the same
    // material skip the lookup; guarded by the mutex.
    uint32_t ultima = 0;

    // The key holds the raw bits of the six doubles, so 0.0 and -0.0 are different entries.
    static std::array<uint64_t, 6> Chiave(const Voce& v)
    {
        const double d[6] = {v.kn.x, v.kn.y, v.kt.x, v.kt.y, v.phi.x, v.phi.y};
        std::array<uint64_t, 6> k;
        std::memcpy(k.data(), d, sizeof d);
        return k;
    }

    // Index i = 5000 gives block 1, slot 904; i must be below the published count.
    const Voce& At(size_t i) const { return blocchi[i / BLOCCO][i % BLOCCO]; }

    // Returns the index of an entry equal to v, appending v when none exists; when the table is
    // full, it reports the fact and returns entry 0.
    uint32_t Interna(const Voce& v)
    {
        const std::array<uint64_t, 6> k = Chiave(v);
        std::lock_guard<std::mutex> lock(mutex);
        // A relaxed load is enough here, because only this function, under the mutex, changes the
        // count.
        const size_t quante = n.load(std::memory_order_relaxed);
        // The test on quante keeps At from touching a block that has not been allocated yet.
        if (quante > 0 && Chiave(At(ultima)) == k)
            return ultima;
        const auto it = indice.find(k);
        if (it != indice.end()) {
            ultima = it->second;
            return ultima;
        }
        if (quante == BLOCCO * MAX_BLOCCHI) {
            VSDiagnostic("Elemento: troppe combinazioni di coefficienti");
            return 0;
        }
        // Every 4096th entry starts a new block.
        if (quante % BLOCCO == 0)
            blocchi[quante / BLOCCO] = std::make_unique<Voce[]>(BLOCCO);
        blocchi[quante / BLOCCO][quante % BLOCCO] = v;
        ultima = static_cast<uint32_t>(quante);
        indice.emplace(k, ultima);
        // The entry is complete before it can be seen.
        n.store(quante + 1, std::memory_order_release);
        return ultima;
    }
};

TabellaRange& Tabella()
{
    static TabellaRange t;
    return t;
}

// Returns the entry for index i. An empty table first receives an all-zero entry, so that index 0
// exists; an index at or beyond the published count falls back to entry 0.
const TabellaRange::Voce& Voce(uint32_t i)
{
    TabellaRange& t = Tabella();
    size_t quante = t.n.load(std::memory_order_acquire);
    if (quante == 0) {
        t.Interna(TabellaRange::Voce{});
        quante = t.n.load(std::memory_order_acquire);
    }
    return t.At(i < quante ? i : 0);
}

cPointR Piano2(const cPoint3D& p) { return cPointR(p.x, p.y); }

} // namespace

// With no material 0 in the table, the element gets zero ranges.
cElemento::cElemento()
{
    const cMateriale* m = GetMateriale(0);
    range_ = m != nullptr ? Tabella().Interna({m->Kn, m->Kt, m->Phi}) : Tabella().Interna({});
}

// ------------------------------------------------------------------------ material and ranges

void cElemento::SetCaratteristicheMat(int m)
{
    // The material number is stored before the check, so an index outside the table is kept while
    // the ranges stay as they were.
    Materiale = m;
    const cMateriale* mat = GetMateriale(m);
    if (mat == nullptr) {
        VSDiagnostic("Elemento: materiale " + std::to_string(m) + " fuori dalla tabella");
        return;
    }
    SetRange(mat->Kn, mat->Kt, mat->Phi);
}

cPointR cElemento::Kn() const { return Voce(range_).kn; }
cPointR cElemento::Kt() const { return Voce(range_).kt; }
cPointR cElemento::Phi() const { return Voce(range_).phi; }

// Only this element's index changes; other elements that share the old entry keep it.
void cElemento::SetRange(cPointR kn, cPointR kt, cPointR phi)
{
    range_ = Tabella().Interna({kn, kt, phi});
}

// ------------------------------------------------------------------------ geometry and frame

const cPoint3D& cElemento::Vertice(int k) const
{
    return Profilo3D.Nodi[Nodi[k]];
}

cPiano cElemento::Piano() const
{
    return cPiano(Vertice(0), Vertice(1), Vertice(2));
}

// e1 and e2 must be set before e3 is formed from them; collinear vertices give an invalid plane
// and leave the whole frame untouched.
void cElemento::SetGeometria()
{
    const cPiano p = Piano();
    if (!p.IsValid())
        return;
    e1 = p.DirMassimaPendenza();
    e2 = p.Versore();
    e3 = e2 ^ e1;
}

cPoint3D cElemento::BoxMin() const
{
    // Vertices whose node index is outside the list are skipped, so an element with no valid
    // vertex returns the starting corner.
    cPoint3D r(1e20, 1e20, 1e20);
    for (int k = 0; k < NVertici; ++k)
        if (Nodi[k] >= 0 && Nodi[k] < Profilo3D.Nodi.count)
            r.Rmin(Vertice(k));
    return r;
}

cPoint3D cElemento::BoxMax() const
{
    cPoint3D r(-1e20, -1e20, -1e20);
    for (int k = 0; k < NVertici; ++k)
        if (Nodi[k] >= 0 && Nodi[k] < Profilo3D.Nodi.count)
            r.Rmax(Vertice(k));
    return r;
}

void cElemento::LimitiZ(double& zmin, double& zmax) const
{
    zmin = 1e20;
    zmax = -1e20;
    for (int k = 0; k < NVertici; ++k) {
        const double z = Vertice(k).z;
        zmin = std::min(zmin, z);
        zmax = std::max(zmax, z);
    }
}

// A plan box of 3 by 4 gives 5; the height is ignored.
double cElemento::Estensione() const
{
    const cPoint3D d = BoxMax() - BoxMin();
    return std::sqrt(d.x * d.x + d.y * d.y);
}

double cElemento::ZMedia() const
{
    if (NVertici <= 0)
        return 0.0;
    double s = 0.0;
    for (int k = 0; k < NVertici; ++k)
        s += Vertice(k).z;
    return s / NVertici;
}

cPoligono cElemento::PoligonoPiano() const
{
    cPoligono p;
    for (int k = 0; k < NVertici; ++k)
        p.Add(Piano2(Vertice(k)), 1);
    return p;
}

cPointR cElemento::pG() const
{
    cPointR g;
    // Area fills g with the centroid.
    PoligonoPiano().Area(&g);
    return g;
}

cPoint3D cElemento::DirLato(int i) const
{
    return (Vertice((i + 1) % NVertici) - Vertice(i)).Vers();
}

cSegmento cElemento::Lato(int i) const
{
    return cSegmento(Piano2(Vertice(i)), Piano2(Vertice((i + 1) % NVertici)));
}

int cElemento::IsVertice(int nodo) const
{
    for (int k = 0; k < NVertici; ++k)
        if (Nodi[k] == nodo)
            return 1;
    return 0;
}

int cElemento::VerticeComune(const cElemento& o) const
{
    for (int k = 0; k < NVertici; ++k)
        if (o.IsVertice(Nodi[k]))
            return 1;
    return 0;
}

int cElemento::SulBordo() const
{
    for (int k = 0; k < NVertici; ++k)
        if (Adiacenti[k] == -1)
            return 1;
    return 0;
}

// Two counter-clockwise triangles run their shared edge in opposite directions. With nodes (4, 7,
// 9) and (7, 4, 12), edge 0 (4→7) matches edge 0 of the other (7→4), giving (0, 0).
std::pair<int32_t, int32_t> cElemento::operator||(const cElemento& o) const
{
    const int n = NVertici, m = o.NVertici;
    for (int i = 0; i < n; ++i) {
        const int32_t a = Nodi[i], b = Nodi[(i + 1) % n];
        for (int j = 0; j < m; ++j)
            if (a == o.Nodi[(j + 1) % m] && b == o.Nodi[j])
                return {i, j};
    }
    return {-1, -1};
}

// ------------------------------------------------------------------------ plan queries

int cElemento::Contiene(cPointR P) const
{
    return Contiene(P, Profilo3D.Nodi);
}

// With counter-clockwise vertices, P is inside when no edge cross product is negative. For (0,0),
// (1,0), (0,1) and P = (0.5, 0.5) the values are 0.5, 0 and 0.5, so the point on the edge counts
// as inside.
int cElemento::Contiene(cPointR P, const Lista<cPoint3D>& nodi) const
{
    const int n = NVertici;
    for (int k = 0; k < n; ++k) {
        const cPoint3D& A = nodi[Nodi[k]];
        const cPoint3D& B = nodi[Nodi[k + 1 < n ? k + 1 : 0]];
        double c = (B.x - A.x) * (P.y - A.y) - (B.y - A.y) * (P.x - A.x);
        if (std::fabs(c) < 1e-16)
            c = 0.0;
        if (c < 0.0)
            return 0;
    }
    return 1;
}

// out is appended to, never cleared.
int cElemento::Intersezione(cPointR P1, cPointR P2, LPointR& out) const
{
    std::vector<cPointR> x;
    PoligonoPiano().Intersezione(P1, P2, x);
    for (const cPointR& p : x)
        out.Add(p);
    return static_cast<int>(x.size());
}

cPointR cElemento::IntersezioneLato(cPointR P, cPointR dir, int& lato) const
{
    lato = -1;
    const cPoligono pol = PoligonoPiano();
    std::vector<cPointR> x;
    // The ray is cut to a segment of length 100 times |dir|, so crossings beyond it are missed.
    pol.Intersezione(P, P + dir * 100.0, x);
    if (x.empty())
        return cPointR(0.0, 0.0);
    int vertice = 0;
    lato = pol.PuntoLato(x[0], vertice);
    return x[0];
}

int cElemento::Intersezione3D(cPointR P1, cPointR P2, Lista<cPoint3D>& out) const
{
    std::vector<cPointR> x;
    PoligonoPiano().Intersezione(P1, P2, x);
    const cPiano piano = Piano();
    // The height of each crossing is taken from the plane at that plan point.
    for (const cPointR& p : x)
        out.AddCheckPiano(cPoint3D(p, piano.Ordinata(p)));
    return static_cast<int>(x.size());
}

int cElemento::Adiacente(cPointR P, cPointR Q, cPointR& X) const
{
    const int n = NVertici;
    const cPointR PQ = Q - P;
    for (int k = 0; k < n; ++k) {
        const cPointR A = Piano2(Vertice(k));
        const cPointR B = Piano2(Vertice((k + 1) % n));
        cPointR Xk;
        // Only edges for which IntersezioneSegmenti sets bit 2 are considered.
        if (!(IntersezioneSegmenti(P, Q, A, B, &Xk) & 2))
            continue;
        if (Xk && P) {
            // The path starts on this edge: it leaves through it when it heads outwards.
            if ((B - A).Ortho() * PQ > 0.0) {
                X = Xk;
                return Adiacenti[k];
            }
            continue;
        }
        // A crossing at P or behind it is not where the path leaves.
        if ((Xk - P) * PQ <= 0.0)
            continue;
        X = Xk;
        int v = -1;
        // A crossing on a vertex leaves no single neighbour across an edge, so the choice goes to
        // the elements around that vertex.
        if (Xk && B)
            v = (k + 1) % n;
        else if (Xk && A)
            v = k;
        if (v < 0)
            return Adiacenti[k];
        return AdiacenteVertice(Xk, Xk + PQ.Vers(), v);
    }
    return -1;
}

int cElemento::AdiacenteVertice(cPointR P, cPointR Q, int k) const
{
    const std::vector<int> L = GetAdiacenti();
    // The probe is extended 100 units beyond Q, so that it crosses a candidate's whole outline.
    const cPointR Q2 = Q + (Q - P).Vers() * 100.0;
    const cPointR d = Q2 - P;
    const int nodo = Nodi[k];
    for (int e : L) {
        const cElemento& E = Profilo3D.Elementi[e];
        if (!E.IsVertice(nodo))
            continue;
        std::vector<cPointR> x;
        E.PoligonoPiano().Intersezione(P, Q2, x);
        // An element is accepted only when its outline is crossed twice and neither crossing lies
        // behind P (with a 1e-10 tolerance); the first such element in GetAdiacenti order wins.
        if (x.size() != 2)
            continue;
        bool dietro = false;
        for (const cPointR& c : x) {
            double s = (c - P) * d;
            if (std::fabs(s) < 1e-10)
                s = 0.0;
            if (s < 0.0)
                dietro = true;
        }
        if (!dietro)
            return e;
    }
    return -1;
}

// A breadth-first walk: it starts from the edge neighbours, then adds the neighbours of each one
// that share a vertex with this element. Only expanded elements are marked as visited, so one may
// be queued twice.
std::vector<int> cElemento::GetAdiacenti() const
{
    const Lista<cElemento>& el = Profilo3D.Elementi;
    auto valido = [&](int e) { return e >= 0 && e < el.count; };
    // The neighbourhood is small: the visited elements are kept in a short list.
    std::vector<int> visti;
    auto visitato = [&visti](int e) { return std::find(visti.begin(), visti.end(), e) != visti.end(); };
    const int io = Indice();
    if (io >= 0)
        visti.push_back(io);
    std::vector<int> L;
    for (int k = 0; k < NVertici; ++k)
        if (Adiacenti[k] != -1)
            L.push_back(Adiacenti[k]);
    for (size_t i = 0; i < L.size(); ++i) {
        const int e = L[i];
        if (!valido(e) || visitato(e))
            continue;
        const cElemento& E = el[e];
        for (int k = 0; k < NVertici; ++k) {
            const int c = E.Adiacenti[k];
            if (c != -1 && valido(c) && !visitato(c) && VerticeComune(el[c]))
                L.push_back(c);
        }
        visti.push_back(e);
    }
    return L;
}

cSegmento cElemento::GetSegmentoQuota(double z) const
{
    cSegmento s(cPointR(0.0, 0.0), cPointR(0.0, 0.0));
    int trovati = 0;
    const int n = NVertici;
    for (int k = 0; k < n; ++k) {
        const cPoint3D& p = Vertice(k);
        const cPoint3D& q = Vertice((k + 1) % n);
        // Edges whose two ends lie strictly on the same side of z are skipped.
        if ((q.z - z) * (p.z - z) > 0.0)
            continue;
        // Both ends lie exactly at z, so the edge itself is the cut.
        if (q.z == p.z)
            return cSegmento(Piano2(p), Piano2(q));
        // The crossing in plan along the edge (for a nearly vertical edge too: both ends have
        // almost the same plan position and so has the crossing).
        const cPointR x = Piano2(p) + (Piano2(q) - Piano2(p)) * ((z - p.z) / (q.z - p.z));
        s[trovati] = x;
        if (++trovati == 2)
            break;
    }
    return s;
}

// Each edge is walked from the previous vertex p to q. p is added when its height, after roundint
// at 1e5, lies within the band; then the crossings with z1 and z2 are added in the order met along
// the edge, which is why the levels are swapped on a descending edge.
cPoligono cElemento::GetSubElemento(double z1, double z2) const
{
    const cPoint3D bmin = BoxMin();
    const cPoint3D bmax = BoxMax();
    if (z2 < bmin.z || z1 > bmax.z)
        return cPoligono();
    if (z1 <= bmin.z && z2 >= bmax.z)
        return PoligonoPiano();
    cPoligono r;
    const int i1 = roundint(z1, 1e5), i2 = roundint(z2, 1e5);
    const int n = NVertici;
    for (int k = 0; k < n; ++k) {
        const cPoint3D& p = Vertice((k + n - 1) % n);
        const cPoint3D& q = Vertice(k);
        const int ip = roundint(p.z, 1e5);
        if (ip >= i1 && ip <= i2)
            r.Add(Piano2(p));
        if (std::fabs(p.z - q.z) < 1e-12)
            continue;
        const cPoint3D dir = q - p;
        double livelli[2] = {z1, z2};
        if (p.z > q.z)
            std::swap(livelli[0], livelli[1]);
        for (double zl : livelli) {
            const cPoint3D s = p + dir * ((zl - p.z) / (q.z - p.z));
            // A crossing at an end vertex is already handled by the vertex test.
            if (s == p || s == q)
                continue;
            if ((s - p) * dir > 0.0 && (q - s) * dir > 0.0)
                r.Add(Piano2(s));
        }
    }
    return r;
}

int cElemento::Indice() const
{
    // std::less gives a total order even for pointers into different arrays, so an element copied
    // elsewhere yields -1 without an unspecified comparison.
    const cElemento* a = Profilo3D.Elementi.items;
    const std::less<const cElemento*> minore;
    if (a == nullptr || minore(this, a) || !minore(this, a + Profilo3D.Elementi.count))
        return -1;
    return static_cast<int>(this - a);
}

// ------------------------------------------------------------------------ record

void cElemento::Scrivi(BinWriter& w) const
{
    // For a triangle: 4 + 3 × 16 + 4 + 12 + 12 + 3 × 24 + 2 × 24 = 200 bytes. The ranges come from
    // the shared table and the box from the nodes.
    const int n = NVertici;
    w.I32(n);
    vsrec::ScriviPunto(w, Kn());
    vsrec::ScriviPunto(w, Kt());
    vsrec::ScriviPunto(w, Phi());
    w.I32(Materiale);
    for (int k = 0; k < n; ++k)
        w.I32(Nodi[k]);
    for (int k = 0; k < n; ++k)
        w.I32(Adiacenti[k]);
    vsrec::ScriviPunto(w, e1);
    vsrec::ScriviPunto(w, e2);
    vsrec::ScriviPunto(w, e3);
    vsrec::ScriviPunto(w, BoxMin());
    vsrec::ScriviPunto(w, BoxMax());
}

bool cElemento::Leggi(BinReader& r)
{
    // The read fills a copy, so a failure leaves this element unchanged.
    cElemento e = *this;
    cPointR kn, kt, phi;
    if (!r.I32(e.NVertici))
        return false;
    // More than three vertices would overflow the node and neighbour arrays.
    if (e.NVertici < 0 || e.NVertici > 3) {
        r.Fail();
        return false;
    }
    if (!vsrec::LeggiPunto(r, kn) || !vsrec::LeggiPunto(r, kt) || !vsrec::LeggiPunto(r, phi) ||
        !r.I32(e.Materiale))
        return false;
    for (int k = 0; k < e.NVertici; ++k)
        if (!r.I32(e.Nodi[k]))
            return false;
    for (int k = 0; k < e.NVertici; ++k)
        if (!r.I32(e.Adiacenti[k]))
            return false;
    if (!vsrec::LeggiPunto(r, e.e1) || !vsrec::LeggiPunto(r, e.e2) || !vsrec::LeggiPunto(r, e.e3) ||
        !r.Skip(48))
        return false;
    // The ranges are interned only after the whole record has been read, so a failed read adds no
    // table entry.
    e.SetRange(kn, kt, phi);
    e.Visibile = 1;
    *this = e;
    return true;
}

bool cElemento::SaveToFile(FILE* f) const
{
    return vsrec::SalvaSuFile(*this, f);
}

bool cElemento::ReadFromFile(FILE* f)
{
    return vsrec::LeggiDaFile(*this, f);
}
