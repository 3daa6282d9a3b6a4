// The colour dialog: choices written into the record at once, a colour not in the list added
// to it, the band count kept within 1 to 100.

#include "app/U_frmColorForm.h"
#include "platform/U_Messaggi.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSEdit.h"

#include <gtest/gtest.h>

namespace {

TEST(FrmColorForm, ScelteScritteNelRecord)
{
    TCOLOR_FORM c{0x123456, 0xFFFFFF, 0, 1, 0};
    TfrmColorForm d(nullptr, c);
    // The start colour is not one of the list's: it is there and selected.
    EXPECT_EQ(d.ColorBox1->Selected(), 0x123456);
    EXPECT_EQ(d.ColorBox1->currentData().toInt(), 0x123456);
    const int voci = d.ColorBox1->count();

    // Choosing from the list writes at once.
    int rosso = -1;
    for (int i = 0; i < d.ColorBox2->count(); ++i)
        if (d.ColorBox2->itemData(i).toInt() == 0x0000FF) rosso = i;
    ASSERT_GE(rosso, 0);
    d.ColorBox2->setCurrentIndex(rosso);
    emit d.ColorBox2->activated(rosso);
    EXPECT_EQ(c.fine, 0x0000FF);
    d.ColorBox1->SetSelected(0x123456);
    EXPECT_EQ(d.ColorBox1->count(), voci) << "a colour already in the list is not added twice";

    d.RadioG1->SetItemIndex(1);
    EXPECT_EQ(c.direzione, 1);
    d.VSCheck1->click();
    EXPECT_EQ(c.applicaBarra, 1);

    // Bands outside 1..100 are refused by the edit; the value stays.
    ScriptedMessageBoxes boxes;
    d.VSEdit1->setText("150");
    d.done(1);
    EXPECT_EQ(c.bande, 1);
    EXPECT_FALSE(boxes.shown.empty());
    d.VSEdit1->setText("12");
    d.done(1);
    EXPECT_EQ(c.bande, 12);
    EXPECT_EQ(d.result(), 1);
}

} // namespace
