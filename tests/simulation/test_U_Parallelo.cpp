#include "simulation/U_Parallelo.h"

#include "platform/U_Diagnostica.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class Thread {
public:
    explicit Thread(int n) { setenv("VS_THREADS", std::to_string(n).c_str(), 1); }
    ~Thread() { unsetenv("VS_THREADS"); }
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
};

TEST(Parallelo, ThreadCountFromTheEnvironment)
{
    const struct {
        const char* valore;
        bool macchina; // the machine's cores
        int atteso;
    } casi[] = {{"3", false, 3}, {"1", false, 1}, {"0", true, 0}, {"-2", true, 0}, {"tanti", true, 0}};
    for (const auto& c : casi) {
        setenv("VS_THREADS", c.valore, 1);
        if (c.macchina)
            EXPECT_GE(ThreadAnalisi(), 1) << c.valore;
        else
            EXPECT_EQ(ThreadAnalisi(), c.atteso) << c.valore;
    }
    unsetenv("VS_THREADS");
    EXPECT_GE(ThreadAnalisi(), 1);
}

// The items are used in order, each after its computation, with the diagnostics of each item
// in order before it; the same on one thread and on several.
TEST(Parallelo, ItemsUsedInOrderWithTheirDiagnostics)
{
    for (int thread : {1, 2, 5}) {
        SCOPED_TRACE(thread);
        Thread t(thread);
        RecordingDiagnostics diagnostiche;
        const int n = 300;
        std::vector<long> valori(n, 0);
        std::vector<std::string> ordine;
        PerOgniInOrdine(
            n,
            [&](int i) {
                long v = 0;
                for (int k = 0; k < (i % 7) * 1000; k++)
                    v += k % (i + 1);
                valori[static_cast<size_t>(i)] = v + i;
                if (i % 50 == 0)
                    VSDiagnostic("voce " + std::to_string(i));
            },
            [&](int i) {
                EXPECT_GE(valori[static_cast<size_t>(i)], i);
                ordine.push_back("usa " + std::to_string(i));
                if (i % 50 == 0) {
                    ASSERT_FALSE(diagnostiche.reports.empty());
                    EXPECT_EQ(diagnostiche.reports.back(), "voce " + std::to_string(i));
                }
            });
        ASSERT_EQ(ordine.size(), static_cast<size_t>(n));
        for (int i = 0; i < n; i++)
            EXPECT_EQ(ordine[static_cast<size_t>(i)], "usa " + std::to_string(i));
        std::vector<std::string> attese;
        for (int i = 0; i < n; i += 50)
            attese.push_back("voce " + std::to_string(i));
        EXPECT_EQ(diagnostiche.reports, attese);
    }
}

// A failing item stops the work: the items before it are used, its exception comes out.
TEST(Parallelo, ExceptionOfAnItem)
{
    for (int thread : {1, 4}) {
        SCOPED_TRACE(thread);
        Thread t(thread);
        int usati = 0;
        EXPECT_THROW(PerOgniInOrdine(
                         100,
                         [](int i) {
                             if (i == 37)
                                 throw std::runtime_error("voce 37");
                         },
                         [&](int) { usati++; }),
                     std::runtime_error);
        EXPECT_EQ(usati, 37);
    }
}

// With a window, item i is computed only once item i - finestra is used: items may share
// finestra buffers. The same results, and an exception still stops the work.
TEST(Parallelo, AWindowOfItemsSharesBuffers)
{
    for (int thread : {1, 3, 8}) {
        SCOPED_TRACE(thread);
        Thread t(thread);
        const int n = 500, finestra = 4;
        std::vector<long> buffer(finestra, -1);
        std::atomic<int> usate{0};
        std::vector<long> letti;
        PerOgniInOrdine(
            n,
            [&](int i) {
                EXPECT_GE(usate.load() + finestra, i + 1) << "item " << i << " ahead of its window";
                // Items of different lengths, so that the threads overtake each other.
                volatile long v = 0;
                for (int k = 0; k < (i % 5) * 2000; k++)
                    v = v + k % 3;
                buffer[static_cast<size_t>(i % finestra)] = i;
            },
            [&](int i) {
                letti.push_back(buffer[static_cast<size_t>(i % finestra)]);
                usate.store(i + 1);
            },
            finestra);
        ASSERT_EQ(letti.size(), static_cast<size_t>(n));
        for (int i = 0; i < n; i++)
            EXPECT_EQ(letti[static_cast<size_t>(i)], i);
        EXPECT_THROW(PerOgniInOrdine(
                         100,
                         [](int i) {
                             if (i == 37)
                                 throw std::runtime_error("voce 37");
                         },
                         [](int) {}, finestra),
                     std::runtime_error);
    }
}

} // namespace
