// The page layout commands of the 2D results window, the print preview driven through its
// buttons and mouse, the three layout dialogs, and printing to PDF checked page by page with
// pdfinfo and pdftoppm. With VS_SCREENSHOTS=<folder> the preview and the dialogs are saved there.

#include "Esempi.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/layout/U_ComandiImpaginatore.h"
#include "graphics/layout/U_DialoghiImpaginatore.h"
#include "graphics/layout/U_StampaImpaginatore.h"
#include "graphics/layout/U_frmPreview.h"
#include "graphics/results2d/U_StatoGrafica.h"
#include "graphics/results2d/U_frmGrafica.h"
#include "model/U_Globali.h"
#include "platform/U_Messaggi.h"
#include "tests/gui/Schermate.h"
#include "ui/widgets/U_Finestre.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSEdit.h"
#include "ui/widgets/U_VSGrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Counts pixels with a gray level below 200 in r, or in the whole image when r is null, as a
// default QRect is. It samples every second pixel in both directions, so the count is about a
// quarter of the dark pixels: a fully black 100 x 100 area gives 50 x 50 = 2500.
int PixelScuri(const QImage& img, QRect r = {})
{
    if (r.isNull()) r = img.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2)
            if (qGray(img.pixel(x, y)) < 200) ++n;
    return n;
}

// Saves a grab of the widget as <nome>.png in the screenshots folder. It does nothing when
// CartellaSchermate returns null.
void Fotografa(QWidget* w, const char* nome)
{
    if (const char* d = vstest::CartellaSchermate()) w->grab().save(QString("%1/%2.png").arg(d, nome));
}

// Runs the command through the shell and returns all of its standard output, read 512 bytes at a
// time. It returns an empty string when popen fails.
std::string Esegui(const std::string& comando)
{
    std::string out;
    FILE* p = popen(comando.c_str(), "r");
    if (p == nullptr) return out;
    char buf[512];
    while (fgets(buf, sizeof buf, p) != nullptr) out += buf;
    pclose(p);
    return out;
}

// Runs the modal dialogs through a function of the test.
class Modale {
public:
    // SetEsecutoreModale returns the executor it replaces, and prima_ keeps it so the destructor
    // can put it back. Nested Modale objects therefore unwind in reverse order. In these tests,
    // returning 1 keeps the dialog's changes and 2 discards them, as the scale test checks.
    explicit Modale(std::function<int(QDialog&)> f) : prima_(SetEsecutoreModale(std::move(f))) {}
    ~Modale() { SetEsecutoreModale(prima_); }

private:
    EsecutoreModale prima_;
};

// The first pair is the A4 sheet less the 5 mm margins set on the printer in SetUp (210 - 10, 297
// - 10). The second pair is the A4 sheet itself in millimetres.
const GeometriaFoglio kA4{200, 287, 210, 297};

// Every test starts from the same global layout state: the 2D example is loaded, Impaginatore is
// reset at 1:1000, and the application printer is A4 portrait. TearDown resets the same globals so
// that no test leaks its drawings, scale or print dialog into the next one.
class Impaginazione2D : public ::testing::Test {
protected:
    vsprog::StatoProgetto stato_;
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so no test runs on an example that failed
        // to load.
        ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio2D"));
        // The example's slope (about 110 x 60 m) fits an A4 page at 1:1000.
        Impaginatore = IMPAGINATORE();
        Impaginatore.Scala = 1000;
        idscala = 8;
        QPrinter& p = StampanteApplicazione();
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
        p.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        // Created without a parent, so it is owned only by this pointer and deleted in TearDown.
        w = new TfrmGrafica(nullptr);
        w->resize(1000, 700);
        w->show();
        // Lets the window lay out and paint before the tests read World() or trigger its actions.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete w;
        Impaginatore = IMPAGINATORE();
        idscala = 1;
        // The PDF test installs a lambda that captures its locals by reference; it must not
        // outlive that test.
        DialogoStampa = nullptr;
    }
    TfrmGrafica* w = nullptr;
};

// Each trigger appends one drawing that records the current view, the selected trajectory and the
// world frame. Pagina stays -1 until a preview places the drawing, and the next test sees 0 after
// placement.
TEST_F(Impaginazione2D, ImpaginaDisegnoRegistraVistaTraiettoriaECornice)
{
    w->CambiaVista(vgTraiettorie);
    w->Stato.Selezionata = 2;
    w->Azione("Impaginadisegno1")->trigger();
    // The view is switched between the two triggers, so the second drawing records the geometry
    // view, which carries no trajectory (-1).
    w->CambiaVista(vgGeometria);
    w->Azione("Impaginadisegno1")->trigger();
    ASSERT_EQ(Impaginatore.NDisegni(), 2);
    const DISEGNO_PAGINA& a = Impaginatore.Disegni[0];
    EXPECT_EQ(a.Tipo, kDisegnoRisultati);
    EXPECT_EQ(a.Vista, vgTraiettorie);
    EXPECT_EQ(a.Traiettoria, 2);
    EXPECT_EQ(a.Pagina, -1);
    EXPECT_DOUBLE_EQ(a.Cornice.Left, w->World().WXmin);
    // Top takes WYmax and Bottom takes WYmin, so the frame keeps world y growing upward.
    EXPECT_DOUBLE_EQ(a.Cornice.Top, w->World().WYmax);
    EXPECT_DOUBLE_EQ(a.Cornice.Right, w->World().WXmax);
    EXPECT_DOUBLE_EQ(a.Cornice.Bottom, w->World().WYmin);
    EXPECT_EQ(Impaginatore.Disegni[1].Traiettoria, -1);
    // The drawings list names them by view, the trajectory counted from 1.
    EXPECT_EQ(TfrmElencoDisegni::NomeDisegno(a, cStatoGrafica::NomiViste()), "Traiettorie (comb 3)");
    // A copy with view 7 and no trajectory is named by the view alone, with no "(comb n)" suffix.
    DISEGNO_PAGINA arrivi = a;
    arrivi.Vista = 7;
    arrivi.Traiettoria = -1;
    EXPECT_EQ(TfrmElencoDisegni::NomeDisegno(arrivi, cStatoGrafica::NomiViste()),
              cStatoGrafica::NomiViste()[7]);
    // A drawing of the input window is named by the input phases, whatever list is given.
    DISEGNO_PAGINA input = arrivi;
    input.Tipo = kDisegnoInput;
    RegistraNomiViste(kDisegnoInput, {"Profilo", "Piano quotato"});
    // View 7 lies past the two registered input names, so the name is empty.
    EXPECT_EQ(TfrmElencoDisegni::NomeDisegno(input, cStatoGrafica::NomiViste()), "");
    input.Vista = 1;
    EXPECT_EQ(TfrmElencoDisegni::NomeDisegno(input, cStatoGrafica::NomiViste()), "Piano quotato");
    RegistraNomiViste(kDisegnoInput, {});
    // With no names registered and an empty list, the fallback counts views from 1, so view 1
    // gives "Disegno 2".
    EXPECT_EQ(TfrmElencoDisegni::NomeDisegno(input, {}), "Disegno 2");
}

// Opening the preview on an empty layout first adds the window's current drawing and places it on
// page 0. The modal callback inspects the preview while it is open.
TEST_F(Impaginazione2D, LaPreviewDiUnImpaginatoreVuotoAggiungeEDisegnaIlDisegnoDellaFinestra)
{
    int disegnati = -1, soloTacche = -1;
    bool visto = false;
    Modale m([&](QDialog& d) {
        auto* p = qobject_cast<TfrmPreview*>(&d);
        // Any other dialog is closed with 2 without being inspected.
        if (p == nullptr) return 2;
        visto = true;
        p->show();
        QApplication::processEvents();
        EXPECT_EQ(Impaginatore.NDisegni(), 1);
        EXPECT_EQ(Impaginatore.Disegni[0].Pagina, 0);
        EXPECT_EQ(p->pnConteggi->text().toStdString(), "N° disegni 1 * N° pagine 1");
        EXPECT_EQ(p->pnScala->text().toStdString(), "Scala 1:1000");
        p->Disegna();
        disegnati = PixelScuri(p->Area->Immagine());
        Fotografa(p, "preview");
        // Without the window the page shows only its tick marks.
        RimuoviSorgenteImpaginazione(w);
        p->Disegna();
        soloTacche = PixelScuri(p->Area->Immagine());
        // Registers the window again so it remains a layout source after the dialog closes.
        RegistraSorgenteImpaginazione(kDisegnoRisultati, w);
        return 2;
    });
    w->Azione("btPreview")->trigger();
    ASSERT_TRUE(visto);
    EXPECT_GT(soloTacche, 0);
    // The drawing must add more than 200 sampled dark pixels over the tick marks alone. With the
    // 2-step sampling, that is roughly 800 real pixels.
    EXPECT_GT(disegnati, soloTacche + 200);
}

TEST_F(Impaginazione2D, CentraturaAllAperturaESpostamentoColMouse)
{
    w->Impaginadisegno1Click();
    TfrmPreview p(nullptr, nullptr, cStatoGrafica::NomiViste(), &kA4);
    p.resize(900, 700);
    p.show();
    QApplication::processEvents();
    const DISEGNO_PAGINA& d = Impaginatore.Disegni[0];
    // Centred across and down the page 20000 x 28700.
    EXPECT_NEAR(d.SxPagina() + d.DxPagina(), 20000, 1);
    // Page y runs negative downward, so a vertically centred drawing has top plus bottom equal to
    // minus the page height.
    EXPECT_NEAR(d.AltoPagina() + d.BassoPagina(), -28700, 1);
    // "Sposta", then drag the drawing by 50 device pixels right.
    p.Azione("btSposta")->trigger();
    // Converts the centre of the drawing from logical page units to device pixels, so that the
    // press lands on the drawing.
    const TPoint centro = p.Area->Canvas()->LPtoDP(
        TPoint{static_cast<int>((d.SxPagina() + d.DxPagina()) / 2), static_cast<int>((d.AltoPagina() + d.BassoPagina()) / 2)});
    const QPoint a(centro.x, centro.y);
    const double x0 = d.SxPagina();
    QTest::mousePress(p.Area, Qt::LeftButton, {}, a);
    // The buttons argument holds LeftButton, so the area treats this move as a drag of the pressed
    // drawing.
    QMouseEvent mv(QEvent::MouseMove, QPointF(a + QPoint(50, 0)), p.Area->mapToGlobal(QPointF(a + QPoint(50, 0))),
                   Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(p.Area, &mv);
    EXPECT_EQ(p.pnLettura->text().left(3).toStdString(), "X= ");
    QTest::mouseRelease(p.Area, Qt::LeftButton, {}, a + QPoint(50, 0));
    // The 50-pixel drag must shift the drawing by more than 100 logical units; the exact amount
    // depends on the area's zoom.
    EXPECT_GT(d.SxPagina(), x0 + 100);
}

TEST_F(Impaginazione2D, TagliaEIncollaSuUnaNuovaPaginaNeAumentaIlNumero)
{
    w->Impaginadisegno1Click();
    w->CambiaVista(vgTraiettorie);
    w->Impaginadisegno1Click();
    Impaginatore.CentraVerticale = 0;
    TfrmPreview p(nullptr, nullptr, cStatoGrafica::NomiViste(), &kA4);
    p.resize(900, 700);
    p.show();
    QApplication::processEvents();
    // At 1:1000 both drawings fit on the one page.
    ASSERT_EQ(Impaginatore.NPagine, 1);
    // Select the second drawing with the mouse.
    p.Azione("btSeleziona")->trigger();
    const DISEGNO_PAGINA& d = Impaginatore.Disegni[1];
    // A point 50 units to the right of drawing 1's left edge and 50 below its top edge falls
    // inside that drawing.
    const TPoint c = p.Area->Canvas()->LPtoDP(TPoint{static_cast<int>(d.SxPagina() + 50), static_cast<int>(d.AltoPagina() - 50)});
    QTest::mouseClick(p.Area, Qt::LeftButton, {}, QPoint(c.x, c.y));
    ASSERT_EQ(p.Logica.Selezionato, 1);
    p.Taglia1->trigger();
    // Cutting keeps the drawing in the list but unplaced.
    EXPECT_EQ(Impaginatore.Disegni[1].Pagina, -1);
    // Next page: the empty page 2; the right button gives the place to paste.
    p.Azione("btSucc")->trigger();
    EXPECT_EQ(p.pnPagina->text().toStdString(), "2");
    // A second "next" stays on 2: with one page in use, one empty page is as far as the preview
    // goes.
    p.Azione("btSucc")->trigger();
    EXPECT_EQ(p.pnPagina->text().toStdString(), "2");
    // The zero-based index of the page labelled "2".
    p.Logica.Pagina = 1;
    // 1000 units right of and 1000 below the page's top-left corner. The pasted drawing's left
    // edge must land within 60 of 1000.
    const TPoint dove = p.Area->Canvas()->LPtoDP(TPoint{1000, -1000});
    QTest::mousePress(p.Area, Qt::RightButton, {}, QPoint(dove.x, dove.y));
    // Closing the popup opened by the right press keeps the recorded paste point, so Incolla1
    // stays enabled.
    p.Popup->close();
    EXPECT_TRUE(p.Incolla1->isEnabled());
    p.Incolla1->trigger();
    EXPECT_EQ(Impaginatore.NPagine, 2);
    EXPECT_EQ(Impaginatore.Disegni[1].Pagina, 1);
    EXPECT_NEAR(Impaginatore.Disegni[1].SxPagina(), 1000, 60);
    EXPECT_EQ(p.pnConteggi->text().toStdString(), "N° disegni 2 * N° pagine 2");
    // A cut drawing can be pasted only once.
    EXPECT_FALSE(p.Incolla1->isEnabled());
    // "Elimina singolo disegno" asks first; No keeps it.
    p.Logica.Selezionato = 1;
    {
        // Answers the boxes shown with the listed replies in order, and records each box until the
        // scope ends.
        ScriptedMessageBoxes box({VS_IDNO});
        p.Azione("btElimina")->trigger();
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, "Cancellare il disegno selezionato? ");
    }
    EXPECT_EQ(Impaginatore.NDisegni(), 2);
    {
        ScriptedMessageBoxes box({VS_IDYES});
        p.Azione("btElimina")->trigger();
    }
    EXPECT_EQ(Impaginatore.NDisegni(), 1);
    // Deleting the only drawing on page 2 also brings the page count back to 1.
    EXPECT_EQ(Impaginatore.NPagine, 1);
}

TEST_F(Impaginazione2D, ScalaRifiutataOltreIlFoglioERipristinataDaAnnulla)
{
    w->Impaginadisegno1Click();
    TfrmPreview p(nullptr, nullptr, cStatoGrafica::NomiViste(), &kA4);
    p.show();
    QApplication::processEvents();
    EXPECT_EQ(p.Logica.W, 20000);
    EXPECT_EQ(p.Logica.H, 28700);
    // A step the sheet cannot hold is refused, so both the scale and its label stay at 1:1000.
    p.Azione("btDecScala")->trigger();
    EXPECT_DOUBLE_EQ(Impaginatore.Scala, 1000);
    EXPECT_EQ(p.pnScala->text().toStdString(), "Scala 1:1000");
    p.Azione("btIncScala")->trigger();
    // The opposite step is accepted and moves the scale from 1000 to 800.
    EXPECT_EQ(p.pnScala->text().toStdString(), "Scala 1:800");
    // "Opzioni": a scale typed and cancelled comes back; accepted with "Riposiziona" it places
    // the drawings again at the new page size.
    {
        Modale m([&](QDialog& d) {
            auto* s = qobject_cast<TfrmScala*>(&d);
            EXPECT_NE(s, nullptr);
            s->show();
            Fotografa(s, "scala");
            s->edScala->setText("300");
            s->edScala->GetValue();
            // Typing a value writes it to Impaginatore.Scala while the dialog is still open.
            // Closing with 2 restores 800, as checked below.
            EXPECT_DOUBLE_EQ(Impaginatore.Scala, 300);
            return 2;
        });
        p.Azione("btOpzioni")->trigger();
    }
    EXPECT_DOUBLE_EQ(Impaginatore.Scala, 800);
    {
        Modale m([&](QDialog& d) {
            auto* s = qobject_cast<TfrmScala*>(&d);
            s->edScala->setText("200");
            s->edScala->GetValue();
            // Set inside the callback, so its value is in place when the dialog is accepted with
            // 1.
            Impaginatore.Riposiziona = 1;
            return 1;
        });
        p.Azione("btOpzioni")->trigger();
    }
    EXPECT_EQ(p.pnScala->text().toStdString(), "Scala 1:200");
    // The page width follows the scale as 200 × Scala / 10: 20000 at 1:1000 and 4000 at 1:200.
    EXPECT_EQ(p.Logica.W, 4000);
    const DISEGNO_PAGINA& d = Impaginatore.Disegni[0];
    EXPECT_NEAR(d.SxPagina() + d.DxPagina(), 4000, 1);
}

TEST_F(Impaginazione2D, OpzioniImpaginatoreEElencoDisegni)
{
    w->Impaginadisegno1Click();
    // Adds a caption so the test can show that clearing also empties the captions.
    Impaginatore.Didascalie.Add(DIDASCALIA());
    bool visto = false;
    {
        Modale m([&](QDialog& d) {
            auto* o = qobject_cast<TfrmOpzImpaginatore*>(&d);
            EXPECT_NE(o, nullptr);
            visto = true;
            o->show();
            Fotografa(o, "opzioni_impaginatore");
            EXPECT_EQ(o->lbConta->text().toStdString(), "N° disegni 1");
            EXPECT_TRUE(o->btCancella->isEnabled());
            o->rgInserimento->SetItemIndex(2);
            o->rgInserimento->Button(2)->click();
            // Clearing removes the drawings and the caption together, then disables the button
            // because nothing is left.
            o->btCancella->click();
            EXPECT_EQ(o->lbConta->text().toStdString(), "N° disegni 0");
            EXPECT_FALSE(o->btCancella->isEnabled());
            return 1;
        });
        w->Azione("btOpzImpaginatore")->trigger();
    }
    ASSERT_TRUE(visto);
    // The dialog was accepted with 1, so the cleared state and insertion mode 2 remain.
    EXPECT_EQ(Impaginatore.NDisegni(), 0);
    EXPECT_EQ(Impaginatore.Didascalie.count, 0);
    EXPECT_EQ(Impaginatore.ModoInserimento, 2);
    // Mode 2: the same drawing twice is refused.
    {
        // No scripted replies are given: the box only records the one message shown.
        ScriptedMessageBoxes box;
        w->Impaginadisegno1Click();
        w->Impaginadisegno1Click();
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].text, "Disegno già inserito");
    }
    // The drawings list of the preview: edits move the drawing; "Elimina" deletes it.
    TfrmPreview p(nullptr, nullptr, cStatoGrafica::NomiViste(), &kA4);
    p.show();
    p.Azione("btElencoDisegni")->trigger();
    // btElencoDisegni opens the global list window that this pointer refers to.
    ASSERT_NE(frmElencoDisegni, nullptr);
    Fotografa(frmElencoDisegni, "elenco_disegni");
    EXPECT_EQ(frmElencoDisegni->Grid->DataRowCount(), 1);
    EXPECT_TRUE(frmElencoDisegni->btElimina->isEnabled());
    // List rows are counted from 1.
    frmElencoDisegni->Grid->SetCurrentDataRow(1);
    frmElencoDisegni->EliminaClick();
    EXPECT_EQ(Impaginatore.NDisegni(), 0);
    EXPECT_FALSE(frmElencoDisegni->btElimina->isEnabled());
    // Deleting a drawing from the list also updates the counts shown in the preview.
    EXPECT_EQ(p.pnConteggi->text().toStdString(), "N° disegni 0 * N° pagine 0");
}

TEST_F(Impaginazione2D, LaStampaInPdfDaUnaPaginaPerPaginaImpaginata)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("pagine.pdf");
    int chiamate = 0;
    // Counts its calls, sends the printer's output to a PDF file and confirms. Because it captures
    // locals by reference, TearDown clears it.
    DialogoStampa = [&](QWidget*, QPrinter& pr) {
        ++chiamate;
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(pdf);
        pr.setPageSize(QPageSize(QPageSize::A4));
        return true;
    };
    // Three drawings on pages 1, 2 and 3 (the middle one also moved).
    for (int v : {vgGeometria, vgTraiettorie, vgEnergiaCinetica}) {
        w->CambiaVista(v);
        w->Impaginadisegno1Click();
    }
    w->CambiaVista(vgGeometria);
    // Avvia places the three drawings; the loop below then puts each one on its own page, 0, 1 and
    // 2.
    cLogicaPreview l(Impaginatore, GeometriaStampante(StampanteApplicazione()));
    l.Avvia();
    for (int i = 0; i < 3; ++i) Impaginatore.Disegni[static_cast<size_t>(i)].Pagina = i;
    // "Stampa" in the preview asks for printing; the window then prints.
    Modale m([&](QDialog& d) {
        auto* p = qobject_cast<TfrmPreview*>(&d);
        if (p == nullptr) return 2;
        p->Azione("btStampa")->trigger();
        return 1;
    });
    w->Azione("btPreview")->trigger();
    // Exactly one print dialog is opened.
    ASSERT_EQ(chiamate, 1);
    ASSERT_TRUE(QFile::exists(pdf));
    const std::string info = Esegui("pdfinfo '" + pdf.toStdString() + "'");
    // Three pages means one page per used layout page.
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    EXPECT_NE(info.find("595"), std::string::npos) << info; // A4 width in points
    const std::string radice = dir.filePath("pagina").toStdString();
    // pdftoppm renders each page at 40 dpi to a PNG file whose name starts with the given root;
    // sorting by name keeps the page order.
    Esegui("pdftoppm -r 40 -png '" + pdf.toStdString() + "' '" + radice + "'");
    const QStringList png = QDir(dir.path()).entryList({"pagina*.png"}, QDir::Files, QDir::Name);
    ASSERT_EQ(png.size(), 3);
    for (const QString& f : png) {
        const QImage img(dir.filePath(f));
        ASSERT_FALSE(img.isNull());
        // Each page must have more than 100 sampled dark pixels, so none of them is blank.
        EXPECT_GT(PixelScuri(img), 100) << f.toStdString();
        if (const char* d = vstest::CartellaSchermate()) img.save(QString("%1/stampa_%2").arg(d, f));
    }
    // Cancelling the print dialog prints nothing.
    DialogoStampa = [&](QWidget*, QPrinter&) { return false; };
    // When the print dialog returns false, Stampa returns false.
    EXPECT_FALSE(w->Stampa(&Impaginatore));
}

TEST(RegistraImpaginatore, UnProgetto3DPortaLaScalaA500)
{
    // Starts from an empty layout and clears the registration at the end, so the other tests see
    // no trace of this one.
    Impaginatore = IMPAGINATORE();
    RegistraImpaginatore();
    ImpostaScalaImpaginatore(500.0);
    EXPECT_DOUBLE_EQ(Impaginatore.Scala, 500.0);
    // Setting the scale through ImpostaScalaImpaginatore also sets idscala to 1.
    EXPECT_EQ(idscala, 1);
    RegistraScalaImpaginatore({});
    Impaginatore = IMPAGINATORE();
}

} // namespace
