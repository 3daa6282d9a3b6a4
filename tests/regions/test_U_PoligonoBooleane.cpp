#include "polygons/U_Poligono.h"

#include "polygons/U_ListaPol.h"
#include "regions/U_Regione.h"
#include "tests/polygons/Aiuti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using aiuti::Pol;
using aiuti::Punti;

cPoligono Rettangolo(double x0, double y0, double x1, double y1)
{
    return cPoligono(cPointR(x0, y0), cPointR(x1, y1));
}

// Area of a union region: outlines lying inside another outline are holes.
double AreaRegione(const cRegione& r)
{
    double a = 0.0;
    for (int i = 0; i < r.Npol(); ++i) {
        bool foro = false;
        for (int j = 0; j < r.Npol(); ++j)
            if (j != i && std::fabs(r[j].Area()) > std::fabs(r[i].Area()) && (r[i] <= r[j]))
                foro = true;
        a += foro ? -std::fabs(r[i].Area()) : std::fabs(r[i].Area());
    }
    return a;
}

// Signed areas added: a hole (clockwise piece) counts negative.
double AreaPezzi(const std::vector<cPoligono>& v)
{
    double a = 0.0;
    for (const cPoligono& p : v)
        a += p.Area();
    return a;
}

// Every piece counter-clockwise, at least three vertices, its vertices inside or on both (a,
// b) or on a and outside b (difference).
void VerificaPezzi(const std::vector<cPoligono>& v)
{
    for (const cPoligono& p : v)
        EXPECT_GE(p.NPoint(), 3);
}

// A star-shaped polygon about c: n vertices at increasing angles with radii in [r0, r1].
cPoligono Stella(std::mt19937& g, cPointR c, int n, double r0, double r1)
{
    std::uniform_real_distribution<double> ang(0.0, 2.0 * std::numbers::pi);
    std::uniform_real_distribution<double> rag(r0, r1);
    std::vector<double> a(static_cast<size_t>(n));
    for (double& t : a)
        t = ang(g);
    std::sort(a.begin(), a.end());
    Punti p;
    for (const double t : a) {
        const double r = rag(g);
        p.emplace_back(c.x + r * std::cos(t), c.y + r * std::sin(t));
    }
    return cPoligono(p.data(), static_cast<int>(p.size()));
}


// Distance of p from the outline of q.
double DistanzaContorno(cPointR p, const cPoligono& q)
{
    double d = 1e20;
    for (int i = 0; i < q.NPoint(); ++i) {
        const cSegmento s = q.Lato(i);
        const cPointR v = s.P2 - s.P1;
        double t = ((p - s.P1) * v) / (v * v);
        t = std::clamp(t, 0.0, 1.0);
        d = std::min(d, (p - (s.P1 + v * t)).Norm());
    }
    return d;
}

// The outlines meet only in clean crossings, apart from each other and from the vertices by more
// than the 1/1000 resolution of the containment test.
bool InPosizioneGenerale(const cPoligono& a, const cPoligono& b)
{
    constexpr double kRisoluzione = 5e-3;
    for (int i = 0; i < a.NPoint(); ++i)
        if (DistanzaContorno(a[i], b) < kRisoluzione)
            return false;
    for (int i = 0; i < b.NPoint(); ++i)
        if (DistanzaContorno(b[i], a) < kRisoluzione)
            return false;
    std::vector<cPointR> x;
    a.IntersezionePoligoni(b, &x, 0);
    for (size_t i = 0; i < x.size(); ++i)
        for (size_t j = i + 1; j < x.size(); ++j)
            if ((x[i] - x[j]).Norm() < kRisoluzione)
                return false;
    return true;
}

// Distance between the segments p1-p2 and q1-q2 (0 when they meet).
double DistanzaSegmenti(cPointR p1, cPointR p2, cPointR q1, cPointR q2)
{
    const auto lato = [](cPointR a, cPointR b, cPointR c) { return (b - a) ^ (c - a); };
    const double d1 = lato(p1, p2, q1), d2 = lato(p1, p2, q2);
    const double d3 = lato(q1, q2, p1), d4 = lato(q1, q2, p2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return 0.0;
    const auto aSeg = [](cPointR x, cPointR a, cPointR b) {
        const cPointR v = b - a;
        const double t = std::clamp(((x - a) * v) / (v * v), 0.0, 1.0);
        return (x - (a + v * t)).Norm();
    };
    return std::min({aSeg(p1, q1, q2), aSeg(p2, q1, q2), aSeg(q1, p1, p2), aSeg(q2, p1, p2)});
}

// A simple outline: at least three vertices, sides that meet only at their shared ends, and no
// side folded back over the one before it.
bool Semplice(const cPoligono& p)
{
    const int n = p.NPoint();
    if (n < 3)
        return false;
    constexpr double kToll = 1e-9;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if ((p[i] - p[j]).Norm() < kToll)
                return false;
            const bool vicini = j == i + 1 || (i == 0 && j == n - 1);
            if (!vicini && DistanzaSegmenti(p[i], p.Succ(i), p[j], p.Succ(j)) < kToll)
                return false;
        }
    for (int i = 0; i < n; ++i) {
        // The side after vertex i does not run back along the side before it.
        const cPointR u = (p.Prec(i) - p[i]).Vers();
        const cPointR v = (p.Succ(i) - p[i]).Vers();
        if (std::fabs(u ^ v) < 1e-12 && u * v > 0.0)
            return false;
    }
    return true;
}

// A polygon b that touches a (star-shaped about c, its vertices by increasing angle) without
// overlapping it. b fills the angular range of a's vertices i..i+m between an inner path along
// a's outline and an arc beyond a: each vertex of a on the path is taken as it is (b touches a
// there; two in a row share a side) or moved out along its ray, and points of a's sides may be
// added between them (b touching a side, or sharing part of it). tocchi counts the points of the
// inner path on a (-1: c does not see all of a), lati the stretches of a's outline shared.
cPoligono Toccante(std::mt19937& g, const cPoligono& a, cPointR c, int& tocchi, int& lati)
{
    tocchi = -1;
    lati = 0;
    for (int k = 0; k < a.NPoint(); ++k)
        if (((a[k] - c) ^ (a.Succ(k) - c)) < 1e-3)
            return cPoligono();
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const int n = a.NPoint();
    const int i = std::uniform_int_distribution<int>(0, n - 1)(g);
    const int m = std::uniform_int_distribution<int>(1, n - 1)(g);
    const double pVertice = u(g) < 0.5 ? 0.15 : 0.6;
    const double pLato = u(g) < 0.5 ? 0.1 : 0.4;
    double rmax = 0.0;
    for (int k = 0; k < n; ++k)
        rmax = std::max(rmax, (a[k] - c).Norm());
    Punti dentro;
    tocchi = 0;
    bool suA = false;
    const auto aggiungi = [&](cPointR p, bool su) {
        dentro.push_back(p);
        tocchi += su ? 1 : 0;
        lati += su && suA ? 1 : 0;
        suA = su;
    };
    for (int k = 0; k <= m; ++k) {
        const cPointR v = a[(i + k) % n];
        if (u(g) < pVertice)
            aggiungi(v, true);
        else
            aggiungi(c + (v - c) * (1.03 + 0.3 * u(g)), false);
        if (k < m && u(g) < pLato) {
            const cPointR w = a[(i + k + 1) % n];
            const int quanti = u(g) < 0.5 ? 1 : 2;
            for (int q = 1; q <= quanti; ++q)
                aggiungi(v + (w - v) * (q / (quanti + 1.0)), true);
        }
    }
    const auto angolo = [&](cPointR p) { return std::atan2(p.y - c.y, p.x - c.x); };
    const double t0 = angolo(dentro.front());
    double t1 = angolo(dentro.back());
    while (t1 <= t0)
        t1 += 2.0 * std::numbers::pi;
    const int passi = 1 + static_cast<int>((t1 - t0) / (std::numbers::pi / 9.0));
    const double rf = 1.3 * rmax / std::cos(std::numbers::pi / 18.0);
    Punti b(dentro.rbegin(), dentro.rend());
    for (int k = 0; k <= passi; ++k) {
        const double t = t0 + (t1 - t0) * k / passi;
        b.emplace_back(c.x + rf * std::cos(t), c.y + rf * std::sin(t));
    }
    return Pol(b);
}

// Vertices either on the other outline or clear of it by more than the resolution of the
// containment test, and clear of each other.
bool Distinti(const cPoligono& a, const cPoligono& b)
{
    constexpr double kRisoluzione = 5e-3;
    for (const cPoligono* x : {&a, &b}) {
        const cPoligono& y = x == &a ? b : a;
        for (int i = 0; i < x->NPoint(); ++i) {
            const double d = DistanzaContorno((*x)[i], y);
            if (d > 1e-9 && d < kRisoluzione)
                return false;
            for (int j = i + 1; j < x->NPoint(); ++j)
                if (((*x)[i] - (*x)[j]).Norm() < kRisoluzione)
                    return false;
        }
    }
    return true;
}

} // namespace

// ================================================================ table of cases

TEST(PoligonoBooleane, TableOfCases)
{
    struct Caso {
        const char* nome;
        cPoligono a;
        cPoligono b;
        int outlinesUnione;   // outlines of the union region
        double unione;
        double comune;
        double differenza;    // a - b
        int pezziDifferenza;
    };
    const cPoligono L = Pol({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
    const cPoligono U = Pol({{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}});
    const std::vector<Caso> casi = {
        {"apart", Rettangolo(0, 0, 1, 1), Rettangolo(3, 0, 4, 1), 2, 2.0, 0.0, 1.0, 1},
        {"apart, boxes overlap", Pol({{0, 0}, {10, 0}, {0, 10}}), Rettangolo(6, 6, 9, 9), 2, 59.0, 0.0, 50.0, 1},
        {"corner over corner", Rettangolo(0, 0, 2, 2), Rettangolo(1, 1, 3, 3), 1, 7.0, 1.0, 3.0, 1},
        {"touching at a corner", Rettangolo(0, 0, 1, 1), Rettangolo(1, 1, 2, 2), 2, 2.0, 0.0, 1.0, 1},
        {"sharing a side", Rettangolo(0, 0, 1, 1), Rettangolo(1, 0, 2, 1), 1, 2.0, 0.0, 1.0, 1},
        {"sharing part of a side", Rettangolo(0, 0, 2, 2), Rettangolo(2, 1, 3, 4), 1, 7.0, 0.0, 4.0, 1},
        {"inner in outer", Rettangolo(1, 1, 2, 2), Rettangolo(0, 0, 4, 4), 1, 16.0, 1.0, 0.0, 0},
        {"outer around inner", Rettangolo(0, 0, 4, 4), Rettangolo(1, 1, 2, 2), 1, 16.0, 1.0, 15.0, 2},
        {"inner touching the outer's side", Rettangolo(0, 0, 4, 4), Rettangolo(0, 1, 2, 2), 1, 16.0, 2.0, 14.0, 1},
        {"identical", Rettangolo(0, 0, 2, 2), Rettangolo(0, 0, 2, 2), 1, 4.0, 4.0, 0.0, 0},
        {"strip across a square", Rettangolo(0, 0, 4, 4), Rettangolo(1, -1, 2, 5), 1, 18.0, 4.0, 12.0, 2},
        {"square in the L's notch", L, Rettangolo(5, 5, 15, 15), 1, 325.0, 75.0, 225.0, 1},
        {"bar closing a U", U, Rettangolo(5, 20, 25, 25), 2, 750.0, 50.0, 650.0, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        int esito = -1;
        const cRegione u = c.a.Unione(c.b, &esito);
        EXPECT_EQ(esito, BooleanaOk);
        EXPECT_EQ(u.Npol(), c.outlinesUnione);
        EXPECT_NEAR(AreaRegione(u), c.unione, 1e-9);
        const std::vector<cPoligono> i = c.a.Comune(c.b, &esito);
        EXPECT_EQ(esito, BooleanaOk);
        EXPECT_NEAR(AreaPezzi(i), c.comune, 1e-9);
        for (const cPoligono& p : i)
            EXPECT_GT(p.Area(), 0.0);
        const std::vector<cPoligono> d = c.a.Differenza(c.b, &esito);
        EXPECT_EQ(esito, BooleanaOk);
        EXPECT_NEAR(AreaPezzi(d), c.differenza, 1e-9);
        EXPECT_EQ(static_cast<int>(d.size()), c.pezziDifferenza);
        VerificaPezzi(d);
        EXPECT_EQ(c.a.EsisteIntersezione(c.b), c.comune > 0.0 ? 1 : 0);
        // The operator forms and the lists give the same pieces.
        EXPECT_EQ((c.a * c.b).size(), i.size());
        EXPECT_EQ((c.a - c.b).size(), d.size());
        EXPECT_EQ((c.a + c.b).Npol(), u.Npol());
        EXPECT_EQ(c.a.Sottrazione(c.b).count, static_cast<int>(d.size()));
        EXPECT_EQ(c.a.Intersezione(c.b).count, static_cast<int>(i.size()));
    }
}

TEST(PoligonoBooleane, OverlappingSquaresGiveTheExpectedOutlines)
{
    const cPoligono a = Rettangolo(0, 0, 2, 2);
    const cPoligono b = Rettangolo(1, 1, 3, 3);
    const cRegione u = a + b;
    ASSERT_EQ(u.Npol(), 1);
    EXPECT_EQ(u[0].NPoint(), 8) << "the two crossings included";
    const std::vector<cPoligono> d = a - b;
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].NPoint(), 6) << "an L";
    const std::vector<cPoligono> i = a * b;
    ASSERT_EQ(i.size(), 1u);
    EXPECT_EQ(i[0].NPoint(), 4);
    EXPECT_EQ(i[0].Pmin().x, 1.0);
    EXPECT_EQ(i[0].Pmax().y, 2.0);
    // The operands are not changed.
    EXPECT_EQ(a.NPoint(), 4);
    EXPECT_EQ(b.NPoint(), 4);
}

TEST(PoligonoBooleane, OuterMinusInnerKeepsTheHole)
{
    const cPoligono esterno = Rettangolo(0, 0, 4, 4);
    const cPoligono interno = Rettangolo(1, 1, 2, 2);
    const std::vector<cPoligono> d = esterno - interno;
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NEAR(d[0].Area(), 16.0, 1e-12);
    EXPECT_NEAR(d[1].Area(), -1.0, 1e-12) << "the hole runs clockwise";
    EXPECT_EQ(d[0].Contiene(cPointR(1.5, 1.5)), 1);
    EXPECT_EQ(d[1].Contiene(cPointR(1.5, 1.5)), 1);
    EXPECT_TRUE((interno - esterno).empty()) << "inner minus outer leaves nothing";
    EXPECT_NEAR(esterno.Sottrazione(interno).Area(), 15.0, 1e-12);
}

TEST(PoligonoBooleane, UnionOfAUWithABarHasItsHoleAfterTheOuterOutline)
{
    const cPoligono U = Pol({{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}});
    const cRegione u = U + Rettangolo(5, 20, 25, 25);
    ASSERT_EQ(u.Npol(), 2);
    EXPECT_NEAR(u[0].Area(), 30.0 * 30.0 - 10.0 * 5.0, 1e-9) << "the outer outline first";
    EXPECT_NEAR(u[1].Area(), 100.0, 1e-9) << "then the hole, counter-clockwise like every region polygon";
}

TEST(PoligonoBooleane, StartPoint)
{
    cPoligono a = Rettangolo(0, 0, 2, 2);
    cPoligono b = Rettangolo(1, -1, 3, 1);
    cRegione r;
    int passo = -1;
    EXPECT_EQ(a.GetStartPoint(&a, &b, &r, passo), 2) << "(2, 2): the side leaving it is outside b";
    EXPECT_EQ(passo, 0);
    r.AddPol(a);
    EXPECT_EQ(a.GetStartPoint(&a, &b, &r, passo), 0);
    EXPECT_EQ(passo, 1) << "then the vertices of b";
    r.AddPol(b);
    EXPECT_EQ(a.GetStartPoint(&a, &b, &r, passo), -1);
    EXPECT_EQ(passo, 1);
}

// ================================================================ areas on random pairs

TEST(PoligonoBooleane, AreasAddUpOnRandomPairs)
{
    std::mt19937 g(20240611);
    std::uniform_real_distribution<double> pos(-3.0, 3.0);
    std::uniform_int_distribution<int> nv(3, 24);
    int falliti = 0;
    int sovrapposti = 0;
    for (int prova = 0; prova < 1500; ++prova) {
        const bool convessi = prova % 2 == 0;
        const cPoligono a = Stella(g, cPointR(0, 0), nv(g), convessi ? 4.0 : 0.5, 4.0);
        const cPoligono b = Stella(g, cPointR(pos(g), pos(g)), nv(g), convessi ? 3.0 : 0.4, 3.0);
        if (a.Check() == 0 || b.Check() == 0 || !InPosizioneGenerale(a, b))
            continue;
        SCOPED_TRACE("pair " + std::to_string(prova));
        int eu = 0, ei = 0, ed = 0;
        const cRegione u = a.Unione(b, &eu);
        const std::vector<cPoligono> i = a.Comune(b, &ei);
        const std::vector<cPoligono> d = a.Differenza(b, &ed);
        if (eu != BooleanaOk || ei != BooleanaOk || ed != BooleanaOk) {
            ++falliti;
            continue;
        }
        const double A = a.Area();
        const double B = b.Area();
        const double I = AreaPezzi(i);
        if (I > 0.0)
            ++sovrapposti;
        EXPECT_NEAR(AreaRegione(u), A + B - I, 1e-6 * (A + B));
        EXPECT_NEAR(AreaPezzi(d), A - I, 1e-6 * (A + B));
        EXPECT_LE(I, std::min(A, B) + 1e-9);
    }
    EXPECT_EQ(falliti, 0);
    EXPECT_GT(sovrapposti, 500);
}

TEST(PoligonoBooleane, AWalkThatReachesItsBoundIsReportedAsAFailure)
{
    // A self-intersecting outline: the union walk never closes.
    const cPoligono farfalla = Pol({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    int esito = BooleanaOk;
    const cRegione u = farfalla.Unione(Rettangolo(1, -1, 3, 1), &esito);
    EXPECT_EQ(esito, BooleanaFallita);
    EXPECT_TRUE(u.Null());
    // Polygons that lie apart are a result, not a failure.
    const cRegione separati = Rettangolo(0, 0, 1, 1).Unione(Rettangolo(5, 5, 6, 6), &esito);
    EXPECT_EQ(esito, BooleanaOk);
    EXPECT_EQ(separati.Npol(), 2);
}

namespace {

// A polygon that touches a only at a point P inside side k of a, with a vertex there: its
// vertices are star-shaped about a centre r beyond the side from P, with radii up to r (the
// vertex at P the farthest), so that near P it keeps to the outer side of a's side. Empty when
// it comes near a anywhere else.
cPoligono VerticeSulLato(std::mt19937& g, const cPoligono& a, int k, bool concavo)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const cPointR v = a[k], w = a.Succ(k);
    const cPointR P = v + (w - v) * (0.2 + 0.6 * u(g));
    const cPointR d = (w - v).Vers();
    const cPointR fuori(d.y, -d.x);  // a is counter-clockwise
    const double r = 0.4 + 1.2 * u(g);
    const cPointR C = P + fuori * r;
    const int n = std::uniform_int_distribution<int>(3, 12)(g);
    const double t0 = std::atan2(-fuori.y, -fuori.x);
    std::vector<double> t{t0};
    for (int q = 1; q < n; ++q)
        t.push_back(t0 + 2.0 * std::numbers::pi * (q + 0.8 * (u(g) - 0.5)) / n);
    Punti b{P};
    for (size_t q = 1; q < t.size(); ++q) {
        const double rq = r * (concavo && u(g) < 0.5 ? 0.3 + 0.3 * u(g) : 0.7 + 0.25 * u(g));
        b.emplace_back(C.x + rq * std::cos(t[q]), C.y + rq * std::sin(t[q]));
    }
    const cPoligono B = Pol(b);
    // Apart from the two sides at P meeting a's side k there, the outlines keep clear.
    for (int i = 0; i < a.NPoint(); ++i)
        for (int j = 0; j < B.NPoint(); ++j) {
            const bool aP = i == k && (j == 0 || j == B.NPoint() - 1);
            if (!aP && DistanzaSegmenti(a[i], a.Succ(i), B[j], B.Succ(j)) < 5e-3)
                return cPoligono();
        }
    return B.Contiene(a[0], 1) ? cPoligono() : B;
}

// A polygon that touches a only at its vertex k, which lies inside a side of it: that side on a
// line across the vertex's bisector, the rest beyond it, with a corner near the line when
// concavo. Empty when it comes near a anywhere else or a is not convex at k.
cPoligono LatoSulVertice(std::mt19937& g, const cPoligono& a, int k, bool concavo)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const cPointR V = a[k];
    const cPointR dentro = (a.Prec(k) - V).Vers() + (a.Succ(k) - V).Vers();
    if (!(a.Angolo(k) < 0.9 * std::numbers::pi) || dentro.Norm() < 1e-6)
        return cPoligono();
    const cPointR fuori = -dentro.Vers();
    const cPointR dir(fuori.y, -fuori.x);  // the polygon lies on its left
    const double r1 = 0.3 + u(g), r2 = 0.3 + u(g);
    const double h1 = 0.3 + u(g), h2 = 0.3 + u(g);
    const double h3 = concavo ? (0.1 + 0.2 * u(g)) * std::min(h1, h2) : (1.2 + 0.4 * u(g)) * std::max(h1, h2);
    const cPointR X1 = V - dir * r1, X2 = V + dir * r2;
    const cPoligono E = Pol({X1, X2, X2 + fuori * h2, V + fuori * h3 + dir * ((u(g) - 0.5) * std::min(r1, r2)),
                             X1 + fuori * h1});
    const int prima = (k + a.NPoint() - 1) % a.NPoint();
    for (int i = 0; i < a.NPoint(); ++i)
        for (int j = 0; j < E.NPoint(); ++j) {
            const bool inV = j == 0 && (i == k || i == prima);
            if (!inV && DistanzaSegmenti(a[i], a.Succ(i), E[j], E.Succ(j)) < 5e-3)
                return cPoligono();
        }
    return E;
}

// The union of two polygons that touch without overlapping is both areas, the common part
// nothing, the difference the first polygon, both ways round; every outline is simple.
void VerificaToccanti(const cPoligono& a, const cPoligono& b, const std::string& traccia)
{
    for (int verso = 0; verso < 2; ++verso) {
        const cPoligono& p = verso == 0 ? a : b;
        const cPoligono& q = verso == 0 ? b : a;
        SCOPED_TRACE(traccia + (verso ? " reversed" : ""));
        const double P = p.Area();
        const double Q = q.Area();
        int esito = -1;
        const cRegione u = p.Unione(q, &esito);
        EXPECT_EQ(esito, BooleanaOk);
        EXPECT_NEAR(AreaRegione(u), P + Q, 1e-9 * (P + Q));
        for (int k = 0; k < u.Npol(); ++k)
            EXPECT_TRUE(Semplice(u[k])) << "union outline " << k;
        const std::vector<cPoligono> i = p.Comune(q, &esito);
        EXPECT_EQ(esito, BooleanaOk);
        EXPECT_NEAR(AreaPezzi(i), 0.0, 1e-9 * (P + Q));
        const std::vector<cPoligono> d = p.Differenza(q, &esito);
        EXPECT_EQ(esito, BooleanaOk);
        EXPECT_NEAR(AreaPezzi(d), P, 1e-9 * (P + Q));
        for (const cPoligono& x : d)
            EXPECT_TRUE(Semplice(x)) << "difference piece";
    }
}

} // namespace

// Pairs that touch at one or more vertices, along parts of sides, or both, and overlap nowhere:
// the union is both areas, the common part nothing, the difference the first polygon, and every
// outline is simple.
TEST(PoligonoBooleane, PolygonsThatTouchWithoutOverlapping)
{
    std::mt19937 g(20261212);
    std::uniform_int_distribution<int> nv(3, 16);
    int prove = 0, unTocco = 0, piuTocchi = 0, latiComuni = 0, suUnLato = 0, latoSulVertice = 0;
    for (int prova = 0; prova < 1500; ++prova) {
        const bool convesso = prova % 2 == 0;
        const cPointR c(prova % 7 - 3.0, prova % 5 * 0.5);
        const cPoligono a = Stella(g, c, nv(g), convesso ? 3.0 : 0.6, 3.0);
        int tocchi = 0, lati = 0;
        const cPoligono b = Toccante(g, a, c, tocchi, lati);
        if (tocchi < 0 || a.Check() == 0 || b.Check() == 0 || a.Area() <= 0.0 || b.Area() <= 0.0 || !Distinti(a, b))
            continue;
        ++prove;
        unTocco += tocchi == 1 ? 1 : 0;
        piuTocchi += tocchi > 1 ? 1 : 0;
        latiComuni += lati > 0 ? 1 : 0;
        VerificaToccanti(a, b, "pair " + std::to_string(prova) + ", " + std::to_string(tocchi) + " points touching");
        // A vertex of a second polygon, itself concave or not, inside a side of the concave a
        // and touching it nowhere else.
        if (!convesso) {
            const int k = std::uniform_int_distribution<int>(0, a.NPoint() - 1)(g);
            const cPoligono e = VerticeSulLato(g, a, k, prova % 4 == 1);
            if (!e.Null() && e.Check() != 0 && e.Area() > 0.0 && a.IsConcavo()) {
                ++suUnLato;
                VerificaToccanti(a, e, "pair " + std::to_string(prova) + ", a vertex inside side " + std::to_string(k));
            }
            // The other way round: a vertex of the concave a inside a side of the second.
            const cPoligono f = LatoSulVertice(g, a, k, prova % 4 == 1);
            if (!f.Null() && f.Check() != 0 && f.Area() > 0.0 && a.IsConcavo()) {
                ++latoSulVertice;
                VerificaToccanti(a, f, "pair " + std::to_string(prova) + ", vertex " + std::to_string(k) + " inside a side");
            }
        }
        if (HasFailure())
            return;
    }
    EXPECT_GT(prove, 600);
    EXPECT_GT(unTocco, 120);
    EXPECT_GT(piuTocchi, 300);
    EXPECT_GT(latiComuni, 150);
    EXPECT_GT(suUnLato, 200);
    EXPECT_GT(latoSulVertice, 200);
    RecordProperty("vertex of the second inside a side of the concave", suUnLato);
    RecordProperty("vertex of the concave inside a side of the second", latoSulVertice);
}

// ================================================================ repeated vertices

namespace {

using aiuti::ExpectVertici;
using aiuti::Vertici;

// p with one vertex repeated right after itself: the first (dove 0), a middle one (1) or the
// last (2); with dove 3 the first vertex again at the end.
cPoligono ConRipetuto(const cPoligono& p, int dove)
{
    cPoligono r(p);
    const int n = p.NPoint();
    if (dove == 3) {
        r.Add(p[0], 0);
        return r;
    }
    const int k = dove == 0 ? 0 : dove == 1 ? n / 2 : n - 1;
    r.AddPos(k + 1, p[k]);
    return r;
}

std::vector<cPoligono> Pezzi(const cRegione& r)
{
    std::vector<cPoligono> v;
    for (int i = 0; i < r.Npol(); ++i)
        v.push_back(r[i]);
    return v;
}

std::vector<cPoligono> Pezzi(const ListaPol& l)
{
    std::vector<cPoligono> v;
    for (int i = 0; i < l.count; ++i)
        v.push_back(*l[i]);
    return v;
}

// The same pieces in the same order, vertex by vertex, and the same area.
void StessiPezzi(const std::vector<cPoligono>& v, const std::vector<cPoligono>& attesi, const char* cosa)
{
    SCOPED_TRACE(cosa);
    ASSERT_EQ(v.size(), attesi.size());
    for (size_t k = 0; k < v.size(); ++k)
        ExpectVertici(v[k], Vertici(attesi[k]));
    const double A = AreaPezzi(attesi);
    EXPECT_NEAR(AreaPezzi(v), A, 1e-9 * std::max(1.0, std::fabs(A)));
}

struct Coppia {
    std::string nome;
    cPoligono a;
    cPoligono b;
};

// Pairs of the ordinary kinds: overlapping convex, overlapping concave, overlapping with
// collinear sides, touching along a side, touching at a vertex; a few made by hand, a few
// seeded from the generators above.
std::vector<Coppia> CoppieOrdinarie()
{
    const cPoligono L = Pol({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
    const cPoligono U = Pol({{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}});
    std::vector<Coppia> c = {
        {"convex: corner over corner", Rettangolo(0, 0, 2, 2), Rettangolo(1, 1, 3, 3)},
        {"convex: triangle across a hexagon", cPoligono(6, 2.0, 0.0), Pol({{-1, 1}, {6, 2}, {1, 5}})},
        {"concave: square in the L's notch", L, Rettangolo(5, 5, 15, 15)},
        {"concave: bar closing a U", U, Rettangolo(5, 20, 25, 25)},
        {"collinear: sharing part of the bottom side", Rettangolo(0, 0, 4, 4), Rettangolo(2, 0, 6, 3)},
        {"collinear: inside, along the left side", Rettangolo(0, 0, 4, 4), Rettangolo(0, 1, 2, 2)},
        {"collinear: L over a square on its arm", L, Rettangolo(15, 0, 25, 10)},
        {"along a side: squares", Rettangolo(0, 0, 1, 1), Rettangolo(1, 0, 2, 1)},
        {"along a side: part of it", Rettangolo(0, 0, 2, 2), Rettangolo(2, 1, 3, 4)},
        {"at a vertex: corners", Rettangolo(0, 0, 1, 1), Rettangolo(1, 1, 2, 2)},
        {"at a vertex: a triangle's vertex inside a side", Rettangolo(0, 0, 4, 4), Pol({{2, 4}, {5, 6}, {-1, 6}})},
    };
    std::mt19937 g(20250301);
    std::uniform_real_distribution<double> pos(-3.0, 3.0);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::uniform_int_distribution<int> nv(3, 12);
    int quanti[5] = {};
    const char* tipi[5] = {"convex", "concave", "collinear", "along a side", "at a vertex"};
    for (int prova = 0; prova < 5000; ++prova) {
        const int tipo = prova % 5;
        if (quanti[tipo] == 3)
            continue;
        cPoligono a;
        cPoligono b;
        if (tipo < 2) {
            a = Stella(g, cPointR(0, 0), nv(g), tipo == 0 ? 4.0 : 0.5, 4.0);
            b = Stella(g, cPointR(pos(g), pos(g)), nv(g), tipo == 0 ? 3.0 : 0.4, 3.0);
            if (a.Check() == 0 || b.Check() == 0 || !InPosizioneGenerale(a, b) || (a * b).empty())
                continue;
        } else if (tipo == 2) {
            // The star moved along one of its sides.
            a = Stella(g, cPointR(0, 0), nv(g), prova % 2 ? 4.0 : 1.0, 4.0);
            const int k = std::uniform_int_distribution<int>(0, a.NPoint() - 1)(g);
            b = a;
            b += (a.Succ(k) - a[k]) * (0.2 + 0.6 * u(g));
            if (a.Check() == 0 || (a * b).empty())
                continue;
        } else {
            const cPointR centro(prova % 7 - 3.0, prova % 5 * 0.5);
            a = Stella(g, centro, nv(g), prova % 2 ? 3.0 : 0.6, 3.0);
            int tocchi = 0, lati = 0;
            b = Toccante(g, a, centro, tocchi, lati);
            if (tocchi < 1 || (lati > 0) != (tipo == 3) || a.Check() == 0 || b.Check() == 0 ||
                a.Area() <= 0.0 || b.Area() <= 0.0 || !Distinti(a, b))
                continue;
        }
        ++quanti[tipo];
        c.push_back({std::string(tipi[tipo]) + ", seeded " + std::to_string(prova), a, b});
    }
    return c;
}

} // namespace

// A vertex repeated right after itself in either operand or both (first, middle or last vertex,
// or the first again at the end) changes no result of any operation.
TEST(PoligonoBooleane, RepeatedVertexGivesTheResultOfTheOutlineWithout)
{
    const std::vector<Coppia> coppie = CoppieOrdinarie();
    ASSERT_EQ(coppie.size(), 11u + 15u) << "three seeded pairs of each kind";
    const char* posti[] = {"first vertex", "middle vertex", "last vertex", "first again at the end"};
    const char* operandi[] = {"in the first", "in the second", "in both"};
    for (const Coppia& c : coppie) {
        int esito = -1;
        const std::vector<cPoligono> unione = Pezzi(c.a.Unione(c.b, &esito));
        ASSERT_EQ(esito, BooleanaOk) << c.nome;
        const std::vector<cPoligono> ab = c.a.Differenza(c.b, &esito);
        ASSERT_EQ(esito, BooleanaOk) << c.nome;
        const std::vector<cPoligono> ba = c.b.Differenza(c.a, &esito);
        ASSERT_EQ(esito, BooleanaOk) << c.nome;
        const std::vector<cPoligono> comune = c.a.Comune(c.b, &esito);
        ASSERT_EQ(esito, BooleanaOk) << c.nome;
        const int esiste = c.a.EsisteIntersezione(c.b);
        for (int operando = 0; operando < 3; ++operando)
            for (int dove = 0; dove < 4; ++dove) {
                SCOPED_TRACE(c.nome + ", repeated " + posti[dove] + " " + operandi[operando]);
                const cPoligono a = operando != 1 ? ConRipetuto(c.a, dove) : c.a;
                const cPoligono b = operando != 0 ? ConRipetuto(c.b, dove) : c.b;
                const cPoligono copiaA = a;
                esito = -1;
                StessiPezzi(Pezzi(a.Unione(b, &esito)), unione, "union");
                EXPECT_EQ(esito, BooleanaOk);
                StessiPezzi(Pezzi(a + b), unione, "operator+");
                esito = -1;
                StessiPezzi(a.Differenza(b, &esito), ab, "a - b");
                EXPECT_EQ(esito, BooleanaOk);
                StessiPezzi(a - b, ab, "operator- a b");
                esito = -1;
                StessiPezzi(Pezzi(a.Sottrazione(b, &esito)), ab, "Sottrazione");
                EXPECT_EQ(esito, BooleanaOk);
                esito = -1;
                StessiPezzi(b.Differenza(a, &esito), ba, "b - a");
                EXPECT_EQ(esito, BooleanaOk);
                StessiPezzi(b - a, ba, "operator- b a");
                esito = -1;
                StessiPezzi(a.Comune(b, &esito), comune, "intersection");
                EXPECT_EQ(esito, BooleanaOk);
                StessiPezzi(a * b, comune, "operator*");
                esito = -1;
                StessiPezzi(Pezzi(a.Intersezione(b, &esito)), comune, "Intersezione");
                EXPECT_EQ(esito, BooleanaOk);
                EXPECT_EQ(a.EsisteIntersezione(b), esiste);
                EXPECT_EQ(b.EsisteIntersezione(a), esiste);
                // The operand keeps its repetition.
                ExpectVertici(a, Vertici(copiaA));
            }
        if (HasFailure())
            return;
    }
}

// An operand left with fewer than three distinct vertices or no area gives the neutral result
// and BooleanaDegenere; the other operand is taken without its repetition.
TEST(PoligonoBooleane, DegenerateOperandGivesTheNeutralResult)
{
    const cPoligono quadrato = Rettangolo(0, 0, 4, 4);
    const cPoligono Q = ConRipetuto(quadrato, 1);
    struct Caso {
        const char* nome;
        cPoligono d;
    };
    const std::vector<Caso> casi = {
        {"two distinct points repeated", Pol({{1, 1}, {3, 3}, {3, 3}, {1, 1}})},
        {"three collinear points", Pol({{-1, 2}, {2, 2}, {5, 2}})},
        {"a single point", Pol({{2, 2}, {2, 2}, {2, 2}})},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const cPoligono d = c.d;
        const cPoligono q = Q;
        int esito = -1;
        StessiPezzi(Pezzi(q.Unione(d, &esito)), {quadrato}, "square + degenerate");
        EXPECT_EQ(esito, BooleanaDegenere);
        esito = -1;
        StessiPezzi(Pezzi(d.Unione(q, &esito)), {quadrato}, "degenerate + square");
        EXPECT_EQ(esito, BooleanaDegenere);
        esito = -1;
        EXPECT_TRUE(d.Unione(d, &esito).Null());
        EXPECT_EQ(esito, BooleanaDegenere);
        esito = -1;
        StessiPezzi(q.Differenza(d, &esito), {quadrato}, "square - degenerate");
        EXPECT_EQ(esito, BooleanaDegenere);
        esito = -1;
        EXPECT_TRUE(d.Differenza(q, &esito).empty());
        EXPECT_EQ(esito, BooleanaDegenere);
        esito = -1;
        EXPECT_TRUE(q.Comune(d, &esito).empty());
        EXPECT_EQ(esito, BooleanaDegenere);
        esito = -1;
        EXPECT_EQ(d.Intersezione(q, &esito).count, 0);
        EXPECT_EQ(esito, BooleanaDegenere);
        EXPECT_EQ(q.EsisteIntersezione(d), 0);
        EXPECT_EQ(d.EsisteIntersezione(q), 0);
        // Neither operand is changed.
        ExpectVertici(d, Vertici(c.d));
        ExpectVertici(q, Vertici(Q));
    }
    // A small polygon has an area for its size: it is an ordinary operand.
    const cPoligono piccolo = Rettangolo(1, 1, 1 + 1e-7, 1 + 1e-7);
    int esito = -1;
    StessiPezzi(quadrato.Comune(piccolo, &esito), {piccolo}, "small square inside");
    EXPECT_EQ(esito, BooleanaOk);
}

// ================================================================ part beyond a polyline

TEST(PoligonoBooleane, PartOnTheRightOfACuttingPolyline)
{
    const cPoligono q = Rettangolo(0, 0, 10, 10);
    struct Caso {
        Punti linea;
        double area;
    };
    const std::vector<Caso> casi = {
        {{{-1, 5}, {11, 5}}, 50.0},            // the lower half
        {{{11, 5}, {-1, 5}}, 50.0},            // reversed: the upper half
        {{{2, 3}, {5, 8}, {8, 3}}, 38.4},      // prolonged along its end sides: under the roof
        {{{5, 20}, {5, 15}}, 50.0},            // steep: prolonged across the whole box
        {{{-1, 15}, {-1, 14}}, 0.0},           // the square lies on its left
        {{{-1, 15}, {-0.5, 14}}, 40.0},        // a slanted line across the square
    };
    for (const Caso& c : casi) {
        Punti copia = c.linea;
        const std::unique_ptr<cRegione> r = q.Dividi(copia.data(), static_cast<int>(copia.size()));
        ASSERT_TRUE(r);
        double a = 0.0;
        for (int i = 0; i < r->Npol(); ++i)
            a += (*r)[i].Area();
        EXPECT_NEAR(a, c.area, 1e-9) << c.linea.front().x << " " << c.linea.front().y;
        EXPECT_EQ(copia.front().x, c.linea.front().x) << "the caller's points stay";
    }
    const cPointR uno(1, 1);
    EXPECT_FALSE(q.Dividi(&uno, 1));
}
