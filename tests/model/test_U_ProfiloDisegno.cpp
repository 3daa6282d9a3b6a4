/*
 * Draws profiles through VS_Dxf onto a recording canvas and checks the recorded calls: material
 * bands, the section fill, vertex marks, elevation ticks and the material legend, then the same
 * drawing written to a DXF file and read back through ezdxf. Coordinates are profile metres times
 * the scale s of 100, so (40, 20) lands at (4000, 2000). Several tests also check that the pen,
 * font, background mode and text alignment are as before once drawing ends, because later calls
 * share the canvas.
 */
#include "model/U_Profilo.h"

#include "ProgettoTest.h"
#include "drawing/U_Dxf.h"
#include "platform/U_RecordingCanvas.h"
#include "platform/U_Testo.h"
#include "tests/drawing/scena_prova.h"

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class DisegnoProfilo : public ProgettoTest {
protected:
    void SetUp() override
    {
        ProgettoTest::SetUp();
        // Runs after the base SetUp, so the drawing globals it resets start the same in every
        // test, whatever an earlier test set.
        AzzeraGlobaliDisegno();
    }

    // Declared before dxf, so it is built before dxf takes its address; each call dxf makes is
    // recorded here with its name, pen, brush, font and points.
    TRecordingCanvas canvas;
    VS_Dxf dxf{&canvas};
    const double s = 100.0;

    // Texts of every TextOut call in drawing order, used to find a legend name and the two lines
    // after it.
    std::vector<std::string> Testi() const
    {
        std::vector<std::string> t;
        for (const auto& c : canvas.Of("TextOut")) t.push_back(c.text);
        return t;
    }
};

} // namespace

TEST_F(DisegnoProfilo, SegmentsColouredByMaterialOnlyWhenAsked)
{
    // Materials 1, 2 and 3 by segment; segment 1 runs from (20, 30) to (40, 20), which is (2000,
    // 3000) to (4000, 2000) at s = 100.
    const cProfilo p = Crea({{0, 40}, {20, 30}, {40, 20}, {100, 0}}, {1, 2, 3});
    canvas.Pen->Color = 0x123456;
    OpzGOutput.ColoraMateriali = 0;
    // With material colouring off, DisegnaTratti draws nothing, while a single segment asked with
    // a last argument of 1 is drawn as one red line.
    p.DisegnaTratti(&dxf, s);
    EXPECT_TRUE(canvas.calls.empty());
    p.DisegnaTratto(&dxf, s, 1, 1);
    ASSERT_EQ(canvas.Count("LineTo"), 1);
    EXPECT_EQ(canvas.Of("LineTo")[0].pen.Color, clRed);
    EXPECT_EQ(canvas.Of("LineTo")[0].pts[1], TPoint(4000, 2000));
    EXPECT_EQ(canvas.Count("Polygon"), 0);
    EXPECT_EQ(canvas.Pen->Color, 0x123456) << "the pen is put back";

    canvas.Clear();
    OpzGOutput.ColoraMateriali = 1;
    // With colouring on, each segment becomes a four-point polygon filled with its material
    // colour, so band i takes Mat[i + 1].
    p.DisegnaTratti(&dxf, s);
    const auto bande = canvas.Of("Polygon");
    ASSERT_EQ(bande.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bande[static_cast<size_t>(i)].brush.Color, Mat[static_cast<size_t>(i + 1)].Colore) << i;
        EXPECT_EQ(bande[static_cast<size_t>(i)].pts.size(), 4u);
    }
    EXPECT_EQ(bande[1].pts[0], TPoint(2000, 3000));
    EXPECT_EQ(bande[1].pts[1], TPoint(4000, 2000));
    EXPECT_EQ(canvas.Pen->Color, 0x123456);

    canvas.Clear();
    // A single band asked with a last argument of 1 is filled red, not with its material colour.
    p.DisegnaTratto(&dxf, s, 2, 1);
    ASSERT_EQ(canvas.Count("Polygon"), 1);
    EXPECT_EQ(canvas.Of("Polygon")[0].brush.Color, clRed);
}

TEST_F(DisegnoProfilo, ProfileLineFillAndSegments)
{
    const cProfilo p = Crea({{0, 40}, {50, 20}, {100, 0}}, {4, 4});
    p.Disegna(&dxf, s, 1, 1);
    const auto poligoni = canvas.Of("Polygon");
    ASSERT_EQ(poligoni.size(), 3u) << "the filled section, then two bands";
    EXPECT_EQ(poligoni[0].brush.Color, OpzGOutput.ColoreSezione);
    ASSERT_EQ(poligoni[0].pts.size(), 5u);
    // After the three profile points the fill closes down to y = 0 through (10000, 0) and (0, 0).
    EXPECT_EQ(poligoni[0].pts[3], TPoint(10000, 0));
    EXPECT_EQ(poligoni[0].pts[4], TPoint(0, 0));
    ASSERT_GE(canvas.Count("Polyline") + canvas.Count("LineTo"), 1);
    // The profile line may come as one Polyline or as LineTo calls; either way the first is red.
    const auto linee = canvas.Count("Polyline") ? canvas.Of("Polyline") : canvas.Of("LineTo");
    EXPECT_EQ(linee[0].pen.Color, clRed);
}

TEST_F(DisegnoProfilo, VertexMarkIsRedOnlyForOne)
{
    const cProfilo p = Crea({{0, 40}, {50, 20}, {100, 0}});
    const struct {
        int sel;
        TColor colore;
    } casi[] = {{1, clRed}, {2, clBlack}, {0, clBlack}};
    // Only a last argument of 1 paints the mark red. Vertex 1 is (50, 20), so the box is (5000,
    // 2000) plus or minus 50.
    for (const auto& c : casi) {
        canvas.Clear();
        p.DisegnaPunto(&dxf, s, 1, c.sel);
        ASSERT_EQ(canvas.Count("Ellipse"), 1);
        const auto e = canvas.Of("Ellipse")[0];
        EXPECT_EQ(e.brush.Color, c.colore) << c.sel;
        EXPECT_EQ(e.pts[0], TPoint(4950, 2050)) << "radius 0.005 of the work-area width";
        EXPECT_EQ(e.pts[1], TPoint(5050, 1950));
    }
    canvas.Clear();
    cProfilo().DisegnaPunto(&dxf, s, 0, 1);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(DisegnoProfilo, ElevationDimensionsAtTheRightSide)
{
    const cProfilo p = Crea({{0, 40}, {50, 20}, {90, 0}});
    // With QuotaProfilo off, or on an empty profile, Quota draws nothing.
    OpzGOutput.QuotaProfilo = 0;
    p.Quota(&dxf, s, nullptr);
    EXPECT_TRUE(canvas.calls.empty());
    OpzGOutput.QuotaProfilo = 1;
    cProfilo().Quota(&dxf, s, nullptr);
    EXPECT_TRUE(canvas.calls.empty());

    p.Quota(&dxf, s, nullptr);
    // A tick is a horizontal line from x = 10000; long ones end at 10100, short ones at 10050, and
    // any other line is skipped.
    int lunghe = 0, corte = 0;
    for (const auto& c : canvas.Of("LineTo")) {
        if (c.pts[0].x != 10000 || c.pts[0].y != c.pts[1].y) continue;
        if (c.pts[1].x == 10100) ++lunghe;
        if (c.pts[1].x == 10050) ++corte;
    }
    // Heights 0 to 40 m are dimensioned up to 50: 6 long plus 20 short ticks, with six labels 10 m
    // apart.
    EXPECT_EQ(lunghe, 6);
    EXPECT_EQ(corte, 20);
    std::vector<std::string> etichette;
    for (const auto& c : canvas.Of("TextOut"))
        if (c.pts[0].x > 10000) etichette.push_back(c.text);
    EXPECT_EQ(etichette, (std::vector<std::string>{"0.00", "10.00", "20.00", "30.00", "40.00", "50.00"}));
    EXPECT_EQ(canvas.GetTextAlign(), TA_LEFT | TA_TOP) << "the alignment is put back";
}

TEST_F(DisegnoProfilo, MaterialLegendInOrderOfFirstUse)
{
    // Materials 2, 5, 2, 7 by segment give three legend blocks, for 2, 5 and 7.
    const cProfilo p = Crea({{0, 40}, {20, 30}, {40, 20}, {60, 10}, {100, 0}}, {2, 5, 2, 7});
    TFont etichette;
    etichette.Name = "Courier New";
    dxf.FontTesto = &etichette;
    const TFont prima = *canvas.Font;
    p.QuotaMateriali(&dxf, s);
    ASSERT_GE(canvas.Count("TextOut"), 1);
    EXPECT_EQ(canvas.Of("TextOut")[0].font.Name, "Courier New");
    EXPECT_EQ(canvas.Of("TextOut")[0].bkMode, TRANSPARENT);
    EXPECT_EQ(*canvas.Font, prima) << "the font is put back";
    EXPECT_EQ(canvas.GetBkMode(), OPAQUE) << "the background mode is put back";
    EXPECT_EQ(canvas.GetTextAlign(), TA_LEFT | TA_TOP) << "the alignment is put back";
    const auto rettangoli = canvas.Of("Rectangle");
    ASSERT_EQ(rettangoli.size(), 3u);
    const int ordine[3] = {2, 5, 7};
    const std::vector<std::string> testi = Testi();
    // da only moves forward, so the names must appear in this order, each followed by its Kt and
    // Kn lines.
    size_t da = 0;
    for (int k = 0; k < 3; ++k) {
        const cMateriale& m = Mat[static_cast<size_t>(ordine[k])];
        EXPECT_EQ(rettangoli[static_cast<size_t>(k)].brush.Color, m.Colore) << k;
        const auto it = std::find(testi.begin() + static_cast<long>(da), testi.end(), m.Nome);
        ASSERT_NE(it, testi.end()) << m.Nome;
        da = static_cast<size_t>(it - testi.begin());
        ASSERT_LT(da + 2, testi.size());
        EXPECT_EQ(testi[da + 1], FormatC("Kt=%.2f - %.2f", m.Kt.x, m.Kt.y));
        EXPECT_EQ(testi[da + 2], FormatC("Kn=%.2f - %.2f", m.Kn.x, m.Kn.y));
    }
    // Four lines per block, the blocks 5 text heights apart.
    EXPECT_EQ(rettangoli[1].pts[0].y - rettangoli[0].pts[0].y, -5 * 13);
}

// The profile drawing written as DXF: ezdxf reads it without audit errors, the material bands
// lie a quarter of a percent of the profile's extent below the line, the elevations are
// dimensioned with 26 ticks labelled every 5th, and the legend lists the materials in the
// order of first use.
TEST_F(DisegnoProfilo, ProfileDrawingInDxf)
{
    OpzGOutput.ColoraMateriali = 1;
    OpzGOutput.QuotaProfilo = 1;
    const cProfilo p = Crea({{0, 40}, {20, 30}, {40, 20}, {100, 0}}, {5, 2, 5});
    // ScriviFileDxf writes what the callback draws to a file; LettoreEzdxf's output starts with
    // the audit line, then one line per entity with its type and layer.
    const auto file = ScriviFileDxf([&](VS_Dxf& d) {
        p.Disegna(&d, s, 0, 0);
        p.Quota(&d, s, nullptr);
        p.QuotaMateriali(&d, s);
    });
    const std::string out = LettoreEzdxf(file.string());
    // rfind from position 0 matches only at the start, so the audit line must come first.
    ASSERT_EQ(out.rfind("AUDIT-ERRORS 0\n", 0), 0u) << out;

    std::istringstream righe(out);
    std::string r;
    std::vector<std::vector<double>> bande;
    int tacche = 0;
    std::vector<std::string> testi;
    while (std::getline(righe, r)) {
        std::istringstream campi(r);
        std::string tipo, layer;
        campi >> tipo >> layer;
        if (tipo == "POLYLINE") {
            std::string chiusa;
            int n = 0;
            campi >> chiusa >> n;
            // Bands are closed polylines of five vertices; other polylines are skipped.
            if (chiusa != "closed" || n != 5) continue;
            std::vector<double> v;
            std::string xy;
            while (campi >> xy) {
                v.push_back(std::stod(xy.substr(0, xy.find(','))));
                v.push_back(std::stod(xy.substr(xy.find(',') + 1)));
            }
            // The legend's swatches are closed too: a band starts on a profile point.
            const bool suProfilo = (v[0] == 0 && v[1] == 4000) || (v[0] == 2000 && v[1] == 3000) ||
                                   (v[0] == 4000 && v[1] == 2000);
            if (suProfilo) bande.push_back(v);
        } else if (tipo == "LINE") {
            double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0;
            campi >> x0 >> y0 >> z0 >> x1 >> y1;
            if (x0 == 10000.0 && y0 == y1 && x1 > x0) ++tacche;
        } else if (tipo == "TEXT") {
            std::string t;
            // The text lies between single quotes: the first getline drops everything up to the
            // opening quote, the second reads up to the closing one.
            campi >> std::ws;
            std::getline(campi, t, '\'');
            std::getline(campi, t, '\'');
            testi.push_back(t);
        }
    }
    // One band per segment: profile points i, i + 1, then the offset points i + 1, i.
    ASSERT_EQ(bande.size(), 3u) << out;
    // Worked: 0.25 / 100 of 100 m is 0.25 m, times s gives 25 units.
    const double d = 0.25 / 100.0 * 100.0 * s; // the profile spans 100 m in x, 40 m in y
    for (const auto& b : bande) {
        const cPointR a(b[0], b[1]), c(b[2], b[3]);
        // u ^ (q - a) is the signed distance of an offset point from the segment's line, so each
        // should be about -25, within 1.5 units.
        const cPointR u = (c - a) * (1.0 / (c - a).Norm());
        for (int k = 2; k < 4; ++k) {
            const cPointR q(b[2 * k], b[2 * k + 1]);
            EXPECT_NEAR(u ^ (q - a), -d, 1.5) << "offset to the right of the line, below it";
        }
    }
    EXPECT_EQ(tacche, 26) << out;
    const std::vector<std::string> quote = {"0.00", "10.00", "20.00", "30.00", "40.00", "50.00"};
    for (const std::string& q : quote)
        EXPECT_NE(std::find(testi.begin(), testi.end(), q), testi.end()) << q << "\n" << out;
    const auto nome5 = std::find(testi.begin(), testi.end(), Mat[5].Nome);
    const auto nome2 = std::find(testi.begin(), testi.end(), Mat[2].Nome);
    ASSERT_NE(nome5, testi.end()) << out;
    ASSERT_NE(nome2, testi.end()) << out;
    EXPECT_LT(nome5, nome2) << "the legend in the order of first use";
    EXPECT_EQ(std::count(testi.begin(), testi.end(), Mat[5].Nome), 1);
}
