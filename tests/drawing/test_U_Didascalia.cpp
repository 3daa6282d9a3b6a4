#include "drawing/U_Didascalia.h"

#include "RecordDisegno.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace vstest;

TEST(Didascalia, RecordLayoutAndRoundTrip)
{
    Fixture f;
    f.Text("Scala _SCALA", 128).Add(LogFont(-20, "Times New Roman").bytes()).I32(0x0000FF);
    f.F64(100).F64(2500).F64(900).F64(2300).I32(30).Add({0xDE, 0xAD, 0xBE, 0xEF});
    f.F64(100).F64(2500).F64(900).F64(2300).I32(2).I32(1).I32(30).I32(-1);
    Bytes b = f.bytes();
    ASSERT_EQ(b.size(), static_cast<size_t>(kDidascaliaBytes));
    b[100] = 'r';  // text tail after the terminating zero

    DIDASCALIA d;
    ASSERT_TRUE(Letto(d, b));
    EXPECT_EQ(d.TestoUtf8(), "Scala _SCALA");
    EXPECT_STREQ(d.Font.lfFaceName, "Times New Roman");
    EXPECT_EQ(d.Colore, 0x0000FF);
    EXPECT_EQ(d.Cornice.Right, 900.0);
    EXPECT_EQ(d.Cornice.Angle, 30);
    EXPECT_EQ(d.Cornice.BottomRight, cPointR(900, 2300));
    EXPECT_EQ(d.Vista, 2);
    EXPECT_EQ(d.Visibile, 1);
    EXPECT_EQ(d.Angolo, 30);
    EXPECT_EQ(d.Indice, -1);
    EXPECT_EQ(Scritto(d), b) << "text tail and filler kept";

    DIDASCALIA intatta = d;
    EXPECT_FALSE(Letto(intatta, vstest::Head(b, b.size() - 1)));
    EXPECT_EQ(Scritto(intatta), b);
}

TEST(Didascalia, FreshRecordAndTextEdits)
{
    const DIDASCALIA d;
    EXPECT_EQ(d.TestoUtf8(), "");
    EXPECT_EQ(d.Vista, -1);
    EXPECT_EQ(d.Visibile, 1);
    EXPECT_EQ(d.Angolo, 0);
    EXPECT_EQ(d.Indice, 0);

    DIDASCALIA e;
    e.SetTestoUtf8("Sezione lunga");
    e.SetTestoUtf8("Pi\u00f9");
    EXPECT_EQ(e.TestoUtf8(), "Pi\u00f9");
    EXPECT_EQ(static_cast<unsigned char>(e.Testo[2]), 0xF9) << "Windows-1252 in the record";
    EXPECT_EQ(std::string(e.Testo + 4, 9), "one lunga") << "bytes after the new end stay";
    e.SetTestoUtf8(std::string(200, 'x'));
    EXPECT_EQ(e.TestoUtf8().size(), 126u);
}

} // namespace

#include "drawing/U_Disegno.h"
#include "drawing/U_Dxf.h"
#include "geometry/U_Lista.h"
#include "platform/U_FormatoNumeri.h"
#include "platform/U_RecordingCanvas.h"

namespace {

DIDASCALIA Con(const char* testo, int vista = 0, int indice = 0, int visibile = 1)
{
    DIDASCALIA d;
    d.SetTestoUtf8(testo);
    d.Vista = vista;
    d.Indice = indice;
    d.Visibile = visibile;
    d.Font.lfHeight = -20;
    return d;
}

TEST(Didascalia, GetTesto)
{
    struct Caso {
        const char* testo;
        double scala;
        int palo, plinto;
        const char* atteso;
    } casi[] = {
        {"Scala _SCALA", 100.0, -1, -2, "Scala 1:100"},
        {"Scala _SCALA", 250.5, -1, -2, "Scala 1:250,5"},
        {"Scala _SCALA", 200.04, -1, -2, "Scala 1:200"},
        {"Scala _scala", 200.0, -1, -2, "Scala 1:200"},
        {"_comb e _palo", 100.0, -1, -2, "-1 e _palo"},
        {"_COMB _COMB", 100.0, -1, -2, "-1 _COMB"},
        {"_COMB _COMB _SCALA", 100.0, -1, -2, "-1 -1 1:100"},
        {"_FASE", 100.0, -1, -2, "-1"},
        {"_COMB _FASE", 100.0, -1, -2, "-1 _FASE"},
        {"_PALO _PLINTO", 100.0, 3, 4, "3 4"},
        {"_PALO _PLINTO", 100.0, -1, -2, "_PALO -2"},
        {"_SCALA _SCALA _SCALA", 100.0, -1, -2, "1:100 1:100 1:100"},
        {"", 100.0, -1, -2, ""},
    };
    const char prima = DecimalSeparator();
    SetDecimalSeparator(',');
    for (const Caso& c : casi) {
        const DIDASCALIA d = Con(c.testo);
        EXPECT_EQ(d.GetTesto(-1, c.scala, c.palo, c.plinto), c.atteso) << c.testo;
    }
    // The buffer form cuts to its size.
    char buffer[8];
    Con("Scala _SCALA").GetTesto(-1, buffer, sizeof buffer, 100.0, -1, -2);
    EXPECT_STREQ(buffer, "Scala 1");
    SetDecimalSeparator(prima);
}

TEST(Didascalia, ScriviFiltraEMisura)
{
    Lista<DIDASCALIA> lista;
    lista.Add(Con("uno", 1, 0));
    lista.Add(Con("due", 1, -1));
    lista.Add(Con("tre", 2, 0));
    lista.Add(Con("quattro", 1, 5, 0));
    lista[0].Cornice.Left = 100;
    lista[0].Cornice.Top = 500;
    struct Caso {
        int indice, modo;
        std::vector<std::string> attesi;
    } casi[] = {
        {-1, 0, {"uno", "due"}},
        {0, 0, {"uno"}},
        {5, 0, {}},
        {5, 1, {"due"}},
        {0, 1, {"uno", "due"}},
    };
    for (const Caso& c : casi) {
        TRecordingCanvas canvas;
        VS_Dxf d(&canvas);
        ScriviDidascalie(&d, lista, 1, -1, nullptr, c.indice, -1, -2, c.modo);
        std::vector<std::string> testi;
        for (const auto& k : canvas.Of("TextOut")) testi.push_back(k.text);
        EXPECT_EQ(testi, c.attesi) << c.indice << " " << c.modo;
    }
    // The frame follows the text as drawn.
    TRecordingCanvas canvas;
    VS_Dxf d(&canvas);
    ScriviDidascalie(&d, lista, 1, -1, nullptr, -1, -1, -2, 0);
    TRecordingCanvas misura;
    *misura.Font = *CreaFont(&lista[0].Font, 0);
    const TSize ext = misura.TextExtent("uno");
    EXPECT_EQ(lista[0].Cornice.Right, 100.0 + ext.cx);
    EXPECT_EQ(lista[0].Cornice.Bottom, 500.0 - ext.cy);
    EXPECT_EQ(lista[0].Cornice.TopLeft, cPointR(100, 500));
}

TEST(Didascalia, GetDidascaliaTrovaLaPrima)
{
    Lista<DIDASCALIA> lista;
    for (auto [vista, indice, visibile] : {std::tuple{1, 0, 1}, {1, -1, 0}, {1, -1, 1}, {2, -1, 1}}) {
        DIDASCALIA d = Con("x", vista, indice, visibile);
        d.Cornice.Left = 0;
        d.Cornice.Top = 100;
        d.Cornice.Right = 50;
        d.Cornice.Bottom = 80;
        lista.Add(d);
    }
    struct Caso {
        TPoint p;
        int vista, indice, modo, atteso;
    } casi[] = {
        {{10, 90}, 1, -1, 0, 1},  // exact index -1; visibility plays no part
        {{10, 90}, 1, 0, 0, 0},
        {{10, 90}, 1, 3, 1, 1},   // -1 or 3
        {{10, 90}, 2, -1, 0, 3},
        {{60, 90}, 1, -1, 0, -1}, // outside
        {{10, 90}, 7, -1, 0, -1},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(GetDidascalia(c.p, c.vista, lista, c.indice, c.modo), c.atteso) << c.vista << " " << c.indice;
}

} // namespace
