#include "platform/U_Progresso.h"

int interrompianalisi = 0;

namespace {
ProgressMeter* g_meter = nullptr;
InterruptWindow* g_interrupt = nullptr;
EventPump* g_pump = nullptr;
StopSource* g_logStop = nullptr;
} // namespace

InterruptWindow* SetInterruptWindow(InterruptWindow* w)
{
    InterruptWindow* old = g_interrupt;
    g_interrupt = w;
    return old;
}

EventPump* SetEventPump(EventPump* p)
{
    EventPump* old = g_pump;
    g_pump = p;
    return old;
}

StopSource* SetLogStopSource(StopSource* s)
{
    StopSource* old = g_logStop;
    g_logStop = s;
    return old;
}

void InitMeter(ProgressMeter* meter) { g_meter = meter; }
void EndMeter() { g_meter = nullptr; }

void MMeter(int maximum, int position)
{
    if (!g_meter) return;
    g_meter->SetVisible(true);
    g_meter->SetPosition(position);
    if (maximum != 0) g_meter->SetMaximum(maximum);
}

void SetPosMeterM(int position, int maximum, int english)
{
    if (!g_meter) return;
    g_meter->SetPosition(position);
    if (maximum != 0) g_meter->SetMaximum(maximum);
    g_meter->SetLabel((english ? "Elaboration " : "Elaborazione ") + std::to_string(position + 1));
}

void SetMaxMeterM(int maximum)
{
    if (g_meter) g_meter->SetMaximum(maximum);
}

void OpenMMeter(int english)
{
    if (!g_meter) return;
    g_meter->SetVisible(true);
    g_meter->SetLabel(english ? "Elaboration" : "Elaborazione");
}

void CloseMMeter()
{
    if (!g_meter) return;
    g_meter->SetVisible(false);
    g_meter->SetLabel("");
}

void FormInterrompi(int hidePause, const std::string& caption, int disableStop, int english)
{
    interrompianalisi = 0;
    if (g_interrupt) g_interrupt->Open(hidePause, caption, disableStop, english);
}

void CloseInterrompi()
{
    if (g_interrupt && g_interrupt->IsOpen()) g_interrupt->Close();
}

void SetCaptionFormInterrompi(const std::string& caption)
{
    if (g_interrupt && g_interrupt->IsOpen()) g_interrupt->SetCaption(caption);
}

int GetStopAnalisi()
{
    if (interrompianalisi) return 1;
    return g_logStop ? g_logStop->StopRequested() : 0;
}

int StopAna(int* pause)
{
    if (g_pump) g_pump->ProcessEvents();
    if (pause && g_interrupt && g_interrupt->IsOpen()) *pause = g_interrupt->TakePause();
    return GetStopAnalisi();
}

void RichiediStop() { interrompianalisi = 1; }
