#pragma once
// Test helpers for the bound controls: a form that receives change messages, and focus moves
// that wait for the window to be active.

#include "platform/U_Notifica.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QVBoxLayout>
#include <vector>

namespace vstest {

// A dialog that receives the change messages of its controls.
class FormProva : public QDialog, public ChangeHandler {
public:
    FormProva() { new QVBoxLayout(this); }
    void Notify(int flags, int param) override { sent.push_back({flags, param}); }
    template <class W>
    W* Add(W* w)
    {
        layout()->addWidget(w);
        return w;
    }
    // Shows the form and makes it the active window, so that focus moves raise focus events.
    bool Apri()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }
    std::vector<RecordingChanges::Sent> sent;
};

// Gives the widget the focus as a Tab press would.
inline void Fuoco(QWidget* w)
{
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

} // namespace vstest
