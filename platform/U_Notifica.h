#pragma once
// Change notification to the main window: message 0x591 with bit flags and a parameter,
// delivered synchronously.

#include <vector>

constexpr int WM_VSNOTIFY = 0x591; // WM_USER + 401

enum : int {
    NOTIFY_REDRAW = 1,      // redraw the open graphic windows
    NOTIFY_MODIFIED = 2,    // mark the project modified
    NOTIFY_DISCARD = 4,     // close the result windows and discard the analysis
    NOTIFY_MODEL_CHANGE = 31,
    NOTIFY_ADDITION = 6,
    NOTIFY_KEEP_ANALYSIS = 3,
};

// The parameter of a redraw after the extents changed: the graphic windows fit their drawing
// to the new extents (0 keeps the user's view).
constexpr int NOTIFY_PARAM_REFIT = 1;

// The receiver of change messages: the main window, and any form that wants the messages of
// the controls bound with the form as their target.
class ChangeHandler {
public:
    virtual ~ChangeHandler() = default;
    virtual void Notify(int flags, int param) = 0;
};

// Installs the receiver of the notifications (the main window; null: nobody listens).
ChangeHandler* SetChangeHandler(ChangeHandler* handler);
// Sends the change message to the main window, synchronously.
void NotificaMain(int flags, int param = 0);

// Keeps every notification; for tests.
class RecordingChanges : public ChangeHandler {
public:
    struct Sent {
        int flags;
        int param;
    };
    RecordingChanges() : previous_(SetChangeHandler(this)) {}
    ~RecordingChanges() override { SetChangeHandler(previous_); }
    RecordingChanges(const RecordingChanges&) = delete;
    RecordingChanges& operator=(const RecordingChanges&) = delete;
    void Notify(int flags, int param) override { sent.push_back({flags, param}); }
    std::vector<Sent> sent;

private:
    ChangeHandler* previous_;
};
