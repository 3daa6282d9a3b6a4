#pragma once
// The results graphic windows (2D and 3D) as the trajectory windows and the motion control see
// them. A window registers itself while it is open; the trajectory windows and the motion
// control act on the registered windows that are active, and need nothing else of them.

#include <vector>

class cAnimazioneMoto;

class GraficaRisultati {
public:
    virtual ~GraficaRisultati() = default;
    // The active document window.
    virtual bool Attiva() const = 0;
    virtual int Vista() const = 0;
    virtual int TraiettoriaSelezionata() const = 0;
    // Selects trajectory n (-1 all), rebuilds the drawing of the results and refreshes.
    virtual void SelezionaTraiettoria(int n) = 0;
    // Highlights arc k of the selected trajectory; -1 removes the highlight.
    virtual void EvidenziaArco(int k) = 0;

    // The animation: its state, a start with the options' interval (ms) and speed, a new pace
    // while it runs, the stop request (ends at the next tick, with the message) and an end at
    // once without message.
    virtual cAnimazioneMoto& Animazione() = 0;
    virtual void AvviaMoto(double intervallo, double velocita) = 0;
    virtual void ImpostaPasso(double intervallo, double velocita) = 0;
    virtual void ArrestaMoto() = 0;
    virtual void FermaMoto() = 0;
    // The motion control closed.
    virtual void ControlloChiuso() {}
    // The 2D results window: shows trajectory n in its trajectory view as a vertical section
    // along the trajectory ("Proietta traiettoria sul piano" of the 3D window).
    virtual void ProiettaTraiettoria(int /*n*/) {}
};

void RegistraGraficaRisultati(GraficaRisultati* g);
void StaccaGraficaRisultati(GraficaRisultati* g);
// The open windows, in the order they registered.
const std::vector<GraficaRisultati*>& GraficheRisultati();
// The open windows that are active.
std::vector<GraficaRisultati*> GraficheAttive();
