// Window activation on a real X display, as the end-to-end tests rely on it. X activates a window
// only once it is mapped, so the activation of a window shown just before a dialog reaches the
// program after the dialog is on the screen; a dialog made active by hand loses the activation
// to it, and the cells typed next go to the other window.

#include "tests/gui/Tastiera.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QLineEdit* ConCasella(QWidget& w, const char* nome)
{
    w.setObjectName(nome);
    auto* e = new QLineEdit(&w);
    (new QVBoxLayout(&w))->addWidget(e);
    return e;
}

TEST(AttivaFinestra, TheWindowShownJustBeforeDoesNotTakeTheActivationBack)
{
    QWidget elenco;
    QLineEdit* ee = ConCasella(elenco, "elenco");
    elenco.show();
    elenco.activateWindow();
    // On the screen: its activation is asked of the server now, and answered later.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elenco));
    QDialog dialogo(&elenco);
    QLineEdit* ed = ConCasella(dialogo, "dialogo");
    ASSERT_TRUE(vstest::AttivaFinestra(&dialogo));
    // Active for the window system too, so nothing on its way can take it back: the keys typed
    // at once go to the dialog.
    EXPECT_EQ(QApplication::activeWindow(), &dialogo);
    EXPECT_EQ(QGuiApplication::focusWindow(), dialogo.windowHandle());
    ed->setFocus();
    ASSERT_TRUE(vstest::Digita("60"));
    EXPECT_EQ(ed->text().toStdString(), "60");
    EXPECT_TRUE(ee->text().isEmpty());
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activeWindow(), &dialogo);
}

} // namespace
