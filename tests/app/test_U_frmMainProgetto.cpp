// The main window's commands on real projects: the 2D example opened, analysed with the
// meter and stopped, saved and reopened from the recent list; the extents, the standard, the
// DXF import, model generation and the 3D analysis from the menus; diagnostics of a
// computation shown to the user.

#include "FinestraProva.h"

#include "app/U_frmEstensioni.h"
#include "app/U_frmFileRecenti.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Normativa.h"
#include "model/U_Posizione.h"
#include "model/U_Profilo.h"
#include "model/U_Profilo3D.h"
#include "platform/U_BinIO.h"
#include "platform/U_Diagnostica.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "platform/qt/U_QtProgresso.h"
#include "simulation/U_Risultati.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_frmMemo.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

using namespace vsapp;
using vsprog::Bytes;
using vsprog::LeggiFile;
using C = Comando;

// The results as their record holds them.
Bytes Risultati() { return vsprog::Record(RisCM); }

// Returns the first visible interrupt dialog among the top-level widgets, or nullptr when none is
// showing.
TfrmInterrompi* FinestraInterruzione()
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* i = qobject_cast<TfrmInterrompi*>(t); i && i->isVisible()) return i;
    return nullptr;
}

class FrmMainProgetto : public MainProva {};

TEST_F(FrmMainProgetto, EsempioApertoAnalizzatoSalvatoERiaperto)
{
    // CopiaEsempio gives the path to open. Its data file is read beforehand so the later save can
    // be compared byte for byte.
    const std::string marker = CopiaEsempio();
    const std::string dati = tmp / "Esempio2D/dati.dat";
    const Bytes originale = LeggiFile(dati);
    TfrmMain& m = Finestra();

    // The scripted open dialog answers with the example path.
    files.script = {marker};
    Clic(C::Apri1);
    ASSERT_EQ(Des.AnalisiEseguita, 1);
    EXPECT_EQ(FromQString(m.windowTitle()), "Vorna Systems * VornaSlip 18.0 64-bit  - [" + marker + "]");
    // The results record right after loading, kept to compare with the rerun and with the reopened
    // project.
    const Bytes salvati = Risultati();
    ASSERT_GT(RisCM.NTraiettorie(), 0);
    EXPECT_TRUE(m.Azione(C::Azzeraanalisi1)->isEnabled());

    // "Azzera analisi", then "Avvia analisi": the meter shows while the run goes on.
    Clic(C::Azzeraanalisi1);
    EXPECT_EQ(Testi().back(), "Azzerare l'analisi?");
    EXPECT_EQ(Des.AnalisiEseguita, 0);
    EXPECT_EQ(RisCM.NTraiettorie(), 0);
    bool meterVisto = false, interruzioneVista = false;
    // A 0 ms timer fires on every pass of the event loop while the analysis runs. It records
    // whether the meter bar and the interrupt dialog were ever visible, which requires the run to
    // process events.
    QTimer sonda;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        meterVisto = meterVisto || m.MeterBarra->isVisible();
        interruzioneVista = interruzioneVista || FinestraInterruzione() != nullptr;
    });
    sonda.start(0);
    Clic(C::Avviaanalisi1);
    sonda.stop();
    ASSERT_EQ(Des.AnalisiEseguita, 1);
    EXPECT_TRUE(meterVisto);
    EXPECT_TRUE(interruzioneVista);
    EXPECT_FALSE(m.MeterBarra->isVisible());
    EXPECT_EQ(FinestraInterruzione(), nullptr);
    // The same project run again must give a record identical to the saved one.
    EXPECT_EQ(Risultati(), salvati) << "the same project gives the same results";
    EXPECT_NE(m.Panel2->text().indexOf("Analisi eseguita"), -1);
    // A completed run marks the project modified, and saving clears the mark.
    EXPECT_EQ(status.Modificato, 1);

    // Saved: the data file is the example's, byte for byte.
    Clic(C::Salva1);
    EXPECT_EQ(status.Modificato, 0);
    EXPECT_EQ(LeggiFile(dati), originale);

    // Reopened from "File recenti": the project is first in the list, on disk too.
    ASSERT_TRUE(m.comandi.lfile);
    EXPECT_EQ(m.comandi.lfile->front(), marker);
    const auto suDisco = LeggiElencoRecenti(config + "/vornaslip18.rfi");
    ASSERT_TRUE(suDisco);
    EXPECT_EQ(suDisco->front(), marker);
    std::vector<std::string> elenco;
    // The scripted chooser collects the listed paths, selects row 0 and presses "Apri".
    modali.script = {[&elenco](QDialog& d) {
        auto& r = static_cast<TfrmFileRecenti&>(d);
        for (int i = 0; i < r.ListBox1->count(); ++i) elenco.push_back(FromQString(r.ListBox1->item(i)->text()));
        r.ListBox1->setCurrentRow(0);
        r.BitBtn1->click();
        return d.result();
    }};
    // The results are cleared before reopening, so equal results can only come from the file.
    RisCM = cRisultati();
    Clic(C::Filerecenti1);
    EXPECT_EQ(elenco, std::vector<std::string>{marker});
    ASSERT_EQ(Des.AnalisiEseguita, 1);
    EXPECT_EQ(Risultati(), salvati);

    // "Avvia analisi" on an analysed project shows the results instead of running again.
    Clic(C::Avviaanalisi1);
    // The analysis is already done, so the results must stay exactly the saved ones.
    EXPECT_EQ(Des.AnalisiEseguita, 1);
    EXPECT_EQ(Risultati(), salvati);
}

TEST_F(FrmMainProgetto, StopInterrompeLAnalisi)
{
    const std::string marker = CopiaEsempio();
    TfrmMain& m = Finestra();
    files.script = {marker};
    Clic(C::Apri1);
    Clic(C::Azzeraanalisi1);
    // Enough launches for a run of several seconds.
    for (int i = 0; i < gPosMassi.Count(); ++i) gPosMassi[i].NPassiV[0] = 4000;
    bool premuto = false;
    QTimer stop;
    QObject::connect(&stop, &QTimer::timeout, [&] {
        // premuto limits the timer to a single click on the dialog's first button.
        if (TfrmInterrompi* f = FinestraInterruzione(); f && !premuto) {
            premuto = true;
            f->BitBtn1->click();
        }
    });
    stop.start(0);
    Clic(C::Avviaanalisi1);
    stop.stop();
    EXPECT_TRUE(premuto);
    // An interrupted run leaves no analysis and no trajectories, reports "Analisi interrotta",
    // hides the meter and disables the reset command.
    EXPECT_EQ(Des.AnalisiEseguita, 0);
    EXPECT_EQ(RisCM.NTraiettorie(), 0);
    EXPECT_NE(m.Panel2->text().indexOf("Analisi interrotta"), -1);
    EXPECT_FALSE(m.MeterBarra->isVisible());
    EXPECT_FALSE(m.Azione(C::Azzeraanalisi1)->isEnabled());
}

TEST_F(FrmMainProgetto, EstensioniAccettateOAnnullate)
{
    TfrmMain& m = Finestra();
    FinestreFinte finte;
    finte.Registra(IdFinestra::InputGrafico, "Input");
    m.AggiornaComandi();
    // The graphical input window is opened and its log cleared, so the only entries counted are
    // the refreshes the extents cause.
    Clic(C::Inputgrafico1);
    finte.diario.clear();
    cPolilinea linea;
    for (const cPointR& p : {cPointR(10, 40), cPointR(50, 30), cPointR(90, 20)}) linea.AddF(p);
    Profilo = linea;
    const cDimensioni prima = Est;

    // The edits set minimum X to -20 and maximum X to 140, then the dialog is cancelled with 2.
    // The extents, the three profile points and the input window must all stay untouched.
    modali.script = {[](QDialog& d) {
        auto& e = static_cast<TfrmEstensioni&>(d);
        e.VSEdit1->setText("-20");
        e.VSEdit3->setText("140");
        d.done(2);
        return d.result();
    }};
    Clic(C::Estensioni1);
    EXPECT_EQ(Est.Min, prima.Min);
    EXPECT_EQ(Est.Max, prima.Max);
    EXPECT_TRUE(finte.diario.empty());
    EXPECT_EQ(Profilo.NPoint(), 3);

    modali.script = {[](QDialog& d) {
        auto& e = static_cast<TfrmEstensioni&>(d);
        e.VSEdit1->setText("-20");
        e.VSEdit3->setText("140");
        d.done(1);
        return d.result();
    }};
    Clic(C::Estensioni1);
    // Accepted: only X changes, and the profile's ends are lengthened to -20 and 140.
    EXPECT_EQ(Est.Min, cPointR(-20, 0));
    EXPECT_EQ(Est.Max, cPointR(140, 50));
    EXPECT_NEAR(Profilo.Punti[0].x, -20.0, 1e-6);
    EXPECT_NEAR(Profilo.Punti[Profilo.NPoint() - 1].x, 140.0, 1e-6);
    // Change message 31 with a re-fit of the drawing.
    EXPECT_EQ(finte.diario, std::vector<std::string>{"Input Aggiorna 1,1"});
    EXPECT_EQ(status.Modificato, 1);
}

TEST_F(FrmMainProgetto, NormativaInvariataNonScartaLAnalisi)
{
    const std::string marker = CopiaEsempio();
    TfrmMain& m = Finestra();
    files.script = {marker};
    Clic(C::Apri1);
    ASSERT_EQ(Des.AnalisiEseguita, 1);
    int tipo = -1;
    // The scripted standard dialog changes Norma.Tipo only once tipo is 0 or more. The first click
    // therefore confirms the same standard and must keep the analysis and the unmodified state.
    RegistraDialogo(IdDialogo::Normativa, [&tipo](QWidget*) {
        if (tipo >= 0) Norma.Tipo = tipo;
        return 1;
    });
    m.AggiornaComandi();
    Clic(C::Normativa1);
    EXPECT_EQ(Des.AnalisiEseguita, 1);
    EXPECT_EQ(status.Modificato, 0);

    // Another standard: the analysis goes and the status bar names the new one.
    tipo = 1 - Norma.Tipo;
    m.PanelNorm->OnClick();
    EXPECT_EQ(Des.AnalisiEseguita, 0);
    EXPECT_EQ(FromQString(m.PanelNorm->text()), Norma.Nome());
    RegistraDialogo(IdDialogo::Normativa, {});
}

// An import that fills a short profile, or nothing, and reports a warning while it works.
class ImportazioneFinta : public ImportazioneDXF {
public:
    // What Opzioni returns. The tests use 1 to go ahead and 2 to cancel.
    int esitoOpzioni = 1;
    // When false, the import fills nothing, which makes the window report a failure.
    bool riempie = true;
    std::string LeggiVersioneDxf(const std::string&) override { return "AC1009"; }
    std::vector<std::string> LeggiLayer(const std::string&, const std::string&) override { return {"0", "PROFILO"}; }
    int Opzioni(QWidget*, int, const std::vector<std::string>& layer) override
    {
        // Keeps the layers offered, to check they are the ones LeggiLayer returned.
        layerVisti = layer;
        return esitoOpzioni;
    }
    int TipoEntita() const override { return 0; }
    void ImportaProfiloPiano(const std::string&, const std::string&) override
    {
        // The diagnostic is emitted before any data are written, so it is reported even when the
        // import fills nothing.
        VSDiagnostic("Entità ignorata: ARC");
        if (!riempie) return;
        cPolilinea linea;
        for (const cPointR& p : {cPointR(0, 40), cPointR(60, 20), cPointR(100, 5)}) linea.AddF(p);
        Profilo = linea;
    }
    void ImportaProfiloSpaziale(const std::string&, const std::string&) override {}
    std::vector<std::string> layerVisti;
};

TEST_F(FrmMainProgetto, ImportazioneDxfNonSalvaSulProgettoPrecedente)
{
    const std::string marker = CopiaEsempio();
    const std::string dati = tmp / "Esempio2D/dati.dat";
    const Bytes originale = LeggiFile(dati);
    ImportazioneFinta dxf;
    // Installs the fake importer. It is a local object, so it is unregistered with nullptr before
    // the test ends.
    RegistraImportazioneDXF(&dxf);
    TfrmMain& m = Finestra();
    files.script = {marker};
    Clic(C::Apri1);

    files.script = {tmp / "rilievo.dxf"};
    // The file chosen for import, and Yes to the question about deleting the open project's data.
    boxes.script = {VS_IDYES};
    Clic(C::ImportaDXF1);
    EXPECT_EQ(files.richieste.back().opz.titolo, "Importazione da file DXF");
    EXPECT_EQ(Testi().back(), "L'importazione eliminer\u00e0 i dati inseriti. Procedere?");
    EXPECT_EQ(dxf.layerVisti, (std::vector<std::string>{"0", "PROFILO"}));
    EXPECT_EQ(Profilo.NPoint(), 3);
    EXPECT_EQ(Des.AnalisiEseguita, 0);
    // The imported data are a new, modified, unnamed project.
    EXPECT_EQ(status.Modificato, 1);
    // After the import the project has no name, so nothing can be saved over the example's file.
    EXPECT_TRUE(m.comandi.nome_file.empty());
    EXPECT_EQ(FromQString(m.windowTitle()), "Vorna Systems * VornaSlip 18.0 64-bit  - []");
    // The warning of the import reached the user.
    ASSERT_NE(frmMemo, nullptr);
    // The import's warning must reach both the memo window and the status bar.
    const auto righe = frmMemo->Righe();
    EXPECT_NE(std::find(righe.begin(), righe.end(), "Entità ignorata: ARC"), righe.end());
    EXPECT_NE(m.Panel2->text().indexOf("ARC"), -1);

    // "Nuovo" no longer writes the imported data over the example's file.
    boxes.script = {VS_IDYES};
    // Yes to the question and result 3 for the new-work dialog. The example's data file must still
    // be byte for byte the original.
    modali.script = {Esito(3)};
    Clic(C::Nuovo1);
    EXPECT_EQ(LeggiFile(dati), originale);
    RegistraImportazioneDXF(nullptr);
}

TEST_F(FrmMainProgetto, ImportazioneDxfAnnullataOFallita)
{
    ImportazioneFinta dxf;
    RegistraImportazioneDXF(&dxf);
    TfrmMain& m = Finestra();
    EXPECT_TRUE(m.Azione(C::ImportaDXF1)->isEnabled());

    // Options cancelled on an empty project: no question is asked and nothing changes.
    dxf.esitoOpzioni = 2;
    files.script = {tmp / "a.dxf"};
    Clic(C::ImportaDXF1);
    EXPECT_TRUE(boxes.shown.empty()) << "an empty project asks nothing";
    EXPECT_EQ(Profilo.NPoint(), 0);
    EXPECT_EQ(status.Modificato, 0);

    // Cancelled after the question, the import leaves the project as it was.
    cPolilinea linea;
    for (const cPointR& p : {cPointR(0, 10), cPointR(50, 0)}) linea.AddF(p);
    // A two-point profile makes the import ask first. Cancelling the options afterwards keeps both
    // points.
    Profilo = linea;
    files.script = {tmp / "a.dxf"};
    boxes.script = {VS_IDYES};
    Clic(C::ImportaDXF1);
    EXPECT_EQ(Profilo.NPoint(), 2);
    FreeDati(1);
    boxes.shown.clear();

    dxf.esitoOpzioni = 1;
    // Options accepted but nothing filled: the failure message is shown and the project stays
    // unmodified.
    dxf.riempie = false;
    files.script = {tmp / "a.dxf"};
    Clic(C::ImportaDXF1);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(Testi().back(), "Importazione da file DXF fallita * Non trovo curve definite per POLILINEE");
    EXPECT_EQ(status.Modificato, 0);
    RegistraImportazioneDXF(nullptr);
    // With no importer registered, the import command is disabled once the commands are
    // recomputed.
    m.AggiornaComandi();
    EXPECT_FALSE(m.Azione(C::ImportaDXF1)->isEnabled());
}

TEST_F(FrmMainProgetto, ModelloEAnalisi3DDaiMenu)
{
    TfrmMain& m = Finestra();
    Bottone("bt3D");
    // A 5 by 5 grid: x from 10 to 90 in steps of 20, y from 5 to 45 in steps of 10, and z = 100 -
    // 5i + j. That gives 25 points, the count that must survive "Azzera modello".
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j) Profilo3D.Punti.Add(cPoint3D(10.0 + 20.0 * i, 5.0 + 10.0 * j, 100.0 - 5.0 * i + j));
    EXPECT_TRUE(m.Azione(C::Generamodello1)->isEnabled());
    EXPECT_FALSE(m.Azione(C::Azzeramodello1)->isEnabled());

    Clic(C::Generamodello1);
    ASSERT_EQ(Des.MeshGenerata, 1);
    EXPECT_GT(Profilo3D.NElementi(), 0);
    EXPECT_EQ(status.Modificato, 1);
    // Generating the model marks the project modified, asks for the lists to be regenerated, and
    // swaps which of generate and reset is enabled.
    EXPECT_EQ(m.rigenera_liste, 1);
    EXPECT_FALSE(m.Azione(C::Generamodello1)->isEnabled());
    EXPECT_TRUE(m.Azione(C::Azzeramodello1)->isEnabled());

    // The 3D run: a block released over the terrain, its passages over the elements.
    cPosizione p;
    // The release point is at z = 105, above the highest grid elevation of 104 (i = 0, j = 4).
    p.Punto = cPoint3D(15.0, 20.0, 105.0);
    p.Masso.Peso = 100.0;
    gPosMassi.Add(p);
    Clic(C::Avviaanalisi1);
    EXPECT_EQ(Des.AnalisiEseguita, 1);
    ASSERT_GT(RisCM.NTraiettorie(), 0);
    EXPECT_EQ(RisCM.Traiettorie[0].Esito, ESITO_OK);
    // The 3D results hold one entry per mesh element.
    EXPECT_EQ(RisCM.RisEle.size(), static_cast<size_t>(Profilo3D.NElementi()));

    // "Azzera modello": asked, then the mesh goes at the change message.
    boxes.script = {VS_IDYES};
    Clic(C::Azzeramodello1);
    EXPECT_EQ(Testi().back(), "Azzerare la MESH?");
    EXPECT_EQ(Des.MeshGenerata, 0);
    EXPECT_EQ(Profilo3D.NElementi(), 0);
    // Resetting the model removes the elements but keeps all 25 surveyed points.
    EXPECT_EQ(Profilo3D.Punti.count, 25);
    EXPECT_TRUE(m.Azione(C::Generamodello1)->isEnabled());
}

TEST_F(FrmMainProgetto, DiagnosticaFuoriDaUnCalcoloSoloNellaBarra)
{
    TfrmMain& m = Finestra();
    // A diagnostic raised outside a computation appears only in the status bar and in the window's
    // diagnostic list, and no memo window is opened.
    VSDiagnostic("Indice fuori dai limiti");
    EXPECT_EQ(m.Panel2->text().trimmed(), "Indice fuori dai limiti");
    EXPECT_EQ(frmMemo, nullptr);
    EXPECT_EQ(m.Diagnostiche().back(), "Indice fuori dai limiti");
}

} // namespace
