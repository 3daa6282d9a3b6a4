#include "drawing/U_Quote.h"

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "geometry/U_LPointR.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_RecordingCanvas.h"
#include "polygons/U_Polilinea.h"
#include "scena_prova.h"
#include "ui/U_UnitaMisura.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class QuoteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AzzeraGlobaliDisegno();
        umis.Init();
    }
};

struct TestoScritto {
    std::string testo;
    TPoint p;
    int escapement;
    int allineamento;
    friend bool operator==(const TestoScritto&, const TestoScritto&) = default;
};

std::ostream& operator<<(std::ostream& o, const TestoScritto& t)
{
    return o << "'" << t.testo << "' at " << t.p.x << "," << t.p.y << " esc " << t.escapement << " align "
             << t.allineamento;
}

std::vector<TestoScritto> Testi(const TRecordingCanvas& c)
{
    std::vector<TestoScritto> v;
    for (const auto& t : c.Of("TextOut")) v.push_back({t.text, t.pts[0], t.font.Escapement, t.textAlign});
    return v;
}

const int kCentroBasso = TA_CENTER | TA_BOTTOM;

} // namespace

TEST_F(QuoteTest, ChainedDimensionParallelToAnAxis)
{
    TFont font; // height -13: texts 13 high, 6.5 wide per character
    struct Caso {
        const char* nome;
        std::vector<cPointR> punti;
        std::vector<cPointR> reali;
        int asse;
        int lato;
        int scritti;
        std::vector<TestoScritto> testi;
    };
    const std::vector<Caso> casi = {
        {"zero piece skipped, text fits along x", {{0, 7}, {0, 9}, {1000, 3}}, {}, 1, 1, 1,
         {{"10.00", {500, 51}, 0, kCentroBasso}}},
        {"unsorted points are sorted", {{1000, 3}, {0, 7}}, {}, 1, 1, 1, {{"10.00", {500, 51}, 0, kCentroBasso}}},
        {"measured on the real points", {{0, 0}, {1000, 0}}, {{0, 0}, {500, 0}}, 1, 1, 1,
         {{"5.00", {500, 51}, 0, kCentroBasso}}},
        {"too wide along x: turned, across the line", {{0, 0}, {10, 0}}, {}, 1, 1, 1,
         {{"0.10", {11, 51}, -900, TA_LEFT | TA_BOTTOM}}},
        {"along y: turned by the side", {{3, 0}, {4, 1000}}, {}, 2, -1, 1, {{"10.00", {49, 500}, 900, kCentroBasso}}},
        {"too wide along y: unturned, right-aligned", {{3, 0}, {4, 10}}, {}, 2, 1, 1,
         {{"0.10", {49, -1}, 0, TA_RIGHT | TA_BOTTOM}}},
        {"one point writes no text", {{0, 0}}, {}, 1, 1, 0, {}},
    };
    for (const Caso& caso : casi) {
        TRecordingCanvas c;
        VS_Dxf d(&c);
        LayerCorrente = 7;
        const int n = static_cast<int>(caso.punti.size());
        const int scritti = QuotaLinea(&d, caso.punti.data(), n, caso.asse, 50, 0, 2, &font, 0, 0, caso.lato, 1.0, 0,
                                       caso.reali.empty() ? nullptr : caso.reali.data());
        EXPECT_EQ(scritti, caso.scritti) << caso.nome;
        EXPECT_EQ(Testi(c), caso.testi) << caso.nome;
        EXPECT_EQ(LayerCorrente, 0) << caso.nome;
        // After a text across the line the usual font and alignment return.
        EXPECT_EQ(c.GetTextAlign(), kCentroBasso) << caso.nome;
        EXPECT_EQ(c.Font->Escapement, caso.asse == 1 ? 0 : caso.lato * -900) << caso.nome;
        // One tick per point and one line per piece.
        EXPECT_EQ(c.Count("LineTo"), 2 * n - 1) << caso.nome;
    }
}

TEST_F(QuoteTest, TicksAndLinesOfADimension)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    const cPointR p[2] = {{0.4, 0}, {1000.6, 0}};
    QuotaLinea(&d, p, 2, 1, 50, 0, 2, nullptr, 10, 0, 1, 1.0, 0, nullptr);
    std::vector<std::vector<TPoint>> linee;
    for (const auto& l : c.Of("LineTo")) linee.push_back(l.pts);
    const std::vector<std::vector<TPoint>> attese = {
        {{10, 45}, {10, 55}},   // tick, truncated
        {{10, 50}, {1011, 50}}, // dimension line, rounded
        {{1010, 45}, {1010, 55}},
    };
    EXPECT_EQ(linee, attese);
}

TEST_F(QuoteTest, BadSideIsReportedAndDrawnAnyway)
{
    RecordingDiagnostics diag;
    TRecordingCanvas c;
    VS_Dxf d(&c);
    const cPointR p[2] = {{0, 0}, {1000, 0}};
    EXPECT_EQ(QuotaLinea(&d, p, 2, 1, 0, 0, 2, nullptr, 0, 0, 0, 1.0, 0, nullptr), 1);
    EXPECT_EQ(diag.reports, (std::vector<std::string>{"Errore : Quota linea"}));
}

TEST_F(QuoteTest, DimensionTextsGoToTheDimensionLayer)
{
    const std::string e = Entita([](VS_Dxf& d) {
        LayerCorrente = 6;
        const cPointR p[2] = {{0, 0}, {1000, 0}};
        QuotaLinea(&d, p, 2, 1, 0, 0, 2, nullptr, 0, 0, 1, 1.0, 0, nullptr);
        d.Line(0, 0, 1, 1);
    });
    EXPECT_EQ(e.find("8\nPRINCIPALE\n"), e.rfind("8\nPRINCIPALE\n")); // only the last line
    EXPECT_NE(e.find("0\nTEXT\n8\nLINEE_QUOTA\n"), std::string::npos);
    EXPECT_NE(e.find("0\nLINE\n8\nLINEE_QUOTA\n"), std::string::npos);
}

TEST_F(QuoteTest, TextUnitsAndDecimals)
{
    struct Caso {
        int tipo;
        int unitaCoord;
        double scala;
        const char* atteso;
    };
    // A piece 1000 long: factor 0.01 for lengths in coordinate unit 0, 0.1 for kind 1 otherwise.
    const Caso casi[] = {
        {0, 0, 1.0, "10.00"},
        {0, 0, 100.0, "0.10"},
        {0, 1, 1.0, "1000.00"},
        {1, 0, 1.0, "1000.00"},
        {1, 1, 1.0, "100.00"},
    };
    for (const Caso& caso : casi) {
        TRecordingCanvas c;
        VS_Dxf d(&c);
        const cPointR p[2] = {{0, 0}, {100000, 0}};
        const cPointR r[2] = {{0, 0}, {1000, 0}};
        QuotaLinea(&d, p, 2, 1, 0, caso.tipo, 2, nullptr, 0, 0, 1, caso.scala, caso.unitaCoord, r);
        ASSERT_EQ(c.Count("TextOut"), 1);
        EXPECT_EQ(c.Of("TextOut")[0].text, caso.atteso) << caso.tipo << caso.unitaCoord;
    }
}

TEST_F(QuoteTest, ChainedDimensionAlongADirection)
{
    TFont font;
    struct Caso {
        cPointR dir;
        int escapement;      // text that fits
        int escapementLargo; // text across the line
    };
    const Caso casi[] = {
        {{1, 0}, 0, -900},  {{-1, 0}, 0, -900},   {{0, 1}, -900, -1800},
        {{1, 1}, -450, -1350}, {{0, -1}, -900, -1800}, {{1, -1}, -3150, -4050},
    };
    for (const Caso& caso : casi) {
        TRecordingCanvas c;
        VS_Dxf d(&c);
        // A long piece and a short one (text too wide), along the direction.
        const cPointR u = caso.dir / caso.dir.Norm();
        const cPointR p[3] = {u * 0, u * 1000, u * 1005};
        EXPECT_EQ(QuotaLinea2(&d, p, 3, caso.dir, 0, 0, 2, &font, cPointR(0, 0), 1.0, 0, nullptr), 2);
        const auto t = Testi(c);
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].escapement, caso.escapement) << caso.dir.x << "," << caso.dir.y;
        EXPECT_EQ(t[0].testo, "10.00");
        EXPECT_EQ(t[1].escapement, caso.escapementLargo) << caso.dir.x << "," << caso.dir.y;
        EXPECT_EQ(t[1].allineamento, TA_LEFT | TA_BOTTOM);
        EXPECT_EQ(c.Font->Escapement, caso.escapement);
        EXPECT_EQ(c.GetTextAlign(), kCentroBasso);
        // A zero-length mark at each point, a line per piece.
        EXPECT_EQ(c.Count("LineTo"), 5);
        EXPECT_EQ(LayerCorrente, 0);
    }
}

TEST_F(QuoteTest, AbscissasUnderTheWorkArea)
{
    LPointR pts;
    for (int i = 0; i < 5; ++i) pts.Add(10.0 * i, 3.0 + i);
    const cPointR mn(0, 0), mx(100, 50); // L = 1
    TFont font;
    {
        TRecordingCanvas c;
        VS_Dxf d(&c);
        QuotaAscisse(&d, pts, &font, 2, mn, mx, 100.0);
        std::vector<std::vector<TPoint>> tick;
        for (const auto& l : c.Of("LineTo")) tick.push_back(l.pts);
        const std::vector<std::vector<TPoint>> attesi = {
            {{0, 0}, {0, -100}},       {{1000, 0}, {1000, -50}}, {{2000, 0}, {2000, -100}},
            {{3000, 0}, {3000, -50}}, {{4000, 0}, {4000, -100}},
        };
        EXPECT_EQ(tick, attesi);
        std::vector<TestoScritto> attese;
        for (int i : {0, 2, 4})
            attese.push_back({ToStrUM(10.0 * i, 0, 2), {1000 * i + 6, -113}, -900, kCentroBasso});
        EXPECT_EQ(Testi(c), attese);
        EXPECT_EQ(c.GetBkMode(), TRANSPARENT);
    }
    {
        TRecordingCanvas c;
        VS_Dxf d(&c);
        QuotaAscisse(&d, pts, nullptr, 0, mn, mx, 100.0);
        const auto linee = c.Of("LineTo");
        ASSERT_EQ(linee.size(), 5u + 3u);
        EXPECT_EQ(c.Count("TextOut"), 5);
        // The interior points get a grey line up to the point, then the pen is black again.
        EXPECT_EQ(linee[2].pen.Color, clSilver);
        EXPECT_EQ(linee[2].pts, (std::vector<TPoint>{{1000, 0}, {1000, 400}}));
        EXPECT_EQ(linee[3].pen.Color, clBlack);
        EXPECT_EQ(linee.back().pen.Color, clBlack);
    }
}

TEST_F(QuoteTest, WorkAreaFrame)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    *d.pen = TPen{clRed, 3, psDash};
    *d.brush = TBrush{clBlue, bsCross};
    DisegnaRettangolo(&d, cPointR(-1, 2), cPointR(10, 5), 100.0, clYellow);
    const auto r = c.Of("Rectangle");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].pts, (std::vector<TPoint>{{-100, 500}, {1000, 200}}));
    EXPECT_EQ(r[0].pen, (TPen{clBlack, 0, psSolid}));
    EXPECT_EQ(r[0].brush, (TBrush{clYellow, bsSolid}));
    EXPECT_EQ(*d.pen, (TPen{clRed, 3, psDash}));
    EXPECT_EQ(*d.brush, (TBrush{clBlue, bsCross}));
}

TEST_F(QuoteTest, ExtentsGrowToContainThePoints)
{
    struct Caso {
        std::vector<cPointR> punti;
        cPointR mn, mx;
    };
    const std::vector<Caso> casi = {
        {{}, {0, 0}, {100, 50}},
        {{{10, 10}, {90, 40}}, {0, 0}, {100, 50}},
        {{{-5, 10}, {90, 60}}, {-5, 0}, {100, 60}},
        {{{200, -3}}, {0, -3}, {200, 50}},
    };
    for (const Caso& caso : casi) {
        cPointR mn(0, 0), mx(100, 50);
        LPointR l;
        for (const cPointR& p : caso.punti) l.Add(p);
        SetEstensioni(l, mn, mx);
        EXPECT_EQ(mn, caso.mn);
        EXPECT_EQ(mx, caso.mx);
    }

    const cPointR v[2] = {{-10, 1}, {5, 70}};
    cPolilinea pol(v, 2);
    const cPoint3D quote[2] = {cPoint3D(150, -20, 999), cPoint3D(1, 1, -999)};
    struct Tipo {
        int tipo;
        cPointR mn, mx;
    };
    for (const Tipo& t : {Tipo{2, {-10, 0}, {100, 70}}, Tipo{3, {-10, 0}, {100, 70}}, Tipo{1, {0, -20}, {150, 50}},
                          Tipo{4, {0, 0}, {100, 50}}}) {
        cPointR mn(0, 0), mx(100, 50);
        SetEstensioni2(t.tipo, &pol, quote, 2, mn, mx);
        EXPECT_EQ(mn, t.mn) << t.tipo;
        EXPECT_EQ(mx, t.mx) << t.tipo;
    }
}

TEST_F(QuoteTest, Rotations)
{
    const cPoint3D z = RuotaZ(cPoint3D(1, 0, 5), 90);
    EXPECT_NEAR(z.x, 0, 1e-12);
    EXPECT_NEAR(z.y, 1, 1e-12);
    EXPECT_EQ(z.z, 5);
    const cPoint3D x = RuotaX(cPoint3D(7, 1, 0), 90);
    EXPECT_EQ(x.x, 7);
    EXPECT_NEAR(x.y, 0, 1e-12);
    EXPECT_NEAR(x.z, 1, 1e-12);
    const cPoint3D y = RuotaX(cPoint3D(0, 0, 2), 30);
    EXPECT_NEAR(y.y, -1, 1e-12);
    EXPECT_NEAR(y.z, std::sqrt(3.0), 1e-12);
}
