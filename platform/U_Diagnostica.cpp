#include "platform/U_Diagnostica.h"

#include <cstdio>

namespace {
DiagnosticSink* g_sink = nullptr;
thread_local DiagnosticSink* t_sink = nullptr;
}

DiagnosticSink* SetThreadDiagnosticSink(DiagnosticSink* sink)
{
    DiagnosticSink* old = t_sink;
    t_sink = sink;
    return old;
}

DiagnosticSink* SetDiagnosticSink(DiagnosticSink* sink)
{
    DiagnosticSink* old = g_sink;
    g_sink = sink;
    return old;
}

void VSDiagnostic(const std::string& text)
{
    if (t_sink) {
        t_sink->Report(text);
        return;
    }
    if (g_sink) {
        g_sink->Report(text);
        return;
    }
    std::fprintf(stderr, "VornaSlip: %s\n", text.c_str());
}
