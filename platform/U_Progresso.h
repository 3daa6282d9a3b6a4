#pragma once
// Progress meter of the main window, the interrupt window and the stop flag.
// Headless, with no meter and no interrupt window registered, every call is a no-op and
// the stop flag is only what the program sets.

#include <string>

// The progress bar and label of the main window's status bar.
class ProgressMeter {
public:
    virtual ~ProgressMeter() = default;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetPosition(int position) = 0;
    virtual void SetMaximum(int maximum) = 0;
    virtual void SetLabel(const std::string& text) = 0;
};

// The small stay-on-top window with the Stop and Pause buttons.
class InterruptWindow {
public:
    virtual ~InterruptWindow() = default;
    virtual bool IsOpen() const = 0;
    // Opens the window (or updates the open one); an empty caption keeps the current one.
    virtual void Open(int hidePause, const std::string& caption, int disableStop, int english) = 0;
    virtual void Close() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // Returns the pending pause request and clears it.
    virtual int TakePause() = 0;
};

// Lets pending window events through during long work.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void ProcessEvents() = 0;
};

// A second place where the user can ask to stop (the computation log window).
class StopSource {
public:
    virtual ~StopSource() = default;
    virtual int StopRequested() const = 0;
};

// Registration of the platform's implementations (null: none). Each returns the previous one.
InterruptWindow* SetInterruptWindow(InterruptWindow* w);
EventPump* SetEventPump(EventPump* p);
StopSource* SetLogStopSource(StopSource* s);

// Meter calls.
void InitMeter(ProgressMeter* meter);
void EndMeter();
void MMeter(int maximum, int position);
void SetPosMeterM(int position, int maximum, int english);
void SetMaxMeterM(int maximum);
void OpenMMeter(int english);
void CloseMMeter();

// Interrupt window and stop flag.
extern int interrompianalisi;
void FormInterrompi(int hidePause, const std::string& caption, int disableStop, int english);
void CloseInterrompi();
void SetCaptionFormInterrompi(const std::string& caption);
// Pumps events, hands over a pause request through the pointer, returns the stop state.
int StopAna(int* pause);
// The stop state, without pumping events: the interrupt window's flag, else the log's request.
int GetStopAnalisi();
// Sets the stop flag (the interrupt window's Stop button; tests).
void RichiediStop();

// Keeps the meter's state; for tests.
class RecordingMeter : public ProgressMeter {
public:
    void SetVisible(bool v) override { visible = v; }
    void SetPosition(int p) override { position = p; }
    void SetMaximum(int m) override { maximum = m; }
    void SetLabel(const std::string& t) override { label = t; }
    bool visible = false;
    int position = 0;
    int maximum = 100;
    std::string label;
};
