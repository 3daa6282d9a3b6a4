#include "triangulation/U_MeshDelaunay.h"

#include "geometry/U_TVSRegionR.h"
#include "triangulation/U_PredicatiEsatti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tri = std::array<int32_t, 3>;

struct Risultato {
    std::vector<cPointR> punti;   // the points after the constructor (n + 3)
    std::vector<Tri> triangoli;
    bool interrotta = false;
};

Risultato Triangola(std::vector<cPointR> p, MeshDelaunay::Metodo metodo = MeshDelaunay::Metodo::Veloce,
                    int sortXY = 1, int ordina = 1, const MeshDelaunay::Avanzamento* av = nullptr)
{
    const int n = static_cast<int>(p.size());
    p.resize(p.size() + 3);
    MeshDelaunay m(n, p.data(), 0, nullptr, 1.0, sortXY, 1, av, metodo);
    if (ordina)
        m.Ordina(0);
    Risultato r;
    r.triangoli = m.GetMesh();
    r.interrotta = m.Interrotta();
    r.punti = std::move(p);
    return r;
}

double Area2(const std::vector<cPointR>& p, const Tri& t)
{
    return (p[t[1]] - p[t[0]]) ^ (p[t[2]] - p[t[0]]);
}

std::vector<cPointR> Casuali(int n, uint64_t seme, double lato = 100.0)
{
    std::mt19937_64 rng(seme);
    auto u = [&]() { return static_cast<double>(rng() >> 11) * 0x1p-53; };
    std::vector<cPointR> p;
    for (int i = 0; i < n; ++i)
        p.emplace_back(u() * lato, u() * lato);
    return p;
}

// The triangles by their corners, each starting from its lowest corner in (x, y).
std::set<std::array<double, 6>> Canonici(const Risultato& r)
{
    std::set<std::array<double, 6>> s;
    auto minore = [](const cPointR& x, const cPointR& y) { return x.x < y.x || (x.x == y.x && x.y < y.y); };
    for (const Tri& t : r.triangoli) {
        std::array<cPointR, 3> v = {r.punti[t[0]], r.punti[t[1]], r.punti[t[2]]};
        std::rotate(v.begin(), std::min_element(v.begin(), v.end(), minore), v.end());
        s.insert({v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y});
    }
    return s;
}

// Twice the area of the convex hull of the points.
double Area2Scafo(std::vector<cPointR> p)
{
    std::sort(p.begin(), p.end(), [](const cPointR& a, const cPointR& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<cPointR> h;
    for (int giro = 0; giro < 2; ++giro) {
        const size_t base = h.size();
        for (const cPointR& q : p) {
            while (h.size() >= base + 2 && Orientamento(h[h.size() - 2], h.back(), q) <= 0)
                h.pop_back();
            h.push_back(q);
        }
        h.pop_back();
        std::reverse(p.begin(), p.end());
    }
    // About the first vertex: coordinates far from the origin would lose the small terms.
    double a = 0.0;
    for (size_t i = 1; i + 1 < h.size(); ++i)
        a += (h[i] - h[0]) ^ (h[i + 1] - h[0]);
    return a;
}

// Twice the area of the triangles.
double Area2Triangoli(const Risultato& r)
{
    double a = 0.0;
    for (const Tri& t : r.triangoli)
        a += Area2(r.punti, t);
    return a;
}

// The mesh invariants: counter-clockwise, the highest vertex last, every edge in at most two
// triangles (once in each direction), no point strictly inside a triangle's circle.
void VerificaMesh(const Risultato& r, int n, bool cerchiVuoti = true)
{
    std::map<std::pair<int, int>, int> lati;
    for (const Tri& t : r.triangoli) {
        ASSERT_GT(Orientamento(r.punti[t[0]], r.punti[t[1]], r.punti[t[2]]), 0);
        ASSERT_GT(t[2], t[0]);
        ASSERT_GT(t[2], t[1]);
        for (int k = 0; k < 3; ++k) {
            ASSERT_LT(t[k], n);
            const std::pair<int, int> lato(t[k], t[(k + 1) % 3]);
            ASSERT_EQ(++lati[lato], 1) << "an edge used twice in one direction";
        }
    }
    if (!cerchiVuoti)
        return;
    for (const Tri& t : r.triangoli)
        for (int i = 0; i < n; ++i) {
            if (i == t[0] || i == t[1] || i == t[2])
                continue;
            ASSERT_LE(InCerchio(r.punti[t[0]], r.punti[t[1]], r.punti[t[2]], r.punti[i]), 0)
                << "point " << i << " inside a circle";
        }
}

TEST(MeshDelaunay, CasiPiccoli)
{
    struct Caso {
        const char* nome;
        std::vector<cPointR> punti;
        int triangoli;
    } casi[] = {
        {"nessun punto", {}, 0},
        {"due punti", {{0, 0}, {1, 0}}, 0},
        {"tre punti", {{0, 0}, {2, 0}, {1, 3}}, 1},
        {"tre punti orari", {{0, 0}, {1, 3}, {2, 0}}, 1},
        {"quadrato", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2},
        {"tre allineati", {{0, 0}, {1, 1}, {2, 2}}, 0},
        {"cinque allineati", {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}}, 0},
        {"verticali", {{3, 0}, {3, 1}, {3, 7}}, 0},
        {"quattro allineati e uno", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1.5, 1}}, 3},
        {"tutti uguali", {{2, 2}, {2, 2}, {2, 2}}, 0},
        {"un doppione", {{0, 0}, {2, 0}, {1, 3}, {2, 0}}, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const int n = static_cast<int>(c.punti.size());
        const Risultato r = Triangola(c.punti);
        ASSERT_EQ(static_cast<int>(r.triangoli.size()), c.triangoli);
        VerificaMesh(r, n);
        for (const Tri& t : r.triangoli)
            EXPECT_GT(Area2(r.punti, t), 0.0);
        // The plain build agrees.
        EXPECT_EQ(Triangola(c.punti, MeshDelaunay::Metodo::Semplice).triangoli, r.triangoli);
    }
}

TEST(MeshDelaunay, OrdinaPuntiEScriveIlTriangoloEsterno)
{
    std::vector<cPointR> p = {{3, 1}, {0, 2}, {3, 0}, {0, 1}, {1, 5}};
    p.resize(8);
    MeshDelaunay m(5, p.data(), 0, nullptr, 1.0, 1, 1);
    const std::vector<cPointR> attesi = {{0, 1}, {0, 2}, {1, 5}, {3, 0}, {3, 1}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p[static_cast<size_t>(i)], attesi[static_cast<size_t>(i)]);
    // Box (0, 0)-(3, 5): centre (1.5, 2.5), D = 5.
    EXPECT_EQ(p[5], cPointR(1.5 - 100.0, 2.5 - 5.0));
    EXPECT_EQ(p[6], cPointR(1.5, 2.5 + 100.0));
    EXPECT_EQ(p[7], cPointR(1.5 + 100.0, 2.5 - 5.0));
    EXPECT_GT(m.NTriangoli(), 0);
}

TEST(MeshDelaunay, OrdinaPerAscissaDelBaricentro)
{
    const Risultato r = Triangola(Casuali(400, 3));
    double prec = -1e300;
    for (const Tri& t : r.triangoli) {
        const double x = ((r.punti[t[0]] + r.punti[t[1]] + r.punti[t[2]]) / 3.0).x;
        EXPECT_GE(x, prec);
        prec = x;
    }
}

// For points in general position the fast build gives the triangles of the plain one, in the
// same order after Ordina, with the same vertex order in each.
// The plain build keeps the first enclosing triangle, so it can miss thin triangles on the hull
// that the fast one recovers; every other triangle is the same.
TEST(MeshDelaunay, VeloceComeSemplice)
{
    for (uint64_t seme = 1; seme <= 6; ++seme) {
        SCOPED_TRACE("seed " + std::to_string(seme));
        const std::vector<cPointR> p = Casuali(150 + 150 * static_cast<int>(seme), seme, seme % 2 ? 1.0 : 5e3);
        const Risultato v = Triangola(p, MeshDelaunay::Metodo::Veloce, 1, 0);
        const Risultato s = Triangola(p, MeshDelaunay::Metodo::Semplice, 1, 0);
        const std::set<Tri> tv(v.triangoli.begin(), v.triangoli.end());
        for (const Tri& t : s.triangoli)
            EXPECT_TRUE(tv.count(t)) << t[0] << " " << t[1] << " " << t[2];
        VerificaMesh(v, static_cast<int>(p.size()));
        EXPECT_NEAR(Area2Triangoli(v), Area2Scafo(p), 1e-13 * Area2Scafo(p));
    }
}

// A regular grid is co-circular everywhere: every cell is split by the diagonal that avoids
// its lowest corner in the (x, y) order, far from the origin as near it, and the result does not
// depend on the order in which the points come.
// The ends of a grid triangle's sloping side and its cell's corners (lowest, highest).
std::array<cPointR, 4> Diagonale(const Risultato& r, const Tri& t)
{
    cPointR lo = r.punti[t[0]], hi = lo;
    for (int k = 1; k < 3; ++k) {
        lo = cPointR(std::min(lo.x, r.punti[t[k]].x), std::min(lo.y, r.punti[t[k]].y));
        hi = cPointR(std::max(hi.x, r.punti[t[k]].x), std::max(hi.y, r.punti[t[k]].y));
    }
    for (int k = 0; k < 3; ++k) {
        const cPointR a = r.punti[t[k]], b = r.punti[t[(k + 1) % 3]];
        if (a.x != b.x && a.y != b.y)
            return {a, b, lo, hi};
    }
    ADD_FAILURE() << "a grid triangle without a sloping side";
    return {lo, lo, lo, hi};
}

TEST(MeshDelaunay, GrigliaRegolare)
{
    for (const cPointR origine : {cPointR(0, 0), cPointR(512345.0, 4501234.0), cPointR(-37.5, 12.25)}) {
        const int nx = 12, ny = 9;
        std::vector<cPointR> p;
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i)
                p.push_back(origine + cPointR(i * 1.0, j * 0.5));
        const Risultato r = Triangola(p);
        ASSERT_EQ(static_cast<int>(r.triangoli.size()), 2 * (nx - 1) * (ny - 1));
        VerificaMesh(r, nx * ny);
        for (const Tri& t : r.triangoli) {
            const auto [d1, d2, lo, hi] = Diagonale(r, t);
            EXPECT_FALSE(d1 == lo || d2 == lo) << "a diagonal through its cell's lowest corner";
        }
        std::vector<cPointR> q = p;
        std::shuffle(q.begin(), q.end(), std::mt19937_64(5));
        EXPECT_EQ(Canonici(Triangola(q)), Canonici(r));
        // Unsorted, the rank of a point is its place in the array, whatever the order of
        // insertion: each cell's diagonal avoids the corner that comes first in the array.
        const Risultato u = Triangola(q, MeshDelaunay::Metodo::Veloce, 0);
        ASSERT_EQ(u.triangoli.size(), r.triangoli.size());
        VerificaMesh(u, nx * ny);
        for (const Tri& t : u.triangoli) {
            const auto [d1, d2, lo, hi] = Diagonale(u, t);
            cPointR primo;
            for (const cPointR& v : u.punti)
                if ((v.x == lo.x || v.x == hi.x) && (v.y == lo.y || v.y == hi.y)) {
                    primo = v;
                    break;
                }
            EXPECT_FALSE(d1 == primo || d2 == primo) << "a diagonal through its cell's first corner";
        }
    }
}

TEST(MeshDelaunay, DoppioniEsclusi)
{
    std::vector<cPointR> p = Casuali(200, 9);
    const Risultato senza = Triangola(p);
    p.push_back(p[17]);
    p.push_back(p[3]);
    const Risultato con = Triangola(p);
    ASSERT_EQ(con.triangoli.size(), senza.triangoli.size());
    std::set<int> usati;
    for (const Tri& t : con.triangoli)
        usati.insert(t.begin(), t.end());
    // Each copy sits next to its original after the sort; only one of the two is used.
    EXPECT_EQ(static_cast<int>(usati.size()), 200);
    VerificaMesh(con, 202, false);
}

TEST(MeshDelaunay, InterruzioneLasciaSenzaTriangoli)
{
    int chiamate = 0;
    const MeshDelaunay::Avanzamento ferma = [&](int inseriti, int totale) {
        ++chiamate;
        EXPECT_LE(inseriti, totale);
        return inseriti >= 2048;
    };
    for (auto metodo : {MeshDelaunay::Metodo::Veloce, MeshDelaunay::Metodo::Semplice}) {
        chiamate = 0;
        const Risultato r = Triangola(Casuali(metodo == MeshDelaunay::Metodo::Veloce ? 5000 : 2500, 4), metodo, 1, 1, &ferma);
        EXPECT_TRUE(r.interrotta);
        EXPECT_TRUE(r.triangoli.empty());
        EXPECT_EQ(chiamate, 3);
    }
}

TEST(MeshDelaunay, CircumCircle)
{
    struct Caso {
        cPointR p;
        int strict;
        int atteso;
    } casi[] = {
        {{0.5, 0.5}, 1, 1},
        {{5, 5}, 1, 0},
        {{1, 0}, 1, 0},            // on the circle: not strictly inside
        {{1, 0}, 0, 1},            // the tolerant test takes it
        {{1.000004, 0}, 0, 1},     // within 0.5e-5
        {{1.00001, 0}, 0, 0},
        {{-30, 0}, 0, 0},          // far: decided directly
    };
    // Circle of radius 1 about the origin through three of its points.
    const cPointR A(0, -1), B(1, 0), C(0, 1);
    for (const Caso& c : casi) {
        cPointR centro(9, 9);
        double r = 9;
        EXPECT_EQ(MeshDelaunay::CircumCircle(c.p, A, B, C, centro, r, c.strict), c.atteso) << c.p.x;
        EXPECT_NEAR(centro.x, 0.0, 1e-15);
        EXPECT_NEAR(centro.y, 0.0, 1e-15);
        EXPECT_NEAR(r, 1.0, 1e-15);
    }
    // Collinear corners: no circle, outputs untouched.
    cPointR centro(9, 9);
    double r = 7;
    EXPECT_EQ(MeshDelaunay::CircumCircle(cPointR(0, 0), cPointR(0, 1), cPointR(1, 1), cPointR(2, 1), centro, r, 1), 0);
    EXPECT_EQ(MeshDelaunay::CircumCircle(cPointR(0, 0), cPointR(0, 0), cPointR(1, 1), cPointR(2, 2), centro, r, 1), 0);
    EXPECT_EQ(centro, cPointR(9, 9));
    EXPECT_EQ(r, 7);
}

TEST(MeshDelaunay, RegioneConForo)
{
    std::vector<cPointR> p;
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 10; ++i)
            p.emplace_back(i + 0.01 * j, j + 0.013 * i);
    const int n = static_cast<int>(p.size());
    const std::vector<cPointR> esterno = {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}};
    const std::vector<cPointR> foro = {{3, 3}, {7, 3}, {7, 7}, {3, 7}};
    const TVSRegionR regioni[2] = {TVSRegionR(esterno.data(), 4), TVSRegionR(foro.data(), 4)};
    std::vector<cPointR> q = p;
    q.resize(q.size() + 3);
    MeshDelaunay tutte(n, q.data(), 0, nullptr, 1.0, 1, 1);
    std::vector<cPointR> q2 = p;
    q2.resize(q2.size() + 3);
    MeshDelaunay filtrate(n, q2.data(), 2, regioni, 1.0, 1, 1);
    int attese = 0;
    std::vector<Tri> ordine;
    for (int i = 0; i < tutte.NTriangoli(); ++i) {
        const TRIANGLE& t = tutte.Triangolo(i);
        const cPointR g = (q[t.p1] + q[t.p2] + q[t.p3]) / 3.0;
        if (!(g.x >= 3 && g.x <= 7 && g.y >= 3 && g.y <= 7)) {
            ++attese;
            ordine.push_back({t.p1, t.p2, t.p3});
        }
    }
    ASSERT_EQ(filtrate.NTriangoli(), attese);
    ASSERT_LT(attese, tutte.NTriangoli());
    EXPECT_EQ(filtrate.GetMesh(), ordine);
    for (int i = 0; i < filtrate.NTriangoli(); ++i) {
        const TRIANGLE& t = filtrate.Triangolo(i);
        const cPointR g = (q2[t.p1] + q2[t.p2] + q2[t.p3]) / 3.0;
        EXPECT_NEAR(t.centro.x, g.x, 1e-12);
        EXPECT_NEAR(t.centro.y, g.y, 1e-12);
    }
}

} // namespace

// The triangles cover the convex hull of the points whatever its shape: random points (whose
// hull now and then has three points nearly in line), and hulls whose sides are runs of points
// on circles so wide that a corner of the first enclosing triangle lies inside them.
TEST(MeshDelaunay, CopreLoScafo)
{
    struct Caso {
        std::string nome;
        std::vector<cPointR> punti;
    };
    std::vector<Caso> casi;
    for (uint64_t seme = 1; seme <= 24; ++seme) {
        std::vector<cPointR> p = Casuali(200 + 25 * static_cast<int>(seme), 100 + seme, seme % 3 ? 100.0 : 1.0);
        if (seme % 2 == 0)
            for (cPointR& q : p)
                q = q + cPointR(512345.0, 4501234.0);
        casi.push_back({"random, seed " + std::to_string(seme), p});
    }
    std::mt19937_64 rng(77);
    auto u = [&]() { return static_cast<double>(rng() >> 11) * 0x1p-53; };
    for (const double raggio : {1e3, 1e5, 1e7, 1e9}) {
        for (int variante = 0; variante < 3; ++variante) {
            // The four sides of a square of side 100, each bowed outwards along a circle of the
            // given radius (a sagitta of 100^2 / (8 raggio)), then turned and moved.
            const double ang = u() * 6.283185307179586;
            const cPointR c(variante * 1e4, -variante * 3e3);
            std::vector<cPointR> p;
            const int k = 6 + 5 * variante;
            for (int lato = 0; lato < 4; ++lato)
                for (int i = 0; i < k; ++i) {
                    const double s = -50.0 + 100.0 * i / k;   // along the side
                    const double f = raggio - std::sqrt(raggio * raggio - s * s) - 100.0 * 100.0 / (8.0 * raggio);
                    cPointR q(s, -50.0 - f);   // the lower side, bowed downwards
                    for (int r = 0; r < lato; ++r)
                        q = cPointR(-q.y, q.x);
                    p.push_back(q);
                }
            for (int i = 0; i < 30; ++i)
                p.emplace_back(-45.0 + 90.0 * u(), -45.0 + 90.0 * u());
            for (cPointR& q : p)
                q = c + cPointR(q.x * std::cos(ang) - q.y * std::sin(ang), q.x * std::sin(ang) + q.y * std::cos(ang));
            casi.push_back({"bowed sides, radius " + std::to_string(raggio) + ", variant " + std::to_string(variante), p});
        }
    }
    // Rows of points on straight lines of slope 0.013 and 0.01: in line but for rounding.
    {
        std::vector<cPointR> p;
        for (int j = 0; j <= 10; ++j)
            for (int i = 0; i <= 10; ++i)
                p.emplace_back(i + 0.01 * j, j + 0.013 * i);
        casi.push_back({"sheared grid", p});
    }
    // Three points so nearly in line that their one triangle is lost at first, with nothing
    // kept to build on.
    casi.push_back({"three points nearly in line", {{0, 0}, {1, 1e-9}, {2, 0}}});
    casi.push_back({"four points nearly in line", {{0, 0}, {1, 1e-12}, {2, 0}, {3, -1e-12}}});
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Risultato r = Triangola(c.punti);
        VerificaMesh(r, static_cast<int>(c.punti.size()));
        const double scafo = Area2Scafo(c.punti);
        EXPECT_NEAR(Area2Triangoli(r), scafo, 1e-13 * scafo);
    }
}
