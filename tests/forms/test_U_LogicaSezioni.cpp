/*
 * Tests the sampling-section results. It covers table cells per section, read from the section's
 * last record, summary texts and the section they select, and cLogicaValueCampionatura stepping
 * through tracts. SetUp loads the 3D example and requires more than one section, so every test
 * starts from it.
 */
#include "forms/results/U_LogicaSezioni.h"

#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "ui/U_UnitaMisura.h"
#include "tests/graphics/Esempi.h"
#include "tests/project/ProgettoFile.h"

#include <gtest/gtest.h>

namespace {

class LogicaSezioni : public vsprog::ProgettoFileTest {
protected:
    void SetUp() override
    {
        ProgettoFileTest::SetUp();
        ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio3D"));
        // Tests use both the first and the last section, so they need two distinct ones.
        ASSERT_GT(NSezioni(), 1);
    }
};

TEST_F(LogicaSezioni, RowsAreTheWholeSectionRecords)
{
    for (int row : {1, NSezioni()}) {
        // The last record of each section is the whole section; with P line points there are P - 1
        // tract records plus that one.
        const cSezCampionatura& s = SezCamp[row - 1];
        const cValSezCamp& r = s[s.NValori() - 1];
        ASSERT_EQ(s.NValori(), s.Linea.NPoint()) << "one record per tract and the whole section";
        EXPECT_EQ(CellaSezione(1, row), row);
        EXPECT_EQ(CellaSezione(4, row), r.Nm);
        EXPECT_EQ(CellaSezione(5, row), r.Hmax);
        EXPECT_EQ(CellaSezione(6, row), r.Vmax);
        EXPECT_EQ(CellaSezione(7, row), r.Ecmax);
        EXPECT_EQ(CellaSezione(8, row), r.Etmax);
        EXPECT_EQ(CellaSezioneFrattile(1, 5, row), r.HdMEL);
        EXPECT_EQ(CellaSezioneFrattile(0, 5, row), r.HdSEL);
        EXPECT_EQ(CellaSezioneFrattile(1, 6, row), r.VdMEL);
        EXPECT_EQ(CellaSezioneFrattile(1, 7, row), r.EcdMEL);
        const cPointR& a = s.Linea[0];
        // TestoEstremo with false formats the line's first point in LUNG1 units.
        EXPECT_EQ(TestoEstremo(row - 1, false), ToStrUM(a.x, LUNG1, 2) + "; " + ToStrUM(a.y, LUNG1, 2));
    }
    // A row past the sections (one removed while a table is open) is empty.
    EXPECT_EQ(CellaSezione(5, NSezioni() + 1), 0.0);
    EXPECT_EQ(TestoEstremo(NSezioni(), false), "");
    // After the last section is removed, its former row has no record.
    SezCamp.DelPos(NSezioni() - 1);
    EXPECT_EQ(RecordSezione(NSezioni()), nullptr);
}

TEST_F(LogicaSezioni, SummaryTextsAndTheirSection)
{
    // Each summary point holds a section index in x, a tract index in y and the value in z. The
    // texts show both indices 1-based. A z of -1e10 marks no value: the text is empty and the
    // selection is -1.
    const std::vector<cPoint3D> medi = SezCamp.MaxSezCampionatura(1);
    const cPoint3D& v = medi[1];
    const std::string dove = std::to_string(static_cast<int>(v.x) + 1) + "/" + std::to_string(static_cast<int>(v.y) + 1);
    EXPECT_EQ(TestoSintesiSez(medi, 1, UDIM, 2, sintesiDove), "(" + dove + ") " + ToStrUM(v.z, UDIM, 2));
    EXPECT_EQ(TestoSintesiSez(medi, 1, UDIM, 2, sintesiValore), ToStrUM(v.z, UDIM, 2));
    EXPECT_EQ(TestoSintesiSez(medi, 1, UDIM, 2, sintesiPosizione), dove);
    EXPECT_EQ(SezioneSintesi(medi, 1), static_cast<int>(v.x));
    const std::vector<cPoint3D> nessuno(5, cPoint3D(0.0, 0.0, -1e10));
    EXPECT_EQ(TestoSintesiSez(nessuno, 1, UDIM, 2, sintesiDove), "");
    EXPECT_EQ(SezioneSintesi(nessuno, 1), -1);
    // A summary point of a section removed since: nothing to select.
    std::vector<cPoint3D> oltre = medi;
    oltre[1].x = NSezioni();
    EXPECT_EQ(SezioneSintesi(oltre, 1), -1);
}

TEST_F(LogicaSezioni, DetailStepsThroughTractsAndWholeSection)
{
    int s = 0;
    while (s < NSezioni() && SezCamp[s].Linea.NPoint() < 3) ++s;
    // A section with at least three line points has two or more tracts.
    ASSERT_LT(s, NSezioni()) << "a section of several tracts";
    const cSezCampionatura& sez = SezCamp[s];
    const int n = sez.Linea.NPoint() - 1;
    cLogicaValueCampionatura l;
    // Starting with no tract given opens the whole section: corrente is n, after tracts 0 to n-1.
    // Successivo wraps from n to tract 1 of n, and two Precedente calls go back to n and then to n
    // - 1.
    l.Imposta(&sez, 0, nullptr);
    EXPECT_EQ(l.n, n);
    EXPECT_EQ(l.corrente, n);
    EXPECT_TRUE(l.PassiAttivi());
    EXPECT_EQ(l.TestoElemento(), "Dati complessivi sezione");
    EXPECT_EQ(l.Titolo(), "Sezione n °" + std::to_string(sez.Automatica + 1));
    l.Successivo();
    EXPECT_EQ(l.TestoElemento(), "Tratto n° 1/" + std::to_string(n));
    l.Precedente();
    l.Precedente();
    EXPECT_EQ(l.corrente, n - 1);
    const cValSezCamp& r = sez[n - 1];
    // Cells are formatted with their unit: column 2 row 1 shows the unit itself, and a value a
    // view lacks shows "--".
    EXPECT_EQ(l.Cella(3, 1), ToStrUM(r.Hmax, LUNG1, 2));
    EXPECT_EQ(l.Cella(4, 2), ToStrUM(r.Vmed, UDIM, 2));
    EXPECT_EQ(l.Cella(6, 3), ToStrUM(r.EcdMEL, UDIM, 2));
    EXPECT_EQ(l.Cella(6, 4), "--");
    EXPECT_EQ(l.Cella(2, 1), "[m]");
    EXPECT_EQ(l.TestoPassaggi(), std::to_string(r.Nm) + "/" + std::to_string(RisCM.NTraiettorieCalcolate()));

    // The window keeps its own copy: removing the section leaves it readable.
    const std::string prima = l.Cella(3, 1);
    SezCamp.DelPos(s);
    // The logic kept its own copy of the section, so removing the section does not change the
    // cell.
    EXPECT_EQ(l.Cella(3, 1), prima);

    // A section drawn by hand with one tract, at a tract given outside the tracts.
    cSezCampionatura mano = SezCamp[0];
    mano.Automatica = -1;
    cPolilinea linea;
    linea.Add(cPointR(0, 0), 0);
    linea.Add(cPointR(1, 0), 0);
    mano.Linea = linea;
    const int t = 5;
    // A hand-drawn section (Automatica -1) is titled with 0 and has one tract, so stepping is off.
    // Tract 5 is outside the tracts and falls back to the whole section, at index 1.
    l.Imposta(&mano, 1, &t);
    EXPECT_EQ(l.Titolo(), "Sezione n °0");
    EXPECT_FALSE(l.PassiAttivi());
    EXPECT_EQ(l.corrente, 1) << "the whole section";
}

} // namespace
