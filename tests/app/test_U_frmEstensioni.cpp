// The extents dialog: the X pair checked before the Y pair, the dialog kept open on a bad
// pair, "Annulla" restoring what the edits wrote.

#include "app/U_frmEstensioni.h"
#include "model/U_Globali.h"
#include "platform/U_Messaggi.h"
#include "ui/widgets/U_VSEdit.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct EstensioniIniziali {
    EstensioniIniziali()
    {
        Est.Min = cPointR(0, 0);
        Est.Max = cPointR(100, 50);
    }
    ~EstensioniIniziali() { Est = cDimensioni(); }
};

TEST(FrmEstensioni, CoordinateControllatePrimaXPoiY)
{
    EstensioniIniziali iniziali;
    ScriptedMessageBoxes boxes;
    TfrmEstensioni d;
    // X equal and Y reversed: only the X message, the dialog stays open.
    d.VSEdit3->setText("0");
    d.VSEdit4->setText("-5");
    d.done(1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Coordinate X non valide!");
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(d.VSEdit3->text(), "0") << "the typed values stay in place";

    d.VSEdit3->setText("80");
    d.done(1);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "Coordinate Y non valide!");
    EXPECT_EQ(d.result(), 0);

    d.VSEdit4->setText("30");
    d.done(1);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(Est.Max, cPointR(80, 30));
}

TEST(FrmEstensioni, AnnullaRimetteLeEstensioniSenzaMessaggi)
{
    EstensioniIniziali iniziali;
    ScriptedMessageBoxes boxes;
    {
        TfrmEstensioni d;
        d.show();
        // One value committed (the edit was left), one still being typed.
        d.VSEdit1->setText("-40");
        d.VSEdit1->GetValue();
        EXPECT_EQ(Est.Min.x, -40.0);
        d.VSEdit2->selectAll();
        QTest::keyClicks(d.VSEdit2, "999");
        d.VSEdit3->setText("100");
        d.done(2);
        EXPECT_EQ(d.result(), 2);
    }
    // Nothing written, not even by the edits going away.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Est.Min, cPointR(0, 0));
    EXPECT_EQ(Est.Max, cPointR(100, 50));
}

} // namespace
