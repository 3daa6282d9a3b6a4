/*
 * Tests how trajectory arcs are drawn through a DXF wrapper onto a canvas that records every call,
 * at scale 100. A 2D arc becomes one polyline coloured by its direction: 21 samples, or just its
 * two ends for a straight piece. A 3D arc becomes LineTo pieces coloured by its motion type, and a
 * trajectory draws either its 3D list or its unrolled list. AzzeraGlobaliDisegno runs before and
 * after each test so that the pen globals read by the last test start the same every time.
 */
#include "simulation/U_Traiettoria.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "polygons/U_Polilinea.h"
#include "platform/U_RecordingCanvas.h"
#include "tests/drawing/scena_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class TraiettoriaDisegno : public ::testing::Test {
protected:
    TRecordingCanvas canvas;
    VS_Dxf dxf{&canvas};
    // Model units times 100 give canvas units, with y kept upright: the sample (5, 7.5) lands on
    // (500, 750).
    const double s = 100.0;

    void SetUp() override { AzzeraGlobaliDisegno(); }
    void TearDown() override { AzzeraGlobaliDisegno(); }

    // The arc's curve is y = a0 + a1 x + a2 x^2 between P0 and P1; a2 == 0 marks a straight piece
    // drawn from end to end.
    static cParabola Arco(cPointR p0, cPointR p1, double a0, double a1, double a2)
    {
        cParabola p;
        p.P0 = p0;
        p.P1 = p1;
        p.a0 = a0;
        p.a1 = a1;
        p.a2 = a2;
        return p;
    }

    // A 3D flight from (0, 0, 10) with velocity (4, 3, 5) during 1 s, or a straight piece
    // with the same ends.
    static cParabola3D Arco3D(int tipoMoto, bool parabola, double durata = 1.0)
    {
        cParabola3D p;
        p.P0 = cPoint3D(0, 0, 10);
        p.V0 = cPoint3D(4, 3, 5);
        p.t0 = 2.0;
        p.t1 = 2.0 + durata;
        p.V1 = p.V0 + cPoint3D(0, 0, -9.80665 * durata);
        // With durata 1 this gives P1 = (4, 3, 10 + 5 - 4.903325) = (4, 3, 10.096675).
        p.P1 = p.P0 + p.V0 * durata + cPoint3D(0, 0, -0.5 * 9.80665 * durata * durata);
        // z = 10 + s - 0.5 g (s / 5)^2 along the plan distance s.
        if (parabola) {
            // The plan speed is sqrt(4^2 + 3^2) = 5, so the time after s of plan distance is s /
            // 5; that gives a1 = 5 / 5 and a2 = -0.5 g / 25.
            p.a0 = 10.0;
            p.a1 = 1.0;
            p.a2 = -0.5 * 9.80665 / 25.0;
        }
        p.TipoMoto = tipoMoto;
        return p;
    }

    // The segments drawn through LineTo, as (from, to).
    std::vector<std::pair<TPoint, TPoint>> Segmenti() const
    {
        std::vector<std::pair<TPoint, TPoint>> v;
        for (const auto& c : canvas.Of("LineTo"))
            v.emplace_back(c.pts[0], c.pts[1]);
        return v;
    }
};

} // namespace

// The colour depends only on P1.x > P0.x: a vertical fall with equal x is blue. The pen's width
// and style pass through unchanged.
TEST_F(TraiettoriaDisegno, ArcRedTowardsPlusXElseBlue)
{
    const struct {
        const char* nome;
        cParabola arco;
        TColor colore;
        size_t punti;
    } casi[] = {
        {"flight towards +x", Arco({0, 10}, {10, 0}, 10, 0, -0.1), clRed, 21},
        {"flight towards -x", Arco({10, 0}, {0, 10}, 10, 0, -0.1), clBlue, 21},
        {"rolling towards +x", Arco({0, 0}, {5, -2}, 0, 0, 0), clRed, 2},
        {"vertical fall", Arco({3, 5}, {3, 1}, 0, 0, 0), clBlue, 2},
    };
    canvas.Pen->Width = 2;
    canvas.Pen->Style = psDash;
    for (const auto& c : casi) {
        canvas.Clear();
        // The pen is set to lime before each draw so the test can see the arc replace it and leave
        // it black.
        canvas.Pen->Color = clLime;
        c.arco.Disegna(&dxf, s);
        ASSERT_EQ(canvas.Count("Polyline"), 1) << c.nome;
        const auto p = canvas.Of("Polyline")[0];
        EXPECT_EQ(p.pen.Color, c.colore) << c.nome;
        ASSERT_EQ(p.pts.size(), c.punti) << c.nome;
        EXPECT_EQ(p.pts.front(), c.arco.P0.ToTPoint(s)) << c.nome;
        EXPECT_EQ(p.pts.back(), c.arco.P1.ToTPoint(s)) << c.nome;
        EXPECT_EQ(canvas.Pen->Color, clBlack) << "the pen is left black";
        EXPECT_EQ(canvas.Pen->Width, 2);
        EXPECT_EQ(canvas.Pen->Style, psDash);
    }
    // The middle sample lies on y = 10 - 0.1 x^2.
    canvas.Clear();
    casi[0].arco.Disegna(&dxf, s);
    // Sample 10 of 21 has x = 10 * 10 / 20 = 5, and y = 10 - 0.1 * 25 = 7.5.
    EXPECT_EQ(canvas.Of("Polyline")[0].pts[10], TPoint(500, 750));
}

TEST_F(TraiettoriaDisegno, UnrolledArcUsesTheLocalAbscissa)
{
    // y = 10 - 0.1 s^2 with s = x - 100.
    const cParabola p = Arco({100, 10}, {110, 0}, 10, 0, -0.1);
    // Disegna2 evaluates the curve at s = x - P0.x, so the middle sample x = 105 gives s = 5, y =
    // 7.5, and the point (10500, 750).
    p.Disegna2(&dxf, s);
    const auto q = canvas.Of("Polyline")[0];
    ASSERT_EQ(q.pts.size(), 21u);
    EXPECT_EQ(q.pts[10], TPoint(10500, 750));
    EXPECT_EQ(q.pen.Color, clRed);
}

// TipoMoto 0 draws fuchsia and 1 or 2 draw lime; with a highlight pointer (here to yellow) the
// pieces come out red. A curved arc draws 10 pieces and a straight one draws 1. With zero duration
// the flight draws nothing, while the straight piece still draws its single piece.
TEST_F(TraiettoriaDisegno, Arc3DColourAndPieces)
{
    const TColor giallo = clYellow;
    const struct {
        const char* nome;
        cParabola3D arco;
        TColor* evidenzia;
        TColor colore;
        size_t pezzi;
    } casi[] = {
        {"flight", Arco3D(0, true), nullptr, clFuchsia, 10},
        {"rolling", Arco3D(1, false), nullptr, clLime, 1},
        {"edge impact", Arco3D(2, true), nullptr, clLime, 10},
        {"highlighted", Arco3D(1, true), const_cast<TColor*>(&giallo), clRed, 10},
        {"flight of no duration", Arco3D(0, true, 0.0), nullptr, clFuchsia, 0},
        {"straight piece of no duration", Arco3D(1, false, 0.0), nullptr, clLime, 1},
    };
    // An unusual pen colour makes it detectable whether Disegna restores the whole pen afterwards.
    canvas.Pen->Color = 0x123456;
    const TPen pen = *canvas.Pen;
    for (const auto& c : casi) {
        canvas.Clear();
        c.arco.Disegna(&dxf, s, c.evidenzia);
        const auto linee = canvas.Of("LineTo");
        ASSERT_EQ(linee.size(), c.pezzi) << c.nome;
        for (const auto& l : linee) {
            EXPECT_EQ(l.pen.Color, c.colore) << c.nome;
            EXPECT_EQ(l.pen.Width, 1) << c.nome;
        }
        EXPECT_EQ(*canvas.Pen, pen) << c.nome << ": the pen is put back";
    }
    // The pieces join the positions at tenths of the duration, in plan.
    canvas.Clear();
    const cParabola3D volo = Arco3D(0, true);
    volo.Disegna(&dxf, s, nullptr);
    const auto v = Segmenti();
    EXPECT_EQ(v.front().first, TPoint(0, 0));
    EXPECT_EQ(v[4].second, TPoint(200, 150)); // t0 + 0.5 s: (2, 1.5) in plan
    EXPECT_EQ(v.back().second, TPoint(400, 300));
}

TEST_F(TraiettoriaDisegno, TrajectoryDrawsOneListOrTheOther)
{
    cTraiettoria t;
    t.AddParabola(Arco3D(0, true));
    t.AddParabola(Arco3D(1, false));
    t.ToParabole2D();
    t.Disegna3D(&dxf, s, 0);
    // Mode 0 draws the 3D list: 10 flight pieces plus 1 rolling piece give 11 LineTo calls and no
    // polylines.
    EXPECT_EQ(canvas.Count("LineTo"), 11);
    EXPECT_EQ(canvas.Count("Polyline"), 0);
    canvas.Clear();
    // Mode 1 draws the unrolled list instead, as one polyline per arc.
    t.Disegna3D(&dxf, s, 1);
    EXPECT_EQ(canvas.Count("LineTo"), 0);
    ASSERT_EQ(canvas.Count("Polyline"), 2);
    // The unrolled flight: distance along the path against elevation.
    EXPECT_EQ(canvas.Of("Polyline")[0].pts.front(), TPoint(0, 1000));
    // After one second the flight has covered 5 units of plan distance, so the unrolled end is (5,
    // P1.z).
    EXPECT_EQ(canvas.Of("Polyline")[0].pts.back(), cPointR(5.0, t.Parabole3D[0].P1.z).ToTPoint(s));
    canvas.Clear();
    t.Disegna2D(&dxf, s);
    EXPECT_EQ(canvas.Count("Polyline"), 2);
}

// The arcs are drawn without building a polyline of the model; what reaches the canvas and the
// DXF file, and the saved pen left behind, are those of drawing the same samples as a polyline
// at height 0.3 in the arc's colour.
TEST_F(TraiettoriaDisegno, ArcDrawsAsItsSampledPolyline)
{
    const struct {
        const char* nome;
        cParabola arco;
        double scala;
    } casi[] = {
        {"flight on halves", Arco({0.005, 10.005}, {10.015, -0.005}, 10.005, 0.0, -0.1), 100.0},
        {"flight towards -x, negative", Arco({-3.3, -7.7}, {-13.1, -9.2}, -7.0, 0.3, -0.02), 37.5},
        {"flight at a fractional scale", Arco({12.34, 5.67}, {20.1, 1.2}, 5.0, 0.12, -0.031), 0.7},
        {"rolling piece", Arco({1.25, 2.5}, {3.75, -1.25}, 0, 0, 0), 2.0},
        {"negative halves", Arco({-2.5, -0.5}, {-12.5, -4.5}, -0.5, 0.0, -0.04), 1.0},
        {"beyond the int range", Arco({0, 1}, {2e3, -1e3}, 1.0, 0.5, -0.0006), 1e7},
        {"undefined curve", Arco({0, 1}, {1, 1}, 1.0, 0.0, std::nan("")), 10.0},
    };
    // Builds the expected drawing explicitly. It keeps the current style and width and picks red
    // or blue as Disegna does. When a2 is non-zero, including NaN, it takes 21 samples at evenly
    // spaced x; otherwise it takes the two ends. It draws them at height 0.3 and then sets the pen
    // to black.
    auto comePolilinea = [](VS_Dxf& d, const cParabola& a, double scala) {
        const TPenStyle stile = d.pen->Style;
        const int spessore = d.pen->Width;
        SetPen(&d, a.P1.x > a.P0.x ? clRed : clBlue, stile, spessore, 0);
        cPolilinea l;
        if (a.a2 != 0.0) {
            for (int k = 0; k <= 20; ++k) {
                const double x = a.P0.x + k * (a.P1.x - a.P0.x) / 20.0;
                l.AddF(cPointR(x, a.a0 + a.a1 * x + a.a2 * x * x));
            }
        } else {
            l.AddF(a.P0);
            l.AddF(a.P1);
        }
        l.Disegna(&d, scala, 0.3, nullptr, nullptr);
        SetPen(&d, clBlack, stile, spessore, 0);
    };
    // Captures the saved-pen globals and the DXF pen fields after drawing, so the two ways of
    // drawing must leave identical state.
    auto stato = [](const VS_Dxf& d) {
        return std::vector<double>{double(oldcolpen), double(oldwidthpen), double(oldstypen),
                                   d.SpessorePenna, double(d.ColorePennaDxf)};
    };
    for (const auto& c : casi) {
        // The expected drawing goes to its own canvas, also at width 3, so the width carried into
        // both drawings is the same.
        TRecordingCanvas attesa;
        VS_Dxf dAttesa(&attesa);
        attesa.Pen->Width = 3;
        canvas.Clear();
        canvas.Pen->Width = 3;
        AzzeraGlobaliDisegno();
        comePolilinea(dAttesa, c.arco, c.scala);
        const std::vector<double> statoAtteso = stato(dAttesa);
        // The globals are reset again so the real draw starts from the same state as the expected
        // one.
        AzzeraGlobaliDisegno();
        c.arco.Disegna(&dxf, c.scala);
        // The recorded calls must match one for one in operation, points and pen, including the
        // cases at scale 1e7 and with a NaN coefficient.
        ASSERT_EQ(canvas.calls.size(), attesa.calls.size()) << c.nome;
        for (size_t i = 0; i < attesa.calls.size(); ++i) {
            EXPECT_EQ(canvas.calls[i].op, attesa.calls[i].op) << c.nome;
            EXPECT_EQ(canvas.calls[i].pts, attesa.calls[i].pts) << c.nome;
            EXPECT_EQ(canvas.calls[i].pen, attesa.calls[i].pen) << c.nome;
        }
        EXPECT_EQ(*canvas.Pen, *attesa.Pen) << c.nome;
        EXPECT_EQ(stato(dxf), statoAtteso) << c.nome;
        // The DXF text from both drawings must also be identical and must contain a POLYLINE
        // entity.
        const std::string dxfAtteso = Entita([&](VS_Dxf& d) { comePolilinea(d, c.arco, c.scala); });
        EXPECT_EQ(Entita([&](VS_Dxf& d) { c.arco.Disegna(&d, c.scala); }), dxfAtteso) << c.nome;
        EXPECT_NE(dxfAtteso.find("POLYLINE"), std::string::npos) << c.nome;
    }
}
