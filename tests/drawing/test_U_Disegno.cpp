#include "drawing/U_Disegno.h"

#include "drawing/U_Dxf.h"
#include "geometry/U_PointR.h"
#include "platform/U_RecordingCanvas.h"
#include "scena_prova.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class DisegnoTest : public ::testing::Test {
protected:
    void SetUp() override { AzzeraGlobaliDisegno(); }
};

struct Pezzo {
    std::string testo;
    TPoint p;
    int altezza;
    int stile;
    TColor colore;
    std::string nome;
    friend bool operator==(const Pezzo&, const Pezzo&) = default;
};

std::ostream& operator<<(std::ostream& o, const Pezzo& p)
{
    return o << "'" << p.testo << "' at " << p.p.x << "," << p.p.y << " h" << p.altezza << " s" << p.stile << " c"
             << p.colore << " " << p.nome;
}

std::vector<Pezzo> Pezzi(const TRecordingCanvas& c)
{
    std::vector<Pezzo> v;
    for (const auto& t : c.Of("TextOut"))
        v.push_back({t.text, t.pts[0], t.font.Height, t.font.Style, t.font.Color, t.font.Name});
    return v;
}

} // namespace

TEST_F(DisegnoTest, PenAndBrushWithOneSavedLevel)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    *d.pen = TPen{clBlue, 2, psDot};
    *d.brush = TBrush{clYellow, bsCross};

    SetPen(&d, clRed, psDash, 0, 1);
    EXPECT_EQ(*d.pen, (TPen{clRed, 0, psDash}));
    EXPECT_DOUBLE_EQ(d.SpessorePenna, 0.1);
    EXPECT_EQ(d.ColorePennaDxf, clRed);
    SetBrush(&d, clGreen, bsSolid, 1);
    EXPECT_EQ(*d.brush, (TBrush{clGreen, bsSolid}));
    EXPECT_EQ(d.ColoreRiempDxf, clGreen);

    // Without saving, the saved level stays.
    SetGraphObj(&d, clAqua, psSolid, 5, clSilver, bsClear);
    EXPECT_EQ(*d.pen, (TPen{clAqua, 5, psSolid}));
    EXPECT_DOUBLE_EQ(d.SpessorePenna, 5.0);
    EXPECT_EQ(*d.brush, (TBrush{clSilver, bsClear}));

    RestoreObjs(&d, 0, 1);
    EXPECT_EQ(*d.pen, (TPen{clBlue, 2, psDot}));
    EXPECT_DOUBLE_EQ(d.SpessorePenna, 2.0);
    EXPECT_EQ(d.ColorePennaDxf, clBlue);
    EXPECT_EQ(*d.brush, (TBrush{clSilver, bsClear})); // brush not asked for
    RestoreObjs(&d, 1, 0);
    EXPECT_EQ(*d.brush, (TBrush{clYellow, bsCross}));
    EXPECT_EQ(d.ColoreRiempDxf, clYellow);

    // A saved width 0 comes back as 0.
    *d.pen = TPen{clBlack, 0, psSolid};
    SetPen(&d, clRed, psSolid, 3, 1);
    RestoreObjs(&d, 1, 1);
    EXPECT_DOUBLE_EQ(d.SpessorePenna, 0.0);

    // Null surfaces and surfaces without a canvas are left alone.
    SetPen(nullptr, clRed, psSolid, 1, 1);
    VS_Dxf senza(nullptr);
    SetBrush(&senza, clRed, bsSolid, 1);
    RestoreObjs(&senza, 1, 1);
    RestoreObjs(nullptr, 1, 1);
}

TEST_F(DisegnoTest, RestoreWithoutSaveGivesTheStartValues)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    *d.pen = TPen{clRed, 4, psDash};
    RestoreObjs(&d, 1, 1);
    EXPECT_EQ(*d.pen, (TPen{clBlack, 0, psSolid}));
    EXPECT_EQ(*d.brush, (TBrush{clBlack, bsSolid}));
}

TEST_F(DisegnoTest, LogicalFontsBothWays)
{
    TFont f;
    f.Name = "Times New Roman";
    f.Height = -17;
    f.Style = fsBold | fsUnderline;
    f.Charset = 2;
    f.Color = clMaroon;
    const LOGFONTA lf = CreaLogFont(&f, 450);
    EXPECT_EQ(lf.lfHeight, -17);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfEscapement, 450);
    EXPECT_EQ(lf.lfOrientation, 450);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(lf.lfStrikeOut, 0);
    EXPECT_EQ(lf.lfCharSet, 2);
    EXPECT_EQ(lf.lfOutPrecision, 7);
    EXPECT_EQ(lf.lfClipPrecision, 0);
    EXPECT_EQ(lf.lfQuality, 0);
    EXPECT_EQ(lf.lfPitchAndFamily, 2);
    EXPECT_STREQ(lf.lfFaceName, "Times New Roman");

    const auto g = CreaFont(&lf, clNavy);
    EXPECT_EQ(g->Name, f.Name);
    EXPECT_EQ(g->Height, -17);
    EXPECT_EQ(g->Style, fsBold | fsUnderline);
    EXPECT_EQ(g->Escapement, 450);
    EXPECT_EQ(g->Color, clNavy);

    // Face names go through Windows-1252 and are cut to 31 characters.
    f.Name = "Sèrif " + std::string(40, 'x');
    const LOGFONTA lungo = CreaLogFont(&f, 0);
    EXPECT_EQ(std::string(lungo.lfFaceName).size(), 31u);
    EXPECT_EQ(static_cast<unsigned char>(lungo.lfFaceName[1]), 0xE8);
    EXPECT_EQ(CreaFont(&lungo, 0)->Name, "Sèrif " + std::string(25, 'x'));

    // A record without its terminator is read up to its 32 characters.
    LOGFONTA rotto = lf;
    for (char& ch : rotto.lfFaceName) ch = 'A';
    EXPECT_EQ(CreaFont(&rotto, 0)->Name, std::string(32, 'A'));
}

TEST_F(DisegnoTest, SetFontTurnsTheCanvasFont)
{
    TRecordingCanvas c;
    c.Font->Name = "Arial";
    TFont f;
    f.Name = "Courier New";
    f.Height = -20;
    f.Style = fsItalic;
    f.Color = clGreen;
    VSSetFont(&c, -900, &f);
    EXPECT_EQ(c.Font->Name, "Courier New");
    EXPECT_EQ(c.Font->Height, -20);
    EXPECT_EQ(c.Font->Style, fsItalic);
    EXPECT_EQ(c.Font->Escapement, -900);
    EXPECT_EQ(c.Font->Color, clGreen);
    const TFont prima = *c.Font;
    VSSetFont(&c, 900, nullptr);
    EXPECT_EQ(*c.Font, prima);
}

TEST_F(DisegnoTest, FirstMarker)
{
    struct Caso {
        const char* testo;
        const char* atteso;
    };
    const Caso casi[] = {
        {"", ""},
        {"abc", ""},
        {"x__Iy__Bz", "__I"},
        {"x__By__Iz", "__B"},
        {"__C__S", "__C"},
        {"ab__A", "__A"},
        {"_ _B__", ""},
    };
    for (const Caso& c : casi) EXPECT_EQ(GetFmt(c.testo), c.atteso) << c.testo;

    const Caso graffe[] = {
        {"{\\Ba}", "__B"},
        {"x{\\R{\\S", "__R"},
        {"{\\Ua}", ""},
        {"__B", ""},
        {"a{\\Cb{\\Pc", "__C"},
    };
    for (const Caso& c : graffe) EXPECT_EQ(NewGetFmt(c.testo), c.atteso) << c.testo;
}

TEST_F(DisegnoTest, MarkedUpTextPieces)
{
    // Recording metrics: height |h|, width |h|/2 per character; the font height is -13.
    struct Caso {
        const char* testo;
        std::vector<Pezzo> attesi;
    };
    const TColor n = clBlack;
    const std::string A = "Arial";
    const std::vector<Caso> casi = {
        {"plain", {{"plain", {100, 100}, -13, 0, n, A}}},
        {"a__Pi__P", {{"a", {100, 100}, -13, 0, n, A}, {"i", {106, 93}, -6, 0, n, A}}},
        {"__Bx", {{"x", {100, 100}, -13, fsBold, n, A}}},
        // A marker inside a run is text: the rest is one lowered run.
        {"x__Pa__Ab__A", {{"x", {100, 100}, -13, 0, n, A}, {"a__Ab__A", {106, 93}, -6, 0, n, A}}},
        {"y__Aa__Az", {{"y", {100, 100}, -13, 0, n, A}, {"a", {106, 103}, -6, 0, n, A}, {"z", {109, 99}, -13, 0, n, A}}},
        {"ab__Rcd__Re", {{"ab", {100, 100}, -13, 0, n, A}, {"cd", {100, 87}, -13, 0, n, A}, {"e", {113, 87}, -13, 0, n, A}}},
        {"__Cr__Cb", {{"r", {100, 100}, -13, 0, clRed, A}, {"b", {106, 100}, -13, 0, n, A}}},
        {"__Sa__S__Ib__I__Uc__U",
         {{"a", {100, 100}, -13, 0, n, "Symbol"}, {"b", {106, 100}, -13, fsItalic, n, A},
          {"c", {112, 100}, -13, fsUnderline, n, A}}},
    };
    for (const Caso& caso : casi) {
        TRecordingCanvas c;
        VS_Dxf d(&c);
        Testo(&d, 100, 100, caso.testo, 0);
        EXPECT_EQ(Pezzi(c), caso.attesi) << caso.testo;
        EXPECT_EQ(c.Font->Name, "Arial") << caso.testo;
        EXPECT_EQ(c.Font->Height, -13) << caso.testo;
    }

    // The real-point form truncates; each piece is a TEXT entity in DXF output.
    const std::string e = Entita([](VS_Dxf& d) { Testo(&d, cPointR(10.9, -2.5), "a__Bb__B", 0); });
    EXPECT_EQ(e, "0\nTEXT\n8\nTESTO\n10\n10\n20\n-2\n40\n6\n1\na\n50\n0.00\n7\nStandard\n72\n0\n11\n10\n21\n-2\n73\n3\n"
                 "0\nTEXT\n8\nTESTO\n10\n16\n20\n-2\n40\n6\n1\nb\n50\n0.00\n7\nStandard\n72\n0\n11\n16\n21\n-2\n73\n3\n");
}

TEST_F(DisegnoTest, MarkedUpTextOnACanvasAppliesOnlyFontMarkers)
{
    TRecordingCanvas c;
    SetTesto(&c, 0, 50, "a__Pi__P__Cr__C__Bb__B");
    const TColor n = clBlack;
    const std::string A = "Arial";
    const std::vector<Pezzo> attesi = {
        {"a", {0, 50}, -13, 0, n, A},
        {"i", {6, 50}, -13, 0, n, A},
        {"r", {12, 50}, -13, 0, n, A},
        {"b", {18, 50}, -13, fsBold, n, A},
    };
    EXPECT_EQ(Pezzi(c), attesi);
}

TEST_F(DisegnoTest, ColourChannels)
{
    EXPECT_EQ(GetColor(1, 2, 3), 0x030201);
    EXPECT_EQ(GetColor(256 + 5, -1, 0), 0x00FF05);
    int r, g, b;
    GetIntRGB(0x123456, r, g, b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0x56, 0x34, 0x12}));
    GetDeltaRGB(GetColor(10, 200, 30), GetColor(20, 100, 30), r, g, b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{10, -100, 0}));
}

TEST_F(DisegnoTest, HueLightnessSaturation)
{
    struct Caso {
        int h, l, s;
        TColor rgb;
    };
    const Caso casi[] = {
        {0, 120, 0, GetColor(127, 127, 127)}, {0, 120, 240, clRed},   {80, 120, 240, clLime},
        {160, 120, 240, clBlue},              {0, 240, 0, clWhite},   {0, 0, 0, clBlack},
        {40, 120, 240, clYellow},             {0, 60, 240, GetColor(128, 0, 0)},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(HLStoRGB(c.h, c.l, c.s), c.rgb) << c.h << " " << c.l << " " << c.s;
        int h, l, s;
        RGBtoHLS(c.rgb, h, l, s);
        EXPECT_NEAR(l, c.l, 1) << c.rgb;
        if (c.s != 0) {
            EXPECT_EQ(h, c.h) << c.rgb;
            EXPECT_NEAR(s, c.s, 1) << c.rgb;
        } else {
            EXPECT_EQ(h, 0);
            EXPECT_EQ(s, 0);
        }
    }
    EXPECT_EQ(HueToRGB(0, 240, 300), 240); // a hue above 240 wraps
    EXPECT_EQ(HueToRGB(0, 240, 20), 120);
    EXPECT_EQ(HueToRGB(0, 240, 140), 120);
    EXPECT_EQ(HueToRGB(10, 240, 200), 10);

    // Round trips stay within one step per channel.
    for (TColor c : {0x336699, 0x0A0B0C, 0xF0E0D0, 0x00C864}) {
        int h, l, s;
        RGBtoHLS(c, h, l, s);
        int r0, g0, b0, r1, g1, b1;
        GetIntRGB(c, r0, g0, b0);
        GetIntRGB(HLStoRGB(h, l, s), r1, g1, b1);
        EXPECT_LE(std::abs(r1 - r0), 3) << c;
        EXPECT_LE(std::abs(g1 - g0), 3) << c;
        EXPECT_LE(std::abs(b1 - b0), 3) << c;
    }
}
