#include "regions/U_ScPoligono.h"

#include "tests/polygons/Aiuti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <numbers>
#include <random>
#include <vector>

namespace {

// Pieces convex, counter-clockwise, inside the polygon, and covering its area exactly.
void VerificaScomposizione(const cPoligono& p, const std::vector<cPoligono>& pezzi)
{
    double somma = 0.0;
    for (const cPoligono& q : pezzi) {
        EXPECT_EQ(q.IsConvesso(), 1);
        EXPECT_GT(q.Area(), 0.0);
        for (int k = 0; k < q.NPoint(); ++k)
            EXPECT_EQ(p.Contiene(q[k], 1), 1);
        somma += q.Area();
    }
    EXPECT_NEAR(somma, p.Area(), 1e-9 * p.Area());
}

} // namespace

TEST(ScPoligono, CachedMeasures)
{
    const cScPoligono s(aiuti::Pol(aiuti::kQuadrato10));
    EXPECT_EQ(s.area, 100.0);
    EXPECT_EQ(s.perimetro, 40.0);
    EXPECT_EQ(s.angoliRetti, 1.0);
    EXPECT_NEAR(s.angoloMin, std::numbers::pi / 2.0, 1e-12);
    EXPECT_TRUE(s.baricentro == cPointR(5, 5));
}

TEST(ScPoligono, ConvexPiecesOfHandShapes)
{
    int n = -1;
    EXPECT_TRUE(cScPoligono(aiuti::Pol(aiuti::kQuadrato10)).ScomposizioneConcavo(n, 0).empty());
    EXPECT_EQ(n, 0) << "a convex polygon gives nothing";

    const cPoligono L = aiuti::Pol(aiuti::kL20);
    const std::vector<cPoligono> pezzi = cScPoligono(L).ScomposizioneConcavo(n, 0);
    EXPECT_EQ(n, 2);
    ASSERT_EQ(pezzi.size(), 2u);
    VerificaScomposizione(L, pezzi);

    // A comb of three teeth: three concave vertices.
    const cPoligono pettine = aiuti::Pol({{0, 0}, {10, 0}, {10, 6}, {8, 6}, {8, 2}, {6, 2}, {6, 6},
                                          {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}});
    const std::vector<cPoligono> denti = cScPoligono(pettine).ScomposizioneConcavo(n, 0);
    EXPECT_GE(n, 4);
    VerificaScomposizione(pettine, denti);
}

TEST(ScPoligono, ManyConcaveVertices)
{
    // A five-pointed star: ten vertices, five of them concave.
    std::vector<cPointR> v;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 == 0 ? 10.0 : 3.0;
        const double t = std::numbers::pi / 2.0 + k * std::numbers::pi / 5.0;
        v.emplace_back(r * std::cos(t), r * std::sin(t));
    }
    const cPoligono stella(v.data(), 10);
    int n = 0;
    const std::vector<cPoligono> pezzi = cScPoligono(stella).ScomposizioneConcavo(n, 0);
    ASSERT_GT(n, 0);
    VerificaScomposizione(stella, pezzi);
    // A saw: seven notches along the bottom side.
    std::vector<cPointR> dente;
    for (int k = 0; k < 8; ++k) {
        dente.emplace_back(2.0 * k, 0.0);
        dente.emplace_back(2.0 * k + 1.0, 1.0);
    }
    dente.emplace_back(16.0, 0.0);
    dente.emplace_back(16.0, 5.0);
    dente.emplace_back(0.0, 5.0);
    const cPoligono sega(dente.data(), static_cast<int>(dente.size()));
    for (const int limite : {0, 1}) {
        const std::vector<cPoligono> denti = cScPoligono(sega).ScomposizioneConcavo(n, limite);
        ASSERT_GE(n, 8) << "one piece per notch at least";
        VerificaScomposizione(sega, denti);
    }
}

TEST(ScPoligono, RandomStarShapedPolygons)
{
    std::mt19937 g(4242);
    std::uniform_real_distribution<double> ang(0.0, 2.0 * std::numbers::pi);
    std::uniform_real_distribution<double> rag(0.5, 4.0);
    int provati = 0;
    for (int prova = 0; prova < 600; ++prova) {
        const int nv = 4 + prova % 20;
        std::vector<double> a(static_cast<size_t>(nv));
        for (double& t : a)
            t = ang(g);
        std::sort(a.begin(), a.end());
        std::vector<cPointR> p;
        for (const double t : a) {
            const double r = rag(g);
            p.emplace_back(r * std::cos(t), r * std::sin(t));
        }
        const cPoligono P(p.data(), nv);
        if (P.Check() == 0 || P.IsConvesso())
            continue;
        ++provati;
        int n = 0;
        const std::vector<cPoligono> pezzi = cScPoligono(P).ScomposizioneConcavo(n, 0);
        ASSERT_GT(n, 1) << "polygon " << prova;
        VerificaScomposizione(P, pezzi);
    }
    EXPECT_GT(provati, 400);
}

// ================================================================ split steps towards a size

namespace {

// Distance of x from the outline of q.
double DistanzaContorno(const cPoligono& q, cPointR x)
{
    double d = 1e20;
    for (int k = 0; k < q.NPoint(); ++k) {
        const cPointR a = q[k];
        const cPointR b = q[(k + 1) % q.NPoint()];
        const double L2 = (b - a).Norm2();
        const double t = L2 > 0.0 ? std::clamp(((x - a) * (b - a)) / L2, 0.0, 1.0) : 0.0;
        d = std::min(d, (x - (a + (b - a) * t)).Norm());
    }
    return d;
}

// Every point of a sample strictly inside p lies in exactly one piece (in at least one when the
// outlines count, in at most one when they do not), and the piece areas add up to p's area.
void VerificaCopertura(const cPoligono& p, const std::vector<cPoligono>& pezzi, std::mt19937& g,
                       int campioni)
{
    double somma = 0.0;
    for (const cPoligono& q : pezzi)
        somma += q.Area();
    ASSERT_NEAR(somma, p.Area(), 1e-9 * std::fabs(p.Area()) + 1e-12);
    const cPointR a = p.Pmin();
    const cPointR b = p.Pmax();
    std::uniform_real_distribution<double> ux(a.x, b.x);
    std::uniform_real_distribution<double> uy(a.y, b.y);
    for (int s = 0; s < campioni; ++s) {
        const cPointR x(ux(g), uy(g));
        // The point tests of concave outlines work at 1/1000: points that close to an outline
        // are left out.
        bool vicino = DistanzaContorno(p, x) < 2e-3;
        for (const cPoligono& q : pezzi)
            vicino = vicino || DistanzaContorno(q, x) < 2e-3;
        if (vicino || !p.Contiene(x, 0))
            continue;
        int conBordo = 0;
        int senzaBordo = 0;
        for (const cPoligono& q : pezzi) {
            conBordo += q.Contiene(x, 1);
            senzaBordo += q.Contiene(x, 0);
        }
        ASSERT_GE(conBordo, 1) << "a hole at " << x.x << " " << x.y;
        ASSERT_LE(senzaBordo, 1) << "an overlap at " << x.x << " " << x.y;
    }
}

std::vector<cPoligono> Pieni(std::initializer_list<const cPoligono*> l)
{
    std::vector<cPoligono> r;
    for (const cPoligono* p : l)
        if (!p->Null())
            r.push_back(*p);
    return r;
}

// Convex pieces of at most four vertices: convex decomposition, then the class's chords.
void Riduci(const cPoligono& p, std::vector<cPoligono>& out, int& ripieghi, int profondita)
{
    ASSERT_LT(profondita, 100);
    if (p.IsConvesso()) {
        if (p.NPoint() <= 4) {
            out.push_back(p);
            return;
        }
        const cScPoligono s(p);
        const TPoint c = s.CercaCorda();
        ASSERT_GE(c.x, 0) << "a convex polygon always has a chord";
        if (s.CercaCordaAmmessa().x < 0)
            ++ripieghi;
        cPoligono a;
        cPoligono b;
        s.InserisciRettaSuddivisione(c.x, c.y, &a, &b);
        Riduci(a, out, ripieghi, profondita + 1);
        Riduci(b, out, ripieghi, profondita + 1);
        return;
    }
    int n = 0;
    const std::vector<cPoligono> pezzi = cScPoligono(p).ScomposizioneConcavo(n, 0);
    ASSERT_GT(n, 1);
    for (const cPoligono& q : pezzi)
        Riduci(q, out, ripieghi, profondita + 1);
}

cPoligono Rettangolo(double w, double h)
{
    return aiuti::Pol({{0, 0}, {w, 0}, {w, h}, {0, h}});
}

} // namespace

TEST(ScPoligono, RealCorners)
{
    cPoligono suddiviso = Rettangolo(20, 10);
    suddiviso.DividiLati(1.0);
    struct Caso {
        const char* nome;
        cPoligono p;
        int atteso;
    };
    const Caso casi[] = {
        {"triangle", aiuti::Pol({{0, 0}, {10, 0}, {5, 1}}), 3},
        {"thin triangle", aiuti::Pol({{0, 0}, {10, 0}, {10, 0.01}}), 3},
        {"square", Rettangolo(10, 10), 4},
        {"subdivided rectangle", suddiviso, 4},
        {"quadrilateral with a 30 degree angle", aiuti::Pol({{0, 0}, {10, 0}, {12.05, 5.64}, {10.39, 6}}), 0},
        {"triangle with a vertex on a side", aiuti::Pol({{0, 0}, {5, 0.2}, {10, 0}, {5, 8}}), 3},
        {"rectangle with a real side below 0.1", Rettangolo(10, 0.05), -4},
        {"regular pentagon", cPoligono(5, 4.0, 0.0), 5},
        {"L shape", aiuti::Pol(aiuti::kL20), 6},
    };
    for (const Caso& c : casi) {
        const cScPoligono s(c.p);
        std::vector<int> angoli;
        EXPECT_EQ(s.DefineLati(angoli), c.atteso) << c.nome;
        EXPECT_EQ(s.IsPoligonoSemplice(nullptr, nullptr), c.atteso) << c.nome;
    }
    // The corner polygon of a subdivided rectangle is the rectangle itself.
    double a = 0;
    double p = 0;
    EXPECT_EQ(cScPoligono(suddiviso).IsPoligonoSemplice(&a, &p), 4);
    EXPECT_NEAR(a, 200, 1e-9);
    EXPECT_NEAR(p, 60, 1e-9);
}

TEST(ScPoligono, WeightsAndAngleDeviation)
{
    double c[7];
    GetParms(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    for (double v : c)
        EXPECT_EQ(v, 1.0);
    SetParms(1, 2, 3, 4, 5, 6, 7);
    GetParms(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(c[k], k + 1.0);
    SetParms(1, 1, 1, 1, 1, 1, 1);
    const double pi = std::numbers::pi;
    struct Caso {
        double x, atteso;
    };
    for (const Caso& k : {Caso{pi / 2, 0}, Caso{pi, 0}, Caso{0, 1}, Caso{3 * pi / 4, 0.25},
                          Caso{pi / 4, 0.5}, Caso{3 * pi / 2, 0.5}})
        EXPECT_NEAR(vangle(k.x), k.atteso, 1e-15) << k.x;
}

TEST(ScPoligono, OutlinePaths)
{
    const cScPoligono s(Rettangolo(10, 10));
    EXPECT_EQ(s.LengthTratto(0, 0), 0.0);
    EXPECT_EQ(s.LengthTratto(0, 2), 20.0);
    EXPECT_EQ(s.LengthTratto(3, 1), 20.0);
    EXPECT_TRUE(s.PuntoTratto(1, 3, 0.0) == cPointR(10, 0));
    EXPECT_TRUE(s.PuntoTratto(2, 2, 0.5) == cPointR(10, 10));
    EXPECT_TRUE(s.PuntoTratto(1, 3, 1.0) == cPointR(0, 10));
    EXPECT_TRUE(s.PuntoTratto(0, 2, 0.5) == cPointR(10, 0));
    EXPECT_TRUE(s.PuntoTratto(3, 1, 0.75) == cPointR(5, 0));
    EXPECT_NEAR((s.PuntoTratto(3, 0, 0.3) - cPointR(0, 7)).Norm(), 0.0, 1e-12);
}

TEST(ScPoligono, AssignmentAndSizeConstructor)
{
    cScPoligono s(2.5);
    EXPECT_EQ(s.dimensione, 2.5);
    EXPECT_EQ(s.NPoint(), 0);
    s = aiuti::Pol(aiuti::kL20);
    EXPECT_EQ(s.area, 300.0);
    EXPECT_EQ(s.perimetro, 80.0);
    EXPECT_EQ(s.angoliRetti, 1.0);
    EXPECT_NEAR(s.angoloMax, 1.5 * std::numbers::pi, 1e-12);
    EXPECT_EQ(s.dimensione, 2.5);
}

TEST(ScPoligono, TriangleIntoThreeQuadrilaterals)
{
    std::mt19937 g(7);
    for (const double dim : {1e9, 1.0}) {
        const cPoligono T = aiuti::Pol({{0, 0}, {8, 0}, {3, 5}});
        cScPoligono s(T);
        cPoligono a, b, c;
        EXPECT_EQ(s.Scomponi(dim, &a, &b, &c), 1);
        const std::vector<cPoligono> pezzi = Pieni({&a, &b, &c});
        ASSERT_EQ(pezzi.size(), 3u) << dim;
        VerificaCopertura(T, pezzi, g, 400);
        for (const cPoligono& q : pezzi) {
            EXPECT_TRUE(q.IsConvesso());
            EXPECT_EQ(q.NPoint() % 2, 0) << "even vertex counts for a quadrilateral mesh";
            if (dim > 1e6) {
                EXPECT_EQ(q.NPoint(), 4);
            }
        }
        // Every piece has the centroid as a vertex.
        for (const cPoligono& q : pezzi)
            EXPECT_GE(q.PuntoEsiste(cPointR(11.0 / 3, 5.0 / 3), nullptr), 0);
    }
    // A triangle of no size does not leave the longest side undefined.
    cScPoligono nullo(aiuti::Pol({{1, 1}, {1, 1}, {1, 1}}));
    cPoligono a, b, c;
    EXPECT_EQ(nullo.ScomponiTriangolo(&a, &b, &c), 1);
}

TEST(ScPoligono, QuadrilateralSplit)
{
    std::mt19937 g(11);
    struct Caso {
        const char* nome;
        cPoligono p;
    };
    cPoligono rombo = aiuti::Pol({{0, 0}, {10, 0}, {14, 6}, {4, 6}});
    const Caso casi[] = {
        {"trapezium", aiuti::Pol({{0, 0}, {12, 0}, {9, 6}, {2, 6}})},
        {"kite-like quadrilateral", aiuti::Pol({{0, 0}, {10, 1}, {11, 9}, {-1, 7}})},
        {"rectangle", Rettangolo(10, 6)},
        {"square", Rettangolo(5, 5)},
        {"parallelogram", rombo},
    };
    for (const Caso& c : casi) {
        cScPoligono s(c.p);
        std::vector<int> angoli;
        ASSERT_EQ(s.DefineLati(angoli), 4) << c.nome;
        cPoligono a, b, t;
        EXPECT_EQ(s.Scomponi(1e9, &a, &b, &t), 1);
        EXPECT_TRUE(t.Null()) << c.nome;
        ASSERT_FALSE(a.Null()) << c.nome;
        ASSERT_FALSE(b.Null()) << c.nome;
        EXPECT_GT(a.Area(), 1e-6) << c.nome;
        EXPECT_GT(b.Area(), 1e-6) << c.nome;
        VerificaCopertura(c.p, {a, b}, g, 400);
    }
    // Both pairs of opposite sides equal: side 0 is taken and the rectangle is halved.
    cScPoligono r(Rettangolo(10, 6));
    cPoligono a, b, t;
    r.Scomponi(1e9, &a, &b, &t);
    EXPECT_NEAR(a.Area(), 30.0, 1e-9);
    EXPECT_NEAR(b.Area(), 30.0, 1e-9);
    // A trapezium loses a corner triangle at the end of its longer side with the smaller angle.
    cScPoligono tr(aiuti::Pol({{0, 0}, {12, 0}, {9, 6}, {3, 6}}));
    cPoligono c1, c2, c3;
    tr.Scomponi(1e9, &c1, &c2, &c3);
    EXPECT_GE(c1.PuntoEsiste(cPointR(0, 0), nullptr), 0);
    EXPECT_LT(c1.Area(), c2.Area());
}

TEST(ScPoligono, GeneralSplitByChord)
{
    std::mt19937 g(5);
    const cPoligono esagono(6, 4.0, 0.0);
    cScPoligono s(esagono);
    const TPoint corda = s.CercaCorda();
    ASSERT_GE(corda.x, 0);
    for (const double dim : {1e9, 0.7, 1.9}) {
        cScPoligono t(esagono);
        cPoligono a, b, c;
        t.Scomponi(dim, &a, &b, &c);
        ASSERT_FALSE(a.Null());
        ASSERT_FALSE(b.Null());
        EXPECT_TRUE(c.Null());
        EXPECT_EQ(a.NPoint() % 2, 0) << "the first piece has an even vertex count";
        VerificaCopertura(esagono, {a, b}, g, 400);
        // The pieces meet along the chord between the vertices the search chose.
        EXPECT_GE(a.PuntoEsiste(esagono[corda.x], nullptr), 0);
        EXPECT_GE(a.PuntoEsiste(esagono[corda.y], nullptr), 0);
    }
    // An L shape: six corners, split along a chord from its concave vertex.
    cScPoligono L(aiuti::Pol(aiuti::kL20));
    cPoligono a, b, c;
    L.Scomponi(5.0, &a, &b, &c);
    ASSERT_FALSE(a.Null());
    VerificaCopertura(aiuti::Pol(aiuti::kL20), {a, b}, g, 400);
}

TEST(ScPoligono, FallbackChordWhenNoneIsAdmissible)
{
    std::mt19937 g(9);
    struct Caso {
        const char* nome;
        std::vector<cPointR> punti;
        TPoint corda; // the fallback chord
    };
    const std::vector<Caso> casi = {
        // Its only chord with a wide end angle leaves less than 30 degrees at the tip; the
        // fallback cuts from the concave vertex, the only chord inside.
        {"dart", {{0, 0}, {10, 5}, {0, 10}, {3, 5}}, TPoint(1, 3)},
        // Convex, five real corners, every chord leaves less than 30 degrees at an end.
        {"flat pentagon", {{0, 0}, {10, 0}, {11, 1}, {5, 4}, {-1, 1}}, TPoint(-1, -1)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const cPoligono P = aiuti::Pol(c.punti);
        cScPoligono s(P);
        ASSERT_EQ(s.CercaCordaAmmessa().x, -1);
        const TPoint r = s.CordaRipiego();
        ASSERT_GE(r.x, 0);
        if (c.corda.x >= 0) {
            EXPECT_EQ(r.x, c.corda.x);
            EXPECT_EQ(r.y, c.corda.y);
        }
        EXPECT_EQ(s.CercaCorda().x, r.x);
        EXPECT_EQ(s.CercaCorda().y, r.y);
        cPoligono a, b, t;
        EXPECT_EQ(s.Scomponi(1.0, &a, &b, &t), 1);
        ASSERT_FALSE(a.Null());
        ASSERT_FALSE(b.Null());
        EXPECT_TRUE(t.Null());
        VerificaCopertura(P, {a, b}, g, 400);
    }
    // A chord along collinear vertices or outside a notch never serves as the fallback.
    const cPoligono U = aiuti::Pol({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3},
                                    {3, 3}, {3, 10}, {0, 10}});
    const TPoint u = cScPoligono(U).CordaRipiego();
    ASSERT_GE(u.x, 0);
    EXPECT_FALSE(u.x == 0 && u.y == 2);
    EXPECT_FALSE(u.x == 4 && u.y == 7);
}

TEST(ScPoligono, FeetOfConcaveVertices)
{
    cScPoligono s(aiuti::Pol(aiuti::kL20));
    s.ProiettaConcavita(5.0);
    EXPECT_EQ(s.dimensione, 5.0);
    ASSERT_EQ(s.NPoint(), 8);
    EXPECT_GE(s.PuntoEsiste(cPointR(10, 0), nullptr), 0);
    EXPECT_GE(s.PuntoEsiste(cPointR(0, 10), nullptr), 0);
    // A larger size keeps every foot away: 0.6 size exceeds the room on every side.
    cScPoligono t(aiuti::Pol(aiuti::kL20));
    t.ProiettaConcavita(20.0);
    EXPECT_EQ(t.NPoint(), 6);
}

TEST(ScPoligono, RandomSimplePolygonsSplitIntoConvexTrianglesAndQuadrilaterals)
{
    std::mt19937 g(20261212);
    std::uniform_real_distribution<double> ang(0.0, 2.0 * std::numbers::pi);
    std::uniform_real_distribution<double> rag(0.3, 5.0);
    int ripieghi = 0;
    int pezziTotali = 0;
    for (int prova = 0; prova < 2000; ++prova) {
        const int nv = 3 + prova % 38;
        std::vector<double> a(static_cast<size_t>(nv));
        for (double& t : a)
            t = ang(g);
        std::sort(a.begin(), a.end());
        std::vector<cPointR> v;
        for (const double t : a) {
            const double r = rag(g);
            v.emplace_back(r * std::cos(t), r * std::sin(t));
        }
        const cPoligono P(v.data(), nv);
        if (P.Check() == 0 || P.Area() < 1e-3)
            continue;
        // One split step at a size of about a tenth of the polygon.
        {
            cScPoligono s(P);
            cPoligono p1, p2, p3;
            s.Scomponi(0.1 * P.Dim().Norm(), &p1, &p2, &p3);
            const std::vector<cPoligono> passo = Pieni({&p1, &p2, &p3});
            if (!passo.empty()) {
                SCOPED_TRACE(prova);
                VerificaCopertura(P, passo, g, 30);
            }
        }
        std::vector<cPoligono> pezzi;
        Riduci(P, pezzi, ripieghi, 0);
        for (const cPoligono& q : pezzi) {
            ASSERT_TRUE(q.IsConvesso()) << prova;
            ASSERT_LE(q.NPoint(), 4) << prova;
            ASSERT_GE(q.NPoint(), 3) << prova;
            ASSERT_GT(q.Area(), 0.0) << prova;
        }
        pezziTotali += static_cast<int>(pezzi.size());
        SCOPED_TRACE(prova);
        VerificaCopertura(P, pezzi, g, 60);
        if (HasFatalFailure())
            return;
    }
    RecordProperty("pieces", pezziTotali);
    RecordProperty("fallbacks", ripieghi);
}

TEST(ScPoligono, IndexedChordSearchChoosesThePlainSearchsChord)
{
    std::mt19937 g(41);
    std::uniform_real_distribution<double> ang(0.0, 2.0 * std::numbers::pi);
    std::uniform_real_distribution<double> rag(0.3, 5.0);
    std::uniform_real_distribution<double> peso(0.0, 3.0);
    double c[7];
    GetParms(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    std::vector<cPoligono> poligoni;
    // Random star-shaped polygons, far from the origin too.
    for (int prova = 0; prova < 300; ++prova) {
        const int nv = 8 + prova % 50;
        std::vector<double> a(static_cast<size_t>(nv));
        for (double& t : a)
            t = ang(g);
        std::sort(a.begin(), a.end());
        const cPointR o = prova % 3 == 0 ? cPointR(1e5, -3e4) : cPointR();
        std::vector<cPointR> v;
        for (const double t : a) {
            const double r = rag(g);
            v.emplace_back(o.x + r * std::cos(t), o.y + r * std::sin(t));
        }
        poligoni.emplace_back(v.data(), nv);
    }
    // Regular and wavy outlines: many pairs with equal scores, rectangles with right angles.
    poligoni.emplace_back(12, 3.0, 0.0);
    poligoni.emplace_back(40, 1.0, 0.3);
    for (const int nv : {60, 125}) {
        std::vector<cPointR> v;
        for (int k = 0; k < nv; ++k) {
            const double t = 2.0 * std::numbers::pi * k / nv;
            const double r = 100.0 + 8.0 * std::sin(5.0 * t);
            v.emplace_back(r * std::cos(t), r * std::sin(t));
        }
        poligoni.emplace_back(v.data(), nv);
    }
    {
        cPoligono r = Rettangolo(30, 10);
        r.DividiLati(2.5, 0, 0);
        poligoni.push_back(r);
    }
    // Sectors of rings with divided sides: four corners each, but arcs that turn too far for
    // the four-corner side test in most pieces (and not in the narrow ones).
    for (const double apertura : {0.6, 1.4, 3.0, 5.0}) {
        std::vector<cPointR> v;
        for (const double r : {10.0, 6.0})
            for (int k = 0; k <= 15; ++k) {
                const double t = 0.2 + apertura * (r > 8.0 ? k : 15 - k) / 15.0;
                v.emplace_back(r * std::cos(t), r * std::sin(t));
            }
        cPoligono settore(v.data(), static_cast<int>(v.size()));
        settore.DividiLati(0.7, 0, 0);
        poligoni.push_back(settore);
    }
    int scelte = 0;
    for (size_t k = 0; k < poligoni.size(); ++k) {
        SCOPED_TRACE(k);
        // Every fourth polygon with other weights, one of them negative now and then.
        if (k % 4 == 1)
            SetParms(peso(g), peso(g), peso(g), peso(g), peso(g), peso(g), peso(g));
        else if (k % 20 == 3)
            SetParms(1, 1, 1, 1, -1, 1, 1);
        else
            SetParms(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
        const cScPoligono s(poligoni[k]);
        const TPoint piana = s.CercaCordaAmmessa();
        const TPoint indicizzata = s.CercaCordaIndicizzata();
        EXPECT_EQ(indicizzata.x, piana.x);
        EXPECT_EQ(indicizzata.y, piana.y);
        if (piana.x >= 0)
            ++scelte;
    }
    SetParms(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    // Most of the polygons have an admissible chord: the comparison is not between two -1s.
    EXPECT_GT(scelte, static_cast<int>(poligoni.size()) / 2);
}

namespace {

bool Incrociano(cPointR a, cPointR b, cPointR c, cPointR d)
{
    const auto o = [](cPointR p, cPointR q, cPointR r) { return (q - p) ^ (r - p); };
    return ((o(a, b, c) > 0) != (o(a, b, d) > 0)) && ((o(c, d, a) > 0) != (o(c, d, b) > 0));
}

// A random simple polygon of n vertices: random points joined in a random order, crossings
// undone by reversing the run between them; with quasi, extra vertices nearly on the sides and
// a few very short sides.
cPoligono PoligonoSemplice(std::mt19937& g, int n, bool quasi)
{
    std::uniform_real_distribution<double> u(0.0, 10.0);
    std::vector<cPointR> v;
    for (int k = 0; k < n; ++k)
        v.emplace_back(u(g), u(g));
    for (bool cambiato = true; cambiato;) {
        cambiato = false;
        for (int i = 0; i < n && !cambiato; ++i)
            for (int j = i + 2; j < n && !cambiato; ++j) {
                if (i == 0 && j == n - 1)
                    continue;
                if (Incrociano(v[i], v[i + 1], v[j], v[(j + 1) % n])) {
                    std::reverse(v.begin() + i + 1, v.begin() + j + 1);
                    cambiato = true;
                }
            }
    }
    if (quasi) {
        std::vector<cPointR> w;
        std::uniform_real_distribution<double> t(0.1, 0.9);
        for (int k = 0; k < n; ++k) {
            const cPointR a = v[k];
            const cPointR b = v[(k + 1) % n];
            w.push_back(a);
            const cPointR d = b - a;
            const cPointR normale(-d.y, d.x);
            if (k % 3 == 0)
                w.push_back(a + d * t(g) + normale * 1e-7);   // nearly straight
            else if (k % 6 == 2)
                w.push_back(a + d * 1e-4);   // a very short side
        }
        v = w;
    }
    cPoligono p(v.data(), static_cast<int>(v.size()));
    if (p.Area() < 0.0)
        p.OrarioToAntiorario();
    return p;
}

constexpr double kUnGrado = std::numbers::pi / 180.0;

// The smallest interior angle of q.
double AngoloMinimo(const cPoligono& q)
{
    double m = 10.0;
    for (int k = 0; k < q.NPoint(); ++k)
        m = std::min(m, q.Angolo(k));
    return m;
}

// The split loop run to its end on P: a piece that `finito` accepts is kept, any other is split
// towards size dim. A piece the splitter leaves whole is handed to `intero` and kept; after a
// split the splitter is handed to `diviso`. Fails after maxPassi splits.
template <class Finito, class Intero, class Diviso>
void SpezzaFinoInFondo(const cPoligono& P, double dim, int maxPassi, Finito finito, Intero intero,
                       Diviso diviso, std::vector<cPoligono>& finali)
{
    std::vector<cPoligono> pila{P};
    int passi = 0;
    while (!pila.empty()) {
        cPoligono q = std::move(pila.back());
        pila.pop_back();
        cScPoligono s(q);
        if (finito(s)) {
            finali.push_back(std::move(q));
            continue;
        }
        ASSERT_LT(++passi, maxPassi);
        cPoligono a, b, c;
        s.Scomponi(dim, &a, &b, &c);
        if (a.Null() || b.Null()) {
            intero(s, a.Null() && b.Null() && c.Null());
            if (::testing::Test::HasFatalFailure())
                return;
            finali.push_back(std::move(q));
            continue;
        }
        diviso(s);
        for (cPoligono* r : {&a, &b, &c})
            if (!r->Null())
                pila.push_back(std::move(*r));
    }
}

} // namespace

TEST(ScPoligono, RandomSimplePolygonsSplitStepByStep)
{
    // Each piece of more than four vertices is split again until none is left: the pieces cover
    // the polygon exactly, none is flat or closes an angle to nothing, and every split finds a
    // way to go on, unless its only chords run along a side.
    std::mt19937 g(53);
    int corde = 0;
    int ripieghi = 0;
    int interi = 0;
    int pezziTotali = 0;
    for (int prova = 0; prova < 60; ++prova) {
        const int n = 20 + prova % 41;
        const cPoligono P = PoligonoSemplice(g, n, prova % 2 == 1);
        SCOPED_TRACE("polygon " + std::to_string(prova) + " of " + std::to_string(P.NPoint()) + " vertices");
        ASSERT_GT(P.Area(), 0.0);
        for (int i = 0; i < P.NPoint(); ++i)
            for (int j = i + 2; j < P.NPoint(); ++j)
                if (!(i == 0 && j == P.NPoint() - 1)) {
                    ASSERT_FALSE(Incrociano(P[i], P[i + 1], P[j], P[(j + 1) % P.NPoint()])) << i << " " << j;
                }
        std::vector<cPoligono> finali;
        const auto finito = [](const cScPoligono& s) { return s.NPoint() <= 4; };
        const auto intero = [&](const cScPoligono& s, bool nulli) {
            // Left whole only when every chord would cut a strip off along a side.
            ASSERT_TRUE(nulli);
            ASSERT_LT(s.CercaCordaAmmessa().x, 0) << "a piece of " << s.NPoint() << " vertices";
            const TPoint r = s.CordaRipiego();
            if (r.x >= 0) {
                ASSERT_LT(s.AperturaCorda(r.x, r.y, s.Angolo(r.x), s.Angolo(r.y)),
                          std::min(kUnGrado, AngoloMinimo(s)));
            }
            ++interi;
        };
        const auto diviso = [&](const cScPoligono& s) {
            corde += s.ultimaDivisione == cScPoligono::Divisione::Corda;
            ripieghi += s.ultimaDivisione == cScPoligono::Divisione::CordaRipiego;
        };
        ASSERT_NO_FATAL_FAILURE(SpezzaFinoInFondo(P, 100.0, 10 * P.NPoint(), finito, intero, diviso, finali));
        double somma = 0.0;
        for (const cPoligono& q : finali) {
            EXPECT_GE(q.NPoint(), 3);
            EXPECT_GT(q.Area(), 0.0);
            EXPECT_GT(AngoloMinimo(q), 1e-9);
            somma += q.Area();
        }
        EXPECT_NEAR(somma, P.Area(), 1e-12 * P.Area());
        VerificaCopertura(P, finali, g, 200);
        pezziTotali += static_cast<int>(finali.size());
    }
    // Both the score's chords and the fallback ones were used.
    EXPECT_GT(corde, 0);
    EXPECT_GT(ripieghi, 0);
    RecordProperty("pieces", pezziTotali);
    RecordProperty("chords", corde);
    RecordProperty("fallbacks", ripieghi);
    RecordProperty("left whole", interi);
}

TEST(ScPoligono, FallbackChordAlongASide)
{
    // A thin triangle A, B, C (its corner at C within 40 degrees of straight: two real corners)
    // with a point M on its long side C-A. The only chord, B-M, leaves at B the angle between
    // B-A and B-M: under a degree it cuts a strip off along B-A, and is refused unless the
    // triangle already has a corner as sharp.
    struct Caso {
        const char* nome;
        cPointR C;
        double t;       // M = C + t (A - C)
        bool taglia;
    };
    const std::vector<Caso> casi = {
        {"chord 0.78 degrees off the side, sharpest corner 0.95", {9, 0.15}, 0.5, false},
        {"chord 3.1 degrees off the side", {9, 0.6}, 0.5, true},
        {"chord 0.82 degrees off the side, sharpest corner 0.32", {9, 0.05}, 0.2, true},
    };
    std::mt19937 g(3);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const cPointR A(0, 0);
        const cPointR B(10, 0);
        const cPointR M = c.C + (A - c.C) * c.t;
        const cPoligono P = aiuti::Pol({A, B, c.C, M});
        cScPoligono s(P);
        std::vector<int> angoli;
        ASSERT_EQ(s.DefineLati(angoli), 2);
        ASSERT_LT(s.CercaCordaAmmessa().x, 0);
        const TPoint r = s.CordaRipiego();
        ASSERT_EQ(r.x, 1);
        ASSERT_EQ(r.y, 3);
        cPoligono a, b, t;
        EXPECT_EQ(s.Scomponi(100.0, &a, &b, &t), 1);
        EXPECT_TRUE(t.Null());
        if (c.taglia) {
            EXPECT_EQ(s.ultimaDivisione, cScPoligono::Divisione::CordaRipiego);
            ASSERT_FALSE(a.Null() || b.Null());
            VerificaCopertura(P, {a, b}, g, 200);
        } else {
            EXPECT_EQ(s.ultimaDivisione, cScPoligono::Divisione::Nessuna);
            EXPECT_TRUE(a.Null() && b.Null()) << "the triangle stays whole";
        }
    }
}

TEST(ScPoligono, SmallRandomPolygonsSplitToTheEndWithoutNeedles)
{
    // Polygons of 5 to 14 vertices split towards a size of an eighth, a sixteenth and a
    // thirty-second of their perimeter, each piece again until it has 3 or 4 real corners with
    // sound sides, or the splitter leaves it whole. A fallback chord along a side used to cut
    // thinner and thinner strips, down to flat triangles.
    constexpr double kAngoloAgo = 0.01 * std::numbers::pi / 180.0;
    std::mt19937 g(59);
    struct Frazione {
        double parti = 0.0;
        int aghi = 0;       // polygons with a piece of no area or a corner sharper than the polygon's, under 0.01 degrees
        int scoperti = 0;   // polygons whose pieces do not cover them exactly
        int pezzi = 0;
        int massimo = 0;    // most pieces of one polygon
        double scarto = 0.0; // largest relative difference of the pieces' area from the polygon's
        std::string primo;  // the first polygon found wrong
    };
    std::vector<Frazione> frazioni;
    for (const double parti : {8.0, 16.0, 32.0}) {
        frazioni.emplace_back();
        frazioni.back().parti = parti;
    }
    for (int prova = 0; prova < 200; ++prova) {
        const cPoligono P = PoligonoSemplice(g, 5 + prova % 10, false);
        ASSERT_GT(P.Area(), 0.0);
        const cScPoligono intero(P);
        const double angoloP = AngoloMinimo(P);
        for (Frazione& f : frazioni) {
            const double dim = P.Perimetro() / f.parti;
            const std::string nome = "polygon " + std::to_string(prova) + " at 1/" + std::to_string(static_cast<int>(f.parti));
            std::vector<cPoligono> finali;
            const auto finito = [](const cScPoligono& s) {
                const int k = s.IsPoligonoSemplice(nullptr, nullptr);
                return k == 3 || k == 4;
            };
            {
                SCOPED_TRACE(nome);
                ASSERT_NO_FATAL_FAILURE(SpezzaFinoInFondo(
                    P, dim, 20000, finito, [](const cScPoligono&, bool) {}, [](const cScPoligono&) {}, finali));
            }
            bool ago = false;
            bool scoperto = false;
            double somma = 0.0;
            for (const cPoligono& q : finali) {
                const double am = AngoloMinimo(q);
                ago = ago || q.Area() < 1e-9 * P.Area() || (am < kAngoloAgo && am < angoloP);
                scoperto = scoperto || !intero.PezzoInterno(q);
                somma += q.Area();
            }
            f.scarto = std::max(f.scarto, std::fabs(somma - P.Area()) / P.Area());
            scoperto = scoperto || std::fabs(somma - P.Area()) > 1e-12 * P.Area();
            if ((ago || scoperto) && f.primo.empty())
                f.primo = nome;
            f.aghi += ago;
            f.scoperti += scoperto;
            f.pezzi += static_cast<int>(finali.size());
            f.massimo = std::max(f.massimo, static_cast<int>(finali.size()));
            if (!scoperto) {
                SCOPED_TRACE(nome);
                VerificaCopertura(P, finali, g, 40);
            }
        }
    }
    for (const Frazione& f : frazioni) {
        const std::string parti = "1/" + std::to_string(static_cast<int>(f.parti));
        EXPECT_EQ(f.aghi, 0) << parti << ", first: " << f.primo;
        EXPECT_EQ(f.scoperti, 0) << parti << ", first: " << f.primo;
        RecordProperty("pieces at " + parti, f.pezzi);
        RecordProperty("most pieces at " + parti, f.massimo);
        char scarto[32];
        std::snprintf(scarto, sizeof scarto, "%.2g", f.scarto);
        RecordProperty("largest cover error at " + parti, scarto);
    }
}

TEST(ScPoligono, ThreeCornersAndAReflexVertexSplitInside)
{
    // Thin triangles with a vertex pushed inwards on one side, less than 40 degrees off straight:
    // three real corners. The centroid or a cut through it can leave such a piece; the pieces of a
    // split step always lie inside it and cover it.
    std::mt19937 g(129);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    int fuori = 0;
    int casi = 0;
    for (int prova = 0; prova < 200; ++prova) {
        const cPointR A(0, 0);
        const cPointR B(10.0 + 10.0 * u(g), 0.0);
        const cPointR C(B.x * (0.2 + 0.6 * u(g)), 0.5 + 2.0 * u(g));
        // The dent reaches about as far as the triangle's centroid G0.
        const cPointR G0 = (A + B + C) / 3.0;
        const cPointR d = (C - B) / (C - B).Norm();
        const cPointR M = B + d * ((G0 - B) * d);
        const cPointR R = M + (G0 - M) * (0.6 + 0.8 * u(g));
        const cPoligono P = aiuti::Pol({A, B, R, C});
        cScPoligono s(P);
        std::vector<int> angoli;
        if (s.Angolo(2) > std::numbers::pi * (1.0 + 40.0 / 180.0) || s.DefineLati(angoli) != 3)
            continue;
        SCOPED_TRACE(prova);
        ++casi;
        cScPoligono t(P);
        cPoligono t1, t2, t3;
        t.ScomponiTriangolo(&t1, &t2, &t3);
        fuori += s.Ricopre({&t1, &t2, &t3}) ? 0 : 1;
        cPoligono a, b, c;
        s.Scomponi(1.0, &a, &b, &c);
        EXPECT_EQ(cScPoligono(P).Ricopre({&a, &b, &c}), 1);
        double somma = 0.0;
        for (const cPoligono* q : {&a, &b, &c})
            if (!q->Null()) {
                EXPECT_GT(AngoloMinimo(*q), 1e-9);
                somma += q->Area();
            }
        EXPECT_NEAR(somma, P.Area(), 1e-12 * P.Area());
        VerificaCopertura(P, Pieni({&a, &b, &c}), g, 100);
    }
    // The fixture does reach the triangle split's fault.
    EXPECT_GT(fuori, 0);
    RecordProperty("cases", casi);
    RecordProperty("outside", fuori);
}
