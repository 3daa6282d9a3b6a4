/*
 * Forwards the computation log's calls to the one FinestraLog installed in g_log. Almost every
 * call acts only while that window is installed and open, which Aperta checks. Memo is the only
 * call that opens the window, and only while _MEMO or _memoDEBUG is set. The other calls then
 * write into the open window, still filtered by the verbose and debug switches. SetFinestraLog
 * also registers StopLog as a stop source, so the window's stop request reaches the computation.
 */
#include "ui/U_Memo.h"

#include "platform/U_FormatoNumeri.h"
#include "platform/U_Progresso.h"

int _MEMO = 0;
int _memoDEBUG = 0;
int _memoprolisso = 1;

namespace {

FinestraLog* g_log = nullptr;

FinestraLog* Aperta() { return g_log && g_log->IsOpen() ? g_log : nullptr; }

// The log's "Interrompi" as a second source of stop requests.
class StopLog : public StopSource {
public:
    // Gives 0 once the window is closed, so a stale request from a closed log never stops a
    // computation.
    int StopRequested() const override
    {
        const FinestraLog* w = Aperta();
        return w ? w->StopRequested() : 0;
    }
};
StopLog g_stop;

// Repeats the motif until it covers n characters, then cuts the text to n. For example, "-_" with
// n 85 takes 43 copies (86 characters) and loses the final "_".
std::string Ripeti(const char* motivo, std::size_t n)
{
    std::string s;
    const std::string m = motivo;
    while (s.size() < n)
        s += m;
    s.resize(n);
    return s;
}

} // namespace

FinestraLog* SetFinestraLog(FinestraLog* w)
{
    FinestraLog* old = g_log;
    g_log = w;
    // Clearing the window also clears the stop source.
    SetLogStopSource(w ? &g_stop : nullptr);
    return old;
}

void SetMemo(int on) { _MEMO = on; }
void SetMemoDEBUG(int on) { _memoDEBUG = on; }
void SetMemoProlisso(int on) { _memoprolisso = on; }

int Memo(const std::string& caption, TColor colour, int nuova)
{
    if (!_MEMO && !_memoDEBUG) return 0;
    if (!g_log) return 0;
    // Taken before Open, because Open makes IsOpen true.
    const int eraAperta = g_log->IsOpen() ? 1 : 0;
    // Only nuova == 1 asks for a new window; any other value reuses the open one.
    g_log->Open(nuova == 1);
    SetMemo(caption, colour);
    return eraAperta;
}

void CloseMemo()
{
    if (FinestraLog* w = Aperta()) w->Close();
}

void SetMemo(const std::string& caption, TColor colour)
{
    if (FinestraLog* w = Aperta()) {
        w->SetCaption(caption);
        w->SetTextColor(colour);
        w->ClearStop();
    }
}

void MemoAdd(const std::string& text, int force, int red)
{
    FinestraLog* w = Aperta();
    // Unforced lines are written only while the verbose switch is on.
    if (!w || (!force && !_memoprolisso)) return;
    w->Add(text);
    if (red) w->SetTextColor(255);
}

void MemoAddDebug(const std::string& text, int force, int red)
{
    if (_memoDEBUG) MemoAdd(text, force, red);
}

void MemoAddS(const std::string& text)
{
    if (FinestraLog* w = Aperta()) w->AddS(text);
}

void MemoBlank(int n)
{
    if (FinestraLog* w = Aperta())
        for (int i = 0; i < n; ++i)
            w->Add("");
}

std::string LineaSeparatore(int kind)
{
    switch (kind) {
    case 0: return std::string(85, '=');
    case 1: return std::string(85, '-');
    case 2: return Ripeti("-_", 85);
    case 3: return Ripeti("*-", 87);
    case 4: return Ripeti("+-", 87);
    default: return {};
    }
}

void MemoLine(int kind)
{
    FinestraLog* w = Aperta();
    const std::string l = LineaSeparatore(kind);
    // An unknown kind gives an empty separator, and nothing is appended.
    if (w && !l.empty()) w->Add(l);
}

void MemoTitle(const std::string& text)
{
    if (FinestraLog* w = Aperta()) {
        w->Add(std::string(44, '='));
        w->Add(text);
        w->Add(std::string(44, '='));
    }
}

void MemoDouble(std::initializer_list<double> values)
{
    std::string riga;
    bool primo = true;
    for (double v : values) {
        riga += primo ? FloatToStrF(v, ffGeneral, 15, 5) : FloatToStrF(v, ffGeneral, 6, 10);
        riga += "   ";
        primo = false;
    }
    // Forced, so a row of numbers is written even with the verbose switch off; the last value also
    // keeps its three blanks.
    MemoAdd(riga, 1, 0);
}

void MemoSetPoint(int n)
{
    FinestraLog* w = Aperta();
    // Unlike the other writers, this also needs _MEMO, so debug logging alone shows no dots.
    if (w && _MEMO) w->SetPoint(n);
}

bool MemoSave(const std::string& file)
{
    FinestraLog* w = Aperta();
    return w && w->Save(file);
}

bool MemoRead(const std::string& file)
{
    FinestraLog* w = Aperta();
    return w && w->Read(file);
}

void MemoColor(TColor colour)
{
    if (FinestraLog* w = Aperta()) w->SetTextColor(colour);
}

void MemoBackColor(TColor colour)
{
    if (FinestraLog* w = Aperta()) w->SetBackColor(colour);
}

void MemoSize(int width, int height)
{
    if (FinestraLog* w = Aperta()) w->SetSize(width, height);
}

void MemoPanel(int top, int bottom)
{
    if (FinestraLog* w = Aperta()) w->SetPanel(top != 0, bottom != 0);
}

void MemoPanelCaption(int which, const std::string& text, int setSize, int size)
{
    if (FinestraLog* w = Aperta()) w->SetPanelCaption(which, text, setSize != 0, size);
}
