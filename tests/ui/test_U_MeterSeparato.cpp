#include "ui/U_MeterSeparato.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct MeterProva : FinestraMeter {
    bool open = false;
    int created = 0;
    std::string caption, label;
    int maximum = 100, position = 0;
    TColor colour = -1;
    std::vector<std::string> calls;
    bool IsOpen() const override { return open; }
    void Open() override
    {
        if (!open) ++created;
        open = true;
    }
    void Close() override { open = false; }
    void SetCaption(const std::string& c) override { caption = c, calls.push_back("caption"); }
    void SetLabel(const std::string& t) override { label = t, calls.push_back("label"); }
    void SetMaximum(int m) override { maximum = m, calls.push_back("max"); }
    void SetPosition(int p) override { position = std::clamp(p, 0, maximum), calls.push_back("pos"); }
    void SetColor(TColor c) override { colour = c; }
};

TEST(MeterSeparato, NothingWithoutTheWindow)
{
    MeterProva w;
    FinestraMeter* old = SetFinestraMeter(&w);
    SetMeterPos(5, 0);
    SetMeterLabel(7);
    SetMeter("x", 10, 1, "y");
    CloseMeter();
    EXPECT_EQ(w.created, 0);
    EXPECT_TRUE(w.calls.empty());

    Meter("Mesh", 100, 0, "");
    EXPECT_EQ(w.created, 1);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"caption", "label", "max", "pos"}));
    SetMeterPos(5, 0);
    EXPECT_EQ(w.position, 5);
    EXPECT_EQ(w.maximum, 100);
    SetMeterPos(150, 200);
    EXPECT_EQ(w.position, 150) << "the new maximum comes first";
    SetMeterLabel(7);
    EXPECT_EQ(w.label, "7");
    SetMeterCap("Genera mesh");
    SetMeterColor(255);
    EXPECT_EQ(w.caption, "Genera mesh");
    EXPECT_EQ(w.colour, 255);
    Meter("Mesh", 10, 2, "a");
    EXPECT_EQ(w.created, 1) << "an open window is reused";
    CloseMeter();
    EXPECT_FALSE(w.open);
    SetFinestraMeter(old);
}

} // namespace
