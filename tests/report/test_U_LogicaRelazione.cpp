// What the report dialogs decide without a display: the report path, the enabled switches, the
// trajectory selection and the font descriptions.

#include "model/U_Descrittore.h"
#include "model/U_Relazione.h"
#include "report/U_LogicaRelazione.h"
#include "simulation/U_Risultati.h"
#include "simulation/U_Traiettoria.h"
#include "tests/report/Relazione.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The cases show that PercorsoRelazione drops any folder part of the name, whether written with
// backslashes or slashes. It replaces only the last extension with .rtf, so "altra.relazione.txt"
// becomes "altra.relazione.rtf", and it adds .rtf to a bare name. The result always lies in
// "_relazione" under the project folder.
TEST(LogicaRelazione, PercorsoNellaCartellaRelazione)
{
    struct Caso {
        const char* nome;
        const char* atteso;
    } const casi[] = {
        {"relazione.rtf", "/p/Frana/_relazione/relazione.rtf"},
        {"C:\\lavori\\mio.doc", "/p/Frana/_relazione/mio.rtf"},
        {"/home/u/altra.relazione.txt", "/p/Frana/_relazione/altra.relazione.rtf"},
        {"senza", "/p/Frana/_relazione/senza.rtf"},
    };
    for (const Caso& c : casi) EXPECT_EQ(PercorsoRelazione("/p/Frana", c.nome), c.atteso) << c.nome;
}

// With AnalisiEseguita 0 every switch is off for both types. A 2D analysis turns on the first two
// switches and the third follows RisultatiTraiettorie. A 3D analysis also turns on the fourth and
// fifth, and the sixth follows RisultatiElementi.
TEST(LogicaRelazione, Abilitazioni)
{
    struct Caso {
        int tipo, analisi, traiettorie, elementi;
        AbilitazioniRelazione atteso;
    } const casi[] = {
        {0, 0, 1, 1, {}},
        {1, 0, 1, 1, {}},
        {0, 1, 1, 1, {true, true, true, false, false, false}},
        {0, 1, 0, 1, {true, true, false, false, false, false}},
        {1, 1, 1, 1, {true, true, true, true, true, true}},
        {1, 1, 1, 0, {true, true, true, true, true, false}},
    };
    for (const Caso& c : casi) {
        cDescrittore d;
        d.TipoAnalisi = c.tipo;
        d.AnalisiEseguita = c.analisi;
        cRelazione r;
        r.RisultatiTraiettorie = c.traiettorie;
        r.RisultatiElementi = c.elementi;
        // The four values streamed together, for example "1110", name the failing row.
        EXPECT_EQ(Abilitazioni(d, r), c.atteso) << c.tipo << c.analisi << c.traiettorie << c.elementi;
    }
}

TEST(LogicaRelazione, SelezioneTraiettorie)
{
    // VociTraiettorie and SpunteTraiettorie read the global RisCM, so the test swaps in three
    // blank trajectories and puts the saved results back at the end.
    cRisultati salvati = std::move(RisCM);
    RisCM = cRisultati();
    for (int i = 0; i < 3; ++i) RisCM.Traiettorie.emplace_back();
    // A trajectory with Esito 5 is listed with a trailing asterisk; numbering starts at 1.
    RisCM.Traiettorie[1].Esito = 5;
    EXPECT_EQ(VociTraiettorie(), (std::vector<std::string>{"Traiettoria n° 1", "Traiettoria n° 2*", "Traiettoria n° 3"}));
    // The ticks shown are Disegni padded with 0 or cut to the three trajectories. Mode 1 copies
    // the ticks only over the entries Disegni already has, so a one-entry list stays {0} and a
    // fourth entry keeps its 1. Mode 0 sets every entry to 1 and ignores the ticks.
    struct Caso {
        const char* nome;
        std::vector<int> lista;
        std::vector<int> spunteMostrate;
        int modo;
        std::vector<int> spunte;
        std::vector<int> dopo;
    } const casi[] = {
        {"spunte dalla lista", {0, 1, 1}, {0, 1, 1}, 1, {1, 0, 1}, {1, 0, 1}},
        {"tutte", {0, 1, 0}, {0, 1, 0}, 0, {0, 0, 0}, {1, 1, 1}},
        {"lista corta", {1}, {1, 0, 0}, 1, {0, 1, 1}, {0}},
        {"lista lunga", {1, 1, 1, 1}, {1, 1, 1}, 1, {0, 0, 0}, {0, 0, 0, 1}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        cRelazione r;
        for (int v : c.lista) r.Disegni.Add(v);
        EXPECT_EQ(SpunteTraiettorie(r), c.spunteMostrate);
        ApplicaSelezione(r, c.modo, c.spunte);
        EXPECT_EQ(std::vector<int>(r.Disegni.begin(), r.Disegni.end()), c.dopo);
        // The chosen mode is stored with the selection.
        EXPECT_EQ(r.SelezioneTraiettorie, c.modo);
    }
    RisCM = std::move(salvati);
}

// Bold and italic together read "Grassetto corsivo"; underline and strike-out come as separate
// parts before the size.
TEST(LogicaRelazione, DescrizioneDeiFont)
{
    struct Caso {
        int stile, punti;
        const char* atteso;
    } const casi[] = {
        {0, 10, "Tahoma - Normale - 10"},
        {fsBold, 10, "Tahoma - Grassetto - 10"},
        {fsItalic, 9, "Tahoma - Corsivo - 9"},
        {fsBold | fsItalic | fsUnderline | fsStrikeOut, 8, "Tahoma - Grassetto corsivo - Sottolineato - Barrato - 8"},
    };
    for (const Caso& c : casi) {
        TFont f;
        f.Name = "Tahoma";
        f.Style = c.stile;
        f.SetSize(c.punti);
        EXPECT_EQ(CarFont(f), c.atteso);
    }
    cOpzFormato o;
    o.InitPredefinito();
    EXPECT_EQ(DescrizioneStile(o.Stili[sfTitolo01]), "Tahoma - Grassetto - 10");
    EXPECT_EQ(DescrizioneStile(o.Stili[sfCorpoTesto]), "Tahoma - Normale - 8");
}

// The ".doc" name is turned into "prova.rtf" inside "_relazione" under the folder passed in, and
// the message quotes that full path.
TEST(LogicaRelazione, GeneraScriveNellaCartellaDelProgetto)
{
    vsrel::ProgettoRelazione progetto;
    vsrel::CartellaTemporanea tmp;
    opzrel.NomeFile = "prova.doc";
    const EsitoRelazione e = GeneraRelazione(tmp.percorso);
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(e.percorso, tmp / "_relazione/prova.rtf");
    EXPECT_EQ(e.messaggio, "Relazione generata nel file " + e.percorso);
    EXPECT_TRUE(std::filesystem::exists(e.percorso));

    // A folder in the way of the file: no report, the reason told.
    std::filesystem::create_directories(tmp / "_relazione/blocco.rtf");
    opzrel.NomeFile = "blocco";
    const EsitoRelazione f = GeneraRelazione(tmp.percorso);
    EXPECT_FALSE(f.ok);
    EXPECT_FALSE(f.messaggio.empty());

    // A project never saved has no folder: nothing is written anywhere.
    const EsitoRelazione g = GeneraRelazione("");
    EXPECT_FALSE(g.ok);
    EXPECT_EQ(g.percorso, "");
    EXPECT_EQ(g.messaggio, "Salvare il progetto prima di generare la relazione.");
}

} // namespace
