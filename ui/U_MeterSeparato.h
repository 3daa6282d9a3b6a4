#pragma once
// A small stand-alone progress window (caption, label, bar) for computations that run without
// the main window's meter. Only Meter creates it; every other call does nothing without it.

#include "platform/U_Canvas.h"

#include <string>

// The progress window as the platform shows it (at most one).
class FinestraMeter {
public:
    virtual ~FinestraMeter() = default;
    virtual bool IsOpen() const = 0;
    // Creates the window when none is open, and shows it.
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetLabel(const std::string& text) = 0;
    virtual void SetMaximum(int maximum) = 0;
    // A position outside 0..maximum is taken to the nearer end.
    virtual void SetPosition(int position) = 0;
    virtual void SetColor(TColor colour) = 0;
};

// Installs the platform's window (null: none). Returns the previous one.
FinestraMeter* SetFinestraMeter(FinestraMeter* w);

// Opens the window when needed, lets pending events through, then SetMeter.
void Meter(const std::string& caption, int maximum, int position, const std::string& label);
// Caption, label, maximum and position.
void SetMeter(const std::string& caption, int maximum, int position, const std::string& label);
// Position, and the maximum when it is not 0.
void SetMeterPos(int position, int maximum);
void SetMeterCap(const std::string& caption);
void SetMeterMax(int maximum);
void SetMeterLabel(int n);
void SetMeterLabel(const std::string& text);
void SetMeterColor(TColor colour);
void CloseMeter();
