#include "geometry/U_Vettori.h"

#include "geometry/U_Numerici.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Removes element i of an array of n elements (the tail moves down).
template <class T>
void RemoveAt(T* a, int n, int i)
{
    for (int k = i; k < n - 1; ++k)
        a[k] = a[k + 1];
}

// Inserts x at index i of an array of n elements that has room for one more.
template <class T>
void InsertAt(T* a, int n, int i, const T& x)
{
    for (int k = n; k > i; --k)
        a[k] = a[k - 1];
    a[i] = x;
}

// Length of an int list: n, or up to the first -1 when n is negative.
int ListLength(const int* v, int n)
{
    if (v == nullptr)
        return 0;
    if (n >= 0)
        return n;
    int k = 0;
    while (v[k] != -1)
        ++k;
    return k;
}

int Milli(double v) { return roundint(v, 1000); }

// Removes the earlier of two neighbours that are the same (same(v[k], v[k + 1])) and tests the
// same position again; a, when given, follows. Returns the new count.
template <class T, class Same>
int TogliVicini(T* v, int n, int* a, Same same)
{
    int k = 0;
    while (k < n - 1) {
        if (same(v[k], v[k + 1])) {
            RemoveAt(v, n, k);
            if (a != nullptr)
                RemoveAt(a, n, k);
            --n;
        } else {
            ++k;
        }
    }
    return n;
}

}  // namespace

// ---------------------------------------------------------------- point arrays

int EliminaTerminiUguali(cPointR* p, int n, double* v)
{
    bool again = true;
    while (again && n > 1) {
        again = false;
        for (int i = 0; i < n && !again; ++i)
            for (int j = i + 1; j < n && !again; ++j)
                if (p[i].NDP(p[j]) < 1e-5) {
                    if (v != nullptr) {
                        const double m = std::min(v[i], v[j]);
                        RemoveAt(v, n, i);
                        v[j - 1] = m;
                    }
                    RemoveAt(p, n, i);
                    --n;
                    again = true;
                }
    }
    return n;
}

int EliminaPuntiCoincidenti(cPointR* p, int n, int mode, double tol, int* a)
{
    if (n < 2 || mode < 0 || mode > 2)
        return n;
    return TogliVicini(p, n, a, [mode, tol](const cPointR& q, const cPointR& r) {
        if (mode == 0)
            return std::fabs(r.x - q.x) < tol;
        if (mode == 1)
            return std::fabs(r.y - q.y) < tol;
        return q.NDP(r) < tol;
    });
}

int EliminaPunti(cPointR* p, int* a, int n)
{
    return TogliVicini(p, n, a, [](const cPointR& q, const cPointR& r) { return q == r; });
}

int EliminaPuntiDaVettore(cPointR* p, int n, double a, double b, int coord)
{
    if (n < 1 || std::fabs(a - b) < 0.01)
        return n;
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    const int c = coord == 0 ? 0 : 1;
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const double v = p[i][c];
        if (v >= lo && v <= hi)
            continue;
        p[m++] = p[i];
    }
    return m;
}

int AggiungiPuntiAVettore(cPointR* dst, int n, const cPointR* src, int m, int)
{
    if (m <= 0)
        return n;
    if (n <= 0) {
        std::copy(src, src + m, dst);
        return m;
    }
    int at = 0;
    if (dst[0].x > src[m - 1].x) {
        at = 0;
    } else if (src[0].x > dst[n - 1].x) {
        at = n;
    } else if (dst[0].x > src[0].x) {
        at = 0;
    } else {
        at = n;
        for (int k = 1; k < n; ++k)
            if (dst[k].x > src[0].x) {
                at = k;
                break;
            }
    }
    std::copy_backward(dst + at, dst + n, dst + n + m);
    std::copy(src, src + m, dst + at);
    return n + m;
}

int InserimentoOrdinato(cPointR* p, int& n, const cPointR& P, const cPointR& O, const cPointR&)
{
    if (n <= 0) {
        p[0] = P;
        n = 1;
        return 0;
    }
    const double d = P.NDP(O);
    if (d > p[n - 1].NDP(O)) {
        p[n] = P;
        return n++;
    }
    for (int i = 0; i < n; ++i) {
        const double di = p[i].NDP(O);
        if (std::fabs(di - d) <= 1e-4)
            return i;
        if (di > d) {
            InsertAt(p, n, i, P);
            ++n;
            return i;
        }
    }
    return -1;
}

// ---------------------------------------------------------------- value arrays

int EliminaAscisseCoincidenti(double* v, int n, double tol)
{
    return TogliVicini(v, n, nullptr, [tol](double x, double y) { return std::fabs(y - x) < tol; });
}

namespace {
template <class P>
int RemoveNeighbours(double* v, int* n, double tol, P* par)
{
    bool again = true;
    while (again) {
        again = false;
        for (int k = 0; k < *n - 1; ++k)
            if (std::fabs(v[k + 1] - v[k]) < tol) {
                RemoveAt(v, *n, k);
                if (par != nullptr)
                    RemoveAt(par, *n, k);
                --*n;
                again = true;
                break;
            }
    }
    return *n;
}
}  // namespace

int EliminaTerminiUguali(double* v, int* n, double tol, double* par) { return RemoveNeighbours(v, n, tol, par); }
int EliminaTerminiUguali(double* v, int* n, double tol, int* par) { return RemoveNeighbours(v, n, tol, par); }

int InserimentoOrdinato(double* v, int n, double x, double tol)
{
    for (int i = 0; i < n; ++i) {
        if (std::fabs(v[i] - x) <= tol)
            return n;
        if (v[i] > x) {
            InsertAt(v, n, i, x);
            return n + 1;
        }
    }
    v[n] = x;
    return n + 1;
}

int InserimentoOrdinato(int* v, int* n, int x, int tol)
{
    const int c = *n;
    if (c <= 0) {
        v[0] = x;
        *n = 1;
        return 0;
    }
    if (x >= v[c - 1]) {
        if (x - v[c - 1] <= tol)
            return -1;
        v[c] = x;
        *n = c + 1;
        return c;
    }
    if (x <= v[0]) {
        if (v[0] - x <= tol)
            return -1;
        InsertAt(v, c, 0, x);
        *n = c + 1;
        return 0;
    }
    const int start = x < v[c / 2] ? 0 : c / 2;
    for (int i = start; i < c; ++i) {
        if (std::abs(v[i] - x) < tol)
            return -1;
        if (v[i] >= x) {
            InsertAt(v, c, i, x);
            *n = c + 1;
            return i;
        }
    }
    return -1;
}

int GeneraPunti(std::vector<double>& v, double step, int n)
{
    n = std::min(n, static_cast<int>(v.size()));
    if (n < 2 || !(step > 0.0))
        return std::max(n, 0);
    std::vector<double> r;
    r.reserve(static_cast<size_t>(n));
    for (int i = 0; i + 1 < n; ++i) {
        const double a = v[static_cast<size_t>(i)];
        const double g = v[static_cast<size_t>(i) + 1] - a;
        r.push_back(a);
        if (g > step) {
            int k = roundint(g / step, 1);
            if (g / k > step)
                ++k;
            for (int j = 1; j < k; ++j)
                r.push_back(a + j * g / k);
        }
    }
    r.push_back(v[static_cast<size_t>(n) - 1]);
    v.erase(v.begin(), v.begin() + n);
    v.insert(v.begin(), r.begin(), r.end());
    return static_cast<int>(r.size());
}

// ---------------------------------------------------------------- sorting

void OrdinaPuntiXY(cPointR* p, int n, int flag)
{
    if (n < 2)
        return;
    const int c0 = flag ? 1 : 0;
    const int c1 = 1 - c0;
    std::sort(p, p + n, [c0, c1](const cPointR& a, const cPointR& b) {
        return a[c0] < b[c0] || (a[c0] == b[c0] && a[c1] < b[c1]);
    });
}

void OrdinaPunti(cPointR* p, int n, int flag)
{
    if (n < 2)
        return;
    const int c = flag ? 1 : 0;
    std::sort(p, p + n, [c](const cPointR& a, const cPointR& b) { return a[c] < b[c]; });
}

void OrdinaPuntiDir(cPointR* p, int n, const cPointR& d)
{
    if (n < 2)
        return;
    std::vector<std::pair<double, cPointR>> k;
    k.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        k.emplace_back(p[i] * d, p[i]);
    std::sort(k.begin(), k.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < n; ++i)
        p[i] = k[static_cast<size_t>(i)].second;
}

void OrdinaTPoint(TPoint* p, int n, int flag)
{
    if (n < 2)
        return;
    if (flag)
        std::sort(p, p + n, [](const TPoint& a, const TPoint& b) { return a.y < b.y; });
    else
        std::sort(p, p + n, [](const TPoint& a, const TPoint& b) { return a.x < b.x; });
}

int sortPoint_X(const void* a, const void* b)
{
    return Confronta(static_cast<const TPoint*>(a)->x, static_cast<const TPoint*>(b)->x);
}

int sortPoint_Y(const void* a, const void* b)
{
    return Confronta(static_cast<const TPoint*>(a)->y, static_cast<const TPoint*>(b)->y);
}

// ---------------------------------------------------------------- searching

int IsVertice(int n, const cPointR* p, const cPointR& P) { return PuntoEsiste(P, n, p); }

int PuntoPoligono(const cPointR& P, int n, const cPointR* p) { return PuntoEsiste(P, n, p); }

bool InLista(int key, const int* v, int n) { return PosInLista(key, v, n) >= 0; }

int NValueLista(const int* v) { return ListLength(v, -1); }

int PosInLista(int key, const int* v, int n)
{
    const int len = ListLength(v, n);
    for (int i = 0; i < len; ++i)
        if (v[i] == key)
            return i;
    return -1;
}

int ListeSovrapposte(int na, const int* a, int nb, const int* b, std::vector<int>* common)
{
    const int la = ListLength(a, na);
    if (common != nullptr)
        common->assign(static_cast<size_t>(std::max({la, nb, 0})), 0);
    if (b == nullptr)
        return 0;
    int c = 0;
    for (int i = 0; i < la; ++i)
        if (PosInLista(a[i], b, nb) >= 0) {
            if (common != nullptr)
                (*common)[static_cast<size_t>(c)] = a[i];
            ++c;
        }
    return c;
}

int NTerminiUguali(void* const* v, int n, int& first)
{
    first = -1;
    int best = 0;
    for (int i = 0; i < n; ++i) {
        if (v[i] == nullptr)
            continue;
        int c = 0;
        for (int j = i; j < n; ++j)
            if (v[j] == v[i])
                ++c;
        if (c > best) {
            best = c;
            first = i;
        }
    }
    return best;
}

int PosElementoInVett(int n, const void* v, int stride, int len, const void* key)
{
    if (v == nullptr || key == nullptr || len <= 0)
        return -1;
    const auto* base = static_cast<const unsigned char*>(v);
    for (int i = 0; i < n; ++i)
        if (std::memcmp(base + static_cast<size_t>(i) * static_cast<size_t>(stride), key, static_cast<size_t>(len)) == 0)
            return i;
    return -1;
}

bool GetBit(int w, int k)
{
    if (k < 0 || k > 31)
        return false;
    return (static_cast<unsigned int>(w) & (1u << k)) != 0;
}

int PosInLista(double x, const double* v, int end, int start, double tol)
{
    if (v == nullptr || end <= 0 || start >= end)
        return -1;
    for (int i = std::max(start, 0); i < end; ++i)
        if (std::fabs(v[i] - x) < tol)
            return i;
    return -1;
}

int GetIndex(const double* v, int n, double x)
{
    const int rx = Milli(x);
    for (int i = 0; i < n; ++i)
        if (Milli(v[i]) == rx)
            return i;
    return -1;
}

int GetIndex(const double* v, int n, double x, double tol)
{
    const long long rx = Milli(x);
    const long long t = static_cast<long long>(tol);
    for (int i = 0; i < n; ++i)
        if (std::llabs(Milli(v[i]) - rx) <= t)
            return i;
    return -1;
}

int GetIndex(const double* v, int n, double x, const double* tol)
{
    const double t = tol != nullptr ? *tol : 0.001;
    for (int i = 0; i < n; ++i)
        if (std::fabs(v[i] - x) <= t)
            return i;
    return -1;
}

Lista<int> GetLIndex(const double* v, int n, double x)
{
    Lista<int> r;
    const int rx = Milli(x);
    for (int i = 0; i < n; ++i)
        if (Milli(v[i]) == rx)
            r.Add(i);
    return r;
}

int GetAscissa(const double* v, int n, double x, double tol)
{
    int bi = -1;
    double best = 0.0;
    for (int i = 0; i < n; ++i) {
        const double d = std::fabs(v[i] - x);
        if (d < tol && (bi < 0 || d < best)) {
            best = d;
            bi = i;
        }
    }
    return bi;
}

int GetAscissa(const double* v, int n, double x, int& side)
{
    if (n < 2)
        return -1;
    const long long rx = Milli(x);
    if (Milli(v[0]) >= rx) {
        side = -1;
        return 0;
    }
    if (rx >= Milli(v[n - 1])) {
        side = 1;
        return n - 2;
    }
    int k = 1;
    while (k < n - 1 && Milli(v[k]) < rx)
        ++k;
    const long long below = rx - Milli(v[k - 1]);
    const long long above = Milli(v[k]) - rx;
    side = below < above ? -1 : 1;
    return k - 1;
}

int GetAscissa(const cPointR* p, int n, double x, int which)
{
    if (n < 1)
        return -1;
    int lo = 0;
    int hi = n - 1;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (x >= p[mid].x)
            lo = mid;
        else
            hi = mid;
    }
    return which == 1 ? hi : lo;
}

int GetIndexs(const double* v, int n, double a, double b, int& j)
{
    j = -1;
    if (n <= 0)
        return -1;
    int i = -1;
    if (a <= v[0]) {
        i = 0;
    } else {
        for (int k = 0; k + 1 < n; ++k)
            if (v[k] <= a && a < v[k + 1]) {
                i = k;
                break;
            }
    }
    if (b >= v[n - 1]) {
        j = n - 1;
    } else {
        for (int k = std::max(i + 1, 1); k < n; ++k)
            if (v[k - 1] < b && b <= v[k]) {
                j = k;
                break;
            }
    }
    return i;
}

int VRisultante(int n, const cPointR* p, double x, double* y1, double* y2)
{
    const int rx = Milli(x);
    for (int i = 0; i < n; ++i) {
        if (Milli(p[i].x) != rx)
            continue;
        if (i + 1 < n && std::fabs(p[i + 1].x - p[i].x) < 0.001) {
            *y1 = p[i].y;
            *y2 = p[i + 1].y;
            return 2;
        }
        *y1 = p[i].y;
        return 1;
    }
    return 0;
}
