/*
 * Runs numbered work items on a pool of worker threads, while the calling thread takes their
 * results strictly in index order. Workers claim indices from a shared atomic counter and compute
 * into their own item's slot, capturing diagnostics through a per-thread sink swap and storing any
 * exception. Each worker marks its slot ready under the mutex, and the caller waits on each slot
 * in turn, replays its diagnostics, rethrows, then calls usa. An optional window holds workers
 * back until the caller has used enough items.
 */
#include "simulation/U_Parallelo.h"

#include "platform/U_Diagnostica.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

int ThreadAnalisi()
{
    // Only a positive count overrides the cores: a value of 0, a negative one, or text that atoi
    // reads as 0 falls through.
    if (const char* v = std::getenv("VS_THREADS")) {
        const int n = std::atoi(v);
        if (n > 0)
            return n;
    }
    // hardware_concurrency may return 0 when it cannot tell, so one thread is used then.
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

namespace {

// Keeps the diagnostics of the item a worker is computing.
class DiagnosticheVoce : public DiagnosticSink {
public:
    void Report(const std::string& text) override
    {
        if (destinazione != nullptr)
            destinazione->push_back(text);
    }
    std::vector<std::string>* destinazione = nullptr;
};

} // namespace

void PerOgniInOrdine(int n, const std::function<void(int)>& calcola, const std::function<void(int)>& usa,
                     int finestra)
{
    // When n is at most 1 or only one thread is available, the work runs inline with no threads
    // created. When n is 0 or less, nothing runs.
    const int thread = std::min(ThreadAnalisi(), n);
    if (thread <= 1) {
        for (int i = 0; i < n; i++) {
            calcola(i);
            usa(i);
        }
        return;
    }
    struct Voce {
        std::vector<std::string> diagnostiche;
        std::exception_ptr eccezione;
        bool pronta = false;
    };
    std::vector<Voce> voci(static_cast<size_t>(n));
    std::atomic<int> prossima{0};
    std::mutex mutex;
    std::condition_variable cv, cvFinestra;
    int usate = 0;       // items whose usa is done
    bool fermo = false;
    auto lavora = [&] {
        DiagnosticheVoce diagnostiche;
        DiagnosticSink* prima = SetThreadDiagnosticSink(&diagnostiche);
        for (;;) {
            // Each index goes to exactly one worker. After ferma stores n, every later claim is at
            // least n, so the worker exits.
            const int i = prossima.fetch_add(1);
            if (i >= n)
                break;
            // For example, with finestra 4, item 6 waits until usate reaches 3, that is, until
            // usa(2) is done.
            if (finestra > 0 && i >= finestra) {
                std::unique_lock<std::mutex> l(mutex);
                cvFinestra.wait(l, [&] { return fermo || i < usate + finestra; });
                if (fermo)
                    break;
            }
            Voce& v = voci[static_cast<size_t>(i)];
            diagnostiche.destinazione = &v.diagnostiche;
            try {
                calcola(i);
            } catch (...) {
                v.eccezione = std::current_exception();
            }
            diagnostiche.destinazione = nullptr;
            {
                std::lock_guard<std::mutex> l(mutex);
                // pronta is set under the mutex the caller waits with, so no wakeup is lost. Only
                // the caller waits on cv.
                v.pronta = true;
            }
            cv.notify_one();
        }
        SetThreadDiagnosticSink(prima);
    };
    std::vector<std::thread> lavoratori;
    for (int t = 0; t < thread; t++)
        lavoratori.emplace_back(lavora);
    auto ferma = [&] {
        prossima.store(n);
        {
            std::lock_guard<std::mutex> l(mutex);
            fermo = true;
        }
        cvFinestra.notify_all();
        for (std::thread& t : lavoratori)
            t.join();
    };
    try {
        for (int i = 0; i < n; i++) {
            Voce& v = voci[static_cast<size_t>(i)];
            {
                std::unique_lock<std::mutex> l(mutex);
                cv.wait(l, [&] { return v.pronta; });
            }
            for (const std::string& d : v.diagnostiche)
                VSDiagnostic(d);
            if (v.eccezione)
                std::rethrow_exception(v.eccezione);
            usa(i);
            if (finestra > 0) {
                {
                    std::lock_guard<std::mutex> l(mutex);
                    usate = i + 1;
                }
                cvFinestra.notify_all();
            }
        }
    } catch (...) {
        // Workers finish the item they are computing before the join, and the caller waits for no
        // further items.
        ferma();
        throw;
    }
    ferma();
}
