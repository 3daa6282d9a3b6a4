// The page layout and the preview's arithmetic by tables: page size, automatic placement,
// centring, the scale steps, cut and paste across pages, deletion and the read-out.

#include "graphics/layout/U_Impaginatore.h"
#include "graphics/layout/U_LogicaPreview.h"
#include "platform/U_Messaggi.h"

#include <gtest/gtest.h>

namespace {

// A drawing of width w and height h whose world starts at (x0, y0) in its own units.
DISEGNO_PAGINA Disegno(double w, double h, double x0 = 0.0, double y0 = 0.0, int vista = 0)
{
    DISEGNO_PAGINA d;
    d.Vista = vista;
    d.Cornice = TVSRect(cPointR(x0, y0 + h), cPointR(x0 + w, y0));
    return d;
}

struct ScalaIndice {
    int indice;
    double scala;
};

class Impaginazione : public ::testing::Test {
protected:
    void SetUp() override { idscala = 1; }
    void TearDown() override { idscala = 1; }
    IMPAGINATORE imp;
};

TEST(LatoPagina, DalleDimensioniStampabiliInUnitaLogiche)
{
    struct Caso {
        double mm, scala, f;
        int atteso;
    } casi[] = {
        {200, 1000, 100, 20000}, {287, 1000, 100, 28700}, {200, 100, 100, 2000}, {287, 2000, 100, 57400},
        {200, 100, 50, 1000},    {199.96, 100, 100, 2000}, {0, 100, 100, 0},
    };
    for (const Caso& c : casi) EXPECT_EQ(LatoPagina(c.mm, c.scala, c.f), c.atteso) << c.mm << " " << c.scala;
}

TEST_F(Impaginazione, IlPrimoDisegnoScendeDiDieciUnitaEQuelloCheNonStaApreLaPaginaDue)
{
    imp.Scala = 100;
    imp.Distanza = 1.0; // 100 units
    imp.Disegni = {Disegno(1000, 1200, 50, -300), Disegno(600, 1000), Disegno(400, 500)};
    imp.CostruisciMetafile(2000, 2870);
    // Top of the first at -10, centred across.
    EXPECT_DOUBLE_EQ(imp.Disegni[0].AltoPagina(), -10);
    EXPECT_DOUBLE_EQ(imp.Disegni[0].SxPagina(), 500);
    EXPECT_EQ(imp.Disegni[0].Pagina, 0);
    // The second below the first after the spacing: top -1310, bottom -2310 fits in 2870.
    EXPECT_DOUBLE_EQ(imp.Disegni[1].AltoPagina(), -1310);
    EXPECT_EQ(imp.Disegni[1].Pagina, 0);
    // The third would end at -2410 - 500 = -2910 < -2870: top of page 2, without margin.
    EXPECT_EQ(imp.Disegni[2].Pagina, 1);
    EXPECT_DOUBLE_EQ(imp.Disegni[2].AltoPagina(), 0);
    EXPECT_DOUBLE_EQ(imp.Disegni[2].SxPagina(), 800);
    EXPECT_EQ(imp.NPagine, 2);

    // A new drawing continues below the lowest one of the last page.
    imp.Disegni.push_back(Disegno(200, 100));
    imp.CostruisciMetafile(2000, 2870);
    EXPECT_EQ(imp.Disegni[3].Pagina, 1);
    EXPECT_DOUBLE_EQ(imp.Disegni[3].AltoPagina(), -500);
    // Placed drawings stay where they were.
    EXPECT_DOUBLE_EQ(imp.Disegni[0].AltoPagina(), -10);
}

TEST_F(Impaginazione, SenzaCentraturaIlBordoSinistroVaAZero)
{
    imp.CentraOrizzontale = 0;
    imp.Disegni = {Disegno(1000, 100, -400, 0)};
    imp.CostruisciMetafile(2000, 2870);
    EXPECT_DOUBLE_EQ(imp.Disegni[0].SxPagina(), 0);
    imp.CentraH(2000, 0);
    EXPECT_DOUBLE_EQ(imp.Disegni[0].SxPagina(), 500);
}

TEST_F(Impaginazione, SenzaDisegniUnaPagina)
{
    imp.CostruisciMetafile(2000, 2870);
    EXPECT_EQ(imp.NPagine, 1);
    EXPECT_EQ(imp.ContaPagine(), 0);
}

TEST_F(Impaginazione, UnDisegnoPiuAltoDellaPaginaStaInCimaESporge)
{
    imp.Disegni = {Disegno(100, 100), Disegno(100, 5000)};
    imp.CostruisciMetafile(2000, 2870);
    EXPECT_EQ(imp.Disegni[1].Pagina, 1);
    EXPECT_DOUBLE_EQ(imp.Disegni[1].AltoPagina(), 0);
    EXPECT_LT(imp.Disegni[1].BassoPagina(), -2870);
    // Alone it stays on the first page: no empty page before it.
    imp.Disegni = {Disegno(100, 5000), Disegno(100, 5000)};
    imp.CostruisciMetafile(2000, 2870);
    EXPECT_EQ(imp.Disegni[0].Pagina, 0);
    EXPECT_DOUBLE_EQ(imp.Disegni[0].AltoPagina(), -10);
    EXPECT_EQ(imp.Disegni[1].Pagina, 1);
    EXPECT_EQ(imp.NPagine, 2);
}

TEST_F(Impaginazione, CentraturaVerticale)
{
    // One drawing: its top at -(H - h) / 2.
    imp.Disegni = {Disegno(100, 870, 0, 40)};
    imp.Disegni[0].Pagina = 0;
    imp.CentraV(2870, 0);
    EXPECT_DOUBLE_EQ(imp.Disegni[0].AltoPagina(), -1000);

    // Three drawings out of order: equal gaps, equal outer margins, order kept.
    imp.Disegni = {Disegno(100, 200), Disegno(100, 300), Disegno(100, 100)};
    const double alti[] = {-500, -10, -1500};
    for (int i = 0; i < 3; ++i) {
        imp.Disegni[static_cast<size_t>(i)].Pagina = 0;
        imp.Disegni[static_cast<size_t>(i)].SetAltoSx(0, alti[i]);
    }
    imp.Disegni.push_back(Disegno(100, 100)); // another page: untouched
    imp.Disegni[3].Pagina = 1;
    imp.Disegni[3].SetAltoSx(0, -7);
    imp.CentraV(2870, 0);
    const DISEGNO_PAGINA& a = imp.Disegni[1]; // highest first
    const DISEGNO_PAGINA& b = imp.Disegni[0];
    const DISEGNO_PAGINA& c = imp.Disegni[2];
    const double gap1 = a.BassoPagina() - b.AltoPagina(), gap2 = b.BassoPagina() - c.AltoPagina();
    EXPECT_NEAR(gap1, gap2, 1e-9);
    EXPECT_NEAR(-a.AltoPagina(), c.BassoPagina() + 2870, 1e-9);
    EXPECT_NEAR(a.AltoPagina() - c.BassoPagina(), 1590, 1e-9); // overall extent kept
    EXPECT_DOUBLE_EQ(imp.Disegni[3].AltoPagina(), -7);
    // Nothing on the page: nothing happens.
    imp.CentraV(2870, 5);
}

TEST_F(Impaginazione, ModiDiInserimento)
{
    const TVSRect r(cPointR(0, 100), cPointR(200, 0));
    ScriptedMessageBoxes box;
    for (int modo : {0, 1}) {
        imp.ModoInserimento = modo;
        imp.Disegni.clear();
        EXPECT_TRUE(ImpaginaDisegno(imp, kDisegnoRisultati, 2, -1, r));
        EXPECT_TRUE(ImpaginaDisegno(imp, kDisegnoRisultati, 2, -1, r));
        EXPECT_EQ(imp.NDisegni(), 2);
    }
    EXPECT_TRUE(box.shown.empty());
    imp.ModoInserimento = 2;
    imp.Disegni.clear();
    EXPECT_TRUE(ImpaginaDisegno(imp, kDisegnoRisultati, 2, -1, r));
    EXPECT_FALSE(ImpaginaDisegno(imp, kDisegnoRisultati, 2, -1, r));
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Disegno già inserito");
    // Another view, trajectory or window kind is another drawing.
    EXPECT_TRUE(ImpaginaDisegno(imp, kDisegnoRisultati, 1, 3, r));
    EXPECT_TRUE(ImpaginaDisegno(imp, kDisegnoRisultati, 1, 4, r));
    EXPECT_TRUE(ImpaginaDisegno(imp, kDisegnoInput, 2, -1, r));
    EXPECT_EQ(imp.NDisegni(), 4);
    const DISEGNO_PAGINA& d = imp.Disegni[0];
    EXPECT_EQ(d.Pagina, -1);
    EXPECT_EQ(d.InUso, 1);
    EXPECT_DOUBLE_EQ(d.Cornice.Top, 100);
    EXPECT_DOUBLE_EQ(d.Cornice.Right, 200);
}

TEST_F(Impaginazione, CancellazioniEConteggioPagine)
{
    imp.Disegni = {Disegno(10, 10), Disegno(10, 10)};
    imp.Disegni[0].Pagina = 0;
    imp.Disegni[1].Pagina = 3;
    EXPECT_EQ(imp.ContaPagine(), 4);
    imp.CancellaDisegno(7); // outside: nothing
    imp.CancellaDisegno(1);
    EXPECT_EQ(imp.ContaPagine(), 1);
    imp.CancellaDisegno(0);
    EXPECT_EQ(imp.ContaPagine(), 0);
    // "Cancella tutto" also empties the page captions.
    imp.Disegni = {Disegno(10, 10)};
    imp.Didascalie.Add(DIDASCALIA());
    imp.CancellaDisegni();
    EXPECT_EQ(imp.Didascalie.count, 1);
    imp.Delete();
    EXPECT_EQ(imp.Didascalie.count, 0);
    EXPECT_EQ(imp.NPagine, 0);
}

TEST_F(Impaginazione, ScalaDecrementataFinoAlLimiteDellaPagina)
{
    // A4 portrait, printable 200 x 287 mm.
    cLogicaPreview p(imp, GeometriaFoglio{200, 287, 210, 297});
    imp.Scala = 1000;
    idscala = 8;
    p.CalcolaPagina();
    EXPECT_EQ(p.W, 20000);
    EXPECT_EQ(p.H, 28700);
    EXPECT_FALSE(p.DecrementaScala()); // 1:2000 would be 40000 x 57400
    EXPECT_EQ(idscala, 8);
    EXPECT_DOUBLE_EQ(imp.Scala, 1000);

    const ScalaIndice passi[] = {{7, 800}, {6, 750}, {5, 500}, {4, 400}, {3, 250}, {2, 200}, {1, 100}, {0, 50}};
    for (const ScalaIndice& s : passi) {
        ASSERT_TRUE(p.IncrementaScala());
        EXPECT_EQ(idscala, s.indice);
        EXPECT_DOUBLE_EQ(imp.Scala, s.scala);
    }
    EXPECT_FALSE(p.IncrementaScala());
    EXPECT_EQ(p.TestoScala(), "Scala 1:50");
    EXPECT_EQ(p.W, 1000);
    // A small page goes up to the last step and no further.
    cLogicaPreview piccola(imp, GeometriaFoglio{100, 150, 110, 160});
    while (piccola.DecrementaScala()) {
    }
    EXPECT_EQ(idscala, 9);
    EXPECT_DOUBLE_EQ(imp.Scala, 2000);
}

TEST_F(Impaginazione, TagliaEIncollaCambianoIlNumeroDiPagine)
{
    cLogicaPreview p(imp, GeometriaFoglio{200, 287, 210, 297});
    imp.Disegni = {Disegno(1000, 2000), Disegno(1000, 2000)};
    p.Avvia();
    ASSERT_EQ(imp.NPagine, 2);
    EXPECT_TRUE(p.Posizionato);
    // The last page, then the empty one after it.
    EXPECT_TRUE(p.PaginaSuccessiva());
    EXPECT_TRUE(p.PaginaSuccessiva());
    EXPECT_FALSE(p.PaginaSuccessiva());
    EXPECT_EQ(p.Pagina, 2);
    // Nothing selected: no cut.
    EXPECT_FALSE(p.Taglia());
    p.Pagina = 0;
    p.Selezionato = 0;
    EXPECT_TRUE(p.Taglia());
    EXPECT_EQ(imp.Disegni[0].Pagina, -1);
    EXPECT_EQ(imp.ContaPagine(), 2);
    p.Pagina = 2;
    EXPECT_TRUE(p.Incolla(300, -50));
    EXPECT_EQ(imp.NPagine, 3);
    EXPECT_DOUBLE_EQ(imp.Disegni[0].SxPagina(), 300);
    EXPECT_DOUBLE_EQ(imp.Disegni[0].AltoPagina(), -50);
    EXPECT_FALSE(p.Incolla(0, 0)); // nothing cut any more

    // Cutting the only drawing of the last page makes the count shrink.
    p.Selezionato = 0;
    EXPECT_TRUE(p.Taglia());
    EXPECT_EQ(imp.NPagine, 2);
    EXPECT_TRUE(p.PaginaPrecedente());
    EXPECT_EQ(p.Pagina, 1);
}

TEST_F(Impaginazione, EliminareUnDisegnoTieneGiustoQuelloTagliato)
{
    cLogicaPreview p(imp);
    imp.Disegni = {Disegno(10, 10), Disegno(10, 10, 0, 0, 5), Disegno(10, 10)};
    p.Avvia();
    p.Selezionato = 1;
    ASSERT_TRUE(p.Taglia());
    EXPECT_TRUE(p.Elimina(0));
    ASSERT_TRUE(p.PuoIncollare());
    EXPECT_EQ(imp.Disegni[static_cast<size_t>(p.Tagliato)].Vista, 5);
    EXPECT_TRUE(p.Elimina(p.Tagliato));
    EXPECT_FALSE(p.PuoIncollare());
    EXPECT_FALSE(p.Elimina(9));
}

TEST_F(Impaginazione, AperturaPosizionaECentraUnaVolta)
{
    cLogicaPreview p(imp, GeometriaFoglio{200, 287, 210, 297});
    imp.Disegni = {Disegno(1000, 870)};
    p.Avvia();
    EXPECT_DOUBLE_EQ(imp.Disegni[0].SxPagina(), 500);
    EXPECT_DOUBLE_EQ(imp.Disegni[0].AltoPagina(), -1000);
    imp.Disegni[0].SetAltoSx(0, 0);
    p.Avvia(); // once per preview
    EXPECT_DOUBLE_EQ(imp.Disegni[0].AltoPagina(), 0);
}

TEST_F(Impaginazione, LetturaInCentimetriDiCartaESnap)
{
    cLogicaPreview p(imp);
    imp.Scala = 200;
    EXPECT_EQ(p.Lettura(400, -1050), "X= 2.00   Y= 5.25");
    imp.Disegni = {Disegno(100, 100, 0, 0)};
    imp.Disegni[0].SetAltoSx(149, -251);
    p.FineSpostamento(0); // snap toggle off
    EXPECT_DOUBLE_EQ(imp.Disegni[0].SxPagina(), 149);
    p.Snap = true;
    imp.SnapSpostamento = 0.5; // 100 units at 1:200
    p.FineSpostamento(0);
    EXPECT_DOUBLE_EQ(imp.Disegni[0].SxPagina(), 100);
    EXPECT_DOUBLE_EQ(imp.Disegni[0].AltoPagina(), -300);
    imp.SnapAttivo = 0;
    imp.Disegni[0].SetAltoSx(149, -251);
    p.FineSpostamento(0);
    EXPECT_DOUBLE_EQ(imp.Disegni[0].SxPagina(), 149);
}

TEST(DimFoglio, FoglioVerticaleEOrizzontale)
{
    // Portrait A4 in a client 1000 x 800 with a margin of 20: sheet 760 high.
    const RettangoliFoglio v = DimFoglio(1000, 800, 0, 0, 20, GeometriaFoglio{200, 287, 210, 297});
    EXPECT_EQ(v.Foglio.Height(), 760);
    EXPECT_EQ(v.Foglio.top, 20);
    EXPECT_EQ(v.Foglio.Width(), 537);
    EXPECT_EQ(v.Foglio.left, (1000 - 537) / 2);
    EXPECT_EQ(v.Stampabile.Width(), 511);
    EXPECT_EQ(v.Stampabile.Height(), 734);
    // Landscape: limited by the width, centred down.
    const RettangoliFoglio o = DimFoglio(1000, 800, 0, 0, 20, GeometriaFoglio{287, 200, 297, 210});
    EXPECT_EQ(o.Foglio.Width(), 960);
    EXPECT_EQ(o.Foglio.Height(), 678);
    EXPECT_EQ(o.Foglio.top, (800 - 678) / 2);
}

} // namespace
