// An engineer's day on a 2D project, end to end, through the real windows the program registers
// at start-up: "Nuovo", the profile typed in its table, the materials, a barrier and a release
// position drawn with the mouse in the graphic input window, the standard and the analysis
// options, "Avvia analisi", the 2D results window in every view, the barrier results and their
// design values, "Genera relazione", "Salva", the program closed and started again, and the
// project reopened from "File recenti >>" with the same results. With VS_SCREENSHOTS=<folder>
// the main window is saved there as a PNG at each step.

#include "FinestraProva.h"

#include "app/U_RegistraFinestre.h"
#include "app/U_frmFileRecenti.h"
#include "app/U_frmNuovo.h"
#include "drawing/U_World.h"
#include "forms/input/U_frmBarriera.h"
#include "forms/input/U_frmCarTratti.h"
#include "forms/input/U_frmElencoMateriali.h"
#include "forms/input/U_frmNormativa.h"
#include "forms/input/U_frmOpzioniAnalisi.h"
#include "forms/input/U_frmPosizioneMasso.h"
#include "forms/input/U_frmProfilo.h"
#include "forms/results/U_frmCarTraiettorie.h"
#include "forms/results/U_frmResBarriere.h"
#include "forms/results/U_frmRisultati.h"
#include "forms/results/U_frmValoriSez.h"
#include "forms/results/U_frmValueDia.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/input/U_frmInputGrafico.h"
#include "graphics/results2d/U_frmGrafica.h"
#include "model/U_Barriera.h"
#include "model/U_DatiGenerali.h"
#include "model/U_Descrittore.h"
#include "model/U_GestionePosizione.h"
#include "model/U_Globali.h"
#include "model/U_Materiale.h"
#include "model/U_Normativa.h"
#include "model/U_Opzioni.h"
#include "model/U_Posizione.h"
#include "model/U_Profilo.h"
#include "platform/U_Testo.h"
#include "platform/qt/U_QtPiattaforma.h"
#include "report/qt/U_DialoghiRelazione.h"
#include "simulation/U_RisBarriera.h"
#include "simulation/U_Risultati.h"
#include "simulation/U_Traiettoria.h"
#include "tests/gui/Schermate.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <set>

namespace {

using namespace vsapp;
using vsprog::Bytes;
using vsprog::Record;
namespace fs = std::filesystem;

// The profile typed in the table, metres.
const cPointR kPunti[6] = {{0, 90}, {20, 70}, {40, 50}, {60, 32}, {80, 18}, {100, 12}};
constexpr double kXBarriera = 70.0;

// What an analysis leaves: the trajectories and statistics, and each barrier's record. The
// curves of the last diagram drawn (with their scale) are a cache of the drawing, left out.
struct Esito {
    Bytes risultati;
    std::vector<Bytes> barriere;
    static Esito Prendi()
    {
        cRisultati r = RisCM;
        r.TipoDiagramma = -1;
        for (LPointR& d : r.Diagramma) d = LPointR();
        r.MaxMax[0] = 0.0;
        Esito e{Record(r), {}};
        for (int i = 0; i < RisBarriere.count; ++i) e.barriere.push_back(Record(RisBarriere[i]));
        return e;
    }
    bool operator==(const Esito&) const = default;
};

// Pixels of the image that differ from its corner colour.
int PixelDisegnati(const QImage& img)
{
    const QRgb fondo = img.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (img.pixel(x, y) != fondo) ++n;
    return n;
}

// A window as the user sees it, when screenshots are asked for.
void Fotografa(QWidget* w, const char* nome)
{
    if (const char* d = vstest::CartellaSchermate()) {
        QApplication::processEvents();
        w->grab().save(QString("%1/percorso2d_%2.png").arg(d, nome));
    }
}

// The number a table shows in data cell (col, row); NaN when the text is no number.
double Numero(VSGrid* g, int col, int row)
{
    bool ok = false;
    const double v = QString::fromStdString(g->Disegna(col, row, RettangoloCella{0, 0, 80, 18}).testo)
                         .replace(',', '.').trimmed().toDouble(&ok);
    return ok ? v : NAN;
}

class Percorso2D : public MainProva {
protected:
    void SetUp() override
    {
        MainProva::SetUp();
        RegistraFinestreProgramma();
    }

    void Menu(const char* menu, const char* voce)
    {
        ComandoMenu(*w, QString::fromUtf8(menu), QString::fromUtf8(voce));
    }

    // The pixel of a world point (metres) in the graphic input window.
    QPoint Pixel(TfrmInputGrafico* g, cPointR p)
    {
        TCanvas* c = g->Area()->Canvas();
        g->World().SetDim();
        g->World().SetDC(c);
        const TPoint d =
            c->LPtoDP(TPoint{static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100))});
        return QPoint(d.x, d.y);
    }
    // A click on the drawing, where the user can reach it: inside the visible area.
    void ClicDisegno(TfrmInputGrafico* g, cPointR p)
    {
        const QPoint q = Pixel(g, p);
        ASSERT_TRUE(g->Area()->rect().contains(q)) << p.x << "," << p.y << " out of view";
        QTest::mousePress(g->Area(), Qt::LeftButton, Qt::NoModifier, q);
        QTest::mouseRelease(g->Area(), Qt::LeftButton, Qt::NoModifier, q);
        QApplication::processEvents();
    }
    QPoint Pixel(TfrmGrafica* g, cPointR p)
    {
        TCanvas* c = g->Area()->Canvas();
        g->SetDC(c);
        const TPoint d =
            c->LPtoDP(TPoint{static_cast<int>(p.x * status.Scala), static_cast<int>(p.y * status.Scala)});
        return QPoint(d.x, d.y);
    }
    void Strumento(QWidget* finestra, QAction* a)
    {
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        a->trigger();
        if (QMenu* m = finestra->findChild<QMenu*>("PopupMenuInserimento")) m->hide();
        QApplication::processEvents();
    }

    // The report dialog with every chapter ticked, then "Genera".
    void GeneraRelazione()
    {
        modali.script = {[](QDialog& d) {
            auto& g = dynamic_cast<TfrmGenRelCM&>(d);
            for (TVSCheck* c : {g.ckGenerali, g.ckMetodi, g.ckDati, g.ckCaratteristiche, g.ckTraiettorie,
                                g.ckSezioni, g.ckDichiarazioni, g.ckDisegni, g.ckMassimi, g.ckMedi, g.ckScarto,
                                g.ckMEL, g.ckSEL})
                if (c->isEnabled() && !c->isChecked()) c->click();
            g.btGenera->click();
            return d.result();
        }};
        Menu("Relazione", "Genera relazione");
    }

    // Every view of the 2D results window drawn: none blank, each different from the others.
    void OgniVista(TfrmGrafica* g)
    {
        const char* viste[] = {"btGeometria", "btTraiettorie", "btAltezzeMassime", "btVelocita",
                               "btEnergiaCinetica", "btEnergiaTotale", "btPosMassi"};
        std::set<QByteArray> immagini;
        for (const char* v : viste) {
            SCOPED_TRACE(v);
            QAction* a = g->Azione(v);
            ASSERT_NE(a, nullptr);
            ASSERT_TRUE(a->isVisible() && a->isEnabled());
            a->trigger();
            QApplication::processEvents();
            EXPECT_TRUE(a->isChecked());
            const QImage img = g->DisegnaImmagine();
            EXPECT_GT(PixelDisegnati(img), 1000) << "a blank view";
            immagini.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
        }
        EXPECT_EQ(immagini.size(), std::size(viste)) << "every view draws something of its own";
        EXPECT_FALSE(g->Azione("btFlusso")->isVisible()) << "no flow view in a 2D analysis";
    }
};

TEST_F(Percorso2D, DalNuovoProgettoAllaRelazioneERitorno)
{
    Finestra();

    // "Nuovo": the new-job dialog, "Crea".
    modali.script = {[](QDialog& d) {
        auto& n = dynamic_cast<TfrmNuovo&>(d);
        Scrivi(n.VSEdit[0], "Pendio Nord");
        n.btCrea->click();
        return d.result();
    }};
    Menu("File", "Nuovo");
    ASSERT_TRUE(modali.script.empty());
    ASSERT_TRUE(Des.IsAnalisiPiana());
    EXPECT_EQ(Gen.Progetto, "Pendio Nord");

    // The profile typed in its table and closed.
    Menu("Geometria", "Profilo");
    ASSERT_NE(frmProfilo, nullptr);
    Attiva(frmProfilo);
    for (int i = 0; i < 6; ++i) frmProfilo->btAggiungi->click();
    for (int r = 1; r <= 6; ++r) {
        Cella(frmProfilo->VSGrid1, 2, r, QString::number(kPunti[r - 1].x));
        Cella(frmProfilo->VSGrid1, 3, r, QString::number(kPunti[r - 1].y));
    }
    frmProfilo->btChiudi->click();
    ASSERT_EQ(Profilo.NPoint(), 6);
    EXPECT_DOUBLE_EQ(Profilo.Punti[3].y, 32.0);
    frmProfilo->close();

    // Materials: rock above, scree below, the lower segments on the scree.
    Menu("Dati", "Elenco materiali");
    ASSERT_NE(frmElencoMateriali, nullptr);
    Attiva(frmElencoMateriali);
    VSGrid* g = frmElencoMateriali->VSGrid1;
    Cella(g, 2, 1, "Roccia compatta");
    Cella(g, 3, 1, "0.45");
    Cella(g, 4, 1, "0.5");
    Cella(g, 2, 2, "Detrito");
    Cella(g, 5, 2, "0.6");
    Cella(g, 6, 2, "0.7");
    EXPECT_EQ(Mat[0].Nome, "Roccia compatta");
    EXPECT_EQ(Mat[1].Kt, cPointR(0.6, 0.7));
    frmElencoMateriali->close();
    Menu("Geometria", "Elenco aree materiali");
    ASSERT_NE(frmCarTratti, nullptr);
    Attiva(frmCarTratti);
    for (int r = 3; r <= 5; ++r) {
        VSGrid* t = frmCarTratti->VSGrid1;
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->CellRect(4, r).center());
        VSGridCombo* cb = t->InnerCombo();
        ASSERT_TRUE(cb->view()->isVisible()) << r;
        QTest::keyClick(cb->view(), Qt::Key_Down);
        QTest::keyClick(cb->view(), Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_EQ(Profilo.Materiali[2], 1);
    EXPECT_EQ(Profilo.Materiali[4], 1);
    frmCarTratti->close();

    // The graphic input window: a barrier and a release position drawn with the mouse.
    if (!frmInputGrafico) Menu("Window", "Input grafico");
    TfrmInputGrafico* in = frmInputGrafico;
    ASSERT_NE(in, nullptr);
    Attiva(in->window());
    double yBarriera = 0;
    ASSERT_TRUE(Profilo.Ordinata(cPointR(kXBarriera, 0), yBarriera));
    Strumento(in, in->Azione("btBarriere"));
    Strumento(in, in->Azione("btInserisci"));
    modali.script = {[](QDialog& d) {
        auto& b = dynamic_cast<TfrmBarriera&>(d);
        Scrivi(b.Edit[2], "4");
        Scrivi(b.Edit[3], "1500");
        Scrivi(b.Edit[4], "500");
        b.btAccetta->click();
        return d.result();
    }};
    ClicDisegno(in, {kXBarriera, yBarriera + 2});
    ASSERT_TRUE(modali.script.empty());
    ASSERT_EQ(Profilo.NBarriere(), 1);
    EXPECT_NEAR(Profilo.Barriere[0].X, kXBarriera, 0.5);
    EXPECT_DOUBLE_EQ(Profilo.Barriere[0].Altezza, 4.0);
    Strumento(in, in->Azione("btMasso"));
    if (!in->Azione("btInserisci")->isChecked()) Strumento(in, in->Azione("btInserisci"));
    modali.script = {[](QDialog& d) {
        auto& p = dynamic_cast<TfrmPosizioneMasso&>(d);
        Scrivi(p.Edit[3], "3");    // four start points 1 m apart
        Scrivi(p.Edit[6], "1");
        Scrivi(p.Edit[9], "1.5");  // m/s downhill
        Scrivi(p.Edit[12], "5");   // six initial velocities 0.5 m/s apart
        Scrivi(p.Edit[15], "0.5");
        Scrivi(p.Edit[27], "600");
        Scrivi(p.edDiametro, "0.8");
        p.btAccetta->click();
        return d.result();
    }};
    ClicDisegno(in, {5, 88});
    ASSERT_TRUE(modali.script.empty());
    ASSERT_EQ(gPosMassi.Count(), 1);
    EXPECT_NEAR(gPosMassi[0].Punto.x, 5.0, 0.5);
    EXPECT_NEAR(gPosMassi[0].Punto.z, 88.0, 0.5);
    Fotografa(w.get(), "input");

    // The 2018 standard, then the analysis options with the SEL check.
    modali.script = {[](QDialog& d) {
        auto& n = dynamic_cast<TfrmNormativa&>(d);
        n.RadioNormativa->Button(1)->click();
        n.btAccetta->click();
        return d.result();
    }};
    Menu("Dati", "Normativa");
    EXPECT_EQ(Norma.Tipo, 1);
    EXPECT_EQ(w->PanelNorm->text(), "UNI 11211/2018 (NTC 2018)");
    modali.script = {[](QDialog& d) {
        auto& o = dynamic_cast<TfrmOpzioniAnalisi&>(d);
        o.RadioTipo->Button(1)->click();
        Scrivi(o.edClassi, "25");
        if (!o.ckSEL->isChecked()) o.ckSEL->click();
        o.btAccetta->click();
        return d.result();
    }};
    Menu("Analisi", "Opzioni analisi");
    ASSERT_TRUE(modali.script.empty());
    EXPECT_EQ(OpzAna.VerificaSEL, 1);

    // "Avvia analisi": trajectories from every launch, some of them on the barrier.
    Menu("Analisi", "Avvia analisi");
    ASSERT_EQ(Des.AnalisiEseguita, 1);
    ASSERT_EQ(RisCM.NTraiettorie(), 4 * 6);
    ASSERT_EQ(RisBarriere.count, 1);
    const cRisTrattoBarriera& rb = RisBarriere[0].Tratto;
    EXPECT_GT(rb.Nmi + rb.Nmp, 0) << "no boulder reached the barrier";
    EXPECT_EQ(rb.ListaV.count, rb.Nmi + rb.Nmp);
    EXPECT_GT(rb.Vmax, 0.0);
    EXPECT_LT(rb.Vmax, std::sqrt(2 * 9.81 * (88.0 - yBarriera))) << "faster than a free fall from the release point";
    EXPECT_GE(rb.VdMEL, rb.Vmed);
    EXPECT_GT(rb.HdMEL, 0.0);
    EXPECT_LT(rb.HdMEL, 50.0);
    EXPECT_NE(w->Panel2->text().indexOf("Analisi eseguita: 24 traiettorie"), -1);

    // The 2D results window in every view.
    Menu("Window", "Grafica risultati");
    TfrmGrafica* gr = frmGrafica;
    ASSERT_NE(gr, nullptr);
    ASSERT_TRUE(gr->isVisible());
    OgniVista(gr);
    gr->Azione("btGeometria")->trigger();
    QApplication::processEvents();
    const QImage geometria = gr->DisegnaImmagine();
    gr->Azione("btTraiettorie")->trigger();
    QApplication::processEvents();
    const QImage traiettorie = gr->DisegnaImmagine();
    Fotografa(w.get(), "traiettorie");

    // A click on the velocity diagram just upstream of the barrier: the statistics there, every
    // block passing at about the speed it hits the barrier with.
    gr->Azione("btVelocita")->trigger();
    QApplication::processEvents();
    const QPoint qui = Pixel(gr, {kXBarriera - 3, yBarriera});
    ASSERT_TRUE(gr->Area()->rect().contains(qui));
    QTest::mouseClick(gr->Area(), Qt::LeftButton, {}, qui);
    QApplication::processEvents();
    ASSERT_NE(frmValueDia, nullptr);
    EXPECT_TRUE(frmValueDia->isVisible());
    Fotografa(frmValueDia, "valori");
    const cValueSezione& q = gr->ValoriInterrogati();
    EXPECT_NEAR(q.P.x, kXBarriera - 3, 1.0);
    EXPECT_EQ(q.Nm, rb.Nmi + rb.Nmp);
    EXPECT_GT(q.Vmax, 0.5 * rb.Vmed);
    EXPECT_LT(q.Vmax, 2.0 * rb.Vmax);
    EXPECT_GE(q.VdMEL, q.Vmax) << "the design velocity carries the partial factors";
    frmValueDia->close();
    QApplication::processEvents();

    // The barrier results: the design values against the capacity, and the design-value
    // window of the velocities on the barrier line.
    Menu("Risultati", "Barriere");
    ASSERT_NE(frmResBarriere, nullptr);
    ASSERT_TRUE(frmResBarriere->isVisible());
    VSGrid* tb = frmResBarriere->VSGrid1;
    const double vd = Numero(tb, 2, 1);
    const double esd = Numero(tb, 3, 1);
    const double eb = Numero(tb, 4, 1);
    const double fs = Numero(tb, 5, 1);
    EXPECT_GT(vd, 0.0);
    EXPECT_LT(vd, 60.0);
    EXPECT_GT(esd, 0.0);
    EXPECT_NEAR(eb, Profilo.Barriere[0].GetResistenza(1), 0.005);
    EXPECT_LT(eb, 1500.0) << "the design capacity is the barrier's divided by its partial factor";
    EXPECT_NEAR(fs, eb / esd, 0.01 * fs + 0.005);
    frmResBarriere->btVelocita->click();
    QApplication::processEvents();
    ASSERT_NE(frmValoriSez, nullptr);
    ASSERT_TRUE(frmValoriSez->isVisible());
    const cLogicaValoriSez& vs = frmValoriSez->Logica();
    EXPECT_EQ(vs.valori.count, rb.ListaV.count);
    EXPECT_TRUE(std::isfinite(vs.xp));
    EXPECT_GT(vs.xp, 0.0);
    EXPECT_LE(vs.xp, rb.Vmax + 1e-9) << "the fractile lies within the values";
    Fotografa(frmResBarriere, "barriere");
    Fotografa(frmValoriSez, "valori_progetto");

    // The summary.
    Menu("Risultati", "Sintesi");
    ASSERT_NE(frmRisultati, nullptr);
    EXPECT_TRUE(frmRisultati->isVisible());
    Fotografa(frmRisultati, "sintesi");

    // "Azzera analisi": the result windows close, the 2D results window is back to the slope
    // alone; a new run gives the same results and the same drawing.
    const Esito primoCalcolo = Esito::Prendi();
    boxes.shown.clear();
    Menu("Analisi", "Azzera analisi");
    EXPECT_EQ(Testi(), std::vector<std::string>{"Azzerare l'analisi?"});
    ASSERT_EQ(Des.AnalisiEseguita, 0);
    EXPECT_EQ(frmResBarriere, nullptr);
    EXPECT_EQ(frmValoriSez, nullptr);
    EXPECT_EQ(frmRisultati, nullptr);
    ASSERT_EQ(frmGrafica, gr);
    EXPECT_FALSE(gr->Azione("btTraiettorie")->isEnabled()) << "the results window still offers the trajectories";
    EXPECT_TRUE(gr->DisegnaImmagine() == geometria) << "the results window still draws the discarded results";
    Fotografa(w.get(), "azzerata");
    Menu("Analisi", "Avvia analisi");
    ASSERT_EQ(Des.AnalisiEseguita, 1);
    EXPECT_TRUE(Esito::Prendi() == primoCalcolo) << "the same project gives the same results";
    // The run shows the first trajectory's characteristics, and the drawing follows them;
    // "Tutte" brings every trajectory back.
    ASSERT_NE(frmCarTraiettorie, nullptr);
    EXPECT_TRUE(frmCarTraiettorie->isVisible());
    EXPECT_EQ(gr->Stato.Selezionata, 0);
    ASSERT_TRUE(gr->Azione("btTraiettorie")->isEnabled());
    gr->Azione("btTraiettorie")->trigger();
    gr->Azione("btAllTra")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(gr->Stato.Selezionata, -1);
    EXPECT_TRUE(gr->DisegnaImmagine() == traiettorie);

    // The report of a project never saved: refused, nothing written.
    boxes.shown.clear();
    modali.script = {[](QDialog& d) {
        auto& g = dynamic_cast<TfrmGenRelCM&>(d);
        g.btGenera->click();
        EXPECT_FALSE(d.result() == QDialog::Accepted);
        g.btAnnulla->click();
        return d.result();
    }};
    Menu("Relazione", "Genera relazione");
    ASSERT_TRUE(modali.script.empty());
    EXPECT_EQ(Testi(), std::vector<std::string>{"Salvare il progetto prima di generare la relazione"});
    EXPECT_TRUE(help.opened.empty());

    // "Salva" of a new project asks for its name.
    const std::string marker = tmp / "Pendio.vsl";
    files.script = {marker};
    Menu("File", "Salva");
    EXPECT_EQ(status.Modificato, 0);
    ASSERT_TRUE(fs::exists(marker));

    // The report, in the project's folder, with the drawing of the open results window.
    boxes.shown.clear();
    GeneraRelazione();
    ASSERT_TRUE(modali.script.empty());
    const std::string relazione = tmp / "Pendio/_relazione/relazione.rtf";
    ASSERT_EQ(help.opened, std::vector<std::string>{relazione});
    EXPECT_EQ(Testi(), std::vector<std::string>{"Relazione generata nel file " + relazione});
    ASSERT_TRUE(fs::exists(relazione)) << relazione;
    {
        const Bytes b = vsprog::LeggiFile(relazione);
        const std::string doc(b.begin(), b.end());
        for (const char* capitolo : {"Descrizione materiali", "Profilo terreno", "Caratteristiche tratti", "Barriere",
                                     "Posizioni iniziali di distacco", "Opzioni di calcolo", "Normativa",
                                     "Risultati traiettorie", "Risultati barriere", "Verifiche MEL", "Verifiche SEL",
                                     "Pendio Nord", "UNI 11211-4/2018"})
            EXPECT_NE(doc.find(capitolo), std::string::npos) << capitolo;
        // The figures of the open results window: geometry, trajectories and the five diagrams.
        int figure = 0;
        for (size_t i = doc.find("\\jpegblip"); i != std::string::npos; i = doc.find("\\jpegblip", i + 1)) ++figure;
        EXPECT_EQ(figure, 7);
        EXPECT_NE(doc.find(FormatC("%.2f", RisBarriere[0].Tratto.GetEnergiaCinetica(1))), std::string::npos)
            << "the design energy on the barrier is in the report";
    }
    const Esito prima = Esito::Prendi();
    const Bytes profilo = Record(Profilo), posizioni = Record(gPosMassi);

    // "Esci": the program asks and closes; it starts again on its settings folder.
    boxes.shown.clear();
    Menu("File", "Esci");
    EXPECT_EQ(Testi(), std::vector<std::string>{"Uscire dal programma?"});
    ASSERT_FALSE(w->isVisible());
    w.reset();
    QApplication::processEvents();
    EXPECT_EQ(RisCM.NTraiettorie(), 0);
    Finestra();

    // "File recenti >>": the project first in the list, reopened with its results.
    std::vector<std::string> elenco;
    modali.script = {[&elenco](QDialog& d) {
        auto& r = dynamic_cast<TfrmFileRecenti&>(d);
        for (int i = 0; i < r.ListBox1->count(); ++i) elenco.push_back(FromQString(r.ListBox1->item(i)->text()));
        r.ListBox1->setCurrentRow(0);
        r.BitBtn1->click();
        return d.result();
    }};
    Menu("File", "File recenti >>");
    ASSERT_FALSE(elenco.empty());
    EXPECT_EQ(elenco[0], marker);
    ASSERT_EQ(Des.AnalisiEseguita, 1);
    EXPECT_EQ(Record(Profilo), profilo);
    EXPECT_EQ(Gen.Progetto, "Pendio Nord");
    EXPECT_EQ(Norma.Tipo, 1);
    EXPECT_NE(w->windowTitle().indexOf(QString::fromStdString(marker)), -1);
    EXPECT_EQ(Record(gPosMassi), posizioni);
    const Esito dopo = Esito::Prendi();
    EXPECT_TRUE(dopo.risultati == prima.risultati) << "the reopened trajectories differ from the saved ones";
    EXPECT_TRUE(dopo.barriere == prima.barriere) << "the reopened barrier results differ from the saved ones";
    ASSERT_NE(frmGrafica, nullptr) << "the results graphics open with a project with results";
    Fotografa(w.get(), "riaperto");
    ASSERT_NE(frmResBarriere, nullptr);
    EXPECT_DOUBLE_EQ(Numero(frmResBarriere->VSGrid1, 2, 1), vd);
    EXPECT_DOUBLE_EQ(Numero(frmResBarriere->VSGrid1, 3, 1), esd);
    frmGrafica->Azione("btTraiettorie")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(frmGrafica->DisegnaImmagine().size(), traiettorie.size());
    EXPECT_TRUE(frmGrafica->DisegnaImmagine() == traiettorie) << "the trajectories are drawn as before";
}

} // namespace
