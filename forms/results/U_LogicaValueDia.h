#pragma once
// What the value detail window shows, without the window: the statistics grid of an element or
// abscissa, the columns shown for the project and the design flag, and the texts of the
// trajectory-arc and 3D-barrier pages.

#include "simulation/U_Risultati.h"

#include <string>

class cParabola3D;
class cRisBarriera3D;

// Element grid cell (col 1..7, row 1..4) of the values, as text.
std::string CellaValueDia(const cValueSezione& v, int col, int row);
// Width of grid column col (-1 hidden) for a 2D or 3D project and the design flag.
int LarghezzaValueDia(int col, bool piana, bool progetto);

// Trajectory page: the eight values of an arc (index from 0).
struct PaginaArco {
    std::string indice, puntoIniziale, puntoFinale, velocitaIniziale, velocitaFinale, tempoIniziale, tempoFinale,
        tipoMoto;
};
PaginaArco TestiArco(const cParabola3D& p, int indice);
// Barrier page: intercepted, passing, largest and mean velocity.
struct PaginaBarriera {
    std::string nmi, nmp, vmax, vmed;
};
PaginaBarriera TestiBarriera(const cRisBarriera3D& r);
