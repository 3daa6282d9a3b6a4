#include "model/U_Posizione.h"

#include "RecordTest.h"
#include "model/U_Globali.h"
#include "tests/project/StatoProgetto.h"
#include "model/U_Opzioni.h"
#include "platform/U_Messaggi.h"

#include <gtest/gtest.h>

using namespace vstest;

namespace {

cPosizione Griglia(cPoint3D p, int nx, int ny, int nz, cPoint3D passi)
{
    cPosizione g(p);
    g.NPassi[0] = nx;
    g.NPassi[1] = ny;
    g.NPassi[2] = nz;
    g.Passi = passi;
    return g;
}

cPosizione Area(double x0, double y0, double lato)
{
    cPosizione a;
    a.Tipo = 1;
    a.Area = cPoligono(cPointR(x0, y0), cPointR(x0 + lato, y0 + lato));
    a.NDistacchi = 7;
    return a;
}

} // namespace

TEST(Posizione, NumberOfTrajectories)
{
    const vsprog::StatoProgetto stato; // the project at its start values, and again after
    cPosizione zero;
    cPosizione g = Griglia(cPoint3D(), 2, 5, 1, cPoint3D(1, 1, 1));
    cPosizione v = g;
    v.NPassiV[0] = 1;
    v.NPassiV[1] = 3;
    cPosizione spenta = g;
    spenta.Attiva = 0;
    const cPosizione a = Area(0, 0, 1);

    const struct {
        const char* nome;
        const cPosizione* p;
        int t, perAnalisi, tipo, varPos, n;
    } casi[] = {
        {"empty grid, 2D", &zero, 0, 0, 0, 1, 1},
        {"empty grid, 3D", &zero, 1, 0, 0, 1, 1},
        {"Nx 2, Nz 1 in 2D whatever Ny", &g, 0, 0, 0, 1, 6},
        {"Nx 2, Ny 5, Nz 1 in 3D", &g, 1, 0, 0, 1, 36},
        {"velocity steps in 2D leave out y", &v, 0, 0, 0, 1, 12},
        {"velocity steps in 3D", &v, 1, 0, 0, 1, 288},
        {"inactive", &spenta, 1, 0, 0, 1, 0},
        {"area, listing", &a, 1, 0, 0, 0, 7},
        {"area, deterministic run", &a, 1, 1, 0, 1, 0},
        {"area, probabilistic run without start variation", &a, 1, 1, 1, 0, 0},
        {"area, probabilistic run", &a, 1, 1, 1, 1, 7},
    };
    for (const auto& c : casi) {
        OpzAna.TipoAnalisi = c.tipo;
        OpzAna.VarPosizione = c.varPos;
        EXPECT_EQ(c.p->NTraiettorie(c.t, c.perAnalisi), c.n) << c.nome;
    }
}

TEST(Posizione, CornersOfGridsAndAreas)
{
    cPosizione g = Griglia(cPoint3D(1, 2, 3), 2, 3, 4, cPoint3D(0.5, 1, 2));
    g.Velocita = cPoint3D(1, 0, -1);
    g.NPassiV[2] = 2;
    g.PassiV = cPoint3D(0, 0, 0.5);
    EXPECT_EQ(g.PosizioneIniziale(), cPoint3D(1, 2, 3));
    EXPECT_EQ(g.PosizioneFinale(), cPoint3D(2, 5, 11));
    EXPECT_EQ(g.VelocitaIniziale(), cPoint3D(1, 0, -1));
    EXPECT_EQ(g.VelocitaFinale(), cPoint3D(1, 0, 0));

    cPosizione a = Area(3, 4, 2);
    a.RangeVelocita = cPointR(2, 5);
    a.RangeAzimut = cPointR(0, 90);
    a.RangeElevazione = cPointR(90, 0);
    EXPECT_EQ(a.PosizioneIniziale(), cPoint3D(3, 4, 0));
    EXPECT_EQ(a.PosizioneFinale(), cPoint3D(5, 6, 0));
    EXPECT_TRUE(a.VelocitaIniziale() && cPoint3D(0, 0, 2)) << "azimuth 0, elevation 90";
    EXPECT_TRUE(a.VelocitaFinale() && cPoint3D(0, 5, 0));
}

TEST(Posizione, OutlineCentroidAndVertexHit)
{
    cPosizione g = Griglia(cPoint3D(10, 99, 20), 2, 0, 1, cPoint3D(1, 0, 2));
    g.Masso.Diametro = 1.0;
    const cPoligono pol = g.Poligono(0);  // plan (x, z), widened by the radius
    EXPECT_EQ(pol.Pmin(), cPointR(9.5, 19.5));
    EXPECT_EQ(pol.Pmax(), cPointR(12.5, 22.5));
    EXPECT_EQ(g.Baricentro(0), cPointR(11, 21));
    EXPECT_EQ(g.Poligono(1).Pmin(), cPointR(9.5, 98.5));
    EXPECT_GE(g.GetPunto(0, cPointR(12.4, 22.4), 0.2), 0);
    EXPECT_EQ(g.GetPunto(0, cPointR(12.4, 22.4), 0.1), -1);
    EXPECT_EQ(cPosizione().GetPunto(0, cPointR(), 1.0) >= 0, true) << "the block's square";
}

TEST(Posizione, MovingAGridOrAnArea)
{
    cPosizione g(cPoint3D(1, 1, 1));
    g.ChangePosition(0, cPointR(3, 4));
    EXPECT_EQ(g.Punto, cPoint3D(4, 1, 5));
    g.ChangePosition(1, cPointR(3, 4));
    EXPECT_EQ(g.Punto, cPoint3D(7, 5, 5));
    cPosizione a = Area(0, 0, 1);
    a.ChangePosition(0, cPointR(3, 4));
    EXPECT_EQ(a.Area.Pmin(), cPointR(3, 4));
    EXPECT_EQ(a.Punto, cPoint3D());
}

TEST(Posizione, Equality)
{
    const cPosizione base = Area(0, 0, 2);
    const struct {
        const char* nome;
        void (*cambia)(cPosizione&);
        bool uguali;
    } casi[] = {
        {"colour", [](cPosizione& p) { p.Colore = 5; }, true},
        {"H by 0.004", [](cPosizione& p) { p.H += 0.004; }, true},
        {"H by 0.006", [](cPosizione& p) { p.H += 0.006; }, false},
        {"launches", [](cPosizione& p) { p.NDistacchi = 8; }, false},
        {"area shape", [](cPosizione& p) { p.Area += cPointR(1, 0); }, false},
        {"same outline from another vertex", [](cPosizione& p) { p.Area.RuotaIndici(2); }, true},
        {"speed range", [](cPosizione& p) { p.RangeVelocita.y = 1.0; }, false},
        {"grid fields of an area", [](cPosizione& p) { p.Punto.x = 5.0; }, true},
        {"block weight", [](cPosizione& p) { p.Masso.Peso = 120.0; }, false},
        {"active", [](cPosizione& p) { p.Attiva = 0; }, false},
        {"kind", [](cPosizione& p) { p.Tipo = 0; }, false},
    };
    for (const auto& c : casi) {
        cPosizione p = base;
        c.cambia(p);
        EXPECT_EQ(p == base, c.uguali) << c.nome;
    }
    cPosizione g1 = Griglia(cPoint3D(1, 2, 3), 1, 1, 1, cPoint3D(1, 1, 1));
    cPosizione g2 = g1;
    g2.Riserva2.y = 1e-8;
    EXPECT_FALSE(g1 == g2);
    g2 = g1;
    g2.NPassiV[1] = 3;
    EXPECT_FALSE(g1 == g2);
}

TEST(Posizione, ResetKeepsAreaBlockAndColour)
{
    cPosizione a = Area(0, 0, 2);
    a.Colore = 77;
    a.Attiva = 0;
    a.H = 3.0;
    a.Masso.Peso = 400.0;
    a.Reset();
    EXPECT_EQ(a.Tipo, 0);
    EXPECT_EQ(a.NDistacchi, 0);
    EXPECT_EQ(a.H, 0.0);
    EXPECT_EQ(a.Attiva, 1);
    EXPECT_EQ(a.Colore, 77);
    EXPECT_EQ(a.Masso.Peso, 400.0);
    EXPECT_EQ(a.Area.NPoint(), 4);
}

TEST(Posizione, StartPointsMustLieInsideTheAreaOfInvestigation)
{
    const cPoligono contorno(cPointR(0, 0), cPointR(10, 10));
    cPosizione g = Griglia(cPoint3D(1, 1, 50), 2, 2, 0, cPoint3D(4, 4, 0));
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(g.Check(contorno), 1);
    g.Passi.y = 4.5;  // the last row lands on the outline: not strictly inside
    EXPECT_EQ(g.Check(contorno), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Posizione masso esterna all'area di indagine.\nImpossibile avviare l'analisi");
    EXPECT_TRUE(boxes.shown[0].flags & VS_MB_ICONERROR);
    EXPECT_EQ(Area(2, 2, 3).Check(contorno), 1);
    EXPECT_EQ(Area(8, 2, 3).Check(contorno), 0);
}

TEST(Posizione, FullRecordRoundTrips)
{
    Versione v(20220208);
    cPosizione a = Area(1, 2, 3);
    a.Punto = cPoint3D(1, 2, 3);
    a.Riserva1 = cPoint3D(4, 5, 6);
    a.NPassiV[2] = 9;
    a.RangeVelocita = cPointR(1, 2);
    a.RangeAzimut = cPointR(10, 20);
    a.RangeElevazione = cPointR(-5, 5);
    a.H = 2.5;
    a.Masso.Peso = 321.0;
    a.Attiva = 0;
    a.Colore = 0x123456;
    const Bytes b = Written(a);
    const size_t poligono = 4 + 4 * 16 + 2 + 2 + 2 + 8;
    ASSERT_EQ(b.size(), 232 + poligono + 148 + 8);
    EXPECT_EQ(F64At(b, 48), 4.0);
    EXPECT_EQ(I32At(b, 164), 9);
    EXPECT_EQ(I32At(b, 168), 1);
    EXPECT_EQ(I32At(b, 172), 7);
    EXPECT_EQ(F64At(b, 192), 10.0);
    EXPECT_EQ(F64At(b, 224), 2.5);
    EXPECT_EQ(I32At(b, 232), 4);
    EXPECT_EQ(F64At(b, 232 + poligono + 16), 321.0);
    EXPECT_EQ(I32At(b, b.size() - 4), 0x123456);

    Stream s(b);
    cPosizione letto;
    ASSERT_TRUE(letto.ReadFromFile(s.f(), 1));
    EXPECT_TRUE(letto == a);
    EXPECT_EQ(letto.Colore, 0x123456);
    EXPECT_EQ(Written(letto), b);
}

TEST(Posizione, ColourIsStoredFrom20150213)
{
    cPosizione a = Area(0, 0, 1);
    a.Colore = 0x0000FF;
    const Bytes b = Written(a);
    const struct {
        int32_t versione;
        size_t byte;
        int32_t colore;
    } casi[] = {{20150212, b.size() - 4, 99}, {20150213, b.size(), 0x0000FF}};
    for (const auto& c : casi) {
        Versione v(c.versione);
        Stream s(Head(b, c.byte));
        cPosizione letto;
        letto.Colore = 99;
        ASSERT_TRUE(letto.ReadFromFile(s.f(), 1)) << c.versione;
        EXPECT_EQ(s.Pos(), static_cast<long>(c.byte)) << c.versione;
        EXPECT_EQ(letto.Colore, c.colore) << c.versione;
        EXPECT_EQ(letto.NDistacchi, 7) << c.versione;
    }
}

TEST(Posizione, ShortRecordReadsTheGridOnly)
{
    cPosizione g = Griglia(cPoint3D(5, 6, 7), 1, 2, 3, cPoint3D(1, 1, 1));
    g.Velocita = cPoint3D(2, 0, 1);
    const Bytes b = Written(g);
    Stream s(Head(b, 168));
    cPosizione letto = Area(0, 0, 1);
    letto.RangeVelocita = cPointR(1, 1);
    letto.Masso.Peso = 55.0;
    letto.Attiva = 0;
    letto.Colore = 3;
    ASSERT_TRUE(letto.ReadFromFile(s.f(), 0));
    EXPECT_EQ(s.Pos(), 168);
    EXPECT_EQ(letto.Punto, cPoint3D(5, 6, 7));
    EXPECT_EQ(letto.NPassi[2], 3);
    EXPECT_EQ(letto.Velocita, cPoint3D(2, 0, 1));
    EXPECT_EQ(letto.Tipo, 1);
    EXPECT_EQ(letto.RangeVelocita, cPointR(1, 1));
    EXPECT_EQ(letto.Area.NPoint(), 4);
    EXPECT_EQ(letto.Masso.Peso, 55.0);
    EXPECT_EQ(letto.Attiva, 0);
    EXPECT_EQ(letto.Colore, 3);
}

TEST(Posizione, TruncatedRecordsAreRefusedAndChangeNothing)
{
    Versione v(20220208);
    const Bytes b = Written(Area(0, 0, 1));
    for (size_t n : {size_t(100), size_t(200), size_t(240), b.size() - 150, b.size() - 1}) {
        Stream s(Head(b, n));
        cPosizione p;
        EXPECT_FALSE(p.ReadFromFile(s.f(), n < 168 ? 0 : 1)) << n;
        EXPECT_TRUE(p == cPosizione()) << n;
        EXPECT_EQ(p.Colore, 128) << n;
    }
}
