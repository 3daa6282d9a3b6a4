#include "simulation/U_DinamicaPunto.h"

#include "Terreno3DProva.h"
#include "geometry/U_Numerici.h"
#include "platform/U_Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double g = GRAVITA;
const cPoint3D gravita(0.0, 0.0, -g);

class Dinamica3DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prova3d::AzzeraProgetto3D();
        pos.Add(prova::Posizione(0, 0));
    }
    void TearDown() override { prova3d::AzzeraProgetto3D(); }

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
        if (getenv("VS_DUMP"))
            for (const cParabola3D& p : tr.Parabole3D)
                printf("k=%d P0=(%.4f %.4f %.4f) P1=(%.4f %.4f %.4f) t=%.5f-%.5f |V0|=%.4f |V1|=%.4f a2=%g\n", p.TipoMoto, p.P0.x, p.P0.y, p.P0.z, p.P1.x, p.P1.y, p.P1.z, p.t0, p.t1, p.V0.Norm(), p.V1.Norm(), p.a2);
    }
}

} // namespace
