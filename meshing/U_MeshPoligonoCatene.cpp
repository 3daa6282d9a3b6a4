// MeshPoligono: the mapping of a four-sided patch between base chains: corners, base chains and
// their divisions, intermediate chains, special points on chains and the cells.
#include "meshing/U_MeshPoligono.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "platform/U_Diagnostica.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {
// Returns the unit vector from a to b, or the zero vector when the two points coincide. The dot
// products in CheckBasi and the steps in SmoothingCatene then see no direction instead of a
// division by zero.
cPointR Versore(cPointR a, cPointR b)
{
    const cPointR d = b - a;
    const double n = d.Norm();
    return n > 0.0 ? cPointR(d.x / n, d.y / n) : cPointR(0.0, 0.0);
}
}  // namespace

// ================================================================ corners

int MeshPoligono::DefineCatene(const cPoligono& p, int* c) const
{
    const int n = p.NPoint();
    if (n < 4)
        return 0;
    // Ranks every vertex by how far its angle is from a right angle. The four closest become the
    // corners.
    std::vector<std::pair<double, int>> dev;
    for (int j = 0; j < n; ++j)
        dev.emplace_back(std::fabs(p.Angolo(j) - std::numbers::pi / 2), j);
    std::sort(dev.begin(), dev.end());
    // Counts the vertices whose deviation ties with the smallest one within 1e-4. If every vertex
    // of a polygon with more than four vertices ties, the four picks would be arbitrary, so the
    // polygon is refused.
    int pari = 0;
    for (const auto& d : dev)
        if (d.first - dev[0].first <= 0.0001)
            ++pari;
    if (n > 4 && pari == n)
        return 0;
    // A chosen corner whose deviation itself lies within 0.349 of pi/2 has an angle close to 0 or
    // to pi. Two or more such corners mean the four picks do not form a usable quadrilateral.
    int piatti = 0;
    for (int k = 0; k < 4; ++k)
        if (std::fabs(dev[static_cast<size_t>(k)].first - std::numbers::pi / 2) <= 0.3490658503988659)
            ++piatti;
    if (piatti >= 2)
        return 0;
    for (int k = 0; k < 4; ++k)
        c[k] = dev[static_cast<size_t>(k)].second;
    // Sorting the indices puts the corners in outline order, which CheckBasi and CateneBase walk.
    // A plain quadrilateral needs no further check.
    std::sort(c, c + 4);
    return n == 4 ? 1 : CheckBasi(p, c);
}

int MeshPoligono::DefineCateneD(const cPoligono& p, int* c) const
{
    const int n = p.NPoint();
    if (n < 4)
        return 0;
    // Side k runs from vertex k - 1 to vertex k; the closing side (n - 1 to 0) comes last.
    std::vector<int> inizio, fine;
    std::vector<bool> orizz(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const int a = k == n - 1 ? n - 1 : k, b = k == n - 1 ? 0 : k + 1;
        const cPointR d = p[b] - p[a];
        // A side counts as horizontal when its rise does not exceed its run, so a side at exactly
        // 45 degrees is horizontal.
        orizz[static_cast<size_t>(k)] = std::fabs(d.y) <= std::fabs(d.x);
    }
    // Sides in this numbering: side k from vertex k to vertex k + 1 (the last closes).
    if (std::all_of(orizz.begin(), orizz.end(), [](bool b) { return b; }))
        return 0;
    // The scan starts after a non-horizontal side, so a run of horizontal sides is never split by
    // the wrap from n - 1 to 0.
    int start = 0;
    while (orizz[static_cast<size_t>(start)])
        ++start;
    for (int q = 1; q <= n; ++q) {
        const int k = (start + q) % n;
        if (!orizz[static_cast<size_t>(k)])
            continue;
        // A horizontal side with a non-horizontal side before it opens a run at its first vertex
        // k. One with a non-horizontal side after it closes the run at vertex k + 1.
        const int prima = (k + n - 1) % n;
        if (!orizz[static_cast<size_t>(prima)])
            inizio.push_back(k);
        const int dopo = (k + 1) % n;
        if (!orizz[static_cast<size_t>(dopo)])
            fine.push_back((k + 1) % n);
    }
    // Exactly two horizontal runs are needed; their ends give the corners. For a rectangle with
    // sides 0 and 2 horizontal, start is 1, so c becomes {2, 3, 0, 1}.
    if (inizio.size() != 2 || fine.size() != 2)
        return 0;
    c[0] = inizio[0];
    c[1] = fine[0];
    c[2] = inizio[1];
    c[3] = fine[1];
    if (c[0] == c[1] || c[1] == c[2] || c[2] == c[3] || c[3] == c[0])
        return 0;
    return CheckBasi(p, c);
}

int MeshPoligono::CheckBasi(const cPoligono& p, const int* c) const
{
    const int n = p.NPoint();
    for (int k = 0; k < 4; ++k) {
        // Checks each of the four sides from corner c[k] to the next corner, with corner 3
        // wrapping to corner 0.
        const int a = c[k], b = c[(k + 1) % 4];
        if ((p[b] - p[a]).Norm() < 0.001)
            return 0;
        const cPointR u = Versore(p[a], p[b]);
        cPointR prec;
        double l = 0.0;
        // Walks the outline forward from a to b, wrapping modulo n. Every edge must keep a dot
        // product of at least 0.766 with the chord, and consecutive edges at least 0.7071 with
        // each other. prec is read only from the second edge on.
        for (int i = a, q = 0; i != b; i = (i + 1) % n, ++q) {
            const cPointR d = Versore(p[i], p[(i + 1) % n]);
            if (d * u < 0.766044443118978)
                return 0;
            if (q > 0 && d * prec < 0.7071067811865476)
                return 0;
            prec = d;
            l += (p[(i + 1) % n] - p[i]).Norm();
        }
        // A side whose edges total less than 0.1 is refused, even when its chord passed the 0.001
        // test.
        if (l < 0.1)
            return 0;
    }
    return 1;
}

// ================================================================ base chains

void MeshPoligono::CateneBase(const cPoligono& p, const int* c, int /*n*/, int /*nonUsato*/)
{
    cateneX.clear();
    cateneY.clear();
    const int np = p.NPoint();
    const cPointR d0 = p[c[1]] - p[c[0]];
    // Only the first side is tested for orientation. The sides then alternate between the X family
    // (orientation 0, level taken from y) and the Y family (orientation 1, level taken from x).
    bool versoX = std::fabs(d0.x) > std::fabs(d0.y);
    for (int k = 0; k < 4; ++k, versoX = !versoX) {
        const int a = c[k], b = c[(k + 1) % 4];
        cChain ch(versoX ? 0 : 1, versoX ? p[a].y : p[a].x);
        // The side's vertices in their order along the outline, turned to run along the axis:
        // a side that is not monotonic along the axis keeps its course.
        std::vector<cPointR> lato;
        for (int i = a;; i = (i + 1) % np) {
            lato.push_back(p[i]);
            if (i == b)
                break;
        }
        if (!ch.Crescente(lato.front(), lato.back()))
            std::reverse(lato.begin(), lato.end());
        // Outline vertices enter the chain with attribute 2. CateneConcavita later looks for that
        // attribute to find the polygon's own vertices.
        for (const cPointR& q : lato)
            ch.AddInOrdine(q, 2);
        ch.Direzione();
        (versoX ? cateneX : cateneY).push_back(ch);
    }
    // Orders each family so that index 0 is the lower (X) or leftmost (Y) base by its first point.
    // SuddividiCatene relies on this when it names them bottom, top, left and right.
    if (cateneY.size() == 2 && cateneY[0].Count() > 0 && cateneY[1].Count() > 0 && cateneY[0][0].x > cateneY[1][0].x)
        std::swap(cateneY[0], cateneY[1]);
    if (cateneX.size() == 2 && cateneX[0].Count() > 0 && cateneX[1].Count() > 0 && cateneX[0][0].y > cateneX[1][0].y)
        std::swap(cateneX[0], cateneX[1]);
    nCateneX = static_cast<int>(cateneX.size());
    nCateneY = static_cast<int>(cateneY.size());
}

void MeshPoligono::SuddividiCatene(double h)
{
    // Needs exactly two base chains per family. The negated test also turns away a NaN h.
    if (cateneX.size() != 2 || cateneY.size() != 2 || !(h > 0.0))
        return;
    cChain& basso = cateneX[0];
    cChain& alto = cateneX[1];
    cChain& sinistra = cateneY[0];
    cChain& destra = cateneY[1];
    // Each direction gets the larger of its two opposite sides' segment counts. For example, a
    // bottom of length 10 and a top of length 6 with h = 2 give cx = 5.
    int cx = std::max(roundint(basso.Length() / h, 1), roundint(alto.Length() / h, 1));
    int cy = std::max(roundint(sinistra.Length() / h, 1), roundint(destra.Length() / h, 1));
    // Special points are projected onto the bottom and top chains, within half a cell size, only
    // outside a decomposition.
    if (!scomposizione)
        for (int i = 0; i < nPuntiNotevoli; ++i) {
            basso.AddProjection(puntiNotevoli[i], 0.5 * h);
            alto.AddProjection(puntiNotevoli[i], 0.5 * h);
        }
    // A chain never receives fewer segments than the points it already holds require.
    cx = std::max({cx, basso.Count() - 1, alto.Count() - 1});
    cy = std::max({cy, sinistra.Count() - 1, destra.Count() - 1});
    if (scomposizione && pareggiaCatene) {
        // Opposite sides of a piece fixed unequally by its neighbours: the chain with fewer
        // segments has its longest ones halved until the counts agree.
        auto pareggia = [](cChain& a, cChain& b) {
            cChain& corta = a.Count() < b.Count() ? a : b;
            const int voluti = std::max(a.Count(), b.Count()) - 1;
            // Each pass marks only the longest segment of the shorter chain; strict comparison
            // keeps the first one on ties. The loop stops when Divisione adds no point, so it
            // cannot spin forever.
            while (corta.Count() - 1 < voluti && corta.Count() >= 2) {
                std::vector<int> conti(static_cast<size_t>(corta.Count()), 0);
                size_t lungo = 0;
                for (size_t i = 0; i + 1 < conti.size(); ++i)
                    if ((corta[static_cast<int>(i) + 1] - corta[static_cast<int>(i)]).Norm() >
                        (corta[static_cast<int>(lungo) + 1] - corta[static_cast<int>(lungo)]).Norm())
                        lungo = i;
                conti[lungo] = 2;
                const int prima = corta.Count();
                corta.Divisione(conti, 1);
                if (corta.Count() == prima)
                    break;
            }
        };
        pareggia(basso, alto);
        pareggia(sinistra, destra);
    }
    // Both opposite chains get the same count, which is what makes catenePari true outside a
    // decomposition.
    if (!scomposizione) {
        basso.Divisione(cx, 1);
        alto.Divisione(cx, 1);
        sinistra.Divisione(cy, 1);
        destra.Divisione(cy, 1);
    }
    catenePari = sinistra.Count() == destra.Count() && basso.Count() == alto.Count();
    if (!catenePari)
        VSDiagnostic("Errore punti");
    // From here the counts cross over: nCateneX becomes the number of points on the left chain,
    // one X chain per row, and nCateneY the number of points on the bottom chain.
    nCateneX = sinistra.Count();
    nCateneY = basso.Count();
    // Expands a family to n chains, keeping the first base at 0 and moving the second to the end,
    // with empty chains between. For n = 5 the result is [bottom, empty, empty, empty, top]. The
    // reassignment of f[1] is needed because resize leaves the old second base there.
    auto allarga = [](std::vector<cChain>& f, int n) {
        if (n <= 2)
            return;
        const cChain ultima = f[1];
        f.resize(static_cast<size_t>(n), cChain(f[0].orientamento, 0.0));
        f[1] = cChain(f[0].orientamento, 0.0);
        f[static_cast<size_t>(n) - 1] = ultima;
    };
    allarga(cateneX, nCateneX);
    allarga(cateneY, nCateneY);
    nCateneX = static_cast<int>(cateneX.size());
    nCateneY = static_cast<int>(cateneY.size());
}

namespace {

// The cell (of 1e-5) of a point, as a key: a point within 1e-6 of p lies in p's cell or in one of
// the eight around it.
constexpr double kCellaLato = 1e-5;

uint64_t ChiaveCella(long long i, long long j)
{
    // Mixes the column index, multiplied by an odd constant, with the row index. Two cells sharing
    // a key only share a bucket, since every hit is still matched against s.
    return static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ULL ^ static_cast<uint64_t>(j);
}

// Uses floor rather than truncation, so -0.5e-5 and 0.5e-5 fall in different cells instead of both
// landing in cell 0.
long long Cella(double v) { return static_cast<long long>(std::floor(v / kCellaLato)); }

}  // namespace

// When the index is inactive, IndiceLatiAggiungi does nothing and LatoEsiste always does a linear
// scan.
void MeshPoligono::IndiceLatiAzzera(bool attivo)
{
    indiceLati.clear();
    indiceLatiAttivo = attivo;
}

// The record is filed under the cell of each end, but only once when both ends share a cell. A
// copy of its segment is kept so that a later change to lati can be detected.
void MeshPoligono::IndiceLatiAggiungi(int r)
{
    if (!indiceLatiAttivo)
        return;
    const cSegmento& l = lati[static_cast<size_t>(r)].lato;
    indiceLati[ChiaveCella(Cella(l.P1.x), Cella(l.P1.y))].push_back({r, l});
    const uint64_t k2 = ChiaveCella(Cella(l.P2.x), Cella(l.P2.y));
    if (k2 != ChiaveCella(Cella(l.P1.x), Cella(l.P1.y)))
        indiceLati[k2].push_back({r, l});
}

int MeshPoligono::LatoEsiste(const cSegmento& s) const
{
    // Only the 3×3 block of cells around s.P1 is searched, so only records with an end near the
    // start of s are found.
    if (indiceLatiAttivo && indicizzato) {
        // A matching record has an end within 1e-6 of s's start: the first in record order.
        int primo = -1;
        bool valido = true;
        const long long ci = Cella(s.P1.x), cj = Cella(s.P1.y);
        for (long long di = -1; di <= 1 && valido; ++di)
            for (long long dj = -1; dj <= 1 && valido; ++dj) {
                const auto it = indiceLati.find(ChiaveCella(ci + di, cj + dj));
                if (it == indiceLati.end())
                    continue;
                for (const VoceLato& v : it->second) {
                    // An entry whose record no longer exists, or whose segment has changed, makes
                    // the whole index untrusted. The code then falls back to the linear scan.
                    if (v.record >= static_cast<int>(lati.size()) ||
                        !(lati[static_cast<size_t>(v.record)].lato.P1 == v.lato.P1 &&
                          lati[static_cast<size_t>(v.record)].lato.P2 == v.lato.P2)) {
                        valido = false;
                        break;
                    }
                    // Keeps the lowest record index that matches s through cSegmento's && test. If
                    // the index is valid and nothing matches, the result is -1.
                    if ((primo < 0 || v.record < primo) && (v.lato && s))
                        primo = v.record;
                }
            }
        if (valido)
            return primo;
    }
    for (size_t i = 0; i < lati.size(); ++i)
        if (lati[i].lato && s)
            return static_cast<int>(i);
    return -1;
}

int MeshPoligono::GetDimCatene(const std::vector<cChain>& famiglia, double h)
{
    // Balances the first and last chain of a family as opposite bases. Nothing is written unless
    // both can reach the same total.
    if (famiglia.size() < 2 || !(h > 0.0))
        return 0;
    struct Catena {
        std::vector<int> conti, record;
        std::vector<bool> fisso;
        bool tuttoFisso = true;
        int Totale() const
        {
            int t = 0;
            for (int c : conti)
                t += c;
            return t;
        }
    };
    Catena c[2];
    const cChain* base[2] = {&famiglia.front(), &famiglia.back()};
    for (int q = 0; q < 2; ++q)
        for (int i = 1; i < base[q]->Count(); ++i) {
            const cSegmento s((*base[q])[i - 1], (*base[q])[i]);
            const int r = LatoEsiste(s);
            // A segment is fixed when it matches an existing record with at least one division;
            // that count is used as it is. Otherwise the count is its length over h plus 0.01,
            // rounded and never below 1.
            const bool f = r >= 0 && lati[static_cast<size_t>(r)].nDiv >= 1;
            c[q].record.push_back(r);
            c[q].fisso.push_back(f);
            c[q].conti.push_back(f ? lati[static_cast<size_t>(r)].nDiv : std::max(1, roundint(s.Norm() / h + 0.01, 1)));
            c[q].tuttoFisso = c[q].tuttoFisso && f;
        }
    if (c[0].tuttoFisso && c[1].tuttoFisso)
        return c[0].Totale() == c[1].Totale() ? 1 : 0;
    // A fully fixed chain sets the target total; when neither chain is fully fixed, the larger
    // total does.
    const int N = c[0].tuttoFisso   ? c[0].Totale()
                  : c[1].tuttoFisso ? c[1].Totale()
                                    : std::max(c[0].Totale(), c[1].Totale());
    for (Catena& k : c) {
        if (k.tuttoFisso)
            continue;
        int giri = 0;
        // Each round moves free segments by one toward N, in order, never taking a segment below
        // 1. For example, free counts {2, 1, 3} with N = 4 become {1, 1, 2} in one round.
        for (; giri < 100; ++giri) {
            int d = N - k.Totale();
            if (d == 0)
                break;
            const int passo = d > 0 ? 1 : -1;
            for (size_t i = 0; i < k.conti.size() && d != 0; ++i) {
                if (k.fisso[i] || (passo < 0 && k.conti[i] < 2))
                    continue;
                k.conti[i] += passo;
                d -= passo;
            }
        }
        // A hundred rounds without reaching N means the chain cannot be balanced, so the whole
        // family fails.
        if (giri == 100)
            return 0;
    }
    // Only free segments backed by a record keep their new count. Counts for segments with no
    // record are discarded.
    for (const Catena& k : c)
        for (size_t i = 0; i < k.conti.size(); ++i)
            if (!k.fisso[i] && k.record[i] >= 0)
                lati[static_cast<size_t>(k.record[i])].nDiv = k.conti[i];
    return 1;
}

int MeshPoligono::SuddividiCatene2(double h)
{
    // Runs only the angle-based corner search. Its lasting effect is the nDiv values written by
    // GetDimCatene; the chains are thrown away.
    int c[4];
    if (!DefineCatene(pol, c))
        return 0;
    CateneBase(pol, c, nDiv, 0);
    int r = GetDimCatene(cateneX, h);
    if (r)
        r = GetDimCatene(cateneY, h);
    cateneX.clear();
    cateneY.clear();
    nCateneX = nCateneY = 0;
    return r;
}

// ================================================================ intermediate chains

cChain MeshPoligono::CostruisciCatena(int o, int k, int inizio, int /*nonUsato*/, int copia) const
{
    const std::vector<cChain>& stessa = o == 0 ? cateneX : cateneY;
    // In copy mode an existing chain is returned, or an empty one for an out-of-range k.
    if (copia)
        return k >= 0 && k < static_cast<int>(stessa.size()) ? stessa[static_cast<size_t>(k)] : cChain(o, 0.0);
    const std::vector<cChain>& altra = o == 0 ? cateneY : cateneX;
    cChain r(o, 0.0);
    std::vector<int> salti;
    int prec = inizio;
    bool primo = true;
    // Takes point k from every chain of the other family in order, skipping empty or too short
    // chains along with their attributes. salti records how many chains apart consecutive
    // contributors are, and a trailing 0 gives one entry per point.
    for (int j = 0; j < static_cast<int>(altra.size()); ++j) {
        const cChain& a = altra[static_cast<size_t>(j)];
        if (a.Count() == 0 || k < 0 || k >= a.Count())
            continue;
        r.AddInOrdine(a[k], a.GetAttr(k));
        if (!primo)
            salti.push_back(j - prec);
        primo = false;
        prec = j;
    }
    salti.push_back(0);
    r.Divisione(salti, 0);
    // The level is the first point's y for an X chain and its x for a Y chain.
    r.livello = r.Count() > 0 ? (o == 0 ? r[0].y : r[0].x) : 0.0;
    r.Direzione();
    return r;
}

void MeshPoligono::CateneConcavita(int n)
{
    const int o = 0;
    if (n < 2 || cateneX.size() < 2)
        return;
    const cChain& primo = cateneX[0];
    const cChain& ultimo = cateneX[static_cast<size_t>(n) - 1];
    auto metti = [&](int d, bool sovrascrivi) {
        if (d < 0 || d >= static_cast<int>(cateneY.size()))
            return;
        if (!sovrascrivi && cateneY[static_cast<size_t>(d)].Count() > 0)
            return;
        cateneY[static_cast<size_t>(d)] = CostruisciCatena(1 - o, d, 0, 0, 0);
    };
    // For each interior column, the angle at the bottom chain's point and the reflex complement at
    // the top chain's point are rounded to thousandths. A value above 3.142 forces that column's Y
    // chain to be rebuilt.
    if (primo.Count() >= 3) {
        for (int d = 1; d + 1 < primo.Count() && d + 1 < ultimo.Count(); ++d) {
            const double a = Angolo(primo[d - 1], primo[d], primo[d + 1]);
            const double b = 2 * std::numbers::pi - Angolo(ultimo[d - 1], ultimo[d], ultimo[d + 1]);
            if (roundint(a, 1000) > 3142 || roundint(b, 1000) > 3142)
                metti(d, true);
        }
    }
    // Outline vertices (attribute 2) lying more than half a cell off the chord from the first to
    // the last point also get a column. The bottom chain checks the negative local side and the
    // top chain the positive one. These columns never overwrite one already built.
    for (int q = 0; q < 2; ++q) {
        const cChain& c = q == 0 ? primo : ultimo;
        if (c.Count() < 3)
            continue;
        const cPointR a = c[0], b = c[c.Count() - 1];
        for (int v = 1; v + 1 < c.Count(); ++v) {
            if (c.GetAttr(v) != 2)
                continue;
            const double off = GlobaleToLocale(a, b, c[v]).y;
            if ((q == 0 && off < -0.5 * dim) || (q == 1 && off > 0.5 * dim))
                metti(v, false);
        }
    }
}

std::vector<int> MeshPoligono::GetCatenePNot() const
{
    // Every entry starts at -1, which stays for points outside pol or when the bottom chain has no
    // interior point.
    std::vector<int> r(static_cast<size_t>(std::max(nPuntiNotevoli, 0)), -1);
    if (cateneX.empty())
        return r;
    for (int i = 0; i < nPuntiNotevoli; ++i) {
        if (!pol.Contiene(puntiNotevoli[i], 1))
            continue;
        double best = 1e10;
        // Builds a column chain for each interior index and keeps the nearest one, so the cost
        // grows with points times columns.
        for (int j = 1; j + 1 < cateneX[0].Count(); ++j) {
            double s = 0.0;
            const double d = std::fabs(CostruisciCatena(1, j, 0, 0, 0).Distanza(puntiNotevoli[i], s));
            if (d < best) {
                best = d;
                r[static_cast<size_t>(i)] = j;
            }
        }
    }
    return r;
}

void MeshPoligono::InserisciPuntiNotevoli()
{
    std::vector<cPointR> punti(puntiNotevoli, puntiNotevoli + nPuntiNotevoli);
    std::stable_sort(punti.begin(), punti.end(),
                     [](const cPointR& a, const cPointR& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    // Positions of the sorted points.
    cPointR* originali = puntiNotevoli;
    // GetCatenePNot reads puntiNotevoli, so it is pointed at the sorted copy for the call. The
    // original pointer must be restored before punti goes out of scope.
    puntiNotevoli = punti.data();
    const std::vector<int> pos = GetCatenePNot();
    puntiNotevoli = originali;
    for (size_t i = 0; i < punti.size(); ++i) {
        int p = pos[i];
        while (p >= 0 && p < static_cast<int>(cateneY.size())) {
            cChain c = cateneY[static_cast<size_t>(p)].Count() > 0 ? cateneY[static_cast<size_t>(p)]
                                                                   : CostruisciCatena(1, p, 0, 0, 0);
            // The point enters with attribute 3, which CostruisciCatena carries into the rows and
            // SmoothingCatene then leaves in place. If the column refuses the point, the next
            // column is tried; the one before the last base keeps its copy either way.
            const int mosso = c.SostituisciPunto(punti[i], 3, 0.0);
            if (mosso < 0 && p < nCateneY - 1) {
                ++p;
                continue;
            }
            cateneY[static_cast<size_t>(p)] = c;
            break;
        }
    }
}

int MeshPoligono::SmoothingCatene()
{
    if (cateneX.empty())
        return nCateneX;
    const int np = cateneX[0].Count();
    // Ten passes over interior points only, so the base rows and the end columns never move. Even
    // passes recentre a point between the rows below and above, and odd passes between its row
    // neighbours.
    for (int passo = 0; passo < 10; ++passo)
        for (int r = 1; r + 1 < nCateneX; ++r)
            for (int i = 1; i + 1 < np; ++i) {
                cChain& c = cateneX[static_cast<size_t>(r)];
                const cChain& sotto = cateneX[static_cast<size_t>(r) - 1];
                const cChain& sopra = cateneX[static_cast<size_t>(r) + 1];
                if (i + 1 >= c.Count() || i >= sotto.Count() || i >= sopra.Count() || c.GetAttr(i) == 3)
                    continue;
                const cPointR R = c[i];
                const cPointR P = passo % 2 == 0 ? sotto[i] : c[i - 1];
                const cPointR Q = passo % 2 == 0 ? sopra[i] : c[i + 1];
                const double t = (Q - P).Norm(), u = (R - P).Norm();
                // A point closer to P than 45% of the P–Q distance is moved to half that distance
                // along P→R; one beyond 55% is moved back from Q. For example, P=(0,0), Q=(0,10)
                // and R=(0,2) make R (0,5).
                if (u < 0.45 * t)
                    c.SetPoint(i, P + Versore(P, R) * (0.5 * t));
                else if (u > 0.55 * t)
                    c.SetPoint(i, Q - Versore(P, R) * (0.5 * t));
            }
    return nCateneX;
}

int MeshPoligono::NewCateneIntermedie()
{
    // The order matters: the columns come first, because CostruisciCatena(0, r) builds each
    // interior row from point r of every non-empty column.
    CateneConcavita(nCateneX);
    if (!scomposizione && nPuntiNotevoli > 0)
        InserisciPuntiNotevoli();
    for (int r = 1; r + 1 < nCateneX; ++r)
        cateneX[static_cast<size_t>(r)] = CostruisciCatena(0, r, r - 1, 0, 0);
    SmoothingCatene();
    return 1;
}

cPoligono MeshPoligono::GetElemento(int riga, int riga2, int col, int col2) const
{
    cPoligono p;
    auto punto = [&](int r, int c) -> const cPointR* {
        if (r < 0 || r >= static_cast<int>(cateneX.size()))
            return nullptr;
        const cChain& ch = cateneX[static_cast<size_t>(r)];
        return c >= 0 && c < ch.Count() ? &ch.Punti()[static_cast<size_t>(c)] : nullptr;
    };
    // Corners are taken in the order (riga,col), (riga,col2), (riga2,col2), (riga2,col). A missing
    // point is skipped, so the cell can have fewer than four vertices.
    for (const auto& rc : {std::pair{riga, col}, std::pair{riga, col2}, std::pair{riga2, col2}, std::pair{riga2, col}})
        if (const cPointR* q = punto(rc.first, rc.second))
            p.Add(*q, 1);
    return p;
}

int MeshPoligono::GeneraElementi()
{
    int rifiutate = 0;
    for (int j = 0; j + 1 < nCateneX; ++j)
        for (int k = 0; k + 1 < nCateneY; ++k) {
            cPoligono c = GetElemento(j, j + 1, k, k + 1);
            if (c.NPoint() <= 2)
                continue;
            // A cell under 0.001 in area counts as rejected and also abandons the rest of that
            // row. A single rejection makes the result 0.
            if (c.Area() < 0.001) {
                ++rifiutate;
                break;
            }
            CreaElemento(c);
        }
    // A decomposition adds the pieces one by one to the same arrays: they keep their room.
    if (!scomposizione) {
        elementi.shrink_to_fit();
        nodi.shrink_to_fit();
        GetAdiacenze(1);
    }
    return rifiutate == 0 ? 1 : 0;
}

int MeshPoligono::Mesh2()
{
    nCateneX = nCateneY = 0;
    int c[4];
    // Tries the angle-based corners first and the direction-based ones only when those fail.
    if (!DefineCatene(pol, c) && !DefineCateneD(pol, c))
        return 0;
    return MeshCatene(c, false);
}

int MeshPoligono::MeshCatene(const int* c, bool pareggia)
{
    nCateneX = nCateneY = 0;
    GetPuntiNotevoli(0);
    CateneBase(pol, c, nDiv, 0);
    // The balancing flag is raised only for this one SuddividiCatene call.
    pareggiaCatene = pareggia;
    SuddividiCatene(dim);
    pareggiaCatene = false;
    NewCateneIntermedie();
    listaPunti.Delete();
    // With nCateneX = 3 and nCateneY = 4, this passes 24 and 40.
    AllocaVarFem(2 * nCateneX * nCateneY, (2 * nCateneX + 2) * (nCateneY + 1));
    // Opposite base chains with different point counts would leave nodes hanging on one side.
    const int r = catenePari ? GeneraElementi() : 0;
    // The chains are cleared whatever the result, so each call starts from empty families.
    cateneY.clear();
    cateneX.clear();
    nCateneX = nCateneY = 0;
    return r;
}
