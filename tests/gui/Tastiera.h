#pragma once
// Windows activated and keys typed as the window system and the keyboard do it: the activation is
// asked for and waited for, and each key goes to the widget that has the keyboard focus at that
// moment. Nothing is forced or assumed: on an X display the activation comes with the server's
// answer, and a key sent before it goes to another widget or nowhere.

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vstest {

// How long a test waits for the keyboard focus: only a window that never takes it waits this long.
inline constexpr int kAttesaFuocoMs = 10000;

// A widget as a failure message names it.
inline std::string NomeWidget(const QWidget* w)
{
    if (!w) return "none";
    std::string n = w->metaObject()->className();
    if (!w->objectName().isEmpty()) n += " '" + w->objectName().toStdString() + "'";
    return n;
}

// Shows the window and makes it the active one: asks the window system, then waits until the
// window system has made it its focus window (asking again every half second). Never forced by
// hand: a window made active by hand while the window system still has the activation of another
// window on its way (one shown just before: X activates a window once it is mapped) loses it when
// that arrives, and the keys typed next go to the other window.
inline ::testing::AssertionResult AttivaFinestra(QWidget* w, int ms = kAttesaFuocoMs)
{
    w->show();
    w->raise();
    w->activateWindow();
    const auto attiva = [w] {
        return w->windowHandle() && QGuiApplication::focusWindow() == w->windowHandle() &&
               QApplication::activeWindow() == w;
    };
    const QDeadlineTimer fine(ms);
    while (!attiva()) {
        if (fine.hasExpired())
            return ::testing::AssertionFailure() << NomeWidget(w) << " '" << w->windowTitle().toStdString()
                                                 << "' did not become the active window in " << ms
                                                 << " ms: the active window is " << NomeWidget(QApplication::activeWindow());
        if (QTest::qWaitFor(attiva, static_cast<int>(std::min<qint64>(500, fine.remainingTime())))) break;
        w->activateWindow();
    }
    return ::testing::AssertionSuccess();
}

// Waits until the keyboard focus is on w or inside it, with w's window the active one.
inline ::testing::AssertionResult FuocoIn(const QWidget* w, int ms = kAttesaFuocoMs)
{
    const auto arrivato = [w] {
        const QWidget* f = QApplication::focusWidget();
        return f && (f == w || w->isAncestorOf(f)) && w->isActiveWindow();
    };
    if (arrivato() || QTest::qWaitFor(arrivato, ms)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the keyboard focus did not reach " << NomeWidget(w) << " in " << ms
                                         << " ms: it is on " << NomeWidget(QApplication::focusWidget())
                                         << ", the active window is " << NomeWidget(QApplication::activeWindow())
                                         << ", " << NomeWidget(w) << " is in " << NomeWidget(w->window());
}

// Types the text: every key pressed and released on the widget that has the focus then. Fails,
// and types nothing more, when no widget has the focus.
inline ::testing::AssertionResult Digita(const QString& testo)
{
    for (QChar ch : testo) {
        QWidget* f = QApplication::focusWidget();
        if (!f)
            return ::testing::AssertionFailure() << "no widget has the keyboard focus for '" << QString(ch).toStdString()
                                                 << "' of '" << testo.toStdString() << "'";
        const int key = ch.toUpper().unicode();
        QKeyEvent giu(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QKeyEvent su(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(f, &giu);
        if (QWidget* g = QApplication::focusWidget()) QApplication::sendEvent(g, &su);
    }
    return ::testing::AssertionSuccess();
}

} // namespace vstest
