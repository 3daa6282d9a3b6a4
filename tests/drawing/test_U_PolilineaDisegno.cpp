#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "geometry/U_LPointR.h"
#include "geometry/U_Segmento.h"
#include "platform/U_RecordingCanvas.h"
#include "polygons/U_Polilinea.h"
#include "scena_prova.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PolilineaDisegnoTest : public ::testing::Test {
protected:
    void SetUp() override { AzzeraGlobaliDisegno(); }
};

cPolilinea Tre()
{
    const cPointR p[3] = {{1, 2}, {3, 4}, {5, 1}};
    return cPolilinea(p, 3);
}

std::vector<std::string> Testi(const TRecordingCanvas& c)
{
    std::vector<std::string> v;
    for (const auto& t : c.Of("TextOut")) v.push_back(t.text);
    return v;
}

} // namespace

TEST_F(PolilineaDisegnoTest, OutlinesAndTheirPoints)
{
    struct Caso {
        const char* nome;
        void (*disegna)(cPolilinea&, VS_Dxf&);
        std::vector<TPoint> punti;
    };
    const Caso casi[] = {
        {"scaled", [](cPolilinea& p, VS_Dxf& d) { p.Disegna(&d, 10.0); }, {{10, 20}, {30, 40}, {50, 10}}},
        {"separate scales and offset", [](cPolilinea& p, VS_Dxf& d) { p.Disegna(&d, 2.0, 3.0, cPointR(10, 5)); },
         {{12, 11}, {16, 17}, {20, 8}}},
        {"mirrored about the offset x",
         [](cPolilinea& p, VS_Dxf& d) { p.Disegna(&d, 1.0, 1.0, cPointR(10, 5), nullptr, nullptr); },
         {{9, 2}, {7, 4}, {5, 1}}},
        {"3D at a height", [](cPolilinea& p, VS_Dxf& d) { p.Disegna(&d, 10.0, 7.0, nullptr, nullptr); },
         {{10, 20}, {30, 40}, {50, 10}}},
        {"current pen", [](cPolilinea& p, VS_Dxf& d) { p.Disegna2(&d, 10.0); }, {{10, 20}, {30, 40}, {50, 10}}},
    };
    for (const Caso& caso : casi) {
        TRecordingCanvas c;
        VS_Dxf d(&c);
        cPolilinea p = Tre();
        caso.disegna(p, d);
        ASSERT_EQ(c.Count("Polyline"), 1) << caso.nome;
        EXPECT_EQ(c.Of("Polyline")[0].pts, caso.punti) << caso.nome;
    }
    // The mirrored form of the edge case: (2, 3) about offset (10, 5) is drawn at (8, 3).
    TRecordingCanvas c;
    VS_Dxf d(&c);
    const cPointR q[2] = {{2, 3}, {2, 3}};
    cPolilinea(q, 2).Disegna(&d, 1.0, 1.0, cPointR(10, 5), nullptr, nullptr);
    EXPECT_EQ(c.Of("Polyline")[0].pts[0], (TPoint{8, 3}));
}

TEST_F(PolilineaDisegnoTest, SelectedPolylineIsRedWithThePensStyleAndTheColourComesBack)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    *d.pen = TPen{clGreen, 3, psDash};
    cPolilinea p = Tre();
    p.Selected(1);
    p.Disegna(&d, 1.0);
    EXPECT_EQ(c.Of("Polyline")[0].pen, (TPen{clRed, 3, psDash}));
    EXPECT_EQ(*d.pen, (TPen{clGreen, 3, psDash}));

    // A pen and a brush handed over stay installed; the pen's colour is used when not selected.
    p.Selected(0);
    TPen pen{clNavy, 2, psDot};
    TBrush brush{clYellow, bsCross};
    p.Disegna(&d, 1.0, &pen, &brush);
    EXPECT_EQ(c.Of("Polyline")[1].pen, pen);
    EXPECT_EQ(*d.pen, pen);
    EXPECT_EQ(*d.brush, brush);
}

TEST_F(PolilineaDisegnoTest, EmptyPolylineDrawsNothingAndKeepsThePen)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    cPolilinea vuota;
    TPen pen{clRed, 5, psDot};
    vuota.Disegna(&d, 1.0, &pen, nullptr);
    vuota.Disegna(&d, 1.0, 1.0, cPointR(), &pen, nullptr);
    vuota.Disegna(&d, 1.0, 0.0, &pen, nullptr);
    vuota.Disegna2(&d, 1.0);
    EXPECT_TRUE(c.calls.empty());
    EXPECT_EQ(*d.pen, TPen{});
    EXPECT_EQ(vuota.DisegnaVertici(&d, 1.0, 2, 0), 0);
    vuota.NumeraLati(&d, 1.0);
    vuota.QuotaVertici(&d, 1.0, 1, cPointR());
    vuota.DrawVertice(&d, 0, 1.0);
    vuota.SegnaVertice(&d, 1.0, 1.0, 0, 1, 0.0);
    EXPECT_TRUE(c.calls.empty());
}

TEST_F(PolilineaDisegnoTest, VertexMarks)
{
    const cPointR p[2] = {{1, 1}, {2, 3}};
    cPolilinea l(p, 2);
    TRecordingCanvas c;
    VS_Dxf d(&c);
    TBrush brush{clLime, bsSolid};
    EXPECT_EQ(l.DisegnaVertici(&d, 10.0, 2.5, 0, nullptr, &brush), 2);
    const auto r = c.Of("Rectangle");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].pts, (std::vector<TPoint>{{7, 12}, {12, 7}}));
    EXPECT_EQ(r[0].brush, brush);
    EXPECT_EQ(l.DisegnaVertici(&d, 10.0, 2.5, 1), 2);
    EXPECT_EQ(c.Of("Ellipse")[1].pts, (std::vector<TPoint>{{17, 32}, {22, 27}}));

    c.Clear();
    l.DisegnaVertici3D(&d, 10.0, 0.5, 4.0);
    EXPECT_EQ(c.Of("Ellipse")[0].pts, (std::vector<TPoint>{{5, 15}, {15, 5}}));

    // A filled circle in the given colour, else red or black; pen and brush come back.
    struct Caso {
        int rosso;
        bool colore;
        TColor atteso;
    };
    for (const Caso caso : {Caso{0, false, clBlack}, Caso{1, false, clRed}, Caso{1, true, clAqua}}) {
        c.Clear();
        *d.pen = TPen{clGreen, 2, psDash};
        *d.brush = TBrush{clWhite, bsClear};
        TColor aqua = clAqua;
        l.SegnaVertice(&d, 10.0, 0.5, 1, caso.rosso, 0.0, caso.colore ? &aqua : nullptr);
        const auto e = c.Of("Ellipse");
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0].pts, (std::vector<TPoint>{{15, 35}, {25, 25}}));
        EXPECT_EQ(e[0].pen, (TPen{caso.atteso, 0, psSolid}));
        EXPECT_EQ(e[0].brush, (TBrush{caso.atteso, bsSolid}));
        EXPECT_EQ(*d.pen, (TPen{clGreen, 2, psDash}));
        EXPECT_EQ(*d.brush, (TBrush{clWhite, bsClear}));
    }
    c.Clear();
    l.SegnaVertice(&d, 10.0, 0.5, 2, 1, 0.0); // outside the polyline: nothing
    EXPECT_TRUE(c.calls.empty());
}

TEST_F(PolilineaDisegnoTest, SidesAtAVertex)
{
    struct Caso {
        int i;
        std::vector<std::vector<TPoint>> linee;
    };
    const Caso casi[] = {
        {0, {{{30, 40}, {10, 20}}}},
        {1, {{{10, 20}, {30, 40}}, {{50, 10}, {30, 40}}}},
        {2, {{{30, 40}, {50, 10}}}},
        {3, {}},
    };
    for (const Caso& caso : casi) {
        TRecordingCanvas c;
        VS_Dxf d(&c);
        Tre().DrawVertice(&d, caso.i, 10.0);
        std::vector<std::vector<TPoint>> linee;
        for (const auto& l : c.Of("LineTo")) linee.push_back(l.pts);
        EXPECT_EQ(linee, caso.linee) << caso.i;
    }
}

TEST_F(PolilineaDisegnoTest, SideNumbersAndVertexLabels)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    cPolilinea p = Tre();
    p.NumeraLati(&d, 10.0);
    EXPECT_EQ(Testi(c), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(c.Of("TextOut")[0].pts[0], (TPoint{20, 30}));
    c.Clear();
    const int etichette[2] = {7, 42};
    p.NumeraLati(&d, 10.0, etichette);
    EXPECT_EQ(Testi(c), (std::vector<std::string>{"7", "42"}));

    struct Caso {
        int modo;
        std::vector<std::string> testi;
    };
    const Caso casi[] = {
        {1, {"101.00 2.00", "103.00 4.00", "105.00 1.00"}},
        {2, {"1", "2", "3"}},
        {3, {"1 (101.00 2.00)", "2 (103.00 4.00)", "3 (105.00 1.00)"}},
        {9, {"", "", ""}},
    };
    for (const Caso& caso : casi) {
        c.Clear();
        p.QuotaVertici(&d, 10.0, caso.modo, cPointR(100, 0));
        EXPECT_EQ(Testi(c), caso.testi) << caso.modo;
        EXPECT_EQ(c.Of("TextOut")[2].pts[0], (TPoint{50, 10}));
    }
}

TEST_F(PolilineaDisegnoTest, SegmentsAndPointListsDrawThemselves)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    cSegmento s(cPointR(0.04, 1.06), cPointR(2, 3));
    s.Disegna(&d, 100.0);
    EXPECT_EQ(c.Of("LineTo")[0].pts, (std::vector<TPoint>{{4, 106}, {200, 300}}));

    const std::string e = Entita([&s](VS_Dxf& dd) { s.Disegna(&dd, 10.0); });
    EXPECT_EQ(e, "0\nLINE\n8\nPRINCIPALE\n10\n0\n20\n11\n11\n20\n21\n30\n");

    TRecordingCanvas k;
    LPointR l;
    l.Add(1.0, 2.0);
    l.Add(3.0, 4.0);
    l.Disegna(&k, 10.0, 2.5);
    const auto el = k.Of("Ellipse");
    ASSERT_EQ(el.size(), 2u);
    EXPECT_EQ(el[0].pts, (std::vector<TPoint>{{7, 22}, {12, 17}}));
}
