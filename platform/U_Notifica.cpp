#include "platform/U_Notifica.h"

namespace {
ChangeHandler* g_change = nullptr;
}

ChangeHandler* SetChangeHandler(ChangeHandler* handler)
{
    ChangeHandler* old = g_change;
    g_change = handler;
    return old;
}

void NotificaMain(int flags, int param)
{
    if (g_change) g_change->Notify(flags, param);
}
