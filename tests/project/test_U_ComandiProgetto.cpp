/*
 * Tests of the project commands (new, open, recent files, save, save as and the conversion of an
 * old project) driven through ComandiProgetto. A recording main window stands in for the
 * interface, and scripted answers are given to the message boxes and the file chooser. Each test
 * saves real projects into a temporary folder through Salvato, then runs commands and checks the
 * globals (Gen, StatFile, status), the recent list lfile, the window's calls and title, and the
 * files left on disk.
 */
#include "project/U_ComandiProgetto.h"

#include "ProgettoFile.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Progresso.h"
#include "platform/U_SceltaFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace vsprog;

namespace {

// The main window, recording what the commands ask of it.
struct FinestraProva : FinestraProgetto {
    void CloseAllWindows() override { chiamate.push_back("chiudi"); }
    void InitWindow() override { chiamate.push_back("init"); }
    void SetTitolo(const std::string& t) override { titolo = t; }
    // Keeps the name it was handed in ultimo and returns esitoNuovo, so each test picks the
    // outcome of the new-project dialog.
    int MostraNuovo(const std::string& u) override
    {
        ultimo = u;
        chiamate.push_back("nuovo");
        return esitoNuovo;
    }
    // Returns sceltaRecente as the picked index: RecentFilesCommand sets -1 for a cancelled pick
    // and 5, past a list of two, for a pick that must be refused.
    int ScegliRecente(const std::vector<std::string>&) override { return sceltaRecente; }
    void MostraInputGrafico(int tipo) override { chiamate.push_back("input " + std::to_string(tipo)); }
    void MostraGrafica2D() override { chiamate.push_back("grafica2D"); }
    void MostraGrafica3D() override { chiamate.push_back("grafica3D"); }
    void MostraRiepilogo() override { chiamate.push_back("riepilogo"); }
    void RisultatiBarriere() override { chiamate.push_back("barriere"); }
    void MostraErrori() override { chiamate.push_back("errori"); }
    void ChiudiProgramma() override { chiamate.push_back("fine"); }
    ProgressMeter* Meter() override { return &meter; }

    // True if c was recorded at any point, not only as the last call; NewProjectDialogResults
    // checks chiamate.back() when order matters.
    bool Chiamata(const std::string& c) const { return std::find(chiamate.begin(), chiamate.end(), c) != chiamate.end(); }

    std::vector<std::string> chiamate;
    std::string titolo;
    std::string ultimo;
    // Defaults to creating a new project, which is the dialog outcome NewProject relies on.
    int esitoNuovo = NUOVO_CREA;
    int sceltaRecente = -1;
    RecordingMeter meter;
};

const std::string kTitolo = "Vorna Systems * VornaSlip 18.0";

class ComandiTest : public ProgettoFileTest {
protected:
    // A saved project <nome>.vsl in the temporary folder, with or without results.
    std::string Salvato(const std::string& nome, bool analisi)
    {
        // Starts from the start values so that the saved project holds only what CreaProgetto2D
        // and the name put there; with analisi it also holds results.
        AzzeraTutto();
        CreaProgetto2D(analisi);
        Gen.Progetto = nome;
        // The returned marker lies in t, and the project's folder is t/<nome>, as the other tests
        // read t/<nome>/dati.dat.
        const std::string marker = Nomina(t, nome);
        EXPECT_EQ(SaveData(0), 1);
        return marker;
    }
    // Opens the marker through the recent-projects list.
    int Apri(const std::string& marker)
    {
        comandi.nome_file = marker;
        // LetturaFile reads the project named by nome_file; the tests take 1 as success and 0 as
        // refusal or failure.
        return comandi.LetturaFile();
    }

    CartellaTemporanea t;
    FinestraProva finestra;
    // Members are built in declaration order, so finestra exists before comandi is built with a
    // reference to it; swapping the two lines would hand over an unbuilt window.
    ComandiProgetto comandi{finestra};
};

TEST_F(ComandiTest, NewProject)
{
    const std::string marker = Salvato("Pendio", false);
    comandi.nome_file = marker;
    comandi.lfile = std::vector<std::string>{marker};
    Norma.Tipo = 0;
    {
        // Answering No to the question leaves everything: no window call, and the current name
        // stays.
        ScriptedMessageBoxes box({VS_IDNO});
        comandi.Nuovo1Click();
        EXPECT_TRUE(finestra.chiamate.empty());
        EXPECT_EQ(comandi.nome_file, marker);
    }
    // Yes: the named project is written first, even unchanged.
    Gen.Ditta = "Scritta prima del nuovo";
    ScriptedMessageBoxes box({VS_IDYES});
    comandi.Nuovo1Click();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Avviare un nuovo lavoro?");
    EXPECT_EQ(box.shown[0].flags, VS_MB_YESNO);
    // An unnamed project shows empty brackets in the title.
    EXPECT_EQ(finestra.titolo, kTitolo + " 64-bit  - []");
    EXPECT_EQ(finestra.ultimo, marker);
    EXPECT_TRUE(finestra.Chiamata("input 0"));
    EXPECT_TRUE(comandi.nome_file.empty());
    EXPECT_FALSE(StatFile.Impostato()) << "an unnamed project has no folder";
    EXPECT_EQ(Norma.Tipo, 0) << "the standard of the previous project stays";
    EXPECT_EQ(Profilo.NPoint(), 0);
    // The new project starts with eight materials, whatever the saved one had.
    EXPECT_EQ(Mat.size(), 8u);
    EXPECT_EQ(status.Modificato, 0);

    // Reopens the old marker to prove Yes wrote the change before the project was replaced.
    AzzeraTutto();
    StatFile.SetCartella(marker);
    int vecchio = 0;
    ASSERT_EQ(ReadData(marker, vecchio), 1);
    EXPECT_EQ(Gen.Ditta, "Scritta prima del nuovo");
}

TEST_F(ComandiTest, NewProjectDialogResults)
{
    const std::string marker = Salvato("Ultimo", false);
    // esito is the dialog outcome, conElenco says whether a recent list exists, atteso is the last
    // window call expected, nome is the expected nome_file (null meaning the saved marker).
    struct {
        int esito;
        bool conElenco;
        const char* atteso;
        const char* nome;
    } casi[] = {
        {NUOVO_ANNULLA, true, "fine", ""},
        {NUOVO_ULTIMO, false, "fine", ""},
        {NUOVO_ULTIMO, true, "errori", nullptr},
        {NUOVO_ULTIMO, true, "input -1", nullptr},
        {3, true, "nuovo", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.esito);
        // Only the case expecting the errors window saves with results: opening an analysed
        // project ends by showing errors, an unanalysed one ends with "input -1".
        const bool analisi = std::string(c.atteso) == "errori";
        Salvato("Ultimo", analisi);
        AzzeraTutto();
        finestra.chiamate.clear();
        finestra.esitoNuovo = c.esito;
        // Resetting leaves no list at all, which differs from an empty one; with NUOVO_ULTIMO and
        // no list the program ends ("fine").
        comandi.lfile.reset();
        if (c.conElenco) comandi.lfile = std::vector<std::string>{marker};
        ScriptedMessageBoxes box;
        comandi.NuovoFile(0);
        EXPECT_TRUE(box.shown.empty()) << "no question on the way";
        EXPECT_EQ(finestra.chiamate.back(), c.atteso);
        EXPECT_EQ(comandi.nome_file, c.nome ? c.nome : marker);
    }
}

TEST_F(ComandiTest, OpenShowsTheWindowsOfTheProject)
{
    const std::string analizzato = Salvato("Analizzato", true);
    const std::string semplice = Salvato("Semplice", false);
    AzzeraTutto();
    {
        ScriptedFileChooser scelta({analizzato});
        ASSERT_EQ(comandi.Apri1Click(), 1);
        // One chooser request, for reading, with the project filter and an existing file required.
        ASSERT_EQ(scelta.richieste.size(), 1u);
        EXPECT_FALSE(scelta.richieste[0].salva);
        EXPECT_EQ(scelta.richieste[0].opz.filtro, "Dati Vorna Slip|*.vsl|Tutti i files|*.*");
        EXPECT_TRUE(scelta.richieste[0].opz.deveEsistere);
    }
    EXPECT_EQ(finestra.titolo, kTitolo + " 64-bit  - [" + analizzato + "]");
    EXPECT_EQ(comandi.lfile, std::vector<std::string>{analizzato});
    // An analysed project brings up the graphics, the summary, the barrier results and the errors.
    for (const char* w : {"grafica2D", "riepilogo", "barriere", "errori"}) EXPECT_TRUE(finestra.Chiamata(w)) << w;
    EXPECT_EQ(Gen.Progetto, "Analizzato");

    // A modified project: Cancel keeps it, No opens the other one.
    status.Modificato = 1;
    {
        ScriptedMessageBoxes box({VS_IDCANCEL});
        ScriptedFileChooser scelta({semplice});
        EXPECT_EQ(comandi.Apri1Click(), 0);
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, "Vuoi salvare i dati su file?");
        EXPECT_EQ(box.shown[0].caption, "Apertura file");
        // Cancel stops before the chooser opens.
        EXPECT_TRUE(scelta.richieste.empty());
    }
    finestra.chiamate.clear();
    {
        ScriptedMessageBoxes box({VS_IDNO});
        ScriptedFileChooser scelta({semplice});
        ASSERT_EQ(comandi.Apri1Click(), 1);
    }
    EXPECT_EQ(Gen.Progetto, "Semplice");
    // The project without results opens on the input window and shows no summary.
    EXPECT_TRUE(finestra.Chiamata("input -1"));
    EXPECT_FALSE(finestra.Chiamata("riepilogo"));
    // A cancelled choice changes nothing.
    ScriptedFileChooser annulla;
    EXPECT_EQ(comandi.Apri1Click(), 0);
    EXPECT_EQ(comandi.nome_file, semplice);
}

TEST_F(ComandiTest, FailedOpenKeepsThePreviousProjectNamed)
{
    const std::string aperto = Salvato("Aperto", true);
    ASSERT_EQ(Apri(aperto), 1);
    Gen.Ditta = "Modifica non salvata";
    // Recorded so the failed opens can be shown to leave the folder and the unsaved change in
    // place.
    const std::string cartella = StatFile.Cartella;

    // A marker that cannot be read, and a marker whose data file is damaged.
    ScriviFile(t / "Corto.vsl", {1, 2});
    fs::create_directories(t / "Rotto");
    ScriviFile(t / "Rotto.vsl", {4, 0, 0, 0});
    Bytes buono = LeggiFile(t / "Aperto/dati.dat");
    // Half of a good data file serves as a damaged one under Rotto.
    buono.resize(buono.size() / 2);
    ScriviFile(t / "Rotto/dati.dat", buono);
    // Manca.vsl is never written, so it does not exist.
    for (const std::string& marker : {t / "Corto.vsl", t / "Rotto.vsl", t / "Manca.vsl"}) {
        SCOPED_TRACE(marker);
        ScriptedMessageBoxes box;
        ScriptedFileChooser scelta({marker});
        EXPECT_EQ(comandi.Apri1Click(), 0);
        // Each failure is reported with exactly one message.
        EXPECT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(comandi.nome_file, aperto);
        EXPECT_EQ(StatFile.Cartella, cartella);
        EXPECT_EQ(Gen.Ditta, "Modifica non salvata");
        EXPECT_EQ(comandi.lfile, std::vector<std::string>{aperto});
    }
    // The next save writes the open project's own file, not the damaged one.
    ASSERT_EQ(comandi.Salva1Click(), 1);
    // The damaged project's data file is untouched by the save.
    EXPECT_EQ(LeggiFile(t / "Rotto/dati.dat"), buono);
    AzzeraTutto();
    ASSERT_EQ(Apri(aperto), 1);
    EXPECT_EQ(Gen.Ditta, "Modifica non salvata");
}

TEST_F(ComandiTest, RecentList)
{
    const std::string a = Salvato("Alfa", false);
    ASSERT_EQ(Apri(a), 1);
    ASSERT_EQ(Apri(a), 1);
    EXPECT_EQ(comandi.lfile, std::vector<std::string>{a});
    // The same project spelled otherwise: one entry, spelled the new way.
    comandi.nome_file = t / "ALFA.vsl";
    comandi.AggiornaElencoFile();
    EXPECT_EQ(comandi.lfile, std::vector<std::string>{t / "ALFA.vsl"});
    // Case is folded for accented letters too: U+00C0 and U+00E0 match.
    EXPECT_TRUE(StessoPercorsoSenzaMaiuscole("/P/Citt\u00c0.vsl", "/p/citt\u00e0.VSL"));
    // U+00D7 and U+00F7 are signs, not an upper and lower letter, so they stay different.
    EXPECT_FALSE(StessoPercorsoSenzaMaiuscole("/P/\u00d7.vsl", "/P/\u00f7.vsl"));

    // A list file of 20 lines is cut to 16 at the first update; then the newest 16 stay.
    comandi.lfile = std::vector<std::string>();
    for (int i = 0; i < 20; ++i) comandi.lfile->push_back("/l/P" + std::to_string(i) + ".vsl");
    ASSERT_EQ(Apri(a), 1);
    // Trace: a goes in front, then the 20 old entries are cut to fit 16, so the list holds a and
    // P0 to P14, ending with P14.
    ASSERT_EQ(comandi.lfile->size(), 16u);
    EXPECT_EQ(comandi.lfile->front(), a);
    EXPECT_EQ(comandi.lfile->back(), "/l/P14.vsl");
    // Seventeen new names each go in front and push the oldest out: Q16 ends first, Q1 last, and
    // Q0 and every older entry are gone.
    for (int i = 0; i < 17; ++i) {
        comandi.nome_file = "/n/Q" + std::to_string(i) + ".vsl";
        comandi.AggiornaElencoFile();
    }
    EXPECT_EQ(comandi.lfile->size(), 16u);
    EXPECT_EQ(comandi.lfile->front(), "/n/Q16.vsl");
    EXPECT_EQ(comandi.lfile->back(), "/n/Q1.vsl");
    EXPECT_EQ(comandi.GetLastFileName(), "/n/Q16.vsl");
    comandi.lfile.reset();
    // With no list there is no last file name.
    EXPECT_EQ(comandi.GetLastFileName(), "");
}

TEST_F(ComandiTest, RecentFilesCommand)
{
    const std::string a = Salvato("Alfa", false);
    const std::string b = Salvato("Beta", false);
    AzzeraTutto();
    EXPECT_EQ(comandi.Filerecenti1Click(), 0) << "no list";
    comandi.lfile = std::vector<std::string>{b, a};
    finestra.sceltaRecente = -1;
    EXPECT_EQ(comandi.Filerecenti1Click(), 0);
    finestra.sceltaRecente = 5;
    EXPECT_EQ(comandi.Filerecenti1Click(), 0);
    finestra.sceltaRecente = 1;
    // Index 1 picks a; the opened project moves to the front, so the order becomes a, b.
    ASSERT_EQ(comandi.Filerecenti1Click(), 1);
    EXPECT_EQ(Gen.Progetto, "Alfa");
    EXPECT_EQ(comandi.lfile, (std::vector<std::string>{a, b}));
    // A modified project is not dropped without asking.
    status.Modificato = 1;
    finestra.sceltaRecente = 1;
    ScriptedMessageBoxes box({VS_IDCANCEL});
    EXPECT_EQ(comandi.Filerecenti1Click(), 0);
    EXPECT_EQ(Gen.Progetto, "Alfa");
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "Vuoi salvare i dati su file?");
}

TEST_F(ComandiTest, SaveAs)
{
    const std::string a = Salvato("Alfa", true);
    ASSERT_EQ(Apri(a), 1);
    // Working files in the report subfolder and in the project folder, used to see which folders
    // they are copied into.
    ScriviFile(StatFile.NSottoDirectory(4) + "relazione.rtf", {'r'});
    ScriviFile(StatFile.GetFileName("note.txt"), {'n'});

    // Onto an existing folder, answering No: nothing changes.
    fs::create_directories(t / "Esiste/_relazione");
    ScriviFile(t / "Esiste/_relazione/sua.rtf", {'s'});
    {
        ScriptedMessageBoxes box({VS_IDNO});
        ScriptedFileChooser scelta({t / "Esiste.vsl"});
        EXPECT_EQ(comandi.SalvaconNome1Click(), 0);
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, "La cartella selezionata gi\u00e0 esiste. Sovrascrivere i lavori contenuti ?");
        ASSERT_EQ(scelta.richieste.size(), 1u);
        // The chooser proposes the current marker and asks before overwriting.
        EXPECT_EQ(scelta.richieste[0].opz.nome, a);
        EXPECT_TRUE(scelta.richieste[0].opz.chiediSovrascrittura);
    }
    EXPECT_EQ(comandi.nome_file, a);
    EXPECT_EQ(StatFile.Cartella, t / "Alfa");
    // After No, the other project's own file is still there.
    EXPECT_TRUE(fs::exists(t / "Esiste/_relazione/sua.rtf"));

    // Into a new folder: the previous folder's files come along, the data file is rewritten.
    Gen.Ditta = "Nuova ditta";
    {
        ScriptedMessageBoxes box;
        ScriptedFileChooser scelta({t / "Copia.vsl"});
        ASSERT_EQ(comandi.SalvaconNome1Click(), 1);
        EXPECT_TRUE(box.shown.empty());
    }
    EXPECT_EQ(comandi.nome_file, t / "Copia.vsl");
    EXPECT_EQ(StatFile.Cartella, t / "Copia");
    EXPECT_EQ(finestra.titolo, kTitolo + " - [" + t / "Copia.vsl" + "]");
    EXPECT_EQ(comandi.lfile->front(), t / "Copia.vsl");
    EXPECT_TRUE(fs::exists(t / "Copia/_relazione/relazione.rtf"));
    EXPECT_TRUE(fs::exists(t / "Copia/note.txt"));
    for (const char* d : {"_undofile", "_modelli", "_analysis", "_dynamics", "_relazione", "_immagini", "_steeld", "_backup"})
        EXPECT_TRUE(fs::is_directory(t / (std::string("Copia/") + d))) << d;
    // The marker's length is the new folder path's length plus eight bytes.
    EXPECT_EQ(LeggiFile(t / "Copia.vsl").size(), 4u + (t / "Copia").size() + 4u);
    // The data file differs from the original because Gen.Ditta was changed before saving.
    EXPECT_NE(LeggiFile(t / "Copia/dati.dat"), LeggiFile(t / "Alfa/dati.dat"));

    // Onto its own folder, answering Yes: the working files stay.
    {
        ScriptedMessageBoxes box({VS_IDYES});
        ScriptedFileChooser scelta({t / "Copia.vsl"});
        ASSERT_EQ(comandi.SalvaconNome1Click(), 1);
    }
    // Saving onto its own folder keeps the working files already in it.
    EXPECT_TRUE(fs::exists(t / "Copia/_relazione/relazione.rtf"));

    // Onto another project's folder, answering Yes: its working files go.
    {
        ScriptedMessageBoxes box({VS_IDYES});
        ScriptedFileChooser scelta({t / "Esiste.vsl"});
        ASSERT_EQ(comandi.SalvaconNome1Click(), 1);
    }
    EXPECT_FALSE(fs::exists(t / "Esiste/_relazione/sua.rtf"));
    // Its old report is gone, and the copied one from the open project is there.
    EXPECT_TRUE(fs::exists(t / "Esiste/_relazione/relazione.rtf"));

    // A folder that cannot be created.
    ScriviFile(t / "file", {'x'});
    {
        ScriptedMessageBoxes box;
        ScriptedFileChooser scelta({t / "file/Dentro.vsl"});
        EXPECT_EQ(comandi.SalvaconNome1Click(), 0);
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, "Non riesco a creare la cartella " + t / "file/Dentro");
    }
    // After the failure, name and folder stay those of the last good save, Esiste.
    EXPECT_EQ(comandi.nome_file, t / "Esiste.vsl");
    EXPECT_EQ(StatFile.Cartella, t / "Esiste");
}

TEST_F(ComandiTest, SavingAnUnnamedProjectAsksForAName)
{
    // Nothing names this project, so saving has to ask for a name.
    CreaProgetto2D(false);
    status.Modificato = 1;
    {
        ScriptedFileChooser scelta;  // cancelled
        EXPECT_EQ(comandi.Salva1Click(), 0);
        ASSERT_EQ(scelta.richieste.size(), 1u);
        EXPECT_TRUE(scelta.richieste[0].salva);
        // The chooser opens for saving and proposes "file1.vsl"; cancelling it leaves the project
        // marked modified.
        EXPECT_EQ(scelta.richieste[0].opz.nome, "file1.vsl");
        EXPECT_EQ(status.Modificato, 1);
    }
    ScriptedFileChooser scelta({t / "Nuovo.vsl"});
    ASSERT_EQ(comandi.Salva1Click(), 1);
    EXPECT_EQ(status.Modificato, 0);
    EXPECT_TRUE(fs::exists(t / "Nuovo/dati.dat"));
    EXPECT_EQ(comandi.nome_file, t / "Nuovo.vsl");
}

TEST_F(ComandiTest, AnOldSingleFileProjectIsConverted)
{
    // An old project: the data file itself is the chosen file.
    const std::string p = Salvato("Vecchio", false);
    const Bytes dati = LeggiFile(t / "Vecchio/dati.dat");
    // Leaves only the bytes of a data file under the chosen name, with no folder, which is what an
    // old project looks like.
    fs::remove_all(t / "Vecchio");
    fs::remove(p);
    ScriviFile(t / "P.vsl", dati);
    AzzeraTutto();
    ScriptedMessageBoxes box;
    ASSERT_EQ(Apri(t / "P.vsl"), 1);
    EXPECT_TRUE(box.shown.empty());
    // It opens without a question into a new marker and folder named with "_18", and the old file
    // stays as it was.
    EXPECT_EQ(comandi.nome_file, t / "P_18.vsl");
    EXPECT_EQ(StatFile.Cartella, t / "P_18");
    EXPECT_EQ(LeggiFile(t / "P.vsl"), dati) << "the old file is left as it was";
    EXPECT_TRUE(fs::exists(t / "P_18.vsl"));
    EXPECT_TRUE(fs::exists(t / "P_18/dati.dat"));
    EXPECT_TRUE(fs::is_directory(t / "P_18/_backup"));
    EXPECT_EQ(comandi.lfile->front(), t / "P_18.vsl");
    EXPECT_EQ(finestra.titolo, kTitolo + " 64-bit  - [" + t / "P_18.vsl" + "]");
    EXPECT_EQ(Gen.Progetto, "Vecchio");
}

} // namespace
