// The 3D view options dialog: swatch colours, the hidden first page, the light type, the colour
// chooser on a swatch and the rotation speed written back.

#include "graphics/results3d/U_frmOpzioniGL.h"

#include "ui/widgets/U_PanelColor.h"
#include "ui/widgets/U_RadioG.h"

#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(OpzioniGL, SwatchColours)
{
    // Each GL channel is scaled by 255 and truncated into a TColor 0x00BBGGRR. For example, 0.5
    // gives 127 (7F), 0.7 gives 178 (B2) and 0.2 gives 51 (33).
    struct Caso {
        GLfloat4 c;
        TColor swatch;
    } casi[] = {
        {{1.0f, 1.0f, 1.0f, 1.0f}, 0xFFFFFF}, {{0.5f, 0.5f, 0.5f, 1.0f}, 0x7F7F7F}, {{1.0f, 0.0f, 0.0f, 1.0f}, 0x0000FF},
        {{0.0f, 0.7f, 0.0f, 1.0f}, 0x00B200}, {{0.0f, 0.0f, 0.2f, 1.0f}, 0x330000},
    };
    for (const Caso& c : casi) EXPECT_EQ(ColoreSwatch(c.c), c.swatch) << c.swatch;
    GLfloat4 g(0.1f, 0.2f, 0.3f, 0.4f);
    // The reverse conversion takes red from the low byte, 0x99, and leaves alpha at 0.4.
    ColoreDaSwatch(0x336699, g);
    EXPECT_FLOAT_EQ(g.r, 0x99 / 255.0f);
    EXPECT_FLOAT_EQ(g.g, 0x66 / 255.0f);
    EXPECT_FLOAT_EQ(g.b, 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(g.a, 0.4f);
}

class OpzioniGLDialogo : public ::testing::Test {
protected:
    // ScegliColore is static, so it is saved and restored to keep a test's stub from leaking into
    // the next test.
    void SetUp() override { salvato_ = TfrmOpzioniGL::ScegliColore; }
    void TearDown() override { TfrmOpzioniGL::ScegliColore = salvato_; }
    std::function<bool(TColor&)> salvato_;
};

TEST_F(OpzioniGLDialogo, OpensOnTheLightPageWithTheDefaults)
{
    cGLOpzioni o;
    cOpzDis d;
    TfrmOpzioniGL dlg(nullptr, o, d);
    EXPECT_EQ(dlg.windowTitle(), "Opzioni");
    // The first tab is hidden and the dialog opens on the light page.
    EXPECT_FALSE(dlg.Pagine->isTabVisible(0));
    EXPECT_EQ(dlg.Pagine->tabText(1), "Luce");
    EXPECT_EQ(dlg.Pagine->tabText(2), "Varie");
    EXPECT_EQ(dlg.Pagine->currentIndex(), 1);
    EXPECT_EQ(dlg.RadioG1->ItemIndex(), 1);
    EXPECT_EQ(dlg.TrackBar1->minimum(), 1);
    EXPECT_EQ(dlg.TrackBar1->maximum(), 10);
    EXPECT_EQ(dlg.TrackBar1->value(), 5);
    EXPECT_EQ(dlg.Shape[7]->Color(), ColoreSwatch(GLColor(glVerdeScuro)));
    EXPECT_EQ(dlg.Shape[8]->Color(), 0xB2B2B2);
    // The light type follows the radio group.
    dlg.RadioG1->Button(0)->click();
    EXPECT_FLOAT_EQ(o.luce.posizione.a, 0.0f);
    dlg.TrackBar1->setValue(9);
    // The slider's value reaches the options after done(1).
    dlg.done(1);
    EXPECT_EQ(o.velocitaRotazione, 9);
}

TEST_F(OpzioniGLDialogo, SwatchClickChangesOnlyItsColour)
{
    cGLOpzioni o;
    cOpzDis d;
    const cGLOpzioni prima = o;
    TfrmOpzioniGL dlg(nullptr, o, d);
    int chiamate = 0;
    TfrmOpzioniGL::ScegliColore = [&](TColor& c) {
        ++chiamate;
        c = 0x0000FF;
        return true;
    };
    // The stub's 0x0000FF is red in TColor order. Swatch 8 turns ambient light red and keeps alpha
    // 1, while diffuse light and swatch 9 stay unchanged.
    QTest::mouseClick(dlg.Shape[8], Qt::LeftButton);
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(dlg.Shape[8]->Color(), 0x0000FF);
    EXPECT_FLOAT_EQ(o.luce.luceAmbiente.r, 1.0f);
    EXPECT_FLOAT_EQ(o.luce.luceAmbiente.g, 0.0f);
    EXPECT_FLOAT_EQ(o.luce.luceAmbiente.a, 1.0f);
    EXPECT_EQ(o.luce.luceDiffusa, prima.luce.luceDiffusa);
    EXPECT_EQ(dlg.Shape[9]->Color(), 0x7F7F7F);
    // A cancelled chooser changes nothing.
    TfrmOpzioniGL::ScegliColore = [](TColor& c) {
        c = 0x00FF00;
        return false;
    };
    QTest::mouseClick(dlg.Shape[1], Qt::LeftButton);
    EXPECT_EQ(dlg.Shape[1]->Color(), 0xFFFFFF);
    EXPECT_EQ(o.sfondo, prima.sfondo);
}

} // namespace
