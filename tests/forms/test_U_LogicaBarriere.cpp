/*
 * Tests the barrier results logic behind the result tables: the colour given to a safety factor,
 * the cells of the 2D and 3D barrier tables, the panel captions and bounds on rows. Each test
 * loads an example project with CaricaEsempio. It then compares cells against the elaboration's
 * own records in RisBarriere and RisBarriere3D, so the tables must show exactly what the analysis
 * computed.
 */
#include "forms/results/U_LogicaBarriere.h"

#include "model/U_Barriera.h"
#include "model/U_Barriera3D.h"
#include "model/U_Globali.h"
#include "model/U_Normativa.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "simulation/U_RisBarriera.h"
#include "tests/graphics/Esempi.h"
#include "tests/project/ProgettoFile.h"

#include <gtest/gtest.h>

namespace {

// Project-file fixture reused unchanged, for tests that load example projects.
class LogicaBarriere : public vsprog::ProgettoFileTest {};

TEST(ColoreFS, RedOnlyBelowOne)
{
    struct Caso {
        double fs;
        TColor atteso;
    };
    // The threshold is exactly 1.0: anything below it, even 0.9999999, is red (255), and 1.0 or
    // more is black.
    const Caso casi[] = {{0.0, 255}, {0.99, 255}, {0.9999999, 255}, {1.0, clBlack}, {1.5, clBlack}, {100.0, clBlack}};
    for (const Caso& c : casi) EXPECT_EQ(ColoreFS(c.fs), c.atteso) << c.fs;
}

// The FS table of the 2D example: the first barrier at a capacity equal to its design energy
// (1.00, black) and just under it (0.99, red); the second one, never reached, holds the sentinel.
TEST_F(LogicaBarriere, FsTableOfThe2DExample)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio2D"));
    ASSERT_EQ(NBarriere2D(), 2);
    // With gE[0] at 1.0 the cases give FS = Rmel / esd: Rmel = 0.99 × esd yields 0.99, red.
    Norma.gE[0] = 1.0;
    const cRisTrattoBarriera& r0 = RisBarriere[0].Tratto;
    const double esd = r0.GetEnergiaCinetica(1);
    ASSERT_GT(esd, 0.0);
    struct Caso {
        double rmel;
        double fs;
        TColor colore;
    };
    const Caso casi[] = {{esd, 1.0, clBlack}, {0.99 * esd, 0.99, 255}, {2.0 * esd, 2.0, clBlack}};
    for (const Caso& c : casi) {
        Profilo.Barriere[0].Rmel = c.rmel;
        // Arguments are level, column and barrier row, rows counted from 1; column 5 is the
        // resistance FS. Level 1 reads the MEL records and level 0 the SEL ones, as columns 2 and
        // 6 show.
        const double fs = CellaBarriera2D(1, 5, 1);
        EXPECT_NEAR(fs, c.fs, 1e-12);
        EXPECT_EQ(ColoreFS(fs), c.colore) << c.fs;
        EXPECT_EQ(fs, RisBarriere[0].GetFSResistenza(1)) << "the elaboration's factor";
    }
    // Row 1: every column against the elaboration's records.
    const cBarriera& b = Profilo.Barriere[0];
    EXPECT_EQ(CellaBarriera2D(1, 1, 1), 1.0);
    EXPECT_EQ(CellaBarriera2D(1, 2, 1), r0.VdMEL);
    EXPECT_EQ(CellaBarriera2D(0, 2, 1), r0.VdSEL);
    EXPECT_EQ(CellaBarriera2D(1, 3, 1), esd);
    EXPECT_EQ(CellaBarriera2D(1, 4, 1), b.GetResistenza(1));
    EXPECT_EQ(CellaBarriera2D(1, 6, 1), r0.HdMEL);
    EXPECT_EQ(CellaBarriera2D(0, 6, 1), r0.HdSEL);
    EXPECT_EQ(CellaBarriera2D(1, 7, 1), b.Altezza);
    EXPECT_EQ(CellaBarriera2D(1, 8, 1), RisBarriere[0].GetFSAltezza(1));
    // The barrier never reached: the sentinel 100 for both factors, black.
    EXPECT_EQ(CellaBarriera2D(1, 5, 2), 100.0);
    EXPECT_EQ(CellaBarriera2D(1, 8, 2), 100.0);
    EXPECT_EQ(ColoreFS(CellaBarriera2D(1, 5, 2)), clBlack);
    // Rows outside the barriers.
    EXPECT_EQ(CellaBarriera2D(1, 5, 0), 0.0);
    EXPECT_EQ(CellaBarriera2D(1, 5, 3), 0.0);
}

TEST_F(LogicaBarriere, PanelTexts)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio2D"));
    const cRisTrattoBarriera& r0 = RisBarriere[0].Tratto;
    const PannelloBarriera p = Pannello2D(0);
    EXPECT_EQ(p.vmax, "Vmax = " + ToStrUM(r0.Vmax, UDIM, 2) + " m/s");
    EXPECT_EQ(p.nmi, "Nmi = " + std::to_string(r0.Nmi));
    EXPECT_EQ(p.nmp, "Nmp = " + std::to_string(r0.Nmp));
    // Barrier 5 does not exist, so only the caption without a value is returned.
    EXPECT_EQ(Pannello2D(5).vmax, "Vmax = ") << "no barrier: the bare captions";
}

TEST_F(LogicaBarriere, ThreeDBarrierShowsItsGoverningSpans)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio3D"));
    ASSERT_EQ(NBarriere3D(), 1);
    ASSERT_EQ(NTratti3D(0), 2);
    const cRisBarriera3D& r = RisBarriere3D[0];
    for (int livello : {0, 1}) {
        int s1 = -1, s2 = -1;
        const double fs = r.GetFSResistenza(livello, &s1);
        const double fsh = r.GetFSAltezza(livello, &s2);
        EXPECT_EQ(CellaBarriera3D(livello, 5, 1), fs);
        EXPECT_EQ(CellaBarriera3D(livello, 8, 1), fsh);
        // For each level, columns 2–5 of the barrier row copy the span that governs the resistance
        // FS (s1), and 6–8 the span that governs the height FS (s2). Spans come back from 0 and
        // rows start at 1, hence +1.
        for (int col = 2; col <= 5; ++col)
            EXPECT_EQ(CellaBarriera3D(livello, col, 1), CellaTratto3D(livello, 0, col, s1 + 1)) << col;
        for (int col = 6; col <= 8; ++col)
            EXPECT_EQ(CellaBarriera3D(livello, col, 1), CellaTratto3D(livello, 0, col, s2 + 1)) << col;
        for (int t = 0; t < 2; ++t) {
            const cRisTrattoBarriera& x = r.Tratti[t];
            const double eb = Profilo3D.Barriere[0].GetResistenzaTratto(livello, t);
            EXPECT_EQ(CellaTratto3D(livello, 0, 2, t + 1), livello ? x.VdMEL : x.VdSEL);
            EXPECT_EQ(CellaTratto3D(livello, 0, 4, t + 1), eb);
            EXPECT_EQ(CellaTratto3D(livello, 0, 5, t + 1), x.GetFSResistenza(livello, eb));
        }
    }
    // Nm counts the ListaH entries of span 1 of barrier 0.
    EXPECT_EQ(TestoNm(0, 1), "Nm = " + std::to_string(r.Tratti[1].ListaH.count));
}

// Result lists shorter than the barriers (a barrier added after the analysis) are never read
// past their end.
TEST_F(LogicaBarriere, ResultsShorterThanTheBarriers)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio2D"));
    Profilo.AddBarriera(cBarriera(5.0));
    // The barrier count stays 2 after the add, so row 3 reads 0 and no result exists for index 2.
    EXPECT_EQ(NBarriere2D(), 2);
    EXPECT_EQ(CellaBarriera2D(1, 5, 3), 0.0);
    EXPECT_EQ(RisultatoBarriera2D(2), nullptr);
}

} // namespace
