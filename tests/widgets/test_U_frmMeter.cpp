/*
 * One test drives the progress window only through its free functions, with a QtFinestraMeter
 * installed as the service and the previous one restored at the end. It checks that positions are
 * ignored before Meter creates the window, and that position, maximum, label and caption follow
 * the calls. It also checks that CloseMeter, after deferred deletion, sets frmMeter to null and
 * that a later call does nothing harmful.
 */
#include "ui/widgets/U_frmMeter.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

TEST(FrmMeter, DrivenByItsFunctions)
{
    QtFinestraMeter service;
    FinestraMeter* old = SetFinestraMeter(&service);
    SetMeterPos(5, 0);
    EXPECT_EQ(frmMeter, nullptr) << "only Meter creates the window";

    Meter("Mesh", 100, 0, "");
    ASSERT_NE(frmMeter, nullptr);
    EXPECT_TRUE(frmMeter->isVisible());
    EXPECT_EQ(frmMeter->windowTitle(), "Mesh");
    EXPECT_EQ(frmMeter->Label1->text(), "");
    SetMeterPos(5, 0);
    EXPECT_EQ(frmMeter->Meter->value(), 5);
    EXPECT_EQ(frmMeter->Meter->maximum(), 100);
    // A nonzero second argument sets the maximum to 300; a later 900 is then clamped to 300.
    SetMeterPos(250, 300);
    EXPECT_EQ(frmMeter->Meter->value(), 250);
    SetMeterPos(900, 0);
    EXPECT_EQ(frmMeter->Meter->value(), 300) << "beyond the maximum: at the end";
    SetMeterLabel(7);
    EXPECT_EQ(frmMeter->Label1->text(), "7");
    SetMeterLabel("Triangoli");
    EXPECT_EQ(frmMeter->Label1->text(), "Triangoli");
    SetMeterCap("Genera mesh");
    EXPECT_EQ(frmMeter->windowTitle(), "Genera mesh");

    CloseMeter();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmMeter, nullptr);
    SetMeterLabel(8);
    SetFinestraMeter(old);
}

} // namespace
