/*
 * Gives the cell values of the 2D barrier list and its editor's closing step, reading the global
 * Profilo and extents.
 */
#include "forms/input/U_LogicaBarriere.h"

#include "model/U_Barriera.h"
#include "model/U_Descrittore.h"
#include "model/U_Globali.h"
#include "model/U_Profilo.h"

Variante CellaBarriera(int col, int riga)
{
    // Rows are 1-based; other rows, or columns outside 1 to 7, give an empty value.
    const int i = riga - 1;
    if (i < 0 || i >= Profilo.NBarriere()) return {};
    const cBarriera& b = Profilo.Barriere[static_cast<size_t>(i)];
    switch (col) {
    case 1: return riga;
    case 2: return b.X;
    case 3: return b.Inclinazione;
    case 4: return b.Altezza;
    case 5: return b.Rmel;
    case 6: return b.Rsel;
    case 7: return b.Kr;
    default: return {};
    }
}

std::string ChiudiBarriera(cBarriera& b, bool annullato)
{
    // Preset with the old base, so it is kept when Ordinata finds no elevation; it is updated even
    // on cancel.
    double y = b.QuotaBase;
    if (Profilo.Ordinata(cPointR(b.X, 0.0), y, nullptr, 0)) b.QuotaBase = y;
    if (annullato) return {};
    if (b.X < Est.Min.x || b.X > Est.Max.x) return "Posizione della barriera al di fuori dell'ingombro della sezione!";
    return {};
}
