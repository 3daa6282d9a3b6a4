#include "drawing/U_Dxf.h"

#include "geometry/U_Lista.h"
#include "geometry/U_Point3D.h"
#include "geometry/U_PointR.h"
#include "platform/U_RecordingCanvas.h"
#include "scena_prova.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

class DxfTest : public ::testing::Test {
protected:
    void SetUp() override { AzzeraGlobaliDisegno(); }
    void TearDown() override
    {
        Uscita = 0;
        invertichar = 0;
    }
};

std::string Riassunto(const TRecordingCanvas::Call& c)
{
    std::string s = c.op;
    for (const TPoint& p : c.pts) s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    if (!c.text.empty()) s += " '" + c.text + "'";
    return s;
}

// The scene written as DXF while the numeric locale is the given one; 'virgola' receives the
// decimal separator of the C library while that locale was in force.
std::string ScenaDxf(const char* locale, std::string* virgola = nullptr)
{
    const std::string vecchio = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, locale) == nullptr) ADD_FAILURE() << "locale " << locale << " missing";
    if (virgola != nullptr) *virgola = std::localeconv()->decimal_point;
    w_xmin = 0;
    w_ymin = 0;
    w_xmax = 1000;
    w_ymax = 600;
    const auto file = ScriviFileDxf(DisegnaScena);
    std::setlocale(LC_ALL, vecchio.c_str());
    return LeggiFile(file);
}

const char* const kLayerAttesi =
    "LAYER PRINCIPALE 4\nLAYER TITOLI 5\nLAYER TESTO 144\nLAYER FERRI 8\nLAYER LINEE_QUOTA 7\n"
    "LAYER STAFFE 96\nLAYER LAYER_7 11\nLAYER LAYER_8 12\nLAYER PILASTRI 32\nLAYER TRAVI_ELEVAZIONE 150\n"
    "LAYER TRAVI_FONDAZIONE 84\nLAYER SOLAI 161\nLAYER PIASTRE 246\nLAYER PIASTRE_FONDAZIONE 118\n"
    "LAYER PARETI 175\nLAYER IMPALCATI 185\nLAYER ELEMENTI_SECONDARI 15\nLAYER PLINTI 246\nLAYER SEZIONE 7\n";

} // namespace

TEST_F(DxfTest, SceneGivesTheExpectedCanvasCalls)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    DisegnaScena(d);

    std::vector<std::string> fatte;
    for (const auto& call : c.calls) fatte.push_back(Riassunto(call));
    const std::vector<std::string> attese = {
        "MoveTo 0,0",
        "LineTo 0,0 1000,0",
        "MoveTo 0,0",
        "LineTo 0,0 0,500",
        "Polygon 100,100 400,100 250,350",
        "Ellipse 500,100 700,300",
        "Arc 500,100 700,300 700,200 600,300",
        "TextOut 100,450 'Pendio à 30°'",
        "Polyline 0,550 500,500 1000,550",
        "MoveTo 0,600",
        "LineTo 0,600 1000,600",
    };
    EXPECT_EQ(fatte, attese);

    // The selected polyline is red with the pen's own style and width; the pen comes back.
    const auto poly = c.Of("Polyline");
    ASSERT_EQ(poly.size(), 1u);
    EXPECT_EQ(poly[0].pen.Color, clRed);
    EXPECT_EQ(poly[0].pen.Width, 1);
    EXPECT_EQ(c.calls.back().pen.Color, clWhite);
    EXPECT_EQ(c.Of("TextOut")[0].textAlign, TA_LEFT | TA_BOTTOM);
}

// Regenerate with VS_RIGENERA_GOLDEN=1 and review the diff.
struct LocaleNumeri {
    const char* nome;
    const char* virgola; // the C library's decimal separator in that locale
};

class DxfLocaleTest : public DxfTest, public ::testing::WithParamInterface<LocaleNumeri> {};

TEST_P(DxfLocaleTest, SceneMatchesTheGoldenFileWithDotsInAnyLocale)
{
    const std::string golden = std::string(VS_TEST_DATA) + "/scena.dxf";
    std::string virgola;
    const std::string testo = ScenaDxf(GetParam().nome, &virgola);
    // The locale really was in force (a plain printf would have written its comma).
    EXPECT_EQ(virgola, GetParam().virgola);
    if (std::getenv("VS_RIGENERA_GOLDEN") != nullptr && std::string(GetParam().nome) == "C") {
        std::ofstream(golden, std::ios::binary) << testo;
    }
    EXPECT_EQ(testo, LeggiFile(golden));
}

INSTANTIATE_TEST_SUITE_P(Locales, DxfLocaleTest,
                         ::testing::Values(LocaleNumeri{"C", "."}, LocaleNumeri{"it_IT.UTF-8", ","}));

TEST_F(DxfTest, SceneIsReadByEzdxfWithItsEntitiesAndLayers)
{
    const std::string scena = ScenaDxf("C");
    const auto file = FileTemporaneo("scena.dxf");
    std::ofstream(file, std::ios::binary) << scena;
    const std::string atteso = std::string("AUDIT-ERRORS 0\n") + kLayerAttesi +
                               "LINE PRINCIPALE 0.00 0.00 0.00 1000.00 0.00 0.00\n"
                               "LINE PRINCIPALE 0.00 0.00 0.00 0.00 500.00 0.00\n"
                               "POLYLINE PRINCIPALE closed 4 100.00,100.00 400.00,100.00 250.00,350.00 100.00,100.00\n"
                               "CIRCLE PRINCIPALE 600.00 200.00 100.00\n"
                               "ARC PRINCIPALE 600.00 200.00 100.00 0.00 90.00\n"
                               "TEXT TITOLI 'Pendio à 30°' 6.00 0.00 Standard 0 1\n"
                               "POLYLINE LAYER_7 open 3 0.00,550.00 500.00,500.00 1000.00,550.00\n";
    EXPECT_EQ(LettoreEzdxf(file.string()), atteso);
}

TEST_F(DxfTest, HatchRecordIsReadByEzdxf)
{
    const auto file = ScriviFileDxf([](VS_Dxf& d) {
        d.Retinatura = "ANSI31";
        d.ScalaRetino = 2.5;
        LayerCorrente = 3;
        d.Retino(nullptr);
        LayerCorrente = 0;
        d.Line(0, 0, 10, 10);
    });
    const std::string out = LettoreEzdxf(file.string());
    EXPECT_EQ(out.rfind("AUDIT-ERRORS 0\n", 0), 0u) << out;
    EXPECT_NE(out.find("INSERT FERRI *X0 HATCH { 16 ANSI31 2.5 0.0 }\n"), std::string::npos) << out;
    EXPECT_NE(out.find("LINE PRINCIPALE 0.00 0.00 0.00 10.00 10.00 0.00\n"), std::string::npos) << out;
}

TEST_F(DxfTest, EmptyPassWritesACompleteFile)
{
    const std::string testo = LeggiFile(ScriviFileDxf([](VS_Dxf&) {}));
    EXPECT_EQ(testo.rfind("  0\nSECTION\n  2\nHEADER\n", 0), 0u);
    EXPECT_TRUE(testo.ends_with("  2\nENTITIES\n0\nENDSEC\n0\nEOF\n"));
    // The LAYER table's count is the number of layers that follow.
    EXPECT_NE(testo.find("  2\nLAYER\n 70\n19\n"), std::string::npos);
    const auto file = FileTemporaneo("vuoto.dxf");
    std::ofstream(file, std::ios::binary) << testo;
    EXPECT_EQ(LettoreEzdxf(file.string()), std::string("AUDIT-ERRORS 0\n") + kLayerAttesi);
}

TEST_F(DxfTest, EntitiesOfThePrimitives)
{
    struct Caso {
        const char* nome;
        std::function<void(VS_Dxf&)> disegna;
        std::string atteso;
    };
    const std::string L0 = "8\nPRINCIPALE\n";
    const std::vector<Caso> casi = {
        {"rectangle corners ordered", [](VS_Dxf& d) { d.Rectangle(10, 20, 0, 5); },
         "0\nPOLYLINE\n" + L0 + "66\n1\n10\n0.0\n20\n0.0\n70\n1\n" + "0\nVERTEX\n" + L0 + "10\n0\n20\n5\n" +
             "0\nVERTEX\n" + L0 + "10\n10\n20\n5\n" + "0\nVERTEX\n" + L0 + "10\n10\n20\n20\n" + "0\nVERTEX\n" + L0 +
             "10\n0\n20\n20\n" + "0\nVERTEX\n" + L0 + "10\n0\n20\n5\n" + "0\nSEQEND\n" + L0},
        {"ellipse keeps only the width", [](VS_Dxf& d) { d.Ellipse(0, 0, 10, 4); },
         "0\nCIRCLE\n" + L0 + "10\n5.00\n20\n2.00\n40\n5.00\n"},
        {"circle of a real centre and radius", [](VS_Dxf& d) { d.Cerchio(cPointR(1.0, 2.0), 0.5, 10.0); },
         "0\nCIRCLE\n" + L0 + "10\n10.00\n20\n20.00\n40\n5.00\n"},
        {"polyline of one point writes nothing", [](VS_Dxf& d) {
             const TPoint p[1] = {{3, 4}};
             d.Polyline(p, 0);
         },
         ""},
        {"polyline of two points", [](VS_Dxf& d) {
             const TPoint p[2] = {{3, 4}, {5, 6}};
             d.Polyline(p, 1);
         },
         "0\nPOLYLINE\n" + L0 + "66\n1\n10\n0.0\n20\n0.0\n" + "0\nVERTEX\n" + L0 + "10\n3\n20\n4\n" + "0\nVERTEX\n" +
             L0 + "10\n5\n20\n6\n" + "0\nSEQEND\n" + L0},
        {"white line is not written", [](VS_Dxf& d) {
             d.pen->Color = clWhite;
             d.Line(0, 0, 5, 5);
             d.Rectangle(0, 0, 5, 5);
         },
         ""},
        {"white pen still writes PolylineNew", [](VS_Dxf& d) {
             d.pen->Color = clWhite;
             const TPoint p[2] = {{1, 2}, {3, 4}};
             d.PolylineNew(p, 1);
         },
         "0\nPOLYLINE\n" + L0 + "66\n1\n10\n0.0\n20\n0.0\n" + "0\nVERTEX\n" + L0 + "10\n1\n20\n2\n" + "0\nVERTEX\n" +
             L0 + "10\n3\n20\n4\n" + "0\nSEQEND\n" + L0},
        {"3D polyline truncates its coordinates", [](VS_Dxf& d) {
             const cPoint3D p[2] = {cPoint3D(1.9, -2.7, 3.5), cPoint3D(4.0, 5.0, 6.99)};
             d.Polyline(p, 1);
         },
         "0\nPOLYLINE\n" + L0 + "66\n1\n10\n0.0\n20\n0.0\n30\n0.0\n" + "0\nVERTEX\n" + L0 + "10\n1\n20\n-2\n30\n3\n" +
             "0\nVERTEX\n" + L0 + "10\n4\n20\n5\n30\n6\n" + "0\nSEQEND\n" + L0},
        {"LineTo starts at the current point", [](VS_Dxf& d) {
             d.MoveTo(7, 8);
             d.LineTo(9, 10);
             d.LineTo(11, 12);
         },
         "0\nLINE\n" + L0 + "10\n7\n20\n8\n11\n9\n21\n10\n" + "0\nLINE\n" + L0 + "10\n9\n20\n10\n11\n11\n21\n12\n"},
        {"text goes to TESTO, the next line back to its layer", [](VS_Dxf& d) {
             d.pen->Color = clWhite; // texts are written whatever the pen
             d.TextOutA(10, 20, "ab", 0);
             d.pen->Color = clBlack;
             d.Line(0, 0, 1, 1);
         },
         std::string("0\nTEXT\n8\nTESTO\n10\n10\n20\n20\n40\n6\n1\nab\n50\n0.00\n7\nStandard\n72\n0\n11\n10\n21\n20\n73\n3\n") +
             "0\nLINE\n" + L0 + "10\n0\n20\n0\n11\n1\n21\n1\n"},
        {"centred turned text on LINEE_QUOTA", [](VS_Dxf& d) {
             LayerCorrente = 4;
             d.canvas->SetTextAlign(TA_CENTER | TA_BASELINE);
             d.font->Escapement = 900;
             d.TextOutA(10, 20, "ab", 0);
         },
         "0\nTEXT\n8\nLINEE_QUOTA\n10\n0\n20\n0\n40\n6\n1\nab\n50\n-90.00\n7\nStandard\n72\n1\n11\n10\n21\n20\n73\n1\n"},
        {"Symbol text in mode 3: first f and final superscript two", [](VS_Dxf& d) {
             d.font->Name = "Symbol";
             d.canvas->SetTextAlign(TA_RIGHT);
             d.TextOutA(1, 2, "f 20 f²", 0);
         },
         "0\nTEXT\n8\nTESTO\n10\n0\n20\n0\n40\n6\n1\n%%c 20 f\"\n50\n0.00\n7\nStandard\n72\n2\n11\n1\n21\n2\n73\n3\n"},
        {"Symbol text in mode 4 keeps its characters in greeks", [](VS_Dxf& d) {
             d.font->Name = "Symbol";
             d.ModoTesto = 4;
             d.TextOutA(1, 2, "f", 0);
         },
         "0\nTEXT\n8\nTESTO\n10\n1\n20\n2\n40\n6\n1\nf\n50\n0.00\n7\ngreeks\n72\n0\n11\n1\n21\n2\n73\n3\n"},
        {"other text modes write no text", [](VS_Dxf& d) {
             d.ModoTesto = 0;
             d.TextOutA(1, 2, "x", 0);
         },
         ""},
        {"arc in degrees", [](VS_Dxf& d) { d.Arco(cPointR(0, 0), cPointR(2, 2), cPointR(1, 2), cPointR(0, 1), 10.0); },
         "0\nARC\n" + L0 + "10\n10.00\n20\n10.00\n40\n10.00\n50\n90.00\n51\n180.00\n"},
        {"layer outside the table falls back to layer 0", [](VS_Dxf& d) {
             LayerCorrente = 99;
             d.Line(0, 0, 1, 1);
         },
         "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n"},
        {"boxed text also writes its frame", [](VS_Dxf& d) { d.TextOutA(10, 20, "ab", 1); },
         "0\nPOLYLINE\n" + L0 + "66\n1\n10\n0.0\n20\n0.0\n70\n1\n" + "0\nVERTEX\n" + L0 + "10\n-3\n20\n20\n" +
             "0\nVERTEX\n" + L0 + "10\n23\n20\n20\n" + "0\nVERTEX\n" + L0 + "10\n23\n20\n33\n" + "0\nVERTEX\n" + L0 +
             "10\n-3\n20\n33\n" + "0\nVERTEX\n" + L0 + "10\n-3\n20\n20\n" + "0\nSEQEND\n" + L0 +
             "0\nTEXT\n8\nTESTO\n10\n10\n20\n20\n40\n6\n1\nab\n50\n0.00\n7\nStandard\n72\n0\n11\n10\n21\n20\n73\n3\n"},
    };
    for (const Caso& c : casi) {
        AzzeraGlobaliDisegno();
        EXPECT_EQ(Entita(c.disegna), c.atteso) << c.nome;
    }
}

TEST_F(DxfTest, ThreeDimensionalOutputWritesOnlyThreeDLinesAndTexts)
{
    TRecordingCanvas c;
    const auto file = FileTemporaneo("3d.dxf");
    Uscita = 6;
    {
        VS_Dxf d(&c);
        ASSERT_TRUE(d.SetFile(file.string()));
        d.Line(cPoint3D(1.5, 2.25, -3), cPoint3D(4, 5, 6), 100.0);
        d.Line(0, 0, 10, 10);
        d.TextOutA(1, 2, "z", 0);
        EXPECT_TRUE(d.CloseDxf());
    }
    const std::string t = LeggiFile(file);
    EXPECT_NE(t.find("0\nLINE\n8\nPRINCIPALE\n10\n1.500000\n20\n2.250000\n30\n-3.000000\n11\n4.000000\n21\n5.000000\n"
                     "31\n6.000000\n"),
              std::string::npos);
    EXPECT_EQ(t.find("11\n10\n21\n10\n"), std::string::npos); // the 2D line is painted only
    EXPECT_NE(t.find("0\nTEXT\n"), std::string::npos);
    // The 3D line paints nothing; the 2D line and the text do.
    EXPECT_EQ(c.Count("LineTo"), 1);
    EXPECT_EQ(c.Count("TextOut"), 1);
}

TEST_F(DxfTest, FileThatCannotBeCreatedIsReportedAndNothingIsWritten)
{
    TRecordingCanvas c;
    Uscita = 2;
    VS_Dxf d(&c);
    EXPECT_FALSE(d.SetFile("/nonexistent-folder/x/disegno.dxf"));
    EXPECT_EQ(d.fdxf, nullptr);
    // Drawing goes on on the canvas without a stream.
    d.Line(0, 0, 5, 5);
    d.TextOutA(1, 1, "a", 0);
    d.Retino(nullptr);
    EXPECT_EQ(c.Count("LineTo"), 1);
    EXPECT_FALSE(d.CloseDxf());
}

TEST_F(DxfTest, WriteErrorsAreReported)
{
    TRecordingCanvas c;
    Uscita = 2;
    VS_Dxf d(&c);
    // The device is always full: either the header or the final flush fails.
    const bool aperto = d.SetFile("/dev/full");
    if (aperto) {
        for (int i = 0; i < 200; ++i) d.Line(0, 0, i, i);
        EXPECT_FALSE(d.CloseDxf());
    }
    EXPECT_EQ(d.fdxf, nullptr);
}

TEST_F(DxfTest, CloseTerminatesTheFileWhateverTheOutputDevice)
{
    const auto file = FileTemporaneo("chiuso.dxf");
    TRecordingCanvas c;
    Uscita = 2;
    VS_Dxf d(&c);
    ASSERT_TRUE(d.SetFile(file.string()));
    Uscita = 0;
    EXPECT_TRUE(d.CloseDxf());
    EXPECT_EQ(d.fdxf, nullptr);
    const std::string t = LeggiFile(file);
    EXPECT_TRUE(t.ends_with("  2\nENTITIES\n0\nENDSEC\n0\nEOF\n"));
}

TEST_F(DxfTest, SurfaceDestroyedWithAnOpenFileTerminatesIt)
{
    const auto file = FileTemporaneo("distrutto.dxf");
    {
        TRecordingCanvas c;
        Uscita = 2;
        VS_Dxf d(&c);
        ASSERT_TRUE(d.SetFile(file.string()));
        d.Line(0, 0, 1, 1);
    }
    const std::string t = LeggiFile(file);
    EXPECT_TRUE(t.ends_with("21\n1\n0\nENDSEC\n0\nEOF\n"));
}

TEST_F(DxfTest, PrintingWithoutColoursDrawsShapesBlackAndKeepsLineColours)
{
    struct Caso {
        int colori;
        int stampaAttesa;
    };
    for (const Caso caso : {Caso{2, 0}, Caso{1 << 24, 1}}) {
        TRecordingCanvas c;
        c.caps[NUMCOLORS] = caso.colori;
        Uscita = 1;
        VS_Dxf d(&c);
        EXPECT_EQ(stampacolori, caso.stampaAttesa);
        d.pen->Color = clRed;
        const TPoint p[3] = {{0, 0}, {5, 0}, {0, 5}};
        d.Polygon(p, 3);
        d.Rectangle(0, 0, 5, 5);
        d.Ellipse(0, 0, 5, 5);
        d.Polyline(p, 2);
        d.Line(0, 0, 5, 5);
        d.Arc(0, 0, 5, 5, 5, 2, 2, 5);
        const TColor forzato = caso.stampaAttesa ? clRed : clBlack;
        EXPECT_EQ(c.Of("Polygon")[0].pen.Color, forzato);
        EXPECT_EQ(c.Of("Rectangle")[0].pen.Color, forzato);
        EXPECT_EQ(c.Of("Ellipse")[0].pen.Color, forzato);
        EXPECT_EQ(c.Of("Polyline")[0].pen.Color, forzato);
        EXPECT_EQ(c.Of("LineTo")[0].pen.Color, clRed);
        EXPECT_EQ(c.Of("Arc")[0].pen.Color, clRed);
        EXPECT_EQ(d.pen->Color, clRed);
    }
}

TEST_F(DxfTest, InvertedCharactersWhilePrintingFlipTheEscapementForOneText)
{
    TRecordingCanvas c;
    Uscita = 1;
    invertichar = 1;
    VS_Dxf d(&c);
    d.font->Escapement = 450;
    d.TextOutA(0, 0, "a", 0);
    d.font->Escapement = 0;
    d.TextOutA(0, 0, "b", 0);
    const auto t = c.Of("TextOut");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].font.Escapement, -450);
    EXPECT_EQ(t[1].font.Escapement, 0);
}

TEST_F(DxfTest, DashedLineDrawsElevenPiecesAndTenMarks)
{
    struct Caso {
        int tipo;
        int linee;
        int ellissi;
    };
    for (const Caso caso : {Caso{0, 11 + 20, 0}, Caso{1, 11 + 20, 0}, Caso{2, 11, 10}, Caso{3, 11, 0}}) {
        TRecordingCanvas c;
        VS_Dxf d(&c);
        d.DLine(cPointR(0, 0), cPointR(21, 0), 10.0, caso.tipo);
        EXPECT_EQ(c.Count("LineTo"), caso.linee) << caso.tipo;
        EXPECT_EQ(c.Count("Ellipse"), caso.ellissi) << caso.tipo;
    }
    TRecordingCanvas c;
    VS_Dxf d(&c);
    d.DLine(cPointR(0, 0), cPointR(21, 0), 10.0, 0);
    // The first piece runs from 0 to one twenty-first of the length.
    EXPECT_EQ(c.Of("LineTo")[0].pts[1], (TPoint{10, 0}));
    d.DLine(cPointR(1, 1), cPointR(1, 1), 10.0, 2); // no direction: nothing
    EXPECT_EQ(c.Count("LineTo"), 31);
}

TEST_F(DxfTest, ArrowLimitsOnItsLength)
{
    struct Caso {
        double lunghezza;
        int saltaCorte;
        bool dimensione;
        int tratti; // shaft plus the strokes of the head(s)
    };
    const Caso casi[] = {
        {1.9e-4, 0, false, 0}, {2.1e-4, 0, false, 3}, {0.19, 1, false, 0}, {0.21, 1, false, 3},
        {1.9e-4, 0, true, 0},  {0.19, 1, true, 0},   {10.0, 0, true, 3},
    };
    for (const Caso& caso : casi) {
        TRecordingCanvas c;
        VS_Dxf d(&c);
        double dim = 0.5;
        d.Freccia(cPointR(0, 0), cPointR(caso.lunghezza, 0), 0, 1000.0, 0, caso.saltaCorte,
                  caso.dimensione ? &dim : nullptr, 0.0);
        EXPECT_EQ(c.Count("LineTo"), caso.tratti) << caso.lunghezza << " " << caso.saltaCorte;
    }
    // Filled heads at both ends, the arrow shifted sideways (to the right) by the offset.
    TRecordingCanvas c;
    VS_Dxf d(&c);
    d.brush->Style = bsClear;
    d.Freccia(cPointR(0, 0), cPointR(10, 0), 1, 10.0, 1, 0, nullptr, 2.0);
    EXPECT_EQ(d.brush->Style, bsSolid);
    EXPECT_EQ(c.Of("LineTo")[0].pts, (std::vector<TPoint>{{0, -20}, {100, -20}}));
    const auto teste = c.Of("Polygon");
    ASSERT_EQ(teste.size(), 2u);
    EXPECT_EQ(teste[0].pts, (std::vector<TPoint>{{0, -20}, {5, -22}, {5, -17}}));
    EXPECT_EQ(teste[1].pts, (std::vector<TPoint>{{100, -20}, {95, -22}, {95, -17}}));
}

TEST_F(DxfTest, TriangleDirections)
{
    struct Caso {
        double direzione;
        std::vector<TPoint> punti;
    };
    const Caso casi[] = {
        {1, {{4, 4}, {6, 4}, {5, 6}}},
        {-1, {{4, 6}, {5, 4}, {6, 6}}},
        {0, {{0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Caso& caso : casi) {
        TRecordingCanvas c;
        VS_Dxf d(&c);
        d.Triangolo(cPointR(0.5, 0.5), 0.2, 10.0, caso.direzione);
        ASSERT_EQ(c.Count("Polygon"), 1);
        EXPECT_EQ(c.Of("Polygon")[0].pts, caso.punti) << caso.direzione;
    }
}

TEST_F(DxfTest, TextHelpers)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    // A number with an affix on either side, drawn at the truncated point.
    EXPECT_EQ(d.NumOutC(cPointR(10.7, 20.2), 1.5, 2, 8, " m", 1), (TSize{39, 13}));
    d.NumOutC(cPointR(1, 2), 1.5, 2, 8, "h=", -1);
    d.NumOutC(cPointR(1, 2), 1.5, 2, 8, "x", 0);
    d.IntOut(TPoint{3, 4}, 42);
    auto t = c.Of("TextOut");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, "1.50 m");
    EXPECT_EQ(t[0].pts[0], (TPoint{10, 20}));
    EXPECT_EQ(t[1].text, "h=1.50");
    EXPECT_EQ(t[2].text, "1.50");
    EXPECT_EQ(t[3].text, "42");

    // A text on a coloured rectangle; the brush comes back.
    c.Clear();
    d.brush->Color = clWhite;
    d.brush->Style = bsClear;
    d.TextRect(TPoint{5, 6}, "abcd", clYellow);
    ASSERT_EQ(c.Count("Rectangle"), 1);
    EXPECT_EQ(c.Of("Rectangle")[0].pts, (std::vector<TPoint>{{5, 19}, {31, 6}}));
    EXPECT_EQ(c.Of("Rectangle")[0].brush, (TBrush{clYellow, bsSolid}));
    EXPECT_EQ(*d.brush, (TBrush{clWhite, bsClear}));
    EXPECT_EQ(c.calls.back().op, "TextOut");
}

TEST_F(DxfTest, AxesAtTheLogicalOrigin)
{
    TRecordingCanvas c;
    VS_Dxf d(&c);
    d.Assi(3.0, 10.0); // L 30, e 40, head half-width 3
    std::vector<std::vector<TPoint>> linee;
    for (const auto& l : c.Of("LineTo")) linee.push_back(l.pts);
    const std::vector<std::vector<TPoint>> attese = {
        {{0, 0}, {0, 30}},   {{0, 0}, {30, 0}},   {{-3, 30}, {0, 40}}, {{0, 40}, {3, 30}},
        {{-3, 30}, {3, 30}}, {{30, -3}, {40, 0}}, {{40, 0}, {30, 3}},  {{30, -3}, {30, 3}},
    };
    EXPECT_EQ(linee, attese);
    EXPECT_EQ(c.Of("Rectangle")[0].pts, (std::vector<TPoint>{{-3, -3}, {3, 3}}));
    const auto t = c.Of("TextOut");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "Y");
    EXPECT_EQ(t[0].pts[0], (TPoint{0, 40}));
    EXPECT_EQ(t[1].text, "X");
    EXPECT_EQ(t[1].pts[0], (TPoint{46, -6}));
}

TEST_F(DxfTest, NullCanvasStillWritesPolylines)
{
    const std::string e = Entita([](VS_Dxf& d) {
        VS_Dxf senza(nullptr);
        senza.fdxf = d.fdxf; // borrow the open stream
        const TPoint p[2] = {{1, 1}, {2, 2}};
        senza.Polyline(p, 1);
        senza.fdxf = nullptr;
    });
    EXPECT_EQ(e, "0\nPOLYLINE\n8\nPRINCIPALE\n66\n1\n10\n0.0\n20\n0.0\n0\nVERTEX\n8\nPRINCIPALE\n10\n1\n20\n1\n"
                 "0\nVERTEX\n8\nPRINCIPALE\n10\n2\n20\n2\n0\nSEQEND\n8\nPRINCIPALE\n");
}

TEST_F(DxfTest, LayerTableFromLists)
{
    Lista<int> colori;
    colori.Add(3);
    colori.Add(250);
    const std::vector<std::string> nomi = {"BORDO", "àrea"};
    InitLAYER(&colori, &nomi);
    EXPECT_EQ(nLayer, 2);
    ASSERT_EQ(Layer.size(), 2u);
    EXPECT_EQ(colorLayer.count, 2);
    const auto file = ScriviFileDxf([](VS_Dxf& d) {
        LayerCorrente = 1;
        d.Line(0, 0, 1, 1);
    });
    EXPECT_EQ(LettoreEzdxf(file.string()), "AUDIT-ERRORS 0\nLAYER BORDO 3\nLAYER àrea 250\n"
                                           "LINE àrea 0.00 0.00 0.00 1.00 1.00 0.00\n");
    // Building the defaults again does not pile up colours.
    InitLAYER();
    InitLAYER();
    EXPECT_EQ(nLayer, 19);
    EXPECT_EQ(colorLayer.count, 19);
    FreeLAYER();
    EXPECT_EQ(colorLayer.count, 0);
    EXPECT_TRUE(Layer.empty());
}
