/*
 * Tests the step that turns 2D trajectories into section, barrier and error results. Each test
 * resets the project through the fixture and sets a slope profile, plus barriers with
 * InitResBarriere where needed. It then builds cDinamicaPunto, adds hand-made or computed
 * trajectories to RisCM and calls Elaborazioni. Hand-made flights let expected heights and speeds
 * be worked out from free fall, and one test demands that the indexed section lookup match the
 * plain one bit for bit.
 */
#include "simulation/U_DinamicaPunto.h"

#include "ProgettoProva.h"
#include "platform/U_Random.h"
#include "simulation/U_Analisi.h"
#include "tests/project/StatoProgetto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr double g = GRAVITA;

class ElaborazioniTest : public ::testing::Test {
protected:
    vsprog::StatoProgetto stato_; // first member: resets before the others are built, after they go
    void SetUp() override
    {
        prova::AzzeraProgetto();
        gPosMassi.Add(prova::Posizione(0, 0)); // the design block: diameter 1, weight 100
        // An extent of 0..100 with 100 intervals gives 101 sections one metre apart, so a
        // section's index equals its abscissa, as the first test checks with X[37] = 37.
        Est.Min = {0, 0};
        Est.Max = {100, 50};
        Des.NIntervalli = 100;
    }
};

using prova::Volo;

// Builds a trajectory from given arcs, with mass 100/g and Xmax raised to the farthest arc end; a
// nonzero esito marks it failed.
cTraiettoria Traiettoria(std::initializer_list<cParabola> archi, int esito = 0)
{
    cTraiettoria t;
    t.Massa = 100 / g;
    for (const cParabola& a : archi) {
        t.AddParabola(a);
        t.Xmax = std::max(t.Xmax, a.P1.x);
    }
    t.Esito = esito;
    return t;
}

TEST_F(ElaborazioniTest, SectionsFromHandMadeTrajectories)
{
    Profilo = prova::Pendio({{0, 0}, {100, 0}});
    cDinamicaPunto m(Profilo, gPosMassi);
    // A flight from (0, 10) at 10 m/s ending at x = 10, where the block stops; a failed one.
    RisCM.AddTraiettoria(Traiettoria({Volo({0, 10}, {10, 0}, 0.0, 1.0)}));
    // Outcome 5 on the second trajectory is what produces the error entry checked below, carrying
    // trajectory number 2.
    RisCM.AddTraiettoria(Traiettoria({Volo({0, 20}, {10, 0}, 0.0, 2.0)}, 5));
    m.Elaborazioni();

    const cRisSezione& s = RisCM.RisSez;
    ASSERT_EQ(RisCM.NSezioni, 101);
    ASSERT_EQ(s.N, 101);
    EXPECT_EQ(s.X[0], 0.0);
    EXPECT_EQ(s.X[37], 37.0);
    EXPECT_EQ(s.X[100], 100.0);
    // At x = 5 the first flight is 0.5 s in: height 10 - g/8 and speed hypot(10, 4.9).
    const double h5 = 10 - 0.5 * g * 0.25;
    const double v5 = std::hypot(10.0, g * 0.5);
    EXPECT_NEAR(s.Hmax[5], h5, 1e-12);
    EXPECT_NEAR(s.Vmax[5], v5, 1e-12);
    EXPECT_NEAR(s.Ecmax[5], 0.5 * v5 * v5 * 100 / 1000, 1e-12);
    EXPECT_EQ(s.Nm[5], 1.0);
    ASSERT_EQ(s.ListeH[5].count, 1);
    EXPECT_NEAR(s.ListeH[5][0], h5, 1e-12);
    // One sample: its design values are the sample scaled by the factors of the standard.
    EXPECT_NEAR(s.HdMEL[5], 1.21 * h5 + 0.5, 1e-12);
    EXPECT_NEAR(s.VdSEL[5], v5, 1e-12);
    EXPECT_NEAR(s.EcdSEL[5], EnergiaCineticaDiProgetto(0, v5), 1e-12);
    // The arc's end abscissa is not covered, nor counted where the block stopped.
    EXPECT_EQ(s.Nm[9], 1.0);
    EXPECT_EQ(s.Nm[10], 0.0);
    EXPECT_EQ(s.ListeH[10].count, 0);
    EXPECT_EQ(s.HdMEL[10], 0.0);
    EXPECT_EQ(s.VdMEL[10], 0.0);
    // The failed trajectory adds nothing and is reported by its number.
    EXPECT_EQ(s.Nm[15], 0.0);
    ASSERT_EQ(NUMERO_ERRORI, 1);
    EXPECT_EQ(errori[0], (ERRORE{1106, 1, 0, 2, -1, -1, -1}));
    // 20 is the failed flight's end (10 m/s for 2 s), so the distance reached includes failed
    // trajectories that add nothing to sections, while MaxH 12.6 comes from height 10 at x = 0.
    EXPECT_EQ(RisCM.DistMax, 20.0);
    EXPECT_NEAR(RisCM.RisSez.MaxH, 1.21 * 10 + 0.5, 1e-12);
}

TEST_F(ElaborazioniTest, TwoBlocksAtOneAbscissa)
{
    Profilo = prova::Pendio({{0, 0}, {100, 0}});
    cDinamicaPunto m(Profilo, gPosMassi);
    RisCM.AddTraiettoria(Traiettoria({Volo({0, 10}, {10, 0}, 0.0, 1.0)}));
    RisCM.AddTraiettoria(Traiettoria({Volo({0, 8}, {5, 0}, 0.0, 2.0)}));
    m.Elaborazioni();
    const cRisSezione& s = RisCM.RisSez;
    // At x = 5: half a second into the first flight, one second into the second.
    const double h[2] = {10 - 0.5 * g * 0.25, 8 - 0.5 * g};
    const double v[2] = {std::hypot(10.0, g * 0.5), std::hypot(5.0, g)};
    EXPECT_EQ(s.Nm[5], 2.0);
    EXPECT_NEAR(s.Hmax[5], std::max(h[0], h[1]), 1e-12);
    EXPECT_NEAR(s.Vmax[5], std::max(v[0], v[1]), 1e-12);
    EXPECT_NEAR(s.Ecmax[5], 0.5 * s.Vmax[5] * s.Vmax[5] * 100 / 1000, 1e-12);
    // Both samples, in the order of the trajectories.
    ASSERT_EQ(s.ListeH[5].count, 2);
    ASSERT_EQ(s.ListeV[5].count, 2);
    for (int k = 0; k < 2; k++) {
        EXPECT_NEAR(s.ListeH[5][k], h[k], 1e-12);
        EXPECT_NEAR(s.ListeV[5][k], v[k], 1e-12);
    }
    // Means and variances are not kept in 2D: those arrays (and the reserved ones) stay 0.
    for (int k : {2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17})
        EXPECT_EQ(s.Array(k), std::vector<double>(101, 0.0)) << k;
}

TEST_F(ElaborazioniTest, LookupOverTheSortedAbscissasEqualsThePlainOne)
{
    OpzAna.TipoAnalisi = 1;
    // A fixed seed makes the noisy profile and the 300 starts repeat on every run.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<cPointR> punti;
    // 41 points 2.5 m apart, falling 1.5 m per step plus up to 2 m of noise.
    for (int i = 0; i <= 40; i++)
        punti.push_back({i * 2.5, 60 - 1.5 * i + 2 * u(rng)});
    Profilo = prova::Pendio(punti, prova::Ranges{{0.3, 0.5}, {0.7, 0.9}, {25, 35}});
    Profilo.Barriere.push_back(prova::Barriera(70.3, 2, 0.2));
    InitResBarriere();
    cDinamicaPunto m(Profilo, gPosMassi);
    for (int j = 0; j < 300; j++) {
        // Reseeding per trajectory index keeps each computed trajectory reproducible.
        VSSrand(VSTrajectorySeed(1, 0, j));
        RisCM.AddTraiettoria(m.Calcola({1 + 10 * u(rng), 66}, {2 + 6 * u(rng), u(rng)}, {0, -g}, 0));
    }
    m.Elaborazioni();
    // A copy, because ElaborazioniSezioniSemplice overwrites RisCM.RisSez, which the reference
    // below names.
    const cRisSezione indice = RisCM.RisSez;
    m.ElaborazioniSezioniSemplice();
    const cRisSezione& semplice = RisCM.RisSez;
    // memcmp requires identical bits rather than near values, so any difference in how the two
    // lookups accumulate would fail here.
    for (int k = 0; k < N_ARRAY_SEZIONE; k++)
        EXPECT_EQ(0, std::memcmp(indice.Array(k).data(), semplice.Array(k).data(),
                                 sizeof(double) * indice.Array(k).size()))
            << k;
    int campioni = 0;
    for (int i = 0; i < indice.N; i++) {
        ASSERT_EQ(indice.ListeH[static_cast<size_t>(i)].count, semplice.ListeH[static_cast<size_t>(i)].count);
        for (int j = 0; j < indice.ListeH[static_cast<size_t>(i)].count; j++) {
            EXPECT_EQ(indice.ListeH[static_cast<size_t>(i)][j], semplice.ListeH[static_cast<size_t>(i)][j]);
            EXPECT_EQ(indice.ListeV[static_cast<size_t>(i)][j], semplice.ListeV[static_cast<size_t>(i)][j]);
        }
        campioni += indice.ListeH[static_cast<size_t>(i)].count;
    }
    // Requiring over 1000 samples keeps the comparison from passing on nearly empty lists.
    EXPECT_GT(campioni, 1000);
}

TEST_F(ElaborazioniTest, BarrierPassagesAndInterceptions)
{
    Profilo = prova::Pendio({{0, 0}, {100, 0}});
    Profilo.Barriere.push_back(prova::Barriera(35, 2, 0.2));
    Profilo.Barriere.push_back(prova::Barriera(60, 2, 0.2));
    InitResBarriere();
    cDinamicaPunto m(Profilo, gPosMassi);
    // Over barrier 1 running towards -x: it passes (at 5 - g/8 above the foot).
    RisCM.AddTraiettoria(Traiettoria({Volo({40, 5}, {-10, 0}, 0.0, 0.6)}));
    // Hit barrier 2 first at (60, 1), then crossed the line of barrier 1 above it.
    cTraiettoria t = Traiettoria({Volo({50, 10}, {10, 0}, 0.0, 1.0), Volo({60, 1.5}, {-10, 2}, 0.0, 3.0)});
    // The first arc is cut at barrier 2, ending at (60, 1) with velocity (3, -4), speed 5;
    // Barriera = 1 with ArcoBarriera = 0 records that interception.
    t.Parabole[0].P1 = {60, 1};
    t.Parabole[0].V1 = {3, -4};
    t.Barriera = 1;
    t.ArcoBarriera = 0;
    RisCM.AddTraiettoria(std::move(t));
    // Failed: counted nowhere.
    RisCM.AddTraiettoria(Traiettoria({Volo({40, 5}, {-10, 0}, 0.0, 0.6)}, 5));
    m.Elaborazioni();

    ASSERT_EQ(RisBarriere.count, 2);
    const cRisTrattoBarriera& b1 = RisBarriere[0].Tratto;
    // The first flight reaches x = 35 after 0.5 s at 5 - g/8, about 3.8 m, above the 2 m barrier,
    // so it passes; the intercepted trajectory is not counted here.
    EXPECT_EQ(b1.Nmp, 1);
    EXPECT_EQ(b1.Nmi, 0);
    ASSERT_EQ(b1.ListaH.count, 1);
    EXPECT_NEAR(b1.ListaH[0], 5 - 0.5 * g * 0.25, 1e-9);
    EXPECT_NEAR(b1.ListaV[0], std::hypot(10.0, g * 0.5), 1e-9);
    const cRisTrattoBarriera& b2 = RisBarriere[1].Tratto;
    EXPECT_EQ(b2.Nmi, 1);
    EXPECT_EQ(b2.Nmp, 0);
    EXPECT_NEAR(b2.ListaH[0], 1.0, 1e-12);
    EXPECT_NEAR(b2.ListaV[0], 5.0, 1e-12);
    EXPECT_NEAR(b2.Vmed, 5.0, 1e-12);
    // One interception at 1 m gives 1.21 * 1 + 0.5.
    EXPECT_NEAR(b2.HdMEL, 1.21 * 1 + 0.5, 1e-12);
}

TEST_F(ElaborazioniTest, BarrierVerification)
{
    Profilo = prova::Pendio({{0, 0}, {100, 0}});
    // Barrier 1 fails every check; barrier 2 fails only at SEL; barrier 3 holds.
    Profilo.Barriere.push_back(prova::Barriera(20, 1.0, 0.2, 0, 10, 4));
    Profilo.Barriere.push_back(prova::Barriera(40, 5.0, 0.2, 0, 1000, 1));
    Profilo.Barriere.push_back(prova::Barriera(60, 5.0, 0.2, 0, 1000, 1000));
    InitResBarriere();
    // Each barrier gets one interception at 10 m/s and 2 m, and its own Elaborazioni derives the
    // design values checked against it.
    for (int k = 0; k < 3; k++) {
        cRisTrattoBarriera& r = RisBarriere[k].Tratto;
        r.Nmi = 1;
        r.ListaV.Add(10);
        r.ListaH.Add(2);
        r.Elaborazioni();
    }
    // Errors already present: the 1106 entry survives the check, the earlier 1112 entry for number
    // 9 does not appear afterwards.
    AddErrore(1106, 1, 0, 4, -1, -1, -1);
    AddErrore(1112, 1, 0, 9, -1, -1, -1); // a stale check result
    struct Caso {
        int sel;
        std::vector<ERRORE> attesi;
    } casi[] = {
        {0,
         {{1106, 1, 0, 4, -1, -1, -1},
          {1110, 1, 0, 1, -1, -1, -1},
          {1112, 1, 0, 1, -1, -1, -1}}},
        {1,
         {{1106, 1, 0, 4, -1, -1, -1},
          {1110, 1, 0, 1, -1, -1, -1},
          {1111, 1, 0, 1, -1, -1, -1},
          {1112, 1, 0, 1, -1, -1, -1},
          {1111, 1, 0, 2, -1, -1, -1}}},
    };
    // With sel 0 only barrier 1 reports, 1110 and 1112; with sel 1 code 1111 is added for barriers
    // 1 and 2, and barrier 3 never appears.
    for (const Caso& c : casi) {
        OpzAna.VerificaSEL = c.sel;
        // Called once per case, and the second list holds each entry once, so the check results
        // replace the earlier ones instead of piling up.
        cDinamicaPunto::ResBarriere(0);
        EXPECT_EQ(errori, c.attesi) << c.sel;
    }
}

} // namespace
