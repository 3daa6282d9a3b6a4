#include "simulation/U_DinamicaPunto.h"

#include "Terreno3DProva.h"
#include "geometry/U_Numerici.h"
#include "model/U_Normativa.h"
#include "simulation/U_Analisi.h"
#include "simulation/U_RisBarriera.h"
#include "simulation/U_Risultati.h"
#include "ui/U_Errori.h"
#include "tests/project/StatoProgetto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double g = GRAVITA;
const cPoint3D gravita(0.0, 0.0, -g);

class Elaborazioni3DTest : public ::testing::Test {
protected:
    vsprog::StatoProgetto stato_; // first member: resets before the others are built, after they go
    void SetUp() override
    {
        prova3d::AzzeraProgetto3D();
        gPosMassi.Add(prova::Posizione(0, 0));
        // Level ground, 20 x 20 m in 1 m squares.
        ASSERT_TRUE(prova3d::Griglia(21, 21, 1.0, cPointR(0, 0), [](double, double) { return 0.0; }));
        prova3d::Intervalli({0.5, 0.5}, {0.8, 0.8}, {30.0, 30.0});
        RisCM.RisEle.assign(static_cast<size_t>(Profilo3D.NElementi()), cRisElemento());
    }

    static cOpzAnalisi Deterministica()
    {
        cOpzAnalisi o;
        o.TipoAnalisi = 0;
        return o;
    }
};

TEST_F(Elaborazioni3DTest, ElementSumsBecomeMeansAndPopulationVariances)
{
    // Three passages over element 4 with velocities 2, 4, 6 and heights 1, 2, 3, as the engine
    // leaves them: sums, sums of squares, samples.
    cRisElemento& r = RisCM.RisEle[4];
    r.NMassi = 2;
    for (double k : {1.0, 2.0, 3.0}) {
        const double v = 2.0 * k, h = k, ec = 10.0 * k, et = 20.0 * k;
        r.NPassaggi++;
        r.Vmax = std::max(r.Vmax, v);
        r.Vmed += v;
        r.Vvar += v * v;
        r.Hmax = std::max(r.Hmax, h);
        r.Hmed += h;
        r.Hvar += h * h;
        r.Ecmed += ec;
        r.Ecvar += ec * ec;
        r.Etmed += et;
        r.Etvar += et * et;
        r.ListaV.Add(v);
        r.ListaH.Add(h);
    }
    cDinamicaPunto m(&Profilo3D, gPosMassi, Deterministica());
    m.Elaborazioni3D();
    EXPECT_DOUBLE_EQ(r.Vmed, 4.0);
    EXPECT_NEAR(r.Vvar, 8.0 / 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.Hmed, 2.0);
    EXPECT_NEAR(r.Hvar, 2.0 / 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.Ecmed, 20.0);
    EXPECT_NEAR(r.Ecvar, 200.0 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.Etmed, 40.0);
    EXPECT_NEAR(r.Etvar, 800.0 / 3.0, 1e-9);
    // The design values from the samples.
    Lista<double> h = r.ListaH, v = r.ListaV;
    EXPECT_DOUBLE_EQ(r.HdMEL, Norma.GAltezza(1) * ParametriProgetto(h) + FrancoDiProgetto());
    EXPECT_DOUBLE_EQ(r.VdSEL, Norma.GVelocita(0) * ParametriProgetto(v));
    // Elements no block reached keep their zero record.
    EXPECT_EQ(RisCM.RisEle[3].Vmed, 0.0);
    EXPECT_EQ(RisCM.RisEle[3].VdMEL, 0.0);
}

TEST_F(Elaborazioni3DTest, PassagesOfAFlightOverTheElements)
{
    // Thrown level from 5 m at 4 m/s: the flight passes over several elements, each once, and
    // the total energy is the same at every passage.
    cDinamicaPunto m(&Profilo3D, gPosMassi, Deterministica());
    const cPoint3D P(2.5, 10.4, 5.0), V(4.0, 0.0, 0.0);
    const cTraiettoria tr = m.Calcola3D(P, V, gravita, P, 0);
    ASSERT_GE(tr.N3D(), 2);
    const double massa = 100.0 / g;
    const double et0 = (V.Norm2() / (2.0 * g) + P.z) * massa * g * g / 1000.0;
    // The elements under the first flight: the highest energy of all their passages is the
    // start's.
    const double xFine = tr.Parabole3D[0].P1.x;
    int toccati = 0;
    for (int e = 0; e < Profilo3D.NElementi(); e++) {
        const cRisElemento& r = RisCM.RisEle[static_cast<size_t>(e)];
        const cPointR G = Profilo3D.Elementi[e].pG();
        if (r.NPassaggi == 0 || G.x < P.x + 0.5 || G.x > xFine - 0.5)
            continue;
        toccati++;
        ASSERT_EQ(r.ListaV.count, r.NPassaggi);
        ASSERT_EQ(r.ListaH.count, r.NPassaggi);
        EXPECT_NEAR(r.Etmax, et0, 1e-9 * et0);
        EXPECT_LE(r.Hmax, P.z + 1e-9);
        EXPECT_GE(r.Vmax, V.Norm() - 1e-9);
    }
    // The first flight ends 4 * sqrt(2 * 5 / g) = 4.04 m on.
    EXPECT_NEAR(xFine - P.x, 4.0 * std::sqrt(10.0 / g), 1e-9);
    EXPECT_GE(toccati, 3);
}

TEST_F(Elaborazioni3DTest, ABlockBouncingOnOneElementCountsOnceWithEveryPassage)
{
    // Two large triangles; the block bounces several times within one of them.
    prova3d::AzzeraProgetto3D();
    gPosMassi.Add(prova::Posizione(0, 0));
    for (double x : {0.0, 100.0})
        for (double y : {0.0, 100.0})
            Profilo3D.Punti.Add(cPoint3D(x, y, 0.0));
    ASSERT_TRUE(prova3d::Genera());
    prova3d::Intervalli({0.5, 0.5}, {0.8, 0.8}, {30.0, 30.0});
    RisCM.RisEle.assign(static_cast<size_t>(Profilo3D.NElementi()), cRisElemento());
    cDinamicaPunto m(&Profilo3D, gPosMassi, Deterministica());
    const cPoint3D P(60.0, 10.0, 5.0);
    RisCM.AddTraiettoria(m.Calcola3D(P, cPoint3D(3.0, 0.0, 0.0), gravita, P, 0));
    const int e = Profilo3D.GetElemento(cPointR(60.0, 10.0));
    ASSERT_GE(e, 0);
    const cRisElemento& r = RisCM.RisEle[static_cast<size_t>(e)];
    EXPECT_EQ(r.NMassi, 1);
    EXPECT_GE(r.NPassaggi, 2);
    // The value record of a point counts blocks, that of the element crossings.
    EXPECT_EQ(RisCM.GetValue3D(cPointR(60.0, 10.0), 0).Nm, 1.0);
    EXPECT_EQ(RisCM.GetResElemento(e).Nm, r.NPassaggi);
}

TEST_F(Elaborazioni3DTest, BarrierCrossingsAreMeasuredAlongTheBarrier)
{
    // A barrier 5 m high across the flights; each trajectory counts once, at its first
    // crossing. Flights heading obliquely measure the same height as square ones: the barrier
    // line is not turned by the direction of flight.
    Profilo3D.Barriere.Add(prova3d::Barriera({{10.0, -1.0}, {10.0, 21.0}}, 5.0, 0.3));
    InitResBarriere();
    ASSERT_EQ(RisBarriere3D.count, 1);
    cDinamicaPunto m(&Profilo3D, gPosMassi, Deterministica());
    struct Caso {
        cPoint3D P, V;
        int intercettato;
    };
    const double vz = 3.0;
    const Caso casi[] = {
        {cPoint3D(6.0, 5.0, 1.0), cPoint3D(10.0, 0.0, vz), 1},
        {cPoint3D(6.0, 5.0, 1.0), cPoint3D(10.0, 6.0, vz), 1},
        {cPoint3D(14.0, 15.0, 1.0), cPoint3D(-10.0, -6.0, vz), 1},
        // Over the top.
        {cPoint3D(6.0, 5.0, 6.0), cPoint3D(10.0, 0.0, 2.0), 0},
    };
    for (const Caso& c : casi)
        RisCM.AddTraiettoria(m.Calcola3D(c.P, c.V, gravita, c.P, 0));
    m.Elaborazioni3D();
    const cRisTrattoBarriera& t = RisBarriere3D[0].Tratti[0];
    EXPECT_EQ(t.Nmi, 3);
    EXPECT_EQ(t.Nmp, 1);
    ASSERT_EQ(t.ListaH.count, 4);
    // The height reached 4 m away in plan from the start, whatever the direction.
    for (int k = 0; k < 3; k++) {
        const cPoint3D V = casi[k].V;
        const double tau = 4.0 / std::fabs(V.x);
        EXPECT_NEAR(t.ListaH[k], 1.0 + vz * tau - 0.5 * g * tau * tau, 1e-6) << "trajectory " << k;
        EXPECT_NEAR(t.ListaV[k], std::hypot(V.x, V.y, vz - g * tau), 1e-6) << "trajectory " << k;
    }
    EXPECT_GT(t.ListaH[3], 5.0);

    // A span that cannot stop the blocks fails the MEL resistance check, highlighted.
    Profilo3D.Barriere[0].Rmel[0] = 0.001;
    cDinamicaPunto::ResBarriere(1);
    const ERRORE atteso{1110, 3, 0, 1, -1, -1, -1};
    EXPECT_NE(std::find(errori.begin(), errori.end(), atteso), errori.end());
}

TEST_F(Elaborazioni3DTest, FailedTrajectoriesAreReportedByNumber)
{
    cDinamicaPunto m(&Profilo3D, gPosMassi, Deterministica());
    for (int esito : {0, 3, 0, 5, 1}) {
        cTraiettoria t;
        t.Esito = esito;
        RisCM.AddTraiettoria(std::move(t));
    }
    m.Elaborazioni3D();
    EXPECT_EQ(errori, (std::vector<ERRORE>{{1104, 1, 0, 2, -1, -1, -1},
                                           {1106, 1, 0, 4, -1, -1, -1},
                                           {1102, 1, 0, 5, -1, -1, -1}}));
}

TEST_F(Elaborazioni3DTest, AutomaticSections)
{
    // Four blocks flying along x at y = 4 .. 16 over the level ground.
    cDinamicaPunto m(&Profilo3D, gPosMassi, Deterministica());
    for (double y : {4.0, 8.0, 12.0, 16.0}) {
        const cPoint3D P(1.0, y, 3.0);
        RisCM.AddTraiettoria(m.Calcola3D(P, cPoint3D(6.0, 0.0, 0.0), gravita, P, 0));
    }
    gPosMassi.Delete();
    gPosMassi.Add(prova::Posizione(1.0, 3.0));
    gPosMassi[0].Punto = cPoint3D(1.0, 10.0, 3.0);
    OpzCamp.Automatiche = 1;
    OpzCamp.Suddivisione = 2.0;
    OpzCamp.Distanza = 3.0;
    // A user section stays and is computed again; the automatic ones are rebuilt each time.
    cPolilinea linea;
    linea.Add(cPointR(5.0, 0.0));
    linea.Add(cPointR(5.0, 20.0));
    ASSERT_EQ(SezCamp.Add(linea), 1);
    for (int forma : {1, 0}) {
        SCOPED_TRACE(forma == 1 ? "straight lines" : "circles");
        OpzCamp.Forma = forma;
        for (int volta = 0; volta < 2; volta++) {
            cDinamicaPunto::GetRisultatiSezioni();
            ASSERT_GT(SezCamp.NPoint(), 2);
            EXPECT_EQ(SezCamp[0].Automatica, -1);
            int utente = 0, ultimo = 0;
            for (const cSezCampionatura& s : SezCamp.Sezioni) {
                utente += s.Automatica == -1;
                if (s.Automatica >= 0) {
                    EXPECT_GE(s.Automatica, ultimo);
                    ultimo = s.Automatica;
                }
            }
            EXPECT_EQ(utente, 1);
        }
        // Lines across the run-out (along y), 3 m apart, every point within the area.
        if (forma == 1) {
            const cPoligono area = RisCM.AreaInteressata(nullptr);
            for (const cSezCampionatura& s : SezCamp.Sezioni) {
                if (s.Automatica < 0)
                    continue;
                ASSERT_GE(s.Linea.NPoint(), 2);
                EXPECT_NEAR(s.Linea[0].x, s.Linea[s.Linea.NPoint() - 1].x, 1e-6);
                for (int i = 0; i + 1 < s.Linea.NPoint(); i++)
                    EXPECT_TRUE(area.Contiene(s.Linea[i], 1));
            }
            EXPECT_NEAR(std::fmod(std::fabs(SezCamp[1].Linea[0].x - SezCamp[2].Linea[0].x), 3.0), 0.0, 1e-6);
        }
    }
    // Options that cannot make sections: the user's sections alone, and the error.
    OpzCamp.Distanza = 0.0;
    cDinamicaPunto::GetRisultatiSezioni();
    EXPECT_EQ(SezCamp.NPoint(), 1);
    EXPECT_EQ(errori.back().codice, 1109);
}

} // namespace
