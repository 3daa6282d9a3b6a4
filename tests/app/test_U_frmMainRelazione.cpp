// "Genera relazione" and "Formato" from the main window's menu on the two examples: the report
// written into the project's "_relazione" folder and opened with the desktop's program; the
// trajectory choice ticked from the stored list; the format dialog's changes kept only on
// "Accetta", and then in the settings file.

#include "FinestraProva.h"

#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Relazione.h"
#include "app/U_Impostazioni.h"
#include "report/U_StiliRelazione.h"
#include "report/qt/U_DialoghiRelazione.h"
#include "report/qt/U_FinestreRelazione.h"
#include "report/qt/U_frmFRel.h"
#include "simulation/U_Risultati.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

namespace {

using namespace vsapp;
using C = Comando;
namespace fs = std::filesystem;

// Fixture that also registers the report dialogs for each test and, after the base tear-down, sets
// the generation and format dialog registrations back to empty so no later test finds them.
class FrmMainRelazione : public MainProva {
protected:
    void SetUp() override
    {
        MainProva::SetUp();
        RegistraDialoghiRelazione();
    }
    void TearDown() override
    {
        MainProva::TearDown();
        RegistraDialogo(IdDialogo::GenRelCM, {});
        RegistraDialogo(IdDialogo::FRel, {});
    }
    // Copies an example's .vsl file and its same-named folder (recursively) from the source tree
    // into the test's temporary folder and returns the copied .vsl path; fs::copy throws if the
    // target already exists, so a name can be copied once per test.
    std::string Copia(const std::string& nome)
    {
        const std::string sorgente = std::string(VS_SOURCE_DIR) + "/examples/";
        fs::copy(sorgente + nome + ".vsl", tmp / (nome + ".vsl"));
        fs::copy(sorgente + nome, tmp / nome, fs::copy_options::recursive);
        return tmp / (nome + ".vsl");
    }
};

TEST_F(FrmMainRelazione, GeneraRelazioneDegliEsempi)
{
    // Each example gets its own window, which is closed and released at the end of the iteration,
    // so the second example starts from a fresh Finestra().
    for (const char* nome : {"Esempio2D", "Esempio3D"}) {
        SCOPED_TRACE(nome);
        const std::string marker = Copia(nome);
        Finestra();
        // The open command takes its file from this scripted file answer.
        files.script = {marker};
        Clic(C::Apri1);
        // Opening the example must leave an executed analysis, and with it an enabled report
        // command.
        ASSERT_EQ(Des.AnalisiEseguita, 1);
        ASSERT_TRUE(w->Azione(C::Generarelazione1)->isEnabled());
        // A stored name in another folder and with a .doc extension: only its base name survives,
        // and the report lands in the project's _relazione folder as mio.rtf.
        opzrel.NomeFile = "C:\\progetti\\mio.doc";
        bool abilitati = false;
        modali.script = {[&](QDialog& d) {
            auto& g = dynamic_cast<TfrmGenRelCM&>(d);
            // Trajectories and sections must be enabled in both examples; the elements box must be
            // enabled exactly when the analysis is not plane.
            abilitati = g.ckTraiettorie->isEnabled() && g.ckSezioni->isEnabled() &&
                        g.ckElementi->isEnabled() == (Des.IsAnalisiPiana() == 0);
            // Only enabled, unticked boxes are clicked, since clicking a ticked one would untick
            // it.
            for (TVSCheck* c : {g.ckGenerali, g.ckMetodi, g.ckDati, g.ckCaratteristiche, g.ckTraiettorie, g.ckElementi,
                                g.ckSezioni, g.ckDichiarazioni, g.ckDisegni, g.ckMassimi, g.ckMedi, g.ckScarto, g.ckMEL,
                                g.ckSEL})
                if (c->isEnabled() && !c->isChecked()) c->click();
            g.btGenera->click();
            return d.result();
        }};
        // Emptied so the checks below see only what this generation showed and opened.
        boxes.shown.clear();
        help.opened.clear();
        Clic(C::Generarelazione1);
        EXPECT_TRUE(abilitati);
        const std::string percorso = tmp / (std::string(nome) + "/_relazione/mio.rtf");
        // Exactly one file is opened with the desktop program, and it is the generated report.
        ASSERT_EQ(help.opened, std::vector<std::string>{percorso});
        ASSERT_EQ(Testi(), std::vector<std::string>{"Relazione generata nel file " + percorso});
        ASSERT_TRUE(fs::exists(percorso));
        const vsprog::Bytes b = vsprog::LeggiFile(percorso);
        const std::string doc(b.begin(), b.end());
        EXPECT_NE(doc.find("Risultati traiettorie"), std::string::npos);
        // A plane analysis must produce the stretches' characteristics, any other analysis the
        // element results.
        EXPECT_NE(doc.find(Des.IsAnalisiPiana() ? "Caratteristiche tratti" : "Risultati elementi"), std::string::npos);
        // Set before close; the window is then destroyed before the next example.
        w->noquery = 1;
        w->close();
        w.reset();
    }
}

TEST_F(FrmMainRelazione, FileNonScrivibileNonApreNulla)
{
    const std::string marker = Copia("Esempio2D");
    Finestra();
    files.script = {marker};
    Clic(C::Apri1);
    // A folder in the way of the report file.
    fs::create_directories(tmp / "Esempio2D/_relazione/relazione.rtf");
    modali.script = {[&](QDialog& d) {
        dynamic_cast<TfrmGenRelCM&>(d).btGenera->click();
        // Closed with result 2 after Genera; the checks then expect no opened file and one box
        // that is not the success message.
        d.done(2);
        return d.result();
    }};
    boxes.shown.clear();
    Clic(C::Generarelazione1);
    EXPECT_TRUE(help.opened.empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text.find("Relazione generata"), std::string::npos);
}

TEST_F(FrmMainRelazione, SceltaTraiettorieDallaLista)
{
    const std::string marker = Copia("Esempio2D");
    Finestra();
    files.script = {marker};
    Clic(C::Apri1);
    const int n = RisCM.NTraiettorie();
    ASSERT_GE(n, 3);
    // One drawing flag is stored per trajectory.
    ASSERT_EQ(opzrel.Disegni.count, n);
    // Only trajectory 1 is stored as chosen.
    for (int i = 0; i < n; ++i) opzrel.Disegni[i] = i == 1;
    std::vector<int> spunte;
    bool listaAbilitata = true;
    // Builds a handler for the trajectory options dialog; ultimo is captured by value because the
    // inner lambda runs after this outer call has returned.
    const auto opzioni = [&](int ultimo) {
        return [&, ultimo](QDialog& d) {
            auto& o = dynamic_cast<TfrmOpzRelTra&>(d);
            // The ticks and the list's enabled state are recorded before anything is changed, so
            // they show what the dialog loaded from opzrel.
            spunte.clear();
            for (int i = 0; i < o.lsTraiettorie->count(); ++i)
                spunte.push_back(o.lsTraiettorie->item(i)->checkState() == Qt::Checked);
            listaAbilitata = o.lsTraiettorie->isEnabled();
            // Radio button 1 leaves "Tutte" for the list choice, which is why SelezioneTraiettorie
            // is expected to be 1 afterwards.
            o.rgTraiettorie->Button(1)->click();
            o.lsTraiettorie->item(ultimo)->setCheckState(Qt::Checked);
            o.btAccetta->click();
            return d.result();
        };
    };
    // The generation dialog opens the options, which consumes the second script entry, then is
    // cancelled; the accepted trajectory choice must still be kept in opzrel.
    modali.script = {[&](QDialog& d) {
                         auto& g = dynamic_cast<TfrmGenRelCM&>(d);
                         g.btOpzioni->click();
                         g.btAnnulla->click();
                         return d.result();
                     },
                     opzioni(n - 1)};
    Clic(C::Generarelazione1);
    ASSERT_EQ(spunte.size(), static_cast<size_t>(n));
    EXPECT_TRUE(spunte[1]);
    EXPECT_FALSE(spunte[0]);
    EXPECT_FALSE(listaAbilitata) << "\"Tutte\" is the stored mode";
    EXPECT_EQ(opzrel.SelezioneTraiettorie, 1);
    // With n = 3 this gives Disegni {0, 1, 1}: index 1 comes from the stored list and index 2 (n -
    // 1) from the tick added in the dialog.
    for (int i = 0; i < n; ++i) EXPECT_EQ(opzrel.Disegni[i], i == 1 || i == n - 1 ? 1 : 0) << i;
}

TEST_F(FrmMainRelazione, FormatoModificatoSoloConAccetta)
{
    Finestra();
    // Defaults, so the expected descriptions and alignment below start from a known set.
    opzF = cOpzFormato();
    const std::string ini = config + "/vornaslip18.ini";
    // Cancel runs first so the settings file can be checked as still absent before Accetta writes
    // it.
    for (int accetta : {0, 1}) {
        SCOPED_TRACE(accetta);
        std::string titolo, corpo;
        modali.script = {[&, accetta](QDialog& d) {
            auto& f = dynamic_cast<TfrmFRel&>(d);
            for (const TfrmFRel::Riga& r : f.Righe) {
                if (r.stile == sfTitolo01 && r.descrizione) titolo = r.descrizione->text().toStdString();
                if (r.stile == sfCorpoTesto && r.descrizione) corpo = r.descrizione->text().toStdString();
                // The title's alignment is changed in both passes; only Accetta may keep it.
                if (r.stile == sfTitolo01 && r.allineamento) r.allineamento->Button(3)->click();
            }
            (accetta ? f.btAccetta : f.btAnnulla)->click();
            return d.result();
        }};
        Clic(C::Formato1);
        EXPECT_EQ(titolo, "Tahoma - Grassetto - 10");
        EXPECT_EQ(corpo, "Tahoma - Normale - 8");
        EXPECT_EQ(opzF.Stili[sfTitolo01].Allineamento, accetta ? 3 : cOpzFormato().Stili[sfTitolo01].Allineamento);
        // The settings file exists only once Accetta has been pressed.
        EXPECT_EQ(fs::exists(ini), accetta == 1);
    }
    // The styles come back from the settings file at the next start.
    opzF = cOpzFormato();
    Impostazioni imp;
    std::optional<std::vector<std::string>> recenti;
    // Leggi is expected to load the styles into opzF itself; imp and recenti are only the outputs
    // it requires.
    ASSERT_TRUE(FileImpostazioni({config}).Leggi(imp, recenti));
    EXPECT_EQ(opzF.Stili[sfTitolo01].Allineamento, 3);
}

// A style without a font (a settings file of another program, an older set) gets the font
// dialog's font when the format dialog opens, whichever style it is; a first style without a
// font gives every style its defaults.
TEST_F(FrmMainRelazione, FormatoDaIlFontAgliStiliSenzaAltezza)
{
    Finestra();
    // Saved so the global format is restored when the cases are done.
    const cOpzFormato prima = opzF;
    struct Caso {
        int stile;
        const char* descrizione;
    } const casi[] = {
        {sfTitolo01, "Tahoma - Grassetto - 10"}, {sfTitolo02, "Tahoma - Normale - 8"},
        {sfTitolo03, "Tahoma - Normale - 8"},    {sfSimbologia, "Tahoma - Normale - 8"},
        {sfCorpoTesto, "Tahoma - Normale - 8"},  {sfTestataTabella, "Tahoma - Normale - 8"},
        {sfUnitaTabella, "Tahoma - Normale - 8"}, {sfCorpoTabella, "Tahoma - Normale - 8"},
        {sfVerificheNonSoddisfatte, "Tahoma - Normale - 8"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.stile);
        opzF = cOpzFormato();
        opzF.InitPredefinito();
        // A zero height marks this style as having no font, on top of an otherwise complete
        // default set.
        opzF.Stili[c.stile].Font.lfHeight = 0;
        // Marker colour used to check that only the font is filled in.
        opzF.Stili[c.stile].ColoreSfondo = 0x123456;
        std::string descrizione;
        modali.script = {[&](QDialog& d) {
            auto& f = dynamic_cast<TfrmFRel&>(d);
            for (const TfrmFRel::Riga& r : f.Righe)
                if (r.stile == c.stile && r.descrizione) descrizione = r.descrizione->text().toStdString();
            f.btAnnulla->click();
            return d.result();
        }};
        Clic(C::Formato1);
        EXPECT_EQ(descrizione, c.descrizione);
        EXPECT_TRUE(opzF.Stili[c.stile].Impostato()) << "the report gets the font too";
        // With the first style zeroed every style takes its defaults, so its marker colour is not
        // expected to survive.
        if (c.stile != sfTitolo01) {
            EXPECT_EQ(opzF.Stili[c.stile].ColoreSfondo, 0x123456) << "colours stay";
        }
    }
    // Restored because opzF is a global that later tests read.
    opzF = prima;
}

} // namespace
