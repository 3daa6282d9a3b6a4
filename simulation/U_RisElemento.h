#pragma once
// Statistics of the blocks that crossed one terrain element in a 3D analysis. During a run the
// fields hold running maxima, sums and sums of squares; the 3D elaboration turns them into
// means and population variances.

#include "platform/U_BinIO.h"
#include "geometry/U_Lista.h"

#include <cstdint>
#include <cstdio>


class cRisElemento {
public:
    int32_t NMassi = 0;      // distinct blocks that crossed the element
    double Riservato1 = 0.0;
    double Vmax = 0.0;
    double Vmed = 0.0;
    double Riservato2 = 0.0;
    double Hmax = 0.0;
    double Hmed = 0.0;
    double Riservato3 = 0.0;
    double Ecmax = 0.0;
    double Ecmed = 0.0;
    double Riservato4 = 0.0;
    double Etmax = 0.0;
    double Etmed = 0.0;
    int32_t RiservatoInt1 = 0;
    int32_t NPassaggi = 0;   // crossing samples
    int32_t RiservatoInt2 = 0;
    double Vvar = 0.0;
    double Hvar = 0.0;
    double Ecvar = 0.0;
    double Etvar = 0.0;
    double VdMEL = 0.0;
    double HdMEL = 0.0;
    double EcdMEL = 0.0;
    double VdSEL = 0.0;
    double HdSEL = 0.0;
    double EcdSEL = 0.0;
    Lista<double> ListaV;    // velocity per crossing
    Lista<double> ListaH;    // height per crossing, in the same order

    // Empties both lists.
    void Delete();
    // Design values from the samples; nothing without crossings.
    void Elaborazioni();

    // The design values and lists only in files dated after 20211205.
    void Scrivi(BinWriter& w) const;
    [[nodiscard]] bool Leggi(BinReader& r);
    [[nodiscard]] bool SaveToFile(FILE* f) const { return ScriviRecord(*this, f); }
    [[nodiscard]] bool ReadFromFile(FILE* f) { return LeggiRecord(*this, f); }
};

// The values of one kind of statistic of an element or a sampling-section tract, handed to
// f(k, value) in the order of the result maps: 0 heights, 1 speeds, 2 kinetic energies,
// 3 total energies, 4 block counts (nm). tipo: 0 maxima, 1 means, 2 variances, 3 design values
// for the MEL check, 4 for the SEL check (no total energy).
template <class R, class F>
void ValoriStatistica(const R& r, int tipo, double nm, F f)
{
    switch (tipo) {
    case 0:
        f(0, r.Hmax);
        f(1, r.Vmax);
        f(2, r.Ecmax);
        f(3, r.Etmax);
        f(4, nm);
        break;
    case 1:
        f(0, r.Hmed);
        f(1, r.Vmed);
        f(2, r.Ecmed);
        f(3, r.Etmed);
        break;
    case 2:
        f(0, r.Hvar);
        f(1, r.Vvar);
        f(2, r.Ecvar);
        f(3, r.Etvar);
        break;
    default: {
        const bool mel = tipo == 3;
        f(0, mel ? r.HdMEL : r.HdSEL);
        f(1, mel ? r.VdMEL : r.VdSEL);
        f(2, mel ? r.EcdMEL : r.EcdSEL);
        f(4, nm);
        break;
    }
    }
}
