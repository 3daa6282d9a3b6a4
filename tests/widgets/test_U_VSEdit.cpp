/*
 * Tests TVSEdit, the edit bound to a numeric or text variable. Typing changes only the text.
 * Leaving the edit, by focus, by an arrow key or by the form's destruction, commits the text: it
 * checks the range, converts the unit, writes the variable and announces the change. The fixture
 * sets up units and records message boxes and change messages. FormProva receives the messages
 * when NOTIFICA_FORM is passed, and Fuoco moves the focus as Tab would.
 */
#include "ui/widgets/U_VSEdit.h"

#include "platform/U_Messaggi.h"
#include "platform/U_Notifica.h"
#include "tests/ui/UnitaProva.h"
#include "tests/widgets/FormProva.h"
#include "ui/widgets/U_VSNotifica.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using vstest::Fuoco;
using vstest::FormProva;

// Each test gets a fresh unit setup, message-box script and change recorder, so boxes.shown and
// main.sent start empty.
class VSEdit : public ::testing::Test {
protected:
    vstest::UnitaProva units;
    ScriptedMessageBoxes boxes;
    RecordingChanges main;
};

TEST_F(VSEdit, TypedValueReachesTheVariableAndIsAnnounced)
{
    // With lengths in centimetres, the stored 1.5 shows as 150, and a typed 250 is written back as
    // 2.5.
    umis.lung1 = 1; // cm
    FormProva f;
    auto* a = f.Add(new TVSEdit);
    auto* b = f.Add(new TVSEdit);
    double va = 1.5, vb = 0;
    a->SetTipoMsg(MsgSet({MSG_GRAPH, MSG_DATACNG}));
    SetVSTag(a, 17);
    a->SetVar(&va);
    b->SetVar(&vb);
    EXPECT_EQ(a->text(), "150");
    ASSERT_TRUE(f.Apri());

    Fuoco(a);
    a->selectAll();
    QTest::keyClicks(a, "250");
    EXPECT_EQ(a->text(), "250");
    EXPECT_DOUBLE_EQ(va, 1.5) << "nothing is written while typing";
    // Moving the focus to b is what commits a.
    Fuoco(b);
    EXPECT_DOUBLE_EQ(va, 2.5);
    ASSERT_EQ(main.sent.size(), 1u);
    EXPECT_EQ(main.sent[0].flags, 3);
    EXPECT_EQ(main.sent[0].param, 17) << "the second parameter is the edit's tag";
    EXPECT_TRUE(f.sent.empty());

    // Leaving again with the same value announces nothing.
    Fuoco(a);
    // End, Backspace and 0 turn 250 into 25 and back into 250, so the value on leaving equals the
    // stored one.
    QTest::keyClick(a, Qt::Key_End);
    QTest::keyClick(a, Qt::Key_Backspace);
    QTest::keyClicks(a, "0");
    Fuoco(b);
    EXPECT_EQ(main.sent.size(), 1u);
}

TEST_F(VSEdit, AnnouncesToItsOwnFormOrToNobody)
{
    FormProva f;
    auto* a = f.Add(new TVSEdit);
    auto* b = f.Add(new TVSEdit);
    double v = 1;
    a->SetTipoMsg(MsgSet({MSG_DATACNG, MSG_AZZERAMODELLO}));
    // NOTIFICA_FORM sends the message to the form's own Notify instead of main.
    a->SetVar(&v, nullptr, nullptr, NOTIFICA_FORM);
    ASSERT_TRUE(f.Apri());
    Fuoco(a);
    a->selectAll();
    QTest::keyClicks(a, "7");
    Fuoco(b);
    EXPECT_DOUBLE_EQ(v, 7);
    ASSERT_EQ(f.sent.size(), 1u);
    EXPECT_EQ(f.sent[0].flags, 2) << "the model bit is never sent";
    EXPECT_TRUE(main.sent.empty());

    // An edit on no form has nobody to tell.
    TVSEdit lone;
    lone.SetTipoMsg(MsgSet({MSG_GRAPH}));
    double w = 1;
    lone.SetVar(&w, nullptr, nullptr, NOTIFICA_FORM);
    lone.setText("5");
    lone.GetValue();
    EXPECT_DOUBLE_EQ(w, 5);
    // The value is still written; only the message has nowhere to go.
    EXPECT_TRUE(main.sent.empty());
}

TEST_F(VSEdit, KeysUnderTheUsersSeparator)
{
    // Each pass sets a separator and expects the same text with that separator in place.
    for (char sep : {',', '.'}) {
        SetDecimalSeparator(sep);
        FormProva f;
        auto* a = f.Add(new TVSEdit);
        auto* b = f.Add(new TVSEdit);
        double v = 1;
        a->SetVar(&v);
        ASSERT_TRUE(f.Apri());
        Fuoco(a);
        a->selectAll();
        // After the leading point, only one of the '.' and ',' following the 1 is kept as the
        // separator. Then e is shown as E, the minus is taken, x is refused, and the final e is
        // refused as a second exponent.
        QTest::keyClicks(a, ".1.5,2e-x3e"); // the first point lands on the whole text
        EXPECT_EQ(a->text().toStdString(), std::string("1") + sep + "52E-3") << sep;
        Fuoco(b);
        EXPECT_DOUBLE_EQ(v, 1.52e-3) << sep;
        // The committed 1.52e-3 is redisplayed in exponent form with a two-digit mantissa and
        // exponent.
        EXPECT_EQ(a->text().toStdString(), std::string("1") + sep + "5E-03") << "small values switch to exponent form";
    }
}

TEST_F(VSEdit, ClipboardShortcutsAreDiscardedAndPastedTextIsChecked)
{
    FormProva f;
    auto* a = f.Add(new TVSEdit);
    auto* b = f.Add(new TVSEdit);
    double v = 4;
    a->SetVar(&v);
    ASSERT_TRUE(f.Apri());
    QApplication::clipboard()->setText("abc");
    Fuoco(a);
    a->selectAll();
    // The Ctrl+V shortcut is discarded, so the text stays 4.00.
    QTest::keyClick(a, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(a->text(), "4.00");
    // A paste through the context menu counts as typing and is refused at the commit.
    a->selectAll();
    // paste() goes around the key filter, so the letters reach the text and only the commit
    // refuses them.
    a->paste();
    EXPECT_EQ(a->text(), "abc");
    Fuoco(b);
    EXPECT_DOUBLE_EQ(v, 4);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // An edit bound without limits checks against 0 to 100, as the message shows.
    EXPECT_EQ(boxes.shown[0].text, "Valore fuori dai limiti ammessi [0.0..100.0]");
    EXPECT_EQ(a->text(), "4.00");
}

TEST_F(VSEdit, OutOfRangeKeepsTheValue)
{
    FormProva f;
    auto* a = f.Add(new TVSEdit);
    auto* b = f.Add(new TVSEdit);
    double v = 12;
    a->SetTipoMsg(MsgSet({MSG_GRAPH}));
    a->SetVar(&v);
    ASSERT_TRUE(f.Apri());
    Fuoco(a);
    a->selectAll();
    QTest::keyClicks(a, "150");
    Fuoco(b);
    // 150 exceeds 100: the variable keeps 12, the text goes back to 12.00, and no change is
    // announced.
    EXPECT_DOUBLE_EQ(v, 12);
    EXPECT_EQ(a->text(), "12.00");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Valore fuori dai limiti ammessi [0.0..100.0]");
    EXPECT_TRUE(main.sent.empty());
}

TEST_F(VSEdit, UpAndDownMoveTheFocus)
{
    FormProva f;
    auto* a = f.Add(new TVSEdit);
    auto* b = f.Add(new TVSEdit);
    auto* c = f.Add(new TVSEdit);
    double va = 1, vb = 2, vc = 3;
    a->SetVar(&va);
    b->SetVar(&vb);
    c->SetVar(&vc);
    int seen = -1;
    // OnKeyDown receives the key by reference, so it sees what the edit left in it.
    b->OnKeyDown = [&seen](int& key) { seen = key; };
    ASSERT_TRUE(f.Apri());
    Fuoco(b);
    b->selectAll();
    QTest::keyClicks(b, "9");
    QTest::keyClick(b, Qt::Key_Down);
    // Down moves to the next edit in focus order, and Up moves back to the previous one.
    EXPECT_TRUE(c->hasFocus());
    EXPECT_EQ(seen, 0) << "the handler sees the key consumed";
    EXPECT_DOUBLE_EQ(vb, 9) << "leaving by the arrow commits";
    QTest::keyClick(c, Qt::Key_Up);
    EXPECT_TRUE(b->hasFocus());
}

TEST_F(VSEdit, HandlersRunAfterTheEditsOwnWork)
{
    FormProva f;
    auto* a = f.Add(new TVSEdit);
    auto* b = f.Add(new TVSEdit);
    double v = 1;
    a->SetTipoMsg(MsgSet({MSG_DATACNG}));
    a->SetVar(&v);
    std::vector<std::string> order;
    // Records v and the message count at exit time, which proves the commit and announcement
    // happened before OnExit.
    a->OnExit = [&] { order.push_back("exit v=" + std::to_string(static_cast<int>(v)) + " n=" + std::to_string(main.sent.size())); };
    a->OnKeyPress = [&](char& k) {
        if (k == '3') k = 0; // the form may discard a key
    };
    ASSERT_TRUE(f.Apri());
    Fuoco(a);
    a->selectAll();
    QTest::keyClicks(a, "536");
    // OnKeyPress turned 3 into 0, so only 5 and 6 reach the text.
    EXPECT_EQ(a->text(), "56");
    Fuoco(b);
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0], "exit v=56 n=1");
}

TEST_F(VSEdit, TypedValueIsCommittedWhenTheFormGoes)
{
    // v outlives the form, so the commit made by the form's destruction can be checked.
    double v = 2;
    {
        FormProva f;
        auto* a = f.Add(new TVSEdit);
        a->SetTipoMsg(MsgSet({MSG_DATACNG}));
        a->SetVar(&v);
        ASSERT_TRUE(f.Apri());
        Fuoco(a);
        a->selectAll();
        QTest::keyClicks(a, "33");
    }
    // Leaving the scope destroys the form while 33 is still typed; that destruction commits it and
    // sends flags 2.
    EXPECT_DOUBLE_EQ(v, 33);
    ASSERT_EQ(main.sent.size(), 1u);
    EXPECT_EQ(main.sent[0].flags, 2);
}

TEST_F(VSEdit, UnitLabelAndRebinding)
{
    QLabel label("Xmin");
    QLabel unnamed("Label3");
    TVSEdit a, b;
    // VLabelAss is the label whose text gets the unit when the edit is bound.
    a.VLabelAss = &label;
    b.VLabelAss = &unnamed;
    double v = 1;
    a.SetVar(&v);
    b.SetVar(&v);
    EXPECT_EQ(label.text(), "Xmin [m]");
    // A label whose text is Label3 loses that text and shows only the unit.
    EXPECT_EQ(unnamed.text(), "[m]");
    umis.lung1 = 1;
    a.SetVar(&v);
    EXPECT_EQ(label.text(), "Xmin [cm]") << "binding again replaces the unit";
    // 1 m shown in centimetres.
    EXPECT_EQ(a.text(), "100");

    // Tonnes: 2 + 3 decimals, the same after binding again.
    umis.forza1 = 1;
    double kg = 2500;
    a.SetVuni(FORZA1);
    // The second binding checks that the decimals and unit are not applied twice.
    a.SetVar(&kg);
    a.SetVar(&kg);
    EXPECT_EQ(a.text(), "2.50000");
    EXPECT_EQ(label.text(), "Xmin [T]");
}

TEST_F(VSEdit, OtherTypesAndProgramChanges)
{
    TVSEdit e;
    // An unbound edit shows 0.
    EXPECT_EQ(e.text(), "0");
    int n = 12;
    e.SetVar(&n);
    EXPECT_EQ(e.Vtype(), TINT);
    EXPECT_EQ(e.text(), "12");
    n = 40;
    // Aggiorna reloads the text after the program changed n.
    e.Aggiorna();
    EXPECT_EQ(e.text(), "40");

    char nome[8] = "pietra";
    e.SetVar(nome);
    EXPECT_EQ(e.text(), "pietra");
    e.setText("un nome molto lungo");
    e.GetValue();
    // nome holds 8 chars, so 7 characters plus the terminator are kept.
    EXPECT_STREQ(nome, "un nome");

    double x = 1.2e-5;
    e.SetVar(&x);
    EXPECT_EQ(e.text(), "1.2E-05");
    // SetExp(0) turns exponent form off, and 1.2e-5 with two decimals prints as 0.00.
    e.SetExp(0);
    EXPECT_EQ(e.text(), "0.00");

    e.SetEnabled(false);
    EXPECT_FALSE(e.isEnabled());
    // A disabled edit gets a tinted base; enabling it restores white.
    EXPECT_EQ(e.palette().color(QPalette::Disabled, QPalette::Base), QColor(0xE6, 0xF0, 0xF0));
    e.SetEnabled(true);
    EXPECT_EQ(e.palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 255));
}

} // namespace
