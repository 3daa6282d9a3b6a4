// The main window as a frame: start-up, menus by analysis type, enabling, the change
// message and its order, the windows of other subsystems, the type change, the closing
// questions and the background colours.

#include "FinestraProva.h"

#include "app/U_frmAbout.h"
#include "app/U_frmColorForm.h"
#include "app/U_frmNuovo.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "platform/U_Notifica.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>

namespace {

using namespace vsapp;
using vsprog::Bytes;
using vsprog::LeggiFile;
using vsprog::ScriviFile;
using C = Comando;

// The title a new project shows: the brackets are empty, and once a project is opened they hold
// its path.
const std::string kTitoloNuovo = "Vorna Systems * VornaSlip 18.0 64-bit  - []";

// Encodes each value as four little-endian bytes, low byte first. For example, 0x0000FF becomes FF
// 00 00 00, so values can be written in the layout the settings file is read with.
Bytes Int32(std::initializer_list<int32_t> valori)
{
    Bytes b;
    for (int32_t v : valori)
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<unsigned char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF));
    return b;
}

// Processes events until the condition holds, for at most 5000 ms. It returns false on timeout, so
// an ASSERT_TRUE fails instead of hanging.
bool Attende(const std::function<bool()>& condizione) { return QTest::qWaitFor(condizione, 5000); }

// The members used below (Finestra, Clic, Bottone, Testi, modali, boxes, files, help, config, w)
// come from MainProva.
class FrmMain : public MainProva {};

TEST_F(FrmMain, AvvioLeggeImpostazioniPoiInformazioniENuovoLavoro)
{
    std::filesystem::create_directories(config);
    // Six integers: the first five must come back as the colour record and the sixth as the window
    // colour.
    ScriviFile(config + "/vornaslip18.ini", Int32({0x0000FF, 0x00FF00, 1, 3, 0, 0x123456}));
    // The recent list is newline-separated paths. Two entries here, and the first one is what the
    // new-work dialog must show.
    ScriviFile(config + "/vornaslip18.rfi", Bytes{'/', 'p', '/', 'a', '.', 'v', 's', 'l', '\n', '/', 'b', '\n'});
    std::string etichetta;
    // The scripted answers are taken in order: the first modal (the about box) closes with 1, and
    // the second reads the "last project" label from TfrmNuovo before returning 1.
    modali.script = {Chiudi(1), [&etichetta](QDialog& d) {
                         etichetta = FromQString(static_cast<TfrmNuovo&>(d).lbUltimo->text());
                         return 1;
                     }};
    TfrmMain& m = Finestra(true);
    EXPECT_EQ(m.impostazioni.colori, (TCOLOR_FORM{0x0000FF, 0x00FF00, 1, 3, 0}));
    EXPECT_EQ(m.impostazioni.coloreFinestra, 0x123456);
    ASSERT_TRUE(m.comandi.lfile);
    EXPECT_EQ(*m.comandi.lfile, (std::vector<std::string>{"/p/a.vsl", "/b"}));

    // The two start-up dialogs appear after Finestra(true) returns, so the test waits for them
    // instead of checking at once.
    ASSERT_TRUE(Attende([this] { return modali.mostrati.size() == 2; }));
    EXPECT_EQ(modali.mostrati, (std::vector<std::string>{"TfrmAbout", "TfrmNuovo"}));
    EXPECT_EQ(etichetta, "/p/a.vsl");
    EXPECT_EQ(FromQString(m.windowTitle()), kTitoloNuovo);
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

// Results 2 and 7 of the new-work dialog must close the window without showing any message box.
TEST_F(FrmMain, AvvioChiusoDalNuovoLavoroSenzaDomande)
{
    // "Annulla", and "Apri Ultimo Lavoro" without a recent list, end the program at once.
    for (int esito : {2, 7}) {
        modali.script = {Chiudi(1), Esito(esito)};
        TfrmMain& m = Finestra(true);
        // Waits until both scripted dialogs were used, then processes events so the close can take
        // effect before visibility is checked.
        ASSERT_TRUE(Attende([this] { return modali.script.empty(); })) << esito;
        QApplication::processEvents();
        EXPECT_FALSE(m.isVisible()) << esito;
        EXPECT_TRUE(boxes.shown.empty()) << esito;
        // Destroys the window so the next result starts from a fresh start-up.
        w.reset();
    }
}

TEST_F(FrmMain, MenuPerTipoDiAnalisiEAbilitazione)
{
    TfrmMain& m = Finestra();
    // The menu bar and the File menu as the user sees them.
    QStringList menu;
    for (QAction* a : m.menuBar()->actions()) menu << a->text();
    EXPECT_EQ(menu, QStringList({"&File", "&Dati", "&Geometria", "Modello", "Analisi", "Risultati", "Relazione",
                                 "Window", "Strumenti", "&Help"}));
    QStringList file;
    // Separators are recorded as "-" so the layout of the menu can be compared with a single list.
    for (QAction* a : m.MenuBarra(Menu::File)->actions()) file << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(file, QStringList({"Nuovo", "Apri", "File recenti >>", "-", "Salva", "Salva con nome ...", "-",
                                 "Opzioni lettura file", "-", "Esci"}));

    // A new 2D project.
    EXPECT_TRUE(m.Azione(C::Profilo1)->isVisible());
    // Commands for 3D points and results are hidden while the project is 2D.
    EXPECT_FALSE(m.Azione(C::Punti1)->isVisible());
    EXPECT_FALSE(m.Azione(C::Risultatielementi1)->isVisible());
    EXPECT_FALSE(m.Azione(C::Visualizzaerroritraiettorie1)->isVisible());
    // The whole Modello menu is disabled in 2D.
    EXPECT_FALSE(m.MenuBarra(Menu::Modello)->menuAction()->isEnabled());
    EXPECT_FALSE(m.Azione(C::Azzeraanalisi1)->isEnabled());
    EXPECT_FALSE(m.Bottone("btAzzeraAna")->isEnabled());
    EXPECT_FALSE(m.Bottone("btGrafica3D")->isEnabled());
    EXPECT_TRUE(m.Bottone("bt2D")->isChecked());
    EXPECT_EQ(FromQString(m.PanelNorm->text()), Norma.Nome());

    // Every change message recomputes the enabling.
    Des.AnalisiEseguita = 1;
    // Even a message with no flags must recompute enabling, which reveals the analysis just marked
    // as done.
    NotificaMain(0, 0);
    EXPECT_TRUE(m.Azione(C::Azzeraanalisi1)->isEnabled());
    EXPECT_TRUE(m.Bottone("btAzzeraAna")->isEnabled());
    EXPECT_TRUE(m.Azione(C::VisualizzaErrori1)->isEnabled());

    // A window nobody registered leaves its command disabled; once registered it opens.
    EXPECT_FALSE(m.Azione(C::Profilo1)->isEnabled());
    EXPECT_FALSE(m.Bottone("btPuntiPiano")->isEnabled());
    // Windows that no subsystem has registered keep their commands disabled. Registering fakes and
    // calling AggiornaComandi enables them.
    FinestreFinte finte;
    finte.Registra(IdFinestra::Profilo, "Profilo");
    m.AggiornaComandi();
    EXPECT_TRUE(m.Azione(C::Profilo1)->isEnabled());
    EXPECT_TRUE(m.Bottone("btPuntiPiano")->isEnabled());
}

TEST_F(FrmMain, FinestreAIstanzaUnicaChiuseAlCambioDiProgetto)
{
    TfrmMain& m = Finestra();
    FinestreFinte finte;
    finte.Registra(IdFinestra::ElencoMateriali, "Materiali");
    finte.Registra(IdFinestra::CarTratti, "Tratti");
    finte.Registra(IdFinestra::InputGrafico, "Input");
    m.AggiornaComandi();
    Clic(C::Elencomateriali1);
    // Clicking twice opens the materials list once. Together with the other two commands the fakes
    // are created three times, one per window, so Areemateriali1 is the command behind the
    // "Tratti" window.
    Clic(C::Elencomateriali1);
    Clic(C::Areemateriali1);
    Clic(C::Inputgrafico1);
    EXPECT_EQ(finte.create, 3);
    EXPECT_TRUE(m.Bottone("btInputGrafico")->isChecked());
    ASSERT_NE(m.Finestra(IdFinestra::ElencoMateriali), nullptr);

    // The materials list and the segment materials close with the document windows: they
    // would otherwise keep pointing into the project that the next one replaces.
    m.CloseAllWindows();
    EXPECT_EQ(m.Finestra(IdFinestra::ElencoMateriali), nullptr);
    EXPECT_EQ(m.Finestra(IdFinestra::CarTratti), nullptr);
    EXPECT_EQ(m.Finestra(IdFinestra::InputGrafico), nullptr);
    // Each single-instance window must be closed exactly once by CloseAllWindows.
    EXPECT_EQ(std::count(finte.diario.begin(), finte.diario.end(), "Materiali chiusa"), 1);
    EXPECT_EQ(std::count(finte.diario.begin(), finte.diario.end(), "Tratti chiusa"), 1);
    Clic(C::Elencomateriali1);
    // After the close, the same command creates a fresh window, which is the fourth creation.
    EXPECT_EQ(finte.create, 4);
}

TEST_F(FrmMain, MessaggioDiModificaNellOrdineMeshBit2Bit4Bit1Liste)
{
    // Each case gives the flags and param passed to NotificaMain, and the preset azzera_mesh and
    // rigenera_liste. It then gives the expected log of the fake windows and the final state of
    // the modified, analysis and mesh flags.
    struct Caso {
        const char* caso;
        int flags, param;
        bool azzeraMesh, rigenera;
        std::vector<std::string> diario;
        bool modificato, analisi, mesh;
    };
    // Flag bits: 1 refreshes Grafica, GL and Input; 2 marks the project modified; 4 closes
    // Risultati, discards the analysis and refreshes Grafica and GL. The second number in each log
    // entry follows param. With 5 the bit-4 refresh comes before the bit-1 refresh. With 31 the
    // order is the mesh drop, bit 4, bit 1, and last the regenerated lists.
    const Caso casi[] = {
        {"nessun bit, mesh e liste", 0, 0, true, true, {"GL RigeneraListe"}, false, true, false},
        {"nessun bit", 0, 0, false, false, {}, false, true, true},
        {"ridisegna", 1, 0, false, false, {"Grafica Aggiorna 1,0", "GL Aggiorna 1,0", "Input Aggiorna 1,0"}, false, true, true},
        {"modificato", 2, 0, false, false, {}, true, true, true},
        {"analisi scartata", 4, 1, false, false,
         {"Risultati chiusa", "Grafica Aggiorna 1,1", "GL Aggiorna 1,1"}, false, false, true},
        {"4 e 1", 5, 1, false, false,
         {"Risultati chiusa", "Grafica Aggiorna 1,1", "GL Aggiorna 1,1", "Grafica Aggiorna 1,1", "GL Aggiorna 1,1",
          "Input Aggiorna 1,1"},
         false, false, true},
        {"modello cambiato", 31, 0, true, true,
         {"Risultati chiusa", "Grafica Aggiorna 1,0", "GL Aggiorna 1,0", "Grafica Aggiorna 1,0", "GL Aggiorna 1,0",
          "Input Aggiorna 1,0", "GL RigeneraListe"},
         true, false, false},
    };
    for (const Caso& k : casi) {
        vsprog::AzzeraTutto();
        TfrmMain& m = Finestra();
        FinestreFinte finte;
        finte.Registra(IdFinestra::Grafica, "Grafica");
        finte.Registra(IdFinestra::GraficaGL, "GL");
        finte.Registra(IdFinestra::InputGrafico, "Input");
        finte.Registra(IdFinestra::Risultati, "Risultati");
        // The type is set to 3D before the four windows are shown, and each one must open, so
        // every fake can write to the log.
        Des.TipoAnalisi = 1;
        for (IdFinestra id : {IdFinestra::InputGrafico, IdFinestra::Grafica, IdFinestra::GraficaGL, IdFinestra::Risultati})
            ASSERT_NE(m.MostraFinestra(id), nullptr);
        // Clears the entries written while the windows opened, so only the notification is
        // compared.
        finte.diario.clear();
        Des.AnalisiEseguita = 1;
        Des.MeshGenerata = 1;
        status.Modificato = 0;
        // azzera_mesh and rigenera_liste are inputs that the notification uses. Whatever the case,
        // azzera_mesh must be 0 afterwards.
        azzera_mesh = k.azzeraMesh ? 1 : 0;
        m.rigenera_liste = k.rigenera ? 1 : 0;
        // What the windows see when they are refreshed: the mesh already dropped, the
        // project already marked, the analysis already discarded.
        NotificaMain(k.flags, k.param);
        EXPECT_EQ(finte.diario, k.diario) << k.caso;
        EXPECT_EQ(status.Modificato != 0, k.modificato) << k.caso;
        EXPECT_EQ(Des.AnalisiEseguita != 0, k.analisi) << k.caso;
        EXPECT_EQ(Des.MeshGenerata != 0, k.mesh) << k.caso;
        EXPECT_EQ(azzera_mesh, 0) << k.caso;
        // noquery is set before destroying the window, as in DomandeAllaChiusura, so the next
        // iteration starts from a new window.
        w->noquery = 1;
        w.reset();
    }
}

TEST_F(FrmMain, CambioDiTipoDaiBottoni)
{
    double scala = 0.0;
    // Records the scale passed to the page-layout callback. Switching to 3D must pass 500, and the
    // callback is cleared with an empty function at the end.
    RegistraScalaImpaginatore([&scala](double s) { scala = s; });
    TfrmMain& m = Finestra();

    // An empty 2D project becomes 3D without a question.
    Bottone("bt3D");
    // An empty project loses nothing, so no question is asked.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Des.TipoAnalisi, 1);
    EXPECT_EQ(scala, 500.0);
    EXPECT_TRUE(m.MenuBarra(Menu::Modello)->menuAction()->isEnabled());
    EXPECT_FALSE(m.Azione(C::Profilo1)->isVisible());
    EXPECT_TRUE(m.Azione(C::Punti1)->isVisible());
    // The 3D graphics button is enabled exactly when a GL window is registered.
    EXPECT_TRUE(m.Bottone("btGrafica3D")->isEnabled() == FinestraRegistrata(IdFinestra::GraficaGL));

    // Back to 2D with terrain data: No keeps everything, the 3D button stays down.
    Profilo3D.Punti.Add(cPoint3D(1, 2, 3));
    // A scripted No answers the data-loss question: the type stays 3D, the point is kept, and the
    // 3D button stays checked.
    boxes.script = {VS_IDNO};
    Bottone("bt2D");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "Cambiando tipo di analisi tutti i dati inseriti saranno cancellati.\nVuoi continuare?");
    EXPECT_EQ(Des.TipoAnalisi, 1);
    EXPECT_EQ(Profilo3D.Punti.count, 1);
    EXPECT_TRUE(m.Bottone("bt3D")->isChecked());

    // Yes: an empty 2D project.
    boxes.script = {VS_IDYES};
    Bottone("bt2D");
    EXPECT_EQ(Des.TipoAnalisi, 0);
    EXPECT_EQ(Profilo3D.Punti.count, 0);
    EXPECT_TRUE(m.Azione(C::Profilo1)->isVisible());
    EXPECT_FALSE(m.MenuBarra(Menu::Modello)->menuAction()->isEnabled());

    // The same type again: nothing asked, nothing reset.
    Profilo3D.Punti.Add(cPoint3D(1, 2, 3));
    // Counts the questions asked so far, to show that pressing the current type's button asks
    // nothing more.
    const size_t domande = boxes.shown.size();
    Bottone("bt2D");
    EXPECT_EQ(boxes.shown.size(), domande);
    EXPECT_EQ(Profilo3D.Punti.count, 1);
    RegistraScalaImpaginatore({});
}

// The radio group in the problem-type dialog writes the type while the dialog is open (it reads 1
// there). Cancelling with 2 must put 0 back and check the 2D button again.
TEST_F(FrmMain, TipoProblemaAnnullatoRimetteIlTipo)
{
    Finestra();
    modali.script = {[](QDialog& d) {
        auto* r = d.findChild<TRadioG*>();
        r->SetItemIndex(1);
        EXPECT_EQ(Des.TipoAnalisi, 1);
        d.done(2);
        return d.result();
    }};
    Clic(C::Tipoproblema1);
    EXPECT_EQ(Des.TipoAnalisi, 0);
    EXPECT_TRUE(w->Bottone("bt2D")->isChecked());
}

TEST_F(FrmMain, DomandeAllaChiusura)
{
    struct Caso {
        const char* caso;
        bool modificato, nominato;
        // risposte are the message-box answers in order, salvaCome are the save-as paths (an empty
        // string cancels), and domande are the message texts expected.
        std::deque<int> risposte;
        std::deque<std::string> salvaCome;
        std::vector<std::string> domande;
        bool chiusa, salvato;
    };
    const std::string salva = "Vuoi salvare i dati su file?";
    const std::string esci = "Uscire dal programma?";
    // A modified project asks whether to save: Cancel keeps the window open, No closes without
    // writing, and Yes writes dati.dat. An unmodified project asks only whether to exit.
    const Caso casi[] = {
        {"modificato, annulla", true, true, {VS_IDCANCEL}, {}, {salva}, false, false},
        {"modificato, no", true, true, {VS_IDNO}, {}, {salva}, true, false},
        {"modificato, si", true, true, {VS_IDYES}, {}, {salva}, true, true},
        // A save as that the user cancels keeps the program open, so nothing is lost.
        {"senza nome, salva con nome annullato", true, false, {VS_IDYES}, {""}, {salva}, false, false},
        {"non modificato, no", false, true, {VS_IDNO}, {}, {esci}, false, false},
        {"non modificato, si", false, true, {VS_IDYES}, {}, {esci}, true, false},
    };
    for (const Caso& k : casi) {
        vsprog::AzzeraTutto();
        vsprog::CartellaTemporanea cartella;
        TfrmMain& m = Finestra();
        std::string dati;
        if (k.nominato) {
            // Naming the project in a temporary folder sets StatFile.Cartella, which is where the
            // saved data file is looked for.
            m.comandi.nome_file = vsprog::Nomina(cartella, "Prova");
            dati = StatFile.Cartella + "/dati.dat";
        }
        status.Modificato = k.modificato ? 1 : 0;
        boxes.shown.clear();
        boxes.script = k.risposte;
        files.script = k.salvaCome;
        // close() goes through the closing questions, and processEvents lets a close that was
        // accepted hide the window.
        m.close();
        QApplication::processEvents();
        EXPECT_EQ(Testi(), k.domande) << k.caso;
        EXPECT_EQ(!m.isVisible(), k.chiusa) << k.caso;
        if (k.nominato) {
            EXPECT_EQ(std::filesystem::exists(dati), k.salvato) << k.caso;
        }
        w->noquery = 1;
        w.reset();
    }
}

TEST_F(FrmMain, ColoriDelloSfondoAnnullatiOAccettati)
{
    TfrmMain& m = Finestra();
    const TCOLOR_FORM prima = m.impostazioni.colori;
    const QString barra = m.ToolBarMenu->styleSheet();
    // Sets every field of the colour dialog. Accepted, they give {0x0000FF, 0xFF0000, 1, 4, 1}:
    // start and end colour, direction, 4 bands, and the bar option that the click turns on.
    auto cambia = [](QDialog& d) {
        auto& c = static_cast<TfrmColorForm&>(d);
        c.ColorBox1->SetSelected(0x0000FF);
        c.ColorBox1Change();
        c.ColorBox2->SetSelected(0xFF0000);
        c.ColorBox2Change();
        c.RadioG1->SetItemIndex(1);
        c.VSEdit1->setText("4");
        c.VSCheck1->click();
    };
    // Cancelled with 2: the colours and the toolbar style must stay as they were, and no settings
    // file may be written.
    modali.script = {[&](QDialog& d) {
        cambia(d);
        d.done(2);
        return d.result();
    }};
    // Shift + left click on the background.
    QTest::mouseClick(m.Area->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 50));
    // Only a Shift + left click on the background opens the colour dialog.
    ASSERT_EQ(modali.mostrati.size(), 1u);
    EXPECT_EQ(m.impostazioni.colori, prima);
    EXPECT_EQ(m.ToolBarMenu->styleSheet(), barra);
    EXPECT_FALSE(std::filesystem::exists(config + "/vornaslip18.ini"));

    // A click without Shift opens nothing.
    QTest::mouseClick(m.Area->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(modali.mostrati.size(), 1u);

    modali.script = {[&](QDialog& d) {
        cambia(d);
        d.done(1);
        return d.result();
    }};
    // Accepted with 1: the colours change, the toolbar style changes, and the settings file is
    // written.
    QTest::mouseClick(m.Area->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 50));
    const TCOLOR_FORM attesi{0x0000FF, 0xFF0000, 1, 4, 1};
    EXPECT_EQ(m.impostazioni.colori, attesi);
    EXPECT_NE(m.ToolBarMenu->styleSheet(), barra);
    // Kept for the next start, in the configuration folder.
    Impostazioni letto;
    std::optional<std::vector<std::string>> recenti;
    // Reads the settings back from the configuration folder, to prove the new colours persist for
    // the next start.
    ASSERT_TRUE(FileImpostazioni({config, corrente}).Leggi(letto, recenti));
    EXPECT_EQ(letto.colori, attesi);
}

TEST_F(FrmMain, InformazioniEGuida)
{
    Finestra();
    modali.script = {Chiudi(1)};
    Clic(C::Informazioni1);
    EXPECT_EQ(modali.mostrati, std::vector<std::string>{"TfrmAbout"});
    Clic(C::Indice1);
    Clic(C::Richiamiteorici1);
    Clic(C::Messaggidierrore1);
    // The three help commands open topics 1, 2 and 3 in click order.
    EXPECT_EQ(help.topics, (std::vector<int>{1, 2, 3}));
    // No manual in the current folder: said, not silently ignored.
    Clic(C::ManualePDF1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Without the PDF in the current folder, one message naming the file is shown and nothing is
    // opened.
    EXPECT_NE(boxes.shown[0].text.find("ManualeVORNASLIP.pdf"), std::string::npos);
    EXPECT_TRUE(help.opened.empty());
}

// The hidden command opens its document the way the manual is opened.
TEST_F(FrmMain, DocumentiPdfApertiDallaCartellaCorrente)
{
    Finestra();
    const std::filesystem::path prima = std::filesystem::current_path();
    const std::filesystem::path cartella = std::filesystem::temp_directory_path() / "vs_documenti_pdf";
    std::filesystem::create_directories(cartella);
    // Changes to a temporary folder holding two minimal PDFs. The old folder is restored and the
    // temporary one removed before the checks, so a failing expectation does not leave the working
    // folder changed.
    std::filesystem::current_path(cartella);
    for (const char* nome : {"ManualeVORNASLIP.pdf", "EsempiValidazioneVORNASLIP.pdf"}) {
        std::ofstream(cartella / nome) << "%PDF-1.4\n";
    }
    Clic(C::ManualePDF1);
    Clic(C::Esempidivalidazione1);
    std::filesystem::current_path(prima);
    std::filesystem::remove_all(cartella);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(help.opened, (std::vector<std::string>{"ManualeVORNASLIP.pdf", "EsempiValidazioneVORNASLIP.pdf"}));
}

} // namespace
