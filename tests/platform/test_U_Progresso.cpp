#include "platform/U_Progresso.h"

#include <gtest/gtest.h>

namespace {
class FakeInterrupt : public InterruptWindow {
public:
    bool IsOpen() const override { return open; }
    void Open(int, const std::string& c, int, int) override
    {
        open = true;
        if (!c.empty()) caption = c;
    }
    void Close() override { open = false; }
    void SetCaption(const std::string& c) override { caption = c; }
    int TakePause() override
    {
        int p = pause;
        pause = 0;
        return p;
    }
    bool open = false;
    int pause = 0;
    std::string caption = "Analisi in corso";
};

class CountingPump : public EventPump {
public:
    void ProcessEvents() override { ++calls; }
    int calls = 0;
};
} // namespace

TEST(Progresso, MeterLabelsAndMaximum)
{
    RecordingMeter m;
    InitMeter(&m);
    m.maximum = 50;
    MMeter(0, 3);
    EXPECT_TRUE(m.visible);
    EXPECT_EQ(m.position, 3);
    EXPECT_EQ(m.maximum, 50) << "a maximum of 0 leaves it unchanged";
    SetPosMeterM(0, 0, 0);
    EXPECT_EQ(m.label, "Elaborazione 1");
    SetPosMeterM(9, 20, 1);
    EXPECT_EQ(m.label, "Elaboration 10");
    EXPECT_EQ(m.maximum, 20);
    CloseMMeter();
    EXPECT_FALSE(m.visible);
    EXPECT_EQ(m.label, "");
    EndMeter();
    SetPosMeterM(5, 0, 0); // no meter: nothing happens
    EXPECT_EQ(m.position, 9);
}

TEST(Progresso, StopSurvivesTheWindowUntilTheNextOpening)
{
    FakeInterrupt w;
    CountingPump pump;
    InterruptWindow* oldW = SetInterruptWindow(&w);
    EventPump* oldP = SetEventPump(&pump);

    FormInterrompi(1, "Generazione modello", 0, 0);
    EXPECT_EQ(w.caption, "Generazione modello");
    EXPECT_EQ(StopAna(nullptr), 0);
    RichiediStop();
    CloseInterrompi();
    EXPECT_EQ(StopAna(nullptr), 1);
    EXPECT_EQ(GetStopAnalisi(), 1);
    EXPECT_EQ(pump.calls, 2);
    FormInterrompi(1, "", 0, 0);
    EXPECT_EQ(GetStopAnalisi(), 0);

    w.pause = 1;
    int p = 0;
    StopAna(&p);
    EXPECT_EQ(p, 1);
    StopAna(&p);
    EXPECT_EQ(p, 0) << "the pause request is handed over once";

    CloseInterrompi();
    SetInterruptWindow(oldW);
    SetEventPump(oldP);
}
