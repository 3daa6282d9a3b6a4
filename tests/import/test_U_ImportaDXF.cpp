/*
 * Tests the DXF import. Drawings come either from a Python script run by the fixture or from small
 * ones built with the DxfProva helpers. The 2D driver ImportaProfiloPianoDXF or the 3D driver
 * ImportaProfiloSpazialeDXF then reads the chosen layers into a cDatiDXF. The tests check that the
 * drivers fill only that cDatiDXF. They also check that SostituisciProgettoDXF then writes its
 * contents into the project state (Profilo, Profilo3D, PolMat, gPosMassi, Est, OpzGInput) in place
 * of what was there. Shapes are compared as point vectors, and Anello removes the dependence on
 * which vertex a polygon starts from.
 */
#include "import/U_ImportaDXF.h"

#include "DxfProva.h"
#include "ImportProva.h"
#include "import/U_LetturaDXF.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Materiale.h"
#include "model/U_Posizione.h"
#include "polygons/U_Poligono.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace vstest;

// Copies the points at indices 0 to NPoint()-1 into a vector so checks compare plain sequences; an
// empty polyline gives an empty vector.
std::vector<cPointR> Punti(const cPolilinea& pl)
{
    std::vector<cPointR> v;
    for (int i = 0; i < pl.NPoint(); ++i)
        v.push_back(pl[i]);
    return v;
}

// A polygon goes through a cPolilinea built from it, so both kinds share the same comparison.
std::vector<cPointR> Punti(const cPoligono& pol) { return Punti(cPolilinea(pol)); }

// The same points, in order, within a nanometre.
void Uguali(const std::vector<cPointR>& a, const std::vector<cPointR>& b, const std::string& caso)
{
    // On a size mismatch ASSERT_EQ returns from this helper, so the loop below never indexes past
    // the shorter vector.
    ASSERT_EQ(a.size(), b.size()) << caso;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 1e-9) << caso << " point " << i;
        EXPECT_NEAR(a[i].y, b[i].y, 1e-9) << caso << " point " << i;
    }
}

// The polygon's vertices from its lowest-leftmost one, counter-clockwise.
std::vector<cPointR> Anello(std::vector<cPointR> v)
{
    // k ends on the vertex with the smallest y, ties going to the smallest x, and the rotation
    // keeps the cyclic order: {70,90},{50,90},{70,80} gives k = 2 and becomes
    // {70,80},{70,90},{50,90}. An empty vector leaves k at 0 and rotates nothing.
    size_t k = 0;
    for (size_t i = 1; i < v.size(); ++i)
        if (v[i].y < v[k].y || (v[i].y == v[k].y && v[i].x < v[k].x))
            k = i;
    std::rotate(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v;
}

// Fixture adding to ImportTest the two helpers the DXF tests share.
class ImportaDXFTest : public ImportTest {
protected:
    // The drawings of tests/import/genera_dxf.py.
    void Ezdxf()
    {
        // The adjacent literals join at compile time, so VS_SOURCE_DIR must expand to a string
        // literal; the folder cartella is the script's argument, and any output counts as failure.
        // ASSERT_EQ only leaves this helper, so the calling test carries on after it.
        const std::string out = Esegui("/usr/bin/python3 '" VS_SOURCE_DIR "/tests/import/genera_dxf.py' '" + cartella + "'");
        ASSERT_EQ(out, "") << "ezdxf (python3-ezdxf, scripts/install-deps.sh) could not write the drawings";
    }
    // A 2D project holding a profile, to see whether an import replaced it.
    static void ProgettoPresente()
    {
        // A two-point profile, (0,10) to (50,0): tests read Profilo.NPoint() == 2 afterwards as
        // proof that nothing replaced the project.
        cPolilinea pl;
        pl.Add(cPointR(0, 10));
        pl.Add(cPointR(50, 0));
        Profilo = pl;
    }
};

TEST_F(ImportaDXFTest, FirstLayerEverywhereWhenTheCombosAreLeftAlone)
{
    IMPORTDXF imp;
    imp.Layer[kLayerBarriere] = "VECCHIO";
    ScegliPrimoLayer(imp, {});
    EXPECT_EQ(imp.Layer[kLayerBarriere], "VECCHIO") << "without names the fields keep the last import's";
    // Every field, not only the first, gets the first name; the second name is never used.
    ScegliPrimoLayer(imp, {"A", "B"});
    for (const std::string& l : imp.Layer)
        EXPECT_EQ(l, "A");
}

TEST_F(ImportaDXFTest, TwoDimensionalDriver)
{
    Ezdxf();
    // The R12 and R2010 drawings must give the same data, so each expectation carries the file
    // name.
    for (const char* nome : {"terreno_R12.dxf", "terreno_R2010.dxf"}) {
        const std::string f = Percorso(nome);
        IMPORTDXF imp;
        imp.Layer[kLayerProfilo] = "PROFILO";
        imp.Layer[kLayerPosizioni] = "DISTACCO";
        imp.Posizioni = 1;
        cDatiDXF dati;
        ASSERT_TRUE(ImportaProfiloPianoDXF(f, LeggiVersioneDxf(f), imp, dati)) << nome;
        // Only the first polyline, moved left by its smallest abscissa, elevations kept.
        Uguali(Punti(dati.Profilo), {{0, 100}, {50, 80}, {150, 20}}, nome);
        // Start areas from the last polyline of the layer to the first, moved with the profile.
        ASSERT_EQ(dati.Posizioni.Count(), 2) << nome;
        // Anello makes the check independent of the vertex each area starts from; the expected
        // points are already shifted with the profile.
        Uguali(Anello(Punti(dati.Posizioni.Pos[0].Area)), {{70, 80}, {70, 90}, {50, 90}}, nome);
        Uguali(Anello(Punti(dati.Posizioni.Pos[1].Area)), {{10, 95}, {30, 95}, {30, 110}, {10, 110}}, nome);
        // Vuoto(0) judges the data as a 2D project; a profile was found, so it is not empty.
        EXPECT_FALSE(dati.Vuoto(0));

        SostituisciProgettoDXF(dati, 0);
        EXPECT_EQ(Des.TipoAnalisi, 0);
        EXPECT_EQ(Profilo.NPoint(), 3);
        EXPECT_EQ(Profilo.Materiali, (std::vector<int32_t>{0, 0, 0}));
        EXPECT_EQ(gPosMassi.Count(), 2);
        // Est runs from y 10, the profile's lowest elevation 20 less 10, to 110, its highest 100
        // plus 10. The steps fit a twentieth of each side taken down to a whole number: 150/20 =
        // 7.5 gives 7, and 100/20 = 5 gives 5.
        EXPECT_EQ(Est.Min, cPointR(0, 10));
        EXPECT_EQ(Est.Max, cPointR(150, 110));
        EXPECT_DOUBLE_EQ(OpzGInput.PassoX, 7.0);
        EXPECT_DOUBLE_EQ(OpzGInput.PassoY, 5.0);
        // Resets the project so the next drawing in the loop starts from nothing.
        ProgettoVuoto();
    }
}

TEST_F(ImportaDXFTest, ThreeDimensionalDriverMovesTheTerrainToTheOrigin)
{
    Ezdxf();
    for (const char* nome : {"terreno_R12.dxf", "terreno_R2010.dxf"}) {
        const std::string f = Percorso(nome);
        IMPORTDXF imp;
        // The chained assignment sets all seven flags to 1.
        imp.Punti = imp.CurveLivello = imp.LineeVincolo = imp.Posizioni = imp.Barriere = imp.PoligoniMateriale = imp.Facce3D = 1;
        // MATERIALI appears twice, so two kinds of data are read from the same polygon; that is
        // why the material polygon and the single start area below are the same triangle.
        imp.Layer = {"PROFILO", "PUNTI", "CURVE", "VINCOLI", "MATERIALI", "BARRIERE", "MATERIALI", "FACCE"};
        cDatiDXF dati;
        ASSERT_TRUE(ImportaProfiloSpazialeDXF(f, LeggiVersioneDxf(f), imp, dati)) << nome;
        const cProfilo3D& t = dati.Terreno;
        ASSERT_EQ(t.Punti.count, 2) << nome;
        // Exact comparison is fit here because 101.5 and 102.25 are exact in binary.
        EXPECT_TRUE(t.Punti[0] == cPoint3D(1, 2, 101.5)) << nome;
        EXPECT_TRUE(t.Punti[1] == cPoint3D(3, 4, 102.25)) << nome;
        // Contour lines from the last read to the first, at their own elevations.
        ASSERT_EQ(t.CurveLivello.count, 2) << nome;
        EXPECT_EQ(t.CurveLivello[0].z, 110.0);
        Uguali(Punti(t.CurveLivello[0].Curva), {{0, 50}, {100, 60}, {200, 50}}, nome);
        EXPECT_EQ(t.CurveLivello[1].z, 100.0);
        Uguali(Punti(t.CurveLivello[1].Curva), {{0, 0}, {100, 10}, {200, 0}}, nome);
        ASSERT_EQ(t.LineeVincolo.count, 1) << nome;
        Uguali(Punti(t.LineeVincolo[0]), {{50, 50}, {60, 70}}, nome);
        ASSERT_EQ(t.Barriere.count, 1) << nome;
        Uguali(Punti(t.Barriere[0].Punti), {{80, 10}, {90, 12}, {100, 10}}, nome);
        EXPECT_EQ(t.Barriere[0].NTratti(), 2);
        ASSERT_EQ(dati.PolMat.Count(), 1) << nome;
        EXPECT_EQ(dati.PolMat.Materiali[0], 0);
        EXPECT_GT(dati.PolMat.Poligoni[0].Area(), 0.0) << "counter-clockwise";
        Uguali(Anello(Punti(dati.PolMat.Poligoni[0])), {{10, 10}, {40, 10}, {40, 40}}, nome);
        ASSERT_EQ(dati.Posizioni.Count(), 1) << nome;
        Uguali(Anello(Punti(dati.Posizioni.Pos[0].Area)), {{10, 10}, {40, 10}, {40, 40}}, nome);
        ASSERT_EQ(t.Facce.count, 3) << nome;
        // After the move the first face's lowest corner is at the origin; its elevations are
        // checked only through their sum, 303.
        EXPECT_DOUBLE_EQ(t.Facce[0].Pmin().x, 0.0);
        EXPECT_DOUBLE_EQ(t.Facce[0].Pmin().y, 0.0);
        EXPECT_DOUBLE_EQ(t.Facce[0].Vertici[0].z + t.Facce[0].Vertici[1].z + t.Facce[0].Vertici[2].z, 303.0);

        // The option is set to 0 first, so the check after the replacement shows whether the
        // replacement kept it.
        OpzMod.Spline = 0;
        SostituisciProgettoDXF(dati, 1);
        EXPECT_EQ(Des.TipoAnalisi, 1);
        EXPECT_EQ(OpzMod.Spline, 0) << "a 3D import keeps the spline option";
        EXPECT_EQ(Profilo3D.CurveLivello.count, 2);
        // With the spline option at 0 the elaborated curve equals the input curve.
        EXPECT_TRUE(Profilo3D.CurveLivello[1].CurvaEla == Profilo3D.CurveLivello[1].Curva);
        EXPECT_EQ(Profilo3D.Punti.count, 2);
        EXPECT_EQ(Profilo3D.Facce.count, 3);
        EXPECT_EQ(PolMat.Count(), 1);
        EXPECT_EQ(gPosMassi.Count(), 1);
        // The 3D extents include the origin and 10 m more on each side: the data reach x 200 and y
        // 60, giving (-10,-10) to (210,70).
        EXPECT_EQ(Est.Min, cPointR(-10, -10));
        EXPECT_EQ(Est.Max, cPointR(210, 70));
        ProgettoVuoto();
    }
}

TEST_F(ImportaDXFTest, ContourLinesDrawnAsLines)
{
    Ezdxf();
    IMPORTDXF imp;
    // Tipo 1 makes the driver read contours from separate lines instead of polylines.
    imp.Tipo = 1;
    imp.CurveLivello = 1;
    imp.Layer[kLayerCurveLivello] = "LINEE";
    cDatiDXF dati;
    const std::string f = Percorso("terreno_R2010.dxf");
    ASSERT_TRUE(ImportaProfiloSpazialeDXF(f, LeggiVersioneDxf(f), imp, dati));
    const cProfilo3D& t = dati.Terreno;
    ASSERT_EQ(t.CurveLivello.count, 2);
    EXPECT_EQ(t.CurveLivello[0].z, 105.0);
    Uguali(Punti(t.CurveLivello[0].Curva), {{0, 20}, {10, 20}}, "single line");
    EXPECT_EQ(t.CurveLivello[1].z, 100.0);
    // Three lines meeting end to end become one curve of four points.
    Uguali(Punti(t.CurveLivello[1].Curva), {{0, 0}, {10, 0}, {20, 5}, {30, 5}}, "chain of three");
}

TEST_F(ImportaDXFTest, ShortPolylinesBecomeNothing)
{
    const std::string e = PolilineaR12("C", {{10, 10, 5}}, 8) + PolilineaR12("C", {{20, 20, 6}, {30, 20, 6}}, 8) +
                          PolilineaR12("P", {{7, 7, 0}}, 0);
    const std::string f = File("c.dxf", Disegno("AC1009", {"C", "P"}, e));
    IMPORTDXF imp;
    imp.CurveLivello = 1;
    imp.Layer[kLayerCurveLivello] = "C";
    imp.Layer[kLayerProfilo] = "P";
    cDatiDXF tre;
    ASSERT_TRUE(ImportaProfiloSpazialeDXF(f, "AC1009", imp, tre));
    // The one-point polyline gives no contour; the other keeps its two points, moved so that
    // (20,20) lands on the origin.
    ASSERT_EQ(tre.Terreno.CurveLivello.count, 1);
    Uguali(Punti(tre.Terreno.CurveLivello[0].Curva), {{0, 0}, {10, 0}}, "moved to the origin");
    cDatiDXF due;
    ASSERT_TRUE(ImportaProfiloPianoDXF(f, "AC1009", imp, due));
    EXPECT_TRUE(due.Vuoto(0)) << "a one-point profile is no profile";
}

TEST_F(ImportaDXFTest, DataReplaceTheProject)
{
    Ezdxf();
    ProgettoPresente();
    Des.TipoAnalisi = 1;
    OpzMod.Spline = 0;
    IMPORTDXF imp;
    imp.CurveLivello = 1;
    imp.Layer[kLayerCurveLivello] = "CURVE";
    cDatiDXF dati;
    ASSERT_TRUE(ImportaProfiloSpazialeDXF(Percorso("terreno_R12.dxf"), "AC1009", imp, dati));
    EXPECT_EQ(Profilo.NPoint(), 2) << "the drivers leave the project alone";
    EXPECT_TRUE(Profilo3D.Null());
    SostituisciProgettoDXF(dati, 1);
    EXPECT_EQ(Des.TipoAnalisi, 1);
    EXPECT_EQ(OpzMod.Spline, 0) << "the spline option survives the reset";
    EXPECT_EQ(Profilo.NPoint(), 0);
    EXPECT_EQ(Profilo3D.CurveLivello.count, 2);
    EXPECT_EQ(static_cast<int>(Mat.size()), 8);
}

TEST_F(ImportaDXFTest, DrawingsWithoutUsableDataChangeNothing)
{
    Ezdxf();
    const std::string f = Percorso("terreno_R12.dxf");
    const std::string intero = Disegno("AC1009", {"P"}, PolilineaR12("P", {{0, 0, 0}, {1, 0, 0}}));
    // Cuts the text 10 characters past the first VERTEX, so the file ends inside an entity and the
    // driver must report failure.
    const std::string rotto = File("rotto.dxf", intero.substr(0, intero.find("VERTEX") + 10));
    struct Caso {
        const char* nome;
        std::string file;
        int tipoProgetto;                  // the analysis type of the project
        std::vector<const char*> scelte;   // flags set (layer: the flag's own)
        int tipo;                          // surfaces: 0 polylines, 1 lines
        bool letto;                        // what the driver returns
    };
    const std::vector<Caso> casi = {
        {"no profile on the layer", f, 0, {}, 0, true},
        {"only constraint lines and barriers", f, 1, {"vincoli", "barriere"}, 0, true},
        {"no lines on the layer", f, 1, {"curve"}, 1, true},
        {"damaged drawing", rotto, 0, {}, 0, false},
        {"missing drawing", Percorso("manca.dxf"), 1, {"curve"}, 0, false},
    };
    for (const Caso& c : casi) {
        // ProgettoVuoto then ProgettoPresente gives every case the same starting project, the
        // two-point profile.
        ProgettoVuoto();
        ProgettoPresente();
        Des.TipoAnalisi = c.tipoProgetto;
        IMPORTDXF imp;
        imp.Tipo = c.tipo;
        // Every layer starts as VUOTO, so only the layers set below point at CURVE, VINCOLI or
        // BARRIERE.
        imp.Layer.fill("VUOTO");
        for (const std::string s : c.scelte) {
            if (s == "vincoli")
                imp.LineeVincolo = 1, imp.Layer[kLayerLineeVincolo] = "VINCOLI";
            if (s == "barriere")
                imp.Barriere = 1, imp.Layer[kLayerBarriere] = "BARRIERE";
            if (s == "curve")
                imp.CurveLivello = 1, imp.Layer[kLayerCurveLivello] = "CURVE";
        }
        cDatiDXF dati;
        // Project type 0 uses the 2D driver and any other type the 3D one, matching the type later
        // passed to Vuoto.
        const bool letto = c.tipoProgetto == 0 ? ImportaProfiloPianoDXF(c.file, LeggiVersioneDxf(c.file), imp, dati)
                                               : ImportaProfiloSpazialeDXF(c.file, LeggiVersioneDxf(c.file), imp, dati);
        EXPECT_EQ(letto, c.letto) << c.nome;
        // A driver that fails gives no verdict on dati, so emptiness is checked only when it read
        // the file.
        if (letto) {
            EXPECT_TRUE(dati.Vuoto(c.tipoProgetto)) << c.nome;
        }
        EXPECT_EQ(Profilo.NPoint(), 2) << c.nome;
        EXPECT_TRUE(Profilo3D.Null()) << c.nome;
        EXPECT_EQ(Des.TipoAnalisi, c.tipoProgetto) << c.nome;
        // box.shown records displayed messages; it must stay empty for success and failure alike.
        EXPECT_TRUE(box.shown.empty()) << c.nome << ": the drivers show nothing";
    }
}

} // namespace
