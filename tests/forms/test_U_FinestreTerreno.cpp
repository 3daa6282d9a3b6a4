// The 3D terrain forms as widgets: registration, the enabling rules of the editors, commands
// driven by clicks with their modal answers, and pictures of every form.

#include "forms/input/U_FinestreInput.h"
#include "forms/input/U_LogicaTerreno.h"
#include "forms/input/U_frmElencoBarriere3D.h"
#include "forms/input/U_frmElencoCurveLivello.h"
#include "forms/input/U_frmElencoElementi.h"
#include "forms/input/U_frmElencoLineeVincolo.h"
#include "forms/input/U_frmElencoPunti.h"
#include "model/U_Barriera3D.h"
#include "model/U_CurvaLivello.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "tests/forms/MeshProva.h"
#include "tests/project/ProgettoFile.h"
#include "tests/ui/UnitaProva.h"
#include "ui/U_UnitaMisura.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSCombo.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>

namespace {

// Fixture for every test below: TipoAnalisi is set to 1, and each modal dialog is answered by the
// next handler queued in script. Sent notifications are recorded in note and message boxes are
// captured in boxes.
class FinestreTerreno : public vsprog::ProgettoFileTest {
protected:
    void SetUp() override
    {
        ProgettoFileTest::SetUp();
        Des.TipoAnalisi = 1;
        // The previous executor is kept in prima_ so TearDown can put it back. A dialog pops the
        // front handler before the handler runs, so a dialog opened from inside a handler takes
        // the next entry. Queued handlers are consumed strictly in the order the dialogs appear.
        prima_ = SetEsecutoreModale([this](QDialog& d) {
            if (script.empty()) {
                // A dialog with nothing queued fails the test and answers 2, which is neither
                // QDialog::Rejected (0) nor QDialog::Accepted (1).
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
        // Restored before the base TearDown so nothing after this test reaches the lambda that
        // captures this fixture.
        SetEsecutoreModale(prima_);
        ProgettoFileTest::TearDown();
    }
    // Flags of all recorded notifications, in sending order, so a test can compare the whole
    // sequence at once.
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

// Types a value the way the tests need it: setText alone only changes the text, and GetValue is
// then called so the edit reads it back. The node test relies on this: 300 written here changes
// the node's z.
void Scrivi(TVSEdit* e, const QString& t)
{
    e->setText(t);
    e->GetValue();
}

using vsforms::Mesh;

// Each terrain form must be registered, build from its factory with no parent, carry its title and
// stay on top. unique_ptr owns each built widget and destroys it every loop.
TEST_F(FinestreTerreno, RegisteredWithTheirTitles)
{
    RegistraFinestreInput();
    struct Caso {
        IdFinestra id;
        const char* titolo;
    };
    for (const Caso& c : {Caso{IdFinestra::ElencoPunti, "Punti Piano"},
                          Caso{IdFinestra::ElencoCurveLivello, "Curve di Livello"},
                          Caso{IdFinestra::CurveLivelloPQ, "Curve di livello da piano quotato"},
                          Caso{IdFinestra::ElencoLineeVincolo, "Linee di Vincolo"},
                          Caso{IdFinestra::ElencoBarriere3D, "Elenco Barriere"},
                          Caso{IdFinestra::ElencoPolMat, "Elenco poligoni materiale"},
                          Caso{IdFinestra::ElencoElementi, "Elementi"}}) {
        ASSERT_TRUE(FinestraRegistrata(c.id)) << c.titolo;
        std::unique_ptr<QWidget> w(FabbricaFinestra(c.id)(nullptr));
        EXPECT_EQ(w->windowTitle(), c.titolo);
        EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    }
}

// Two additions give two rows, with the last one current; rows are counted from 1. With the second
// point at x 0.03, accepting a tolerance of 0.04 leaves one point, and the message reports one
// removal.
TEST_F(FinestreTerreno, SpotHeightButtons)
{
    TfrmElencoPunti w(nullptr);
    w.btAdd->click();
    w.btAdd->click();
    EXPECT_EQ(w.VSGrid1->DataRowCount(), 2);
    EXPECT_EQ(w.VSGrid1->CurrentDataRow(), 2);
    Profilo3D.Punti[1].x = 0.03;
    // The tolerance dialog: 0.04 typed and accepted.
    script = {[](QDialog& d) {
        auto& t = static_cast<TfrmTolleranza&>(d);
        EXPECT_EQ(t.VSEdit1->text(), "0.05");
        Scrivi(t.VSEdit1, "0.04");
        t.btAccetta->click();
        return d.result();
    }};
    // Button1 opens the tolerance dialog, which consumes the queued handler; its edit starts at
    // 0.05.
    w.Button1->click();
    EXPECT_EQ(Profilo3D.Punti.count, 1);
    EXPECT_EQ(w.VSGrid1->DataRowCount(), 1);
    EXPECT_EQ(boxes.shown.back().text, "Sono stati eliminati 1 punti");
    script = {[](QDialog& d) {
        static_cast<TfrmTolleranza&>(d).btAnnulla->click();
        return d.result();
    }};
    // Recordings are cleared first so the check proves a cancelled tolerance dialog sends nothing.
    note.sent.clear();
    w.Button1->click();
    EXPECT_TRUE(note.sent.empty());
}

TEST_F(FinestreTerreno, ContourLineListAndEditor)
{
    TfrmElencoCurveLivello l(nullptr);
    // Closed from the title bar: nothing added.
    script = {[](QDialog& d) {
                  static_cast<TfrmPuntiCurvaLivello&>(d).btAggiungi->click();
                  d.reject();
                  return d.result();
              },
              [](QDialog& d) {
                  auto& e = static_cast<TfrmPuntiCurvaLivello&>(d);
                  // The Check box is hidden in this single-line editor; it shows only when an
                  // apply pointer is given, as below.
                  EXPECT_TRUE(e.Check->isHidden());
                  Scrivi(e.EditZ, "12");
                  e.btAggiungi->click();
                  e.btAggiungi->click();
                  e.btInserisci->click();
                  EXPECT_EQ(e.VSGrid1->DataRowCount(), 3);
                  e.btOk->click();
                  return d.result();
              }};
    l.btAggiungi->click();
    EXPECT_EQ(Profilo3D.CurveLivello.count, 0);
    l.btAggiungi->click();
    ASSERT_EQ(Profilo3D.CurveLivello.count, 1);
    EXPECT_DOUBLE_EQ(Profilo3D.CurveLivello[0].z, 12.0);
    // Only two or more points are required of the stored line, not the three grid rows.
    EXPECT_GE(Profilo3D.CurveLivello[0].CurvaEla.NPoint(), 2);
    EXPECT_EQ(l.VSGrid1->CurrentDataRow(), 1);
    EXPECT_EQ(Flag().back(), NOTIFY_ADDITION);

    // Several lines: only the elevation, and only while the box is ticked.
    cCurvaLivello c = Profilo3D.CurveLivello[0];
    int applica = 0;
    // With an applica pointer the editor works on several lines: grid and elevation stay disabled
    // until the box is ticked, which writes 1 to applica. The title shows z with two decimals.
    TfrmPuntiCurvaLivello e(nullptr, &c, &applica);
    EXPECT_EQ(e.windowTitle(), "Curva di Livello z=12.00");
    EXPECT_FALSE(e.VSGrid1->isEnabled());
    EXPECT_FALSE(e.EditZ->isEnabled());
    e.Check->click();
    EXPECT_EQ(applica, 1);
    EXPECT_TRUE(e.EditZ->isEnabled());
}

TEST_F(FinestreTerreno, ConstraintLineList)
{
    TfrmElencoLineeVincolo l(nullptr);
    // No dialog is queued, so adding needs none. The second add matches the first line and is
    // refused with the message checked below.
    l.btAggiungi->click();
    l.btAggiungi->click();
    EXPECT_EQ(boxes.shown.back().text, "La linea di vincolo non è stata aggiunta:\nconcide con una già presente.");
    // Left without vertices after "Modifica": removed.
    script = {[](QDialog& d) {
        static_cast<TfrmPuntiLineaVincolo&>(d).btOk->click();
        return d.result();
    }};
    l.btModifica->click();
    EXPECT_EQ(Profilo3D.LineeVincolo.count, 0);
    EXPECT_EQ(l.VSGrid1->DataRowCount(), 0);
}

TEST_F(FinestreTerreno, MaterialChooser)
{
    // Two materials; index 1 gets a name and a Kt range for the labels checked below.
    Mat.resize(2);
    Mat[1].Nome = "Detrito";
    Mat[1].Kt = cPointR(0.6, 0.7);
    int m = 0;
    int applica = 0;
    // With no vertex polygon the vertex panel is hidden. The applica pointer shows Check and keeps
    // the combo disabled until it is ticked. One Down key selects material 1, and the labels print
    // its Kt range with two decimals.
    TfrmProprieta p(nullptr, &m, nullptr, &applica);
    EXPECT_TRUE(p.PanelVertici->isHidden());
    EXPECT_FALSE(p.Check->isHidden());
    EXPECT_FALSE(p.Combo->isEnabled());
    p.Check->click();
    EXPECT_TRUE(p.Combo->isEnabled());
    p.Combo->setFocus();
    QTest::keyClick(p.Combo, Qt::Key_Down);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(p.Label[1]->text(), "Kt_min = 0.60");
    EXPECT_EQ(p.Label[4]->text(), "Kt_max = 0.70");

    // Vertex edits stay when the chooser is cancelled; the material does not change.
    TfrmElencoPolMat l(nullptr);
    // First handler: the chooser for a new polygon is accepted with no vertices. Second, on
    // Modifica: a vertex is added and material 1 picked, then cancelled.
    script = {[](QDialog& d) {
                  static_cast<TfrmProprieta&>(d).btAccetta->click();
                  return d.result();
              },
              [](QDialog& d) {
                  auto& c = static_cast<TfrmProprieta&>(d);
                  c.btAggiungi->click();
                  c.Combo->setFocus();
                  QTest::keyClick(c.Combo, Qt::Key_Down);
                  c.btAnnulla->click();
                  return d.result();
              }};
    l.btAggiungi->click();
    ASSERT_EQ(PolMat.Count(), 1);
    EXPECT_EQ(PolMat.Poligoni[0].NPoint(), 0);
    // Rows are counted from 1, so row 1 is polygon 0.
    l.VSGrid1->SetCurrentDataRow(1);
    note.sent.clear();
    l.btModifica->click();
    EXPECT_EQ(PolMat.Poligoni[0].NPoint(), 1);
    EXPECT_EQ(PolMat.Materiali[0], 0);
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_MODEL_CHANGE}) << "the vertex added is announced";
}

TEST_F(FinestreTerreno, BarrierEditorSwitches)
{
    TfrmElencoBarriere3D l(nullptr);
    // The editor for a new barrier starts named "Barriera" with two posts and constant height.
    // Unticking makes H editable per post and disables Edit[0]. With one post left Accetta does
    // not close, so Annulla ends it and nothing is added.
    script = {[](QDialog& d) {
        auto& b = static_cast<TfrmBarriera3D&>(d);
        EXPECT_EQ(b.EditNome->text(), "Barriera");
        EXPECT_EQ(b.VSGrid1->DataRowCount(), 2);
        // With "Altezza costante" set the H column is grey and read-only.
        EXPECT_TRUE(b.Check[0]->isChecked());
        EXPECT_FALSE(b.VSGrid1->Colonna(4)->editable);
        EXPECT_EQ(b.VSGrid1->Colonna(4)->background, 0xC0C0C0);
        b.Check[0]->click();
        EXPECT_TRUE(b.VSGrid1->Colonna(4)->editable);
        EXPECT_FALSE(b.Edit[0]->isEnabled());
        b.btElimina->click();
        b.btAccetta->click();
        EXPECT_NE(d.result(), QDialog::Accepted) << "one post: the editor stays open";
        b.btAnnulla->click();
        return d.result();
    }};
    l.btAggiungi->click();
    EXPECT_EQ(Profilo3D.Barriere.count, 0);
    EXPECT_EQ(boxes.shown.back().text, "Polilinea non definita correttamente!");

    // Added outside the form, so Aggiorna is needed before the grid lists it.
    AggiungiBarriera3D(NuovaBarriera3D());
    l.Aggiorna();
    l.VSGrid1->SetCurrentDataRow(1);
    script = {[](QDialog& d) {
        auto& b = static_cast<TfrmBarriera3D&>(d);
        b.EditNome->setText("Rete");
        // setText does not emit textEdited in Qt, so the signal is emitted by hand to act like
        // typing.
        emit b.EditNome->textEdited("Rete");
        b.btAccetta->click();
        return d.result();
    }};
    note.sent.clear();
    l.btModifica->click();
    EXPECT_EQ(Profilo3D.Barriere[0].Nome, "Rete");
    // A rename sends only a redraw.
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_REDRAW});
}

TEST_F(FinestreTerreno, GeneratedContourLines)
{
    TfrmCurveLivelloPQ l(nullptr);
    // No model yet: Genera shows only the message. Elimina on the empty list still sends one
    // keep-analysis notification.
    l.btGenera->click();
    EXPECT_EQ(boxes.shown.back().text, "Non è possibile costruire le curve di livello.\nGenerare prima il modello.");
    l.btElimina->click();
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_KEEP_ANALYSIS});

    // Mesh builds the model and SetLimiti its bounds, which fill the options dialog's start
    // values.
    Mesh();
    Profilo3D.SetLimiti();
    // Start values 0, 20, 5: the highest level 100; cancelled, then 1, 1, 3 confirmed twice.
    auto risposta = [](bool conferma) {
        return [conferma](QDialog& d) {
            auto& o = static_cast<TfrmOpzGenCL&>(d);
            EXPECT_EQ(o.Edit[5]->text(), "100.00");
            EXPECT_FALSE(o.Edit[0]->isEnabled());
            if (!conferma) {
                o.btAnnulla->click();
                return d.result();
            }
            Scrivi(o.Edit[2], "1");
            Scrivi(o.Edit[3], "1");
            Scrivi(o.Edit[4], "3");
            // The highest level is recomputed only when Aggiorna is called after typing.
            o.Aggiorna();
            EXPECT_EQ(o.Edit[5]->text(), "4.00");
            o.btOk->click();
            return d.result();
        };
    };
    script = {risposta(false), risposta(true), risposta(true)};
    note.sent.clear();
    // The cancelled run adds no curves and sends nothing.
    l.btGenera->click();
    EXPECT_EQ(CurveLivPQ.count, 0);
    EXPECT_TRUE(note.sent.empty());
    l.btGenera->click();
    const int n = CurveLivPQ.count;
    ASSERT_GT(n, 0);
    EXPECT_DOUBLE_EQ(CurveLivPQ[0].z, 1.0);
    l.btGenera->click();
    // A second run appends a full set rather than replacing the first.
    EXPECT_EQ(CurveLivPQ.count, 2 * n) << "generated again, listed twice";
    EXPECT_EQ(l.VSGrid1->DataRowCount(), 2 * n);
    l.VSGrid1->SetCurrentDataRow(1);
    l.btElimina->click();
    EXPECT_EQ(CurveLivPQ.count, 2 * n - 1);
    // Three notifications: two generations and one deletion; the cancelled run sent none.
    EXPECT_EQ(Flag(), std::vector<int>(3, NOTIFY_KEEP_ANALYSIS));
    CurveLivPQ.Delete();
}

TEST_F(FinestreTerreno, PointEditorAndQueries)
{
    // 2D without switches: Z disabled; with switches Z follows its switch, its box disabled.
    Des.TipoAnalisi = 0;
    cPoint3D p(1, 2, 3);
    {
        TfrmModPunto3D e(nullptr, p, nullptr);
        EXPECT_TRUE(e.PanelCheck->isHidden());
        EXPECT_FALSE(e.Edit[2]->isEnabled());
    }
    // One switch per coordinate, 1 meaning on. Z's own box stays disabled even though its switch
    // is on.
    int f[3] = {1, 0, 1};
    {
        TfrmModPunto3D e(nullptr, p, f);
        EXPECT_TRUE(e.Edit[0]->isEnabled());
        EXPECT_FALSE(e.Edit[1]->isEnabled());
        EXPECT_TRUE(e.Edit[2]->isEnabled());
        EXPECT_FALSE(e.Check[2]->isEnabled());
        e.Check[1]->click();
        EXPECT_TRUE(e.Edit[1]->isEnabled());
    }
    Des.TipoAnalisi = 1;
    Mesh();
    umis.lung1 = 1; // centimetres
    // n is an index from 0; the titles show n + 1, hence "n° 2".
    int n = 1;
    auto* el = new TfrmInterrogaElemento(nullptr, &n);
    EXPECT_EQ(el->windowTitle(), "Elemento n° 2");
    // Unit vectors are shown as they are, not in centimetres.
    EXPECT_EQ(el->LabelNormale->text().toStdString(), TestoVersore(Profilo3D.Elementi[1].e2));
    // The third component of the normal is parsed back; scaling it to centimetres would push it
    // past 1.
    EXPECT_LE(std::abs(el->LabelNormale->text().section(';', 2).remove(')').trimmed().toDouble()), 1.0);
    EXPECT_EQ(el->GruppoNodi->title(), " Coordinate nodi [cm] ");
    delete el;
    auto* nodo = new TfrmNodo(nullptr, &n);
    EXPECT_EQ(nodo->windowTitle(), "Nodo n° 2");
    // 300 typed with lengths in centimetres is stored as 3.0.
    Scrivi(nodo->Edit[2], "300");
    EXPECT_DOUBLE_EQ(Profilo3D.Nodi[1].z, 3.0);
    EXPECT_EQ(Flag(), std::vector<int>{7});
    delete nodo;

    // The element table: the same material sends nothing, another one copies its ranges.
    Mat.resize(2);
    Mat[1].Kn = cPointR(0.1, 0.2);
    note.sent.clear();
    // Returns 0 and sends nothing when the material is unchanged. Returns 1 for a different one,
    // copying its Kn range to the element and sending one model change.
    EXPECT_EQ(CambiaMaterialeElemento(1, 0), 0);
    EXPECT_TRUE(note.sent.empty());
    EXPECT_EQ(CambiaMaterialeElemento(1, 1), 1);
    EXPECT_EQ(Profilo3D.Elementi[0].Kn(), cPointR(0.1, 0.2));
    EXPECT_EQ(Flag(), std::vector<int>{NOTIFY_MODEL_CHANGE});
}

} // namespace
