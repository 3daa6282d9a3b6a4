// What the graphic input window draws, recorded on a canvas: the grid, the layers of each phase
// in their order and under their show flags, the numbering and the selection marks.

#include "drawing/U_Dxf.h"
#include "graphics/input/U_DisegnoInput.h"
#include "graphics/input/U_StatoInput.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_RecordingCanvas.h"
#include "tests/project/ProgettoFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DisegnoInput : public vsprog::ProgettoFileTest {
protected:
    void SetUp() override
    {
        vsprog::ProgettoFileTest::SetUp();
        OpzGInput = cOpzGraficheInput();
        OpzGInput.Griglia = 0;
        for (int32_t& f : OpzVis) f = 1;
    }
};

std::unique_ptr<TRecordingCanvas> Registra(const cStatoInput& s)
{
    auto c = std::make_unique<TRecordingCanvas>();
    VS_Dxf d(c.get());
    TFont testo, quote;
    d.FontTesto = &testo;
    d.FontQuote = &quote;
    DisegnaInput(&d, s);
    return c;
}

cStatoInput Stato(bool piana, int fase)
{
    cStatoInput s;
    s.Inizia(piana);
    s.Fase = fase;
    return s;
}

// The order in which spot heights (discs, "P") and contour lines (polylines, "C") first appear.
std::string Ordine(const TRecordingCanvas& c)
{
    std::string r;
    for (const auto& k : c.calls) {
        const char t = k.op == "Ellipse" ? 'P' : k.op == "Polyline" ? 'C' : 0;
        if (t != 0 && r.find(t) == std::string::npos) r += t;
    }
    return r;
}

TEST_F(DisegnoInput, Griglia)
{
    Est.Min = cPointR(0, 0);
    Est.Max = cPointR(10, 5);
    struct Caso {
        int griglia, tipo;
        double passoX, passoY;
        int segni; // lines drawn, or nodes marked
    } casi[] = {
        {1, 0, 1.0, 1.0, 9 + 4}, // inner lines only
        {1, 1, 1.0, 1.0, 10 * 5}, // no node on the right and top edges
        {1, 0, 2.5, 2.0, 3 + 1},  {1, 1, 2.5, 2.0, 4 * 2},
        {1, 0, 20.0, 20.0, 0},    {1, 1, 20.0, 1.0, 0},
        {0, 0, 1.0, 1.0, 0},      {0, 1, 1.0, 1.0, 0},
        // No grid for a step that is not positive (no division by zero).
        {1, 0, 0.0, 1.0, 0},      {1, 1, 1.0, 0.0, 0},   {1, 0, -1.0, -1.0, 0},
    };
    for (const Caso& c : casi) {
        cOpzGraficheInput o;
        o.Griglia = c.griglia;
        o.PassoX = c.passoX;
        o.PassoY = c.passoY;
        TRecordingCanvas rec;
        VS_Dxf d(&rec);
        DisegnaGriglia(&d, o, c.tipo);
        EXPECT_EQ(rec.Count("LineTo"), c.segni) << c.tipo << " " << c.passoX << " " << c.passoY;
        if (c.tipo == 0)
            for (const auto& k : rec.Of("LineTo")) {
                EXPECT_EQ(k.pen.Style, psDot);
                EXPECT_EQ(k.pen.Color, static_cast<TColor>(o.ColoreGriglia));
            }
        else
            for (const auto& k : rec.Of("LineTo")) EXPECT_EQ(k.pen.Color, clBlack); // the colour is ignored
    }
}

TEST_F(DisegnoInput, OrdineEFlagDelleFasi3D)
{
    Des.TipoAnalisi = 1;
    Profilo3D.Punti.Add(cPoint3D(10, 10, 5));
    cPolilinea l;
    l.Add(cPointR(5, 20));
    l.Add(cPointR(50, 20));
    Profilo3D.AddCurvaLivello(l, 20);
    struct Caso {
        int fase;
        int flagSpento; // show flag switched off (-1 none)
        const char* ordine;
    } casi[] = {
        {1, -1, "CP"}, // the active spot heights come last
        {2, -1, "PC"}, // the active contour lines come last
        {1, 1, "P"},   // contour lines under their flag
        {1, 0, "CP"},  // the active phase's own objects ignore their flag
        {2, 0, "C"},   {3, -1, "PC"}, {3, 0, "C"}, {4, -1, "PC"},
        {9, -1, ""},   {0, -1, ""},   {8, 1, "P"},
    };
    for (const Caso& c : casi) {
        for (int32_t& f : OpzVis) f = 1;
        if (c.flagSpento >= 0) OpzVis[c.flagSpento] = 0;
        const auto rec = Registra(Stato(false, c.fase));
        EXPECT_EQ(Ordine(*rec), c.ordine) << "phase " << c.fase << " flag off " << c.flagSpento;
        // The work-area frame first.
        ASSERT_FALSE(rec->calls.empty());
        EXPECT_EQ(rec->calls.front().op, "Rectangle");
    }
}

TEST_F(DisegnoInput, ProfiloSelezionatoEMarche)
{
    cPolilinea p;
    for (cPointR v : {cPointR(0, 40), cPointR(20, 30), cPointR(40, 20), cPointR(60, 10), cPointR(80, 0)}) p.Add(v);
    Profilo = p;
    auto rossi = [](const TRecordingCanvas& c) {
        int n = 0;
        for (const auto& k : c.calls)
            if (k.pen.Color == 0x0000FF) ++n;
        return n;
    };
    cStatoInput s = Stato(true, fiProfilo);
    EXPECT_EQ(rossi(*Registra(s)), 0);
    // Select all in phase 7 marks the whole profile; phase 0 then draws it red.
    s.Oggetto = -2;
    EXPECT_GT(rossi(*Registra(s)), 0);

    // The marks of the selected vertices and segments.
    s = Stato(true, fiProfilo);
    s.Selezione.Add(1);
    s.Selezione.Add(3);
    TRecordingCanvas rec;
    {
        VS_Dxf d(&rec);
        SegnaVerticiSelezionati(&d, s);
        SegnaTratto(&d, s); // not phase 7: nothing
    }
    EXPECT_EQ(rec.Count("Ellipse"), 2);
    s = Stato(true, fiMateriali);
    s.Selezione.Add(2);
    s.Selezione.Add(9); // beyond the profile: skipped
    TRecordingCanvas rec2;
    {
        VS_Dxf d(&rec2);
        SegnaTratto(&d, s);
    }
    EXPECT_EQ(rossi(rec2), 1);
}

TEST_F(DisegnoInput, Numerazione)
{
    cPolilinea p;
    for (cPointR v : {cPointR(0, 40), cPointR(20, 30), cPointR(40, 20)}) p.Add(v);
    Profilo = p;
    OpzGInput.Numera = 1;
    EXPECT_GT(Registra(Stato(true, fiProfilo))->Count("TextOut"), 0);
    OpzGInput.Numera = 0;
    EXPECT_EQ(Registra(Stato(true, fiProfilo))->Count("TextOut"), 0);

    Des.TipoAnalisi = 1;
    Profilo3D.Punti.Add(cPoint3D(10, 10, 5));
    OpzGInput.Numera = 1;
    EXPECT_GT(Registra(Stato(false, fiPunti))->Count("TextOut"), 0);
    // Phases 8 and 9 show no numbers.
    EXPECT_EQ(Registra(Stato(false, fiFacce))->Count("TextOut"), 0);
    EXPECT_EQ(Registra(Stato(false, fiCurveGenerate))->Count("TextOut"), 0);
}

} // namespace
