#include "forms/results/U_LogicaValoriSez.h"

#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Normativa.h"
#include "model/U_Opzioni.h"
#include "model/U_Posizione.h"
#include "ui/U_UnitaMisura.h"
#include "tests/project/ProgettoFile.h"

#include <gtest/gtest.h>

namespace {

Lista<double> Valori(std::initializer_list<double> v)
{
    Lista<double> l;
    for (double x : v) l.Add(x);
    return l;
}

// 20 recorded velocities, not sorted.
Lista<double> Venti()
{
    return Valori({4.1, 7.3, 2.2, 9.8, 5.5, 6.1, 3.3, 8.7, 1.9, 6.6, 7.7, 2.8, 5.0, 9.1, 4.4, 3.9, 8.2, 6.9, 5.8, 7.1});
}

// Cumulative frequency (percent) of the curve at x, linear between classes.
double FrequenzaA(const std::vector<cPointR>& curva, double x)
{
    for (size_t i = 1; i < curva.size(); ++i)
        if (x >= curva[i - 1].x && x <= curva[i].x) {
            const double t = (x - curva[i - 1].x) / (curva[i].x - curva[i - 1].x);
            return curva[i - 1].y + t * (curva[i].y - curva[i - 1].y);
        }
    return -1.0;
}

// The design value of Venti() at the defaults (20 classes, fractile 95), from the definition of
// the classes: lo = 1.9, hi = 9.8, d = (hi - lo) / 19 x 0.1; the edges run from lo - d in steps of
// (hi - lo + 2d) / 19. Edge 17 (9.0012) has 18 of the 20 values at or below it, edge 18 (9.4214)
// all but 9.8: the cumulative frequency reaches 0.95 exactly at edge 18.
double ProgettoVenti()
{
    const double d = 7.9 / 190.0;
    return 1.9 - d + 18.0 * (7.9 + 2.0 * d) / 19.0;
}

// The design block of the test: 980.665 kg-force (a mass of 100), 1.4 m across (clearance 0.7).
// With the standard's defaults: velocity factor 1.21 (MEL) and 1.0 (SEL); height factor 1.21 and
// 1.0; design mass 1.1 x 100 = 110 (MEL) and 100 (SEL); energy factor 1.2 (MEL).
class LogicaValoriSez : public vsprog::ProgettoFileTest {
protected:
    void SetUp() override
    {
        ProgettoFileTest::SetUp();
        cPosizione p;
        p.Masso.Peso = 980.665;
        p.Masso.Diametro = 1.4;
        gPosMassi.Add(p);
    }
};

TEST_F(LogicaValoriSez, OneValueIsItsOwnDesignValueAtFullFrequency)
{
    for (int tipo : {3, 5}) {
        cLogicaValoriSez l;
        l.Imposta(nullptr, nullptr, Valori({2.75}), tipo);
        EXPECT_EQ(l.xp, 2.75);
        EXPECT_EQ(l.NRighe(), 1);
        EXPECT_EQ(l.Cella(1, 1), 1.0);
        EXPECT_EQ(l.Cella(2, 1), 2.75);
        l.vista = 2;
        ASSERT_EQ(l.NRighe(), 1);
        EXPECT_EQ(l.Cella(1, 1), 2.75);
        EXPECT_EQ(l.Cella(2, 1), 100.0) << "one value holds the whole frequency";
        EXPECT_EQ(l.riga1, " ") << "no abscissa and no index: a blank line";
    }
}

TEST_F(LogicaValoriSez, TwentyVelocitiesAtTheDefaults)
{
    ASSERT_EQ(OpzAna.NClassi, 20);
    ASSERT_EQ(Norma.Frattile, 95.0);
    const Lista<double> v = Venti();
    cLogicaValoriSez l;
    const int indice = 6;
    l.Imposta(nullptr, &indice, v, 5);

    EXPECT_NEAR(l.xp, ProgettoVenti(), 1e-9);
    ASSERT_EQ(l.classi.count, 20);
    // Views: as received, sorted, classes.
    ASSERT_EQ(l.NRighe(), 20);
    for (int r = 1; r <= 20; ++r) EXPECT_EQ(l.Cella(2, r), v[r - 1]);
    l.vista = 1;
    for (int r = 2; r <= 20; ++r) EXPECT_LE(l.Cella(2, r - 1), l.Cella(2, r));
    EXPECT_EQ(l.Cella(2, 1), 1.9);
    EXPECT_EQ(l.Cella(2, 20), 9.8);
    l.vista = 2;
    EXPECT_EQ(l.NRighe(), 20);
    EXPECT_EQ(l.Cella(2, 20), 100.0);

    // The red marker: along the fractile to the curve, then down to the design value.
    ASSERT_EQ(l.serie2.size(), 3u);
    EXPECT_EQ(l.serie2[0], cPointR(l.classi.items[0].x, 95.0));
    EXPECT_EQ(l.serie2[1], cPointR(l.xp, 95.0));
    EXPECT_EQ(l.serie2[2], cPointR(l.xp, 0.0));
    EXPECT_NEAR(FrequenzaA(l.serie1, l.xp), 95.0, 1e-9) << "the marker meets the curve";
    EXPECT_EQ(l.xMin, l.classi.items[0].x);
    EXPECT_EQ(l.xMax, l.classi.items[19].x);
    EXPECT_EQ(l.yMax, 100.0);

    // Texts and design values.
    EXPECT_EQ(l.riga1, "Is = 7");
    EXPECT_EQ(l.riga2, "V95 = 9.42 m/s");
    // Vd = 1.21 x 9.4214 = 11.3999; Esd = 0.5 x 110 x 9.80665 / 1000 x 1.2 x Vd^2 = 84.1138 kJ.
    EXPECT_EQ(l.righe[0].nome, "Vd");
    EXPECT_EQ(l.righe[0].mel, "11.40");
    EXPECT_EQ(l.righe[1].nome, "md");
    EXPECT_EQ(l.righe[1].mel, "110.00");
    EXPECT_EQ(l.righe[2].nome, "Esd");
    EXPECT_EQ(l.righe[2].mel, "84.11");
    EXPECT_EQ(l.righe[2].um, "kJ");
    for (const auto& r : l.righe) EXPECT_EQ(r.sel, "") << "SEL off: its column stays empty";
}

TEST_F(LogicaValoriSez, HeightsWithAbscissaAndSel)
{
    OpzAna.VerificaSEL = 1;
    const Lista<double> v = Venti();
    cLogicaValoriSez l;
    const double x = 12.5;
    l.Imposta(&x, nullptr, v, 3);
    EXPECT_EQ(l.riga1, "X = 12.50 m");
    EXPECT_EQ(l.riga2, "H95 = 9.42 m");
    EXPECT_EQ(l.titoloX, "H [m]");
    // Hd = factor x 9.4214 + clearance 0.7: 12.0999 (MEL, 1.21) and 10.1214 (SEL, 1.0).
    EXPECT_EQ(l.righe[0].nome, "Hd");
    EXPECT_EQ(l.righe[0].mel, "12.10");
    EXPECT_EQ(l.righe[0].sel, "10.12");
    EXPECT_EQ(l.righe[2].mel, "--");
    EXPECT_EQ(l.righe[2].sel, "--");
    EXPECT_EQ(l.righe[1].mel, "110.00");
    EXPECT_EQ(l.righe[1].sel, "100.00");
}

TEST_F(LogicaValoriSez, NewListKeepsViewAndFractileEmptyListChangesNothing)
{
    cLogicaValoriSez l;
    l.Imposta(nullptr, nullptr, Venti(), 5);
    l.vista = 2;
    l.frattile = 50.0;
    l.Imposta(nullptr, nullptr, Valori({1, 2, 3, 4}), 5);
    EXPECT_EQ(l.vista, 2);
    EXPECT_EQ(l.NRighe(), l.classi.count) << "one row per class of the new list";
    EXPECT_EQ(l.riga2.substr(0, 4), "V50 ");
    const double xp = l.xp;
    const std::string riga2 = l.riga2;
    l.Imposta(nullptr, nullptr, Lista<double>(), 3);
    EXPECT_EQ(l.xp, xp);
    EXPECT_EQ(l.riga2, riga2);
}

TEST_F(LogicaValoriSez, BorrowedListIsCopied)
{
    double blocco[3] = {3.0, 1.0, 2.0};
    Lista<double> prestata;
    prestata.Borrow(blocco, 3);
    cLogicaValoriSez l;
    l.Imposta(nullptr, nullptr, prestata, 5);
    blocco[0] = 99.0;
    EXPECT_EQ(l.Cella(2, 1), 3.0);
    EXPECT_EQ(l.ordinati[2], 3.0);
}

} // namespace
