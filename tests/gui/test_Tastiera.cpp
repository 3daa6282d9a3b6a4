// The typing helpers of the window tests: keys reach the focused widget of the active window,
// and a window that would not take the keys makes the helpers fail instead of typing elsewhere.

#include "tests/gui/Tastiera.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using ::testing::HasSubstr;

// Two windows with an edit each; the first is the active one, its edit focused.
class Tastiera : public ::testing::Test {
protected:
    void SetUp() override
    {
        ea = Finestra(a, "a");
        eb = Finestra(b, "b");
        ASSERT_TRUE(vstest::AttivaFinestra(a.get()));
        ea->setFocus();
    }
    static QLineEdit* Finestra(std::unique_ptr<QWidget>& w, const char* nome)
    {
        w = std::make_unique<QWidget>();
        w->setObjectName(QString(nome) + "-finestra");
        auto* e = new QLineEdit(w.get());
        e->setObjectName(nome);
        (new QVBoxLayout(w.get()))->addWidget(e);
        w->show();
        return e;
    }
    std::unique_ptr<QWidget> a, b;
    QLineEdit* ea = nullptr;
    QLineEdit* eb = nullptr;
};

TEST_F(Tastiera, KeysGoToTheFocusedEditOfTheActiveWindow)
{
    ASSERT_TRUE(vstest::FuocoIn(ea));
    ASSERT_TRUE(vstest::FuocoIn(a.get()));
    ASSERT_TRUE(vstest::Digita("12,5 m"));
    EXPECT_EQ(ea->text().toStdString(), "12,5 m");
    EXPECT_TRUE(eb->text().isEmpty());
}

TEST_F(Tastiera, AnotherWindowBecomesActiveThroughTheWindowSystem)
{
    ASSERT_TRUE(vstest::AttivaFinestra(b.get()));
    EXPECT_EQ(QApplication::activeWindow(), b.get());
    EXPECT_EQ(QGuiApplication::focusWindow(), b->windowHandle());
    eb->setFocus();
    ASSERT_TRUE(vstest::FuocoIn(eb));
    ASSERT_TRUE(vstest::Digita("7"));
    EXPECT_EQ(eb->text().toStdString(), "7");
    EXPECT_TRUE(ea->text().isEmpty());
}

TEST_F(Tastiera, AWindowThatIsNotActiveNeverGetsTheFocus)
{
    // The edit is the focus child of its window, but the window is not the active one.
    eb->setFocus();
    const ::testing::AssertionResult r = vstest::FuocoIn(eb, 50);
    EXPECT_FALSE(r);
    EXPECT_THAT(r.message(), HasSubstr("did not reach QLineEdit 'b'"));
    EXPECT_THAT(r.message(), HasSubstr("it is on QLineEdit 'a'"));
    EXPECT_THAT(r.message(), HasSubstr("the active window is QWidget 'a-finestra'"));
    EXPECT_THAT(r.message(), HasSubstr("is in QWidget 'b-finestra'"));
}

TEST_F(Tastiera, WithNoFocusNothingIsTyped)
{
    ea->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_FALSE(vstest::FuocoIn(ea, 50));
    const ::testing::AssertionResult r = vstest::Digita("7");
    EXPECT_FALSE(r);
    EXPECT_THAT(r.message(), HasSubstr("no widget has the keyboard focus"));
    EXPECT_TRUE(ea->text().isEmpty());
    EXPECT_TRUE(eb->text().isEmpty());
}

} // namespace
