#include "simulation/U_Risultati.h"

#include "Terreno3DProva.h"
#include "geometry/U_Numerici.h"
#include "tests/project/StatoProgetto.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Risultati3DTest : public ::testing::Test {
protected:
    vsprog::StatoProgetto stato_; // first member: resets before the others are built, after they go
    void SetUp() override
    {
        prova3d::AzzeraProgetto3D();
        ASSERT_TRUE(prova3d::Griglia(5, 5, 1.0, cPointR(0, 0), [](double, double) { return 0.0; }));
        RisCM.RisEle.assign(static_cast<size_t>(Profilo3D.NElementi()), cRisElemento());
    }

    // A trajectory of one straight arc from a to b.
    static cTraiettoria Arco(cPointR a, cPointR b)
    {
        cTraiettoria t;
        cParabola3D p;
        p.P0 = cPoint3D(a, 0.0);
        p.P1 = cPoint3D(b, 0.0);
        p.t1 = 1.0;
        t.Parabole3D.push_back(p);
        return t;
    }
};

TEST_F(Risultati3DTest, ValuesOfAnElementByPointAndByIndex)
{
    const cPointR p(2.3, 1.6);
    const int e = Profilo3D.GetElemento(p);
    ASSERT_GE(e, 0);
    cRisElemento& r = RisCM.RisEle[static_cast<size_t>(e)];
    r.NMassi = 2;
    r.NPassaggi = 3;
    r.Vmax = 9.0;
    r.Hmed = 0.4;
    r.EcdSEL = 12.0;
    r.ListaV.Add(9.0);
    r.ListaH.Add(0.4);

    const cValueSezione v = RisCM.GetValue3D(p, 0);
    EXPECT_EQ(v.Indice, e);
    EXPECT_EQ(v.P, p);
    EXPECT_EQ(v.G, Profilo3D.Elementi[e].pG());
    EXPECT_EQ(v.Nm, 2.0);
    EXPECT_EQ(v.Vmax, 9.0);
    EXPECT_EQ(v.Hmed, 0.4);
    EXPECT_EQ(v.EcdSEL, 12.0);
    EXPECT_EQ(v.ListaV.count, 1);
    // By index the count is of crossings.
    EXPECT_EQ(RisCM.GetResElemento(e).Nm, 3.0);
    EXPECT_EQ(RisCM.GetValoriElemento(p, 0, 3)[0], 0.4);
    EXPECT_EQ(RisCM.GetValoriElemento(p, 0, 5)[0], 9.0);

    // Outside the terrain, and (active elements only) over an element no block crossed: the
    // default record with the point.
    struct Caso {
        const char* nome;
        cPointR p;
        int soloAttivi;
    };
    for (const Caso& c : {Caso{"outside", cPointR(7, 2), 0}, Caso{"no block", cPointR(0.5, 3.2), 1}}) {
        SCOPED_TRACE(c.nome);
        const cValueSezione w = RisCM.GetValue3D(c.p, c.soloAttivi);
        EXPECT_EQ(w.Indice, -1);
        EXPECT_EQ(w.P, c.p);
        EXPECT_EQ(w.Vmax, 0.0);
        EXPECT_EQ(RisCM.GetValoriElemento(c.p, c.soloAttivi, 5).count, 0);
    }
    EXPECT_EQ(RisCM.GetValue3D(p, 1).Indice, e);
}

TEST_F(Risultati3DTest, ElementsHoldingTheLargestValues)
{
    RisCM.RisEle[2].Hmax = 3.0;
    RisCM.RisEle[5].Hmax = 3.0; // equal: the first one wins
    RisCM.RisEle[7].Vmed = 6.0;
    RisCM.RisEle[1].NMassi = 4;
    RisCM.RisEle[4].EcdMEL = 8.0;
    const LPointR m0 = RisCM.MaxRisEle(0);
    ASSERT_EQ(m0.count, 5);
    EXPECT_EQ(m0[0], cPointR(2, 3.0));
    EXPECT_EQ(m0[4], cPointR(1, 4.0));
    const LPointR m1 = RisCM.MaxRisEle(1);
    EXPECT_EQ(m1[1], cPointR(7, 6.0));
    EXPECT_EQ(m1[4], cPointR(0, -1e10));
    EXPECT_EQ(RisCM.MaxRisEle(2)[4], cPointR(0, -1e10));
    const LPointR m3 = RisCM.MaxRisEle(3);
    EXPECT_EQ(m3[2], cPointR(4, 8.0));
    EXPECT_EQ(m3[3], cPointR(0, 0));
    EXPECT_EQ(RisCM.MaxRisEle(4)[3], cPointR(0, 0));
    EXPECT_EQ(RisCM.MaxRisEle(9)[0], cPointR(0, -1e10));
}

TEST_F(Risultati3DTest, AreaCoveredAndItsDirection)
{
    double angolo = 0.0;
    EXPECT_FALSE(RisCM.AreaInteressata(&angolo).IsValid());
    EXPECT_DOUBLE_EQ(angolo, kPi / 2.0);

    // Run-outs towards the west, one a little north and one a little south of it: the angles
    // lie either side of +-pi, and the direction across them is north-south.
    RisCM.AddTraiettoria(Arco({10, 0}, {0, 0.5}));
    RisCM.AddTraiettoria(Arco({10, 1}, {0, 0.5}));
    // One that ends where it started widens the area but not the direction.
    RisCM.AddTraiettoria(Arco({3, -2}, {3, -2}));
    const cPoligono area = RisCM.AreaInteressata(&angolo);
    ASSERT_TRUE(area.IsValid());
    EXPECT_EQ(area.Pmin(), cPointR(-0.5, -2.5));
    EXPECT_EQ(area.Pmax(), cPointR(10.5, 1.5));
    EXPECT_NEAR(std::fabs(std::cos(angolo)), 0.0, 1e-12);
    EXPECT_NEAR(std::sin(angolo), -1.0, 1e-12);
}

TEST_F(Risultati3DTest, SamplesAtA2DAbscissaOfAnUnknownKind)
{
    EXPECT_EQ(RisCM.GetValoriSezione(5.0, 7).count, 0);
}

} // namespace
