#include "regions/U_Prisma.h"

#include "geometry/U_Numerici.h"
#include "polygons/U_Poligono.h"
#include "tests/regions/AiutiPrisma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using aiutiprisma::AttesoPunto;
using aiutiprisma::Cilindro;
using aiutiprisma::Cubo;

// Area of the convex polygon of the points (any order) lying in the plane: the points sorted by
// angle about their mean in the plane's frame.
double AreaSezione(const Lista<cPoint3D>& l, const cPiano& piano)
{
    std::vector<cPointR> p;
    cPointR g;
    for (const cPoint3D& X : l) p.push_back(piano.ToCLocale(X).P2());
    for (const cPointR& q : p) g = g + q / static_cast<double>(p.size());
    std::sort(p.begin(), p.end(), [&](const cPointR& a, const cPointR& b) {
        return std::atan2(a.y - g.y, a.x - g.x) < std::atan2(b.y - g.y, b.x - g.x);
    });
    double a = 0.0;
    for (size_t i = 0; i < p.size(); ++i) a += p[i] ^ p[(i + 1) % p.size()];
    return 0.5 * a;
}

TEST(cPrismaSezioni, PuntiSugliSpigoliDelCubo)
{
    const cPrisma c = Cubo();
    Lista<cPoint3D> l = c.Intersezione(Piano(0.5));
    ASSERT_EQ(l.count, 4);
    AttesoPunto(l[0], {0, 0, 0.5});
    AttesoPunto(l[1], {1, 0, 0.5});
    AttesoPunto(l[2], {1, 1, 0.5});
    AttesoPunto(l[3], {0, 1, 0.5});
    // The side x = 0: its four corners, each once.
    l = c.Intersezione(PianoVerticaleX(0.0));
    ASSERT_EQ(l.count, 4);
    for (const cPoint3D& X : l) EXPECT_NEAR(X.x, 0.0, 1e-12);
    EXPECT_EQ(c.Intersezione(Piano(3.0)).count, 0);
}

TEST(cPrismaSezioni, ScatoleTagliateDaPianiObliqui)
{
    // A tilted plane across all four side edges of an a x b x c box cuts a parallelogram of area
    // a b sqrt(1 + p^2 + q^2), p and q the plane's slopes.
    std::mt19937 g(42);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int caso = 0; caso < 200; ++caso) {
        const double a = 0.5 + 4 * u(g), b = 0.5 + 4 * u(g), c = 3 + 4 * u(g);
        const double p = (u(g) - 0.5) / a, q = (u(g) - 0.5) / b;
        const double z0 = 1.2 + (c - 2.4) * u(g);
        const cPiano piano(cPoint3D(0, 0, z0), cPoint3D(1, 0, z0 + p), cPoint3D(0, 1, z0 + q));
        const Lista<cPoint3D> l = aiutiprisma::Scatola(a, b, c).Intersezione(piano);
        ASSERT_EQ(l.count, 4) << caso;
        EXPECT_NEAR(std::fabs(AreaSezione(l, piano)), a * b * std::sqrt(1 + p * p + q * q), 1e-9) << caso;
    }
    // Corners cut off by x/u + y/v + z/w = 1: triangles of area sqrt(u²v² + v²w² + u²w²) / 2.
    struct Angolo {
        double u, v, w;
    };
    for (const Angolo& k : {Angolo{0.3, 0.4, 0.5}, Angolo{1.0, 0.2, 0.7}, Angolo{0.9, 0.9, 0.1}}) {
        const cPiano piano(cPoint3D(k.u, 0, 0), cPoint3D(0, k.v, 0), cPoint3D(0, 0, k.w));
        const Lista<cPoint3D> l = aiutiprisma::Scatola(2, 3, 4).Intersezione(piano);
        ASSERT_EQ(l.count, 3);
        const double atteso = 0.5 * std::sqrt(k.u * k.u * k.v * k.v + k.v * k.v * k.w * k.w + k.u * k.u * k.w * k.w);
        EXPECT_NEAR(std::fabs(AreaSezione(l, piano)), atteso, 1e-12);
    }
    // The plane x + y + z = 1.5 cuts the unit cube in a regular hexagon of side sqrt(2) / 2.
    const cPiano esagono(cPoint3D(1.5, 0, 0), cPoint3D(0, 1.5, 0), cPoint3D(0, 0, 1.5));
    const Lista<cPoint3D> l = Cubo().Intersezione(esagono);
    ASSERT_EQ(l.count, 6);
    EXPECT_NEAR(std::fabs(AreaSezione(l, esagono)), 3 * std::sqrt(3.0) / 4, 1e-12);
}

TEST(cPrismaSezioni, CilindroTagliatoLungoLAsse)
{
    const cPrisma c = Cilindro();
    const double w = std::sqrt(0.75);
    struct Caso {
        const char* nome;
        cPiano piano;
        std::vector<cPoint3D> punti;
    };
    const Caso casi[] = {
        {"x = 0.5", PianoVerticaleX(0.5), {{0.5, -w, 0}, {0.5, -w, 2}, {0.5, w, 0}, {0.5, w, 2}}},
        {"x = 1, tangente", PianoVerticaleX(1.0), {{1, 0, 0}, {1, 0, 2}}},
        {"x = 2", PianoVerticaleX(2.0), {}},
        {"z = 1, di traverso", Piano(1.0), {}},
    };
    for (const Caso& k : casi) {
        const Lista<cPoint3D> l = c.Intersezione(k.piano);
        ASSERT_EQ(l.count, static_cast<int>(k.punti.size())) << k.nome;
        for (const cPoint3D& atteso : k.punti) {
            bool trovato = false;
            for (const cPoint3D& X : l) trovato = trovato || (X - atteso).Norm() < 1e-9;
            EXPECT_TRUE(trovato) << k.nome << " " << atteso.x << " " << atteso.y << " " << atteso.z;
        }
    }
    // The axial rectangle, repaired into a proper quadrilateral.
    const cPoligono3D r = c.GetPoligonoIntersezione(cPoint3D(1, 0, 0));
    ASSERT_EQ(r.NPoint(), 4);
    EXPECT_NEAR(r.Area(), 4.0, 1e-9);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(r[i].x, 0.0, 1e-9);
        EXPECT_NEAR(std::fabs(r[i].y), 1.0, 1e-9);
    }
    EXPECT_EQ(c.GetPoligonoIntersezione(cPoint3D(0, 0, 1)).NPoint(), 0);
}

TEST(cPrismaSezioni, VistaLongitudinale)
{
    const cPrisma c = Cubo();
    const cPiano piano = PianoVerticaleY(0.5);
    cPoligono3D contorno;
    std::vector<cSegmento3D> s;
    EXPECT_EQ(c.GetSezione(0, 0.0, contorno, &piano, nullptr, &s), 0);
    EXPECT_TRUE(s.empty());
    ASSERT_EQ(contorno.NPoint(), 4);
    EXPECT_NEAR(std::fabs(contorno.Area()), 1.0, 1e-12);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(contorno[i].y, 0.5, 1e-12);

    // A box along x seen on the vertical plane through its axis: the outline is its side, the
    // view has no inner edge.
    const cPoint3D base[4] = {{0, -1, -1}, {0, 1, -1}, {0, 1, 1}, {0, -1, 1}};
    const cPrisma trave(base, 4, cPoint3D(1, 0, 0), 5.0);
    cPoligono3D vista;
    EXPECT_EQ(trave.GetSezione(1, 0.0, vista, nullptr, nullptr, &s), 0);
    EXPECT_NEAR(std::fabs(vista.Area()), 10.0, 1e-9);
    // A hexagonal beam along x seen from above: the outline is its widest plan, the side edges
    // at y = +-0.5 show as two inner lines (upper and lower edges projected onto each other).
    std::vector<cPoint3D> esagono;
    for (int i = 0; i < 6; ++i) esagono.emplace_back(0, std::cos(i * kPi / 3), std::sin(i * kPi / 3));
    const cPrisma esa(esagono.data(), 6, cPoint3D(1, 0, 0), 5.0);
    cPoligono3D pianta;
    ASSERT_EQ(esa.GetSezione(1, 0.0, pianta, nullptr, nullptr, &s), 2);
    EXPECT_NEAR(std::fabs(pianta.Area()), 10.0, 1e-9);
    for (const cSegmento3D& q : s) {
        EXPECT_NEAR(std::fabs(q.P1.y), 0.5, 1e-9);
        EXPECT_NEAR(q.P1.y, q.P2.y, 1e-9);
        EXPECT_NEAR(std::fabs(q.P2.x - q.P1.x), 5.0, 1e-9);
        EXPECT_NEAR(q.P1.z, 0.0, 1e-9);
    }
    EXPECT_NEAR(s[0].P1.y + s[1].P1.y, 0.0, 1e-9);
    // Without an array the count is not asked for.
    cPoligono3D solo;
    EXPECT_EQ(esa.GetSezione(1, 0.0, solo, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(solo.NPoint(), 4);
    // A plane that misses the solid adds nothing.
    const cPiano lontano = PianoVerticaleY(7.0);
    cPoligono3D nulla;
    EXPECT_EQ(c.GetSezione(0, 0.0, nulla, &lontano, nullptr, &s), 0);
    EXPECT_EQ(nulla.NPoint(), 0);
}

} // namespace
