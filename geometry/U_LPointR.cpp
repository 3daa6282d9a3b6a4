/*
 * Implements LPointR over a std::vector of points, v_, whose size and data are copied into the
 * public count and items by Sync after every change that can resize or move the storage. A member
 * that skipped Sync would leave count stale or items dangling. Near-equality lookups (operator&&)
 * go through FindFromBothEnds, which the adding, deleting and checking members share, while the
 * nearest-point searches scan the whole list. Bounds, moments, sorting, the binary and text
 * records and the qsort comparators all read the same storage.
 */
#include "geometry/U_LPointR.h"

#include "geometry/U_Numerici.h"
#include "geometry/U_PuntiMinori.h"
#include "geometry/U_Vettori.h"
#include "platform/U_BinIO.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_Testo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <string>

// ---------------------------------------------------------------- construction

LPointR::LPointR(int n)
{
    if (n > 0)
        v_.resize(static_cast<size_t>(n));
    Sync();
}

LPointR::LPointR(const LPointR& o) : v_(o.v_) { Sync(); }

LPointR::LPointR(LPointR&& o) noexcept : v_(std::move(o.v_))
{
    // Sync points items at this object's own vector; without it count would stay 0.
    Sync();
    // The moved-from vector is swapped with an empty one so that o is surely empty and its storage
    // freed; o.Sync then sets its count to 0 and items to null.
    std::vector<cPointR>().swap(o.v_);
    o.Sync();
}

LPointR& LPointR::operator=(const LPointR& o)
{
    if (this != &o) {
        v_ = o.v_;
        Sync();
    }
    return *this;
}

LPointR& LPointR::operator=(LPointR&& o) noexcept
{
    if (this != &o) {
        v_ = std::move(o.v_);
        Sync();
        std::vector<cPointR>().swap(o.v_);
        o.Sync();
    }
    return *this;
}

LPointR::LPointR(const cPointR* v, int n)
{
    if (v != nullptr && n > 0)
        v_.assign(v, v + n);
    Sync();
}

LPointR::LPointR(const double* xs, const double* ys, int n)
{
    for (int i = 0; i < n; ++i)
        v_.emplace_back(xs[i], ys[i]);
    Sync();
}

LPointR::LPointR(const cPoint3D* v, int n)
{
    for (int i = 0; i < n; ++i)
        v_.emplace_back(v[i].x, v[i].y);
    Sync();
}

void LPointR::Delete()
{
    // Swapping with an empty vector frees the capacity too, which clear would keep.
    std::vector<cPointR>().swap(v_);
    Sync();
}

bool LPointR::Init(int n, const cPointR& p)
{
    // A non-empty list is refused, so Init never overwrites points; n <= 0 leaves the list empty
    // and still returns true.
    if (count != 0)
        return false;
    if (n > 0)
        v_.assign(static_cast<size_t>(n), p);
    Sync();
    return true;
}

void LPointR::Realloc(int n)
{
    if (n == count)
        return;
    // n <= 0 frees the storage; otherwise the kept points stay and new ones are value-initialised.
    if (n <= 0)
        std::vector<cPointR>().swap(v_);
    else
        v_.resize(static_cast<size_t>(n));
    Sync();
}

void LPointR::Azzera()
{
    for (cPointR& p : v_)
        p = cPointR();
}

void LPointR::SetY(const double* ys)
{
    // ys must hold at least count values.
    for (size_t i = 0; i < v_.size(); ++i)
        v_[i].y = ys[i];
}

// ---------------------------------------------------------------- appending and deleting

int LPointR::FindFromBothEnds(const cPointR& p, int start) const
{
    start = std::max(start, 0);
    const int len = count - start;
    // Each turn tests the k-th point from start and then the k-th from the end: with count 5 and
    // start 0 the order is 0, 4, 1, 3, 2, 2, the middle point tested twice when len is odd. A
    // start at or past count gives len <= 0 and no turns.
    for (int k = 0; k < (len + 1) / 2; ++k) {
        if (items[start + k] && p)
            return start + k;
        if (items[count - 1 - k] && p)
            return count - 1 - k;
    }
    return -1;
}

int LPointR::Add(const cPointR& p)
{
    try {
        v_.push_back(p);
    } catch (const std::exception&) {
        VSDiagnostic("Errore allocazione " + std::to_string(count));
        return 0;
    }
    Sync();
    return count;
}

int LPointR::Add(double x, double y) { return Add(cPointR(x, y)); }

int LPointR::AddCheck(const cPointR& p, int mode, int* added)
{
    const int i = FindFromBothEnds(p);
    if (i >= 0) {
        if (added != nullptr)
            *added = 0;
        // A found point gives its index with mode != 0, or -1 with mode 0.
        return mode != 0 ? i : -1;
    }
    if (Add(p) == 0) {
        if (added != nullptr)
            *added = 0;
        return -1;
    }
    if (added != nullptr)
        *added = 1;
    // count - mode is the new point's index for mode 1 (count 3 becomes 4, result 3) and the new
    // count for mode 0 (result 4).
    return count - mode;
}

int LPointR::AddCheck(double x, double y)
{
    const cPointR p(x, y);
    // -1 when a near-equal point is present, otherwise the new count, or 0 when the storage cannot
    // grow.
    if (FindFromBothEnds(p) >= 0)
        return -1;
    return Add(p);
}

int LPointR::AddCheckToll(const cPointR& p, double t)
{
    // Present means the nearest point lies within t; t = 0 falls back to the near-equality search.
    if (PuntoEsiste(p, t, 0) >= 0)
        return -1;
    return Add(p);
}

int LPointR::AddPoints(const cPointR* v, int n, int check)
{
    if (n <= 0 || v == nullptr)
        return 0;
    // The points are copied first, so v may point into this list's own storage, which insert or
    // push_back can move.
    const std::vector<cPointR> src(v, v + n);
    if (!check) {
        v_.insert(v_.end(), src.begin(), src.end());
        Sync();
        return n;
    }
    int added = 0;
    for (const cPointR& p : src) {
        if (FindFromBothEnds(p) < 0) {
            // Sync after each append lets FindFromBothEnds see the points just added, so a point
            // repeated within v is kept once; the result is the number appended.
            v_.push_back(p);
            Sync();
            ++added;
        }
    }
    return added;
}

int LPointR::AddPoints(const LPointR& other, int check)
{
    // Returns the count when other is empty and 1 otherwise, not the number of points added; a
    // list added to itself is handled by the copy in the other overload.
    if (other.count == 0)
        return count;
    AddPoints(other.items, other.count, check);
    return 1;
}

int LPointR::Inserisci(int i, const cPointR& p)
{
    if (i < 0 || i > count) {
        VSDiagnostic("LPointR::Inserisci: indice " + std::to_string(i) + " fuori dai limiti");
        return 0;
    }
    v_.insert(v_.begin() + i, p);
    Sync();
    return count;
}

int LPointR::InserimentoOrdinato(const cPointR& p, int mode, int* pos)
{
    if (mode != 0 && mode != 1 && mode != -1) {
        if (pos != nullptr)
            *pos = -1;
        return -1;
    }
    if (pos != nullptr)
        *pos = 0;
    if (count == 0)
        return Add(p);
    auto key = [mode](const cPointR& q) { return mode == 0 ? q.x : q.y; };
    // a comes after b in the list's order.
    auto after = [mode, &key](const cPointR& a, const cPointR& b) {
        return mode == -1 ? key(a) < key(b) : key(a) > key(b);
    };
    // A key equal to the first one does not come after it, so p goes to the front and *pos stays
    // 0.
    if (!after(p, items[0]))
        return Inserisci(0, p);
    // The last key not coming after p means p goes at the end; *pos is set to count before Add,
    // which is p's index.
    if (!after(items[count - 1], p)) {
        if (pos != nullptr)
            *pos = count;
        return Add(p);
    }
    // The scan stops at the first point strictly after p, so p follows any equal keys: inserting x
    // = 3 into x = 1, 3, 5 with mode 0 stops at k = 2 and gives 1, 3, 3, 5.
    int k = 1;
    while (k < count && !after(items[k], p))
        ++k;
    if (pos != nullptr)
        *pos = k;
    return Inserisci(k, p);
}

int LPointR::DelPos(int i)
{
    if (i < 0 || i >= count) {
        // An empty list rejects any index without a report; a non-empty one reports it.
        if (count > 0)
            VSDiagnostic("LPointR::DelPos: indice " + std::to_string(i) + " fuori dai limiti");
        return count;
    }
    v_.erase(v_.begin() + i);
    // An emptied list also gives back its storage.
    if (v_.empty())
        std::vector<cPointR>().swap(v_);
    Sync();
    return count;
}

int LPointR::DelPoint(const cPointR& p)
{
    const int i = FindFromBothEnds(p);
    if (i >= 0)
        return DelPos(i);
    return count;
}

int LPointR::EliminaPunti(int i, int n)
{
    if (i < 0)
        return 0;
    int removed = 0;
    // Each DelPos shifts the following points down into i, so n removals take n consecutive points
    // from i. The loop stops at the end of the list and returns how many went; n <= 0 removes
    // none.
    while (removed < n && i < count) {
        DelPos(i);
        ++removed;
    }
    return removed;
}

int LPointR::EliminaTerminiUguali(double* vals)
{
    // The vector is cut to the length the free function returns, with vals passed along, and spare
    // capacity is released.
    v_.resize(static_cast<size_t>(::EliminaTerminiUguali(v_.data(), count, vals)));
    if (v_.capacity() > v_.size())
        v_.shrink_to_fit();
    Sync();
    return count;
}

LPointR LPointR::SubElenco(const LPointR& src, const int* idx, int n) const
{
    // Only src is read; the list on which this is called is not.
    LPointR r;
    for (int k = 0; k < n; ++k) {
        const int i = idx[k];
        if (i >= 0 && i < src.count)
            r.Add(src.items[i]);
        else
            VSDiagnostic("LPointR::SubElenco: indice " + std::to_string(i) + " fuori dai limiti");
    }
    return r;
}

// ---------------------------------------------------------------- geometry and searches

int LPointR::PuntoEsiste(const cPointR& p, double t, int start) const
{
    if (count == 0)
        return -1;
    // A zero tolerance uses the near-equality search from start; any other scans the whole list
    // for the nearest point by squared distance, keeping the first on ties.
    if (t == 0.0)
        return FindFromBothEnds(p, start);
    double best = 1e10;
    int bi = -1;
    for (int i = 0; i < count; ++i) {
        const double d2 = (items[i] - p).Norm2();
        if (d2 < best) {
            best = d2;
            bi = i;
        }
    }
    // Squared distances are compared: with t = 0.5 a nearest point at distance 0.4 gives 0.16 <=
    // 0.25 and is returned. A squared distance of 1e10 or more is never taken.
    if (bi >= 0 && best <= t * t)
        return bi;
    return -1;
}

int LPointR::GetPunto(const cPointR& p, double* maxd) const
{
    if (count == 0)
        return -1;
    int bi = 0;
    // The smallest NDP value wins, first on ties; with maxd given, a best value above *maxd gives
    // -1.
    double best = items[0].NDP(p);
    for (int i = 1; i < count; ++i) {
        const double d = items[i].NDP(p);
        if (d < best) {
            best = d;
            bi = i;
        }
    }
    if (maxd != nullptr && best > *maxd)
        return -1;
    return bi;
}

int LPointR::GetAscissa(double x, int side) const
{
    if (count == 0)
        return -1;
    int lo = 0;
    int hi = count - 1;
    // For x from the first x up to below the last, the loop ends with lo and hi adjacent and
    // items[lo].x <= x < items[hi].x: xs 0, 10, 20, 30 with x = 15 give lo 1, hi 2, and x = 20
    // gives lo 2, hi 3. A single point gives lo = hi = 0.
    do {
        const int mid = (lo + hi) / 2;
        if (items[mid].x > x)
            hi = mid;
        else
            lo = mid;
    } while (hi - lo > 1);
    return side == 1 ? hi : lo;
}

int LPointR::GetAscissa(double x) const
{
    // Nearest x, first on ties; -1 on an empty list or when every distance is 1e10 or more.
    double best = 1e10;
    int bi = -1;
    for (int i = 0; i < count; ++i) {
        const double d = std::fabs(items[i].x - x);
        if (d < best) {
            best = d;
            bi = i;
        }
    }
    return bi;
}

int LPointR::GetAscissaD(double x) const
{
    double best = 1e10;
    int bi = -1;
    for (int i = 0; i < count; ++i) {
        const double d = std::fabs(items[i].x - x);
        // On a tie the later point is taken when its x lies below x: for x = 5 with points at 6
        // and then 4, the one at 4 is returned.
        if (d < best || (bi >= 0 && d == best && items[i].x < x)) {
            best = d;
            bi = i;
        }
    }
    return bi;
}

int LPointR::GetOrdinata(double y) const
{
    if (count == 0)
        return -1;
    // Starting from the first point gives no distance limit; the first of equal distances is kept.
    int bi = 0;
    double best = std::fabs(items[0].y - y);
    for (int i = 1; i < count; ++i) {
        const double d = std::fabs(items[i].y - y);
        if (d < best) {
            best = d;
            bi = i;
        }
    }
    return bi;
}

namespace {

// The smallest coordinate k (0 x, 1 y) among the points whose other coordinate lies within
// 1e-6 of v, with its index in i; 1e20 and i = -1 when there is none.
double MinimoSullaRetta(const LPointR& l, int k, double v, int& i)
{
    double r = 1e20;
    i = -1;
    for (int j = 0; j < l.count; ++j)
        if (std::fabs(l[j][1 - k] - v) < 1e-6 && l[j][k] < r) {
            r = l[j][k];
            i = j;
        }
    return r;
}

}  // namespace

double LPointR::GetXmin(double y, int& i) const { return MinimoSullaRetta(*this, 0, y, i); }

double LPointR::GetYmin(double x, int& i) const { return MinimoSullaRetta(*this, 1, x, i); }

cPointR LPointR::Pmin(int start) const
{
    cPointR r(1e20, 1e20);
    // An empty list, or a start past the end, leaves the 1e20 sentinels.
    for (int i = std::max(start, 0); i < count; ++i)
        r.Rmin(items[i]);
    return r;
}

cPointR LPointR::Pmax(int start) const
{
    cPointR r(-1e20, -1e20);
    for (int i = std::max(start, 0); i < count; ++i)
        r.Rmax(items[i]);
    return r;
}

double LPointR::Xmax(int start) const { return Pmax(start).x; }
double LPointR::Ymax(int start) const { return Pmax(start).y; }
double LPointR::Xmin(int start) const { return Pmin(start).x; }
double LPointR::Ymin(int start) const { return Pmin(start).y; }

cPointR LPointR::Limiti(cPointR* pmin, cPointR* pmax, cPointR* centre) const
{
    const cPointR lo = Pmin(0);
    const cPointR hi = Pmax(0);
    if (pmin != nullptr)
        *pmin = lo;
    if (pmax != nullptr)
        *pmax = hi;
    if (centre != nullptr)
        *centre = lo | hi;
    // On an empty list the size is (-2e20, -2e20), from the sentinels of Pmin and Pmax.
    return hi - lo;
}

cPointR LPointR::Dim() const { return Limiti(); }

double LPointR::Sum(int which) const
{
    double s = 0.0;
    for (int i = 0; i < count; ++i)
        s += which == 0 ? items[i].x : items[i].y;
    return s;
}

double LPointR::Area(cPointR& centre, const double* w) const
{
    double total = 0.0;
    cPointR s;
    for (int i = 0; i < count; ++i) {
        const double wi = w != nullptr ? w[i] : 1.0;
        total += wi;
        s += items[i] * wi;
    }
    // Returns the total weight (the count when w is null) with the weighted mean in centre; when
    // the total is 1e-8 or less centre gets the plain weighted sum. w must hold count weights.
    centre = total > 1e-8 ? s / total : s;
    return total;
}

cPoint3D LPointR::MomentiBaricentro(double& n, cPointR* centroid, const double* w, cPointR* first,
                                    const cPointR* origin) const
{
    n = count;
    cPointR c;
    for (int i = 0; i < count; ++i)
        c += items[i];
    // The centroid is unweighted even when w is given; moments are taken about origin or, without
    // it, about that centroid.
    if (count > 0)
        c /= static_cast<double>(count);
    if (centroid != nullptr)
        *centroid = c;
    const cPointR o = origin != nullptr ? *origin : c;
    cPoint3D r;
    cPointR f;
    for (int i = 0; i < count; ++i) {
        const double wi = w != nullptr ? w[i] : 1.0;
        const double dx = items[i].x - o.x;
        const double dy = items[i].y - o.y;
        r.x += wi * dx * dx;
        r.y += wi * dy * dy;
        r.z += wi * dx * dy;
        f.x += wi * dx;
        f.y += wi * dy;
    }
    // r holds the sums of w dx², w dy² and w dx dy, and the first moments are added to *first, not
    // written over: (0, 0) and (2, 0) without weights give centroid (1, 0), r = (2, 0, 0) and
    // nothing added.
    if (first != nullptr)
        *first += f;
    return r;
}

int LPointR::CheckPunti(int& a, int& b, int start, double* mind) const
{
    double best = 1e20;
    int ba = -1;
    int bb = -1;
    for (int i = std::max(start, 0); i < count; ++i)
        for (int j = i + 1; j < count; ++j) {
            // The first near-equal pair, in order of i and then j, returns 0 with 1-based indices
            // in a and b.
            if (items[i] && items[j]) {
                a = i + 1;
                b = j + 1;
                return 0;
            }
            const double d = items[i].NDP(items[j]);
            if (d < best) {
                best = d;
                ba = i + 1;
                bb = j + 1;
            }
        }
    // Without such a pair the result is 1, and only when mind is given do a, b and *mind get the
    // closest pair by NDP; fewer than two points then give -1, -1 and 1e20.
    if (mind != nullptr) {
        *mind = best;
        a = ba;
        b = bb;
    }
    return 1;
}

int LPointR::IsOrdinato(int mode) const
{
    // A mode other than 0 or 1 counts as ordered; equal neighbours are allowed.
    if (mode != 0 && mode != 1)
        return 1;
    for (int i = 1; i < count; ++i)
        if (items[i][mode] < items[i - 1][mode])
            return 0;
    return 1;
}

void LPointR::Griglia(int& nx, int& ny) const
{
    std::vector<double> xs = GetX();
    std::vector<double> ys = GetY();
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // Sorting and then unique counts the distinct x and y values, compared exactly.
    nx = static_cast<int>(std::unique(xs.begin(), xs.end()) - xs.begin());
    ny = static_cast<int>(std::unique(ys.begin(), ys.end()) - ys.begin());
}

std::vector<double> LPointR::GetX() const
{
    std::vector<double> r;
    r.reserve(v_.size());
    for (const cPointR& p : v_)
        r.push_back(p.x);
    return r;
}

std::vector<double> LPointR::GetY() const
{
    std::vector<double> r;
    r.reserve(v_.size());
    for (const cPointR& p : v_)
        r.push_back(p.y);
    return r;
}

std::vector<cPointR> LPointR::GetPoint() const { return v_; }

// ---------------------------------------------------------------- transformations

void LPointR::TraslaPunti(const cPointR& d)
{
    for (cPointR& p : v_)
        p += d;
}

void LPointR::TraslaPunti(double dx, double dy) { TraslaPunti(cPointR(dx, dy)); }

LPointR& LPointR::operator+=(const cPointR& d)
{
    TraslaPunti(d);
    return *this;
}

LPointR& LPointR::operator*=(double f)
{
    for (cPointR& p : v_)
        p *= f;
    return *this;
}

LPointR& LPointR::operator*=(const cPointR& f)
{
    for (cPointR& p : v_) {
        p.x *= f.x;
        p.y *= f.y;
    }
    return *this;
}

bool LPointR::operator==(const LPointR& o) const
{
    // Lists are equal when they have the same count and each point is near-equal to the one at the
    // same place.
    if (count != o.count)
        return false;
    for (int i = 0; i < count; ++i)
        if (!(items[i] && o.items[i]))
            return false;
    return true;
}

void LPointR::Inverti() { std::reverse(v_.begin(), v_.end()); }

void LPointR::OrdinaPunti(int byY) { ::OrdinaPunti(v_.data(), count, byY); }

void LPointR::OrdinaPuntiXY(int byY) { ::OrdinaPuntiXY(v_.data(), count, byY); }

void LPointR::OrdinaPuntiDir(const cPointR& d)
{
    if (count < 2)
        return;
    // o is the same for every key, so the keys order the points by their projection on d;
    // std::sort is not stable, so points with equal keys may come in any order.
    const cPointR o = items[0] + d;
    std::vector<std::pair<double, cPointR>> k;
    k.reserve(v_.size());
    for (const cPointR& p : v_)
        k.emplace_back((p - o) * d, p);
    std::sort(k.begin(), k.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < k.size(); ++i)
        v_[i] = k[i].second;
}

void LPointR::OrdinaPuntiDist()
{
    // Points at equal distance from the origin may come in any order.
    std::sort(v_.begin(), v_.end(), [](const cPointR& a, const cPointR& b) { return a.Norm2() < b.Norm2(); });
}

// ---------------------------------------------------------------- records

void LPointR::Scrivi(BinWriter& w) const
{
    // The record is the int32 count, then x and y of each point as float64.
    w.I32(count);
    for (const cPointR& p : v_) {
        w.F64(p.x);
        w.F64(p.y);
    }
}

bool LPointR::Leggi(BinReader& r)
{
    int32_t n = 0;
    if (!r.Count(n, 16))
        return false;
    // Points are read into tmp and v_ is replaced only at the end, so a record that ends early
    // leaves the list unchanged.
    std::vector<cPointR> tmp(static_cast<size_t>(n));
    for (cPointR& p : tmp)
        if (!r.F64(p.x) || !r.F64(p.y))
            return false;
    v_ = std::move(tmp);
    Sync();
    return true;
}

bool LPointR::SaveToTextFile(FILE* f) const
{
    bool ok = FprintfC(f, "%d\n", count);
    for (const cPointR& p : v_)
        ok = ok && p.SaveToTextFile(f, 1);
    return ok;
}

bool LPointR::ReadFromTextFile(FILE* f)
{
    double dn = 0.0;
    // The count is read as a double and must be a whole number from 0 to the largest int.
    if (!ReadDoubleText(f, dn) || dn < 0.0 || dn != std::floor(dn) || dn > 2147483647.0)
        return false;
    const int n = static_cast<int>(dn);
    std::vector<cPointR> tmp;
    for (int i = 0; i < n; ++i) {
        cPointR p;
        // Each point must yield both coordinates; a failure leaves the list as it was.
        if (p.ReadFromTextFile(f, 1) != 2)
            return false;
        tmp.push_back(p);
    }
    v_ = std::move(tmp);
    Sync();
    return true;
}

// ---------------------------------------------------------------- comparators

namespace {
const cPointR& Pt(const void* a) { return *static_cast<const cPointR*>(a); }
}  // namespace

// Each comparator returns Confronta of its keys; sort_Xy and sort_Yx break ties on the other
// coordinate.
int sort_X(const void* a, const void* b) { return Confronta(Pt(a).x, Pt(b).x); }
int sort_Y(const void* a, const void* b) { return Confronta(Pt(a).y, Pt(b).y); }

int sort_Xy(const void* a, const void* b)
{
    if (int c = Confronta(Pt(a).x, Pt(b).x))
        return c;
    return Confronta(Pt(a).y, Pt(b).y);
}

int sort_Yx(const void* a, const void* b)
{
    if (int c = Confronta(Pt(a).y, Pt(b).y))
        return c;
    return Confronta(Pt(a).x, Pt(b).x);
}

int sort_Dist(const void* a, const void* b) { return Confronta(Pt(a).Norm2(), Pt(b).Norm2()); }

int sort_XYZinv(const void* a, const void* b)
{
    // b and a are swapped, so the triples sort by k descending.
    return Confronta(static_cast<const TPOINT3D*>(b)->k, static_cast<const TPOINT3D*>(a)->k);
}
