// cChain: sorted polylines read as functions, their crossings, subdivision and interpolation.
#include "meshing/U_Chain.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
// Sentinel for a limit with no value; the constructors and Limiti reset limiteInizio and
// limiteFine to it.
const cPointR kNessuno(1e20, 1e20);

// Unit vector from a to b, or the zero vector when a and b coincide, so a move along it then stays
// put; a=(0,0), b=(3,4) gives (0.6,0.8).
cPointR Versore(cPointR a, cPointR b)
{
    const cPointR d = b - a;
    const double n = d.Norm();
    return n > 0.0 ? cPointR(d.x / n, d.y / n) : cPointR(0.0, 0.0);
}
}  // namespace

cChain::cChain(int o, double l) : orientamento(o), livello(l), limiteInizio(kNessuno), limiteFine(kNessuno) {}

// The limits are not copied but reset to kNessuno, while operator= below leaves the target's own
// limits as they were.
cChain::cChain(const cChain& c)
    : orientamento(c.orientamento), livello(c.livello), direzione(c.direzione), tag(c.tag),
      limiteInizio(kNessuno), limiteFine(kNessuno), punti(c.punti), attributi(c.attributi)
{
}

cChain& cChain::operator=(const cChain& c)
{
    if (this != &c) {
        orientamento = c.orientamento;
        livello = c.livello;
        direzione = c.direzione;
        tag = c.tag;
        punti = c.punti;
        attributi = c.attributi;
    }
    return *this;
}

// Only the points and their attributes go; orientation, level, direction, tag and limits stay.
void cChain::Delete()
{
    punti.clear();
    attributi.clear();
}

void cChain::Direzione()
{
    // An empty chain gets a default point; a chain whose first and last points coincide gets the
    // zero vector.
    direzione = punti.empty() ? cPointR() : Versore(punti.front(), punti.back());
}

double cChain::Length() const
{
    double l = 0.0;
    for (size_t i = 1; i < punti.size(); ++i)
        l += (punti[i] - punti[i - 1]).Norm();
    return l;
}

double cChain::LengthD() const
{
    return punti.size() < 2 ? 0.0 : (punti.back() - punti.front()).Norm();
}

// A match is a distance below 1e-6 (squared 1e-12), much tighter than the 0.0001 of Contiene; the
// first matching place is returned.
int cChain::Esiste(cPointR p) const
{
    for (size_t i = 0; i < punti.size(); ++i)
        if ((punti[i] - p).Norm2() < 1e-12)
            return static_cast<int>(i);
    return -1;
}

int cChain::GetAttr(cPointR p) const
{
    // attributi runs parallel to punti: every method here that inserts or erases a point does the
    // same at the same place in attributi.
    const int i = Esiste(p);
    return i < 0 ? -1 : attributi[static_cast<size_t>(i)];
}

int cChain::SetAttr(cPointR p, int a)
{
    const int i = Esiste(p);
    if (i >= 0)
        attributi[static_cast<size_t>(i)] = a;
    return i;
}

void cChain::SetAllAttr(int a)
{
    std::fill(attributi.begin(), attributi.end(), a);
}

void cChain::DelPoint(int i)
{
    if (i < 0 || i >= Count())
        return;
    punti.erase(punti.begin() + i);
    attributi.erase(attributi.begin() + i);
}

int cChain::AddPos(int i, cPointR p)
{
    // An index below 0 inserts at the front and one beyond Count() appends; unlike Add there is no
    // duplicate check and no sorting, so the order along the axis may break.
    i = std::clamp(i, 0, Count());
    punti.insert(punti.begin() + i, p);
    attributi.insert(attributi.begin() + i, 0);
    return Count();
}

int cChain::Contiene(cPointR p, int* indice) const
{
    for (size_t i = 0; i < punti.size(); ++i)
        if ((punti[i] - p).Norm() < 0.0001) {
            if (indice != nullptr)
                *indice = static_cast<int>(i);
            return 1;
        }
    if (indice != nullptr)
        *indice = -1;
    return 0;
}

// Nearest point by distance, first place on ties, -1 for an empty chain; the second argument is
// not used.
int cChain::GetPoint(cPointR p, double /*d*/) const
{
    int best = -1;
    double bd = 1e10;
    for (size_t i = 0; i < punti.size(); ++i) {
        const double d = (punti[i] - p).Norm();
        if (d < bd) {
            bd = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int cChain::PuntoComune(const cChain& o, cPointR& p) const
{
    // Pairs are tried in this chain's order, then o's, with cPointR's ==; p is left untouched when
    // none matches.
    for (const cPointR& a : punti)
        for (const cPointR& b : o.punti)
            if (a == b) {
                p = a;
                return 1;
            }
    return 0;
}

bool cChain::Prima(cPointR a, cPointR b) const
{
    // Orientation 0 orders by x, then y on equal x; any other value by y, then x. Identical points
    // precede neither, so the order is strict.
    if (orientamento == 0)
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

int cChain::Add(cPointR p, int attr)
{
    // A point within 1e-6 of one already present is dropped and the count comes back unchanged.
    if (!punti.empty() && Esiste(p) >= 0)
        return Count();
    // The sorted place: after every point that comes before p (stable for equal keys).
    size_t k = punti.size();
    // With orientation 0 and x values 0, 2, 4, adding x = 3 steps k from 3 to 2 (3 precedes 4, not
    // 2) and lands between 2 and 4. The scan stops at the first earlier point met from the back,
    // so it relies on the chain being sorted.
    while (k > 0 && Prima(p, punti[k - 1]))
        --k;
    punti.insert(punti.begin() + static_cast<long>(k), p);
    attributi.insert(attributi.begin() + static_cast<long>(k), attr);
    return Count();
}

int cChain::AddInOrdine(cPointR p, int attr)
{
    if (!punti.empty() && Esiste(p) >= 0)
        return Count();
    punti.push_back(p);
    attributi.push_back(attr);
    return Count();
}

bool cChain::Crescente(cPointR a, cPointR b) const { return !Prima(b, a); }

int cChain::InsertPoint(double s)
{
    double somma = 0.0;
    for (size_t i = 1; i < punti.size(); ++i) {
        const double l = (punti[i] - punti[i - 1]).Norm();
        // The last segment also takes every s past the total length, so such a point is
        // extrapolated beyond the end; an s below 0 lands before the first point.
        if (s <= somma + l || i + 1 == punti.size()) {
            const cPointR u = Versore(punti[i - 1], punti[i]);
            // Add places the point by axis order, not arc position. Points (0,0),(2,0),(2,3),
            // orientation 0, s = 3: the second segment gives (2,1), sorted between (2,0) and
            // (2,3).
            Add(punti[i - 1] + u * (s - somma), 0);
            return 1;
        }
        somma += l;
    }
    // With fewer than two points nothing is added and 1 is still returned.
    return 1;
}

int cChain::AddProjection(cPointR p, double d)
{
    if (punti.size() < 2)
        return 0;
    for (size_t i = 1; i < punti.size(); ++i) {
        const cPointR a = punti[i - 1], b = punti[i];
        const cPointR loc = GlobaleToLocale(a, b, p);
        // A segment is accepted only where this local abscissa, rounded by roundint with 10000,
        // lies between d and the segment length minus d; the first such segment wins and its point
        // at local (x, 0) is added with attribute 1.
        const int x = roundint(loc.x, 10000);
        if (x >= roundint(d, 10000) && x <= roundint((b - a).Norm() - d, 10000)) {
            Add(LocaleToGlobale(a, b, cPointR(loc.x, 0.0)), 1);
            return 1;
        }
    }
    return 0;
}

int cChain::Close(cPointR a, cPointR b)
{
    cPointR p0, p1;
    // The new ends sit one unit outside a (before) and b (after) along the axis, with the cross
    // coordinate of the current first and last points, or livello for an empty chain. Orientation
    // 0, a.x = 5, first point y = 2: p0 = (4,2).
    if (orientamento == 0) {
        const double y0 = punti.empty() ? livello : punti.front().y;
        const double y1 = punti.empty() ? livello : punti.back().y;
        p0 = cPointR(a.x - 1.0, y0);
        p1 = cPointR(b.x + 1.0, y1);
    } else {
        const double x0 = punti.empty() ? livello : punti.front().x;
        const double x1 = punti.empty() ? livello : punti.back().x;
        p0 = cPointR(x0, a.y - 1.0);
        p1 = cPointR(x1, b.y + 1.0);
    }
    Add(p0, 0);
    Add(p1, 0);
    // Points closer than 1e-5 are merged.
    for (size_t i = 1; i < punti.size();) {
        // After an erase i is not advanced, so a run of near points collapses onto its first
        // point.
        if ((punti[i] - punti[i - 1]).Norm() < 1e-5) {
            punti.erase(punti.begin() + static_cast<long>(i));
            attributi.erase(attributi.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    return Count();
}

void cChain::ProlungaCatena(double d)
{
    if (punti.size() < 2)
        return;
    // Each end is pushed out by d along its own end segment; Add sorts the two points in, and
    // drops them when d is 0 since they then match the existing ends.
    const cPointR a = punti.front() + Versore(punti[1], punti[0]) * d;
    const size_t n = punti.size();
    const cPointR b = punti.back() + Versore(punti[n - 2], punti[n - 1]) * d;
    Add(a, 0);
    Add(b, 0);
}

void cChain::Limiti(const cPoligono& p)
{
    // Both limits are reset first, so each stays kNessuno with fewer than two points or when Corde
    // reports no chord for that end segment.
    limiteInizio = kNessuno;
    limiteFine = kNessuno;
    if (punti.size() < 2)
        return;
    int n = 0;
    // The first segment fixes limiteInizio from the first chord's P1; the last segment fixes
    // limiteFine from the P2 of chord n - 1.
    std::vector<cSegmento> c = p.Corde(punti[0], punti[1], n, 1);
    if (n > 0)
        limiteInizio = c.front().P1;
    const size_t k = punti.size();
    c = p.Corde(punti[k - 2], punti[k - 1], n, 1);
    if (n > 0)
        limiteFine = c[static_cast<size_t>(n) - 1].P2;
}

cPointR cChain::Value(double k) const
{
    if (punti.size() < 2)
        return cPointR(0.0, 0.0);
    const size_t n = punti.size();
    std::vector<cPointR> v;
    v.reserve(n + 1);
    // Both end segments are stretched by 10000 so keys outside the chain are read off the end
    // segments' lines; the last real point is replaced by its stretched copy, which lies on the
    // same line.
    v.push_back(punti[0] + Versore(punti[1], punti[0]) * 10000.0);
    for (size_t i = 0; i + 1 < n; ++i)
        v.push_back(punti[i]);
    v.push_back(punti[n - 1] + Versore(punti[n - 2], punti[n - 1]) * 10000.0);
    // The first segment whose Chiave span holds k, read from a to b, is interpolated; a segment
    // with no run along the axis gives a's cross value. Points (0,0),(2,4), orientation 0, k = 1:
    // (1,2). The origin when no segment holds k.
    for (size_t i = 1; i < v.size(); ++i) {
        const cPointR a = v[i - 1], b = v[i];
        if (Chiave(a) <= k && k <= Chiave(b)) {
            const cPointR d = b - a;
            if (orientamento == 0)
                return cPointR(k, d.x != 0.0 ? a.y + (k - a.x) * d.y / d.x : a.y);
            return cPointR(d.y != 0.0 ? a.x + (k - a.y) * d.x / d.y : a.x, k);
        }
    }
    return cPointR(0.0, 0.0);
}

int cChain::operator>(const cChain& o) const
{
    // Compares the midpoints of the end points across the axis: y for orientation 0, x otherwise;
    // 0 when either chain is empty.
    if (punti.empty() || o.punti.empty())
        return 0;
    const cPointR m = (punti.front() + punti.back()) * 0.5;
    const cPointR q = (o.punti.front() + o.punti.back()) * 0.5;
    return orientamento == 0 ? (m.y > q.y ? 1 : 0) : (m.x > q.x ? 1 : 0);
}

cPointR cChain::operator*(const cChain& o) const
{
    // Copies of both polylines get their end points pushed out by the mean segment length, Length
    // / (n - 1); a 3-point chain of length 10 grows by 5 at each end.
    auto prolungata = [](const cChain& c) {
        std::vector<cPointR> v = c.punti;
        if (v.size() >= 2) {
            const double m = c.Length() / static_cast<double>(v.size() - 1);
            const size_t n = v.size();
            v[0] = v[0] + Versore(v[1], v[0]) * m;
            v[n - 1] = v[n - 1] + Versore(v[n - 2], v[n - 1]) * m;
        }
        return v;
    };
    const std::vector<cPointR> a = prolungata(*this), b = prolungata(o);
    for (size_t i = 1; i < a.size(); ++i)
        for (size_t j = 1; j < b.size(); ++j) {
            cPointR p;
            // The first pair of segments, in this chain's order, for which IntersezioneSegmenti
            // returns 3 gives the point; (1e10,1e10) when none does.
            if (IntersezioneSegmenti(a[i - 1], a[i], b[j - 1], b[j], &p) == 3)
                return p;
        }
    return cPointR(1e10, 1e10);
}

std::vector<int> cChain::GetPointsSuddivisione(int n) const
{
    // One entry per point: entry i is for the segment from point i to i + 1, so the last entry
    // stays 0.
    std::vector<int> c(punti.size(), 0);
    if (punti.size() < 2)
        return c;
    const double L = Length();
    const size_t ns = punti.size() - 1;
    int somma = 0;
    for (size_t i = 0; i < ns; ++i) {
        const double l = (punti[i + 1] - punti[i]).Norm();
        // Pieces are shared in proportion to segment length, with at least one per segment.
        c[i] = std::max(1, L > 0.0 ? roundint(n * l / L, 1) : 1);
        somma += c[i];
    }
    int d = n - somma;
    // One pass moves the total toward n by one piece per segment, skipping segments under 2
    // pieces: counts 1,2,2 for n = 4 become 1,1,2. When the pass runs out of segments the total
    // can stay off n.
    for (size_t i = 0; i < ns && d != 0; ++i) {
        if (c[i] < 2)
            continue;
        c[i] += d > 0 ? 1 : -1;
        d += d > 0 ? -1 : 1;
    }
    return c;
}

void cChain::Divisione(int n, int attr)
{
    Divisione(GetPointsSuddivisione(n), attr);
}

void cChain::Divisione(const std::vector<int>& conti, int attr)
{
    // The new points go between the two points of their segment, so that a chain that is not
    // monotonic along its axis keeps its course.
    std::vector<cPointR> p;
    std::vector<int> a;
    for (size_t i = 0; i < punti.size(); ++i) {
        p.push_back(punti[i]);
        a.push_back(attributi[i]);
        // Segments with a count below 2, or with no count, get no new points; old points keep
        // their attributes.
        if (i + 1 >= punti.size() || i >= conti.size() || conti[i] < 2)
            continue;
        const int c = conti[i];
        const cPointR u = Versore(punti[i], punti[i + 1]);
        const double passo = (punti[i + 1] - punti[i]).Norm() / c;
        // Count c gives c - 1 points at equal steps with attribute attr: (0,0)-(3,0) with c = 3
        // adds (1,0) and (2,0). A point within 1e-6 of the last point kept or of the segment end
        // is skipped.
        for (int k = 1; k < c; ++k) {
            const cPointR q = punti[i] + u * (passo * k);
            if ((q - p.back()).Norm2() < 1e-12 || (q - punti[i + 1]).Norm2() < 1e-12)
                continue;
            p.push_back(q);
            a.push_back(attr);
        }
    }
    punti = std::move(p);
    attributi = std::move(a);
}

cChain cChain::Intermedia(const cChain& o, double t) const
{
    std::vector<double> chiavi;
    auto inserisci = [&](double k) {
        for (double v : chiavi)
            if (std::fabs(v - k) < 0.001)
                return;
        chiavi.insert(std::upper_bound(chiavi.begin(), chiavi.end(), k), k);
    };
    for (const cPointR& p : punti)
        inserisci(Chiave(p));
    for (const cPointR& p : o.punti)
        inserisci(Chiave(p));
    // t = 0 follows this chain and t = 1 follows o, and the level moves alike; at t = 0.5 a key
    // where this chain has y = 0 and o has y = 2 gets y = 1. Keys within 0.001 of one kept are
    // merged.
    cChain r(orientamento, livello + (o.livello - livello) * t);
    r.direzione = direzione;
    for (double k : chiavi) {
        const cPointR q = Value(k), s = o.Value(k);
        r.Add(q + (s - q) * t, 0);
    }
    return r;
}

double cChain::Distanza(cPointR p, double& s) const
{
    s = 0.0;
    // Keys are compared as integers after scaling by 1000 (ToTPoint for p, truncation for segment
    // ends); the first segment whose span holds p's key gives the result.
    const TPoint t = p.ToTPoint(1000.0);
    const long kp = orientamento == 0 ? t.x : t.y;
    for (size_t i = 1; i < punti.size(); ++i) {
        const cPointR a = punti[i - 1], b = punti[i];
        const long ka = static_cast<long>(Chiave(a) * 1000.0), kb = static_cast<long>(Chiave(b) * 1000.0);
        if (std::min(ka, kb) <= kp && kp <= std::max(ka, kb)) {
            const cPointR loc = GlobaleToLocale(a, b, p);
            s += loc.x;
            // The result is the absolute cross offset from GlobaleToLocale; 1e10 when no segment
            // spans the key.
            return std::fabs(loc.y);
        }
        if (i > 1)
            s += (b - a).Norm();
    }
    return 1e10;
}

int cChain::IsValid(int& indice) const
{
    indice = -1;
    if (punti.size() <= 2)
        return 1;
    const cPointR u = Versore(punti.front(), punti.back());
    for (size_t i = 1; i < punti.size(); ++i)
        if (Versore(punti[i - 1], punti[i]) * u < 0.5000000000000001) {
            indice = static_cast<int>(i);
            return 0;
        }
    return 1;
}

int cChain::SostituisciPunto(cPointR p, int attr, double /*d*/)
{
    const int i = GetPoint(p);
    // End points and points with attribute 3 are not moved; an empty chain also gives -1.
    if (i <= 0 || i >= Count() - 1 || attributi[static_cast<size_t>(i)] == 3)
        return -1;
    const cPointR prima = punti[static_cast<size_t>(i)];
    punti[static_cast<size_t>(i)] = p;
    int k = 0;
    // The move is undone and -1 returned when it breaks IsValid; the chain is not re-sorted after
    // a kept move.
    if (!IsValid(k)) {
        punti[static_cast<size_t>(i)] = prima;
        return -1;
    }
    attributi[static_cast<size_t>(i)] = attr;
    return i;
}

cPointR cChain::operator*(const cSegmento& s) const
{
    for (size_t i = 1; i < punti.size(); ++i) {
        cPointR p;
        // Any IntersezioneSegmenti result with bit 1 set counts, unlike the chain product, which
        // needs 3 and stretched ends; (1e10,1e10) when no segment crosses.
        if (IntersezioneSegmenti(punti[i - 1], punti[i], s.P1, s.P2, &p) & 1)
            return p;
    }
    return cPointR(1e10, 1e10);
}

int cChain::operator>(const cPointR& p) const
{
    if (punti.size() < 2)
        return 0;
    const TPoint t = p.ToTPoint(1000.0);
    const long kp = orientamento == 0 ? t.x : t.y;
    for (size_t i = 1; i < punti.size(); ++i) {
        const cPointR a = punti[i - 1], b = punti[i];
        const long ka = static_cast<long>(Chiave(a) * 1000.0), kb = static_cast<long>(Chiave(b) * 1000.0);
        if (kp < std::min(ka, kb) || kp > std::max(ka, kb))
            continue;
        const double off = GlobaleToLocale(a, b, p).y;
        // Orientation 0 needs a negative local offset, orientation 1 a non-negative one; any other
        // orientation never gives 1. Segments whose key span misses p's key are skipped.
        if ((orientamento == 0 && off < 0.0) || (orientamento == 1 && off >= 0.0))
            return 1;
    }
    return 0;
}

double cChain::GetXi(cPointR p) const
{
    const double L = Length();
    // 0 for fewer than two points or a chain of zero length.
    if (punti.size() < 2 || !(L > 0.0))
        return 0.0;
    // A point behind the start, on the first segment's line within 0.0001 sideways, gets a
    // negative value: its local distance back over the length.
    const cPointR dietro = punti[0] + Versore(punti[1], punti[0]) * 1000.0;
    const cPointR loc = GlobaleToLocale(punti[0], dietro, p);
    if (std::fabs(loc.y) < 0.0001 && loc.x > 0.0)
        return -loc.x / L;
    double prima = 0.0;
    for (size_t i = 1; i < punti.size(); ++i) {
        cPointR b = punti[i];
        if (i + 1 == punti.size())
            b = b + Versore(punti[i - 1], punti[i]) * 10000.0;
        const cSegmento s(punti[i - 1], b);
        if (s > p)
            return (prima + (p - punti[i - 1]).Norm()) / L;
        if (i + 1 < punti.size())
            prima += (punti[i] - punti[i - 1]).Norm();
    }
    // With no hit, the distance from the second-to-last point is added to the arc up to that
    // point.
    return (prima + (p - punti[punti.size() - 2]).Norm()) / L;
}

cPointR cChain::GetPointAt(double x) const
{
    const double L = Length();
    if (punti.size() < 2)
        return punti.empty() ? cPointR() : punti[0];
    // r holds the arc length up to each point over L, from 0 to 1.
    std::vector<double> r{0.0};
    for (size_t i = 1; i < punti.size(); ++i)
        r.push_back(r.back() + (L > 0.0 ? (punti[i] - punti[i - 1]).Norm() / L : 0.0));
    const size_t ns = punti.size() - 1;
    size_t k = ns - 1;
    const int xi = roundint(x, 100000);
    // An x rounding below 1 at the 100000 scale takes the first segment; otherwise the first
    // segment whose end fraction exceeds x, else the last.
    if (xi < 1) {
        k = 0;
    } else {
        for (size_t i = 0; i + 1 < ns; ++i)
            if (roundint(r[i + 1], 100000) > xi) {
                k = i;
                break;
            }
    }
    // x outside 0 to 1 runs past the segment end along its line. Points (0,0),(1,0),(3,0), x =
    // 0.5: r = 0, 1/3, 1; r[1] is not above 0.5, so k = 1, giving (1.5,0).
    return punti[k] + Versore(punti[k], punti[k + 1]) * ((x - r[k]) * L);
}

double cChain::Ascissa(const cChain& o, cPointR p) const
{
    const double k = Chiave(p);
    const cPointR q = Value(k), r = o.Value(k);
    const double d = (r - q).Norm();
    // With q = (1,0), o's value (1,4) and p = (1,1) the result is 0.25; unsigned, and 0 where the
    // chains meet.
    return d > 0.0 ? (p - q).Norm() / d : 0.0;
}

double cChain::Ascissa(const cSegmento& s1, const cSegmento& s2) const
{
    if (punti.size() < 3)
        return 0.0;
    const cSegmento& s = orientamento == 0 ? s2 : s1;
    cPointR x;
    // The line through the second and third points meets the line of s2 for orientation 0, of s1
    // otherwise; 0 with fewer than three points or no crossing.
    if (!IntersezioneRette(punti[1], punti[2], s.P1, s.P2, &x))
        return 0.0;
    return (x - s.P1).Norm();
}

int cChain::InserisciPunti(int n, double h0, double h1, int adjust)
{
    if (punti.size() < 2)
        return 0;
    const std::vector<cPointR> orig = punti;
    const double L = Length();
    const size_t ns = orig.size() - 1;
    std::vector<double> s{0.0}, lung;
    for (size_t i = 1; i < orig.size(); ++i) {
        lung.push_back((orig[i] - orig[i - 1]).Norm());
        s.push_back(s.back() + lung.back());
    }
    // Target spacing grows linearly with arc length from h0 at the first point to h1 at the end.
    auto h = [&](size_t i) { return L > 0.0 ? h0 + (h1 - h0) * s[i] / L : h0; };
    std::vector<int> c(ns);
    int somma = 0;
    for (size_t i = 0; i < ns; ++i) {
        const double m = 0.5 * (h(i) + h(i + 1));
        // Each count is the segment length over the mean spacing at its ends; a single segment
        // takes n directly.
        c[i] = ns == 1 ? n : (m > 0.0 ? roundint(lung[i] / m, 1) : 1);
        somma += c[i];
    }
    if (adjust && somma != n) {
        std::vector<std::pair<double, size_t>> rango;
        for (size_t i = 0; i < ns; ++i) {
            const double d = c[i] * 0.5 * (h(i) + h(i + 1)) - lung[i];
            // Segments are ranked by 1 / d, d being count times mean spacing minus length (d = 0
            // last), and the first |somma - n| change by one piece, at most one per segment.
            rango.emplace_back(d == 0.0 ? 1e10 : 1.0 / d, i);
        }
        std::sort(rango.begin(), rango.end());
        const int diff = somma - n;
        for (int q = 0; q < std::abs(diff) && q < static_cast<int>(ns); ++q)
            c[rango[static_cast<size_t>(q)].second] += diff > 0 ? -1 : 1;
    }
    int inseriti = 0;
    for (size_t i = 0; i < ns; ++i) {
        if (c[i] < 2)
            continue;
        const double a = h(i);
        // l makes c steps starting at h(i) fill the segment: c a + l c (c - 1) / 2 = length.
        // Length 10, c = 4, a = 1: l = 1, steps 1,2,3,4, points at 1, 3 and 6.
        const double l = (lung[i] - c[i] * a) / (c[i] * (c[i] - 1) / 2.0);
        double pezzo = a, corsa = 0.0;
        for (int k = 1; k < c[i]; ++k) {
            corsa += pezzo;
            // A running total that reaches the segment end stops that segment; the return counts
            // InsertPoint calls.
            if (!(corsa < lung[i]))
                break;
            InsertPoint(s[i] + corsa);
            ++inseriti;
            pezzo += l;
        }
    }
    return inseriti;
}

cChain cChain::IntermediaAt(const cChain& o, cPointR a, cPointR b) const
{
    std::vector<double> chiavi;
    const double ka = Chiave(a), kb = Chiave(b);
    auto inserisci = [&](double k) {
        // Only keys strictly between a's and b's are used, so when kb is not above ka the result
        // holds just a and b.
        if (!(k > ka && k < kb))
            return;
        for (double v : chiavi)
            if (std::fabs(v - k) < 0.001)
                return;
        chiavi.insert(std::upper_bound(chiavi.begin(), chiavi.end(), k), k);
    };
    for (const cPointR& p : punti)
        inserisci(Chiave(p));
    for (const cPointR& p : o.punti)
        inserisci(Chiave(p));
    const cPointR m = (a + b) * 0.5;
    cChain r(orientamento, orientamento == 0 ? m.y : m.x);
    r.direzione = direzione;
    r.Add(a, 0);
    r.Add(b, 0);
    const double ta = Ascissa(o, a), tb = Ascissa(o, b);
    const double ab = (a - b).Norm();
    // Each new point lies from this chain's value toward o's at fraction ta plus w times the
    // distance from o's value to a.
    const double w = ab > 0.0 ? (tb - ta) / ab : 0.0;
    for (double k : chiavi) {
        const cPointR q = Value(k), s = o.Value(k);
        r.Add(q + Versore(q, s) * ((s - q).Norm() * ((s - a).Norm() * w + ta)), 0);
    }
    return r;
}

cChain cChain::Proiezione() const
{
    cChain r(*this);
    if (punti.size() < 3)
        return r;
    const cPointR u = Versore(punti.front(), punti.back());
    // For each interior point, a point on the first-to-last direction from the second point at
    // that point's distance from it is added; the second point itself repeats and Add drops it.
    for (size_t i = 1; i + 1 < punti.size(); ++i)
        r.Add(punti[1] + u * (punti[i] - punti[1]).Norm(), 0);
    return r;
}
