// The state of the 2D results window: trajectory stepping, the selector's answers, the view
// switch, the enabling table and the names of the views.

#include "graphics/results2d/U_StatoGrafica.h"

#include <gtest/gtest.h>

namespace {

// Builds a state with the analysis done and n trajectories, started for plan or space, then sets
// the selected trajectory; -1 stands for all of them.
cStatoGrafica Stato(int n, int selezionata, bool piana = true)
{
    cStatoGrafica s;
    s.AnalisiEseguita = true;
    s.NTraiettorie = n;
    s.Inizia(piana);
    s.Selezionata = selezionata;
    return s;
}

TEST(StatoGrafica, PassiTraTraiettorie)
{
    struct Caso {
        int n, prima;
        char comando; // p previous, s next, t all
        bool gestito;
        int dopo;
    } casi[] = {
        {5, -1, 'p', true, 4}, {5, 0, 'p', true, 4}, {5, 3, 'p', true, 2},
        {5, -1, 's', true, 0}, {5, 4, 's', true, 0}, {5, 2, 's', true, 3},
        {5, -1, 't', true, 0}, {5, 3, 't', true, -1},
        // Without trajectories nothing happens (no division by zero).
        {0, -1, 'p', false, -1}, {0, -1, 's', false, -1}, {0, -1, 't', false, -1},
    };
    for (const Caso& c : casi) {
        cStatoGrafica s = Stato(c.n, c.prima);
        const bool g = c.comando == 'p' ? s.Precedente() : c.comando == 's' ? s.Successiva() : s.Tutte();
        EXPECT_EQ(g, c.gestito) << c.n << " " << c.prima << " " << c.comando;
        EXPECT_EQ(s.Selezionata, c.dopo) << c.n << " " << c.prima << " " << c.comando;
    }
}

TEST(StatoGrafica, RispostaDelSelettore)
{
    struct Caso {
        const char* risposta;
        bool cambia;
        int dopo;
    } casi[] = {
        {"0", false, 7},   {"3", true, 2},  {"120", true, 9}, {"-3", true, 0}, {"00", true, 0},
        {" 4 ", true, 3},  {"+2", true, 1}, {"abc", false, 7}, {"2x", false, 7}, {"", false, 7},
        {"99999999999999999999", false, 7},
    };
    for (const Caso& c : casi) {
        cStatoGrafica s = Stato(10, 7);
        EXPECT_EQ(s.DaPannello(c.risposta), c.cambia) << c.risposta;
        EXPECT_EQ(s.Selezionata, c.dopo) << c.risposta;
    }
    // The default text is the 1-based selection, or "0" when all are selected.
    EXPECT_EQ(Stato(10, -1).TestoDefaultPannello(), "0");
    EXPECT_EQ(Stato(10, 2).TestoDefaultPannello(), "3");
}

TEST(StatoGrafica, TestoDelPannello)
{
    cStatoGrafica s = Stato(120, 2);
    // The 1-based selection over the total, "Tutte" for all, and dashes once the analysis is
    // marked as not done.
    EXPECT_EQ(s.TestoPannello(), "3 / 120");
    s.Selezionata = -1;
    EXPECT_EQ(s.TestoPannello(), "Tutte");
    s.AnalisiEseguita = false;
    EXPECT_EQ(s.TestoPannello(), "-- / --");
}

TEST(StatoGrafica, CambioVista)
{
    cStatoGrafica s = Stato(3, -1);
    // Choosing the current view changes nothing. Another view resets Statistica, and leaving for
    // the arrivals view clears the query flag and the tool mode. View 9 is out of range and
    // refused.
    EXPECT_FALSE(s.CambiaVista(vgGeometria)); // the current view: nothing
    s.Statistica = 3;
    EXPECT_TRUE(s.CambiaVista(vgEnergiaTotale));
    EXPECT_EQ(s.Statistica, 0);
    s.Interroga = 1;
    s.ModoStrumento = 13;
    EXPECT_TRUE(s.CambiaVista(vgArrivoMassi));
    EXPECT_EQ(s.Interroga, 0);
    EXPECT_EQ(s.ModoStrumento, -1);
    EXPECT_FALSE(s.CambiaVista(9));
    // Bands: right band for the maps, trajectory band for the trajectories, the motion view
    // keeps both.
    const int destra[] = {0, 0, 1, 1, 1, 1, 1, 0, -1};
    const int basso[] = {0, 1, 0, 0, 0, 0, 0, 0, -1};
    for (int v = 0; v < kNumeroViste; ++v) {
        EXPECT_EQ(cStatoGrafica::BandaDestra(v), destra[v]) << v;
        EXPECT_EQ(cStatoGrafica::BandaTraiettorie(v), basso[v]) << v;
    }
}

TEST(StatoGrafica, Abilitazioni)
{
    struct Caso {
        const char* nome;
        bool analisi, piana, sel;
        int vista, sezione, selezionata, mappa;
        bool risultati, interroga, maxMed, proietta, mel, selBtn, sezCamp, unica, geometria;
    } casi[] = {
        {"2D senza analisi", false, true, false, 0, 0, -1, 0, false, false, false, false, false, false, false, false, true},
        {"2D velocita", true, true, false, 5, 0, -1, 0, true, true, true, false, true, false, false, false, true},
        {"2D velocita SEL", true, true, true, 5, 0, -1, 0, true, true, true, false, true, true, false, false, true},
        {"2D energia totale", true, true, true, 4, 0, -1, 0, true, true, true, false, false, false, false, false, true},
        {"2D arrivi", true, true, false, 7, 0, -1, 0, true, false, true, false, false, false, false, false, true},
        {"3D flusso", true, false, false, 6, 0, -1, 1, true, true, false, false, false, false, true, false, true},
        {"3D una traiettoria", true, false, false, 1, 0, 4, 0, true, true, true, true, false, false, false, true, true},
        {"3D sezione", true, false, false, 1, 1, 4, 0, false, false, true, true, false, false, false, true, false},
        {"2D una traiettoria", true, true, false, 1, 0, 4, 0, true, true, true, false, false, false, false, true, true},
    };
    // Each row fixes the analysis flag, plan flag, SEL check, view, section, selected trajectory
    // and map type with 10 trajectories. It then checks every enabled flag; Traiettorie always
    // follows the analysis flag.
    for (const Caso& c : casi) {
        cStatoGrafica s;
        s.AnalisiEseguita = c.analisi;
        s.NTraiettorie = 10;
        s.VerificaSEL = c.sel;
        s.Inizia(c.piana);
        s.Vista = c.vista;
        s.SezioneTraiettoria = c.sezione;
        s.Selezionata = c.selezionata;
        s.TipoMappa = c.mappa;
        const AbilitazioniGrafica a = s.Abilitazioni();
        EXPECT_EQ(a.VisteRisultati, c.risultati) << c.nome;
        EXPECT_EQ(a.Interroga, c.interroga) << c.nome;
        EXPECT_EQ(a.MaxMedSqm, c.maxMed) << c.nome;
        EXPECT_EQ(a.ProiettaTraiettoria, c.proietta) << c.nome;
        EXPECT_EQ(a.MEL, c.mel) << c.nome;
        EXPECT_EQ(a.SEL, c.selBtn) << c.nome;
        EXPECT_EQ(a.SezioniCampionatura, c.sezCamp) << c.nome;
        EXPECT_EQ(a.UnicaTraiettoria, c.unica) << c.nome;
        EXPECT_EQ(a.Geometria, c.geometria) << c.nome;
        EXPECT_EQ(a.Traiettorie, c.analisi) << c.nome;
    }
}

TEST(StatoGrafica, StrumentiEInterrogazione)
{
    // In space the query flag starts at -1 and the query button toggles tool mode 13 on and off.
    // The section tools go insert 0, delete 1, and a second delete returns to -1.
    cStatoGrafica s = Stato(3, -1, false);
    EXPECT_EQ(s.Interroga, -1);
    s.ClickInterroga();
    EXPECT_EQ(s.ModoStrumento, 13);
    s.ClickInterroga();
    EXPECT_EQ(s.ModoStrumento, -1);
    s.ClickInserisciSezione();
    EXPECT_EQ(s.StrumentoSezione, 0);
    s.ClickCancellaSezione();
    EXPECT_EQ(s.StrumentoSezione, 1);
    s.ClickCancellaSezione();
    EXPECT_EQ(s.StrumentoSezione, -1);
    cStatoGrafica p = Stato(3, -1, true);
    // In plan the query flag starts at 0, and the button sets it to 1 without entering a tool
    // mode.
    EXPECT_EQ(p.Interroga, 0);
    p.ClickInterroga();
    EXPECT_EQ(p.Interroga, 1);
    EXPECT_EQ(p.ModoStrumento, -1);
}

TEST(StatoGrafica, NomiIndicizzatiPerVista)
{
    // The names are indexed by view in both project types: view 7 is the arrival positions.
    const auto& n = cStatoGrafica::NomiViste();
    ASSERT_EQ(n.size(), 9u);
    EXPECT_EQ(n[vgArrivoMassi], "Posizione arrivo massi");
    EXPECT_EQ(n[vgFlusso], "Flusso");
    EXPECT_EQ(n[8], "Disattiva");
    // Plan projects are offered every view but index 6; spatial projects get all nine.
    EXPECT_EQ(cStatoGrafica::VisteOfferte(true), (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 8}));
    EXPECT_EQ(cStatoGrafica::VisteOfferte(false).size(), 9u);
}

TEST(StatoGrafica, DimensioneFontDefault)
{
    struct Caso {
        int w, h, div, atteso;
    } casi[] = {{3000, 100, 100, 30}, {3100, 200, 100, 32}, {100, 3100, 100, 32}, {20000, 12000, 150, 134},
                {149, 10, 150, 0}, {450, 10, 150, 4}};
    for (const Caso& c : casi) EXPECT_EQ(DimensioneFontDefault(c.w, c.h, c.div), c.atteso) << c.w << " " << c.h;
}

} // namespace
