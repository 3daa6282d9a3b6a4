#include "platform/qt/U_QtProgresso.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(QtProgresso, MeterDrivesTheStatusBarControls)
{
    QProgressBar bar;
    QLabel label;
    QtProgressMeter meter(&bar, &label);
    InitMeter(&meter);
    MMeter(40, 0);
    SetPosMeterM(9, 0, 0);
    EXPECT_EQ(bar.maximum(), 40);
    EXPECT_EQ(bar.value(), 9);
    EXPECT_EQ(label.text(), QString("Elaborazione 10"));
    CloseMMeter();
    EXPECT_TRUE(label.text().isEmpty());
    EndMeter();
}

TEST(QtProgresso, StopButtonSetsTheFlagAndSurvivesTheWindow)
{
    FormInterrompi(1, "Generazione modello", 0, 0);
    QApplication::processEvents();
    EXPECT_EQ(StopAna(nullptr), 0);

    // The installed interrupt window is the Qt one: find it among the top-level widgets.
    TfrmInterrompi* frm = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TfrmInterrompi*>(w)) frm = f;
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->windowTitle(), QString("Generazione modello"));
    EXPECT_FALSE(frm->Button1->isVisible()) << "Pause hidden on request";

    frm->BitBtn1->click();
    EXPECT_EQ(frm->windowTitle(), QString("Interruzione in corso ...."));
    CloseInterrompi();
    QApplication::processEvents();
    EXPECT_EQ(StopAna(nullptr), 1) << "the stop flag outlives the window";
    FormInterrompi(0, "", 0, 0);
    EXPECT_EQ(GetStopAnalisi(), 0);
    CloseInterrompi();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
