// The result windows from the main window on both examples, read back through their tables.

#include "forms/results/U_FinestreRisultati.h"
#include "forms/results/U_LogicaBarriere.h"
#include "forms/results/U_frmResBarriere.h"
#include "forms/results/U_frmResElementi.h"
#include "forms/results/U_frmResElementiFrattile.h"
#include "forms/results/U_frmRisultati.h"
#include "forms/results/U_frmSezCampionatura.h"
#include "forms/results/U_frmValueCampionatura.h"
#include "forms/results/U_frmValueDia.h"
#include "forms/results/U_LogicaSezioni.h"
#include "simulation/U_RisSezCampionatura.h"
#include "forms/results/U_frmValNum.h"
#include "simulation/U_Risultati.h"
#include "ui/widgets/U_VSCheck.h"
#include "forms/results/U_frmRisBarriere3D.h"
#include "forms/results/U_frmValoriSez.h"
#include "model/U_Normativa.h"
#include "simulation/U_RisBarriera.h"
#include "tests/app/FinestraProva.h"
#include "tests/graphics/Esempi.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace {

using C = Comando;

// The text and colour a table draws in data cell (col, row).
DisegnoCella Cella(VSGrid* g, int col, int row) { return g->Disegna(col, row, RettangoloCella{0, 0, 80, 18}); }

// Only the text of Cella. The checks below compare the formatted string the grid would draw, not
// the model value.
std::string Testo(VSGrid* g, int col, int row) { return Cella(g, col, row).testo; }

// MainProva extended with the result windows registered and the section-count callback set.
// TearDown undoes both so later tests start without them.
class FinestreRisultati : public vsapp::MainProva {
protected:
    void SetUp() override
    {
        MainProva::SetUp();
        // Registers the result windows with the main window so that the menu commands can open
        // them.
        RegistraFinestreRisultati();
        RegistraContaSezioni([] { return SezCamp.NPoint(); });
    }
    void TearDown() override
    {
        // The base teardown runs first. Then the callback and each of the seven window ids are
        // cleared by registering an empty entry.
        MainProva::TearDown();
        RegistraContaSezioni({});
        for (IdFinestra id : {IdFinestra::ResBarriere, IdFinestra::RisBarriere3D, IdFinestra::Risultati,
                              IdFinestra::ResElementi, IdFinestra::ResElementiFrattile, IdFinestra::SezCampionatura,
                              IdFinestra::SezCampionaturaFrattile})
            RegistraFinestra(id, {});
    }
    // Copies the 3D example file and its folder of the same name into the fixture's tmp folder, so
    // opening it never touches the source tree. Returns the copied .vsl path. fs::copy throws if
    // the target file already exists, so this is called once per test.
    std::string CopiaEsempio3D()
    {
        namespace fs = std::filesystem;
        const std::string sorgente = std::string(VS_SOURCE_DIR) + "/examples/";
        fs::copy(sorgente + "Esempio3D.vsl", tmp / "Esempio3D.vsl");
        fs::copy(sorgente + "Esempio3D", tmp / "Esempio3D", fs::copy_options::recursive);
        return tmp / "Esempio3D.vsl";
    }
    // The file dialog is answered from files.script. The project must load with AnalisiEseguita at
    // 1, so the file must carry results. The ASSERT returns only from Apri, not from the calling
    // test.
    void Apri(const std::string& marker)
    {
        Finestra();
        files.script = {marker};
        Clic(C::Apri1);
        ASSERT_EQ(Des.AnalisiEseguita, 1);
    }
    // Opens the summary window and checks each label against RisCM and CalcolaSintesi, formatted
    // with the same units and two decimals.
    void VerificaSintesi()
    {
        auto* f = ApriDaMenu<TfrmRisultati>(C::Risultati2, IdFinestra::Risultati);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), "Risultati");
        const SintesiRisultati s = CalcolaSintesi();
        EXPECT_EQ(f->lbTraiettorie->text().toInt(), RisCM.NTraiettorieCalcolate());
        EXPECT_EQ(f->lbDistMin->text().toStdString(), ToStrUM(RisCM.DistMin, LUNG1, 2));
        EXPECT_EQ(f->lbDistMax->text().toStdString(), ToStrUM(RisCM.DistMax, LUNG1, 2));
        EXPECT_EQ(f->lbVmax->text().toStdString(), ToStrUM(s.vMax, UDIM, 2));
        EXPECT_EQ(f->lbHmax->text().toStdString(), ToStrUM(s.hMax, LUNG1, 2));
    }
    // Closes any window already registered for the id and flushes deferred deletes. The window
    // found after the click is then a new one built by the command, not the old one awaiting
    // deletion.
    template <class W>
    W* ApriDaMenu(C c, IdFinestra id)
    {
        TfrmMain& m = *w;
        if (QWidget* aperta = m.Finestra(id)) aperta->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(m.Azione(c)->isEnabled());
        Clic(c);
        // dynamic_cast gives null when the id maps to a window of another type, and the EXPECT
        // below reports it.
        auto* f = dynamic_cast<W*>(m.Finestra(id));
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_TRUE(f->isVisible());
        }
        return f;
    }
};

TEST_F(FinestreRisultati, BarrierResults2DFromTheMenu)
{
    Apri(CopiaEsempio());
    auto* f = ApriDaMenu<TfrmResBarriere>(C::Risultatibarriere1, IdFinestra::ResBarriere);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Risultati barriere");
    // The 2D example has two barriers, one row each.
    EXPECT_EQ(f->VSGrid1->DataRowCount(), 2);
    // With SEL off, tab 0 is hidden and tab 1, MEL, is current.
    EXPECT_FALSE(f->TabControl1->isTabVisible(0)) << "SEL off: only the MEL tab";
    EXPECT_EQ(f->TabControl1->currentIndex(), 1);
    EXPECT_EQ(f->VSGrid1->TestoIntestazione(6), "Hd [m]");
    // Columns 6 and 7 are lengths in LUNG1. The other columns from 2 up are in UDIM. Each cell is
    // checked against CellaBarriera2D at level 1.
    for (int row = 1; row <= 2; ++row)
        for (int col = 2; col <= kColonneBarriere; ++col)
            EXPECT_EQ(Testo(f->VSGrid1, col, row), ToStrUM(CellaBarriera2D(1, col, row), col >= 6 && col <= 7 ? LUNG1 : UDIM, 2))
                << col << "," << row;
    EXPECT_EQ(Testo(f->VSGrid1, 5, 2), "100.00") << "the sentinel of a barrier never reached";
    EXPECT_EQ(Cella(f->VSGrid1, 5, 2).colore, clBlack);
    EXPECT_EQ(Testo(f->VSGrid1, 2, 1), ToStrUM(RisBarriere[0].Tratto.VdMEL, UDIM, 2));

    // A failing factor is red.
    Profilo.Barriere[0].Rmel = 0.5 * Norma.gE[0] * RisBarriere[0].Tratto.GetEnergiaCinetica(1);
    // With Rmel at half of gE[0] times the kinetic energy, column 5 reads 0.50, below 1, and is
    // drawn in red (TColor 255); column 7 stays black. No refresh is called: Disegna reads the
    // model each time.
    EXPECT_EQ(Testo(f->VSGrid1, 5, 1), "0.50");
    EXPECT_EQ(Cella(f->VSGrid1, 5, 1).colore, TColor(255));
    EXPECT_EQ(Cella(f->VSGrid1, 7, 1).colore, clBlack);

    // Details: the heights, then the velocities of the next row once the window is open.
    EXPECT_EQ(f->lbNmi->text().toStdString(), "Nmi = " + std::to_string(RisBarriere[0].Tratto.Nmi));
    // The heights button opens the design-values window in type 3 on the tract's ListaH.
    f->btAltezze->click();
    ASSERT_NE(frmValoriSez, nullptr);
    EXPECT_EQ(frmValoriSez->Logica().tipo, 3);
    EXPECT_EQ(frmValoriSez->Logica().valori.count, RisBarriere[0].Tratto.ListaH.count);
    // The velocities button reuses the same window, switching it to type 5 with the design value
    // from ListaV.
    f->btVelocita->click();
    EXPECT_EQ(frmValoriSez->Logica().tipo, 5);
    EXPECT_EQ(frmValoriSez->Logica().xp, ParametriProgetto(RisBarriere[0].Tratto.ListaV));
    // Closing the barrier window closes the design values too.
    f->close();
    EXPECT_EQ(frmValoriSez, nullptr);
}

TEST_F(FinestreRisultati, BarrierResults3DFromTheMenuWithSel)
{
    Apri(CopiaEsempio3D());
    // SEL is set after loading and before the window opens, so tab 0 is visible.
    OpzAna.VerificaSEL = 1;
    auto* f = ApriDaMenu<TfrmRisBarriere3D>(C::Risultatibarriere1, IdFinestra::RisBarriere3D);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->TabControl1->isTabVisible(0));
    EXPECT_EQ(f->VSGrid1->DataRowCount(), 1);
    EXPECT_EQ(f->VSGrid2->DataRowCount(), 2);
    // Level 1, then level 0. Changing the tab changes Livello, and both tables redraw for that
    // level: one barrier row and two tract rows.
    for (int livello : {1, 0}) {
        f->TabControl1->setCurrentIndex(livello);
        EXPECT_EQ(f->Livello(), livello);
        for (int col = 2; col <= kColonneBarriere; ++col) {
            const int u = col >= 6 && col <= 7 ? LUNG1 : UDIM;
            EXPECT_EQ(Testo(f->VSGrid1, col, 1), ToStrUM(CellaBarriera3D(livello, col, 1), u, 2));
            for (int t = 1; t <= 2; ++t)
                EXPECT_EQ(Testo(f->VSGrid2, col, t), ToStrUM(CellaTratto3D(livello, 0, col, t), u, 2));
        }
    }
    f->btVelocita->click();
    ASSERT_NE(frmValoriSez, nullptr);
    EXPECT_EQ(frmValoriSez->Logica().valori.count, RisBarriere3D[0].Tratti[0].ListaV.count);
    // Moving down in the tract table makes the open design-values window follow the second tract's
    // velocities.
    f->VSGrid2->KeyDown(GridEditor::tGiu, false);
    ASSERT_EQ(f->VSGrid2->CurrentDataRow(), 2);
    EXPECT_EQ(frmValoriSez->Logica().valori.count, RisBarriere3D[0].Tratti[1].ListaV.count);
    EXPECT_EQ(f->lbNm->text().toStdString(), TestoNm(0, 1));
}

TEST_F(FinestreRisultati, DesignValuesWindowViewsAndFractile)
{
    Lista<double> v;
    // Twenty values from 1.0 to 10.5 in steps of 0.5, out of order. 7 and 20 share no factor, so
    // i*7 mod 20 visits each of 0 to 19 once; i = 1 gives 4.5 and i = 3 gives 1.5.
    for (int i = 0; i < 20; ++i) v.Add(0.5 * ((i * 7) % 20) + 1.0);
    const double x = 4.0;
    // The test assigns the global itself, as the opening commands do. The check after close then
    // shows the window resets it.
    auto* f = frmValoriSez = new TfrmValoriSez(nullptr, &x, nullptr, v, 3);
    f->show();
    ASSERT_EQ(frmValoriSez, f);
    EXPECT_EQ(f->windowTitle(), "Valori di progetto");
    EXPECT_EQ(f->VSGrid1->DataRowCount(), 20);
    EXPECT_EQ(f->VSGrid1->TestoIntestazione(2), "H [m]");
    EXPECT_EQ(Testo(f->VSGrid1, 2, 1), ToStrUM(v[0], LUNG1, 4));
    EXPECT_EQ(f->lbRiga1->text().toStdString(), "X = 4.00 m");
    // Expected design height: GAltezza(1) times the design parameter of v, plus the design
    // freeboard, in metres with two decimals.
    EXPECT_EQ(f->lbTabella[1][1]->text().toStdString(),
              ToStrUM(Norma.GAltezza(1) * ParametriProgetto(v) + FrancoDiProgetto(), LUNG1, 2));
    EXPECT_EQ(f->lbTabella[1][2]->text(), "") << "SEL off";
    EXPECT_EQ(f->lbTabella[1][1]->toolTip(), "Altezza di progetto più franco minimo");

    // Button 2 switches to frequencies: 20 rows, and the last one reads 100.00.
    f->RadioG1->Button(2)->click();
    EXPECT_EQ(f->VSGrid1->DataRowCount(), 20) << "one row per class";
    EXPECT_EQ(f->VSGrid1->TestoIntestazione(2), "F [%]");
    EXPECT_EQ(Testo(f->VSGrid1, 2, 20), "100.00");
    // Back to the values, the current row returns to 1 and the list is sorted, so the first cell
    // is the minimum, 1.0.
    f->RadioG1->Button(1)->click();
    EXPECT_EQ(f->VSGrid1->CurrentDataRow(), 1);
    EXPECT_EQ(Testo(f->VSGrid1, 2, 1), ToStrUM(1.0, LUNG1, 4)) << "sorted";

    // A new fractile recomputes the design value.
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    // FocusIn, typing and FocusOut copy what a user does. The new fractile is taken when the field
    // loses focus.
    QApplication::sendEvent(f->VSEdit1, &entra);
    f->VSEdit1->selectAll();
    QTest::keyClicks(f->VSEdit1, "50");
    QFocusEvent esce(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(f->VSEdit1, &esce);
    // 50 % as the fraction 0.5, passed to ParametriProgetto for the expected design value.
    double p = 0.5;
    EXPECT_EQ(f->Logica().frattile, 50.0);
    EXPECT_EQ(f->Logica().xp, ParametriProgetto(v, &p));
    EXPECT_EQ(f->lbRiga2->text().left(4), "H50 ");
    f->close();
    // Lets the close take effect before the global is checked.
    QApplication::processEvents();
    EXPECT_EQ(frmValoriSez, nullptr);
}

TEST_F(FinestreRisultati, SummaryOf2DExample)
{
    Apri(CopiaEsempio());
    VerificaSintesi();
}

TEST_F(FinestreRisultati, SummaryOf3DExample)
{
    Apri(CopiaEsempio3D());
    VerificaSintesi();
}

TEST_F(FinestreRisultati, ValuesAlongTheProfileInCentimetres)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio2D"));
    // lung1 = 1 switches lengths to centimetres. The headers read [cm], and each expected value
    // goes through the same ToStrUM.
    umis.lung1 = 1;
    TfrmValNum f(nullptr, 3);
    const cRisSezione& s = RisCM.RisSez;
    EXPECT_EQ(f.windowTitle(), "Valori numerici");
    EXPECT_EQ(f.VSGrid1->DataRowCount(), s.N);
    EXPECT_EQ(f.VSGrid1->TestoIntestazione(3), "Hmax [cm]");
    EXPECT_EQ(f.VSGrid1->TestoIntestazione(4), "Hd [cm]");
    // First, 40th and last row. Row r shows section r - 1.
    for (int r : {1, 40, s.N}) {
        EXPECT_EQ(Testo(f.VSGrid1, 2, r), ToStrUM(s.X[r - 1], LUNG1, 2));
        EXPECT_EQ(Testo(f.VSGrid1, 3, r), ToStrUM(s.Hmax[r - 1], LUNG1, 2));
        EXPECT_EQ(Testo(f.VSGrid1, 4, r), ToStrUM(s.HdMEL[r - 1], LUNG1, 2));
    }
}

TEST_F(FinestreRisultati, ElementResultsFromTheMenu)
{
    Apri(CopiaEsempio3D());
    auto* f = ApriDaMenu<TfrmResElementi>(C::Risultatielementi1, IdFinestra::ResElementi);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Risultati elementi");
    const int n = Profilo3D.NElementi();
    EXPECT_EQ(f->VSGrid1->DataRowCount(), n);
    for (int r : {1, n / 2, n}) {
        const cRisElemento& x = RisCM.RisEle[static_cast<size_t>(r - 1)];
        EXPECT_EQ(Testo(f->VSGrid1, 1, r), std::to_string(r));
        EXPECT_EQ(Testo(f->VSGrid1, 2, r), TestoBaricentro(r - 1));
        EXPECT_EQ(Testo(f->VSGrid1, 3, r), std::to_string(x.NMassi));
        EXPECT_EQ(Testo(f->VSGrid1, 4, r), ToStrUM(x.Hmax, LUNG1, 2));
        EXPECT_EQ(Testo(f->VSGrid1, 5, r), ToStrUM(x.Vmax, UDIM, 2));
        EXPECT_EQ(Testo(f->VSGrid1, 7, r), ToStrUM(x.Etmax, UDIM, 2));
    }
    // MaxRisEle(1) gives the mean row of the summary, shown as "MEDI" in row 2. Its element column
    // stays empty.
    const LPointR medi = RisCM.MaxRisEle(1);
    EXPECT_EQ(Testo(f->VSGrid2, 1, 2), "MEDI");
    EXPECT_EQ(Testo(f->VSGrid2, 4, 2), TestoSintesi(medi, 1, UDIM, 2, false));
    EXPECT_EQ(Testo(f->VSGrid2, 2, 2), "");

    // The filter, then a summary cell: the row of the listed element.
    f->VSCheck1->click();
    // With the filter on, Mappa turns rows into element indices and back. Selecting summary cell
    // (4, 1) jumps to the row of element k, taken from item 1 of MaxRisEle(0).
    ASSERT_TRUE(f->Mappa().Filtro());
    EXPECT_EQ(f->VSGrid1->CurrentDataRow(), 1);
    const LPointR massimi = RisCM.MaxRisEle(0);
    const int k = static_cast<int>(massimi.items[1].x);
    f->VSGrid2SelectCell(4, 1);
    EXPECT_EQ(f->VSGrid1->CurrentDataRow(), f->Mappa().RigaDi(k));
    EXPECT_EQ(f->Mappa().Elemento(f->VSGrid1->CurrentDataRow()), k);
    // Filter off again: all n rows, and the first row is current.
    f->VSCheck1->click();
    EXPECT_EQ(f->VSGrid1->CurrentDataRow(), 1);
    EXPECT_EQ(f->VSGrid1->DataRowCount(), n);
}

TEST_F(FinestreRisultati, ElementDesignValuesAndTheirDetails)
{
    Apri(CopiaEsempio3D());
    auto* f = ApriDaMenu<TfrmResElementiFrattile>(C::Risultatielementialfrattile1, IdFinestra::ResElementiFrattile);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->PageControl1->isTabVisible(0));
    // The element with the largest MEL design height.
    const LPointR mel = RisCM.MaxRisEle(3);
    // k is a zero-based element index, so its table row is k + 1, and the design window names it
    // "Is = k + 1".
    const int k = static_cast<int>(mel.items[0].x);
    EXPECT_EQ(Testo(f->VSGrid2, 3, 1), TestoSintesi(mel, 0, LUNG1, 2, true));
    f->VSGrid2SelectCell(3, 1);
    ASSERT_EQ(f->VSGrid1->CurrentDataRow(), k + 1);
    const cRisElemento& r = RisCM.RisEle[static_cast<size_t>(k)];
    EXPECT_EQ(Testo(f->VSGrid1, 4, k + 1), ToStrUM(r.HdMEL, LUNG1, 2));
    EXPECT_EQ(Testo(f->VSGrid1, 5, k + 1), ToStrUM(r.VdMEL, UDIM, 2));
    f->btAltezze->click();
    ASSERT_NE(frmValoriSez, nullptr);
    EXPECT_EQ(frmValoriSez->Logica().riga1, "Is = " + std::to_string(k + 1));
    EXPECT_EQ(frmValoriSez->lbTabella[1][1]->text().toStdString(), Testo(f->VSGrid1, 4, k + 1))
        << "the design-values window agrees with the table";
    f->close();
    EXPECT_EQ(frmValoriSez, nullptr);
}

TEST_F(FinestreRisultati, SectionTablesAndTheDetailWindow)
{
    Apri(CopiaEsempio3D());
    auto* f = ApriDaMenu<TfrmSezCampionatura>(C::Risultatisezionicampionatura1, IdFinestra::SezCampionatura);
    ASSERT_NE(f, nullptr);
    const int n = NSezioni();
    EXPECT_EQ(f->VSGrid1->DataRowCount(), n);
    for (int r : {1, n}) {
        EXPECT_EQ(Testo(f->VSGrid1, 2, r), TestoEstremo(r - 1, false));
        EXPECT_EQ(Testo(f->VSGrid1, 3, r), TestoEstremo(r - 1, true));
        // Column 5 is a length. Columns 6 to 8 are in UDIM.
        for (int c = 5; c <= 8; ++c) EXPECT_EQ(Testo(f->VSGrid1, c, r), ToStrUM(CellaSezione(c, r), c == 5 ? LUNG1 : UDIM, 2));
    }
    // "MEDI" under "Vmax [m/s]": the section with the largest mean velocity.
    const std::vector<cPoint3D> medi = SezCamp.MaxSezCampionatura(1);
    EXPECT_EQ(Testo(f->VSGrid2, 4, 2), TestoSintesiSez(medi, 1, UDIM, 2, sintesiDove));
    f->VSGrid2SelectCell(4, 2);
    // medi[1].x holds the zero-based section index, so its row is one more.
    EXPECT_EQ(f->VSGrid1->CurrentDataRow(), static_cast<int>(medi[1].x) + 1);

    f->btDettagli->click();
    ASSERT_NE(frmValueCampionatura, nullptr);
    auto* d = frmValueCampionatura;
    // Opened from the plain table, the detail window is in mode 0 on whole-section data, with the
    // details panel hidden. sbsucc then moves it to the first value.
    EXPECT_EQ(d->Logica().modo, 0);
    EXPECT_FALSE(d->pnDettagli->isVisibleTo(d));
    EXPECT_EQ(d->lbElemento->text(), "Dati complessivi sezione");
    const cSezCampionatura& s = SezCamp[static_cast<int>(medi[1].x)];
    EXPECT_EQ(Testo(d->VSGrid1, 3, 2), ToStrUM(s[s.NValori() - 1].Vmax, UDIM, 2));
    d->sbsucc->click();
    EXPECT_EQ(Testo(d->VSGrid1, 3, 1), ToStrUM(s[0].Hmax, LUNG1, 2));

    // A section added after the window opened shows after Aggiorna.
    cSezCampionatura copia = SezCamp[0];
    // A copy of section 0 is appended to show that Aggiorna reads the count again. DelPos(n)
    // removes it, leaving SezCamp as loaded.
    SezCamp.Add(copia);
    f->Aggiorna();
    EXPECT_EQ(f->VSGrid1->DataRowCount(), n + 1);
    // Removed again: no row past the end is read.
    SezCamp.DelPos(n);
    f->Aggiorna();
    EXPECT_EQ(f->VSGrid1->DataRowCount(), n);
}

TEST_F(FinestreRisultati, SectionDesignValuesAndTheirDetails)
{
    Apri(CopiaEsempio3D());
    auto* f = ApriDaMenu<TfrmSezCampionaturaFrattile>(C::Risultatisezionicampionaturaalfrattile1,
                                                     IdFinestra::SezCampionaturaFrattile);
    ASSERT_NE(f, nullptr);
    const std::vector<cPoint3D> mel = SezCamp.MaxSezCampionatura(3);
    EXPECT_EQ(Testo(f->VSGrid2, 1, 2), "Sezione/Posizione");
    EXPECT_EQ(Testo(f->VSGrid2, 3, 1), TestoSintesiSez(mel, 0, LUNG1, 2, sintesiValore));
    f->VSGrid2SelectCell(3, 1);
    EXPECT_EQ(f->VSGrid1->CurrentDataRow(), 1) << "only the position row selects";
    f->VSGrid2SelectCell(3, 2);
    const int s = static_cast<int>(mel[0].x);
    EXPECT_EQ(f->VSGrid1->CurrentDataRow(), s + 1);
    EXPECT_EQ(Testo(f->VSGrid1, 5, s + 1), ToStrUM(CellaSezioneFrattile(1, 5, s + 1), LUNG1, 2));
    f->btDettagli->click();
    ASSERT_NE(frmValueCampionatura, nullptr);
    auto* d = frmValueCampionatura;
    EXPECT_TRUE(d->pnDettagli->isVisibleTo(d));
    EXPECT_EQ(d->VSGrid1->Colonna(7)->width, -1) << "SEL off: only MEL";
    // The whole-section record keeps no samples; the tract of the largest design height does.
    const int t = static_cast<int>(mel[0].y);
    // Switches the detail window to mode 1 on section s and tract t, the tract with the largest
    // design height.
    d->AggiornaWindow(&SezCamp[s], 1, &t);
    EXPECT_EQ(d->lbElemento->text().toStdString(),
              "Tratto n° " + std::to_string(t + 1) + "/" + std::to_string(SezCamp[s].Linea.NPoint() - 1));
    d->btAltezze->click();
    ASSERT_NE(frmValoriSez, nullptr);
    EXPECT_EQ(frmValoriSez->Logica().valori.count, SezCamp[s][t].ListaH.count);
    EXPECT_EQ(frmValoriSez->Logica().riga1, "Is = " + std::to_string(t + 1));
    // The design window's first cell must match column 6 of the detail table's first row.
    EXPECT_EQ(frmValoriSez->lbTabella[1][1]->text().toStdString(), Testo(d->VSGrid1, 6, 1));
    d->close();
    EXPECT_EQ(frmValoriSez, nullptr);
}

} // namespace
