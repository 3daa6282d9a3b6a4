#include "simulation/U_DinamicaPunto.h"

#include "Terreno3DProva.h"
#include "geometry/U_Numerici.h"
#include "platform/U_Random.h"
#include "tests/project/StatoProgetto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr double g = GRAVITA;
const cPoint3D gravita(0.0, 0.0, -g);

class Dinamica3DTest : public ::testing::Test {
protected:
    vsprog::StatoProgetto stato_; // first member: resets before the others are built, after they go
    void SetUp() override
    {
        prova3d::AzzeraProgetto3D();
        pos.Add(prova::Posizione(0, 0));
    }

    // A deterministic analysis: every coefficient the lower end of its range.
    static cOpzAnalisi Deterministica()
    {
        cOpzAnalisi o;
        o.TipoAnalisi = 0;
        return o;
    }

    cGestionePosizione pos;
};

// A slope of angle teta (degrees) falling towards +x from x = 0 to x = xPiede, then level.
double Pendio(double x, double teta, double xPiede)
{
    return -std::tan(GradiInRadianti(teta)) * std::min(x, xPiede);
}

// The time of the first arc that ends at or beyond abscissa x; -1 when none.
double TempoA(const cTraiettoria& tr, double x)
{
    for (const cParabola3D& a : tr.Parabole3D)
        if (a.P1.x >= x - 1e-6)
            return a.t1;
    return -1.0;
}

// ------------------------------------------------------------------------------- sliding

TEST_F(Dinamica3DTest, SlidingTimeMatchesTheFormulaHoweverTheSlopeIsMeshed)
{
    // 35-degree slope, friction 30 degrees, from rest at x = 5 down to the toe at x = 50.
    constexpr double teta = 35.0, phi = 30.0, x0 = 5.0, xPiede = 50.0;
    const double t = GradiInRadianti(teta);
    const double a = g * (std::sin(t) - std::cos(t) * std::tan(GradiInRadianti(phi)));
    const double atteso = std::sqrt(2.0 * (xPiede - x0) / std::cos(t) / a);
    struct Caso {
        const char* nome;
        double passo;   // 0: the slope as two triangles
        double rumore;  // height noise of the inner spot heights
        double tolleranza;
    };
    const Caso casi[] = {
        {"two triangles", 0.0, 0.0, 1e-6},
        {"1 m grid", 1.0, 0.0, 0.01},
        {"1 m grid, 1 mm noise", 1.0, 0.001, 0.01},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova3d::AzzeraProgetto3D();
        auto f = [&](double x, double) { return Pendio(x, teta, xPiede); };
        if (c.passo == 0.0) {
            for (double x : {0.0, xPiede, 70.0})
                for (double y : {0.0, 10.0})
                    Profilo3D.Punti.Add(cPoint3D(x, y, f(x, y)));
            ASSERT_TRUE(prova3d::Genera());
        } else {
            ASSERT_TRUE(prova3d::Griglia(71, 11, c.passo, cPointR(0, 0), f, c.rumore));
        }
        prova3d::Intervalli({0.4, 0.4}, {0.85, 0.85}, {phi, phi});
        cDinamicaPunto m(&Profilo3D, pos, Deterministica());
        const cTraiettoria tr = m.Calcola3D(cPoint3D(x0, 5.3, f(x0, 5.3)), cPoint3D(), gravita,
                                            cPoint3D(x0, 5.3, 0.0), 0);
        ASSERT_GT(tr.N3D(), 0);
        const double tempo = TempoA(tr, xPiede);
        EXPECT_NEAR(tempo, atteso, atteso * c.tolleranza);
        EXPECT_EQ(tr.Esito, ESITO_OK);
    }
}

// A plane z = f(x, y) over [x0, x1] x [y0, y1] as two triangles.
template <class F>
void DueTriangoli(double x0, double x1, double y0, double y1, F f)
{
    for (double x : {x0, x1})
        for (double y : {y0, y1})
            Profilo3D.Punti.Add(cPoint3D(x, y, f(x, y)));
    ASSERT_TRUE(prova3d::Genera());
}

// No arc ends with more energy than the start gave it: speed^2 <= v0^2 + 2 g (z0 - z).
void SenzaEnergiaCreata(const cTraiettoria& tr, cPoint3D P0, cPoint3D V0)
{
    const double e0 = V0.Norm2() + 2.0 * g * P0.z;
    for (size_t k = 0; k < tr.Parabole3D.size(); k++) {
        const cParabola3D& a = tr.Parabole3D[k];
        EXPECT_LE(a.V1.Norm2() + 2.0 * g * a.P1.z, e0 * (1.0 + 1e-9) + 1e-6) << "arc " << k;
    }
}

// Bit-for-bit equality of the 3D arcs and scalars of two trajectories.
bool StessiBit3D(const cTraiettoria& a, const cTraiettoria& b)
{
    if (a.N3D() != b.N3D() || a.Esito != b.Esito || a.Posizione != b.Posizione)
        return false;
    const double va[] = {a.Massa, a.Tempo, a.Xmax};
    const double vb[] = {b.Massa, b.Tempo, b.Xmax};
    if (std::memcmp(va, vb, sizeof va) != 0)
        return false;
    for (int k = 0; k < a.N3D(); k++) {
        const cParabola3D& p = a.Parabole3D[static_cast<size_t>(k)];
        const cParabola3D& q = b.Parabole3D[static_cast<size_t>(k)];
        const double x[] = {p.P0.x, p.P0.y, p.P0.z, p.P1.x, p.P1.y, p.P1.z, p.V0.x, p.V0.y, p.V0.z,
                            p.V1.x, p.V1.y, p.V1.z, p.t0,   p.t1,   p.a0,   p.a1,   p.a2};
        const double y[] = {q.P0.x, q.P0.y, q.P0.z, q.P1.x, q.P1.y, q.P1.z, q.V0.x, q.V0.y, q.V0.z,
                            q.V1.x, q.V1.y, q.V1.z, q.t0,   q.t1,   q.a0,   q.a1,   q.a2};
        if (std::memcmp(x, y, sizeof x) != 0 || p.TipoMoto != q.TipoMoto)
            return false;
    }
    return true;
}

TEST_F(Dinamica3DTest, SlidingWithoutNetAccelerationKeepsItsSpeed)
{
    // A 30-degree plane with a friction angle of 30 degrees: launched down the slope at 2 m/s
    // the block crosses the plane at constant speed.
    auto f = [](double x, double) { return Pendio(x, 30.0, 100.0); };
    DueTriangoli(0.0, 40.0, 0.0, 10.0, f);
    prova3d::Intervalli({0.4, 0.4}, {0.85, 0.85}, {30.0, 30.0});
    cDinamicaPunto m(&Profilo3D, pos, Deterministica());
    const double c = std::cos(GradiInRadianti(30.0)), s = std::sin(GradiInRadianti(30.0));
    const cPoint3D P(5.0, 5.3, f(5.0, 5.3));
    const cTraiettoria tr = m.Calcola3D(P, cPoint3D(2.0 * c, 0.0, -2.0 * s), gravita, P, 0);
    ASSERT_GT(tr.N3D(), 0);
    // Across the diagonal and on to the end of the terrain at 2 m/s.
    for (const cParabola3D& a : tr.Parabole3D) {
        EXPECT_EQ(a.TipoMoto, MOTO_ROTOLAMENTO);
        EXPECT_NEAR(a.V1.Norm(), 2.0, 1e-9);
        EXPECT_NEAR(a.t1 - a.t0, (a.P1 - a.P0).Norm() / 2.0, 1e-9);
    }
    EXPECT_NEAR(tr.Parabole3D.back().P1.x, 40.0, 1e-6);
    EXPECT_NEAR(tr.Parabole3D.back().t1, 35.0 / c / 2.0, 1e-6);
}

TEST_F(Dinamica3DTest, RestOnAGentlePlane)
{
    // A 10-degree plane, friction 30 degrees.
    auto f = [](double x, double) { return Pendio(x, 10.0, 100.0); };
    ASSERT_TRUE(prova3d::Griglia(21, 21, 1.0, cPointR(0, 0), f));
    prova3d::Intervalli({0.4, 0.4}, {0.85, 0.85}, {30.0, 30.0});
    cDinamicaPunto m(&Profilo3D, pos, Deterministica());
    struct Caso {
        const char* nome;
        cPoint3D V;
    };
    const Caso casi[] = {
        {"released at rest", cPoint3D()},
        {"pushed down the slope", cPoint3D(1.0, 0.0, -std::tan(GradiInRadianti(10.0)))},
        // The path curves down the slope until friction holds it.
        {"pushed across the slope", cPoint3D(0.0, 1.5, 0.0)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const cPoint3D P(5.2, 5.1, f(5.2, 5.1));
        const cTraiettoria tr = m.Calcola3D(P, c.V, gravita, P, 0);
        ASSERT_GT(tr.N3D(), 0);
        EXPECT_EQ(tr.Esito, ESITO_OK);
        const cParabola3D& fine = tr.Parabole3D.back();
        EXPECT_EQ(fine.V1.Norm(), 0.0);
        EXPECT_LT(tr.N3D(), 50);
        // It comes to rest on the plane, near where it started.
        EXPECT_NEAR(fine.P1.z, f(fine.P1.x, fine.P1.y), 1e-6);
        EXPECT_LT((fine.P1 - P).Norm(), 1.0);
        SenzaEnergiaCreata(tr, P, c.V);
        if (c.V.Norm() == 0.0) {
            // One arc of no duration at rest.
            ASSERT_EQ(tr.N3D(), 1);
            EXPECT_EQ(fine.t1, 0.0);
            EXPECT_NEAR((fine.P1 - P).Norm(), 0.0, 1e-12);
        }
    }
}

TEST_F(Dinamica3DTest, VerticalThrowRisesToItsApexAndFallsBack)
{
    ASSERT_TRUE(prova3d::Griglia(11, 11, 1.0, cPointR(0, 0), [](double, double) { return 0.0; }));
    prova3d::Intervalli({0.4, 0.4}, {0.85, 0.85}, {30.0, 30.0});
    cDinamicaPunto m(&Profilo3D, pos, Deterministica());
    struct Caso {
        const char* nome;
        double z0, vz;
    };
    // From the ground, and from 2 m up; both thrown at 10 m/s.
    for (const Caso& c : {Caso{"from the ground", 0.0, 10.0}, Caso{"from 2 m up", 2.0, 10.0}}) {
        SCOPED_TRACE(c.nome);
        const cPoint3D P(4.3, 5.6, c.z0);
        const cTraiettoria tr = m.Calcola3D(P, cPoint3D(0.0, 0.0, c.vz), gravita, P, 0);
        ASSERT_GE(tr.N3D(), 2);
        const cParabola3D& su = tr.Parabole3D[0];
        EXPECT_NEAR(su.t1, c.vz / g, 1e-12);
        EXPECT_NEAR(su.P1.z, c.z0 + c.vz * c.vz / (2.0 * g), 1e-9);
        EXPECT_EQ(su.V1.Norm(), 0.0);
        // The fall from the apex lands where it started, at the speed of the throw.
        const cParabola3D& giu = tr.Parabole3D[1];
        EXPECT_NEAR(giu.P1.z, 0.0, 1e-9);
        EXPECT_NEAR(giu.t1 - giu.t0, std::sqrt(2.0 * su.P1.z / g), 1e-9);
        EXPECT_NEAR(giu.V1.z, -std::sqrt(2.0 * g * su.P1.z), 1e-9);
        EXPECT_DOUBLE_EQ(giu.P1.x, P.x);
        EXPECT_DOUBLE_EQ(giu.P1.y, P.y);
        EXPECT_EQ(tr.Esito, ESITO_OK);
    }
}

TEST_F(Dinamica3DTest, AFallThrownDownwardsLandsSooner)
{
    ASSERT_TRUE(prova3d::Griglia(11, 11, 1.0, cPointR(0, 0), [](double, double) { return 0.0; }));
    prova3d::Intervalli({0.4, 0.4}, {0.85, 0.85}, {30.0, 30.0});
    cDinamicaPunto m(&Profilo3D, pos, Deterministica());
    const cPoint3D P(4.3, 5.6, 5.0);
    const cTraiettoria tr = m.Calcola3D(P, cPoint3D(0.0, 0.0, -4.0), gravita, P, 0);
    ASSERT_GE(tr.N3D(), 1);
    const double t = (-4.0 + std::sqrt(16.0 + 2.0 * g * 5.0)) / g;
    EXPECT_NEAR(tr.Parabole3D[0].t1, t, 1e-12);
    EXPECT_NEAR(tr.Parabole3D[0].V1.z, -std::sqrt(16.0 + 2.0 * g * 5.0), 1e-9);
}

TEST_F(Dinamica3DTest, ABarrierThrowsTheBlockBack)
{
    // Level ground, a barrier 5 m high across x = 5 with Kr 0.5; the block flies at it.
    ASSERT_TRUE(prova3d::Griglia(21, 11, 1.0, cPointR(0, 0), [](double, double) { return 0.0; }));
    prova3d::Intervalli({0.4, 0.4}, {0.85, 0.85}, {30.0, 30.0});
    Profilo3D.Barriere.Add(prova3d::Barriera({{5.0, -1.0}, {5.0, 11.0}}, 5.0, 0.5));
    // The same barrier with its posts listed the other way round throws back the same way.
    for (bool inversa : {false, true}) {
        SCOPED_TRACE(inversa ? "posts reversed" : "posts in order");
        if (inversa) {
            Profilo3D.Barriere.Delete();
            Profilo3D.Barriere.Add(prova3d::Barriera({{5.0, 11.0}, {5.0, -1.0}}, 5.0, 0.5));
        }
        cDinamicaPunto m(&Profilo3D, pos, Deterministica());
        const cPoint3D P(1.0, 5.0, 1.0), V(10.0, 0.0, 3.0);
        const cTraiettoria tr = m.Calcola3D(P, V, gravita, P, 0);
        ASSERT_GE(tr.N3D(), 2);
        const cParabola3D& a = tr.Parabole3D[0];
        // The flight meets the barrier at x = 5 after 0.4 s.
        EXPECT_NEAR(a.P1.x, 5.0, 1e-9);
        EXPECT_NEAR(a.t1, 0.4, 1e-9);
        EXPECT_NEAR(a.P1.z, 1.0 + 3.0 * 0.4 - 0.5 * g * 0.16, 1e-9);
        // Thrown back at half the speed across the barrier, nothing kept along it.
        const cParabola3D& b = tr.Parabole3D[1];
        EXPECT_NEAR(b.V0.x, -5.0, 1e-9);
        EXPECT_NEAR(b.V0.z, 0.0, 1e-9);
        for (const cParabola3D& r : tr.Parabole3D)
            EXPECT_LE(r.P1.x, 5.0 + 1e-9);
        EXPECT_LT(tr.Parabole3D.back().P1.x, 5.0);
        EXPECT_EQ(tr.Esito, ESITO_OK);
        SenzaEnergiaCreata(tr, P, V);
    }
}

TEST_F(Dinamica3DTest, ABarrierHoldsABlockRollingIntoIt)
{
    // A 40-degree slope, friction 30 degrees, a barrier across it at x = 12; the block rolls
    // down from rest. Whatever the barrier gives back, the block never goes through it.
    auto f = [](double x, double) { return Pendio(x, 40.0, 100.0); };
    ASSERT_TRUE(prova3d::Griglia(31, 11, 1.0, cPointR(0, 0), f));
    prova3d::Intervalli({0.4, 0.4}, {0.85, 0.85}, {30.0, 30.0});
    for (double kr : {0.0, 0.3}) {
        SCOPED_TRACE(kr);
        Profilo3D.Barriere.Delete();
        Profilo3D.Barriere.Add(prova3d::Barriera({{12.0, -1.0}, {12.0, 11.0}}, 3.0, kr));
        cDinamicaPunto m(&Profilo3D, pos, Deterministica());
        const cPoint3D P(2.2, 5.1, f(2.2, 5.1));
        const cTraiettoria tr = m.Calcola3D(P, cPoint3D(), gravita, P, 0);
        ASSERT_GT(tr.N3D(), 0);
        EXPECT_EQ(tr.Esito, ESITO_OK);
        double xmax = 0.0;
        for (const cParabola3D& a : tr.Parabole3D) xmax = std::max(xmax, a.P1.x);
        EXPECT_NEAR(xmax, 12.0, 1e-6);
        // It comes to rest against the barrier.
        const cParabola3D& fine = tr.Parabole3D.back();
        EXPECT_NEAR(fine.P1.x, 12.0, 1e-6);
        SenzaEnergiaCreata(tr, P, cPoint3D());
    }
}

TEST_F(Dinamica3DTest, SpikeLeanFollowsTheCrossingAngle)
{
    // A span of 20 degrees crossed at right angles leans by 20 degrees; crossed at 30 degrees
    // to it by atan(tan 20 / sin 30); the side it leans to does not depend on the order the
    // posts were entered in.
    struct Caso {
        const char* nome;
        cPointR a, b, u;
        double inclinazione, atteso;
    };
    // Flown towards +y, the span along x (leaning to its right, -y) leans towards the start.
    const double obliquo = -RadiantiInGradi(std::atan(std::tan(GradiInRadianti(20.0)) / 0.5));
    const cPointR u30(std::cos(GradiInRadianti(30.0)), std::sin(GradiInRadianti(30.0)));
    const Caso casi[] = {
        {"upright", {0, 0}, {0, 10}, {1, 0}, 0.0, 0.0},
        {"square", {0, 0}, {0, 10}, {1, 0}, 20.0, 20.0},
        {"square, posts reversed", {0, 10}, {0, 0}, {1, 0}, 20.0, 20.0},
        {"square, flown the other way", {0, 0}, {0, 10}, {-1, 0}, 20.0, -20.0},
        {"oblique", {0, 0}, {10, 0}, u30, 20.0, obliquo},
        {"oblique, posts reversed", {10, 0}, {0, 0}, u30, 20.0, obliquo},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const cBarriera3D b = prova3d::Barriera({c.a, c.b}, 3.0, 0.5, c.inclinazione);
        EXPECT_NEAR(cDinamicaPunto::InclinazioneApparente(b, 0, c.u), c.atteso, 1e-9);
    }
    EXPECT_NEAR(obliquo, -36.05, 0.01);
}

TEST_F(Dinamica3DTest, SpikesInTheFlightSection)
{
    // Level ground; barriers 1.5 m high across the flight, one near its start and one beyond
    // the middle of the section: each stands on the ground with a back side down to the ground
    // 1 cm further on, so that no side of the ground climbs to its top.
    ASSERT_TRUE(prova3d::Griglia(31, 11, 1.0, cPointR(0, 0), [](double, double) { return 0.0; }));
    Profilo3D.Barriere.Add(prova3d::Barriera({{3.5, 0}, {3.5, 10}}, 1.5, 0.5));
    Profilo3D.Barriere.Add(prova3d::Barriera({{12.0, 0}, {12.0, 10}}, 1.5, 0.5));
    cDinamicaPunto m(&Profilo3D, pos, Deterministica());
    m.TipoMoto = MOTO_VOLO;
    // Passes over both (1.67 m at x = 12) and lands at x = 14.7.
    const cPoint3D P(1.0, 5.0, 1.0), V(10.0, 0.0, 6.0);
    cPoint3D X;
    const int e = m.GetIntersezioneProfilo3D(P, V, gravita, X);
    ASSERT_GE(e, 0);
    ASSERT_LT(e, Profilo3D.NElementi());
    EXPECT_NEAR(X.x, 1.0 + 10.0 * (6.0 + std::sqrt(36.0 + 2.0 * g)) / g, 1e-9);
    EXPECT_EQ(m.NIntersezioniBarriere, 2);
    const cSezionePiano sez = m.SezioneVolo();
    const cPolilinea& pt = sez.Sezione;
    ASSERT_EQ(static_cast<int>(sez.Elementi.size()), pt.NPoint() - 1);
    for (int k = 0; k < 2; k++) {
        SCOPED_TRACE(k == 0 ? "near the start" : "beyond the middle");
        const double piede = k == 0 ? 2.5 : 11.0;
        int j = -1;
        for (int i = 0; i + 2 < pt.NPoint() && j < 0; i++)
            if (std::fabs(pt[i].x - piede) < 1e-9 && std::fabs(pt[i + 1].x - piede) < 1e-9 && pt[i + 1].y > 1.0)
                j = i;
        ASSERT_GE(j, 1);
        EXPECT_NEAR(pt[j].y, 0.0, 1e-12);
        EXPECT_NEAR(pt[j + 1].y, 1.5, 1e-12);
        EXPECT_NEAR(pt[j + 2].x, piede + 0.01, 1e-9);
        EXPECT_NEAR(pt[j + 2].y, 0.0, 1e-12);
        EXPECT_EQ(sez.Elementi[static_cast<size_t>(j)], IEleBar + k);
        EXPECT_EQ(sez.Elementi[static_cast<size_t>(j + 1)], IEleBar + k);
        EXPECT_LT(sez.Elementi[static_cast<size_t>(j - 1)], Profilo3D.NElementi());
        EXPECT_LT(sez.Elementi[static_cast<size_t>(j + 2)], Profilo3D.NElementi());
    }
}

TEST_F(Dinamica3DTest, BarrierSpanOffersAVerticalElement)
{
    ASSERT_TRUE(prova3d::Griglia(11, 11, 1.0, cPointR(0, 0), [](double, double) { return 0.0; }));
    Profilo3D.Barriere.Add(prova3d::Barriera({{5, 0}, {5, 4}, {8, 8}}, 3.0, 0.7, 15.0));
    cDinamicaPunto m(&Profilo3D, pos, Deterministica());
    const cElemento E = m.SetElementoBarriera(0, cPoint3D(5, 2, 1));
    EXPECT_NEAR(std::fabs(E.e2.x), 1.0, 1e-12);
    EXPECT_NEAR(E.e2.z, 0.0, 1e-12);
    EXPECT_EQ(E.Kn(), cPointR(0.7, 0.7));
    EXPECT_EQ(E.Kt(), cPointR(0.0, 0.0));
    EXPECT_EQ(E.Phi(), cPointR(0.1, 0.1));
}

TEST_F(Dinamica3DTest, ShortReboundRollsOnWithTheSpeedOfTheRebound)
{
    // A block 1 mm over level ground, thrown down at it: the flight is shorter than 2 cm, so
    // the rebound turns into rolling along the ground with the rebound's speed, never more.
    ASSERT_TRUE(prova3d::Griglia(11, 11, 1.0, cPointR(0, 0), [](double, double) { return 0.0; }));
    prova3d::Intervalli({0.5, 0.5}, {0.9, 0.9}, {30.0, 30.0});
    cDinamicaPunto m(&Profilo3D, pos, Deterministica());
    const cPoint3D P(3.3, 5.5, 0.001), V(3.0, 0.0, -1.0);
    cPoint3D Pe, Ve, Vc = V;
    cPoint3D Pc = P;
    m.GetTipoMoto3D(Pc, Vc);
    ASSERT_EQ(m.TipoMoto, MOTO_VOLO);
    double kt = 0.0, kn = 0.0;
    const double t = m.MotoRimbalzo3D(Pc, Vc, gravita, Pe, Ve, 0, &kt, &kn, 0);
    ASSERT_GT(t, 0.0);
    EXPECT_EQ(m.TipoMoto, MOTO_ROTOLAMENTO);
    const cPoint3D Vi = m.VImpatto3D;
    const double rimbalzo = std::hypot(0.9 * Vi.x, 0.9 * Vi.y, 0.5 * Vi.z);
    EXPECT_NEAR(Ve.Norm(), rimbalzo, 1e-12);
    EXPECT_NEAR(Ve.z, 0.0, 1e-12);
    EXPECT_LT(Ve.Norm(), Vi.Norm());
}

TEST_F(Dinamica3DTest, ValleyGathersTheBlock)
{
    // A V valley along x (sides of 30 degrees, friction 20), its floor falling 5 degrees:
    // released high on one side, the block ends in the valley, below where it started.
    auto f = [](double x, double y) {
        return std::tan(GradiInRadianti(30.0)) * std::fabs(y - 10.0) - std::tan(GradiInRadianti(5.0)) * x;
    };
    for (bool fine : {false, true}) {
        SCOPED_TRACE(fine ? "1 m grid" : "2.5 m grid");
        prova3d::AzzeraProgetto3D();
        const double passo = fine ? 1.0 : 2.5;
        ASSERT_TRUE(prova3d::Griglia(static_cast<int>(60 / passo) + 1, static_cast<int>(20 / passo) + 1, passo,
                                     cPointR(0, 0), f));
        prova3d::Intervalli({0.3, 0.3}, {0.8, 0.8}, {20.0, 20.0});
        cDinamicaPunto m(&Profilo3D, pos, Deterministica());
        const cPoint3D P(5.0, 17.0, f(5.0, 17.0));
        const cTraiettoria tr = m.Calcola3D(P, cPoint3D(), gravita, P, 0);
        ASSERT_GT(tr.N3D(), 1);
        EXPECT_NE(tr.Esito, ESITO_NON_CALCOLATA);
        EXPECT_NE(tr.Esito, ESITO_ERRORE);
        SenzaEnergiaCreata(tr, P, cPoint3D());
        // It crossed to the floor: at some point it lies within a metre of the valley's axis.
        double vicino = 1e9;
        for (const cParabola3D& a : tr.Parabole3D)
            vicino = std::min(vicino, std::fabs(a.P1.y - 10.0));
        EXPECT_LT(vicino, 1.0);
        for (const cParabola3D& a : tr.Parabole3D)
            EXPECT_GE(a.P1.y, 10.0 - 7.0);
    }
}

// ------------------------------------------------------------------------------- folds

// Valleys whose floor is an edge of the mesh, falling along its length (then gently beyond
// x = 60 m). A block that comes into
// the fold slower than the stop speed has come to rest there: the steps it still takes (impacts
// of no length on either side of the fold, rolls and hops of less than a centimetre, crossing
// it back and forth) are stored as one rolling arc from where it came in to where it rests. The
// motion is that of the steps one by one: the same arcs before, the same end, time, reach and
// outcome, the same passages over the elements, the same replay; a trajectory that does not end
// so keeps every arc.
TEST_F(Dinamica3DTest, ABlockRestingInAConcaveFoldIsOneArc)
{
    struct Valle {
        const char* nome;
        double passo;    // grid step, m
        double fondo;    // slope of the floor, degrees
        double curva;    // sides rising as curva times the square of the distance from the axis
        double fianchi;  // and as straight sides of this slope, degrees
    };
    const Valle valli[] = {
        {"floor of 35 degrees, sides rising gently", 10.0, 35.0, 0.004, 0.0},
        {"floor of 5 degrees, sides of 40 degrees", 2.5, 5.0, 0.0, 40.0},
    };
    const double asse = 20.0;
    int interi = 0;
    for (const Valle& v : valli) {
        SCOPED_TRACE(v.nome);
        prova3d::AzzeraProgetto3D();
        auto f = [&](double x, double y) {
            return -std::tan(GradiInRadianti(v.fondo)) * std::min(x, 60.0) - 0.08 * std::max(x - 60.0, 0.0) +
                   v.curva * (y - asse) * (y - asse) + std::tan(GradiInRadianti(v.fianchi)) * std::fabs(y - asse);
        };
        ASSERT_TRUE(prova3d::Griglia(static_cast<int>(100 / v.passo) + 1, static_cast<int>(2 * asse / v.passo) + 1,
                                     v.passo, cPointR(0, 0), f));
        prova3d::Intervalli({0.3, 0.4}, {0.7, 0.87}, {30.0, 35.0});
        cOpzAnalisi opz;
        opz.TipoAnalisi = 1;
        cDinamicaPunto unito(&Profilo3D, pos, opz), passi(&Profilo3D, pos, opz);
        passi.UnisciRiposoInPiega = false;
        unito.FileMoto = std::tmpfile();
        ASSERT_NE(unito.FileMoto, nullptr);
        std::vector<cTraiettoria> run;
        int uniti = 0;
        for (int j = 0; j < 24; j++) {
            // From rest or rolling slowly, on one side of the axis or the other.
            const cPointR q(3.0 + 0.5 * j, asse + (j % 2 ? 1.0 : -1.0) * (1.0 + 0.3 * j));
            const cPoint3D P(q, f(q.x, q.y));
            const cPoint3D V(0.2 * (j % 3), 0.0, 0.0);
            std::vector<cDinamicaPunto::PassaggioElemento> pa, pb;
            unito.Passaggi = &pa;
            passi.Passaggi = &pb;
            VSSrand(VSTrajectorySeed(5, 0, j));
            const cTraiettoria a = unito.Calcola3D(P, V, gravita, P, 0);
            VSSrand(VSTrajectorySeed(5, 0, j));
            const cTraiettoria b = passi.Calcola3D(P, V, gravita, P, 0);
            run.push_back(a);
            ASSERT_EQ(a.Esito, ESITO_OK) << "launch " << j;
            EXPECT_EQ(a.Tempo, b.Tempo);
            EXPECT_EQ(a.Xmax, b.Xmax);
            EXPECT_EQ(a.LastPoint(), b.LastPoint());
            ASSERT_EQ(pa.size(), pb.size());
            for (size_t k = 0; k < pa.size(); k++) {
                EXPECT_EQ(pa[k].elemento, pb[k].elemento);
                EXPECT_EQ(pa[k].primo, pb[k].primo);
                EXPECT_TRUE(pa[k].v == pb[k].v && pa[k].h == pb[k].h && pa[k].ec == pb[k].ec && pa[k].et == pb[k].et);
            }
            if (StessiBit3D(a, b)) {
                interi++;
                continue;
            }
            uniti++;
            // The arcs before the fold as they were, then one arc for the rest.
            int i = 0;
            while (i < a.N3D() && i < b.N3D() && a.Parabole3D[static_cast<size_t>(i)] == b.Parabole3D[static_cast<size_t>(i)])
                i++;
            ASSERT_EQ(a.N3D(), i + 1) << "launch " << j;
            ASSERT_GT(b.N3D(), i + 2) << "launch " << j;
            const cParabola3D& u = a.Parabole3D.back();
            const cParabola3D &primo = b.Parabole3D[static_cast<size_t>(i)], &ultimo = b.Parabole3D.back();
            EXPECT_EQ(u.P0, primo.P0);
            EXPECT_EQ(u.t0, primo.t0);
            EXPECT_EQ(u.V0, primo.V0);
            EXPECT_EQ(u.P1, ultimo.P1);
            EXPECT_EQ(u.t1, ultimo.t1);
            EXPECT_EQ(u.V1, ultimo.V1);
            EXPECT_EQ(u.TipoMoto, MOTO_ROTOLAMENTO);
            EXPECT_TRUE(u.a0 == 0.0 && u.a1 == 0.0 && u.a2 == 0.0);
            // The block came into the fold slowly and stayed there: every step slow and on the
            // axis, within centimetres of where it came in.
            EXPECT_EQ(b.Parabole3D[static_cast<size_t>(i) - 1].TipoMoto, MOTO_ROTOLAMENTO);
            for (size_t k = static_cast<size_t>(i); k < b.Parabole3D.size(); k++) {
                const cParabola3D& c = b.Parabole3D[k];
                EXPECT_LT(c.V0.Norm(), VELOCITA_ARRESTO_3D);
                EXPECT_NEAR(c.P1.y, asse, 0.01);
                EXPECT_LT((c.P1 - u.P0).Norm(), 0.2);
            }
        }
        EXPECT_GT(uniti, 3);
        // The replay makes the same arcs.
        std::rewind(unito.FileMoto);
        cDinamicaPunto r(&Profilo3D, pos, opz);
        r.FileMoto = unito.FileMoto;
        unito.FileMoto = nullptr;
        for (size_t k = 0; k < run.size(); k++)
            EXPECT_TRUE(StessiBit3D(r.Calcola3D_2(), run[k])) << "trajectory " << k;
    }
    EXPECT_GT(interi, 0) << "blocks that do not end in the fold";
}

// ------------------------------------------------------------------------------- edges

// Terrains meshed from spot heights on a 2 m grid, whose element edges run along the grid lines
// and one diagonal of every square, and blocks released exactly on grid lines and nodes, where
// every impact and every roll meets edges and vertices.
struct TerrenoSuGriglia {
    const char* nome;
    double valle;   // slope (degrees) of the two sides of a valley along the fall line; 0: plane
    double rumore;  // height noise of the spot heights (ridges and gullies), m
    int discesa;    // direction of the fall line: 0 +x, 1 -x, 2 +y, 3 -y (with the mesh's
                    // diagonals, the two orientations of the diagonals met by the blocks)
};

// A 35-degree slope 60 m long down the fall line, then level for 60 m, 40 m wide, with a valley
// whose axis lies on the middle grid line when valle > 0.
class Dinamica3DSpigoli : public Dinamica3DTest {
protected:
    static constexpr double LUNGO = 120.0, LARGO = 40.0, PIEDE = 60.0;

    // The plan point of (along the fall line, across it).
    static cPointR Punto(int discesa, double a, double c)
    {
        switch (discesa) {
        case 0: return {a, c};
        case 1: return {LUNGO - a, c};
        case 2: return {c, a};
        default: return {c, LUNGO - a};
        }
    }

    static double Pendenza() { return std::tan(GradiInRadianti(35.0)); }

    void Genera(const TerrenoSuGriglia& t)
    {
        prova3d::AzzeraProgetto3D();
        const double valle = std::tan(GradiInRadianti(t.valle));
        std::mt19937_64 rng(29);
        std::uniform_real_distribution<double> u(-t.rumore, t.rumore);
        const int na = static_cast<int>(LUNGO / 2) + 1, nc = static_cast<int>(LARGO / 2) + 1;
        for (int j = 0; j < nc; j++)
            for (int i = 0; i < na; i++) {
                const double a = 2.0 * i, c = 2.0 * j;
                double z = -Pendenza() * std::min(a, PIEDE) + valle * std::fabs(c - LARGO / 2);
                if (t.rumore > 0.0)
                    z += u(rng);
                Profilo3D.Punti.Add(cPoint3D(Punto(t.discesa, a, c), z));
            }
        ASSERT_TRUE(prova3d::Genera());
        prova3d::Intervalli({0.3, 0.4}, {0.75, 0.9}, {30.0, 35.0});
    }

    // A release position on the middle grid line, along the fall line from a0 over 4 m in 101
    // steps (every 50th a grid node), at height sopra above the mean slope (below it: on the
    // ground), with a speed down the fall line from 0 to vmax and none across it.
    cGestionePosizione Rilascio(int discesa, double a0, double sopra, double vmax) const
    {
        cPosizione p;
        const cPointR q = Punto(discesa, a0, LARGO / 2);
        const cPointR lungo = Punto(discesa, a0 + 4.0, LARGO / 2) - q;
        p.Punto = cPoint3D(q, -Pendenza() * a0 + sopra);
        p.NPassi[0] = p.NPassi[1] = 1;
        p.Passi = cPoint3D(lungo.x, lungo.y, 0.0);
        const cPointR u = lungo.Vers();
        p.NPassiV[0] = p.NPassiV[1] = 1;
        p.PassiV = cPoint3D(vmax * u.x, vmax * u.y, 0.0);
        p.Masso.Peso = 500.0;
        cGestionePosizione gp;
        gp.Add(p);
        return gp;
    }
};

TEST_F(Dinamica3DSpigoli, BlocksOnGridLinesAndNodesEndNormally)
{
    const TerrenoSuGriglia terreni[] = {
        {"plane, falling +x", 0.0, 0.0, 0},  {"plane, falling -x", 0.0, 0.0, 1},
        {"plane, falling +y", 0.0, 0.0, 2},  {"plane, falling -y", 0.0, 0.0, 3},
        {"valley, falling +x", 20.0, 0.0, 0}, {"valley, falling -x", 20.0, 0.0, 1},
        {"valley, falling +y", 20.0, 0.0, 2}, {"valley, falling -y", 20.0, 0.0, 3},
        {"rough valley, falling +x", 20.0, 0.5, 0}, {"rough valley, falling -y", 20.0, 0.5, 3},
    };
    struct Partenza {
        double a0, sopra, vmax;
    };
    // High on the slope, slow, on the ground or a metre above it; low on the slope and fast, so
    // that the flights cross the toe onto the level ground.
    const Partenza partenze[] = {{4.0, -10.0, 3.0}, {4.0, 1.0, 3.0}, {50.0, 1.0, 8.0}};
    const int lanci = std::getenv("VS_LANCI_SPIGOLI") ? std::atoi(std::getenv("VS_LANCI_SPIGOLI")) : 150;
    for (const TerrenoSuGriglia& t : terreni) {
        Genera(t);
        for (int tipo : {0, 1})
            for (const Partenza& p : partenze) {
                cOpzAnalisi opz;
                opz.TipoAnalisi = tipo;
                const cGestionePosizione gp = Rilascio(t.discesa, p.a0, p.sopra, p.vmax);
                cDinamicaPunto m(&Profilo3D, gp, opz);
                int male = 0;
                for (int j = 0; j < lanci; j++) {
                    VSSrand(VSTrajectorySeed(29, tipo, j));
                    const cPoint3D P = m.GetRandomPosition(0);
                    const cPoint3D V = m.GetRandomVelocita(0);
                    const cTraiettoria tr = m.Calcola3D(P, V, gravita, P, 0);
                    if (tr.Esito != ESITO_OK && ++male <= 3) {
                        const cPoint3D fine = tr.N3D() > 0 ? tr.Parabole3D.back().P1 : P;
                        ADD_FAILURE() << t.nome << (tipo ? ", probabilistic" : ", deterministic")
                                      << ", from " << p.a0 << " m at " << p.vmax << " m/s, launch " << j
                                      << ": outcome " << tr.Esito << " after " << tr.N3D() << " arcs at ("
                                      << fine.x << ", " << fine.y << ")";
                    }
                }
            }
    }
}

// A probabilistic analysis of several launches over noisy ground, for the replay and the
// comparisons of the engine's two search paths.
class Dinamica3DLanci : public Dinamica3DTest {
protected:
    void SetUp() override
    {
        Dinamica3DTest::SetUp();
        auto f = [](double x, double y) { return Pendio(x, 35.0, 30.0) + 0.3 * std::sin(0.4 * y); };
        ASSERT_TRUE(prova3d::Griglia(31, 16, 2.0, cPointR(0, 0), f, 0.05));
        prova3d::Intervalli({0.3, 0.5}, {0.7, 0.9}, {25.0, 35.0});
        Profilo3D.Barriere.Add(prova3d::Barriera({{40, 1}, {42, 15}, {44, 29}}, 2.0, 0.4, 10.0));
        cPosizione p;
        p.Punto = cPoint3D(2.0, 6.0, 1.0);
        p.NPassi[0] = p.NPassi[1] = 1;
        p.Passi = cPoint3D(4.0, 16.0, 0.0);
        p.Velocita = cPoint3D(2.0, 0.0, 0.0);
        p.NPassiV[0] = 1;
        p.PassiV = cPoint3D(3.0, 0.0, 0.0);
        p.Masso.Peso = 500.0;
        pos.Delete();
        pos.Add(p);
        opz.TipoAnalisi = 1;
    }

    // Launch j from its seed.
    cTraiettoria Lancio(cDinamicaPunto& m, int j, uint64_t seme = 77)
    {
        VSSrand(VSTrajectorySeed(seme, 0, j));
        const cPoint3D p = m.GetRandomPosition(0);
        const cPoint3D v = m.GetRandomVelocita(0);
        return m.Calcola3D(p, v, gravita, p, 0);
    }

    cOpzAnalisi opz;
    static constexpr int LANCI = 40;
};

TEST_F(Dinamica3DLanci, ReplayIsTheRunBitForBit)
{
    cDinamicaPunto m(&Profilo3D, pos, opz);
    m.FileMoto = std::tmpfile();
    ASSERT_NE(m.FileMoto, nullptr);
    std::vector<cTraiettoria> run;
    for (int j = 0; j < LANCI; j++) {
        run.push_back(Lancio(m, j));
        // A start outside the terrain: no element under it, its own outcome and a record of no
        // steps, so that the records after it stay in step.
        if (j == 3) {
            const cPoint3D fuori(-50.0, -50.0, 10.0);
            run.push_back(m.Calcola3D(fuori, cPoint3D(), gravita, fuori, 0));
            EXPECT_EQ(run.back().Esito, ESITO_NO_ELEMENTO);
            EXPECT_EQ(run.back().N3D(), 0);
        }
    }
    int barriera = 0;
    for (const cTraiettoria& t : run) {
        EXPECT_NE(t.Esito, ESITO_NON_CALCOLATA);
        for (const cParabola3D& a : t.Parabole3D)
            barriera += a.P1.x > 39.0 && a.V0.x < 0.0;
    }
    std::rewind(m.FileMoto);
    cDinamicaPunto r(&Profilo3D, pos, opz);
    r.FileMoto = m.FileMoto;
    m.FileMoto = nullptr;
    for (size_t k = 0; k < run.size(); k++) {
        bool ok = false;
        EXPECT_TRUE(StessiBit3D(r.Calcola3D_2(&ok), run[k])) << "trajectory " << k;
        EXPECT_TRUE(ok);
    }
    bool ok = true;
    EXPECT_EQ(r.Calcola3D_2(&ok).Esito, ESITO_NON_CALCOLATA);
    EXPECT_FALSE(ok);
}

TEST_F(Dinamica3DLanci, SameSeedSameResultsAndBothSearchPathsAgree)
{
    cDinamicaPunto a(&Profilo3D, pos, opz), b(&Profilo3D, pos, opz), semplice(&Profilo3D, pos, opz);
    semplice.UsaIndiceElementi = false;
    int diverse = 0;
    cTraiettoria prima;
    for (int j = 0; j < LANCI; j++) {
        const cTraiettoria t = Lancio(a, j);
        EXPECT_TRUE(StessiBit3D(t, Lancio(b, j))) << "launch " << j;
        EXPECT_TRUE(StessiBit3D(t, Lancio(semplice, j))) << "launch " << j;
        diverse += j > 0 && !StessiBit3D(t, prima);
        prima = t;
    }
    EXPECT_EQ(diverse, LANCI - 1);
    // Another seed, other trajectories.
    EXPECT_FALSE(StessiBit3D(Lancio(a, 0, 78), Lancio(b, 0)));
}

} // namespace
