#include "platform/U_Messaggi.h"

#include "platform/U_Diagnostica.h"

namespace {
MessageBoxHandler* g_handler = nullptr;
std::string g_title = "VornaSlip";
}

MessageBoxHandler* SetMessageBoxHandler(MessageBoxHandler* handler)
{
    MessageBoxHandler* old = g_handler;
    g_handler = handler;
    return old;
}

void SetApplicationTitle(const std::string& title) { g_title = title; }
const std::string& ApplicationTitle() { return g_title; }

int DefaultAnswer(int flags)
{
    switch (flags & 0xF) {
    case VS_MB_YESNOCANCEL:
    case VS_MB_YESNO:
        return VS_IDYES;
    default:
        return VS_IDOK;
    }
}

int VSMessageBox(const std::string& text, int flags, const std::string& caption)
{
    const std::string& cap = caption.empty() ? g_title : caption;
    if (g_handler) return g_handler->Show(text, flags, cap);
    // Headless without a handler: nobody can answer, so report and take the first button.
    VSDiagnostic(cap + ": " + text);
    return DefaultAnswer(flags);
}

void VSShowMessage(const std::string& text, const std::string& caption)
{
    VSMessageBox(text, VS_MB_OK, caption);
}

int ScriptedMessageBoxes::Show(const std::string& text, int flags, const std::string& caption)
{
    shown.push_back({text, flags, caption});
    if (script.empty()) return DefaultAnswer(flags);
    int a = script.front();
    script.pop_front();
    return a;
}
