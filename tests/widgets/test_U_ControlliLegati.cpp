/*
 * Tests the bound check box, combo box, radio group, label and colour panel. Each control is bound
 * to a variable with SetVar and shows its value without writing it or announcing anything. A user
 * action writes the variable and sends a change message to the RecordingChanges object that each
 * test creates. The flags sent follow tipomsg: MSG_GRAPH alone gives 1, MSG_DATACNG alone gives 2,
 * and both together give 3.
 */
#include "platform/U_Notifica.h"
#include "tests/ui/UnitaProva.h"
#include "tests/widgets/FormProva.h"
#include "ui/widgets/U_PanelColor.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSCheck.h"
#include "ui/widgets/U_VSCombo.h"
#include "ui/widgets/U_VSLabel.h"
#include "ui/widgets/U_VSNotifica.h"

#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using vstest::FormProva;

TEST(ControlliLegatiQt, CheckBoxOnBits)
{
    RecordingChanges main;
    TVSCheck c("Opzione");
    c.Itype = T_BIT;
    c.IBit = 3;
    c.tipomsg = MsgSet({MSG_GRAPH});
    SetVSTag(&c, 9);
    int clicks = 0;
    c.OnClick = [&clicks] { ++clicks; };
    // Bit 3 is worth 8 and 0b1010 is 10, so the bit is set and the box shows checked. The first
    // click clears the bit, giving 0b0010, and the second click sets it back; the other bits are
    // untouched.
    int32_t v = 0b1010;
    c.SetVar(&v);
    EXPECT_TRUE(c.isChecked());
    EXPECT_EQ(v, 0b1010) << "showing the state writes nothing";
    EXPECT_TRUE(main.sent.empty());
    EXPECT_EQ(clicks, 1) << "the form's handler still runs";

    c.click();
    EXPECT_EQ(v, 0b0010);
    c.click();
    EXPECT_EQ(v, 0b1010);
    ASSERT_EQ(main.sent.size(), 2u);
    EXPECT_EQ(main.sent[0].flags, 1);
    EXPECT_EQ(main.sent[0].param, 0) << "check boxes send 0, not their tag";

    TVSCheck high;
    high.Itype = T_BIT;
    high.IBit = 31;
    // -5 is 0xFFFFFFFB, with the sign bit set. Clearing bit 31 leaves 0x7FFFFFFB, and setting it
    // again restores -5, so the top bit round-trips.
    int32_t neg = -5;
    high.SetVar(&neg);
    EXPECT_TRUE(high.isChecked());
    high.click();
    EXPECT_EQ(neg, 0x7FFFFFFB);
    high.click();
    EXPECT_EQ(neg, -5);

    TVSCheck byte;
    bool flag = false;
    // Binding a bool switches Itype to T_BOOL on its own.
    byte.SetVar(&flag);
    EXPECT_EQ(byte.Itype, T_BOOL);
    byte.click();
    EXPECT_TRUE(flag);

    // Unbound: a plain check box.
    TVSCheck plain;
    plain.tipomsg = MsgSet({MSG_GRAPH});
    plain.click();
    // The box has no variable, so its click sends nothing despite tipomsg, and the count stays at
    // the two earlier messages.
    EXPECT_EQ(main.sent.size(), 2u);
}

TEST(ControlliLegatiQt, ComboBoxWritesTheChosenIndex)
{
    RecordingChanges main;
    FormProva f;
    auto* c = f.Add(new TVSCombo);
    c->addItems({"uno", "due", "tre"});
    c->tipomsg = MsgSet({MSG_DATACNG});
    int v = 1;
    c->SetVar(&v);
    EXPECT_EQ(c->currentIndex(), 1);
    int outside = 7;
    c->SetVar(&outside);
    EXPECT_EQ(c->currentIndex(), -1) << "an index outside the list selects nothing";
    c->SetVar(&v);
    EXPECT_TRUE(main.sent.empty()) << "binding announces nothing";

    ASSERT_TRUE(f.Apri());
    // The combo writes only on a user choice, so the form must be active and focused. Down moves
    // the choice from index 1 to index 2.
    vstest::Fuoco(c);
    QTest::keyClick(c, Qt::Key_Down);
    EXPECT_EQ(v, 2);
    ASSERT_EQ(main.sent.size(), 1u);
    EXPECT_EQ(main.sent[0].flags, 2);
    EXPECT_EQ(main.sent[0].param, 0);
}

TEST(ControlliLegatiQt, RadioGroupWithAnOffset)
{
    RecordingChanges main;
    TRadioG g("Scelta", {"a", "b", "c", "d"}, 2);
    // With 1 standing for the first item, a value v maps to item v-1. So 3 selects index 2, and
    // clicking item 0 writes 1. The value 9 would be item 8, beyond the four items, so nothing is
    // selected and the variable is left alone.
    g.SetInitItem(1);
    g.tipomsg = MsgSet({MSG_GRAPH, MSG_DATACNG});
    int clicks = 0;
    g.OnClick = [&clicks] { ++clicks; };
    int v = 3;
    g.SetVar(&v);
    EXPECT_EQ(g.ItemIndex(), 2) << "3 with the first item standing for 1";
    EXPECT_EQ(v, 3);
    EXPECT_TRUE(main.sent.empty()) << "binding announces nothing";

    g.Button(0)->click();
    EXPECT_EQ(v, 1);
    ASSERT_EQ(main.sent.size(), 1u);
    EXPECT_EQ(main.sent[0].flags, 3);
    // Two clicks are counted: one from SetVar showing the value, and one from the user click.
    EXPECT_EQ(clicks, 2);

    int none = 9;
    g.SetVar(&none);
    EXPECT_EQ(g.ItemIndex(), -1);
    EXPECT_EQ(none, 9);

    // Two columns: the items run down the first column first.
    g.resize(300, 150);
    g.show();
    QApplication::processEvents();
    // Buttons 0 and 1 share an x position, and button 2 starts the next column.
    EXPECT_EQ(g.Button(0)->x(), g.Button(1)->x());
    EXPECT_LT(g.Button(0)->x(), g.Button(2)->x());
}

TEST(ControlliLegatiQt, LabelShowsValuesAndUnits)
{
    vstest::UnitaProva u;
    umis.forza1 = 1; // tonnes
    TVSLabel l;
    l.VUnita = FORZA1;
    double kg = 2500;
    // 2500 kg shown in tonnes, which umis.forza1 = 1 selects, gives 2.5.
    l.SetVar(&kg, 1);
    EXPECT_EQ(l.text(), "2.5000");
    l.SetLabel(0);
    EXPECT_EQ(l.text(), "2.5000") << "a bound label keeps its value";

    TVSLabel area("Area");
    area.VUnita = AREA;
    area.SetLabel(0);
    // SetLabel(0) appends the unit in brackets, SetLabel(1) appends it bare after the text's own
    // trailing space, and UDIM adds nothing.
    EXPECT_EQ(area.text(), "Area[mq]");
    TVSLabel bare("Carico ");
    bare.VUnita = QAREA;
    bare.SetLabel(1);
    EXPECT_EQ(bare.text(), "Carico T/mq");
    TVSLabel dim("Area");
    dim.VUnita = UDIM;
    dim.SetLabel(0);
    EXPECT_EQ(dim.text(), "Area");
}

TEST(ControlliLegatiQt, ColourPanel)
{
    TPanelColor p;
    // Colours are in 0x00BBGGRR order: 255 is red and 16711680 (0xFF0000) is blue.
    p.SetColor(255);
    EXPECT_EQ(p.Color(), 255);
    EXPECT_EQ(p.palette().color(QPalette::Window), QColor(255, 0, 0));
    p.SetColor(16711680);
    EXPECT_EQ(p.palette().color(QPalette::Window), QColor(0, 0, 255));
}

} // namespace
