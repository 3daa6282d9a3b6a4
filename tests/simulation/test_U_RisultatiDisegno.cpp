/*
 * Checks how the analysis results are drawn: the colour ramp of the maps, the 2D diagrams of
 * energy and velocity along the sections as bars or lines with their axes and key, and the element
 * maps of the 3D terrain with their legend. It also covers trajectories, the marks where blocks
 * stopped, and a DXF file read back by ezdxf. The fixture fills 26 sections with values linear in
 * the index and sets the scale maxima. Most tests call one drawing method with scale s and then
 * inspect the calls recorded on the canvas: points in units of s per metre, pens, brushes and
 * text. Map tests first call MappaTerreno, which builds the mesh and element results and runs
 * SetMassimi3D.
 */
#include "simulation/U_Risultati.h"

#include "drawing/U_Disegno.h"
#include "model/U_Posizione.h"
#include "tests/model/DisegnoTerrenoTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// The results of a small analysis and the surface they are drawn on. The 2D diagrams have 26
// abscissas 4 m apart over a work area 100 m wide and 50 m high.
class RisultatiDisegno : public DisegnoTerrenoTest {
protected:
    // Drawing units per metre: 40 m lands at 4000 and the right edge, 100 m, at 10000.
    const double s = 100.0;
    cRisultati ris;

    void SetUp() override
    {
        DisegnoTerrenoTest::SetUp();
        Est.Min = cPointR(0, 0);
        Est.Max = cPointR(100, 50);
        // With Stile 0 the diagrams are drawn as bars; the line tests switch to 1.
        OpzGOutput.Stile = 0;
        ris.NSezioni = 26;
        cRisSezione& r = ris.RisSez;
        // Sizes the section arrays for 26 sections before they are filled.
        r.Alloca(26);
        // At the last section, 25, this gives Ecmax 25, EcdMEL 50, Etmax 75, Vmax 12.5, VdMEL 15
        // and VdSEL 13.75.
        for (int i = 0; i < 26; ++i) {
            const size_t k = static_cast<size_t>(i);
            r.X[k] = 4.0 * i;
            r.Ecmax[k] = i;
            r.EcdMEL[k] = 2.0 * i;
            r.EcdSEL[k] = 1.5 * i;
            r.Etmax[k] = 3.0 * i;
            r.Vmax[k] = 0.5 * i;
            r.VdMEL[k] = 0.6 * i;
            r.VdSEL[k] = 0.55 * i;
        }
        // MaxEc and MaxEt equal the largest maxima and MaxV the largest MEL velocity; EcdMEL
        // reaches 50, twice MaxEc.
        r.MaxEc = 25.0;
        r.MaxEt = 75.0;
        r.MaxV = 15.0;
    }

    // A terrain of three elements with results on the last two and an outline for the legend.
    void MappaTerreno()
    {
        // Five vertices and three triangles, with elevations from 5 to 12.
        Mesh({{0, 0, 10}, {10, 0, 9}, {0, 10, 12}, {10, 10, 8}, {20, 0, 5}}, {{0, 1, 2}, {1, 3, 2}, {1, 4, 3}});
        Profilo3D.Contorno = cPoligono(cPointR(0, 0), cPointR(20, 10));
        // Element 0 keeps the default record, so no block crossed it.
        ris.RisEle.assign(3, cRisElemento());
        cRisElemento& a = ris.RisEle[1];
        a.NPassaggi = a.NMassi = 2;
        a.Ecmax = 5.0;
        a.Ecmed = 3.0;
        a.EcdMEL = 4.0;
        a.Etmax = 9.0;
        cRisElemento& b = ris.RisEle[2];
        b.NPassaggi = b.NMassi = 8;
        b.Ecmax = 10.0;
        b.Ecmed = 12.0;
        b.EcdMEL = 20.0;
        b.Etmax = 18.0;
        // Recomputes the element maxima that the maps scale by.
        ris.SetMassimi3D();
    }

    // Returns the fill colours of the first n polygons in draw order; the map elements are drawn
    // before the legend swatches.
    std::vector<TColor> Riempimenti(size_t n) const
    {
        std::vector<TColor> v;
        for (const auto& c : canvas.Of("Polygon"))
            if (v.size() < n) v.push_back(c.brush.Color);
        return v;
    }
};

} // namespace

TEST(ColoreMappa, RampFromBlueToRed)
{
    // Colours are 0x00BBGGRR, so 0xFF0000 is blue and 0x0000FF is red.
    const struct {
        double t;
        TColor colore;
    } casi[] = {
        {0.0, 0xFF0000},        // blue
        {0.125, 0xFF8000},      // half way to cyan: green 128
        {0.25, 0xFFFF00},       // cyan
        {0.5, 0x00FF00},        // green
        {0.75, 0x00FFFF},       // yellow
        {1.0, 0x0000FF},        // red
        {-0.5, 0xFF0000},       // below the scale: blue, not a wrapped channel
        {1.7, 0x0000FF},        // above it: red
        {std::nan(""), 0xFF0000},
    };
    // Values outside 0 to 1 are clamped, and NaN gives the start of the ramp.
    for (const auto& c : casi)
        EXPECT_EQ(GetColor(c.t), c.colore) << c.t;
}

// ---------------------------------------------------------------------------- 2D diagrams

TEST_F(RisultatiDisegno, DiagramCurvesBuiltOncePerQuantity)
{
    // Type 5 fills curve 0 with Vmax (12.5 at 100 m) and curve 1 with VdMEL (15), and copies MaxV
    // into MaxMax[0].
    ris.CostruisciDiagramma(5);
    EXPECT_EQ(ris.TipoDiagramma, 5);
    ASSERT_EQ(ris.Diagramma[0].count, 26);
    EXPECT_EQ(ris.Diagramma[0][25], cPointR(100, 12.5));
    EXPECT_EQ(ris.Diagramma[1][25], cPointR(100, 15));
    EXPECT_EQ(ris.MaxMax[0], ris.RisSez.MaxV);
    // The same quantity again rebuilds nothing.
    ris.RisSez.Vmax[25] = 99.0;
    // TipoDiagramma is still 5, so nothing is rebuilt and the changed Vmax does not show.
    ris.CostruisciDiagramma(5);
    EXPECT_EQ(ris.Diagramma[0][25].y, 12.5);
    // Total energy keeps the design curves of velocity.
    ris.CostruisciDiagramma(4);
    EXPECT_EQ(ris.Diagramma[0][25].y, 75.0);
    EXPECT_EQ(ris.Diagramma[1][25].y, 15.0);
    EXPECT_EQ(ris.Diagramma[2][25].y, 0.55 * 25);
    // Another view empties the maximum curve only.
    ris.CostruisciDiagramma(9);
    EXPECT_EQ(ris.Diagramma[0].count, 0);
    EXPECT_EQ(ris.Diagramma[1].count, 26);
}

TEST_F(RisultatiDisegno, BarsFillTheirGroupSideBySide)
{
    // Section 10 at x = 40 m, spacing F = 4 m: its group is 38..42 m, 3800..4200 here.
    const struct {
        int tipo, mx, mel, sel;
        std::vector<std::pair<int, int>> barre;
        std::vector<TBrushStyle> stili;
    } casi[] = {
        {2, 1, 1, 1, {{3800, 3933}, {3933, 4067}, {4067, 4200}}, {bsSolid, bsDiagCross, bsHorizontal}},
        {2, 0, 1, 1, {{3800, 4000}, {4000, 4200}}, {bsDiagCross, bsHorizontal}},
        {2, 0, 1, 0, {{3800, 4200}}, {bsDiagCross}},
        {2, 0, 0, 0, {}, {}},
        {4, 1, 1, 1, {{3800, 3933}}, {bsSolid}}, // no design bars: the left third
        {5, 1, 0, 1, {{3800, 4000}, {4000, 4200}}, {bsSolid, bsHorizontal}},
    };
    for (const auto& c : casi) {
        canvas.Clear();
        // Each shown bar takes an equal share of the 400-unit group: three bars give 133 each, two
        // give 200, and one fills the group, except for type 4, whose single bar keeps a third.
        ris.Disegna(&dxf, c.tipo, s, c.mx, c.mel, c.sel);
        // Bars take the colour of their quantity: energy for type 2, total energy for type 4, and
        // velocity otherwise.
        const TColor colore = c.tipo == 2 ? OpzGOutput.ColoreEnergia
                                          : (c.tipo == 4 ? OpzGOutput.ColoreEnergiaTotale : OpzGOutput.ColoreVelocita);
        const auto tutte = canvas.Of("Rectangle");
        std::vector<std::pair<int, int>> barre;
        std::vector<TBrushStyle> stili;
        for (const auto& r : tutte) {
            const int a = std::min(r.pts[0].x, r.pts[1].x), b = std::max(r.pts[0].x, r.pts[1].x);
            // Keeps only rectangles inside section 10's group, with 10 units of slack.
            if (a >= 3790 && b <= 4210) {
                barre.emplace_back(a, b);
                stili.push_back(r.brush.Style);
                EXPECT_EQ(r.pen.Color, clBlack);
                EXPECT_EQ(r.brush.Color, colore);
            }
        }
        ASSERT_EQ(barre.size(), c.barre.size()) << c.tipo << c.mx << c.mel << c.sel;
        for (size_t i = 0; i < barre.size(); ++i) {
            EXPECT_NEAR(barre[i].first, c.barre[i].first, 1) << c.tipo << c.mx << c.mel << c.sel << " bar " << i;
            EXPECT_NEAR(barre[i].second, c.barre[i].second, 1) << c.tipo << c.mx << c.mel << c.sel << " bar " << i;
        }
        // Styles by bar: solid for maxima, diagonal cross for MEL and horizontal for SEL.
        EXPECT_EQ(stili, c.stili);
    }
    // Heights: the largest value at 40 % of the work area (20 m). Kinetic energy 10 of 25 at
    // section 10: 8 m; the first section's group is half as wide.
    canvas.Clear();
    ris.Disegna(&dxf, 2, s, 1, 0, 0);
    const auto r = canvas.Of("Rectangle");
    // With only maxima shown there is one bar per section.
    ASSERT_EQ(r.size(), 26u);
    EXPECT_EQ(std::max(r[10].pts[0].y, r[10].pts[1].y), 800);
    EXPECT_EQ(std::max(r[25].pts[0].y, r[25].pts[1].y), 2000);
    // Section 0's group runs from -1 m to 1 m, so it reaches past the left edge of the work area.
    EXPECT_EQ(std::min(r[0].pts[0].x, r[0].pts[1].x), -100);
    EXPECT_EQ(std::max(r[0].pts[0].x, r[0].pts[1].x), 100);
}

TEST_F(RisultatiDisegno, NothingWithoutAValueScaleOrInGraphicMode)
{
    ris.RisSez.MaxEc = 0.0;
    // With MaxEc 0 no bars are drawn, and QuotaDiagrammi writes only the six abscissa labels.
    ris.Disegna(&dxf, 2, s, 1, 1, 1);
    ris.QuotaDiagrammi(&dxf, 2, s, nullptr);
    EXPECT_EQ(canvas.Count("Rectangle"), 0);
    EXPECT_EQ(canvas.Count("TextOut"), 6) << "the abscissas only, no value grid";
    canvas.Clear();
    ris.RisSez.MaxEc = 25.0;
    ris.TipoDiagramma = -1;
    // In ModoGrafico 1 with TipoDiagramma -1, the call draws no bars.
    ModoGrafico = 1;
    ris.Disegna(&dxf, 2, s, 1, 1, 1);
    EXPECT_EQ(canvas.Count("Rectangle"), 0);
}

TEST_F(RisultatiDisegno, LineCurvesAndTheSelVerification)
{
    OpzGOutput.Stile = 1;
    OpzAna.VerificaSEL = 0;
    // In line style each curve is one polyline; with VerificaSEL 0 the SEL curve is left out even
    // when it is asked for.
    ris.Disegna(&dxf, 2, s, 1, 1, 1);
    auto linee = canvas.Of("Polyline");
    ASSERT_EQ(linee.size(), 2u) << "no SEL curve without the SEL verification";
    EXPECT_EQ(linee[0].pen.Style, psSolid);
    EXPECT_EQ(linee[1].pen.Style, psDot);
    // The pen width is 5 % of the work-area diagonal: hypot(100, 50) x 0.05 = 5.59, rounded.
    EXPECT_EQ(linee[0].pen.Width, roundint(std::hypot(100.0, 50.0) * 0.05, 1.0));
    EXPECT_EQ(linee[0].pen.Color, OpzGOutput.ColoreEnergia);
    EXPECT_EQ(linee[0].pts.size(), 26u);
    // Ecmax 25 equals the scale and reaches 2000; EcdMEL 50 is twice that and reaches 4000.
    EXPECT_EQ(linee[0].pts[25], TPoint(10000, 2000));
    EXPECT_EQ(linee[1].pts[25], TPoint(10000, 4000));

    canvas.Clear();
    OpzAna.VerificaSEL = 1;
    ris.Disegna(&dxf, 2, s, 0, 0, 1);
    linee = canvas.Of("Polyline");
    ASSERT_EQ(linee.size(), 1u);
    // A lone SEL curve is dashed, while MEL is dotted and maxima are solid.
    EXPECT_EQ(linee[0].pen.Style, psDash);

    canvas.Clear();
    ris.Disegna(&dxf, 4, s, 1, 1, 1);
    EXPECT_EQ(canvas.Count("Polyline"), 1) << "total energy has no design curves";
}

TEST_F(RisultatiDisegno, AbscissasEveryFifthAndValueGrid)
{
    TFont font;
    // One short tick per section points down from y 0, 26 in all, and every fifth section gets a
    // label turned by -900.
    ris.QuotaDiagrammi(&dxf, 2, s, &font);
    int tacche = 0;
    for (const auto& c : canvas.Of("LineTo"))
        if (c.pts[0].x == c.pts[1].x && c.pts[0].y == 0 && c.pts[1].y < 0) ++tacche;
    EXPECT_EQ(tacche, 26);
    std::vector<std::string> ascisse, valori;
    for (const auto& c : canvas.Of("TextOut"))
        (c.font.Escapement == -900 ? ascisse : valori).push_back(c.text);
    EXPECT_EQ(ascisse, (std::vector<std::string>{"0.00", "20.00", "40.00", "60.00", "80.00", "100.00"}));
    // The grid from the scale (25 kJ) down to 0 in tenths, the lines at 40 % of the height
    // down to the base line.
    ASSERT_EQ(valori.size(), 11u);
    EXPECT_EQ(valori.front(), "25.00");
    EXPECT_EQ(valori[1], "22.50");
    EXPECT_EQ(valori.back(), "0.00");
    int griglia = 0;
    for (const auto& c : canvas.Of("LineTo"))
        if (c.pen.Color == 0xDCDCDC) {
            ++griglia;
            EXPECT_EQ(c.pen.Style, psDashDot);
            // Grid lines span the whole 100 m width, from 0 to 10000.
            EXPECT_EQ(c.pts[0].x, 0);
            EXPECT_EQ(c.pts[1].x, 10000);
        }
    EXPECT_EQ(griglia, 11);
    // The last line drawn is the base line at y 0.
    EXPECT_EQ(canvas.Of("LineTo").back().pts[0].y, 0);
    EXPECT_EQ(canvas.GetTextAlign(), TA_LEFT | TA_TOP) << "the text settings are put back";
    EXPECT_EQ(canvas.Font->Escapement, 0);

    canvas.Clear();
    OpzGOutput.QuotaDiagrammi = 0;
    // With QuotaDiagrammi off, the call makes no canvas call at all.
    ris.QuotaDiagrammi(&dxf, 2, s, nullptr);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(RisultatiDisegno, ValueGridOfAFlatWorkAreaEnds)
{
    // A work area of zero height yields a single grid line, and the loop still ends.
    Est.Max.y = 0.0;
    ris.QuotaDiagrammi(&dxf, 2, s, nullptr);
    int griglia = 0;
    for (const auto& c : canvas.Of("LineTo"))
        griglia += c.pen.Color == 0xDCDCDC;
    EXPECT_EQ(griglia, 1);
}

TEST_F(RisultatiDisegno, KeyOfTheCurvesShown)
{
    // "Di progetto MEL" is 15 x 6.5 = 97 wide, "M" 13 high; the corner is (10000, 5000).
    ris.QuotaCurve(&dxf, 2, s, 1, 0, 1);
    auto t = canvas.Of("TextOut");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "Massimi");
    // The text starts 97 + 13 left of the corner, and the first shown row sits 26 + 13 below it.
    EXPECT_EQ(t[0].pts[0], TPoint(10000 - 97 - 13, 5000 - 26 - 13));
    EXPECT_EQ(t[1].text, "Di progetto SEL");
    EXPECT_EQ(t[1].pts[0], TPoint(10000 - 97 - 13, 5000 - 52 - 13)) << "numbered among the rows shown";
    const auto r = canvas.Of("Rectangle");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].brush.Style, bsHorizontal);
    // The swatch starts 1.5 label widths plus 26 left of the corner and a quarter label width off
    // its row.
    EXPECT_EQ(r[1].pts[0], cPointR(10000 - 1.5 * 97 - 26, 5000 - 52 - 13 - 0.25 * 97).ToTPoint(1.0));

    canvas.Clear();
    OpzGOutput.Stile = 1;
    ris.QuotaCurve(&dxf, 2, s, 0, 1, 0);
    t = canvas.Of("TextOut");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Di progetto MEL");
    // In line style the lone MEL row puts its sample line at 5000 - 52 and its text 6.5 from it.
    EXPECT_EQ(t[0].pts[0], TPoint(10000 - 97 - 13, static_cast<int>(5000 - 52 + 6.5)));
    const auto l = canvas.Of("LineTo");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].pen.Style, psDot);
    EXPECT_EQ(l[0].pts[0].y, 5000 - 52);
}

// ---------------------------------------------------------------------------- element maps

TEST_F(RisultatiDisegno, MapOfKineticEnergyWithItsLegend)
{
    MappaTerreno();
    // Maxima: the largest of the element maxima (10) and design values (20).
    ris.DisegnaRisultatiInElementi(&dxf, s, 2, 0);
    EXPECT_EQ(Riempimenti(2), (std::vector<TColor>{GetColor(0.25), GetColor(0.5)}))
        << "the element without crossings is not drawn";
    // The vertex (10, 10) lands at (1000, 1000) with s 100.
    EXPECT_EQ(canvas.Of("Polygon")[0].pts[1], TPoint(1000, 1000));
    const auto t = Testi();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "Energia cinetica [kJ] - Massimi");
    EXPECT_EQ(t[1], "20.00");
    // Two element polygons plus five legend swatches.
    EXPECT_EQ(canvas.Count("Polygon"), 2 + 5);

    const struct {
        int tipo, statistica;
        std::vector<TColor> colori;
        const char* vmax;
    } casi[] = {
        {2, 1, {GetColor(0.25), GetColor(1.0)}, "12.00"},    // means over the largest mean
        {2, 3, {GetColor(0.2), GetColor(1.0)}, "20.00"},     // MEL over the same scale as the maxima
        {6, 2, {GetColor(0.25), GetColor(1.0)}, "8.00"},     // crossings, whatever the statistic
        {4, 0, {GetColor(0.5), GetColor(1.0)}, "18.00"},
        {4, 3, {0xF0F0F0, 0xF0F0F0}, "0.00"},                // total energy has no design values
    };
    // Means scale by the largest mean, 12; MEL uses the maxima scale of 20, so 4 gives 0.2; type 6
    // uses crossings 2 and 8; total energy scales by 18, and its MEL map is grey and labelled 0.
    for (const auto& c : casi) {
        canvas.Clear();
        ris.DisegnaRisultatiInElementi(&dxf, s, c.tipo, c.statistica);
        EXPECT_EQ(Riempimenti(2), c.colori) << c.tipo << " " << c.statistica;
        ASSERT_GE(Testi().size(), 2u);
        EXPECT_EQ(Testi()[1], c.vmax) << c.tipo << " " << c.statistica;
    }
}

TEST_F(RisultatiDisegno, MapWhoseLargestValueIsZero)
{
    MappaTerreno();
    for (cRisElemento& r : ris.RisEle) {
        r.Ecmax = r.Ecmed = r.EcdMEL = 0.0;
    }
    ris.SetMassimi3D();
    ris.DisegnaRisultatiInElementi(&dxf, s, 2, 0);
    // With a scale of 0, every element takes the start of the ramp and no label reads nan.
    EXPECT_EQ(Riempimenti(2), (std::vector<TColor>{GetColor(0.0), GetColor(0.0)}));
    for (const std::string& t : Testi())
        EXPECT_EQ(t.find("nan"), std::string::npos) << t;
    EXPECT_EQ(Testi()[1], "0.00");

    // No element results at all: the legend alone.
    canvas.Clear();
    ris.RisEle.clear();
    // Without element records, only the five legend swatches are drawn.
    ris.DisegnaRisultatiInElementi(&dxf, s, 5, 0);
    EXPECT_EQ(canvas.Count("Polygon"), 5);
}

TEST_F(RisultatiDisegno, ShadedAndCrossedElements)
{
    MappaTerreno();
    ris.DisegnaElementiSfumati(&dxf, s);
    const auto p = canvas.Of("Polygon");
    ASSERT_EQ(p.size(), 3u);
    // Limits 5 and 12: the mean height 31/3 gives 240 - 120 x (16/3) / 7.
    EXPECT_EQ(p[0].brush.Color, GetColor(148, 148, 148));
    int r0, g0, b0, r2, g2, b2;
    GetIntRGB(p[0].brush.Color, r0, g0, b0);
    GetIntRGB(p[2].brush.Color, r2, g2, b2);
    // Element 2 has vertices at 9, 5 and 8, lower than element 0's 10, 9 and 12.
    EXPECT_GT(r2, r0) << "the lower element is lighter";
    canvas.Clear();
    // Only the two elements with crossings are drawn.
    ris.DisegnaElementiAttivi(&dxf, s);
    EXPECT_EQ(canvas.Count("Polygon"), 2);
    canvas.Clear();
    ris.MaxNPassaggi = 0;
    // With MaxNPassaggi 0, no element is drawn.
    ris.DisegnaElementiAttivi(&dxf, s);
    EXPECT_EQ(canvas.Count("Polygon"), 0);
}

// ---------------------------------------------------------------------------- trajectories

TEST_F(RisultatiDisegno, RunOutMarkOfTwoDimensionalTrajectories)
{
    // A straight slope falling 0.4 m per metre from 40 m.
    Profilo = Crea({{0, 40}, {100, 0}});
    for (double xmax : {60.0, 30.0}) {
        cTraiettoria t;
        cParabola p;
        p.P0 = cPointR(0, 40);
        p.P1 = cPointR(xmax, 40 - 0.4 * xmax);
        t.AddParabola(p);
        t.Xmax = xmax;
        ris.AddTraiettoria(std::move(t));
    }
    ris.DistMax = 60.0;
    const TPen pen = *canvas.Pen;
    // Index -1 draws every trajectory and marks the run-out DistMax once.
    ris.DisegnaTraiettorie(0, &dxf, s, -1, 0);
    EXPECT_EQ(canvas.Count("Polyline"), 2);
    auto l = canvas.Of("LineTo");
    ASSERT_EQ(l.size(), 1u);
    // At the run-out 60 m the profile is at 16 m; the mark rises 5 % of the 50 m height.
    EXPECT_EQ(l[0].pts[0], TPoint(6000, 1600));
    EXPECT_EQ(l[0].pts[1], TPoint(6000, 1850));
    EXPECT_EQ(l[0].pen.Color, 0x966400);
    auto t = canvas.Of("TextOut");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Xmax = 60.00 m");
    EXPECT_EQ(t[0].font.Escapement, -900);
    // The label starts 6 units right of the mark and 26 above its top.
    EXPECT_EQ(t[0].pts[0], TPoint(6006, 1850 + 26));
    // The pen and the font escapement are put back afterwards.
    EXPECT_EQ(*canvas.Pen, pen);
    EXPECT_EQ(canvas.Font->Escapement, 0);

    canvas.Clear();
    // Index 1 draws only the second trajectory, and its label gives that trajectory's own run-out
    // of 30 m.
    ris.DisegnaTraiettorie(0, &dxf, s, 1, 0);
    EXPECT_EQ(canvas.Count("Polyline"), 1);
    EXPECT_EQ(Testi(), std::vector<std::string>{"Xmax = 30.00 m"});

    canvas.Clear();
    ris.DisegnaTraiettorie(0, &dxf, s, 2, 0);
    ris.DisegnaTraiettorie(0, &dxf, s, -2, 0);
    EXPECT_TRUE(canvas.calls.empty()) << "no such trajectory";
}

TEST_F(RisultatiDisegno, ThreeDimensionalTrajectoriesInPlanOrUnrolled)
{
    for (int k = 0; k < 2; ++k) {
        cTraiettoria t;
        cParabola3D p;
        p.P0 = cPoint3D(k, 0, 10);
        p.P1 = cPoint3D(k + 5, 2, 8);
        p.t1 = 1.0;
        p.TipoMoto = 1;
        t.AddParabola(p);
        t.ToParabole2D();
        ris.AddTraiettoria(std::move(t));
    }
    ris.DisegnaTraiettorie(1, &dxf, s, -1, 1);
    EXPECT_EQ(canvas.Count("LineTo"), 2) << "every trajectory in plan, the last argument ignored";
    EXPECT_EQ(canvas.Of("LineTo")[1].pen.Color, clLime);
    canvas.Clear();
    ris.DisegnaTraiettorie(1, &dxf, s, 1, 0);
    ASSERT_EQ(canvas.Count("LineTo"), 1);
    // Index 1 is the arc starting at x 1, which lands at (100, 0).
    EXPECT_EQ(canvas.Of("LineTo")[0].pts[0], TPoint(100, 0));
    canvas.Clear();
    ris.DisegnaTraiettorie(1, &dxf, s, 1, 1);
    ASSERT_EQ(canvas.Count("Polyline"), 1);
    EXPECT_EQ(canvas.Of("Polyline")[0].pts[0], TPoint(0, 1000)) << "unrolled: distance against elevation";
}

TEST_F(RisultatiDisegno, ArrivalMarksInTheColourOfTheirPosition)
{
    cPosizione a;
    a.Colore = 0x00AA00;
    a.Masso.Diametro = 1.5;
    // Only position 0 exists, with a 1.5 m block.
    gPosMassi.Pos = {a};
    const auto traiettoria = [](int posizione, cPoint3D fine) {
        cTraiettoria t;
        cParabola3D p;
        p.P1 = fine;
        t.AddParabola(p);
        t.Posizione = posizione;
        return t;
    };
    ris.AddTraiettoria(traiettoria(0, cPoint3D(5, 6, 7)));
    ris.AddTraiettoria(cTraiettoria()); // no arcs: no mark
    ris.AddTraiettoria(traiettoria(3, cPoint3D(1, 1, 0))); // its position no longer exists
    cTraiettoria piana;
    cParabola q;
    q.P1 = cPointR(20, 3);
    piana.AddParabola(q);
    ris.AddTraiettoria(std::move(piana));
    const TBrush brush = *canvas.Brush;
    ris.DisegnaPosizioneArrivoMassi(&dxf, s);
    const auto e = canvas.Of("Ellipse");
    ASSERT_EQ(e.size(), 3u);
    // The box reaches one block diameter on each side of the end point.
    EXPECT_EQ(e[0].pts[0], TPoint(350, 450));
    EXPECT_EQ(e[0].pts[1], TPoint(650, 750));
    EXPECT_EQ(e[0].brush.Color, 0x00AA00);
    EXPECT_EQ(e[0].pen.Color, clGray);
    // Position 3 does not exist, so the mark takes the default colour and a box one unit on each
    // side of (1, 1).
    EXPECT_EQ(e[1].brush.Color, cPosizione().Colore);
    EXPECT_EQ(e[1].pts[0], TPoint(0, 0));
    // 1.5 m on each side of (20, 3) gives the corner (18.5, 1.5).
    EXPECT_EQ(e[2].pts[0], TPoint(1850, 150)) << "a 2D trajectory ends at its last 2D point";
    // The brush is put back afterwards.
    EXPECT_EQ(*canvas.Brush, brush);

    canvas.Clear();
    // With no trajectories there are no canvas calls.
    cRisultati().DisegnaPosizioneArrivoMassi(&dxf, s);
    EXPECT_TRUE(canvas.calls.empty());
}

// ---------------------------------------------------------------------------- DXF

TEST_F(RisultatiDisegno, ResultDrawingIsReadByEzdxf)
{
    MappaTerreno();
    Profilo = Crea({{0, 40}, {100, 0}});
    cTraiettoria t;
    cParabola p;
    p.P0 = cPointR(0, 40);
    p.P1 = cPointR(30, 35);
    p.a0 = 40;
    p.a1 = 0.1;
    p.a2 = -0.01;
    t.AddParabola(p);
    t.Xmax = 30;
    ris.AddTraiettoria(std::move(t));
    ris.DistMax = 30;
    // Writes the diagram axes, bars, key, trajectories and a map at scale 10 into one DXF file.
    const auto file = ScriviFileDxf([&](VS_Dxf& d) {
        ris.QuotaDiagrammi(&d, 2, s, nullptr);
        ris.Disegna(&d, 2, s, 1, 1, 1);
        ris.QuotaCurve(&d, 2, s, 1, 1, 1);
        ris.DisegnaTraiettorie(0, &d, s, -1, 0);
        ris.DisegnaRisultatiInElementi(&d, 10.0, 2, 0);
    });
    const std::string out = LettoreEzdxf(file.string());
    // ezdxf's output starts with the audit error count, which must be 0.
    ASSERT_EQ(out.rfind("AUDIT-ERRORS 0\n", 0), 0u) << out;
    std::istringstream righe(out);
    std::string r;
    int tacche = 0, barre = 0, archi = 0;
    while (std::getline(righe, r)) {
        std::istringstream c(r);
        std::string tipo, layer;
        c >> tipo >> layer;
        if (tipo == "LINE") {
            double x0, y0, z0, x1, y1;
            c >> x0 >> y0 >> z0 >> x1 >> y1;
            // Ticks are vertical lines running down from y 0.
            tacche += x0 == x1 && y0 == 0.0 && y1 < 0.0;
        } else if (tipo == "POLYLINE") {
            std::string chiusa;
            int n = 0;
            c >> chiusa >> n;
            // Closed five-point polylines are rectangles, and open 21-point polylines are arcs.
            barre += chiusa == "closed" && n == 5;
            archi += chiusa == "open" && n == 21;
        }
    }
    EXPECT_EQ(tacche, 26) << out;
    EXPECT_EQ(barre, 3 * 26 + 3 + 5) << "bars, key samples, legend swatches\n" << out;
    EXPECT_EQ(archi, 1) << out;
}
