#include "geometry/U_HashPiano.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

struct Caso {
    const char* nome;
    double lato;
    double raggio;
    double x0, y0;      // where the points lie
    double estensione;  // over how much
};

// Every point within the radius of a query is among its candidates, each once, ascending, on
// clouds that put many points on and near the cell borders: small and survey-sized coordinates,
// the model's, the polylines' and the lists' sides and radii.
TEST(HashPiano, OgniPuntoNelRaggioECandidato)
{
    const Caso casi[] = {
        {"model", 1e-6, 2e-8, 0.0, 0.0, 1e-5},
        {"polylines", 1.0 / 1048576.0, 2e-8, -3.0, 7.0, 2e-5},
        {"point set", 2e-8, 2e-8, 1.0, 1.0, 5e-7},
        {"segment ends", 2e-6, 2e-6, 100.0, -50.0, 2e-5},
        {"survey coordinates", 1e-6, 2e-8, 512345.0, 5012345.0, 1e-5},
        {"negative side", 1e-6, 2e-8, -1e4, -1e4, 1e-5},
    };
    std::mt19937_64 gen(20261212);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::uniform_real_distribution<double> u(0.0, c.estensione);
        std::vector<cPointR> punti;
        for (int k = 0; k < 400; ++k) punti.push_back(cPointR(c.x0 + u(gen), c.y0 + u(gen)));
        // Pairs closer than the radius, some straddling a cell border.
        for (int k = 0; k < 200; ++k) {
            const cPointR& q = punti[static_cast<size_t>(k)];
            const double a = u(gen), d = c.raggio * 0.999 * (k % 3 == 0 ? 1.0 : u(gen) / c.estensione);
            punti.push_back(cPointR(q.x + d * std::cos(a), q.y + d * std::sin(a)));
        }
        for (int k = 0; k < 50; ++k) {
            const double bordo = std::floor((c.x0 + u(gen)) / c.lato) * c.lato;
            punti.push_back(cPointR(bordo, c.y0 + u(gen)));
            punti.push_back(cPointR(std::nextafter(bordo, -1e300), c.y0 + u(gen)));
        }
        cHashPiano h(c.lato, c.raggio);
        for (size_t k = 0; k < punti.size(); ++k) h.Aggiungi(punti[k], static_cast<int32_t>(k));

        std::vector<int> candidati;
        for (const cPointR& q : punti) {
            h.Candidati(q, candidati);
            ASSERT_TRUE(std::is_sorted(candidati.begin(), candidati.end()));
            ASSERT_EQ(std::adjacent_find(candidati.begin(), candidati.end()), candidati.end());
            for (size_t k = 0; k < punti.size(); ++k) {
                const double dx = punti[k].x - q.x, dy = punti[k].y - q.y;
                if (std::sqrt(dx * dx + dy * dy) < c.raggio) {
                    ASSERT_TRUE(std::binary_search(candidati.begin(), candidati.end(), static_cast<int>(k)))
                        << "point " << k << " within the radius of (" << q.x << ", " << q.y << ") is no candidate";
                }
            }
            // The search stops at the first point the caller accepts.
            int visti = 0;
            EXPECT_TRUE(h.Cerca(q, [&](int32_t) { return ++visti == 1; }));
            EXPECT_EQ(visti, 1);
        }
    }
}

TEST(HashPiano, VuotoPuntiNonFinitiESvuota)
{
    cHashPiano h(1e-6, 2e-8);
    std::vector<int> c;
    h.Candidati(cPointR(0, 0), c);
    EXPECT_TRUE(c.empty());
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    h.Aggiungi(cPointR(nan, 0), 0);
    h.Aggiungi(cPointR(inf, -inf), 1);
    h.Aggiungi(cPointR(1e300, 1e300), 2);
    h.Aggiungi(cPointR(0.5, 0.5), 3);
    // Far or invalid coordinates share extreme cells: found, never lost, never a crash.
    h.Candidati(cPointR(1e300, 1e300), c);
    EXPECT_TRUE(std::binary_search(c.begin(), c.end(), 2));
    h.Candidati(cPointR(0.5, 0.5), c);
    EXPECT_EQ(c, std::vector<int>{3});
    h.Svuota();
    h.Candidati(cPointR(0.5, 0.5), c);
    EXPECT_TRUE(c.empty());
    h.Aggiungi(cPointR(0.5, 0.5), 0);
    h.Candidati(cPointR(0.5, 0.5), c);
    EXPECT_EQ(c, std::vector<int>{0});
}

} // namespace
