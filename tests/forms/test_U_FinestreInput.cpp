// The input forms as widgets: what they show, which controls their rules enable, the closing
// checks of the editors and dialogs, and what their commands leave in the project.

#include "forms/input/U_FinestreInput.h"
#include "forms/input/U_ServiziInput.h"
#include "forms/input/U_frmBarriera.h"
#include "forms/input/U_frmCarTratti.h"
#include "forms/input/U_frmElencoBarriere.h"
#include "forms/input/U_frmElencoMateriali.h"
#include "forms/input/U_frmElencoPosMassi.h"
#include "forms/input/U_frmNormativa.h"
#include "forms/input/U_frmOpzModello.h"
#include "forms/input/U_frmOpzSezCampionatura.h"
#include "forms/input/U_frmOpzioniAnalisi.h"
#include "forms/input/U_frmOpzioniCalcolo.h"
#include "forms/input/U_frmPosizioneMasso.h"
#include "forms/input/U_frmProfilo.h"
#include "forms/input/U_frmScalaProfilo.h"
#include "model/U_Barriera.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Normativa.h"
#include "model/U_Opzioni.h"
#include "model/U_Posizione.h"
#include "model/U_Profilo.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "platform/U_SceltaFile.h"
#include "tests/project/ProgettoFile.h"
#include "tests/ui/UnitaProva.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_PanelColor.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <deque>
#include <functional>

namespace {

class FinestreInput : public vsprog::ProgettoFileTest {
protected:
    void SetUp() override
    {
        ProgettoFileTest::SetUp();
        prima_ = SetEsecutoreModale([this](QDialog& d) {
            if (script.empty()) {
                ADD_FAILURE() << "dialog not expected: " << d.metaObject()->className();
                return 2;
            }
            auto r = std::move(script.front());
            script.pop_front();
            return r(d);
        });
    }
    void TearDown() override
    {
        SetEsecutoreModale(prima_);
        ProgettoFileTest::TearDown();
    }
    std::vector<int> Flag() const
    {
        std::vector<int> f;
        for (const auto& s : note.sent) f.push_back(s.flags);
        return f;
    }
    std::deque<std::function<int(QDialog&)>> script;
    RecordingChanges note;
    ScriptedMessageBoxes boxes;
    vstest::UnitaProva unita;

private:
    EsecutoreModale prima_;
};

void Scrivi(TVSEdit* e, const QString& t)
{
    e->setText(t);
    e->GetValue();
}

TEST_F(FinestreInput, RegistrationEnablesTheCommandsOfTheInputForms)
{
    for (IdFinestra id : {IdFinestra::Profilo, IdFinestra::CarTratti, IdFinestra::ElencoMateriali,
                          IdFinestra::ElencoBarriere, IdFinestra::ElencoPosMassi})
        RegistraFinestra(id, {});
    for (IdDialogo id : {IdDialogo::Normativa, IdDialogo::OpzioniAnalisi, IdDialogo::OpzModello,
                         IdDialogo::OpzSezCampionatura})
        RegistraDialogo(id, {});
    RegistraFinestreInput();
    struct Caso {
        IdFinestra id;
        const char* titolo;
    };
    for (const Caso& c : {Caso{IdFinestra::Profilo, "Profilo"}, Caso{IdFinestra::CarTratti, "Caratteristiche tratti"},
                          Caso{IdFinestra::ElencoMateriali, "Elenco materiali pendio"},
                          Caso{IdFinestra::ElencoBarriere, "Elenco Barriere"},
                          Caso{IdFinestra::ElencoPosMassi, "Elenco condizioni iniziali massi"}}) {
        ASSERT_TRUE(FinestraRegistrata(c.id));
        std::unique_ptr<QWidget> w(FabbricaFinestra(c.id)(nullptr));
        EXPECT_EQ(w->windowTitle(), c.titolo);
        EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    }
    // A dialog's result: 1 confirmed, 2 cancelled, whatever the platform's codes.
    script = {[](QDialog& d) {
                  EXPECT_EQ(d.windowTitle(), "Opzioni modello");
                  d.accept();
                  return d.result();
              },
              [](QDialog& d) {
                  d.reject();
                  return d.result();
              }};
    EXPECT_EQ(FabbricaDialogo(IdDialogo::OpzModello)(nullptr), 1);
    EXPECT_EQ(FabbricaDialogo(IdDialogo::OpzSezCampionatura)(nullptr), 2);
}

TEST_F(FinestreInput, ProfileTableModesAndButtons)
{
    TfrmProfilo f(nullptr);
    frmProfilo = &f;
    EXPECT_EQ(frmProfilo, &f);
    EXPECT_EQ(f.VSGrid1->DataRowCount(), 0) << "one empty, read-only row";
    EXPECT_EQ(f.VSGrid1->TestoIntestazione(2), "X [m]");
    EXPECT_TRUE(f.btAggiungi->isEnabled());
    EXPECT_FALSE(f.btChiudi->isEnabled());
    EXPECT_TRUE(f.btImporta->font().bold());
    f.btAggiungi->click();
    f.btAggiungi->click();
    EXPECT_EQ(f.VSGrid1->DataRowCount(), 2);
    EXPECT_TRUE(f.btChiudi->isEnabled());
    // Closing with points not closed asks; No keeps the window.
    f.show();
    boxes.script = {VS_IDNO};
    EXPECT_FALSE(f.close());
    f.btChiudi->click();
    EXPECT_EQ(Profilo.NPoint(), 3);
    EXPECT_EQ(f.VSGrid1->DataRowCount(), 3);
    EXPECT_FALSE(f.btAggiungi->isEnabled());
    EXPECT_FALSE(f.btChiudi->isEnabled());
    EXPECT_TRUE(f.close()) << "nothing entered left";
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(FinestreInput, ScaleStartsAtOneAndScales)
{
    vsprog::CreaProgetto2D(false);
    TfrmScalaProfilo f(nullptr);
    EXPECT_EQ(f.windowTitle(), "Scala profilo");
    EXPECT_EQ(f.Label1->text(), "Fattore di scala");
    EXPECT_EQ(f.VSEdit1->text(), "1.00000000");
    f.btApplica->click();
    EXPECT_DOUBLE_EQ(Est.Max.x, 120.0) << "1 leaves the project as it is";
    TfrmScalaProfilo g(nullptr);
    Scrivi(g.VSEdit1, "0.5");
    g.btApplica->click();
    EXPECT_DOUBLE_EQ(Est.Max.x, 60.0);
    EXPECT_DOUBLE_EQ(Profilo.Barriere[1].X, 52.0);
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_MODEL_CHANGE});
}

TEST_F(FinestreInput, SegmentTableFollowsTheProfile)
{
    vsprog::CreaProgetto2D(false);
    TfrmCarTratti f(nullptr);
    EXPECT_EQ(f.VSGrid1->DataRowCount(), 5);
    Profilo.DelPunto(2);
    f.show();
    EXPECT_EQ(f.VSGrid1->DataRowCount(), 4) << "no segment that no longer exists";
}

TEST_F(FinestreInput, MaterialColourAndAdd)
{
    TfrmElencoMateriali f(nullptr);
    EXPECT_EQ(f.VSGrid1->DataRowCount(), 8);
    const SceltaColore prima = SetSceltaColore([](QWidget*, TColor& c) {
        c = 0x00FF00;
        return true;
    });
    Variante v;
    f.VSGrid1->OnButtonClick(9, 2, v);
    SetSceltaColore(prima);
    EXPECT_EQ(Mat[1].Colore, 0x00FF00);
    f.btAggiungi->click();
    EXPECT_EQ(f.VSGrid1->DataRowCount(), 9);
    EXPECT_EQ(Flag(), (std::vector<int>{NOTIFY_KEEP_ANALYSIS, NOTIFY_MODIFIED}));
}

TEST_F(FinestreInput, BarrierListAndEditor)
{
    TfrmElencoBarriere l(nullptr);
    l.btAggiungi->click();
    EXPECT_EQ(boxes.shown.back().text, "Occorre definire prima il profilo!");
    l.btElimina->click();
    l.btModifica->click();
    EXPECT_TRUE(note.sent.empty());

    vsprog::CreaProgetto2D(false);
    for (cBarriera& b : Profilo.Barriere) Profilo.Ordinata(cPointR(b.X, 0), b.QuotaBase);
    l.Aggiorna();
    // Modifica: unchanged sends nothing; outside the section keeps the editor open; Cancel restores.
    script = {[](QDialog& d) {
                  static_cast<TfrmBarriera&>(d).btAccetta->click();
                  return d.result();
              },
              [this](QDialog& d) {
                  auto& b = static_cast<TfrmBarriera&>(d);
                  EXPECT_TRUE(b.Check[0]->isHidden());
                  EXPECT_EQ(b.Label[0]->text(), "Ascissa [m]");
                  Scrivi(b.Edit[0], "130");
                  b.btAccetta->click();
                  EXPECT_EQ(boxes.shown.back().text,
                            "Posizione della barriera al di fuori dell'ingombro della sezione!");
                  EXPECT_FALSE(d.result() == QDialog::Accepted);
                  b.btAnnulla->click();
                  return d.result();
              }};
    l.VSGrid1->SetCurrentDataRow(1);
    l.btModifica->click();
    l.btModifica->click();
    EXPECT_TRUE(script.empty());
    EXPECT_DOUBLE_EQ(Profilo.Barriere[0].X, 82.0);
    EXPECT_TRUE(note.sent.empty());
    l.btElimina->click();
    EXPECT_EQ(Profilo.NBarriere(), 1);
    EXPECT_EQ(l.VSGrid1->DataRowCount(), 1);
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_MODEL_CHANGE});

    // Several barriers: only ticked fields are editable.
    cBarriera b;
    int flag[6] = {0, 0, 1, 0, 0, 0};
    TfrmBarriera e(nullptr, b, flag);
    EXPECT_FALSE(e.Edit[0]->isEnabled());
    EXPECT_TRUE(e.Edit[2]->isEnabled());
    e.Check[0]->click();
    EXPECT_EQ(flag[0], 1);
    EXPECT_TRUE(e.Edit[0]->isEnabled());
    e.Check[4]->click();
    EXPECT_EQ(flag[5], 1) << "the SEL resistance is switch 5";
}

TEST_F(FinestreInput, PositionEditorRules)
{
    vsprog::CreaProgetto2D(false);
    cPosizione p;
    {
        TfrmPosizioneMasso d(nullptr, p, 1, nullptr);
        EXPECT_EQ(d.windowTitle(), "Condizioni iniziali");
        EXPECT_TRUE(d.RadioTipo->isEnabled());
        for (int k : {1, 4, 7, 10, 13, 16, 20, 21, 25}) EXPECT_FALSE(d.Edit[k]->isEnabled()) << k;
        EXPECT_TRUE(d.Edit[0]->isEnabled());
        EXPECT_TRUE(d.Pagine->isTabVisible(0));
        EXPECT_FALSE(d.Pagine->isTabVisible(1));
        EXPECT_EQ(d.Label[18]->toolTip(), "Velocità iniziale");
        // "Poligono": the other page; Vi above Vf keeps the editor open with what was found.
        d.RadioTipo->Button(1)->click();
        EXPECT_EQ(p.Tipo, 1);
        EXPECT_TRUE(d.Pagine->isTabVisible(1));
        EXPECT_FALSE(d.Pagine->isTabVisible(0));
        d.btAggiungi->click();
        d.btAggiungi->click();
        EXPECT_EQ(d.GridVertici->DataRowCount(), 2);
        d.GridVertici->SetCurrentDataRow(1);
        d.btInserisci->click();
        EXPECT_EQ(p.Area.NPoint(), 2) << "row 1 inserts nothing";
        Scrivi(d.Edit[18], "5");
        Scrivi(d.Edit[19], "3");
        d.btAccetta->click();
        EXPECT_EQ(boxes.shown.back().text, "Velocità iniziale superiore alla velocità finale!");
        EXPECT_FALSE(d.result() == QDialog::Accepted);
        Scrivi(d.Edit[19], "6");
        d.btAccetta->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    int flag[kCampiPosizione] = {};
    flag[27] = 1;
    TfrmPosizioneMasso d(nullptr, p, 0, flag);
    EXPECT_FALSE(d.RadioTipo->isEnabled());
    EXPECT_TRUE(d.Edit[27]->isEnabled());
    EXPECT_FALSE(d.Edit[0]->isEnabled());
    d.Check[27]->click();
    EXPECT_FALSE(d.Edit[27]->isEnabled());
    EXPECT_TRUE(d.edDiametro->isEnabled()) << "the diameter has no switch";
    EXPECT_FALSE(d.ckAttiva->isEnabled());
}

TEST_F(FinestreInput, PositionListCommands)
{
    TfrmElencoPosMassi l(nullptr);
    l.btAggiungi->click();
    EXPECT_EQ(boxes.shown.back().text, "Occorre definire prima il profilo!");
    vsprog::CreaProgetto2D(false);
    l.Aggiorna();
    EXPECT_EQ(l.VSGrid1->DataRowCount(), 2);
    // Colour only: 1; the active flag: 1 and then 6.
    const SceltaColore prima = SetSceltaColore([](QWidget*, TColor& c) {
        c = 0x123456;
        return true;
    });
    script = {[](QDialog& d) {
                  auto& p = static_cast<TfrmPosizioneMasso&>(d);
                  EXPECT_FALSE(p.RadioTipo->isEnabled());
                  QTest::mouseClick(p.PanelColore, Qt::LeftButton);
                  p.btAccetta->click();
                  return d.result();
              },
              [](QDialog& d) {
                  auto& p = static_cast<TfrmPosizioneMasso&>(d);
                  p.ckAttiva->click();
                  p.btAccetta->click();
                  return d.result();
              }};
    l.VSGrid1->SetCurrentDataRow(2);
    l.btModifica->click();
    EXPECT_EQ(gPosMassi[1].Colore, 0x123456);
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_REDRAW});
    note.sent.clear();
    l.btModifica->click();
    SetSceltaColore(prima);
    EXPECT_EQ(gPosMassi[1].Attiva, 0);
    EXPECT_EQ(Flag(), (std::vector<int>{NOTIFY_REDRAW, NOTIFY_ADDITION}));

    // The context menu: every item switches the flags and announces stale results.
    const QList<QAction*> voci = l.PopupMenu1->actions();
    ASSERT_EQ(voci.size(), 5);
    EXPECT_EQ(voci[3]->text(), "Attiva posizioni con diametro masso uguale alla posizione corrente");
    note.sent.clear();
    voci[0]->trigger();
    EXPECT_EQ(gPosMassi[1].Attiva, 1);
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_REDRAW | NOTIFY_MODIFIED | NOTIFY_DISCARD});
    l.btElimina->click();
    EXPECT_EQ(gPosMassi.Count(), 1);
}

TEST_F(FinestreInput, OptionDialogRules)
{
    // Standard: 2012 greys the height factors and keeps their values; defaults come back.
    Norma.gTrH[0] = 1.05;
    {
        TfrmNormativa d(nullptr);
        EXPECT_EQ(d.windowTitle(), "Normativa");
        EXPECT_EQ(d.Descrizione[7]->text(), "Coeff. da applicare ai valori energetici");
        EXPECT_EQ(d.lbFmin->text(), "Franco superiore minimo [m]");
        EXPECT_TRUE(d.Edit[2][0]->isEnabled());
        d.RadioNormativa->Button(0)->click();
        EXPECT_EQ(Norma.Tipo, 0);
        for (int i : {2, 3})
            for (TVSEdit* e : d.Edit[i]) EXPECT_FALSE(e->isEnabled());
        EXPECT_EQ(d.Edit[2][0]->text(), "1.05");
        d.btDefault->click();
        EXPECT_EQ(Norma.Tipo, 1);
        EXPECT_EQ(d.Edit[2][0]->text(), "1.10");
        EXPECT_TRUE(d.Edit[2][0]->isEnabled());
        // Out of range: asked, No keeps the dialog open.
        Scrivi(d.Edit[0][0], "2");
        boxes.script = {VS_IDNO};
        d.btAccetta->click();
        EXPECT_FALSE(d.result() == QDialog::Accepted);
        EXPECT_EQ(boxes.shown.size(), 1u);
        d.btAnnulla->click();
        EXPECT_EQ(boxes.shown.size(), 1u) << "Annulla closes without the check";
    }
    {
        OpzAna.TipoAnalisi = 0;
        TfrmOpzioniAnalisi d(nullptr);
        for (TVSCheck* c : {d.ckPosizione, d.ckVelocita, d.ckKt, d.ckKn, d.ckPhi}) {
            EXPECT_FALSE(c->isEnabled());
            EXPECT_TRUE(c->isChecked()) << "greyed with its value";
        }
        d.RadioTipo->Button(1)->click();
        EXPECT_TRUE(d.ckKn->isEnabled());
        EXPECT_DOUBLE_EQ(d.edClassi->VMinimo(), 10);
        EXPECT_DOUBLE_EQ(d.edClassi->VMassimo(), 100);
    }
    {
        TfrmOpzModello d(nullptr);
        EXPECT_FALSE(d.edPasso->isEnabled());
        d.ckDiscretizza->click();
        EXPECT_TRUE(d.edPasso->isEnabled());
        EXPECT_EQ(d.lbPasso->text(), "Discretizzazione massima curva di livello [m]");
    }
    {
        OpzCamp.Forma = 0;
        OpzCamp.Raggio = 0.0;
        TfrmOpzSezCampionatura d(nullptr);
        EXPECT_TRUE(d.edRaggio->isEnabled());
        d.btAccetta->click();
        EXPECT_EQ(boxes.shown.back().text, "Occorre definire il raggio della circonferenza");
        EXPECT_FALSE(d.result() == QDialog::Accepted);
        d.RadioForma->Button(1)->click();
        EXPECT_FALSE(d.edRaggio->isEnabled());
        d.ckAutomatiche->click();
        for (QWidget* w : {static_cast<QWidget*>(d.RadioForma), static_cast<QWidget*>(d.edDistanza),
                           static_cast<QWidget*>(d.edSuddivisione), static_cast<QWidget*>(d.edRaggio)})
            EXPECT_FALSE(w->isEnabled());
        d.btAccetta->click();
        EXPECT_EQ(d.result(), QDialog::Accepted) << "a straight line needs no radius";
    }
}

TEST_F(FinestreInput, CalculationOptions)
{
    vsprog::CartellaTemporanea tmp;
    const std::string buono = tmp / "buono.res";
    const std::string altro = tmp / "altro.res";
    std::ofstream(buono, std::ios::binary) << std::string("MM_VORNASLIP_RES") + std::string(4, '\0') + "dati";
    std::ofstream(altro, std::ios::binary) << "un altro file qualsiasi";
    cOpzioniCalcolo o;
    TfrmOpzioniCalcolo d(nullptr, o, tmp.percorso);
    EXPECT_EQ(d.btAvvia->text(), "Avvia calcolo");
    EXPECT_FALSE(d.btApri->isEnabled());
    EXPECT_FALSE(d.btSalva->isEnabled());
    EXPECT_TRUE(d.ckSalva->isEnabled());

    // Saving: "Salva File " follows the box, the read choice is off.
    d.ckSalva->click();
    EXPECT_EQ(o.Salva, 1);
    EXPECT_TRUE(d.btSalva->isEnabled());
    EXPECT_FALSE(d.RadioSorgente->Button(1)->isEnabled());
    d.btAvvia->click();
    EXPECT_EQ(boxes.shown.back().text, "Selezionare il file di scrittura delle impostazioni di calcolo.");
    ScriptedFileChooser files({tmp / "uscita.res", altro, buono});
    d.btSalva->click();
    EXPECT_EQ(o.FileScrittura, tmp / "uscita.res");
    EXPECT_EQ(files.richieste.back().opz.cartella, tmp.percorso);
    EXPECT_TRUE(files.richieste.back().opz.chiediSovrascrittura);

    // Reading: clears the save option; a file without the signature is refused.
    d.ckSalva->click();
    d.RadioSorgente->Button(1)->click();
    EXPECT_EQ(o.LeggiDaFile, 1);
    EXPECT_FALSE(d.ckSalva->isEnabled());
    EXPECT_TRUE(d.btApri->isEnabled());
    d.btApri->click();
    EXPECT_EQ(boxes.shown.back().text, "Il file selezionato non è un file dati di VornaSlip.");
    EXPECT_EQ(o.FileLettura, "");
    bool chiuso = false;
    QObject::connect(&d, &QDialog::finished, [&chiuso] { chiuso = true; });
    d.btAnnulla->click();
    EXPECT_EQ(boxes.shown.back().text, "Selezionare il file di lettura delle impostazioni di calcolo.");
    EXPECT_FALSE(chiuso) << "no file: the dialog stays, whatever the button";
    d.btApri->click();
    EXPECT_EQ(o.FileLettura, buono);
    EXPECT_EQ(files.richieste.back().opz.filtro, "Dati analisi Vorna Slip|*.res");
    d.btAvvia->click();
    EXPECT_TRUE(chiuso);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

} // namespace
