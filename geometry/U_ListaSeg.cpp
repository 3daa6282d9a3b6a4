/*
 * ListaSeg's lookups, point generation, crossings, cleaning, chaining, folding and record I/O,
 * written over the owning list of heap segments. Many methods have a plain linear path and, when
 * UsaIndici is set, a second path that tests only the pairs a spatial index (GrigliaRiquadri or
 * cHashPiano) returns. The helpers in the anonymous namespace build those indexes, and Raccolta
 * gathers distinct points either way. Several methods feed one another: GeneraPunti feeds Dividi,
 * Superstiti feeds Compatta, and CheckDoppio serves Dividi2. Insertion and deletion shift later
 * indices, so loops that edit the list re-read count and step back after a removal.
 */
#include "geometry/U_ListaSeg.h"

#include "geometry/U_IndiciSpaziali.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The largest absolute coordinate of either end; the box margins scale it by 1e-11 so rounding far
// from the origin is still covered.
double Grandezza(const cSegmento& s)
{
    return std::max({std::fabs(s.P1.x), std::fabs(s.P1.y), std::fabs(s.P2.x), std::fabs(s.P2.y)});
}

// IntersezioneSegmenti reports a crossing on the first segment only within that segment's length
// of one of its ends, and on the second only inside a thin ellipse about it (the two distances
// add up to the length within a relative 1.5e-8, so the crossing lies within 1e-4 of the length
// of its line). These boxes hold every crossing the test can accept, rounding included.
Riquadro RiquadroPrimo(const cSegmento& s)
{
    // Example: a segment of length 10 near the origin gets a margin of 10*1.0001 + 1e-5, about
    // 10.00101, on both ends.
    const double L = s.Norm();
    return Riquadro::DiPunti(s.P1, s.P2, L * 1.0001 + 1e-5 + 1e-11 * Grandezza(s));
}

Riquadro RiquadroSecondo(const cSegmento& s)
{
    // For the second segment the margin is only 2e-4 of the length: for length 10 that is 0.002 +
    // 1e-5.
    const double L = s.Norm();
    return Riquadro::DiPunti(s.P1, s.P2, 2e-4 * L + 1e-5 + 1e-11 * Grandezza(s));
}

// One box per segment in index order, so an index the grid returns is directly a segment index of
// l.
std::vector<Riquadro> RiquadriSecondi(const ListaSeg& l)
{
    std::vector<Riquadro> r;
    r.reserve(static_cast<size_t>(l.count));
    for (int i = 0; i < l.count; ++i)
        r.push_back(RiquadroSecondo(*l[i]));
    return r;
}

// Segments indexed by their start point, for the searches of matching segments (ends within
// 1e-6, either orientation or not).
class IndiceSegmenti {
public:
    // Only start points are hashed, with a 2e-6 cell, twice the 1e-6 match distance.
    IndiceSegmenti() : indice_(2e-6, 2e-6) {}
    void Aggiungi(const cSegmento& s, int i) { indice_.Aggiungi(s.P1, i); }
    // Indices of the segments whose start lies near either end of s (ascending).
    void Candidati(const cSegmento& s, std::vector<int>& out) const
    {
        // A match may be stored reversed, with its start at s.P2, so both ends of s are looked up.
        indice_.Candidati(s.P1, out);
        indice_.Candidati(s.P2, tmp_);
        out.insert(out.end(), tmp_.begin(), tmp_.end());
        // Sorting and removing repeats gives each candidate once, ascending, which Superstiti
        // relies on to find the lowest match first.
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

private:
    cHashPiano indice_;
    // Reused buffer for the second lookup, mutable so Candidati can stay const.
    mutable std::vector<int> tmp_;
};

// The points of a point list that can lie on a segment (closed test at 1e-6).
class IndicePuntiSuSegmenti {
public:
    // Keeps a reference to p: the point list must outlive this index, and box k is point k.
    explicit IndicePuntiSuSegmenti(const LPointR& p) : punti_(p), griglia_(Riquadri(p)) {}
    LPointR Vicini(const cSegmento& s) const
    {
        // The query box is the segment's own extent plus a small margin, so only points that can
        // lie on it are returned.
        griglia_.Candidati(Riquadro::DiPunti(s.P1, s.P2, 1e-5 + 1e-11 * Grandezza(s)), idx_);
        LPointR out;
        for (int k : idx_)
            out.Add(punti_[k]);
        return out;
    }

private:
    // Points are read from here by candidate index, so p must not change while the index is in
    // use.
    const LPointR& punti_;
    GrigliaRiquadri griglia_;
    mutable std::vector<int> idx_;

    static std::vector<Riquadro> Riquadri(const LPointR& p)
    {
        std::vector<Riquadro> r;
        r.reserve(static_cast<size_t>(p.count));
        for (const cPointR& q : p)
            r.push_back(Riquadro::DiPunti(q, q, 0.0));
        return r;
    }
};

// Points gathered each once: through the hash, or by the plain search of LPointR.
class Raccolta {
public:
    // The choice is fixed at construction; AddCheck and Punti then always use the same store.
    explicit Raccolta(bool indici) : indici_(indici) {}
    int AddCheck(const cPointR& p, int mode, int* added = nullptr)
    {
        // Both stores return the index the point has in the collection, so callers may treat the
        // result as an index.
        return indici_ ? veloce_.AddCheck(p, mode, added) : semplice_.AddCheck(p, mode, added);
    }
    // The points are moved out, so Punti should be the last call on the collection.
    LPointR Punti() { return indici_ ? std::move(veloce_.punti) : std::move(semplice_); }

private:
    bool indici_;
    InsiemePunti veloce_;
    LPointR semplice_;
};

}  // namespace

// ================================================================ adding and looking up

int ListaSeg::AddPos(const cSegmento& s, int i) { return Inserisci(i, std::make_unique<cSegmento>(s)); }

// A linear scan starting at from (negative values are treated as 0); matching is Corrisponde's
// test, so orientation is handled there.
int ListaSeg::Esiste(const cSegmento& s, int from) const
{
    for (int i = std::max(from, 0); i < count; ++i)
        if (Corrisponde(*v_[static_cast<size_t>(i)], s))
            return i;
    return -1;
}

// Returns 0 when a match exists and the new count otherwise; *index receives the match index or
// -1.
int ListaSeg::AddCheck(const cSegmento& s, int* index)
{
    const int j = Esiste(s, 0);
    if (index != nullptr)
        *index = j;
    return j < 0 ? Add(s) : 0;
}

// Copying first makes list.AddLista(list, …) read a fixed snapshot instead of the list it is
// growing.
int ListaSeg::AddLista(const ListaSeg& o, int check)
{
    const ListaSeg copia(o);   // o may be this list
    if (!check) {
        for (int i = 0; i < copia.count; ++i)
            Add(*copia[i]);
        return count;
    }
    // Esiste scans the growing list, so repeats inside o are also dropped.
    if (!UsaIndici) {
        for (int i = 0; i < copia.count; ++i)
            if (Esiste(*copia[i], 0) < 0)
                Add(*copia[i]);
        return count;
    }
    // Each added segment is indexed at count - 1, so duplicates later in o are found just as in
    // the plain path.
    IndiceSegmenti indice;
    for (int i = 0; i < count; ++i)
        indice.Aggiungi(*v_[static_cast<size_t>(i)], i);
    std::vector<int> cand;
    for (int i = 0; i < copia.count; ++i) {
        const cSegmento& s = *copia[i];
        indice.Candidati(s, cand);
        const bool trovato =
            std::any_of(cand.begin(), cand.end(), [&](int k) { return Corrisponde(*v_[static_cast<size_t>(k)], s); });
        if (!trovato) {
            Add(s);
            indice.Aggiungi(s, count - 1);
        }
    }
    return count;
}

// Only the x coordinates are compared, end by end and in the same orientation, within 1e-5; y is
// ignored.
int ListaSeg::EsisteX(const cSegmento& s) const
{
    for (int i = 0; i < count; ++i) {
        const cSegmento& q = *v_[static_cast<size_t>(i)];
        if (std::fabs(q.P1.x - s.P1.x) < 1e-5 && std::fabs(q.P2.x - s.P2.x) < 1e-5)
            return i;
    }
    return -1;
}

// The first segment for which the segment's operator> with p holds; -1 when none.
int ListaSeg::ContienePunto(cPointR p) const
{
    for (int i = 0; i < count; ++i)
        if (*v_[static_cast<size_t>(i)] > p)
            return i;
    return -1;
}

Lista<int> ListaSeg::GetSegmentiPunto(cPointR p) const
{
    Lista<int> out;
    // An index is added once per end that matches p, so a segment with both ends at p appears
    // twice.
    for (int i = 0; i < count; ++i) {
        const cSegmento& s = *v_[static_cast<size_t>(i)];
        if (s.P1 && p)
            out.Add(i);
        if (s.P2 && p)
            out.Add(i);
    }
    return out;
}

// ================================================================ points, scaling, crossings

LPointR ListaSeg::Punti(int check) const
{
    // Without check each segment gives both ends, so there are 2 * count points, shared ends
    // repeated.
    if (!check) {
        LPointR out;
        for (const auto& s : v_) {
            out.Add(s->P1);
            out.Add(s->P2);
        }
        return out;
    }
    // With check each end is kept once, in the order of first appearance.
    Raccolta out(UsaIndici);
    for (const auto& s : v_) {
        out.AddCheck(s->P1, 0);
        out.AddCheck(s->P2, 0);
    }
    return out.Punti();
}

// Scaled copies; the list itself is not changed, unlike Multiply.
std::vector<cSegmento> ListaSeg::GetListaSemplice(double k) const
{
    std::vector<cSegmento> out;
    out.reserve(v_.size());
    for (const auto& s : v_)
        out.push_back(s->Per(k));
    return out;
}

void ListaSeg::Multiply(double k)
{
    for (auto& s : v_)
        s->Multiply(k);
}

// Pairs are skipped when b is null or a && b holds, and only an Intersect code of 3 gives a point.
LPointR ListaSeg::GetIntersezioni(const ListaSeg& o) const
{
    Raccolta out(UsaIndici);
    auto prova = [&](const cSegmento& a, const cSegmento& b) {
        cPointR X;
        if (!b.IsNull() && !(a && b) && a.Intersect(b, &X) == 3)
            out.AddCheck(X, 0);
    };
    if (!UsaIndici) {
        for (int i = 0; i < count; ++i)
            for (int j = 0; j < o.count; ++j)
                prova(*v_[static_cast<size_t>(i)], *o[j]);
        return out.Punti();
    }
    // o's segments take the second role, so they get the thin boxes, and a's wide box is used as
    // the query.
    const GrigliaRiquadri griglia(RiquadriSecondi(o));
    std::vector<int> cand;
    for (int i = 0; i < count; ++i) {
        const cSegmento& a = *v_[static_cast<size_t>(i)];
        griglia.Candidati(RiquadroPrimo(a), cand);
        for (int j : cand)
            prova(a, *o[j]);
    }
    return out.Punti();
}

// Each unordered pair is tested once: j runs above i in both paths.
LPointR ListaSeg::GetIntersezioni(int skipJoined) const
{
    Raccolta out(UsaIndici);
    auto prova = [&](const cSegmento& a, const cSegmento& b) {
        cPointR X;
        // With skipJoined, pairs whose Consecutivi code is non-zero give no point, even when they
        // cross.
        if (!(a && b) && a.Intersect(b, &X) == 3 && !(skipJoined && a.Consecutivi(b) != 0))
            out.AddCheck(X, 0);
    };
    if (!UsaIndici) {
        for (int i = 0; i < count; ++i)
            for (int j = i + 1; j < count; ++j)
                prova(*v_[static_cast<size_t>(i)], *v_[static_cast<size_t>(j)]);
        return out.Punti();
    }
    // The grid holds this list's own thin boxes; candidates at or below i are skipped to keep each
    // pair once.
    const GrigliaRiquadri griglia(RiquadriSecondi(*this));
    std::vector<int> cand;
    for (int i = 0; i < count; ++i) {
        const cSegmento& a = *v_[static_cast<size_t>(i)];
        griglia.Candidati(RiquadroPrimo(a), cand);
        for (int j : cand)
            if (j > i)
                prova(a, *v_[static_cast<size_t>(j)]);
    }
    return out.Punti();
}

// s is the first segment of each test; points are kept once through LPointR's own AddCheck.
LPointR ListaSeg::Intersect(const cSegmento& s) const
{
    LPointR out;
    for (const auto& q : v_) {
        cPointR X;
        if (s.Intersect(*q, &X) == 3)
            out.AddCheck(X, 0);
    }
    return out;
}

// One step for every segment; a step of 0.001 or less gives only crossings and ends.
LPointR ListaSeg::GeneraPunti(double step) const { return GeneraPuntiPasso(nullptr, nullptr, step); }

LPointR ListaSeg::GeneraPunti(const Lista<double>& steps, Lista<double>& pointSteps) const
{
    // Segments without a step of their own take no refinement.
    std::vector<double> passi(static_cast<size_t>(count), 0.0);
    // Extra entries in steps are ignored; segments past the end of steps keep step 0.
    for (int i = 0; i < count && i < steps.count; ++i)
        passi[static_cast<size_t>(i)] = steps[i];
    return GeneraPuntiPasso(passi.data(), &pointSteps, 0.0);
}

// Exactly one of steps and step is used: steps when it is not null, step otherwise.
LPointR ListaSeg::GeneraPuntiPasso(const double* steps, Lista<double>* pointSteps, double step) const
{
    Raccolta out(UsaIndici);
    // Built once over all segments and queried for each one, instead of testing every pair.
    std::optional<GrigliaRiquadri> griglia;
    if (UsaIndici)
        griglia.emplace(RiquadriSecondi(*this));
    std::vector<int> cand;
    for (int i = 0; i < count; ++i) {
        const cSegmento& s = *v_[static_cast<size_t>(i)];
        // The crossings with the other segments, in index order.
        LPointR Pi;
        auto prova = [&](int j) {
            // A segment is not tested against itself, nor against one that matches it by &&.
            if (j == i)
                return;
            const cSegmento& q = *v_[static_cast<size_t>(j)];
            if (s && q)
                return;
            cPointR X;
            if (s.Intersect(q, &X) == 3)
                Pi.AddCheck(X, 0);
        };
        if (griglia) {
            griglia->Candidati(RiquadroPrimo(s), cand);
            for (int j : cand)
                prova(j);
        } else {
            for (int j = 0; j < count; ++j)
                prova(j);
        }
        const double h = steps != nullptr ? steps[i] : step;
        const double L = s.Norm();
        // With per-segment steps a step must also be shorter than the segment: h = 0.5, L = 0.3
        // gives ends only, while the single-step path refines whenever L > 1e-6.
        const bool raffina = steps != nullptr ? (h > 0.001 && h < L) : (h > 0.001 && L > 1e-6);
        if (raffina) {
            // Dividi receives the crossings found on s together with the step and returns the
            // points that replace them.
            Pi = s.Dividi(Pi, h);
        } else {
            Pi.Add(s.P1);
            Pi.Add(s.P2);
        }
        for (const cPointR& p : Pi) {
            int aggiunto = 0;
            // k is the point's index in the collected points; pointSteps stays parallel to them
            // when it starts empty.
            const int k = out.AddCheck(p, 1, &aggiunto);
            if (pointSteps == nullptr || k < 0)
                continue;
            // A new point takes the step of this segment; a point already met keeps the smaller
            // step.
            if (aggiunto)
                pointSteps->Add(h);
            else if (k < pointSteps->count)
                (*pointSteps)[k] = std::min((*pointSteps)[k], h);
        }
    }
    return out.Punti();
}

// Finds the nearest segment hit by the ray from p along dir; hit gets (1e20, 1e20) and index gets
// -1 when nothing is hit.
cSegmento ListaSeg::GetSegmento(const cPointR& p, cPointR dir, cPointR* hit, int* index) const
{
    double best = 1e20;
    cPointR colpito(1e20, 1e20);
    int indice = -1;
    // A zero direction means: cast along each segment's own normal.
    const bool lungoNormale = dir.Norm() == 0.0;
    for (int i = 0; i < count; ++i) {
        const cSegmento& s = *v_[static_cast<size_t>(i)];
        // Null segments and segments with an end at p are skipped, so p never hits its own
        // segment.
        if (s.IsNull() || (s.P1 && p) || (s.P2 && p))
            continue;
        cSegmento raggio(p, p + dir);
        if (lungoNormale) {
            const double t = s.AscissaLocale(p, 0);
            // Uses a negated test, so a t that is NaN also skips the segment: only segments whose
            // span covers p's projection are tried.
            if (!(t >= 0.0 && t <= 1.0))
                continue;
            raggio = cSegmento(p, p + s.Ortho());
        }
        cPointR X;
        const int codice = s.Intersect(raggio, &X);
        // Only Intersect codes 1 and 3 count as hits.
        if (codice != 1 && codice != 3)
            continue;
        const double d = (X - p).Norm();
        if (d < best) {
            best = d;
            colpito = X;
            indice = i;
        }
    }
    if (hit != nullptr)
        *hit = colpito;
    if (index != nullptr)
        *index = indice;
    // A default segment when no hit was found.
    return indice >= 0 ? *v_[static_cast<size_t>(indice)] : cSegmento();
}

cSegmento ListaSeg::ProlungaToIntersezione(const cSegmento& s, double a, double b) const
{
    // s is lengthened by a and b, then crossed with every segment of the list.
    const LPointR X = Intersect(s.SegProlungato(a, b));
    cSegmento r(s);
    if (X.count == 0)
        return r;
    // P1 moves to the crossing that PuntoEsiste finds for it with a as its second argument; P2 is
    // handled the same way with b.
    const int k1 = X.PuntoEsiste(s.P1, a, 0);
    if (k1 >= 0)
        r.P1 = X[k1];
    const int k2 = X.PuntoEsiste(s.P2, b, 0);
    if (k2 >= 0)
        r.P2 = X[k2];
    return r;
}

// ================================================================ cleaning, order, chains

std::vector<char> ListaSeg::Superstiti(bool coppie) const
{
    // Removal never reorders: the list is its surviving segments in their first order, so the
    // first match after i is the lowest surviving index above i that matches.
    IndiceSegmenti indice;
    // Every segment is indexed before the scan, including those that will be marked dead.
    for (int i = 0; i < count; ++i)
        indice.Aggiungi(*v_[static_cast<size_t>(i)], i);
    std::vector<char> vivo(static_cast<size_t>(count), 1);
    std::vector<int> cand;
    for (int i = 0; i < count; ++i) {
        if (!vivo[static_cast<size_t>(i)])
            continue;
        const cSegmento& s = *v_[static_cast<size_t>(i)];
        indice.Candidati(s, cand);
        for (int j : cand) {
            // Only later, still living matches are considered.
            if (j <= i || !vivo[static_cast<size_t>(j)] || !Corrisponde(*v_[static_cast<size_t>(j)], s))
                continue;
            vivo[static_cast<size_t>(j)] = 0;
            if (coppie) {
                // With coppie the first match cancels i as well and the search for i stops: three
                // equal segments 0, 1, 2 leave only 2.
                vivo[static_cast<size_t>(i)] = 0;
                break;
            }
        }
    }
    return vivo;
}

// vivo must have one entry per segment, and parallela, when given, at least as many entries.
void ListaSeg::Compatta(const std::vector<char>& vivo, Lista<int>* parallela)
{
    Lista<int> par;
    size_t k = 0;
    for (size_t i = 0; i < v_.size(); ++i) {
        if (!vivo[i])
            continue;
        if (parallela != nullptr)
            par.Add((*parallela)[static_cast<int>(i)]);
        // Survivors move down in their first order, the same order the removal loops would leave.
        v_[k++] = std::move(v_[i]);
    }
    v_.resize(k);
    Sync();
    if (parallela != nullptr)
        *parallela = std::move(par);
}

int ListaSeg::EliminaUguali()
{
    // Same result as the loop below: each segment and its first later match both disappear.
    if (UsaIndici) {
        Compatta(Superstiti(true), nullptr);
        return count;
    }
    int i = 0;
    while (i < count) {
        const int j = Esiste(*v_[static_cast<size_t>(i)], i + 1);
        if (j >= 0) {
            // j is deleted first: since j > i, deleting i first would shift j.
            Delete(j);
            Delete(i);
        } else {
            // i advances only when it has no match; after a removal a new segment occupies index
            // i.
            ++i;
        }
    }
    return count;
}

int ListaSeg::EliminaTerminiUguali(Lista<int>* parallela)
{
    // A parallel list of another length is edited entry by entry, as the plain scan does.
    const bool vuota = parallela == nullptr || parallela->count == 0;
    // Compaction needs one parallel entry per segment; other lengths take the loop below.
    if (UsaIndici && (vuota || parallela->count == count)) {
        Compatta(Superstiti(false), vuota ? nullptr : parallela);
        return count;
    }
    int i = 0;
    while (i < count) {
        const int j = Esiste(*v_[static_cast<size_t>(i)], i + 1);
        if (j >= 0) {
            // The first of the matching segments is kept and each later one removed, with its
            // entry in the parallel list.
            Delete(j);
            if (parallela != nullptr && j < parallela->count)
                parallela->DelPos(j);
        } else {
            ++i;
        }
    }
    return count;
}

int ListaSeg::EliminaSegmentiNulli()
{
    const size_t prima = v_.size();
    // Returns how many segments were removed, not the new count.
    v_.erase(std::remove_if(v_.begin(), v_.end(), [](const auto& s) { return s->IsNull() != 0; }), v_.end());
    Sync();
    return static_cast<int>(prima - v_.size());
}

// Greedy ordering: for each i the first later segment for which s >> next holds is moved to i + 1;
// returns 1 in every case.
int ListaSeg::SetConsecutivi()
{
    for (int i = 0; i + 1 < count; ++i) {
        const cSegmento& s = *v_[static_cast<size_t>(i)];
        for (int j = i + 1; j < count; ++j)
            if (s >> *v_[static_cast<size_t>(j)]) {
                if (j != i + 1)
                    Swap(i + 1, j);
                break;
            }
    }
    return 1;
}

// Rebuilds the list as chains of segments that share ends and returns the start index of each
// chain.
Lista<int> ListaSeg::SetCatene(int)
{
    Lista<int> inizi;
    const int n = count;
    std::vector<char> posto(static_cast<size_t>(n), 0);
    std::vector<cSegmento> fuori;
    fuori.reserve(static_cast<size_t>(n));
    auto seg = [&](int k) -> const cSegmento& { return *v_[static_cast<size_t>(k)]; };
    // Segments not yet placed that share an end with segment k.
    auto grado = [&](int k) {
        int g = 0;
        for (int m = 0; m < n; ++m)
            if (m != k && !posto[static_cast<size_t>(m)] && seg(k).Consecutivi(seg(m)) != 0)
                ++g;
        return g;
    };
    while (static_cast<int>(fuori.size()) < n) {
        int primo = -1;
        // Preferred start: an unplaced segment with exactly one unplaced neighbour, then one with
        // two, then any unplaced one.
        for (int g : {1, 2}) {
            for (int k = 0; k < n && primo < 0; ++k)
                if (!posto[static_cast<size_t>(k)] && grado(k) == g)
                    primo = k;
            if (primo >= 0)
                break;
        }
        for (int k = 0; k < n && primo < 0; ++k)
            if (!posto[static_cast<size_t>(k)])
                primo = k;
        std::vector<cSegmento> catena;
        int ultimo = primo;
        // Grows the chain from its last segment, taking the lowest unplaced index that shares an
        // end with it; the chain stops when none is left.
        while (ultimo >= 0) {
            posto[static_cast<size_t>(ultimo)] = 1;
            catena.push_back(seg(ultimo));
            const int prec = ultimo;
            ultimo = -1;
            for (int m = 0; m < n; ++m)
                if (!posto[static_cast<size_t>(m)] && seg(prec).Consecutivi(seg(m)) != 0) {
                    ultimo = m;
                    break;
                }
        }
        if (catena.size() >= 2) {
            const int c = catena[0].Consecutivi(catena[1]);
            // When the Consecutivi code of the first pair is 2 or -1 the first segment is
            // reversed, and every later negative code reverses the following segment.
            if (c == 2 || c == -1)
                catena[0].Swap();
            for (size_t k = 0; k + 1 < catena.size(); ++k)
                if (catena[k].Consecutivi(catena[k + 1]) < 0)
                    catena[k + 1].Swap();
        }
        // The chain starts at the number of segments already placed.
        inizi.Add(static_cast<int>(fuori.size()));
        fuori.insert(fuori.end(), catena.begin(), catena.end());
    }
    for (int k = 0; k < n; ++k)
        *v_[static_cast<size_t>(k)] = fuori[static_cast<size_t>(k)];
    return inizi;
}

// ================================================================ splitting and folding

ListaSeg ListaSeg::Dividi() const
{
    // Step 0 gives no refinement, so P holds the crossings and the segment ends only.
    const LPointR P = GeneraPunti(0.0);
    ListaSeg out;
    out.UsaIndici = UsaIndici;
    if (!UsaIndici) {
        for (const auto& s : v_) {
            int n = 0;
            // Each piece is kept once, by AddCheck's matching.
            for (const cSegmento& pezzo : s->Spezza(P, n))
                out.AddCheck(pezzo, nullptr);
        }
        return out;
    }
    const IndicePuntiSuSegmenti vicini(P);
    IndiceSegmenti indice;
    std::vector<int> cand;
    for (const auto& s : v_) {
        int n = 0;
        for (const cSegmento& pezzo : s->Spezza(vicini.Vicini(*s), n)) {
            indice.Candidati(pezzo, cand);
            // Pieces already in out are recognised with the segments' operator&&.
            const bool trovato = std::any_of(cand.begin(), cand.end(), [&](int k) { return *out[k] && pezzo; });
            if (!trovato) {
                out.Add(pezzo);
                indice.Aggiungi(pezzo, out.count - 1);
            }
        }
    }
    return out;
}

// For each point, splits every segment through it and records 3 when something was split, 1 when
// only ends were met, 0 otherwise.
Lista<int> ListaSeg::Taglia(const LPointR& punti)
{
    Lista<int> codici;
    for (const cPointR& p : punti) {
        int mancati = 0;
        int estremi = 0;
        int divisi = 0;
        for (int i = 0; i < count; ++i) {
            int n = 0;
            const std::vector<cSegmento> pezzi = v_[static_cast<size_t>(i)]->Dividi(p, n);
            if (n == 0) {
                ++mancati;
            } else if (n == 1) {
                ++estremi;
            } else {
                *v_[static_cast<size_t>(i)] = pezzi[0];
                // The second piece is inserted right after the first, so the loop then visits it
                // with the same point.
                AddPos(pezzi[1], i + 1);
                ++divisi;
            }
        }
        if (divisi > 0)
            codici.Add(3);
        else if (estremi > 0)
            codici.Add(1);
        else
            codici.Add(0);
        (void)mancati;
    }
    return codici;
}

namespace {

// The signed distances of s's ends from r's line.
void Ordinate(const cSegmento& r, const cSegmento& s, double& o1, double& o2)
{
    o1 = r || s.P1;
    o2 = r || s.P2;
}

}  // namespace

// Folds the list across r: parts on the negative side of r are mirrored across it.
int ListaSeg::Dividi(const cSegmento& r, Lista<int>* codes)
{
    if (codes != nullptr) {
        *codes = Lista<int>();
        codes->Resize(count);
    }
    for (int i = 0; i < count; ++i) {
        cSegmento& s = *v_[static_cast<size_t>(i)];
        double o1, o2;
        Ordinate(r, s, o1, o2);
        int codice = 0;
        // Both ends on the non-negative side: left as is, code 0; both distances 0 also land here.
        if (o1 * o2 >= 0.0 && o1 >= 0.0 && o2 >= 0.0) {
            codice = 0;
        } else if (o1 * o2 >= 0.0 && o1 <= 0.0 && o2 <= 0.0) {
            s = r.Specchia(s);
            codice = 1;
        } else {
            cPointR x;
            const int c = r.Intersect(s, &x);
            if (c == 2 || c == 3) {
                const cSegmento A(s.P1, x);
                const cSegmento B(x, s.P2);
                // Example: o1 = 2 and o2 = -1 keep P1..x and mirror x..P2.
                const cSegmento sinistro = o1 > 0.0 ? A : B;
                const cSegmento m = r.Specchia(o1 > 0.0 ? B : A);
                s = sinistro;
                codice = 2;
                // The mirrored part is added only when it does not match the kept part (code 3);
                // otherwise the segment just shrinks (code 2).
                if (!(m && sinistro)) {
                    Add(m);
                    if (codes != nullptr)
                        codes->Add(0);
                    codice = 3;
                }
            }
        }
        if (codes != nullptr && i < codes->count)
            (*codes)[i] = codice;
    }
    return count;
}

// Replaces segment i with s, or appends s with append; when s matches another segment j, j is kept
// and its value becomes the smaller of the two.
int ListaSeg::CheckDoppio(int i, const cSegmento& s, Lista<double>* values, int append)
{
    if (i < 0 || i >= count || (values != nullptr && i >= values->count)) {
        VSDiagnostic("ListaSeg::CheckDoppio: indice " + std::to_string(i) + " fuori dai limiti");
        return 0;
    }
    const int j = Esiste(s, 0);
    if (j < 0 || j == i) {
        if (append) {
            Add(s);
            if (values != nullptr)
                values->Add((*values)[i]);
        } else {
            *v_[static_cast<size_t>(i)] = s;
        }
        return 0;
    }
    // Without append segment i is removed, and 1 tells the caller that index i now holds the next
    // segment.
    if (!append)
        Delete(i);
    if (values != nullptr) {
        if (j < values->count)
            (*values)[j] = std::min((*values)[i], (*values)[j]);
        if (!append)
            values->DelPos(i);
    }
    // With append, a duplicate only updates values, and the result is 0.
    return append ? 0 : 1;
}

int ListaSeg::Dividi2(const cSegmento& r, Lista<double>* values)
{
    // values must carry one entry per segment; otherwise nothing is changed.
    if (values != nullptr && values->count != count) {
        VSDiagnostic("ListaSeg::Dividi2: un valore per segmento");
        return 0;
    }
    for (int a = 0; a < count; ++a) {
        // A copy, since CheckDoppio may replace or delete the element at a.
        const cSegmento s = *v_[static_cast<size_t>(a)];
        const double v = values != nullptr ? (*values)[a] : 0.0;
        double o1, o2;
        Ordinate(r, s, o1, o2);
        if (o1 * o2 >= 0.0 && o1 >= 0.0 && o2 >= 0.0)
            continue;
        if (o1 * o2 >= 0.0 && o1 <= 0.0 && o2 <= 0.0) {
            if (CheckDoppio(a, r.Specchia(s), values, 0) == 1)
                --a;
            continue;
        }
        cPointR x;
        const int c = r.Intersect(s, &x);
        if (c != 2 && c != 3)
            continue;
        const cSegmento A(s.P1, x);
        const cSegmento B(x, s.P2);
        const cSegmento p = o1 > 0.0 ? A : B;
        const cSegmento m = r.Specchia(o1 > 0.0 ? B : A);
        if (CheckDoppio(a, p, values, 0) == 1)
            --a;
        if (m && p)
            continue;
        // The mirrored part merges with an existing match, keeping the smaller value, or is
        // appended with the value of the original segment.
        const int k = Esiste(m, 0);
        if (k < 0) {
            Add(m);
            if (values != nullptr)
                values->Add(v);
        } else if (values != nullptr && k < values->count) {
            (*values)[k] = std::min(v, (*values)[k]);
        }
    }
    return 1;
}

// Builds a new list from r.SpecchiaToP of each segment and collects every point that SpecchiaToP
// supplies into points; with check, repeats are dropped from both.
ListaSeg ListaSeg::Taglia(const cSegmento& r, LPointR& points, int check) const
{
    ListaSeg out;
    out.UsaIndici = UsaIndici;
    for (const auto& s : v_) {
        std::optional<cPointR> x;
        const cSegmento f = r.SpecchiaToP(*s, x);
        if (check)
            out.AddCheck(f, nullptr);
        else
            out.Add(f);
        if (x) {
            if (check)
                points.AddCheck(*x, 0);
            else
                points.Add(*x);
        }
    }
    return out;
}

// ================================================================ stars

ListaSeg ListaSeg::GetStella(cPointR p, int side) const
{
    ListaSeg out;
    out.UsaIndici = UsaIndici;
    // A segment with both ends at p is listed twice.
    const Lista<int> idx = GetSegmentiPunto(p);
    for (int k : idx) {
        cSegmento c = *v_[static_cast<size_t>(k)];
        // side 0 turns each segment to start at p, side 1 to end at p; any other value reverses
        // every segment unconditionally.
        if (side == 0) {
            if (!(c.P1 && p))
                c.Swap();
        } else if (side == 1) {
            if (!(c.P2 && p))
                c.Swap();
        } else {
            c.Swap();
        }
        out.Add(c);
    }
    std::vector<double> angoli;
    for (int i = 0; i < out.count; ++i)
        angoli.push_back(out[i]->Alpha());
    // Exchange sort on Alpha, ascending, moving the angles along with their segments.
    for (int i = 0; i + 1 < out.count; ++i)
        for (int j = i + 1; j < out.count; ++j)
            if (angoli[static_cast<size_t>(j)] < angoli[static_cast<size_t>(i)]) {
                out.Swap(i, j);
                std::swap(angoli[static_cast<size_t>(i)], angoli[static_cast<size_t>(j)]);
            }
    return out;
}

LPointR ListaSeg::GetPuntiStella() const
{
    // Each distinct segment end is tested once.
    const LPointR estremi = Punti(1);
    LPointR out;
    if (!UsaIndici) {
        for (const cPointR& q : estremi)
            if (GetSegmentiPunto(q).count > 2)
                out.Add(q);
        return out;
    }
    // Every segment end hashed once: the ends that are the same point as q are counted.
    cHashPiano indice(2e-8, 2e-8);
    std::vector<cPointR> fine;
    fine.reserve(v_.size() * 2);
    for (const auto& s : v_) {
        fine.push_back(s->P1);
        fine.push_back(s->P2);
    }
    for (size_t k = 0; k < fine.size(); ++k)
        indice.Aggiungi(fine[k], static_cast<int>(k));
    std::vector<int> vicini;
    for (const cPointR& q : estremi) {
        indice.Candidati(q, vicini);
        // Counting matching ends gives the same number as GetSegmentiPunto, which adds a segment
        // once per end.
        const auto n = std::count_if(vicini.begin(), vicini.end(), [&](int k) { return fine[static_cast<size_t>(k)] && q; });
        if (n > 2)
            out.Add(q);
    }
    return out;
}

// ================================================================ records

void ListaSeg::Scrivi(BinWriter& w) const
{
    // Record layout: the count, then for each segment P1.x, P1.y, P2.x, P2.y as F64.
    w.I32(count);
    for (const auto& s : v_) {
        w.F64(s->P1.x);
        w.F64(s->P1.y);
        w.F64(s->P2.x);
        w.F64(s->P2.y);
    }
}

bool ListaSeg::Leggi(BinReader& r)
{
    int32_t n = 0;
    if (!r.Count(n, 32))
        return false;
    // Everything is read into a temporary first, so a short or damaged record leaves the list
    // unchanged.
    std::vector<cSegmento> letti(static_cast<size_t>(n));
    for (cSegmento& s : letti)
        if (!r.F64(s.P1.x) || !r.F64(s.P1.y) || !r.F64(s.P2.x) || !r.F64(s.P2.y))
            return false;
    // The old content is replaced only after every value has been read.
    Delete();
    for (const cSegmento& s : letti)
        Add(s);
    return true;
}
