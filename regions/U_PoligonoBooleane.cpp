// cPoligono: boolean operations (union, difference, intersection) and the part of a polygon
// beyond a cutting polyline. The crossings of the two outlines are inserted into copies of both
// polygons and the result outlines are walked along one polygon and the other, changing polygon
// at the points they share by a turn rule of the operation.

#include "polygons/U_Poligono.h"

#include "geometry/U_GeoPunti.h"
#include "geometry/U_Numerici.h"
#include "geometry/U_Vettori.h"
#include "polygons/U_ListaPol.h"
#include "regions/U_Regione.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

void Esito(int* esito, int v)
{
    if (esito != nullptr)
        *esito = v;
}

// A vertex of x lies within 1e-8 of p.
bool Vertice(const cPoligono& x, cPointR p)
{
    return x.PuntoEsiste(p) >= 0;
}

// The sentinel of a failed vertex lookup.
bool Sentinella(cPointR p)
{
    return std::fabs(p.x) > 1e19 || std::fabs(p.y) > 1e19;
}

cPointR Avanti(const cPoligono& x, cPointR p, bool indietro)
{
    return indietro ? x.PuntoPrec(p) : x.PuntoSucc(p);
}

bool DentroOSu(const cPoligono& x, cPointR p)
{
    return x.Contiene(p, 1) != 0;
}

cPointR Medio(cPointR a, cPointR b)
{
    return (a + b) * 0.5;
}

// Some piece before index fino has a side a-b (either direction).
bool LatoInPezzi(const std::vector<cPoligono>& pezzi, size_t fino, cPointR a, cPointR b)
{
    for (size_t k = 0; k < fino && k < pezzi.size(); ++k)
        if (pezzi[k].LatoEsiste(a, b) >= 0)
            return true;
    return false;
}

// The bounding boxes overlap with positive extent.
bool RiquadriSovrapposti(const cPoligono& a, const cPoligono& b)
{
    const cPointR amin = a.Pmin();
    const cPointR amax = a.Pmax();
    const cPointR bmin = b.Pmin();
    const cPointR bmax = b.Pmax();
    return bmin.x < amax.x && bmin.y < amax.y && amin.x < bmax.x && amin.y < bmax.y;
}

// The distinct crossings of the two outlines (merged at 1e-5).
std::vector<cPointR> Incroci(const cPoligono& a, const cPoligono& b)
{
    std::vector<cPointR> x;
    a.IntersezionePoligoni(b, &x, 0);
    if (!x.empty())
        x.resize(static_cast<size_t>(EliminaTerminiUguali(x.data(), static_cast<int>(x.size()))));
    return x;
}

// Working copies of both operands with the crossings inserted as vertices.
void InserisciIncroci(cPoligono& A, cPoligono& B, const std::vector<cPointR>& x)
{
    for (const cPointR& p : x) {
        A.AddPointLato(p, nullptr, nullptr, 0);
        B.AddPointLato(p, nullptr, nullptr, 0);
    }
}

// The pieces of a walk, tidied: a walk that ran into a loop keeps the loop; pieces of fewer
// than three vertices, clockwise or without area are dropped.
void Riordina(std::vector<cPoligono>& pezzi)
{
    for (size_t k = pezzi.size(); k-- > 0;) {
        pezzi[k].Clear();
        const double a = pezzi[k].Area();
        if (pezzi[k].NPoint() < 3 || a < 0.0 || std::fabs(a) <= 1e-8)
            pezzi.erase(pezzi.begin() + static_cast<long>(k));
    }
}

// Appends the walk's next point to the piece: true when the walk ends there (the point closes
// the outline, or is already in the piece: the loop it closes is kept by Clear later).
bool Aggiungi(cPoligono& P, cPointR nx)
{
    if (Vertice(P, nx)) {
        P.Add(nx, 0);
        return true;
    }
    return P.Add(nx, 1) == 0;
}

// The side a-b of one polygon lies on the outline of the union with the other polygon y: its
// midpoint is outside y, or on y's outline along a side that y runs the same way (a side that y
// runs the other way lies inside the union).
bool LatoDiUnione(const cPoligono& y, cPointR a, cPointR b)
{
    int suBordo = 0;
    if (y.Contiene(Medio(a, b), 1, &suBordo) == 0)
        return true;
    return suBordo != 0 && Vertice(y, a) && y.PuntoSucc(a).NDP(b) < 1e-8;
}

// A closed outline that passes twice through one point (two polygons touching there) split at
// that point into outlines that each pass once; pieces cut off without area are left out (an
// outline that needs no cut is kept as it is).
void SpezzaAnelli(const cPoligono& C, std::vector<cPoligono>& out, bool intero = true)
{
    const int n = C.NPoint();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (C[i].NDP(C[j]) >= 1e-8)
                continue;
            cPoligono primo;
            cPoligono resto;
            for (int k = i; k < j; ++k)
                primo.Add(C[k], 0);
            for (int k = j; k < n; ++k)
                resto.Add(C[k], 0);
            for (int k = 0; k < i; ++k)
                resto.Add(C[k], 0);
            SpezzaAnelli(primo, out, false);
            SpezzaAnelli(resto, out, false);
            return;
        }
    if (intero || (n >= 3 && std::fabs(C.Area()) > 1e-8))
        out.push_back(C);
}

ListaPol InLista(std::vector<cPoligono>&& pezzi)
{
    ListaPol l;
    for (cPoligono& p : pezzi)
        l.Add(std::move(p));
    return l;
}

// Two vertices of an operand closer than this are one.
constexpr double kRipetuto = 1e-8;

// p without repeated vertices: a vertex within kRipetuto of the vertex kept before it (the first
// of a run stays), then last vertices within kRipetuto of the first. p itself when it repeats
// none, otherwise copia, which then holds the rest.
const cPoligono& SenzaRipetuti(const cPoligono& p, cPoligono& copia)
{
    const int n = p.NPoint();
    std::vector<char> tieni(static_cast<size_t>(n), 1);
    int tenuto = 0;
    for (int i = 1; i < n; ++i) {
        if (p[i].NDP(p[tenuto]) < kRipetuto)
            tieni[static_cast<size_t>(i)] = 0;
        else
            tenuto = i;
    }
    for (int i = n - 1; i > 0; --i) {
        if (!tieni[static_cast<size_t>(i)])
            continue;
        if (p[i].NDP(p[0]) >= kRipetuto)
            break;
        tieni[static_cast<size_t>(i)] = 0;
    }
    if (std::find(tieni.begin(), tieni.end(), 0) == tieni.end())
        return p;
    copia = p;
    for (int i = n - 1; i > 0; --i)
        if (!tieni[static_cast<size_t>(i)])
            copia.DelPos(i);
    return copia;
}

// An outline that encloses nothing: fewer than three vertices, or all of them on one line (to
// 1e-12 of its length).
bool Degenere(const cPoligono& p)
{
    const int n = p.NPoint();
    if (n < 3)
        return true;
    // The line through the first vertex and the vertex farthest from it.
    double L2 = 0.0;
    cPointR u;
    for (int i = 1; i < n; ++i)
        if ((p[i] - p[0]).Norm2() > L2) {
            L2 = (p[i] - p[0]).Norm2();
            u = p[i] - p[0];
        }
    if (!(L2 > 0.0))
        return true;
    for (int i = 1; i < n; ++i)
        if (std::fabs(u ^ (p[i] - p[0])) > 1e-12 * L2)
            return false;
    return true;
}

// The two operands of an operation without their repeated vertices, and which enclose nothing.
struct Operandi {
    cPoligono copiaA;
    cPoligono copiaB;
    const cPoligono& a;
    const cPoligono& b;
    bool degenereA;
    bool degenereB;
    Operandi(const cPoligono& x, const cPoligono& y)
        : a(SenzaRipetuti(x, copiaA)), b(SenzaRipetuti(y, copiaB)), degenereA(Degenere(a)),
          degenereB(Degenere(b))
    {
    }
    Operandi(const Operandi&) = delete;
    Operandi& operator=(const Operandi&) = delete;
};

} // namespace

// ================================================================ start point

int cPoligono::GetStartPoint(cPoligono* p, cPoligono* q, cRegione* r, int& passo) const
{
    for (passo = 0; passo < 2; ++passo) {
        const cPoligono& X = passo == 0 ? *p : *q;
        const cPoligono& Y = passo == 0 ? *q : *p;
        for (int i = 0; i < X.NPoint(); ++i) {
            int pol = 0;
            if (r != nullptr && r->PuntoEsiste(X[i], pol) >= 0)
                continue;
            if (!DentroOSu(Y, Medio(X[i], X.Succ(i))))
                return i;
        }
    }
    passo = 1;
    return -1;
}

// ================================================================ union

cRegione cPoligono::operator+(const cPoligono& o) const
{
    return Unione(o, nullptr);
}

namespace {

cRegione Unisci(const cPoligono& a, const cPoligono& b, int* esito)
{
    Esito(esito, BooleanaOk);
    cRegione R;
    if (a < b) {
        R.AddPol(b);
        return R;
    }
    if (b < a) {
        R.AddPol(a);
        return R;
    }
    const std::vector<cPointR> x = Incroci(a, b);
    if (x.empty()) {
        // Apart: the union is both polygons.
        R.AddPol(a);
        R.AddPol(b);
        return R;
    }
    cPoligono A(a);
    cPoligono B(b);
    InserisciIncroci(A, B, x);
    const int limite = 10 * (a.NPoint() + b.NPoint());
    for (;;) {
        int passo = 0;
        const int s = a.GetStartPoint(&A, &B, &R, passo);
        if (s < 0)
            break;
        const cPoligono* cur = passo == 0 ? &A : &B;
        const cPoligono* alt = passo == 0 ? &B : &A;
        cPointR c = (*cur)[s];
        const cPoligono* const inizio = cur;
        cPoligono C;
        C.Add(c, 1);
        for (int passi = 0;; ++passi) {
            const cPointR nx = cur->PuntoSucc(c);
            bool scambia = false;
            if (!Sentinella(nx) && Vertice(*alt, nx)) {
                // The walk goes on along a side that bounds the union; where both sides do (the
                // polygons only touch here) it stays on the current polygon, which keeps the
                // outlines of polygons that touch at a point apart.
                const cPointR sc = cur->PuntoSucc(nx);
                const cPointR sa = alt->PuntoSucc(nx);
                if (!LatoDiUnione(*alt, nx, sc)) {
                    scambia = LatoDiUnione(*cur, nx, sa);
                    if (!scambia) {
                        const cPointR u1 = (sc - nx).Vers();
                        const cPointR u2 = (sa - nx).Vers();
                        double d = u1 ^ u2;
                        if (std::fabs(d) < 1e-8)
                            d = 0.0;
                        scambia = d <= 0.0;
                    }
                }
            }
            // Back at its first point the outline closes when it would go on along the polygon
            // it started on; otherwise it passes through that point and goes on.
            if (C.Add(nx, (scambia ? alt : cur) == inizio ? 1 : 0) == 0)
                break;
            if (passi >= limite || Sentinella(nx)) {
                Esito(esito, BooleanaFallita);
                return cRegione();
            }
            if (scambia)
                std::swap(cur, alt);
            c = nx;
        }
        // An outline through a point twice (polygons touching there on both sides of a hole of
        // the union) is split there.
        std::vector<cPoligono> anelli;
        SpezzaAnelli(C, anelli);
        for (cPoligono& a : anelli)
            R.AddPol(std::move(a));
    }
    // No side of either polygon leaves the other: they are the same polygon.
    if (R.Null())
        R.AddPol(a);
    // The outer outline first: any other outline found runs around a hole of the union.
    int grande = 0;
    for (int i = 1; i < R.Npol(); ++i)
        if (R[i].Area() > R[grande].Area())
            grande = i;
    if (grande > 0) {
        cRegione ordinata;
        ordinata.attributi = R.attributi;
        ordinata.AddPol(R[grande]);
        for (int i = 0; i < R.Npol(); ++i)
            if (i != grande)
                ordinata.AddPol(R[i]);
        R = std::move(ordinata);
    }
    return R;
}

} // namespace

cRegione cPoligono::Unione(const cPoligono& o, int* esito) const
{
    const Operandi x(*this, o);
    if (x.degenereA || x.degenereB) {
        Esito(esito, BooleanaDegenere);
        cRegione R;
        if (!x.degenereA)
            R.AddPol(x.a);
        if (!x.degenereB)
            R.AddPol(x.b);
        return R;
    }
    return Unisci(x.a, x.b, esito);
}

// ================================================================ difference

std::vector<cPoligono> cPoligono::operator-(const cPoligono& o) const
{
    return Differenza(o, nullptr);
}

namespace {

std::vector<cPoligono> Sottrai(const cPoligono& a, const cPoligono& b, int* esito)
{
    Esito(esito, BooleanaOk);
    std::vector<cPoligono> pezzi;
    if (!RiquadriSovrapposti(a, b)) {
        pezzi.push_back(a);
        return pezzi;
    }
    const std::vector<cPointR> x = Incroci(a, b);
    if (x.empty()) {
        // The outlines do not meet: nested one way or the other, or apart.
        if (a <= b)
            return pezzi;
        pezzi.push_back(a);
        if (b <= a) {
            cPoligono foro(b);
            foro.SetSmusso(0, 0.0, 1);
            if (foro.Area() > 0.0)
                foro.OrarioToAntiorario();
            pezzi.push_back(foro);
        }
        return pezzi;
    }
    cPoligono A(a);
    cPoligono B(b);
    InserisciIncroci(A, B, x);
    cRegione R;
    const int limite = A.NPoint() + B.NPoint();
    for (;;) {
        int passo = 0;
        const int s = a.GetStartPoint(&A, &B, &R, passo);
        if (s < 0 || passo != 0)
            break;
        const size_t k = pezzi.size();
        pezzi.emplace_back();
        cPoligono P;
        cPointR c = A[s];
        P.Add(c, 1);
        // A is walked forwards, B backwards.
        const cPoligono* cur = &A;
        const cPoligono* alt = &B;
        bool curIndietro = false;
        bool altIndietro = true;
        bool chiuso = false;
        for (int passi = 0; passi < limite; ++passi) {
            if (Vertice(*cur, c) && Vertice(*alt, c)) {
                const cPointR nc = Avanti(*cur, c, curIndietro);
                const cPointR na = Avanti(*alt, c, altIndietro);
                const cPointR precA = A.PuntoPrec(c);
                if (!(precA == na) && DentroOSu(A, Medio(c, na)) && DentroOSu(A, na)) {
                    const cPointR u1 = (nc - c).Vers();
                    const cPointR u2 = (na - c).Vers();
                    bool scambia = LatoInPezzi(pezzi, k, nc, c);
                    if (!scambia) {
                        const int a = roundint((u1 ^ u2) * 1000.0, 1.0);
                        scambia = a > 0 || (a == 0 && roundint((u1 * u2) * 1000.0, 1.0) == -1000);
                    }
                    if (scambia) {
                        std::swap(cur, alt);
                        std::swap(curIndietro, altIndietro);
                    }
                }
            }
            const cPointR nx = Avanti(*cur, c, curIndietro);
            if (Sentinella(nx))
                break;
            if (Aggiungi(P, nx)) {
                chiuso = true;
                break;
            }
            c = nx;
        }
        if (!chiuso) {
            Esito(esito, BooleanaFallita);
            return {};
        }
        pezzi[k] = P;
        R.AddPol(P);
    }
    Riordina(pezzi);
    return pezzi;
}

} // namespace

std::vector<cPoligono> cPoligono::Differenza(const cPoligono& o, int* esito) const
{
    const Operandi x(*this, o);
    if (x.degenereA || x.degenereB) {
        Esito(esito, BooleanaDegenere);
        if (x.degenereA)
            return {};
        return {x.a};
    }
    return Sottrai(x.a, x.b, esito);
}

ListaPol cPoligono::Sottrazione(const cPoligono& o, int* esito) const
{
    return InLista(Differenza(o, esito));
}

// ================================================================ intersection

std::vector<cPoligono> cPoligono::operator*(const cPoligono& o) const
{
    return Comune(o, nullptr);
}

namespace {

std::vector<cPoligono> ParteComune(const cPoligono& a, const cPoligono& b, int* esito)
{
    Esito(esito, BooleanaOk);
    std::vector<cPoligono> pezzi;
    if (!RiquadriSovrapposti(a, b))
        return pezzi;
    if (a < b) {
        pezzi.push_back(a);
        return pezzi;
    }
    if (b < a) {
        pezzi.push_back(b);
        return pezzi;
    }
    const std::vector<cPointR> x = Incroci(a, b);
    if (x.size() < 2)
        return pezzi;
    cPoligono A(a);
    cPoligono B(b);
    InserisciIncroci(A, B, x);
    const int limite = A.NPoint() + B.NPoint();
    // Each vertex of A starts at most one walk: a walk whose loop leaves out its start does not
    // bring the same start back.
    std::vector<char> provato(static_cast<size_t>(A.NPoint()), 0);
    for (;;) {
        int s = -1;
        for (int i = 0; i < A.NPoint() && s < 0; ++i) {
            if (provato[static_cast<size_t>(i)])
                continue;
            bool usato = false;
            for (const cPoligono& p : pezzi)
                usato = usato || Vertice(p, A[i]);
            if (!usato && DentroOSu(B, A[i]))
                s = i;
        }
        if (s < 0)
            break;
        provato[static_cast<size_t>(s)] = 1;
        const size_t k = pezzi.size();
        pezzi.emplace_back();
        cPoligono P;
        cPointR c = A[s];
        P.Add(c, 1);
        const cPoligono* cur = &A;
        const cPoligono* alt = &B;
        bool finito = false;
        for (int passi = 0; passi < limite; ++passi) {
            if (Vertice(*cur, c) && Vertice(*alt, c)) {
                const cPointR nc = cur->PuntoSucc(c);
                const cPointR na = alt->PuntoSucc(c);
                if (DentroOSu(*cur, Medio(c, na)) && DentroOSu(*cur, na)) {
                    const cPointR u1 = (nc - c).Vers();
                    const cPointR u2 = (na - c).Vers();
                    bool scambia = LatoInPezzi(pezzi, k, nc, c) || !DentroOSu(*alt, nc);
                    if (!scambia) {
                        const int a = roundint((u1 ^ u2) * 1e7, 1.0);
                        const int b = roundint((u1 * u2) * 1e7, 1.0);
                        scambia = a >= 1 || (a == 0 && b == -10000000);
                        int ritorno = 0;
                        if (P.NPoint() >= 2) {
                            const cPointR ultimo = (P.Last() - P[P.NPoint() - 2]).Vers();
                            ritorno = roundint((u2 * ultimo) * 1e5, 1.0);
                        }
                        if (ritorno == -100000)
                            scambia = false;
                    }
                    if (scambia)
                        std::swap(cur, alt);
                }
            }
            const cPointR nx = cur->PuntoSucc(c);
            if (Sentinella(nx) || LatoInPezzi(pezzi, k, nx, c) || !DentroOSu(*alt, Medio(c, nx)) ||
                Aggiungi(P, nx)) {
                finito = true;
                break;
            }
            c = nx;
        }
        if (!finito) {
            Esito(esito, BooleanaFallita);
            return {};
        }
        P.Clear();
        pezzi[k] = P;
    }
    for (size_t k = pezzi.size(); k-- > 0;) {
        cPoligono& p = pezzi[k];
        p.Clear();
        if (p.NPoint() > 0) {
            const cPointR m = Medio(p.Last(), p.First());
            if (!DentroOSu(A, m) || !DentroOSu(B, m))
                p.Delete();
        }
    }
    Riordina(pezzi);
    return pezzi;
}

} // namespace

std::vector<cPoligono> cPoligono::Comune(const cPoligono& o, int* esito) const
{
    const Operandi x(*this, o);
    if (x.degenereA || x.degenereB) {
        Esito(esito, BooleanaDegenere);
        return {};
    }
    return ParteComune(x.a, x.b, esito);
}

ListaPol cPoligono::Intersezione(const cPoligono& o, int* esito) const
{
    return InLista(Comune(o, esito));
}

int cPoligono::EsisteIntersezione(const cPoligono& o) const
{
    return Comune(o, nullptr).empty() ? 0 : 1;
}

// ================================================================ part beyond a polyline

std::unique_ptr<cRegione> cPoligono::Dividi(const cPointR* p, int n) const
{
    if (p == nullptr || n < 2)
        return nullptr;
    const cPointR bmin = Pmin();
    const cPointR bmax = Pmax();
    const cPointR A = p[0];
    const cPointR B = p[n - 1];
    // Twice the largest distance, along either axis, of an end from the far side of the box: a
    // move of that length along any direction takes an end out of the box. (Lengths taken per
    // axis would leave a steep polyline short of the box's far side.)
    const double D = 2.0 * std::max({std::fabs(A.x - bmin.x), std::fabs(B.x - bmin.x),
                                     std::fabs(A.x - bmax.x), std::fabs(B.x - bmax.x),
                                     std::fabs(A.y - bmin.y), std::fabs(B.y - bmin.y),
                                     std::fabs(A.y - bmax.y), std::fabs(B.y - bmax.y)});
    const double Dx = D;
    const double Dy = D;
    // The polyline prolonged at both ends (on a copy: the caller's points stay as they are).
    std::vector<cPointR> v(p, p + n);
    v.front() = v.front() - (v[1] - v[0]).Vers() * Dx;
    v.back() = v.back() + (v[static_cast<size_t>(n - 1)] - v[static_cast<size_t>(n - 2)]).Vers() * Dx;
    // Closing polygon: the polyline backwards, then both ends moved to its right.
    cPoligono chiusura;
    for (int k = n - 1; k >= 0; --k)
        chiusura.Add(v[static_cast<size_t>(k)], 1);
    cPointR a = v.front() + (v[1] - v[0]).Ortho() * Dy;
    cPointR b = v.back() + (v[static_cast<size_t>(n - 1)] - v[static_cast<size_t>(n - 2)]).Ortho() * Dy;
    cPointR x;
    if (IntersezioneSegmenti(v.front(), a, v.back(), b, &x) == 3) {
        chiusura.Add(x, 1);
    } else {
        chiusura.Add(a, 1);
        chiusura.Add(b, 1);
    }
    if (chiusura.Area() < 0.0)
        chiusura.OrarioToAntiorario();
    auto r = std::make_unique<cRegione>();
    for (const cPoligono& pezzo : *this * chiusura)
        r->AddPol(pezzo);
    return r;
}
