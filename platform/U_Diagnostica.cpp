#include "platform/U_Diagnostica.h"

#include <cstdio>

namespace {
DiagnosticSink* g_sink = nullptr;
}

DiagnosticSink* SetDiagnosticSink(DiagnosticSink* sink)
{
    DiagnosticSink* old = g_sink;
    g_sink = sink;
    return old;
}

void VSDiagnostic(const std::string& text)
{
    if (g_sink) {
        g_sink->Report(text);
        return;
    }
    std::fprintf(stderr, "VornaSlip: %s\n", text.c_str());
}
