#pragma once
// Progress of a long loop (model generation, the analysis run) on the main window's meter: the
// position is shown and pending window events are let through at most every 50 ms, so that a
// loop of millions of steps neither floods the window nor freezes it. Passo also returns the
// stop flag of the interrupt window at that moment (false between two checks); the first call
// always checks.

#include "platform/U_Progresso.h"

#include <chrono>

class cAvanzamento {
public:
    // Starts the meter at 0 with the given maximum. The clock is read every `ogni` steps (for
    // loops whose steps take nanoseconds).
    explicit cAvanzamento(int massimo, unsigned ogni = 1) : ogni_(ogni > 0 ? ogni : 1) { MMeter(massimo, 0); }

    bool Passo(int posizione)
    {
        if (!primo_ && ++passi_ % ogni_ != 0)
            return false;
        const auto ora = Orologio::now();
        if (!primo_ && ora - ultimo_ < intervallo)
            return false;
        primo_ = false;
        ultimo_ = ora;
        SetPosMeterM(posizione, 0, 0);
        return StopAna(nullptr) != 0;
    }

    // Shortest time between two checks; 0 checks at every `ogni`-th step, so that the number of
    // checks no longer depends on the clock (tests).
    static inline std::chrono::milliseconds intervallo{50};

private:
    using Orologio = std::chrono::steady_clock;
    Orologio::time_point ultimo_{};
    bool primo_ = true;
    unsigned ogni_;
    unsigned passi_ = 0;
};
