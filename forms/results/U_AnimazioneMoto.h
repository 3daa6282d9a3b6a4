#pragma once
// The boulder animation of a results window without a display: its pace from the result-graphics
// options, and the tick that walks the stored trajectories. The window keeps the index of the
// trajectory, never a pointer, and every tick checks it against the trajectories stored now, so
// an analysis discarded under a running animation ends it instead of reading freed arcs.

#include <vector>

class cTraiettoria;

// The period of the timer in ms for an interval (ms) and a speed factor: truncated, at least 1.
int PeriodoMoto(double intervallo, double velocita);
// The ticks of one trajectory: floor(duration / step), 0 for a step that is not positive.
int TickTraiettoria(double durata, double passo);

class cAnimazioneMoto {
public:
    bool attiva = false;   // the timer runs
    bool tutte = false;    // all trajectories, one after the other
    int indice = -1;       // animated trajectory
    int tick = 0;
    double passo = 0.025;  // simulated seconds per tick
    int fine = 0;
    int stop = 0;

    // What one tick did.
    struct Passo {
        bool disegna = false;  // draw trajectory `disegnata` at time t
        int disegnata = -1;
        double t = 0.0;
        bool successiva = false; // moved on to the next trajectory (indice, tick 0)
        bool finita = false;     // the animation ended: timer off, message, trajectories view
    };

    // Starts on the selected trajectory (-1: all, from the first); false when there is none.
    bool Avvia(int selezionata, int nTraiettorie, double intervallo);
    // The time step for an interval in ms.
    void ImpostaPasso(double intervallo) { passo = intervallo / 1000.0; }
    // One tick over the stored trajectories. Trajectories that cannot be animated (callers pass
    // animabile: e.g. no 3D arcs) are skipped when all are played and end a single one.
    Passo Tick(const std::vector<cTraiettoria>& tr, bool (*animabile)(const cTraiettoria&));
    // Ends at once (discard, close): no message is due.
    void Ferma()
    {
        attiva = false;
        fine = 1;
    }
};
