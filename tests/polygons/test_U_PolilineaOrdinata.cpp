#include "polygons/U_Polilinea.h"
#include "tests/polygons/Aiuti.h"
#include "tests/polygons/RiferimentoOrdinata.h"

#include "geometry/U_Numerici.h"
#include "platform/U_Diagnostica.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using aiuti::Da;

using riferimento::OrdinataNewPiana;
using riferimento::OrdinataPiana;
using riferimento::Risposta;

std::vector<int> Lati(const Lista<int>& l)
{
    return std::vector<int>(l.begin(), l.end());
}

// Random profiles: increasing with vertical steps, repeated points and millimetre wiggles,
// decreasing, and neither.
std::vector<cPointR> ProfiloCasuale(std::mt19937& gen, int n, int tipo)
{
    std::uniform_real_distribution<double> passo(0.0, 3.0);
    std::uniform_real_distribution<double> quota(-2.0, 2.0);
    std::uniform_int_distribution<int> caso(0, 9);
    std::vector<cPointR> p;
    double x = -5.0, y = 0.0;
    for (int i = 0; i < n; ++i) {
        const int c = caso(gen);
        if (tipo == 2)
            x += passo(gen) - 1.5;
        else if (c == 0)
            ;   // vertical step
        else if (c == 1)
            x += 0.00004;   // below the 1/10000 resolution
        else if (c == 2)
            x += 0.0007;
        else
            x += passo(gen);
        y = c == 3 && !p.empty() ? p.back().y : y + quota(gen);
        p.emplace_back(x, y);
        if (c == 4 && tipo != 2)
            p.emplace_back(x, y);   // repeated point
    }
    if (tipo == 1)
        for (cPointR& q : p) q.x = -q.x;
    return p;
}

}   // namespace

// ============================================================ Ordinata

TEST(PolilineaOrdinata, InterpolatesAndExtrapolatesAlongTheEndSides)
{
    const cPolilinea p = Da({{0, 0}, {10, 0}, {20, 10}});
    struct Caso {
        double x, y;
        int lato;
        double pendenza;
    };
    const Caso casi[] = {
        {15, 5, 1, 1}, {-5, 0, 0, 0}, {25, 15, 1, 1}, {10, 0, 1, 1}, {0, 0, 0, 0}, {20, 10, 1, 1},
    };
    for (const Caso& c : casi) {
        int lato = -9;
        double pend = -9;
        EXPECT_DOUBLE_EQ(p.Ordinata(c.x, &lato, &pend), c.y) << c.x;
        EXPECT_EQ(lato, c.lato) << c.x;
        EXPECT_DOUBLE_EQ(pend, c.pendenza) << c.x;
    }
}

TEST(PolilineaOrdinata, SpecialSides)
{
    int lato = -9;
    double pend = -9;
    // First side vertical, queried at the first abscissa: the first non-vertical side there.
    const cPolilinea muro = Da({{0, 0}, {0, 5}, {10, 5}});
    EXPECT_DOUBLE_EQ(muro.Ordinata(0, &lato, &pend), 5);
    EXPECT_EQ(lato, 1);
    // A high-end side shorter than 1e-6: that side's first y, slope 0, side index untouched.
    const cPolilinea corto = Da({{0, 0}, {10, 10}, {10 + 5e-7, 10}});
    lato = -9;
    EXPECT_DOUBLE_EQ(corto.Ordinata(30, &lato, &pend), 10);
    EXPECT_EQ(pend, 0);
    EXPECT_EQ(lato, -9);
    // Drawn right to left: the same ordinates as the reverse.
    const cPolilinea destra = Da({{20, 10}, {10, 0}, {0, 0}});
    const cPolilinea sinistra = Da({{0, 0}, {10, 0}, {20, 10}});
    for (double x : {-5.0, 0.0, 3.0, 10.0, 15.0, 20.0, 25.0})
        EXPECT_DOUBLE_EQ(destra.Ordinata(x), sinistra.Ordinata(x)) << x;
    // Outside the range with a vertical end side: the height of the end point on that side.
    const cPolilinea pozzo = Da({{0, 9}, {0, 0}, {10, 0}, {10, 9}});
    EXPECT_DOUBLE_EQ(pozzo.Ordinata(-1, &lato, &pend), 9);
    EXPECT_EQ(pend, 0);
    EXPECT_DOUBLE_EQ(pozzo.Ordinata(12, &lato, &pend), 9);
}

// The lookups keep a summary of the points and bisect monotonic polylines: on random profiles
// (and after changes of every kind) they must answer exactly as the plain scan.
TEST(PolilineaOrdinata, SameResultsAsThePlainScanOnRandomProfiles)
{
    std::mt19937 gen(2024);
    std::uniform_real_distribution<double> unif(0.0, 1.0);
    for (int prova = 0; prova < 60; ++prova) {
        const int tipo = prova % 3;
        std::vector<cPointR> v = ProfiloCasuale(gen, 2 + prova % 40, tipo);
        cPolilinea p(v.data(), static_cast<int>(v.size()));
        for (int giro = 0; giro < 4; ++giro) {
            std::vector<double> xs;
            for (const cPointR& q : v) {
                xs.push_back(q.x);
                xs.push_back(q.x + 0.0004);
                xs.push_back(q.x - 0.0006);
            }
            const double lo = v.front().x - 10, hi = v.back().x + 10;
            for (int k = 0; k < 50; ++k)
                xs.push_back(lo + (hi - lo) * unif(gen));
            for (double x : xs) {
                const Risposta atteso = OrdinataPiana(v, x);
                int lato = -77;
                double pend = -77;
                const double y = p.Ordinata(x, &lato, &pend);
                if (atteso.lato == -1000) {
                    EXPECT_EQ(pend, 0.0);
                    continue;
                }
                ASSERT_EQ(y, atteso.y) << prova << " x=" << x;
                ASSERT_EQ(lato, atteso.lato) << prova << " x=" << x;
                ASSERT_EQ(pend, atteso.pendenza) << prova << " x=" << x;

                int dentro = -1, dentroAtteso = -1;
                Lista<int> lati;
                std::vector<int> latiAttesi;
                const double yn = p.OrdinataNew(cPointR(x, 0), dentro, &lati);
                ASSERT_EQ(yn, OrdinataNewPiana(v, x, dentroAtteso, latiAttesi)) << prova << " x=" << x;
                ASSERT_EQ(dentro, dentroAtteso);
                ASSERT_EQ(Lati(lati), latiAttesi);
            }
            // Change the polyline in one of the ways that must drop the summary.
            switch (giro) {
            case 0:
                p[0].x -= 1.0;
                v[0].x -= 1.0;
                break;
            case 1:
                if (p.Add(cPointR(v.back().x + 1, 3), 1) > 0) v.emplace_back(v.back().x + 1, 3);
                break;
            case 2:
                p.DelPos(p.NPoint() / 2);
                v.erase(v.begin() + static_cast<long>(v.size() / 2));
                if (v.size() < 2) {
                    p.AddF(cPointR(v.back().x + 2, 0));
                    v.emplace_back(v.back().x + 2, 0);
                }
                break;
            default:
                break;
            }
        }
    }
}

TEST(PolilineaOrdinata, ListOfOrdinatesAtAVerticalStep)
{
    const cPolilinea p = Da({{0, 0}, {5, 0}, {5, 3}, {10, 3}});
    LPointR l;
    p.Ordinata(5, l);
    ASSERT_EQ(l.count, 2);
    EXPECT_EQ(l[0], cPointR(5, 0));
    EXPECT_EQ(l[1], cPointR(5, 3));
    EXPECT_DOUBLE_EQ(p.OrdinataMax(5), 3);
    p.Ordinata(-2, l);
    ASSERT_EQ(l.count, 1);
    EXPECT_EQ(l[0], cPointR(-2, 0));
    p.Ordinata(12, l);
    ASSERT_EQ(l.count, 1);
    EXPECT_EQ(l[0], cPointR(12, 3));
    EXPECT_DOUBLE_EQ(cPolilinea().OrdinataMax(1), -100000);
}

TEST(PolilineaOrdinata, OrdinataNewAtAVertexAndAtTheRangeEnds)
{
    int dentro = -1;
    Lista<int> lati;
    // Within half a millimetre of a vertex both sides span, each extended to p.x.
    // No vertical side anywhere: the later spanning side.
    const cPolilinea tetto = Da({{0, 0}, {5, 5}, {10, 0}});
    EXPECT_DOUBLE_EQ(tetto.OrdinataNew(cPointR(5.0004, 0), dentro, &lati), 5 - 0.0004);
    EXPECT_EQ(dentro, 1);
    EXPECT_EQ(Lati(lati), (std::vector<int>{0, 1}));
    // A vertical side anywhere: the larger of them.
    const cPolilinea conMuro = Da({{0, 0}, {5, 5}, {10, 0}, {10, 3}});
    EXPECT_DOUBLE_EQ(conMuro.OrdinataNew(cPointR(5.0004, 0), dentro, &lati), 5.0004);
    EXPECT_EQ(Lati(lati), (std::vector<int>{0, 1}));
    // The vertical side itself never spans.
    EXPECT_DOUBLE_EQ(conMuro.OrdinataNew(cPointR(10, 0), dentro, &lati), 0);
    EXPECT_EQ(Lati(lati), (std::vector<int>{1}));

    struct Caso {
        double x;
        int dentro;
    };
    // Last abscissa 10: beyond it by less than half a millimetre still counts as in range.
    const Caso casi[] = {{10.0004, 1}, {10.0006, 0}, {-0.0004, 1}, {-0.0006, 0}};
    for (const Caso& c : casi) {
        lati.Add(99);
        const double y = tetto.OrdinataNew(cPointR(c.x, 0), dentro, &lati);
        EXPECT_EQ(dentro, c.dentro) << c.x;
        if (!c.dentro) {
            EXPECT_EQ(y, -1e20);
            EXPECT_EQ(lati.count, 0) << "the list is replaced by an empty one";
        }
    }
    EXPECT_EQ(cPolilinea().OrdinataNew(cPointR(), dentro), -1e20);
    EXPECT_EQ(dentro, 0);
}

// Abscissae of several thousand kilometres (projected coordinates) keep their millimetre.
TEST(PolilineaOrdinata, ProjectedAbscissaeAtTheMillimetre)
{
    RecordingDiagnostics diagnostica;
    const double x0 = 3.0e6;
    cPolilinea p = Da({{x0, 0}, {x0 + 10, 10}});
    int dentro = -1;
    EXPECT_NEAR(p.OrdinataNew(cPointR(x0 + 10.0004, 0), dentro), 10.0004, 1e-6);
    EXPECT_EQ(dentro, 1);
    EXPECT_EQ(p.OrdinataNew(cPointR(x0 + 10.0006, 0), dentro), -1e20);
    EXPECT_EQ(dentro, 0);
    EXPECT_EQ(p.PosPunto(cPointR(x0 + 5, 5.0004), 1), 0);
    EXPECT_EQ(p.PosPunto(cPointR(x0 + 5, 5.0006), 1), 1);
    EXPECT_EQ(p.Add(cPointR(x0 + 9.9994, 20), 1), 0) << "more than half a millimetre back";
    EXPECT_EQ(p.Add(cPointR(x0 + 9.9996, 20), 1), 3);
    EXPECT_TRUE(diagnostica.reports.empty());
}

TEST(PolilineaOrdinata, PositionOfAPointAtTheMillimetre)
{
    const cPolilinea p = Da({{0, 0}, {10, 0}, {20, 10}});
    struct Caso {
        cPointR q;
        int nuovo, atteso;
    };
    const Caso casi[] = {
        {{5, 0.0004}, 1, 0},   {{5, 0.0006}, 1, 1},  {{5, -0.0006}, 1, -1}, {{15, 5}, 0, 0},
        {{15, 5.0006}, 0, 1},  {{15, 4.9}, 0, -1},   {{15, 4.9}, 1, -1},
        // Outside the x-range the point counts as above, whatever its height.
        {{-1, -500}, 1, 1},    {{20.0006, -500}, 1, 1}, {{20.0004, 9}, 1, -1},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(p.PosPunto(c.q, c.nuovo), c.atteso) << c.q.x << "," << c.q.y << " new " << c.nuovo;
    // One point: no side spans, the point counts as above.
    EXPECT_EQ(Da({{0, 0}}).PosPunto(cPointR(0, -3), 1), 1);
}

TEST(PolilineaOrdinata, PositionOfAPolyline)
{
    const cPolilinea p = Da({{0, 0}, {10, 0}, {20, 10}});
    EXPECT_EQ(p.PosPolilinea(Da({{5, 0}, {8, 3}, {12, 5}})), 1) << "touching at a vertex";
    EXPECT_EQ(p.PosPolilinea(Da({{5, -1}, {8, -3}})), -1);
    EXPECT_EQ(p.PosPolilinea(Da({{5, -1}, {8, 3}})), 0);
    EXPECT_EQ(p.PosPolilinea(Da({{0, 0}, {10, 0}})), 0);
    EXPECT_EQ(p.PosPolilinea(cPolilinea()), 0);
}

TEST(PolilineaOrdinata, AbscissaAtAnOrdinate)
{
    const cPolilinea p = Da({{0, 0}, {1, 2}, {3, 4}});
    EXPECT_DOUBLE_EQ(p.Ascissa(1), 0.5);
    EXPECT_DOUBLE_EQ(p.Ascissa(3), 2);
    EXPECT_DOUBLE_EQ(p.Ascissa(-2), -1) << "along side 0";
    EXPECT_DOUBLE_EQ(p.Ascissa(6), 5) << "along the last side";
    EXPECT_DOUBLE_EQ(Da({{0, 1}, {4, 1}}).Ascissa(5), 0) << "a side without rise: its start";
}

TEST(PolilineaOrdinata, RangesContainmentAndProjections)
{
    const cPolilinea p = Da({{0, 3}, {4, -1}, {6, 5}});
    EXPECT_DOUBLE_EQ(p.DX(), 6);
    EXPECT_DOUBLE_EQ(p.DY(), 6);
    EXPECT_DOUBLE_EQ(Da({{1, 1}}).DX(), 0);

    EXPECT_EQ(p.Contiene(cPointR(2, 1)), 1);
    EXPECT_EQ(p.Contiene(cPointR(2, 1.00001)), 0);
    EXPECT_EQ(Da({{0, 0}, {0.00005, 0}}).Contiene(cPointR(0, 0)), 0) << "sides below 1e-4 do not hold";

    const cPolilinea q = Da({{0, 0}, {5, 0}, {5, 3}, {10, 3}});
    struct Caso {
        cPointR p;
        int asse, lato, inizio;
    };
    const Caso casi[] = {
        {{5, 7}, 0, 2, 1}, {{7, 7}, 0, 2, 0},  {{10, 7}, 0, 2, 1}, {{11, 7}, 0, -1, 0},
        {{9, 1}, 1, 1, 0}, {{9, 0}, 1, 1, 1},  {{9, 9}, 1, -1, 0}, {{1, 1}, 2, -1, 0},
    };
    for (const Caso& c : casi) {
        int inizio = -9;
        EXPECT_EQ(q.GetLatoProiezione(c.p, c.asse, &inizio), c.lato) << c.p.x << "," << c.p.y;
        EXPECT_EQ(inizio, c.inizio) << c.p.x << "," << c.p.y;
    }

    // A point carried onto the polyline along a direction, or along the nearest side's normal.
    const cPolilinea r = Da({{0, 0}, {10, 0}, {20, 10}});
    EXPECT_EQ(r.PuntoToLato(cPointR(4, 3), cPointR(0, -1)), cPointR(4, 0));
    EXPECT_EQ(r.PuntoToLato(cPointR(4, 3), cPointR(0, 0)), cPointR(4, 0));
    EXPECT_EQ(r.PuntoToLato(cPointR(-4, -3), cPointR(0, 1)), cPointR(-4, -3)) << "over no side";
    EXPECT_EQ(r.PuntoToLato(cPointR(4, 3), cPointR(1, 0)), cPointR(4, 3)) << "parallel to the side";
}

TEST(PolilineaOrdinata, MonotonicityAtTheTenthOfAMillimetre)
{
    struct Caso {
        std::vector<cPointR> punti;
        int asse, cresce, cresceUguale, decresce, monotona, verticali;
    };
    const Caso casi[] = {
        {{{0, 0}, {1, 5}, {2, 1}}, 0, 1, 1, 0, 1, 0},
        {{{0, 0}, {0.00004, 5}}, 0, 0, 1, 0, 0, 1},   // equal at 1/10000
        {{{0, 0}, {0.00006, 5}}, 0, 1, 1, 0, 1, 0},
        {{{3, 0}, {2, 1}, {1, 2}}, 0, 0, 0, 1, -1, 0},
        {{{3, 0}, {2, 1}, {1, 2}}, 1, 1, 1, 0, 1, 0},
        {{{0, 0}, {1, 0}, {1, 1}, {0.5, 2}}, 0, 0, 0, 0, 0, 1},
        {{{0, 0}}, 0, 1, 1, 1, 1, 0},
        // Projected coordinates: compared at 1/10000 without overflowing an int.
        {{{512000, 5123000}, {512000.00006, 5123001}, {512010, 5123000.5}}, 0, 1, 1, 0, 1, 0},
        {{{512000, 5123000}, {512000.00006, 5123001}, {512010, 5123000.5}}, 1, 0, 0, 0, 0, 0},
        {{{512000, 5123000}, {512000.00004, 5123001}}, 0, 0, 1, 0, 0, 1},
    };
    RecordingDiagnostics diagnostica;
    for (const Caso& c : casi) {
        const cPolilinea p(c.punti.data(), static_cast<int>(c.punti.size()));
        EXPECT_EQ(p.IsCrescente(c.asse, 0), c.cresce);
        EXPECT_EQ(p.IsCrescente(c.asse, 1), c.cresceUguale);
        EXPECT_EQ(p.IsDecrescente(c.asse, 0), c.decresce);
        EXPECT_EQ(p.IsMonotona(c.asse), c.monotona);
        EXPECT_EQ(p.TrattiVerticali(), c.verticali);
    }
    EXPECT_TRUE(diagnostica.reports.empty());
    EXPECT_EQ(Da({{1, 0}, {1, 5}, {1.00001, 9}}).IsVerticale(), 1);
    EXPECT_EQ(Da({{1, 0}, {1, 5}, {2, 9}}).IsVerticale(), 0);
    EXPECT_EQ(Da({{1, 0}}).IsVerticale(), 1);
    EXPECT_EQ(cPolilinea().IsVerticale(), 0);
}

TEST(PolilineaOrdinata, TurnsAndAlignment)
{
    EXPECT_EQ(Da({{0, 0}, {1, 1}, {2, 1}}).Concavita(), -1) << "a single clockwise turn";
    EXPECT_EQ(Da({{0, 0}, {1, 0}, {2, 1}, {2, 2}}).Concavita(), 1);
    EXPECT_EQ(Da({{0, 0}, {1, 0}, {2, 0}}).Concavita(), 1) << "straight counts as a left turn";
    EXPECT_EQ(Da({{0, 0}, {1, 0}, {2, 1}, {3, 1}}).Concavita(), 0);
    EXPECT_EQ(Da({{0, 0}, {1, 0}}).Concavita(), 1);
    EXPECT_EQ(Da({{0, 0}}).Concavita(), 0);

    EXPECT_EQ(Da({{0, 0}, {1, 1}, {3, 3}, {2, 2}}).Allineata(), 1);
    EXPECT_EQ(Da({{0, 0}, {1, 1}, {3, 3.1}}).Allineata(), 0);
    EXPECT_EQ(Da({{0, 0}, {1, 1}}).Allineata(), 1);
}
