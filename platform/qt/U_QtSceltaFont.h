#pragma once
// The font and colour choosers of the drawings' options: Qt's font dialog, then its colour
// dialog for the font's colour; the Windows face names of the drawings shown as the installed
// families that stand in for them.

#include "platform/U_Canvas.h"

#include <QString>
#include <string>

class QWidget;

// The face name of the drawings for a family chosen in the font dialog (the Liberation
// families back to the faces they stand in for).
std::string FacciaDaFamiglia(const QString& famiglia);

// The user picks the face, size and style of 'f', then its colour (a cancelled colour keeps
// the old one). False, with 'f' untouched, when the font dialog is cancelled.
bool ScegliFontDialogo(QWidget* parent, TFont& f);

// The user picks a colour; false, with 'c' untouched, when cancelled.
bool ScegliColoreDialogo(QWidget* parent, TColor& c);
