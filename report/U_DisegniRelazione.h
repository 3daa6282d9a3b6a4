#pragma once
// Where the report's figures come from: the open 2D results window implements this interface
// and registers itself while it is open. With no window registered the report has no figures.

#include <vector>

class SorgenteDisegniRelazione {
public:
    virtual ~SorgenteDisegniRelazione() = default;
    // The drawing's current view (0 to 8), trajectory (-1 all), map kind (0 elements,
    // 1 sampling sections) and statistic (0 maximum, 1 mean, 2 standard deviation, 3 design
    // MEL, 4 design SEL).
    virtual void GetParametriRtf(int& vista, int& traiettoria, int& tipoMappa, int& statistica) const = 0;
    // Sets the four values without repainting the window.
    virtual void ImpostaParametriRtf(int vista, int traiettoria, int tipoMappa, int statistica) = 0;
    // Renders the drawing with the current values at the window's client size and gives it as
    // the bytes of a JPEG file with its width and height in pixels. False when it cannot.
    virtual bool StampaSuStream(std::vector<unsigned char>& jpeg, int& larghezza, int& altezza) = 0;
};

// The window that gives the figures (null: none). The window registers itself when it opens
// and passes null when it closes.
void RegistraSorgenteDisegni(SorgenteDisegniRelazione* sorgente);
SorgenteDisegniRelazione* SorgenteDisegni();
