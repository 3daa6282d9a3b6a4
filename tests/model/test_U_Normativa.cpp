#include "model/U_Normativa.h"

#include "ProgettoTest.h"
#include "RecordTest.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "polygons/U_Polilinea.h"

#include <functional>
#include <gtest/gtest.h>

using namespace vstest;

namespace {

// The design values read the standard, the analysis options and the release positions.
class DesignValues : public ProgettoTest {
protected:
    static cPosizione Posizione(double peso, double diametro, int attiva)
    {
        cPosizione p;
        p.Masso.Peso = peso;
        p.Masso.Diametro = diametro;
        p.Attiva = attiva;
        return p;
    }
};

Lista<double> Valori(std::initializer_list<double> v)
{
    Lista<double> l;
    for (double x : v) l.Add(x);
    return l;
}

} // namespace

TEST(Normativa, DefaultFactorsOfTheStandard)
{
    const cNormativa n;
    EXPECT_EQ(Written(n), Fixture()
                              .I32(1)
                              .F64(1.1).F64(1.1).F64(1.1).F64(1.0).F64(1.2).F64(1.2)  // MEL
                              .F64(1.0).F64(1.0).F64(1.0).F64(1.0).F64(1.0).F64(1.0)  // SEL
                              .F64(0.5).F64(95.0)
                              .bytes());
    Stream altezze;
    ASSERT_TRUE(n.SaveAltezzeToFile(altezze.f()));
    EXPECT_EQ(altezze.Contents(), Fixture().F64(1.1).F64(1.0).F64(1.1).F64(1.0).bytes());
    cNormativa cambiata;
    cambiata.Tipo = 0;
    cambiata.gI[0] = 1.1;
    cambiata.gTrH[1] = 3.0;
    cambiata.Init();
    EXPECT_EQ(Written(cambiata), Written(n));
    EXPECT_EQ(cambiata.gTrH[1], 1.0);
}

TEST(Normativa, NamesAndFactors)
{
    cNormativa n;
    EXPECT_EQ(n.Nome(), "UNI 11211/2018 (NTC 2018)");
    EXPECT_DOUBLE_EQ(n.GVelocita(1), 1.21);
    EXPECT_DOUBLE_EQ(n.GVelocita(0), 1.0);
    EXPECT_DOUBLE_EQ(n.GMassa(1), 1.1);
    EXPECT_DOUBLE_EQ(n.GAltezza(1), 1.21);
    n.Tipo = 0;
    EXPECT_EQ(n.Nome(), "UNI 11211/2012 (NTC 2008)");
    EXPECT_EQ(n.GAltezza(1), 1.0) << "the 2012 standard has no height factors";
}

TEST(Normativa, CheckAtTheBoundsOfItsRanges)
{
    const struct {
        const char* nome;
        std::function<void(cNormativa&)> cambia;
        int esito;
    } casi[] = {
        {"defaults", [](cNormativa&) {}, 1},
        {"defaults of 2012", [](cNormativa& n) { n.Tipo = 0; }, 1},
        {"gTr velocity 1.01", [](cNormativa& n) { n.gTrV[0] = 1.01; }, 0},
        {"gTr velocity 1.02", [](cNormativa& n) { n.gTrV[0] = 1.02; }, 1},
        {"gTr velocity 1.10", [](cNormativa& n) { n.gTrV[0] = 1.10; }, 1},
        {"gTr velocity 1.11", [](cNormativa& n) { n.gTrV[0] = 1.11; }, 0},
        {"gDp velocity 1.104 rounds to 1.10", [](cNormativa& n) { n.gDpV[0] = 1.104; }, 1},
        {"gDp velocity 1.105 rounds to 1.11", [](cNormativa& n) { n.gDpV[0] = 1.105; }, 0},
        {"gVolF1 1.01", [](cNormativa& n) { n.gVolF1[0] = 1.01; }, 0},
        {"unit mass 1.01", [](cNormativa& n) { n.gGamma[0] = 1.01; }, 0},
        {"gI 1.00", [](cNormativa& n) { n.gI[0] = 1.0; }, 1},
        {"gI 0.99", [](cNormativa& n) { n.gI[0] = 0.99; }, 0},
        {"gI 1.21", [](cNormativa& n) { n.gI[0] = 1.21; }, 0},
        {"gE MEL 1.19", [](cNormativa& n) { n.gE[0] = 1.19; }, 0},
        {"gE SEL 1.01", [](cNormativa& n) { n.gE[1] = 1.01; }, 0},
        {"fmin 0.49", [](cNormativa& n) { n.fmin = 0.49; }, 0},
        {"fmin 3", [](cNormativa& n) { n.fmin = 3.0; }, 1},
        {"height 1.01 under 2018", [](cNormativa& n) { n.gTrH[0] = 1.01; }, 0},
        {"height 1.11 under 2018", [](cNormativa& n) { n.gDpH[0] = 1.11; }, 0},
        {"height 1.01 under 2012", [](cNormativa& n) { n.Tipo = 0; n.gTrH[0] = 1.01; }, 1},
        {"fractile 94.99", [](cNormativa& n) { n.Frattile = 94.99; }, 0},
        {"SEL velocity factor is not tested", [](cNormativa& n) { n.gTrV[1] = 5.0; }, 1},
    };
    for (const auto& c : casi) {
        cNormativa n;
        c.cambia(n);
        EXPECT_EQ(n.Check(), c.esito) << c.nome;
    }
}

TEST(Normativa, EqualityIgnoresHeightFactorsUnder2012Only)
{
    cNormativa a, b;
    EXPECT_TRUE(a == b);
    b.gTrH[1] = 2.0;
    EXPECT_FALSE(a == b);
    a.Tipo = b.Tipo = 0;
    EXPECT_TRUE(a == b);
    b.fmin = 0.6;
    EXPECT_FALSE(a == b);
}

TEST(Normativa, RecordOf116BytesLeavesHeightFactorsInMemory)
{
    Versione v(20220208);
    cNormativa n;
    n.Tipo = 0;
    n.gTrV[0] = 1.05;
    n.gE[1] = 1.3;
    n.fmin = 0.7;
    n.Frattile = 90.0;
    n.gTrH[0] = 1.07;
    const Bytes b = Written(n);
    ASSERT_EQ(b.size(), 116u);
    EXPECT_EQ(I32At(b, 0), 0);
    EXPECT_EQ(F64At(b, 4), 1.05);
    EXPECT_EQ(F64At(b, 92), 1.3);
    EXPECT_EQ(F64At(b, 100), 0.7);
    EXPECT_EQ(F64At(b, 108), 90.0);

    Stream s(b);
    cNormativa letto;
    letto.gTrH[0] = 1.04;
    ASSERT_TRUE(letto.ReadFromFile(s.f()));
    EXPECT_EQ(Written(letto), b);
    EXPECT_EQ(letto.gTrH[0], 1.04) << "the height factors are not part of the record";

    // Kept beside the record on their own.
    Stream alt;
    ASSERT_TRUE(n.SaveAltezzeToFile(alt.f()));
    EXPECT_EQ(alt.Contents(), Fixture().F64(1.07).F64(1.0).F64(1.1).F64(1.0).bytes());
    std::rewind(alt.f());
    ASSERT_TRUE(letto.ReadAltezzeFromFile(alt.f()));
    EXPECT_EQ(letto.gTrH[0], 1.07);

    cNormativa altra;
    altra.fmin = 0.9;
    EXPECT_TRUE(CortoRifiutato(altra, b));
}

TEST(Normativa, FilesOf20211205HoldNoStandard)
{
    cNormativa n;
    n.Tipo = 0;
    const Bytes b = Written(n);
    Versione v(20211205);
    Stream s(b);
    cNormativa letto;
    ASSERT_TRUE(letto.ReadFromFile(s.f()));
    EXPECT_EQ(s.Pos(), 0);
    EXPECT_EQ(letto.Tipo, 1);
}

TEST_F(DesignValues, MassClearanceAndEnergyOfTheFirstActivePosition)
{
    gPosMassi.Add(Posizione(50.0, 3.0, 0));
    gPosMassi.Add(Posizione(9.80665, 0.8, 1));
    gPosMassi.Add(Posizione(500.0, 2.0, 1));
    EXPECT_NEAR(MassaDiProgetto(1), 1.1, 1e-12);   // 1.1 * 1.0 * 9.80665 / 9.80665
    EXPECT_NEAR(MassaDiProgetto(0), 1.0, 1e-12);
    // 10^2 * 0.5 * 1.1 * 9.80665 / 1000 * 1.2
    EXPECT_NEAR(EnergiaCineticaDiProgetto(1, 10.0), 0.6472389, 1e-7);
    EXPECT_NEAR(EnergiaCineticaDiProgetto(0, 10.0), 100 * 0.5 * 1.0 * 9.80665 / 1000, 1e-12);
    EXPECT_DOUBLE_EQ(FrancoDiProgetto(), 0.5) << "fmin wins over half of 0.8";
    gPosMassi[1].Masso.Diametro = 1.4;
    EXPECT_DOUBLE_EQ(FrancoDiProgetto(), 0.7);
}

TEST_F(DesignValues, NoActivePositionGivesZero)
{
    gPosMassi.Add(Posizione(100.0, 1.0, 0));
    EXPECT_EQ(MassaDiProgetto(1), 0.0);
    EXPECT_EQ(FrancoDiProgetto(), 0.0);
    EXPECT_EQ(EnergiaCineticaDiProgetto(1, 20.0), 0.0);
    gPosMassi.Delete();
    EXPECT_EQ(MassaDiProgetto(0), 0.0);
}

TEST_F(DesignValues, FractileOfOneToHundred)
{
    Lista<double> v;
    for (int i = 1; i <= 100; ++i) v.Add(i);
    double p = 0.95;
    cPolilinea curva;
    EXPECT_NEAR(ParametriProgetto(v, &p, &curva), 95.2556787, 1e-7);
    EXPECT_NEAR(ParametriProgetto(v), 95.2556787, 1e-7) << "the standard's fractile, 95 %";
    ASSERT_EQ(curva.NPoint(), 20);
    EXPECT_NEAR(curva[0].x, 0.4789474, 1e-7);
    EXPECT_EQ(curva[0].y, 0.0);
    EXPECT_NEAR(curva[1].x - curva[0].x, 5.2653740, 1e-7);
    EXPECT_NEAR(curva[19].x, 100.5210526, 1e-7);
    EXPECT_EQ(curva[19].y, 1.0);
    EXPECT_DOUBLE_EQ(curva[18].y, 0.95);
}

TEST_F(DesignValues, FractileEdgeCases)
{
    cPolilinea curva;
    curva.AddF(cPointR(7, 7));
    EXPECT_EQ(ParametriProgetto(Lista<double>(), nullptr, &curva), 0.0);
    EXPECT_EQ(curva.NPoint(), 1) << "an empty list leaves the curve alone";

    EXPECT_EQ(ParametriProgetto(Valori({3.5}), nullptr, &curva), 3.5);
    ASSERT_EQ(curva.NPoint(), 1);
    EXPECT_EQ(curva[0], cPointR(3.5, 3.5));

    EXPECT_EQ(ParametriProgetto(Valori({2.0, 2.0, 2.0}), nullptr, &curva), 2.0);
    EXPECT_EQ(curva.NPoint(), 1);
}

TEST_F(DesignValues, FractileOutsideTheSampledFrequenciesGivesAnEdge)
{
    // Rolling blocks: most bounce heights are 0, so the first class already holds 96 %.
    Lista<double> v;
    for (int i = 0; i < 96; ++i) v.Add(0.0);
    for (int i = 1; i <= 4; ++i) v.Add(i);
    EXPECT_EQ(ParametriProgetto(v), 0.0) << "the lower edge, not a sentinel";

    double oltre = 1.5;
    cPolilinea curva;
    const double r = ParametriProgetto(Valori({1, 2, 3, 4}), &oltre, &curva);
    EXPECT_DOUBLE_EQ(r, curva[curva.NPoint() - 1].x) << "above every frequency: the upper edge";
}

TEST_F(DesignValues, FractileOnAPlateauTakesItsLargestEdge)
{
    double meta = 0.5;
    cPolilinea curva;
    const double r = ParametriProgetto(Valori({1, 1, 1, 1, 10, 10, 10, 10}), &meta, &curva);
    double ultimo = -1.0;
    int quanti = 0;
    for (int i = 0; i < curva.NPoint(); ++i)
        if (curva[i].y == 0.5) {
            ultimo = curva[i].x;
            ++quanti;
        }
    ASSERT_GT(quanti, 1);
    EXPECT_DOUBLE_EQ(r, ultimo);
    EXPECT_LT(r, 10.0);
}

TEST_F(DesignValues, FractileWithTooFewClassesStillWorks)
{
    OpzAna.NClassi = 1;  // a damaged option: at least two classes are used
    const double r = ParametriProgetto(Valori({1, 2, 3, 4}));
    EXPECT_GE(r, 1.0);
    EXPECT_LE(r, 4.5);
}
