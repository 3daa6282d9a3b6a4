#include "model/U_Globali.h"

#include "ProgettoTest.h"
#include "drawing/U_FontDisegno.h"
#include "model/U_DatiGenerali.h"

#include <gtest/gtest.h>

namespace {

TEST(Globali, LengthUnits)
{
    const struct {
        const char* nome;
        double fattore;
    } casi[] = {
        {"M", 1.0},      {"m", 1.0},     {"cm", 0.01},    {"Cm", 0.01},  {"CM", 0.01},
        {"mm", 0.001},   {"yrd", 0.9144}, {"Ft", 0.3048}, {"INCH", 0.0254},
        {"m ", 0.0},     {"km", 0.0},    {"", 0.0},       {"inches", 0.0},
    };
    for (const auto& c : casi) EXPECT_EQ(FCLunghezze(c.nome), c.fattore) << '"' << c.nome << '"';
}

class GlobaliTest : public ProgettoTest {};

TEST_F(GlobaliTest, StartValues)
{
    const int32_t attesi[kNumeroOpzVis] = {1, 1, 1, 1, 1, 0, 1, 1};
    for (int i = 0; i < kNumeroOpzVis; ++i) EXPECT_EQ(OpzVis[i], attesi[i]) << i;
    const cStatoProgetto s;
    EXPECT_EQ(s.Modificato, 0);
    EXPECT_EQ(s.Scala, 100.0);
    for (const FONT_DISEGNO& f : OpzFont) EXPECT_FALSE(f.TestoImpostato());
}

TEST_F(GlobaliTest, ResetGivesAnEmpty2DProjectAndKeepsTheUserSettings)
{
    // A 3D project with everything changed.
    Des.TipoAnalisi = 1;
    Des.NMateriali = 3;
    Des.AnalisiEseguita = 1;
    InitMat();
    Est.Max = cPointR(500, 400);
    Norma.Tipo = 0;
    Norma.fmin = 0.8;
    OpzVis[2] = 0;
    Gen.Progetto = "Precedente";
    OpzFont[4].Testo.lfHeight = -20;
    OpzGInput.ColoreRiserva = 77;
    OpzGInput.PassoX = 9.0;
    OpzGOutput.Stile = 1;
    OpzAna.NClassi = 40;
    OpzCamp.Raggio = 3.0;
    OpzMod.Passo = 1.0;
    status.Modificato = 1;
    status.Scala = 500.0;
    status.Tag = "x";
    azzera_mesh = 1;
    Profilo = Crea({{0, 40}, {60, 10}});
    gPosMassi.Add(cPosizione());
    PolMat.AddPol(cPoligono(cPointR(0, 0), cPointR(1, 1)));

    FreeDati(1);
    EXPECT_TRUE(Mat.empty());
    EXPECT_EQ(Profilo.NPoint(), 0);
    EXPECT_EQ(gPosMassi.Count(), 0);
    EXPECT_EQ(PolMat.Count(), 0);

    InitDati();
    EXPECT_EQ(Des.TipoAnalisi, 0);
    EXPECT_EQ(Des.NMateriali, 8);
    EXPECT_EQ(Des.AnalisiEseguita, 0);
    EXPECT_EQ(Mat.size(), 8u);
    EXPECT_EQ(Est.Max, cPointR(100, 50));
    EXPECT_EQ(Profilo.Max, cPointR(100, 50));
    EXPECT_EQ(OpzGInput.PassoX, 1.0);
    EXPECT_EQ(OpzGInput.ColoreRiserva, 77) << "the spare colour is not reset";
    EXPECT_EQ(OpzGOutput.Stile, 0);
    EXPECT_EQ(OpzAna.NClassi, 20);
    EXPECT_EQ(OpzCamp.Raggio, 10.0);
    EXPECT_EQ(OpzMod.Passo, 5.0);
    EXPECT_EQ(status.Modificato, 0);
    EXPECT_EQ(status.Scala, 100.0);
    EXPECT_EQ(status.Tag, "");
    EXPECT_EQ(azzera_mesh, 0);
    // Kept: the standard, the show flags, the general data, the fonts.
    EXPECT_EQ(Norma.Tipo, 0);
    EXPECT_EQ(Norma.fmin, 0.8);
    EXPECT_EQ(OpzVis[2], 0);
    EXPECT_EQ(Gen.Progetto, "Precedente");
    EXPECT_EQ(OpzFont[4].Testo.lfHeight, -20);
}

TEST_F(GlobaliTest, ReleaseWithoutMaterialsKeepsTheTableUntilTheReset)
{
    Des.NMateriali = 3;
    InitMat();
    Mat[0].Nome = "Proprio";
    FreeDati(0);
    ASSERT_EQ(Mat.size(), 3u);
    EXPECT_EQ(Mat[0].Nome, "Proprio");
    InitDati();
    ASSERT_EQ(Mat.size(), 8u);
    EXPECT_EQ(Mat[0].Nome, MaterialeDefault(0, 8).Nome);
}

} // namespace
