/*
 * Tests the results windows' logic against the two bundled examples. It covers CalcolaSintesi's
 * summary, the value table along the 2D profile per view, and cMappaElementi mapping table rows to
 * 3D elements. It also covers element cells and the formatting of summary and centroid texts.
 * CaricaEsempio fills RisCM and the model, and AzzeraTutto clears them before the second example
 * is loaded.
 */
#include "forms/results/U_LogicaRisultati.h"

#include "model/U_Descrittore.h"
#include "model/U_Elemento.h"
#include "model/U_Globali.h"
#include "model/U_Profilo3D.h"
#include "simulation/U_Risultati.h"
#include "ui/U_UnitaMisura.h"
#include "tests/graphics/Esempi.h"
#include "tests/project/ProgettoFile.h"

#include <gtest/gtest.h>

namespace {

class LogicaRisultati : public vsprog::ProgettoFileTest {};

TEST_F(LogicaRisultati, SummaryOfBothExamples)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio2D"));
    SintesiRisultati s = CalcolaSintesi();
    // In 2D the summary takes the computed trajectory count, the distance range, and the velocity
    // and height maxima straight from RisCM.
    EXPECT_EQ(s.traiettorie, RisCM.NTraiettorieCalcolate());
    EXPECT_EQ(s.distMin, RisCM.DistMin);
    EXPECT_EQ(s.distMax, RisCM.DistMax);
    EXPECT_EQ(s.vMax, RisCM.RisSez.MaxV) << "2D: may be a design velocity";
    EXPECT_EQ(s.hMax, RisCM.RisSez.MaxH);

    vsprog::AzzeraTutto();
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio3D"));
    double v = 0.0, h = 0.0;
    // In 3D the maxima are taken over elements crossed by at least one block (NMassi > 0).
    for (const cRisElemento& r : RisCM.RisEle)
        if (r.NMassi > 0) {
            v = std::max(v, r.Vmax);
            h = std::max(h, r.Hmax);
        }
    s = CalcolaSintesi();
    EXPECT_GT(v, 0.0);
    EXPECT_EQ(s.vMax, v);
    EXPECT_EQ(s.hMax, h);
    // An element no block crossed does not count, even with values left in it.
    RisCM.RisEle[0].NMassi = 0;
    RisCM.RisEle[0].Vmax = 1e6;
    EXPECT_EQ(CalcolaSintesi().vMax, v);
    // Trajectories that were not computed do not count.
    for (cTraiettoria& t : RisCM.Traiettorie) t.Esito = 5;
    // With Esito set to 5 on every trajectory, none counts as computed.
    EXPECT_EQ(CalcolaSintesi().traiettorie, 0);
}

TEST_F(LogicaRisultati, ValuesAlongTheProfileByView)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio2D"));
    const cRisSezione& s = RisCM.RisSez;
    EXPECT_EQ(RigheValNum(), s.N);
    struct Caso {
        int vista;
        const std::vector<double>* c3;
        const std::vector<double>* c4;
        std::string t3, t4;
        int unita;
    };
    // Each case gives a view, the result vectors read by columns 3 and 4, their titles, and the
    // unit kind of column 3.
    const Caso casi[] = {{2, &s.Ecmax, &s.EcdMEL, "Tmax [kJ]", "Td [kJ]", UDIM},
                         {3, &s.Hmax, &s.HdMEL, "Hmax ", "Hd ", LUNG1},
                         {5, &s.Vmax, &s.VdMEL, "Vmax [m/s]", "Vd [m/s]", UDIM}};
    for (const Caso& c : casi) {
        EXPECT_EQ(ColonneValNum(c.vista), 4);
        EXPECT_EQ(TitoloValNum(c.vista, 3), c.t3);
        EXPECT_EQ(TitoloValNum(c.vista, 4), c.t4);
        EXPECT_EQ(UnitaValNum(c.vista, 3), c.unita);
        for (int r : {1, s.N / 2, s.N}) {
            // Column 1 is the 1-based row number, and column 2 reads s.X at row - 1; rows 1, the
            // middle one and N are checked.
            EXPECT_EQ(CellaValNum(c.vista, 1, r), r);
            EXPECT_EQ(CellaValNum(c.vista, 2, r), s.X[r - 1]);
            EXPECT_EQ(CellaValNum(c.vista, 3, r), (*c.c3)[r - 1]);
            EXPECT_EQ(CellaValNum(c.vista, 4, r), (*c.c4)[r - 1]);
        }
    }
    EXPECT_EQ(ColonneValNum(1), 2);
    // A row past N reads 0 rather than indexing past the vectors.
    EXPECT_EQ(CellaValNum(5, 3, s.N + 1), 0.0);
}

TEST_F(LogicaRisultati, ElementRowMapAndCells)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio3D"));
    const int n = Profilo3D.NElementi();
    ASSERT_EQ(NElementiRisultati(), n);
    cMappaElementi m;
    // Without the filter, every element has a row, and row r maps to element r - 1.
    m.Imposta(false);
    EXPECT_EQ(m.NRighe(), n);
    EXPECT_EQ(m.Elemento(1), 0);
    EXPECT_EQ(m.RigaDi(n - 1), n);
    m.Imposta(true);
    int attraversati = 0;
    for (const cRisElemento& r : RisCM.RisEle) attraversati += r.NPassaggi > 0;
    ASSERT_GT(attraversati, 0);
    // The example must have both crossed and uncrossed elements for the filter to be exercised.
    ASSERT_LT(attraversati, n);
    EXPECT_EQ(m.NRighe(), attraversati);
    for (int r = 1; r <= m.NRighe(); ++r) {
        const int e = m.Elemento(r);
        EXPECT_GT(RisCM.RisEle[static_cast<size_t>(e)].NPassaggi, 0);
        EXPECT_EQ(m.RigaDi(e), r);
        if (r > 1) {
            EXPECT_GT(e, m.Elemento(r - 1)) << "element order";
        }
    }
    int escluso = 0;
    while (RisCM.RisEle[static_cast<size_t>(escluso)].NPassaggi > 0) ++escluso;
    EXPECT_EQ(m.RigaDi(escluso), 0) << "an element not listed has no row";
    // Rows outside 1 to NRighe map to element -1.
    EXPECT_EQ(m.Elemento(0), -1);
    EXPECT_EQ(m.Elemento(m.NRighe() + 1), -1);

    const int e = m.Elemento(1);
    const cRisElemento& r = RisCM.RisEle[static_cast<size_t>(e)];
    // Column 1 shows the 1-based element number. For frattile cells, a first argument of 1 selects
    // the MEL values and 0 the SEL values.
    EXPECT_EQ(CellaRisElemento(1, e), e + 1);
    EXPECT_EQ(CellaRisElemento(3, e), r.NMassi);
    EXPECT_EQ(CellaRisElemento(4, e), r.Hmax);
    EXPECT_EQ(CellaRisElemento(5, e), r.Vmax);
    EXPECT_EQ(CellaRisElemento(6, e), r.Ecmax);
    EXPECT_EQ(CellaRisElemento(7, e), r.Etmax);
    EXPECT_EQ(CellaElementoFrattile(1, 4, e), r.HdMEL);
    EXPECT_EQ(CellaElementoFrattile(0, 4, e), r.HdSEL);
    EXPECT_EQ(CellaElementoFrattile(1, 5, e), r.VdMEL);
    EXPECT_EQ(CellaElementoFrattile(1, 6, e), r.EcdMEL);
    const cPointR g = Profilo3D.Elementi[e].pG();
    char atteso[96];
    std::snprintf(atteso, sizeof atteso, "x=%.2f;  y=%.2f", g.x, g.y);
    EXPECT_EQ(TestoBaricentro(e), atteso);
    // With lung1 set to 1, the centroid text shows 100 times the metre values.
    umis.lung1 = 1;  // centimetres
    std::snprintf(atteso, sizeof atteso, "x=%.2f;  y=%.2f", g.x * 100.0, g.y * 100.0);
    EXPECT_EQ(TestoBaricentro(e), atteso);
}

TEST_F(LogicaRisultati, SummaryTexts)
{
    LPointR l;
    l.Add(cPointR(56, 12.344));
    l.Add(cPointR(0, -1e10));
    // Index 0 holds (56, 12.344), so the value prints as 12.34 and the element as 57, 1-based. The
    // last argument puts the value before or after the element. -1e10 marks no value, and an index
    // past the list gives "".
    EXPECT_EQ(TestoSintesi(l, 0, UDIM, 2, false), "(57) 12.34");
    EXPECT_EQ(TestoSintesi(l, 0, UDIM, 2, true), "12.34(57)");
    EXPECT_EQ(TestoSintesi(l, 1, UDIM, 2, true), "") << "no element holds a value";
    EXPECT_EQ(TestoSintesi(l, 7, UDIM, 2, true), "");
}

} // namespace
