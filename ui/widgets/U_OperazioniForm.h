#pragma once
// Operations over all the bound edits or all the labels of a form. The walks look at every
// control of the form, however deeply it sits in panels, group boxes and tab pages, but not
// into other windows.

#include "platform/U_Canvas.h"

#include <string>

class QLabel;
class QWidget;

// Commits every bound edit (TVSEdit::GetValue), skipping the pages of hidden tabs. A dialog
// calls it before checking its variables.
void GetValueForm(QWidget* form);
// Shows every bound edit's variable again (TVSEdit::Aggiorna), hidden tabs included.
void AggiornaValueForm(QWidget* form);
// The same for the edits inside one container.
void AggiornaValueEdit(QWidget* container);
// Unbinds every bound edit, combo box and check box, hidden tabs included: what is being typed
// is dropped and nothing is written any more (their variables are about to go).
void SciogliForm(QWidget* form);
// Text colour of every label.
void SetColorForm(QWidget* form, TColor colour);
// The first label whose tag is tag, or null.
QLabel* GetLabel(QWidget* form, int tag);
// Caption and hint of every label.
void SetLabel(QWidget* form, const std::string& caption, const std::string& hint);
// Shows (flag != 0) or hides every label.
void SetLabelVisible(QWidget* form, int flag);
