/*
 * Tests how sampling sections are drawn: each tract of a section's line becomes a band, filled by
 * the colour of its value over the map's largest value, and the section's own largest value is
 * written as a label at the end of the last side. Outlines are drawn in teal, or in red once the
 * section is selected. A list scales all its sections by its own largest value. The fixture sets
 * the band width and puts the global options back after each test, and a final test checks that
 * the drawing forms a DXF file that ezdxf reads without audit errors.
 */
#include "simulation/U_SezCampionatura.h"

#include "model/U_Opzioni.h"
#include "simulation/U_RisSezCampionatura.h"
#include "simulation/U_Risultati.h"
#include "tests/model/DisegnoTerrenoTest.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

constexpr TColor kTeal = 0x808000;

// Sampling sections drawn at scale 10 with bands 2 m to each side of their line.
class SezCampionaturaDisegno : public DisegnoTerrenoTest {
protected:
    const double s = 10.0;
    cOpzCampionatura opzCamp_;

    void SetUp() override
    {
        DisegnoTerrenoTest::SetUp();
        // OpzCamp is global: it is saved here and restored in TearDown so other tests do not see
        // the wider bands. A Distanza of 4 gives 2 m to each side of the line, which is 20 units
        // at scale 10.
        opzCamp_ = OpzCamp;
        OpzCamp.Distanza = 4.0;
    }
    void TearDown() override
    {
        OpzCamp = opzCamp_;
        DisegnoTerrenoTest::TearDown();
    }

    // Two tracts along the x axis: the first crossed by two blocks, the second by none.
    static cSezCampionatura Sezione(double ecmax = 50.0)
    {
        cSezCampionatura sez(Linea({{0, 0}, {10, 0}, {20, 0}}));
        // For a line of three points there are two tracts and a whole-section record at index 2.
        // Tract 1 stays empty (Nm 0), and the whole-section record gets tract 0's values.
        sez.Valori.assign(3, cValSezCamp());
        cValSezCamp& t = sez[0];
        t.Nm = 2;
        t.Ecmax = ecmax;
        t.Vmax = 10.0;
        t.Hmax = 1.234;
        sez[2] = t;
        return sez;
    }
};

} // namespace

TEST_F(SezCampionaturaDisegno, TractsFilledByTheirValueAndTheLargestWritten)
{
    const cSezCampionatura sez = Sezione();
    const TPen pen = *canvas.Pen;
    const TBrush brush = *canvas.Brush;
    // Quantity 2 is labelled with Ecmax. With a map maximum of 100, tract 0's value of 50 gives
    // the colour GetColor(0.5).
    sez.Disegna(&dxf, s, 2, 100.0, 0);
    const auto linee = canvas.Of("Polyline");
    ASSERT_EQ(linee.size(), 1u);
    EXPECT_EQ(linee[0].pen.Color, 14474460) << "the line in light grey";
    const auto bande = canvas.Of("Polygon");
    ASSERT_EQ(bande.size(), 2u);
    // The band of tract 0 runs from x 0 to 10 m, which is 0 to 100 units, and from -2 m to 2 m
    // across the line, which is -20 to 20 units.
    EXPECT_EQ(bande[0].pts, (std::vector<TPoint>{{0, -20}, {100, -20}, {100, 20}, {0, 20}}));
    EXPECT_EQ(bande[0].brush.Color, GetColor(0.5));
    EXPECT_EQ(bande[0].brush.Style, bsSolid);
    EXPECT_EQ(bande[0].pen.Style, psClear) << "no outline";
    EXPECT_EQ(bande[1].brush.Style, bsClear) << "a tract without blocks is left unfilled";
    const auto t = canvas.Of("TextOut");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "50");
    // The label sits at the end of the last side, x = 20 m, which is 200 units.
    EXPECT_EQ(t[0].pts[0], TPoint(200, 0));
    EXPECT_EQ(t[0].bkMode, TRANSPARENT);
    // Drawing leaves the canvas pen, brush and text alignment as it found them.
    EXPECT_EQ(*canvas.Pen, pen);
    EXPECT_EQ(*canvas.Brush, brush);
    EXPECT_EQ(canvas.GetTextAlign(), TA_LEFT | TA_TOP);
}

TEST_F(SezCampionaturaDisegno, LabelByQuantity)
{
    // Each case pairs a quantity with the labels expected from Sezione's records: Hmax 1.234, Vmax
    // 10 and Nm 2.
    const struct {
        int q;
        double vmax;
        std::vector<std::string> testi;
    } casi[] = {
        {3, 2.0, {"1.23"}},   // heights in the user's length unit
        {5, 20.0, {"10.00"}}, // velocities with two decimals
        {6, 2.0, {"2"}},      // blocks
        {9, 1.0, {}},         // another quantity: no label
    };
    const cSezCampionatura sez = Sezione();
    for (const auto& c : casi) {
        canvas.Clear();
        sez.Disegna(&dxf, s, c.q, c.vmax, 0);
        EXPECT_EQ(Testi(), c.testi) << c.q;
    }
    // The label turns with the last side.
    cSezCampionatura obliqua(Linea({{0, 0}, {10, 10}}));
    obliqua.Valori.assign(2, cValSezCamp());
    obliqua[0].Nm = 1;
    obliqua[0].Ecmax = 3.0;
    canvas.Clear();
    obliqua.Disegna(&dxf, s, 2, 3.0, 0);
    ASSERT_EQ(canvas.Count("TextOut"), 1);
    // The last side rises at 45 degrees. The font escapement is in tenths of a degree, and it is
    // negative here because it follows the side as drawn on screen.
    EXPECT_EQ(canvas.Of("TextOut")[0].font.Escapement, -450);
    EXPECT_EQ(canvas.Of("TextOut")[0].text, "3");
}

TEST_F(SezCampionaturaDisegno, SectionWithoutRecordsShowsItsLine)
{
    cSezCampionatura sez(Linea({{0, 0}, {10, 0}}));
    sez.Disegna(&dxf, s, 2, 1.0, 0);
    EXPECT_EQ(canvas.Count("Polyline"), 1);
    EXPECT_EQ(canvas.Count("Polygon"), 0);
    EXPECT_EQ(canvas.Count("TextOut"), 0);
    // A line of a single point with records: the line, no band, no label.
    canvas.Clear();
    // A single point has no side, so no band can be built and no label is placed.
    cSezCampionatura punto(Linea({{5, 5}}));
    punto.Valori.assign(1, cValSezCamp());
    punto[0].Nm = 1;
    punto[0].Ecmax = 3.0;
    punto.Disegna(&dxf, s, 2, 3.0, 0);
    EXPECT_EQ(canvas.Count("Polygon"), 0);
    EXPECT_EQ(canvas.Count("TextOut"), 0);
    canvas.Clear();
    // A default section has no line at all, so neither the fill nor the outline draws anything.
    cSezCampionatura().Disegna(&dxf, s, 2, 1.0, 0);
    cSezCampionatura().DisegnaContorno(&dxf, s, nullptr);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(SezCampionaturaDisegno, OutlinesOfTheTracts)
{
    cSezCampionatura sez = Sezione();
    sez.DisegnaContorno(&dxf, s, nullptr);
    auto q = canvas.Of("Polygon");
    ASSERT_EQ(q.size(), 2u);
    for (const auto& c : q) {
        EXPECT_EQ(c.pen.Color, kTeal);
        EXPECT_EQ(c.brush.Style, bsClear);
    }
    // The second tract's outline starts where its side starts, at x = 10 m.
    EXPECT_EQ(q[1].pts[0], TPoint(100, -20));
    canvas.Clear();
    sez.Selezionata = 1;
    sez.DisegnaContorno(&dxf, s, nullptr);
    EXPECT_EQ(canvas.Of("Polygon")[0].pen.Color, clRed);

    canvas.Clear();
    const TColor blu = clBlue;
    // When a colour is passed, the outline uses it. With nullptr, the section is still selected,
    // so the outline is red. Index 2 is past the two tracts and draws nothing.
    sez.DisegnaTratto(&dxf, s, 1, const_cast<TColor*>(&blu));
    sez.DisegnaTratto(&dxf, s, 0, nullptr);
    sez.DisegnaTratto(&dxf, s, 2, nullptr); // no such tract
    q = canvas.Of("Polygon");
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].pen.Color, clBlue);
    EXPECT_EQ(q[1].pen.Color, clRed);
}

TEST_F(SezCampionaturaDisegno, ListScaledByItsLargestValue)
{
    cRisSezCampionatura lista;
    lista.Add(Sezione(50.0));
    cSezCampionatura b = Sezione(100.0);
    b.Linea = Linea({{0, 30}, {10, 30}, {20, 30}});
    lista.Add(b);
    lista.DisegnaSezioni(&dxf, s, 2, 0);
    const auto p = canvas.Of("Polygon");
    ASSERT_EQ(p.size(), 4u);
    // The list's largest Ecmax is 100, taken from the second section.
    EXPECT_EQ(p[0].brush.Color, GetColor(0.5)) << "50 of the list's 100";
    EXPECT_EQ(p[2].brush.Color, GetColor(1.0));
    EXPECT_EQ(Testi(), (std::vector<std::string>{"50", "100"}));

    // A map of a quantity no block reached is scaled by 1 and leaves the tracts unfilled.
    canvas.Clear();
    lista.DisegnaSezioni(&dxf, s, 4, 0);
    for (const auto& c : canvas.Of("Polygon"))
        EXPECT_EQ(c.brush.Style, bsClear);
    EXPECT_EQ(Testi(), (std::vector<std::string>{"0", "0"}));

    canvas.Clear();
    // The second section lies on y = 30, so its band's lower edge is at 28 m, which is 280 units.
    // Index 2 is past the two sections.
    lista.DisegnaSezioneSel(&dxf, s, 1);
    ASSERT_EQ(canvas.Count("Polygon"), 2);
    EXPECT_EQ(canvas.Of("Polygon")[0].pen.Color, kTeal);
    EXPECT_EQ(canvas.Of("Polygon")[0].pts[0], TPoint(0, 280));
    canvas.Clear();
    lista.DisegnaSezioneSel(&dxf, s, 2);
    cRisSezCampionatura().DisegnaSezioni(&dxf, s, 2, 0);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(SezCampionaturaDisegno, SectionsAreReadByEzdxf)
{
    cRisSezCampionatura lista;
    lista.Add(Sezione());
    const auto file = ScriviFileDxf([&](VS_Dxf& d) {
        lista.DisegnaSezioni(&d, s, 2, 0);
        lista[0].DisegnaContorno(&d, s, nullptr);
    });
    const std::string out = LettoreEzdxf(file.string());
    // rfind at position 0 checks that the reader's output begins with the audit line.
    ASSERT_EQ(out.rfind("AUDIT-ERRORS 0\n", 0), 0u) << out;
    EXPECT_NE(out.find("POLYLINE PRINCIPALE closed 5 0.00,-20.00 100.00,-20.00 100.00,20.00 0.00,20.00 0.00,-20.00"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("TEXT TESTO '50'"), std::string::npos) << out;
}
