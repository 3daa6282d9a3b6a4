/*
 * Keeps each control's form tag as a Qt property and sends a control's change bits either to the
 * main receiver or to its nearest ChangeHandler ancestor.
 */
#include "ui/widgets/U_VSNotifica.h"

#include "platform/U_Notifica.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kTag = "Tag";
}

int VSTag(const QObject* o) { return o ? o->property(kTag).toInt() : 0; }

void SetVSTag(QObject* o, int tag)
{
    if (o) o->setProperty(kTag, tag);
}

void InviaNotifica(const QWidget* control, TipoMsg set, int target, int param)
{
    const int bits = BitsNotifica(set);
    if (bits == 0 || !control) return;
    if (target == NOTIFICA_MAIN) {
        NotificaMain(bits, param);
        return;
    }
    // The search starts at the parent, so the control itself is never a receiver.
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (auto* receiver = dynamic_cast<ChangeHandler*>(w)) {
            receiver->Notify(bits, param);
            return;
        }
}
