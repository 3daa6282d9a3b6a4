// The outputs of the graphic input window on the example projects, driven by its commands: the
// clipboard, the four export files, the captions (new, dragged, listed) and the page layout with
// its preview. With VS_SCREENSHOTS=<folder> the preview is saved there as a PNG.

#include "Esempi.h"
#include "drawing/U_Didascalia.h"
#include "drawing/U_Dxf.h"
#include "drawing/U_World.h"
#include "graphics/captions/U_frmDidascalia.h"
#include "graphics/captions/U_frmElencoDida.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/input/U_frmInputGrafico.h"
#include "graphics/layout/U_DialoghiImpaginatore.h"
#include "graphics/layout/U_Impaginatore.h"
#include "graphics/layout/U_StampaImpaginatore.h"
#include "graphics/layout/U_frmPreview.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "platform/U_Notifica.h"
#include "platform/U_SceltaFile.h"
#include "platform/qt/U_QtCanvas.h"
#include "tests/gui/Schermate.h"
#include "tests/project/ProgettoFile.h"
#include "ui/widgets/U_Finestre.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Reads the whole file byte by byte into a vector. A file that cannot be opened gives an empty
// vector, so the size assertions after each call fail instead of reading out of range.
std::vector<uint8_t> Leggi(const std::string& file)
{
    std::vector<uint8_t> b;
    if (FILE* f = std::fopen(file.c_str(), "rb")) {
        int c;
        while ((c = std::fgetc(f)) != EOF) b.push_back(static_cast<uint8_t>(c));
        std::fclose(f);
    }
    return b;
}

// Width and height from the first frame header of a JPEG stream; (0, 0) when none.
std::pair<int, int> DimensioniJpeg(const std::vector<uint8_t>& j)
{
    // The stream must begin with the start-of-image marker FF D8; anything shorter or different
    // gives (0, 0).
    if (j.size() < 4 || j[0] != 0xFF || j[1] != 0xD8) return {0, 0};
    // Walks the marker segments. Each one is FF, a marker byte, then a big-endian length that
    // counts itself but not the two marker bytes, hence the step of 2 + len. The i + 8 bound keeps
    // the reads up to j[i + 8] inside the buffer.
    for (size_t i = 2; i + 8 < j.size();) {
        // A segment that does not start with FF means the walk has lost its place, so it stops
        // with (0, 0).
        if (j[i] != 0xFF) return {0, 0};
        const int m = j[i + 1];
        const int len = j[i + 2] << 8 | j[i + 3];
        // In a baseline (C0) or progressive (C2) frame header, the height sits at i+5..6 and the
        // width at i+7..8. They are swapped here into (width, height) to match QSize. For example,
        // bytes 01 E0 02 80 give height 480 and width 640.
        if (m == 0xC0 || m == 0xC2) return {j[i + 7] << 8 | j[i + 8], j[i + 5] << 8 | j[i + 6]};
        i += 2 + static_cast<size_t>(len);
    }
    return {0, 0};
}

// Samples every second row and column and counts the pixels whose grey level is below 200. The
// result is roughly a quarter of the dark pixels, so the tests use it only as a lower bound or to
// compare two images.
int PixelScuri(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (qGray(img.pixel(x, y)) < 200) ++n;
    return n;
}

// Runs the modal dialogs through a function of the test.
class Modale {
public:
    // Installs f as the modal executor and keeps the one it replaced; the destructor puts that one
    // back. Each block scope in a test therefore answers its own dialogs, and nested scopes unwind
    // in order.
    explicit Modale(std::function<int(QDialog&)> f) : prima_(SetEsecutoreModale(std::move(f))) {}
    ~Modale() { SetEsecutoreModale(prima_); }

private:
    EsecutoreModale prima_;
};

// Each test must call Apri before it touches w. TearDown deletes w and the caption list window and
// resets the globals that Apri set.
class UsciteInput : public vsprog::ProgettoFileTest {
protected:
    void Apri(const char* esempio)
    {
        ASSERT_TRUE(vsgraf::CaricaEsempio(esempio));
        // Grid off, captions on, an empty caption list and a fresh layout at scale 1000. With this
        // fixed starting state, pixel counts and frame positions do not depend on the test that
        // ran before.
        OpzGInput.Griglia = 0;
        OpzGInput.Didascalie = 1;
        LDida.Delete();
        Impaginatore = IMPAGINATORE();
        Impaginatore.Scala = 1000;
        idscala = 8;
        // The shared printer is forced to A4 portrait with 5 mm margins, so the layout and its
        // preview always work on the same page.
        QPrinter& p = StampanteApplicazione();
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
        p.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        w = new TfrmInputGrafico(nullptr);
        w->resize(1100, 750);
        w->show();
        // Lets the show and resize take effect, so the drawing area has its final size before any
        // test reads it.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete frmElencoDida;
        delete w;
        // After w is deleted, the input drawing must have no layout source left.
        EXPECT_EQ(SorgenteImpaginata(kDisegnoInput), nullptr);
        LDida.Delete();
        Impaginatore = IMPAGINATORE();
        idscala = 1;
        vsprog::ProgettoFileTest::TearDown();
    }
    // Asserts that the action exists and is enabled before triggering it. It then processes events
    // so that repaints and dialogs queued by the action run before the next check.
    void Clic(const char* azione)
    {
        QAction* a = w->Azione(azione);
        ASSERT_NE(a, nullptr) << azione;
        ASSERT_TRUE(a->isEnabled()) << azione;
        a->trigger();
        QApplication::processEvents();
    }
    // The pixel of the drawing area over a logical point.
    QPoint Pixel(double x, double y)
    {
        // SetDim and SetDC rebuild the world-to-canvas mapping for the current view, so LPtoDP
        // converts with what is on screen now. The logical point is rounded to whole units first.
        TCanvas* c = w->Area()->Canvas();
        w->World().SetDim();
        w->World().SetDC(c);
        const TPoint d = c->LPtoDP(TPoint{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))});
        return QPoint(d.x, d.y);
    }
    TfrmInputGrafico* w = nullptr;
    vsprog::CartellaTemporanea tmp;
};

// Answers the caption dialog with a text and a result.
std::function<int(QDialog&)> RispostaDidascalia(const char* testo, int esito, int& volte)
{
    // The counter is captured by reference and must outlive the Modale that uses it. Any dialog
    // other than the caption dialog gets 2 and is not counted. setText does not emit textEdited in
    // Qt, so the signal is emitted by hand for the dialog to react as if typed.
    return [testo, esito, &volte](QDialog& d) {
        auto* f = dynamic_cast<TfrmDidascalia*>(&d);
        if (f == nullptr) return 2;
        ++volte;
        f->Edit1->setText(QString::fromUtf8(testo));
        emit f->Edit1->textEdited(f->Edit1->text());
        return esito;
    };
}

TEST_F(UsciteInput, AppuntiEQuattroFileEsportati)
{
    // Both examples run in one test. The window is deleted at the end of each pass, so the next
    // Apri builds a fresh one.
    for (const char* esempio : {"Esempio2D", "Esempio3D"}) {
        SCOPED_TRACE(esempio);
        Apri(esempio);
        OpzGInput.Numera = 1; // the numbers go to the text layer
        for (const char* azione : {"btDida", "btDxf", "btOpzImp", "btPreview", "Copiaimmagine1", "Didascalie1",
                                   "Impaginadisegno1"})
            EXPECT_TRUE(w->Azione(azione)->isEnabled()) << azione;
        // The drawing area's size is the reference for the clipboard picture and for every
        // exported bitmap.
        const QSize area = w->Area()->size();

        // The popup's copy, Ctrl+C and Ctrl+Insert all put a picture of the client size there.
        for (int modo = 0; modo < 3; ++modo) {
            // Clearing first keeps a picture left by the previous mode from passing the check.
            QApplication::clipboard()->clear();
            if (modo == 0) Clic("Copiaimmagine1");
            else QTest::keyClick(w->Area(), modo == 1 ? Qt::Key_C : Qt::Key_Insert, Qt::ControlModifier);
            QApplication::processEvents();
            const QImage img = QApplication::clipboard()->image();
            EXPECT_EQ(img.size(), area) << modo;
            // More than 100 sampled dark pixels shows the picture is not blank.
            EXPECT_GT(PixelScuri(img), 100) << modo;
        }

        const std::string base = tmp.percorso + "/" + esempio;
        // The chooser answers the four save requests in order, so the four clicks write the DXF,
        // BMP, WMF and JPEG files in turn.
        ScriptedFileChooser scelte({base + ".dxf", base + ".Bmp", base + ".wmf", base + ".jpg"});
        for (int i = 0; i < 4; ++i) Clic("btDxf");
        ASSERT_EQ(scelte.richieste.size(), 4u);
        EXPECT_EQ(scelte.richieste[0].opz.filtro,
                  "File DXF|*.dxf|File BMP|*.bmp|Windows Metafile|*.wmf|Immagine JPEG|*.jpg");
        EXPECT_EQ(w->FileEsporta, base + ".jpg"); // kept for the next export
        EXPECT_EQ(Uscita, 0);

        const std::vector<uint8_t> dxf = Leggi(base + ".dxf");
        const std::string testo(dxf.begin(), dxf.end());
        // In DXF, group code 8 precedes a layer name. Both the main layer and the text layer must
        // appear, the latter because numbering was switched on above.
        EXPECT_NE(testo.find("8\nPRINCIPALE\n"), std::string::npos);
        EXPECT_NE(testo.find("8\nTESTO\n"), std::string::npos);
        EXPECT_NE(testo.find("EOF"), std::string::npos);

        const std::vector<uint8_t> bmp = Leggi(base + ".Bmp");
        ASSERT_GT(bmp.size(), 54u);
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(bmp[1], 'M');
        // BMP header: the width is little-endian at offset 18 and the height at offset 22. The
        // height is read as signed with abs, since a negative height means rows stored top-down.
        EXPECT_EQ(bmp[18] | bmp[19] << 8, area.width());
        EXPECT_EQ(std::abs(static_cast<int16_t>(bmp[22] | bmp[23] << 8)), area.height());

        const std::vector<uint8_t> wmf = Leggi(base + ".wmf");
        ASSERT_GT(wmf.size(), 40u);
        // The placeable metafile key, read little-endian. Bytes 10..13 are the right and bottom of
        // its bounding box, which must equal the area size.
        EXPECT_EQ(wmf[0] | wmf[1] << 8 | wmf[2] << 16 | static_cast<uint32_t>(wmf[3]) << 24, 0x9AC6CDD7u);
        EXPECT_EQ(wmf[10] | wmf[11] << 8, area.width());
        EXPECT_EQ(wmf[12] | wmf[13] << 8, area.height());

        EXPECT_EQ(DimensioniJpeg(Leggi(base + ".jpg")), std::make_pair(area.width(), area.height()));
        OpzGInput.Numera = 0;
        delete w;
        w = nullptr;
    }
}

TEST_F(UsciteInput, NuovaDidascaliaTrascinataEdElencata)
{
    Apri("Esempio2D");
    RecordingChanges notifiche;
    int volte = 0;
    {
        // Cancelled or empty: nothing added, nothing announced.
        Modale m(RispostaDidascalia("Frana", 2, volte));
        Clic("btDida");
    }
    {
        Modale m(RispostaDidascalia("", 1, volte));
        Clic("btDida");
    }
    EXPECT_EQ(volte, 2);
    EXPECT_EQ(LDida.count, 0);
    EXPECT_TRUE(notifiche.sent.empty());
    {
        Modale m(RispostaDidascalia("Frana", 1, volte));
        Clic("btDida");
    }
    ASSERT_EQ(LDida.count, 1);
    EXPECT_EQ(LDida[0].TestoUtf8(), "Frana");
    EXPECT_EQ(LDida[0].Vista, fiProfilo);
    ASSERT_FALSE(notifiche.sent.empty());
    EXPECT_EQ(notifiche.sent.back().flags, 3);

    // Placed where the default frame puts it: move it inside the drawing, then drag it.
    w->Ridisegna();
    CorniceDidascalia& c = LDida[0].Cornice;
    // Offsets that move the frame's top-left corner 20 units right of Est.Min.x and 10 below
    // Est.Max.y, scaled by 100 into frame units. For example, Est.Min.x = 0 puts Left at 2000.
    const double dx0 = (Est.Min.x + 20) * 100 - c.Left, dy0 = (Est.Max.y - 10) * 100 - c.Top;
    // All four edges move by the same amount, so the frame keeps its size.
    c.Left += dx0, c.Right += dx0, c.Top += dy0, c.Bottom += dy0;
    w->Ridisegna();
    const double x0 = (c.Left + c.Right) / 2, y0 = (c.Top + c.Bottom) / 2, left0 = c.Left, top0 = c.Top;
    // The drag starts at the frame's centre and ends 60 px right and 40 px down.
    const QPoint da = Pixel(x0, y0), a = da + QPoint(60, 40);
    // Cleared so that only the drag's announcement is counted below.
    notifiche.sent.clear();
    QTest::mousePress(w->Area(), Qt::LeftButton, Qt::NoModifier, da);
    EXPECT_TRUE(w->Trascinamento().Attivo());
    // The move is sent as a raw QMouseEvent with the left button in its buttons state, so the area
    // sees a drag, not a hover.
    QMouseEvent mossa(QEvent::MouseMove, QPointF(a), QPointF(w->Area()->mapToGlobal(a)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->Area(), &mossa);
    QTest::mouseRelease(w->Area(), Qt::LeftButton, Qt::NoModifier, a);
    EXPECT_FALSE(w->Trascinamento().Attivo());
    // The frame moved by the logical offset of the drag, the change announced with 3.
    TCanvas* cv = w->Area()->Canvas();
    w->World().SetDim();
    w->World().SetDC(cv);
    // Both pixels are mapped back with the same mapping. The frame must have moved by their
    // logical difference, within 1 unit for rounding.
    const TPoint l0 = cv->DPtoLP(TPoint{da.x(), da.y()}), l1 = cv->DPtoLP(TPoint{a.x(), a.y()});
    EXPECT_NEAR(LDida[0].Cornice.Left - left0, l1.x - l0.x, 1.0);
    EXPECT_NEAR(LDida[0].Cornice.Top - top0, l1.y - l0.y, 1.0);
    // Makes sure the drag really moved to the right, so the equality checks above are not
    // trivially true.
    EXPECT_GT(l1.x - l0.x, 0);
    ASSERT_EQ(notifiche.sent.size(), 1u);
    EXPECT_EQ(notifiche.sent[0].flags, 3);
    // A press that does not move announces nothing.
    const QPoint su = Pixel((LDida[0].Cornice.Left + LDida[0].Cornice.Right) / 2,
                            (LDida[0].Cornice.Top + LDida[0].Cornice.Bottom) / 2);
    // A click in place on the frame leaves the count at the single drag announcement.
    QTest::mouseClick(w->Area(), Qt::LeftButton, Qt::NoModifier, su);
    EXPECT_EQ(notifiche.sent.size(), 1u);

    // A second caption of the phase lies diagonally beside the first.
    {
        Modale m(RispostaDidascalia("Frana 2", 1, volte));
        Clic("btDida");
    }
    ASSERT_EQ(LDida.count, 2);
    const CorniceDidascalia& p = LDida[0].Cornice;
    // The second frame starts one width to the right and one height down. Its top-left therefore
    // lands on the first frame's bottom-right corner.
    EXPECT_DOUBLE_EQ(LDida[1].Cornice.Left, p.Left + (p.Right - p.Left));
    EXPECT_DOUBLE_EQ(LDida[1].Cornice.Top, p.Top - (p.Top - p.Bottom));

    // The caption list: one instance over LDida, its check box bound to the captions option.
    Clic("Didascalie1");
    ASSERT_NE(frmElencoDida, nullptr);
    TfrmElencoDida* elenco = frmElencoDida;
    // A second click must reuse the same list window, not open a new one.
    Clic("Didascalie1");
    EXPECT_EQ(frmElencoDida, elenco);
    ASSERT_TRUE(elenco->CheckBox1->isVisible());
    EXPECT_TRUE(elenco->CheckBox1->isChecked());
    // The list's check box writes the captions option directly.
    elenco->CheckBox1->setChecked(false);
    EXPECT_EQ(OpzGInput.Didascalie, 0);
    elenco->CheckBox1->setChecked(true);
    EXPECT_EQ(OpzGInput.Didascalie, 1);
}

TEST_F(UsciteInput, ImpaginaOpzioniEPreview)
{
    Apri("Esempio2D");
    // Creating the window registers it as the source of the input drawing, with 9 view names.
    EXPECT_EQ(SorgenteImpaginata(kDisegnoInput), w);
    EXPECT_EQ(NomiViste(kDisegnoInput).size(), 9u);
    // Selects the boulder view, so the drawing added to the layout carries fiMassi.
    Clic("btMasso");
    Clic("Impaginadisegno1");
    ASSERT_EQ(Impaginatore.NDisegni(), 1);
    const DISEGNO_PAGINA& d = Impaginatore.Disegni[0];
    EXPECT_EQ(d.Tipo, kDisegnoInput);
    EXPECT_EQ(d.Vista, fiMassi);
    // A drawing added from this window has no trajectory and no page: both stay -1.
    EXPECT_EQ(d.Traiettoria, -1);
    EXPECT_EQ(d.Pagina, -1);
    // The drawing's frame is the current world window. Top is WYmax and Bottom is WYmin because
    // world y grows upward.
    EXPECT_DOUBLE_EQ(d.Cornice.Left, w->World().WXmin);
    EXPECT_DOUBLE_EQ(d.Cornice.Top, w->World().WYmax);
    EXPECT_DOUBLE_EQ(d.Cornice.Right, w->World().WXmax);
    EXPECT_DOUBLE_EQ(d.Cornice.Bottom, w->World().WYmin);
    EXPECT_EQ(TfrmElencoDisegni::NomeDisegno(d, {}), "MASSI");

    // "Opzioni impaginatore" opens the options dialog, modal.
    int opzioni = 0;
    {
        // Counts only the options dialog and answers 2 to every dialog.
        Modale m([&](QDialog& q) {
            opzioni += qobject_cast<TfrmOpzImpaginatore*>(&q) != nullptr;
            return 2;
        });
        Clic("btOpzImp");
    }
    EXPECT_EQ(opzioni, 1);

    // The preview of an empty layout places the drawing of the active phase first and draws it
    // through the window; the active phase is left as it was.
    Impaginatore = IMPAGINATORE();
    Impaginatore.Scala = 1000;
    Clic("btProfilo");
    int disegnati = -1, soloTacche = -1;
    bool visto = false;
    {
        // These checks run while the preview is modal. By then the preview has put one input
        // drawing on page 0.
        Modale m([&](QDialog& q) {
            auto* p = qobject_cast<TfrmPreview*>(&q);
            if (p == nullptr) return 2;
            visto = true;
            p->resize(900, 700);
            p->show();
            QApplication::processEvents();
            EXPECT_EQ(Impaginatore.NDisegni(), 1);
            EXPECT_EQ(Impaginatore.Disegni[0].Tipo, kDisegnoInput);
            EXPECT_EQ(Impaginatore.Disegni[0].Pagina, 0);
            p->Disegna();
            disegnati = PixelScuri(p->Area->Immagine());
            if (const char* dir = vstest::CartellaSchermate()) p->grab().save(QString("%1/preview-input.png").arg(dir));
            // Without a registered source only the marks are drawn, which gives the baseline
            // count. The window is registered again so the rest of the test and the teardown see
            // it as before.
            RimuoviSorgenteImpaginazione(w);
            p->Disegna();
            soloTacche = PixelScuri(p->Area->Immagine());
            RegistraSorgenteImpaginazione(kDisegnoInput, w);
            return 2;
        });
        Clic("btPreview");
    }
    ASSERT_TRUE(visto);
    EXPECT_GT(soloTacche, 0);
    // Drawing through the window must add more than 200 sampled dark pixels over the marks alone.
    EXPECT_GT(disegnati, soloTacche + 200);
    EXPECT_EQ(w->Stato.Fase, fiProfilo);
}

} // namespace
