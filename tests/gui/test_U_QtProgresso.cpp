#include "platform/qt/U_QtProgresso.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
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

namespace {

// A main window that counts its button's clicks and the attempts to close it.
struct Principale : QWidget {
    Principale() : bottone(new QPushButton("Apri", this))
    {
        connect(bottone, &QPushButton::clicked, this, [this] { ++clic; });
    }
    void closeEvent(QCloseEvent* e) override
    {
        ++chiusure;
        e->accept();
    }
    QPushButton* bottone;
    int clic = 0;
    int chiusure = 0;
};

// What the user does while the computation pumps events: a click and a close from the desktop.
bool ChiudeDalDesktop(QWidget* w)
{
    QCloseEvent ce;
    QSpontaneKeyEvent::setSpontaneous(&ce);
    QApplication::instance()->notify(w, &ce);
    return ce.isAccepted();
}

// Runs the user's actions inside the pump, as a long computation would meet them.
template <class F>
void DuranteIlCalcolo(F utente)
{
    bool fatto = false;
    QTimer::singleShot(0, [&] {
        utente();
        fatto = true;
    });
    for (int i = 0; i < 1000 && !fatto; ++i)
        StopAna(nullptr);
    ASSERT_TRUE(fatto);
}

} // namespace

TEST(QtProgresso, OtherWindowsTakeNoInputDuringWork)
{
    Principale main;
    main.show();
    bool chiusa = true;
    DuranteIlCalcolo([&] {
        QTest::mouseClick(main.bottone, Qt::LeftButton);
        QTest::keyClick(main.bottone, Qt::Key_Space);
        chiusa = ChiudeDalDesktop(&main);
    });
    EXPECT_EQ(main.clic, 0);
    EXPECT_EQ(main.chiusure, 0);
    EXPECT_FALSE(chiusa) << "the main window cannot be closed in the middle of the work";

    // Once the work is over the same actions act again.
    QTest::mouseClick(main.bottone, Qt::LeftButton);
    EXPECT_EQ(main.clic, 1);
}

TEST(QtProgresso, TheInterruptWindowIsModalAndKeepsWorking)
{
    Principale main;
    main.show();
    FormInterrompi(1, "Analisi", 0, 0);
    TfrmInterrompi* frm = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TfrmInterrompi*>(w)) frm = f;
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->windowModality(), Qt::ApplicationModal);
    DuranteIlCalcolo([&] {
        QTest::mouseClick(main.bottone, Qt::LeftButton);
        QTest::mouseClick(frm->BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(main.clic, 0);
    EXPECT_EQ(GetStopAnalisi(), 1) << "Stop is pressed while the work runs";
    CloseInterrompi();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FormInterrompi(1, "", 0, 0);
    CloseInterrompi();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
