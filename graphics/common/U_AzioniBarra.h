#pragma once
// The commands of the graphic windows' tool bars: actions named like their buttons, so that the
// window (and its tests) find a command by name.

class QAction;
class QString;
class QToolBar;
class QWidget;

// A new action of 'owner' with its caption and hint; on 'barra' (when not null) its button takes
// the same object name.
QAction* NuovaAzioneBarra(QWidget* owner, QToolBar* barra, const char* nome, const QString& testo,
                          const QString& hint, bool checkable);
