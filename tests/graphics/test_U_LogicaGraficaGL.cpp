// The logic of the 3D results window: pick names and selection records, the views, the enabling,
// the trajectory band and the camera arithmetic of the navigation.

#include "graphics/results3d/U_LogicaGraficaGL.h"

#include "polygons/U_Poligono.h"

#include <gtest/gtest.h>

namespace {

// Names decode by range: 100000 to 9999999 are elements with index name minus 100000 (9999999
// gives 9899999), from 10000000 arcs and from 11000000 barriers, each counted from its own base;
// anything below 100000 or from 11100000 up is none with index -1.
TEST(PickNames, DecodeByRange)
{
    struct Caso {
        unsigned int nome;
        TipoOggetto tipo;
        int indice;
    } casi[] = {
        {100000, OggettoElemento, 0},         {9999999, OggettoElemento, 9899999}, {10000000, OggettoArco, 0},
        {10999999, OggettoArco, 999999},      {11000000, OggettoBarriera, 0},      {11099999, OggettoBarriera, 99999},
        {11100000, OggettoNessuno, -1},       {99999, OggettoNessuno, -1},         {0xFFFFFFFFu, OggettoNessuno, -1},
    };
    for (const Caso& c : casi) {
        // Seeded with 77 so a miss that left the index untouched would fail; each miss must write
        // -1.
        int i = 77;
        EXPECT_EQ(GetTypeOggetto(c.nome, &i), c.tipo) << c.nome;
        EXPECT_EQ(i, c.indice) << c.nome;
    }
    // A null index pointer is accepted and the type is still decoded.
    EXPECT_EQ(GetTypeOggetto(100005, nullptr), OggettoElemento);
}

// Each record is a name count, two depths and that many names, so the first record takes four
// words and the empty one three; the hit count says how many records are read.
TEST(PickNames, TheLastRecordWithANameDecides)
{
    // Records: {count, zmin, zmax, names...}; depths are not compared.
    const unsigned int buffer[] = {1, 5, 9, 100007,   // element 7, nearest
                                   0, 1, 2,           // no name: keeps the element
                                   1, 90, 99, 11000002, // barrier 2, farther: it wins
                                   1, 3, 4, 0xFFFFFFFFu}; // an outline (-1): none
    // Seeded with -5 so the test sees that every call writes the index.
    int i = -5;
    EXPECT_EQ(OggettoSelezionato(buffer, 15, 1, &i), OggettoElemento);
    EXPECT_EQ(i, 7);
    // Two records: the empty second one leaves element 7 as the answer.
    EXPECT_EQ(OggettoSelezionato(buffer, 15, 2, &i), OggettoElemento);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(OggettoSelezionato(buffer, 15, 3, &i), OggettoBarriera);
    EXPECT_EQ(i, 2);
    // The fourth record's name 0xFFFFFFFF decodes to none and, being the last named, overrides the
    // barrier.
    EXPECT_EQ(OggettoSelezionato(buffer, 15, 4, &i), OggettoNessuno);
    EXPECT_EQ(i, -1);
    // No hit, an overflow, and a record count running past the buffer.
    EXPECT_EQ(OggettoSelezionato(buffer, 15, 0, &i), OggettoNessuno);
    EXPECT_EQ(OggettoSelezionato(buffer, 15, -1, &i), OggettoNessuno);
    // With a buffer length of 6 the second record's last word lies past the end, so reading stops
    // there and element 7 stays.
    EXPECT_EQ(OggettoSelezionato(buffer, 6, 2, &i), OggettoElemento);
    EXPECT_EQ(i, 7);
}

// Views 1 and 7 share their lists, views 2 to 6 share a shorter one, and 9 and -1 both get list 6
// alone.
TEST(Viste, ListsOfEachView)
{
    EXPECT_EQ(ListeVista(0), (std::vector<int>{1, 2, 3}));
    for (int v : {1, 7}) EXPECT_EQ(ListeVista(v), (std::vector<int>{1, 3, 7, 6})) << v;
    for (int v = 2; v <= 6; ++v) EXPECT_EQ(ListeVista(v), (std::vector<int>{3, 7, 6})) << v;
    EXPECT_EQ(ListeVista(8), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(ListeVista(9), (std::vector<int>{6}));
    EXPECT_EQ(ListeVista(-1), (std::vector<int>{6}));
}

TEST(Viste, SwitchingShowsTheBandsAndResetsTheStatisticForTotalEnergy)
{
    struct Caso {
        int vista;
        bool statistica, traiettorie, risultati;
    } casi[] = {{1, false, true, true},  {2, true, false, true},  {3, true, false, true},  {5, true, false, true},
                {6, false, false, true}, {7, false, false, true}, {0, false, false, false}};
    for (const Caso& c : casi) {
        cLogicaGraficaGL l;
        // The starting view always differs from the target, so every call in the table is a real
        // change.
        l.vista = c.vista == 0 ? 1 : 0;
        // A statistic of 3 must survive every view but 4.
        l.statistica = 3;
        const CambioVista r = l.CambiaVista(c.vista);
        EXPECT_TRUE(r.cambiata);
        EXPECT_EQ(r.bandaStatistica, c.statistica) << c.vista;
        EXPECT_EQ(r.bandaTraiettorie, c.traiettorie) << c.vista;
        EXPECT_EQ(r.risultati, c.risultati) << c.vista;
        EXPECT_EQ(l.statistica, 3) << c.vista;
    }
    cLogicaGraficaGL l;
    l.statistica = 3;
    // View 4 alone resets the statistic to 0 and says so in the result.
    const CambioVista r = l.CambiaVista(4);
    EXPECT_TRUE(r.statisticaAzzerata);
    EXPECT_EQ(l.statistica, 0);
    // The current view again: nothing at all.
    const CambioVista s = l.CambiaVista(4);
    EXPECT_FALSE(s.cambiata);
    EXPECT_FALSE(s.risultati);
}

TEST(Viste, Enabling)
{
    cLogicaGraficaGL l;
    // Without an analysis the result views, the query and the section are all off.
    AbilitazioniGL a = l.Abilitazioni(false, false, true);
    EXPECT_FALSE(a.vistePrisultati);
    EXPECT_FALSE(a.interroga);
    EXPECT_FALSE(a.sezioneTraiettoria);
    struct Caso {
        int vista;
        bool sel, mel, selAbilitato;
    } casi[] = {{2, true, true, true},  {3, true, true, true},   {5, true, true, true}, {4, true, false, false},
                {6, true, false, false}, {3, false, true, false}, {1, true, false, false}};
    for (const Caso& c : casi) {
        l.vista = c.vista;
        // MEL is enabled only in views 2, 3 and 5; SEL also needs the third argument true.
        a = l.Abilitazioni(true, false, c.sel);
        EXPECT_TRUE(a.vistePrisultati);
        EXPECT_TRUE(a.interroga);
        EXPECT_EQ(a.mel, c.mel) << c.vista;
        EXPECT_EQ(a.sel, c.selAbilitato) << c.vista;
    }
    l.vista = 1;
    EXPECT_FALSE(l.Abilitazioni(true, false, false).unicaTraiettoria);
    // A single trajectory counts only in view 1 with a trajectory index of 0 or more; the section
    // also needs the second argument false.
    l.traiettoria = 2;
    a = l.Abilitazioni(true, false, false);
    EXPECT_TRUE(a.unicaTraiettoria);
    EXPECT_TRUE(a.sezioneTraiettoria);
    EXPECT_FALSE(l.Abilitazioni(true, true, false).sezioneTraiettoria);
    l.vista = 2;
    EXPECT_FALSE(l.Abilitazioni(true, false, false).unicaTraiettoria);
    // The query is made in views 1 to 6 only.
    l.strumento = 7;
    for (int v = 0; v <= 8; ++v) {
        l.vista = v;
        EXPECT_EQ(l.Interrogazione(), v >= 1 && v <= 6) << v;
    }
}

TEST(BandaTraiettorie, PanelAndStepping)
{
    cLogicaGraficaGL l;
    // No results give "-- / --"; index -1 means all and reads "Tutte"; otherwise the panel shows
    // index plus one over the count.
    EXPECT_EQ(l.TestoPannello(false, 5), "-- / --");
    EXPECT_EQ(l.TestoPannello(true, 5), "Tutte");
    // From all: "<<" the last, ">>" the first; ">>" from the last wraps.
    EXPECT_TRUE(l.Precedente(5));
    EXPECT_EQ(l.traiettoria, 4);
    EXPECT_EQ(l.TestoPannello(true, 5), "5 / 5");
    EXPECT_TRUE(l.Successiva(5));
    EXPECT_EQ(l.traiettoria, 0);
    EXPECT_TRUE(l.Precedente(5));
    EXPECT_EQ(l.traiettoria, 4);
    l.traiettoria = -1;
    EXPECT_TRUE(l.Successiva(5));
    EXPECT_EQ(l.traiettoria, 0);
    // Nothing stored: nothing happens.
    l.traiettoria = -1;
    // With a count of 0 both steps refuse and leave -1.
    EXPECT_FALSE(l.Precedente(0));
    EXPECT_FALSE(l.Successiva(0));
    EXPECT_EQ(l.traiettoria, -1);
    // "Tutte le traiettorie" toggles between all and the first.
    l.traiettoria = 3;
    // From a single trajectory to all, and from all to index 0.
    l.TutteLeTraiettorie();
    EXPECT_EQ(l.traiettoria, -1);
    l.TutteLeTraiettorie();
    EXPECT_EQ(l.traiettoria, 0);
}

TEST(BandaTraiettorie, InputBoxAnswers)
{
    struct Caso {
        const char* testo;
        bool cambia;
        int traiettoria;
    } casi[] = {{"0", false, 2}, {"3", true, 2}, {"1", true, 0}, {"99", true, 4}, {"-7", true, 0},
                {" 4 ", true, 3}, {"abc", false, 2}, {"2.5", false, 2}, {"", false, 2}};
    for (const Caso& c : casi) {
        cLogicaGraficaGL l;
        l.traiettoria = 2;
        EXPECT_EQ(l.Immissione(c.testo, 5), c.cambia) << c.testo;
        EXPECT_EQ(l.traiettoria, c.traiettoria) << c.testo;
    }
    cLogicaGraficaGL l;
    // Index -1 reads "0" and index 6 reads "7": the index plus one.
    EXPECT_EQ(l.TestoImmissione(), "0");
    l.traiettoria = 6;
    EXPECT_EQ(l.TestoImmissione(), "7");
}

TEST(Navigazione, ZoomButtonsAndWheel)
{
    // Each full wheel notch of 120 moves the factor by 1/40, so 240 adds 0.05; 99 is no full notch
    // and changes nothing; at 0.02 one notch down would end below zero and is refused.
    struct Caso {
        double fattore;
        int delta;
        bool cambia;
        double dopo;
    } rotella[] = {
        {1.0, 120, true, 1.0 + 1.0 / 40.0}, {1.0, -120, true, 1.0 - 1.0 / 40.0}, {1.0, 99, false, 1.0},
        {1.0, -99, false, 1.0},             {1.0, 240, true, 1.05},              {0.02, -120, false, 0.02},
    };
    for (const Caso& c : rotella) {
        VistaGL v;
        v.fattoreZoom = c.fattore;
        EXPECT_EQ(NavigazioneGL::Rotella(v, c.delta), c.cambia) << c.fattore << " " << c.delta;
        EXPECT_DOUBLE_EQ(v.fattoreZoom, c.dopo);
    }
    VistaGL v;
    v.fattoreZoom = 0.03;
    // From 0.03 each ZoomPiu takes 0.01 off; rounding may leave a value a hair above 0.01, so at
    // most one more step is allowed before the refusal.
    EXPECT_TRUE(NavigazioneGL::ZoomPiu(v));
    EXPECT_TRUE(NavigazioneGL::ZoomPiu(v));
    // At 0.01 or below the factor stops.
    int passi = 0;
    while (NavigazioneGL::ZoomPiu(v) && passi < 10) ++passi;
    EXPECT_LE(passi, 1);
    EXPECT_LE(v.fattoreZoom, 0.01 + 1e-12);
    EXPECT_GT(v.fattoreZoom, 0.0);
    const double f = v.fattoreZoom;
    EXPECT_FALSE(NavigazioneGL::ZoomPiu(v));
    EXPECT_EQ(v.fattoreZoom, f);
    v.fattoreZoom = 50.0;
    // ZoomMeno adds 0.01: 50 becomes 50.01.
    EXPECT_TRUE(NavigazioneGL::ZoomMeno(v));
    EXPECT_DOUBLE_EQ(v.fattoreZoom, 50.01);
    // Dynamic zoom: dy / sensitivity, refused at 0.01 or below.
    v.fattoreZoom = 1.0;
    // Here dy 20 adds 0.5, so the sensitivity is 40; dy -60 from 1.5 would give 0 and is refused.
    EXPECT_TRUE(NavigazioneGL::ZoomDinamico(v, 20));
    EXPECT_DOUBLE_EQ(v.fattoreZoom, 1.5);
    EXPECT_FALSE(NavigazioneGL::ZoomDinamico(v, -60));
    EXPECT_DOUBLE_EQ(v.fattoreZoom, 1.5);
}

TEST(Navigazione, AnglesWrapOnce)
{
    struct Caso {
        double a, atteso;
    } casi[] = {{362.0, 2.0}, {-363.0, -3.0}, {360.0, 360.0}, {-360.0, -360.0}, {725.0, 365.0}, {10.0, 10.0}};
    // One turn of 360 is added or removed only beyond plus or minus 360: 360 stays, 725 gives 365,
    // not 5.
    for (const Caso& c : casi) EXPECT_DOUBLE_EQ(NavigazioneGL::Avvolgi(c.a), c.atteso) << c.a;

    struct Tasto {
        TipoVista tipo;
        bool su, ctrl;
        double x0, z0;
        bool cambia;
        double x, z;
    } tasti[] = {
        {Vista3D, true, false, 357.0, 0.0, true, 2.0, 0.0},
        {Vista3D, false, false, -358.0, 0.0, true, -3.0, 0.0},
        {VistaPianta, true, false, 10.0, 0.0, false, 10.0, 0.0},
        {VistaPianta, true, true, 10.0, 357.0, true, 10.0, 2.0},
        {VistaFrontale, false, true, 0.0, -358.0, true, 0.0, -3.0},
    };
    for (const Tasto& t : tasti) {
        VistaGL v;
        v.tipoVista = t.tipo;
        v.rotX = t.x0;
        v.rotZ = t.z0;
        EXPECT_EQ(NavigazioneGL::TastoRotazione(v, t.su, t.ctrl), t.cambia);
        EXPECT_DOUBLE_EQ(v.rotX, t.x);
        EXPECT_DOUBLE_EQ(v.rotZ, t.z);
    }
}

TEST(Navigazione, MovesPanAndRotation)
{
    struct Caso {
        int dir;
        double x, y;
    } casi[] = {{SpostaSinistra, 5.0, 0.0}, {SpostaDestra, -5.0, 0.0}, {SpostaSu, 0.0, -5.0}, {SpostaGiu, 0.0, 5.0}};
    for (const Caso& c : casi) {
        VistaGL v;
        v.semiAltezzaAdatta = 100.0;
        // A move is 5% of the fitted half height: 100 gives 5, with left raising x and up lowering
        // y.
        NavigazioneGL::Sposta(v, c.dir);
        EXPECT_DOUBLE_EQ(v.centroVista.x, c.x);
        EXPECT_DOUBLE_EQ(v.centroVista.y, c.y);
    }
    VistaGL v;
    v.unitaPixelX = 0.5;
    v.unitaPixelY = 0.25;
    // Pan scales by the pixel units: x drops by 4 * 0.5 and y rises by 8 * 0.25.
    NavigazioneGL::Pan(v, 4, 8);
    EXPECT_DOUBLE_EQ(v.centroVista.x, -2.0);
    EXPECT_DOUBLE_EQ(v.centroVista.y, 2.0);
    v.opzioni.velocitaRotazione = 5;
    // With speed 5, dx 2 turns rotZ to 5 and dy -4 turns rotX to -5.
    NavigazioneGL::Ruota(v, 2, -4);
    EXPECT_DOUBLE_EQ(v.rotZ, 5.0);
    EXPECT_DOUBLE_EQ(v.rotX, -5.0);
}

TEST(Navigazione, VisibilityBoxFromAnyTwoCorners)
{
    // The corners come in any order; the box spans x 4 to 10 and y 2 to 8.
    const cPoligono b = NavigazioneGL::Box(cPointR(10.0, 2.0), cPointR(4.0, 8.0));
    ASSERT_EQ(b.NPoint(), 4);
    EXPECT_TRUE(b.Contiene(cPointR(5.0, 3.0)));
    EXPECT_FALSE(b.Contiene(cPointR(11.0, 3.0)));
    EXPECT_FALSE(b.Contiene(cPointR(5.0, 9.0)));
}

} // namespace
