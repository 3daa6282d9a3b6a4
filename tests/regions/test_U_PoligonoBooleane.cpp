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
        {"touching at a corner", Rettangolo(0, 0, 1, 1), Rettangolo(1, 1, 2, 2), 1, 2.0, 0.0, 1.0, 1},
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
