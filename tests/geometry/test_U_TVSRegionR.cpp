#include "geometry/U_TVSRegionR.h"

#include "geometry/U_Vettori.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

const std::vector<cPointR> kQuadrato = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const std::vector<cPointR> kElle = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
// A U: the horizontal chord through its arms crosses the outline four times.
const std::vector<cPointR> kU = {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

std::vector<cPointR> Invertito(std::vector<cPointR> p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

std::vector<cPointR> Traslato(std::vector<cPointR> p, cPointR d)
{
    for (cPointR& q : p)
        q += d;
    return p;
}

// Regular polygon of n vertices on a circle of radius r about c, vertex 0 at angle 0.
std::vector<cPointR> Regolare(int n, cPointR c, double r, bool antiorario)
{
    std::vector<cPointR> p;
    for (int i = 0; i < n; ++i) {
        const double t = 2.0 * std::numbers::pi * i / n * (antiorario ? 1.0 : -1.0);
        p.push_back(c + cPointR(std::cos(t), std::sin(t)) * r);
    }
    return p;
}

enum Atteso { Dentro, Fuori, Bordo };

struct Punto {
    cPointR P;
    Atteso atteso;
};

// Every point tested with both border values; a point on the outline takes the border value.
void Verifica(const TVSRegionR& r, const std::vector<Punto>& punti, const char* nome)
{
    for (const Punto& p : punti) {
        for (int border : {0, 1}) {
            int on = -1;
            const bool got = r.Contiene(p.P, border, &on);
            const bool want = p.atteso == Dentro || (p.atteso == Bordo && border != 0);
            EXPECT_EQ(got, want) << nome << " (" << p.P.x << ", " << p.P.y << ") border " << border;
            EXPECT_EQ(on, p.atteso == Bordo ? 1 : 0) << nome << " (" << p.P.x << ", " << p.P.y << ")";
        }
    }
}

TEST(Regione, UnitSquareBothOrientations)
{
    const std::vector<Punto> punti = {
        {{0.5, 0.5}, Dentro},
        {{1, 0.5}, Bordo},
        {{0, 0}, Bordo},
        {{0.5, 1}, Bordo},
        {{1.0004, 0.5}, Fuori},    // passes the box at 1/1000, outside all the same
        {{0.5, -0.0004}, Fuori},
        {{1.5, 0.5}, Fuori},
        {{0.9999, 0.9999}, Dentro},
    };
    const TVSRegionR antiorario(kQuadrato.data(), 4);
    EXPECT_EQ(antiorario.convessa, 1);
    EXPECT_EQ(antiorario.xmax, 1.0);
    EXPECT_EQ(antiorario.ymin, 0.0);
    Verifica(antiorario, punti, "counter-clockwise");

    const std::vector<cPointR> orario = Invertito(kQuadrato);
    const TVSRegionR r(orario.data(), 4);
    EXPECT_EQ(r.convessa, 0);
    Verifica(r, punti, "clockwise");
}

TEST(Regione, ConvexityTest)
{
    const std::vector<cPointR> collineare = {{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_EQ(TVSRegionR(collineare.data(), 5).convessa, 1);
    const std::vector<cPointR> doppio = {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_EQ(TVSRegionR(doppio.data(), 5).convessa, 1);
    EXPECT_EQ(TVSRegionR(kElle.data(), 6).convessa, 0);
}

TEST(Regione, LShapedRing)
{
    const std::vector<Punto> punti = {
        {{0.5, 1.5}, Dentro}, {{1.5, 1.5}, Fuori},  {{1.5, 1}, Bordo},    {{1, 1}, Bordo},
        {{0.5, 0.5}, Dentro}, {{1.5, 0.5}, Dentro}, {{1.0004, 1.5}, Fuori}, {{1, 1.5}, Bordo},
        {{0.9, 0.9}, Dentro}, {{1.2, 1.2}, Fuori},  {{2.5, 0.5}, Fuori},  {{0, 2}, Bordo},
    };
    const TVSRegionR r(kElle.data(), 6);
    Verifica(r, punti, "L");
    const std::vector<cPointR> orario = Invertito(kElle);
    Verifica(TVSRegionR(orario.data(), 6), punti, "L clockwise");

    // The second test by the nearest side or vertex gives the same answers.
    for (const Punto& p : punti) {
        int on = 0;
        const bool got = r.ConcavaContiene2(p.P, 1, &on);
        EXPECT_EQ(got, p.atteso != Fuori) << p.P.x << ", " << p.P.y;
        EXPECT_EQ(on == 1, p.atteso == Bordo) << p.P.x << ", " << p.P.y;
    }
}

TEST(Regione, URingWithFourCrossings)
{
    const std::vector<Punto> punti = {
        {{2.5, 1.5}, Dentro}, {{0.5, 1.5}, Dentro}, {{1.5, 1.5}, Fuori},
        {{1.5, 0.5}, Dentro}, {{1.5, 1}, Bordo},    {{2, 1.5}, Bordo},
        // Along the chord the stretches are compared at 1/1000.
        {{1.0004, 1.5}, Dentro}, {{1.0006, 1.5}, Fuori},
    };
    Verifica(TVSRegionR(kU.data(), 8), punti, "U");
}

TEST(Regione, ProjectedCoordinates)
{
    // About 5e5 and 4.5e6: the coordinates times 1000 no longer fit a 32-bit int.
    const cPointR o(512000, 4512000);
    const std::vector<cPointR> elle = Traslato(kElle, o);
    const std::vector<Punto> punti = {
        {o + cPointR(0.5, 1.5), Dentro}, {o + cPointR(1.5, 1.5), Fuori},
        {o + cPointR(1.5, 1), Bordo},    {o + cPointR(1.5, 0.5), Dentro},
        {o + cPointR(-0.01, 1), Fuori},  {o + cPointR(1.0004, 1.5), Fuori},
    };
    Verifica(TVSRegionR(elle.data(), 6), punti, "projected L");
    // The chord of the U is horizontal: its stretches are compared along x, here 4.5e6.
    const cPointR ou(4512000, 4512000);
    const std::vector<cPointR> u = Traslato(kU, ou);
    Verifica(TVSRegionR(u.data(), 8),
             {{ou + cPointR(2.5, 1.5), Dentro}, {ou + cPointR(1.5, 1.5), Fuori}, {ou + cPointR(1.0006, 1.5), Fuori},
              {ou + cPointR(0.9996, 1.5), Dentro}, {ou + cPointR(1.0004, 1.5), Dentro}},
             "projected U");
    const std::vector<cPointR> quadrato = Traslato(kQuadrato, o);
    const TVSRegionR q(quadrato.data(), 4);
    EXPECT_EQ(q.convessa, 1);
    Verifica(q, {{o + cPointR(0.5, 0.5), Dentro}, {o + cPointR(1, 0.5), Bordo}, {o + cPointR(1.0004, 0.5), Fuori}},
             "projected square");
}

TEST(Regione, EmptyRegionContainsNothing)
{
    const TVSRegionR vuota(kQuadrato.data(), 0);
    const TVSRegionR predefinita;
    for (const cPointR P : {cPointR(0, 0), cPointR(0.5, 0.5), cPointR(-1e25, 1e25)}) {
        int on = -1;
        EXPECT_FALSE(vuota.Contiene(P, 1, &on));
        EXPECT_EQ(on, 0);
        EXPECT_FALSE(predefinita.Contiene(P, 1, nullptr));
    }
}

TEST(Regione, ChordSearchEndsAroundACentredRegularPolygon)
{
    // Every one of the 100 distinct chords through the centre runs through two vertices.
    const cPointR centro(3, 4);
    const std::vector<cPointR> orario = Regolare(200, centro, 10, false);
    const TVSRegionR r(orario.data(), 200);
    EXPECT_EQ(r.convessa, 0);
    std::vector<cPointR> out(200);
    int dir = 0;
    EXPECT_EQ(r.SetRetta(centro, out.data(), dir), -1);
    EXPECT_EQ(dir, -1);
    EXPECT_TRUE(r.Contiene(centro, 0, nullptr));
    EXPECT_FALSE(r.Contiene(centro + cPointR(10.5, 0), 1, nullptr));
    EXPECT_TRUE(r.Contiene(centro + cPointR(0.3, 0.2), 0, nullptr));

    const std::vector<cPointR> antiorario = Regolare(200, centro, 10, true);
    const TVSRegionR a(antiorario.data(), 200);
    EXPECT_EQ(a.convessa, 1);
    EXPECT_TRUE(a.Contiene(centro, 0, nullptr));
}

TEST(Regione, ChordCrossingsAreSortedAlongTheChord)
{
    const TVSRegionR r(kElle.data(), 6);
    std::vector<cPointR> out(6);
    int dir = 0;
    // The horizontal chord through (1.5, 0.5) runs through no vertex: two crossings by x.
    ASSERT_EQ(r.SetRetta(cPointR(1.5, 0.5), out.data(), dir), 2);
    EXPECT_EQ(dir, 1);
    EXPECT_NEAR(out[0].x, 0.0, 1e-12);
    EXPECT_NEAR(out[1].x, 2.0, 1e-12);
    // Horizontal through (0.5, 1) meets vertex (1, 1): the next chord is taken.
    ASSERT_EQ(r.SetRetta(cPointR(0.5, 1), out.data(), dir), 2);
    EXPECT_NE(out[0].y, out[1].y);

    // Crossings of a segment with the sides, ends counted or not.
    std::vector<cPointR> x(6);
    EXPECT_EQ(TVSRegionR::IntersezioneLati(cPointR(-1, 0.5), cPointR(3, 0.5), kElle.data(), 6, x.data(), 0), 2);
    EXPECT_EQ(TVSRegionR::IntersezioneLati(cPointR(-1, 1), cPointR(3, 1), kElle.data(), 6, x.data(), 0), 1);
    EXPECT_EQ(TVSRegionR::IntersezioneLati(cPointR(2, 1), cPointR(3, 1), kElle.data(), 6, x.data(), 1), 2);
}

// The chord search done plainly: every side crossed, every crossing compared with every
// vertex, then sorted.
int SetRettaSemplice(const TVSRegionR& r, cPointR P, std::vector<cPointR>& out, int& dir)
{
    dir = -1;
    out.assign(static_cast<size_t>(r.npunti), cPointR());
    const double R = 1.1 * (cPointR(r.xmin, r.ymin) - cPointR(r.xmax, r.ymax)).Norm();
    for (int passo = 0; passo < 100; ++passo) {
        const double t = passo * std::numbers::pi / 100.0;
        const cPointR u(std::cos(t), std::sin(t));
        const cPointR A = P - u * R;
        const cPointR B = P + u * R;
        const int k = TVSRegionR::IntersezioneLati(A, B, r.punti, r.npunti, out.data(), 1);
        if (k == 0)
            return 0;
        bool pulita = k % 2 == 0;
        for (int m = 0; m < k && pulita; ++m)
            pulita = IsVertice(r.npunti, r.punti, out[static_cast<size_t>(m)]) < 0;
        if (!pulita)
            continue;
        dir = std::fabs(B.x - A.x) >= std::fabs(B.y - A.y) ? 1 : 2;
        OrdinaPunti(out.data(), k, dir - 1);
        return k;
    }
    return -1;
}

// The even-odd rule along the sorted crossings, compared at 1/1000.
bool DentroLungoCorda(const std::vector<cPointR>& q, int k, int dir, cPointR P)
{
    const auto c = [dir](const cPointR& p) { return dir == 1 ? p.x : p.y; };
    const auto r = [](double v) { return std::floor(v * 1000.0 + 0.5); };
    if (c(q[0]) * 1000.0 > c(P) * 1000.0 || c(P) * 1000.0 > c(q[static_cast<size_t>(k - 1)]) * 1000.0)
        return false;
    if (k == 2)
        return true;
    for (int m = 0; m + 1 < k; m += 2)
        if (r(c(P)) >= r(c(q[static_cast<size_t>(m)])) && r(c(P)) <= r(c(q[static_cast<size_t>(m + 1)])))
            return true;
    return false;
}

TEST(Regione, ChordTestAgreesWithThePlainChordSearch)
{
    // A star whose spikes put many vertices on the grid lines, a clockwise 200-gon (no clean
    // chord through its centre), the U, and a star in projected coordinates.
    std::vector<cPointR> stella;
    for (int i = 0; i < 40; ++i) {
        const double t = 2.0 * std::numbers::pi * i / 40;
        const double r = i % 2 == 0 ? 10.0 : 5.0;
        stella.emplace_back(std::round(r * std::cos(t)), std::round(r * std::sin(t)));
    }
    const cPointR o(512000, 4512000);
    const std::vector<std::vector<cPointR>> anelli = {
        stella, Regolare(200, cPointR(0, 0), 1, false), kU, Traslato(stella, o)};
    int confrontati = 0;
    for (const std::vector<cPointR>& anello : anelli) {
        const TVSRegionR r(anello.data(), static_cast<int>(anello.size()));
        ASSERT_EQ(r.convessa, 0);
        const cPointR base = anello[0].x > 1000 ? o : cPointR(0, 0);
        std::vector<cPointR> punti;
        for (int i = -22; i <= 22; ++i)
            for (int j = -22; j <= 22; ++j)
                punti.push_back(base + cPointR(i * 0.5, j * 0.5));
        // The vertices, the side midpoints, and points whose horizontal chord passes a vertex
        // within 1e-6 (not a clean chord).
        for (size_t i = 0; i < anello.size(); ++i) {
            punti.push_back(anello[i]);
            punti.push_back(anello[i] | anello[(i + 1) % anello.size()]);
            punti.push_back(anello[i] + cPointR(0.25, 5e-7));
            punti.push_back(anello[i] + cPointR(-0.25, -5e-7));
        }
        for (const cPointR& P : punti) {
            std::vector<cPointR> atteso;
            int dirAtteso = 0;
            const int kAtteso = SetRettaSemplice(r, P, atteso, dirAtteso);
            std::vector<cPointR> q(anello.size());
            int dir = 0;
            ASSERT_EQ(r.SetRetta(P, q.data(), dir), kAtteso) << P.x << ", " << P.y;
            ASSERT_EQ(dir, dirAtteso);
            for (int m = 0; m < kAtteso; ++m)
                ASSERT_EQ(q[static_cast<size_t>(m)], atteso[static_cast<size_t>(m)]) << P.x << ", " << P.y;

            int bordo = -1;
            const bool dentro = r.ConcavaContiene(P, 0, &bordo);
            if (bordo == 1 || kAtteso < 0)
                continue;
            EXPECT_EQ(dentro, kAtteso > 0 && DentroLungoCorda(atteso, kAtteso, dirAtteso, P))
                << P.x << ", " << P.y;
            ++confrontati;
        }
    }
    EXPECT_GT(confrontati, 4000);
}

// ================================================================ sections with holes
TEST(Regione, SectionWithAHole)
{
    const std::vector<cPointR> esterno = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const std::vector<cPointR> foro = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    const TVSRegionR r[] = {TVSRegionR(esterno.data(), 4), TVSRegionR(foro.data(), 4)};
    EXPECT_TRUE(CheckPuntoRegione(cPointR(0.5, 0.5), 2, r));
    EXPECT_TRUE(CheckPuntoRegione(cPointR(0, 2), 2, r));     // on the outer outline
    EXPECT_FALSE(CheckPuntoRegione(cPointR(1, 2), 2, r));    // on the hole's outline
    EXPECT_FALSE(CheckPuntoRegione(cPointR(2, 2), 2, r));
    EXPECT_FALSE(CheckPuntoRegione(cPointR(5, 5), 2, r));
    EXPECT_TRUE(CheckPuntoRegione(cPointR(2, 2), 1, r));
    EXPECT_TRUE(CheckPuntoRegione(cPointR(50, 50), 0, r));

    // Raw rings: the hole as stored clockwise, a second hole of 300 points.
    const std::vector<cPointR> foroOrario = Invertito(foro);
    const std::vector<cPointR> grande = Regolare(300, cPointR(10, 10), 3, false);
    const std::vector<cPointR> esterno2 = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    const cPointR* anelli[] = {esterno2.data(), foroOrario.data(), grande.data()};
    const int counts[] = {4, 4, 300};
    EXPECT_TRUE(PuntoInSezione(anelli, 3, counts, cPointR(0.5, 0.5), -1));
    EXPECT_FALSE(PuntoInSezione(anelli, 3, counts, cPointR(2, 2), -1));
    EXPECT_FALSE(PuntoInSezione(anelli, 3, counts, cPointR(1, 2), -1));
    EXPECT_FALSE(PuntoInSezione(anelli, 3, counts, cPointR(10, 11), -1));   // in the big hole
    EXPECT_TRUE(PuntoInSezione(anelli, 3, counts, cPointR(10, 14), -1));
    EXPECT_FALSE(PuntoInSezione(anelli, 3, counts, cPointR(25, 25), -1));
    EXPECT_TRUE(PuntoInSezione(anelli, 3, counts, cPointR(25, 25), 0));     // only the holes
    EXPECT_FALSE(PuntoInSezione(anelli, 3, counts, cPointR(10, 11), 0));
    EXPECT_TRUE(PuntoInSezione(anelli, 3, counts, cPointR(10, 11), 2));
    EXPECT_TRUE(PuntoInSezione(anelli, 0, counts, cPointR(99, 99), -1));
}

}  // namespace
