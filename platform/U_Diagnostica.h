#pragma once
// Diagnostics: problems found inside a computation (a bad index, a value out of range) are
// reported here instead of through a modal box, and the computation goes on.

#include <string>
#include <vector>

class DiagnosticSink {
public:
    virtual ~DiagnosticSink() = default;
    virtual void Report(const std::string& text) = 0;
};

// Installs the sink (null: the default, which writes to standard error). Returns the previous one.
DiagnosticSink* SetDiagnosticSink(DiagnosticSink* sink);
// Installs a sink for the calling thread only, ahead of the shared one (null: none). Returns
// the thread's previous one. A worker of a parallel computation keeps its reports this way and
// hands them to the thread that reports them in order.
DiagnosticSink* SetThreadDiagnosticSink(DiagnosticSink* sink);
void VSDiagnostic(const std::string& text);

// Keeps every report; for tests.
class RecordingDiagnostics : public DiagnosticSink {
public:
    RecordingDiagnostics() : previous_(SetDiagnosticSink(this)) {}
    ~RecordingDiagnostics() override { SetDiagnosticSink(previous_); }
    RecordingDiagnostics(const RecordingDiagnostics&) = delete;
    RecordingDiagnostics& operator=(const RecordingDiagnostics&) = delete;
    void Report(const std::string& text) override { reports.push_back(text); }
    std::vector<std::string> reports;

private:
    DiagnosticSink* previous_;
};
