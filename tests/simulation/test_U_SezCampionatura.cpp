#include "simulation/U_SezCampionatura.h"

#include "Terreno3DProva.h"
#include "model/U_Normativa.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "tests/model/RecordTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double g = GRAVITA;

// A block moving at constant speed v along a level straight path 1 m above the ground, from a
// to b (plan points).
cTraiettoria Rettilinea(cPointR a, cPointR b, double v)
{
    cTraiettoria t;
    t.Massa = 100.0 / g;
    const double L = (b - a).Norm();
    const cPointR u = (b - a).Vers();
    cParabola3D p;
    p.P0 = cPoint3D(a, 1.0);
    p.P1 = cPoint3D(b, 1.0);
    p.V0 = p.V1 = cPoint3D(u * v, 0.0);
    p.t1 = L / v;
    p.TipoMoto = 1; // rolling
    t.Parabole3D.push_back(p);
    return t;
}

// Reads o back from the bytes b.
template <class T>
bool Rileggi(const vstest::Bytes& b, T& o)
{
    vstest::Stream f(b);
    return o.ReadFromFile(f.f());
}

class SezCampionaturaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prova3d::AzzeraProgetto3D();
        ASSERT_TRUE(prova3d::Griglia(21, 21, 1.0, cPointR(0, 0), [](double, double) { return 0.0; }));
        // Three blocks through the first tract at 10, 12 and 14 m/s; one crossing the line
        // twice (out and back) through the third tract; none through the second.
        RisCM.AddTraiettoria(Rettilinea({1, 2}, {19, 2}, 10.0));
        RisCM.AddTraiettoria(Rettilinea({1, 3}, {19, 3}, 12.0));
        RisCM.AddTraiettoria(Rettilinea({1, 4}, {19, 4}, 14.0));
        cTraiettoria avantiIndietro = Rettilinea({1, 12}, {19, 12}, 8.0);
        avantiIndietro.Parabole3D.push_back(Rettilinea({19, 12}, {1, 13}, 4.0).Parabole3D[0]);
        RisCM.AddTraiettoria(std::move(avantiIndietro));
    }
    void TearDown() override { prova3d::AzzeraProgetto3D(); }

    static cPolilinea Linea()
    {
        cPolilinea l;
        for (double y : {0.0, 5.0, 10.0, 15.0})
            l.Add(cPointR(10.0, y));
        return l;
    }
};

TEST_F(SezCampionaturaTest, TractStatistics)
{
    cSezCampionatura s(Linea());
    ASSERT_EQ(s.GetValoreCampionatura(), 1);
    ASSERT_EQ(s.NValori(), 4);
    const cValSezCamp& t0 = s[0];
    EXPECT_EQ(t0.Nm, 3);
    EXPECT_DOUBLE_EQ(t0.Vmed, 12.0);
    EXPECT_NEAR(t0.Vvar, 8.0 / 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(t0.Vmax, 14.0);
    EXPECT_DOUBLE_EQ(t0.Hmed, 1.0);
    EXPECT_NEAR(t0.Hvar, 0.0, 1e-12);
    EXPECT_EQ(t0.ListaV.count, 3);
    // A block of 100 kg (its weight over g is the trajectory's mass figure): kJ.
    const double ec = 0.5 * 100.0 * 14.0 * 14.0 / 1000.0;
    EXPECT_NEAR(t0.Ecmax, ec, 1e-9);
    Lista<double> v = t0.ListaV;
    EXPECT_DOUBLE_EQ(t0.VdMEL, Norma.GVelocita(1) * ParametriProgetto(v));
    // No block through the second tract.
    EXPECT_EQ(s[1].Nm, 0);
    EXPECT_EQ(s[1].Vmax, 0.0);
    EXPECT_EQ(s[1].VdMEL, 0.0);
    // Out and back: one block, at its first crossing.
    EXPECT_EQ(s[2].Nm, 1);
    EXPECT_DOUBLE_EQ(s[2].Vmax, 8.0);
    // The whole section: every block, no samples, the largest design values of the tracts.
    const cValSezCamp& w = s[3];
    EXPECT_EQ(w.Nm, 4);
    EXPECT_EQ(w.ListaV.count, 0);
    EXPECT_EQ(w.ListaH.count, 0);
    EXPECT_DOUBLE_EQ(w.VdMEL, std::max(t0.VdMEL, s[2].VdMEL));
    EXPECT_DOUBLE_EQ(w.EcdSEL, std::max(t0.EcdSEL, s[2].EcdSEL));
}

TEST_F(SezCampionaturaTest, SectionsThatCannotBeSampled)
{
    cPolilinea punto;
    punto.Add(cPointR(10.0, 2.0));
    cSezCampionatura s(punto);
    EXPECT_EQ(s.GetValoreCampionatura(), 0);
    EXPECT_EQ(s.NValori(), 0);
    cPolilinea l = Linea();
    RisCM.Traiettorie.clear();
    EXPECT_EQ(SezCamp.Add(l), 0);
    EXPECT_EQ(SezCamp.NPoint(), 0);
}

TEST_F(SezCampionaturaTest, ListAddSubdividesAndFindsSections)
{
    OpzCamp.Suddivisione = 2.0;
    cPolilinea l = Linea();
    ASSERT_EQ(SezCamp.Add(l), 1);
    // Every 5 m side in three pieces, in the caller's line too.
    ASSERT_EQ(l.NPoint(), 10);
    EXPECT_NEAR(l[1].y, 5.0 / 3.0, 1e-12);
    ASSERT_EQ(SezCamp.NPoint(), 1);
    EXPECT_EQ(SezCamp[0].Linea.NPoint(), 10);
    int sez = 7;
    EXPECT_EQ(SezCamp.GetSezione(cPointR(10.5, 2.6), sez), 1);
    EXPECT_EQ(sez, 0);
    cRisSezCampionatura vuota;
    EXPECT_EQ(vuota.Get(cPointR(0, 0)), -1);
    EXPECT_EQ(vuota.GetSezione(cPointR(0, 0), sez), -1);
    EXPECT_EQ(sez, -1);
}

TEST_F(SezCampionaturaTest, UserSectionsSurviveTheDeletionOfAnother)
{
    // user, automatic 0, user, automatic 1, automatic 2
    for (int a : {-1, 0, -1, 1, 2}) {
        cSezCampionatura s(Linea());
        s.Automatica = a;
        SezCamp.Add(s);
    }
    SezCamp.DelPos(0);
    std::vector<int> numeri;
    for (const cSezCampionatura& s : SezCamp.Sezioni)
        numeri.push_back(s.Automatica);
    EXPECT_EQ(numeri, (std::vector<int>{0, -1, 0, 1}));
    // The next elaboration drops only the automatic ones.
    SezCamp.Delete(0);
    ASSERT_EQ(SezCamp.NPoint(), 1);
    EXPECT_EQ(SezCamp[0].Automatica, -1);
    SezCamp.Delete(0);
    EXPECT_EQ(SezCamp.NPoint(), 1);
    SezCamp.Delete(1);
    EXPECT_EQ(SezCamp.NPoint(), 0);
}

TEST_F(SezCampionaturaTest, MaximaAndMapScale)
{
    cSezCampionatura s(Linea());
    ASSERT_EQ(s.GetValoreCampionatura(), 1);
    SezCamp.Add(s);
    const std::vector<cPoint3D> mx = SezCamp.MaxSezCampionatura(0);
    ASSERT_EQ(mx.size(), 5u);
    EXPECT_EQ(mx[1], cPoint3D(0, 0, 14.0));
    EXPECT_EQ(mx[4], cPoint3D(0, 0, 3.0));
    EXPECT_EQ(SezCamp.MaxSezCampionatura(1)[4].z, -1e10);
    double vmax = 0.0;
    SezCamp.GetMaxSezCamp(5, vmax, 0);
    EXPECT_DOUBLE_EQ(vmax, std::max({s[3].Vmax, s[3].VdMEL, s[3].VdSEL}));
    // A quantity no block reached scales by 1.
    cRisSezCampionatura zero;
    cSezCampionatura z(Linea());
    z.Valori.assign(4, cValSezCamp());
    zero.Add(z);
    zero.GetMaxSezCamp(3, vmax, 0);
    EXPECT_EQ(vmax, 1.0);
}

TEST_F(SezCampionaturaTest, RecordsRoundTripByteForByte)
{
    cSezCampionatura s(Linea());
    ASSERT_EQ(s.GetValoreCampionatura(), 1);
    s.Automatica = 3;
    cRisSezCampionatura lista;
    lista.Add(s);
    lista.Add(cSezCampionatura(Linea()));
    struct Caso {
        const char* nome;
        vstest::Bytes scritto, riletto;
    };
    cValSezCamp v;
    ASSERT_TRUE(Rileggi(vstest::Written(s[0]), v));
    cSezCampionatura s2;
    ASSERT_TRUE(Rileggi(vstest::Written(s), s2));
    EXPECT_EQ(s2.Automatica, 3);
    EXPECT_EQ(s2.NValori(), 4);
    cRisSezCampionatura l2;
    ASSERT_TRUE(Rileggi(vstest::Written(lista), l2));
    const Caso casi[] = {
        {"tract", vstest::Written(s[0]), vstest::Written(v)},
        {"section", vstest::Written(s), vstest::Written(s2)},
        {"list", vstest::Written(lista), vstest::Written(l2)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(c.scritto.empty());
        EXPECT_EQ(c.scritto, c.riletto);
    }
    ASSERT_EQ(l2.NPoint(), 2);
    EXPECT_EQ(l2[1].NValori(), 0);
    EXPECT_EQ(l2[1].Automatica, -1);
}

} // namespace
