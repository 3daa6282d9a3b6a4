#include "simulation/U_Contatto.h"

#include "geometry/U_Numerici.h"
#include "polygons/U_Polilinea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

cPointR Direzione(double gradi) { return cPointR(std::cos(GradiInRadianti(gradi)), std::sin(GradiInRadianti(gradi))); }

TEST(Contatto, FoldsTooFlatToFeel)
{
    struct Caso {
        double da, a; // directions of travel, degrees
        bool trascurabile;
    } casi[] = {
        {-35, -35, true},     {-35, -33.1, true}, {-35, -36.9, true}, {-35, -32.9, false},
        {-35, -37.1, false},  {0, 1.99, true},    {179, -179, true},  // across the x axis
        {0, 90, false},       {0, 178.5, false},  {0, 180, false},    // folded back on itself
        {-90, -88.5, true},   // a vertical wall
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(PiegaTrascurabile(Direzione(c.da), Direzione(c.a)), c.trascurabile)
            << c.da << " -> " << c.a;
        // The same fold between the unit normals of two elements.
        const cPointR n1 = Direzione(c.da + 90), n2 = Direzione(c.a + 90);
        const cPoint3D m1(n1.x * 0.6, n1.x * 0.8, n1.y), m2(n2.x * 0.6, n2.x * 0.8, n2.y);
        EXPECT_EQ(PiegaTrascurabile(m1, m2), c.trascurabile) << c.da << " -> " << c.a;
    }
}

cPolilinea Linea(const std::vector<cPointR>& punti)
{
    cPolilinea pl;
    for (const cPointR& p : punti)
        pl.AddF(p);
    return pl;
}

double DistanzaDalLato(cPointR Q, cPointR A, cPointR B)
{
    const cPointR d = B - A;
    const double f = std::clamp(((Q - A) * d) / d.Norm2(), 0.0, 1.0);
    return (Q - (A + d * f)).Norm();
}

// What the working ground must keep of any drawn one: the ends and the fixed vertices, every
// dropped vertex within the offset tolerance of its side, no side that spans several drawn ones
// longer than the limit.
void ControllaTenuti(const std::vector<cPointR>& punti, const std::vector<char>& fissi,
                     const std::vector<int>& tenuti, const char* nome)
{
    const int n = static_cast<int>(punti.size());
    ASSERT_GE(tenuti.size(), 2u) << nome;
    EXPECT_EQ(tenuti.front(), 0) << nome;
    EXPECT_EQ(tenuti.back(), n - 1) << nome;
    for (size_t k = 0; k + 1 < tenuti.size(); k++) {
        const int a = tenuti[k], b = tenuti[k + 1];
        ASSERT_LT(a, b) << nome;
        if (b - a > 1) {
            EXPECT_LE((punti[b] - punti[a]).Norm(), LATO_MASSIMO_FUSO) << nome;
        }
        for (int m = a + 1; m < b; m++) {
            EXPECT_FALSE(m < static_cast<int>(fissi.size()) && fissi[m]) << nome << " vertex " << m;
            EXPECT_LE(DistanzaDalLato(punti[m], punti[a], punti[b]), SCOSTAMENTO_TRASCURABILE)
                << nome << " vertex " << m;
        }
    }
}

// Largest fold between consecutive kept sides, degrees.
double PiegaMassima(const std::vector<cPointR>& punti, const std::vector<int>& tenuti)
{
    double massima = 0;
    for (size_t k = 1; k + 1 < tenuti.size(); k++) {
        const cPointR t1 = (punti[tenuti[k]] - punti[tenuti[k - 1]]).Vers();
        const cPointR t2 = (punti[tenuti[k + 1]] - punti[tenuti[k]]).Vers();
        massima = std::max(massima, RadiantiInGradi(std::atan2(std::fabs(t1 ^ t2), t1 * t2)));
    }
    return massima;
}

TEST(Contatto, WorkingGroundOfNoisyAndCurvedDrawings)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    struct Caso {
        const char* nome;
        double passo;   // spacing of the drawn vertices, m
        double raggio;  // 0: a straight 35-degree slope; else a valley of this radius
        double rumore;  // amplitude of the vertical noise, m
        bool millimetro; // coordinates rounded to the millimetre
        double piega;    // largest fold expected between kept sides, degrees
        bool sfoltito;   // far fewer vertices kept
    } casi[] = {
        {"straight", 0.1, 0, 0, false, 1e-6, true},
        {"noise 1 mm", 0.1, 0, 0.001, false, PIEGA_TRASCURABILE_GRADI, true},
        {"noise 5 mm", 0.1, 0, 0.005, false, PIEGA_TRASCURABILE_GRADI, true},
        {"millimetre survey", 0.1, 0, 0, true, PIEGA_TRASCURABILE_GRADI, true},
        {"arc of 50 m as 0.1-m chords", 0.1, 50, 0, false, PIEGA_TRASCURABILE_GRADI, true},
        {"arc of 200 m with noise", 0.1, 200, 0.001, false, PIEGA_TRASCURABILE_GRADI, true},
        // Noise of 1 cm every metre leaves the vertices (offsets up to 2 cm), whose folds are
        // too flat to feel.
        {"noise 1 cm every metre", 1.0, 0, 0.01, false, PIEGA_TRASCURABILE_GRADI, false},
    };
    for (const Caso& c : casi) {
        std::vector<cPointR> punti;
        const double lunghezza = 100;
        const int n = static_cast<int>(lunghezza / c.passo);
        for (int i = 0; i <= n; i++) {
            const double s = i * c.passo;
            cPointR q = c.raggio == 0 ? Direzione(-35) * s
                                      : cPointR(c.raggio * std::sin(s / c.raggio),
                                                c.raggio * (1 - std::cos(s / c.raggio)));
            if (i > 0 && i < n)
                q.y += c.rumore * u(rng);
            if (c.millimetro)
                q = cPointR(std::round(q.x * 1000) / 1000, std::round(q.y * 1000) / 1000);
            punti.push_back(q);
        }
        const std::vector<int> tenuti = VerticiDaTenere(Linea(punti), {});
        ControllaTenuti(punti, {}, tenuti, c.nome);
        // Far fewer vertices, and no fold a block in contact would feel.
        if (c.sfoltito) {
            EXPECT_LT(tenuti.size(), punti.size() / 4) << c.nome;
        }
        EXPECT_LT(PiegaMassima(punti, tenuti), c.piega) << c.nome;
    }
}

TEST(Contatto, CornersAndFixedVerticesStay)
{
    struct Caso {
        const char* nome;
        std::vector<cPointR> punti;
        std::vector<char> fissi;
        std::vector<int> tenuti;
    } casi[] = {
        // A zigzag of 2 cm: every vertex lies beyond the tolerance of its neighbours' chord.
        {"zigzag", {{0, 0}, {0.5, 0.02}, {1, 0}, {1.5, 0.02}, {2, 0}}, {}, {0, 1, 2, 3, 4}},
        // A 2-cm step in a straight line, and a real corner.
        {"step", {{0, 0}, {0.3, 0}, {0.3, 0.02}, {0.6, 0.02}}, {}, {0, 1, 2, 3}},
        {"corner", {{0, 10}, {0.25, 9.75}, {0.5, 9.5}, {0.75, 9.5}, {1, 9.5}}, {}, {0, 2, 4}},
        // A straight line with a fixed vertex (a change of material) in the middle.
        {"fixed", {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}}, {0, 0, 0, 1, 0}, {0, 3, 4}},
        // Longer than the merged-side limit: split, never beyond it.
        {"long", {{0, 0}, {0.5, 0}, {1, 0}, {1.5, 0}, {2, 0}}, {}, {0, 2, 4}},
        // A single side longer than the limit stays as drawn, and takes no other with it.
        {"one side", {{0, 0}, {5, 0}, {5.5, 0}}, {}, {0, 1, 2}},
        {"two points", {{0, 0}, {1, 1}}, {}, {0, 1}},
        {"one point", {{3, 3}}, {}, {0}},
        {"repeated points", {{0, 0}, {0, 0}, {0.1, 0}, {0.1, 0}, {0.2, 0}}, {}, {0, 4}},
    };
    for (const Caso& c : casi) {
        const std::vector<int> tenuti = VerticiDaTenere(Linea(c.punti), c.fissi);
        EXPECT_EQ(tenuti, c.tenuti) << c.nome;
    }
    EXPECT_TRUE(VerticiDaTenere(cPolilinea(), {}).empty());
}

} // namespace
