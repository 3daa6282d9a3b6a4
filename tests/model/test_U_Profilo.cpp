#include "model/U_Profilo.h"

#include "ProgettoTest.h"
#include "RecordTest.h"
#include "RiferimentoProfilo.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_Messaggi.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vstest;
using riferimento::OrdinataSuCopia;

namespace {
class Profilo2D : public ProgettoTest {};

// A slope with a vertical step at x = 40.
cProfilo Gradino()
{
    return ProgettoTest::Crea({{0, 40}, {20, 30}, {40, 30}, {40, 20}, {60, 10}, {100, 0}}, {1, 2, 3, 4, 5});
}
} // namespace

TEST_F(Profilo2D, OrdinateLookup)
{
    const cProfilo p = Gradino();
    const struct {
        double x;
        int estensione;
        int esito;
        double y;
        int tratto;
    } casi[] = {
        {10, 0, 1, 35, 0},
        {40, 0, 1, 30, 1},      // the vertical step: the higher elevation, the first spanning segment
        {50, 0, 1, 15, 3},
        {100, 0, 1, 0, 4},
        {110, 0, 0, 0, 0},      // beyond the downhill end
        {110, 1, 1, -2.5, 4},   // found along the last segment's direction
        {1050, 1, 1, -237.5, 4},   // the last point moves 1000 m along (40, -10): to x = 1070.1
        {1200, 1, 0, 0, 0},     // beyond the 1000 m extension
        {-5, 1, 0, 0, 0},       // the extension is at the downhill end only
    };
    for (const auto& c : casi) {
        double y = 1e9;
        int tratto = -7;
        EXPECT_EQ(p.Ordinata(cPointR(c.x, 999), y, &tratto, c.estensione), c.esito) << c.x;
        if (c.esito) {
            EXPECT_NEAR(y, c.y, 1e-9) << c.x;
            EXPECT_EQ(tratto, c.tratto) << c.x;
        }
    }
    double y = 0;
    EXPECT_EQ(cProfilo().Ordinata(cPointR(1, 1), y), 0);
}

TEST_F(Profilo2D, OrdinateLookupAnswersAsOnAnExtendedCopy)
{
    const struct {
        const char* nome;
        cProfilo profilo;
    } casi[] = {
        {"vertical step", Gradino()},
        {"one segment", Crea({{0, 40}, {100, 0}})},
        {"folded back: the later of two forward segments is lower",
         Crea({{0, 40}, {40, 20}, {30, 15}, {70, 10}, {100, 0}})},
        {"vertical last segment", Crea({{0, 40}, {50, 20}, {50, 10}})},
        {"last segment running back", Crea({{0, 40}, {60, 10}, {50, 5}})},
        {"rising last segment", Crea({{0, 40}, {60, 10}, {100, 30}})},
    };
    std::vector<double> xs;
    for (double x = -12.0; x < 1200.0; x += 0.37) xs.push_back(x);
    for (double v : {0.0, 20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 100.0})
        for (double e : {-0.0006, -0.0004, 0.0, 0.0004, 0.0006}) xs.push_back(v + e);
    for (const auto& c : casi) {
        for (double x : xs) {
            for (int estensione : {0, 1}) {
                const cPointR q(x, -3.0);
                double atteso = 0.0, y = 0.0, ySenza = 0.0;
                int trattoAtteso = -5, tratto = -5;
                const int esito = OrdinataSuCopia(c.profilo, q, atteso, &trattoAtteso, estensione);
                ASSERT_EQ(c.profilo.Ordinata(q, y, &tratto, estensione), esito)
                    << c.nome << " x " << x << " extension " << estensione;
                ASSERT_EQ(c.profilo.Ordinata(q, ySenza, nullptr, estensione), esito)
                    << c.nome << " x " << x << " extension " << estensione;
                if (!esito) continue;
                ASSERT_EQ(y, atteso) << c.nome << " x " << x << " extension " << estensione;
                ASSERT_EQ(ySenza, atteso) << c.nome << " x " << x << " extension " << estensione;
                ASSERT_EQ(tratto, trattoAtteso) << c.nome << " x " << x << " extension " << estensione;
            }
        }
    }
}

TEST_F(Profilo2D, LastSegmentWithoutLengthIsNotExtended)
{
    const cProfilo p = Crea({{0, 40}, {50, 20}, {50, 20}});
    RecordingDiagnostics diagnostica;
    double y = 0.0;
    int tratto = -1;
    EXPECT_EQ(p.Ordinata(cPointR(60, 0), y, &tratto, 1), 0) << "no direction to extend along";
    EXPECT_EQ(p.Ordinata(cPointR(60, 0), y, nullptr, 1), 0);
    ASSERT_EQ(p.Ordinata(cPointR(25, 0), y, &tratto, 1), 1);
    EXPECT_DOUBLE_EQ(y, 30.0);
    EXPECT_EQ(tratto, 0);
    EXPECT_TRUE(diagnostica.reports.empty());
}

TEST_F(Profilo2D, AdoptingAPolylineRefreshesMaterialsAndRanges)
{
    cProfilo p = Crea({{0, 10}, {50, 5}}, {3});
    cPolilinea pl = p.Punti;
    pl.AddF(cPointR(100, 0));
    p = pl;
    ASSERT_EQ(p.NPoint(), 3);
    EXPECT_EQ(p.Materiali[0], 3);
    EXPECT_EQ(p.Materiali[1], 0) << "a new segment takes material 0";
    VerificaTratti(p);
}

TEST_F(Profilo2D, FineInserimentoClipsTheLineToTheWorkArea)
{
    cProfilo p(Est.Min, Est.Max);
    cPolilinea linea;
    linea.AddF(cPointR(-10, 40));
    linea.AddF(cPointR(110, 10));
    ASSERT_EQ(p.FineInserimento(linea, 1), 1);
    ASSERT_EQ(p.NPoint(), 3);
    EXPECT_TRUE(p.Punti[0] && cPointR(0, 37.5));
    EXPECT_TRUE(p.Punti[1] && cPointR(50, 25));
    EXPECT_TRUE(p.Punti[2] && cPointR(100, 12.5));
    EXPECT_EQ(linea.NPoint(), 3) << "the caller's line is clipped too";
    VerificaTratti(p);

    // Crossing the outline once, or not at all: nothing changes.
    const struct {
        cPointR a, b;
    } casi[] = {{{50, 25}, {150, 25}}, {{120, 10}, {150, 25}}};
    for (const auto& c : casi) {
        cPolilinea l;
        l.AddF(c.a);
        l.AddF(c.b);
        EXPECT_EQ(p.FineInserimento(l, 0), 0);
        EXPECT_EQ(p.NPoint(), 3);
    }
}

TEST_F(Profilo2D, FineInserimentoKeepsTheRunBetweenTheFirstTwoCrossings)
{
    const struct {
        const char* nome;
        std::vector<cPointR> linea;
        int flag;
        std::vector<cPointR> profilo;
    } casi[] = {
        {"points outside dropped", {{-20, 45}, {-10, 45}, {30, 25}, {120, 25}}, 1,
         {{0, 40}, {30, 25}, {100, 25}}},
        {"a point on the left side is reused", {{0, 40}, {60, 10}, {130, 10}}, 0,
         {{0, 40}, {60, 10}, {100, 10}}},
        {"through a corner: one crossing, not two", {{-10, 60}, {110, -60}}, 0, {{0, 50}, {50, 0}}},
        {"the midpoint lies on the bottom side", {{-10, 60}, {110, -60}}, 1, {{0, 50}, {50, 0}}},
        {"leaving and coming back: the first run", {{-10, 40}, {50, 40}, {50, 60}, {80, 60}, {80, 30}, {110, 30}},
         0, {{0, 40}, {50, 40}, {50, 50}}},
        {"from an end point on the outline", {{100, 10}, {40, 20}, {-20, 30}}, 0,
         {{100, 10}, {40, 20}, {0, 80 / 3.0}}},
        {"ending a fraction of a millimetre short of the right side: the end is the crossing",
         {{-10, 10}, {99.9997, 10}}, 0, {{0, 10}, {99.9997, 10}}},
    };
    for (const auto& c : casi) {
        cProfilo p(Est.Min, Est.Max);
        cPolilinea linea;
        for (const cPointR& q : c.linea) linea.AddF(q);
        ASSERT_EQ(p.FineInserimento(linea, c.flag), 1) << c.nome;
        ASSERT_EQ(p.NPoint(), static_cast<int>(c.profilo.size())) << c.nome;
        for (int i = 0; i < p.NPoint(); ++i) {
            EXPECT_NEAR(p.Punti[i].x, c.profilo[static_cast<size_t>(i)].x, 1e-9) << c.nome << " point " << i;
            EXPECT_NEAR(p.Punti[i].y, c.profilo[static_cast<size_t>(i)].y, 1e-9) << c.nome << " point " << i;
        }
        EXPECT_TRUE(linea == p.Punti) << c.nome << ": the caller's line is clipped too";
        EXPECT_EQ(static_cast<int>(p.Materiali.size()), p.NPoint()) << c.nome;
    }
}

TEST_F(Profilo2D, SetPuntoCountsChangedCoordinates)
{
    cProfilo p = Crea({{0, 40}, {20, 30}, {40, 20}});
    const int soloY[2] = {0, 1};
    EXPECT_EQ(p.SetPunto(cPointR(99, 30.004), Indici({1}), soloY), 0) << "same at two decimals";
    EXPECT_EQ(p.SetPunto(cPointR(99, 25), Indici({1, 2}), soloY), 2);
    EXPECT_EQ(p.Punti[1], cPointR(20, 25));
    EXPECT_EQ(p.Punti[2], cPointR(40, 25));
    EXPECT_EQ(p.SetPunto(cPointR(40, 7), Indici({2, 9})), 1) << "both coordinates, bad index skipped";
    EXPECT_EQ(p.Punti[2], cPointR(40, 7));
}

TEST_F(Profilo2D, InserisciPuntoSplitsTheNearestSegmentAtItsMidpoint)
{
    cProfilo p = Crea({{0, 40}, {20, 30}, {40, 30}, {60, 10}, {100, 0}}, {1, 2, 3, 4});
    EXPECT_EQ(p.InserisciPunto(cPointR(44, 27), 1.0), 1);
    ASSERT_EQ(p.NPoint(), 6);
    EXPECT_EQ(p.Punti[3], cPointR(50, 20)) << "the midpoint, not the point given";
    EXPECT_EQ(p.Materiali[2], 3);
    EXPECT_EQ(p.Materiali[3], 3);
    EXPECT_EQ(p.Materiali[4], 4);
    VerificaTratti(p);
    EXPECT_EQ(p.InserisciPunto(cPointR(50, 45), 1.0), 0);
    EXPECT_EQ(p.NPoint(), 6);
}

TEST_F(Profilo2D, MovePuntoKeepsEndsOnTheSides)
{
    cProfilo p = Crea({{0, 40}, {50, 20}, {100, 0}});
    p.MovePunto(0, cPointR(5, -3));
    EXPECT_EQ(p.Punti[0], cPointR(0, 37));
    p.MovePunto(1, cPointR(5, -3));
    EXPECT_EQ(p.Punti[1], cPointR(55, 17));
    p.MovePunto(2, cPointR(-5, 3));
    EXPECT_EQ(p.Punti[2], cPointR(100, 3));
    cProfilo q = Crea({{10, 40}, {50, 20}});
    q.MovePunto(0, cPointR(5, 0));
    EXPECT_EQ(q.Punti[0], cPointR(15, 40)) << "off the side, x moves";
}

TEST_F(Profilo2D, CheckPuntoValidatesAMovedPoint)
{
    const struct {
        const char* nome;
        int i;
        cPointR nuovo;
        int esito;
        cPointR atteso;
    } casi[] = {
        {"second point left of the first", 1, {-1, 35}, 0, {20, 30}},
        {"inner point past the next", 2, {65, 20}, 0, {40, 20}},
        {"inner point in order", 2, {45, 22}, 1, {45, 22}},
        {"first point above the work area", 0, {0, 51}, 0, {0, 40}},
        {"last point below the work area", 4, {100, -1}, 0, {100, 5}},
        {"last point past the right side", 4, {120, 3}, 1, {100, 10 - 40 * 7 / 60.0}},
        {"last point on the bottom side", 4, {90, 0}, 1, {90, 0}},
        {"last point off both sides", 4, {90, 5}, 1, {100, 5}},
    };
    for (const auto& c : casi) {
        cProfilo p = Crea({{0, 40}, {20, 30}, {40, 20}, {60, 10}, {100, 5}});
        const cPointR prima = p.Punti[c.i];
        p.Punti[c.i] = c.nuovo;
        EXPECT_EQ(p.CheckPunto(c.i, prima), c.esito) << c.nome;
        const cPointR q = p.Punti[c.i];
        EXPECT_NEAR(q.x, c.atteso.x, 1e-12) << c.nome;
        EXPECT_NEAR(q.y, c.atteso.y, 1e-12) << c.nome;
    }
}

TEST_F(Profilo2D, DelPuntoMergesIntoThePreviousSegment)
{
    cProfilo p = Crea({{0, 40}, {20, 30}, {40, 20}, {100, 0}}, {1, 2, 3});
    EXPECT_EQ(p.DelPunto(2), 3);
    EXPECT_EQ(p.Materiali[1], 2);
    EXPECT_EQ(p.Punti[2], cPointR(100, 0));
    VerificaTratti(p);
    EXPECT_EQ(p.DelPunto(7), 3);
}

TEST_F(Profilo2D, SegmentMaterials)
{
    cProfilo p = Crea({{0, 40}, {20, 30}, {40, 20}, {100, 0}});
    const int no = 0;
    EXPECT_EQ(p.SetCaratteristicheTratto(6, Indici({0, 1}), &no), 0);
    EXPECT_EQ(p.Materiali[0], 0);
    EXPECT_EQ(p.SetCaratteristicheTratto(6, Indici({0, 1})), 2);
    EXPECT_EQ(p.SetCaratteristicheTratto(6, Indici({0, 1, 2})), 1);
    VerificaTratti(p);
    p.SetCaratteristicheTratto(7, 1);
    EXPECT_EQ(p.Materiali[1], 7);
    EXPECT_EQ(p.Kt[1], Mat[7].Kt);
}

TEST_F(Profilo2D, BarrierEditing)
{
    cProfilo p = Crea({{10, 40}, {50, 20}, {90, 0}});
    p.AddBarriera(cBarriera(95));  // outside the profile's abscissas
    p.AddBarriera(cBarriera(30));
    p.AddBarriera(cBarriera(60));
    EXPECT_EQ(p.GetBarriera(cPointR(94, 1)), 2) << "the nearest foot of the barriers on the profile";
    double dmax = 1.0;
    EXPECT_EQ(p.GetBarriera(cPointR(60, 16.5), &dmax), -1);
    dmax = 1.5;
    EXPECT_EQ(p.GetBarriera(cPointR(60, 16.5), &dmax), 2);
    EXPECT_EQ(cProfilo().GetBarriera(cPointR()), -1);

    double y = 0;
    EXPECT_EQ(p.OrdinataBarriera(1, y), 1);
    EXPECT_EQ(y, 30.0);
    EXPECT_EQ(p.OrdinataBarriera(0, y), 0);

    EXPECT_EQ(p.DelBarriera(3), 0);
    EXPECT_EQ(p.DelBarriera(cPointR(31, 30), &dmax), 1);
    ASSERT_EQ(p.NBarriere(), 2);
    EXPECT_EQ(p.Barriere[1].X, 60.0);

    p.ChangePositionBarriere(10, Indici({1}));
    EXPECT_EQ(p.Barriere[1].X, 70.0);
    EXPECT_EQ(p.Barriere[1].QuotaBase, 10.0);
}

TEST_F(Profilo2D, CopyOrMoveBarriersInsideTheWorkArea)
{
    cProfilo p = Crea({{0, 40}, {100, 0}});
    cBarriera b(70);
    b.Rmel = 500;
    p.AddBarriera(b);
    EXPECT_EQ(p.CopiaTraslaBarriera(8, 0, 5, Indici({0})), 3) << "78, 86 and 94; 102 is outside";
    ASSERT_EQ(p.NBarriere(), 4);
    EXPECT_EQ(p.Barriere[3].X, 94.0);
    EXPECT_EQ(p.Barriere[3].Rmel, 500.0);
    EXPECT_NEAR(p.Barriere[3].QuotaBase, 2.4, 1e-12) << "standing on the ground";
    EXPECT_EQ(p.CopiaTraslaBarriera(10, 1, 0, Indici({0, 3})), 1) << "104 would leave the work area";
    EXPECT_EQ(p.Barriere[0].X, 80.0);
    EXPECT_EQ(p.Barriere[3].X, 94.0);
}

TEST_F(Profilo2D, BulkBarrierEdit)
{
    cProfilo p = Crea({{0, 40}, {100, 0}});
    p.AddBarriera(cBarriera(10));
    p.AddBarriera(cBarriera(20));
    cBarriera modello(50);
    modello.Altezza = 4;
    modello.Rsel = 80;
    const int soloAltezza[6] = {0, 0, 1, 0, 0, 0};
    EXPECT_EQ(p.SetCaratteristicheBarriere(modello, Indici({0, 1}), soloAltezza), 2);
    EXPECT_EQ(p.Barriere[0].X, 10.0);
    EXPECT_EQ(p.Barriere[0].Altezza, 4.0);
    EXPECT_EQ(p.Barriere[0].Rsel, 0.0);
    EXPECT_EQ(p.SetCaratteristicheBarriere(modello, Indici({0}), soloAltezza), 1)
        << "a barrier that differs counts, whatever the switches change";
    EXPECT_EQ(p.SetCaratteristicheBarriere(modello, Indici({1})), 1);
    EXPECT_TRUE(p.Barriere[1].StessiValori(modello));
    EXPECT_EQ(p.SetCaratteristicheBarriere(modello, Indici({1})), 0);
}

TEST_F(Profilo2D, CheckBarriereOffersToDeleteCoincidentAndOutsideBarriers)
{
    cProfilo base = Crea({{0, 40}, {100, 0}});
    for (double x : {30.0, 30.0005, 29.9995, 60.0}) base.AddBarriera(cBarriera(x));
    {
        cProfilo p = base;
        ScriptedMessageBoxes boxes({VS_IDNO});
        EXPECT_EQ(p.CheckBarriere(), 0);
        EXPECT_EQ(p.NBarriere(), 4);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text,
                  "Posizione barriere coincidenti:\n- (1 - 2)\n- (1 - 3)\n- (2 - 3)\n\nVuoi eliminarle?");
        EXPECT_EQ(boxes.shown[0].flags, VS_MB_YESNO);
    }
    {
        cProfilo p = base;
        ScriptedMessageBoxes boxes({VS_IDYES});
        EXPECT_EQ(p.CheckBarriere(), 1);
        ASSERT_EQ(p.NBarriere(), 2);
        EXPECT_EQ(p.Barriere[0].X, 30.0);
        EXPECT_EQ(p.Barriere[1].X, 60.0);
    }
    {
        cProfilo p = base;
        p.Barriere[1].X = 120;
        p.Barriere[2].X = -1;
        ScriptedMessageBoxes boxes({VS_IDYES});
        EXPECT_EQ(p.CheckBarriere(), 1);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "Barriere esterne al profilo:\n- 2\n- 3\n\nVuoi eliminarle?");
        ASSERT_EQ(p.NBarriere(), 2);
        EXPECT_EQ(p.Barriere[1].X, 60.0);
    }
    cProfilo vuoto;
    EXPECT_EQ(vuoto.CheckBarriere(), 1);
}

TEST_F(Profilo2D, CheckBarriereListsAnyNumberOfPairs)
{
    cProfilo p = Crea({{0, 40}, {100, 0}});
    for (int i = 0; i < 60; ++i) p.AddBarriera(cBarriera(50));
    ScriptedMessageBoxes boxes({VS_IDNO});
    EXPECT_EQ(p.CheckBarriere(), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const std::string& t = boxes.shown[0].text;
    EXPECT_GT(t.size(), 1024u);
    EXPECT_NE(t.find("\n- (59 - 60)\n\nVuoi eliminarle?"), std::string::npos);
}

TEST_F(Profilo2D, CheckNeedsAProfile)
{
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(cProfilo().Check(), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Non è stato definito nessun pendio.\nImpossibile avviare l'analisi");
    EXPECT_EQ(boxes.shown[0].flags, VS_MB_OK);
    EXPECT_EQ(Crea({{0, 1}, {2, 0}}).Check(), 1);
}

TEST_F(Profilo2D, WindowSelectionToggles)
{
    cProfilo p = Crea({{0, 40}, {20, 30}, {40, 20}, {100, 0}});
    p.AddBarriera(cBarriera(30));
    p.AddBarriera(cBarriera(70));
    const cPoligono finestra(cPointR(10, 15), cPointR(45, 35));
    Lista<int> sel = Indici({1, 3});
    p.SelPuntiPol(&finestra, &sel);
    ASSERT_EQ(sel.count, 2);
    EXPECT_EQ(sel[0], 3);
    EXPECT_EQ(sel[1], 2);
    Lista<int> tratti;
    p.SelMaterialePol(&finestra, &tratti);
    ASSERT_EQ(tratti.count, 1);
    EXPECT_EQ(tratti[0], 1);
    Lista<int> barriere;
    p.SelBarrierePol(&finestra, &barriere);
    ASSERT_EQ(barriere.count, 1);
    EXPECT_EQ(barriere[0], 0);
}

TEST_F(Profilo2D, RecordRoundTripsWithItsBarriers)
{
    Versione v(20220208);
    cProfilo p = Gradino();
    p.Min = cPointR(-1, -2);
    cBarriera b(50);
    b.Rsel = 12;
    b.Colore = 0x00AA00;
    p.AddBarriera(b);
    p.AddBarriera(cBarriera(70));
    const Bytes bytes = Written(p);
    const size_t n = 6;
    ASSERT_EQ(bytes.size(), (4 + 16 * n) * 4 + 4 * n + 32 + 4 + 2 * 88);
    EXPECT_EQ(I32At(bytes, (4 + 16 * n) * 4 + 4), 2) << "material of the second segment";

    Stream s(bytes);
    cProfilo letto;
    ASSERT_TRUE(letto.ReadFromFile(s.f()));
    EXPECT_EQ(letto.Min, cPointR(-1, -2));
    ASSERT_EQ(letto.NBarriere(), 2);
    EXPECT_TRUE(letto.Barriere[0].StessiValori(b));
    VerificaTratti(letto);
    EXPECT_EQ(Written(letto), bytes);
}

TEST_F(Profilo2D, OldBarriersInsideAProfileRecord)
{
    cProfilo p = Crea({{0, 40}, {100, 0}});
    const Bytes corpo = Written(p);
    const Bytes b76 = Fixture().F64(30).F64(0).F64(3).F64(25).F64(200).F64(0.2).F64(0).F64(0).I32(0).I32(0).I32(1).bytes();
    Bytes bytes(corpo.begin(), corpo.end() - 4);
    const Bytes resto = Fixture().I32(1).Add(b76).bytes();
    bytes.insert(bytes.end(), resto.begin(), resto.end());
    Versione v(20211205);
    Stream s(bytes);
    cProfilo letto;
    ASSERT_TRUE(letto.ReadFromFile(s.f()));
    EXPECT_EQ(s.Pos(), static_cast<long>(bytes.size()));
    ASSERT_EQ(letto.NBarriere(), 1);
    EXPECT_EQ(letto.Barriere[0].Rmel, 200.0);
    EXPECT_EQ(letto.Barriere[0].Rsel, 0.0);
    EXPECT_EQ(letto.Barriere[0].Colore, 0xFF0000);
}

TEST_F(Profilo2D, RangeListsCarryTheirOwnCounts)
{
    Versione v(20220208);
    const cProfilo p = Gradino();
    // Kn with 4 entries, Kt with 8, Phi with the 6 of the points.
    Fixture f;
    f.Add(vstest::Written(p.Punti));
    auto lista = [&f](const LPointR& l, int n) {
        f.I32(n);
        for (int i = 0; i < n; ++i) f.F64(i < l.count ? l[i].x : 9.0).F64(i < l.count ? l[i].y : 9.0);
    };
    lista(p.Kn, 4);
    lista(p.Kt, 8);
    lista(p.Phi, 6);
    for (int m : p.Materiali) f.I32(m);
    f.F64(0).F64(0).F64(100).F64(50).I32(0);
    Stream s(f.bytes());
    cProfilo letto;
    ASSERT_TRUE(letto.ReadFromFile(s.f()));
    EXPECT_EQ(letto.Kt.count, 8) << "a longer list is kept as stored";
    ASSERT_EQ(letto.Kn.count, 6) << "a shorter one is completed from the materials";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(letto.Kn[i], Mat[static_cast<size_t>(p.Materiali[static_cast<size_t>(i)])].Kn) << i;
    const Bytes scritto = Written(letto);
    EXPECT_EQ(I32At(scritto, 4 + 16 * 6 + 4 + 16 * 6), 8);
}

TEST_F(Profilo2D, DamagedRecordsAreRefusedAndChangeNothing)
{
    Versione v(20220208);
    cProfilo p = Gradino();
    p.AddBarriera(cBarriera(50));
    const Bytes bytes = Written(p);

    Bytes troppeBarriere = bytes;
    troppeBarriere[bytes.size() - 88 - 4] = 9;
    Bytes intervalliNegativi = bytes;
    intervalliNegativi[4 + 16 * 6 + 3] = 0x80;  // the Kn list claims a negative count
    const Bytes casi[] = {Head(bytes, bytes.size() - 1), Head(bytes, 50), troppeBarriere, intervalliNegativi};
    for (const Bytes& c : casi) {
        Stream s(c);
        cProfilo q = Crea({{0, 1}, {5, 0}});
        EXPECT_FALSE(q.ReadFromFile(s.f()));
        EXPECT_EQ(q.NPoint(), 2);
        EXPECT_EQ(q.NBarriere(), 0);
    }
}
