#include "polygons/U_Poligono.h"
#include "tests/polygons/Aiuti.h"

#include "drawing/U_Dxf.h"
#include "platform/U_RecordingCanvas.h"
#include "ui/U_UnitaMisura.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using aiuti::Punti;
using aiuti::Pol;
using aiuti::kQuadrato;

class PoligonoDisegnoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Uscita = 0;
        LayerCorrente = 0;
        InitLAYER();
    }
    void TearDown() override { Uscita = 0; }
};

// The segments drawn, as (from, to) logical points.
std::vector<std::vector<TPoint>> Linee(const TRecordingCanvas& c)
{
    std::vector<std::vector<TPoint>> r;
    for (const TRecordingCanvas::Call& k : c.Of("LineTo"))
        r.push_back(k.pts);
    return r;
}

int Occorrenze(const std::string& testo, const std::string& parte)
{
    int n = 0;
    for (size_t p = testo.find(parte); p != std::string::npos; p = testo.find(parte, p + 1))
        ++n;
    return n;
}

} // namespace

// ================================================================ outlines

TEST_F(PoligonoDisegnoTest, SelectedPolygonIsRedWithThePensStyleAndThePenComesBack)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    *d.pen = TPen{clGreen, 3, psDash};
    cPoligono p = Pol(kQuadrato);
    p.SetSelected(1);
    p.Disegna(&d, 10.0, cPointR());
    ASSERT_EQ(c.Count("Polygon"), 1);
    EXPECT_EQ(c.Of("Polygon")[0].pen, (TPen{255, 3, psDash}));
    EXPECT_EQ(*d.pen, (TPen{clGreen, 3, psDash}));

    c.Clear();
    p.SetSelected(0);
    TPen blu{clBlue, 2, psSolid};
    TBrush giallo{clYellow, bsSolid};
    p.Disegna(&d, 10.0, cPointR(), &blu, &giallo);
    EXPECT_EQ(c.Of("Polygon")[0].pen, blu);
    EXPECT_EQ(c.Of("Polygon")[0].brush, giallo);
    EXPECT_EQ(*d.pen, blu) << "a pen handed over becomes the surface's own";
}

TEST_F(PoligonoDisegnoTest, ScaleOffsetAndForms)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    const cPoligono t = Pol({{1, 1}, {3, 1}, {2, 4}});
    t.Disegna(&d, 2.0, cPointR(10, 20));
    EXPECT_EQ(c.Of("Polygon").at(0).pts, (std::vector<TPoint>{{12, 22}, {16, 22}, {14, 28}}));

    c.Clear();
    cPoligono sel(t);
    sel.SetSelected(1);
    sel.DisegnaA(&d, 2.0, 3.0, cPointR(10, 20));
    EXPECT_EQ(c.Of("Polygon").at(0).pts, (std::vector<TPoint>{{12, 23}, {16, 23}, {14, 32}}));
    EXPECT_EQ(c.Of("Polygon").at(0).pen.Color, clBlack) << "no selection colour";

    c.Clear();
    t.Disegna3D(&d, 10.0, 5.0);
    EXPECT_EQ(c.Of("Polygon").at(0).pts, (std::vector<TPoint>{{10, 10}, {30, 10}, {20, 40}}));

    c.Clear();
    t.DisegnaC(&d, 10.0);
    t.DisegnaContorno(&d, 10.0);
    const std::vector<TRecordingCanvas::Call> linee = c.Of("Polyline");
    ASSERT_EQ(linee.size(), 2u);
    EXPECT_EQ(linee[0].pts, (std::vector<TPoint>{{10, 10}, {30, 10}, {20, 40}})) << "two segments";
    EXPECT_EQ(linee[1].pts, (std::vector<TPoint>{{10, 10}, {30, 10}, {20, 40}, {10, 10}})) << "three";

    c.Clear();
    cPoligono().Disegna(&d, 1.0, cPointR());
    Pol({{1, 1}}).DisegnaC(&d, 1.0);
    t.DrawVertice(&d, 3, 1.0);
    EXPECT_TRUE(c.calls.empty());
}

TEST_F(PoligonoDisegnoTest, RoundedPolygonIsDrawnOnItsTreatedOutline)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    cPoligono q = Pol({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    q.SetSmusso(1, 2.0, 0);
    q.Disegna(&d, 1.0, cPointR());
    ASSERT_EQ(c.Count("Polygon"), 1);
    EXPECT_EQ(c.Of("Polygon")[0].pts.size(), 36u);
}

TEST_F(PoligonoDisegnoTest, VertexHandlesAndTheSidesAtAVertex)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    const cPoligono t = Pol({{1, 1}, {3, 1}, {2, 4}});
    t.DisegnaVertici(&d, 10.0, nullptr, nullptr, 2.5);
    const std::vector<TRecordingCanvas::Call> r = c.Of("Rectangle");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].pts, (std::vector<TPoint>{{27, 12}, {32, 7}}));

    c.Clear();
    t.DrawVertice(&d, 0, 10.0);
    EXPECT_EQ(Linee(c), (std::vector<std::vector<TPoint>>{{{20, 40}, {10, 10}}, {{30, 10}, {10, 10}}}));
}

// ================================================================ numbers and dimensions

TEST_F(PoligonoDisegnoTest, VertexAndSideNumbers)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    const cPoligono q = Pol(kQuadrato);
    q.NumeraLati(&d, 100.0, 0.1);
    std::vector<TRecordingCanvas::Call> t = c.Of("TextOut");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, "1");
    EXPECT_EQ(t[0].pts.at(0), (TPoint{50, 10})) << "inside, left of side 0";
    EXPECT_EQ(t[3].text, "4");
    EXPECT_EQ(t[3].pts.at(0), (TPoint{10, 50}));

    c.Clear();
    const int numeri[4] = {7, 8, 9, 10};
    EXPECT_EQ(q.NumeraVertici(&d, 100.0, numeri, 1), 4);
    t = c.Of("TextOut");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[2].text, "10");
    EXPECT_EQ(t[2].pts.at(0), (TPoint{100, 100}));
    c.Clear();
    q.NumeraVertici(&d, 100.0);
    EXPECT_EQ(c.Of("TextOut").at(3).text, "3");
}

TEST_F(PoligonoDisegnoTest, SideLengthsAreNeverUpsideDown)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    const cPoligono r = Pol({{0, 0}, {10, 0}, {10, 4}, {0, 4}});
    r.Quota(&d, 10.0, 1.0, UDIM, 0);
    std::vector<TRecordingCanvas::Call> t = c.Of("TextOut");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, ToStrUM(10.0, UDIM, 2));
    EXPECT_EQ(t[0].textAlign, TA_CENTER | TA_TOP);
    EXPECT_EQ(t[0].font.Escapement, 0);
    EXPECT_EQ(t[2].textAlign, TA_CENTER | TA_BOTTOM) << "right to left: turned by 180 degrees";
    EXPECT_EQ(t[2].font.Escapement, 0);
    EXPECT_EQ(t[1].font.Escapement, -900);
    EXPECT_EQ(t[3].textAlign, TA_CENTER | TA_BOTTOM) << "downwards: turned by 180 degrees";
    EXPECT_EQ(t[3].font.Escapement, -900);

    c.Clear();
    r.Quota(&d, 10.0, 100.0, UDIM, 1);
    t = c.Of("TextOut");
    ASSERT_EQ(t.size(), 3u) << "the closing side left out";
    EXPECT_EQ(t[0].text, ToStrUM(1000.0, UDIM, 0));
    EXPECT_NE(ToStrUM(1000.0, UDIM, 0), ToStrUM(1000.0, UDIM, 2));
}

// ================================================================ grids and hatching

TEST_F(PoligonoDisegnoTest, GridOfTheBoundingBoxIsClippedToTheOutline)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    const cPoligono q = Pol({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    q.DisegnaGriglia(&d, 10.0, 3, 3);
    EXPECT_EQ(Linee(c), (std::vector<std::vector<TPoint>>{{{0, 20}, {40, 20}}, {{20, 0}, {20, 40}}}));

    c.Clear();
    const cPoligono u = Pol({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    u.DisegnaGriglia(&d, 10.0, 1, 3);
    EXPECT_EQ(Linee(c), (std::vector<std::vector<TPoint>>{{{0, 15}, {10, 15}}, {{20, 15}, {30, 15}}}));
    c.Clear();
    u.DisegnaGriglia(&d, 10.0, 7, 3);
    EXPECT_TRUE(c.calls.empty()) << "unknown mode";
}

TEST_F(PoligonoDisegnoTest, GridOfGivenSpacing)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    const cPoligono q = Pol({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    q.DisegnaGriglia(&d, 10.0, 1, cPointR(1, 1), 0.0, 0.0);
    EXPECT_EQ(Linee(c), (std::vector<std::vector<TPoint>>{{{0, 20}, {40, 20}}, {{0, 10}, {40, 10}}}))
        << "no line on the top edge";
    c.Clear();
    q.DisegnaGriglia(&d, 10.0, 2, cPointR(1.5, 1), 1.0, 0.0);
    EXPECT_EQ(Linee(c), (std::vector<std::vector<TPoint>>{
                            {{10, 0}, {10, 30}}, {{25, 0}, {25, 30}}, {{10, 0}, {10, 30}}}));
}

TEST_F(PoligonoDisegnoTest, GridThroughAnOrigin)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    const cPoligono q = Pol({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    q.Griglia(&d, 10.0, 1, 10, cPointR(2, 2));
    // Steps of 4 / 4 = 1 up and down from y = 2, without the line through the origin itself.
    EXPECT_EQ(Linee(c), (std::vector<std::vector<TPoint>>{{{0, 30}, {40, 30}},
                                                          {{0, 40}, {40, 40}},
                                                          {{0, 10}, {40, 10}},
                                                          {{0, 0}, {40, 0}}}));
}

TEST_F(PoligonoDisegnoTest, HatchingStartsAtTheExtremeVertex)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    const cPoligono q = Pol({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    const int quattro = 4;
    q.FillaTratteggio(&d, 100.0, 0.0, nullptr, &quattro);
    EXPECT_EQ(Linee(c), (std::vector<std::vector<TPoint>>{{{100, 100}, {-100, 100}},
                                                          {{100, 50}, {-100, 50}},
                                                          {{100, 0}, {-100, 0}},
                                                          {{100, -50}, {-100, -50}}}));
    c.Clear();
    const double passo = 1.0;
    q.FillaTratteggio(&d, 100.0, 45.0, &passo, nullptr, 45.0);
    EXPECT_EQ(Linee(c).size(), 2u) << "vertical lines, spacing 1 over a width of 2";
    c.Clear();
    const double zero = 0.0;
    q.FillaTratteggio(&d, 100.0, 0.0, &zero, nullptr);
    EXPECT_TRUE(c.calls.empty());
}

// ================================================================ DXF

TEST_F(PoligonoDisegnoTest, PolygonIsWrittenAsAClosedPolylineInDxf)
{
    const auto dir = std::filesystem::temp_directory_path() / "vs_polygons_dxf";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "poligono.dxf";
    TPen dopo;
    {
        TRecordingCanvas c;
        VS_Dxf d(&c);
        Uscita = 2;
        ASSERT_TRUE(d.SetFile(file.string()));
        cPoligono p = Pol(kQuadrato);
        p.SetSelected(1);
        p.Disegna(&d, 100.0, cPointR());
        EXPECT_EQ(c.Of("Polygon").at(0).pen.Color, 255);
        dopo = *d.pen;
        EXPECT_TRUE(d.CloseDxf());
    }
    Uscita = 0;
    EXPECT_EQ(dopo.Color, clBlack) << "the pen comes back";
    std::ifstream f(file, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    const std::string testo = s.str();
    const size_t inizio = testo.find("0\nPOLYLINE\n");
    ASSERT_NE(inizio, std::string::npos);
    const std::string entita = testo.substr(inizio, testo.find("SEQEND", inizio) - inizio);
    EXPECT_NE(entita.find("70\n1\n"), std::string::npos) << "closed";
    EXPECT_EQ(Occorrenze(entita, "0\nVERTEX\n"), 5) << "four vertices and the first again";
    EXPECT_NE(entita.find("10\n100\n20\n100\n"), std::string::npos);
    std::filesystem::remove_all(dir);
}
