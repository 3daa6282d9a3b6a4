#include "simulation/U_Traiettoria.h"

#include "ProgettoProva.h"

#include "geometry/U_Piano.h"
#include "geometry/U_Segmento.h"
#include "model/U_IdFile.h"
#include "platform/U_BinIO.h"
#include "polygons/U_Polilinea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr double g = GRAVITA;

using prova::Volo;
using prova::VersioneFile;

TEST(GetTime, RootsAndConstantSpeed)
{
    struct Caso {
        cPointR P0, P, V, A;
        double atteso;
    } casi[] = {
        // Thrown up at 10 m/s, reaching 5 m on the way up (the smaller positive root).
        {{0, 0}, {0, 5}, {0, 10}, {0, -g}, (10.0 - std::sqrt(100.0 - 2 * g * 5)) / g},
        // Along x with acceleration.
        {{0, 0}, {6, 0}, {2, 0}, {1, 0}, 2.0},
        // Zero acceleration component: constant speed instead of a division by zero.
        {{1, 0}, {7, 3}, {3, 0}, {0, -g}, 2.0},
        // A height never reached: no real root.
        {{0, 0}, {0, 50}, {0, 10}, {0, -g}, 0.0},
        // Constant speed away from the point: not reached ahead.
        {{0, 0}, {-4, 0}, {2, 0}, {0, 0}, 0.0},
    };
    for (const Caso& c : casi)
        EXPECT_NEAR(GetTime(c.P0, c.P, c.V, c.A), c.atteso, 1e-12);
}

TEST(Parabola, PositionAndSpeed)
{
    const cParabola a = Volo({0, 10}, {4, 3}, 1.0, 2.0);
    const cPointR p = a.GetPosizione(2.0);
    EXPECT_NEAR(p.x, 4.0, 1e-12);
    EXPECT_NEAR(p.y, 10 + 3 - 0.5 * g, 1e-12);
    // Speed at x = 4 (one second in): |(4, 3 - g)|.
    EXPECT_NEAR(a.GetVelocita(4.0), std::hypot(4.0, 3.0 - g), 1e-12);

    // A straight piece crossed at constant speed (zero acceleration along x).
    cParabola r;
    r.P0 = {0, 0};
    r.P1 = {10, -10};
    r.V0 = r.V1 = {3, -3};
    r.t0 = 0;
    r.t1 = 10.0 / 3.0;
    EXPECT_NEAR(r.GetVelocita(5.0), std::hypot(3.0, 3.0), 1e-12);

    // Zero duration: the start point and the start speed, no NaN.
    cParabola z;
    z.P0 = z.P1 = {2, 1};
    z.V0 = {3, 4};
    z.V1 = {5, 0};
    z.t0 = z.t1 = 1.5;
    EXPECT_EQ(z.GetPosizione(1.5), cPointR(2, 1));
    EXPECT_EQ(z.GetVelocita(2.0), 5.0);
}

TEST(Parabola, MeetingWithASegment)
{
    const cParabola avanti = Volo({0, 10}, {5, 0}, 0.0, 1.0);   // x from 0 to 5
    const cParabola indietro = Volo({5, 10}, {-5, 0}, 0.0, 1.0); // x from 5 to 0
    cParabola rotolamento;
    rotolamento.P0 = {0, 5};
    rotolamento.P1 = {5, 5};
    struct Caso {
        const cParabola* arco;
        cSegmento seg;
        int atteso;
        cPointR punto;
    } casi[] = {
        // Vertical barrier line at x = 3 crossed at the curve's height.
        {&avanti, cSegmento(cPointR(3, 0), cPointR(3, 20)), 1, {3, 10 - 0.5 * g * 0.36}},
        // The line is beyond the arc's end: the curve's extension does not count.
        {&avanti, cSegmento(cPointR(8, 0), cPointR(8, 20)), 0, {}},
        // A level line crossed by the falling arc.
        {&avanti, cSegmento(cPointR(0, 8), cPointR(10, 8)), 1,
         {5 * std::sqrt(4 / g), 8}},
        // The same arc run towards -x meets the same lines.
        {&indietro, cSegmento(cPointR(0, 8), cPointR(10, 8)), 1,
         {5 - 5 * std::sqrt(4 / g), 8}},
        {&indietro, cSegmento(cPointR(2, 0), cPointR(2, 20)), 1, {2, 10 - 0.5 * g * 0.36}},
        // A straight piece never meets.
        {&rotolamento, cSegmento(cPointR(3, 0), cPointR(3, 20)), 0, {}},
        {&rotolamento, cSegmento(cPointR(0, 4), cPointR(10, 6)), 0, {}},
        // The line is met outside the segment.
        {&avanti, cSegmento(cPointR(3, 0), cPointR(3, 5)), 0, {}},
    };
    for (const Caso& c : casi) {
        cPointR Q;
        const int r = c.arco->Intersezione(c.seg, Q);
        EXPECT_EQ(r, c.atteso);
        if (r) {
            EXPECT_NEAR(Q.x, c.punto.x, 1e-9);
            EXPECT_NEAR(Q.y, c.punto.y, 1e-9);
        }
    }
}

// Two flight arcs, a rolling arc and a vertical fall.
cTraiettoria Esempio()
{
    cTraiettoria t;
    t.Massa = 100.0 / g;
    t.AddParabola(Volo({0, 10}, {5, 0}, 0.0, 1.0));
    const cParabola& a = t.Parabole.back();
    t.AddParabola(Volo(a.P1, {4, 2}, 1.0, 0.5));
    cParabola r;
    r.P0 = t.Parabole.back().P1;
    r.P1 = r.P0 + cPointR(3, 0);
    r.V0 = {3, 0};
    r.V1 = {1, 0};
    r.t0 = 1.5;
    r.t1 = 2.5;
    r.TipoMoto = 1;
    t.AddParabola(r);
    cParabola f;
    f.P0 = r.P1;
    f.P1 = r.P1 - cPointR(0, 2);
    f.t0 = 2.5;
    f.t1 = 2.5 + std::sqrt(4 / g);
    f.V1 = {0, -g * (f.t1 - f.t0)};
    t.AddParabola(f);
    t.Tempo = f.t1;
    t.Xmax = r.P1.x;
    t.Xmin = 0;
    return t;
}

TEST(Traiettoria, ValuesAtAnAbscissa)
{
    const cTraiettoria t = Esempio();
    double h, v, Ec, Et;
    // In the first arc.
    ASSERT_EQ(t.GetResult(2.5, 1.0, h, v, Ec, Et), 1);
    EXPECT_NEAR(h, 10 - 0.5 * g * 0.25, 1e-12);
    EXPECT_NEAR(v, std::hypot(5.0, g * 0.5), 1e-12);
    EXPECT_NEAR(Ec, 0.5 * v * v * t.Massa * g / 1000, 1e-12);
    EXPECT_NEAR(Et, (v * v / (2.0 * g) + h - 1.0) * t.Massa * g * g / 1000, 1e-12);
    // The end of the first arc is the start of the second: the second answers.
    EXPECT_EQ(t.GetCurva(5.0), 1);
    // On the rolling arc the elevation is the chord's.
    ASSERT_EQ(t.GetResult(8.0, 0.0, h, v, Ec, Et), 1);
    EXPECT_NEAR(h, t.Parabole[2].P0.y, 1e-12);
    // The stop abscissa (end of the last arc towards +x) is not covered, nor is the fall.
    h = v = Ec = Et = 7;
    EXPECT_EQ(t.GetResult(t.Parabole[2].P1.x, 0.0, h, v, Ec, Et), 0);
    EXPECT_EQ(h + v + Ec + Et, 0.0);
    EXPECT_EQ(t.GetResult(-1.0, 0.0, h, v, Ec, Et), 0);
}

TEST(Traiettoria, ValuesAtAPlanPoint)
{
    // A 3D flight over the plan chord (0, 0) -> (3, 4), then a straight piece at constant
    // velocity along x.
    cTraiettoria t;
    t.Massa = 100.0 / g;
    cParabola3D volo;
    volo.P0 = {0, 0, 10};
    volo.V0 = {3, 4, 2};
    volo.t1 = 1;
    volo.V1 = {3, 4, 2 - g};
    volo.P1 = {3, 4, 12 - 0.5 * g};
    volo.a2 = -0.5 * g / 25;
    cParabola3D retta;
    retta.P0 = {3, 4, 5};
    retta.P1 = {7, 4, 3};
    retta.V0 = retta.V1 = {2, 0, -1};
    retta.t0 = 1;
    retta.t1 = 3;
    t.AddParabola(volo);
    t.AddParabola(retta);
    struct Caso {
        cPointR P;
        double z0;
        int atteso;
        double h, v;
    } casi[] = {
        // Half a second into the flight (2.5 m of plan distance at 5 m/s).
        {{1.5, 2}, 4.0, 1, 10 + 1 - 0.5 * g * 0.25, std::sqrt(25 + (2 - 0.5 * g) * (2 - 0.5 * g))},
        // On the straight piece, half a second in.
        {{4, 4}, 0.0, 1, 4.5, std::sqrt(5.0)},
        // Beside every chord: nothing.
        {{1, 5}, 0.0, 0, 0.0, 0.0},
    };
    for (const Caso& c : casi) {
        double h = 7, v = 7, Ec = 7, Et = 7;
        EXPECT_EQ(t.GetResult(c.P, c.z0, h, v, Ec, Et), c.atteso);
        EXPECT_NEAR(h, c.h, 1e-12);
        EXPECT_NEAR(v, c.v, 1e-12);
        EXPECT_NEAR(Ec, 0.5 * c.v * c.v * t.Massa * g / 1000, 1e-12);
        const double et = c.atteso ? (c.v * c.v / (2.0 * g) + c.h - c.z0) * t.Massa * g * g / 1000 : 0.0;
        EXPECT_NEAR(Et, et, 1e-12);
    }
}

TEST(Traiettoria, PositionInTime)
{
    const cTraiettoria t = Esempio();
    // A time equal to a shared end belongs to the earlier arc.
    const cPointR p = t.GetPosizione2D(1.0);
    EXPECT_NEAR(p.x, t.Parabole[0].P1.x, 1e-12);
    EXPECT_NEAR(p.y, t.Parabole[0].P1.y, 1e-12);
    // After the end: the origin.
    EXPECT_EQ(t.GetPosizione2D(100.0), cPointR(0, 0));
    EXPECT_EQ(t.NPoint(), 4);
    cPointR ang;
    EXPECT_NEAR(t.CarPartenza(0, ang), 5.0, 1e-12);
    EXPECT_EQ(ang.y, 0.0);
}

TEST(Traiettoria, EmptyAndVerticalStart)
{
    cTraiettoria t;
    double h = 1, v = 1, Ec = 1, Et = 1;
    EXPECT_EQ(t.NPoint(), 0);
    EXPECT_EQ(t.Length(), 0.0);
    EXPECT_EQ(t.GetResult(1.0, 0.0, h, v, Ec, Et), 0);
    EXPECT_EQ(t.GetPosizione(1.0), cPoint3D());
    EXPECT_EQ(t.ToPolilinea().NPoint(), 0);
    EXPECT_EQ(t.Xmax, -1e10);
    EXPECT_EQ(t.Barriera, -2);

    // A 2D start straight up leaves the angle 0.
    cParabola su;
    su.V0 = {0, 7};
    t.AddParabola(su);
    cPointR ang(3, 3);
    EXPECT_EQ(t.CarPartenza(0, ang), 7.0);
    EXPECT_EQ(ang, cPointR(0, 0));
}

TEST(Traiettoria, UnrolledCopyOf3DArcs)
{
    cTraiettoria t;
    cParabola3D a;
    a.P0 = {0, 0, 10};
    a.P1 = {3, 4, 8};
    a.V0 = {3, 4, 1};
    a.V1 = {3, 4, -2};
    a.a2 = -0.3;
    a.t1 = 1;
    a.TipoMoto = 0;
    cParabola3D b = a;
    b.P0 = a.P1;
    b.P1 = {3, 10, 8};
    b.t0 = 1;
    b.t1 = 2;
    t.AddParabola(a);
    t.AddParabola(b);
    t.ToParabole2D();
    ASSERT_EQ(t.N2D(), 2);
    EXPECT_EQ(t.Parabole[0].P0, cPointR(0, 10));
    EXPECT_EQ(t.Parabole[0].P1, cPointR(5, 8));
    EXPECT_EQ(t.Parabole[1].P0, cPointR(5, 8));
    EXPECT_EQ(t.Parabole[1].P1, cPointR(11, 8));
    EXPECT_EQ(t.Parabole[0].V0, cPointR(5, 1));
    EXPECT_EQ(t.Parabole[0].a2, -0.3);
    // The 3D list is the one measured.
    EXPECT_NEAR(t.Length(), std::sqrt(29.0) + 6.0, 1e-12);
    EXPECT_EQ(t.ToPolilinea().NPoint(), 3);
}

TEST(Traiettoria, UnrolledArcsMadeWhenRead)
{
    // A 3D trajectory whose unrolled arcs are not kept answers, writes and reads as one that
    // keeps them, bit for bit.
    cTraiettoria t;
    for (int k = 0; k < 4; k++) {
        cParabola3D a;
        a.P0 = {0.3 * k, 0.7 * k, 10.0 - k};
        a.P1 = {0.3 * (k + 1), 0.7 * (k + 1) + 0.1, 9.0 - k};
        a.V0 = {0.3, 0.7, 0.1 * k};
        a.V1 = {0.3, 0.7, -1.0};
        a.a1 = 0.01 * k;
        a.a2 = -0.3;
        a.t0 = k;
        a.t1 = k + 1.0;
        a.TipoMoto = k % 3;
        t.AddParabola(a);
    }
    t.Massa = 12.5;
    cTraiettoria tenuta = t;
    tenuta.ToParabole2D();
    t.SviluppoImplicito();
    EXPECT_TRUE(t.Parabole.empty());
    EXPECT_EQ(t.N2D(), tenuta.N2D());
    EXPECT_TRUE(prova::StessiBit(t, tenuta));
    EXPECT_EQ(t.NPoint(), tenuta.NPoint());
    EXPECT_EQ(t.LastPoint2D(), tenuta.LastPoint2D());
    EXPECT_EQ(t.To2D().NPoint(), tenuta.To2D().NPoint());
    const double x = tenuta.Parabole[2].P0.x + 0.01;
    EXPECT_EQ(t.GetVelocita(x), tenuta.GetVelocita(x));
    EXPECT_EQ(t.GetEnergia(x), tenuta.GetEnergia(x));

    FILE* f = std::tmpfile();
    FILE* g2 = std::tmpfile();
    ASSERT_TRUE(t.SaveToFile(f));
    ASSERT_TRUE(tenuta.SaveToFile(g2));
    EXPECT_EQ(prova::Contenuto(f), prova::Contenuto(g2));
    // Read back, unrolled arcs equal to the copy are dropped again; others are kept.
    std::rewind(f);
    cTraiettoria r;
    ASSERT_TRUE(r.ReadFromFile(f));
    EXPECT_TRUE(r.Sviluppata);
    EXPECT_TRUE(prova::StessiBit(r, tenuta));
    cTraiettoria diversa = tenuta;
    diversa.Parabole[1].V1.x = std::nextafter(diversa.Parabole[1].V1.x, 1.0);
    FILE* h = std::tmpfile();
    ASSERT_TRUE(diversa.SaveToFile(h));
    std::rewind(h);
    ASSERT_TRUE(r.ReadFromFile(h));
    EXPECT_FALSE(r.Sviluppata);
    EXPECT_EQ(r.Parabole, diversa.Parabole);
    std::fclose(f);
    std::fclose(g2);
    std::fclose(h);
}

TEST(Parabola, A3DArcMeetingAPlane)
{
    // Thrown level at 5 m/s from 10 m up, for one second.
    cParabola3D a;
    a.P0 = {0, 0, 10};
    a.V0 = {5, 0, 0};
    a.t0 = 2;
    a.t1 = 3;
    a.V1 = {5, 0, -g};
    a.P1 = a.P0 + a.V0 + cPoint3D(0, 0, -0.5 * g);
    struct Caso {
        const char* nome;
        cPiano piano;
        int incontra;
        double tau; // time from the arc's start of the meeting
    };
    const double t6 = std::sqrt(8.0 / g);
    const Caso casi[] = {
        {"wall at x = 2", cPiano(cPoint3D(1, 0, 0), cPoint3D(2, 0, 0)), 1, 0.4},
        {"level at z = 6", cPiano(cPoint3D(0, 0, 1), cPoint3D(0, 0, 6)), 1, t6},
        {"level at z = 6, normal down", cPiano(cPoint3D(0, 0, -1), cPoint3D(0, 0, 6)), 1, t6},
        {"through the start", cPiano(cPoint3D(1, 1, 0), cPoint3D(0, 0, 0)), 1, 0.0},
        {"level at z = 2, reached after the arc", cPiano(cPoint3D(0, 0, 1), cPoint3D(0, 0, 2)), 0, 0.0},
        {"wall behind", cPiano(cPoint3D(1, 0, 0), cPoint3D(-1, 0, 0)), 0, 0.0},
        {"parallel wall", cPiano(cPoint3D(0, 1, 0), cPoint3D(0, 3, 0)), 0, 0.0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        cPoint3D P(7, 7, 7);
        ASSERT_EQ(a.Intersezione(c.piano, P), c.incontra);
        if (c.incontra) {
            const cPoint3D atteso = a.GetPosizione(a.t0 + c.tau);
            EXPECT_NEAR((P - atteso).Norm(), 0.0, 1e-12);
            EXPECT_NEAR(c.piano.FValue(P, 0.0), 0.0, 1e-9);
        }
    }
}

// The compact arcs give back every value bit for bit, however it relates to the arc before: arcs
// as the engine makes them (chained, flights with the coefficients of their start, rolls, impacts
// of no length), arcs that do not join, signed zeros, infinities, NaNs with payloads, tiny and
// huge values, motion types outside -1 .. 2, and random bit patterns; in order, by index across
// the groups of 16, first and last, built at once or arc by arc.
TEST(Archi3D, EveryValueComesBackBitForBit)
{
    auto bit = [](double d) {
        uint64_t u = 0;
        std::memcpy(&u, &d, sizeof u);
        return u;
    };
    auto stessi = [&](const cParabola3D& a, const cParabola3D& b) {
        const double va[] = {a.P0.x, a.P0.y, a.P0.z, a.P1.x, a.P1.y, a.P1.z, a.a0, a.a1, a.a2,
                             a.t0,   a.t1,   a.V0.x, a.V0.y, a.V0.z, a.V1.x, a.V1.y, a.V1.z};
        const double vb[] = {b.P0.x, b.P0.y, b.P0.z, b.P1.x, b.P1.y, b.P1.z, b.a0, b.a1, b.a2,
                             b.t0,   b.t1,   b.V0.x, b.V0.y, b.V0.z, b.V1.x, b.V1.y, b.V1.z};
        for (size_t i = 0; i < std::size(va); i++)
            if (bit(va[i]) != bit(vb[i]))
                return false;
        return a.TipoMoto == b.TipoMoto;
    };
    std::mt19937_64 rng(11);
    std::vector<cParabola3D> motore;
    {
        // A chain as the engine leaves it: flights whose coefficients come from their start,
        // rolls under a steady acceleration, impacts of no length.
        cPoint3D P(1.5, 2.25, 100.0), V(3.0, 0.5, 2.0);
        double t = 0.0;
        for (int k = 0; k < 40; k++) {
            cParabola3D a;
            a.P0 = P;
            a.V0 = V;
            a.t0 = t;
            a.TipoMoto = k % 3 == 0 ? 0 : (k % 3 == 1 ? 1 : 2);
            const double dt = a.TipoMoto == 2 ? 0.0 : 0.1 + 0.01 * k;
            const cPoint3D A = a.TipoMoto == 0 ? cPoint3D(0, 0, -GRAVITA) : cPoint3D(0.7, -0.2, -1.1);
            a.V1 = V + A * dt;
            a.P1 = P + V * dt + A * (0.5 * dt * dt);
            a.t1 = t + dt;
            if (a.TipoMoto == 0) {
                const double vh = std::sqrt(V.x * V.x + V.y * V.y);
                a.a0 = P.z;
                a.a1 = V.z / vh;
                a.a2 = 0.5 * -GRAVITA / (vh * vh);
            }
            motore.push_back(a);
            P = a.P1;
            V = a.TipoMoto == 0 ? cPoint3D(a.V1.x * 0.8, a.V1.y * 0.8, -a.V1.z * 0.4) : a.V1;
            t = a.t1;
        }
    }
    std::vector<cParabola3D> strani;
    {
        const double particolari[] = {0.0, -0.0, std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min(),
                                      std::numeric_limits<double>::max(), 1e-300, -123.456};
        uint64_t nan = 0x7FF8000000ABCDEFULL;
        double conPayload = 0.0;
        std::memcpy(&conPayload, &nan, sizeof conPayload);
        for (int k = 0; k < 37; k++) {
            cParabola3D a;
            double* v[] = {&a.P0.x, &a.P0.y, &a.P0.z, &a.P1.x, &a.P1.y, &a.P1.z, &a.a0, &a.a1, &a.a2,
                           &a.t0,   &a.t1,   &a.V0.x, &a.V0.y, &a.V0.z, &a.V1.x, &a.V1.y, &a.V1.z};
            for (size_t i = 0; i < std::size(v); i++) {
                const uint64_t r = rng();
                if (r % 4 == 0)
                    *v[i] = particolari[(r >> 8) % std::size(particolari)];
                else if (r % 4 == 1)
                    *v[i] = conPayload;
                else
                    std::memcpy(v[i], &r, sizeof r);
            }
            a.TipoMoto = k % 5 == 0 ? static_cast<int32_t>(rng()) : static_cast<int32_t>(k % 4) - 1;
            strani.push_back(a);
        }
    }
    for (const std::vector<cParabola3D>* archi : {&motore, &strani}) {
        SCOPED_TRACE(archi == &motore ? "as the engine makes them" : "odd values");
        cArchi3D a;
        a.assign(archi->begin(), archi->end());
        ASSERT_EQ(a.size(), archi->size());
        size_t k = 0;
        for (const cParabola3D& p : a)
            EXPECT_TRUE(stessi(p, (*archi)[k++])) << "in order, arc " << k - 1;
        EXPECT_EQ(k, archi->size());
        for (size_t i = archi->size(); i-- > 0;)
            EXPECT_TRUE(stessi(a[i], (*archi)[i])) << "by index, arc " << i;
        EXPECT_TRUE(stessi(a.front(), archi->front()));
        EXPECT_TRUE(stessi(a.back(), archi->back()));
        // The plan path without reading the arcs: the box of the starts, the first start and
        // the last end.
        cPointR lo, hi, primo, ultimo;
        a.Percorso(lo, hi, primo, ultimo);
        cPointR lo2 = cPointR(archi->front().P0.x, archi->front().P0.y), hi2 = lo2;
        for (const cParabola3D& p : *archi) {
            lo2 = cPointR(std::min(lo2.x, p.P0.x), std::min(lo2.y, p.P0.y));
            hi2 = cPointR(std::max(hi2.x, p.P0.x), std::max(hi2.y, p.P0.y));
        }
        EXPECT_TRUE(bit(lo.x) == bit(lo2.x) && bit(lo.y) == bit(lo2.y) && bit(hi.x) == bit(hi2.x) && bit(hi.y) == bit(hi2.y));
        EXPECT_TRUE(bit(primo.x) == bit(archi->front().P0.x) && bit(primo.y) == bit(archi->front().P0.y));
        EXPECT_TRUE(bit(ultimo.x) == bit(archi->back().P1.x) && bit(ultimo.y) == bit(archi->back().P1.y));
        cArchi3D b;
        for (const cParabola3D& p : *archi)
            b.push_back(p);
        EXPECT_TRUE(b == a);
        const cArchi3D c = a;
        EXPECT_TRUE(c == a);
        b.clear();
        EXPECT_TRUE(b.empty());
        EXPECT_EQ(b.begin(), b.end());
    }
    // A chain as the engine makes it takes less than a third of the 144 bytes of an arc.
    cArchi3D a;
    a.assign(motore.begin(), motore.end());
    EXPECT_LT(a.Bytes(), motore.size() * 144 / 3);
}

TEST(TraiettoriaRecord, ArcLayouts)
{
    cParabola a;
    a.P0 = {1, 2};
    a.P1 = {3, 4};
    a.a0 = 5;
    a.a1 = 6;
    a.a2 = 7;
    a.t0 = 8;
    a.t1 = 9;
    a.V0 = {10, 11};
    a.V1 = {12, 13};
    a.TipoMoto = 2;
    FILE* f = std::tmpfile();
    ASSERT_TRUE(a.SaveToFile(f));
    const std::vector<unsigned char> b = prova::Contenuto(f);
    ASSERT_EQ(b.size(), 108u);
    for (int k = 0; k < 13; k++) {
        double v;
        std::memcpy(&v, b.data() + 8 * k, 8);
        EXPECT_EQ(v, k + 1.0) << k;
    }
    int32_t tipo;
    std::memcpy(&tipo, b.data() + 104, 4);
    EXPECT_EQ(tipo, 2);
    std::fclose(f);

    cParabola3D c;
    c.TipoMoto = 1;
    c.P1 = {1, 2, 3};
    c.V1 = {4, 5, 6};
    f = std::tmpfile();
    ASSERT_TRUE(c.SaveToFile(f));
    EXPECT_EQ(std::ftell(f), 140);
    std::rewind(f);
    cParabola3D d;
    ASSERT_TRUE(d.ReadFromFile(f));
    EXPECT_EQ(d, c);
    std::fclose(f);
}

TEST(TraiettoriaRecord, RoundTripAndDateGate)
{
    cTraiettoria t = Esempio();
    t.Esito = 5;
    t.Posizione = 3;
    cParabola3D p3;
    p3.P1 = {1, 1, 1};
    t.AddParabola(p3);
    FILE* f = std::tmpfile();
    ASSERT_TRUE(t.SaveToFile(f));
    const long lunghezza = std::ftell(f);
    EXPECT_EQ(lunghezza, 8 * 4 + 4 + 4 + 4 + 108 * 4 + 4 + 140);
    std::rewind(f);
    cTraiettoria r;
    ASSERT_TRUE(r.ReadFromFile(f));
    EXPECT_EQ(r.Parabole, t.Parabole);
    EXPECT_EQ(r.Parabole3D, t.Parabole3D);
    EXPECT_EQ(r.Posizione, 3);
    EXPECT_EQ(r.Esito, 5);
    EXPECT_EQ(r.Tempo, t.Tempo);
    // Written back, the same bytes.
    FILE* g2 = std::tmpfile();
    ASSERT_TRUE(r.SaveToFile(g2));
    EXPECT_EQ(prova::Contenuto(g2), prova::Contenuto(f));
    std::fclose(g2);

    // A file dated 20150212 holds no position: four bytes less, Posizione 0.
    {
        VersioneFile vecchia(20150212);
        FILE* h = std::tmpfile();
        BinWriter w(h);
        w.F64(1);
        w.F64(2);
        w.F64(3);
        w.F64(4);
        w.I32(0);
        w.I32(0); // no 2D arcs
        w.I32(0); // no 3D arcs
        std::rewind(h);
        cTraiettoria o;
        ASSERT_TRUE(o.ReadFromFile(h));
        EXPECT_EQ(o.Posizione, 0);
        EXPECT_EQ(o.Xmin, 4.0);
        EXPECT_EQ(std::ftell(h), 8 * 4 + 4 * 3);
        std::fclose(h);
    }

    // A record cut short is refused and the trajectory stays as it was.
    std::vector<unsigned char> b = prova::Contenuto(f);
    FILE* corto = std::tmpfile();
    std::fwrite(b.data(), 1, b.size() - 10, corto);
    std::rewind(corto);
    cTraiettoria x = Esempio();
    EXPECT_FALSE(x.ReadFromFile(corto));
    EXPECT_EQ(x.Parabole, Esempio().Parabole);
    EXPECT_EQ(x.Esito, 0);
    std::fclose(corto);
    std::fclose(f);
}

} // namespace
