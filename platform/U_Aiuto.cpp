#include "platform/U_Aiuto.h"

#include "platform/U_Diagnostica.h"

namespace {
HelpHandler* g_handler = nullptr;
std::string g_file;
}

HelpHandler* SetHelpHandler(HelpHandler* handler)
{
    HelpHandler* old = g_handler;
    g_handler = handler;
    return old;
}

void ApplicationHelpFile(const std::string& name) { g_file = name; }
const std::string& ApplicationHelpFileName() { return g_file; }

void ApplicationHelpContext(int topic)
{
    if (g_handler)
        g_handler->ShowTopic(g_file, topic);
    else
        VSDiagnostic("help topic " + std::to_string(topic));
}

void OpenWebLink(const std::string& target)
{
    if (g_handler)
        g_handler->Open(target);
    else
        VSDiagnostic("open " + target);
}

void SendEmail(const std::string& address) { OpenWebLink("mailto:" + address); }
