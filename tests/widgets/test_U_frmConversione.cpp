/*
 * Google Test cases check the unit-conversion window: the values it shows when created, that
 * typing in an edit or choosing a unit recomputes the results at once, and that entered values
 * stay in the global valoriConversione across windows. The fixture resets valoriConversione before
 * and after each test and deletes whatever frmConversione points to, so no test sees values left
 * by another.
 */
#include "ui/widgets/U_frmConversione.h"

#include "tests/widgets/FormProva.h"
#include "ui/U_Conversione.h"
#include "ui/widgets/U_RadioG.h"
#include "ui/widgets/U_VSEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class FrmConversione : public ::testing::Test {
protected:
    void SetUp() override { valoriConversione = ValoriConversione(); }
    void TearDown() override
    {
        // Deleting is harmless when closing already set the pointer to null, since delete on
        // nullptr does nothing.
        delete frmConversione;
        valoriConversione = ValoriConversione();
    }
};

TEST_F(FrmConversione, NewWindowShowsTheDefaults)
{
    auto* w = frmConversione = new TfrmConversione;
    EXPECT_EQ(frmConversione, w);
    EXPECT_EQ(w->windowTitle(), "Conversione unità di misura");
    // Its own icon, from the program's resources.
    ASSERT_FALSE(w->windowIcon().isNull());
    EXPECT_EQ(w->windowIcon().availableSizes().value(0), QSize(32, 32));
    EXPECT_EQ(w->pgConv->currentWidget(), w->tsForze);
    EXPECT_EQ(w->pgConv->count(), 7);
    EXPECT_EQ(w->VSEdit1->text(), "1.00");
    EXPECT_EQ(w->stF->text(), "9.80665");
    EXPECT_EQ(w->stPress->text(), "9.80665");
    EXPECT_EQ(w->stPesi->text(), "9.80665");
    EXPECT_EQ(w->stL->text(), "100");
    EXPECT_EQ(w->stA->text(), "10000");
    EXPECT_EQ(w->stVol->text(), "1000000");
    EXPECT_NEAR(w->stAng->text().toDouble(), 0.0174533, 1e-7);
    EXPECT_NEAR(w->stPend->text().toDouble(), 1.7455, 1e-4);
    EXPECT_EQ(w->rgFDa->Button(1)->text(), "chilogrammi   (Kg)");
    EXPECT_EQ(w->rgAngA->Button(1)->text(), "Centesiamli      (gon)");
}

TEST_F(FrmConversione, TypingAndChoosingRecompute)
{
    auto* w = frmConversione = new TfrmConversione;
    w->show();
    w->activateWindow();
    // Key clicks only reach the edit once the window is active, so the test waits for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->pgConv->setCurrentWidget(w->tsAng);
    vstest::Fuoco(w->VSEdit7);
    w->VSEdit7->selectAll();
    QTest::keyClicks(w->VSEdit7, "45");
    // With 45 degrees the result is 100, as 100 / tan(45°) = 100.
    EXPECT_NEAR(w->stPend->text().toDouble(), 100.0, 1e-9);
    w->VSEdit7->selectAll();
    QTest::keyClicks(w->VSEdit7, "90");
    EXPECT_EQ(w->stPend->text(), "Verticale");
    w->VSEdit7->selectAll();
    QTest::keyClicks(w->VSEdit7, "95");
    EXPECT_EQ(w->stPend->text(), "Impossibile");
    // Switching the source unit reinterprets 95 as gon, 85.5 degrees, whose complement 4.5 degrees
    // gives 100 / tan(4.5°).
    w->rgAngDa->Button(1)->click(); // 95 gon = 85.5 degrees
    EXPECT_NEAR(w->stPend->text().toDouble(), 100.0 / std::tan(4.5 * M_PI / 180.0), 1e-6);
    w->VSEdit7->selectAll();
    QTest::keyClicks(w->VSEdit7, "-");
    // The minus sign is refused, so the selected text stays as it was.
    EXPECT_EQ(w->VSEdit7->text(), "95") << "negative values cannot be typed";

    w->rgFa->Button(4)->click(); // kN
    // The default force result 9.80665 divided by 1000 for the kN choice.
    EXPECT_EQ(w->stF->text(), "0.00980665");
    // Moving focus away stores the edited angle into valoriConversione.Ang, which the next line
    // checks.
    vstest::Fuoco(w->pgConv);
    EXPECT_DOUBLE_EQ(valoriConversione.Ang, 95.0);
}

TEST_F(FrmConversione, ValuesOutliveTheWindowAndCloseClearsThePointer)
{
    auto* w = frmConversione = new TfrmConversione;
    w->VSEdit4->setText("3");
    // GetValue stores the typed text into valoriConversione.Lungh without any change of focus.
    w->VSEdit4->GetValue();
    EXPECT_DOUBLE_EQ(valoriConversione.Lungh, 3.0);
    w->btnEsci->click();
    // Runs the deferred deletion that the close button queues; only then is frmConversione null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmConversione, nullptr);

    auto* again = frmConversione = new TfrmConversione;
    EXPECT_EQ(again->VSEdit4->text(), "3.00");
    // The stored 3 is reloaded as "3.00" and converted with the same factor as the default 1 to
    // 100, giving 300.
    EXPECT_EQ(again->stL->text(), "300");
    auto* newer = frmConversione = new TfrmConversione;
    EXPECT_EQ(frmConversione, newer) << "the pointer names the latest window";
    // Deleting an older window leaves frmConversione on the newer one.
    delete again;
    EXPECT_EQ(frmConversione, newer);
}

} // namespace
