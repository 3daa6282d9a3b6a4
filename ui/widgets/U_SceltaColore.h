#pragma once
// The colour choice of the forms and dialogs: the colour dialog, or what a test installs.

#include "platform/U_Canvas.h"

#include <functional>

class QWidget;

// Asks for a colour starting from c; true with c changed when the user confirmed.
using SceltaColore = std::function<bool(QWidget* owner, TColor& c)>;
// Installs the chooser (an empty function: the colour dialog). Returns the previous one.
SceltaColore SetSceltaColore(SceltaColore s);
bool ScegliColore(QWidget* owner, TColor& c);
