/*
 * Forwards progress-meter calls to the one FinestraMeter installed in g_meter. Meter is the only
 * call that opens that window; it then fills in the caption, label, maximum and position through
 * SetMeter. Every other call acts only while the window is open, which Aperta checks, and does
 * nothing otherwise. CloseMeter closes the window, and a later Meter opens it again.
 */
#include "ui/U_MeterSeparato.h"

#include "platform/U_Progresso.h"

namespace {
FinestraMeter* g_meter = nullptr;
FinestraMeter* Aperta() { return g_meter && g_meter->IsOpen() ? g_meter : nullptr; }
} // namespace

FinestraMeter* SetFinestraMeter(FinestraMeter* w)
{
    FinestraMeter* old = g_meter;
    g_meter = w;
    return old;
}

void Meter(const std::string& caption, int maximum, int position, const std::string& label)
{
    if (!g_meter) return;
    if (!g_meter->IsOpen()) g_meter->Open();
    StopAna(nullptr); // lets the new window show
    SetMeter(caption, maximum, position, label);
}

void SetMeter(const std::string& caption, int maximum, int position, const std::string& label)
{
    if (FinestraMeter* w = Aperta()) {
        w->SetCaption(caption);
        w->SetLabel(label);
        w->SetMaximum(maximum);
        w->SetPosition(position);
    }
}

void SetMeterPos(int position, int maximum)
{
    if (FinestraMeter* w = Aperta()) {
        // The new maximum first, so that a position beyond the old one is not cut.
        if (maximum != 0) w->SetMaximum(maximum);
        // A maximum of 0 keeps the current maximum and only moves the position.
        w->SetPosition(position);
    }
}

void SetMeterCap(const std::string& caption)
{
    if (FinestraMeter* w = Aperta()) w->SetCaption(caption);
}

void SetMeterMax(int maximum)
{
    if (FinestraMeter* w = Aperta()) w->SetMaximum(maximum);
}

// The number is shown as its decimal text, so 12 becomes the label "12".
void SetMeterLabel(int n) { SetMeterLabel(std::to_string(n)); }

void SetMeterLabel(const std::string& text)
{
    if (FinestraMeter* w = Aperta()) w->SetLabel(text);
}

void SetMeterColor(TColor colour)
{
    if (FinestraMeter* w = Aperta()) w->SetColor(colour);
}

void CloseMeter()
{
    if (FinestraMeter* w = Aperta()) w->Close();
}
