/*
 * Tests the block-start position table and the barrier table. It covers CellaPosizione's text per
 * column, AttivaPosizioni's activation menu and the notification it sends, and AbilitaPosizione's
 * field enabling in plan and in space. It also covers ControllaPosizione's messages against a
 * section x range, and CellaBarriera with ChiudiBarriera. Fixture tests record notifications in
 * note and hold a vstest::UnitaProva for each test's lifetime.
 */
#include "forms/input/U_LogicaPosizioni.h"

#include "forms/input/U_LogicaBarriere.h"
#include "model/U_Barriera.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Posizione.h"
#include "model/U_Profilo.h"
#include "platform/U_Notifica.h"
#include "tests/project/ProgettoFile.h"
#include "tests/ui/UnitaProva.h"

#include <gtest/gtest.h>

namespace {

class LogicaPosizioni : public vsprog::ProgettoFileTest {
protected:
    RecordingChanges note;
    vstest::UnitaProva unita;
};

TEST_F(LogicaPosizioni, ListCells)
{
    cPosizione g;
    g.Punto = cPoint3D(4, 0, 68);
    g.Velocita = cPoint3D(1, 0, -0.5);
    // Row 1 is a position of the default type with a point and a velocity. Row 2 is an inactive
    // Tipo 1 position.
    gPosMassi.Add(g);
    cPosizione a;
    a.Tipo = 1;
    a.NDistacchi = 12;
    a.Attiva = 0;
    gPosMassi.Add(a);
    struct Caso {
        int col, riga;
        Variante atteso;
    };
    // In 2D, columns 3 and 4 show the point's x and z, column 5 shows the velocity's x and z, and
    // column 7 shows Attiva. Tipo shows as Griglia or Poligono.
    const Caso casi[] = {
        {1, 1, 1},
        {2, 1, "Griglia"},
        {3, 1, "4.00; 68.00"},
        {4, 1, "4.00; 68.00"},
        {5, 1, "1.00; -0.50"},
        {7, 1, 1},
        {2, 2, "Poligono"},
        {7, 2, 0},   // inactive
    };
    for (const Caso& c : casi) EXPECT_EQ(CellaPosizione(c.col, c.riga), c.atteso) << c.col << "," << c.riga;
    Des.TipoAnalisi = 1;
    // In 3D the point shows all three coordinates, y included.
    EXPECT_EQ(CellaPosizione(3, 1), Variante("4.00; 0.00; 68.00"));
    EXPECT_TRUE(CellaPosizione(1, 3).Vuoto());
}

TEST_F(LogicaPosizioni, ActivationMenuAnnouncesStaleResults)
{
    // Weights are 100 times the diameters. StessoDiametro from row 1 activates both 1.0 and 1.004
    // but not 1.2, so the first two diameters count as equal. StessoPeso from row 3 then activates
    // only the third position and switches off the others.
    for (double d : {1.0, 1.004, 1.2}) {
        cPosizione p;
        p.Masso.Diametro = d;
        p.Masso.Peso = d * 100;
        gPosMassi.Add(p);
    }
    auto attive = [] {
        std::vector<int> v;
        for (const cPosizione& p : gPosMassi.Pos) v.push_back(p.Attiva);
        return v;
    };
    struct Caso {
        Attivazione a;
        int riga;
        std::vector<int> attese;
        int cambiati;
    };
    // Cases run in order, each starting from the previous state. A second Tutte finds nothing to
    // change and returns 0. Corrente with row 0 has no current row, so it does nothing.
    const Caso casi[] = {
        {Attivazione::StessoDiametro, 1, {1, 1, 0}, 1},
        {Attivazione::Tutte, 0, {1, 1, 1}, 1},
        {Attivazione::Tutte, 0, {1, 1, 1}, 0},
        {Attivazione::Corrente, 2, {1, 0, 1}, 1},
        {Attivazione::Corrente, 0, {1, 0, 1}, 0},     // no current row
        {Attivazione::StessoPeso, 3, {0, 0, 1}, 1},
        {Attivazione::Nessuna, 0, {0, 0, 0}, 1},
    };
    for (const Caso& c : casi) {
        note.sent.clear();
        EXPECT_EQ(AttivaPosizioni(c.a, c.riga), c.cambiati);
        EXPECT_EQ(attive(), c.attese);
        // A call that changes anything sends exactly one notification; a call that changes nothing
        // sends none.
        ASSERT_EQ(note.sent.size(), c.cambiati ? 1u : 0u);
        if (c.cambiati) {
            EXPECT_EQ(note.sent[0].flags, NOTIFY_REDRAW | NOTIFY_MODIFIED | NOTIFY_DISCARD);
        }
    }
}

TEST(AbilitaPosizione, PlaneProjectsAndSwitches)
{
    // With no switches every field is enabled in space, while the plan case turns off the nine
    // listed indices.
    const AbilitazionePosizione spazio = AbilitaPosizione(false, nullptr);
    for (bool b : spazio) EXPECT_TRUE(b);
    const AbilitazionePosizione piano = AbilitaPosizione(true, nullptr);
    for (int k = 0; k < kCampiPosizione; ++k) {
        const bool spento = k == 1 || k == 4 || k == 7 || k == 10 || k == 13 || k == 16 || k == 20 || k == 21 || k == 25;
        EXPECT_EQ(piano[static_cast<size_t>(k)], !spento) << k;
    }
    // When switches are given they override the plan defaults: flag[1] = 1 enables field 1, which
    // the plan alone turns off, and flag[27] = 0 disables field 27.
    int flag[kCampiPosizione] = {};
    flag[27] = 0;
    flag[1] = 1;
    const AbilitazionePosizione f = AbilitaPosizione(true, flag);
    EXPECT_TRUE(f[1]) << "the switches govern";
    EXPECT_FALSE(f[27]);
}

TEST(ControllaPosizione, MessagesSayWhatTheCheckFound)
{
    const char* fuori = "Posizione dei massi al di fuori dell'ingombro della sezione!";
    // Builds a polygon position with three vertices spanning x0 to x1.
    auto area = [](double x0, double x1) {
        cPosizione p;
        p.Tipo = 1;
        for (const cPointR& v : {cPointR(x0, 10), cPointR(x1, 10), cPointR(x1, 20)}) p.Area.Add(v);
        return p;
    };
    cPosizione griglia;
    cPosizione bordo = griglia;
    bordo.Punto.x = 0.0;
    cPosizione sotto = griglia;
    sotto.Punto.x = -0.01;
    cPosizione lunga = griglia;
    lunga.Punto.x = 50;
    lunga.NPassi[0] = 100;
    lunga.Passi.x = 10;   // the end of the grid is not tested
    cPosizione vel = area(10, 20);
    vel.RangeVelocita = cPointR(5, 3);
    cPosizione az = area(10, 20);
    az.RangeAzimut = cPointR(90, 10);
    cPosizione el = area(10, 20);
    el.RangeElevazione = cPointR(10, -10);
    cPosizione uguali = area(0, 100);
    uguali.RangeVelocita = cPointR(3, 3);
    struct Caso {
        cPosizione p;
        std::string atteso;
    };
    // The section runs from x 0 to 100 as passed below. x 0 on the edge passes and -0.01 fails. A
    // polygon with a vertex at -1 or at 100.5 fails. A range whose start exceeds its end gets its
    // own message, while equal ends pass.
    const Caso casi[] = {
        {bordo, ""},
        {sotto, fuori},
        {lunga, ""},
        {area(-1, 20), fuori},
        {area(10, 100.5), fuori},
        {vel, "Velocità iniziale superiore alla velocità finale!"},
        {az, "Angolo di partenza nel piano X-Y iniziale superiore all'angolo di partenza finale!"},
        {el, "Angolo di partenza nel piano X-Z iniziale superiore all'angolo di partenza finale!"},
        {uguali, ""},
    };
    int i = 0;
    for (const Caso& c : casi) EXPECT_EQ(ControllaPosizione(c.p, 0.0, 100.0), c.atteso) << i++;
}

TEST_F(LogicaPosizioni, BarrierCellsAndClosingCheck)
{
    vsprog::CreaProgetto2D(false);
    // These values come from the barriers of the fixture project.
    EXPECT_EQ(CellaBarriera(2, 1), Variante(82.0));
    EXPECT_EQ(CellaBarriera(6, 2), Variante(170.0));
    EXPECT_TRUE(CellaBarriera(1, 3).Vuoto());
    struct Caso {
        double x;
        bool annullato;
        bool rifiutata;
    };
    // x from 0 to 120 is accepted, and 120.01 and -1 are refused. With annullato true, -1 closes
    // with no message.
    const Caso casi[] = {{0.0, false, false}, {120.0, false, false}, {120.01, false, true},
                         {-1.0, false, true}, {-1.0, true, false},   {60.0, false, false}};
    for (const Caso& c : casi) {
        cBarriera b(c.x);
        const std::string msg = ChiudiBarriera(b, c.annullato);
        EXPECT_EQ(msg.empty(), !c.rifiutata) << c.x;
        if (c.rifiutata) {
            EXPECT_EQ(msg, "Posizione della barriera al di fuori dell'ingombro della sezione!");
        }
    }
    // Even when cancelled, closing sets QuotaBase to the ground ordinate at x 60.
    cBarriera b(60.0);
    ChiudiBarriera(b, true);
    double y = 0;
    ASSERT_TRUE(Profilo.Ordinata(cPointR(60, 0), y));
    EXPECT_DOUBLE_EQ(b.QuotaBase, y) << "the base ordinate is set whatever the result";
}

} // namespace
