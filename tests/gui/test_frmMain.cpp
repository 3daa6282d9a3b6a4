#include "app/U_frmMain.h"

#include <QApplication>
#include <gtest/gtest.h>

TEST(FrmMain, OpensWithTheProgramTitle)
{
    TfrmMain w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QString("VornaSlip"));
    EXPECT_TRUE(w.isVisible());
}
