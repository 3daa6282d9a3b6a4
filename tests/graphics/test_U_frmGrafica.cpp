// The 2D results window driven through its commands, keys and mouse on the example projects.
// With VS_SCREENSHOTS=<folder> every view is also saved there as a PNG.

#include "Esempi.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/results2d/U_frmGrafica.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "simulation/U_Risultati.h"
#include "drawing/U_Dxf.h"
#include "platform/U_Messaggi.h"
#include "platform/U_SceltaFile.h"
#include "report/U_RelazioneVORNASLIP.h"
#include "tests/gui/Schermate.h"
#include "tests/project/ProgettoFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

// Pixels of the image that differ from its corner colour.
int PixelDisegnati(const QImage& img)
{
    // Samples every second pixel in both directions, so the count is about a quarter of the real
    // one; the thresholds of 2000 and 1000 are on that scale. The corner pixel is taken as the
    // background.
    const QRgb fondo = img.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (img.pixel(x, y) != fondo) ++n;
    return n;
}

// Pixels of the outer two rows and columns of the image that differ from its corner colour.
int PixelSulBordo(const QImage& img)
{
    // Scans every pixel but counts only those in the two-pixel frame, so any drawing that reaches
    // the edge is caught.
    const QRgb fondo = img.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const bool bordo = x < 2 || y < 2 || x >= img.width() - 2 || y >= img.height() - 2;
            if (bordo && img.pixel(x, y) != fondo) ++n;
        }
    return n;
}

void Fotografa(QWidget* w, const std::string& nome)
{
    // Saves only when CartellaSchermate returns a folder; the file is that folder/name.png.
    if (const char* d = vstest::CartellaSchermate()) w->grab().save(QString("%1/%2.png").arg(d, nome.c_str()));
}

class FinestraGrafica2D : public ::testing::TestWithParam<const char*> {
protected:
    // As a member it is constructed before SetUp runs and destroyed after TearDown.
    vsprog::StatoProgetto stato_;
    void SetUp() override
    {
        // The parameter names the example project to load.
        ASSERT_TRUE(vsgraf::CaricaEsempio(GetParam()));
        w = new TfrmGrafica(nullptr);
        w->resize(1200, 800);
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete w;
        // Deleting the window is expected to clear the global frmGrafica pointer.
        EXPECT_EQ(frmGrafica, nullptr);
    }
    // An ASSERT inside this void helper only returns from the helper, but it still marks the test
    // failed. The events are processed so the redraw is done before the image is read.
    void Clic(const char* azione)
    {
        QAction* a = w->Azione(azione);
        ASSERT_NE(a, nullptr) << azione;
        ASSERT_TRUE(a->isEnabled()) << azione;
        a->trigger();
        QApplication::processEvents();
    }
    TfrmGrafica* w = nullptr;
};

TEST_P(FinestraGrafica2D, OgniVistaDisegnaQualcosaDiDiverso)
{
    ASSERT_TRUE(Des.AnalisiEseguita);
    const std::string nome = GetParam();
    const char* viste[] = {"btGeometria", "btTraiettorie", "btEnergiaCinetica", "btAltezzeMassime",
                           "btEnergiaTotale", "btVelocita", "btFlusso", "btPosMassi"};
    // Raw image bytes go into a set, so identical pictures collapse into one entry and the final
    // size counts the distinct views.
    std::set<QByteArray> immagini;
    for (int v = 0; v < 8; ++v) {
        // A plane analysis hides btFlusso (index 6), so 7 distinct images are expected instead of
        // 8.
        if (v == 6 && Des.IsAnalisiPiana()) {
            EXPECT_FALSE(w->Azione(viste[v])->isVisible());
            continue;
        }
        Clic(viste[v]);
        EXPECT_EQ(w->Stato.Vista, v);
        const QImage img = w->Area()->Immagine();
        EXPECT_GT(PixelDisegnati(img), 2000) << viste[v];
        immagini.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
        Fotografa(w, nome + "-" + viste[v]);
    }
    EXPECT_EQ(immagini.size(), Des.IsAnalisiPiana() ? 7u : 8u);
}

// A fitted view shows the whole drawing, the labels of the axes and the legend of a map
// included: nothing drawn touches the edges of the picture, on a small screen and a large one.
TEST_P(FinestraGrafica2D, VistaAdattataMostraTuttoIlDisegno)
{
    const std::string nome = GetParam();
    const char* viste[] = {"btGeometria", "btTraiettorie", "btEnergiaCinetica", "btAltezzeMassime",
                           "btEnergiaTotale", "btVelocita", "btFlusso", "btPosMassi"};
    for (const QSize dim : {QSize(1024, 768), QSize(1920, 1080)}) {
        w->resize(dim);
        QApplication::processEvents();
        for (const char* v : viste) {
            if (!w->Azione(v)->isVisible()) continue;
            Clic(v);
            // Home refits the view after each switch, at both window sizes; views whose action is
            // hidden are skipped.
            QTest::keyClick(w, Qt::Key_Home);
            QApplication::processEvents();
            const QImage img = w->Area()->Immagine();
            EXPECT_EQ(PixelSulBordo(img), 0) << v << " at " << dim.width() << "x" << dim.height();
            Fotografa(w, nome + "-" + std::to_string(dim.width()) + "-" + v);
        }
    }
}

TEST_P(FinestraGrafica2D, StatisticheEMappeDisegnate)
{
    const std::string nome = GetParam();
    Clic("btVelocita");
    std::set<QByteArray> immagini;
    auto fissa = [&](const std::string& n) {
        const QImage img = w->Area()->Immagine();
        immagini.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
        Fotografa(w, nome + "-" + n);
    };
    // In 2D the three steps (max, max with MEL, MEL) must give three different pictures. In 3D the
    // four statistics plus the sections must give five, and the sections set TipoMappa to 1.
    if (Des.IsAnalisiPiana()) {
        fissa("max");
        Clic("btMEL2D");
        fissa("max-mel");
        Clic("max2D");
        fissa("mel");
        EXPECT_EQ(immagini.size(), 3u);
    } else {
        for (const char* s : {"btMAX", "btMED", "btSCARTO", "btMEL"}) {
            Clic(s);
            fissa(s);
        }
        Clic("btSezCamp");
        fissa("sezioni");
        EXPECT_EQ(w->Stato.TipoMappa, 1);
        EXPECT_EQ(immagini.size(), 5u);
    }
}

TEST_P(FinestraGrafica2D, TraiettorieSelezionateDaiComandi)
{
    Clic("btTraiettorie");
    const int n = static_cast<int>(RisCM.Traiettorie.size());
    ASSERT_GT(n, 1);
    // From no selection, btPrec wraps to the last trajectory and btSucc then wraps to 0. btAllTra
    // sets Selezionata to -1 and stays checked.
    Clic("btPrec");
    EXPECT_EQ(w->Stato.Selezionata, n - 1);
    EXPECT_FALSE(w->Azione("btAllTra")->isChecked());
    Clic("btSucc");
    EXPECT_EQ(w->Stato.Selezionata, 0);
    Fotografa(w, std::string(GetParam()) + "-traiettoria1");
    Clic("btAllTra");
    EXPECT_EQ(w->Stato.Selezionata, -1);
    EXPECT_TRUE(w->Azione("btAllTra")->isChecked());
    // The selector panel.
    w->ChiediTraiettoria = [](const std::string& def, std::string& r) {
        EXPECT_EQ(def, "0");
        r = "999";
        return true;
    };
    w->PCClick();
    EXPECT_EQ(w->Stato.Selezionata, n - 1);
    EXPECT_EQ(w->findChild<QPushButton*>("PC")->text(), QString("%1 / %1").arg(n));
    // A text that is not a number: the conversion error, the selection stays.
    ScriptedMessageBoxes messaggi;
    w->ChiediTraiettoria = [](const std::string&, std::string& r) {
        r = "tre";
        return true;
    };
    w->PCClick();
    EXPECT_EQ(w->Stato.Selezionata, n - 1);
    EXPECT_EQ(messaggi.shown.size(), 1u);
}

TEST_P(FinestraGrafica2D, SezioneLungoLaTraiettoria)
{
    Clic("btTraiettorie");
    // The section needs a single trajectory: it is disabled with none selected, and in 2D even
    // with one.
    EXPECT_FALSE(w->Azione("btSezTra")->isEnabled());
    Clic("btSucc");
    if (Des.IsAnalisiPiana()) {
        EXPECT_FALSE(w->Azione("btSezTra")->isEnabled());
        return;
    }
    Clic("btSezTra");
    EXPECT_EQ(w->Stato.SezioneTraiettoria, 1);
    EXPECT_GT(w->Sezione().NPoint(), 2);
    // While the section is shown, the geometry view is disabled; AzzeraSezioneTraiettoria leaves
    // the section and enables it again.
    EXPECT_FALSE(w->Azione("btGeometria")->isEnabled());
    EXPECT_GT(PixelDisegnati(w->Area()->Immagine()), 1000);
    Fotografa(w, std::string(GetParam()) + "-sezione");
    // The main window's command leaves the section.
    w->AzzeraSezioneTraiettoria();
    EXPECT_EQ(w->Stato.SezioneTraiettoria, 0);
    EXPECT_TRUE(w->Azione("btGeometria")->isEnabled());
}

TEST_P(FinestraGrafica2D, TastiEMouseNavigano)
{
    WORLD& m = w->World();
    const int est = m.EstX;
    // Keypad minus widens EstX (zoom out) and two pluses bring it below the start. Left then pans
    // by a twentieth of EstX using integer division, and Home restores both EstX and PanX 0.
    QTest::keyClick(w, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_GT(m.EstX, est);
    QTest::keyClick(w, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(w, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_LT(m.EstX, est);
    QTest::keyClick(w, Qt::Key_Left);
    EXPECT_EQ(m.PanX, -(m.EstX / 20));
    QTest::keyClick(w, Qt::Key_Home);
    EXPECT_EQ(m.EstX, est);
    EXPECT_EQ(m.PanX, 0);
    // Panning with the middle button moves the view by the mouse's movement.
    const QImage prima = w->Area()->Immagine();
    QTest::mousePress(w->Area(), Qt::MiddleButton, {}, QPoint(300, 300));
    // Built by hand so the move carries the middle button in its buttons state while dragging 100
    // pixels right.
    QMouseEvent mossa(QEvent::MouseMove, QPointF(400, 300), QPointF(400, 300), Qt::NoButton, Qt::MiddleButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w->Area(), &mossa);
    QTest::mouseRelease(w->Area(), Qt::MiddleButton, {}, QPoint(400, 300));
    EXPECT_GT(m.PanX, 0);
    EXPECT_NE(w->Area()->Immagine(), prima);
}

INSTANTIATE_TEST_SUITE_P(Esempi, FinestraGrafica2D, ::testing::Values("Esempio2D", "Esempio3D"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace

namespace {

std::vector<uint8_t> Leggi(const std::string& file)
{
    std::vector<uint8_t> b;
    // A file that cannot be opened gives an empty vector, which the size assertions of the callers
    // then catch.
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
    // Starts past the two-byte start marker and walks the segments. Each segment has 0xFF, a
    // marker and a big-endian length that counts itself, so the next one begins at i + 2 + len.
    // For a SOF0 or SOF2 frame header, height is at i+5..6 and width at i+7..8, returned as
    // (width, height). The bound i + 8 < size keeps those reads in range.
    for (size_t i = 2; i + 8 < j.size();) {
        if (j[i] != 0xFF) return {0, 0};
        const int m = j[i + 1];
        const int len = j[i + 2] << 8 | j[i + 3];
        if (m == 0xC0 || m == 0xC2) return {j[i + 7] << 8 | j[i + 8], j[i + 5] << 8 | j[i + 6]};
        i += 2 + static_cast<size_t>(len);
    }
    return {0, 0};
}

class UsciteGrafica : public FinestraGrafica2D {
protected:
    vsprog::CartellaTemporanea tmp;
    std::string File(const char* nome) const
    {
        // With VS_ESPORTA set, files go to that folder as "<example>-<name>" and are kept;
        // otherwise they go into the temporary folder.
        if (const char* d = std::getenv("VS_ESPORTA")) return std::string(d) + "/" + GetParam() + "-" + nome;
        return tmp.percorso + "/" + nome;
    }
};

TEST_P(UsciteGrafica, FileDelleQuattroEsportazioni)
{
    Clic("btTraiettorie");
    const int w0 = w->Area()->width(), h0 = w->Area()->height();
    // Each of the four btDxf clicks takes the next scripted file name. The filter lists the four
    // formats, and the output follows the extension, uppercase ".BMP" included.
    ScriptedFileChooser scelte({File("disegno.dxf"), File("disegno.BMP"), File("disegno.wmf"), File("disegno.jpg")});
    for (int i = 0; i < 4; ++i) Clic("btDxf");
    ASSERT_EQ(scelte.richieste.size(), 4u);
    EXPECT_EQ(scelte.richieste[0].opz.filtro,
              "File DXF|*.dxf|File BMP|*.bmp|Windows Metafile|*.wmf|Immagine JPEG|*.jpg");
    EXPECT_EQ(Uscita, 0);

    const std::vector<uint8_t> dxf = Leggi(File("disegno.dxf"));
    const std::string testo(dxf.begin(), dxf.end());
    // In DXF a layer name follows group code 8 on its own line, hence the "8\n<name>\n" pattern.
    for (const char* layer : {"\nPRINCIPALE\n", "\nSEZIONE\n", "\nLAYER_7\n", "\nTESTO\n"})
        EXPECT_NE(testo.find(std::string("8") + layer), std::string::npos) << layer;
    EXPECT_NE(testo.find("EOF"), std::string::npos);

    const std::vector<uint8_t> bmp = Leggi(File("disegno.BMP"));
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    // The BMP width sits at offset 18, little-endian; only its low two bytes are compared with the
    // drawing area's width.
    EXPECT_EQ(bmp[18] | bmp[19] << 8, w0);

    const std::vector<uint8_t> wmf = Leggi(File("disegno.wmf"));
    ASSERT_GT(wmf.size(), 40u);
    // A four-byte little-endian signature opens the WMF file. Bytes 10..13 are compared with the
    // drawing area's width and height.
    EXPECT_EQ(wmf[0] | wmf[1] << 8 | wmf[2] << 16 | static_cast<uint32_t>(wmf[3]) << 24, 0x9AC6CDD7u);
    EXPECT_EQ(wmf[10] | wmf[11] << 8, w0);
    EXPECT_EQ(wmf[12] | wmf[13] << 8, h0);

    EXPECT_EQ(DimensioniJpeg(Leggi(File("disegno.jpg"))), std::make_pair(w0, h0));
}

TEST_P(UsciteGrafica, ImmagineDelRapportoENegliAppunti)
{
    int v, t, m, s;
    w->GetParametriRtf(v, t, m, s);
    EXPECT_EQ(v, vgGeometria);
    const QImage prima = w->Area()->Immagine();
    // The report parameters switch to trajectories; StampaSuStream renders a JPEG at the area's
    // size. The saved values are then put back and the screen must look as before.
    w->ImpostaParametriRtf(vgTraiettorie, 0, 0, 0);
    std::vector<uint8_t> jpeg;
    int lw = 0, lh = 0;
    ASSERT_TRUE(w->StampaSuStream(jpeg, lw, lh));
    EXPECT_EQ(lw, w->Area()->width());
    EXPECT_EQ(lh, w->Area()->height());
    EXPECT_EQ(DimensioniJpeg(jpeg), std::make_pair(lw, lh));
    w->ImpostaParametriRtf(v, t, m, s);
    // The report leaves the screen as it was.
    EXPECT_EQ(w->Area()->Immagine(), prima);
    EXPECT_EQ(w->Stato.Selezionata, -1);
    // The popup's copy puts an image of the drawing on the clipboard.
    QApplication::clipboard()->clear();
    // Ctrl+Insert copies; the clipboard image must match the area's size.
    QTest::keyClick(w, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->image().size(), w->Area()->size());
}

// While the window is open it gives the report its figures; once closed, the report has none.
TEST_P(UsciteGrafica, FigureDellaRelazione)
{
    // While the window is open it is the report's drawing source. figure counts the "\pict" groups
    // in the RTF the report writes.
    EXPECT_EQ(SorgenteDisegni(), w);
    auto figure = [&](const char* nome) {
        const std::string file = File(nome);
        bool ok = false;
        RelazioneVORNASLIP r(ok, file, "VORNASLIP", false);
        EXPECT_TRUE(ok) << r.Errore();
        EXPECT_TRUE(r.Execute()) << r.Errore();
        const std::vector<uint8_t> b = Leggi(file);
        const std::string doc(b.begin(), b.end());
        size_t n = 0;
        for (size_t p = doc.find("\\pict"); p != std::string::npos; p = doc.find("\\pict", p + 1)) ++n;
        return n;
    };
    EXPECT_GT(figure("con_finestra.rtf"), 0u);
    delete w;
    // Nulled after the delete, so TearDown's delete does nothing and its check of frmGrafica still
    // holds.
    w = nullptr;
    EXPECT_EQ(SorgenteDisegni(), nullptr);
    EXPECT_EQ(figure("senza_finestra.rtf"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Esempi, UsciteGrafica, ::testing::Values("Esempio2D", "Esempio3D"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
