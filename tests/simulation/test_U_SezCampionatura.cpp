#include "simulation/U_SezCampionatura.h"

#include "Terreno3DProva.h"
#include "model/U_Normativa.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_Random.h"
#include "simulation/U_CampionaturaSezioni.h"
#include "simulation/U_DinamicaPunto.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "tests/model/RecordTest.h"
#include "tests/project/StatoProgetto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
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
    vsprog::StatoProgetto stato_; // first member: resets before the others are built, after they go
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

// Many sections at once (CampionaSezioni) against each section alone (GetValoreCampionatura): the
// records bit for bit, the results and the diagnostics in the same order, on any number of
// threads. The trajectories: blocks computed on a rough slope, and straight paths made to cross
// the lines where the search has choices to make (through a vertex of a line, along a side,
// twice, a hair beyond a line's end).
TEST(CampionaSezioni, SameRecordsAsEachSectionAlone)
{
    prova3d::AzzeraProgetto3D();
    const double pendenza = std::tan(GradiInRadianti(30.0));
    ASSERT_TRUE(prova3d::Griglia(41, 21, 2.0, cPointR(0, 0), [&](double x, double y) {
        return -pendenza * std::min(x, 50.0) + 0.02 * (y - 20.0) * (y - 20.0);
    }, 0.3));
    prova3d::Intervalli({0.3, 0.5}, {0.7, 0.9}, {25.0, 35.0});
    cOpzAnalisi opzioni;
    opzioni.TipoAnalisi = 1;
    gPosMassi.Add(prova::Posizione(0, 0));
    cDinamicaPunto m(&Profilo3D, gPosMassi, opzioni);
    RisCM.RisEle.assign(static_cast<size_t>(Profilo3D.NElementi()), cRisElemento());
    for (int j = 0; j < 150; j++) {
        VSSrand(VSTrajectorySeed(7, 0, j));
        const cPoint3D P(1.0 + 0.01 * j, 4.0 + 0.2 * j, 2.0);
        RisCM.AddTraiettoria(m.Calcola3D(P, cPoint3D(2.0, 0.3 * std::sin(j), 0.0), cPoint3D(0, 0, -GRAVITA), P, 0));
    }
    // Straight paths across the lines below: through a vertex of the zigzag, along a side of
    // the straight line at x = 30, out and back, ending a hair beyond the end of a line.
    auto aggiungi = [](cTraiettoria t) { RisCM.AddTraiettoria(std::move(t)); };
    aggiungi(Rettilinea({20, 10}, {40, 10}, 5.0));
    aggiungi(Rettilinea({30, 2}, {30, 12}, 3.0));
    cTraiettoria andata = Rettilinea({22, 30}, {38, 31}, 6.0);
    andata.Parabole3D.push_back(Rettilinea({38, 31}, {22, 33}, 2.0).Parabole3D[0]);
    aggiungi(std::move(andata));
    aggiungi(Rettilinea({25, 36.0003}, {35, 36.0003}, 4.0));

    auto linea = [](std::initializer_list<cPointR> punti) {
        cPolilinea l;
        for (const cPointR& p : punti)
            l.AddF(p);
        return l;
    };
    auto divisa = [](cPolilinea l, double passo) {
        l.DividiLati(passo);
        return l;
    };
    std::vector<cSezCampionatura> sezioni;
    // Lines across the slope, 2 m and 1 m apart, in 2 m and 1 m pieces.
    for (double passo : {2.0, 1.0})
        for (double x = 3.0; x < 80.0; x += passo)
            sezioni.emplace_back(divisa(linea({{x, -1.0}, {x, 41.0}}), passo));
    // A zigzag with a vertex on the first straight path; a line along the second; lines ending
    // at y = 36, which the last path passes 0.3 mm beyond (the crossing then lies on no side, or
    // is taken by a side 10 m away whose foot it falls on); circles about the start.
    sezioni.emplace_back(linea({{25, 0}, {27, 10}, {29, 0}, {31, 20}, {33, 0}}));
    sezioni.emplace_back(linea({{30, 0}, {30, 5}, {30, 5}, {30, 14}}));
    sezioni.emplace_back(linea({{30, 20}, {30, 36}}));
    sezioni.emplace_back(linea({{40, 50}, {40, 0}, {30, 20}, {30, 36}}));
    for (double r : {10.0, 25.0, 40.0}) {
        cPolilinea c;
        for (int i = 0; i <= 90; i++)
            c.AddF(cPointR(1.0, 20.0) + cPointR(std::cos(i * kPi / 45.0), std::sin(i * kPi / 45.0)) * r);
        sezioni.push_back(cSezCampionatura(c));
    }
    // A line of one point and one far from every trajectory.
    sezioni.emplace_back(linea({{30, 20}}));
    sezioni.emplace_back(linea({{500, 500}, {510, 500}}));

    const cPoligono area = RisCM.AreaInteressata(nullptr);
    std::vector<cPolilinea> piani;
    for (const cTraiettoria& t : RisCM.Traiettorie)
        piani.push_back(t.ToPolilinea());
    std::vector<vstest::Bytes> attesi;
    std::vector<int> esitiAttesi;
    std::vector<std::string> diagnosticheAttese;
    {
        RecordingDiagnostics d;
        for (cSezCampionatura s : sezioni) {
            esitiAttesi.push_back(s.GetValoreCampionatura(RisCM.Traiettorie, piani, area));
            attesi.push_back(vstest::Written(s));
        }
        diagnosticheAttese = d.reports;
    }
    int contati = 0;
    for (const vstest::Bytes& b : attesi)
        contati += b.size() > 1000;
    EXPECT_GT(contati, 100) << "sections that count blocks";
    EXPECT_FALSE(diagnosticheAttese.empty()) << "a crossing on no side of a line";

    for (const char* thread : {"1", "3"}) {
        SCOPED_TRACE(thread);
        setenv("VS_THREADS", thread, 1);
        std::vector<cSezCampionatura> insieme = sezioni;
        std::vector<int> esiti;
        std::vector<std::string> diagnostiche;
        {
            RecordingDiagnostics d;
            CampionaSezioni(insieme, RisCM.Traiettorie, area, [&](int i, int esito) {
                EXPECT_EQ(i, static_cast<int>(esiti.size()));
                esiti.push_back(esito);
            });
            diagnostiche = d.reports;
        }
        unsetenv("VS_THREADS");
        EXPECT_EQ(esiti, esitiAttesi);
        EXPECT_EQ(diagnostiche, diagnosticheAttese);
        ASSERT_EQ(insieme.size(), sezioni.size());
        for (size_t i = 0; i < insieme.size(); i++)
            EXPECT_TRUE(vstest::Written(insieme[i]) == attesi[i]) << "section " << i;
    }
    prova3d::AzzeraProgetto3D();
}

} // namespace
