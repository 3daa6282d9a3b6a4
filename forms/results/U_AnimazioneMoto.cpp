/*
 * Sets the animation's pace and steps it through the trajectories passed in on each tick. Avvia
 * resets the counters and picks the start index. Tick re-checks that index, reports what to draw
 * at tick * passo, then moves on or ends by clearing attiva.
 */
#include "forms/results/U_AnimazioneMoto.h"

#include "simulation/U_Traiettoria.h"

#include <cmath>

int PeriodoMoto(double intervallo, double velocita)
{
    // The negated tests also catch NaN. For example, 40 ms at speed 2 gives 20, while at speed 100
    // the quotient 0.4 falls back to 1.
    if (!(velocita > 0.0)) return 1;
    const double p = intervallo / velocita;
    if (!(p >= 1.0)) return 1;
    if (p >= 2147483647.0) return 2147483647;
    return static_cast<int>(p);
}

int TickTraiettoria(double durata, double passo)
{
    if (!(passo > 0.0) || !(durata > 0.0)) return 0;
    const double n = std::floor(durata / passo);
    return n >= 2147483647.0 ? 2147483647 : static_cast<int>(n);
}

bool cAnimazioneMoto::Avvia(int selezionata, int nTraiettorie, double intervallo)
{
    ImpostaPasso(intervallo);
    tick = 0;
    fine = 0;
    stop = 0;
    tutte = selezionata < 0;
    indice = tutte ? 0 : selezionata;
    attiva = nTraiettorie > 0 && indice < nTraiettorie;
    if (!attiva) indice = -1;
    return attiva;
}

cAnimazioneMoto::Passo cAnimazioneMoto::Tick(const std::vector<cTraiettoria>& tr,
                                             bool (*animabile)(const cTraiettoria&))
{
    Passo p;
    if (!attiva) return p;
    const int n = static_cast<int>(tr.size());
    const auto buona = [&](int i) { return i >= 0 && i < n && (!animabile || animabile(tr[static_cast<size_t>(i)])); };
    const auto prossima = [&](int da) {
        int i = da;
        while (i < n && !buona(i)) ++i;
        return i;
    };
    if (!buona(indice)) {
        // The trajectory is gone (analysis discarded) or cannot be shown.
        const int i = tutte && indice >= 0 ? prossima(indice) : n;
        if (i >= n) {
            Ferma();
            p.finita = true;
            return p;
        }
        indice = i;
        tick = 0;
        p.successiva = true;
    }
    p.disegna = true;
    p.disegnata = indice;
    // Time is read before the increment, so passo 0.025 and Tempo 1.0 give 40 ticks drawing t = 0
    // to 0.975.
    p.t = tick * passo;
    ++tick;
    // A stop request still draws this tick, then ends.
    if (stop) {
        fine = 1;
    } else if (tick >= TickTraiettoria(tr[static_cast<size_t>(indice)].Tempo, passo)) {
        const int i = tutte ? prossima(indice + 1) : n;
        if (i < n) {
            indice = i;
            tick = 0;
            p.successiva = true;
        } else {
            fine = 1;
        }
    }
    if (fine) {
        attiva = false;
        p.finita = true;
    }
    return p;
}
