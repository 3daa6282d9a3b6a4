/*
 * Checks what Profilo3D draws through a VS_Dxf wrapper onto the recording canvas of
 * DisegnoTerrenoTest: which primitives it issues, in what order, with which colours and at which
 * device points. At scale s = 100 a model point (x, y) lands at (100x, 100y), so expected
 * coordinates follow from the model data by multiplication. Several tests also check that the
 * drawing calls put the canvas pen and brush back. Legend tests derive swatch sizes and anchors
 * from the outline and the 12-high font, and the last test writes a real DXF file and reads it
 * back with ezdxf to count its entities.
 */
#include "model/U_Profilo3D.h"

#include "DisegnoTerrenoTest.h"
#include "model/U_Normativa.h"
#include "model/U_Posizione.h"
#include "platform/U_Testo.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

class Profilo3DDisegno : public DisegnoTerrenoTest {
protected:
    // Device units per metre in most tests: model (10, 5) draws at (1000, 500).
    const double s = 100.0;
    TFont font12;

    void SetUp() override
    {
        DisegnoTerrenoTest::SetUp();
        font12.Height = -12; // "MM" is 12 high on the recording canvas
        // The text sizes in the labels and legends below derive from this 12 height.
        dxf.FontTesto = &font12;
    }

    // A terrain outline 200 m wide and 300 m deep.
    static void Contorno300() { Profilo3D.Contorno = cPoligono(cPointR(0, 0), cPointR(200, 300)); }

    // The swatches of a legend: their lower-left corners and fill colours.
    std::vector<std::pair<TPoint, TColor>> Caselle() const
    {
        std::vector<std::pair<TPoint, TColor>> v;
        // One entry per polygon in drawing order, so comparisons also check the order of the
        // swatches.
        for (const auto& c : canvas.Of("Polygon"))
            v.emplace_back(c.pts[0], c.brush.Color);
        return v;
    }
};

} // namespace

// ---------------------------------------------------------------------------- plan drawing

TEST_F(Profilo3DDisegno, SpotHeightsHighlightedExactlyWhenListed)
{
    Est.Min = cPointR(0, 0);
    Est.Max = cPointR(400, 200);
    for (int i = 0; i < 4; ++i)
        Profilo3D.Punti.Add(cPoint3D(10.0 * i, 5.0, 100.0));
    // Points 1 and 3 are listed, so they alone are drawn red; the rest use 0xFF8000 for pen and
    // brush alike.
    const Lista<int> sel = Indici({1, 3});
    Profilo3D.DisegnaPunti(&dxf, s, &sel, 0);
    const auto e = canvas.Of("Ellipse");
    ASSERT_EQ(e.size(), 4u);
    const TColor attesi[4] = {0xFF8000, clRed, 0xFF8000, clRed};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e[static_cast<size_t>(i)].brush.Color, attesi[i]) << i;
        EXPECT_EQ(e[static_cast<size_t>(i)].pen.Color, attesi[i]) << i;
    }
    // Radius 1 m: 0.005 x 0.5 of the 400 m work area.
    EXPECT_EQ(e[1].pts[0], TPoint(900, 600));
    // Point 1 at (10, 5) is centred on (1000, 500), so the box reaches 100 units, 1 m at scale
    // 100, each way.
    EXPECT_EQ(e[1].pts[1], TPoint(1100, 400));

    canvas.Clear();
    // Without a list nothing is highlighted.
    Profilo3D.DisegnaPunti(&dxf, s, nullptr, 0);
    for (const auto& c : canvas.Of("Ellipse"))
        EXPECT_EQ(c.brush.Color, 0xFF8000);

    canvas.Clear();
    Profilo3D.DisegnaPuntiSel(&dxf, s, Indici({2, 9, -1}));
    ASSERT_EQ(canvas.Count("Ellipse"), 1) << "indices outside the list are passed over";
    EXPECT_EQ(canvas.Of("Ellipse")[0].brush.Color, clRed);

    canvas.Clear();
    Profilo3D.Punti.Delete();
    // An empty point list issues no canvas call, even with a selection list.
    Profilo3D.DisegnaPunti(&dxf, s, &sel, 0);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(Profilo3DDisegno, ContourAndConstraintLines)
{
    cCurvaLivello c(Linea({{0, 0}, {10, 0}}), 100.0);
    c.CurvaEla = Linea({{0, 1}, {10, 1}});
    Profilo3D.AddCurvaLivello(c);
    c.Selezionata = 1;
    c.z = 110.0;
    Profilo3D.AddCurvaLivello(c);
    Profilo3D.CurveGenerate.Add(cCurvaLivello(Linea({{0, 5}, {10, 5}}), 120.0));
    // A copy of the pen to check that the drawing calls restore it.
    const TPen pen = *canvas.Pen;

    // With flag 1 the entered lines are drawn: black input and the elaborated colour for the
    // unselected line, red for both polylines of the selected one.
    Profilo3D.DisegnaCurveLivello(&dxf, s, 1);
    auto linee = canvas.Of("Polyline");
    ASSERT_EQ(linee.size(), 4u) << "input and elaborated polyline of each entered line";
    EXPECT_EQ(linee[0].pen.Color, clBlack);
    EXPECT_EQ(linee[1].pen.Color, kColoreCurvaEla);
    EXPECT_EQ(linee[2].pen.Color, clRed);
    EXPECT_EQ(linee[3].pen.Color, clRed);

    canvas.Clear();
    // With flag 0 only the generated line is drawn; its first point (0, 5) lands at (0, 500).
    Profilo3D.DisegnaCurveLivello(&dxf, s, 0);
    linee = canvas.Of("Polyline");
    ASSERT_EQ(linee.size(), 2u) << "the generated line, both polylines";
    EXPECT_EQ(linee[0].pts[0], TPoint(0, 500));

    canvas.Clear();
    // Only the elaborated polylines, with pen width 1; the first comes from CurvaEla starting at
    // (0, 1), hence (0, 100).
    Profilo3D.DisegnaCurveLivelloEla(&dxf, s);
    linee = canvas.Of("Polyline");
    ASSERT_EQ(linee.size(), 2u);
    EXPECT_EQ(linee[0].pen.Color, kColoreCurvaEla);
    EXPECT_EQ(linee[0].pen.Width, 1);
    EXPECT_EQ(linee[0].pts[0], TPoint(0, 100));
    EXPECT_EQ(linee[1].pen.Color, clRed);
    EXPECT_EQ(*canvas.Pen, pen);

    canvas.Clear();
    Profilo3D.AddLineaVincolo(Linea({{0, 0}, {5, 5}}));
    Profilo3D.AddLineaVincolo(Linea({{0, 1}, {5, 6}}));
    Profilo3D.LineeVincolo[1].Selected(1);
    // Constraint lines are blue, or red when selected.
    Profilo3D.DisegnaLineeVincolo(&dxf, s);
    linee = canvas.Of("Polyline");
    ASSERT_EQ(linee.size(), 2u);
    EXPECT_EQ(linee[0].pen.Color, clBlue);
    EXPECT_EQ(linee[1].pen.Color, clRed);
    EXPECT_EQ(*canvas.Pen, pen) << "the pen is put back";
}

TEST_F(Profilo3DDisegno, FacesElementsAndBarriersEachDrawThemselves)
{
    Profilo3D.Facce.Add(Faccia({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    Profilo3D.Facce.Add(Faccia({1, 0, 0}, {1, 1, 0}, {0, 1, 0}));
    Profilo3D.Facce[1].Selezionata = 1;
    const TBrush brush = *canvas.Brush;
    // Unselected faces fill silver and selected ones red; the brush is then put back.
    Profilo3D.DisegnaFacce3D(&dxf, s, 1);
    auto p = canvas.Of("Polygon");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].brush.Color, clSilver);
    EXPECT_EQ(p[1].brush.Color, clRed);
    EXPECT_EQ(*canvas.Brush, brush);

    canvas.Clear();
    Mesh({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {4, 4, 1}}, {{0, 1, 2}, {1, 3, 2}});
    Profilo3D.Elementi[1].Selezionato = 1;
    const TColor tabella[2] = {clYellow, clLime};
    Profilo3D.DisegnaElementi(&dxf, s, tabella, 0);
    p = canvas.Of("Polygon");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].brush.Color, clSilver) << "the colour table is not used";
    EXPECT_EQ(p[1].brush.Color, clRed);

    canvas.Clear();
    Profilo3D.AddBarriera(Linea({{0, 0}, {10, 0}}));
    Profilo3D.AddBarriera(Linea({{0, 5}, {10, 5}}));
    // Each barrier draws as one polygon.
    Profilo3D.DisegnaBarriere(&dxf, s, 0);
    EXPECT_EQ(canvas.Count("Polygon"), 2);
    canvas.Clear();
    // QuotaBarriere writes two texts per barrier, the first of each numbered from 1 and followed
    // by Barriera.
    Profilo3D.QuotaBarriere(&dxf, s);
    const auto t = Testi();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "1) Barriera");
    EXPECT_EQ(t[2], "2) Barriera");
}

TEST_F(Profilo3DDisegno, ElementLimits)
{
    cPoint3D lo(7, 7, 7), hi(8, 8, 8);
    // With no elements, Limiti leaves its inputs as they were.
    Profilo3D.Limiti(lo, hi);
    EXPECT_EQ(lo, cPoint3D(7, 7, 7)) << "without elements the limits stay";
    EXPECT_EQ(hi, cPoint3D(8, 8, 8));
    Mesh({{0, 0, 5}, {4, 0, 2}, {0, 4, 9}, {6, 6, 1}, {9, 9, -3}}, {{0, 1, 2}, {1, 3, 2}});
    // Only nodes used by an element count: nodes 0-3 give x and y from 0 to 6 and z from 1 to 9,
    // while node 4 at z -3 is ignored.
    Profilo3D.Limiti(lo, hi);
    EXPECT_EQ(lo, cPoint3D(0, 0, 1)) << "node 4 belongs to no element";
    EXPECT_EQ(hi, cPoint3D(6, 6, 9));
}

// ---------------------------------------------------------------------------- numbering

TEST_F(Profilo3DDisegno, NumbersOfTheInputObjects)
{
    // Spot heights are numbered from 1: (10, 20) gives (1000, 2000) and (-3, 4) gives (-300, 400),
    // each label then set 25 right and 6 up.
    Profilo3D.Punti.Add(cPoint3D(10, 20, 100));
    Profilo3D.Punti.Add(cPoint3D(-3, 4, 101));
    // Entered left to right and right to left: the label ends at the left end.
    Profilo3D.AddCurvaLivello(Linea({{10, 30}, {50, 30}}), 100.0);
    Profilo3D.AddCurvaLivello(Linea({{50, 10}, {10, 10}}), 102.4);
    Profilo3D.AddLineaVincolo(Linea({{40, 0}, {20, 2}}));
    TFont normale; // "M" 13 high: labels half of 13 (6) above the point
    dxf.FontTesto = &normale;
    // The expected label points below assume this left-bottom alignment on entry.
    canvas.SetTextAlign(TA_LEFT | TA_BOTTOM);

    // Each numbering call appends its labels in list order: spot heights, then contour lines, then
    // the constraint line.
    Profilo3D.NumeraPianoQuotato(&dxf, s);
    Profilo3D.NumeraCurveLivello(&dxf, s);
    Profilo3D.NumeraLineeVincolo(&dxf, s);
    const auto t = canvas.Of("TextOut");
    ASSERT_EQ(t.size(), 5u);
    const struct {
        const char* testo;
        TPoint p;
    } attesi[] = {
        {"1", {1025, 2006}},
        {"2", {-275, 406}},
        {"1) 100 m", {1000 - 52, 3006}},  // 8 characters of 6.5
        {"2) 102 m", {1000 - 52, 1006}},  // the last point of a line drawn right to left
        {"1", {2000 - 6, 206}},           // "1" is 6 wide
    };
    for (size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].text, attesi[i].testo) << i;
        EXPECT_EQ(t[i].pts[0], attesi[i].p) << i;
    }

    canvas.Clear();
    Profilo3D.Delete();
    // After Delete every numbering call, elements included, draws nothing.
    Profilo3D.NumeraPianoQuotato(&dxf, s);
    Profilo3D.NumeraCurveLivello(&dxf, s);
    Profilo3D.NumeraLineeVincolo(&dxf, s);
    Profilo3D.NumeraElementi(&dxf, s, nullptr);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(Profilo3DDisegno, ElementNumbersFromOne)
{
    Mesh({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {3, 3, 0}}, {{0, 1, 2}, {1, 3, 2}});
    // Labels start at 1; element 2's triangle (3, 0), (3, 3), (0, 3) has centroid (2, 2), drawn at
    // (200, 200).
    Profilo3D.NumeraElementi(&dxf, s, nullptr);
    EXPECT_EQ(Testi(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(canvas.Of("TextOut")[1].pts[0], TPoint(200, 200));
}

// ---------------------------------------------------------------------------- legends

TEST_F(Profilo3DDisegno, ColourScaleLegendOfHeights)
{
    Contorno300();
    const TPen pen = *canvas.Pen;
    const TBrush brush = *canvas.Brush;
    // Scale 2, view 3, vmax 4, statistic 0; the anchor (200, 300) lands at (400, 600).
    Profilo3D.DisegnaLegenda(&dxf, 2.0, 3, 4.0, 0);
    // Anchor: the outline's upper-right corner, kept.
    EXPECT_EQ(Profilo3D.PosLegenda, cPointR(200, 300));
    const auto t = canvas.Of("TextOut");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, "Altezze [m] - Massimi");
    EXPECT_EQ(t[0].pts[0], TPoint(400, 600));
    EXPECT_EQ(t[0].textAlign, TA_LEFT | TA_TOP);
    EXPECT_EQ(t[0].bkMode, TRANSPARENT);
    // Swatch height max(300 x 0.01 x 2, 12) = 12, the first 1.25 h + 12 = 27 below the title.
    const std::vector<std::pair<TPoint, TColor>> attese = {
        {{400, 573}, clRed}, {{400, 561}, clYellow}, {{400, 549}, clLime}, {{400, 537}, clAqua}, {{400, 525}, clBlue}};
    EXPECT_EQ(Caselle(), attese);
    EXPECT_EQ(canvas.Of("Polygon")[0].pts[2], TPoint(424, 585)) << "two swatch heights wide";
    // vmax, half of it and 0, at the upper-right corners of the first, third and fifth swatch.
    EXPECT_EQ(t[1].text, "4.00");
    // Each label starts 6 right of the swatches' 424 edge.
    EXPECT_EQ(t[1].pts[0], TPoint(430, 585));
    EXPECT_EQ(t[2].text, "2.00");
    EXPECT_EQ(t[2].pts[0], TPoint(430, 561));
    EXPECT_EQ(t[3].text, "0.00");
    EXPECT_EQ(t[3].pts[0], TPoint(430, 537));
    // DimLegenda is the legend's extent from the anchor in model units: right edge 424 / 2 = 212
    // against 200, lowest swatch 525 / 2 = 262.5 against 300.
    EXPECT_EQ(Profilo3D.DimLegenda, cPointR(424 / 2.0 - 200, 300 - 525 / 2.0));
    // VerificaRipristino compares the pen and brush with the copies taken before drawing.
    VerificaRipristino(pen, brush);
}

TEST_F(Profilo3DDisegno, LegendSwatchesFollowTheTerrainDepth)
{
    Contorno300();
    // At scale 10 the anchor lands at (2000, 3000), and the 12-high title puts the first swatch
    // 1.25 × 12 = 15 below it, 30 deep and 60 wide.
    Profilo3D.DisegnaLegenda(&dxf, 10.0, 2, 1.0, 1);
    // 300 x 0.01 x 10 = 30 > 12.
    EXPECT_EQ(Caselle()[0].first, TPoint(2000, 3000 - 15 - 30));
    EXPECT_EQ(canvas.Of("Polygon")[0].pts[2], TPoint(2060, 2985));
    EXPECT_EQ(Testi()[0], "Energia cinetica [kJ] - Medi");
}

TEST_F(Profilo3DDisegno, LegendAnchorStaysUntilReset)
{
    Contorno300();
    // The first draw stores the outline's upper-right corner in PosLegenda.
    Profilo3D.DisegnaLegenda2(&dxf, 1.0, 1);
    Profilo3D.Contorno = cPoligono(cPointR(0, 0), cPointR(50, 60));
    canvas.Clear();
    // Later draws keep the stored anchor even after the outline changes.
    Profilo3D.DisegnaLegenda2(&dxf, 1.0, 1);
    EXPECT_EQ(canvas.Of("TextOut")[0].pts[0], TPoint(200, 300)) << "the stored anchor, not the new corner";
    // x at 1e20 marks the anchor as unset, so the next draw takes the new corner (50, 60) and
    // stores it.
    Profilo3D.PosLegenda.x = 1e20;
    canvas.Clear();
    Profilo3D.DisegnaLegenda2(&dxf, 1.0, 1);
    EXPECT_EQ(canvas.Of("TextOut")[0].pts[0], TPoint(50, 60));
    EXPECT_EQ(Profilo3D.PosLegenda, cPointR(50, 60));
    // A user-placed anchor.
    Profilo3D.PosLegenda = cPointR(-10, 20);
    canvas.Clear();
    Profilo3D.DisegnaLegenda(&dxf, 1.0, 5, 1.0, 0);
    EXPECT_EQ(canvas.Of("TextOut")[0].pts[0], TPoint(-10, 20));
}

TEST_F(Profilo3DDisegno, LegendLabelsAndTitles)
{
    Contorno300();
    // A fractile of 97.6 shows as 98 % in the titles of statistics 3 and 4.
    Norma.Frattile = 97.6;
    const struct {
        int vista;
        double vmax;
        int statistica;
        std::vector<std::string> testi;
    } casi[] = {
        {7, 10.0, 0, {"Numero massi che attraversano - Massimi", "10", "5", "0"}},
        {6, 10.0, 2, {"Numero massi che attraversano - Scarto quadratico medio", "10.00", "5.00", "0.00"}},
        {4, 25.5, 3, {"Energia totale [kJ] - MEL - Frattile al 98 %", "25.50", "12.75", "0.00"}},
        {5, 3.0, 4, {"Velocità [m/s] - SEL - Frattile al 98 %", "3.00", "1.50", "0.00"}},
        {2, 1.0, 9, {"Energia cinetica [kJ] - ", "1.00", "0.50", "0.00"}},
        {9, 1.0, 0, {"1.00", "0.50", "0.00"}}, // no title for another view
        // A map whose largest value is 0 labels its classes with 0, nothing undefined.
        {2, 0.0, 0, {"Energia cinetica [kJ] - Massimi", "0.00", "0.00", "0.00"}},
    };
    for (const auto& c : casi) {
        canvas.Clear();
        // Labels are vmax, vmax / 2 and 0, so 25.5 gives 12.75; the first case prints whole
        // numbers and the second two decimals, and every case draws five swatches.
        Profilo3D.DisegnaLegenda(&dxf, 1.0, c.vista, c.vmax, c.statistica);
        EXPECT_EQ(Testi(), c.testi) << c.vista;
        EXPECT_EQ(canvas.Count("Polygon"), 5) << c.vista;
    }
}

TEST_F(Profilo3DDisegno, TrajectoryAndBlockLegends)
{
    Contorno300();
    // View 1 draws two swatches, Rimbalzo and Rotolamento, the second 24 below the first, two
    // swatch heights at scale 2.
    Profilo3D.DisegnaLegenda2(&dxf, 2.0, 1);
    EXPECT_EQ(Testi(), (std::vector<std::string>{"Legenda", "Rimbalzo", "Rotolamento"}));
    const std::vector<std::pair<TPoint, TColor>> tipi = {{{400, 573}, clFuchsia}, {{400, 549}, clLime}};
    EXPECT_EQ(Caselle(), tipi) << "the second swatch two swatch heights lower";

    // a has a colour and block data, b is inactive, and c has only a colour, so its block values
    // are those a new cPosizione holds.
    cPosizione a, b, c;
    a.Colore = 0x00AA00;
    a.Masso.Diametro = 1.5;
    a.Masso.Peso = 2500.0;
    b.Attiva = 0;
    c.Colore = 0x0000AA;
    gPosMassi.Pos = {a, b, c};
    canvas.Clear();
    // View 7 lists one swatch per active position; b is skipped and the swatches step down by 12.
    Profilo3D.DisegnaLegenda2(&dxf, 2.0, 7);
    EXPECT_EQ(Testi(), (std::vector<std::string>{"Legenda", "D=1.50 m/ Peso=2500.00 kg", "D=1.00 m/ Peso=100.00 kg"}));
    const std::vector<std::pair<TPoint, TColor>> blocchi = {{{400, 573}, 0x00AA00}, {{400, 561}, 0x0000AA}};
    EXPECT_EQ(Caselle(), blocchi);
    // Width 12 m (24 units at scale 2) and depth down to the lowest swatch at 561 / 2.
    EXPECT_EQ(Profilo3D.DimLegenda, cPointR(12, 300 - 561 / 2.0));

    // No active position, or another view: the title only, the size of the first swatch.
    for (int vista : {7, 3}) {
        gPosMassi.Pos[0].Attiva = gPosMassi.Pos[2].Attiva = 0;
        canvas.Clear();
        // DimLegenda is reset so the check sees only the value this draw sets.
        Profilo3D.DimLegenda = cPointR();
        Profilo3D.DisegnaLegenda2(&dxf, 2.0, vista);
        EXPECT_EQ(Testi(), std::vector<std::string>{"Legenda"}) << vista;
        EXPECT_EQ(canvas.Count("Polygon"), 0) << vista;
        EXPECT_EQ(Profilo3D.DimLegenda, cPointR(12, 300 - 573 / 2.0)) << vista;
    }
}

// ---------------------------------------------------------------------------- DXF

TEST_F(Profilo3DDisegno, TerrainDrawingIsReadByEzdxf)
{
    Mesh({{0, 0, 100}, {40, 0, 90}, {0, 40, 110}, {40, 40, 95}}, {{0, 1, 2}, {1, 3, 2}});
    Profilo3D.Contorno = cPoligono(cPointR(0, 0), cPointR(40, 40));
    Profilo3D.AddCurvaLivello(Linea({{0, 20}, {40, 20}}), 100.0);
    Profilo3D.AddBarriera(Linea({{5, 5}, {35, 5}}));
    Profilo3D.Punti.Add(cPoint3D(10, 10, 100));
    // ScriviFileDxf runs these drawing calls against a file-backed VS_Dxf at scale 10 and returns
    // the file's path.
    const auto file = ScriviFileDxf([&](VS_Dxf& d) {
        d.FontTesto = &font12;
        Profilo3D.DisegnaElementi(&d, 10.0, nullptr, 0);
        Profilo3D.DisegnaCurveLivello(&d, 10.0, 1);
        Profilo3D.DisegnaBarriere(&d, 10.0, 0);
        Profilo3D.DisegnaPunti(&d, 10.0, nullptr, 0);
        Profilo3D.NumeraElementi(&d, 10.0, nullptr);
        Profilo3D.DisegnaLegenda(&d, 10.0, 2, 12.0, 0);
    });
    const std::string out = LettoreEzdxf(file.string());
    // The reader's output must start with a zero audit error count before any entity line is
    // trusted for counting.
    EXPECT_EQ(out.rfind("AUDIT-ERRORS 0\n", 0), 0u) << out;
    std::istringstream righe(out);
    std::string r;
    int chiuse = 0, cerchi = 0, testi = 0;
    bool elemento = false;
    // Counts entity lines by their leading text and looks for the exact line of element 0.
    while (std::getline(righe, r)) {
        chiuse += r.rfind("POLYLINE PRINCIPALE closed", 0) == 0;
        cerchi += r.rfind("CIRCLE", 0) == 0;
        testi += r.rfind("TEXT", 0) == 0;
        // Element 0, the triangle (0, 0), (40, 0), (0, 40) at scale 10, as a closed polyline of
        // four points that repeats the first.
        elemento |= r == "POLYLINE PRINCIPALE closed 4 0.00,0.00 400.00,0.00 0.00,400.00 0.00,0.00";
    }
    EXPECT_TRUE(elemento) << out;
    EXPECT_EQ(chiuse, 2 + 1 + 5) << "elements, barrier band, legend swatches\n" << out;
    EXPECT_EQ(cerchi, 1) << out;
    EXPECT_EQ(testi, 2 + 4) << "element numbers, legend title and labels\n" << out;
}
