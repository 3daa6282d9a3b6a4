// The boulder animation without a display: pace, tick count and end, the walk through all the
// trajectories, the stop request, and the trajectories freed under a running animation.

#include "forms/results/U_AnimazioneMoto.h"

#include "simulation/U_Traiettoria.h"

#include <gtest/gtest.h>

namespace {

cTraiettoria Traiettoria(double durata, bool conArchi = true)
{
    cTraiettoria t;
    t.Tempo = durata;
    if (conArchi) {
        cParabola3D a;
        a.P0 = cPoint3D(0.0, 0.0, 10.0);
        a.P1 = cPoint3D(durata, 0.0, 10.0);
        a.t0 = 0.0;
        a.t1 = durata;
        a.V0 = a.V1 = cPoint3D(1.0, 0.0, 0.0);
        a.TipoMoto = 1;
        t.AddParabola(a);
    }
    return t;
}

bool ConArchi(const cTraiettoria& t) { return t.N3D() > 0; }

// Ticks until the end (at most limite); the ticks that drew, and the indices started.
struct Corsa {
    int disegni = 0;
    int ticks = 0;
    std::vector<int> successive;
    bool finita = false;
};
Corsa Corri(cAnimazioneMoto& a, const std::vector<cTraiettoria>& tr, int limite = 100000)
{
    Corsa c;
    while (c.ticks < limite) {
        const cAnimazioneMoto::Passo p = a.Tick(tr, &ConArchi);
        ++c.ticks;
        if (p.disegna) ++c.disegni;
        if (p.successiva) c.successive.push_back(a.indice);
        if (p.finita) {
            c.finita = true;
            break;
        }
    }
    return c;
}

TEST(AnimazioneMoto, PeriodAndTicks)
{
    struct Periodo {
        double intervallo, velocita;
        int periodo;
    } periodi[] = {{25.0, 1.0, 25}, {25.0, 4.0, 6}, {25.0, 0.5, 50}, {25.0, 1e9, 1}, {1.0, 2.0, 1},
                   {25.0, 0.0, 1},  {99999999.0, 0.01, 2147483647}};
    for (const Periodo& p : periodi) EXPECT_EQ(PeriodoMoto(p.intervallo, p.velocita), p.periodo) << p.velocita;

    struct Tick {
        double durata, passo;
        int n;
    } ticks[] = {{1.0, 0.025, 40}, {1.01, 0.025, 40}, {0.02, 0.025, 0}, {0.0, 0.025, 0}, {1.0, 0.0, 0}};
    for (const Tick& t : ticks) EXPECT_EQ(TickTraiettoria(t.durata, t.passo), t.n) << t.durata;
}

TEST(AnimazioneMoto, OneTrajectoryEndsAfterItsTicks)
{
    struct Caso {
        double durata;
        int ticks;
    } casi[] = {{1.0, 40}, {0.5, 20}, {0.03, 1}, {0.01, 1}, {0.0, 1}};
    for (const Caso& c : casi) {
        const std::vector<cTraiettoria> tr = {Traiettoria(5.0), Traiettoria(c.durata)};
        cAnimazioneMoto a;
        ASSERT_TRUE(a.Avvia(1, 2, 25.0));
        EXPECT_DOUBLE_EQ(a.passo, 0.025);
        const Corsa r = Corri(a, tr);
        // A trajectory shorter than one step ends too.
        EXPECT_TRUE(r.finita) << c.durata;
        EXPECT_EQ(r.ticks, c.ticks) << c.durata;
        EXPECT_TRUE(r.successive.empty());
        EXPECT_FALSE(a.attiva);
    }
}

TEST(AnimazioneMoto, AllTrajectoriesInTurnSkippingThoseWithoutArcs)
{
    const std::vector<cTraiettoria> tr = {Traiettoria(0.1), Traiettoria(0.2, false), Traiettoria(0.05),
                                          Traiettoria(0.01)};
    cAnimazioneMoto a;
    ASSERT_TRUE(a.Avvia(-1, 4, 25.0));
    EXPECT_TRUE(a.tutte);
    EXPECT_EQ(a.indice, 0);
    const Corsa r = Corri(a, tr);
    EXPECT_TRUE(r.finita);
    EXPECT_EQ(r.successive, (std::vector<int>{2, 3}));
    EXPECT_EQ(r.ticks, 4 + 2 + 1);
    EXPECT_EQ(r.disegni, r.ticks);
}

TEST(AnimazioneMoto, StopRequestEndsAtTheNextTick)
{
    const std::vector<cTraiettoria> tr = {Traiettoria(10.0)};
    cAnimazioneMoto a;
    ASSERT_TRUE(a.Avvia(0, 1, 25.0));
    Corri(a, tr, 5);
    EXPECT_TRUE(a.attiva);
    a.stop = 1;
    const cAnimazioneMoto::Passo p = a.Tick(tr, &ConArchi);
    EXPECT_TRUE(p.disegna);
    EXPECT_EQ(p.disegnata, 0);
    EXPECT_DOUBLE_EQ(p.t, 5 * 0.025);
    EXPECT_TRUE(p.finita);
    EXPECT_FALSE(a.attiva);
    // Starting again starts from the beginning.
    ASSERT_TRUE(a.Avvia(0, 1, 25.0));
    EXPECT_EQ(a.tick, 0);
    EXPECT_EQ(a.stop, 0);
    EXPECT_EQ(a.fine, 0);
}

TEST(AnimazioneMoto, FreedTrajectoriesEndTheAnimation)
{
    std::vector<cTraiettoria> tr = {Traiettoria(10.0), Traiettoria(10.0)};
    cAnimazioneMoto a;
    ASSERT_TRUE(a.Avvia(1, 2, 25.0));
    Corri(a, tr, 3);
    tr.clear();
    const cAnimazioneMoto::Passo p = a.Tick(tr, &ConArchi);
    EXPECT_FALSE(p.disegna);
    EXPECT_TRUE(p.finita);
    EXPECT_FALSE(a.attiva);
    // Nothing to start on.
    EXPECT_FALSE(a.Avvia(-1, 0, 25.0));
    EXPECT_FALSE(a.Avvia(3, 2, 25.0));
    EXPECT_FALSE(a.Tick(tr, &ConArchi).disegna);
}

} // namespace
