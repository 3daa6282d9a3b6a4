// cPoligono: side subdivision, corner patterns, vertex coordinates and the vertices added by
// prolonging the sides at concave vertices.

#include "polygons/U_Poligono.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_Vettori.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The vertex indices of a range: from inizio (0 when negative) to fine (n - 1 when negative),
// going on past the last vertex to vertex 0 when fine comes before inizio; at most n vertices.
std::vector<int> Intervallo(int n, int inizio, int fine)
{
    std::vector<int> r;
    if (n <= 0)
        return r;
    const int a = inizio < 0 ? 0 : inizio % n;
    const int b = fine < 0 ? n - 1 : fine % n;
    for (int k = 0, i = a; k < n; ++k, i = (i + 1) % n) {
        r.push_back(i);
        if (i == b)
            break;
    }
    return r;
}

cPointR NelRiferimento(cPointR v, const cPointR* p1, const cPointR* p2)
{
    return p1 != nullptr && p2 != nullptr ? GlobaleToLocale(*p1, *p2, v) : v;
}

} // namespace

// ================================================================ side subdivision

void cPoligono::SuddividiLati(double passo, const cSegmento* s, const int* n)
{
    std::vector<char> scelti(punti.size(), 0);
    bool lista = false;
    if (s != nullptr) {
        for (int i = 0; i < NPoint(); ++i)
            if ((*s > punti[static_cast<size_t>(i)]) && (*s > Succ(i))) {
                scelti[static_cast<size_t>(i)] = 1;
                lista = true;
            }
    }
    for (int i = NPoint() - 1; i >= 0; --i) {
        if (lista && !scelti[static_cast<size_t>(i)])
            continue;
        const double L = LengthSide(i);
        int c = 0;
        if (n != nullptr)
            c = *n;
        else if (passo > 0.0 && L / passo < 2e9)
            c = roundint(L / passo, 1.0);
        if (c >= 2)
            DividiLato(i, c);
    }
}

void cPoligono::DividiLati(double passo, int aperti, int pari)
{
    const int n = NPoint();
    if (aperti >= n || aperti < 0 || !(passo > 0.0))
        return;
    const int ultimo = n - 1 - aperti;
    std::vector<int> pezzi(static_cast<size_t>(n), 0);
    int atteso = n;
    int peggiore = -1;
    double scarto = -1e20;
    for (int i = 0; i <= ultimo; ++i) {
        const double L = LengthSide(i);
        const double q = L / passo + 0.01;
        // A side beyond the 32-bit range of pieces is left undivided.
        const int c = q < 2e9 ? roundint(q, 1.0) : 0;
        pezzi[static_cast<size_t>(i)] = c;
        if (c >= 1) {
            const double d = std::fabs(L / c - passo);
            if (d > scarto) {
                scarto = d;
                peggiore = i;
            }
        }
        if (c >= 2)
            atteso += c - 1;
    }
    if (atteso == n)
        return;
    if (pari && atteso % 2 != 0 && peggiore >= 0)
        ++pezzi[static_cast<size_t>(peggiore)];
    for (int i = ultimo; i >= 0; --i) {
        const int c = pezzi[static_cast<size_t>(i)];
        if (c >= 2)
            DividiLato(i, c);
    }
}

void cPoligono::DividiLato(int i, int n)
{
    const cPointR a = punti[static_cast<size_t>(i)];
    const cPointR d = Succ(i) - a;
    for (int k = n - 1; k >= 1; --k)
        InserisciVertice(i + 1, a + d * (static_cast<double>(k) / n));
}

// ================================================================ corner patterns

int cPoligono::GetTPol() const
{
    const int n = NPoint();
    const double dritto = kPi / 18000.0;
    const double retto = kPi / 180000.0;
    for (int i = 0; i < n; ++i) {
        const double a = Angolo(i);
        const bool passato = std::fabs(a - kPi) <= dritto || std::fabs(a - kPi / 2.0) <= retto ||
                             std::fabs(a - 1.5 * kPi) <= retto;
        if (passato)
            continue;
        if (n <= 30)
            return 1;
        double massimo = -1e20;
        double minimo = 1e20;
        for (int k = 0; k < n; ++k) {
            const double b = Angolo(k);
            minimo = rmin(minimo, b);
            if (std::fabs(b - kPi) > 1e-5)
                massimo = rmax(massimo, b);
        }
        return std::fabs(massimo - minimo) <= retto ? 2 : 1;
    }
    return 0;
}

int cPoligono::GetVertex(std::vector<int>& angoli) const
{
    angoli.clear();
    const int n = NPoint();
    if (n == 3) {
        angoli = {0, 1, 2};
        return 3;
    }
    // Quadrilateral-like: corners within pi/6 of a right angle, straight vertices passed over.
    bool finito = true;
    for (int i = 0; i < n; ++i) {
        const double a = Angolo(i);
        if (std::fabs(a - kPi / 2.0) <= kPi / 6.0) {
            angoli.push_back(i);
        } else if (!(std::fabs(a - kPi) <= kPi / 6.0)) {
            finito = false;
            break;
        }
    }
    if (finito && angoli.size() == 4)
        return 4;
    // Triangle-like: corners within pi/3 of a right angle.
    angoli.clear();
    for (int i = 0; i < n; ++i) {
        const double a = Angolo(i);
        if (std::fabs(a - kPi / 2.0) <= kPi / 3.0) {
            angoli.push_back(i);
        } else if (!(std::fabs(a - kPi) <= kPi / 3.0)) {
            angoli.clear();
            return 0;
        }
    }
    if (angoli.size() == 3)
        return 3;
    angoli.clear();
    return 0;
}

// ================================================================ vertex coordinates

void cPoligono::Coordinate(double* xs, double* ys, int& nx, int& ny, const cPointR* p1,
                           const cPointR* p2, int inizio, int fine) const
{
    nx = 0;
    ny = 0;
    for (const int i : Intervallo(NPoint(), inizio, fine)) {
        const cPointR v = NelRiferimento(punti[static_cast<size_t>(i)], p1, p2);
        if (xs != nullptr)
            xs[nx++] = v.x;
        if (ys != nullptr)
            ys[ny++] = v.y;
    }
    if (xs != nullptr) {
        std::sort(xs, xs + nx);
        nx = EliminaAscisseCoincidenti(xs, nx, 1e-5);
    }
    if (ys != nullptr) {
        std::sort(ys, ys + ny);
        ny = EliminaAscisseCoincidenti(ys, ny, 1e-5);
    }
}

Lista<double> cPoligono::GetXY(int modo, int inizio, int fine, const cPointR* p1,
                               const cPointR* p2) const
{
    Lista<double> r;
    if (modo != 0 && modo != 1)
        return r;
    std::vector<double> v;
    for (const int i : Intervallo(NPoint(), inizio, fine)) {
        const cPointR q = NelRiferimento(punti[static_cast<size_t>(i)], p1, p2);
        const double c = modo == 0 ? q.x : q.y;
        if (std::find(v.begin(), v.end(), c) == v.end())
            v.push_back(c);
    }
    std::sort(v.begin(), v.end());
    for (const double c : v)
        r.Add(c);
    return r;
}

// ================================================================ prolonged concave sides

cPoligono cPoligono::GetPolVertex(const double* offset, const cPoligono* altro) const
{
    cPoligono r(*this);
    r.EliminaPuntiLati(0, nullptr);
    r.EliminaPuntiCoincidenti();
    if (offset != nullptr)
        r = r || *offset;
    if (altro == nullptr && !r.IsConcavo())
        return r;
    const cPoligono c(r);
    const cPoligono& bersaglio = altro != nullptr ? *altro : c;
    const auto inserisci = [&](cPointR a, cPointR b) {
        int nc = 0;
        for (const cSegmento& corda : bersaglio.Corde(a, b, nc, 1)) {
            if (!(corda > a))
                continue;
            r.AddPointLato(corda.P1, nullptr, nullptr, 0);
            r.AddPointLato(corda.P2, nullptr, nullptr, 0);
        }
    };
    for (int i = 0; i < c.NPoint(); ++i) {
        if (altro == nullptr && !c.ConcavoAt(i))
            continue;
        inserisci(c[i], c.Succ(i));
        inserisci(c[i], c.Prec(i));
    }
    return r;
}

LPointR cPoligono::GetPuntiConcavieProlungati() const
{
    if (!IsConcavo())
        return LPointR();
    LPointR r = GetPuntiConcavi();
    const cPoligono v = GetPolVertex(nullptr, nullptr);
    for (int i = 0; i < v.NPoint(); ++i)
        if (PuntoEsiste(v[i]) < 0)
            r.Add(v[i]);
    r.EliminaTerminiUguali();
    return r;
}
