#include "simulation/U_DinamicaPunto.h"

#include "ProgettoProva.h"
#include "platform/U_BinIO.h"
#include "platform/U_Random.h"
#include "simulation/U_Analisi.h"
#include "tests/project/StatoProgetto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using prova::Pendio;
using prova::Ranges;

constexpr double g = GRAVITA;
const cPointR gravita(0.0, -g);

class DinamicaTest : public ::testing::Test {
protected:
    vsprog::StatoProgetto stato_; // first member: resets before the others are built, after they go
    void SetUp() override
    {
        prova::AzzeraProgetto();
        pos.Add(prova::Posizione(0, 0));
    }

    cGestionePosizione pos;
};

void AttesoPunto(cPointR p, cPointR atteso, double tol = 1e-9)
{
    EXPECT_NEAR(p.x, atteso.x, tol);
    EXPECT_NEAR(p.y, atteso.y, tol);
}

// ------------------------------------------------------------------------------- set-up

TEST_F(DinamicaTest, SetUpWithoutBarriers)
{
    const cProfilo pr = Pendio({{0, 10}, {10, 0}, {20, 0}}, Ranges{{0.3, 0.4}, {0.7, 0.8}, {30, 35}});
    cDinamicaPunto m(pr, pos);
    const cPolilinea& pl = m.PolilineaCalcolo();
    ASSERT_EQ(pl.NPoint(), 3);
    // Both ends lengthened by 1000 m along the end sides, without new vertices.
    AttesoPunto(pl[0], cPointR(-1000 / std::sqrt(2.0), 10 + 1000 / std::sqrt(2.0)));
    AttesoPunto(pl[2], cPointR(1020, 0));
    ASSERT_EQ(m.NLati(), 2);
    EXPECT_EQ(m.CodiciLati, (std::vector<int32_t>{-1, -1}));
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(m.Kn[i], cPointR(0.3, 0.4));
        EXPECT_EQ(m.Kt[i], cPointR(0.7, 0.8));
        AttesoPunto(m.Phi[i], cPointR(30 * M_PI / 180, 35 * M_PI / 180), 1e-15);
    }
}

TEST_F(DinamicaTest, BarrierSpikes)
{
    struct Caso {
        std::vector<cPointR> punti;
        std::vector<cPointR> attesi;  // the engine polyline
        std::vector<int32_t> codici;
    };
    const double s30 = 3 * std::sin(M_PI / 6), c30 = 3 * std::cos(M_PI / 6);
    const Caso casi[] = {
        // Inside a side: B, T, R after the side's first vertex.
        {{{0, 0}, {100, 0}},
         {{-1000, 0}, {40, 0}, {40.01 + s30, c30}, {40.02, 0}, {1100, 0}},
         {-1, 0, 0, -1}},
        // On an existing vertex: a side of zero length, then the spike.
        {{{0, 0}, {40, 0}, {100, 0}},
         {{-1000, 0}, {40, 0}, {40, 0}, {40.01 + s30, c30}, {40.02, 0}, {1100, 0}},
         {-1, -1, 0, 0, -1}},
    };
    for (const Caso& c : casi) {
        cProfilo pr = Pendio(c.punti, Ranges{{0.4, 0.5}, {0.8, 0.9}, {30, 30}});
        pr.Barriere.push_back(prova::Barriera(40, 3, 0.25, 30));
        cDinamicaPunto m(pr, pos);
        const cPolilinea& pl = m.PolilineaCalcolo();
        ASSERT_EQ(pl.NPoint(), static_cast<int>(c.attesi.size()));
        for (int i = 0; i < pl.NPoint(); i++)
            AttesoPunto(pl[i], c.attesi[static_cast<size_t>(i)], 1e-12);
        EXPECT_EQ(m.CodiciLati, c.codici);
        for (int i = 0; i < m.NLati(); i++) {
            const bool barriera = c.codici[static_cast<size_t>(i)] == 0;
            EXPECT_EQ(m.GetBarriera(i), c.codici[static_cast<size_t>(i)]);
            EXPECT_EQ(m.Kt[i], barriera ? cPointR(0.25, 0.25) : cPointR(0.8, 0.9));
            EXPECT_EQ(m.Kn[i], barriera ? cPointR(0.25, 0.25) : cPointR(0.4, 0.5));
            EXPECT_NEAR(m.Phi[i].x, barriera ? 0.1 : M_PI / 6, 1e-15);
        }
    }
}

// ------------------------------------------------------------------------------- hand cases

TEST_F(DinamicaTest, CliffOverLevelGround)
{
    // A block leaves the top of a 20-m cliff 1 m above it at 4 m/s and bounces on the plain.
    const cProfilo pr = Pendio({{0, 20}, {10, 20}, {10, 0}, {100, 0}}, Ranges{{0.5, 0.5}, {0.8, 0.8}, {30, 30}});
    cDinamicaPunto m(pr, pos);
    const cTraiettoria t = m.Calcola({10, 21}, {4, 0}, gravita, 0);
    ASSERT_GE(t.N2D(), 2);
    EXPECT_EQ(t.Esito, 0);
    const double t1 = std::sqrt(2 * 21 / g);
    const cParabola& a = t.Parabole[0];
    EXPECT_EQ(a.TipoMoto, 0);
    AttesoPunto(a.P1, cPointR(10 + 4 * t1, 0));
    AttesoPunto(a.V1, cPointR(4, -g * t1));
    EXPECT_NEAR(a.t1, t1, 1e-12);
    EXPECT_NEAR(a.a2, -g / 32, 1e-15);
    // The rebound on level ground: Kt times the tangential part, Kn times the normal one reversed.
    const cParabola& b = t.Parabole[1];
    AttesoPunto(b.V0, cPointR(0.8 * 4, 0.5 * g * t1));
    const double tb = 2 * 0.5 * g * t1 / g;
    AttesoPunto(b.P1, cPointR(a.P1.x + 3.2 * tb, 0));
    EXPECT_NEAR(b.t1 - b.t0, tb, 1e-12);
    // The block ends at rest on the plain.
    EXPECT_EQ(t.Parabole.back().V1, cPointR(0, 0));
    EXPECT_NEAR(t.Tempo, t.Parabole.back().t1, 0);
    EXPECT_EQ(t.Xmax, t.Parabole.back().P1.x);
}

TEST_F(DinamicaTest, VerticalLaunchOntoASlope)
{
    // Dropped, thrown down or thrown up from 5 m above a slope of 1 in 2: the fall ends where
    // 0.5 g t^2 - vy t = 5, straight below the start, and the block rebounds off the slope.
    const cProfilo pr = Pendio({{0, 10}, {20, 0}}, Ranges{{0.5, 0.5}, {0.8, 0.8}, {30, 30}});
    const cPointR t = cPointR(2, -1).Vers(), n(-t.y, t.x);
    for (double vy : {0.0, -3.0, 4.0}) {
        cDinamicaPunto m(pr, pos);
        const cTraiettoria tr = m.Calcola({10, 10}, {0, vy}, gravita, 0);
        ASSERT_GE(tr.N2D(), 2) << vy;
        const double tc = (vy + std::sqrt(vy * vy + 2 * g * 5)) / g;
        const cParabola& a = tr.Parabole[0];
        EXPECT_EQ(a.a2, 0.0) << vy;
        AttesoPunto(a.P1, cPointR(10, 5));
        EXPECT_NEAR(a.t1, tc, 1e-12) << vy;
        AttesoPunto(a.V1, cPointR(0, vy - g * tc), 1e-12);
        const cPointR Vr = t * (0.8 * (a.V1 * t)) - n * (0.5 * (a.V1 * n));
        AttesoPunto(tr.Parabole[1].V0, Vr, 1e-12);
    }
}

TEST_F(DinamicaTest, SlideDownAndImpactAtAConcaveCorner)
{
    // From rest down a 45-degree slope steeper than the friction angle, onto level ground.
    const cProfilo pr = Pendio({{0, 10}, {10, 0}, {60, 0}}, Ranges{{0.5, 0.5}, {0.8, 0.8}, {30, 30}});
    cDinamicaPunto m(pr, pos);
    const cTraiettoria t = m.Calcola({2, 8}, {0, 0}, gravita, 0);
    ASSERT_GE(t.N2D(), 3);
    const double a = g * (std::sqrt(0.5) - std::tan(M_PI / 6) * std::sqrt(0.5));
    const double dD = 8 * std::sqrt(2.0);
    const double tau = std::sqrt(2 * dD / a);
    const double v = a * tau;
    const cParabola& r = t.Parabole[0];
    EXPECT_EQ(r.TipoMoto, 1);
    EXPECT_EQ(r.a2, 0.0);
    AttesoPunto(r.P1, cPointR(10, 0));
    EXPECT_NEAR(r.t1, tau, 1e-12);
    AttesoPunto(r.V1, cPointR(v * std::sqrt(0.5), -v * std::sqrt(0.5)));
    // At the corner: an impact of zero time on the level side, then a flight with the rebound.
    const cParabola& i = t.Parabole[1];
    EXPECT_EQ(i.TipoMoto, 2);
    EXPECT_EQ(i.P0, i.P1);
    EXPECT_EQ(i.t0, i.t1);
    const cParabola& f = t.Parabole[2];
    EXPECT_EQ(f.TipoMoto, 0);
    AttesoPunto(f.V0, cPointR(0.8 * v * std::sqrt(0.5), 0.5 * v * std::sqrt(0.5)));
}

TEST_F(DinamicaTest, TakeOffAtAConvexCorner)
{
    // Frictionless ledge: the block keeps 5 m/s to the edge, flies, and lands on the 45-degree
    // slope where y = -(x - 10) meets the parabola.
    cProfilo pr = Pendio({{0, 0}, {10, 0}, {30, -20}, {100, -20}}, Ranges{{0.4, 0.4}, {0.8, 0.8}, {30, 30}});
    pr.Phi[0] = {0, 0};
    cDinamicaPunto m(pr, pos);
    const cTraiettoria t = m.Calcola({2, 0}, {5, 0}, gravita, 0);
    ASSERT_GE(t.N2D(), 2);
    const cParabola& r = t.Parabole[0];
    EXPECT_EQ(r.TipoMoto, 1);
    AttesoPunto(r.P1, cPointR(10, 0));
    EXPECT_NEAR(r.t1, 1.6, 1e-12);
    const cParabola& f = t.Parabole[1];
    EXPECT_EQ(f.TipoMoto, 0);
    const double dx = 2 * 25 / g;
    AttesoPunto(f.P1, cPointR(10 + dx, -dx));
    EXPECT_NEAR(f.t1 - f.t0, 10 / g, 1e-12);
    AttesoPunto(f.V1, cPointR(5, -10));
    // The rebound on the slope: Kt along it, Kn across it reversed.
    AttesoPunto(t.Parabole[2].V0, cPointR(7, -5));
}

TEST_F(DinamicaTest, UphillOverACrest)
{
    // Up a slope of 1 in 2 at 12 m/s with a 10-degree friction angle: uniformly decelerated to
    // the crest, then a flight from it.
    const cProfilo pr = Pendio({{0, 0}, {10, 5}, {20, 5}, {100, 5}}, Ranges{{0.4, 0.4}, {0.8, 0.8}, {10, 10}});
    cDinamicaPunto m(pr, pos);
    const cPointR u = cPointR(2, 1).Vers();
    const cTraiettoria t = m.Calcola({2, 1}, u * 12.0, gravita, 0);
    ASSERT_GE(t.N2D(), 2);
    const double b = g * (u.y + std::tan(10 * M_PI / 180) * u.x);
    const double dU = std::sqrt(80.0);
    const double vU = std::sqrt(144 - 2 * b * dU);
    const cParabola& r = t.Parabole[0];
    EXPECT_EQ(r.TipoMoto, 1);
    AttesoPunto(r.P1, cPointR(10, 5));
    AttesoPunto(r.V1, u * vU);
    EXPECT_NEAR(r.t1, (12 - vU) / b, 1e-12);
    EXPECT_EQ(t.Parabole[1].TipoMoto, 0);
    AttesoPunto(t.Parabole[1].V0, u * vU);
}

TEST_F(DinamicaTest, RollingOverAVertexEitherWay)
{
    // Level ground with a vertex at x = 10 where the material changes (the friction angle
    // stays): a block sliding at 8 m/s with a 30-degree friction angle decelerates at g tan 30
    // and goes on past the vertex onto the next side, whichever way it moves.
    cProfilo pr = Pendio({{0, 0}, {10, 0}, {20, 0}}, Ranges{{0.4, 0.4}, {0.8, 0.8}, {30, 30}});
    pr.Kn[1] = {0.3, 0.3};
    const double b = g * std::tan(M_PI / 6);
    const double corsa = 64 / (2 * b);
    struct Caso {
        double x0, vx;
    } casi[] = {{5, 8}, {15, -8}};
    for (const Caso& c : casi) {
        cDinamicaPunto m(pr, pos);
        const cTraiettoria t = m.Calcola({c.x0, 0}, {c.vx, 0}, gravita, 0);
        EXPECT_EQ(t.Esito, 0) << c.vx;
        ASSERT_EQ(t.N2D(), 2) << c.vx;
        const double s = c.vx > 0 ? 1 : -1;
        AttesoPunto(t.Parabole[0].P1, cPointR(10, 0));
        EXPECT_NEAR(t.Parabole[0].V1.x, s * std::sqrt(64 - 2 * b * 5), 1e-12);
        EXPECT_EQ(t.Parabole[1].TipoMoto, 1);
        AttesoPunto(t.Parabole[1].P1, cPointR(c.x0 + s * corsa, 0), 1e-9);
        EXPECT_EQ(t.Parabole[1].V1, cPointR(0, 0));
        EXPECT_NEAR(t.Tempo, 8 / b, 1e-12);
    }
}

TEST_F(DinamicaTest, RestAndNearTheGround)
{
    // A gentle slope and the friction angle of the lower end of the range: no arc at all.
    const cProfilo pr = Pendio({{0, 1}, {100, 0}}, Ranges{{0.4, 0.4}, {0.8, 0.8}, {30, 40}});
    cDinamicaPunto m(pr, pos);
    const cTraiettoria t = m.Calcola({50, 0.5}, {0, 0}, gravita, 0);
    EXPECT_EQ(t.N2D(), 0);
    EXPECT_EQ(t.Esito, 0);
    EXPECT_EQ(t.Tempo, 0.0);
    // A start less than half a millimetre above, or below, the ground is on the ground.
    for (double dy : {0.0004, -0.3}) {
        cPointR P(50, 0.5 + dy), V(0, 0);
        m.GetTipoMoto(P, V);
        EXPECT_EQ(m.TipoMoto, 1) << dy;
        EXPECT_NEAR(P.y, dy > 0 ? 0.5 + dy : 0.5, 1e-12);
    }
    // A velocity into the ground keeps only its part along the side.
    cPointR P(50, 0.5), V(3, -4);
    m.GetTipoMoto(P, V);
    EXPECT_EQ(m.TipoMoto, 1);
    const cPointR t1 = cPointR(100, -1).Vers();
    AttesoPunto(V, t1 * (cPointR(3, -4) * t1), 1e-12);
    // A velocity leaving the ground is a flight.
    V = {3, 4};
    m.GetTipoMoto(P, V);
    EXPECT_EQ(m.TipoMoto, 0);
}

TEST_F(DinamicaTest, BlockInterceptedByABarrier)
{
    cProfilo pr = Pendio({{0, 0}, {100, 0}});
    pr.Barriere.push_back(prova::Barriera(30, 4, 0.2));
    cDinamicaPunto m(pr, pos);
    const cTraiettoria t = m.Calcola({25, 3}, {10, 0}, gravita, 0);
    EXPECT_EQ(t.Barriera, 0);
    EXPECT_EQ(t.ArcoBarriera, 0);
    const cParabola& a = t.Parabole[0];
    // The wall of the spike runs from (30, 0) to (30.01, 4).
    EXPECT_GE(a.P1.x, 30.0);
    EXPECT_LE(a.P1.x, 30.01);
    const double tau = (a.P1.x - 25) / 10;
    EXPECT_NEAR(a.P1.y, 3 - 0.5 * g * tau * tau, 1e-9);
    EXPECT_NEAR(a.P1.y, 400 * (a.P1.x - 30), 1e-9);
    // The block bounces back and stays in front of the barrier.
    EXPECT_LT(t.Parabole.back().P1.x, 30.0);
    EXPECT_EQ(t.Esito, 0);
}

TEST_F(DinamicaTest, FlightsStartingOnTheGround)
{
    const double yA = 306.865 - 1.335 * (69.997639 - 60);
    // Back over the start of a level side, onto the slope before it: the meeting solves
    // (g / 2) t^2 - (2 - 9 / 9.5) t + (3 - 30 / 9.5) = 0.
    const double bq = 2 - 9 / 9.5, cq = 3 - 30 / 9.5;
    const double t4 = (bq + std::sqrt(bq * bq - 4 * (g / 2) * cq)) / g;
    struct Caso {
        const char* nome;
        std::vector<cPointR> punti;
        cPointR P, V;
        int lato;
        double xMin, xMax; // where the meeting must lie
    } casi[] = {
        // Off a slope 2.4 mm before a vertex, landing on the next, less steep side within a
        // fraction of a millisecond.
        {"next side at once", {{60, 306.865}, {70, 293.515}, {80, 281}}, {69.997639, yA},
         {10.347, -13.72755}, 1, 70.0, 70.001},
        // Rebound off the foot of a wall into the rising floor: the corner's ground at once.
        {"into a corner", {{0, 10}, {5, 10}, {5, 5}, {10, 8}}, {5, 5}, {0.63, -1.59}, 2, 5.0, 5.0},
        // A hop of a fraction of a millimetre out of the bottom of a valley.
        {"tiny hop", {{0, 10}, {10, 0}, {20, 7.4}}, {10, 0}, {0.00009, 0.03078}, 1, 10.0 + 1e-9,
         10.0 + 1e-5},
        // Back towards -x beyond the start of the side it leaves.
        {"over the side's start", {{0, 3}, {9.5, 0}, {20, 0}}, {10, 0}, {-3, 2}, 0,
         10 - 3 * t4 - 1e-9, 10 - 3 * t4 + 1e-9},
    };
    for (const Caso& c : casi) {
        cDinamicaPunto m(Pendio(c.punti), pos);
        m.TipoMoto = 0;
        cPointR X;
        EXPECT_EQ(m.GetIntersezioneProfilo(c.P, c.V, gravita, X), c.lato) << c.nome;
        EXPECT_GE(X.x, c.xMin) << c.nome;
        EXPECT_LE(X.x, c.xMax) << c.nome;
    }
}

// ------------------------------------------------------------------------------- contact

// The same 100-m slope at 35 degrees, from (0, 100 sin 35) to its foot, then a level plain of
// 100 m: drawn as n sides, inner vertices moved up and down by the alternating noise, the
// coordinates rounded to the millimetre when asked.
std::vector<cPointR> Pendio35(int n, double rumore, bool millimetro)
{
    const double a = 35 * M_PI / 180;
    const cPointR cima(0, 100 * std::sin(a)), piede(100 * std::cos(a), 0);
    std::vector<cPointR> punti;
    for (int k = 0; k <= n; k++) {
        cPointR q = cima + (piede - cima) * (static_cast<double>(k) / n);
        if (k > 0 && k < n)
            q.y += k % 2 ? rumore : -rumore;
        if (millimetro)
            q = cPointR(std::round(q.x * 1000) / 1000, std::round(q.y * 1000) / 1000);
        punti.push_back(q);
    }
    punti.push_back(punti.back() + cPointR(100, 0));
    return punti;
}

// Speed of the trajectory where it passes abscissa x (from the arc that reaches it), -1 when
// none does.
double VelocitaA(const cTraiettoria& t, double x)
{
    for (const cParabola& a : t.Parabole)
        if (std::min(a.P0.x, a.P1.x) < x && x <= std::max(a.P0.x, a.P1.x))
            return a.P1.x == x ? a.V1.Norm() : a.GetVelocita(x);
    return -1;
}

TEST_F(DinamicaTest, TheSlopeDrawnAnyWayGivesTheFootSpeedAndStopOfOneSide)
{
    // A block released at rest at the top slides down (friction 30 degrees) and stops on the
    // plain after bouncing at the foot. However finely the slope is drawn, with survey noise or
    // coordinates rounded to the millimetre, the speed at the foot and the stop point are those
    // of the one-side drawing within 1 %.
    struct Disegno {
        const char* nome;
        int lati;
        double rumore;
        bool millimetro;
    } disegni[] = {
        {"1 000 collinear sides", 1000, 0, false},
        {"1 000 sides, 1 mm alternating noise", 1000, 0.001, false},
        {"1 000 points to the millimetre", 1000, 0, true},
        {"10 sides, 1 cm alternating noise", 10, 0.01, false},
        {"100 sides, 1 cm alternating noise", 100, 0.01, false},
    };
    const Ranges materiali[] = {{{0.4, 0.4}, {0.85, 0.85}, {30, 30}}, {{0, 0}, {1, 1}, {30, 30}}};
    const double a35 = 35 * M_PI / 180;
    for (const Ranges& r : materiali) {
        auto lancio = [&](const std::vector<cPointR>& punti, double& piede, double& arresto) {
            cDinamicaPunto m(Pendio(punti, r), pos);
            const cTraiettoria t = m.Calcola(punti[0], {0, 0}, gravita, 0);
            EXPECT_EQ(t.Esito, 0);
            EXPECT_FALSE(t.Parabole.empty());
            piede = VelocitaA(t, punti[punti.size() - 2].x);
            arresto = t.Parabole.empty() ? 0 : t.Parabole.back().P1.x;
        };
        double v1 = 0, x1 = 0;
        lancio(Pendio35(1, 0, false), v1, x1);
        // Sliding 100 m from rest: v^2 = 2 g (sin 35 - tan 30 cos 35) 100.
        EXPECT_NEAR(v1, std::sqrt(2 * g * (std::sin(a35) - std::tan(M_PI / 6) * std::cos(a35)) * 100), 1e-9);
        for (const Disegno& d : disegni) {
            double v = 0, x = 0;
            lancio(Pendio35(d.lati, d.rumore, d.millimetro), v, x);
            EXPECT_NEAR(v, v1, 0.01 * v1) << d.nome << ", Kn " << r.kn.x;
            EXPECT_NEAR(x, x1, 0.01 * x1) << d.nome << ", Kn " << r.kn.x;
        }
    }
}

TEST_F(DinamicaTest, ALandingAlongTheGroundTakesKtOnce)
{
    // Off a cliff at 5 m/s onto the plain with Kn 0 and Kt 0.85: the rebound runs along the
    // ground at 4.25 m/s and the block slides from there (friction 30 degrees) to a stop.
    const cProfilo pr = Pendio({{0, 20}, {10, 20}, {10, 0}, {100, 0}}, Ranges{{0, 0}, {0.85, 0.85}, {30, 30}});
    cDinamicaPunto m(pr, pos);
    const cTraiettoria t = m.Calcola({10, 21}, {5, 0}, gravita, 0);
    ASSERT_EQ(t.N2D(), 2);
    EXPECT_EQ(t.Esito, 0);
    const cParabola& s = t.Parabole[1];
    EXPECT_EQ(s.TipoMoto, 1);
    AttesoPunto(s.V0, cPointR(4.25, 0), 1e-12);
    const double corsa = 4.25 * 4.25 / (2 * g * std::tan(M_PI / 6));
    AttesoPunto(s.P1, cPointR(t.Parabole[0].P1.x + corsa, 0), 1e-9);
    EXPECT_EQ(s.V1, cPointR(0, 0));
}

TEST_F(DinamicaTest, FoldsTooFlatToFeelKeepTheBlockOnTheGround)
{
    // A block slides 20 m down a 35-degree side to a vertex where the slope changes. Below 2
    // degrees it goes on along the next side, its velocity turned onto it with its speed; from
    // 2 degrees on it takes off (convex) or impacts the next side (concave), as at any corner.
    struct Caso {
        double pendenza; // of the next side, degrees
        int moto;        // motion type of the step after the vertex
    } casi[] = {{35.5, 1}, {36.9, 1}, {33.1, 1}, {37.5, 0}, {32.5, 2}, {45, 0}, {25, 2}};
    const double a = 35 * M_PI / 180;
    const cPointR V(20 * std::cos(a), 20 - 20 * std::sin(a));
    for (const Caso& c : casi) {
        const double b = c.pendenza * M_PI / 180;
        const cPointR fine = V + cPointR(std::cos(b), -std::sin(b)) * 20;
        cDinamicaPunto m(Pendio({{0, 20}, V, fine, fine + cPointR(50, 0)}, Ranges{{0.4, 0.4}, {0.85, 0.85}, {30, 30}}), pos);
        const cTraiettoria t = m.Calcola({0, 20}, {0, 0}, gravita, 0);
        ASSERT_GE(t.N2D(), 2) << c.pendenza;
        const cParabola& discesa = t.Parabole[0];
        AttesoPunto(discesa.P1, V, 1e-9);
        const cParabola& dopo = t.Parabole[1];
        EXPECT_EQ(dopo.TipoMoto, c.moto) << c.pendenza;
        if (c.moto == 1) {
            const cPointR t2(std::cos(b), -std::sin(b));
            AttesoPunto(dopo.V0, t2 * discesa.V1.Norm(), 1e-12);
        } else {
            EXPECT_EQ(dopo.V0, discesa.V1) << c.pendenza;
        }
    }
}

TEST_F(DinamicaTest, WorkingGroundStaysOnTheDrawnOne)
{
    // A slope surveyed to the millimetre every 10 cm, with another material on its lower half
    // and a barrier: the engine drops the nearly straight vertices but keeps the change of
    // material and the drawn side the barrier stands on, and stays within 1 cm of the drawing.
    std::vector<cPointR> punti = Pendio35(1000, 0, true);
    cProfilo pr = Pendio(punti);
    for (int i = 500; i + 1 < pr.Punti.NPoint(); i++)
        pr.Kn[i] = {0.3, 0.3};
    pr.Barriere.push_back(prova::Barriera(60.05, 3, 0.2));
    cDinamicaPunto m(pr, pos);
    const cPolilinea& pl = m.PolilineaCalcolo();
    EXPECT_LT(pl.NPoint(), 200);
    ASSERT_EQ(m.Kt.count, m.NLati());
    std::vector<cPointR> lavoro;
    for (int i = 0; i < pl.NPoint(); i++)
        lavoro.push_back(pl[i]);
    for (const cPointR& q : punti) {
        double d = 1e300;
        for (int i = 0; i < m.NLati(); i++) {
            const cPointR u = pl[i + 1] - pl[i];
            const double f = std::clamp(((q - pl[i]) * u) / std::max(u.Norm2(), 1e-300), 0.0, 1.0);
            if (m.GetBarriera(i) < 0)
                d = std::min(d, (q - (pl[i] + u * f)).Norm());
        }
        ASSERT_LE(d, 0.01 + 1e-12) << q.x;
    }
    EXPECT_NE(std::find(lavoro.begin(), lavoro.end(), punti[500]), lavoro.end());
    // The spike rises from the drawn ground: its base is on the drawn side under the barrier.
    double yb = 0;
    ASSERT_TRUE(pr.Ordinata(cPointR(60.05, 0), yb));
    int base = -1;
    for (int i = 0; i < m.NLati(); i++)
        if (m.GetBarriera(i) == 0 && base < 0)
            base = i;
    ASSERT_GE(base, 0);
    AttesoPunto(pl[base], cPointR(60.05, yb), 1e-12);
    for (int i = 0; i < m.NLati(); i++) {
        const bool inferiore = pl[i].x >= punti[500].x && m.GetBarriera(i) < 0;
        if (m.GetBarriera(i) < 0) {
            EXPECT_EQ(m.Kn[i].x, inferiore ? 0.3 : 0.4) << i;
        }
    }
}

TEST_F(DinamicaTest, StartsOnTheGround)
{
    // Where the engine replaced nearly straight drawn sides, a start up to 1 cm above its
    // ground is on the ground (the drawn ground may lie that high); elsewhere, as before, up
    // to the half millimetre.
    cDinamicaPunto disegno(Pendio(Pendio35(1000, 0, true)), pos);
    cDinamicaPunto lato(Pendio(Pendio35(1, 0, false)), pos);
    struct Caso {
        cDinamicaPunto* m;
        double sopra;   // height of the start above the engine's ground
        int moto;
        double dopo;    // its height after the classification
    } casi[] = {{&disegno, 0, 1, 0}, {&disegno, 0.009, 1, 0}, {&disegno, 0.02, 0, 0.02},
                {&lato, 0, 1, 0},    {&lato, 0.009, 0, 0.009}};
    for (const Caso& c : casi) {
        double y = 0;
        ASSERT_GE(c.m->LatoSotto(40, y), 0);
        cPointR P(40, y + c.sopra), V(0, 0);
        c.m->TipoMoto = 0;
        c.m->GetTipoMoto(P, V);
        EXPECT_EQ(c.m->TipoMoto, c.moto) << c.sopra;
        EXPECT_EQ(P.y, y + c.dopo) << c.sopra;
    }
}

TEST_F(DinamicaTest, ReplayFileOnAFullDisk)
{
    // The trajectory is computed all the same; the failed write is reported, and so is the
    // closing of the file.
    const cProfilo pr = Pendio({{0, 20}, {10, 20}, {10, 0}, {100, 0}}, Ranges{{0.5, 0.5}, {0.8, 0.8}, {30, 30}});
    cDinamicaPunto senza(pr, pos);
    const cTraiettoria attesa = senza.Calcola({10, 21}, {4, 0}, gravita, 0);
    const char* const files[] = {"/dev/full", nullptr};
    for (const char* file : files) {
        cDinamicaPunto m(pr, pos);
        m.FileMoto = file != nullptr ? std::fopen(file, "wb") : std::tmpfile();
        ASSERT_NE(m.FileMoto, nullptr);
        EXPECT_TRUE(prova::StessiBit(m.Calcola({10, 21}, {4, 0}, gravita, 0), attesa));
        EXPECT_EQ(m.ErroreFileMoto, file != nullptr);
        EXPECT_EQ(m.ChiudiFileMoto(), file == nullptr);
        EXPECT_EQ(m.FileMoto, nullptr);
    }
}

// ------------------------------------------------------------------------------- failures

TEST_F(DinamicaTest, TrajectoriesThatCannotBeCompleted)
{
    struct Caso {
        const char* nome;
        cProfilo profilo;
        cPointR P, V;
        int esito;
        int archi; // -1: not checked
    } casi[] = {
        // Frictionless slope: the block rolls off the end of the lengthened profile; that step
        // adds no arc.
        {"rolls off", Pendio({{0, 10}, {100, 0}}, Ranges{{0.4, 0.4}, {0.8, 0.8}, {0, 0}}),
         {10, 9}, {0, 0}, 5, 0},
        // Perfectly elastic valley: bounces for ever, stopped by the step cap.
        {"step cap", Pendio({{0, 10}, {10, 0}, {30, 10}}, Ranges{{1, 1}, {1, 1}, {0, 0}}),
         {2, 8}, {0, 0}, 5, MAX_PASSI_TRAIETTORIA},
        // The same valley from just above its bottom: rocking slower than the stop speed is a
        // stop.
        {"rocking", Pendio({{0, 10}, {10, 0}, {30, 10}}, Ranges{{1, 1}, {1, 1}, {0, 0}}),
         {9.9999, 0.0001}, {0, 0}, 0, MAX_PASSI_LENTI},
    };
    for (Caso& c : casi) {
        cDinamicaPunto m(c.profilo, pos);
        m.FileMoto = std::tmpfile();
        ASSERT_NE(m.FileMoto, nullptr);
        const cTraiettoria t = m.Calcola(c.P, c.V, gravita, 0);
        EXPECT_EQ(t.Esito, c.esito) << c.nome;
        // The replay ends the same way, the failed step included.
        std::rewind(m.FileMoto);
        EXPECT_TRUE(prova::StessiBit(m.Calcola2(), t)) << c.nome;
        if (c.archi >= 0) {
            EXPECT_EQ(t.N2D(), c.archi) << c.nome;
        }
        for (const cParabola& p : t.Parabole)
            EXPECT_TRUE(std::isfinite(p.t1) && std::isfinite(p.P1.x) && std::isfinite(p.V1.y))
                << c.nome;
    }
}

TEST_F(DinamicaTest, ReboundsAlongTheNormal)
{
    // A rebound straight back along the normal of the side: a slow one, or one that rises
    // straight up to come down on the same point, leaves the block at rest where it landed
    // (outcome 0, the last arc kept); a fast one off a slope flies on along the normal.
    const cPointR t45 = cPointR(1, -1).Vers(), n45(-t45.y, t45.x);
    // Thrown leftwards at a from (10, y0) above the slope y = 10 - x with no vertical speed, it
    // lands after a / g moving at 45 degrees down, along the slope's normal.
    auto sopraPendio = [](double a) { return cPointR(10, 1.5 * a * a / g); };
    struct Caso {
        const char* nome;
        cProfilo profilo;
        cPointR P, V;
        int archi;        // arcs of the trajectory; 0: at least 2
        cPointR fine;     // where the block stops (archi > 0)
    } casi[] = {
        {"vertical fall", Pendio({{0, 0}, {100, 0}}), {50, 10}, {0, 0}, 1, {50, 0}},
        {"vertical fall, elastic", Pendio({{0, 0}, {100, 0}}, Ranges{{1, 1}, {1, 1}, {0, 0}}), {50, 10},
         {0, 0}, 1, {50, 0}},
        {"slow onto a slope", Pendio({{0, 10}, {20, -10}}, Ranges{{0.1, 0.1}, {0.8, 0.8}, {30, 30}}),
         sopraPendio(0.3), {-0.3, 0}, 1, {10 - 0.09 / g, 0.09 / g}},
        // Rolling slowly into a vertical step: the impact on its face is along the normal.
        {"slow into a step", Pendio({{0, 0}, {10, 0}, {10, 5}, {20, 5}}, Ranges{{0.2, 0.2}, {0.8, 0.8}, {0, 0}}),
         {5, 0}, {0.2, 0}, 2, {10, 0}},
        {"fast onto a slope", Pendio({{0, 10}, {20, -10}, {100, -10}}, Ranges{{0.5, 0.5}, {0.8, 0.8}, {30, 30}}),
         sopraPendio(4), {-4, 0}, 0, {}},
    };
    for (Caso& c : casi) {
        cDinamicaPunto m(c.profilo, pos);
        m.FileMoto = std::tmpfile();
        ASSERT_NE(m.FileMoto, nullptr);
        const cTraiettoria t = m.Calcola(c.P, c.V, gravita, 0);
        EXPECT_EQ(t.Esito, 0) << c.nome;
        std::rewind(m.FileMoto);
        EXPECT_TRUE(prova::StessiBit(m.Calcola2(), t)) << c.nome;
        ASSERT_GE(t.N2D(), 1) << c.nome;
        if (c.archi > 0) {
            EXPECT_EQ(t.N2D(), c.archi) << c.nome;
            AttesoPunto(t.Parabole.back().P1, c.fine);
            EXPECT_EQ(t.Tempo, t.Parabole.back().t1) << c.nome;
        } else {
            ASSERT_GE(t.N2D(), 2) << c.nome;
            // The rebound: Kn times the impact speed along the normal.
            const cParabola& a = t.Parabole[0];
            AttesoPunto(a.V1, cPointR(-4, -4), 1e-12);
            AttesoPunto(t.Parabole[1].V0, n45 * (0.5 * 4 * std::sqrt(2.0)), 1e-12);
            EXPECT_GT(t.Parabole.back().P1.x, a.P1.x + 1) << c.nome;
        }
    }
    // The fall: the closed form of the drop, the impact velocity kept on the arc.
    cDinamicaPunto m(Pendio({{0, 0}, {100, 0}}), pos);
    const cTraiettoria t = m.Calcola({50, 10}, {0, 0}, gravita, 0);
    ASSERT_EQ(t.N2D(), 1);
    const double tc = std::sqrt(2 * 10 / g);
    EXPECT_EQ(t.Parabole[0].t1, tc);
    EXPECT_EQ(t.Parabole[0].V1, cPointR(0, -g * tc));
}

// ------------------------------------------------------------------------------- draws

// A rough random profile with vertical steps, a few barriers and varied ranges; the sides
// are passoMin to passoMax long in x.
cProfilo ProfiloCasuale(std::mt19937& rng, int nLati, int nBarriere, double passoMin = 0.5,
                        double passoMax = 4.0)
{
    std::uniform_real_distribution<double> passo(passoMin, passoMax), salto(-3.0, 0.5), u(0.0, 1.0);
    double x = 0, y = 5.0 * nLati / 10.0;
    std::vector<cPointR> punti{{x, y}};
    for (int i = 0; i < nLati; i++) {
        if (u(rng) < 0.05) {
            y -= 2 + 3 * u(rng); // a vertical step
        } else {
            x += passo(rng);
            y += salto(rng);
        }
        punti.push_back({x, y});
    }
    cProfilo pr = Pendio(punti);
    const int n = pr.Punti.NPoint();
    for (int i = 0; i + 1 < n; i++) {
        const double k = 0.2 + 0.3 * u(rng);
        pr.Kn[i] = {k, k + 0.1};
        pr.Kt[i] = {0.6 + 0.2 * u(rng), 0.9};
        pr.Phi[i] = {20 + 10 * u(rng), 38};
    }
    for (int b = 0; b < nBarriere; b++)
        pr.Barriere.push_back(prova::Barriera(x * (b + 1) / (nBarriere + 1) + 0.37, 2 + 2 * u(rng),
                                              0.2, 20 * u(rng) - 10));
    return pr;
}

// A start 0.5 to 3.5 m above the profile, over the first part (a fraction) of it.
cPointR PartenzaCasuale(std::mt19937& rng, const cProfilo& pr, double parte)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const double x0 = 0.5 + u(rng) * pr.Punti.Last()->x * parte;
    double y = 0;
    EXPECT_TRUE(pr.Ordinata(cPointR(x0, 0), y));
    return cPointR(x0, y + 0.5 + 3 * u(rng));
}

TEST_F(DinamicaTest, SideIndexGivesThePlainScanResults)
{
    OpzAna.TipoAnalisi = 1;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int prova_ = 0; prova_ < 6; prova_++) {
        const cProfilo pr = ProfiloCasuale(rng, 60 + 150 * prova_, 1 + prova_ % 3);
        cDinamicaPunto indice(pr, pos), semplice(pr, pos);
        semplice.UsaIndiceLati = false;
        const double xmax = pr.Punti.Last()->x;
        for (int j = 0; j < 40; j++) {
            const cPointR P = PartenzaCasuale(rng, pr, 0.3);
            const cPointR V(1 + 8 * u(rng), 5 * u(rng) - 1);
            VSSrand(VSTrajectorySeed(99, prova_, j));
            const cTraiettoria a = indice.Calcola(P, V, gravita, 0);
            VSSrand(VSTrajectorySeed(99, prova_, j));
            const cTraiettoria b = semplice.Calcola(P, V, gravita, 0);
            ASSERT_TRUE(prova::StessiBit(a, b)) << "profilo " << prova_ << " lancio " << j;
        }
        // The lookups at random points, at vertices and over vertical steps.
        const cPolilinea& pl = indice.PolilineaCalcolo();
        for (int j = 0; j < 300; j++) {
            cPointR q(u(rng) * xmax, u(rng) * 40 - 20);
            if (j % 3 == 0)
                q = pl[static_cast<int>(u(rng) * (pl.NPoint() - 1))];
            double y1 = 0, y2 = 0;
            EXPECT_EQ(indice.VerticeDi(q), semplice.VerticeDi(q));
            EXPECT_EQ(indice.LatoDi(q), semplice.LatoDi(q));
            EXPECT_EQ(indice.LatoSotto(q.x, y1), semplice.LatoSotto(q.x, y2));
            EXPECT_EQ(y1, y2);
        }
    }
}

TEST_F(DinamicaTest, NoArcRunsUnderTheGround)
{
    // Short sides make many corners, where a flight may meet the next side within a fraction of
    // a millisecond. Sampled in time, no arc may dip more than 5 mm under the highest side over
    // its abscissa; near a vertex or over a barrier spike that side is not the ground under the
    // block, and those abscissas are left out.
    OpzAna.TipoAnalisi = 1;
    std::mt19937 rng(123);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    int campioni = 0;
    for (int p = 0; p < 40; p++) {
        const cProfilo pr = ProfiloCasuale(rng, 40 + 20 * (p % 5), p % 3, 0.2, 1.5);
        cDinamicaPunto m(pr, pos);
        const cPolilinea& pl = m.PolilineaCalcolo();
        std::vector<double> vertici;
        for (int v = 0; v < pl.NPoint(); v++)
            vertici.push_back(pl[v].x);
        std::sort(vertici.begin(), vertici.end());
        std::vector<cPointR> spine; // x-ranges of the barrier sides
        for (int l = 0; l < m.NLati(); l++)
            if (m.GetBarriera(l) >= 0)
                spine.push_back({std::min(pl[l].x, pl[l + 1].x), std::max(pl[l].x, pl[l + 1].x)});
        auto escluso = [&](double x) {
            const auto it = std::lower_bound(vertici.begin(), vertici.end(), x - 2e-3);
            if (it != vertici.end() && *it <= x + 2e-3)
                return true;
            for (const cPointR& r : spine)
                if (x >= r.x - 2e-3 && x <= r.y + 2e-3)
                    return true;
            return false;
        };
        for (int j = 0; j < 100; j++) {
            const cPointR P = PartenzaCasuale(rng, pr, 0.5);
            const cPointR V(8 * u(rng) - 2, 5 * u(rng) - 1);
            VSSrand(VSTrajectorySeed(1, p, j));
            const cTraiettoria t = m.Calcola(P, V, gravita, 0);
            for (int a = 0; a < t.N2D(); a++) {
                const cParabola& arco = t.Parabole[static_cast<size_t>(a)];
                for (int k = 0; k <= 10; k++) {
                    const cPointR Q = arco.GetPosizione(arco.t0 + (arco.t1 - arco.t0) * k / 10);
                    double yg = 0;
                    if (escluso(Q.x) || m.LatoSotto(Q.x, yg) < 0)
                        continue;
                    campioni++;
                    ASSERT_GE(Q.y, yg - 5e-3)
                        << "profilo " << p << " lancio " << j << " arco " << a << " x " << Q.x;
                }
            }
        }
    }
    EXPECT_GT(campioni, 100000);
}

TEST_F(DinamicaTest, ReplayRecordsGiveTheSameTrajectories)
{
    OpzAna.TipoAnalisi = 1;
    std::mt19937 rng(11);
    const cProfilo pr = ProfiloCasuale(rng, 80, 2);
    cDinamicaPunto m(pr, pos);
    m.FileMoto = std::tmpfile();
    ASSERT_NE(m.FileMoto, nullptr);
    std::vector<cTraiettoria> calcolate;
    for (int j = 0; j < 25; j++) {
        VSSrand(VSTrajectorySeed(5, 0, j));
        double y = 0;
        ASSERT_TRUE(pr.Ordinata(cPointR(2 + j, 0), y));
        calcolate.push_back(m.Calcola({2.0 + j, y + 1}, {6, 1}, gravita, 0));
    }
    // The first record's header: P, V, A, mass, position, then the count and the draws.
    std::fflush(m.FileMoto);
    std::rewind(m.FileMoto);
    unsigned char h[64];
    ASSERT_EQ(std::fread(h, 1, 64, m.FileMoto), 64u);
    double d[7];
    std::memcpy(d, h, sizeof d);
    EXPECT_EQ(d[0], 2.0);
    EXPECT_EQ(d[2], 6.0);
    EXPECT_EQ(d[3], 1.0);
    EXPECT_EQ(d[5], -g);
    EXPECT_EQ(d[6], 100 / g);
    int32_t pos32, n;
    std::memcpy(&pos32, h + 56, 4);
    std::memcpy(&n, h + 60, 4);
    EXPECT_EQ(pos32, 0);
    // Record after record: 64 bytes of header and one triple per step, the failed step of a
    // trajectory not completed included; nothing else in the file.
    std::rewind(m.FileMoto);
    for (const cTraiettoria& t : calcolate) {
        ASSERT_EQ(std::fread(h, 1, 64, m.FileMoto), 64u);
        std::memcpy(&n, h + 60, 4);
        EXPECT_EQ(n, t.N2D() + (t.Esito == 5 ? 1 : 0));
        ASSERT_EQ(std::fseek(m.FileMoto, 24L * n, SEEK_CUR), 0);
    }
    const long fine = std::ftell(m.FileMoto);
    std::fseek(m.FileMoto, 0, SEEK_END);
    EXPECT_EQ(std::ftell(m.FileMoto), fine);

    std::rewind(m.FileMoto);
    VSSrand(12345);
    const int32_t primo = VSRand();
    VSSrand(12345);
    for (size_t j = 0; j < calcolate.size(); j++) {
        bool ok = false;
        const cTraiettoria r = m.Calcola2(&ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(prova::StessiBit(r, calcolate[j])) << j;
    }
    // The replay draws nothing, and the file is exhausted.
    EXPECT_EQ(VSRand(), primo);
    bool ok = true;
    EXPECT_EQ(m.Calcola2(&ok).Esito, 5);
    EXPECT_FALSE(ok);
}

TEST_F(DinamicaTest, DeterministicAnalysisDrawsNothing)
{
    const cProfilo pr = Pendio({{0, 30}, {30, 0}, {40, 0}, {100, 2}}, Ranges{{0.2, 0.5}, {0.6, 0.9}, {25, 40}});
    cDinamicaPunto m(pr, pos);
    VSSrand(3);
    const int32_t primo = VSRand();
    VSSrand(3);
    const cTraiettoria a = m.Calcola({1, 31}, {3, 0}, gravita, 0);
    EXPECT_EQ(VSRand(), primo);
    const cTraiettoria b = m.Calcola({1, 31}, {3, 0}, gravita, 0);
    EXPECT_TRUE(prova::StessiBit(a, b));
    // The lower ends of the ranges: the first rebound uses Kt 0.6 and Kn 0.2.
    ASSERT_GE(a.N2D(), 2);
    const cParabola& p = a.Parabole[0];
    const cPointR t = cPointR(1, -1).Vers(), n(-t.y, t.x);
    const cPointR Vr = t * (0.6 * (p.V1 * t)) - n * (0.2 * (p.V1 * n));
    AttesoPunto(a.Parabole[1].V0, Vr, 1e-12);
}

TEST_F(DinamicaTest, RandomStart)
{
    cPosizione griglia = prova::Posizione(10, 20, 1, 2);
    griglia.NPassi[0] = 4;
    griglia.Passi = cPoint3D(0.5, 0, 0.25);
    griglia.NPassi[2] = 2;
    cPosizione area;
    area.Tipo = 1;
    area.Area.Add(cPointR(0, 0), 0);
    area.Area.Add(cPointR(10, 0), 0);
    area.Area.Add(cPointR(10, 5), 0);
    area.Area.Add(cPointR(0, 5), 0);
    area.RangeVelocita = {2, 4};
    area.RangeElevazione = {-10, 30};
    cGestionePosizione gp;
    gp.Add(griglia);
    gp.Add(area);
    cDinamicaPunto m(Pendio({{0, 0}, {100, -50}}), gp);
    for (int k = 0; k < 50; k++) {
        VSSrand(static_cast<uint64_t>(k));
        const cPoint3D p = m.GetRandomPosition(0);
        EXPECT_GE(p.x, 10.0);
        EXPECT_LE(p.x, 12.0);
        EXPECT_GE(p.z, 20.0);
        EXPECT_LE(p.z, 20.5);
        // Three draws per call: the next number is the fourth of the sequence.
        VSSrand(static_cast<uint64_t>(k));
        for (int i = 0; i < 3; i++)
            VSRand();
        const int32_t quarto = VSRand();
        VSSrand(static_cast<uint64_t>(k));
        (void)m.GetRandomPosition(0);
        EXPECT_EQ(VSRand(), quarto);

        const cPoint3D q = m.GetRandomPositionArea(0, 1);
        EXPECT_GE(q.x, 0.0);
        EXPECT_LE(q.x, 10.0);
        EXPECT_GE(q.z, 0.0);
        EXPECT_LE(q.z, 5.0 + 1e-12);
        const cPoint3D v = m.GetRandomVelocitaArea(0, 1);
        const double vel = std::hypot(v.x, v.z);
        EXPECT_GE(vel, 2.0 - 1e-12);
        EXPECT_LE(vel, 4.0 + 1e-12);
        EXPECT_EQ(v.y, 0.0);
        EXPECT_GE(std::atan2(v.z, v.x), -10 * M_PI / 180 - 1e-12);
        EXPECT_LE(std::atan2(v.z, v.x), 30 * M_PI / 180 + 1e-12);
    }
}

// ------------------------------------------------------------------------------- recorded results

// A rough random profile like ProfiloCasuale whose every vertex is a clear corner: a step that
// would leave the vertex before it within 5 cm of its neighbours' chord, or bent by less than
// 3 degrees, is drawn again.
cProfilo ProfiloSpigoli(std::mt19937& rng, int nLati, int nBarriere)
{
    std::uniform_real_distribution<double> passo(0.5, 4.0), salto(-3.0, 0.5), u(0.0, 1.0);
    std::vector<cPointR> punti{{0, 5.0 * nLati / 10.0}};
    auto spigolo = [](cPointR a, cPointR b, cPointR c) {
        const cPointR t1 = (b - a).Vers(), t2 = (c - b).Vers();
        const double scarto = std::fabs((c - a) ^ (b - a)) / (c - a).Norm();
        return scarto > 0.05 && !(t1 * t2 > 0 && std::fabs(t1 ^ t2) < std::sin(3 * M_PI / 180));
    };
    while (static_cast<int>(punti.size()) <= nLati) {
        cPointR q = punti.back();
        if (u(rng) < 0.05) {
            q.y -= 2 + 3 * u(rng); // a vertical step
        } else {
            q.x += passo(rng);
            q.y += salto(rng);
        }
        const size_t n = punti.size();
        if (n >= 2 && !spigolo(punti[n - 2], punti[n - 1], q))
            continue;
        punti.push_back(q);
    }
    cProfilo pr = Pendio(punti);
    for (int i = 0; i + 1 < pr.Punti.NPoint(); i++) {
        const double k = 0.2 + 0.3 * u(rng);
        pr.Kn[i] = {k, k + 0.1};
        pr.Kt[i] = {0.6 + 0.2 * u(rng), 0.9};
        pr.Phi[i] = {20 + 10 * u(rng), 38};
    }
    const double xmax = punti.back().x;
    for (int b = 0; b < nBarriere; b++)
        pr.Barriere.push_back(prova::Barriera(xmax * (b + 1) / (nBarriere + 1) + 0.37,
                                              2 + 2 * u(rng), 0.2, 20 * u(rng) - 10));
    return pr;
}

// A 64-bit digest of every bit of a trajectory (FNV-1a over its fields in a fixed order).
std::string Impronta(const cTraiettoria& t)
{
    uint64_t h = 1469598103934665603ULL;
    auto aggiungi = [&h](const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; i++) {
            h ^= b[i];
            h *= 1099511628211ULL;
        }
    };
    for (const cParabola& a : t.Parabole) {
        const double v[] = {a.P0.x, a.P0.y, a.P1.x, a.P1.y, a.a0,   a.a1,   a.a2,
                            a.t0,   a.t1,   a.V0.x, a.V0.y, a.V1.x, a.V1.y};
        aggiungi(v, sizeof v);
        aggiungi(&a.TipoMoto, sizeof a.TipoMoto);
    }
    const double v[] = {t.Massa, t.Tempo, t.Xmax, t.Xmin};
    aggiungi(v, sizeof v);
    const int32_t k[] = {t.Esito, t.Posizione, t.Barriera, t.ArcoBarriera, t.N2D()};
    aggiungi(k, sizeof k);
    char testo[17];
    std::snprintf(testo, sizeof testo, "%016llx", static_cast<unsigned long long>(h));
    return testo;
}

// Profiles whose vertices are all clear corners, with the launches over them: the hand-computed
// cases above, random rough profiles with barriers and vertical steps, and the run of a small
// project. One line per trajectory: fixture, launch, arcs, outcome, digest.
std::vector<std::string> TraiettorieSuSpigoli(const cGestionePosizione& pos)
{
    std::vector<std::string> righe;
    auto riga = [&righe](const std::string& nome, int j, const cTraiettoria& t) {
        std::ostringstream r;
        r << nome << ' ' << j << ' ' << t.N2D() << ' ' << t.Esito << ' ' << Impronta(t);
        righe.push_back(r.str());
    };
    struct Caso {
        const char* nome;
        cProfilo profilo;
        cPointR P, V;
    };
    const Ranges r1{{0.5, 0.5}, {0.8, 0.8}, {30, 30}};
    cProfilo decollo = Pendio({{0, 0}, {10, 0}, {30, -20}, {100, -20}}, Ranges{{0.4, 0.4}, {0.8, 0.8}, {30, 30}});
    decollo.Phi[0] = {0, 0};
    cProfilo barriera = Pendio({{0, 0}, {100, 0}});
    barriera.Barriere.push_back(prova::Barriera(30, 4, 0.2));
    const cPointR u = cPointR(2, 1).Vers();
    const Caso casi[] = {
        {"scogliera", Pendio({{0, 20}, {10, 20}, {10, 0}, {100, 0}}, r1), {10, 21}, {4, 0}},
        {"caduta", Pendio({{0, 10}, {20, 0}}, r1), {10, 10}, {0, 0}},
        {"lancio-giu", Pendio({{0, 10}, {20, 0}}, r1), {10, 10}, {0, -3}},
        {"lancio-su", Pendio({{0, 10}, {20, 0}}, r1), {10, 10}, {0, 4}},
        {"scivolo", Pendio({{0, 10}, {10, 0}, {60, 0}}, r1), {2, 8}, {0, 0}},
        {"decollo", decollo, {2, 0}, {5, 0}},
        {"dosso", Pendio({{0, 0}, {10, 5}, {100, 5}}, Ranges{{0.4, 0.4}, {0.8, 0.8}, {10, 10}}), {2, 1}, u * 12.0},
        {"barriera", barriera, {25, 3}, {10, 0}},
        {"deterministica", Pendio({{0, 30}, {30, 0}, {40, 0}, {100, 2}}, Ranges{{0.2, 0.5}, {0.6, 0.9}, {25, 40}}),
         {1, 31}, {3, 0}},
        {"normale", Pendio({{0, 0}, {100, 0}}), {50, 10}, {0, 0}},
        {"fuori", Pendio({{0, 10}, {50, 5}, {100, -5}}, Ranges{{0.4, 0.4}, {0.8, 0.8}, {0, 0}}), {10, 9}, {0, 0}},
        {"tetto", Pendio({{0, 10}, {10, 0}, {30, 10}}, Ranges{{1, 1}, {1, 1}, {0, 0}}), {2, 8}, {0, 0}},
        {"dondolo", Pendio({{0, 10}, {10, 0}, {30, 10}}, Ranges{{1, 1}, {1, 1}, {0, 0}}), {9.9999, 0.0001}, {0, 0}},
    };
    for (const Caso& c : casi) {
        cDinamicaPunto m(c.profilo, pos);
        riga(c.nome, 0, m.Calcola(c.P, c.V, gravita, 0));
    }

    OpzAna.TipoAnalisi = 1;
    std::mt19937 rng(2024);
    std::uniform_real_distribution<double> v(0.0, 1.0);
    for (int p = 0; p < 4; p++) {
        const cProfilo pr = ProfiloSpigoli(rng, 40 + 60 * p, 1 + p % 3);
        cDinamicaPunto m(pr, pos);
        for (int j = 0; j < 50; j++) {
            const cPointR P = PartenzaCasuale(rng, pr, 0.4);
            const cPointR V(8 * v(rng) - 1, 5 * v(rng) - 1);
            VSSrand(VSTrajectorySeed(77, p, j));
            riga("spigoli" + std::to_string(p), j, m.Calcola(P, V, gravita, 0));
        }
    }

    // A small project run end to end: a 45-degree slope onto a plain with a barrier.
    Est.Min = {0, 0};
    Est.Max = {100, 60};
    Profilo = Pendio({{0, 50}, {50, 0}, {100, 0}}, prova::Ranges{{0.3, 0.4}, {0.75, 0.85}, {30, 35}});
    Profilo.Barriere.push_back(prova::Barriera(55, 4, 0.3, 0, 50, 30));
    cPosizione p = prova::Posizione(5, 52, 1, 0);
    p.NPassi[0] = 9;
    p.Passi = cPoint3D(0.5, 0, 0);
    p.NPassiV[0] = 2;
    p.NPassiV[2] = 2;
    p.PassiV = cPoint3D(1, 0, 1);
    gPosMassi.Add(p);
    EXPECT_EQ(EseguiAnalisi(), EsitoAnalisi::Eseguita);
    for (int j = 0; j < RisCM.NTraiettorie(); j++)
        riga("analisi", j, RisCM.Traiettorie[static_cast<size_t>(j)]);
    return righe;
}

TEST_F(DinamicaTest, ProfilesWithClearCornersGiveTheRecordedTrajectories)
{
    // The digests were recorded with the engine as it was before the working profile dropped
    // nearly straight vertices; on profiles without such vertices nothing may change.
    // Regenerate with VS_RIGENERA_GOLDEN=1 and review the diff.
    const std::string file = std::string(VS_TEST_DATA) + "/traiettorie_spigoli.txt";
    const std::vector<std::string> righe = TraiettorieSuSpigoli(pos);
    if (std::getenv("VS_RIGENERA_GOLDEN") != nullptr) {
        std::ofstream out(file);
        for (const std::string& r : righe)
            out << r << '\n';
    }
    std::ifstream in(file);
    ASSERT_TRUE(in.good()) << file;
    std::vector<std::string> registrate;
    for (std::string r; std::getline(in, r);)
        registrate.push_back(r);
    ASSERT_EQ(righe.size(), registrate.size());
    int diverse = 0;
    for (size_t i = 0; i < righe.size(); i++)
        if (righe[i] != registrate[i] && ++diverse <= 10)
            ADD_FAILURE() << "computed " << righe[i] << ", recorded " << registrate[i];
    EXPECT_EQ(diverse, 0);
}

} // namespace
