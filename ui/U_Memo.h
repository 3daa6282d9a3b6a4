#pragma once
// The computation log: a text window in which a long computation can write lines, separators,
// titles, rows of numbers and progress dots. Every call does nothing while logging is off or
// the window is not open; the window also carries a stop request that StopAna honours.

#include "platform/U_Canvas.h"

#include <initializer_list>
#include <string>

// The log window as the platform shows it (at most one is current).
class FinestraLog {
public:
    virtual ~FinestraLog() = default;
    virtual bool IsOpen() const = 0;
    // Shows the current window, or a new one when none is open or nuova is set.
    virtual void Open(bool nuova) = 0;
    virtual void Close() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetTextColor(TColor colour) = 0;
    virtual void SetBackColor(TColor colour) = 0;
    // Appends a line and remembers it; appends text to the remembered line.
    virtual void Add(const std::string& line) = 0;
    virtual void AddS(const std::string& text) = 0;
    // Appends n dots to the last line.
    virtual void SetPoint(int n) = 0;
    virtual bool Save(const std::string& file) = 0;
    virtual bool Read(const std::string& file) = 0;
    virtual void SetSize(int width, int height) = 0;
    virtual void SetPanel(bool top, bool bottom) = 0;
    // which 1: top panel (its font size first when setSize), 2: bottom panel.
    virtual void SetPanelCaption(int which, const std::string& text, bool setSize, int size) = 0;
    virtual int StopRequested() const = 0;
    virtual void ClearStop() = 0;
};

// Installs the platform's log window (null: none). Returns the previous one.
FinestraLog* SetFinestraLog(FinestraLog* w);

// Logging switches: on, debug, verbose (ordinary lines written even when not forced).
extern int _MEMO;
extern int _memoDEBUG;
extern int _memoprolisso;
void SetMemo(int on);
void SetMemoDEBUG(int on);
void SetMemoProlisso(int on);

// Opens (or reuses) the log when logging is on; returns 1 when a window was already open.
int Memo(const std::string& caption, TColor colour, int nuova);
void CloseMemo();
// Caption and text colour; clears the stop request.
void SetMemo(const std::string& caption, TColor colour);
// Appends a line when forced or verbose; red turns the log's text red.
void MemoAdd(const std::string& text, int force = 0, int red = 0);
// The same, only in debug logging.
void MemoAddDebug(const std::string& text, int force = 0, int red = 0);
void MemoAddS(const std::string& text);
void MemoBlank(int n);
// Separator lines: 0 "=", 1 "-", 2 "-_", 3 "*-", 4 "+-".
void MemoLine(int kind);
void MemoTitle(const std::string& text);
// One line of numbers: the first with 15 digits, the others with 6, three blanks after each.
void MemoDouble(std::initializer_list<double> values);
void MemoSetPoint(int n);
bool MemoSave(const std::string& file);
bool MemoRead(const std::string& file);
void MemoColor(TColor colour);
void MemoBackColor(TColor colour);
void MemoSize(int width, int height);
void MemoPanel(int top, int bottom);
void MemoPanelCaption(int which, const std::string& text, int setSize, int size);

// The separator line of a kind ("" for an unknown kind).
std::string LineaSeparatore(int kind);
