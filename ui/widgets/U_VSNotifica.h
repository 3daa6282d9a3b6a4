#pragma once
// Tags and the change message of the controls bound to program variables.

#include "ui/U_ControlliLegati.h"

class QObject;
class QWidget;

// The integer every control carries for its form (0 unless the form sets it).
int VSTag(const QObject* o);
void SetVSTag(QObject* o, int tag);

// Sends a control's change message, synchronously: first parameter BitsNotifica(set), second
// param. Target NOTIFICA_MAIN: the main window's receiver (NotificaMain). Target NOTIFICA_FORM:
// the nearest window holding the control that receives changes (a ChangeHandler). Nothing is
// sent when the bits are 0 or there is no receiver.
void InviaNotifica(const QWidget* control, TipoMsg set, int target, int param);
