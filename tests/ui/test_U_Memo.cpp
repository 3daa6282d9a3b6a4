#include "ui/U_Memo.h"

#include "platform/U_Progresso.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A log window that keeps its lines.
struct LogProva : FinestraLog {
    bool open = false;
    int opened = 0, fresh = 0;
    std::string caption;
    TColor text = -1, back = -1;
    std::vector<std::string> lines;
    int remembered = -1;
    int stop = 0;
    bool top = false, bottom = false;
    std::string panel1, panel2;
    int panelSize = 0;
    int width = 0, height = 0;

    bool IsOpen() const override { return open; }
    void Open(bool nuova) override
    {
        if (!open || nuova) {
            ++fresh;
            lines.clear();
            remembered = -1;
        }
        open = true;
        ++opened;
    }
    void Close() override { open = false; }
    void SetCaption(const std::string& c) override { caption = c; }
    void SetTextColor(TColor c) override { text = c; }
    void SetBackColor(TColor c) override { back = c; }
    void Add(const std::string& l) override
    {
        lines.push_back(l);
        remembered = static_cast<int>(lines.size()) - 1;
    }
    void AddS(const std::string& t) override
    {
        if (remembered >= 0) lines[static_cast<std::size_t>(remembered)] += t;
    }
    void SetPoint(int n) override
    {
        if (!lines.empty()) lines.back() += std::string(static_cast<std::size_t>(n > 0 ? n : 0), '.');
    }
    bool Save(const std::string&) override { return true; }
    bool Read(const std::string&) override { return true; }
    void SetSize(int w, int h) override
    {
        if (w > 0) width = w;
        if (h > 0) height = h;
    }
    void SetPanel(bool t, bool b) override { top = t, bottom = b; }
    void SetPanelCaption(int which, const std::string& t, bool setSize, int size) override
    {
        (which == 1 ? panel1 : panel2) = t;
        if (which == 1 && setSize) panelSize = size;
    }
    int StopRequested() const override { return stop; }
    void ClearStop() override { stop = 0; }
};

// Installs a fresh log and the default switches for each test.
class Memo_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        old_ = SetFinestraLog(&log);
        SetMemo(0);
        SetMemoDEBUG(0);
        SetMemoProlisso(1);
        interrompianalisi = 0;
    }
    void TearDown() override
    {
        SetFinestraLog(old_);
        SetMemo(0);
        SetMemoDEBUG(0);
        SetMemoProlisso(1);
    }
    LogProva log;
    FinestraLog* old_ = nullptr;
};

TEST_F(Memo_, OffByDefault)
{
    EXPECT_EQ(Memo("Calcolo", 0, 0), 0);
    EXPECT_FALSE(log.open);
    MemoAdd("riga", 1, 0);
    MemoTitle("A");
    MemoLine(0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Memo_, OpensReusesAndWrites)
{
    SetMemo(1);
    EXPECT_EQ(Memo("Calcolo", 0x800000, 0), 0);
    EXPECT_TRUE(log.open);
    EXPECT_EQ(log.caption, "Calcolo");
    EXPECT_EQ(log.text, 0x800000);
    MemoTitle("A");
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], std::string(44, '='));
    EXPECT_EQ(log.lines[1], "A");
    MemoSetPoint(3);
    EXPECT_EQ(log.lines.back(), std::string(44, '=') + "...");

    log.stop = 1;
    EXPECT_EQ(Memo("Di nuovo", 0, 0), 1) << "a window was open";
    EXPECT_EQ(log.fresh, 1) << "reused";
    EXPECT_EQ(log.stop, 0) << "reusing clears the stop request";
    EXPECT_EQ(Memo("Nuova", 0, 1), 1);
    EXPECT_EQ(log.fresh, 2);
}

TEST_F(Memo_, VerboseForcedAndDebugLines)
{
    SetMemoDEBUG(1);
    Memo("Debug", 0, 0);
    MemoAdd("uno");
    SetMemoProlisso(0);
    MemoAdd("due");
    MemoAdd("tre", 1, 0);
    MemoAddS(" e mezzo");
    MemoAddDebug("quattro", 1, 1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"uno", "tre e mezzo", "quattro"}));
    EXPECT_EQ(log.text, 255) << "a red line turns the log red";
    SetMemoDEBUG(0);
    MemoAddDebug("cinque", 1, 0);
    EXPECT_EQ(log.lines.size(), 3u);
    MemoSetPoint(2);
    EXPECT_EQ(log.lines.back(), "quattro") << "dots only in ordinary logging";
    MemoBlank(2);
    MemoBlank(-1);
    EXPECT_EQ(log.lines.size(), 5u);
}

TEST_F(Memo_, SeparatorsAndNumbers)
{
    EXPECT_EQ(LineaSeparatore(0), std::string(85, '='));
    EXPECT_EQ(LineaSeparatore(1), std::string(85, '-'));
    const std::string l2 = LineaSeparatore(2), l3 = LineaSeparatore(3), l4 = LineaSeparatore(4);
    EXPECT_EQ(l2.size(), 85u);
    EXPECT_EQ(l2.substr(0, 4), "-_-_");
    EXPECT_EQ(l2.back(), '-');
    EXPECT_EQ(l3.size(), 87u);
    EXPECT_EQ(l3.substr(0, 4), "*-*-");
    EXPECT_EQ(l3.back(), '*');
    EXPECT_EQ(l4.size(), 87u);
    EXPECT_EQ(l4.back(), '+');
    EXPECT_EQ(LineaSeparatore(5), "");

    SetMemo(1);
    SetMemoProlisso(0);
    Memo("Numeri", 0, 0);
    MemoLine(7);
    EXPECT_TRUE(log.lines.empty());
    MemoDouble({1.0 / 3.0, 2.5, 1234567.0});
    ASSERT_EQ(log.lines.size(), 1u) << "rows of numbers are forced";
    EXPECT_EQ(log.lines[0], "0.333333333333333   2.5   1.23457E0006   ");
}

TEST_F(Memo_, WindowSettingsAndStop)
{
    SetMemo(1);
    Memo("Calcolo", 0, 0);
    MemoSize(900, 0);
    EXPECT_EQ(log.width, 900);
    EXPECT_EQ(log.height, 0);
    MemoPanel(1, 0);
    EXPECT_TRUE(log.top);
    MemoPanelCaption(1, "PASSO", 1, 12);
    MemoPanelCaption(2, "fine", 0, 0);
    EXPECT_EQ(log.panel1, "PASSO");
    EXPECT_EQ(log.panel2, "fine");
    EXPECT_EQ(log.panelSize, 12);
    MemoBackColor(0xFFFF);
    EXPECT_EQ(log.back, 0xFFFF);

    // The log's stop request is reported while its window is open, after the interrupt flag.
    EXPECT_EQ(GetStopAnalisi(), 0);
    log.stop = 1;
    EXPECT_EQ(StopAna(nullptr), 1);
    SetMemo("Ancora", 0);
    EXPECT_EQ(GetStopAnalisi(), 0);
    log.stop = 1;
    CloseMemo();
    EXPECT_EQ(GetStopAnalisi(), 0) << "a closed log stops nothing";
}

} // namespace
