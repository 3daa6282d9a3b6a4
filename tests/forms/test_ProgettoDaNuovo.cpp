// A 2D project entered by hand from "Nuovo" through the input forms, saved, analysed and
// reopened, against the same project built through the model API.

#include "tests/app/FinestraProva.h"

#include "app/U_frmNuovo.h"
#include "forms/input/U_DialoghiImportazione.h"
#include "forms/input/U_FinestreInput.h"
#include "forms/input/U_frmBarriera.h"
#include "forms/input/U_frmCarTratti.h"
#include "forms/input/U_frmElencoBarriere.h"
#include "forms/input/U_frmElencoMateriali.h"
#include "forms/input/U_frmElencoPosMassi.h"
#include "forms/input/U_frmNormativa.h"
#include "forms/input/U_frmOpzioniAnalisi.h"
#include "forms/input/U_frmPosizioneMasso.h"
#include "forms/input/U_frmProfilo.h"
#include "model/U_Barriera.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Normativa.h"
#include "model/U_Opzioni.h"
#include "model/U_Posizione.h"
#include "model/U_Profilo.h"
#include "simulation/U_Analisi.h"
#include "simulation/U_Risultati.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

namespace {

using namespace vsapp;
using vsprog::Bytes;
using vsprog::Record;
using C = Comando;

// The record of an object as the project file holds it.
// Everything the forms enter, and the results.
struct Stato {
    // Each field holds the Record bytes of one global, so one comparison checks every stored
    // field.
    Bytes est, des, norma, ana, profilo, posizioni, risultati;
    std::vector<Bytes> mat;
    // One record per material. The vector comparison also catches a difference in the number of
    // materials.
    static Stato Prendi()
    {
        Stato s{Record(Est), Record(Des),       Record(Norma), Record(OpzAna),
                Record(Profilo), Record(gPosMassi), Record(RisCM), {}};
        for (const cMateriale& m : Mat) s.mat.push_back(Record(m));
        return s;
    }
};

// The six profile vertices, typed through the form and added through the API alike.
const cPointR kPunti[6] = {{0, 45}, {20, 38}, {40, 28}, {60, 18}, {80, 10}, {100, 6}};

class ProgettoDaNuovo : public MainProva {
protected:
    void SetUp() override
    {
        MainProva::SetUp();
        // Registers the input windows and import dialogs so that the menu commands open them.
        RegistraFinestreInput();
        InstallaDialoghiImportazione();
    }
};

// The same project through the model API.
void CostruisciConLApi(bool& fatto)
{
    // Reports completion through fatto because ASSERT_EQ returns only from this function. The
    // caller stops when fatto is still false.
    vsprog::AzzeraTutto();
    cPolilinea linea;
    for (const cPointR& p : kPunti) linea.AddF(p);
    // A typed line reaches the work area's edges as the profile table closes it.
    linea.Prolunga(100.0, false);
    Profilo = cProfilo(Est.Min, Est.Max);
    ASSERT_EQ(Profilo.FineInserimento(linea, 1), 1);
    Mat[0].Nome = "Roccia compatta";
    Mat[0].Kn = cPointR(0.45, 0.5);
    Mat[1].Nome = "Detrito";
    // Only Kt.y changes, matching the single cell typed in column 6 of row 2.
    Mat[1].Kt = cPointR(Mat[1].Kt.x, 0.7);
    // Segments 0 and 1 take material 0 and segments 2 to 4 take material 1, as chosen for rows 3
    // to 5 of the segment table.
    for (int t = 0; t < 5; ++t) Profilo.SetCaratteristicheTratto(t < 2 ? 0 : 1, t);
    cBarriera b(70.0);
    b.Altezza = 4.0;
    b.Rmel = 1500.0;
    b.Rsel = 500.0;
    double y = 0;
    // The barrier's base height is the profile ordinate at x = 70.
    Profilo.Ordinata(cPointR(70.0, 0.0), y);
    b.QuotaBase = y;
    Profilo.AddBarriera(b);
    cPosizione p;
    p.Punto = cPoint3D(5.0, 0.0, 46.0);
    p.Velocita = cPoint3D(1.5, 0.0, 0.0);
    p.NPassi[0] = 3;
    p.Passi.x = 1.0;
    p.Masso.Diametro = 0.8;
    p.Masso.Peso = 600.0;
    gPosMassi.Add(p);
    Norma.Tipo = 0;
    // The values set in the analysis dialog: type button 1, 25 classes and the SEL check.
    OpzAna.TipoAnalisi = 1;
    OpzAna.NClassi = 25;
    OpzAna.VerificaSEL = 1;
    fatto = true;
}

TEST_F(ProgettoDaNuovo, EnteredSavedAnalysedAndReopened)
{
    TfrmMain& m = Finestra();
    // The modal dialogs are answered in order by the lambdas in modali.script. Each one is used
    // up, which the empty checks confirm.
    modali.script = {[](QDialog& d) {
        static_cast<TfrmNuovo&>(d).btCrea->click();
        return d.result();
    }};
    Clic(C::Nuovo1);
    ASSERT_TRUE(modali.script.empty());

    // "Dati" and "Geometria": every command of a 2D project enabled.
    for (QAction* a : m.menuBar()->actions()) {
        if (a->text() == "&Dati" || a->text() == "&Geometria") {
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
            for (QAction* voce : a->menu()->actions())
                if (voce->isVisible() && !voce->isSeparator()) {
                    EXPECT_TRUE(voce->isEnabled()) << voce->text().toStdString();
                }
        }
    }

    // The profile: six points added, typed in the table and closed.
    Clic(C::Profilo1);
    ASSERT_NE(frmProfilo, nullptr);
    Attiva(frmProfilo);
    // Six rows are added first, then x is typed in column 2 and y in column 3 of each.
    for (int i = 0; i < 6; ++i) frmProfilo->btAggiungi->click();
    for (int r = 1; r <= 6; ++r) {
        Cella(frmProfilo->VSGrid1, 2, r, QString::number(kPunti[r - 1].x));
        Cella(frmProfilo->VSGrid1, 3, r, QString::number(kPunti[r - 1].y));
    }
    ASSERT_EQ(frmProfilo->Logica().Poli.NPoint(), 6);
    EXPECT_DOUBLE_EQ(frmProfilo->Logica().Poli[2].x, 40.0);
    // Closing the line copies it into Profilo and disables adding further points.
    frmProfilo->btChiudi->click();
    ASSERT_EQ(Profilo.NPoint(), 6);
    EXPECT_FALSE(frmProfilo->btAggiungi->isEnabled());
    EXPECT_EQ(status.Modificato, 1);
    frmProfilo->close();

    // Two materials edited in their cells.
    Clic(C::Elencomateriali1);
    ASSERT_NE(frmElencoMateriali, nullptr);
    Attiva(frmElencoMateriali);
    VSGrid* g = frmElencoMateriali->VSGrid1;
    Cella(g, 2, 1, "Roccia compatta");
    Cella(g, 3, 1, "0.45");
    Cella(g, 4, 1, "0.5");
    Cella(g, 2, 2, "Detrito");
    Cella(g, 6, 2, "0.7");
    EXPECT_EQ(Mat[0].Nome, "Roccia compatta");
    EXPECT_DOUBLE_EQ(Profilo.Kn[0].y, 0.5) << "the segments of the material follow";
    frmElencoMateriali->close();

    // Segments 3 to 5 on the second material, chosen from the list.
    Clic(C::Areemateriali1);
    ASSERT_NE(frmCarTratti, nullptr);
    Attiva(frmCarTratti);
    for (int r = 3; r <= 5; ++r) {
        VSGrid* t = frmCarTratti->VSGrid1;
        // Each row's column-4 combo opens on a click. Down then Return picks the next material in
        // the list.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->CellRect(4, r).center());
        VSGridCombo* cb = t->InnerCombo();
        ASSERT_TRUE(cb->view()->isVisible()) << r;
        QTest::keyClick(cb->view(), Qt::Key_Down);
        QTest::keyClick(cb->view(), Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_EQ(Profilo.Materiali, (std::vector<int32_t>{0, 0, 1, 1, 1, 0}));
    frmCarTratti->close();

    // One barrier.
    Clic(C::Barriere1);
    ASSERT_NE(frmElencoBarriere, nullptr);
    // The barrier dialog is filled field by field with the abscissa, the height and the two
    // resistances that the API build sets.
    modali.script = {[](QDialog& d) {
        auto& b = static_cast<TfrmBarriera&>(d);
        Scrivi(b.Edit[0], "70");
        Scrivi(b.Edit[2], "4");
        Scrivi(b.Edit[3], "1500");
        Scrivi(b.Edit[4], "500");
        b.btAccetta->click();
        return d.result();
    }};
    frmElencoBarriere->btAggiungi->click();
    ASSERT_EQ(Profilo.NBarriere(), 1);
    EXPECT_EQ(frmElencoBarriere->VSGrid1->CurrentDataRow(), 1);
    frmElencoBarriere->close();

    // One release position: a grid of four start points.
    Clic(C::Condizioniinziali1);
    ASSERT_NE(frmElencoPosMassi, nullptr);
    modali.script = {[](QDialog& d) {
        auto& p = static_cast<TfrmPosizioneMasso&>(d);
        EXPECT_TRUE(p.RadioTipo->isEnabled());
        EXPECT_FALSE(p.Edit[1]->isEnabled()) << "no y in a 2D project";
        // Edits 0 and 2 take x and z of the start point. y stays disabled in 2D.
        Scrivi(p.Edit[0], "5");
        Scrivi(p.Edit[2], "46");
        Scrivi(p.Edit[3], "3");
        Scrivi(p.Edit[6], "1");
        Scrivi(p.Edit[9], "1.5");
        Scrivi(p.Edit[27], "600");
        Scrivi(p.edDiametro, "0.8");
        p.btAccetta->click();
        return d.result();
    }};
    frmElencoPosMassi->btAggiungi->click();
    ASSERT_EQ(gPosMassi.Count(), 1);
    frmElencoPosMassi->close();

    // The 2012 standard and the analysis options.
    modali.script = {[](QDialog& d) {
        auto& n = static_cast<TfrmNormativa&>(d);
        // Button 0 selects the standard shown as UNI 11211/2012 in the status panel. With it,
        // Edit[2][0] stays disabled.
        n.RadioNormativa->Button(0)->click();
        EXPECT_FALSE(n.Edit[2][0]->isEnabled());
        n.btAccetta->click();
        return d.result();
    }};
    Clic(C::Normativa1);
    EXPECT_EQ(Norma.Tipo, 0);
    EXPECT_EQ(m.PanelNorm->text(), "UNI 11211/2012 (NTC 2008)");
    modali.script = {[](QDialog& d) {
        auto& o = static_cast<TfrmOpzioniAnalisi&>(d);
        o.RadioTipo->Button(1)->click();
        EXPECT_TRUE(o.ckKn->isEnabled());
        Scrivi(o.edClassi, "25");
        o.ckSEL->click();
        o.btAccetta->click();
        return d.result();
    }};
    Clic(C::Opzionianalisi1);
    EXPECT_EQ(OpzAna.NClassi, 25);
    ASSERT_TRUE(modali.script.empty());

    // Saved, analysed, saved with its results, reopened.
    const std::string marker = tmp / "Mano.vsl";
    files.script = {marker};
    Clic(C::SalvaconNome1);
    EXPECT_EQ(status.Modificato, 0);
    // Saved before the analysis, then saved again so the file also carries the results.
    Clic(C::Avviaanalisi1);
    ASSERT_EQ(Des.AnalisiEseguita, 1);
    ASSERT_GT(RisCM.NTraiettorie(), 0);
    Clic(C::Salva1);
    // prima is taken after the second save and letto after reopening. Both must match the API
    // build byte for byte.
    const Stato prima = Stato::Prendi();
    files.script = {marker};
    Clic(C::Apri1);
    ASSERT_EQ(Des.AnalisiEseguita, 1);
    const Stato letto = Stato::Prendi();

    // The same project through the model API, analysed here.
    bool fatto = false;
    CostruisciConLApi(fatto);
    ASSERT_TRUE(fatto);
    // The API build is analysed directly. AnalisiEseguita is set by hand so the des record matches
    // the one the menu run stored.
    ASSERT_EQ(EseguiAnalisi(), EsitoAnalisi::Eseguita);
    Des.AnalisiEseguita = 1;
    const Stato api = Stato::Prendi();
    for (const Stato* s : {&prima, &letto}) {
        EXPECT_EQ(s->est, api.est);
        EXPECT_EQ(s->norma, api.norma);
        EXPECT_EQ(s->ana, api.ana);
        EXPECT_EQ(s->profilo, api.profilo);
        EXPECT_EQ(s->posizioni, api.posizioni);
        EXPECT_EQ(s->mat, api.mat);
        EXPECT_EQ(s->des, api.des);
        EXPECT_EQ(s->risultati, api.risultati);
    }
}

} // namespace

namespace {

// Changes made in an option dialog and then cancelled leave the record and the analysis.
TEST_F(ProgettoDaNuovo, CancelRestoresTheOptionRecords)
{
    const std::string marker = CopiaEsempio();
    Finestra();
    files.script = {marker};
    Clic(C::Apri1);
    ASSERT_EQ(Des.AnalisiEseguita, 1);
    const Bytes norma = Record(Norma);
    const Bytes ana = Record(OpzAna);
    modali.script = {[](QDialog& d) {
                         auto& n = static_cast<TfrmNormativa&>(d);
                         // Each lambda first moves the choice away from its current value (1 -
                         // Tipo), so a change is always made before cancelling. It returns 1 if
                         // accepted, otherwise 2.
                         n.RadioNormativa->Button(1 - Norma.Tipo)->click();
                         n.btDefault->click();
                         Scrivi(n.edFrattile, "90");
                         n.btAnnulla->click();
                         return d.result() == QDialog::Accepted ? 1 : 2;
                     },
                     [](QDialog& d) {
                         auto& o = static_cast<TfrmOpzioniAnalisi&>(d);
                         o.RadioTipo->Button(1 - OpzAna.TipoAnalisi)->click();
                         o.ckSEL->click();
                         o.btAnnulla->click();
                         return d.result() == QDialog::Accepted ? 1 : 2;
                     }};
    Clic(C::Normativa1);
    Clic(C::Opzionianalisi1);
    EXPECT_TRUE(modali.script.empty());
    // After cancelling, both records must be unchanged byte for byte, the analysis must still
    // count as run, and the project must not be marked modified.
    EXPECT_EQ(Record(Norma), norma);
    EXPECT_EQ(Record(OpzAna), ana);
    EXPECT_EQ(Des.AnalisiEseguita, 1);
    EXPECT_EQ(status.Modificato, 0);
}

} // namespace
