// The display options of the 2D results window and its drawing fonts.

#include "Esempi.h"
#include "drawing/U_Disegno.h"
#include "drawing/U_FontDisegno.h"
#include "drawing/U_World.h"
#include "graphics/common/U_AreaImmagine.h"
#include "graphics/results2d/U_frmGrafica.h"
#include "graphics/results2d/U_frmOpzVisDiag.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "model/U_Profilo3D.h"
#include "platform/U_Notifica.h"
#include "tests/project/ProgettoFile.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Apri opens the results window and triggers its options action, which must set the frmOpzVisDiag
// global; d points at that dialog.
class OpzioniGrafica : public vsprog::ProgettoFileTest {
protected:
    void Apri(const char* esempio)
    {
        ASSERT_TRUE(vsgraf::CaricaEsempio(esempio));
        // Zeroing every record before the window is built lets it fill in its defaults, as the
        // first test checks.
        OpzFont = {};
        w = new TfrmGrafica(nullptr);
        w->resize(900, 600);
        w->show();
        QApplication::processEvents();
        w->Azione("btOpzVisDiag")->trigger();
        d = frmOpzVisDiag;
        ASSERT_NE(d, nullptr);
    }
    void TearDown() override
    {
        delete w;
        // Deleting the window must also clear the dialog's global pointer.
        EXPECT_EQ(frmOpzVisDiag, nullptr);
        ProgettoFileTest::TearDown();
    }
    TfrmGrafica* w = nullptr;
    TfrmOpzVisDiag* d = nullptr;
    // Records every change notification from fixture construction to teardown.
    RecordingChanges cambi;
};

TEST_F(OpzioniGrafica, FontPredefinitiSoloDoveMancano)
{
    ASSERT_TRUE(vsgraf::CaricaEsempio("Esempio2D"));
    OpzFont = {};
    // Nonzero heights in record 3 mark it as already set, so the window must keep it.
    OpzFont[3].Testo.lfHeight = -77;
    OpzFont[3].Quote.lfHeight = -55;
    TfrmGrafica g(nullptr);
    // World 200 x 120 m at 100 units per metre: 20000 / 150 = 133, made even: 134 points.
    TFont atteso;
    // SetSize converts points into the Height stored in the records, so the test compares against
    // it rather than a raw number.
    atteso.SetSize(134);
    for (int i = 0; i <= 9; ++i) {
        if (i == 3) continue;
        EXPECT_EQ(OpzFont[static_cast<size_t>(i)].Testo.lfHeight, atteso.Height) << i;
        EXPECT_STREQ(OpzFont[static_cast<size_t>(i)].Testo.lfFaceName, "Times New Roman");
    }
    EXPECT_EQ(OpzFont[3].Testo.lfHeight, -77);
    EXPECT_EQ(OpzFont[3].Quote.lfHeight, -55);
    // Records 10 and 15 stay 0: only records 0 to 9 receive defaults.
    EXPECT_EQ(OpzFont[10].Testo.lfHeight, 0);
    EXPECT_EQ(OpzFont[15].Testo.lfHeight, 0);
}

TEST_F(OpzioniGrafica, StessoCarattereNeiRecordDellaFinestra)
{
    Apri("Esempio2D");
    // The stub stands in for the font dialog and always accepts.
    d->ScegliFont = [](TFont& f) {
        f.Name = "Courier New";
        f.Color = clBlue;
        return true;
    };
    const FONT_DISEGNO r15 = OpzFont[15];
    // With StessoFont set, the chosen text font goes to records 0 to 8. The dimension font, record
    // 9 and record 15 stay as they were, checked byte by byte with memcmp.
    d->VSCheck4->click();
    EXPECT_EQ(d->StessoFont, 1);
    d->FontClick(false);
    for (int i = 0; i <= 8; ++i) {
        EXPECT_STREQ(OpzFont[static_cast<size_t>(i)].Testo.lfFaceName, "Courier New") << i;
        EXPECT_EQ(OpzFont[static_cast<size_t>(i)].ColoreTesto, clBlue) << i;
        EXPECT_STREQ(OpzFont[static_cast<size_t>(i)].Quote.lfFaceName, "Times New Roman") << i;
    }
    EXPECT_STREQ(OpzFont[9].Testo.lfFaceName, "Times New Roman");
    EXPECT_EQ(std::memcmp(&OpzFont[15], &r15, sizeof r15), 0);
    ASSERT_FALSE(cambi.sent.empty());
    EXPECT_EQ(cambi.sent.back().flags, NOTIFY_KEEP_ANALYSIS);

    // Without the flag only the record of the current view changes.
    d->VSCheck4->click();
    w->Azione("btVelocita")->trigger();
    EXPECT_EQ(d->Record(), &OpzFont[5]);
    d->ScegliFont = [](TFont& f) {
        f.Name = "Arial";
        return true;
    };
    // true selects the dimension font. It reaches the world's FontQuote at once, and record 4 is
    // untouched.
    d->FontClick(true);
    EXPECT_STREQ(OpzFont[5].Quote.lfFaceName, "Arial");
    EXPECT_STREQ(OpzFont[4].Quote.lfFaceName, "Times New Roman");
    EXPECT_EQ(w->World().FontQuote->Name, "Arial");
}

TEST_F(OpzioniGrafica, AltezzaAutomatica)
{
    Apri("Esempio2D");
    // The automatic height applies only to view 0's text and dimension fonts; view 1 keeps its
    // value.
    d->findChild<QPushButton*>("btCalcolaAltezza")->click();
    // 20000 / 100 = 200 points on view 0.
    TFont atteso;
    atteso.SetSize(200);
    EXPECT_EQ(OpzFont[0].Testo.lfHeight, atteso.Height);
    EXPECT_EQ(OpzFont[0].Quote.lfHeight, atteso.Height);
    EXPECT_NE(OpzFont[1].Testo.lfHeight, atteso.Height);
}

TEST_F(OpzioniGrafica, ColoriELegenda)
{
    Apri("Esempio2D");
    d->ScegliColore = [](TColor& c) {
        c = 0x123456;
        return true;
    };
    // Colour 0 is the background. Choosing the same colour a second time sends no notification.
    d->ColoreClick(0);
    EXPECT_EQ(OpzGOutput.ColoreSfondo, 0x123456);
    ASSERT_EQ(cambi.sent.size(), 1u);
    EXPECT_EQ(cambi.sent[0].flags, NOTIFY_KEEP_ANALYSIS);
    d->ColoreClick(0); // unchanged: nothing announced
    EXPECT_EQ(cambi.sent.size(), 1u);
    w->Aggiorna(1, 0);
    // TColor stores 0x00BBGGRR, so 0x123456 shows as the RGB pixel 0x563412 in the background
    // corner.
    EXPECT_EQ(w->Area()->Immagine().pixel(2, 2) & 0xFFFFFF, 0x563412u);
    Profilo3D.PosLegenda.x = 5.0;
    d->findChild<QPushButton*>("btLegenda")->click();
    // The legend button sets PosLegenda.x to 1e20.
    EXPECT_EQ(Profilo3D.PosLegenda.x, 1e20);
    // The check boxes write the options.
    const int stile = OpzGOutput.Stile;
    // Clicks the other of the style buttons, which must flip Stile.
    d->RadioG1->findChildren<QRadioButton*>()[1 - stile]->click();
    EXPECT_EQ(OpzGOutput.Stile, 1 - stile);
    d->VSCheck3->click();
    EXPECT_EQ(OpzGOutput.ZoomOttimale, 1);
}

TEST_F(OpzioniGrafica, In3DSoloLeOpzioniDelleMappe)
{
    Apri("Esempio3D");
    // In 3D the style group and VSCheck1 are disabled, and only 2 of the 8 Shape swatches stay
    // enabled.
    EXPECT_FALSE(d->RadioG1->isEnabled());
    EXPECT_FALSE(d->VSCheck1->isEnabled());
    EXPECT_TRUE(d->VSCheck2->isEnabled());
    EXPECT_TRUE(d->VSCheck3->isEnabled());
    const auto forme = d->findChildren<QWidget*>(QRegularExpression("^Shape"));
    ASSERT_EQ(forme.size(), 8);
    int abilitate = 0;
    for (QWidget* f : forme) abilitate += f->isEnabled() ? 1 : 0;
    EXPECT_EQ(abilitate, 2);
    // Colour by material off: the element colour is the one used.
    if (OpzGOutput.ColoraMateriali) d->VSCheck2->click();
    EXPECT_TRUE(d->findChild<QWidget*>("Shape2")->isEnabled());
    d->VSCheck2->click();
    EXPECT_FALSE(d->findChild<QWidget*>("Shape2")->isEnabled());
}

} // namespace
