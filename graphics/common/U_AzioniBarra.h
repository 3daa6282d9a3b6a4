#pragma once
// The commands of the graphic windows' tool bars: actions named like their buttons, so that the
// window (and its tests) find a command by name.

#include <Qt>

#include <functional>

class QAction;
class QString;
class QToolBar;
class QWidget;

// A new action of 'owner' with its caption and hint; on 'barra' (when not null) its button takes
// the same object name.
QAction* NuovaAzioneBarra(QWidget* owner, QToolBar* barra, const char* nome, const QString& testo,
                          const QString& hint, bool checkable);

class QKeyEvent;
class QMenu;
class WORLD;

// A new item of 'm' named 'nome' that runs 'f' (in the context of 'owner').
QAction* VoceMenu(QWidget* owner, QMenu* m, const char* nome, const QString& testo, std::function<void()> f);

// The navigation buttons of a 2D drawing window on 'barra': "Zoom" (+, -, window, dynamic, all)
// and "Sposta" (left, right, up, down), each with its drop-down menu, and the checkable pan button
// btPan with 'hintPan' as hint and 'cursorePan' over 'area' while on. 'zoomTutto' fits the drawing
// to the window before the view is reset.
void AggiungiNavigazione(QWidget* owner, QToolBar* barra, WORLD& world, QWidget* area,
                         std::function<void()> zoomTutto, const QString& hintPan, Qt::CursorShape cursorePan);

// The navigation keys of a 2D drawing window: Home fits the drawing ('zoomTutto', then the view
// reset), the arrows pan, keypad + and - zoom. False for any other key.
bool TastoNavigazione(const QKeyEvent* e, WORLD& world, const std::function<void()>& zoomTutto);
