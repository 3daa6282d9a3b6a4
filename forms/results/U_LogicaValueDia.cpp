/*
 * Turns one cValueSezione, one 3D arc or one 3D barrier result into the texts of the value detail
 * window, and decides which grid columns are visible. CellaValueDia and LarghezzaValueDia share
 * the column numbering 1..7: name, unit, maximum, mean, dispersion, MEL and SEL. A column hidden
 * by the width function is therefore never displayed, whatever text it has.
 */
#include "forms/results/U_LogicaValueDia.h"

#include "model/U_Globali.h"
#include "model/U_Opzioni.h"
#include "simulation/U_RisBarriera.h"
#include "simulation/U_Traiettoria.h"
#include "ui/U_UnitaMisura.h"

std::string CellaValueDia(const cValueSezione& v, int col, int row)
{
    static const char* const nomi[4] = {"Altezza", "Velocità", "Energia cinetica", "Energia potenziale"};
    if (row < 1 || row > 4) return "";
    if (col == 1) return nomi[row - 1];
    if (col == 2) return row == 1 ? UMToStr(LUNG1) : row == 2 ? "[m/s]" : "[kJ]";
    // Heights use the user length unit and the other rows use UDIM.
    const int u = row == 1 ? LUNG1 : UDIM;
    // Per row: maximum, mean, dispersion, MEL, SEL.
    const double valori[4][5] = {{v.Hmax, v.Hmed, v.Hvar, v.HdMEL, v.HdSEL},
                                 {v.Vmax, v.Vmed, v.Vvar, v.VdMEL, v.VdSEL},
                                 {v.Ecmax, v.Ecmed, v.Ecvar, v.EcdMEL, v.EcdSEL},
                                 {v.Etmax, v.Etmed, v.Etvar, 0.0, 0.0}};
    // Only columns 3..7 hold values; column 3 maps to index 0 of each row.
    if (col < 3 || col > 7) return "";
    // Potential energy has no design values, so the zeros in its row are never shown.
    if (row == 4 && col >= 6) return "--";
    return ToStrUM(valori[row - 1][col - 3], u, 2);
}

int LarghezzaValueDia(int col, bool piana, bool progetto)
{
    const bool sel = OpzAna.VerificaSEL != 0;
    switch (col) {
    case 1: return 100;
    case 2: return 50;
    // A width of -1 hides the column. In 2D the maximum and MEL columns show, plus SEL with the
    // option. In 3D the three statistics show without the design flag, and the design columns show
    // with it.
    case 3: return piana ? 80 : (progetto ? -1 : 80);
    case 4:
    case 5: return piana ? -1 : (progetto ? -1 : 80);
    case 6: return piana ? 80 : (progetto ? 80 : -1);
    case 7: return piana ? (sel ? 80 : -1) : (progetto && sel ? 80 : -1);
    default: return -1;
    }
}

namespace {
std::string Punto(const cPoint3D& p, int unita)
{
    return ToStrUM(p.x, unita, 2) + "; " + ToStrUM(p.y, unita, 2) + "; " + ToStrUM(p.z, unita, 2);
}
} // namespace

PaginaArco TestiArco(const cParabola3D& p, int indice)
{
    PaginaArco a;
    // The arc index is shown from 1; points use the length unit and velocities UDIM.
    a.indice = std::to_string(indice + 1);
    a.puntoIniziale = Punto(p.P0, LUNG1);
    a.puntoFinale = Punto(p.P1, LUNG1);
    a.velocitaIniziale = Punto(p.V0, UDIM);
    a.velocitaFinale = Punto(p.V1, UDIM);
    a.tempoIniziale = ToStrUM(p.t0, UDIM, 2);
    a.tempoFinale = ToStrUM(p.t1, UDIM, 2);
    a.tipoMoto = p.TipoMoto == 0 || p.TipoMoto == 2 ? "Rimbalzo" : "Rotolamento";
    return a;
}

PaginaBarriera TestiBarriera(const cRisBarriera3D& r)
{
    // Fills the fields in declaration order: nmi, nmp, vmax, vmed.
    return {ToStrUM(r.Nmi(), UDIM, 0), ToStrUM(r.Nmp(), UDIM, 0), ToStrUM(r.Vmax(), UDIM, 2), ToStrUM(r.Vmed(), UDIM, 2)};
}
