#include "import/U_ImportaDTM.h"

#include "ImportProva.h"
#include "import/U_TestoImportato.h"

#include <string>
#include <vector>

namespace {

using vstest::ImportTest;

const std::string kGriglia2x3 = "ncols 2\nnrows 3\nxllcorner 100\nyllcorner 200\ncellsize 10\nNODATA_value -9999\n"
                                "1 2\n3 4\n5 6\n";

void Attesi(const std::vector<cPoint3D>& attesi, const std::string& caso)
{
    ASSERT_EQ(Profilo3D.Punti.count, static_cast<int>(attesi.size())) << caso;
    for (int i = 0; i < Profilo3D.Punti.count; ++i)
        EXPECT_TRUE(Profilo3D.Punti[i] == attesi[static_cast<size_t>(i)])
            << caso << " point " << i << ": " << Profilo3D.Punti[i].x << " " << Profilo3D.Punti[i].y << " "
            << Profilo3D.Punti[i].z;
}

class ImportaDTMTest : public ImportTest {
protected:
    // Some spot heights that an import must replace, or keep when it fails.
    void PuntiPresenti(int n)
    {
        for (int i = 0; i < n; ++i)
            Profilo3D.Punti.Add(cPoint3D(1000 + i, 2000, 5));
    }
};

TEST_F(ImportaDTMTest, TwoByThreeGridGivesSixPointsFromTheTopRowDown)
{
    const std::vector<std::string> varianti = {kGriglia2x3, "\xEF\xBB\xBF" + kGriglia2x3,
                                               "ncols\t2\r\nnrows 3\r\nxllcorner 100\r\nyllcorner 200\r\n"
                                               "cellsize 10\r\nNODATA_value -9999\r\n1 2 3\r\n4 5 6"};
    for (const std::string& t : varianti) {
        vstest::ProgettoVuoto();
        box.shown.clear();
        PuntiPresenti(500);
        EXPECT_EQ(ImportaDTM(File("g.asc", t)), 1);
        Attesi({{0, 30, 1}, {10, 30, 2}, {0, 20, 3}, {10, 20, 4}, {0, 10, 5}, {10, 10, 6}}, t);
        EXPECT_EQ(Messaggi(), std::vector<std::string>{"Sono stati importati 6 punti."});
        EXPECT_EQ(box.shown[0].caption, ApplicationTitle());
    }
    // The extents of a 3D import.
    EXPECT_EQ(Est.Min, cPointR(-10, -10));
    EXPECT_EQ(Est.Max, cPointR(20, 40));
}

TEST_F(ImportaDTMTest, TheStepKeepsEverySthRowAndColumn)
{
    std::string t = "ncols 10\nnrows 10\nxllcenter 0\nyllcenter 0\ncellsize 2\nNODATA_value -9999\n";
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            t += std::to_string(r * 10 + c) + (c == 9 ? "\n" : " ");
    cIntestazioneDTM visto;
    SetSceltaPassoDTM([&](const cIntestazioneDTM& h, int* passo) {
        visto = h;
        EXPECT_EQ(*passo, 1) << "the dialog opens on step 1";
        *passo = 3;
        return 1;
    });
    EXPECT_EQ(ImportaDTM(File("g.asc", t)), 1);
    EXPECT_EQ(visto.NColonne, 10);
    EXPECT_EQ(visto.NRighe, 10);
    EXPECT_DOUBLE_EQ(visto.Passo, 2.0);
    std::vector<cPoint3D> attesi;
    for (int r : {0, 3, 6, 9})
        for (int c : {0, 3, 6, 9})
            attesi.emplace_back(c * 2.0, (10 - r) * 2.0, r * 10 + c);
    Attesi(attesi, "step 3");
}

TEST_F(ImportaDTMTest, NoDataNodesAreComparedAtHundredths)
{
    const std::string t = "ncols 3\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 1\nNODATA_value -9999\n"
                          "-9998.996 -9998.99 -9999\n";
    EXPECT_EQ(ImportaDTM(File("g.asc", t)), 1);
    Attesi({{1, 1, -9998.99}}, "nodata");
    // The no-data value of single-precision rasters lies far beyond any terrain: its nodes are
    // skipped, not taken for damage.
    const std::string f = "ncols 2\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 1\n"
                          "NODATA_value -3.4028234663852886e+38\n-3.4028234663852886e+38 12.5\n";
    EXPECT_EQ(ImportaDTM(File("g.asc", f)), 1);
    Attesi({{1, 1, 12.5}}, "float nodata");
}

TEST_F(ImportaDTMTest, CancelAndBadFilesLeaveTheSpotHeights)
{
    struct Caso {
        const char* nome;
        std::string testo;
        bool annulla;
    };
    const std::string testa = "ncols 2\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 10\nNODATA_value -9999\n";
    const std::vector<Caso> casi = {
        {"cancelled", kGriglia2x3, true},
        {"empty file", "", false},
        {"five header lines", "ncols 2\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 10\n1 2\n", false},
        {"header value not a number", "ncols 2\nnrows 1\nxllcorner a\nyllcorner 0\ncellsize 10\nNODATA_value -9999\n1 2\n", false},
        {"count not whole", "ncols 2.5\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 10\nNODATA_value -9999\n1 2\n", false},
        {"cell size zero", "ncols 2\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 0\nNODATA_value -9999\n1 2\n", false},
        {"cell size negative", "ncols 2\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize -1\nNODATA_value -9999\n1 2\n", false},
        {"header ends early", "ncols 2\nnrows 1\nxllcorner 0\n", false},
        {"values missing", testa + "1\n", false},
        {"value not a number", testa + "1 x\n", false},
        {"decimal comma", testa + "1 2,5\n", false},
        {"value not finite", testa + "1 inf\n", false},
        {"huge counts, short file", "ncols 40000\nnrows 40000\nxllcorner 0\nyllcorner 0\ncellsize 1\nNODATA_value 0\n1 2\n", false},
        {"grid wider than any terrain", "ncols 3\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 5e8\nNODATA_value 0\n1 2 3\n", false},
        {"elevation beyond any terrain", testa + "1 2e9\n", false},
        {"counts beyond any list", "ncols 3000000000\nnrows 3000000000\nxllcorner 0\nyllcorner 0\ncellsize 1\nNODATA_value 0\n1\n", false},
    };
    for (const Caso& c : casi) {
        vstest::ProgettoVuoto();
        box.shown.clear();
        PuntiPresenti(3);
        const cDimensioni est = Est;
        int mostrato = 0;
        SetSceltaPassoDTM([&](const cIntestazioneDTM&, int*) {
            ++mostrato;
            return c.annulla ? 2 : 1;
        });
        EXPECT_EQ(ImportaDTM(File("g.asc", c.testo)), 0) << c.nome;
        Attesi({{1000, 2000, 5}, {1001, 2000, 5}, {1002, 2000, 5}}, c.nome);
        EXPECT_TRUE(box.shown.empty()) << c.nome;
        EXPECT_EQ(Est.Min, est.Min) << c.nome;
        EXPECT_EQ(Est.Max, est.Max) << c.nome;
    }
    EXPECT_EQ(ImportaDTM(Percorso("manca.asc")), 0);
}

TEST_F(ImportaDTMTest, AnEmptyGridEmptiesTheList)
{
    PuntiPresenti(3);
    const std::string t = "ncols 0\nnrows 5\nxllcorner 0\nyllcorner 0\ncellsize 1\nNODATA_value -9999\n";
    EXPECT_EQ(ImportaDTM(File("g.asc", t)), 1);
    EXPECT_EQ(Profilo3D.Punti.count, 0);
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Sono stati importati 0 punti."});
}

TEST_F(ImportaDTMTest, CellsTooSmallToTellApartGiveOnePoint)
{
    // Nodes closer than the coincidence distance would give a terrain of coinciding points.
    const std::string t = "ncols 3\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 1e-12\nNODATA_value -9999\n1 2 3\n";
    EXPECT_EQ(ImportaDTM(File("g.asc", t)), 1);
    Attesi({{0, 1e-12, 1}}, "tiny cells");
}

TEST_F(ImportaDTMTest, GridWrittenByGdal)
{
    if (vstest::Esegui("command -v gdal_translate").find("gdal_translate") == std::string::npos)
        GTEST_SKIP() << "gdal_translate is not installed (Debian package gdal-bin, scripts/install-deps.sh)";
    // A 3 x 2 raster with one no-data cell, written as an ESRI grid by GDAL.
    const std::string xyz = File("g.xyz", "0 20 1.5\n10 20 2.25\n20 20 -9999\n0 10 4\n10 10 5.125\n20 10 6\n");
    const std::string asc = Percorso("g.asc");
    const std::string out = vstest::Esegui("gdal_translate -q -of AAIGrid -a_nodata -9999 '" + xyz + "' '" + asc + "'");
    ASSERT_EQ(out, "");
    cIntestazioneDTM visto;
    SetSceltaPassoDTM([&](const cIntestazioneDTM& h, int*) {
        visto = h;
        return 1;
    });
    EXPECT_EQ(ImportaDTM(asc), 1);
    EXPECT_EQ(visto.NColonne, 3);
    EXPECT_EQ(visto.NRighe, 2);
    EXPECT_DOUBLE_EQ(visto.XOrigine, -5.0);
    EXPECT_DOUBLE_EQ(visto.YOrigine, 5.0);
    EXPECT_DOUBLE_EQ(visto.Passo, 10.0);
    EXPECT_DOUBLE_EQ(visto.NoData, -9999.0);
    Attesi({{0, 20, 1.5}, {10, 20, 2.25}, {0, 10, 4}, {10, 10, 5.125}, {20, 10, 6}}, "gdal");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Sono stati importati 5 punti."});
}

} // namespace
